// The Court of Protection bill's three summaries: the claimed profit costs
// and VAT by activity and grade, the time and profit costs of the
// communications with each outside party by activity, and the time and
// profit costs by grade and rate. The print version always has them; the
// workbook gets them only for the spreadsheet preview, where the allowed
// columns start as the claimed figures again, since a saved workbook keeps
// the shipped sheets.
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/copebilltemplate.h"
#include "export/ebills/jbpages.h"
#include "export/model/exportingsummaryitem.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <array>
#include <functional>
#include <vector>

using namespace kr::ebills;

// Named, as a unity batch joins this file's helpers with its neighbours'.
namespace copsummaries {

TExportingSummaryItem* Item(TExportingList* List, int i) { return static_cast<TExportingSummaryItem*>(List->GetItem(i)); }

// ---- Workbook ---------------------------------------------------------------

constexpr int FirstRow = 4;

// A row's label cells as text and its two claimed figures, then the same
// two again as allowed, all without a cell format.
void SummaryRow(TkrXLSEngine& XLS, int Row, const QString& A, const QString& B, Currency First, Currency Second)
{
    XLS.Cell(1, Row, kr::TXLValue(A), nullptr);
    XLS.Cell(2, Row, kr::TXLValue(B), nullptr);
    int Col = 3;
    for (int Twice = 0; Twice < 2; ++Twice)
        for (const Currency V : {First, Second})
            XLS.Cell(Col++, Row, kr::TXLValue(V.ToDouble()), nullptr);
}

void Embolden(std::initializer_list<int> Cols, int Row)
{
    for (const int Col : Cols)
        TXLSXTemplate::ApplyCellFormatFlag(Col, Row);
}

// What a grouped summary reads of its groups and their items.
struct TGroupedSheet
{
    std::function<QString(const TExportingSummaryItem&)> GroupLabel;
    std::function<QString(const TExportingSummaryItem&)> ItemLabel;
    std::function<std::array<Currency, 2>(const TExportingSummaryItem&)> Figures;
    std::array<Currency, 2> Totals;
};

// The groups' item rows from row 4, a subtotal after each group that
// wants one (the others' rows in bold instead), then the grand total.
void WriteGroupedSheet(TkrXLSEngine& XLS, TExportingList* Groups, const TGroupedSheet& Sheet)
{
    int Rows = 1;
    for (int g = 0; g < Groups->Count(); ++g)
        Rows += Item(Groups, g)->Items()->Count() + (Item(Groups, g)->WantSummary() ? 1 : 0);
    XLS.ExpandTableRange(FirstRow, Rows - 2);
    int r = FirstRow;
    for (int g = 0; g < Groups->Count(); ++g) {
        const TExportingSummaryItem& Group = *Item(Groups, g);
        TExportingList* Items = Group.Items();
        for (int i = 0; i < Items->Count(); ++i, ++r) {
            const TExportingSummaryItem& It = *Item(Items, i);
            const auto F = Sheet.Figures(It);
            SummaryRow(XLS, r, i == 0 ? Sheet.GroupLabel(Group) : QString(), Sheet.ItemLabel(It), F[0], F[1]);
            if (!Group.WantSummary())
                Embolden({1, 3, 4, 5, 6}, r);
        }
        if (Group.WantSummary()) {
            const auto F = Sheet.Figures(Group);
            SummaryRow(XLS, r, Sheet.GroupLabel(Group) + QStringLiteral(" Total"), QString(), F[0], F[1]);
            Embolden({1, 3, 4, 5, 6}, r);
            ++r;
        }
    }
    SummaryRow(XLS, r, QStringLiteral("Grand Total"), QString(), Sheet.Totals[0], Sheet.Totals[1]);
    Embolden({1, 3, 4, 5, 6}, r);
}

// ---- Print version -------------------------------------------------------------

TRowCell Cell(int32_t Edge, const TRTFText& Text, TParagraphAlignment Align = paLeft)
{
    return {Edge, Text, Align, rsAll, PageWhite};
}

TRTFText Shown(const QString& Text, bool IsBold) { return IsBold ? BoldPlain(Text) : Plain(Text); }

// A summary's page: on a new page, its title across the table (with the
// sides given), then its shaded headings.
void OpenPage(TkrRTFEngine& RTF, const std::array<int32_t, 4>& Edges, const char* Title, TRowSides Sides,
              const std::array<const char*, 4>& Headings, TColor Shading)
{
    RTF.NewPage();
    WriteRow(RTF, {{Edges[3], Bold(QString::fromLatin1(Title)), paCentre, Sides, PageWhite}});
    std::vector<TRowCell> Row;
    for (size_t c = 0; c < Edges.size(); ++c)
        Row.push_back({Edges[c], Bold(QString::fromLatin1(Headings[c])), paCentre, rsAll, Shading});
    WriteRow(RTF, Row);
}

void FigureRow(TkrRTFEngine& RTF, const std::array<int32_t, 4>& Edges, const TRTFText& A, const TRTFText& B,
               const QString& First, const QString& Second, bool IsBold)
{
    WriteRow(RTF, {Cell(Edges[0], A), Cell(Edges[1], B), Cell(Edges[2], Shown(First, IsBold), paRight),
                   Cell(Edges[3], Shown(Second, IsBold), paRight)});
}

// What a grouped page prints of its groups and their items.
struct TGroupedPage
{
    std::function<QString(const TExportingSummaryItem&)> GroupLabel;
    std::function<QString(const TExportingSummaryItem&)> ItemLabel;
    std::function<std::array<QString, 2>(const TExportingSummaryItem&)> Figures;
};

// A group without a subtotal shows its label and figures in bold; the
// item's own label never is.
void WriteGroupedPage(TkrRTFEngine& RTF, const std::array<int32_t, 4>& Edges, TExportingList* Groups,
                      const TGroupedPage& Page)
{
    for (int g = 0; g < Groups->Count(); ++g) {
        const TExportingSummaryItem& Group = *Item(Groups, g);
        const bool IsBold = !Group.WantSummary();
        TExportingList* Items = Group.Items();
        for (int i = 0; i < Items->Count(); ++i) {
            const TExportingSummaryItem& It = *Item(Items, i);
            const auto F = Page.Figures(It);
            FigureRow(RTF, Edges, i == 0 ? Shown(Page.GroupLabel(Group), IsBold) : TRTFText(),
                      Plain(Page.ItemLabel(It)), F[0], F[1], IsBold);
        }
        if (Group.WantSummary()) {
            const auto F = Page.Figures(Group);
            FigureRow(RTF, Edges, BoldPlain(Page.GroupLabel(Group) + QStringLiteral(" Total")), {}, F[0], F[1], true);
        }
    }
}

QString ActivityLabel(const TExportingSummaryItem& I) { return I.ActivityName(); }
QString GradeLabel(const TExportingSummaryItem& I) { return I.CategoryName(); }
QString PartyLabel(const TExportingSummaryItem& I) { return I.Description(); }

} // namespace copsummaries

using namespace copsummaries;

// ---- Workbook ---------------------------------------------------------------

void TCOPEBillTemplate::ExportActivitySummaryXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(csActivitySummary);
    if (!XLS)
        return;
    const TJBillSchedules* S = Doc->Schedules();
    WriteGroupedSheet(*XLS, S->ActivitySummary(),
                      {ActivityLabel, GradeLabel,
                       [](const TExportingSummaryItem& I) {
                           return std::array<Currency, 2>{I.ActivitySummaryProfit(), I.ActivitySummaryProfitVAT()};
                       },
                       {S->ActivitySummaryTotalProfit(), S->ActivitySummaryTotalProfitVat()}});
}

void TCOPEBillTemplate::ExportCommsSummaryXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(csCommsSummary);
    if (!XLS)
        return;
    const TJBillSchedules* S = Doc->Schedules();
    WriteGroupedSheet(*XLS, S->CommsSummary(),
                      {PartyLabel, ActivityLabel,
                       [](const TExportingSummaryItem& I) {
                           return std::array<Currency, 2>{I.CommsSummaryTimeFractionalHours(), I.CommsSummaryProfit()};
                       },
                       {S->CommsSummaryTotalTimeFractionalHours(), S->CommsSummaryTotalProfit()}});
}

// One row a grade and rate, claimed and again as allowed, then an
// unlabelled total row.
void TCOPEBillTemplate::ExportGradeSummaryXLS(TJBill* Doc)
{
    if (!Doc->WantXLSSummaries())
        return;
    TkrXLSEngine* XLS = SelectSheet(csGradeSummary);
    if (!XLS)
        return;
    const TJBillSchedules* S = Doc->Schedules();
    TExportingList* Grades = S->FESummary();
    XLS->ExpandTableRange(FirstRow, Grades->Count() - 1);
    auto Number = [&](int Col, int Row, Currency V) { XLS->Cell(Col, Row, kr::TXLValue(V.ToDouble()), nullptr); };
    int r = FirstRow;
    for (int i = 0; i < Grades->Count(); ++i, ++r) {
        const TExportingSummaryItem& G = *Item(Grades, i);
        XLS->Cell(1, r, kr::TXLValue(G.Description()), nullptr);
        XLS->Cell(2, r, kr::TXLValue(G.Description()), nullptr);
        for (const auto& [Col, V] : std::initializer_list<std::pair<int, Currency>>{
                 {3, G.Rate()}, {4, G.Rate()}, {5, G.FESummaryTimeFractionalHours()}, {6, G.FESummaryProfit()},
                 {7, G.FESummaryTimeFractionalHours()}, {8, G.FESummaryProfit()}})
            Number(Col, r, V);
    }
    for (int Col = 1; Col <= 4; ++Col)
        XLS->Cell(Col, r, kr::TXLValue(), nullptr);
    for (const auto& [Col, V] : std::initializer_list<std::pair<int, Currency>>{
             {5, S->FESummaryTotalTimeFractionalHours()}, {6, S->FESummaryTotalProfit()},
             {7, S->FESummaryTotalTimeFractionalHours()}, {8, S->FESummaryTotalProfit()}})
        Number(Col, r, V);
    Embolden({5, 6, 7, 8}, r);
}

// ---- Print version -------------------------------------------------------------

void TCOPEBillTemplate::ExportActivitySummaryRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    constexpr std::array<int32_t, 4> E = {5000, 6200, 7700, 9200};
    OpenPage(*RTF, E, "SUMMARY BY ACTIVITY", rsNone,
             {"Activity Name", "FE Grade Claimed", "Claimed Profit Costs", "Claimed VAT"}, HeaderShading(Doc, 5));
    const TJBillSchedules* S = Doc->Schedules();
    WriteGroupedPage(*RTF, E, S->ActivitySummary(),
                     {ActivityLabel, GradeLabel, [](const TExportingSummaryItem& I) {
                          return std::array<QString, 2>{I.ActivitySummaryProfitStr(), I.ActivitySummaryProfitVATStr()};
                      }});
    FigureRow(*RTF, E, Bold(QStringLiteral("Grand Total")), {}, S->TotalStr(QStringLiteral("ActivitySummaryTotalProfitStr")),
              S->TotalStr(QStringLiteral("ActivitySummaryTotalProfitVatStr")), true);
}

void TCOPEBillTemplate::ExportCommsSummaryRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    constexpr std::array<int32_t, 4> E = {3000, 6000, 7000, 9000};
    OpenPage(*RTF, E, "SUMMARY OF COMMUNICATIONS", rsBottom,
             {"External Party Name", "Activity Name", "Claimed Time", "Claimed Profit Costs"}, HeaderShading(Doc, 8));
    const TJBillSchedules* S = Doc->Schedules();
    WriteGroupedPage(*RTF, E, S->CommsSummary(),
                     {PartyLabel, ActivityLabel, [](const TExportingSummaryItem& I) {
                          return std::array<QString, 2>{I.CommsSummaryTimeFractionalHoursStr(), I.CommsSummaryProfitStr()};
                      }});
    // The grand total of the communications has no label.
    FigureRow(*RTF, E, {}, {}, S->TotalStr(QStringLiteral("CommsSummaryTotalTimeFractionalHoursStr")),
              S->TotalStr(QStringLiteral("CommsSummaryTotalProfitStr")), true);
}

void TCOPEBillTemplate::ExportGradeSummaryRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    constexpr std::array<int32_t, 4> E = {2000, 4000, 5000, 8000};
    OpenPage(*RTF, E, "SUMMARY BY FEE EARNER GRADE", rsBottom,
             {"FE Grade Claimed", "FE Rate Claimed", "Claimed Time", "Claimed Profit Costs"}, HeaderShading(Doc, 8));
    const TJBillSchedules* S = Doc->Schedules();
    TExportingList* Grades = S->FESummary();
    for (int i = 0; i < Grades->Count(); ++i) {
        const TExportingSummaryItem& G = *Item(Grades, i);
        FigureRow(*RTF, E, Plain(G.Description()), Plain(G.RateStr()), G.FESummaryTimeFractionalHoursStr(),
                  G.FESummaryProfitStr(), false);
    }
    FigureRow(*RTF, E, Bold(QStringLiteral("Grand Total")), {}, S->TotalStr(QStringLiteral("FESummaryTotalTimeFractionalHoursStr")),
              S->TotalStr(QStringLiteral("FESummaryTotalProfitStr")), true);
}
