// The central-funds bills: the allowed column's settings, centre and
// heading; in the table layout a sixth, always empty, cell on every body
// row; in the traditional layout the heading in the page header and each
// money column keeping its tab.

#include "export/columnbills/centralfundstable.h"
#include "export/columnbills/centralfundstrad.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "export/model/templateclasses.h"

namespace {

using namespace kr::test::columns;

// Holds one bill of each layout. The two are separate template classes, so tests reach what they
// share through their common base TCentralFunds.
class CentralFunds : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        // The fixture's own setup runs first, then each template gets its defaults. The positions
        // checked below (11282, 11198 and so on) hold only after DefaultValues.
        for (TCentralFunds* T : {static_cast<TCentralFunds*>(&Table), static_cast<TCentralFunds*>(&Trad)}) {
            T->DefaultValues();
            Quiet(*T);
        }
    }
    TCentralFundsTable Table{Q("4 Column Central Funds Bill"), QString(), QString(), false, false, false, false,
                             true, QString()};
    TCentralFundsTrad Trad{Q("4 Column Central Funds Traditional Bill"), QString(), QString(), false, false,
                           false, false, true, Q("4 Column Central Funds Bill")};
};

TEST_F(CentralFunds, DefaultsCentresAndTokens)
{
    // The centre is the midpoint between the charges column and the allowed column, in whole
    // twips: (10205 + 11282) / 2 gives 10743 with the half dropped, and (10300 + 11282) / 2 gives
    // 10791.
    EXPECT_EQ(Table.GetAmountAllowedCentre(), 10743);
    EXPECT_EQ(Trad.GetAmountAllowedCentre(), 10791);
    EXPECT_EQ(Table.ProfitHeading, Q("Charges"));
    EXPECT_EQ(Trad.ProfitHeading, Q("Charges"));
    // The table heading carries a paragraph break and so takes two lines in its cell; the
    // traditional one is a single word, because it stands on one tabbed line of the page header.
    EXPECT_EQ(Table.AmountAllowedHeading, Q("Amount \\par Allowed"));
    EXPECT_EQ(Trad.AmountAllowedHeading, Q("Allowed"));
    EXPECT_FALSE(Table.IsTraditionalTemplate());
    EXPECT_TRUE(Trad.IsTraditionalTemplate());
    // A template fresh from its defaults counts as unchanged. The settings test below relies on
    // this when it reads HasChanged as the sign that a value was stored.
    EXPECT_FALSE(Table.HasChanged());
    EXPECT_FALSE(Trad.HasChanged());
    EXPECT_EQ(Trad.TopMargin(), 1500);
    EXPECT_EQ(Trad.HeaderLineMid(), -500);

    // Fields are asked for by name, and one that the layout does not answer comes back as empty
    // text. AMOUNTALLOWEDRIGHT shows the difference: the traditional layout gives 11198, the table
    // layout nothing.
    const struct
    {
        TCentralFunds* T;
        const char* Field;
        const char* Answer;
    } Cases[] = {
        {&Trad, "AMOUNTALLOWEDRIGHT", "11198"}, {&Trad, "TEXTRIGHT", "5545"},   {&Trad, "PROFITCOL", "10300"},
        {&Trad, "PROFITHEADING", "Charges"},    {&Table, "PROFITCOL", "10205"}, {&Table, "AMOUNTALLOWEDRIGHT", ""},
        // Neither layout answers the allowed column itself.
        {&Table, "AMOUNTALLOWEDCOL", ""},       {&Trad, "AMOUNTALLOWEDHEADING", ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(C.T->TranslateDataObj(Q(C.Field), QString()).Text(), Q(C.Answer)) << C.Field;
}

TEST_F(CentralFunds, ColumnSettingsTypedPositionsAndHeadings)
{
    QStringList Lines;
    Trad.ColumnValues(Lines);
    // A line's place in this list is the index SaveColumnValue takes, so inserting a line shifts
    // the meaning of the later indexes. The allowed column is at 10 and 11 in both layouts; its
    // right edge, at 21, exists only in the traditional one.
    ASSERT_EQ(Lines.size(), 22);
    EXPECT_EQ(Lines[9], Q("Profit Costs Heading=Charges"));
    // Positions are kept in twips and shown in centimetres with two decimals: 11282 / 1440 * 2.54
    // is 19.90.
    EXPECT_EQ(Lines[10], Q("AmountAllowed=19.90"));
    EXPECT_EQ(Lines[11], Q("AmountAllowed Heading=Allowed"));
    EXPECT_EQ(Lines[21], Q("Amount Allowed Right=19.75"));
    Table.ColumnValues(Lines);
    EXPECT_EQ(Lines.size(), 12);

    // Index, value, whether it is stored.
    const struct
    {
        // Index 22 is one past the last line and must be ignored. A decimal comma is accepted as
        // well as a point. A heading is refused when it has an unclosed group or ends in a lone
        // backslash, since either would upset the RTF written after it.
        int Index;
        const char* Value;
        bool Stored;
    } Cases[] = {
        {21, "-1", false},          {21, "abc", false},       {21, "19.75", true},
        {21, "19,5", true},         {10, "-1", false},        {10, "x", false},
        {10, "20", true},           {11, "{\\b Allowed", false}, {11, "Allowed\\", false},
        {11, "{\\b Allowed}", true}, {22, "1", false},
    };
    for (const auto& C : Cases) {
        // A new template for each case, because a change stored by one case would leave HasChanged
        // true for the next.
        TCentralFundsTrad T(Q("t"), QString(), QString(), false, false, false, false, true, QString());
        T.DefaultValues();
        T.SaveColumnValue(C.Index, QString(), Q(C.Value));
        EXPECT_EQ(T.HasChanged(), C.Stored) << C.Index << " " << C.Value;
        if (!C.Stored) {
            // A refused value must leave the three allowed settings as they were, whichever index
            // was addressed.
            EXPECT_EQ(T.AmountAllowedRight, 11198) << C.Value;
            EXPECT_EQ(T.AmountAllowedCol, 11282) << C.Value;
            EXPECT_EQ(T.AmountAllowedHeading, Q("Allowed")) << C.Value;
        }
    }
    Trad.SaveColumnValue(21, QString(), Q("19.75"));
    // Typing back the displayed figure does not restore the default exactly: 19.75 cm is 11196.85
    // twips, cut to 11196, while the default 11198 is also displayed as 19.75.
    EXPECT_EQ(Trad.AmountAllowedRight, 11196);
    Table.SaveColumnValue(10, QString(), Q("19.75"));
    EXPECT_EQ(Table.AmountAllowedCol, 11196);
    Table.SaveColumnValue(11, QString(), Q("Allowed \\{net\\}"));
    // Escaped braces are literal characters and open no group, so this heading is sound and is
    // kept as typed.
    EXPECT_EQ(Table.AmountAllowedHeading, Q("Allowed \\{net\\}"));
}

TEST_F(CentralFunds, SettingsFileRoundTripAndMissingKeysKeepDefaults)
{
    // The three values differ from the defaults, so the copy can only match them by having read
    // them from the node.
    Trad.AmountAllowedCol = 11000;
    Trad.AmountAllowedHeading = Q("{\\b Allowed}");
    Trad.AmountAllowedRight = 10900;
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Template");
    Trad.SaveSettingsToNode(Root);
    TCentralFundsTrad Copy(Q("c"), QString(), QString(), false, false, false, false, true, QString());
    Copy.DefaultValues();
    Copy.LoadSettingsFromNode(Root);
    EXPECT_EQ(Copy.AmountAllowedCol, 11000);
    EXPECT_EQ(Copy.AmountAllowedHeading, Q("{\\b Allowed}"));
    EXPECT_EQ(Copy.AmountAllowedRight, 10900);

    TCentralFundsTable Assigned(Q("a"), QString(), QString(), false, false, false, false, true, QString());
    // Assign works across the layouts: a table template takes the allowed column from a
    // traditional one.
    Assigned.Assign(&Copy);
    EXPECT_EQ(Assigned.AmountAllowedCol, 11000);

    TXmlDocument Bare;
    TXmlNode Empty = Bare.CreateRoot("Template");
    Table.LoadSettingsFromNode(Empty);
    EXPECT_EQ(Table.AmountAllowedCol, 11282);
    // An unsound heading in the file reads as plain text.
    Root.FindChild("AmountAllowedHeading").SetText(Q("Allowed {net"));
    Copy.LoadSettingsFromNode(Root);
    // The visible text is compared and not the field itself, because the field holds RTF, in which
    // a literal brace has to be escaped.
    EXPECT_EQ(kr::test::RTFVisibleText(Copy.AmountAllowedHeading), Q("Allowed {net"));
}

TEST_F(CentralFunds, TheFactoryMakesBothUnderTheirNames)
{
    for (const char* Name : {"TCentralFundsTable", "TCentralFundsTrad"}) {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q("cf");
        Args.Crim = true;
        auto T = kr::CreateTemplate(Q(Name), Args);
        ASSERT_NE(T, nullptr) << Name;
        EXPECT_EQ(QString::fromLatin1(T->ClassType().Name), Q(Name));
        EXPECT_TRUE(T->OldSettingsFileName().isEmpty()) << Name;
    }
}

TEST_F(CentralFunds, TableRowsCarryAnEmptyAllowedCell)
{
    AddPart("att two", "fee two");
    TestRTFSource Source;
    // deNone is the writing pass; the exploring pass would put no rows in the source.
    Table.ExportBillBody(Bill, deNone);
    const QList<TRow> R = Rows(Source.Rtf());
    ASSERT_GE(R.size(), 4);
    // Right edges in twips of the number, description, VAT, disbursements, charges and allowed
    // cells. The heading and closing rows share them, so the table opens and closes at the same
    // width.
    const QList<int> Six{600, 6208, 7625, 9128, 10205, 11282};
    EXPECT_EQ(R.first().Edges(), Six);
    EXPECT_TRUE(R.first().Header);
    EXPECT_EQ(R.first().Text(), Q("VAT Disbts. Charges Amount Allowed"));
    EXPECT_TRUE(Source.Rtf().contains(Q("Amount \\par Allowed")));
    EXPECT_EQ(R.last().Edges(), Six);
    EXPECT_TRUE(R.last().Header);
    bool SawFee = false;
    // Starts after the heading row, the one row whose last cell has a text. The closing row is
    // included.
    for (int i = 1; i < R.size(); ++i) {
        EXPECT_EQ(R[i].Edges().last(), 11282) << i;
        // With one text for each edge, the last text is sure to belong to the cell that ends at
        // 11282.
        ASSERT_EQ(R[i].Texts().size(), R[i].Edges().size()) << i;
        EXPECT_EQ(R[i].Texts().last(), QString()) << i;
        if (R[i].Text().contains(Q("fee one"))) {
            SawFee = true;
            // A fee line has a seventh cell, the indent from 600 to 900. That moves the
            // disbursements to index 4, after number, indent, description and VAT.
            EXPECT_EQ(R[i].Edges(), (QList<int>{600, 900, 6208, 7625, 9128, 10205, 11282}));
            EXPECT_EQ(R[i].Texts().value(4), CellFigure(CourtFee));
        }
    }
    // Without this, the checks inside the loop could be passed over unnoticed if no row held the
    // fee.
    EXPECT_TRUE(SawFee);

    // Without column lines the heading row holds no headings.
    TestRTFSource Plain;
    Table.SetDoTableLines(false);
    Table.ExportTableHeading(Bill);
    EXPECT_EQ(Rows(Plain.Rtf()).value(0).Text(), QString());
}

TEST_F(CentralFunds, GraphicLinesRuleTheChargesAndThePenceOfTheAllowedColumn)
{
    Bill->SetColumnLines(bclGraphic);
    TestRTFSource Source;
    Source.Writer.SetDestination(wpdWord);
    Source.Writer.SetDoGraphicColumnLines(true);
    // The destination and the graphic-lines switch are set before the lines are set up, and the
    // section is started only afterwards, so that the shapes are there to be written with it.
    Table.SetupGraphicColumnLines(Bill);
    Source.Writer.StartSection(true);
    Source.Writer.EmptyPara();
    Source.Writer.EndSection(false);
    QList<QList<int>> Shapes;
    for (const kr::test::TRTFSection& S : kr::test::RTFStructure(Source.Rtf()).Sections)
        for (const kr::test::TRTFShape& Shape : S.Shapes)
            Shapes.append({Shape.Left, Shape.Top, Shape.Right, Shape.Bottom});
    // The A4 height less two margins of 283 twips: 16834 - 566 = 16268.
    const int Bottom = 16834 - 566;
    // Five verticals and two rules doubled, four single pence rules.
    EXPECT_EQ(Shapes.size(), 18);
    // The first line of a double rule lies 21 twips left of its column edge, here at 10184. The
    // pence rule lies 370 left of its edge, at 10912, and starts 21 below the 640 heading.
    EXPECT_TRUE(Shapes.contains(QList<int>{10205 - 21, 0, 10205 - 21, Bottom}));
    EXPECT_TRUE(Shapes.contains(QList<int>{11282 - 370, 640 + 21, 11282 - 370, Bottom}));
    // A double rule at the allowed column's right edge would start at 11261, so this bound shows
    // that the column is left open on the right.
    for (const QList<int>& Shape : Shapes)
        EXPECT_LT(Shape[0], 11282 - 21) << Shape[0];
}

class TFailingCentralFunds final : public TCentralFundsTable
{
public:
    using TCentralFundsTable::TCentralFundsTable;
    // Fails at the disbursement line, when the heading is already written and the table is open.
    void ExportDisbursementLine(TExportingSchItem*, TExportingBillPart*, bool, TDummyExport,
                                const QStringList*) override
    {
        throw std::runtime_error("disk full");
    }
};

TEST_F(CentralFunds, AFailureMidBodyStillClosesTheTable)
{
    TestRTFSource Source;
    TFailingCentralFunds T(Q("f"), QString(), QString(), false, false, false, false, true, QString());
    T.DefaultValues();
    Quiet(T);
    // The error has to reach the caller as well as leave a closed table; swallowing it would pass
    // off a partial bill as complete.
    EXPECT_THROW(T.ExportBillBody(Bill, deNone), std::runtime_error);
    const QList<TRow> R = Rows(Source.Rtf());
    ASSERT_GE(R.size(), 2);
    EXPECT_TRUE(R.first().Header);
    EXPECT_TRUE(R.last().Header);
    EXPECT_EQ(R.last().Edges(), (QList<int>{600, 6208, 7625, 9128, 10205, 11282}));
}

TEST_F(CentralFunds, ASchedulesRowHasNoAllowedCell)
{
    TestRTFSource Source;
    Table.ExportRow(QString(), TRTFText::Plain(Q("Letters")), TRTFText::Plain(Q("5.00")), TRTFText(), TRTFText(),
                    TRTFText(), Q("Normal"), false, true, true, false, false, false, nullptr);
    // A schedules row stops at the charges edge, 10205. It also has no edge at 6208, so the
    // description side runs up to 7625.
    EXPECT_EQ(Rows(Source.Rtf()).value(0).Edges(), (QList<int>{600, 7625, 9128, 10205}));
}

TEST_F(CentralFunds, TraditionalHeaderAndRows)
{
    TestRTFSource Source;
    Trad.ApplyStyles();
    Trad.ApplyPageSettings(Bill);
    const QString Header = Source.Writer.HeaderText().Rtf();
    EXPECT_TRUE(Header.contains(Q("\\par \\fs24\\li624\\ri5545\\tqc\\tx3412\\tqr\\tx6160\\tqc\\tx7000\\tqc\\tx8450"
                                  "\\tqc\\tx9750\\tqc\\tx10791\\par ")))
        << Header.toStdString();
    // Three tabs come before VAT because the first two stops, 3412 and 6160, are passed over. The
    // four headings then fall on the centred stops 7000, 8450, 9750 and 10791, the last being
    // GetAmountAllowedCentre.
    EXPECT_TRUE(Header.endsWith(Q("\\par \\tab \\tab \\tab VAT\\tab Disbts.\\tab Charges\\tab Allowed")))
        << Header.toStdString();
    const TRTFParaStyle* Numbered = Source.Writer.FindStyle(Q("Numbered"));
    ASSERT_NE(Numbered, nullptr);
    // Body lines have stops for the amount, VAT, disbursements and charges only; the allowed
    // column has a heading but no stop here.
    EXPECT_EQ(Numbered->Tabs(), (TTabPosArray{6160, 7600, 9100, 10200}));

    // The long rule frames the money columns of a totals line, the short one just the amount; each
    // is a paragraph of its own above or below the line.
    const QString Rule48 = Q("\t") + QString(48, u'_');
    const QString Rule14 = Q("\t") + QString(14, u'_');
    const TRTFText Fig = TRTFText::Plain(Q("50.00"));
    const TRTFText None;
    // An empty figure still writes its tab, otherwise later figures would slide left: VAT alone
    // gives two tabs, 50.00, then two more. The schedule case expects no paragraph at all,
    // although it has an amount.
    const struct
    {
        const char* Name;
        TRTFText Amount, Vat, Profit;
        bool DoAmount, AmountLines, Above, Below, Schedules;
        QStringList Expected;
    } Cases[] = {
        {"profit only", None, None, Fig, false, false, false, false, false, {Q("Line\t\t\t\t50.00")}},
        {"vat only keeps the later tabs", None, Fig, None, false, false, false, false, false,
         {Q("Line\t\t50.00\t\t")}},
        {"totals", None, Fig, Fig, false, false, true, true, false, {Rule48, Q("Line\t\t50.00\t\t50.00"), Rule48}},
        {"framed amount", Fig, None, None, true, true, false, false, false, {Rule14, Q("Line\t50.00\t\t\t"), Rule14}},
        {"schedule", Fig, None, None, true, false, false, false, true, {}},
    };
    for (const auto& C : Cases) {
        TestRTFSource Rows;
        // Styles belong to the writer, and each case has a new one, so they are applied again
        // before the row.
        Trad.ApplyStyles();
        Trad.ExportRow(QString(), TRTFText::Plain(Q("Line")), C.Amount, C.Vat, TRTFText(), C.Profit, Q("Normal"),
                       true, C.DoAmount, C.Schedules, C.AmountLines, C.Above, C.Below, nullptr);
        QStringList Paras = kr::test::RTFVisibleText(Rows.Rtf()).split(u'\n');
        // Blank paragraphs are dropped, so the expected lists hold only the rules and the line
        // itself.
        Paras.removeAll(QString());
        EXPECT_EQ(Paras, C.Expected) << C.Name;
    }
}

} // namespace
