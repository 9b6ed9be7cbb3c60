// Change-reporting text controls: a line edit, a line edit with a label (its
// changes recorded under the label's caption, else its prompt), a spin box
// and a text box live-checked by the speller. Each remembers its value when
// entered and reports a change to its window (windows/base/formmessages.h).
#pragma once

#include "windows/base/formmessages.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>

#include <functional>

class QSyntaxHighlighter;
class TSpeller;

class TkrEdit : public QLineEdit, public TkrChangeReporter, public TkrExitNotified
{
    Q_OBJECT

public:
    explicit TkrEdit(QWidget* Parent = nullptr);

    // The text when the control was last entered (or reported).
    const QString& OldText() const { return FOldText; }
    // The program shows a value: it is the one a change is told from, also
    // while the box has the focus.
    void SetTextRemembered(const QString& Text);

    // Reports the change when the text differs from the one remembered.
    // A window's check of the new text runs first: when it refuses (and
    // has put back what the box should show) nothing is reported. The
    // window's exit handler runs last, changed or not.
    void ControlExit() override;
    std::function<bool()> OnValidate;
    std::function<void()> OnExit;

    TUndoType ChangeKind() const override;
    QString ChangeField() const override { return QString(); }
    QString ChangeOldValue() const override { return FOldText; }
    QString ChangeNewValue() const override { return text(); }
    QString ChangeSection(const QString& Path, bool) const override { return Path; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    QString FOldText;
};

// Its changes carry the label's caption, else the prompt shown while empty.
class TkrAdvEdit : public TkrEdit
{
    Q_OBJECT

public:
    explicit TkrAdvEdit(QWidget* Parent = nullptr);

    const QString& LabelCaption() const { return FLabelCaption; }
    void SetLabelCaption(const QString& Caption) { FLabelCaption = Caption; }

    QString ChangeField() const override { return FLabelCaption.isEmpty() ? placeholderText() : FLabelCaption; }

private:
    QString FLabelCaption;
};

// Reports each change the user makes while the box has the focus.
class TkrAdvSpinEdit : public QSpinBox, public TkrChangeReporter
{
    Q_OBJECT

public:
    explicit TkrAdvSpinEdit(QWidget* Parent = nullptr);

    int OldValue() const { return FOldValue; }
    // The window's own change handler, run after the report.
    std::function<void(int)> OnChange;

    TUndoType ChangeKind() const override;
    QString ChangeField() const override { return QString(); }
    QString ChangeOldValue() const override { return QString::number(FOldValue); }
    QString ChangeNewValue() const override { return QString::number(value()); }
    QString ChangeSection(const QString& Path, bool) const override { return Path; }

protected:
    void focusInEvent(QFocusEvent* Event) override;

private:
    void ValueChanged(int Value);
    bool Focused() const;

    int FOldValue = 0;
};

// Plain text with the words the speller does not know underlined as typed.
class TkrAddictSpellRichEdit : public QTextEdit, public TkrChangeReporter, public TkrExitNotified
{
    Q_OBJECT

public:
    explicit TkrAddictSpellRichEdit(QWidget* Parent = nullptr);
    ~TkrAddictSpellRichEdit() override;

    const QString& OldText() const { return FOldText; }
    // The speller that checks the text live (not owned; null: none).
    TSpeller* Speller() const { return FSpeller; }
    void SetSpeller(TSpeller* Value);
    // The words of the text the speller does not accept.
    QStringList MisspeltWords() const;

    void ControlExit() override;

    TUndoType ChangeKind() const override;
    QString ChangeField() const override { return QString(); }
    QString ChangeOldValue() const override { return FOldText; }
    QString ChangeNewValue() const override { return toPlainText(); }
    QString ChangeSection(const QString& Path, bool) const override { return Path; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    QString FOldText;
    TSpeller* FSpeller = nullptr;
    QSyntaxHighlighter* FHighlighter = nullptr;
};

namespace kr {
// Entering and leaving by a change of window or an opened list is neither.
bool CountsAsEnterOrLeave(const QFocusEvent* Event);
} // namespace kr
