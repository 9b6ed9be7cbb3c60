// The results windows of the Tools searches: a grid over a list that holds
// the bill's matching attendances or disbursements without owning them, a
// summary of their time and value, "Close", and "Refresh", which runs the
// window's search again without closing it.
#pragma once

#include "windows/base/krmodal.h"

#include <cstdint>
#include <memory>

class QLabel;
class TAttendanceList;
class TCommandHub;
class TDisbursementList;
class TkrGrid;
class TkrList;
enum class TDataCheck : uint8_t;

enum TSearchType : uint8_t {
    stEstimatedTime,
    stBlankTime,
    stBlankDisbs,
    stExcludedAtts,
    stExcludedDisbs,
    stUnassignedPhaseAtts,
    stUnassignedPhaseDisbs,
    stUnassignedTaskAtts,
    stUnassignedTaskDisbs,
    stUnassignedActivityAtts,
    stUnassignedExpenseDisbs,
    stConflictingLAActivities,
};

// The window's caption for a search (empty: the window kind's own).
QString SearchCaption(TSearchType Type);

class TAssortedResultsForm : public TkrModal
{
    Q_OBJECT

public:
    TAssortedResultsForm(QWidget* Parent, bool Disbursements);
    ~TAssortedResultsForm() override;

    TkrGrid* Grid() const { return FGrid; }
    TkrList* List() const;
    QWidget* SummaryPanel() const { return FSummary; }
    QLabel* FirstLabel() const { return FFirst; }
    QLabel* SecondLabel() const { return FSecond; }
    TSearchType SearchType() const { return FSearchType; }
    // The search the window shows; its Refresh runs it again.
    void SetSearch(TSearchType Type, bool Repeats);

    // After the hub refilled the list: the summary and the grid.
    void Reload();
    // "Refresh": the list emptied (its items stay in the bill) and the
    // search run again; the window stays open.
    void CancelBtnClick() override;
    // Escape and the close box close the window.
    void reject() override;
    void WindowUpdateEx() override;

protected:
    void FormShow() override;

private:
    bool FDisbursements;
    std::unique_ptr<TAttendanceList> FAssortedAttsList;
    std::unique_ptr<TDisbursementList> FAssortedDisbsList;
    TkrGrid* FGrid = nullptr;
    QWidget* FSummary = nullptr;
    QLabel* FFirst = nullptr;
    QLabel* FSecond = nullptr;
    TSearchType FSearchType = stEstimatedTime;
    bool FRepeats = false;
};

class TAssortedAttsForm : public TAssortedResultsForm
{
    Q_OBJECT
public:
    explicit TAssortedAttsForm(QWidget* Parent = nullptr) : TAssortedResultsForm(Parent, false) {}
};

class TAssortedDisbsForm : public TAssortedResultsForm
{
    Q_OBJECT
public:
    explicit TAssortedDisbsForm(QWidget* Parent = nullptr) : TAssortedResultsForm(Parent, true) {}
};

namespace kr {

// Runs a Tools search over the current bill: its window is filled and
// shown (modally the first time, refilled when it is open already), or the
// message that nothing was found is shown.
void RunSearchCommand(TCommandHub& Hub, TDataCheck Check);
// The hub's runner of the searches over these windows.
void RegisterSearchWindows(TCommandHub& Hub);
// The results window open now, of attendances or disbursements (tests).
TAssortedResultsForm* OpenResultsWindow(bool Disbursements);

} // namespace kr
