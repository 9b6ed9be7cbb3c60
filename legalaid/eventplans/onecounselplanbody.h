// The body the one-counsel events case plans share (the very high cost
// cases' plan of May 2013, version 2, and the care case fee scheme's plan of
// April 2014, version 3): one portrait section holding the title block and
// the case information (A to E, with the pre-contract estimate), the
// chronological schedule of events (F), the expert fees (G), the
// disbursements (H), the costs summary (I) with the case management
// information (J), then after a blank page each the counsel claims form (K)
// when counsel are paid graduated fees, the previous solicitors' costs (L)
// when there were previous solicitors, and the advocacy scheme's payments
// page when the plan wants them.
//
// The two versions differ only in values (column edges, titles, labels),
// which each gives through OneCounselLayout. The solicitor-advocate plans
// build on them and use the advocate's costs summary and Form M kept here.
#pragma once

#include "core/framework/currency.h"
#include "export/model/exporttypes.h"
#include "legalaid/eventplans/eventplanframe.h"

class TCasePlanEvents;
class TExportingSchItem;

namespace kr::eventplan {

// Where the two one-counsel versions differ.
struct TOneCounselLayout
{
    // Section G's four cells and the heads of its two listings (RTF).
    int32_t ExpertEdges[4] = {6600, 8000, 9400, 10500};
    const char* ExpertsWithVatHead = "";
    const char* ExpertsWithoutVatHead = "";
    // Section H's three cells.
    int32_t DisbursementEdges[3] = {6600, 9400, 10500};
    // Section I's disbursements label and section J's team heading (RTF).
    const char* DisbursementsLabel = "{\\b Disbursements}";
    const char* TeamHeading = "";
};

// Form L's claimed kinds: " plus " between kinds.
void AddClaimedKind(QString& Text, const char* Kind);
// The kinds a previous solicitor's part claims for the solicitor and for
// counsel, as the cell's RTF (its open bold group closed by the caller);
// with no kind set, every kind and the delete prompt.
QString SolicitorClaimedKinds(const TCasePlanPart& Part);
QString CounselClaimedKinds(const TCasePlanPart& Part);
// Who attended a previous solicitor's hearing: "Both", "Solicitor",
// "Counsel" or empty.
QString PrevSolAttendance(const TCasePlanSchItem& Hearing);

// One FAS line of Form M: the "X" stands under "Anticipated" for a future
// part's line and under "Actual" for any other.
struct TFormMLine
{
    const TExportingSchItem* Line = nullptr;
    bool Anticipated = false;
};
// The part's FAS lines as Form M lists them (none for a previous
// solicitor's part).
QList<TFormMLine> FormMLines(const TCasePlanPart& Part);
// Form M's table holds at least this many heading and line rows.
constexpr int FormMRows = 14;

} // namespace kr::eventplan

class TCasePlanEventsOneCounselBody : public TCasePlanEventsFrame
{
public:
    using TCasePlanEventsFrame::TCasePlanEventsFrame;

    kr::eventplan::TEventKindEdges EventKindEdges() const override { return {4140, 5560, 8100, 10000, 0}; }

    // --- Sections, in the order of the document
    void ExportCaseInformation(TCasePlan* Doc);
    void ExportScheduleOfEvents(TCasePlan* Doc);
    void ExportExpertFees(TCasePlan* Doc);
    void ExportDisbursements(TCasePlan* Doc);
    // Section I; followed at once by J.
    virtual void ExportCostsSummary(TCasePlan* Doc);
    void ExportCaseManagement(TCasePlan* Doc);
    void ExportPreviousSolicitors(TCasePlan* Doc);
    // The advocacy scheme's payments page, the document's last; none here.
    virtual void ExportFASPayments(TCasePlan*) {}

    virtual kr::eventplan::TOneCounselLayout OneCounselLayout() const = 0;

protected:
    void ExportSections(TCasePlan* Doc) override;

    // --- What the solicitor-advocate plans write in place of the hooks
    // Section I listing the advocate's own kinds of event; FirstAlways: the
    // first tally's advocacy row stands even without events.
    void ExportAdvocateCostsSummary(TCasePlan* Doc, bool FirstAlways);
    // Form M: the projected payments of the advocacy scheme.
    void ExportFormM(TCasePlan* Doc);

private:
    // Section I's head rows, and its rows from the disbursements on.
    void CostsSummaryHead();
    void CostsSummaryTail(TCasePlan* Doc);
    // The counsel rows of section I: three passes over the junior's tallies.
    void JuniorCounselRows(TCasePlan* Doc);
    void UpliftRow(const Currency& Uplift, const QString& Amount);
    // One listing of G or H: the lines of Kind whose VAT rate is zero or
    // not, in the part walk; Line writes one. Gives the rows written.
    int ListDisbursements(TCasePlan* Doc, TExportWorkType Kind, bool SubjectToVat,
                          const std::function<void(TCasePlanSchItem*)>& Line);
};
