// The user's road into every import of work: work from another case file
// (its parts and pending work copied into the open bill), work from a
// time-recording system (a CSV, workbook or work-data file, read through a
// mapping where needed and imported into pending work under the options of
// the pages while the progress window runs), or procedural steps. The
// budgeting edition offers the second alone, with fewer pages.
//
// The options are kept between runs in the window's stored CustomInfo.
// Every option is passed whether or not its page was shown on the road
// taken, except that the case-file road assigns no phases: it never shows
// the phases page, so a choice stored for time-recording imports does not
// recode its parts unseen.
#pragma once

#include "windows/base/krmodal.h"

#include <QtCore/QPointer>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TCMSIO;
class TKRXImportFile;

class TXMLImportWizard : public TkrWizard
{
    Q_OBJECT

public:
    // The pages, in order.
    enum TPage {
        pgWelcome = 0, pgType, pgCaseFile, pgParts, pgInfo, pgOptions, pgCategories, pgLocations, pgParties,
        pgPhases, pgProcFile, pgProcParts, pgConfirmation, PageCount
    };

    explicit TXMLImportWizard(QWidget* Parent = nullptr);
    ~TXMLImportWizard() override;

    // --- State
    bool bValidated = false;
    TCMSIO& Importer() const { return *FCMSIO; }
    TKRXImportFile* ImportFile() const { return FImportFile.get(); }
    // The import type of the type page (itKR, itCMS, itProcStep).
    int ImportType() const;
    // Whether a page applies on the road chosen.
    bool PageApplies(int Page) const;

    // --- Stored options
    int CustomInfo() const override;
    void SetCustomInfo(int Value) override;
    // Without stored settings the controls' own defaults are stored.
    std::unique_ptr<TWindowOptions> DefaultWindowOptions() const override;

    // --- Steps
    void UpdateButtons(int Page) override;
    void RefreshOptions();
    void PTABoxClick();
    void SelectCM3FileBtnClick();
    void btSelectFileClick();
    void ProcSelectFileBtnClick();
    bool FormShortCut(int& Key, int ShiftState) override;
    // A hub window opened above the wizard (closed first when open; one
    // that does not close within a few seconds is brought up instead).
    void OpenHubWindow(TkrWindowType Type);

    // --- Controls
    QGroupBox* TypeOfFileBox = nullptr;
    QButtonGroup* TypeOfFileGroup = nullptr;
    QPushButton* SelectCM3FileBtn = nullptr;
    QListWidget* PartsBox = nullptr;
    QCheckBox* cbImportPending = nullptr;
    QPushButton* btSelectFile = nullptr;
    QLabel* lbFileName = nullptr;
    QLabel* lbFileValidated = nullptr;
    QLineEdit* ValidatingBox = nullptr;
    QPushButton* PartsBtn = nullptr;
    QCheckBox* AssignToPartsBox = nullptr;
    QCheckBox* UseSpecPartBox = nullptr;
    QLabel* CategoriesTitle = nullptr;
    QLabel* CategoriesText = nullptr;
    QCheckBox* CreateCategoriesBox = nullptr;
    QPushButton* OpenCatBtn = nullptr;
    QPushButton* OpenRatesBtn = nullptr;
    QCheckBox* AssignToLocationsBox = nullptr;
    QGroupBox* AssignLocationOnBox = nullptr;
    QButtonGroup* AssignLocationOnGroup = nullptr;
    QPushButton* OpenPresetsBtn = nullptr;
    QCheckBox* AssignToPartiesBox = nullptr;
    QCheckBox* CreatePartiesBox = nullptr;
    QPushButton* OpenPartiesBtn = nullptr;
    QGroupBox* PTABox = nullptr;
    QButtonGroup* PTAGroup = nullptr;
    QCheckBox* cbCreateContingentPhaseBox = nullptr;
    QCheckBox* cbNoPhaseConflict = nullptr;
    QLabel* lbTaskWarning = nullptr;
    QPushButton* ProcSelectFileBtn = nullptr;
    QPushButton* ProcPartsBtn = nullptr;
    QCheckBox* ProcAssignToPartsBox = nullptr;
    QLabel* WelcomeText = nullptr;
    QLabel* ConfirmText1 = nullptr;
    QLabel* ConfirmText2 = nullptr;
    QLabel* PhasesTitle = nullptr;

protected:
    void FormShow() override;
    void AdjustPageIndex(int& Index, bool Forward) override;
    void FinishWizard() override;
    // The progress window over the importer, modally.
    virtual void RunProgress();
    // The file dialog's answer; the mapping window for a file that needs
    // one (false when it was cancelled).
    virtual bool RunMappingWindow();

private:
    void BuildPages();
    void ReleaseImportFile();
    static int Checked(const QButtonGroup* Group);

    std::unique_ptr<TCMSIO> FCMSIO;
    std::unique_ptr<TKRXImportFile> FImportFile;
    bool FBudgetPhases = false;
};
