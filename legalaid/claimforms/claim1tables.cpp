// The claim forms' tables of lines: the schedule of time spent, the expert
// invoices, the jointly instructed experts and the other disbursements.
#include "legalaid/claimforms/claim1sections.h"

#include "core/bill/partoptions.h"
#include "export/model/exportingschitem.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/propertyphrases.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claimforms/claim1wording.h"

using namespace kr::claimcell;
using namespace kr::claimsides;

namespace {

// RTF row heights are in twips, 1440 to the inch, so 400 is 20 points. This stands in where there
// is no claim to ask, and in ExportScheduleOfTime also where the claim's own height is zero.
constexpr int32_t DefaultRowHeight = 400;

// Climbs from a line or part to the claim that owns it, since the row writers are handed the line
// or part alone. A null object, or one with no TClaim1 above it, gives DefaultRowHeight instead of
// failing.
int32_t RowHeightOf(TGridObject* Ob)
{
    auto* Claim = Ob ? dynamic_cast<TClaim1*>(Ob->FindOwner(u"TClaim1")) : nullptr;
    return Claim ? Claim->ScheduleRowHeight() : DefaultRowHeight;
}

// A cell text at a size: "\fsN " and the text.
TRTFText Sized(int Size, const TRTFText& Text) { return F(QStringLiteral("\\fs%1 ").arg(Size)) + Text; }
// For claim data, which goes in through D. Text that is already RTF, such as an evaluated phrase,
// takes the overload above so that its codes survive.
TRTFText Sized(int Size, const QString& Data) { return Sized(Size, D(Data)); }

// Changes its own copy of the cell and hands that back, so it can wrap a cell expression inside a
// row's list.
TClaimCell Centred(TClaimCell C)
{
    C.VAlign = vaCentre;
    return C;
}

// Decides whether the time table is filled from the schedules at all. For any other claim type, or
// when the schedules decline under this fixed fee setting, ExportScheduleOfTime puts only blank
// rows between its headings and totals.
bool ListsScheduleOfWork(const TClaim1* Claim)
{
    const TClaim1ClaimType Type = Claim->ClaimType();
    return (Type == cctLSC || Type == cctHCC || Type == cctHCCFAS || Type == cctLSCCourtBill)
           && Claim->Schedules()->IsExportingScheduleOfWork(Claim->FixedFeeCase());
}

} // namespace

// Schedule of time spent

void TClaim1Template::ExportScheduleOfTime(TClaim1* Claim)
{
    TClaim1Schedules* Sch = Claim->Schedules();
    Row({510}, {Text(10091, None, "\\b\\fs32 Bill to be assessed by the Legal Aid Agency")});
    Row({510}, {Text(3900, None, "\\b\\fs28 Schedule of time spent"),
                Text(11055, None,
                     "\\fs24 Complete in chronological order adding further details on ROT, DOT or OOT work on the "
                     "next page.")});
    RTF()->EmptyPara();

    const TClaimRow Head{0, 0, pkNone, true};
    // \fs counts half-points, so these captions are 7 point. The text goes in as RTF, which is
    // what lets the captions carry their own \par breaks.
    auto H = [](int32_t Edge, uint8_t Sides, const char* Rtf) {
        return Cell(Edge, Sides, F(QStringLiteral("\\fs14 ") + QString::fromUtf8(Rtf)), paCentre);
    };
    // The headings take two rows. This upper one has 13 cells to the lower one's 14: it steps from
    // P4CodeCol straight to P4DocsCol, so "Preparation" stands over both the attendance and the
    // documents columns, by default from 2832 to 4692.
    Row(Head, {Empty(P4NumberCol, R), Empty(P4FeeEarnerCol, R | T), Empty(P4DateCol, T), Empty(P4CodeCol, L | R | T),
               H(P4DocsCol, R | T | B, "Preparation"), Empty(P4HearingCol, R | T), Empty(P4TravelCol, R | T),
               Empty(P4WaitingCol, R | T), Empty(P4RateCol, R | T), Empty(P4BasicCol, R | T), Empty(P4EnhCol, R | T),
               Empty(P4ClaimCol, L | R | T), Empty(P4OfficeCol, L | R | T)});
    // Without a top side, a caption runs on from the empty cell above it as one tall box. Only
    // "Preparation", which has a bottom side, is ruled off from the captions under it.
    constexpr uint8_t LRB = L | R | B;
    Row(Head, {Empty(P4NumberCol, R), H(P4FeeEarnerCol, LRB, "Fee\\par earner's\\par Initials\\par "),
               H(P4DateCol, LRB, "Date\\par \\par dd mm yy"), H(P4CodeCol, LRB, "Code"),
               H(P4AttsCol, LRB, "Attendance\\par        or\\par conference"),
               H(P4DocsCol, LRB, "Examining\\par drafting\\par documents\\par hrs : mins"),
               H(P4HearingCol, LRB, "Hearing\\par hrs. mins"), H(P4TravelCol, LRB, "Travel\\par hrs : mins\\par "),
               H(P4WaitingCol, LRB, "Waiting\\par hrs : mins"), H(P4RateCol, LRB, "Rate\\par \\par \\'a3 : P"),
               H(P4BasicCol, LRB, "Basic\\par Claim\\par \\'a3 : P"),
               H(P4EnhCol, LRB, "Enh/\\par uplift\\par \\par %"), H(P4ClaimCol, LRB, "Claim\\par \\'a3  : P"),
               Cell(P4OfficeCol, LRB, F("\\fs12 For \\par Office\\par Use\\par Only"), paCentre)});

    // Number is printed and runs on through all the parts; Rows counts table rows, part headings
    // included. Two parts with headings and with 3 and 2 exported lines print the numbers 1 to 5
    // and leave Rows at 7.
    int Number = 1;
    int Rows = 0;
    if (ListsScheduleOfWork(Claim)) {
        const bool Break = PartBreak(Claim);
        for (int p = 0; p < Sch->PartCount(); ++p) {
            TCLAIM1Part* Part = Sch->ClaimPart(p);
            // Set before the part's lines are tested or written, so that the schedules stand at
            // this part's nature of proceedings while its lines are read.
            Sch->SetNatureOfProceedings(Part->NatureOfProceedings());
            if (Break && Part->Items()->Count() > 0) {
                ExportTimePartHeading(Part);
                ++Rows;
            }
            for (int k = 0; k < Part->Items()->Count(); ++k) {
                auto* Line = static_cast<TCLAIM1SchItem*>(Part->Items()->ItemAt(k));
                // A skipped line uses up neither a number nor a row, so the printed numbering has
                // no gaps.
                if (!Line->IsExporting(Claim->FixedFeeCase()))
                    continue;
                ExportTimeLine(Line, Number++);
                ++Rows;
            }
        }
    }
    // Besides choosing the default, this keeps a zero height out of the division below.
    const int32_t h = Claim->ScheduleRowHeight() != 0 ? Claim->ScheduleRowHeight() : DefaultRowHeight;
    // Pads the table to a depth of 10400 twips, counting each written row as h high. With h at 400
    // and 7 rows written, (10400 - 2800) / 400 gives 19 blank rows, 26 in all. The cast drops any
    // fraction, and from 26 written rows on the result is zero or negative, so the loop adds
    // nothing.
    const int Blank = int((10400.0 - double(h) * Rows) / h);
    for (int n = 0; n < Blank; ++n)
        ExportBlankTimeLine(Claim);

    auto Figure = [](int32_t Edge, uint8_t Sides, const QString& Value) {
        return Cell(Edge, Sides, Sized(16, Value), paCentre);
    };
    // The label cell ends at P4DateCol and so covers the first three columns; the empty code cell
    // after it brings each total under its own time column.
    Row({510}, {Text(P4DateCol, None, "\\fs14 Total times", paRight), Empty(P4CodeCol),
                Figure(P4AttsCol, Box4, Sch->AttsTimeStrEx()), Figure(P4DocsCol, R | T | B, Sch->PrepTimeStrEx()),
                Figure(P4HearingCol, Box4, Sch->HgTimeStrEx()), Figure(P4TravelCol, R | T | B, Sch->TravTimeStrEx()),
                Figure(P4WaitingCol, T | B, Sch->WtgTimeStrEx()), Empty(P4RateCol, L | T), Empty(P4BasicCol),
                Empty(P4EnhCol), Empty(10900, L | R), Empty(P4OfficeCol)});
    // Repeats the edges of the times row up to the waiting column, so each cost stands under its
    // time. The cell ending at 10900 is one box over both rows: the row above draws its sides and
    // this one adds the bottom.
    Row({510}, {Text(P4DateCol, None, "\\fs14 Total costs", paRight), Empty(P4CodeCol, R),
                Figure(P4AttsCol, Box4, Sch->AttsAmountStrEx()), Figure(P4DocsCol, Box4, Sch->PrepAmountStrEx()),
                Figure(P4HearingCol, Box4, Sch->HgAmountStrEx()), Figure(P4TravelCol, Box4, Sch->TravAmountStrEx()),
                Figure(P4WaitingCol, Box4, Sch->WtgAmountStrEx()), Empty(P4RateCol),
                Text(P4EnhCol, None, "\\b\\fs16 TOTAL ", paRight),
                Cell(10900, L | R | B, Sized(18, Sch->ACostsStrEx()), paCentre), Text(P4OfficeCol, L, "\\b\\fs16 A")});
    Row({0, 0, pkNext}, {Cell(11350, None, Sized(24, F(kr::claimwording::TotalCostsNote.Rtf)))});
    Row({}, {Space(11280)});
}

// Writes one numbered row of the time table. Its fourteen cells must keep the order and edges of
// the lower heading row and of ExportBlankTimeLine, because an RTF cell is defined by its right
// edge alone and starts where the previous one ends.
void TClaim1Template::ExportTimeLine(TCLAIM1SchItem* Line, int Number)
{
    const TPropertyPhrases* Props = ExportOptions()->PropertyPhrases();
    // A local copy that grows by suffixes: with both flags set, the cell shows the code, the
    // estimated wording and the print-out wording, parted by spaces. The line itself keeps its
    // code.
    QString Code = Line->Code();
    if (Line->Estimated())
        Code += u' ' + Props->Estimated()->SimpleText();
    if (Line->PrintOut())
        Code += u' ' + Props->PrintOut()->SimpleText();
    constexpr uint8_t LRB = L | R | B;
    // The lambda captures nothing and can still use LRB because that is constexpr and only its
    // value is read. As an ordinary variable it would have to be captured.
    auto C = [](int32_t Edge, const TRTFText& Text) { return Centred(Cell(Edge, LRB, Sized(16, Text), paCentre)); };
    // From here to the end of the function this T hides the side constant T, so a side mask with a
    // top line cannot be written below it.
    auto T = [&C](int32_t Edge, const QString& Data) { return C(Edge, D(Data)); };
    TClaimCell First = Centred(Cell(P4NumberCol, R, Sized(16, QString::number(Number)), paRight));
    // The cell keeps the address of the line's notes, not a copy, so the line has to stay alive
    // until Row has returned.
    First.Notes = &Line->Notes();
    // In RTF a positive row height is a minimum, so a line whose text wraps can make its row
    // taller.
    Row({0, RowHeightOf(Line), pkTogether},
        {First, T(P4FeeEarnerCol, Line->Initials()), C(P4DateCol, Phrase(ExportOptions()->CLAIM1EP()->SchDate(), Line)),
         T(P4CodeCol, Code), T(P4AttsCol, Line->AttsTimeStr()), T(P4DocsCol, Line->TimeStr()),
         T(P4HearingCol, Line->HgTimeStr()), T(P4TravelCol, Line->TravTimeStr()), T(P4WaitingCol, Line->WtgTimeStr()),
         T(P4RateCol, Line->RateStrEx()), T(P4BasicCol, Line->BasicStrEx()), T(P4EnhCol, Line->EnhRateStr()),
         T(P4ClaimCol, Line->profitStrEx()), Centred(Empty(P4OfficeCol, LRB))});
}

// Writes an empty row on the same fourteen edges as a time line, so that filled and unfilled rows
// align. A null claim is accepted and gives the default height.
void TClaim1Template::ExportBlankTimeLine(TClaim1* Claim)
{
    constexpr uint8_t LRB = L | R | B;
    const int32_t h = Claim ? Claim->ScheduleRowHeight() : DefaultRowHeight;
    QList<TClaimCell> Cells{Centred(Empty(P4NumberCol, R))};
    // The number cell is put in ahead of the loop because it has a right side only, which leaves
    // the numbers outside the ruled table. The other edges must be listed from left to right, as
    // the row is built in this order.
    for (int32_t Edge : {P4FeeEarnerCol, P4DateCol, P4CodeCol, P4AttsCol, P4DocsCol, P4HearingCol, P4TravelCol,
                         P4WaitingCol, P4RateCol, P4BasicCol, P4EnhCol, P4ClaimCol, P4OfficeCol})
        Cells.append(Centred(Empty(Edge, LRB)));
    // The minus sign makes the height exact in RTF, where ExportTimeLine's positive height is a
    // minimum.
    Row({0, -h}, Cells);
}

// Writes a part's heading as two cells, the empty number cell and one cell across all the other
// columns. The caller counts it as a row but gives it no line number.
void TClaim1Template::ExportTimePartHeading(TCLAIM1Part* Part)
{
    TRTFText Text = Phrase(ExportOptions()->CLAIM1EP()->PartHeading(), Part);
    // The narrative and the enhancement justification are added only under this setting, each as
    // its own italic paragraph. Their text goes in through D as data, and the italic group around
    // it through F as RTF.
    if (Part->PartNarrativeAssignment() == pnaInPart)
        for (const QString& More : {Part->PartNarrative(), Part->PartEnhJustification()}) {
            if (More.isEmpty())
                continue;
            // The break goes between pieces, never in front: if the phrase comes out empty and
            // only one narrative is filled, the cell starts with that narrative and has no blank
            // lines above it.
            if (!Text.IsEmpty())
                Text += F("\\par\\par ");
            Text += F("{\\i ") + D(More) + F("}");
        }
    TClaimCell Heading = Centred(Cell(P4OfficeCol, L | R | B, Sized(18, Text)));
    Heading.Keep = pkTogether;
    Heading.Notes = &Part->Notes();
    Row({0, -RowHeightOf(Part), pkTogether}, {Centred(Empty(P4NumberCol, R)), Heading});
}

// The lines of one list of each part, the part's heading row before them
// when parts are broken; the rows written.
int TClaim1Template::ExportPartLines(TClaim1* Claim, TExportingList* (TCLAIM1Part::*List)() const,
                                     void (TClaim1Template::*Heading)(TCLAIM1Part*),
                                     void (TClaim1Template::*Line)(TCLAIM1SchItem*))
{
    // List picks which of a part's lists to walk, and Heading and Line are the member functions
    // that write its rows, so experts and disbursements share one loop. Whatever List returns must
    // hold TCLAIM1SchItem objects, as the cast below does not check.
    TClaim1Schedules* Sch = Claim->Schedules();
    const bool Break = PartBreak(Claim);
    int n = 0;
    for (int p = 0; p < Sch->PartCount(); ++p) {
        TCLAIM1Part* Part = Sch->ClaimPart(p);
        Sch->SetNatureOfProceedings(Part->NatureOfProceedings());
        TExportingList* Lines = (Part->*List)();
        // A part with nothing in this list gets no heading either, so it leaves no row in the
        // table.
        if (Break && Lines->Count() > 0) {
            (this->*Heading)(Part);
            ++n;
        }
        // k walks this list while n goes on counting across the parts, headings included. Two
        // parts with headings and three lines each return 8, which the callers use to work out
        // their blank rows.
        for (int k = 0; k < Lines->Count(); ++k, ++n)
            (this->*Line)(static_cast<TCLAIM1SchItem*>(Lines->ItemAt(k)));
    }
    return n;
}

// Expert invoices

void TClaim1Template::ExportExpertInvoices(TClaim1* Claim, int RowCount)
{
    // The whole section sits in a frame made of a narrow cell ending at 150 and a right edge at
    // 11168. Each row has to bring its own piece of both sides, or the frame shows a gap at that
    // row.
    TClaim1Schedules* Sch = Claim->Schedules();
    // This is a minimum number of table rows, not a limit: longer lists are written in full.
    const int Target = RowCount == -1 ? 11 : RowCount;
    Row({}, {Empty(150, L | T), Text(11168, R | T, "\\b\\fs32 Expert Invoice details")});
    Row({}, {Empty(150, L),
             Text(11168, R,
                  "\\fs24 Disbursement vouchers must be provided where appropriate; they must contain a breakdown of "
                  "the work undertaken including the rate charged per element.")});
    Row({}, {Empty(150, L), Empty(11168, R)});
    Row({}, {Empty(150, L),
             Text(11168, R,
                  "If these are proceedings involving a dispute about children, are you satisfied that the experts "
                  "used meet the Ministry of Justice standards for experts in England and Wales?")});
    // Each box tests for its own answer, so a claim that holds neither yes nor no prints both
    // boxes unticked.
    Row({}, {Empty(150, L), Empty(6600), Cell(7000, None, Box("MOJStandardsYes", Claim->MOJStandards() == cbYes)),
             Text(8300, None, "Yes"), Cell(8700, None, Box("MOJStandardsNo", Claim->MOJStandards() == cbNo)),
             Text(11168, R, "No")});
    Row({}, {Empty(150, L), Text(11168, R, kr::claimwording::ExpertStandards.Rtf)});
    Row({}, {Empty(150, L), Cell(11168, R, D(Claim->MOJStandardsJustificationEx()))});
    Row({}, {Empty(150, L), Empty(11168, R)});

    auto H = [](int32_t Edge, uint8_t Sides, const char* Rtf) {
        return Cell(Edge, Sides, F(QStringLiteral("\\fs16 ") + QString::fromUtf8(Rtf)), paCentre);
    };
    constexpr uint8_t LRT = L | R | T, LRB = L | R | B;
    // The upper heading row steps over P6HourlyRateCol and P6HourlyRateCourtCol, so each group
    // caption spans two columns: by default "Preparation" runs from 2721 to 4478 and "Court
    // Attendance" from 4478 to 6519.
    Row({}, {Empty(150, L | R), Empty(P6ExpertGroupCol, LRT), Empty(P6ExpertTypeCol, LRT), Empty(P6PriorAuthObtCol, LRT),
             H(P6TotalPrepCostCol, Box4, "Preparation"), H(P6TotalCourtCostsCol, Box4, "Court Attendance"),
             Empty(P6TravelTimeCostsCol, LRT), Empty(P6OtherCostsCol, LRT), Empty(P6NetAmountCol, LRT),
             Empty(P6VatAmountCol, LRT), Empty(P6TotalCostInCVatCol, LRT), Empty(11168, L | R)});
    Row({}, {Empty(150, L | R), H(P6ExpertGroupCol, LRB, "Expert\\par Group"), H(P6ExpertTypeCol, LRB, "Expert \\par Type"),
             H(P6PriorAuthObtCol, LRB, "Prior\\par authority\\par obtained?\\par Y/N"),
             H(P6HourlyRateCol, Box4, "Hourly\\par Rate"), H(P6TotalPrepCostCol, Box4, "Total Prep\\par Cost"),
             H(P6HourlyRateCourtCol, Box4, "Rate"), H(P6TotalCourtCostsCol, Box4, "Total\\par Court\\par Cost"),
             H(P6TravelTimeCostsCol, LRB, "Travel\\par Time\\par Costs"), H(P6OtherCostsCol, LRB, "Other\\par Costs"),
             H(P6NetAmountCol, LRB, "Net\\par Amount"), H(P6VatAmountCol, LRB, "VAT\\par Amount"),
             H(P6TotalCostInCVatCol, LRB, "Total Cost\\par (Inc VAT\\par where\\par applicable)"),
             Empty(11168, L | R)});

    // With assessed costs the lines are listed only if AssExpertAuto is set. Otherwise the table
    // keeps its full shape, with blank rows and empty total cells.
    const bool Listed = !Claim->ASsessedCosts() || Claim->AssExpertAuto();
    int n = Listed ? ExportPartLines(Claim, &TCLAIM1Part::ExpertsList, &TClaim1Template::ExportExpertPartHeading,
                                     &TClaim1Template::ExportExpertLine)
                   : 0;
    // n already includes part headings: two headings and five lines leave 4 blank rows to reach
    // 11, and 11 or more written rows leave none.
    for (; n < Target; ++n)
        ExportBlankExpertLine();
    // Drops the figure but keeps the bordered cell, so that totals never stand under a table whose
    // lines were left out.
    auto Total = [Listed](int32_t Edge, const QString& Value) {
        return Cell(Edge, LRB, Sized(16, Listed ? Value : QString()), paCentre);
    };
    Row({}, {Empty(150, L), Text(P6OtherCostsCol, None, "\\b Total (C)", paRight),
             Total(P6NetAmountCol, Sch->ExpertBasicStrEx()), Total(P6VatAmountCol, Sch->ExpertVatStrEx()),
             Total(P6TotalCostInCVatCol, Sch->ExpertTotalStrEx()), Empty(11168, L | R)});
    // Only this row has a bottom side on the outer cells, so it must stay last to close the frame.
    Row({}, {Empty(150, L | B), Empty(11168, R | B)});
}

// Writes one invoice line on the edges of the lower heading row, between the two frame cells. The
// notes hang on the expert group cell, the first cell with content, by address, so the line must
// outlive the Row call.
void TClaim1Template::ExportExpertLine(TCLAIM1SchItem* Line)
{
    auto C = [](int32_t Edge, const QString& Value) { return Cell(Edge, Box4, Sized(16, Value), paCentre); };
    TClaimCell Group = C(P6ExpertGroupCol, Line->ExpertGroupCode());
    Group.Notes = &Line->Notes();
    Row({}, {Empty(150, L | R), Group, C(P6ExpertTypeCol, Line->ExpertTypeCode()),
             C(P6PriorAuthObtCol, Line->ExpertAuthorityToExceedRateStr()), C(P6HourlyRateCol, Line->ExpertPrepRateStr()),
             C(P6TotalPrepCostCol, Line->ExpertPrepCostStrEx()), C(P6HourlyRateCourtCol, Line->ExpertCourtRateStr()),
             C(P6TotalCourtCostsCol, Line->ExpertCourtCostStrEx()),
             C(P6TravelTimeCostsCol, Line->ExpertTravelCostsStrEx()), C(P6OtherCostsCol, Line->ExpertOtherCostsStrEx()),
             C(P6NetAmountCol, Line->ExpertStrEx()), C(P6VatAmountCol, Line->VatAmountStrEx()),
             C(P6TotalCostInCVatCol, Line->TotalStrEx()), Empty(11168, L | R)});
}

void TClaim1Template::ExportBlankExpertLine()
{
    QList<TClaimCell> Cells{Empty(150, L | R)};
    // The same twelve edges, in the same order, as ExportExpertLine; a column added to one has to
    // be added to the other and to the heading row.
    for (int32_t Edge : {P6ExpertGroupCol, P6ExpertTypeCol, P6PriorAuthObtCol, P6HourlyRateCol, P6TotalPrepCostCol,
                         P6HourlyRateCourtCol, P6TotalCourtCostsCol, P6TravelTimeCostsCol, P6OtherCostsCol,
                         P6NetAmountCol, P6VatAmountCol, P6TotalCostInCVatCol})
        Cells.append(Cell(Edge, Box4, F("\\fs16  "), paCentre));
    Cells.append(Empty(11168, L | R));
    Row({}, Cells);
}

// One cell spans the table from 150 to P6TotalCostInCVatCol, so the heading is free of the column
// lines. ExportPartLines counts it towards the rows of the table.
void TClaim1Template::ExportExpertPartHeading(TCLAIM1Part* Part)
{
    Row({}, {Empty(150, L | R), Cell(P6TotalCostInCVatCol, Box4, Phrase(ExportOptions()->CLAIM1EP()->PartHeading(), Part)),
             Empty(11168, L | R)});
}

// Jointly instructed experts

void TClaim1Template::ExportJointExperts(TClaim1* Claim)
{
    // The title is marked as continued unless the claim is a CLAIM1A.
    Row({}, {Empty(150, L | T), Text(11168, R | T,
                                     Claim->CLAIM1A() ? "\\b\\fs32 Expert Invoice details"
                                                      : "\\b\\fs32 Expert Invoice details {\\fs24 continued}")});
    Row({}, {Empty(150, L), Text(11168, R, kr::claimwording::JointInstruction.Rtf)});
    Row({}, {Empty(11168, L | R)});
    Row({}, {Empty(150, L), Text(1900, Box4, "Expert type", paCentre), Text(4530, Box4, "Party name", paCentre),
             Text(7090, Box4, "Solicitor", paCentre), Text(9920, Box4, "Certificate ref", paCentre),
             Text(11055, Box4, "\\fs16 Apportioned\\par %", paCentre), Empty(11168, R)});
    TExportingList* Experts = Claim->Schedules()->JointExperts();
    int n = 0;
    // n is declared outside the loop because the padding below carries on from it: three experts
    // leave five blank rows to make eight, and more than eight are all listed.
    for (; n < Experts->Count(); ++n) {
        auto* E = static_cast<TClaim1JointExpert*>(Experts->ItemAt(n));
        Row({}, {Empty(150, L), Cell(1900, Box4, D(E->ExpertType())), Cell(4530, Box4, D(E->PartyName())),
                 Cell(7090, Box4, D(E->Solicitor())), Cell(9920, Box4, D(E->CertificateRef())),
                 Cell(11055, Box4, D(E->Apportionment()), paCentre), Empty(11168, R)});
    }
    for (; n < 8; ++n)
        Row({}, {Empty(150, L), Empty(1900, Box4), Empty(4530, Box4), Empty(7090, Box4), Empty(9920, Box4),
                 Empty(11055, Box4), Empty(11168, R)});
    // No bottom side here: the frame stays open, and ExportOtherDisbursements, whose first row has
    // no top side and whose last row has a bottom one, can carry it on and close it.
    Row({}, {Empty(11168, L | R)});
}

// Other disbursements

void TClaim1Template::ExportOtherDisbursements(TClaim1* Claim)
{
    TClaim1Schedules* Sch = Claim->Schedules();
    Row({}, {Empty(150, L), Text(11055, None, "\\b\\fs32 Other Disbursements details"), Empty(11168, R)});
    Row({}, {Empty(150, L), Text(P6OfficeCol, None, "\\fs24 Disbursement vouchers must be provided where appropriate"),
             Empty(11168, R)});
    Row({}, {Empty(11168, L | R)});
    // Captions sit at the foot of their cells, so headings of one and two lines end level.
    auto H = [](int32_t Edge, uint8_t Sides, const char* Rtf, TParagraphAlignment A = paLeft) {
        return Valign(Text(Edge, Sides, Rtf, A), vaBottom);
    };
    Row({0, 0, pkNone, true},
        {Empty(150, L), H(P6DescriptionCol, Box4, "\\fs26 Disbursement"), H(P6NetCol, L | R | T, "\\fs26 Net"),
         H(P6VatCol, L | R | T, "\\fs26 VAT"), H(P6TotalCol, R | T | B, "\\fs26 Total", paCentre),
         H(P6OfficeCol, Box4, "For office use only", paCentre), Empty(11168, R)});
    // The same rule as for the expert invoices, but with a switch of its own, so one table can be
    // filled while the other stays blank.
    const bool Listed = !Claim->ASsessedCosts() || Claim->AssDisbsAuto();
    int n = Listed ? ExportPartLines(Claim, &TCLAIM1Part::DisbsList,
                                     &TClaim1Template::ExportOtherDisbursementPartHeading,
                                     &TClaim1Template::ExportOtherDisbursementLine)
                   : 0;
    // Part headings count towards the 16 rows: two headings and six lines leave 8 blank ones.
    for (; n < 16; ++n)
        ExportBlankOtherDisbursementLine();
    auto Total = [Listed](int32_t Edge, const QString& Value) {
        return Cell(Edge, Box4, D(Listed ? Value : QString()), paRight);
    };
    // The letter (D) is printed on a CLAIM1A only. As in the rows above, the figures are left
    // empty when the lines were not listed.
    Row({}, {Empty(150, L), Text(P6DescriptionCol, R | T, Claim->CLAIM1A() ? "\\b Total (D)" : "\\b Total", paRight),
             Total(P6NetCol, Sch->NetDisbsStrEx()), Total(P6VatCol, Sch->DisbsVatStrEx()),
             Total(P6TotalCol, Sch->DisbTotalStrEx()), Empty(P6OfficeCol, L | T), Empty(11168, R)});
    Row({}, {Empty(11168, L | R | B)});
}

// The description comes from the export options' Disbs phrase evaluated on the line, while the
// three amounts are ready-made strings from the line, set to the right.
void TClaim1Template::ExportOtherDisbursementLine(TCLAIM1SchItem* Line)
{
    TClaimCell Description = Cell(P6DescriptionCol, Box4, Phrase(ExportOptions()->CLAIM1EP()->Disbs(), Line));
    Description.Notes = &Line->Notes();
    Row({0, 0, pkTogether}, {Empty(150, L), Description, Cell(P6NetCol, Box4, D(Line->CombinedDisbursementStrEx()), paRight),
                             Cell(P6VatCol, Box4, D(Line->VatAmountStrEx()), paRight),
                             Cell(P6TotalCol, Box4, D(Line->TotalStrEx()), paRight), Empty(P6OfficeCol, Box4),
                             Empty(11168, R)});
}

// Keeps the seven edges of a filled line, so that the ruled columns run unbroken down to the total
// row.
void TClaim1Template::ExportBlankOtherDisbursementLine()
{
    Row({}, {Empty(150, L), Empty(P6DescriptionCol, Box4), Empty(P6NetCol, Box4), Empty(P6VatCol, Box4),
             Empty(P6TotalCol, Box4), Empty(P6OfficeCol, Box4), Empty(11168, R)});
}

// Unlike the expert heading, this one stays within the description column and keeps the amount
// cells as empty boxes.
void TClaim1Template::ExportOtherDisbursementPartHeading(TCLAIM1Part* Part)
{
    Row({0, 0, pkTogether},
        {Empty(150, L), Cell(P6DescriptionCol, Box4, Phrase(ExportOptions()->CLAIM1EP()->PartHeading(), Part)),
         Empty(P6NetCol, Box4), Empty(P6VatCol, Box4), Empty(P6TotalCol, Box4), Empty(P6OfficeCol, Box4),
         Empty(11168, R)});
}
