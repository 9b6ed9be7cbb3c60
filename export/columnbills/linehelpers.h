// Small helpers of the column classes' line and settings writers.
#pragma once

#include "core/framework/krxml.h"
#include "export/columnbills/columnsettings.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kr::columns::detail {

inline TRTFText F(const QString& Rtf) { return TRTFText::Fragment(Rtf); }
inline TRTFText Bold(const TRTFText& Text) { return F(QStringLiteral("{\\b ")) + Text + F(QStringLiteral("}")); }
inline TRTFText Bracketed(const TRTFText& Text)
{
    return Text.IsEmpty() ? Text : F(QStringLiteral("(")) + Text + F(QStringLiteral(")"));
}

inline void ReadHeading(TXmlNode Node, const char* Key, QString& Value)
{
    if (const TXmlNode Child = Node.FindChild(Key))
        Value = HeadingFromFile(Child.Text());
}

// Stores a typed position when it reads and differs.
inline bool StorePosition(const QString& Value, int32_t& Field)
{
    int32_t Twips = 0;
    if (!ParseTypedPosition(Value, Twips) || Twips == Field)
        return false;
    Field = Twips;
    return true;
}

inline bool StoreHeading(const QString& Value, QString& Field)
{
    if (!HeadingIsSound(Value) || Value == Field)
        return false;
    Field = Value;
    return true;
}


inline bool HasNotes(const QStringList* Notes) { return Notes && !Notes->isEmpty(); }

} // namespace kr::columns::detail
