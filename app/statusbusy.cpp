/*
 * Shows busy messages in a status bar by standing in as the installed service between construction
 * and destruction. The three texts are kept between calls, so a caller can update one of them and
 * leave the others.
 */
#include "app/statusbusy.h"

#include <QtWidgets/QStatusBar>

TStatusBarBusyMessage::TStatusBarBusyMessage(QStatusBar* Bar) : FBar(Bar)
{
    FPrevious = InstallBusyMessageService(this);
}

// Clears the bar before handing the service back, so a bar that was given must still exist here.
// Putting FPrevious back fits nested lifetimes: the last one made goes first.
TStatusBarBusyMessage::~TStatusBarBusyMessage()
{
    HideMessage();
    InstallBusyMessageService(FPrevious);
}

void TStatusBarBusyMessage::DisplayMessage(const QString& aCaption, const QString& MsgMajor, const QString& MsgMinor)
{
    // A lone dash means "leave as it is": after "Import", "Reading", "1 of 3", a call with "-",
    // "-", "2 of 3" shows "Import - Reading - 2 of 3".
    const auto Keep = [](QString& Field, const QString& Value) {
        if (Value != u"-")
            Field = Value;
    };
    Keep(FCaption, aCaption);
    Keep(FMajor, MsgMajor);
    Keep(FMinor, MsgMinor);
    // Set before Text is called, which returns nothing while hidden.
    FShown = true;
    if (FBar) {
        FBar->showMessage(Text());
        // Drawn now: the caller's work runs on this thread until it ends.
        FBar->repaint();
    }
}

void TStatusBarBusyMessage::HideMessage()
{
    if (!FShown)
        return;
    FShown = false;
    // Emptied so that a dash in the next message cannot bring back an old text.
    FCaption.clear();
    FMajor.clear();
    FMinor.clear();
    if (FBar) {
        FBar->clearMessage();
        FBar->repaint();
    }
}

QString TStatusBarBusyMessage::Text() const
{
    if (!FShown)
        return {};
    QStringList Parts;
    for (const QString* Part : {&FCaption, &FMajor, &FMinor})
        if (!Part->isEmpty())
            Parts << *Part;
    return Parts.join(QStringLiteral(" - "));
}
