#include "core/casefile/kr2settings.h"

#include "core/casefile/kroptions.h"
#include "core/framework/win1252.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

namespace kr {

TIniFile::TIniFile(QByteArrayView Bytes)
{
    const QString Text = FromWindows1252(Bytes.first(std::min<qsizetype>(Bytes.size(), MaxFileSize)));
    TSection* Section = nullptr;
    for (QStringView Line : QStringView(Text).split(QLatin1Char('\n'))) {
        Line = Line.trimmed();
        if (Line.isEmpty() || Line.startsWith(QLatin1Char(';')))
            continue;
        if (Line.startsWith(QLatin1Char('['))) {
            const qsizetype Close = Line.indexOf(QLatin1Char(']'));
            if (Close < 0)
                continue;
            const QString Name = Line.mid(1, Close - 1).trimmed().toString();
            Section = const_cast<TSection*>(FindSection(Name));
            if (!Section) {
                FSections.append(TSection{Name, {}});
                Section = &FSections.last();
            }
            continue;
        }
        const qsizetype Equals = Line.indexOf(QLatin1Char('='));
        if (!Section || Equals <= 0)
            continue;
        const QString Key = Line.left(Equals).trimmed().toString();
        if (Key.isEmpty())
            continue;
        bool Repeated = false;
        for (const auto& Pair : Section->Values)
            if (Pair.first.compare(Key, Qt::CaseInsensitive) == 0)
                Repeated = true;
        if (!Repeated)
            Section->Values.append({Key, Line.mid(Equals + 1).trimmed().toString()});
    }
}

std::optional<TIniFile> TIniFile::Load(const QString& Path)
{
    QFile File(Path);
    if (!QFileInfo(Path).isFile() || QFileInfo(Path).size() > MaxFileSize || !File.open(QIODevice::ReadOnly))
        return std::nullopt;
    return TIniFile(File.read(MaxFileSize));
}

const TIniFile::TSection* TIniFile::FindSection(const QString& Section) const
{
    for (const TSection& S : FSections)
        if (S.Name.compare(Section, Qt::CaseInsensitive) == 0)
            return &S;
    return nullptr;
}

const QString* TIniFile::FindValue(const QString& Section, const QString& Key) const
{
    if (const TSection* S = FindSection(Section))
        for (const auto& Pair : S->Values)
            if (Pair.first.compare(Key, Qt::CaseInsensitive) == 0)
                return &Pair.second;
    return nullptr;
}

QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const
{
    const QString* Value = FindValue(Section, Key);
    if (!Value)
        return Default;
    // One pair of matching quotes around the value is taken off.
    if (Value->size() >= 2 && (Value->front() == u'"' || Value->front() == u'\'') && Value->back() == Value->front())
        return Value->mid(1, Value->size() - 2);
    return *Value;
}

int32_t TIniFile::ReadInteger(const QString& Section, const QString& Key, int32_t Default) const
{
    const QString* Value = FindValue(Section, Key);
    if (!Value)
        return Default;
    bool Ok = false;
    const int32_t N = Value->toInt(&Ok, 10);
    return Ok ? N : Default;
}

bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& Section, const QString& Key, double Default) const
{
    const QString* Value = FindValue(Section, Key);
    if (!Value)
        return Default;
    QString Text = *Value;
    if (!Text.contains(QLatin1Char('.')))
        Text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool Ok = false;
    const double X = Text.toDouble(&Ok);
    return Ok && std::isfinite(X) ? X : Default;
}

bool TIniFile::SectionExists(const QString& Section) const
{
    return FindSection(Section) != nullptr;
}

QList<std::pair<QString, QString>> TIniFile::ReadSection(const QString& Section) const
{
    const TSection* S = FindSection(Section);
    return S ? S->Values : QList<std::pair<QString, QString>>();
}

bool IsSafeProfileName(const QString& Name)
{
    return !Name.trimmed().isEmpty() && !Name.contains(QLatin1Char('/')) && !Name.contains(QLatin1Char('\\')) &&
           !Name.contains(QLatin1String("..")) && !Name.contains(QChar(0));
}

QStringList KR2ProfileNames(const TIniFile& Profiles, QStringList* Refused)
{
    QStringList Names;
    for (const auto& [Key, Value] : Profiles.ReadSection(QStringLiteral("Profiles"))) {
        if (IsSafeProfileName(Value))
            Names << Value;
        else if (Refused)
            *Refused << Value;
    }
    return Names;
}

int KR2DefaultProfile(const TIniFile& Profiles, int ProfileCount)
{
    const int Index = Profiles.ReadInteger(QStringLiteral("General"), QStringLiteral("DefaultProfile"), -1);
    return Index >= 0 && Index < ProfileCount ? Index : -1;
}

} // namespace kr

TKR2Settings ReadKR2Settings(const kr::TIniFile& Ini)
{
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
        return Currency::FromDouble(Ini.ReadFloat(Section, QString::fromLatin1(Key), Default) * Scale);
    };

    Text(Personal, "DraftsmansFirm", S.DraftsmansFirm);
    Text(Personal, "DraftsmansDescription", S.DraftsmansDescription);
    Text(Personal, "DraftsmansInitials", S.DraftsmansInitials);
    Bool(Personal, "DraftsmanVAT", S.DraftsmanVAT);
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
    S.mileageRate = Money(ExportDefs, "MileageRate", 0.45, 100);
    Bool(Export, "BlankDisbCheck", S.BlankDisbCheck);
    Bool(Export, "SpellCheck", S.SpellCheck);
    Bool(Export, "BlankTimeCheck", S.BlankTimeCheck);
    Bool(Export, "CounselsFeeCheck", S.CounselsFeeCheck);
    Bool(Export, "CacheKRXLSXi", S.CacheKRXLSXi);
    return S;
}

std::optional<TKR2Settings> ImportKR2Settings(TkrOptions& Options, const QString& IniPath)
{
    const std::optional<kr::TIniFile> Ini = kr::TIniFile::Load(IniPath);
    if (!Ini)
        return std::nullopt;
    TKR2Settings S = ReadKR2Settings(*Ini);
    Options.SetInterpretUnits(S.InterpretUnits);
    Options.SetDateWindow(S.DateWindow);
    Options.SetDefaultVATRate(S.DefaultVATRate);
    return S;
}
