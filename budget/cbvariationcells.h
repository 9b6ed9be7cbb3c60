// The cell writers the variation forms share: RTF cell definitions and
// texts, workbook text, money and formula cells, and the sheet set-up that
// every sheet of a variation workbook gets.
#pragma once

#include "budget/cbtemplate.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/framework/currency.h"
#include "export/options/costsbudgetexportoptions.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

namespace kr::cbvariation::cells {


constexpr TColor White = 0xFFFFFF;
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr TColor Grey = Rgb(217, 217, 217);

// RTF edge widths: none, the writer's thin edge (drawn 15 twips wide) and
// a 30-twip edge.
constexpr int32_t No = -1;
constexpr int32_t Thin = 0;
constexpr int32_t Wide = 30;

constexpr int PreActionPhase = 20;
constexpr int ExpertReportsPhase = 90;

inline const TCostsBudgetExportOptions& Phrases(const TExportingTemplate& T) { return *T.ExportOptions()->CostsBudgetEP(); }

inline QString Parties(const TCostsBudget& Budget)
{
    return Budget.ShowAllParties() ? Budget.FullParties() : Budget.ShortParties();
}

// ---- RTF helpers ----------------------------------------------------------------

struct TRTFEdges
{
    int32_t L, R, T, B;
};
constexpr TRTFEdges NoEdges{No, No, No, No};
constexpr TRTFEdges Box{Thin, Thin, Thin, Thin};

inline void Def(TkrRTFEngine& RTF, int32_t Right, TRTFEdges E, TColor Fill, bool Middle = false, TMergeType Merge = mtNone)
{
    RTF.CellDef(Right, E.L, E.R, E.T, E.B, Merge, Middle ? vaCentre : vaTop, 0, -1, Fill, 100);
}

inline void EndRow(TkrRTFEngine& RTF) { RTF.MakeRow(0, 0, false, pkNone, -1); }

// A label of the form (the program's own text) in bold.
inline TRTFText Bold(const QString& Label)
{
    return TRTFText::Fragment(QStringLiteral("{\\b ") + TRTFText::Plain(Label).Rtf() + u'}');
}
inline TRTFText BoldRtf(const QString& Rtf) { return TRTFText::Fragment(QStringLiteral("{\\b ") + Rtf + u'}'); }

inline void Put(TkrRTFEngine& RTF, const TRTFText& Text, TParagraphAlignment Align = paLeft)
{
    RTF.CellContents(Text, pkNone, Align);
}

// ---- Workbook helpers -------------------------------------------------------------

struct TXLEdges
{
    TXLSLineType L, R, T, B;
};
constexpr TXLSLineType N = xltNone, T1 = xltThin, M = xltMedium, D2 = xltDouble;
constexpr TXLEdges ThinBox{T1, T1, T1, T1};
constexpr TXLEdges NoBox{N, N, N, N};

// A text cell (wrapped, the default font).
inline void Text(TkrXLSEngine& XLS, int Col, int Row, const QString& Value, TXLSHorizontalAlignment HA,
          TXLSVerticalAlignment VA, TXLEdges E, TColor Fill, bool IsBold)
{
    XLS.Cell(Col, Row, Value, QString(), true, HA, VA, E.L, E.R, E.T, E.B, Fill, QString(), 0, IsBold, false);
}
// A money cell: right and bottom, the amount format.
inline void Number(TkrXLSEngine& XLS, int Col, int Row, Currency Value, TXLEdges E, TColor Fill, bool IsBold = false,
            TXLSVerticalAlignment VA = xvaBottom)
{
    XLS.Cell(Col, Row, Value.ToDouble(), TCBTemplate::GetXLSAmountFormat(), true, xhaRight, VA, E.L, E.R, E.T, E.B,
             Fill, QString(), 0, IsBold, false);
}
inline void Formula(TkrXLSEngine& XLS, int Col, int Row, const QString& F, Currency Value, TXLEdges E, TColor Fill,
             bool IsBold = false, TXLSVerticalAlignment VA = xvaBottom)
{
    XLS.Formula(Col, Row, F, Value.ToDouble(), TCBTemplate::GetXLSAmountFormat(), true, xhaRight, VA, E.L, E.R, E.T,
                E.B, Fill, QString(), 0, IsBold, false);
}

inline QString Letter(int Col) { return QString(QChar(u'A' + Col - 1)); }
inline QString SumOf(int Col, int First, int Last)
{
    return QStringLiteral("=SUM(%1%2:%1%3)").arg(Letter(Col)).arg(First).arg(Last);
}

// A sheet of the form prints one page wide, as its page break after the
// last column means: at full size A4 landscape holds four of its columns.
inline void FitToPageWidth(kr::TXLPageSetup& Page)
{
    Page.FitToPage = true;
    Page.PagesWide = 1;
    Page.PagesTall = 0;
}

// A sheet's view: the budget's kind at zoom 100 in every view.
inline void SetView(kr::TWorksheet& Sheet, TXLSViewType View)
{
    kr::TXLPageSetup& P = Sheet.PageSetup();
    P.Header = QStringLiteral("    ");
    P.View = View;
    P.Zoom = P.ZoomNormal = P.ZoomPageLayout = P.ZoomPageBreak = 100;
}

inline TCostsBudgetPart* PartAt(TCostsBudgetSchedules& S, int i) { return dynamic_cast<TCostsBudgetPart*>(S.Part(i)); }

} // namespace kr::cbvariation::cells
