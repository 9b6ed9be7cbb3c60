// The lexical rules of export phrases: cutting a phrase into plain runs and
// token bodies, and cutting one token body into its five parts.
//
// A phrase mixes wording, RTF and tokens written
//   "|" pre text "$" OBJECT ["." FIELD] ["[" FORMAT "]"] "$" post text "|"
// with "~" as the escape character. Pre and post text may hold whole nested
// tokens, which stay inside them. This is the only place these rules live:
// the phrase evaluator, the token model and the phrase display all call it.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

// Bits of a segment's style word: the low byte is the RTF font size in half
// points as written after "\fs" (0 for none).
inline constexpr int32_t TokenStyleSizeMask = 0xFF;
inline constexpr int32_t TokenStyleBold = 0x100;
inline constexpr int32_t TokenStyleItalic = 0x200;
inline constexpr int32_t TokenStyleUnderline = 0x400;

// One segment of a phrase: a run of plain text or the body of a token (the
// text between its outer bars), with the style word it was read under.
struct TPhraseSegment
{
    QString Text;
    int32_t Style = 0;
    // The segment was read between bars. Plain runs outside every bar are
    // false, so an evaluator can tell typed text from an authored token.
    bool Token = false;

    bool operator==(const TPhraseSegment&) const = default;
};

// The five parts of one token body.
struct TTokenParts
{
    QString PreText;
    QString PostText;
    QString Obj;
    QString Field;
    QString Format;

    bool operator==(const TTokenParts&) const = default;
};

// Appends the segments of Phrase to Segments in phrase order (the list is not
// cleared; empty segments are never added). With ParseStyles the style groups
// "{\b\ul\i\fsN ...}" are read into style words and dropped from the text;
// without it braces and backslashes are ordinary text.
// KeepEscapes is for editors that write the phrase back: every "~" stays in
// the text with the character it escapes (which keeps its plain meaning), so
// the segments joined again give the stored bytes. The evaluator leaves it
// off and gets the escapes resolved.
void SplitPhrase(const QString& Phrase, QList<TPhraseSegment>& Segments, bool ParseStyles,
                 bool KeepEscapes = false);

// Cuts one segment into its parts. Obj always comes back upper-cased, Field
// when UpperCaseField is set. A segment without "$" is all pre text.
// With KeepEscapes every "~" stays with the character it escapes.
TTokenParts ParseToken(const QString& Text, bool UpperCaseField, bool KeepEscapes = false);

// "~x" gives "x": a phrase's typed text as it prints.
QString UnescapePhraseText(const QString& Text);

// The same two operations under the names the evaluation uses.
inline void SplitPhraseTokens(const QString& Phrase, QList<TPhraseSegment>& Segments,
                              bool ReadStyles)
{
    SplitPhrase(Phrase, Segments, ReadStyles);
}
inline TTokenParts SplitTokenParts(const QString& Segment, bool UpperCaseField)
{
    return ParseToken(Segment, UpperCaseField);
}
