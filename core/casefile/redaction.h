// Redaction of a case file: a copy in which every private text of the
// user's pairs is replaced by its substitute, saved under a name of its own.
//
// The open document is never changed. Go takes an image of its body (with
// the texts the body holds, in transfer order) on the main thread, in
// slices between which the event loop turns; the texts are rewritten and
// the image packed on a worker, which touches nothing but its own copies
// of them; the copy is then read back from the image on the main thread,
// again in slices, with the rewritten texts in place of the old ones,
// straight into the fields (no setter runs: nothing is expanded, coded or
// renamed). Cancel or a failure anywhere simply drops the copy.
//
// What the redaction needs of the application (the user's save, autosave,
// the journal, the windows held off the file meanwhile) is the narrow
// service below; a headless one answers until the application installs its
// own. Call sites read RedactUI->SaveFile(), as they read UI->ChangeData().
#pragma once

#include <QtCore/QAnyStringView>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TFile;

class TRedactUIService
{
public:
    TRedactUIService();
    virtual ~TRedactUIService();
    TRedactUIService(const TRedactUIService&) = delete;
    TRedactUIService& operator=(const TRedactUIService&) = delete;

    // The open file's pairs changed outside the redaction window: the
    // window, when open, reloads its table (keeping its unstored rows).
    // The window sets the listener while it exists.
    void SetListChangedListener(std::function<void()> Listener) { FListChanged = std::move(Listener); }
    void RedactListChanged()
    {
        if (FListChanged)
            FListChanged();
    }
    // The file's redacted flag changed: the main window's caption follows.
    virtual void CaptionChanged() {}
    // The user's save of the open file (asking what a save asks); true
    // when it was saved. Headless: nothing is saved.
    virtual bool SaveFile() { return false; }
    // The calculation thread and the autosave timer, stopped for the walk.
    virtual void StopCalcThread() {}
    virtual void StopAutoSave() {}
    virtual void StartAutoSave() {}
    // From Go until its end is handled: nothing saves (user, autosave,
    // close, shutdown), the other windows take no input and the commands
    // refuse. Window: the redaction window, which stays usable.
    virtual void SetRedactionRunning(bool Running, void* Window)
    {
        (void)Window;
        FRunning = Running;
    }
    bool RedactionRunning() const { return FRunning; }
    // The copy becomes the open file under Name and is saved as the user
    // saves (the assignment question included). True: it is open and
    // saved, every earlier file of that name (backups too) is gone and the
    // journal is empty. False: the original is open again as it was,
    // nothing of Name was changed, and Error tells why (empty when the user
    // stopped it). Headless: refused.
    virtual bool SaveRedactedCopy(std::unique_ptr<TFile> Copy, const QString& Name, QString& Error);

private:
    std::function<void()> FListChanged;
    bool FRunning = false;
};

struct TRedactUIAccess
{
    TRedactUIService* operator->() const;
    TRedactUIService& operator*() const { return *operator->(); }
};
inline constexpr TRedactUIAccess RedactUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless one.
TRedactUIService* InstallRedactUIService(TRedactUIService* Service);

namespace kr {

// Whether a text of the body under that key is redacted: every text but
// codes, enumerated texts, amounts and dates held as text, and template
// names.
bool RedactKeyIsText(QAnyStringView Key);

// The pairs applied to one text, in order (a pair with no substitute: one
// "X" for each unit of its private text).
QString RedactText(const QString& Text, const QStringList& Finds, const QStringList& Substitutes);

// The copy's full name: the pairs applied to the name without its folder
// and extension (a path separator or control character of a substitute
// becoming "_"), then, unless the file was redacted before and its name
// holds "REDACTED" (in any case), " - REDACTED" before the extension.
QString RedactedFileName(const QString& FullName, bool WasRedacted, const QStringList& Finds,
                         const QStringList& Substitutes);

// The files of that name on disk: the file and its numbered backups.
QStringList FilesOfName(const QString& FullName, int NoOfBackups);

// One redaction run: Take (main thread), Rewrite (any thread), MakeCopy
// (main thread). Take and MakeCopy read or build a whole document; run as
// stages (BeginTake, BeginCopy, then Step until it answers true) they hand
// the main thread back to its event loop after every slice of about
// 15 ms, so windows paint and a Cancel is seen at once.
class TSlicedWork;

class TRedaction
{
public:
    TRedaction(QStringList Finds, QStringList Substitutes);
    ~TRedaction();
    TRedaction(const TRedaction&) = delete;
    TRedaction& operator=(const TRedaction&) = delete;

    // The image of the file's body as it is now, and its texts.
    void Take(TFile& File);
    // The texts rewritten by the pairs, and the image packed as a file's
    // body is; Cancel is read before each text and each piece packed.
    // False when cancelled. Touches only this object.
    bool Rewrite(const std::atomic<bool>& Cancel);
    // The copy: a new document read from the image with the rewritten
    // texts, named FullName. Raises when the image cannot be read back.
    std::unique_ptr<TFile> MakeCopy(const QString& FullName);

    // The stages. The file must stay as it is, and nothing else transfer,
    // until the stage has ended (the caller holds the program off it).
    // About how long a slice runs (0: a pause at every chance).
    void SetSliceMs(double Ms) { FSliceMs = Ms; }
    void BeginTake(TFile& File);
    void BeginCopy(const QString& FullName);
    // The next slice of the stage begun; true once it has ended (ran
    // through, failed, or was stopped: Cancel set, it stops at its next
    // pause, everything it did undone). Cancel must outlive the stage.
    bool Step(const std::atomic<bool>& Cancel);
    bool StageRunning() const { return FWork != nullptr; }
    // After a stage has ended: whether a cancel stopped it, what went
    // wrong otherwise (empty when it ran through), and after BeginCopy the
    // copy.
    bool StageCancelled() const { return FStageCancelled; }
    const QString& StageError() const { return FStageError; }
    std::unique_ptr<TFile> TakeCopy();
    // Reading the copy puts copies (stamped anew) in place of the entries of
    // the enhancement table the open file uses, and counts the copy's items
    // in; BeginCopy keeps the entries as they were. Unless KeepTable is
    // called once the copy has taken the open file's place, the run puts
    // them back when it ends: the copy must be gone by then.
    void KeepTable();
    // The longest slice of the main thread's time a stage took so far.
    double LongestSliceMs() const { return FLongestSliceMs; }

    int TextCount() const { return int(FTexts.size()); }
    int ChangedCount() const { return int(FChanged.size()); }

private:
    class TCollector;
    class TSubstituter;
    void Begin(std::function<void()> Work);
    // Inside a stage: back to the event loop when the slice has lasted
    // its time, raising EkrAbort when a cancel came meanwhile.
    bool SliceDue() const;
    void PauseIfDue();

    QStringList FFinds;
    QStringList FSubstitutes;
    // The image in pieces (one buffer that large would be copied whole each
    // time it grew), then packed.
    std::vector<QByteArray> FBody;
    QByteArray FPacked;
    // The texts that may be redacted, with their places among all the
    // texts the body transfers.
    std::vector<QString> FTexts;
    std::vector<int> FPlaces;
    int FAllTexts = 0;
    // The rewritten texts by place, in order.
    std::vector<std::pair<int, QString>> FChanged;

    std::unique_ptr<TSlicedWork> FWork;
    const std::atomic<bool>* FCancel = nullptr;
    int64_t FSliceStartNs = 0;
    double FSliceMs = 15;
    double FLongestSliceMs = 0;
    int FModeBefore = 0;
    bool FStageCancelled = false;
    bool FAborting = false;
    QString FStageError;
    std::unique_ptr<TFile> FCopy;
    struct TTableAtGo;
    std::unique_ptr<TTableAtGo> FTableAtGo;
};

} // namespace kr
