// The writer of one document kind, and the table of writers by kind.
//
// Every export file is written in the same order (exportfile.cpp): the
// set-up all kinds share; the kind's writer finds and checks its template,
// sets up and clears its document, commits and feeds the work, sorts and
// calculates it (Prepare); the RTF writer is set up; the kind's writer
// writes by file type (Write); then the preview, or the save and the
// viewer. Whatever a writer borrows or changes it records in the call's
// state, which puts it back on every path (exportcallstate.h).
//
// The engine's own kinds (the bill and the legal-aid schedule, the
// miscellaneous document, the front sheet, the schedule, the notices, the
// electronic bill and its schedule, the breakdown family) are in the table
// from its first use. A folder above the engine that owns a kind registers
// its writer at start-up (the claim's is legalaid/export's). A kind with no
// writer writes nothing.
#pragma once

#include "export/engine/exportfile.h"
#include "export/model/exportingtemplate.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class TBill;
class TCaseDetails;
class TExportCallState;
class TExportEngine;
class TExportingDocument;
class TExportingBill;
struct TExportFileRequest;

namespace krBillExportOptions {
class TBillExportOptions;
}

// One call of the export file writer, as its kind's writer sees it.
struct TDocumentCall
{
    TExportEngine& Engine;
    const TExportFileRequest& Request;
    TExportCallState& State;
    TBill& Bill;
    TCaseDetails& Details;
    // The bill's export choices; null when the bill has none.
    krBillExportOptions::TBillExportOptions* Choices = nullptr;
    // The installed templates by name, not loaded.
    kr::TTemplateLookup Find;
    bool Previewing = false;

    // What Prepare found: the template that writes and the document it
    // writes from.
    TExportingTemplate* Template = nullptr;
    TExportingDocument* Document = nullptr;
    // Set by the feed: some of the parts' work is not claimed under the
    // document's funding.
    bool PartWorkNotClaimed = false;
};

class TDocumentWriter
{
public:
    virtual ~TDocumentWriter() = default;

    // Finds and checks the template, sets up and clears the document,
    // commits and feeds the work, sorts and calculates it, and sets
    // Call.Template and Call.Document. False when nothing is to be written
    // (whatever the user is to know has been said).
    virtual bool Prepare(TDocumentCall& Call) = 0;
    // Whether the document's pages carry the footer (the bill's and the
    // case plan's do).
    virtual bool WantsFooter(const TDocumentCall&) const { return false; }
    // Whether the template's fonts go to the RTF writer before Write (not
    // for a template that writes a workbook of its own).
    virtual bool AppliesFontSettings(const TDocumentCall&) const { return true; }
    // Writes the document by file type once the RTF writer is set up. False
    // when nothing was written.
    virtual bool Write(TDocumentCall& Call);

protected:
    // The request's template, installed: loaded first when Load is true.
    // Null after the message that it could not be created.
    static TExportingTemplate* UseTemplate(TDocumentCall& Call, bool Load = false);
    // The request's template found and given the exporting bill's
    // variables, the bill the call's document; with Rebuild the bill is
    // reset and cleared first, and without a bill nothing is found. Null
    // when nothing was found.
    static TExportingTemplate* UseTemplateOnBill(TDocumentCall& Call, bool Rebuild);
    // T becomes the call's template; its funding state is put back after.
    static void Found(TDocumentCall& Call, TExportingTemplate* T);
    // The parts numbered for the template On and the bill's work fed to the
    // exporting bill.
    static void CommitAndFeed(TDocumentCall& Call, TExportingTemplate* On);
    // The exporting bill's schedules sorted.
    static void SortBill(TExportingBill* Bill);
    // The funding-mix question after a feed; false when the answer stops.
    static bool FundingMixAnswer(const TDocumentCall& Call, bool LegalAidOnly, bool EvenWhenSuppressed);
    // The bill templates chosen in the bill's choices.
    static QStringList ChosenBills(const TDocumentCall& Call);
    // The bill's exporting bill; null when it has none.
    static TExportingBill* ExportingBill(const TDocumentCall& Call);
    // Doc written by the call's template as a workbook when the request is
    // for a spreadsheet (a preview when it asks for one), else as RTF.
    static bool WriteWorkbookOrRTF(TDocumentCall& Call, TExportingDocument* Doc);
    // Whether the request previews a spreadsheet that T cannot show; the
    // user has been told.
    static bool RefusesSpreadsheetPreview(const TDocumentCall& Call, const TExportingTemplate* T);
};

namespace kr {

// Writer becomes Kind's writer, replacing any it had.
void RegisterDocumentWriter(TExportDocuments Kind, std::unique_ptr<TDocumentWriter> Writer);
// Kind's writer; null for a kind without one.
TDocumentWriter* DocumentWriter(TExportDocuments Kind);
// Forgets Kind's writer (for tests that take a kind away or lend one).
void UnregisterDocumentWriter(TExportDocuments Kind);

} // namespace kr
