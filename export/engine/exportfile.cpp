#include "export/engine/exportfile.h"

#include "core/bill/assignmentlookup.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/appnames.h"
#include "core/framework/busymessage.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/kroptions.h"
#include "core/framework/tokenservices.h"
#include "core/model/casedetails.h"
#include "export/billmodel/columnbill.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/engine/documentwriter.h"
#include "export/engine/exportcallstate.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportpdfbatch.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/viewerlaunch.h"
#include "export/options/billexportchoices.h"
#include "forms/billcompanions.h"
#include "writers/pdfexport.h"
#include "writers/previewservice.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cstring>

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

void SetUpRTF(TkrRTFEngine& RTF, const TExportFileRequest& R, bool Draft, bool Footer)
{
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
    RTF.SetDraftWatermark(Draft);
    RTF.SetDoFooter(Footer);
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
}

// The written document shown in the preview window: the RTF (or a page
// break before the next document of the same preview), or the workbook.
void ShowPreview(TExportEngine& Engine, const TExportFileRequest& R, TExportingTemplate* Template)
{
    if (R.Preview == ptRTF) {
        if (R.MoreToFollow) {
            Engine.RTF()->NewPage();
        } else if (TPreviewService* Window = ExportUI().PreviewWindow()) {
            Window->InitialiseRTF();
            Window->LoadRTF(Engine.RTF()->RTFBytes());
        }
        return;
    }
    TPreviewService* Window = ExportUI().PreviewWindow();
    if (!Window)
        return;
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

// The written document saved as its file type and opened in its viewer
// when the wizard asks for it. Template, or null when no file was saved.
TExportingTemplate* SaveAndOpen(TExportEngine& Engine, const TExportFileRequest& R, TExportingTemplate* Template)
{
    ExportUI().ShowStatus(QStringLiteral("Export finished. Saving file..."));
    BusyMessage().DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Export finished. Saving file..."));
    const TkrOptions& Options = Karvell->Options();
    TExportWizardOptions& Wizard = Engine.WizardOptions();
    TkrRTFEngine& RTF = *Engine.RTF();
    QString TypeWord;
    bool View = false;
    TExportView How = evDefaultApp;
    if (R.FileType == edtRTF || R.FileType == edtDOCX) {
        // The user gave up saving: nothing was written, so the run must not
        // count the file as exported (nor total it, nor open it).
        if (!RTF.SaveToFile())
            return nullptr;
        TypeWord = QStringLiteral("RTF");
        View = Wizard.ViewRTF();
        How = Options.ViewExportRTF();
    } else if (R.FileType == edtPDF) {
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
    } else if (R.FileType == edtXLS) {
        if (TkrXLSEngine* XLS = Engine.XLS())
            XLS->Save(R.FName);
        TypeWord = QStringLiteral("XLS");
        View = Wizard.ViewXLS();
        How = Options.ViewExportXLS();
    } else if (R.FileType == edtXLSX) {
        // No workbook was filled, so no file was written: the run must not
        // count it as exported.
        if (TXLSXInjector* Filler = Engine.XLSXi(); !Filler || !Filler->InjectAndSave())
            return nullptr;
        TypeWord = QStringLiteral("XLSX");
        View = Wizard.ViewXLS();
        How = Options.ViewExportXLS();
    }
    if (View && QFileInfo::exists(R.FName)) {
        const QString Text = OpeningText(TypeWord, How);
        ExportUI().ShowStatus(Text);
        BusyMessage().DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), Text);
        ExportUI().LaunchWP(R.FName);
    }
    return Template;
}

// The set-up every kind shares, then the kind's writer (documentwriter.h)
// builds and writes the document, then the preview or the file.
TExportingTemplate* WriteFile(TExportEngine& Engine, const TExportFileRequest& R, TExportCallState& State)
{
    TBill* Bill = Current->MyFile() ? Current->Bill() : nullptr;
    if (!Bill || !Bill->CaseDetails())
        return nullptr;
    // Each line of the run asks for its assignment's fee earner.
    TBillAssignmentLookup Assignments(Bill);
    auto* Choices = dynamic_cast<TBillChoices*>(Bill->ExportOptions());
    const bool Previewing = R.Preview != ptNone;

    // Set-up
    kr::ResetExportNumbers();
    if (Previewing && Choices && !kr::KindSwitch(*Choices, R.Doc)) {
        kr::SetKindSwitch(*Choices, R.Doc, true);
        State.SwitchedOn(Choices);
    }
    if (!Engine.RTF())
        Engine.CreateRTF();
    if (R.FileType == edtXLS && !Engine.XLS())
        Engine.CreateXLS();

    // A kind without a writer writes nothing.
    TDocumentWriter* Writer = kr::DocumentWriter(R.Doc);
    if (!Writer)
        return nullptr;
    TDocumentCall Call{Engine, R, State, *Bill, *Bill->CaseDetails(), Choices,
                       [&Engine](const QString& Name) { return Engine.FindTemplate(Name, false); }, Previewing};
    if (!Writer->Prepare(Call) || !Call.Template || !Call.Document)
        return nullptr;
    TExportingTemplate* Template = Call.Template;

    // Writing the document
    if ((R.FileType == edtXLS || R.FileType == edtXLSX) && !Template->CanDoXLS())
        return nullptr;
    if (!Previewing) {
        ExportUI().ShowStatus(QStringLiteral("Exporting ") + Template->Name());
        BusyMessage().DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Generating document"));
    }
    SetUpRTF(*Engine.RTF(), R, Engine.WizardOptions().Draft(), Writer->WantsFooter(Call));
    if (Writer->AppliesFontSettings(Call))
        Template->ApplyFontSettings();
    if (!Writer->Write(Call))
        return nullptr;

    if (Previewing) {
        ShowPreview(Engine, R, Template);
        return Template;
    }
    // The XML bill alone was written by the template itself.
    if (R.MoreToFollow || R.XMLOnly)
        return Template;
    return SaveAndOpen(Engine, R, Template);
}

} // namespace kr::exportfile

TExportingTemplate* TExportFile::ExportFile(TExportEngine& Engine, const TExportFileRequest& Request)
{
    TExportCallState State(Engine, Request);
    TExportingTemplate* Used = kr::exportfile::WriteFile(Engine, Request, State);
    if (Used)
        State.SetWritten();
    return Used;
}
