// A CLAIM 1A claim exported as the Create Bill run exports it: the run's
// aspects, each written through the claim's writer to a test CLAIM 1A
// template that sees that aspect's work and settings only.

#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"

#include <vector>

namespace {

using kr::test::Q;

// What the template saw of the claim when it was written.
struct TSeen
{
    uint8_t Nature = 0;
    QStringList Lines;
    Currency VatRate;
    Currency Total;
};

// Takes the place of the real form under its class name. It answers yes to IsClaim1AForm and notes
// what the schedules hold during each write, since the next aspect changes them.
class TTestClaim1A final : public TExportingTemplate
{
public:
    TTestClaim1A(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                 bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* Parent = nullptr)
        : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, Parent)
    {
    }
    bool IsClaim1AForm() const override { return true; }
    void RTFExport(TExportingDocument* Doc) override
    {
        TExportingTemplate::RTFExport(Doc);
        // A document that is not a TClaim1 leaves no entry, so the count of entries checked by the
        // tests would come out short.
        auto* Claim = dynamic_cast<TClaim1*>(Doc);
        if (!Claim)
            return;
        TClaim1Schedules* S = Claim->Schedules();
        TSeen Saw;
        Saw.Nature = S->NatureOfProceedings();
        for (int p = 0; p < S->PartCount(); ++p) {
            TCLAIM1Part* P = S->ClaimPart(p);
            // The lines of all the parts are gathered, but the rate is overwritten by each part in
            // turn. It says something about the aspect only where its parts share one rate.
            Saw.VatRate = P->VatRate();
            for (int i = 0; i < P->Items()->Count(); ++i)
                Saw.Lines << static_cast<TExportingSchItem*>(P->Items()->GetItem(i))->Description();
        }
        Saw.Total = S->GrandTotal();
        Seen.push_back(Saw);
        // Puts the aspect's work into the file, so a test can tell from the file alone which
        // aspect it was written for.
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->Para(QStringLiteral("Claim of ") + Saw.Lines.join(QStringLiteral(", ")), pkNone, paLeft);
    }
    // Static, as the engine makes the template through the factory and the tests have no pointer
    // to it. The entries stand in the order of the writes, and SetUp empties the list.
    static inline std::vector<TSeen> Seen;
};

// Prepares a bill with a category, a fee earner and VAT switched on, but no work: each test adds
// its own parts and sets the form type.
class Claim1Export : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        // Before the case file is made, so that it holds the claim.
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        // The form's own class row, which no form fills yet.
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TClaim1Av9"), &kr::MakeTemplate<TTestClaim1A>));
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("Test CLAIM1A"), Q("TClaim1Av9"), Q("Legal Aid Forms"), 0, CLS,
                                               QString(), QString()),
                  nullptr);
        TTestClaim1A::Seen.clear();
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
        Bill.VAT()->SetEnabled(true);
        Choices()->SetBill(false);
        Choices()->SetCLAIM1(true);
        Choices()->SetCLAIM1Template(Q("Test CLAIM1A"));
    }
    void TearDown() override
    {
        // Frees the class name for the next test, whose SetUp asserts that it can register it.
        kr::UnregisterTemplateClass(Q("TClaim1Av9"));
        kr::test::ExportRun::TearDown();
    }
    // A part of the aspect with one hour of work at 120.00 and its VAT rate.
    void AddPart(uint8_t Nature, const char* Work, int VatPounds)
    {
        TBill& Bill = *Cur.Bill();
        // The first call fills the part a new bill starts with, if it has exactly one. After that
        // Used is set and each call adds a part, so two calls never write to the same one.
        auto* P = Bill.Parts()->Count() == 1 && !Used ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        P->SetNatureOfProceedings(Nature);
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetEnabled(true);
        // A percentage held as Currency: 5 means 5 per cent.
        P->VAT()->SetAmount(Currency::FromPounds(VatPounds));
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Q(Work));
        A->SetDate(Q("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q("Ann Hill"));
        A->SetTime(60);
    }
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
    bool Used = false;
};

} // namespace

// Two parts of different natures and VAT rates go through one run. The work, the rate or the total
// would give away anything carried over from one aspect to the other.
TEST_F(Claim1Export, EachAspectReachesTheTemplateWithItsOwnWorkAndSettings)
{
    AddPart(cnpChildren2010, "Children work", 20);
    AddPart(cnpFinance2010, "Finance work", 5);
    Claim().SetFormType(cftClaim1A);
    ASSERT_TRUE(Engine.IsCLAIM1ATemplate(Q("Test CLAIM1A")));
    // A single template name, from which the run makes one write and one file for each aspect.
    QStringList List{Q("Test CLAIM1A")};
    ASSERT_TRUE(Engine.DoExportTemplates(List, edCLAIM1, true, ptNone)) << Prompts.Messages.join(u'|').toStdString() << Prompts.Questions.join(u'|').toStdString();

    struct Case
    {
        uint8_t Nature;
        const char* Work;
        const char* File;
        int Vat;
        // The hour's 120.00 plus VAT: 24.00 at 20 per cent makes 144.00, and 6.00 at 5 per cent
        // makes 126.00.
        const char* Total;
    } Cases[] = {
        {cnpChildren2010, "Children work", "Harbour v Quay (Test CLAIM1A - Children).rtf", 20, "144.00"},
        {cnpFinance2010, "Finance work", "Harbour v Quay (Test CLAIM1A - Finance).rtf", 5, "126.00"},
    };
    // The loop below uses the same index for both lists, so the sizes must agree, and the cases
    // must stand in the order the aspects are written.
    ASSERT_EQ(TTestClaim1A::Seen.size(), std::size(Cases));
    for (size_t k = 0; k < std::size(Cases); ++k) {
        const TSeen& Saw = TTestClaim1A::Seen[k];
        const Case& C = Cases[k];
        EXPECT_EQ(Saw.Nature, C.Nature) << C.Work;
        // The whole list is compared, so a line from the other part would fail the test.
        EXPECT_EQ(Saw.Lines, QStringList{Q(C.Work)}) << C.Work;
        EXPECT_EQ(Saw.VatRate, Currency::FromPounds(C.Vat)) << C.Work;
        // An hour at 120.00 and the part's VAT.
        Currency Total;
        // The expected total is parsed from text, and a value that can't be read stops the test.
        ASSERT_TRUE(Currency::TryParsePlain(Q(C.Total), Total));
        EXPECT_EQ(Saw.Total, Total) << C.Work;
        QFile File(Dir.filePath(Q(C.File)));
        ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << C.File;
        EXPECT_TRUE(File.readAll().contains(QByteArray("Claim of ") + C.Work)) << C.File;
    }
}

// Six items of eight minutes at 170.00 an hour (22.6667 each), three on a
// hearing and three on the documents, in each part: the bill claims the
// documents through one summary line (68.00, where three lines give 68.01),
// the form claims each item on its own line. Box A is the lines' sum and
// the VAT is charged on each rate's share of it (one rate: on the whole).
namespace {

struct TOwnLinesCase
{
    const char* Name;
    std::vector<int> VatRates; // each part's, per cent
};

const TOwnLinesCase OwnLinesCases[] = {
    {"one rate", {20}},
    {"two rates", {20, 5}},
};

// Takes the setup and AddPart from Claim1Export and adds the case as a parameter, so the test runs
// once for each set of rates.
class Claim1OwnLines : public Claim1Export, public ::testing::WithParamInterface<TOwnLinesCase>
{
};

} // namespace

// Works out the expected figures in whole pence, apart from the program's own arithmetic, and
// compares them with the schedules and with the total the template saw.
TEST_P(Claim1OwnLines, TheFormClaimsItsOwnLinesAndTheirVATByRate)
{
    const TOwnLinesCase& C = GetParam();
    for (int Rate : C.VatRates) {
        AddPart(cnpChildren2010, "Children work", Rate);
        // AddPart returns nothing, so its part is fetched as the last in the list, whether it was
        // taken over or added.
        auto* P = static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(Cur.Bill()->Parts()->Count() - 1));
        // Drops the one-hour attendance AddPart made, which would otherwise be claimed as a
        // seventh line.
        P->Documents()->Clear();
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(170));
        auto* Hearing = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        Hearing->SetDescription(Q("Hearing"));
        // The same three items go on the hearing and on the documents, so both kinds of list have
        // to give a line for each item.
        for (TAttendanceList* List : {Hearing->Attendances(), P->Documents()})
            for (int i = 0; i < 3; ++i) {
                auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
                A->SetDescription(Q("Children work"));
                A->SetDate(Q("12/3/2019"));
                A->SetRateClass(rcPreparation);
                A->SetFeeEarnerName(Q("Ann Hill"));
                A->SetTime(8);
            }
    }
    Claim().SetFormType(cftClaim1A);
    QStringList List{Q("Test CLAIM1A")};
    ASSERT_TRUE(Engine.DoExportTemplates(List, edCLAIM1, true, ptNone)) << Prompts.Messages.join(u'|').toStdString();
    // The parts all have the same nature, so they make one aspect and one write, even with two VAT
    // rates.
    ASSERT_EQ(TTestClaim1A::Seen.size(), 1u);
    const TClaim1Schedules& S = *Claim().Schedules();
    // 8 minutes at 170.00, rounded once; six lines a part.
    const int64_t Line = (8 * 17000 + 30) / 60;
    // 8 x 17000 is 136000, and adding 30, half the divisor, rounds to the nearest penny: 136030 /
    // 60 gives 2267. Six such lines make 13602, or 136.02 a part.
    const int64_t PartNet = 6 * Line;
    int64_t Vat = 0;
    for (int Rate : C.VatRates)
        Vat += (PartNet * Rate + 50) / 100;
    const int64_t Net = PartNet * int64_t(C.VatRates.size());
    // Each line must show 22.67 by itself. A summary line for the documents would carry the sum of
    // three and fail here.
    for (int p = 0; p < S.PartCount(); ++p)
        for (int i = 0; i < S.ClaimPart(p)->Items()->Count(); ++i)
            EXPECT_EQ(static_cast<TExportingSchItem*>(S.ClaimPart(p)->Items()->GetItem(i))->Profit(),
                      Currency::FromPence(Line));
    EXPECT_EQ(S.ACosts(), Currency::FromPence(Net));
    // The same as box A, as the claim holds no other profit costs.
    EXPECT_EQ(S.NetProfit(), Currency::FromPence(Net));
    EXPECT_EQ(S.ProfitVat(), Currency::FromPence(Vat));
    // With one rate this is 136.02 + 27.20 = 163.22; with two it is 272.04 + 34.00 = 306.04.
    EXPECT_EQ(TTestClaim1A::Seen[0].Total, Currency::FromPence(Net + Vat));
    // The breakdown is checked only where there is more than one rate to tell apart.
    if (C.VatRates.size() > 1) {
        // An assertion, because the loop uses the breakdown's index to look up the case's rates.
        ASSERT_EQ(S.VATBreakdown()->Count(), int(C.VatRates.size()));
        for (int i = 0; i < S.VATBreakdown()->Count(); ++i) {
            const auto* B = static_cast<const TExportingSchItem*>(S.VATBreakdown()->GetItem(i));
            // In a breakdown row, LumpSum holds the net amount charged at that rate: one part's
            // 136.02, as each part has a rate of its own. The rows are expected in the order of
            // the parts.
            EXPECT_EQ(B->LumpSum(), Currency::FromPence(PartNet)) << i;
            EXPECT_EQ(B->VATAmount(), Currency::FromPence((PartNet * C.VatRates[size_t(i)] + 50) / 100)) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, Claim1OwnLines, ::testing::ValuesIn(OwnLinesCases), [](const auto& Info) {
    // GoogleTest does not allow spaces in the names of parameterised tests. Position 3 is the
    // space in "one rate" and "two rates"; a new case name needs its only space in the same place.
    return std::string(Info.param.Name).replace(3, 1, "_");
});
