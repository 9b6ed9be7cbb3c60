// The addendum that closes every claim form: routine items, profit costs by
// part, counsel's accounts and the VAT breakdown, each when the schedules
// say the form's own boxes cannot hold it.
#include "legalaid/claimforms/claim1sections.h"

#include "core/model/rateclass.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::claimsides;

namespace {

// Value cells pass their text through D as data, while labels go through F as RTF source, so a
// value from the claim should come through here and not through Bold.
TClaimCell Centre(int32_t Edge, uint8_t Sides, const QString& Data) { return Cell(Edge, Sides, D(Data), paCentre); }
// The space after the \b control word is its RTF delimiter and does not print. Without it "\b" and
// "Category" would run together into one unknown control word and the heading would be lost.
TClaimCell Bold(int32_t Edge, uint8_t Sides, const char* Rtf)
{
    return Cell(Edge, Sides, F(QStringLiteral("\\b ") + QString::fromUtf8(Rtf)), paCentre);
}

void Heading(TkrRTFEngine* W, const char* Title)
{
    W->Para(F(QStringLiteral("\\ul\\b ") + QString::fromUtf8(Title)), pkNone, paCentre);
    W->EmptyPara();
}

} // namespace

void TClaim1Template::ExportAddendum(TClaim1* Claim)
{
    TClaim1Schedules* Sch = Claim->Schedules();
    // The test stands before NewPage, so a claim that needs no addendum does not end in an empty
    // page.
    if (!Sch->HasAddendum())
        return;
    TkrRTFEngine* W = RTF();
    W->NewPage();
    W->Para(F("\\ul\\b\\fs28 Addendum"), pkNone, paCentre);
    W->EmptyPara();
    // A court-assessed claim leaves out the routine, profit cost and VAT tables. Counsel's
    // accounts do not look at this flag and are printed for both kinds of claim.
    const bool Court = Claim->ASsessedCosts();
    // Closes the three-column tables. They use the edges C, E and F and pass over D, so the middle
    // column takes the width of D and E together, and the value lands in the last column.
    auto Total = [this](const QString& Value) {
        Row({1850}, {Empty(AddendumC), Cell(AddendumE, R, F("\\b Total: "), paRight), Centre(AddendumF, Box4, Value)});
    };

    if (Sch->RoutineAddendum() && !Court) {
        Heading(W, "Routine Items");
        Row({}, {Empty(AddendumA), Bold(AddendumB, Box4, "Category"), Bold(AddendumC, Box4, "Item rate"),
                 Bold(AddendumD, Box4, "Number"), Bold(AddendumE, Box4, "\\'a3 : p"), Bold(AddendumF, Box4, "Enh. %"),
                 Bold(AddendumG, Box4, "Enh. Amt."), Bold(AddendumH, Box4, "Notes")});
        // The three getters count from 1, while ExportRoutineLine wants an index from 0. The index
        // restarts for each class: with three letters out and two letters in, the second loop
        // passes 0 and 1, and its first row gets the "Letters In" label.
        for (int n = 1; n <= Sch->LOCOunt(); ++n)
            ExportRoutineLine(Sch->GetLOItem(n), n - 1, rcLO);
        for (int n = 1; n <= Sch->LICOunt(); ++n)
            ExportRoutineLine(Sch->GetLIItem(n), n - 1, rcLI);
        for (int n = 1; n <= Sch->TCCount(); ++n)
            ExportRoutineLine(Sch->GetTCItem(n), n - 1, rcTC);
        // The basic total stands under column E and the enhancement total under G, where the lines
        // put those amounts. The empty cells beside them carry a top border, which closes the
        // table under its last line.
        Row({}, {Empty(AddendumA), Empty(AddendumB, T), Empty(AddendumC, T),
                 Cell(AddendumD, R | T, F("\\b Total: "), paRight), Centre(AddendumE, Box4, Sch->RoutineBasicStr()),
                 Empty(AddendumF, L | R | T), Centre(AddendumG, Box4, Sch->RoutineEnhStr()), Empty(AddendumH, L | T)});
        W->EmptyPara();
    }
    if (Sch->LimitedParts() && !Court) {
        Heading(W, "Profit Costs Breakdown");
        Row({1850}, {Bold(AddendumC, Box4, "Part"), Bold(AddendumE, Box4, "Actual Costs"),
                     Bold(AddendumF, Box4, "Costs Claimed")});
        // Parts are counted from 0 here, unlike the routine items above.
        for (int p = 0; p < Sch->PartCount(); ++p)
            ExportProfitCostsLine(Sch->ClaimPart(p));
        Total(Sch->ActualProfitStr());
        W->EmptyPara();
    }
    if (Sch->CounselAddendum()) {
        Heading(W, "Counsel's Account Information");
        Row({1850}, {Bold(AddendumC, Box4, "Name"), Bold(AddendumE, Box4, "Account Number"),
                     Bold(AddendumF, Box4, "Amount")});
        // The cast is unchecked, so CounselList must hold nothing but TExportingSchItem objects.
        for (int k = 0; k < Sch->CounselList()->Count(); ++k)
            ExportCounselAccountLine(static_cast<TExportingSchItem*>(Sch->CounselList()->ItemAt(k)));
        Total(Sch->TotalCounselStr());
        W->EmptyPara();
    }
    if (Sch->VATAddendum() && !Court) {
        Heading(W, "VAT Breakdown");
        Row({1850}, {Bold(AddendumC, Box4, "Profit Costs"), Bold(AddendumE, Box4, "VAT Rate %"),
                     Bold(AddendumF, Box4, "VAT Amount")});
        for (int k = 0; k < Sch->VATBreakdown()->Count(); ++k) {
            auto* Line = static_cast<TExportingSchItem*>(Sch->VATBreakdown()->ItemAt(k));
            // Two conditions pick the fixed-fee writer: the case is a fixed-fee one and the line
            // is a TCLAIM1SchItem, the class that writer needs for NetAdvForVatStr. A line of
            // another class gives null here and is written by the ordinary writer.
            auto* FixedFeeLine = Claim->FixedFeeCase() ? dynamic_cast<TCLAIM1SchItem*>(Line) : nullptr;
            if (FixedFeeLine)
                ExportFixedFeeVatBreakdownLine(FixedFeeLine);
            else
                ExportVatBreakdownLine(Line);
        }
        // The total changes source with the kind of case, as the choice of line writer above does.
        Total(Claim->FixedFeeCase() ? Sch->FixedFeePlusAdvocacyVatStr() : Sch->ProfitVatStr());
        W->EmptyPara();
    }
}

void TClaim1Template::ExportRoutineLine(TExportingSchItem* Line, int Index, uint8_t RateClass)
{
    if (!Line)
        return;
    const char* Label = "";
    // The class label is printed beside the first row only. An unknown rate class gets an empty
    // label, and the row is still written.
    if (Index == 0)
        Label = RateClass == rcLO ? "\\fs18  Letters Out " : RateClass == rcLI ? "\\fs18  Letters In "
                : RateClass == rcTC                        ? "\\fs18  Telephone Calls "
                                                           : "";
    // The Notes column shows the part number, which is read through TCLAIM1SchItem. For a line of
    // another class the cell is drawn empty, so the table keeps its right-hand column.
    auto* Claim1Line = dynamic_cast<TCLAIM1SchItem*>(Line);
    Row({0, 0, pkTogether}, {Text(AddendumA, None, Label, paRight), Centre(AddendumB, Box4, Line->CategoryName()),
                             Centre(AddendumC, Box4, Line->RateStr()), Centre(AddendumD, Box4, Line->TimeStr()),
                             Centre(AddendumE, Box4, Line->BasicStr()), Centre(AddendumF, Box4, Line->EnhRateStr()),
                             Centre(AddendumG, Box4, Line->EnhAmountStr()),
                             Centre(AddendumH, Box4, Claim1Line ? Claim1Line->PartNoStr() : QString())});
}

// The column headed "Actual Costs" takes TotalProfitStr and the one headed "Costs Claimed" takes
// ActualProfitStr. The table's total is also an ActualProfitStr, so it belongs to the claimed
// column.
void TClaim1Template::ExportProfitCostsLine(TExportingPart* Part)
{
    Row({1850, 0, pkTogether}, {Centre(AddendumC, Box4, Part->PartNoStr()), Centre(AddendumE, Box4, Part->TotalProfitStr()),
                                Centre(AddendumF, Box4, Part->ActualProfitStr())});
}

void TClaim1Template::ExportCounselAccountLine(TExportingSchItem* Line)
{
    // A line without counsel writes no row at all.
    if (!Line->HasCounsel())
        return;
    TClaimCell Name = Centre(AddendumC, Box4, Line->Description());
    // The cell holds a pointer to the line's own notes, so the line must outlive the Row call. The
    // account number in the next cell is read from CategoryName.
    Name.Notes = &Line->Notes();
    Row({1850, 0, pkTogether}, {Name, Centre(AddendumE, Box4, Line->CategoryName()),
                                Centre(AddendumF, Box4, Line->TotalStr())});
}

void TClaim1Template::ExportVatBreakdownLine(TExportingSchItem* Line)
{
    Row({1850, 0, pkTogether}, {Centre(AddendumC, Box4, Line->LumpSumStr()), Centre(AddendumE, Box4, Line->VatRateStr()),
                                Centre(AddendumF, Box4, Line->VatAmountStr())});
}

// Differs from the ordinary VAT line in its first column alone: the net advocacy figure for VAT
// stands where the other has the lump sum.
void TClaim1Template::ExportFixedFeeVatBreakdownLine(TCLAIM1SchItem* Line)
{
    Row({1850, 0, pkTogether}, {Centre(AddendumC, Box4, Line->NetAdvForVatStr()),
                                Centre(AddendumE, Box4, Line->VatRateStr()), Centre(AddendumF, Box4, Line->VatAmountStr())});
}
