// The three-column bill in its table layout: the column model's tokens,
// typed positions and headings, the settings file, and the rows written
// for a fixture bill as a reader of the RTF sees them.

#include "export/columnbills/columnsettings.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "export/columnbills/threecoltable.h"
#include "export/model/templateclasses.h"

#include <limits>

namespace {

using namespace kr::test::columns;

// Each test gets its own template, set to the defaults after the base fixture is ready, so a test
// may move a column or change a heading without touching the next one.
class ThreeColumn : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        Template.DefaultValues();
        Quiet(Template);
    }
    T3ColTable Template{Q("3 Column Bill"), QString(), QString(), false, true, false, false, false, QString()};
};

TEST_F(ThreeColumn, TokensAnswerTheColumnPositions)
{
    // A centre is the column's left edge plus half its width in whole twips: the VAT column runs
    // from 7087 to 8504, so 7087 + 1417 / 2 gives 7795, the half dropped. The last case shows that
    // names are matched by case: profitcol is answered with nothing, while PROFITCOL gives 11282.
    const struct
    {
        const char* Field;
        const char* Answer;
    } Cases[] = {
        {"DESCCENTRE", "3843"}, {"VATCENTRE", "7795"}, {"DISBSCENTRE", "9142"},   {"PROFITCENTRE", "10531"},
        {"NUMBERCOL", "600"},   {"AMOUNTCOL", "7087"}, {"PROFITCOL", "11282"},    {"VATHEADING", "VAT"},
        {"PROFITHEADING", "Profit \\par Costs"},       {"FONTSIZE", "24"},        {"profitcol", ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Template.TranslateDataObj(Q(C.Field), QString()).Text(), Q(C.Answer)) << C.Field;
}

TEST_F(ThreeColumn, TypedPositionsAndHeadings)
{
    // Positions are kept in twips and shown in centimetres to two places, at 1440 / 2.54 twips to
    // the centimetre: 600 shows as 1.06 and 900 as 1.59.
    QStringList Lines;
    Template.ColumnValues(Lines);
    EXPECT_EQ(Lines.mid(0, 3), (QStringList{Q("Number=1.06"), Q("Indent=1.59"), Q("Description=9.75")}));
    EXPECT_EQ(Lines.value(9), Q("Profit Costs Heading=Profit \\par Costs"));

    // Index 3 is a position and index 7 a heading. A position is refused if it is not a number, is
    // negative, is too large, or has two decimal marks or a space inside. A heading may hold RTF,
    // so its groups must open before they close and it may not end in a lone backslash, which
    // would escape whatever comes next. The last case is accepted because an escaped brace is a
    // character and opens no group.
    const struct
    {
        int Index;
        const char* Value;
        bool Changes;
    } Cases[] = {
        {3, "abc", false},  {3, "-1", false},    {3, "1e400", false}, {3, "99999999", false},
        {3, "1,2.3", false}, {3, "1 000", false}, {7, "{\\b VAT", false}, {7, "VAT\\", false},
        {7, "V}A{T", false}, {7, "\\{VAT", true},
    };
    for (const auto& C : Cases) {
        // A new table for each case keeps the changed flag of one case from showing up in the
        // next.
        T3ColTable T(Q("t"), QString(), QString(), false, true, false, false, false, QString());
        T.DefaultValues();
        T.SaveColumnValue(C.Index, QString(), Q(C.Value));
        EXPECT_EQ(T.HasChanged(), C.Changes) << C.Value;
        EXPECT_EQ(T.DescriptionCol, 7087) << C.Value;
    }

    // A comma serves as the decimal mark as well as a point. 12.5 cm is 7086.6 twips and the
    // fraction is dropped, which lands one short of the default 7087. The description's edge and
    // the amount's move together.
    Template.SaveColumnValue(3, QString(), Q("12,5"));
    EXPECT_EQ(Template.DescriptionCol, 7086);
    EXPECT_EQ(Template.AmountCol, 7086);
    EXPECT_TRUE(Template.HasChanged());
    // The same length typed with a point comes to 7086 again, and a value equal to the present one
    // does not mark the template as changed.
    Template.SetHasChanged(false);
    Template.SaveColumnValue(3, QString(), Q("12.5"));
    EXPECT_FALSE(Template.HasChanged());
    Template.SaveColumnValue(0, QString(), Q("2"));
    EXPECT_EQ(Template.NumberCol, 1133);
}

TEST_F(ThreeColumn, SettingsRoundTripAndUnsoundHeadingsReadAsText)
{
    // One position and one heading are moved off their defaults, so the copy can match them only
    // by reading the node. A heading whose braces balance keeps its formatting.
    Template.VatCol = 8000;
    Template.DisbsHeading = Q("{\\b Disbs}");
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Template");
    Template.SaveSettingsToNode(Root);
    T3ColTable Copy(Q("c"), QString(), QString(), false, true, false, false, false, QString());
    Copy.DefaultValues();
    Copy.LoadSettingsFromNode(Root);
    EXPECT_EQ(Copy.VatCol, 8000);
    EXPECT_EQ(Copy.DisbsHeading, Q("{\\b Disbs}"));

    // Editing the node goes round the check made on typed headings, as a settings file changed by
    // hand would. Loading keeps the words and turns the unclosed brace into a literal character,
    // so it cannot open a group in the bill.
    Root.FindChild("ProfitHeading").SetText(Q("Profit {Costs"));
    Copy.LoadSettingsFromNode(Root);
    EXPECT_EQ(kr::test::RTFVisibleText(Copy.ProfitHeading), Q("Profit {Costs"));
    EXPECT_TRUE(kr::columns::HeadingIsSound(Copy.ProfitHeading));
}

TEST_F(ThreeColumn, CentresThatOverflowRaiseAnError)
{
    // The difference between the edges is taken first: the int32_t maximum less -10 does not fit,
    // and the method throws instead of wrapping.
    Template.AmountCol = std::numeric_limits<int32_t>::max();
    Template.NumberCol = -10;
    EXPECT_THROW(Template.GetDescCentre(), std::overflow_error);
    // From 600 the difference fits, and halving it before adding the left edge keeps the result in
    // range at 1073742123. Adding the two edges first would overflow.
    Template.NumberCol = 600;
    EXPECT_EQ(Template.GetDescCentre(), 600 + (std::numeric_limits<int32_t>::max() - 600) / 2);
}

TEST_F(ThreeColumn, TheFactoryMakesTheTable)
{
    TExportingTemplateArgs Args;
    Args.TemplateName = Q("3 Column Bill");
    auto T = kr::CreateTemplate(Q("T3ColTable"), Args);
    ASSERT_NE(dynamic_cast<T3ColTable*>(T.get()), nullptr);
    EXPECT_EQ(T->OldSettingsFileName(), Q("3ColTableTemplate.xml"));
}

TEST_F(ThreeColumn, TheTableHasItsHeadingAndClosingRows)
{
    // The fixture's bill has one part already; the second is what brings in the summary of parts.
    AddPart("att two", "fee two");
    TestRTFSource Source;
    Template.ExportBillBody(Bill, deNone);
    const QList<TRow> R = Rows(Source.Rtf());
    ASSERT_GE(R.size(), 3);
    // An edge is the right-hand end of a cell, so the five are the number, description, VAT,
    // disbursements and profit costs cells.
    EXPECT_EQ(R.first().Edges(), (QList<int>{600, 7087, 8504, 9780, 11282}));
    EXPECT_EQ(R.first().Height, 684);
    EXPECT_TRUE(R.first().Header);
    // simplified() folds the paragraph break inside the profit heading into a single space.
    EXPECT_EQ(R.first().Text().simplified(), Q("VAT Disbts. Profit Costs"));
    EXPECT_TRUE(R.last().Header);
    EXPECT_EQ(R.last().Edges(), (QList<int>{600, 7087, 8504, 9780, 11282}));
    for (int i = 1; i + 1 < R.size(); ++i)
        EXPECT_FALSE(R[i].Header) << i;

    // Numbered lines run on across the parts; the summary of parts follows.
    QStringList Numbered;
    // These fragments occur in the descriptions of the numbered lines, which picks them out from
    // headings and totals.
    for (const TRow& Row : R)
        if (Row.Text().contains(Q("att")) || Row.Text().contains(Q("fee")))
            Numbered.append(Row.Text());
    const QString Fee = CellFigure(CourtFee);
    EXPECT_EQ(Numbered, (QStringList{Q("1 att one"), Q("2 fee one ") + Fee, Q("3 att two"), Q("4 fee two ") + Fee}));
    const QString Text = kr::test::RTFVisibleText(Source.Rtf());
    EXPECT_TRUE(Text.contains(Q("Summary of parts")));

    // A disbursement line: number, indent, description, three money cells.
    for (const TRow& Row : R)
        if (Row.Text().contains(Q("fee one")))
            EXPECT_EQ(Row.Edges(), (QList<int>{600, 900, 7087, 8504, 9780, 11282}));
}

// The summary of parts and the bill's breakdown end the bill, each on one
// page: every row of the summary is kept with the next up to the blank line
// before the breakdown, which is not, so that the two, longer than a page
// together, are not kept as one and broken anywhere; every row of the
// breakdown is kept with the next up to the body's last.
TEST_F(ThreeColumn, TheSummaryOfPartsAndTheBreakdownAreEachKeptTogether)
{
    AddPart("att two", "fee two");
    Say(Template.ExportOptions()->BillEP()->BillSummaryHeading(), "Bill Breakdown");
    TestRTFSource Source;
    Template.ExportBillBody(Bill, deNone);
    const QList<TRow> R = Rows(Source.Rtf());
    // -1 means not found, and the assertions after the loop rely on it. Last ends on the final row
    // without the header mark, which leaves out the table's closing row.
    qsizetype Summary = -1;
    qsizetype Breakdown = -1;
    qsizetype Last = -1;
    for (qsizetype i = 0; i < R.size(); ++i) {
        if (Summary < 0 && R[i].Text().contains(Q("Summary of parts")))
            Summary = i;
        if (Breakdown < 0 && R[i].Text().contains(Q("Bill Breakdown")))
            Breakdown = i;
        if (!R[i].Header)
            Last = i;
    }
    ASSERT_GT(Summary, 0);
    // The gap gives the first loop below at least two summary rows to check before the blank line
    // at Breakdown - 1.
    ASSERT_GT(Breakdown, Summary + 2);
    ASSERT_GT(Last, Breakdown);
    for (qsizetype i = Summary; i < Breakdown - 1; ++i)
        EXPECT_TRUE(R[i].KeepWithNext) << i << " " << qPrintable(R[i].Text());
    EXPECT_FALSE(R[Breakdown - 1].KeepWithNext) << "the line between: " << qPrintable(R[Breakdown - 1].Text());
    for (qsizetype i = Breakdown; i < Last; ++i)
        EXPECT_TRUE(R[i].KeepWithNext) << i << " " << qPrintable(R[i].Text());
    // The body's last row keeps with what follows it, the "Produced by"
    // line, so that line never stands alone on a page.
    EXPECT_TRUE(R[Last].KeepWithNext) << "the body's last row: " << qPrintable(R[Last].Text());
}

TEST_F(ThreeColumn, OnePartHasNoSummaryOfPartsAndNoColumnLinesNoHeadings)
{
    TestRTFSource Source;
    // The bill keeps its single part. With the lines off, the table still begins with a row, but
    // that row holds no text and no cell has a single-line top border.
    Template.SetDoTableLines(false);
    Template.ExportBillBody(Bill, deNone);
    const QList<TRow> R = Rows(Source.Rtf());
    ASSERT_FALSE(R.isEmpty());
    EXPECT_EQ(R.first().Text().simplified(), QString());
    EXPECT_FALSE(kr::test::RTFVisibleText(Source.Rtf()).contains(Q("Summary of parts")));
    EXPECT_FALSE(Source.Rtf().contains(Q("\\clbrdrt\\brdrs")));
}

// Fails at the first disbursement line, when the heading row has been written and the closing row
// has not.
class TFailingTable final : public T3ColTable
{
public:
    using T3ColTable::T3ColTable;
    void ExportDisbursementLine(TExportingSchItem*, TExportingBillPart*, bool, TDummyExport,
                                const QStringList*) override
    {
        throw std::runtime_error("disk full");
    }
};

TEST_F(ThreeColumn, AFailureMidBodyStillClosesTheTable)
{
    TestRTFSource Source;
    TFailingTable T(Q("f"), QString(), QString(), false, true, false, false, false, QString());
    T.DefaultValues();
    Quiet(T);
    // Both halves matter: the error reaches the caller, and the closing row is written on the way
    // out.
    EXPECT_THROW(T.ExportBillBody(Bill, deNone), std::runtime_error);
    const QList<TRow> R = Rows(Source.Rtf());
    ASSERT_GE(R.size(), 2);
    EXPECT_TRUE(R.first().Header);
    EXPECT_TRUE(R.last().Header);
}

TEST_F(ThreeColumn, ExploringWritesNoTable)
{
    TestRTFSource Source;
    Template.ExportBillBody(Bill, deExplore);
    EXPECT_TRUE(Rows(Source.Rtf()).isEmpty());
}

} // namespace
