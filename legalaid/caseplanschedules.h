// The export side of the case plan: its schedules with the three lists of
// parts a case-plan template prints (the sections before and after the
// plan and the future stages), the part of the costs of preparing the plan
// and that of escaped-fee costs, and the counsel fee lines, one a counsel
// account. The case plan owns them; every export fills them afresh. A bill
// part's work goes into the exported part its last committed case-plan
// number names, of the kind its case-plan setting gives; the routing into
// the stage lists and the calculation come with the case-plan templates.
#pragma once

#include "core/framework/currency.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"
#include "legalaid/caseplanschitem.h"

#include <memory>

// The kind of an exported case-plan part: work before the plan, work done
// since, a future stage, the costs of preparing the plan, a previous
// solicitor's costs and escaped-fee costs (the last two of events plans).
enum TCPType : uint8_t { cptPre = 0, cptPost = 1, cptFuture = 2, cptCosts = 3, cptPrevSol = 4, cptEscaped = 5 };

class TCasePlanPart : public TExportingPart
{
public:
    explicit TCasePlanPart(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool MergedPartRatesDiffer(TPart* Pt) const override;

    TCPType PartType() const { return FPartType; }
    void SetPartType(TCPType Value) { FPartType = Value; }
    // The part's stage: its position among the future stages plus the
    // number of post-plan sections plus one (the first future stage after
    // two post-plan sections is 3; a part that is no future stage answers
    // the number of post-plan sections); -1 outside schedules.
    int32_t StageNo() const;

    // Counsel's travel at the part's events (care case fee scheme plans),
    // which the events tally adds to.
    Currency JuniorCounselTravelEvents() const { return FJuniorCounselTravelEvents; }
    void SetJuniorCounselTravelEvents(Currency Value) { FJuniorCounselTravelEvents = Value; }
    Currency JuniorCounselVatTravelEvents() const { return FJuniorCounselVatTravelEvents; }
    void SetJuniorCounselVatTravelEvents(Currency Value) { FJuniorCounselVatTravelEvents = Value; }
    Currency LeadingCounselTravelEvents() const { return FLeadingCounselTravelEvents; }
    void SetLeadingCounselTravelEvents(Currency Value) { FLeadingCounselTravelEvents = Value; }
    Currency LeadingCounselVatTravelEvents() const { return FLeadingCounselVatTravelEvents; }
    void SetLeadingCounselVatTravelEvents(Currency Value) { FLeadingCounselVatTravelEvents = Value; }
    Currency TotalCounselTravelEvents() const { return FJuniorCounselTravelEvents + FLeadingCounselTravelEvents; }
    Currency TotalCounselVatTravelEvents() const
    {
        return FJuniorCounselVatTravelEvents + FLeadingCounselVatTravelEvents;
    }

private:
    TCPType FPartType = cptPre;
    Currency FLeadingCounselTravelEvents;
    Currency FLeadingCounselVatTravelEvents;
    Currency FJuniorCounselTravelEvents;
    Currency FJuniorCounselVatTravelEvents;
};

class TCasePlanSchedules : public TExportingSchedules
{
public:
    explicit TCasePlanSchedules(TGridObject* aParent = nullptr);
    ~TCasePlanSchedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* PreCPSections() const { return FPreCPSections.get(); }
    TExportingList* PostCPSections() const { return FPostCPSections.get(); }
    TExportingList* FutureStages() const { return FFutureStages.get(); }
    // Lines described by the counsel account number they collect.
    TExportingList* CounselFeeList() const { return FCounselFeeList.get(); }
    // The part of the costs of preparing the plan and that of escaped-fee
    // costs, always there.
    TCasePlanPart* CostsPart() const { return FCostsPart.get(); }
    TCasePlanPart* EscapedPart() const { return FEscapedPart.get(); }
    // Adds the amount to the counsel fee of the account's line (the account
    // compared without regard to case), made when there is none: the lines
    // stand in order of first appearance.
    void AddToCounselFeeList(const QString& AccountNumber, Currency Amount);
    // The exported part of a bill part that its costs work belongs to,
    // made when missing.
    TExportingPart* FindCostsOriginalPart(TGridItem* Pt, TkrDataType DT);
    // The lines of the stage lists, then of the costs and escaped parts,
    // name more than one court (a line of no court after one of a court
    // counts as another court; before any court it counts as none).
    bool MultipleCourts() const;
    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::CasePlan; }

    void Clear() override;
    void AddDefaultCategory(TGridItem* Ob) override;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    // The part the last export committed for the case plan.
    int32_t ExportPartNo(TPart* Pt) override;
    TkrExportOptions* DocumentExportOptions() override;

private:
    std::unique_ptr<TExportingList> FPreCPSections;
    std::unique_ptr<TExportingList> FPostCPSections;
    std::unique_ptr<TExportingList> FFutureStages;
    std::unique_ptr<TExportingList> FCounselFeeList;
    std::unique_ptr<TCasePlanPart> FCostsPart;
    std::unique_ptr<TCasePlanPart> FEscapedPart;
};
