// The first-generation workbook ("New Bill Template.xlsx") on the
// spreadsheet writer's route, the route of the XML e-bill template: its
// legal team, summarily assessed costs and detailed bill.
//
// That workbook is shaped for the filler, which writes every formula
// itself: its tables' prepared rows carry none, and its main summaries sum
// the detailed bill. So these forms write each row's formulas as well as
// its inputs, the formulas of the version-2 rows with the lookups of this
// workbook's legal team list, and a row whose figures are not its
// formulas' states them as values, as the version-2 rows do: recalculated,
// the workbook states the bill's lines and totals. Without them the
// workbook held headings only and summaries of nothing.
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbdetail.h"
#include "export/ebills/jbpages.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "export/ebills/workbooks/v2tables.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"

#include <algorithm>

using namespace kr::ebills;
using kr::TXLValue;

void TJBTemplate::ExportLTMXLS(TJBill* Doc)
{
    if (TkrXLSEngine* XLS = SelectSheet(*this, lsLegalTeam))
        WriteLTMRows(*XLS, Doc, false);
}

void TJBTemplate::ExportSACXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(*this, lsSAC);
    if (!XLS)
        return;
    WriteSACRows(*XLS, Doc, &NewBillSACColumns());
    // The totals below the table, and the success fees on summarily
    // assessed costs linked into the main summaries' Total Bill, as the
    // filler writes them.
    TJBillSchedules* S = Doc->Schedules();
    const int Last = 2 + std::max(int(S->SAC()->Count()), 2);
    kr::TWorksheet& Sheet = XLS->Workbook().Active();
    auto Sum = [&](int Col, int Row, Currency Result) {
        const QString Letter = kr::CellReference(1, Col).chopped(1);
        Sheet.SetValue(Row, Col,
                       TXLValue::Formula(QStringLiteral("=SUM(%1%2:%1%3)").arg(Letter).arg(3).arg(Last),
                                         TXLValue(Result.ToDouble())));
    };
    const int Base = Last + 1, Fees = Last + 2;
    Sheet.SetValue(Base, 1, TXLValue(QStringLiteral("Total Base Costs Summarily Assessed")));
    Sum(5, Base, S->SACProfit());
    Sum(6, Base, S->SACCounsel());
    Sum(7, Base, S->SACDisbs());
    Sheet.SetValue(Fees, 1, TXLValue(QStringLiteral("Total Success Fees including VAT")));
    Sum(10, Fees, S->SACSolSF());
    Sum(11, Fees, S->SACCslSF());
    Sum(13, Fees, S->SACVatOnSolSF());
    Sum(14, Fees, S->SACVatOnCslSF());
    Sum(15, Fees, S->SACTotalSF());
    QString Title = XLS->Workbook().Active().Name();
    Title.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString Link = QStringLiteral("='%1'!O%2").arg(Title).arg(Fees);
    const struct
    {
        int32_t Logical;
        int Col;
    } Links[] = {{lsSummaryByPhase, 11}, {lsSummaryByTask, 15}, {lsSummaryByPart, 11}};
    kr::TWorkbook& Book = XLS->Workbook();
    for (const auto& L : Links) {
        const int Number = SheetNumber(L.Logical, Preview());
        if (Number >= 1 && Number <= Book.SheetCount())
            Book.Sheet(Number).SetValue(InjectorSummaryLinkRow, L.Col,
                                        TXLValue::Formula(Link, TXLValue(S->SACTotalSF().ToDouble())));
    }
}

void TJBTemplate::ExportDetailedBillXLS(TJBill* Doc)
{
    if (TkrXLSEngine* XLS = SelectSheet(*this, lsDetailedBill))
        WriteDetailLines(*XLS, Doc, WantPartyOrderColumn(), &NewBillDetailColumns());
}
