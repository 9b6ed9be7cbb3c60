// The base of the item edit windows: a modal window over a list of objects
// of one list (all edited at once), with one edit-history entry prepared on
// show that holds the bill as it was and is kept only when the window closes
// with OK. Closing without OK (Cancel, Escape, the close box) drops it;
// losing the focus to a message or a sub-dialog does not, so the edit made
// around such a question is still one undo step.
//
// Edit windows register under their class name, so a grid opens the window
// of its list's data type without knowing the window's folder.
#pragma once

#include "windows/base/krmodal.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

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
    // The entry prepared on show; null when none.
    TUserEdit* PreparedEntry() const { return FEntry.get(); }

    // Keeps the prepared entry, then the modal OK steps, then the filtered
    // grids reset. Descendants call it first, then write their fields.
    void OKBtnClick() override;

protected:
    void FormShow() override;
    // Any close that is not OK drops the prepared entry.
    void FormClose() override;

private:
    QList<TkrObj*> FObList;
    TkrDataType FListDataType = dtUnknown;
    std::unique_ptr<TUserEdit> FEntry;
};

namespace kr {

using TEditWindowFactory = std::function<std::unique_ptr<TkrEditWindow>(QWidget* Owner)>;
// Registers the edit window of a class name ("TEditFeeEarnerWindow").
void RegisterEditWindow(const QString& ClassName, TEditWindowFactory Factory);
// A new edit window of that class; null when none is registered.
std::unique_ptr<TkrEditWindow> CreateEditWindow(const QString& ClassName, QWidget* Owner);

// The delete question (TDeleteDialog) with the two lines; a main line that
// names routine items is given two lines. mrYes or mrNo.
int AskDelete(const QString& Major, const QString& Minor, bool TallMajor, QWidget* Parent);
// What the question answers instead of showing itself, for tests (null:
// show it).
using TDeleteAnswerer = std::function<int(const QString& Major, const QString& Minor)>;
void SetDeleteAnswerer(TDeleteAnswerer Answerer);

} // namespace kr
