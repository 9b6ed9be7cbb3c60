// The traditional layouts: the page header with its centred and right
// stops, the paragraph styles, each line one paragraph whose figures are
// tabbed from the right, and totals framed by underscore rules.

#include "export/columnbills/tests/columnbillfixture.h"
#include "export/columnbills/fourcoltrad.h"
#include "export/columnbills/sixcoltrad.h"
#include "export/columnbills/threecoltrad.h"
#include "export/model/templateclasses.h"

namespace {

using namespace kr::test::columns;

// Holds a three-column template at its defaults for the tests that need one. The four- and
// six-column tests build their own, because the name or the flags passed to the constructor
// differ.
class Traditional : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        Three.DefaultValues();
        Quiet(Three);
    }
    // The visible paragraphs of the document body.
    static QStringList Paragraphs(TestRTFSource& Source)
    {
        // Empty paragraphs are dropped, so expected lists name only the lines with something in
        // them. A paragraph of tabs alone is not empty and stays.
        QStringList Out = kr::test::RTFVisibleText(Source.Rtf()).split(u'\n');
        Out.removeAll(QString());
        return Out;
    }
    T3ColTrad Three{Q("3 Column Traditional Bill"), QString(), QString(), false, true, false, false, false,
                    QString()};
};

TEST_F(Traditional, ThreeColumnDefaultsTokensAndTypedPositions)
{
    // The profit heading has no paragraph break here, unlike the table layout's default: the
    // headings share one tabbed line.
    const struct
    {
        const char* Field;
        const char* Answer;
    } Cases[] = {
        {"TEXTLEFT", "624"}, {"PROFITRIGHT", "11198"}, {"DESCCENTRE", "3925"},
        {"VATCENTRE", "7950"}, {"PROFITHEADING", "Profit Costs"}, {"NUMBERCOL", "525"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Three.TranslateDataObj(Q(C.Field), QString()).Text(), Q(C.Answer)) << C.Field;
    EXPECT_TRUE(Three.IsTraditionalTemplate());
    EXPECT_FALSE(Three.SupportsTableLines());
    EXPECT_EQ(Three.HeaderLineTop(), -850);

    QStringList Lines;
    Three.ColumnValues(Lines);
    // The positions belonging to this layout start at index 10, after the columns and headings.
    // 624 twips show as 1.10 cm and 11198 as 19.75.
    ASSERT_EQ(Lines.size(), 19);
    EXPECT_EQ(Lines[10], Q("Text Left=1.10"));
    EXPECT_EQ(Lines[18], Q("Profit Right=19.75"));
    // 1.5 cm is 850.39 twips, cut to 850. The negative value typed below is refused and leaves the
    // default 624 in place.
    Three.SaveColumnValue(18, QString(), Q("1.5"));
    EXPECT_EQ(Three.ProfitRight, 850);
    EXPECT_TRUE(Three.HasChanged());
    Three.SaveColumnValue(10, QString(), Q("-2"));
    EXPECT_EQ(Three.TextLeft, 624);

    // The right stop of 850 typed above has to survive saving and loading, over a copy that starts
    // from the default 11198.
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Template");
    Three.SaveSettingsToNode(Root);
    T3ColTrad Copy(Q("c"), QString(), QString(), false, true, false, false, false, QString());
    Copy.DefaultValues();
    Copy.LoadSettingsFromNode(Root);
    EXPECT_EQ(Copy.ProfitRight, 850);
}

TEST_F(Traditional, ThreeColumnHeaderAndStyles)
{
    TestRTFSource Source;
    Three.ApplyStyles();
    Three.ApplyPageSettings(Bill);
    const QString Header = Source.Writer.HeaderText().Rtf();
    // The stops are, in order, the description's centre, the amount's right edge, and the centres
    // of the three money headings. The headings are centred over their columns, while the figures
    // below them are aligned right.
    EXPECT_TRUE(Header.contains(Q("\\par \\fs22\\li624\\ri4519\\tqc\\tx3925\\tqr\\tx7188\\tqc\\tx7950\\tqc\\tx9219"
                                  "\\tqc\\tx10573")))
        << Header.toStdString();
    // Three tabs come before VAT because the stops at 3925 and 7188 have to be passed to reach the
    // one at 7950.
    EXPECT_TRUE(Header.endsWith(Q("\\par \\tab \\tab \\tab VAT\\tab Disbts.\\tab Profit Costs")))
        << Header.toStdString();
    const TRTFParaStyle* Numbered = Source.Writer.FindStyle(Q("Numbered"));
    ASSERT_NE(Numbered, nullptr);
    // A negative first-line indent hangs the number out to the left of the text. The four stops
    // are the right edges of amount, VAT, disbursements and profit, the last being PROFITRIGHT.
    EXPECT_EQ(Numbered->FirstLineIndent(), -1149);
    EXPECT_EQ(Numbered->Tabs(), (TTabPosArray{7188, 8533, 9781, 11198}));
    const TRTFParaStyle* Summary = Source.Writer.FindStyle(Q("BillSummary"));
    ASSERT_NE(Summary, nullptr);
    EXPECT_EQ(Summary->Tabs(), (TTabPosArray{7326}));
    EXPECT_EQ(Summary->TabAlignment(), (TTabAlignmentArray{taRight}));
}

TEST_F(Traditional, ThreeColumnRowsTabTheFiguresFromTheRight)
{
    // The long rule frames totals from the amount column across the money columns; the short one
    // frames the amount alone. Both start with a tab, which takes them to the amount's stop.
    const QString Rule40 = Q("\t") + QString(40, u'_');
    const QString Rule14 = Q("\t") + QString(14, u'_');
    const TRTFText Fig = TRTFText::Plain(Q("50.00"));
    const TRTFText None;
    // Each tab moves on one stop, through amount, VAT, disbursements and profit, so a profit alone
    // stands after four tabs and a VAT after two. Tabs after the last figure are left out, but the
    // one to the amount's stop is written even when the line has no figures. A schedule row is
    // expected to write nothing in this layout.
    const struct
    {
        const char* Name;
        QString Number;
        TRTFText Amount, Vat, Disbs, Profit;
        bool DoAmount, AmountLines, Above, Below, Schedules;
        QStringList Expected;
    } Cases[] = {
        {"profit only", Q("1"), None, None, None, Fig, false, false, false, false, false,
         {Q("1\tLine\t\t\t\t50.00")}},
        {"vat and profit", QString(), None, Fig, None, Fig, false, false, false, false, false,
         {Q("Line\t\t50.00\t\t50.00")}},
        {"no figures", QString(), None, None, None, None, false, false, false, false, false, {Q("Line\t")}},
        {"totals", QString(), None, None, Fig, Fig, false, false, true, true, false,
         {Rule40, Q("Line\t\t\t50.00\t50.00"), Rule40}},
        {"framed amount", QString(), Fig, None, None, None, true, true, false, false, false,
         {Rule14, Q("Line\t50.00"), Rule14}},
        {"schedule", QString(), Fig, None, None, None, true, false, false, false, true, {}},
    };
    for (const auto& C : Cases) {
        TestRTFSource Source;
        Three.ApplyStyles();
        Three.ExportRow(C.Number, TRTFText::Plain(Q("Line")), C.Amount, C.Vat, C.Disbs, C.Profit, Q("Normal"), true,
                        C.DoAmount, C.Schedules, C.AmountLines, C.Above, C.Below, nullptr);
        EXPECT_EQ(Paragraphs(Source), C.Expected) << C.Name;
    }
}

TEST_F(Traditional, ForLibreOfficeALinesFiguresStandUnderItsTextReachingTheMargin)
{
    // LibreOffice moves stops past the right indent onto it; the figures
    // get a paragraph of their own without that indent.
    const TRTFText Fig = TRTFText::Plain(Q("50.00"));
    const TRTFText None;
    // Only the preview, PDF and office suite destinations split a line, and only when it has both
    // text and figures. Text alone stays one paragraph with its usual tab, and figures alone make
    // one paragraph with no empty line above.
    const struct
    {
        const char* Name;
        TWPDestination To;
        TRTFText Description, Profit;
        QStringList Expected;
        int Margined; // paragraphs written with no right indent
    } Cases[] = {
        {"word processor", wpdWord, TRTFText::Plain(Q("Line")), Fig, {Q("Line				50.00")}, 0},
        {"preview and PDF", wpdWPT, TRTFText::Plain(Q("Line")), Fig, {Q("Line"), Q("				50.00")}, 1},
        {"office suite", wpdOpenOffice, TRTFText::Plain(Q("Line")), Fig, {Q("Line"), Q("				50.00")}, 1},
        {"text only", wpdWPT, TRTFText::Plain(Q("Line")), None, {Q("Line	")}, 0},
        {"figures only", wpdWPT, None, Fig, {Q("				50.00")}, 1},
    };
    for (const auto& C : Cases) {
        TestRTFSource Source;
        // The destination is set before the styles and the row are written, because the row's form
        // depends on it.
        Source.Writer.SetDestination(C.To);
        Three.ApplyStyles();
        Three.ExportRow(QString(), C.Description, None, None, None, C.Profit, Q("Normal"), true, false, false, false,
                        false, false, nullptr);
        EXPECT_EQ(Paragraphs(Source), C.Expected) << C.Name;
        // The space ends the control word, so this counts just the paragraphs whose right indent
        // is taken away and does not match the start of a longer control word.
        EXPECT_EQ(Source.Rtf().count(Q("\\ri0 ")), C.Margined) << C.Name;
        // The styles keep their indents whatever the destination.
        EXPECT_TRUE(Source.Rtf().contains(Q("\\ri4519"))) << C.Name;
    }
}

TEST_F(Traditional, ATotalsRuleSpansTheMoneyColumnsForEachDestination)
{
    // Forty underscores from the amount column pass the margin in a
    // proportional font; LibreOffice would wrap them to the left. For it
    // the rule is an underscore-filled tab from the amount column to the
    // margin.
    const TRTFText Fig = TRTFText::Plain(Q("50.00"));
    const TRTFText None;
    // The stop at 11401 is the text width: paper 11906 less the margins 312 and 193 set below. It
    // is right-aligned with an underscore leader. The first tab reaches the amount column and the
    // second draws the rule from there to the margin.
    const QString Leader = Q("\\ri0\\tqr\\tlul\\tx11401 \\tab \\tab ");
    const struct
    {
        const char* Name;
        TWPDestination To;
        QString Rule; // the rule paragraphs' text
        bool Underscores;
    } Cases[] = {
        {"word processor", wpdWord, Q("\t") + QString(40, u'_'), true},
        {"preview and PDF", wpdWPT, Q("\t\t"), false},
        {"office suite", wpdOpenOffice, Q("\t\t"), false},
    };
    for (const auto& C : Cases) {
        TestRTFSource Source;
        Source.Writer.SetDestination(C.To);
        Source.Writer.SetPaperWidth(11906);
        Source.Writer.SetLeftMargin(312);
        Source.Writer.SetRightMargin(193);
        Three.ApplyStyles();
        Three.ExportRow(QString(), TRTFText::Plain(Q("Line")), None, None, Fig, Fig, Q("Normal"), true, false, false,
                        false, true, true, nullptr);
        const QStringList Paras = kr::test::RTFVisibleText(Source.Rtf()).split(u'\n');
        // At the least there is a rule, the line and a second rule; for the destinations that
        // split lines, the figures add a paragraph.
        ASSERT_GE(Paras.size(), 3) << C.Name;
        EXPECT_EQ(Paras.first(), C.Rule) << C.Name;
        // Two leaders are expected, one for the rule above and one for the rule below. The
        // underscores and the leader exclude each other.
        EXPECT_EQ(Source.Rtf().count(Leader), C.Underscores ? 0 : 2) << C.Name;
        EXPECT_EQ(Source.Rtf().contains(QString(40, u'_')), C.Underscores) << C.Name;
    }
}

TEST_F(Traditional, FourColumnOrderDecidesTheTabs)
{
    const TRTFText Costs = TRTFText::Plain(Q("9.00"));
    const TRTFText Vat = TRTFText::Plain(Q("1.80"));
    // The template's name decides the order, not its class. The plain IP bill puts VAT before
    // costs, so costs alone stand after three tabs; the CPR bill puts costs first, so they need
    // two, and the VAT follows after one more.
    const struct
    {
        const char* Name;
        TRTFText Vat;
        const char* Line;
        const char* Stops;
    } Cases[] = {
        {"4 Column IP Bill", TRTFText(), "Fee\t\t\t9.00", "\\tqc\\tx7000\\tqc\\tx8450\\tqc\\tx9750\\tqc\\tx10791"},
        {"4 Column IP CPR Bill", TRTFText(), "Fee\t\t9.00", "\\tqc\\tx7000\\tqc\\tx8450\\tqc\\tx9750\\tqc\\tx10791"},
        {"4 Column IP Bill", Vat, "Fee\t\t1.80\t9.00", ""},
        {"4 Column IP CPR Bill", Vat, "Fee\t\t9.00\t1.80", ""},
    };
    for (const auto& C : Cases) {
        TestRTFSource Source;
        T4ColTrad T(Q(C.Name), QString(), QString(), false, true, false, false, false, QString());
        T.DefaultValues();
        Quiet(T);
        T.ApplyStyles();
        T.ApplyPageSettings(Bill);
        // Only the line above is asked for, so the row gives two paragraphs: the rule, then the
        // figures.
        T.ExportRow(QString(), TRTFText::Plain(Q("Fee")), TRTFText(), C.Vat, Costs, Q("Normal"), true, false, false,
                    false, true, false, nullptr);
        const QStringList P = Paragraphs(Source);
        ASSERT_EQ(P.size(), 2) << C.Name;
        EXPECT_EQ(P[0], Q("\t") + QString(57, u'_')) << C.Name;
        EXPECT_EQ(P[1], Q(C.Line)) << C.Name;
        const QString Header = Source.Writer.HeaderText().Rtf();
        EXPECT_TRUE(Header.contains(Q(C.Stops))) << Header.toStdString();
        EXPECT_TRUE(Header.contains(Q("\\tab \\tab Amount Claimed\\tab Amount Allowed"))) << C.Name;
    }
    T4ColTrad Cpr(Q("4 Column IP CPR Bill"), QString(), QString(), false, true, false, false, false, QString());
    Cpr.DefaultValues();
    QStringList Lines;
    Cpr.ColumnValues(Lines);
    ASSERT_EQ(Lines.size(), 24);
    EXPECT_EQ(Lines[20], Q("Total Right=13.41"));
    // Index 21 is the VAT's right edge; 1.5 cm comes to 850 twips, as in the three-column layout.
    Cpr.SaveColumnValue(21, QString(), Q("1.5"));
    EXPECT_EQ(Cpr.VatRight, 850);
}

TEST_F(Traditional, SixColumnPositionsHeaderAndRows)
{
    T6ColTrad Six(Q("6 Column IP-LA Traditional Bill"), QString(), QString(), true, true, false, false, false,
                  QString());
    Six.DefaultValues();
    Quiet(Six);
    EXPECT_EQ(Six.TranslateDataObj(Q("TEXTLEFT"), QString()).Text(), Q("567"));
    EXPECT_EQ(Six.TranslateDataObj(Q("CLSHEADINGCENTRE"), QString()).Text(), Q("6724"));
    // Text Left is at index 18 here, not 10, because six money columns put more entries ahead of
    // it. An index has a meaning only within its own layout.
    Six.SaveColumnValue(18, QString(), Q("1.5"));
    EXPECT_EQ(Six.TextLeft, 850);

    TestRTFSource Source;
    Six.ApplyStyles();
    Six.ApplyPageSettings(Bill);
    const QString Header = Source.Writer.HeaderText().Rtf();
    // Two group headings, each centred over its three columns, stand on the line above. The second
    // line then repeats VAT, disbursements and profit for each group.
    EXPECT_TRUE(Header.contains(Q("\\tqc\\tx6724\\tqc\\tx9775\\par \\tab "))) << Header.toStdString();
    EXPECT_TRUE(Header.endsWith(Q("\\tab VAT\\tab Disbts.\\tab Profit\\tab VAT\\tab Disbts.\\tab Profit")))
        << Header.toStdString();
    EXPECT_EQ(Source.Writer.FindStyle(Q("Numbered"))->FirstLineIndent(), -950);

    // Figures left unset in TMoney stay empty and are passed over by tabs. The first group's
    // profit stands after four tabs: amount, VAT, disbursements, profit. The second group's VAT is
    // the fifth stop and its profit the seventh, two tabs further on.
    const TRTFText Fig = TRTFText::Plain(Q("5.00"));
    T6column::TMoney Legal;
    Legal.CLSProfit = Fig;
    T6column::TMoney Partes;
    Partes.IPVat = Fig;
    Partes.IPProfit = Fig;
    Six.ExportRow(QString(), TRTFText::Plain(Q("LA")), TRTFText(), Legal, Q("Normal"), true, false, false, false,
                  false, false, nullptr);
    Six.ExportRow(QString(), TRTFText::Plain(Q("IP")), TRTFText(), Partes, Q("Normal"), true, false, false, false,
                  false, true, nullptr);
    // Both rows went to the same source, so they are read back together; only the second asked for
    // a line below, which gives the one rule at the end.
    EXPECT_EQ(Paragraphs(Source),
              (QStringList{Q("LA\t\t\t\t5.00"), Q("IP\t\t\t\t\t5.00\t\t5.00"), Q("\t") + QString(83, u'_')}));

    // The landscape set replaces the positions in place. Its last right edge, 16067, lies beyond
    // the width of an upright A4 page, 11906 twips.
    Six.AlternateDefaults(Q("Landscape"));
    EXPECT_EQ(Six.IPProfitRight, 16067);
    EXPECT_EQ(Six.TextRight, 8100);
    EXPECT_EQ(Six.NumberCol, 467);
}

TEST_F(Traditional, TheFactoryMakesThem)
{
    // The same arguments serve all three calls, which shows that the class name passed to the
    // factory picks the type and the template name does not. Each object lives until the end of
    // its own statement, long enough for the comparison.
    TExportingTemplateArgs Args;
    Args.TemplateName = Q("3 Column Traditional Bill");
    EXPECT_NE(dynamic_cast<T3ColTrad*>(kr::CreateTemplate(Q("T3ColTrad"), Args).get()), nullptr);
    EXPECT_NE(dynamic_cast<T4ColTrad*>(kr::CreateTemplate(Q("T4ColTrad"), Args).get()), nullptr);
    EXPECT_NE(dynamic_cast<T6ColTrad*>(kr::CreateTemplate(Q("T6ColTrad"), Args).get()), nullptr);
}

} // namespace
