// The list of parties: a one-page document of the bill's parties and their
// shortcuts, written straight through the RTF writer without a template.
#include "export/engine/exportengine.h"
#include "export/engine/exportpdfbatch.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/appnames.h"
#include "core/framework/krexceptions.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/model/party.h"
#include "export/engine/viewerlaunch.h"
#include "writers/pdfexport.h"
#include "writers/previewservice.h"
#include "writers/rtfengine.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>


namespace {

// The maker's address in the documents' information.
const QString PartiesMakerWebAddress = QStringLiteral("www.karvell.co.uk");

QString WithSlash(QString Folder)
{
    if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    return Folder;
}

} // namespace

QString TExportEngine::ExportedDocumentsFolder()
{
    const TkrOptions& Options = Karvell->Options();
    QString Folder = WithSlash(Options.ExportedDocumentsPath());
    if (Folder.isEmpty())
        Folder = WithSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return Folder;
}

QString TExportEngine::ListOfPartiesFileName()
{
    const TFile* File = Current->MyFile();
    if (!File)
        return {};
    const TDiskFileProperties* Disk = File->DiskFileProperties();
    const bool Named = Disk && !Disk->FileNameFull().isEmpty();
    // A file never saved has no folder of its own: never the root folder.
    QString Folder;
    if (Named && Karvell->Options().ExportedDocumentsLocation() == edlSameAsFile)
        Folder = WithSlash(Disk->FilePath());
    else
        Folder = ExportedDocumentsFolder();
    const QString Body = Named ? Disk->FileNameBody() : QStringLiteral("Unknown File");
    return Folder + Body + QStringLiteral(" - List of Parties.rtf");
}

void TExportEngine::GenerateListOfParties(bool PDF)
{
    if (!Current->MyFile())
        return;
    QString FName = ListOfPartiesFileName();
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    const QString Body = Current->MyFile()->DiskFileProperties()
                                 && !Current->MyFile()->DiskFileProperties()->FileNameFull().isEmpty()
                             ? Current->MyFile()->DiskFileProperties()->FileNameBody()
                             : QStringLiteral("Unknown File");
    const TkrOptions& Options = Karvell->Options();
    // The writer is freed however the document ends.
    struct TFreeRTF
    {
        TExportEngine& Engine;
        ~TFreeRTF() { Engine.FreeRTF(); }
    } Free{*this};

    TkrRTFEngine& RTF = CreateRTF();
    // A PDF is laid out by LibreOffice, which takes the long table of a
    // large case's parties in runs (the file for a word processor stays as
    // it was).
    if (PDF)
        RTF.SetDestination(wpdOpenOffice);
    RTF.SetFileName(FName);
    RTF.SetTitle(QFileInfo(FName).completeBaseName());
    RTF.SetAuthor(Options.DraftsmansName());
    RTF.SetCompany(Options.DraftsmansFirm());
    RTF.SetComment(TRTFText::Plain(kr::AppID()) + TRTFText::Fragment(QStringLiteral("\\line "))
                   + TRTFText::Plain(PartiesMakerWebAddress));
    RTF.AddFont(QStringLiteral("Arial"));
    RTF.SetDefaultFontSize(22);
    // The case file's name is data: escaped, inside the heading's own group.
    RTF.Para(TRTFText::Fragment(QStringLiteral("{\\qc\\b\\ul\\fs36 List of Parties for "))
                 + TRTFText::Plain(Body) + TRTFText::Fragment(QStringLiteral("}")),
             pkNone, paLeft);
    RTF.EmptyPara();
    TkrDataList* Parties = Bill->Parties();
    for (int i = 0; Parties && i < Parties->Count(); ++i) {
        auto* Party = dynamic_cast<TParty*>(Parties->GetItem(i));
        if (!Party)
            continue;
        RTF.CellDef(6000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF.CellDef(9000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF.CellContents(Party->Description(), pkNone, paLeft);
        RTF.CellContents(Party->ShortcutStr(), pkNone, paLeft);
        RTF.MakeRow(0, 0, false, pkNone, -1);
    }

    if (!PDF) {
        if (!RTF.SaveToFile())
            return;
        ExportUI().ShowStatus(QStringLiteral("Opening exported file"));
        ExportUI().LaunchWP(FName);
        return;
    }
    // The PDF is made without a window and leaves no RTF file behind.
    FName = QFileInfo(FName).path() + QLatin1Char('/') + QFileInfo(FName).completeBaseName() + QStringLiteral(".pdf");
    THeadlessPreview Hidden;
    Hidden.LoadRTF(RTF.RTFBytes());
    const kr::TPdfDocumentInfo Info =
        kr::PdfDocumentInfo(FName, Options.DraftsmansName(), Options.DraftsmansFirm(), PartiesMakerWebAddress);
    Hidden.Converter() = PDFConverter();
    const kr::TOfficeConverter::TResult Result = Hidden.ExportRTF(FName, Info);
    if (!Result.Ok)
        throw EkrException(Result.Cancelled ? TExportPDFBatch::CancelledMessage({FName}) : Result.Error, QString());
    ExportUI().LaunchWP(FName);
}
