#include "windows/base/kreditwindow.h"

#include "hub/commandhub.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtWidgets/QLabel>

namespace {

QHash<QString, kr::TEditWindowFactory>& EditWindowFactories()
{
    static QHash<QString, kr::TEditWindowFactory> Factories;
    return Factories;
}

kr::TDeleteAnswerer& DeleteAnswerer()
{
    static kr::TDeleteAnswerer Answerer;
    return Answerer;
}

} // namespace

TkrEditWindow::TkrEditWindow(QWidget* Parent) : TkrModal(Parent) {}

TkrEditWindow::~TkrEditWindow() = default;

void TkrEditWindow::FormShow()
{
    TkrModal::FormShow();
    if (FObList.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    const int N = static_cast<int>(FObList.size());
    setWindowTitle(windowTitle() + QStringLiteral(" (%1").arg(N) + (N == 1 ? QStringLiteral(" item)") : QStringLiteral(" items)")));
    FEntry.reset(UndoUI->CreateUserEditNotAdded(udEditWindow, FListDataType, FObList, WindowType()));
}

void TkrEditWindow::OKBtnClick()
{
    if (FEntry) {
        FEntry->RemoveLaterEdits();
        if (WindowType() == wtEditPendingAttendance || WindowType() == wtEditPendingDisbursement)
            FEntry->SetExtraInfo(QString::number(FObList.size()));
        FEntry->SetCreationDate(Karvell->Now());
        UndoUI->AddUserEdit(std::move(FEntry), false);
    }
    TkrModal::OKBtnClick();
    if (TCommandHub* Hub = InstalledHub())
        Hub->UpdateFilteredGrids();
}

void TkrEditWindow::FormClose()
{
    // OK has taken the entry by now; whatever is left was not kept.
    FEntry.reset();
    TkrModal::FormClose();
}

namespace kr {

void RegisterEditWindow(const QString& ClassName, TEditWindowFactory Factory)
{
    EditWindowFactories().insert(ClassName, std::move(Factory));
}

std::unique_ptr<TkrEditWindow> CreateEditWindow(const QString& ClassName, QWidget* Owner)
{
    const auto Found = EditWindowFactories().constFind(ClassName);
    return Found == EditWindowFactories().constEnd() ? nullptr : (*Found)(Owner);
}

void SetDeleteAnswerer(TDeleteAnswerer Answerer)
{
    DeleteAnswerer() = std::move(Answerer);
}

int AskDelete(const QString& Major, const QString& Minor, bool TallMajor, QWidget* Parent)
{
    if (DeleteAnswerer())
        return DeleteAnswerer()(Major, Minor) == mrYes ? mrYes : mrNo;
    TDeleteDialog Dialog(Parent);
    Dialog.MajorMsgLabel()->setText(Major);
    Dialog.MinorMsgLabel()->setText(Minor);
    if (TallMajor)
        Dialog.MajorMsgLabel()->setMinimumHeight(2 * Dialog.MajorMsgLabel()->fontMetrics().height());
    return Dialog.exec() == mrYes ? mrYes : mrNo;
}

} // namespace kr
