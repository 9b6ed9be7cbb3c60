// The command hub's timers and launches: autosave, the idle timer of the
// time recording with the input that restarts it, the viewers of exported
// documents, and the close.

#include "app/crashhandler.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "app/uiredact.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/framework/kroptions.h"
#include "core/casefile/timerecording.h"
#include "core/framework/busymessage.h"
#include "core/framework/filesystem.h"
#include "core/framework/prompt.h"
#include "core/framework/spelling/speller.h"
#include "core/model/eventsounds.h"
#include "core/model/global.h"
#include "export/engine/exportmessages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <functional>
#include <limits>
#include <future>
#include <memory>
#include <thread>


namespace {

// Runs Work on a worker thread and waits for it at most Timeout; false when
// it did not finish in time (it then ends on its own) or gave false.
template <class Work>
bool RunBounded(Work&& Task, std::chrono::milliseconds Timeout)
{
    auto Promise = std::make_shared<std::promise<bool>>();
    std::future<bool> Result = Promise->get_future();
    std::thread([Promise, Task = std::forward<Work>(Task)]() mutable {
        bool Value = false;
        try {
            Value = Task();
        } catch (...) {
        }
        Promise->set_value(Value);
    }).detach();
    return Result.wait_for(Timeout) == std::future_status::ready && Result.get();
}

// Whether a folder takes new files: a temporary file made there, a block
// written into it (a full disk still makes an empty file) and removed
// again. 0 when it does, else the system's reason (ETIMEDOUT when the
// folder did not answer in time: a drive that is not connected).
int FolderRefusesFiles(const QString& Folder)
{
    auto Error = std::make_shared<std::atomic<int>>(ETIMEDOUT);
    const QString Probe = Folder + QStringLiteral("/.karvell-probe-") +
                          QString::number(QRandomGenerator::global()->generate64(), 16);
    RunBounded(
        [Probe, Error] {
            kr::FileSystem& Disk = kr::Files();
            const QByteArray Block(4096, '\0');
            errno = 0;
            const bool Made = Disk.Create(Probe, kr::NewFileMode{QString(), true});
            const bool Took = Made && Disk.Write(Probe, Block);
            // A failure that gives no reason is taken for a full disk.
            const int Fault = Took ? 0 : errno == 0 ? ENOSPC : errno;
            if (Made)
                Disk.Remove(Probe);
            Error->store(Fault);
            return Took;
        },
        std::chrono::seconds(5));
    return Error->load();
}

// Why the autosave cannot put a file in Folder, named as a save names it,
// and what the user can do about it.
struct TFolderRefusal
{
    QString Reason;
    QString Advice;
};

TFolderRefusal FolderRefusal(const QString& Folder, int Error)
{
    const QString Shown = QDir::toNativeSeparators(Folder);
    const QString Elsewhere = QStringLiteral("Save your copy under another name (Ctrl+Shift+S) ");
    switch (Error) {
    case ENOSPC:
    case EDQUOT:
        return {QStringLiteral("there is not enough space left on the disk that holds the folder ") + Shown,
                QStringLiteral("Make room on that disk (autosave saves the file again at its next turn), or save "
                               "your copy under another name (Ctrl+Shift+S) on another disk.")};
    case EROFS:
        return {QStringLiteral("the folder ") + Shown + QStringLiteral(" is on a disk that can only be read"),
                Elsewhere + QStringLiteral("on a disk that takes changes.")};
    case EACCES:
    case EPERM:
        return {QStringLiteral("you do not have permission to save files in the folder ") + Shown,
                Elsewhere + QStringLiteral("in a folder you may save files in.")};
    case ENOENT:
    case ENOTDIR:
        return {QStringLiteral("the folder ") + Shown +
                    QStringLiteral(" is no longer there (it may have been renamed, moved or removed since the file "
                                   "was opened)"),
                Elsewhere + QStringLiteral("in a folder that is there, or save the file (Ctrl+S) once its folder "
                                              "is back.")};
    case ETIMEDOUT:
        return {QStringLiteral("its folder ") + Shown +
                    QStringLiteral(" does not answer (a drive that is not connected, or a network that is down)"),
                Elsewhere + QStringLiteral("on another disk, or save the file (Ctrl+S) once its folder answers "
                                              "again.")};
    default:
        return {QStringLiteral("its folder ") + Shown + QStringLiteral(" does not take files (") +
                    QString::fromLocal8Bit(std::strerror(Error)) + u')',
                Elsewhere + QStringLiteral("where files can be saved, or save the file (Ctrl+S) once its folder "
                                              "takes files again.")};
    }
}

// While the autosave saves, a message the save gives is kept for the
// autosave's own box when First says so (once for each cause until a save
// succeeds), and a question is asked once for each cause (its text): the
// answer it got stands for the same question at the later ticks, until
// the user's own save.
class TOncePerCausePrompt final : public TPromptService
{
public:
    TOncePerCausePrompt(std::function<bool(const QString&)> First, QHash<QString, TPromptAnswer>& Answers)
        : FFirst(std::move(First)), FAnswers(Answers), FOuter(Prompt())
    {
        FPrevious = InstallPromptService(this);
    }
    ~TOncePerCausePrompt() override { InstallPromptService(FPrevious); }
    TOncePerCausePrompt(const TOncePerCausePrompt&) = delete;
    TOncePerCausePrompt& operator=(const TOncePerCausePrompt&) = delete;

    // The messages the save gave for the first time, in order, and their
    // kinds.
    QStringList Said;
    QList<TPromptKind> SaidKinds;

    void ShowMessage(const QString& Text, TPromptKind Kind) override
    {
        if (!FFirst(Text))
            return;
        Said << Text;
        SaidKinds << Kind;
    }
    TPromptAnswer Ask(const QString& Text, TPromptKind Kind, const QList<TPromptAnswer>& Buttons,
                      TPromptAnswer Default) override
    {
        return Once(Text, [&] { return FOuter.Ask(Text, Kind, Buttons, Default); });
    }
    TPromptAnswer AskWithCaptions(const QString& Text, TPromptKind Kind, const QList<TPromptButton>& Buttons,
                                  TPromptAnswer Default) override
    {
        return Once(Text, [&] { return FOuter.AskWithCaptions(Text, Kind, Buttons, Default); });
    }

private:
    template <class Asking>
    TPromptAnswer Once(const QString& Text, Asking&& AskNow)
    {
        if (const auto It = FAnswers.constFind(Text); It != FAnswers.constEnd())
            return *It;
        const TPromptAnswer Answer = AskNow();
        FAnswers.insert(Text, Answer);
        return Answer;
    }

    std::function<bool(const QString&)> FFirst;
    QHash<QString, TPromptAnswer>& FAnswers;
    TPromptService& FOuter;
    TPromptService* FPrevious = nullptr;
};

// The application's keyboard and mouse input, seen before any window.
class TInputFilter final : public QObject
{
public:
    explicit TInputFilter(TUI& Hub) : FHub(Hub) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::KeyRelease: {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            FHub.ModifierSides().KeyReleased(Key->nativeScanCode(), Key->nativeVirtualKey());
            break;
        }
        case QEvent::ApplicationDeactivate:
            FHub.ModifierSides().Clear();
            break;
        case QEvent::KeyPress: {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            FHub.ModifierSides().KeyPressed(Key->nativeScanCode(), Key->nativeVirtualKey());
            FHub.UserInput();
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            FHub.UserInput();
            break;
        default:
            break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    TUI& FHub;
};

} // namespace

TUI::TUI()
    : FAutoSaveTimer(std::make_unique<QTimer>())
    , FIdleTimer(std::make_unique<QTimer>())
    , FRedactService(std::make_unique<TAppRedactService>(*this))
{
    FIdleTimer->setSingleShot(true);
    QObject::connect(FAutoSaveTimer.get(), &QTimer::timeout, FAutoSaveTimer.get(), [this] { AutoSaveTick(); });
    QObject::connect(FIdleTimer.get(), &QTimer::timeout, FIdleTimer.get(), [this] { IdleTimeout(); });
}

kr::TkrOptionsActions TUI::OptionsActions()
{
    kr::TkrOptionsActions Actions;
    Actions.StopAutoSaveTimer = [this] { StopAutoSave(); };
    Actions.StartAutoSaveTimer = [this](int32_t IntervalMs) { StartAutoSaveTimer(IntervalMs); };
    Actions.UpdateTotals = [this] { UpdateTotals(true); };
    Actions.ApplyHints = [this](bool Show, int32_t Pause, int32_t HidePause) {
        if (ApplyHints)
            ApplyHints(Show, Pause, HidePause);
    };
    Actions.ClearUserEdits = &TCommandHub::ClearUserEdits;
    // Taking the lock releases any held first: switched off, it stays off.
    Actions.LockOpenFile = [] {
        if (TFile* File = Current->MyFile())
            File->LockFile();
    };
    return Actions;
}

// Autosave ----------------------------------------------------------------

void TUI::StartAutoSaveTimer(int32_t IntervalMs)
{
    if (IntervalMs <= 0) {
        StopAutoSave();
        return;
    }
    FAutoSaveTimer->start(IntervalMs);
}

void TUI::StopAutoSave() { FAutoSaveTimer->stop(); }

void TUI::StartAutoSave()
{
    const TkrOptions& Options = Karvell->Options();
    if (Options.Autosave() && Options.AutosaveTime() > 0)
        StartAutoSaveTimer(Options.AutosaveTime() * 60000);
    else
        StopAutoSave();
}

bool TUI::AutoSaveTimerActive() const { return FAutoSaveTimer->isActive(); }
int TUI::AutoSaveTimerInterval() const { return FAutoSaveTimer->interval(); }

bool TUI::TransferInProgress() const
{
    return LoadingFile() || VerifyingFile() || FSaving || FRedacting || GetUndoRedoInProgress() ||
           SaveBillInProgress();
}

bool TUI::AutoSaveTick()
{
    if (TransferInProgress() || Closing() || IsUpdating())
        return false;
    TFile* File = Current->MyFile();
    if (!File || !DataChangedFlag())
        return false;
    // A case never saved has no file to write: its work is kept all the
    // same, where the work of a file the autosave cannot write is.
    if (File->Filename().isEmpty()) {
        KeepNewCaseInRecoveryCopy();
        return false;
    }
    const QString Folder = QFileInfo(File->Filename()).absolutePath();
    const QString Real = kr::LinkedFileName(File->Filename());
    const bool Writable = QFileInfo(Real).isFile() && kr::UserMayWrite(File->Filename());
    // A folder that takes no new file may still take the file's own bytes
    // when the user may write the file: the save says what it can do.
    if (const int Refused = FolderRefusesFiles(Folder);
        Refused != 0 && !((Refused == EACCES || Refused == EPERM) && Writable)) {
        const TFolderRefusal Why = FolderRefusal(Folder, Refused);
        AutoSaveCannotWrite(Why.Reason, Why.Advice, false);
        return false;
    }
    // A file another copy wrote since is never replaced unasked: the work
    // waits in the recovery copy for the user's own save, which asks what
    // to do with that file.
    if (File->FileChangedOnDisk(File->Filename())) {
        AutoSaveCannotWrite(QStringLiteral("the file has been changed since you opened or last saved it (by another "
                                           "copy of Karvell, another user or another program), and autosave never "
                                           "replaces it unasked"),
                            QStringLiteral("Save the file (Ctrl+S) to choose whether to replace that file with your "
                                           "copy or to save your copy under another name."),
                            true);
        return false;
    }
    // A file this user may not write (another user's, a group's the user
    // is not in), or one nobody may (read-only: even the administrator,
    // whom the system lets write anything, is asked first), is replaced
    // only on the user's own answer, which a save from the timer must not
    // ask minute after minute.
    if (QFileInfo(Real).isFile() &&
        (!Writable || (QFileInfo(Real).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) ==
                          QFileDevice::Permissions())) {
        AutoSaveCannotWrite(Writable ? QStringLiteral("the file is read-only, and autosave never replaces it unasked")
                                     : QStringLiteral("the file is read-only for you, and autosave never replaces it "
                                                      "unasked"),
                            QStringLiteral("Save the file (Ctrl+S) to choose whether to replace it with your copy "
                                           "all the same, or save your copy under another name (Ctrl+Shift+S)."),
                            true);
        return false;
    }
    const TkrOptions& Options = Karvell->Options();
    if (Options.CommitOnAutoSave() && CommitEdits)
        CommitEdits();
    if (Options.AutoSaveBeep())
        AudioEngine().PlayAutoSave();
    std::unique_ptr<TBusyMessageScope> Message;
    if (Options.AutoSavePrompt())
        Message = std::make_unique<TBusyMessageScope>(QStringLiteral("Auto Save"), QStringLiteral("Auto saving"),
                                                      QFileInfo(File->Filename()).fileName());
    bool Saved = false;
    QStringList Said;
    QList<TPromptKind> SaidKinds;
    {
        TOncePerCausePrompt Once([this](const QString& Cause) { return FirstAutoSaveFailure(Cause); },
                                 FAutoSaveAnswers);
        FAutoSaving = true;
        try {
            Saved = DoSave(-1, QStringLiteral("Auto Save"), QString(), false);
        } catch (...) {
            FAutoSaving = false;
            throw;
        }
        FAutoSaving = false;
        Said = std::move(Once.Said);
        SaidKinds = std::move(Once.SaidKinds);
    }
    Message.reset();
    // The save has said what went wrong (the first time), in one box with
    // where the work is kept.
    if (!Saved && DataChangedFlag()) {
        AutoSaveCannotWrite(QString(), QString(), true, Said);
        return false;
    }
    // What a save that went through had to say (a mode it could not keep).
    for (qsizetype I = 0; I < Said.size(); ++I)
        Prompt().ShowMessage(Said.at(I), SaidKinds.at(I));
    return Saved;
}

// Time recording --------------------------------------------------------------

void TUI::SetIdleTimer(int64_t IntervalMs)
{
    if (IntervalMs <= 0) {
        FIdleTimer->stop();
        FIdleTimer->setInterval(0);
        return;
    }
    FIdleTimer->setInterval(static_cast<int>(std::min<int64_t>(IntervalMs, std::numeric_limits<int>::max())));
    FIdleTimer->start();
}

bool TUI::IdleTimerActive() const { return FIdleTimer->isActive(); }
int TUI::IdleTimerInterval() const { return FIdleTimer->interval(); }

void TUI::RestartIdleTimer()
{
    if (FIdleTimer->interval() > 0)
        FIdleTimer->start();
}

void TUI::IdleTimeout()
{
    // A question inside a load or save waits for the user, who is not idle.
    if (TransferInProgress()) {
        RestartIdleTimer();
        return;
    }
    StopRecordingTime(tsrIdleTimeout);
}

void TUI::UserInput()
{
    RestartIdleTimer();
    if (FIdling && !TransferInProgress())
        StartRecordingTime();
}

void TUI::InstallInputFilter()
{
    if (FInputFilter || !QCoreApplication::instance())
        return;
    FInputFilter = std::make_unique<TInputFilter>(*this);
    QCoreApplication::instance()->installEventFilter(FInputFilter.get());
}

void TUI::StartRecordingTime()
{
    TFile* File = Current->MyFile();
    if (!File)
        return;
    File->TimeRecording()->Start();
    FIdling = false;
    SetIdleTimer(File->TimeRecording()->IdleTimerInterval());
    TimeRecordingChanged();
}

void TUI::StopRecordingTime(TTimeRecStopReason Reason)
{
    TFile* File = Current->MyFile();
    if (!File || !File->TimeRecording()->Recording())
        return;
    File->TimeRecording()->Stop(Reason);
    FIdling = Reason == tsrIdleTimeout;
    TimeRecordingChanged();
}

void TUI::TimeRecordingChanged()
{
    Dispatch().Post(TkrMessage::UpdateControls, 0, 0,
                    [](THubWindow& W) { return W.HubWindowType() == wtTimeRecording; });
    if (OnTimeRecordingChanged)
        OnTimeRecordingChanged();
}

// Viewers -------------------------------------------------------------------

namespace {

bool StartViewer(const kr::TViewerCommand& Command)
{
    // Starting may wait on a slow disk or desktop: never the window for
    // more than half a minute.
    return RunBounded([Command] { return QProcess::startDetached(Command.Program, Command.Arguments); },
                      std::chrono::seconds(30));
}

} // namespace

bool TUI::LaunchWP(const QString& FileName)
{
    const QFileInfo Info(FileName);
    QString Why;
    if (!Info.isFile()) {
        Why = QStringLiteral("the file is not there");
    } else {
        const kr::TViewerCommand Command = kr::ViewerCommandFor(FileName, Karvell->Options());
        const bool Desktop = Command.Program == u"xdg-open";
        const QString Suffix = Info.suffix().toLower();
        const bool Known = Suffix == u"rtf" || Suffix == u"pdf" || Suffix == u"xls" || Suffix == u"xlsx";
        // The desktop's opener starts even when it has nothing to open the
        // file with and fails only later, unseen: ask the desktop first.
        if (Desktop && QStandardPaths::findExecutable(Command.Program).isEmpty())
            Why = QStringLiteral("the desktop's file opener (xdg-open) is not installed");
        else if (Desktop && Known && DefaultAppPath(QLatin1Char('.') + Suffix).isEmpty())
            Why = QStringLiteral("no program is set up on this computer to open %1 files").arg(Suffix.toUpper());
        else if (!StartViewer(Command))
            Why = QStringLiteral("the program \"%1\" could not be started").arg(Command.Program);
    }
    if (Why.isEmpty())
        return true;
    // An export run names every file it could not open in one message.
    if (TExportRunMessages* Run = TExportRunMessages::Gathering()) {
        Run->NotOpened(FileName, Why);
        return false;
    }
    Prompt().ShowMessage(QStringLiteral("The file \"%1\" could not be opened: %2.\r\n\r\nYou can choose the program "
                                        "that views exported files in Options > Local Settings, on the Exported "
                                        "Documents page.")
                             .arg(QDir::toNativeSeparators(FileName), Why),
                         TPromptKind::Error);
    return false;
}

bool TUI::LaunchWPApp(const QString& FileName, const QString& Program)
{
    if (!QFileInfo(FileName).isFile() || Program.trimmed().isEmpty())
        return false;
    return StartViewer({Program.trimmed(), {FileName}});
}

QString TUI::DefaultAppPath(const QString& Extension)
{
    const QString Ext = Extension.toLower();
    QString Mime;
    if (Ext == u".rtf")
        Mime = QStringLiteral("application/rtf");
    else if (Ext == u".pdf")
        Mime = QStringLiteral("application/pdf");
    else if (Ext == u".xls")
        Mime = QStringLiteral("application/vnd.ms-excel");
    else if (Ext == u".xlsx")
        Mime = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    else if (Ext == u".txt")
        Mime = QStringLiteral("text/plain");
    else
        return {};
    QProcess Query;
    Query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), Mime});
    if (!Query.waitForFinished(5000) || Query.exitStatus() != QProcess::NormalExit || Query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(Query.readAllStandardOutput()).trimmed();
}

// The close -------------------------------------------------------------------

void TUI::Close()
{
    SetClosing(true);
    StopCalcThread(true);
    StopRecordingTime(tsrShutdown);
    ClipBoardClear();
    StopAutoSave();
    FIdleTimer->stop();
    if (CloseGridWindows)
        CloseGridWindows();
    if (TFile* File = Current->MyFile())
        File->UnlockFile();
    // The main window has asked about the open file: what was not saved
    // was given up.
    DiscardRecoveryCopy();
    ClearUserEdits();
    Current->SetMyFile(nullptr).reset();
    if (FKR) {
        // A run that closes leaves no file to offer again.
        kr::RecordOpenFile(OpenFileMarker(), QString());
        FKR->SaveSettings();
    }
}

void TUI::DataModuleDestroy()
{
    TKRGlobal::ClearEnhancementCache(true);
    InstallAudioEngine(nullptr);
}

// Keyboard ----------------------------------------------------------------------

bool TUI::UsingExtendedShortcuts() const
{
    return Karvell->Options().UseExtendedShortcuts();
}

int TUI::ShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) const
{
    return kr::ShiftStateFlags(Modifiers, Buttons, FModifierSides.Held(), UsingExtendedShortcuts());
}

int TUI::ShiftState() const
{
    return ShiftState(QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons());
}

bool TUI::ShiftKeyDown() const { return (ShiftState() & (kr::ssShift | kr::ssRightShift)) != 0; }
bool TUI::CtrlKeyDown() const { return (ShiftState() & (kr::ssCtrl | kr::ssRightCtrl)) != 0; }
bool TUI::AltKeyDown() const { return (ShiftState() & kr::ssAlt) != 0; }
bool TUI::RShiftKeyDown() const { return (ShiftState() & kr::ssRightShift) != 0; }
bool TUI::RCtrlKeyDown() const { return (ShiftState() & kr::ssRightCtrl) != 0; }
