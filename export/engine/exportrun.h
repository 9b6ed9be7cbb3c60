// The pieces an export run is made of, apart from the engine itself: the
// file types and preview kinds, one request to write a file, the writer that
// answers it, what the run asks about a template by its name, and what it
// reads and changes of the open case.
//
// The run itself (TExportEngine::DoExportTemplates, StartExport) is
// headless: it asks its questions through the prompt service, shows its
// progress through the busy message and reaches the status bar and the save
// dialog through the export service. Each of the three seams below has a
// neutral answer until something real is installed, so that a run can be
// driven by tests from scripted answers alone.
#pragma once

#include "core/framework/datatypes.h"
#include "export/model/exportingtemplate.h"
#include "export/model/exporttypes.h"
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TExportEngine;
class TExportingSchedules;

namespace kr {
// The XML electronic bill's template, which no template list shows.
inline QString XMLEBillTemplateName() { return QStringLiteral("New Bill (XML E Bill)"); }
} // namespace kr

// The file type of one output file.
enum TExportDocType : uint8_t { edtRTF = 0, edtPDF = 1, edtXLS = 2, edtXLSX = 3, edtDOCX = 4 };

// One file handed to the writer of a single export file.
struct TExportFileRequest
{
    QString FName;
    TExportDocType FileType = edtRTF;
    TPreviewType Preview = ptNone;
    // The questions asked while the file is written were already asked for
    // an earlier file of the same template.
    bool SuppressMessages = false;
    TExportDocuments Doc = edBill;
    QString Template;
    // Another document follows in the same preview.
    bool MoreToFollow = false;
    TkrDataType DT = dtFiles;
    bool DoneRTF = false;
    // An electronic-bill template that writes the XML bill writes it
    // (default), or leaves it to another request of the same export.
    bool WantEBill = true;
    // Only the XML bill is written (under FName with ".xml"), no document.
    bool XMLOnly = false;
};

// Writes one export file: builds the document of the kind, hands it to the
// template and saves, previews and opens the result. The answer is the
// template that was used, or null when nothing was written.
class TExportFileWriter
{
public:
    virtual ~TExportFileWriter() = default;
    virtual TExportingTemplate* ExportFile(TExportEngine& Engine, const TExportFileRequest& Request) = 0;
};

// What the run asks about a template by its name. The neutral answers: every
// test false, and the name itself as the template of any kind.
class TExportTemplateQueries
{
public:
    virtual ~TExportTemplateQueries() = default;
    virtual bool IsCLAIM1Template(const QString& Name) const;
    virtual bool IsCLAIM1ATemplate(const QString& Name) const;
    virtual bool IsCCMSTemplate(const QString& Name) const;
    virtual bool IsFRCTemplate(const QString& Name) const;
    virtual bool IsSupersededTemplate(const QString& Name) const;
    virtual bool TemplateCanDoXLS(const QString& Name) const;
    virtual bool TemplateCanDoXLSX(const QString& Name) const;
    // The name when it is listed for the kind, else the kind's default.
    virtual QString DefaultTemplateFor(const QString& Name, TExportDocuments Doc) const;
};

// The open case as an export run sees it (the engine answers it from the
// current case file). The defaults here are those of a case without a bill.
class TExportCase
{
public:
    virtual ~TExportCase() = default;

    // There is a case file with a bill to export.
    virtual bool HasBill() const { return false; }
    // The case file's full name; empty while it has never been saved.
    virtual QString CaseFileName() const { return {}; }
    // The folder exported documents go to, ending in "/".
    virtual QString ExportFolder() const { return {}; }

    // The file types the bill's export options ask for.
    virtual bool FileTypeRTF() const { return true; }
    virtual bool FileTypePDF() const { return false; }
    virtual bool FileTypeXLS() const { return false; }

    // Part assignments for fixed recoverable costs: no part that is not
    // excluded is assigned to them.
    virtual bool NoFRCPartAssigned() const { return true; }
    // Each part's breakdown assignment set to its fixed-costs one, and back.
    // Neither may mark the case file as changed.
    virtual void SwapFRCAssignments() {}
    virtual void RestoreFRCAssignments() {}

    // The legal-aid claim.
    virtual TClaim1FormType ClaimFormType() const { return cftClaim1; }
    virtual bool IsExportingParts(TExportDocuments Doc) const { (void)Doc; return false; }
    virtual bool ResetAspect(bool ValidateAspect) { (void)ValidateAspect; return true; }
    virtual int AspectCount() const { return 0; }
    virtual void NextAspect() {}
    // The nature of proceedings of the claim's schedules.
    virtual void SetNatureOfProceedings(TNatureOfProceedings Value) { (void)Value; }
    virtual TNatureOfProceedings NatureOfProceedings() const { return cnpAny; }
    virtual bool WantCostsFromAssessedGrid() const { return false; }
    virtual bool HCCCosts() const { return false; }
    virtual bool BillForPreHCC() const { return false; }
    virtual QString ClaimRef() const { return {}; }

    // The contingent and interim-application offers of the budgets in the
    // discussion are all made the same way.
    virtual bool OffersConsistent() const { return true; }

    // The schedules of the document of the kind that carry its totals
    // (bill, claim, case plan, breakdown, costs budget, electronic bill);
    // null for other kinds.
    virtual TExportingSchedules* Schedules(TExportDocuments Doc) { (void)Doc; return nullptr; }

    // Every part's work is assigned to a case-plan part.
    virtual bool CasePlanValid() const { return true; }
    // No letters in would be lost from a legal-aid schedule for their zero
    // inter partes rate.
    virtual bool LettersInValid() const { return true; }

    // The data checks before a file is written, in the order they are
    // asked; false when the answer stops the export.
    virtual bool RunDataChecks(TExportDocuments Doc, const QString& Template)
    {
        (void)Doc;
        (void)Template;
        return true;
    }
};

namespace kr {

// The characters a file name may hold at most, folder and all.
inline constexpr int MaxExportFileNameLength = 260;

// The base name of the files of one template: the folder, the case file's
// name without folder, extension and commas ("Unsaved File" without a
// name), a blank and the bracket with the template's name (and, for a
// CLAIM1A aspect, " - " and the aspect's text).
QString ExportBaseFileName(const QString& Folder, const QString& CaseFileName, const QString& Bracket);

} // namespace kr
