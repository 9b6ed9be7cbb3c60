// The messages a window receives from its own controls, beside the hub's
// (hub/dispatch.h): a control reporting a change for the edit history
// (4024), the value of the entry that change made (4025), the text a scan
// found in one of the window's controls (3041), and the text to select
// after a highlight (3045).
//
// Controls that report their changes implement TkrChangeReporter: the window
// asks it what changed and records one entry. Both change messages are sent,
// never posted, so the entry exists before the control goes on.
#pragma once

#include <QtCore/QEvent>
#include <QtCore/QString>

#include <cstdint>

class QWidget;
class TUserEdit;
enum TUndoType : uint8_t;

enum class TkrFormMessage : int {
    SelectControlText = 3041,
    HighlightSelect = 3045,
    ControlChanged = 4024,
    EntryValue = 4025,
    // The local settings were changed by the user: each open window shows
    // them (grids repaint).
    LocalSettingsChanged = 4030,
};

inline QEvent::Type FormEventType(TkrFormMessage Message)
{
    return static_cast<QEvent::Type>(static_cast<int>(Message));
}

// What a change-reporting control tells the window about its change.
class TkrChangeReporter
{
public:
    virtual ~TkrChangeReporter();
    // The entry's kind (udAdvEdit, udOption, udValue, udStrGrid).
    virtual TUndoType ChangeKind() const = 0;
    virtual QString ChangeField() const = 0;
    virtual QString ChangeOldValue() const = 0;
    virtual QString ChangeNewValue() const = 0;
    // The entry's section, given the tab path the control sent ("-Export-
    // Options"), or HasPath false when it sent none.
    virtual QString ChangeSection(const QString& Path, bool HasPath) const = 0;
    // Whether the window answers the entry it made (the string grid, which
    // then sends its new value with 4025).
    virtual bool WantsEntry() const { return false; }
};

// A control whose pending change is reported when the window commits (the
// exit notification of the active control).
class TkrExitNotified
{
public:
    virtual ~TkrExitNotified();
    virtual void ControlExit() = 0;
};

// 4024: Control changed; Path is the tab path (HasPath false: none). The
// window answers the entry it made through Answer (null: none).
class TkrControlChangedEvent final : public QEvent
{
public:
    TkrControlChangedEvent(QWidget* AControl, const QString& APath, bool AHasPath)
        : QEvent(FormEventType(TkrFormMessage::ControlChanged)), Control(AControl), Path(APath), HasPath(AHasPath)
    {
    }
    QWidget* Control;
    QString Path;
    bool HasPath;
    TUserEdit* Answer = nullptr;
};

// 4025: the entry's new value.
class TkrEntryValueEvent final : public QEvent
{
public:
    TkrEntryValueEvent(TUserEdit* AEntry, const QString& AValue)
        : QEvent(FormEventType(TkrFormMessage::EntryValue)), Entry(AEntry), Value(AValue)
    {
    }
    TUserEdit* Entry;
    QString Value;
};

// 3041: select Length characters from Start in the window's indexed control.
class TkrSelectControlTextEvent final : public QEvent
{
public:
    TkrSelectControlTextEvent(int AControlIndex, int AStart, int ALength)
        : QEvent(FormEventType(TkrFormMessage::SelectControlText)), ControlIndex(AControlIndex), Start(AStart),
          Length(ALength)
    {
    }
    int ControlIndex;
    int Start;
    int Length;
};

// 3045: the text from Start to End of a highlight.
class TkrHighlightSelectEvent final : public QEvent
{
public:
    TkrHighlightSelectEvent(int AStart, int AEnd)
        : QEvent(FormEventType(TkrFormMessage::HighlightSelect)), Start(AStart), End(AEnd)
    {
    }
    int Start;
    int End;
};
