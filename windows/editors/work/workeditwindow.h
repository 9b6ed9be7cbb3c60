// What the attendance and disbursement edit windows share: the kept start
// values and the rule that writes a field only when its control no longer
// shows them, the recoverability controls (one integer: 100 green, 1..99
// yellow at that percentage, 0 red, -1 solicitor and client, -2 for items
// that differ), the description with the original import description laid
// over it and the completion from the presets, and the phase, task and
// activity boxes with the implied phase.
#pragma once

// moc cannot read the money type's header; it needs nothing of it.
#ifndef Q_MOC_RUN
#include "core/framework/currency.h"
#endif
#include "windows/base/kreditwindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class QToolButton;
class TKRWork;

class TWorkEditWindow : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TWorkEditWindow(QWidget* Parent = nullptr);

    QTextEdit* DescBox() const { return FDescBox; }
    QTextEdit* ImportDescBox() const { return FImportDescBox; }
    QToolButton* ImportDescBtn() const { return FImportDescBtn; }
    QLabel* DescLabel() const { return FDescLabel; }
    QGroupBox* RecoverabilityBox() const { return FRecoverabilityBox; }
    QRadioButton* RecoverabilityItem(int Index) const { return FRecoverabilityItems[Index]; }
    QLineEdit* RecoverabilityPercentageBox() const { return FRecoverabilityPercentageBox; }
    QComboBox* PhaseBox() const { return FPhaseBox; }
    QComboBox* TaskBox() const { return FTaskBox; }
    QComboBox* ActivityBox() const { return FActivityBox; }
    QLabel* lbImpliedPhase() const { return FImpliedPhase; }
    int GetTempRecoverability() const { return TempRecoverability; }
    int GetLastyellow() const { return Lastyellow; }

    // Recoverability: a radio item chosen (0 Green .. 3 Solicitor/Client),
    // the percentage box left.
    void RecoverabilityBoxClick(int Index);
    void RecoverabilityPercentageBoxExit();
    // Phase and task: a change of either, the phase drop-down closed.
    void PhaseBoxChange();
    void PhaseBoxDropUp();
    void TaskBoxChange();
    void ImportDescBtnClick();
    void DescBoxChange();
    // The description's key-up step: the first preset description that
    // begins with the typed text completes it, the rest selected.
    void DescBoxKeyUp(int Key);
    // Enter while a completion shows accepts it; true when swallowed.
    bool DescBoxKeyDown(int Key);
    bool Suggesting() const { return FSuggesting; }

protected:
    // The description's text, and its replacement (undo of the box kept).
    QString DescText() const;
    void SetDescText(const QString& Text);
    // The kept recoverability shown (FRecoverability, TempRecoverability,
    // Lastyellow as the show step sets them).
    void ShowKeptRecoverability(int Kept);
    void ShowRecoverability();
    // Whether OK writes the recoverability, and what.
    bool RecoverabilityChanged() const;
    int RecoverabilityToWrite() const;
    void WriteRecoverability(TKRWork* Item) const;
    // The recoverability percentage box's leave step when it has the focus.
    bool LeaveFocusedBox() override;
    // Writes the phase, task and activity (expense) the boxes changed.
    void WritePhaseTaskActivity(TKRWork* Item) const;
    void RefreshTaskList();
    void UpdateImpliedPhase();
    void UpdateDescriptionView();
    // The preset descriptions the completion draws on.
    virtual QStringList CompletionTexts() const = 0;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The phase text of an item in the bill's mode: budget phases, else the
    // actual phase.
    static bool BudgetPhaseMode();
    static QString PhaseText(const TKRWork* Item);
    static void SetPhaseText(TKRWork* Item, const QString& Text);

    QLabel* FDescLabel = nullptr;
    QTextEdit* FDescBox = nullptr;
    QTextEdit* FImportDescBox = nullptr;
    QToolButton* FImportDescBtn = nullptr;
    QGroupBox* FRecoverabilityBox = nullptr;
    QButtonGroup* FRecoverabilityGroup = nullptr;
    QRadioButton* FRecoverabilityItems[4] = {};
    QLineEdit* FRecoverabilityPercentageBox = nullptr;
    QLabel* FPhaseLabel = nullptr;
    QComboBox* FPhaseBox = nullptr;
    QLabel* FTaskLabel = nullptr;
    QComboBox* FTaskBox = nullptr;
    QLabel* FActivityLabel = nullptr;
    QComboBox* FActivityBox = nullptr;
    QLabel* FImpliedPhase = nullptr;

    QString FDesc, FImportDesc, FPhase, FTask, FActivity;
    int FRecoverability = -2;
    int TempRecoverability = -2;
    int Lastyellow = 50;
    bool FUpdating = false;
    bool FSuggesting = false;
};

namespace kr {
// A control shows something other than it showed at the start.
bool ShowsOtherThan(const QLineEdit* Box, const QString& Kept);
bool ShowsOtherThan(const QComboBox* Box, const QString& Kept);
bool ShowsOtherThan(const QCheckBox* Box, int Kept);
// Two decimals of money typed or worked out by a shortcut: rounded to the
// penny by the local rounding method.
QString ShortcutMoneyText(Currency Value);
} // namespace kr
