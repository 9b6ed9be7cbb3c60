// The row writers the Precedent H template's budget pages and sheets
// share: the RTF rows of the addenda and discussion reports (cells, texts,
// the heading pairs, amounts through the budget's amount format) and the
// cells of a budget worksheet (looks, formulas carrying the value the sheet
// would give them, the heading texts).
//
// Data text goes into RTF through PlainRtf; texts built here or phrases
// the template evaluates are RTF already.
#pragma once

#include "budget/cbtemplatev3.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/cells.h"
#include "core/framework/tokens.h"
#include "export/model/notelines.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <vector>

namespace kr::cbrows {

// ---- RTF rows ----------------------------------------------------------------------

constexpr TColor AddendumWhite = 0xFFFFFF;
constexpr int32_t AddendumWidth = 15850;
constexpr int32_t NumberRight = 510;
constexpr int32_t RateRight = 13080;
constexpr int32_t IncurredRight = 14460;
constexpr int32_t AddendumThin = 0; // the writer's thin 15-twip line
constexpr int32_t AddendumHeavy = 30;
constexpr int32_t AddendumNone = -1;

inline QString PlainRtf(const QString& s) { return TRTFText::Plain(s).Rtf(); }
inline QString BoldRtf(const QString& Rtf) { return QStringLiteral("{\\b ") + Rtf + u'}'; }

inline TCostsBudgetSchItem* LineAt(TExportingList* List, int i)
{
    return List ? dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i)) : nullptr;
}

// A one-token phrase read once and asked of line after line, as its whole
// evaluation would answer; a phrase the short way cannot answer is
// evaluated in full.
class TLineToken
{
public:
    explicit TLineToken(QString Text) : FText(std::move(Text))
    {
        TTokenParts Parts;
        FOne = IsOneDataTokenPhrase(FText, Parts);
        if (FOne)
            FToken = TOneDataToken(std::move(Parts));
    }
    QString Value(TCostsBudgetTemplatev3& T, TCBScratchPhrase& Scratch, TkrObj* On) const
    {
        TkrObjTokenData Data(On);
        QString Out;
        if (FOne && FToken.Evaluate(&T, Data, Out))
            return Out;
        return Scratch.Evaluate(FText, On);
    }

private:
    QString FText;
    bool FOne = false;
    TOneDataToken FToken;
};

// The rows every addendum writes through the export's RTF writer.
class TAddendumRows
{
public:
    TAddendumRows(TCostsBudgetTemplatev3& T, TkrRTFEngine& RTF)
        : T(T), RTF(RTF), Scratch(T), Description(QStringLiteral("|$DATA.Description$|")),
          Rate(QStringLiteral("|$DATA.Rate[xx.oo]$|")),
          Incurred(T.AmountDataToken(QStringLiteral("DisbursementAmount"))),
          Anticipated(T.AmountDataToken(QStringLiteral("AnticipatedDisbursement")))
    {
    }

    void Cell(int32_t Edge, int32_t L, int32_t R, int32_t Top, int32_t B, TColor BG = AddendumWhite,
              TVerticalAlignment V = vaTop)
    {
        RTF.CellDef(Edge, L, R, Top, B, mtNone, V, 0, -1, BG, 100);
    }
    void Text(const QString& Rtf, TParagraphAlignment A = paLeft, const TRTFLines* Notes = nullptr)
    {
        RTF.CellContents(TRTFText::Fragment(Rtf), pkNone, A, Notes);
    }
    void EndRow(int32_t Height = 0) { RTF.MakeRow(0, Height, false, pkNone, -1); }

    void TitleRow(const QString& Title)
    {
        Cell(AddendumWidth, AddendumNone, AddendumNone, AddendumNone, AddendumNone);
        Text(QStringLiteral("{\\b\\ul\\fs36 ") + PlainRtf(T.AddendumTitle(Title)) + QStringLiteral("\\line }"),
             paCentre);
        EndRow();
    }
    // A heading over the itemised columns: Name, then Rate, Incurred and
    // Anticipated.
    void ColumnHeadingRow(const QString& NameRtf)
    {
        const TColor Grey = T.HeadingGrey();
        const auto Boxed = [&](int32_t Edge) {
            Cell(Edge, AddendumThin, AddendumThin, AddendumThin, AddendumThin, Grey, vaCentre);
        };
        Boxed(T.AddendumDescriptionEdge());
        if (T.ShowRateColumn())
            Boxed(RateRight);
        Boxed(IncurredRight);
        Boxed(AddendumWidth);
        Text(BoldRtf(NameRtf));
        if (T.ShowRateColumn())
            Text(BoldRtf(QStringLiteral("Rate")), paCentre);
        Text(BoldRtf(QStringLiteral("Incurred")), paCentre);
        Text(BoldRtf(QStringLiteral("Anticipated")), paCentre);
        EndRow(600);
    }
    void GroupHeadingRow(const QString& Group)
    {
        Cell(NumberRight, AddendumThin, AddendumNone, AddendumThin, AddendumThin, T.LightShading());
        Cell(AddendumWidth, AddendumNone, AddendumThin, AddendumThin, AddendumThin, T.LightShading());
        Text(QString());
        Text(BoldRtf(PlainRtf(Group)));
        EndRow();
    }
    // One numbered line: its description (with a suffix naming the expert
    // type or payee when WithSuffix and the description lacks it), rate,
    // incurred and anticipated amounts.
    void ItemRow(TCostsBudgetSchItem& Line, bool WithSuffix)
    {
        const auto Boxed = [&](int32_t Edge, TColor BG) {
            Cell(Edge, AddendumThin, AddendumThin, AddendumThin, AddendumThin, BG);
        };
        Boxed(NumberRight, AddendumWhite);
        Boxed(T.AddendumDescriptionEdge(), AddendumWhite);
        if (T.ShowRateColumn())
            Boxed(RateRight, AddendumWhite);
        Boxed(IncurredRight, T.IncurredColour(0));
        Boxed(AddendumWidth, T.EstimatedColour(0));
        T.NextItemNo();
        Text(T.ItemNoStr());
        QString Shown = Description.Value(T, Scratch, &Line);
        if (WithSuffix) {
            // The names are looked for in the description as typed, not in
            // its escaped form.
            const QString Plain = Line.Description();
            if (!Line.ExpertType().isEmpty() && !Plain.contains(Line.ExpertType(), Qt::CaseInsensitive))
                Shown += PlainRtf(QStringLiteral(" (") + Line.ExpertType() + u')');
            else if (!Line.Payee().isEmpty() && !Plain.contains(Line.Payee(), Qt::CaseInsensitive))
                Shown += PlainRtf(QStringLiteral(" (") + Line.Payee() + u')');
        }
        const TRTFLines Notes = kr::NoteLinesRTF(Line.Notes());
        Text(Shown, paLeft, &Notes);
        if (T.ShowRateColumn())
            Text(Rate.Value(T, Scratch, &Line));
        Text(Incurred.Value(T, Scratch, &Line), paRight);
        Text(Anticipated.Value(T, Scratch, &Line), paRight);
        EndRow();
    }
    // "In the:", "Parties:" and "Claim number:" with the budget's court,
    // parties and claim number (and any further pairs), the label in a
    // cell to LabelEdge, on the highlight or on white.
    void HeadingRows(TCostsBudget& Budget, int32_t LabelEdge, int32_t RightEdge, TColor Fill,
                     std::initializer_list<std::pair<const char*, QString>> More = {})
    {
        const TCostsBudgetExportOptions& P = *T.ExportOptions()->CostsBudgetEP();
        TkrObjTokenData Data(&Budget);
        std::vector<std::pair<const char*, QString>> Rows{
            {"In the:", EvaluatePhrase(&T, P.Court(), &Data)},
            {"Parties:", PlainRtf(Budget.ShowAllParties() ? Budget.FullParties() : Budget.ShortParties())},
            {"Claim number:", EvaluatePhrase(&T, P.CaseNo(), &Data)}};
        Rows.insert(Rows.end(), More.begin(), More.end());
        for (const auto& [Label, Value] : Rows) {
            Cell(LabelEdge, AddendumNone, AddendumNone, AddendumNone, AddendumNone, Fill);
            Cell(RightEdge, AddendumNone, AddendumNone, AddendumNone, AddendumNone, Fill);
            Text(QString::fromLatin1(Label));
            Text(Value);
            EndRow();
        }
    }
    QString Money(const char* Field, TkrObj* On)
    {
        return Scratch.Evaluate(T.AmountDataToken(QString::fromLatin1(Field)), On);
    }

    TCostsBudgetTemplatev3& T;
    TkrRTFEngine& RTF;
    TCBScratchPhrase Scratch;
    TLineToken Description, Rate, Incurred, Anticipated;
};

// ---- Worksheet cells ---------------------------------------------------------------

constexpr TColor SheetWhite = MakeColour(255, 255, 255);
constexpr TXLSLineType No = xltNone;
constexpr TXLSLineType Th = xltThin;
constexpr TXLSLineType Md = xltMedium; // the base template's outer border

// One cell's look.
struct TLook
{
    TXLSHorizontalAlignment H = xhaLeft;
    TXLSVerticalAlignment V = xvaTop;
    TXLSLineType L = No, R = No, T = No, B = No;
    TColor Fill = SheetWhite;
    QString Format;
    bool Bold = false;
    bool Wrap = true;
    int32_t FontSize = 0;
};

inline TLook Look(TXLSHorizontalAlignment H, TXLSVerticalAlignment V, TXLSLineType L, TXLSLineType R,
                  TXLSLineType T, TXLSLineType B, TColor Fill = SheetWhite, const QString& Format = QString(),
                  bool Bold = false)
{
    TLook K;
    K.H = H;
    K.V = V;
    K.L = L;
    K.R = R;
    K.T = T;
    K.B = B;
    K.Fill = Fill;
    K.Format = Format;
    K.Bold = Bold;
    return K;
}
inline TLook Box(TXLSHorizontalAlignment H, TXLSVerticalAlignment V, TXLSLineType Line,
                 TColor Fill = SheetWhite, const QString& Format = QString(), bool Bold = false)
{
    return Look(H, V, Line, Line, Line, Line, Fill, Format, Bold);
}

inline double Money(Currency C) { return C.ToDouble(); }

inline std::vector<TCostsBudgetSchItem*> Lines(TExportingList* List)
{
    std::vector<TCostsBudgetSchItem*> Out;
    for (int i = 0; List && i < List->Count(); ++i)
        if (TCostsBudgetSchItem* L = LineAt(List, i))
            Out.push_back(L);
    return Out;
}

// A formula being built with the value the sheet would give it; no text
// when every part of it was an empty range.
struct TFx
{
    QString Text;
    double Value = 0;
};

// The cells of the active sheet, written and read.
class TSheetCells
{
public:
    explicit TSheetCells(TkrXLSEngine& XLS) : XLS(XLS) {}

    void Put(int Col, int Row, const kr::TXLValue& Value, const TLook& K, const QString& Notes = QString())
    {
        XLS.Cell(Col, Row, Value, K.Format, K.Wrap, K.H, K.V, K.L, K.R, K.T, K.B, K.Fill, QString(), K.FontSize,
                 K.Bold, false, Notes);
    }
    // Formula F ("=" and its parts joined by "+"), or the number 0 when it
    // has no part.
    void Put(int Col, int Row, const TFx& F, const TLook& K)
    {
        if (F.Text.isEmpty())
            Put(Col, Row, kr::TXLValue(0), K);
        else
            XLS.Formula(Col, Row, u'=' + F.Text, kr::TXLValue(F.Value), K.Format, K.Wrap, K.H, K.V, K.L, K.R, K.T,
                        K.B, K.Fill, QString(), K.FontSize, K.Bold, false);
    }
    void PutText(int Col, int Row, const QString& Formula, const kr::TXLValue& Result, const TLook& K)
    {
        XLS.Formula(Col, Row, Formula, Result, K.Format, K.Wrap, K.H, K.V, K.L, K.R, K.T, K.B, K.Fill, QString(),
                    K.FontSize, K.Bold, false);
    }
    // The value a formula referring to the cell reads: a number, or a
    // formula's cached number; 0 for anything else.
    double Number(int Col, int Row) const { return NumberOn(XLS.Workbook().Active(), Col, Row); }
    static double NumberOn(const kr::TWorksheet& Sheet, int Col, int Row)
    {
        const kr::TXLValue V = Sheet.Value(Row, Col);
        const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
        return S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0;
    }
    // What "=" + the cell's reference gives: its text, its number, or 0.
    kr::TXLValue Echo(int Col, int Row) const
    {
        const kr::TXLValue V = XLS.Workbook().Active().Value(Row, Col);
        const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
        if (S.Kind() == kr::TXLValueKind::Text)
            return S;
        return kr::TXLValue(S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0.0);
    }
    TFx Ref(int Col, int Row) const { return {CellReference(Row, Col), Number(Col, Row)}; }
    // SUM over the rows of a column; nothing when Last is above First.
    TFx Sum(int Col, int First, int Last) const
    {
        if (Last < First)
            return {};
        double V = 0;
        for (int r = First; r <= Last; ++r)
            V += Number(Col, r);
        return {QStringLiteral("SUM(") + CellReference(First, Col) + u':' + CellReference(Last, Col) + u')', V};
    }
    // SUM across the columns of a row.
    TFx RowSum(int Row, int First, int Last) const
    {
        double V = 0;
        for (int c = First; c <= Last; ++c)
            V += Number(c, Row);
        return {QStringLiteral("SUM(") + CellReference(Row, First) + u':' + CellReference(Row, Last) + u')', V};
    }
    static TFx Plus(std::initializer_list<TFx> Parts)
    {
        TFx Out;
        for (const TFx& P : Parts) {
            if (P.Text.isEmpty())
                continue;
            Out.Text += (Out.Text.isEmpty() ? QString() : QStringLiteral("+")) + P.Text;
            Out.Value += P.Value;
        }
        return Out;
    }

    TkrXLSEngine& XLS;
};

// Court, parties and claim number as the summary sheet shows them.
struct THeadTexts
{
    QString Court, Parties, CaseNo;
};

inline THeadTexts HeadTexts(TCostsBudgetTemplatev3& T, TCostsBudget& Budget)
{
    const TCostsBudgetExportOptions& P = *T.ExportOptions()->CostsBudgetEP();
    TkrObjTokenData Data(&Budget);
    return {EvaluatePhrasePlain(&T, P.Court(), &Data),
            Budget.ShowAllParties() ? Budget.FullParties() : Budget.ShortParties(),
            EvaluatePhrasePlain(&T, P.CaseNo(), &Data)};
}

// ---- The breakdown sheet ------------------------------------------------------------

// ---- The discussion sheets --------------------------------------------------------

// Worksheet SheetNo of XLS made active and set up as a discussion sheet
// (zeros hidden as the budget asks, columns A to E as wide as the report
// wants them); none when there is no such sheet.
inline kr::TWorksheet* StartDiscussionSheet(TkrXLSEngine* XLS, TCostsBudget* Budget, int SheetNo)
{
    if (!XLS || !Budget || SheetNo < 1 || SheetNo > XLS->Workbook().SheetCount())
        return nullptr;
    XLS->SetActiveSheet(SheetNo);
    kr::TWorksheet& Ws = XLS->Workbook().Active();
    Ws.SetHideZeros(Budget->XLSHideZeroes());
    XLS->DefaultColWidth(2340);
    const int32_t Widths[] = {6666, 3118, 3118, 15882, 3118};
    for (int c = 1; c <= 5; ++c)
        XLS->ColWidth(c, Widths[c - 1]);
    return &Ws;
}

// One phase row of a discussion sheet.
struct TDiscussionSheetRow
{
    QString Description, Discussion;
    Currency Claimed, Offered;
};

// The phase rows of a discussion sheet from row First (A the phase, B
// claimed, C offered, D the discussion, E the number 0 for the court), then
// the total row, whose sums run from row 7 to the row above it: zeros where
// that would take in the total row itself. Gives the total row.
inline int DiscussionSheetTable(TSheetCells& Sheet, int First, const std::vector<TDiscussionSheetRow>& Rows,
                                TColor Claimed, TColor Offered, TColor Judge)
{
    const QString AmountFmt = TCBTemplate::GetXLSAmountFormat();
    int r = First;
    for (const TDiscussionSheetRow& P : Rows) {
        Sheet.XLS.RowHeight(r, 585);
        Sheet.Put(1, r, P.Description, Look(xhaLeft, xvaTop, Md, Th, Th, Th));
        Sheet.Put(2, r, Money(P.Claimed), Box(xhaRight, xvaTop, Th, Claimed, AmountFmt));
        Sheet.Put(3, r, Money(P.Offered), Box(xhaRight, xvaTop, Th, Offered, AmountFmt));
        Sheet.Put(4, r, P.Discussion, Box(xhaLeft, xvaTop, Th));
        Sheet.Put(5, r, 0, Look(xhaRight, xvaTop, Th, Md, Th, Th, Judge, AmountFmt));
        ++r;
    }
    Sheet.Put(1, r, QStringLiteral("Total"), Box(xhaLeft, xvaTop, Md));
    const std::pair<int, TColor> Totals[] = {{2, Claimed}, {3, Offered}, {5, Judge}};
    for (const auto& [c, Fill] : Totals) {
        TFx F = Sheet.Sum(c, 7, r - 1);
        if (!F.Text.isEmpty())
            F.Text = QStringLiteral("Sum") + F.Text.mid(3);
        Sheet.Put(c, r, F, Box(xhaRight, xvaTop, Md, Fill, AmountFmt));
    }
    Sheet.Put(4, r, QString(), Box(xhaLeft, xvaTop, Md));
    return r;
}

// A discussion sheet prints landscape on A4 at its own scale, a page break
// after column E and below the row after the total row.
inline void DiscussionSheetPrintSetup(kr::TWorksheet& Ws, int TotalRow)
{
    kr::TXLPageSetup& PS = Ws.PageSetup();
    PS.Landscape = true;
    PS.PaperSize = 9;
    Ws.AddColumnBreak(6);
    Ws.AddRowBreak(TotalRow + 2);
    PS.FitToPage = false;
    PS.PrintScale = 100;
}

} // namespace kr::cbrows
