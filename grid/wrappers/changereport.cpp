/*
 * Carries a control's change to the window around it and brings back the answer. ReportChange
 * finds the window, puts the tab path in an event and sends it at once, not queued, so the event
 * can live on the stack and its answer be read straight after. ReportEntryValue sends a value the
 * same way and returns nothing.
 */
#include "grid/wrappers/changereport.h"

#include "windows/base/formmessages.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>

namespace kr {

namespace {

// The caption of a tab page: the widget is a page of a tab widget's stack.
QString ChangeReportTabCaption(const QWidget* Widget)
{
    // A tab widget keeps its pages in an inner stack, so it is two parents up from the page.
    const auto* Stack = qobject_cast<const QStackedWidget*>(Widget->parentWidget());
    if (!Stack)
        return QString();
    const auto* Tabs = qobject_cast<const QTabWidget*>(Stack->parentWidget());
    if (!Tabs)
        return QString();
    const int Index = Tabs->indexOf(const_cast<QWidget*>(Widget));
    return Index < 0 ? QString() : Tabs->tabText(Index);
}

} // namespace

QString TabPath(const QWidget* Control)
{
    QString Path;
    for (const QWidget* Up = Control ? Control->parentWidget() : nullptr; Up; Up = Up->parentWidget()) {
        if (Up->isWindow())
            break;
        const QString Caption = ChangeReportTabCaption(Up);
        // The walk goes outwards, so each caption goes in front: "-Options" first, then
        // "-Export-Options".
        if (!Caption.isEmpty())
            Path = QLatin1Char('-') + Caption + Path;
    }
    return Path;
}

QWidget* ReceivingWindow(const QWidget* Control)
{
    for (QWidget* Up = Control ? Control->parentWidget() : nullptr; Up; Up = Up->parentWidget())
        if (Up->isWindow())
            return Up;
    return nullptr;
}

TChangeReport ReportChange(QWidget* Control, bool WithPath)
{
    TChangeReport Result;
    QWidget* Window = ReceivingWindow(Control);
    if (!Window)
        return Result;
    Result.FormFound = true;
    TkrControlChangedEvent Event(Control, WithPath ? TabPath(Control) : QString(), WithPath);
    QCoreApplication::sendEvent(Window, &Event);
    Result.Answer = Event.Answer;
    return Result;
}

void ReportEntryValue(QWidget* Window, TUserEdit* Entry, const QString& Value)
{
    if (!Window || !Entry)
        return;
    TkrEntryValueEvent Event(Entry, Value);
    QCoreApplication::sendEvent(Window, &Event);
}

} // namespace kr
