// The advocacy scheme record of a procedural step as CCMS lines: the hearing
// (split where CCMS limits the length of one claimed hearing), the early
// resolution fee, the bundle and exceptional travel; on a high-cost case
// one advocacy line for the whole scheme fee.
#include "legalaid/ccmsschedules.h"

#include "core/bill/part.h"
#include "core/calc/fas.h"
#include "core/calc/feetables.h"
#include "core/framework/timeentry.h"
#include "core/work/vat.h"
#include "legalaid/claim1.h"

namespace {

// The single family court sat from 22 April 2014.
constexpr double FamilyCourtDay = 41751;

TFAS* FASOf(TGridObject* Ob)
{
    auto* Step = dynamic_cast<TProceduralStep*>(Ob);
    return Step ? Step->FAS() : nullptr;
}

// A number of units or days rounded to a whole number, ties to even.
int64_t Whole(Currency Units) { return kr::CCMSDivide(Units, 10000).Raw(); }

// The upper bound tested for a band is inclusive, and the labels read as hours and minutes, not
// decimals: 150 minutes give 1.01 - 2.30 and 151 give 2.31 - 5.00. The last band has no test of
// its own, so 1000 minutes also read 12.31 - 15.00 Hours; AddFASLines claims the excess of a long
// interim hearing on further lines.
QString TimeBand(int32_t Minutes)
{
    if (Minutes <= 60)
        return QStringLiteral("0.00 - 1.00 Hours");
    if (Minutes <= 150)
        return QStringLiteral("1.01 - 2.30 Hours");
    if (Minutes <= 300)
        return QStringLiteral("2.31 - 5.00 Hours");
    if (Minutes <= 450)
        return QStringLiteral("5.01 - 7.30 Hours");
    if (Minutes <= 600)
        return QStringLiteral("7.31 - 10.00 Hours");
    if (Minutes <= 750)
        return QStringLiteral("10.01 - 12.30 Hours");
    return QStringLiteral("12.31 - 15.00 Hours");
}

// The bolt-on percentage added: L + L × P / 100, to the fourth place.
Currency WithBoltOn(Currency Amount, int32_t Percent) { return Amount + kr::CCMSDivide(Amount * Percent, 100); }

Currency PartVatRate(const TPart* B) { return B->VAT()->EffectivelyEnabled() ? B->VAT()->Amount() : Currency(); }

} // namespace

// Units of 0 asks for the activity of the hearing as recorded; a positive number is the units
// still left when a split hearing gets a further line. Advocacy picks the wording of the single
// high-cost line, which states no length. An empty string means that no activity fits.
QString TCCMSSchedules::FASActivity(TGridObject* Step, bool Advocacy, int Units)
{
    const TFAS* FAS = FASOf(Step);
    if (!FAS)
        return QString();
    switch (FAS->HearingType()) {
    case fhtInterim: {
        if (Advocacy)
            return QStringLiteral("Advocacy - Interlocutory Hearing");
        if (Units > 0) {
            // The table starts at the second band, so a remainder of 1 unit reads 1.01 - 2.30
            // Hours and one of 2 units 2.31 - 5.00 Hours. A remainder above 6 is held to the last
            // entry, since the caller passes all that is left even when more lines follow.
            static const char* const Bands[] = {"1.01 - 2.30 Hours",   "2.31 - 5.00 Hours",  "5.01 - 7.30 Hours",
                                                "7.31 - 10.00 Hours",  "10.01 - 12.30 Hours", "12.31 - 15.00 Hours"};
            return QStringLiteral("Hearing Unit ") + QLatin1String(Bands[std::min(Units, 6) - 1]);
        }
        return QStringLiteral("Hearing Unit ") + TimeBand(FAS->ActualTimeSpent());
    }
    case fhtFinal: {
        if (Advocacy)
            return QStringLiteral("Advocacy - Final Hearing");
        // Half days go to the even number: 2.5 days read as 2 and 3.5 as 4, while 0.5 gives 0 and
        // so no activity at all.
        const int64_t Days = Units > 0 ? Units : Whole(FAS->HearingUnits());
        if (Days < 1)
            return QString();
        if (Days == 1)
            return QStringLiteral("Final Hearing - 1 Day");
        // Held to 10, the most one line may claim: a hearing of 23 days reads 10 Days on its first
        // line and on the next, with 13 left, and 3 Days on the last.
        return QStringLiteral("Final Hearing - ") + QString::number(std::min<int64_t>(Days, 10))
            + QStringLiteral(" Days");
    }
    case fhtAdvocates:
        return Advocacy ? QStringLiteral("Advocacy - Other Hearing") : QStringLiteral("Advocates Meeting");
    case fhtFDR:
        return Advocacy ? QStringLiteral("Advocacy - Other Hearing")
                        : QStringLiteral("FDR Hearing Unit ") + TimeBand(FAS->ActualTimeSpent());
    }
    return QString();
}

QString TCCMSSchedules::FASBundleActivity(TGridObject* Step)
{
    const TFAS* FAS = FASOf(Step);
    if (!FAS)
        return QString();
    const TFASBoltOnBundleType Size = FAS->BoltOnBundleType();
    switch (FAS->HearingType()) {
    case fhtInterim:
    case fhtFDR:
        // An interim or FDR bundle of any other size gets the wording without a page range,
        // whereas a final hearing reads any other size as 1400+ pages.
        return QStringLiteral("Interim Hearing Court Bundle/Advocate Bundle ")
            + (Size == fbbBundle1   ? QStringLiteral("(351 - 700 pages)")
               : Size == fbbBundle2 ? QStringLiteral("(701 - 1400 pages)")
                                    : QString());
    case fhtFinal:
        return QStringLiteral("Final Hearing Court Bundle/Advocate Bundle ")
            + (Size == fbbBundle1   ? QStringLiteral("(351 - 700 pages)")
               : Size == fbbBundle2 ? QStringLiteral("(701 - 1400 pages)")
                                    : QStringLiteral("(1400+ pages)"));
    case fhtAdvocates: return QString();
    }
    return QString();
}

QString TCCMSSchedules::FASCategoryOfWork(TGridObject* BillPart)
{
    auto* B = dynamic_cast<TPart*>(BillPart);
    if (!B)
        return QString();
    switch (B->NatureOfProceedings()) {
    case cnpCare2007:
    case cnpCare2010: return QStringLiteral("Public Law Children");
    case cnpPublicLaw2010: return QStringLiteral("Other Public Law Children");
    case cnpChildren2010: return QStringLiteral("Private Law Children");
    case cnpFinance2010: return QStringLiteral("Private Law Finance");
    case cnpDomesticAbuse2010: return QStringLiteral("Domestic Abuse");
    default: return QString();
    }
}

QString TCCMSSchedules::FASCourtType(TGridObject* Step)
{
    auto* S = dynamic_cast<TProceduralStep*>(Step);
    const TFAS* FAS = FASOf(Step);
    if (!FAS)
        return QString();
    // S cannot be null here, as FASOf finds a record only on a procedural step. Dates are day
    // numbers counted from 30 December 1899: a latest date of 41751 already takes the judge
    // wording, 41750 still the court one.
    const bool Judges = S->DateF()->LatestDate() >= FamilyCourtDay;
    switch (FAS->CourtLevel()) {
    case fclFPC: return Judges ? QStringLiteral("Other judge") : QStringLiteral("Magistrates court");
    case fclCountyCourt:
        return Judges ? QStringLiteral("Circuit judge/District judge/Costs judge") : QStringLiteral("County court");
    case fclHighCourt: return Judges ? QStringLiteral("High court judge") : QStringLiteral("High court");
    }
    return QString();
}

void TCCMSSchedules::AddFAS(TGridItem* Ob)
{
    auto* Step = dynamic_cast<TProceduralStep*>(Ob);
    TFAS* FAS = Step ? Step->FAS() : nullptr;
    if (!FAS || !FAS->FASEnabled())
        return;
    auto* B = dynamic_cast<TPart*>(Step->FindOwner(u"TPart"));
    if (!B)
        return;
    auto* P = static_cast<TCCMSPart*>(FindPart(B, dtProcSteps, false, true));
    if (P)
        AddFASLines(Step, B, P);
}

void TCCMSSchedules::AddFASLines(TProceduralStep* Step, TPart* B, TCCMSPart* P)
{
    TClaim1* C = Claim();
    TFAS* FAS = Step->FAS();
    if (!C)
        return;
    // Of the high-cost claims only those of the two FAS types take scheme lines. The test stands
    // before the flags are set, so that a step left out here does not mark its part as having
    // scheme work.
    if (C->HCCCosts() && C->ClaimType() != cctHCCFAS && C->ClaimType() != cctHCCEventsFAS)
        return;
    // Stops before the ID, because the lines of one step share this stem and are told apart by
    // what is added: FAS, FASSET, FASBUN, or FASTRA with the number of the day.
    const QString Ref = kr::CCMSLineRef(dtProcSteps, Step, false);
    // The list takes ownership, so the pointer returned is only borrowed. Each call uses up a
    // consecutive number of the claim, and the order of the calls below is therefore the natural
    // order of the lines.
    auto NewLine = [&](TExportingList* List) {
        auto Made = std::make_unique<TCCMSSchItem>(P, C->NextConsecutiveNumber(), List, dtProcSteps);
        return static_cast<TCCMSSchItem*>(List->Append(std::move(Made)));
    };
    FFlags.HasFAS = true;
    P->Flags().HasFAS = true;

    if (C->HCCCosts()) {
        TCCMSSchItem* Line = NewLine(FAS->CancelledHearing() ? P->FASNonhearings() : P->FASHearings());
        Line->SetActivity(FASActivity(Step, true, 0));
        QString Description = FAS->HearingTypeStr();
        if (FAS->HearingType() == fhtFinal)
            Description += QStringLiteral(" (") + FAS->HearingUnitsStr() + QStringLiteral(" days)");
        else
            Description += QStringLiteral(" (") + MinutesToWords(FAS->ActualTimeSpent()) + QLatin1Char(')');
        if (FAS->BoltOnAllegationsOfHarm())
            Description += QStringLiteral(" + Allegations of significant harm");
        if (FAS->BoltOnLackOfUnderstanding())
            Description += QStringLiteral(" + Client has difficulty with instructions");
        if (FAS->BoltOnExpertCrossExamined())
            Description += QStringLiteral(" + Experts Cross Examined");
        if (FAS->SettlementFee())
            Description += QStringLiteral(" + Early Resolution Fee");
        if (FAS->BoltOnBundle())
            Description += QStringLiteral(" +") + FASBundleActivity(Step);
        if (FAS->BoltOnTravel()) {
            Description += QStringLiteral(" + Exceptional Travel");
            Line->SetFASTravelDistance(FAS->BoltOnTravelDistance());
            Line->SetFASTravelReasons(FAS->BoltOnTravelReasons());
        }
        Line->SetDescription(Description);
        Line->SetCourtType(FASCourtType(Step));
        Line->Date()->Assign(Step->DateF());
        Line->SetFeeScheme(cfsVHCC);
        Line->SetFeeEarnerInitials(FAS->FEInitials());
        Line->SetVATRate(PartVatRate(B));
        Line->SetLineRef(Ref + QStringLiteral(", ID:FAS"));
        Line->SetRate(FAS->Total());
        // The rate is the whole scheme fee, so 60 minutes charge it once: a total of £850 becomes
        // one hour at £850.
        Line->SetTime(60);
        return;
    }

    // The fields every scheme line of the step shares.
    auto Common = [&](TCCMSSchItem* Line) {
        Line->SetCategoryOfWork(FASCategoryOfWork(B));
        Line->SetCourtType(FASCourtType(Step));
        Line->Date()->Assign(Step->DateF());
        Line->SetFeeEarnerInitials(FAS->FEInitials());
        Line->SetVATRate(PartVatRate(B));
    };
    const bool Cancelled = FAS->CancelledHearing();
    // A cancelled hearing is listed and coded with the non-hearing items but keeps its hearing
    // activity, and it is not split, whatever its units.
    TCCMSSchItem* Hearing = NewLine(Cancelled ? P->FASNonhearings() : P->FASHearings());
    Hearing->SetFeeScheme(Cancelled ? cfsFAS_NH : cfsFAS_H);
    Hearing->SetActivity(FASActivity(Step, false, 0));
    Hearing->SetAllegationsOfHarm(FAS->BoltOnAllegationsOfHarm());
    Hearing->SetClientDifficulty(FAS->BoltOnLackOfUnderstanding());
    Hearing->SetExpertCrossExamined(FAS->BoltOnExpertCrossExamined());
    Common(Hearing);
    Hearing->SetLineRef(Ref + QStringLiteral(", ID:FAS"));

    const Currency U = FAS->HearingUnits();
    const Currency R = FAS->Rate();
    // Final hearings count in days and interim ones in units of two and a half hours, so 6 units
    // make the 15 hours of one line. Exactly 10 days or 6 units still fit on a single line.
    const Currency Limit = Currency::FromPounds(FAS->HearingType() == fhtFinal ? 10 : 6);
    const bool Splits = !Cancelled && (FAS->HearingType() == fhtFinal || FAS->HearingType() == fhtInterim) && U > Limit;
    if (!Splits) {
        Hearing->SetLumpSum(FAS->Cost() + FAS->BoltOnCost());
    } else {
        const int64_t Max = FAS->HearingType() == fhtFinal ? 10 : 6;
        const QString Warning = FAS->HearingType() == fhtFinal
            ? QStringLiteral("Created by Karvell as CCMS does not allow final hearings of more than ")
                  + QStringLiteral("10") + QStringLiteral(" days")
            : QStringLiteral("Created by Karvell as CCMS does not allow interim hearings of more than 15 hours");
        // The first line claims the full limit, and the bolt-on is worked line by line: 10 days at
        // £400 with 25 per cent make 4000 + 1000 = £5000.
        Hearing->SetLumpSum(WithBoltOn(R * Max, FAS->BoltOnPercentage()));
        // Taking one unit off first keeps an exact multiple from asking for an empty line: 20 days
        // give 19 / 10 = 1 further line, 21 days give 20 / 10 = 2. With 23 days the further lines
        // find 13 and then 3 left, and claim 10 and 3.
        const int64_t Lines = Whole(U - Currency::FromPounds(1)) / Max;
        for (int64_t I = 1; I <= Lines; ++I) {
            const int64_t Left = Whole(U) - Max * I;
            // Halving the units to even can leave nothing for the last
            // line: no line of nothing is claimed.
            if (Left <= 0)
                break;
            TCCMSSchItem* Next = NewLine(P->FASHearings());
            // The copy has to come first: it brings over the activity and reference of the first
            // line along with the shared fields, and the setters below then replace what differs.
            Next->Assign(Hearing, false);
            Next->SetActivity(FASActivity(Step, false, int(Left)));
            Next->SetLineRef(Hearing->LineRef() + QLatin1Char('-') + QString::number(I));
            Next->SetWarning(Warning);
            Next->SetLumpSum(WithBoltOn(R * std::min(Left, Max), FAS->BoltOnPercentage()));
        }
    }

    if (FAS->SettlementFee()) {
        TCCMSSchItem* Line = NewLine(P->FASNonhearings());
        Line->SetActivity(QStringLiteral("Early Resolution Fee"));
        Common(Line);
        Line->SetFeeScheme(cfsFAS_NH);
        Line->SetLineRef(Ref + QStringLiteral(", ID:FASSET"));
        Line->SetLumpSum(FAS->SettlementFeeCost());
    }
    if (FAS->BoltOnBundle()) {
        TCCMSSchItem* Line = NewLine(P->FASNonhearings());
        Line->SetActivity(FASBundleActivity(Step));
        Common(Line);
        Line->SetFeeScheme(cfsFAS_NH);
        Line->SetLineRef(Ref + QStringLiteral(", ID:FASBUN"));
        Line->SetLumpSum(FAS->BundleCost());
    }
    if (FAS->BoltOnTravel()) {
        // A nature with no preset fees still gets a line for each day of travel, but its lump sum
        // is not set.
        const TFASFees* Fees = TFAS::FASPresetFees(B->NatureOfProceedings());
        for (int32_t I = 1; I <= FAS->TravelDays(); ++I) {
            TCCMSSchItem* Line = NewLine(P->FASNonhearings());
            Line->SetActivity(QStringLiteral("Exceptional Travel"));
            Line->SetFASTravelDistance(FAS->BoltOnTravelDistance());
            Line->SetFASTravelReasons(FAS->BoltOnTravelReasons());
            Common(Line);
            Line->SetFeeScheme(cfsFAS_NH);
            Line->SetLineRef(Ref + QStringLiteral(", ID:FASTRA") + QString::number(I));
            if (Fees)
                Line->SetLumpSum(Fees->TravelFinal());
        }
    }
}
