// The print-version pages of the three main summaries of the Precedent S
// templates: by part, by phase, and by task, activity and expense. Each
// opens with the Total Bill block (the whole bill with the success fees on
// summarily assessed costs, and those success fees) and ends with a grand
// total row. The spreadsheet writer's forms, for the spreadsheet preview,
// fill the shipped sheet's table from row 5.
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbpages.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "export/model/exportingsummaryitem.h"
#include "writers/rtfengine.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxstyles.h"

using namespace kr::ebills;

namespace {

// The two rows of the Total Bill block: an empty lead cell up to A, the
// label up to B and the figure up to C.
void TotalBillBlock(TkrRTFEngine& RTF, TColor Totals, int32_t A, int32_t B, int32_t C, const QString& TotalBill,
                    const QString& SACTotal)
{
    // The edges are right-hand positions, so each cell starts where the one before it ends. The
    // lead cell is there to push the label across to A and is left without borders.
    WriteRow(RTF, {{A, {}, paLeft, rsNone, PageWhite},
                   {B, Centred("Total Bill"), paRight, rsAll, Totals},
                   {C, Plain(TotalBill), paRight, rsAll, Totals}});
    // Here the lead cell takes a bottom border, so a line runs from the left margin to the block
    // along the top of the heading row that the callers write next.
    WriteRow(RTF, {{A, {}, paLeft, rsBottom, PageWhite},
                   {B, Plain(QStringLiteral(" Success Fees on Summarily Assessed Costs")), paRight, rsAll, Totals},
                   {C, Plain(SACTotal), paRight, rsAll, Totals}});
}

// Pairs edge and heading by index to make a centred, fully bordered row in the given colour. Both
// arrays come in as bare pointers, so nothing checks that they hold Count entries; a column added
// to a table has to be added to its edges, its headings and the count passed here.
std::vector<TRowCell> HeaderRow(const int32_t* Edges, const char* const* Headings, int Count, TColor Colour)
{
    std::vector<TRowCell> Row;
    for (int c = 0; c < Count; ++c)
        Row.push_back({Edges[c], Centred(Headings[c]), paCentre, rsAll, Colour});
    return Row;
}

// A row of figure texts from column First on, right-aligned, bold or not.
void AddFigures(std::vector<TRowCell>& Row, const int32_t* Edges, int First, const QStringList& Texts, bool IsBold)
{
    // Text i lands in the column ending at Edges[First + i], so the order of the texts alone
    // decides the column. First plus the number of texts must not exceed the number of edges: on
    // the part page, First 2 with nine texts fills E[2] to E[10].
    for (int i = 0; i < Texts.size(); ++i)
        Row.push_back({Edges[First + i], IsBold ? BoldPlain(Texts.at(i)) : Plain(Texts.at(i)), paRight, rsAll,
                       PageWhite});
}

// The nine figures of a phase in the order of the phase page's headings, counsel and disbursements
// before profit. The task page puts profit first and so has a list of its own.
QStringList PhaseFigures(const TExportingSummaryItem& P)
{
    return {P.PhaseSummaryCounselStr(),  P.PhaseSummaryOtherDisbsStr(), P.PhaseSummaryProfitStr(),
            P.PhaseSummaryBaseCostsStr(), P.PhaseSummarySolSFStr(),     P.PhaseSummaryCslSFStr(),
            P.PhaseSummaryVatStr(),       P.PhaseSummaryATEIPremiumStr(), P.PhaseSummaryTotalCostsStr()};
}

// Fetches ready-formatted totals by name, in the order given, which must be the column order. The
// names are looked up at run time, so a misspelt one still compiles.
QStringList Totals(const TJBillSchedules& S, std::initializer_list<const char*> Names)
{
    QStringList Texts;
    for (const char* Name : Names)
        Texts.append(S.TotalStr(QString::fromLatin1(Name)));
    return Texts;
}

} // namespace

// ---- By part -------------------------------------------------------------------

void TJBTemplate::ExportSummaryByPartRTF(TJBill* Doc)
{
    // Without a writer the page is left out before anything is asked of the bill.
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TColor H = HeaderColour(Doc, tkSummaryByPart);
    const TColor T = TotalsColour(Doc);
    TJBillSchedules* S = Doc->Schedules();
    RTF->NewPage();
    // Right-hand edges of the eleven columns, so a width is the difference of two neighbours: Part
    // ID takes 3628 - 2608 = 1020. The title row below is a single cell up to the last edge and so
    // spans the whole table.
    constexpr int32_t E[] = {2608, 3628, 4989, 6293, 7597, 9070, 10545, 12075, 13209, 14457, 15761};
    WriteRow(*RTF, {{E[10], Centred("MAIN SUMMARY - BY PART"), paCentre, rsNone, PageWhite}});
    // These three positions repeat E[5], E[9] and E[10], which puts the block's figures straight
    // above the Total Costs column. If the edges above change, these have to follow.
    TotalBillBlock(*RTF, T, 9070, 14457, 15761, S->TotalStr(QStringLiteral("PartRefTotalBillStr")),
                   S->TotalStr(QStringLiteral("SACTotalSFStr")));
    static const char* const Headings[] = {"Part Name",
                                           "Part ID",
                                           "Counsel's Fees",
                                           "Other Disbs",
                                           "Base Profit Costs",
                                           "Total Base Costs",
                                           "Solicitor's Success Fees",
                                           "Counsel's Success Fees",
                                           "Total VAT",
                                           "ATEI Premium",
                                           "Total Costs"};
    WriteRow(*RTF, HeaderRow(E, Headings, 11, H));
    // A bill without parts still gets one blank bordered row between the headings and the grand
    // total.
    if (S->PartRefs()->Count() == 0)
        WriteRow(*RTF, EmptyCells({E[0], E[1], E[2], E[3], E[4], E[5], E[6], E[7], E[8], E[9], E[10]}, rsAll,
                                  PageWhite));
    for (int i = 0; i < S->PartRefs()->Count(); ++i) {
        const TJBillPart* Ref = S->PartRef(i);
        // The page puts the description before the part number; the spreadsheet form has them the
        // other way round, so the two label columns can't be copied from one to the other.
        std::vector<TRowCell> Row{{E[0], Plain(Ref->Description()), paLeft, rsAll, PageWhite},
                                  {E[1], Plain(Ref->PartNoStr()), paLeft, rsAll, PageWhite}};
        AddFigures(Row, E, 2,
                   {Ref->PartRefCounselStr(), Ref->PartRefDisbsStr(), Ref->PartRefProfitStr(),
                    Ref->PartRefbaseCostsStr(), Ref->PartRefSolSFStr(), Ref->PartRefCounselSFStr(),
                    Ref->PartRefVatStr(), Ref->ATEIPremiumStr(), Ref->PartRefTotalStr()},
                   false);
        WriteRow(*RTF, Row);
    }
    // The label's cell runs straight to E[1], covering both the name and ID columns. The row
    // therefore has ten cells against the eleven above it, and its figures still start at E[2].
    std::vector<TRowCell> Grand{{E[1], Centred("Grand Total"), paLeft, rsAll, PageWhite}};
    // The same nine columns as the part rows, but read from the schedules' own totals; nothing is
    // added up while the rows are written.
    AddFigures(Grand, E, 2,
               Totals(*S, {"PartRefTotalCounselStr", "PartRefTotalOtherDisbsStr", "PartRefTotalProfitStr",
                           "PartRefTotalBaseCostsStr", "PartRefTotalSolSFStr", "PartRefTotalCounselSFStr",
                           "PartRefVATTotalStr", "PartRefATEIPremiumStr", "PartRefGrandTotalStr"}),
               true);
    WriteRow(*RTF, Grand);
}

// ---- By phase ------------------------------------------------------------------

void TJBTemplate::ExportSummaryByPhaseRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TColor H = HeaderColour(Doc, tkSummaryByPhase);
    const TColor T = TotalsColour(Doc);
    TJBillSchedules* S = Doc->Schedules();
    RTF->NewPage();
    // One label column and nine figure columns.
    constexpr int32_t E[] = {3798, 5046, 6350, 7710, 9014, 10432, 11849, 12983, 14400, 15761};
    WriteRow(*RTF, {{E[9], Centred("MAIN SUMMARY BY PHASE"), paCentre, rsNone, PageWhite}});
    // The positions repeat E[4], E[8] and E[9], again placing the figure above Total Costs, and
    // have to move with the edges.
    TotalBillBlock(*RTF, T, 9014, 14400, 15761, S->TotalStr(QStringLiteral("PhaseSummaryTotalBillStr")),
                   S->TotalStr(QStringLiteral("SACTotalSFStr")));
    static const char* const Headings[] = {"Phase Name",       "Counsel's Base Fees",     "Other Disbs",
                                           "Base Profit Costs", "Total Base Costs",        "Solicitor's Success Fees",
                                           "Counsel's Success Fees", "Total VAT",         "ATEI Premium",
                                           "Total Costs"};
    WriteRow(*RTF, HeaderRow(E, Headings, 10, H));
    // The list hands out its items untyped and the casts below are unchecked, so they rely on each
    // entry being a TExportingSummaryItem.
    TExportingList* Phases = S->PhaseSummary();
    // With no phases the loop writes nothing and the grand total follows the headings directly;
    // unlike the part page, there is no blank filler row.
    for (int i = 0; i < Phases->Count(); ++i) {
        const auto* P = static_cast<TExportingSummaryItem*>(Phases->GetItem(i));
        std::vector<TRowCell> Row{{E[0], Plain(P->PhaseName()), paLeft, rsAll, PageWhite}};
        AddFigures(Row, E, 1, PhaseFigures(*P), false);
        WriteRow(*RTF, Row);
    }
    // With just one label column the figures start at index 1, not 2 as on the part page.
    std::vector<TRowCell> Grand{{E[0], Centred("Grand Total"), paLeft, rsAll, PageWhite}};
    AddFigures(Grand, E, 1,
               Totals(*S, {"PhaseSummaryTotalCounselStr", "PhaseSummaryTotalOtherDisbsStr",
                           "PhaseSummaryTotalProfitStr", "PhaseSummaryTotalBaseCostsStr", "PhaseSummaryTotalSolSFStr",
                           "PhaseSummaryTotalCslSFStr", "PhaseSummaryTotalVatStr", "PhaseSummaryTotalATEIPremiumStr",
                           "PhaseSummaryTotalCostsStr"}),
               true);
    WriteRow(*RTF, Grand);
}

// ---- By task, activity and expense -----------------------------------------------

void TJBTemplate::ExportSummaryByTaskRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TColor H = HeaderColour(Doc, tkSummaryByTask);
    const TColor T = TotalsColour(Doc);
    TJBillSchedules* S = Doc->Schedules();
    RTF->NewPage();
    // Three label columns, then the time and nine money columns.
    constexpr int32_t E[] = {1694, 4018, 4818, 5612, 6747, 7937, 9071, 10261, 11395, 12529, 13606, 14797, 15931};
    WriteRow(*RTF, {{E[12], Centred("MAIN SUMMARY BY TASK, ACTIVITY AND EXPENSES"), paCentre, rsNone, PageWhite}});
    // The positions repeat E[6], E[10] and E[12]. As E[11] is skipped, the block's figure spans
    // the ATEI Premium and Total Costs columns here.
    TotalBillBlock(*RTF, T, 9071, 13606, 15931, S->TotalStr(QStringLiteral("PhaseSummaryTotalBillStr")),
                   S->TotalStr(QStringLiteral("SACTotalSFStr")));
    static const char* const Headings[] = {"Task Name",
                                           "Activity / Expense Name",
                                           "LTM Grade",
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
    WriteRow(*RTF, HeaderRow(E, Headings, 13, H));
    // The figures of a grade row, of a task's subtotal: time first, then
    // profit before counsel and disbursements.
    auto Figures = [](const TExportingSummaryItem& I) {
        // Ten texts for E[3] to E[12]. The order has to match the headings above, and the grand
        // total's names further down follow it too.
        return QStringList{I.PhaseSummaryTimeFractionalHoursStr(), I.PhaseSummaryProfitStr(),
                           I.PhaseSummaryCounselStr(),             I.PhaseSummaryOtherDisbsStr(),
                           I.PhaseSummaryBaseCostsStr(),           I.PhaseSummarySolSFStr(),
                           I.PhaseSummaryCslSFStr(),               I.PhaseSummaryVatStr(),
                           I.PhaseSummaryATEIPremiumStr(),         I.PhaseSummaryTotalCostsStr()};
    };
    // The model is a tree of phases, tasks, activities and grades, and a printed row is a grade.
    // Phases get no row or heading of their own; their tasks simply follow one another in one
    // table.
    TExportingList* Phases = S->PhaseSummary();
    for (int p = 0; p < Phases->Count(); ++p) {
        TExportingList* Tasks = static_cast<TExportingSummaryItem*>(Phases->GetItem(p))->Items();
        for (int t = 0; t < Tasks->Count(); ++t) {
            const auto* Task = static_cast<TExportingSummaryItem*>(Tasks->GetItem(t));
            // A task without a subtotal stands out by its rows in bold.
            const bool IsBold = !Task->WantSummary();
            auto Text = [&](const QString& Value) { return IsBold ? BoldPlain(Value) : Plain(Value); };
            // Cleared once a grade row has been written, not once an activity has been visited, so
            // a leading activity without grades doesn't use up the task's name. With two
            // activities of two grades each, the task name stands on row 1 and the activity names
            // on rows 1 and 3.
            bool FirstOfTask = true;
            for (int a = 0; a < Task->Items()->Count(); ++a) {
                const auto* Activity = static_cast<TExportingSummaryItem*>(Task->Items()->GetItem(a));
                for (int g = 0; g < Activity->Items()->Count(); ++g) {
                    const auto* Grade = static_cast<TExportingSummaryItem*>(Activity->Items()->GetItem(g));
                    std::vector<TRowCell> Row{
                        {E[0], FirstOfTask ? Text(Task->Taskname()) : TRTFText(), paLeft, rsAll, PageWhite},
                        {E[1], g == 0 ? Text(Activity->ActivityExpenseName()) : TRTFText(), paLeft, rsAll, PageWhite},
                        {E[2], Text(Grade->CategoryName()), paLeft, rsAll, PageWhite}};
                    // The row's labels and figures share the one flag, so a task without a
                    // subtotal is bold right across.
                    AddFigures(Row, E, 3, Figures(*Grade), IsBold);
                    WriteRow(*RTF, Row);
                    FirstOfTask = false;
                }
            }
            // The subtotal comes after all the task's grades and takes its figures from the task
            // item itself, not from a sum of the rows above. Its two blank cells keep the figures
            // in their columns.
            if (Task->WantSummary()) {
                std::vector<TRowCell> Row{
                    {E[0], BoldPlain(Task->Taskname() + QStringLiteral(" Total")), paLeft, rsAll, PageWhite},
                    {E[1], {}, paLeft, rsAll, PageWhite},
                    {E[2], {}, paLeft, rsAll, PageWhite}};
                AddFigures(Row, E, 3, Figures(*Task), true);
                WriteRow(*RTF, Row);
            }
        }
    }
    // The grand total's time spans the grade and time columns.
    std::vector<TRowCell> Grand{{E[0], Centred("Grand Total"), paLeft, rsAll, PageWhite},
                                {E[1], {}, paLeft, rsAll, PageWhite},
                                {E[3], BoldPlain(S->TotalStr(QStringLiteral("PhaseSummaryTotalTimeFractionalHoursStr"))),
                                 paRight, rsAll, PageWhite}};
    // Starts at index 4 because the time has already been placed, in the cell from E[1] to E[3].
    AddFigures(Grand, E, 4,
               Totals(*S, {"PhaseSummaryTotalProfitStr", "PhaseSummaryTotalCounselStr", "PhaseSummaryTotalOtherDisbsStr",
                           "PhaseSummaryTotalBaseCostsStr", "PhaseSummaryTotalSolSFStr", "PhaseSummaryTotalCslSFStr",
                           "PhaseSummaryTotalVatStr", "PhaseSummaryTotalATEIPremiumStr", "PhaseSummaryTotalCostsStr"}),
               true);
    WriteRow(*RTF, Grand);
}

// ---- The spreadsheet writer's summaries ------------------------------------------

namespace {

// Writes the amount as a number, where the pages print a formatted text. The column comes before
// the row here and in the helpers below.
void Number(TkrXLSEngine& XLS, int Col, int Row, Currency Value) { XLS.Cell(Col, Row, kr::TXLValue(Value.ToDouble()), nullptr); }
void Text(TkrXLSEngine& XLS, int Col, int Row, const QString& Value) { XLS.Cell(Col, Row, kr::TXLValue(Value), nullptr); }

// Lays the values out from column First to the right, so the order of the list is the column
// order: nine values from column 3 end in column 11.
void Numbers(TkrXLSEngine& XLS, int First, int Row, std::initializer_list<Currency> Values)
{
    int Col = First;
    for (const Currency V : Values)
        Number(XLS, Col++, Row, V);
}

// The call is given a column and a row but no engine or sheet. The callers make it after the row's
// cells have been written.
void BoldRow(std::initializer_list<int> Cols, int Row)
{
    for (const int Col : Cols)
        TXLSXTemplate::ApplyCellFormatFlag(Col, Row);
}

// Rows to come beyond the two the shipped table has.
void Grow(TkrXLSEngine& XLS, int Rows)
{
    // Rows counts the body rows without the grand total. Six rows ask for four more at row 5; two,
    // one or none leave the shipped table as it is.
    if (Rows > 2)
        XLS.ExpandTableRange(5, Rows - 2);
}

} // namespace

void TJBTemplate::ExportSummaryByPartXLS(TJBill* Doc)
{
    // The bill's own switch is tested before the sheet is selected, so a bill that doesn't want
    // these summaries leaves the sheet alone.
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsSummaryByPart);
    if (!XLS)
        return;
    TJBillSchedules* S = Doc->Schedules();
    // The Total Bill block as the money texts the page prints.
    // The part figure, as the part page prints it (the phase figure differs
    // where a limitation or an allocation applies).
    Text(*XLS, 11, 2, S->TotalStr(QStringLiteral("PartRefTotalBillStr")));
    Text(*XLS, 11, 3, S->TotalStr(QStringLiteral("SACTotalSFStr")));
    const int n = S->PartRefs()->Count();
    // The number of parts is known up front, so the table is stretched before the first body row
    // is filled.
    Grow(*XLS, n);
    // r is the row last written and is raised before each use, so it starts one above the table.
    // Three parts fill rows 5 to 7 and the grand total row 8; with no parts the grand total goes
    // to row 5.
    int r = 4;
    for (int i = 0; i < n; ++i) {
        const TJBillPart* Ref = S->PartRef(i);
        ++r;
        Text(*XLS, 1, r, Ref->PartNoStr());
        Text(*XLS, 2, r, Ref->Description());
        // Nine amounts for columns 3 to 11, in the same order as on the printed page.
        Numbers(*XLS, 3, r,
                {Ref->PartRefCounsel(), Ref->PartRefDisbs(), Ref->PartRefProfit(), Ref->PartRefBaseCosts(),
                 Ref->PartRefSolSF(), Ref->PartRefCounselSF(), Ref->PartRefVat(), Ref->ATEIPremium(),
                 Ref->PartRefTotal()});
    }
    ++r;
    Text(*XLS, 1, r, QStringLiteral("Grand Total"));
    Numbers(*XLS, 3, r,
            {S->PartRefTotalCounsel(), S->PartRefTotalOtherDisbs(), S->PartRefTotalProfit(), S->PartRefTotalBaseCosts(),
             S->PartRefTotalSolSF(), S->PartRefTotalCounselSF(), S->PartRefVATTotal(), S->PartRefATEIPremium(),
             S->PartRefGrandTotal()});
    // HMerge takes the row first and then the two columns, the reverse of the cell helpers. The
    // merge gives the label both the number and the description columns, which is why column 2
    // gets no text of its own.
    XLS->HMerge(r, 1, 2);
    BoldRow({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, r);
}

void TJBTemplate::ExportSummaryByPhaseXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsSummaryByPhase);
    if (!XLS)
        return;
    TJBillSchedules* S = Doc->Schedules();
    // Column 10 is this sheet's last, Total Costs. Both figures go in as formatted texts, not
    // numbers.
    Text(*XLS, 10, 2, S->TotalStr(QStringLiteral("PhaseSummaryTotalBillStr")));
    Text(*XLS, 10, 3, S->TotalStr(QStringLiteral("SACTotalSFStr")));
    TExportingList* Phases = S->PhaseSummary();
    Grow(*XLS, Phases->Count());
    int r = 4;
    for (int i = 0; i < Phases->Count(); ++i) {
        const auto* P = static_cast<TExportingSummaryItem*>(Phases->GetItem(i));
        ++r;
        Text(*XLS, 1, r, P->PhaseName());
        // There is one label column on this sheet, so the nine amounts fill columns 2 to 10.
        Numbers(*XLS, 2, r,
                {P->PhaseSummaryCounsel(), P->PhaseSummaryOtherDisbs(), P->PhaseSummaryProfit(),
                 P->PhaseSummaryBaseCosts(), P->PhaseSummarySolSF(), P->PhaseSummaryCslSF(), P->PhaseSummaryVat(),
                 P->PhaseSummaryATEIPremium(), P->PhaseSummaryTotalCosts()});
    }
    ++r;
    Text(*XLS, 1, r, QStringLiteral("Grand Total"));
    Numbers(*XLS, 2, r,
            {S->PhaseSummaryTotalCounsel(), S->PhaseSummaryTotalOtherDisbs(), S->PhaseSummaryTotalProfit(),
             S->PhaseSummaryTotalBaseCosts(), S->PhaseSummaryTotalSolSF(), S->PhaseSummaryTotalCslSF(),
             S->PhaseSummaryTotalVat(), S->PhaseSummaryTotalATEIPremium(), S->PhaseSummaryTotalCosts()});
    // No merge comes before this, as the label has a single column to itself.
    BoldRow({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, r);
}

void TJBTemplate::ExportSummaryByTaskXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsSummaryByTask);
    if (!XLS)
        return;
    TJBillSchedules* S = Doc->Schedules();
    // This sheet has fourteen columns against the page's thirteen, because activity and expense
    // names get a column each.
    Text(*XLS, 14, 2, S->TotalStr(QStringLiteral("PhaseSummaryTotalBillStr")));
    Text(*XLS, 14, 3, S->TotalStr(QStringLiteral("SACTotalSFStr")));
    TExportingList* Phases = S->PhaseSummary();
    // A first walk that just counts, since the table has to be stretched before it is filled. It
    // must count exactly what the second walk writes: a task with activities of two and one grades
    // and a subtotal makes four rows, so Grow adds two.
    int Rows = 0;
    for (int p = 0; p < Phases->Count(); ++p) {
        TExportingList* Tasks = static_cast<TExportingSummaryItem*>(Phases->GetItem(p))->Items();
        for (int t = 0; t < Tasks->Count(); ++t) {
            const auto* Task = static_cast<TExportingSummaryItem*>(Tasks->GetItem(t));
            for (int a = 0; a < Task->Items()->Count(); ++a)
                Rows += static_cast<TExportingSummaryItem*>(Task->Items()->GetItem(a))->Items()->Count();
            if (Task->WantSummary())
                ++Rows;
        }
    }
    Grow(*XLS, Rows);
    // Puts the time in column 5 and nine amounts in columns 6 to 14. Grade rows and task subtotals
    // both go through it, so they can't differ in column order.
    auto Figures = [&](int Row, const TExportingSummaryItem& I) {
        Number(*XLS, 5, Row, I.PhaseSummaryTimeFractionalHours());
        Numbers(*XLS, 6, Row,
                {I.PhaseSummaryProfit(), I.PhaseSummaryCounsel(), I.PhaseSummaryOtherDisbs(), I.PhaseSummaryBaseCosts(),
                 I.PhaseSummarySolSF(), I.PhaseSummaryCslSF(), I.PhaseSummaryVat(), I.PhaseSummaryATEIPremium(),
                 I.PhaseSummaryTotalCosts()});
    };
    int r = 4;
    for (int p = 0; p < Phases->Count(); ++p) {
        TExportingList* Tasks = static_cast<TExportingSummaryItem*>(Phases->GetItem(p))->Items();
        for (int t = 0; t < Tasks->Count(); ++t) {
            const auto* Task = static_cast<TExportingSummaryItem*>(Tasks->GetItem(t));
            // Works as on the printed page: it falls after the first row written for the task,
            // whichever activity that row belongs to.
            bool FirstOfTask = true;
            for (int a = 0; a < Task->Items()->Count(); ++a) {
                const auto* Activity = static_cast<TExportingSummaryItem*>(Task->Items()->GetItem(a));
                for (int g = 0; g < Activity->Items()->Count(); ++g) {
                    const auto* Grade = static_cast<TExportingSummaryItem*>(Activity->Items()->GetItem(g));
                    ++r;
                    // Repeated names are written as empty texts, so each of the four label cells
                    // is set on every grade row.
                    Text(*XLS, 1, r, FirstOfTask ? Task->Taskname() : QString());
                    Text(*XLS, 2, r, g == 0 ? Activity->ActivityName() : QString());
                    Text(*XLS, 3, r, g == 0 ? Activity->ExpenseName() : QString());
                    Text(*XLS, 4, r, Grade->CategoryName());
                    Figures(r, *Grade);
                    // A task without a subtotal is marked by bold over its whole row, labels
                    // included.
                    if (!Task->WantSummary())
                        BoldRow({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, r);
                    FirstOfTask = false;
                }
            }
            if (Task->WantSummary()) {
                ++r;
                Text(*XLS, 1, r, Task->Taskname() + QStringLiteral(" Total"));
                for (int c = 2; c <= 4; ++c)
                    Text(*XLS, c, r, QString());
                Figures(r, *Task);
                // Columns 2 to 4 are left out because they were just written empty.
                BoldRow({1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, r);
            }
        }
    }
    ++r;
    Text(*XLS, 1, r, QStringLiteral("Grand Total"));
    for (int c = 2; c <= 4; ++c)
        Text(*XLS, c, r, QString());
    // The time total goes in separately, as the whole-bill totals come from the schedules and not
    // from a summary item that Figures could take.
    Number(*XLS, 5, r, S->PhaseSummaryTotalTimeFractionalHours());
    Numbers(*XLS, 6, r,
            {S->PhaseSummaryTotalProfit(), S->PhaseSummaryTotalCounsel(), S->PhaseSummaryTotalOtherDisbs(),
             S->PhaseSummaryTotalBaseCosts(), S->PhaseSummaryTotalSolSF(), S->PhaseSummaryTotalCslSF(),
             S->PhaseSummaryTotalVat(), S->PhaseSummaryTotalATEIPremium(), S->PhaseSummaryTotalCosts()});
    BoldRow({1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, r);
}

// ---- The first-generation workbook's task summary --------------------------------

namespace {

// A SUMIFS criterion that matches Text exactly: "=" keeps a text beginning
// with "<", ">" or "=" from being read as a comparison, "~" keeps the
// wildcards literal, and an empty text matches the blank cells.
QString ExactCriterion(const QString& Text)
{
    // An empty text becomes a bare pair of quotes, without the equals sign that the other criteria
    // start with.
    if (Text.isEmpty())
        return QStringLiteral("\"\"");
    QString v = Text;
    // The tilde has to be doubled first. Done later, it would also double the tildes that the next
    // two steps put before * and ?, and those would then act as wildcards again.
    v.replace(QLatin1Char('~'), QStringLiteral("~~"));
    v.replace(QLatin1Char('*'), QStringLiteral("~*"));
    v.replace(QLatin1Char('?'), QStringLiteral("~?"));
    // A quote is doubled because the criterion sits inside a string in the formula. As a whole,
    // A*"x" comes out as "=A~*""x""".
    v.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("\"=") + v + QLatin1Char('"');
}

// The detailed bill's columns the summary adds up, from column 5 (time)
// to column 14 (total costs); an empty name is a sum of other cells.
const char* const TaskSummarySources[] = {
    "Time",
    "Base Profit Costs (including any indemnity cap)",
    "Counsel''s Base Fees",
    "Other Disbursements",
    nullptr, // total base costs: columns 6 to 8
    "Success Fee on Base Profit costs",
    "Counsel''s Success Fee",
    "Total VAT",
    "ATEI Premium",
    nullptr, // total costs: columns 9 to 13
};

} // namespace

void TJBTemplate::ExportSummaryByTaskXLSXi(TJBill* Doc)
{
    // Stops quietly if there is no injector or if it has no sheet of the expected name.
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiWorksheet* Sheet = Filler ? Filler->FindWorksheet(TaskSummarySheetName()) : nullptr;
    if (!Sheet)
        return;
    TXLSXiStyle Text(Filler), Money(Filler);
    StyleTextCell(Text, true);
    StyleNumberCell(Money);
    Money.SetApplyNumberFormat(true);
    // The bold styles are copied once the plain ones are complete, so they differ from them in
    // weight alone. A change to Text or Money placed below this line would not reach the bold
    // cells.
    TXLSXiStyle BoldText = Text, BoldMoney = Money;
    BoldText.Font().SetBold(true);
    BoldMoney.Font().SetBold(true);

    TJBillSchedules* S = Doc->Schedules();
    // Each row's figures as SUMIFS over the detailed bill by the keys of
    // its level, every formula carrying the model's figure.
    auto Figures = [&](int Row, const QStringList& Keys, const TExportingSummaryItem* I, bool Bold) {
        // A null item stands for the grand total: each value is then read from the schedules'
        // totals instead. The ten values below must keep the order of TaskSummarySources, as both
        // are read with the same index.
        const TXLSXiStyle& St = Bold ? BoldMoney : Money;
        const double Values[] = {
            I ? I->PhaseSummaryTimeFractionalHours().ToDouble() : S->PhaseSummaryTotalTimeFractionalHours().ToDouble(),
            (I ? I->PhaseSummaryProfit() : S->PhaseSummaryTotalProfit()).ToDouble(),
            (I ? I->PhaseSummaryCounsel() : S->PhaseSummaryTotalCounsel()).ToDouble(),
            (I ? I->PhaseSummaryOtherDisbs() : S->PhaseSummaryTotalOtherDisbs()).ToDouble(),
            (I ? I->PhaseSummaryBaseCosts() : S->PhaseSummaryTotalBaseCosts()).ToDouble(),
            (I ? I->PhaseSummarySolSF() : S->PhaseSummaryTotalSolSF()).ToDouble(),
            (I ? I->PhaseSummaryCslSF() : S->PhaseSummaryTotalCslSF()).ToDouble(),
            (I ? I->PhaseSummaryVat() : S->PhaseSummaryTotalVat()).ToDouble(),
            (I ? I->PhaseSummaryATEIPremium() : S->PhaseSummaryTotalATEIPremium()).ToDouble(),
            (I ? I->PhaseSummaryTotalCosts() : S->PhaseSummaryTotalCosts()).ToDouble(),
        };
        // k runs over both tables together, from column 5 (E) at k = 0 to column 14 (N) at k = 9.
        for (int k = 0; k < 10; ++k) {
            const int Col = 5 + k;
            QString Formula;
            if (const char* Source = TaskSummarySources[k]) {
                // The doubled apostrophe in the Counsel names is the escape that a structured
                // reference needs for a single one in the column's heading.
                const QString Column = QStringLiteral("BillDetail_List[%1]").arg(QString::fromLatin1(Source));
                // Without keys the whole column is summed. The two-argument arg fills both places
                // in one pass, so a percent sign and digit inside a key are not taken for a
                // placeholder.
                Formula = Keys.isEmpty() ? QStringLiteral("SUM(%1)").arg(Column)
                                         : QStringLiteral("SUMIFS(%1,%2)").arg(Column, Keys.join(QLatin1Char(',')));
            } else if (Col == 9) {
                // Base costs are profit, counsel and disbursements of the same row: row 12 gives
                // F12+G12+H12.
                Formula = QStringLiteral("F%1+G%1+H%1").arg(Row);
            } else {
                // The sum starts at I, the base costs, which already contain F to H; starting
                // further left would count those twice. Row 12 gives SUM(I12:M12).
                Formula = QStringLiteral("SUM(I%1:M%1)").arg(Row);
            }
            // The stored result is written with up to 15 significant digits and, as
            // QString::number ignores the locale, with a point for the decimals.
            Sheet->AddFormula(Formula, QString::number(Values[k], 'g', 15), {}, Col, Row, St, {}, -1, false, -1);
        }
    };
    auto Key = [](const char* Column, const QString& Value) {
        // One column and criterion pair, ready to be joined by commas into SUMIFS arguments: Task
        // Code with the value A1 gives BillDetail_List[Task Code],"=A1".
        return QStringLiteral("BillDetail_List[%1],%2").arg(QString::fromLatin1(Column), ExactCriterion(Value));
    };
    auto Cell = [&](int Col, int Row, const QString& Value, bool Bold) {
        Sheet->AddString(Escaped(Value), Col, Row, Bold ? BoldText : Text, -1);
    };

    // Starts one above the first body row, as r is raised before each row is written.
    int r = InjectorSummaryFirstRow - 1;
    TExportingList* Phases = S->PhaseSummary();
    for (int p = 0; p < Phases->Count(); ++p) {
        const auto* Phase = static_cast<TExportingSummaryItem*>(Phases->GetItem(p));
        // The name brings its own brackets, giving BillDetail_List[[Phase Code ]], so that the
        // space at its end stays part of the column name.
        const QString PhaseKey = Key("[Phase Code ]", Phase->PhaseCode());
        TExportingList* Tasks = Phase->Items();
        for (int t = 0; t < Tasks->Count(); ++t) {
            const auto* Task = static_cast<TExportingSummaryItem*>(Tasks->GetItem(t));
            const QString TaskKey = Key("Task Code", Task->TaskCode());
            const bool Bold = !Task->WantSummary();
            bool FirstOfTask = true;
            for (int a = 0; a < Task->Items()->Count(); ++a) {
                const auto* Activity = static_cast<TExportingSummaryItem*>(Task->Items()->GetItem(a));
                // An expense row is the lines without an activity code: an
                // empty expense code alone would take in every activity's.
                const QString ActivityKey =
                    Activity->ActivityCode().isEmpty()
                        ? Key("Activity Code", QString()) + QLatin1Char(',') + Key("Expense Code", Activity->ExpenseCode())
                        : Key("Activity Code", Activity->ActivityCode());
                for (int g = 0; g < Activity->Items()->Count(); ++g) {
                    const auto* Grade = static_cast<TExportingSummaryItem*>(Activity->Items()->GetItem(g));
                    ++r;
                    Cell(1, r, FirstOfTask ? Task->Taskname() : QString(), Bold);
                    Cell(2, r, g == 0 ? Activity->ActivityName() : QString(), Bold);
                    Cell(3, r, g == 0 ? Activity->ExpenseName() : QString(), Bold);
                    Cell(4, r, Grade->CategoryName(), Bold);
                    // A grade row narrows the bill by phase, task, activity or expense, and grade.
                    // ActivityKey may hold two pairs in one string, which works because the keys
                    // are joined by commas anyway.
                    Figures(r, {PhaseKey, TaskKey, ActivityKey, Key("LTM Grade", Grade->CategoryName())}, Grade, Bold);
                    FirstOfTask = false;
                }
            }
            if (Task->WantSummary()) {
                ++r;
                Cell(1, r, Task->Taskname() + QStringLiteral(" Total"), true);
                for (int c = 2; c <= 4; ++c)
                    Cell(c, r, QString(), false);
                // With just the phase and task keys, the subtotal sums the task's lines in the
                // detailed bill afresh. It doesn't refer to the grade rows above it.
                Figures(r, {PhaseKey, TaskKey}, Task, true);
            }
        }
    }
    ++r;
    Cell(1, r, QStringLiteral("Grand Total"), true);
    for (int c = 2; c <= 4; ++c)
        Cell(c, r, QString(), false);
    // No keys and no item: plain sums over the detailed bill's columns, with the schedules' totals
    // as their values. Since the summary's own rows aren't summed, the subtotals can't be counted
    // twice.
    Figures(r, {}, nullptr, true);
    // The Total Bill: the grand total with the success fees on summarily
    // assessed costs, which the summarily assessed costs sheet links in.
    Sheet->AddFormula(QStringLiteral("N%1+O4").arg(r), QString::number(S->PhaseSummaryTotalBill().ToDouble(), 'g', 15),
                      {}, 14, 2, BoldMoney, {}, -1, false, -1);
}
