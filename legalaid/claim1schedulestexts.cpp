// The texts of the claim forms' fixed boxes: money that stays blank for
// zero, the blank mark for disbursements not yet known, boxes used only by
// some claim types or only in a fixed-fee case, the routine and counsel
// tables, and the empty rows left in the forms' tables.
#include "legalaid/claim1schedules.h"

#include "core/framework/formatpatterns.h"
#include "core/framework/timeentry.h"
#include "core/framework/tokenservices.h"
#include "legalaid/claim1.h"
#include "legalaid/legalaidtypes.h"

namespace {


// Zero prints as an empty text and not as 0.00. Callers rely on this: ProfitVatStrEx, for one,
// tests for an empty text to tell whether there is an amount to mark.
QString FormMoney(Currency Value)
{
    return Value.IsZero() ? QString() : FormatMoneyPattern(Value, QStringLiteral("xx.oo"), 0);
}
// Follows the same rule as the money texts: no minutes, no text.
QString FormMinutes(int32_t Value) { return Value == 0 ? QString() : MinutesToHMM(Value); }

// The claim types that print the attendance columns, the scheme's boxes
// and the " *" mark.
bool ClaimInSetA(TClaim1ClaimType T) { return T == cctLSC || T == cctHCC || T == cctHCCFAS || T == cctLSCCourtBill; }
// Compared with set A, cctHCC is out, and cctCourtWithFAS and cctHCCEventsFAS are in. The types
// for which FASApplies always answers false, cctHCC and cctHCCEvents, are both absent here.
bool ClaimInSetB(TClaim1ClaimType T)
{
    return T == cctLSC || T == cctCourtWithFAS || T == cctHCCFAS || T == cctHCCEventsFAS || T == cctLSCCourtBill;
}
// This is set A with cctHCCEvents and cctHCCEventsFAS added. cctCourtWithFAS is missing, so its
// figures never receive the mark from NetProfitStr or ProfitVatStrEx.
bool ClaimInSetC(TClaim1ClaimType T)
{
    return T == cctLSC || T == cctHCC || T == cctHCCFAS || T == cctHCCEvents || T == cctHCCEventsFAS
        || T == cctLSCCourtBill;
}

} // namespace

// ---- Attendance columns ------------------------------------------------------------

namespace {
// A short-lived helper that pairs the schedules with one column, so that the rules for blanks and
// fixed fees are written once. It holds a reference to the schedules and is meant to live for a
// single expression; do not store one beyond the life of its schedules.
struct TColumnText
{
    const TClaim1Schedules& S;
    TClaim1Column C;
    bool SetA() const { return S.Claim() && ClaimInSetA(S.Claim()->ClaimType()); }
    bool Fixed() const { return S.Claim() && S.Claim()->FixedFeeCase(); }
    QString Time() const { return FormMinutes(S.Column(C).Time); }
    QString TimeAdv() const { return FormMinutes(S.Column(C).TimeAdv); }
    QString Amount() const { return FormMoney(S.Column(C).Amount); }
    QString AmountAdv() const { return FormMoney(S.Column(C).AmountAdv); }
    // Outside set A the box stays empty. In a fixed-fee case only the advocacy share is shown:
    // with 130 minutes of which 30 are advocacy, the text is that of the 30, and otherwise that of
    // the 130.
    QString TimeEx() const { return !SetA() ? QString() : Fixed() ? TimeAdv() : Time(); }
    QString AmountEx() const { return !SetA() ? QString() : Fixed() ? AmountAdv() : Amount(); }
};
} // namespace

// The five columns offer the same six texts, and only the column constant differs from one group
// to the next. A wrong constant would still compile and would print another column's figures. The
// figures are those gathered from the parts, so Calculate must have run before.
QString TClaim1Schedules::AttsTimeStr() const { return TColumnText{*this, c1Atts}.Time(); }
QString TClaim1Schedules::AttsTimeAdvStr() const { return TColumnText{*this, c1Atts}.TimeAdv(); }
QString TClaim1Schedules::AttsAmountStr() const { return TColumnText{*this, c1Atts}.Amount(); }
QString TClaim1Schedules::AttsAmountAdvStr() const { return TColumnText{*this, c1Atts}.AmountAdv(); }
QString TClaim1Schedules::AttsTimeStrEx() const { return TColumnText{*this, c1Atts}.TimeEx(); }
QString TClaim1Schedules::AttsAmountStrEx() const { return TColumnText{*this, c1Atts}.AmountEx(); }
QString TClaim1Schedules::PrepTimeStr() const { return TColumnText{*this, c1Prep}.Time(); }
QString TClaim1Schedules::PrepTimeAdvStr() const { return TColumnText{*this, c1Prep}.TimeAdv(); }
QString TClaim1Schedules::PrepAmountStr() const { return TColumnText{*this, c1Prep}.Amount(); }
QString TClaim1Schedules::PrepAmountAdvStr() const { return TColumnText{*this, c1Prep}.AmountAdv(); }
QString TClaim1Schedules::PrepTimeStrEx() const { return TColumnText{*this, c1Prep}.TimeEx(); }
QString TClaim1Schedules::PrepAmountStrEx() const { return TColumnText{*this, c1Prep}.AmountEx(); }
QString TClaim1Schedules::HgTimeStr() const { return TColumnText{*this, c1Hg}.Time(); }
QString TClaim1Schedules::HgTimeAdvStr() const { return TColumnText{*this, c1Hg}.TimeAdv(); }
QString TClaim1Schedules::HgAmountStr() const { return TColumnText{*this, c1Hg}.Amount(); }
QString TClaim1Schedules::HgAmountAdvStr() const { return TColumnText{*this, c1Hg}.AmountAdv(); }
QString TClaim1Schedules::HgTimeStrEx() const { return TColumnText{*this, c1Hg}.TimeEx(); }
QString TClaim1Schedules::HgAmountStrEx() const { return TColumnText{*this, c1Hg}.AmountEx(); }
QString TClaim1Schedules::TravTimeStr() const { return TColumnText{*this, c1Trav}.Time(); }
QString TClaim1Schedules::TravTimeAdvStr() const { return TColumnText{*this, c1Trav}.TimeAdv(); }
QString TClaim1Schedules::TravAmountStr() const { return TColumnText{*this, c1Trav}.Amount(); }
QString TClaim1Schedules::TravAmountAdvStr() const { return TColumnText{*this, c1Trav}.AmountAdv(); }
QString TClaim1Schedules::TravTimeStrEx() const { return TColumnText{*this, c1Trav}.TimeEx(); }
QString TClaim1Schedules::TravAmountStrEx() const { return TColumnText{*this, c1Trav}.AmountEx(); }
QString TClaim1Schedules::WtgTimeStr() const { return TColumnText{*this, c1Wtg}.Time(); }
QString TClaim1Schedules::WtgTimeAdvStr() const { return TColumnText{*this, c1Wtg}.TimeAdv(); }
QString TClaim1Schedules::WtgAmountStr() const { return TColumnText{*this, c1Wtg}.Amount(); }
QString TClaim1Schedules::WtgAmountAdvStr() const { return TColumnText{*this, c1Wtg}.AmountAdv(); }
QString TClaim1Schedules::WtgTimeStrEx() const { return TColumnText{*this, c1Wtg}.TimeEx(); }
QString TClaim1Schedules::WtgAmountStrEx() const { return TColumnText{*this, c1Wtg}.AmountEx(); }
QString TClaim1Schedules::ACostsStr() const { return FormMoney(FACosts); }
QString TClaim1Schedules::ACostsAdvStr() const { return FormMoney(FACostsAdv); }
// Chooses by the same rule as the Ex texts of the columns, so that the total matches the figures
// it stands with: advocacy only under a fixed fee, everything otherwise.
QString TClaim1Schedules::ACostsStrEx() const
{
    const TClaim1* C = Claim();
    if (!C || !ClaimInSetA(C->ClaimType()))
        return QString();
    return C->FixedFeeCase() ? ACostsAdvStr() : ACostsStr();
}

// ---- Plain money texts ------------------------------------------------------------

QString TClaim1Schedules::RoutineBasicStr() const { return FormMoney(FRoutineBasic); }
// The texts from here on mostly print fields as the last calculation left them and compute
// nothing. After a change to the parts or the claim, Calculate has to run again before they are
// read.
QString TClaim1Schedules::RoutineEnhStr() const { return FormMoney(FRoutineEnh); }
QString TClaim1Schedules::DisbVatBasicStr() const { return FormMoney(FDisbVatBasic); }
QString TClaim1Schedules::DisbVatVatStr() const { return FormMoney(FDisbVatVat); }
QString TClaim1Schedules::DisbVatTotalStr() const { return FormMoney(FDisbVatTotal); }
QString TClaim1Schedules::DisbNoVatTotalStr() const { return FormMoney(FDisbNoVatTotal); }
QString TClaim1Schedules::DisbTotalStr() const { return FormMoney(FDisbTotal); }
QString TClaim1Schedules::ExpertBasicStr() const { return FormMoney(FExpertBasic); }
QString TClaim1Schedules::ExpertVatStr() const { return FormMoney(FExpertVat); }
QString TClaim1Schedules::ExpertTotalStr() const { return FormMoney(FExpertTotal); }
QString TClaim1Schedules::NetAdvStr() const { return FormMoney(FNetAdv); }
QString TClaim1Schedules::AdvVatStr() const { return FormMoney(FAdvVat); }
QString TClaim1Schedules::NetProfitLessAdvStr() const { return FormMoney(FNetProfitLessAdv); }
QString TClaim1Schedules::ProfitLessAdvVatStr() const { return FormMoney(FProfitLessAdvVat); }
QString TClaim1Schedules::NetProfitLessAdvEnhStr() const { return FormMoney(FNetProfitLessAdvEnh); }
QString TClaim1Schedules::ProfitLessAdvEnhVatStr() const { return FormMoney(FProfitLessAdvEnhVat); }
QString TClaim1Schedules::FASBasicStr() const { return FormMoney(FFASBasic); }
QString TClaim1Schedules::FASVatStr() const { return FormMoney(FFASVat); }
QString TClaim1Schedules::FasTotalStr() const { return FormMoney(FasTotal()); }
// An exception to the stored fields: FixedFeeNet asks the claim directly and gives an amount even
// when the fixed fee does not apply. NetAdvStrFF and its neighbours add that condition.
QString TClaim1Schedules::FixedFeeNetStr() const { return FormMoney(FixedFeeNet()); }
QString TClaim1Schedules::FixedFeeVatStr() const { return FormMoney(FFixedFeeVat); }
QString TClaim1Schedules::FixedFeePlusAdvocacyNetStr() const { return FormMoney(FixedFeePlusAdvocacyNet()); }
QString TClaim1Schedules::FixedFeePlusAdvocacyVatStr() const { return FormMoney(FixedFeePlusAdvocacyVat()); }
QString TClaim1Schedules::NetDisbsStr() const { return FormMoney(FNetDisbs); }
QString TClaim1Schedules::NetCostsStr() const { return FormMoney(FNetCosts); }
QString TClaim1Schedules::NetTotalStr() const { return FormMoney(FNetTotal); }
QString TClaim1Schedules::ProfitVatStr() const { return FormMoney(FProfitVat); }
QString TClaim1Schedules::DisbsVatStr() const { return FormMoney(FDisbsVat); }
QString TClaim1Schedules::CostsVatStr() const { return FormMoney(FCostsVat); }
QString TClaim1Schedules::TotalVatStr() const { return FormMoney(FTotalVat); }
QString TClaim1Schedules::NetCounselStr() const { return FormMoney(FNetCounsel); }
QString TClaim1Schedules::CounselVatStr() const { return FormMoney(FCounselVat); }
QString TClaim1Schedules::TotalCounselStr() const { return FormMoney(FTotalCounsel); }
QString TClaim1Schedules::NetClaimStr() const { return FormMoney(FNetClaim); }
QString TClaim1Schedules::ClaimVatStr() const { return FormMoney(FCLaimVat); }
QString TClaim1Schedules::ClaimTotalNetStr() const { return FormMoney(ClaimTotalNet()); }
QString TClaim1Schedules::ClaimTotalVatStr() const { return FormMoney(ClaimTotalVat()); }

// The mark shows that the profit of at least one part was limited. It is added after formatting,
// so a limited profit of zero prints the mark alone. A fixed-fee claim has no mark, because
// Calculate clears FLimitedParts there.
QString TClaim1Schedules::NetProfitStr() const
{
    const TClaim1* C = Claim();
    const bool Marked = FLimitedParts && C && ClaimInSetC(C->ClaimType());
    return FormMoney(FNetProfit) + (Marked ? QStringLiteral(" *") : QString());
}

// On a CLAIM1A with a fixed fee the fee takes the place of the routine work, so the box is left
// empty. RoutineText has the same condition for the rows of the table; keep the two in step.
QString TClaim1Schedules::RoutineTotalStr() const
{
    const TClaim1* C = Claim();
    if (C && C->CLAIM1A() && C->FixedFeeCase())
        return QString();
    return FormMoney(RoutineTotal());
}

// ---- Blank-mark texts ----------------------------------------------------------------

QString TClaim1Schedules::Blanked(bool Blank, const QString& Plain) const
{
    const TClaim1* C = Claim();
    return Blank && C && C->BlankDisbMark() ? kr::exportmodel::BlankDisbMarkText : Plain;
}

// The totals take the mark as soon as either expert fees or other disbursements are blank, since a
// sum with one unknown amount is itself unknown.
QString TClaim1Schedules::GrandTotalStrEx() const { return Blanked(BlankDisbs(), FormMoney(FGrandTotal)); }
QString TClaim1Schedules::NetClaimStrEx() const { return Blanked(BlankDisbs(), NetClaimStr()); }
QString TClaim1Schedules::ClaimVatStrEx() const { return Blanked(BlankDisbs(), ClaimVatStr()); }
QString TClaim1Schedules::ClaimTotalNetStrEx() const { return Blanked(BlankDisbs(), ClaimTotalNetStr()); }
QString TClaim1Schedules::ClaimTotalVatStrEx() const { return Blanked(BlankDisbs(), ClaimTotalVatStr()); }
QString TClaim1Schedules::NetTotalStrEx() const { return Blanked(BlankDisbs(), NetTotalStr()); }
QString TClaim1Schedules::TOtalVatStrEx() const { return Blanked(BlankDisbs(), TotalVatStr()); }
// The boxes for one kind of cost look only at that kind. A blank expert fee leaves the other
// disbursements' figures readable, and the reverse.
QString TClaim1Schedules::DisbTotalStrEx() const { return Blanked(BlankOtherDisbs(), DisbTotalStr()); }
QString TClaim1Schedules::NetDisbsStrEx() const { return Blanked(BlankOtherDisbs(), NetDisbsStr()); }
QString TClaim1Schedules::DisbsVatStrEx() const { return Blanked(BlankOtherDisbs(), DisbsVatStr()); }
QString TClaim1Schedules::ExpertBasicStrEx() const { return Blanked(BlankExpertFees(), ExpertBasicStr()); }
QString TClaim1Schedules::ExpertBasicTotalStr() const { return Blanked(BlankExpertFees(), ExpertBasicStr()); }
QString TClaim1Schedules::ExpertVatStrEx() const { return Blanked(BlankExpertFees(), ExpertVatStr()); }
QString TClaim1Schedules::ExpertVatTotalStr() const { return Blanked(BlankExpertFees(), ExpertVatStr()); }
QString TClaim1Schedules::ExpertTotalStrEx() const { return Blanked(BlankExpertFees(), ExpertTotalStr()); }
// Counsel's blanks are found in the counsel list and not in the parts, so they have a test of
// their own.
QString TClaim1Schedules::NetCounselStrEx() const { return Blanked(BlankCounsel(), NetCounselStr()); }
QString TClaim1Schedules::CounselVatStrEx() const { return Blanked(BlankCounsel(), CounselVatStr()); }
QString TClaim1Schedules::TotalCounselStrEx() const { return Blanked(BlankCounsel(), TotalCounselStr()); }

// Unlike the net profit, an empty VAT text never gets the mark. The mark sends the reader to the
// VAT addendum, so it depends on VATAddendum and on the claim types of set C.
QString TClaim1Schedules::ProfitVatStrEx() const
{
    const TClaim1* C = Claim();
    const QString Text = ProfitVatStr();
    return Text + (!Text.isEmpty() && VATAddendum() && C && ClaimInSetC(C->ClaimType()) ? QStringLiteral(" *") : QString());
}

// The mark follows RoutineAddendum alone, with no test of the claim type. It therefore disappears
// in a fixed-fee case and when there is no claim.
QString TClaim1Schedules::RoutineEnhStrEx() const
{
    return RoutineEnhStr() + (RoutineAddendum() ? QStringLiteral(" *") : QString());
}

QString TClaim1Schedules::RoutineTotalStrEx() const
{
    const TClaim1* C = Claim();
    return C && ClaimInSetA(C->ClaimType()) ? RoutineTotalStr() : QString();
}

// ---- Fixed-fee and scheme texts -------------------------------------------------------

namespace {
// The text is already built when this is called; the test only decides whether to hand it on. No
// claim counts as no fixed fee.
QString IfFixed(const TClaim1* C, const QString& Text) { return C && C->FixedFeeCase() ? Text : QString(); }
} // namespace

QString TClaim1Schedules::NetAdvStrFF() const { return IfFixed(Claim(), NetAdvStr()); }
QString TClaim1Schedules::AdvVatStrFF() const { return IfFixed(Claim(), AdvVatStr()); }
QString TClaim1Schedules::FixedFeeNetStrFF() const { return IfFixed(Claim(), FixedFeeNetStr()); }
QString TClaim1Schedules::FixedFeeVatStrFF() const { return IfFixed(Claim(), FixedFeeVatStr()); }
// From here the fixed-fee texts start from the Ex texts, so that the blank mark survives into the
// fixed-fee boxes. Using the plain texts would print an incomplete sum as if it were final.
QString TClaim1Schedules::NetCounselStrFF() const { return IfFixed(Claim(), NetCounselStrEx()); }
QString TClaim1Schedules::CounselVatStrFF() const { return IfFixed(Claim(), CounselVatStrEx()); }
QString TClaim1Schedules::NetDisbsStrFF() const { return IfFixed(Claim(), NetDisbsStrEx()); }
QString TClaim1Schedules::DisbsVatStrFF() const { return IfFixed(Claim(), DisbsVatStrEx()); }
QString TClaim1Schedules::NetTotalStrFF() const { return IfFixed(Claim(), NetTotalStrEx()); }
QString TClaim1Schedules::TOtalVatStrFF() const { return IfFixed(Claim(), TOtalVatStrEx()); }
QString TClaim1Schedules::ExpertBasicStrFF() const { return IfFixed(Claim(), ExpertBasicStrEx()); }
QString TClaim1Schedules::ExpertVatStrFF() const { return IfFixed(Claim(), ExpertVatStrEx()); }
QString TClaim1Schedules::NetClaimStrFF() const { return IfFixed(Claim(), NetClaimStrEx()); }
QString TClaim1Schedules::ClaimVatStrFF() const { return IfFixed(Claim(), ClaimVatStrEx()); }

// Only the claim type decides here, not FASApplies. A claim of a suitable type without any scheme
// fees still prints nothing, because the amount is zero.
QString TClaim1Schedules::FASBasicIfApplicableStr() const
{
    return Claim() && ClaimInSetB(Claim()->ClaimType()) ? FASBasicStr() : QString();
}
QString TClaim1Schedules::FASVatIfApplicableStr() const
{
    return Claim() && ClaimInSetB(Claim()->ClaimType()) ? FASVatStr() : QString();
}
QString TClaim1Schedules::FASTotalIfApplicableStr() const
{
    return Claim() && ClaimInSetB(Claim()->ClaimType()) ? FasTotalStr() : QString();
}

// ---- Counts and flags --------------------------------------------------------------------

int TClaim1Schedules::TCCount() const
{
    // Adds up the counts that the parts report. RoutineAddendum compares this sum, and those of
    // the two methods below, with the room on the form, so the limit holds for the claim as a
    // whole and not for a part.
    int N = 0;
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I))
            N += P->TCCount();
    return N;
}
int TClaim1Schedules::LOCOunt() const
{
    int N = 0;
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I))
            N += P->LOCount();
    return N;
}
int TClaim1Schedules::LICOunt() const
{
    int N = 0;
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I))
            N += P->LICOunt();
    return N;
}

// N counts from 1 and only over lines that have counsel or a blank disbursement. If the first and
// third lines of the list qualify, N = 2 returns the third. Zero, a negative number or one past
// the end gives null, so callers must test the result.
TExportingSchItem* TClaim1Schedules::CounselLine(int N) const
{
    int Seen = 0;
    for (int I = 0; I < FCounselList->Count(); ++I) {
        auto* Line = dynamic_cast<TExportingSchItem*>(FCounselList->GetItem(I));
        // The order of the tests matters: Seen goes up only after a line has qualified.
        if (Line && (Line->HasCounsel() || Line->ContainsBlankDisbursement()) && ++Seen == N)
            return Line;
    }
    return nullptr;
}

// Uses the same test as CounselLine, so that each N from 1 to this count finds a line. Change the
// condition in both places or the table gains empty rows or loses lines.
int TClaim1Schedules::CounselCount() const
{
    int N = 0;
    for (int I = 0; I < FCounselList->Count(); ++I)
        if (auto* Line = dynamic_cast<TExportingSchItem*>(FCounselList->GetItem(I));
            Line && (Line->HasCounsel() || Line->ContainsBlankDisbursement()))
            ++N;
    return N;
}

QString TClaim1Schedules::CounselQtyStr() const
{
    const int N = CounselQty();
    return N == 0 ? QString() : QString::number(N);
}

// A single part needs no separation, so the option has no effect there. LinesOf and DisbLines
// reserve additional rows when this is true.
bool TClaim1Schedules::PartBreaks() const { return ExportWizardOptions().Claim1PartBreak() && PartCount() > 1; }

int TClaim1Schedules::DisbNoVatCt() const
{
    int N = 0;
    const bool Break = ExportWizardOptions().Claim1PartBreak();
    // With the option on, lines of parts other than the last count double: parts of 3 and 2 lines
    // give 3 * 2 + 2 = 8, and 5 with it off. A single part is also the last one, so nothing is
    // doubled.
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I))
            N += P->DisbNoVatList()->Count() * (Break && I < PartCount() - 1 ? 2 : 1);
    return N;
}

// Goes through the parts on each call and stops at the first blank of either kind. It gives the
// same answer as BlankOtherDisbs and BlankExpertFees joined by "or".
bool TClaim1Schedules::BlankDisbs() const
{
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I); P && (P->BlankTotalExpertCLS() || P->BlankOtherDisbsCLS()))
            return true;
    return false;
}

bool TClaim1Schedules::BlankOtherDisbs() const
{
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I); P && P->BlankOtherDisbsCLS())
            return true;
    return false;
}

bool TClaim1Schedules::BlankExpertFees() const
{
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I); P && P->BlankTotalExpertCLS())
            return true;
    return false;
}

bool TClaim1Schedules::BlankCounsel() const
{
    for (int I = 0; I < FCounselList->Count(); ++I)
        if (auto* Line = dynamic_cast<TExportingSchItem*>(FCounselList->GetItem(I)); Line && Line->ContainsBlankDisbursement())
            return true;
    return false;
}

// Answers whether the timed routine lines carry more than one enhancement rate, over all parts and
// all three kinds together. Comparing with the first rate found is enough, because any difference
// among the lines must show as a difference from it. Rates of 0, 0 and 50 give true; equal rates,
// a single line or no line give false.
bool TClaim1Schedules::HasComplexRoutineEnh() const
{
    bool Seen = false;
    Currency First;
    for (int I = 0; I < PartCount(); ++I) {
        TCLAIM1Part* P = ClaimPart(I);
        if (!P)
            continue;
        for (TExportingList* List : {P->TCList(), P->LOList(), P->LIList()})
            for (int J = 0; J < List->Count(); ++J) {
                auto* Line = dynamic_cast<TExportingSchItem*>(List->GetItem(J));
                // A line without time would otherwise set the reference rate, or appear as a
                // differing one, though it has no work behind it.
                if (!Line || Line->Time() <= 0)
                    continue;
                if (!Seen) {
                    Seen = true;
                    First = Line->EnhRate();
                } else if (Line->EnhRate() != First) {
                    return true;
                }
            }
    }
    return false;
}

// Tells whether the routine table is too small for the details. In Version12 three lines of one
// kind are too many; otherwise six are, and differing enhancement rates also call for the
// addendum. Five lines of one kind at a single rate thus still fit outside Version12. A fixed-fee
// claim never needs the addendum.
bool TClaim1Schedules::RoutineAddendum() const
{
    const TClaim1* C = Claim();
    if (!C || C->FixedFeeCase())
        return false;
    if (C->Version12())
        return TCCount() >= 3 || LOCOunt() >= 3 || LICOunt() >= 3;
    return HasComplexRoutineEnh() || TCCount() >= 6 || LOCOunt() >= 6 || LICOunt() >= 6;
}

// ---- Routine table ------------------------------------------------------------------------

TExportingSchItem* TClaim1Schedules::RoutineItem(TRateClass Kind, int N) const
{
    // N counts from 1 and runs on from one part to the next without starting again. Lines with no
    // time are not counted: if the first part has one timed line, N = 2 is the first timed line of
    // a later part. Null means that there is no such row.
    int Seen = 0;
    for (int I = 0; I < PartCount(); ++I) {
        TCLAIM1Part* P = ClaimPart(I);
        if (!P)
            continue;
        // Any kind other than rcTC and rcLO falls through to the LI list, so a new rate class
        // would silently print those lines.
        TExportingList* List = Kind == rcTC ? P->TCList() : Kind == rcLO ? P->LOList() : P->LIList();
        for (int J = 0; J < List->Count(); ++J)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(List->GetItem(J)); Line && Line->Time() != 0 && ++Seen == N)
                return Line;
    }
    return nullptr;
}

// Gives one cell of the routine table: row N from 1, and Field 0 to 3 for time, rate, enhancement
// rate and basic amount, with any other value meaning the profit. Assessed claims and fixed-fee
// claims on a CLAIM1A leave the table empty, as their profit does not come from these rows.
QString TClaim1Schedules::RoutineText(TRateClass Kind, int N, int Field) const
{
    const TClaim1* C = Claim();
    if (!C || C->ASsessedCosts() || (C->CLAIM1A() && C->FixedFeeCase()))
        return QString();
    if (RoutineAddendum()) {
        // When the details go to an addendum, the table shows only a notice. It stands in the
        // money cells of one row, the first in Version12 and the third otherwise, with one word
        // for each kind; taken as LO, LI, TC they read "Please See Addendum".
        if (Field < 3 || N != (C->Version12() ? 1 : 3))
            return QString();
        return Kind == rcTC ? QStringLiteral("Addendum") : Kind == rcLO ? QStringLiteral("Please") : QStringLiteral("See");
    }
    TExportingSchItem* Line = RoutineItem(Kind, N);
    if (!Line)
        return QString();
    switch (Field) {
    case 0: return Line->TimeStr();
    case 1: return Line->RateStr();
    case 2: return Line->EnhRateStrEx();
    case 3: return Line->BasicStr();
    default: return Line->ProfitStr();
    }
}

// ---- Counsel table --------------------------------------------------------------------------

QString TClaim1Schedules::GetCounselName(int N) const
{
    // With an addendum the line is not even looked up, so names, accounts and notes stay empty and
    // only the amount column carries the notice.
    TExportingSchItem* Line = CounselAddendum() ? nullptr : CounselLine(N);
    return Line ? Line->Description() : QString();
}

QString TClaim1Schedules::GetCounselAccount(int N) const
{
    TExportingSchItem* Line = CounselAddendum() ? nullptr : CounselLine(N);
    return Line ? Line->CategoryName() : QString();
}

// The pointer refers to the notes held by the line itself. The caller must not delete it or keep
// it after the line has gone, and must expect null for a missing row or when the addendum is used.
const QStringList* TClaim1Schedules::GetCounselNotes(int N) const
{
    TExportingSchItem* Line = CounselAddendum() ? nullptr : CounselLine(N);
    return Line ? &Line->Notes() : nullptr;
}

// With an addendum, rows 2 to 4 spell out the notice in place of amounts and the other rows are
// empty. Otherwise a row without a line is empty.
QString TClaim1Schedules::GetCounselAmount(int N) const
{
    if (CounselAddendum()) {
        switch (N) {
        case 2: return QStringLiteral("Please");
        case 3: return QStringLiteral("see");
        case 4: return QStringLiteral("addendum");
        default: return QString();
        }
    }
    TExportingSchItem* Line = CounselLine(N);
    return Line ? Line->TotalStr() : QString();
}

// Looks at the one line and not at BlankCounsel, so a blank fee on one row does not hide the
// amounts of the others. The notice words of the addendum pass through unchanged.
QString TClaim1Schedules::GetCounselAmountEx(int N) const
{
    if (!CounselAddendum())
        if (TExportingSchItem* Line = CounselLine(N); Line && Line->ContainsBlankDisbursement())
            return Blanked(true, GetCounselAmount(N));
    return GetCounselAmount(N);
}

// ---- Form rows ------------------------------------------------------------------------------

int TClaim1Schedules::LinesOf(TExportingList* (TCLAIM1Part::*List)() const) const
{
    // Takes the list getter as an argument so that the four counts below share one rule. With part
    // breaks, a part that has lines takes one more row: parts of 3, 0 and 2 lines need 4 + 0 + 3 =
    // 7 rows, and 5 without breaks. An empty part takes no row.
    const bool Break = PartBreaks();
    int N = 0;
    for (int I = 0; I < PartCount(); ++I)
        if (TCLAIM1Part* P = ClaimPart(I)) {
            const int Count = (P->*List)()->Count();
            N += Count + (Break && Count > 0 ? 1 : 0);
        }
    return N;
}

int TClaim1Schedules::FASLines() const { return LinesOf(&TCLAIM1Part::FASList); }
int TClaim1Schedules::BoltOnLines() const { return LinesOf(&TCLAIM1Part::BoltOnList); }
int TClaim1Schedules::TravelBoltOnLines() const { return LinesOf(&TCLAIM1Part::TravelBoltOnList); }
int TClaim1Schedules::ExpertLines() const { return LinesOf(&TCLAIM1Part::ExpertsList); }

// Estimates printed rows and not items, because long descriptions wrap. The estimate errs on the
// high side: 51 characters take one row, but exactly 52 already count as two. An empty description
// still takes one.
int TClaim1Schedules::DisbLines() const
{
    constexpr int RowWidth = 52;
    const bool Break = PartBreaks();
    int Rows = 0;
    for (int I = 0; I < PartCount(); ++I) {
        TCLAIM1Part* P = ClaimPart(I);
        if (!P)
            continue;
        TExportingList* List = P->DisbsList();
        for (int J = 0; J < List->Count(); ++J)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(List->GetItem(J)))
                Rows += int(Line->Description().size()) / RowWidth + 1;
        // The part's heading is estimated in the same way, with 10 added to its length: a
        // description of 41 characters stays on one row, and 42 need two. Parts without
        // disbursements get no heading.
        if (Break && List->Count() > 0)
            Rows += (int(P->Description().size()) + 10) / RowWidth + 1;
    }
    return Rows;
}

// Gives the number of empty rows that fill up the disbursement table, never below zero. In
// Version13, expert lines beyond their own table also use up this space. On a CLAIM1A with 6
// disbursement rows and 12 expert lines, 15 - 6 = 9 rows are left, less the 2 experts over 10,
// which makes 7.
int TClaim1Schedules::BlankDisbLines() const
{
    const TClaim1* C = Claim();
    if (!C)
        return 0;
    const int Rows = !C->Version13() ? 38 : C->CLAIM1A() ? 15 : 20;
    const int Used = DisbLines();
    if (Used >= Rows)
        return 0;
    int Blank = Rows - Used;
    if (C->Version13()) {
        const int ExpertRows = C->CLAIM1A() ? 10 : 15;
        Blank -= std::max(0, ExpertLines() - ExpertRows);
    }
    return std::max(0, Blank);
}

// The counterpart for the expert table: here disbursement rows beyond their own table use up the
// space. On a CLAIM1A with 4 expert lines and 18 disbursement rows, 10 - 4 = 6 rows are left, less
// 18 - 15 = 3, which makes 3.
int TClaim1Schedules::BlankExpertLines() const
{
    const TClaim1* C = Claim();
    if (!C)
        return 0;
    const int Rows = C->CLAIM1A() ? 10 : 15;
    const int Used = ExpertLines();
    if (Used >= Rows)
        return 0;
    // Rows + 5 stands for the 15 or 20 disbursement rows that BlankDisbLines uses in Version13. If
    // the table sizes change there, this sum has to follow.
    return std::max(0, Rows - Used - std::max(0, DisbLines() - (Rows + 5)));
}
