/*
 * Reads RTF in a single pass that fills a TRTFDocument, and searches the result for blocks of kept
 * rows. Walk cuts the input into braces, control words and text; Word acts on the control words
 * and Text files the characters under the destination of the innermost group. Formatting lives on
 * a stack of group states, while the paragraph, cell and row being gathered are members that
 * outlast a group. Paragraphs are closed by EndPara, rows by \row, and both land in the last
 * section. With TextOnly set, the same pass gathers Doc.Text and builds no paragraphs or rows.
 */
#include "writers/tests/rtfreader.h"

#include <QtCore/QStringDecoder>
#include <QtCore/QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kr::test {
namespace {


// Most enumerators are spelled as the control word itself. A new word needs an enumerator here, a
// case in WordOf and a branch in TWalker::Word, and also a place in the TextOnly list there if it
// changes the visible text.
enum class TWord : uint8_t {
    Other,
    // The header and footer destinations (header, headerl, footerf...), not
    // the section's distances headery and footery.
    Header,
    Footer,
    // A border word not named below (\brdrs, \brdrdb, \brdrnone...).
    BorderStyle,
    shpleft, shptop, shpright, shpbottom, ffname, fftype, ffdefres, annotation, par, page, pagebb, f, red, green,
    blue, fonttbl, deff, info, pict, stylesheet, colortbl, line, tab, u, uc, chpgn, cell, row, plain, b, i,
    ul, ulnone, cf, fs, pard, s, fi, li, ri, ql, qr, qc, qj, intbl, keepn, tqr, tqc, tqdec, tx, trowd, trleft,
    trrh, trhdr, trkeepfollow, clbrdrl, clbrdrr, clbrdrt, clbrdrb, brdrt, brdrb, brdrl, brdrr, brdrw, brdrcf,
    clvertalt, clvertalc, clvertalb, clcbpat, clvmgf, clvmrg, cellx, paperw, paperh, margl, margr, margt,
    margb, sect, pgwsxn, pghsxn, marglsxn, margrsxn, margtsxn, margbsxn, headery, footery, lndscpsxn,
};

// A control word of up to twelve lower-case letters as one number, five
// bits a letter (a is 1), so that a switch finds it at once; 0 for any
// other word.
constexpr uint64_t WordKey(std::u16string_view Name)
{
    // Twelve letters take 60 of the 64 bits; a thirteenth would push the first one out and let two
    // words share a key. The longest word in the switch, trkeepfollow, has exactly twelve.
    if (Name.empty() || Name.size() > 12)
        return 0;
    uint64_t Key = 0;
    for (const char16_t c : Name) {
        if (c < u'a' || c > u'z')
            return 0;
        // No letter counts as 0, so words of different length can't collide: "b" is 2, and "cf" is
        // 3 * 32 + 6 = 102.
        Key = Key << 5 | uint64_t(c - u'a' + 1);
    }
    return Key;
}

// The control words the walk reads.
TWord WordOf(QStringView Name)
{
    using W = TWord;
    // The case labels are computed at compile time, so a word listed twice, or two words with one
    // key, would not compile.
    switch (WordKey(std::u16string_view(Name.utf16(), size_t(Name.size())))) {
    case WordKey(u"header"):
    case WordKey(u"headerl"):
    case WordKey(u"headerr"):
    case WordKey(u"headerf"): return W::Header;
    case WordKey(u"footer"):
    case WordKey(u"footerl"):
    case WordKey(u"footerr"):
    case WordKey(u"footerf"): return W::Footer;
    case WordKey(u"shpleft"): return W::shpleft;
    case WordKey(u"shptop"): return W::shptop;
    case WordKey(u"shpright"): return W::shpright;
    case WordKey(u"shpbottom"): return W::shpbottom;
    case WordKey(u"ffname"): return W::ffname;
    case WordKey(u"fftype"): return W::fftype;
    case WordKey(u"ffdefres"): return W::ffdefres;
    case WordKey(u"annotation"): return W::annotation;
    case WordKey(u"par"): return W::par;
    case WordKey(u"page"): return W::page;
    case WordKey(u"pagebb"): return W::pagebb;
    case WordKey(u"f"): return W::f;
    case WordKey(u"red"): return W::red;
    case WordKey(u"green"): return W::green;
    case WordKey(u"blue"): return W::blue;
    case WordKey(u"fonttbl"): return W::fonttbl;
    case WordKey(u"deff"): return W::deff;
    case WordKey(u"info"): return W::info;
    case WordKey(u"pict"): return W::pict;
    case WordKey(u"stylesheet"): return W::stylesheet;
    case WordKey(u"colortbl"): return W::colortbl;
    case WordKey(u"line"): return W::line;
    case WordKey(u"tab"): return W::tab;
    case WordKey(u"u"): return W::u;
    case WordKey(u"uc"): return W::uc;
    case WordKey(u"chpgn"): return W::chpgn;
    case WordKey(u"cell"): return W::cell;
    case WordKey(u"row"): return W::row;
    case WordKey(u"plain"): return W::plain;
    case WordKey(u"b"): return W::b;
    case WordKey(u"i"): return W::i;
    case WordKey(u"ul"): return W::ul;
    case WordKey(u"ulnone"): return W::ulnone;
    case WordKey(u"cf"): return W::cf;
    case WordKey(u"fs"): return W::fs;
    case WordKey(u"pard"): return W::pard;
    case WordKey(u"s"): return W::s;
    case WordKey(u"fi"): return W::fi;
    case WordKey(u"li"): return W::li;
    case WordKey(u"ri"): return W::ri;
    case WordKey(u"ql"): return W::ql;
    case WordKey(u"qr"): return W::qr;
    case WordKey(u"qc"): return W::qc;
    case WordKey(u"qj"): return W::qj;
    case WordKey(u"intbl"): return W::intbl;
    case WordKey(u"keepn"): return W::keepn;
    case WordKey(u"tqr"): return W::tqr;
    case WordKey(u"tqc"): return W::tqc;
    case WordKey(u"tqdec"): return W::tqdec;
    case WordKey(u"tx"): return W::tx;
    case WordKey(u"trowd"): return W::trowd;
    case WordKey(u"trleft"): return W::trleft;
    case WordKey(u"trrh"): return W::trrh;
    case WordKey(u"trhdr"): return W::trhdr;
    case WordKey(u"trkeepfollow"): return W::trkeepfollow;
    case WordKey(u"clbrdrl"): return W::clbrdrl;
    case WordKey(u"clbrdrr"): return W::clbrdrr;
    case WordKey(u"clbrdrt"): return W::clbrdrt;
    case WordKey(u"clbrdrb"): return W::clbrdrb;
    case WordKey(u"brdrt"): return W::brdrt;
    case WordKey(u"brdrb"): return W::brdrb;
    case WordKey(u"brdrl"): return W::brdrl;
    case WordKey(u"brdrr"): return W::brdrr;
    case WordKey(u"brdrw"): return W::brdrw;
    case WordKey(u"brdrcf"): return W::brdrcf;
    case WordKey(u"clvertalt"): return W::clvertalt;
    case WordKey(u"clvertalc"): return W::clvertalc;
    case WordKey(u"clvertalb"): return W::clvertalb;
    case WordKey(u"clcbpat"): return W::clcbpat;
    case WordKey(u"clvmgf"): return W::clvmgf;
    case WordKey(u"clvmrg"): return W::clvmrg;
    case WordKey(u"cellx"): return W::cellx;
    case WordKey(u"paperw"): return W::paperw;
    case WordKey(u"paperh"): return W::paperh;
    case WordKey(u"margl"): return W::margl;
    case WordKey(u"margr"): return W::margr;
    case WordKey(u"margt"): return W::margt;
    case WordKey(u"margb"): return W::margb;
    case WordKey(u"sect"): return W::sect;
    case WordKey(u"pgwsxn"): return W::pgwsxn;
    case WordKey(u"pghsxn"): return W::pghsxn;
    case WordKey(u"marglsxn"): return W::marglsxn;
    case WordKey(u"margrsxn"): return W::margrsxn;
    case WordKey(u"margtsxn"): return W::margtsxn;
    case WordKey(u"margbsxn"): return W::margbsxn;
    case WordKey(u"headery"): return W::headery;
    case WordKey(u"footery"): return W::footery;
    case WordKey(u"lndscpsxn"): return W::lndscpsxn;
    default: break;
    }
    // The test is on the name and not on its key, so a border style longer than twelve letters is
    // still found. Words such as brdrw and brdrcf have been matched above and don't get here.
    return Name.startsWith(u"brdr") ? W::BorderStyle : W::Other;
}

// Where the text of a group goes. The first three hold visible paragraphs; Colours, Fonts,
// FieldName and Annotation gather their own data, and Skip drops the text.
enum class TDest { Body, Header, Footer, Colours, Fonts, Skip, FieldName, Annotation };

// What a group inherits from the one around it and gives back at its closing brace. Anything that
// must outlive the brace, such as the paragraph being gathered, belongs in TWalker instead.
struct TGroupState
{
    TDest Dest = TDest::Body;
    TRTFRun Look;    // character formatting, no text
    TRTFPara Format; // paragraph formatting, no runs
    int UnicodeSkip = 1;
};

// Holds the state of one walk. Nothing is reset between walks, so each document needs a fresh
// object, with TextOnly set before Walk is called.
class TWalker
{
public:
    TRTFDocument Doc;
    // Only the visible text is gathered (Doc.Text), none of the structure.
    bool TextOnly = false;

    // Each branch leaves i on the last character it used, as the loop's own ++i steps past it.
    void Walk(const QString& Rtf)
    {
        const qsizetype n = Rtf.size();
        const QStringView All(Rtf);
        const QChar* At = Rtf.constData();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = At[i];
            if (c == u'{') {
                // The new group starts as a copy of the current state, so changes inside it don't
                // reach the outer one.
                FStack.push_back(FStack.back());
                continue;
            }
            if (c == u'}') {
                // The bottom state is never popped, so FStack.back() is valid even after surplus
                // closing braces.
                if (FStack.size() > 1) {
                    const TDest Closed = FStack.back().Dest;
                    FStack.pop_back();
                    // A destination ends where its value differs from the outer group's. In
                    // "{\*\ffname a{b}c}" the inner brace closes FieldName within FieldName and
                    // ends nothing; the outer one ends the name.
                    if (Closed != FStack.back().Dest)
                        EndDestination(Closed);
                }
                continue;
            }
            if (c == u'\r' || c == u'\n')
                continue;
            if (c != u'\\') {
                // A run of plain characters at once: the fallback
                // characters of a \uN still to skip come first.
                qsizetype j = i + 1;
                while (j < n && !IsSpecial(At[j]))
                    ++j;
                qsizetype From = i;
                const qsizetype Skipped = std::min<qsizetype>(FSkipNext, j - i);
                FSkipNext -= int(Skipped);
                From += Skipped;
                if (From < j)
                    Text(Rtf.mid(From, j - From));
                i = j - 1;
                continue;
            }
            if (i + 1 >= n)
                break;
            const QChar d = At[i + 1];
            if (d == u'\\' || d == u'{' || d == u'}') {
                Text(QString(d));
                ++i;
                continue;
            }
            if (d == u'\'') {
                // At the end of the input mid() gives fewer than two characters, which HexByte
                // accepts. The step of 3 and the loop's own cover the four characters of the
                // escape.
                Text(HexByte(All.mid(i + 2, 2)));
                i += 3;
                continue;
            }
            if (d == u'*') {
                // Skips the rest of the group unless a word that Word knows, \ffname or
                // \annotation, gives it a destination of its own.
                State().Dest = TDest::Skip;
                ++i;
                continue;
            }
            // With a "\r\n" line end this uses the "\r", and the "\n" is then dropped as a plain
            // line break, so one paragraph mark results.
            if (d == u'\r' || d == u'\n') {
                // A backslash before a line end is a paragraph mark.
                Word(u"par", false, 0);
                ++i;
                continue;
            }
            if (d == u'~') {
                Text(QString(QChar(0x00A0)));
                ++i;
                continue;
            }
            // Other control symbols, such as "\-", are one character long and add no text.
            if (!d.isLetter()) {
                ++i;
                continue;
            }
            // A control word is letters, an optional signed number and one optional space that
            // belongs to the word. "\li-720 Text" gives the name "li", the parameter -720 and then
            // the text "Text"; a second space would be text.
            qsizetype j = i + 1;
            while (j < n && At[j].isLetter())
                ++j;
            const QStringView Name = All.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < n && At[k] == u'-')
                ++k;
            while (k < n && At[k].isDigit())
                ++k;
            const QStringView Param = All.mid(j, k - j);
            if (k < n && At[k] == u' ')
                ++k;
            i = k - 1;
            Word(Name, !Param.isEmpty(), Param.toInt());
        }
        // Text after the last paragraph mark is a paragraph of its own.
        if (FBodyHasText)
            EndPara();
    }

private:
    // Starts with the state of the document outside any group, so there is a current state before
    // the first brace.
    std::vector<TGroupState> FStack{TGroupState()};
    int FSkipNext = 0; // fallback characters after \uN
    // The paragraph being gathered in each destination.
    TRTFPara FBody, FHeader, FFooter;
    bool FBodyHasText = false, FHeaderHasText = false, FFooterHasText = false;
    // The row being gathered: its definitions and its cells' contents.
    TRTFRow FRowDef;
    TRTFCell FCellDef;
    // The border of FCellDef that the next \brdr words describe, or null when they describe none
    // that is read.
    TRTFBorder* FBorder = nullptr;
    // Holds at least one list: the last is the cell being filled, and EndPara appends to it
    // without a check. Each reset therefore leaves one empty list, not none.
    QList<QList<TRTFPara>> FCellParas{{}};
    TRTFShape FShape;

    QString FFieldName;
    int FFieldType = 0;
    QString FAnnotation;

    TGroupState& State() { return FStack.back(); }

    // What ends a run of plain text.
    static bool IsSpecial(QChar c)
    {
        const char16_t u = c.unicode();
        return u == u'{' || u == u'}' || u == u'\\' || u == u'\r' || u == u'\n';
    }

    // The character of a "\'hh" escape, a Windows-1252 byte.
    static QString HexByte(QStringView Hex)
    {
        // Decoded once, at the first escape, since setting up a decoder for every escape in a
        // large document would be slow.
        static const std::array<QString, 256> Decoded = [] {
            std::array<QString, 256> Out;
            for (int b = 0; b < 256; ++b) {
                QStringDecoder Decode("windows-1252");
                Out[size_t(b)] = Decode(QByteArray(1, char(b)));
            }
            return Out;
        }();
        const auto Digit = [](QChar h) {
            const char16_t u = h.unicode();
            return u >= u'0' && u <= u'9' ? u - u'0' : u >= u'a' && u <= u'f' ? u - u'a' + 10
                                                     : u >= u'A' && u <= u'F' ? u - u'A' + 10 : -1;
        };
        // "e9" is 14 * 16 + 9 = 233, the Windows-1252 byte of an e with an acute accent.
        if (Hex.size() == 2 && Digit(Hex[0]) >= 0 && Digit(Hex[1]) >= 0)
            return Decoded[size_t(Digit(Hex[0]) * 16 + Digit(Hex[1]))];
        // Not two hex digits: as the byte decoder reads what it can.
        QStringDecoder Decode("windows-1252");
        return Decode(QByteArray::fromHex(Hex.toLatin1()));
    }

    // Called after the group's state is popped, so it works from the members and must not ask
    // State() about the closed group.
    void EndDestination(TDest Closed)
    {
        if (Closed == TDest::FieldName) {
            TRTFFormField F;
            F.Name = FFieldName;
            F.CheckBox = FFieldType == 1;
            // Pages count from 1: a field after two page breaks in the body is on page 3.
            F.Page = Doc.PageBreaks + 1;
            Doc.FormFields.append(F);
        } else if (Closed == TDest::Annotation) {
            Doc.Annotations.append(FAnnotation.trimmed());
        }
    }
    TRTFSection& Section() { return Doc.Sections.back(); }

    // Gives the open paragraph of the current destination and points HasText at its flag.
    // Destinations without paragraphs of their own would fall to the body, so callers rule these
    // out first.
    TRTFPara& Current(bool*& HasText)
    {
        switch (State().Dest) {
        case TDest::Header: HasText = &FHeaderHasText; return FHeader;
        case TDest::Footer: HasText = &FFooterHasText; return FFooter;
        default: HasText = &FBodyHasText; return FBody;
        }
    }

    bool Visible() const { return FStack.back().Dest == TDest::Body || FStack.back().Dest == TDest::Header || FStack.back().Dest == TDest::Footer; }

    void Text(const QString& s)
    {
        if (FSkipNext > 0) {
            --FSkipNext;
            return;
        }
        if (State().Dest == TDest::FieldName) {
            FFieldName += s;
            return;
        }
        if (State().Dest == TDest::Annotation) {
            FAnnotation += s;
            return;
        }
        if (State().Dest == TDest::Fonts) {
            // "{\f1 Times New Roman;}": the name ends at the semicolon.
            for (QChar c : s) {
                if (c == u';') {
                    // A name may arrive over several calls, when an escape splits it, so it is
                    // stored at the semicolon and not at the end of a call. A later entry with the
                    // same number replaces the earlier one.
                    Doc.Fonts.insert(FFont, FFontName.trimmed());
                    FFontName.clear();
                } else {
                    FFontName += c;
                }
            }
            return;
        }
        if (!Visible())
            return;
        // Comes before the TextOnly test, so both views gather the same text.
        if (State().Dest == TDest::Body)
            Doc.Text += s;
        if (TextOnly)
            return;
        bool* HasText = nullptr;
        TRTFPara& P = Current(HasText);
        if (!*HasText) {
            // The paragraph takes the formatting in force at its first text.
            const QList<TRTFRun> Runs = P.Runs;
            // \page and \chpgn may mark the paragraph before its first text, and copying the
            // group's format over it would lose those marks.
            const bool PageBreak = P.PageBreak;
            const bool PageNumber = P.PageNumber;
            P = State().Format;
            P.Runs = Runs;
            P.PageBreak = PageBreak;
            P.PageNumber = PageNumber;
            *HasText = true;
        }
        TRTFRun Look = State().Look;
        // Words that change nothing don't split a run: "Total\b0 s" in text that isn't bold is one
        // run, "Totals". RunWith depends on this, as it looks for a text within a single run.
        if (!P.Runs.isEmpty() && P.Runs.last().SameLook(Look))
            P.Runs.last().Text += s;
        else {
            Look.Text = s;
            P.Runs.append(Look);
        }
    }

    // Ends the paragraph of the current destination; the formatting at its
    // mark is the paragraph's.
    void EndPara(bool InCell = false)
    {
        if (!Visible() || TextOnly)
            return;
        bool* HasText = nullptr;
        TRTFPara& P = Current(HasText);
        // A format word between the text and its mark still counts: "\ql Text\qr\par" gives a
        // paragraph with Align 'r'. A mark without text gives a paragraph without runs.
        TRTFPara Done = State().Format;
        Done.Runs = P.Runs;
        Done.PageBreak = P.PageBreak;
        Done.PageNumber = P.PageNumber;
        P = TRTFPara();
        *HasText = false;
        switch (State().Dest) {
        case TDest::Header: Section().Header.append(std::move(Done)); break;
        case TDest::Footer: Section().Footer.append(std::move(Done)); break;
        default:
            // \cell closes a paragraph of the cell even where \intbl is not set; a \par inside a
            // cell is recognised by \intbl.
            if (InCell || Done.InTable)
                FCellParas.last().append(std::move(Done));
            else {
                TRTFBlock B;
                B.Para = std::move(Done);
                Section().Body.push_back(std::move(B));
            }
            break;
        }
    }

    // Runs in stages whose order matters. Shapes, form fields and annotations come first, because
    // they stand in groups already marked Skip; then the destinations that take few words or none
    // return; what is left is a word in the body, a header or a footer.
    void Word(QStringView Name, bool HasParam, int Param)
    {
        using W = TWord;
        const TWord Kind = WordOf(Name);
        // The reference stays valid for the whole call, since Walk alone pushes and pops states.
        TGroupState& S = State();
        // A switch word without a number turns on: "\b" and "\b1" are bold, "\b0" is not.
        const bool On = !HasParam || Param != 0;
        // Shapes are read even inside their skipped instructions.
        switch (Kind) {
        case W::shpleft: FShape.Left = Param; break;
        case W::shptop: FShape.Top = Param; break;
        case W::shpright: FShape.Right = Param; break;
        case W::shpbottom:
            // The bottom edge completes a shape, so the other three must come before it.
            FShape.Bottom = Param;
            Section().Shapes.append(FShape);
            break;
        default: break;
        }
        // Form fields and annotations live in skipped destinations.
        switch (Kind) {
        case W::ffname:
            S.Dest = TDest::FieldName;
            FFieldName.clear();
            return;
        // Has to come before the field's name group closes, as EndDestination reads it there to
        // tell a check box (1) from other fields.
        case W::fftype: FFieldType = Param; break;
        case W::ffdefres:
            // Belongs to the field appended last, so it has to follow the name's group. Before any
            // field there is nothing to set.
            if (!Doc.FormFields.isEmpty())
                Doc.FormFields.last().Checked = Param != 0;
            break;
        case W::annotation:
            S.Dest = TDest::Annotation;
            FAnnotation.clear();
            return;
        default: break;
        }
        // An annotation keeps its line breaks and ignores all other words, so its formatting can't
        // alter the paragraph around it. The break after its last paragraph goes when
        // EndDestination trims the text.
        if (S.Dest == TDest::Annotation) {
            if (Kind == W::par)
                FAnnotation += u'\n';
            return;
        }
        // Breaks in headers, footers and skipped groups don't count, as the page number of a form
        // field rests on this.
        if ((Kind == W::page || Kind == W::pagebb) && S.Dest == TDest::Body)
            ++Doc.PageBreaks;
        if (S.Dest == TDest::Skip || S.Dest == TDest::FieldName)
            return;
        if (S.Dest == TDest::Fonts) {
            // \fN opens an entry of the font table here; in visible text it has no branch and is
            // ignored.
            if (Kind == W::f) {
                FFont = Param;
                FFontName.clear();
            }
            return;
        }
        if (S.Dest == TDest::Colours) {
            // The parts must come as red, green, blue: red starts the value and blue stores it.
            // \red255\green128\blue0 gives 255 + 128 * 256 = 0x0080FF. The table already holds
            // entry 0, so the first colour stored gets index 1.
            if (Kind == W::red)
                FColour = Param;
            else if (Kind == W::green)
                FColour |= Param << 8;
            else if (Kind == W::blue) {
                FColour |= Param << 16;
                Doc.Colours.append(FColour);
                FColour = 0;
            }
            return;
        }
        // The text alone needs no formatting, rows nor sections.
        if (TextOnly)
            switch (Kind) {
            case W::fonttbl: case W::info: case W::pict: case W::stylesheet: case W::colortbl:
            case W::Header: case W::Footer: case W::par: case W::line: case W::tab: case W::u:
            case W::uc: case W::cell: case W::row: break;
            default: return;
            }
        bool* HasText = nullptr;
        // Both refer to the group's own state, so what is set through them ends at the closing
        // brace.
        TRTFRun& L = S.Look;
        TRTFPara& F = S.Format;
        switch (Kind) {
        // Destinations and marks.
        case W::fonttbl: S.Dest = TDest::Fonts; return;
        case W::deff: Doc.DefaultFont = Param; return;
        case W::info:
        case W::pict:
        case W::stylesheet: S.Dest = TDest::Skip; return;
        case W::colortbl: S.Dest = TDest::Colours; return;
        case W::Header: S.Dest = TDest::Header; return;
        case W::Footer: S.Dest = TDest::Footer; return;
        case W::par:
            if (S.Dest == TDest::Body)
                Doc.Text += u'\n';
            EndPara();
            return;
        case W::line: return Text(QStringLiteral("\n"));
        case W::tab: return Text(QStringLiteral("\t"));
        case W::u:
            Text(QString(QChar(char16_t(Param < 0 ? Param + 65536 : Param))));
            // Set after the call to Text, which would otherwise take the character itself for a
            // fallback.
            FSkipNext = S.UnicodeSkip;
            return;
        case W::uc: S.UnicodeSkip = Param; return;
        case W::page:
        // Marks the open paragraph without counting as text, so the mark waits for the text or
        // paragraph mark that follows.
        case W::pagebb: Current(HasText).PageBreak = true; return;
        case W::chpgn: Current(HasText).PageNumber = true; return;
        case W::cell:
            if (S.Dest == TDest::Body)
                Doc.Text += u'|';
            if (TextOnly)
                return;
            // Adds a paragraph even when the cell is empty, so a cell closed in the body has at
            // least one.
            EndPara(true);
            FCellParas.append(QList<TRTFPara>());
            return;
        case W::row: {
            if (S.Dest == TDest::Body)
                Doc.Text += u'\n';
            if (TextOnly)
                return;
            TRTFBlock B;
            B.IsRow = true;
            // A copy, not a move: a following row without a \trowd of its own uses the same
            // definition again.
            B.Row = FRowDef;
            // Contents and definitions are paired by position. After two \cell words there are
            // three lists, the last one open and empty; with two cells defined, the loop stops
            // before it.
            for (qsizetype c = 0; c < B.Row.Cells.size() && c < FCellParas.size(); ++c)
                B.Row.Cells[c].Paras = std::move(FCellParas[c]);
            FCellParas = {{}};
            Section().Body.push_back(std::move(B));
            return;
        }
        // Character formatting.
        case W::plain: L = TRTFRun(); return;
        case W::b: L.Bold = On; break;
        case W::i: L.Italic = On; break;
        case W::ul: L.Underline = On; break;
        case W::ulnone: L.Underline = false; break;
        case W::cf: L.Colour = Param; break;
        case W::fs: L.FontSize = Param; break;
        // Paragraph formatting.
        case W::pard:
            F = TRTFPara();
            FPendingTab = 'l';
            break;
        case W::s: F.Style = Param; break;
        case W::fi: F.FirstIndent = Param; break;
        case W::li: F.LeftIndent = Param; break;
        case W::ri: F.RightIndent = Param; break;
        case W::ql:
        case W::qr:
        case W::qc:
        // The second letter is the alignment: "qc" gives 'c'.
        case W::qj: F.Align = char(Name.at(1).unicode()); break;
        case W::intbl: F.InTable = true; break;
        case W::keepn: F.KeepNext = true; break;
        // The kind waits for the \tx after it: "\tqr\tx9000\tx9500" gives a right tab at 9000 and
        // a left one at 9500.
        case W::tqr: FPendingTab = 'r'; break;
        case W::tqc: FPendingTab = 'c'; break;
        case W::tqdec: FPendingTab = 'd'; break;
        case W::tx:
            F.Tabs.append({Param, FPendingTab});
            FPendingTab = 'l';
            break;
        // Rows and cells.
        case W::trowd:
            // Starts the definition afresh and drops the cell contents gathered so far, so \trowd
            // has to come before the cells it describes.
            FRowDef = TRTFRow();
            FCellDef = TRTFCell();
            FBorder = nullptr;
            FCellParas = {{}};
            break;
        case W::trleft: FRowDef.Left = Param; break;
        case W::trrh: FRowDef.Height = Param; break;
        case W::trhdr: FRowDef.Header = true; break;
        case W::trkeepfollow: FRowDef.KeepWithNext = true; break;
        // Chooses the border that the words after it fill: in "\clbrdrt\brdrs\brdrw10" both the
        // style and the width go to the top border.
        case W::clbrdrl: FBorder = &FCellDef.Left; break;
        case W::clbrdrr: FBorder = &FCellDef.Right; break;
        case W::clbrdrt: FBorder = &FCellDef.Top; break;
        case W::clbrdrb: FBorder = &FCellDef.Bottom; break;
        // Clearing the pointer keeps the style, width and colour of a paragraph's border out of
        // the cell's.
        case W::brdrt:
        case W::brdrb:
        case W::brdrl:
        case W::brdrr: FBorder = nullptr; break; // a paragraph's border, not read
        case W::brdrw:
            if (FBorder)
                FBorder->Width = Param;
            break;
        case W::brdrcf:
            if (FBorder)
                FBorder->Colour = Param;
            break;
        case W::BorderStyle:
            if (FBorder) {
                // Cuts off "brdr": "brdrdb" leaves "db". The style "none" is kept as a name but
                // leaves the border off.
                FBorder->Style = Name.mid(4).toString();
                FBorder->On = FBorder->Style != QLatin1StringView("none");
            }
            break;
        case W::clvertalt:
        case W::clvertalc:
        case W::clvertalb: FCellDef.VAlign = char(Name.back().unicode()); break;
        case W::clcbpat: FCellDef.Shading = Param; break;
        case W::clvmgf: FCellDef.VMerge = 'f'; break;
        case W::clvmrg: FCellDef.VMerge = 'm'; break;
        case W::cellx:
            // \cellx closes a cell's definition, so its borders, shading, merging and alignment
            // must stand before it. The next cell starts from the defaults and takes over nothing.
            FCellDef.Edge = Param;
            FRowDef.Cells.append(std::move(FCellDef));
            FCellDef = TRTFCell();
            FBorder = nullptr;
            break;
        // Paper, margins and sections.
        case W::paperw: Doc.PaperWidth = Param; break;
        case W::paperh: Doc.PaperHeight = Param; break;
        case W::margl: Doc.LeftMargin = Param; break;
        case W::margr: Doc.RightMargin = Param; break;
        case W::margt: Doc.TopMargin = Param; break;
        case W::margb: Doc.BottomMargin = Param; break;
        case W::sect:
            // Text without a paragraph mark must be closed before the new section is added, or
            // EndPara would put it there.
            if (FBodyHasText)
                EndPara();
            // Starts with zeros and not with the previous section's settings. Page sizes, margins,
            // headers and blocks that follow go to this section.
            Doc.Sections.append(TRTFSection());
            break;
        case W::pgwsxn: Section().PaperWidth = Param; break;
        case W::pghsxn: Section().PaperHeight = Param; break;
        case W::marglsxn: Section().LeftMargin = Param; break;
        case W::margrsxn: Section().RightMargin = Param; break;
        case W::margtsxn: Section().TopMargin = Param; break;
        case W::margbsxn: Section().BottomMargin = Param; break;
        case W::headery: Section().HeaderY = Param; break;
        case W::footery: Section().FooterY = Param; break;
        case W::lndscpsxn: Section().Landscape = true; break;
        default: break;
        }
    }

    // Kept outside the group state, so a brace between the kind and its \tx doesn't change it.
    char FPendingTab = 'l';
    int FColour = 0; // the colour-table entry being read
    int FFont = 0;   // the font-table entry being read
    QString FFontName;
};

} // namespace

// The result carries the visible text as well, in its Text member.
TRTFDocument RTFStructure(const QString& Rtf)
{
    TWalker W;
    W.Walk(Rtf);
    return W.Doc;
}

// The flag must be set before the walk, as it decides what is gathered while reading.
QString RTFVisibleText(const QString& Rtf)
{
    TWalker W;
    W.TextOnly = true;
    W.Walk(Rtf);
    return W.Doc.Text;
}

// Searches the sections in order and returns at the first match. Without one, Rows is empty and
// OwnTable false.
TRTFKeptBlock KeptBlockFrom(const TRTFDocument& Doc, const QString& First)
{
    TRTFKeptBlock Out;
    for (const TRTFSection& S : Doc.Sections)
        for (size_t i = 0; i < S.Body.size(); ++i) {
            // Compared with the cells' joined text, where each run of white space has become one
            // space and empty cells are left out. First has to be written that way too.
            if (!S.Body[i].IsRow || !S.Body[i].Row.Text().startsWith(First))
                continue;
            // False for a row that opens its section's body, as no paragraph stands before it
            // there.
            Out.OwnTable = i > 0 && !S.Body[i - 1].IsRow;
            // The row that keeps with nothing is added before the loop stops: with A and B kept
            // and C not, the block is A, B, C. A paragraph or the end of the section ends it as
            // well.
            for (size_t j = i; j < S.Body.size() && S.Body[j].IsRow; ++j) {
                Out.Rows << S.Body[j].Row.Text();
                if (!S.Body[j].Row.KeepWithNext)
                    break;
            }
            return Out;
        }
    return Out;
}

} // namespace kr::test
