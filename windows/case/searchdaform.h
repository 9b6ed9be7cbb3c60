// The draw-attention search: finds the items marked to draw attention one
// after another through the scan engine, or counts them all.
#pragma once

#include "windows/base/krmodeless.h"

class QPushButton;
class TCommandHub;

class TkrSearchDA : public TkrModeless
{
    Q_OBJECT

public:
    explicit TkrSearchDA(QWidget* Parent = nullptr);

    QPushButton* FindFirstButton() const { return btnFindFirst; }
    QPushButton* FindNextButton() const { return btnFindNext; }
    QPushButton* GetCountButton() const { return BtnGetCount; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    // Stop at each item or count them; continue after the previous one.
    void Search(bool StopAtEach, bool Continue);

    QPushButton* btnFindFirst = nullptr;
    QPushButton* btnFindNext = nullptr;
    QPushButton* BtnGetCount = nullptr;
};

// Registers the window's opener (the slot keeps the one window).
void RegisterSearchDAWindow(TCommandHub& Hub, TkrSearchDA*& Slot);
