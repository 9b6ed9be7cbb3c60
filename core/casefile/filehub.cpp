/*
 * Routes each call made through FileUI to the one installed hub, or to a shared headless hub while
 * the installed pointer is null. The base class's journal, cursor, update and recording calls do
 * nothing, so a derived hub overrides only what it needs.
 */
#include "core/casefile/filehub.h"

namespace {

TFileUIService*& FileHubInstalled()
{
    // Returned by reference, so InstallFileUIService can assign through the call.
    static TFileUIService* Installed = nullptr;
    return Installed;
}

TFileUIService& FileHubHeadless()
{
    static TFileUIService Headless;
    return Headless;
}

} // namespace

TFileUIService::TFileUIService() = default;
TFileUIService::~TFileUIService() = default;

void TFileUIService::UpdateSavedFile(TUpdateSavedFile, const QString&, double, const QString&) {}
void TFileUIService::LoadBackupFiles(const QString&, int) {}
void TFileUIService::AddFileSaveEntry(const QString&, const QString&, double) {}
void TFileUIService::StartRecordingTime() {}
void TFileUIService::StopRecordingTime() {}
void TFileUIService::StartAutoSave() {}
void TFileUIService::SetBusyCursor(bool) {}
void TFileUIService::BeginUpdate() {}
void TFileUIService::EndUpdate() {}

void TFileUIService::ShowStatus(const QString& Text)
{
    FLastStatus = Text;
}

void TFileUIService::ShowList(const QString& Caption, const QStringList& Lines, int, int, const QString&)
{
    FLastListCaption = Caption;
    FLastList = Lines;
}

void TFileUIService::ClearLastList()
{
    FLastListCaption.clear();
    FLastList.clear();
    FLastStatus.clear();
}

TFileUIService* TFileUIAccess::operator->() const
{
    // Looked up afresh on every call, so FileUI follows a hub installed later.
    TFileUIService* Installed = FileHubInstalled();
    return Installed ? Installed : &FileHubHeadless();
}

TFileUIService* InstallFileUIService(TFileUIService* Service)
{
    // Null when the headless hub was in use; handing the result back restores either state.
    TFileUIService* Previous = FileHubInstalled();
    FileHubInstalled() = Service;
    return Previous;
}
