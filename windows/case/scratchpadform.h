// The scratch pad: a free text kept with the case file. What is typed is
// stored into the file when the pad loses the focus, when the window is
// left and when the window commits its edit.
#pragma once

#include "windows/base/krmodeless.h"

class QPlainTextEdit;
class QPushButton;
class TCommandHub;

class TScratchPadForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TScratchPadForm(QWidget* Parent = nullptr);

    QPlainTextEdit* Pad() const { return FPad; }
    QPushButton* ClearBtn() const { return FClearBtn; }

    void UpdateControls() override;
    void Commit() override;
    // "Clear": asks first; the empty pad is stored by the next storing.
    void ClearBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void FormDeactivate() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void StorePad();

    QPlainTextEdit* FPad = nullptr;
    QPushButton* FClearBtn = nullptr;
};

void RegisterScratchPadWindow(TCommandHub& Hub, TScratchPadForm*& Slot);
