// The local settings window: every setting of the user's own that the user
// may change, in pages (the costs draftsman, files and backups, exported
// documents, checks before export, dates and time entry, money and VAT, work
// items, grids and display, coding and import, spelling, sounds).
//
// Filling the window stores nothing. OK checks what was typed (a message and
// the window left open on the control at the first fault), then stores only
// what the user changed, each through its setting's own property, and writes
// the settings as the close writes them. Cancel, Escape and the close box
// store nothing. Each control is named by its setting's key in the file.
#pragma once

#include "windows/base/krmodal.h"

#include <memory>
#include <vector>

class QComboBox;
class QPushButton;
class TKarvell;
class TkrOptions;
class TUI;
struct TkrFont;

class TLocalSettingsForm : public TkrOptionDialog
{
    Q_OBJECT

public:
    // The kinds of control a setting is shown in.
    enum class TKind { Check, Number, Text, Money, Choice, Folder, Program, Colour, Font, Units, Delimiters, List };
    struct TSetting;

    // Hub may be null (no totals to stop, no windows told of the change).
    TLocalSettingsForm(TKarvell& KR, TUI* Hub, QWidget* Parent = nullptr);
    ~TLocalSettingsForm() override;

    // The modal window over the program's settings; the caller frees it.
    static void Execute(TKarvell& KR, TUI* Hub);

    // The settings shown, in page order (the edition's hidden ones left
    // out), and each one's control and kind.
    QStringList Keys() const;
    QWidget* Control(const QString& Key) const;
    TKind Kind(const QString& Key) const;
    int PageOf(const QString& Key) const;
    QStringList PageNames() const;
    // Shows a page as its section would.
    void ShowPage(int Page);
    int CurrentPage() const;

    QPushButton* RestoreDefaultsBtn() const { return FRestoreDefaultsBtn; }
    QPushButton* ReloadKR2Btn() const { return FReloadKR2Btn; }
    // The initial values of the page shown, put in its controls.
    void RestoreDefaults();
    // The version-2 settings after the question; the pages filled again.
    void ReloadKR2Settings();

    // Every control from the live settings.
    void Fill();

    void OKBtnClick() override;

protected:
    void FormShow() override;

private:
    QString ReadControl(const TSetting& S) const;
    void WriteControl(const TSetting& S, const QString& Value);
    QString DefaultValue(const TSetting& S) const;
    // The first fault in what was typed: shown, the window turned to its
    // control; false then.
    bool CheckInput();
    bool CheckFolder(const TSetting& S, const QString& Text);
    bool CheckViewer(const TSetting& Choice);
    void Refuse(const TSetting& S, const QString& Message);
    const TSetting* Find(const QString& Key) const;
    void BuildPages();
    // The names of the user's import mappings in the list.
    static void FillMappingNames(QComboBox* Box);

    TKarvell& FKR;
    TUI* FHub = nullptr;
    std::vector<TSetting> FSettings;
    QStringList FPageNames;
    QList<QWidget*> FPages;
    QPushButton* FRestoreDefaultsBtn = nullptr;
    QPushButton* FReloadKR2Btn = nullptr;
};

// The font button of a local setting: shows the font, and a click chooses
// another.
class TFontButton : public QWidget
{
    Q_OBJECT

public:
    explicit TFontButton(QWidget* Parent = nullptr);
    ~TFontButton() override;
    const TkrFont& Font() const;
    void SetFont(const TkrFont& Value);
    QPushButton* Btn() const { return FBtn; }
    void BtnClick();

private:
    struct TState;
    std::unique_ptr<TState> FState;
    QPushButton* FBtn = nullptr;
};

// The opener of the local settings window, enabling its command and button.
void RegisterLocalSettingsWindow(TUI& Hub);
