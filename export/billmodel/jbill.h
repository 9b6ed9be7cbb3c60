// The electronic bill document and the bill's own certificates.
//
// TJBill keeps the user's e-bill settings with the case file: certificates,
// legal-team options, disbursement options, numbering start, the sort order
// and layout switches. Beside them are switches the e-bill templates set for
// the length of one export, which are never saved. The schedules each export
// fills are built per export and are not part of the document's store.
//
// TJBillCertificates is the list of the bill's own certificates, each with
// the conjunction that joins it to the one before, and the texts printed
// around them.
#pragma once

#include "core/bill/jbillfeed.h"
#include "export/model/exportingdocument.h"
#include "export/options/exportoptiontypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TJBillPart;
enum TPartNarrativeAssignment : uint8_t;
class TJBillSchedules;
class TJBillSort;

enum TJBillType : uint8_t { jbtIP = 0, jbtCOP = 1 };
// Which category description is a legal-team member's grade.
enum TGradeCategoryType : uint8_t { gctDescription2 = 0, gctDescription3 = 1 };
// The date a disbursement carries when it has both.
enum TDisbDateType : uint8_t { ddtDatePaid = 0, ddtInvoiceDate = 1 };
// The order of the legal-team list.
enum TLTMSortType : uint8_t { lstFeeEarner = 0, lstCategory = 1, lstGrade = 2 };

class TJBillCertificates : public TkrObj
{
public:
    explicit TJBillCertificates(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The texts around the certificates; the setters mark the object
    // changed when the text differs.
    const QString& Certify() const { return FCertify; }
    void SetCertify(const QString& Value);
    const QString& Signature() const { return FSignature; }
    void SetSignature(const QString& Value);
    const QString& Signatory() const { return FSignatory; }
    void SetSignatory(const QString& Value);

    // The certificates
    int Count() const { return int(FDescriptions.size()); }
    // An index outside the list raises the list index error.
    QString GetDescription(int Index) const;
    QString GetConjunction(int Index) const;
    void PutDescription(int Index, const QString& Text);
    void PutConjunction(int Index, const QString& Text);
    void Add(const QString& Description, const QString& Conjunction);
    // Inside the list inserts at the index; any other index appends.
    void Insert(int Index, const QString& Description, const QString& Conjunction);
    // An index outside the list does nothing.
    void Delete(int Index);
    // One place up or down (staying at the ends); gives the new index. An
    // index outside the list is given back and nothing happens.
    int Move(int Index, bool MoveUp);
    // Empties the certificates and the three texts.
    void Clear();

    // Into the node (or body) of the owning document.
    void XMLTransfer(bool ToXML, TXmlNode Node);

private:
    void CheckIndex(int Index) const;

    QString FCertify;
    QString FSignature;
    QString FSignatory;
    QStringList FDescriptions;
    QStringList FConjunctions;
};

class TJBill : public TExportingDocument, public TJBillFeed
{
public:
    explicit TJBill(TGridObject* aParent = nullptr);
    ~TJBill() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Owned parts
    // The schedules each export fills (not stored).
    TJBillSchedules* Schedules() const { return FSchedules.get(); }
    TJBillCertificates* CustomCertificates() const { return FCustomCertificates.get(); }
    TJBillSort* JBillSort() const { return FJBillSort.get(); }

    // Settings; each setter reports a change only when the value differs.
    TCostsBudgetColourType ColourType() const { return FColourType; }
    void SetColourType(TCostsBudgetColourType Value);
    const QString& CertificateGroup() const { return FCertificateGroup; }
    void SetCertificateGroup(const QString& Value);
    // Only while lines are grouped by phase.
    bool GroupByParties() const { return FGroupByPhases && FGroupByParties; }
    void SetGroupByParties(bool Value);
    bool GroupByPhases() const { return FGroupByPhases; }
    void SetGroupByPhases(bool Value);
    bool UsePresetCertificates() const { return FUsePresetCertificates; }
    void SetUsePresetCertificates(bool Value);
    bool ExportFeeEarnerInfo() const { return FExportFeeEarnerInfo; }
    void SetExportFeeEarnerInfo(bool Value);
    TGradeCategoryType GradeUseCategory() const { return FGradeUseCategory; }
    void SetGradeUseCategory(TGradeCategoryType Value);
    // False while the grade is the third description, which then cannot
    // also be the period. The setter stores only while the grade is the
    // second description, but reports the change either way.
    bool PeriodUseCategory3() const;
    void SetPeriodUseCategory3(bool Value);
    TDisbDateType DisbDatePreference() const { return FDisbDatePreference; }
    void SetDisbDatePreference(TDisbDateType Value);
    TLTMSortType LTMSort() const { return FLTMSort; }
    void SetLTMSort(TLTMSortType Value);
    bool DontExportEntryNoAndAllocationPercentage() const { return FDontExportEntryNoAndAllocationPercentage; }
    void SetDontExportEntryNoAndAllocationPercentage(bool Value);
    int32_t StartNumberingAt() const { return FStartNumberingAt; }
    void SetStartNumberingAt(int32_t Value);
    // The number as text; a text that is no whole number is ignored.
    QString StartNumberingAtStr() const;
    void SetStartNumberingAtStr(const QString& Value);
    bool GroupStandardItems() const { return FGroupStandardItems; }
    void SetGroupStandardItems(bool Value);
    bool IncludeChronology() const { return FIncludeChronology; }
    void SetIncludeChronology(bool Value);
    bool ExpertPayeeAsExternalParty() const { return FExpertPayeeAsExternalParty; }
    void SetExpertPayeeAsExternalParty(bool Value);
    bool NoSFOnCDFee() const { return FNoSFOnCDFee; }
    void SetNoSFOnCDFee(bool Value);
    bool CounselExpertExternalPartyOverwritesPartyName() const
    {
        return FCounselExpertExternalPartyOverwritesPartyName;
    }
    void SetCounselExpertExternalPartyOverwritesPartyName(bool Value);
    bool CounselNameAsExternalParty() const { return FCounselNameAsExternalParty; }
    void SetCounselNameAsExternalParty(bool Value);
    bool DontExportEstimatedMarker() const { return FDontExportEstimatedMarker; }
    void SetDontExportEstimatedMarker(bool Value);
    bool UseSimplifiedBudget() const { return FUseSimplifiedBudget; }
    void SetUseSimplifiedBudget(bool Value);

    // Per-export switches, set by the templates and the export run; never
    // saved.
    TJBillType JBillType() const { return FJBilLType; }
    void SetJBillType(TJBillType Value) { FJBilLType = Value; }
    bool AltCommsSummary() const { return FAltCommsSummary; }
    void SetAltCommsSummary(bool Value) { FAltCommsSummary = Value; }
    bool WantCertificates() const { return FWantCertificates; }
    void SetWantCertificates(bool Value) { FWantCertificates = Value; }
    bool WantAllocPercentCalc() const { return FWantAllocPercentCalc; }
    void SetWantAllocPercentCalc(bool Value) { FWantAllocPercentCalc = Value; }
    bool WantLimitation() const { return FWantLimitation; }
    void SetWantLimitation(bool Value) { FWantLimitation = Value; }
    bool WantCounselLTM() const { return FWantCounselLTM; }
    void SetWantCounselLTM(bool Value) { FWantCounselLTM = Value; }
    bool WantXLSSummaries() const { return FWantXLSSummaries; }
    void SetWantXLSSummaries(bool Value) { FWantXLSSummaries = Value; }

    // Texts of the bill and case details above; empty (0) without them.
    QString ValueOfAssets() const;
    Currency OPGEstimate() const;
    QString OPGEstimateStr() const;
    QString OPGEstimateCurrStr() const;
    // "status|name|" for each case party that is not the protected party.
    QString NonProtectedParties() const;

    // The part references' narratives and enhancement justifications by
    // where they go: appended to the narrative, or instead of it (then only
    // when none is appended); texts joined by blank lines.
    bool HasPartNarrativeAppended() { return HasAppendedPartNarratives(); }
    bool HasPartNarrativeInstead() { return PartNarrativesReplaceNarrative(); }
    QString PartNarrativesInstead() { return ReplacingPartNarratives(); }
    QString PartNarrativesAppended() { return AppendedPartNarratives(); }
    QString PartEnhJustificationsInstead() { return ReplacingPartEnhJustifications(); }
    QString PartEnhJustificationsAppended() { return AppendedPartEnhJustifications(); }

    // What the bill's feed asks (forwarded to the schedules)
    TBillFeedSchedules* JBillFeedSchedules() const override;
    bool IsCourtOfProtection() const override { return FJBilLType == jbtCOP; }
    void AddBudgetPhases(TBill* Bill) override;
    bool CreatePartRefs(TBill* Bill) override;
    void CreateCOPLimitationItems() override;
    void AddSuccessFeeDisbs(TSuccessFee* Fee) override;
    void AssignItemNumbers() override;

    // Overrides
    // The part references' narratives and enhancement justifications that
    // are appended to, or stand instead of, the narrative.
    bool HasAppendedPartNarratives() override;
    bool PartNarrativesReplaceNarrative() override;
    QString ReplacingPartNarratives() override;
    QString AppendedPartNarratives() override;
    QString ReplacingPartEnhJustifications() override;
    QString AppendedPartEnhJustifications() override;
    // "Short Form" while the schedules group by activity, else "Detailed".
    QString COPTemplateTypeStr() const override;
    Currency GrandTotalIP() override;
    // The document's texts by name (upper case): the case's texts, the
    // numbering start, the Court of Protection form, the part narratives
    // and the schedules' totals ("PHASESUMMARYTOTALTIMESTR" and so on), all
    // plain text; anything else as the document base answers it.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    // A success fee always applies to summarily assessed costs here.
    bool GetSuccessFeeOnSAS() const override;
    // Also resets the per-export switches of the kind and limitation.
    void Clear() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;

private:
    // The texts of the part references of one assignment, joined by blank
    // lines.
    QString JoinedPartTexts(TPartNarrativeAssignment Assignment, bool Justifications) const;
    bool AnyPartRef(TPartNarrativeAssignment Assignment) const;

    std::unique_ptr<TJBillSchedules> FSchedules;
    TCostsBudgetColourType FColourType = cbcColour;
    QString FCertificateGroup;
    bool FGroupByParties = false;
    bool FGroupByPhases = true;
    bool FAltCommsSummary = false;
    bool FUsePresetCertificates = true;
    std::unique_ptr<TJBillCertificates> FCustomCertificates;
    bool FExportFeeEarnerInfo = true;
    TGradeCategoryType FGradeUseCategory = gctDescription2;
    bool FPeriodUseCategory3 = false;
    TDisbDateType FDisbDatePreference = ddtDatePaid;
    TLTMSortType FLTMSort = lstFeeEarner;
    bool FDontExportEntryNoAndAllocationPercentage = false;
    int32_t FStartNumberingAt = 1;
    bool FGroupStandardItems = false;
    TJBillType FJBilLType = jbtIP;
    bool FWantCertificates = false;
    bool FIncludeChronology = true;
    bool FWantAllocPercentCalc = false;
    bool FWantLimitation = true;
    bool FWantCounselLTM = true;
    std::unique_ptr<TJBillSort> FJBillSort;
    bool FExpertPayeeAsExternalParty = false;
    bool FNoSFOnCDFee = false;
    bool FCounselExpertExternalPartyOverwritesPartyName = false;
    bool FCounselNameAsExternalParty = false;
    bool FWantXLSSummaries = false;
    bool FDontExportEstimatedMarker = false;
    bool FUseSimplifiedBudget = false;
};
