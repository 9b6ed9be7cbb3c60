// The four summaries of the version-2 alternative preview workbook,
// written only for a spreadsheet preview. Their tables start in row 5
// (communications in row 4); a grand total never goes above row 7, so the
// shipped sheet's rows 5 and 6 keep their content when there is little to
// show.
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/jbpages.h"
#include "export/model/exportingsummaryitem.h"
#include "writers/xlsengine.h"

#include <algorithm>

using namespace kr::ebills;

namespace {

// The cells of the active sheet the summaries write.
class TSummarySheet
{
public:
    // The engine is held by reference, so it must outlive this object; each summary makes one on
    // its own stack once SelectSheet has returned the engine.
    explicit TSummarySheet(TkrXLSEngine& XLS) : FXLS(XLS) {}
    void Text(int Col, int Row, const QString& Value) { FXLS.Cell(Col, Row, kr::TXLValue(Value), nullptr); }
    void Number(int Col, int Row, Currency Value) { FXLS.Cell(Col, Row, kr::TXLValue(Value.ToDouble()), nullptr); }
    // Fills consecutive columns from First, so the order of the list is the order of the columns:
    // nine values from column 2 fill 2 to 10. Leaving one out shifts those after it to the left.
    void Numbers(int First, int Row, std::initializer_list<Currency> Values)
    {
        for (const Currency V : Values)
            Number(First++, Row, V);
    }
    static void Bold(int First, int Last, int Row)
    {
        for (int Col = First; Col <= Last; ++Col)
            TXLSXTemplate::ApplyCellFormatFlag(Col, Row);
    }
    // Rows beyond the Prepared ones the shipped table has, added at Row.
    void Grow(int Row, int Rows, int Prepared)
    {
        // Nothing is removed when there are fewer rows than prepared. Five rows against two
        // prepared add three; one row adds none.
        if (Rows > Prepared)
            FXLS.ExpandTableRange(Row, Rows - Prepared);
    }

private:
    TkrXLSEngine& FXLS;
};

// The grand total of a table from row 5 with Rows rows above it.
int GrandTotalRow(int Rows) { return std::max(7, 5 + Rows); }

} // namespace

// Counts the phases, makes room for them, then writes the rows and the total. The total's row is
// worked out from the same count that Grow was given, so the two have to stay in step.
void TJBillTemplatev2Alt::ExportSummaryByPhaseXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsSummaryByPhase);
    if (!XLS)
        return;
    TSummarySheet Sheet(*XLS);
    TJBillSchedules* S = Doc->Schedules();
    // The two figures above the table come from TotalStr as ready text, looked up by name, and
    // stand over the table's last column.
    Sheet.Text(10, 2, S->TotalStr(QStringLiteral("PhaseSummaryTotalBillStr")));
    Sheet.Text(10, 3, S->TotalStr(QStringLiteral("SACTotalSFStr")));
    TExportingList* Phases = S->PhaseSummary();
    const int n = Phases->Count();
    // Done before any row is filled, as the new rows are added at row 5, where the list itself
    // begins.
    Sheet.Grow(5, n, 2);
    for (int i = 0; i < n; ++i) {
        const TExportingSummaryItem* P = SummaryItemOf(Phases, i);
        Sheet.Text(1, 5 + i, P->PhaseName());
        // Nine figures for columns 2 to 10. The grand total below lists its figures in the same
        // order, and the two must be changed together.
        Sheet.Numbers(2, 5 + i,
                      {P->PhaseSummaryCounsel(), P->PhaseSummaryOtherDisbs(), P->PhaseSummaryProfit(),
                       P->PhaseSummaryBaseCosts(), P->PhaseSummarySolSF(), P->PhaseSummaryCslSF(),
                       P->PhaseSummaryVat(), P->PhaseSummaryATEIPremium(), P->PhaseSummaryTotalCosts()});
    }
    // With up to two phases the total is in row 7. With three it is max(7, 8) = 8, straight under
    // the last phase in row 7.
    const int r = GrandTotalRow(n);
    Sheet.Text(1, r, QStringLiteral("Grand Total"));
    Sheet.Numbers(2, r,
                  {S->PhaseSummaryTotalCounsel(), S->PhaseSummaryTotalOtherDisbs(), S->PhaseSummaryTotalProfit(),
                   S->PhaseSummaryTotalBaseCosts(), S->PhaseSummaryTotalSolSF(), S->PhaseSummaryTotalCslSF(),
                   S->PhaseSummaryTotalVat(), S->PhaseSummaryTotalATEIPremium(), S->PhaseSummaryTotalCosts()});
    TSummarySheet::Bold(1, 10, r);
}

// Flattens phases, tasks, activities and grades into one table with a row for each grade. Two
// passes walk the same tree: the first counts the rows so that the table can grow, the second
// fills them. A condition changed in one has to be changed in the other.
void TJBillTemplatev2Alt::ExportSummaryByTaskXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsSummaryByTask);
    if (!XLS)
        return;
    TSummarySheet Sheet(*XLS);
    TJBillSchedules* S = Doc->Schedules();
    Sheet.Text(14, 2, S->TotalStr(QStringLiteral("PhaseSummaryTotalBillStr")));
    Sheet.Text(14, 3, S->TotalStr(QStringLiteral("SACTotalSFStr")));
    TExportingList* Phases = S->PhaseSummary();
    // Every task of every phase, in order.
    QList<const TExportingSummaryItem*> Tasks;
    // Phases get no row of their own on this sheet; they only set the order of the tasks.
    for (int p = 0; p < Phases->Count(); ++p)
        for (int t = 0; t < SummaryItemOf(Phases, p)->Items()->Count(); ++t)
            Tasks.append(SummaryItemOf(SummaryItemOf(Phases, p)->Items(), t));
    int Rows = 0;
    // A task takes a row for each grade of its activities, plus one for its total if wanted. A
    // task with two grades and a total, then one with a single grade and no total, give 3 + 1 = 4
    // rows: two are added, the tasks fill rows 5 to 8 and the grand total goes to row 9.
    for (const TExportingSummaryItem* Task : Tasks) {
        for (int a = 0; a < Task->Items()->Count(); ++a)
            Rows += SummaryItemOf(Task->Items(), a)->Items()->Count();
        if (Task->WantSummary())
            ++Rows;
    }
    Sheet.Grow(5, Rows, 2);
    // Shared by the grade rows and the task totals so that both fill the same columns: hours in 5,
    // money in 6 to 14. Profit comes first here, before counsel and disbursements, unlike on the
    // phase sheet.
    auto Figures = [&](int Row, const TExportingSummaryItem& I) {
        Sheet.Number(5, Row, I.PhaseSummaryTimeFractionalHours());
        Sheet.Numbers(6, Row,
                      {I.PhaseSummaryProfit(), I.PhaseSummaryCounsel(), I.PhaseSummaryOtherDisbs(),
                       I.PhaseSummaryBaseCosts(), I.PhaseSummarySolSF(), I.PhaseSummaryCslSF(), I.PhaseSummaryVat(),
                       I.PhaseSummaryATEIPremium(), I.PhaseSummaryTotalCosts()});
    };
    // A total row has no activity, expense or category, so these three columns get empty text.
    auto NoNames = [&](int Row) {
        for (int c = 2; c <= 4; ++c)
            Sheet.Text(c, Row, QString());
    };
    int r = 4;
    for (const TExportingSummaryItem* Task : Tasks) {
        bool FirstOfTask = true;
        for (int a = 0; a < Task->Items()->Count(); ++a) {
            const TExportingSummaryItem* Activity = SummaryItemOf(Task->Items(), a);
            for (int g = 0; g < Activity->Items()->Count(); ++g) {
                const TExportingSummaryItem* Grade = SummaryItemOf(Activity->Items(), g);
                ++r;
                // The task's name shows once, on the first row written for it. A flag is used
                // because the first activity may have no grades, and then index 0 gives no row.
                Sheet.Text(1, r, FirstOfTask ? Task->Taskname() : QString());
                Sheet.Text(2, r, g == 0 ? Activity->ActivityName() : QString());
                Sheet.Text(3, r, g == 0 ? Activity->ExpenseName() : QString());
                Sheet.Text(4, r, Grade->CategoryName());
                Figures(r, *Grade);
                // A task without its total row stands out in bold.
                if (!Task->WantSummary())
                    TSummarySheet::Bold(1, 14, r);
                FirstOfTask = false;
            }
        }
        // A task without grades still gets its total row if it wants one, just as it was counted
        // above.
        if (Task->WantSummary()) {
            ++r;
            Sheet.Text(1, r, Task->Taskname() + QStringLiteral(" Total"));
            NoNames(r);
            Figures(r, *Task);
            TSummarySheet::Bold(1, 1, r);
            TSummarySheet::Bold(5, 14, r);
        }
    }
    // Taken from the count and not from r, so that a short table still has its total in row 7.
    r = GrandTotalRow(Rows);
    Sheet.Text(1, r, QStringLiteral("Grand Total"));
    NoNames(r);
    Sheet.Number(5, r, S->PhaseSummaryTotalTimeFractionalHours());
    Sheet.Numbers(6, r,
                  {S->PhaseSummaryTotalProfit(), S->PhaseSummaryTotalCounsel(), S->PhaseSummaryTotalOtherDisbs(),
                   S->PhaseSummaryTotalBaseCosts(), S->PhaseSummaryTotalSolSF(), S->PhaseSummaryTotalCslSF(),
                   S->PhaseSummaryTotalVat(), S->PhaseSummaryTotalATEIPremium(), S->PhaseSummaryTotalCosts()});
    TSummarySheet::Bold(1, 1, r);
    TSummarySheet::Bold(5, 14, r);
}

// Works like the phase summary, with a row for each part reference and the schedules' part totals
// at the foot.
void TJBillTemplatev2Alt::ExportSummaryByPartXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsSummaryByPart);
    if (!XLS)
        return;
    TSummarySheet Sheet(*XLS);
    TJBillSchedules* S = Doc->Schedules();
    // The part figure of the Total Bill, as the part page prints it: the
    // phase figure leaves out a limitation or an allocation.
    Sheet.Text(10, 2, S->TotalStr(QStringLiteral("PartRefTotalBillStr")));
    Sheet.Text(10, 3, S->TotalStr(QStringLiteral("SACTotalSFStr")));
    const int n = S->PartRefs()->Count();
    Sheet.Grow(5, n, 2);
    for (int i = 0; i < n; ++i) {
        const TJBillPart* Ref = S->PartRef(i);
        Sheet.Text(1, 5 + i, Ref->Description());
        // Keeps the phase sheet's column order: counsel, disbursements and profit come before base
        // costs, and the premium is in column 9, ahead of the total.
        Sheet.Numbers(2, 5 + i,
                      {Ref->PartRefCounsel(), Ref->PartRefDisbs(), Ref->PartRefProfit(), Ref->PartRefBaseCosts(),
                       Ref->PartRefSolSF(), Ref->PartRefCounselSF(), Ref->PartRefVat(), Ref->ATEIPremium(),
                       Ref->PartRefTotal()});
    }
    const int r = GrandTotalRow(n);
    Sheet.Text(1, r, QStringLiteral("Grand Total"));
    Sheet.Numbers(2, r,
                  {S->PartRefTotalCounsel(), S->PartRefTotalOtherDisbs(), S->PartRefTotalProfit(),
                   S->PartRefTotalBaseCosts(), S->PartRefTotalSolSF(), S->PartRefTotalCounselSF(), S->PartRefVATTotal(),
                   S->PartRefATEIPremium(), S->PartRefGrandTotal()});
    TSummarySheet::Bold(1, 10, r);
}

// Lists parties, their methods and the tasks under these, with a row for each task, in the same
// count, grow and fill order as the task summary. The table starts one row higher and has a single
// prepared row.
void TJBillTemplatev2Alt::ExportCommsSummaryXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(*this, lsCommsSummary);
    if (!XLS)
        return;
    TSummarySheet Sheet(*XLS);
    TJBillSchedules* S = Doc->Schedules();
    TExportingList* Parties = S->CommsSummary();
    int Rows = 0;
    for (int p = 0; p < Parties->Count(); ++p) {
        TExportingSummaryItem* Party = SummaryItemOf(Parties, p);
        // Two task rows and a party total make three rows: two are added, rows 4 to 6 are filled
        // and the grand total goes to row 7.
        for (int m = 0; m < Party->Items()->Count(); ++m)
            Rows += SummaryItemOf(Party->Items(), m)->Items()->Count();
        if (Party->WantSummary())
            ++Rows;
    }
    Sheet.Grow(4, Rows, 1);
    int r = 3;
    for (int p = 0; p < Parties->Count(); ++p) {
        TExportingSummaryItem* Party = SummaryItemOf(Parties, p);
        bool FirstOfParty = true;
        for (int m = 0; m < Party->Items()->Count(); ++m) {
            TExportingSummaryItem* Method = SummaryItemOf(Party->Items(), m);
            for (int t = 0; t < Method->Items()->Count(); ++t) {
                const TExportingSummaryItem* Task = SummaryItemOf(Method->Items(), t);
                ++r;
                Sheet.Text(1, r, FirstOfParty ? Party->Description() : QString());
                Sheet.Text(2, r, t == 0 ? Method->Description() : QString());
                Sheet.Text(3, r, Task->Taskname());
                Sheet.Number(4, r, Task->CommsSummaryTimeFractionalHours());
                Sheet.Number(5, r, Task->CommsSummaryProfit());
                // A party without its total row stands out in bold.
                if (!Party->WantSummary())
                    TSummarySheet::Bold(1, 5, r);
                FirstOfParty = false;
            }
        }
        if (Party->WantSummary()) {
            ++r;
            Sheet.Text(1, r, Party->Description() + QStringLiteral(" Total"));
            Sheet.Text(2, r, QString());
            Sheet.Text(3, r, QString());
            Sheet.Number(4, r, Party->CommsSummaryTimeFractionalHours());
            Sheet.Number(5, r, Party->CommsSummaryProfit());
            TSummarySheet::Bold(1, 1, r);
            TSummarySheet::Bold(4, 5, r);
        }
    }
    // With nothing to list, row 4 keeps the workbook's own content.
    r = Rows == 0 ? 5 : r + 1;
    // This is row 5 for an empty list as for a single row, and otherwise the row straight under
    // the last one.
    Sheet.Text(1, r, QStringLiteral("Grand Total"));
    Sheet.Text(2, r, QString());
    Sheet.Text(3, r, QString());
    Sheet.Number(4, r, S->CommsSummaryTotalTimeFractionalHours());
    Sheet.Number(5, r, S->CommsSummaryTotalProfit());
    TSummarySheet::Bold(1, 1, r);
    TSummarySheet::Bold(4, 5, r);
}
