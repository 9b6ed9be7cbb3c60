/*
 * Shows a two-column table of private texts and their substitutes, keeps it in step with the pairs
 * stored in the open file, and runs the redaction that turns the file into a redacted copy. Go
 * tidies and stores the table, settles saving and the copy's name, then starts a run held in FRun.
 * StepStage drives the run in slices from the event loop: first the image is taken, then a
 * TRedactThread rewrites its texts, then ThreadTerminate starts the reading back, and FinishRun
 * saves the copy. FLoading marks cell writes made by code rather than by the user, and bDirty
 * marks rows not yet stored in the file.
 */
#include "windows/case/redactform.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/filehub.h"
#include "core/casefile/redaction.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/krexceptions.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/ui.h"
#include "core/framework/virtualkeys.h"
#include "hub/commandhub.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <exception>

// The thread -------------------------------------------------------------------

TRedactThread::TRedactThread(TRedactForm* Form, TFile* File, kr::TRedaction& Run, const std::atomic<bool>& Cancel)
    : MyForm(Form), CurrFile(File), FRun(Run), FCancel(Cancel)
{
}

TRedactThread::~TRedactThread()
{
    // A std::thread destroyed while still joinable ends the program, so the join comes first.
    wait();
}

void TRedactThread::start()
{
    // The thread works on this object's members, so the object has to outlive it; the wait in the
    // destructor sees to that.
    FThread = std::thread([this] { run(); });
}

void TRedactThread::wait()
{
    // Not joinable before start and after a first join, so a second call does nothing.
    // ThreadTerminate relies on this: it waits, and the destructor then waits again.
    if (FThread.joinable())
        FThread.join();
}

void TRedactThread::run()
{
    // An exception that leaves a std::thread's function ends the program, so the failure is kept
    // as text for the window to show.
    try {
        FCompleted = FRun.Rewrite(FCancel);
    } catch (const std::exception& E) {
        FCompleted = false;
        FError = QString::fromUtf8(E.what());
        // RunFailed takes an empty text to mean that there is no reason to show, so a failure
        // without words gets some.
        if (FError.isEmpty())
            FError = QStringLiteral("an unknown error");
    }
    // Emitted on the worker thread, after FCompleted and FError have been set. The receiver joins
    // the thread before it reads them.
    emit finished();
}

// The window -------------------------------------------------------------------

namespace {

const QString NotCompleted = QStringLiteral("The redaction process has not completed.");
const QString ReloadAdvice = QStringLiteral("You should reload your original file or Redact again.");

} // namespace

TRedactForm::TRedactForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* L = new QVBoxLayout(ClientArea());
    L->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QToolBar(ClientArea());
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Builds one tool button and adds it to the bar. NoFocus leaves the keyboard focus where it
    // was when the button is clicked, so typing can go on in the table.
    const auto Button = [this](const char* Name, const char* Icon, const char* Text, const char* Hint) {
        auto* B = new QToolButton(ToolBar1);
        B->setObjectName(QString::fromLatin1(Name));
        B->setIcon(QIcon::fromTheme(QString::fromLatin1(Icon)));
        B->setText(QString::fromLatin1(Text));
        B->setToolTip(QString::fromLatin1(Hint));
        B->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        B->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(B);
        return B;
    };
    FNewBtn = Button("NewRedactBtn", "list-add", "New", "Add redaction text (ctrl + shift + N)");
    FInsertBtn = Button("InsertRedactBtn", "insert-text", "Insert", "Insert redaction text (ctrl + shift + I)");
    FUpBtn = Button("MoveUpRedactBtn", "go-up", "Up", "Move selected row up (ctrl + shift + Up)");
    FDownBtn = Button("MoveDownRedactBtn", "go-down", "Down", "Move selected row down (ctrl + shift + Down)");
    FDeleteBtn = Button("DeleteRedactBtn", "list-remove", "Delete", "Delete selected row (ctrl + shift + D)");
    connect(FNewBtn, &QToolButton::clicked, this, [this] { NewRow(); });
    connect(FInsertBtn, &QToolButton::clicked, this, [this] { InsertRow(); });
    connect(FUpBtn, &QToolButton::clicked, this, [this] { MoveUp(); });
    connect(FDownBtn, &QToolButton::clicked, this, [this] { MoveDown(); });
    connect(FDeleteBtn, &QToolButton::clicked, this, [this] { DeleteRow(); });
    L->addWidget(ToolBar1);

    // The grid counts its rows from 0, while the row methods of this class count from 1 and take
    // row 0 as the header. Cell, SetCell, CurrentRow and SetCurrentRow convert between the two.
    FGrid = new QTableWidget(1, 2, ClientArea());
    FGrid->setObjectName(QStringLiteral("StringGrid"));
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Private Text"), QStringLiteral("Substitute Text")});
    FGrid->verticalHeader()->hide();
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->horizontalHeader()->setSectionsClickable(true);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Col) { SortBy(Col); });
    // The signal also comes for texts set by code, so each method that fills cells raises FLoading
    // around its writes. Without it, loading the file's pairs would count as the user's edit.
    connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
        if (!FLoading)
            MarkChanged();
    });
    L->addWidget(FGrid, 1);

    FProgressLbl = new QLabel(QStringLiteral("Redaction in Progress..."), Panel1());
    FProgressLbl->setObjectName(QStringLiteral("ProgressLbl"));
    FProgressLbl->hide();
    FGoCancelBtn = new QPushButton(QStringLiteral("Go"), Panel1());
    FGoCancelBtn->setObjectName(QStringLiteral("GoCancelBtn"));
    // The cast is unchecked: the panel's layout has to be a box layout.
    auto* Panel = static_cast<QBoxLayout*>(Panel1()->layout());
    Panel->insertWidget(0, FProgressLbl);
    // Also inserted at 0, so the button ends up before the label.
    Panel->insertWidget(0, FGoCancelBtn);
    connect(FGoCancelBtn, &QPushButton::clicked, this, [this] { GoCancelBtnClick(); });

    // The listener holds this window's pointer, which is why the destructor takes it off again.
    // During a run the table is left as it is.
    RedactUI->SetListChangedListener([this] {
        if (!Running())
            LoadRedactStrings(true);
    });
    resize(480, 360);
}

TRedactForm::~TRedactForm()
{
    RedactUI->SetListChangedListener(nullptr);
    if (RedThread) {
        // Only at the end of the program: the run is dropped.
        FCancel.store(true);
        // The delete joins the thread, which uses FRun and FCancel by reference. It therefore has
        // to come after the cancel flag is set and before FRun is released.
        delete RedThread;
        RedThread = nullptr;
    }
    // A stage still under way unwinds with the run.
    FRun.reset();
}

// Rows -------------------------------------------------------------------------

int TRedactForm::RowCount() const
{
    // Counts the header as a row: three grid rows give 4, and the valid rows are 1 to 3, so loops
    // run while Row < RowCount().
    return FGrid->rowCount() + 1;
}

QString TRedactForm::Cell(int Col, int Row) const
{
    // The header row, a row out of range and a cell that has no item yet all read as empty text.
    const QTableWidgetItem* Item = Row >= 1 ? FGrid->item(Row - 1, Col) : nullptr;
    return Item ? Item->text() : QString();
}

void TRedactForm::SetCell(int Col, int Row, const QString& Text)
{
    if (Row < 1)
        return;
    // A grid cell has no item until one is set; the table owns the new item.
    if (QTableWidgetItem* Item = FGrid->item(Row - 1, Col))
        Item->setText(Text);
    else
        FGrid->setItem(Row - 1, Col, new QTableWidgetItem(Text));
}

int TRedactForm::CurrentRow() const
{
    const int Row = FGrid->currentRow();
    // With no current cell the first row stands in for it; 0 means that the grid has no rows at
    // all.
    return Row < 0 ? (FGrid->rowCount() > 0 ? 1 : 0) : Row + 1;
}

void TRedactForm::SetCurrentRow(int Row)
{
    if (Row >= 1 && Row < RowCount())
        FGrid->setCurrentCell(Row - 1, 0);
}

void TRedactForm::EnsureRows(int Rows)
{
    // Rows includes the header, so 4 gives three grid rows. At least one row is kept for typing.
    FGrid->setRowCount(std::max(Rows - 1, 1));
}

void TRedactForm::MarkChanged()
{
    // A redacted file takes no more pairs, so a change there leaves bDirty alone and is not
    // stored. The warning comes once each time the window is shown, as FormShow clears its flag.
    const TFile* File = Current->MyFile();
    if (File && File->Redacted()) {
        if (!bRedactedWarningShown) {
            bRedactedWarningShown = true;
            ShowMessage(QStringLiteral("This file is already redacted. Any further substitution text added here "
                                       "will not be saved with the file.You are advised to reload the original file "
                                       "to add further text for redaction."));
        }
        return;
    }
    bDirty = true;
}

void TRedactForm::NewRow()
{
    FGrid->setRowCount(FGrid->rowCount() + 1);
    // The last row by this class's count: with one grid row before, there are now two, RowCount()
    // is 3 and the new row is 2. A blank row is no change to store, since TidyRows drops it.
    const int Row = RowCount() - 1;
    FLoading = true;
    SetCell(0, Row, QString());
    SetCell(1, Row, QString());
    FLoading = false;
    SetCurrentRow(Row);
    FGrid->setFocus();
}

void TRedactForm::InsertRow()
{
    // The new row goes above the current one and becomes current. In a grid without rows
    // CurrentRow gives 0, and the max makes that row 1.
    const int Row = std::max(CurrentRow(), 1);
    FLoading = true;
    FGrid->insertRow(Row - 1);
    SetCell(0, Row, QString());
    SetCell(1, Row, QString());
    FLoading = false;
    SetCurrentRow(Row);
}

void TRedactForm::MoveUp()
{
    const int Row = CurrentRow();
    if (Row <= 1)
        return;
    // The texts of the two rows are swapped cell by cell, and the selection follows the moved
    // pair. FLoading keeps the four writes from each marking a change; one MarkChanged follows at
    // the end.
    FLoading = true;
    for (int Col = 0; Col < 2; ++Col) {
        const QString Above = Cell(Col, Row - 1);
        SetCell(Col, Row - 1, Cell(Col, Row));
        SetCell(Col, Row, Above);
    }
    FLoading = false;
    SetCurrentRow(Row - 1);
    // The order is what the pairs are applied in: a move is a change.
    MarkChanged();
}

void TRedactForm::MoveDown()
{
    const int Row = CurrentRow();
    // The last row has nothing below it to swap with.
    if (Row >= RowCount() - 1)
        return;
    if (Row == 0) {
        SetCurrentRow(1);
        return;
    }
    FLoading = true;
    for (int Col = 0; Col < 2; ++Col) {
        const QString Below = Cell(Col, Row + 1);
        SetCell(Col, Row + 1, Cell(Col, Row));
        SetCell(Col, Row, Below);
    }
    FLoading = false;
    SetCurrentRow(Row + 1);
    MarkChanged();
}

void TRedactForm::DeleteRow()
{
    const int Row = CurrentRow();
    if (Row <= 0)
        return;
    // Read before the row goes. A row without private text is not stored, so deleting it changes
    // nothing in the file.
    const bool Marks = !Cell(0, Row).trimmed().isEmpty();
    FLoading = true;
    // A count of 2 is the header and one row: that row is emptied instead of removed, so that the
    // table keeps a line to type in.
    if (RowCount() <= 2) {
        SetCell(0, Row, QString());
        SetCell(1, Row, QString());
    } else {
        FGrid->removeRow(Row - 1);
    }
    FLoading = false;
    // The selection stays at the same row number, or moves to the new last row: deleting row 3 of
    // 3 leaves RowCount() at 3, and min(3, 2) selects row 2.
    SetCurrentRow(std::min(Row, RowCount() - 1));
    if (Marks)
        MarkChanged();
}

// Trims both columns, drops the rows without private text, and returns true when no pair is left.
// A row with a private text and an empty substitute stays.
bool TRedactForm::TidyRows()
{
    FLoading = true;
    // From the bottom up, so that removing a row does not shift those still to be visited.
    for (int Row = RowCount() - 1; Row >= 1; --Row) {
        SetCell(0, Row, Cell(0, Row).trimmed());
        SetCell(1, Row, Cell(1, Row).trimmed());
        if (Cell(0, Row).isEmpty())
            FGrid->removeRow(Row - 1);
    }
    if (FGrid->rowCount() == 0)
        FGrid->setRowCount(1);
    FLoading = false;
    return RowCount() < 2 || (RowCount() == 2 && Cell(0, 1).isEmpty());
}

void TRedactForm::SortBy(int Col)
{
    std::vector<std::pair<QString, QString>> Rows;
    for (int Row = 1; Row < RowCount(); ++Row)
        Rows.emplace_back(Cell(0, Row), Cell(1, Row));
    // Ascending without regard to case, with empty cells last: "b", "", "A" becomes "A", "b", "".
    // The sort is stable, so rows that compare equal keep their order.
    std::stable_sort(Rows.begin(), Rows.end(), [Col](const auto& A, const auto& B) {
        const QString& X = Col == 0 ? A.first : A.second;
        const QString& Y = Col == 0 ? B.first : B.second;
        if (X.isEmpty() != Y.isEmpty())
            return Y.isEmpty();
        return X.compare(Y, Qt::CaseInsensitive) < 0;
    });
    FLoading = true;
    for (size_t i = 0; i < Rows.size(); ++i) {
        SetCell(0, int(i) + 1, Rows[i].first);
        SetCell(1, int(i) + 1, Rows[i].second);
    }
    FLoading = false;
    // The pairs are applied in row order, so a sort is a change to be stored too.
    bDirty = true;
}

// Loading and storing ----------------------------------------------------------

bool TRedactForm::LoadRedactStrings(bool Keep)
{
    // With Keep set and unstored rows in the table, the file's pairs are merged into it and bDirty
    // stays set; otherwise the table is replaced by the file's pairs and bDirty is cleared.
    TFile* File = Current->MyFile();
    if (!File) {
        FLoading = true;
        FGrid->clearContents();
        FGrid->setRowCount(1);
        FLoading = false;
        ShowMessage(QStringLiteral("Error loading redact text"));
        return false;
    }
    // A flat list in which private text and substitute alternate, so pair k is at 2k and 2k + 1.
    QStringList Pairs;
    File->LoadRedactStrings(Pairs);
    FLoading = true;
    if (Keep && bDirty) {
        // What the user typed and has not stored stays; the file's pairs
        // that are not among it join it.
        for (qsizetype i = 0; i + 1 < Pairs.size(); i += 2) {
            // Only the private text is compared, trimmed and without regard to case. Where it
            // matches, the row in the table wins, even if its substitute differs from the file's.
            bool Present = false;
            for (int Row = 1; Row < RowCount() && !Present; ++Row)
                Present = Cell(0, Row).trimmed().compare(Pairs[i], Qt::CaseInsensitive) == 0;
            if (Present)
                continue;
            // A blank last row is filled first; a new row is added only when the last one is in
            // use.
            int Row = RowCount() - 1;
            if (!(Row >= 1 && Cell(0, Row).isEmpty() && Cell(1, Row).isEmpty())) {
                FGrid->setRowCount(FGrid->rowCount() + 1);
                Row = RowCount() - 1;
            }
            SetCell(0, Row, Pairs[i]);
            SetCell(1, Row, Pairs[i + 1]);
        }
        FLoading = false;
        return true;
    }
    FGrid->clearContents();
    const int Count = int(Pairs.size() / 2);
    // Three pairs ask for 4 rows, header included, so the grid gets three. With no pairs the 2
    // leaves one blank row.
    EnsureRows(std::max(Count + 1, 2));
    for (int k = 0; k < Count; ++k) {
        SetCell(0, k + 1, Pairs[2 * k]);
        SetCell(1, k + 1, Pairs[2 * k + 1]);
    }
    FLoading = false;
    bDirty = false;
    return true;
}

bool TRedactForm::SaveRedactStrings()
{
    // Tidied first, so that what is stored is trimmed and has no blank private texts.
    const bool Empty = TidyRows();
    TFile* File = Current->MyFile();
    if (!File) {
        ShowMessage(QStringLiteral("Error saving text"));
        return false;
    }
    // Refused without a message, and bDirty stays as it was: MarkChanged has its own warning for
    // redacted files.
    if (File->Redacted())
        return false;
    // Comes before the list is cleared, while the file still holds its old pairs.
    UndoUI->CreateUserEdit(udRedactPresets, QString(), QString(), wtRedact);
    // The list is rewritten as a whole, so the file's order is that of the rows. An empty table
    // just leaves the file without pairs.
    File->ClearRedactStrings();
    if (!Empty)
        for (int Row = 1; Row < RowCount(); ++Row)
            File->AddRedactStringPair(Cell(0, Row), Cell(1, Row), false);
    bDirty = false;
    return true;
}

// Go ---------------------------------------------------------------------------

void TRedactForm::SetRunning(bool Running)
{
    FRunning = Running;
    FGoCancelBtn->setText(Running ? QStringLiteral("Cancel") : QStringLiteral("Go"));
    // Without edit triggers the user can't open a cell for editing during the run.
    FGrid->setEditTriggers(Running ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed);
    // This stops the buttons only; FormShortCut tests Running() itself for the same commands on
    // the keyboard.
    ToolBar1->setEnabled(!Running);
    FProgressLbl->setVisible(Running);
    CloseBtn()->setEnabled(!Running);
}

void TRedactForm::GoCancelBtnClick()
{
    // One button serves both purposes: during a run it cancels.
    if (Running()) {
        CancelRun();
        return;
    }
    // Nothing to redact, so Go ends here without a message.
    if (TidyRows())
        return;
    TFile* File = Current->MyFile();
    if (!File)
        return;
    // A redacted file keeps no pairs: the table is used as it stands.
    if (bDirty && !File->Redacted() && !SaveRedactStrings())
        return;
    // A file never saved has no name for its copy: it is saved first too.
    const auto Unsaved = [File] { return UI->DataChangedFlag() || File->Filename().isEmpty(); };
    if (Unsaved()) {
        if (Prompt().Ask(QStringLiteral("You must save the file before performing the redaction.\nSave Now?"),
                         TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                         TPromptAnswer::No) == TPromptAnswer::Yes)
            RedactUI->SaveFile();
        // The state is tested again rather than the answer, so a No and a save that did not happen
        // both stop here.
        if (Unsaved())
            return;
    }
    // The lists run in parallel: the substitute for Finds[i] is Substitutes[i].
    QStringList Finds;
    QStringList Substitutes;
    for (int Row = 1; Row < RowCount(); ++Row) {
        if (Cell(0, Row).trimmed().isEmpty())
            continue;
        Finds << Cell(0, Row);
        Substitutes << Cell(1, Row);
    }
    FCopyName = kr::RedactedFileName(File->Filename(), File->Redacted(), Finds, Substitutes);
    // What is on disk under the copy's name goes once the copy is saved:
    // the user agrees first.
    const QStringList Existing = kr::FilesOfName(FCopyName, FileUI->NoOfBackups());
    if (!Existing.isEmpty() &&
        Prompt().Ask(QStringLiteral("These files will be replaced by the redacted file and removed:\n") +
                         Existing.join(u'\n') + QStringLiteral("\nDo you want to go on?"),
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) != TPromptAnswer::Yes)
        return;

    // The prompts are all behind, so a user who declines leaves nothing to undo. From here on,
    // each end of the run has to call SetRedactionRunning(false) and StartAutoSave, as RunFailed
    // and FinishRun do.
    RedactUI->StopCalcThread();
    RedactUI->StopAutoSave();
    RedactUI->SetRedactionRunning(true, this);
    // Remembered for FinishRun, which words its message by the state of the original.
    bOriginalRedacted = File->Redacted();
    FRun = std::make_unique<kr::TRedaction>(Finds, Substitutes);
    // Clears what an earlier cancelled run left set; otherwise the new run would stop at once.
    FCancel.store(false);
    FTakenFrom = File;
    SetRunning(true);
    // The image is taken a slice at a time: the program paints and Cancel
    // answers meanwhile.
    FRun->BeginTake(*File);
    StepStage();
}

void TRedactForm::StepStage()
{
    // A queued step may come when the run is gone or its stage is over; it then does nothing.
    if (!FRun || !FRun->StageRunning())
        return;
    // False means that there is more to do. The zero timer queues the next slice behind the
    // waiting events, which lets a click on Cancel in between.
    if (!FRun->Step(FCancel)) {
        QTimer::singleShot(0, this, [this] { StepStage(); });
        return;
    }
    // A cancel is passed on as an empty error, so that the message names no reason.
    if (FRun->StageCancelled() || !FRun->StageError().isEmpty()) {
        SetRunning(false);
        RunFailed(FRun->StageCancelled() ? QString() : FRun->StageError());
        return;
    }
    // Both stages end here. Only the reading back yields a copy; after the taking of the image
    // there is none, and the run goes on to the thread.
    if (std::unique_ptr<TFile> Copy = FRun->TakeCopy()) {
        FinishRun(std::move(Copy));
        return;
    }
    // The image is taken: its texts are rewritten on the thread.
    RedThread = new TRedactThread(this, FTakenFrom, *FRun, FCancel);
    // Connected before the start, so that a quick run's signal is not missed. Queued, so that
    // ThreadTerminate runs in the window's thread and not in the worker, which could not join
    // itself.
    connect(RedThread, &TRedactThread::finished, this, [this] { ThreadTerminate(); }, Qt::QueuedConnection);
    RedThread->start();
}

void TRedactForm::RunFailed(const QString& Error)
{
    FRun.reset();
    FTakenFrom = nullptr;
    RedactUI->SetRedactionRunning(false, this);
    RedactUI->StartAutoSave();
    // With the reason "disk full" the first line reads "The redaction process has not completed.
    // (disk full)"; after a cancel the brackets are left out.
    QString Text = NotCompleted;
    if (!Error.isEmpty())
        Text += QStringLiteral(" (") + Error + u')';
    ShowMessage(Text + u'\n' + ReloadAdvice);
}

void TRedactForm::ThreadTerminate()
{
    TRedactThread* Thread = RedThread;
    // Cleared first, so the destructor can't delete the thread a second time; from here the local
    // pointer owns it.
    RedThread = nullptr;
    if (!Thread)
        return;
    // Signalled as the thread's last act: the join is at once.
    Thread->wait();
    const std::unique_ptr<TRedactThread> Gone(Thread);
    // A cancel counts even if the thread got to its end before noticing it.
    if (FCancel.load() || !Thread->Completed()) {
        SetRunning(false);
        RunFailed(FCancel.load() ? QString() : Thread->Error());
        return;
    }
    // The copy is read back a slice at a time too.
    FRun->BeginCopy(FCopyName);
    StepStage();
}

void TRedactForm::FinishRun(std::unique_ptr<TFile> Copy)
{
    // Also needed for the close at the end, which closeEvent refuses while a run is on.
    SetRunning(false);
    FTakenFrom = nullptr;
    if (bOriginalRedacted && !FCopyName.contains(QLatin1StringView("REDACTED"), Qt::CaseInsensitive))
        ShowMessage(QStringLiteral("You have applied a further redaction to this file.\nYou may want to make a note "
                                   "that the previous file is only partially redacted."));
    ShowMessage(QStringLiteral("The redacted file will be saved as \"") + QFileInfo(FCopyName).fileName() +
                u'"');
    // Flagging the copy is no change of the open file, which a refused
    // save leaves as it was.
    const bool WasChanged = UI->DataChangedFlag();
    Copy->SetRedacted(true);
    // The pairs contain the private texts themselves, so the copy must not carry them.
    Copy->ClearRedactStrings();
    UI->SetDataChangedFlag(WasChanged);
    QString Error;
    // The copy is handed over here and can't be used afterwards; Error receives the reason if the
    // save fails.
    const bool Saved = RedactUI->SaveRedactedCopy(std::move(Copy), FCopyName, Error);
    // The copy is the open file, or it is gone and the original's table is
    // put back as at Go.
    if (Saved)
        FRun->KeepTable();
    // Comes after KeepTable, since releasing the run without it puts the original's table back.
    FRun.reset();
    RedactUI->SetRedactionRunning(false, this);
    RedactUI->StartAutoSave();
    if (!Saved) {
        QString Text = NotCompleted;
        if (!Error.isEmpty())
            Text += QStringLiteral(" (") + Error + u')';
        ShowMessage(Text + u'\n' + ReloadAdvice);
        return;
    }
    // The rows belong to the original, so closing must not store them in the file that is now
    // open.
    bDirty = false;
    // Queued, so the window closes only after this method and the StepStage that called it have
    // returned.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// The window's life ------------------------------------------------------------

void TRedactForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    // Loaded with Keep, so that a refresh does not wipe out what the user has typed and not yet
    // stored.
    if (!Running())
        LoadRedactStrings(true);
}

void TRedactForm::FormShow()
{
    SetCommonName(QStringLiteral("Redact Current File"));
    bRedactedWarningShown = false;
    bDirty = false;
    TkrModeless::FormShow();
    // Each showing starts from the file's pairs; nothing left in the table from before is kept.
    LoadRedactStrings(false);
    FitColumns();
    // Typing goes into the table's first cell.
    FGrid->setCurrentCell(0, 0);
    FGrid->setFocus();
}

void TRedactForm::FormDeactivate()
{
    TkrModeless::FormDeactivate();
    // Stores the edits as soon as the user turns to another window, so the file's pairs are up to
    // date there.
    if (bDirty && !Running())
        SaveRedactStrings();
}

void TRedactForm::FormClose()
{
    const TFile* File = Current->MyFile();
    // The file is checked here because SaveRedactStrings would show an error without one, which is
    // of no use on closing.
    if (bDirty && File && !File->Redacted())
        SaveRedactStrings();
    TkrModeless::FormClose();
}

void TRedactForm::closeEvent(QCloseEvent* Event)
{
    // The run reports back to this window and uses its members, so the window stays open until the
    // run has ended or been cancelled.
    if (Running()) {
        Event->ignore();
        return;
    }
    TkrModeless::closeEvent(Event);
}

void TRedactForm::resizeEvent(QResizeEvent* Event)
{
    // The base class handles the new size first; the columns are then fitted to the viewport's
    // width.
    TkrModeless::resizeEvent(Event);
    FitColumns();
}

void TRedactForm::FitColumns()
{
    const int Line = FGrid->showGrid() ? 1 : 0;
    // Leaves room for one grid line per column: a viewport of 402 pixels gives (402 - 2) / 2 = 200
    // for each.
    const int Width = (FGrid->viewport()->width() - 2 * Line) / 2;
    FGrid->setColumnWidth(0, Width);
    FGrid->setColumnWidth(1, Width);
}

bool TRedactForm::FormShortCut(int& Key, int ShiftState)
{
    const int Held = ShiftState & (kr::ssShift | kr::ssCtrl | kr::ssAlt | kr::ssRightShift | kr::ssRightCtrl);
    // Either Ctrl with either Shift will do, but Alt must not be held.
    const bool CtrlShift = (Held & (kr::ssCtrl | kr::ssRightCtrl)) && (Held & (kr::ssShift | kr::ssRightShift)) &&
                           !(Held & kr::ssAlt);
    if (CtrlShift && !Running()) {
        switch (Key) {
        // Key is set to 0 to show that the keystroke has been used; other keys go on to the base
        // class.
        case 'N': NewRow(); Key = 0; return true;
        case 'I': InsertRow(); Key = 0; return true;
        case kr::vkUp: MoveUp(); Key = 0; return true;
        case kr::vkDown: MoveDown(); Key = 0; return true;
        case 'D': DeleteRow(); Key = 0; return true;
        default: break;
        }
    }
    return TkrModeless::FormShortCut(Key, ShiftState);
}

void RegisterRedactWindow(TCommandHub& Hub, TRedactForm*& Slot)
{
    // Slot is held by reference and filled when the window is first opened, so the caller's
    // pointer has to live as long as the opener.
    Hub.RegisterOpener(wtRedact, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtRedact); });
}
