// Small helpers of the column classes' line and settings writers.
#pragma once

#include "core/framework/krxml.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/columnbills/columnsettings.h"
#include "export/options/billexportoptions.h"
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

// A phase's sub-totals: Row (description phrase, figures) for each of its
// incurred, anticipated and non-budgeted sub-parts that holds work, then
// for the phase itself when more than one did.
template <class TRowWriter>
void ForEachPhaseSubTotal(TExportingBillPhase* Phase, const TBillExportOptions* P, TRowWriter&& Row)
{
    int Rows = 0;
    if (Phase->HasIncurredWork(true)) {
        Row(P->PhasePartSummaryIncurred(), Phase->IncurredPart());
        ++Rows;
    }
    if (Phase->HasAnticipatedWork(true)) {
        Row(P->PhasePartSummaryAnticipated(), Phase->AnticipatedPart());
        ++Rows;
    }
    if (Phase->HasNonBudgetedWork(true)) {
        Row(P->PhasePartSummaryNonBudgeted(), Phase->NonBudgetedPart());
        ++Rows;
    }
    if (Rows > 1)
        Row(P->PhasePartSummaryTotal(), Phase);
}

} // namespace kr::columns::detail
