// The one setting that reads the open case file: exported documents may go
// beside it. It lives with the case file so that the settings themselves
// need nothing above the framework.
#include "core/framework/kroptions.h"

#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"

QString TkrOptions::ExportedDocumentsPath() const
{
    const QString Defined = ExpandedFolder(FExportedDocumentsPath);
    if (FExportedDocumentsLocation == edlDefinedPath)
        return Defined;
    const TFile* File = Current->MyFile();
    const TDiskFileProperties* Disk = File ? File->DiskFileProperties() : nullptr;
    if (!Disk || Disk->FileNameFull().isEmpty())
        return Defined;
    return Disk->FilePath() + u'/';
}
