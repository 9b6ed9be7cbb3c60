/*
 * Supplies the functions that open the record windows on demand, and the check put on money boxes.
 * The certificate and time recording openers make a window when its slot in TRecordWindows is
 * empty, otherwise bring the open one forward; the window's end empties the slot again. The
 * openers hold references to the hub and the slots, not copies.
 */
#include "windows/editors/records/recordwindows.h"

#include "windows/editors/records/casepartyedit.h"
#include "windows/editors/records/costsform.h"
#include "windows/editors/records/fundingforms.h"
#include "windows/editors/records/jbillcertsform.h"
#include "windows/editors/records/timerecform.h"
#include "windows/editors/records/usereditform.h"

#include "hub/commandhub.h"
#include "core/framework/prompt.h"
#include "grid/wrappers/kredit.h"
#include "windows/base/kreditwindow.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace kr {

void GuardAmountBox(TkrEdit* Box, std::function<QString()> Stored)
{
    // Stored is called when the check fails, not when it is installed, so the box gets back the
    // value held at that moment.
    Box->OnValidate = [Box, Stored = std::move(Stored)] {
        if (TkrEditWindow::IsAmountText(Box->text(), TkrEditWindow::TAmountKind::Money))
            return true;
        Prompt().ShowMessage(QStringLiteral("That is not a valid amount"), TPromptKind::Warning);
        Box->setText(Stored());
        // Back into the box once the focus has finished moving away.
        QTimer::singleShot(0, Box, [Guard = QPointer<TkrEdit>(Box)] {
            // The timer fires after control has returned to the event loop, when the window may
            // have been hidden or deleted; the guarded pointer is then null.
            if (Guard && Guard->isVisible()) {
                Guard->setFocus(Qt::OtherFocusReason);
                Guard->selectAll();
            }
        });
        return false;
    };
}

void RegisterRecordWindows(TCommandHub& Hub, TRecordWindows& Windows)
{
    RegisterEditWindow(QStringLiteral("TEditCasePartyWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditCasePartyWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditFundingItemsWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditFundingItemsWindow>(Owner); });
    Hub.RegisterOpener(wtCosts, [&Windows] { TkrModeless::CreateSingleInstance(Windows.CostsForm, wtCosts); });
    // An open certificate window keeps its certificate until the current
    // case party changes.
    Hub.SetCertificateOpener([&Windows](TCLSFundingCertificate* Certificate) {
        // A reference to the pointer, so that assigning it fills the slot in Windows.
        TFundingCertificateForm*& Slot = Windows.FundingCertificateForm;
        if (!Slot) {
            Slot = new TFundingCertificateForm(nullptr);
            Slot->setAttribute(Qt::WA_DeleteOnClose);
            Slot->SetWindowType(wtFundingCertificate);
            Slot->SetCert(Certificate);
            TFundingCertificateForm* Made = Slot;
            // Empties the slot only if it still holds this window, so the end of an old window
            // cannot wipe out a newer one.
            QObject::connect(Made, &QObject::destroyed, [&Slot, Made] {
                if (Slot == Made)
                    Slot = nullptr;
            });
        }
        Slot->show();
        Slot->raise();
        Slot->activateWindow();
    });
    Hub.RegisterOpener(wtFundingCertificate, [&Hub] { Hub.ShowFundingCertificates(); });
    Hub.RegisterOpener(wtJBillCertificates,
                       [&Windows] { TkrModeless::CreateSingleInstance(Windows.JBillCertificatesFm, wtJBillCertificates); });
    // While the file is saving, the history window is neither made nor brought forward.
    Hub.RegisterOpener(wtUserEdit, [&Hub, &Windows] {
        if (!Hub.FileIsSaving(true))
            TkrModeless::CreateSingleInstance(Windows.UserEditForm, wtUserEdit);
    });
    Hub.RegisterOpener(wtTimeRecording, [&Windows] {
        if (!Windows.TimeRecForm) {
            Windows.TimeRecForm = new TTimeRecForm(nullptr);
            Windows.TimeRecForm->setAttribute(Qt::WA_DeleteOnClose);
            Windows.TimeRecForm->SetWindowType(wtTimeRecording);
            TTimeRecForm* Made = Windows.TimeRecForm;
            // The window itself calls this to give up its slot, so the slot need not wait for the
            // object's deletion.
            Made->OnForget = [&Windows, Made] {
                if (Windows.TimeRecForm == Made)
                    Windows.TimeRecForm = nullptr;
            };
        }
        Windows.TimeRecForm->show();
        Windows.TimeRecForm->raise();
        Windows.TimeRecForm->activateWindow();
    });
}

} // namespace kr
