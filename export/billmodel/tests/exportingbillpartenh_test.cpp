// The bill part's enhancement analysis by source and its summaries, its sort
// orders, and the services the column bills ask of it.

#include "core/bill/bill.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/tests/exportmodelfixture.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// The tests fill one documents row, Row, through Hour and then call the part. Separate enhancement
// starts switched on, so uplifts are analysed by source; a test that needs the cumulative rate or
// summaries changes Docs() before it calls the part.
class BillPartAnalysis : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        EB = std::make_unique<TExportingBill>(&Bill);
        Part = std::make_unique<TExportingBillPart>(EB.get());
        Docs().SetClaimType(bacAmounts);
        Docs().SetSeparateEnh(true);
        // The part's list owns the row and Row only borrows it. Hour and EnhLines work on whatever
        // Row points at, so a test can move them to another row by assigning it.
        Row = Part->DocumentsList()->Append(
            std::make_unique<TExportingBillContainerItem>(Part.get(), 0, Part->DocumentsList(), dtDocuments));
    }
    TExportingBillSectionProperties& Docs() { return *EB->DocsProperties(); }
    // The uplift in Bill15 becomes the bill enhancement, whatever its figure. No cumulative rate
    // is set here, so tests of that kind call SetEnhRate on the returned line.
    TExportingBillSchItem* Hour(TRateClass RC, const char* Bill15, const char* Cat = "0", bool Advocacy = false)
    {
        TExportingList* L = Row->Items();
        auto* Line = L->Append(std::make_unique<TExportingBillSchItem>(Row, L->Count() + 1, L, dtDocuments));
        Line->SetCLS(true);
        Line->SetTime(60);
        Line->SetRate(Money("100"));
        Line->SetRateClass(RC);
        Line->SetCategoryName(QStringLiteral("Partner"));
        Line->SetBillEnh(Money(Bill15));
        Line->SetCatEnh(Money(Cat));
        Line->SetIsAdvocacy(Advocacy);
        return Line;
    }
    // Gathers the row's lines of one enhancement type in list order. The pointers are borrowed
    // from the row and are no longer valid once its items are cleared.
    std::vector<TExportingBillSchItem*> EnhLines(TEnhSummaryType Kind)
    {
        std::vector<TExportingBillSchItem*> Found;
        for (int i = 0; i < Row->Items()->Count(); ++i) {
            auto* L = static_cast<TExportingBillSchItem*>(Row->Items()->GetItem(i));
            if (L->EnhType() == Kind)
                Found.push_back(L);
        }
        return Found;
    }

    TTestKarvell App;
    TScriptedPrompt Answers;
    TBill Bill;
    // The export bill points at Bill and the part at the export bill, so the three are declared in
    // that order and destroyed the other way round.
    std::unique_ptr<TExportingBill> EB;
    std::unique_ptr<TExportingBillPart> Part;
    TExportingBillContainerItem* Row = nullptr;
};

TEST_F(BillPartAnalysis, EachSourceGetsItsOwnLine)
{
    Hour(rcPreparation, "15", "10");
    Part->CreateEnhAndSummaries();
    // The sizes are asserted before the lines are indexed below; an empty vector there would be
    // read out of bounds.
    ASSERT_EQ(EnhLines(estCategory).size(), 1u);
    ASSERT_EQ(EnhLines(estBill).size(), 1u);
    EXPECT_EQ(Row->Items()->Count(), 3) << "no line for the sources without an uplift";
    // The bill uplift works on the plain 100.00 of the hour, not on 110.00 with the category's 10%
    // added.
    EXPECT_EQ(EnhLines(estBill)[0]->EnhOn(), Money("100"));
    EXPECT_EQ(EnhLines(estCategory)[0]->CatEnh(), Money("10"));
    // Enhancement lines follow the items, newest first.
    EXPECT_EQ(static_cast<TExportingBillSchItem*>(Row->Items()->GetItem(1))->EnhType(), estBill);
}

TEST_F(BillPartAnalysis, OnlyTheoreticalUpliftIsDropped)
{
    TExportingBillSchItem* L = Hour(rcPreparation, "0");
    // The line has a theoretical bill uplift of 20 and an actual one of 0. With no actual uplift
    // the row must end up without a bill line and report ectNone.
    L->SetBillTheoryEnh(Money("20"));
    Part->CreateEnhAndSummaries();
    EXPECT_TRUE(EnhLines(estBill).empty()) << "its base is zero, so the line goes";
    EXPECT_EQ(Row->EnhClaimType(), ectNone);
}

TEST_F(BillPartAnalysis, RateClassesMergeUnlessTheirRatesDiffer)
{
    struct Case
    {
        const char* Prep;
        const char* Advocacy;
        size_t Lines;
        bool Mixed;
    };
    // At 15 and 15 the two rate classes share one line on 200.00 and the row is not mixed. At 15
    // and 20 each class needs its own line and the row is marked as mixed.
    for (const Case& C : {Case{"15", "15", 1, false}, Case{"15", "20", 2, true}}) {
        Row->Items()->Clear();
        // The old row stays in the part's list without items. The new one takes its place in Row,
        // so flags left on the old row cannot reach this case.
        Row = Part->DocumentsList()->Append(
            std::make_unique<TExportingBillContainerItem>(Part.get(), 0, Part->DocumentsList(), dtDocuments));
        // A braced list is evaluated from left to right, so the preparation line is always added
        // before the advocacy line. Both lines carry the mixed flag in both cases; whether the row
        // ends up mixed depends on the rates.
        for (TExportingBillSchItem* L : {Hour(rcPreparation, C.Prep), Hour(rcAdvocacy, C.Advocacy)})
            L->SetBillEnhHasMixedRateClass(true);
        Part->CreateEnhAndSummaries();
        const auto Lines = EnhLines(estBill);
        EXPECT_EQ(Lines.size(), C.Lines) << C.Advocacy;
        EXPECT_EQ(Row->BillEnhHasMixedRateClass(), C.Mixed) << C.Advocacy;
        if (Lines.size() == 1) {
            EXPECT_EQ(Lines[0]->RateClass(), rcPreparation) << "the row's default rate class";
            EXPECT_EQ(Lines[0]->EnhOn(), Money("200"));
        }
    }
}

TEST_F(BillPartAnalysis, FixedFeeBillUpliftsOnlyAdvocacy)
{
    EB->SetFFF(true);
    // Under a fixed fee with this switched off, a core line's uplift must make no enhancement
    // line, even though the line has a rate of 50.
    EB->SetFFFEnhOnCoreCosts(false);
    Docs().SetSeparateEnh(false);
    TExportingBillSchItem* Core = Hour(rcPreparation, "0");
    Core->SetEnhRate(Money("50"));
    Part->CreateEnhAndSummaries();
    EXPECT_TRUE(EnhLines(estCumulative).empty()) << "the first line is no advocacy";
    TExportingBillSchItem* Adv = Hour(rcAdvocacy, "0", "0", true);
    Adv->SetEnhRate(Money("50"));
    // The lines are handed to AddEnhancementLines directly below, so the test calculates them
    // itself first.
    Adv->Calculate();
    Core->Calculate();
    // A list without an owner collects the lines made, so they can be counted apart from the
    // ordinary lines in Row. It is not cleared between the two calls: the count goes from 0 for
    // the core line to 1 for the advocacy line.
    TExportingList Made(nullptr);
    Part->AddEnhancementLines(Core, Row, &Made, dtDocuments);
    EXPECT_EQ(Made.Count(), 0);
    Part->AddEnhancementLines(Adv, Row, &Made, dtDocuments);
    EXPECT_EQ(Made.Count(), 1) << "an advocacy line keeps its uplift";
}

TEST_F(BillPartAnalysis, SummaryLinesGatherTimeByCategoryAndRateClass)
{
    Docs().SetClaimType(bacSummary);
    Docs().SetSeparateEnh(false);
    // Two preparation hours of one category fold into a summary line of 120 minutes, while the
    // advocacy hour keeps a line of its own because its rate class differs.
    Hour(rcPreparation, "0");
    Hour(rcPreparation, "0");
    Hour(rcAdvocacy, "0");
    Part->CreateEnhAndSummaries();
    ASSERT_EQ(Row->Summary()->Count(), 2);
    EXPECT_EQ(static_cast<TExportingSchItem*>(Row->Summary()->GetItem(0))->Time(), 120);
    Part->Calculate();
    // Three hours at 100.00 count once: the summary lines repeat the time of the items, and adding
    // both would give 600.00.
    EXPECT_EQ(Row->AmountCLS(), Money("300"));
    EXPECT_EQ(Part->TotalProfitCLS(), Money("300"));
}

// An export template as its options container sees its owner.
class BillTemplateOwner : public TGridObject, public TExportTemplateKindOwner
{
public:
    TExportTemplateKind ExportTemplateKind() const override { return etkBill; }
};

TEST_F(BillPartAnalysis, ColumnPhraseCarriesTheColumnFormatsPhraseText)
{
    TExportOptions App;
    // The application's options are replaced by a local object for this test. The previous pointer
    // is kept, because it has to be put back before that object goes out of scope.
    TExportOptions* Previous = kr::InstallExportOptions(&App);
    BillTemplateOwner Template;
    // The options refer to Template as their owner, so Template is declared first and outlives
    // them.
    TExportOptions Local(&Template);
    TExportPhrase* Own = Local.BillEP()->ColumnFormat();
    auto Token = [](const TkrExportOptions* Opt) {
        return TExportingBillPart::ColumnPhrase(QStringLiteral("AMOUNT"), Opt);
    };

    // The default format is a phrase text with no simple text; a template
    // follows the application's format until it overrides it.
    EXPECT_EQ(Token(App.BillEP()), QStringLiteral("|$DATA.AMOUNT[xx  oo]$|"));
    EXPECT_EQ(Token(Local.BillEP()), QStringLiteral("|$DATA.AMOUNT[xx  oo]$|"));
    // Only the application's format changes here, yet the template's token must change with it,
    // since the template has no override yet.
    App.BillEP()->ColumnFormat()->SetPhrase(QStringLiteral("[txx.oo]"));
    EXPECT_EQ(Token(Local.BillEP()), QStringLiteral("|$DATA.AMOUNT[txx.oo]$|"));
    // The template gets its own text and is then switched to it; from there its token no longer
    // follows the application's [txx.oo].
    Own->SetPhrase(QStringLiteral("[x.o]"));
    Own->SetUseLocal(true);
    EXPECT_EQ(Token(Local.BillEP()), QStringLiteral("|$DATA.AMOUNT[x.o]$|"));
    // An empty text of its own leaves out the brackets altogether. It does not bring back the
    // application's format, as the local switch is still on.
    Own->SetPhrase(QString());
    EXPECT_EQ(Token(Local.BillEP()), QStringLiteral("|$DATA.AMOUNT$|"));
    EXPECT_EQ(Token(nullptr), QStringLiteral("|$DATA.AMOUNT$|"));
    // The checks above are EXPECT, which carry on after a failure, so this line is reached and the
    // pointer to the local object does not stay installed.
    kr::InstallExportOptions(Previous);
}

TEST_F(BillPartAnalysis, SummaryCounters)
{
    TExportingList List(nullptr);
    // Adds a line that belongs to no row, with a lump sum in place of time and rate. Each line is
    // calculated here because the counters are called on the list directly, without a part
    // calculating it first.
    auto Add = [&](const char* Cat, TRateClass RC, const char* Lump, const char* Enh) {
        auto* L = List.Append(std::make_unique<TExportingBillSchItem>(nullptr, 0, &List, dtDocuments));
        L->SetCategoryName(QLatin1String(Cat));
        L->SetRateClass(RC);
        L->SetLumpSum(Money(Lump));
        L->SetEnhRate(Money(Enh));
        L->Calculate();
    };
    Add("Partner", rcPreparation, "100", "0");
    Add("Partner", rcPreparation, "50", "0");
    Add("Partner", rcTC, "30", "0");
    Add("Trainee", rcTC, "1000", "0");
    // The empty category name takes in both categories. Two of the four lines share Partner and
    // rcPreparation, so there are three different pairs of category and rate class.
    EXPECT_EQ(TExportingBillPart::SummaryCount(QString(), &List), 3);
    // A repeated pair counts once: 100.00 + 30.00 + 1000.00 = 1130.00, and the second Partner
    // preparation line of 50.00 is not added.
    EXPECT_EQ(TExportingBillPart::SummaryAmount(QString(), &List), Money("1130"));
    EXPECT_EQ(TExportingBillPart::SummaryPadCount(QString(), &List), 4);
}

TEST_F(BillPartAnalysis, SchedulesByThreshold)
{
    Docs().SetShowInSchedule(bssThreshold);
    Docs().SetScheduleThreshold(10);
    // Twelve lines in one row are over the threshold of 10. The second half has 5 and 4 lines in
    // two rows, 9 together, which is under it. Exactly 10 is not tried here.
    for (int i = 0; i < 12; ++i)
        Hour(rcPreparation, "0");
    EXPECT_TRUE(Part->NeedsDocumentsSchedules());
    Row->Items()->Clear();
    for (int i = 0; i < 5; ++i)
        Hour(rcPreparation, "0");
    // Hour adds to the row that Row points at, so the next four lines go to this new row and the
    // five before stay in the first.
    Row = Part->DocumentsList()->Append(
        std::make_unique<TExportingBillContainerItem>(Part.get(), 0, Part->DocumentsList(), dtDocuments));
    for (int i = 0; i < 4; ++i)
        Hour(rcPreparation, "0");
    EXPECT_FALSE(Part->NeedsDocumentsSchedules()) << "nine items over two rows";
}

// Adds the wizard options that switch sorting by date on and off. Each test numbers its lines
// through the natural order and reads the numbers back after Sort, so an expected list such as {2,
// 1} names the lines themselves.
class BillPartSort : public BillPartAnalysis
{
protected:
    TTestWizardOptions Wizard;
    std::vector<int32_t> Order()
    {
        std::vector<int32_t> N;
        for (int i = 0; i < Row->Items()->Count(); ++i)
            N.push_back(static_cast<TExportingSchItem*>(Row->Items()->GetItem(i))->NaturalOrder());
        return N;
    }
};

TEST_F(BillPartSort, DocumentsKeepTheirOrderWithoutDateSort)
{
    Wizard.SortByDateOn = false;
    // The numbers are fed out of sequence on purpose: with date sorting off, Sort must not fall
    // back on the natural order and make this 1, 2, 3.
    for (int N : {3, 1, 2}) {
        Hour(rcPreparation, "0")->SetNaturalOrder(N);
    }
    Part->Sort();
    EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 2}));
}

TEST_F(BillPartSort, UndatedLinesByTheBlankDatesSetting)
{
    Wizard.SortByDateOn = true;
    for (bool Top : {false, true}) {
        // An undated line ahead of a dated one: after it, it would take
        // that one's date.
        Row->Items()->Clear();
        Hour(rcPreparation, "0")->SetNaturalOrder(1);
        TExportingBillSchItem* Dated = Hour(rcPreparation, "0");
        ASSERT_TRUE(Dated->Date()->SetDateStr(QStringLiteral("01/02/2024")));
        Dated->SetNaturalOrder(2);
        EB->SetBlankDatesToTop(Top);
        Part->Sort();
        EXPECT_EQ(Order(), Top ? (std::vector<int32_t>{1, 2}) : (std::vector<int32_t>{2, 1})) << Top;
    }
}

TEST_F(BillPartSort, AnUndatedLineSortsByTheDateBeforeItOfItsOwnKind)
{
    // Fed as dated, undated, dated later: the undated line takes the date of
    // the line before it only where that line is of its kind; otherwise it
    // is a blank date, at the top or the bottom by the setting.
    Wizard.SortByDateOn = true;
    const struct
    {
        TkrDataType UndatedKind;
        bool Top;
        std::vector<int32_t> Expected;
    } Cases[] = {
        {dtDocuments, false, {1, 2, 3}},
        {dtDocuments, true, {1, 2, 3}},
        {dtTWAtts, false, {1, 3, 2}},
        {dtTWAtts, true, {2, 1, 3}},
    };
    for (const auto& C : Cases) {
        Row->Items()->Clear();
        const char* Dates[] = {"02/02/2024", "", "05/02/2024"};
        for (int N = 1; N <= 3; ++N) {
            TExportingBillSchItem* Line = Hour(rcPreparation, "0");
            // An empty string marks the undated line, and only that line gets the kind under test.
            // The gtest macros are written to stand in an unbraced if, so the else belongs to this
            // condition.
            if (*Dates[N - 1])
                ASSERT_TRUE(Line->Date()->SetDateStr(QString::fromLatin1(Dates[N - 1])));
            else
                Line->SetDataType(C.UndatedKind);
            Line->SetNaturalOrder(N);
        }
        EB->SetBlankDatesToTop(C.Top);
        Part->Sort();
        EXPECT_EQ(Order(), C.Expected) << "kind " << int(C.UndatedKind) << " top " << C.Top;
    }
    // A row of one line has nothing to reorder, yet its line's sort date is
    // worked out all the same.
    Row->Items()->Clear();
    TExportingBillSchItem* Only = Hour(rcPreparation, "0");
    ASSERT_TRUE(Only->Date()->SetDateStr(QStringLiteral("05/02/2024")));
    Part->Sort();
    EXPECT_GT(Only->Date()->SortDate(), 0);
    // The sort date is the first day of the line's date. It is filled in by Sort, so even a list
    // that needs no reordering must go through that step.
    EXPECT_EQ(Only->Date()->SortDate(), Only->Date()->EarliestDate());
}

TEST_F(BillPartSort, DatedLinesByFirstDayLastDayWorkThenTheirOrder)
{
    // Lines of one first day: the one ending earlier, then the earlier work,
    // then the natural order; the uplift line either kept apart (after the
    // ordinary lines) or among them by its date.
    Wizard.SortByDateOn = true;
    struct TLineCase
    {
        int Natural;
        const char* Date;
        int32_t Work;
        TEnhSummaryType Enh;
    };
    const std::vector<TLineCase> Lines = {
        {6, "1/2/2024", 2, estNone},
        {1, "3/2/2024", 0, estNone},
        {2, "1/2/2024 - 3/2/2024", 0, estNone},
        {7, "1/2/2024", 0, estBill},
        {3, "1/2/2024", 5, estNone},
        {4, "1/2/2024", 2, estNone},
        {5, "1/2/2024, 2/2/2024", 0, estNone},
    };
    const struct
    {
        bool SeparateEnh;
        std::vector<int32_t> Expected;
    } Cases[] = {
        {true, {4, 6, 3, 5, 2, 1, 7}},
        {false, {7, 4, 6, 3, 5, 2, 1}},
    };
    for (const auto& C : Cases) {
        Row->Items()->Clear();
        for (const TLineCase& L : Lines) {
            TExportingBillSchItem* Line = Hour(rcPreparation, "0");
            ASSERT_TRUE(Line->Date()->SetDateStr(QString::fromLatin1(L.Date))) << L.Date;
            Line->SetNaturalOrder(L.Natural);
            Line->SetWorkIndex(L.Work);
            Line->SetEnhType(L.Enh);
        }
        Docs().SetSeparateEnh(C.SeparateEnh);
        Part->Sort();
        EXPECT_EQ(Order(), C.Expected) << "uplift apart: " << C.SeparateEnh;
    }
}

TEST_F(BillPartSort, RatesEqualToThePennySortAlike)
{
    TExportingList& Rates = *Part->Rates();
    // The first two rates are both 100.00 to the penny, so they count as equal and keep the order
    // they were added in, although 100.004 is the higher. Comparing the full values would swap
    // them.
    for (const char* R : {"100.001", "100.004", "120"}) {
        // The part's rates list holds items of a class of its own, so Hour, which makes documents
        // lines for Row, cannot fill it.
        auto* L = Rates.Append(std::make_unique<TExportingRatesCatItem>(Part.get(), 0, &Rates));
        L->SetCategoryName(QStringLiteral("Partner"));
        L->SetRate(Money(R));
    }
    Part->Sort();
    EXPECT_EQ(static_cast<TExportingSchItem*>(Rates.GetItem(0))->Rate(), Money("120")) << "higher rates first";
    EXPECT_EQ(static_cast<TExportingSchItem*>(Rates.GetItem(1))->Rate(), Money("100.001")) << "equal: order kept";
}

} // namespace
