// The redaction service as the application answers it: the hub's save,
// autosave, calculation thread and journal, and every window but the
// redaction window held off the file while a redaction runs.
#pragma once

#include "core/casefile/redaction.h"

#include <QtCore/QPointer>
#include <QtCore/QList>

class QWidget;
class TUI;

class TAppRedactService final : public TRedactUIService
{
public:
    explicit TAppRedactService(TUI& Hub);
    ~TAppRedactService() override;

    void CaptionChanged() override;
    bool SaveFile() override;
    void StopCalcThread() override;
    void StopAutoSave() override;
    void StartAutoSave() override;
    void SetRedactionRunning(bool Running, void* Window) override;
    bool SaveRedactedCopy(std::unique_ptr<TFile> Copy, const QString& Name, QString& Error) override;

private:
    TUI& FHub;
    TRedactUIService* FPrevious = nullptr;
    // The windows switched off for the run.
    QList<QPointer<QWidget>> FDisabled;
};
