/*
 * Turns shared-string XML and texts with RTF fragments into one string model, and that model back
 * into XML. On the reading side LoadFromXML takes an si element apart into simple text or
 * formatted runs and also keeps the element's own XML, which AsXML then returns in place of a
 * newly built one. On the filling side ParseRTFToSharedString walks a text once, cuts it into runs
 * at braces, and falls back to simple text when the cell style already shows a single run's
 * formatting. IsSameAs and Key look at text and runs but not at the kept XML, so a parsed string
 * can match one from the template.
 */
#include "writers/xlsx/xlsxstrings.h"

#include "writers/xlsx/xlsxstyles.h"
#include "writers/xlsxxml.h"
#include "writers/xlsxhelpers.h"

#include <cstring>
#include <optional>

using namespace kr::xlsx;

namespace {

// A "t" element's text with its escapes decoded.
QString XlsxStringsNodeText(const pugi::xml_node& Node)
{
    QString s;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            s += Str(c.value());
    // The nodes are joined first and decoded once, so an escape split between a text node and a
    // CDATA section is still read whole.
    return kr::XLSXUnescape(s);
}

QString XlsxStringsT(const QString& Text, bool Preserve)
{
    return (Preserve ? QStringLiteral("<t xml:space=\"preserve\">") : QStringLiteral("<t>")) +
           XLSXEscape(Text, false) + QStringLiteral("</t>");
}

bool XlsxStringsEdgeBlank(const QString& s)
{
    // front and back need at least one character, hence the test for empty first.
    return !s.isEmpty() && (s.front() == u' ' || s.back() == u' ');
}

// The format in force while ParseRTFToSharedString reads; a size of -1 means the text asked for
// none.
struct XlsxStringsFormat
{
    double Size = -1;
    bool Bold = false, Italic = false, Underline = false;
};

} // namespace

// --- Runs

bool TXLSXiSharedStringRun::IsSameAs(const TXLSXiSharedStringRun& ssi) const
{
    return FText == ssi.FText && FFontSize == ssi.FFontSize && FBold == ssi.FBold && FItalic == ssi.FItalic &&
           FUnderline == ssi.FUnderline;
}

bool TXLSXiSharedStringRun::IsSimpleText(const TXLSXiStyle* XS) const
{
    if (!XS)
        return !HasFormatting();
    const TXLSXiFont& f = XS->Font();
    // Only formatting the run asks for has to be in the style: a run with no size and no bold
    // passes for a 12 point bold cell, while a bold run fails in a cell that is not bold.
    return (FFontSize == -1 || FFontSize == f.Size()) && (!FBold || f.Bold()) && (!FItalic || f.Italic()) &&
           (!FUnderline || f.Underline());
}

bool TXLSXiSharedStringRun::HasSignificantSpace() const
{
    return XlsxStringsEdgeBlank(FText);
}

QString TXLSXiSharedStringRun::AsXML(bool Preserve) const
{
    QString s = QStringLiteral("<r>");
    if (HasFormatting()) {
        s += QStringLiteral("<rPr>");
        if (FBold)
            s += QStringLiteral("<b/>");
        if (FItalic)
            s += QStringLiteral("<i/>");
        if (FUnderline)
            s += QStringLiteral("<u/>");
        if (FFontSize > -1)
            s += QStringLiteral("<sz val=\"") + GeneralNumber(FFontSize) + QStringLiteral("\"/>");
        s += QStringLiteral("</rPr>");
    }
    return s + XlsxStringsT(FText, Preserve) + QStringLiteral("</r>");
}

void TXLSXiSharedStringRun::LoadFromXML(const pugi::xml_node& Node)
{
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling()) {
        if (std::strcmp(c.name(), "rPr") == 0) {
            if (const pugi::xml_node sz = c.child("sz"))
                FFontSize = AttrDouble(sz, "val", -1);
            FBold = bool(c.child("b"));
            FItalic = bool(c.child("i"));
            FUnderline = bool(c.child("u"));
        } else if (std::strcmp(c.name(), "t") == 0) {
            FText += XlsxStringsNodeText(c);
        }
    }
}

// --- Strings

bool TXLSXiSharedString::IsSameAs(const TXLSXiSharedString& ss) const
{
    if (FRuns.size() != ss.FRuns.size() || FSimpleText != ss.FSimpleText)
        return false;
    for (size_t i = 0; i < FRuns.size(); ++i)
        if (!FRuns[i].IsSameAs(ss.FRuns[i]))
            return false;
    return true;
}

bool TXLSXiSharedString::HasSignificantSpace() const
{
    if (FRuns.empty())
        return XlsxStringsEdgeBlank(FSimpleText);
    for (const TXLSXiSharedStringRun& r : FRuns)
        if (r.HasSignificantSpace())
            return true;
    return false;
}

QString TXLSXiSharedString::PlainText() const
{
    if (FRuns.empty())
        return FSimpleText;
    QString s;
    for (const TXLSXiSharedStringRun& r : FRuns)
        s += r.Text();
    return s;
}

QString TXLSXiSharedString::AsXML() const
{
    // The kept XML wins, so changes made to the text or runs after LoadFromXML do not reach the
    // output.
    if (!FTemplateXML.isEmpty())
        return FTemplateXML;
    // One answer for the whole string: a single run with a blank at an edge gives every t element
    // xml:space, without which a reader may drop that blank.
    const bool Preserve = HasSignificantSpace();
    QString s = QStringLiteral("<si>");
    if (FRuns.empty())
        s += XlsxStringsT(FSimpleText, Preserve);
    for (const TXLSXiSharedStringRun& r : FRuns)
        s += r.AsXML(Preserve);
    return s + QStringLiteral("</si>");
}

void TXLSXiSharedString::LoadFromXML(const pugi::xml_node& Node)
{
    LoadTextFromXML(Node);
    struct Writer final : pugi::xml_writer
    {
        QByteArray Out;
        void write(const void* Data, size_t Size) override { Out.append(static_cast<const char*>(Data), qsizetype(Size)); }
    } W;
    // format_raw adds no indentation or line breaks to the markup that is kept.
    Node.print(W, "", pugi::format_raw);
    FTemplateXML = QString::fromUtf8(W.Out);
}

void TXLSXiSharedString::LoadTextFromXML(const pugi::xml_node& Node)
{
    // Text and runs are appended to what the object holds, so it has to be a fresh one. Only
    // direct t and r children count; phonetic text in rPh stays out of the text but survives in
    // the XML kept by LoadFromXML.
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling()) {
        if (std::strcmp(c.name(), "t") == 0) {
            FSimpleText += XlsxStringsNodeText(c);
        } else if (std::strcmp(c.name(), "r") == 0) {
            FRuns.emplace_back();
            FRuns.back().LoadFromXML(c);
        }
    }
}

QString TXLSXiSharedString::Key() const
{
    if (FRuns.empty())
        return u'P' + FSimpleText;
    // The first letter keeps strings with runs apart from plain ones. A run gives its size, three
    // flags, text length and text: bold "ab" without a size becomes "-1b--2:ab". The length marks
    // where a text ends, so text that looks like the start of another run cannot make two keys
    // equal, and 17 digits identify a double exactly.
    QString k = u'R' + FSimpleText + QChar(0);
    for (const TXLSXiSharedStringRun& r : FRuns) {
        const double Size = r.FontSize();
        k += QString::number(Size, 'g', 17) + QChar(r.Bold() ? u'b' : u'-') + QChar(r.Italic() ? u'i' : u'-') +
             QChar(r.Underline() ? u'u' : u'-') + QString::number(r.Text().size()) + u':' + r.Text();
    }
    return k;
}

// --- Reading RTF fragments

TXLSXiSharedString ParseRTFToSharedString(const QString& s, const TXLSXiStyle* XS)
{
    TXLSXiSharedString S;
    QString T, W;
    // R is the format in force, or nothing while no group or control word has set one. Stack holds
    // the formats to return to at closing braces, and W gathers the control word while Control is
    // set.
    std::optional<XlsxStringsFormat> R;
    std::vector<std::optional<XlsxStringsFormat>> Stack;
    bool Control = false;

    auto Emit = [&](const XlsxStringsFormat& f) {
        TXLSXiSharedStringRun Run;
        Run.SetText(T);
        Run.SetFontSize(f.Size);
        Run.SetBold(f.Bold);
        Run.SetItalic(f.Italic);
        Run.SetUnderline(f.Underline);
        S.Runs().push_back(Run);
        T.clear();
    };
    auto Open = [&]() {
        // The text so far belongs to the outer format and is emitted before the group starts. R
        // itself stays, so an inner group inherits: in "{\b a{\i b}}" the b is bold and italic.
        if (R) {
            Emit(*R);
            Stack.push_back(R);
        } else {
            if (!T.isEmpty())
                Emit({});
            Stack.push_back(std::nullopt);
            R = XlsxStringsFormat{};
        }
    };
    auto Close = [&]() {
        // Also runs at the end of the text, where the last stretch still has to be emitted. A
        // closing brace too many finds the stack empty and goes back to no format.
        if (R)
            Emit(*R);
        else if (!T.isEmpty())
            Emit({});
        if (Stack.empty()) {
            R.reset();
        } else {
            R = Stack.back();
            Stack.pop_back();
        }
    };
    auto Apply = [&]() {
        if (W == QLatin1String("'5c")) {
            T += u'\\';
        } else if (W == QLatin1String("'7b")) {
            T += u'{';
        } else if (W == QLatin1String("'7d")) {
            T += u'}';
        } else if (W == QLatin1String("tab")) {
            T += u'\t';
        } else if (W == QLatin1String("line")) {
            T += QStringLiteral("\r\n");
        } else {
            // Anything but an escaped character, tab or line break sets up a format, even a word
            // not known here, which is then dropped from the text.
            if (!R)
                R = XlsxStringsFormat{};
            const QString Lower = W.toLower();
            if (Lower == QLatin1String("b")) {
                R->Bold = true;
            } else if (Lower == QLatin1String("i")) {
                R->Italic = true;
            } else if (Lower == QLatin1String("ul")) {
                R->Underline = true;
            } else if (Lower.size() > 2 && Lower.startsWith(QLatin1String("fs"))) {
                bool Ok = false;
                // "fs24" gives 24 half points, so 12 points; a size that is no number leaves the
                // one in force.
                const double HalfPoints = W.mid(2).toDouble(&Ok);
                if (Ok)
                    R->Size = HalfPoints / 2;
            }
        }
        W.clear();
        Control = false;
    };

    const qsizetype n = s.size();
    // p counts from 1, so p == n marks the last character, at which Close has to flush what is
    // left.
    for (qsizetype p = 1; p <= n; ++p) {
        const QChar c = s.at(p - 1);
        if (c == u'{') {
            Open();
        } else if (c == u'}') {
            Close();
        } else if (Control && c != u'\\') {
            // A control word ends at a blank, which is swallowed, or at the next backslash. The
            // three hex escapes have a fixed length and apply at once, so "\'7bx" gives "{x".
            if (c == u' ') {
                Apply();
            } else {
                W += c;
                if (W == QLatin1String("'7b") || W == QLatin1String("'7d") || W == QLatin1String("'5c"))
                    Apply();
            }
            if (p == n) {
                if (!W.isEmpty())
                    Apply();
                Close();
            }
        } else if (c == u'\\' && p < n) {
            if (Control)
                Apply();
            Control = true;
        } else {
            // A backslash that is the last character lands here too and stays as text.
            T += c;
            if (p == n)
                Close();
        }
    }
    // Plain "abc" arrives here as one run without formatting and becomes simple text. An empty
    // text has no run and is simple already.
    if (S.Runs().size() == 1 && S.Runs().front().IsSimpleText(XS)) {
        S.SetSimpleText(S.Runs().front().Text());
        S.Runs().clear();
    }
    return S;
}

bool DecimalInteger(const QString& Text, int& Value)
{
    qsizetype i = 0;
    while (i < Text.size() && Text.at(i) == u' ')
        ++i;
    qsizetype Start = i;
    if (i < Text.size() && (Text.at(i) == u'+' || Text.at(i) == u'-'))
        ++i;
    // Empty text, blanks alone and a lone sign hold no digit.
    if (i == Text.size())
        return false;
    for (qsizetype j = i; j < Text.size(); ++j)
        if (Text.at(j) < u'0' || Text.at(j) > u'9')
            return false;
    bool Ok = false;
    // Parsed in 64 bits so that the 32-bit range can be tested: 2147483648 parses and is then
    // refused, while a number too long for 64 bits fails the parse. Value is written only on
    // success.
    const qlonglong v = Text.mid(Start).toLongLong(&Ok);
    if (!Ok || v < INT32_MIN || v > INT32_MAX)
        return false;
    Value = int(v);
    return true;
}
