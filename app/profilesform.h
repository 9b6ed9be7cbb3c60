// The profiles window: the settings profiles, each a settings file of its
// own, with the one in use marked (the first row is no profile, the plain
// local settings). Add makes a profile from the current settings or from a
// chosen local settings file; Rename, Delete and Use act at once, and each
// change is written to the profiles file.
//
// The toolbars window: which of the main window's six toolbars and which of
// their buttons show, their captions and icon size; OK hands them to the
// toolbar settings and the main window and writes the local settings.
#pragma once

#include "windows/base/krmodal.h"

#include <QtCore/QHash>

#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class TKarvell;
class TMainForm;
class TUI;

class TProfilesForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TProfilesForm(TKarvell& KR, QWidget* Parent = nullptr);

    // Hub may be null (no totals thread to stop around a switch).
    static void Execute(TKarvell& KR, TUI* Hub);

    // Around a switch of profile: the totals thread, which reads the
    // settings while it runs, stopped before and started again after.
    std::function<void()> BeforeSwitch;
    std::function<void()> AfterSwitch;

    QListWidget* ProfileList() const { return FList; }
    QPushButton* AddBtn() const { return FAddBtn; }
    QPushButton* AddFromFileBtn() const { return FAddFromFileBtn; }
    QPushButton* RenameBtn() const { return FRenameBtn; }
    QPushButton* DeleteBtn() const { return FDeleteBtn; }
    QPushButton* UseBtn() const { return FUseBtn; }

    // The questions the buttons ask: a name (false: cancelled) and a file
    // (empty: cancelled); tests answer them.
    std::function<bool(const QString& Caption, QString& Name)> AskName;
    std::function<QString()> ChooseFile;

    void AddBtnClick();
    void AddFromFileBtnClick();
    void RenameBtnClick();
    void DeleteBtnClick();
    void UseBtnClick();

    // The list from the profiles; Select the row to select afterwards.
    void Refill(int Select = -1);

    void UpdateControls() override;

private:
    // The profile of the selected row (-1: none, or no profile row).
    int SelectedProfile() const;
    void Add(const QString& FromFile);

    TKarvell& FKR;
    QListWidget* FList = nullptr;
    QPushButton* FAddBtn = nullptr;
    QPushButton* FAddFromFileBtn = nullptr;
    QPushButton* FRenameBtn = nullptr;
    QPushButton* FDeleteBtn = nullptr;
    QPushButton* FUseBtn = nullptr;
};

class TToolbarSettingsForm : public TkrModal
{
    Q_OBJECT

public:
    // MainForm may be null: then only the toolbar settings change.
    TToolbarSettingsForm(TKarvell& KR, TMainForm* MainForm, QWidget* Parent = nullptr);

    static void Execute(TKarvell& KR);

    QListWidget* ToolbarList() const { return FToolbarList; }
    QListWidget* ButtonList() const { return FButtonList; }
    QCheckBox* ImageCaptionsBox() const { return FImageCaptions; }
    QCheckBox* ToolbarCaptionsBox() const { return FToolbarCaptions; }
    QComboBox* IconSizeBox() const { return FIconSize; }
    QPushButton* ResetBtn() const { return FResetBtn; }

    // The edition's defaults in the controls; OK makes them so.
    void ResetBtnClick();
    void OKBtnClick() override;

private:
    void Fill();
    void ShowButtons();
    void TakeButtons();

    TKarvell& FKR;
    TMainForm* FMainForm = nullptr;
    QListWidget* FToolbarList = nullptr;
    QListWidget* FButtonList = nullptr;
    QCheckBox* FImageCaptions = nullptr;
    QCheckBox* FToolbarCaptions = nullptr;
    QComboBox* FIconSize = nullptr;
    QPushButton* FResetBtn = nullptr;
    // Per toolbar and per "toolbar.button": shown as the controls say.
    QHash<QString, bool> FShown;
    QString FShownToolbar;
    bool FReset = false;
};

// The openers of the profiles and toolbars windows; the profile switch's
// window steps installed with them.
void RegisterProfilesWindows(TUI& Hub);
