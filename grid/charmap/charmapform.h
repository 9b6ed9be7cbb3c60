// The character map: the characters from U+00A0 to U+036F in a grid of 16
// columns, with the Alt-key code of those below U+0100, for putting a
// character the keyboard does not offer into the cell being edited. One
// window serves every grid frame for the whole run; it stores no settings.
#pragma once

#include <QtCore/QChar>
#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class TCharMapForm : public QDialog
{
    Q_OBJECT

public:
    explicit TCharMapForm(QWidget* Parent = nullptr);

    // The one window, made on first use and freed when the program ends.
    static TCharMapForm* Instance();
    // Shows the window modally for the frame Grid (its font is taken): the
    // character chosen, or none (a null QChar) when the window was closed
    // without a choice.
    QChar Choose(QWidget* Grid);

    // The grid frame that opened the window.
    QWidget* Grid() const { return FGrid; }
    void SetGrid(QWidget* Value) { FGrid = Value; }

    QTableWidget* CharMap() const { return FCharMap; }
    QLabel* CodeLabel() const { return FCodeLabel; }
    QPushButton* SelectBtn() const { return FSelectBtn; }
    QPushButton* Button2() const { return FButton2; }

    static constexpr int Columns = 16;
    static constexpr int Rows = 45;
    static constexpr int FirstCode = 160;
    // The code of a cell, and the label's text for a code: the character,
    // and below 256 ": Alt + " and the code with a leading "0" ("0233").
    static int CodeOf(int Row, int Column) { return FirstCode + Columns * Row + Column; }
    static QString CodeText(int Code);

    // The label follows the current cell.
    void UpdateCodeLabel();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Fill();

    QWidget* FGrid = nullptr;
    QTableWidget* FCharMap = nullptr;
    QLabel* FCodeLabel = nullptr;
    QPushButton* FSelectBtn = nullptr;
    QPushButton* FButton2 = nullptr;
};
