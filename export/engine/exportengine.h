// The one export engine of the program, owned by the command hub: the
// installed templates, the writers of the export under way, the template
// last chosen for a spreadsheet preview of each kind, the names of the last
// totals files for the outside totals processor, and the export run that
// turns a list of chosen templates into files or a preview.
//
// The run reaches the file writer, the template lists and the open case
// through three seams (exportrun.h); each has a neutral answer until one is
// set, so the run can be driven headless.
//
// The default file writer (exportfile.h) hands each document kind to its
// own writer, found in a table by kind (documentwriter.h). Later document
// kinds add their writer in a file of their own and register it; a folder
// above the engine registers the writers of its kinds at start-up.
#pragma once

#include "export/billmodel/ebilltemplates.h"
#include "export/engine/exportrun.h"
#include "export/engine/templateregistry.h"
#include "export/model/exportingtemplate.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace kr {
class TOfficeConverter;
}

class TExportPDFBatch;
class TkrRTFEngine;
class TkrXLSEngine;
class TExportWizardOptions;
class TExportingSchedules;
class TXLSXInjector;
class TXLSXiTemplateCache;

// The installed templates (ExportTemplates), their lists, lookups and the
// start-up check are the registry's (templateregistry.h).
class TExportEngine final : public TExportRTFWriterSource,
                            public TExportXLSWriterSource,
                            public TExportTemplateRegistry
{
public:
    // The engine is the templates' source of the RTF writer, the spreadsheet
    // writer and the workbook filler while it lives.
    TExportEngine();
    ~TExportEngine() override;
    TExportEngine(const TExportEngine&) = delete;
    TExportEngine& operator=(const TExportEngine&) = delete;

    // The spreadsheet writer, or null when there is none.
    TkrXLSEngine* XLS() const { return FXLS.get(); }
    // Makes the spreadsheet writer when there is none; the writer.
    TkrXLSEngine& CreateXLS();
    void FreeXLS();
    TkrXLSEngine* ExportXLS() override { return FXLS.get(); }

    // The filler of a shipped workbook, or null when there is none.
    TXLSXInjector* XLSXi() const { return FXLSXi.get(); }
    // Opens the shipped workbook Template to be filled and written as
    // OutputName (replacing any filler held); with the local option to
    // cache workbooks, a workbook opened before is copied from memory.
    TXLSXInjector& CreateXLSXi(const QString& Template, const QString& OutputName);
    void FreeXLSXi();
    TXLSXInjector* ExportXLSXi() override { return FXLSXi.get(); }

    // The RTF writer of the document being written, or null; kept from one
    // document to the next of a preview of several.
    TkrRTFEngine* RTF() const { return FRTF.get(); }
    TkrRTFEngine& CreateRTF();
    void FreeRTF();
    TkrRTFEngine* ExportRTF() override { return FRTF.get(); }

    // The template last chosen for a spreadsheet preview of a breakdown,
    // report, costs budget or electronic bill; empty for other kinds, whose
    // setter does nothing.
    QString LastSpreadsheetTemplate(TExportDocuments Doc) const;
    void SetLastSpreadsheetTemplate(const QString& Name, TExportDocuments Doc);

    // --- Seams of the run (not owned; null restores the engine's own: the
    // installed templates' registry, the open case, its wizard options)
    void SetFileWriter(TExportFileWriter* Writer) { FFileWriter = Writer; }
    void SetTemplateQueries(TExportTemplateQueries* Queries) { FQueries = Queries; }
    const TExportTemplateQueries& TemplateQueries() const;
    // The open case as the run sees it: the current case file unless set.
    void SetCase(TExportCase* Case) { FCase = Case; }
    TExportCase& Case() const;
    // The wizard options the run reads; the engine's own until set.
    void SetWizardOptions(TExportWizardOptions* Options) { FWizardOptions = Options ? Options : FOwnWizardOptions.get(); }
    TExportWizardOptions& WizardOptions() const;

    // --- PDFs
    // The converter the run's PDFs are made with (its program and time-out
    // may be set).
    kr::TOfficeConverter& PDFConverter() const { return *FPDFConverter; }
    // "Create Bill" makes the PDFs of all its documents in one start of
    // LibreOffice: from BeginPDFBatch every PDF the run writes is kept, and
    // EndPDFBatch makes them all and opens those the wizard asks to view
    // (raising EkrException when they could not be made, the old files
    // kept). DiscardPDFBatch drops what was kept, for a run that failed.
    void BeginPDFBatch();
    void EndPDFBatch();
    void DiscardPDFBatch();
    // The PDFs kept, or null outside a batch.
    TExportPDFBatch* PDFBatch() const { return FPDFBatch.get(); }

    // --- The export run
    // Exports (or previews) each template of List for the kind Doc; List is
    // changed in place as the run drops, adds or replaces names. Claim1 is
    // true only for the legal-aid claim's kind. The command hub's changed
    // flag is as it was afterwards. False when nothing was exported.
    bool DoExportTemplates(QStringList& List, TExportDocuments ED, bool Claim1, TPreviewType Preview);
    // One template: its file names, the data checks and each file type the
    // bill's export options ask for (or the one preview), each handed to the
    // file writer, then the totals files. DT is dtFiles for a whole
    // document, else the data type of the section previewed.
    bool StartExport(TPreviewType Preview, TExportDocuments Doc, const QString& Template, bool MoreToFollow,
                     TkrDataType DT);
    // The open bill's XML electronic bill under FileName (its ".xml"
    // dropped gives the base name), after the data checks, with the file
    // types the bill's export options ask for beside it; as one run.
    // False when nothing was written.
    bool ExportXMLEBill(const QString& FileName);
    // True when the file FName may be written under its (perhaps changed)
    // name: it is not too long, the save dialog was not cancelled and the
    // file is not in use. FileType: 0 word processor, 1 PDF, 2 spreadsheet,
    // 3 filled workbook.
    bool ConfirmExportFileName(QString& FName, int FileType, const QString& Title);
    // The list of parties of the open bill as an RTF file, or as a PDF
    // (made without a window; no RTF file is left), then opened.
    void GenerateListOfParties(bool PDF);
    // Its RTF file name: beside the case file or in the exported-documents
    // folder as the local settings say; a file never saved uses the
    // exported-documents folder. Empty without a case file.
    static QString ListOfPartiesFileName();
    // The exported-documents folder of the local settings, else the user's
    // documents folder; ends in "/".
    static QString ExportedDocumentsFolder();

    // The outside totals processor's CSV files beside FName for the
    // schedules: a costs budget's one file (" .budget.csv"), else the
    // totals and the disbursements, remembered as the last ones.
    void WriteTarnwickCSV(const QString& FName, TExportingSchedules* Sch);
    // The folder of the preview workbook: private to the user.
    static QString PreviewWorkbookFolder();

    // The two totals files the last export wrote for the outside totals
    // processor; emptied when another case file is opened.
    const QString& LastTarnwickPartsFile() const { return FLastTarnwickPartsFile; }
    void SetLastTarnwickPartsFile(const QString& Value) { FLastTarnwickPartsFile = Value; }
    const QString& LastTarnwickDisbsFile() const { return FLastTarnwickDisbsFile; }
    void SetLastTarnwickDisbsFile(const QString& Value) { FLastTarnwickDisbsFile = Value; }

private:
    // What is left of a run: a document still held for the preview is
    // shown, and the RTF writer is freed.
    void EndRun(TPreviewType Preview, bool Failed);
    // StartExport's work once the template is known: the progress window,
    // the base name (Base, or the one made from the case file when empty),
    // the data checks, each file type and the totals files. XMLBill: the
    // template's XML bill is written first, alone, under Base + ".xml", and
    // the file types follow without it.
    bool ExportTemplateFiles(TPreviewType Preview, TExportDocuments Doc, const QString& Template, QString Base,
                             bool MoreToFollow, TkrDataType DT, bool XMLBill);
    bool ExportClaim(QStringList& List, int i, int Count, TExportDocuments ED, TPreviewType Preview);
    // The totals files beside FName; true when the step counts as done for
    // the template (it is tried again after the next file otherwise).
    bool RunTotalsStep(const QString& FName, TExportDocuments Doc, TExportingTemplate* Template);

    QString FLastTarnwickPartsFile;
    QString FLastTarnwickDisbsFile;
    QString FLastSpreadsheetTemplateBudget;
    QString FLastSpreadsheetTemplateJBill;
    QString FLastSpreadsheetTemplateBreakdown;
    QString FLastSpreadsheetTemplateReport;
    std::unique_ptr<TkrXLSEngine> FXLS;
    std::unique_ptr<TkrRTFEngine> FRTF;
    std::unique_ptr<TXLSXInjector> FXLSXi;
    std::unique_ptr<TXLSXiTemplateCache> FXLSXiCache;
    std::unique_ptr<kr::TOfficeConverter> FPDFConverter;
    std::unique_ptr<TExportPDFBatch> FPDFBatch;
    TExportFileWriter* FFileWriter = nullptr;
    TExportTemplateQueries* FQueries = nullptr;
    TExportCase* FCase = nullptr;
    TExportWizardOptions* FWizardOptions = nullptr;
    std::unique_ptr<TExportWizardOptions> FOwnWizardOptions;
    // The registry's answers about templates, used unless others are set.
    std::unique_ptr<TExportTemplateQueries> FOwnQueries;
    // The open case, which the run uses unless another is set.
    std::unique_ptr<TExportCase> FCurrentCase;
    TExportRTFWriterSource* FPreviousRTFSource = nullptr;
    TExportXLSWriterSource* FPreviousXLSSource = nullptr;
};
