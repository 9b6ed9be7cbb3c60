// A change-reporting memo (its changes recorded under its caption) and a
// change-reporting table whose cells are validated by the window: each
// validated cell is reported with its position and the text it had when the
// table was entered, and the window's entry takes the validated text.
#pragma once

#include "windows/base/formmessages.h"

#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTableWidget>

#include <functional>
#include <vector>

class TkrMemo : public QPlainTextEdit, public TkrChangeReporter, public TkrExitNotified
{
    Q_OBJECT

public:
    explicit TkrMemo(QWidget* Parent = nullptr);

    const QString& OldText() const { return FOldText; }
    // The name under which the window records the memo's changes.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }

    // Reports the change when the text differs from the one remembered;
    // the window's exit handler runs last, changed or not.
    void ControlExit() override;
    std::function<void()> OnExit;

    TUndoType ChangeKind() const override;
    QString ChangeField() const override { return FCaption; }
    QString ChangeOldValue() const override { return FOldText; }
    QString ChangeNewValue() const override { return toPlainText(); }
    QString ChangeSection(const QString& Path, bool) const override { return Path; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    QString FOldText;
    QString FCaption;
};

class TkrAdvStringGrid : public QTableWidget, public TkrChangeReporter
{
    Q_OBJECT

public:
    explicit TkrAdvStringGrid(QWidget* Parent = nullptr);
    TkrAdvStringGrid(int Rows, int Columns, QWidget* Parent = nullptr);
    ~TkrAdvStringGrid() override;

    // The window's validation of an edited cell: it may change the value and
    // refuse it. Without one, edits are stored unvalidated and not reported.
    using TCellValidate = std::function<void(int Col, int Row, QString& Value, bool& Valid)>;
    TCellValidate OnCellValidate;

    // The cell being validated ("C2 R5", one-based) and its text when the
    // grid was last entered.
    const QString& CellPosition() const { return FCellPosition; }
    const QString& OldValue() const { return FOldValue; }
    // The text a cell had when the grid was entered (empty outside).
    QString RememberedText(int Col, int Row) const;

    // Validates Value for the cell and stores it when valid; true when
    // stored. The edit delegate runs this when an edit ends.
    bool ValidateCell(int Col, int Row, QString Value);

    TUndoType ChangeKind() const override;
    QString ChangeField() const override { return FCellPosition; }
    QString ChangeOldValue() const override { return FOldValue; }
    QString ChangeNewValue() const override { return FNewValue; }
    QString ChangeSection(const QString& Path, bool) const override { return Path; }
    bool WantsEntry() const override { return true; }

    // The texts of every cell are remembered.
    void Remember();

private:
    void Setup();

    // [column][row]
    std::vector<std::vector<QString>> FOldText;
    QString FCellPosition;
    QString FOldValue;
    QString FNewValue;
    bool FInside = false;
    // Followed while the grid lives: a focus change while its widget part
    // is being destroyed must not reach it.
    QMetaObject::Connection FFocusHook;
};
