// The four-column bill in its table layout: the column order taken from
// the name and the settings file, the tokens and typed positions of either
// order, and the two heading rows and empty allowed cells of the table.

#include "export/columnbills/fourcoltable.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "export/model/templateclasses.h"

namespace {

using namespace kr::test::columns;

// The name is the only input that varies. DefaultValues has already run when a test gets the
// table, so each test starts from the default column positions.
std::unique_ptr<T4ColTable> Make(const char* Name)
{
    auto T = std::make_unique<T4ColTable>(Q(Name), QString(), QString(), false, true, false, false, false,
                                          QString());
    T->DefaultValues();
    Quiet(*T);
    return T;
}

using FourColumn = ColumnBillFixture;

TEST_F(FourColumn, TheOrderFollowsTheNameAndAStoredFlag)
{
    const struct
    {
        const char* Name;
        bool Cpr;
        int Vat, Total, VatAllowed, TotalAllowed;
        const char* VatCentre;
    } Cases[] = {
        {"4 Column IP CPR Bill", true, 9128, 7625, 11282, 10205, "8376"},
        {"4 Column IP Bill", false, 7625, 9128, 10205, 11282, "6916"},
        {"4 Column ip cpr Bill", false, 7625, 9128, 10205, 11282, "6916"},
    };
    for (const auto& C : Cases) {
        auto T = Make(C.Name);
        EXPECT_EQ(T->PrecedentOrder, C.Cpr) << C.Name;
        // These are right edges in twips, so the order shows as a swap: 7625 and 9128 change
        // places between VAT and total, as do 10205 and 11282 on the allowed side.
        EXPECT_EQ((QList<int>{T->VatCol, T->TotalCol, T->VatAllowedCol, T->TotalAllowedCol}),
                  (QList<int>{C.Vat, C.Total, C.VatAllowed, C.TotalAllowed}))
            << C.Name;
        // A centre is the midpoint of the column's two edges, rounded down. VAT standing first
        // gives (6208 + 7625) / 2 = 6916; standing second it gives (7625 + 9128) / 2 = 8376.
        EXPECT_EQ(T->TranslateDataObj(Q("VATCENTRE"), QString()).Text(), Q(C.VatCentre)) << C.Name;
        // The group centres span a pair of columns, so the order inside the pair doesn't move
        // them: (6208 + 9128) / 2 = 7668.
        EXPECT_EQ(T->TranslateDataObj(Q("AMOUNTCLAIMEDCENTRE"), QString()).Text(), Q("7668")) << C.Name;
        EXPECT_EQ(T->TranslateDataObj(Q("AMOUNTALLOWEDCENTRE"), QString()).Text(), Q("10205")) << C.Name;
        EXPECT_EQ(T->TranslateDataObj(Q("DESCCENTRE"), QString()).Text(), Q("3404")) << C.Name;
    }

    auto Cpr = Make("4 Column IP CPR Bill");
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Template");
    // The name alone yields true, so only a value read back from the node can make the second
    // table false.
    Cpr->PrecedentOrder = false;
    Cpr->SaveSettingsToNode(Root);
    auto Again = Make("4 Column IP CPR Bill");
    Again->LoadSettingsFromNode(Root);
    EXPECT_FALSE(Again->PrecedentOrder);
}

TEST_F(FourColumn, TypedPositionsGoToTheColumnTheLineShows)
{
    auto Plain = Make("4 Column IP Bill");
    auto Cpr = Make("4 Column IP CPR Bill");
    QStringList Lines;
    Cpr->ColumnValues(Lines);
    EXPECT_EQ(Lines.value(4), Q("Total Claimed=13.45"));
    EXPECT_EQ(Lines.value(5), Q("VAT Claimed=16.10"));
    // The same index must reach VatCol in one order and TotalCol in the other. A decimal comma is
    // accepted, and 12.5 cm is 7086.6 twips, kept as 7086.
    for (T4ColTable* T : {Plain.get(), Cpr.get()})
        T->SaveColumnValue(4, QString(), Q("12,5"));
    EXPECT_EQ(Plain->VatCol, 7086);
    EXPECT_EQ(Cpr->TotalCol, 7086);
    Plain->SaveColumnValue(3, QString(), Q("12.5"));
    EXPECT_EQ(Plain->DescriptionCol, 7086);
    EXPECT_EQ(Plain->AmountCol, 7086);
    // Clears the flag after the accepted edits, so the check below sees only the rejected ones.
    Plain->SetHasChanged(false);
    for (const char* Bad : {"abc", "-1", "1e3", ""})
        Plain->SaveColumnValue(5, QString(), Q(Bad));
    Plain->SaveColumnValue(12, QString(), Q("Claimed {"));
    EXPECT_FALSE(Plain->HasChanged());
    EXPECT_EQ(Plain->TotalCol, 9128);
}

TEST_F(FourColumn, TwoHeadingRowsAndEmptyAllowedCells)
{
    const struct
    {
        const char* Name;
        const char* Headings;
        QList<int> Edges;
        // Zero-based index into a body row's seven cells. Body rows have one cell more than the
        // six-edged heading row, so costs as the second claimed column is at 4, not 3.
        int CostsCell;
    } Cases[] = {
        {"4 Column IP Bill", "VAT Costs VAT Costs", {600, 6208, 7625, 9128, 10205, 11282}, 4},
        {"4 Column IP CPR Bill", "Costs VAT Costs VAT", {600, 6208, 7625, 9128, 10205, 11282}, 3},
    };
    for (const auto& C : Cases) {
        TestRTFSource Source;
        // Numbering restarts for each bill, which the expected "2" before the fee relies on.
        Counter.Item = 0;
        auto T = Make(C.Name);
        T->ExportBillBody(Bill, deNone);
        const QList<TRow> R = Rows(Source.Rtf());
        ASSERT_GE(R.size(), 4) << C.Name;
        // The upper heading row merges each VAT and costs pair, so the inner edges 7625 and 10205
        // are absent.
        EXPECT_EQ(R[0].Edges(), (QList<int>{600, 6208, 9128, 11282})) << C.Name;
        EXPECT_EQ(R[0].Text(), Q("Amount Claimed Amount Allowed")) << C.Name;
        EXPECT_EQ(R[0].Height, 342);
        EXPECT_TRUE(R[0].Header);
        EXPECT_EQ(R[1].Edges(), C.Edges) << C.Name;
        EXPECT_EQ(R[1].Text(), Q(C.Headings)) << C.Name;
        EXPECT_EQ(R[1].Height, 342);
        EXPECT_TRUE(R[1].Header);
        EXPECT_TRUE(R.last().Header);
        EXPECT_EQ(R.last().Edges(), C.Edges) << C.Name;
        // The court fee's figure stands in the claimed costs column.
        for (const TRow& Row : R)
            if (Row.Text().contains(Q("fee one"))) {
                // Nothing follows the claimed figure, which shows that the allowed cells are
                // empty.
                EXPECT_EQ(Row.Text(), Q("2 fee one ") + CellFigure(CourtFee)) << C.Name;
                ASSERT_EQ(Row.Texts().size(), 7) << Row.Texts().join(u'|').toStdString();
                EXPECT_EQ(Row.Texts().indexOf(CellFigure(CourtFee)), C.CostsCell) << C.Name;
            }
    }
}

TEST_F(FourColumn, TheFactoryMakesTheTable)
{
    TExportingTemplateArgs Args;
    Args.TemplateName = Q("4 Column IP CPR Bill");
    auto T = kr::CreateTemplate(Q("T4ColTable"), Args);
    auto* Table = dynamic_cast<T4ColTable*>(T.get());
    ASSERT_NE(Table, nullptr);
    // Shows that the name passed in Args reached the table and set its order.
    EXPECT_TRUE(Table->PrecedentOrder);
    EXPECT_EQ(T->OldSettingsFileName(), Q("4ColTableTemplate.xml"));
}

} // namespace
