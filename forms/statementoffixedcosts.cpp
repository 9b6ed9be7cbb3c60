#include "forms/statementoffixedcosts.h"

#include "core/calc/fixedcosts.h"
#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "export/model/templateclasses.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "writers/rtfengine.h"

#include <initializer_list>

namespace {

constexpr int32_t SOFCLeft = 500;
constexpr int32_t SOFCFull = 16000;
constexpr int32_t SOFCBoxWidth = 15;

enum TSOFCSides : uint8_t { xNone = 0, xL = 1, xR = 2, xT = 4, xB = 8, xBox = 15 };

struct TSOFCCell
{
    int32_t Edge;
    uint8_t Sides;
    TRTFText Text;
    TParagraphAlignment Align = paLeft;
};

TRTFText Plain(const QString& s) { return TRTFText::Plain(s); }
TRTFText Bold(const QString& s)
{
    return TRTFText::Fragment(QStringLiteral("{\\b ")) + TRTFText::Plain(s) + TRTFText::Fragment(QStringLiteral("}"));
}
// Ends with a line break (CR LF, which the writer turns into one).
TRTFText WithBreak(const QString& s) { return TRTFText::Plain(s + QStringLiteral("\r\n")); }

void SOFCRow(std::initializer_list<TSOFCCell> Cells, int32_t Padding)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    auto W = [](uint8_t Sides, uint8_t Side) { return (Sides & Side) ? SOFCBoxWidth : -1; };
    for (const TSOFCCell& C : Cells)
        RTF->CellDef(C.Edge, W(C.Sides, xL), W(C.Sides, xR), W(C.Sides, xT), W(C.Sides, xB), mtNone, vaTop, 0, -1,
                     0xFFFFFF, 0);
    for (const TSOFCCell& C : Cells)
        RTF->CellContents(C.Text, pkNone, C.Align);
    RTF->MakeRow(SOFCLeft, 0, false, pkNone, Padding);
}

// A section on a new page, ended also when writing fails.
template <class F>
void SOFCSection(F&& Write)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->StartSection(true);
    struct TEnd
    {
        TkrRTFEngine* RTF;
        ~TEnd() { RTF->EndSection(false); }
    } End{RTF};
    Write();
}

TFRCPart* FirstPart(const TBreakdown& B)
{
    TBreakdownSchedules* S = B.Schedules();
    return S && S->PartCount() > 0 ? dynamic_cast<TFRCPart*>(S->Part(0)) : nullptr;
}

TGridList* BlockList(const TFRCPart& Part, int Block)
{
    switch (Block) {
    case TStatementOfFixedCostsTemplate::bFixedCosts: return Part.FixedCosts();
    case TStatementOfFixedCostsTemplate::bDisbursements: return Part.Disbursements();
    default: return Part.CourtFees();
    }
}

} // namespace

const TkrClassInfo& TStatementOfFixedCostsTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TStatementOfFixedCostsTemplate", &TFRCTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TStatementOfFixedCostsTemplate::ClassType() const { return StaticClass(); }

void kr::RegisterFixedCostsTemplateClasses()
{
    kr::RegisterClass(TStatementOfFixedCostsTemplate::StaticClass());
    kr::RegisterTemplateClass(TStatementOfFixedCostsTemplate::StaticClass().ClassName(),
                              &kr::MakeTemplate<TStatementOfFixedCostsTemplate>);
}

QString TStatementOfFixedCostsTemplate::SectionATitle(int Block)
{
    switch (Block) {
    case bFixedCosts: return QStringLiteral("Fixed costs");
    case bDisbursements: return QStringLiteral("Disbursements (list VAT separately)");
    default: return QStringLiteral("Court fees");
    }
}

QString TStatementOfFixedCostsTemplate::SectionBTitle(int Block)
{
    switch (Block) {
    case bFixedCosts: return QStringLiteral("Fixed costs");
    case bDisbursements: return QStringLiteral("Disbursements");
    default: return QStringLiteral("Court fees");
    }
}

QString TStatementOfFixedCostsTemplate::TotalLabel(int Block)
{
    switch (Block) {
    case bFixedCosts: return QStringLiteral("Total fixed costs");
    case bDisbursements: return QStringLiteral("Total disbursements");
    default: return QStringLiteral("Total court fees");
    }
}

QString TStatementOfFixedCostsTemplate::BlockTotalStr(const TBreakdown& B, int Block)
{
    const TBreakdownSchedules& S = *B.Schedules();
    switch (Block) {
    case bFixedCosts: return S.FRCProfitTotalStr();
    case bDisbursements: return S.FRCDisbsTotalStr();
    default: return S.FRCCourtFeesTotalStr();
    }
}

QString TStatementOfFixedCostsTemplate::VatDescription(Currency Rate)
{
    return QStringLiteral("VAT @ ") + Rate.ToPlainText(0) + QStringLiteral("%");
}

std::vector<TStatementOfFixedCostsTemplate::TBlockLine>
TStatementOfFixedCostsTemplate::BlockLines(const TBreakdown& B, const TFRCPart& Part, int Block)
{
    std::vector<TBlockLine> Lines;
    TGridList* List = BlockList(Part, Block);
    for (int i = 0; i < List->Count(); ++i)
        if (auto* L = dynamic_cast<TFRCSchItem*>(List->GetItem(i)))
            Lines.push_back({L, {}, {}});
    if (Block != bFixedCosts)
        return Lines;
    const TFixedCosts& FC = *B.FixedCosts();
    const TBreakdownSchedules& S = *B.Schedules();
    const QString Subtotal = QStringLiteral("Subtotal");
    if (FC.WantAdditionalClaimants())
        Lines.push_back({Part.AdditionalClaimants(), FC.AdditionalClaimantsSubtotal() ? Subtotal : QString(),
                         S.FRCProfitForACCalcStr()});
    if (FC.LondonWeighting())
        Lines.push_back(
            {Part.LondonWeighting(), FC.LondonWeightingSubtotal() ? Subtotal : QString(), S.FRCProfitForLWCalcStr()});
    if (Part.VatRate() > Currency())
        Lines.push_back(
            {Part.FRCVAT(), FC.VATSubtotal() ? QStringLiteral("Net fixed costs") : QString(), S.FRCProfitNetStr()});
    return Lines;
}

void TStatementOfFixedCostsTemplate::ApplyPageSettings(TExportingDocument* Doc)
{
    const TCostsBudgetExportOptions* P = ExportOptions()->CostsBudgetEP();
    SetPageTexts(P->Header(), P->Footer(), Doc);
    TFRCTemplate::ApplyPageSettings(Doc);
}

void TStatementOfFixedCostsTemplate::RTFExport(TExportingDocument* Doc)
{
    TFRCTemplate::RTFExport(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    SOFCSection([&] { ExportSectionARTF(Doc); });
    SOFCSection([&] { ExportSectionBRTF(Doc); });
    SOFCSection([&] {
        ExportSectionCRTF(Doc);
        RTF->Para(TRTFText::Fragment(QStringLiteral("\\par\\par\\par {\\fs16 ")) + Plain(kr::AppID()) +
                      TRTFText::Fragment(QStringLiteral("}")),
                  pkNone, paLeft);
    });
}

// Section A

void TStatementOfFixedCostsTemplate::ExportSectionARTF(TExportingDocument* Doc)
{
    auto* B = dynamic_cast<TBreakdown*>(Doc);
    if (!B)
        return;
    const TFixedCosts& FC = *B->FixedCosts();
    const int32_t Pad = CellPadding();
    auto Heading = [&](const TRTFText& First, const QString& Label, const QString& Value) {
        SOFCRow({{7920, xR, First}, {10789, xBox, Bold(Label)}, {SOFCFull, xBox, Plain(Value)}}, Pad);
    };
    Heading(Bold(QStringLiteral("STATEMENT OF FIXED COSTS")), QStringLiteral("Claim Number:"), B->CaseNo());
    Heading(Bold(FC.HearingStr()), QStringLiteral("In the:"), B->CourtTitle());
    Heading({}, QStringLiteral("Claimant(s):"), B->Claimants());
    Heading({}, QStringLiteral("Defendant(s):"), B->Defendants());
    if (const int Third = B->ThirdPartyCount(); Third > 0)
        Heading({}, Third == 1 ? QStringLiteral("Third Party:") : QStringLiteral("Third Parties:"),
                B->ThirdParties());
    SOFCRow({{SOFCFull, xNone, {}}}, Pad);
    SOFCRow({{2578, xNone, Bold(QStringLiteral("Party claiming:"))},
             {7920, xNone, Plain(B->ReceivingParties())},
             {10789, xNone, Bold(QStringLiteral("Table(s):"))},
             {SOFCFull, xNone, Plain(FC.TableStr())}},
            Pad);
    SOFCRow({{2578, xNone, Bold(QStringLiteral("Track:"))},
             {7920, xNone, Plain(FC.TrackStr())},
             {10789, xNone, TRTFText::Fragment(QStringLiteral("{\\b Band} (where appropriate):"))},
             {SOFCFull, xNone, Plain(FC.ComplexityBandStr())}},
            Pad);
    auto Value = [&](const TRTFText& First, const QString& Label, const QString& Amount) {
        SOFCRow({{2578, xNone, First}, {5051, xNone, Plain(Label)}, {7920, xNone, Plain(Amount), paRight},
                 {SOFCFull, xNone, {}}},
                Pad);
    };
    Value(Bold(QStringLiteral("Value of claim:")), QStringLiteral("Monetary:"), FC.MonetaryValueStr());
    Value({}, QStringLiteral("Non-Monetary (as per r45.45 or r45.50(2)):"), FC.NonMonetaryValueStr());
    Value({}, QStringLiteral("Total:"), FC.TotalValueStr());
    SOFCRow({{SOFCFull, xNone, {}}}, Pad);
    SOFCRow({{10789, xNone,
              Bold(QStringLiteral("Are you claiming costs under CPR r45.9, r45.10, r45.50(3) and/or r45.13?")) +
                  Plain(QStringLiteral("\r\nIf yes, provide an explanation in Section C and complete an N260."))},
             {SOFCFull, xNone, Plain(FC.AdditionalCostsStr())}},
            Pad);
    SOFCRow({{SOFCFull, xB, Bold(QStringLiteral("SECTION  A")), paCentre}}, Pad);
    SOFCRow({{SOFCFull, xBox, Bold(QStringLiteral("Receiving party to complete:"))}}, Pad);
    SOFCRow({{2578, xBox, Plain(QStringLiteral("Item No."))},
             {5051, xBox, Plain(QStringLiteral("Stage or rule"))},
             {10789, xBox, Plain(QStringLiteral("Item claimed"))},
             {14186, xBox, Plain(QStringLiteral("Calculation (where appropriate)"))},
             {SOFCFull, xBox, Plain(QStringLiteral("Sum claimed")), paRight}},
            Pad);
    int ItemNo = 0;
    for (int Block : {bFixedCosts, bDisbursements, bCourtFees})
        ExportSectionABlockRTF(*B, Block, ItemNo);
    SOFCRow({{14186, xBox, Bold(QStringLiteral("Total costs claimed")), paRight},
             {SOFCFull, xBox, Bold(B->Schedules()->FRCTotalStr()), paRight}},
            Pad);
    SOFCRow({{SOFCFull, xNone,
              WithBreak(QStringLiteral(
                  "I believe that the costs stated within this statement are correct. The fees of any specialist "
                  "legal representative and disbursements have been incurred in the amounts stated above and will "
                  "be paid to the persons stated."))}},
            Pad);
    SOFCRow({{5051, xNone, WithBreak(QStringLiteral("Signed:"))},
             {10789, xNone, {}},
             {14186, xNone, Plain(QStringLiteral("Dated:"))},
             {SOFCFull, xNone, {}}},
            Pad);
    SOFCRow({{5051, xNone, WithBreak(QStringLiteral("Name of legal representative signing:"))},
             {10789, xNone, {}},
             {SOFCFull, xNone, {}}},
            Pad);
    SOFCRow({{5051, xNone, WithBreak(QStringLiteral("Name of firm:"))},
             {10789, xNone, Plain(B->SolicitorName())},
             {SOFCFull, xNone, {}}},
            Pad);
}

void TStatementOfFixedCostsTemplate::ExportSectionABlockRTF(TBreakdown& B, int Block, int& ItemNo)
{
    TFRCPart* Part = FirstPart(B);
    if (!Part)
        return;
    SOFCRow({{SOFCFull, xBox, Bold(SectionATitle(Block))}}, CellPadding());
    int Rows = 0;
    const Currency Rate = Part->VatRate();
    for (const TBlockLine& L : BlockLines(B, *Part, Block)) {
        if (!L.SubtotalLabel.isEmpty())
            ExportSectionATotalLineRTF(L.SubtotalLabel, L.SubtotalAmount);
        if (L.Line == Part->FRCVAT())
            // The VAT at the rate on the net fixed costs, as the schedules
            // work it.
            ExportSectionALineRTF(nullptr, ItemNo, VatDescription(Rate),
                                  Rate.ToPlainText(0) + QStringLiteral("% of \u00A3") +
                                      B.Schedules()->FRCProfitNetStr(),
                                  FormatMoneyPattern(B.Schedules()->FRCProfitVat(), QString(), 0));
        else
            ExportSectionALineRTF(L.Line, ItemNo);
        ++Rows;
    }
    for (; Rows < MinimumRows(Block); ++Rows)
        ExportSectionALineRTF(nullptr, ItemNo);
    ExportSectionATotalLineRTF(TotalLabel(Block), BlockTotalStr(B, Block));
}

void TStatementOfFixedCostsTemplate::ExportSectionALineRTF(const TFRCSchItem* Line, int& ItemNo,
                                                           const QString& Description, const QString& Calculation,
                                                           const QString& Amount)
{
    ++ItemNo;
    SOFCRow({{2578, xBox, Plain(QString::number(ItemNo))},
             {5051, xBox, Plain(Line ? Line->Rule() : QString())},
             {10789, xBox, Plain(Line ? Line->Description() : Description)},
             {14186, xBox, Plain(Line ? Line->Calculation() : Calculation)},
             {SOFCFull, xBox, Plain(Line ? Line->FRCAmountStr() : Amount), paRight}},
            CellPadding());
}

void TStatementOfFixedCostsTemplate::ExportSectionATotalLineRTF(const QString& Label, const QString& Amount)
{
    SOFCRow({{14186, xBox, Bold(Label)}, {SOFCFull, xBox, Bold(Amount), paRight}}, CellPadding());
}

// Section B

namespace {
constexpr int32_t SectionBEdges[] = {1600, 2937, 6435, 7720, 11218, 12503, SOFCFull};
}

void TStatementOfFixedCostsTemplate::ExportSectionBRTF(TExportingDocument* Doc)
{
    auto* B = dynamic_cast<TBreakdown*>(Doc);
    if (!B)
        return;
    const int32_t Pad = CellPadding();
    const int32_t* E = SectionBEdges;
    SOFCRow({{SOFCFull, xNone, Bold(QStringLiteral("SECTION B")), paCentre}}, Pad);
    SOFCRow({{6435, xBox, Bold(QStringLiteral("Summary of amounts claimed (to be completed by the receiving party)"))},
             {11218, xBox,
              Bold(QStringLiteral("Paying party's response (to be completed by the paying party pursuant to CPR "
                                  "r45.64 or where the court directs a response):"))},
             {SOFCFull, xBox, Bold(QStringLiteral("Court's decision"))}},
            Pad);
    SOFCRow({{E[0], xBox, Plain(QStringLiteral("Item No."))},
             {E[1], xBox, Plain(QStringLiteral("Sum Claimed"))},
             {E[2], xBox, Plain(QStringLiteral("Explanation"))},
             {E[3], xBox, Plain(QStringLiteral("Sum"))},
             {E[4], xBox, Plain(QStringLiteral("Explanation (where sum is not agreed)"))},
             {E[5], xBox, Plain(QStringLiteral("Amount"))},
             {E[6], xBox, Plain(QStringLiteral("Reason(s)"))}},
            Pad);
    int ItemNo = 0;
    for (int Block : {bFixedCosts, bDisbursements, bCourtFees})
        ExportSectionBBlockRTF(*B, Block, ItemNo);
    SOFCRow({{E[0], xBox, Bold(QStringLiteral("Total:"))},
             {E[1], xBox, Bold(B->Schedules()->FRCTotalStr()), paRight},
             {E[2], xBox, {}},
             {E[3], xBox, {}},
             {E[4], xBox, {}},
             {E[5], xBox, {}},
             {E[6], xBox, {}}},
            Pad);
    SOFCRow({{SOFCFull, xNone, Plain(QStringLiteral("\r\n"))}}, Pad);
    SOFCRow({{7720, xNone, WithBreak(QStringLiteral("Paying party's representative's signature when serving response:"))},
             {11218, xNone, Plain(QStringLiteral("Signed:"))},
             {SOFCFull, xNone, Plain(QStringLiteral("Dated:"))}},
            Pad);
    SOFCRow({{7720, xNone, Plain(QStringLiteral("Name of legal representative signing:"))},
             {SOFCFull, xNone, Plain(QStringLiteral("Name of firm:"))}},
            Pad);
}

void TStatementOfFixedCostsTemplate::ExportSectionBBlockRTF(TBreakdown& B, int Block, int& ItemNo)
{
    TFRCPart* Part = FirstPart(B);
    if (!Part)
        return;
    SOFCRow({{SOFCFull, xBox, Bold(SectionBTitle(Block))}}, CellPadding());
    int Rows = 0;
    for (const TBlockLine& L : BlockLines(B, *Part, Block)) {
        ExportSectionBLineRTF(L.Line, ItemNo);
        ++Rows;
    }
    for (; Rows < MinimumRows(Block); ++Rows)
        ExportSectionBLineRTF(nullptr, ItemNo);
    const int32_t* E = SectionBEdges;
    SOFCRow({{E[0], xBox, Bold(QStringLiteral("Subtotal"))},
             {E[1], xBox, Bold(BlockTotalStr(B, Block)), paRight},
             {E[2], xBox, {}},
             {E[3], xBox, {}},
             {E[4], xBox, {}},
             {E[5], xBox, {}},
             {E[6], xBox, {}}},
            CellPadding());
}

void TStatementOfFixedCostsTemplate::ExportSectionBLineRTF(const TFRCSchItem* Line, int& ItemNo)
{
    ++ItemNo;
    const int32_t* E = SectionBEdges;
    SOFCRow({{E[0], xBox, Plain(QString::number(ItemNo))},
             {E[1], xBox, Plain(Line ? Line->FRCAmountStr() : QString()), paRight},
             // The explanation is RTF already: escaped once, by the line.
             {E[2], xBox, TRTFText::Fragment(Line ? Line->Explanation() : QString())},
             {E[3], xBox, {}},
             {E[4], xBox, {}},
             {E[5], xBox, {}},
             {E[6], xBox, {}}},
            CellPadding());
}

// Section C

void TStatementOfFixedCostsTemplate::ExportSectionCRTF(TExportingDocument* Doc)
{
    auto* B = dynamic_cast<TBreakdown*>(Doc);
    if (!B)
        return;
    const int32_t Pad = CellPadding();
    SOFCRow({{SOFCFull, xNone, Bold(QStringLiteral("SECTION C")), paCentre}}, Pad);
    SOFCRow({{SOFCFull, xNone,
              Plain(QStringLiteral("Claim for costs under CPR 45.9, 45.10, 45.50(3) and/or 45.13 (where appropriate)"))}},
            Pad);
    SOFCRow({{SOFCFull, xNone, {}}}, Pad);
    SOFCRow({{SOFCFull, xNone, Plain(QStringLiteral("Basis for receiving party's claim:"))}}, Pad);
    QString Narrative = B->Narrative();
    // The box shows at least five lines.
    if (const int Blocks = int(Narrative.size() / 180); Blocks <= 4)
        Narrative += QStringLiteral("\r\n").repeated(5 - Blocks);
    SOFCRow({{SOFCFull, xBox, Plain(Narrative)}}, Pad);
    SOFCRow({{SOFCFull, xNone, {}}}, Pad);
    SOFCRow({{SOFCFull, xNone,
              Plain(QStringLiteral("Paying party's response: to be provided pursuant to CPR r45.64(4)(b) or where the "
                                   "court directs a response"))}},
            Pad);
    SOFCRow({{SOFCFull, xBox, Plain(QStringLiteral("\r\n\r\n\r\n"))}}, Pad);
}
