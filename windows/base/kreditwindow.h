// The base of the item edit windows: a modal window over a list of objects
// of one list (all edited at once), with one edit-history entry taken when
// the window closes with OK, before it writes, that holds the data as it
// was. Closing without OK (Cancel, Escape, the close box) records nothing;
// losing the focus to a message or a sub-dialog does not end the edit, so
// the edit made around such a question is still one undo step.
//
// Edit windows register under their class name, so a grid opens the window
// of its list's data type without knowing the window's folder.
#pragma once

#include "windows/base/krmodal.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

class QLineEdit;
class TkrObj;
class TUserEdit;

class TkrEditWindow : public TkrModal
{
    Q_OBJECT

public:
    explicit TkrEditWindow(QWidget* Parent = nullptr);
    ~TkrEditWindow() override;

    // The objects edited (owned by the opener).
    const QList<TkrObj*>& ObList() const { return FObList; }
    void SetObList(const QList<TkrObj*>& Objects) { FObList = Objects; }
    TkrDataType ListDataType() const { return FListDataType; }
    void SetListDataType(TkrDataType Value) { FListDataType = Value; }
    // The entry being recorded; null before OK and once it is recorded.
    TUserEdit* PreparedEntry() const { return FEntry.get(); }

    // Checks the typed amounts first: a bad one keeps the window open and
    // nothing is written or recorded. Then, inside one update bracket of
    // the hub: the entry is recorded (holding any change another entry
    // recorded while the window was open, so that undoing this one leaves
    // that one's change), the modal OK steps, WriteChanges; after the
    // bracket the filtered grids reset.
    void OKBtnClick() override;

    // --- Typed amounts ---------------------------------------------------------
    // How a money, percentage or rate box is checked on OK.
    enum class TAmountKind { Money, Percentage, Limitation, Time };
    // Puts Text into Box as the value it shows on opening; on OK a box that
    // no longer shows it must hold an amount.
    void SetAmountBox(QLineEdit* Box, const QString& Text, TAmountKind Kind = TAmountKind::Money);
    // A time box: on OK a box that no longer shows Text must read as time
    // by Reads (the reader of the items' time setter).
    void SetTimeBox(QLineEdit* Box, const QString& Text, std::function<bool(const QString&)> Reads);
    // The text Box was given on opening (empty for a box never set).
    QString AmountBoxShown(const QLineEdit* Box) const;
    // The first changed box whose text is not an amount: "That is not a
    // valid amount" ("That is not a valid time" for a time box), the focus
    // goes to it, false.
    bool CheckAmountBoxes();
    // Text is an amount of that kind: empty, or a number once commas, the
    // currency signs and "%" are removed; a percentage may also be "/" and
    // a number other than 0 (a share: "/3" is a third); a limitation needs
    // only to hold a number.
    static bool IsAmountText(const QString& Text, TAmountKind Kind);

    // --- Keys ------------------------------------------------------------------
    // Both right-hand Shift and Ctrl are held (the windows' value keys).
    static bool ValueKeyState(int ShiftState);
    // The abbreviation key: with one object, the focused box among Boxes is
    // expanded; with several, "Sorry, this function cannot work on
    // multiple " and Plural.
    void ExpandAbbreviationsKey(const QList<QWidget*>& Boxes, const QString& Plural);

protected:
    void FormShow() override;
    // Any close that is not OK drops the prepared entry.
    void FormClose() override;
    // Checks beyond the typed amounts; false keeps the window open.
    virtual bool ValidateEdits() { return true; }
    // OK's first step: the leave step of the box that has the focus, as if
    // the user had left it (Alt+Enter does not); false when it refused the
    // text and the window stays open.
    virtual bool LeaveFocusedBox() { return true; }
    // The rows of the window's split list, kept with the entry of the
    // pending item editors (none elsewhere).
    virtual int SplitRowCount() const { return 0; }
    // True when this OK's write-back changes only the edited objects' own
    // settings and none of their work: the entry then holds only those
    // settings (see TUndoUIService::CreateOwnFieldsEditNotAdded).
    virtual bool OwnFieldsEdit() const { return false; }
    // The descendants' write-back of the changed controls.
    virtual void WriteChanges() {}
    // False when no control differs from what the window showed: OK then
    // closes without writing and records no entry.
    virtual bool AnyChanges() const { return true; }
    // Takes the entry and adds it to the journal, once per window; changes
    // after it until the window closes get no entry of their own. OK calls
    // it; a window that writes before OK calls it first.
    void RecordPreparedEntry();
    // The edit is recorded on OK as one entry: the controls' own change
    // reports record nothing here.
    void ControlChanged(TkrControlChangedEvent& Event) override;

private:
    struct TAmountBox
    {
        QLineEdit* Box = nullptr;
        QString Shown;
        TAmountKind Kind = TAmountKind::Money;
        std::function<bool(const QString&)> Reads;
    };
    QList<TkrObj*> FObList;
    TkrDataType FListDataType = dtUnknown;
    std::unique_ptr<TUserEdit> FEntry;
    bool FEntryRecorded = false;
    QList<TAmountBox> FAmountBoxes;
};

namespace kr {

using TEditWindowFactory = std::function<std::unique_ptr<TkrEditWindow>(QWidget* Owner)>;
// Registers the edit window of a class name ("TEditFeeEarnerWindow").
void RegisterEditWindow(const QString& ClassName, TEditWindowFactory Factory);
// A new edit window of that class; null when none is registered.
std::unique_ptr<TkrEditWindow> CreateEditWindow(const QString& ClassName, QWidget* Owner);
// Whether an edit window of that class is registered.
bool EditWindowRegistered(const QString& ClassName);

// The delete question (TDeleteDialog) with the two lines; a main line that
// names routine items is given two lines. mrYes or mrNo.
int AskDelete(const QString& Major, const QString& Minor, bool TallMajor, QWidget* Parent);
// What the question answers instead of showing itself, for tests (null:
// show it).
using TDeleteAnswerer = std::function<int(const QString& Major, const QString& Minor)>;
void SetDeleteAnswerer(TDeleteAnswerer Answerer);

} // namespace kr
