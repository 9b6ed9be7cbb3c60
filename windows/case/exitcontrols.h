// Plain edit controls of the data windows that store each edit when the
// control is left: they record no edit-history entry of their own (the
// record's setters mark the file changed), and the modeless base's commit
// runs their exit handler for the control being typed in.
#pragma once

#include "windows/base/formmessages.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <functional>

// Base gains the enter and exit handlers. A focus that moves to the
// control's own popup (a context menu, a combo box's list) is no leaving.
template <class Base>
class TExitControl : public Base, public TkrExitNotified
{
public:
    using Base::Base;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    void ControlExit() override
    {
        if (OnExit)
            OnExit();
    }

protected:
    void focusInEvent(QFocusEvent* Event) override
    {
        Base::focusInEvent(Event);
        if (OnEnter && Event->reason() != Qt::PopupFocusReason)
            OnEnter();
    }
    void focusOutEvent(QFocusEvent* Event) override
    {
        Base::focusOutEvent(Event);
        if (Event->reason() != Qt::PopupFocusReason)
            ControlExit();
    }
};

class TExitEdit final : public TExitControl<QLineEdit>
{
public:
    using TExitControl::TExitControl;
};

class TExitMemo final : public TExitControl<QPlainTextEdit>
{
public:
    using TExitControl::TExitControl;
};

// A combo box that accepts typed text, stored on leaving.
class TExitComboBox final : public TExitControl<QComboBox>
{
public:
    explicit TExitComboBox(QWidget* Parent = nullptr) : TExitControl(Parent)
    {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
    }
};
