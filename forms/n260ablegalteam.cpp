// The legal team and hourly rates of an N260A/N260B statement: the members'
// grades, names, statuses and rates, as an RTF page and as the "Legal Team"
// sheet, whose members carry the workbook name "Legal_Team" that the other
// sheets look rates up in.
//
// The box of grade definitions that closes the page is written with the
// definitions' own data, kept with the N260's.
#include "core/framework/currency.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260ab.h"
#include "forms/n260abpart.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <vector>

namespace {

std::vector<TN260ABLTMItem*> TeamOf(const TBreakdownSchedules* S)
{
    std::vector<TN260ABLTMItem*> Team;
    for (int i = 0; S && i < S->N260ABLTM()->Count(); ++i)
        if (auto* M = dynamic_cast<TN260ABLTMItem*>(S->N260ABLTM()->GetItem(i)))
            Team.push_back(M);
    return Team;
}

} // namespace

void TN260AB::ExportLegalTeamRTF(TBreakdown* Doc)
{
    TkrRTFEngine* Writer = RTF();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    Writer->NewPage();
    PageHeadingRTF(Doc, 730, 14850);
    const auto Single = [&](const TRTFText& Text) {
        RTFCell(14850, false, false, false, false, false);
        if (Text.IsEmpty())
            Writer->EmptyCell();
        else
            Writer->CellContents(Text, pkNone, paLeft);
        RTFRow();
    };
    Single(TRTFText::Fragment(QStringLiteral("{\\b\\fs24 Legal Team and Hourly Rates}")));
    Single(TRTFText());

    const bool Status = S->N260ABWantLTMStatus();
    std::vector<int32_t> Edges{3800, Status ? 9860 : 13040};
    if (Status)
        Edges.push_back(13040);
    Edges.push_back(14850);
    const auto Define = [&](bool Silver, bool Top, bool Bottom) {
        for (size_t c = 0; c < Edges.size(); ++c)
            RTFCell(Edges[c], c == 0, c + 1 == Edges.size(), Top, Bottom, Silver);
    };
    Define(true, true, false);
    for (const char* Heading : {"LTM Grade", "LTM Name", "LTM Status", "LTM Rate"}) {
        if (!Status && QLatin1String(Heading) == QLatin1String("LTM Status"))
            continue;
        Writer->CellContents(TRTFText::Fragment(QStringLiteral("{\\b %1}").arg(QLatin1String(Heading))), pkNone,
                             paLeft);
    }
    RTFRow();
    const std::vector<TN260ABLTMItem*> Team = TeamOf(S);
    for (size_t m = 0; m < Team.size(); ++m) {
        const TN260ABLTMItem* M = Team[m];
        Define(false, false, m + 1 == Team.size());
        // Data texts: the writer escapes them once.
        Writer->CellContents(M->ID(), pkNone, paLeft);
        Writer->CellContents(M->Name(), pkNone, paLeft);
        if (Status)
            Writer->CellContents(M->Status(), pkNone, paLeft);
        Writer->CellContents(M->RateStr(), pkNone, paLeft);
        RTFRow();
    }
    Single(TRTFText());
    Single(TRTFText());
}

void TN260AB::ExportLegalTeamXLS(TBreakdown* Doc)
{
    TkrXLSEngine* Writer = XLS();
    if (!Writer || !Doc || !Doc->Schedules())
        return;
    Writer->SetActiveSheet(2);
    SheetOptions(Doc);
    LegalTeamColumnWidths();
    int Row = 1;
    SheetHeadingXLS(Doc, Row);
    TN260ABCellStyle Title;
    Title.Bold = true;
    Title.Size = 12;
    XLSCell(1, Row, QStringLiteral("Legal Team and Hourly Rates"), Title);
    Writer->HMerge(Row++, 1, 4);
    const auto EmptyRow = [&] {
        XLSCell(1, Row, QString(), TN260ABCellStyle());
        Writer->HMerge(Row++, 1, 4);
    };
    EmptyRow();
    ExportLegalTeamTableXLS(Doc, Row);
    EmptyRow();
    EmptyRow();
    kr::TXLPageSetup& P = Writer->Workbook().Active().PageSetup();
    P.Landscape = true;
    P.PaperSize = 9;
}

void TN260AB::ExportLegalTeamTableXLS(TBreakdown* Doc, int& Row)
{
    TkrXLSEngine* Writer = XLS();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    const bool Status = S->N260ABWantLTMStatus();
    const int Columns = Status ? 4 : 3;
    TN260ABCellStyle Head;
    Head.Bold = true;
    Head.Silver = true;
    Head.Top = true;
    int Col = 1;
    for (const char* Heading : {"LTM Grade", "LTM Name", "LTM Status", "LTM Rate"}) {
        if (!Status && QLatin1String(Heading) == QLatin1String("LTM Status"))
            continue;
        TN260ABCellStyle Cell = Head;
        Cell.Left = Col == 1;
        Cell.Right = Col == Columns;
        XLSCell(Col++, Row, QString::fromLatin1(Heading), Cell);
    }
    const int First = ++Row;
    const std::vector<TN260ABLTMItem*> Team = TeamOf(S);
    for (size_t m = 0; m < Team.size(); ++m, ++Row) {
        const TN260ABLTMItem* M = Team[m];
        TN260ABCellStyle Cell;
        Cell.Bottom = m + 1 == Team.size();
        Col = 1;
        TN260ABCellStyle Id = Cell;
        Id.Wrap = true;
        Id.Left = true;
        XLSCell(Col++, Row, M->ID(), Id);
        TN260ABCellStyle Name = Cell;
        Name.Wrap = true;
        XLSCell(Col++, Row, M->Name(), Name);
        if (Status)
            XLSCell(Col++, Row, M->Status(), Cell);
        TN260ABCellStyle Rate = Cell;
        Rate.Format = MoneyFormat();
        Rate.Right = true;
        XLSCell(Col++, Row, M->Rate().ToDouble(), Rate);
    }
    // The sheet's own name, not the frame's: the look-ups are written
    // against it.
    Writer->Workbook().DefineName(QStringLiteral("Legal_Team"),
                                  QStringLiteral("'Legal Team'!$A$%1:$%2$%3")
                                      .arg(First)
                                      .arg(QLatin1Char(Status ? 'D' : 'C'))
                                      .arg(Row - 1));
}
