// The user's general export choices that belong to no case file: how
// output files are saved and opened, the draft watermark, notes, date
// sorting, a few document switches, and the lists an export fills for the
// case-plan templates while it runs. The application object owns one and
// keeps it in "Export Wizard Settings.xml".
#pragma once

#include "core/framework/krxml.h"
#include "core/framework/tokenservices.h"

#include <QtCore/QList>

#include <cstdint>
#include <optional>

// The workbook file format of spreadsheet exports.
enum TXLSFormat : uint8_t { xf2003 = 0, xf2007 = 1, xf2010 = 2 };

class TExportWizardOptions final : public TExportWizardOptionsService
{
public:
    TExportWizardOptions() = default;

    // How the output file name is confirmed: 0 saved at once (overwriting),
    // 1 asked only when the file exists, 2 always asked.
    int32_t FileSave() const { return FFileSave; }
    void SetFileSave(int32_t Value) { FFileSave = Value; }
    bool ViewRTF() const { return FViewRTF; }
    void SetViewRTF(bool Value) { FViewRTF = Value; }
    bool ViewPDF() const { return FViewPDF; }
    void SetViewPDF(bool Value) { FViewPDF = Value; }
    bool ViewXLS() const { return FViewXLS; }
    void SetViewXLS(bool Value) { FViewXLS = Value; }
    bool Draft() const { return FDraft; }
    void SetDraft(bool Value) { FDraft = Value; }
    bool Notes() const override { return FNotes; }
    void SetNotes(bool Value) { FNotes = Value; }
    bool CCMSCompatibleFileName() const { return FCCMSCompatibleFileName; }
    void SetCCMSCompatibleFileName(bool Value) { FCCMSCompatibleFileName = Value; }
    bool SortByDate() const override { return FSortByDate; }
    void SetSortByDate(bool Value) { FSortByDate = Value; }
    TMultiItemListType CPHearings() const override { return FCPHearings; }
    void SetCPHearings(TMultiItemListType Value) { FCPHearings = Value; }
    bool Claim1PartBreak() const override { return FClaim1PartBreak; }
    void SetClaim1PartBreak(bool Value) { FClaim1PartBreak = Value; }
    bool CPEventsPartBreak() const override { return FCPEventsPartBreak; }
    void SetCPEventsPartBreak(bool Value) { FCPEventsPartBreak = Value; }
    bool LettersInAtZeroRates() const override { return FLettersInAtZeroRates; }
    void SetLettersInAtZeroRates(bool Value) { FLettersInAtZeroRates = Value; }
    bool XMLTotals() const { return FXMLTotals; }
    void SetXMLTotals(bool Value) { FXMLTotals = Value; }
    // Never stored: every run starts with the 2007 format.
    TXLSFormat XLSFormat() const { return FXLSFormat; }
    void SetXLSFormat(TXLSFormat Value) { FXLSFormat = Value; }

    // The positions of the parts whose hearings a case plan lists, refilled
    // by each case-plan export.
    const QList<int32_t>& CPHearingParts() const override { return FCPHearingParts; }
    void SetCPHearingParts(const QList<int32_t>& Value) { FCPHearingParts = Value; }
    void ClearCPHearingParts() { FCPHearingParts.clear(); }
    void AddCPHearingPart(int32_t PartNo) { FCPHearingParts << PartNo; }

    // Notes switched on for the export in progress only: switching it off
    // again undoes exactly that, so notes the user had on stay on.
    bool TempNotes() const override { return FTempNotes; }
    void SetTempNotes(bool Value) override;

    void Clear() {}
    // The stored choices under the node, each with its default when missing
    // (nothing on a nil node). The last three belong to the drafting
    // edition: the budgeting edition keeps their defaults while it runs, but
    // both editions share one settings file, so it writes back exactly the
    // values it found there (and leaves out the keys that were missing).
    void LoadSettings(TXmlNode ParentNode);
    void SaveSettings(TXmlNode ParentNode) const;

private:
    bool FViewRTF = true;
    bool FViewPDF = true;
    bool FViewXLS = true;
    int32_t FFileSave = 0;
    bool FDraft = false;
    bool FNotes = false;
    bool FCCMSCompatibleFileName = false;
    bool FSortByDate = true;
    TMultiItemListType FCPHearings = milMultiLine;
    QList<int32_t> FCPHearingParts;
    bool FClaim1PartBreak = false;
    bool FCPEventsPartBreak = false;
    bool FLettersInAtZeroRates = false;
    bool FXMLTotals = false;
    TXLSFormat FXLSFormat = xf2007;
    bool FTempNotes = false;
    // The drafting edition's keys as the budgeting edition read them.
    std::optional<QString> FKeptLettersInAtZeroRates;
    std::optional<QString> FKeptXMLTotals;
    std::optional<QString> FKeptCCMSCompatibleFileName;
};
