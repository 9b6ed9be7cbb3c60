/*
 * Walks RTF fragments one character at a time to tell whether they would print anything and which
 * braces or backslashes lack a partner. The soundness check and the escaping both work from the
 * same list of unpaired positions, so a text that passes the check comes back from the escaping
 * unchanged.
 */
#include "core/framework/rtftext.h"

#include <QtCore/QList>

#include <algorithm>

namespace {

bool RtfTextIsAsciiLetter(QChar C)
{
    const char16_t U = C.unicode();
    return (U >= 'a' && U <= 'z') || (U >= 'A' && U <= 'Z');
}

bool RtfTextIsAsciiDigit(QChar C)
{
    const char16_t U = C.unicode();
    return U >= '0' && U <= '9';
}

} // namespace

bool HasVisibleRTFText(QStringView Text)
{
    const qsizetype Length = Text.size();
    qsizetype I = 0;
    while (I < Length) {
        const QChar C = Text.at(I);
        if (C == QLatin1Char('{') || C == QLatin1Char('}')) {
            ++I;
            continue;
        }
        if (C != QLatin1Char('\\'))
            return true;
        ++I;
        if (I >= Length)
            return true;
        const QChar Next = Text.at(I);
        if (!RtfTextIsAsciiLetter(Next)) {
            // A control symbol: the ones that print count as text, the rest
            // ("\*" and kin) only mark or format.
            if (QStringLiteral("'-_~\\{}").contains(Next))
                return true;
            ++I;
            continue;
        }
        const qsizetype WordStart = I;
        while (I < Length && RtfTextIsAsciiLetter(Text.at(I)))
            ++I;
        // The whole run of letters is compared, so "\pard" stays mere formatting while "\par"
        // counts as visible.
        const QStringView Word = Text.mid(WordStart, I - WordStart);
        if (Word.compare(u"par", Qt::CaseInsensitive) == 0
            || Word.compare(u"line", Qt::CaseInsensitive) == 0)
            return true;
        // A minus sign belongs to the control word only when a digit follows: "\li-20" is skipped
        // whole, while the "-" in "\b-x" is left to the main loop and counts as text.
        if (I < Length && Text.at(I) == QLatin1Char('-') && I + 1 < Length
            && RtfTextIsAsciiDigit(Text.at(I + 1)))
            ++I;
        while (I < Length && RtfTextIsAsciiDigit(Text.at(I)))
            ++I;
        // One space ends a control word without printing; a second one reaches the main loop and
        // counts as text.
        if (I < Length && Text.at(I) == QLatin1Char(' '))
            ++I;
    }
    return false;
}

namespace kr {

namespace {

// Positions of the characters that need a backslash in front.
QList<qsizetype> UnpairedRtfMarks(const QString& Text)
{
    QList<qsizetype> Marks;
    QList<qsizetype> Open;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const QChar C = Text.at(I);
        if (C == u'\\') {
            if (I + 1 >= Text.size())
                Marks.append(I);
            ++I; // an escaped character, or the first letter of a control word
        } else if (C == u'{') {
            Open.append(I);
        } else if (C == u'}') {
            if (Open.isEmpty())
                Marks.append(I);
            else
                Open.removeLast();
        }
    }
    // Braces still open at the end have no partner. They join behind marks found earlier, so "{a\"
    // gives 2 and then 0; EscapeUnpairedRtf cuts the text in rising order and needs them sorted.
    Marks.append(Open);
    std::sort(Marks.begin(), Marks.end());
    return Marks;
}

} // namespace

bool RtfGroupsAreSound(const QString& Text) { return UnpairedRtfMarks(Text).isEmpty(); }

QString EscapeUnpairedRtf(const QString& Text)
{
    const QList<qsizetype> Marks = UnpairedRtfMarks(Text);
    if (Marks.isEmpty())
        return Text;
    QString Result;
    Result.reserve(Text.size() + Marks.size());
    qsizetype From = 0;
    for (const qsizetype M : Marks) {
        Result += QStringView(Text).mid(From, M - From);
        Result += u'\\';
        // The marked character starts the next slice, so it follows its new backslash: "a}b"
        // becomes "a\}b".
        From = M;
    }
    Result += QStringView(Text).mid(From);
    return Result;
}

} // namespace kr
