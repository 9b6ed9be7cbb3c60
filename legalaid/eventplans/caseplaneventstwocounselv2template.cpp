/*
 * Gives the care case fee scheme's wording for a two-counsel plan and its own disbursements
 * section. The base class runs the export and calls these overrides where the two plans differ.
 * The strings are raw RTF, so the braces within each must balance once its pieces are joined. The
 * disbursements section shares the base's line walk and minimum row count but draws its own two
 * columns.
 */
#include "legalaid/eventplans/caseplaneventstwocounselv2template.h"

#include "core/framework/classinfo.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/caseplanschedules.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;
using namespace kr::eventplan;

// A direct child of the case-plan base, as the template factory knows it.
const TkrClassInfo& TCasePlanEventsTwoCounselv2Template::StaticClass()
{
    // The parent named here is the case-plan base, not the C++ base class, so a walk up the class
    // information passes over TCasePlanEventsSCUv31Template.
    static const TkrClassInfo Info{"TCasePlanEventsTwoCounselv2Template", &TCasePlanTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsTwoCounselv2Template::ClassType() const { return StaticClass(); }

TFooterSpec TCasePlanEventsTwoCounselv2Template::FooterSpec() const
{
    return {TFooterGroup::Small,
            "1st April 2014 \\tab VHCC \xe2\x80\x93 Care Case Fee Scheme \xe2\x80\x93 Two Counsel Case Plan (HCCT) "
            "April 2014 v2",
            4, true, nullptr, true};
}

TTitleSpec TCasePlanEventsTwoCounselv2Template::TitleSpec() const
{
    // Starts from the base plan's values, so a change to its labels or dates reaches this plan
    // too.
    TTitleSpec Spec = TCasePlanEventsSCUv31Template::TitleSpec();
    Spec.FormTitle = "{\\fs32\\b VHCC Care Case Fee Scheme - Case Plan}";
    return Spec;
}

TCounselClaimsSpec TCasePlanEventsTwoCounselv2Template::CounselClaimsSpec() const
{
    return {"{\\fs32\\b FORM J. Counsel claims under the Family Advocacy Scheme (FAS)}\\line {\\b\\i NOT REQUIRED "
            "WHERE NO FAS FEES CLAIMED}",
            paCentre, 12};
}

const char* TCasePlanEventsTwoCounselv2Template::FundingHeading() const
{
    return "{\\fs32\\b D. Funding Code Assessment}";
}

TRTFText TCasePlanEventsTwoCounselv2Template::ScheduleHeading() const
{
    // The brace added at the end closes the group opened by \fs16, which keeps the small type to
    // the instruction.
    return F(QStringLiteral("{\\fs32\\b F. Chronological Schedule of Events \\line}{\\fs16 ")
             + QString::fromUtf8(kr::caseplanwording::TwoCounselScheduleInstruction.Rtf) + u'}');
}

const char* TCasePlanEventsTwoCounselv2Template::EventHead() const
{
    return "{\\b Event \\line}{\\fs16 (type of hearing, or advocates meeting, or substantive client conference}";
}

TRTFText TCasePlanEventsTwoCounselv2Template::SolicitorEventsLabel(TCasePlan* Doc, const TCasePlanEvents&) const
{
    // The band is not looked at, so each solicitor band gets the same label from the plan's
    // description.
    return D(Doc->SolicitorEventsDescription()) + F(" Events");
}

void TCasePlanEventsTwoCounselv2Template::ExportDisbursements(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    // The padding row must keep the same two edges as Line's rows, or the columns would break
    // where the blanks begin.
    const QList<TClaimCell> Blank{Empty(9000, Box), Empty(10500, Box)};
    auto Line = [&](TCasePlanSchItem*, const TRTFText& Text, const TRTFText& Amount) {
        Row({}, {Cell(9000, Box, Text), Cell(10500, Box, Amount, paRight)});
    };
    auto Figure = [&](const char* Label, const QString& Amount) {
        Row({}, {Text(9000, Box, Label, paRight), Cell(10500, Box, D(Amount), paRight)});
    };
    Row({}, {Text(10500, Box, "{\\fs32\\b G.Disbursements}")});
    Row({}, {Text(9000, Box, "{\\fs32\\b Disbursements subject to VAT}"), Text(10500, Box, "{\\b Cost}")});
    // DisbursementLines gives the rows it wrote and PadRows fills up from there: 5 rows written
    // leave 7 blanks to reach 12. Its part headings run to 10500, across both columns.
    PadRows(DisbursementLines(Doc, true, 10500, Line), DisbursementRows, Blank);
    Figure("{\\b Sub Total}", S->DisbursementEventsSubjectToVatAmountStrEx());
    Figure("{\\b VAT}", S->DisbursementEventsVatAmountStrEx());
    Figure("{\\b Total}", S->DisbursementEventsSubjectToVatTotalAmountStrEx());
    Row({}, {Text(9000, Box, "{\\b Disbursements not subject to VAT}"), Text(10500, Box, "{\\b Cost}")});
    PadRows(DisbursementLines(Doc, false, 10500, Line), DisbursementRows, Blank);
    Figure("{\\b Total}", S->DisbursementEventsNotSubjectToVatAmountStrEx());
    Row({}, {Empty(10500)});
    Row({}, {Cell(10500, NoRules,
                  F(QStringLiteral("{\\b ") + QString::fromUtf8(kr::caseplanwording::TwoCounselDisbursementsNote.Rtf)
                    + u'}'))});
    Row({}, {Empty(10500)});
}
