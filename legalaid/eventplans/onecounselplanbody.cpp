/*
 * Writes an events case plan section by section as rows of bordered RTF cells, in the order
 * ExportSections sets. Amounts and totals are read from the plan and its schedules and never added
 * up here, so a list and the total under it agree only while both pick the same lines. The listing
 * methods go through WalkParts, which adds part headings and passes over previous solicitors'
 * parts, then give the row count to PadRows to fill the table to its least height. Form L loops
 * over the parts itself, because it needs the very parts that walk leaves out. Widths and wording
 * that vary between forms come from OneCounselLayout and the frame's virtual values.
 */
#include "legalaid/eventplans/onecounselplanbody.h"

#include "core/framework/texthelpers.h"
#include "export/model/exportingschitem.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "writers/rtfengine.h"

#include <algorithm>

using namespace kr::claimcell;
using namespace kr::caseplancell;
using namespace kr::eventplan;

namespace kr::onecounsel {

// Right edges, not widths: the event column runs from 1250 to 4200 and is 2950 twips wide. Entries
// 2 and 3 are the solicitor's anticipated and actual columns, 4 and 5 counsel's. A cell that ends
// on entry 3 straight after entry 1 therefore spans both solicitor columns, as the heading and
// totals rows do.
constexpr int32_t ScheduleEdges[7] = {1250, 4200, 5600, 6800, 8200, 9400, 10500};
// Least row counts, not limits: a longer list simply runs on. Part heading rows count towards
// them.
constexpr int ScheduleRows = 36;
constexpr int ListingRows = 14;
constexpr int NarrativeLines = 25;
constexpr int TeamLines = 10;
constexpr int HearingRows = 5;
constexpr int32_t FormMEdges[5] = {1700, 4000, 6000, 8000, 10000};

// Bold and Small take text that is already RTF and wrap it in a group, so the formatting ends at
// the closing brace. Data text must be escaped before it gets here, as D does for the callers.
TRTFText Bold(const TRTFText& T) { return F(QStringLiteral("{\\b ") + T.Rtf() + u'}'); }
TRTFText Small(const TRTFText& T) { return F(QStringLiteral("{\\fs16 ") + T.Rtf() + u'}'); }
// A line that is not pre-agreed leaves its cell empty rather than saying "No".
TRTFText Yes(bool On) { return On ? F("Yes") : TRTFText(); }

} // namespace kr::onecounsel

namespace oc = kr::onecounsel;

// ---- Form L's and Form M's small pieces ------------------------------------------------------

void kr::eventplan::AddClaimedKind(QString& Text, const char* Kind)
{
    // The joining word goes in only between two kinds, so callers can test each kind in turn
    // without knowing whether it is the first: "Profit Costs", then "Profit Costs plus Events".
    if (!Text.isEmpty())
        Text += QStringLiteral(" plus ");
    Text += QString::fromLatin1(Kind);
}

namespace {

// Returns a fragment that is valid only inside a group the caller has opened and will close. Form
// L puts it between "{\b Solicitor - " or "{\b Counsel - " and a final brace.
QString ClaimedKinds(QString Kinds, const char* AllKinds)
{
    // With no kind marked, all the choices are printed for deletion by hand. The "}{" ends the
    // caller's bold group and opens a plain one for the small note, and the caller's own closing
    // brace then ends that one. Taking out either brace would unbalance the document.
    if (Kinds.isEmpty())
        return QString::fromLatin1(AllKinds) + QStringLiteral(" Claimed}{\\line \\fs16 Delete as appropriate");
    return Kinds + QStringLiteral(" claimed \\line");
}

} // namespace

// The tests run in the order of the fallback list, so a part with profit costs and events gives
// "Profit Costs plus Events claimed", and one with nothing marked gives "Profit Costs / Fixed Fee
// / Events Claimed" with the delete note.
QString kr::eventplan::SolicitorClaimedKinds(const TCasePlanPart& Part)
{
    QString Kinds;
    if (Part.PrevSolProfitCosts())
        AddClaimedKind(Kinds, "Profit Costs");
    if (Part.PrevSolFixedFee())
        AddClaimedKind(Kinds, "Fixed Fee");
    if (Part.PrevSolEvents())
        AddClaimedKind(Kinds, "Events");
    return ClaimedKinds(Kinds, "Profit Costs / Fixed Fee / Events");
}

// There is no separate case for both: two marked kinds come out as "FAS plus Events claimed". The
// word "Both" appears only in the list offered when neither is marked.
QString kr::eventplan::CounselClaimedKinds(const TCasePlanPart& Part)
{
    QString Kinds;
    if (Part.PrevSolCounselFAS())
        AddClaimedKind(Kinds, "FAS");
    if (Part.PrevSolCounselEvents())
        AddClaimedKind(Kinds, "Events");
    return ClaimedKinds(Kinds, "FAS / Events / Both");
}

// Both has to be tested first, or a hearing attended by the two would be reported as the
// solicitor's alone. Neither gives an empty cell.
QString kr::eventplan::PrevSolAttendance(const TCasePlanSchItem& Hearing)
{
    const bool Sol = Hearing.EventsPrevSolSolicitor();
    const bool Counsel = Hearing.EventsPrevSolCounsel();
    if (Sol && Counsel)
        return QStringLiteral("Both");
    if (Sol)
        return QStringLiteral("Solicitor");
    if (Counsel)
        return QStringLiteral("Counsel");
    return QString();
}

QList<TFormMLine> kr::eventplan::FormMLines(const TCasePlanPart& Part)
{
    QList<TFormMLine> Lines;
    // A previous solicitor's part has no lines on Form M, whatever its list holds.
    if (Part.PartType() == cptPrevSol)
        return Lines;
    TExportingList* FAS = Part.EventsFAS();
    // The part may have no list at all, which gives no lines. Each entry points at the plan's own
    // item and owns nothing, so the result must not outlive the plan. Whether a line is
    // anticipated depends on its part alone: every line of a future part is, and no line of any
    // other.
    for (int i = 0; FAS && i < FAS->Count(); ++i)
        Lines << TFormMLine{static_cast<const TExportingSchItem*>(FAS->GetItem(i)), Part.PartType() == cptFuture};
    return Lines;
}

// ---- The document --------------------------------------------------------------------------------

void TCasePlanEventsOneCounselBody::ExportSections(TCasePlan* Doc)
{
    // Everything goes into one RTF section, so the parts are separated by page breaks written here
    // and not by the methods themselves. The costs summary and the case management box have no
    // break between them and run on together.
    Section([&] {
        TkrRTFEngine* W = RTF();
        TCasePlanSchedules* S = Doc->Schedules();
        ExportTitle(Doc);
        ExportCaseInformation(Doc);
        W->NewPage();
        ExportScheduleOfEvents(Doc);
        W->NewPage();
        ExportExpertFees(Doc);
        W->NewPage();
        ExportDisbursements(Doc);
        W->NewPage();
        ExportCostsSummary(Doc);
        ExportCaseManagement(Doc);
        // The three optional forms follow the same pattern: a page declaring itself blank, then a
        // fresh page for the form. Both belong inside the test, or a plan without such events
        // would end in empty pages.
        if (S && S->HasCounselFGFEvents()) {
            ExportBlankPage();
            W->NewPage();
            ExportCounselClaims(Doc);
        }
        if (S && S->HasPRevSolEvents()) {
            ExportBlankPage();
            W->NewPage();
            ExportPreviousSolicitors(Doc);
        }
        if (S && S->HasEventsFAS()) {
            ExportBlankPage();
            W->NewPage();
            ExportFASPayments(Doc);
        }
    });
}

void TCasePlanEventsOneCounselBody::ExportCaseInformation(TCasePlan* Doc)
{
    namespace W = kr::caseplanwording;
    // This layout prints a prompt line over every box, where the others
    // print four: the objectives' box gives up three rows so that sections
    // B to E, and the page break after them, still end on their page.
    const QStringList Texts = FitCaseInformationTexts(*Doc, 3);
    // An index past the end of the list gives an empty text. The texts come back unescaped, so D
    // is applied here, after the fitting has counted their lines.
    auto Fitted = [&](int i) { return D(Texts.value(i)); };
    // Counted once escaped: the summary's own line breaks have become
    // control words.
    const TRTFText Summary =
        F(PadToLinesPlusOne(oc::NarrativeLines, TRTFText::Plain(Doc->Narrative()).Rtf(), CaseTextWidth));
    // An empty row ruled only on top or only at the bottom closes the table above or opens the one
    // below, with the unruled title between them.
    Row({}, {Empty(10000, TopOnly)});
    Row({}, {Text(10000, NoRules, "{\\fs32\\b CASE INFORMATION}")});
    Row({}, {Empty(10000, BottomOnly)});
    Row({}, {Text(10000, Box, "{\\fs32\\b A. Brief Summary of Case}")});
    Row({}, {Cell(10000, OpenBottom, oc::Small(F("Level of Court: ") + D(Doc->CourtLevel())))});
    Row({}, {Text(10000, OpenBottom,
                  "{\\fs16 A short description of the history of the case and level of court heard at:}")});
    // The prompt row above has no bottom rule and this one no top rule, so the two read as one
    // box. Changing one of the pair alone would draw a line through it or leave it open.
    Row({}, {Cell(10000, OpenTop, Summary)});
    Row({}, {Text(10000, Box, "{\\fs32\\b Estimated Pre-Contract Costs}")});
    Row({}, {Cell(10000, OpenBottom, oc::Small(F(W::EventsPreContractGuidance.Rtf)))});
    auto Figure = [&](const char* Label, const QString& Amount) {
        Row({}, {Text(6660, Box, Label), Cell(10000, Box, D(Amount))});
    };
    Figure("{\\b Profit Costs Pre-Contract}", Doc->EventsPreContractProfitStr());
    Figure("{\\b Counsel Fees Pre-Contract}", Doc->EventsPreContractCounselStr());
    Figure("{\\b Disbursements/Experts Pre-Contract}", Doc->EventsPreContractDisbsStr());
    Figure("{\\b TOTAL PRE-CONTRACT}", Doc->EventsPreContractTotalStr());
    // Section A has the first page of this part to itself; the six fitted texts are measured to
    // share the page that starts here.
    RTF()->NewPage();
    const char* Prompt[6] = {"{\\fs16 What do you hope to achieve for your client:}",
                             "{\\fs16 The legal issues are:}",
                             "{\\fs16 The favourable facts are:}",
                             "{\\fs16 The unfavourable facts are:}",
                             "{\\fs16 Not required where representing a child or person with parental responsibility:}",
                             "{\\fs16 Not required where representing a child or person with parental responsibility:}"};
    const char* Heading[6] = {"{\\fs32\\b B. Objectives}", "{\\fs32\\b C. Case Analysis}", nullptr, nullptr,
                              "{\\fs32\\b D. Funding Code Assessment}", "{\\fs32\\b E. Case Theory}"};
    // Prompt, Heading and the fitted texts are parallel lists in the order objectives, legal
    // issues, favourable facts, unfavourable facts, funding code, case theory. A null heading
    // means the box continues the section above, so both boxes of facts stand under C.
    for (int i = 0; i < 6; ++i) {
        if (Heading[i])
            Row({}, {Text(10000, Box, Heading[i])});
        Row({}, {Text(10000, OpenBottom, Prompt[i])});
        Row({}, {Cell(10000, OpenTop, Fitted(i))});
    }
}

void TCasePlanEventsOneCounselBody::ExportScheduleOfEvents(TCasePlan* Doc)
{
    const auto& E = oc::ScheduleEdges;
    Row({}, {Text(10500, Box, "{\\fs32\\b F. Chronological Schedule of Events \\line}")});
    // The date and event heads start a merge that the cells on the same edges in the next row
    // continue, so each reads as one cell two rows high. The edges in both rows must stay the
    // same.
    Row({}, {M(Text(E[0], Box, "{\\b Date}", paCentre), mtFirst), M(Text(E[1], Box, "{\\b Event}", paCentre), mtFirst),
             Cell(E[3], Box, oc::Bold(D(Doc->SolicitorEventsDescription())), paCentre),
             Cell(E[5], Box, oc::Bold(D(Doc->JuniorCounselEventsDescription())), paCentre),
             Text(E[6], Box, "{\\fs16 Pre-Agreed?}")});
    Row({}, {M(Empty(E[0], Box), mtMerge), M(Empty(E[1], Box), mtMerge),
             Text(E[2], Box, "{\\b Anticipated}", paCentre), Text(E[3], Box, "{\\b Actual}", paCentre),
             Text(E[4], Box, "{\\b Anticipated}", paCentre), Text(E[5], Box, "{\\b Actual}", paCentre),
             Empty(E[6], Box)});
    // The last rows, the totals and the note under them on one page.
    const TRTFKeepWithNext Keep(RTF(), false);
    // The rows have to be counted before any is written. The larger number is what the walk and
    // the padding will produce together: 20 walked rows become 36 and the kept two are blanks,
    // while 50 stay 50 and the kept two come from the walk. The callback below must go on writing
    // exactly one row a line, or the keep would start at the wrong row.
    KeepLastRows(std::max(WalkedRows(Doc), oc::ScheduleRows), RowsKeptWithTotals);
    // Part headings stop at 9400, short of the pre-agreed column.
    const int Written = WalkParts(Doc, E[5], [&](TCasePlanPart* Part) {
        const bool Future = Part->PartType() == cptFuture;
        TExportingList* Items = Part->Items();
        for (int i = 0; i < Items->Count(); ++i) {
            auto* Line = static_cast<TCasePlanSchItem*>(Items->GetItem(i));
            const TAdvocateCells Sol = AdvocateCells(*Line, TAdvocate::Solicitor, Future);
            const TAdvocateCells Jun = AdvocateCells(*Line, TAdvocate::JuniorCounsel, Future);
            Row({}, {Cell(E[0], Box, Phrase(CasePlanPhrases()->Date(), Line)), Cell(E[1], Box, D(Line->Description())),
                     Cell(E[2], Box, D(Sol.Anticipated), paCentre), Cell(E[3], Box, D(Sol.Actual), paCentre),
                     Cell(E[4], Box, D(Jun.Anticipated), paCentre), Cell(E[5], Box, D(Jun.Actual), paCentre),
                     Cell(E[6], Box, oc::Yes(Line->PreAgreed()), paRight)});
        }
        // Only the part's own lines are returned; WalkParts adds the heading rows to the total it
        // gives back.
        return int(Items->Count());
    });
    QList<TClaimCell> Blank;
    for (int32_t Edge : E)
        Blank << Empty(Edge, Box);
    PadRows(Written, oc::ScheduleRows, Blank);
    TCasePlanSchedules* S = Doc->Schedules();
    // Each figure spans an advocate's anticipated and actual columns, so it stands for the two
    // together.
    Row({}, {Text(E[1], Box, "{\\b Totals}", paRight),
             Cell(E[3], Box, D(QString::number(S->TotalSolicitorAttendanceEvents())), paCentre),
             Cell(E[5], Box, D(QString::number(S->TotalCounselJuniorOverallEvents())), paCentre), Empty(E[6], Box)});
    Row({}, {Empty(10500, TopOnly)});
    // The keep ends before the note is written, since the note is the last line that belongs with
    // the totals. Left on, it would tie the note to whatever follows it as well.
    RTF()->SetKeepWithNext(false);
    Row({}, {Text(10500, NoRules,
                  "{\\b\\fs28 Please indicate in the right-hand column if these costs have been approved in a previous "
                  "case plan.}")});
}

// Lists the disbursement lines of one work type with or without VAT and returns the rows written,
// headings included, ready for PadRows. The caller's Line must write exactly one row, because each
// call is counted as one.
int TCasePlanEventsOneCounselBody::ListDisbursements(TCasePlan* Doc, TExportWorkType Kind, bool SubjectToVat,
                                                     const std::function<void(TCasePlanSchItem*)>& Line)
{
    return WalkParts(Doc, 10500, [&](TCasePlanPart* Part) {
        int n = 0;
        TExportingList* Disbs = Part->DisbsList();
        for (int i = 0; i < Disbs->Count(); ++i) {
            auto* L = static_cast<TCasePlanSchItem*>(Disbs->GetItem(i));
            // Equal values mean the wrong list: a zero rate is skipped when SubjectToVat is true,
            // and a rate above zero when it is false. Each line of the wanted type thus lands in
            // exactly one of a section's two lists.
            if (L->WorkType() != Kind || L->VATRate().IsZero() == SubjectToVat)
                continue;
            Line(L);
            ++n;
        }
        return n;
    });
}

void TCasePlanEventsOneCounselBody::ExportExpertFees(TCasePlan* Doc)
{
    // The layout is held in a local because both its edges and its two list headings are used down
    // to the end of the method.
    const TOneCounselLayout L = OneCounselLayout();
    const auto& E = L.ExpertEdges;
    TCasePlanSchedules* S = Doc->Schedules();
    const QList<TClaimCell> Blank{Empty(E[0], Box), Empty(E[1], Box), Empty(E[2], Box), Empty(E[3], Box)};
    auto Head = [&](const char* Title) {
        Row({}, {Text(E[0], Box, Title), Text(E[1], Box, "{\\b Hourly Rate}", paCentre),
                 Text(E[2], Box, "{\\b Total Cost}", paCentre), Text(E[3], Box, "{\\fs16 Pre-Agreed?}")});
    };
    auto Line = [&](TCasePlanSchItem* X) {
        Row({}, {Cell(E[0], Box, Phrase(CasePlanPhrases()->Disbs(), X)), Cell(E[1], Box, D(X->RateStr())),
                 Cell(E[2], Box, D(X->ExpertStrEx()), paRight), Cell(E[3], Box, oc::Yes(X->PreAgreed()), paRight)});
    };
    auto Figure = [&](const char* Label, const QString& Amount) {
        Row({}, {Text(E[0], Box, Label, paRight), Empty(E[1], Box), Cell(E[2], Box, D(Amount), paRight),
                 Empty(E[3], Box)});
    };
    Row({}, {Text(10500, Box, "{\\fs32\\b G. Expert Fees}")});
    Head(L.ExpertsWithVatHead);
    // The walk runs first as the argument, so its rows are already out when the blanks follow.
    // Three lines under two part headings make 5 rows and leave 9 blanks to reach 14; with 14 or
    // more none is added.
    PadRows(ListDisbursements(Doc, ewtExpert, true, Line), oc::ListingRows, Blank);
    Figure("{\\b Sub Total}", S->ExpertEventsSubjectToVatAmountStrEx());
    Figure("{\\b VAT}", S->ExpertEventsVatAmountStrEx());
    Figure("{\\b Total}", S->ExpertEventsSubjectToVatTotalAmountStrEx());
    // The list without VAT needs only a total, having no tax to show between a sub-total and a
    // total.
    Head(L.ExpertsWithoutVatHead);
    PadRows(ListDisbursements(Doc, ewtExpert, false, Line), oc::ListingRows, Blank);
    Figure("{\\b Total}", S->ExpertEventsNotSubjectToVatAmountStrEx());
    Row({}, {Empty(10500)});
    Row({}, {Text(10500, NoRules,
                  "{\\b Please indicate in the right-hand column if these costs have been agreed, either by prior "
                  "authority or in a previous case plan.}")});
}

void TCasePlanEventsOneCounselBody::ExportDisbursements(TCasePlan* Doc)
{
    // This table has no rate column, so it has three edges where the expert table has four. Blank,
    // Head, Line and Figure must all keep to three cells.
    const auto& E = OneCounselLayout().DisbursementEdges;
    TCasePlanSchedules* S = Doc->Schedules();
    const QList<TClaimCell> Blank{Empty(E[0], Box), Empty(E[1], Box), Empty(E[2], Box)};
    auto Head = [&](const char* Title) {
        Row({}, {Text(E[0], Box, Title), Text(E[1], Box, "{\\b Cost}", paCentre),
                 Text(E[2], Box, "{\\fs16 Pre-Agreed?}")});
    };
    auto Line = [&](TCasePlanSchItem* X) {
        // The description comes from the same Disbs phrase as in the expert list, but the amount
        // from DisbursementStrEx and not ExpertStrEx.
        Row({}, {Cell(E[0], Box, Phrase(CasePlanPhrases()->Disbs(), X)),
                 Cell(E[1], Box, D(X->DisbursementStrEx()), paRight),
                 Cell(E[2], Box, oc::Yes(X->PreAgreed()), paRight)});
    };
    auto Figure = [&](const char* Label, const QString& Amount) {
        Row({}, {Text(E[0], Box, Label, paRight), Cell(E[1], Box, D(Amount), paRight), Empty(E[2], Box)});
    };
    Row({}, {Text(10500, Box, "{\\fs32\\b H. Disbursements}")});
    Head("{\\fs32\\b Disbursements subject to VAT}");
    PadRows(ListDisbursements(Doc, ewtDisb, true, Line), oc::ListingRows, Blank);
    Figure("{\\b Sub Total}", S->OtherDisbsEventsSubjectToVatAmountStrEx());
    Figure("{\\b VAT}", S->OtherDisbsEventsVatAmountStrEx());
    Figure("{\\b Total}", S->OtherDisbsEventsSubjectToVatTotalAmountStrEx());
    Head("{\\fs32\\b Disbursements not subject to VAT}");
    PadRows(ListDisbursements(Doc, ewtDisb, false, Line), oc::ListingRows, Blank);
    Figure("{\\b Total}", S->OtherDisbsEventsNotSubjectToVatAmountStrEx());
    Row({}, {Empty(10500)});
    Row({}, {Text(10500, NoRules,
                  "{\\b Please indicate in the appropriate column if these figures have been agreed, either by prior "
                  "authority or in a previous case plan.}")});
}

// ---- Section I -----------------------------------------------------------------------------------

void TCasePlanEventsOneCounselBody::CostsSummaryHead()
{
    Row({}, {Text(10000, Box, "{\\fs32{\\b I. Costs Summary} (all figures ex VAT.)}")});
    // The event-kind rows that follow take their edges from EventKindEdges and not from here.
    // Heads and rows line up only while that gives 4140, 5560, 8100 and 10000 too.
    Row({}, {Text(4140, Box, "{\\b TYPE OF COSTS}", paCentre), Text(5560, Box, "{\\b NO. OF EVENTS}", paCentre),
             Text(8100, Box, "{\\b EVENT RATE APPLIED}", paCentre), Text(10000, Box, "{\\b TOTAL}", paCentre)});
    Row({}, {Text(10000, Box, "{\\b Profit Costs}")});
}

void TCasePlanEventsOneCounselBody::UpliftRow(const Currency& Uplift, const QString& Amount)
{
    // The amount itself decides whether the row appears; the text is only printed. The 5% is fixed
    // wording and nothing is worked out from it.
    if (Uplift.IsZero())
        return;
    Row({}, {Text(4140, Box, "Uplift @ 5%"), Empty(5560, Box), Empty(8100, Box), Cell(10000, Box, D(Amount), paRight)});
}

void TCasePlanEventsOneCounselBody::JuniorCounselRows(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    Row({}, {Cell(10000, Box, oc::Bold(D(Doc->JuniorCounselEventsDescription())))});
    const auto& Tallies = S->JuniorEvents();
    // The first tally's row is printed even with no events, so the block is never just a heading;
    // later tallies are dropped when empty. Over-run and under-run rows have loops of their own so
    // that rows of one kind stand together instead of being grouped by tally.
    for (size_t i = 0; i < Tallies.size(); ++i)
        ExportEventKindRow(Tallies[i]->Event(), F("Number of ") + D(Tallies[i]->Description()) + F(" Events"), i > 0);
    for (const auto& T : Tallies)
        ExportEventKindRow(T->OverRun(), D(T->Description()) + F(" Over-run Days"), true);
    for (const auto& T : Tallies)
        ExportEventKindRow(T->UnderRun(), D(T->Description()) + F(" Under-run Days"), true);
    UpliftRow(S->JuniorCounselUplift(), S->JuniorCounselUpliftStr());
}

void TCasePlanEventsOneCounselBody::CostsSummaryTail(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    auto Figure = [&](const char* Label, const QString& Amount) {
        Row({}, {Text(8100, Box, Label), Cell(10000, Box, D(Amount), paRight)});
    };
    Figure(OneCounselLayout().DisbursementsLabel, S->DisbursementEventsNEtAmountStrEx());
    Figure("{\\b Total of Forms K and L (if required)}", S->PrevSolAndCounselFGFEventsAmountStrEx());
    // Form M's line needs both the plan's FAS setting and an amount other than zero. The total
    // below is read from the schedules, so hiding this line does not change it.
    if (Doc->WantFAS() && !S->EventsFASAmount().IsZero())
        Figure("{\\b Total of Form M}", S->EventsFASAmountStr());
    Figure("{\\b Total Costs}", S->TotalEventsAmountStrEx());
    Row({}, {Empty(10000, TopAndBottom)});
}

// The head must come first, since it ends with the Profit Costs row these solicitor rows belong
// under. Uplift follows the solicitor's rows and comes before counsel's, which have an uplift row
// of their own.
void TCasePlanEventsOneCounselBody::ExportCostsSummary(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    CostsSummaryHead();
    const auto& Tallies = S->SolicitorEvents();
    for (size_t i = 0; i < Tallies.size(); ++i)
        ExportEventKindRow(Tallies[i]->Event(), F("Number of ") + D(Tallies[i]->Description()) + F(" Events"), i > 0);
    for (const auto& T : Tallies)
        ExportEventKindRow(T->NoAttendance(), D(T->Description()) + F(" Non-attendance Events"), true);
    for (const auto& T : Tallies)
        ExportEventKindRow(T->OverRun(), D(T->Description()) + F(" Over-run Days"), true);
    for (const auto& T : Tallies)
        ExportEventKindRow(T->UnderRun(), D(T->Description()) + F(" Under-run Days"), true);
    UpliftRow(S->SolicitorUplift(), S->SolicitorUpliftStr());
    JuniorCounselRows(Doc);
    CostsSummaryTail(Doc);
}

// The same summary for a solicitor whose advocacy and attendance with counsel are counted apart.
// The head, counsel's rows and the closing figures are shared with ExportCostsSummary, so a change
// to those reaches both.
void TCasePlanEventsOneCounselBody::ExportAdvocateCostsSummary(TCasePlan* Doc, bool FirstAlways)
{
    TCasePlanSchedules* S = Doc->Schedules();
    CostsSummaryHead();
    const auto& Tallies = S->SolicitorEvents();
    // The last argument means skip if none. With FirstAlways the first tally gives false and is
    // always printed; without it even the first row goes when it has no events.
    for (size_t i = 0; i < Tallies.size(); ++i)
        ExportEventKindRow(Tallies[i]->Event(), F("Number of ") + D(Tallies[i]->Description()) + F(" Advocacy Events"),
                           !(FirstAlways && i == 0));
    // One pass is one kind of row: the getter that fetches the item from a tally, and the words
    // either side of the tally's description. A new kind needs only a new entry, and the order of
    // the entries is the printed order.
    struct TPass
    {
        TCasePlanEventItem* (TCasePlanEvents::*Item)() const;
        const char* Before;
        const char* After;
    };
    const TPass Passes[] = {
        {&TCasePlanEvents::EventWithCounsel, "Number of ", " Events With Counsel"},
        {&TCasePlanEvents::NoAttendance, "", " Non-attendance Events"},
        {&TCasePlanEvents::OverRun, "", " Advocacy Over-run Days"},
        {&TCasePlanEvents::OverRunWithCounsel, "", " Attendance With Counsel Over-run Days"},
        {&TCasePlanEvents::UnderRun, "", " Advocacy Under-run Days"},
        {&TCasePlanEvents::UnderRunWithCounsel, "", " Attendance with Counsel Under-run Days"},
    };
    // Passes are the outer loop, so all tallies of one kind are printed before the next kind
    // begins. Swapping the loops would group the rows by tally.
    for (const TPass& P : Passes)
        for (const auto& T : Tallies)
            ExportEventKindRow(((*T).*P.Item)(), F(P.Before) + D(T->Description()) + F(P.After), true);
    UpliftRow(S->SolicitorUplift(), S->SolicitorUpliftStr());
    JuniorCounselRows(Doc);
    CostsSummaryTail(Doc);
}

// ---- Section J, Forms L and M --------------------------------------------------------------------

void TCasePlanEventsOneCounselBody::ExportCaseManagement(TCasePlan* Doc)
{
    namespace W = kr::caseplanwording;
    // The names are escaped before padding, so that line breaks are counted as the control words
    // that will be printed. Ten is the height aimed at.
    const TRTFText Team =
        F(PadToLinesPlusOne(oc::TeamLines, TRTFText::Plain(Doc->TeamPersonnel(true)).Rtf(), CaseTextWidth));
    Row({}, {Text(10000, Box, "{\\fs32\\b J. Case Management Information}")});
    Row({}, {Text(10000, Box, OneCounselLayout().TeamHeading)});
    Row({}, {Cell(10000, Box, Team)});
    Row({}, {Empty(10000, TopAndBottom)});
    Row({}, {Text(10000, Box,
                  "{\\b Confirmation to be signed when billing: \\line\\line I confirm that the events listed in "
                  "Section F of this case plan actually occurred and were attended as indicated. \\line\\line Signed "
                  "\\line\\line On behalf of \\line }")});
    Row({}, {Empty(10000, TopOnly)});
    Row({}, {Cell(10000, NoRules, F(QStringLiteral("{\\i ") + QString::fromUtf8(W::VHCCEventsChangeNote.Rtf) + u'}'))});
}

void TCasePlanEventsOneCounselBody::ExportPreviousSolicitors(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    auto Figure = [&](const TRTFText& Label, const QString& Amount) {
        Row({}, {Cell(7370, Box, Label), Cell(10000, Box, D(Amount))});
    };
    Row({}, {Text(10000, Box,
                  "{\\fs32\\b FORM L. Costs of previously instructed solicitors}\\line {\\b\\i NOT REQUIRED WHERE NO "
                  "PREVIOUS FIRMS INSTRUCTED}",
                  paCentre)});
    Row({}, {Empty(10000, TopAndBottom)});
    // WalkParts cannot be used here because it passes over previous solicitors' parts, the only
    // ones this form shows. Every other part is skipped, and each firm gets its own figures and
    // its own table of hearings.
    TExportingList* Parts = S->Parts();
    for (int p = 0; p < Parts->Count(); ++p) {
        auto* Part = static_cast<TCasePlanPart*>(Parts->GetItem(p));
        if (Part->PartType() != cptPrevSol)
            continue;
        Row({}, {Cell(10000, Box, F("{\\b Firm instructed: }") + D(Part->Description()) + F("\\line "))});
        Figure(F(QStringLiteral("{\\b Solicitor - ") + SolicitorClaimedKinds(*Part) + u'}'), Part->PrevSolProfitStr());
        Figure(F("{\\b Disbursements \\line}"), Part->PrevSolDisbsStr());
        Figure(F(QStringLiteral("{\\b Counsel - ") + CounselClaimedKinds(*Part) + u'}'), Part->PrevSolCounselStr());
        Figure(F("{\\b Total Costs \\line}"), Part->PrevSolTotalStr());
        Row({}, {Empty(10000, Box)});
        Row({}, {Text(10000, Box, "{\\b Hearings, Advocates' Meetings and Conferences with Counsel}", paCentre)});
        Row({}, {Text(1800, Box, "{\\b Date}", paCentre), Text(6400, Box, "{\\b Event Type}", paCentre),
                 Text(10000, Box, "{\\b Solicitor/Counsel/Both}", paCentre)});
        TExportingList* Hearings = Part->EventsPrevSolHearings();
        // A part without a hearings list counts as having none and still gets five blank rows.
        // Padding is done firm by firm: two hearings leave three blanks, whatever the other firms
        // have.
        const int Count = Hearings ? int(Hearings->Count()) : 0;
        for (int i = 0; i < Count; ++i) {
            auto* H = static_cast<TCasePlanSchItem*>(Hearings->GetItem(i));
            Row({}, {Cell(1800, Box, D(H->DateStrEx())), Cell(6400, Box, D(H->Description())),
                     Cell(10000, Box, D(PrevSolAttendance(*H)))});
        }
        PadRows(Count, oc::HearingRows, {Empty(1800, Box), Empty(6400, Box), Empty(10000, Box)});
    }
    Row({}, {Empty(10000, TopAndBottom)});
    // Written once after all the firms, from the schedules' own total.
    Figure(F("{\\b TOTAL PREVIOUS FIRMS' COSTS}"), S->PrevSolEventsAmountStr());
}

void TCasePlanEventsOneCounselBody::ExportFormM(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    const auto& E = oc::FormMEdges;
    Row({}, {Text(10000, Box,
                  "{\\fs32\\b FORM M. Projected FAS payments under the 'Alternate Model' trial}\\line {\\b\\i NOT "
                  "REQUIRED WHERE CLAIMING 'STANDARD EVENTS' MODEL}",
                  paCentre)});
    Row({}, {Empty(10000, TopAndBottom)});
    Row({}, {Text(E[0], Box, "{\\b Date}", paCentre), Text(E[1], Box, "{\\b Event}", paCentre),
             Text(E[2], Box, "{\\b Anticipated}", paCentre), Text(E[3], Box, "{\\b Actual}", paCentre),
             Text(E[4], Box, "{\\b Cost}", paCentre)});
    // Only FormMLines decides what is listed, so the number returned must be the size of that same
    // list for the padding to come out right.
    const int Written = WalkParts(Doc, 10000, [&](TCasePlanPart* Part) {
        const QList<TFormMLine> Lines = FormMLines(*Part);
        for (const TFormMLine& L : Lines) {
            const TRTFText X = F("X");
            // Exactly one of the two middle cells gets the X: a line of a future part under
            // Anticipated, any other under Actual.
            Row({}, {Cell(E[0], Box, D(L.Line->DateStrEx())), Cell(E[1], Box, D(L.Line->Description())),
                     Cell(E[2], Box, L.Anticipated ? X : TRTFText(), paCentre),
                     Cell(E[3], Box, L.Anticipated ? TRTFText() : X, paCentre),
                     Cell(E[4], Box, D(L.Line->LumpSumStr()), paRight)});
        }
        return int(Lines.size());
    });
    PadRows(Written, FormMRows, {Empty(E[0], Box), Empty(E[1], Box), Empty(E[2], Box), Empty(E[3], Box), Empty(E[4], Box)});
    // The label covers the first three columns up to 6000, and the amount spans the Actual and
    // Cost columns.
    Row({}, {Text(6000, Box, "{\\b Total} \\line Add to profit costs in Costs Summary", paRight),
             Cell(10000, Box, D(S->EventsFASAmountStr()), paRight)});
}
