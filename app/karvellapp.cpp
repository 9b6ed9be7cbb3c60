#include "app/karvellapp.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "reference/presets/presets.h"

#include <QtCore/QDir>

TKarvell::TKarvell() : FPresets(std::make_unique<TkrPresets>())
{
    // Legal-aid codes stay codes in a bill that says so.
    FPresets->SetCLSExpansionAllowed([] {
        const TBill* Bill = Current->Bill();
        return !Bill || Bill->ExpandCLSAbbreviations();
    });
}

TKarvell::~TKarvell() = default;

TkrPresets* TKarvell::Presets() { return FPresets.get(); }
TkrPresetsBase* TKarvell::PresetsBase() { return FPresets.get(); }

uint8_t TKarvell::FixedFeePresets(uint8_t NatureOfProceedings) const
{
    const TBill* Bill = Current->Bill();
    if (!Bill || !Bill->CaseDetails())
        return ffp2010;
    const auto* Claim = dynamic_cast<const TClaim1*>(Bill->CaseDetails()->CLAIM1());
    const TClaim12010Settings* Settings = Claim ? Claim->FixedFeeSettings(NatureOfProceedings) : nullptr;
    return Settings ? Settings->FixedFeePresets() : ffp2010;
}

QString TKarvell::ExpandString(const QString& Text, TkrObj* Obj, QString& LACode)
{
    if (UI->LoadingFile() || UndoUI->GetUndoRedoInProgress())
        return Text;
    return FPresets->ExpandString(Text, Obj, LACode);
}

QString TKarvell::AbbreviationsPath(const QString& SettingsFolder)
{
    return QDir(SettingsFolder).filePath(QStringLiteral("abbreviations.dat"));
}

QString TKarvell::CLSAbbreviationsPath(const QString& SettingsFolder)
{
    return QDir(SettingsFolder).filePath(QStringLiteral("clsabbrev.dat"));
}

QString TKarvell::PresetsPath(const QString& SettingsFolder)
{
    return QDir(SettingsFolder).filePath(QString::fromLatin1(kr::PresetsFileName));
}

void TKarvell::LoadPresets(const QString& SettingsFolder, const QString& KR2IniPath)
{
    FPresets->LoadAbbreviations(AbbreviationsPath(SettingsFolder), CLSAbbreviationsPath(SettingsFolder));
    if (!FPresets->LoadFromFile(PresetsPath(SettingsFolder)) && !KR2IniPath.isEmpty())
        FPresets->LoadKR2Presets(KR2IniPath);
}

void TKarvell::SavePresets(const QString& SettingsFolder)
{
    FPresets->SaveAbbreviations(AbbreviationsPath(SettingsFolder), CLSAbbreviationsPath(SettingsFolder));
    FPresets->SaveToFile(PresetsPath(SettingsFolder));
}
