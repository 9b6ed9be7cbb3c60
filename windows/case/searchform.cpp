/*
 * Gathers what to look for and where, and carries the scan engine's hits back to the windows that
 * show them. TkrSearch turns its fields into search options and starts the engine through the hub;
 * while the engine runs, it can ask TCaseScanWindows which sections and parts are ticked, and have
 * it open the window of a hit. The selection in a grid cell comes later, from a timer, because the
 * cell's editor is not there at once. The flag cbClickInProgress is shared by the tick handlers
 * and silences them while code, not the user, changes boxes.
 */
#include "windows/case/searchform.h"
#include "windows/base/formframe.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/krlist.h"
#include "core/framework/krobj.h"
#include "core/framework/windownames.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

namespace {

// One check box of the options: the section it stands for, its object name and its caption. The
// caption is read by Qt, so a doubled ampersand, as in "Travel && Wait", shows as a single one.
struct TBoxSpec
{
    TScanSection Section;
    const char* Name;
    const char* Caption;
};

// The general sections, in the window's order.
constexpr TBoxSpec GenSpecs[] = {
    {ssBillDescr, "cbBillDescr", "Bill Description"}, {ssNarrative, "cbNarrative", "Narrative"},
    {ssEnhancements, "cbEnhancements", "Enhancements"}, {ssPending, "cbPending", "Pending Work"},
    {ssFeeEarner, "cbFeeEarners", "Fee Earners"},      {ssCounsel, "cbCounsel", "Counsel"},
    {ssCategories, "cbCategories", "Categories"},      {ssParties, "cbParties", "Parties"},
    {ssCaseDetails, "cbCaseDetails", "Case Details"},  {ssCasePlan, "cbCasePlan", "Case Plan"},
    {ssSolicitor, "cbInstrSol", "Instr. Solicitor"},   {ssSuccessFees, "cbSuccessFee", "Success Fees"},
    {ssCostsBudget, "cbCostsBudget", "Costs Budget"},  {ssFixedCosts, "cbFixedCosts", "Fixed Costs"},
};
// The boxes the budgeting edition keeps, in the general and part groups.
constexpr TScanSection BudgetGen[] = {ssBillDescr, ssCounsel, ssCaseDetails, ssCategories, ssSolicitor, ssCostsBudget};
// UpdateControls both unticks and hides these, so that SectionTicked answers no for a section the
// user has no box for.
constexpr TScanSection BudgetHiddenGen[] = {ssNarrative, ssFeeEarner,  ssParties, ssEnhancements,
                                            ssSuccessFees, ssPending, ssCasePlan};

constexpr TBoxSpec PartSpecs[] = {
    {ssPartDetails, "cbPartDetails", "Part Details"}, {ssProcSteps, "cbProcSteps", "Proc Steps"},
    {ssPartyWork, "cbPartyWork", "Party Work"},       {ssDocuments, "cbDocuments", "Documents"},
    {ssTravWait, "cbTravelWait", "Travel && Wait"},   {ssDisbursements, "cbDisbursements", "Disbursements"},
    {ssCosts, "cbCosts", "Costs"},
};
constexpr TScanSection BudgetPart[] = {ssPartDetails, ssDocuments, ssDisbursements};

// With no hub installed the answer is no, and the window keeps its full set of boxes.
bool BudgetEdition()
{
    TCommandHub* Hub = InstalledHub();
    return Hub && Hub->BudgetMode();
}

QCheckBox* MakeBox(QWidget* Parent, const char* Name, const QString& Caption, bool Checked)
{
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    Box->setChecked(Checked);
    return Box;
}

// Selects Start, Length of the text a control shows.
void SelectInControl(QWidget* Control, int Start, int Length)
{
    if (auto* Line = qobject_cast<QLineEdit*>(Control)) {
        Line->setFocus();
        Line->setSelection(Start, Length);
    } else if (auto* Plain = qobject_cast<QPlainTextEdit*>(Control)) {
        QTextCursor C = Plain->textCursor();
        // The first setPosition moves cursor and anchor together, the second only the cursor, and
        // the text between them is selected. Start 5 and Length 3 give anchor 5 and cursor 8, the
        // characters 5 to 7.
        C.setPosition(Start);
        C.setPosition(Start + Length, QTextCursor::KeepAnchor);
        Plain->setTextCursor(C);
        Plain->setFocus();
    } else if (auto* Rich = qobject_cast<QTextEdit*>(Control)) {
        // The document counts a line break as one character, as the text does.
        QTextCursor C = Rich->textCursor();
        C.setPosition(Start);
        C.setPosition(Start + Length, QTextCursor::KeepAnchor);
        Rich->setTextCursor(C);
        Rich->setFocus();
    }
}

// The cell editor a grid of the window has open: the window's focus, or
// (while the window is not active) the text editor shown in a grid frame.
QWidget* CellEditor(TkrForm& Form)
{
    QWidget* Focus = Form.focusWidget();
    if (qobject_cast<QLineEdit*>(Focus) || qobject_cast<QPlainTextEdit*>(Focus) || qobject_cast<QTextEdit*>(Focus))
        return Focus;
    // Read-only and disabled edits are passed over, as they can't be an open cell editor; the
    // first one left, in the order of the frames, is taken.
    for (TkrFormFrame* Frame : Form.Frames())
        if (QWidget* W = Frame->FrameWidget())
            for (QLineEdit* Edit : W->findChildren<QLineEdit*>())
                if (Edit->isVisible() && Edit->isEnabled() && !Edit->isReadOnly())
                    return Edit;
    return nullptr;
}

// Selects the range in the window's cell editor after DelayMs, trying
// again a little later while no editor is open yet (Tries times at most).
void SelectWhenEditorShows(TkrForm* Form, int Start, int Length, int Tries, int DelayMs = 0)
{
    // The timer belongs to Form and the pointer is guarded, so a window closed in the meantime
    // ends the attempts. With 50 tries and no delay at first, the last look comes after 49 waits
    // of 20 ms, about one second; after that the selection is given up quietly.
    QTimer::singleShot(DelayMs, Form, [Target = QPointer<TkrForm>(Form), Start, Length, Tries] {
        if (!Target)
            return;
        if (QWidget* Editor = CellEditor(*Target))
            SelectInControl(Editor, Start, Length);
        else if (Tries > 1)
            SelectWhenEditorShows(Target, Start, Length, Tries - 1, 20);
    });
}

// A window that exists but is hidden does not count as open, so callers must have it shown first
// and be ready for null.
TkrForm* OpenForm(TkrWindowType Type)
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Form = qobject_cast<TkrForm*>(W); Form && Form->WindowType() == Type && Form->isVisible())
            return Form;
    return nullptr;
}

} // namespace

// The window ------------------------------------------------------------------------

TkrSearch::TkrSearch(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Area = new QHBoxLayout(ClientArea());
    gbSearch = new QGroupBox(QStringLiteral("Search For..."), ClientArea());
    gbSearch->setObjectName(QStringLiteral("gbSearch"));
    auto* S = new QGridLayout(gbSearch);
    edSearch = new QLineEdit(gbSearch);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    cbIgnoreCase = MakeBox(gbSearch, "cbIgnoreCase", QStringLiteral("Ignore Case"), true);
    cbWholeWords = MakeBox(gbSearch, "cbWholeWords", QStringLiteral("Whole Words Only"), false);
    cbReplace = MakeBox(gbSearch, "cbReplace", QStringLiteral("Replace By..."), false);
    edReplace = new QLineEdit(gbSearch);
    edReplace->setObjectName(QStringLiteral("edReplace"));
    cbPrompt = MakeBox(gbSearch, "cbPrompt", QStringLiteral("Prompt For Replace"), true);
    FReplaceDatesLabel = new QLabel(QStringLiteral("Always Replacing Dates (check part dates first!)"), gbSearch);
    FReplaceDatesLabel->setObjectName(QStringLiteral("ReplaceDatesLabel"));
    FReplaceDatesLabel->setStyleSheet(QStringLiteral("color: red"));
    FReplaceDatesLabel->hide();
    btFindFirst = new QPushButton(QStringLiteral("Find First"), gbSearch);
    btFindFirst->setObjectName(QStringLiteral("btFindFirst"));
    btFindFirst->setDefault(true);
    btFindNext = new QPushButton(QStringLiteral("Find Next"), gbSearch);
    btFindNext->setObjectName(QStringLiteral("btFindNext"));
    btReplaceAll = new QPushButton(QStringLiteral("Replace All"), gbSearch);
    btReplaceAll->setObjectName(QStringLiteral("btReplaceAll"));
    btMoreLessOptions = new QPushButton(QStringLiteral("<< Less Options"), gbSearch);
    btMoreLessOptions->setObjectName(QStringLiteral("btMoreLessOptions"));
    for (QPushButton* B : {btFindFirst, btFindNext, btReplaceAll})
        B->setEnabled(false);
    S->addWidget(edSearch, 0, 0, 1, 2);
    S->addWidget(cbIgnoreCase, 1, 0);
    S->addWidget(cbWholeWords, 1, 1);
    S->addWidget(cbReplace, 2, 0, 1, 2);
    S->addWidget(edReplace, 3, 0, 1, 2);
    S->addWidget(cbPrompt, 4, 0, 1, 2);
    S->addWidget(FReplaceDatesLabel, 5, 0, 1, 2);
    S->addWidget(btFindFirst, 6, 0);
    S->addWidget(btFindNext, 6, 1);
    S->addWidget(btReplaceAll, 7, 0);
    S->addWidget(btMoreLessOptions, 7, 1);
    Area->addWidget(gbSearch);

    gbOptions = new QGroupBox(QStringLiteral("Search In..."), ClientArea());
    gbOptions->setObjectName(QStringLiteral("gbOptions"));
    auto* O = new QGridLayout(gbOptions);
    cbAllGenSections = MakeBox(gbOptions, "cbAllGenSections", QStringLiteral("All"), true);
    O->addWidget(cbAllGenSections, 0, 0);
    // Row 0 holds the "All" box, the fourteen general sections take rows 1 to 14, and Row is left
    // at 15 for "Include Notes".
    int Row = 1;
    for (const TBoxSpec& B : GenSpecs) {
        QCheckBox* Box = MakeBox(gbOptions, B.Name, QString::fromLatin1(B.Caption), true);
        FSectionBoxes.insert(B.Section, Box);
        O->addWidget(Box, Row++, 0);
        // The signal is clicked, not toggled: it comes from the user only, so a setChecked in the
        // handlers does not start another handler.
        connect(Box, &QCheckBox::clicked, this, [this] { GenSectionClick(); });
    }
    // The notes box is in the section map, so SectionTicked finds it, but not in GenSpecs: the
    // "All" box neither changes it nor depends on it.
    cbNotes = MakeBox(gbOptions, "cbNotes", QStringLiteral("Include Notes"), true);
    FSectionBoxes.insert(ssNotes, cbNotes);
    O->addWidget(cbNotes, Row, 0);
    cbAllParts = MakeBox(gbOptions, "cbAllParts", QStringLiteral("All Parts"), true);
    lbParts = new QListWidget(gbOptions);
    lbParts->setObjectName(QStringLiteral("lbParts"));
    cbAllPartSections = MakeBox(gbOptions, "cbAllPartSections", QStringLiteral("All"), true);
    O->addWidget(cbAllParts, 0, 1);
    // The list covers rows 1 to 6 of the second column, which puts the part "All" box in row 7 and
    // the first part section in row 8.
    O->addWidget(lbParts, 1, 1, 6, 1);
    O->addWidget(cbAllPartSections, 7, 1);
    Row = 8;
    for (const TBoxSpec& B : PartSpecs) {
        QCheckBox* Box = MakeBox(gbOptions, B.Name, QString::fromLatin1(B.Caption), true);
        FSectionBoxes.insert(B.Section, Box);
        O->addWidget(Box, Row++, 1);
        connect(Box, &QCheckBox::clicked, this, [this] { PartSectionClick(); });
    }
    Area->addWidget(gbOptions);

    // Emptying the field turns all three buttons off, but typing turns on only two: Find Next has
    // to wait for a search to be started.
    connect(edSearch, &QLineEdit::textChanged, this, [this](const QString& Text) {
        btFindFirst->setEnabled(!Text.isEmpty());
        btReplaceAll->setEnabled(!Text.isEmpty());
        if (Text.isEmpty())
            btFindNext->setEnabled(false);
    });
    connect(edSearch, &QLineEdit::returnPressed, this, [this] { FindFirstClick(); });
    connect(cbReplace, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(cbAllGenSections, &QCheckBox::clicked, this, [this] { AllGenSectionsClick(); });
    connect(cbAllPartSections, &QCheckBox::clicked, this, [this] { AllPartSectionsClick(); });
    connect(cbAllParts, &QCheckBox::clicked, this, [this] { AllPartsClick(); });
    connect(lbParts, &QListWidget::itemChanged, this, [this] {
        // itemChanged is also sent for ticks set by code. Without this return, filling the list
        // would run the whole update once for each part.
        if (cbClickInProgress)
            return;
        bool All = true;
        for (int i = 0; i < lbParts->count(); ++i)
            All = All && lbParts->item(i)->checkState() == Qt::Checked;
        cbAllParts->setChecked(All);
        lbParts->clearSelection();
        UpdateControls();
    });
    connect(btMoreLessOptions, &QPushButton::clicked, this, [this] { ToggleOptions(); });
    connect(btFindFirst, &QPushButton::clicked, this, [this] { FindFirstClick(); });
    connect(btFindNext, &QPushButton::clicked, this, [this] { FindNextClick(); });
    connect(btReplaceAll, &QPushButton::clicked, this, [this] { ReplaceAllClick(); });
    UpdateControls();
}

// With false, the list is cut to the boxes the budgeting edition keeps; with true, or in the full
// edition, it holds every box of GenSpecs. The "All" handlers ask with false, so a hidden section
// is never ticked by "All" and never counts against it.
QList<QCheckBox*> TkrSearch::GenBoxes(bool AllOfThem) const
{
    QList<QCheckBox*> Boxes;
    if (!AllOfThem && BudgetEdition()) {
        for (TScanSection S : BudgetGen)
            Boxes << FSectionBoxes.value(S);
        return Boxes;
    }
    for (const TBoxSpec& B : GenSpecs)
        Boxes << FSectionBoxes.value(B.Section);
    return Boxes;
}

QList<QCheckBox*> TkrSearch::PartBoxes(bool AllOfThem) const
{
    QList<QCheckBox*> Boxes;
    if (!AllOfThem && BudgetEdition()) {
        for (TScanSection S : BudgetPart)
            Boxes << FSectionBoxes.value(S);
        return Boxes;
    }
    for (const TBoxSpec& B : PartSpecs)
        Boxes << FSectionBoxes.value(B.Section);
    return Boxes;
}

void TkrSearch::AllGenSectionsClick()
{
    if (cbClickInProgress)
        return;
    cbClickInProgress = true;
    for (QCheckBox* Box : GenBoxes(false))
        Box->setChecked(cbAllGenSections->isChecked());
    cbClickInProgress = false;
}

// The reverse of AllGenSectionsClick: "All" follows the single boxes. Untick one of fourteen
// ticked boxes and "All" goes off; tick it again and "All" comes back.
void TkrSearch::GenSectionClick()
{
    if (cbClickInProgress)
        return;
    cbClickInProgress = true;
    bool All = true;
    for (QCheckBox* Box : GenBoxes(false))
        All = All && Box->isChecked();
    cbAllGenSections->setChecked(All);
    cbClickInProgress = false;
}

void TkrSearch::AllPartSectionsClick()
{
    if (cbClickInProgress)
        return;
    cbClickInProgress = true;
    for (QCheckBox* Box : PartBoxes(false))
        Box->setChecked(cbAllPartSections->isChecked());
    cbClickInProgress = false;
}

void TkrSearch::PartSectionClick()
{
    if (cbClickInProgress)
        return;
    cbClickInProgress = true;
    bool All = true;
    for (QCheckBox* Box : PartBoxes(false))
        All = All && Box->isChecked();
    cbAllPartSections->setChecked(All);
    cbClickInProgress = false;
}

void TkrSearch::AllPartsClick()
{
    // The flag keeps the list's itemChanged handler quiet for each row. It is down again before
    // UpdateControls, which then sets the part boxes once for the final ticks and can also check
    // for a changed list, a step it skips while the flag is up.
    cbClickInProgress = true;
    for (int i = 0; i < lbParts->count(); ++i)
        lbParts->item(i)->setCheckState(cbAllParts->isChecked() ? Qt::Checked : Qt::Unchecked);
    cbClickInProgress = false;
    UpdateControls();
}

// The width is set together with the visibility, so the window shrinks around the search group
// when the options fold: a group 300 wide gives a window of 324. The height stays as the user left
// it.
void TkrSearch::ToggleOptions()
{
    gbOptions->setVisible(!gbOptions->isVisible());
    if (gbOptions->isVisible()) {
        resize(gbSearch->width() + gbOptions->sizeHint().width() + 32, height());
        btMoreLessOptions->setText(QStringLiteral("<< Less Options"));
    } else {
        resize(gbSearch->width() + 24, height());
        btMoreLessOptions->setText(QStringLiteral("More Options >>"));
    }
}

// Refills the list with every part ticked, so earlier choices are lost, and turns Find Next off,
// since the scan it would continue was run over the old list. Callers set FFile first, because the
// UpdateControls at the end compares it.
void TkrSearch::UpdatePartsList()
{
    cbClickInProgress = true;
    lbParts->clear();
    if (TCommandHub* Hub = InstalledHub()) {
        QStringList Parts;
        Hub->GetPartsValues(Parts, true);
        for (const QString& Text : Parts) {
            auto* Item = new QListWidgetItem(Text, lbParts);
            Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
            Item->setCheckState(Qt::Checked);
        }
    }
    cbAllParts->setChecked(true);
    cbClickInProgress = false;
    btFindNext->setEnabled(false);
    UpdateControls();
}

void TkrSearch::UpdateControls()
{
    TkrModeless::UpdateControls();
    // Another file, or another list of parts: every part searched afresh.
    if (TCommandHub* Hub = InstalledHub(); Hub && !cbClickInProgress) {
        QStringList Parts;
        Hub->GetPartsValues(Parts, true);
        QStringList Shown;
        for (int i = 0; i < lbParts->count(); ++i)
            Shown << lbParts->item(i)->text();
        // The parts are compared by their texts, in order, so a renamed or moved part also counts
        // as a new list. The file is compared too, since two files may show the same parts.
        if (Parts != Shown || Current->MyFile() != FFile) {
            // UpdatePartsList calls back into this method. With FFile already set and the list
            // just refilled, that inner call finds no difference and does the rest of the work,
            // which is why the outer one returns.
            FFile = Current->MyFile();
            UpdatePartsList();
            return;
        }
    }
    const bool Budget = BudgetEdition();
    if (Budget) {
        for (TScanSection S : BudgetHiddenGen) {
            FSectionBoxes.value(S)->setChecked(false);
            FSectionBoxes.value(S)->hide();
        }
        FSectionBoxes.value(ssCategories)->setText(QStringLiteral("Grades"));
        for (TScanSection S : {ssProcSteps, ssPartyWork, ssTravWait, ssCosts})
            FSectionBoxes.value(S)->hide();
        FSectionBoxes.value(ssDocuments)->setText(QStringLiteral("Attendances"));
    }
    // With no part ticked the part sections are disabled but keep their ticks, so they come back
    // as they were when a part is ticked again.
    bool AnyPart = false;
    for (int i = 0; i < lbParts->count(); ++i)
        AnyPart = AnyPart || lbParts->item(i)->checkState() == Qt::Checked;
    cbAllPartSections->setEnabled(AnyPart);
    // In the full edition the argument is true and all seven boxes are set; in the budgeting
    // edition it is false and only the three kept ones are.
    for (QCheckBox* Box : PartBoxes(!Budget))
        Box->setEnabled(AnyPart);
    const bool Replacing = cbReplace->isChecked();
    edReplace->setVisible(Replacing);
    cbPrompt->setVisible(Replacing);
    btReplaceAll->setVisible(Replacing);
    btFindFirst->setText(Replacing ? QStringLiteral("Replace First") : QStringLiteral("Find First"));
    btFindNext->setText(Replacing ? QStringLiteral("Replace Next") : QStringLiteral("Find Next"));
    lbParts->clearSelection();
}

void TkrSearch::showEvent(QShowEvent* Event)
{
    SetCommonName(QStringLiteral("Search Window"));
    // File and list are brought up to date before the base class shows the window, so a refresh
    // during the showing finds nothing new to load.
    FFile = Current->MyFile();
    UpdatePartsList();
    TkrModeless::showEvent(Event);
    if (TBill* Bill = Current->Bill())
        if (QListWidgetItem* Item = lbParts->item(Bill->Parts()->CurrentItemIndex()))
            lbParts->setCurrentItem(Item);
    // AllGenSectionsClick does nothing while the flag is up, so it is lowered first. The call then
    // sets the general boxes to the state of "All", undoing single choices that differ from it.
    cbClickInProgress = false;
    AllGenSectionsClick();
    // Each showing starts with the options folded away; their ticks still count for the search.
    if (gbOptions->isVisible())
        ToggleOptions();
    btFindNext->setEnabled(false);
    // The user opens the window to type what to look for.
    edSearch->setFocus();
    edSearch->selectAll();
}

void TkrSearch::keyPressEvent(QKeyEvent* Event)
{
    // Other modifiers, such as the keypad's, are masked out, so the comparison below asks for
    // exactly Ctrl, Shift and Alt.
    const auto Mods = Event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (Event->key() == Qt::Key_D && Mods == (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) {
        // The label is not just a notice: its visibility is the setting itself, which RunSearch
        // reads as ReplaceDates.
        FReplaceDatesLabel->setVisible(!FReplaceDatesLabel->isVisible());
        return;
    }
    TkrModeless::keyPressEvent(Event);
}

// A section without a box gives null from the map and counts as not ticked.
bool TkrSearch::SectionTicked(TScanSection Section) const
{
    QCheckBox* Box = FSectionBoxes.value(Section);
    return Box && Box->isChecked();
}

int TkrSearch::PartsCount() const
{
    return lbParts->count();
}

// Index is the row in the list, so it follows the order in which the hub gave the parts. A row
// outside the list answers no.
bool TkrSearch::PartTicked(int Index) const
{
    QListWidgetItem* Item = lbParts->item(Index);
    return Item && Item->checkState() == Qt::Checked;
}

void TkrSearch::FindFirstClick()
{
    // Return in the search field comes here too, even when the field is empty and the button off.
    // Copying the button's state keeps Find Next off in that case.
    btFindNext->setEnabled(btFindFirst->isEnabled());
    RunSearch(false, false);
}

void TkrSearch::FindNextClick()
{
    RunSearch(false, true);
}

void TkrSearch::ReplaceAllClick()
{
    // Turned on before the run, since the hook in RunSearch may turn it off before the totals are
    // shown.
    btFindNext->setEnabled(true);
    RunSearch(true, false);
}

void TkrSearch::RunSearch(bool bReplaceAll, bool bContinue)
{
    TCommandHub* Hub = InstalledHub();
    if (!Hub)
        return;
    THubScan::TSearchOptions O;
    // The options are read from the controls at each run, Find Next included, so a change made
    // between two hits goes to the engine with the next click.
    O.Search = edSearch->text();
    O.Replacement = edReplace->text();
    O.IgnoreCase = cbIgnoreCase->isChecked();
    O.WholeWords = cbWholeWords->isChecked();
    O.Replace = cbReplace->isChecked();
    O.Prompt = cbPrompt->isChecked();
    O.ReplaceDates = FReplaceDatesLabel->isVisible();
    // The totals are shown once Find Next is off.
    Hub->ScanEngine().SetBeforeReport([this] { btFindNext->setEnabled(false); });
    const THubScan::TSearchResult Result = Hub->ScanEngine().RunSearch(O, bReplaceAll, bContinue);
    // The hook captures this window and must not stay in the engine after the run.
    Hub->ScanEngine().SetBeforeReport({});
    // The hook may have turned the button off during the run; a hit turns it on again, so the
    // search can go on from there.
    if (Result == THubScan::TSearchResult::Found)
        btFindNext->setEnabled(true);
}

// The answers to the engine ---------------------------------------------------------

TCaseScanWindows::TCaseScanWindows(TCommandHub& Hub) : FHub(Hub)
{
    // From here the engine holds a bare pointer to this object. The destructor takes it out again,
    // so the hub must outlive this object.
    FHub.ScanEngine().SetWindows(this);
}

TCaseScanWindows::~TCaseScanWindows()
{
    // The check leaves another object's registration in place if one has taken over since.
    if (FHub.ScanEngine().Windows() == this)
        FHub.ScanEngine().SetWindows(nullptr);
}

bool TCaseScanWindows::SearchOpen() const
{
    return FSearch != nullptr;
}

// With no search window the answers here are "not ticked" and zero parts, so the engine can ask at
// any time.
bool TCaseScanWindows::SectionTicked(TScanSection Section) const
{
    return FSearch && FSearch->SectionTicked(Section);
}

int TCaseScanWindows::PartsCount() const
{
    return FSearch ? FSearch->PartsCount() : 0;
}

bool TCaseScanWindows::PartTicked(int Index) const
{
    return FSearch && FSearch->PartTicked(Index);
}

void TCaseScanWindows::FocusSearch()
{
    if (FSearch)
        FSearch->activateWindow();
}

// Goes from the object to its list, and from the list's type to the window showing such lists. An
// object whose container is not a TkrList has no row to show and is passed over.
void TCaseScanWindows::ShowObjectInGrid(TkrObj* Ob, TkrGridCol ColType, int Start, int Length)
{
    auto* List = Ob ? dynamic_cast<TkrList*>(Ob->ParentContainer()) : nullptr;
    if (!List)
        return;
    FHub.OpenOriginalWindow({Ob});
    // More than one window type may show the same type of list, so the loop goes on past a type
    // that is not open and stops at the first that is.
    for (TkrWindowType Type = 0; Type < wtNone; ++Type) {
        if (kr::WindowListDataType(Type) != List->ListType())
            continue;
        if (TkrForm* Form = OpenForm(Type)) {
            // Caption and controls are refreshed before the row is highlighted, so the highlight
            // falls on the window's present content.
            Form->UpdateCaption();
            Form->UpdateControls();
            if (Form->isMinimized())
                Form->showNormal();
            Form->raise();
            Form->HighlightText(Ob->ListIndex(), ColType, Start, Length);
            // The window's handler of the range it posts itself selects
            // nothing, and the grid opens the cell's editor once its own
            // refresh has run: the hit is selected in that editor when it
            // shows.
            if (Length > 0 && Length < 65535)
                SelectWhenEditorShows(Form, Start, Length, 50);
            return;
        }
    }
}

void TCaseScanWindows::ShowNonGrid(TkrWindowType WindowType, int CtrlIdx, int Start, int Length, TkrObj* Ob,
                                   bool OpenModal)
{
    if (WindowType == wtEditFAS || WindowType == wtEditProcEvents) {
        // The step's own modal editors; only its row is shown otherwise.
        TGridObject* Step = Ob;
        // The hit may lie in something below the step, so the parents are climbed until the step
        // itself is reached. With a null Ob, or no step above it, nothing is shown.
        while (Step && Step->ClassName() != QLatin1String("TProceduralStep"))
            Step = Step->Parent();
        if (auto* StepObj = dynamic_cast<TkrObj*>(Step)) {
            // The row is shown first so that the step is already in view behind the editor. A
            // Length of 0 asks for no selection in the cell.
            ShowObjectInGrid(StepObj, cgcDesc, 0, 0);
            if (OpenModal) {
                if (WindowType == wtEditFAS)
                    FHub.ShowEditFAS({StepObj});
                else
                    FHub.ShowEditEventsAt({StepObj}, CtrlIdx);
            }
        }
        return;
    }
    // The costs budget has its own call because it is opened at a given index; the other windows
    // are opened by type alone, and a refusal ends the showing.
    if (WindowType == wtCostsBudget)
        FHub.ShowCostsBudget(CtrlIdx);
    else if (!FHub.OpenWindow(WindowType))
        return;
    TkrForm* Form = OpenForm(WindowType);
    if (!Form)
        return;
    if (Form->isMinimized())
        Form->showNormal();
    Form->UpdateControls();
    // For these the open window is all that is shown. In the narrative window only the indexes 0
    // to 3 go on to a control: 3 is selected in, 4 and -1 are not.
    if (WindowType == wtEditBill || (WindowType == wtNarrative && (CtrlIdx < 0 || CtrlIdx >= 4)))
        return;
    QWidget* Control = Form->GetIndexedControl(CtrlIdx);
    // A control that is hidden or disabled is left alone, as it could not take the focus that
    // SelectInControl gives.
    if (Control && Control->isEnabled() && Control->isVisible() && Length < 65535)
        SelectInControl(Control, Start, Length);
}

TSpellStop TCaseScanWindows::CheckSpelling(QString& Text)
{
    const TSpellStop Stop = FChecker.Check(Text);
    // Cancel ends the walk: every later text is passed over.
    if (FChecker.Cancelled())
        FHub.ScanEngine().CheckState = scsCancelled;
    return Stop;
}

void RegisterSearchWindow(TCommandHub& Hub, TCaseScanWindows& Windows)
{
    // The slot filled here is the pointer the answers above read, so opening the window is what
    // makes its ticks visible to the engine. The opener keeps a reference to Windows, which must
    // live as long as the opener can be called.
    Hub.RegisterOpener(wtSearch, [&Windows] { TkrModeless::CreateSingleInstance(Windows.Search(), wtSearch); });
}
