/*
 * Supplies the two-counsel form's answers to the shared layout. Its hook table feeds THookedForm,
 * its marks extend the base's, and its ExportSections lets the plan's schedules decide on the
 * advocacy sections.
 */
#include "legalaid/eventplans/caseplaneventsccfsleadingcounseljune2019template.h"

#include "legalaid/caseplan.h"
#include "core/framework/classinfo.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/caseplanschedules.h"

using namespace kr::ccfs;

const TkrClassInfo& TCasePlanEventsCCFSLeadingCounselJune2019Template::StaticClass()
{
    static const TkrClassInfo Info{"TCasePlanEventsCCFSLeadingCounselJune2019Template",
                                   &TCasePlanEventsCCFSJune2019Template::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsCCFSLeadingCounselJune2019Template::ClassType() const { return StaticClass(); }

const TCCFSHooks& TCasePlanEventsCCFSLeadingCounselJune2019Template::Hooks()
{
    // Matched to TCCFSHooks by position. The null travel addition becomes an empty text, which
    // leaves the base's travel heading as it is.
    static const TCCFSHooks Table{
        "Care Case Fee Scheme Form - 2 Counsel (July 2019)",
        kr::caseplanwording::CCFSLeadingIntroduction.Rtf,
        "",
        "{\\b Submission date}",
        TDateText::CasePlanDate,
        "",
        TDateText::None,
        3,
        false,
        false,
        kr::caseplanwording::CCFSLeadingCounselFeesHeading.Rtf,
        nullptr,
        "13.60",
        true,
        "\xC2\xA3" "60,000",
    };
    return Table;
}

kr::eventplan::TPlanMarks TCasePlanEventsCCFSLeadingCounselJune2019Template::Marks() const
{
    // Starts from the base's marks so that a change there reaches this form too.
    kr::eventplan::TPlanMarks M = TCasePlanEventsCCFSJune2019Template::Marks();
    M.IsLeadingCounselEventsTemplate = kr::eventplan::TMark::Set;
    return M;
}

void TCasePlanEventsCCFSLeadingCounselJune2019Template::ExportSections(TCasePlan* Doc)
{
    // A plan without schedules counts as having no advocacy events: the document then has three
    // sections, not five.
    ExportDocument(Doc, [Doc] { return Doc->Schedules() && Doc->Schedules()->HasEventsFAS(); });
}
