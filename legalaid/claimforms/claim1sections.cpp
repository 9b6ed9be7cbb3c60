// The shared sections of the claim forms: the claim-type block, the
// additional information table, counsel's fees and the debtor's details.
#include "legalaid/claimforms/claim1sections.h"

#include "export/model/exportingschitem.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claimforms/claim1wording.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::claimsides;

// Closing the section in the destructor ties it to scope, so a method holding a guard ends its
// section on an early return as well as at its last line. With a null W there is no section to end
// and nothing is called.
TClaim1Template::TSectionGuard::~TSectionGuard()
{
    if (W)
        W->EndSection(false);
}

// The provider's numbers

void TClaim1Template::ExportSupplierNumbers(TClaim1* Claim)
{
    // Cells are built left to right because each number is the position of a cell's right-hand
    // edge, not its width. The edges must keep rising along the row: 800, 2720, the account boxes
    // up to 5100, then 6715 and the roll boxes up to 9095, and last 10940.
    QList<TClaimCell> Cells{Empty(800, L), Text(2720, R, "Account number:")};
    const int32_t Account[] = {3060, 3400, 3740, 4080, 4420, 4760, 5100};
    // The second roll-number box is 341 twips wide and the next 339, as on
    // the printed form.
    const int32_t Roll[] = {7055, 7396, 7735, 8075, 8415, 8755, 9095};
    // Makes one box for one character position. The same n builds the field name and fetches the
    // value, so n = 3 gives the field SupplierNo3 and asks for SolicitorSupplierNo(3). The
    // numbering starts at 1 and runs on through both groups of boxes.
    auto Supplier = [&](int32_t Edge, int n) {
        const QByteArray Name = "SupplierNo" + QByteArray::number(n);
        return Valign(Cell(Edge, Box4, Field(Name.constData(), Claim->SolicitorSupplierNo(n)), paCentre), vaCentre);
    };
    // Positions count from 1 while the edge array counts from 0, hence n - 1: position 1 ends at
    // Account[0] = 3060 and position 7 at Account[6] = 5100.
    for (int n = 1; n <= 7; ++n)
        Cells.append(Supplier(Account[n - 1], n));
    Cells.append(Text(6715, L | R, "Roll number:", paRight));
    // The roll number carries on from the account number at position 8, so the index is n - 8:
    // position 8 ends at 7055 and position 14 at 9095. Changing the number of boxes in either
    // group means changing the array, the loop limits and this offset together.
    for (int n = 8; n <= 14; ++n)
        Cells.append(Supplier(Roll[n - 8], n));
    Cells.append(Empty(10940, L | R));
    Row({280}, Cells);
}

// Letters and telephone calls

void TClaim1Template::ExportRoutineRows(TClaim1* Claim, int32_t Left)
{
    TClaim1Schedules* Sch = Claim->Schedules();
    const TClaimRow At{Left};
    auto Money = [](int32_t Edge, const QString& Value) { return Cell(Edge, Box4, D(Value), paRight); };
    auto Centre = [](int32_t Edge, const QString& Value) { return Cell(Edge, Box4, D(Value), paCentre); };
    // These literals carry RTF control words. Font sizes are in half-points, so \fs18 is 9 point,
    // and \par splits the heading over two lines to fit its narrow column. The rows below reuse
    // the same column constants, which is what keeps the headings over their figures.
    Row(At, {Space(P7RoutineDescCol, L), Text(P7RoutineRateCol, Box4, "Item rate", paCentre),
             Text(P7RoutineNoCol, Box4, "Number", paCentre),
             Text(P7RoutineEnhCol, Box4, "\\fs18 Enhancement\\par     claimed", paCentre),
             Text(P7RoutineAmountCol, Box4, "\\'a3 : p", paCentre),
             Text(P7TextEdgeCol, Box4, "For Office Use Only", paCentre), Space(P7BorderCol, R)});
    using TGet = QString (TClaim1Schedules::*)(int) const;
    // Holds one entry per kind of routine item, so the loop below needs no branches. The four
    // getters share one signature, so the compiler accepts them in any order; a new entry must
    // list rate, quantity, enhancement and amount in that sequence or figures land under the wrong
    // heading.
    const struct
    {
        const char* Label;
        TGet Rate, Qty, Enh, Amount;
    } Kinds[] = {
        {"Letters out", &TClaim1Schedules::GetLORateStr, &TClaim1Schedules::GetLOQtyStr, &TClaim1Schedules::GetLOEnhStr,
         &TClaim1Schedules::GetLOTotalAmountStr},
        {"Letters in", &TClaim1Schedules::GetLIRateStr, &TClaim1Schedules::GetLIQtyStr, &TClaim1Schedules::GetLIEnhStr,
         &TClaim1Schedules::GetLITotalAmountStr},
        {"Phone calls", &TClaim1Schedules::GetTCRateStr, &TClaim1Schedules::GetTCQtyStr, &TClaim1Schedules::GetTCEnhStr,
         &TClaim1Schedules::GetTCTotalAmountStr},
    };
    // Each kind takes two rows, one for each index the getters accept here, making six rows in
    // all. The label is printed for index 1 and replaced by a space for index 2, so the second row
    // reads as a continuation of the first.
    for (const auto& K : Kinds)
        for (int idx = 1; idx <= 2; ++idx)
            Row(At, {Cell(P7RoutineDescCol, L, F(idx == 1 ? K.Label : " ")), Centre(P7RoutineRateCol, (Sch->*K.Rate)(idx)),
                     Centre(P7RoutineNoCol, (Sch->*K.Qty)(idx)), Centre(P7RoutineEnhCol, (Sch->*K.Enh)(idx)),
                     Money(P7RoutineAmountCol, (Sch->*K.Amount)(idx)), Space(P7TextEdgeCol, Box4),
                     Space(P7BorderCol, R)});
}

// Claim type

void TClaim1Template::ExportClaimTypeBlock(TClaim1* Claim)
{
    Row({}, {Empty(800), Valign(Text(10940, None, "Please indicate if:"), vaBottom)});
    Row({}, {Empty(800), Cell(1190, None, Box("LSCCosts", Claim->LSCCosts())),
             Text(6860, None, "Claim for costs to be assessed by the LAA."), Cell(7260, None, Box("VHCC", Claim->HCCCosts())),
             Text(10940, None, "VHCC/HCC - please state stage no.:")});
    Row({}, {Empty(800), Cell(1190, None, Box("AssessedCosts", Claim->ASsessedCosts())),
             Text(6860, None, "Claim for costs assessed by the court"), Cell(10940, B, D(Claim->StageNo()), paCentre)});
    Row({}, {Empty(800), Cell(1190, None, Box("ExceptionalCaseFunding", Claim->ExceptionalFunding())),
             Text(6860, R, "The case was funded under an Exceptional Case Funding determination."),
             Text(10940, Box4, " For Official Use Only")});
    // The three empty boxes, ending at 7710, 9270 and 10940, sit under the office-use heading,
    // which spans the same width from 6860 to 10940 in the row above. Moving one of the outer
    // edges means moving it in both rows.
    Row({}, {Empty(800), Cell(1190, None, Box("MentalHealth", Claim->MH_COP())),
             Valign(Text(6860, None, "Mental Health/Court of Protection"), vaBottom), Valign(Empty(7710, Box4), vaBottom),
             Valign(Empty(9270, Box4), vaBottom), Empty(10940, Box4)});
    Spacer(280, 10940, None);
    // The three cells share one frame: the left cell draws the left side, the right cell the right
    // side, and all three the top and bottom. The qualified call picks the TExportingDocument
    // version of CaseType even where TClaim1 has its own.
    Row({280}, {Empty(800, L | T | B), Text(2550, T | B, "\\b Type of Case:"),
                Cell(10940, R | T | B, Field("CaseType", Claim->TExportingDocument::CaseType()))});
    Spacer(280, 10940, L | R);
}

// Additional information

void TClaim1Template::ExportAdditionalInformation(TClaim1* Claim, int RowsTarget, const QString& PageNo)
{
    Row({150, -100}, {Space(P7BorderCol, L | R | T)});
    Row({150, 0, pkNone, true}, {Text(11168, L | R, "\\b\\fs32 Additional information")});
    Row({150}, {Cell(11168, L | R, F("Relating to details on the Schedule on page ") + D(PageNo))});
    // The reminder about stage claims is printed for one form type; the other forms go straight
    // from the page reference to the table.
    if (Claim->FormType() == cftClaim1)
        Row({150}, {Text(11168, L | R, "If this is a VHCC stage claim, please include details of POAS paid under this stage.")});
    // Two separate counts. i is the number printed beside an entry and moves on for each exported
    // schedule line, with or without additional information. j counts the table rows written so
    // far, part headings included. If three lines export and the second has no information, the
    // numbers shown are 1 and 3, i ends at 4 and j at 2.
    int i = 1;
    int j = 0;
    TClaim1Schedules* Sch = Claim->Schedules();
    const TClaim1ClaimType Type = Claim->ClaimType();
    // Schedule lines are listed for these four claim types, and then just when the schedules
    // object says the schedule of work is being exported for this fixed-fee setting. In other
    // cases the loop is skipped, j stays 0 and the table holds blank rows alone.
    const bool Listed = (Type == cctLSC || Type == cctHCC || Type == cctHCCFAS || Type == cctLSCCourtBill)
                        && Sch->IsExportingScheduleOfWork(Claim->FixedFeeCase());
    if (Listed) {
        const bool Break = PartBreak(Claim);
        for (int p = 0; p < Sch->PartCount(); ++p) {
            TCLAIM1Part* Part = Sch->ClaimPart(p);
            // This changes the shared schedules object, not a local copy of the setting. It is
            // done for each part before its heading and lines are written, including parts with no
            // items, and the last part's value is still set when the method returns.
            Sch->SetNatureOfProceedings(Part->NatureOfProceedings());
            // A heading uses up a table row, so it adds to j, but it has no entry number and
            // leaves i alone. Numbering therefore runs on across parts instead of restarting.
            if (Break && Part->Items()->Count() > 0) {
                ExportAdditionalInfoPartHeading(Part);
                ++j;
            }
            for (int k = 0; k < Part->Items()->Count(); ++k) {
                auto* Line = static_cast<TCLAIM1SchItem*>(Part->Items()->ItemAt(k));
                // Skipping here also skips the increment of i, so a line that is not exported
                // leaves no gap in the numbers. A line that is exported but has no additional
                // information, or an empty description, does use up its number.
                if (!Line->IsExporting(Claim->FixedFeeCase()))
                    continue;
                if (Line->AdditionalInfo() && !Line->Description().isEmpty()) {
                    ExportAdditionalInfoLine(Line, i);
                    ++j;
                }
                ++i;
            }
        }
    }
    if (j < RowsTarget - 1)
        for (int n = 0; n < RowsTarget - j + 1; ++n)
            ExportAdditionalInfoBlankRow();
    Row({150, -100}, {Space(P7BorderCol)});
}

// Writes one numbered row, with the wording taken from the export options according to the line's
// data type. The number comes from the caller, since it depends on lines that never reach this
// method.
void TClaim1Template::ExportAdditionalInfoLine(TCLAIM1SchItem* Line, int Number)
{
    const TCLAIM1ExportOptions* O = ExportOptions()->CLAIM1EP();
    const TExportPhrase* P = O->AdditionalInfo();
    // The general additional-information phrase is set beforehand and stands for any type without
    // its own case. A preparation line, for example, switches to PartyPrep, while a newly added
    // data type prints with the general wording until a case is written for it.
    switch (Line->DataType()) {
    case dtProcStepAtts: P = O->Proc(); break;
    case dtPartyWorkAtts: P = O->PartyAtts(); break;
    case dtPartyWorkLongTCs: P = O->PartyLongTCs(); break;
    case dtPartyWorkMisc: P = O->PartyExtras(); break;
    case dtPartyWorkLongLOs: P = O->PartyLongLOs(); break;
    case dtPartyWorkLongEOs: P = O->PartyLongEOs(); break;
    case dtPartyWorkLongLIs: P = O->PartyLongLIs(); break;
    case dtPartyWorkPrep: P = O->PartyPrep(); break;
    default: break;
    }
    Row({150, 0, pkTogether}, {Cell(P5NumberCol, Box4, F(QString::number(Number)), paCentre),
                               Cell(P5DescriptionCol, R | T | B, Phrase(P, Line))});
}

// Uses the same edges and borders as a filled row, so the ruled grid carries on unbroken. The
// second cell omits its left side because the number cell's box already draws that line.
void TClaim1Template::ExportAdditionalInfoBlankRow()
{
    Row({150}, {Empty(P5NumberCol, Box4), Empty(P5DescriptionCol, R | T | B)});
}

void TClaim1Template::ExportAdditionalInfoPartHeading(TCLAIM1Part* Part)
{
    Row({150, 0, pkTogether}, {Empty(P5NumberCol, Box4),
                               Cell(P5DescriptionCol, R | T | B, Phrase(ExportOptions()->CLAIM1EP()->PartHeading(), Part))});
}

// Counsel's fees

void TClaim1Template::ExportCounselFees(TClaim1* Claim)
{
    TClaim1Schedules* Sch = Claim->Schedules();
    Row({}, {Text(11168, None, Claim->FormType() == cftClaim1A ? "\\b\\fs32 Section 3 - Counsel's fees and disbursements"
                                                               : "\\b\\fs32 Counsel's fees and disbursements")});
    Row({}, {Text(11168, None,
                  "Cases where Counsel have been instructed under the Family Graduated Fee Scheme or the Family "
                  "Advocacy Scheme.")});
    Row({}, {Text(6600, None, "Have all outstanding claims for counsel been paid by the LAA?"),
             Cell(7000, None, Box("ClaimsForCounselPaidYes", Claim->ClaimsForCounselPaidYes())), Text(8300, None, "Yes"),
             Cell(8700, None, Box("ClaimsForCounselPaidNo", Claim->ClaimsForCounselPaidNo())), Text(11168, None, "No")});
    Row({}, {Text(11168, None, kr::claimwording::CounselPayments.Rtf)});
    Row({}, {Text(710, Box4, "{\\b No}", paCentre), Text(5380, Box4, "{\\b Counsel (Account No. & Name)}", paCentre),
             Text(7080, Box4, "{\\b Date of Work}", paCentre), Text(8900, Box4, "{\\b Total (Inc. VAT)}", paCentre),
             Text(11168, Box4, "{\\fs16 {\\b Office Use}\\par Payment/Reconcile}", paCentre)});
    auto Number = [](int k) { return F(QStringLiteral("{\\b %1}").arg(k)); };
    // Counts the rows numbered so far, whichever list they come from, and afterwards tells the
    // padding loop where to start.
    int Listed = 0;
    // Individual fee lines take precedence. The list of counsel is the fallback when there are
    // none, and the two are never mixed; rows from the fallback leave the date of work empty.
    if (Sch->CounselFeeList()->Count() > 0) {
        for (int k = 0; k < Sch->CounselFeeList()->Count(); ++k) {
            auto* Line = static_cast<TExportingSchItem*>(Sch->CounselFeeList()->ItemAt(k));
            Row({}, {Cell(710, Box4, Number(++Listed), paCentre), Cell(5380, Box4, D(Line->Description())),
                     Cell(7080, Box4, Phrase(ExportOptions()->CLAIM1EP()->SchDate(), Line)),
                     Cell(8900, Box4, D(Line->TotalStr()), paRight), Empty(11168, Box4)});
        }
    } else {
        for (int k = 0; k < Sch->CounselList()->Count(); ++k) {
            auto* Line = static_cast<TExportingSchItem*>(Sch->CounselList()->ItemAt(k));
            QString Name = Line->Description();
            // The category goes in brackets after the description, so description X with category
            // Y prints as X (Y). The test avoids an empty pair of brackets.
            if (!Line->CategoryName().isEmpty())
                Name += QStringLiteral(" (") + Line->CategoryName() + u')';
            Row({}, {Cell(710, Box4, Number(++Listed), paCentre), Cell(5380, Box4, D(Name)), Empty(7080, Box4),
                     Cell(8900, Box4, D(Line->TotalStr()), paRight), Empty(11168, Box4)});
        }
    }
    // Fills the table up to 32 numbered rows. With 5 rows listed it adds numbers 6 to 32, which is
    // 27 blanks; with 32 or more listed it adds none, and a longer list is printed in full.
    for (int k = Listed + 1; k <= 32; ++k)
        Row({}, {Cell(710, Box4, Number(k), paCentre), Empty(5380, Box4), Empty(7080, Box4), Empty(8900, Box4),
                 Empty(11168, Box4)});
    // The total is taken ready-made from the schedules object and not added up from the rows
    // above, so a change to which rows are listed does not change it here.
    Row({}, {Text(7080, Box4, "{\\b OVERALL TOTAL PAID TO COUNSEL  }", paRight),
             Cell(8900, Box4, D(Sch->TotalCounselStrEx()), paRight), Empty(11168, L | T)});
}

// Debtor's details

void TClaim1Template::ExportDebtorDetails(TClaim1* Claim)
{
    // Being constexpr, this can be used inside the Spacer lambda below without a capture.
    constexpr int32_t Left = 632;
    const TClaimRow At{Left};
    // The local name hides the member function, which is why the call inside has to be qualified.
    // Its left and right borders join the sides of the rows above and below, so the box around the
    // section has no gaps.
    auto Spacer = [] { TClaim1Template::Spacer(Left, 10771, L | R, 0); };
    // By default an answer has a bottom border alone, which gives a ruled line to write on.
    // Callers pass other sides where the cell needs no rule or forms part of the outer frame.
    auto Answer = [](int32_t Edge, const char* Name, const QString& Value, uint8_t Sides = B) {
        return Cell(Edge, Sides, Field(Name, Value));
    };
    // The surname label takes two lines, so the row's other labels and answers are aligned to the
    // bottom to sit level with its second line.
    auto Bottom = [](TClaimCell C) { return Valign(C, vaBottom); };
    Row(At, {Empty(737, L | T), Text(10771, R | T, "\\b\\fs32 Debtor's details")});
    Row(At, {Empty(737, L), Text(10771, R, Claim->CLAIM1A()
                                               ? "The last known address of debtor is required \\par If all costs have "
                                                 "been recovered, completion of this section is unnecessary."
                                               : "The last known address of debtor is required \\par If all costs and "
                                                 "damages have been recovered, completion of this section is "
                                                 "unnecessary.")});
    Spacer();
    // From here the rows open with a narrow cell ending at 737 that draws the left of the frame,
    // and close with one ending at 10771 that draws the right. A row added among them needs both,
    // or the frame breaks at that point.
    Row(At, {Empty(737, L), Bottom(Text(1587, None, "Title:")), Bottom(Answer(2890, "DebtorTitle", Claim->DebtorTitle())),
             Bottom(Text(3855, None, "Initials:")), Bottom(Answer(4988, "DebtorInitials", Claim->DebtorInitials())),
             Bottom(Text(6519, None, "Surname or\\par Organisation:")),
             Bottom(Answer(10544, "DebtorSurname", Claim->DebtorSurname())), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(2267, None, "First name:"), Answer(6746, "DebtorFirstname", Claim->DebtorFirstName()),
             Text(8390, None, "Date of Birth:"), Answer(10544, "DebtorDateOfBirth", Claim->DebtorDateOfBirth()),
             Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(3401, None, "National Insurance no:"),
             Answer(9070, "DebtorNationalInsurance", Claim->DebtorNationalInsurance()), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(1984, None, "Address:"), Answer(10544, "Debtoraddress", Claim->DebtorAddress()),
             Empty(10771, R)});
    // An empty cell stands where the label would be, with the same edge of 1984, so the town and
    // county line up under the address.
    Row(At, {Empty(737, L), Empty(1984), Answer(10544, "DebtorTown", Claim->DebtorTown()), Empty(10771, R)});
    Row(At, {Empty(737, L), Empty(1984), Answer(6406, "DebtorCounty", Claim->DebtorCounty()),
             Text(7596, None, "Postcode:"), Answer(10544, "DebtorPostcode", Claim->DebtorPostCode()), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(2267, None, "\\fs20 Phone (work):"),
             Answer(5612, "DebtorPhoneNoWork", Claim->DebtorPhoneNoWork()), Text(7313, None, "\\fs20 Phone (home):"),
             Answer(10544, "DebtorPhoneNoHome", Claim->DebtorPhoneNoHome()), Empty(10771, R)});
    Row(At, {Empty(737, L), Text(2267, None, "Mobile:"), Answer(5612, "DebtorMobileNo", Claim->DebtorMobileNo()),
             Text(7313, None, "Fax no:", paRight), Answer(10544, "DebtorFaxNo", Claim->DebtorFaxNo()), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(2267, None, "\\fs20 email address:"),
             Answer(10544, "DebtorEmailAddress", Claim->DebtorEmailAddress()), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(3174, None, "Solicitor's firm name:"),
             Answer(10544, "DebtorSolicitor", Claim->DebtorSolicitor()), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(2721, None, "Is the debtor:"),
             Cell(3231, None, Box("DebtorEmployedYes", Claim->DebtorEmployedYes())), Text(4818, None, "Employed"),
             Cell(5215, None, Box("DebtorSelfEmployed", Claim->DebtorSelfEmployed())), Text(6973, None, "Self-employed"),
             Cell(7470, None, Box("DebtorUnemployed", Claim->DebtorUnemployed())), Text(10544, None, "Unemployed"),
             Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(1474, None, "Job:"), Answer(10544, "DebtorJob", Claim->DebtorJob()), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(2891, None, "\\fs20 Employer's name:"),
             Answer(10544, "DebtorEmployer", Claim->DebtorEmployer()), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(2891, None, "\\fs20 Employer's address:"),
             Answer(10544, "DebtorEmployerAddress", Claim->DebtorEmployerAddress()), Empty(10771, R)});
    Row(At, {Empty(737, L), Empty(1814), Answer(10544, "DebtorEmployerTown", Claim->DebtorEmployerTown()),
             Empty(10771, R)});
    Row(At, {Empty(737, L), Empty(1814), Answer(6349, "DebtorEmployerCounty", Claim->DebtorEmployerCounty()),
             Text(7596, None, "Postcode:"), Answer(10544, "DebtorEmployerPostcode", Claim->DebtorEmployerPostCode()),
             Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L),
             Text(10544, None,
                  "Any assets owned by debtor, e.g. property, shares, Bank/building society accounts, ISAs, Bonds "
                  "(including premium), Gilts, Government stocks, Life policies, Vehicles owned etc."),
             Empty(10771, R)});
    Row(At, {Empty(737, L), Answer(10544, "DebtorAssets", Claim->DebtorAssetsEx(), None), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(2774, None, "Debtor's income:"), Text(3174, None, "\\'a3 "),
             Answer(4535, "DebtorIncome", Claim->DebtorIncome()), Empty(10771, R)});
    Spacer();
    // The last label reaches 10771 and draws the right side of the frame itself, so this row has
    // no separate closing cell.
    Row(At, {Empty(737, L), Text(6803, None, "Was the debtor legally aided?"),
             Cell(7199, None, Box("DebtorLAYes", Claim->DebtorLAYes())), Text(8800, None, "Yes"),
             Cell(9100, None, Box("DebtorLANo", Claim->DebtorLANo())), Text(10771, R, "No")});
    Spacer();
    Row(At, {Empty(737, L), Text(4308, None, "If yes, give our case reference:"),
             Answer(10544, "DebtorCLSRef", Claim->DebtorCLSRef()), Empty(10771, R)});
    Spacer();
    Row(At, {Empty(737, L), Text(10771, R, "Please give any information which would help in recovery of monies.")});
    // This row closes the frame: both cells add a bottom border to their outer side. It has to
    // stay the last bordered row of the section.
    Row(At, {Empty(737, L | B), Answer(10771, "DebtorFurtherInfo", Claim->DebtorFurtherInfoEx(), R | B)});
    Row({Left, 0, pkNext}, {Space(10771)});
}
