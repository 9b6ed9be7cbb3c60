// The tests' RTF reader reads back what the RTF writer writes: the paper,
// each section's page header, paragraphs with their indents and stops, and
// table rows with their edges, borders, heights and header marks.
#include "writers/rtfengine.h"

#include "tests/support/utf8.h"
#include "writers/exportcell.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

using kr::test::Q;

TEST(RTFReader, ReadsTheWritersPaperHeaderParagraphsAndRows)
{
    TkrRTFEngine W;
    W.SetPaperWidth(16834);
    W.SetPaperHeight(11909);
    W.SetLeftMargin(312);
    W.SetRightMargin(193);
    W.SetTopMargin(1500);
    W.SetBottomMargin(750);
    W.SetHeaderText(TRTFText::Fragment(Q("{\\b Firm \\{x\\}}\\par \\fs22\\li624\\ri4519\\tqc\\tx3925\\tqr\\tx7188"
                                          "\\tx8000\\tqdec\\tx9000\\par \\tab VAT\\tab Costs")));
    W.SetDoGraphicColumnLines(true);
    W.AddColumnLine(600, 600, -850, 15000, 0, 0, glsSingle);
    W.AddStyle(Q("Numbered"), {7188, 8533}, {taRight, taRight}, pkTogether, paLeft, -1149, 1191, 5386);
    W.StartSection(true);
    W.Para(TRTFText::Plain(Q("1\tatt one")), Q("Numbered"));
    W.CellDef(600, 0, 0, -1, -1, mtNone, vaBottom, 0, -1, 0xFFFFFF, 100);
    W.CellDef(8504, -1, 0, 0, 0, mtNone, vaTop, 255, -1, 0xFFFFFF, 100);
    W.CellContents(Q("1"), pkNone, paRight);
    W.CellContents(TRTFText::Fragment(Q("{\\cf1\\i 50.00}")), pkNone, paRight);
    W.MakeRow(0, 684, true, pkNone, -1);
    W.NewPage();
    W.Para(Q("after"), pkNone, paLeft);
    W.EndSection(false);
    W.SetHeaderText(TRTFText::Plain(Q("Second")));
    W.StartSection(true);
    W.Para(Q("two"), pkNone, paCentre);
    W.EndSection(true);

    W.SetDefaultFontName(Q("Times New Roman"));
    const TRTFDocument D = RTFStructure(QString::fromLatin1(W.RTFBytes()));
    EXPECT_EQ(D.Fonts.value(D.DefaultFont), Q("Times New Roman"));
    EXPECT_EQ(D.Fonts.value(0), Q("Arial"));
    EXPECT_EQ(D.PaperWidth, 16834);
    EXPECT_EQ(D.LeftMargin, 312);
    ASSERT_EQ(D.Sections.size(), 2);
    const TRTFSection& S = D.Sections[0];
    EXPECT_EQ(S.PaperHeight, 11909);
    EXPECT_EQ(S.RightMargin, 193);
    EXPECT_EQ(S.TopMargin, 1500);
    EXPECT_EQ(S.BottomMargin, 750);
    EXPECT_TRUE(S.Landscape);

    // The header: the firm in bold, then the headings on their stops.
    ASSERT_EQ(S.Header.size(), 3);
    ASSERT_NE(S.Header[0].RunWith(Q("Firm {x}")), nullptr);
    EXPECT_TRUE(S.Header[0].RunWith(Q("Firm"))->Bold);
    const TRTFPara& Headings = S.Header[2];
    EXPECT_EQ(Headings.Text(), Q("\tVAT\tCosts"));
    EXPECT_EQ(Headings.LeftIndent, 624);
    EXPECT_EQ(Headings.RightIndent, 4519);
    EXPECT_EQ(Headings.Tabs,
              (QList<TRTFTabStop>{{3925, 'c'}, {7188, 'r'}, {8000, 'l'}, {9000, 'd'}}));
    EXPECT_EQ(Headings.RunWith(Q("VAT"))->FontSize, 22);
    EXPECT_FALSE(Headings.RunWith(Q("VAT"))->Bold);
    EXPECT_EQ(S.Shapes, (QList<TRTFShape>{{600, -850, 600, 15000}}));

    // The body: a styled paragraph, a row, a page break, a paragraph, and
    // the empty paragraph that ends the section.
    ASSERT_EQ(S.Body.size(), 5);
    const TRTFPara& Numbered = S.Body[0].Para;
    EXPECT_EQ(Numbered.Text(), Q("1\tatt one"));
    EXPECT_EQ(Numbered.FirstIndent, -1149);
    EXPECT_EQ(Numbered.LeftIndent, 1191);
    EXPECT_EQ(Numbered.RightIndent, 5386);
    EXPECT_EQ(Numbered.Tabs, (QList<TRTFTabStop>{{7188, 'r'}, {8533, 'r'}}));
    ASSERT_TRUE(S.Body[1].IsRow);
    const TRTFRow& Row = S.Body[1].Row;
    EXPECT_EQ(Row.Edges(), (QList<int>{600, 8504}));
    EXPECT_EQ(Row.Height, 684);
    EXPECT_TRUE(Row.Header);
    EXPECT_EQ(Row.Texts(), (QStringList{Q("1"), Q("50.00")}));
    const TRTFCell& Number = Row.Cells[0];
    EXPECT_TRUE(Number.Left.On);
    EXPECT_EQ(Number.Left.Width, 15);
    EXPECT_FALSE(Number.Top.On);
    EXPECT_EQ(Number.VAlign, 'b');
    EXPECT_EQ(Number.Paras[0].Align, 'r');
    const TRTFCell& Amount = Row.Cells[1];
    EXPECT_FALSE(Amount.Left.On);
    EXPECT_TRUE(Amount.Bottom.On);
    EXPECT_EQ(Amount.Bottom.Style, Q("s"));
    EXPECT_EQ(D.Colours.value(Amount.Bottom.Colour), 255);
    const TRTFRun* Figure = Row.RunWith(Q("50.00"));
    ASSERT_NE(Figure, nullptr);
    EXPECT_TRUE(Figure->Italic);
    EXPECT_EQ(D.Colours.value(Figure->Colour), 255);
    EXPECT_EQ(D.ColourIndex(255), Figure->Colour);
    EXPECT_TRUE(S.Body[2].Para.PageBreak);
    EXPECT_EQ(S.Body[3].Para.Text(), Q("after"));
    EXPECT_FALSE(S.Body[3].Para.PageBreak);
    EXPECT_EQ(D.PageBreaks, 1);
    // A break written in a paragraph's text, as other writers write it.
    const TRTFDocument Held = RTFStructure(Q("\\pard a\\par\\pard\\page\\par\\pard b\\par"));
    EXPECT_EQ(Held.PageBreaks, 1);
    ASSERT_EQ(Held.Sections[0].Body.size(), 3u);
    EXPECT_TRUE(Held.Sections[0].Body[1].Para.PageBreak);
    EXPECT_FALSE(Held.Sections[0].Body[2].Para.PageBreak);

    // The second section has its own header; text after each header is read.
    EXPECT_EQ(D.Sections[1].Header.value(0).Text(), Q("Second"));
    EXPECT_FALSE(D.Sections[1].Header.value(0).PageNumber);
    EXPECT_TRUE(RTFStructure(Q("{\\header\\qc - \\chpgn  -\\par}")).Sections[0].Header.value(0).PageNumber);
    EXPECT_EQ(D.Sections[1].Body.back().Para.Align, 'c');
    EXPECT_EQ(D.Text, Q("1\tatt one\n1|50.00|\n\nafter\n\ntwo\n"));
    EXPECT_EQ(D.Rows().size(), 1);
}

TEST(RTFReader, VisibleTextOfFragments)
{
    const struct
    {
        const char* Rtf;
        const char* Text;
    } Cases[] = {
        // Text after a page header, a footer and a field in the same section.
        {"\\sectd{\\header\\pard x\\par}{\\footer y}\\pard after\\par", "after\n"},
        {"{\\headerf{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}after", "after"},
        {"{\\header{\\shp{\\*\\shpinst\\shpleft1\\shptop2\\shpright3\\shpbottom4}}\\par}after", "after"},
        // Distances are not destinations.
        {"\\headery283\\footery283 a", "a"},
        // Escapes, hexadecimal and Unicode characters with their fallback.
        {"\\\\ \\{\\} \\'e9\\u8364?x", "\\ {} \u00e9\u20acx"},
        {"{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator g}a\\tab b\\line c", "a\tb\nc"},
        // A backslash before a line end is a paragraph mark.
        {"a\\\nb", "a\nb"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(RTFVisibleText(Q(C.Rtf)), Q(C.Text)) << C.Rtf;
    EXPECT_EQ(RTFStructure(Q("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}")).Colours,
              (QList<int>{0, 255, 0xFF0000}));
}

} // namespace
