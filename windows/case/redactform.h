// The redaction window: the open file's list of private texts with their
// substitutes, edited in a table, and Go, which makes the redacted copy of
// the file and saves it under a name ending " - REDACTED".
//
// Go takes an image of the file on the main thread, a slice at a time with
// the event loop turning between; TRedactThread rewrites the image's texts
// and packs it, touching nothing but its own copies (no widget, no data
// object, no journal, no question); its end is handled back on the main
// thread, which reads the copy from the image, again in slices, and has it
// saved. From Go
// until that end is handled the rest of the program is held off the file
// through the redaction service (core/casefile/redaction.h).
#pragma once

#include "windows/base/krmodeless.h"

#include <QtCore/QObject>

#include <atomic>
#include <memory>
#include <thread>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolBar;
class QToolButton;
class TCommandHub;
class TFile;
class TRedactForm;
namespace kr {
class TRedaction;
}

// The walk's thread. It is a thread of the standard library, joined before
// its object goes, so that everything it wrote is the main thread's by a
// join every checker sees.
class TRedactThread : public QObject
{
    Q_OBJECT

public:
    TRedactThread(TRedactForm* Form, TFile* File, kr::TRedaction& Run, const std::atomic<bool>& Cancel);
    ~TRedactThread() override;

    // The window that handles the end and the file the image was taken
    // from: neither is touched on the thread.
    TRedactForm* MyForm = nullptr;
    TFile* CurrFile = nullptr;

    void start();
    // Joins the thread (at once when it has ended).
    void wait();
    // After wait: whether every text was rewritten, and what went wrong.
    bool Completed() const { return FCompleted; }
    const QString& Error() const { return FError; }

signals:
    // Emitted on the thread as its last act.
    void finished();

private:
    void run();

    kr::TRedaction& FRun;
    const std::atomic<bool>& FCancel;
    bool FCompleted = false;
    QString FError;
    std::thread FThread;
};

class TRedactForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TRedactForm(QWidget* Parent = nullptr);
    ~TRedactForm() override;

    QTableWidget* StringGrid() const { return FGrid; }
    QPushButton* GoCancelBtn() const { return FGoCancelBtn; }
    QLabel* ProgressLbl() const { return FProgressLbl; }
    QToolButton* NewRedactBtn() const { return FNewBtn; }
    QToolButton* InsertRedactBtn() const { return FInsertBtn; }
    QToolButton* MoveUpRedactBtn() const { return FUpBtn; }
    QToolButton* MoveDownRedactBtn() const { return FDownBtn; }
    QToolButton* DeleteRedactBtn() const { return FDeleteBtn; }
    bool Dirty() const { return bDirty; }
    // From Go until its end is handled.
    bool Running() const { return FRunning; }

    // The table in the Part's rows: row 0 the header, 1 on the pairs.
    int RowCount() const;
    QString Cell(int Col, int Row) const;
    void SetCell(int Col, int Row, const QString& Text);
    int CurrentRow() const;
    void SetCurrentRow(int Row);

    // The file's pairs into the table; false (after "Error loading redact
    // text") with no file. Rows not yet stored are kept (Keep) and the
    // file's pairs that are not among them join them.
    bool LoadRedactStrings(bool Keep = false);
    // The table tidied and stored into the file as one "Redact List" entry.
    bool SaveRedactStrings();
    // Trims both cells and drops rows without a private text; true when no
    // pair is left.
    bool TidyRows();

    void NewRow();
    void InsertRow();
    void MoveUp();
    void MoveDown();
    void DeleteRow();
    // Sorting by a column: text without regard to case, blanks last.
    void SortBy(int Col);

    void GoCancelBtnClick();

    void UpdateControls() override;
    bool FormShortCut(int& Key, int ShiftState) override;

    // A cancel while the walk runs: the cancel state as the walk reads it.
    void CancelRun() { FCancel.store(true); }
    // Ends when the run's end has been handled (tests wait on it).
    bool WaitingForThread() const { return FRunning; }

protected:
    void FormShow() override;
    void FormClose() override;
    void FormDeactivate() override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void MarkChanged();
    void ThreadTerminate();
    // The next slice of the image or copy stage, then the next step.
    void StepStage();
    // The copy read back: it is flagged and saved.
    void FinishRun(std::unique_ptr<TFile> Copy);
    void SetRunning(bool Running);
    // The run ended without a copy: the file and everything else as at Go.
    void RunFailed(const QString& Error);
    void FitColumns();
    void EnsureRows(int Rows);

    QTableWidget* FGrid = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* FNewBtn = nullptr;
    QToolButton* FInsertBtn = nullptr;
    QToolButton* FUpBtn = nullptr;
    QToolButton* FDownBtn = nullptr;
    QToolButton* FDeleteBtn = nullptr;
    QPushButton* FGoCancelBtn = nullptr;
    QLabel* FProgressLbl = nullptr;

    bool bDirty = false;
    bool bOriginalRedacted = false;
    bool bRedactedWarningShown = false;
    bool FLoading = false;
    bool FRunning = false;
    TRedactThread* RedThread = nullptr;
    TFile* FTakenFrom = nullptr;
    std::atomic<bool> FCancel{false};
    std::unique_ptr<kr::TRedaction> FRun;
    QString FCopyName;
};

void RegisterRedactWindow(TCommandHub& Hub, TRedactForm*& Slot);
