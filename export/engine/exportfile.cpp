#include "export/engine/exportfile.h"

#include "core/bill/assignmentlookup.h"
#include "core/bill/bill.h"
#include "core/bill/billfeed.h"
#include "core/casefile/current.h"
#include "core/framework/appnames.h"
#include "core/framework/busymessage.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "core/framework/tokenservices.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "export/billmodel/columnbill.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "export/engine/ccmsexportchecks.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportpdfbatch.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/viewerlaunch.h"
#include "export/options/billexportchoices.h"
#include "forms/billcompanions.h"
#include "legalaid/claim1.h"
#include "legalaid/ccmsschedules.h"
#include "writers/pdfexport.h"
#include "writers/previewservice.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstring>

#include <vector>

using TBillChoices = krBillExportOptions::TBillExportOptions;

namespace kr::exportfile {

const QString MakerWebAddress = QStringLiteral("www.karvell.co.uk");

// What the status bar and the message show while an exported file of the
// type word ("RTF", "PDF", ...) is opened.
QString OpeningText(const QString& TypeWord, TExportView How)
{
    return QStringLiteral("Opening exported ") + TypeWord
           + (How == evDefaultApp ? QStringLiteral(" file in default application")
                                  : QStringLiteral(" file in specified application"));
}

bool AskYesNoQuestion(const QString& Text)
{
    return Prompt().Ask(Text, TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
           == TPromptAnswer::Yes;
}

const QString LegalAidQuestion = QStringLiteral(
    "The program has detected that you are exporting a Legal Aid only document but one or more parts contain "
    "inter partes work. Do you want to continue?");
const QString InterPartesQuestion = QStringLiteral(
    "The program has detected that you are exporting an inter partes only document but one or more parts contain "
    "Legal Aid work. Do you want to continue?");

// The export switch of the kind in the bill's choices.
bool KindSwitch(const TBillChoices& O, TExportDocuments Doc)
{
    switch (Doc) {
    case edBill: return O.Bill();
    case edCLAIM1: return O.CLAIM1();
    case edCasePlan: return O.CasePlan();
    case edBreakdown: return O.Breakdown();
    case edNOC: return O.NOC();
    case edReport: return O.Report();
    case edMisc: return O.Misc();
    case edFrontSheet: return O.FrontSheet();
    case edSchedule: return O.Schedule();
    case edCLSSchedule: return O.CLSSchedule();
    case edCostsBudget: return O.CostsBudget();
    case edJBill: return O.JBill();
    case edJBillSchedule: return O.JBillSchedule();
    }
    return false;
}

void SetKindSwitch(TBillChoices& O, TExportDocuments Doc, bool Value)
{
    switch (Doc) {
    case edBill: O.SetBill(Value); break;
    case edCLAIM1: O.SetCLAIM1(Value); break;
    case edCasePlan: O.SetCasePlan(Value); break;
    case edBreakdown: O.SetBreakdown(Value); break;
    case edNOC: O.SetNOC(Value); break;
    case edReport: O.SetReport(Value); break;
    case edMisc: O.SetMisc(Value); break;
    case edFrontSheet: O.SetFrontSheet(Value); break;
    case edSchedule: O.SetSchedule(Value); break;
    case edCLSSchedule: O.SetCLSSchedule(Value); break;
    case edCostsBudget: O.SetCostsBudget(Value); break;
    case edJBill: O.SetJBill(Value); break;
    case edJBillSchedule: O.SetJBillSchedule(Value); break;
    }
}

// Everything one call borrows or changes, put back when the call ends on
// any path.
class TCallState
{
public:
    TCallState(TExportEngine& Engine, const TExportFileRequest& R) : FEngine(Engine), FRequest(R)
    {
        FDataChanged = UI->DataChangedFlag();
    }
    ~TCallState()
    {
        for (TColumnBill* Bill : FColumnBills) {
            Bill->SetSchTemplate(nullptr);
            Bill->SetFETemplate(nullptr);
            Bill->SetFSTemplate(nullptr);
            Bill->SetBSTemplate(nullptr);
            Bill->SchedulesOnly = false;
            Bill->SetHostBillForCLSSchedule(nullptr);
        }
        for (TFrontSheetTemplate* Sheet : FFrontSheets)
            Sheet->SetBillTemplate(nullptr);
        for (TExportingTemplate* T : FFunding)
            T->RestoreCLSIPState();
        if (!FRequest.MoreToFollow)
            FEngine.FreeRTF();
        FEngine.FreeXLS();
        FEngine.FreeXLSXi();
        // A call that wrote nothing (a save given up, a workbook never
        // filled) must not say it finished: the run reports it as failed.
        if (FTemplate && FWritten)
            ExportUI().ShowStatus(QStringLiteral("Finished exporting ") + FTemplate->Name());
        if (FSwitchedOn && FChoices)
            SetKindSwitch(*FChoices, FRequest.Doc, false);
        UI->SetDataChangedFlag(FDataChanged);
    }
    TCallState(const TCallState&) = delete;
    TCallState& operator=(const TCallState&) = delete;

    // The template and each companion whose funding state the export may
    // change (SetTemplateVariables saves it).
    void Funding(TExportingTemplate* T)
    {
        if (T && std::find(FFunding.begin(), FFunding.end(), T) == FFunding.end())
            FFunding.push_back(T);
    }
    void Borrowing(TColumnBill* Bill)
    {
        if (Bill && std::find(FColumnBills.begin(), FColumnBills.end(), Bill) == FColumnBills.end())
            FColumnBills.push_back(Bill);
    }
    void Borrowing(TFrontSheetTemplate* Sheet)
    {
        if (Sheet && std::find(FFrontSheets.begin(), FFrontSheets.end(), Sheet) == FFrontSheets.end())
            FFrontSheets.push_back(Sheet);
    }
    void SwitchedOn(TBillChoices* Choices)
    {
        FChoices = Choices;
        FSwitchedOn = true;
    }
    void SetTemplate(TExportingTemplate* T) { FTemplate = T; }
    void SetWritten() { FWritten = true; }

private:
    TExportEngine& FEngine;
    const TExportFileRequest& FRequest;
    bool FDataChanged = false;
    bool FSwitchedOn = false;
    TBillChoices* FChoices = nullptr;
    TExportingTemplate* FTemplate = nullptr;
    bool FWritten = false;
    std::vector<TExportingTemplate*> FFunding;
    std::vector<TColumnBill*> FColumnBills;
    std::vector<TFrontSheetTemplate*> FFrontSheets;
};

QStringList ChosenBills(const TBillChoices* O)
{
    QStringList L;
    if (O)
        O->BillTemplates(L);
    return L;
}

} // namespace kr::exportfile

using namespace kr::exportfile;

// ---- Shared pieces -------------------------------------------------------------

QString kr::TemplateNotCreatedText(const QString& Name)
{
    return QStringLiteral("Error exporting template ") + Name
           + QStringLiteral(". The template could not be created by this version of Karvell.");
}

QString kr::TooOldForSpreadsheetPreviewText(const QString& Name)
{
    return QStringLiteral("The template ") + Name
           + QStringLiteral(", is too old to be previewed as a spreadsheet. Please preview it in the standard way "
                            "instead.");
}

QString kr::WordProcessorSortText()
{
    return QStringLiteral("Because you have selected a sort order other than \"Template Default\", export to a word "
                          "processor format is not possible. Please either change the sort order in the Electronic "
                          "Bill Settings window, or export the document as a spreadsheet.");
}

TExportFileWriter& kr::DefaultExportFileWriter()
{
    static TExportFile Writer;
    return Writer;
}

void kr::ResetExportNumbers() { ExportNumbers().ResetExportNumbers(); }

namespace {

// Whether a viewer program, or the desktop entry the desktop opens a file
// type with, is LibreOffice: its launchers ("soffice", "libreoffice" with
// or without a version, "lowriter"), the binary they start, or their desktop
// entries ("libreoffice-writer.desktop", the Flatpak's
// "org.libreoffice.LibreOffice.writer.desktop"). Only the file name counts,
// whole, so a folder or a program that merely mentions the name is not
// taken for it.
bool IsLibreOfficeProgram(const QString& ProgramPath)
{
    QString Name = ProgramPath.trimmed();
    Name = Name.mid(std::max(Name.lastIndexOf(u'/'), Name.lastIndexOf(u'\\')) + 1).toLower();
    for (const char* Suffix : {".desktop", ".exe", ".bin"})
        if (Name.endsWith(QLatin1String(Suffix))) {
            Name.chop(qsizetype(std::strlen(Suffix)));
            break;
        }
    static const QRegularExpression LibreOffice(
        QStringLiteral("^(?:soffice|lowriter|libreoffice(?:\\d+(?:\\.\\d+)*)?(?:-writer)?"
                       "|org\\.libreoffice\\.libreoffice(?:\\.writer)?)$"));
    return LibreOffice.match(Name).hasMatch();
}

} // namespace

TWPDestination kr::WordProcessorDestination(const QString& ProgramPath)
{
    const QString Upper = ProgramPath.toUpper();
    if (Upper.contains(u"WINWORD") || Upper.contains(u"CVH.EXE"))
        return wpdWord;
    if (Upper.contains(u"TERVOLIN"))
        return wpdWPT;
    if (Upper.contains(u"SWRITER") || IsLibreOfficeProgram(ProgramPath))
        return wpdOpenOffice;
    return wpdUnknown;
}

TExportingTemplate* kr::FirstInstalled(const QStringList& Names, const TTemplateLookup& Find,
                                       const std::function<bool(TExportingTemplate*)>& Accept)
{
    for (const QString& Name : Names)
        if (TExportingTemplate* T = Find(Name); T && (!Accept || Accept(T)))
            return T;
    return nullptr;
}

TExportingTemplate* kr::CLSScheduleHost(const QStringList& ChosenBills, const TTemplateLookup& Find)
{
    QStringList Names;
    for (const QString& Name : ChosenBills)
        if (Name != u"Phase Breakdown")
            Names << Name;
    if (TExportingTemplate* T = FirstInstalled(Names, Find, [](TExportingTemplate* T) { return T->ISIP(); }))
        return T;
    return Find(QStringLiteral("6 Column IP-LA Bill"));
}

TExportingTemplate* kr::ScheduleHost(const QStringList& ChosenBills, const QString& HostBill,
                                     const QString& DefaultBill, const TTemplateLookup& Find)
{
    QStringList Names;
    for (const QString& Name : ChosenBills)
        if (Name != u"Phase Breakdown")
            Names << Name;
    if (TExportingTemplate* T = FirstInstalled(Names, Find, nullptr))
        return T;
    if (TExportingTemplate* T = HostBill.isEmpty() ? nullptr : Find(HostBill))
        return T;
    return Find(DefaultBill);
}

TColumnBill* kr::FrontSheetHost(const QStringList& ChosenBills, const QString& DefaultBill,
                                const TTemplateLookup& Find)
{
    if (ChosenBills.isEmpty())
        return dynamic_cast<TColumnBill*>(Find(DefaultBill));
    return dynamic_cast<TColumnBill*>(
        FirstInstalled(ChosenBills, Find, [](TExportingTemplate* T) { return dynamic_cast<TColumnBill*>(T); }));
}

TExportingTemplate* kr::BillFrontSheet(const QStringList& ChosenFrontSheets, const QString& DefaultFrontSheet,
                                       const TTemplateLookup& Find)
{
    if (TExportingTemplate* T = FirstInstalled(ChosenFrontSheets, Find, [](TExportingTemplate* T) {
            return dynamic_cast<TFrontSheetTemplate*>(T) != nullptr;
        }))
        return T;
    return dynamic_cast<TFrontSheetTemplate*>(Find(DefaultFrontSheet));
}

// ---- ExportFile ---------------------------------------------------------------------

namespace kr::exportfile {

// The funding-mix question after a feed; false when the answer stops.
bool FundingMixAnswer(bool PartWorkNotClaimed, bool LegalAidOnly, const TExportFileRequest& R, bool EvenWhenSuppressed)
{
    if (!PartWorkNotClaimed || R.Preview != ptNone || (R.SuppressMessages && !EvenWhenSuppressed))
        return true;
    return AskYesNoQuestion(LegalAidOnly ? LegalAidQuestion : InterPartesQuestion);
}

TExportingTemplate* WriteFile(TExportEngine& Engine, const TExportFileRequest& R, TCallState& State)
{
    TBill* Bill = Current->MyFile() ? Current->Bill() : nullptr;
    if (!Bill || !Bill->CaseDetails())
        return nullptr;
    // Each line of the run asks for its assignment's fee earner.
    TBillAssignmentLookup Assignments(Bill);
    TCaseDetails* Details = Bill->CaseDetails();
    auto* Choices = dynamic_cast<TBillChoices*>(Bill->ExportOptions());
    auto* ExportingBill = dynamic_cast<TExportingBill*>(Details->ExportingBill());
    auto* JBill = dynamic_cast<TJBill*>(Details->JBill());
    const TExportTemplateQueries& Queries = Engine.TemplateQueries();
    TExportWizardOptions& Wizard = Engine.WizardOptions();
    const TTemplateLookup Find = [&Engine](const QString& Name) { return Engine.FindTemplate(Name, false); };
    const bool Previewing = R.Preview != ptNone;

    // Set-up
    kr::ResetExportNumbers();
    if (Previewing && Choices && !KindSwitch(*Choices, R.Doc)) {
        SetKindSwitch(*Choices, R.Doc, true);
        State.SwitchedOn(Choices);
    }
    if (!Engine.RTF())
        Engine.CreateRTF();
    if (R.FileType == edtXLS && !Engine.XLS())
        Engine.CreateXLS();

    TExportingTemplate* Template = nullptr;
    TExportingDocument* Document = nullptr;
    TColumnBill* Host = nullptr;
    bool PartWorkNotClaimed = false;
    const auto NotInstalled = [&](const QString& Name) {
        ShowMessage(kr::TemplateNotCreatedText(Name));
        return nullptr;
    };
    const auto Found = [&](TExportingTemplate* T) {
        Template = T;
        State.SetTemplate(T);
        State.Funding(T);
    };
    const auto CommitAndFeed = [&](TExportingTemplate* On) {
        // Numbering the parts and feeding their work ask each part's funding
        // the same questions, and neither changes the work.
        const TFundingAnswersKept Kept(*Bill);
        Bill->CommitExportParts(bekBill, On->SplitCLSIP());
        Bill->AddWorkToBill(PartWorkNotClaimed, R.DT);
    };
    const auto SortBill = [&] {
        if (auto* Feed = dynamic_cast<TBillOfCostsFeed*>(ExportingBill); Feed && Feed->FeedSchedules())
            Feed->FeedSchedules()->Sort();
    };

    switch (R.Doc) {
    case edBill:
    case edCLSSchedule: {
        if (!ExportingBill)
            return nullptr;
        ExportingBill->Reset();
        ExportingBill->Clear();
        TExportingTemplate* T = Engine.FindTemplate(R.Template, Previewing || R.FileType == edtPDF);
        if (!T)
            return NotInstalled(R.Template);
        Found(T);
        Document = ExportingBill;
        ExportingBill->SetFFF(T->IsFFF());
        auto* Column = dynamic_cast<TColumnBill*>(T);
        State.Borrowing(Column);
        if (Column)
            Column->SchedulesOnly = false;
        QStringList Schedules;
        if (Choices)
            Choices->ScheduleTemplates(Schedules);
        TExportingTemplate* Sch = FirstInstalled(Schedules, Find, [](TExportingTemplate* S) {
            return dynamic_cast<TScheduleTemplate*>(S) != nullptr;
        });
        if (!Sch)
            Sch = Find(Queries.DefaultTemplateFor(QString(), edSchedule));
        if (Sch)
            Sch->ApplyStyles();
        TExportingTemplate* FE = FirstInstalled(Schedules, Find, [](TExportingTemplate* S) {
            return dynamic_cast<TFEScheduleTemplate*>(S) != nullptr;
        });
        if (FE)
            FE->ApplyStyles();
        State.Funding(Sch);
        State.Funding(FE);
        if (Column) {
            Column->SetSchTemplate(Sch);
            Column->SetFETemplate(FE);
        }
        if (Choices && Choices->FrontSheet() && Choices->FrontSheetWithBill() && R.Doc == edBill) {
            QStringList Sheets;
            Choices->FrontSheetTemplates(Sheets);
            TExportingTemplate* FS =
                kr::BillFrontSheet(Sheets, Queries.DefaultTemplateFor(QString(), edFrontSheet), Find);
            TExportingTemplate* BS = FirstInstalled(Sheets, Find, [](TExportingTemplate* S) {
                return dynamic_cast<TBackSheetTemplate*>(S) != nullptr;
            });
            State.Funding(FS);
            State.Funding(BS);
            if (Column) {
                Column->SetFSTemplate(FS);
                Column->SetBSTemplate(BS);
            }
            if (auto* Sheet = dynamic_cast<TFrontSheetTemplate*>(FS)) {
                State.Borrowing(Sheet);
                Sheet->SetBillTemplate(Column);
                Sheet->ApplyStyles();
            }
            if (BS)
                BS->ApplyStyles();
        } else if (Column) {
            Column->SetFSTemplate(nullptr);
            Column->SetBSTemplate(nullptr);
        }
        TExportingTemplate* On = T;
        if (R.Doc == edCLSSchedule) {
            TExportingTemplate* HostT = kr::CLSScheduleHost(ChosenBills(Choices), Find);
            if (auto* HostColumn = dynamic_cast<TColumnBill*>(HostT); HostColumn && Column) {
                Column->SetHostBillForCLSSchedule(HostColumn);
                State.Borrowing(HostColumn);
            }
            if (HostT) {
                On = HostT;
                State.Funding(HostT);
            }
        }
        On->SetTemplateVariables(ExportingBill);
        if (ExportingBill->Schedules())
            ExportingBill->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
        CommitAndFeed(On);
        if (R.Doc == edBill && !(ExportingBill->WantCLS() && ExportingBill->WantIP())
            && !FundingMixAnswer(PartWorkNotClaimed, ExportingBill->WantCLS(), R, false))
            return nullptr;
        SortBill();
        break;
    }
    case edMisc: {
        TExportingTemplate* T = Find(R.Template);
        if (!T)
            return NotInstalled(R.Template);
        Found(T);
        Document = ExportingBill;
        T->SetTemplateVariables(ExportingBill);
        Bill->AddCasePartiesToBill();
        break;
    }
    case edFrontSheet: {
        if (!ExportingBill)
            return nullptr;
        ExportingBill->Reset();
        ExportingBill->Clear();
        TExportingTemplate* T = Find(R.Template);
        if (!T)
            return NotInstalled(R.Template);
        Found(T);
        Document = ExportingBill;
        T->SetTemplateVariables(ExportingBill);
        if (auto* Sheet = dynamic_cast<TFrontSheetTemplate*>(T)) {
            State.Borrowing(Sheet);
            // A front sheet alone never keeps a bill template of an earlier
            // export.
            Sheet->SetBillTemplate(nullptr);
            Host = kr::FrontSheetHost(ChosenBills(Choices), Queries.DefaultTemplateFor(QString(), edBill), Find);
            if (Host) {
                State.Borrowing(Host);
                Host->ApplyStyles();
                Host->SetColumnLines(false);
                Sheet->SetBillTemplate(Host);
                Sheet->SaveCLSIPState();
                Sheet->SetISCLS(Host->ISCLS());
                Sheet->SetISIP(Host->ISIP());
            }
        }
        CommitAndFeed(T);
        SortBill();
        // A section that overflows into a schedule needs the schedule
        // written with the bill from now on.
        if (Choices && !Choices->ScheduleWithBill() && ExportingBill->Schedules()
            && ExportingBill->Schedules()->NeedsDocumentsSchedules())
            Choices->SetScheduleWithBill(true);
        break;
    }
    case edSchedule: {
        if (!ExportingBill)
            return nullptr;
        ExportingBill->Reset();
        ExportingBill->Clear();
        TExportingTemplate* T = Find(R.Template);
        if (!T)
            return NotInstalled(R.Template);
        Found(T);
        Document = ExportingBill;
        T->SetTemplateVariables(ExportingBill);
        break;
    }
    case edNOC: {
        TExportingTemplate* T = Find(R.Template);
        if (!T)
            return NotInstalled(R.Template);
        Found(T);
        Document = ExportingBill;
        // The notices other than N252, and N252 with a column-bill host,
        // are written from the exporting bill.
        T->SetTemplateVariables(ExportingBill);
        break;
    }
    case edJBill:
    case edJBillSchedule: {
        if (!JBill)
            return nullptr;
        JBill->Clear();
        TExportingTemplate* T = Find(R.Template);
        if (!T)
            return NotInstalled(R.Template);
        Found(T);
        Document = JBill;
        if (R.Doc == edJBill && R.Preview == ptNone && R.FileType == edtRTF
            && JBill->JBillSort()->SortType() != jbsTemplateDefault) {
            ShowMessage(kr::WordProcessorSortText());
            return nullptr;
        }
        if (R.Preview == ptXLSX && !T->CanPreviewExcel()) {
            ShowMessage(kr::TooOldForSpreadsheetPreviewText(T->Name()));
            return nullptr;
        }
        if (R.Doc == edJBill)
            JBill->SetWantXLSSummaries(R.Preview == ptXLSX);
        T->SetTemplateVariables(JBill);
        if (auto* EBill = dynamic_cast<TEBillTemplate*>(T); EBill && R.Doc == edJBill) {
            EBill->SetFilename(R.FName);
            EBill->SetPreviewType(R.Preview);
        }
        Bill->CommitExportParts(bekJBill, T->SplitCLSIP());
        JBill->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
        Bill->AddWorkToJBill(PartWorkNotClaimed, R.DT);
        if (R.Doc == edJBill && !FundingMixAnswer(PartWorkNotClaimed, false, R, false))
            return nullptr;
        break;
    }
    case edCLAIM1: {
        auto* Claim = dynamic_cast<TClaim1*>(Details->CLAIM1());
        if (!Claim || !Claim->Schedules())
            return nullptr;
        Claim->Reset();
        Claim->Clear();
        TExportingTemplate* T = Find(R.Template);
        if (!T)
            return NotInstalled(R.Template);
        Found(T);
        Document = Claim;
        T->SetTemplateVariables(Claim);
        auto* CCMS = TExportTemplateRegistry::TemplateIsCCMS(T) ? dynamic_cast<TCCMSSchedules*>(Claim->Schedules())
                                                                 : nullptr;
        if (CCMS && !kr::CCMSQuestionsBeforeFeed(*Bill, *Claim))
            return nullptr;
        if (Claim->FormType() != cftCCMS)
            Bill->CommitExportParts(bekCLAIM1, T->SplitCLSIP());
        Bill->AddWorkToCLAIM1(PartWorkNotClaimed, R.DT);
        if (CCMS && !kr::CCMSChecksAfterFeed(*Bill, *Claim, *CCMS))
            return nullptr;
        if (!FundingMixAnswer(PartWorkNotClaimed, true, R, false))
            return nullptr;
        Claim->Schedules()->Sort();
        Claim->Schedules()->SetRoutineParts();
        break;
    }
    default:
        // The case plan, breakdown, report and costs budget are written by
        // their own documents' writers.
        return nullptr;
    }
    if (!Template || !Document)
        return nullptr;

    // Writing the document
    if ((R.FileType == edtXLS || R.FileType == edtXLSX) && !Template->CanDoXLS())
        return nullptr;
    TkrRTFEngine& RTF = *Engine.RTF();
    if (!Previewing) {
        ExportUI().ShowStatus(QStringLiteral("Exporting ") + Template->Name());
        BusyMessage().DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Generating document"));
    }
    RTF.SetFileName(R.FName);
    RTF.AddFont(QStringLiteral("Arial"));
    RTF.AddFont(QStringLiteral("Times New Roman"));
    RTF.AddFont(QStringLiteral("Courier New"));
    RTF.SetTitle(QFileInfo(R.FName).completeBaseName());
    const TkrOptions& Options = Karvell->Options();
    RTF.SetAuthor(Options.DraftsmansName());
    RTF.SetCompany(Options.DraftsmansFirm());
    RTF.SetComment(TRTFText::Plain(QStringLiteral("Produced by ") + AppNAmeLong() + QLatin1Char(' ') + AppVersionStr())
                   + TRTFText::Fragment(QStringLiteral("\\line ")) + TRTFText::Plain(MakerWebAddress));
    RTF.SetDefaultFontSize(22);
    RTF.SetDraftWatermark(Wizard.Draft());
    RTF.SetDoFooter(R.Doc == edBill || R.Doc == edCasePlan);
    if (R.Preview == ptRTF || R.FileType == edtPDF) {
        RTF.SetDestination(wpdWPT);
    } else {
        // The program the file will open in: a specific viewer with no
        // program set opens it in the desktop's default application.
        const QString Specific = Options.ViewExportRTFPath().trimmed();
        const QString Program = Options.ViewExportRTF() == evSpecificApp && !Specific.isEmpty()
                                    ? Specific
                                    : ExportUI().DefaultAppPathFor(QStringLiteral(".rtf"));
        RTF.SetDestination(kr::WordProcessorDestination(Program));
    }

    const bool EBillWritesItself = R.Doc == edJBill && dynamic_cast<TXLSXTemplate*>(Template);
    if (!EBillWritesItself)
        Template->ApplyFontSettings();
    switch (R.Doc) {
    case edSchedule: {
        TColumnBill* ScheduleHost = nullptr;
        if (Template->NeedsHostBill()) {
            auto* Sch = dynamic_cast<TSchTemplate*>(Template);
            ScheduleHost = dynamic_cast<TColumnBill*>(kr::ScheduleHost(
                ChosenBills(Choices), Sch ? Sch->HostBill() : QString(), Queries.DefaultTemplateFor(QString(), edBill),
                Find));
        }
        if (ScheduleHost) {
            State.Borrowing(ScheduleHost);
            State.Funding(ScheduleHost);
            ScheduleHost->SetSchTemplate(Template);
            ScheduleHost->SchedulesOnly = true;
            ScheduleHost->SetTemplateVariables(ExportingBill);
            CommitAndFeed(ScheduleHost);
            if (!FundingMixAnswer(PartWorkNotClaimed, ExportingBill->WantCLS() && !ExportingBill->WantIP(), R, true))
                return nullptr;
            SortBill();
            Template->ApplyStyles();
            ScheduleHost->RTFExport(ExportingBill);
        } else {
            CommitAndFeed(Template);
            Template->ApplyStyles();
            Template->RTFExport(ExportingBill);
        }
        break;
    }
    case edJBill:
        if (auto* Workbook = dynamic_cast<TXLSXTemplate*>(Template)) {
            if (Workbook->WantEBillExport())
                Workbook->EBillExport(JBill, Previewing, !R.DoneRTF);
            if (R.FileType == edtXLS || R.FileType == edtXLSX) {
                const QString Shipped =
                    XLSXTemplatesPath() + QLatin1Char('/') + Workbook->XLSXTemplateName(JBill, R.Preview == ptXLSX);
                if (!QFileInfo::exists(Shipped)) {
                    Prompt().Ask(QStringLiteral("Could not find the following XLSX Template:\n\n") + Shipped
                                     + QStringLiteral("\n\nPlease ensure the file exists. If it does not you may need "
                                                      "to run the installer and select Repair."),
                                 TPromptKind::Error, {TPromptAnswer::Ok}, TPromptAnswer::Ok);
                    return nullptr;
                }
                if (R.FileType == edtXLSX)
                    Engine.CreateXLSXi(Shipped, R.FName);
                Workbook->XLSExport(JBill, R.Preview == ptXLSX);
            } else {
                Template->RTFExport(JBill);
            }
        } else if (R.FileType == edtXLS) {
            Template->XLSExport(JBill, R.Preview == ptXLSX);
        } else {
            Template->RTFExport(JBill);
        }
        break;
    case edJBillSchedule:
        if (R.FileType == edtXLS)
            Template->XLSExport(JBill, R.Preview == ptXLSX);
        else
            Template->RTFExport(JBill);
        break;
    default:
        Template->RTFExport(Document);
        break;
    }

    // The preview
    if (R.Preview == ptRTF) {
        if (R.MoreToFollow) {
            RTF.NewPage();
        } else if (TPreviewService* Window = ExportUI().PreviewWindow()) {
            Window->InitialiseRTF();
            Window->LoadRTF(RTF.RTFBytes());
        }
        return Template;
    }
    if (R.Preview == ptXLSX) {
        if (TPreviewService* Window = ExportUI().PreviewWindow()) {
            if (auto* Workbook = dynamic_cast<TXLSXTemplate*>(Template)) {
                Window->SetXLSPreviewInfo(Workbook->PreviewInfo());
                Window->SetXLSPageOffset(Workbook->PageOffset());
            }
            if (TXLSXInjector* Filler = Engine.XLSXi()) {
                if (Filler->InjectAndSave())
                    Window->LoadXLS(R.FName);
            } else if (TkrXLSEngine* XLS = Engine.XLS()) {
                QBuffer Buffer;
                Buffer.open(QIODevice::WriteOnly);
                XLS->SaveToStream(Buffer);
                Window->LoadXLSFromStream(Buffer.data());
            }
        }
        return Template;
    }
    if (R.MoreToFollow)
        return Template;

    // Saving and opening
    ExportUI().ShowStatus(QStringLiteral("Export finished. Saving file..."));
    BusyMessage().DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Export finished. Saving file..."));
    QString TypeWord;
    bool View = false;
    TExportView How = evDefaultApp;
    switch (R.FileType) {
    case edtRTF:
    case edtDOCX:
        // The user gave up saving: nothing was written, so the run must not
        // count the file as exported (nor total it, nor open it).
        if (!RTF.SaveToFile())
            return nullptr;
        TypeWord = QStringLiteral("RTF");
        View = Wizard.ViewRTF();
        How = Options.ViewExportRTF();
        break;
    case edtPDF: {
        TypeWord = QStringLiteral("PDF");
        View = Wizard.ViewPDF();
        How = Options.ViewExportPDF();
        const kr::TPdfDocumentInfo Info =
            kr::PdfDocumentInfo(R.FName, Options.DraftsmansName(), Options.DraftsmansFirm(), MakerWebAddress);
        if (TExportPDFBatch* Batch = Engine.PDFBatch()) {
            // Made with the other PDFs of the run when it ends, and opened
            // then.
            Batch->Add(RTF.RTFBytes(), R.FName, Info, View ? OpeningText(TypeWord, How) : QString());
            return Template;
        }
        THeadlessPreview Hidden;
        Hidden.Converter() = Engine.PDFConverter();
        Hidden.LoadRTF(RTF.RTFBytes());
        const kr::TOfficeConverter::TResult Result = Hidden.ExportRTF(R.FName, Info);
        if (Result.Cancelled) {
            ExportUI().ShowStatus(QStringLiteral("Export cancelled"));
            throw EkrException(TExportPDFBatch::CancelledMessage({R.FName}), QString());
        }
        if (!Result.Ok)
            throw EkrException(Result.Error, QString());
        break;
    }
    case edtXLS:
        if (TkrXLSEngine* XLS = Engine.XLS())
            XLS->Save(R.FName);
        TypeWord = QStringLiteral("XLS");
        View = Wizard.ViewXLS();
        How = Options.ViewExportXLS();
        break;
    case edtXLSX:
        // No workbook was filled, so no file was written: the run must not
        // count it as exported.
        if (TXLSXInjector* Filler = Engine.XLSXi(); !Filler || !Filler->InjectAndSave())
            return nullptr;
        TypeWord = QStringLiteral("XLSX");
        View = Wizard.ViewXLS();
        How = Options.ViewExportXLS();
        break;
    }
    if (View && QFileInfo::exists(R.FName)) {
        const QString Text = OpeningText(TypeWord, How);
        ExportUI().ShowStatus(Text);
        BusyMessage().DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), Text);
        ExportUI().LaunchWP(R.FName);
    }
    return Template;
}

} // namespace kr::exportfile

TExportingTemplate* TExportFile::ExportFile(TExportEngine& Engine, const TExportFileRequest& Request)
{
    TCallState State(Engine, Request);
    TExportingTemplate* Used = kr::exportfile::WriteFile(Engine, Request, State);
    if (Used)
        State.SetWritten();
    return Used;
}
