// The small modal window an import runs in: it starts the import itself a
// second after it first shows, shows the importer's progress messages, lets
// the user ask the import to stop, and stays open when the import is over
// until the user presses OK.
//
// The import runs on the main thread inside the timer's event; the progress
// handler lets pending events run so that Cancel can be pressed. Until the
// import is over only Cancel acts: Escape and the close box ask it to stop
// too and close nothing, and the window's modality keeps the other windows'
// input away during those event runs. Once over, each closes the window as
// OK does.
#pragma once

#include "windows/base/krmodal.h"

class QTextEdit;
class QTimer;
class TCMSIO;

class TImportProgress : public TkrModal
{
    Q_OBJECT

public:
    explicit TImportProgress(QWidget* Parent = nullptr);
    ~TImportProgress() override;

    // The importer to run; set before the window shows (not owned).
    TCMSIO* FCMSIO = nullptr;
    // The import has been started; the user has pressed Cancel.
    bool bStarted = false;
    bool bCancelled = false;

    QTextEdit* Memo1() const { return FMemo1; }
    QTimer* StartTimer() const { return FStartTimer; }
    // The import is over (the button reads "OK").
    bool Finished() const { return FFinished; }

    // One progress message shown; whether the import may go on.
    bool Progress(const QString& Msg);
    // Runs the import (the timer's first event).
    void StartTimerTimer();
    void CancelBtnClick() override;
    void reject() override;

protected:
    void FormShow() override;
    // The import itself: the importer's run into pending work.
    virtual bool RunImport();
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // Centres the Cancel button.
    void FormResize();

    QTextEdit* FMemo1 = nullptr;
    QTimer* FStartTimer = nullptr;
    bool FFinished = false;
};
