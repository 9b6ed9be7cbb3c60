/*
 * Writes the budget discussion report as RTF sections or workbook sheets, one for each entry that
 * DiscussionReports returns. An entry is an opponent's budget, or null for the budget's own
 * report, and that null test picks the source of figures, comments and headings throughout. The
 * RTF route opens a section for an entry and builds it row by row: headings, phases, two summed
 * rows, the total and a summary. The workbook route goes over the entries twice, first to number
 * and name the sheets, then to fill them, because the second pass finds its sheet by the number
 * the first one stored.
 */
#include "budget/cbsimplifieddiscussion.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/appnames.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/texthelpers.h"
#include "core/framework/tokens.h"
#include "core/model/krdate.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <array>

namespace {

constexpr TColor White = 0xFFFFFF;

// The RTF grid: the phase column, nine amount columns, the comments and
// the order column, by their right edges.
constexpr int32_t PhaseColumnEdge = 1787;
// Changing this width moves the comments column with it, but OrderColumnEdge is a fixed figure, so
// the order column takes up the difference.
constexpr int32_t AmountColumnWidth = 1119;
// Gives the right edge of amount column N, counted from 1: N = 1 gives 1787 + 1119 = 2906 and N =
// 9 gives 11858. N = 0 would give the phase column's own edge.
constexpr int32_t AmountColumnEdge(int N) { return PhaseColumnEdge + AmountColumnWidth * N; }
// Works out at 11858 + 2870 = 14728, which leaves 1122 for the order column up to 15850. Edges in
// a row must rise from left to right, so this has to stay below OrderColumnEdge.
constexpr int32_t CommentsColumnEdge = AmountColumnEdge(9) + 2870;
constexpr int32_t OrderColumnEdge = 15850;

// The amount fields of a row, in column order (the total row names the
// offered total "Offered").
constexpr std::array<const char*, 9> AmountFields{
    "IncurredTotal", "AnticipatedTotal", "AnticipatedProfit",      "AnticipatedCounsel",     "AnticipatedNonCounselDisbs",
    "OfferedTotal",  "OfferedProfit",    "OfferedCounsel",         "OfferedNonCounselDisbs"};

// Returns a reference into the template's export options, without a copy. Both pointers on the way
// are dereferenced unchecked, so the options must be set before a report is written.
const TCostsBudgetExportOptions& Phrases(const TExportingTemplate& T) { return *T.ExportOptions()->CostsBudgetEP(); }

// Decodes as UTF-8, which is why the pound sign is spelt \xc2\xa3 in the literals passed here.
QString Q(const char* Text) { return QString::fromUtf8(Text); }
// For literals that already hold RTF markup, such as {\b ...}. Ordinary text goes through
// TRTFText::Plain instead, since braces and backslashes in a fragment count as markup.
TRTFText Rtf(const char* Fragment) { return TRTFText::Fragment(Q(Fragment)); }
// The braces make an RTF group, so the bold ends with the text and does not run on into what
// follows.
TRTFText Bold(const TRTFText& Text) { return TRTFText::Fragment(QStringLiteral("{\\b ") + Text.Rtf() + u'}'); }

// The texts every report heads with.
struct THeading
{
    QString Party, Court, CMCDate, Parties, ClaimNo, ReportOf;
};

// O is null for the budget's own report, which then names the main client's status as the party
// and leaves ReportOf empty. Plain picks how the court and claim number phrases are evaluated:
// false gives RTF, which callers must insert as fragments, and true gives bare text for workbook
// cells.
THeading Heading(TSimplifiedCBTemplate& T, TCostsBudget* Budget, TCostsBudgetOpponentBudget* O, bool Plain)
{
    const TCostsBudgetExportOptions& P = Phrases(T);
    // The phrases are evaluated against the budget even when the report is an opponent's, so the
    // court and claim number are the same in all the reports.
    TkrObjTokenData Data(Budget);
    const auto Phrase = [&](const TExportPhrase* Ph) {
        return Plain ? EvaluatePhrasePlain(&T, Ph, &Data) : EvaluatePhrase(&T, Ph, &Data);
    };
    THeading H;
    H.Party = O ? O->Description() : Budget->MainClientStatus();
    H.Court = Phrase(P.Court());
    // A budget without a CMC date leaves the cell empty.
    H.CMCDate = Budget->CMCDate() ? Budget->CMCDate()->DateStr() : QString();
    H.Parties = Budget->ShowAllParties() ? Budget->FullParties() : Budget->ShortParties();
    H.ClaimNo = Phrase(P.CaseNo());
    H.ReportOf = O ? Budget->ReceivingPartiesBrief() : QString();
    return H;
}

// The opponent's phase items that get a row of their own.
std::vector<TCostsBudgetOpponentBudget*> OpponentPhases(TCostsBudgetOpponentBudget* O)
{
    // The pointers collected here still belong to the opponent's list, so the vector must not
    // outlive it or delete them.
    std::vector<TCostsBudgetOpponentBudget*> Out;
    // A missing list gives no phase rows. Items of another type are passed over, as are those with
    // an ID of 1000 or more: 999 would get a row, 1000 would not.
    if (TExportingList* Phases = O->Phases())
        for (int i = 0; i < Phases->Count(); ++i)
            if (auto* Ph = dynamic_cast<TCostsBudgetOpponentBudget*>(Phases->GetItem(i)); Ph && Ph->PhaseID() < 1000)
                Out.push_back(Ph);
    return Out;
}

// An amount cell's text: a single space when the field gives nothing.
TRTFText BlankIfEmpty(const QString& Amount)
{
    return Amount.isEmpty() ? TRTFText::Plain(QStringLiteral(" ")) : TRTFText::Fragment(Amount);
}

// Gives the budget's own phases in schedule order. Interim applications and contingencies are left
// out because the reports add them as two summed rows after these; listing them here as well would
// count them twice in the workbook's totals.
std::vector<TCostsBudgetPart*> OwnPhases(TCostsBudget* Budget)
{
    std::vector<TCostsBudgetPart*> Out;
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i)
        if (auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i)); Part && !Part->IsContingentOrInterim())
            Out.push_back(Part);
    return Out;
}

} // namespace

const TkrClassInfo& TSimplifiedBudgetDiscussionReportTemplate::StaticClass()
{
    // Built on the first call and kept for the rest of the run, so the reference returned stays
    // valid and the base's class info is obtained before this one is complete.
    static const TkrClassInfo Info{"TSimplifiedBudgetDiscussionReportTemplate", &TSimplifiedCBTemplate::StaticClass(),
                                   nullptr};
    return Info;
}
const TkrClassInfo& TSimplifiedBudgetDiscussionReportTemplate::ClassType() const { return StaticClass(); }

// Marks the budget as wanting the opponent budget and a standalone discussion. Both flags are set
// on the document itself, not on the template, and nothing here clears them afterwards. A document
// that is not a costs budget gets just the inherited settings.
void TSimplifiedBudgetDiscussionReportTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TCBTemplate::SetTemplateVariables(Doc);
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Doc)) {
        Budget->SetWantOpponentBudget(true);
        Budget->SetWantDiscussionStandalone(true);
    }
}

// ---- RTF ----------------------------------------------------------------------------

void TSimplifiedBudgetDiscussionReportTemplate::RTFExport(TExportingDocument* Doc)
{
    // The base export runs before the checks, so it takes place even for a document that is not a
    // budget.
    TSimplifiedCBTemplate::RTFExport(Doc);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Budget || !RTF)
        return;
    // A section that starts with a table and keeps the page settings of the
    // one before runs on after it when LibreOffice lays it out, so each
    // report but the first breaks the page itself. Laid out by LibreOffice
    // (the PDF and the preview), the break ends the report before: a
    // paragraph too small to take a line, which a full page pushes onto the
    // next page as any break; at the start of the next report it would
    // follow the section's closing paragraph, which a full page has already
    // pushed over, and leave a blank page.
    const std::vector<TCostsBudgetOpponentBudget*> Reports = DiscussionReports(Budget);
    // With three reports, the LibreOffice layout breaks at the end of the first and second, and
    // the other layout at the start of the second and third. Either way there are two breaks, and
    // just one of the two conditions below can hold for a given gap.
    const bool LibreOffice = RTF->LaidOutByLibreOffice();
    for (size_t i = 0; i < Reports.size(); ++i) {
        RTF->StartSection(true);
        // Closes the section when the loop body ends, so the page break and EndAfterTable calls
        // below still fall inside it. It must be declared after StartSection and stay in this
        // scope.
        const TCBSectionGuard Section(RTF);
        RTFDiscussionReport(Budget, Reports[i], i > 0 && !LibreOffice);
        if (LibreOffice && i + 1 < Reports.size())
            RTF->BreakPageBefore();
        // The last report ends the document in a table.
        if (i + 1 == Reports.size())
            RTF->EndAfterTable();
    }
}

namespace {

// Builds one table row in three steps: Def for each cell from left to right, then Text or Empty
// once for each cell in the same order, then End. The number of contents must match the number of
// definitions, or texts land under the wrong column. A cell is given by its right edge alone, so
// leaving out an edge makes the cell span the columns it skips.
struct TRow
{
    TkrRTFEngine& RTF;
    // Border width on all four sides: 0 the writer's thin rule, -1 none.
    void Def(int32_t Edge, int32_t Border, TColor Fill = White, TVerticalAlignment VA = vaTop)
    {
        RTF.CellDef(Edge, Border, Border, Border, Border, mtNone, VA, 0, -1, Fill, 100);
    }
    void Text(const TRTFText& T, TParagraphAlignment Align = paLeft) { RTF.CellContents(T, pkNone, Align); }
    void Empty() { RTF.EmptyCell(); }
    void End() { RTF.MakeRow(0, 0, false, pkNone, -1); }
};

} // namespace

// Writes one row of twelve cells for a phase or a summed group. Data is the object the amount
// tokens are evaluated against. Prefix goes in front of each field name, so a group row can take
// its figures from the totals object: "InterimApp" and "IncurredTotal" ask for
// InterimAppIncurredTotal. An empty Prefix reads the phase's own fields.
void TSimplifiedBudgetDiscussionReportTemplate::RTFPhaseRow(TkrRTFEngine& RTF, TCBScratchPhrase& Scratch, TkrObj* Data,
                                                           const QString& Name, const QString& Comments,
                                                           const QString& Prefix, int32_t ID)
{
    TRow Row{RTF};
    const TColor Claimed = PaleYellowColour(), Offered = LightAmberColour();
    Row.Def(PhaseColumnEdge, 0);
    // The fill depends on the column and the kind of phase. The claimed and offered totals,
    // columns 2 and 6, are shaded on every row; the incurred column is shaded for late-stage
    // phases, and the split columns 3 to 5 and 7 to 9 for pre-action phases.
    for (int N = 1; N <= 9; ++N) {
        TColor Fill = White;
        if (N == 1)
            Fill = IsLateStagePhase(ID) ? Claimed : White;
        else if (N == 2)
            Fill = Claimed;
        else if (N <= 5)
            Fill = IsPreActionPhase(ID) ? Claimed : White;
        else if (N == 6)
            Fill = Offered;
        else
            Fill = IsPreActionPhase(ID) ? Offered : White;
        Row.Def(AmountColumnEdge(N), 0, Fill);
    }
    Row.Def(CommentsColumnEdge, 0);
    Row.Def(OrderColumnEdge, 0, SilverColour());
    Row.Text(Bold(TRTFText::Plain(Name)));
    // Runs in the same order as the cells defined above, so AmountFields and the shading loop have
    // to change together.
    for (const char* Field : AmountFields) {
        const QString Amount = Scratch.Evaluate(AmountDataToken(Prefix + Q(Field)), Data);
        Row.Text(BlankIfEmpty(Amount), paRight);
    }
    Row.Text(TRTFText::Plain(Comments));
    // The order cell stays empty, to be filled in by the court.
    Row.Text(TRTFText(), paRight);
    Row.End();
}

// Writes one whole report into the section the caller has opened. It dereferences the writer
// unchecked, so it may be called only once RTFExport has found one. A null O takes the figures
// from the budget's schedules instead of from an opponent.
void TSimplifiedBudgetDiscussionReportTemplate::RTFDiscussionReport(TCostsBudget* Budget,
                                                                   TCostsBudgetOpponentBudget* O, bool BreakBefore)
{
    TkrRTFEngine& RTF = *kr::ExportRTFWriter();
    RTF.NewPage();
    // After the page break above (made only within a section that holds
    // text), so that the two do not leave a blank page.
    if (BreakBefore)
        RTF.BreakPageBefore();
    TCBScratchPhrase Scratch(*this);
    const THeading H = Heading(*this, Budget, O, false);
    const TColor Claimed = PaleYellowColour(), Offered = LightAmberColour(), Label = SilverColour();
    const auto Plain = [](const QString& T) { return TRTFText::Plain(T); };
    TRow Row{RTF};

    // This edge is 1787 + 6 x 1119 = 8501, so the title spans the phase column and six amount
    // columns, and the next cell spans the remaining three.
    Row.Def(AmountColumnEdge(6), 0);
    Row.Def(AmountColumnEdge(9), 0, Label);
    Row.Def(OrderColumnEdge, 0);
    Row.Text(Rtf("{\\b Precedent RZ: Budget discussion report.}"), paCentre);
    Row.Text(Rtf("{\\b Budgeted costs for:}"), paRight);
    Row.Text(Plain(H.Party));
    Row.End();

    Row.Def(PhaseColumnEdge, 0, Label);
    Row.Def(AmountColumnEdge(9), 0);
    Row.Def(CommentsColumnEdge, 0);
    Row.Def(OrderColumnEdge, 0, Label);
    Row.Text(Plain(QStringLiteral("In the:")));
    // The court is an evaluated phrase and already RTF, so it goes in as a fragment, while the
    // captions and the date are plain text.
    Row.Text(TRTFText::Fragment(H.Court));
    Row.Text(Plain(QStringLiteral("CMC Date:")));
    Row.Text(Plain(H.CMCDate));
    Row.End();

    for (const auto& [Caption, Value] : {std::pair{QStringLiteral("Parties:"), Plain(H.Parties)},
                                         std::pair{QStringLiteral("Claim number:"), TRTFText::Fragment(H.ClaimNo)}}) {
        Row.Def(PhaseColumnEdge, 0, Label);
        Row.Def(AmountColumnEdge(9), 0);
        Row.Def(OrderColumnEdge, 0, Label);
        Row.Text(Plain(Caption));
        Row.Text(Value);
        Row.Empty();
        Row.End();
    }

    Row.Def(PhaseColumnEdge, 0, Label);
    Row.Def(AmountColumnEdge(9), 0);
    Row.Def(CommentsColumnEdge, 0);
    Row.Def(OrderColumnEdge, 0, Label);
    Row.Text(Plain(QStringLiteral("Discussion Report of:")));
    Row.Text(Plain(H.ReportOf));
    Row.Empty();
    Row.Text(Rtf("{\\b Order}"), paCentre);
    Row.End();

    // The headings and sub-headings.
    Row.Def(PhaseColumnEdge, 0);
    Row.Def(AmountColumnEdge(1), 0);
    Row.Def(AmountColumnEdge(5), 0, Claimed);
    Row.Def(AmountColumnEdge(9), 0, Offered);
    Row.Def(CommentsColumnEdge, 0);
    Row.Def(OrderColumnEdge, 0, Label);
    for (const char* Heading : {"{\\b Phase}", "{\\b Incurred costs}", "{\\b Budgeted costs: claimed}",
                                "{\\b Budgeted costs: offered}", "{\\b Comments}", "{\\b Budgeted costs}"})
        Row.Text(Rtf(Heading), paCentre);
    Row.End();
    const char* const Split[] = {"{\\b Time \xc2\xa3}", "{\\b Counsel \xc2\xa3}", "{\\b Disbs \xc2\xa3}"};
    Row.Def(PhaseColumnEdge, 0);
    Row.Def(AmountColumnEdge(1), 0);
    // Columns 2 to 5 are the claimed total and its three parts, 6 to 9 the offered ones. The two
    // passes of the text loop below fill these eight cells, four at a time.
    for (int N = 2; N <= 9; ++N)
        Row.Def(AmountColumnEdge(N), 0, N <= 5 ? Claimed : Offered);
    Row.Def(CommentsColumnEdge, 0);
    Row.Def(OrderColumnEdge, 0, Label);
    Row.Text(TRTFText(), paCentre);
    Row.Text(TRTFText(), paCentre);
    for (const char* Total : {"{\\b Claimed}", "{\\b Offered}"}) {
        Row.Text(Rtf(Total), paCentre);
        for (const char* S : Split)
            Row.Text(Rtf(S), paCentre);
    }
    Row.Text(TRTFText(), paCentre);
    Row.Text(TRTFText(), paCentre);
    Row.End();

    if (O && O->ShowPreliminaryPoints()) {
        Row.Def(PhaseColumnEdge, 0);
        Row.Def(OrderColumnEdge, 0);
        Row.Text(Plain(QStringLiteral("General points")));
        Row.Text(Plain(O->PreliminaryPoints()));
        Row.End();
    }

    // The phases, then the interim applications and contingencies summed.
    TkrObj* Totals = O ? static_cast<TkrObj*>(O) : static_cast<TkrObj*>(Budget->Schedules());
    // Both branches draw the same columns. They differ in the type of the phase object and in the
    // name of its ID, PhaseID for an opponent's phase and Phase for the budget's own.
    if (O)
        for (TCostsBudgetOpponentBudget* Ph : OpponentPhases(O))
            RTFPhaseRow(RTF, Scratch, Ph, Ph->Description(), Ph->Discussion(), QString(), Ph->PhaseID());
    else
        for (TCostsBudgetPart* Part : OwnPhases(Budget))
            RTFPhaseRow(RTF, Scratch, Part, Part->Description(), Part->Discussion(), QString(), Part->Phase());
    // The last two rows, the totals and the post-CCMC summary under them
    // on one page with the "Produced by" line: a summary that does not fit
    // takes them with it.
    RTF.StartTableForKeptRows();
    // Rows written from here on are kept with the row after them, until SetKeepWithNext(false)
    // near the end. Rows added to the summary must come before that call to stay on the same page.
    TRTFKeepWithNext Keep(&RTF);
    // An ID of 1000 lies outside those OpponentPhases accepts, as this row stands for a group and
    // not for one phase. The comments are left empty for the budget's own report.
    RTFPhaseRow(RTF, Scratch, Totals, QStringLiteral("Interim Applications"),
                O ? O->InterimAppDiscussion() : QString(), QStringLiteral("InterimApp"), 1000);
    RTFPhaseRow(RTF, Scratch, Totals, QStringLiteral("Contingencies"), O ? O->ContingencyDiscussion() : QString(),
                QStringLiteral("Contingency"), 1000);

    // The total row, its texts kept for the summary.
    std::array<TRTFText, 9> Total;
    // Index 5 is OfferedTotal in AmountFields, and that is the one name replaced here. Moving an
    // entry in the array means changing this index, and the indexes 0, 1 and 5 used in the
    // summary.
    for (size_t k = 0; k < AmountFields.size(); ++k)
        Total[k] = TRTFText::Fragment(
            Scratch.Evaluate(AmountDataToken(k == 5 ? QStringLiteral("Offered") : Q(AmountFields[k])), Totals));
    Row.Def(PhaseColumnEdge, 0);
    for (int N = 1; N <= 9; ++N)
        Row.Def(AmountColumnEdge(N), 0, N == 1 ? White : N <= 5 ? Claimed : Offered);
    Row.Def(CommentsColumnEdge, 0);
    Row.Def(OrderColumnEdge, 0, Label);
    Row.Text(Rtf("{\\b Total}"), paCentre);
    for (const TRTFText& T : Total)
        Row.Text(T, paRight);
    Row.Empty();
    Row.Empty();
    Row.End();

    // The post-CCMC costs summary, still kept.
    Row.Def(PhaseColumnEdge, -1);
    Row.Def(OrderColumnEdge, -1);
    Row.Empty();
    Row.Empty();
    Row.End();
    Row.Def(PhaseColumnEdge, -1);
    Row.Def(AmountColumnEdge(1), -1);
    Row.Def(AmountColumnEdge(2), -1);
    Row.Def(AmountColumnEdge(5), -1);
    Row.Def(AmountColumnEdge(6), -1);
    Row.Def(AmountColumnEdge(9), -1);
    // The one bordered cell of this row. Together with the bordered cells below, it frames the
    // court's order summary at the right, while the cells to the left stay open.
    Row.Def(OrderColumnEdge, 30);
    Row.Empty();
    Row.Empty();
    Row.Text(Rtf("{\\b Claimed}"), paCentre);
    Row.Text(Rtf("{\\b Total of budgeted and incurred costs}"), paCentre);
    Row.Text(Rtf("{\\b Offered}"), paCentre);
    Row.Empty();
    Row.Text(Rtf("{\\b Post CCMC Costs Summary}"), paCentre);
    Row.End();

    // The grand totals need sums, which the evaluated texts in Total cannot give, so the figures
    // are fetched again as amounts. They must come from the same object as Totals, or the grand
    // total would not match the lines above it.
    const Currency Incurred = O ? O->IncurredTotal() : Budget->Schedules()->IncurredTotal();
    const Currency Anticipated = O ? O->AnticipatedTotal() : Budget->Schedules()->AnticipatedTotal();
    const Currency OfferedTotal = O ? O->Offered() : Budget->Schedules()->TotalOffered();
    const auto Grand = [](Currency C) { return TRTFText::Plain(FormatMoneyPattern(C, QStringLiteral("xx.oo"), 0)); };
    // Incurred costs stand on both sides, because what has been spent is part of the claimed and
    // the offered total alike. With 10,000 incurred, 40,000 claimed and 30,000 offered, the grand
    // totals are 50,000 and 40,000.
    const struct
    {
        const char* Caption;
        TRTFText Claim, Offer;
        const char* Order;
    } Summary[] = {{"{\\b Incurred}", Total[0], Total[0], "{\\b Incurred}"},
                   {"{\\b Budgeted costs claimed}", Total[1], Total[5], "{\\b Budgeted sum ordered}"},
                   {"{\\b Grand total}", Grand(Incurred + Anticipated), Grand(Incurred + OfferedTotal),
                    "{\\b Grand total}"}};
    for (const auto& S : Summary) {
        Row.Def(AmountColumnEdge(1), -1);
        Row.Def(AmountColumnEdge(2), 0, Claimed, vaBottom);
        Row.Def(AmountColumnEdge(5), -1);
        Row.Def(AmountColumnEdge(6), 0, Offered, vaBottom);
        Row.Def(AmountColumnEdge(9), -1);
        Row.Def(CommentsColumnEdge, 30);
        Row.Def(OrderColumnEdge, 30, Label);
        Row.Text(Rtf(S.Caption));
        Row.Text(S.Claim, paRight);
        Row.Empty();
        Row.Text(S.Offer, paRight);
        Row.Empty();
        Row.Text(Rtf(S.Order), paCentre);
        Row.Empty();
        Row.End();
    }

    Row.Def(OrderColumnEdge, -1);
    Row.Empty();
    Row.End();
    // Ends the keeping before the last row, which has no row after it to be kept with.
    RTF.SetKeepWithNext(false);
    Row.Def(OrderColumnEdge, -1);
    // RTF counts font sizes in half points, so \fs16 prints this line at 8 points.
    Row.Text(TRTFText::Fragment(QStringLiteral("{\\fs16 ") + TRTFText::Plain(kr::AppID()).Rtf() + u'}'));
    Row.End();
}

// ---- Workbook -----------------------------------------------------------------------

void TSimplifiedBudgetDiscussionReportTemplate::XLSExport(TExportingDocument* Doc, bool Preview)
{
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!Budget || !XLS)
        return;
    // Called after the checks, so nothing is touched when the document is not a budget or there is
    // no workbook writer.
    TSimplifiedCBTemplate::XLSExport(Doc, Preview);
    const std::vector<TCostsBudgetOpponentBudget*> Reports = DiscussionReports(Budget);
    kr::TWorkbook& Book = XLS->Workbook();
    // A workbook needs at least one sheet, so an empty list of reports still gives one blank
    // sheet, which is set up after the loop. It also lets sheet 1 be selected at the end in every
    // case.
    Book.NewFile(std::max(1, int(Reports.size())));
    // Cleared first so that a sheet number from an earlier export is not reused. It is set again
    // below if the list holds a null entry.
    FOwnBudgetSheet = 0;
    for (int i = 1; i <= int(Reports.size()); ++i) {
        TCostsBudgetOpponentBudget* O = Reports[size_t(i - 1)];
        QString Wanted;
        if (O) {
            Wanted = O->Initials().isEmpty() ? QStringLiteral("Budget discussion") : O->Description();
            // The sheet number is kept on the opponent itself, and XLSDiscussionReport reads it
            // back to find the sheet. This loop must therefore finish before the reports are
            // written.
            O->SetDiscussionSheetNo(i);
        } else {
            Wanted = Budget->ReceivingPartiesBrief();
            FOwnBudgetSheet = i;
        }
        // Every report's sheet prints alike, not only the last one's.
        XLS->SetActiveSheet(i);
        SetupXLSPage(*XLS);
        // Active() is the sheet selected just above, so the selection has to come before the page
        // setup and the naming.
        kr::TWorksheet& Sheet = Book.Active();
        // A name typed with characters a sheet cannot hold is cleaned before
        // it is compared, so that it is never kept as it stands.
        const QString Name = UniqueSheetName(Book, i, Wanted);
        if (Sheet.Name().compare(Name, Qt::CaseInsensitive) == 0)
            continue;
        Sheet.SetName(Name);
        kr::TXLPageSetup& Page = Sheet.PageSetup();
        Page.Header = QStringLiteral("    ");
        Page.View = Budget->ViewType();
        Page.Zoom = Page.ZoomNormal = Page.ZoomPageLayout = Page.ZoomPageBreak = 100;
    }
    if (Reports.empty())
        SetupXLSPage(*XLS);
    XLS->SetDefaultFontSize(Budget->XLSFontSize());
    // A second pass, run once all the sheets have their numbers and names and the default font
    // size is set.
    for (TCostsBudgetOpponentBudget* O : Reports)
        XLSDiscussionReport(Budget, O);
    XLS->SetActiveSheet(1);
}

namespace {

// Sheet columns counted from 1. Columns 5 and 9 have no constant here and are written as numbers
// below.
constexpr int A = 1, B = 2, C = 3, D = 4, F = 6, G = 7, H = 8, J = 10, K = 11, L = 12, M = 13, N = 14;

// Turns a column number into its letter for a formula: 3 gives 'A' + 2, which is C. It holds for
// columns 1 to 26 only, as a single letter is all it can give.
QString Letter(int Col) { return QString(QChar(u'A' + Col - 1)); }

// Borders written left, right, top, bottom: 't' thin, 'T' thick, 'd'
// double, '-' none.
struct TBorders
{
    TXLSLineType L, R, T, B;
};
constexpr TXLSLineType Line(char c)
{
    return c == 't' ? xltThin : c == 'T' ? xltThick : c == 'd' ? xltDouble : xltNone;
}
// The array size of five, four characters and the terminator, makes a code of any other length
// fail to compile. A merged run is drawn from three codes: "t-tt" at its left end, "--tt" in the
// middle and "-ttt" at its right end.
constexpr TBorders Edges(const char (&s)[5]) { return {Line(s[0]), Line(s[1]), Line(s[2]), Line(s[3])}; }

} // namespace

// Fills one sheet from top to bottom. Rows 1 to 7 are fixed; below them R holds the last row
// written, and each block moves it on before writing. The totals are added up in Sums while the
// phase rows are written, and used again in the totals row and the summary.
void TSimplifiedBudgetDiscussionReportTemplate::XLSDiscussionReport(TCostsBudget* Budget,
                                                                   TCostsBudgetOpponentBudget* O)
{
    TkrXLSEngine& XLS = *kr::ExportXLSWriter();
    // Reads back the number stored while the sheets were named, so this may run only after that
    // loop in XLSExport.
    XLS.SetActiveSheet(O ? O->DiscussionSheetNo() : FOwnBudgetSheet);
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    Sheet.SetHideZeros(Budget->XLSHideZeroes());
    XLS.DefaultColWidth(2340);
    XLS.ColWidth(A, 6848);
    for (int Col = B; Col <= L; ++Col)
        XLS.ColWidth(Col, Col == K ? 11000 : 4288);
    XLS.ColWidth(M, 9152);
    XLS.ColWidth(N, 9152);

    const QString Amount = GetXLSAmountFormat();
    const TColor Claimed = PaleYellowColour(), Offered = LightAmberColour(), Label = SilverColour();
    const auto Text = [&](int Col, int Row, const QString& Value, TXLSHorizontalAlignment HA, TBorders E, TColor Fill,
                          bool Bold = false, bool Wrap = true) {
        XLS.Cell(Col, Row, Value, QString(), Wrap, HA, xvaTop, E.L, E.R, E.T, E.B, Fill, QString(), 0, Bold, false);
    };
    const auto Number = [&](int Col, int Row, Currency Value, TBorders E, TColor Fill) {
        XLS.Cell(Col, Row, Value.ToDouble(), Amount, true, xhaRight, xvaBottom, E.L, E.R, E.T, E.B, Fill, QString(),
                 0, false, false);
    };
    // Passes the formula together with the figure worked out here for the same cell. The two must
    // describe the same sum: a change to the formula needs the same change to the figure.
    const auto Formula = [&](int Col, int Row, const QString& Fx, Currency Value, TXLSVerticalAlignment VA, TBorders E,
                             TColor Fill, bool Bold) {
        XLS.Formula(Col, Row, Fx, Value.ToDouble(), Amount, true, xhaRight, VA, E.L, E.R, E.T, E.B, Fill, QString(),
                    0, Bold, false);
    };
    constexpr TBorders Box = Edges("tttt"), NoBorders = Edges("----");

    // The heading rows.
    const THeading Hd = Heading(*this, Budget, O, true);
    // The cells of a merged range are still written one by one below, since each carries its own
    // part of the outer border and the fill.
    XLS.HMerge(1, A, G);
    XLS.HMerge(1, H, J);
    XLS.HMerge(1, K, L);
    Text(A, 1, QStringLiteral("Precedent RZ: Budget discussion report."), xhaCentre, Edges("t-tt"), White, true);
    for (int Col = B; Col <= F; ++Col)
        Text(Col, 1, QString(), xhaCentre, Edges("--tt"), White);
    Text(G, 1, QString(), xhaCentre, Edges("-ttt"), White);
    Text(H, 1, QStringLiteral("Budgeted costs for:"), xhaRight, Edges("t-tt"), Label, true);
    Text(9, 1, QString(), xhaRight, Edges("--tt"), Label);
    Text(J, 1, QString(), xhaRight, Edges("-ttt"), Label);
    Text(K, 1, Hd.Party, xhaLeft, Edges("t-tt"), White);
    Text(L, 1, QString(), xhaLeft, Edges("-ttt"), White);
    const struct
    {
        const char* Caption;
        QString Value;
    } Rows[] = {{"In the:", Hd.Court},
                {"Parties:", Hd.Parties},
                {"Claim number:", Hd.ClaimNo},
                {"Discussion Report of:", Hd.ReportOf}};
    // Row r takes entry r - 2, so the four entries fill rows 2 to 5. K and L are merged in rows 3
    // and 4 only, because row 2 holds the CMC date there and row 5 the "Order" caption in L.
    for (int r = 2; r <= 5; ++r) {
        XLS.HMerge(r, B, J);
        if (r == 3 || r == 4)
            XLS.HMerge(r, K, L);
        Text(A, r, Q(Rows[r - 2].Caption), xhaLeft, Edges("t-tt"), Label);
        Text(B, r, Rows[r - 2].Value, xhaLeft, Edges("-ttt"), White);
        Text(C, r, QString(), xhaLeft, Edges("t-tt"), White);
        for (int Col = D; Col <= 9; ++Col)
            Text(Col, r, QString(), xhaLeft, Edges("--tt"), White);
        Text(J, r, QString(), xhaLeft, Edges("-ttt"), White);
    }
    Text(K, 2, QStringLiteral("CMC Date:"), xhaLeft, Box, White);
    Text(L, 2, Hd.CMCDate, xhaLeft, Box, Label);
    for (int r = 3; r <= 5; ++r)
        Text(K, r, QString(), xhaLeft, Box, White);
    Text(L, 3, QString(), xhaLeft, Box, White);
    Text(L, 4, QString(), xhaLeft, Box, White);
    Text(L, 5, QStringLiteral("Order"), xhaLeft, Box, White, true);

    XLS.HMerge(6, C, F);
    XLS.HMerge(6, G, J);
    XLS.HMerge(6, M, N);
    // These four columns have one heading over both heading rows, while the claimed, offered and
    // judge's columns are split in row 7.
    for (int Col : {A, B, K, L})
        XLS.VMerge(Col, 6, 7);
    Text(A, 6, QStringLiteral("Phase"), xhaCentre, Edges("ttt-"), White, true);
    Text(B, 6, QStringLiteral("Incurred costs"), xhaCentre, Edges("ttt-"), White, true);
    for (const auto& [First, Caption, Fill] : {std::tuple{C, "Budgeted costs: claimed", Claimed},
                                               std::tuple{G, "Budgeted costs: offered", Offered}}) {
        Text(First, 6, Q(Caption), xhaCentre, Edges("t-tt"), Fill, true);
        Text(First + 1, 6, QString(), xhaCentre, Edges("--tt"), Fill, true);
        Text(First + 2, 6, QString(), xhaCentre, Edges("--tt"), Fill, true);
        Text(First + 3, 6, QString(), xhaCentre, Edges("-ttt"), Fill, true);
    }
    Text(K, 6, QStringLiteral("Comments"), xhaCentre, Box, White, true);
    Text(L, 6, QStringLiteral("Budgeted costs"), xhaCentre, Edges("-ttt"), Label, true);
    Text(M, 6, QStringLiteral("Judge's comments / sums allowed"), xhaCentre, Edges("T-TT"), Label, true);
    Text(N, 6, QString(), xhaCentre, Edges("-TTT"), Label, true);
    // The captions of the claimed and offered columns, for row 7 and the
    // totals heading.
    const auto SplitHeadings = [&](int Row) {
        for (const auto& [First, Caption, Fill] :
             {std::tuple{C, "Claimed", Claimed}, std::tuple{G, "Offered", Offered}}) {
            Text(First, Row, Q(Caption), xhaCentre, Box, Fill, true);
            Text(First + 1, Row, Q("Time \xc2\xa3"), xhaCentre, Box, Fill, true);
            Text(First + 2, Row, Q("Counsel \xc2\xa3"), xhaCentre, Box, Fill, true);
            Text(First + 3, Row, Q("Disbs \xc2\xa3"), xhaCentre, Box, Fill, true);
        }
    };
    Text(A, 7, QString(), xhaCentre, Edges("tt-t"), White);
    Text(B, 7, QString(), xhaCentre, Edges("tt-t"), White);
    SplitHeadings(7);
    Text(K, 7, QString(), xhaCentre, Edges("tt-t"), White);
    Text(L, 7, QString(), xhaCentre, Edges("ttt-"), Label, true);
    Text(M, 7, Q("Time (\xc2\xa3)"), xhaCentre, Edges("TtTt"), Label);
    Text(N, 7, QStringLiteral("Disbs"), xhaCentre, Edges("tTTt"), Label);

    // R is the last row used, so the phases start at 8, or at 9 when a row of general points comes
    // first.
    int R = 7;
    if (O && O->ShowPreliminaryPoints()) {
        ++R;
        XLS.HMerge(R, B, K);
        Text(A, R, QStringLiteral("General points"), xhaLeft, Box, White, true);
        Text(B, R, O->PreliminaryPoints(), xhaLeft, Edges("t-tt"), White, true);
        for (int Col = C; Col <= J; ++Col)
            Text(Col, R, QString(), xhaLeft, Edges("--tt"), White);
        Text(K, R, QString(), xhaLeft, Edges("-ttt"), White);
        Text(L, R, QString(), xhaLeft, Box, Label);
        Text(M, R, QString(), xhaLeft, Edges("Tttt"), White);
        Text(N, R, QString(), xhaLeft, Edges("tTtt"), White);
        // Spreadsheets do not fit a row's height to text in merged cells, so it is estimated from
        // the number of lines at 150 characters each: three lines give 500 + 3 x 250 = 1250.
        XLS.RowHeight(R, 500 + 250 * CountTextLines(O->PreliminaryPoints(), 150));
    }
    // Set anew for each sheet, since the general points may push the phases down. The SUM ranges
    // of the totals row and the frozen panes depend on it.
    FFirstPhaseRow = R + 1;

    // The phase rows: incurred; claimed time, counsel, disbursements;
    // offered time, counsel, disbursements; the offered total.
    using TFigures = std::array<Currency, 8>;
    // Indexed by column less B, so [0] is incurred, [1] the claimed total and [5] the offered
    // total. The summary relies on those three places.
    std::array<Currency, 9> Sums{}; // columns B to J
    // Writes the next row and adds its figures to Sums. It changes R and Sums through references,
    // so the calls must be made in the order the rows should appear. LastRow draws the thick line
    // that closes the judge's box.
    const auto XLSPhaseRow = [&](const QString& Name, const QString& Comments, int32_t ID, const TFigures& V,
                              bool LastRow) {
        const int r = ++R;
        const bool PreAction = IsPreActionPhase(ID);
        const QString n = QString::number(r);
        Text(A, r, Name, xhaLeft, Box, White, true);
        Number(B, r, V[0], Box, IsLateStagePhase(ID) ? Claimed : White);
        // The claimed total is added up from its three parts, to agree with the formula beside it.
        // Parts of 1,000, 500 and 250 in row 8 give 1,750 and =SUM(D8:F8).
        const Currency Claim = V[1] + V[2] + V[3];
        Formula(C, r, QStringLiteral("=SUM(D") + n + QStringLiteral(":F") + n + u')', Claim, xvaBottom, Box, Claimed,
                false);
        for (int k = 1; k <= 3; ++k)
            Number(C + k, r, V[size_t(k)], Box, PreAction ? Claimed : White);
        const Currency Split = V[4] + V[5] + V[6];
        // The offered total stands as a number when it has no split.
        const bool Plain = V[7] > Currency() && V[4] == Currency() && V[5] == Currency() && V[6] == Currency();
        // An offer of 5,000 without a split is written as 5,000, because a formula over three zero
        // cells would show nothing. Where any part is given, the sum of the parts stands: 3,000,
        // 1,000 and 500 give 4,500 whatever the total in V[7].
        const Currency Offer = Plain ? V[7] : Split;
        if (Plain)
            Number(G, r, Offer, Box, Offered);
        else
            Formula(G, r, QStringLiteral("=SUM(H") + n + QStringLiteral(":J") + n + u')', Split, xvaBottom, Box,
                    Offered, false);
        for (int k = 1; k <= 3; ++k)
            Number(G + k, r, V[size_t(3 + k)], Box, PreAction ? Offered : White);
        Text(K, r, Comments, xhaLeft, Box, White);
        // Adds up the judge's two cells, which are written as zero below. The total allowed for
        // the phase appears here once sums are typed into M and N.
        Formula(L, r, QStringLiteral("=SUM(M") + n + QStringLiteral(":N") + n + u')', Currency(), xvaBottom, Box,
                Label, false);
        // Columns M and N are framed by a thick line that starts in row 6. Just the last phase row
        // has a thick foot, to close it.
        const TXLSLineType Foot = LastRow ? xltThick : xltThin;
        Number(M, r, Currency(), {xltThick, xltThin, xltThin, Foot}, White);
        Number(N, r, Currency(), {xltThin, xltThick, xltThin, Foot}, White);
        // Laid out in the order of columns B to J, not in the order of TFigures. Claim and Offer
        // are the figures as shown, so the column sums agree with the cells above them.
        const std::array<Currency, 9> Row{V[0], Claim, V[1], V[2], V[3], Offer, V[4], V[5], V[6]};
        for (size_t k = 0; k < Sums.size(); ++k)
            Sums[k] += Row[k];
    };
    if (O) {
        // The figures are listed in the order TFigures expects: incurred, three claimed parts,
        // three offered parts, offered total. All are of the same type, so the compiler would not
        // notice two that were swapped.
        for (TCostsBudgetOpponentBudget* Ph : OpponentPhases(O))
            XLSPhaseRow(Ph->Description(), Ph->Discussion(), Ph->PhaseID(),
                     {Ph->IncurredTotal(), Ph->AnticipatedProfit(), Ph->AnticipatedCounsel(),
                      Ph->AnticipatedNonCounselDisbs(), Ph->OfferedProfit(), Ph->OfferedCounsel(),
                      Ph->OfferedNonCounselDisbs(), Ph->Offered()},
                     false);
        XLSPhaseRow(QStringLiteral("Interim Applications"), O->InterimAppDiscussion(), 1000,
                 {O->InterimAppIncurredTotal(), O->InterimAppAnticipatedProfit(), O->InterimAppAnticipatedCounsel(),
                  O->InterimAppAnticipatedNonCounselDisbs(), O->InterimAppOfferedProfit(), O->InterimAppOfferedCounsel(),
                  O->InterimAppOfferedNonCounselDisbs(), O->InterimAppOfferedTotal()},
                 false);
        XLSPhaseRow(QStringLiteral("Contingencies"), O->ContingencyDiscussion(), 1000,
                 {O->ContingencyIncurredTotal(), O->ContingencyAnticipatedProfit(), O->ContingencyAnticipatedCounsel(),
                  O->ContingencyAnticipatedNonCounselDisbs(), O->ContingencyOfferedProfit(),
                  O->ContingencyOfferedCounsel(), O->ContingencyOfferedNonCounselDisbs(), O->ContingencyOfferedTotal()},
                 true);
    } else {
        const TCostsBudgetExportOptions& P = Phrases(*this);
        for (TCostsBudgetPart* Part : OwnPhases(Budget)) {
            // Lives for the whole loop body, as the phrase that names the phase is evaluated
            // against this part and not against the budget.
            TkrObjTokenData PartData(Part);
            XLSPhaseRow(EvaluatePhrasePlain(this, P.PartPhase(), &PartData), QString(), Part->Phase(),
                     {Part->IncurredTotal(), Part->AnticipatedProfit(), Part->AnticipatedCounsel(),
                      Part->AnticipatedNonCounselDisbs(), Part->OfferedProfit(), Part->OfferedCounsel(),
                      Part->OfferedNonCounselDisbs(), Part->Offered()},
                     false);
        }
        TCostsBudgetSchedules* S = Budget->Schedules();
        for (const auto& [Name, Kind] : {std::pair{QStringLiteral("Interim Applications"), bptInterimApp},
                                         std::pair{QStringLiteral("Contingencies"), bptContingent}}) {
            // A structured binding is not captured by every compiler the
            // project builds with: the lambda takes a copy.
            const auto Fig = [S, PhaseKind = Kind](const char16_t* Field) {
                return S->PhaseKindFigure(PhaseKind, Field);
            };
            // Contingencies come second in the list, so their row is the one that ends the block.
            XLSPhaseRow(Name, QString(), 1000,
                     {Fig(u"IncurredTotal"), Fig(u"AnticipatedProfit"), Fig(u"AnticipatedCounsel"),
                      Fig(u"AnticipatedNonCounselDisbs"), Fig(u"OfferedProfit"), Fig(u"OfferedCounsel"),
                      Fig(u"OfferedNonCounselDisbs"), Fig(u"OfferedTotal")},
                     Kind == bptContingent);
        }
    }

    // The totals heading and the totals.
    ++R;
    Text(A, R, QString(), xhaCentre, Box, White);
    Text(B, R, QStringLiteral("Incurred"), xhaCentre, Box, White, true);
    SplitHeadings(R);
    Text(K, R, QString(), xhaCentre, Box, White);
    Text(L, R, QStringLiteral("Budgeted costs"), xhaCentre, Edges("ttt-"), Label, true);
    const int Tr = ++R;
    // The heading row lies between the last phase row and the totals row, hence Tr - 2. With phase
    // rows 8 to 19, the heading is row 20, the totals are row 21 and column C sums as
    // =Sum(C8:C19). A row added in between must be allowed for here.
    const QString First = QString::number(FFirstPhaseRow), Last = QString::number(Tr - 2);
    const auto SumOf = [&](int Col) {
        return QStringLiteral("=Sum(") + Letter(Col) + First + u':' + Letter(Col) + Last + u')';
    };
    Text(A, Tr, QStringLiteral("Total budgeted costs"), xhaLeft, Box, White, true);
    for (int Col = B; Col <= J; ++Col)
        Formula(Col, Tr, SumOf(Col), Sums[size_t(Col - B)], xvaTop, Edges("tttd"),
                Col == B ? White : Col <= F ? Claimed : Offered, true);
    Text(K, Tr, QString(), xhaLeft, NoBorders, White);
    // The figure passed is zero because the judge's cells start at zero. It follows the formula
    // once sums are entered.
    Formula(L, Tr, SumOf(L), Currency(), xvaTop, Edges("tttd"), Label, true);
    ++R;
    Text(A, R, QString(), xhaLeft, NoBorders, White, false, false);
    Text(B, R, QString(), xhaLeft, NoBorders, White, false, false);
    XLS.HMerge(R, B, N);

    // The post-CCMC costs summary.
    const int S = ++R;
    XLS.HMerge(S, D, F);
    XLS.HMerge(S, K, L);
    for (int Col = A; Col <= J; ++Col) {
        const char* Caption = Col == C ? "Claimed" : Col == D ? "Total of budgeted and incurred costs"
                                                   : Col == G ? "Offered"
                                                              : "";
        Text(Col, S, Q(Caption), xhaCentre, NoBorders, White, *Caption != 0);
    }
    Text(K, S, QStringLiteral("Post CCMC costs summary"), xhaCentre, Edges("T-TT"), White, true);
    Text(L, S, QString(), xhaCentre, Edges("-TTT"), White, true);
    const QString T = QString::number(Tr);
    // Incurred costs plus the claimed total, and incurred costs plus the offered total, matching
    // the Sum formulas of the last summary line.
    const Currency ClaimGrand = Sums[0] + Sums[1], OfferGrand = Sums[0] + Sums[5];
    // The first two lines point at the totals row and the third adds the two above it. With totals
    // in row 21, S is 23, so the claimed column holds =B21, =C21 and =Sum(C24:C25) in rows 24 to
    // 26. The formulas use fixed distances from S, so adding or moving a line means changing them.
    const struct
    {
        const char* Caption;
        QString ClaimFx, OfferFx;
        Currency Claim, Offer;
        const char* Order;
        QString OrderFx;
        TBorders OrderEdges;
    } Summary[] = {
        {"Incurred", u'=' + Letter(B) + T, u'=' + Letter(B) + T, Sums[0], Sums[0], "Incurred", u'=' + Letter(B) + T,
         Edges("TTTt")},
        {"Budgeted costs claimed", u'=' + Letter(C) + T, u'=' + Letter(G) + T, Sums[1], Sums[5],
         "Budgeted sum ordered", u'=' + Letter(L) + T, Edges("TTtd")},
        {"Grand total", QStringLiteral("=Sum(C%1:C%2)").arg(S + 1).arg(S + 2),
         QStringLiteral("=Sum(G%1:G%2)").arg(S + 1).arg(S + 2), ClaimGrand, OfferGrand, "Grand total",
         QStringLiteral("=Sum(L%1:L%2)").arg(S + 1).arg(S + 2), Edges("TTdd")}};
    for (const auto& Row : Summary) {
        const int r = ++R;
        Text(A, r, Q(Row.Caption), xhaCentre, NoBorders, White, true);
        for (int Col : {B, D, 5, F, H, 9, J})
            Text(Col, r, QString(), xhaCentre, NoBorders, White);
        Formula(C, r, Row.ClaimFx, Row.Claim, xvaTop, Box, Claimed, true);
        Formula(G, r, Row.OfferFx, Row.Offer, xvaTop, Box, Offered, true);
        Text(K, r, Q(Row.Order), xhaCentre, Edges("TTTT"), White, true);
        // The order column: the incurred figure, and nothing allowed yet.
        Formula(L, r, Row.OrderFx, r == S + 1 ? Sums[0] : r == S + 3 ? Sums[0] : Currency(), xvaTop, Row.OrderEdges,
                Label, true);
    }
    // The summary ends at S + 3, so this leaves one empty row before the closing line. R is then
    // the last row of the print area.
    R = S + 5;
    Text(A, R, kr::AppID(), xhaLeft, Box, White);

    kr::TXLPageSetup& Page = Sheet.PageSetup();
    Page.Landscape = true;
    Page.PaperSize = 9;
    // The position follows the first phase row, so a row of general points stays with the headings
    // in the frozen part.
    if (Budget->XLSFreezeDetailCols())
        Sheet.FreezePanes(FFirstPhaseRow, B);
    Sheet.SetHideGridLines(true);
    Sheet.AddColumnBreak(L + 1);
    Sheet.AddRowBreak(R + 1);
    // Ends at column L, so the judge's columns M and N are on the sheet but are not printed. The
    // breaks above are set just beyond this area.
    Page.PrintArea = kr::TXLRange{1, 1, R, L};
    Page.FitToPage = true;
    Page.PagesWide = 1;
    // Zero leaves the height open: the sheet is scaled to one page in width and takes as many
    // pages down as it needs.
    Page.PagesTall = 0;
    Page.PrintScale = 100;
}
