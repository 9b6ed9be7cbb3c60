/*
 * Works on plain text and colour values for the grid and keeps no state beyond two fixed mark
 * strings. The pilcrow pair share one replace routine with the marks swapped. Word splitting is a
 * scan that the caller repeats, carrying the position from one call to the next. Blending works on
 * the three colour bytes apart; a system colour holds an index there, so it has to be resolved
 * before it is blended.
 */
#include "core/framework/gridroutines.h"

#include "core/framework/gridlist.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QString& CRLF()
{
    static const QString Text = QStringLiteral("\r\n");
    return Text;
}

const QString& PilcrowMark()
{
    static const QString Text = QStringLiteral(" \u00B6 ");
    return Text;
}

// QString::replace changes the string it is called on, so both branches work on a copy. Without a
// match the text comes back as it was.
QString ReplaceText(const QString& Text, const QString& From, const QString& To, bool ReplaceAll)
{
    if (ReplaceAll) {
        QString Result = Text;
        return Result.replace(From, To);
    }
    const qsizetype At = Text.indexOf(From);
    if (At < 0)
        return Text;
    QString Result = Text;
    return Result.replace(At, From.size(), To);
}

// The share is rounded up in both directions: at step 1 of 4, 0 to 255 moves by 63.75 and gives
// 64, while 255 to 0 moves by -63.75 and gives 192. A Step beyond Steps counts as Steps.
int BlendComponent(int From, int To, int Steps, int Step)
{
    const long double Share = static_cast<long double>(To - From) / Steps * std::min(Steps, Step);
    const long double Value = From + std::ceil(Share);
    return static_cast<int>(std::clamp<long double>(Value, 0, 255));
}

} // namespace

QString PilcrowFromLineBreaks(const QString& Text, bool ReplaceAll)
{
    return ReplaceText(Text, CRLF(), PilcrowMark(), ReplaceAll);
}

QString LineBreaksFromPilcrow(const QString& Text, bool ReplaceAll)
{
    return ReplaceText(Text, PilcrowMark(), CRLF(), ReplaceAll);
}

bool NextWord(const QString& Text, int& Pos, QString& Word, QString& Space)
{
    Word.clear();
    Space.clear();
    // Any position below 1 means the first character, so a caller has to stop at -1 or it begins
    // the text again.
    int i = Pos < 1 ? 1 : Pos;
    const int Length = static_cast<int>(Text.size());
    if (Length == 0) {
        Pos = -1;
        return false;
    }
    if (i > Length)
        return false;
    bool SeenSpace = false;
    for (; i <= Length; ++i) {
        const QChar C = Text.at(i - 1);
        if (C == QLatin1Char('\r')) {
            if (i == Length) {
                Space += QLatin1Char('\n');
                Pos = -1;
                return false;
            }
            continue;
        }
        if (C == QLatin1Char('\t') || C == QLatin1Char('\n') || C == QLatin1Char(' ')) {
            Space += C;
            SeenSpace = true;
        } else if (SeenSpace) {
            // Pos already points at this character: "ab  cd" gives "ab", two spaces and Pos 5,
            // where the next call starts.
            return false;
        } else {
            Word += C;
        }
        Pos = i + 1;
        if (i == Length) {
            Pos = -1;
            return false;
        }
        if (C == QLatin1Char('\n'))
            return true;
    }
    return false;
}

TColor BlendColour(TColor FromColour, TColor ToColour, int Steps, int Step)
{
    if (Steps <= 0)
        return FromColour;
    TColor Result = 0;
    for (int Shift = 0; Shift <= 16; Shift += 8) {
        const int From = static_cast<int>((FromColour >> Shift) & 0xFF);
        const int To = static_cast<int>((ToColour >> Shift) & 0xFF);
        Result |= static_cast<TColor>(BlendComponent(From, To, Steps, Step)) << Shift;
    }
    return Result;
}

bool GridListIndexValid(const TGridList* List, int Index)
{
    return List && List->IndexInRange(Index);
}

bool StringsIndexValid(const QStringList* Strings, int Index)
{
    return Strings && Index >= 0 && Index < Strings->size();
}

namespace kr {

TColor ResolveSystemColour(TColor Colour)
{
    if ((Colour >> 24) != 0xFF)
        return Colour;
    // The standard palette's system colours, by index ($00BBGGRR).
    static constexpr TColor Palette[] = {
        0xC8D0D4, 0x984E00, 0x6A240A, 0x808080, 0xF0F0F0, 0xFFFFFF, 0x000000, 0x000000,
        0x000000, 0xFFFFFF, 0xB4B4B4, 0xFCF7F4, 0x808080, 0xD77800, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0,
    };
    const TColor Index = Colour & 0xFF;
    // Only the low byte picks the entry: 0xFF000005 gives 0xFFFFFF, and an index above 30 gives
    // black.
    return Index < std::size(Palette) ? Palette[Index] : 0;
}

} // namespace kr
