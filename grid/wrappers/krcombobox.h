// Change-reporting combo boxes: the plain one, and one with a label whose
// caption names its changes. A combo reports only through the handlers the
// window gives it: on leaving when it has an exit handler, and on each
// change of its value while it has the focus when it has a change handler.
#pragma once

#include "windows/base/formmessages.h"

#include <QtWidgets/QComboBox>

#include <functional>

class TkrComboBox : public QComboBox, public TkrChangeReporter, public TkrExitNotified
{
    Q_OBJECT

public:
    explicit TkrComboBox(QWidget* Parent = nullptr);

    const QString& OldText() const { return FOldText; }
    // The program has shown a value: it is the one a change is told from.
    void RememberText() { FOldText = currentText(); }

    // The window's handlers, run after the report.
    std::function<void()> OnExit;
    std::function<void()> OnChange;

    void ControlExit() override;

    TUndoType ChangeKind() const override;
    QString ChangeField() const override { return QString(); }
    QString ChangeOldValue() const override { return FOldText; }
    QString ChangeNewValue() const override { return currentText(); }
    QString ChangeSection(const QString& Path, bool) const override { return Path; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void TextChanged();
    void ReportIfChanged();
    bool Focused() const;

    QString FOldText;
};

class TkrAdvComboBox : public TkrComboBox
{
    Q_OBJECT

public:
    explicit TkrAdvComboBox(QWidget* Parent = nullptr);

    const QString& LabelCaption() const { return FLabelCaption; }
    void SetLabelCaption(const QString& Caption) { FLabelCaption = Caption; }

    QString ChangeField() const override { return FLabelCaption; }

private:
    QString FLabelCaption;
};
