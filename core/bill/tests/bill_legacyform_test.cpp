// Reading a whole bill from the older tagged form, built field by field as
// files of those versions hold it, with the repairs that run afterwards.
// The case documents and the export choices live above the model; here
// small stand-ins of them read what the test writes for them.

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/narrativetabs.h"
#include "core/bill/tests/phasefixture.h"
#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "core/model/claim1olderdata.h"
#include "core/model/tests/legacyrateset.h"
#include "core/work/counsel.h"
#include "core/work/vat.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

namespace {

// A case document that keeps one text, so a document read from the wrong
// place shows.
class LegacyFormDocument : public TKRPersistent
{
public:
    using TKRPersistent::TKRPersistent;
    QString Text;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override
    {
        TKRPersistent::LoadFromStream(FS, Version);
        Text = StreamReadString(FS, true);
    }
};

template <const char* Name>
class LegacyFormNamedDocument : public LegacyFormDocument
{
public:
    using LegacyFormDocument::LegacyFormDocument;
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<LegacyFormNamedDocument, TKRPersistent>(Name);
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

constexpr char LegacyFormPlanName[] = "TCasePlan";
constexpr char LegacyFormBillName[] = "TExportingBill";
constexpr char LegacyFormReportName[] = "TReport";
constexpr char LegacyFormBreakdownName[] = "TBreakdown";
constexpr char LegacyFormChoicesName[] = "TBillExportOptions";
constexpr char LegacyFormBudgetName[] = "TCostsBudget";
constexpr char LegacyFormJBillName[] = "TJBill";

// The claim as older files kept it: the assessed counsel's fees and VAT
// and one graduated-fee counsel's name.
class LegacyFormClaim : public TKRPersistent, public TClaim1OlderData
{
public:
    using TKRPersistent::TKRPersistent;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<LegacyFormClaim, TKRPersistent>("TClaim1"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override
    {
        TKRPersistent::LoadFromStream(FS, Version);
        Counsel = StreamReadCurrency(FS);
        CounselVat = StreamReadCurrency(FS);
        if (QString Name = StreamReadString(FS, true); !Name.isEmpty())
            Names << Name;
    }
    QStringList& OlderFGFCounselNames() override { return Names; }
    Currency OlderAssessedCounsel() const override { return Counsel; }
    Currency OlderAssessedCounselVat() const override { return CounselVat; }
    QStringList Names;
    Currency Counsel, CounselVat;
};

void RegisterLegacyFormClasses()
{
    for (const TkrClassInfo* Info :
         {&LegacyFormNamedDocument<LegacyFormPlanName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormBillName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormReportName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormBreakdownName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormChoicesName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormBudgetName>::StaticClass(),
          &LegacyFormNamedDocument<LegacyFormJBillName>::StaticClass(), &LegacyFormClaim::StaticClass()})
        if (!kr::FindClass(Info->ClassName()))
            kr::RegisterClass(*Info);
}

void TagLegacyDocument(kr::ByteStream& S, const QString& Text)
{
    WriteTag(S, 0, 0);
    kr::test::TagPersistentHead(S);
    TagText(S, Text);
}

struct LegacyBillCase
{
    const char* Name;
    int Version;
    Currency ClaimCounsel;
    const char* FGFName;
    // Counsel after reading: the name of the one made, empty for none.
    const char* Counsel;
    bool CounselFGF;
    Currency CounselAssessed;
};

// The bill's tagged fields of that version, with empty work lists.
kr::ByteStream LegacyBill(const LegacyBillCase& C)
{
    const int V = C.Version;
    kr::ByteStream S;
    TagLegacyWork(S, V, QStringLiteral("Bill of costs"));
    WriteTag(S, 0, 0); // the bill's enhancement item
    TagLegacyListItemHead(S, 0);
    kr::test::TagLegacySetUnits(S, Currency(), V);
    TagInt(S, 0);
    TagInt(S, 77);    // not used
    TagInt(S, 0x101); // only the low byte is the calculation mode
    TagText(S, QStringLiteral("The claim arose from a fall."));
    WriteTag(S, 0, 0); // VAT
    kr::test::TagAssessmentHead(S);
    TagBool(S, true);
    TagMoney(S, Currency::FromPounds(15));
    WriteTag(S, 0, 0); // enhancement settings
    kr::test::TagAssessmentHead(S);
    TagText(S, QStringLiteral("Enhancements"));
    TagBool(S, true);
    TagText(S, QString());
    TagText(S, QString());
    TagInt(S, 0);
    TagEmptyList(S, dtPeriodicEnh);
    TagEmptyList(S, dtIndividualEnh);
    WriteTag(S, 0, 0); // case details
    TagLegacyWork(S, V, QString());
    TagInt(S, 1);
    TagEmptyList(S, dtAssessmentInstruments);
    TagEmptyList(S, dtMatters);
    TagLegacyDocument(S, QStringLiteral("plan"));
    if (V >= 25) {
        WriteTag(S, 0, 0);
        kr::test::TagPersistentHead(S);
        TagMoney(S, C.ClaimCounsel);
        TagMoney(S, C.ClaimCounsel == Currency() ? Currency() : Currency::FromPounds(80));
        TagText(S, QString::fromLatin1(C.FGFName));
    }
    if (V >= 47)
        TagLegacyDocument(S, QStringLiteral("bill"));
    if (V >= 63)
        for (int i = 0; i < 3; ++i)
            TagMoney(S, Currency());
    if (V >= 89)
        TagLegacyDocument(S, QStringLiteral("report"));
    if (V >= 101)
        TagLegacyDocument(S, QStringLiteral("breakdown"));
    if (V >= 124)
        TagLegacyDocument(S, QStringLiteral("budget"));
    if (V >= 130) {
        TagText(S, QStringLiteral("two days"));
        kr::test::TagDateObject(S, V);
    }
    if (V >= 189)
        TagLegacyDocument(S, QStringLiteral("J-codes"));
    for (TkrDataType Type : {dtFeeEarners, dtWorkAssignments, dtCategories, dtParties, dtParts})
        TagEmptyList(S, Type);
    TagBool(S, false); // form columns
    WriteTag(S, 0, 0); // narrative tabs
    kr::test::TagPersistentHead(S);
    for (bool Shown : {true, false, true})
        TagBool(S, Shown);
    for (int i = 0; i < 8; ++i)
        TagBool(S, false);
    TagInt(S, 2);
    if (V >= 26) {
        TagEmptyList(S, dtCounsel);
        if (V <= 32) { // the counsel links of these versions keep no current item
            WriteTag(S, 0, 0);
            WriteTaggedByte(dtCounselAssignments, S, 0);
            TagInt(S, 0);
        } else {
            TagEmptyList(S, dtCounselAssignments);
        }
    }
    if (V >= 34)
        TagLegacyDocument(S, QStringLiteral("choices"));
    if (V >= 37) {
        TagInt(S, 0x302); // low byte: set by hand
        TagBool(S, false);
        TagBool(S, false);
    }
    if (V >= 51)
        TagBool(S, true); // phase columns, always off after reading
    if (V >= 69)
        TagInt(S, btCLS);
    if (V >= 88) {
        TagEmptyList(S, dtPendingAtts);
        TagEmptyList(S, dtPendingDisbs);
    }
    if (V >= 92)
        TagEmptyList(S, dtSuccessFees);
    if (V >= 135) {
        TagInt(S, 5);
        if (V >= 137) { // phases before carried no identifier
            WriteTag(S, 0, 0);
            WriteTaggedByte(dtCostsBudgetPhases, S, 0);
            TagInt(S, 3);
            for (int32_t ID : {30, 25, 130})
                TagLegacyPhase(S, V, ID);
            TagInt(S, -1);
        } else {
            TagEmptyList(S, dtCostsBudgetPhases);
        }
    }
    if (V >= 154)
        TagText(S, QStringLiteral("L120"));
    if (V >= 175)
        TagEmptyList(S, dtOpponentBudgets);
    return S;
}

class BillLegacyForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterLegacyFormClasses();
    }
    TTestKarvell App;
};

TEST_F(BillLegacyForm, ReadsEveryFieldAndRepairsTheCounselOfTheClaim)
{
    const Currency Fees = Currency::FromPounds(400);
    const LegacyBillCase Cases[] = {
        {"the fees need a legal-aid counsel: one is made", 101, Fees, "Mr Brown", "Counsel", false, Fees},
        {"from 102 the claim's old figures are left", 102, Fees, "", "", false, Currency()},
        {"the first budget phases gain the unassigned phase", 136, Fees, "", "", false, Currency()},
        {"the last phases with their identifiers only", 137, Fees, "", "", false, Currency()},
        {"phases of those versions take the new names", 140, Fees, "", "", false, Currency()},
        {"later budget phases are kept as read", 151, Fees, "", "", false, Currency()},
        {"opponents' budgets", 175, Fees, "", "", false, Currency()},
        {"the J-code bill", 190, Fees, "", "", false, Currency()},
        {"no fees, no counsel", 60, Currency(), "", "", false, Currency()},
        {"the earliest form with the claim", 25, Fees, "", "Counsel", false, Fees},
        {"counsel links without their current item", 32, Fees, "", "Counsel", false, Fees},
        {"the export choices, the work's codes and the funding shown", 70, Fees, "", "Counsel", false, Fees},
        {"before counsel: the claim's names become marked counsel who take the fees", 30, Fees, "Mr Brown",
         "Mr Brown", true, Fees},
    };
    for (const LegacyBillCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBill Bill;
        Bill.CostsBudgetPhases()->Clear();
        kr::test::ReadTagged(Bill, LegacyBill(C), C.Version);
        const int V = C.Version;
        EXPECT_EQ(Bill.Description(), "Bill of costs");
        EXPECT_EQ(Bill.Narrative(), "The claim arose from a fall.");
        EXPECT_EQ(Bill.BudgetCalcMode(), bcmAllCosts);
        EXPECT_TRUE(Bill.VAT()->Enabled());
        EXPECT_EQ(Bill.VAT()->Amount(), Currency::FromPounds(15));
        EXPECT_FALSE(Bill.ShowFormColumns());
        EXPECT_TRUE(Bill.NarrativeTabs()->Main());
        EXPECT_EQ(Bill.NarrativeTabs()->Current(), 2);
        EXPECT_EQ(Bill.SetAdditionalinfo(), V >= 37 ? saiManual : saiByCode);
        EXPECT_EQ(Bill.NoCodesForBlankDescriptions(), V < 37);
        EXPECT_EQ(Bill.ExpandCLSAbbreviations(), V < 37);
        EXPECT_FALSE(Bill.ShowPTAColumns());
        EXPECT_EQ(Bill.ShowCLSIP(), V >= 69 ? btCLS : btAll);
        EXPECT_EQ(Bill.PTAMode(), 0);
        TkrDataList* Phases = Bill.CostsBudgetPhases();
        if (V < 136) {
            EXPECT_GT(Phases->Count(), 0) << "older bills gain the standard phases";
        } else {
            const bool Unassigned = V <= 137;
            ASSERT_EQ(Phases->Count(), (V >= 137 ? 3 : 0) + (Unassigned ? 1 : 0));
            if (Unassigned) {
                auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(0));
                EXPECT_EQ(Phase->PhaseID(), -1);
                EXPECT_EQ(Phase->PhaseName(), "Unassigned or Solicitor/Client costs");
            }
            const bool Renamed = V >= 138 && V <= 150;
            const char* Names[] = {"Issue / statements of case", "ADR / Settlement discussions",
                                   "ADR / Settlement discussions"};
            for (int i = Unassigned ? 1 : 0, n = 0; i < Phases->Count(); ++i, ++n)
                EXPECT_EQ(static_cast<TCostsBudgetPhase*>(Phases->GetItem(i))->PhaseName(),
                          Renamed ? Names[n] : "Old phase")
                    << i;
        }
        EXPECT_EQ(Bill.DefaultBudgetPhase(), V >= 135 ? 5 : 0);
        EXPECT_EQ(Bill.CurrentPartyTaskCode(), V >= 154 ? "L120" : "");
        EXPECT_EQ(Bill.CaseDetails()->NOCHearingEstimate(), V >= 130 ? "two days" : "");
        if (V >= 189) {
            auto* JBill = dynamic_cast<LegacyFormDocument*>(Bill.CaseDetails()->JBill());
            ASSERT_NE(JBill, nullptr);
            EXPECT_EQ(JBill->Text, "J-codes");
        }
        auto* Plan = dynamic_cast<LegacyFormDocument*>(Bill.CaseDetails()->CasePlan());
        ASSERT_NE(Plan, nullptr);
        EXPECT_EQ(Plan->Text, "plan");
        if (V >= 101) {
            auto* Breakdown = dynamic_cast<LegacyFormDocument*>(Bill.CaseDetails()->Breakdown());
            ASSERT_NE(Breakdown, nullptr);
            EXPECT_EQ(Breakdown->Text, "breakdown");
        }
        if (!*C.Counsel) {
            EXPECT_EQ(Bill.Counsel()->Count(), 0);
            continue;
        }
        ASSERT_EQ(Bill.Counsel()->Count(), 1);
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->GetItem(0));
        EXPECT_EQ(Counsel->Description(), C.Counsel);
        EXPECT_TRUE(Counsel->CLS());
        EXPECT_EQ(Counsel->FGF(), C.CounselFGF);
        EXPECT_EQ(Counsel->AssessedClaim1Costs(), C.CounselAssessed);
        EXPECT_EQ(Counsel->AssessedClaim1Vat(), Currency::FromPounds(80));
    }
}

} // namespace
