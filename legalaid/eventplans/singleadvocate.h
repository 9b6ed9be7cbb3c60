// The care case fee scheme form for a case with one advocate, the
// solicitor advocate: one document that is both the case plan and, at the
// end of the case, the final payment claim.
//
// The form is written in five RTF sections whose paper alternates between
// portrait and landscape (the writer's paper is turned before each later
// section and is back to the template's own after the fifth):
//   1 portrait   title and A (case information), B (schedule of events),
//                C (case management) with D's standards question
//   2 landscape  D's expert invoice table
//   3 portrait   D's joint-instruction table, other disbursements
//   4 landscape  E (solicitor advocacy), bolt-ons, F (escaped costs)
//   5 portrait   G (counsel claims), H (previous solicitors), I (costs
//                summary with the billing confirmation), J (final payment)
// Every section is written for every plan; empty tables are padded to the
// form's fixed number of rows.
#pragma once

#include "legalaid/eventplans/eventplanframe.h"

#include <initializer_list>
#include <memory>
#include <vector>

class TCasePlanEvents;

class TCasePlanEventsSingleAdvocatev1Template : public TCasePlanEventsFrame
{
public:
    using TCasePlanEventsFrame::TCasePlanEventsFrame;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- The form's values
    kr::eventplan::TFooterSpec FooterSpec() const override;
    kr::eventplan::TPlanMarks Marks() const override;
    kr::eventplan::TTitleSpec TitleSpec() const override;
    kr::eventplan::TEventKindEdges EventKindEdges() const override;

    // Exchanges the writer's paper width and height; nothing else changes.
    static void SwapPaperOrientation();

    // --- Page routines: a page break (none at a section's start), then the
    // section routines of the page.
    void ExportFrontPage(TCasePlan* Doc); // no page break of its own
    void ExportScheduleOfEventsPage(TCasePlan* Doc);
    void ExportCaseManagementPage(TCasePlan* Doc);
    void ExportExpertInvoicesPage(TCasePlan* Doc);
    void ExportJointExpertsPage(TCasePlan* Doc);
    void ExportOtherDisbursementsPage(TCasePlan* Doc);
    void ExportCostsSummaryPage(TCasePlan* Doc);

    // --- Sections
    // CASE INFORMATION and A: court level, the high-court question and
    // the brief summary.
    void ExportBriefSummary(TCasePlan* Doc);
    // B: the events of the plan's own parts with the advocates' rates.
    void ExportScheduleOfEvents(TCasePlan* Doc);
    // C: team personnel.
    void ExportCaseManagement(TCasePlan* Doc);
    // D: the standards question, the expert invoices (landscape) and the
    // joint instructions.
    void ExportExpertStandards(TCasePlan* Doc);
    void ExportExpertInvoices(TCasePlan* Doc);
    void ExportJointExperts(TCasePlan* Doc);
    // The disbursements other than experts and counsel.
    void ExportOtherDisbursements(TCasePlan* Doc);
    // E: the solicitor advocate's hearings under the advocacy scheme; then
    // the bolt-ons claimed and the exceptional travel.
    void ExportSolicitorFAS(TCasePlan* Doc);
    void ExportBoltOns(TCasePlan* Doc);
    // F: the escaped work grouped by event, then the count of hearings.
    void ExportEscapedCosts(TCasePlan* Doc);
    // The eight cells of one body row of F, empty; only the table's last
    // row is closed below.
    static QList<TClaimCell> DefineEscapedCostsRow(bool Bottom);
    void ExportEscapedCostsBlankRow(bool Bottom);
    // H: a sheet for each previous firm (one blank sheet without any), then
    // the previous firms' total.
    void ExportPreviousSolicitors(TCasePlan* Doc);
    // I: the costs by kind of event and by section, then the note on
    // changes of the agreed events and the confirmation signed on billing.
    void ExportCostsSummary(TCasePlan* Doc);
    void ExportBillingConfirmation(TCasePlan* Doc);
    // G: counsel's fees under the advocacy scheme, the frame's counsel
    // claims form with this form's heading, cost column and 34 rows.
    kr::eventplan::TCounselClaimsSpec CounselClaimsSpec() const override;
    // J: the claim for final payment, one framed box of check boxes and
    // text fields filled from the claim, written with the writer's form
    // fields on (its own setting back after).
    void ExportFinalPayment(TCasePlan* Doc);
    // The groups of five counsel columns J writes for Lines counsel
    // accounts: one for up to five, else (Lines - 1) / 5 + 1.
    static int CounselGroupCount(int Lines);

protected:
    void ExportSections(TCasePlan* Doc) override;
    // The page break a page routine starts with. At the start of a later
    // section, which begins on a new page of its own, it is a 1-point
    // paragraph instead: LibreOffice drops a section break, and with it the
    // section's paper, when the section opens with a table.
    void PageBreak();

    // The pages of sections E to H and J.
    virtual void ExportSolicitorFASPage(TCasePlan* Doc);
    virtual void ExportBoltOnsPage(TCasePlan* Doc);
    virtual void ExportEscapedCostsPage(TCasePlan* Doc);
    virtual void ExportCounselClaimsPage(TCasePlan* Doc);
    virtual void ExportPreviousSolicitorsPage(TCasePlan* Doc);
    virtual void ExportFinalPaymentPage(TCasePlan* Doc);

private:
    // A later section has begun and nothing is on its page yet.
    bool FSectionOpening = false;
    // One previous firm's sheet of H; the blank sheet without a part.
    void ExportPreviousSolicitorSheet(TCasePlanPart* Part);
    // The lines of one part in B; gives the rows written.
    int ExportScheduleLines(TCasePlan* Doc, TCasePlanPart* Part);
    // The event rows of one advocate's tallies in I, kind by kind.
    struct TKindPass
    {
        TCasePlanEventItem* (TCasePlanEvents::*Item)() const;
        const char* Label;
        // The first tally's row is written even without events.
        bool FirstAlways;
    };
    void ExportEventKindPasses(const std::vector<std::unique_ptr<TCasePlanEvents>>& Tallies,
                               std::initializer_list<TKindPass> Passes);
};
