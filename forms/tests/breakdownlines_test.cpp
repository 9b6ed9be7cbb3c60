// The leaves of the breakdown: single-party items, lines, party lines,
// sections and the summary-assessment block, built by hand; what they
// total, how they sort, what they answer the templates.

#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krexceptions.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/work/counsel.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "tests/support/amounts.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using kr::test::Pounds;
using kr::test::Q;
// Asks for a field by name through TranslateDataObj, as a template would, and returns the printed
// text. The tests therefore check wording and blanks as well as figures; an empty string means the
// field prints nothing.
QString Field(TkrObj& Ob, const char* Name, const QString& Format = QString())
{
    return Ob.TranslateDataObj(nullptr, QString(), QString(), QString(), Q(Name), Format).Text();
}

// A line whose figures are set by hand and kept by its calculation.
class TProbeLine final : public TBreakdownSchItem
{
public:
    using TBreakdownSchItem::TBreakdownSchItem;
    // Empty, so a call made while a party line or section totals its lines leaves the figures from
    // SetFigures as they are. The expected sums can then be worked by hand, without rates.
    void Calculate() override {}
    // Replaces all three figures on every call. Leaving Counsel out sets it to zero; it does not
    // keep an earlier value.
    void SetFigures(Currency Profit, Currency Vat, Currency Counsel = {})
    {
        FProfit = Profit;
        FVATAmount = Vat;
        FCounsel = Counsel;
    }
};

// A line appended to List with its parent Owner.
TProbeLine& AddLine(TGridObject* Owner, TExportingList* List, TRateClass RC, int32_t Time,
                    TRateClassCalc Calc = rccHourly, TkrDataType DT = dtDocuments)
{
    auto Made = std::make_unique<TProbeLine>(Owner, 0, List, DT);
    Made->SetRateClass(RC);
    Made->SetTime(Time);
    Made->SetCalcType(Calc);
    // Profit work is the starting point. Tests that need counsel's attendances or a disbursement
    // change the type on the returned reference.
    Made->SetWorkType(ewtProfit);
    // The list takes ownership, so the reference is good only while the list keeps the line. The
    // downcast holds because the object appended is the TProbeLine made above.
    return static_cast<TProbeLine&>(*List->Append(std::move(Made)));
}

TEST(BreakdownSinglePartyItem, TextsJoinTheFiguresThatAreThere)
{
    // Built with the formatter itself, so the expected texts don't depend on how money is laid
    // out.
    const QString Money = FormatMoneyPattern(Pounds(25), QString(), 0);
    struct TCase
    {
        const char* Name;
        int32_t Minutes, Units;
        Currency LumpSum;
        QString Time, Items, Lump;
    };
    // The joining word depends on what comes before. 90 minutes print as 1:30, then items take "
    // plus " and the lump sum " and ". With no time, the items stand bare and the lump sum takes "
    // plus "; alone, the lump sum has no joining word.
    const TCase Cases[] = {
        {"time, items and lump sum", 90, 3, Pounds(25), Q("1:30"), Q(" plus 3"), Q(" and ") + Money},
        {"items and lump sum", 0, 3, Pounds(25), QString(), Q("3"), Q(" plus ") + Money},
        {"lump sum alone", 0, 0, Pounds(25), QString(), QString(), Money},
        {"nothing", 0, 0, Currency(), QString(), QString(), QString()},
    };
    for (const TCase& C : Cases) {
        TBreakdownSinglePartyItem Item;
        Item.SetTime(C.Minutes);
        Item.SetUnits(C.Units);
        Item.SetLumpSum(C.LumpSum);
        EXPECT_EQ(Field(Item, "TIME"), C.Time) << C.Name;
        EXPECT_EQ(Field(Item, "ITEMS"), C.Items) << C.Name;
        EXPECT_EQ(Field(Item, "LUMPSUM"), C.Lump) << C.Name;
        // Holds even in the rows with a lump sum of 25: the lump sum is a field of its own and
        // does not feed the amount.
        EXPECT_EQ(Field(Item, "AMOUNT"), QString()) << C.Name << ": a zero amount prints nothing";
        EXPECT_EQ(Item.HasWork(), C.Minutes || C.Units || !C.LumpSum.IsZero()) << C.Name;
    }
    TBreakdownSinglePartyItem A, B;
    // The largest int32_t plus one minute cannot be held, so Combine has to throw; a wrapped or
    // capped total would misstate the time.
    A.SetTime(std::numeric_limits<int32_t>::max());
    B.SetTime(1);
    EXPECT_THROW(A.Combine(B), EkrException) << "minutes are never clamped";
}

// Part is declared last, so it is built after App and Prompt and destroyed before them. It is made
// without schedules, which means it stands outside any breakdown.
struct BreakdownLeaves : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TBreakdownPart Part;
};

TEST_F(BreakdownLeaves, TheRateClassShowsOnlyWhereTheLinesListMixesThem)
{
    TBreakdownSection* Docs = Part.Documents();
    TProbeLine& Prep = AddLine(Docs, Docs->Items(), rcPreparation, 60);
    EXPECT_EQ(Field(Prep, "RATECLASSIFMULTI"), QString()) << "one class";
    TProbeLine& Advocacy = AddLine(Docs, Docs->Items(), rcAdvocacy, 30);
    // The same line that answered blank above now names its class: the answer follows the list's
    // present contents, not what it was when the line was added.
    EXPECT_EQ(Field(Prep, "RATECLASSIFMULTI"), Prep.RateClassStr());
    EXPECT_EQ(Field(Advocacy, "RATECLASSIFMULTI"), Advocacy.RateClassStr());
    EXPECT_NE(Prep.RateClassStr(), Advocacy.RateClassStr());

    // A party's routine line carries a data type of no party kind: it is
    // answered for the list it is in.
    auto* Party = static_cast<TBreakdownPartySchItem*>(Part.PartyWork()->Items()->Append(
        std::make_unique<TBreakdownPartySchItem>(Part.PartyWork(), 0, Part.PartyWork()->Items(), dtPartyWorkROutines)));
    TProbeLine& Letter = AddLine(Party, Party->LettersOut(), rcLO, 2, rccUnitary, dtPartyWorkROutines);
    EXPECT_EQ(Field(Letter, "RATECLASSIFMULTI"), QString());
    AddLine(Party, Party->LettersOut(), rcRLO, 1, rccUnitary, dtPartyWorkROutines);
    EXPECT_EQ(Field(Letter, "RATECLASSIFMULTI"), Letter.RateClassStr());
    EXPECT_FALSE(Party->HasMultipleRatesClasses(dtPartyWorkROutines)) << "the type of no kind answers no";
    EXPECT_TRUE(Party->HasMultipleRatesClasses(dtPartyWorkLO));
}

TEST_F(BreakdownLeaves, CounselsAttendancesPrintCounselsFeeAsTheirAmount)
{
    TBreakdownSection* Hearings = Part.HearingsWithCounsel();
    TProbeLine& Line = AddLine(Hearings, Hearings->Items(), rcCounsel, 60);
    Line.SetWorkType(ewtCounselAtts);
    // Profit and VAT are zero, so the 350 printed below can come only from the counsel figure.
    Line.SetFigures(Currency(), Currency(), Pounds(350));
    EXPECT_EQ(Field(Line, "AMOUNT"), FormatMoneyPattern(Pounds(350), QString(), 0));
}

TEST_F(BreakdownLeaves, APartyLineTotalsItsKindsAndKnowsItsLastList)
{
    TBreakdownSection* Section = Part.PartyWork();
    auto* Party = static_cast<TBreakdownPartySchItem*>(Section->Items()->Append(
        std::make_unique<TBreakdownPartySchItem>(Section, 0, Section->Items(), dtPartyWorkAtts)));
    EXPECT_FALSE(Party->HasWork());
    EXPECT_EQ(Party->LastList(), nullptr);

    TProbeLine& Att = AddLine(Party, Party->Attendances(), rcPreparation, 30, rccHourly, dtPartyWorkAtts);
    Att.SetFigures(Pounds(60), Pounds(12));
    TProbeLine& LetterIn = AddLine(Party, Party->LettersIn(), rcLI, 2, rccUnitary, dtPartyWorkLI);
    LetterIn.SetFigures(Pounds(20), Pounds(4));
    EXPECT_EQ(Party->LastList(), Party->LettersIn());
    // Given no figures, this line adds 6 minutes to the party and no money.
    AddLine(Party, Party->Prep(), rcPreparation, 6, rccHourly, dtPartyWorkPrep);
    EXPECT_EQ(Party->LastList(), Party->Prep()) << "preparation prints after letters in";

    // A routine letter out counts toward the success fee whatever its work
    // type; counsel's attendances among the attendances do not.
    TProbeLine& Routine = AddLine(Party, Party->RoutineLettersOut(), rcRLO, 4, rccUnitary, dtPartyWorkrLO);
    Routine.SetWorkType(ewtCounselAtts);
    Routine.SetFigures(Pounds(8), Currency());
    TProbeLine& Counsel = AddLine(Party, Party->Attendances(), rcCounsel, 15, rccHourly, dtPartyWorkAtts);
    Counsel.SetWorkType(ewtCounselAtts);
    Counsel.SetFigures(Pounds(100), Currency());
    // The second pass shows that Calculate starts its totals afresh. If it added to the old ones,
    // profit would read 376 instead of 188.
    for (int Pass = 0; Pass < 2; ++Pass) {
        Party->Calculate();
        // 60 + 20 + 8 + 100. The success fee base on the next line leaves out counsel's 100,
        // giving 88.
        EXPECT_EQ(Party->Profit(), Pounds(188)) << Pass;
        EXPECT_EQ(Party->AmountForSF(), Pounds(88)) << Pass;
        // 30 + 15 minutes of attendances and 6 of preparation. The 2 letters in and 4 routine
        // letters out were also set through SetTime, but being unitary they go to Units.
        EXPECT_EQ(Party->Time(), 51) << Pass;
        EXPECT_EQ(Party->Units(), 6) << Pass << ": letters counted, not timed";
        EXPECT_EQ(Party->Vat(), Pounds(16)) << Pass;
        EXPECT_EQ(Party->Single(bplLettersIn)->Units(), 2) << Pass;
        EXPECT_EQ(Party->Single(bplLettersIn)->Time(), 0) << Pass;
        // Both attendance lines, 60 + 100, counsel's included; preparation is a kind of its own.
        EXPECT_EQ(Party->Single(bplAttendances)->Amount(), Pounds(160)) << Pass;
    }
    EXPECT_EQ(Field(*Party, "PARTYNAME"), QString());
    Party->SetPartyName(Q("Smith {Ltd}"));
    EXPECT_EQ(Field(*Party, "PARTYNAME"), Q("Smith {Ltd}"));

    // The section rolls its parties up.
    Section->Calculate();
    EXPECT_EQ(Section->Amount(), Pounds(188));
    EXPECT_EQ(Section->Units(), 6);
    EXPECT_EQ(Section->Single(bplRoutineLettersOut)->Units(), 4);
    // Routine letters out were added after the LastList checks above and are now the party's last
    // list. The section answers for the lists inside its parties, and refuses one belonging to
    // another section.
    EXPECT_TRUE(Section->HasLastList(Party->RoutineLettersOut()));
    EXPECT_FALSE(Section->HasLastList(Part.Documents()->Items()));
}

TEST_F(BreakdownLeaves, LinesSortByCategoryRateClassThenTheWholeHundredthsOfTheirVatRate)
{
    TBreakdownSection* Docs = Part.Documents();
    TProbeLine& Twenty = AddLine(Docs, Docs->Items(), rcPreparation, 10);
    Twenty.SetVATRate(Pounds(20));
    Twenty.SetCategoryOrder(1);
    // Ties with Twenty on category and rate class and is added after it, so only the VAT rate can
    // bring it first.
    TProbeLine& Seventeen = AddLine(Docs, Docs->Items(), rcPreparation, 10);
    Seventeen.SetVATRate(Currency::FromRaw(175000));
    Seventeen.SetCategoryOrder(1);
    // An earlier category comes first whatever its rate class.
    TProbeLine& EarlierCategory = AddLine(Docs, Docs->Items(), rcAdvocacy, 10);
    EarlierCategory.SetCategoryOrder(0);
    Docs->Sort();
    EXPECT_EQ(Docs->Items()->GetItem(0), &EarlierCategory);
    EXPECT_EQ(Docs->Items()->GetItem(1), &Seventeen);
    EXPECT_EQ(Docs->Items()->GetItem(2), &Twenty);
    Currency Seen = Currency::FromPounds(-1);
    EXPECT_TRUE(Docs->AnalyseVat(Seen));
}

TEST_F(BreakdownLeaves, ASectionTotalsItsMinutesAndItemsApartAndPrintsAZeroVatBesideAnAmount)
{
    TBreakdownSection* Docs = Part.Documents();
    EXPECT_EQ(Field(*Docs, "AMOUNT"), QString());
    EXPECT_EQ(Field(*Docs, "VATAMOUNT"), QString());
    AddLine(Docs, Docs->Items(), rcPreparation, 60).SetFigures(Pounds(100), Currency());
    // Unitary, so its 10 counts as items and leaves the section's time at 60.
    AddLine(Docs, Docs->Items(), rcLO, 10, rccUnitary);
    Docs->Calculate();
    EXPECT_EQ(Docs->Time(), 60);
    EXPECT_EQ(Docs->Units(), 10);
    EXPECT_EQ(Field(*Docs, "ITEMS"), Q(" plus 10"));
    EXPECT_EQ(Field(*Docs, "AMOUNT"), FormatMoneyPattern(Pounds(100), QString(), 0));
    // Zero VAT was blank while the section was empty; once there is an amount beside it, the zero
    // is printed.
    EXPECT_EQ(Field(*Docs, "VATAMOUNT"), FormatMoneyPattern(Currency(), QString(), 0));
    EXPECT_EQ(Field(*Docs, "VATRATEIFMULTI"), Q("various rates"));

    // Minutes are never clamped: the export stops.
    AddLine(Docs, Docs->Items(), rcPreparation, std::numeric_limits<int32_t>::max());
    // A try block rather than EXPECT_THROW, because the message is checked too. ADD_FAILURE
    // records the case where nothing is thrown.
    try {
        Docs->Calculate();
        ADD_FAILURE() << "no overflow";
    } catch (const EkrException& E) {
        EXPECT_TRUE(QString::fromUtf8(E.what()).contains(Q("Integer overflow"))) << E.what();
    }
}

TEST(BreakdownSAC, OutsideABillItKeepsNoCounsel)
{
    TTestKarvell App;
    TBreakdownSAC SAC;
    EXPECT_EQ(SAC.CounselCount(), 0);
    // With no bill there are no counsel entries, so even index 0 is out of range and the sum is
    // dropped without an error.
    SAC.AddCounsel(0, Pounds(100), Pounds(20));
    EXPECT_EQ(SAC.Counsel(), Currency());
    EXPECT_EQ(SAC.CounselStr(), Q("0.00"));
    SAC.AddProfit(Currency(), Pounds(5));
    SAC.AddDisbs(Currency(), Pounds(5));
    EXPECT_FALSE(SAC.SACClaimed()) << "VAT alone is no assessed sum";
    SAC.AddDisbs(Pounds(40), Currency());
    EXPECT_TRUE(SAC.SACClaimed());
    EXPECT_EQ(Field(SAC, "DISBS"), FormatMoneyPattern(Pounds(40), QString(), 0));
    EXPECT_EQ(Field(SAC, "PROFIT"), FormatMoneyPattern(Currency(), QString(), 0)) << "zero printed";
}

// The block of a breakdown part in a bill with three counsel, and the
// disbursement sections' blank mark, which asks the breakdown.
struct BreakdownInABill : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterFormsClasses();
        // The earlier current object is kept so that TearDown can put it back before Cur is
        // destroyed.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        for (const char* Name : {"Ms A", "Mr B", "Ms C"})
            static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1))->SetDescription(Q(Name));
    }
    void TearDown() override { InstallCurrent(Previous); }
    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
};

TEST_F(BreakdownInABill, TheBlockKeepsOneEntryPerCounselAndIgnoresOthers)
{
    // Made with the breakdown's schedules, which lets the block find the bill's three counsel; the
    // default-made block in the test above counts none.
    TBreakdownPart Part(B().Schedules());
    TBreakdownSAC& SAC = *Part.SAC();
    ASSERT_EQ(SAC.CounselCount(), 3);
    SAC.AddCounsel(1, Pounds(300), Pounds(60));
    // Valid indexes are 0 to 2, so 3 is one past the end and -1 is below the start. Had either
    // been taken, the total would not stay at 300.
    SAC.AddCounsel(3, Pounds(999), Currency());
    SAC.AddCounsel(-1, Pounds(999), Currency());
    EXPECT_EQ(SAC.Counsel(), Pounds(300));
    EXPECT_EQ(SAC.CounselVat(), Pounds(60));
    EXPECT_EQ(SAC.CounselAmount(1), Pounds(300));
    EXPECT_EQ(SAC.CounselAmount(7), Currency());
    EXPECT_EQ(SAC.CounselStr(), Q("300.00"));
    // Passes the assessed fees to the part counsel by counsel, so the 300 must arrive under index
    // 1.
    SAC.AddForSF(&Part);
    EXPECT_EQ(Part.CounselFeesForSF(1), Pounds(300));
}

TEST_F(BreakdownInABill, ABlankCounselsFeeIsMarkedOnlyWhenTheDocumentMarksThem)
{
    TBreakdownPart Part(B().Schedules());
    TBreakdownSection* Fees = Part.CounselFees();
    AddLine(Fees, Fees->Items(), rcCounsel, 0).SetWorkType(ewtCounselDisb);
    Fees->Calculate();
    ASSERT_TRUE(Fees->HasBlankDisbs());
    // The mark is looked up when the field is read: switching it changes the text with no new
    // Calculate.
    B().SetBlankDisbMark(true);
    EXPECT_EQ(Field(*Fees, "AMOUNT"), Q("  x"));
    EXPECT_EQ(Field(*Fees, "VATAMOUNT"), Q("  x"));
    B().SetBlankDisbMark(false);
    EXPECT_EQ(Field(*Fees, "AMOUNT"), FormatMoneyPattern(Currency(), QString(), 0));
    EXPECT_EQ(Field(*Fees, "VATAMOUNT"), FormatMoneyPattern(Currency(), QString(), 0));
    // A disbursement section outside a breakdown prints nothing.
    TBreakdownPart Loose;
    AddLine(Loose.OtherDisbs(), Loose.OtherDisbs()->Items(), rcPreparation, 0).SetWorkType(ewtDisb);
    Loose.OtherDisbs()->Calculate();
    EXPECT_EQ(Field(*Loose.OtherDisbs(), "AMOUNT"), QString());
}

} // namespace
