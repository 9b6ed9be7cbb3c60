// The rate class edit windows: one amount per rate class, for every
// selected table at once, as a "Rate Type" / "Amount" list. TRatesClassForm
// is the window; its descendants say which table an item has: a grade's or
// a part's rates (TEditRatesWindow), the enhancement of a bill, part, fee
// earner, category or period (TEditEnhancementForm), or a counsel's rates
// (TEditCounselRatesForm). Shift+Enter in the list completes the rates from
// the current row.
#pragma once

#include "windows/base/kreditwindow.h"

#include <QtCore/QStringList>

class QComboBox;
class QLabel;
class QTableWidget;
class TCommandHub;
class TRatesClass;

class TRatesClassForm : public TkrEditWindow
{
    Q_OBJECT

public:
    explicit TRatesClassForm(QWidget* Parent = nullptr);

    QTableWidget* ValueBox() const { return FValueBox; }
    // The row of a rate type's key text in the current layout; -1 when
    // absent.
    int RowOf(const QString& Key) const;

    // The table an item has; null for none. Reading takes the shared table
    // (not to be changed), writing a copy the window may change.
    virtual TRatesClass* GetItemRates(TkrObj* Item, bool ForWriting);
    virtual void ReadItemExtras(TRatesClass* /*Rates*/, int /*Position*/) {}
    virtual void FillValueBox();
    virtual void SaveItemExtras(TRatesClass* /*Rates*/) {}

    // The list's keys first (ValueBoxKeyDown), then the window's.
    bool FormShortCut(int& Key, int ShiftState) override;
    // In the list: Tab and Shift+Tab move round the rows, Shift+Enter
    // completes. True when the key was used.
    bool ValueBoxKeyDown(int Key, int ShiftState);
    // Shift+Enter: the entry is recorded now, each table saved and
    // completed from the current row, then the values shown again.
    void AutoCompleteRow();
    void CLSIPRefresh() override;

protected:
    void FormShow() override;
    bool ValidateEdits() override;
    void WriteChanges() override;
    // The row the Tab key leaves the list from (the last or the first).
    virtual void TabOut(bool /*Backwards*/) {}
    void LoadValues();

private:
    // The text of a row's amount cell, with a pending cell edit committed.
    QString CellText(int Row) const;
    void CommitCellEditor();
    void SaveValues(TRatesClass* Rates);
    // The first changed amount that is no amount: the message, the row
    // selected, false.
    bool CheckCells();

    QTableWidget* FValueBox = nullptr;
    // The amount texts on loading, in the rows' order (RLO among them).
    QStringList FShown;
};

class TEditRatesWindow : public TRatesClassForm
{
    Q_OBJECT

public:
    explicit TEditRatesWindow(QWidget* Parent = nullptr);
    QLabel* CategoryLabel() const { return FCategoryLabel; }
    void ReadItemExtras(TRatesClass* Rates, int Position) override;
    void FillValueBox() override;

protected:
    void FormShow() override;

private:
    QLabel* FCategoryLabel = nullptr;
    QString FCategory;
};

class TEditEnhancementForm : public TRatesClassForm
{
    Q_OBJECT

public:
    explicit TEditEnhancementForm(QWidget* Parent = nullptr);
    QComboBox* ExcludedBox() const { return FExcludedBox; }
    TRatesClass* GetItemRates(TkrObj* Item, bool ForWriting) override;
    void SaveItemExtras(TRatesClass* Rates) override;

protected:
    void FormShow() override;
    void TabOut(bool Backwards) override;

private:
    QComboBox* FExcludedBox = nullptr;
    QString FExcluded;
};

class TEditCounselRatesForm : public TRatesClassForm
{
    Q_OBJECT

public:
    explicit TEditCounselRatesForm(QWidget* Parent = nullptr);
    TRatesClass* GetItemRates(TkrObj* Item, bool ForWriting) override;

protected:
    void FormShow() override;
};

namespace kr {
// The rates window under its class name; the hub's openers of the
// enhancement and counsel rates windows.
void RegisterRatesForms(TCommandHub& Hub);
} // namespace kr
