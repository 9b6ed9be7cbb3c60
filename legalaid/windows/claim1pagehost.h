// The pages of the legal-aid claim window that live in files of their own
// (counsel and experts, assessed costs, the six fixed-fee pages) reach the
// window through this host: the claim they edit, the window's updating flag
// and the window-wide enabling routine. The window builds each page, puts it
// in its page stack and calls RefreshPage/EnablePage from its own cycle.
#pragma once

#include <QtWidgets/QWidget>

class TClaim1;

class TClaim1PageHost
{
public:
    virtual ~TClaim1PageHost() = default;
    // The current bill's claim; null without a bill.
    virtual TClaim1* Claim() const = 0;
    // True while the window fills its controls from the claim: handlers that
    // store, recalculate or rearrange do nothing then.
    virtual bool Updating() const = 0;
    // The window's enabling routine over every page (a page's answer can
    // change what other pages allow).
    virtual void EnableClaimControls() = 0;
};

class TClaim1Page : public QWidget
{
public:
    TClaim1Page(TClaim1PageHost& Host, QWidget* Parent) : QWidget(Parent), FHost(Host) {}
    // Fills the page's controls from the claim (the host's updating flag is set).
    virtual void RefreshPage() = 0;
    // Enables the page's controls by the claim's current answers.
    virtual void EnablePage() = 0;
    // The control a search hit's index names on this page, or null.
    virtual QWidget* IndexedControl(int Index) { (void)Index; return nullptr; }

protected:
    TClaim1PageHost& Host() const { return FHost; }

private:
    TClaim1PageHost& FHost;
};
