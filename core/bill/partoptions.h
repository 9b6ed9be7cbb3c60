// The options of one part and how the part goes into each kind of export
// document.
//
// TPartOptions holds the part's own date range and court, the budget nature
// of its work, the summary-assessment hearing that belongs to it, and its
// export settings. TPartExportSettings says, per document kind, whether the
// part is exported and into which exported part number, its default
// category, where its part narrative goes, and (not saved) the numbers the
// last export committed.
#pragma once

#include "core/bill/budgetphase.h"
#include "core/model/recordeditem.h"
#include "core/work/disbursementlist.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TCourt;
class TkrDate;

// How a part goes into a document: not at all, into the next free exported
// part, or into the exported part the user chose.
enum TExportType : uint8_t { etNotExported = 0, etNextAvailablePart = 1, etSpecificPart = 2 };
enum TCasePlanPartType : uint8_t {
    cppPreCasePlan = 0,
    cppPostCasePlanDone = 1,
    cppPostCasePlanFuture = 2,
    cppEventsPrevSol = 3,
    cppEventsEscaped = 4,
};
// Where a part's narrative goes in a document.
enum TPartNarrativeAssignment : uint8_t {
    pnaUnused = 0,
    pnaInsteadOfNarrative = 1,
    pnaAppendedToNarrative = 2,
    pnaInPart = 3,
    pnaWithPartRates = 4,
};

class TPartExportSettings : public TKRPersistent
{
public:
    explicit TPartExportSettings(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Chosen settings; each setter marks the file changed when the value
    // differs.
    TExportType BillExport() const { return FBillExport; }
    void SetBillExport(TExportType Value) { SetField(FBillExport, Value); }
    TExportType CLAIM1Export() const { return FCLAIM1Export; }
    void SetCLAIM1Export(TExportType Value) { SetField(FCLAIM1Export, Value); }
    TExportType CasePlanExport() const { return FCasePlanExport; }
    void SetCasePlanExport(TExportType Value) { SetField(FCasePlanExport, Value); }
    TExportType BreakdownExport() const { return FBreakdownExport; }
    void SetBreakdownExport(TExportType Value) { SetField(FBreakdownExport, Value); }
    TExportType FRCExport() const { return FFRCExport; }
    void SetFRCExport(TExportType Value) { SetField(FFRCExport, Value); }
    TExportType CostsBudgetExport() const { return FCostsBudgetExport; }
    void SetCostsBudgetExport(TExportType Value) { SetField(FCostsBudgetExport, Value); }
    TExportType JBillExport() const { return FJBillExport; }
    void SetJBillExport(TExportType Value) { SetField(FJBillExport, Value); }
    int32_t BillExportPart() const { return FBillExportPart; }
    void SetBillExportPart(int32_t Value) { SetField(FBillExportPart, Value); }
    int32_t CLAIM1ExportPart() const { return FCLAIM1ExportPart; }
    void SetCLAIM1ExportPart(int32_t Value) { SetField(FCLAIM1ExportPart, Value); }
    int32_t CasePlanExportPart() const { return FCasePlanExportPart; }
    void SetCasePlanExportPart(int32_t Value) { SetField(FCasePlanExportPart, Value); }
    int32_t BreakdownExportPart() const { return FBreakdownExportPart; }
    void SetBreakdownExportPart(int32_t Value) { SetField(FBreakdownExportPart, Value); }
    int32_t CostsBudgetExportPart() const { return FCostsBudgetExportPart; }
    void SetCostsBudgetExportPart(int32_t Value) { SetField(FCostsBudgetExportPart, Value); }
    int32_t JBillExportPart() const { return FJBillExportPart; }
    void SetJBillExportPart(int32_t Value) { SetField(FJBillExportPart, Value); }
    TCasePlanPartType CasePlanPart() const { return FCasePlanPart; }
    void SetCasePlanPart(TCasePlanPartType Value) { SetField(FCasePlanPart, Value); }
    const QString& CasePlanDefaultCategory() const { return FCasePlanDefaultCategory; }
    void SetCasePlanDefaultCategory(const QString& Value) { SetField(FCasePlanDefaultCategory, Value); }
    const QString& BillDefaultCategory() const { return FBillDefaultCategory; }
    void SetBillDefaultCategory(const QString& Value) { SetField(FBillDefaultCategory, Value); }
    bool CasePlanIncludeHearings() const { return FCasePlanIncludeHearings; }
    void SetCasePlanIncludeHearings(bool Value) { SetField(FCasePlanIncludeHearings, Value); }
    TPartNarrativeAssignment CasePlanPartNarrativeAssignment() const { return FCasePlanPartNarrativeAssignment; }
    void SetCasePlanPartNarrativeAssignment(TPartNarrativeAssignment Value)
    {
        SetField(FCasePlanPartNarrativeAssignment, Value);
    }
    TPartNarrativeAssignment BillPartNarrativeAssignment() const { return FBillPartNarrativeAssignment; }
    void SetBillPartNarrativeAssignment(TPartNarrativeAssignment Value)
    {
        SetField(FBillPartNarrativeAssignment, Value);
    }
    TPartNarrativeAssignment CLAIM1PartNarrativeAssignment() const { return FCLAIM1PartNarrativeAssignment; }
    void SetCLAIM1PartNarrativeAssignment(TPartNarrativeAssignment Value)
    {
        SetField(FCLAIM1PartNarrativeAssignment, Value);
    }
    TPartNarrativeAssignment JBillPartNarrativeAssignment() const { return FJBillPartNarrativeAssignment; }
    void SetJBillPartNarrativeAssignment(TPartNarrativeAssignment Value)
    {
        SetField(FJBillPartNarrativeAssignment, Value);
    }
    // Stored without marking the file changed (set at every bill export).
    int32_t BillSecondExportPart() const { return FBillSecondExportPart; }
    void SetBillSecondExportPart(int32_t Value) { FBillSecondExportPart = Value; }
    TClaimType BillClaimType() const { return FBillClaimType; }
    void SetBillClaimType(TClaimType Value) { FBillClaimType = Value; }
    bool BillCLSSchedule() const { return FBillCLSSchedule; }
    void SetBillCLSSchedule(bool Value) { FBillCLSSchedule = Value; }

    // What the last export committed (not saved, not copied); the export
    // writes these directly.
    struct TCommitted
    {
        int32_t BillActualExportPart = 0;
        int32_t CLAIM1ActualExportPart = 0;
        int32_t CasePlanActualExportPart = 0;
        int32_t BreakdownActualExportPart = 0;
        int32_t FRCActualExportPart = 0;
        int32_t CostsBudgetActualExportPart = 0;
        int32_t JBillActualExportPart = 0;
        bool BillSplitAdjustment = false;
    };
    TCommitted& Committed() { return FCommitted; }
    const TCommitted& Committed() const { return FCommitted; }

    // A category was renamed or deleted: the default categories naming it
    // (or naming AdditionalDesc, when given) follow; the file is not marked
    // changed.
    void UpdateDefaultCategories(const QString& OldName, const QString& NewName, bool Deleted,
                                 const QString& AdditionalDesc = QString());

    void Assign(const TGridItem* Source) override;
    // The receiver keeps what it has and takes the kinds it does not export.
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TExportType FBillExport = etNextAvailablePart;
    TExportType FCLAIM1Export = etSpecificPart;
    TExportType FCasePlanExport = etNextAvailablePart;
    int32_t FBillExportPart = 1;
    int32_t FCLAIM1ExportPart = 1;
    int32_t FCasePlanExportPart = 1;
    TCasePlanPartType FCasePlanPart = cppPreCasePlan;
    QString FCasePlanDefaultCategory = QStringLiteral("None");
    QString FBillDefaultCategory = QStringLiteral("None");
    bool FCasePlanIncludeHearings = true;
    TClaimType FBillClaimType = ctAll;
    bool FBillCLSSchedule = true;
    int32_t FBillSecondExportPart = 0;
    TPartNarrativeAssignment FCasePlanPartNarrativeAssignment = pnaAppendedToNarrative;
    TPartNarrativeAssignment FBillPartNarrativeAssignment = pnaAppendedToNarrative;
    TPartNarrativeAssignment FCLAIM1PartNarrativeAssignment = pnaAppendedToNarrative;
    int32_t FBreakdownExportPart = 1;
    TExportType FBreakdownExport = etSpecificPart;
    TExportType FFRCExport = etNextAvailablePart;
    int32_t FCostsBudgetExportPart = 1;
    TExportType FCostsBudgetExport = etNextAvailablePart;
    TExportType FJBillExport = etNextAvailablePart;
    int32_t FJBillExportPart = 1;
    TPartNarrativeAssignment FJBillPartNarrativeAssignment = pnaAppendedToNarrative;
    TCommitted FCommitted;
};

class TPartOptions : public TkrAssessment
{
public:
    explicit TPartOptions(TGridObject* aParent = nullptr);
    ~TPartOptions() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The part's own date range, blank when not set.
    TkrDate* StartDate() const { return FStartDate.get(); }
    TkrDate* EndDate() const { return FEndDate.get(); }
    TCourt* Court() const { return FCourt.get(); }
    TPartExportSettings* ExportSettings() const { return FExportSettings.get(); }
    bool ExtraInPart() const { return FExtraInPart; }
    void SetExtraInPart(bool Value) { SetField(FExtraInPart, Value); }

    // The budget nature of the part's work. Incurred and anticipated work
    // set the case-plan part kind to match.
    TPartWorkType PartWorkType() const { return FPartWorkType; }
    void SetPartWorkType(TPartWorkType Value);
    // Anticipated or variation work.
    bool Anticipated() const { return FPartWorkType == pwtAnticipated || FPartWorkType == pwtVariation; }
    void SetAnticipated(bool Value) { SetPartWorkType(Value ? pwtAnticipated : pwtIncurred); }

    // The summary-assessment hearing of the part
    TkrDate* SASDate() const { return FSASDate.get(); }
    const QString& SASHearingType() const { return FSASHearingType; }
    void SetSASHearingType(const QString& Value);
    const QString& SASJudge() const { return FSASJudge; }
    void SetSASJudge(const QString& Value);
    // A date or either text is set.
    bool SASActive() const;
    // Same date, the same hearing type exactly and the same judge ignoring
    // case.
    bool SASIsSameAs(const TPartOptions& Other) const;

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool FExtraInPart = false;
    std::unique_ptr<TkrDate> FEndDate;
    std::unique_ptr<TkrDate> FStartDate;
    std::unique_ptr<TCourt> FCourt;
    std::unique_ptr<TPartExportSettings> FExportSettings;
    QString FSASHearingType;
    std::unique_ptr<TkrDate> FSASDate;
    QString FSASJudge;
    TPartWorkType FPartWorkType = pwtIncurred;
};
