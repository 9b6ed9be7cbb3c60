#include "app/karvellapp.h"

#include "core/bill/bill.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "core/casefile/current.h"
#include "core/model/casedetails.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"

#include <QtCore/QFileInfo>

#include <pugixml.hpp>

namespace {

constexpr const char* ExportPhrasesRoot = "ExportPhrases";

} // namespace

TKarvell::TKarvell() { FPreviousExportOptions = kr::InstallExportOptions(&FExportOptions); }

TKarvell::~TKarvell() { kr::InstallExportOptions(FPreviousExportOptions); }

void TKarvell::LoadExportPhrases()
{
    try {
        TXmlDocument Doc;
        if (!FExportPhrasesPath.isEmpty() && QFileInfo::exists(FExportPhrasesPath)) {
            Doc.LoadFromFile(FExportPhrasesPath);
            FExportOptions.LoadSettings(Doc.Root());
            return;
        }
        // Older settings kept the phrases inside the local settings file.
        if (!FOptions.FileName().isEmpty() && QFileInfo::exists(FOptions.FileName())) {
            Doc.LoadFromFile(FOptions.FileName());
            if (const TXmlNode Root = Doc.Root())
                FExportOptions.LoadSettings(Root.FindChild(ExportPhrasesRoot));
        }
    } catch (const std::exception&) {
        Prompt().ShowMessage(QStringLiteral("Error loading export phrases - using defaults instead."),
                             TPromptKind::Error);
    }
}

bool TKarvell::SaveExportPhrases()
{
    TXmlDocument Doc;
    const TXmlNode Root = Doc.CreateRoot(ExportPhrasesRoot);
    pugi::xml_node Node(Root.Handle());
    Node.parent().insert_child_before(pugi::node_comment, Node).set_value(
        "Karvell Export Phrases - Alter at your own risk!");
    FExportOptions.SaveSettings(Root);
    if (Doc.SaveToFile(FExportPhrasesPath, TXmlDocument::Encoding::Windows1252))
        return true;
    Prompt().ShowMessage(QStringLiteral("The export phrases file could not be saved. Please check your access "
                                        "permissions. \n\nAny changes you have made to the phrases will not be saved."),
                         TPromptKind::Error);
    return false;
}

std::optional<TKR2Settings> TKarvell::ImportKR2Settings(const QString& IniPath)
{
    std::optional<TKR2Settings> Settings = ::ImportKR2Settings(FOptions, IniPath);
    if (Settings)
        if (const std::optional<kr::TIniFile> Ini = kr::TIniFile::Load(IniPath))
            FExportOptions.ImportKR2Settings(*Ini);
    return Settings;
}

uint8_t TKarvell::FixedFeePresets(uint8_t NatureOfProceedings) const
{
    const TBill* Bill = Current->Bill();
    if (!Bill || !Bill->CaseDetails())
        return ffp2010;
    const auto* Claim = dynamic_cast<const TClaim1*>(Bill->CaseDetails()->CLAIM1());
    const TClaim12010Settings* Settings = Claim ? Claim->FixedFeeSettings(NatureOfProceedings) : nullptr;
    return Settings ? Settings->FixedFeePresets() : ffp2010;
}
