// The special cases unit's events case plan with two counsel, version 3.1:
// one portrait section holding the title block and the case information
// (A to E), the chronological schedule of events (F), the disbursements (G),
// the costs summary (H) with the case management information (I), the
// counsel claims form (J) after a blank page when counsel are paid graduated
// fees, and the notes on completion.
//
// The pieces where the care case fee scheme's two-counsel plan differs are
// virtual, so that plan gives only its own.
#pragma once

#include "legalaid/eventplans/eventplanframe.h"

class TCasePlanEvents;

class TCasePlanEventsSCUv31Template : public TCasePlanEventsFrame
{
public:
    using TCasePlanEventsFrame::TCasePlanEventsFrame;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- The form's values
    kr::eventplan::TFooterSpec FooterSpec() const override;
    kr::eventplan::TPlanMarks Marks() const override;
    kr::eventplan::TTitleSpec TitleSpec() const override;
    kr::eventplan::TCounselClaimsSpec CounselClaimsSpec() const override;

    // --- Sections, in the order of the document
    virtual void ExportCaseInformation(TCasePlan* Doc);
    virtual void ExportScheduleOfEvents(TCasePlan* Doc);
    virtual void ExportDisbursements(TCasePlan* Doc);
    virtual void ExportCostsSummary(TCasePlan* Doc);
    virtual void ExportCaseManagement(TCasePlan* Doc);
    virtual void ExportNotesOnCompletion(TCasePlan* Doc);

protected:
    // The lines each disbursements table holds at least.
    static constexpr int DisbursementRows = 12;

    void ExportSections(TCasePlan* Doc) override;

    // --- Where the two-counsel plan differs
    virtual const char* FundingHeading() const;
    virtual TRTFText ScheduleHeading() const;
    virtual const char* EventHead() const;
    // The label of a solicitor band's events row.
    virtual TRTFText SolicitorEventsLabel(TCasePlan* Doc, const TCasePlanEvents& Band) const;
    // What stands between the solicitor's description and "Total".
    virtual const char* SolicitorTotalGap() const { return " "; }
    virtual const char* DisbursementsLabel() const { return "{\\b Disbursements}"; }

    // The lines of one disbursements table (subject to VAT or not), with
    // the part headings HeadingEdge wide; Line writes one line's row.
    // Gives the rows written.
    int DisbursementLines(TCasePlan* Doc, bool SubjectToVat, int32_t HeadingEdge,
                          const std::function<void(TCasePlanSchItem*, const TRTFText&, const TRTFText&)>& Line);
    // One advocate's block of the costs summary.
    void ExportAdvocateBlock(TCasePlan* Doc, kr::eventplan::TAdvocate Who);
};
