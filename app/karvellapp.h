// The application object of the running program: the local settings it
// holds for the whole run, the user's presets, and the answers the data
// objects ask of it that depend on the open case file (which fee tables the
// legal-aid claim chooses, whether the bill writes out legal-aid codes).
#pragma once

#include "core/casefile/kroptions.h"
#include "core/framework/karvell.h"

#include <memory>

class TKarvell : public TKarvellService
{
public:
    // The presets are made with their built-in defaults.
    TKarvell();
    ~TKarvell() override;

    TkrOptions& Options() override { return FOptions; }
    TkrPresets* Presets() override;
    TkrPresetsBase* PresetsBase() override;
    // From the open bill's legal-aid claim: the table edition its settings
    // object for the nature names; the 2010 table without an open bill, a
    // claim or a settings object for the nature.
    uint8_t FixedFeePresets(uint8_t NatureOfProceedings) const override;
    // The presets' expansion; the text unchanged while a file loads or an
    // undo or redo runs.
    QString ExpandString(const QString& Text, TkrObj* Obj, QString& LACode) override;

    // The presets' files in the settings folder.
    static QString AbbreviationsPath(const QString& SettingsFolder);
    static QString CLSAbbreviationsPath(const QString& SettingsFolder);
    static QString PresetsPath(const QString& SettingsFolder);
    // Start-up: the abbreviation files, then "Presets.xml", or the
    // version-2 settings file (KR2IniPath) when there is none.
    void LoadPresets(const QString& SettingsFolder, const QString& KR2IniPath);
    // Shut-down: the abbreviation files, then "Presets.xml".
    void SavePresets(const QString& SettingsFolder);

private:
    TkrOptions FOptions;
    std::unique_ptr<TkrPresets> FPresets;
};
