// The application object of the running program: the local settings it
// holds for the whole run, the user's presets, the export phrases every
// template falls back on, and the answers the data objects ask of it that
// depend on the open case file (which fee tables the legal-aid claim
// chooses, whether the bill writes out legal-aid codes).
#pragma once

#include "app/mru.h"
#include "core/casefile/kr2settings.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "export/engine/exportwizardoptions.h"
#include "export/options/exportoptionsphrases.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class TGridObject;

// What loading and saving the settings and switching the profile ask of
// the windows; each may be left unset (no windows, as in tests).
struct TKarvellWindowHooks
{
    // Start-up text on the splash or the status bar.
    std::function<void(const QString& Text)> Progress;
    // The busy cursor while a profile switch runs.
    std::function<void(bool Busy)> SetBusyCursor;
    // The grid windows closed and the windows' settings stored in the local
    // settings, before those are written.
    std::function<void()> CloseGridWindows;
    std::function<void()> StoreWindowSettings;
    // The main window's toolbar positions into the local settings.
    std::function<void()> SaveToolbarPositions;
    // After another profile's settings are read: the main window's toolbars
    // rebuilt, the general and window settings applied.
    std::function<void()> ReloadToolbars;
    std::function<void()> ApplySettings;
};

class TKarvell : public TKarvellService
{
public:
    // The presets are made with their built-in defaults; the export phrases
    // are installed as the application's for the object's lifetime.
    TKarvell();
    ~TKarvell() override;

    TkrOptions& Options() override { return FOptions; }
    // The same local settings under their other name.
    TkrOptions& LocalOptions() { return FOptions; }
    TkrPresets* Presets() override;
    TkrPresetsBase* PresetsBase() override;
    // From the open bill's legal-aid claim: the table edition its settings
    // object for the nature names; the 2010 table without an open bill, a
    // claim or a settings object for the nature.
    uint8_t FixedFeePresets(uint8_t NatureOfProceedings) const override;
    // The presets' expansion; the text unchanged while a file loads or an
    // undo or redo runs.
    QString ExpandString(const QString& Text, TkrObj* Obj, QString& LACode) override;
    using TKarvellService::ExpandString;
    // The same for an edit control, moving its caret and selection end with
    // the text (tabs are kept); unchanged while a file loads or an undo or
    // redo runs.
    QString ExpandStringWithCursorAdjust(const QString& Text, TGridObject* Obj, QString& LACode, int& Caret,
                                         int& SelEnd);

    // The abbreviations in an edit, rich-text or combo box expanded in
    // place, the caret and selection of an edit or rich-text box kept with
    // the text; nothing while a file loads or an undo or redo runs. Another
    // kind of control is reported.
    void ExpandAbbreviationsInComponent(QWidget* Control, bool RemoveTabs);

    // The presets' files in the settings folder.
    static QString AbbreviationsPath(const QString& SettingsFolder);
    static QString CLSAbbreviationsPath(const QString& SettingsFolder);
    static QString PresetsPath(const QString& SettingsFolder);
    // Start-up: the abbreviation files, then "Presets.xml", or the
    // version-2 settings file (KR2IniPath) when there is none.
    void LoadPresets(const QString& SettingsFolder, const QString& KR2IniPath);
    // Shut-down: the abbreviation files, then "Presets.xml".
    void SavePresets(const QString& SettingsFolder);

    // The settings folder and the files in it. SetFixedPaths creates the
    // folder when it is missing (empty: the user's settings folder).
    void SetFixedPaths(const QString& SettingsFolder = QString());
    const QString& SettingsFolder() const { return FSettingsFolder; }
    QString LocalFileSettingsPath() const;
    QString ProfilesPath() const;
    // The chosen profile's settings file when DefaultProfile names one that
    // exists; otherwise "Local Settings.xml", and DefaultProfile becomes -1.
    QString LocalSettingsPath();

    // Profiles: names of settings files in the settings folder (the profile
    // name with ".xml"), and the one in use (-1 none). A name that is not a
    // safe file name is never taken.
    const QStringList& Profiles() const { return FProfiles; }
    // The names kept, in order; those refused go back.
    QStringList SetProfiles(const QStringList& Names);
    int DefaultProfile() const { return FDefaultProfile; }
    // Switching the profile: the grid windows closed, the window settings
    // stored and the current profile's settings written, then the new
    // profile's read and the windows brought up to them. Nothing when the
    // value is unchanged; an index outside the profiles means none.
    void SetDefaultProfile(int Value);
    // The index alone, no files read or written.
    void SetDefaultProfileIndex(int Value) { FDefaultProfile = Value; }
    // A profile's settings file: its name with ".xml" in the settings
    // folder.
    QString ProfileFilePath(const QString& Name) const;
    // Why a name cannot be a profile's (empty: it can): not a safe file
    // name, the name of one of the program's own settings files, or the
    // name of another profile than Except (letter case aside).
    QString CheckProfileName(const QString& Name, int Except = -1) const;
    // The profile changes the profiles window makes, each written to
    // "Profiles.xml" at once; each refusal is shown and changes nothing.
    // A new profile is made from the current settings (saved first), or
    // from a chosen local settings file, which is only read.
    bool AddProfile(const QString& Name, const QString& FromFile = QString());
    bool RenameProfile(int Index, const QString& Name);
    // The one in use is not deleted.
    bool DeleteProfile(int Index);
    // SetDefaultProfile, then "Profiles.xml".
    bool UseProfile(int Index);
    // "Profiles.xml": root "Profiles" with a "DefaultProfile" attribute and
    // one "Profile" child per name. A missing file is no profiles; one that
    // cannot be read is reported, kept aside, and gives no profiles. False
    // when there was no file to read.
    bool LoadProfiles();
    // Writes "Profiles.xml"; a failure is reported and false, the old file
    // kept.
    bool SaveProfiles();

    // The budgeting edition (fixed for the run).
    bool BudgetMode() const { return BudgetEdition(); }

    // The application's export phrases and options.
    TExportOptions& ExportOptions() { return FExportOptions; }
    // "Export Phrases.xml" in the user's settings folder.
    const QString& ExportPhrasesPath() const { return FExportPhrasesPath; }
    void SetExportPhrasesPath(const QString& Value) { FExportPhrasesPath = Value; }
    // Reads the phrases file; when there is none, the "ExportPhrases"
    // element of the local settings file, if it has one. A file that cannot
    // be read is reported and the phrases keep what they held.
    void LoadExportPhrases();
    // Writes the phrases file (beside itself first, then replacing it); a
    // failure is reported and false.
    bool SaveExportPhrases();
    // The settings of the version-2 program: the local settings' own keys,
    // then the export options' (nothing when the file does not exist).
    std::optional<TKR2Settings> ImportKR2Settings(const QString& IniPath);
    // The version-2 program's main settings file ("kvd.ini" in its folder).
    static QString KR2IniPath();
    // Everything of the version-2 program: its main settings become the
    // local settings file, each of its profiles a profile settings file,
    // and the profiles file is written with them.
    void ImportKR2Settings();

    // The export wizard's choices, and their file in the settings folder.
    TExportWizardOptions& ExportWizardOptions() { return FExportWizardOptions; }
    QString ExportWizardSettingsPath() const;
    bool LoadExportWizardSettings();
    bool SaveExportWizardSettings();

    // Every settings file, in order: at start (offering the version-2
    // settings when this program has none yet) the profiles, the local
    // settings, the export wizard's, the export phrases, the abbreviations
    // and the presets. A missing file is no failure: its defaults stand. A
    // file that cannot be read gives its message and its defaults and is
    // kept aside, so the close never writes over it.
    void LoadSettings();
    // The local settings written as the close writes them: the main
    // window's toolbar positions and the recent files taken in first.
    bool SaveLocalSettings();
    // The recent-files menu's length after MRUCount changed.
    void ApplyRecentFilesSettings();
    // The local settings window's import of the version-2 settings: only
    // when the version-2 folder has "profiles.ini" and no "Local
    // Settings.xml" of a later program.
    static bool CanReloadKR2Settings();
    // Every settings file written first, then the version-2 settings and
    // presets over them, then every file read back and the windows brought
    // up to them.
    void ReloadKR2Settings();

    // At the close, the same files written (the main window's toolbar
    // positions first taken in); each failure gives its message and keeps
    // the old file. False when any failed.
    bool SaveSettings();

    // The recent files of the running edition: filled from the local
    // settings when they are read, handed back to them before they are
    // written; its length is the MRUCount setting.
    TkrMRU& MRU() { return FMRU; }

    // A new case file begins: the shared enhancement table is emptied.
    void CreateNewFile();

    // The windows' part in the above.
    TKarvellWindowHooks& WindowHooks() { return FWindowHooks; }

private:
    void Progress(const QString& Text) const;
    // The autosave timer at the interval now set; an interval too long is
    // reported.
    void RestartAutoSaveTimer();
    // The recent files from the local settings, and back into them.
    void TakeRecentFiles();
    void GiveRecentFiles();

    TkrOptions FOptions;
    TExportWizardOptions FExportWizardOptions;
    TExportWizardOptionsService* FPreviousWizardOptions = nullptr;
    TKarvellWindowHooks FWindowHooks;
    TkrMRU FMRU;
    std::unique_ptr<TkrPresets> FPresets;
    TExportOptions FExportOptions;
    TExportOptions* FPreviousExportOptions = nullptr;
    QString FExportPhrasesPath;
    QString FSettingsFolder;
    QStringList FProfiles;
    int FDefaultProfile = -1;
};
