/*
 * Three option controls that tell their window of a change the user makes while they have the
 * focus. Each keeps the state it had on entry, compares it when its change signal comes, reports
 * through ReportChange if it differs and then takes the new state as the old one. The window's own
 * handler runs last, whether or not there was a report.
 */
#include "grid/wrappers/krcheckbox.h"

#include "grid/wrappers/changereport.h"
#include "grid/wrappers/kredit.h"

#include "core/casefile/useredit.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

// TkrCheckBox ------------------------------------------------------------------------

TkrCheckBox::TkrCheckBox(QWidget* Parent) : TkrCheckBox(QString(), Parent) {}

TkrCheckBox::TkrCheckBox(const QString& Caption, QWidget* Parent) : QCheckBox(Caption, Parent)
{
    connect(this, &QCheckBox::toggled, this, [this] { Toggled(); });
}

void TkrCheckBox::focusInEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        FOldChecked = isChecked();
    QCheckBox::focusInEvent(Event);
}

void TkrCheckBox::nextCheckState()
{
    // The base call changes the state and emits toggled before it returns, so Toggled sees the
    // flag. A setChecked from the program does not pass through here and finds it false.
    FUserToggle = true;
    QCheckBox::nextCheckState();
    FUserToggle = false;
}

void TkrCheckBox::Toggled()
{
    // Only the user's change is history: the window setting a focused box
    // to the value it shows is not, and becomes the value to compare with.
    if (!FUserToggle)
        FOldChecked = isChecked();
    else if (hasFocus() && isChecked() != FOldChecked) {
        // ChangeOldValue reads FOldChecked, so it may move on only after the report; earlier, old
        // and new would be the same.
        kr::ReportChange(this, true);
        FOldChecked = isChecked();
    }
    if (OnClick)
        OnClick();
}

// TkrCheckListBox --------------------------------------------------------------------

TkrCheckListBox::TkrCheckListBox(QWidget* Parent) : QListWidget(Parent)
{
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* Item) { ItemChanged(Item); });
}

QListWidgetItem* TkrCheckListBox::AddItem(const QString& Text, bool IsChecked)
{
    auto* Item = new QListWidgetItem(Text);
    Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
    // Set before the item joins the list, so that adding it raises no itemChanged and does not run
    // OnClickCheck.
    Item->setCheckState(IsChecked ? Qt::Checked : Qt::Unchecked);
    addItem(Item);
    return Item;
}

bool TkrCheckListBox::Checked(int Index) const
{
    const QListWidgetItem* Row = item(Index);
    // An index outside the list gives no item and counts as unchecked.
    return Row && Row->checkState() == Qt::Checked;
}

void TkrCheckListBox::SetChecked(int Index, bool Value)
{
    if (QListWidgetItem* Row = item(Index))
        Row->setCheckState(Value ? Qt::Checked : Qt::Unchecked);
}

bool TkrCheckListBox::OldChecked(int Index) const
{
    return Index >= 0 && Index < FOldChecked.size() && FOldChecked[Index];
}

QString TkrCheckBox::ChangeField() const
{
    const QString Caption = text();
    QString Shown;
    for (int i = 0; i < Caption.size(); ++i) {
        // A single "&" marks the mnemonic and is dropped, also at the very end; a double one
        // stands for a real "&". "Save && &Close" gives "Save & Close".
        if (Caption[i] == u'&') {
            if (i + 1 >= Caption.size() || Caption[i + 1] != u'&')
                continue;
            ++i;
        }
        Shown += Caption[i];
    }
    return Shown;
}

QString TkrCheckListBox::ChangeField() const
{
    const QListWidgetItem* Row = item(FReportIndex);
    return Row ? Row->text() : QString();
}

void TkrCheckListBox::Remember()
{
    FOldChecked.clear();
    for (int I = 0; I < count(); ++I)
        FOldChecked.append(Checked(I));
}

void TkrCheckListBox::focusInEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        Remember();
    QListWidget::focusInEvent(Event);
}

void TkrCheckListBox::ItemChanged(QListWidgetItem* Item)
{
    if (hasFocus()) {
        // Only the items remembered on entry are compared: one added since
        // has no old state to differ from.
        bool Differs = false;
        for (int I = 0; I < FOldChecked.size() && I < count() && !Differs; ++I)
            Differs = Checked(I) != FOldChecked[I];
        if (Differs) {
            // Set before the report, because ChangeField and the old and new values are all read
            // through this index. The changed item's row serves only when there is no current row.
            FReportIndex = currentRow() >= 0 ? currentRow() : row(Item);
            kr::ReportChange(this, true);
            // Takes in the whole list again, so items added since entry have an old state from now
            // on.
            Remember();
        }
    }
    if (OnClickCheck)
        OnClickCheck();
}

// TkrRadioGroup ----------------------------------------------------------------------

TkrRadioGroup::TkrRadioGroup(QWidget* Parent) : TkrRadioGroup(QString(), Parent) {}

TkrRadioGroup::TkrRadioGroup(const QString& Caption, QWidget* Parent) : QGroupBox(Caption, Parent)
{
    FButtons = new QButtonGroup(this);
    FButtons->setExclusive(true);
    FLayout = new QVBoxLayout(this);
    // idClicked comes from a click and not from setChecked, so SetItemIndex neither reports nor
    // runs OnClick.
    connect(FButtons, &QButtonGroup::idClicked, this, [this] { Clicked(); });
    // The group is entered when the focus comes to it or one of its buttons
    // from outside.
    FFocusHook = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        const bool Inside = Now && (Now == this || Now->parentWidget() == this);
        // Only the step from outside counts. Moving between two buttons of the group leaves
        // FInside true and keeps the index remembered on entry.
        if (Inside && !FInside)
            FOldItemIndex = ItemIndex();
        FInside = Inside;
    });
}

// Cut before the members go: the focus can still move while the buttons are being destroyed, and
// the hook would then use them.
TkrRadioGroup::~TkrRadioGroup() { disconnect(FFocusHook); }

void TkrRadioGroup::SetItems(const QStringList& Items)
{
    for (QAbstractButton* Old : FButtons->buttons()) {
        FButtons->removeButton(Old);
        delete Old;
    }
    FItems = Items;
    for (int I = 0; I < Items.size(); ++I) {
        auto* Radio = new QRadioButton(Items[I], this);
        // The button's id is its item index, so checkedId gives the index directly, and -1 when
        // none is checked.
        FButtons->addButton(Radio, I);
        FLayout->addWidget(Radio);
    }
}

int TkrRadioGroup::ItemIndex() const
{
    return FButtons->checkedId();
}

void TkrRadioGroup::SetItemIndex(int Index)
{
    if (QAbstractButton* Radio = FButtons->button(Index)) {
        Radio->setChecked(true);
        return;
    }
    // An index without a button, such as -1, clears the choice. An exclusive group does not let
    // its checked button be unchecked, so that rule is lifted for the moment.
    if (QAbstractButton* Checked = FButtons->checkedButton()) {
        FButtons->setExclusive(false);
        Checked->setChecked(false);
        FButtons->setExclusive(true);
    }
}

QRadioButton* TkrRadioGroup::Button(int Index) const
{
    return qobject_cast<QRadioButton*>(FButtons->button(Index));
}

QString TkrRadioGroup::IndexToStr(int Index) const
{
    return Index >= 0 && Index < FItems.size() ? FItems[Index] : QString();
}

bool TkrRadioGroup::Focused() const
{
    const QWidget* Focus = QApplication::focusWidget();
    return Focus && (Focus == this || Focus->parentWidget() == this);
}

void TkrRadioGroup::Clicked()
{
    // Entered at 0, a click on button 2 reports the change from 0 to 2. A second click on it
    // reports nothing but still runs OnClick.
    if (Focused() && ItemIndex() != FOldItemIndex) {
        kr::ReportChange(this, true);
        FOldItemIndex = ItemIndex();
    }
    if (OnClick)
        OnClick();
}

// The kinds of entry the controls make.
TUndoType TkrCheckBox::ChangeKind() const { return udOption; }
TUndoType TkrCheckListBox::ChangeKind() const { return udOption; }
TUndoType TkrRadioGroup::ChangeKind() const { return udOption; }
