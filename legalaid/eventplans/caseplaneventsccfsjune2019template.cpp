/*
 * Lays out the body that the two June 2019 forms share. A form's ExportSections calls
 * ExportDocument, which opens the RTF sections, calls the section routines in the form's order and
 * turns the paper between sections. The page wrappers put a page break before a section routine,
 * and what the forms word differently comes through the virtual hooks. All of them write to the
 * one writer that RTF() gives, and the wrappers count on ExportDocument having checked that there
 * is one.
 */
#include "legalaid/eventplans/caseplaneventsccfsjune2019template.h"

#include "ccfslogohex.h"
#include "core/framework/classinfo.h"
#include "core/model/krdate.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplanschedules.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;
using kr::ccfs::TableEdge;

QString kr::ccfs::DateText(TDateText Which, TCasePlan* Doc)
{
    switch (Which) {
    case TDateText::None: return QString();
    // A plan may have no high cost date object; the text under the label is then empty.
    case TDateText::HighCostDate: return Doc->HighCostDate() ? Doc->HighCostDate()->DateStr() : QString();
    case TDateText::CasePlanDate: return Doc->CasePlanDateStr();
    }
    // Reached only by a value outside the enumerators, which the switch handles without a default.
    return QString();
}

const TkrClassInfo& TCasePlanEventsCCFSJune2019Template::StaticClass()
{
    static const TkrClassInfo Info{"TCasePlanEventsCCFSJune2019Template", &TCasePlanTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsCCFSJune2019Template::ClassType() const { return StaticClass(); }

// ---- Settings ---------------------------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::DefaultValues()
{
    TCasePlanEventsFrame::DefaultValues();
    // The size is in half-points, so 24 is 12 points. It is set after the frame's defaults so that
    // they cannot overwrite it.
    SetDefaultFontSize(24);
}

kr::eventplan::TFooterSpec TCasePlanEventsCCFSJune2019Template::FooterSpec() const
{
    // A footer typed in the template's settings stays.
    return {kr::eventplan::TFooterGroup::Bare, "June 2019 Care Case Fee Scheme Form", 19, true, nullptr, false};
}

kr::eventplan::TPlanMarks TCasePlanEventsCCFSJune2019Template::Marks() const
{
    using kr::eventplan::TMark;
    kr::eventplan::TPlanMarks M;
    M.IsEventsTemplate = TMark::Set;
    M.IsCCFSEventsTemplate = TMark::Set;
    M.WantCombinedBoltOns = TMark::Set;
    M.WantFAS = TMark::FASType;
    M.WantDetailedFAS = TMark::FASType;
    return M;
}

kr::eventplan::TEventKindEdges TCasePlanEventsCCFSJune2019Template::EventKindEdges() const
{
    // Right edges in twips, not widths: the cells are 3520, 1810, 1990, 1810 and 1250 wide, and
    // the last ends at the common table edge.
    return {3520, 5330, 7320, 9130, TableEdge};
}

TRTFText TCasePlanEventsCCFSJune2019Template::CounselTravelHeading() const
{
    return F("{\\b Counsel - Travel Time Claims}");
}

// The literal is split after the pound sign's UTF-8 bytes because a hexadecimal escape would
// otherwise take in the digits that follow.
TRTFText TCasePlanEventsCCFSJune2019Template::UploadThreshold() const { return F("\xC2\xA3" "32,500"); }

// ---- Title style and logo ---------------------------------------------------------------

TRTFText TCasePlanEventsCCFSJune2019Template::TitleStyle() const
{
    // Without a writer there is no colour table to join, and index 0 stands for the default
    // colour. The text opens no group of its own, so the size, colour and bold last until the
    // group around it closes.
    TkrRTFEngine* W = RTF();
    const int Index = W ? W->AddColour(kr::ccfs::TitleColour) : 0;
    return F(QStringLiteral("\\fs28\\cf%1\\b ").arg(Index));
}

TRTFText TCasePlanEventsCCFSJune2019Template::LogoPicture() { return F(kr::ccfslogo::Hex); }

// ---- The document -----------------------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::SwapPaper()
{
    // Exchanges the two sides, so a second call undoes the first. The width has to be saved before
    // it is overwritten.
    TkrRTFEngine* W = RTF();
    const int32_t Width = W->PaperWidth();
    W->SetPaperWidth(W->PaperHeight());
    W->SetPaperHeight(Width);
}

void TCasePlanEventsCCFSJune2019Template::ExportDocument(TCasePlan* Doc, const std::function<bool()>& WithFASSections)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // A section that fails mid-way leaves the paper turned: the writer gets
    // its own size back on every way out.
    struct TKeepPaper
    {
        TkrRTFEngine* W;
        int32_t Width, Height;
        ~TKeepPaper()
        {
            W->SetPaperWidth(Width);
            W->SetPaperHeight(Height);
        }
    } Keep{W, W->PaperWidth(), W->PaperHeight()};

    Section([&] {
        ExportFrontPage(Doc);
        ExportScheduleOfEventsPage(Doc);
        ExportCaseInformationPage(Doc);
        ExportExpertFeesPage(Doc);
        ExportDisbursementsPage(Doc);
        ExportCounselCostsPage(Doc);
        ExportCostsSummaryPage(Doc);
    });
    // A later section opens on its own page anyway, so its page wrapper's
    // break would write nothing; in its place a hairline paragraph starts
    // the section, since a word processor takes a section's paper from its
    // first paragraph and would keep the previous orientation for one that
    // opens with a table.
    auto Turned = [&](const std::function<void()>& Content) {
        // Each call turns the paper from where the last one left it, not to a named orientation.
        // From portrait the later sections run landscape, portrait, landscape, portrait; without
        // the two advocacy sections they run landscape, portrait. Adding or dropping a single
        // section would turn every one after it the wrong way.
        Section([&] {
            SwapPaper();
            W->BreakPageBefore();
            Content();
        });
    };
    // The two sections go in or stay out as a pair, which leaves the escaped costs landscape in
    // both cases.
    if (WithFASSections()) {
        Turned([&] { ExportSolicitorAdvocacyFAS(Doc); });
        Turned([&] { ExportFASBoltOns(Doc); });
    }
    Turned([&] { ExportEscapedCosts(Doc); });
    // The providers' sheets and the billing form share one section and so one orientation; the
    // billing form's wrapper supplies the page break between them.
    Turned([&] {
        ExportPreviousProviders(Doc);
        ExportBillingFormPage(Doc);
    });
}

// ---- Page wrappers ----------------------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::NewPage() { RTF()->NewPage(); }

void TCasePlanEventsCCFSJune2019Template::ExportScheduleOfEventsPage(TCasePlan* Doc)
{
    NewPage();
    ExportScheduleOfEvents(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportExpertFeesPage(TCasePlan* Doc)
{
    NewPage();
    ExportExpertFees(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportDisbursementsPage(TCasePlan* Doc)
{
    NewPage();
    ExportDisbursements(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportCounselCostsPage(TCasePlan* Doc)
{
    NewPage();
    // Part 1 has to come before part 2, and both run on under the one page break.
    ExportCounselCosts(Doc);
    ExportCounselEventsCosts(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportCostsSummaryPage(TCasePlan* Doc)
{
    NewPage();
    ExportCostsSummary(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportSolicitorAdvocacyFASPage(TCasePlan* Doc)
{
    NewPage();
    ExportSolicitorAdvocacyFAS(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportFASBoltOnsPage(TCasePlan* Doc)
{
    NewPage();
    ExportFASBoltOns(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportEscapedCostsPage(TCasePlan* Doc)
{
    NewPage();
    ExportEscapedCosts(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportPreviousProvidersPage(TCasePlan* Doc)
{
    NewPage();
    ExportPreviousProviders(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportBillingFormPage(TCasePlan* Doc)
{
    NewPage();
    ExportBillingForm(Doc);
}


void TCasePlanEventsCCFSJune2019Template::ExportCaseInformationPage(TCasePlan* Doc)
{
    NewPage();
    ExportCaseInformation(Doc);
    ExportExpertStandards(Doc);
}

int TCasePlanEventsCCFSJune2019Template::WalkFormParts(TCasePlan* Doc,
                                                       const std::function<int(TCasePlanPart*, int)>& Lines)
{
    return WalkParts(Doc, TableEdge, F("\\fs18 "), Lines);
}
