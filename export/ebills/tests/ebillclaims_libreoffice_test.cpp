// The electronic bill against the claim, over cells of a grid in which
// every two values of two dimensions meet: bill parts exported as one part
// of the e-bill (none, two, three), the parts' limits (none, on one part,
// on each, one that cuts the fee alone, one that cuts the costs), the
// solicitor's fees (none, on one part, one a part at different
// percentages, one fee capped), the VAT (one rate, parts at different
// rates, a fee at its own rate) and a costs draftsman's fee (none, on a
// limited part, on a run of parts). Every cell is held, to the penny, to
// the claim the case's own numbers give (the hand-worked calculator of the
// claim, successfeerule.h, and the draftsman's fee worked here from the
// parts' claimed profit): the print's total, net and VAT; the N252's
// total and the amount payable with the assessment fee; the workbooks of
// Precedent S v2, v2 Alt and the XML bill's template (the first-generation
// workbook on the spreadsheet writer's route: its lines, its part summary
// and its Total Bill) as LibreOffice recalculates them (one start for
// every cell); the
// XML bill as a reader works it out from what it states, unless the export
// asked before writing it, naming the part. The Court of Protection cells
// are written as its template sets the e-bill up (it states no limit and
// claims no success fee, so its draftsman's fee is worked on the whole of
// its run), their workbook recalculated by the same start of LibreOffice
// and its bill summary held to the claim. Two cells split each part's
// time between two lines of one entry, stated with allocation
// percentages. Run alone with
// `ctest -L libreoffice`.
#include "core/calc/totals/tests/successfeerule.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "export/billmodel/tests/ebillcase.h"
#include "export/model/tests/exportrtfsource.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/copebilltemplate.h"
#include "export/ebills/tests/writersources.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "forms/noctemplate.h"
#include "writers/officeconverter.h"
#include "writers/tests/rtfreader.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

enum class TMerge { None, Two, Three };
enum class TLimits { None, One, Each, ShareOnly, CutCosts };
enum class TFees { None, One, Each, Capped };
enum class TVat { One, Different, OwnRate };
enum class TDraftsman { None, OnLimited, Run };

struct TCell
{
    const char* Name;
    TMerge Merge;
    TLimits Limits;
    TFees Fees;
    TVat Vat;
    TDraftsman Draftsman;
    // A Court of Protection bill (which claims no success fee and states
    // no limit).
    bool COP = false;
    // Each part's time entered in two lines of one entry, so that the
    // e-bill states each line as an allocation percentage of the entry.
    bool Allocated = false;
};

// The case's numbers: three parts of time at 200.00 an hour.
constexpr int Minutes[3] = {180, 300, 246};
Currency CostsOf(int Time) { return RoundMoney(Currency::FromRaw(200 * 10000 * int64_t(Time) / 60)); }
// A part's lines: its time in one, or an allocated part's in two of one
// entry, a third and the rest.
std::vector<int> Pieces(const TCell& C, int i)
{
    if (!C.Allocated)
        return {Minutes[i]};
    return {Minutes[i] / 3, Minutes[i] - Minutes[i] / 3};
}
Currency PartVatRate(const TCell& C, int i)
{
    return C.Vat == TVat::Different ? (i == 2 ? Money("0") : i == 1 ? Money("17.5") : Money("20")) : Money("20");
}
// The fees by part (-1 none) and their percentages: A 50 %, B 30 %, C 20 %.
int FeeOf(const TCell& C, int i)
{
    switch (C.Fees) {
    case TFees::None: return -1;
    case TFees::One: return i == 1 ? 0 : -1;
    case TFees::Each: return i == 1 ? 0 : i == 2 ? 1 : 2;
    case TFees::Capped: return i == 0 ? -1 : 0;
    }
    return -1;
}
int FeeCount(const TCell& C) { return C.Fees == TFees::None ? 0 : C.Fees == TFees::Each ? 3 : 1; }
Currency FeePercentage(int Fee) { return Fee == 0 ? Money("50") : Fee == 1 ? Money("30") : Money("20"); }
// Part 2 (1,000.00) and its fee of 500.00: 1,100.00 and 1,200.00 take some of
// the fee only, 800.00 all of it and some costs; part 3 (820.00) to 700.00.
Currency LimitOf(const TCell& C, int i)
{
    switch (C.Limits) {
    case TLimits::None: return {};
    case TLimits::One: return i == 1 ? Money("1100") : Currency();
    case TLimits::Each: return i == 1 ? Money("1100") : i == 2 ? Money("700") : Currency();
    case TLimits::ShareOnly: return i == 1 ? Money("1200") : Currency();
    case TLimits::CutCosts: return i == 1 ? Money("800") : Currency();
    }
    return {};
}
int ExportPartOf(const TCell& C, int i)
{
    return C.Merge == TMerge::None ? i + 1 : C.Merge == TMerge::Two ? (i == 0 ? 1 : 2) : 1;
}
// The draftsman's fee: 5 % claimed as a lump sum of profit costs, on part
// 2 alone (limited in the cells that limit it) or on part 3 over parts 1 to 3.
int DraftsmanPart(const TCell& C) { return C.Draftsman == TDraftsman::None ? -1 : C.Draftsman == TDraftsman::OnLimited ? 1 : 2; }
int DraftsmanStart(const TCell& C) { return C.Draftsman == TDraftsman::Run ? 0 : -1; }

kr::rule::TCase RuleCase(const TCell& C)
{
    using namespace kr::rule;
    kr::rule::TCase R;
    for (int i = 0; i < 3; ++i) {
        kr::rule::TPart P;
        for (const int Time : Pieces(C, i))
            P.Rows.push_back(CostsOf(Time).Raw());
        P.VatRate = PartVatRate(C, i).Raw();
        P.Fee = FeeOf(C, i);
        if (!C.COP && !LimitOf(C, i).IsZero())
            P.Limit = {TLimitType::Maximum, LimitOf(C, i).Raw()};
        R.Parts.push_back(P);
    }
    for (int F = 0; F < FeeCount(C); ++F) {
        kr::rule::TFee Fee;
        Fee.Percentage = FeePercentage(F).Raw();
        if (C.Vat == TVat::OwnRate)
            Fee.OwnVatRate = Money("5").Raw();
        if (C.Fees == TFees::Capped) {
            Fee.Cap = true;
            Fee.Damages = Money("1600").Raw();
            Fee.CapPercentage = Percent(2500);
        }
        Fee.Place = TPlace::EndOfBill;
        R.Fees.push_back(Fee);
    }
    return R;
}

struct TFigures
{
    Currency Net, Vat;
    Currency Total() const { return Net + Vat; }
};

// The claim: the parts' costs and fees after their limits, and the
// draftsman's fee on the costs its run's limits leave (never limited
// again), at its part's rate.
TFigures Expected(const TCell& C)
{
    using namespace kr::rule;
    const TCase R = RuleCase(C);
    const TBillFigures B = BillFigures(R);
    TFigures Out{Currency::FromRaw(B.ProfitNet), Currency::FromRaw(B.ProfitVat)};
    if (const int D = DraftsmanPart(C); D >= 0) {
        std::vector<TClaim> Claims;
        for (int F = 0; F < int(R.Fees.size()); ++F)
            Claims.push_back(SolicitorClaim(R, F));
        const std::vector<TPartLimit> L = Limits(R, Claims);
        TMoney Profit = 0;
        for (int i = DraftsmanStart(C) < 0 ? D : DraftsmanStart(C); i <= D; ++i)
            // The document claims the fee on the success fees too.
            Profit += L[size_t(i)].LimitedCosts + L[size_t(i)].LimitedWorkShare + L[size_t(i)].LimitedCostsShare;
        const TMoney Fee = ToPenny(AtRate(Profit, Percent(500)));
        Out.Net += Currency::FromRaw(Fee);
        Out.Vat += Currency::FromRaw(RowVat(Fee, R.Parts[size_t(D)].VatRate));
    }
    return Out;
}

void FillBill(TBill& Bill, const TCell& C)
{
    auto* Partner = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
    Partner->SetDescription(u"Partner"_s);
    auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(u"Ann Hill"_s);
    FE->SetCategoryIndex(0);
    Bill.VAT()->SetEnabled(true);
    for (int F = 0; F < FeeCount(C); ++F) {
        auto* SF = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
        SF->SetDescription(u"Success fee %1"_s.arg(F + 1));
        SF->SetPercentage(FeePercentage(F));
        SF->SetLocation(sflEndOfBill);
        if (C.Vat == TVat::OwnRate)
            SF->SetVatRate(Money("5"));
        if (C.Fees == TFees::Capped) {
            SF->SetLimit(true);
            SF->SetDamages(Money("1600"));
            SF->SetLimitPercentage(Money("25"));
        }
    }
    for (int i = 0; i < 3; ++i) {
        auto* P = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        P->SetDescription(u"Part %1"_s.arg(i + 1));
        static_cast<TRates*>(P->Rates()->ItemAt(0))->Preparation()->SetAmount(Money("200"));
        const Currency Rate = PartVatRate(C, i);
        P->VAT()->SetEnabled(!Rate.IsZero());
        P->VAT()->SetAmount(Rate.IsZero() ? Money("20") : Rate);
        for (const int Time : Pieces(C, i)) {
            auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
            A->SetDescription(u"Perusal of papers"_s);
            A->SetDate(u"12/3/2019"_s);
            A->SetRateClass(rcPreparation);
            A->SetFeeEarnerName(u"Ann Hill"_s);
            A->SetTime(Time);
            if (C.Allocated)
                A->SetEntryNo(1000 + i);
        }
        P->SetSuccessFeeAssignment(FeeOf(C, i));
        P->Options()->ExportSettings()->SetJBillExport(etSpecificPart);
        P->Options()->ExportSettings()->SetJBillExportPart(ExportPartOf(C, i));
        if (!LimitOf(C, i).IsZero()) {
            P->IPLimitation()->SetLimitType(ltMaximum);
            P->IPLimitation()->SetAmount(LimitOf(C, i));
            P->IPLimitation()->SetLimitBill(lbAll);
        }
        if (DraftsmanPart(C) == i) {
            TCDFee* Fee = P->Costs()->CDFee();
            Fee->SetEnabled(true);
            Fee->SetInterPartes(true);
            Fee->SetAmount(Money("5"));
            Fee->SetFeeType(cfLumpSumProfit);
            Fee->SetPartStart(DraftsmanStart(C));
        }
    }
}

const TCell Cells[] = {
    {"None_None_None_One_None", TMerge::None, TLimits::None, TFees::None, TVat::One, TDraftsman::None},
    {"None_One_Each_Different_Run", TMerge::None, TLimits::One, TFees::Each, TVat::Different, TDraftsman::Run},
    {"None_Each_Capped_OwnRate_OnLimited", TMerge::None, TLimits::Each, TFees::Capped, TVat::OwnRate,
     TDraftsman::OnLimited},
    {"None_CutCosts_One_One_Run", TMerge::None, TLimits::CutCosts, TFees::One, TVat::One, TDraftsman::Run},
    {"None_ShareOnly_One_OwnRate_None", TMerge::None, TLimits::ShareOnly, TFees::One, TVat::OwnRate,
     TDraftsman::None},
    {"Two_None_Each_OwnRate_OnLimited", TMerge::Two, TLimits::None, TFees::Each, TVat::OwnRate,
     TDraftsman::OnLimited},
    {"Two_One_One_One_OnLimited", TMerge::Two, TLimits::One, TFees::One, TVat::One, TDraftsman::OnLimited},
    {"Two_Each_None_Different_None", TMerge::Two, TLimits::Each, TFees::None, TVat::Different, TDraftsman::None},
    {"Two_ShareOnly_Capped_Different_Run", TMerge::Two, TLimits::ShareOnly, TFees::Capped, TVat::Different,
     TDraftsman::Run},
    {"Two_CutCosts_Each_OwnRate_None", TMerge::Two, TLimits::CutCosts, TFees::Each, TVat::OwnRate,
     TDraftsman::None},
    {"Three_None_Capped_Different_None", TMerge::Three, TLimits::None, TFees::Capped, TVat::Different,
     TDraftsman::None},
    {"Three_One_None_OwnRate_Run", TMerge::Three, TLimits::One, TFees::None, TVat::OwnRate, TDraftsman::Run},
    {"Three_Each_Each_One_Run", TMerge::Three, TLimits::Each, TFees::Each, TVat::One, TDraftsman::Run},
    {"Three_ShareOnly_Each_One_OnLimited", TMerge::Three, TLimits::ShareOnly, TFees::Each, TVat::One,
     TDraftsman::OnLimited},
    {"Three_CutCosts_Capped_Different_OnLimited", TMerge::Three, TLimits::CutCosts, TFees::Capped,
     TVat::Different, TDraftsman::OnLimited},
    {"Two_None_One_Different_None", TMerge::Two, TLimits::None, TFees::One, TVat::Different, TDraftsman::None},
    {"COP_Two_Each_Different_Run", TMerge::Two, TLimits::Each, TFees::None, TVat::Different, TDraftsman::Run, true},
    {"COP_None_CutCosts_One_OnLimited", TMerge::None, TLimits::CutCosts, TFees::None, TVat::One,
     TDraftsman::OnLimited, true},
    {"Allocated_Two_One_Each_Different_Run", TMerge::Two, TLimits::One, TFees::Each, TVat::Different,
     TDraftsman::Run, false, true},
    {"Allocated_Three_CutCosts_Capped_OwnRate_None", TMerge::Three, TLimits::CutCosts, TFees::Capped, TVat::OwnRate,
     TDraftsman::None, false, true},
};

// Pounds as the notice writes them: "£12,345.67".
QString Pounds(Currency Amount)
{
    const int64_t Pence = Amount.Raw() / 100;
    QString Whole = QString::number(Pence / 100);
    for (qsizetype At = Whole.size() - 3; At > 0; At -= 3)
        Whole.insert(At, u',');
    return u"\u00A3"_s + Whole + u'.' + QString::number(Pence % 100).rightJustified(2, u'0');
}

// The N252 written from the e-bill: the text of its notice paragraph.
QString NoticeText(TJBill* Doc)
{
    kr::test::TTestRTFSource Source;
    auto N252 = CreateExportingTemplate<TN252>(u"N252 - Notice of commencement"_s, u"Notices Of Commencement"_s,
                                               QString(), false, true, false, false, false, QString());
    N252->SetTemplateVariables(Doc);
    N252->ApplyFontSettings();
    N252->RTFExport(Doc);
    return kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes())).Text;
}

// A workbook written for a cell, and where its figures stand.
struct TBook
{
    QString Template;
    QString File;
    int DetailSheet = 0;
    // The first-generation workbook's summary by part (0: none), whose
    // grand total row follows its twenty part rows.
    int PartSummarySheet = 0;
    // The Court of Protection workbook, read by its bill summary.
    bool COP = false;
};

// What one cell's e-bill came to.
struct TWritten
{
    const TCell* Cell = nullptr;
    std::vector<TBook> Books;
    int Lines = 0;
    TFigures Xml;
    bool XmlAsked = false;
    QString XmlQuestion;
};

// What a reader works out from the XML bill, over its parts.
TFigures ReadXML(const QByteArray& Bytes)
{
    TXmlDocument X;
    X.LoadFromBytes(Bytes);
    TFigures Out;
    for (const kr::ebills::TXMLStatedPart& P : kr::ebills::ReadXMLParts(X)) {
        Out.Net += P.Net;
        Out.Vat += P.Vat;
    }
    return Out;
}

class EBillClaims : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBillModelClasses();
        ASSERT_TRUE(Dir.isValid());
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == u"Precedent S Template v2.xlsx"_s || W.FileName == u"Precedent S Template v2 Alt-C.xlsx"_s
                || W.FileName == u"New Bill Template.xlsx"_s || W.FileName == u"COP-E Template.xlsx"_s)
                kr::ebills::WriteShippedWorkbook(W, Dir.path());
    }

    // The cell's workbook written from the shipped one as the spreadsheet
    // writer's route writes the sheets that carry the lines and parts.
    TBook Write(TJBTemplate& T, const QString& Shipped, const TCell& C, TJBill* Doc)
    {
        TBook B;
        B.Template = T.Name();
        B.File = Dir.filePath(QString::fromLatin1(C.Name) + u" "_s + Shipped);
        QFile::copy(Dir.filePath(Shipped), B.File);
        Src.XLS = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Src.XLS, B.File);
        T.ResetToDefault();
        T.ExportLTMXLS(Doc);
        T.ExportFundingTableXLS(Doc);
        T.ExportSACXLS(Doc);
        T.ExportDetailedBillXLS(Doc);
        Src.XLS->Save(B.File);
        B.DetailSheet = T.SheetNumber(TJBTemplate::lsDetailedBill, false);
        return B;
    }

    TTestKarvell App;
    TRecordingUI UI;
    TScriptedPrompt Prompt;
    QTemporaryDir Dir;
    TWriterSources Src;
};

TEST_F(EBillClaims, EveryDocumentOfTheEBillStatesTheClaim)
{
    kr::TOfficeConverter Converter;
    Converter.SetTimeout(300000);
    Converter.SetForceRecalculation(true);
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    std::vector<TWritten> Written;
    for (const TCell& C : Cells) {
        SCOPED_TRACE(C.Name);
        const TFigures E = Expected(C);
        auto Bill = std::make_unique<TBill>();
        auto* Doc = dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill());
        ASSERT_NE(Doc, nullptr);
        FillBill(*Bill, C);
        Doc->Clear();
        Doc->SetJBillType(C.COP ? jbtCOP : jbtIP);
        // The Court of Protection template sets the e-bill up as an export does.
        std::unique_ptr<TCOPEBillTemplate> COP;
        if (C.COP) {
            COP = std::make_unique<TCOPEBillTemplate>(u"Court of Protection E-Bill"_s, u"Electronic Bill Templates"_s,
                                                      QString(), false, true, false, true, false, QString());
            COP->ResetToDefault();
            COP->SetTemplateVariables(Doc);
        }
        Doc->SetWantAllocPercentCalc(C.Allocated);
        Bill->CommitExportParts(bekJBill, false);
        bool NotClaimed = false;
        Bill->AddWorkToJBill(NotClaimed, dtFiles);
        TJBillSchedules* S = Doc->Schedules();

        // The print (a Court of Protection bill sums its parts).
        EXPECT_EQ(C.COP ? RoundMoney(S->ActualProfit())
                        : S->PhaseSummaryTotalProfit() + S->PhaseSummaryTotalSolSF(),
                  E.Net);
        EXPECT_EQ(C.COP ? RoundMoney(S->VatTotal()) : S->PhaseSummaryTotalVat(), E.Vat);
        EXPECT_EQ(S->TotalBill(), E.Total());
        // The N252 quotes the bill's total (its VAT and net are in it) and
        // the total with the assessment fee.
        const Currency CourtFee = Money("1234");
        Bill->CaseDetails()->SetNOCCourtFee(CourtFee);
        const QString Notice = NoticeText(Doc);
        EXPECT_TRUE(Notice.contains(u"The Bill totals* "_s + Pounds(E.Total()) + u"."_s)) << Notice.toStdString();
        EXPECT_TRUE(Notice.contains(u"will be "_s + Pounds(E.Total() + CourtFee) + u" "_s)) << Notice.toStdString();

        // The workbooks, written as the writer route writes them.
        TWritten W;
        W.Cell = &C;
        if (COP) {
            // Its bill summary works its figures from the bill detail.
            TBook B;
            B.Template = COP->Name();
            B.COP = true;
            B.File = Dir.filePath(QString::fromLatin1(C.Name) + u" COP-E Template.xlsx"_s);
            QFile::copy(Dir.filePath(u"COP-E Template.xlsx"_s), B.File);
            Src.XLS = std::make_unique<TkrXLSEngine>();
            kr::OpenWorkbookFile(*Src.XLS, B.File);
            COP->ExportMatterXLS(Doc);
            COP->ExportFeeEarnersXLS(Doc);
            COP->ExportPartsXLS(Doc);
            COP->ExportBillDetailXLS(Doc);
            COP->ExportBillSummaryXLS(Doc);
            Src.XLS->Save(B.File);
            W.Books.push_back(B);
            Written.push_back(W);
            continue;
        }
        W.Lines = S->FirstExportPart() ? S->FirstExportPart()->Items()->Count() : 0;
        const QString Group = u"Electronic Bill Templates"_s;
        TJBillTemplatev2 V2(u"Precedent S v2"_s, Group, QString(), false, true, false, false, false, QString());
        W.Books.push_back(Write(V2, u"Precedent S Template v2.xlsx"_s, C, Doc));
        TJBillTemplatev2Alt V2Alt(u"Precedent S v2 Alt"_s, Group, QString(), false, true, false, false, false,
                                  QString());
        W.Books.push_back(Write(V2Alt, u"Precedent S Template v2 Alt-C.xlsx"_s, C, Doc));
        TJBillXMLTemplate Xml(u"New Bill (XML E Bill)"_s, Group, QString(), false, true, false, false, false,
                              QString());
        W.Books.push_back(Write(Xml, u"New Bill Template.xlsx"_s, C, Doc));
        W.Books.back().PartSummarySheet = Xml.SheetNumber(TJBTemplate::lsSummaryByPart, false);

        // The XML bill: what a reader works out from it, or the question.
        Xml.ResetToDefault();
        Prompt.Questions.clear();
        Prompt.Script({TPromptAnswer::No});
        Xml.BuildEBill(Doc, false, false);
        Xml.SetFilename(Dir.filePath(QString::fromLatin1(C.Name) + u".rtf"_s));
        Xml.SaveToFile();
        Prompt.ClearScript();
        W.XmlAsked = !Prompt.Questions.isEmpty();
        W.XmlQuestion = Prompt.Questions.join(u'|');
        W.Xml = ReadXML(Xml.XMLBytes());
        if (W.XmlAsked) {
            // Only where the XML cannot state the claim, naming the part.
            EXPECT_TRUE(W.Xml.Net != E.Net || W.Xml.Vat != E.Vat) << W.XmlQuestion.toStdString();
            EXPECT_TRUE(W.XmlQuestion.contains(u"Part "_s)) << W.XmlQuestion.toStdString();
            EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QString::fromLatin1(C.Name) + u".xml"_s)));
        } else {
            EXPECT_EQ(W.Xml.Net, E.Net) << "the XML bill";
            EXPECT_EQ(W.Xml.Vat, E.Vat) << "the XML bill";
        }
        Written.push_back(W);
    }

    // Every workbook recalculated by one start of LibreOffice.
    QStringList Files, Outputs;
    const QString Calculated = Dir.filePath(u"recalculated"_s);
    ASSERT_TRUE(QDir().mkpath(Calculated));
    std::vector<std::pair<const TWritten*, const TBook*>> Order;
    for (const TWritten& W : Written)
        for (const TBook& B : W.Books) {
            Files << B.File;
            Outputs << QDir(Calculated).filePath(QFileInfo(B.File).fileName());
            Order.emplace_back(&W, &B);
        }
    const auto Result = Converter.ConvertEach(Files, Outputs, u"xlsx:Calc MS Excel 2007 XML"_s);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    for (qsizetype i = 0; i < Outputs.size(); ++i) {
        const auto [W, B] = Order[size_t(i)];
        SCOPED_TRACE(std::string(W->Cell->Name) + " " + B->Template.toStdString());
        const TFigures E = Expected(*W->Cell);
        kr::TWorkbook Book;
        kr::ReadWorkbookFile(Book, Outputs[i]);
        if (B->COP) {
            // The bill summary: profit costs, VAT, disbursements, total.
            const kr::TWorksheet& Summary = Book.Sheet(TCOPEBillTemplate::csBillSummary);
            const auto Claimed = [&Summary](int Row) {
                const kr::TXLValue V = Summary.Value(Row, 2).Result();
                return RoundMoney(Currency::FromDouble(V.Kind() == kr::TXLValueKind::Number ? V.Number() : 0.0));
            };
            EXPECT_EQ(Claimed(5), E.Net) << "the workbook recalculated";
            EXPECT_EQ(Claimed(6), E.Vat) << "the workbook recalculated";
            EXPECT_EQ(Claimed(8), E.Total()) << "the workbook recalculated";
            continue;
        }
        const auto Number = [&Book](int Sheet, int Row, int Col) {
            kr::TXLValue V = Book.Sheet(Sheet).Value(Row, Col);
            if (V.Kind() == kr::TXLValueKind::Formula)
                V = V.Result();
            return V.Kind() == kr::TXLValueKind::Number ? V.Number() : 0.0;
        };
        const auto Pence = [](double Pounds) { return RoundMoney(Currency::FromDouble(Pounds)); };
        double Total = 0, Vat = 0;
        for (int Row = 3; Row < 3 + W->Lines; ++Row) {
            Total += Number(B->DetailSheet, Row, 51);
            Vat += Number(B->DetailSheet, Row, 50);
        }
        EXPECT_EQ(Pence(Total), E.Total()) << "the lines recalculated";
        EXPECT_EQ(Pence(Vat), E.Vat) << "the lines recalculated";
        if (const int Summary = B->PartSummarySheet) {
            const int Grand = kr::ebills::InjectorSummaryFirstRow + 20;
            EXPECT_EQ(Pence(Number(Summary, Grand, 11)), E.Total()) << "the summary by part's grand total";
            EXPECT_EQ(Pence(Number(Summary, Grand, 9)), E.Vat) << "the summary by part's VAT";
            EXPECT_EQ(Pence(Number(Summary, 2, 11)), E.Total()) << "the Total Bill";
        }
    }
}

} // namespace
