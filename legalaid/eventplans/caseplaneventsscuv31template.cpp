/*
 * Writes the version 3.1 events case plan as one RTF section made almost wholly of table rows.
 * ExportSections fixes the order of the pages, and each routine it calls sends its rows straight
 * to the writer, so the order of calls is the order on paper. The schedule and the disbursement
 * tables walk the plan's parts, count the rows written and fill up with blank ones to a fixed
 * number. Totals come ready made from the plan's schedules and are not added up here.
 */
#include "legalaid/eventplans/caseplaneventsscuv31template.h"

#include "core/framework/classinfo.h"
#include "core/framework/texthelpers.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"

#include <algorithm>

using namespace kr::claimcell;
using namespace kr::caseplancell;
using namespace kr::eventplan;

namespace {

// Section F's eight columns: date, event and the three advocates' pairs.
constexpr int32_t ScheduleEdges[8] = {1250, 5100, 6000, 6900, 7800, 8700, 9600, 10500};
// The number of rows the schedule is filled up to; a longer plan writes more.
constexpr int ScheduleRows = 38;
constexpr int BriefSummaryLines = 5;
constexpr int TeamPersonnelLines = 10;

// The braces keep the bold inside this text, so what follows it in the cell is not affected. The
// text must already be RTF, since it is joined in as it stands.
TRTFText SCUBold(const TRTFText& T) { return F(QStringLiteral("{\\b ") + T.Rtf() + u'}'); }

} // namespace

const TkrClassInfo& TCasePlanEventsSCUv31Template::StaticClass()
{
    static const TkrClassInfo Info{"TCasePlanEventsSCUv31Template", &TCasePlanTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsSCUv31Template::ClassType() const { return StaticClass(); }

// ---- The form's values --------------------------------------------------------------------------

TFooterSpec TCasePlanEventsSCUv31Template::FooterSpec() const
{
    return {TFooterGroup::None, "Events Model Case Plan/Claim form - Version 3.1", 33, false,
            kr::caseplanwording::EventsFooterNotice.Rtf, true};
}

// Only the first two marks are given; the others keep their defaults.
TPlanMarks TCasePlanEventsSCUv31Template::Marks() const { return {TMark::Set, TMark::Set}; }

TTitleSpec TCasePlanEventsSCUv31Template::TitleSpec() const
{
    TTitleSpec Spec;
    Spec.FormTitle = "{\\fs32\\b \"Events\" Case Plan}";
    return Spec;
}

TCounselClaimsSpec TCasePlanEventsSCUv31Template::CounselClaimsSpec() const
{
    return {"{\\fs32\\b FORM J. Counsel claims under the Family Graduated Fees Scheme / Family Advocacy Scheme "
            "(FAS)}\\line {\\b\\i NOT REQUIRED WHERE NO FGF/FAS FEES CLAIMED}",
            paCentre, 12};
}

const char* TCasePlanEventsSCUv31Template::FundingHeading() const { return "{\\fs32\\b Funding Code Assessment}"; }

TRTFText TCasePlanEventsSCUv31Template::ScheduleHeading() const
{
    return F("{\\fs32\\b F. Chronological Schedule of Events \\line}");
}

const char* TCasePlanEventsSCUv31Template::EventHead() const { return "{\\b Event}"; }

TRTFText TCasePlanEventsSCUv31Template::SolicitorEventsLabel(TCasePlan*, const TCasePlanEvents& Band) const
{
    // The band's description is case text, while the word after it is the form's own wording, so
    // the two are converted separately before they are joined.
    return D(Band.Description()) + F(" Events");
}

// ---- The document ---------------------------------------------------------------------------------

void TCasePlanEventsSCUv31Template::ExportSections(TCasePlan* Doc)
{
    Section([&] {
        TkrRTFEngine* W = RTF();
        ExportTitle(Doc);
        ExportCaseInformation(Doc);
        W->NewPage();
        ExportScheduleOfEvents(Doc);
        W->NewPage();
        ExportDisbursements(Doc);
        W->NewPage();
        // No page break follows the costs summary: the case management rows run on beneath it.
        ExportCostsSummary(Doc);
        ExportCaseManagement(Doc);
        // The counsel claims form, with the blank page before it, appears only when the schedules
        // hold such counsel events. Otherwise the notes follow on the next page.
        if (Doc->Schedules() && Doc->Schedules()->HasCounselFGFEvents()) {
            ExportBlankPage();
            W->NewPage();
            ExportCounselClaims(Doc);
        }
        W->NewPage();
        ExportNotesOnCompletion(Doc);
    });
}

void TCasePlanEventsSCUv31Template::ExportCaseInformation(TCasePlan* Doc)
{
    // The texts come back in the order the form uses them: objectives, legal issues, favourable
    // facts, unfavourable facts, funding code, case theory. The index passed to Fitted must keep
    // to it.
    const QStringList Texts = FitCaseInformationTexts(*Doc);
    // An index past the end of the list gives an empty text, so a missing answer leaves an empty
    // cell.
    auto Fitted = [&](int i) { return D(Texts.value(i)); };
    // The summary's lines are counted once escaped: its own line breaks
    // have become control words and no longer end a line.
    const TRTFText Summary =
        F(PadToLinesPlusOne(BriefSummaryLines, TRTFText::Plain(Doc->Narrative()).Rtf(), CaseTextWidth));
    // Three rows make one titled box: the first carries the top rule, the second the wording and
    // the third the bottom rule.
    Row({}, {Empty(10000, TopOnly)});
    Row({}, {Text(10000, NoRules, "{\\fs32\\b CASE INFORMATION}")});
    Row({}, {Empty(10000, BottomOnly)});
    Row({}, {Text(10000, Box, "{\\fs32\\b A. Brief Summary of Case}")});
    Row({}, {Cell(10000, OpenTop, Summary)});
    Row({}, {Text(10000, Box, "{\\fs32\\b B. Objectives}")});
    Row({}, {Cell(10000, OpenTop, Fitted(0))});
    Row({}, {Text(10000, Box, "{\\fs32\\b C. Case Analysis}")});
    // The prompt's row is open below and the answer's row open above, so the two read as one cell
    // without a line between them.
    Row({}, {Text(10000, OpenBottom, "{\\fs16 The legal issues are:}")});
    Row({}, {Cell(10000, OpenTop, Fitted(1))});
    Row({}, {Text(10000, OpenBottom, "{\\fs16 The favourable facts are:}")});
    Row({}, {Cell(10000, OpenTop, Fitted(2))});
    Row({}, {Text(10000, OpenBottom, "{\\fs16 The unfavourable facts are:}")});
    Row({}, {Cell(10000, OpenTop, Fitted(3))});
    Row({}, {Text(10000, Box, FundingHeading())});
    Row({}, {Text(10000, OpenBottom, "{\\fs16 Not required in Special Children Act proceedings.}")});
    Row({}, {Cell(10000, OpenTop, Fitted(4))});
    Row({}, {Text(10000, Box, "{\\fs32\\b E. Case Theory}")});
    Row({}, {Cell(10000, OpenTop, Fitted(5))});
}

void TCasePlanEventsSCUv31Template::ExportScheduleOfEvents(TCasePlan* Doc)
{
    Row({}, {Cell(10500, Box, ScheduleHeading())});
    // The date and event heads span two rows: these cells start the vertical merge and the empty
    // ones in the next row continue it, which needs the same edges, 1250 and 5100, in both. Each
    // advocate's head instead covers a pair of columns, the solicitor's running from 5100 to 6900
    // over the edges 6000 and 6900.
    Row({}, {M(Text(1250, Box, "{\\b Date}", paCentre), mtFirst), M(Text(5100, Box, EventHead(), paCentre), mtFirst),
             Cell(6900, Box, SCUBold(D(Doc->SolicitorEventsDescription())), paCentre),
             Cell(8700, Box, SCUBold(D(Doc->LeadingCounselEventsDescription())), paCentre),
             Cell(10500, Box, SCUBold(D(Doc->JuniorCounselEventsDescription())), paCentre)});
    QList<TClaimCell> Heads{M(Empty(1250, Box), mtMerge), M(Empty(5100, Box), mtMerge)};
    // Even indexes are the left column of a pair: edge 6000 at index 2 is headed Anticipated and
    // edge 6900 at index 3 Actual.
    for (int i = 2; i < 8; ++i)
        Heads << Text(ScheduleEdges[i], Box, i % 2 == 0 ? "{\\b Anticipated}" : "{\\b Actual}", paCentre);
    Row({}, Heads);

    // The last rows and the totals on one page.
    const TRTFKeepWithNext Keep(RTF(), false);
    // The number of rows has to be known before the first is written, so the plan is counted
    // ahead. With 20 rows walked the table has 38, with 50 it has 50, and the last rows are
    // reckoned from that larger figure.
    KeepLastRows(std::max(WalkedRows(Doc), ScheduleRows), RowsKeptWithTotals);
    const int Written = WalkParts(Doc, 10500, [&](TCasePlanPart* Part) {
        // Whether work is still to come is decided by the part, and so is the same for every line
        // in it.
        const bool Future = Part->PartType() == cptFuture;
        TExportingList* Items = Part->Items();
        for (int i = 0; i < Items->Count(); ++i) {
            auto* Line = static_cast<TCasePlanSchItem*>(Items->GetItem(i));
            QList<TClaimCell> Cells{Cell(1250, Box, Phrase(CasePlanPhrases()->Date(), Line)),
                                    Cell(5100, Box, D(Line->Description()))};
            int Edge = 2;
            // The order of the advocates must match the heads above: solicitor at edges 2 and 3,
            // leading counsel at 4 and 5, junior counsel at 6 and 7.
            for (TAdvocate Who : {TAdvocate::Solicitor, TAdvocate::LeadingCounsel, TAdvocate::JuniorCounsel}) {
                const TAdvocateCells A = AdvocateCells(*Line, Who, Future);
                Cells << Cell(ScheduleEdges[Edge], Box, D(A.Anticipated), paCentre)
                      << Cell(ScheduleEdges[Edge + 1], Box, D(A.Actual), paCentre);
                Edge += 2;
            }
            Row({}, Cells);
        }
        // Each item writes exactly one row, so the item count is also the row count that the
        // padding relies on.
        return int(Items->Count());
    });
    QList<TClaimCell> Blank;
    for (int32_t Edge : ScheduleEdges)
        Blank << Empty(Edge, Box);
    // With 30 rows written, 8 blank ones follow. The blank row has the same eight edges as the
    // lines, so the column rules run on unbroken.
    PadRows(Written, ScheduleRows, Blank);

    TCasePlanSchedules* S = Doc->Schedules();
    // The label covers the date and event columns, and the six figures stand on the remaining
    // edges in the order of the advocates above.
    Row({}, {Text(5100, Box, "{\\b Totals}", paRight),
             Cell(6000, Box, D(S->TotalSolicitorAnticipatedAttendanceEventsStr()), paCentre),
             Cell(6900, Box, D(S->TotalSolicitorActualAttendanceEventsStr()), paCentre),
             Cell(7800, Box, D(S->TotalCounselLeaderOverallAnticipatedEventsStr()), paCentre),
             Cell(8700, Box, D(S->TotalCounselLeaderOverallActualEventsStr()), paCentre),
             Cell(9600, Box, D(S->TotalCounselJuniorOverallAnticipatedEventsStr()), paCentre),
             Cell(10500, Box, D(S->TotalCounselJuniorOverallActualEventsStr()), paCentre)});
    // Turned off before the closing row, so that the table is not tied to whatever comes after it.
    RTF()->SetKeepWithNext(false);
    Row({}, {Empty(10500, Box)});
}

// Walks the disbursements for one of the two VAT tables, hands each matching line's text and
// amount to the caller's function to be written, and returns the count that the caller pads from.
// Line must write one row per call or the padding comes out wrong.
int TCasePlanEventsSCUv31Template::DisbursementLines(
    TCasePlan* Doc, bool SubjectToVat, int32_t HeadingEdge,
    const std::function<void(TCasePlanSchItem*, const TRTFText&, const TRTFText&)>& Line)
{
    return WalkParts(Doc, HeadingEdge, [&](TCasePlanPart* Part) {
        int n = 0;
        TExportingList* Disbs = Part->DisbsList();
        for (int i = 0; i < Disbs->Count(); ++i) {
            auto* L = static_cast<TCasePlanSchItem*>(Disbs->GetItem(i));
            // Skips a line when having no VAT equals being asked for VAT. At a rate of 20 the
            // first table takes the line and the second skips it; at 0 it is the other way round.
            // Counsel's disbursements are left out of both tables.
            if (L->WorkType() == ewtCounselDisb || L->VATRate().IsZero() == SubjectToVat)
                continue;
            // An expert's fee is held as a different figure from an ordinary disbursement, so the
            // work type chooses which one is read.
            const QString Amount = L->WorkType() == ewtExpert ? L->ExpertStrEx() : L->DisbursementStrEx();
            Line(L, Phrase(CasePlanPhrases()->Disbs(), L), D(Amount));
            ++n;
        }
        return n;
    });
}

void TCasePlanEventsSCUv31Template::ExportDisbursements(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    const QList<TClaimCell> Blank{Empty(6700, Box), Empty(9400, Box), Empty(10000, Box)};
    // The text arrives as finished RTF and goes in unchanged. The item itself is not needed for
    // these columns, so its parameter has no name.
    auto Line = [&](TCasePlanSchItem*, const TRTFText& Text, const TRTFText& Amount) {
        Row({}, {Cell(6700, Box, Text), Cell(9400, Box, Amount, paRight), Empty(10000, Box)});
    };
    auto Figure = [&](const char* Label, const QString& Amount) {
        Row({}, {Text(6700, Box, Label, paRight), Cell(9400, Box, D(Amount), paRight), Empty(10000, Box)});
    };
    Row({}, {Text(10000, Box, "{\\fs32\\b G.Disbursements}")});
    Row({}, {Text(6700, Box, "{\\fs32\\b Disbursements subject to VAT}"), Text(9400, Box, "{\\b \xc2\xa3:p}", paCentre),
             Text(10000, Box, "{\\fs16 For office use only}")});
    // The inner call writes the lines while the argument is being worked out, so they stand above
    // the blank rows that PadRows then adds.
    PadRows(DisbursementLines(Doc, true, 10000, Line), DisbursementRows, Blank);
    // These figures come from the schedules, not from the lines just written, so the selection of
    // lines above has to agree with the schedules' own.
    Figure("{\\b Sub Total}", S->DisbursementEventsSubjectToVatAmountStrEx());
    Figure("{\\b VAT}", S->DisbursementEventsVatAmountStrEx());
    Figure("{\\b Total}", S->DisbursementEventsSubjectToVatTotalAmountStrEx());
    Row({}, {Text(6700, Box, "{\\b Disbursements not subject to VAT}"), Empty(9400, Box), Empty(10000, Box)});
    PadRows(DisbursementLines(Doc, false, 10000, Line), DisbursementRows, Blank);
    Figure("{\\b Total}", S->DisbursementEventsNotSubjectToVatAmountStrEx());
    Row({}, {Empty(10000)});
    Row({}, {Cell(10000, NoRules, SCUBold(F(kr::caseplanwording::EventsDisbursementsNote.Rtf)))});
    Row({}, {Empty(10000)});
}

// Writes one advocate's rows of the costs summary. The switch collects everything that differs
// between the advocates, and the rows below it are then common to all, apart from the solicitor's
// labels and non-attendance rows.
void TCasePlanEventsSCUv31Template::ExportAdvocateBlock(TCasePlan* Doc, TAdvocate Who)
{
    TCasePlanSchedules* S = Doc->Schedules();
    // Starts out null and is read right after the switch, so an advocate added to the enumeration
    // needs a case of its own.
    const std::vector<std::unique_ptr<TCasePlanEvents>>* Bands = nullptr;
    Currency Uplift;
    QString UpliftStr, Overall, Description;
    switch (Who) {
    case TAdvocate::Solicitor:
        Bands = &S->SolicitorEvents();
        Uplift = S->SolicitorUplift();
        UpliftStr = S->SolicitorUpliftStr();
        Overall = S->SolicitorOverallEventsAmountStr();
        Description = Doc->SolicitorEventsDescription();
        break;
    case TAdvocate::JuniorCounsel:
        Bands = &S->JuniorEvents();
        Uplift = S->JuniorCounselUplift();
        UpliftStr = S->JuniorCounselUpliftStr();
        Overall = S->CounselJuniorOverallEventsAmountStr();
        Description = Doc->JuniorCounselEventsDescription();
        break;
    case TAdvocate::LeadingCounsel:
        Bands = &S->LeaderEvents();
        Uplift = S->LeadingCounselUplift();
        UpliftStr = S->LeadingCounselUpliftStr();
        Overall = S->CounselLeaderOverallEventsAmountStr();
        Description = Doc->LeadingCounselEventsDescription();
        break;
    }
    const bool Solicitor = Who == TAdvocate::Solicitor;
    // A loop for each kind of event groups the rows by kind, not by band. Two bands A and B give A
    // Events, B Events, then for a solicitor both non-attendance rows, then both under run rows
    // and both over run rows.
    for (const auto& Band : *Bands)
        ExportEventKindRow(Band->Event(), Solicitor ? SolicitorEventsLabel(Doc, *Band) : D(Band->Description()) + F(" Events"),
                           true);
    if (Solicitor)
        for (const auto& Band : *Bands)
            ExportEventKindRow(Band->NoAttendance(), D(Band->Description()) + F(" Non-attendance Events"), true);
    for (const auto& Band : *Bands)
        ExportEventKindRow(Band->UnderRun(), D(Band->Description()) + F(" under run days"), true);
    for (const auto& Band : *Bands)
        ExportEventKindRow(Band->OverRun(), D(Band->Description()) + F(" over run days"), true);
    // The total stands only under the uplift it includes.
    if (Uplift.IsZero())
        return;
    Row({}, {Text(4760, Box, "Uplift @ 5%"), Empty(5550, Box), Empty(7760, Box), Cell(10000, Box, D(UpliftStr), paRight)});
    // The gap before the word Total is a hook for the solicitor only; counsel's rows have a plain
    // space.
    const char* Gap = Solicitor ? SolicitorTotalGap() : " ";
    Row({}, {Cell(4760, Box, SCUBold(D(Description) + F(Gap) + F("Total"))), Empty(5550, Box), Empty(7760, Box),
             Cell(10000, Box, SCUBold(D(Overall)), paRight)});
}

void TCasePlanEventsSCUv31Template::ExportCostsSummary(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    Row({}, {Text(10000, Box,
                  "{\\fs32{\\b H. Costs Summary} (all figures ex VAT.)} \\line See guidance for event rate for "
                  "solicitor advocate and lead junior")});
    // Junior counsel comes before leading counsel here, whereas the schedule of events has them
    // the other way round.
    ExportAdvocateBlock(Doc, TAdvocate::Solicitor);
    ExportAdvocateBlock(Doc, TAdvocate::JuniorCounsel);
    ExportAdvocateBlock(Doc, TAdvocate::LeadingCounsel);
    // The net figure is used because the whole summary is stated without VAT.
    Row({}, {Text(7760, Box, DisbursementsLabel()), Cell(10000, Box, D(S->DisbursementEventsNEtAmountStrEx()), paRight)});
    // The total holds the previous solicitors' costs: their row stands
    // above it, so that the total is the sum of the rows it closes.
    if (S->HasPRevSolEvents())
        Row({}, {Text(7760, Box, "{\\b Previous Solicitor Costs}"),
                 Cell(10000, Box, D(S->PrevSolEventsAmountStr()), paRight)});
    Row({}, {Text(7760, Box, "{\\b Total Costs}"), Cell(10000, Box, D(S->TotalEventsAmountStrEx()), paRight)});
    Row({}, {Empty(10000, TopAndBottom)});
}

void TCasePlanEventsSCUv31Template::ExportCaseManagement(TCasePlan* Doc)
{
    // The names are escaped before their lines are counted and padded, and the result goes in as
    // RTF. Escaping it again would print the control words as text.
    const TRTFText Team =
        F(PadToLinesPlusOne(TeamPersonnelLines, TRTFText::Plain(Doc->TeamPersonnel(true)).Rtf(), CaseTextWidth));
    Row({}, {Text(10000, Box, "{\\fs32\\b I. Case Management Information}")});
    Row({}, {Text(10000, Box,
                  "{\\b Team Personnel - Names and Initials} (including Solicitors' Employees, Experts and Counsel "
                  "and/or Solicitor Advocate")});
    Row({}, {Cell(10000, Box, Team)});
    Row({}, {Empty(10000, TopAndBottom)});
    // The whole declaration is one cell, with line breaks leaving the room for the signature.
    Row({}, {Text(10000, Box,
                  "{\\b Confirmation to be signed when billing: \\line\\line I confirm the events listed in Section F "
                  "of this case plan actually occurred and were attended as indicated. \\line\\line Signed "
                  "\\line\\line On behalf of \\line }")});
    Row({}, {Empty(10000, TopOnly)});
}

void TCasePlanEventsSCUv31Template::ExportNotesOnCompletion(TCasePlan*)
{
    namespace W = kr::caseplanwording;
    struct TNote
    {
        const char* Question;
        // Held by reference, so the wording must outlive the table; the entries below name
        // constants of the wording namespace.
        const W::TCasePlanWording& Answer;
    };
    const TNote Notes[] = {
        {"{\\b What happens if the number of agreed events changes?}", W::EventsAnswerEventsChange},
        {"{\\b How much detail do I need to include for disbursements?}", W::EventsAnswerDisbursementsDetail},
        {"{\\b What happens on billing?}", W::EventsAnswerBilling},
    };
    Row({}, {Text(10500, NoRules, "{\\fs32\\b \\ul Notes on completion}")});
    Row({}, {Empty(10500)});
    for (size_t i = 0; i < std::size(Notes); ++i) {
        Row({}, {Text(10500, NoRules, Notes[i].Question)});
        Row({}, {Empty(10500)});
        Row({}, {Cell(10500, NoRules, TextToRTF(F(Notes[i].Answer.Rtf)))});
        // The spacer stands only between notes: three notes give two of them, and nothing trails
        // the last answer.
        if (i + 1 < std::size(Notes))
            Row({}, {Empty(10500)});
    }
}
