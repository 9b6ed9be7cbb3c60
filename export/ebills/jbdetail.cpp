// The detailed bill through the filler: the table "BillDetail_List", one
// row per line of the first part from row 3, its 55 columns (56 with the
// party order) with their styles and formulas, blank styled rows up to row
// 5, and the list validation of the budget-type column.
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbdetail.h"
#include "export/ebills/jbpages.h"
#include "export/model/exportdate.h"
#include "writers/rtftypes.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxstyles.h"

#include <array>
#include <vector>

namespace kr::ebills {

// Writes each bill line as typed cells, where a calculated column gets both a formula and the
// value already worked out for it. The column list here supplies style and formula by position,
// and the export turns those formulas into the file's form once before it walks the lines. The
// StatesOwn tests then decide, line by line, whether a figure keeps its column's formula or stands
// as a plain number that recalculation cannot change. Short bills are padded with blank rows,
// which use the same column list and styles, so both writers have to agree on the table's width.
const std::array<TDetailColumn, DetailColumnCount>& DetailColumns()
{
    // Entries must stay in column order without gaps, because the writers look a column up at its
    // number less one and never search by the first field. A null formula marks a column of plain
    // values. In the formulas a doubled apostrophe is the escape for one apostrophe in a column
    // name, and the space inside [[Phase Code ]] belongs to the name, so neither can be tidied
    // away.
    static const std::array<TDetailColumn, DetailColumnCount> Columns = {{
        {1, dsText, nullptr},
        {2, dsText, nullptr},
        {3, dsText, nullptr},
        {4, dsDate, nullptr},
        {5, dsText, nullptr},
        {6, dsText, nullptr},
        {7, dsHours, nullptr},
        {8, dsTextCentred, nullptr},
        {9, dsMoney, nullptr},
        {10, dsMoney, nullptr},
        {11, dsMoney, nullptr},
        {12, dsMoney, nullptr},
        {13, dsText, nullptr},
        {14, dsText, nullptr},
        {15, dsText, nullptr},
        {16, dsText, nullptr},
        {17, dsText, nullptr},
        {18, dsText, nullptr},
        {19, dsPercent, nullptr},
        {20, dsText, nullptr},
        {21, dsText, nullptr},
        {22, dsCalcMoney, u"[Base Profit Costs (including any indemnity cap)]"},
        {23, dsCalcMoney, u"[Disbursements Total (without success fees)]"},
        {24, dsCalcText, u"VLOOKUP([Part ID],FundingList,2,FALSE)"},
        {25, dsCalcText, u"IFERROR(VLOOKUP([[Phase Code ]],PhaseTaskList,3,FALSE), \" \")"},
        {26, dsCalcText, u"IFERROR(VLOOKUP([Task Code],tasklist,4,FALSE), \" \")"},
        {27, dsCalcText, u"IFERROR(VLOOKUP([Activity Code],ActivityCodeList,2,FALSE), \" \")"},
        {28, dsCalcText, u"IFERROR(VLOOKUP([Expense Code],expensenumbers,2,FALSE), \" \")"},
        {29, dsCalcText, u"IFERROR(VLOOKUP([LTM],LTMList,3,FALSE),\"\")"},
        {30, dsCalcText, u"IFERROR(VLOOKUP([LTM],LTMList,4,FALSE),\"\")"},
        {31, dsCalcMoney, u"IFERROR(VLOOKUP([LTM],LTMList,6,FALSE),0)"},
        {32, dsCalcPercent, u"VLOOKUP([Part ID],FundingList,7,FALSE)"},
        {33, dsCalcPercent,
         u"IF([Counsel''s Base Fees]=0,VLOOKUP([Part ID],FundingList,3,FALSE),VLOOKUP([LTM],LTMList,8,FALSE))"},
        {34, dsCalcPercent, u"VLOOKUP([Part ID],FundingList,4,FALSE)"},
        {35, dsCalcMoney, u"ROUND(IF([Entry Alloc%]=0,([Time]*[LTM Rate]),([Time]*[LTM Rate])*[Entry Alloc%]),4)"},
        {36, dsCalcMoney,
         u"ROUND(IF([Entry Alloc%]=0,([Time]*[LTM Rate])*[Funding PerCent Allowed],([Time]*[LTM Rate])*[Funding "
         u"PerCent Allowed]*[Entry Alloc%]),4)"},
        {37, dsCalcMoney, u"ROUND([Base Profit Costs (including any indemnity cap)]*[VAT Rate],4)"},
        {38, dsCalcMoney, u"ROUND([Base Profit Costs (including any indemnity cap)]*[Success Fee %],4)"},
        {39, dsCalcMoney, u"ROUND([Success Fee on Base Profit costs]*[VAT Rate],4)"},
        {40, dsCalcMoney,
         u"[Base Profit Costs (including any indemnity cap)]+[VAT on Base Profit Costs]+[Success Fee on Base Profit "
         u"costs]+[VAT on Success Fee on Base Profit Costs]"},
        {41, dsCalcMoney, u"ROUND([Counsel''s Base Fees]*[VAT Rate],4)"},
        {42, dsCalcMoney, u"ROUND([Counsel''s Base Fees]*[Success Fee %],4)"},
        {43, dsCalcMoney, u"ROUND([Counsel''s Success Fee]*[VAT Rate],4)"},
        {44, dsCalcMoney,
         u"[Counsel''s Base Fees]+[VAT on Base Counsel Fees]+[Counsel''s Success Fee]+[VAT on Counsel''s Success "
         u"Fee]"},
        {45, dsCalcMoney, u"[Other Disbursements]+[VAT On Other Disbursements]"},
        {46, dsCalcMoney, u"[Counsel''s Base Fees]+[Other Disbursements]+[ATEI Premium]"},
        {47, dsCalcMoney, u"[Other Disbursements]+[Counsel''s Base Fees]+[Base Profit Costs (including any indemnity cap)]"},
        {48, dsCalcMoney, u"[Base Profit Costs (including any indemnity cap)]+[Success Fee on Base Profit costs]"},
        {49, dsCalcMoney, u"[ATEI Premium]+[Other Disbursements]+[Counsel''s Success Fee]+[Counsel''s Base Fees]"},
        {50, dsCalcMoney,
         u"[VAT On Other Disbursements]+[VAT on Counsel''s Success Fee]+[VAT on Base Counsel Fees]+[VAT on Success "
         u"Fee on Base Profit Costs]+[VAT on Base Profit Costs]"},
        {51, dsCalcMoney, u"[Total Profit Costs]+[Total Disbursements (including success fees)]+[Total VAT]"},
        {52, dsCalcText, u"VLOOKUP([[Phase Code ]],phasetasklist,7,FALSE)"},
        {53, dsCalcText, u"VLOOKUP([Task Code],tasklist,7,FALSE)"},
        {54, dsCalcText, u"IFERROR(VLOOKUP([Activity Code],ActivityCodeList,4,FALSE),\"\")"},
        {55, dsCalcText, u"IFERROR(VLOOKUP([Expense Code],expensenumbers,3,FALSE),\"\")"},
        {56, dsText, nullptr},
    }};
    return Columns;
}

// True when time multiplied by rate need not give the line's profit costs: a lump sum, or a billed
// or limited amount other than zero. The export then writes columns 35 and 36 without formulas.
bool StatesOwnProfit(const TJBillSchItem& Line)
{
    return Line.HasLumpSum() || !Line.BilledPence().IsZero() || !Line.LimitedPence().IsZero();
}
// A billed VAT amount other than zero takes the formula off column 37 only; the profit costs it
// belongs to are judged separately by StatesOwnProfit.
bool StatesOwnVat(const TJBillSchItem& Line) { return !Line.BilledVatPence().IsZero(); }
// Decides column 42, where the formula would otherwise give counsel's base fees multiplied by the
// success fee percentage.
bool StatesOwnCounselSF(const TJBillSchItem& Line) { return !Line.CounselSFPence().IsZero(); }
// Decides column 38 alone; the VAT on the success fee has its own test, as either can be stated
// without the other.
bool StatesOwnSF(const TJBillSchItem& Line) { return !Line.SFPence().IsZero(); }
// Either a stated VAT amount or a VAT rate of the success fee's own takes the formula off column
// 39. The rate counts only when there is a success fee: on a fee of zero the formula gives zero at
// whatever rate, so it can stay.
bool StatesOwnSFVat(const TJBillSchItem& Line)
{
    return !Line.SFVatPence().IsZero() || (Line.HasOwnSFVatRate() && !Line.SFOnBasePC().IsZero());
}
// Works as StatesOwnSFVat does for column 43, but from the rate alone, as no stated amount is
// consulted here.
bool StatesOwnCounselSFVat(const TJBillSchItem& Line)
{
    return Line.HasOwnCounselSFVatRate() && !Line.CounselSF().IsZero();
}

// This wording is fixed, while the validation takes its permitted values from three cells of
// another sheet, so a change to those values has to be repeated here and in the error text.
QString DetailValidationPrompt()
{
    return QStringLiteral("\"Pre-Budget\", \"Budgeted\" or \"Non-Budgeted\" ");
}
QString DetailValidationError()
{
    return QStringLiteral("You can only enter \"Pre-Budget\", \"Budgeted\" or \"Non-Budgeted\" here. ");
}

} // namespace kr::ebills

using namespace kr::ebills;

namespace {

// The styles of the detailed bill, by TDetailStyle.
struct TDetailStyles
{
    // The enum value is the index, so each style must have a value below dsCount.
    std::array<TXLSXiStyle, dsCount> Style;
    const TXLSXiStyle& operator[](TDetailStyle S) const { return Style[size_t(S)]; }
};

} // namespace

namespace kr::ebills {
// Built once per export; the filler keys its cell formats by content.
void MakeDetailStyles(const TJBTemplate& T, TJBill* Doc, TXLSXInjector* Filler,
                      std::array<TXLSXiStyle, dsCount>& S)
{
    // Every style is tied to the filler before it is set up; the copies made further down take
    // that tie from their source.
    for (TXLSXiStyle& Each : S)
        Each = TXLSXiStyle(Filler);
    // The text style has to be complete before the centred, hours, date and calculated text styles
    // are copied from it. A setting added after those copies would reach plain text cells only.
    T.StyleTextCell(S[dsText], true);
    S[dsText].SetHAlignment(TXLSXiHAlignment::xhaLeft);
    S[dsTextCentred] = S[dsText];
    S[dsTextCentred].SetHAlignment(TXLSXiHAlignment::xhaCentre);
    T.StylePercentCell(S[dsPercent]);
    S[dsPercent].SetApplyNumberFormat(true);
    T.StyleNumberCell(S[dsMoney]);
    S[dsMoney].SetApplyNumberFormat(true);
    // Hours keep the text cell's look and take only their number format from the money style.
    S[dsHours] = S[dsText];
    T.StyleMoneyFormat(S[dsHours]);
    S[dsHours].SetApplyNumberFormat(true);
    // Dates also start from the text style, but with wrapping turned off, so that a date stays on
    // one line in a narrow column.
    S[dsDate] = S[dsText];
    TXLSXTemplate::SetShortDateFormat(S[dsDate]);
    S[dsDate].SetWrapText(false);
    S[dsDate].SetApplyNumberFormat(true);
    // The calculated styles are copied last, once their sources have their number formats, and
    // then differ from them only by the fill. Applying the fill to the sources instead would shade
    // the typed-in columns too.
    S[dsCalcText] = S[dsText];
    S[dsCalcPercent] = S[dsPercent];
    S[dsCalcMoney] = S[dsMoney];
    for (const TDetailStyle Calc : {dsCalcText, dsCalcPercent, dsCalcMoney})
        T.ApplyCalculatedFill(Doc, S[Calc], TJBTemplate::tkDetailedBill);
}
} // namespace kr::ebills

// Does nothing when there is no filler or the filler has no such table. Otherwise it writes the
// lines, pads a short table and sets the validation, in that order, as the padding starts from the
// last row written.
void TJBTemplate::ExportDetailedBillXLSXi(TJBill* Doc)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(DetailTableName()) : nullptr;
    if (!Table)
        return;
    TDetailStyles St;
    MakeDetailStyles(*this, Doc, Filler, St.Style);
    const auto& Cols = DetailColumns();
    // Each column's formula in the form the file holds, made once.
    std::vector<QString> Formulas(Cols.size());
    // Columns without a formula keep an empty string, so the positions still match the column
    // list.
    for (size_t c = 0; c < Cols.size(); ++c)
        if (Cols[c].Formula)
            Formulas[c] = RowFormula(Table->DisplayName(), QString::fromUtf16(Cols[c].Formula));
    // Columns are numbered from 1 and the vectors from 0, hence the subtraction here and in the
    // helpers below.
    auto Formula = [&Formulas](int Col) -> const QString& { return Formulas[size_t(Col - 1)]; };
    auto Style = [&](int Col) -> const TXLSXiStyle& { return St[Cols[size_t(Col - 1)].Style]; };
    // Passes the formula along when the column has one, with the value as its cached result:
    // column 9 is written as a bare number, column 22 as a number with its formula. A figure that
    // must not be recalculated has to bypass this helper and call AddFloat directly.
    auto Money = [&](int Col, Currency Value, int Row) {
        Table->AddFloat(Value.ToDouble(), Col, Row, Style(Col), Cols[size_t(Col - 1)].Formula ? Formula(Col) : QString());
    };
    // A formula's cached text is its plain value; any other text goes to
    // the filler, which reads RTF, escaped.
    auto Text = [&](int Col, const QString& Value, int Row) {
        if (Cols[size_t(Col - 1)].Formula)
            Table->AddString(Value, Col, Row, Style(Col), Formula(Col));
        else
            Table->AddString(Escaped(Value), Col, Row, Style(Col));
    };
    // Serves columns 32 to 34, which have formulas; the percentage in column 19 has none and is
    // written directly.
    auto Percent = [&](int Col, double Value, int Row) {
        Table->AddFloat(Value, Col, Row, Style(Col), Formula(Col));
    };

    TJBillSchedules* S = Doc->Schedules();
    // Only the first export part is read, and a missing part counts as one without lines.
    TJBillPart* Part = S->FirstExportPart();
    TExportingList* Lines = Part ? Part->Items() : nullptr;
    const int Count = Lines ? int(Lines->Count()) : 0;
    const bool PartyOrder = WantPartyOrderColumn();
    // The row is raised before each line is written, so the first line lands on row 3 and r
    // afterwards names the last row used, or 2 when there were no lines.
    int r = 2;
    for (int i = 0; i < Count; ++i) {
        auto* Line = static_cast<TJBillSchItem*>(Lines->GetItem(i));
        ++r;
        const bool Lump = Line->HasLumpSum();
        Table->AddInteger(Line->ItemNo(), 1, r, Style(1));
        // An entry number too large for a spreadsheet's number is text.
        if (Line->HasLargeEntryNo())
            Text(2, Line->EntryNoStr(), r);
        else
            Table->AddInteger(Line->EntryNo(), 2, r, Style(2));
        Text(3, Line->PartID(), r);
        // A date that is not blank but whose earliest day is not above zero is left invalid, with
        // its text still passed on, so the filler can tell it from an empty date.
        TXLSXiDate Date;
        Date.Blank = Line->Date()->IsBlankDate();
        Date.Valid = !Date.Blank && Line->Date()->EarliestDate() > 0;
        Date.Earliest = Line->Date()->EarliestDate();
        Date.Text = Escaped(Line->Date()->DateStr());
        Table->AddDate(Date, 4, r, Style(4));
        // The description goes in unescaped because it is already RTF; escaping it would turn its
        // control words into visible text.
        Table->AddString(Line->DescriptionRTF(), 5, r, Style(5));
        Text(6, Line->FeeEarner(), r);
        // A lump sum has no hours to show, so the cell is left empty rather than zero. Its rate in
        // column 31 is treated alike and loses its formula, which is why StatesOwnProfit includes
        // lump sums: time multiplied by rate would not give their amount.
        if (Lump)
            Table->AddString(QString(), 7, r, St[dsText]);
        else
            Table->AddFloat(Line->Time_FractionalHours(), 7, r, Style(7));
        Text(8, Line->EstimatedStr(), r);
        Money(9, Line->Counsel(), r);
        Money(10, Line->Disbursement(), r);
        Money(11, Line->DisbVatAmount(), r);
        Money(12, Line->ATEPremium(), r);
        Text(13, Line->BudgetTypeStr(), r);
        Text(14, Line->PhaseCode(), r);
        Text(15, Line->TaskCode(), r);
        Text(16, Line->ActivityCode(), r);
        Text(17, Line->ExpenseCode(), r);
        Text(18, Line->BudgetPhase(), r);
        // Zero here does not mean that nothing is allocated: the formulas of columns 35 and 36
        // read it as no split and take the whole amount.
        Table->AddFloat(Fraction(Line->EntryAllocPercentage()), 19, r, Style(19));
        Text(20, Line->PartyName(), r);
        Text(21, Line->CommunicationMethod(), r);
        // Columns 22 and 23 repeat figures written again in columns 36 and 46, so each pair must
        // be given the same value.
        Money(22, Line->BasePC(), r);
        Money(23, Line->DisbTotal(), r);
        Text(24, Line->PartName(), r);
        Text(25, Line->PhaseName(), r);
        Text(26, Line->Taskname(), r);
        Text(27, Line->ActivityName(), r);
        Text(28, Line->ExpenseName(), r);
        Text(29, Line->LTMStatus(), r);
        Text(30, Line->CategoryName(), r);
        if (Lump)
            Table->AddString(QString(), 31, r, St[dsCalcText]);
        else
            Money(31, Line->Rate(), r);
        // A line whose bill part recovers another share, claims another
        // percentage or is at another VAT rate than its part's row states
        // keeps its own: the row's would replace it on recalculation.
        if (StatesOwnFunding(*Line))
            Table->AddFloat(Line->FundingPercentAllowed() / 100.0, 32, r, Style(32));
        else
            Percent(32, Line->FundingPercentAllowed() / 100.0, r);
        if (StatesOwnSFPercent(*Line))
            Table->AddFloat(Fraction(Line->SFPercent()), 33, r, Style(33));
        else
            Percent(33, Fraction(Line->SFPercent()), r);
        // The rate is compared with that of the part the line refers to, or of its owner when it
        // refers to none. With a part at 20, a line at 20 keeps the lookup and a line at 5 states
        // its own rate; without either part the rate is also stated.
        const TJBillPart* Ref = PartRefOf(*Line) ? PartRefOf(*Line) : Line->OwnerPart();
        if (Ref && Line->VATRate() == Ref->VatRate())
            Percent(34, Fraction(Line->VATRate()), r);
        else
            Table->AddFloat(Fraction(Line->VATRate()), 34, r, Style(34));
        // Both figures are stated together, since the two formulas start from the same time and
        // rate. For an ordinary line of 1.5 hours at 200 with no split, column 35 gives 300, and
        // at 80% funding column 36 gives 240; a split of 50% halves them to 150 and 120.
        if (StatesOwnProfit(*Line)) {
            Table->AddFloat(Line->PC().ToDouble(), 35, r, Style(35));
            Table->AddFloat(Line->BasePC().ToDouble(), 36, r, Style(36));
        } else {
            Money(35, Line->PC(), r);
            Money(36, Line->BasePC(), r);
        }
        if (StatesOwnVat(*Line))
            Table->AddFloat(Line->VatOnBasePC().ToDouble(), 37, r, Style(37));
        else
            Money(37, Line->VatOnBasePC(), r);
        if (StatesOwnSF(*Line))
            Table->AddFloat(Line->SFOnBasePC().ToDouble(), 38, r, Style(38));
        else
            Money(38, Line->SFOnBasePC(), r);
        if (StatesOwnSFVat(*Line))
            Table->AddFloat(Line->VatOnSFOnBasePC().ToDouble(), 39, r, Style(39));
        else
            Money(39, Line->VatOnSFOnBasePC(), r);
        // The totals keep their formulas even when some of their parts are stated, because they
        // add up the cells of the row, stated or not. With base costs of 240, VAT of 48 and no
        // success fee, column 40 gives 288.
        Money(40, Line->TotalProfitCosts(), r);
        Money(41, Line->VatOnBaseCounselFees(), r);
        if (StatesOwnCounselSF(*Line))
            Table->AddFloat(Line->CounselSF().ToDouble(), 42, r, Style(42));
        else
            Money(42, Line->CounselSF(), r);
        if (StatesOwnCounselSFVat(*Line))
            Table->AddFloat(Line->VatOnCounselSF().ToDouble(), 43, r, Style(43));
        else
            Money(43, Line->VatOnCounselSF(), r);
        Money(44, Line->TotalCounselFees(), r);
        Money(45, Line->TotalOtherDisbs(), r);
        Money(46, Line->DisbTotal(), r);
        Money(47, Line->TotalBaseCosts(), r);
        Money(48, Line->TotalPC(), r);
        Money(49, Line->TotalDisbs(), r);
        Money(50, Line->TotalVAT(), r);
        Money(51, Line->TotalCosts(), r);
        // These four lookups are written with an empty cached text, so they show nothing until the
        // workbook is recalculated.
        for (int Col = 52; Col <= 55; ++Col)
            Text(Col, QString(), r);
        // The column list always has 56 entries, so this test alone keeps the last one out of a
        // table of 55 columns. The filler rows make the same test.
        if (PartyOrder)
            Text(56, Line->PartyOrderStr(), r);
    }
    // Three lines already reach row 5. With two, r is 4 and only row 5 is padded; with none, r is
    // 2 and rows 3 to 5 are.
    if (Count < 3)
        AddDetailedBillFillerRows(Doc, r + 1);
    // A part without lines would give a range ending above its start: the
    // validation then stands on no row, as with no parts at all.
    if (Count > 0 && Table->Worksheet())
        Table->Worksheet()->AddDataValidation(
            TXLSXIValidationType::xvtList, QStringLiteral("M3:M%1").arg(2 + Count),
            QStringLiteral("'Data Validation Source'!$A$1:$A$3"), DetailValidationPrompt(), QString(),
            DetailValidationError(), QStringLiteral("Incorrect Value"), true, true, true);
}

// Finds the table and builds the styles again for itself, so it relies on nothing from the caller
// but the first free row.
void TJBTemplate::AddDetailedBillFillerRows(TJBill* Doc, int Row)
{
    TXLSXInjector* Filler = kr::ExportXLSXInjector();
    TXLSXiTable* Table = Filler ? Filler->FindTable(DetailTableName()) : nullptr;
    if (!Table)
        return;
    TDetailStyles St;
    MakeDetailStyles(*this, Doc, Filler, St.Style);
    const int LastCol = WantPartyOrderColumn() ? 56 : 55;
    // A start above row 3 is moved down to it, sparing the rows over the data, and a start past
    // row 5 writes nothing. The blanks take each column's style but no formula, so the lookups
    // that lack an IFERROR cannot show an error on an empty row.
    for (int r = std::max(Row, 3); r <= 5; ++r)
        for (int Col = 1; Col <= LastCol; ++Col)
            Table->AddString(QString(), Col, r, St[DetailColumns()[size_t(Col - 1)].Style]);
}
