// The container lines of the exported bill: money texts by total type,
// counts, category texts, mixed rate classes, the procedural step's scheme
// texts, and the party lines' counts and records.

#include "core/framework/formatpatterns.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokens.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/ownerwalk.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

QString Field(TkrObj& Ob, const char* Name, const char* Format = "")
{
    return Ob.TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"), QLatin1String(Name),
                               QLatin1String(Format))
        .Text();
}

class BillContainers : public ::testing::Test
{
protected:
    TExportingBillSchItem* Add(TExportingList* List, TGridObject* Owner, bool CLS,
                               TExportWorkType Kind = ewtProfit, TEnhSummaryType Enh = estNone)
    {
        auto* L = List->Append(std::make_unique<TExportingBillSchItem>(Owner, 0, List, dtDocuments));
        L->SetCLS(CLS);
        L->SetWorkType(Kind);
        L->SetEnhType(Enh);
        return L;
    }

    TTestKarvell App;
    TExportingBill Bill;
    TExportingBillPart Part{&Bill};
    TExportingBillContainerItem Row{&Part, 0, nullptr, dtDocuments};
};

TEST_F(BillContainers, MoneyTextsFollowTheTotalType)
{
    Row.SetAmount(Money("300"));
    Row.SetAmountCLS(Money("100"));
    Row.SetAmountIP(Money("200"));
    Row.SetCoreAmount(Money("60"));
    Row.SetEnhAmount(Money("40"));
    Row.SetVat(Money("60"));
    Row.SetVATCLS(Money("20"));
    Row.SetVATIP(Money("40"));
    Row.SetCoreVat(Money("12"));
    Row.SetEnhVat(Money("8"));
    const int Pad = Row.Padding();
    auto M = [&](const char* V) { return FormatMoneyPattern(Money(V), QString(), Pad); };
    struct Case
    {
        TBillTotalType Type;
        QString Amount, AmountCLS, Vat, VatCLS;
    };
    for (const Case& C : {Case{bttWhole, M("300"), M("100"), M("60"), M("20")},
                          Case{bttCore, M("60"), M("60"), M("12"), M("12")},
                          Case{bttEnh, M("40"), M("40"), M("8"), M("8")},
                          Case{bttIP, M("200"), QString(), M("40"), QString()}}) {
        Row.SetTotalType(C.Type);
        EXPECT_EQ(Field(Row, "AMOUNT"), C.Amount) << C.Type;
        EXPECT_EQ(Field(Row, "AMOUNTCLS"), C.AmountCLS) << C.Type;
        EXPECT_EQ(Field(Row, "VAT"), C.Vat) << C.Type;
        EXPECT_EQ(Field(Row, "VATCLS"), C.VatCLS) << C.Type;
    }
    EXPECT_EQ(Pad, 3);
}

// A line's money aligns to the whole pounds of its container's amount as
// the amount is when asked: within one walk (where the width is kept), from
// walk to walk, and outside any walk; for a plain container and a step.
TEST_F(BillContainers, LinesAlignToTheAmountTheirContainerHasNow)
{
    TExportingBillProcSchItem Step{&Part, 0, nullptr, dtProcSteps};
    auto* Doc = Row.Items()->Append(std::make_unique<TExportingBillSchItem>(&Row, 0, Row.Items(), dtDocuments));
    auto* StepAtt =
        Step.Items()->Append(std::make_unique<TExportingBillSchItem>(&Step, 0, Step.Items(), dtProcStepAtts));
    struct Case
    {
        const char* Amount;
        int Width;
    };
    // Rounded to the penny first: 9.995 has two characters of pounds.
    const Case Cases[] = {{"9.99", 1}, {"9.995", 2}, {"123456.78", 6}, {"-12", 3}, {"0", 1}, {"99.994", 2},
                          {"100", 3}};
    enum TWalks { OneWalk, WalkEach, NoWalk };
    for (const TWalks Walks : {OneWalk, WalkEach, NoWalk}) {
        std::optional<kr::billmodel::TOwnerWalk> Outer;
        if (Walks == OneWalk)
            Outer.emplace();
        for (const Case& C : Cases) {
            std::optional<kr::billmodel::TOwnerWalk> Own;
            if (Walks == WalkEach)
                Own.emplace();
            Row.SetAmount(Money(C.Amount));
            Step.SetAmount(Money(C.Amount));
            EXPECT_EQ(Doc->Padding(), C.Width) << C.Amount << " walks " << Walks;
            EXPECT_EQ(Doc->Padding(), C.Width) << C.Amount << " asked again, walks " << Walks;
            EXPECT_EQ(StepAtt->Padding(), C.Width) << C.Amount << " walks " << Walks;
        }
    }
}

TEST_F(BillContainers, CountsBySummaryAndByAttendance)
{
    Add(Row.Summary(), &Row, true);
    Add(Row.Summary(), &Row, false);
    Add(Row.Summary(), &Row, false);
    EXPECT_EQ(Field(Row, "SUMMARYCOUNT"), QStringLiteral("3"));
    EXPECT_EQ(Field(Row, "SUMMARYCOUNTCLS"), QStringLiteral("1"));
    EXPECT_EQ(Field(Row, "SUMMARYCOUNTIP"), QStringLiteral("2"));

    Add(Row.Items(), &Row, true);
    Add(Row.Items(), &Row, true, ewtProfit, estCumulative);
    Add(Row.Items(), &Row, false, ewtCounselAtts);
    Add(Row.Items(), &Row, false, ewtExpert);
    Add(Row.Disbs(), &Row, true, ewtDisb);
    EXPECT_EQ(Row.AttsCount(0), 3) << "the enhancement line counts as an attendance";
    EXPECT_EQ(Row.ActualAttsCount(0), 2) << "but not as an actual one";
    EXPECT_EQ(Row.AttsCountCLS(), 2);
    EXPECT_EQ(Row.AttsCountIP(), 1);
    EXPECT_EQ(Row.DisbsCount(0), 2);
    EXPECT_EQ(Row.DisbsCountCLS(), 1);
}

TEST_F(BillContainers, BothCountsAtOnceMatchEachAlone)
{
    Add(Row.Items(), &Row, true);
    Add(Row.Items(), &Row, false, ewtProfit, estCumulative);
    Add(Row.Items(), &Row, true, ewtCounselAtts, estCumulative);
    Add(Row.Items(), &Row, false, ewtCounselAtts);
    Add(Row.Items(), &Row, true, ewtExpert);
    // A container among the items counts its own attendances.
    auto* Inner =
        Row.Items()->Append(std::make_unique<TExportingBillContainerItem>(&Row, 0, Row.Items(), dtDocuments));
    Add(Inner->Items(), Inner, true);
    Add(Inner->Items(), Inner, false, ewtProfit, estCumulative);
    Add(Inner->Items(), Inner, false);
    for (int Count : {0, 1, 2})
        for (int Actual : {0, 1, 2}) {
            const auto Both = Row.AttsCounts(Count, Actual);
            EXPECT_EQ(Both.Count, Row.AttsCount(Count)) << Count << ' ' << Actual;
            EXPECT_EQ(Both.Actual, Row.ActualAttsCount(Actual)) << Count << ' ' << Actual;
        }
    EXPECT_EQ(Row.AttsCount(2), 3);
    EXPECT_EQ(Row.ActualAttsCount(2), 4) << "the inner container's attendances count whatever the claim";
}

// While lines are written out a container's counts are read once per walk:
// they still follow the lines that join or leave its items during the walk,
// a line changed between two walks, and an inner container put among them.
TEST_F(BillContainers, CountsInAWalkFollowTheItems)
{
    Add(Row.Items(), &Row, true);
    Add(Row.Items(), &Row, false, ewtProfit, estCumulative);
    TExportingBillSchItem* Changing = Add(Row.Items(), &Row, true, ewtCounselAtts);
    Add(Row.Items(), &Row, false, ewtExpert);
    // Counts and actual counts for the claims 0 (all), 1, 2 and 3 (one no
    // line passes), each pair of them asked.
    using TByClaim = std::array<int, 4>;
    auto Expect = [&](const TByClaim& Count, const TByClaim& Actual, const char* When) {
        for (int C = 0; C < 4; ++C)
            for (int A = 0; A < 4; ++A) {
                const auto Both = Row.AttsCounts(C, A);
                EXPECT_EQ(Both.Count, Count[C]) << When << ": claims " << C << ' ' << A;
                EXPECT_EQ(Both.Actual, Actual[A]) << When << ": claims " << C << ' ' << A;
            }
    };
    Expect({3, 1, 2, 0}, {2, 0, 2, 0}, "outside any walk");
    {
        const kr::billmodel::TOwnerWalk Walk;
        Expect({3, 1, 2, 0}, {2, 0, 2, 0}, "in a walk");
        Expect({3, 1, 2, 0}, {2, 0, 2, 0}, "asked again");
        TExportingBillSchItem* Joined = Add(Row.Items(), &Row, false);
        Expect({4, 2, 2, 0}, {3, 1, 2, 0}, "a line joined");
        {
            const kr::billmodel::TOwnerWalk Nested;
            Expect({4, 2, 2, 0}, {3, 1, 2, 0}, "a nested walk");
        }
        Row.Items()->Delete(Joined, true);
        Expect({3, 1, 2, 0}, {2, 0, 2, 0}, "the line left");
    }
    Changing->SetCLS(false);
    const kr::billmodel::TOwnerWalk Later;
    Expect({3, 2, 1, 0}, {2, 1, 1, 0}, "a line's claim changed between walks");
    // An inner container's attendances count whatever the claim, as actual
    // ones.
    auto* Inner =
        Row.Items()->Append(std::make_unique<TExportingBillContainerItem>(&Row, 0, Row.Items(), dtDocuments));
    Add(Inner->Items(), Inner, true);
    Expect({4, 2, 2, 0}, {3, 2, 2, 1}, "an inner container joined");
}

TEST_F(BillContainers, ItemsOfOtherClassesAmongTheLinesAreNotCounted)
{
    // Lines of the bill, a line of no bill class and a container, one after
    // another, so that each class is met again after another.
    auto Plain = [&] {
        auto* L = Row.Items()->Append(std::make_unique<TExportingRatesItem>(&Row, 0, Row.Items(), dtDocuments));
        L->SetWorkType(ewtProfit);
    };
    Add(Row.Items(), &Row, false);
    Plain();
    Add(Row.Items(), &Row, true);
    auto* Inner =
        Row.Items()->Append(std::make_unique<TExportingBillContainerItem>(&Row, 0, Row.Items(), dtDocuments));
    Add(Inner->Items(), Inner, false);
    Plain();
    Add(Row.Items(), &Row, false, ewtCounselAtts);
    EXPECT_EQ(Row.AttsCount(0), 4);
    EXPECT_EQ(Row.AttsCountIP(), 3);
    EXPECT_EQ(Row.AttsCounts(1, 2).Count, 3);
    EXPECT_EQ(Row.AttsCounts(1, 2).Actual, 2);
    EXPECT_TRUE(Row.HasAtts(2));
}

// A list's items of several classes, each met again after another, asked as
// bill lines: the answer kept for the class met last is never another's.
TEST_F(BillContainers, BillLineAtTellsEachClassApart)
{
    TExportingList* Items = Row.Items();
    TExportingBillSchItem* First = Add(Items, &Row, false);
    Items->Append(std::make_unique<TExportingRatesItem>(&Row, 0, Items, dtDocuments));
    auto* Inner = Items->Append(std::make_unique<TExportingBillContainerItem>(&Row, 0, Items, dtDocuments));
    TExportingBillSchItem* Last = Add(Items, &Row, true);
    Items->Append(std::make_unique<TExportingRatesItem>(&Row, 0, Items, dtDocuments));
    const TExportingBillSchItem* Expected[] = {First, nullptr, Inner, Last, nullptr};
    for (int Round = 0; Round < 2; ++Round)
        for (int i = 0; i < Items->Count(); ++i)
            EXPECT_EQ(kr::billmodel::BillLineAt(Items, i), Expected[i]) << "item " << i << " round " << Round;
    EXPECT_EQ(kr::billmodel::BillLineAt(Items, 0), First) << "a line after a rate item";
    EXPECT_EQ(kr::billmodel::BillLineAt(Items, 0), First) << "the same class twice";
}

TEST_F(BillContainers, FirstCategoryIsEmptyForThePartsDefault)
{
    Add(Row.Items(), &Row, true)->SetCategoryName(QStringLiteral("Partner"));
    Add(Row.Items(), &Row, true)->SetCategoryName(QStringLiteral("Trainee"));
    Bill.SetGroupWorkByFeeEarner(false);
    EXPECT_EQ(Field(Row, "CATEGORYITEMNAMEFIRST"), QStringLiteral("Partner"));
    EXPECT_EQ(Field(Row, "CATEGORYITEMNAMESALL"), QStringLiteral("Partner/Trainee"));
    Part.SetDefaultCategory(QStringLiteral("Partner"));
    EXPECT_EQ(Field(Row, "CATEGORYITEMNAMEFIRSTNONDEFAULT"), QString());
    Part.SetDefaultCategory(QStringLiteral("None"));
    EXPECT_EQ(Field(Row, "CATEGORYITEMNAMEFIRSTNONDEFAULT"), QStringLiteral("Partner"));
}

// A line names its category only where it differs from the first line's,
// as the two print: escaped, and in the case its format asks for.
TEST_F(BillContainers, CategoryNamedWhereItDiffersFromTheFirstLines)
{
    Bill.SetGroupWorkByFeeEarner(false);
    struct Case
    {
        const char* First;
        const char* Own;
        const char* Format;
        QString Expected;
    };
    const Case Cases[] = {
        {"Partner", "Partner", "", QString()},
        {"Partner", "partner", "", QStringLiteral("partner")},
        {"Partner", "Trainee", "", QStringLiteral("Trainee")},
        {"Partner", "Trainee", "A", QStringLiteral("TRAINEE")},
        {"Partner", "Part {1}", "", QStringLiteral("Part \\'7b1\\'7d")},
        {"A-B", "A\x02" "B", "", QString()},
        {"A\x02" "B", "A-B", "", QString()},
        {"A\x02" "B", "A\x02" "C", "", QStringLiteral("A-C")},
        {"Partner", "Part\\ner", "", QStringLiteral("Part\\'5cner")},
        {"", "Trainee", "", QString()},
    };
    for (const Case& C : Cases) {
        TExportingBillContainerItem Own{&Part, 0, nullptr, dtDocuments};
        TExportingBillSchItem* First = Add(Own.Items(), &Own, false);
        First->SetCategoryName(QString::fromLatin1(C.First));
        TExportingBillSchItem* Line = Add(Own.Items(), &Own, false);
        Line->SetCategoryName(QString::fromLatin1(C.Own));
        EXPECT_EQ(Field(*First, "CATEGORYITEMNAMEIFDIFFERENT"), QString()) << "the first line itself";
        EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT", C.Format), C.Expected) << C.First << " / " << C.Own;
    }
}

// The first line's name is kept in the container for one walk and one
// wording: a later export sees a line moved to another category, and the
// wording changing within a walk (as its sections are written) is followed.
TEST_F(BillContainers, FirstLinesNameKeptForOneWalkAndWording)
{
    for (const bool Walks : {true, false}) {
        SCOPED_TRACE(Walks ? "a walk per export" : "no walk");
        TExportingBillContainerItem Own{&Part, 0, nullptr, dtDocuments};
        TExportingBillSchItem* First = Add(Own.Items(), &Own, false);
        TExportingBillSchItem* Line = Add(Own.Items(), &Own, false);
        First->SetCategoryName(QStringLiteral("Partner"));
        First->SetCategoryName2(QStringLiteral("Grade B"));
        First->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        Line->SetCategoryName(QStringLiteral("Trainee {2}"));
        Line->SetCategoryName2(QStringLiteral("Grade B"));
        Line->SetFeeEarnerName(QStringLiteral("Bob Day"));
        Bill.SetGroupWorkByFeeEarner(false);
        Bill.DocsProperties()->SetCategoryDescriptionItem(cdiDescription1);
        {
            std::optional<kr::billmodel::TOwnerWalk> Walk;
            if (Walks)
                Walk.emplace();
            for (int Ask = 0; Ask < 2; ++Ask) {
                EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT"), QStringLiteral("Trainee \\'7b2\\'7d"));
                EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT", "A"), QStringLiteral("TRAINEE \\'7b2\\'7d"));
            }
            Bill.DocsProperties()->SetCategoryDescriptionItem(cdiDescription2);
            EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT"), QString()) << "the same second description";
            Bill.SetGroupWorkByFeeEarner(true);
            EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT"), QStringLiteral("Bob Day"));
            Bill.SetGroupWorkByFeeEarner(false);
            Bill.DocsProperties()->SetCategoryDescriptionItem(cdiDescription1);
            EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT"), QStringLiteral("Trainee \\'7b2\\'7d"));
        }
        // Between two exports the first line moves to the line's category,
        // then the line to another.
        First->SetCategoryName(QStringLiteral("Trainee {2}"));
        {
            std::optional<kr::billmodel::TOwnerWalk> Walk;
            if (Walks)
                Walk.emplace();
            EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT"), QString());
        }
        char16_t Raw[] = u"Clerk {1}";
        Line->SetCategoryName(QString::fromRawData(reinterpret_cast<const QChar*>(Raw), 9));
        {
            std::optional<kr::billmodel::TOwnerWalk> Walk;
            if (Walks)
                Walk.emplace();
            EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT"), QStringLiteral("Clerk \\'7b1\\'7d"));
        }
        // A name that is raw data its owner writes over is escaped afresh.
        Raw[0] = u'B';
        {
            std::optional<kr::billmodel::TOwnerWalk> Walk;
            if (Walks)
                Walk.emplace();
            EXPECT_EQ(Field(*Line, "CATEGORYITEMNAMEIFDIFFERENT"), QStringLiteral("Blerk \\'7b1\\'7d"));
        }
        Line->SetCategoryName(QString());
    }
}

// A rate class's short text is the template's phrase for it. A phrase
// without a token says the same for every line and is kept in the container
// for the walk; one with a token is filled for each line; each export sees
// the phrase and the lines' rate classes as they are then.
TEST_F(BillContainers, RateClassTextsKeptOnlyWhereThePhraseSaysTheSameForEveryLine)
{
    TExportingTemplate T{QStringLiteral("T"), QString(), QString(), true, true, false, false, false, QString()};
    TBillExportOptions* Options = T.ExportOptions()->BillEP();
    TExportPhrase* Hourly = Options->RatesHourly();
    TExportPhrase* Calls = Options->RatesTC();
    Hourly->SetUseLocal(true);
    Calls->SetUseLocal(true);
    Calls->SetPhrase(QStringLiteral("calls"));
    TExportingBillSchItem* One = Add(Row.Items(), &Row, false);
    TExportingBillSchItem* Two = Add(Row.Items(), &Row, false);
    One->SetDescription(QStringLiteral("One"));
    Two->SetDescription(QStringLiteral("Two"));
    // The phrase as the template fills it for a line, asked afresh.
    const auto Filled = [&T](TExportPhrase* Phrase, TExportingBillSchItem* L) {
        TkrObjTokenData Data(L);
        return EvaluatePhrase(&T, Phrase, &Data);
    };
    struct Export
    {
        const char* Phrase;
        TRateClass Second;
    };
    const Export Exports[] = {
        {"hourly", rcPreparation},
        {"$DATA.Description$ hourly", rcPreparation},
        {"by the hour", rcPreparation},
        {"by the hour", rcTC},
        {"$DATA.Description$ hourly", rcTC},
    };
    for (const bool Walks : {true, false})
        for (const Export& E : Exports) {
            SCOPED_TRACE(std::string(E.Phrase) + (Walks ? " in a walk" : " without a walk"));
            Hourly->SetPhrase(QString::fromLatin1(E.Phrase));
            One->SetRateClass(rcPreparation);
            Two->SetRateClass(E.Second);
            std::optional<kr::billmodel::TOwnerWalk> Walk;
            if (Walks)
                Walk.emplace();
            for (int Ask = 0; Ask < 2; ++Ask) {
                EXPECT_EQ(One->RateClassShortStr(&T), Filled(Hourly, One));
                EXPECT_EQ(Two->RateClassShortStr(&T), Filled(E.Second == rcTC ? Calls : Hourly, Two));
            }
        }
    EXPECT_NE(Filled(Hourly, One), Filled(Hourly, Two)) << "the phrase with a token differs by line";
    EXPECT_EQ(One->RateClassShortStr(nullptr), QStringLiteral("Preparation")) << "asked by no template";
}

TEST_F(BillContainers, EnhancementQueriesAndMixedRecords)
{
    TExportingBillSchItem* L = Add(Row.Items(), &Row, true);
    L->SetCategoryName(QStringLiteral("Partner"));
    EXPECT_FALSE(Row.HasCategoryEnhancement(QString()));
    L->SetCatEnh(Money("10"));
    EXPECT_TRUE(Row.HasCategoryEnhancement(QString())) << "an empty name matches every line";
    EXPECT_TRUE(Row.HasCategoryEnhancement(QStringLiteral("PARTNER")));
    EXPECT_FALSE(Row.HasCategoryEnhancement(QStringLiteral("Trainee")));

    std::vector<int> Periodic;
    TExportingBillContainerItem::PeriodicEnhMixedRateClass(Periodic, 5, true);
    EXPECT_EQ(Periodic, (std::vector<int>{0, 0, 0, 0, 0, 1}));
    TExportingBillContainerItem::PeriodicEnhMixedRateClass(Periodic, -1, true);
    EXPECT_EQ(Periodic.size(), 6u);

    Row.EnhAnalysisMixedRCFound(estCategory, QStringLiteral("Partner"), -1, -1);
    Row.EnhAnalysisMixedRCFound(estPeriodic, QString(), 2, -1);
    Row.EnhAnalysisMixedRCFound(estBill, QString(), -1, -1);
    EXPECT_TRUE(Row.HasMixedEnhRateClasses(estCategory, QStringLiteral("Partner"), -1));
    EXPECT_FALSE(Row.HasMixedEnhRateClasses(estCategory, QStringLiteral("partner"), -1));
    EXPECT_TRUE(Row.HasMixedEnhRateClasses(estPeriodic, QString(), 2));
    EXPECT_FALSE(Row.HasMixedEnhRateClasses(estPeriodic, QString(), 7));
    EXPECT_TRUE(Row.BillEnhHasMixedRateClass());
    EXPECT_FALSE(Row.HasMixedEnhRateClasses(estCumulative, QString(), -1));
}

class BillStepLine : public BillContainers
{
protected:
    TExportingBillProcSchItem Step{&Part};
};

TEST_F(BillStepLine, SchemeFeesUnderlineTheLastAmount)
{
    Step.FASStandardFeeNet = Money("100");
    Step.FASTravelBoltOnsNet = Money("20");
    const QString Std = FormatMoneyPattern(Money("100"), QString(), 0);
    const QString Travel = FormatMoneyPattern(Money("20"), QString(), 0);
    EXPECT_EQ(Field(Step, "FASSTANDARDFEE"), Std);
    EXPECT_EQ(Field(Step, "FASTRAVELBOLTONS"), QStringLiteral("{\\ul ") + Travel + QStringLiteral("}"));
    Step.FASTravelBoltOnsNet = Currency();
    EXPECT_EQ(Field(Step, "FASSTANDARDFEE"), QStringLiteral("{\\ul ") + Std + QStringLiteral("}"));
    EXPECT_EQ(Field(Step, "FASTOTAL"), Std);
    EXPECT_EQ(Field(Step, "FASTRAVELBOLTONS"), QString());
}

TEST_F(BillStepLine, SchemeTexts)
{
    struct Case
    {
        TFASHearingType Type;
        const char* Units;
        const char* Word;
    };
    for (const Case& C : {Case{fhtFinal, "1.5", " days"}, Case{fhtInterim, "1", " unit"},
                          Case{fhtFDR, "2", " units"}}) {
        Step.FASHearingType = C.Type;
        Step.FASStandardFeeUnits = Money(C.Units);
        EXPECT_EQ(Step.FASStandardFeeUnitsStr(QString()),
                  FormatNumberPattern(Money(C.Units), QString()) + QLatin1String(C.Word));
    }
    Step.FASTravelDistance = QStringLiteral("40 miles");
    Step.FASTravelReasons = QStringLiteral("No local advocate");
    EXPECT_EQ(Field(Step, "FASTRAVELDESCRIPTION"), QStringLiteral("40 miles - No local advocate"));
    Step.FASTravelDays = 2;
    EXPECT_EQ(Field(Step, "FASTRAVELDESCRIPTION"), QStringLiteral("40 miles - 2 days - No local advocate"));
}

TEST_F(BillStepLine, DescriptionFallsBackToTheBriefOne)
{
    Step.SetBriefDescription(QStringLiteral("Brief {1}"));
    EXPECT_EQ(Field(Step, "FULLDESCRIPTION"), QString());
    EXPECT_EQ(Field(Step, "PROCDESCRIPTION"), RTFEscape(QStringLiteral("Brief {1}")));
}

TEST_F(BillStepLine, CategoryWordingByPosition)
{
    Bill.SetGroupWorkByFeeEarner(false);
    Step.SetCategoryName(QStringLiteral("Partner"));
    Step.SetDescription(QStringLiteral("Hearing"));
    TExportingBillSchItem* First = Add(Step.Items(), &Step, false);
    First->SetDescription(QStringLiteral("Attending"));
    TExportingBillSchItem* Second = Add(Step.Items(), &Step, false);
    Second->SetDescription(QStringLiteral("Travelling"));
    struct Case
    {
        TProcStepCategoryPosition Position;
        bool Parenthesis;
        const char* Step;
        const char* FirstItem;
    };
    for (const Case& C : {Case{pcpBeforeDescription, false, "Partner\\par\\par Hearing", "Attending"},
                          Case{pcpEndDescription, true, "Hearing (Partner)", "Attending"},
                          Case{pcpBeginFirstItem, false, "Hearing", "Partner Attending"},
                          Case{pcpEndFirstItem, false, "Hearing", "Attending Partner"}}) {
        Bill.SetProcStepCategoryPositionIP(C.Position);
        Bill.SetProcStepCategoryParenthesisIP(C.Parenthesis);
        EXPECT_EQ(Field(Step, "PROCDESCRIPTION"), QLatin1String(C.Step)) << C.Position;
        EXPECT_EQ(Field(*First, "DESCRIPTIONWITHPROCCATEGORY"), QLatin1String(C.FirstItem)) << C.Position;
        EXPECT_EQ(Field(*Second, "DESCRIPTIONWITHPROCCATEGORY"), QStringLiteral("Travelling")) << C.Position;
    }
    // The part's default category is not named.
    Part.SetDefaultCategory(QStringLiteral("Partner"));
    EXPECT_EQ(Field(Step, "PROCDESCRIPTION"), QStringLiteral("Hearing"));
}

TEST_F(BillStepLine, AssessedStepsBaseTheSuccessFeeOnTheAssessment)
{
    Step.SetAmountForSF(Money("500"));
    EXPECT_EQ(Step.AmountForSF(), Money("500"));
    Step.SAS = true;
    Step.SASProfitNet = Money("350");
    EXPECT_EQ(Step.AmountForSF(), Money("350"));
    EXPECT_EQ(Step.AmountForCSF(), Money("500"));
    Step.SetProcType(stHearingWithoutCounsel);
    EXPECT_EQ(Step.DefaultRateClass(), rcAdvocacy);
    Step.SetProcType(stConferenceWithCounsel);
    EXPECT_EQ(Step.DefaultRateClass(), rcCounsel);
}

class BillPartyLines : public BillContainers
{
protected:
    using TKind = TExportingBillPartyCatSchItem::TKind;
    TExportingBillPartyWorkSchItem Party{&Part};
    TExportingBillPartyCatSchItem& Cat =
        *Party.Items()->Append(std::make_unique<TExportingBillPartyCatSchItem>(&Party, 0, Party.Items()));
};

TEST_F(BillPartyLines, CountTextsTakeTheirWordingFromTheFullCount)
{
    struct Case
    {
        TKind Kind;
        int Ordinary;
        int Enhancement;
        const char* Text;
    };
    for (const Case& C : {Case{TExportingBillPartyCatSchItem::kLongLOs, 1, 1, "1 long letters out"},
                          Case{TExportingBillPartyCatSchItem::kLongEOs, 3, 0, "3 long emails"},
                          Case{TExportingBillPartyCatSchItem::kLongEOs, 1, 0, "1 long email"},
                          Case{TExportingBillPartyCatSchItem::kPrep, 2, 0, "2 preparation items"},
                          Case{TExportingBillPartyCatSchItem::kMisc, 0, 0, ""}}) {
        TExportingList* L = Cat.KindList(C.Kind);
        L->Clear();
        for (int i = 0; i < C.Ordinary; ++i)
            Add(L, &Cat, false);
        for (int i = 0; i < C.Enhancement; ++i)
            Add(L, &Cat, true, ewtProfit, estCumulative);
        EXPECT_EQ(Cat.KindCountStr(C.Kind, QString()), QLatin1String(C.Text));
    }
}

TEST_F(BillPartyLines, BothKindCountsAtOnceMatchEachAlone)
{
    for (TKind K : {TExportingBillPartyCatSchItem::kAtts, TExportingBillPartyCatSchItem::kLongLOs,
                    TExportingBillPartyCatSchItem::kMisc}) {
        TExportingList* L = Cat.KindList(K);
        Add(L, &Cat, true);
        Add(L, &Cat, false);
        Add(L, &Cat, true, ewtProfit, estCumulative);
        Add(L, &Cat, false, ewtCounselAtts);
        Add(L, &Cat, false, ewtDisb);
        for (TClaimType Count : {ctAll, ctIP, ctCLS})
            for (TClaimType Actual : {ctAll, ctIP, ctCLS}) {
                const auto Both = Cat.KindCounts(K, Count, Actual);
                EXPECT_EQ(Both.Count, Cat.KindCount(K, Count)) << K << ' ' << Count << ' ' << Actual;
                EXPECT_EQ(Both.Actual, Cat.ActualKindCount(K, Actual)) << K << ' ' << Count << ' ' << Actual;
            }
        EXPECT_EQ(Cat.KindCount(K, ctCLS), 2) << K;
        EXPECT_EQ(Cat.ActualKindCount(K, ctAll), 3) << K;
    }
}

TEST_F(BillPartyLines, FurtherWorkLooksOnlyAtLaterKinds)
{
    EXPECT_FALSE(Cat.HasFurtherWork(dtPartyWorkAtts, ctAll));
    Add(Cat.Items(), &Cat, false);
    EXPECT_FALSE(Cat.HasFurtherWork(dtPartyWorkAtts, ctAll)) << "the attendances themselves do not count";
    Add(Cat.Preparation(), &Cat, false);
    EXPECT_TRUE(Cat.HasFurtherWork(dtPartyWorkAtts, ctAll));
    EXPECT_TRUE(Cat.HasFurtherWork(dtPartyWorkROutines, ctAll));
    EXPECT_FALSE(Cat.HasFurtherWork(dtPartyWorkPrep, ctAll));
    Add(Cat.MiscAtts(), &Cat, false);
    EXPECT_FALSE(Cat.HasFurtherWork(dtPartyWorkMisc, ctAll));
    EXPECT_FALSE(Cat.HasFurtherWork(dtPartyWorkPrep, ctCLS));
    EXPECT_TRUE(Cat.HasMultipleWork(ctAll));
}

TEST_F(BillPartyLines, PartyWorkWithDisbursementsOnlyHasWork)
{
    EXPECT_FALSE(Party.HasWork(ctAll));
    Add(Party.Disbs(), &Party, false, ewtDisb);
    for (TClaimType CT : {ctAll, ctIP, ctCLS})
        EXPECT_TRUE(Party.HasWork(CT)) << CT;
}

TEST_F(BillPartyLines, MixedRecordsPerKind)
{
    Cat.EnhAnalysisMixedRCFound(estCategory, QStringLiteral("Partner"), -1, 3);
    Cat.EnhAnalysisMixedRCFound(estCategory, QStringLiteral("Partner"), -1, 3);
    Cat.EnhAnalysisMixedRCFound(estCategory, QString(), -1, 3);
    Cat.EnhAnalysisMixedRCFound(estBill, QString(), -1, 5);
    Cat.EnhAnalysisMixedRCFound(estParty, QString(), -1, 9);
    EXPECT_TRUE(Cat.HasMixedEnhRateClasses(estCategory, dtPartyWorkLongLOs, QStringLiteral("Partner"), -1));
    EXPECT_FALSE(Cat.HasMixedEnhRateClasses(estCategory, dtPartyWorkAtts, QStringLiteral("Partner"), -1));
    for (TKind K : {TExportingBillPartyCatSchItem::kAtts, TExportingBillPartyCatSchItem::kLongTCs,
                    TExportingBillPartyCatSchItem::kLongLIs})
        EXPECT_FALSE(Cat.KindMixedFlag(K, estBill)) << "tag 5 names no kind";
    EXPECT_TRUE(Cat.KindMixedFlag(TExportingBillPartyCatSchItem::kRoutines, estParty));
    // A data type of no kind asks the container's own records.
    Cat.TExportingBillContainerItem::EnhAnalysisMixedRCFound(estFeeEarner, QStringLiteral("Ann"), -1, -1);
    EXPECT_TRUE(Cat.HasMixedEnhRateClasses(estFeeEarner, dtPartyWorkStandardTCs, QStringLiteral("Ann"), -1));
    EXPECT_FALSE(Cat.HasMixedEnhRateClasses(estFeeEarner, dtPartyWorkAtts, QStringLiteral("Ann"), -1));
}

TEST_F(BillPartyLines, PartyTextsAreEscapedOnce)
{
    Party.SetPartyNarrative(QStringLiteral("Costs {agreed} \\ paid"));
    EXPECT_EQ(Field(Party, "PARTYNARRATIVE"), RTFEscape(QStringLiteral("Costs {agreed} \\ paid")));
    EXPECT_FALSE(Field(Party, "PARTYNARRATIVE").contains(QLatin1Char('{')));
}

} // namespace
