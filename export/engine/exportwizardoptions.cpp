/*
 * Reads and writes the user's export choices as child keys of one settings node, and switches
 * notes on for the length of one export. LoadSettings and SaveSettings mirror each other key by
 * key, so a key added to one needs its partner in the other. In the budgeting edition the last
 * three keys bypass the typed fields and travel as raw text in the FKept fields, so a save there
 * relies on an earlier load by the same object.
 */
#include "export/engine/exportwizardoptions.h"

#include "core/framework/settingsvalues.h"
#include "core/framework/karvell.h"

namespace {

// The text of a key exactly as found, or nothing when it is missing.
std::optional<QString> ReadKept(TXmlNode ParentNode, const char* Key)
{
    const TXmlNode Child = ParentNode.FindChild(QLatin1StringView(Key));
    if (!Child)
        return std::nullopt;
    // A key that is present but empty gives an empty string, not nullopt, so WriteKept still
    // writes it back.
    return Child.Text();
}

void WriteKept(TXmlNode ParentNode, const char* Key, const std::optional<QString>& Value)
{
    if (Value)
        kr::WriteSettingString(ParentNode, Key, *Value);
}

} // namespace

void TExportWizardOptions::SetTempNotes(bool Value)
{
    if (Value) {
        // Must be tested before FNotes is set, or the mark would never be made. Notes off: true
        // sets both flags and false clears both. Notes already on: no mark is made, so false
        // leaves them on. A repeated true keeps the first mark.
        if (!FNotes)
            FTempNotes = true;
        FNotes = true;
    } else {
        if (FTempNotes)
            FNotes = false;
        FTempNotes = false;
    }
}

void TExportWizardOptions::LoadSettings(TXmlNode ParentNode)
{
    if (!ParentNode)
        return;
    FFileSave = kr::ReadSettingInt(ParentNode, "FileSave", 0);
    FViewRTF = kr::ReadSettingBool(ParentNode, "RTFView", true);
    FViewPDF = kr::ReadSettingBool(ParentNode, "PDFView", true);
    FViewXLS = kr::ReadSettingBool(ParentNode, "XLSView", true);
    FDraft = kr::ReadSettingBool(ParentNode, "Draft", false);
    FNotes = kr::ReadSettingBool(ParentNode, "Notes", false);
    FSortByDate = kr::ReadSettingBool(ParentNode, "SortByDate", true);
    // An ordinal outside the type reads as the default.
    FCPHearings = kr::ReadSettingInt(ParentNode, "CPHearings", 0) == milSingleLine ? milSingleLine : milMultiLine;
    FClaim1PartBreak = kr::ReadSettingBool(ParentNode, "Claim1PartBreak", false);
    FCPEventsPartBreak = kr::ReadSettingBool(ParentNode, "CPEventsPartBreak", false);
    // The typed fields stay untouched here: a stored XMLTotals is kept as text but does not reach
    // XMLTotals(), which RunTotalsStep tests.
    if (Karvell->BudgetEdition()) {
        FKeptLettersInAtZeroRates = ReadKept(ParentNode, "LettersInAtZeroRates");
        FKeptXMLTotals = ReadKept(ParentNode, "XMLTotals");
        FKeptCCMSCompatibleFileName = ReadKept(ParentNode, "CCMSCompatibleFileName");
        return;
    }
    FLettersInAtZeroRates = kr::ReadSettingBool(ParentNode, "LettersInAtZeroRates", false);
    FXMLTotals = kr::ReadSettingBool(ParentNode, "XMLTotals", false);
    FCCMSCompatibleFileName = kr::ReadSettingBool(ParentNode, "CCMSCompatibleFileName", false);
}

void TExportWizardOptions::SaveSettings(TXmlNode ParentNode) const
{
    if (!ParentNode)
        return;
    kr::WriteSettingInt(ParentNode, "FileSave", FFileSave);
    kr::WriteSettingBool(ParentNode, "RTFView", FViewRTF);
    kr::WriteSettingBool(ParentNode, "PDFView", FViewPDF);
    kr::WriteSettingBool(ParentNode, "XLSView", FViewXLS);
    kr::WriteSettingBool(ParentNode, "Draft", FDraft);
    kr::WriteSettingBool(ParentNode, "Notes", FNotes);
    kr::WriteSettingBool(ParentNode, "SortByDate", FSortByDate);
    kr::WriteSettingInt(ParentNode, "CPHearings", FCPHearings);
    kr::WriteSettingBool(ParentNode, "Claim1PartBreak", FClaim1PartBreak);
    kr::WriteSettingBool(ParentNode, "CPEventsPartBreak", FCPEventsPartBreak);
    if (Karvell->BudgetEdition()) {
        WriteKept(ParentNode, "LettersInAtZeroRates", FKeptLettersInAtZeroRates);
        WriteKept(ParentNode, "XMLTotals", FKeptXMLTotals);
        WriteKept(ParentNode, "CCMSCompatibleFileName", FKeptCCMSCompatibleFileName);
        // Going on to the typed writes below would overwrite the kept texts with this edition's
        // own values.
        return;
    }
    kr::WriteSettingBool(ParentNode, "LettersInAtZeroRates", FLettersInAtZeroRates);
    kr::WriteSettingBool(ParentNode, "XMLTotals", FXMLTotals);
    kr::WriteSettingBool(ParentNode, "CCMSCompatibleFileName", FCCMSCompatibleFileName);
}
