/*
 * Cuts an export phrase into segments, and a segment into its parts, by walking the characters
 * with a few state flags. SplitPhrase gathers text and emits it at an outer bar, at the brace
 * ending a style group and at the end of the phrase. ParseToken then divides one body at its
 * dollars, first dot and brackets. Nested tokens keep their bars inside the body, so a caller can
 * put pre or post text through SplitPhrase again. No state outlives a call, and malformed input is
 * not reported.
 */
#include "core/framework/tokenizer.h"

namespace {

// A style control word matched by prefix at Pos (just after the backslash).
bool TokenizerMatchesWord(const QString& Phrase, qsizetype Pos, QLatin1StringView Word)
{
    // Keeps the at() calls below in range when the phrase ends inside a word.
    if (Pos + Word.size() > Phrase.size())
        return false;
    // Only the phrase is lowered, so Word must be given in lower case.
    for (qsizetype K = 0; K < Word.size(); ++K)
        if (Phrase.at(Pos + K).toLower() != QLatin1Char(Word.at(K)))
            return false;
    return true;
}

// Whether a bar met inside open tokens opens a nested one. Escapes are not
// considered by the look-ahead.
bool TokenizerBarOpensNested(const QString& Phrase, qsizetype BarPos, const QList<bool>& Levels)
{
    // A token needs a "$" before it can close, so until one is met the bar can only start a token
    // in the pre text.
    if (!Levels.back())
        return true;
    for (qsizetype K = BarPos + 1; K < Phrase.size(); ++K) {
        const QChar C = Phrase.at(K);
        if (C == QLatin1Char('|'))
            return false;
        // A "$" comes before the next bar. If the enclosing token has had its own "$", this one
        // starts a token in post text; if not, it belongs to the enclosing token and the bar
        // closes the inner one. In "|a |$X$|$Y$|" the bar after X$ therefore closes, leaving the
        // body "a |$X$|$Y$".
        if (C == QLatin1Char('$'))
            return Levels.size() == 1 || Levels.at(Levels.size() - 2);
    }
    return false;
}

} // namespace

void SplitPhrase(const QString& Phrase, QList<TPhraseSegment>& Segments, bool ParseStyles,
                 bool KeepEscapes)
{
    QString Text;
    int32_t Style = 0;
    bool Group = false;
    bool Escape = false;
    int LiteralDepth = 0; // open braces kept as text (KeepEscapes only)
    QList<bool> Levels; // one per open bar, innermost last: a "$" was met there

    // The whole run takes the style in force at this moment, so it must be called before Style is
    // reset.
    auto Flush = [&](bool Token) {
        if (!Text.isEmpty())
            Segments.append(TPhraseSegment{Text, Style, Token});
        Text.clear();
    };

    const qsizetype Length = Phrase.size();
    for (qsizetype I = 0; I < Length; ++I) {
        const QChar C = Phrase.at(I);
        if (KeepEscapes && !Escape && C == QLatin1Char('~')) {
            // Kept with the next character, which is taken as plain text.
            Text += C;
            Escape = true;
            continue;
        }
        // Inside bars a "~" falls through and stays in the body, where ParseToken resolves it.
        if (Levels.isEmpty() && C == QLatin1Char('~')) {
            if (Escape)
                Text += C; // the escape stays on for the next character
            else
                Escape = true;
            continue;
        }
        if (Escape) {
            Text += C;
            Escape = false;
            continue;
        }
        if (ParseStyles && KeepEscapes && C == QLatin1Char('{')
            && (Group || I + 1 >= Length || Phrase.at(I + 1) != QLatin1Char('\\'))) {
            // A brace that opens no style group is kept with its partner,
            // so the group reaches the document as it was written.
            Text += C;
            ++LiteralDepth;
            continue;
        }
        // Kept braces are paired off first: in "{\b a{x}c}" the first "}" is text and the second
        // ends the group.
        if (ParseStyles && KeepEscapes && C == QLatin1Char('}') && LiteralDepth > 0) {
            Text += C;
            --LiteralDepth;
            continue;
        }
        if (ParseStyles && C == QLatin1Char('{')) {
            Group = true;
            continue;
        }
        if (Group && C == QLatin1Char('\\')) {
            const qsizetype W = I + 1;
            qsizetype Next = -1;
            if (TokenizerMatchesWord(Phrase, W, QLatin1StringView("b"))) {
                Style |= TokenStyleBold;
                Next = W + 1;
            } else if (TokenizerMatchesWord(Phrase, W, QLatin1StringView("ul"))) {
                Style |= TokenStyleUnderline;
                Next = W + 2;
            } else if (TokenizerMatchesWord(Phrase, W, QLatin1StringView("i"))) {
                Style |= TokenStyleItalic;
                Next = W + 1;
            } else if (TokenizerMatchesWord(Phrase, W, QLatin1StringView("fs"))) {
                Next = W + 2;
                int32_t Size = 0;
                // isDigit also accepts digits of other scripts, for which subtracting '0' would
                // give a wrong number.
                while (Next < Length && Phrase.at(Next).isDigit()
                       && Phrase.at(Next).unicode() < 128) {
                    // The remainder keeps the size inside the low byte, clear of the style bits:
                    // "300" gives 44.
                    Size = (Size * 10 + (Phrase.at(Next).unicode() - '0')) % 256;
                    ++Next;
                }
                Style = (Style & ~TokenStyleSizeMask) | Size;
            }
            // An unknown control word stays in the text: the backslash here, its letters on the
            // next rounds.
            if (Next < 0) {
                Text += C;
                continue;
            }
            // One blank after a control word is its delimiter, not wording.
            if (Next < Length && Phrase.at(Next) == QLatin1Char(' '))
                ++Next;
            // The loop's own increment then lands on Next.
            I = Next - 1;
            continue;
        }
        if (ParseStyles && C == QLatin1Char('}')) {
            Flush(!Levels.isEmpty());
            Group = false;
            Style = 0;
            continue;
        }
        if (C == QLatin1Char('|')) {
            if (Levels.isEmpty()) {
                Flush(false);
                Levels.append(false);
            } else if (TokenizerBarOpensNested(Phrase, I, Levels)) {
                Levels.append(false);
                Text += C;
            } else {
                // Only the outermost bar ends the segment; an inner one is written back so that
                // the nested token can be read later.
                Levels.removeLast();
                if (Levels.isEmpty())
                    Flush(true);
                else
                    Text += C;
            }
            continue;
        }
        if (C == QLatin1Char('$') && !Levels.isEmpty())
            Levels.last() = true;
        Text += C;
    }
    // A token whose closing bar is absent still comes out, marked as a token.
    Flush(!Levels.isEmpty());
}

TTokenParts ParseToken(const QString& Text, bool UpperCaseField, bool KeepEscapes)
{
    TTokenParts Parts;
    bool FirstDollar = false;
    bool SecondDollar = false;
    bool Dot = false;
    bool OpenBracket = false;
    bool CloseBracket = false;
    bool Escape = false;
    bool InBar = false;

    // The flags only ever go from false to true, so text moves forward through the parts. "Re
    // $data.name[u]$, " gives pre text "Re ", object "data", field "name", format "u" and post
    // text ", ". Characters between "]" and the second "$" are dropped.
    auto Append = [&](QChar C) {
        if (SecondDollar)
            Parts.PostText += C;
        else if (!FirstDollar)
            Parts.PreText += C;
        else if (!Dot)
            Parts.Obj += C;
        else if (!OpenBracket)
            Parts.Field += C;
        else if (!CloseBracket)
            Parts.Format += C;
    };

    for (const QChar C : Text) {
        const bool Outside = !FirstDollar || SecondDollar;
        if (Escape) {
            Append(C);
            Escape = false;
        } else if (C == QLatin1Char('|')) {
            Append(C);
            InBar = !InBar;
        } else if (InBar) {
            // Nested text is copied untouched, with its dollars and tildes, because it is parsed
            // again when it is evaluated.
            Append(C);
        } else if (C == QLatin1Char('$')) {
            if (!FirstDollar)
                FirstDollar = true;
            else
                SecondDollar = true;
        } else if (C == QLatin1Char('.')) {
            // Only the first dot separates: "$DATA.A.B$" has the field "A.B", and a dot in the
            // format is kept.
            if (Outside || Dot)
                Append(C);
            else
                Dot = true;
        } else if (C == QLatin1Char('[')) {
            if (Outside)
                Append(C);
            else if (Dot && !OpenBracket)
                OpenBracket = true;
        } else if (C == QLatin1Char(']')) {
            if (Outside)
                Append(C);
            else if (OpenBracket && !CloseBracket)
                CloseBracket = true;
        } else if (C == QLatin1Char('~')) {
            Escape = true;
            if (KeepEscapes)
                Append(C);
        } else {
            Append(C);
        }
    }
    // Token kinds are looked up by upper-case name; the format keeps its case.
    Parts.Obj = Parts.Obj.toUpper();
    if (UpperCaseField)
        Parts.Field = Parts.Field.toUpper();
    return Parts;
}

QString UnescapePhraseText(const QString& Text)
{
    QString Result;
    Result.reserve(Text.size());
    bool Escape = false;
    for (const QChar C : Text) {
        // The second tilde of a pair is text, so "a~~b" gives "a~b"; a lone "~" at the end
        // disappears.
        if (!Escape && C == QLatin1Char('~')) {
            Escape = true;
            continue;
        }
        Escape = false;
        Result += C;
    }
    return Result;
}
