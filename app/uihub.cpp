#include "app/uihub.h"

#include "app/karvellapp.h"
#include "app/uiredact.h"

#include "core/casefile/current.h"
#include "core/framework/krobj.h"
#include "core/framework/spelling/speller.h"
#include "export/engine/litebilltemplate.h"
#include "windows/case/listform.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

TSpeller* TUI::Speller() const
{
    // The grids were given the speller before it opened; the spelling
    // command says there is no dictionary when it found none.
    return FSpeller && FSpeller->Opened() ? FSpeller.get() : nullptr;
}

TUI::~TUI()
{
    // No tick or input may reach the hub while it goes.
    FInputFilter.reset();
    FAutoSaveTimer->stop();
    FIdleTimer->stop();
    FreeHubWindows();
    // The local settings outlive the hub: their actions must not call it.
    if (FKR)
        FKR->Options().SetActions({});
    // Nothing may reach the totals or the export engine once they go.
    Uninstall();
    FTotals.Close();
}

// The totals window's worker first, then the costs budget window's.
void TUI::StopCalcThread(bool DontRestart)
{
    FTotals.StopCalcThread(DontRestart);
    TCommandHub::StopCalcThread(DontRestart);
}

void TUI::StopCalcThreadFor(TkrObj* Changed)
{
    FTotals.StopCalcThreadFor(Changed);
    TCommandHub::StopCalcThreadFor(Changed);
}

void TUI::DoUpdateTotals(bool Full)
{
    FTotals.UpdateTotals(Full, VerifyingFile());
    TCommandHub::DoUpdateTotals(Full);
}

void TUI::ShowStatus(const QString& Text)
{
    TCommandHub::ShowStatus(Text);
    if (OnShowStatus)
        OnShowStatus(Text);
}

void TUI::UpdatePartStatus(TkrObj*)
{
    if (OnPartStatusChanged)
        OnPartStatusChanged();
}

void TUI::UpdateFeeEarners()
{
    TCommandHub::UpdateFeeEarners();
    if (OnFeeEarnersChanged)
        OnFeeEarnersChanged();
}

void TUI::CreateBasicBill()
{
    if (TBill* Bill = Current->Bill())
        kr::ExportLiteBillTemplate(*Bill, FExportEngine);
}

void TUI::SetBusyCursor(bool Busy)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (Busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TUI::ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                       const QString& HelpTopic)
{
    TFileUIService::ShowList(Caption, Lines, Width, Height, HelpTopic);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The list is read with the normal cursor.
    const bool Busy = QApplication::overrideCursor() != nullptr;
    if (Busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    TkrListForm::ShowList(Caption, Lines, Width, Height, HelpTopic, QApplication::activeWindow());
    if (Busy)
        QApplication::restoreOverrideCursor();
}
