// Small routines beside the tree-grid classes: line breaks shown as a
// pilcrow, word splitting for wrapping and spelling marks, colour blending,
// index checks.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TGridList;

// A red-green-blue colour value, red in the low byte.
using TColor = uint32_t;

// "\r\n" becomes " ¶ " (every one, or only the first) and back.
QString PilcrowFromLineBreaks(const QString& Text, bool ReplaceAll);
QString LineBreaksFromPilcrow(const QString& Text, bool ReplaceAll);

// Takes the next word and the white space after it from Text, starting at the
// one-based position Pos. True when that white space ends with a line feed;
// Pos becomes -1 once the text is used up.
bool NextWord(const QString& Text, int& Pos, QString& Word, QString& Space);

// The colour Step steps of Steps on the way from FromColour to ToColour.
TColor BlendColour(TColor FromColour, TColor ToColour, int Steps, int Step);

namespace kr {
// A system colour ($FF in the top byte, the system colour's index in the low
// byte) as the standard palette gives it; any other colour unchanged.
TColor ResolveSystemColour(TColor Colour);
} // namespace kr

template <class List>
bool ListIndexValid(const List* L, int Index)
{
    return L && Index >= 0 && Index < static_cast<int>(L->size());
}
bool GridListIndexValid(const TGridList* List, int Index);
bool StringsIndexValid(const QStringList* Strings, int Index);

struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};
// Width counting both edge pixels.
inline int RectWidth(const TRect& Rect) { return Rect.Right - Rect.Left + 1; }
