/*
 * Hands the redaction code's requests on to the hub and switches the other windows off for the
 * length of a run; the hub must outlive this object, which holds only a reference to it.
 */
#include "app/uiredact.h"

#include "app/uihub.h"
#include "core/casefile/file.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

TAppRedactService::TAppRedactService(TUI& Hub) : FHub(Hub)
{
    // The service replaced here is put back by the destructor, so services installed one over
    // another must be destroyed in reverse order.
    FPrevious = InstallRedactUIService(this);
}

TAppRedactService::~TAppRedactService()
{
    InstallRedactUIService(FPrevious);
}

void TAppRedactService::CaptionChanged()
{
    if (FHub.OnCaptionChanged)
        FHub.OnCaptionChanged(FHub.AppCaption());
}

bool TAppRedactService::SaveFile()
{
    return FHub.SaveFile();
}

void TAppRedactService::StopCalcThread()
{
    FHub.StopCalcThread(true);
}

void TAppRedactService::StopAutoSave()
{
    FHub.StopAutoSave();
}

void TAppRedactService::StartAutoSave()
{
    FHub.StartAutoSave();
}

void TAppRedactService::SetRedactionRunning(bool Running, void* Window)
{
    TRedactUIService::SetRedactionRunning(Running, Window);
    FHub.SetRedacting(Running);
    if (Running) {
        // No input reaches another window, so no command or edit can touch
        // the file; they still paint.
        FDisabled.clear();
        // Without a widget application there are no windows to switch off.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        // A window already disabled stays out of the list, so the end of the run does not enable
        // what something else had disabled.
        for (QWidget* Top : QApplication::topLevelWidgets())
            if (Top != Window && Top->isVisible() && Top->isEnabled() && !Top->isAncestorOf(static_cast<QWidget*>(Window))) {
                Top->setEnabled(false);
                FDisabled << Top;
            }
        return;
    }
    // A window destroyed during the run reads as null here and is skipped.
    for (const QPointer<QWidget>& Top : FDisabled)
        if (Top)
            Top->setEnabled(true);
    FDisabled.clear();
}

bool TAppRedactService::SaveRedactedCopy(std::unique_ptr<TFile> Copy, const QString& Name, QString& Error)
{
    return FHub.SaveRedactedCopy(std::move(Copy), Name, Error);
}
