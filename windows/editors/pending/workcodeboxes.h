// The assignment boxes of the pending and budgeting work windows: each a
// drop-down list whose blank first entry means no value, with a "^" button
// that applies the box's value to the selected rows, or clears the field
// when the box is blank. A refill keeps the box's choice by its text.
//
// The phase, task and activity (expense) boxes and their apply, clear and
// refill steps are shared by the Pending Work window and the budgeting
// edition's Attendances and Disbursements windows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class TCommandHub;
class TkrObj;

namespace kr {

// One box with its label, its "^" button and the word its hints name.
struct TAssignBox
{
    QLabel* Label = nullptr;
    QComboBox* Box = nullptr;
    QPushButton* Apply = nullptr;
    QString Field;

    // Made under Parent, named Name ("cmbParts") with the button ApplyName.
    void Make(QWidget* Parent, const QString& LabelText, const QString& Name, const QString& ApplyName,
              const QString& FieldWord);
    // Entry 0 is the blank one; above 0 an entry of the list.
    bool HasChoice() const;
    // The entry's object (a data object's pointer, a data type, a phase).
    QVariant Choice() const;
    QString ChoiceText() const;
    // "Apply Part to selected items" / "Clear Part from selected items".
    void SetHint();
    // A click on the box sets its button's hint.
    void cmbProposedClick() { SetHint(); }
    void SetVisible(bool Visible);
};

// Fills Box with a blank entry and the texts (each with its object), then
// selects the first entry whose text equals the one shown before, ignoring
// case; else the blank entry, its text empty.
void RefillAssignBox(QComboBox* Box, const QStringList& Texts, const QList<QVariant>& Objects = {});

// What a run of "^" or "Apply ALL" applies: a field takes part when its
// flag is set; Clearing fields whose box is blank (the field's own "^").
struct TCodeChoices
{
    bool DoPhase = false, DoTask = false, DoActivity = false;
    bool ApplyAll = false;
    // Entry chosen (above 0) and its text / phase number.
    bool HasPhase = false, HasTask = false, HasActivity = false;
    QString PhaseText, TaskText, ActivityText;
    int PhaseNumber = 0;
};

// Applies the phase, task and activity choices to one work item; true when
// something changed. With budget phases the phase is set by its text and
// tasks and activities are left alone.
bool ApplyCodeChoices(TkrObj* Item, const TCodeChoices& Choices, bool BudgetPhases);

// The three code boxes of a work window.
class TWorkCodeBoxes : public QObject
{
public:
    explicit TWorkCodeBoxes(QWidget* Parent);

    TAssignBox Phase, Task, Activity;

    // Refills the phase box, and (without budget phases) the task box for
    // the chosen phase and the activity box (expenses for disbursements).
    void Refill(TCommandHub* Hub, bool Disbursements, bool BudgetPhases);
    void RefillTasks(TCommandHub* Hub);
    // Closing the phase drop-down refills the tasks of the phase chosen.
    void cmbPhasesDropUp(TCommandHub* Hub) { RefillTasks(Hub); }
    // The choices as a run of the button pressed (null: "Apply ALL").
    TCodeChoices Choices(const QPushButton* Sender) const;
    // Every box to no entry.
    void ClearSelections();
};

} // namespace kr
