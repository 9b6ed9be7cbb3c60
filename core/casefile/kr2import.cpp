// Opening a version-2 case file: its records are read after the header,
// checked, converted into this document's one bill and freed; the errors and
// warnings of the conversion are shown in a list.
//
// A file that cannot be read or converted fails the load with one message;
// the loader then discards the document it was read into.

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/filehub.h"
#include "core/model/kr2records.h"
#include "core/framework/busymessage.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/ui.h"

namespace {

const QString KR2ReadError = QStringLiteral("Unexpected error loading Karvell 2 file.");

// The cursor and the hub's update bracket for the length of the import.
// The conversion builds the bill as an import does, with its linked lists
// kept in step, though a file is being loaded.
class KR2ImportScope
{
public:
    KR2ImportScope() : FImporting(UI->GetImportInProgress())
    {
        FileUI->SetBusyCursor(true);
        FileUI->BeginUpdate();
        UI->SetImportInProgress(true);
    }
    ~KR2ImportScope()
    {
        UI->SetImportInProgress(FImporting);
        FileUI->SetBusyCursor(false);
        FileUI->EndUpdate();
    }
    KR2ImportScope(const KR2ImportScope&) = delete;
    KR2ImportScope& operator=(const KR2ImportScope&) = delete;

private:
    bool FImporting;
};

// "1 error:", "0 errors:".
QString KR2Heading(qsizetype Count, const QString& Noun)
{
    return QString::number(Count) + QLatin1Char(' ') + Noun + (Count == 1 ? QStringLiteral(":") : QStringLiteral("s:"));
}

} // namespace

bool TFile::ImportKR2File(kr::ByteStream& Stream)
{
    TBusyMessageScope Busy(QStringLiteral("Import File"), QStringLiteral("Karvell is importing your Karvell 2 file"),
                           QStringLiteral("Please wait while the file ") + Filename()
                               + QStringLiteral(" is imported and converted to the Karvell 3 format."));
    QStringList Errors;
    QStringList Warnings;
    FileObj Record;
    FileUI->ShowStatus(QStringLiteral("Converting Karvell 2 file for use in Karvell 3"));
    KR2ImportScope Scope;

    try {
        Record.LoadFromStream(Stream, 0, FDiskFileProperties->Version());
    } catch (const EkrStreamReadError&) {
        ShowMessage(KR2ReadError);
        return false;
    }
    BillObj* Current = Record.CurrentBillObj();
    if (!Current) {
        ShowMessage(KR2ReadError);
        return false;
    }
    for (const PartObj& Part : Current->PartsList) {
        if (Part.PartyList.size() != Current->GlobalPartyList.size()) {
            ShowMessage(QStringLiteral("Error - The program has detected a problem with the setup of the parties in "
                                       "the file you have just loaded. Please email the file to ")
                        + FileUI->SupportEmail()
                        + QStringLiteral(" for investigation. You are advised not to continue using the file until "
                                         "it has been checked out."));
            return false;
        }
    }
    if (Current->CCBill)
        Warnings << QStringLiteral("Warning - Discarding claim for Care and Conduct - not available in this version.");
    Current->VerifyRatesDescriptions();

    ConvertKR2File(Record, Errors, Warnings);
    FileUI->ShowStatus(QStringLiteral("File Conversion finished."));

    if (!Errors.isEmpty() || !Warnings.isEmpty()) {
        Busy.Update(QStringLiteral("Load File"), QStringLiteral("Karvell has imported your Karvell 2 file"),
                    QStringLiteral("Please note the errors and warnings that are currently being displayed. When you "
                                   "are done close the Errors and Warnings window to conclude the import."));
        QStringList Lines;
        Lines << KR2Heading(Errors.size(), QStringLiteral("error")) << Errors << QString()
              << KR2Heading(Warnings.size(), QStringLiteral("warning")) << Warnings;
        FileUI->ShowList(QStringLiteral("Errors & warnings on conversion of a Karvell 2 file."), Lines, 800, 600,
                         QStringLiteral("OpeningFiles"));
    }
    return true;
}
