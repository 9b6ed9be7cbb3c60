/*
 * Shows the preset lists of abbreviations, legal aid codes and auto codes in a grid, one section
 * at a time, and lets the user add, edit, delete, export and print their entries. A click in the
 * section box sets FSection, and the grid, the buttons and the commands work from that number.
 * SectionRows reads the chosen list in its own order, so a grid row number is also an index into
 * the list; EditEntry and DeleteBtnClick rely on this and refill the grid after a change. Exports
 * read the presets again, while printing takes its texts from the grid.
 */
#include "reference/windows/abbreviationsform.h"

#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/windowtypes.h"
#include "hub/commandhub.h"
#include "reference/codetables/laactivities.h"
#include "reference/multiexport/multiexport.h"
#include "reference/presets/presets.h"
#include "writers/exportcell.h"

#include <QtCore/QDateTime>
#include <QtCore/QSignalBlocker>
#include <QtGui/QFontDatabase>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtGui/QTextOption>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableWidget>

#include <algorithm>

namespace {

using S = TAbbreviationsForm;

// The texts and settings in which the sections differ. The texts go through QString::fromLatin1
// wherever they are used, so a character outside Latin-1 would come out garbled.
struct TSectionText
{
    const char* Caption;
    const char* Header0;
    int Width0; // 0: the grid's width less 20, one column
    // Empty for a section with a single text per entry, whose second grid column is hidden.
    const char* Header1;
    // Whether entries can be added and removed; when false, UpdateButtons leaves only Edit and
    // Print enabled.
    bool NewDelete;
    const char* DialogCaption;
    const char* Label1;
    const char* Label2;
    const char* ExportHeader0;
    const char* ExportHeader1;
    // The heading of the export and the printout. AddSectionSheet drops everything up to the first
    // space to name the sheet, so the first word must be one that can go.
    const char* Title;
};

// Indexed directly by the section constants, so the rows must keep the order of those constants. A
// row left out would still compile, with null texts at the end of the array. Row 0 is the one
// section listed when CLS() is false.
const TSectionText Sections[S::asCount] = {
    {"Abbreviations", "Abbreviation", 100, "Full text", true, "Abbreviation", "Abbreviation", "Full Text",
     "Abbreviation", "FullText", "Karvell Abbreviations"},
    {"Legal Aid Codes", "Legal Aid Code", 100, "Full text", false, "Legal Aid Code", "Abbreviation", "Full Text",
     "Abbreviation", "FullText", "Karvell Legal Aid Codes"},
    {"Auto Codes - General", "Key Word", 200, "LA Activity", true, "General Auto Code", "Keyword", "LA Activity",
     "Key Word", "LA Activity", "Karvell Auto Codes - General"},
    {"Auto Codes - Procedural Steps", "Key Word", 200, "LA Activity", true, "Procedural Step Auto Code", "Keyword",
     "LA Activity", "Key Word", "LA Activity", "Karvell Auto Codes - Procedural Steps"},
    {"Auto Codes - Parties", "Key Word", 200, "LA Activity", true, "Party Auto Code", "Keyword", "LA Activity",
     "Key Word", "LA Activity", "Karvell Auto Codes - Parties"},
    {"Auto Info", "Code", 0, "", true, "Auto Info", "Code", "", "Code", "", "Karvell Auto Additional Info"},
};

// Also guards FWarnedUnread: WarnUnread tests this first, so a section of -1 is never used as an
// index there.
bool IsAbbreviationList(int Section)
{
    return Section == S::asAbbreviations || Section == S::asCLSCodes;
}

// Null for the auto code sections. Callers use that null to move on to the other kinds of list, so
// a new "key=value" section has to be added here to be edited, deleted and counted.
TValueList* ValueListOf(TkrPresets& P, int Section)
{
    switch (Section) {
    case S::asAbbreviations: return &P.Abbreviations();
    case S::asCLSCodes: return &P.CLSAbbreviations();
    default: return nullptr;
    }
}

// A template so that one switch serves both const and non-const presets: L keeps the constness of
// what AutoCodesGeneral() returns, so const presets can give a pointer to a const list. The three
// lists must share one type. Null for every other section.
template <class P>
auto* CodeListOf(P& Presets, int Section)
{
    using L = std::remove_reference_t<decltype(Presets.AutoCodesGeneral())>;
    L* List = nullptr;
    switch (Section) {
    case S::asAutoGeneral: List = &Presets.AutoCodesGeneral(); break;
    case S::asAutoProcStep: List = &Presets.AutoCodesProcStep(); break;
    case S::asAutoParty: List = &Presets.AutoCodesParty(); break;
    default: break;
    }
    return List;
}

// The rows of a section: its two texts per entry, as stored.
QList<QPair<QString, QString>> SectionRows(const TkrPresets& P, int Section)
{
    // Entry i of the list must become row i: nothing may be sorted, filtered or merged here, or
    // editing and deleting by grid row would hit the wrong entry.
    QList<QPair<QString, QString>> Rows;
    if (Section == S::asAbbreviations || Section == S::asCLSCodes) {
        const TValueList& L = Section == S::asAbbreviations ? P.Abbreviations() : P.CLSAbbreviations();
        Rows.reserve(L.Count());
        for (int i = 0; i < L.Count(); ++i)
            Rows.append({L.Key(i), L.Value(i)});
    } else if (Section == S::asAutoInfo) {
        // These entries have a description only; the second text stays empty so that every section
        // yields pairs.
        const auto& L = P.AutoCodesAdditionalInfo();
        for (int i = 0; i < L.Count(); ++i)
            Rows.append({L.Items(i)->Description(), QString()});
    } else if (const auto* L = CodeListOf(P, Section)) {
        for (int i = 0; i < L->Count(); ++i)
            Rows.append({L->Items(i)->Description(), L->Items(i)->Value()});
    }
    return Rows;
}

// A key as the lists keep it: without the characters that split a line
// ("=") or a word (spaces) or stand for the ampersand accelerator.
QString CleanKey(QString Key)
{
    // The characters are removed, not replaced: "R&D = x" becomes "RDx". A key made only of these
    // characters ends up empty, which EditEntry tests for after this call. The value needs no such
    // treatment for "=", since a line's key ends at its first "=".
    Key.remove(u' ');
    Key.remove(u'&');
    Key.remove(u'=');
    return Key;
}

} // namespace

// --- The entry dialog ------------------------------------------------------------

TNewAbbreviationForm::TNewAbbreviationForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("NewAbbreviationForm"));
    setWindowTitle(QStringLiteral("New Abbreviation"));
    setMinimumSize(425, 157);
    resize(425, 157);
    auto* Layout = new QGridLayout(this);
    FLabel1 = new QLabel(QStringLiteral("Abbreviation"), this);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    FLabel2 = new QLabel(QStringLiteral("Full text:"), this);
    FLabel2->setObjectName(QStringLiteral("Label2"));
    FAbbrevBox = new QLineEdit(this);
    FAbbrevBox->setObjectName(QStringLiteral("AbbrevBox"));
    FFullTextBox = new QLineEdit(this);
    FFullTextBox->setObjectName(QStringLiteral("FullTextBox"));
    // Shares the layout cell of the plain text box; SetUsesCombo shows one and hides the other,
    // and a hidden widget takes no room in the layout.
    FFullTextCombo = new QComboBox(this);
    FFullTextCombo->setObjectName(QStringLiteral("FullTextCombo"));
    FFullTextCombo->setEditable(true);
    // Without this, pressing Enter in the edit line would add the typed text to the drop-down
    // list.
    FFullTextCombo->setInsertPolicy(QComboBox::NoInsert);
    FFullTextCombo->hide();
    FLabel1->setBuddy(FAbbrevBox);
    FLabel2->setBuddy(FFullTextBox);
    Layout->addWidget(FLabel1, 0, 0);
    Layout->addWidget(FAbbrevBox, 0, 1);
    Layout->addWidget(FLabel2, 1, 0);
    Layout->addWidget(FFullTextBox, 1, 1);
    Layout->addWidget(FFullTextCombo, 1, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    FOKBtn = new QPushButton(QStringLiteral("OK"), this);
    FOKBtn->setObjectName(QStringLiteral("OKBtn"));
    FOKBtn->setDefault(true);
    FCancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Buttons->addWidget(FOKBtn);
    Buttons->addWidget(FCancelBtn);
    Layout->addLayout(Buttons, 2, 0, 1, 2);
    Layout->setColumnStretch(1, 1);
    connect(FOKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Enter anywhere, the combo box's edit line included, is OK.
    for (const QKeySequence& Key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Goes through the button's click rather than accept(), so Enter does nothing whenever OK
        // is disabled.
        auto* Short = new QShortcut(Key, this);
        connect(Short, &QShortcut::activated, FOKBtn, &QPushButton::click);
    }
}

// Chooses which of the two value fields is in use. Call it before SetValueText or ValueText, which
// read and write only the field chosen here; the label's buddy moves along so that its accelerator
// reaches the visible field.
void TNewAbbreviationForm::SetUsesCombo(bool Value)
{
    FUsesCombo = Value;
    FFullTextCombo->setVisible(Value);
    FFullTextBox->setVisible(!Value);
    FLabel2->setBuddy(Value ? static_cast<QWidget*>(FFullTextCombo) : FFullTextBox);
}

// The combo box is editable, so its current text is whatever stands in the edit line, whether or
// not the list holds it.
QString TNewAbbreviationForm::ValueText() const
{
    return FUsesCombo ? FFullTextCombo->currentText() : FFullTextBox->text();
}

void TNewAbbreviationForm::SetValueText(const QString& Text)
{
    if (FUsesCombo) {
        // Gives -1 for a text not in the list. Setting that index clears the edit line, so the
        // text has to be put back afterwards: a stored value that matches no activity description
        // is still shown and kept.
        const int At = FFullTextCombo->findText(Text);
        FFullTextCombo->setCurrentIndex(At);
        FFullTextCombo->setEditText(Text);
    } else {
        FFullTextBox->setText(Text);
    }
}

// --- The window ------------------------------------------------------------------

TAbbreviationsForm::TAbbreviationsForm(QWidget* Parent) : TkrOptionDialog(Parent)
{
    setObjectName(QStringLiteral("AbbreviationsForm"));
    SetMultiTab(false);
    setMinimumSize(710, 400);
    resize(710, 400);
    FTabSheet1 = new QWidget(PageControl());
    FTabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    AddPage(FTabSheet1);
    // The page is resized by its container, not by this window directly, so its resize events are
    // watched to keep the buttons and grid in place.
    FTabSheet1->installEventFilter(this);
    FGrid = new QTableWidget(FTabSheet1);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->setColumnCount(2);
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setWordWrap(true);
    FGrid->horizontalHeader()->setStretchLastSection(false);
    FGrid->installEventFilter(this);
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { GridDblClick(); });
    // Buttons are children of the page and are placed by FormResize, not by a layout; a new button
    // must also be added to the row there.
    auto MakeButton = [this](const char* Name, const QString& Caption, void (TAbbreviationsForm::*Handler)()) {
        auto* B = new QPushButton(Caption, FTabSheet1);
        B->setObjectName(QString::fromLatin1(Name));
        connect(B, &QPushButton::clicked, this, Handler);
        return B;
    };
    FNewBtn = MakeButton("NewBtn", QStringLiteral("New"), &TAbbreviationsForm::NewBtnClick);
    FEditBtn = MakeButton("EditBtn", QStringLiteral("Edit"), &TAbbreviationsForm::EditBtnClick);
    FDeleteBtn = MakeButton("DeleteBtn", QStringLiteral("Delete"), &TAbbreviationsForm::DeleteBtnClick);
    FListBtn = MakeButton("ListBtn", QStringLiteral("List"), &TAbbreviationsForm::PrintBtnClick);
    FListBtn->hide();
    FListBtn->setEnabled(false);
    FPrintBtn = MakeButton("PrintBtn", QStringLiteral("Print"), &TAbbreviationsForm::PrintBtnClick);

    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    QMenu* Current = FPopupMenu->addMenu(QStringLiteral("Current"));
    Current->menuAction()->setObjectName(QStringLiteral("Current1"));
    QMenu* All = FPopupMenu->addMenu(QStringLiteral("All"));
    All->menuAction()->setObjectName(QStringLiteral("All1"));
    // Each action is given its object name because MenuItem finds it by that name; the menu owns
    // the action.
    auto AddItem = [this](QMenu* Menu, const char* Name, const QString& Caption, std::function<void()> Run) {
        QAction* A = Menu->addAction(Caption);
        A->setObjectName(QString::fromLatin1(Name));
        connect(A, &QAction::triggered, this, [Run = std::move(Run)] { Run(); });
    };
    AddItem(Current, "RTFCurrent", QStringLiteral("RTF"), [this] { RTFCurrentClick(); });
    AddItem(Current, "XLSCurrent", QStringLiteral("XLSX"), [this] { XLSCurrentClick(); });
    AddItem(Current, "PDFCurrent", QStringLiteral("PDF"), [this] { PDFCurrentClick(); });
    AddItem(Current, "Print1", QStringLiteral("Print"), [this] { Print1Click(); });
    AddItem(All, "RTFAll", QStringLiteral("RTF"), [this] { RTFAllClick(); });
    AddItem(All, "XLSXAll", QStringLiteral("XLSX"), [this] { XLSXAllClick(); });
    AddItem(All, "PDFAll", QStringLiteral("PDF"), [this] { PDFAllClick(); });

    // EditEntry and Print1Click run their modal dialogs through these two function members, so
    // another function can stand in for a dialog without a change to the code that uses its
    // result.
    RunEntryDialog = [](TNewAbbreviationForm& Dialog) { return Dialog.exec(); };
    PrintDialog = [this](QPrinter& Printer) {
        QPrintDialog Dialog(&Printer, this);
        return Dialog.exec() == QDialog::Accepted;
    };
    CancelBtn()->hide();
    UpdateButtons();
}

TAbbreviationsForm::~TAbbreviationsForm() = default;

// May be null; the methods that use it test for that and then do nothing or show an empty grid.
TkrPresets* TAbbreviationsForm::Presets() const
{
    return Karvell->Presets();
}

// The entries belong to the submenus, not to the popup menu itself, hence the recursive search.
// Null when no action has the name.
QAction* TAbbreviationsForm::MenuItem(const char* Name) const
{
    return FPopupMenu->findChild<QAction*>(QString::fromLatin1(Name), Qt::FindChildrenRecursively);
}

// The section number is read from the item's user data, not from its position in the box; -1 when
// nothing is selected.
int TAbbreviationsForm::Section() const
{
    const QList<QListWidgetItem*> Selected = SectionBox()->selectedItems();
    return Selected.isEmpty() ? -1 : Selected.first()->data(Qt::UserRole).toInt();
}

QString TAbbreviationsForm::SectionCaption(int Section)
{
    return Section >= 0 && Section < asCount ? QString::fromLatin1(Sections[Section].Caption) : QString();
}

QString TAbbreviationsForm::SheetTitle(int Section)
{
    return Section >= 0 && Section < asCount ? QString::fromLatin1(Sections[Section].Title) : QString();
}

// --- Showing ---------------------------------------------------------------------

void TAbbreviationsForm::showEvent(QShowEvent* Event)
{
    // Name and type are set before the base class handles the event, so that they are already in
    // place for whatever it does on showing.
    SetCommonName(QStringLiteral("Abbreviations Window"));
    SetWindowType(wtAbbreviations);
    TkrOptionDialog::showEvent(Event);
}

void TAbbreviationsForm::FormShow()
{
    TkrOptionDialog::FormShow();
    FillSections();
    CancelBtn()->hide();
    FormResize();
    SectionBox()->setFocus();
}

// Rebuilds the section box and returns to the state with nothing chosen. A section that was open
// is closed by this, since FSection becomes -1 and the buttons are disabled.
void TAbbreviationsForm::FillSections()
{
    {
        // Keeps the box from reporting selection changes while it is being cleared and filled; the
        // change is handled once, after the block, when the box is complete.
        const QSignalBlocker Block(SectionBox());
        SectionBox()->clear();
        for (int s = 0; s < (CLS() ? int(asCount) : 1); ++s)
            AddSection(SectionCaption(s), s);
        SectionBox()->clearSelection();
        SectionBox()->setCurrentItem(nullptr);
    }
    setWindowTitle(CLS() ? QStringLiteral("Abbreviations & Legal Aid Codes") : QStringLiteral("Abbreviations"));
    // No section: the blank page.
    SectionChanged();
    PageControl()->setCurrentIndex(0);
    FSection = -1;
    UpdateButtons();
}

// A hidden window is left alone, as FormShow fills the sections itself when the window opens.
void TAbbreviationsForm::CLSIPRefresh()
{
    TkrOptionDialog::CLSIPRefresh();
    if (isVisible())
        FillSections();
}

// The section is taken from the box's selection, so the number passed in is not needed.
void TAbbreviationsForm::ShowSection(int Data)
{
    SectionBoxClick();
    (void)Data;
}

// FSection is set first because UpdateGrid reads it. The warning comes last, so the list is
// already on show behind the message.
void TAbbreviationsForm::SectionBoxClick()
{
    FSection = Section();
    if (FSection >= 0)
        PageControl()->setCurrentWidget(FTabSheet1);
    UpdateGrid();
    WarnUnread(FSection);
}

void TAbbreviationsForm::WarnUnread(int Section)
{
    if (!IsAbbreviationList(Section) || FWarnedUnread[Section])
        return;
    TkrPresets* P = Presets();
    if (!P)
        return;
    const bool Unread = Section == asAbbreviations ? P->AbbreviationsUnread() : P->CLSAbbreviationsUnread();
    if (!Unread)
        return;
    // Set before the message is shown, so that each list warns at most once for this window, even
    // if the section is chosen again while the message is open.
    FWarnedUnread[Section] = true;
    Prompt().ShowMessage(QStringLiteral("The file of this list could not be read when Karvell started, so changes "
                                        "made here will not be saved."),
                         TPromptKind::Warning);
}

// The number of real entries, which can differ from the grid's row count: an empty list gives 0
// here but one blank row in the grid. Editing and deleting check their row against this number.
int TAbbreviationsForm::EntryCount(int Section) const
{
    TkrPresets* P = Presets();
    if (!P)
        return 0;
    if (TValueList* L = ValueListOf(*P, Section))
        return L->Count();
    if (Section == asAutoInfo)
        return P->AutoCodesAdditionalInfo().Count();
    if (auto* L = CodeListOf(*P, Section))
        return L->Count();
    return 0;
}

// Refills the grid from the presets. The current cell is not restored, so callers that need a
// selection call SelectRow afterwards.
void TAbbreviationsForm::UpdateGrid()
{
    const int Sec = FSection;
    TkrPresets* P = Presets();
    // Painting stays off until the new contents and sizes are set; each way out of this method has
    // to switch it on again.
    FGrid->setUpdatesEnabled(false);
    FGrid->clearContents();
    if (Sec < 0 || !P) {
        FGrid->setRowCount(0);
        FGrid->setUpdatesEnabled(true);
        UpdateButtons();
        return;
    }
    const TSectionText& T = Sections[Sec];
    FGrid->setColumnHidden(1, Sec == asAutoInfo);
    FGrid->setHorizontalHeaderLabels({QString::fromLatin1(T.Header0), QString::fromLatin1(T.Header1)});
    const QList<QPair<QString, QString>> Rows = SectionRows(*P, Sec);
    // An empty list still gets one blank row, which EditEntry and DeleteBtnClick recognise because
    // EntryCount is 0. The row count is set before the model's signals are blocked, since the view
    // must learn of added and removed rows.
    FGrid->setRowCount(std::max<int>(1, Rows.size()));
    {
        // The view learns of the new cells once, when it paints them, not
        // once per cell.
        const QSignalBlocker Quiet(FGrid->model());
        for (int r = 0; r < Rows.size(); ++r) {
            // Legal aid codes are put in capitals for display only. EditEntry therefore looks for
            // the key in capitals when it selects the edited row.
            const QString Key = Sec == asCLSCodes ? Rows[r].first.toUpper() : Rows[r].first;
            FGrid->setItem(r, 0, new QTableWidgetItem(Key));
            FGrid->setItem(r, 1, new QTableWidgetItem(Rows[r].second));
        }
    }
    // With the model's signals blocked the view was not told of the new cells, so the repaint has
    // to be asked for.
    FGrid->viewport()->update();
    GridResize();
    FGrid->setUpdatesEnabled(true);
    UpdateButtons();
}

void TAbbreviationsForm::GridResize()
{
    const int Sec = FSection;
    const int W = FGrid->width();
    if (Sec == asAutoInfo) {
        FGrid->setColumnWidth(0, std::max(20, W - 20));
    } else {
        const int W0 = Sec >= 0 ? Sections[Sec].Width0 : 100;
        FGrid->setColumnWidth(0, W0);
        // The second column takes what is left, less 30 pixels: a grid 700 wide with a first
        // column of 100 gives 570. The minimum of 20 keeps the width positive in a very narrow
        // grid.
        FGrid->setColumnWidth(1, std::max(20, W - W0 - 30));
    }
    // Column widths decide which texts wrap, so the row heights are worked out again after each
    // change of width.
    FitRows();
}

// Sets each row to one line's height, or to the height of its contents where a text has to wrap.
// Measuring goes from cheap to costly: a bound from the widest character, then a sum of cached
// widths, then the font's own measurement.
void TAbbreviationsForm::FitRows()
{
    // One line fits most rows; only a text wider than its column is
    // measured for wrapping, so a long list fills quickly.
    const QFontMetrics M(FGrid->font());
    const int Margin = 2 * FGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FGrid) + 8;
    const int LineH = M.height() + 6;
    // At least 1, so that the bound below still grows with the length of the text. Being
    // qsizetype, it also has the product with the text length worked out in that wider type.
    const qsizetype MaxW = std::max(1, M.maxWidth());
    // Widths of the first 256 characters, measured once per call. A text with any character beyond
    // them skips the sum and is measured as a whole.
    int Advances[256];
    for (int i = 0; i < 256; ++i)
        Advances[i] = M.horizontalAdvance(QChar(char16_t(i)));
    QHeaderView* Rows = FGrid->verticalHeader();
    Rows->setMinimumSectionSize(1);
    Rows->setDefaultSectionSize(LineH);
    const int Cols = FGrid->isColumnHidden(1) ? 1 : 2;
    for (int r = 0; r < FGrid->rowCount(); ++r) {
        bool Wraps = false;
        for (int c = 0; c < Cols && !Wraps; ++c)
            if (QTableWidgetItem* Item = FGrid->item(r, c)) {
                const QString Text = Item->text();
                const int Room = FGrid->columnWidth(c) - Margin;
                // No character is wider than the widest: short texts fit
                // unmeasured. Others are summed from cached advances and
                // shaped only when the sum is near the edge.
                if (qsizetype(Room) >= Text.size() * MaxW)
                    continue;
                int Sum = 0;
                bool Latin = true;
                for (QChar Ch : Text) {
                    if (Ch.unicode() >= 256) {
                        Latin = false;
                        break;
                    }
                    Sum += Advances[Ch.unicode()];
                }
                // The sum ignores kerning and shaping, so a margin of 5% and 4 pixels is left on
                // both sides. With 250 pixels of room, a sum of 200 fits (214 < 250), 300 wraps
                // (281 > 250), and 240 lies between (256 and 224), so the text is measured
                // exactly.
                if (Latin && Sum + Sum / 20 + 4 < Room)
                    continue;
                if (Latin && Sum - Sum / 20 - 4 > Room)
                    Wraps = true;
                else
                    Wraps = M.horizontalAdvance(Text) > Room;
            }
        if (Wraps) {
            FGrid->resizeRowToContents(r);
            if (Rows->sectionSize(r) < LineH)
                Rows->resizeSection(r, LineH);
        }
        else if (Rows->sectionSize(r) != LineH)
            Rows->resizeSection(r, LineH);
    }
}

// Works from FSection alone and not from the entry count: Edit and Print stay enabled for an empty
// list, and EditEntry does the row check itself.
void TAbbreviationsForm::UpdateButtons()
{
    const int Sec = FSection;
    const bool Any = Sec >= 0;
    const bool NewDelete = Any && Sections[Sec].NewDelete;
    FNewBtn->setEnabled(NewDelete);
    FDeleteBtn->setEnabled(NewDelete);
    FEditBtn->setEnabled(Any);
    FPrintBtn->setEnabled(Any);
}

void TAbbreviationsForm::resizeEvent(QResizeEvent* Event)
{
    TkrOptionDialog::resizeEvent(Event);
    FormResize();
}

void TAbbreviationsForm::FormResize()
{
    // The five buttons in a row 8 pixels above the page's bottom; the grid
    // above them, 10 pixels narrower than the page.
    const int PageW = FTabSheet1->width();
    const int PageH = FTabSheet1->height();
    int X = 5;
    const int BtnH = FNewBtn->sizeHint().height();
    const int BtnY = PageH - 8 - BtnH;
    for (QPushButton* B : {FNewBtn, FEditBtn, FDeleteBtn, FListBtn, FPrintBtn}) {
        // isHidden() is true only for a button hidden on purpose, not for one whose window is not
        // yet shown, so the row can be laid out before the window appears. A hidden button leaves
        // no gap.
        if (B->isHidden())
            continue;
        B->setGeometry(X, BtnY, 80, BtnH);
        X += 88;
    }
    // The 13 taken off the height are the 5 above the grid and the 8 between grid and buttons:
    // with the buttons at 338 the grid is 325 high and ends at 330. The minimums keep a very small
    // page from giving a negative size.
    FGrid->setGeometry(5, 5, std::max(50, PageW - 10), std::max(50, BtnY - 8 - 5));
}

bool TAbbreviationsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FGrid && Event->type() == QEvent::Resize)
        GridResize();
    else if (Watched == FTabSheet1 && Event->type() == QEvent::Resize)
        FormResize();
    // The events are only observed; the base class still decides whether they go on to the watched
    // widget.
    return TkrOptionDialog::eventFilter(Watched, Event);
}

void TAbbreviationsForm::FormClose()
{
    TkrOptionDialog::FormClose();
    // The auto info section hides the second column; both are shown again on closing.
    FGrid->setColumnHidden(0, false);
    FGrid->setColumnHidden(1, false);
}

// --- New, edit and delete -------------------------------------------------------

bool TAbbreviationsForm::CheckForCLSCOdes(const QString& Key) const
{
    // An empty key cannot clash with a code, so it passes here; EditEntry deals with it later.
    if (Key.isEmpty())
        return true;
    TkrPresets* P = Presets();
    if (!P)
        return true;
    const TValueList& Codes = P->CLSAbbreviations();
    for (int i = 0; i < Codes.Count(); ++i)
        if (Codes.Key(i).compare(Key, Qt::CaseInsensitive) == 0) {
            Prompt().ShowMessage(QStringLiteral("You may not define here any abbreviation that is already defined on "
                                                "the Legal Aid Codes page.  You may change the description applied "
                                                "to that abbreviation on the Legal Aid Codes page."),
                                 TPromptKind::Warning);
            return false;
        }
    return true;
}

// Exact comparison, case included, with the text as the grid shows it; -1 when no row matches.
int TAbbreviationsForm::GridRowForKey(const QString& Key) const
{
    for (int r = 0; r < FGrid->rowCount(); ++r)
        if (QTableWidgetItem* Item = FGrid->item(r, 0); Item && Item->text() == Key)
            return r;
    return -1;
}

void TAbbreviationsForm::SelectRow(int Row)
{
    if (FGrid->rowCount() == 0)
        return;
    // Lets callers pass a row just outside the grid: deleting row 0 asks for row -1 and gets row
    // 0.
    Row = std::clamp(Row, 0, FGrid->rowCount() - 1);
    FGrid->setCurrentCell(Row, 0);
    FGrid->selectRow(Row);
}

void TAbbreviationsForm::NewBtnClick()
{
    if (FNewBtn->isEnabled())
        EditEntry(false);
}

void TAbbreviationsForm::EditBtnClick()
{
    EditEntry(true);
}

void TAbbreviationsForm::GridDblClick()
{
    if (FEditBtn->isEnabled())
        FEditBtn->click();
}

// Adds an entry, or edits the one in the current row. The lists are left alone until the dialog
// has been accepted with a usable key, so cancelling at any point changes nothing.
void TAbbreviationsForm::EditEntry(bool EditMode)
{
    const int Sec = FSection;
    TkrPresets* P = Presets();
    if (Sec < 0 || !P)
        return;
    const int Count = EntryCount(Sec);
    const int Row = FGrid->currentRow();
    // The blank row of an empty list passes the test for a current row but not the one against
    // Count.
    if (EditMode && (Count == 0 || Row < 0 || Row >= Count))
        return;
    const TSectionText& T = Sections[Sec];
    TNewAbbreviationForm Dialog(this);
    Dialog.setWindowTitle(QString::fromLatin1(T.DialogCaption));
    Dialog.Label1()->setText(QString::fromLatin1(T.Label1));
    Dialog.Label2()->setText(QString::fromLatin1(T.Label2));
    // Legal aid codes are fixed; only their full text can be changed, so the focus goes to that
    // field further down.
    const bool KeyEditable = Sec != asCLSCodes;
    Dialog.AbbrevBox()->setEnabled(KeyEditable);
    const bool Combo = Sec == asAutoGeneral || Sec == asAutoProcStep || Sec == asAutoParty;
    Dialog.SetUsesCombo(Combo);
    if (Combo) {
        QStringList Names;
        GetLAActivityDescriptions(Names);
        // The list must be filled before SetValueText, which looks for the stored value in it.
        Dialog.FullTextCombo()->addItems(Names);
    }
    Dialog.FullTextBox()->setEnabled(Sec != asAutoInfo);

    auto CellText = [this, Row](int Col) {
        QTableWidgetItem* Item = FGrid->item(Row, Col);
        return Item ? Item->text() : QString();
    };
    // Taken from the grid, so a legal aid code arrives here in capitals and is written back to the
    // list in capitals.
    QString Key = EditMode ? CellText(0) : QString();
    QString Value = EditMode ? CellText(1) : QString();
    // Runs the dialog again for as long as the key is already a legal aid code. When adding, the
    // refused texts are offered again for correction; when editing, the fields go back to what the
    // grid shows.
    for (;;) {
        Dialog.AbbrevBox()->setText(Key);
        Dialog.SetValueText(Value);
        if (KeyEditable) {
            Dialog.AbbrevBox()->setFocus();
            Dialog.AbbrevBox()->selectAll();
        } else if (Combo) {
            Dialog.FullTextCombo()->setFocus();
        } else {
            Dialog.FullTextBox()->setFocus();
        }
        if (RunEntryDialog(Dialog) != QDialog::Accepted)
            return;
        Key = Dialog.AbbrevBox()->text();
        Value = Dialog.ValueText();
        if (Sec == asAbbreviations && !CheckForCLSCOdes(Key)) {
            if (EditMode) {
                Key = CellText(0);
                Value = CellText(1);
            }
            continue;
        }
        break;
    }
    // Done after the dialog loop, so from here on the key may be shorter than what was typed, or
    // empty.
    Key = CleanKey(Key);

    if (TValueList* L = ValueListOf(*P, Sec)) {
        // A key holds letters; an empty one would write a line with no key.
        if (Key.isEmpty()) {
            if (EditMode)
                SelectRow(Row);
            return;
        }
        if (EditMode) {
            // Another entry's key: the edited entry stays as it was.
            for (int i = 0; i < L->Count(); ++i)
                if (i != Row && L->Key(i).compare(Key, Qt::CaseInsensitive) == 0) {
                    SelectRow(Row);
                    return;
                }
            // A sorted list refuses to change a line in place, and a new key may belong elsewhere,
            // so the entry is removed and added again. The duplicate check must come first:
            // AddKeyValue does nothing when the key exists, and the entry just deleted would then
            // be lost.
            L->Delete(Row);
        }
        // For a new entry this does nothing if the key exists in any case; the existing entry
        // keeps its value, and the dialog's text is dropped without a message.
        L->AddKeyValue(Key, Value);
    } else if (Sec == asAutoInfo) {
        auto& List = P->AutoCodesAdditionalInfo();
        if (EditMode) {
            List.Items(Row)->SetDescription(Key);
        } else {
            // The list takes over the ownership of the new preset.
            auto Made = std::make_unique<TkrPreset>();
            Made->SetDescription(Key);
            List.Add(std::move(Made));
        }
    } else if (auto* List = CodeListOf(*P, Sec)) {
        if (EditMode) {
            List->Items(Row)->SetDescription(Key);
            List->Items(Row)->SetValue(Value);
        } else {
            auto Made = std::make_unique<TValuePreset>();
            Made->SetDescription(Key);
            Made->SetValue(Value);
            List->Add(std::move(Made));
        }
    }
    UpdateGrid();
    // The refill may have put the entry in another row, so it is looked up by its key as
    // displayed. If that finds nothing, the first row is selected.
    const int Found = GridRowForKey(Sec == asCLSCodes ? Key.toUpper() : Key);
    SelectRow(Found >= 0 ? Found : 0);
}

void TAbbreviationsForm::DeleteBtnClick()
{
    const int Sec = FSection;
    TkrPresets* P = Presets();
    if (Sec < 0 || !P || !FDeleteBtn->isEnabled())
        return;
    const int Row = FGrid->currentRow();
    // The blank row of an empty list holds nothing to delete.
    if (Row < 0 || Row >= EntryCount(Sec))
        return;
    // Cancel is given as the last argument too, and any answer other than Ok leaves the entry in
    // place.
    if (Prompt().Ask(QStringLiteral("Do you want to delete this item?"), TPromptKind::Warning,
                     {TPromptAnswer::Ok, TPromptAnswer::Cancel}, TPromptAnswer::Cancel)
        != TPromptAnswer::Ok)
        return;
    if (TValueList* L = ValueListOf(*P, Sec))
        L->Delete(Row);
    else if (Sec == asAutoInfo)
        P->AutoCodesAdditionalInfo().Delete(Row);
    else if (auto* L = CodeListOf(*P, Sec))
        L->Delete(Row);
    UpdateGrid();
    // The row above the deleted one, or the last.
    const int Last = FGrid->rowCount() - 1;
    // Of five entries, deleting row 3 leaves rows 0 to 3 and selects row 2. Deleting row 0 gives
    // -1, which SelectRow raises to 0.
    SelectRow(Row - 1 < Last ? Row - 1 : Last);
}

// Ctrl+Shift with D, E, N or P presses the matching button. The key counts as handled even when
// the button is disabled, so it does not go on to the base class; with Alt held as well it is not
// taken here.
bool TAbbreviationsForm::FormShortCut(int& Key, int ShiftState)
{
    const bool CtrlShift = (ShiftState & kr::ssCtrl) && (ShiftState & kr::ssShift) && !(ShiftState & kr::ssAlt);
    if (CtrlShift) {
        QPushButton* Button = nullptr;
        switch (Key) {
        case 'D': Button = FDeleteBtn; break;
        case 'E': Button = FEditBtn; break;
        case 'N': Button = FNewBtn; break;
        case 'P': Button = FPrintBtn; break;
        default: break;
        }
        if (Button) {
            if (Button->isEnabled() && FSection >= 0)
                Button->click();
            return true;
        }
    }
    return TkrOptionDialog::FormShortCut(Key, ShiftState);
}

// --- Export ----------------------------------------------------------------------

void TAbbreviationsForm::AddSectionSheet(TMultiExport& Export, const TkrPresets& Presets, int Section)
{
    if (Section < 0 || Section >= asCount)
        return;
    const TSectionText& T = Sections[Section];
    const QString Title = QString::fromLatin1(T.Title);
    // "Karvell Auto Codes - General" gives "Auto Codes - General". Without a space indexOf returns
    // -1, and the whole title is used.
    const QString Name = Title.mid(Title.indexOf(u' ') + 1);
    TmeSheet* Sheet = Export.AddSheet(Name, -1);
    Sheet->SetTitle(Title);
    const bool Two = Section != asAutoInfo;
    if (Two) {
        Sheet->AddColumn(20);
        Sheet->AddColumn(80);
    } else {
        Sheet->AddColumn(100);
    }
    const int Cols = Two ? 2 : 1;
    const int TitleRow = Sheet->NewRow();
    TmeCell* Head = Sheet->Cell(0, TitleRow);
    Head->SetCellText(Title);
    Head->SetBold(true);
    Head->SetFontSize(16);
    Head->SetHAlign(paCentre);
    Head->SetHeight(600);
    if (Two) {
        // The title spans both columns: the first cell starts the merge and holds the text, the
        // second only joins it.
        Head->SetHMerge(mtFirst);
        Sheet->Cell(1, TitleRow)->SetHMerge(mtMerge);
    }
    const int HeaderRow = Sheet->NewRow();
    const QString Headers[2] = {QString::fromLatin1(T.ExportHeader0), QString::fromLatin1(T.ExportHeader1)};
    for (int c = 0; c < Cols; ++c) {
        TmeCell* Cell = Sheet->Cell(c, HeaderRow);
        Cell->SetCellText(Headers[c]);
        Cell->SetBold(true);
        Cell->AllBorders();
    }
    for (const auto& [Key, Text] : SectionRows(Presets, Section)) {
        const int Row = Sheet->NewRow();
        TmeCell* First = Sheet->Cell(0, Row);
        First->SetCellText(Key);
        First->AllBorders();
        if (Two) {
            TmeCell* Second = Sheet->Cell(1, Row);
            Second->SetCellText(Text);
            Second->AllBorders();
        }
    }
}

// Exports the open section or all listed ones to a file the user names. False when there is
// nothing to export, no file name results or writing fails; a message appears here only when the
// export left an error text.
bool TAbbreviationsForm::ExportSections(bool All, int ExportType)
{
    TkrPresets* P = Presets();
    if (!P)
        return false;
    QList<int> Chosen;
    if (All) {
        // Goes by the items in the section box, so "All" covers the sections the user can see and
        // no others.
        for (int i = 0; i < SectionBox()->count(); ++i)
            Chosen << SectionBox()->item(i)->data(Qt::UserRole).toInt();
    } else if (FSection >= 0) {
        Chosen << FSection;
    }
    if (Chosen.isEmpty())
        return false;
    // With one section listed, "All" is named like that section: "Abbreviations.rtf" rather than
    // the joint name.
    const bool Whole = All && SectionBox()->count() > 1;
    const QString Name = Whole ? QStringLiteral("Abbreviations and Legal Aid Codes") : SectionCaption(Chosen.first());
    // Indexed by the export type, so the order must match the values of etRTF, etXLSX and etPDF.
    static const char* const Extensions[] = {".rtf", ".xlsx", ".pdf"};
    QString FileName = Name + QString::fromLatin1(Extensions[std::clamp(ExportType, 0, 2)]);
    // FileName is tested after the call and used from then on as the call leaves it, so an empty
    // name also ends the export.
    if (!TMultiExport::ValidateFileName(FileName, QStringLiteral("Save ") + Name, ExportType) || FileName.isEmpty())
        return false;
    TMultiExport Export(FileName, All ? QStringLiteral("Karvell Abbreviations and CLS Codes") : Name);
    for (int Section : Chosen)
        AddSectionSheet(Export, *P, Section);
    bool Written = false;
    switch (ExportType) {
    case TMultiExport::etXLSX: Written = Export.ExportXLSX(); break;
    case TMultiExport::etPDF: Written = Export.ExportPDF(); break;
    default: Written = Export.ExportRTF(); break;
    }
    if (!Written && !Export.Error().isEmpty())
        Prompt().ShowMessage(Export.Error(), TPromptKind::Error);
    return Written;
}

void TAbbreviationsForm::RTFCurrentClick() { ExportSections(false, TMultiExport::etRTF); }
void TAbbreviationsForm::XLSCurrentClick() { ExportSections(false, TMultiExport::etXLSX); }
void TAbbreviationsForm::PDFCurrentClick() { ExportSections(false, TMultiExport::etPDF); }
void TAbbreviationsForm::RTFAllClick() { ExportSections(true, TMultiExport::etRTF); }
void TAbbreviationsForm::XLSXAllClick() { ExportSections(true, TMultiExport::etXLSX); }
void TAbbreviationsForm::PDFAllClick() { ExportSections(true, TMultiExport::etPDF); }

// --- Print -----------------------------------------------------------------------

namespace {

// Prints the grid's visible columns: date and time top left, the title top
// right, "Page n/m" at the bottom centre, the header row on every page.
void PrintGrid(QPrinter& Printer, const QTableWidget& Grid, const QString& Title)
{
    QPainter Painter;
    if (!Painter.begin(&Printer))
        throw std::runtime_error("The printer could not be started.");
    QFont Font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    Font.setPointSize(8);
    Painter.setFont(Font);
    // Measured for the printer, not the screen: at printer resolution the same 8 points are many
    // more pixels, and every height and wrap below depends on it.
    const QFontMetrics M(Font, &Printer);
    const QRect Page = Printer.pageLayout().paintRectPixels(Printer.resolution());
    // Starts at 0,0 because the painter's origin is the corner of the printable area, not of the
    // paper.
    const QRect Area(0, 0, Page.width(), Page.height());
    const int Line = M.height();
    const int Pad = M.averageCharWidth() / 2 + 1;
    // Two lines are kept free at the top and at the bottom: one for the stamp and title or the
    // page number, one as a gap.
    const int Top = Line * 2;
    const int Bottom = Area.height() - Line * 2;

    QList<int> Cols;
    int TotalW = 0;
    for (int c = 0; c < Grid.columnCount(); ++c)
        if (!Grid.isColumnHidden(c)) {
            Cols << c;
            TotalW += Grid.columnWidth(c);
        }
    QList<int> Widths;
    // Keeps the proportions of the screen: columns of 100 and 570 on an area 4000 wide become 597
    // and 3402. Rounding down means the table never exceeds the area.
    for (int c : Cols)
        Widths << (TotalW > 0 ? Area.width() * Grid.columnWidth(c) / TotalW : Area.width() / int(Cols.size()));
    // The texts are measured at the column width less the padding on both sides, the same inner
    // width DrawRow draws them in. The two must stay alike, or texts would be cut off or run into
    // the next row.
    auto RowHeight = [&](const QStringList& Texts) {
        int H = Line;
        for (int i = 0; i < Texts.size(); ++i)
            H = std::max(H, M.boundingRect(QRect(0, 0, Widths[i] - 2 * Pad, 100000), Qt::TextWordWrap, Texts[i])
                                .height());
        return H + 2 * Pad;
    };
    QStringList Header;
    for (int c : Cols)
        Header << (Grid.horizontalHeaderItem(c) ? Grid.horizontalHeaderItem(c)->text() : QString());
    QList<QStringList> Rows;
    for (int r = 0; r < Grid.rowCount(); ++r) {
        QStringList Texts;
        for (int c : Cols)
            Texts << (Grid.item(r, c) ? Grid.item(r, c)->text() : QString());
        Rows << Texts;
    }
    // Pages first, so that each knows the count.
    const int HeaderH = RowHeight(Header);
    // Starts with one empty page, so the page list is never empty and last() is always valid.
    QList<QList<int>> Pages{{}};
    int Y = Top + HeaderH;
    for (int r = 0; r < Rows.size(); ++r) {
        const int H = RowHeight(Rows[r]);
        // With Top 100, Bottom 2900 and header and rows 60 high, rows start at 160; 45 of them end
        // at 2860 and the 46th would reach 2920, so it opens a new page. A row too tall for any
        // page is still placed once its page is empty, which avoids a blank page before it.
        if (Y + H > Bottom && !Pages.last().isEmpty()) {
            Pages.append(QList<int>());
            Y = Top + HeaderH;
        }
        Pages.last() << r;
        Y += H;
    }
    const QString Stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    auto DrawRow = [&](const QStringList& Texts, int At, int H, bool Bold) {
        QFont F = Font;
        F.setBold(Bold);
        Painter.setFont(F);
        int X = 0;
        for (int i = 0; i < Texts.size(); ++i) {
            const QRect Cell(X, At, Widths[i], H);
            Painter.drawRect(Cell);
            Painter.drawText(Cell.adjusted(Pad, Pad, -Pad, -Pad), Qt::TextWordWrap, Texts[i]);
            X += Widths[i];
        }
        // Back to the normal font, which the stamp, title and page number are drawn in.
        Painter.setFont(Font);
    };
    for (int p = 0; p < Pages.size(); ++p) {
        // Beginning to paint has already opened the first page, so only later ones need this.
        if (p > 0)
            Printer.newPage();
        Painter.drawText(QRect(0, 0, Area.width(), Line), Qt::AlignLeft, Stamp);
        Painter.drawText(QRect(0, 0, Area.width(), Line), Qt::AlignRight, Title);
        int At = Top;
        DrawRow(Header, At, HeaderH, true);
        At += HeaderH;
        for (int r : Pages[p]) {
            // Must give the same height as when the pages were divided, otherwise rows would run
            // past the bottom.
            const int H = RowHeight(Rows[r]);
            DrawRow(Rows[r], At, H, false);
            At += H;
        }
        Painter.drawText(QRect(0, Area.height() - Line, Area.width(), Line), Qt::AlignHCenter,
                         QStringLiteral("Page %1/%2").arg(p + 1).arg(Pages.size()));
    }
    if (!Painter.end())
        throw std::runtime_error("The printer did not finish the document.");
}

} // namespace

void TAbbreviationsForm::PrintBtnClick()
{
    if (!FPrintBtn->isEnabled())
        return;
    // Opens the menu just below the button and returns at once; the chosen entry then runs its own
    // handler.
    FPopupMenu->popup(FPrintBtn->mapToGlobal(QPoint(0, FPrintBtn->height())));
}

void TAbbreviationsForm::Print1Click()
{
    if (FSection < 0)
        return;
    QPrinter Printer(QPrinter::HighResolution);
    // The dialog comes before PrintGrid because the printer, paper and resolution may change in
    // it, and PrintGrid reads them from the printer.
    if (!PrintDialog(Printer))
        return;
    // PrintGrid throws when the printer cannot start or finish the document; the error is shown
    // here so that it does not escape into Qt's event handling.
    try {
        PrintGrid(Printer, *FGrid, SheetTitle(FSection));
    } catch (const std::exception& E) {
        Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
    }
}

// --- The opener ------------------------------------------------------------------

void RegisterAbbreviationsWindow(TCommandHub& Hub)
{
    // Each opening makes a new window that lives until its modal run ends, so the chosen section
    // and the record of warnings shown do not carry over to the next opening.
    Hub.RegisterOpener(wtAbbreviations, [] {
        TAbbreviationsForm Form;
        Form.exec();
    });
}
