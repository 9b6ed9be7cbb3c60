#include "import/windows/importfiledialogs.h"

#include <utility>

namespace {

TImportFileDialogService& NoDialogs()
{
    static TImportFileDialogService Service;
    return Service;
}

TImportFileDialogService* Installed = nullptr;

} // namespace

TImportFileDialogService::~TImportFileDialogService() = default;

bool TImportFileDialogService::SelectInputFile(TImportFileKind, QString&) { return false; }

bool TImportFileDialogService::SelectXMLOutputFile(const QString&, QString&) { return false; }

TImportFileDialogService& ImportFileDialogs() { return Installed ? *Installed : NoDialogs(); }

TImportFileDialogService* InstallImportFileDialogs(TImportFileDialogService* Service)
{
    return std::exchange(Installed, Service);
}
