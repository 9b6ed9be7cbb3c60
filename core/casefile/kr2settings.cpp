/*
 * Reads the profile list and the program options of a version-2 installation from INI files and
 * carries the options over into the current ones. The work on options has two stages:
 * ReadKR2Settings turns the INI into a plain TKR2Settings without touching the program, and
 * ImportKR2Settings loads the file, calls it and passes the values to TkrOptions through its
 * setters. The two profile functions stand apart from this; they share no state and only read the
 * INI they are handed.
 */
#include "core/casefile/kr2settings.h"

#include "core/framework/kroptions.h"
#include "core/framework/filehelpers.h"
#include "core/framework/win1252.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace kr {

// Values come back in the order ReadSection gives them, and the keys are ignored. A name that
// fails IsSafeName is left out of the result; it is appended to Refused when the caller passes a
// list, which is not cleared first, and otherwise dropped silently.
QStringList KR2ProfileNames(const TIniFile& Profiles, QStringList* Refused)
{
    QStringList Names;
    for (const auto& [Key, Value] : Profiles.ReadSection(QStringLiteral("Profiles"))) {
        if (IsSafeName(Value))
            Names << Value;
        else if (Refused)
            *Refused << Value;
    }
    return Names;
}

// Gives a position below ProfileCount, or -1 for no default. With three profiles a stored 2 is
// returned and a stored 3 gives -1; with none the answer is always -1.
int KR2DefaultProfile(const TIniFile& Profiles, int ProfileCount)
{
    const int Index = Profiles.ReadInteger(QStringLiteral("General"), QStringLiteral("DefaultProfile"), -1);
    return Index >= 0 && Index < ProfileCount ? Index : -1;
}

} // namespace kr

TKR2Settings ReadKR2Settings(const kr::TIniFile& Ini)
{
    // The starting values of S matter: the three helpers below hand each field to the reader as
    // its own default, so a key missing from the file leaves the field as TKR2Settings initialised
    // it.
    TKR2Settings S;
    const QString Personal = QStringLiteral("Personal"), General = QStringLiteral("General"),
                  Sounds = QStringLiteral("Sounds"), ExportDefs = QStringLiteral("ExportDefs"),
                  Export = QStringLiteral("Export");
    const auto Bool = [&Ini](const QString& Section, const char* Key, bool& Field) {
        Field = Ini.ReadBool(Section, QString::fromLatin1(Key), Field);
    };
    const auto Int = [&Ini](const QString& Section, const char* Key, int32_t& Field) {
        Field = Ini.ReadInteger(Section, QString::fromLatin1(Key), Field);
    };
    const auto Text = [&Ini](const QString& Section, const char* Key, QString& Field) {
        Field = Ini.ReadString(Section, QString::fromLatin1(Key), Field);
    };
    // Pounds (or per cent) to money, the nearest ten-thousandth, a tie to
    // the even one; Scale 100 turns pounds into pence.
    const auto Money = [&Ini](const QString& Section, const char* Key, double Default, double Scale) {
        // Scaling comes before rounding, so precision is kept in the target unit: 0.123456 pounds
        // at Scale 100 becomes 12.3456 pence, where rounding first would give 12.35.
        return Currency::FromDouble(Ini.ReadFloat(Section, QString::fromLatin1(Key), Default) * Scale);
    };

    Text(Personal, "DraftsmansFirm", S.DraftsmansFirm);
    Text(Personal, "DraftsmansDescription", S.DraftsmansDescription);
    Text(Personal, "DraftsmansInitials", S.DraftsmansInitials);
    Bool(Personal, "DraftsmanVAT", S.DraftsmanVAT);
    // Money fields take their default from the call, not from the struct, so whatever S held here
    // is overwritten even when the key is absent.
    S.DraftsmansMinFee = Money(Personal, "DraftsmanMinFee", 0, 1);
    Bool(General, "CommitOnAutoSave", S.CommitOnAutoSave);
    Int(General, "Units", S.InterpretUnits);
    Int(General, "MRUCount", S.MRUCount);
    Bool(General, "AutoSave", S.Autosave);
    Bool(General, "AutoSaveBeep", S.AutoSaveBeep);
    Int(General, "AutoSaveTime", S.AutosaveTime);
    Bool(General, "AutoSavePrompt", S.AutoSavePrompt);
    Int(General, "NoOfBackups", S.NoOfBackups);
    Bool(General, "SuppressAssistant", S.SuppressAssistant);
    Bool(Sounds, "BeepTextInDate", S.BeepTextInDate);
    // No key of its own is read for this; it copies the beep setting and so must stay after that
    // read.
    S.PreventTextInDate = S.BeepTextInDate;
    Bool(Sounds, "BeepTCLOLI", S.BeepTCLOLI);
    Bool(General, "AlwaysShowTotals", S.AlwaysShowTotals);
    Int(General, "DateWindow", S.DateWindow);
    S.DefaultVATRate = Money(General, "DefaultVATRate", 20, 1);
    Bool(General, "SpellingEnabled", S.LiveSpelling);
    Bool(General, "SpellFrontSheet", S.SpellCaseDetails);
    Bool(General, "SpellFeeEarners", S.SpellFeeEarners);
    Bool(General, "ColourFE", S.ColourFE);
    Bool(General, "ColourProc", S.ColourProc);
    Bool(General, "BlankGridZeros", S.BlankGridZeros);
    Bool(General, "SetSASProcDisbs", S.SetSASProcDisbs);
    Bool(General, "LockFiles", S.LockFiles);
    Text(ExportDefs, "DocsTag", S.DocsTagPhrase);
    Int(ExportDefs, "DocsTagType", S.DocsTagType);
    Text(ExportDefs, "Mileage", S.MileagePhrase);
    // The default is in pounds like the stored value, and is scaled with it: 0.45 becomes 45
    // pence.
    S.mileageRate = Money(ExportDefs, "MileageRate", 0.45, 100);
    Bool(Export, "BlankDisbCheck", S.BlankDisbCheck);
    Bool(Export, "SpellCheck", S.SpellCheck);
    Bool(Export, "BlankTimeCheck", S.BlankTimeCheck);
    Bool(Export, "CounselsFeeCheck", S.CounselsFeeCheck);
    Bool(Export, "CacheKRXLSXi", S.CacheKRXLSXi);
    return S;
}

// Returns nullopt when the file cannot be loaded, before any setter has run, so Options is then
// unchanged. After a successful load every setting is written, so a key missing from the file
// replaces the current option with the default. A field added to TKR2Settings needs its line both
// here and in ReadKR2Settings.
std::optional<TKR2Settings> ImportKR2Settings(TkrOptions& Options, const QString& IniPath)
{
    const std::optional<kr::TIniFile> Ini = kr::TIniFile::Load(IniPath);
    if (!Ini)
        return std::nullopt;
    const TKR2Settings S = ReadKR2Settings(*Ini);
    Options.SetDraftsmansFirm(S.DraftsmansFirm);
    Options.SetDraftsmansDescription(S.DraftsmansDescription);
    Options.SetDraftsmansInitials(S.DraftsmansInitials);
    Options.SetDraftsmanVAT(S.DraftsmanVAT);
    Options.SetDraftsmansMinFee(S.DraftsmansMinFee);
    Options.SetCommitOnAutoSave(S.CommitOnAutoSave);
    Options.SetInterpretUnits(S.InterpretUnits);
    Options.SetMRUCount(S.MRUCount);
    Options.SetAutosave(S.Autosave);
    Options.SetAutoSaveBeep(S.AutoSaveBeep);
    Options.SetAutosaveTime(S.AutosaveTime);
    Options.SetAutoSavePrompt(S.AutoSavePrompt);
    Options.SetNoOfBackups(S.NoOfBackups);
    Options.SetSuppressAssistant(S.SuppressAssistant);
    Options.SetBeepTextInDate(S.BeepTextInDate);
    Options.SetPreventTextInDate(S.PreventTextInDate);
    Options.SetBeepTCLOLI(S.BeepTCLOLI);
    Options.SetAlwaysShowTotals(S.AlwaysShowTotals);
    Options.SetDateWindow(S.DateWindow);
    Options.SetDefaultVATRate(S.DefaultVATRate);
    Options.SetLiveSpelling(S.LiveSpelling);
    Options.SetSpellCaseDetails(S.SpellCaseDetails);
    Options.SetSpellFeeEarners(S.SpellFeeEarners);
    Options.SetColourFE(S.ColourFE);
    Options.SetColourProc(S.ColourProc);
    Options.SetBlankGridZeros(S.BlankGridZeros);
    Options.SetSetSASProcDisbs(S.SetSASProcDisbs);
    Options.SetLockFiles(S.LockFiles);
    Options.SetDocsTagPhrase(S.DocsTagPhrase);
    // A style the program does not have reads as the first.
    Options.SetDocsTagType(S.DocsTagType >= dttRomanLower && S.DocsTagType <= dttAlphaMixed
                               ? static_cast<TDocsTagType>(S.DocsTagType)
                               : dttRomanLower);
    Options.SetMileagePhrase(S.MileagePhrase);
    Options.SetmileageRate(S.mileageRate);
    Options.SetBlankDisbCheck(S.BlankDisbCheck);
    Options.SetSpellCheck(S.SpellCheck);
    Options.SetBlankTimeCheck(S.BlankTimeCheck);
    Options.SetCounselsFeeCheck(S.CounselsFeeCheck);
    Options.SetCacheKRXLSXi(S.CacheKRXLSXi);
    // The DocsTagType in the returned settings is still the number read from the file; only the
    // value given to Options was brought into range.
    return S;
}
