/*
 * Takes user input through the constructor's signal connections and an event filter on the
 * description box, and writes to an item what differs from the values kept at the start.
 * TempRecoverability is the working value of the recoverability controls: their handlers set it,
 * and ShowRecoverability brings the radio items and percentage box into line. FUpdating silences
 * the description, phase and task handlers while boxes are being filled. The current PTA mode
 * decides which phase field is used and whether task and activity are written.
 */
#include "windows/editors/work/workeditwindow.h"

#include "core/framework/moneyhelpers.h"
#include "core/model/work.h"
#include "core/model/workhub.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/krgrid.h"
#include "grid/wrappers/kredit.h"
#include "windows/editors/items/editorcontrols.h"
#include "windows/editors/items/recordedit.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

namespace kr {

bool ShowsOtherThan(const QLineEdit* Box, const QString& Kept) { return Box->text() != Kept; }
bool ShowsOtherThan(const QComboBox* Box, const QString& Kept) { return ShownListText(Box) != Kept; }
// Compares the state as a number (0 unchecked, 1 partial, 2 checked), so a box left partially
// checked counts as unchanged.
bool ShowsOtherThan(const QCheckBox* Box, int Kept) { return Box->checkState() != Kept; }

QString ShortcutMoneyText(Currency Value) { return RoundMoney(Value).ToFixedText(2); }

} // namespace kr

namespace {

QTextEdit* DescriptionBox(QWidget* Parent, const char* Name, bool Spelling)
{
    QTextEdit* Box = nullptr;
    if (Spelling) {
        // The words the program's speller does not know are marked as typed.
        auto* Checked = new TkrAddictSpellRichEdit(Parent);
        // Without grid services the box still works, but has no speller set.
        if (TGridFrameServices* Services = kr::GridFrameServices())
            Checked->SetSpeller(Services->Speller());
        Box = Checked;
    } else {
        Box = new QTextEdit(Parent);
    }
    Box->setObjectName(QLatin1String(Name));
    // Data text is never markup.
    Box->setAcceptRichText(false);
    Box->setTabChangesFocus(true);
    // Four text lines and 10 pixels over: a line spacing of 15 gives a height of 70.
    Box->setFixedHeight(Box->fontMetrics().lineSpacing() * 4 + 10);
    return Box;
}

QComboBox* Combo(QWidget* Parent, const char* Name)
{
    auto* Box = new QComboBox(Parent);
    Box->setObjectName(QLatin1String(Name));
    Box->setEditable(true);
    // Without this, Enter in the editable box would add the typed text to its list.
    Box->setInsertPolicy(QComboBox::NoInsert);
    return Box;
}

} // namespace

TWorkEditWindow::TWorkEditWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    QWidget* C = ClientArea();
    FDescLabel = new QLabel(QStringLiteral("Description"), C);
    FDescLabel->setObjectName(QStringLiteral("DescLabel"));
    FDescBox = DescriptionBox(C, "DescBox", true);
    FImportDescBox = DescriptionBox(C, "ImportDescBox", false);
    FImportDescBox->setReadOnly(true);
    FImportDescBox->hide();
    FImportDescBtn = new QToolButton(C);
    FImportDescBtn->setObjectName(QStringLiteral("ImportDescBtn"));
    FImportDescBtn->setText(QStringLiteral("Import"));
    FImportDescBtn->setToolTip(QStringLiteral("Show the original import description"));
    FImportDescBtn->setCheckable(true);
    FDescBox->installEventFilter(this);
    connect(FDescBox, &QTextEdit::textChanged, this, [this] { DescBoxChange(); });
    connect(FImportDescBtn, &QToolButton::clicked, this, [this] { ImportDescBtnClick(); });

    FRecoverabilityBox = new QGroupBox(QStringLiteral("Recoverability"), C);
    FRecoverabilityBox->setObjectName(QStringLiteral("RecoverabilityBox"));
    auto* RLayout = new QHBoxLayout(FRecoverabilityBox);
    FRecoverabilityGroup = new QButtonGroup(this);
    FRecoverabilityGroup->setExclusive(true);
    const char* Names[4] = {"Green", "Yellow", "Red", "Solicitor/Client"};
    for (int I = 0; I < 4; ++I) {
        FRecoverabilityItems[I] = new QRadioButton(QLatin1String(Names[I]), FRecoverabilityBox);
        // The button id is the item's index, 0 to 3. RecoverabilityBoxClick, RecoverabilityChanged
        // and RecoverabilityToWrite rely on these numbers, so the order of Names must not change
        // alone.
        FRecoverabilityGroup->addButton(FRecoverabilityItems[I], I);
        RLayout->addWidget(FRecoverabilityItems[I]);
        if (I == 1) {
            FRecoverabilityPercentageBox = kr::NamedLine(FRecoverabilityBox, "RecoverabilityPercentageBox");
            FRecoverabilityPercentageBox->setMaximumWidth(50);
            RLayout->addWidget(FRecoverabilityPercentageBox);
        }
    }
    connect(FRecoverabilityGroup, &QButtonGroup::idClicked, this, [this](int Id) { RecoverabilityBoxClick(Id); });
    connect(FRecoverabilityPercentageBox, &QLineEdit::editingFinished, this, [this] { RecoverabilityPercentageBoxExit(); });

    FPhaseLabel = new QLabel(QStringLiteral("Phase"), C);
    FPhaseBox = Combo(C, "PhaseBox");
    FPhaseBox->setEditable(false);
    FTaskLabel = new QLabel(QStringLiteral("Task"), C);
    FTaskBox = Combo(C, "TaskBox");
    FActivityLabel = new QLabel(QStringLiteral("Activity"), C);
    FActivityBox = Combo(C, "ActivityBox");
    FImpliedPhase = new QLabel(C);
    FImpliedPhase->setObjectName(QStringLiteral("lbImpliedPhase"));
    FImpliedPhase->hide();
    connect(FPhaseBox, &QComboBox::currentIndexChanged, this, [this] { PhaseBoxChange(); });
    // Unlike currentIndexChanged, activated also fires when the user picks the phase already
    // shown, so the task list is refilled then too.
    connect(FPhaseBox, &QComboBox::activated, this, [this] { PhaseBoxDropUp(); });
    connect(FTaskBox, &QComboBox::currentTextChanged, this, [this] { TaskBoxChange(); });
}

// The description ------------------------------------------------------------------------

QString TWorkEditWindow::DescText() const { return FDescBox->toPlainText(); }

void TWorkEditWindow::SetDescText(const QString& Text)
{
    // Replacing the selection through a cursor is one undoable edit, whereas setPlainText would
    // clear the box's undo history.
    QTextCursor Cursor(FDescBox->document());
    Cursor.select(QTextCursor::Document);
    Cursor.insertText(Text);
}

void TWorkEditWindow::UpdateDescriptionView()
{
    const QString Import = FImportDescBox->toPlainText();
    // There is nothing to show when the import text is empty or equals the description. The button
    // may stay checked while disabled, which is why the next line tests both.
    FImportDescBtn->setEnabled(!Import.isEmpty() && Import != DescText());
    const bool ShowImport = FImportDescBtn->isChecked() && FImportDescBtn->isEnabled();
    // The import box is in no layout here, so it takes over the description box's current place at
    // each update.
    FImportDescBox->setGeometry(FDescBox->geometry());
    FImportDescBox->setVisible(ShowImport);
    FDescBox->setVisible(!ShowImport);
    FDescLabel->setText(ShowImport ? QStringLiteral("Original Import Description") : QStringLiteral("Description"));
}

void TWorkEditWindow::DescBoxChange()
{
    // Code that changes the text while FUpdating is set has to call UpdateDescriptionView itself
    // afterwards.
    if (!FUpdating)
        UpdateDescriptionView();
}

void TWorkEditWindow::ImportDescBtnClick() { UpdateDescriptionView(); }

void TWorkEditWindow::DescBoxKeyUp(int Key)
{
    // Drops control characters such as Backspace (8), so deleting does not bring a completion
    // back, and codes beyond 16 bits, such as Qt's Enter keys.
    if (Key < 32 || Key > 0xFFFF)
        return;
    QTextCursor Cursor = FDescBox->textCursor();
    // Typed text is what lies before the caret; a selection is a completion
    // already shown.
    const QString Text = DescText();
    const int Typed = Cursor.hasSelection() ? Cursor.selectionStart() : Cursor.position();
    // Completes only with the caret at the very end. When "Telephone" is shown with "ephone"
    // selected, Typed is 3 and the size 9, so a second completion is not started.
    if (Text.isEmpty() || Typed <= 0 || Typed != Text.size())
        return;
    for (const QString& Preset : CompletionTexts()) {
        // The preset must be longer than the typed text and begin with it in either case: "tel"
        // matches "Telephone", and the typed letters then take the preset's capitals too.
        if (Preset.size() <= Typed || QStringView(Preset).left(Typed).compare(Text, Qt::CaseInsensitive) != 0)
            continue;
        // Blocking the box's signals keeps DescBoxChange from running on this replacement, so the
        // view is updated by hand below.
        const QSignalBlocker Block(FDescBox);
        SetDescText(Preset);
        QTextCursor Select(FDescBox->document());
        // The anchor goes behind the typed part and the caret to the end, so the next character
        // typed replaces the suggested rest.
        Select.setPosition(Typed);
        Select.setPosition(static_cast<int>(Preset.size()), QTextCursor::KeepAnchor);
        FDescBox->setTextCursor(Select);
        FSuggesting = true;
        UpdateDescriptionView();
        return;
    }
}

bool TWorkEditWindow::DescBoxKeyDown(int Key)
{
    if (!FSuggesting)
        return false;
    // Another key ends the suggestion and still reaches the box, where typing replaces the
    // selected rest.
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter) {
        FSuggesting = false;
        return false;
    }
    // Moving the caret to the end drops the selection and so keeps the whole text. Returning true
    // stops Enter from also breaking the line.
    QTextCursor Cursor = FDescBox->textCursor();
    Cursor.movePosition(QTextCursor::End);
    FDescBox->setTextCursor(Cursor);
    FSuggesting = false;
    return true;
}

bool TWorkEditWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FDescBox && Event->type() == QEvent::KeyPress) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        // With Shift or Alt held, the key skips the completion step, so Shift+Enter does not
        // accept a suggestion.
        if (!(Key->modifiers() & (Qt::ShiftModifier | Qt::AltModifier)) && DescBoxKeyDown(Key->key()))
            return true;
    }
    if (Watched == FDescBox && Event->type() == QEvent::KeyRelease) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        // Tests the character produced rather than the key code; arrow and function keys give no
        // text and are passed over.
        if (!Key->text().isEmpty() && Key->text().at(0).unicode() >= 32
            && !(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            DescBoxKeyUp(Key->text().at(0).unicode());
    }
    return TkrEditWindow::eventFilter(Watched, Event);
}

// Recoverability --------------------------------------------------------------------------

void TWorkEditWindow::ShowKeptRecoverability(int Kept)
{
    FRecoverability = Kept;
    TempRecoverability = Kept;
    // Only a yellow percentage is remembered. After a kept 60, clicking Green and then Yellow
    // returns to 60; a kept 100 leaves Lastyellow as it was, 50 at first.
    if (Kept >= 1 && Kept <= 99)
        Lastyellow = Kept;
    ShowRecoverability();
}

void TWorkEditWindow::ShowRecoverability()
{
    // A negative value is a marker, not a percentage, so the box is blank for it.
    FRecoverabilityPercentageBox->setText(TempRecoverability < 0 ? QString() : QString::number(TempRecoverability));
    int Item = -1;
    if (TempRecoverability >= 100)
        Item = 0;
    else if (TempRecoverability >= 1)
        Item = 1;
    else if (TempRecoverability == 0)
        Item = 2;
    else if (TempRecoverability == -1)
        Item = 3;
    // The selection is shown, not clicked.
    const QSignalBlocker Block(FRecoverabilityGroup);
    if (Item < 0) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while the items are cleared.
        FRecoverabilityGroup->setExclusive(false);
        for (QRadioButton* R : FRecoverabilityItems)
            R->setChecked(false);
        FRecoverabilityGroup->setExclusive(true);
    } else {
        FRecoverabilityItems[Item]->setChecked(true);
    }
    FRecoverabilityPercentageBox->setEnabled(Item == 1);
}

void TWorkEditWindow::RecoverabilityBoxClick(int Index)
{
    // Sets the working value alone; FRecoverability keeps the start value that
    // RecoverabilityChanged compares with.
    switch (Index) {
    case 0: TempRecoverability = 100; break;
    case 1: TempRecoverability = Lastyellow; break;
    case 2: TempRecoverability = 0; break;
    case 3: TempRecoverability = -1; break;
    default: return;
    }
    ShowRecoverability();
}

void TWorkEditWindow::RecoverabilityPercentageBoxExit()
{
    bool Ok = false;
    const int Value = FRecoverabilityPercentageBox->text().trimmed().toInt(&Ok);
    // Blank or non-numeric text becomes 100 and so Green. A typed number can also change the item:
    // 0 selects Red, -1 Solicitor/Client.
    TempRecoverability = Ok ? Value : 100;
    if (TempRecoverability >= 1 && TempRecoverability <= 99)
        Lastyellow = TempRecoverability;
    ShowRecoverability();
}

bool TWorkEditWindow::LeaveFocusedBox()
{
    // A percentage still being typed has not reached TempRecoverability while its box keeps the
    // focus, so it is taken over here. Bad text becomes 100 rather than being refused, hence the
    // constant true.
    if (focusWidget() == FRecoverabilityPercentageBox)
        RecoverabilityPercentageBoxExit();
    return true;
}

bool TWorkEditWindow::RecoverabilityChanged() const
{
    const int Selected = FRecoverabilityGroup->checkedId();
    // The first four tests compare the selected item with the one the start value stands for; the
    // last catches a new percentage under the same item, such as 40 to 60. Start value -2 with no
    // item chosen counts as unchanged, so differing items keep their own values.
    return (FRecoverability == -2 && Selected >= 0) || (FRecoverability == -1 && Selected != 3)
           || (FRecoverability >= 100 && Selected != 0) || (FRecoverability == 0 && Selected != 2)
           || FRecoverability != TempRecoverability;
}

int TWorkEditWindow::RecoverabilityToWrite() const
{
    return FRecoverabilityGroup->checkedId() == 3 ? -1 : TempRecoverability;
}

void TWorkEditWindow::WriteRecoverability(TKRWork* Item) const
{
    if (RecoverabilityChanged())
        Item->SetRecoverability(RecoverabilityToWrite());
}

// Phase, task and activity -----------------------------------------------------------------

bool TWorkEditWindow::BudgetPhaseMode() { return WorkUI->CurrentPTAMode() == 0; }

QString TWorkEditWindow::PhaseText(const TKRWork* Item)
{
    // Must choose the field by the same test as SetPhaseText, or the text compared would come from
    // another field than the one written.
    return BudgetPhaseMode() ? Item->BudgetPhaseStr() : Item->ActualPhaseStr();
}

void TWorkEditWindow::SetPhaseText(TKRWork* Item, const QString& Text)
{
    if (BudgetPhaseMode())
        Item->SetBudgetPhaseStr(Text);
    else
        Item->SetActualPhaseStr(Text);
}

void TWorkEditWindow::WritePhaseTaskActivity(TKRWork* Item) const
{
    if (kr::ShowsOtherThan(FPhaseBox, FPhase))
        SetPhaseText(Item, kr::ShownListText(FPhaseBox));
    // In budget mode the phase alone is written; task and activity stay as they are on the item.
    if (BudgetPhaseMode())
        return;
    if (kr::ShowsOtherThan(FTaskBox, FTask))
        Item->SetTaskDesc(kr::ShownListText(FTaskBox));
    if (kr::ShowsOtherThan(FActivityBox, FActivity))
        Item->SetActivityDesc(kr::ShownListText(FActivityBox));
}

void TWorkEditWindow::RefreshTaskList()
{
    if (BudgetPhaseMode())
        return;
    // Read before the refill, which may alter the box's text, and passed on to FillTaskBox.
    const QString Shown = FTaskBox->currentText();
    kr::FillTaskBox(FTaskBox, kr::PhaseBoxID(FPhaseBox), Shown);
}

void TWorkEditWindow::UpdateImpliedPhase()
{
    QString Implied;
    // Budget mode or no selected phase leaves the text empty, which also hides the label.
    if (!BudgetPhaseMode() && FPhaseBox->currentIndex() >= 0)
        Implied = TKRWork::GetImpliedPhaseStrFromTaskDesc(kr::PhaseBoxID(FPhaseBox), FTaskBox->currentText());
    FImpliedPhase->setText(Implied.isEmpty() ? QString() : QStringLiteral("Implied Phase: ") + Implied);
    FImpliedPhase->setVisible(!Implied.isEmpty());
}

void TWorkEditWindow::PhaseBoxChange()
{
    if (FUpdating)
        return;
    // The list is refilled first, because the implied phase is worked out from the text the task
    // box then shows.
    RefreshTaskList();
    UpdateImpliedPhase();
}

void TWorkEditWindow::PhaseBoxDropUp()
{
    if (!FUpdating)
        RefreshTaskList();
}

void TWorkEditWindow::TaskBoxChange()
{
    // The task box is editable, so this runs while the user types and the implied phase follows
    // the unfinished text.
    if (!FUpdating)
        UpdateImpliedPhase();
}
