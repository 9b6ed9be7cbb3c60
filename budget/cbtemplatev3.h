// The Precedent H costs budget template and the frame its variants share.
//
// TCostsBudgetTemplatev3 writes the budget as RTF (the summary page, the
// phase pages, the addenda and the discussion reports) and as a workbook
// (the summary, breakdown, addendum and discussion sheets). The layout is
// not wired into the writers: every column edge, column width, page
// grouping, page caption and the discussion shading is a virtual hook, so
// the wide-layout, version 4 and version 5 templates change the layout by
// answering hooks alone. The writers of the phase pages, the addenda, the
// discussion reports and the sheets are hooks as well; the frame calls them
// in the order of the two exports.
//
// Per-export state (the colour scheme, the addendum count, the expert
// summary, the sheet plan and the page cursor) is set afresh at the start
// of every export and let go at its end: nothing points into the schedules
// once they are cleared for the next build.
#pragma once

#include "budget/cbtemplate.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <functional>
#include <vector>

class TCostsBudget;
class TCostsBudgetOpponentBudget;
class TCostsBudgetSchItem;
class TExportingList;
class TkrRTFEngine;
class TkrXLSEngine;

// The layout of the RTF phase page being written.
enum TRTFSectionType { rst3Phase, rst2Phase, rst2PhaseWide, rstExpert, rstExpertWide };

class TCostsBudgetTemplatev3 : public TCBTemplate
{
public:
    // --- Construction: the budget base, workbook output, no sheets yet.
    TCostsBudgetTemplatev3(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                           bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                           TGridObject* aParent = nullptr);
    ~TCostsBudgetTemplatev3() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- The two exports and the budget's preparation
    // The summary page, then (unless single page) the phase pages and the
    // addenda, then the discussion report; or the stand-alone discussions.
    void RTFExport(TExportingDocument* Doc) override;
    // The sheet plan named and set up, the sheets written, sheet 1 active.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;
    // The base's, then opponents and combined experts wanted, and the
    // discussions written with the budget.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    // --- Layout hooks (version 3 values). PhaseID is a phase identifier
    // (91: the expert block beside phase 90; 1000 and above: an added
    // phase); Index an added phase's number among the added phases, from 1.
    virtual TColor DiscussionShading() const;
    // The budget's phases per page held to 2..3.
    virtual int ContingentPhasesPerPage() const;
    virtual int PhaseColumns(int32_t PhaseID) const;
    virtual int PhaseBlockColumns(int32_t PhaseID) const;
    virtual bool HasFillerColumn(int32_t PhaseID) const;
    virtual bool RepeatDetailColumns(const TCostsBudget* Budget, int32_t PhaseID, int Index) const;
    virtual int PageHeadingColumns(int32_t PhaseID) const;
    virtual QString PageLabel(int32_t PhaseID, int Index) const;
    virtual bool IsLastPhaseOnPage(int32_t PhaseID, int Index) const;
    virtual bool IsFirstPhaseOnPage(int32_t PhaseID, int Index) const;
    virtual int BreakdownPrintScale() const;
    // RTF cell right edges in twips, by SectionType where they differ; 0
    // for a column the section does not have.
    virtual int32_t PageRightEdge() const;
    virtual int32_t NumberEdge() const;
    virtual int32_t DescriptionEdge() const;
    virtual int32_t RateEdge() const;
    virtual int32_t Phase1IncurredEdge() const;
    virtual int32_t Phase1HoursEdge() const;
    virtual int32_t Phase1EstimatedEdge() const;
    virtual int32_t Phase1TotalEdge() const;
    virtual int32_t Phase1FillerEdge() const;
    virtual int32_t Phase2IncurredEdge() const;
    virtual int32_t Phase2HoursEdge() const;
    virtual int32_t Phase2EstimatedEdge() const;
    virtual int32_t Phase2TotalEdge() const;
    virtual int32_t Phase2FillerEdge() const;
    virtual int32_t Phase3IncurredEdge() const;
    virtual int32_t Phase3HoursEdge() const;
    virtual int32_t Phase3EstimatedEdge() const;
    virtual int32_t Phase3TotalEdge() const;
    virtual int32_t ExpertTypeEdge() const;
    virtual int32_t ExpertIncurredEdge() const;
    virtual int32_t ExpertReportEdge() const;
    virtual int32_t ExpertConferenceEdge() const;
    virtual int32_t ExpertStatementEdge() const;
    virtual int32_t ExpertTotalEdge() const;
    virtual int PhasesOnPage() const;
    // Breakdown sheet column widths, in 1/256 of a character.
    virtual int32_t DetailNumberWidth() const;
    virtual int32_t DetailDescriptionWidth() const;
    virtual int32_t DetailRateWidth() const;
    virtual int32_t IncurredWidth() const;
    virtual int32_t HoursWidth() const;
    virtual int32_t EstimatedWidth() const;
    virtual int32_t TotalWidth() const;
    virtual int32_t FillerWidth() const;
    virtual int32_t ExpertTypeWidth() const;
    virtual int32_t ExpertAmountWidth() const;
    // CurrPart from CurrPage.
    virtual void SetPageFirstPart();
    // --- Writer hooks
    virtual void ExportSummaryPage(TCostsBudget* Budget);
    virtual void ExportPhasePages(TCostsBudget* Budget);
    virtual void ExportBudgetHeading(TExportingDocument* Doc);
    virtual void ExportAddenda(TCostsBudget* Budget);
    virtual void ExportBudgetDiscussions(TCostsBudget* Budget);
    virtual void ExportAssumptionsAddendum(TCostsBudget* Budget);
    virtual void XLSBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget, int Index);
    virtual void RTFBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget, int Index);
    virtual void ExportDisbursementsAddendum(TCostsBudget* Budget);
    virtual QString DocumentTitle() const;
    virtual int LongPartiesLength() const;
    // One RTF phase page of SectionType, from CurrPage.
    virtual void WritePhasePage(TCostsBudget* Budget);
    // The workbook's sheets.
    virtual void XLSBreakdown(TCostsBudget* Budget);
    virtual void XLSSummarySheet(TCostsBudget* Budget);
    virtual void XLSAddendum(TCostsBudget* Budget);
    virtual void XLSBudgetDiscussions(TCostsBudget* Budget);
    // The blocks of the Addendum sheet, each from row Row, which each
    // leaves at the first row after its block.
    virtual void XLSAssumptionsAddendum(TCostsBudget* Budget, int& Row);
    virtual void XLSDisbursementsAddendum(TCostsBudget* Budget, int& Row);
    virtual void XLSExpertFeesSchedule(TCostsBudget* Budget, int& Row);

    // The schedule of experts' fees (an addendum), when the budget shows
    // the expert fee summary.
    void ExportExpertFeeSchedule(TCostsBudget* Budget);
    // The expert report fee summary as a page of its own.
    void ExportExpertFeeSummary(TCostsBudget* Budget);

    // --- Colours of the scheme in FColourType (white: no shading)
    TColor LightShading() const;
    TColor PanelShading() const;
    TColor HeadingGrey() const;
    TColor IncurredColour(int32_t PhaseID) const;
    TColor EstimatedColour(int32_t PhaseID) const;
    TColor HighlightColour() const;
    // The fill of the offered figures of a discussion report.
    virtual TColor OfferedColour() const;
    TColor JudgeColour() const;
    // The fill of cells the user is to fill in, by the current bill's
    // budget in every scheme.
    TColor EditableCellColour() const;
    static bool IsColouredPhase(int32_t PhaseID);
    static bool IsNotPreAction(int32_t PhaseID) { return PhaseID != 20; }

    // --- Small shared routines
    // FExpertItem and FExpertSummaryList from the Expert Reports phase.
    void PrepareExpertSummary(TCostsBudget* Budget);
    QString ItemNoStr() const { return QString::number(FItemNo); }
    void NextItemNo() { ++FItemNo; }
    void ResetItemNo() { FItemNo = 0; }
    // "ADDENDUM " + the next addendum number + " - " + Title.
    QString AddendumTitle(const QString& Title);
    bool ShowRateColumn() const;
    int AddendumIncurredColumn() const { return ShowRateColumn() ? 4 : 3; }
    int AddendumLastColumn() const { return ShowRateColumn() ? 5 : 4; }
    int32_t AddendumDescriptionEdge() const { return ShowRateColumn() ? 11700 : 13080; }
    // The next sheet made active and named after Name (made a valid sheet
    // name, unique without regard to case within 31 characters), with the
    // budget's header and view.
    void AddSheet(TkrXLSEngine& XLS, const QString& Name);

    // --- State, for the writers and their tests
    TRTFSectionType SectionType() const { return FSectionType; }
    void SetSectionType(TRTFSectionType Value) { FSectionType = Value; }
    int CurrPart() const { return FCurrPart; }
    void SetCurrPart(int Value) { FCurrPart = Value; }
    int CurrPage() const { return FCurrPage; }
    void SetCurrPage(int Value) { FCurrPage = Value; }
    int ContingentPages() const { return FContingentPages; }
    TCostsBudgetColourType ColourType() const { return FColourType; }
    void SetColourType(TCostsBudgetColourType Value) { FColourType = Value; }
    int MainSheetNo() const { return FMainSheetNo; }
    int DetailSheetNo() const { return FDetailSheetNo; }
    int AddendumSheetNo() const { return FAddendumSheetNo; }
    int ExpertSheetNo() const { return FExpertSheetNo; }
    int DiscussionSheetNo() const { return FDiscussionSheetNo; }
    int CurrAddendum() const { return FCurrAddendum; }
    int CurrExpertSummary() const { return FCurrExpertSummary; }
    void SetCurrExpertSummary(int Value) { FCurrExpertSummary = Value; }
    TCostsBudgetSchItem* ExpertItem() const { return FExpertItem; }
    TExportingList* ExpertSummaryList() const { return FExpertSummaryList; }
    // Null entries stand for the own budget.
    const std::vector<TCostsBudgetOpponentBudget*>& BudgetDiscussionList() const { return FBudgetDiscussionList; }

protected:
    // The budget of the current bill, or null.
    static TCostsBudget* CurrentBudget();
    // Empties the discussion list, then the own budget and the opponents
    // marked for discussion, as the budget asks.
    void FillBudgetDiscussionList(TCostsBudget* Budget);
    // Report once for the budget alone (no opponent, index -1), or, for
    // stand-alone discussions, for each party of the discussion list as
    // the budget asks (the own budget with index 0).
    void ForEachDiscussion(TCostsBudget* Budget,
                           const std::function<void(TCostsBudgetOpponentBudget*, int)>& Report) const;
    // Everything an export set that points into the schedules or counts
    // within the export, let go.
    void ResetExportState();

    int FItemNo = 0;
    int FMainSheetNo = -1;
    int FDetailSheetNo = -1;
    int FAddendumSheetNo = -1;
    int FExpertSheetNo = -1;
    TCostsBudgetSchItem* FExpertItem = nullptr;
    TExportingList* FExpertSummaryList = nullptr;
    int FCurrExpertSummary = 0;
    int FCurrAddendum = 0;
    bool FStandAloneExpertSummary = false;
    TRTFSectionType FSectionType = rst3Phase;
    int FCurrPart = 0;
    int FCurrPage = 0;
    int FContingentPages = 0;
    int FDiscussionSheetNo = -1;
    TCostsBudgetColourType FColourType = cbcColour;
    std::vector<TCostsBudgetOpponentBudget*> FBudgetDiscussionList;
    // The sheets named so far in this workbook export.
    int FSheetNo = 0;
    TXLSViewType FViewType = xvtNormal;
};

// The Precedent H template of version 4: version 3 with the discussion
// report in the court's Precedent R layout (phase, claimed, offered, the
// note and an empty budgeted-costs column), in RTF and on the sheet.
class TCostsBudgetTemplatev4 : public TCostsBudgetTemplatev3
{
public:
    using TCostsBudgetTemplatev3::TCostsBudgetTemplatev3;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void XLSBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget, int Index) override;
    void RTFBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget, int Index) override;
};

// The Precedent H template of April 2019, on the version 3 frame, with the
// revised discussion report: incurred costs, the claimed and offered
// budgets split into time and disbursements, the paying party's comments,
// the column the court fills in and the post-CCMC summary, in colours of
// its own, as RTF and as a sheet of formulas.
class TCostsBudgetTemplatev5 : public TCostsBudgetTemplatev3
{
public:
    using TCostsBudgetTemplatev3::TCostsBudgetTemplatev3;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The heading labels and values of the report.
    TColor DiscussionShading() const override;
    void RTFBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget, int Index) override;
    // Index -1: the report appended to the budget, without the parties.
    void XLSBudgetDiscussion(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget, int Index) override;
    // The budgeted costs claimed, offered (and the comments heading) and
    // ordered.
    virtual TColor ClaimedColour() const;
    TColor OfferedColour() const override;
    virtual TColor OrderedColour() const;
};
