// The wide Precedent H layouts and the discussion-only templates.
//
// A wide layout prints the phase pages two phases to a page with wider
// columns, gives the expert report fee summary a page of its own and lays
// the Breakdown sheet out to match; it keeps its parent's discussion report
// and colours. The three wide classes answer the layout hooks alike, so
// they share one set of answers over their parents.
//
// A discussion-only template writes nothing but the budget discussion
// reports of its parent, one for each budget chosen for discussion.
#pragma once

#include "budget/cbtemplatev3.h"

#include <utility>

// The wide hooks over the Precedent H template TBase.
template <class TBase>
class TWidePrecedentH : public TBase
{
public:
    template <class... A>
    explicit TWidePrecedentH(A&&... Args) : TBase(std::forward<A>(Args)...)
    {
        this->FStandAloneExpertSummary = true;
    }

    // Two phases a page, whatever the budget stores.
    int ContingentPhasesPerPage() const override { return 2; }
    int PhaseColumns(int32_t) const override { return 4; }
    int PhaseBlockColumns(int32_t) const override { return 4; }
    bool HasFillerColumn(int32_t) const override { return false; }
    bool RepeatDetailColumns(const TCostsBudget* Budget, int32_t PhaseID, int Index) const override;
    int PageHeadingColumns(int32_t PhaseID) const override { return PhaseID == 91 ? 6 : 8; }
    QString PageLabel(int32_t PhaseID, int Index) const override;
    bool IsLastPhaseOnPage(int32_t PhaseID, int Index) const override;
    bool IsFirstPhaseOnPage(int32_t PhaseID, int Index) const override;
    int BreakdownPrintScale() const override { return 100; }
    // Every edge of every wide section, the expert page's included.
    int32_t PageRightEdge() const override { return 15825; }
    int32_t DescriptionEdge() const override { return 3560; }
    int32_t RateEdge() const override { return 4445; }
    int32_t Phase1IncurredEdge() const override { return 6075; }
    int32_t Phase1HoursEdge() const override { return 6875; }
    int32_t Phase1EstimatedEdge() const override { return 8505; }
    int32_t Phase1TotalEdge() const override { return 10135; }
    int32_t Phase2IncurredEdge() const override { return 11765; }
    int32_t Phase2HoursEdge() const override { return 12565; }
    int32_t Phase2EstimatedEdge() const override { return 14195; }
    int32_t Phase2TotalEdge() const override { return 15825; }
    int32_t ExpertTypeEdge() const override { return 7675; }
    int32_t ExpertIncurredEdge() const override { return 9305; }
    int32_t ExpertReportEdge() const override { return 10935; }
    int32_t ExpertConferenceEdge() const override { return 12565; }
    int32_t ExpertStatementEdge() const override { return 14195; }
    int32_t ExpertTotalEdge() const override { return 15825; }
    int PhasesOnPage() const override { return 2; }
    int32_t DetailDescriptionWidth() const override { return 6041; }
    int32_t IncurredWidth() const override { return 3368; }
    int32_t HoursWidth() const override { return 1942; }
    int32_t EstimatedWidth() const override { return 3368; }
    int32_t TotalWidth() const override { return 3368; }
    int32_t ExpertTypeWidth() const override { return 6190; }
    int32_t ExpertAmountWidth() const override { return 3618; }
    void SetPageFirstPart() override;
    // Pages of phases 20 and 30, 50 and 70, 80 and 90, the expert report
    // fee summary, 100 and 110, 120 and 130, then the added phases two a
    // page.
    void ExportPhasePages(TCostsBudget* Budget) override;
    int LongPartiesLength() const override { return 100; }
};

// Instantiated once, with their answers, in cbwidelayouts.cpp.
extern template class TWidePrecedentH<TCostsBudgetTemplatev3>;
extern template class TWidePrecedentH<TCostsBudgetTemplatev4>;
extern template class TWidePrecedentH<TCostsBudgetTemplatev5>;

class TCostsBudgetTemplatev3a : public TWidePrecedentH<TCostsBudgetTemplatev3>
{
public:
    using TWidePrecedentH::TWidePrecedentH;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TCostsBudgetTemplatev4a : public TWidePrecedentH<TCostsBudgetTemplatev4>
{
public:
    using TWidePrecedentH::TWidePrecedentH;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TCostsBudgetTemplatev5a : public TWidePrecedentH<TCostsBudgetTemplatev5>
{
public:
    using TWidePrecedentH::TWidePrecedentH;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

// The discussion reports of the Precedent H template TBase alone.
template <class TBase>
class TDiscussionOnly : public TBase
{
public:
    using TBase::TBase;
    // The parent's variables, then the stand-alone discussions asked for.
    void SetTemplateVariables(TExportingDocument* Doc) override;
};

extern template class TDiscussionOnly<TCostsBudgetTemplatev3>;
extern template class TDiscussionOnly<TCostsBudgetTemplatev4>;
extern template class TDiscussionOnly<TCostsBudgetTemplatev5>;

class TCostsBudgetDiscussionTemplatev2 : public TDiscussionOnly<TCostsBudgetTemplatev3>
{
public:
    using TDiscussionOnly::TDiscussionOnly;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TCostsBudgetDiscussionTemplatev3 : public TDiscussionOnly<TCostsBudgetTemplatev4>
{
public:
    using TDiscussionOnly::TDiscussionOnly;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TCostsBudgetDiscussionTemplatev4 : public TDiscussionOnly<TCostsBudgetTemplatev5>
{
public:
    using TDiscussionOnly::TDiscussionOnly;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};
