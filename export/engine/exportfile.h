// Writing one export file: the set-up every document kind shares, then the
// kind's writer (documentwriter.h) rebuilds the document from the bill,
// links the companion templates it needs, asks the last questions and has
// the template write into the RTF writer (or the spreadsheet writer); the
// result goes to the preview or is saved and opened.
//
// Each kind's writer is a file of its own, beside the code it feeds: a
// document kind still to come, or one whose writing is still to be
// completed, adds or completes its kind's writer and registers it, and
// leaves this file alone.
//
// Whatever happens the templates' funding state, every borrowed companion
// reference, the kind's export switch and the hub's changed flag are put
// back, also when a question is answered No or an exception passes
// (exportcallstate.h).
#pragma once

#include "export/engine/exportrun.h"
#include "writers/rtfengine.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TColumnBill;
class TExportTemplateRegistry;

class TExportFile final : public TExportFileWriter
{
public:
    TExportingTemplate* ExportFile(TExportEngine& Engine, const TExportFileRequest& Request) override;
};

namespace kr {

// The writer StartExport uses when no other is set.
TExportFileWriter& DefaultExportFileWriter();

// The hub's running numbers restart before a document is written.
void ResetExportNumbers();

// The kind of word processor a viewer program is, by its path (or, for
// the desktop's default application, the name of its desktop entry).
TWPDestination WordProcessorDestination(const QString& ProgramPath);

// How a template is found by name: the installed object, or null.
using TTemplateLookup = std::function<TExportingTemplate*(const QString& Name)>;

// The companions of a bill export, chosen from the bill's lists.
// The first of Names that is installed and passes Accept; null for none.
TExportingTemplate* FirstInstalled(const QStringList& Names, const TTemplateLookup& Find,
                                   const std::function<bool(TExportingTemplate*)>& Accept);
// The host bill of a legal-aid schedule: the first chosen bill other than
// "Phase Breakdown" that is installed and inter partes, else "6 Column
// IP-LA Bill".
TExportingTemplate* CLSScheduleHost(const QStringList& ChosenBills, const TTemplateLookup& Find);
// The host bill of a documents schedule exported alone: the first chosen
// bill other than "Phase Breakdown" that is installed, else the schedule's
// own host bill, else the default bill template.
TExportingTemplate* ScheduleHost(const QStringList& ChosenBills, const QString& HostBill, const QString& DefaultBill,
                                 const TTemplateLookup& Find);
// The host bill of a front sheet: the first chosen bill that is an
// installed column bill; the default bill template when none is chosen;
// none when none of the chosen ones qualifies.
TColumnBill* FrontSheetHost(const QStringList& ChosenBills, const QString& DefaultBill, const TTemplateLookup& Find);
// The front sheet that goes with a bill: the first chosen front sheet that
// is installed, else the default one.
TExportingTemplate* BillFrontSheet(const QStringList& ChosenFrontSheets, const QString& DefaultFrontSheet,
                                   const TTemplateLookup& Find);

// The host bill of a notice of commencement, which carries the bill's
// inter-partes work: with an electronic bill chosen, the first chosen
// electronic bill that is inter partes, else "Precedent S v2"; else, with
// the bill chosen, the first chosen bill that is inter partes, else "3
// Column IP Bill"; else the first inter-partes electronic bill chosen, then
// bill, then "Precedent S v2". Name is the host's name, Template the
// installed template or null when that name is not installed.
struct TNOCHostChoice
{
    QString Name;
    TExportingTemplate* Template = nullptr;
};
TNOCHostChoice NOCHost(bool EBillChosen, const QStringList& ChosenEBills, bool BillChosen,
                       const QStringList& ChosenBills, const TTemplateLookup& Find);

// The texts of the notes and questions.
QString TemplateNotCreatedText(const QString& Name);
QString TooOldForSpreadsheetPreviewText(const QString& Name);
QString WordProcessorSortText();

namespace exportfile {
// The RTF writer made ready for the request's document as every export
// file sets it up: its file, fonts and properties, the draft watermark,
// the footer, and the word processor the file will open in.
void SetUpRTF(TkrRTFEngine& RTF, const TExportFileRequest& R, bool Draft, bool Footer);
} // namespace exportfile

} // namespace kr
