/*
 * Gives the one-counsel body the values of the April 2014 version 3 form. Nothing is written from
 * here: each method returns a specification of wording, column edges or marks, and the layout
 * itself belongs to the body.
 */
#include "legalaid/eventplans/caseplaneventsonecounselv3template.h"

#include "core/framework/classinfo.h"
#include "legalaid/eventplans/caseplaneventsvhccv2template.h"

using namespace kr::eventplan;

// A direct child of the case-plan base, as the template factory knows it.
const TkrClassInfo& TCasePlanEventsOneCounselv3Template::StaticClass()
{
    static const TkrClassInfo Info{"TCasePlanEventsOneCounselv3Template", &TCasePlanTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsOneCounselv3Template::ClassType() const { return StaticClass(); }

TFooterSpec TCasePlanEventsOneCounselv3Template::FooterSpec() const
{
    // The tab control word parts the date from the form's name. The dashes are spelled as UTF-8
    // bytes.
    return {TFooterGroup::Small,
            "1st April 2014\\tab VHCC \xe2\x80\x93 Care Case Fee Scheme \xe2\x80\x93 1 Counsel Case Plan (South "
            "Tyneside) April 2014 v3",
            4, true, nullptr, false};
}

TPlanMarks TCasePlanEventsOneCounselv3Template::Marks() const { return OneCounselMarks(TMark::Clear); }

TTitleSpec TCasePlanEventsOneCounselv3Template::TitleSpec() const
{
    return OneCounselTitle("{\\fs32\\b VHCC Care Case Fee Scheme - Case Plan}");
}

TCounselClaimsSpec TCasePlanEventsOneCounselv3Template::CounselClaimsSpec() const
{
    // Both lines of the heading are one text, joined by a line break, so they stay in a single
    // paragraph.
    return {"{\\fs32\\b FORM K. Counsel claims under the Family Advocacy Scheme (FAS)}\\line {\\b\\i NOT REQUIRED "
            "WHERE NO FAS FEES CLAIMED}",
            paCentre, 14};
}

TOneCounselLayout TCasePlanEventsOneCounselv3Template::OneCounselLayout() const
{
    // The numbers are right edges in twips: the first set makes cells 7200, 1200, 1200 and 900
    // wide. The second set starts at 8400 and shares its last three edges with the first, so the
    // columns line up.
    TOneCounselLayout L{{7200, 8400, 9600, 10500}, "", "", {8400, 9600, 10500}, "{\\b Experts + Disbursements}", ""};
    // Sizes are in half-points: a heading of 16 points with an instruction of 8 points in a
    // paragraph below it.
    L.ExpertsWithVatHead = "{\\fs32\\b Experts' Fees subject to VAT}\\par {\\fs16 Clarify expert type, apportionment "
                           "and whether based in London or outside}";
    L.ExpertsWithoutVatHead = "{\\fs32\\b Expert Fees not subject to VAT}\\par {\\fs16 Clarify expert type, "
                              "apportionment and whether based in London or outside}";
    L.TeamHeading = "{\\b Team Personnel (including Solicitors' Employees, Experts and Counsel and/or Solicitor "
                    "Advocate)}";
    return L;
}
