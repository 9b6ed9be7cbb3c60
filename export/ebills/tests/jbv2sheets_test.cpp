// The version-2 template's own sheets on both workbook routes: the
// spreadsheet writer filling the generated "Precedent S Template v2.xlsx",
// and the filler's forms on the same workbook (a template that sets the
// filler's switch, as no shipped one does).

#include "export/billmodel/tests/ebillcase.h"
#include "export/billmodel/tests/feeclaimcase.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/jbpages.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "export/ebills/workbooks/v2tables.h"
#include "export/ebills/tests/writersources.h"
#include "export/model/exporttypes.h"
#include "writers/formulacalc.h"
#include "writers/rtfengine.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxworkbookreader.h"
#include "writers/xlsxpackage.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

using namespace Qt::StringLiterals;
using kr::TXLValueKind;

namespace {

using TSources = TWriterSources;

// Version 2 through the filler's forms.
class TV2Filler : public TJBillTemplatev2
{
public:
    TV2Filler()
        : TJBillTemplatev2(u"Precedent S v2"_s, u"Electronic Bill Templates"_s, QString(), false, true, false, false,
                           false, QString())
    {
        FNeedsXLSXi = true;
        ResetToDefault();
    }
};

class JBv2 : public TEBillCase
{
protected:
    void SetUp() override
    {
        TEBillCase::SetUp();
        ASSERT_TRUE(Dir.isValid());
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == u"Precedent S Template v2.xlsx"_s)
                kr::ebills::WriteShippedWorkbook(W, Dir.path());
        Src.XLS = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Src.XLS, Path());
        Src.Filler = std::make_unique<TXLSXInjector>(Path(), Dir.filePath(u"out.xlsx"_s));
        ASSERT_TRUE(Src.Filler->Opened());
        Writer = std::make_unique<TJBillTemplatev2>(u"Precedent S v2"_s, u"Electronic Bill Templates"_s, QString(),
                                                    false, true, false, false, false, QString());
        Writer->ResetToDefault();
        auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
        Ref->SetIsPartRef(true);
        Ref->SetPartNo(1);
        Ref->SetVatRate(Money("20"));
    }

    QString Path() const { return Dir.filePath(u"Precedent S Template v2.xlsx"_s); }

    TJBillSchItem* AddWork(int Minutes, const char* Rate)
    {
        TJBillSchItem* Line = NewLine(ewtProfit, "20");
        Line->SetPartID(u"Part 1"_s);
        Line->SetItemNo(Natural);
        Line->SetEntryNo(Natural);
        Line->Date()->SetDateStr(u"05/01/2024"_s);
        Line->SetDescription(u"Attendance"_s);
        Line->SetFeeEarner(u"AB"_s);
        Line->SetVATRate(Money("20"));
        Line->SetTime(Minutes);
        Line->SetRate(Money(Rate));
        Line->SetSFPercent(Money("50"));
        Line->Calculate();
        return Line;
    }

    const kr::TWorksheet& Sheet(int32_t Logical) const
    {
        return Src.XLS->Workbook().Sheet(Writer->SheetNumber(Logical, false));
    }
    kr::TXLValue Written(int32_t Logical, int Row, int Col) const { return Sheet(Logical).Value(Row, Col); }

    // A cell the filler wrote into a worksheet part.
    const TXLSXiCell* Filled(TXLSXiWorksheet* W, int Col, int Row) const { return FilledCell(W, Col, Row); }
    const TXLSXiCell* Filled(const QString& TablePart, int Col, int Row) const
    {
        TXLSXiTable* Table = Src.Filler->FindTable(TablePart);
        return Table ? Filled(Table->Worksheet(), Col, Row) : nullptr;
    }

    // A text the filler wrote: its shared string.
    QString FilledText(const TXLSXiCell* C) const
    {
        if (!C)
            return u"(none)"_s;
        const auto& Strings = Src.Filler->SharedStrings();
        const int Index = C->Value().toInt();
        return Index >= 0 && size_t(Index) < Strings.size() ? Strings[size_t(Index)].PlainText() : QString();
    }

    QByteArray SavedPart(TXLSXiWorksheet* W)
    {
        const QString Part = W->PartName();
        EXPECT_TRUE(Src.Filler->InjectAndSave());
        const TXLSXiPackage Saved = TXLSXiPackage::FromFile(Dir.filePath(u"out.xlsx"_s));
        const TXLSXiPackage::TEntry* E = Saved.Find(TXLSXInjector::WorksheetEntry(Part));
        return E ? E->Data : QByteArray();
    }

    TSources Src;
    QTemporaryDir Dir;
    std::unique_ptr<TJBillTemplatev2> Writer;
    TV2Filler Filler;
};

// Five lines, one of each kind the rules treat apart.
struct TFiveLines
{
    TJBillSchItem* Plain;
    TJBillSchItem* Lump;
    TJBillSchItem* NoSF;
    TJBillSchItem* OwnVAT;
    TJBillSchItem* Disb;
};

class JBv2Detail : public JBv2
{
protected:
    TFiveLines AddFive()
    {
        TFiveLines L{};
        L.Plain = AddWork(60, "200");
        L.Plain->SetEntryNo(999999999999999LL);
        L.Lump = AddWork(0, "0");
        L.Lump->SetLumpSum(Money("400"));
        L.Lump->SetEntryNo(1000000000000000LL);
        L.Lump->Calculate();
        L.NoSF = AddWork(30, "200");
        L.NoSF->SetNoSF(true);
        L.NoSF->Calculate();
        L.OwnVAT = AddWork(30, "100");
        L.OwnVAT->SetVATRate(Money("0"));
        L.OwnVAT->Calculate();
        L.Disb = AddWork(0, "0");
        L.Disb->SetWorkType(ewtDisb);
        L.Disb->SetDisbursement(Money("100"));
        L.Disb->Calculate();
        return L;
    }
};

TEST_F(JBv2Detail, TheWriterGrowsTheTableToTheLastLineAndCachesTheLinesFigures)
{
    const TFiveLines L = AddFive();
    Writer->ExportDetailedBillXLS(Doc);
    const kr::TWorksheet& D = Sheet(TJBTemplate::lsDetailedBill);
    ASSERT_EQ(D.Tables().size(), 1);
    EXPECT_EQ(D.Tables().first().Range.Bottom, 7) << "three copies of row 3";
    EXPECT_EQ(D.Tables().first().Columns.size(), 56);
    // Entry numbers: one below the limit a number, the limit itself text.
    EXPECT_EQ(Written(14, 3, 2).Kind(), TXLValueKind::Number);
    EXPECT_EQ(Written(14, 4, 2).Kind(), TXLValueKind::Text);
    EXPECT_EQ(Written(14, 4, 2).Text(), u"1000000000000000"_s);
    // The lump sum: no time, no rate formula, fixed profit.
    EXPECT_TRUE(Written(14, 4, 7).IsEmpty());
    EXPECT_TRUE(Written(14, 4, 31).IsEmpty());
    EXPECT_EQ(Written(14, 4, 35).Kind(), TXLValueKind::Number);
    EXPECT_EQ(Written(14, 4, 36).Number(), 400.0);
    // No success fee: a fixed 0; the others keep the lookup.
    EXPECT_EQ(Written(14, 5, 33).Kind(), TXLValueKind::Number);
    EXPECT_EQ(Written(14, 5, 33).Number(), 0.0);
    EXPECT_EQ(Written(14, 3, 33).Kind(), TXLValueKind::Formula);
    // VAT rate: own rate fixed, a disbursement none, the part's by lookup.
    EXPECT_EQ(Written(14, 6, 34).Kind(), TXLValueKind::Number);
    EXPECT_TRUE(Written(14, 7, 34).IsEmpty());
    EXPECT_EQ(Written(14, 3, 34).Kind(), TXLValueKind::Formula);
    // Every copied formula carries its line's figure.
    const TJBillSchItem* Lines[] = {L.Plain, L.Lump, L.NoSF, L.OwnVAT, L.Disb};
    for (int i = 0; i < 5; ++i) {
        const kr::TXLValue Total = Written(14, 3 + i, 51);
        ASSERT_EQ(Total.Kind(), TXLValueKind::Formula) << i;
        EXPECT_DOUBLE_EQ(Total.Result().Number(), Lines[i]->TotalCosts().ToDouble()) << i;
        EXPECT_DOUBLE_EQ(Written(14, 3 + i, 50).Result().Number(), Lines[i]->TotalVAT().ToDouble()) << i;
    }
    EXPECT_TRUE(Written(14, 3, 56).IsEmpty()) << "the standard template never writes the party order";
    // The copies keep the prepared row's number formats.
    EXPECT_EQ(D.Format(6, 4).NumberFormat, u"dd/mm/yyyy"_s);
    EXPECT_EQ(D.Format(6, 51).NumberFormat, u"#,##0.00"_s);
    EXPECT_EQ(D.Format(6, 33).NumberFormat, u"0.00%"_s);
}

// The line that carries the pence by which its part's bill figures differ
// from its lines' own states its profit costs and their VAT itself: worked
// out again, its row's formulas (time at the rate, VAT at the rate) would
// drop those pence, and the detailed bill would no longer add up to the
// bill.
TEST_F(JBv2Detail, TheLineCarryingTheBillsPenceKeepsThemWhenTheWorkbookIsWorkedOutAgain)
{
    TJBillSchItem* Plain = AddWork(60, "200");
    TJBillSchItem* Carrier = AddWork(61, "250");
    Carrier->SetBilledPence(Money("0.0132"), Money("-0.0164"));
    Carrier->Calculate();
    TJBillSchItem* VatOnly = AddWork(30, "100");
    VatOnly->SetBilledPence(Money("0"), Money("0.0021"));
    VatOnly->Calculate();

    Writer->ExportDetailedBillXLS(Doc);
    kr::CalculateFormulas(Src.XLS->Workbook());
    const struct
    {
        const TJBillSchItem* Line;
        int Row;
        bool OwnProfit, OwnVat;
    } Rows[] = {{Plain, 3, false, false}, {Carrier, 4, true, true}, {VatOnly, 5, false, true}};
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Row);
        EXPECT_EQ(Written(14, R.Row, 35).Kind() == TXLValueKind::Number, R.OwnProfit);
        EXPECT_EQ(Written(14, R.Row, 36).Kind() == TXLValueKind::Number, R.OwnProfit);
        EXPECT_EQ(Written(14, R.Row, 37).Kind() == TXLValueKind::Number, R.OwnVat);
        // What the line states stays its own, and the columns worked out
        // from it (the copy of the base profit costs) follow.
        if (R.OwnProfit)
            EXPECT_DOUBLE_EQ(Written(14, R.Row, 22).Result().Number(), R.Line->BasePC().ToDouble());
        if (R.OwnVat)
            EXPECT_DOUBLE_EQ(Written(14, R.Row, 37).Number(), R.Line->VatOnBasePC().ToDouble());
    }
    EXPECT_DOUBLE_EQ(Written(14, 4, 36).Number(), 254.1799) << "61 minutes at 250.00 and the pence it carries";

    Filler.ExportDetailedBillXLSXi(Doc);
    const QString Detail = Filler.DetailTableName();
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Row);
        EXPECT_EQ(Filled(Detail, 35, R.Row)->Formula().isEmpty(), R.OwnProfit);
        EXPECT_EQ(Filled(Detail, 36, R.Row)->Formula().isEmpty(), R.OwnProfit);
        EXPECT_EQ(Filled(Detail, 37, R.Row)->Formula().isEmpty(), R.OwnVat);
    }
    EXPECT_DOUBLE_EQ(Filled(Detail, 37, 4)->Value().toDouble(), Carrier->VatOnBasePC().ToDouble());
}

// A part limited to an amount with a success fee on costs summarily
// assessed in it: its lines share the limit less that fee as the table of
// those costs states it (whole pence a row), as the bill shares it, not the
// funding table's share of the whole limit; a line of another part keeps
// the funding table's share.
// A part of the e-bill that states bill parts under their own limits and
// fees: its row states one recoverable share and one percentage, so a line
// whose own bill part recovers another share or claims another percentage
// states its own, as a number; a line that shares its row's keeps the
// row's by its formula, on both routes.
TEST_F(JBv2Detail, ALineStatesTheShareAndPercentageOfItsOwnBillPartWhereItsRowStatesOthers)
{
    TJBillPart* Merged = S->PartRef(0);
    Merged->SetSF(Money("40"));
    Merged->SetRecoverablePercentage(60);
    TJBillSchItem* Own = AddWork(60, "200");
    Own->AddATEPartNo(1);
    Own->SetFundingPercentAllowed(50);
    Own->Calculate();
    TJBillSchItem* Shared = AddWork(60, "200");
    Shared->AddATEPartNo(1);
    Shared->SetSFPercent(Money("40"));
    Shared->SetFundingPercentAllowed(60);
    Shared->Calculate();

    Writer->ExportDetailedBillXLS(Doc);
    EXPECT_EQ(Written(14, 3, 32).Kind(), TXLValueKind::Number);
    EXPECT_DOUBLE_EQ(Written(14, 3, 32).Number(), 0.5);
    EXPECT_EQ(Written(14, 3, 33).Kind(), TXLValueKind::Number);
    EXPECT_DOUBLE_EQ(Written(14, 3, 33).Number(), 0.5);
    EXPECT_EQ(Written(14, 4, 32).Kind(), TXLValueKind::Formula);
    EXPECT_EQ(Written(14, 4, 33).Kind(), TXLValueKind::Formula);

    Filler.ExportDetailedBillXLSXi(Doc);
    const QString Detail = Filler.DetailTableName();
    EXPECT_TRUE(Filled(Detail, 32, 3)->Formula().isEmpty());
    EXPECT_TRUE(Filled(Detail, 33, 3)->Formula().isEmpty());
    EXPECT_FALSE(Filled(Detail, 32, 4)->Formula().isEmpty());
    EXPECT_FALSE(Filled(Detail, 33, 4)->Formula().isEmpty());
}

// A success fee with a VAT rate of its own: the solicitors' at 17.5 % in a
// part at 20 %, counsel's at the part's 20 % on a fee that carries no VAT
// (its row at 0 %). Each row's formulas use the rate the row states, so
// the VAT on such a fee is stated as a value, as the bill charges it, and
// the table of summarily assessed costs states the fee's rate, not the
// part's; worked out again the workbook keeps them, on both routes.
TEST_F(JBv2Detail, ASuccessFeesOwnVatRateIsStatedNotWorkedAtTheRowsRate)
{
    TJBillPart* Ref = S->PartRef(0);
    Ref->SetSF(Money("50"));
    TJBillSchItem* Line = AddWork(60, "200");
    Line->SetSFVatRate(Money("17.5"));
    Line->Calculate();
    ASSERT_EQ(Line->VatOnSFOnBasePC(), Money("17.5"));
    TJBillSchItem* Counsel = AddWork(0, "0");
    Counsel->SetWorkType(ewtCounselDisb);
    Counsel->SetCounsel(Money("750"));
    Counsel->SetSFPercent(Money("25"));
    Counsel->SetVATRate(Money("0"));
    Counsel->SetCounselSFVatRate(Money("20"));
    Counsel->Calculate();
    ASSERT_EQ(Counsel->VatOnCounselSF(), Money("37.5"));
    auto* Row = S->SAC()->Append(std::make_unique<TJBillSACItem>(S, 1, nullptr, dtProcSteps, Ref));
    Row->SetPartID(u"Part 1"_s);
    Row->SetLumpSum(Money("600"));
    Row->SetSFVatRate(Money("17.5"));
    ASSERT_EQ(Row->VatOnSolicitorSF(), Money("52.5"));

    Writer->ExportFundingTableXLS(Doc);
    Writer->ExportSACXLS(Doc);
    Writer->ExportDetailedBillXLS(Doc);
    kr::CalculateFormulas(Src.XLS->Workbook());
    for (const auto& [At, Col, Amount] :
         {std::tuple{3, 39, Line->VatOnSFOnBasePC()}, {4, 43, Counsel->VatOnCounselSF()}}) {
        SCOPED_TRACE(Col);
        const kr::TXLValue Vat = Written(14, At, Col);
        ASSERT_EQ(Vat.Kind(), TXLValueKind::Number);
        EXPECT_DOUBLE_EQ(Vat.Number(), Amount.ToDouble());
    }
    EXPECT_EQ(Written(14, 3, 37).Kind(), TXLValueKind::Formula) << "the line's own VAT at the rate it states";
    EXPECT_DOUBLE_EQ(Written(14, 4, 34).Number(), 0.0);
    const kr::TXLValue Rate = Written(TJBTemplate::lsSAC, 3, 12);
    ASSERT_EQ(Rate.Kind(), TXLValueKind::Number) << "the fee's rate stated, not the part's looked up";
    EXPECT_DOUBLE_EQ(Rate.Number(), 0.175);
    EXPECT_DOUBLE_EQ(Written(TJBTemplate::lsSAC, 3, 13).Result().Number(), 52.5);

    Filler.ExportDetailedBillXLSXi(Doc);
    Filler.ExportSACXLSXi(Doc);
    const QString Detail = Filler.DetailTableName();
    EXPECT_TRUE(Filled(Detail, 39, 3)->Formula().isEmpty());
    EXPECT_DOUBLE_EQ(Filled(Detail, 39, 3)->Value().toDouble(), 17.5);
    EXPECT_TRUE(Filled(Detail, 43, 4)->Formula().isEmpty());
    EXPECT_DOUBLE_EQ(Filled(Detail, 43, 4)->Value().toDouble(), 37.5);
    const TXLSXiCell* Stated = Filled(Filler.SACTableName(), 12, 3);
    EXPECT_TRUE(Stated->Formula().isEmpty());
    EXPECT_DOUBLE_EQ(Stated->Value().toDouble(), 0.175);
}

// The program holds each amount of a line to the ten-thousandth and the
// print adds those up: worked out again, the line's formulas give the same
// amounts, not the fractions of a ten-thousandth a product leaves (33.33 at
// 17.5 % is 5.83275, held as 5.8328), so that the workbook's totals are
// the print's to the penny.
TEST_F(JBv2Detail, WorkedOutAgainTheLinesAmountsAreTheProgramsToTheTenThousandth)
{
    S->PartRef(0)->SetSF(Money("50"));
    TJBillSchItem* Line = AddWork(0, "0");
    Line->SetLumpSum(Money("33.33"));
    Line->SetVATRate(Money("17.5"));
    Line->Calculate();
    ASSERT_EQ(Line->VatOnBasePC(), Money("5.8328"));

    Writer->ExportFundingTableXLS(Doc);
    Writer->ExportDetailedBillXLS(Doc);
    kr::CalculateFormulas(Src.XLS->Workbook());
    for (const auto& [Col, Amount] : {std::pair{37, Line->VatOnBasePC()}, {38, Line->SFOnBasePC()},
                                      {39, Line->VatOnSFOnBasePC()}, {50, Line->TotalVAT()},
                                      {51, Line->TotalCosts()}}) {
        SCOPED_TRACE(Col);
        const kr::TXLValue V = Written(14, 3, Col);
        ASSERT_EQ(V.Kind(), TXLValueKind::Formula);
        EXPECT_DOUBLE_EQ(V.Result().Number(), Amount.ToDouble());
    }
}

TEST_F(JBv2Detail, OneLineGivesTheSecondPreparedRowItsPart)
{
    AddWork(60, "200");
    Writer->ExportDetailedBillXLS(Doc);
    EXPECT_EQ(Sheet(TJBTemplate::lsDetailedBill).Tables().first().Range.Bottom, 4);
    EXPECT_EQ(Written(14, 4, 3).AsText(), u"Part 1"_s);
    EXPECT_TRUE(Written(14, 4, 6).IsEmpty());
}

TEST_F(JBv2Detail, TheFillerWritesTheLinesThenTheTotalRowAndValidatesTheirBudgetTypes)
{
    const TFiveLines L = AddFive();
    Filler.ExportDetailedBillXLSXi(Doc);
    const QString Detail = Filler.DetailTableName();
    EXPECT_EQ(Detail, u"table5"_s);
    const auto& Cols = kr::ebills::Version2DetailColumns();
    // The plain line carries exactly the shipped table's formulas.
    for (int c = 22; c <= 55; ++c) {
        ASSERT_NE(Filled(Detail, c, 3), nullptr) << c;
        EXPECT_EQ(Filled(Detail, c, 3)->Formula(), Cols.at(c - 1).Formula) << c;
    }
    EXPECT_EQ(Filled(Detail, 56, 3), nullptr);
    EXPECT_EQ(Filled(Detail, 2, 4)->Formula(), QString());
    EXPECT_EQ(FilledText(Filled(Detail, 1, 8)), u"Total"_s);
    EXPECT_EQ(Filled(Detail, 7, 8)->Formula(), u"SUBTOTAL(109,[Time])"_s);
    EXPECT_EQ(Filled(Detail, 9, 8)->Formula(), u"SUBTOTAL(109,[Counsel''s Base Fees])"_s);
    EXPECT_EQ(Filled(Detail, 51, 8)->Formula(), u"SUBTOTAL(109,BillDetail_List[Total Costs])"_s);
    double Total = 0;
    for (const TJBillSchItem* Line : {L.Plain, L.Lump, L.NoSF, L.OwnVAT, L.Disb})
        Total += Line->TotalCosts().ToDouble();
    EXPECT_DOUBLE_EQ(Filled(Detail, 51, 8)->Value().toDouble(), Total);
    // The per-line rules, as on the writer route.
    EXPECT_TRUE(Filled(Detail, 7, 4)->Value().isEmpty());
    EXPECT_TRUE(Filled(Detail, 31, 4)->Formula().isEmpty());
    EXPECT_TRUE(Filled(Detail, 36, 4)->Formula().isEmpty());
    EXPECT_EQ(Filled(Detail, 36, 4)->Value(), u"400"_s);
    EXPECT_TRUE(Filled(Detail, 33, 5)->Formula().isEmpty());
    EXPECT_TRUE(Filled(Detail, 33, 5)->Value().isEmpty()) << "a fixed 0";
    EXPECT_EQ(Filled(Detail, 33, 3)->Value(), u"0.5"_s);
    EXPECT_TRUE(Filled(Detail, 34, 6)->Formula().isEmpty());
    EXPECT_TRUE(Filled(Detail, 34, 7)->Value().isEmpty());
    EXPECT_TRUE(Filled(Detail, 34, 7)->Formula().isEmpty());
    EXPECT_FALSE(Filled(Detail, 34, 3)->Formula().isEmpty());
    const QByteArray Part = SavedPart(Src.Filler->FindTable(Detail)->Worksheet());
    EXPECT_TRUE(Part.contains("<xm:sqref>M3:M7</xm:sqref>")) << Part.right(800).constData();
}

TEST_F(JBv2Detail, TheFillerPadsFewLinesToRowFiveBeforeTheTotalRow)
{
    struct
    {
        int Lines;
        int TotalRow;
    } const Cases[] = {{0, 6}, {1, 6}, {3, 6}, {4, 7}};
    for (const auto& Case : Cases) {
        SetUp();
        for (int i = 0; i < Case.Lines; ++i)
            AddWork(60, "200");
        if (Case.Lines == 0)
            S->Parts()->Append(std::make_unique<TJBillPart>(S));
        Filler.ExportDetailedBillXLSXi(Doc);
        const QString Detail = Filler.DetailTableName();
        for (int r = 3; r < Case.TotalRow; ++r)
            EXPECT_NE(Filled(Detail, 40, r), nullptr) << Case.Lines << " row " << r;
        ASSERT_NE(Filled(Detail, 1, Case.TotalRow), nullptr) << Case.Lines;
        EXPECT_EQ(FilledText(Filled(Detail, 1, Case.TotalRow)), u"Total"_s) << Case.Lines;
        EXPECT_TRUE(Filled(Detail, 40, 4)->Formula().isEmpty() == (Case.Lines < 2)) << Case.Lines;
    }
}

// ---- Narrative, chronology, legal team, summarily assessed costs --------------------

TEST_F(JBv2, ANarrativeLineIsCutIntoPiecesAndAnEmptyLineKeepsItsRow)
{
    const QString Long(70000, u'x');
    Bill->SetNarrative(u"First\r\n\r\n"_s + Long);
    Writer->ExportNarrativeXLS(Doc);
    Filler.ExportNarrativeXLSXi(Doc);
    TXLSXiWorksheet* W = Src.Filler->FindWorksheet(Filler.NarrativeSheetName());
    ASSERT_NE(W, nullptr);
    const struct
    {
        int Row;
        int Length;
    } Rows[] = {{3, 5}, {4, 0}, {5, 32766}, {6, 32766}, {7, 4468}};
    for (const auto& R : Rows) {
        EXPECT_EQ(Written(TJBTemplate::lsSynopsis, R.Row, 2).AsText().size(), R.Length) << R.Row;
        const TXLSXiCell* C = Filled(W, 2, R.Row);
        ASSERT_NE(C, nullptr) << R.Row;
    }
    EXPECT_EQ(Written(TJBTemplate::lsSynopsis, 3, 2).AsText(), u"First"_s);
    EXPECT_TRUE(Written(TJBTemplate::lsSynopsis, 8, 2).IsEmpty());
}

TEST_F(JBv2, ChronologyEntriesStandOnEveryOtherRowAndAPartialDateStaysText)
{
    const char* Dates[] = {"05/01/2024", "01/2024", "07/03/2024"};
    for (const char* D : Dates) {
        auto* E = S->Chronology()->Append(std::make_unique<TJBillSchItem>(S, ++Natural, S->Chronology(), dtProcSteps));
        E->Date()->SetDateStr(QString::fromLatin1(D));
        E->SetDescription(u"Step {1}"_s);
        E->NotesRef().append(u"A note"_s);
    }
    Writer->ExportChronologyXLS(Doc);
    Filler.ExportChronologyXLSXi(Doc);
    EXPECT_EQ(Written(TJBTemplate::lsChronology, 5, 2).Kind(), TXLValueKind::Date);
    EXPECT_EQ(Written(TJBTemplate::lsChronology, 5, 2).Number(), 45296.0);
    EXPECT_EQ(Written(TJBTemplate::lsChronology, 7, 2).Kind(), TXLValueKind::Text);
    EXPECT_EQ(Written(TJBTemplate::lsChronology, 9, 2).Kind(), TXLValueKind::Date);
    EXPECT_EQ(Written(TJBTemplate::lsChronology, 9, 3).AsText(), u"Step {1}"_s);
    EXPECT_EQ(Sheet(TJBTemplate::lsChronology).Comment(9, 3), u"A note"_s);
    EXPECT_TRUE(Written(TJBTemplate::lsChronology, 6, 2).IsEmpty());
    TXLSXiWorksheet* W = Src.Filler->FindWorksheet(Filler.ChronologySheetName());
    for (int Row : {5, 7, 9})
        EXPECT_NE(Filled(W, 3, Row), nullptr) << Row;
    EXPECT_EQ(Filled(W, 2, 6), nullptr);
}

TEST_F(JBv2, TheLegalTeamGrowsByTheMembersBeyondTwoAndRoundsCounselsFee)
{
    for (int Members : {1, 4}) {
        SetUp();
        for (int i = 0; i < Members; ++i) {
            auto* M = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
            M->SetID(u"M%1"_s.arg(i + 1));
            M->SetRate(Money("150"));
            M->SetCounselSF(Money("12.3456"));
        }
        Writer->ExportLTMXLS(Doc);
        const kr::TWorksheet& Team = Sheet(TJBTemplate::lsLegalTeam);
        EXPECT_EQ(Team.Tables().first().Range.Bottom, std::max(4, 2 + Members)) << Members;
        EXPECT_EQ(Team.Tables().first().Columns.size(), 9);
        EXPECT_EQ(Team.Value(3, 7).Number(), 150.0);
        EXPECT_EQ(Team.Value(3, 9).Number(), 0.1235) << Members;
        if (Members == 1)
            EXPECT_TRUE(Team.Value(4, 1).IsEmpty());
        else
            EXPECT_EQ(Team.Value(6, 1).AsText(), u"M4"_s);
    }
}

TEST_F(JBv2, WithoutSummarilyAssessedItemsTheFillerWritesOneFormulaRowAndTheTotalOnRowFour)
{
    Filler.ExportSACXLSXi(Doc);
    const QString SAC = Filler.SACTableName();
    EXPECT_EQ(SAC, u"table3"_s);
    const auto& Cols = kr::ebills::Version2SACColumns();
    for (int c = 8; c <= 15; ++c)
        EXPECT_EQ(Filled(SAC, c, 3)->Formula(), Cols.at(c - 1).Formula) << c;
    EXPECT_TRUE(Filled(SAC, 1, 3)->Value().isEmpty());
    EXPECT_EQ(FilledText(Filled(SAC, 1, 4)), u"Total"_s);
    EXPECT_EQ(Filled(SAC, 7, 4)->Formula(), u"SUBTOTAL(109,[DisbursementsAllowed])"_s);
    EXPECT_EQ(Filled(SAC, 10, 4)->Formula(), u"SUBTOTAL(109,[Solicitor''s Success Fee])"_s);
    EXPECT_TRUE(Filled(SAC, 12, 4)->Formula().isEmpty());
}

TEST_F(JBv2, TheFrontSheetShowsTheVersionAndCertificatesAreAlwaysWanted)
{
    Doc->SetWantCertificates(false);
    Writer->SetTemplateVariables(Doc);
    EXPECT_TRUE(Doc->WantCertificates());
    Writer->ExportFrontSheetXLS(Doc);
    EXPECT_EQ(Written(TJBTemplate::lsFrontSheet, 1, 1).AsText(), u"v2.0.2"_s);
}

// Two bill parts with a success fee each stated as one part of the e-bill:
// the detailed bill states every line's fee at its own part's percentage,
// and its fee and the fee's VAT come to the claim, wherever the fee is
// placed (the XML e-bill states the part's fees as one percentage of its
// costs).
class JBv2Claims : public JBv2, public ::testing::WithParamInterface<kr::test::feeclaims::TFeeCase>
{
};

TEST_P(JBv2Claims, TheDetailedBillStatesEachPartsFeeAndTheClaim)
{
    using namespace kr::test::feeclaims;
    const TFeeCase& C = GetParam();
    FillBill(*Bill, C);
    Doc->Clear();
    Bill->CommitExportParts(bekJBill, false);
    bool NotClaimed = false;
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    Writer->ExportDetailedBillXLS(Doc);
    const kr::TWorksheet& D = Sheet(TJBTemplate::lsDetailedBill);
    ASSERT_EQ(D.Tables().size(), 1);
    const auto Figure = [&](int Row, int Col) {
        const kr::TXLValue V = Written(14, Row, Col);
        return V.Kind() == TXLValueKind::Formula ? V.Result().Number() : V.Number();
    };
    double Fee = 0, Vat = 0;
    QList<double> Percentages;
    for (int Row = 3; Row <= D.Tables().first().Range.Bottom; ++Row) {
        Fee += Figure(Row, 38);
        Vat += Figure(Row, 39);
        if (!Percentages.contains(Figure(Row, 33)))
            Percentages << Figure(Row, 33);
    }
    const TExpected E = Expected(C);
    Currency ClaimedFee, ClaimedVat;
    for (const auto& [F, V] : E.Lines) {
        ClaimedFee += F;
        ClaimedVat += V;
    }
    EXPECT_NEAR(Fee, ClaimedFee.ToDouble(), 0.00005);
    EXPECT_NEAR(Vat, ClaimedVat.ToDouble(), 0.00005);
    // Part 1 has no fee; part 3's is 30 %; part 2's 50 %, or capped at
    // 25 % of 1,600.00 damages the 400.00 it gives on part 2's 1,000.00.
    std::sort(Percentages.begin(), Percentages.end());
    EXPECT_EQ(Percentages, (QList<double>{0.0, 0.3, C.Capped ? 0.4 : 0.5}));
}

const kr::test::feeclaims::TFeeCase MergedCells[] = {
    {"EachPart", sflEachPart, kr::test::feeclaims::TLimitCell::None, kr::test::feeclaims::TVatCell::One, false, true},
    {"LastPart_Capped", sflLastPart, kr::test::feeclaims::TLimitCell::None, kr::test::feeclaims::TVatCell::One, true,
     true},
    {"EndOfBill_OwnRate", sflEndOfBill, kr::test::feeclaims::TLimitCell::None,
     kr::test::feeclaims::TVatCell::OwnRate, false, true},
};

INSTANTIATE_TEST_SUITE_P(Merged, JBv2Claims, ::testing::ValuesIn(MergedCells),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
