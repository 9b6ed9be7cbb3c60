// The alternative Precedent S layout: its colours by shading, its sheet
// map, its print order, and its two print-version pages of its own (the
// summary by task and the summary of communications).
#include "export/ebills/jbillalt.h"

#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbpages.h"
#include "export/ebills/workbooks/altshading.h"
#include "export/model/exportingsummaryitem.h"
#include "writers/rtfengine.h"

#include <array>

using namespace kr::ebills;

namespace {

// Every colour and fill answer below starts here, so one bill keeps one shading across its
// headers, bands and calculated cells. A null bill counts as a coloured one, and so does a
// ColourType outside the listed cases, because cbcColour leaves the switch for the same final
// return.
TAltShading ShadingOf(const TJBill* Doc)
{
    switch (Doc ? Doc->ColourType() : cbcColour) {
    case cbcGrey: return TAltShading::Grey;
    case cbcBW: return TAltShading::None;
    case cbcColour: break;
    }
    return TAltShading::Colour;
}

// The totals, chronology, part, phase and party colours all go through this one lookup and differ
// only in the band they name. A null Doc is allowed, since ShadingOf answers for it.
TColor Band(const TJBill* Doc, TAltBand Which) { return ColourFromRGB(AltBandRGB(ShadingOf(Doc), Which)); }

// The merge of a cell in row i of a run of Count rows.
TMergeType MergeOf(int i, int Count)
{
    // A run of one row must stay unmerged, as there is no second row to continue it. A run of
    // three gives mtFirst, mtMerge, mtMerge.
    if (Count <= 1)
        return mtNone;
    return i == 0 ? mtFirst : mtMerge;
}

} // namespace

// ---- Colours ------------------------------------------------------------------

TColor kr::ebills::AltHeaderColour(const TJBill* Doc, int32_t Kind)
{
    return ColourFromRGB(AltHeaderRGB(ShadingOf(Doc), Kind));
}

TColor kr::ebills::AltCalculatedColour(const TJBill* Doc, int32_t Kind)
{
    return ColourFromRGB(AltCalculatedRGB(ShadingOf(Doc), Kind));
}

TColor kr::ebills::AltTotalsColour(const TJBill* Doc) { return Band(Doc, TAltBand::Totals); }
TColor kr::ebills::AltChronologyHeaderColour(const TJBill* Doc) { return Band(Doc, TAltBand::ChronologyHeader); }
TColor kr::ebills::AltPartBandColour(const TJBill* Doc) { return Band(Doc, TAltBand::PartBand); }
TColor kr::ebills::AltPhaseBandColour(const TJBill* Doc) { return Band(Doc, TAltBand::PhaseBand); }
TColor kr::ebills::AltPartyBandColour(const TJBill* Doc) { return Band(Doc, TAltBand::PartyBand); }

TJBTemplate::TCalculatedFill kr::ebills::AltCalculatedFill(const TJBill* Doc, int32_t Kind)
{
    // The fill is handed on as a theme colour and tint rather than as an RGB value, so it comes
    // from a different table than AltCalculatedColour, though the shading is chosen the same way.
    const TThemeFill Fill = AltCalculatedThemeFill(ShadingOf(Doc), Kind);
    return {Fill.Theme, Fill.Tint};
}

// ---- Groupings, sheets and zoom --------------------------------------------------

bool kr::ebills::AltGroupByPhase(const TJBill* Doc) { return Doc && Doc->GroupByPhases(); }
// A null bill has no groupings, so both questions answer false for it and the bill is not touched.
bool kr::ebills::AltGroupByParty(const TJBill* Doc) { return Doc && Doc->GroupByParties(); }

// Callers number sheets by a logical order and this turns the number into the workbook's position.
// Logical 6 gives sheet 8 while 7 stays 7, and logical 14, the last entry of the map, gives sheet
// 9, so neighbours in one order need not be neighbours in the other.
int32_t kr::ebills::AltSheetNumber(int32_t Logical, bool Preview)
{
    // Workbook sheet 1 is the guidance; the summarily assessed costs come
    // before the funding, the detailed bill before the budget comparison
    // and the summaries.
    static constexpr std::array<int32_t, 14> Map = {2, 3, 4, 5, 6, 8, 7, 11, 12, 10, 13, 14, 15, 9};
    // The map counts from logical 1, hence the subtraction. The range is tested first because a
    // number of 0 or below would otherwise become a huge index.
    if (Logical >= 1 && Logical <= int32_t(Map.size()))
        return Map[size_t(Logical - 1)];
    // Numbers beyond the map differ by workbook: logical 15 stays 15 in the preview but becomes 16
    // in the normal one.
    if (Preview && Logical >= 13)
        return Logical;
    // The step of one makes room for the guidance sheet in front, so logical 0 lands on sheet 1.
    return Logical + 1;
}

// The list is indexed by tab from 0 to 16, and every tab not set below keeps the neutral factor
// 1.0.
QList<double> kr::ebills::AltPreviewInfo()
{
    // Tab 7 shows workbook sheet 9, the detailed bill.
    QList<double> Zoom(17, 1.0);
    Zoom[7] = 3.0;
    return Zoom;
}

// ---- Print version ------------------------------------------------------------------

void kr::ebills::AltPrintVersion(TJBTemplate& T, TJBill* Doc)
{
    // The order of these calls is the page order of the printed bill. Each goes through the
    // template, so a layout's overrides apply: the summaries by task and of communications come
    // back to this file's own functions. Doc must not be null, as those two read its schedules
    // without a check.
    T.ExportFrontSheetRTF(Doc);
    T.ExportCertificatesRTF(Doc);
    T.ExportNarrativeRTF(Doc);
    T.ExportChronologyRTF(Doc);
    T.ExportLTMRTF(Doc);
    T.ExportSACRTF(Doc);
    T.ExportFundingTableRTF(Doc);
    T.ExportDetailedBillRTF(Doc);
    T.ExportBudgetComparisonRTF(Doc);
    T.ExportSummaryByPhaseRTF(Doc);
    T.ExportSummaryByTaskRTF(Doc);
    T.ExportSummaryByPartRTF(Doc);
    T.ExportCommsSummaryRTF(Doc);
}

// ---- Summary by task, activity and expense --------------------------------------------

void kr::ebills::AltSummaryByTaskRTF(TJBTemplate& T, TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Without a current writer there is nothing to write to, so the page is left out silently.
    if (!RTF)
        return;
    const TColor H = T.HeaderColour(Doc, TJBTemplate::tkSummaryByTask);
    const TColor Totals = T.TotalsColour(Doc);
    TJBillSchedules* S = Doc->Schedules();
    RTF->NewPage();
    // Right edges of the twelve columns, measured from the left of the row and therefore rising. A
    // cell spans several columns by naming a later edge and leaving out the ones between.
    constexpr std::array<int32_t, 12> E = {3400, 4025, 4820, 6066, 7200, 8390, 9580, 10715, 11850, 12926, 14110, 15590};
    const int32_t Right = E.back();
    WriteRow(*RTF, {{Right, Centred("MAIN SUMMARY BY TASK, ACTIVITY AND EXPENSES"), paCentre, rsNone, PageWhite}});
    // The Total Bill block: the whole bill with the success fees on
    // summarily assessed costs, then those success fees.
    WriteRow(*RTF, {{9580, {}, paLeft, rsNone, PageWhite},
                    {14110, Centred("Total Bill"), paRight, rsAll, Totals},
                    {Right, Plain(S->TotalStr(QStringLiteral("PhaseSummaryTotalBillStr"))), paRight, rsAll, Totals}});
    WriteRow(*RTF, {{9580, {}, paLeft, rsBottom, PageWhite},
                    {14110, Plain(QStringLiteral(" Success Fees on Summarily Assessed Costs")), paRight, rsAll, Totals},
                    {Right, Plain(S->TotalStr(QStringLiteral("SACTotalSFStr"))), paRight, rsAll, Totals}});
    // One heading per edge in E: the loop below runs to E.size() and indexes this array with the
    // same counter, so a column is added to or taken from both together.
    static const char* const Headings[] = {"Activity / Expense Name",
                                           "LTM",
                                           "Time",
                                           "Base Profit Costs",
                                           "Counsel's Base Fees",
                                           "Other Disbs",
                                           "Total Base Costs",
                                           "Solicitor Success Fees",
                                           "Counsel Success Fees",
                                           "Total VAT",
                                           "ATEI Premium",
                                           "Total Costs"};
    std::vector<TRowCell> Header;
    for (size_t c = 0; c < E.size(); ++c)
        Header.push_back({E[c], Centred(Headings[c]), paCentre, rsAll, H});
    WriteRow(*RTF, Header);
    // Columns 3 to 12 of a grade row or a task's subtotal.
    auto Figures = [&](std::vector<TRowCell>& Row, const TExportingSummaryItem& I, bool IsBold) {
        const QString Texts[] = {I.PhaseSummaryTimeFractionalHoursStr(), I.PhaseSummaryProfitStr(),
                                 I.PhaseSummaryCounselStr(),             I.PhaseSummaryOtherDisbsStr(),
                                 I.PhaseSummaryBaseCostsStr(),           I.PhaseSummarySolSFStr(),
                                 I.PhaseSummaryCslSFStr(),               I.PhaseSummaryVatStr(),
                                 I.PhaseSummaryATEIPremiumStr(),         I.PhaseSummaryTotalCostsStr()};
        for (size_t i = 0; i < std::size(Texts); ++i)
            Row.push_back({E[i + 2], IsBold ? BoldPlain(Texts[i]) : Plain(Texts[i]), paRight, rsAll, PageWhite});
    };
    // The lists nest as phase, task, activity, grade. A phase writes no row of its own; its tasks
    // simply follow those of the phase before.
    TExportingList* Phases = S->PhaseSummary();
    for (int p = 0; p < Phases->Count(); ++p) {
        TExportingList* Tasks = SummaryItemOf(Phases, p)->Items();
        for (int t = 0; t < Tasks->Count(); ++t) {
            const TExportingSummaryItem* Task = SummaryItemOf(Tasks, t);
            // The band keeps its colour whatever the shading.
            WriteRow(*RTF, {{Right, BoldPlain(Task->Taskname()), paLeft, rsAll, ColourFromRGB(AltTaskBandRGB)}});
            // Only grades write rows here, so an activity with an empty grade list does not appear
            // by name. The task's band and subtotal are written even when it has no activities.
            for (int a = 0; a < Task->Items()->Count(); ++a) {
                const TExportingSummaryItem* Activity = SummaryItemOf(Task->Items(), a);
                const int Grades = Activity->Items()->Count();
                for (int g = 0; g < Grades; ++g) {
                    const TExportingSummaryItem* Grade = SummaryItemOf(Activity->Items(), g);
                    // The name is written in the first grade row alone. The later rows keep an
                    // empty cell at the same edge, marked as a continuation, so that the name cell
                    // reaches down over all of them.
                    std::vector<TRowCell> Row{
                        {E[0], g == 0 ? Plain(Activity->ActivityExpenseName()) : TRTFText(), paLeft, rsAll, PageWhite,
                         nullptr, MergeOf(g, Grades)},
                        {E[1], Plain(Grade->CategoryName()), paLeft, rsAll, PageWhite}};
                    Figures(Row, *Grade, false);
                    WriteRow(*RTF, Row);
                }
            }
            std::vector<TRowCell> Subtotal{{E[0], {}, paLeft, rsAll, PageWhite}, {E[1], {}, paLeft, rsAll, PageWhite}};
            // The subtotal shows the task item's own figures from the model; nothing is added up
            // from the rows just written.
            Figures(Subtotal, *Task, true);
            WriteRow(*RTF, Subtotal);
        }
    }
    // The grand total's time spans the grade and time columns.
    std::vector<TRowCell> Grand{
        {E[0], Bold(QStringLiteral("Grand Total")), paLeft, rsAll, PageWhite},
        {E[2], BoldPlain(S->TotalStr(QStringLiteral("PhaseSummaryTotalTimeFractionalHoursStr"))), paRight, rsAll,
         PageWhite}};
    // In the order of the headings from Base Profit Costs on. The time has already taken E[2], so
    // these start at E[3], and the nine names end exactly at E[11].
    static const char* const GrandTotals[] = {
        "PhaseSummaryTotalProfitStr",    "PhaseSummaryTotalCounselStr", "PhaseSummaryTotalOtherDisbsStr",
        "PhaseSummaryTotalBaseCostsStr", "PhaseSummaryTotalSolSFStr",   "PhaseSummaryTotalCslSFStr",
        "PhaseSummaryTotalVatStr",       "PhaseSummaryTotalATEIPremiumStr", "PhaseSummaryTotalCostsStr"};
    for (size_t i = 0; i < std::size(GrandTotals); ++i)
        Grand.push_back({E[i + 3], BoldPlain(S->TotalStr(QString::fromLatin1(GrandTotals[i]))), paRight, rsAll,
                         PageWhite});
    WriteRow(*RTF, Grand);
}

// ---- Summary of communications ------------------------------------------------------

void kr::ebills::AltCommsSummaryRTF(TJBTemplate& T, TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TColor H = T.HeaderColour(Doc, TJBTemplate::tkCommsSummary);
    RTF->NewPage();
    TJBillSchedules* S = Doc->Schedules();
    // Right edges again, for party, method, task, time and base profit costs. Every row of the
    // table uses them, including the grand total.
    constexpr int32_t E1 = 3684, E2 = 5839, E3 = 12359, E4 = 13379, E5 = 15420;
    WriteRow(*RTF, {{E5, Centred("SUMMARY OF COMMUNICATIONS"), paCentre, rsBottom, PageWhite}});
    WriteRow(*RTF, {{E1, Centred("External Party Name"), paCentre, rsAll, H},
                    {E2, Centred("Communication Method"), paCentre, rsAll, H},
                    {E3, Centred("Task Name"), paCentre, rsAll, H},
                    {E4, Centred("Time"), paCentre, rsAll, H},
                    {E5, Centred("Base Profit Costs"), paCentre, rsAll, H}});
    TExportingList* Parties = S->CommsSummary();
    for (int p = 0; p < Parties->Count(); ++p) {
        TExportingSummaryItem* Party = SummaryItemOf(Parties, p);
        // The rows are counted over all the party's methods before any is written, because the
        // first row's merge type already depends on whether others follow.
        int PartyRows = 0;
        for (int m = 0; m < Party->Items()->Count(); ++m)
            PartyRows += SummaryItemOf(Party->Items(), m)->Items()->Count();
        // Runs on across the methods, while t starts again with each. For methods of two tasks and
        // one task, the party cells are mtFirst, mtMerge, mtMerge and the method cells mtFirst,
        // mtMerge, mtNone.
        int PartyRow = 0;
        for (int m = 0; m < Party->Items()->Count(); ++m) {
            TExportingSummaryItem* Method = SummaryItemOf(Party->Items(), m);
            const int MethodRows = Method->Items()->Count();
            for (int t = 0; t < MethodRows; ++t, ++PartyRow) {
                const TExportingSummaryItem* Task = SummaryItemOf(Method->Items(), t);
                WriteRow(*RTF, {{E1, PartyRow == 0 ? Plain(Party->Description()) : TRTFText(), paLeft, rsAll,
                                 PageWhite, nullptr, MergeOf(PartyRow, PartyRows)},
                                {E2, t == 0 ? Plain(Method->Description()) : TRTFText(), paLeft, rsAll, PageWhite,
                                 nullptr, MergeOf(t, MethodRows)},
                                {E3, Plain(Task->Taskname()), paLeft, rsAll, PageWhite},
                                {E4, Plain(Task->CommsSummaryTimeFractionalHoursStr()), paRight, rsAll, PageWhite},
                                {E5, Plain(Task->CommsSummaryProfitStr()), paRight, rsAll, PageWhite}});
            }
        }
        // Every party closes with its own figures, without a label.
        WriteRow(*RTF, {{E3, {}, paLeft, rsAll, H},
                        {E4, BoldPlain(Party->CommsSummaryTimeFractionalHoursStr()), paRight, rsAll, H},
                        {E5, BoldPlain(Party->CommsSummaryProfitStr()), paRight, rsAll, H}});
    }
    // Passing the same five edges keeps the closing row in line with the columns above.
    CommsGrandTotalRow(*RTF, *S, {E1, E2, E3, E4, E5});
}
