// The certificates window: the master list of bill certificates (a name and
// its text each) and the certificate groups, each an ordered list of
// references to certificates with their printing flags. Every change goes
// straight into the application's presets; they reach the disk with the
// other settings when the program closes.
//
// One window at most; it opens with the first group selected and no
// certificate list entered, so the content panel stays empty until the user
// enters the in-group or the available list. The memo's text belongs to the
// certificate it was filled from and is stored into it when the memo loses
// the focus, when the window is left and when it closes.
#pragma once

#include "windows/base/krmodeless.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QToolButton;
class TCertificateGroup;
class TCertificateGrouping;
class TCommandHub;
class TkrPresets;
class TValuePreset;

class TCertificatesForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TCertificatesForm(QWidget* Parent = nullptr);

    // --- Controls
    QListWidget* CertGroupsBox() const { return FCertGroupsBox; }
    QListWidget* CertsInGroupBox() const { return FCertsInGroupBox; }
    QListWidget* AvailableCertsBox() const { return FAvailableCertsBox; }
    QPushButton* AddCertToGroupBtn() const { return FAddCertToGroupBtn; }
    QPlainTextEdit* EditCertBox() const { return FEditCertBox; }
    QCheckBox* JoinBox() const { return FJoinBox; }
    QCheckBox* PostAssessmentBox() const { return FPostAssessmentBox; }
    QCheckBox* CheckBoxBox() const { return FCheckBoxBox; }
    QToolButton* Button(const char* Name) const;
    // The list entered last (in-group or available; null when none).
    QListWidget* LastCertBox() const { return FLastCertBox; }
    // The certificate the content panel shows (null when none).
    TValuePreset* ShownCertificate() const;

    // --- Handlers
    void UpdateControls() override;
    void Commit() override;
    void CertGroupsBoxClick();
    void CertsInGroupBoxClick();
    void AvailableCertsBoxClick();
    // Focus entered one of the certificate lists.
    void LBoxEnter(QListWidget* Box);
    void EditCertBoxExit();
    void JoinBoxClick();
    void PostAssessmentBoxClick();
    void CheckBoxBoxClick();
    void NewCertBtnClick();
    void InsertCertBtnClick();
    void NewCertGroupBtnClick();
    void InsertCertGroupBtnClick();
    void EditCertGroupBtnClick();
    void AddCertToGroupBtnClick();
    void DeleteCertbtnClick();
    void DeleteCertGroupBtnClick();
    void DeleteCertInGroupBtnClick();
    void MoveUpCertBtnClick();
    void MoveDownCertBtnClick();
    void MoveUpCertGroupBtnClick();
    void MoveDownCertGroupBtnClick();
    void MoveUpCertInGroupBtnClick();
    void MoveDownCertInGroupBtnClick();
    // Ctrl+Shift with D, I, N, E, Up, Down by the focused list; other keys
    // go on to the modeless window's shortcuts.
    bool FormShortCut(int& Key, int ShiftState) override;

protected:
    void showEvent(QShowEvent* Event) override;
    void FormClose() override;
    void FormDeactivate() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TkrPresets* Presets() const;
    TCertificateGroup* SelectedGroup() const;
    TCertificateGrouping* SelectedReference() const;
    void FillGroups();
    void FillInGroup(int Wanted);
    void FillAvailable(int Wanted);
    void FillList(QListWidget* Box, const QStringList& Names, int Wanted);
    void RefreshContent();
    // The memo's pending text into the certificate it was filled from.
    void StoreMemo();
    void AddCertificate(bool Insert);
    void AddGroup(bool Insert);
    void LayOutLists();
    QToolButton* AddButton(QWidget* Bar, const char* Name, const QString& Hint, void (TCertificatesForm::*Handler)());

    QListWidget* FCertGroupsBox = nullptr;
    QListWidget* FCertsInGroupBox = nullptr;
    QListWidget* FAvailableCertsBox = nullptr;
    QPushButton* FAddCertToGroupBtn = nullptr;
    QPlainTextEdit* FEditCertBox = nullptr;
    QCheckBox* FJoinBox = nullptr;
    QCheckBox* FPostAssessmentBox = nullptr;
    QCheckBox* FCheckBoxBox = nullptr;
    QWidget* FUpperPanel = nullptr;
    QWidget* FGroupsColumn = nullptr;
    QWidget* FInGroupColumn = nullptr;
    QWidget* FAvailableColumn = nullptr;
    QListWidget* FLastCertBox = nullptr;
    // The certificate the memo was filled from.
    TValuePreset* FMemoCert = nullptr;
};

// The opener of the certificates window (one instance, in Slot).
void RegisterCertificatesWindow(TCommandHub& Hub, TCertificatesForm*& Slot);
