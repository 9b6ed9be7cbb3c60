// What the windows ask of the application beyond the command hub: its
// program-wide shortcuts (the party shortcuts of the function keys and the
// action list's keys), the modifier state it follows, and the help pages.
//
// The application installs its own at start-up; until then, and in tests, a
// headless one answers: it handles no key and shows no help. Call sites read
// FormUI->ProcessShortcut(...), as they read UI->ChangeData().
#pragma once

#include <QtCore/QString>
#include <QtCore/qnamespace.h>

class QWidget;

class TFormUIService
{
public:
    TFormUIService() = default;
    virtual ~TFormUIService();
    TFormUIService(const TFormUIService&) = delete;
    TFormUIService& operator=(const TFormUIService&) = delete;

    // TUI.ProcessPartyShortcut: a function key (virtual-key code) with the
    // modifier state picks a party; true when it was used.
    virtual bool ProcessPartyShortcut(int& Key, int ShiftState);
    // TUI.ProcessShortcut: the program's own keys; true when handled.
    virtual bool ProcessShortcut(int& Key, int ShiftState);
    // TUI.ShiftState: the modifier flags of kr::TShiftStateFlag for what Qt
    // reports (the headless service cannot tell left from right).
    virtual int ShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);
    // Opens the help page of the topic (a window's help button).
    virtual void ShowHelp(const QString& Topic);
    // TKarvell.ExpandAbbreviationsInComponent: expands the abbreviations of
    // a text control in place (the headless service leaves it alone).
    virtual void ExpandAbbreviationsInComponent(QWidget* Control, bool RemoveTabs);
};

struct TFormUIAccess
{
    TFormUIService* operator->() const;
    TFormUIService& operator*() const { return *operator->(); }
};
inline constexpr TFormUIAccess FormUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless one.
TFormUIService* InstallFormUIService(TFormUIService* Service);
