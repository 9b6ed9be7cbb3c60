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
#include "forms/gradedefinitions.h"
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
    ExportGradeDefinitionsRTF();
}

void TN260AB::ExportGradeDefinitionsRTF()
{
    TkrRTFEngine* Writer = RTF();
    if (!Writer)
        return;
    using namespace kr::gradedefinitions;
    const auto Boxed = [&](const QString& Text, bool Top, bool Bottom) {
        RTFCell(9860, true, true, Top, Bottom, false);
        if (Text.isEmpty())
            Writer->EmptyCell();
        else
            Writer->CellContents(Text, pkNone, paLeft);
        RTFRow();
    };
    Boxed(QString::fromUtf8(BoxHeading), true, false);
    for (const char* Grade : Grades)
        Boxed(QString::fromUtf8(Grade), false, false);
    Boxed(QString(), false, false);
    Boxed(QString::fromStdString(CharteredLegalExecutiveNote()), false, true);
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
    ExportGradeDefinitionsXLS(Row);
    kr::TXLPageSetup& P = Writer->Workbook().Active().PageSetup();
    P.Landscape = true;
    P.PaperSize = 9;
    // The sheet prints its own columns, the table's to the rate: a title
    // row merged wider than them (version 2's fourteen) would otherwise
    // print its empty cells on a page of their own, and fitting them on
    // the page would halve the table.
    P.PrintArea = kr::TXLRange{1, 1, Row - 1, Doc->Schedules()->N260ABWantLTMStatus() ? 4 : 3};
}

void TN260AB::ExportGradeDefinitionsXLS(int& Row)
{
    TkrXLSEngine* Writer = XLS();
    if (!Writer)
        return;
    using namespace kr::gradedefinitions;
    // Each row of the box is columns 1 and 2 merged, the text in the first.
    const auto Boxed = [&](const QString& Text, bool Top, bool Bottom, int32_t Height) {
        TN260ABCellStyle Cell;
        Cell.Wrap = true;
        Cell.Top = Top;
        Cell.Bottom = Bottom;
        TN260ABCellStyle First = Cell;
        First.Left = true;
        TN260ABCellStyle Second = Cell;
        Second.Right = true;
        XLSCell(1, Row, Text, First);
        XLSCell(2, Row, QString(), Second);
        Writer->HMerge(Row, 1, 2);
        if (Height > 0)
            Writer->RowHeight(Row, Height);
        ++Row;
    };
    Boxed(QString::fromUtf8(BoxHeading), true, false, 0);
    for (size_t g = 0; g < Grades.size(); ++g)
        Boxed(QString::fromUtf8(Grades[g]), false, false, g + 1 < Grades.size() ? 700 : 0);
    Boxed(QString(), false, false, 0);
    Boxed(QString::fromStdString(CharteredLegalExecutiveNote()), false, true, 1400);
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
