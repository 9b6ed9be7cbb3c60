// The small windows over one list: the notes of the current item and their
// edit window, the modeless grid windows of one attendance or disbursement
// list (the window's kind decides which), and the budgeting edition's
// Attendances and Disbursements windows with their phase, task and activity
// boxes.
#pragma once

#include "windows/base/kreditwindow.h"
#include "windows/base/krmodeless.h"
#include "windows/editors/pending/workcodeboxes.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class TkrGrid;

// A modeless window of one grid frame named GridName, whose settings are
// stored under the name its kind gives.
class TWorkListForm : public TkrModeless
{
    Q_OBJECT

public:
    TWorkListForm(QWidget* Parent, const QString& GridName);
    TkrGrid* Grid() const { return FGrid; }

protected:
    void FormShow() override;
    virtual QString SettingsName() const = 0;
    // The grid's data type where the window fixes it (none: the hub's).
    virtual TkrDataType FixedDataType() const { return dtUnknown; }

private:
    TkrGrid* FGrid = nullptr;
};

class TNotesForm : public TWorkListForm
{
    Q_OBJECT
public:
    explicit TNotesForm(QWidget* Parent = nullptr);

protected:
    QString SettingsName() const override { return QStringLiteral("Notes Window"); }
};

class TAttsForm : public TWorkListForm
{
    Q_OBJECT
public:
    explicit TAttsForm(QWidget* Parent = nullptr);
    // The common name of each kind of window ("Party Long Emailss Window");
    // empty for a kind without one.
    static QString CommonNameOf(TkrWindowType WindowType);

protected:
    QString SettingsName() const override { return CommonNameOf(WindowType()); }
};

class TDisbsForm : public TWorkListForm
{
    Q_OBJECT
public:
    explicit TDisbsForm(QWidget* Parent = nullptr);
    static QString CommonNameOf(TkrWindowType WindowType);

protected:
    QString SettingsName() const override { return CommonNameOf(WindowType()); }
    TkrDataType FixedDataType() const override;
};

// The attendances of the current part, all of its lists in one grid.
class TPartAttsForm : public TWorkListForm
{
    Q_OBJECT
public:
    explicit TPartAttsForm(QWidget* Parent = nullptr) : TWorkListForm(Parent, QStringLiteral("AttsGrid")) {}

protected:
    QString SettingsName() const override { return QStringLiteral("Part Attendances Window"); }
};

// The disbursements of the current part, all of its lists in one grid.
class TPartDisbsForm : public TWorkListForm
{
    Q_OBJECT
public:
    explicit TPartDisbsForm(QWidget* Parent = nullptr) : TWorkListForm(Parent, QStringLiteral("DisbsGrid")) {}

protected:
    QString SettingsName() const override { return QStringLiteral("Part Disbursements Window"); }
};

// The record edit window of notes: the text and the private flag common to
// the notes edited, written on OK only where the user changed them.
class TEditNotesWindow : public TkrEditWindow
{
    Q_OBJECT
public:
    explicit TEditNotesWindow(QWidget* Parent = nullptr);
    QPlainTextEdit* DescBox() const { return FDescBox; }
    QCheckBox* PrivateBox() const { return FPrivateBox; }

protected:
    void FormShow() override;
    void WriteChanges() override;
    // A click never leaves the box grey.
    void PrivateBoxClick();

private:
    QPlainTextEdit* FDescBox = nullptr;
    QCheckBox* FPrivateBox = nullptr;
    QString FDesc;
    int FPrivate = 0;
    bool FUpdating = false;
};

// The budgeting edition's work windows: both grids, one shown, with the
// phase, task and activity (expense) boxes.
class TImportWorkForm : public TkrModeless
{
    Q_OBJECT

public:
    enum TVisibleImportGrid { vigAttendances, vigDisbursements };
    explicit TImportWorkForm(QWidget* Parent = nullptr);

    TVisibleImportGrid VisibleImportGrid() const { return FVisible; }
    void SetVisibleImportGrid(TVisibleImportGrid Value);
    TkrGrid* AttGrid() const { return FAttGrid; }
    TkrGrid* DisbGrid() const { return FDisbGrid; }
    kr::TWorkCodeBoxes& Codes() const { return *FCodes; }
    QPushButton* btApplyAllSel() const { return FApplyAll; }
    QPushButton* btClearSel() const { return FClearSel; }
    QPushButton* ResolveNegTimeBtn() const { return FResolveBtn; }

    void UpdateControls() override;
    void CLSIPRefresh() override;
    void SetFormWidth(int Pixels) override;
    void btApplySelectionClick(QPushButton* Sender);
    void btClearSelClick();
    void ResolveNegTimeBtnClick();

protected:
    void FormShow() override;
    void HubMessage(const TkrMessageEvent& Message) override;
    void RefreshResolveButton();
    // The grid to show once the window shows.
    void ChooseImportGrid(TVisibleImportGrid Value) { FVisible = Value; }

private:
    TVisibleImportGrid FVisible = vigAttendances;
    TkrGrid* FAttGrid = nullptr;
    TkrGrid* FDisbGrid = nullptr;
    kr::TWorkCodeBoxes* FCodes = nullptr;
    QPushButton* FApplyAll = nullptr;
    QPushButton* FClearSel = nullptr;
    QPushButton* FResolveBtn = nullptr;
};

class TBudgetModeWorkForm : public TImportWorkForm
{
    Q_OBJECT
public:
    explicit TBudgetModeWorkForm(QWidget* Parent = nullptr);
    TkrGrid* TheGrid() const;
    // The kind decides which list is shown.
    void SetWindowType(TkrWindowType Type) override;

protected:
    void FormShow() override;
};
