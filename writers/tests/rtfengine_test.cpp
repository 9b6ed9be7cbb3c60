// The RTF writer: the document head, paragraphs, sections, tables, form
// fields, pictures, line wrapping and saving, against the exact RTF.
#include "writers/rtfengine.h"

#include "tests/support/faultyfiles.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/tempfolderscope.h"
#include "writers/exportcell.h"
#include "writers/rtftext.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <vector>

namespace {

const QString Head0 = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;}{\\info{\\creatim\\yr2026\\mo3\\dy4\\hr9\\min5}}");
const QString Page0 = QStringLiteral("\\deflang2057\\plain\\fs24\\paperw11909\\paperh16834\\margl1800\\margr1800\\margt1440\\margb1440\\widowctrl\\hyphauto\\ftnbj");
const QString Padding28 = QStringLiteral("\\trpaddl28\\trpaddr28\\trpaddt10\\trpaddb15\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3");

class RTFEngine : public ::testing::Test
{
protected:
    RTFEngine()
    {
        Rtf.SetClock([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 30)); });
    }
    // The lines of the current section.
    QStringList Section() const { return Lines(Rtf); }
    static QStringList Lines(const TkrRTFEngine& Engine)
    {
        QStringList Out;
        for (const QByteArray& Line : Engine.aRTF().back())
            Out << QString::fromLatin1(Line);
        return Out;
    }

    TkrRTFEngine Rtf;
};

TEST_F(RTFEngine, NewDocumentIsThreeLines)
{
    EXPECT_EQ(Rtf.RTFStrings(), (QStringList{Head0, Page0, QStringLiteral("}")}));
    EXPECT_EQ(Rtf.RTFBytes(), (Head0 + QStringLiteral("\r\n") + Page0 + QStringLiteral("\r\n}\r\n")).toLatin1());
}

TEST_F(RTFEngine, FontsAndColours)
{
    EXPECT_EQ(Rtf.AddFont(QStringLiteral("arial")), 0);
    EXPECT_EQ(Rtf.AddColour(0), 0);
    EXPECT_EQ(Rtf.AddColour(0x0000FF), 1);
    EXPECT_EQ(Rtf.AddColour(0x0000FF), 1);
    Rtf.SetDefaultFontName(QStringLiteral("Times New Roman"));
    EXPECT_TRUE(Rtf.RTFStrings().first().startsWith(
        QStringLiteral("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl;\\red255\\green0\\blue0;}")));
}

TEST_F(RTFEngine, InformationTextsAreEscapedButTheCommentIsRtf)
{
    Rtf.SetTitle(QStringLiteral("Bill {draft} \\par"));
    Rtf.SetAuthor(QStringLiteral("J\u00E9r\u00F4me"));
    Rtf.SetCompany(QStringLiteral("A & B \\ C"));
    Rtf.SetComment(TRTFText::Fragment(QStringLiteral("Produced by Karvell\\line www")));
    const QString Head = Rtf.RTFStrings().join(QString());
    EXPECT_TRUE(Head.contains(QStringLiteral("{\\title Bill \\'7bdraft\\'7d \\'5cpar}"))) << Head.toStdString();
    EXPECT_TRUE(Head.contains(QStringLiteral("{\\author J\\'E9r\\'F4me}")));
    EXPECT_TRUE(Head.contains(QStringLiteral("{\\company A & B \\'5c C}")));
    EXPECT_TRUE(Head.contains(QStringLiteral("{\\doccomm Produced by Karvell\\line www}")));
}

TEST_F(RTFEngine, Paragraphs)
{
    Rtf.Para(QStringLiteral("Costs"), pkNone, paLeft);
    Rtf.Para(QString(), pkNone, paRight);
    Rtf.Para(TRTFText::Fragment(QStringLiteral("{\\b Total}")), pkTogether, paCentre);
    Rtf.Para(QStringLiteral("{\\b not bold}"), pkNext, paJustify);
    Rtf.EmptyPara();
    EXPECT_EQ(Section(), (QStringList{
        QStringLiteral("\\pard\\ql {\\fs24 Costs}\\par"),
        QStringLiteral("\\pard\\qr\\par"),
        QStringLiteral("\\pard\\qc\\keep {\\fs24 {\\b Total}}\\par"),
        QStringLiteral("\\pard\\qj\\keepn {\\fs24 \\'7b\\'5cb not bold\\'7d}\\par"),
        QStringLiteral("\\pard\\par")}));
}

TEST_F(RTFEngine, TextRunsWrapRtf)
{
    TRTFText s = TRTFText::Plain(QStringLiteral("x"));
    TkrRTFEngine::Bold(s);
    TkrRTFEngine::Underlined(s);
    EXPECT_EQ(s.Rtf(), QStringLiteral("{\\ul {\\b x}}"));
    TRTFText f = TRTFText::Fragment(QStringLiteral("y"));
    Rtf.Font(f, 20, QStringLiteral("Courier New"));
    EXPECT_EQ(f.Rtf(), QStringLiteral("{\\f1\\fs20 y}"));
    TRTFText g = TRTFText::Fragment(QStringLiteral("z"));
    Rtf.Font(g, 24, QStringLiteral("ARIAL"));
    EXPECT_EQ(g.Rtf(), QStringLiteral("{ z}"));
}

TEST_F(RTFEngine, TemporaryTabsGoInOrderIntoTheNextParagraphOnly)
{
    Rtf.CreateTabStop(9000, taRight, false);
    Rtf.CreateTabStop(5000, taDecimal, true);
    Rtf.CreateTabStop(2000, taLeft, true);
    Rtf.Para(QStringLiteral("a"), pkNone, paLeft);
    Rtf.Para(QStringLiteral("b"), pkNone, paLeft);
    EXPECT_EQ(Section().at(0), QStringLiteral("\\pard\\tqr\\tx9000\\tx2000\\tqdec\\tx5000\\ql {\\fs24 a}\\par"));
    EXPECT_EQ(Section().at(1), QStringLiteral("\\pard\\tqr\\tx9000\\ql {\\fs24 b}\\par"));
}

TEST_F(RTFEngine, StylesAndHeaderParagraphs)
{
    Rtf.AddStyle(QStringLiteral("Heading"), {3000}, {taCentre}, pkNext, paCentre, -1, 720, 0);
    Rtf.Para(QStringLiteral("Title"), QStringLiteral("heading"));
    Rtf.Para(QStringLiteral("Plain"), QStringLiteral("missing"));
    EXPECT_EQ(Section().at(0), QStringLiteral("\\pard\\li720\\ri0\\tqc\\tx3000\\qc\\keepn {\\fs24 Title}\\par"));
    EXPECT_EQ(Section().at(1), QStringLiteral("\\pard\\ql {\\fs24 Plain}\\par"));
    Rtf.HeaderPara(QStringLiteral("One"), QStringLiteral("Heading"));
    Rtf.HeaderPara(QStringLiteral("Two"), QStringLiteral("Heading"));
    Rtf.HeaderPara(QStringLiteral("Ignored"), QStringLiteral("missing"));
    EXPECT_EQ(Rtf.HeaderText().Rtf(),
              QStringLiteral("\\pard\\li720\\ri0\\tqc\\tx3000\\qc\\keepn {\\fs24 One}\\par \\par "
                             "\\pard\\li720\\ri0\\tqc\\tx3000\\qc\\keepn {\\fs24 Two}\\par"));
}

TEST_F(RTFEngine, PagesAndSections)
{
    Rtf.StartSection(true);
    Rtf.NewPage();
    EXPECT_TRUE(Section().isEmpty());
    Rtf.Para(QStringLiteral("a"), pkNone, paLeft);
    // The break waits for what follows it: at the end of the document it
    // would leave the last page blank. A second break with nothing between
    // is not written either.
    const qsizetype Lines = Section().size();
    Rtf.NewPage();
    Rtf.NewPage();
    Rtf.NewPageCompact();
    EXPECT_EQ(Section().size(), Lines);
    Rtf.Para(QStringLiteral("a2"), pkNone, paLeft);
    // The break begins the new page, so nothing of it is left to spill
    // over a page filled to its foot.
    ASSERT_EQ(Section().size(), Lines + 2);
    EXPECT_EQ(Section()[Lines], QStringLiteral("\\pard\\plain\\pagebb{\\fs2\\sl-2\\slmult0\\par}"));
    Rtf.NewPage();
    EXPECT_EQ(Section().size(), Lines + 2);
    Rtf.SetHeaderMargin(700);
    Rtf.SetFooterText(TRTFText::Fragment(QStringLiteral("Page")));
    Rtf.SetFooterType(hfpFirst);
    Rtf.EndSection(true);
    EXPECT_EQ(Section().first(),
              QStringLiteral("\\sectd\\pgwsxn11909\\pghsxn16834\\marglsxn1800\\margrsxn1800\\margtsxn1440"
                             "\\margbsxn1440\\headery700\\footery0\\titlepg\\sectlinegrid360\\sectdefaultcl"
                             "\\pard\\plain {\\header\\pard\\plain \\par}{\\footerf \\pard\\plain Page}"));

    Rtf.StartSection(false);
    Rtf.EndSection(false);
    EXPECT_EQ(Rtf.aRTF().size(), 1u); // the empty section is removed

    Rtf.SetPaperWidth(16834);
    Rtf.SetPaperHeight(11907);
    Rtf.SetFooterText(TRTFText());
    Rtf.SetFooterType(hfpAll);
    Rtf.StartSection(false);
    Rtf.Para(QStringLiteral("b"), pkNone, paLeft);
    // The break that ended the first section begins this one's page.
    EXPECT_TRUE(Section().first().contains(QStringLiteral("\\pagebb")));
    Rtf.EndSection(true);
    EXPECT_TRUE(Section().first().startsWith(QStringLiteral("\\pard\\plain\\fs2\\sl-2\\slmult0\\par\\sect\\pgnstarts1\\sectd\\pgwsxn16834\\pghsxn11907")));
    EXPECT_TRUE(Section().first().contains(QStringLiteral("\\footery0\\lndscpsxn\\sectlinegrid360")));
    EXPECT_EQ(Section().last(), QStringLiteral("\\sbknone"));

    Rtf.StartSection(true);
    Rtf.Para(QStringLiteral("c"), pkNone, paLeft);
    Rtf.SetPaperWidth(12000);
    Rtf.SetPaperHeight(12000);
    Rtf.EndSection(false);
    EXPECT_TRUE(Section().first().startsWith(QStringLiteral("\\pard\\plain\\fs2\\sl-2\\slmult0\\par\\sect\\sectd")));
    EXPECT_FALSE(Section().first().contains(QStringLiteral("\\lndscpsxn")));
    EXPECT_NE(Section().last(), QStringLiteral("\\sbknone"));
    // A break at the end of the document is never written.
    Rtf.StartSection(true);
    Rtf.Para(QStringLiteral("d"), pkNone, paLeft);
    Rtf.NewPage();
    Rtf.EndSection(false);
    EXPECT_EQ(QString::fromLatin1(Rtf.RTFBytes()).count(QStringLiteral("\\pagebb")), 2);
}

// A break before a table goes into its first row's first paragraph: a
// hairline paragraph holding it, with a table whose first rows keep
// together after it, gets a page of its own in LibreOffice, left blank.
TEST_F(RTFEngine, ABreakBeforeATableGoesIntoItsFirstRow)
{
    Rtf.StartSection(true);
    Rtf.Para(QStringLiteral("a"), pkNone, paLeft);
    Rtf.NewPage();
    Rtf.CellDef(1000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
    Rtf.CellContents(QStringLiteral("first"), pkNext, paLeft);
    Rtf.MakeRow(0, 0, false, pkNext, -1);
    EXPECT_FALSE(Section().join(QString()).contains(QStringLiteral("\\pard\\plain\\pagebb")));
    EXPECT_TRUE(Section().last().contains(QStringLiteral("\\pard\\intbl\\pagebb")));
    EXPECT_EQ(Section().last().count(QStringLiteral("\\pagebb")), 1);
    // After a row the break row begins a table of its own: a seam ends the
    // table before it.
    Rtf.CellContents(QStringLiteral("second"), pkNone, paLeft);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    const qsizetype Lines = Section().size();
    Rtf.NewPage();
    Rtf.CellContents(QStringLiteral("third"), pkNone, paLeft);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    ASSERT_EQ(Section().size(), Lines + 2);
    EXPECT_TRUE(Section()[Lines].contains(QStringLiteral("\\v")));
    EXPECT_TRUE(Section().last().startsWith(QStringLiteral("\\trowd")));
    EXPECT_TRUE(Section().last().contains(QStringLiteral("\\pard\\intbl\\pagebb")));
    Rtf.EndSection(false);
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Rtf.RTFBytes()));
    EXPECT_EQ(Doc.PageBreaks, 2);
}

TEST_F(RTFEngine, HeadersAndFootersKeepCharactersBeyondLatin1)
{
    // Latin-1 keeps its one byte; a dash or a curly quote becomes "\uN?"
    // rather than "?"; so does a character beyond the basic plane.
    Rtf.SetHeaderText(TRTFText::Fragment(QStringLiteral("Caf\u00e9 \u201cA\u201d")));
    Rtf.SetFooterText(TRTFText::Fragment(QStringLiteral("VHCC \u2013 Plan \U0001F600")));
    Rtf.StartSection(true);
    Rtf.Para(QStringLiteral("a"), pkNone, paLeft);
    Rtf.EndSection(false);
    const QByteArray Head = Rtf.aRTF().back().first();
    EXPECT_TRUE(Head.contains("{\\header\\pard\\plain Caf\xe9 \\u8220?A\\u8221?\\par}")) << Head.constData();
    EXPECT_TRUE(Head.contains("{\\footer \\pard\\plain VHCC \\u8211? Plan \\u-10179?\\u-8704?}")) << Head.constData();
}

TEST_F(RTFEngine, HeaderShapesDependOnTheDestination)
{
    Rtf.SetDraftWatermark(true);
    Rtf.SetDoGraphicColumnLines(true);
    Rtf.AddColumnLine(100, 100, 0, 500, 40, 0x123456, glsDouble);
    Rtf.Para(QStringLiteral("a"), pkNone, paLeft);
    Rtf.EndSection(false);
    const QString Header = Section().first();
    const qsizetype Watermark = Header.indexOf(QStringLiteral("{\\shp{\\*\\shpinst\\shpleft1603\\shptop6677\\shpright10306\\shpbottom10158\\shpfhdr1\\shpbxpage"));
    const qsizetype Line = Header.indexOf(QStringLiteral("{\\shp{\\*\\shpinst\\shpleft80\\shptop0\\shpright80\\shpbottom500\\shpfhdr1\\shpbxmargin"));
    EXPECT_GE(Watermark, 0);
    EXPECT_GT(Line, Watermark);
    EXPECT_TRUE(Header.contains(QStringLiteral("\\shpleft120\\shptop0\\shpright120\\shpbottom500")));
    EXPECT_TRUE(Header.contains(QStringLiteral("{\\sp{\\sn linecolor}{\\sv 1193046}}}}")));

    TkrRTFEngine Wpt;
    Wpt.SetDestination(wpdWPT);
    Wpt.SetDraftWatermark(true);
    Wpt.SetDoGraphicColumnLines(true);
    Wpt.AddColumnLine(100, 100, 0, 500, 0, 0, glsSingle);
    Wpt.Para(QStringLiteral("a"), pkNone, paLeft);
    Wpt.EndSection(false);
    EXPECT_FALSE(Lines(Wpt).first().contains(QStringLiteral("\\shp")));
}

TEST_F(RTFEngine, AnnotationsPrecedeTheirText)
{
    const TRTFLines Notes{TRTFText::Fragment(QStringLiteral("first")), TRTFText::Fragment(QStringLiteral("second"))};
    Rtf.Para(QStringLiteral("x"), pkNone, paLeft, &Notes);
    EXPECT_EQ(Section().first(),
              QStringLiteral("\\pard\\ql {\\fs24 {\\*\\atnid Note}{\\*\\atnauthor Karvell}\\chatn"
                             "{\\*\\annotation \\pard\\plain {\\fs16 \\chatn }first\\par second}x}\\par"));
}

TEST(RTFWrap, CutsLongRunsAt300And301)
{
    QStringList Out;
    kr::WrapRTFLine(QString(700, u'x'), 150, Out);
    ASSERT_EQ(Out.size(), 3);
    EXPECT_EQ(Out.at(0).size(), 300);
    EXPECT_EQ(Out.at(1).size(), 301);
    EXPECT_EQ(Out.at(2).size(), 99);

    // A forced cut on the last character outputs it as a line of its own.
    Out.clear();
    kr::WrapRTFLine(QString(301, u'y'), 150, Out);
    EXPECT_EQ(Out, (QStringList{QString(300, u'y'), QStringLiteral("y")}));
}

TEST(RTFWrap, BreaksAfterSpacesAndBracesBeforeBackslashes)
{
    const QString Line = QString(149, u'a') + QStringLiteral(" \\b b}") + QString(148, u'c') + QStringLiteral("{\\i d}");
    QStringList Out;
    kr::WrapRTFLine(Line, 150, Out);
    EXPECT_EQ(Out.join(QString()), Line);
    EXPECT_EQ(Out.at(0), QString(149, u'a') + u' ');
    EXPECT_EQ(Out.at(1), QStringLiteral("\\b b}") + QString(148, u'c'));
    EXPECT_EQ(Out.at(2), QStringLiteral("{\\i d}"));
}

TEST(RTFWrap, NeverBreaksAfterAnUnpairedBackslash)
{
    // The second backslash of "\\" is the 150th character: the pair stays whole.
    const QString Line = QString(148, u'a') + QStringLiteral("\\\\") + QString(10, u'b') + QStringLiteral(" tail");
    QStringList Out;
    kr::WrapRTFLine(Line, 150, Out);
    EXPECT_EQ(Out.join(QString()), Line);
    for (const QString& l : Out) {
        qsizetype n = 0;
        for (qsizetype i = l.size() - 1; i >= 0 && l.at(i) == u'\\'; --i)
            ++n;
        EXPECT_EQ(n % 2, 0) << l.toStdString();
    }
    EXPECT_TRUE(Out.at(0).startsWith(QString(148, u'a') + QStringLiteral("\\\\")));

    // The same with an escaped brace.
    Out.clear();
    const QString Brace = QString(148, u'a') + QStringLiteral("\\{x");
    kr::WrapRTFLine(Brace, 150, Out);
    EXPECT_EQ(Out, QStringList{Brace});
}

// The single-byte wrap cuts where the text wrap cuts, each line followed by
// CR LF, after whatever the output already holds, and never beyond the
// room the bound promises.
TEST(RTFWrap, BytesAreCutAsTextIs)
{
    const struct
    {
        const char* Name;
        QString Line;
    } Cases[] = {
        {"empty", QString()},
        {"short", QStringLiteral("\\pard\\ql {\\fs24 x}\\par")},
        {"exactly the width", QString(150, u'a')},
        {"one past the width", QString(151, u'a')},
        {"forced cuts", QString(700, u'x')},
        {"a forced cut on the last character", QString(301, u'y')},
        {"spaces everywhere", QStringLiteral("word ").repeated(200)},
        {"control words", QStringLiteral("\\trowd\\trpaddl57\\cellx1000").repeated(40)},
        {"braces", QStringLiteral("{\\b x}{\\i y}").repeated(80)},
        {"only backslashes", QString(601, u'\\')},
        {"backslash pairs about the width", QString(148, u'a') + QStringLiteral("\\\\\\\\") + QString(300, u'b')},
        {"unpaired backslash at the width", QString(149, u'a') + QStringLiteral("\\{") + QString(160, u'c')},
    };
    for (const auto& C : Cases) {
        QStringList Text;
        kr::WrapRTFLine(C.Line, 150, Text);
        QByteArray Expected("before");
        for (const QString& l : Text)
            Expected += l.toLatin1() + "\r\n";
        QByteArray Out("before");
        const QByteArray Line = C.Line.toLatin1();
        kr::WrapRTFLine(Line, 150, Out);
        EXPECT_EQ(Out, Expected) << C.Name;
        EXPECT_LE(Out.size() - 6, kr::WrappedSizeBound(Line.size(), 150)) << C.Name;
    }
}

// Where the cuts fall in lines built about the places the scan for a break
// jumps over: the width, twice the width, and blocks of sixteen characters.
TEST(RTFWrap, CutsFallWhereTheRuleSays)
{
    const struct
    {
        const char* Name;
        QString Line;
        QList<qsizetype> Lengths; // of the lines it is cut into
    } Cases[] = {
        {"a space on the last place before the forced cut", QString(299, u'a') + u' ' + QString(50, u'b'), {300, 50}},
        {"a space just past it", QString(300, u'a') + u' ' + QString(50, u'b'), {300, 51}},
        {"a run of backslashes across the width",
         QString(100, u'a') + QString(201, u'\\') + QString(50, u'b'),
         {150, 150, 51}},
        {"an escaped brace on the forced cut", QString(299, u'a') + QStringLiteral("\\{") + QString(50, u'b'), {299, 52}},
        {"escaped braces only", QStringLiteral("x\\{").repeated(150), {151, 150, 149}},
        {"a breaker on the last character at the width", QString(149, u'a') + u'}', {150}},
        {"words of sixteen", QStringLiteral("\\abcdefghijklmn ").repeated(40), {160, 160, 160, 160}},
        {"a breaker in every sixteenth place", (QString(15, u'q') + u'{').repeated(40), {159, 160, 160, 161}},
    };
    for (const auto& C : Cases) {
        QStringList Text;
        kr::WrapRTFLine(C.Line, 150, Text);
        QList<qsizetype> Lengths;
        for (const QString& l : Text)
            Lengths << l.size();
        EXPECT_EQ(Lengths, C.Lengths) << C.Name;
        EXPECT_EQ(Text.join(QString()), C.Line) << C.Name;
        QByteArray Bytes;
        kr::WrapRTFLine(C.Line.toLatin1(), 150, Bytes);
        EXPECT_EQ(Bytes, (Text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1()) << C.Name;
    }
}

// Data text in a cell is escaped as TRTFText::Plain escapes it, wherever its
// special characters fall among the characters that stand as they are.
TEST_F(RTFEngine, DataTextInCellsReadsAsItsEscapedText)
{
    const struct
    {
        const char* Name;
        QString Text;
        const char* Rtf;
    } Cases[] = {
        {"plain", QStringLiteral("Attendance on client taking instructions"), "Attendance on client taking instructions"},
        {"backslash and braces", QStringLiteral("a\\b{c}d"), "a\\'5cb\\'7bc\\'7dd"},
        {"line breaks", QStringLiteral("one\r\ntwo\rthree\nfour"), "one\\line two\\line three\\line four"},
        {"a tab", QStringLiteral("tab\there"), "tab\\tab here"},
        {"other control characters", QStringLiteral("\x01 and \x1f"), "\\'01 and \\'1F"},
        {"delete stands", QStringLiteral("del\x7f"), "del\x7f"},
        {"Latin-1 and beyond", QStringLiteral("\u00a35 \u20ac6 \ufffd"), "\\'A35 \\u8364?6 \\u-3?"},
        {"specials at the ends of blocks of eight",
         QStringLiteral("abcdefg{abcdefgh{abcdefghijklmno}abcdefghijklmnop\\"),
         "abcdefg\\'7babcdefgh\\'7babcdefghijklmno\\'7dabcdefghijklmnop\\'5c"},
        {"a CR at the very end", QStringLiteral("ends in CR\r"), "ends in CR\\line "},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(kr::RTFEscapePlain(C.Text), QLatin1String(C.Rtf)) << C.Name;
        Rtf.CellDef(1000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        Rtf.CellContents(C.Text, pkNone, paRight);
        Rtf.MakeRow(0, 0, false, pkNone, -1);
        EXPECT_TRUE(Section().last().endsWith(QStringLiteral("\\cellx1000\\pard\\intbl\\qr {\\fs24 ") + QLatin1String(C.Rtf)
                                              + QStringLiteral("}\\cell\\row")))
            << C.Name << ": " << Section().last().toStdString();
    }

    // Each special character at every place about the blocks the text is
    // copied in.
    for (const QString& Special : {QStringLiteral("\\"), QStringLiteral("}"), QStringLiteral("\r\n"),
                                   QStringLiteral("\n"), QStringLiteral("\x02"), QStringLiteral("\u00e9"),
                                   QString(QChar(0x8001))}) {
        for (int At = 0; At <= 18; ++At) {
            const QString Text = QString(At, u'a') + Special + QString(20 - At, u'b');
            Rtf.CellContents(Text, pkNone, paLeft);
            Rtf.MakeRow(0, 0, false, pkNone, -1);
            EXPECT_EQ(Section().last(), QStringLiteral("\\trowd") + Padding28 + QStringLiteral("\\pard\\intbl\\ql {\\fs24 ")
                                            + kr::RTFEscapePlain(Text) + QStringLiteral("}\\cell\\row"))
                << Text.toStdString() << " at " << At;
        }
    }

    // With a tab stop, notes or another font size the cell's words change
    // with them.
    Rtf.CreateTabStop(9000, taRight, false);
    Rtf.CellContents(QStringLiteral("a\\b"), pkNext, paLeft);
    Rtf.InitialiseTabs();
    const QList<TRTFText> Notes{TRTFText::Fragment(QStringLiteral("note"))};
    Rtf.CellContents(QStringLiteral("{x}"), pkNone, paCentre, &Notes);
    Rtf.SetDefaultFontSize(20);
    Rtf.CellContents(QStringLiteral("small"), pkTogether, paJustify);
    Rtf.CellContents(TRTFText::Fragment(QStringLiteral("{\\b bold}")), pkNone, paLeft);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    EXPECT_EQ(Section().last(),
              QStringLiteral("\\trowd") + Padding28
                  + QStringLiteral("\\pard\\intbl\\tqr\\tx9000\\ql\\keepn {\\fs24 a\\'5cb}\\cell"
                                   "\\pard\\intbl\\qc {\\fs24 {\\*\\atnid Note}{\\*\\atnauthor Karvell}\\chatn"
                                   "{\\*\\annotation \\pard\\plain {\\fs16 \\chatn }note}\\'7bx\\'7d}\\cell"
                                   "\\pard\\intbl\\qj\\keep {\\fs20 small}\\cell\\pard\\intbl\\ql {\\fs20 {\\b bold}}\\cell\\row"));
}

// Each row opens with the words of its own shape, whatever the row before
// it was.
TEST_F(RTFEngine, RowsOpenWithTheirOwnShape)
{
    const struct
    {
        int32_t LeftPos;
        int32_t Height;
        bool Header;
        TParagraphKeep Keep;
        int32_t Padding;
        int32_t CellPadding; // the writer's, for a row padded -1
        const char* Opening;
    } Cases[] = {
        {0, 0, false, pkNone, -1, 28, "\\trowd\\trpaddl28\\trpaddr28"},
        {100, -400, true, pkNext, 60, 28, "\\trowd\\trleft100\\trrh-400\\trhdr\\trkeepfollow\\trpaddl60\\trpaddr60"},
        {0, 300, false, pkTogether, -1, 28, "\\trowd\\trrh300\\trkeep\\trpaddl28\\trpaddr28"},
        {0, 0, false, pkNone, -1, 40, "\\trowd\\trpaddl40\\trpaddr40"},
        {0, 0, false, pkNone, 0, 40, "\\trowd\\trpaddl0\\trpaddr0"},
        {0, 0, false, pkNone, -1, 28, "\\trowd\\trpaddl28\\trpaddr28"},
    };
    const QString Rest = QStringLiteral("\\trpaddt10\\trpaddb15\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3"
                                        "\\pard\\intbl\\cell\\row");
    // Forwards, then backwards, so that each shape follows two others.
    for (int Pass = 0; Pass < 2; ++Pass)
        for (size_t n = 0; n < std::size(Cases); ++n) {
            const auto& C = Cases[Pass == 0 ? n : std::size(Cases) - 1 - n];
            Rtf.SetCellPadding(C.CellPadding);
            Rtf.EmptyCell();
            Rtf.MakeRow(C.LeftPos, C.Height, C.Header, C.Keep, C.Padding);
            EXPECT_EQ(Section().last(), QLatin1String(C.Opening) + Rest) << C.Opening;
        }
}

// LibreOffice lays a table out in a time that grows with the square of its
// rows: for it (the PDF route and the LibreOffice destination) a long table
// goes as tables of TableRunRows rows with a hidden paragraph between, never
// inside rows kept with the next nor after a heading or closing row; Word
// is given one table, as it always was.
TEST(RTFEngineTables, ALongTableGoesToLibreOfficeInRuns)
{
    const QString Seam = QStringLiteral("{\\pard\\plain\\v\\fs2\\sl-20\\slmult0\\par}");
    constexpr int N = TkrRTFEngine::TableRunRows;
    for (const TWPDestination To : {wpdWord, wpdUnknown, wpdWPT, wpdOpenOffice}) {
        SCOPED_TRACE(int(To));
        TkrRTFEngine Rtf;
        Rtf.SetDestination(To);
        Rtf.StartSection(true);
        // The rows from 2N - 5 to 2N + 5 are kept with the next; row 3N is a
        // closing row.
        for (int i = 1; i <= 3 * N + N / 2; ++i) {
            Rtf.CellDef(1000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            Rtf.CellContents(QString::number(i), pkNone, paLeft);
            const bool Kept = (i >= 2 * N - 5 && i <= 2 * N + 5);
            Rtf.MakeRow(0, 0, i == 3 * N, Kept ? pkNext : pkNone, -1);
        }
        QList<int> SeamsAfter;
        int Row = 0;
        for (const QByteArray& Line : Rtf.aRTF().back()) {
            if (Line.endsWith("\\row"))
                ++Row;
            else if (QString::fromLatin1(Line) == Seam)
                SeamsAfter << Row;
        }
        EXPECT_EQ(Row, 3 * N + N / 2);
        const bool Runs = To == wpdWPT || To == wpdOpenOffice;
        EXPECT_EQ(Rtf.LaidOutByLibreOffice(), Runs);
        // After N, 2N + 6 (the first row after the kept ones), and 3N + 7
        // (the closing row is not counted).
        EXPECT_EQ(SeamsAfter, Runs ? QList<int>({N, 2 * N + 6, 3 * N + 7}) : QList<int>());
    }
}

// LibreOffice keeps rows with the line after them only in a table that
// begins on their page: a block kept with the next at the end of a long
// table begins a table of its own, for every program but Word, which keeps
// them itself and repeats the heading rows over its one table. After a
// paragraph the rows begin a table anyway, and nothing is written.
TEST(RTFEngineTables, ABlockOfKeptRowsBeginsATableOfItsOwn)
{
    const QString Seam = QStringLiteral("{\\pard\\plain\\v\\fs2\\sl-20\\slmult0\\par}");
    for (const TWPDestination To : {wpdWord, wpdUnknown, wpdWPT, wpdOpenOffice}) {
        SCOPED_TRACE(int(To));
        TkrRTFEngine Rtf;
        Rtf.SetDestination(To);
        Rtf.StartSection(true);
        const auto Row = [&Rtf](TParagraphKeep Keep) {
            Rtf.CellDef(1000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            Rtf.EmptyCell();
            Rtf.MakeRow(0, 0, false, Keep, -1);
        };
        Row(pkNone);
        Row(pkNone);
        Rtf.StartTableForKeptRows();
        Row(pkNext);
        Rtf.Para(QStringLiteral("after"), pkNone, paLeft);
        Rtf.StartTableForKeptRows();
        Row(pkNext);
        QStringList Lines;
        for (const QByteArray& Line : Rtf.aRTF().back())
            Lines << QString::fromLatin1(Line);
        EXPECT_EQ(Lines.count(Seam), To == wpdWord ? 0 : 1);
        if (To != wpdWord)
            EXPECT_EQ(Lines.indexOf(Seam), 2);
    }
}

// LibreOffice shifts the cells of the rows that open a table when a wider
// row follows them in it, so a run begins with a row as wide as the widest
// of the run before it (or, with none, after MaxRunRows rows); rows after a
// paragraph begin a table of their own.
TEST(RTFEngineTables, ARunBeginsWithAWidestRow)
{
    constexpr int N = TkrRTFEngine::TableRunRows;
    const auto Rows = [](TkrRTFEngine& Rtf, int Count, int32_t Right) {
        for (int i = 0; i < Count; ++i) {
            Rtf.CellDef(1000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            Rtf.CellDef(Right, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            Rtf.EmptyCell();
            Rtf.EmptyCell();
            Rtf.MakeRow(0, 0, false, pkNone, -1);
        }
    };
    // The right edge of the row after each seam, and the rows before it.
    const auto Seams = [](const TkrRTFEngine& Rtf) {
        QList<std::pair<int, QString>> Out;
        int Row = 0;
        bool Seam = false;
        for (const QByteArray& Line : Rtf.aRTF().back()) {
            if (Line.startsWith("{\\pard\\plain\\v")) {
                Seam = true;
            } else if (Line.endsWith("\\row")) {
                if (Seam)
                    Out.append({Row, QString::fromLatin1(Line.mid(Line.lastIndexOf("\\cellx") + 6, 5))});
                Seam = false;
                ++Row;
            }
        }
        return Out;
    };
    TkrRTFEngine Rtf;
    Rtf.SetDestination(wpdWPT);
    Rtf.StartSection(true);
    // A run of wide rows, narrow ones past its length, then a wide one.
    Rows(Rtf, N - 3, 11282);
    Rows(Rtf, 10, 10000);
    Rows(Rtf, 1, 11282);
    // Narrow rows only: the run ends at its longest.
    constexpr int Most = TkrRTFEngine::MaxRunRows;
    Rows(Rtf, Most + 10, 10000);
    EXPECT_EQ(Seams(Rtf), (QList<std::pair<int, QString>>{{N + 7, QStringLiteral("11282")},
                                                          {N + 7 + Most, QStringLiteral("10000")}}));

    // A paragraph between two tables: the second counts from its own first
    // row.
    TkrRTFEngine Two;
    Two.SetDestination(wpdWPT);
    Two.StartSection(true);
    Rows(Two, N - 1, 11282);
    Two.Para(TRTFText::Plain(QStringLiteral("between")), pkNone, paLeft);
    Rows(Two, N - 1, 11282);
    EXPECT_TRUE(Seams(Two).isEmpty());
    Rows(Two, 2, 11282);
    EXPECT_EQ(Seams(Two), (QList<std::pair<int, QString>>{{2 * N - 1, QStringLiteral("11282")}}));
}

// Where LibreOffice reads the document (the PDF route and a file for
// LibreOffice) a row whose opening and definitions are those of the row
// just before it leaves them out (LibreOffice takes the row before's);
// after anything else between, in another section, or for another shape
// they are given again. For Word every row has its own.
TEST(RTFEngineTables, LibreOfficeGetsARunOfOneShapeItsDefinitionsOnce)
{
    const auto Row = [](TkrRTFEngine& Rtf, int32_t Right, bool Closing = false) {
        Rtf.CellDef(1000, 0, 0, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        Rtf.CellDef(Right, 0, 0, -1, -1, mtNone, vaBottom, 0, -1, 0xFFFFFF, 100);
        Rtf.CellContents(QStringLiteral("a"), pkNone, paLeft);
        Rtf.EmptyCell();
        Rtf.MakeRow(0, 0, Closing, pkNone, -1);
    };
    for (const TWPDestination To : {wpdWord, wpdOpenOffice, wpdWPT}) {
        SCOPED_TRACE(int(To));
        TkrRTFEngine Rtf;
        Rtf.SetDestination(To);
        Rtf.StartSection(true);
        Row(Rtf, 5000);
        Row(Rtf, 5000);
        Row(Rtf, 5000);
        Row(Rtf, 6000);
        Row(Rtf, 6000);
        Row(Rtf, 6000, true);
        Row(Rtf, 6000, true);
        Rtf.Para(TRTFText::Plain(QStringLiteral("between")), pkNone, paLeft);
        Row(Rtf, 6000);
        Row(Rtf, 6000);
        Rtf.EndSection(false);
        Rtf.StartSection(false);
        Row(Rtf, 6000);
        QList<bool> Defined;
        for (const auto& Section : Rtf.aRTF())
            for (const QByteArray& Line : Section)
                if (Line.endsWith("\\row"))
                    Defined << Line.startsWith("\\trowd");
        EXPECT_EQ(Defined, To != wpdWord ? QList<bool>({true, false, false, true, false, true, true, true, false, true})
                                         : QList<bool>(10, true));
    }
}

// Where LibreOffice reads the document a cell leaves out of its opening
// what it shares with the cell before it in its row: nothing when the
// paragraph is the same, the alignment alone when only that differs, all
// of it at a row's first cell, for other stops, keep or indent, and after
// a cell whose text sets a paragraph word of its own. Rows sharing their
// definitions with the row before write them once. Read back, every row
// has the cells, edges, texts and paragraphs Word's file has.
TEST(RTFEngineTables, LibreOfficeReadsTheSameCellsFromFewerWords)
{
    struct TCellCase
    {
        const char* Text;
        TParagraphAlignment Alignment;
        TParagraphKeep Keep;
        int32_t Indent; // set in by, 0 for none
        bool Bold;
        const char* Opening; // written before the text where LibreOffice reads it
    };
    const struct
    {
        const char* Name;
        int32_t Stop; // a lasting right stop before the row, 0 for none
        std::vector<TCellCase> Cells;
    } Rows[] = {
        {"same paragraph",
         0,
         {{"a", paLeft, pkNone, 0, false, "\\pard\\intbl\\ql "},
          {"b", paLeft, pkNone, 0, true, ""},
          {"", paLeft, pkNone, 0, true, ""}}},
        {"alignment alone",
         0,
         {{"a", paLeft, pkNone, 0, false, "\\pard\\intbl\\ql "},
          {"1.00", paRight, pkNone, 0, false, "\\qr "},
          {"c", paCentre, pkNone, 0, false, "\\qc "},
          {"d", paLeft, pkNone, 0, false, "\\ql "}}},
        {"keep and indent",
         0,
         {{"a", paRight, pkNone, 0, false, "\\pard\\intbl\\qr "},
          {"b", paRight, pkTogether, 0, false, "\\pard\\intbl\\qr\\keep "},
          {"c", paRight, pkNone, 300, false, "\\pard\\intbl\\li300\\qr "},
          {"d", paRight, pkNone, 0, false, "\\pard\\intbl\\qr "}}},
        {"tab stops",
         4000,
         {{"a\tb", paLeft, pkNone, 0, false, "\\pard\\intbl\\tqr\\tx4000\\ql "},
          {"c", paLeft, pkNone, 0, false, ""}}},
        {"paragraph in the text",
         0,
         {{"a\\par b", paLeft, pkNone, 0, false, "\\pard\\intbl\\ql "},
          {"c", paLeft, pkNone, 0, false, "\\pard\\intbl\\ql "}}},
    };
    const auto Write = [&](TkrRTFEngine& Rtf) {
        Rtf.StartSection(true);
        for (const auto& Row : Rows) {
            Rtf.InitialiseTabs();
            if (Row.Stop)
                Rtf.CreateTabStop(Row.Stop, taRight, false);
            // Each case's row of a shape of its own.
            const int32_t Step = 1500 + 10 * int32_t(&Row - Rows);
            for (size_t c = 1; c <= Row.Cells.size(); ++c)
                Rtf.CellDef(Step * int32_t(c), 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            for (const TCellCase& C : Row.Cells) {
                TRTFText Text = QByteArray(C.Text).contains("\\par")
                                    ? TRTFText::Fragment(QString::fromLatin1(C.Text))
                                    : TRTFText::Plain(QString::fromLatin1(C.Text).replace(QStringLiteral("\\t"), QStringLiteral("\t")));
                if (C.Bold)
                    Rtf.Bold(Text);
                if (C.Indent)
                    Rtf.IndentedCellContents(Text, C.Indent, C.Keep, C.Alignment);
                else
                    Rtf.CellContents(Text, C.Keep, C.Alignment);
            }
            Rtf.MakeRow(0, 0, false, pkNone, 100);
            // The same row again: its definitions are those of the row before.
            for (size_t c = 1; c <= Row.Cells.size(); ++c)
                Rtf.CellDef(Step * int32_t(c), 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            for (const TCellCase& C : Row.Cells)
                Rtf.CellContents(QString::fromLatin1(C.Text).section(u'\\', 0, 0), C.Keep, C.Alignment);
            Rtf.MakeRow(0, 0, false, pkNone, 100);
        }
        Rtf.EndSection(false);
    };
    TkrRTFEngine Word;
    Word.SetDestination(wpdWord);
    Write(Word);
    const QByteArray WordBytes = Word.RTFBytes();
    // An empty text made bold is still empty: no group round nothing.
    EXPECT_FALSE(WordBytes.contains("{\\b }"));
    const std::vector<kr::test::TRTFBlock> Expected = kr::test::RTFStructure(QString::fromLatin1(WordBytes)).Sections[0].Body;
    for (const TWPDestination To : {wpdOpenOffice, wpdWPT}) {
        SCOPED_TRACE(int(To));
        TkrRTFEngine Rtf;
        Rtf.SetDestination(To);
        Write(Rtf);
        const QByteArray Bytes = Rtf.RTFBytes();
        EXPECT_LT(Bytes.size(), WordBytes.size());
        const std::vector<kr::test::TRTFBlock> Body = kr::test::RTFStructure(QString::fromLatin1(Bytes)).Sections[0].Body;
        ASSERT_EQ(Body.size(), Expected.size());
        for (size_t b = 0; b < Body.size(); ++b) {
            SCOPED_TRACE(b);
            ASSERT_TRUE(Body[b].IsRow);
            const kr::test::TRTFRow& Got = Body[b].Row;
            const kr::test::TRTFRow& Want = Expected[b].Row;
            EXPECT_EQ(Got.Edges(), Want.Edges());
            ASSERT_EQ(Got.Cells.size(), Want.Cells.size());
            for (qsizetype c = 0; c < Got.Cells.size(); ++c) {
                SCOPED_TRACE(c);
                ASSERT_EQ(Got.Cells[c].Paras.size(), Want.Cells[c].Paras.size());
                for (qsizetype p = 0; p < Got.Cells[c].Paras.size(); ++p) {
                    const kr::test::TRTFPara& G = Got.Cells[c].Paras[p];
                    const kr::test::TRTFPara& W = Want.Cells[c].Paras[p];
                    EXPECT_EQ(G.Text(), W.Text());
                    EXPECT_EQ(G.InTable, W.InTable);
                    EXPECT_EQ(G.LeftIndent, W.LeftIndent);
                    EXPECT_EQ(G.Tabs.size(), W.Tabs.size());
                    // An empty paragraph's alignment shows nowhere on the PDF route.
                    if (To != wpdWPT || !W.Text().isEmpty())
                        EXPECT_EQ(G.Align, W.Align);
                    for (qsizetype r = 0; r < G.Runs.size() && r < W.Runs.size(); ++r)
                        EXPECT_TRUE(G.Runs[r].SameLook(W.Runs[r]));
                }
            }
        }
        // Each cell's opening as the table gives it, in the first of each
        // pair of rows: the second row writes no definitions.
        QList<QByteArray> RowLines;
        for (const QByteArray& Line : Rtf.aRTF().back())
            if (Line.endsWith("\\row"))
                RowLines << Line;
        ASSERT_EQ(RowLines.size(), 2 * qsizetype(std::size(Rows)));
        for (size_t r = 0; r < std::size(Rows); ++r) {
            SCOPED_TRACE(Rows[r].Name);
            const QByteArray& Line = RowLines[qsizetype(2 * r)];
            EXPECT_TRUE(Line.startsWith("\\trowd"));
            EXPECT_FALSE(RowLines[qsizetype(2 * r + 1)].contains("\\cellx"));
            QByteArray Cells = Line.mid(Line.lastIndexOf("\\cellx"));
            Cells = Cells.mid(Cells.indexOf("\\pard"));
            qsizetype At = 0;
            for (const TCellCase& C : Rows[r].Cells) {
                QByteArray Opening = C.Opening;
                if (To == wpdWPT && !*C.Text)
                    Opening = (&C == Rows[r].Cells.data()) ? "\\pard\\intbl" : "";
                if (To == wpdWPT && !*C.Text && Opening.endsWith(' '))
                    Opening.chop(1);
                EXPECT_EQ(Cells.mid(At, Opening.size()), Opening) << C.Text << " in " << Cells.toStdString();
                const qsizetype End = Cells.indexOf("\\cell", At);
                ASSERT_GE(End, 0);
                At = End + 5;
            }
        }
    }
}

// The column headings at the top of every page: Word repeats a row marked
// so; LibreOffice does not, so there the headings that open a section go
// into its page header, the same headings opening a later table of the
// section are left to it, and other headings stay rows of their table.
TEST(RTFEngineTables, HeadingRowsGoIntoThePageHeaderForLibreOffice)
{
    const auto Heading = [](TkrRTFEngine& Rtf, const QString& Text) {
        Rtf.CellDef(2000, 0, 0, 0, 0, mtNone, vaCentre, 0, -1, 0xFFFFFF, 100);
        Rtf.CellContents(Text, pkNone, paCentre);
        Rtf.MakeHeadingRow(0, 684, pkNone, -1);
    };
    const auto Row = [](TkrRTFEngine& Rtf, const QString& Text) {
        Rtf.CellDef(2000, 0, 0, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        Rtf.CellContents(Text, pkNone, paLeft);
        Rtf.MakeRow(0, 0, false, pkNone, -1);
    };
    for (const TWPDestination To : {wpdWord, wpdWPT, wpdOpenOffice}) {
        SCOPED_TRACE(int(To));
        TkrRTFEngine Rtf;
        Rtf.SetDestination(To);
        Rtf.SetHeaderText(TRTFText::Fragment(QStringLiteral("Firm")));
        Rtf.StartSection(true);
        Heading(Rtf, QStringLiteral("VAT"));
        Heading(Rtf, QStringLiteral("Costs"));
        Row(Rtf, QStringLiteral("first"));
        Rtf.NewPage();
        Heading(Rtf, QStringLiteral("VAT"));
        Heading(Rtf, QStringLiteral("Costs"));
        Row(Rtf, QStringLiteral("second"));
        Heading(Rtf, QStringLiteral("VAT"));
        Heading(Rtf, QStringLiteral("Total"));
        Row(Rtf, QStringLiteral("third"));
        Rtf.EndSection(false);
        const QStringList Lines = [&] {
            QStringList Out;
            for (const QByteArray& Line : Rtf.aRTF().back())
                Out << QString::fromLatin1(Line);
            return Out;
        }();
        const QString Header = Lines.first().mid(Lines.first().indexOf(QStringLiteral("{\\header")));
        QStringList Body;
        for (const QString& Line : Lines.mid(1))
            if (Line.startsWith(QStringLiteral("\\trowd")))
                Body << Line.mid(Line.indexOf(QStringLiteral("{\\fs24 ")) + 7).section(u'}', 0, 0);
        if (To == wpdWord) {
            EXPECT_EQ(Header, QStringLiteral("{\\header\\pard\\plain Firm\\par}"));
            EXPECT_EQ(Body, QStringList({"VAT", "Costs", "first", "VAT", "Costs", "second", "VAT", "Total", "third"}));
            EXPECT_TRUE(Lines[1].contains(QStringLiteral("\\trhdr")));
            continue;
        }
        // Below the header's own line, closed by a paragraph no one sees.
        EXPECT_TRUE(Header.startsWith(QStringLiteral("{\\header\\pard\\plain Firm\\par \\trowd\\trrh684\\trhdr"))) << Header.toStdString();
        EXPECT_TRUE(Header.endsWith(QStringLiteral("\\row\\pard\\plain\\v\\fs2\\sl-20\\slmult0\\par}"))) << Header.toStdString();
        EXPECT_EQ(Header.count(QStringLiteral("\\row")), 2);
        EXPECT_LT(Header.indexOf(QStringLiteral("VAT")), Header.indexOf(QStringLiteral("Costs")));
        EXPECT_EQ(Body, QStringList({"first", "second", "VAT", "Total", "third"}));
    }
}

TEST(RTFEngineTables, HeadingsOfASectionNeverEndedStayInItsBody)
{
    TkrRTFEngine Rtf;
    Rtf.SetDestination(wpdWPT);
    Rtf.CellDef(2000, 0, 0, 0, 0, mtNone, vaCentre, 0, -1, 0xFFFFFF, 100);
    Rtf.CellContents(QStringLiteral("VAT"), pkNone, paCentre);
    Rtf.MakeHeadingRow(0, 684, pkNone, -1);
    Rtf.CellDef(2000, 0, 0, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
    Rtf.CellContents(QStringLiteral("first"), pkNone, paLeft);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    const QString Text = kr::test::RTFVisibleText(QString::fromLatin1(Rtf.RTFBytes()));
    EXPECT_LT(Text.indexOf(QStringLiteral("VAT")), Text.indexOf(QStringLiteral("first"))) << Text.toStdString();
    EXPECT_GE(Text.indexOf(QStringLiteral("VAT")), 0) << Text.toStdString();
}

TEST_F(RTFEngine, TableBordersAndPadding)
{
    Rtf.CellDefEx(2000, -1, 0, 30, 100, 0, 0, 0, 0, pbsSingle, pbsSingle, pbsDouble, pbsSingle,
                  mtNone, vaTop, -1, 0xFFFFFF, 100);
    Rtf.CellContents(QStringLiteral("A"), pkNone, paLeft);
    Rtf.CellDef(0, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100); // width 0: no definition
    Rtf.CellContents(QStringLiteral("B"), pkNone, paRight);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    EXPECT_EQ(Section().last(),
              QStringLiteral("\\trowd") + Padding28
                  + QStringLiteral("\\clbrdrr\\brdrw15\\brdrs\\clbrdrt\\brdrw30\\brdrdb\\clbrdrb\\brdrw75\\brdrs\\clvertalt\\cellx2000")
                  + QStringLiteral("\\pard\\intbl\\ql {\\fs24 A}\\cell\\pard\\intbl\\qr {\\fs24 B}\\cell\\row"));

    Rtf.CellDef(3000, 0, 0, 0, 0, mtFirst, vaBottom, 0x0000FF, -1, 0x00FFFF, 50);
    Rtf.EmptyCell();
    Rtf.MakeRow(100, -400, true, pkNext, 60);
    EXPECT_EQ(Section().last(),
              QStringLiteral("\\trowd\\trleft100\\trrh-400\\trhdr\\trkeepfollow\\trpaddl60\\trpaddr60\\trpaddt10\\trpaddb15\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3"
                             "\\clvmgf\\clbrdrl\\brdrw15\\brdrs\\brdrcf1\\clbrdrr\\brdrw15\\brdrs\\brdrcf1"
                             "\\clbrdrt\\brdrw15\\brdrs\\brdrcf1\\clbrdrb\\brdrw15\\brdrs\\brdrcf1\\clvertalb"
                             "\\clcbpat2\\cellx3000\\pard\\intbl\\cell\\row"));
    EXPECT_TRUE(Rtf.RTFStrings().first().contains(QStringLiteral("{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue128;}")));
}

TEST_F(RTFEngine, HiddenBordersStillRegisterTheirColours)
{
    Rtf.CellDef(1000, -1, -1, -1, -1, mtMerge, vaCentre, 0x00FF00, -1, 0x00FFFF, 100);
    EXPECT_EQ(Rtf.AddColour(0x00FF00), 1);
    EXPECT_EQ(Rtf.AddColour(0x00FFFF), 2); // shading 100 registers the colour itself
    Rtf.EmptyCell();
    Rtf.MakeRow(0, 0, false, pkTogether, -1);
    EXPECT_TRUE(Section().last().contains(QStringLiteral("\\trkeep\\trpaddl28")));
    EXPECT_TRUE(Section().last().contains(QStringLiteral("\\clvmrg\\clvertalc\\clcbpat2\\cellx1000")));
}

TEST_F(RTFEngine, PreviewDestinationPadsEveryRow28)
{
    Rtf.SetDestination(wpdWPT);
    Rtf.SetCellPadding(100);
    Rtf.CellDef(1000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
    Rtf.EmptyCell();
    Rtf.MakeRow(0, 0, false, pkNone, 50);
    EXPECT_TRUE(Section().last().startsWith(QStringLiteral("\\trowd") + Padding28));
}

// An empty cell keeps its paragraph's words and stops; for the PDF and
// preview route, where only the look counts, a cell without stops drops
// its alignment, which an empty paragraph shows nowhere. Where LibreOffice
// reads the document, a second cell of the same paragraph as the first is
// the bare "\\cell" (it keeps the first's); one after a temporary stop is
// not the same and opens its own.
TEST_F(RTFEngine, EmptyCellsKeepTheirParagraphWordsAndStops)
{
    // Each case: the stops set before the row, then the empty cells' texts,
    // for a word processor and for the PDF route.
    const struct
    {
        int32_t Stop;      // a lasting right stop, 0 for none
        int32_t TempStop;  // a left stop for the next paragraph only, 0 for none
        TParagraphAlignment Alignment;
        TParagraphKeep Keep;
        const char* First;
        const char* Second;
        const char* SeenFirst;
        const char* SeenSecond;
    } Cases[] = {
        {0, 0, paRight, pkNone, "\\pard\\intbl\\qr\\cell", "\\pard\\intbl\\qr\\cell", "\\pard\\intbl\\cell",
         "\\pard\\intbl\\cell"},
        {0, 0, paLeft, pkNext, "\\pard\\intbl\\ql\\keepn\\cell", "\\pard\\intbl\\ql\\keepn\\cell",
         "\\pard\\intbl\\keepn\\cell", "\\pard\\intbl\\keepn\\cell"},
        {0, 0, paJustify, pkTogether, "\\pard\\intbl\\qj\\keep\\cell", "\\pard\\intbl\\qj\\keep\\cell",
         "\\pard\\intbl\\keep\\cell", "\\pard\\intbl\\keep\\cell"},
        {0, 0, paCentre, pkNone, "\\pard\\intbl\\qc\\cell", "\\pard\\intbl\\qc\\cell", "\\pard\\intbl\\cell",
         "\\pard\\intbl\\cell"},
        {9000, 0, paCentre, pkNone, "\\pard\\intbl\\tqr\\tx9000\\qc\\cell", "\\pard\\intbl\\tqr\\tx9000\\qc\\cell",
         "\\pard\\intbl\\tqr\\tx9000\\qc\\cell", "\\pard\\intbl\\tqr\\tx9000\\qc\\cell"},
        {0, 2000, paRight, pkNone, "\\pard\\intbl\\tx2000\\qr\\cell", "\\pard\\intbl\\qr\\cell",
         "\\pard\\intbl\\tx2000\\qr\\cell", "\\pard\\intbl\\cell"},
    };
    for (const TWPDestination To : {wpdUnknown, wpdWord, wpdOpenOffice, wpdWPT})
        for (const auto& C : Cases) {
            Rtf.Initialise();
            Rtf.SetDestination(To);
            Rtf.InitialiseTabs();
            if (C.Stop)
                Rtf.CreateTabStop(C.Stop, taRight, false);
            if (C.TempStop)
                Rtf.CreateTabStop(C.TempStop, taLeft, true);
            Rtf.CellDef(1000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            Rtf.CellDef(2000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            const QStringList NoteLines{QStringLiteral("a note")};
            const QList<TRTFText> Notes{TRTFText::Plain(NoteLines.first())};
            Rtf.CellContents(TRTFText(), C.Keep, C.Alignment, &Notes); // an empty text shows no notes
            Rtf.CellContents(QString(), C.Keep, C.Alignment);
            Rtf.MakeRow(0, 0, false, pkNone, -1);
            const bool Seen = To == wpdWPT;
            const bool Same = (To == wpdWPT || To == wpdOpenOffice) && C.TempStop == 0;
            EXPECT_TRUE(Section().last().endsWith(QStringLiteral("\\cellx2000")
                                                  + QLatin1String(Seen ? C.SeenFirst : C.First)
                                                  + (Same ? QStringLiteral("\\cell")
                                                          : QLatin1String(Seen ? C.SeenSecond : C.Second))
                                                  + QStringLiteral("\\row")))
                << int(To) << " " << C.First << " / " << Section().last().toStdString();
        }
}

TEST(RTFEngineCells, ARunOfEmptyCellsReadsAsItsCellsOneByOne)
{
    // Each case: the stops set before the row, the cells' look, how many.
    const struct
    {
        int32_t Stop;     // a lasting right stop, 0 for none
        int32_t TempStop; // a left stop for the next paragraph only, 0 for none
        TParagraphAlignment Alignment;
        TParagraphKeep Keep;
        int Count;
    } Cases[] = {
        {0, 0, paRight, pkNone, 6}, {0, 0, paLeft, pkNext, 1},     {0, 0, paJustify, pkTogether, 3},
        {0, 0, paCentre, pkNone, 0}, {9000, 0, paCentre, pkNone, 3}, {0, 2000, paRight, pkNone, 3},
        {9000, 2000, paLeft, pkNone, 2},
    };
    for (const TWPDestination To : {wpdUnknown, wpdWPT})
    for (const auto& C : Cases) {
        TkrRTFEngine Run;
        TkrRTFEngine OneByOne;
        for (TkrRTFEngine* RTF : {&Run, &OneByOne}) {
            RTF->SetDestination(To);
            if (C.Stop)
                RTF->CreateTabStop(C.Stop, taRight, false);
            if (C.TempStop)
                RTF->CreateTabStop(C.TempStop, taLeft, true);
            for (int i = 0; i < C.Count; ++i)
                RTF->CellDef(1000 * (i + 1), -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            RTF->CellDef(9999, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        }
        Run.EmptyTextCells(C.Count, C.Keep, C.Alignment);
        for (int i = 0; i < C.Count; ++i)
            OneByOne.CellContents(TRTFText(), C.Keep, C.Alignment);
        // A text after the run takes the stops that are left, as it would
        // after the cells one by one.
        for (TkrRTFEngine* RTF : {&Run, &OneByOne}) {
            RTF->CellContents(TRTFText::Plain(QStringLiteral("after")), pkNone, paLeft);
            RTF->MakeRow(0, 0, false, pkNone, -1);
        }
        EXPECT_EQ(Run.aRTF(), OneByOne.aRTF())
            << int(To) << ": " << C.Count << " cells, stops " << C.Stop << "/" << C.TempStop;
    }
}

TEST_F(RTFEngine, KeptCellDefinitionsServeLaterRowsOfTheirWriterOnly)
{
    auto Defs = [](TkrRTFEngine& Engine) {
        Engine.CellDef(1500, 0, 0, -1, -1, mtNone, vaTop, 0x00FF00, -1, 0xFFFFFF, 100);
        Engine.CellDef(4000, -1, 0, 0, 0, mtNone, vaBottom, 0x0000FF, -1, 0xFFFFFF, 100);
    };
    auto Texts = [](TkrRTFEngine& Engine) {
        Engine.CellContents(QStringLiteral("1"), pkNone, paRight);
        Engine.CellContents(QStringLiteral("Letter"), pkNone, paLeft);
        Engine.MakeRow(0, 0, false, pkNone, -1);
    };
    EXPECT_FALSE(Rtf.HasCellDefs());
    Defs(Rtf);
    EXPECT_TRUE(Rtf.HasCellDefs());
    const TRTFKeptCellDefs Kept = Rtf.KeepCellDefs();
    EXPECT_FALSE(Kept.IsEmpty());
    Texts(Rtf);
    const QString Made = Section().last();
    EXPECT_TRUE(Made.contains(QStringLiteral("\\brdrcf2\\clvertalb\\cellx4000")));

    ASSERT_TRUE(Rtf.AddKeptCellDefs(Kept));
    Texts(Rtf);
    EXPECT_EQ(Section().last(), Made);

    // Another writer numbers its colours its own way: it refuses them.
    TkrRTFEngine Other;
    Other.AddColour(0x0000FF);
    EXPECT_FALSE(Other.AddKeptCellDefs(Kept));
    EXPECT_FALSE(Other.HasCellDefs());

    // So does the same writer once initialised again.
    Rtf.Initialise();
    Rtf.AddColour(0x0000FF);
    EXPECT_FALSE(Rtf.AddKeptCellDefs(Kept));
    EXPECT_FALSE(Rtf.AddKeptCellDefs(TRTFKeptCellDefs()));
    EXPECT_FALSE(Rtf.HasCellDefs());
    Defs(Rtf);
    Texts(Rtf);
    EXPECT_TRUE(Section().last().contains(QStringLiteral("\\brdrcf1\\clvertalb\\cellx4000")));
}

// A cell definition given again makes the bytes it made the first time,
// however many other definitions came between, and names the colours by
// their places in the table of the writer as it is now: every variant of
// a definition, each differing from the first in one argument, must read
// as a fresh writer with the same colours writes it, on every pass, also
// after the writer is initialised and its colours come in another order.
TEST_F(RTFEngine, CellDefinitionsGivenAgainReadAsFirstMade)
{
    struct TDef
    {
        const char* Name;
        int32_t Width, Left, Right, Top, Bottom;
        TColor L, R, T, B;
        TParagraphBorderStyle SL, SR, ST, SB;
        TMergeType Merge;
        TVerticalAlignment VAlign;
        TColor BG;
        int32_t Shading;
    };
    const TDef Base{"base", 1000, -1, 0, 30, 100, 0, 0, 0, 0, pbsSingle, pbsSingle, pbsSingle, pbsSingle,
                    mtNone, vaTop, 0xFFFFFF, 100};
    std::vector<TDef> Defs{Base};
    auto Vary = [&](const char* Name, auto Change) {
        TDef D = Base;
        D.Name = Name;
        Change(D);
        Defs.push_back(D);
    };
    Vary("width", [](TDef& D) { D.Width = 1001; });
    Vary("left", [](TDef& D) { D.Left = 45; });
    Vary("right", [](TDef& D) { D.Right = -1; });
    Vary("top", [](TDef& D) { D.Top = 31; });
    Vary("bottom", [](TDef& D) { D.Bottom = 0; });
    Vary("left colour", [](TDef& D) { D.L = 0x0000FF; });
    Vary("right colour", [](TDef& D) { D.R = 0x00FF00; });
    Vary("top colour", [](TDef& D) { D.T = 0xFF0000; });
    Vary("bottom colour", [](TDef& D) { D.B = 0x123456; });
    Vary("left style", [](TDef& D) { D.SL = pbsDouble; });
    Vary("right style", [](TDef& D) { D.SR = pbsDot; });
    Vary("top style", [](TDef& D) { D.ST = pbsFrame; });
    Vary("bottom style", [](TDef& D) { D.SB = pbsWavy; });
    Vary("merge", [](TDef& D) { D.Merge = mtFirst; });
    Vary("alignment", [](TDef& D) { D.VAlign = vaCentre; });
    Vary("shading colour", [](TDef& D) { D.BG = 0x00FFFF; });
    Vary("shading", [](TDef& D) { D.BG = 0x00FFFF; D.Shading = 40; });
    const std::vector<TColor> Colours{0x0000FF, 0x00FF00, 0xFF0000, 0x123456, LightenColour(0x00FFFF, 100),
                                      LightenColour(0x00FFFF, 40)};
    auto Row = [](TkrRTFEngine& Engine, const TDef& D) {
        Engine.CellDefEx(D.Width, D.Left, D.Right, D.Top, D.Bottom, D.L, D.R, D.T, D.B, D.SL, D.SR, D.ST, D.SB,
                         D.Merge, D.VAlign, -1, D.BG, D.Shading);
        Engine.EmptyCell();
        Engine.MakeRow(0, 0, false, pkNone, -1);
    };
    auto Register = [&](TkrRTFEngine& Engine, bool Reversed) {
        for (size_t i = 0; i < Colours.size(); ++i)
            Engine.AddColour(Colours[Reversed ? Colours.size() - 1 - i : i]);
    };
    for (const bool Reversed : {false, true}) {
        Rtf.Initialise();
        Register(Rtf, Reversed);
        for (int Pass = 0; Pass < 3; ++Pass) {
            // After the writer is initialised the last definitions given
            // come first again, with their colours in other places.
            for (size_t i = 0; i < Defs.size(); ++i) {
                const TDef& D = Defs[Reversed ? Defs.size() - 1 - i : i];
                TkrRTFEngine Fresh;
                Register(Fresh, Reversed);
                Row(Fresh, D);
                Row(Rtf, D);
                EXPECT_EQ(Section().last().toStdString(), Lines(Fresh).last().toStdString())
                    << D.Name << ", pass " << Pass << (Reversed ? ", colours reversed" : "");
            }
        }
    }
}

// Text runs are copied into the row in blocks while their characters stand
// as they are: a character that must be converted reads as TextToRTF gives
// it wherever it falls in or after a block.
TEST_F(RTFEngine, TextRunsConvertWhereverTheirSpecialCharacterFalls)
{
    const struct
    {
        const char* Name;
        QString Special;
    } Specials[] = {
        {"e acute", QStringLiteral("\u00E9")},
        {"euro", QStringLiteral("\u20AC")},
        {"above 0x7FFF", QString(QChar(0x8001))},
        {"delete", QString(QChar(0x7F))},
        {"0x80", QString(QChar(0x80))},
        {"tab", QStringLiteral("\t")},
        {"line break", QStringLiteral("\r\n")},
        {"lone CR", QStringLiteral("\r")},
    };
    for (const auto& S : Specials) {
        for (int At = 0; At <= 18; ++At) {
            const QString Text = QString(At, u'a') + S.Special + QString(20 - At, u'b');
            const TRTFText Run = TRTFText::Fragment(Text);
            Rtf.Para(Run, pkNone, paLeft);
            EXPECT_EQ(Section().last().toStdString(),
                      (QStringLiteral("\\pard\\ql {\\fs24 ") + TextToRTF(Run).Rtf() + QStringLiteral("}\\par")).toStdString())
                << S.Name << " at " << At;
        }
    }
}

TEST_F(RTFEngine, CellsFromCellModels)
{
    TmeCell c;
    c.SetCellText(QStringLiteral("{x}"));
    c.SetVMerge(mtFirst);
    c.SetHMerge(mtFirst);
    c.SetHAlign(paCentre);
    Rtf.Cell(1500, c);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    EXPECT_EQ(Section().last(), QStringLiteral("\\trowd") + Padding28
                                    + QStringLiteral("\\clvmgf\\clvertalt\\cellx1500\\pard\\intbl\\qc {\\fs24 \\'7bx\\'7d}\\cell\\row"));
    TmeCell d;
    d.AllBorders();
    Rtf.Cell(800, d);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    EXPECT_TRUE(Section().last().contains(QStringLiteral("\\clbrdrl\\brdrw1\\brdrs\\clbrdrr\\brdrw1\\brdrs\\clbrdrt\\brdrw1\\brdrs\\clbrdrb\\brdrw1\\brdrs\\clvertalt\\cellx800")));
}

TEST_F(RTFEngine, CheckBoxesAndFormFields)
{
    const QString Checked = QStringLiteral(
        "{\\field\\fldpriv{\\*\\fldinst{\\*\\bkmkstart Check1}{FORMCHECKBOX}"
        "{\\*\\formfield{\\fftype1\\ffres25\\fftypetxt0\\ffhps20{\\*\\ffname Check1}"
        "\\ffdefres1}}}{\\fldrslt{true}}}{\\*\\bkmkend Check1}");
    EXPECT_EQ(Rtf.Checkbox(QStringLiteral("Check1"), true).Rtf(), Checked);
    EXPECT_TRUE(Rtf.Checkbox(QStringLiteral("C"), false).Rtf().contains(QStringLiteral("\\ffdefres0}}}{\\fldrslt }}")));
    Rtf.SetDestination(wpdWPT);
    // The preview and PDF form: no "true" for LibreOffice to print.
    QString Laid = Checked;
    Laid.replace(QStringLiteral("{\\fldrslt{true}}"), QStringLiteral("{\\fldrslt }"));
    EXPECT_EQ(Rtf.Checkbox(QStringLiteral("Check1"), true).Rtf(), QStringLiteral("{\\fs28") + Laid + u'}');

    EXPECT_EQ(Rtf.FormField(QStringLiteral("F"), QStringLiteral("\u00E9")).Rtf(), QStringLiteral("\\'E9"));
    Rtf.SetDoFormFields(true);
    EXPECT_EQ(Rtf.FormField(QStringLiteral("F1"), QString()).Rtf(),
              QStringLiteral("{\\field{\\*\\fldinst{\\*\\bkmkstart F1} FORMTEXT{\\*\\formfield{\\fftype0\\fftypetxt0\\ffhps20{\\*\\ffname F1}}}}{\\fldrslt  }}{\\*\\bkmkend F1}"));
    EXPECT_TRUE(Rtf.FormField(QStringLiteral("F2"), QStringLiteral("a{b}")).Rtf().contains(QStringLiteral("{\\fldrslt {a\\'7bb\\'7d}}}")));
}

TEST_F(RTFEngine, PicturesAreEmbeddedAsPng)
{
    // A 2 by 1 pixel PNG made by hand is not needed: any image Qt reads
    // serves, here a tiny BMP.
    QByteArray Bmp = QByteArray::fromHex(
        "424d3e000000000000003600000028000000020000000100000001001800000000000800000000000000000000000000000000000000"
        "0000ff00ff000000");
    const QString Pict = Rtf.Picture(Bmp, -1, -1).Rtf();
    EXPECT_TRUE(Pict.startsWith(QStringLiteral("{\\pict\\pngblip\\picw2\\pich1\\picwgoal30\\pichgoal15\\picscalex100\\picscaley100 89504E47")))
        << Pict.left(120).toStdString();
    EXPECT_TRUE(Pict.endsWith(u'}'));
    EXPECT_TRUE(Rtf.Picture(Bmp, 1500, 750).Rtf().contains(QStringLiteral("\\picwgoal1500\\pichgoal750")));
    EXPECT_TRUE(Rtf.Picture(QByteArray("not a picture"), -1, -1).IsEmpty());

    // Hexadecimal data has no breaking characters: lines of 300 and 301.
    Rtf.Para(Rtf.Picture(Bmp, -1, -1), pkNone, paLeft);
    for (const QString& Line : Rtf.RTFStrings())
        EXPECT_LE(Line.size(), 301);
}

TEST_F(RTFEngine, OutputToEditWrapsAFragment)
{
    Rtf.AddFont(QStringLiteral("Courier New"));
    QStringList sl;
    Rtf.OutputToEdit(sl, TRTFText::Fragment(QStringLiteral("\\b x")));
    EXPECT_EQ(sl, (QStringList{QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"),
                               QStringLiteral("\\b x"), QStringLiteral("}")}));
}

TEST_F(RTFEngine, PlainTextComesBackVerbatim)
{
    const QString Text = QStringLiteral("C:\\dir {a} \\par x\nline two \u00E9 \u20AC");
    Rtf.Para(Text, pkNone, paLeft);
    TmeCell c;
    c.SetCellText(Text);
    Rtf.Cell(4000, c);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    const QString Visible = kr::test::RTFVisibleText(QString::fromLatin1(Rtf.RTFBytes()));
    const QString Expected = QStringLiteral("C:\\dir {a} \\par x\nline two \u00E9 \u20AC");
    EXPECT_EQ(Visible, Expected + u'\n' + Expected + QStringLiteral("|\n"));
}

TEST_F(RTFEngine, RebuildsOnlyAfterChanges)
{
    int Calls = 0;
    Rtf.SetClock([&Calls] { ++Calls; return QDateTime(QDate(2026, 3, 4), QTime(9, 5)); });
    Rtf.RTFStrings();
    Rtf.RTFStrings();
    QBuffer Stream;
    Stream.open(QIODevice::WriteOnly);
    Rtf.Save_To_Stream(Stream);
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Stream.data(), Rtf.RTFBytes());
    Rtf.EmptyPara();
    Rtf.RTFStrings();
    EXPECT_EQ(Calls, 2);
}

// The writer converts text runs straight into the section's bytes; every
// line must read as the text converted by TextToRTF and made single-byte by
// QString::toLatin1, also once the section has grown many times over and in
// a second section, and with notes, whose RTF is not converted.
TEST_F(RTFEngine, LinesReadAsTheirConvertedTextWhileTheSectionsGrow)
{
    struct TRun
    {
        const char* Name;
        TRTFText Text;
        bool WithNotes;
    };
    const TRun Runs[] = {
        {"ASCII", TRTFText::Plain(QStringLiteral("Attendance on client {x} \\ y")), false},
        {"Latin-1 and beyond", TRTFText::Fragment(QStringLiteral("caf\u00E9 \u20AC5 \u00FF\u0100 \uFFFF")), false},
        {"line breaks and tabs", TRTFText::Fragment(QStringLiteral("a\r\nb\tc\rd\ne\r")), false},
        {"surrogate pair", TRTFText::Fragment(QString::fromUtf16(u"x\U0001F600y")), false},
        {"empty", TRTFText(), false},
        {"notes beyond Latin-1", TRTFText::Fragment(QStringLiteral("t\u00E9xt")), true},
    };
    const TRTFLines Notes{TRTFText::Fragment(QStringLiteral("n\u00E9 \u0416"))};
    auto Expected = [&](const TRun& Run) {
        QString Line = QStringLiteral("\\pard\\ql");
        if (!Run.Text.IsEmpty()) {
            TRTFText Converted = TextToRTF(Run.Text);
            if (Run.WithNotes)
                Converted = Rtf.AddNoteRTF(Converted, &Notes);
            Line += QStringLiteral(" {\\fs24 ") + Converted.Rtf() + u'}';
        }
        return (Line + QStringLiteral("\\par")).toLatin1();
    };
    constexpr int Repeats = 6000; // several megabytes: the section grows many times
    for (int Section = 0; Section < 2; ++Section) {
        Rtf.StartSection(true);
        for (int i = 0; i < Repeats; ++i)
            for (const TRun& Run : Runs)
                Rtf.Para(Run.Text, pkNone, paLeft, Run.WithNotes ? &Notes : nullptr);
        Rtf.EndSection(false);
    }
    const auto& Sections = Rtf.aRTF();
    ASSERT_EQ(Sections.size(), 2u);
    for (const QList<QByteArray>& Lines : Sections) {
        // The section's head line, then the runs in order.
        ASSERT_EQ(Lines.size(), qsizetype(1 + Repeats * std::size(Runs)));
        for (int i = 0; i < Repeats; i += 997)
            for (size_t r = 0; r < std::size(Runs); ++r)
                EXPECT_EQ(Lines.at(1 + i * qsizetype(std::size(Runs)) + qsizetype(r)), Expected(Runs[r]))
                    << Runs[r].Name << " at " << i;
        EXPECT_EQ(Lines.last(), Expected(Runs[std::size(Runs) - 1]));
    }
    // The whole document wraps the same lines, in order.
    const QByteArray Bytes = Rtf.RTFBytes();
    QByteArray Wrapped;
    kr::WrapRTFLine(Expected(Runs[1]), 150, Wrapped);
    EXPECT_TRUE(Bytes.contains(Wrapped));
    ASSERT_GT(Bytes.size(), 3 << 20);
}

// A line is wrapped once, as it is added; a raw carriage return or line
// feed of its own (RTF text keeps a lone CR, notes go in unconverted) sits
// wherever a cut may fall. Each line still reads back as it was made, held
// in memory or in the spill file, and the document is the wrap of each of
// its lines in turn.
TEST(RTFEngineSpill, LinesWithBreaksOfTheirOwnReadBackAsMadeAndSaveAsTheirWrap)
{
    const QString Words = QStringLiteral("a word or two ").repeated(30);
    const struct
    {
        const char* Name;
        TRTFText Text;
        QString Note; // empty for none
    } Runs[] = {
        {"long words", TRTFText::Fragment(Words), QString()},
        {"lone CRs where forced cuts fall", TRTFText::Fragment(QStringLiteral("ab\r").repeated(200)), QString()},
        {"LF then CR", TRTFText::Fragment(QStringLiteral("x \n\r").repeated(120)), QString()},
        {"a CR before the closing brace", TRTFText::Fragment(Words + QStringLiteral("\r")), QString()},
        {"a note holding CR LF", TRTFText::Fragment(Words), QStringLiteral("first\r\nsecond ").repeated(40)},
        {"a note ending in CR before text opening with LF", TRTFText::Fragment(QStringLiteral("\n") + Words),
         QStringLiteral("note\r")},
    };
    for (const qsizetype SpillSize : {qsizetype(0), qsizetype(700)}) {
        SCOPED_TRACE(SpillSize ? "lines in the spill file" : "lines in memory");
        QTemporaryDir Dir;
        TkrRTFEngine Rtf;
        Rtf.SetSpillSize(SpillSize);
        Rtf.SetFileName(Dir.filePath(QStringLiteral("doc.rtf")));
        QList<QByteArray> Expected;
        Rtf.StartSection(true);
        for (int Repeat = 0; Repeat < 3; ++Repeat)
            for (const auto& Run : Runs) {
                const TRTFLines Notes{TRTFText::Fragment(Run.Note)};
                const TRTFLines* Given = Run.Note.isEmpty() ? nullptr : &Notes;
                Rtf.Para(Run.Text, pkNone, paLeft, Given);
                const TRTFText Converted = Rtf.AddNoteRTF(TextToRTF(Run.Text), Given);
                Expected << (QStringLiteral("\\pard\\ql {\\fs24 ") + Converted.Rtf() + QStringLiteral("}\\par")).toLatin1();
            }
        Rtf.EndSection(false);
        if (SpillSize)
            ASSERT_GT(Rtf.BytesOnDisk(), 0);
        const QList<QByteArray> Lines = Rtf.aRTF().back().mid(1);
        ASSERT_EQ(Lines.size(), Expected.size());
        for (qsizetype i = 0; i < Lines.size(); ++i)
            EXPECT_TRUE(Lines.at(i) == Expected.at(i)) << Runs[i % std::size(Runs)].Name;
        QByteArray Body;
        for (const QByteArray& Line : Expected)
            kr::WrapRTFLine(Line, 150, Body);
        Body += "}\r\n";
        EXPECT_TRUE(Rtf.RTFBytes().endsWith(Body));
        ASSERT_TRUE(Rtf.SaveToFile());
        QFile Saved(Rtf.FileName());
        ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(Saved.readAll() == Rtf.RTFBytes());
    }
}

// A document of several megabytes goes to the file a piece at a time; the
// saved file and the stream hold exactly the bytes assembled whole.
TEST_F(RTFEngine, ALargeDocumentSavesAsItsBytes)
{
    QTemporaryDir Dir;
    Rtf.SetFileName(Dir.filePath(QStringLiteral("big.rtf")));
    for (int I = 0; I < 10000; ++I)
        Rtf.Para(QStringLiteral("Line %1 of a long document {with} \\ a run that wraps ").arg(I).repeated(3), pkNone,
                 paLeft);
    ASSERT_TRUE(Rtf.SaveToFile());
    QBuffer Stream;
    Stream.open(QIODevice::WriteOnly);
    Rtf.Save_To_Stream(Stream);
    QFile File(Rtf.FileName());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Saved = File.readAll();
    const QByteArray Bytes = Rtf.RTFBytes();
    ASSERT_GT(Bytes.size(), 2 << 20) << "more than two chunks";
    EXPECT_TRUE(Saved == Bytes);
    EXPECT_TRUE(Stream.data() == Bytes);
    EXPECT_TRUE(Bytes.endsWith("}\r\n"));
}

// The memory a big document let go of serves the next ones: a small
// document made after it holds its own bytes only, as made before it.
TEST(RTFEngineMemory, ADocumentMadeAfterABiggerOneHoldsOnlyItsOwnBytes)
{
    auto Small = [] {
        TkrRTFEngine Rtf;
        // The head carries the minute it was made in: a fixed clock keeps the
        // two documents' heads alike when a minute turns between them.
        Rtf.SetClock([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 30)); });
        Rtf.Para(QStringLiteral("A short letter"), pkNone, paLeft);
        return Rtf.RTFBytes();
    };
    const QByteArray Before = Small();
    {
        QTemporaryDir Dir;
        TkrRTFEngine Big;
        Big.SetFileName(Dir.filePath(QStringLiteral("big.rtf")));
        for (int I = 0; I < 40000; ++I)
            Big.Para(QStringLiteral("Zebra line %1 of a long document").arg(I), pkNone, paLeft);
        ASSERT_GT(Big.RTFBytes().size(), 1 << 20);
    }
    const QByteArray After = Small();
    EXPECT_TRUE(After == Before);
    EXPECT_FALSE(After.contains("Zebra"));
}

// A document written while other work goes on stands in place only when the
// verdict, asked once it is written, says so; the save that follows then
// writes nothing more, until the document changes.
TEST_F(RTFEngine, ADocumentSavedWhenTheVerdictSaysSo)
{
    QTemporaryDir Dir;
    Rtf.SetFileName(Dir.filePath(QStringLiteral("doc.rtf")));
    Rtf.Para(QStringLiteral("x"), pkNone, paLeft);
    const auto Read = [&] {
        QFile F(Rtf.FileName());
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<missing>");
    };
    const auto Write = [&](const QByteArray& Bytes) {
        QFile F(Rtf.FileName());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
    };
    const QStringList Only{QStringLiteral("doc.rtf")};
    for (const bool Yes : {false, true}) {
        SCOPED_TRACE(Yes);
        Write("older");
        int Asked = 0;
        EXPECT_EQ(Rtf.SaveToFileWhen([&] {
            ++Asked;
            EXPECT_EQ(Read(), QByteArray("older")) << "asked before anything is put in place";
            EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 2) << "the new file written beside";
            return Yes;
        }),
                  Yes);
        EXPECT_EQ(Asked, 1);
        EXPECT_EQ(Read(), Yes ? Rtf.RTFBytes() : QByteArray("older"));
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), Only);
    }
    // In place: the next save has nothing left to do, the one after does.
    Write("touched");
    EXPECT_TRUE(Rtf.SaveToFile());
    EXPECT_EQ(Read(), QByteArray("touched"));
    EXPECT_TRUE(Rtf.SaveToFile());
    EXPECT_EQ(Read(), Rtf.RTFBytes());
    // A document changed after it was put in place is saved again.
    EXPECT_TRUE(Rtf.SaveToFileWhen([] { return true; }));
    Rtf.Para(QStringLiteral("more"), pkNone, paLeft);
    Write("touched");
    EXPECT_TRUE(Rtf.SaveToFile());
    EXPECT_EQ(Read(), Rtf.RTFBytes());
    EXPECT_TRUE(Read().contains("more"));
    // Nor does a save under another name count as done.
    EXPECT_TRUE(Rtf.SaveToFileWhen([] { return true; }));
    Rtf.SetFileName(Dir.filePath(QStringLiteral("other.rtf")));
    EXPECT_TRUE(Rtf.SaveToFile());
    EXPECT_TRUE(QFile::exists(Rtf.FileName()));
}

TEST_F(RTFEngine, SaveIntoAMissingFolderAsksAndAbortFails)
{
    QTemporaryDir Dir;
    const QString Folder = Dir.filePath(QStringLiteral("missing"));
    Rtf.SetFileName(Folder + QStringLiteral("/doc.rtf"));
    Rtf.Para(QStringLiteral("x"), pkNone, paLeft);
    TScriptedPrompt Prompt;
    Prompt.Script({TPromptAnswer::Abort});
    EXPECT_FALSE(Rtf.SaveToFile());
    ASSERT_EQ(Prompt.Questions.size(), 1);
    EXPECT_TRUE(Prompt.Questions.first().startsWith(QStringLiteral("Error saving the exported document to disk.")));
    EXPECT_FALSE(QFile::exists(Rtf.FileName()));
}

// A prompt that creates the folder before answering Retry.
class CreatingPrompt final : public TPromptService
{
public:
    explicit CreatingPrompt(QString Folder) : FFolder(std::move(Folder)) { FPrevious = InstallPromptService(this); }
    ~CreatingPrompt() override { InstallPromptService(FPrevious); }
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>& Buttons, TPromptAnswer) override
    {
        ++Asked;
        EXPECT_TRUE(Buttons.contains(TPromptAnswer::Retry));
        QDir().mkpath(FFolder);
        return TPromptAnswer::Retry;
    }
    int Asked = 0;

private:
    QString FFolder;
    TPromptService* FPrevious = nullptr;
};

TEST_F(RTFEngine, RetryOnceTheFolderExistsWritesOnce)
{
    QTemporaryDir Dir;
    const QString Folder = Dir.filePath(QStringLiteral("later"));
    Rtf.SetFileName(Folder + QStringLiteral("/doc.rtf"));
    Rtf.Para(QStringLiteral("x"), pkNone, paLeft);
    CreatingPrompt Prompt(Folder);
    EXPECT_TRUE(Rtf.SaveToFile());
    EXPECT_EQ(Prompt.Asked, 1);
    QFile File(Rtf.FileName());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), Rtf.RTFBytes());
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.rtf")});
}

// A document of two sections (the second run on from the first) with
// paragraphs, table rows, empty paragraphs, a paragraph far longer than
// the spill size and a colour first used near the end, when the lines
// before it may already lie in the spill file.
void WriteSpillDocument(TkrRTFEngine& Rtf)
{
    Rtf.SetClock([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 30)); });
    Rtf.StartSection(true);
    for (int i = 0; i < 120; ++i) {
        Rtf.Para(QStringLiteral("Paragraph %1 with {braces}, a \\ backslash,\ta tab and caf\u00e9 ").arg(i).repeated(2),
                 pkNone, paLeft);
        Rtf.CellDef(1000, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        Rtf.CellContents(QString::number(i), pkNone, paLeft);
        Rtf.CellDef(9000, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        Rtf.CellContents(QStringLiteral("%1.00").arg(i * 7), pkNone, paRight);
        Rtf.MakeRow(0, 0, false, pkNone, -1);
        if (i % 40 == 0)
            Rtf.EmptyPara();
    }
    Rtf.Para(QStringLiteral("A paragraph longer than the spill size. ").repeated(60), pkNone, paJustify);
    Rtf.EndSection(false);
    Rtf.StartSection(false);
    for (int i = 0; i < 60; ++i)
        Rtf.Para(QStringLiteral("Second section line %1").arg(i), pkTogether, paCentre);
    Rtf.CellDef(5000, 30, 30, 30, 30, mtNone, vaCentre, 0x0000FF, -1, 0xFFFFFF, 100);
    Rtf.CellContents(QStringLiteral("late colour"), pkNone, paLeft);
    Rtf.MakeRow(0, 0, false, pkNone, -1);
    Rtf.EndSection(true);
}

QByteArray StreamedBytes(TkrRTFEngine& Rtf)
{
    QBuffer Stream;
    Stream.open(QIODevice::WriteOnly);
    Rtf.Save_To_Stream(Stream);
    return Stream.data();
}

QByteArray FileBytes(const QString& Name)
{
    QFile File(Name);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(missing)");
}

// Lines moved out to a temporary file come back exactly: the saved file, the
// stream, the document's bytes and lines and the sections' lines are those
// of the same document held in memory, wherever the lines went and also
// when the temporary file stops taking them part way.
TEST(RTFEngineSpill, ALargeDocumentGivesTheSameBytesWhereverItsLinesAre)
{
    TkrRTFEngine Memory;
    Memory.SetSpillSize(0);
    WriteSpillDocument(Memory);
    ASSERT_EQ(Memory.BytesOnDisk(), 0);
    const QByteArray Expected = Memory.RTFBytes();
    ASSERT_GT(Expected.size(), 20000);

    enum TWhere { Beside, TempFolder, Nowhere };
    const struct
    {
        const char* Name;
        qsizetype SpillSize;
        TWhere Where;
        rlim_t FileLimit; // the largest file the process may write then, 0 for no limit
        bool AllOnDisk;
    } Cases[] = {
        {"beside the document", 512, Beside, 0, true},
        {"one line at a time", 1, Beside, 0, true},
        {"in the temporary folder when the document's folder is missing", 700, TempFolder, 0, true},
        {"in memory when no folder takes the file", 512, Nowhere, 0, false},
        {"in memory from where the file stopped taking lines", 512, Beside, 3000, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Dir;
        const QString Folder = C.Where == Beside ? Dir.path() : Dir.filePath(QStringLiteral("later"));
        TTempFolderScope Temp(C.Where == TempFolder ? Dir.path() : Dir.filePath(QStringLiteral("no temp")));
        TkrRTFEngine Rtf;
        Rtf.SetSpillSize(C.SpillSize);
        Rtf.SetFileName(Folder + QStringLiteral("/doc.rtf"));
        rlimit Old{};
        getrlimit(RLIMIT_FSIZE, &Old);
        auto OldSignal = SIG_DFL;
        if (C.FileLimit) {
            // A write past the limit fails (EFBIG) instead of stopping the process.
            OldSignal = std::signal(SIGXFSZ, SIG_IGN);
            const rlimit Limited{C.FileLimit, Old.rlim_max};
            setrlimit(RLIMIT_FSIZE, &Limited);
        }
        WriteSpillDocument(Rtf);
        if (C.FileLimit) {
            setrlimit(RLIMIT_FSIZE, &Old);
            std::signal(SIGXFSZ, OldSignal);
        }
        if (C.Where == Nowhere)
            EXPECT_EQ(Rtf.BytesOnDisk(), 0);
        else if (C.FileLimit)
            EXPECT_GT(Rtf.BytesOnDisk(), 0);
        const qsizetype OnDisk = Rtf.BytesOnDisk();
        // The lines after the last move are still in memory; a section ends
        // with one at least, so "all" is all but a little.
        if (C.AllOnDisk)
            EXPECT_GT(OnDisk, Expected.size() * 3 / 4);
        else
            EXPECT_LT(OnDisk, Expected.size() / 2);

        QDir().mkpath(Folder);
        ASSERT_TRUE(Rtf.SaveToFile());
        EXPECT_TRUE(FileBytes(Rtf.FileName()) == Expected);
        EXPECT_TRUE(StreamedBytes(Rtf) == Expected);
        EXPECT_EQ(Rtf.aRTF(), Memory.aRTF());
        EXPECT_TRUE(Rtf.RTFBytes() == Expected);
        EXPECT_EQ(Rtf.RTFStrings(), Memory.RTFStrings());
        EXPECT_EQ(QDir(Folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.rtf")})
            << "nothing is left beside the document";
    }
}

// A save of a document whose lines lie in the temporary file that fails at
// any step keeps the old file and says so; the lines are still there for
// the next save.
TEST(RTFEngineSpill, AFailedSaveOfASpilledDocumentKeepsTheOldFile)
{
    TkrRTFEngine Memory;
    Memory.SetSpillSize(0);
    WriteSpillDocument(Memory);
    const QByteArray Expected = Memory.RTFBytes();

    const struct
    {
        const char* Name;
        int FailAt; // the file-system call that fails, counted from 1
    } Cases[] = {
        {"writing the temporary file", 1},
        {"flushing it", 2},
        {"renaming it over the old file", 3},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Dir;
        TkrRTFEngine Rtf;
        Rtf.SetSpillSize(256);
        Rtf.SetFileName(Dir.filePath(QStringLiteral("doc.rtf")));
        ASSERT_TRUE(kr::DurableReplace(Rtf.FileName(), "old"));
        WriteSpillDocument(Rtf);
        ASSERT_GT(Rtf.BytesOnDisk(), 0);
        {
            TFaultyFiles Faulty(C.FailAt);
            TScriptedPrompt Prompt;
            Prompt.Script({TPromptAnswer::Abort});
            EXPECT_FALSE(Rtf.SaveToFile());
            EXPECT_EQ(Prompt.Questions.size(), 1);
        }
        EXPECT_EQ(FileBytes(Rtf.FileName()), QByteArray("old"));
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.rtf")});
        ASSERT_TRUE(Rtf.SaveToFile());
        EXPECT_TRUE(FileBytes(Rtf.FileName()) == Expected);
    }
}

} // namespace

namespace {

// A block written while the writer keeps with the next: its paragraphs and
// rows carry the marks Word and LibreOffice keep on one page by, the line
// after the block none; a header row is never kept, and the scope puts the
// writer back as it was.
TEST_F(RTFEngine, ABlockKeptWithTheNextCarriesTheMarksOnEveryLine)
{
    const auto Row = [&](const char* Text, bool Header = false) {
        Rtf.CellDef(4000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        Rtf.CellDef(8000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        Rtf.CellContents(QString::fromLatin1(Text), pkNone, paLeft);
        Rtf.EmptyCell();
        Rtf.MakeRow(0, 0, Header, pkNone, -1);
    };
    Rtf.StartSection(false);
    Row("Heading", true);
    {
        TRTFKeepWithNext Keep(&Rtf);
        Rtf.Para(QStringLiteral("Disbursements"), pkNone, paLeft);
        Rtf.EmptyPara();
        Row("Counsel");
        Row("Expert", true);
        {
            TRTFKeepWithNext Inner(&Rtf, false);
            EXPECT_FALSE(Rtf.KeepWithNext());
        }
        EXPECT_TRUE(Rtf.KeepWithNext()) << "an inner scope puts the outer one back";
    }
    EXPECT_FALSE(Rtf.KeepWithNext());
    Row("Total");
    Rtf.Para(QStringLiteral("After"), pkNone, paLeft);
    Rtf.EndSection(false);

    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Rtf.RTFBytes()));
    const auto Kept = [](const kr::test::TRTFRow& R) {
        bool All = R.KeepWithNext;
        for (const kr::test::TRTFCell& C : R.Cells)
            for (const kr::test::TRTFPara& P : C.Paras)
                All = All && P.KeepNext;
        return All;
    };
    const QList<kr::test::TRTFRow> Rows = Doc.Rows();
    ASSERT_EQ(Rows.size(), 4);
    EXPECT_FALSE(Rows[0].KeepWithNext) << "a header row before the block";
    EXPECT_TRUE(Kept(Rows[1])) << "Counsel";
    EXPECT_FALSE(Rows[2].KeepWithNext) << "a header row, even inside the block";
    EXPECT_FALSE(Rows[3].KeepWithNext || Rows[3].Cells[0].Paras[0].KeepNext) << "Total";
    const QList<kr::test::TRTFPara> Paras = Doc.Paras();
    ASSERT_GE(Paras.size(), 3);
    EXPECT_TRUE(Paras[0].KeepNext) << "Disbursements";
    EXPECT_TRUE(Paras[1].KeepNext) << "the empty paragraph";
    EXPECT_FALSE(Paras[2].KeepNext) << "After";

    // Each export starts afresh.
    Rtf.SetKeepWithNext(true);
    Rtf.Initialise();
    EXPECT_FALSE(Rtf.KeepWithNext());
}

} // namespace
