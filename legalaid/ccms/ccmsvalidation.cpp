// The CCMS value checker: the date rule, the element rules by name and the
// steps they share. Each message is written once, in the step that gives it.
#include "legalaid/ccms/ccmsvalidation.h"

#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/framework/texthelpers.h"
#include "core/model/krdate.h"
#include "legalaid/ccms/ccmsnames.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "reference/codetables/laactivities.h"

#include <QtCore/QDate>

#include <charconv>
#include <iterator>
#include <string_view>
#include <system_error>

// The steps live in a namespace of this file's own, so that the folder's
// other files may use the same short names.
namespace kr::ccmsvalidation {

using namespace kr::ccms;

namespace {

// ---- One call's arguments, as the steps see them ------------------------------------

struct TCCMSCheck
{
    TGridObject* Ob;
    TCCMSValidationTemplate* Template;
    TCCMSWarningType& Warning;
    QString& ErrorStr;
    QString& OutputValue;
    QString& DisplayValue;
    TCCMSFeeScheme FeeScheme;
    TParagraphAlignment& Alignment;
    TRateClass RC;
    const TkrDate* Dt;
    const QString& ActValue;

    void Fail(TCCMSWarningType Verdict, const QString& Message)
    {
        Warning = Verdict;
        ErrorStr = Message;
    }
    // Text is one of the names of Lists as the template writes them. The
    // names are short plain texts that the templates' StrToXML leaves as
    // they are, so the one name that can match is the name equal to Text:
    // the look-up finds it, and it counts when StrToXML keeps it unchanged.
    bool Holds(uint64_t Lists, const QString& Text) const
    {
        return (ListsHolding(Text) & Lists) != 0 && WrittenAsIs(Text);
    }
    bool WrittenAsIs(const QString& Name) const { return !Template || Template->StrToXML(Name) == Name; }
};

// ---- Conversions, the same whatever the locale ----------------------------------------

// The standard conversion of a text to a floating-point number with "." as
// the decimal point: leading blanks, a sign, digits with at most one point
// and at least one digit, an exponent. No thousands separator, no comma.
bool ValidationReadFloat(const QString& Text, double& Value)
{
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n && Text.at(i) == u' ')
        ++i;
    std::string Plain;
    Plain.reserve(size_t(n - i));
    bool Negative = false;
    if (i < n && (Text.at(i) == u'+' || Text.at(i) == u'-'))
        Negative = Text.at(i++) == u'-';
    int Digits = 0;
    bool Point = false;
    for (; i < n; ++i) {
        const char16_t C = Text.at(i).unicode();
        if (C >= u'0' && C <= u'9')
            ++Digits;
        else if (C == u'.' && !Point)
            Point = true;
        else
            break;
        Plain.push_back(char(C));
    }
    if (Digits == 0)
        return false;
    if (i < n && (Text.at(i) == u'e' || Text.at(i) == u'E')) {
        Plain.push_back('e');
        ++i;
        if (i < n && (Text.at(i) == u'+' || Text.at(i) == u'-'))
            Plain.push_back(char(Text.at(i++).unicode()));
        int ExponentDigits = 0;
        for (; i < n && Text.at(i) >= u'0' && Text.at(i) <= u'9'; ++i, ++ExponentDigits)
            Plain.push_back(char(Text.at(i).unicode()));
        if (ExponentDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    // "5." and ".5" are numbers; from_chars wants a digit before a point.
    if (Plain.front() == '.')
        Plain.insert(Plain.begin(), '0');
    const auto [End, Error] = std::from_chars(Plain.data(), Plain.data() + Plain.size(), Value);
    if (Error != std::errc() || End != Plain.data() + Plain.size())
        return false;
    if (Negative)
        Value = -Value;
    return true;
}

// A whole number of decimal digits only: a time is HHMM, so a sign or a
// blank is no part of it.
bool ValidationReadDigits(QStringView Text, int& Value)
{
    if (Text.isEmpty() || Text.size() > 9)
        return false;
    Value = 0;
    for (QChar C : Text) {
        if (C < u'0' || C > u'9')
            return false;
        Value = Value * 10 + (C.unicode() - u'0');
    }
    return true;
}

// ---- The shared steps ---------------------------------------------------------------

void BlankValue(TCCMSCheck& C) { C.Fail(warError, QStringLiteral("This value cannot be blank")); }

void CheckNotBlank(TCCMSCheck& C)
{
    if (C.OutputValue.isEmpty())
        BlankValue(C);
}

void NotPermitted(TCCMSCheck& C)
{
    if (C.OutputValue.isEmpty())
        CheckNotBlank(C);
    else
        C.Fail(warError, QStringLiteral("This is not a permitted value"));
}

void CheckLength(TCCMSCheck& C, int N, TCCMSWarningType Verdict)
{
    if (C.OutputValue.isEmpty())
        CheckNotBlank(C);
    else if (C.OutputValue.size() != N)
        C.Fail(Verdict, QStringLiteral("This value should be ") + QString::number(N)
                            + (N > 1 ? QStringLiteral(" characters") : QStringLiteral(" character"))
                            + QStringLiteral(" in length"));
}

void CheckTrueFalse(TCCMSCheck& C)
{
    if (C.OutputValue != u"true" && C.OutputValue != u"false")
        NotPermitted(C);
}

void CheckAmount(TCCMSCheck& C, bool NotZero)
{
    C.Alignment = paRight;
    const QString& V = C.OutputValue;
    double Value = 0;
    if (!ValidationReadFloat(V, Value)) {
        C.Fail(warError, QStringLiteral("Only numbers and a decimal point are permitted here"));
        return;
    }
    if (V.size() <= 3) {
        C.Fail(warError,
               QStringLiteral("Amounts must contain at least one whole number, a decimal point and two decimal places"));
    } else {
        const qsizetype Point = V.indexOf(u'.');
        if (Point < 0 || V.size() - Point - 1 != 2)
            C.Fail(warError, QStringLiteral("Amounts must contain a decimal point and two decimal places"));
    }
    if (NotZero && Value == 0)
        C.Fail(warError, QStringLiteral("The amount cannot be zero."));
}

// The value is hours and minutes as HHMM; the first fault found is the one
// reported.
void CheckTime(TCCMSCheck& C)
{
    const QString& V = C.OutputValue;
    int Value = 0;
    int Minutes = 0;
    if (V.size() >= 5)
        C.Fail(warError, QStringLiteral("Time values cannot consist of more than 4 characters"));
    else if (V.size() <= 3)
        C.Fail(warError, QStringLiteral("Time values must consist of two digits for hours and two digits for minutes"));
    else if (!ValidationReadDigits(V, Value))
        C.Fail(warError, QStringLiteral("Time values can only include numbers"));
    else if (Value > 2359)
        C.Fail(warError, QStringLiteral("Time values cannot exceed 23 hours and 59 minutes"));
    else if (Value == 0)
        C.Fail(warError, QStringLiteral("Time must be greater than zero."));
    else if (ValidationReadDigits(QStringView(V).mid(2), Minutes) && Minutes >= 60)
        C.Fail(warError, QStringLiteral("The number of minutes cannot exceed 59"));
}

void CheckItemNumber(TCCMSCheck& C)
{
    C.Alignment = paCentre;
    double Value = 0;
    if (!ValidationReadFloat(C.OutputValue, Value))
        NotPermitted(C);
}

void ItemNotPermitted(TCCMSCheck& C)
{
    C.Fail(warError, QStringLiteral("Item values are not permitted for this activity"));
}

void TimeNotPermitted(TCCMSCheck& C)
{
    C.Fail(warError, QStringLiteral("Time values are not permitted for this activity."));
}

void CheckDateFormat(TCCMSCheck& C)
{
    C.Fail(warError, QStringLiteral("The date in the XML file is not in the correct format: ") + C.OutputValue);
}

void CheckDateValue(TCCMSCheck& C)
{
    if (!C.Dt->IsValidDateTime())
        C.Fail(warWarning, QStringLiteral("The date was altered by Karvell in order to make it a valid whole date"));
    else if (C.Dt->EarliestDate() > Karvell->Now())
        C.Fail(warError, QStringLiteral("Dates in the future are not permitted."));
}

// A list rule: a value of the list is accepted with warNone (the message
// stays as it came); any other goes to NotPermitted. No list: no check.
void CheckOneOf(TCCMSCheck& C, uint64_t List)
{
    if (List == 0)
        return;
    if (ListsHolding(C.OutputValue) & List)
        C.Warning = warNone;
    else
        NotPermitted(C);
}

void AlignCentre(TCCMSCheck& C) { C.Alignment = paCentre; }

// ---- The element rules' own steps ---------------------------------------------------

void FinalClaimAdvice(TCCMSCheck& C)
{
    if (C.OutputValue == u"Solicitor Final")
        C.Fail(warAdvice, QStringLiteral("Please remember that you will not be able to submit a further claim after "
                                         "this except with the special permission of the LAA"));
}

// "1" at the start may be refused when two or more clients were retained.
// Only a claim whose schedules hold common settings can say so; any other
// gets no caution.
void ClientsRetainedCaution(TCCMSCheck& C)
{
    if (C.Warning != warNone || C.OutputValue != u"1")
        return;
    auto* Claim = dynamic_cast<TClaim1*>(C.Ob);
    auto* Schedules = Claim ? dynamic_cast<TCCMSSchedules*>(Claim->Schedules()) : nullptr;
    const TClaim12010Settings* Settings = Schedules ? Schedules->CommonSettings() : nullptr;
    if (Settings && Settings->NoOfClientsRetained() == clrTwoOrMore)
        C.Fail(warWarning, QStringLiteral("This value may not be permitted by CCMS when the No. of Clients Retained "
                                          "is.  2+"));
}

// The writer puts the reference after a fixed prefix, so the value is never
// blank as a whole: it is the reference after the prefix that must not be.
// The prefix's own last blank has gone with the trailing blanks.
void CheckAppealReference(TCCMSCheck& C)
{
    static const QString Prefix = TrimTrailingBlanks(TCCMSValidation::AppealReferencePrefix());
    if (!C.OutputValue.startsWith(Prefix)) {
        CheckNotBlank(C);
        return;
    }
    if (QStringView(C.OutputValue).mid(Prefix.size()).trimmed().isEmpty())
        BlankValue(C);
}

uint64_t RoutineItemList(TCCMSFeeScheme Scheme) { return Scheme == cfsVHCC ? nlRoutineItemsVHCC : nlRoutineItems; }

// "ITEM": a count belongs on a routine item's line only.
void ItemRule(TCCMSCheck& C)
{
    if (C.Holds(RoutineItemList(C.FeeScheme), C.ActValue))
        C.Warning = warNone;
    else
        ItemNotPermitted(C);
    if (C.Warning == warNone)
        CheckItemNumber(C);
}

// "TIME": a routine item's line takes no time.
void TimeRule(TCCMSCheck& C)
{
    C.Alignment = paRight;
    if (C.Holds(RoutineItemList(C.FeeScheme), C.ActValue))
        TimeNotPermitted(C);
    else
        C.Warning = warNone;
    if (C.Warning == warNone)
        CheckTime(C);
}

// ---- The activity rule --------------------------------------------------------------

// Expert names CCMS does not know go into the file as "Expert - Other".
bool ReplaceExpertNotApplicable(TCCMSCheck& C)
{
    if (!IsExpertNotApplicable(C.OutputValue) || !C.WrittenAsIs(C.OutputValue))
        return false;
    const QString Recorded = C.OutputValue;
    C.OutputValue = QStringLiteral("Expert - Other");
    C.DisplayValue = C.OutputValue;
    C.Fail(warWarning, QStringLiteral("Recorded value of ") + Recorded + QStringLiteral(" is not applicable for CCMS"));
    return true;
}

// The private-law fixed fees follow the nature of the line's part.
void CheckPFLRSActivity(TCCMSCheck& C)
{
    auto* Line = dynamic_cast<TCCMSSchItem*>(C.Ob);
    auto* Part = Line ? static_cast<TCCMSPart*>(Line->FindOwner(TCCMSPart::StaticClass())) : nullptr;
    if (!Part) {
        const QString Message = QStringLiteral("Error locating part for validation of PFLRS values.");
        if (C.Template)
            C.Template->ShowCheckMessage(Message);
        else
            Prompt().ShowMessage(Message, TPromptKind::Error);
        return;
    }
    uint64_t List = 0;
    switch (Part->NatureOfProceedings()) {
    case cnpChildren2010:
        List = nlChildrenFixedFees;
        break;
    case cnpFinance2010:
        List = nlFinanceFixedFees;
        break;
    case cnpDomesticAbuse2010:
        List = nlDomesticAbuseFixedFees;
        break;
    default:
        return;
    }
    if (C.Holds(List, C.OutputValue))
        C.Warning = warNone;
    else
        NotPermitted(C);
}

// A permitted name leaves the verdict as it came; any other is refused.
void CheckPermitted(TCCMSCheck& C, uint64_t List)
{
    if (!C.Holds(List, C.OutputValue))
        NotPermitted(C);
}

// An hourly-rate line's activity should suit its rate class; the warning
// never replaces an error.
void CheckRateType(TCCMSCheck& C)
{
    if (C.Warning != warError && LAActivityConflictsWithRateClass(C.OutputValue, C.RC))
        C.Fail(warWarning, QStringLiteral("The LA Activity and the Karvell Rate Type do not match. This may result in "
                                          "pricing discrepancies."));
}

void CheckActivity(TCCMSCheck& C)
{
    switch (C.FeeScheme) {
    case cfsPFLRS:
        CheckPFLRSActivity(C);
        break;
    case cfsCPGFS:
        CheckPermitted(C, nlCPGFSFixedFee);
        break;
    case cfsPRES:
    case cfsCARE:
    case cfsNFAM:
    case cfsFTT:
    case cfsIMM:
    case cfsMH:
        CheckPermitted(C, HourlyRateList(C.FeeScheme));
        CheckRateType(C);
        break;
    case cfsCOUN:
        break;
    case cfsFAS_H:
        CheckPermitted(C, nlFASHearings);
        break;
    case cfsFAS_NH:
        CheckPermitted(C, nlFASNonHearings);
        break;
    case cfsVHCC:
        if (ReplaceExpertNotApplicable(C))
            break;
        if (C.OutputValue.compare(u"Attendance upon/with Counsel at Conference", Qt::CaseInsensitive) == 0) {
            C.OutputValue = QStringLiteral("Attendance upon Counsel");
            C.DisplayValue = C.OutputValue;
            break;
        }
        CheckPermitted(C, nlVeryHighCost);
        break;
    case cfsDISB:
        if (!ReplaceExpertNotApplicable(C))
            CheckPermitted(C, nlDisbursementClaim);
        break;
    }
}

// ---- The lists of the list rules, by fee scheme (0: no check) --------------------------

uint64_t CategoriesOfWork(TCCMSFeeScheme S)
{
    switch (S) {
    case cfsPFLRS:
        return nlCategoriesPFLRS;
    case cfsFAS_H:
    case cfsFAS_NH:
        return nlCategoriesFAS;
    case cfsDISB:
        return nlCategoriesDISB;
    default:
        return 0;
    }
}
uint64_t ManualCourtTypes(TCCMSFeeScheme S)
{
    switch (S) {
    case cfsPFLRS:
    case cfsCPGFS:
        return nlLowerCourts;
    case cfsPRES:
    case cfsCARE:
    case cfsNFAM:
    case cfsIMM:
    case cfsMH:
        return nlFullCourts;
    default:
        return 0;
    }
}
uint64_t ClientsAtStart(TCCMSFeeScheme S) { return S == cfsCPGFS ? nlClientsAtStartCPGFS : nlClientsAtStart; }
uint64_t ClientsAfterChange(TCCMSFeeScheme S)
{
    return S == cfsCPGFS ? nlClientsAfterChangeCPGFS : nlClientsAfterChange;
}
uint64_t ClaimTypes(TCCMSFeeScheme) { return nlClaimTypes; }
uint64_t ClientResponses(TCCMSFeeScheme) { return nlClientResponses; }
uint64_t LowerCourtList(TCCMSFeeScheme) { return nlLowerCourts; }
uint64_t FullCourtList(TCCMSFeeScheme) { return nlFullCourts; }
uint64_t ClientPartyTypes(TCCMSFeeScheme) { return nlClientPartyTypes; }
uint64_t CPGFSRegions(TCCMSFeeScheme) { return nlCPGFSRegions; }
uint64_t ProviderLocations(TCCMSFeeScheme) { return nlProviderLocations; }
uint64_t VatRates(TCCMSFeeScheme) { return nlVatRates; }

// ---- The rule table -----------------------------------------------------------------

// One step of an element rule: a shared step by itself, or one that takes
// an argument (a length and its verdict, the not-zero test, a list).
struct TCCMSRuleStep
{
    enum TKind : uint8_t { None, Plain, Length, Amount, OneOf };
    TKind Kind = None;
    void (*Run)(TCCMSCheck&) = nullptr;
    int N = 0;
    TCCMSWarningType Verdict = warNone;
    bool NotZero = false;
    uint64_t (*List)(TCCMSFeeScheme) = nullptr;
};

constexpr TCCMSRuleStep Do(void (*Run)(TCCMSCheck&)) { return {TCCMSRuleStep::Plain, Run}; }
constexpr TCCMSRuleStep Length(int N, TCCMSWarningType Verdict)
{
    return {TCCMSRuleStep::Length, nullptr, N, Verdict};
}
constexpr TCCMSRuleStep Amount(bool NotZero)
{
    return {TCCMSRuleStep::Amount, nullptr, 0, warNone, NotZero};
}
constexpr TCCMSRuleStep OneOf(uint64_t (*List)(TCCMSFeeScheme))
{
    return {TCCMSRuleStep::OneOf, nullptr, 0, warNone, false, List};
}
constexpr bool ZeroAllowed = false;
constexpr bool NotZero = true;

void RunStep(TCCMSCheck& C, const TCCMSRuleStep& S)
{
    switch (S.Kind) {
    case TCCMSRuleStep::None:
        break;
    case TCCMSRuleStep::Plain:
        S.Run(C);
        break;
    case TCCMSRuleStep::Length:
        CheckLength(C, S.N, S.Verdict);
        break;
    case TCCMSRuleStep::Amount:
        CheckAmount(C, S.NotZero);
        break;
    case TCCMSRuleStep::OneOf:
        CheckOneOf(C, S.List(C.FeeScheme));
        break;
    }
}

struct TCCMSElementRule
{
    std::u16string_view Name;
    TCCMSRuleStep Steps[2];
};

// Element names are compared ignoring case. A name that is not here gets
// no element rule (date values still get the date rule).
constexpr TCCMSElementRule ElementRules[] = {
    {u"ACTIVITY", {Do(CheckActivity)}},
    {u"CASE_REF", {Do(CheckNotBlank), Length(12, warWarning)}},
    {u"CATEGORY_OF_WORK", {OneOf(CategoriesOfWork)}},
    {u"CLAIM_TYPE", {OneOf(ClaimTypes), Do(FinalClaimAdvice)}},
    {u"CLIENT_RESPONSE", {OneOf(ClientResponses)}},
    {u"COURT_TYPE", {OneOf(LowerCourtList)}},
    {u"COURT_TYPE_LINE_INPUT", {OneOf(FullCourtList)}},
    {u"FEE_EARNER", {Do(CheckNotBlank)}},
    {u"GB_CLIENT_PARTY_TYPE", {OneOf(ClientPartyTypes)}},
    {u"GB_CPGFS_REGION_BY_PROVIDER", {OneOf(CPGFSRegions)}},
    {u"GB_MANUAL_COURT_TYPE", {OneOf(ManualCourtTypes)}},
    {u"GB_NO_CLIENTS_REPRES_AT_START", {OneOf(ClientsAtStart), Do(ClientsRetainedCaution)}},
    {u"GB_NO_CLIENTS_REP_CHANGE_SOL", {OneOf(ClientsAfterChange)}},
    {u"GB_PREV_BILL_REF_SOL_APPEALS", {Do(CheckAppealReference)}},
    {u"GB_PROVIDER_LOCATION_BY_PROV", {OneOf(ProviderLocations)}},
    {u"HR_RATE", {Amount(NotZero)}},
    {u"ITEM", {Do(ItemRule)}},
    {u"LAA_ACCOUNT_NUMBER", {Do(CheckNotBlank), Length(6, warWarning)}},
    {u"PROV_CLAIM_REF", {Do(CheckNotBlank)}},
    {u"TIME", {Do(TimeRule)}},
    {u"VAT", {Do(AlignCentre), OneOf(VatRates)}},
    // True or false
    {u"ALLEGATIONS_SIGNIF_HARM", {Do(CheckTrueFalse)}},
    {u"BILL_SENT_FOR_APPROVAL", {Do(CheckTrueFalse)}},
    {u"CLIENT_DIFFIC_INSTRUCT", {Do(CheckTrueFalse)}},
    {u"COURT_ASSESSED_BILL", {Do(CheckTrueFalse)}},
    {u"EXPERTS_CROSS_EXAM", {Do(CheckTrueFalse)}},
    {u"GB_AW_DOMESTIC_ABUSE", {Do(CheckTrueFalse)}},
    {u"GB_AW_FINANCE", {Do(CheckTrueFalse)}},
    {u"GB_AW_PRIVATE_LAW_CHILDREN", {Do(CheckTrueFalse)}},
    {u"GB_BILL_BEFORE_HIGH_COST_CASE", {Do(CheckTrueFalse)}},
    {u"GB_BILL_COVERS_WORK_L_H_COURTS", {Do(CheckTrueFalse)}},
    {u"GB_CHANGE_OF_SOLICITOR_ON_CASE", {Do(CheckTrueFalse)}},
    {u"GB_CLAIM_ASSESSED_BY_COURT", {Do(CheckTrueFalse)}},
    {u"GB_COURT_ASSESS_VOLUNTARY", {Do(CheckTrueFalse)}},
    {u"GB_CLAIM_FAS_WORK_DA", {Do(CheckTrueFalse)}},
    {u"GB_CLAIM_FAS_WORK_OPLC", {Do(CheckTrueFalse)}},
    {u"GB_CLAIM_FAS_WORK_PLF", {Do(CheckTrueFalse)}},
    {u"GB_CLAIM_FAS_WORK_PRIVLC", {Do(CheckTrueFalse)}},
    {u"GB_CLAIM_FAS_WORK_PUBLC", {Do(CheckTrueFalse)}},
    {u"GB_SCA_OTHER_FAMILY", {Do(CheckTrueFalse)}},
    {u"GB_SCA_GUID_SPECIFIC_LINKING", {Do(CheckTrueFalse)}},
    {u"GB_OUTCOME_BILL_GUIDANCE", {Do(CheckTrueFalse)}},
    {u"GB_HEARING_ATTENDED", {Do(CheckTrueFalse)}},
    {u"GB_PANEL_MEMBERSHIP_UPLIFT", {Do(CheckTrueFalse)}},
    {u"GB_SOL_FIRM_FIRST_ACTING_SOL", {Do(CheckTrueFalse)}},
    {u"GB_WOULD_BILL_DISBURSE", {Do(CheckTrueFalse)}},
    {u"GB_WOULD_BILL_FAS", {Do(CheckTrueFalse)}},
    // Money, zero allowed
    {u"ACTUAL_PROFIT_COST", {Amount(ZeroAllowed)}},
    {u"COURT_WORK_H_RATE", {Amount(ZeroAllowed)}},
    {u"NET_COURT_COSTS", {Amount(ZeroAllowed)}},
    {u"NET_PREP_COST", {Amount(ZeroAllowed)}},
    {u"NET_TRAVEL_COSTS", {Amount(ZeroAllowed)}},
    {u"NET_VALUE", {Amount(ZeroAllowed)}},
    {u"PREP_HOURLY_RATE", {Amount(ZeroAllowed)}},
    {u"UPLIFT", {Amount(ZeroAllowed)}},
};
static_assert(std::size(ElementRules) == 55);

const TCCMSElementRule* FindElementRule(const QString& FieldName)
{
    static const TNameIndex Index = [] {
        TNameIndex I(true);
        for (size_t Row = 0; Row < std::size(ElementRules); ++Row)
            I.Add(ElementRules[Row].Name, Row + 1);
        return I;
    }();
    const uint64_t Row = Index.Find(FieldName);
    return Row ? &ElementRules[Row - 1] : nullptr;
}

} // namespace
} // namespace kr::ccmsvalidation

// ---- TCCMSValidationTemplate --------------------------------------------------------

void TCCMSValidationTemplate::ShowCheckMessage(const QString& Message)
{
    if (FShownCheckMessages.contains(Message))
        return;
    FShownCheckMessages.append(Message);
    Prompt().ShowMessage(Message, TPromptKind::Error);
}

// ---- TCCMSValidation ----------------------------------------------------------------

void TCCMSValidation::Validate(TGridObject* Ob, TCCMSValidationTemplate* Template, TCCMSWarningType& Warning,
                               QString& ErrorStr, const QString& FieldName, QString& OutputValue,
                               QString& DisplayValue, TCCMSFeeScheme FeeScheme, TParagraphAlignment& Alignment,
                               TRateClass RC, const TkrDate* Dt, const QString& ActValue) const
{
    Validate(RuleFor(FieldName), Ob, Template, Warning, ErrorStr, OutputValue, DisplayValue, FeeScheme, Alignment, RC,
             Dt, ActValue);
}

TCCMSValidation::TRule TCCMSValidation::RuleFor(const QString& FieldName)
{
    return TRule{kr::ccmsvalidation::FindElementRule(FieldName)};
}

void TCCMSValidation::Validate(TRule Rule, TGridObject* Ob, TCCMSValidationTemplate* Template,
                               TCCMSWarningType& Warning, QString& ErrorStr, QString& OutputValue,
                               QString& DisplayValue, TCCMSFeeScheme FeeScheme, TParagraphAlignment& Alignment,
                               TRateClass RC, const TkrDate* Dt, const QString& ActValue) const
{
    using namespace kr::ccmsvalidation;
    OutputValue = TrimTrailingBlanks(OutputValue);
    TCCMSCheck C{Ob, Template, Warning, ErrorStr, OutputValue, DisplayValue, FeeScheme, Alignment, RC, Dt, ActValue};
    if (Dt) {
        if (IsXMLDate(OutputValue))
            CheckDateValue(C);
        else
            CheckDateFormat(C);
    }
    if (const auto* Found = static_cast<const TCCMSElementRule*>(Rule.Rule))
        for (const TCCMSRuleStep& Step : Found->Steps)
            RunStep(C, Step);
}

const QString& TCCMSValidation::AppealReferencePrefix()
{
    static const QString Prefix = QStringLiteral("Appealing bill assessment dated ");
    return Prefix;
}

bool TCCMSValidation::IsXMLDate(const QString& Text)
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    const QStringView T(Text);
    using kr::ccmsvalidation::ValidationReadDigits;
    return Text.size() == 8 && ValidationReadDigits(T.mid(0, 4), Year) && ValidationReadDigits(T.mid(4, 2), Month)
           && ValidationReadDigits(T.mid(6, 2), Day) && QDate::isValid(Year, Month, Day);
}
