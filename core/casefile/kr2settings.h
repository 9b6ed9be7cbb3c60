// The settings of the version-2 program, brought over by users who move on:
// its INI files ("kvd.ini" for the main settings, one file per profile
// listed in "profiles.ini") read into this program's local settings.
// The INI files are read through kr::TIniFile (core/framework/inifile.h).
#pragma once

#include "core/framework/currency.h"
#include "core/framework/inifile.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <optional>
#include <utility>

class TkrOptions;

namespace kr {

// The profiles listed in "profiles.ini": the text after "=" of each line of
// its "Profiles" section. A name holding a path separator or ".." would
// reach outside the settings folder: it is left out and put in Refused.
QStringList KR2ProfileNames(const TIniFile& Profiles, QStringList* Refused = nullptr);
// "General"/"DefaultProfile": -1 when missing or not an index of the list.
int KR2DefaultProfile(const TIniFile& Profiles, int ProfileCount);

} // namespace kr

// The settings that a version-2 INI file holds, each with the version-2
// program's default for a missing key.
struct TKR2Settings
{
    QString DraftsmansFirm = QStringLiteral("<Your Firm Name>");
    QString DraftsmansDescription = QStringLiteral("Law Costs Draftsmen");
    QString DraftsmansInitials = QStringLiteral("<Your Initials>");
    bool DraftsmanVAT = true;
    Currency DraftsmansMinFee;
    bool CommitOnAutoSave = true;
    int32_t InterpretUnits = 1;
    int32_t MRUCount = 10;
    bool Autosave = true;
    bool AutoSaveBeep = false;
    int32_t AutosaveTime = 15;
    bool AutoSavePrompt = true;
    int32_t NoOfBackups = 10;
    bool SuppressAssistant = false;
    // Both the beep on text in a date and the refusal of that text.
    bool BeepTextInDate = true;
    bool PreventTextInDate = true;
    bool BeepTCLOLI = true;
    bool AlwaysShowTotals = true;
    int32_t DateWindow = 90;
    Currency DefaultVATRate = Currency::FromPounds(20);
    bool LiveSpelling = true;
    bool SpellCaseDetails = false;
    bool SpellFeeEarners = false;
    bool ColourFE = true;
    bool ColourProc = true;
    bool BlankGridZeros = false;
    bool SetSASProcDisbs = true;
    bool LockFiles = true;
    QString DocsTagPhrase = QStringLiteral(" (^1)");
    int32_t DocsTagType = 0;
    QString MileagePhrase = QStringLiteral("Paid travel expenses (^1 miles at ^2 pence per mile)");
    // Pence per mile.
    Currency mileageRate = Currency::FromPounds(45);
    bool BlankDisbCheck = false;
    bool SpellCheck = false;
    bool BlankTimeCheck = false;
    bool CounselsFeeCheck = false;
    bool CacheKRXLSXi = false;
};

// Reads the settings of the table from the INI file, in the table's order.
TKR2Settings ReadKR2Settings(const kr::TIniFile& Ini);

// Reads the INI file at IniPath into the options, every setting of the
// table (the autosave timer follows its two settings when the options have
// actions installed; no folder is made); nothing when the file does not
// exist. Gives the settings read.
std::optional<TKR2Settings> ImportKR2Settings(TkrOptions& Options, const QString& IniPath);
