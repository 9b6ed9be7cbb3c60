// The windows' program-wide keys as the application answers them: the
// function keys pick a party, and the action list's shortcuts run their
// commands from whichever window has the focus.
#pragma once

#include "windows/base/formui.h"

class TMainForm;

class TAppFormUI final : public TFormUIService
{
public:
    // Installed for the object's life.
    explicit TAppFormUI(TMainForm& Form);
    ~TAppFormUI() override;

    bool ProcessShortcut(int& Key, int ShiftState) override;
    // In the drafting edition with a current part, a function key with the
    // modifiers that make a party's shortcut makes that party current (in
    // the bill's parties and the part's party work) and shows its details.
    bool ProcessPartyShortcut(int& Key, int ShiftState) override;
    int ShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) override;
    void ShowHelp(const QString& Topic) override;
    // The application object's abbreviations.
    void ExpandAbbreviationsInComponent(QWidget* Control, bool RemoveTabs) override;

private:
    TMainForm& FForm;
    TFormUIService* FPrevious = nullptr;
};
