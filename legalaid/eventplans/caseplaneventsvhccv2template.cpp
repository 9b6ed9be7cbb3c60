/*
 * Holds the values of the May 2013 one-counsel plan, which the inherited body reads while it
 * writes the document. Two free functions build the title block and the marks from the one value
 * that varies between plans, so related templates call them instead of repeating the fields. A
 * change in either function therefore reaches those plans as well.
 */
#include "legalaid/eventplans/caseplaneventsvhccv2template.h"

#include "core/framework/classinfo.h"

using namespace kr::eventplan;

TTitleSpec kr::eventplan::OneCounselTitle(const char* FormTitle)
{
    // Just the form's title comes from the caller. Fields not set here keep the defaults of
    // TTitleSpec.
    TTitleSpec Spec;
    Spec.FormTitle = FormTitle;
    Spec.ThirdLabel = "{\\b YOUR REFERENCE}";
    Spec.Third = TTitleThird::SolicitorRef;
    Spec.CertificateLabel = "{\\b Legal Aid certificate reference(s)}";
    Spec.DateLabel = "{\\b Date of VHCC Registration}";
    Spec.Date = TTitleDate::HighCostDate;
    return Spec;
}

TPlanMarks kr::eventplan::OneCounselMarks(TMark WantFAS)
{
    TPlanMarks M;
    M.IsEventsTemplate = TMark::Set;
    M.IsLeadingCounselEventsTemplate = TMark::Clear;
    // The one mark that varies: this plan passes Clear, the solicitor-advocate plans pass FASType.
    M.WantFAS = WantFAS;
    return M;
}

// A direct child of the case-plan base, as the template factory knows it.
const TkrClassInfo& TCasePlanEventsVHCCv2Template::StaticClass()
{
    // The class information names the case-plan base as parent although the C++ base is the
    // one-counsel body; the solicitor-advocate version 1 plan in turn names this class.
    static const TkrClassInfo Info{"TCasePlanEventsVHCCv2Template", &TCasePlanTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsVHCCv2Template::ClassType() const { return StaticClass(); }

TFooterSpec TCasePlanEventsVHCCv2Template::FooterSpec() const
{
    // The last false means this footer is built only for a template without footer text of its
    // own.
    return {TFooterGroup::Small, "VHCC - Events Model Case Plan - 1 Counsel (South Tyneside) May 2013 v2", 0, false,
            nullptr, false};
}

TPlanMarks TCasePlanEventsVHCCv2Template::Marks() const { return OneCounselMarks(TMark::Clear); }

TTitleSpec TCasePlanEventsVHCCv2Template::TitleSpec() const
{
    return OneCounselTitle("{\\fs32\\b \"Events\" Case Plan}");
}

TCounselClaimsSpec TCasePlanEventsVHCCv2Template::CounselClaimsSpec() const
{
    return {"{\\fs32\\b FORM K. Counsel claims under the Family Graduated Fees Scheme / Family Advocacy Scheme "
            "(FAS)}\\line {\\b\\i NOT REQUIRED WHERE NO FGF/FAS FEES CLAIMED}",
            paCentre, 14};
}

TOneCounselLayout TCasePlanEventsVHCCv2Template::OneCounselLayout() const
{
    // Column edges and labels not set below stay at the defaults of TOneCounselLayout.
    TOneCounselLayout L;
    L.ExpertsWithVatHead = "{\\fs32\\b Experts' Fees subject to VAT}\\par {\\fs16 Clarify expert type and whether "
                           "based in London or outside}";
    L.ExpertsWithoutVatHead = "{\\fs32\\b Experts' Fees not subject to VAT}\\par {\\fs16 Clarify expert type and "
                              "whether based in London or outside}";
    // The form's heading lacks its closing parenthesis.
    L.TeamHeading = "{\\b Team Personnel (including Solicitors' Employees, Experts and Counsel and/or Solicitor "
                    "Advocate}";
    return L;
}
