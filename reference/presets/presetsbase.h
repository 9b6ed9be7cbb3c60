// The presets as the data model reads them: every list of the presets store
// whose entries need nothing of the model (pick lists of descriptions, the
// auto-coding and location rules with their switches, the certificates and
// their groups, the notice-of-commencement fees, the disbursement types,
// the abbreviation lists) and the legal-aid fixed-fee tables, with the
// lookups over them and the expansion of abbreviations.
//
// The whole store, TkrPresets (presets.h), adds the lists whose entries
// apply to objects of a bill (categories, grades, fee earners, counsel,
// rates) and the presets file; it sits above the data model, which reaches
// this part through Karvell->PresetsBase() (kr::CurrentPresets()).
//
// Every list is ordered: lookups take the first entry that matches, a rule
// matching when its text occurs in the text examined, without regard to
// case (an empty rule never matches).
#pragma once

#include "core/calc/feetables.h"
#include "core/framework/krobj.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/valuelist.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

class TkrPresetsBase : public TkrObj
{
public:
    // Empty lists, zero fees, the switches off: the defaults come from
    // DefaultSettings (TkrPresets runs it when it is made).
    explicit TkrPresetsBase(TGridObject* aParent = nullptr);
    ~TkrPresetsBase() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The lists
    TValueList& Abbreviations() { return FAbbreviations; }
    const TValueList& Abbreviations() const { return FAbbreviations; }
    TValueList& CLSAbbreviations() { return FCLSAbbreviations; }
    const TValueList& CLSAbbreviations() const { return FCLSAbbreviations; }
    // A list whose file could not be read at start-up: it is not written
    // back, so edits to it are not kept.
    bool AbbreviationsUnread() const { return FAbbreviationsUnread; }
    bool CLSAbbreviationsUnread() const { return FCLSAbbreviationsUnread; }
    TkrPresetList<TkrPreset>& Parties() { return FParties; }
    const TkrPresetList<TkrPreset>& Parties() const { return FParties; }
    TkrPresetList<TkrPreset>& Attendances() { return FAttendances; }
    const TkrPresetList<TkrPreset>& Attendances() const { return FAttendances; }
    TkrPresetList<TkrPreset>& Disbursements() { return FDisbursements; }
    const TkrPresetList<TkrPreset>& Disbursements() const { return FDisbursements; }
    TkrPresetList<TkrPreset>& PartyStatus() { return FPartyStatus; }
    const TkrPresetList<TkrPreset>& PartyStatus() const { return FPartyStatus; }
    TkrPresetList<TValuePreset>& Certificates() { return FCertificates; }
    const TkrPresetList<TValuePreset>& Certificates() const { return FCertificates; }
    TkrPresetList<TCertificateGroup>& CertificateGroups() { return FCertificateGroups; }
    const TkrPresetList<TCertificateGroup>& CertificateGroups() const { return FCertificateGroups; }
    TkrPresetList<TPhaseValuePreset>& AutoPhases() { return FAutoPhases; }
    const TkrPresetList<TPhaseValuePreset>& AutoPhases() const { return FAutoPhases; }
    TkrPresetList<TTaskValuePreset>& AutoTasks() { return FAutoTasks; }
    const TkrPresetList<TTaskValuePreset>& AutoTasks() const { return FAutoTasks; }
    TkrPresetList<TActivityValuePreset>& AutoActivities() { return FAutoActivities; }
    const TkrPresetList<TActivityValuePreset>& AutoActivities() const { return FAutoActivities; }
    TkrPresetList<TExpenseValuePreset>& AutoExpenses() { return FAutoExpenses; }
    const TkrPresetList<TExpenseValuePreset>& AutoExpenses() const { return FAutoExpenses; }
    TkrPresetList<TDisbTypePreset>& DisbTypes() { return FDisbTypes; }
    const TkrPresetList<TDisbTypePreset>& DisbTypes() const { return FDisbTypes; }
    TkrPresetList<TValuePreset>& AutoCodesGeneral() { return FAutoCodesGeneral; }
    const TkrPresetList<TValuePreset>& AutoCodesGeneral() const { return FAutoCodesGeneral; }
    TkrPresetList<TValuePreset>& AutoCodesProcStep() { return FAutoCodesProcStep; }
    const TkrPresetList<TValuePreset>& AutoCodesProcStep() const { return FAutoCodesProcStep; }
    TkrPresetList<TValuePreset>& AutoCodesParty() { return FAutoCodesParty; }
    const TkrPresetList<TValuePreset>& AutoCodesParty() const { return FAutoCodesParty; }
    TkrPresetList<TkrPreset>& AutoCodesAdditionalInfo() { return FAutoCodesAdditionalInfo; }
    const TkrPresetList<TkrPreset>& AutoCodesAdditionalInfo() const { return FAutoCodesAdditionalInfo; }
    TkrPresetList<TkrPreset>& SASHearingTypes() { return FSASHearingTypes; }
    const TkrPresetList<TkrPreset>& SASHearingTypes() const { return FSASHearingTypes; }
    TkrPresetList<TkrPreset>& NOCInstruments() { return FNOCInstruments; }
    const TkrPresetList<TkrPreset>& NOCInstruments() const { return FNOCInstruments; }
    TkrPresetList<TkrPreset>& CaseTypes() { return FCaseTypes; }
    const TkrPresetList<TkrPreset>& CaseTypes() const { return FCaseTypes; }
    TkrPresetList<TLocationPreset>& AttsLocations() { return FAttsLocations; }
    const TkrPresetList<TLocationPreset>& AttsLocations() const { return FAttsLocations; }
    TkrPresetList<TLocationPreset>& DisbsLocations() { return FDisbsLocations; }
    const TkrPresetList<TLocationPreset>& DisbsLocations() const { return FDisbsLocations; }
    TkrPresetList<TNOCPreset>& NOCPresets() { return FNOCPresets; }
    const TkrPresetList<TNOCPreset>& NOCPresets() const { return FNOCPresets; }
    TkrPresetList<TNOCPreset>& NOCCOPPresets() { return FNOCCOPPresets; }
    const TkrPresetList<TNOCPreset>& NOCCOPPresets() const { return FNOCCOPPresets; }

    // The switches and the default activities
    bool EnableAutoPhases() const { return FEnableAutoPhases; }
    void SetEnableAutoPhases(bool Value) { FEnableAutoPhases = Value; }
    bool EnableAutoTasks() const { return FEnableAutoTasks; }
    void SetEnableAutoTasks(bool Value) { FEnableAutoTasks = Value; }
    bool EnableAutoActivities() const { return FEnableAutoActivities; }
    void SetEnableAutoActivities(bool Value) { FEnableAutoActivities = Value; }
    bool EnableAutoExpenses() const { return FEnableAutoExpenses; }
    void SetEnableAutoExpenses(bool Value) { FEnableAutoExpenses = Value; }
    bool EnableDisbTypes() const { return FEnableDisbTypes; }
    void SetEnableDisbTypes(bool Value) { FEnableDisbTypes = Value; }
    const QString& DefaultProcStepsActivity() const { return FDefaultProcStepsActivity; }
    void SetDefaultProcStepsActivity(const QString& Value) { FDefaultProcStepsActivity = Value; }
    const QString& DefaultDocumentsActivity() const { return FDefaultDocumentsActivity; }
    void SetDefaultDocumentsActivity(const QString& Value) { FDefaultDocumentsActivity = Value; }
    const QString& DefaultTWActivity() const { return FDefaultTWActivity; }
    void SetDefaultTWActivity(const QString& Value) { FDefaultTWActivity = Value; }

    // The fixed-fee tables
    TCLAIM1AFees& Care2007Fees() { return FCare2007Fees; }
    TCLAIM1AFees& Care2010Fees() { return FCare2010Fees; }
    TCLAIM1AFees& Care2011Fees() { return FCare2011Fees; }
    TCLAIM1AFees& Care2014Fees() { return FCare2014Fees; }
    TPFLRSFees& PFLRSChildren2010Fees() { return FPFLRSChildren2010Fees; }
    TPFLRSFees& PFLRSFinancial2010Fees() { return FPFLRSFinancial2010Fees; }
    TPFLRSFees& PFLRSDomesticAbuse2010Fees() { return FPFLRSDomesticAbuse2010Fees; }
    TPFLRSFees& PFLRSChildren2011Fees() { return FPFLRSChildren2011Fees; }
    TPFLRSFees& PFLRSFinancial2011Fees() { return FPFLRSFinancial2011Fees; }
    TPFLRSFees& PFLRSDomesticAbuse2011Fees() { return FPFLRSDomesticAbuse2011Fees; }
    TFASFees& FASCare2010Fees() { return FFASCare2010Fees; }
    TFASFees& FASPublicLaw2010Fees() { return FFASPublicLaw2010Fees; }
    TFASFees& FASChildren2010Fees() { return FFASChildren2010Fees; }
    TFASFees& FASFinance2010Fees() { return FFASFinance2010Fees; }
    TFASFees& FASDomesticAbuse2010Fees() { return FFASDomesticAbuse2010Fees; }
    TFASFees& FASCare2011Fees() { return FFASCare2011Fees; }
    TFASFees& FASPublicLaw2011Fees() { return FFASPublicLaw2011Fees; }
    TFASFees& FASChildren2011Fees() { return FFASChildren2011Fees; }
    TFASFees& FASFinance2011Fees() { return FFASFinance2011Fees; }
    TFASFees& FASDomesticAbuse2011Fees() { return FFASDomesticAbuse2011Fees; }
    TSingleCounselEventFees& SingleCounselEventFees() { return FSingleCounselEventFees; }
    TMultiCounselEventFees& MultiCounselEventFees() { return FMultiCounselEventFees; }
    TSingleCounselEventFees& SolicitorAdvocateEventFees() { return FSolicitorAdvocateEventFees; }
    TSingleCounselEventFees& SolicitorAdvocateFASEventFees() { return FSolicitorAdvocateFASEventFees; }
    // The family advocacy table of a kind (none for a kind out of range).
    TFASFees* FASFees(TFASFeesType Kind);

    // Lookups
    // The attendance list of imported text: the first location rule whose
    // text occurs in it, the routine party-work types given as the
    // standard ones; dtFiles when none matches.
    TkrDataType AttsDataType(const QString& S) const;
    // The text of the first rule carrying the type (no mapping); empty.
    QString AttsDataTypeStr(TkrDataType DT) const;
    TkrDataType DisbsDataType(const QString& S) const;
    QString DisbsDataTypeStr(TkrDataType DT) const;
    // No certificate bears the name (without regard to case).
    bool ValidCertificateName(const QString& S) const;
    // The names of the newer default certificates and groups.
    static bool IsSingleFigureCertificate(const QString& Name);
    static bool IsCOPCertificate(const QString& Name);
    static bool IsCOPCertificateGroup(const QString& Name);
    static bool IsCOPShortCertificateGroup(const QString& Name);

    // The default builders of these lists: each appends its built-in
    // entries (the certificate sub-builders only names the list lacks).
    void DefaultParties();
    void DefaultAttendances();
    void DefaultDisbursements();
    void DefaultPartyStatus();
    void DefaultAutoCodesGeneral();
    void DefaultAutoCodesProcStep();
    void DefaultAutoCodesParty();
    void DefaultAutoCodesAdditionalInfo();
    void DefaultSASHearingTypes();
    void DefaultNOCInstruments();
    void DefaultCaseTypes();
    void DefaultAttsLocations();
    void DefaultDisbsLocations();
    void DefaultAutoPhases();
    void DefaultAutoTasks();
    void DefaultAutoActivities();
    void DefaultAutoExpenses();
    void DefaultCertificates();
    void AddContractCertificates();
    void Add2018Certificate();
    void Add2024Certificate();
    void AddCOPCertificates();
    void AddSingleFigureCertificate();
    void DefaultCertificateGroups();
    void AddContractCertificateGroups();
    void Add2018CertificateGroups();
    void Add2024CertificateGroups();
    void AddCOPCertificateGroup();
    void AddCOPShortCertificateGroup();
    // Fills every fixed-fee table with the published figures (the dates
    // stay zero); the later schedules are the earlier ones cut by a tenth.
    void DefaultFixedFees();
    void DefaultAbbreviations();
    void DefaultCLSAbbreviations();

    // Abbreviations
    // Reads each list from its file, or gives it the built-in entries when
    // there is none. A file that cannot be read is reported; its list
    // keeps the built-in entries and is not written back.
    void LoadAbbreviations(const QString& AbbreviationsPath, const QString& CLSAbbreviationsPath);
    // Writes each list that has entries (and was read) to its file; a
    // folder that cannot be made, or a file that cannot be written, is
    // reported and nothing is thrown.
    void SaveAbbreviations(const QString& AbbreviationsPath, const QString& CLSAbbreviationsPath) const;
    // The text with its abbreviations expanded; an empty LACode receives
    // the first legal-aid code met, in capitals.
    QString ExpandString(const QString& Text, TGridObject* Obj, QString& LACode) const;
    // The same, moving an edit control's caret and selection end (caret -1:
    // no tracking) with the text, and removing tabs when asked.
    QString ExpandStringWithCursorAdjust(const QString& Text, TGridObject* Obj, QString& LACode, int& Caret,
                                         int& SelEnd, bool RemoveTabs) const;
    // Whether legal-aid codes are written out: false while the open bill
    // says not. Until the application installs an answer, always.
    void SetCLSExpansionAllowed(std::function<bool()> Answer) { FCLSExpansionAllowed = std::move(Answer); }

protected:
    // Empties these lists (not the notice-of-commencement lists).
    void ClearBaseLists();

private:
    QString ExpandWord(const QString& Word, QString& LACode) const;

    TValueList FAbbreviations;
    TValueList FCLSAbbreviations;
    bool FAbbreviationsUnread = false;
    bool FCLSAbbreviationsUnread = false;
    std::function<bool()> FCLSExpansionAllowed;

    TkrPresetList<TkrPreset> FParties;
    TkrPresetList<TkrPreset> FAttendances;
    TkrPresetList<TkrPreset> FDisbursements;
    TkrPresetList<TkrPreset> FPartyStatus;
    TkrPresetList<TValuePreset> FCertificates;
    TkrPresetList<TCertificateGroup> FCertificateGroups;
    TkrPresetList<TPhaseValuePreset> FAutoPhases;
    TkrPresetList<TTaskValuePreset> FAutoTasks;
    TkrPresetList<TActivityValuePreset> FAutoActivities;
    TkrPresetList<TExpenseValuePreset> FAutoExpenses;
    TkrPresetList<TDisbTypePreset> FDisbTypes;
    TkrPresetList<TValuePreset> FAutoCodesGeneral;
    TkrPresetList<TValuePreset> FAutoCodesProcStep;
    TkrPresetList<TValuePreset> FAutoCodesParty;
    TkrPresetList<TkrPreset> FAutoCodesAdditionalInfo;
    TkrPresetList<TkrPreset> FCaseTypes;
    TkrPresetList<TLocationPreset> FAttsLocations;
    TkrPresetList<TLocationPreset> FDisbsLocations;
    TkrPresetList<TkrPreset> FSASHearingTypes;
    TkrPresetList<TkrPreset> FNOCInstruments;
    TkrPresetList<TNOCPreset> FNOCPresets;
    TkrPresetList<TNOCPreset> FNOCCOPPresets;

    bool FEnableAutoPhases = false;
    bool FEnableAutoTasks = false;
    bool FEnableAutoActivities = false;
    bool FEnableAutoExpenses = false;
    bool FEnableDisbTypes = false;
    QString FDefaultProcStepsActivity;
    QString FDefaultDocumentsActivity;
    QString FDefaultTWActivity;

    TCLAIM1AFees FCare2007Fees{cftCare2007};
    TCLAIM1AFees FCare2010Fees{cftCare2010};
    TPFLRSFees FPFLRSChildren2010Fees{pftChildren};
    TPFLRSFees FPFLRSFinancial2010Fees{pftFinance};
    TPFLRSFees FPFLRSDomesticAbuse2010Fees{pftDomesticAbuse};
    TFASFees FFASCare2010Fees{fftCare};
    TFASFees FFASPublicLaw2010Fees{fftPublic};
    TFASFees FFASChildren2010Fees{fftChildren};
    TFASFees FFASFinance2010Fees{fftFinance};
    TFASFees FFASDomesticAbuse2010Fees{fftDomesticAbuse};
    TCLAIM1AFees FCare2011Fees{cftCare2011};
    TCLAIM1AFees FCare2014Fees{cftCare2014};
    TPFLRSFees FPFLRSChildren2011Fees{pftChildren2011};
    TPFLRSFees FPFLRSFinancial2011Fees{pftFinance2011};
    TPFLRSFees FPFLRSDomesticAbuse2011Fees{pftDomesticAbuse2011};
    TFASFees FFASCare2011Fees{fftCare2011};
    TFASFees FFASPublicLaw2011Fees{fftPublic2011};
    TFASFees FFASChildren2011Fees{fftChildren2011};
    TFASFees FFASFinance2011Fees{fftFinance2011};
    TFASFees FFASDomesticAbuse2011Fees{fftDomesticAbuse2011};
    TSingleCounselEventFees FSingleCounselEventFees;
    TSingleCounselEventFees FSolicitorAdvocateEventFees;
    TSingleCounselEventFees FSolicitorAdvocateFASEventFees;
    TMultiCounselEventFees FMultiCounselEventFees;
};

namespace kr {

// A whole number stored as text in the presets; a text that is no number or
// does not fit in 32 bits reads as 0.
int32_t PresetInteger(const QString& Text);

// The presets of the application object (Karvell->PresetsBase()), or an
// empty set (no rules, switches off) when it has none.
const TkrPresetsBase& CurrentPresets();

} // namespace kr
