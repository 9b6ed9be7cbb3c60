/*
 * Checks how a list of disbursements adds up, searches, converts and copies its items, against
 * figures worked out by hand. Many tests fill the list of the fixture's bill through AddDisb and
 * then ask the list for a sum. Whether an item is a counsel's fee, and of which kind, comes from
 * its link into Bill.Counsel, so the counsel must be in place before sums by counsel are asked
 * for. The assessed figures take a further step: the list hands its items to a TDisbCalc, which
 * groups them by VAT rate.
 */
#include "core/work/disbursementlist.h"
#include "core/work/tests/disbfixture.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include "core/calc/calcsection.h"
#include "core/model/kr2disbursements.h"
#include "core/work/disbcalc.h"
#include "core/work/partywork.h"

#include <gtest/gtest.h>

namespace {

class DisbursementLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterWorkClasses();
        // The first flag marks a legal aid counsel, the second a leader. An item's link is a
        // position in this list, so the order matters: link 1 is the leader and link 2 the legal
        // aid junior.
        Bill.Counsel = {{QStringLiteral("Junior"), false, false},
                        {QStringLiteral("Leader"), false, true},
                        {QStringLiteral("LA Junior"), true, false}};
    }

    // Counsel's fees and other items with and without VAT, legal aid and
    // inter partes.
    TDisbursementList& Mixed()
    {
        // The six items come to 100 + 300 + 50 + 200 + 25 + 1000 = 1675 net and 20 + 60 + 40 + 200
        // = 320 VAT. A changed amount here shifts the expected figures of the tests that call
        // Mixed.
        TDisbursementList& L = Bill.Disbs();
        AddDisb(L, Money("100"), Money("20")).SetCounselAssignmentIndex(0); // junior, IP
        AddDisb(L, Money("300"), Money("60")).SetCounselAssignmentIndex(1); // leader, IP
        // The item is not marked CLS itself. It counts as legal aid through its counsel, which is
        // how the legal aid sum becomes 50 + 25 = 75.
        AddDisb(L, Money("50")).SetCounselAssignmentIndex(2);               // junior, legal aid, no VAT
        TDisbursement& Expert = AddDisb(L, Money("200"), Money("40"));
        Expert.SetExpertFees(true);
        TDisbursement& Court = AddDisb(L, Money("25"));
        Court.SetCLS(true);
        TDisbursement& Out = AddDisb(L, Money("1000"), Money("200"));
        Out.SetExcluded(true);
        return L;
    }

    // Members are built in this order and destroyed in reverse, so the application and the prompt
    // are there before the bill and outlive it.
    TTestKarvell App;
    TScriptedPrompt Answers;
    TTestDisbBill Bill;
};

struct TotalCase
{
    const char* Name;
    // The list arrives as const, so auto& in a row's lambda deduces a const type and the row can
    // call only const members.
    std::function<Currency(const TDisbursementList&)> Total;
    const char* Expected;
};

TEST_F(DisbursementLists, TotalsByClaimCounselAndVatType)
{
    const TDisbursementList& L = Mixed();
    // The closing flag of the sums, when true, drops excluded items: 1675 - 1000 = 675. The VAT
    // types then split that 675 into 600 with VAT and 75 without.
    const TotalCase Cases[] = {
        {"all", [](auto& L) { return L.TotalAmount(ctAll, vtPrincipal, false); }, "1675"},
        {"all exporting", [](auto& L) { return L.TotalAmount(ctAll, vtPrincipal, true); }, "675"},
        {"legal aid", [](auto& L) { return L.TotalAmount(ctCLS, vtPrincipal, false); }, "75"},
        {"inter partes", [](auto& L) { return L.TotalAmount(ctIP, vtIgnore, false); }, "1600"},
        {"vatable", [](auto& L) { return L.TotalAmount(ctAll, vtVatableAmount, true); }, "600"},
        {"not vatable", [](auto& L) { return L.TotalAmount(ctAll, vtNonVatableAmount, true); }, "75"},
        {"VAT", [](auto& L) { return L.TotalVat(ctAll, true); }, "120"},
        {"counsel", [](auto& L) { return L.CounselAmount(ctAll, colAll, vtPrincipal, false); }, "450"},
        {"juniors", [](auto& L) { return L.CounselAmount(ctAll, colJunior, vtPrincipal, false); }, "150"},
        {"leaders", [](auto& L) { return L.CounselAmount(ctAll, colLeader, vtPrincipal, false); }, "300"},
        {"LA juniors", [](auto& L) { return L.CounselAmount(ctCLS, colJunior, vtPrincipal, false); }, "50"},
        {"counsel VAT", [](auto& L) { return L.CounselVat(ctIP, colAll, false); }, "80"},
        {"experts", [](auto& L) { return L.ExpertAmount(ctAll, vtPrincipal, false); }, "200"},
        {"expert VAT", [](auto& L) { return L.ExpertVat(ctAll, false); }, "40"},
        {"not counsel", [](auto& L) { return L.NonCounselAmount(ctAll, vtPrincipal, true); }, "225"},
        {"not counsel VAT", [](auto& L) { return L.NonCounselVat(ctAll, false); }, "240"},
        {"others", [](auto& L) { return L.NonCounselExpertAmount(ctAll, vtPrincipal, false); }, "1025"},
        {"others VAT", [](auto& L) { return L.NonCounselExpertVat(ctAll, true); }, "0"},
    };
    for (const TotalCase& C : Cases)
        EXPECT_EQ(C.Total(L), Money(C.Expected)) << C.Name;
    EXPECT_EQ(L.CounselCount(ctAll, colAll, vtPrincipal), 3);
    // Of the two juniors' fees only the inter partes one has VAT, so the count by vatable amount
    // is 1.
    EXPECT_EQ(L.CounselCount(ctAll, colJunior, vtVatableAmount), 1);
    EXPECT_EQ(L.NonCounselCount(ctCLS, vtPrincipal), 1);
    // The counts take no exclusion flag and do include the excluded item: expert, court and
    // excluded item make 3.
    EXPECT_EQ(L.NonCounselCountStr(ctAll, vtPrincipal), "3");
    EXPECT_EQ(L.IncludedWorkIs(), ctAll);
}

TEST_F(DisbursementLists, AListOutsideABillCountsEveryItemInEveryClaim)
{
    TDisbursementList L(nullptr, dtMiscDisbs, true);
    AddDisb(L, Money("10")).SetCLS(true);
    AddDisb(L, Money("5"));
    // Without an owner the claim no longer divides the items. Both claims give 10 + 5 = 15, and so
    // does the vatable amount, although neither item has VAT.
    EXPECT_EQ(L.TotalAmount(ctCLS, vtPrincipal, false), Money("15"));
    EXPECT_EQ(L.TotalAmount(ctIP, vtVatableAmount, false), Money("15"));
    EXPECT_TRUE(L.VatApplies());
}

TEST_F(DisbursementLists, TextsAndRawAmount)
{
    TDisbursementList& L = Bill.Disbs();
    AddDisb(L, Money("123.45"), Money("24.69"));
    // The raw text is the net amount in pence, a point, then the VAT in pence: 123.45 and 24.69
    // become 12345 and 2469.
    EXPECT_EQ(L.RawAmountStr(), "12345.2469");
    EXPECT_EQ(L.CombinedAmountStr(), "123.45 (24.69)");
    TTestDisbPart& Part = Bill.AddPart();
    AddDisb(Part.Disbs(), Money("1.15"));
    // In binary floating point 1.15 times 100 falls just short of 115, so cutting off the fraction
    // would lose a penny.
    EXPECT_EQ(Part.Disbs().RawAmountStr(), "115.0"); // whole pence, not 114
    Part.VAT()->SetEnabled(false);
    EXPECT_EQ(Part.Disbs().TotalVatStr(ctAll, false), "");
    // The part's VAT is off by now. The new item's 0.20 still counts in TotalVat, but the texts
    // leave it out and show 1.15 + 1 = 2.15 with a VAT of 0.
    AddDisb(Part.Disbs(), Money("1"), Money("0.2"));
    EXPECT_EQ(Part.Disbs().TotalVat(ctAll, false), Money("0.2"));
    EXPECT_EQ(Part.Disbs().CombinedAmountStr(), "2.15");
    EXPECT_EQ(Part.Disbs().RawAmountStr(), "215.0");
}

TEST_F(DisbursementLists, TemplateFields)
{
    TDisbursementList& L = Mixed();
    const struct
    {
        const char* Field;
        const char* Value;
    } Cases[] = {
        {"TOTALAMOUNT", "1675.00"},   {"TOTALVAT", "320.00"},          {"COUNSELAMOUNT", "450.00"},
        {"COUNSELVAT", "80.00"},      {"NONCOUNSELAMOUNT", "1225.00"}, {"NONCOUNSELVAT", "240.00"},
        {"NONCOUNSELVATABLEAMOUNT", "400.00"}, {"NONCOUNSELNONVATABLEAMOUNT", "50.00"},
        {"COUNSELCOUNT", "3"},        {"NONCOUNSELCOUNT", "3"},        {"totalamount", ""},
    };
    // Field names are matched by exact case, so the lower-case totalamount gives an empty text.
    // Pre and Post are new for each row because the call can rewrite them.
    for (const auto& C : Cases) {
        QString Pre;
        QString Post;
        EXPECT_EQ(L.TranslateListField(QString::fromLatin1(C.Field), Pre, Post, QString()),
                  QString::fromLatin1(C.Value))
            << C.Field;
    }
    // The bracketed pair holds the singular and the plural. The count of 3 picks the second word,
    // and the result is written back into Pre.
    QString Pre = QStringLiteral("three [fee][fees] of");
    QString Post;
    L.TranslateListField(QStringLiteral("COUNSELCOUNT"), Pre, Post, QString());
    EXPECT_EQ(Pre, "three fees of");
}

struct QuickCase
{
    int Selector;
    bool CLS;
    int Recoverability;
    const char* OtherIPNet;
    const char* OtherCLSNet;
};

TEST_F(DisbursementLists, QuickCalculateUnderEachRecoverabilitySelector)
{
    // A selector of 0 or more takes an inter partes item whole when its recoverability matches and
    // leaves it out when it is lower: selector 100 with recoverability 50 gives 0. Selector -1
    // applies the item's own percentage, so 100 at 50 gives 50. An inter partes item with
    // recoverability -1 gives nothing in either mode. Legal aid items go in whole in each row.
    const QuickCase Cases[] = {
        {50, false, 0, "0", "0"},        {50, true, 0, "0", "100"},       {50, false, 50, "100", "0"},
        {100, false, 50, "0", "0"},      {100, false, 100, "100", "0"},   {100, true, 50, "0", "100"},
        {-1, false, 50, "50", "0"},      {-1, true, 50, "0", "100"},      {-1, false, -1, "0", "0"},
        {-1, true, -1, "0", "100"},      {0, false, 0, "100", "0"},       {0, false, -1, "0", "0"},
    };
    for (const QuickCase& C : Cases) {
        // Each row gets its own bill and section, so no sum carries over from the row before.
        TTestDisbBill B;
        TDisbursement& D = AddDisb(B.Disbs(), Money("100"), Money("20"));
        D.SetCLS(C.CLS);
        D.SetRecoverability(C.Recoverability);
        TCalcSection S;
        B.Disbs().QuickCalculate(S, C.Selector, true);
        EXPECT_EQ(S.DisbsOtherIPNet(), Money(C.OtherIPNet)) << C.Selector << " " << C.Recoverability;
        EXPECT_EQ(S.DisbsOtherCLSNet(), Money(C.OtherCLSNet)) << C.Selector << " " << C.Recoverability;
    }
}

TEST_F(DisbursementLists, QuickCalculateSortsCounselExpertsAndVat)
{
    TDisbursementList& L = Mixed();
    TCalcSection S;
    // Excluded items stay out here although no exclusion flag is passed, unlike in TotalAmount,
    // where the caller chooses.
    L.QuickCalculate(S, 0, true);
    EXPECT_EQ(S.CounselJuniorIPNet(), Money("100"));
    EXPECT_EQ(S.CounselJuniorIPVAT(), Money("20"));
    EXPECT_EQ(S.CounselLeaderIPNet(), Money("300"));
    EXPECT_EQ(S.CounselLeaderIPVAT(), Money("60"));
    EXPECT_EQ(S.CounselJuniorCLSNet(), Money("50"));
    EXPECT_EQ(S.DisbsExpertIPNet(), Money("200"));
    EXPECT_EQ(S.DisbsExpertIPVAT(), Money("40"));
    EXPECT_EQ(S.DisbsOtherCLSNet(), Money("25"));
    EXPECT_EQ(S.DisbsOtherIPNet(), Currency()); // the excluded item
    // The base of the success fee is kept by counsel position, so index 0 is the junior's 100 and
    // index 1 the leader's 300.
    EXPECT_EQ(S.CounselSF(0), Money("100"));
    EXPECT_EQ(S.CounselSF(1), Money("300"));
    EXPECT_EQ(S.CounselSF(2), Currency()); // legal aid has no success fee
    // Without counsel, and with the bill's VAT off.
    TCalcSection NoCounsel;
    // The VAT is switched off only after the first calculation, whose VAT figures need it on. The
    // expert's net 200 stays and only the VAT falls to 0.
    Bill.VAT()->SetEnabled(false);
    L.QuickCalculate(NoCounsel, 0, false);
    EXPECT_EQ(NoCounsel.CounselJuniorIPNet(), Currency());
    EXPECT_EQ(NoCounsel.DisbsExpertIPNet(), Money("200"));
    EXPECT_EQ(NoCounsel.DisbsExpertIPVAT(), Currency());
    // A list without a bill adds nothing to a section, although TotalAmount does count the items
    // of such a list.
    TDisbursementList Alone(nullptr, dtMiscDisbs, true);
    AddDisb(Alone, Money("5"));
    TCalcSection Nothing;
    Alone.QuickCalculate(Nothing, 0, true);
    EXPECT_EQ(Nothing.DisbsOtherIPNet(), Currency());
}

TEST_F(DisbursementLists, DeleteByCounselAssignmentMovesHigherLinksDown)
{
    // A fourth counsel is needed so that link 3 below points at an entry that exists.
    Bill.Counsel.push_back({QStringLiteral("Fourth")});
    TDisbursementList& L = Bill.Disbs();
    for (const int Link : {0, 1, 2, 3, 2})
        AddDisb(L, Money("1")).SetCounselAssignmentIndex(Link);
    // Both items linked to 2 are deleted and the one linked to 3 moves down to 2. It then still
    // names the same counsel once entry 2 has gone from the bill's list.
    L.DeleteByCounselAssignment(2, true);
    ASSERT_EQ(L.Count(), 3);
    EXPECT_EQ(L.Disbursement(0)->CounselAssignmentIndex(), 0);
    EXPECT_EQ(L.Disbursement(1)->CounselAssignmentIndex(), 1);
    EXPECT_EQ(L.Disbursement(2)->CounselAssignmentIndex(), 2);
}

TEST_F(DisbursementLists, ExclusionQuestionsAndSearches)
{
    TDisbursementList& L = Bill.Disbs();
    TDisbursement& A = AddDisb(L, Money("10"), Money("2"));
    A.SetExcluded(true);
    // With its one item excluded the list has no included work, and the answer is ctAll rather
    // than a single claim.
    EXPECT_EQ(L.IncludedWorkIs(), ctAll);
    EXPECT_FALSE(L.HasWork(true));
    EXPECT_TRUE(L.HasWork(false));
    TDisbursement& B = AddDisb(L);
    B.SetDescription(QStringLiteral("No amount yet"));
    TDisbursement& C = AddDisb(L, Money("3"));
    C.SetCLS(true);
    // This time ctAll comes from a mixture: B is inter partes, C is legal aid, and both are
    // included.
    EXPECT_EQ(L.IncludedWorkIs(), ctAll);
    TDisbursementList LegalAid(&Bill, dtMiscDisbs, true);
    AddDisb(LegalAid, Money("1")).SetCLS(true);
    EXPECT_EQ(LegalAid.IncludedWorkIs(), ctCLS);
    // The new item is inter partes but excluded, so it has no say and the list remains a legal aid
    // one.
    AddDisb(LegalAid, Money("1")).SetExcluded(true);
    EXPECT_EQ(LegalAid.IncludedWorkIs(), ctCLS);
    QList<TDisbursement*> Found;
    // Blank means without an amount here: B is found although it has a description. The search
    // also writes the given place into the item, which Location then returns.
    L.SearchForBlankDisbs(Found, QStringLiteral("Part 1"));
    ASSERT_EQ(Found.size(), 1);
    EXPECT_EQ(Found[0], &B);
    EXPECT_EQ(B.Location(), "Part 1");
    Found.clear();
    L.SearchForExcludedDisbs(Found, QStringLiteral("Part 1"));
    EXPECT_EQ(Found, QList<TDisbursement*>{&A});
    Found.clear();
    // Exclusion makes no difference to this search: A is excluded and is found together with B.
    L.SearchForUnassignedTaskDisbs(Found, QString());
    EXPECT_EQ(Found.size(), 2); // not the legal-aid item
    EXPECT_TRUE(L.HasCLSorIP(true, true));
    // A's VAT of 2 on 10 is 20 %. B and C have no VAT and do not spoil the answer.
    EXPECT_TRUE(L.DisbsAreAtVatRateOf(Money("20")));
    EXPECT_FALSE(L.DisbsAreAtVatRateOf(Money("17.5")));
    // The list holds no counsel's fee, so nothing contradicts the rate and the answer is true.
    EXPECT_TRUE(L.CounselFeesAreAtVatRateOf(Money("17.5")));
    L.ConvertToCLSorIP(ctIP);
    EXPECT_FALSE(C.CLS());
    // Clean-up removes the blank items only.
    AddDisb(L);
    // B survives because it has a description, so clean-up is stricter than the search for blanks.
    // The new item has neither text nor amount and goes, which takes the count from 4 to 3.
    L.CleanUp();
    EXPECT_EQ(L.Count(), 3);
}

TEST_F(DisbursementLists, AssessedFiguresForTheLegalAidClaim)
{
    TTestDisbPart& Part = Bill.AddPart();
    TDisbursementList& L = Part.Disbs();
    TDisbursement& LACounsel = AddDisb(L, Money("500"), Money("100"));
    LACounsel.SetCounselAssignmentIndex(2);
    LACounsel.SetAssessedAmount(Money("450"));
    LACounsel.SetAssessedVAT(Money("90"));
    TDisbursement& IPCounsel = AddDisb(L, Money("200"), Money("40"));
    IPCounsel.SetCounselAssignmentIndex(0);
    IPCounsel.SetAssessedAmount(Money("200"));
    TDisbursement& Other = AddDisb(L, Money("120"), Money("24"));
    Other.SetAssessedAmount(Money("100"));
    Other.SetAssessedVAT(Money("20"));
    AddDisb(L, Money("80")); // no assessed figures: left out
    // Only the legal aid counsel receives a total. The inter partes fee has an assessed 200 too,
    // but its counsel stays at 0.
    L.CalcAssessedCounsel();
    EXPECT_EQ(Bill.Counsel[2].AssessedCosts, Money("450"));
    EXPECT_EQ(Bill.Counsel[2].AssessedVat, Money("90"));
    EXPECT_EQ(Bill.Counsel[0].AssessedCosts, Currency());
    TDisbCalc Calc;
    // Counsel's fees do not reach Calc, and the 80 is passed over without raising the warning.
    // That leaves the 100 with VAT of 20, a single group at 20 %.
    L.CalcAssessedDisbs(Calc, &Part);
    ASSERT_EQ(Calc.Count(), 1);
    EXPECT_EQ(Calc.Item(0).Amount(), Money("100"));
    EXPECT_EQ(Calc.Item(0).VatRate(), Money("20"));
    EXPECT_FALSE(Calc.AssessedWarning());
    // With false only items lacking an assessed figure are filled in: the 100 stays and the 80 is
    // copied across.
    L.MarkDisbsAssessedAsDrawn(false);
    EXPECT_EQ(Other.AssessedAmount(), Money("100"));
    EXPECT_EQ(L.Disbursement(3)->AssessedAmount(), Money("80"));
    // With true the drawn figures replace existing ones, so the assessed 100 and 20 become 120 and
    // 24.
    L.MarkDisbsAssessedAsDrawn(true);
    EXPECT_EQ(Other.AssessedAmount(), Money("120"));
    EXPECT_EQ(Other.AssessedVAT(), Money("24"));
}

TEST_F(DisbursementLists, VersionTwoEntriesBecomeItems)
{
    // The four entries start out default-constructed, so each sets only the fields that matter to
    // it.
    QList<DisbsObj> Entries(4);
    Entries[0].Amount = Money("0"); // nothing at all: skipped
    Entries[1].Amount = Money("30"); // no description but an amount
    Entries[1].LA = true;
    Entries[2].Desc = QStringLiteral("Counsel's fee");
    Entries[2].Amount = Money("400");
    Entries[2].VAT = Money("80");
    Entries[2].Counsel = true;
    Entries[2].SASIndex = 2;
    Entries[3].Desc = QStringLiteral("Courier");
    // A negative amount is still an amount: the entry becomes an item and keeps its exclusion.
    Entries[3].Amount = Money("-5");
    Entries[3].Exclude = true;
    // The legal aid mark of an entry is honoured for bill types 0, 2 and 5. For types 1 and 4 the
    // same entry becomes an inter partes item.
    const struct
    {
        int32_t BillType;
        bool FirstCLS;
    } Types[] = {{0, true}, {5, true}, {1, false}, {4, false}, {2, true}};
    for (const auto& T : Types) {
        TTestDisbBill B;
        KR2DisbBill KR2;
        KR2.BillType = T.BillType;
        B.Disbs().ConvertKR2DisbList(KR2, Entries, QStringLiteral("Hearing"));
        // The skipped entry closes up the numbering: entry 1 becomes item 0, entry 2 item 1 and
        // entry 3 item 2.
        ASSERT_EQ(B.Disbs().Count(), 3) << T.BillType;
        EXPECT_EQ(B.Disbs().Disbursement(0)->ActiveAmount(), Money("30"));
        EXPECT_EQ(B.Disbs().Disbursement(0)->CLS(), T.FirstCLS) << T.BillType;
        const TDisbursement* Fee = B.Disbs().Disbursement(1);
        EXPECT_TRUE(Fee->Counsel());
        EXPECT_EQ(Fee->KR2SASIndex(), 2);
        EXPECT_EQ(Fee->ActiveVat(), Money("80"));
        EXPECT_TRUE(B.Disbs().Disbursement(2)->ActuallyExcluded());
        EXPECT_EQ(B.Disbs().CurrentItemIndex(), 0);
    }
}

TEST_F(DisbursementLists, CopyingAListIntoAnotherBill)
{
    TDisbursementList& L = Mixed();
    TTestDisbBill Other;
    // Links are positions in a bill's counsel list, so the three counsel must be present in the
    // other bill as well. Without them the 300 could not be found as a leader's fee.
    Other.Disbs().AssignEx(&L, false);
    ASSERT_EQ(Other.Disbs().Count(), L.Count());
    EXPECT_EQ(Other.Counsel.size(), 3u);
    EXPECT_EQ(Other.Disbs().CounselAmount(ctAll, colLeader, vtPrincipal, false), Money("300"));
    TDisbursementList Loose(nullptr, dtMiscDisbs, true);
    Loose.AssignEx(&L, false); // no bill: nothing
    EXPECT_EQ(Loose.Count(), 0);
}

// Assessed disbursements by VAT rate

TEST_F(DisbursementLists, AssessedDisbursementsGroupedByVatRate)
{
    TTestDisbPart& Part = Bill.AddPart();
    TDisbursementList& L = Part.Disbs();
    const auto Assessed = [&](const char* Amount, const char* Vat, bool Expert) -> TDisbursement& {
        TDisbursement& D = AddDisb(L, Money(Amount), Money(Vat));
        if (Expert)
            D.SetExpertFees(true);
        D.SetAssessedAmount(Money(Amount));
        D.SetAssessedVAT(Money(Vat));
        return D;
    };
    Assessed("100", "20", true);
    // VAT of 10 on 50.01 is 19.996 %, yet the item must join the 20 % group. The experts' group
    // then holds 150.01 with VAT of 30.
    Assessed("50.01", "10", true);
    Assessed("200", "40", false);
    Assessed("80", "14", false); // 17.5 %
    Assessed("33.33", "0", false);
    // Kept apart, the experts form a group of their own beside the others at 20 %, which makes
    // four groups. Together they merge into 150.01 + 200 = 350.01 and three groups remain.
    for (const bool Separate : {true, false}) {
        TDisbCalc Calc;
        Calc.SetWantSeparateExperts(Separate);
        L.CalcAssessedDisbs(Calc, &Part);
        if (Separate) {
            ASSERT_EQ(Calc.Count(), 4);
            EXPECT_TRUE(Calc.Item(0).Expert());
            EXPECT_EQ(Calc.Item(0).Amount(), Money("150.01"));
            EXPECT_EQ(Calc.Item(0).VatAmount(), Money("30"));
            EXPECT_FALSE(Calc.Item(1).Expert());
            EXPECT_EQ(Calc.Item(1).Amount(), Money("200"));
            EXPECT_EQ(Calc.ExpertTotalStr(), "150.01");
            // The experts are left out of this total: 200 + 80 + 33.33 = 313.33, with VAT of 40 +
            // 14 = 54.
            EXPECT_EQ(Calc.DisbTotalStr(), "313.33");
            EXPECT_EQ(Calc.DisbVatTotalStr(), "54.00");
        } else {
            ASSERT_EQ(Calc.Count(), 3);
            EXPECT_FALSE(Calc.Item(0).Expert());
            EXPECT_EQ(Calc.Item(0).Amount(), Money("350.01"));
            EXPECT_EQ(Calc.ExpertTotal(), Currency());
            // The experts' 150.01 is now part of the common total, 350.01 + 80 + 33.33, and
            // ExpertTotal is 0.
            EXPECT_EQ(Calc.DisbTotal(), Money("463.34"));
        }
        // Counting from the end suits both modes: the number of groups differs, but the last two
        // are 17.5 % and 0 %.
        EXPECT_EQ(Calc.Item(Calc.Count() - 2).VatRate(), Money("17.5"));
        EXPECT_EQ(Calc.Item(Calc.Count() - 1).VatRate(), Currency());
        // Clear drops the groups and totals but keeps the setting for experts, so the object can
        // be filled again in the same mode.
        Calc.Clear();
        EXPECT_EQ(Calc.Count(), 0);
        EXPECT_EQ(Calc.DisbTotal(), Currency());
        EXPECT_EQ(Calc.WantSeparateExperts(), Separate);
    }
}

TEST_F(DisbursementLists, AssessedVatWithoutStoredVatAndTheWarning)
{
    TTestDisbPart& Part = Bill.AddPart();
    TDisbursement& NoVat = AddDisb(Part.Disbs(), Money("100"));
    NoVat.SetAssessedAmount(Money("100"));
    // The item has no VAT of its own, so this assessed VAT is disregarded and its group has rate
    // 0.
    NoVat.SetAssessedVAT(Money("20"));
    TDisbCalc Calc;
    Calc.AddValues(NoVat, &Part);
    EXPECT_EQ(Calc.Item(0).VatAmount(), Currency());
    EXPECT_EQ(Calc.Item(0).VatRate(), Currency());
    TDisbursement& Unassessed = AddDisb(Part.Disbs(), Money("100"));
    // An item without assessed figures, handed in directly, raises the warning and adds nothing:
    // the total stays at 100.
    Calc.AddValues(Unassessed, &Part);
    EXPECT_TRUE(Calc.AssessedWarning());
    EXPECT_EQ(Calc.DisbTotal(), Money("100"));
    // The part's VAT off: every rate is 0.
    Part.VAT()->SetEnabled(false);
    TDisbCalc Off;
    Off.AddValues(Money("100"), Money("20"), false, &Part);
    EXPECT_EQ(Off.Item(0).VatRate(), Currency());
}

TEST(DisbursementListTypes, TheDisbursementDataTypes)
{
    for (const TkrDataType T : {dtProcStepDisbs, dtTWDisbs, dtEmbeddedDisbs, dtBillCostsDisbs, dtSuccessFeeDisbs})
        EXPECT_TRUE(kr::IsDisbursementType(T)) << int(T);
    for (const TkrDataType T : {dtSuccessFees, dtParts, dtCostsAtts})
        EXPECT_FALSE(kr::IsDisbursementType(T)) << int(T);
}

} // namespace
