// Plain edit controls of the data windows that store each edit when the
// control is left: they record no edit-history entry of their own (the
// record's setters mark the file changed), and the modeless base's commit
// runs their exit handler for the control being typed in.
#pragma once

#include "windows/base/formmessages.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <functional>

class TExitEdit : public QLineEdit, public TkrExitNotified
{
public:
    explicit TExitEdit(QWidget* Parent = nullptr) : QLineEdit(Parent) {}
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    void ControlExit() override
    {
        if (OnExit)
            OnExit();
    }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
};

class TExitMemo : public QPlainTextEdit, public TkrExitNotified
{
public:
    explicit TExitMemo(QWidget* Parent = nullptr) : QPlainTextEdit(Parent) {}
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    void ControlExit() override
    {
        if (OnExit)
            OnExit();
    }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
};

// A combo box that accepts typed text, stored on leaving.
class TExitComboBox : public QComboBox, public TkrExitNotified
{
public:
    explicit TExitComboBox(QWidget* Parent = nullptr);
    std::function<void()> OnExit;
    void ControlExit() override
    {
        if (OnExit)
            OnExit();
    }

protected:
    void focusOutEvent(QFocusEvent* Event) override;
};
