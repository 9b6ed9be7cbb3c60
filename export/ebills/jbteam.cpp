// The Precedent S sheets of the synopsis, the legal team, the funding and
// parts table and the summarily assessed costs: their print-version pages
// and their filler sheets, and the funding table on the spreadsheet
// writer's route. The writer's forms of the other sheets are each
// workbook's own (jbnewbillsheets.cpp, jbv2sheets.cpp).
//
// Data texts are escaped as they go into a cell: on the page for the RTF
// writer, in the filler's cell because the filler reads every text as RTF.
// Formula cells carry the model's figure as their cached result.
#include "core/framework/formatpatterns.h"
#include "core/framework/textconvert.h"
#include "core/work/limitation.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbpages.h"
#include "export/ebills/workbooks/v2tables.h"
#include "export/model/exportdate.h"
#include "writers/rtfengine.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxstyles.h"

#include <QtCore/QStringList>

using namespace kr::ebills;

namespace {

// Gives up to 15 significant digits, as many as a double reliably holds, so that no binary tail
// reaches the cell: 0.1 + 0.2 is written as 0.3.
QString CachedNumber(double Value) { return QString::number(Value, 'g', 15); }

// Splits on CR LF and keeps the empty entries, so a blank line of the narrative stays a blank row.
// The empty text is answered first because split() would turn it into a list of one empty string,
// and so into one empty row.
QStringList NarrativeLines(TJBill* Doc)
{
    const QString Text = Doc->Narrative();
    if (Text.isEmpty())
        return {};
    return Text.split(QStringLiteral("\r\n"));
}

// The recoverable-percentage formulas of the funding table by limit type.
const QString& MaximumFormula()
{
    // The share of the incurred costs that the limit leaves: with 10,000 incurred and a limit of
    // 8,000 it is 1 - 2,000 / 10,000 = 0.8, and with no limit, or one not below the costs, it is
    // 1. Costs of zero fail the second test of the AND, so nothing is divided by zero. The blank
    // that ends "Indemnity Principle Limit " is part of the column's name and has to stay.
    static const QString F = QStringLiteral(
        "IF(AND(Funding_List[Indemnity Principle Limit ]>0, Funding_List[Indemnity Principle Limit "
        "]<Funding_List[Profit Costs incurred]),1-((Funding_List[Profit Costs incurred]-Funding_List[Indemnity "
        "Principle Limit ])/Funding_List[Profit Costs incurred]),1)");
    return F;
}
// Adds up the bill detail rows that carry this funding row's Part ID. ClaimedSumFormula matches
// the rows in the same way and differs only in the column it sums.
const QString& IncurredSumFormula()
{
    static const QString F = QStringLiteral(
        "SUMIF(BillDetail_List[Part ID],Funding_List[Part ID],BillDetail_List[Profit Costs Incurred (not including "
        "any indemnity cap)])");
    return F;
}
const QString& ClaimedSumFormula()
{
    static const QString F = QStringLiteral(
        "SUMIF(BillDetail_List[Part ID],Funding_List[Part ID],BillDetail_List[Base Profit Costs (including any "
        "indemnity cap)])");
    return F;
}

// The limit cell stays empty where the limit is a percentage of the costs.
bool LimitIsPercentage(const TJBillPart& Ref) { return !Ref.Limitation().IsZero() && Ref.LimitType() == ltPercentage; }

} // namespace

// The workbook computes the share itself only for a part with no limit that recovers exactly 100%.
// An empty result tells the caller to write the model's percentage as a plain value: a part
// without a limit that recovers 80% gets 0.8 and no formula.
QString kr::ebills::RecoverableFormula(const TJBillPart& Ref)
{
    return Ref.Limitation().IsZero() && Ref.RecoverablePercentage() == 100.0 ? MaximumFormula() : QString();
}

// Looks the part up by its number, not by position, and gives the first match. The result is null
// when the line has no schedules or no part has its number; StatesOwnFunding and
// StatesOwnSFPercent both read that as nothing of its own to state.
const TJBillPart* kr::ebills::PartRefOf(const TJBillSchItem& Line)
{
    const TJBillSchedules* S = Line.Schedules();
    if (!S)
        return nullptr;
    for (int I = 0; I < S->PartRefs()->Count(); ++I)
        if (const TJBillPart* Ref = S->PartRef(I); Ref->PartNo() == Line.PartNo())
            return Ref;
    return nullptr;
}

// The comparison is exact, so the slightest difference from the part's percentage makes the line
// one that states its own.
bool kr::ebills::StatesOwnFunding(const TJBillSchItem& Line)
{
    const TJBillPart* Ref = PartRefOf(Line);
    return Ref && Line.FundingPercentAllowed() != Ref->RecoverablePercentage();
}

// A line that takes no success fee, or that carries an amount for counsel, is left out before the
// percentages are compared. FindWhatXMLCannotState therefore tests NoSF() separately.
bool kr::ebills::StatesOwnSFPercent(const TJBillSchItem& Line)
{
    const TJBillPart* Ref = PartRefOf(Line);
    return Ref && !Line.NoSF() && Line.Counsel().IsZero() && Line.SFPercent() != Ref->SF();
}

// A row counts as well when its part recovers less than the whole, even at the part's own
// percentage: with 25% on both sides and a part that recovers 80%, the result is true. A row
// without a part gives false.
bool kr::ebills::SACStatesOwnSF(const TJBillSACItem& Row)
{
    const TJBillPart* Ref = Row.PartRef();
    return Ref && (Row.SolicitorSFPercentage() != Ref->SF() || Ref->RecoverablePercentage() != 100.0);
}

// ---- Synopsis ------------------------------------------------------------------

void TJBTemplate::ExportNarrativeRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->NewPage();
    // Each line becomes a borderless row of one cell. It is escaped before it is wrapped as a
    // fragment, so a brace or backslash in the narrative stays text and does not act as RTF.
    for (const QString& Line : NarrativeLines(Doc))
        WriteRow(*RTF, {{13720, TRTFText::Fragment(RTFEscape(Line)), paLeft, rsNone, PageWhite}});
}

// Puts each narrative line in column 1, list index 0 in row 1. Without a filler, or without a
// sheet of that name in its workbook, nothing is written.
void TJBTemplate::ExportNarrativeXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiWorksheet* Sheet = Filler ? Filler->FindWorksheet(NarrativeSheetName()) : nullptr;
    if (!Sheet)
        return;
    TXLSXiStyle Text(Filler);
    StyleTextCell(Text, true);
    SetStyleFont(Text, 14);
    const QStringList Lines = NarrativeLines(Doc);
    for (int k = 0; k < Lines.size(); ++k)
        Sheet->AddString(RTFEscape(Lines.at(k)), 1, k + 1, Text, -1);
}

// ---- Legal team ----------------------------------------------------------------

void TJBTemplate::ExportLTMRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TColor H = HeaderColour(Doc, tkLegalTeam);
    RTF->NewPage();
    // Right-hand edges of the cells, measured from the left of the row and not widths: the second
    // column runs from 1530 to 4365. The title row takes the last edge alone and so spans the
    // table. Edges, headings and the loops' count of 8 have to change together.
    constexpr int32_t E[] = {1530, 4365, 6520, 7312, 10715, 11849, 14060, 15080};
    WriteRow(*RTF, {{E[7], Bold(Plain(LTMTitle()).Rtf()), paCentre, rsBottom, PageWhite}});
    const char* Headings[] = {"LTM",      "LTM Name", "LTM Status",
                              "LTM Grade", "Further Relevant Information", "LTM Rate",
                              "LTM Rate Effective From", "Counsel SF %"};
    std::vector<TRowCell> Head;
    for (int c = 0; c < 8; ++c)
        Head.push_back({E[c], Centred(Headings[c]), paCentre, rsAll, H});
    WriteRow(*RTF, Head);
    TExportingList* List = Doc->Schedules()->LTM();
    // An empty team still prints one ruled blank row under the headings; the loop below then adds
    // nothing.
    if (List->Count() == 0)
        WriteRow(*RTF, EmptyCells({E[0], E[1], E[2], E[3], E[4], E[5], E[6], E[7]}, rsAll, PageWhite));
    for (int i = 0; i < List->Count(); ++i) {
        auto* M = static_cast<TJBillLTMItem*>(List->GetItem(i));
        // The first cell holds the address of this list, so the list must live until WriteRow has
        // returned. A member without notes passes null.
        const QList<TRTFText> Notes = NotesRTF(M->Notes());
        WriteRow(*RTF, {{E[0], Plain(M->ID()), paLeft, rsAll, PageWhite, Notes.isEmpty() ? nullptr : &Notes},
                        {E[1], Plain(M->Name()), paLeft, rsAll, PageWhite},
                        {E[2], Plain(M->Status()), paLeft, rsAll, PageWhite},
                        {E[3], Plain(M->Grade()), paLeft, rsAll, PageWhite},
                        {E[4], Plain(M->FurtherInfo()), paLeft, rsAll, PageWhite},
                        {E[5], Plain(M->RateStr()), paRight, rsAll, PageWhite},
                        {E[6], Plain(M->RateFrom()), paLeft, rsAll, PageWhite},
                        {E[7], Plain(M->CounselSFStr()), paCentre, rsAll, PageWhite}});
    }
}

// Fills the workbook's table by column number, in the order of the printed headings. The rate and
// counsel's percentage go in as numbers, not as the texts ExportLTMRTF prints, so that formulas
// can compute with them: the summarily assessed costs look up column 8.
void TJBTemplate::ExportLTMXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(LTMTableName()) : nullptr;
    if (!Table)
        return;
    TXLSXiStyle Text(Filler), Money(Filler), Percent(Filler);
    StyleTextCell(Text, true);
    StyleNumberCell(Money);
    Money.SetApplyNumberFormat(true);
    Money.SetHAlignment(TXLSXiHAlignment::xhaCentre);
    StylePercentCell(Percent);
    TExportingList* List = Doc->Schedules()->LTM();
    // With no members, the first data row, row 3, gets empty texts that still carry each column's
    // style.
    if (List->Count() == 0) {
        for (int c = 1; c <= 8; ++c)
            Table->AddString(QString(), c, 3, c == 6 ? Money : c == 8 ? Percent : Text);
        return;
    }
    int r = 2;
    for (int i = 0; i < List->Count(); ++i) {
        auto* M = static_cast<TJBillLTMItem*>(List->GetItem(i));
        ++r;
        Table->AddString(Escaped(M->ID()), 1, r, Text);
        Table->AddString(Escaped(M->Name()), 2, r, Text);
        Table->AddString(Escaped(M->Status()), 3, r, Text);
        Table->AddString(Escaped(M->Grade()), 4, r, Text);
        Table->AddString(Escaped(M->FurtherInfo()), 5, r, Text);
        Table->AddFloat(M->Rate().ToDouble(), 6, r, Money);
        Table->AddString(Escaped(M->RateFrom()), 7, r, Text);
        Table->AddFloat(Fraction(M->CounselSF()), 8, r, Percent);
    }
}

// ---- Funding and parts ---------------------------------------------------------

void TJBTemplate::ExportFundingTableRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TColor H = HeaderColour(Doc, tkFundingTable);
    const TColor C = CalculatedColour(Doc, tkFundingTable);
    RTF->NewPage();
    constexpr int32_t E[] = {1360, 6633, 7880, 8958, 10375, 11792, 13663, 15647};
    WriteRow(*RTF, {{E[7], Bold(Plain(FundingTableTitle()).Rtf()), paCentre, rsBottom, PageWhite}});
    const char* Headings[] = {"Part ID",
                              "Description",
                              "Solicitors' Success Fee",
                              "VAT Rate",
                              "Profit Costs Incurred",
                              "Indemnity Principle Limit",
                              "Recoverable % of incurred profit costs",
                              "Profit Costs as Claimed"};
    std::vector<TRowCell> Head;
    for (int c = 0; c < 8; ++c)
        Head.push_back({E[c], Centred(Headings[c]), paCentre, rsAll, H});
    WriteRow(*RTF, Head);
    // Columns 5, 7 and 8 are the calculated ones.
    auto Colour = [&](int c) { return c == 4 || c == 6 || c == 7 ? C : PageWhite; };
    TJBillSchedules* S = Doc->Schedules();
    if (S->PartRefs()->Count() == 0) {
        std::vector<TRowCell> Empty;
        for (int c = 0; c < 8; ++c)
            Empty.push_back({E[c], {}, paLeft, rsAll, Colour(c)});
        WriteRow(*RTF, Empty);
    }
    for (int i = 0; i < S->PartRefs()->Count(); ++i) {
        TJBillPart* Ref = S->PartRef(i);
        const QList<TRTFText> Notes = NotesRTF(Ref->Notes());
        WriteRow(*RTF, {{E[0], Plain(Ref->PartNoStr()), paLeft, rsAll, Colour(0), Notes.isEmpty() ? nullptr : &Notes},
                        {E[1], Plain(Ref->Description()), paLeft, rsAll, Colour(1)},
                        {E[2], Plain(Ref->SFStr()), paRight, rsAll, Colour(2)},
                        {E[3], Plain(Ref->VatRateStrEx()), paCentre, rsAll, Colour(3)},
                        {E[4], Plain(Ref->PartRefProfitPreLimitationStr()), paRight, rsAll, Colour(4)},
                        {E[5], LimitIsPercentage(*Ref) ? TRTFText() : Plain(Ref->LimitationStr()), paRight, rsAll,
                         Colour(5)},
                        {E[6], Plain(Ref->RecoverablePercentageStr()), paCentre, rsAll, Colour(6)},
                        {E[7], Plain(Ref->PartRefProfitStr()), paRight, rsAll, Colour(7)}});
    }
}

// Writes the inputs as values and the computed columns as formulas, each with the model's figure
// stored as its result, so the sheet shows the bill's figures before a recalculation.
void TJBTemplate::ExportFundingTableXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(FundingTableName()) : nullptr;
    if (!Table)
        return;
    TXLSXiStyle Text(Filler), Percent(Filler), Money(Filler);
    StyleTextCell(Text, true);
    StylePercentCell(Percent);
    StyleNumberCell(Money);
    Money.SetApplyNumberFormat(true);
    // The copies are taken after the number formats are set, so they keep them, and the fill goes
    // on the copies alone; the input columns stay unshaded.
    TXLSXiStyle CalcPercent = Percent, CalcMoney = Money;
    ApplyCalculatedFill(Doc, CalcPercent, tkFundingTable);
    ApplyCalculatedFill(Doc, CalcMoney, tkFundingTable);
    const QString IncurredSum = RowFormula(Table->DisplayName(), IncurredSumFormula());
    const QString ClaimedSum = RowFormula(Table->DisplayName(), ClaimedSumFormula());
    TJBillSchedules* S = Doc->Schedules();
    if (S->PartRefs()->Count() == 0) {
        // One row of formulas over empty inputs, as the table is shipped.
        Table->AddString(QString(), 1, 3, Text);
        Table->AddString(QString(), 2, 3, Text);
        Table->AddString(QString(), 3, 3, Percent);
        Table->AddString(QString(), 4, 3, Percent);
        Table->AddString(QString(), 5, 3, CalcMoney, IncurredSum);
        Table->AddString(QString(), 6, 3, Money);
        Table->AddString(QString(), 7, 3, CalcPercent, RowFormula(Table->DisplayName(), MaximumFormula()));
        Table->AddString(QString(), 8, 3, CalcMoney, ClaimedSum);
        return;
    }
    int r = 2;
    for (int i = 0; i < S->PartRefs()->Count(); ++i) {
        TJBillPart* Ref = S->PartRef(i);
        ++r;
        Table->AddString(Escaped(Ref->PartNoStr()), 1, r, Text);
        Table->AddString(Escaped(Ref->Description()), 2, r, Text);
        Table->AddFloat(Fraction(Ref->SF()), 3, r, Percent);
        Table->AddFloat(Fraction(Ref->VatRate()), 4, r, Percent);
        // The formulas' cached results are the figures they compute: the
        // profit incurred and the profit claimed, as the page prints them.
        Table->AddFloat(Ref->PartRefProfitPreLimitation().ToDouble(), 5, r, CalcMoney, IncurredSum);
        // A percentage limit is no sum of money, so its cell stays blank. Nothing in the row
        // misses it: such a part has a limit, RecoverableFormula gives no formula for it, and
        // column 7 carries the share as a value.
        if (LimitIsPercentage(*Ref))
            Table->AddString(QString(), 6, r, Money);
        else
            Table->AddFloat(Ref->Limitation().ToDouble(), 6, r, Money);
        // Whether a formula came back also picks the style: the calculated shading marks the cell
        // only where the workbook computes it.
        const QString Recoverable = RowFormula(Table->DisplayName(), RecoverableFormula(*Ref));
        Table->AddFloat(Ref->RecoverablePercentage() / 100.0, 7, r, Recoverable.isEmpty() ? Percent : CalcPercent,
                        Recoverable);
        Table->AddFloat(Ref->PartRefProfit().ToDouble(), 8, r, CalcMoney, ClaimedSum);
    }
}

// The workbook computes the profit incurred and claimed; the cells carry
// the model's figures until it does.
void TJBTemplate::ExportFundingTableXLS(TJBill* Doc)
{
    TkrXLSEngine* XLS = SelectSheet(*this, lsFundingTable);
    if (!XLS)
        return;
    TJBillSchedules* S = Doc->Schedules();
    const int n = S->PartRefs()->Count();
    // The loop below fills rows 3 to n + 2, so the table is fitted to the number of parts before a
    // cell is written.
    XLS->ExpandTableRange(3, n - 2);
    kr::TWorksheet& Sheet = XLS->Workbook().Active();
    // Stores a result beside the formula a cell already holds and keeps the formula's text. A cell
    // with a plain value is left alone, so the call for column 7 does nothing for a part whose
    // share was written as a number.
    auto Cache = [&Sheet](int Row, int Col, double Result) {
        kr::TXLCell& Cell = Sheet.CellAt(Row, Col);
        if (Cell.Value.Kind() == kr::TXLValueKind::Formula)
            Cell.Value = kr::TXLValue::Formula(Cell.Value.Text(), kr::TXLValue(Result));
    };
    // The first-generation workbook's rows carry no formulas: the
    // computed columns get the version-2 rows' own.
    const QList<TTableColumn>& Formulas = Version2FundingColumns();
    // Gives the cell a formula only if it has none, so one that is already there stays. Columns
    // count from 1 and the list from 0: column 5 takes entry 4. The result is empty until Cache
    // fills it.
    auto Computed = [&](int Row, int Col) {
        if (Sheet.Value(Row, Col).Kind() != kr::TXLValueKind::Formula)
            Sheet.SetValue(Row, Col, kr::TXLValue::Formula(u'=' + Formulas.at(Col - 1).Formula, kr::TXLValue()));
    };
    for (int i = 0; i < n; ++i) {
        const TJBillPart& Ref = *S->PartRef(i);
        const int r = 3 + i;
        Computed(r, 5);
        Computed(r, 8);
        // XLS->Cell takes the column first and then the row, while the Sheet calls and the two
        // lambdas take the row first. The notes are joined by line feeds and go with the Part ID
        // cell.
        XLS->Cell(1, r, kr::TXLValue(Ref.PartNoStr()), nullptr, Ref.Notes().join(QLatin1Char('\n')));
        XLS->Cell(2, r, kr::TXLValue(Ref.Description()), nullptr);
        XLS->Cell(3, r, kr::TXLValue(Fraction(Ref.SF())), nullptr);
        XLS->Cell(4, r, kr::TXLValue(Fraction(Ref.VatRate())), nullptr);
        if (LimitIsPercentage(Ref))
            Sheet.SetValue(r, 6, kr::TXLValue());
        else
            XLS->Cell(6, r, kr::TXLValue(Ref.Limitation().ToDouble()), nullptr);
        const double Recoverable = Ref.RecoverablePercentage() / 100.0;
        // A limited part states the claim's share; the shipped cell's
        // formula stays for a part without a limit.
        if (RecoverableFormula(Ref).isEmpty())
            Sheet.SetValue(r, 7, kr::TXLValue(Recoverable));
        else
            Computed(r, 7);
        // Comes after the formulas are in place, because Cache passes over a cell that has none
        // yet.
        Cache(r, 5, Ref.PartRefProfitPreLimitation().ToDouble());
        Cache(r, 7, Recoverable);
        Cache(r, 8, Ref.PartRefProfit().ToDouble());
    }
}

// ---- Summarily assessed costs ----------------------------------------------------

void TJBTemplate::ExportSACRTF(TJBill* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    const TColor H = HeaderColour(Doc, tkSAC);
    const TColor C = CalculatedColour(Doc, tkSAC);
    RTF->NewPage();
    constexpr int32_t E[] = {1218, 2494, 3968, 4592, 5669, 6690, 7880, 8674,
                             9411, 10545, 11622, 12359, 13493, 14570, 15874};
    WriteRow(*RTF, {{E[14], Bold(Plain(SACTitle()).Rtf()), paCentre, rsBottom, PageWhite}});
    const char* Headings[] = {"Part ID",
                              "Date",
                              "Hearing Description",
                              "Csl",
                              "Profit Costs Allowed",
                              "Counsel Fees Allowed",
                              "Disbs Allowed",
                              "Sol SF %",
                              "Csl SF %",
                              "Solicitor's Success Fee",
                              "Counsel's Success Fee",
                              "VAT %",
                              "VAT on Solicitor's Success Fee",
                              "VAT on Counsel's Success Fee",
                              "Total Success Fees inc. VAT"};
    std::vector<TRowCell> Head;
    for (int c = 0; c < 15; ++c)
        Head.push_back({E[c], Centred(Headings[c]), paCentre, rsAll, H});
    WriteRow(*RTF, Head);
    auto Colour = [&](int c) { return c >= 7 ? C : PageWhite; };
    TJBillSchedules* S = Doc->Schedules();
    TExportingList* List = S->SAC();
    if (List->Count() == 0) {
        std::vector<TRowCell> Empty;
        for (int c = 0; c < 15; ++c)
            Empty.push_back({E[c], {}, paLeft, rsAll, Colour(c)});
        WriteRow(*RTF, Empty);
    }
    for (int i = 0; i < List->Count(); ++i) {
        auto* L = static_cast<TJBillSACItem*>(List->GetItem(i));
        // The texts stand in the order of the headings, the edges and the alignments; the four
        // arrays are matched by index alone, so a new column needs an entry in each.
        const QString Texts[] = {L->PartID(),
                                 L->Date()->DateStr(),
                                 L->Description(),
                                 L->CounselInitials(),
                                 L->LumpSumStr(),
                                 L->CounselStr(),
                                 L->DisbursementStr(),
                                 L->SolicitorSFPercentageStr(),
                                 L->CounselSFPercentageStr(),
                                 L->SolicitorSFAmountStr(),
                                 L->CounselSFAmountStr(),
                                 L->VatrateStrEx(),
                                 L->VatOnSolicitorSFStr(),
                                 L->VatOnCounselSFStr(),
                                 L->TotalSFStr()};
        const TParagraphAlignment Align[] = {paLeft,   paCentre, paLeft,  paLeft,   paRight, paRight, paRight, paCentre,
                                             paCentre, paRight,  paRight, paCentre, paRight, paRight, paRight};
        std::vector<TRowCell> Row;
        for (int c = 0; c < 15; ++c)
            Row.push_back({E[c], Plain(Texts[c]), Align[c], rsAll, Colour(c)});
        WriteRow(*RTF, Row);
    }
    // The two totals rows: the label spans the first four columns.
    auto Totals = [&](const char* Label, std::initializer_list<std::pair<int, const char*>> Figures) {
        // One cell up to the fourth edge replaces four, which is why the loop goes on at index 4.
        std::vector<TRowCell> Row{{E[3], Plain(QString::fromLatin1(Label)), paLeft, rsAll, PageWhite}};
        for (int c = 4; c < 15; ++c) {
            TRTFText Text;
            // Figures pairs a column index, counted from 0, with the name of a total; a column
            // that is not listed stays blank but keeps its shading. The name is looked up at run
            // time, so the compiler does not catch a misspelt one.
            for (const auto& [Col, Name] : Figures)
                if (Col == c)
                    Text = Plain(S->TotalStr(QString::fromLatin1(Name)));
            Row.push_back({E[c], Text, paRight, rsAll, Colour(c)});
        }
        WriteRow(*RTF, Row);
    };
    Totals("Total Base Costs Summarily Assessed", {{4, "SACProfitStr"}, {5, "SACCounselStr"}, {6, "SACDisbsStr"}});
    Totals("Total Success Fees including VAT", {{9, "SACSolSFStr"},
                                                {10, "SACCslSFStr"},
                                                {12, "SACVatOnSolSFStr"},
                                                {13, "SACVatOnCslSFStr"},
                                                {14, "SACTotalSFStr"}});
}

// The eight results stand in the order of table columns 8 to 15, so the caller finds column c at
// index c - 8. Percentages are given as fractions, to suit percent cells.
std::array<double, 8> kr::ebills::SACResults(const TJBillSACItem& L)
{
    return {Fraction(L.SolicitorSFPercentage()), Fraction(L.CounselSFPercentage()), L.SolicitorSFAmount().ToDouble(),
            L.CounselSFAmount().ToDouble(),      Fraction(SACVatRate(L)),             L.VatOnSolicitorSF().ToDouble(),
            L.VatOnCounselSF().ToDouble(),       L.TotalSF().ToDouble()};
}

// Writes columns 1 to 7, the ones the formulas in columns 8 to 15 start from. The date goes in as
// text, as the bill words it, not as a date number.
void kr::ebills::AddSACInputs(TXLSXiTable& Table, const TJBillSACItem& L, int r, const TXLSXiStyle& Text,
                              const TXLSXiStyle& DateStyle, const TXLSXiStyle& Money)
{
    Table.AddString(Escaped(L.PartID()), 1, r, Text);
    Table.AddString(Escaped(L.Date()->DateStr()), 2, r, DateStyle);
    Table.AddString(Escaped(L.Description()), 3, r, Text);
    Table.AddString(Escaped(L.CounselInitials()), 4, r, Text);
    Table.AddFloat(L.LumpSum().ToDouble(), 5, r, Money);
    Table.AddFloat(L.Counsel().ToDouble(), 6, r, Money);
    Table.AddFloat(L.Disbursement().ToDouble(), 7, r, Money);
}

void TJBTemplate::ExportSACXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(SACTableName()) : nullptr;
    if (!Table)
        return;
    TXLSXiStyle Text(Filler), Money(Filler), CalcPercent(Filler);
    StyleTextCell(Text, true);
    StyleNumberCell(Money);
    Money.SetApplyNumberFormat(true);
    StylePercentCell(CalcPercent);
    ApplyCalculatedFill(Doc, CalcPercent, tkSAC);
    TXLSXiStyle CalcMoney = Money;
    ApplyCalculatedFill(Doc, CalcMoney, tkSAC);
    TXLSXiStyle Centred = Text;
    Centred.SetHAlignment(TXLSXiHAlignment::xhaCentre);
    // Entry 0 belongs to column 8. The lookups read FundingList and LTMList by column position, so
    // a column moved there has to be changed here. Where a part is not found, its fee and VAT rate
    // count as 0 but its recoverable share as 1. With 1,000 allowed, a 25% fee and a share of 0.8,
    // the solicitor's fee is 200.00. An apostrophe within a column name is doubled because a
    // single one is the escape character in such references.
    static const QString Formulas[] = {
        QStringLiteral("IF(ISNA(VLOOKUP([Part ID],FundingList,3,FALSE)),0,VLOOKUP([Part ID],FundingList,3,FALSE))"),
        QStringLiteral("IF(ISNA(VLOOKUP([Counsel],LTMList,8,FALSE)),0,VLOOKUP([Counsel],LTMList,8,FALSE))"),
        // Whole pence, the solicitor's fee on the share of the assessed
        // profit costs the part recovers.
        QStringLiteral("ROUND([Profit Costs Allowed]*[Solicitor''s Success Fee %]*IF(ISNA(VLOOKUP([Part "
                       "ID],FundingList,7,FALSE)),1,VLOOKUP([Part ID],FundingList,7,FALSE)),2)"),
        QStringLiteral("ROUND([Counsel Fees Allowed]*[Counsel Success Fee %],2)"),
        QStringLiteral("IF(ISNA(VLOOKUP([Part ID],FundingList,4,FALSE)),0,VLOOKUP([Part ID],FundingList,4,FALSE))"),
        QStringLiteral("ROUND([Solicitor''s Success Fee]*[VAT %],2)"),
        QStringLiteral("ROUND([Counsel''s Success Fee]*[VAT %],2)"),
        QStringLiteral("[Solicitor''s Success Fee]+[Counsel''s Success Fee]+[VAT on Solicitor''s Success "
                       "Fee]+[VAT on Counsel''s Success Fee]")};
    auto StyleOf = [&](int c) -> const TXLSXiStyle& {
        return c == 8 || c == 9 || c == 12 ? CalcPercent : CalcMoney;
    };
    TJBillSchedules* S = Doc->Schedules();
    TExportingList* List = S->SAC();
    int r = 2;
    for (int i = 0; i < List->Count(); ++i) {
        auto* L = static_cast<TJBillSACItem*>(List->GetItem(i));
        ++r;
        AddSACInputs(*Table, *L, r, Text, Centred, Money);
        // The model's figures as the formulas' cached results.
        const std::array<double, 8> Results = SACResults(*L);
        for (int c = 8; c <= 15; ++c)
            Table->AddFloat(Results[size_t(c - 8)], c, r, StyleOf(c),
                            SACFormula(*L, c, RowFormula(Table->DisplayName(), Formulas[c - 8])));
    }
    // The placeholder row is row 3, so the sums below have a range even without hearings:
    // SUM(E3:E3), with the totals in rows 4 and 5. With two hearings the last row is 4 and the
    // totals stand in rows 5 and 6.
    if (List->Count() == 0) {
        r = 3;
        for (int c = 1; c <= 4; ++c)
            Table->AddString(QString(), c, r, Text);
        for (int c = 5; c <= 7; ++c)
            Table->AddString(QString(), c, r, Money);
        for (int c = 8; c <= 15; ++c)
            Table->AddFloat(0, c, r, StyleOf(c), RowFormula(Table->DisplayName(), Formulas[c - 8]));
    }
    const int Last = r;
    TXLSXiWorksheet* Sheet = Table->Worksheet();
    if (!Sheet)
        return;
    TXLSXiStyle Label = Text;
    Label.SetWrapText(false);
    // Sums one column from the first data row to the last: column 5 with Last = 4 gives
    // SUM(E3:E4). The first arg() fills both places of %1. The formula is passed without a leading
    // equals sign, unlike those set through the spreadsheet writer above.
    auto Sum = [&](int Col, double Result, const TXLSXiStyle& Style, int Row) {
        const QString Letter = NumberToLetters(Col, false);
        Sheet->AddFormula(QStringLiteral("SUM(%1%2:%1%3)").arg(Letter).arg(3).arg(Last), CachedNumber(Result), {}, Col,
                          Row, Style, {}, -1, false, -1);
    };
    // Base costs allowed.
    int Row = Last + 1;
    Sheet->AddString(QStringLiteral("Total Base Costs Summarily Assessed"), 1, Row, Label, -1);
    for (int c = 2; c <= 4; ++c)
        Sheet->AddString(QString(), c, Row, Text, -1);
    Sum(5, S->SACProfit().ToDouble(), Money, Row);
    Sum(6, S->SACCounsel().ToDouble(), Money, Row);
    Sum(7, S->SACDisbs().ToDouble(), Money, Row);
    for (int c = 8; c <= 15; ++c)
        Sheet->AddString(QString(), c, Row, StyleOf(c), -1);
    // Success fees and their VAT.
    Row = Last + 2;
    Sheet->AddString(QStringLiteral("Total Success Fees including VAT"), 1, Row, Label, -1);
    for (int c = 2; c <= 4; ++c)
        Sheet->AddString(QString(), c, Row, Text, -1);
    for (int c = 5; c <= 7; ++c)
        Sheet->AddString(QString(), c, Row, Money, -1);
    for (int c : {8, 9, 12})
        Sheet->AddString(QString(), c, Row, CalcPercent, -1);
    Sum(10, S->SACSolSF().ToDouble(), CalcMoney, Row);
    Sum(11, S->SACCslSF().ToDouble(), CalcMoney, Row);
    Sum(13, S->SACVatOnSolSF().ToDouble(), CalcMoney, Row);
    Sum(14, S->SACVatOnCslSF().ToDouble(), CalcMoney, Row);
    Sum(15, S->SACTotalSF().ToDouble(), CalcMoney, Row);
    // The success fees on summarily assessed costs into the three main
    // summaries, each carrying the model's total as its result.
    TXLSXiStyle Link = CalcMoney;
    ApplyCalculatedFill(Doc, Link, tkLegalTeam);
    // An apostrophe in a quoted sheet name has to be doubled, or it would end the name early.
    // Column O is the fifteenth, the total success fees, and Row is still that of the second
    // totals row, so two hearings give a link to O6.
    QString Title = SACSheetTitle();
    Title.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString Target = QLatin1Char('\'') + Title + QStringLiteral("'!O") + QString::number(Row);
    const struct
    {
        QString Sheet;
        int Col;
    } Links[] = {{PhaseSummarySheetName(), 11}, {TaskSummarySheetName(), 15}, {PartSummarySheetName(), 11}};
    // A summary sheet the workbook does not have is passed over. In the others the link goes into
    // row 4, at the column listed for that sheet.
    for (const auto& L : Links)
        if (TXLSXiWorksheet* Summary = Filler->FindWorksheet(L.Sheet))
            Summary->AddFormula(Target, CachedNumber(S->SACTotalSF().ToDouble()), {}, L.Col, 4, Link, {}, -1, false, -1);
}
