// Change-reporting option controls: a check box, a list of check boxes and a
// group of radio buttons. Each reports a change the user makes while it has
// the focus; changes the program makes are not reported.
#pragma once

#include "grid/wrappers/changereport.h"
#include "windows/base/formmessages.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>

#include <functional>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

class TkrCheckBox : public QCheckBox, public TkrChangeReporter
{
    Q_OBJECT

public:
    explicit TkrCheckBox(QWidget* Parent = nullptr);
    explicit TkrCheckBox(const QString& Caption, QWidget* Parent = nullptr);

    bool OldChecked() const { return FOldChecked; }
    // The window's click handler, run after the report.
    std::function<void()> OnClick;

    TUndoType ChangeKind() const override;
    // The caption as shown, without its mnemonic's ampersand.
    QString ChangeField() const override;
    QString ChangeOldValue() const override { return kr::YesNo(FOldChecked); }
    QString ChangeNewValue() const override { return kr::YesNo(isChecked()); }
    QString ChangeSection(const QString& Path, bool) const override { return Path; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    // A click, Space or the mnemonic: the user's own change.
    void nextCheckState() override;

private:
    void Toggled();

    bool FOldChecked = false;
    bool FUserToggle = false;
};

// A list whose items carry check marks.
class TkrCheckListBox : public QListWidget, public TkrChangeReporter
{
    Q_OBJECT

public:
    explicit TkrCheckListBox(QWidget* Parent = nullptr);

    // Appends a checkable item.
    QListWidgetItem* AddItem(const QString& Text, bool Checked = false);
    bool Checked(int Index) const;
    void SetChecked(int Index, bool Value);
    // The state of item Index when the list was entered or last reported;
    // false for an item not remembered.
    bool OldChecked(int Index) const;
    int RememberedCount() const { return static_cast<int>(FOldChecked.size()); }

    std::function<void()> OnClickCheck;

    TUndoType ChangeKind() const override;
    QString ChangeField() const override;
    QString ChangeOldValue() const override { return kr::YesNo(OldChecked(FReportIndex)); }
    QString ChangeNewValue() const override { return kr::YesNo(Checked(FReportIndex)); }
    QString ChangeSection(const QString& Path, bool) const override
    {
        return Path + QLatin1Char('-') + objectName();
    }

protected:
    void focusInEvent(QFocusEvent* Event) override;

private:
    void Remember();
    void ItemChanged(QListWidgetItem* Item);

    QList<bool> FOldChecked;
    int FReportIndex = -1;
};

// A captioned group of radio buttons, one per item; ItemIndex the checked
// one (-1: none).
class TkrRadioGroup : public QGroupBox, public TkrChangeReporter
{
    Q_OBJECT

public:
    explicit TkrRadioGroup(QWidget* Parent = nullptr);
    explicit TkrRadioGroup(const QString& Caption, QWidget* Parent = nullptr);
    ~TkrRadioGroup() override;

    void SetItems(const QStringList& Items);
    const QStringList& Items() const { return FItems; }
    int ItemIndex() const;
    void SetItemIndex(int Index);
    int OldItemIndex() const { return FOldItemIndex; }
    QRadioButton* Button(int Index) const;
    // The text of item Index; empty outside the items.
    QString IndexToStr(int Index) const;

    std::function<void()> OnClick;

    TUndoType ChangeKind() const override;
    QString ChangeField() const override { return QString(); }
    QString ChangeOldValue() const override { return IndexToStr(FOldItemIndex); }
    QString ChangeNewValue() const override { return IndexToStr(ItemIndex()); }
    QString ChangeSection(const QString& Path, bool) const override { return Path + QLatin1Char('-') + title(); }

private:
    void Clicked();
    bool Focused() const;

    QStringList FItems;
    QButtonGroup* FButtons = nullptr;
    QVBoxLayout* FLayout = nullptr;
    int FOldItemIndex = -1;
    bool FInside = false;
    QMetaObject::Connection FFocusHook;
};
