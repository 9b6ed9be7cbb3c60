// The settings of the version-2 program, brought over by users who move on:
// its INI files ("kvd.ini" for the main settings, one file per profile
// listed in "profiles.ini") read into this program's local settings.
//
// TIniFile reads an INI file the way the version-2 program's platform did:
// sections in square brackets, then lines of key, "=" and value; section and
// key names without regard to case, the first of a repeated key counting,
// Windows-1252 text. Nothing in the file is trusted: a file too large, a line
// that is no key, a value that is no number all give the defaults.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <optional>
#include <utility>

class TkrOptions;

namespace kr {

class TIniFile
{
public:
    // Files above this size are not read (no settings file comes near it).
    static constexpr int64_t MaxFileSize = 4 * 1024 * 1024;

    TIniFile() = default;
    // Parses the bytes of an INI file.
    explicit TIniFile(QByteArrayView Bytes);
    // The file read from disk; nothing when it does not exist, cannot be
    // read or is too large.
    static std::optional<TIniFile> Load(const QString& Path);

    // The value as text (quotes around it removed), or Default when the
    // key is missing.
    QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
    // A whole decimal number; Default when missing, empty or not a number.
    int32_t ReadInteger(const QString& Section, const QString& Key, int32_t Default) const;
    // Read as a whole number: 0 false, any other true.
    bool ReadBool(const QString& Section, const QString& Key, bool Default) const;
    // A decimal number with '.' (or ',') as the point.
    double ReadFloat(const QString& Section, const QString& Key, double Default) const;

    bool SectionExists(const QString& Section) const;
    // The keys and values of a section in file order (a repeated key once).
    QList<std::pair<QString, QString>> ReadSection(const QString& Section) const;

private:
    struct TSection
    {
        QString Name;
        QList<std::pair<QString, QString>> Values;
    };
    const TSection* FindSection(const QString& Section) const;
    const QString* FindValue(const QString& Section, const QString& Key) const;

    QList<TSection> FSections;
};

// The profiles listed in "profiles.ini": the text after "=" of each line of
// its "Profiles" section. A name holding a path separator or ".." would
// reach outside the settings folder: it is left out and put in Refused.
QStringList KR2ProfileNames(const TIniFile& Profiles, QStringList* Refused = nullptr);
// "General"/"DefaultProfile": -1 when missing or not an index of the list.
int KR2DefaultProfile(const TIniFile& Profiles, int ProfileCount);
// A profile name usable as a file name in the settings folder.
bool IsSafeProfileName(const QString& Name);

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

// Reads the INI file at IniPath into the options (straight into their
// fields: no folder is made, no timer touched); nothing when the file does
// not exist. Gives the settings read, for the caller to store those the
// options do not hold yet and to name the file the options will be saved
// to.
std::optional<TKR2Settings> ImportKR2Settings(TkrOptions& Options, const QString& IniPath);
