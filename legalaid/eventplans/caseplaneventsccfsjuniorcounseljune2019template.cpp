/*
 * Supplies the one-counsel form's answers to the shared layout: a table of texts and switches that
 * THookedForm reads, and the order to write every section.
 */
#include "legalaid/eventplans/caseplaneventsccfsjuniorcounseljune2019template.h"

#include "core/framework/classinfo.h"
#include "legalaid/caseplans/caseplanwording.h"

using namespace kr::ccfs;

const TkrClassInfo& TCasePlanEventsCCFSJuniorCounselJune2019Template::StaticClass()
{
    static const TkrClassInfo Info{"TCasePlanEventsCCFSJuniorCounselJune2019Template",
                                   &TCasePlanEventsCCFSJune2019Template::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsCCFSJuniorCounselJune2019Template::ClassType() const { return StaticClass(); }

const TCCFSHooks& TCasePlanEventsCCFSJuniorCounselJune2019Template::Hooks()
{
    // The values are matched to TCCFSHooks by position, so a field added or moved there must be
    // added or moved here too. The closing null keeps the base's upload threshold of 32,500.
    static const TCCFSHooks Table{
        "VHCC - Care Case Fee Scheme Form (June 2019)",
        kr::caseplanwording::CCFSJuniorIntroduction.Rtf,
        "{\\b Sections E, F, H and J are at the rear of this document}",
        "{\\b Registration date}",
        TDateText::HighCostDate,
        "{\\b Submission date}",
        TDateText::CasePlanDate,
        2,
        true,
        true,
        "{\\b Part 1 - Counsel Fees costed under FAS}",
        " (exceptional travel exceeding 50 mile round trip)",
        "32.04",
        false,
        nullptr,
    };
    return Table;
}

void TCasePlanEventsCCFSJuniorCounselJune2019Template::ExportSections(TCasePlan* Doc)
{
    // The condition is constant, so the advocacy and bolt-on sections are written even for a plan
    // without such events.
    ExportDocument(Doc, [] { return true; });
}
