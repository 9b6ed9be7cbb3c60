// The two case plans of the June 2019 care case fee scheme (one junior
// counsel; a leading and a junior counsel) share this base: the page and
// footer, the plan's marks, the logo and the coloured title, the order of the
// document in five RTF sections of alternating orientation, and every section
// routine. What the two forms write differently comes from the hooks, each
// form answering them from one table of its own (TCCFSHooks).
//
// Tables end at the right edge 10380 twips. Case texts go in as data text,
// escaped where they join the form's wording; hook texts and the forms' own
// wording as RTF.
#pragma once

#include "legalaid/eventplans/eventplanframe.h"

#include <functional>

namespace kr::ccfs {

// What stands under a date label of the title block.
enum class TDateText : uint8_t { None, HighCostDate, CasePlanDate };

// The answers of one form to the hooks (RTF unless said otherwise). A null
// text is a hook the form leaves to the base.
struct TCCFSHooks
{
    const char* FormTitle;
    const char* FormIntroduction;
    const char* FormNote;
    const char* FirstDateLabel;
    TDateText FirstDate;
    const char* SecondDateLabel;
    TDateText SecondDate;
    int EventsTeamSize;
    bool WantCounselFAS;
    bool WantSolicitorFAS;
    const char* CounselFeesHeading;
    // Added after the base's travel heading.
    const char* CounselTravelHeadingAddition;
    const char* CounselTravelRate;
    bool HasLeadingCounsel;
    const char* UploadThreshold;
};

// The plan's date a hook names, as text (empty for None or a plan without
// that date).
QString DateText(TDateText Which, TCasePlan* Doc);

// The right edge of every table of the forms.
constexpr int32_t TableEdge = 10380;
// The colour of the forms' title (red 47, green 84, blue 150).
constexpr TColor TitleColour = 0x96542F;
// The logo's picture frame, as the title block wraps the digits.
constexpr const char* LogoPictureOpen =
    "{\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0\\picw2302\\pich1958"
    "\\picwgoal1305\\pichgoal1110\\pngblip ";

// The fixed numbers of rows the tables fill to.
constexpr int ScheduleRows = 32;
constexpr int ExpertRows = 35;
constexpr int DisbursementRows = 34;
constexpr int PartyRows = 7;
constexpr int BriefSummaryLines = 25;
constexpr int TeamPersonnelLines = 10;
constexpr int ExpertReasonsLines = 4;

} // namespace kr::ccfs

class TCasePlanEventsCCFSJune2019Template : public TCasePlanEventsFrame
{
public:
    using TCasePlanEventsFrame::TCasePlanEventsFrame;

    // The base of both forms: no template is made of it on its own, so it
    // is no class the factory knows by name.
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- Settings
    // The frame's A4 portrait page with a 12-point font.
    void DefaultValues() override;
    kr::eventplan::TFooterSpec FooterSpec() const override;
    kr::eventplan::TPlanMarks Marks() const override;
    kr::eventplan::TEventKindEdges EventKindEdges() const override;

    // --- The hooks
    virtual TRTFText FormTitle() const = 0;
    virtual TRTFText FormIntroduction() const = 0;
    virtual TRTFText FormNote() const = 0;
    virtual TRTFText FirstDateLabel() const = 0;
    // Data text of the plan (escaped where written).
    virtual QString FirstDateText(TCasePlan* Doc) const = 0;
    virtual TRTFText SecondDateLabel() const = 0;
    virtual QString SecondDateText(TCasePlan* Doc) const = 0;
    virtual int EventsTeamSize(TCasePlan* Doc) const = 0;
    virtual bool WantCounselFAS() const { return false; }
    virtual bool WantSolicitorFAS() const { return true; }
    virtual TRTFText CounselFeesHeading() const = 0;
    virtual TRTFText CounselTravelHeading() const;
    virtual TRTFText CounselTravelRate() const = 0;
    virtual bool HasLeadingCounsel() const = 0;
    virtual TRTFText UploadThreshold() const;

    // --- Title style and logo
    // Bold 14 points in the title colour, which joins the export writer's
    // colour table once.
    TRTFText TitleStyle() const;
    // The logo's PNG bytes as lower-case hexadecimal digits.
    static TRTFText LogoPicture();

    // --- The sections of the first RTF section
    void ExportFrontPage(TCasePlan* Doc);
    // Hides the frame's title block: these forms have their own.
    void ExportTitle(TCasePlan* Doc);
    void ExportBriefSummary(TExportingDocument* Doc);
    void ExportScheduleOfEventsPage(TCasePlan* Doc);
    void ExportScheduleOfEvents(TCasePlan* Doc);
    void ExportCaseInformationPage(TCasePlan* Doc);
    void ExportCaseInformation(TCasePlan* Doc);
    void ExportExpertStandards(TCasePlan* Doc);
    void ExportExpertFeesPage(TCasePlan* Doc);
    void ExportExpertFees(TCasePlan* Doc);
    void ExportDisbursementsPage(TCasePlan* Doc);
    void ExportDisbursements(TCasePlan* Doc);
    void ExportCounselCostsPage(TCasePlan* Doc);
    void ExportCostsSummaryPage(TCasePlan* Doc);
    // Its event-kind rows are the frame's ExportEventKindRow on the five
    // cells of EventKindEdges.
    void ExportCostsSummary(TCasePlan* Doc);

    // --- The sections of the later RTF sections, each on a new page
    void ExportSolicitorAdvocacyFASPage(TCasePlan* Doc);
    void ExportFASBoltOnsPage(TCasePlan* Doc);
    void ExportEscapedCostsPage(TCasePlan* Doc);
    void ExportPreviousProvidersPage(TCasePlan* Doc);
    void ExportBillingFormPage(TCasePlan* Doc);

    // --- The later sections
    // G: its heading and part 1; in a form that wants counsel under the
    // scheme, the table of counsel's scheme claims and a page break.
    virtual void ExportCounselCosts(TCasePlan* Doc);
    // G, part 2: counsel's travel, a spacer, counsel's disbursements.
    void ExportCounselEventsCosts(TCasePlan* Doc);
    void ExportCounselTravel(TCasePlan* Doc);
    void ExportCounselDisbursements(TCasePlan* Doc);
    // E: the solicitor's advocacy under the scheme (landscape), then its
    // bolt-ons (portrait). Both leave the schedules' nature of proceedings
    // at the last part's.
    virtual void ExportSolicitorAdvocacyFAS(TCasePlan* Doc);
    virtual void ExportFASBoltOns(TCasePlan* Doc);
    // F: the escaped work, grouped by event.
    virtual void ExportEscapedCosts(TCasePlan* Doc);
    // H: one sheet for each previous provider, or one blank sheet.
    virtual void ExportPreviousProviders(TCasePlan* Doc);
    // One sheet (Part null: the blank one); every sheet after the first of
    // the section starts on a new page.
    void ExportPreviousProvider(TCasePlanPart* Part);
    // J: written with the writer's form fields on, which are as they were
    // afterwards.
    virtual void ExportBillingForm(TCasePlan* Doc);

protected:
    // The document in its RTF sections: the first portrait; then, when
    // WithFASSections (asked once the first is closed), the solicitor's
    // advocacy under the scheme landscape and its bolt-ons portrait; then
    // the escaped costs landscape and the previous providers with the
    // billing form portrait. The writer's paper is turned for each later
    // section and is as it was afterwards, even when a section fails.
    void ExportDocument(TCasePlan* Doc, const std::function<bool()>& WithFASSections);

private:
    // Whether a previous provider's sheet was written in this section.
    bool FProviderSheetWritten = false;
    // The walk over the plan's parts for the tables of these forms: each
    // part's heading row in 9 points, then Lines; gives the rows written.
    int WalkFormParts(TCasePlan* Doc, const std::function<int(TCasePlanPart*, int)>& Lines);
    static void SwapPaper();
    static void NewPage();
};

namespace kr::ccfs {

// A form's answers to the hooks from its table Form::Hooks(); a null text
// (the travel heading's addition, the upload threshold) keeps the base's.
template <class Form>
class THookedForm : public TCasePlanEventsCCFSJune2019Template
{
public:
    using TCasePlanEventsCCFSJune2019Template::TCasePlanEventsCCFSJune2019Template;

    TRTFText FormTitle() const override { return Rtf(Form::Hooks().FormTitle); }
    TRTFText FormIntroduction() const override { return Rtf(Form::Hooks().FormIntroduction); }
    TRTFText FormNote() const override { return Rtf(Form::Hooks().FormNote); }
    TRTFText FirstDateLabel() const override { return Rtf(Form::Hooks().FirstDateLabel); }
    QString FirstDateText(TCasePlan* Doc) const override { return DateText(Form::Hooks().FirstDate, Doc); }
    TRTFText SecondDateLabel() const override { return Rtf(Form::Hooks().SecondDateLabel); }
    QString SecondDateText(TCasePlan* Doc) const override { return DateText(Form::Hooks().SecondDate, Doc); }
    int EventsTeamSize(TCasePlan*) const override { return Form::Hooks().EventsTeamSize; }
    bool WantCounselFAS() const override { return Form::Hooks().WantCounselFAS; }
    bool WantSolicitorFAS() const override { return Form::Hooks().WantSolicitorFAS; }
    TRTFText CounselFeesHeading() const override { return Rtf(Form::Hooks().CounselFeesHeading); }
    TRTFText CounselTravelHeading() const override
    {
        return TCasePlanEventsCCFSJune2019Template::CounselTravelHeading()
               + Rtf(Form::Hooks().CounselTravelHeadingAddition);
    }
    TRTFText CounselTravelRate() const override { return Rtf(Form::Hooks().CounselTravelRate); }
    bool HasLeadingCounsel() const override { return Form::Hooks().HasLeadingCounsel; }
    TRTFText UploadThreshold() const override
    {
        const char* Own = Form::Hooks().UploadThreshold;
        return Own ? Rtf(Own) : TCasePlanEventsCCFSJune2019Template::UploadThreshold();
    }

private:
    static TRTFText Rtf(const char* Text) { return TRTFText::Fragment(QString::fromUtf8(Text ? Text : "")); }
};

} // namespace kr::ccfs
