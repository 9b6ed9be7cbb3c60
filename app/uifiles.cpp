// The command hub's file commands: new, open, save, save as, revert to an
// earlier copy, and the open and save dialogs they ask through.

#include "app/crashhandler.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "windows/base/savefiledialog.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/appnames.h"
#include "core/framework/busymessage.h"
#include "core/framework/filesystem.h"
#include "core/framework/prompt.h"
#include "core/framework/registry.h"
#include "core/model/eventsounds.h"
#include "core/model/global.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QWidget>

#include <cerrno>
#include <cmath>
#include <utility>

#include <sys/stat.h>

namespace {

// Two file dates (day counts) name the same moment when they agree to the
// millisecond, the precision the journal keeps of what the disk reported
// (a rename keeps a file's date).
bool SameFileDate(double A, double B) { return std::fabs(A - B) * 86400000.0 < 0.5; }

QString KRFilter()
{
    const QString Ext = Karvell->GetCaseFileExtension();
    const QString Backups = Karvell->GetBackupExtension() + QStringLiteral("??");
    return QStringLiteral("Karvell Files|*") + Ext + QStringLiteral(";*") + Backups + QStringLiteral(";*") + Ext +
           QStringLiteral("t|Karvell Case Files|*") + Ext + QStringLiteral("|Karvell Backup Files|*") + Backups +
           QStringLiteral("|Karvell Templates|*") + Ext + u't';
}

QString TemplateFilter()
{
    return QStringLiteral("Karvell Templates|*") + Karvell->GetCaseFileExtension() + u't';
}

// Name with Ext unless it already ends with it (in any case): a point in
// the name ("Brown v. Green") is no extension.
QString WithExtension(const QString& Name, const QString& Ext) { return kr::NameWithExtension(Name, Ext); }

// Whether Name is the open file's own (by whatever path).
bool IsOpenFile(const QString& Name)
{
    const TFile* File = Current->MyFile();
    return File && !File->Filename().isEmpty() && kr::SameCaseFile(File->Filename(), Name);
}

// The file at Name as it is now, its bytes and all, so that a save told to
// replace it replaces this and no later version (one only touched since
// holds the same bytes).
kr::CaseFileStamp StampOfFileNow(const QString& Name)
{
    QFile In(Name);
    if (!In.open(QIODevice::ReadOnly))
        return kr::StampCaseFile(Name, QByteArray());
    const QByteArray Bytes = In.readAll();
    return kr::StampCaseFile(Name, Bytes, In.handle());
}

} // namespace

// New and open ----------------------------------------------------------------

void TUI::CreateNewFile()
{
    StopCalcThread(true);
    BeginUpdate();
    if (TFile* Old = Current->MyFile())
        Old->UnlockFile();
    DiscardRecoveryCopy();
    ClearUserEdits();
    if (FKR)
        FKR->CreateNewFile();
    else
        TKRGlobal::ClearEnhancementCache(false);
    // The old file goes first: nothing of the new one may point into it, and
    // its ids are free again.
    Current->SetMyFile(nullptr).reset();
    Karvell->SetCurrentID(1000);
    Current->NewFile();
    SetDataChangedFlag(false);
    UpdateFileInformation(false);
    AfterFileChange();
    EndUpdate();
    CloseFileWindows();
}

void TUI::CloseFileWindows()
{
    // Closing one window may close or free others: the list is asked again
    // after each.
    QSet<THubWindow*> Tried;
    for (;;) {
        QWidget* Next = nullptr;
        for (THubWindow* Window : Dispatch().Windows()) {
            if (Tried.contains(Window) || Window->IsMainWindow() || Window->HubWindowType() == wtTotals)
                continue;
            Tried.insert(Window);
            if (auto* Widget = qobject_cast<QWidget*>(Window->MessageTarget()); Widget && Widget->isVisible()) {
                Next = Widget;
                break;
            }
        }
        if (!Next)
            return;
        Next->close();
    }
}

bool TUI::DoLoad(const QString& FileName, bool ReplaceCurrent, bool Template)
{
    Q_UNUSED(ReplaceCurrent);
    if (FileIsSaving(true))
        return false;
    StopCalcThread(true);
    BeginUpdate();
    if (TFile* Old = Current->MyFile())
        Old->UnlockFile();
    DiscardRecoveryCopy();
    ClearUserEdits();
    // The old file is freed before the new one is read, and the ids count
    // afresh from where a new file starts, as emptying the file for another
    // would: a damaged file that held a huge id cannot leave the counter
    // at its end for every later file.
    Current->SetMyFile(nullptr).reset();
    Karvell->SetCurrentID(1000);
    std::unique_ptr<TFile> Document;
    Document = kr::LoadCaseFileDocument(FileName, false, false);
    const bool Loaded = Document != nullptr;
    const bool BudgetWorkToMove =
        Loaded && !Karvell->BudgetEdition() && Document->DiskFileProperties()->IsBudgetModeFile();
    if (Loaded) {
        // A file started from a template has no name yet: saving it asks for
        // one instead of writing the user's case over the template.
        if (Template) {
            // Nor does it hold the template against other users.
            Document->UnlockFile();
            Document->SetDiskStamp({});
            Document->DiskFileProperties()->SetFileNameFull(QString());
        }
        Current->SetMyFile(std::move(Document));
    } else {
        // The load gave its one message; an empty file takes the place.
        Karvell->SetCurrentID(1000);
        Current->NewFile();
    }
    FExportEngine.SetLastTarnwickPartsFile(QString());
    FExportEngine.SetLastTarnwickDisbsFile(QString());
    SetDataChangedFlag(false);
    UpdateFileInformation(Loaded && Template);
    AfterFileChange();
    EndUpdate();
    // Nothing of the file the windows showed is left.
    if (!Loaded)
        CloseFileWindows();
    if (BudgetWorkToMove)
        MoveBudgetWork();
    return Loaded;
}

void TUI::AfterFileChange()
{
    // Part, party and party work pointed into the freed bill; the last hit
    // of a search or spelling check lay in it too.
    InitialiseObjects();
    ScanEngine().FileChanged();
    UpdateSearchPartsList();
    ReloadAllGrids();
    UpdateTotals(true);
}

bool TUI::SaveChangesFirst()
{
    if (!DataChangedFlag())
        return true;
    switch (Prompt().Ask(QStringLiteral("The current file has been changed. Do you want to save it first?"),
                         TPromptKind::Confirmation,
                         {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel}, TPromptAnswer::Cancel)) {
    case TPromptAnswer::Yes:
        return SaveFile();
    case TPromptAnswer::No:
        return true;
    default:
        return false;
    }
}

bool TUI::NewFileCommand()
{
    if (FileIsSaving(true) || !SaveChangesFirst())
        return false;
    CreateNewFile();
    return true;
}

bool TUI::OpenCommandLineFile(const QString& FileName)
{
    const QFileInfo Info(FileName);
    // A folder is told by the load itself.
    if (Info.isFile() || Info.isDir())
        return DoLoad(FileName);
    // A name that is no file is said, naming it, rather than leaving the
    // user before an empty case that looks as if it were that file.
    const QByteArray Path = QFile::encodeName(FileName);
    struct stat Link {};
    struct stat Target {};
    QString Why;
    if (::lstat(Path.constData(), &Link) != 0)
        Why = errno == EACCES ? QStringLiteral("You do not have permission to reach it.")
                              : QStringLiteral("There is no such file.");
    else if (::stat(Path.constData(), &Target) != 0 && errno == ELOOP)
        Why = QStringLiteral("It is a link that leads round in a loop, never to a file.");
    else if (S_ISLNK(Link.st_mode) && ::stat(Path.constData(), &Target) != 0)
        Why = QStringLiteral("It is a link to ") + QDir::toNativeSeparators(Info.symLinkTarget()) +
              QStringLiteral(", which is not there.");
    else
        Why = QStringLiteral("It is not a case file.");
    Prompt().ShowMessage(QStringLiteral("Karvell could not open ") + QDir::toNativeSeparators(FileName) +
                             QStringLiteral("\r\n\r\n") + Why,
                         TPromptKind::Error);
    return false;
}

bool TUI::OpenFileCommand(const QString& FileName)
{
    if (FileIsSaving(true) || !SaveChangesFirst())
        return false;
    QString Name = FileName;
    if (Name.isEmpty() && !SelectInputFile(ffsKR, Name))
        return false;
    return DoLoad(Name);
}

// Save --------------------------------------------------------------------

bool TUI::FileIsSaving(bool Warn)
{
    if (!FSaving && !FRedacting)
        return false;
    if (Warn) {
        AudioEngine().PlayAlert();
        Prompt().ShowMessage(FSaving ? QStringLiteral("Sorry, you can't do that whilst the file is saving.")
                                     : QStringLiteral("Sorry, you can't do that whilst the file is being redacted."),
                             TPromptKind::Warning);
    }
    return true;
}

bool TUI::DoSave(int Version, const QString& Description, const QString& FileName, bool Template)
{
    Q_UNUSED(Version); // the file is always written in the current data version
    TFile* File = Current->MyFile();
    if (!File || FSaving || (FRedacting && !FRedactSaving))
        return false;
    QString Target = FileName.isEmpty() ? File->Filename() : FileName;
    kr::TSaveCheck Check;
    // The timer's save asks nothing the save itself would ask.
    Check.Unattended = Description == QLatin1String("Auto Save");
    bool Saved = false;
    // Another copy's save may come in between the question and this one's:
    // the save then touches nothing and the user is asked again.
    do {
        if (!Template && !ConfirmReplacingChangedFile(Target, Check))
            return false;
        FSaving = true;
        try {
            StopCalcThread(true);
            Saved = kr::DoSaveCaseFile(*File, Description, Target, Template, Template ? nullptr : &Check);
        } catch (...) {
            FSaving = false;
            UpdateTotals(false);
            throw;
        }
        FSaving = false;
    } while (!Saved && Check.ChangedOnDisk);
    if (Saved) {
        if (!Template) {
            SetDataChangedFlag(false);
            // The work is in a file of its own now.
            DiscardRecoveryCopy();
        }
        UpdateFileInformation(Template);
        UpdateUserEditForm();
    }
    UpdateTotals(false);
    return Saved;
}

bool TUI::ConfirmReplacingChangedFile(QString& Target, kr::TSaveCheck& Check)
{
    TFile* File = Current->MyFile();
    Check.Replacing = {};
    // A save that found the file changed asks, whatever this check says.
    bool Changed = std::exchange(Check.ChangedOnDisk, false);
    while (File && (std::exchange(Changed, false) || File->FileChangedOnDisk(Target))) {
        // Where the other copy's version goes when this one replaces it.
        const QString Backup = File->DiskFileProperties()->IsKR2File() ? QString() : kr::BackupFileName(Target, 1);
        const QString Kept =
            Backup.isEmpty()
                ? QStringLiteral("No: replace that file with your copy (no backups are kept, so that file will be "
                                 "lost).")
                : QStringLiteral("No: replace that file with your copy (that file is kept as the backup ") + Backup +
                      QStringLiteral(").");
        const TPromptAnswer Answer = Prompt().Ask(
            QStringLiteral("The file ") + Target +
                QStringLiteral(" has been changed since you opened or last saved it (by another copy of Karvell, "
                               "another user or another program).\r\n\r\nDo you want to save your copy under another "
                               "name?\r\n\r\nYes: save under another name, leaving that file as it is.\r\n") +
                Kept + QStringLiteral("\r\nCancel: save nothing."),
            TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel},
            TPromptAnswer::Cancel);
        if (Answer == TPromptAnswer::No) {
            // That file as it is now, and no later one, is what gets replaced.
            Check.Replacing = StampOfFileNow(Target);
            return true;
        }
        if (Answer != TPromptAnswer::Yes)
            return false;
        QString Name = Target;
        if (!SelectCaseFileOutput(Name))
            return false;
        // The same name again asks again.
        Target = Name;
    }
    return true;
}

namespace {

// Work wrongly assigned to fee earners or counsel: the user decides whether
// the save goes ahead.
bool AssignmentsAllowSave()
{
    TBill* Bill = Current->Bill();
    if (!Bill || Bill->ValidateAssignments(false) == 0)
        return true;
    return Prompt().Ask(QStringLiteral("The program has detected an error in the assignment of work. It is "
                                       "recommended that you abort the save and revert to a previously saved backup "
                                       "file or at the very least check the work exports properly before proceeding. "
                                       "Do you wish to continue with the save?"),
                        TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                        TPromptAnswer::No) == TPromptAnswer::Yes;
}

} // namespace

bool TUI::SaveFile(int Version)
{
    TFile* File = Current->MyFile();
    if (!File)
        return false;
    if (File->Filename().isEmpty() || File->DiskFileProperties()->IsKR2File())
        return SaveFileAs(Version);
    if (!AssignmentsAllowSave())
        return false;
    return DoSave(Version, QStringLiteral("User Save"), QString(), false);
}

bool TUI::SaveFileAs(int Version)
{
    TFile* File = Current->MyFile();
    if (!File)
        return false;
    QString Name = File->Filename();
    if (!SelectCaseFileOutput(Name))
        return false;
    if (!AssignmentsAllowSave())
        return false;
    return DoSave(Version, QStringLiteral("User Save"), Name, false);
}

// Redaction -------------------------------------------------------------

bool TUI::SaveRedactedCopy(std::unique_ptr<TFile> Copy, const QString& Name, QString& Error)
{
    Error.clear();
    if (!Copy || !Current->MyFile()) {
        Error = QStringLiteral("there is no file to redact");
        return false;
    }
    const bool WasChanged = DataChangedFlag();
    // The copy takes the original's place; the original waits beside it,
    // untouched, until the copy is saved.
    const auto Swap = [this](std::unique_ptr<TFile> File) {
        StopCalcThread(true);
        BeginUpdate();
        std::unique_ptr<TFile> Previous = Current->SetMyFile(std::move(File));
        AfterFileChange();
        EndUpdate();
        return Previous;
    };
    Copy->SetFilename(Name);
    std::unique_ptr<TFile> Original = Swap(std::move(Copy));
    // The copy may be saved over the original's own name (a redacted file
    // redacted again): its lock must not stand in the way.
    const bool WasLocked = Original->Locked();
    Original->UnlockFile();
    bool Saved = false;
    FRedactSaving = true;
    try {
        Saved = SaveFile();
    } catch (const std::exception& E) {
        Error = QString::fromUtf8(E.what());
    }
    FRedactSaving = false;
    if (!Saved) {
        // Whatever the save left of the copy's name is as it was (a failed
        // save touches nothing); the original is the open file again.
        if (WasLocked)
            Original->LockFile();
        std::unique_ptr<TFile> Dropped = Swap(std::move(Original));
        Dropped.reset();
        SetDataChangedFlag(WasChanged);
        UpdateFileInformation(false);
        if (Error.isEmpty() && !QFileInfo(QFileInfo(Name).absolutePath()).isWritable())
            Error = QStringLiteral("the folder of ") + Name + QStringLiteral(" cannot be written to");
        return false;
    }
    // Nothing leads back to the private texts: no earlier file of this
    // name, no backup (the save's rotation kept the one it replaced), no
    // journal entry.
    Original.reset();
    const int Count = FileUI->NoOfBackups();
    for (int Number = 1; Number <= Count; ++Number) {
        const QString Backup = kr::BackupFileName(*Current->MyFile(), Number);
        if (!Backup.isEmpty() && QFileInfo::exists(Backup))
            kr::Files().Remove(Backup);
    }
    ClearUserEdits();
    UpdateUserEditForm();
    SetDataChangedFlag(false);
    UpdateFileInformation(false);
    return true;
}

// Revert ----------------------------------------------------------------

bool TUI::RevertToFile(const QString& CopyName, double FileDate)
{
    TFile* File = Current->MyFile();
    if (!File)
        return false;
    if (!QFileInfo(CopyName).isFile()) {
        Prompt().ShowMessage(QStringLiteral("Karvell couldn't find the file ") + CopyName, TPromptKind::Error);
        return false;
    }
    const QString Target = File->Filename();
    const auto Failed = [] {
        Prompt().ShowMessage(QStringLiteral("Revert to File failed"), TPromptKind::Error);
        return false;
    };
    if (Target.isEmpty())
        return Failed();
    // The backups are this copy's; the file written in its place since
    // would be lost to them.
    if (File->FileChangedOnDisk(Target)) {
        Prompt().ShowMessage(QStringLiteral("Karvell cannot revert ") + Target +
                                 QStringLiteral(": the file has been changed since you opened or last saved it "
                                                "(by another copy of Karvell, another user or another program). Open "
                                                "it again, or save your copy under another name, first."),
                             TPromptKind::Warning);
        return false;
    }
    // The open file is kept first, as the newest backup. That save moves
    // every backup one number on, the chosen copy too: it is found again
    // by its date.
    if (!DoSave(-1, QStringLiteral("User Save"), QString(), false))
        return Failed();
    QString Copy;
    int CopyNumber = 0;
    const int Count = FileUI->NoOfBackups();
    for (int Number = 1; Number <= Count && Copy.isEmpty(); ++Number) {
        const QString Backup = kr::BackupFileName(*Current->MyFile(), Number);
        if (!Backup.isEmpty() && QFileInfo(Backup).isFile() && SameFileDate(kr::FileDateOf(Backup), FileDate)) {
            Copy = Backup;
            CopyNumber = Number;
        }
    }
    if (Copy.isEmpty() && QFileInfo(CopyName).isFile() && SameFileDate(kr::FileDateOf(CopyName), FileDate))
        Copy = CopyName; // a copy that is not one of the numbered backups
    if (Copy.isEmpty())
        return Failed();
    QFile In(Copy);
    if (!In.open(QIODevice::ReadOnly))
        return Failed();
    const QByteArray Bytes = In.readAll();
    In.close();
    // The copies newer than the chosen one go; the journal hears of each.
    for (int Number = 1; Number < CopyNumber; ++Number) {
        const QString Backup = kr::BackupFileName(*Current->MyFile(), Number);
        const double Date = kr::FileDateOf(Backup);
        if (kr::Files().Remove(Backup))
            UpdateSavedFile(usfDelete, Backup, Date, QString());
    }
    Current->MyFile()->UnlockFile();
    // The copy's bytes take the case file's place under the save's folder
    // lock: the file a link names, as private or as shared as it was from
    // the first byte, its other names (hard links) kept.
    if (!kr::RevertCaseFile(Target, Bytes))
        return Failed();
    return DoLoad(Target, true, false) || Failed();
}

// The outside totals processor ------------------------------------------------

bool TUI::SendLastExportedTotals()
{
    const QString Parts = FExportEngine.LastTarnwickPartsFile();
    const QString Disbs = FExportEngine.LastTarnwickDisbsFile();
    if (Parts.isEmpty() || Disbs.isEmpty() || !QFileInfo(Parts).isFile() || !QFileInfo(Disbs).isFile()) {
        Prompt().ShowMessage(QStringLiteral("There are no exported costs totals to send."), TPromptKind::Warning);
        return false;
    }
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    if (!Reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Karvell\\Tarnwick"))) {
        Prompt().ShowMessage(QStringLiteral("The costs totals could not be sent: the processor's folders are not set "
                                            "up on this computer."),
                             TPromptKind::Error);
        return false;
    }
    const QString PartsFolder = Reg.ReadString(QStringLiteral("PartsPath"));
    const QString DisbsFolder = Reg.ReadString(QStringLiteral("DisbsPath"));
    for (const QString& Folder : {PartsFolder, DisbsFolder})
        if (Folder.trimmed().isEmpty() || !QFileInfo(Folder).isDir()) {
            Prompt().ShowMessage(QStringLiteral("The costs totals could not be sent: the processor's folder \"") +
                                     Folder + QStringLiteral("\" does not exist."),
                                 TPromptKind::Error);
            return false;
        }
    // Each file under its own name inside the folder, never elsewhere.
    const auto Send = [](const QString& File, const QString& Folder) {
        QFile In(File);
        if (!In.open(QIODevice::ReadOnly))
            return false;
        return kr::DurableReplace(QDir(Folder).filePath(QFileInfo(File).fileName()), In.readAll());
    };
    if (!Send(Parts, PartsFolder) || !Send(Disbs, DisbsFolder)) {
        Prompt().ShowMessage(QStringLiteral("The costs totals could not be sent to the processor."),
                             TPromptKind::Error);
        return false;
    }
    return true;
}

// File information ------------------------------------------------------------

void TUI::UpdateFileInformation(bool Template)
{
    const TFile* File = Current->MyFile();
    const QString Name = File ? File->Filename() : QString();
    if (File && !Template && !Name.isEmpty() && FKR) {
        const TDiskFileProperties* Disk = File->DiskFileProperties();
        if (!Disk->IsKR2File() && !Disk->IsBackupFile() && !Disk->IsTempFile())
            FKR->MRU().Add(Name);
    }
    // Written down for the next start, should this run never close it.
    kr::RecordOpenFile(OpenFileMarker(), Template ? QString() : Name);
    FApplicationTitle = !Template && !Name.isEmpty() ? QFileInfo(Name).fileName() : kr::AppNAmeLong();
    if (OnCaptionChanged)
        OnCaptionChanged(AppCaption());
}

QString TUI::AppCaption() const
{
    const TFile* File = Current->MyFile();
    // A new file has no name yet; the caption still shows that one is open.
    QString Name = File ? File->Filename() : QString();
    if (File && Name.isEmpty())
        Name = QStringLiteral("Untitled");
    return kr::AppCaption(Name, File && File->Redacted());
}

// Dialogs ---------------------------------------------------------------------

bool TUI::SelectInputFile(TFileFilterSet Kind, QString& FileName, QStringList* List)
{
    const TkrOptions& Options = Karvell->Options();
    QString Filter;
    QString Folder;
    bool MustExist = false;
    switch (Kind) {
    case ffsKR:
        Filter = KRFilter();
        Folder = Options.DocsPath();
        break;
    case ffsCMS:
        Filter = QStringLiteral("Current CMS Import Files|*.csv;*.xls;*.xlsx|Excel xls(x) Files only|*.xls;*.xlsx|"
                                "CSV Files only|*.csv|Karvell Import Format Files only|*.xml");
        Folder = Options.ImportPath();
        break;
    case ffsProc:
        Filter = QStringLiteral(
            "Proc Step Import Files|*.csv;*.xls;*.xlsx|Excel xls(x) Files only|*.xls;*.xlsx|CSV Files only|*.csv");
        Folder = Options.ImportPath();
        break;
    case ffsMapping:
        Filter = QStringLiteral("Mapping Files|*.xml");
        Folder = Options.DocsPath();
        break;
    case ffsExportTemplates:
        Filter = QStringLiteral("Export Templates|*.xml");
        Folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        MustExist = true;
        break;
    }
    Filter += QStringLiteral("|All Files|*.*");
    QStringList Names;
    if (!FFileDialogs || !FFileDialogs->OpenFiles(Filter, Folder, MustExist, List != nullptr, Names))
        return false;
    Names.removeAll(QString());
    if (Names.isEmpty())
        return false;
    FileName = Names.first();
    if (List)
        *List << Names;
    return true;
}

bool TUI::SelectOutputFile(const QString& Filter, int FilterIndex, const QString& Folder, QString& FileName,
                           const std::function<QString(const QString&)>& FinalName)
{
    QString Start = FileName;
    for (;;) {
        QString Name = Start;
        if (!FFileDialogs || !FFileDialogs->SaveFile(Filter, FilterIndex, Folder, Name) || Name.isEmpty())
            return false;
        const QString Final = FinalName ? FinalName(Name) : Name;
        // The dialog asked about the name it was given back; the name the
        // file is written under is asked about here when it is another.
        if (Final == Name || !QFileInfo::exists(Final) || IsOpenFile(Final) ||
            Prompt().Ask(QStringLiteral("The file ") + QDir::toNativeSeparators(Final) +
                             QStringLiteral(" already exists.\r\n\r\nDo you want to replace it?"),
                         TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                         TPromptAnswer::No) == TPromptAnswer::Yes) {
            FileName = Final;
            return true;
        }
        // No: the dialog again, where the user left it.
        Start = Name;
    }
}

bool TUI::SelectXMLOutputFile(const QString& Filter, QString& FileName)
{
    return SelectOutputFile(Filter + QStringLiteral("|*.xml|All Files|*.*"), 0, Karvell->Options().DocsPath(),
                            FileName, [](const QString& Name) { return WithExtension(Name, QStringLiteral(".xml")); });
}

bool TUI::SelectGridOutputFile(QString& FileName)
{
    return SelectOutputFile(QStringLiteral("XML files|*.xml|CSV Files|*.csv|All Files|*.*"), 1,
                            Karvell->Options().DocsPath(), FileName, {});
}

bool TUI::SelectProgramTemplate(QString& FileName)
{
    QStringList Names;
    if (!FFileDialogs
        || !FFileDialogs->OpenFiles(TemplateFilter() + QStringLiteral("|All Files|*.*"),
                                    Karvell->Options().ProgramTemplatesPath(), true, false, Names))
        return false;
    Names.removeAll(QString());
    if (Names.isEmpty())
        return false;
    FileName = Names.first();
    return true;
}

bool TUI::SelectProgramTemplateOutput(QString& FileName)
{
    // Templates carry the case file's extension with a "t".
    const QString Ext = Karvell->GetCaseFileExtension() + u't';
    return SelectOutputFile(TemplateFilter() + QStringLiteral("|All Files|*.*"), 0,
                            Karvell->Options().ProgramTemplatesPath(), FileName,
                            [&Ext](const QString& Name) { return WithExtension(Name, Ext); });
}

bool TUI::SelectCaseFileOutput(QString& FileName)
{
    const QString Ext = Karvell->GetCaseFileExtension();
    return SelectOutputFile(QStringLiteral("Karvell Case Files|*") + Ext + QStringLiteral("|All Files|*.*"), 0,
                            Karvell->Options().DocsPath(), FileName,
                            [&Ext](const QString& Name) { return WithExtension(Name, Ext); });
}
