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

// The windows, one of each kind; the hub opens them through the
// openers RegisterGridWindows gives it.
struct TGridWindows
{
    TFeeEarnerForm* FeeEarnerForm = nullptr;
    TCounselForm* CounselForm = nullptr;
    TProcForm* ProcForm = nullptr;
    TPartsForm* PartsForm = nullptr;
    TBillsForm* BillsForm = nullptr;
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
