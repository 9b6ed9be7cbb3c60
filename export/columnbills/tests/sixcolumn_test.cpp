// The six-column bill in its table layout: the portrait and landscape
// positions and their tokens, typed positions, the two heading rows and
// the figures of each funding in its own group.

#include "export/columnbills/sixcoltable.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "export/model/templateclasses.h"

namespace {

using namespace kr::test::columns;

// The template starts from its default values, which are the portrait positions; the landscape
// ones have to be asked for by name.
class SixColumn : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        Template.DefaultValues();
        Quiet(Template);
    }
    T6ColTable Template{Q("6 Column IP-LA Bill"), QString(), QString(), true, true, false, false, false, QString()};
};

TEST_F(SixColumn, PortraitAndLandscapeTokens)
{
    // Each centre is the midpoint of its column's or group's edges. In portrait the description
    // runs from 600 to 5160, giving 2880; in landscape it runs to 8287, and 4443.5 is cut to 4443.
    const struct
    {
        const char* Field;
        const char* Portrait;
        const char* Landscape;
    } Cases[] = {
        {"DESCCENTRE", "2880", "4443"},        {"IPVATCENTRE", "8730", "12907"},
        {"IPHEADINGCENTRE", "9750", "14227"},  {"CLSHEADINGCENTRE", "6690", "10267"},
        {"CLSPROFITCENTRE", "7710", "11587"},  {"IPPROFITCOL", "11280", "16207"},
        {"CLSHEADING", "Legal Aid", "Legal Aid"}, {"FONTSIZE", "20", "20"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Template.TranslateDataObj(Q(C.Field), QString()).Text(), Q(C.Portrait)) << C.Field;
    EXPECT_TRUE(Template.IsSixColumnBill());
    EXPECT_TRUE(Template.IsCLSIPBill());
    // The name is matched by case: in small letters it changes nothing, and the portrait 11280
    // stays.
    Template.AlternateDefaults(Q("landscape"));
    EXPECT_EQ(Template.IPProfitCol, 11280);
    Template.AlternateDefaults(Q("Landscape"));
    for (const auto& C : Cases)
        EXPECT_EQ(Template.TranslateDataObj(Q(C.Field), QString()).Text(), Q(C.Landscape)) << C.Field;
    EXPECT_EQ(Template.DescriptionCol, 8287);
    EXPECT_EQ(Template.AmountCol, 8287);
}

TEST_F(SixColumn, TypedPositions)
{
    QStringList Lines;
    Template.ColumnValues(Lines);
    ASSERT_EQ(Lines.size(), 18);
    EXPECT_EQ(Lines[2], Q("Description=7.23"));
    // Positions are kept in twips, 1440 to the inch, and shown in centimetres: 11280 / 1440 * 2.54
    // = 19.897, shown as 19.90.
    EXPECT_EQ(Lines[9], Q("IP Profit Costs=19.90"));
    EXPECT_EQ(Lines[16], Q("CLS Heading=Legal Aid"));
    Template.SaveColumnValue(9, QString(), Q("12.5"));
    // 12.5 / 2.54 * 1440 = 7086.6, cut to 7086 and not rounded.
    EXPECT_EQ(Template.IPProfitCol, 7086);
    // A decimal comma reads like a point, and this one position moves both the description and the
    // amount column.
    Template.SaveColumnValue(3, QString(), Q("12,5"));
    EXPECT_EQ(Template.DescriptionCol, 7086);
    EXPECT_EQ(Template.AmountCol, 7086);
    // Cleared because the check below is about the refused values alone: 18 is the first index
    // past the 18 lines, and a brace in the heading is turned down.
    Template.SetHasChanged(false);
    for (int Index : {4, 18, -1})
        Template.SaveColumnValue(Index, QString(), Q("x"));
    Template.SaveColumnValue(16, QString(), Q("Legal {Aid"));
    EXPECT_FALSE(Template.HasChanged());
    EXPECT_EQ(Template.CLSHeading, Q("Legal Aid"));
}

TEST_F(SixColumn, HeadingRowsAndEachFundingInItsGroup)
{
    // The second part's court fee is legal aid.
    TExportingBillPart* Second = AddPart("att two", "fee two");
    dynamic_cast<TExportingSchItem*>(Second->MiscDisbs()->GetItem(0))->SetCLS(true);
    TestRTFSource Source;
    Template.ExportBillBody(Bill, deNone);
    const QList<TRow> R = Rows(Source.Rtf());
    ASSERT_GE(R.size(), 4);
    // The two groups are 3060 wide, three money columns of 1020 each: 5160, 8220, 11280.
    EXPECT_EQ(R[0].Edges(), (QList<int>{600, 5160, 8220, 11280}));
    EXPECT_EQ(R[0].Text(), Q("Legal Aid Inter Partes"));
    EXPECT_EQ(R[1].Edges(), (QList<int>{600, 5160, 6180, 7200, 8220, 9240, 10260, 11280}));
    EXPECT_EQ(R[1].Text(), Q("VAT Disbts. Profit Costs VAT Disbts. Profit Costs"));
    for (int i : {0, 1}) {
        EXPECT_EQ(R[i].Height, 342);
        EXPECT_TRUE(R[i].Header);
    }
    EXPECT_TRUE(R.last().Header);
    EXPECT_EQ(R.last().Edges().size(), 8);

    // Cells: number, indent, description, then the six money cells.
    for (const TRow& Row : R) {
        // Counting from 0, the legal aid cells are 3 to 5 and the inter partes cells 6 to 8, each
        // in the order VAT, disbursements, profit costs. A court fee is a disbursement, so it
        // belongs in 7, or in 4 under legal aid. A missing figure gives -1 and fails too.
        if (Row.Text().contains(Q("fee one")))
            EXPECT_EQ(Row.Texts().indexOf(CellFigure(CourtFee)), 7) << Row.Texts().join(u'|').toStdString();
        if (Row.Text().contains(Q("fee two")))
            EXPECT_EQ(Row.Texts().indexOf(CellFigure(CourtFee)), 4) << Row.Texts().join(u'|').toStdString();
    }
}

TEST_F(SixColumn, TheFactoryMakesTheTable)
{
    TExportingTemplateArgs Args;
    Args.TemplateName = Q("6 Column IP-LA Bill");
    auto T = kr::CreateTemplate(Q("T6ColTable"), Args);
    // The template name is just a title here; the class name passed to the factory decides what is
    // made.
    ASSERT_NE(dynamic_cast<T6ColTable*>(T.get()), nullptr);
    EXPECT_TRUE(T->IsSixColumnBill());
}

} // namespace
