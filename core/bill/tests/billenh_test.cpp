// The enhancement of work gathered over its levels (item, party, part,
// bill, periods, fee earner, category) with the exclusion rules; the
// breakdown by level for exported lines; the composition text; the fee
// earner and category figure; and the periods' ranges and texts.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/periodenh.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/enhancementsettings.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A percentage with its exclusion setting, for one level.
struct Level
{
    int Percent = 0;
    // By default a level neither excludes others nor resists exclusion, so Level{15} just adds 15
    // per cent.
    TExcludeEnh Exclude = eeNo;
};

// Writes one level's percentage for preparation work only, and its exclusion. An empty optional
// returns at once and leaves the object as it was. The same function serves every level because
// each is a TKRGlobal. Percentages are held as Currency, so 15 per cent is FromPounds(15).
void SetLevel(TKRGlobal* Ob, std::optional<Level> L)
{
    if (!L)
        return;
    TEnhancementItem* E = Ob->EnhancementW();
    E->SetActualValue(rcPreparation, Currency::FromPounds(L->Percent));
    E->SetExclude(L->Exclude);
    Ob->SaveEnhancement();
}

// Collects the periodic lines of a breakdown in memory, so the tests can read the rates and the
// text each line was given.
struct PeriodLines final : TPeriodicBreakdownList
{
    struct Line final : TPeriodicBreakdownLine
    {
        QString FullDescription;
        Currency Rate, Overridden, Theoretical;
        // The setters with empty bodies receive values that no test here looks at.
        void SetPeriodDates(const TkrDate&, const TkrDate&) override {}
        void SetDescription(const QString&) override {}
        void SetFullDescription(const QString& V) override { FullDescription = V; }
        void SetRate(Currency V) override { Rate = V; }
        void SetOverriddenRate(Currency V) override { Overridden = V; }
        void SetTheoreticalRate(Currency V) override { Theoretical = V; }
        void SetHasMixedRateClass(bool) override {}
    };
    std::vector<std::unique_ptr<Line>> Items;
    bool OverriddenOnly = false;
    // Lines are held by pointer, so the reference handed out stays good when the vector grows.
    TPeriodicBreakdownLine& AddLine(int32_t) override { return *Items.emplace_back(std::make_unique<Line>()); }
    void ClearLines() override { Items.clear(); }
    // Replaces the rate of each line already present by its overridden one, and notes that it was
    // called.
    void UseOverriddenRates() override
    {
        OverriddenOnly = true;
        for (auto& L : Items)
            L->Rate = L->Overridden;
    }
};

// A bill with a legal-aid category "Partner", an inter-partes category
// "Grade A", a fee earner of "Partner", one part
// and one party, a period covering March 2020 and a preparation item in
// the party's work dated 10 March 2020.
class Enhancements : public ::testing::Test
{
protected:
    // The order matters. Categories come first so that index 0 is Partner and 1 is Grade A, and
    // both part and party must exist before PartyWorkAt(0) has anything to give for the item.
    void SetUp() override
    {
        RegisterBillClasses();
        Partner = AddCategory("Partner", true);
        GradeA = AddCategory("Grade A", false);
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        FE->SetCategoryIndex(0);
        Party = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
        Party->SetDescription(QStringLiteral("Client"));
        Period = static_cast<TPeriodEnh*>(Bill.Enhancement()->Periods()->Add(nullptr, -1));
        Period->SetStartDateStr(QStringLiteral("1/3/2020"));
        Period->SetEndDateStr(QStringLiteral("31/3/2020"));
        Item = static_cast<TAttendance*>(Part->PartyWorkAt(0)->Attendances()->Add(nullptr, -1));
        // The same rate class that SetLevel writes, so the percentages set by the tests apply to
        // this item.
        Item->SetRateClass(rcPreparation);
        Item->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        Item->SetDate(QStringLiteral("10/3/2020"));
    }

    TCategory* AddCategory(const char* Name, bool CLS)
    {
        auto* C = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
        C->SetCLS(CLS);
        return C;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TCategory* Partner = nullptr;
    TCategory* GradeA = nullptr;
    TPart* Part = nullptr;
    TFeeEarner* FE = nullptr;
    TParty* Party = nullptr;
    TPeriodEnh* Period = nullptr;
    TAttendance* Item = nullptr;
};

struct ChainCase
{
    const char* Name;
    // An empty level is left out of the case and adds nothing.
    std::optional<Level> Specific, PartyL, PartL, BillL, PeriodL, FeeEarner, Category;
    int Expected;
};

TEST_F(Enhancements, LevelsCombineByTheirExclusions)
{
    // The percentages are chosen so the sum shows which levels counted: 1, 2, 4 and so on up to 64
    // give 127 only if each is added exactly once. eeYes drops the other levels except those
    // marked eeNever, so a part with eeYes leaves the bill's 20 and drops the category's 10.
    // eeAlways, on an item or a period, removes even the eeNever levels and gives 0.
    const std::vector<ChainCase> Cases = {
        {"item, party and bill add up", Level{10}, Level{5}, {}, Level{20}, {}, {}, {}, 35},
        {"every level adds", Level{1}, Level{2}, Level{4}, Level{8}, Level{16}, Level{32}, Level{64}, 127},
        {"an exclusion keeps only the overriding levels", {}, {}, Level{0, eeYes}, Level{20, eeNever}, {}, {},
         Level{10}, 20},
        {"an overriding level before the exclusion survives it", {}, Level{5, eeNever}, Level{0, eeYes},
         Level{20}, {}, {}, {}, 5},
        {"an exclusion at the category drops the rest", Level{10}, {}, {}, Level{20}, {}, {}, Level{0, eeYes},
         0},
        {"the item excludes everything", Level{0, eeAlways}, Level{5, eeNever}, {}, Level{20, eeNever}, {}, {},
         Level{10}, 0},
        {"a period excludes everything", Level{10}, {}, {}, {}, Level{0, eeAlways}, Level{30, eeNever},
         Level{10, eeNever}, 0},
        {"the period and the fee earner count", {}, {}, {}, {}, Level{15}, Level{10}, {}, 25},
    };
    for (const ChainCase& C : Cases) {
        // Clearing the list takes away the object Period pointed to, so the member is set again
        // before anything uses it. The new period has a start but no end, and still covers the
        // item of 10 March.
        Bill.Enhancement()->Periods()->Clear();
        Period = static_cast<TPeriodEnh*>(Bill.Enhancement()->Periods()->Add(nullptr, -1));
        Period->SetStartDateStr(QStringLiteral("1/3/2020"));
        // SetLevel skips empty levels, so without this reset the percentages of the previous case
        // would leak into the next one.
        for (TKRGlobal* Ob : std::initializer_list<TKRGlobal*>{Item, Party, Part, &Bill, Period, FE, Partner})
            SetLevel(Ob, Level{0, eeNo});
        SetLevel(Item, C.Specific);
        SetLevel(Party, C.PartyL);
        SetLevel(Part, C.PartL);
        SetLevel(&Bill, C.BillL);
        SetLevel(Period, C.PeriodL);
        SetLevel(FE, C.FeeEarner);
        SetLevel(Partner, C.Category);
        EXPECT_EQ(Item->CumulativeEnhancement(), Currency::FromPounds(C.Expected)) << C.Name;
    }
}

TEST_F(Enhancements, ThePeriodCountsOnlyForWorkDatedInIt)
{
    SetLevel(Period, Level{15});
    EXPECT_EQ(Item->CumulativeEnhancement(), Currency::FromPounds(15));
    // One day after the period's last day, so its 15 per cent no longer counts.
    Item->SetDate(QStringLiteral("1/4/2020"));
    EXPECT_EQ(Item->CumulativeEnhancement(), Currency());
    // Undated work (a routine row) meets no period.
    Currency Normal, Overridden;
    bool OverriddenOnly = false;
    // The null argument stands where the date of the work would go, so the period's 15 per cent
    // has nothing to match.
    Part->CumulativeEnhancement(rcPreparation, 0, nullptr, Normal, Overridden, OverriddenOnly);
    EXPECT_EQ(Normal, Currency());
}

TEST_F(Enhancements, AnInterPartesCategoryGivesWayToTheScheduleCategory)
{
    FE->SetCategoryIndex(1); // Grade A, inter partes
    // The two categories get different figures, 10 and 7, so each result tells which of them was
    // used.
    SetLevel(GradeA, Level{10});
    SetLevel(Partner, Level{7});
    // Without a schedule category the inter-partes category counts, but has
    // no line of its own on an exported bill.
    EXPECT_EQ(Item->CumulativeEnhancement(), Currency::FromPounds(10));
    EXPECT_EQ(Item->EnhancementComposition(), QStringLiteral("Category Enhancement: 10%\r\n"));
    TEnhancementLevels Levels;
    Item->EnhancementBreakdown(Levels, nullptr);
    EXPECT_EQ(Levels.Category, Currency());
    EXPECT_EQ(Levels.CategoryTheory, Currency());

    // The legal-aid schedule category takes its place.
    FE->SetSchCategoryIndex(0);
    EXPECT_EQ(Item->CumulativeEnhancement(), Currency::FromPounds(7));
    EXPECT_EQ(Item->EnhancementComposition(), QStringLiteral("Category Enhancement: 7%\r\n"));
    Item->EnhancementBreakdown(Levels, nullptr);
    EXPECT_EQ(Levels.Category, Currency::FromPounds(7));

    // A legal-aid category of the fee earner is used as it is.
    FE->SetCategoryIndex(0);
    // Without a schedule category, the 12 per cent can come only from the fee earner's own
    // category.
    FE->SetSchCategoryIndex(-1);
    SetLevel(Partner, Level{12});
    EXPECT_EQ(Item->CumulativeEnhancement(), Currency::FromPounds(12));
}

TEST_F(Enhancements, BreakdownByLevel)
{
    // Five levels with five different percentages, so a figure that lands in the wrong field shows
    // up.
    SetLevel(&Bill, Level{20});
    SetLevel(Part, Level{5});
    SetLevel(Period, Level{15});
    SetLevel(FE, Level{10});
    SetLevel(Partner, Level{4});
    PeriodLines Lines;
    TEnhancementLevels Levels;
    Item->EnhancementBreakdown(Levels, &Lines);
    EXPECT_EQ(Levels.Bill, Currency::FromPounds(20));
    EXPECT_EQ(Levels.Part, Currency::FromPounds(5));
    EXPECT_EQ(Levels.FeeEarner, Currency::FromPounds(10));
    EXPECT_EQ(Levels.Category, Currency::FromPounds(4));
    ASSERT_EQ(Lines.Items.size(), 1u);
    EXPECT_EQ(Lines.Items[0]->Rate, Currency::FromPounds(15));
    // The period has no description, so the text falls back on "work carried out", and the dates
    // are padded to two digits.
    EXPECT_EQ(Lines.Items[0]->FullDescription, QStringLiteral("work carried out between 01/03/2020 and 31/03/2020"));
    EXPECT_EQ(Levels.EnhText, QStringLiteral("(AH)")) << "the fee earner's initials";

    // An item that excludes everything: later levels keep only their
    // theoretical percentages.
    SetLevel(Item, Level{0, eeAlways});
    // A fresh object, so nothing from the first breakdown can be mistaken for a result of the
    // second.
    TEnhancementLevels None;
    PeriodLines NoLines;
    Item->EnhancementBreakdown(None, &NoLines);
    EXPECT_EQ(None.Bill, Currency());
    EXPECT_EQ(None.FeeEarner, Currency());
    EXPECT_EQ(None.BillTheory, Currency::FromPounds(20));
    EXPECT_EQ(None.PartTheory, Currency::FromPounds(5));
    EXPECT_EQ(None.FeeEarnerTheory, Currency::FromPounds(10));
    EXPECT_EQ(None.CategoryTheory, Currency::FromPounds(4));
    ASSERT_EQ(NoLines.Items.size(), 1u);
    EXPECT_EQ(NoLines.Items[0]->Rate, Currency());
    // The period still gets its line. Its rate is zero, and the 15 per cent it would have given is
    // kept as the theoretical rate.
    EXPECT_EQ(NoLines.Items[0]->Theoretical, Currency::FromPounds(15));
    EXPECT_TRUE(None.EnhText.isEmpty());
}

TEST_F(Enhancements, OnlyOverridingLevelsTurnThePeriodicLinesToTheirOverriddenRates)
{
    // The part excludes the ordinary levels, and the period overrides that exclusion, so only the
    // period's 15 per cent is left.
    SetLevel(Part, Level{0, eeYes});
    SetLevel(Period, Level{15, eeNever});
    PeriodLines Lines;
    TEnhancementLevels Levels;
    Item->EnhancementBreakdown(Levels, &Lines);
    EXPECT_TRUE(Lines.OverriddenOnly);
    ASSERT_EQ(Lines.Items.size(), 1u);
    // UseOverriddenRates has copied the overridden rate into Rate by now, so 15 here shows that
    // the overridden rate was set on the line.
    EXPECT_EQ(Lines.Items[0]->Rate, Currency::FromPounds(15));
    EXPECT_EQ(Item->CumulativeEnhancement(), Currency::FromPounds(15));
}

// The text reports the setting of each level and not its effect: the bill's 20 per cent is listed
// although the category's exclusion would drop it from the sum. Every line but the last ends with
// a line break.
TEST_F(Enhancements, CompositionReadsFromTheBillToTheItem)
{
    SetLevel(&Bill, Level{20});
    SetLevel(FE, Level{10});
    SetLevel(Partner, Level{0, eeYes});
    SetLevel(Period, Level{15});
    SetLevel(Part, Level{5});
    SetLevel(Party, Level{0, eeNever});
    SetLevel(Item, Level{12});
    EXPECT_EQ(Item->EnhancementComposition(),
              QStringLiteral("Bill Enhancement: 20%\r\n"
                             "Fee Earner Enhancement: 10%\r\n"
                             "Category Enhancement: Excluded\r\n"
                             "Periodic Enhancement (01/03/2020 - 31/03/2020): 15%\r\n"
                             "Part Enhancement: 5%\r\n"
                             "Party Enhancement: Exclude Never\r\n"
                             "Specific Enhancement: 12%"));
    // Levels without a percentage or an exclusion have no line.
    SetLevel(&Bill, Level{0});
    // Level{0} also sets the exclusion back to eeNo. The category therefore loses its "Excluded"
    // line as well, and the period comes first.
    SetLevel(FE, Level{0});
    SetLevel(Partner, Level{0});
    SetLevel(Part, Level{0, eeAlways});
    EXPECT_TRUE(Item->EnhancementComposition().startsWith(QStringLiteral("Periodic Enhancement (")));
    EXPECT_TRUE(Item->EnhancementComposition().contains(QStringLiteral("Part Enhancement: Exclude Always\r\n")));
}

TEST_F(Enhancements, FeeEarnerAndCategoryFigureIgnoresExclusions)
{
    SetLevel(FE, Level{10, eeAlways});
    SetLevel(Partner, Level{5, eeYes});
    SetLevel(&Bill, Level{20});
    // 10 for the fee earner and 5 for the category make 15. Their exclusions are passed over, and
    // the bill's 20 is no part of this figure.
    EXPECT_EQ(Bill.CategoryFEEnhancement(rcPreparation, 0), Currency::FromPounds(15));
    EXPECT_EQ(Bill.CategoryFEEnhancement(rcPreparation, 7), Currency()) << "no such assignment";
    FE->SetCategoryIndex(-1);
    // With no category linked, the fee earner's 10 is all that remains.
    EXPECT_EQ(Bill.CategoryFEEnhancement(rcPreparation, 0), Currency::FromPounds(10));
}

// Periods

struct PeriodCase
{
    // An empty start or end leaves the period open on that side.
    const char* Start;
    const char* End;
    const char* Description;
    const char* Expected;
};

TEST_F(Enhancements, FullDescriptionOfAPeriod)
{
    // A period without dates has no text even if it has a description. With one date the text says
    // after or before, with two equal dates it says on, and with two different ones between.
    const std::vector<PeriodCase> Cases = {
        {"", "", "Urgency", ""},
        {"1/3/2020", "", "Urgency", "Urgency after 01/03/2020"},
        {"", "31/3/2020", "", "work carried out before 31/03/2020"},
        {"5/3/2020", "5/3/2020", "Trial", "Trial on 05/03/2020"},
        {"1/3/2020", "31/3/2020", "Trial", "Trial between 01/03/2020 and 31/03/2020"},
    };
    for (const PeriodCase& C : Cases) {
        TPeriodEnh P;
        P.SetStartDateStr(QString::fromLatin1(C.Start));
        P.SetEndDateStr(QString::fromLatin1(C.End));
        P.SetDescription(QString::fromLatin1(C.Description));
        EXPECT_EQ(P.FullDescription(), QString::fromLatin1(C.Expected)) << C.Start << " - " << C.End;
        // Only the dates decide: a description alone leaves the period blank.
        EXPECT_EQ(P.IsBlank(), !*C.Start && !*C.End);
    }
}

struct RangeCase
{
    const char* Start;
    const char* End;
    const char* Work;
    bool Expected;
};

TEST_F(Enhancements, WhetherWorkLiesInAPeriod)
{
    // Both end days belong to the period, and a period without dates holds nothing. Work dated as
    // a month or a range has to fit in whole: March 2020 starts before 15 March and so fails
    // there, but fits 1 to 31 March, while 30 March to 2 April runs over the end.
    const std::vector<RangeCase> Cases = {
        {"", "", "5/3/2020", false},
        {"1/3/2020", "", "1/3/2020", true},
        {"1/3/2020", "", "29/2/2020", false},
        {"1/3/2020", "", "12/6/2031", true},
        {"1/3/2020", "", "", false},
        {"15/3/2020", "", "March 2020", false},
        {"", "15/3/2020", "March 2020", false},
        {"1/3/2020", "31/3/2020", "March 2020", true},
        {"", "31/3/2020", "31/3/2020", true},
        {"1/3/2020", "31/3/2020", "30/3/2020 - 2/4/2020", false},
    };
    for (const RangeCase& C : Cases) {
        TPeriodEnh P;
        P.SetStartDateStr(QString::fromLatin1(C.Start));
        P.SetEndDateStr(QString::fromLatin1(C.End));
        TkrDate Work(nullptr, true);
        Work.SetDateStr(QString::fromLatin1(C.Work));
        EXPECT_EQ(P.DateIsInRange(Work), C.Expected) << C.Start << " - " << C.End << " holds " << C.Work;
    }
}

TEST_F(Enhancements, MergedPeriodsWiden)
{
    TPeriodEnh Into, From;
    Into.SetStartDateStr(QStringLiteral("10/3/2020"));
    Into.SetEndDateStr(QStringLiteral("20/3/2020"));
    From.SetStartDateStr(QStringLiteral("1/3/2020"));
    From.SetEndDateStr(QStringLiteral("31/3/2020"));
    // Takes the earlier start and the later end: 10 to 20 March merged with 1 to 31 March becomes
    // 1 to 31 March.
    Into.Merge(&From);
    EXPECT_EQ(Into.StartDateStr(), QStringLiteral("01/03/2020"));
    EXPECT_EQ(Into.EndDateStr(), QStringLiteral("31/03/2020"));

    TPeriodEnh Narrow;
    Narrow.SetStartDateStr(QStringLiteral("15/3/2020"));
    Narrow.SetEndDateStr(QStringLiteral("16/3/2020"));
    // A period inside the present one changes neither date, so a merge never narrows.
    Into.Merge(&Narrow);
    EXPECT_EQ(Into.StartDateStr(), QStringLiteral("01/03/2020"));
    EXPECT_EQ(Into.EndDateStr(), QStringLiteral("31/03/2020"));
}

TEST_F(Enhancements, APeriodKeepsItsDatesThroughTheFile)
{
    Period->SetDescription(QStringLiteral("Urgency"));
    // Leaves the period open at its end, so the round trip covers an empty date as well as a
    // filled one.
    Period->SetEndDateStr(QString());
    SetLevel(Period, Level{15});
    TXmlDocument Doc;
    kr::test::WriteXml(*Period, Doc.CreateRoot(u"0"));
    EXPECT_FALSE(Doc.Root().FindChild(u"Start").IsNull());
    // The element for the end is written even though that date is empty.
    EXPECT_FALSE(Doc.Root().FindChild(u"End").IsNull());
    TPeriodEnh FromXml;
    kr::test::ReadXml(FromXml, Doc.Root());
    TPeriodEnh FromBody;
    kr::test::ReadBody(FromBody, kr::test::WriteBody(*Period));
    // Both forms, XML and body, must bring back the same dates and description.
    for (TPeriodEnh* Back : {&FromXml, &FromBody}) {
        EXPECT_EQ(Back->StartDateStr(), QStringLiteral("01/03/2020"));
        EXPECT_TRUE(Back->EndDate()->IsBlankDate());
        EXPECT_EQ(Back->FullDescription(), QStringLiteral("Urgency after 01/03/2020"));
    }

    TPeriodEnh Copy;
    Copy.Assign(&FromXml);
    EXPECT_EQ(Copy.FullDescription(), FromXml.FullDescription());
}

TEST_F(Enhancements, TypingAPeriodDateChangesTheEnhancementOfDatedWork)
{
    SetLevel(Period, Level{15});
    EXPECT_EQ(Item->CumulativeEnhancement(), Currency::FromPounds(15));
    // Moves the start to the day after the item's date. The item drops from 15 per cent to nothing
    // without being changed itself, so the period is looked up afresh for each figure.
    Period->SaveCellData(cgcStartDate, QStringLiteral("11/3/2020"));
    EXPECT_EQ(Period->DataString(cgcStartDate, false, false), QStringLiteral("11/03/2020"));
    EXPECT_EQ(Item->CumulativeEnhancement(), Currency());
}

} // namespace
