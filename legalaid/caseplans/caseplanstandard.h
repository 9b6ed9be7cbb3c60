// The common base of the staged case plans. A plan is one RTF section in a
// fixed order: the title block, the case information, the costs of every
// stage in part-number order (costs to date before the contract, costs
// incurred after it, future stages), the costs of preparing the plan, a
// costs summary and the case management information. Each section is a
// virtual operation of its own, so a derived plan replaces only those whose
// layout differs; the case information and the case management information
// are the derived plans' own (this class is never installed by itself).
//
// Every table is written from rows (right edges in twips from the left
// margin, rules, keeps, alignment and content) into the export's RTF
// writer. Texts taken from the case go in as data text; the model's own
// RTF (phrases, money texts, part summaries) as RTF.
#pragma once

#include "export/model/rtfrows.h"
#include "legalaid/caseplans/caseplantemplate.h"
#include "writers/rtftypes.h"

#include "core/model/rateclass.h"

class TCasePlan;
class TCasePlanPart;
class TCasePlanSchItem;
class TExportPhrase;
class TExportingList;
class TkrObj;
class TkrRTFEngine;

class TCasePlanStandardTemplate : public TCasePlanTemplate
{
public:
    // Where NextPart found a part: before the plan, after it, a future stage.
    enum TPartKind : int { pkPre = 0, pkPost = 1, pkFuture = 2 };

    using TCasePlanTemplate::TCasePlanTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The phrase that stands for a line of the class without description
    // (the events plans' escaped lines ask it too).
    static const TExportPhrase* UnidentifiedPhrase(TRateClass RateClass);

    // --- The export
    // The footer of this export (page number, the maker's notice, the date
    // and the case file's reference), set on the export's writer only: the
    // template's own footer text and changed mark stay as they are.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void RTFExport(TExportingDocument* Doc) override;
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}

    // --- Sections, in the order of the document
    virtual void ExportTitleBlock(TCasePlan* Doc);
    virtual QString DocumentTitle() const;
    virtual void ExportDates(TCasePlan* Doc);
    virtual void ExportCaseInformation(TCasePlan* Doc) = 0;
    virtual void ExportCaseManagement(TCasePlan* Doc) = 0;
    virtual void ExportCostsParts(TCasePlan* Doc);
    virtual int HighestPartNo(TCasePlan* Doc) const;
    // One plus the lines of each future stage, summed.
    virtual int FutureStageLineCount(TCasePlan* Doc) const;
    virtual void ExportPreContractCosts(TCasePlanPart* Part, bool MultipleCourts);
    virtual void ExportPostContractCosts(TCasePlanPart* Part, bool MultipleCourts, int StageNumber);
    virtual void ExportRates(TCasePlanPart* Part, const TRTFText& Heading, bool MultipleCourts,
                             const TRTFText& SummaryTitle, const TRTFText& TotalLabel, bool ShowClaim1Box,
                             const TRTFText& Justification);
    virtual void ExportWorkTypeRows(TCasePlanPart* Part, TRateClass RateClass, bool MultipleCourts);
    virtual void ExportWorkLine(TCasePlanSchItem* Line, TRateClass RateClass, bool MultipleCourts, bool IsLast);
    virtual void ExportTotals(TCasePlanPart* Part, const TRTFText& SummaryTitle, const TRTFText& TotalLabel,
                              bool ShowClaim1Box);
    virtual void ExportFutureCosts(TCasePlanPart* Part, int StageNumber, bool FirstFutureStage, int PreviousKind);
    virtual void ExportFASCosts(TCasePlanSchItem* Line, TRateClass RateClass, bool MultipleCourts, bool IsLast,
                                QString& LastKeyEvent);
    virtual void ExportCasePlanPreparation(TCasePlan* Doc, int& PartNumber, int& StageNumber);
    virtual void ExportCostsSummary(TCasePlan* Doc, int LastPartNumber, int HighestPartNo);
    virtual QString CostsSummaryTitle(int Number) const;
    virtual QString PartLabel(int Number) const;
    virtual QString PartSummaryLabel(int Number) const;
    virtual TRTFText WorkLineDescription(TCasePlanSchItem* Line);
    virtual void AfterPreContractCosts();
    virtual void AfterPostContractCosts();
    virtual void PageBreakHook() {}
    virtual void NumberLines(TExportingList* Lines);
    virtual bool WantsHearingCount() const { return false; }

    // --- Shared by the derived plans
    // The part numbered next after Part (from the start when null), up to
    // Highest; its kind in Kind. Null when none follows.
    TCasePlanPart* NextPart(TCasePlan* Doc, TCasePlanPart* Part, int& Kind, int Highest) const;
    void ExportPreparationLine(TCasePlanSchItem* Line);
    // The part's narrative and justification, when the part carries them.
    void AppendPartNarrative(TCasePlanPart* Part, TRTFText& Text, bool WithNarrative, bool WithJustification);

protected:
    static TkrRTFEngine* RTF();
    void Row(const TClaimRow& Options, std::initializer_list<TClaimCell> Cells);
    void Row(const TClaimRow& Options, const QList<TClaimCell>& Cells);
    // A case-plan phrase filled for Data.
    TRTFText Phrase(const TExportPhrase* P, TkrObj* Data);
    // The key event of a future line, before its annotation; Escape for
    // the plans that write the event as data text.
    static TRTFText KeyEvent(const TCasePlanSchItem* Line);
    // Whether the part's limitation caps its profit for case plans.
    static bool Limited(TCasePlanPart* Part);
    static TRTFText B(const TRTFText& T);
    static TRTFText I(const TRTFText& T);
    static TRTFText BU(const TRTFText& T);
};

namespace kr {
// The case-plan classes registered with the template factory.
void RegisterCasePlanClasses();
} // namespace kr
