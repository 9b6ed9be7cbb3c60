// The user's presets: the one store of the application (Karvell->Presets()).
//
// TkrPresets is the part the data model reads (TkrPresetsBase) and the lists
// whose entries apply to objects of a bill: categories (grades in the
// budgeting edition), fee earners, counsel and named sets of rates. It
// builds the defaults of every list, writes the store to the presets file
// and reads it back with the repairs of older files, moves chosen entries
// to and from preset exchange files, and takes the lists of the version-2
// program's settings file.
#pragma once

#include "reference/presets/presetsbase.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

class TRatesClassUnit;

namespace kr {
class TIniFile;
}

// A category kept ready to add to a bill.
class TCategoryPreset : public TkrPreset
{
public:
    explicit TCategoryPreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool CLS() const { return FCLS; }
    void SetCLS(bool Value) { FCLS = Value; }
    const QString& Description2() const { return FDescription2; }
    void SetDescription2(const QString& Value) { FDescription2 = Value; }
    const QString& Description3() const { return FDescription3; }
    void SetDescription3(const QString& Value) { FDescription3 = Value; }

    void Assign(const TGridItem* Source) override;
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;
    // With a TCategory: the description, its two others and the legal-aid flag.
    void CopyToItem(TGridItem* Item) override;
    void CopyFromItem(TGridItem* Item) override;
    void SwapWithItem(TGridItem* Item) override;

private:
    bool FCLS = true;
    QString FDescription2;
    QString FDescription3;
};

// A fee earner kept ready to add to a bill.
class TFeeEarnerPreset : public TkrPreset
{
public:
    explicit TFeeEarnerPreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& Initials() const { return FInitials; }
    void SetInitials(const QString& Value) { FInitials = Value; }
    const QString& FurtherInfo() const { return FFurtherInfo; }
    void SetFurtherInfo(const QString& Value) { FFurtherInfo = Value; }

    void Assign(const TGridItem* Source) override;
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;
    // With a TFeeEarner: name, initials and further relevant information.
    void CopyToItem(TGridItem* Item) override;
    void CopyFromItem(TGridItem* Item) override;
    void SwapWithItem(TGridItem* Item) override;

private:
    QString FInitials;
    QString FFurtherInfo;
};

// Counsel kept ready to add to a bill.
class TCounselPreset : public TkrPreset
{
public:
    explicit TCounselPreset(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& ExportDescription() const { return FExportDescription; }
    void SetExportDescription(const QString& Value) { FExportDescription = Value; }
    const QString& AccountNumber() const { return FAccountNumber; }
    void SetAccountNumber(const QString& Value) { FAccountNumber = Value; }
    bool LeadingCounsel() const { return FLeadingCounsel; }
    void SetLeadingCounsel(bool Value) { FLeadingCounsel = Value; }
    const QString& FurtherInfo() const { return FFurtherInfo; }
    void SetFurtherInfo(const QString& Value) { FFurtherInfo = Value; }

    void Assign(const TGridItem* Source) override;
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;
    // With a TCounsel: name, export name, account number, leader, further
    // information.
    void CopyToItem(TGridItem* Item) override;
    void CopyFromItem(TGridItem* Item) override;
    void SwapWithItem(TGridItem* Item) override;

private:
    QString FExportDescription;
    QString FAccountNumber;
    bool FLeadingCounsel = false;
    QString FFurtherInfo;
};

// A named set of rates, one unit for each of nine rate classes.
class TRatesPreset : public TkrPreset
{
public:
    explicit TRatesPreset(TGridObject* aParent = nullptr);
    ~TRatesPreset() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TRatesClassUnit& Hourly() const { return *FHourly; }
    TRatesClassUnit& Advocacy() const { return *FAdvocacy; }
    TRatesClassUnit& Counsel() const { return *FCounsel; }
    TRatesClassUnit& TW() const { return *FTW; }
    TRatesClassUnit& TC() const { return *FTC; }
    TRatesClassUnit& LO() const { return *FLO; }
    TRatesClassUnit& LI() const { return *FLI; }
    TRatesClassUnit& rLO() const { return *FrLO; }
    TRatesClassUnit& Email() const { return *FEmail; }

    void Assign(const TGridItem* Source) override;
    // An absent rate-class element leaves its unit as it is.
    void LoadSettings(TXmlNode ParentNode) override;
    void SaveSettings(TXmlNode ParentNode) const override;

private:
    // The units under their element names, in the order they are written.
    std::array<std::pair<const char*, TRatesClassUnit*>, 9> Units() const;

    std::unique_ptr<TRatesClassUnit> FrLO;
    std::unique_ptr<TRatesClassUnit> FAdvocacy;
    std::unique_ptr<TRatesClassUnit> FTC;
    std::unique_ptr<TRatesClassUnit> FLI;
    std::unique_ptr<TRatesClassUnit> FLO;
    std::unique_ptr<TRatesClassUnit> FHourly;
    std::unique_ptr<TRatesClassUnit> FCounsel;
    std::unique_ptr<TRatesClassUnit> FTW;
    std::unique_ptr<TRatesClassUnit> FEmail;
};

// The kinds by which the presets window and the exchange files address the
// lists (stored by ordinal).
enum TPresetType : uint8_t {
    ptAtts,
    ptDisbs,
    ptParties,
    ptPartyStatus,
    ptCategories,
    ptGrades,
    ptFeeEarners,
    ptCounsel,
    ptRates,
    ptCertificates,
    ptCertificateGroups,
    ptPhases,
    ptTasks,
    ptActivities,
    ptExpenses,
    ptAutoCodesGeneral,
    ptAutoCodesProc,
    ptAutoCodesParty,
    ptAdditionalInfo,
    ptSASHearingTypes,
    ptNOCInstruments,
    ptCaseTypes,
    ptAttsLocations,
    ptDisbsLocations,
    ptNOCPresets,
    ptNOCCOPPresets,
    ptDisbTypePresets,
};
inline constexpr int PresetTypeCount = ptDisbTypePresets + 1;

class TkrPresets : public TkrPresetsBase
{
public:
    // Every list filled with its defaults (the abbreviations excepted:
    // they come from their files).
    explicit TkrPresets(TGridObject* aParent = nullptr);
    ~TkrPresets() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The lists of bill objects
    TkrPresetList<TCategoryPreset>& Categories() { return FCategories; }
    const TkrPresetList<TCategoryPreset>& Categories() const { return FCategories; }
    TkrPresetList<TFeeEarnerPreset>& FeeEarners() { return FFeeEarners; }
    const TkrPresetList<TFeeEarnerPreset>& FeeEarners() const { return FFeeEarners; }
    TkrPresetList<TCategoryPreset>& Grades() { return FGrades; }
    const TkrPresetList<TCategoryPreset>& Grades() const { return FGrades; }
    TkrPresetList<TCounselPreset>& Counsel() { return FCounsel; }
    const TkrPresetList<TCounselPreset>& Counsel() const { return FCounsel; }
    TkrPresetList<TRatesPreset>& Rates() { return FRates; }
    const TkrPresetList<TRatesPreset>& Rates() const { return FRates; }
    // The list of a kind (every kind has one).
    TkrPresetListBase& List(TPresetType Kind);

    // Defaults
    // Appends every built-in entry; run once, on empty lists.
    void DefaultSettings();
    void DefaultCategories();
    void DefaultFeeEarners();
    void DefaultGrades();
    void DefaultCounsel();
    void DefaultRates();
    // Empties the lists (the abbreviations too); the notice-of-commencement
    // lists, the fee tables, the switches and the default activities stay.
    void Clear();

    // The presets file
    void SaveSettings(TXmlNode ParentNode) const;
    // Reads what the node holds, list by list, repairing older files and
    // topping up what they lack. A malformed file raises EkrException and
    // keeps what was read before.
    void LoadSettings(TXmlNode ParentNode);

    // "Presets.xml" itself. Loading gives false when the file is not there
    // (the store untouched); a file that cannot be read is reported ("Error
    // loading presets - using defaults instead."), keeps what was read before
    // the fault and is kept aside under a new name. Saving writes beside
    // the file and replaces it; a failure is reported and the old file stays.
    bool LoadFromFile(const QString& Path);
    bool SaveToFile(const QString& Path) const;

    // Exchange files: Import appends the items numbered in Indexes read
    // from the node; otherwise the list's entries at the positions in
    // Indexes are written into it.
    void ImportExportPresets(bool Import, TXmlNode ParentNode, TPresetType Kind, const QList<int>& Indexes);

    // The version-2 settings: the lists the file has entries for are
    // replaced; nothing when the file does not exist.
    void LoadKR2Presets(const QString& IniPath);
    void LoadKR2Presets(const kr::TIniFile& Ini);

private:
    TkrPresetList<TCategoryPreset> FCategories;
    TkrPresetList<TFeeEarnerPreset> FFeeEarners;
    TkrPresetList<TCategoryPreset> FGrades;
    TkrPresetList<TCounselPreset> FCounsel;
    TkrPresetList<TRatesPreset> FRates;
};

namespace kr {

// The element of a kind in the presets and exchange files ("AutoTask").
QString PresetListElement(TPresetType Kind);
// The word of a kind in an exchange file's comment and default name
// ("Fee Earner"); empty for kinds without import and export.
QString PresetKindWord(TPresetType Kind);
// "Karvell Exported Fee Earner Presets" and its file name with ".xml".
QString PresetExchangeComment(TPresetType Kind);
QString PresetExchangeFileName(TPresetType Kind);
// A new exchange document for a kind: root "Presets" after the comment,
// and the kind's element under it.
TXmlNode NewPresetExchangeDocument(TXmlDocument& Doc, TPresetType Kind);
// The kind's element of an exchange document; nil when there is none.
TXmlNode FindPresetExchangeElement(const TXmlDocument& Doc, TPresetType Kind);
// Reads an exchange file for a kind into Doc: the kind's element, or nil
// with Message set ("No presets of this type found in the file.", or the
// parser's error for a file that is no XML).
TXmlNode ReadPresetExchangeFile(TXmlDocument& Doc, const QString& FileName, TPresetType Kind, QString& Message);
// The items of an exchange element for the selection dialog: each item
// element's number and description, in number order.
QList<std::pair<int, QString>> PresetExchangeItems(TXmlNode Element);
// Adds a comment ahead of the document's root.
void AddRootComment(TXmlNode Root, const QString& Text);

// The presets file and an exchange document: root "Presets" after the
// comment.
inline constexpr char PresetsFileName[] = "Presets.xml";
inline constexpr char PresetsComment[] = "Karvell Presets - Alter at your own risk!";

} // namespace kr
