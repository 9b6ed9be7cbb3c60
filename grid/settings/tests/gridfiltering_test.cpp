// Typed filter texts and the matching of rows against a grid's filters.
#include "core/framework/gridcols.h"
#include "core/framework/gridobject.h"
#include "core/model/krdate.h"
#include "grid/settings/gridcolitem.h"
#include "grid/settings/gridfiltering.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class FakeRow final : public TGridRowItem
{
public:
    std::map<int, QString> Cells;
    TPropertyIndexArray Props;
    // Indexing the map adds an empty string for a kind that was not set, so such a cell reads as
    // blank. Both flags are ignored.
    QString DataString(int ColType, bool, bool) override { return Cells[ColType]; }
    void PropertyIndices(TPropertyIndexArray& ImageArray) override { ImageArray = Props; }
};

// Builds the filter through SetFilterString, so the tests exercise the real parsing. A text that
// clears leaves the list empty, and a default filter is returned then. The result is a copy, as
// the list and its filter end with the function.
TGridFilter Make(const char* Text, int Kind = cgcDesc)
{
    TGridFilterList List;
    SetFilterString(List, QStringLiteral("C"), Kind, QString::fromLatin1(Text));
    return List.empty() ? TGridFilter{} : *List.front();
}

// The same kind serves for the filter, the cell and the test, because it decides whether values
// compare as text, numbers or dates.
bool Passes(const char* FilterText, const char* Cell, int Kind = cgcDesc)
{
    FakeRow Row;
    Row.Cells[Kind] = QString::fromLatin1(Cell);
    return FilterTest(Make(FilterText, Kind), Row, Kind);
}

} // namespace

TEST(GridFiltering, PrefixesCaseSuffixAndClearing)
{
    struct Case
    {
        const char* Text;
        TFilterOperator Oper;
        const char* Match;
        bool Cs;
        bool Clears;
    };
    // Two-character operators are taken before one-character ones, and just one operator is
    // removed, so "==x" looks for "=x". "(cs)" is a suffix only after some text; alone or right
    // after "=" it is the text to find. "=" and "<>" without a value are real filters for blank
    // and filled cells, while ">" alone clears. Blanks alone clear too, but " x " keeps its
    // spaces.
    const Case Cases[] = {
        {"smith", foContains, "smith", false, false}, {"smith(cs)", foContains, "smith", true, false},
        {"(cs)", foContains, "(cs)", false, false},   {"=(cs)", foEQ, "(cs)", false, false},
        {"a(cs)x", foContains, "a(cs)x", false, false}, {"=", foEQ, "", false, false},
        {"<>", foNE, "", false, false},               {">=100", foGE, "100", false, false},
        {"<=5", foLE, "5", false, false},             {">a", foGT, "a", false, false},
        {"<b", foLT, "b", false, false},              {"==x", foEQ, "=x", false, false},
        {"", foContains, "", false, true},            {"  ", foContains, "  ", false, true},
        {">", foGT, "", false, true},                 {" x ", foContains, " x ", false, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TFilterText P = ParseFilterText(QString::fromLatin1(C.Text), cgcDesc);
        EXPECT_EQ(P.Oper, C.Oper);
        EXPECT_EQ(P.Match, QString::fromLatin1(C.Match));
        EXPECT_EQ(P.CaseSensitive, C.Cs);
        EXPECT_EQ(P.Clears, C.Clears);
    }
    // Dates are written out in full, en-GB.
    EXPECT_EQ(ParseFilterText(QStringLiteral("<1/2/20"), cgcDate).Match, "01/02/2020");
    // The same text in a text column stays as typed, so the kind must be passed correctly.
    EXPECT_EQ(ParseFilterText(QStringLiteral("<1/2/20"), cgcDesc).Match, "1/2/20");
}

TEST(GridFiltering, SettingChangingAndRemovingFilters)
{
    TGridFilterList List;
    // The result tells whether the list changed: clearing a filter that is not there gives false,
    // and so does setting the same text again further down.
    EXPECT_FALSE(SetFilterString(List, QStringLiteral("Desc"), cgcDesc, QString()));
    EXPECT_TRUE(SetFilterString(List, QStringLiteral("Desc"), cgcDesc, QStringLiteral("smith")));
    EXPECT_TRUE(SetFilterString(List, QStringLiteral("Amount"), cgcAmount, QStringLiteral(">=100")));
    ASSERT_EQ(List.size(), 2u);
    EXPECT_EQ(List[0]->JoinToPrevious(), fjNone);
    EXPECT_EQ(List[1]->JoinToPrevious(), fjAND);
    EXPECT_FALSE(SetFilterString(List, QStringLiteral("Desc"), cgcDesc, QStringLiteral("smith")));
    EXPECT_TRUE(SetFilterString(List, QStringLiteral("Desc"), cgcDesc, QStringLiteral("smith(cs)")));
    // Removing the first filter leaves the amount filter at the front, and its join must go back
    // from fjAND to fjNone because nothing comes before it.
    EXPECT_TRUE(SetFilterString(List, QStringLiteral("Desc"), cgcDesc, QStringLiteral(" ")));
    ASSERT_EQ(List.size(), 1u);
    EXPECT_EQ(List[0]->Column(), "Amount");
    EXPECT_EQ(List[0]->JoinToPrevious(), fjNone);
}

TEST(GridFiltering, TextNumericDateAndTimeTests)
{
    struct Case
    {
        const char* Filter;
        const char* Cell;
        int Kind;
        bool Passes;
    };
    // In the amount column the values compare as numbers: as text "99.50" would come after "100"
    // and pass. Thousands separators are accepted, so "1,000.00" meets ">=1000". Text comparison
    // ignores case, which puts "Smith" after "m", and a cell holding just a space counts as blank
    // for "<>".
    const Case Cases[] = {
        {"smith", "Letter to Mr SMITH", cgcDesc, true},
        {"smith(cs)", "Letter to Mr SMITH", cgcDesc, false},
        {"smith(cs)", "Letter to Mr smith", cgcDesc, true},
        {"=", "", cgcDesc, true},
        {"=", "x", cgcDesc, false},
        {"<>", "x", cgcDesc, true},
        {"<>", " ", cgcDesc, false},
        {">=100", "99.50", cgcAmount, false},
        {">=100", "100.00", cgcAmount, true},
        {">=100", "1000", cgcAmount, true},
        {">m", "Smith", cgcDesc, true},
        {">m", "Jones", cgcDesc, false},
        {"<>100", "", cgcAmount, true},
        {">=1000", "1,000.00", cgcAmount, true},
        // A plain number in the time column is a count: a row that is not a
        // routine item fails.
        {"=3", "3", cgcTime, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Filter << " on " << C.Cell);
        EXPECT_EQ(Passes(C.Filter, C.Cell, C.Kind), C.Passes);
    }
    // Dates compare by day number against the raw day number of the cell.
    const double Day = kr::EncodeDate(2020, 2, 1);
    EXPECT_TRUE(Passes("<2/2/20", QByteArray::number(Day).constData(), cgcDate));
    EXPECT_FALSE(Passes("<1/2/20", QByteArray::number(Day).constData(), cgcDate));
}

TEST(GridFiltering, ChainJoinsPropertiesAndUnknownColumns)
{
    TGridColItem DescCol, AmountCol, PropsCol;
    DescCol.SetName(QStringLiteral("Desc"));
    DescCol.SetColType(cgcDesc);
    AmountCol.SetName(QStringLiteral("Amount"));
    AmountCol.SetColType(cgcAmount);
    PropsCol.SetName(QStringLiteral("Properties"));
    PropsCol.SetColType(cgcProperties);
    // A filter finds its column by title in this list, so the names given above must match those
    // used in the filters. The columns are borrowed and must outlive the calls.
    const std::vector<TGridColItem*> Cols = {&DescCol, &AmountCol, &PropsCol};

    FakeRow Letter, Bill;
    Letter.Cells[cgcDesc] = QStringLiteral("Letter");
    Letter.Cells[cgcAmount] = QStringLiteral("10");
    Letter.Props = {4};
    Bill.Cells[cgcDesc] = QStringLiteral("Counsel's fee");
    Bill.Cells[cgcAmount] = QStringLiteral("500");

    TGridFilterList List;
    // No filters means that a row passes, but a missing row is refused even then.
    EXPECT_TRUE(FilterMatch(List, &Letter, Cols));
    EXPECT_FALSE(FilterMatch(List, nullptr, Cols));
    SetFilterString(List, QStringLiteral("Desc"), cgcDesc, QStringLiteral("letter"));
    SetFilterString(List, QStringLiteral("Amount"), cgcAmount, QStringLiteral(">100"));
    // The description matches, but 10 is not above 100, and the two are joined by AND.
    EXPECT_FALSE(FilterMatch(List, &Letter, Cols));
    // FilterMatch writes to the list: the first filter had fjNone after SetFilterString and has
    // fjAND now. A caller cannot count on the joins being unchanged after matching.
    EXPECT_EQ(List[0]->JoinToPrevious(), fjAND);
    List[1]->SetJoinToPrevious(fjOR);
    // With OR one hit is enough: Letter passes by its description and Bill by its 500.
    EXPECT_TRUE(FilterMatch(List, &Letter, Cols));
    EXPECT_TRUE(FilterMatch(List, &Bill, Cols));
    // A filter joined by neither is skipped; one on a missing column counts
    // for nothing.
    List[1]->SetJoinToPrevious(fjNone);
    // With the amount filter skipped, just "letter" is left to decide, and Bill's 500 no longer
    // helps it.
    EXPECT_FALSE(FilterMatch(List, &Bill, Cols));
    // The new filter is joined by AND and "zzz" is not in the cell, so it would refuse the row if
    // it counted. The row has a cell of kind cgcDesc, so it is the unknown title that takes the
    // filter out.
    SetFilterString(List, QStringLiteral("Nowhere"), cgcDesc, QStringLiteral("zzz"));
    EXPECT_TRUE(FilterMatch(List, &Letter, Cols));

    TGridFilterList Props;
    // Built by hand because a property filter holds indices and no typed text. Letter carries
    // property 4 and passes; Bill has no properties and fails.
    Props.push_back(std::make_unique<TGridFilter>());
    Props[0]->SetColumn(QStringLiteral("Properties"));
    Props[0]->Properties() = {4};
    EXPECT_TRUE(FilterMatch(Props, &Letter, Cols));
    EXPECT_FALSE(FilterMatch(Props, &Bill, Cols));
}
