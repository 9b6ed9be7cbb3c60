// The export run: from the list of chosen templates through the questions
// about each one to the files handed to the file writer.
#include "export/engine/exportengine.h"

#include "core/bill/datachecks.h"
#include "core/casefile/filehub.h"
#include "core/framework/busymessage.h"
#include "core/framework/filehelpers.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "core/framework/ui.h"
#include "core/model/natureofproceedings.h"
#include "export/engine/exportfile.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/viewerlaunch.h"
#include "export/model/exportingschedules.h"
#include "writers/previewservice.h"
#include "writers/rtfengine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <exception>

// ---- Neutral answers --------------------------------------------------------

bool TExportTemplateQueries::IsCLAIM1Template(const QString&) const { return false; }
bool TExportTemplateQueries::IsCLAIM1ATemplate(const QString&) const { return false; }
bool TExportTemplateQueries::IsCCMSTemplate(const QString&) const { return false; }
bool TExportTemplateQueries::IsFRCTemplate(const QString&) const { return false; }
bool TExportTemplateQueries::IsSupersededTemplate(const QString&) const { return false; }
// With both spreadsheet answers false, DoExportTemplates has nothing to offer for a workbook
// preview of several templates, and ExportTemplateFiles writes no workbook.
bool TExportTemplateQueries::TemplateCanDoXLS(const QString&) const { return false; }
bool TExportTemplateQueries::TemplateCanDoXLSX(const QString&) const { return false; }
// An empty name, which DoExportTemplates puts in for an empty list, stays empty under these
// answers.
QString TExportTemplateQueries::DefaultTemplateFor(const QString& Name, TExportDocuments) const { return Name; }

namespace {

const QString CRLF = QStringLiteral("\r\n");

// No is the default, and an answer other than Yes counts as No, so a question closed without a
// choice passes over the template instead of going ahead.
bool RunAskYesNo(const QString& Text)
{
    return Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
           == TPromptAnswer::Yes;
}

void Note(const QString& Text) { Prompt().ShowMessage(Text, TPromptKind::Information); }

bool RunSameName(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// Ignores case, so "claim1 V18" in the list keeps DoExportTemplates from adding "CLAIM1 v18" a
// second time.
bool ListHolds(const QStringList& List, const QString& Name)
{
    for (const QString& Each : List)
        if (RunSameName(Each, Name))
            return true;
    return false;
}

// An export never leaves the case file marked as changed. Building its
// documents copies data into export lines, whose notifications reach the
// hub like any edit's: inside the hub's update bracket they ask for the
// totals once, at the end, and the changed flag is put back as it was
// before the bracket closes.
class TKeepDataChanged
{
public:
    // FBracket is declared before FWas, so the bracket is open before the flag is read. On the way
    // out the destructor's body runs before the members are destroyed, which restores the flag
    // while the bracket is still open. These objects nest: DoExportTemplates, StartExport and
    // ExportTemplateFiles each hold one, and the outermost puts back the flag from before the run.
    TKeepDataChanged() : FBracket(*FileUI), FWas(UI->DataChangedFlag()) {}
    ~TKeepDataChanged() { UI->SetDataChangedFlag(FWas); }
    TKeepDataChanged(const TKeepDataChanged&) = delete;
    TKeepDataChanged& operator=(const TKeepDataChanged&) = delete;

private:
    kr::TUpdateBracket<TFileUIService> FBracket;
    bool FWas;
};

// The parts' breakdown assignments swapped for a fixed-costs template and
// swapped back on every path.
class TFRCSwap
{
public:
    // FOn is fixed here so that the swap and the restore are made as a pair or not at all.
    // DoExportTemplates holds one of these per template, so the assignments are back before the
    // next template is looked at.
    explicit TFRCSwap(TExportCase& Case, bool On) : FCase(Case), FOn(On)
    {
        if (FOn)
            FCase.SwapFRCAssignments();
    }
    ~TFRCSwap()
    {
        if (FOn)
            FCase.RestoreFRCAssignments();
    }
    TFRCSwap(const TFRCSwap&) = delete;
    TFRCSwap& operator=(const TFRCSwap&) = delete;

private:
    TExportCase& FCase;
    bool FOn;
};

// Notes switched on for a claim's export only are switched off again
// however the export ends.
class TEndTempNotes
{
public:
    // The constructor switches nothing on or off; it only remembers the options. Made ahead of the
    // questions in ExportClaim, the object also covers a claim that is given up with a No.
    explicit TEndTempNotes(TExportWizardOptions& Options) : FOptions(Options) {}
    ~TEndTempNotes() { FOptions.SetTempNotes(false); }
    TEndTempNotes(const TEndTempNotes&) = delete;
    TEndTempNotes& operator=(const TEndTempNotes&) = delete;

private:
    TExportWizardOptions& FOptions;
};

// The budgets written in RTF, any one of which makes the spreadsheet budget
// redundant in a preview.
const char* const RTFBudgets[] = {
    "Costs Budget (Precedent H)",           "Costs Budget (Precedent H April 2016)",
    "Costs Budget (Alt Prec H April 2016)", "Costs Budget (Precedent H Oct 2016)",
    "Costs Budget (Alt Prec H Oct 2016)",   "Costs Budget (Precedent H Apr 2017)",
    "Costs Budget (Alt Prec H Apr 2017)",   "Costs Budget Discussion (Precedent R)",
    "Costs Budget Discussion (Precedent R Oct 2016)",
};
// There is no space before the bracket. RunSameName forgives a difference in case but not in
// spacing, so this text has to follow the template's name character for character.
const QString SpreadsheetBudget = QStringLiteral("Costs Budget Spreadsheet(Precedent H)");

} // namespace

// Gives a name without an extension; the caller adds one per file type. With the folder
// "D:/Bills", a case name that comes out as "Mill Lane, 4" and the bracket "CLAIM1 v18", the
// result is "D:/Bills/Mill Lane 4 (CLAIM1 v18)"; with no case name it is "D:/Bills/Unsaved File
// (CLAIM1 v18)". Commas are taken out of the case name only, not out of the folder or the bracket.
QString kr::ExportBaseFileName(const QString& Folder, const QString& CaseFileName, const QString& Bracket)
{
    QString Body = QStringLiteral("Unsaved File ");
    if (!CaseFileName.isEmpty()) {
        Body = FileNameWithoutExt(CaseFileName);
        Body.remove(QLatin1Char(','));
        Body += QLatin1Char(' ');
    }
    QString Base = Folder;
    // An empty folder gets no slash, so the name stays relative instead of pointing at the root.
    if (!Base.isEmpty() && !Base.endsWith(QLatin1Char('/')))
        Base += QLatin1Char('/');
    return Base + Body + QLatin1Char('(') + Bracket + QLatin1Char(')');
}

// ---- Seams ------------------------------------------------------------------

const TExportTemplateQueries& TExportEngine::TemplateQueries() const
{
    // Queries and a case supplied from outside take precedence over the engine's own, here and in
    // Case().
    return FQueries ? *FQueries : *FOwnQueries;
}

TExportCase& TExportEngine::Case() const { return FCase ? *FCase : *FCurrentCase; }

// Unlike the two above there is nothing to fall back on: the options must be set before a run
// starts.
TExportWizardOptions& TExportEngine::WizardOptions() const { return *FWizardOptions; }

QString TExportEngine::LastSpreadsheetTemplate(TExportDocuments Doc) const
{
    // Four kinds of document have a remembered choice. For the others the answer is an empty name,
    // which DoExportTemplates takes as no earlier choice, and SetLastSpreadsheetTemplate ignores
    // them in the same way. A kind added to one switch has to be added to the other.
    switch (Doc) {
    case edBreakdown: return FLastSpreadsheetTemplateBreakdown;
    case edReport: return FLastSpreadsheetTemplateReport;
    case edCostsBudget: return FLastSpreadsheetTemplateBudget;
    case edJBill: return FLastSpreadsheetTemplateJBill;
    default: return {};
    }
}

void TExportEngine::SetLastSpreadsheetTemplate(const QString& Name, TExportDocuments Doc)
{
    switch (Doc) {
    case edBreakdown: FLastSpreadsheetTemplateBreakdown = Name; break;
    case edReport: FLastSpreadsheetTemplateReport = Name; break;
    case edCostsBudget: FLastSpreadsheetTemplateBudget = Name; break;
    case edJBill: FLastSpreadsheetTemplateJBill = Name; break;
    default: break;
    }
}

QString TExportEngine::PreviewWorkbookFolder()
{
    // Never a fixed name in the shared temporary folder: another user could
    // have put a file or a link there first.
    QString Root = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (Root.isEmpty())
        Root = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Only the path is put together here; ExportTemplateFiles makes the folder when it needs it.
    return Root + QStringLiteral("/KRXLSXi");
}

// ---- The run ----------------------------------------------------------------

bool TExportEngine::DoExportTemplates(QStringList& List, TExportDocuments ED, bool Claim1, TPreviewType Preview)
{
    // List belongs to the caller and is changed by the steps below, which may add, remove or
    // replace names. The result is true as soon as one template has written something, even if
    // others were passed over or failed to write.
    const TKeepDataChanged KeepChanged;
    const TExportTemplateQueries& Q = TemplateQueries();
    TExportCase& C = Case();
    bool Result = false;

    // 1. No choice: the kind's default template.
    if (List.isEmpty())
        List << QString();

    // 2. A spreadsheet preview shows one template, chosen by the user.
    if (Preview == ptXLSX && List.size() > 1) {
        // Only templates able to make a workbook are offered. When none is, the run ends before
        // List is touched.
        QStringList Names;
        for (const QString& Name : List)
            if (Q.TemplateCanDoXLS(Name) || Q.TemplateCanDoXLSX(Name))
                Names << Name;
        if (Names.isEmpty())
            return false;
        // The template chosen last time for this kind of document is ticked in advance; if it is
        // not among those offered, the first one is.
        int PreChecked = 0;
        const QString Last = LastSpreadsheetTemplate(ED);
        if (!Last.isEmpty())
            for (int k = 0; k < Names.size(); ++k)
                if (RunSameName(Names[k], Last)) {
                    PreChecked = k;
                    break;
                }
        QList<bool> Checked;
        if (!ExportUI().ChoosePreviewTemplates(Names, PreChecked, Checked))
            return false;
        // The first ticked name is taken and remembered, and further ticks are ignored. With
        // nothing ticked List stays empty, so the loop of step 5 does not run and the result is
        // false.
        List.clear();
        for (int k = 0; k < Names.size() && k < Checked.size(); ++k)
            if (Checked[k]) {
                List << Names[k];
                SetLastSpreadsheetTemplate(Names[k], ED);
                break;
            }
    }

    // 3. A budget preview shows the RTF budget rather than the spreadsheet.
    if (Preview != ptNone && ED == edCostsBudget) {
        bool HasRTF = false;
        for (const char* Name : RTFBudgets)
            HasRTF = HasRTF || ListHolds(List, QString::fromLatin1(Name));
        // Walks backwards so that a removal does not shift the entries still to be looked at.
        if (HasRTF)
            for (qsizetype k = List.size() - 1; k >= 0; --k)
                if (RunSameName(List[k], SpreadsheetBudget))
                    List.removeAt(k);
    }

    // 4. Templates that do not suit the claim's form.
    if (Claim1) {
        const TClaim1FormType Form = C.ClaimFormType();
        const char* Kind = Form == cftClaim1A ? "CLAIM1A" : Form == cftCCMS ? "CCMS E-Bill" : "CLAIM1";
        const QString Suggested = Form == cftClaim1A ? QStringLiteral("CLAIM1A v9")
                                  : Form == cftCCMS  ? QStringLiteral("CCMS XML File")
                                                     : QStringLiteral("CLAIM1 v18");
        // Runs from the end because entries are removed and suggestions appended on the way; what
        // is appended lies above k and is not looked at again. Take {"X", "Y"}, neither suitable,
        // with Yes to both questions: Y is replaced, giving {"X", "CLAIM1 v18"}, then X is removed
        // and nothing is added, since the suggestion is already there. One template is left to
        // export.
        for (qsizetype k = List.size() - 1; k >= 0; --k) {
            const QString Name = List[k];
            // An empty name stands for the kind's default template, which StartExport looks up
            // later, so it is not judged here.
            if (Name.isEmpty())
                continue;
            const bool Suits = Form == cftClaim1A ? Q.IsCLAIM1ATemplate(Name)
                               : Form == cftCCMS  ? Q.IsCCMSTemplate(Name)
                                                  : Q.IsCLAIM1Template(Name);
            if (Suits)
                continue;
            // Removed before the question, so a No needs no further step: the template is already
            // out of the run.
            List.removeAt(k);
            if (RunAskYesNo(QStringLiteral("The template ") + Name + QStringLiteral(" is not suitable for exporting a ")
                         + QLatin1String(Kind) + QStringLiteral(". Do you wish to convert it to a ") + Suggested
                         + QStringLiteral("? If you answer \"no\" the template will not be exported."))
                && !ListHolds(List, Suggested))
                List << Suggested;
        }
    }

    // 5. Each template in turn; a question answered No passes over only the
    // template concerned.
    try {
        // Taken once, after the steps that change List. The index and this count also decide which
        // document is the last of a preview.
        const int Count = int(List.size());
        for (int i = 0; i < Count; ++i) {
            const QString Name = List[i];
            const QString Action = Preview == ptNone ? QStringLiteral("export") : QStringLiteral("preview");
            const bool FRC = Q.IsFRCTemplate(Name);
            // Checked before the swap further down, so a template passed over here leaves the
            // parts' assignments untouched.
            if (FRC && C.NoFRCPartAssigned()) {
                Note(QStringLiteral("You must select at least one part for the ") + Name
                     + QStringLiteral(" in order to specify the VAT settings."));
                continue;
            }
            if (Q.IsSupersededTemplate(Name)
                && !RunAskYesNo(QStringLiteral("The template ") + Name + QStringLiteral(" has been superseded. Are you sure you want to ")
                             + Action + QStringLiteral(" using this template?")))
                continue;
            if (Name.compare(QLatin1String("Simplified Costs Budget Discussion (Precedent RZ)"), Qt::CaseInsensitive) == 0
                && C.FileTypeXLS() && !C.OffersConsistent()
                && !RunAskYesNo(QStringLiteral("The program has detected that you are exporting a spreadsheet where contingent "
                                            "phases are combined and that two or more such contingent phases have offers "
                                            "expressed in contradictory ways. ")
                             + CRLF + CRLF
                             + QStringLiteral("This is likely to result in the offer failing to appear as you intended, and "
                                              "we recommend you revise the offers so that all that will be combined are "
                                              "made in the same way.  ")
                             + CRLF + CRLF + QStringLiteral("Do you want to proceed?")))
                continue;
            // These two forms have checks of their own and, for CLAIM1A, one document per aspect.
            // An ordinary CLAIM1 goes on below like other documents.
            if (Claim1 && (C.ClaimFormType() == cftClaim1A || C.ClaimFormType() == cftCCMS)) {
                Result = ExportClaim(List, i, Count, ED, Preview) || Result;
                continue;
            }
            // Lives until the end of this pass of the loop, so it covers the whole of StartExport
            // and is undone before the next template, also when an exception is thrown.
            const TFRCSwap Swap(C, FRC);
            C.SetNatureOfProceedings(cnpAny);
            // Only a preview is told that more will come. Previewing three templates gives true,
            // true, false; exporting them gives false each time.
            const bool MoreToFollow = Preview != ptNone && i < Count - 1;
            // The call stands to the left of the "or" on purpose: the other way round, the first
            // success would keep the remaining templates from being exported at all.
            Result = StartExport(Preview, ED, Name, MoreToFollow, dtFiles) || Result;
        }
    } catch (...) {
        // The RTF writer is freed before the exception goes on, and nothing is loaded into the
        // preview window from a run that broke off.
        EndRun(Preview, true);
        throw;
    }
    EndRun(Preview, false);
    return Result;
}

// Called for the CLAIM1A and CCMS forms only. The order matters: parts to export are looked for
// first, then the aspects are reset, and only then counted and stepped through. Each refusal tells
// the user why and returns false, which lets DoExportTemplates go on to the next template.
bool TExportEngine::ExportClaim(QStringList& List, int i, int Count, TExportDocuments ED, TPreviewType Preview)
{
    const TExportTemplateQueries& Q = TemplateQueries();
    TExportCase& C = Case();
    const QString Name = List[i];
    if (!C.IsExportingParts(edCLAIM1)) {
        Note(QStringLiteral("The template ") + Name + QStringLiteral(" cannot be exported because no parts are set to export"));
        return false;
    }
    if (!C.ResetAspect(Q.IsCLAIM1ATemplate(Name) || Q.IsCCMSTemplate(Name))) {
        const QString Reason = C.WantCostsFromAssessedGrid()
                                   ? QStringLiteral("no aspect has been set for the assessed costs in the Legal Aid Claim Settings window")
                                   : QStringLiteral("one or more of the exporting parts does not have a valid Aspect.");
        Note(QStringLiteral("The template ") + Name + QStringLiteral(" could not be ")
             + (Preview == ptNone ? QStringLiteral("exported") : QStringLiteral("previewed")) + QStringLiteral(" because ")
             + Reason);
        return false;
    }
    const int Aspects = C.AspectCount();
    if (Aspects == 0) {
        Note(QStringLiteral("The template ") + Name + QStringLiteral(" cannot be exported because the Aspect has not been set"));
        return false;
    }
    bool Result = false;
    if (C.ClaimFormType() == cftClaim1A) {
        // One document per aspect, with NextAspect called before each, the first included. For the
        // last of two templates with three aspects, a preview passes MoreToFollow as true, true,
        // false; for the first template it is true for all three, because another template
        // follows.
        for (int k = 1; k <= Aspects; ++k) {
            // The nature of proceedings is not set to cnpAny on this path, so ExportTemplateFiles
            // can still find one to put in the file name.
            C.NextAspect();
            const bool MoreToFollow = Preview != ptNone && (i < Count - 1 || k < Aspects);
            Result = StartExport(Preview, ED, Name, MoreToFollow, dtFiles) || Result;
        }
        return Result;
    }
    const TEndTempNotes EndNotes(WizardOptions());
    if (C.HCCCosts() && C.BillForPreHCC()
        && !RunAskYesNo(QStringLiteral("The program has detected that you are exporting a claim for pre-VHCC costs but you "
                                    "have selected a High Costs Case type in the Legal Aid Settings window. ")
                     + CRLF + CRLF
                     + QStringLiteral("If you proceed the claim will be made under the VHCC scheme and will probably be "
                                      "rejected by CCMS.")
                     + CRLF + CRLF + QStringLiteral("Do you want to proceed?")))
        return false;
    // A reference of exactly 30 characters passes without a question; 31 brings it up.
    if (C.ClaimRef().size() > 30
        && !RunAskYesNo(QStringLiteral("The program has detected that your reference is longer than 30 character which is "
                                    "the maximum length allowed by the CCMS system.  ")
                     + CRLF + CRLF + QStringLiteral("If you proceed the reference will be truncated.") + CRLF + CRLF
                     + QStringLiteral("Do you want to proceed?")))
        return false;
    C.SetNatureOfProceedings(cnpAny);
    const bool MoreToFollow = Preview != ptNone && i < Count - 1;
    return StartExport(Preview, ED, Name, MoreToFollow, dtFiles);
}

void TExportEngine::EndRun(TPreviewType Preview, bool Failed)
{
    // FRTF is null when no RTF writer is left over from the run, and then there is nothing to show
    // or free.
    if (!FRTF)
        return;
    // The last templates of a preview of several were passed over: what the
    // writer holds of the earlier ones is still shown.
    if (!Failed && Preview == ptRTF)
        if (TPreviewService* Window = ExportUI().PreviewWindow()) {
            // The bytes are handed over before FreeRTF below, which lets go of the writer they
            // come from.
            Window->InitialiseRTF();
            Window->LoadRTF(FRTF->RTFBytes());
        }
    FreeRTF();
}

// Looks up the default template and leaves the base name empty, so that ExportTemplateFiles
// composes it. EndRun is not called here: DoExportTemplates does that once, after its last
// template, because a preview of several keeps the writer between calls.
bool TExportEngine::StartExport(TPreviewType Preview, TExportDocuments Doc, const QString& aTemplate,
                                bool MoreToFollow, TkrDataType DT)
{
    const TKeepDataChanged KeepChanged;
    const TExportTemplateQueries& Q = TemplateQueries();

    // 1. The template meant.
    const QString Template = Q.DefaultTemplateFor(aTemplate, Doc);
    return ExportTemplateFiles(Preview, Doc, Template, QString(), MoreToFollow, DT, false);
}

bool TExportEngine::ExportXMLEBill(const QString& FileName)
{
    const TKeepDataChanged KeepChanged;
    QString Base = FileName;
    // The extension is taken off because ExportTemplateFiles adds its own: "D:/Out/bill.XML"
    // becomes "D:/Out/bill" and is written as "D:/Out/bill.xml". Other file types chosen for the
    // export share the same base, for example "D:/Out/bill.pdf".
    if (Base.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        Base.chop(4);
    // An empty base must not go further, since ExportTemplateFiles would take it as a request to
    // compose a name of its own. A name of just ".xml" ends here too.
    if (Base.isEmpty())
        return false;
    bool Result = false;
    try {
        Case().SetNatureOfProceedings(cnpAny);
        // Goes past StartExport, so the template is used as named, without a look-up of a default.
        // As there is no DoExportTemplates around it, EndRun has to be called here on both paths.
        Result = ExportTemplateFiles(ptNone, edJBill, kr::XMLEBillTemplateName(), Base, false, dtFiles, true);
    } catch (...) {
        EndRun(ptNone, true);
        throw;
    }
    EndRun(ptNone, false);
    return Result;
}

// Writes one template in each file type asked for. A preview skips the data checks, the file name
// questions and the totals step. The result is true when at least one file was written, so a file
// type turned down by the user does not spoil the others.
bool TExportEngine::ExportTemplateFiles(TPreviewType Preview, TExportDocuments Doc, const QString& Template,
                                        QString Base, bool MoreToFollow, TkrDataType DT, bool XMLBill)
{
    const TKeepDataChanged KeepChanged;
    const TExportTemplateQueries& Q = TemplateQueries();
    TExportCase& C = Case();
    TExportWizardOptions& W = WizardOptions();

    // 2. The progress window, for a whole document only.
    std::unique_ptr<TBusyMessageScope> Progress;
    // Progress stays null for other data types, hence the test before it is updated below.
    if (DT == dtFiles)
        Progress = std::make_unique<TBusyMessageScope>(
            Preview == ptNone ? QStringLiteral("Export") : QStringLiteral("Preview"),
            (Preview == ptNone ? QStringLiteral("Karvell is exporting ") : QStringLiteral("Karvell is previewing "))
                + Template,
            QStringLiteral("Please wait while the document is prepared."));

    // 3. The base name.
    if (Base.isEmpty()) {
        QString Bracket = Template;
        if (Doc == edCLAIM1 && C.ClaimFormType() == cftClaim1A) {
            const TNatureOfProceedings Nature = C.NatureOfProceedings();
            // Relies on the order of the enumeration: the values from cnpCare2007 to
            // cnpDomesticAbuse2010 must stay next to each other. Within that range the nature
            // follows the template's name, after " - ", inside the brackets.
            if (Nature >= cnpCare2007 && Nature <= cnpDomesticAbuse2010)
                Bracket += QStringLiteral(" - ") + kr::NatureOfProceedingsStr(Nature);
        }
        Base = kr::ExportBaseFileName(C.ExportFolder(), C.CaseFileName(), Bracket);
    }

    bool Result = false;
    // Whatever the run last put in the status bar ("Collating work for ...",
    // "Exporting ...") would otherwise stay there after a run that wrote
    // nothing, as if it were still going. A run ended by an exception leaves
    // the status to the one who reports it (a cancel says so itself).
    struct TFailedStatus {
        // References, so the destructor sees Result as it is when the method returns. Result is
        // declared before the object and therefore outlives it.
        const bool& Written;
        const QString& Name;
        // Counted at the start and compared at the end, so that only an exception begun since then
        // silences the message. A plain test for any exception under way would also react to one
        // that was already being handled further out.
        const int Exceptions = std::uncaught_exceptions();
        bool Armed = false;
        ~TFailedStatus()
        {
            if (Armed && !Written && std::uncaught_exceptions() == Exceptions)
                ExportUI().ShowStatus(QStringLiteral("Export of ") + Name + QStringLiteral(" failed"));
        }
    } FailedStatus{Result, Template};

    // 4. The data checks, before anything is written.
    if (Preview == ptNone) {
        // Refused checks return before Armed is set, so they put no "failed" text in the status
        // bar. From the next line on, a return that has written nothing does.
        if (!C.RunDataChecks(Doc, Template))
            return false;
        FailedStatus.Armed = true;
        ExportUI().ShowStatus(QStringLiteral("Collating work for ") + Template);
        if (Progress)
            Progress->Update(QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Collating work."));
    }
    // 5. A preview still tells of work it cannot show.
    if (Preview != ptNone && Doc == edCasePlan && !C.CasePlanValid())
        Note(QStringLiteral("Some recorded work will not appear because it is in a part that is not assigned to a "
                            "case plan part."));
    // 6. Letters in that a legal-aid schedule would lose.
    if (Doc == edCLSSchedule && !W.LettersInAtZeroRates() && !C.LettersInValid()
        && !kr::ConfirmBillWarning(TBillWarning::LettersInAtZeroRates))
        return false;

    const bool CCMSNames = W.CCMSCompatibleFileName() || (Doc == edCLAIM1 && C.ClaimFormType() == cftCCMS);
    const bool Exporting = Preview == ptNone;
    bool SuppressMessages = false;
    bool TotalsDone = false;

    // FName is a copy, so a name corrected or chosen for one file type does not carry over to the
    // next, which starts from Base again. FileTypeNo picks the filter and wording in
    // ConfirmExportFileName: 0 for RTF, 1 for PDF, 2 and 3 for the two kinds of workbook.
    auto WriteFile = [&](QString FName, TExportDocType FileType, int FileTypeNo, bool XMLOnly = false) {
        if (CCMSNames)
            FName = MakeValidFileName(FName);
        // The XML bill's name was chosen in its own save dialog.
        if (Exporting && !XMLOnly
            && !ConfirmExportFileName(FName, FileTypeNo, Template + QStringLiteral(" file name")))
            return;
        TExportFileRequest Request;
        Request.FName = FName;
        Request.FileType = FileType;
        Request.Preview = Preview;
        Request.SuppressMessages = SuppressMessages;
        Request.Doc = Doc;
        Request.Template = Template;
        Request.MoreToFollow = MoreToFollow;
        Request.DT = DT;
        // An ordinary export passes true for each file. In an XML bill run only the XML file gets
        // true, and an RTF or PDF written beside it gets false.
        Request.WantEBill = !XMLBill || XMLOnly;
        Request.XMLOnly = XMLOnly;
        TExportingTemplate* Used = (FFileWriter ? *FFileWriter : kr::DefaultExportFileWriter()).ExportFile(*this, Request);
        // Set once an RTF or PDF has been through the writer, even if it wrote nothing, so the
        // requests for later file types of this template ask for quiet.
        if (FileType == edtRTF || FileType == edtPDF)
            SuppressMessages = true;
        if (Used)
            Result = true;
        // Tried after each file written until RunTotalsStep returns true, and then not again for
        // this template.
        if (Used && !TotalsDone && Exporting)
            TotalsDone = RunTotalsStep(FName, Doc, Used);
    };

    // The documents' folder may have been removed while the program ran:
    // it is made again, with any missing parent, before anything is
    // written; only a folder that cannot be made stops the run.
    if (Exporting) {
        // Made before the first file name is confirmed, because the files below go to this folder
        // unless the user picks another.
        const QString Folder = QFileInfo(Base).absolutePath();
        if (!QFileInfo(Folder).isDir() && !QDir().mkpath(Folder)) {
            Prompt().ShowMessage(QStringLiteral("Error creating exported documents directory \"") + Folder + u'"',
                                 TPromptKind::Error);
            return false;
        }
    }

    // 7. The XML bill first when it is what was asked for, then each file
    // type asked for, in order.
    if (XMLBill && Exporting)
        WriteFile(Base + QStringLiteral(".xml"), edtRTF, 0, true);
    // The option changes the extension only; the file is still written as edtRTF. A preview takes
    // ".rtf" whatever the option says.
    if (Preview == ptRTF || (Exporting && C.FileTypeRTF()))
        WriteFile(Base + (Exporting && Karvell->Options().RTFExportDoc() ? QStringLiteral(".doc") : QStringLiteral(".rtf")),
                  edtRTF, 0);
    if (Exporting && C.FileTypePDF())
        WriteFile(Base + QStringLiteral(".pdf"), edtPDF, 1);
    if (Preview == ptXLSX || (Exporting && C.FileTypeXLS())) {
        // Asked first, so a template able to do both kinds is written as edtXLS. One that can do
        // neither writes no workbook, and the result then depends on the other file types.
        if (Q.TemplateCanDoXLS(Template))
            WriteFile(Base + QStringLiteral(".xlsx"), edtXLS, 2);
        else if (Q.TemplateCanDoXLSX(Template)) {
            if (Exporting) {
                QString Name = Base;
                Name.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
                WriteFile(Name + QStringLiteral(".xlsx"), edtXLSX, 3);
            } else {
                const QString Folder = PreviewWorkbookFolder();
                QDir().mkpath(Folder);
                QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                const QString Workbook = Folder + QStringLiteral("/xlsxipreview.xlsx");
                // The preview uses the same name each time, so the workbook of an earlier preview
                // is removed before the new one is written.
                QFile::remove(Workbook);
                WriteFile(Workbook, edtXLSX, 3);
            }
        }
    }
    return Result;
}

// FName goes in as the proposed name and may come back as another one chosen by the user. False
// means that this file is not to be written; WriteFile then returns and the next file type has its
// turn.
bool TExportEngine::ConfirmExportFileName(QString& FName, int FileType, const QString& Title)
{
    if (FName.size() > kr::MaxExportFileNameLength) {
        Note(QStringLiteral("The following file name is longer than ") + QString::number(kr::MaxExportFileNameLength)
             + QStringLiteral(" characters which is the maximum supported by this operating system. Please select a "
                              "location with a shorter overall length.")
             + CRLF + CRLF + FName);
        return false;
    }
    QString Filter;
    QString AppWord;
    switch (FileType) {
    case 0:
        Filter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*");
        AppWord = QStringLiteral("word processing application");
        break;
    case 1:
        Filter = QStringLiteral("Portable Document Format (*.pdf)|*.pdf|All Files (*.*)|*.*");
        AppWord = QStringLiteral("PDF reader");
        break;
    case 2:
        Filter = WizardOptions().XLSFormat() == xf2003 ? QStringLiteral("Excel (2003) (*.xls)|*.xls|All Files (*.*)|*.*")
                                                       : QStringLiteral("Excel (2007) (*.xlsx)|*.xlsx|All Files (*.*)|*.*");
        AppWord = QStringLiteral("spreadsheet application");
        break;
    default:
        Filter = QStringLiteral("Excel (*.xlsx)|*.xlsx|All Files (*.*)|*.*");
        AppWord = QStringLiteral("spreadsheet application");
        break;
    }
    const int FileSave = WizardOptions().FileSave();
    // With 2 the dialog is always shown, with 1 only when the file is already there, and with
    // other values the proposed name is taken without asking.
    if (FileSave == 2 || (FileSave == 1 && QFileInfo::exists(FName))) {
        if (!ExportUI().SaveExportFileDialog(FName, Title, Filter))
            return false;
    }
    auto InUse = [](const QString& Name) {
        // A missing file has to be ruled out first, as opening it for reading and writing would
        // create it.
        if (!QFileInfo::exists(Name))
            return false;
        QFile File(Name);
        // ReadWrite keeps the contents of the file, where WriteOnly alone would empty it just by
        // testing.
        const bool Opened = File.open(QIODevice::ReadWrite);
        File.close();
        return !Opened;
    };
    // Retry tests the same name again, so the loop ends by itself once the other application has
    // let go of the file. Yes followed by a cancelled dialog also comes back to the question.
    while (InUse(FName)) {
        const TPromptAnswer Answer = Prompt().Ask(
            QStringLiteral("The file you have selected appears to be in use, possibly by your ") + AppWord
                + QStringLiteral(". ") + CRLF
                + QStringLiteral("Do you want to save to a different file name? If so select Yes and you will be "
                                 "prompted to enter a new file name.")
                + CRLF + QStringLiteral("Alternatively you can close the application and then select Retry, or abort the export."),
            TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::Abort, TPromptAnswer::Retry}, TPromptAnswer::Abort);
        if (Answer == TPromptAnswer::Abort)
            return false;
        if (Answer == TPromptAnswer::Yes) {
            // The dialog works on a copy, so cancelling it leaves FName as it was for the next
            // test.
            QString Chosen = FName;
            if (ExportUI().SaveExportFileDialog(Chosen, Title, Filter)) {
                FName = Chosen;
                break;
            }
        }
    }
    return true;
}
