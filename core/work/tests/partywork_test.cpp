// Party work and its attendance lists: the lists and their names, the
// narrative with the routine task marker, the stored forms and the older
// tagged form, totals, raising and lowering routine counts, the
// contributions to the totals and the costs budget, and the location texts
// of the searches.

#include "core/calc/calcsection.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/model/tests/legacyrateset.h"
#include "core/work/tests/legacypeople.h"
#include "core/work/tests/partyworkfixture.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so App exists before SetUp runs and
// outlives every local of the test body. The registration therefore happens with the application
// object already in place.
class PartyWork : public ::testing::Test
{
protected:
    void SetUp() override { RegisterWorkClasses(); }
    TTestKarvell App;
};

// Writes From into a byte buffer and reads those bytes back into Into, so a test can compare the
// two objects. Into should start out fresh, because a value left from earlier use could hide a
// field that was not carried over.
template <class T>
void PWBodyRoundTrip(T& From, T& Into)
{
    QByteArray Bytes;
    {
        // The inner block ends the writing scope before the reading scope opens below. The bytes
        // are copied out first, since Buffer goes away with the block.
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer);
        // The node is empty because the active StreamingScope sends the transfer through its
        // buffer; the same call with a real node writes XML instead.
        From.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    kr::ByteStream Buffer(Bytes);
    kr::StreamingScope Scope(Buffer);
    Into.XMLTransfer(false, TXmlNode());
    // The reader must take exactly what the writer put out. A field written but not read would
    // leave bytes over, even if the values compared by the caller happened to agree.
    EXPECT_TRUE(Buffer.AtEnd());
}

} // namespace

TEST_F(PartyWork, ANewPartyWorkAndItsLists)
{
    TPartyWork PW;
    EXPECT_EQ(PW.RoutinePhase(), -1);
    EXPECT_EQ(PW.RoutineTaskCode(), "");
    EXPECT_EQ(PW.Party(), nullptr);
    PW.InitialiseRoutinePhase();
    EXPECT_EQ(PW.RoutinePhase(), -1) << "no party, part or bill phase";
    // A phase that is already set wins: the second initialisation leaves 50 alone, whereas the
    // first had nothing to take a phase from and stayed at -1.
    PW.SetRoutinePhase(50);
    PW.InitialiseRoutinePhase();
    EXPECT_EQ(PW.RoutinePhase(), 50);

    // The lookup ignores case, as the lower-case name shows. It covers the attendance lists; the
    // disbursements list, though it carries the name asked for last, is answered with null.
    EXPECT_EQ(PW.FindList(QStringLiteral("party preparation")), PW.Preparation());
    EXPECT_EQ(PW.FindList(QStringLiteral("Party Standard Telephone Calls")), PW.StandardTelephoneCalls());
    EXPECT_EQ(PW.FindList(QStringLiteral("Party Disbursements")), nullptr);

    // A task that belongs to another phase's J-code reads as none; the
    // stored code stays.
    PW.SetRoutinePhase(10);
    // JC10 does not fit phase 10, so RoutineTaskCode gives an empty text while
    // StoredRoutineTaskCode still gives JC10. Code that saves or copies the value needs the stored
    // one, or the mismatch would lose it.
    PW.SetRoutineTaskCode(QStringLiteral("JC10"));
    EXPECT_EQ(PW.RoutineTaskCode(), "");
    EXPECT_EQ(PW.StoredRoutineTaskCode(), "JC10");
    // JA1 has three characters where JC10 has four. The check against the phase is not applied to
    // it, so it reads back unchanged under the same phase 10.
    PW.SetRoutineTaskCode(QStringLiteral("JA1"));
    EXPECT_EQ(PW.RoutineTaskCode(), "JA1") << "a code of another length is kept";
}

TEST_F(PartyWork, ThePartyAndItsColumn)
{
    TPWTestTree T;
    ASSERT_NE(T.Work->Party(), nullptr);
    T.Work->Party()->SetShortCut(2);
    EXPECT_EQ(T.Work->DataString(cgcPartyWorkParty, false, false),
              "Claimant (" + T.Work->Party()->ShortcutStr() + ") ");
    // The index is accepted although no party has it, and the failure shows as a null Party().
    // Callers must allow for that: the column text becomes empty and the search prefix falls back
    // to the part's text alone.
    T.Work->SetPartyIndex(5);
    EXPECT_EQ(T.Work->Party(), nullptr) << "beyond the bill's parties";
    EXPECT_EQ(T.Work->DataString(cgcPartyWorkParty, false, false), "");
    EXPECT_EQ(T.Work->SearchPrefix(QStringLiteral("Part 1")), "Part 1");
}

TEST_F(PartyWork, NarrativeMarkerAndListOrderSurviveBothForms)
{
    TPWTestTree T;
    T.Work->SetPWNarrative(QStringLiteral("Dealing with the claimant"));
    T.Work->SetRoutinePhase(50);
    T.Work->SetRoutineTaskCode(QStringLiteral("JI10"));
    // The descriptions are added out of alphabetical order on purpose: Third, First, Second. A
    // form that sorted its items on the way would put First at index 0 and fail the checks below.
    for (const char* Desc : {"Third", "First", "Second"})
        T.Add(T.Work->Attendances(), 0, 30)->SetDescription(QString::fromLatin1(Desc));
    T.Add(T.Work->StandardTelephoneCalls(), 0, 3, rcTC);

    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"Item");
    T.Work->XMLTransfer(true, Root);
    // Narrative and routine task code share one node: the marker and then JI10 follow the user's
    // text directly. Reading has to split them again, which is why the loop checks both the plain
    // narrative and the stored code.
    EXPECT_EQ(Root.FindChild(u"PWNarrative").Text(), "Dealing with the claimantZXUJKDVWZJI10");

    // Form 0 reads the XML node written above and form 1 goes through the byte stream. Each round
    // loads into a new tree, so nothing from the first form can satisfy the checks of the second.
    for (int Form = 0; Form < 2; ++Form) {
        TPWTestTree R;
        if (Form == 0)
            R.Work->XMLTransfer(false, Root);
        else
            PWBodyRoundTrip(*T.Work, *R.Work);
        EXPECT_EQ(R.Work->PWNarrative(), "Dealing with the claimant") << Form;
        EXPECT_EQ(R.Work->StoredRoutineTaskCode(), "JI10") << Form;
        EXPECT_EQ(R.Work->RoutinePhase(), 50) << Form;
        ASSERT_EQ(R.Work->Attendances()->Count(), 3) << Form;
        EXPECT_EQ(R.Work->Attendances()->Attendance(0)->Description(), "Third");
        EXPECT_EQ(R.Work->Attendances()->Attendance(2)->Description(), "Second");
        // Asking with -1 is not tied to one assignment: the three calls were added under
        // assignment 0 and are still counted.
        EXPECT_EQ(R.Work->StandardTelephoneCalls()->GetRoutineCount(-1), 3) << Form;
        EXPECT_EQ(R.Work->Party(), R.Bill.Parties.GetItem(0)) << "found again from its index";
    }

    // A narrative without the marker leaves the task code as it was.
    Root.FindChild(u"PWNarrative").SetText(QStringLiteral("Plain"));
    TPWTestTree R;
    // The code is set before loading so that "left alone" can be told apart from "cleared". After
    // reading the plain narrative it must still be JF10.
    R.Work->SetRoutineTaskCode(QStringLiteral("JF10"));
    R.Work->XMLTransfer(false, Root);
    EXPECT_EQ(R.Work->PWNarrative(), "Plain");
    EXPECT_EQ(R.Work->StoredRoutineTaskCode(), "JF10");
}

TEST_F(PartyWork, OlderTaggedFormBlocks)
{
    // Version 132 ends after the first five lists. Version 133 goes on with the narrative and six
    // more lists, among them a second block of long telephone calls, so the loader must choose by
    // version how far to read.
    for (int Version : {132, 133}) {
        kr::ByteStream S;
        TagLegacyListItemHead(S);
        TagInt(S, 0); // the party index
        for (TkrDataType Type : {dtPartyWorkAtts, dtPartyWorkLongTCs, dtPartyWorkMisc, dtPartyWorkROutines,
                                 dtPartyWorkDisbs})
            TagEmptyList(S, Type);
        if (Version >= 133) {
            TagText(S, QStringLiteral("Older narrative"));
            for (TkrDataType Type : {dtPartyWorkLongTCs, dtPartyWorkLongLOs, dtPartyWorkLongEOs, dtPartyWorkLongRLOs,
                                     dtPartyWorkLongLIs, dtPartyWorkPrep})
                TagEmptyList(S, Type);
        }
        kr::ByteStream Read(S.Data());
        TPWTestTree T;
        T.Work->LoadFromStream(Read, static_cast<uint16_t>(Version));
        // Reading past the five lists at 132, or stopping early at 133, would leave the stream at
        // the wrong place for whatever is stored next.
        EXPECT_TRUE(Read.AtEnd()) << Version;
        EXPECT_EQ(T.Work->PWNarrative(), Version >= 133 ? "Older narrative" : "");
        EXPECT_EQ(T.Work->Party(), T.Bill.Parties.GetItem(0));
    }

    // A block of another list where one is expected fails the load.
    kr::ByteStream S;
    TagLegacyListItemHead(S);
    TagInt(S, 0);
    // The first block expected after the party index is the attendances. The block type is
    // compared with the expected one, so a disbursements block here throws instead of filling the
    // wrong list.
    TagEmptyList(S, dtPartyWorkDisbs);
    kr::ByteStream Read(S.Data());
    TPartyWork PW;
    EXPECT_THROW(PW.LoadFromStream(Read, 133), EkrException);
}

namespace {

// An undated attendance of version 133 in the older tagged form.
void TagOlderItem(kr::ByteStream& S, const QString& Description, int32_t Time, TRateClass RC, Currency LumpSum)
{
    // The writes below follow the order in which the loader takes the fields. Adding, dropping or
    // moving one shifts everything after it, and the load would then fail or the stream would not
    // end where the test expects.
    const int Version = 133;
    TagLegacyWork(S, Version, Description);
    WriteTag(S, 0, 0); // the enhancement object
    TagLegacyListItemHead(S, 0);
    kr::test::TagLegacySetUnits(S, Currency(), Version);
    TagInt(S, 0); // exclusion
    TagInt(S, 0); // pre-sort order
    TagInt(S, 0); // natural order
    WriteTag(S, 0, 0); // the date
    TagLegacyListItemHead(S, 0);
    TagDate(S, 0);
    TagText(S, QString());
    TagEmptyList(S, dtDateItems);
    TagText(S, QString());
    // Time holds minutes for a timed item and a count for a routine one; the rate class written
    // further down decides which. With rcTC a value of 4 means four calls, with rcPreparation 30
    // means half an hour.
    TagInt(S, Time);
    TagBool(S, false); // estimated, dropped at this version
    TagInt(S, 0);      // dropped
    TagInt(S, 0);      // work assignment
    TagBool(S, false); // print-out
    TagMoney(S, Currency());
    TagInt(S, RC);
    TagMoney(S, LumpSum);
    TagInt(S, -1); // counsel assignment
    TagEmptyList(S, dtEmbeddedDisbs);
}

} // namespace

TEST_F(PartyWork, Version133MovesRoutineItemsToTheStandardLists)
{
    kr::ByteStream S;
    TagLegacyListItemHead(S);
    TagInt(S, 0);
    for (TkrDataType Type : {dtPartyWorkAtts, dtPartyWorkLongTCs, dtPartyWorkMisc, dtPartyWorkROutines,
                             dtPartyWorkDisbs})
        TagEmptyList(S, Type);
    TagText(S, QStringLiteral("Narrative"));
    // The second block of long calls: a routine item, a routine item with a
    // lump sum and a timed call.
    WriteTag(S, 0, 0);
    // This block is written by hand because it holds items, unlike those made by TagEmptyList: the
    // list type, the number of items, the items themselves and a closing -1. The 3 must match the
    // number of TagOlderItem calls.
    WriteTaggedByte(dtPartyWorkLongTCs, S, 0);
    TagInt(S, 3);
    TagOlderItem(S, QStringLiteral("Calls"), 4, rcTC, Currency());
    TagOlderItem(S, QStringLiteral("Agreed calls"), 2, rcTC, Currency::FromPounds(20));
    TagOlderItem(S, QStringLiteral("Long call"), 30, rcPreparation, Currency());
    TagInt(S, -1);
    for (TkrDataType Type : {dtPartyWorkLongLOs, dtPartyWorkLongEOs, dtPartyWorkLongRLOs, dtPartyWorkLongLIs,
                             dtPartyWorkPrep})
        TagEmptyList(S, Type);
    kr::ByteStream Read(S.Data());
    TPWTestTree T;
    T.Work->LoadFromStream(Read, 133);
    EXPECT_TRUE(Read.AtEnd());
    TAttendanceList* Long = T.Work->LongTelephoneCalls();
    TAttendanceList* Standard = T.Work->StandardTelephoneCalls();
    // Of the three long calls just the first moves: it has a routine rate class and no lump sum.
    // The agreed calls share the class but carry 20 pounds, and the long call is timed, so both
    // stay in their old order.
    ASSERT_EQ(Standard->Count(), 1);
    EXPECT_EQ(Standard->Attendance(0)->Description(), "Calls");
    EXPECT_EQ(Standard->Attendance(0)->Time(), 4);
    EXPECT_EQ(Standard->Attendance(0)->RateClass(), rcTC);
    ASSERT_EQ(Long->Count(), 2) << "a lump sum or a timed item stays";
    EXPECT_EQ(Long->Attendance(0)->Description(), "Agreed calls");
    EXPECT_EQ(Long->Attendance(1)->Description(), "Long call");
    // The receiving list must not be left with its DontCheck flag set once the load is over.
    EXPECT_FALSE(Standard->DontCheck());
}

TEST_F(PartyWork, Totals)
{
    TPWTestTree T;
    // The fixture's rate comes to 3 pounds a minute, so 45 minutes give 135.00 and 10 minutes give
    // 30.00.
    T.Add(T.Work->Attendances(), 0, 45); // 135.00
    T.Add(T.Work->LongTelephoneCalls(), 0, 10); // 30.00
    T.Add(T.Work->LongLettersIn(), 0, 20);
    T.Add(T.Work->StandardTelephoneCalls(), 0, 3, rcTC);
    EXPECT_EQ(T.Work->Attendances()->TotalAmount(), Currency::FromPounds(135));
    EXPECT_EQ(T.Work->TotalTC(), 3);
    EXPECT_EQ(T.Work->StandardTelephoneCalls()->TotalItemsStr(), "3 items");
    EXPECT_EQ(T.Work->StandardTelephoneCalls()->TotalTime(), 0) << "routine items hold counts";
    // Every timed list counts towards the time, the long calls and letters
    // in too.
    EXPECT_EQ(T.Work->TotalTime(), 75);
    EXPECT_EQ(T.Work->TotalAmount(), T.Work->Attendances()->TotalAmount() + T.Work->LongTelephoneCalls()->TotalAmount()
                                         + T.Work->LongLettersIn()->TotalAmount()
                                         + T.Work->StandardTelephoneCalls()->TotalAmount());
    EXPECT_EQ(T.Work->TotalAmountStr(), T.Work->TotalAmount().ToFixedText(2));
    // VAT is worked out on the grand total, not added up list by list, so rounding happens once.
    EXPECT_EQ(T.Work->TotalVat(), T.Part->VAT()->VatOn(T.Work->TotalAmount()));

    // With the 75 minutes already present the sum would pass INT32_MAX by 65. TotalTime must throw
    // here, because a wrapped total would look like an ordinary, even negative, time.
    T.Add(T.Work->Preparation(), 0, INT32_MAX - 10);
    EXPECT_THROW(T.Work->TotalTime(), EkrException) << "the sum leaves 32 bits";
}

TEST_F(PartyWork, RaisingAndLoweringRoutineCounts)
{
    struct Case
    {
        const char* Name;
        std::vector<int32_t> Items; // standard items of assignment 0
        bool Dated;                 // the first item has a date
        int32_t Value;
        // SetRoutineCount answers 1 when it changed something and 0 when it left the list as it
        // was, whether because the count already matched or because no item could be altered.
        int Result;
        std::vector<int32_t> After;
    };
    for (const Case& C : {
             // Here 4 of 5 calls must go, which takes one whole item and part of the other and
             // leaves a single item of 1. In the growing case the items 2 and 1 make 3, so 3 more
             // are needed for 6; the first item takes them all and becomes 5 while the second
             // stays 1.
             Case{"5 to 1 over 3 and 2", {3, 2}, false, 1, 1, {1}},
             Case{"3 to 0", {3}, false, 0, 1, {}},
             Case{"a dated item is left alone", {3}, true, 0, 0, {3}},
             Case{"none to 4", {}, false, 4, 1, {4}},
             Case{"2 to 6 grows the first", {2, 1}, false, 6, 1, {5, 1}},
             Case{"unchanged", {2}, false, 2, 0, {2}},
         }) {
        TPWTestTree T;
        // Legal-aid funding: the items are not matched by phase.
        T.Bill.FundingView = btCLS;
        TAttendanceList* List = T.Work->StandardTelephoneCalls();
        for (int32_t N : C.Items) {
            TAttendance* A = T.Add(List, 0, N, rcTC);
            if (C.Dated)
                A->SetDate(QStringLiteral("01/02/2024"));
        }
        T.Add(List, 2, 7, rcTC); // another assignment's item stays
        EXPECT_EQ(List->SetRoutineCount(0, C.Value), C.Result) << C.Name;
        std::vector<int32_t> After;
        // Collects what is left of assignment 0 in list order, so the comparison also catches a
        // count that is right in total but spread over the wrong items.
        for (int i = 0; i < List->Count(); ++i)
            if (List->Attendance(i)->WorkAssignmentIndex() == 0)
                After.push_back(List->Attendance(i)->Time());
        EXPECT_EQ(After, C.After) << C.Name;
        EXPECT_EQ(List->GetRoutineCount(2), 7) << C.Name;
    }

    // A new item carries the list's rate class and description.
    TPWTestTree T;
    T.Work->StandardLettersIn()->SetRoutineCount(0, 2);
    const TAttendance* New = T.Work->StandardLettersIn()->Attendance(0);
    ASSERT_NE(New, nullptr);
    EXPECT_EQ(New->RateClass(), rcLI);
    EXPECT_EQ(New->Description(), "Standard Letters In");
    EXPECT_EQ(New->LAActivity(), "Routine Letter In");
    // Asking a list that is not a standard one is refused quietly: the answer is 0 and nothing is
    // thrown, so callers have to look at the result.
    EXPECT_EQ(T.Work->Attendances()->SetRoutineCount(0, 2), 0) << "not a standard routine list";
}

// Items added without coding (phase -1, task "-", no activity) are found
// again by a removal made the same way, whatever the funding view.
TEST_F(PartyWork, UncodedRoutineItemsCanBeRemovedAgain)
{
    struct Case
    {
        const char* Name;
        uint8_t View;
        // Chooses between the two ways of setting a count: by task and activity, or by phase.
        bool ByActivity;
    };
    for (const Case& C : {
             Case{"all funding, phase", btAll, false},
             Case{"all funding, task and activity", btAll, true},
             Case{"inter partes, task and activity", btIP, true},
             Case{"legal aid, task and activity", btCLS, true},
         }) {
        TPWTestTree T;
        T.Bill.FundingView = C.View;
        TAttendanceList* List = T.Work->StandardTelephoneCalls();
        const QString Task = QStringLiteral("-");
        // Both calls use the same phase -1, task "-" and assignment 0, so raising and lowering
        // differ in nothing but the value.
        auto Set = [&](int32_t Value) {
            return C.ByActivity ? List->SetRoutineTaskActivityCount(0, Value, -1, Task, QString(), false)
                                : List->SetRoutinePhaseCount(0, Value, -1, false, Task);
        };
        // The steps cover adding an item (0 to 2), shrinking it (2 to 1) and deleting it (1 to 0).
        // If the lowering did not recognise the item that the raising made, it would find nothing
        // to take from and return 0.
        EXPECT_EQ(Set(2), 1) << C.Name;
        EXPECT_EQ(List->GetRoutineCount(0), 2) << C.Name;
        EXPECT_EQ(Set(1), 1) << C.Name;
        EXPECT_EQ(List->GetRoutineCount(0), 1) << C.Name;
        EXPECT_EQ(Set(0), 1) << C.Name;
        EXPECT_EQ(List->Count(), 0) << C.Name;
    }
}

TEST_F(PartyWork, QuickCalculateByRecoverability)
{
    struct Case
    {
        // In these rows a mode of 50 or 100 takes an item in full when its recoverability equals
        // the mode, and otherwise not at all. Mode -1 takes the item in proportion: 135 at 50
        // percent gives 67.5. Under mode 0 a recoverability of -1 adds nothing.
        int Mode;
        int32_t Recoverability;
        const char* IPNet; // the inter-partes profit of assignment 0
    };
    for (const Case C : {Case{100, 100, "135"}, Case{100, 50, "0"}, Case{-1, 50, "67.5"}, Case{50, 50, "135"},
                         Case{50, 0, "0"}, Case{0, -1, "0"}}) {
        TPWTestTree T;
        TAttendance* A = T.Add(T.Work->Attendances(), 0, 45);
        A->SetRecoverability(C.Recoverability);
        TCalcSection Section;
        T.Work->Attendances()->QuickCalculate(Section, true, C.Mode);
        const TCalcItem* Item = Section.FindCalcItem(0, false);
        // An item that contributes nothing may leave no calculation entry at all, so a null result
        // is read as 0.
        EXPECT_EQ(Item ? Item->FProfitBasicIPNet.ToPlainText() : QStringLiteral("0"), QString::fromLatin1(C.IPNet))
            << C.Mode << " " << C.Recoverability;
    }
}

TEST_F(PartyWork, QuickCalculateFieldsAndVat)
{
    TPWTestTree T;
    T.Add(T.Work->Attendances(), 0, 45);                  // inter partes, 135
    T.Add(T.Work->Attendances(), 1, 30);                  // legal aid, 90
    T.Add(T.Work->Attendances(), 0, 0)->SetLumpSum(Currency::FromPounds(100));
    T.Add(T.Work->Attendances(), 5, 60);                  // no category: left out
    // Counsel's fees hang on a counsel assignment, with the work assignment set to -1. Leader and
    // junior use counsel indexes 0 and 1, which overlap with the work assignments 0 and 1 above.
    TAttendance* Leader = T.Add(T.Work->Attendances(), -1, 0);
    Leader->SetCounselAssignmentIndex(0);
    Leader->SetLumpSum(Currency::FromPounds(500));
    TAttendance* Junior = T.Add(T.Work->Attendances(), -1, 0);
    Junior->SetCounselAssignmentIndex(1);
    Junior->SetLumpSum(Currency::FromPounds(200));
    TCalcSection Section;
    T.Work->QuickCalculate(Section, true, 0);
    const TCalcItem* IP = Section.FindCalcItem(0, false);
    const TCalcItem* LA = Section.FindCalcItem(1, false);
    ASSERT_TRUE(IP && LA);
    EXPECT_EQ(IP->FTimeIP, 45);
    EXPECT_EQ(IP->FProfitBasicIPNet, Currency::FromPounds(135));
    // VAT is at 20 percent throughout: 27 on 135, 20 on the lump sum of 100, 18 on the legal-aid
    // 90 and 100 on the leader's 500.
    EXPECT_EQ(IP->FProfitBasicIPVAT, Currency::FromPounds(27));
    EXPECT_EQ(IP->FLumpSumIPNet, Currency::FromPounds(100));
    EXPECT_EQ(IP->FLumpSumIPVAT, Currency::FromPounds(20));
    EXPECT_EQ(LA->FTimeCLS, 30);
    EXPECT_EQ(LA->FProfitCoreCLSNet, Currency::FromPounds(90));
    EXPECT_EQ(LA->FProfitCoreCLSVat, Currency::FromPounds(18));
    EXPECT_EQ(LA->FProfitAdvCLSNet, Currency()) << "not in an advocacy step";
    EXPECT_EQ(Section.FindCalcItem(5, false), nullptr);
    // The second argument selects the counsel entries. Index 0 thus names two separate entries,
    // the inter partes work found earlier and the leader here, and leaving the flag out of a
    // lookup would mix them up.
    const TCalcItem* Lead = Section.FindCalcItem(0, true);
    const TCalcItem* Jun = Section.FindCalcItem(1, true);
    ASSERT_TRUE(Lead && Jun);
    EXPECT_EQ(Lead->CounselLeaderCLSNet(), Currency::FromPounds(500));
    EXPECT_EQ(Lead->CounselLeaderCLSVAT(), Currency::FromPounds(100));
    EXPECT_EQ(Jun->CounselJuniorIPNet(), Currency::FromPounds(200));
    EXPECT_EQ(Section.CounselSF(1), Currency::FromPounds(200)) << "the junior's success-fee base";
    EXPECT_EQ(Section.CounselSF(0), Currency()) << "legal-aid counsel carry none";

    // VAT counts only while the bill's, the part's and a non-zero rate say so.
    for (int Off = 0; Off < 3; ++Off) {
        // A new tree for each round keeps just one of the three switches off at a time. The net
        // profit must stay at 135 in each round, since turning VAT off may not touch the work
        // itself.
        TPWTestTree V;
        V.Add(V.Work->Attendances(), 0, 45);
        if (Off == 0)
            V.Bill.VAT()->SetEnabled(false);
        else if (Off == 1)
            V.Part->VAT()->SetEnabled(false);
        else
            V.Part->VAT()->SetAmount(Currency());
        TCalcSection S;
        V.Work->QuickCalculate(S, true, 0);
        ASSERT_NE(S.FindCalcItem(0, false), nullptr);
        EXPECT_EQ(S.FindCalcItem(0, false)->FProfitBasicIPVAT, Currency()) << Off;
        EXPECT_EQ(S.FindCalcItem(0, false)->FProfitBasicIPNet, Currency::FromPounds(135)) << Off;
    }
}

TEST_F(PartyWork, QuickCalculateCB)
{
    TPWTestTree T;
    TAttendance* A = T.Add(T.Work->Attendances(), 0, 45);
    A->SetPhaseAndTask(70, QStringLiteral("JF20"));
    T.Add(T.Work->Attendances(), 1, 30); // legal aid: phase 0
    T.Add(T.Work->Attendances(), 0, 0)->SetLumpSum(Currency::FromPounds(100));
    T.Add(T.Work->Attendances(), 5, 60)->SetExcluded(true);
    T.Work->Attendances()->QuickCalculateCB(2);
    // Four attendances give three budget entries, because the excluded one is passed over. The
    // entries come in list order, which the indexes below rely on.
    ASSERT_EQ(T.Bill.Budget.size(), 3);
    EXPECT_TRUE(T.Bill.Budget[0].startsWith("time ")) << T.Bill.Budget[0].toStdString();
    // The entry ends with the 2 handed to QuickCalculateCB and the item's task code.
    EXPECT_TRUE(T.Bill.Budget[0].endsWith(" 2 JF20")) << T.Bill.Budget[0].toStdString();
    EXPECT_TRUE(T.Bill.Budget[1].startsWith("time 0 30 ")) << T.Bill.Budget[1].toStdString();
    // A lump sum has no minutes to report, so it goes to the budget as an amount entry with its
    // 100 pounds, not as a time entry.
    EXPECT_TRUE(T.Bill.Budget[2].startsWith("amount ")) << T.Bill.Budget[2].toStdString();
    EXPECT_TRUE(T.Bill.Budget[2].contains(" 100 2")) << T.Bill.Budget[2].toStdString();
}

TEST_F(PartyWork, SearchLocationTexts)
{
    TPWTestTree T;
    // Callers pick these texts by position, so the order is part of the contract: 0 is the
    // attendances, 5 the standard calls, 8 the COP letters, and the miscellaneous work comes last.
    const QStringList Plain = T.Work->SearchLocations(QStringLiteral("Part 1"), false, false);
    EXPECT_EQ(Plain.first(), "Part 1 - Claimant - attendance");
    EXPECT_EQ(Plain[5], "Part 1 - Claimant - standard telephone call");
    EXPECT_EQ(Plain[8], "Part 1 - Claimant - standard COP routine letter");
    EXPECT_EQ(Plain.last(), "Part 1 - Claimant - misc attendance");
    // With both flags on, the texts at 6 and 9 start with a capital and the last one spells out
    // "miscellaneous", while the COP letter at 8 keeps its small initial.
    const QStringList Capital = T.Work->SearchLocations(QStringLiteral("Part 1"), true, true);
    EXPECT_EQ(Capital[6], "Part 1 - Claimant - Standard letter");
    EXPECT_EQ(Capital[8], "Part 1 - Claimant - standard COP routine letter");
    EXPECT_EQ(Capital[9], "Part 1 - Claimant - Standard letter in");
    EXPECT_EQ(Capital.last(), "Part 1 - Claimant - miscellaneous attendance");
    EXPECT_EQ(T.Work->SearchPrefix(QStringLiteral("Part 1")), "Part 1 - Claimant") << "the disbursements' text";

    TAttendance* Blank = T.Add(T.Work->Attendances(), 0, 0);
    QList<TAttendance*> Found;
    // The search appends each attendance without time to Found and also writes the given text into
    // the item's Location, so it changes the items it reports.
    T.Work->Attendances()->SearchForBlankTime(Found, Plain.first());
    ASSERT_EQ(Found.size(), 1);
    EXPECT_EQ(Found.first(), Blank);
    EXPECT_EQ(Blank->Location(), "Part 1 - Claimant - attendance");
}

TEST_F(PartyWork, CopyingMergingAndNegatingRoutines)
{
    TPWTestTree T;
    T.Work->SetPWNarrative(QStringLiteral("First"));
    T.Add(T.Work->Attendances(), 0, 45);
    TPWTestTree U;
    U.Work->SetPWNarrative(QStringLiteral("Second"));
    U.Add(U.Work->Attendances(), 0, 15);
    // Merging joins the two narratives with an empty line between them and brings the other work's
    // attendance into this list, 1 + 1 making 2.
    T.Work->Merge(U.Work);
    EXPECT_EQ(T.Work->PWNarrative(), "First\r\n\r\nSecond");
    EXPECT_EQ(T.Work->Attendances()->Count(), 2);

    TPWTestTree C;
    C.Work->Assign(T.Work);
    EXPECT_EQ(C.Work->PWNarrative(), T.Work->PWNarrative());
    EXPECT_EQ(C.Work->Attendances()->Count(), 2);
    EXPECT_EQ(C.Work->RoutinePhase(), -1) << "the routine phase is not copied";

    TAttendanceList* Calls = T.Work->StandardTelephoneCalls();
    T.Add(Calls, 0, 2, rcTC);
    T.Add(Calls, 0, 3, rcTC)->SetDate(QStringLiteral("01/02/2024"));
    T.Add(Calls, 0, 20); // not a routine item
    // Of the three items just the undated routine one goes. The dated calls stay although they are
    // routine, and the 20 stays because its rate class makes it minutes.
    T.Work->NegateRoutines();
    ASSERT_EQ(Calls->Count(), 2);
    EXPECT_EQ(Calls->Attendance(0)->Time(), 3);
    EXPECT_EQ(Calls->Attendance(1)->Time(), 20);
}

namespace {
// Receives the exported lists and notes their names in the order of the calls, which is enough to
// check both which lists are exported and their sequence.
class TRecordingSchedules final : public TPartyWorkSchedules
{
public:
    void AddWork(TkrList* List) override { Names << List->ListName(); }
    QStringList Names;
};
} // namespace

TEST_F(PartyWork, EnhancementChainAndExport)
{
    TPWTestTree T;
    TAttendance* A = T.Add(T.Work->Attendances(), 0, 60);
    EXPECT_EQ(A->CumulativeEnhancement(), Currency());
    TParty* P = T.Work->Party();
    P->EnhancementW()->SetActualValue(rcPreparation, Currency::FromPounds(15));
    P->SaveEnhancement();
    EXPECT_EQ(A->CumulativeEnhancement(), Currency::FromPounds(15)) << "the party's level";
    // 60 minutes cost 180 pounds, and 15 percent of that is 27.
    EXPECT_EQ(A->CumulativeEnhancementValue(A->Amount()), Currency::FromPounds(27));
    EXPECT_TRUE(A->EnhancementComposition().startsWith("Party Enhancement: "));
    EXPECT_TRUE(A->EnhancementComposition().endsWith("\r\n"));
    // By level: the party's alone; the item has none of its own.
    TEnhancementLevels Levels;
    A->EnhancementBreakdown(Levels, nullptr);
    EXPECT_EQ(Levels.Party, Currency::FromPounds(15));
    EXPECT_EQ(Levels.Specific, Currency());
    EXPECT_EQ(Levels.EnhText, "");
    TAttendance* Own = T.Add(T.Work->Preparation(), 0, 60);
    Own->SetEnhStr(QStringLiteral("10"));
    TEnhancementLevels WithOwn;
    // The item's own 10 and the party's 15 are reported side by side, not added together, and the
    // bracketed text comes from the item's own enhancement.
    Own->EnhancementBreakdown(WithOwn, nullptr);
    EXPECT_EQ(WithOwn.Specific, Currency::FromPounds(10));
    EXPECT_EQ(WithOwn.Party, Currency::FromPounds(15));
    EXPECT_EQ(WithOwn.EnhText, "(10)");

    TRecordingSchedules Schedules;
    T.Work->AddExportingWork(&Schedules);
    // The party's work reaches the schedules as 13 lists. The first, sixth and last names pin the
    // order, with the disbursements after all the attendance lists.
    ASSERT_EQ(Schedules.Names.size(), 13);
    EXPECT_EQ(Schedules.Names.first(), "Party Personal Attendances");
    EXPECT_EQ(Schedules.Names[5], "Party Preparation");
    EXPECT_EQ(Schedules.Names.last(), "Party Disbursements");

    // An excluded party, or none, exports nothing.
    P->SetExcluded(true);
    // One recorder serves both cases, the excluded party and the index without a party, so a
    // single exported list from either would show in the final check.
    TRecordingSchedules None;
    T.Work->AddExportingWork(&None);
    T.Work->SetPartyIndex(3);
    T.Work->AddExportingWork(&None);
    EXPECT_TRUE(None.Names.isEmpty());
    // The item itself was not touched: its party level is looked up through the work at the time
    // of the call, so it falls from 15 to zero.
    EXPECT_EQ(A->CumulativeEnhancement(), Currency()) << "no party, no party level";
}
