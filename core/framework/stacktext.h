// A short text put together on the stack.
//
// A document formats a date or a figure for every line, a few characters at
// a time: the pieces go into room on the stack, and the text becomes a
// QString once. Past the room it goes on in a QString.
#pragma once

#include "core/framework/shortcopy.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace kr {

template <qsizetype Room>
class TStackText
{
public:
    void Append(QChar C)
    {
        if (!FSpilled && FSize < Room)
            FBuffer[FSize++] = C.unicode();
        else
            Spill(QStringView(&C, 1));
    }
    void Append(QStringView Text)
    {
        if (!FSpilled && Room - FSize >= Text.size()) {
            CopyShortChars(Text.utf16(), Text.size(), FBuffer + FSize);
            FSize += Text.size();
        } else {
            Spill(Text);
        }
    }
    void Append(QLatin1StringView Text)
    {
        for (const char c : Text)
            Append(QChar(uchar(c)));
    }
    bool IsEmpty() const { return FSpilled ? FMore.isEmpty() : FSize == 0; }
    qsizetype Size() const { return FSpilled ? FMore.size() : FSize; }
    QChar Back() const { return FSpilled ? FMore.back() : QChar(FBuffer[FSize - 1]); }
    void ChopOne()
    {
        if (FSpilled)
            FMore.chop(1);
        else
            --FSize;
    }
    QString Take() const { return FSpilled ? FMore : QString(reinterpret_cast<const QChar*>(FBuffer), FSize); }

private:
    void Spill(QStringView Text)
    {
        if (!FSpilled)
            FMore = QString(reinterpret_cast<const QChar*>(FBuffer), FSize);
        FSpilled = true;
        FMore += Text;
    }
    char16_t FBuffer[Room];
    qsizetype FSize = 0;
    bool FSpilled = false;
    QString FMore;
};

// An element name of a short ASCII prefix and a number ("Item12"), made on
// the stack: settings files name their entries so, and every load and save
// asks for one an entry.
class TNumberedName
{
public:
    TNumberedName(const char* Prefix, int Number)
    {
        while (*Prefix && FSize < 12)
            FText[FSize++] = *Prefix++;
        if (Number < 0)
            FText[FSize++] = '-';
        char Digits[10];
        int n = 0;
        unsigned V = Number < 0 ? 0u - unsigned(Number) : unsigned(Number);
        do {
            Digits[n++] = char('0' + V % 10);
            V /= 10;
        } while (V);
        while (n)
            FText[FSize++] = Digits[--n];
    }
    QLatin1StringView View() const { return QLatin1StringView(FText, FSize); }

private:
    char FText[24];
    int FSize = 0;
};

} // namespace kr
