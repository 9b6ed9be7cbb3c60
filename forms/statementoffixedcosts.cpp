/*
 * Writes the statement of fixed costs of a breakdown in two forms, as RTF and as a workbook of
 * three sheets. Both take their items block by block from BlockLines, so Sections A and B show the
 * same items under the same numbers. In the workbook Section A has to be written first: it records
 * its rows in the lines, in the section info and in FSectionAValues, and Section B builds its
 * formulas and their stored results from these. Section C holds the narrative and room for the
 * reply. The small row and cell helpers fetch the current writer themselves and do nothing when
 * there is none.
 */
#include "forms/statementoffixedcosts.h"

#include "core/calc/fixedcosts.h"
#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/model/templateclasses.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "writers/rtfengine.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"

#include <initializer_list>
#include <string>

namespace {

constexpr int32_t SOFCLeft = 500;
// The right edge on which each table row of the statement ends, so that rows with different
// numbers of cells still line up on the right.
constexpr int32_t SOFCFull = 16000;
constexpr int32_t SOFCBoxWidth = 15;

// Bits, to be combined with |. xBox is 1 + 2 + 4 + 8 = 15; that SOFCBoxWidth is also 15 is a
// coincidence, as it is a line width.
enum TSOFCSides : uint8_t { xNone = 0, xL = 1, xR = 2, xT = 4, xB = 8, xBox = 15 };

// One cell of an RTF row. Edge is the position of the cell's right side, not its width, so edges
// must rise along a row: 2578 followed by 7920 makes a second cell 5342 wide.
struct TSOFCCell
{
    int32_t Edge;
    uint8_t Sides;
    TRTFText Text;
    TParagraphAlignment Align = paLeft;
};

TRTFText Plain(const QString& s) { return TRTFText::Plain(s); }
// The braces form an RTF group, which ends the bold with this text. They go in as ready RTF, while
// the text itself goes through Plain so that braces or backslashes in it are not read as RTF.
TRTFText Bold(const QString& s)
{
    return TRTFText::Fragment(QStringLiteral("{\\b ")) + TRTFText::Plain(s) + TRTFText::Fragment(QStringLiteral("}"));
}
// Ends with a line break (CR LF, which the writer turns into one).
TRTFText WithBreak(const QString& s) { return TRTFText::Plain(s + QStringLiteral("\r\n")); }

// Writes one table row in three steps. RTF wants the definitions of a row's cells before their
// contents, hence the two passes over the same list; the contents must come in the same order as
// the definitions.
void SOFCRow(std::initializer_list<TSOFCCell> Cells, int32_t Padding)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // Turns one side bit into a line width, with -1 for a side without a line. A cell with xR
    // alone passes -1, 15, -1, -1 for left, right, top and bottom.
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
    // The destructor ends the section when Write returns and also when it throws. The guard is
    // made after StartSection, so it never ends a section that was not started.
    struct TEnd
    {
        TkrRTFEngine* RTF;
        ~TEnd() { RTF->EndSection(false); }
    } End{RTF};
    Write();
}

// Null when there are no schedules, no parts, or a first part of another type. The block writers
// then return before writing even a heading. A part found here also proves that Schedules() is not
// null, which BlockLines and BlockTotalStr depend on.
TFRCPart* FirstPart(const TBreakdown& B)
{
    TBreakdownSchedules* S = B.Schedules();
    return S && S->PartCount() > 0 ? dynamic_cast<TFRCPart*>(S->Part(0)) : nullptr;
}

// Court fees are the default branch here and in the title and total functions below, so a block
// value added to the enum would be treated as court fees until each of these switches knows it.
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
    // Built on the first call and kept for the life of the program. Asking the parent class for
    // its own info here means the parent's is ready whatever the order of initialisation between
    // source files.
    static const TkrClassInfo Info{"TStatementOfFixedCostsTemplate", &TFRCTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TStatementOfFixedCostsTemplate::ClassType() const { return StaticClass(); }

// Makes the class known and ties its name to a factory. The name is taken from the class info, so
// that both registrations agree on it.
void kr::RegisterFixedCostsTemplateClasses()
{
    kr::RegisterClass(TStatementOfFixedCostsTemplate::StaticClass());
    kr::RegisterTemplateClass(TStatementOfFixedCostsTemplate::StaticClass().ClassName(),
                              &kr::MakeTemplate<TStatementOfFixedCostsTemplate>);
}

// Differs from SectionBTitle in the disbursements heading, which here carries the note on VAT;
// change the two separately.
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

// The schedules' own totals as text, for the RTF. The workbook does not use them, since it sums
// its own rows by formula. Schedules() must not be null.
QString TStatementOfFixedCostsTemplate::BlockTotalStr(const TBreakdown& B, int Block)
{
    const TBreakdownSchedules& S = *B.Schedules();
    switch (Block) {
    case bFixedCosts: return S.FRCProfitTotalStr();
    case bDisbursements: return S.FRCDisbsTotalStr();
    default: return S.FRCCourtFeesTotalStr();
    }
}

// A rate that prints as 20 gives "VAT @ 20%".
QString TStatementOfFixedCostsTemplate::VatDescription(Currency Rate)
{
    return QStringLiteral("VAT @ ") + Rate.ToPlainText(0) + QStringLiteral("%");
}

// The items of one block in the order they are shown, for both sections and both formats. A
// subtotal label means that a subtotal row goes above that line. The amount beside it serves the
// RTF only, because the workbook writes a formula there. The entries borrow their lines from the
// part, and repeated calls return the same objects, which lets Section B read the row numbers
// Section A stored in them.
std::vector<TStatementOfFixedCostsTemplate::TBlockLine>
TStatementOfFixedCostsTemplate::BlockLines(const TBreakdown& B, const TFRCPart& Part, int Block)
{
    std::vector<TBlockLine> Lines;
    TGridList* List = BlockList(Part, Block);
    for (int i = 0; i < List->Count(); ++i)
        if (auto* L = dynamic_cast<TFRCSchItem*>(List->GetItem(i)))
            Lines.push_back({L, {}, {}});
    // Only the fixed costs block has the further lines for additional claimants, London weighting
    // and VAT.
    if (Block != bFixedCosts)
        return Lines;
    const TFixedCosts& FC = *B.FixedCosts();
    const TBreakdownSchedules& S = *B.Schedules();
    const QString Subtotal = QStringLiteral("Subtotal");
    // The order matters, as each subtotal covers what stands above it: the claimants' line is
    // worked on the plain lines, the weighting follows it, and VAT comes last on the net sum. An
    // empty label leaves the subtotal row out but keeps the line.
    if (FC.WantAdditionalClaimants())
        Lines.push_back({Part.AdditionalClaimants(), FC.AdditionalClaimantsSubtotal() ? Subtotal : QString(),
                         S.FRCProfitForACCalcStr()});
    if (FC.LondonWeighting())
        Lines.push_back(
            {Part.LondonWeighting(), FC.LondonWeightingSubtotal() ? Subtotal : QString(), S.FRCProfitForLWCalcStr()});
    // A rate of zero gives no VAT line at all, and with it no "Net fixed costs" row.
    if (Part.VatRate() > Currency())
        Lines.push_back(
            {Part.FRCVAT(), FC.VATSubtotal() ? QStringLiteral("Net fixed costs") : QString(), S.FRCProfitNetStr()});
    return Lines;
}

void TStatementOfFixedCostsTemplate::ApplyPageSettings(TExportingDocument* Doc)
{
    // Header and footer are those of the costs budget options; the statement has no option group
    // of its own here.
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
    // Each section starts on a new page. The document is passed on as it came, and each writer
    // checks for itself that it is a breakdown.
    SOFCSection([&] { ExportSectionARTF(Doc); });
    SOFCSection([&] { ExportSectionBRTF(Doc); });
    SOFCSection([&] {
        ExportSectionCRTF(Doc);
        // The application's identifier closes the last page. It is written inside the third
        // section, before that section ends, so it stays on the same page flow. \fs16 counts in
        // half-points, which makes it 8 point.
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
    // The same padding goes into each row of the section, so that rows, which are written as
    // separate tables lines, keep their text aligned.
    const int32_t Pad = CellPadding();
    // Title text on the left and a boxed label and value on the right. The first cell has a right
    // line only, which doubles as the left side of the label's box.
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
    // The first column is filled on the first of the three rows only; the others pass an empty
    // text to keep the columns in place.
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
    // Runs on through the three blocks by reference, so numbers do not start again: if the fixed
    // costs take items 1 to 6, the disbursements begin at 7.
    int ItemNo = 0;
    for (int Block : {bFixedCosts, bDisbursements, bCourtFees})
        ExportSectionABlockRTF(*B, Block, ItemNo);
    SOFCRow({{14186, xBox, Bold(QStringLiteral("Total costs claimed")), paRight},
             {SOFCFull, xBox, Bold(B->Schedules()->FRCTotalStr()), paRight}},
            Pad);
    // The trailing break of WithBreak leaves an empty line under the text; in the rows below it
    // makes space to sign and write.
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

// Writes heading, lines, padding and total of one block. Subtotal rows take no item number and do
// not count towards the minimum, so turning subtotals on changes neither the numbering nor the
// number of blank rows.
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
        // The VAT line is recognised by identity with the part's own object. It is passed on as
        // null, so that the texts made here are used instead of the line's own.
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
    // Fills the block up with numbered blank rows. With 2 lines and a minimum of 5, three are
    // added; with 5 or more lines, none.
    for (; Rows < MinimumRows(Block); ++Rows)
        ExportSectionALineRTF(nullptr, ItemNo);
    ExportSectionATotalLineRTF(TotalLabel(Block), BlockTotalStr(B, Block));
}

// With a line, its own texts are used and the three strings are ignored. Without one, the strings
// are shown, and when they are left empty the row is blank but still numbered. The rule column has
// no substitute text and stays empty then.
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
// Right edges of the seven columns, in three groups: 0 to 2 the claim, 3 and 4 the response, 5 and
// 6 the court's decision. The group headings use 6435 and 11218 as plain numbers, and the
// signature rows 7720 and 11218, so these have to change together with the array.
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
    // The same blocks in the same order as in Section A, counted from a fresh zero. This is what
    // makes item 4 here the item 4 there.
    for (int Block : {bFixedCosts, bDisbursements, bCourtFees})
        ExportSectionBBlockRTF(*B, Block, ItemNo);
    // Only the claimed sum is filled in; the columns for the paying party and the court stay empty
    // to be completed later.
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

// Repeats the lines and the padding of Section A but leaves out its subtotal rows. Both must count
// rows against the same MinimumRows, or the item numbers of the following blocks would drift
// apart.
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

// A null line gives a numbered row with empty cells. The last four columns are empty in either
// case.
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
    // The length is measured in steps of 180 characters, and short texts get line breaks added. An
    // empty narrative gets 5, one of 400 characters counts as 2 steps and gets 3, and from 900
    // characters on nothing is added.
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
    // The breaks hold the box open as writing space; an empty cell would shrink to one line.
    SOFCRow({{SOFCFull, xBox, Plain(QStringLiteral("\r\n\r\n\r\n"))}}, Pad);
}

// ---- Workbook -------------------------------------------------------------

namespace {

constexpr TColor SOFCWhite = 0xFFFFFF;
// Thousands separators and two decimals: 1234.5 shows as 1,234.50.
const QString Money = QStringLiteral("#,##0.00");

// Any character other than T and D means no line, which is how the '0' in the border strings
// works.
TXLSLineType SOFCLine(char c) { return c == 'T' ? xltThin : c == 'D' ? xltDouble : xltNone; }

// The look of one cell. Borders is a borrowed pointer and must have at least four characters, as
// the writers below read indexes 0 to 3; a string built at run time has to outlive the call that
// uses it. "TDTD" reads as thin left, double right, thin top, double bottom.
struct TXCell
{
    const char* Borders = "0000"; // left, right, top, bottom: 0 none, T thin, D double
    bool Bold = false;
    TXLSHorizontalAlignment Align = xhaLeft;
    QString Format;
    bool Italic = false;
};

// Columns and rows count from 1, so column 6 is F in the formulas. An empty TXLValue still writes
// the cell's borders, which is why blank cells are put explicitly.
void XPut(int Col, int Row, const kr::TXLValue& Value, const TXCell& C)
{
    if (TkrXLSEngine* W = kr::ExportXLSWriter())
        W->Cell(Col, Row, Value, C.Format, true, C.Align, xvaTop, SOFCLine(C.Borders[0]), SOFCLine(C.Borders[1]),
                SOFCLine(C.Borders[2]), SOFCLine(C.Borders[3]), SOFCWhite, QString(), 10, C.Bold, C.Italic);
}

// Result is stored with the formula as its last known value. A program that shows the file without
// recalculating displays this number, so callers have to work out the same sum as the formula.
void XFormula(int Col, int Row, const QString& Formula, double Result, const TXCell& C)
{
    if (TkrXLSEngine* W = kr::ExportXLSWriter())
        W->Formula(Col, Row, Formula, kr::TXLValue(Result), C.Format, true, C.Align, xvaTop, SOFCLine(C.Borders[0]),
                   SOFCLine(C.Borders[1]), SOFCLine(C.Borders[2]), SOFCLine(C.Borders[3]), SOFCWhite, QString(), 10,
                   C.Bold, C.Italic);
}

// Joins cells of one row. The cells under the merge are written one by one as well, since the
// frame of a merged area is drawn from the borders of its single cells.
void XMerge(int Row, int From, int To)
{
    if (TkrXLSEngine* W = kr::ExportXLSWriter())
        W->HMerge(Row, From, To);
}

void XHeight(int Row, int32_t Height)
{
    if (TkrXLSEngine* W = kr::ExportXLSWriter())
        W->RowHeight(Row, Height);
}

// The sheet's own settings every sheet writer starts with.
void XSheetStart(int n)
{
    TkrXLSEngine* W = kr::ExportXLSWriter();
    if (!W)
        return;
    // The cell helpers write to the active sheet, so this must come before any of them.
    W->SetActiveSheet(n);
    // Section B refers to blank rows of Section A and sums columns nobody has filled yet; those
    // formulas yield 0, and hiding zeros keeps such cells looking empty.
    W->Workbook().Active().SetHideZeros(true);
    W->DefaultColWidth(2340);
}

double ToNumber(Currency C) { return C.ToDouble(); }

// A whole number as a number, anything else as text.
kr::TXLValue NumberOrText(const QString& s)
{
    // "12" is stored as the number 12, "12 and 14" as text. An empty text fails the conversion and
    // stays text. Storing a plain number as text would make a spreadsheet flag the cell.
    bool Ok = false;
    const int N = s.toInt(&Ok);
    return Ok ? kr::TXLValue(N) : kr::TXLValue(s);
}

QString Ref(const char* Col, int Row) { return QString::fromLatin1(Col) + QString::number(Row); }

} // namespace

void TStatementOfFixedCostsTemplate::XLSExport(TExportingDocument* Doc, bool)
{
    // The styles and page settings of the template base, without its RTF.
    TFRCTemplate::RTFExport(Doc);
    TkrXLSEngine* W = kr::ExportXLSWriter();
    if (!W)
        return;
    // Each export starts from no rows: nothing of an earlier one is
    // referred to.
    FFCSection = FDisbSection = FCFSection = TSectionInfo();
    FBlock = nullptr;
    FSectionAValues.clear();
    kr::TWorkbook& Book = W->Workbook();
    // Three sheets, matching the loop below, which addresses them as 1 to 3.
    Book.NewFile(3);
    Book.RedefineBuiltInStyles(kr::StatementBuiltInStyles());
    W->SetDefaultFontSize(10);
    // "Section A" is repeated inside the formulas of ExportSectionBLineXLS; renaming the sheet
    // here alone would break those references.
    const QString Names[] = {QStringLiteral("Section A"), QStringLiteral("Section B"), QStringLiteral("Section C")};
    for (int n = 1; n <= 3; ++n) {
        SetUpSheet(Names[n - 1], n);
        Book.Active().SetHideGridLines(true);
    }
    // A document that is not a breakdown still gives a workbook with three named, empty sheets.
    if (auto* B = dynamic_cast<TBreakdown*>(Doc)) {
        // Section B's formulas refer to the rows Section A records.
        ExportSectionAXLS(*B);
        ExportSectionBXLS(*B);
        ExportSectionCXLS(*B);
    }
    // The file opens on Section A instead of the sheet written last.
    W->SetActiveSheet(1);
}

// Needs a writer, which XLSExport has checked for before calling. The sheet is made active first
// because SetUpSheetPrinting works on whichever sheet is active.
void TStatementOfFixedCostsTemplate::SetUpSheet(const QString& Name, int n)
{
    TkrXLSEngine* W = kr::ExportXLSWriter();
    W->SetActiveSheet(n);
    kr::TWorksheet& Sheet = W->Workbook().Active();
    Sheet.SetName(Name);
    kr::TXLPageSetup& P = Sheet.PageSetup();
    P.View = xvtNormal;
    P.ShowRuler = P.ShowWhiteSpace = true;
    P.Zoom = P.ZoomNormal = P.ZoomPageLayout = P.ZoomPageBreak = 100;
    SetUpSheetPrinting();
}

void TStatementOfFixedCostsTemplate::SetUpSheetPrinting()
{
    kr::ApplyStatementPageSetup(kr::ExportXLSWriter()->Workbook().Active().PageSetup());
}

// Row is the last row written, and each step moves it on before writing. The position of
// everything below the parties depends on whether there is a third party. Without one, "Party
// claiming" stands on row 6, the column headings on 16, the title of the first block on 17 and its
// first line on 18.
void TStatementOfFixedCostsTemplate::ExportSectionAXLS(TBreakdown& B)
{
    TkrXLSEngine* W = kr::ExportXLSWriter();
    XSheetStart(1);
    W->Workbook().Active().SetHideGridLines(true);
    const int32_t Widths[] = {4032, 4800, 5568, 5568, 6592, 3520};
    for (int c = 0; c < 6; ++c)
        W->ColWidth(c + 1, Widths[c]);
    const TFixedCosts& FC = *B.FixedCosts();
    const TXCell Box{"TTTT"};
    const TXCell BoxBold{"TTTT", true};
    const TXCell BoldCell{"0000", true};
    // Within this function the name Plain means this cell style and hides the RTF helper of the
    // same name.
    const TXCell Plain{};
    XPut(1, 1, QStringLiteral("STATEMENT OF FIXED COSTS"), BoldCell);
    XPut(4, 1, QStringLiteral("Claim Number:"), BoxBold);
    XPut(5, 1, B.CaseNo(), Box);
    XPut(6, 1, kr::TXLValue(), Box);
    XPut(1, 2, FC.HearingStr(), BoldCell);
    XPut(4, 2, QStringLiteral("In the"), BoxBold);
    XPut(5, 2, B.CourtTitle(), Box);
    XPut(6, 2, kr::TXLValue(), Box);
    XHeight(2, 500);
    for (int r : {1, 2}) {
        XMerge(r, 1, 2);
        XMerge(r, 5, 6);
    }
    int Row = 2;
    // Adds one row for a group of parties. The height grows with the number of names only from two
    // on: three claimants make a row 750 high, while a single one keeps the default.
    auto Party = [&](const QString& Label, const QString& Names, int Count) {
        ++Row;
        XPut(4, Row, Label, BoxBold);
        XPut(5, Row, Names, Box);
        XPut(6, Row, kr::TXLValue(), Box);
        XMerge(Row, 5, 6);
        if (Count > 1)
            XHeight(Row, Count * 250);
    };
    Party(QStringLiteral("Claimant(s):"), B.Claimants(), B.ClaimantCount());
    Party(QStringLiteral("Defendant(s):"), B.Defendants(), B.DefendantCount());
    if (const int Third = B.ThirdPartyCount(); Third > 0)
        Party(Third == 1 ? QStringLiteral("Third Party:") : QStringLiteral("Third Parties:"), B.ThirdParties(), Third);
    Row += 2;
    XPut(1, Row, QStringLiteral("Party claiming:"), BoldCell);
    XPut(2, Row, B.ReceivingParties(), Plain);
    XMerge(Row, 2, 3);
    XPut(5, Row, QStringLiteral("Table(s):"), BoldCell);
    XPut(6, Row, NumberOrText(FC.TableStr()), Plain);
    ++Row;
    XPut(1, Row, QStringLiteral("Track:"), BoldCell);
    XPut(2, Row, FC.TrackStr(), Plain);
    XPut(5, Row, QStringLiteral("Band (where appropriate):"), BoldCell);
    XPut(6, Row, FC.ComplexityBandStr(), Plain);
    const TXCell Amount{"0000", false, xhaRight, Money};
    // The row of the monetary value is kept for the sum two rows down. With V = 8 the total on row
    // 10 is =SUM(C8:C9).
    const int V = ++Row;
    XPut(1, Row, QStringLiteral("Value of claim:"), BoldCell);
    XPut(2, Row, QStringLiteral("Monetary"), Plain);
    XPut(3, Row, ToNumber(FC.MonetaryValue()), Amount);
    ++Row;
    XPut(2, Row, QStringLiteral("Non-Monetary (as per r45.45 or r45.50(2)):"), Plain);
    XPut(3, Row, ToNumber(FC.NonMonetaryValue()), Amount);
    XHeight(Row, 500);
    ++Row;
    XPut(2, Row, QStringLiteral("Total:"), Plain);
    XFormula(3, Row, QStringLiteral("=SUM(C%1:C%2)").arg(V).arg(V + 1), ToNumber(FC.TotalValue()), Amount);
    Row += 2;
    XPut(1, Row, QStringLiteral("Are you claiming costs under CPR r45.9, r45.10, r45.50(3) and/or r45.13?"), BoldCell);
    XPut(5, Row, FC.AdditionalCostsStr(), Plain);
    XMerge(Row, 1, 4);
    ++Row;
    XPut(1, Row, QStringLiteral("If yes, provide an explanation in Section C and complete an N260."), Plain);
    XHeight(Row, 500);
    XMerge(Row, 1, 4);
    ++Row;
    // The line under the title is also the top of the table. It is set on each of the six cells
    // before they are merged, so that it runs across the full width.
    XPut(1, Row, QStringLiteral("SECTION A"), TXCell{"000T", true, xhaCentre});
    for (int c = 2; c <= 6; ++c)
        XPut(c, Row, kr::TXLValue(), TXCell{"000T"});
    XMerge(Row, 1, 6);
    ++Row;
    XPut(1, Row, QStringLiteral("Receiving party to complete:"), TXCell{"T0TT", true});
    for (int c = 2; c <= 5; ++c)
        XPut(c, Row, kr::TXLValue(), TXCell{"00TT"});
    XPut(6, Row, kr::TXLValue(), TXCell{"0TTT"});
    XMerge(Row, 1, 6);
    ++Row;
    XPut(1, Row, QStringLiteral("Item No."), Box);
    XPut(2, Row, QStringLiteral("Stage or rule"), Box);
    XPut(3, Row, QStringLiteral("Item claimed"), TXCell{"T0TT"});
    XPut(4, Row, kr::TXLValue(), TXCell{"0TTT"});
    XMerge(Row, 3, 4);
    XPut(5, Row, QStringLiteral("Calculation (where appropriate)"), Box);
    XPut(6, Row, QStringLiteral("Sum claimed"), Box);
    XHeight(Row, 500);
    // Both counters go through the blocks by reference: each block continues on the row and with
    // the item number where the one before it stopped.
    int ItemNo = 0;
    for (int Block : {bFixedCosts, bDisbursements, bCourtFees})
        ExportSectionABlockXLS(B, Block, Row, ItemNo);
    ++Row;
    XPut(1, Row, QStringLiteral("Total costs claimed"), TXCell{"T0DD", true, xhaRight});
    for (int c = 2; c <= 4; ++c)
        XPut(c, Row, kr::TXLValue(), TXCell{"00DD"});
    XPut(5, Row, kr::TXLValue(), TXCell{"0TDD"});
    XMerge(Row, 1, 5);
    // The grand total adds the three block totals and not the whole column, which would count
    // lines and subtotals twice.
    const TXCell Total{"TTDD", true, xhaRight, Money};
    // Without a part no block has rows to sum.
    if (FFCSection.TotalARow > 0)
        XFormula(6, Row,
                 QStringLiteral("=SUM(F%1, F%2, F%3)")
                     .arg(FFCSection.TotalARow)
                     .arg(FDisbSection.TotalARow)
                     .arg(FCFSection.TotalARow),
                 ToNumber(B.Schedules()->FRCTotal()), Total);
    else
        XPut(6, Row, kr::TXLValue(), Total);
    Row += 2;
    XPut(1, Row,
         QStringLiteral("I believe that the costs stated within this statement are correct. The fees of any specialist "
                        "legal representative and disbursements have been incurred in the amounts stated above and "
                        "will be paid to the persons stated."),
         Plain);
    XMerge(Row, 1, 6);
    XHeight(Row, 500);
    ++Row;
    XPut(1, Row, QStringLiteral("Signed:"), Plain);
    XPut(5, Row, QStringLiteral("Dated:"), Plain);
    XMerge(Row, 1, 2);
    XHeight(Row, 500);
    ++Row;
    XPut(1, Row, QStringLiteral("Name of legal representative signing:"), Plain);
    XMerge(Row, 1, 2);
    ++Row;
    XPut(1, Row, QStringLiteral("Name of firm:"), Plain);
    XPut(3, Row, B.SolicitorName(), Plain);
    XMerge(Row, 1, 2);
    XMerge(Row, 3, 4);
}

// Writes one block and records where it put things: the first and last line for the sums, the
// first blank row and the total row for later formulas. Without a part it returns before recording
// anything, and the total row keeps its reset value, which the callers test.
void TStatementOfFixedCostsTemplate::ExportSectionABlockXLS(TBreakdown& B, int Block, int& Row, int& ItemNo)
{
    TFRCPart* Part = FirstPart(B);
    if (!Part)
        return;
    TSectionInfo& S = SectionInfo(Block);
    // SectionASubtotalFormula reads the block through this pointer, and its two subtotal fields
    // have to start afresh with each block. Otherwise the first sum here would reach back into the
    // block above.
    FBlock = &S;
    FHasSubtotal = false;
    FLastSubtotalRow = 0;
    ++Row;
    XPut(1, Row, SectionATitle(Block), TXCell{"T0DT", true});
    for (int c = 2; c <= 5; ++c)
        XPut(c, Row, kr::TXLValue(), TXCell{"00DT", true});
    XPut(6, Row, kr::TXLValue(), TXCell{"0TDT", true});
    XMerge(Row, 1, 6);
    // A starting value for a block without lines: the sum then covers the title row, whose amount
    // cell is empty, and gives 0 where a backward range would make no sense.
    S.FirstRow = Row;
    int Rows = 0;
    for (const TBlockLine& L : BlockLines(B, *Part, Block)) {
        // The three further lines are told apart by identity with the part's own objects, as they
        // may have a subtotal above them.
        const bool Extra = L.Line == Part->AdditionalClaimants() || L.Line == Part->LondonWeighting() ||
                           L.Line == Part->FRCVAT();
        if (!Extra) {
            if (Rows == 0)
                S.FirstRow = Row + 1;
            ExportSectionALineXLS(L.Line, Block, Row, ItemNo);
            S.LastRow = Row;
        } else {
            // The subtotal must be written before the line is, since it sums the rows above itself
            // and moves Row on by one.
            if (!L.SubtotalLabel.isEmpty())
                ExportSectionATotalLineXLS(L.SubtotalLabel, false, Row);
            ExportSectionALineXLS(L.Line, Block, Row, ItemNo);
            // Without a subtotal the line simply extends the range of the next sum. With one, the
            // next sum starts from the subtotal row, so LastRow is no longer needed.
            if (L.SubtotalLabel.isEmpty())
                S.LastRow = Row;
        }
        ++Rows;
    }
    if (Rows == 0)
        S.LastRow = Row;
    for (; Rows < MinimumRows(Block); ++Rows) {
        ExportSectionALineXLS(nullptr, Block, Row, ItemNo);
        // Only the first blank row is kept. The blank rows follow each other without a gap, so
        // Section B finds the others by counting on from it.
        if (S.FirstBlankRow < 0)
            S.FirstBlankRow = Row;
    }
    ExportSectionATotalLineXLS(TotalLabel(Block), true, Row);
    S.TotalARow = Row;
    FBlock = nullptr;
}

// Gives the formula for a subtotal or total on the given row and the value it yields. The first
// sum of a block covers its lines; each later one covers the previous subtotal and what came after
// it. With lines on 18 to 20, the subtotal on 21 is =SUM(F18:F20); a claimants' line follows on
// 22, and the next subtotal on 23 is =SUM(F21:F22). The call changes state, so it may be made only
// once per row.
QString TStatementOfFixedCostsTemplate::SectionASubtotalFormula(int Row, double& Result)
{
    int From = 0, To = 0;
    if (!FHasSubtotal) {
        From = FBlock->FirstRow;
        To = FBlock->LastRow;
    } else {
        From = FLastSubtotalRow;
        To = Row - 1;
    }
    FHasSubtotal = true;
    FLastSubtotalRow = Row;
    Result = 0;
    // Adds the same rows from the recorded amounts. Subtotals are recorded too, so a sum that
    // starts from one comes out right. Rows beyond the end of the list count as nothing.
    for (int r = From; r <= To && r < int(FSectionAValues.size()); ++r)
        Result += FSectionAValues[size_t(r)];
    return QStringLiteral("=SUM(F%1:F%2)").arg(From).arg(To);
}

void TStatementOfFixedCostsTemplate::ExportSectionATotalLineXLS(const QString& Label, bool DoubleBottom, int& Row)
{
    ++Row;
    const char Bottom = DoubleBottom ? 'D' : 'T';
    // Four border strings for the left, middle, right and amount cells, differing in the bottom
    // line. They are named variables because TXCell keeps only the pointer.
    const std::string A = std::string("T0T") + Bottom, Mid = std::string("00T") + Bottom,
                      E = std::string("0TT") + Bottom, F = std::string("TTT") + Bottom;
    XPut(1, Row, Label, TXCell{A.c_str(), true, xhaRight});
    for (int c = 2; c <= 4; ++c)
        XPut(c, Row, kr::TXLValue(), TXCell{Mid.c_str()});
    XPut(5, Row, kr::TXLValue(), TXCell{E.c_str()});
    XMerge(Row, 1, 5);
    double Result = 0;
    const QString Formula = SectionASubtotalFormula(Row, Result);
    XFormula(6, Row, Formula, Result, TXCell{F.c_str(), true, xhaRight, Money});
    // The list is indexed by sheet row. Growing it fills the rows between, such as block titles,
    // with 0, so they add nothing to a sum.
    if (FSectionAValues.size() <= size_t(Row))
        FSectionAValues.resize(size_t(Row) + 1);
    FSectionAValues[size_t(Row)] = Result;
}

// Writes one numbered line, or a blank one when Line is null, and leaves two traces for later: the
// amount by row for the stored results of the formulas, and the row in the line itself for the
// references from Section B.
void TStatementOfFixedCostsTemplate::ExportSectionALineXLS(TFRCSchItem* Line, int Block, int& Row, int& ItemNo)
{
    ++Row;
    ++ItemNo;
    const TXCell Box{"TTTT"};
    XPut(1, Row, ItemNo, Box);
    XPut(2, Row, Line ? Line->Rule() : QString(), Box);
    XPut(3, Row, Line ? Line->Description() : QString(), TXCell{"T0TT"});
    XPut(4, Row, kr::TXLValue(), TXCell{"0TTT"});
    XMerge(Row, 3, 4);
    XPut(5, Row, Line ? Line->Calculation() : QString(), Box);
    const TXCell Amount{"TTTT", false, xhaRight, Money};
    const double Value = Line ? ToNumber(Line->FRCAmount()) : 0;
    // A blank line gets an empty cell, not a 0, although 0 is what is recorded for it.
    XPut(6, Row, Line ? kr::TXLValue(Value) : kr::TXLValue(), Amount);
    if (FSectionAValues.size() <= size_t(Row))
        FSectionAValues.resize(size_t(Row) + 1);
    FSectionAValues[size_t(Row)] = Value;
    // Estimates the wrapped lines at 50 characters each: a description of 120 characters gives 120
    // / 50 + 1 = 3 and a height of 750. Up to 49 characters the default height stays.
    if (Line && Block != bFixedCosts)
        if (const int Lines = int(Line->Description().size() / 50) + 1; Lines > 1)
            XHeight(Row, Lines * 250);
    if (Line)
        Line->SetSectionARow(Row);
}

// Uses the rows recorded by ExportSectionAXLS in the same export and must run after it. Double
// lines mark off the three groups of columns, claim, response and decision; the cells on both
// sides of such a border name it, so they have to be changed in pairs.
void TStatementOfFixedCostsTemplate::ExportSectionBXLS(TBreakdown& B)
{
    TkrXLSEngine* W = kr::ExportXLSWriter();
    XSheetStart(2);
    const int32_t Widths[] = {2240, 3008, 7872, 3008, 7872, 3008, 7872};
    for (int c = 0; c < 7; ++c)
        W->ColWidth(c + 1, Widths[c]);
    XPut(1, 1, QStringLiteral("SECTION B"), TXCell{"0000", true, xhaCentre});
    XMerge(1, 1, 7);
    XPut(1, 2, QStringLiteral("Summary of amounts claimed (to be completed by the receiving party)"), TXCell{"T0TT", true});
    XPut(2, 2, kr::TXLValue(), TXCell{"00TT", true});
    XPut(3, 2, kr::TXLValue(), TXCell{"0DTT", true});
    XPut(4, 2,
         QStringLiteral("Paying party's response (to be completed by the paying party pursuant to CPRr45.64 or where "
                        "the court directs a response)"),
         TXCell{"D0TT", true});
    XPut(5, 2, kr::TXLValue(), TXCell{"0DTT", true});
    XPut(6, 2, QStringLiteral("Court's decision"), TXCell{"DDTT", true});
    XPut(7, 2, kr::TXLValue(), TXCell{"0DTT", true});
    XMerge(2, 1, 3);
    XMerge(2, 4, 5);
    XMerge(2, 6, 7);
    XHeight(2, 750);
    const char* Heads[] = {"Item No.", "Sum claimed", "Explanation", "Sum", "Explanation (where sum is not agreed)",
                           "Amount", "Reasons"};
    const char* HeadBorders[] = {"TTTD", "TTTD", "TDTD", "DTTD", "TDTD", "DTTD", "TDTD"};
    for (int c = 0; c < 7; ++c)
        XPut(c + 1, 3, QString::fromUtf8(Heads[c]), TXCell{HeadBorders[c]});
    int Row = 3, ItemNo = 0;
    for (int Block : {bFixedCosts, bDisbursements, bCourtFees})
        ExportSectionBBlockXLS(B, Block, Row, ItemNo);
    ++Row;
    XPut(1, Row, QStringLiteral("Total:"), TXCell{"DDDD", true});
    // Without a part the blocks wrote nothing and there are no subtotal rows to point to, so empty
    // framed cells take the place of the formulas.
    const bool HasRows = FFCSection.TotalBRow > 0;
    const double Total = ToNumber(B.Schedules()->FRCTotal());
    // Columns B, D and F hold the sums of the three groups; 'A' + 2 - 1 gives B. Only B has a
    // stored result, because the other two add cells that are still empty. Their formulas work as
    // soon as amounts are typed in.
    for (int c : {2, 4, 6}) {
        const TXCell Sum{"DTDD", true, xhaRight, Money};
        const QString L = QString(QChar(u'A' + c - 1));
        if (HasRows)
            XFormula(c, Row,
                     QStringLiteral("=SUM(%1%2, %1%3, %1%4)")
                         .arg(L)
                         .arg(FFCSection.TotalBRow)
                         .arg(FDisbSection.TotalBRow)
                         .arg(FCFSection.TotalBRow),
                     c == 2 ? Total : 0, Sum);
        else
            XPut(c, Row, kr::TXLValue(), Sum);
        XPut(c + 1, Row, kr::TXLValue(), TXCell{"TDDD", true});
    }
    ++Row;
    XHeight(Row, 500);
    ++Row;
    XPut(1, Row, QStringLiteral("Paying party's representative's signature when serving response:"),
         TXCell{"0000", false, xhaLeft, QString(), true});
    XPut(5, Row, QStringLiteral("Signed:"), TXCell{});
    XPut(6, Row, QStringLiteral("Dated:"), TXCell{});
    XMerge(Row, 1, 4);
    XHeight(Row, 500);
    ++Row;
    XPut(1, Row, QStringLiteral("Name of legal representative signing:"), TXCell{});
    XPut(5, Row, QStringLiteral("Name of firm:"), TXCell{});
    XMerge(Row, 1, 4);
    XHeight(Row, 500);
}

// Lists the block's items again, each amount as a reference to its row in Section A. Section A has
// subtotal rows that are missing here, so the rows of the two sheets do not run in parallel and
// each reference needs the recorded row.
void TStatementOfFixedCostsTemplate::ExportSectionBBlockXLS(TBreakdown& B, int Block, int& Row, int& ItemNo)
{
    TFRCPart* Part = FirstPart(B);
    if (!Part)
        return;
    TSectionInfo& S = SectionInfo(Block);
    ++Row;
    XPut(1, Row, SectionBTitle(Block), TXCell{"T0DT", true});
    for (int c = 2; c <= 6; ++c)
        XPut(c, Row, kr::TXLValue(), TXCell{"00DT", true});
    XPut(7, Row, kr::TXLValue(), TXCell{"0TDT", true});
    XMerge(Row, 1, 7);
    // The first block has its title on row 4 and its first line on 5. With six rows the subtotal
    // stands on 11 and reads =SUM(B5:B10).
    const int First = Row + 1;
    int Rows = 0;
    for (const TBlockLine& L : BlockLines(B, *Part, Block)) {
        ExportSectionBLineXLS(L.Line, L.Line->SectionARow(), Row, ItemNo);
        ++Rows;
    }
    // Pairs each blank row with its counterpart in Section A. If the first blank row there is 21,
    // the rows here refer to 21, 22 and so on, and an amount typed into one of them shows up here
    // as well.
    for (int k = 0; Rows < MinimumRows(Block); ++Rows, ++k)
        ExportSectionBLineXLS(nullptr, S.FirstBlankRow + k, Row, ItemNo);
    ++Row;
    XPut(1, Row, QStringLiteral("Subtotal"), TXCell{"TDTD", true});
    double Sum = 0;
    // The stored result of the claimed column, added from the lines. The blank rows are left out
    // because they hold nothing yet.
    for (const TBlockLine& L : BlockLines(B, *Part, Block))
        Sum += ToNumber(L.Line->FRCAmount());
    for (int c : {2, 4, 6}) {
        const QString L = QString(QChar(u'A' + c - 1));
        XFormula(c, Row, QStringLiteral("=SUM(%1%2:%1%3)").arg(L).arg(First).arg(Row - 1), c == 2 ? Sum : 0,
                 TXCell{"DTTD", true, xhaRight, Money});
        XPut(c + 1, Row, kr::TXLValue(), TXCell{"TDTD", true, xhaRight});
    }
    // Recorded only now that the subtotal row is known; the total of the sheet is built from it.
    S.TotalBRow = Row;
}

void TStatementOfFixedCostsTemplate::ExportSectionBLineXLS(const TFRCSchItem* Line, int SectionARow, int& Row,
                                                           int& ItemNo)
{
    ++Row;
    ++ItemNo;
    XPut(1, Row, ItemNo, TXCell{"TTTT"});
    // The amount Section A recorded for that row, for display before any recalculation. A row
    // outside the recorded range gives 0.
    const double Cached =
        SectionARow > 0 && SectionARow < int(FSectionAValues.size()) ? FSectionAValues[size_t(SectionARow)] : 0;
    XFormula(2, Row, QStringLiteral("='Section A'!F%1").arg(SectionARow), Cached,
             TXCell{"DTTT", false, xhaRight, Money});
    // A cell holds plain text: the explanation as the user typed it.
    XPut(3, Row, Line ? Line->ExplanationText() : QString(), TXCell{"TDTT"});
    // Empty, but already in the money format, so that an amount entered by the paying party or the
    // court looks like the others.
    XPut(4, Row, kr::TXLValue(), TXCell{"DTTT", false, xhaRight, Money});
    XPut(5, Row, kr::TXLValue(), TXCell{"TDTT"});
    XPut(6, Row, kr::TXLValue(), TXCell{"DTTT", false, xhaRight, Money});
    XPut(7, Row, kr::TXLValue(), TXCell{"TDTT"});
}

void TStatementOfFixedCostsTemplate::ExportSectionCXLS(TBreakdown& B)
{
    TkrXLSEngine* W = kr::ExportXLSWriter();
    XSheetStart(3);
    W->ColWidth(1, 28096);
    const TXCell BoldCell{"0000", true};
    XPut(1, 1, QStringLiteral("SECTION C"), TXCell{"0000", true, xhaCentre});
    XPut(1, 2, QStringLiteral("Claim for costs under CPR 45.9, 45.10, 45.50(3) and/or 45.13 (where appropriate)"),
         BoldCell);
    XPut(1, 4, QStringLiteral("Basis for receiving party's claim:"), BoldCell);
    int Row = 4;
    const QString Narrative = B.Narrative();
    if (!Narrative.isEmpty()) {
        QStringList Pieces;
        // A cell holds at most 32,767 characters.
        constexpr int PieceLength = 32766;
        // Both kinds of line break end up as one, so no stray carriage return is left in a cell.
        // Each line of the narrative gets its own row.
        for (const QString& Line : QString(Narrative).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
            // The cutting loop below does nothing for an empty line, so it is added here; without
            // this, blank lines between paragraphs would vanish.
            if (Line.isEmpty())
                Pieces << QString();
            // A line too long for one cell continues in the next row: 40,000 characters become
            // pieces of 32,766 and 7,234.
            for (int At = 0; At < Line.size(); At += PieceLength)
                Pieces << Line.mid(At, PieceLength);
        }
        for (int i = 0; i < Pieces.size(); ++i) {
            ++Row;
            // The pieces form one box: double lines left and right on each row, a top line on the
            // first and a bottom line on the last. A single piece gets "DDDD". The string lives
            // until the end of the pass, which covers the call using its pointer.
            const std::string Borders = std::string("DD") + (i == 0 ? 'D' : '0') + (i + 1 == Pieces.size() ? 'D' : '0');
            XPut(1, Row, Pieces[i].isEmpty() ? kr::TXLValue() : kr::TXLValue(Pieces[i]), TXCell{Borders.c_str()});
        }
    }
    // Counted from the last narrative row, leaving two rows free; with an empty narrative there is
    // no box and the heading lands on row 7.
    Row += 3;
    XPut(1, Row,
         QStringLiteral("Paying party's response: to be provided pursuant to CPR r45.64(4)(b) or where the court "
                        "directs a response"),
         BoldCell);
    ++Row;
    // One tall empty cell with a double frame, as space for the reply.
    XPut(1, Row, kr::TXLValue(), TXCell{"DDDD"});
    XHeight(Row, 2000);
}
