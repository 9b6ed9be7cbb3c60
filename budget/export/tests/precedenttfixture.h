// The fixture of the budget variation's tests: a bill with incurred,
// anticipated and variation work coded by phase (a pre-action phase with or
// without a variation, counsel, a court fee, a negative variation, three
// expert types in Expert Reports and, on request, more or less in that
// phase than the experts' lines), the variation template installed, and a
// second one whose Expert Reports phase keeps only its first expert line.
#pragma once

#include "budget/export/tests/budgetbillfixture.h"

#include "budget/cbvariation.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "writers/tests/rtfreader.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QFile>

namespace {

using kr::test::Q;
using kr::test::TRTFRow;

constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr TColor White = Rgb(255, 255, 255);
const QString VariationName = Q("Costs Budget Variation (Precedent T Oct 2020)");

// The variation with its Expert Reports phase holding one expert line.
class TOneExpertLineVariation final : public TCostsBudgetVariationTemplate
{
public:
    using TCostsBudgetVariationTemplate::TCostsBudgetVariationTemplate;
    void RTFExport(TExportingDocument* Doc) override
    {
        KeepFirstExpertLine(Doc);
        TCostsBudgetVariationTemplate::RTFExport(Doc);
    }
    void XLSExport(TExportingDocument* Doc, bool Preview) override
    {
        KeepFirstExpertLine(Doc);
        TCostsBudgetVariationTemplate::XLSExport(Doc, Preview);
    }

private:
    static void KeepFirstExpertLine(TExportingDocument* Doc)
    {
        auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
        if (!Budget)
            return;
        if (TCostsBudgetPart* Part = kr::cbvariation::ExpertReportsPart(*Budget))
            while (Part->ExpertFees()->Count() > 1)
                Part->ExpertFees()->Delete(Part->ExpertFees()->Count() - 1, true);
    }
};

class PrecedentT : public kr::test::BudgetBillRun
{
protected:
    void SetUp() override
    {
        BudgetBillRun::SetUp();
        RegisterBudgetClasses();
        AddPartner();
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(VariationName, Q("TCostsBudgetVariationTemplate"), Q("Costs Budgets"),
                                               0, IP, QString(), QString()),
                  nullptr);
        // The class's other maker for one template, then the real one back.
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCostsBudgetVariationTemplate"),
                                              &kr::MakeTemplate<TOneExpertLineVariation>));
        ASSERT_NE(Engine.InstallExportTemplate(Q("One Expert Line"), Q("TCostsBudgetVariationTemplate"),
                                               Q("Costs Budgets"), 0, IP, QString(), QString()),
                  nullptr);
        RegisterBudgetClasses();
    }

    TDisbursement* Expert(TPart* In, const char* Type, TExpertWorkType Kind, int Pounds)
    {
        auto* D = static_cast<TDisbursement*>(In->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q("Expert's fee"));
        D->SetExpertFees(true);
        D->SetPayee(Q("Dr Jane Ash"));
        D->SetDisbType(Q(Type));
        D->SetExpertWorkType(Kind);
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetPhaseAndTask(90, QString());
        return D;
    }

    // The pre-action variation and the Expert Reports figures beyond the
    // experts' lines start at zero: PreAction, ExpertDisbursement and
    // Copying set them.
    void VariationBudget()
    {
        TBill& Bill = *Cur.Bill();
        TPart* Incurred = AddPart(pwtIncurred, 200);
        TPart* Anticipated = AddPart(pwtAnticipated, 250);
        TPart* Variation = AddPart(pwtVariation, 300);
        Work(Incurred, 20, 60);
        Work(Incurred, 30, 90);
        Work(Anticipated, 30, 120);
        Work(Anticipated, 120, 600);
        Work(Variation, 30, 60);
        PreAction = Work(Variation, 20, 0);
        Disb(Variation, 120, 528, true);
        // A phase whose variation is a saving.
        Disb(Variation, 80, -400, false);
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(Q("Miss Ruth Ash KC"));
        C->Rates()->Preparation()->SetAmount(Currency::FromPounds(450));
        TAttendance* Brief = Work(Variation, 120, 120);
        Brief->SetCounselAssignmentIndex(Bill.FindCAIndex(C->Description()));
        Expert(Anticipated, "Orthopaedic surgeon", ewtReport, 2000);
        Expert(Variation, "Orthopaedic surgeon", ewtReport, 1800);
        Expert(Variation, "}{", ewtConference, 600);
        Expert(Variation, "Engineer", ewtJointStatement, 450);
        ExpertDisbursement = Expert(Variation, "Orthopaedic surgeon", ewtDisbursement, 0);
        Copying = Disb(Variation, 90, 0, false);
        PhaseOf(30)->SetBudget(Currency::FromPounds(2000));
        PhaseOf(90)->SetBudget(Currency::FromPounds(2500));
        PhaseOf(120)->SetBudget(Currency::FromPounds(4000));
        PhaseOf(30)->SetVariationExplanation(Q("{\\b x}"));
        PhaseOf(90)->SetVariationExplanation(Q("A second expert's report"));
        PhaseOf(120)->SetVariationOffer(Currency::FromPounds(500));
        Budget().SetVariationDesc(Q("Amendment {of} the claim \\ new issue"));
        Budget().SetVariationResponse(Q("Agreed in part"));
        Budget().SetShowAllParties(true);
        for (const auto& [Name, Status, Type] : {std::tuple{"Harbour \\ Marine Ltd", "Claimant", cptReceiving},
                                                 std::tuple{"Quay Holdings", "Defendant", cptPaying}}) {
            auto* Party = static_cast<TCaseParty*>(Bill.CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
            Party->SetPartyName(Q(Name));
            Party->SetStatus(Q(Status));
            Party->SetCasePartyType(Type);
        }
    }

    QString File(const QString& Template, const char* Ext) const
    {
        return Dir.filePath(Q("Harbour v Quay (%1)%2").arg(Template, Q(Ext)));
    }
    TExportingTemplate* Write(const QString& Template, TExportDocType Type, const QString& FName)
    {
        TExportFileRequest R;
        R.FName = FName;
        R.FileType = Type;
        R.Preview = ptNone;
        R.Doc = edCostsBudget;
        R.Template = Template;
        return kr::DefaultExportFileWriter().ExportFile(Engine, R);
    }
    // The workbook as written and read back, or null.
    std::unique_ptr<TkrXLSEngine> Workbook(const QString& Template = VariationName)
    {
        const QString FName = File(Template, ".xlsx");
        QFile::remove(FName);
        if (!Write(Template, edtXLS, FName))
            return nullptr;
        auto Book = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Book, FName);
        return Book;
    }
    kr::test::TRTFDocument Rtf(const QString& Template = VariationName)
    {
        const QString FName = File(Template, ".rtf");
        if (!Write(Template, edtRTF, FName))
            return {};
        QFile F(FName);
        if (!F.open(QIODevice::ReadOnly))
            return {};
        return kr::test::RTFStructure(QString::fromLatin1(F.readAll()));
    }

    TAttendance* PreAction = nullptr;
    TDisbursement* ExpertDisbursement = nullptr;
    TDisbursement* Copying = nullptr;

    TCostsBudgetSchedules& Built() { return *Budget().Schedules(); }
    std::vector<TCostsBudgetPart*> Parts()
    {
        std::vector<TCostsBudgetPart*> Out;
        for (int i = 0; i < Built().PartCount(); ++i)
            Out.push_back(dynamic_cast<TCostsBudgetPart*>(Built().Part(i)));
        return Out;
    }
    TCostsBudgetPart* PartOf(int32_t Phase)
    {
        for (TCostsBudgetPart* P : Parts())
            if (P && P->Phase() == Phase)
                return P;
        return nullptr;
    }
    // The particulars' row of each part (0 for none), as the sheet lists them.
    std::vector<int> ParticularsRows()
    {
        std::vector<int> Rows;
        int Row = 9;
        for (TCostsBudgetPart* P : Parts())
            Rows.push_back(kr::cbvariation::HasParticularsRow(*P) ? Row++ : 0);
        return Rows;
    }
};

// The workbook's two sheets, and what a cell holds.
inline const kr::TWorksheet& Front(const TkrXLSEngine& Book) { return Book.Workbook().Sheet(1); }
inline const kr::TWorksheet& Particulars(const TkrXLSEngine& Book) { return Book.Workbook().Sheet(2); }

inline QString FormulaAt(const kr::TWorksheet& Sheet, int Row, int Col)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    return V.Kind() == kr::TXLValueKind::Formula ? V.Text() : QString();
}

// A figure as the budget's amount format prints it: nothing for zero.
inline QString Money(Currency C) { return C.IsZero() ? QString() : QString::number(C.ToDouble(), 'f', 2); }

// A formula cell whose cached result is the number Expected.
inline void ExpectNumber(const kr::TWorksheet& Sheet, int Row, int Col, Currency Expected, const std::string& At)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    ASSERT_EQ(V.Kind(), kr::TXLValueKind::Formula) << At << " row " << Row << " col " << Col;
    EXPECT_EQ(V.Result().Kind(), kr::TXLValueKind::Number) << At << " row " << Row << " col " << Col;
    EXPECT_NEAR(V.Result().Number(), Expected.ToDouble(), 0.001) << At << " row " << Row << " col " << Col;
}

} // namespace
