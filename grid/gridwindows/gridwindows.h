// The windows that are one grid frame over a list of the bill (fee earners,
// counsel, procedural steps, parts, bills), opened once each through the hub, and the
// diagnostic table of the bill's work and counsel assignments.
#pragma once

#include "windows/base/krmodeless.h"

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TCommandHub;
class TkrGrid;

// A modeless window holding one frame named GridName.
class TGridListForm : public TkrModeless
{
    Q_OBJECT

public:
    TGridListForm(QWidget* Parent, const QString& GridName);
    TkrGrid* Frame() const { return FFrame; }

protected:
    void FormShow() override;
    // The name the window's settings are stored under for its kind.
    virtual QString SettingsName() const = 0;

private:
    TkrGrid* FFrame = nullptr;
};

class TFeeEarnerForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TFeeEarnerForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("FeeEarnerGrid")) {}

protected:
    QString SettingsName() const override { return QStringLiteral("Fee Earners Window"); }
};

class TCounselForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TCounselForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("CounselGrid")) {}

protected:
    QString SettingsName() const override { return QStringLiteral("Counsel Window"); }
};

class TProcForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TProcForm(QWidget* Parent = nullptr);

    // "Add as Assessment Instrument": one instrument per selected step.
    void AddasAssessmentInstrument1Click();
    QAction* AddasAssessmentInstrument1() const { return FAddInstrument; }

protected:
    QString SettingsName() const override;

private:
    QAction* FAddInstrument = nullptr;
};

class TPartsForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TPartsForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("PartsGrid")) {}

protected:
    QString SettingsName() const override { return QStringLiteral("Parts Window"); }
};

// The bills of the case file, whose Edit opens the bill's edit window.
class TBillsForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TBillsForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("BillsGrid")) {}

protected:
    QString SettingsName() const override { return QStringLiteral("Bills Window"); }
};

class TCategoryForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TCategoryForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("CategoryGrid")) {}

protected:
    QString SettingsName() const override { return QStringLiteral("Categories Window"); }
};

class TPeriodicForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TPeriodicForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("PeriodicGrid")) {}

protected:
    QString SettingsName() const override { return QStringLiteral("Periodic Enhancement Window"); }
};

class TSuccessFeesForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TSuccessFeesForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("SuccessFeesGrid"))
    {
    }

protected:
    QString SettingsName() const override { return QStringLiteral("Additional Liabilities Window"); }
};

// The disbursements that carry a success fee: modeless from the menu, or
// modal from the success-fee editor, whose Close then reads "OK".
class TSuccessFeeDisbsForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TSuccessFeeDisbsForm(QWidget* Parent = nullptr)
        : TGridListForm(Parent, QStringLiteral("SuccessFeeDisbsGrid"))
    {
    }

protected:
    QString SettingsName() const override { return QStringLiteral("Additional Liability Disbursements Window"); }
};

class TAssessmentInstrumentsForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TAssessmentInstrumentsForm(QWidget* Parent = nullptr)
        : TGridListForm(Parent, QStringLiteral("InstrumentsGrid"))
    {
    }

protected:
    QString SettingsName() const override { return QStringLiteral("Assessment Instruments Window"); }
};

// The work of the parties of the current part. Digits pick a row (0 the
// tenth), the letters E, I, L, R and T open the party's standard routine
// items, right Ctrl + right Shift + R and a double-click the party's details.
class TPartyWorkForm : public TGridListForm
{
    Q_OBJECT
public:
    explicit TPartyWorkForm(QWidget* Parent = nullptr) : TGridListForm(Parent, QStringLiteral("PartyWorkGrid")) {}

    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void FormShow() override;
    QString SettingsName() const override { return QStringLiteral("Party Work Window"); }

private:
    // The keys of the window's own; true when handled.
    bool PartyWorkKey(int Key, int ShiftState);
};

// The windows, one of each kind; the hub opens them through the
// openers RegisterGridWindows gives it.
struct TGridWindows
{
    TFeeEarnerForm* FeeEarnerForm = nullptr;
    TCounselForm* CounselForm = nullptr;
    TProcForm* ProcForm = nullptr;
    TPartsForm* PartsForm = nullptr;
    TBillsForm* BillsForm = nullptr;
    TCategoryForm* CategoryForm = nullptr;
    TPeriodicForm* PeriodicForm = nullptr;
    TSuccessFeesForm* SuccessFeesForm = nullptr;
    TSuccessFeeDisbsForm* SuccessFeeDisbsForm = nullptr;
    TAssessmentInstrumentsForm* AssessmentInstrumentsForm = nullptr;
    TPartyWorkForm* PartyWorkForm = nullptr;
};
void RegisterGridWindows(TCommandHub& Hub, TGridWindows& Windows);

// The bill's work and counsel assignments, and a tool that moves the work
// of one assignment index to another.
class TWACheckForm : public QDialog
{
    Q_OBJECT

public:
    explicit TWACheckForm(QWidget* Parent = nullptr);

    QTableWidget* WorkAssignmentGrid() const { return FWorkAssignmentGrid; }
    QTableWidget* CounselAssignmentGrid() const { return FCounselAssignmentGrid; }
    QLineEdit* FromBox() const { return FFromBox; }
    QLineEdit* ToBox() const { return FToBox; }
    QCheckBox* CounselBox() const { return FCounselBox; }
    QCheckBox* SwapBox() const { return FSwapBox; }
    QComboBox* PartBox() const { return FPartBox; }
    QPushButton* Button1() const { return FButton1; }

    // Fills the tables from the current bill.
    void Fill();
    // Moves the work of the "From" index to the "To" index, in every part
    // or the one chosen; false (with a message) when an index is no whole
    // number.
    bool Button1Click();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QTableWidget* FWorkAssignmentGrid = nullptr;
    QTableWidget* FCounselAssignmentGrid = nullptr;
    QLineEdit* FFromBox = nullptr;
    QLineEdit* FToBox = nullptr;
    QCheckBox* FCounselBox = nullptr;
    QCheckBox* FSwapBox = nullptr;
    QComboBox* FPartBox = nullptr;
    QPushButton* FButton1 = nullptr;
};
