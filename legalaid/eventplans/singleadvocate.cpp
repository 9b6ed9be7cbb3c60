/*
 * Writes the single-advocate care case plan as RTF, table row by table row, in five document
 * sections. ExportSections drives the run: it opens the sections in form order and calls page
 * methods, which break the page and then hand over to the methods that write the tables. The
 * listings walk the plan's parts, count the rows they write and fill up with blank rows to a fixed
 * form length. Closing totals come ready-made from the plan's schedules object and are not added
 * up from the rows. Two pieces of state link the steps: the writer's paper size, turned at the
 * start of each later section, and FSectionOpening, which tells PageBreak how to start a page.
 */
#include "legalaid/eventplans/singleadvocate.h"

#include "core/framework/texthelpers.h"
#include "export/options/caseplanexportoptions.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/procstepevents.h"
#include "writers/rtfengine.h"

#include <algorithm>

using namespace kr::claimcell;
using namespace kr::caseplancell;
using kr::caseplanwording::SingleAdvocateEventsChange;
using kr::caseplanwording::SingleAdvocateExpertAuthority;
using kr::caseplanwording::SingleAdvocateExpertStandards;
using kr::caseplanwording::SingleAdvocateJointInstruction;

namespace {

// The schedule of events' rows, blank rows filling what the lines leave.
constexpr int ScheduleRows = 32;

// Border sets for cells that are part of a larger frame. A box made of several rows opens with an
// OpenBottom row, goes on with LeftRight rows and closes with an OpenTop row, so no rule shows
// between them.
constexpr uint8_t LeftRight = TClaimCell::sL | TClaimCell::sR;
constexpr uint8_t RightTop = TClaimCell::sR | TClaimCell::sT;
constexpr uint8_t LeftTop = TClaimCell::sL | TClaimCell::sT;

// The case texts of A and C: escaped, then given line breaks until the box
// holds one line more than Lines (a longer text stays as it is).
TRTFText PaddedBox(const QString& Text, int Lines)
{
    // Escaping has to come before padding: the padding adds RTF line breaks, and escaping those
    // afterwards would print them as text. With Lines at 25, a short narrative is filled up to 26
    // lines. The same CaseTextWidth serves both boxes that use this, the 10000 wide one of A and
    // the 10500 wide one of C.
    return F(PadToLinesPlusOne(Lines, TRTFText::Plain(Text).Rtf(), kr::eventplan::CaseTextWidth));
}

// Cells of Edges, all borders, all empty.
template <size_t N>
QList<TClaimCell> EmptyCells(const int32_t (&Edges)[N])
{
    // N is deduced from the array, so a blank row gets as many cells as the edge list has entries,
    // without a separate count to keep in step.
    QList<TClaimCell> Cells;
    for (int32_t E : Edges)
        Cells << Empty(E, Box);
    return Cells;
}

// Each number is the right edge of a cell, measured from the left of the table, so the schedule's
// Event column is 4200 - 1250 = 2950 wide. These lists shape only the blank rows. The filled rows
// repeat the same edges as literals, so moving a column means changing both, or the rules stop
// lining up where the blank rows begin.
constexpr int32_t ScheduleEdges[] = {1250, 4200, 5600, 6800, 8200, 9400, 10500};
constexpr int32_t InvoiceEdges[] = {1700, 2720, 3680, 4900, 5800, 6700, 7600, 8500, 9400, 10300, 11400, 12500, 14000, 15300};
constexpr int32_t JointEdges[] = {1140, 3680, 6240, 8500, 10500};
constexpr int32_t DisbEdges[] = {5100, 6600, 7900, 9200, 10500};

} // namespace

const TkrClassInfo& TCasePlanEventsSingleAdvocatev1Template::StaticClass()
{
    // A function-local static is built on the first call, so this can be called during static
    // initialisation without depending on the order in which source files are initialised. It
    // names TCasePlanTemplate as the parent class.
    static const TkrClassInfo Info{"TCasePlanEventsSingleAdvocatev1Template", &TCasePlanTemplate::StaticClass(),
                                   nullptr};
    return Info;
}

const TkrClassInfo& TCasePlanEventsSingleAdvocatev1Template::ClassType() const { return StaticClass(); }

// ---- The form's values -------------------------------------------------------------------

kr::eventplan::TFooterSpec TCasePlanEventsSingleAdvocatev1Template::FooterSpec() const
{
    using namespace kr::eventplan;
    // The escaped bytes are the UTF-8 form of an en dash. A hex escape swallows every hex digit
    // that follows it, so the space after each dash matters: a letter from a to f or a digit in
    // its place would change the character.
    return {TFooterGroup::Small,
            "October 2015  VHCC \xe2\x80\x93 Care Case Fee Scheme Form \xe2\x80\x93 1 Advocate and Final Payment Form",
            4, true, nullptr, false};
}

kr::eventplan::TPlanMarks TCasePlanEventsSingleAdvocatev1Template::Marks() const
{
    using kr::eventplan::TMark;
    // Marks that are not assigned below keep the value TPlanMarks itself gives them.
    kr::eventplan::TPlanMarks M;
    M.IsEventsTemplate = TMark::Set;
    M.IsLeadingCounselEventsTemplate = TMark::Clear;
    M.WantFAS = TMark::FASType;
    M.WantDetailedFAS = TMark::FASType;
    M.IsSingleAdvocateEventsTemplate = TMark::Set;
    M.IsCCFSEventsTemplate = TMark::Set;
    return M;
}

kr::eventplan::TTitleSpec TCasePlanEventsSingleAdvocatev1Template::TitleSpec() const
{
    using namespace kr::eventplan;
    TTitleSpec T;
    T.FormTitle = "{\\fs32\\b VHCC Care Case Fee Scheme Form}";
    // The label and the Third value are set separately: the label is fixed RTF, the value selects
    // what is printed with it. Change them as a pair, as with DateLabel and Date below.
    T.ThirdLabel = "{\\b YOUR REFERENCE}";
    T.Third = TTitleThird::SolicitorRef;
    T.CertificateLabel = "{\\b Legal Aid certificate reference(s)}";
    T.DateLabel = "{\\b Date of VHCC Registration}";
    T.Date = TTitleDate::HighCostDate;
    return T;
}

kr::eventplan::TEventKindEdges TCasePlanEventsSingleAdvocatev1Template::EventKindEdges() const
{
    // The same five edges are written out in ExportCostsSummary for the column heads and the
    // uplift row, and its amount rows use the last three. All have to move together for the event
    // rows to stand under their heads. The fifth edge, 10000, closes the VAT column.
    return {2830, 4250, 6070, 7940, 10000};
}

// ---- The sections ------------------------------------------------------------------------

void TCasePlanEventsSingleAdvocatev1Template::SwapPaperOrientation()
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // The old width is held because the next call overwrites it. A sheet of 11906 by 16838 becomes
    // 16838 by 11906, and a second call turns it back, so the result depends on how many times
    // this has run.
    const int32_t Width = W->PaperWidth();
    W->SetPaperWidth(W->PaperHeight());
    W->SetPaperHeight(Width);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportSections(TCasePlan* Doc)
{
    // An export that failed may have left the mark set.
    FSectionOpening = false;
    // This section is written on the paper as the writer has it. FSectionOpening is false here, so
    // both page breaks inside it are plain new pages.
    Section([&] {
        ExportFrontPage(Doc);
        ExportScheduleOfEventsPage(Doc);
        ExportCaseManagementPage(Doc);
    });
    // Each later section turns the paper before anything is written; the
    // writer records the paper when the section ends. A section that
    // raises leaves the paper as it was then.
    auto Later = [this](const std::function<void()>& Pages) {
        // The swap has to run inside the section and ahead of Pages, since a section has one paper
        // size for all its pages. The mark is set at the same point, so that the first PageBreak
        // in Pages finds it.
        Section([&] {
            SwapPaperOrientation();
            FSectionOpening = true;
            Pages();
        });
        // Clears the mark even when no page in the section used it up, so it cannot carry over
        // into the next section.
        FSectionOpening = false;
    };
    // The sections alternate: this one is turned, the next is back to the first section's paper,
    // the one after is turned again and the last is back once more. Four swaps leave the writer
    // with the paper it started with. Adding, dropping or moving a section flips the orientation
    // of those after it; the invoice table, 15300 wide against 10500 for the schedule, depends on
    // being in a turned one.
    Later([&] { ExportExpertInvoicesPage(Doc); });
    Later([&] {
        ExportJointExpertsPage(Doc);
        ExportOtherDisbursementsPage(Doc);
    });
    Later([&] {
        ExportSolicitorFASPage(Doc);
        ExportBoltOnsPage(Doc);
        ExportEscapedCostsPage(Doc);
    });
    Later([&] {
        ExportCounselClaimsPage(Doc);
        ExportPreviousSolicitorsPage(Doc);
        ExportCostsSummaryPage(Doc);
        ExportFinalPaymentPage(Doc);
    });
}

void TCasePlanEventsSingleAdvocatev1Template::PageBreak()
{
    TkrRTFEngine* W = RTF();
    // In a later section the first page to call this takes BreakPageBefore and uses up the mark;
    // the pages after it take NewPage. In the third section, for example, the joint experts page
    // gets the first form and the other disbursements page the second. The mark goes to whichever
    // page breaks first, not to a fixed one, so a page method should call this before it writes
    // rows.
    if (FSectionOpening) {
        W->BreakPageBefore();
        FSectionOpening = false;
    } else {
        W->NewPage();
    }
}

void TCasePlanEventsSingleAdvocatev1Template::ExportFrontPage(TCasePlan* Doc)
{
    // No PageBreak here: the front page opens the document, and a break would put a blank page
    // ahead of it.
    ExportTitle(Doc);
    ExportBriefSummary(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportScheduleOfEventsPage(TCasePlan* Doc)
{
    PageBreak();
    ExportScheduleOfEvents(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportCaseManagementPage(TCasePlan* Doc)
{
    PageBreak();
    // C and D share a page, so only the page method breaks; the two section methods only write
    // rows.
    ExportCaseManagement(Doc);
    ExportExpertStandards(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportExpertInvoicesPage(TCasePlan* Doc)
{
    PageBreak();
    ExportExpertInvoices(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportJointExpertsPage(TCasePlan* Doc)
{
    PageBreak();
    ExportJointExperts(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportOtherDisbursementsPage(TCasePlan* Doc)
{
    PageBreak();
    ExportOtherDisbursements(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportCostsSummaryPage(TCasePlan* Doc)
{
    PageBreak();
    // Writes nothing when the plan has no schedules object, in which case the page still carries
    // the billing confirmation.
    ExportCostsSummary(Doc);
    ExportBillingConfirmation(Doc);
}

// A and C

void TCasePlanEventsSingleAdvocatev1Template::ExportBriefSummary(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    Row({}, {Empty(10000, kr::eventplan::TopOnly)});
    Row({}, {Text(10000, NoRules, "{\\fs32\\b CASE INFORMATION}", paCentre)});
    Row({}, {Empty(10000, kr::eventplan::BottomOnly)});
    Row({}, {Text(10000, Box, "{\\fs32\\b A. Brief Summary of Case}", paCentre)});
    // The three levels are separate flags of the plan, so the form can show none or several of
    // them ticked. The fixed text goes through F as ready RTF and is joined to the writer's
    // checkbox fields, each with its own name.
    const TRTFText Court = F("Level of Court (Tick as appropriate): Bench  ")
                           + W->Checkbox(QStringLiteral("CourtFPC"), Doc->CourtLevelFPC()) + F("  CJ/DJ  ")
                           + W->Checkbox(QStringLiteral("CourtCC"), Doc->CourtLevelCC()) + F("  High  ")
                           + W->Checkbox(QStringLiteral("CourtHC"), Doc->CourtLevelHC());
    Row({}, {Cell(10000, OpenBottom, Court)});
    // Both boxes are drawn from the one flag, so exactly one is ticked; a plan where the question
    // was never answered reads as "No" if the flag is false.
    const TRTFText High = F("Is this case expected to conclude under a high court level judge? : Yes  ")
                          + W->Checkbox(QStringLiteral("FinishHCYes"), Doc->FinishHC()) + F("  No  ")
                          + W->Checkbox(QStringLiteral("FinishHCNo"), !Doc->FinishHC());
    Row({}, {Cell(10000, OpenTop, High)});
    Row({}, {Cell(10000, Box, PaddedBox(Doc->Narrative(), 25))});
}

void TCasePlanEventsSingleAdvocatev1Template::ExportCaseManagement(TCasePlan* Doc)
{
    Row({}, {Text(10500, Box, "{\\fs32\\b C. Case Management Information}")});
    Row({}, {Text(10500, Box,
                  "{\\b Team Personnel (including Solicitors' Employees and Counsel and/or Solicitor Advocate)}")});
    // Padded like the narrative in A, here with 10, so a short list of personnel still fills a box
    // of 11 lines.
    Row({}, {Cell(10500, Box, PaddedBox(Doc->TeamPersonnel(true), 10))});
}

// B

void TCasePlanEventsSingleAdvocatev1Template::ExportScheduleOfEvents(TCasePlan* Doc)
{
    Row({}, {Text(10500, Box, "{\\fs32\\b B. Chronological Schedule of Events \\line}")});
    // The head takes two rows. Date and Event start a vertical merge here and go on in the next
    // row, which must use the same edges for the merge to hold. Solicitor ends at 6800 and so
    // spans the Planned and Actual cells below it, which end at 5600 and 6800; Junior Counsel does
    // the same up to 9400.
    Row({}, {M(Text(1250, Box, "{\\b Date}", paCentre), mtFirst),
             M(Text(4200, Box, "{\\b Event}\\par (Please state the type of hearing)", paCentre), mtFirst),
             Text(6800, Box, "{\\b Solicitor}", paCentre), Text(9400, Box, "{\\b Junior Counsel}", paCentre),
             Text(10500, Box, "{\\fs16 Pre- Agreed?}")});
    Row({}, {M(Empty(1250, Box), mtMerge), M(Empty(4200, Box), mtMerge), Text(5600, Box, "{\\b Planned}", paCentre),
             Text(6800, Box, "{\\b Actual}", paCentre), Text(8200, Box, "{\\b Planned}", paCentre),
             Text(9400, Box, "{\\b Actual}", paCentre), Empty(10500, Box)});
    // The last rows, the totals and the note under them on one page.
    const TRTFKeepWithNext Keep(RTF(), false);
    // The number of rows has to be known before the first is written, hence the count ahead of the
    // walk. It must match what the walk and the padding then produce: 10 walked rows count as 32
    // because blank rows follow, 40 count as 40.
    KeepLastRows(std::max(WalkedRows(Doc), ScheduleRows), kr::eventplan::RowsKeptWithTotals);
    // The callback returns the rows it wrote for its part, and the walk's result tells PadRows how
    // many blank rows are still needed to reach ScheduleRows.
    const int Written = WalkParts(Doc, 9400, [&](TCasePlanPart* Part) { return ExportScheduleLines(Doc, Part); });
    PadRows(Written, ScheduleRows, EmptyCells(ScheduleEdges));
    TCasePlanSchedules* S = Doc->Schedules();
    // Each total cell covers both the Planned and the Actual column of its advocate, so it is one
    // figure for the two together. Without a schedules object the totals print as 0.
    Row({}, {Text(4200, Box, "{\\b Totals}", paRight),
             Cell(6800, Box, D(QString::number(S ? S->TotalSolicitorOverallEvents() : 0)), paCentre),
             Cell(9400, Box, D(QString::number(S ? S->TotalCounselJuniorOverallEvents() : 0)), paCentre),
             Empty(10500, Box)});
    Row({}, {Empty(10500, kr::eventplan::TopOnly)});
    // Switched off before the note is written: the rows above are tied to the note, while the note
    // itself must not be tied to whatever comes after the table.
    RTF()->SetKeepWithNext(false);
    Row({}, {Text(10500, NoRules,
                  "{\\b\\fs28 Please indicate in the right-hand column if these costs have been approved in a "
                  "previous CCFS Form.}")});
}

int TCasePlanEventsSingleAdvocatev1Template::ExportScheduleLines(TCasePlan* Doc, TCasePlanPart* Part)
{
    using kr::eventplan::EnabledAdvocate;
    using kr::eventplan::TAdvocate;
    // The part's type decides the column for all its lines: a future part fills Planned, any other
    // part fills Actual. A solicitor's text of "2" gives the cells "2" and empty in a future part,
    // and empty and "2" otherwise.
    const bool Future = Part->PartType() == cptFuture;
    TExportingList* Items = Part->Items();
    for (int i = 0; i < Items->Count(); ++i) {
        auto* Line = static_cast<TCasePlanSchItem*>(Items->GetItem(i));
        // A line without its procedural-step event shows no advocate's
        // rates (nor "FAS": there is no event to claim under the scheme).
        QString Sol, Junior;
        if (EnabledAdvocate(*Line, TAdvocate::Solicitor))
            Sol = Doc->EventRatesStr(Line->Events(), ertSolicitor, false);
        // The junior's own rates take precedence. "FAS" appears only when the junior is not
        // enabled for the line, the line has its event and counsel's scheme applies to it; failing
        // that the cell stays empty.
        if (EnabledAdvocate(*Line, TAdvocate::JuniorCounsel))
            Junior = Doc->EventRatesStr(Line->Events(), ertJunior, false);
        else if (Line->Events() && Line->EventsCounselFAS())
            Junior = QStringLiteral("FAS");
        const QString None;
        // Seven cells are written whatever the line holds, with None leaving the unused column
        // empty, so the edges stay those of ScheduleEdges.
        Row({}, {Cell(1250, Box, Phrase(CasePlanPhrases()->Date(), Line)), Cell(4200, Box, D(Line->Description())),
                 Cell(5600, Box, D(Future ? Sol : None), paCentre), Cell(6800, Box, D(Future ? None : Sol), paCentre),
                 Cell(8200, Box, D(Future ? Junior : None), paCentre),
                 Cell(9400, Box, D(Future ? None : Junior), paCentre),
                 Text(10500, Box, Line->PreAgreed() ? "Yes" : "", paRight)});
    }
    // No line is skipped in the loop, so the item count is also the row count. If a filter is ever
    // added, the rows must be counted instead, as the expert invoices do.
    return int(Items->Count());
}

// D

void TCasePlanEventsSingleAdvocatev1Template::ExportExpertStandards(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    Row({}, {Empty(10500, kr::eventplan::TopAndBottom)});
    Row({}, {Text(10500, Box, "{\\fs32\\b D. Expert Fees}", paCentre)});
    // From here to the reasons the rows form one frame, with blank LeftRight rows as spacing
    // inside it. The wording constants are ready RTF and go in through Text unescaped.
    Row({}, {Text(10500, OpenBottom, SingleAdvocateExpertStandards.Rtf)});
    Row({}, {Empty(10500, LeftRight)});
    // No and Yes come from two separate flags, unlike the high court question in A, so both boxes
    // can be empty.
    const TRTFText Boxes = F("No  ") + W->Checkbox(QStringLiteral("ExpertStandardsNo"), Doc->ExpertStandardsNo())
                           + F("  Yes  ")
                           + W->Checkbox(QStringLiteral("ExpertStandardsYes"), Doc->ExpertStandardsYes());
    Row({}, {Cell(10500, LeftRight, Boxes)});
    Row({}, {Empty(10500, LeftRight)});
    Row({}, {Text(10500, LeftRight, SingleAdvocateExpertAuthority.Rtf)});
    Row({}, {Empty(10500, LeftRight)});
    // The user's reasons are data text: a brace or backslash in them must
    // print, not open a group.
    Row({}, {Cell(10500, OpenTop, D(Doc->ExpertStandardsReasons()))});
}

void TCasePlanEventsSingleAdvocatev1Template::ExportExpertInvoices(TCasePlan* Doc)
{
    Row({}, {Text(15300, NoRules, "{\\fs32\\b Expert Invoice details}")});
    Row({}, {Text(15300, NoRules, "Disbursement vouchers must be provided where appropriate:")});
    // Merge is mtFirst for a head that runs down through both head rows and mtNone for Preparation
    // and Court Attendance, which are divided into two cells each in the second row.
    auto Head = [](int32_t Edge, const char* Rtf, TMergeType Merge) { return M(Text(Edge, Box, Rtf, paCentre), Merge); };
    Row({}, {Head(1700, "{\\b Expert Name}", mtFirst), Head(2720, "{\\b Expert Group}", mtFirst),
             Head(3680, "{\\b Expert Type}", mtFirst), Head(4900, "{\\b Prior Authority Obtained? Y/N}", mtFirst),
             Head(6700, "{\\b Preparation}", mtNone), Head(8500, "{\\b Court Attendance}", mtNone),
             Head(9400, "{\\b Travel Time Costs}", mtFirst), Head(10300, "{\\b Other Costs}", mtFirst),
             Head(11400, "{\\b Net Amount}", mtFirst), Head(12500, "{\\b Vat Amount}", mtFirst),
             Head(14000, "{\\b Total Costs (inc VAT where Applicable)}", mtFirst),
             Head(15300, "{\\b Estimated or actual costs (A/E)}", mtFirst)});
    // The second head row needs all fourteen edges of InvoiceEdges: four merged cells, the four
    // cells under the two divided heads, then six merged cells. The first row has only twelve,
    // since its two divided heads each cover two columns.
    QList<TClaimCell> Second;
    for (int32_t E : {1700, 2720, 3680, 4900})
        Second << M(Empty(E, Box), mtMerge);
    Second << Head(5800, "{\\b Hourly Rate}", mtNone) << Head(6700, "{\\b Total Prep Cost}", mtNone)
           << Head(7600, "{\\b Hourly Rate}", mtNone) << Head(8500, "{\\b Total Prep Cost}", mtNone);
    for (int32_t E : {9400, 10300, 11400, 12500, 14000, 15300})
        Second << M(Empty(E, Box), mtMerge);
    Row({}, Second);

    const int Written = WalkParts(Doc, 15300, [&](TCasePlanPart* Part) {
        // Estimated or actual is settled by the part, not by the invoice: "E" for each expert line
        // of a future part, "A" for those of any other.
        const char* Flag = Part->PartType() == cptFuture ? "E" : "A";
        TExportingList* Disbs = Part->DisbsList();
        int n = 0;
        for (int i = 0; i < Disbs->Count(); ++i) {
            auto* L = static_cast<TExportingSchItem*>(Disbs->GetItem(i));
            // The part's disbursement list mixes work types. Expert lines are taken here and
            // ewtDisb lines by ExportOtherDisbursements, so no line stands in both tables.
            if (L->WorkType() != ewtExpert)
                continue;
            // Both helpers pass the value through D, which takes it as data and escapes it; they
            // differ only in alignment.
            auto R = [](int32_t Edge, const QString& Value) { return Cell(Edge, Box, D(Value), paRight); };
            auto C = [](int32_t Edge, const QString& Value) { return Cell(Edge, Box, D(Value), paCentre); };
            Row({}, {N(Cell(1700, Box, D(L->Payee())), L->Notes()), C(2720, L->ExpertGroupCode()),
                     C(3680, L->ExpertTypeCode()), C(4900, L->ExpertAuthorityToExceedRateStr()),
                     R(5800, L->ExpertPrepRateStr()), R(6700, L->ExpertPrepCostStrEx()),
                     R(7600, L->ExpertCourtRateStr()), R(8500, L->ExpertCourtCostStrEx()),
                     R(9400, L->ExpertTravelCostsStrEx()), R(10300, L->ExpertOtherCostsStrEx()),
                     R(11400, L->ExpertStrEx()), R(12500, L->VatAmountStrEx()), R(14000, L->TotalStrEx()),
                     Text(15300, Box, Flag, paCentre)});
            // Counts rows written, not lines seen: a part with six lines of which four are experts
            // returns 4. Returning the list's length would leave the table short of blank rows.
            ++n;
        }
        return n;
    });
    PadRows(Written, 20, EmptyCells(InvoiceEdges));
    TCasePlanSchedules* S = Doc->Schedules();
    // The label cell runs across the first ten columns up to 10300, so the three sums stand under
    // Net, VAT and Total. They come from the schedules object, so a change to which lines are
    // listed above does not change them. Without that object the cells are empty.
    Row({}, {Text(10300, RightTop, "{\\b Total}", paRight),
             Cell(11400, Box, D(S ? S->ExpertEventsNetAmountStrEx() : QString()), paRight),
             Cell(12500, Box, D(S ? S->ExpertEventsVatAmountStrEx() : QString()), paRight),
             Cell(14000, Box, D(S ? S->ExpertEventsTotalAmountStr() : QString()), paRight), Empty(15300, LeftTop)});
}

void TCasePlanEventsSingleAdvocatev1Template::ExportJointExperts(TCasePlan* Doc)
{
    Row({}, {Text(10500, OpenBottom, "{\\b\\fs32 Expert Invoice details}")});
    Row({}, {Text(10500, LeftRight, SingleAdvocateJointInstruction.Rtf)});
    Row({}, {Empty(10500, OpenTop)});
    Row({}, {Text(1140, Box, "{\\b Expert type}", paCentre), Text(3680, Box, "{\\b Party name}", paCentre),
             Text(6240, Box, "{\\b Solicitor}", paCentre), Text(8500, Box, "{\\b Certificate ref}", paCentre),
             Text(10500, Box, "{\\b Apportion\\par (%)}", paCentre)});
    TCasePlanSchedules* S = Doc->Schedules();
    // With no schedules object or no list, Count is 0: the loop never touches the null pointer and
    // the table is printed as blank rows only. The experts are listed for the whole plan, so there
    // is no walk over the parts.
    TExportingList* Experts = S ? S->JointExperts() : nullptr;
    const int Count = Experts ? int(Experts->Count()) : 0;
    for (int i = 0; i < Count; ++i) {
        auto* E = static_cast<TClaim1JointExpert*>(Experts->GetItem(i));
        // The share is typed by the user like the four texts beside it.
        Row({}, {Cell(1140, Box, D(E->ExpertType())), Cell(3680, Box, D(E->PartyName())),
                 Cell(6240, Box, D(E->Solicitor())), Cell(8500, Box, D(E->CertificateRef())),
                 Cell(10500, Box, D(E->Apportionment()), paCentre)});
    }
    PadRows(Count, 34, EmptyCells(JointEdges));
    Row({}, {Empty(10500, kr::eventplan::TopOnly)});
}

// Other disbursements

void TCasePlanEventsSingleAdvocatev1Template::ExportOtherDisbursements(TCasePlan* Doc)
{
    Row({}, {Text(10500, OpenBottom, "{\\fs32\\b Other Disbursements}")});
    Row({}, {Text(10500, OpenTop, "Disbursement vouchers must be provided where appropriate")});
    Row({}, {Text(5100, Box, "{\\b Disbursements}"), Text(6600, Box, "{\\b NET}", paCentre),
             Text(7900, Box, "{\\b VAT}", paCentre), Text(9200, Box, "{\\b Total}", paCentre),
             Text(10500, Box, "{\\b For office use only}", paCentre)});
    const int Written = WalkParts(Doc, 10500, [&](TCasePlanPart* Part) {
        TExportingList* Disbs = Part->DisbsList();
        int n = 0;
        for (int i = 0; i < Disbs->Count(); ++i) {
            auto* L = static_cast<TExportingSchItem*>(Disbs->GetItem(i));
            if (L->WorkType() != ewtDisb)
                continue;
            // The description comes from the plan's disbursement phrase, filled in from the line.
            // The last cell is left empty on purpose, as its head reserves it for office use.
            Row({}, {Cell(5100, Box, Phrase(CasePlanPhrases()->Disbs(), L)),
                     Cell(6600, Box, D(L->DisbursementStrEx()), paRight),
                     Cell(7900, Box, D(L->VatAmountStrEx()), paRight), Cell(9200, Box, D(L->TotalStrEx()), paRight),
                     Empty(10500, Box)});
            ++n;
        }
        return n;
    });
    PadRows(Written, 34, EmptyCells(DisbEdges));
    TCasePlanSchedules* S = Doc->Schedules();
    // The label is in the first cell only, so unlike the invoice table this row keeps all five
    // columns. The sums are the schedules' figures for the other disbursements alone, without the
    // experts.
    Row({}, {Text(5100, Box, "{\\b TOTAL}"), Cell(6600, Box, D(S ? S->OtherDisbsEventsNetAmountStrEx() : QString())),
             Cell(7900, Box, D(S ? S->OtherDisbsEventsVatAmountStrEx() : QString())),
             Cell(9200, Box, D(S ? S->OtherDisbsEventsTotalAmountStrEx() : QString())), Empty(10500, Box)});
}

// I

void TCasePlanEventsSingleAdvocatev1Template::ExportEventKindPasses(
    const std::vector<std::unique_ptr<TCasePlanEvents>>& Tallies, std::initializer_list<TKindPass> Passes)
{
    // The passes are the outer loop, so rows are grouped by kind and not by tally: tallies 1 and 2
    // with the kinds Event and OverRun give Event 1, Event 2, OverRun 1, OverRun 2.
    for (const TKindPass& P : Passes) {
        bool First = true;
        for (const auto& Tally : Tallies) {
            // The last argument is false only for the first tally of a FirstAlways pass, whose row
            // stands even without events. With no tallies at all no row is written, not even that
            // one. The get() is needed because unique_ptr has no ->* operator for calling through
            // a member pointer.
            ExportEventKindRow((Tally.get()->*P.Item)(), F(P.Label), !(P.FirstAlways && First));
            First = false;
        }
    }
}

void TCasePlanEventsSingleAdvocatev1Template::ExportCostsSummary(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    if (!S)
        return;
    auto Full = [this](const char* Rtf) { Row({}, {Text(10000, Box, Rtf)}); };
    auto Spacer = [this] { Row({}, {Empty(10000, kr::eventplan::TopAndBottom)}); };
    // The label covers the first three columns up to 6070, which puts the two amounts under the
    // Total and VAT heads of the event rows.
    auto Amount = [this](const char* Label, const QString& Net, const QString& Vat) {
        Row({}, {Text(6070, Box, Label), Cell(7940, Box, D(Net), paRight), Cell(10000, Box, D(Vat), paRight)});
    };
    auto ColumnHeads = [this] {
        Row({}, {Text(2830, Box, "{\\b Type of Event}", paCentre), Text(4250, Box, "{\\b No. of Events}", paCentre),
                 Text(6070, Box, "{\\b Events rate applied}", paCentre), Text(7940, Box, "{\\b Total}", paCentre),
                 Text(10000, Box, "{\\b VAT\\line {\\fs16 Required on conclusion for Billing only}}", paCentre)});
    };
    // The 5% is fixed text. The amounts are worked out by the schedules object, so a different
    // rate there would need this label changed as well.
    auto Uplift = [this](const QString& Net, const QString& Vat) {
        Row({}, {Text(2830, Box, "Uplift @ 5%"), Empty(4250, Box), Empty(6070, Box), Cell(7940, Box, D(Net), paRight),
                 Cell(10000, Box, D(Vat), paRight)});
    };

    Full("{\\fs32{\\b I. Costs Summary}}");
    Spacer();
    Full("{\\b Profit Costs}");
    ColumnHeads();
    // The order of this list is the order of the rows on the form. Only "Number of Events" is
    // marked to stand when empty.
    ExportEventKindPasses(S->SolicitorEvents(),
                          {{&TCasePlanEvents::Event, "Number of Events", true},
                           {&TCasePlanEvents::EventWithCounsel, "Events with Counsel", false},
                           {&TCasePlanEvents::NoAttendance, "Non-attendance Events", false},
                           {&TCasePlanEvents::OverRun, "Over-run Days", false},
                           {&TCasePlanEvents::OverRunWithCounsel, "Over-run Days with Counsel", false},
                           {&TCasePlanEvents::UnderRun, "Under-run Days", false},
                           {&TCasePlanEvents::UnderRunWithCounsel, "Under-run Days with Counsel", false}});
    // A default Currency is zero, so the row appears only when there is an uplift. Only the net
    // amount is tested, while the counsel travel row further down also looks at the VAT.
    if (S->SolicitorUplift() != Currency())
        Uplift(S->SolicitorUpliftStr(), S->SolicitorUpliftVatStr());
    // This row and the three after it are written whatever their amounts, so the references to
    // sections D, E, F and H are on every printed summary.
    Amount("{\\b Section D - Experts + Disbursements}", S->DisbursementEventsNEtAmountStrEx(),
           S->DisbursementEventsVatAmountStrEx());
    Amount("{\\b Section E - Solicitor's Advocacy (if required)}", S->EventsFASNetAmountStr(),
           S->EventsFASVatAmountStr());
    Amount("{\\b Section F - Escaped Fees (if required)}", S->EscapedNetTotalStrEx(), S->EscapedVatTotalStrEx());
    Amount("{\\b Section H - Total Previous Firms' Costs (if required)}", S->PrevSolEventsAmountStr(),
           S->PrevSolEventsVatAmountStr());

    Spacer();
    Full("{\\b Junior Counsel}");
    ColumnHeads();
    // The junior's tallies go through the same passes with three kinds only; the kinds "with
    // Counsel" and non-attendance are listed for the solicitor alone.
    ExportEventKindPasses(S->JuniorEvents(), {{&TCasePlanEvents::Event, "Number of Events", true},
                                              {&TCasePlanEvents::OverRun, "Over-run Days", false},
                                              {&TCasePlanEvents::UnderRun, "Under-run Days", false}});
    if (S->JuniorCounselUplift() != Currency())
        Uplift(S->JuniorCounselUpliftStr(), S->JuniorCounselUpliftVatStr());
    Amount("{\\b Section G - Counsel FAS (if required)}", S->CounselFGFEventsAmountStr(),
           S->CounselFGFEventsVatAmountStr());
    Amount("{\\b Counsel Disbursements}", S->CounselExpensesEventsAmountStr(), S->CounselExpensesEventsVatAmountStr());
    // The total holds counsel's travel to the hearings: its row stands
    // above it, so that the total is the sum of the rows it closes.
    if (!S->CounselTravelEventsAmount().IsZero() || !S->CounselTravelEventsVatAmount().IsZero())
        Amount("{\\b Counsel Travel}", S->CounselTravelEventsAmountStr(), S->CounselTravelEventsVatAmountStr());

    Spacer();
    // The total is taken from the schedules object and not summed here. A row added to or removed
    // from this summary must therefore agree with what that object includes, or the printed rows
    // will no longer add up to it.
    Amount("{\\b Total Costs}", S->TotalEventsAmountStrEx(), S->TotalEventsVatAmountStrEx());
    Row({}, {Empty(7940, kr::eventplan::TopOnly)});
}

void TCasePlanEventsSingleAdvocatev1Template::ExportBillingConfirmation(TCasePlan*)
{
    Row({}, {Text(10000, NoRules, SingleAdvocateEventsChange.Rtf)});
    Row({}, {Empty(10000, kr::eventplan::BottomOnly)});
    // The \line breaks keep the whole confirmation, with its signature lines, as one paragraph in
    // one bordered cell.
    Row({}, {Text(10000, Box,
                  "{\\b Confirmation to be signed when billing: \\line\\line "
                  "I confirm the events listed in Section B of this case plan actually occurred and were attended as "
                  "indicated. "
                  "\\line\\line Signed \\line\\line On behalf of \\line }")});
    Row({}, {Empty(10000, kr::eventplan::TopOnly)});
}
