// The simplified budget's tests: the real template installed, a budget
// whose phases hold time, counsel, court fees and other disbursements in
// standard and additional phases (with notes and assumptions), two interim
// applications and a contingency, and readers of what the template writes.
#pragma once

#include "budget/export/tests/budgetbillfixture.h"
#include "budget/export/tests/sheetcells.h"

#include "budget/cbsimplifiedbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/work/counsel.h"
#include "writers/tests/rtfreader.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QFile>

#include <array>

namespace {

using kr::test::Q;
using kr::test::TRTFRow;

// Red is in the lowest byte and blue in the third, so Rgb(255, 204, 0) is 0x00CCFF. Each part must
// lie in 0 to 255, or it spills into its neighbour.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

// The wizard's notes switch on, for the phases' notes.
class TNotesOn : public TExportWizardOptionsService
{
public:
    // Installing returns the service that was in place, which the destructor puts back. Objects
    // that overlap must therefore end in the reverse order of their making, as locals do.
    TNotesOn() { FPrevious = InstallExportWizardOptionsService(this); }
    ~TNotesOn() override { InstallExportWizardOptionsService(FPrevious); }
    bool Notes() const override { return true; }

private:
    TExportWizardOptionsService* FPrevious = nullptr;
};

// The template is installed and later requested under this one name, so both uses have to share
// it.
const char* const ZName = "Simplified Costs Budget (Precedent Z)";

// The six figure names of a row, in column order.
constexpr std::array<const char16_t*, 6> Figures{u"IncurredCounsel",   u"IncurredNonCounselDisbs",   u"IncurredProfit",
                                                 u"AnticipatedCounsel", u"AnticipatedNonCounselDisbs", u"AnticipatedProfit"};

// Tests fill the bill with the helpers, then call Rtf() or Book(), which run a complete export to
// a file and read it back. Each call exports anew, so a setting changed between two calls shows in
// the second.
class PrecedentZ : public kr::test::BudgetBillRun
{
protected:
    void SetUp() override
    {
        BudgetBillRun::SetUp();
        RegisterBudgetClasses();
        TTemplateFunding IP;
        IP.IP = true;
        // The class is given by its name, after the registration above. A failed install ends
        // SetUp here, and the test's body is then not run.
        ASSERT_NE(Engine.InstallExportTemplate(Q(ZName), Q("TSimplifiedCostsBudgetTemplate"), Q("Costs Budgets"), 0,
                                               IP, QString(), QString()),
                  nullptr);
        AddPartner();
    }
    // The phase goes into the bill's own list. The pointer is returned so that notes can be added
    // and work booked under its PhaseID().
    TCostsBudgetPhase* AddPhase(TBudgetPhaseType Type, const char* Name, const char* Assumptions)
    {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Cur.Bill()->CostsBudgetPhases()->Add(nullptr, -1));
        Phase->SetPhaseType(Type);
        Phase->SetPhaseName(Q(Name));
        Phase->SetAssumptions(Q(Assumptions));
        return Phase;
    }
    static void Note(TCostsBudgetPhase* Phase, const QString& Text)
    {
        static_cast<TkrNoteItem*>(Phase->Notes()->Add(nullptr, -1))->SetNote(Text);
    }
    // Standard and additional phases with time, counsel, a court fee and
    // another disbursement; two interim applications ("A" and "B") and a
    // contingency, each with work; the values of the claim.
    void FullBudget()
    {
        TBill& Bill = *Cur.Bill();
        // Counsel must be in the bill before the work below, which looks up the assignment by this
        // description.
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Counsel->SetDescription(Q("Miss Ash KC"));
        Counsel->Rates()->Preparation()->SetAmount(Currency::FromPounds(300));
        TCostsBudgetPhase* Added = AddPhase(bptAdditional, "Amendment", "One amendment {by consent}");
        Note(Added, Q("Opponent may \\ object"));
        TCostsBudgetPhase* A = AddPhase(bptInterimApp, "Strike out", "A");
        TCostsBudgetPhase* B = AddPhase(bptInterimApp, "Summary judgment", "B");
        TCostsBudgetPhase* C = AddPhase(bptContingent, "Security for costs", "If security is sought");
        TPart* Incurred = AddPart(pwtIncurred, 200);
        TPart* Anticipated = AddPart(pwtAnticipated, 250);
        Work(Incurred, 30, 90);
        Work(Anticipated, 30, 60);
        Work(Anticipated, 120, 600);
        Work(Incurred, Added->PhaseID(), 45);
        Work(Anticipated, Added->PhaseID(), 30);
        // The first application has anticipated work and the second incurred work, so the interim
        // applications row is right only if it adds up both.
        Work(Anticipated, A->PhaseID(), 120);
        Work(Incurred, B->PhaseID(), 30);
        Work(Anticipated, C->PhaseID(), 240);
        // Counsel works in both parts, which gives phase 120 an incurred and an anticipated
        // counsel's fee. The tests need at least one incurred fee that is not zero.
        for (TPart* P : {Incurred, Anticipated})
            Work(P, 120, 60)->SetCounselAssignmentIndex(Bill.FindCAIndex(Counsel->Description()));
        Disb(Incurred, 30, 332, true);
        Disb(Anticipated, 120, 45, false);
        Disb(Anticipated, A->PhaseID(), 255, true);
        Note(PhaseOf(30), Q("Issue {urgent}"));
        Note(PhaseOf(30), Q("Second note"));
        // The carriage return is there on purpose for the tests: the sheet is expected to show the
        // line feed alone.
        PhaseOf(30)->SetAssumptions(Q("Issue in the county court\r\nOne defence"));
        Budget().SetValueOfClaim(Currency::FromPounds(250000));
        Budget().SetValueOfCounterClaim(Currency::FromPounds(1500));
        Budget().SetValueOfAdditionalClaim(Currency::FromPounds(75));
        Budget().SetHourlyRateAssumptions(Q("Partner £250; counsel £300"));
    }
    // Only interim applications and a contingency: the standard phases
    // taken out of the bill.
    void AggregatesOnly()
    {
        TkrDataList* Phases = Cur.Bill()->CostsBudgetPhases();
        // The first item is deleted until none is left; an index that moved up while the list
        // shrank would skip entries.
        while (Phases->Count() > 0)
            Phases->Delete(0, true);
        TCostsBudgetPhase* A = AddPhase(bptInterimApp, "Strike out", "A");
        TCostsBudgetPhase* C = AddPhase(bptContingent, "Security for costs", "");
        // There is no incurred part, so the incurred columns of this budget stay at zero.
        TPart* Anticipated = AddPart(pwtAnticipated, 250);
        Work(Anticipated, A->PhaseID(), 120);
        Work(Anticipated, C->PhaseID(), 60);
    }
    void AddParty(const char* Name, TCasePartyType Type)
    {
        auto* Party = static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(Q(Name));
        // Types other than cptReceiving get the status "Defendant".
        Party->SetStatus(Type == cptReceiving ? Q("Claimant") : Q("Defendant"));
        Party->SetCasePartyType(Type);
    }
    // The name depends on the extension alone, so a later export of the same kind writes to the
    // same path.
    QString File(const char* Ext) const { return Dir.filePath(Q("budget") + Q(Ext)); }
    TExportingTemplate* Write(TExportDocType Type, const char* Ext)
    {
        TExportFileRequest R;
        R.FName = File(Ext);
        R.FileType = Type;
        R.Preview = ptNone;
        R.Doc = edCostsBudget;
        R.Template = Q(ZName);
        return kr::DefaultExportFileWriter().ExportFile(Engine, R);
    }
    QString Rtf()
    {
        if (!Write(edtRTF, ".rtf"))
            return {};
        QFile F(File(".rtf"));
        // Latin-1 turns each byte into one character, so the RTF's bytes reach the reader
        // unchanged. A failed export or an unreadable file gives an empty string.
        return F.open(QIODevice::ReadOnly) ? QString::fromLatin1(F.readAll()) : QString();
    }
    std::unique_ptr<TkrXLSEngine> Book()
    {
        // The last workbook is removed first, so a file left by an earlier call cannot be read as
        // the result of this one.
        QFile::remove(File(".xlsx"));
        if (!Write(edtXLS, ".xlsx"))
            return nullptr;
        // The caller owns the engine and must keep it while it uses references to the workbook or
        // its sheets.
        auto Read = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Read, File(".xlsx"));
        return Read;
    }
    TCostsBudgetSchedules& Schedules() { return *Budget().Schedules(); }
    // The template's own choice of phases is used, so the tests' row count follows the rule of the
    // export. The list is built from the budget as it stands at the call.
    std::vector<TCostsBudgetPart*> PhaseRows() { return TSimplifiedCostsBudgetTemplate::PhaseRows(&Budget()); }
};

} // namespace
