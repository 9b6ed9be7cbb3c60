// The rules of a legal-aid claim over its claim type, form type and the
// nature of the aspect being exported; the texts the claim window types;
// the scan of the claim's texts.
#include "legalaid/claim1.h"

#include "core/casefile/undohub.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/framework/scan.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/krdate.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1settings.h"

#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Twips in a centimetre.
constexpr double Claim1TwipsPerCM = 566.929;

} // namespace

// Not the opposite of LSCCosts: cctCourtWithFAS satisfies both, as its costs are partly of each
// sort.
bool TClaim1::ASsessedCosts() const { return FClaimType == cctCourt || FClaimType == cctCourtWithFAS; }

// Types not listed give false, cctCourt among them. A new claim type must be added here if it is
// to count.
bool TClaim1::LSCCosts() const
{
    switch (FClaimType) {
    case cctLSC:
    case cctCourtWithFAS:
    case cctHCC:
    case cctHCCFAS:
    case cctHCCEvents:
    case cctHCCEventsFAS:
    case cctLSCCourtBill: return true;
    default: return false;
    }
}

bool TClaim1::HCCEvents() const { return FClaimType == cctHCCEvents || FClaimType == cctHCCEventsFAS; }

// Tests the nature of the aspect being exported, so the answer can change during one export as the
// aspect does.
bool TClaim1::IsCare() const { return FSchedulesNature == cnpCare2007 || FSchedulesNature == cnpCare2010; }

bool TClaim1::IsPublicLaw() const { return IsCare() || FSchedulesNature == cnpPublicLaw2010; }

// A nature in neither group is neither public nor private law, so false here does not mean that
// IsPublicLaw is true.
bool TClaim1::IsPrivateLaw() const
{
    switch (FSchedulesNature) {
    case cnpChildren2010:
    case cnpFinance2010:
    case cnpDomesticAbuse2010:
    case cnpPrivatelaw: return true;
    default: return false;
    }
}

// Form and schedules are tested first; only then do the schedules judge the core costs. A plain
// CLAIM1 never has a fixed fee by this test, whatever the amount.
bool TClaim1::FixedFeeApplies(Currency Core) const
{
    return FFormType == cftClaim1A && FSchedules && FSchedules->FIxedFeeApplies(Core);
}

bool TClaim1::FASApplies() const { return FSchedules && FSchedules->FASApplies(); }

// Zero stands for a claim without schedules or whose schedules offer no settings, as well as for a
// fee of nothing.
Currency TClaim1::FixedFeeClaimed() const
{
    const TClaim12010Settings* Settings = FSchedules ? FSchedules->CLAIM1ASettings() : nullptr;
    return Settings ? Settings->FixedFeeClaimed() : Currency();
}

Currency TClaim1::FixedFeeVatClaimed() const
{
    const TClaim12010Settings* Settings = FSchedules ? FSchedules->CLAIM1ASettings() : nullptr;
    return Settings ? Settings->FIxedFeeVatClaimed() : Currency();
}

// Tells whether some aspect, other than the one passed in, already has a fixed fee recorded. Null
// leaves none out. The casts give the five settings one common pointer type, which the list in the
// loop needs and which makes the comparison with Ignore straightforward.
bool TClaim1::HasFixedFees(const TClaim12010Settings* Ignore) const
{
    for (const TClaim12010Settings* S :
         {static_cast<const TClaim12010Settings*>(FCare2007Settings.get()),
          static_cast<const TClaim12010Settings*>(FCare2010Settings.get()),
          static_cast<const TClaim12010Settings*>(FChildren2010Settings.get()),
          static_cast<const TClaim12010Settings*>(FFinance2010Settings.get()),
          static_cast<const TClaim12010Settings*>(FDomesticAbuse2010Settings.get())})
        if (S && S != Ignore && S->HasFixedFeeRecorded())
            return true;
    return false;
}

void TClaim1::SetFormType(TClaim1FormType Value)
{
    if (Value == FFormType)
        return;
    // Calculation is stopped before anything changes, because RebuildSchedules destroys the
    // schedules that a running calculation could be using.
    UI->StopCalcThreadFor(this);
    const TClaim1FormType Old = FFormType;
    FFormType = Value;
    // Only a move into or out of CCMS needs another class of schedules; CLAIM1 to CLAIM1A keeps
    // the object. FFormType is already the new value here, as RebuildSchedules chooses the class
    // by it.
    if (Old == cftCCMS || Value == cftCCMS)
        RebuildSchedules();
    DataChanged();
    UI->UpdateTotals(true);
}

void TClaim1::RebuildSchedules()
{
    // The new object first, so that the claim never holds none.
    std::unique_ptr<TClaim1Schedules> New;
    if (FFormType == cftCCMS)
        New = std::make_unique<TCCMSSchedules>(this);
    else
        New = std::make_unique<TClaim1Schedules>(this);
    // The old schedules die here, with whatever they own, so pointers into them must not be kept
    // across a rebuild.
    FSchedules = std::move(New);
    // The new object has not been told the nature yet; without this it would not match the aspect
    // that IsCare and the others test.
    FSchedules->SetNatureOfProceedings(FSchedulesNature);
}

void TClaim1::SetCounselFPC(const QString& Value)
{
    // Expanded before the comparison, so typing a short form of the text already held makes
    // neither an undo step nor a change.
    const QString Expanded = Karvell->ExpandString(Value, this);
    if (Expanded == FCounselFPC)
        return;
    // The undo entry takes the old text, so it must be made before the field is overwritten.
    UndoUI->CreateUserEdit(udFPCCounsel, FCounselFPC, Expanded, wtFiles);
    UI->StopCalcThreadFor(this);
    FCounselFPC = Expanded;
    DataChanged();
}

// Texts the claim window types

namespace {

// A date that is not shown gives an empty text but is not lost; it appears again once its box is
// ticked.
QString Claim1DateText(const TkrDate* Date, bool Shown = true)
{
    return Date && Shown ? Date->DateStr() : QString();
}

void Claim1SetDateText(TkrDate* Date, const QString& Text)
{
    if (Date)
        Date->SetDateStr(Text);
}

} // namespace

QString TClaim1::LegalHelpClaimDateStr() const { return Claim1DateText(FLegalHelpClaimDate.get()); }
void TClaim1::SetLegalHelpClaimDateStr(const QString& Value) { Claim1SetDateText(FLegalHelpClaimDate.get(), Value); }
QString TClaim1::LegalHelpSignedDateStr() const { return Claim1DateText(FLegalHelpSignedDate.get()); }
void TClaim1::SetLegalHelpSignedDateStr(const QString& Value) { Claim1SetDateText(FLegalHelpSignedDate.get(), Value); }
// The text depends on the first-contact tick, while the setter does not look at it. The issue,
// hearing and final-work dates below work the same way.
QString TClaim1::FirstCOntactDateStr() const { return Claim1DateText(FFirstContactDate.get(), FFirstContact); }
void TClaim1::SetFirstCOntactDateStr(const QString& Value) { Claim1SetDateText(FFirstContactDate.get(), Value); }
QString TClaim1::IssueOfProceedingsDateStr() const
{
    return Claim1DateText(FIssueOfProceedingsDate.get(), FIssueOfProceedings);
}
void TClaim1::SetIssueOfProceedingsDateStr(const QString& Value)
{
    Claim1SetDateText(FIssueOfProceedingsDate.get(), Value);
}
QString TClaim1::FirstHearingDateStr() const { return Claim1DateText(FFirstHearingDate.get(), FFirstHearing); }
void TClaim1::SetFirstHearingDateStr(const QString& Value) { Claim1SetDateText(FFirstHearingDate.get(), Value); }
QString TClaim1::FinalHearingDateStr() const { return Claim1DateText(FFinalHearingDate.get(), FFinalHearing); }
void TClaim1::SetFinalHearingDateStr(const QString& Value) { Claim1SetDateText(FFinalHearingDate.get(), Value); }
QString TClaim1::FinalWorkDateStr() const { return Claim1DateText(FFinalWorkDate.get(), FFinalWork); }
void TClaim1::SetFinalWorkDateStr(const QString& Value) { Claim1SetDateText(FFinalWorkDate.get(), Value); }
QString TClaim1::LateSubmissionDateStr() const { return Claim1DateText(FLateSubmissionDate.get()); }
void TClaim1::SetLateSubmissionDateStr(const QString& Value) { Claim1SetDateText(FLateSubmissionDate.get(), Value); }

// The amount shows only when the legal help answer is yes and it is above zero, so nothing is
// printed for 0. Changing the answer hides the amount without clearing it.
QString TClaim1::LegalHelpCostsStr() const
{
    return FLegalhelp == cbYes && FLegalHelpCosts > Currency() ? LegalAidMoneyStr(FLegalHelpCosts) : QString();
}

bool TClaim1::SetLegalHelpCostsStr(const QString& Value)
{
    // Starts from the present amount and is stored only after a good read, so a text that fails
    // leaves the claim untouched.
    Currency Amount = FLegalHelpCosts;
    if (!LegalAidReadMoney(Value, Amount))
        return false;
    SetLegalHelpCosts(Amount);
    return true;
}

QString TClaim1::LegalHelpCOntributionStr() const
{
    return FLegalhelp == cbYes && FLegalhelpContribution > Currency() ? LegalAidMoneyStr(FLegalhelpContribution)
                                                                       : QString();
}

bool TClaim1::SetLegalHelpCOntributionStr(const QString& Value)
{
    Currency Amount = FLegalhelpContribution;
    if (!LegalAidReadMoney(Value, Amount))
        return false;
    SetLegalhelpContribution(Amount);
    return true;
}

QString TClaim1::SchRowHeightCMStr() const
{
    // 567 twips give 1.0001 and print as "1.00".
    return QString::number(double(FScheduleRowHeight) / Claim1TwipsPerCM, 'f', 2);
}

bool TClaim1::SetSchRowHeightCMStr(const QString& Value)
{
    bool Ok = false;
    const double CM = Value.trimmed().toDouble(&Ok);
    // Qt reads "inf" and "nan" as numbers, so the test for a finite value is needed too. A NaN
    // would also slip through the range test below, since its comparisons are false.
    if (!Ok || !std::isfinite(CM)) {
        ShowMessage(LegalAidNumbersOnlyMessage());
        return false;
    }
    // Cut towards zero: 2.5 cm is 1417.32 twips, stored as 1417, which prints as "2.50" again. The
    // loss is under one twip, too little to alter a height typed with two decimals.
    const double Twips = std::trunc(CM * Claim1TwipsPerCM);
    // Tested as a double, before the cast, because converting a value outside the range of int32_t
    // is undefined.
    if (Twips < double(std::numeric_limits<int32_t>::min()) || Twips > double(std::numeric_limits<int32_t>::max())) {
        ShowMessage(QStringLiteral("That height is too large for the schedule rows."));
        return false;
    }
    SetScheduleRowHeight(int32_t(Twips));
    return true;
}

// Outcome codes

QString TClaim1::OutcomeStageStr() const
{
    // Indexed by the stage's value, with the empty text for none, so the order must follow the
    // enum.
    static const char* const Codes[] = {"",   "A", "B",  "C",  "D", "E1", "E2", "F1", "F2",
                                        "G",  "H", "I1", "I2", "J", "K",  "L",  "M"};
    return FOutcomeStage < std::size(Codes) ? QString::fromLatin1(Codes[FOutcomeStage]) : QString();
}

namespace {

QString Claim1OutcomeLetter(int Value)
{
    // '@' is the character before 'A', so 1 gives "A" and 26 gives "Z". Zero, negative values and
    // anything from 27 up give an empty text.
    return Value > 0 && Value < 27 ? QString(QChar(u'@' + Value)) : QString();
}

} // namespace

QString TClaim1::OutcomeHowStr() const { return Claim1OutcomeLetter(FOutcomeHow); }
QString TClaim1::OutcomeResultStr() const { return Claim1OutcomeLetter(FOutcomeResult); }
QString TClaim1::OutcomeADRStr() const { return Claim1OutcomeLetter(FOutcomeADR); }

QString TClaim1::OutcomeBenefitsStr() const
{
    // Benefits have letters of their own, so the position in the enum is not used as it is for the
    // other outcomes.
    switch (FOutcomeBenefits) {
    case cobPYes: return QStringLiteral("P");
    case coaNNo: return QStringLiteral("N");
    case cobNone: break;
    }
    return QString();
}

// The scan

void TClaim1::ScanStr()
{
    TExportingDocument::ScanStr();
    const bool Spelling = UI->SpellCheckScan();
    // The index tells the scan which field of the claim window it is in. Each is used for one
    // field within wtClaim1, and a new field needs a free number.
    auto Text = [this](QString& Field, int Index) { UI->ScanStrNonGridItem(Field, wtClaim1, Index, this); };
    // Names, references and addresses are no words to check.
    auto Name = [&](QString& Field, int Index) {
        if (!Spelling)
            Text(Field, Index);
    };
    auto Date = [this](TkrDate* D, int Index) {
        if (!D)
            return;
        // The scan works on a copy of the text. The claim is marked changed only when the scan
        // reports a change and the date accepts the new text.
        QString DateText = D->DateStr();
        if (UI->ScanStrNonGridDate(DateText, wtClaim1, Index, this) && D->SetDateStr(DateText))
            DataChanged();
    };

    // Index 2 is used again below for the certification name; the window type keeps the two apart.
    UI->ScanStrNonGridItem(FCounselFPC, wtNarrative, 2, this);
    // Each form has fields the other does not show, and only those of the present form are
    // searched.
    if (FFormType == cftCCMS) {
        Name(FClaimRef, 10);
        Date(FDateOfCourtAssessment.get(), 5);
        Text(FBillRefAppeal, 6);
        Date(FRoutineDate.get(), 7);
        Date(FDateClientApproval.get(), 8);
    } else {
        Text(FCostsOfAllSolicitorsReasons, 0);
        Date(FLegalHelpSignedDate.get(), 9);
    }
    Date(FIssueOfProceedingsDate.get(), 11);
    Date(FFinalWorkDate.get(), 12);
    Date(FLateSubmissionDate.get(), 13);
    Text(FLateSubmissionReasons, 1);
    Name(FPanelMemberName1, 3);
    Name(FPanelMemberName2, 4);
    Name(FCertificationName, 2);
    Text(FMOJStandardsJustification, 40);
    Name(FJointExperts, 41);
    Text(FInterestBreakdown, 42);
    Name(FAddressOfService, 44);
    Text(FOfferMadeDetails, 43);
    if (Spelling)
        return;
    const std::pair<QString*, int> Debtor[] = {
        {&FDebtorTitle, 14},          {&FDebtorInitials, 15},        {&FDebtorSurname, 16},
        {&FDebtorFirstName, 17},      {&FDebtorDateOfBirth, 18},     {&FDebtorNationalInsurance, 19},
        {&FDebtorAddress, 20},        {&FDebtorTown, 21},            {&FDebtorCounty, 22},
        {&FDebtorPostCode, 23},       {&FDebtorPhoneNoHome, 25},     {&FDebtorPhoneNoWork, 24},
        {&FDebtorFaxNo, 35},          {&FDebtorMobileNo, 26},        {&FDebtorEmailAddress, 27},
        {&FDebtorSolicitor, 28},      {&FDebtorJob, 29},             {&FDebtorEmployer, 30},
        {&FDebtorEmployerAddress, 31}, {&FDebtorEmployerTown, 32},   {&FDebtorEmployerCounty, 33},
        {&FDebtorEmployerPostCode, 34}, {&FDebtorIncome, 36},        {&FDebtorAssets, 38},
        {&FDebtorCLSRef, 37},         {&FDebtorFurtherInfo, 39},
    };
    // The fields are visited in the table's order, which is not quite that of the numbers: the
    // home phone, 25, comes before the work phone, 24.
    for (const auto& [Field, Index] : Debtor)
        Text(*Field, Index);
}

void TClaim1::KeepEnumsInRange()
{
    // Each call names the last valid value and then the one to fall back on. When an enum grows at
    // its end, its limit here must move too, or the new value counts as out of range.
    LegalAidKeepInRange(FFormType, cftCCMS, cftClaim1);
    LegalAidKeepInRange(FClaimType, cctCourtBillSummaryFAS, cctLSC);
    for (TClaim1Bool* Answer : {&FLegalhelp, &FCostsOfAllSolicitors, &FFurtherClaims, &FFGFCounselTold,
                                &FFGFCounselClaimsSubmitted, &FFGFCaseEscaped, &FMOJStandards})
        LegalAidKeepInRange(*Answer, cbUnknown, cbUnknown);
    LegalAidKeepInRange(FOutcomeStage, cosMInterimVHCCStageConcluded, cosNone);
    LegalAidKeepInRange(FOutcomeHow, cohInterimVHCCStageConcluded, cohNone);
    LegalAidKeepInRange(FOutcomeResult, corROther, corNone);
    LegalAidKeepInRange(FOutcomeADR, coaJADRContinued, coaNone);
    LegalAidKeepInRange(FOutcomeBenefits, coaNNo, cobNone);
    LegalAidKeepInRange(FAssessedNatureOfProceedings, cnpMentalHealth, cnpAny);
    LegalAidKeepInRange(FClientResponse, ccrNoResponse, ccrNone);
    LegalAidKeepInRange(FProviderLocation, cprrNonLondon, cprrNone);
    LegalAidKeepInRange(FCCMSBilLType, cbtAppeal, cbtFinal);
    LegalAidKeepInRange(FSDExtraInfo, sdeExtra, sdeAll);
    LegalAidKeepInRange(FSDAttendances, sdaText, sdaProperty);
    LegalAidKeepInRange(FSDDisbursements, sddNone, sddText);
}
