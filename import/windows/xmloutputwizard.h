// The output of the work of chosen parts of the current bill as a
// work-data XML file for other programs: the parts, the file (asked about
// once when it exists) and the format version, then the file written
// through the importer class. Nothing is kept between uses.
#pragma once

#include "windows/base/krmodal.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TCMSIO;

class TXMLOutputWizard : public TkrWizard
{
    Q_OBJECT

public:
    enum TPage { pgWelcome = 0, pgParts, pgOptions, pgConfirmation };

    explicit TXMLOutputWizard(QWidget* Parent = nullptr);
    ~TXMLOutputWizard() override;

    bool bFileExistsChecked = false;
    TCMSIO& Writer() const { return *FCMSIO; }

    void cbAllPartsClick();
    void clbPartsClickCheck();
    void ebOutputFileChange();
    void ebOutputFileClickBtn();
    // Next visible except on the options page without a ticked part or a
    // file name (Page -1: the page shown).
    void UpdateNextButton(int Page);
    void UpdateButtons(int Page) override;
    bool FormShortCut(int& Key, int ShiftState) override;

    QCheckBox* cbAllParts = nullptr;
    QListWidget* clbParts = nullptr;
    QLineEdit* ebOutputFile = nullptr;
    QPushButton* ebOutputFileBtn = nullptr;
    QComboBox* cmbXMLVersion = nullptr;
    QLabel* lbConfirmation = nullptr;

protected:
    void FormShow() override;
    void AdjustPageIndex(int& Index, bool Forward) override;
    void FinishWizard() override;

private:
    bool AnyPartTicked() const;

    std::unique_ptr<TCMSIO> FCMSIO;
};
