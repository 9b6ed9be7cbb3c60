/*
 * Converts text into RTF and RTF into a small HTML subset, and converts lengths, colours and line
 * estimates for RTF output. The two routes into RTF share one helper for characters above 127 but
 * treat markup differently: TextToRTF keeps backslashes and braces as RTF, while RTFEscapePlain,
 * which TRTFText::Plain wraps, turns them into hexadecimal escapes. Sending RTF through Plain
 * would therefore make its control words show as text. RTFTextToHTML reads back the escapes both
 * routes write, using a stack of closing tags that follows the RTF groups. No function keeps state
 * between calls.
 */
#include "writers/rtftext.h"

#include "core/framework/rtftext.h"
#include "core/framework/textconvert.h"

#include <QtCore/QList>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr char RtfTextHexDigits[] = "0123456789ABCDEF";

// Writes the low byte of c and drops any higher bits, so callers pass values up to 255: 0xE9 gives
// "\'E9".
void RtfTextAppendHexByte(QString& Out, char16_t c)
{
    Out += QStringLiteral("\\'");
    Out += QChar(RtfTextHexDigits[(c >> 4) & 0xF]);
    Out += QChar(RtfTextHexDigits[c & 0xF]);
}

// One UTF-16 code unit above 127: "\'hh" up to 255, else "\uN?" with N
// signed, since RTF reads the parameter as a signed 16-bit number.
void RtfTextAppendNonAscii(QString& Out, char16_t c)
{
    if (c <= 255) {
        RtfTextAppendHexByte(Out, c);
        return;
    }
    const int Signed = c > 32767 ? int(c) - 65536 : int(c);
    Out += QStringLiteral("\\u");
    Out += QString::number(Signed);
    Out += u'?';
}

} // namespace

TRTFText TRTFText::Plain(const QString& Text)
{
    return TRTFText(kr::RTFEscapePlain(Text));
}

TRTFText TextToRTF(const TRTFText& s)
{
    const QString& In = s.Rtf();
    // Most runs need nothing converted: hand the text back unchanged.
    bool Plain = true;
    // A lone LF does not count as needing conversion, and the loop below would copy it as it is
    // too.
    for (QChar c : In)
        if (c.unicode() >= 128 || c == u'\t' || c == u'\r') {
            Plain = false;
            break;
        }
    if (Plain)
        return s;
    QString Out;
    Out.reserve(In.size() + In.size() / 8);
    for (qsizetype i = 0; i < In.size(); ++i) {
        const char16_t c = In.at(i).unicode();
        // Only the CR LF pair becomes a line break; a CR on its own falls through to the plain
        // copy. The bounds test keeps a CR at the very end from reading past the text.
        if (c == u'\r' && i + 1 < In.size() && In.at(i + 1) == u'\n') {
            // The trailing space ends the control word; without it a following letter would be
            // read as part of its name.
            Out += QStringLiteral("\\line ");
            ++i;
        } else if (c == u'\t') {
            Out += QStringLiteral("\\tab ");
        } else if (c < 128) {
            Out += QChar(c);
        } else {
            RtfTextAppendNonAscii(Out, c);
        }
    }
    return TRTFText::Fragment(Out);
}

namespace kr {

QString RTFEscapePlain(const QString& Text)
{
    if (!HasRTFSpecialChars(Text, true))
        return Text;
    QString Out;
    Out.reserve(Text.size() + Text.size() / 8);
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text.at(i).unicode();
        switch (c) {
        // CR LF, a lone CR and a lone LF each give exactly one "\line ", so mixed line endings do
        // not double the breaks.
        case u'\r':
            if (i + 1 < Text.size() && Text.at(i + 1) == u'\n')
                ++i;
            Out += QStringLiteral("\\line ");
            break;
        case u'\n': Out += QStringLiteral("\\line "); break;
        case u'\t': Out += QStringLiteral("\\tab "); break;
        // The hexadecimal form has a fixed length of two digits, so "{b" becomes "\'7bb" and the b
        // after it is still read as text.
        case u'\\': Out += QStringLiteral("\\'5c"); break;
        case u'{': Out += QStringLiteral("\\'7b"); break;
        case u'}': Out += QStringLiteral("\\'7d"); break;
        default:
            if (c < 32)
                RtfTextAppendHexByte(Out, c); // other control characters, kept visible to readers
            else if (c < 128)
                Out += QChar(c);
            else
                RtfTextAppendNonAscii(Out, c);
        }
    }
    return Out;
}

QString RTFTextToHTML(const TRTFText& Rtf)
{
    const QString& s = Rtf.Rtf();
    QString Out;
    // Holds one entry more than Depth: the first belongs to text outside any group, so
    // Closers.last() is valid even before the first brace.
    QList<QStringList> Closers{{}}; // closing tags of each open group
    // Holds the depth at which the skipped group opened, or 0 when nothing is skipped. Groups
    // nested inside it are deeper, so their closing braces do not end the skipping.
    int SkipDepth = 0;              // inside a {\* ...} destination
    int Depth = 0;
    // Text goes through here so that it is escaped and skipped where needed; tags are written
    // straight to Out, or their angle brackets would be escaped too.
    auto AppendText = [&](QChar c) {
        if (SkipDepth)
            return;
        if (c == u'&') Out += QStringLiteral("&amp;");
        else if (c == u'<') Out += QStringLiteral("&lt;");
        else if (c == u'>') Out += QStringLiteral("&gt;");
        else Out += c;
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'{') {
            ++Depth;
            Closers.append(QStringList());
            if (!SkipDepth && i + 2 < s.size() && s.at(i + 1) == u'\\' && s.at(i + 2) == u'*')
                SkipDepth = Depth;
        } else if (c == u'}') {
            // A closing brace without an opening one is ignored, which keeps the base entry of
            // Closers from being removed.
            if (Depth == 0)
                continue;
            const QStringList Tags = Closers.takeLast();
            // Tags close in reverse order of opening, so "{\b\i x}" gives "<b><i>x</i></b>".
            if (!SkipDepth)
                for (qsizetype t = Tags.size() - 1; t >= 0; --t)
                    Out += Tags.at(t);
            if (SkipDepth == Depth)
                SkipDepth = 0;
            --Depth;
        } else if (c == u'\r' || c == u'\n') {
            // Raw line ends in RTF source are layout, not content; breaks come from "\par" and
            // "\line".
            continue;
        } else if (c != u'\\') {
            AppendText(c);
        } else if (i + 1 < s.size()) {
            const QChar n = s.at(i + 1);
            if (n == u'\\' || n == u'{' || n == u'}') {
                AppendText(n);
                ++i;
            } else if (n == u'\'') {
                bool Ok = false;
                const int Code = s.mid(i + 2, 2).toInt(&Ok, 16);
                if (Ok)
                    AppendText(QChar(Code));
                // Moves to the second digit, and the loop then steps past it. This happens even
                // when the digits are invalid, so they do not appear as text.
                i += 3;
            } else if (n == u'~') {
                AppendText(QChar(0xA0));
                ++i;
            } else if (!n.isLetter()) {
                ++i; // other control symbols show nothing here
            } else {
                // Reads letters, an optional minus sign, digits and one delimiting space. For
                // "\fs24 Hi" at i = 0, j is 3, Param is "24" and k ends at 6; i becomes 5 so that
                // the loop continues at H.
                qsizetype j = i + 1;
                while (j < s.size() && s.at(j).isLetter())
                    ++j;
                const QString Word = s.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < s.size() && s.at(k) == u'-')
                    ++k;
                while (k < s.size() && s.at(k).isDigit())
                    ++k;
                const QString Param = s.mid(j, k - j);
                const bool HasParam = !Param.isEmpty();
                if (k < s.size() && s.at(k) == u' ')
                    ++k;
                i = k - 1;
                if (SkipDepth)
                    continue;
                const bool Off = HasParam && Param.toInt() == 0;
                auto Open = [&](const QString& Tag, const QString& Close) {
                    Out += Tag;
                    Closers.last().append(Close);
                };
                // The whole word is compared, so "\pard" is not taken for "\par".
                if (Word == QStringLiteral("par") || Word == QStringLiteral("line")) {
                    Out += QStringLiteral("<br>");
                } else if (Word == QStringLiteral("tab")) {
                    Out += u'\t';
                } else if (Word == QStringLiteral("b") && !Off) {
                    Open(QStringLiteral("<b>"), QStringLiteral("</b>"));
                } else if (Word == QStringLiteral("i") && !Off) {
                    Open(QStringLiteral("<i>"), QStringLiteral("</i>"));
                } else if (Word == QStringLiteral("ul") && !Off) {
                    Open(QStringLiteral("<u>"), QStringLiteral("</u>"));
                } else if (Word == QStringLiteral("fs") && HasParam && Param.toInt() > 0) {
                    // RTF gives font sizes in half-points: "\fs21" becomes size 10.5.
                    Open(QStringLiteral("<font size=\"%1\">").arg(Param.toInt() / 2.0),
                         QStringLiteral("</font>"));
                } else if (Word == QStringLiteral("u") && HasParam) {
                    // The cast undoes the signed form: -3 wraps back to 65533.
                    AppendText(QChar(char16_t(Param.toInt())));
                    if (i + 1 < s.size() && s.at(i + 1) != u'\\' && s.at(i + 1) != u'{'
                        && s.at(i + 1) != u'}')
                        ++i; // the one-character fallback after \uN
                }
            }
        }
    }
    // Closes what unbalanced input left open, innermost group first, including tags opened outside
    // any group.
    for (qsizetype g = Closers.size() - 1; g >= 0; --g)
        for (qsizetype t = Closers.at(g).size() - 1; t >= 0; --t)
            Out += Closers.at(g).at(t);
    return Out;
}

} // namespace kr

int32_t CentimetresToTwips(double Centimetres)
{
    const double Twips = std::trunc(Centimetres * 566.929);
    // Written as a negated range test so that NaN, which fails both comparisons, also raises the
    // error instead of reaching the cast.
    if (!(Twips >= double(std::numeric_limits<int32_t>::min())
          && Twips <= double(std::numeric_limits<int32_t>::max())))
        throw std::range_error("Range check error");
    return int32_t(Twips);
}

double TwipsToCentimetres(int32_t Twips)
{
    // Works in ten-thousandths of a centimetre with integers: D is 566.929 times 10000, and the
    // product fits 64 bits for every 32-bit input. For 1440 twips Q is 25400 with a small
    // remainder, giving 2.54; CentimetresToTwips(2.54) truncates to 1439, so a round trip can lose
    // a twip.
    const int64_t N = int64_t(Twips) * 100000000;
    constexpr int64_t D = 5669290;
    int64_t Q = N / D;
    const int64_t R = N % D;
    // The remainder has the sign of N, so its size is compared and Q is then moved away from zero
    // on the matching side.
    const int64_t TwiceR = 2 * (R < 0 ? -R : R);
    if (TwiceR > D || (TwiceR == D && (Q % 2) != 0))
        Q += N < 0 ? -1 : 1;
    return double(Q) / 10000.0;
}

TColor LightenColour(TColor Colour, int32_t Percentage)
{
    // Returns before resolving, so a system colour keeps its $FF top byte here.
    if (Percentage <= 0 || Percentage >= 100)
        return Colour;
    const TColor c = kr::ResolveSystemColour(Colour);
    auto Channel = [Percentage](int v) {
        const int Result = v + 255 - ((255 - v) * Percentage) / 100;
        return Result > 255 ? 255 : Result;
    };
    // Red is the lowest byte. Each channel result fits a byte, so the shifts below cannot spill
    // into a neighbour, and the top byte of the result is 0.
    const int R = Channel(int(c & 0xFF));
    const int G = Channel(int((c >> 8) & 0xFF));
    const int B = Channel(int((c >> 16) & 0xFF));
    return TColor(R) | (TColor(G) << 8) | (TColor(B) << 16);
}

// Kept small and self-contained so that it can later share one routine with
// the export-phrase evaluator's visibility test.
bool RTFHasContent(const QString& s)
{
    // The phrase evaluator asks the same question; one answer for both.
    return HasVisibleRTFText(s);
}

// Width must not be 0, since it divides the length. Control words count towards that length: 120
// characters at Width 50 with one "\line" give 2 + 1 + 1 = 4.
int32_t RTFLineCount(const QString& s, int32_t Width)
{
    return int32_t(s.size() / Width) + 1 + int32_t(s.count(QStringLiteral("\\line"))) + 2 * int32_t(s.count(QStringLiteral("\\par")));
}
