// The in-cell editors of the object grid and its hint window.
//
// Each editor is made once by its grid, parented to it and reused for every
// cell. Keys that leave the cell (Tab, Enter, arrows at the text's edges,
// pages) are handed to the grid's key handling, which moves the current cell
// and so hides the editor and stores its text. None of the pop-ups (the
// suggestion list, the code hint, the hint window) takes the focus.
#pragma once

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

class TObjectGrid;

// The suggestion list of the text editor: a pop-up that never takes the focus.
class TPopupListbox : public QListWidget
{
    Q_OBJECT
public:
    explicit TPopupListbox(QWidget* Owner);
    // Incremental search on typed characters (2000 ms between keys at most).
    void SearchKey(QChar Ch, qint64 Now);
    QString SearchText() const { return FSearchText; }

protected:
    void mouseReleaseEvent(QMouseEvent* E) override;

private:
    QString FSearchText;
    qint64 FSearchTickCount = -1000000;
};

// The text editor of edNormal columns and of the status row.
class TGridEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TGridEdit(TObjectGrid* Grid, QWidget* Parent = nullptr);

    TObjectGrid* Grid() const { return FGrid; }
    QStringList& Items() { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    const QString& OldText() const { return FOldText; }
    void SetOldText(const QString& Value) { FOldText = Value; }
    TPopupListbox* PickList() const { return FPickList; }
    bool ListVisible() const { return FListVisible; }
    // Shows List (all items when empty) below the editor.
    void DropDown(const QStringList* List);
    void CloseUp(bool Accept);
    // The suggestion filter: items containing the typed text.
    void DoChange();
    // Pastes the clipboard, line breaks shown as pilcrows in single-line
    // display.
    void PasteFromClipboardEx();

protected:
    void keyPressEvent(QKeyEvent* E) override;
    void keyReleaseEvent(QKeyEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;
    void contextMenuEvent(QContextMenuEvent* E) override;
    bool event(QEvent* E) override;
    // True when the key went to the grid (and is consumed).
    bool HandleEditKey(QKeyEvent* E);
    void ToGrid(int Key, Qt::KeyboardModifiers Mods);

    TObjectGrid* FGrid;

private:
    QStringList FItems;
    int FItemIndex = -1;
    QString FOldText;
    TPopupListbox* FPickList;
    bool FListVisible = false;
    // The focus came by a click whose press has not yet been handled.
    bool FFocusByClick = false;
};

// The text editor with a "..." button of edBtnEdit columns.
class TEditButton : public TGridEdit
{
    Q_OBJECT
public:
    explicit TEditButton(TObjectGrid* Grid, QWidget* Parent = nullptr);
    QToolButton* Btn() const { return FButton; }

protected:
    void keyPressEvent(QKeyEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;

private:
    QToolButton* FButton;
};

// The combo editor of edComboEdit (editable) and edComboList columns, with
// code entry: a short code typed selects the item it decodes to.
class TGridCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TGridCombo(TObjectGrid* Grid, QWidget* Parent = nullptr);
    ~TGridCombo() override;

    TObjectGrid* Grid() const { return FGrid; }
    const QString& OldText() const { return FOldText; }
    void SetOldText(const QString& Value) { FOldText = Value; }
    bool AllowDropDownHints() const { return FAllowDropDownHints; }
    void SetAllowDropDownHints(bool Value) { FAllowDropDownHints = Value; }
    void SetAcceptCode(int ColType, int Length);
    int AcceptCodeLength() const { return FAcceptCodeLength; }
    int AcceptCodeColType() const { return FAcceptCodeColType; }
    const QString& CodeIn() const { return FCodeIn; }
    void SizeDropDownWidth();
    void SelectByScrollWheel(int Key);
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int Value);
    // The column kind whose codes the open list shows, for the window's
    // descriptions of hovered items; 0 when it offers none.
    int ComboColumnQuery() const { return FAllowDropDownHints ? FAcceptCodeColType : 0; }
    // The mouse rests on an item of the open list: for a coded list the
    // full description of the item's code shows beside it.
    void ItemHovered(int Index);
    // What the last hovered item showed (empty: nothing).
    const QString& HoverDescription() const { return FHoverDescription; }
    bool CodeHintShowing() const;
    QString CodeHintText() const;
    int CodeHintWidth() const;
    // Selects the edit field's text from Start to End, clamped to the text.
    void SetEditSelection(int Start, int End);
    bool PopupShown() const { return FPopupShown; }
    // Handles one typed character as the code entry does; true when used.
    bool CodeKey(QChar Ch);
    // Picks the item that begins with what was typed: in a list, the
    // letters typed without a pause; with an edit field, the text before
    // the caret and the character, the rest of the item selected. False
    // when no item begins so (the character is then typed as it is).
    bool TypeToPick(QChar Ch);

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* E) override;
    void keyReleaseEvent(QKeyEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;
    void wheelEvent(QWheelEvent* E) override;
    bool eventFilter(QObject* Watched, QEvent* E) override;

private:
    void ShowCodeHint(const QString& Decoded, bool Known);
    void HideCodeHint();
    bool HandleComboKey(QKeyEvent* E);

    TObjectGrid* FGrid;
    int FButtonWidth = 16;
    QString FOldText;
    QString FCodeIn;
    // The letters typed into a list so far, and when the last came.
    QString FTyped;
    QElapsedTimer FTypedAt;
    QString FHoverDescription;
    bool FAllowDropDownHints = false;
    int FAcceptCodeLength = 0;
    int FAcceptCodeColType = 0;
    QLabel* FCodeHintWindow = nullptr;
    QTimer* FHintTimer = nullptr;
    bool FPopupShown = false;
};

// The button editor of edButton columns.
class TGridButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TGridButton(TObjectGrid* Grid, QWidget* Parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;
    bool event(QEvent* E) override;

private:
    TObjectGrid* FGrid;
};

// The integer editor of edSpinEdit columns, with up and down buttons that
// repeat while held (first after 400 ms, then every 100 ms).
class TGridSpinEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TGridSpinEdit(TObjectGrid* Grid, QWidget* Parent = nullptr);

    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value) { FMinValue = Value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value) { FMaxValue = Value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }
    // The text as an integer; MinValue when it is not one.
    int Value() const;
    // Stores the clamped value and selects the text.
    void SetValue(qint64 Value);
    // Within the limits (none when they are equal), and always within the
    // range of a 32-bit integer.
    qint64 ClampValue(qint64 Value) const;
    void StepUp();
    void StepDown();
    const QString& OldText() const { return FOldText; }
    void SetOldText(const QString& Value) { FOldText = Value; }
    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

protected:
    void keyPressEvent(QKeyEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    bool event(QEvent* E) override;

private:
    TObjectGrid* FGrid;
    int FMinValue = 0;
    int FMaxValue = 2147483647;
    int FIncrement = 1;
    QString FOldText;
    QToolButton* FUp;
    QToolButton* FDown;
};

// The grid's hint window: wraps long hints and keeps itself on the desktop;
// it never takes the focus.
class TOGHintWindow : public QLabel
{
    Q_OBJECT
public:
    explicit TOGHintWindow(QWidget* Owner);
    // Shows Hint with its top-left at Pos (screen coordinates).
    void ActivateHint(QPoint Pos, const QString& Hint);
    void HideWindow();
    // The width of the wrapping box for a text of natural width W.
    static int HintWidth(int W);
};
