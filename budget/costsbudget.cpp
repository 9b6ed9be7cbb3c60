/*
 * Holds the settings of a costs budget document: it edits them, answers questions about the
 * layout, feeds templates, and loads and saves them. Typed text is parsed by the Str setters,
 * which hand an accepted value to the plain setter, and that goes through SetField. Two load paths
 * fill the same fields: XMLTransfer, which works in both directions by key, and LoadFromStream,
 * which reads a binary stream by position. The computed figures live in an owned
 * TCostsBudgetSchedules object, to which the bill's feed calls are forwarded. ClearForRebuild
 * empties those schedules before a rebuild, while Clear also drops the output requests held in the
 * FWant flags.
 */
#include "budget/costsbudget.h"

#include "budget/costsbudgetschedules.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/framework/classinfo.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/krdate.h"

namespace {

// Data versions from which the later settings are stored.
constexpr int CostsBudgetSinglePageVersion = 198;
// XMLTransfer tests these with >=, so each number is the first version that holds its setting.
// Data of version 218, for example, carries the CMC date (217) but not the view type (219).
// Changing a number would misjudge data already written; a new setting needs a constant of its
// own.
constexpr int CostsBudgetFutureVersion = 201;
constexpr int CostsBudgetCMCDateVersion = 217;
constexpr int CostsBudgetViewTypeVersion = 219;
constexpr int CostsBudgetVariationVersion = 230;
constexpr int CostsBudgetAllPartiesVersion = 249;
constexpr int CostsBudgetExpertSummaryVersion = 260;
constexpr int CostsBudgetValuesVersion = 275;
constexpr int CostsBudgetDiscussionVersion = 277;
constexpr int CostsBudgetComparisonVersion = 278;

// The text the budget window's date box was made with; a date holding it
// was never set.
const QString CostsBudgetBlankDateText = QStringLiteral("DateBox");

// A date read from an older file that holds only the window's creation text
// is blank.
void CostsBudgetBlankCreationText(TkrDate& Date)
{
    // The raw value is tested first, and the date's text is compared only when the raw value
    // differs. A date that matches in neither form is left as it was read.
    if (Date.RawValue() == CostsBudgetBlankDateText)
        Date.SetDateStr(QString());
    else if (Date.DateStr() == CostsBudgetBlankDateText)
        Date.Clear();
}

// An enumeration byte read from a file: a value the enumeration does not
// have gives its default, since the outputs index colour and layout tables
// with it.
template <typename E>
E CostsBudgetEnum(uint8_t Byte, E Last, E Default)
{
    // Only the upper bound needs testing because the byte is unsigned. This relies on the
    // enumeration running from 0 to Last without gaps: with a Last of 3, byte 2 is kept and byte 7
    // gives Default.
    return Byte <= static_cast<uint8_t>(Last) ? static_cast<E>(Byte) : Default;
}

// Transfers an enumeration as its byte; a loaded byte outside the
// enumeration gives the default.
template <typename E>
void TransferCostsBudgetEnum(bool ToXML, TXmlNode Node, const char* Key, E& Value, E Last, E Default)
{
    // The transfer works on a byte variable, so the enumeration goes through this copy. On a save,
    // Value itself is never assigned.
    uint8_t Byte = static_cast<uint8_t>(Value);
    TransferByte(ToXML, Node, Key, Byte);
    // The range check belongs to loading only; on a save the byte came from Value a moment ago.
    if (!ToXML)
        Value = CostsBudgetEnum(Byte, Last, Default);
}

// The text of a money setting: two decimals, no grouping.
QString CostsBudgetMoneyText(Currency Value) { return Value.ToFixedText(2); }

// A typed amount from 0 to the largest any field takes; false (after the
// message) when the text is refused.
bool CostsBudgetReadMoney(const QString& Text, Currency& Value)
{
    return ReadTypedNumber(Text, kr::MoneyRule, Value);
}

// A typed whole number; false (after the message) when the text is none.
bool CostsBudgetReadInteger(const QString& Text, int32_t& Value)
{
    bool Ok = false;
    // Surrounding spaces are dropped, so " 12 " gives 12. An empty text, "12.5", "1,000" and a
    // number too large for an int all leave Ok false and end in the same message. A minus sign is
    // accepted.
    const int32_t Number = Text.trimmed().toInt(&Ok);
    if (!Ok) {
        ShowMessage(QStringLiteral("Sorry, only whole numbers are permitted."));
        return false;
    }
    // Value is written only after a successful parse, so the caller's number survives a refused
    // text.
    Value = Number;
    return true;
}

} // namespace

const TkrClassInfo& TCostsBudget::StaticClass()
{
    // Registers the class under its name with TExportingDocument as its parent class. ClassType
    // returns this same record for an instance, so the static and the virtual route agree.
    return kr::ClassInfoFor<TCostsBudget, TExportingDocument>("TCostsBudget");
}
const TkrClassInfo& TCostsBudget::ClassType() const { return StaticClass(); }

// The schedules and the three dates receive this object while it is still being constructed. Their
// constructors must therefore not rely on budget fields that are not yet initialised.
TCostsBudget::TCostsBudget(TGridObject* aParent)
    : TExportingDocument(aParent), FSchedules(std::make_unique<TCostsBudgetSchedules>(this)),
      FDate(std::make_unique<TkrDate>(this, true)),
      FCMCDate(std::make_unique<TkrDate>(this, true)), FPrecTDate(std::make_unique<TkrDate>(this, true))
{
}

// The owned objects are released by hand to fix the order: the schedules, which were given a
// pointer to this budget, go first, while the dates and the other members still exist.
TCostsBudget::~TCostsBudget()
{
    FSchedules.reset();
    FDate.reset();
    FCMCDate.reset();
    FPrecTDate.reset();
}

// Setters

void TCostsBudget::SetCostsOfAssessment(bool Value) { SetField(FCostsOfAssessment, Value); }
// The setters pass the field and the new value to SetField instead of assigning directly, and hand
// the value on as given. A new setting should take the same route so that it is handled like the
// rest.
void TCostsBudget::SetOtherExclusion(const QString& Value) { SetField(FOtherExclusion, Value); }
void TCostsBudget::SetColourType(TCostsBudgetColourType Value) { SetField(FColourType, Value); }
void TCostsBudget::SetCounselSubTotals(bool Value) { SetField(FCounselSubTotals, Value); }
void TCostsBudget::SetExpertSubTotals(bool Value) { SetField(FExpertSubTotals, Value); }
// The argument is ignored on purpose: calling this with false leaves FCourtFees as it is.
void TCostsBudget::SetCourtFees(bool /*Value*/) {}
void TCostsBudget::SetClientBudget(Currency Value) { SetField(FClientBudget, Value); }
void TCostsBudget::SetCounselGrouping(TCBCounselGrouping Value) { SetField(FCounselGrouping, Value); }
void TCostsBudget::SetExpertGrouping(TCBExpertGrouping Value) { SetField(FExpertGrouping, Value); }
void TCostsBudget::SetShowRateColInAddendum(bool Value) { SetField(FShowRateColInAddendum, Value); }
void TCostsBudget::SetPhasesPerPage(int32_t Value) { SetField(FPhasesPerPage, Value); }
void TCostsBudget::SetXLSPrintScalingSummary(int32_t Value) { SetField(FXLSPrintScalingSummary, Value); }
void TCostsBudget::SetXLSPrintScalingBreakdown(int32_t Value) { SetField(FXLSPrintScalingBreakdown, Value); }
void TCostsBudget::SetXLSPrintScalingAddendum(int32_t Value) { SetField(FXLSPrintScalingAddendum, Value); }
void TCostsBudget::SetXLSHideZeroes(bool Value) { SetField(FXLSHideZeroes, Value); }
void TCostsBudget::SetXLSColourEditableCells(bool Value) { SetField(FXLSColourEditableCells, Value); }
void TCostsBudget::SetXLSFontSize(int32_t Value) { SetField(FXLSFontSize, Value); }
void TCostsBudget::SetXLSFreezeDetailCols(bool Value) { SetField(FXLSFreezeDetailCols, Value); }
void TCostsBudget::SetXLSMultiSheetFormat(bool Value) { SetField(FXLSMultiSheetFormat, Value); }
void TCostsBudget::SetAssumptionsInAddendum(TAssumptionsInAddendum Value) { SetField(FAssumptionsInAddendum, Value); }
void TCostsBudget::SetAssumptionsInAddendumThreshold(int32_t Value)
{
    SetField(FAssumptionsInAddendumThreshold, Value);
}
void TCostsBudget::SetXLSRepeatDetailCols(bool Value) { SetField(FXLSRepeatDetailCols, Value); }
void TCostsBudget::SetIncludeBudgetPercentageCosts(bool Value) { SetField(FIncludeBudgetPercentageCosts, Value); }
void TCostsBudget::SetBudgetPercentageAuto(bool Value) { SetField(FBudgetPercentageAuto, Value); }
void TCostsBudget::SetBudgetPercentage1(Currency Value) { SetField(FBudgetPercentage1, Value); }
// The lower-case p is part of the name. SetBudgetPercentage2Str takes the address of this method,
// so both must be renamed together.
void TCostsBudget::SetBudgetpercentage2(Currency Value) { SetField(FBudgetPercentage2, Value); }
void TCostsBudget::SetSinglePageBudget(bool Value) { SetField(FSinglePageBudget, Value); }
void TCostsBudget::SetIncludeBudgetDiscussions(bool Value) { SetField(FIncludeBudgetDiscussions, Value); }
void TCostsBudget::SetBudgetPercentageFuture(bool Value) { SetField(FBudgetPercentageFuture, Value); }
void TCostsBudget::SetViewType(TXLSViewType Value) { SetField(FViewType, Value); }
void TCostsBudget::SetVariationDesc(const QString& Value) { SetField(FVariationDesc, Value); }
void TCostsBudget::SetVariationResponse(const QString& Value) { SetField(FVariationResponse, Value); }
void TCostsBudget::SetShowAllParties(bool Value) { SetField(FShowAllParties, Value); }
void TCostsBudget::SetShowExpertFeeSummary(bool Value) { SetField(FShowExpertFeeSummary, Value); }
void TCostsBudget::SetValueOfClaim(Currency Value) { SetField(FValueOfClaim, Value); }
void TCostsBudget::SetValueOfCounterClaim(Currency Value) { SetField(FValueOfCounterClaim, Value); }
void TCostsBudget::SetValueOfAdditionalClaim(Currency Value) { SetField(FValueOfAdditionalClaim, Value); }
void TCostsBudget::SetHourlyRateAssumptions(const QString& Value) { SetField(FHourlyRateAssumptions, Value); }
void TCostsBudget::SetIncludeOwnBudgetInDiscussion(bool Value) { SetField(FIncludeOwnBudgetInDiscussion, Value); }
void TCostsBudget::SetComparisonShowCounselSeparately(bool Value)
{
    SetField(FComparisonShowCounselSeparately, Value);
}

// Text forms

void TCostsBudget::SetMoneyText(const QString& Text, Currency Value, void (TCostsBudget::*Setter)(Currency))
{
    // Value arrives as a copy of the current setting and serves as the variable the parsed amount
    // is read into. When the text is refused the setter is not called, so the setting keeps its
    // old amount. Going through the setter gives typed input the same path as a value set from
    // code.
    if (CostsBudgetReadMoney(Text, Value))
        (this->*Setter)(Value);
}

void TCostsBudget::SetIntegerText(const QString& Text, int32_t Value, void (TCostsBudget::*Setter)(int32_t))
{
    // Works like SetMoneyText but for whole numbers: a refused text has already shown its message,
    // and the setting stays unchanged.
    if (CostsBudgetReadInteger(Text, Value))
        (this->*Setter)(Value);
}

// An amount of 1250 reads as "1250.00" here. The Str pairs below follow one pattern: the getter
// formats the field, and the setter names the field and the plain setter to call.
QString TCostsBudget::ClientBudgetStr() const { return CostsBudgetMoneyText(FClientBudget); }
void TCostsBudget::SetClientBudgetStr(const QString& Value) { SetMoneyText(Value, FClientBudget, &TCostsBudget::SetClientBudget); }
QString TCostsBudget::BudgetPercentage1Str() const { return CostsBudgetMoneyText(FBudgetPercentage1); }
void TCostsBudget::SetBudgetPercentage1Str(const QString& Value) { SetMoneyText(Value, FBudgetPercentage1, &TCostsBudget::SetBudgetPercentage1); }
QString TCostsBudget::BudgetPercentage2Str() const { return CostsBudgetMoneyText(FBudgetPercentage2); }
void TCostsBudget::SetBudgetPercentage2Str(const QString& Value) { SetMoneyText(Value, FBudgetPercentage2, &TCostsBudget::SetBudgetpercentage2); }
QString TCostsBudget::ValueOfClaimStr() const { return CostsBudgetMoneyText(FValueOfClaim); }
void TCostsBudget::SetValueOfClaimStr(const QString& Value) { SetMoneyText(Value, FValueOfClaim, &TCostsBudget::SetValueOfClaim); }
QString TCostsBudget::ValueOfCounterClaimStr() const { return CostsBudgetMoneyText(FValueOfCounterClaim); }
void TCostsBudget::SetValueOfCounterClaimStr(const QString& Value) { SetMoneyText(Value, FValueOfCounterClaim, &TCostsBudget::SetValueOfCounterClaim); }
QString TCostsBudget::ValueOfAdditionalClaimStr() const { return CostsBudgetMoneyText(FValueOfAdditionalClaim); }
void TCostsBudget::SetValueOfAdditionalClaimStr(const QString& Value) { SetMoneyText(Value, FValueOfAdditionalClaim, &TCostsBudget::SetValueOfAdditionalClaim); }
// QString::number writes no group separators, so 1000 gives "1000", a text that
// CostsBudgetReadInteger accepts again when the user leaves it as it is.
QString TCostsBudget::PhasesPerPageStr() const { return QString::number(FPhasesPerPage); }
void TCostsBudget::SetPhasesPerPageStr(const QString& Value) { SetIntegerText(Value, FPhasesPerPage, &TCostsBudget::SetPhasesPerPage); }
QString TCostsBudget::XLSFontSizeStr() const { return QString::number(FXLSFontSize); }
void TCostsBudget::SetXLSFontSizeStr(const QString& Value) { SetIntegerText(Value, FXLSFontSize, &TCostsBudget::SetXLSFontSize); }
QString TCostsBudget::XLSPrintScalingSummaryStr() const { return QString::number(FXLSPrintScalingSummary); }
void TCostsBudget::SetXLSPrintScalingSummaryStr(const QString& Value) { SetIntegerText(Value, FXLSPrintScalingSummary, &TCostsBudget::SetXLSPrintScalingSummary); }
QString TCostsBudget::XLSPrintScalingBreakdownStr() const { return QString::number(FXLSPrintScalingBreakdown); }
void TCostsBudget::SetXLSPrintScalingBreakdownStr(const QString& Value) { SetIntegerText(Value, FXLSPrintScalingBreakdown, &TCostsBudget::SetXLSPrintScalingBreakdown); }
QString TCostsBudget::XLSPrintScalingAddendumStr() const { return QString::number(FXLSPrintScalingAddendum); }
void TCostsBudget::SetXLSPrintScalingAddendumStr(const QString& Value) { SetIntegerText(Value, FXLSPrintScalingAddendum, &TCostsBudget::SetXLSPrintScalingAddendum); }
QString TCostsBudget::AssumptionsInAddendumThresholdStr() const { return QString::number(FAssumptionsInAddendumThreshold); }
void TCostsBudget::SetAssumptionsInAddendumThresholdStr(const QString& Value) { SetIntegerText(Value, FAssumptionsInAddendumThreshold, &TCostsBudget::SetAssumptionsInAddendumThreshold); }

// Queries

bool TCostsBudget::AssumptionsAreInAddendum() const
{
    // FindOwner is called on a non-const object, hence the const_cast; nothing in this query
    // changes the budget. Without an owning TBill the answer is false, even when the setting is
    // aiaAlways, because this test comes before the switch.
    auto* Bill = dynamic_cast<TBill*>(const_cast<TCostsBudget*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return false;
    switch (FAssumptionsInAddendum) {
    case aiaNever:
        return false;
    case aiaAlways:
        return true;
    case aiaIndividualThreshold:
    case aiaCumulativeThreshold: {
        // The two threshold modes share one loop and differ only in whether lengths add up. With a
        // threshold of 100 and phases of 60 and 50, the individual mode compares 60 and then 50
        // and answers false, while the cumulative mode reaches 110 and answers true.
        const bool Cumulative = FAssumptionsInAddendum == aiaCumulativeThreshold;
        // A 64-bit sum leaves ample room for adding up the text lengths of many phases.
        int64_t Sum = 0;
        TkrDataList* Phases = Bill->CostsBudgetPhases();
        // The list pointer is tested in the loop condition, so a bill without a phase list runs no
        // round and ends in false, as an empty list does.
        for (int i = 0; Phases && i < Phases->Count(); ++i) {
            auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
            // An entry that is not a TCostsBudgetPhase is passed over and adds nothing to the sum.
            if (!Phase)
                continue;
            const int64_t Length = Phase->Assumptions().size();
            // In individual mode the sum is replaced for each phase, so Sum then holds just the
            // current phase's length.
            Sum = Cumulative ? Sum + Length : Length;
            // The threshold itself is still allowed: a length of exactly 100 against a threshold
            // of 100 does not move the assumptions. The first phase to exceed it settles the
            // answer for the whole budget.
            if (Sum > FAssumptionsInAddendumThreshold)
                return true;
        }
        return false;
    }
    }
    // Reached when the setting holds a value that none of the cases covers; the assumptions then
    // stay out of the addendum.
    return false;
}

bool TCostsBudget::NeedsAddendum() const
{
    // Either reason is enough. The schedules are asked about disbursements only when the
    // assumptions do not already call for an addendum.
    return AssumptionsAreInAddendum() || FSchedules->NeedsDisbursementAddendum();
}

int TCostsBudget::BudgetDiscussionCount() const
{
    // A standalone request is tested first, so it yields one discussion even when
    // FIncludeBudgetDiscussions is off and however many opponents there are.
    if (FWantDiscussionStandalone)
        return 1;
    if (!FIncludeBudgetDiscussions)
        return 0;
    // One more than the number of opponent budget totals: two opponents give 3, and with none
    // there is still 1.
    return FSchedules->OpponentBudgetTotals()->Count() + 1;
}

// Template fields

TDataAnswer TCostsBudget::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                           const QString& Obj, const QString& Field, const QString& Format)
{
    // Dates are the program's own text; the free texts are the user's and
    // are escaped once, where the evaluator writes them.
    if (Field == QLatin1String("CMCDATE"))
        return TDataAnswer::Plain(FCMCDate->FormatDate(Format));
    // The template name differs from the stored one: ESTIMATEDATE is FDate, which XMLTransfer
    // keeps under "CBDate".
    if (Field == QLatin1String("ESTIMATEDATE"))
        return TDataAnswer::Plain(FDate->FormatDate(Format));
    if (Field == QLatin1String("OTHEREXCLUSION"))
        return TDataAnswer::Plain(FOtherExclusion);
    if (Field == QLatin1String("PRECTDATE"))
        return TDataAnswer::Plain(FPrecTDate->FormatDate(Format));
    if (Field == QLatin1String("VARIATIONDESC"))
        return TDataAnswer::Plain(FVariationDesc);
    if (Field == QLatin1String("VARIATIONRESPONSE"))
        return TDataAnswer::Plain(FVariationResponse);
    // Names not matched above are left to the base class. The comparison is case-sensitive, so
    // "CMCDate" would also end up here and not at the CMC date.
    return TExportingDocument::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// The case walk

void TCostsBudget::ScanStr()
{
    TExportingDocument::ScanStr();
    auto ScanDate = [this](TkrDate& Date, int Index) {
        QString Text = Date.DateStr();
        // The order of the two conditions matters: the date is set only if the scan reports a
        // change, and DataChanged is called only if the date then accepts the new text.
        if (UI->ScanStrNonGridDate(Text, wtCostsBudget, Index, this) && Date.SetDateStr(Text))
            DataChanged();
    };
    // The scan may change a text in place (a replace or redaction).
    auto ScanText = [this](QString& Field, int Index) {
        // The scan edits a copy, which then goes back through SetField as it would from a setter.
        // Handing the field itself to the scan would bypass that step.
        QString Text = Field;
        UI->ScanStrNonGridItem(Text, wtCostsBudget, Index, this);
        SetField(Field, Text);
    };
    // Each item has its own index under wtCostsBudget, from 0 to 4, which tells the scan which
    // item of the window it is looking at. A further item needs an index not yet in use.
    ScanDate(*FDate, 0);
    ScanDate(*FCMCDate, 1);
    ScanText(FOtherExclusion, 2);
    ScanDate(*FPrecTDate, 3);
    ScanText(FVariationDesc, 4);
}

// Part narratives: none

bool TCostsBudget::HasAppendedPartNarratives() { return false; }
// The answers agree with each other: both flags are false and the four texts are empty, so a
// caller that fetches a text without asking first gets nothing to print.
bool TCostsBudget::PartNarrativesReplaceNarrative() { return false; }
QString TCostsBudget::ReplacingPartNarratives() { return {}; }
QString TCostsBudget::AppendedPartNarratives() { return {}; }
QString TCostsBudget::ReplacingPartEnhJustifications() { return {}; }
QString TCostsBudget::AppendedPartEnhJustifications() { return {}; }

void TCostsBudget::Clear()
{
    TExportingDocument::Clear();
    // The schedules are emptied but stay allocated, so pointers to them remain valid.
    FSchedules->Clear();
    // These flags are requests for a particular output and are not stored by either load path.
    // Left set, they would carry over to the next one: a leftover FWantDiscussionStandalone, for
    // example, would hold BudgetDiscussionCount at 1.
    FWantCombinedExperts = false;
    FWantDiscussionStandalone = false;
    FWantOpponentBudget = false;
    FWantOpponentPhases = false;
    FWantAllPhases = false;
}

// Persistence

void TCostsBudget::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TExportingDocument::XMLTransfer(ToXML, Node);
    // The date transfers itself within a child node of its own instead of being written as a value
    // of this node.
    FDate->XMLTransfer(ToXML, FindTransferNode(Node, "CBDate", -1));
    TransferBoolean(ToXML, Node, "CostsOfAssessment", FCostsOfAssessment);
    TransferBoolean(ToXML, Node, "SuccessFee", FSuccessFee);
    TransferBoolean(ToXML, Node, "ATEPremium", FATEPremium);
    TransferString(ToXML, Node, "OtherExclusion", FOtherExclusion);
    // The enumeration's last value is passed as the upper bound. If a value is added after cbcBW,
    // the bound must change here and in LoadFromStream, or the new value would load as cbcColour.
    // The same holds for the other enumerations.
    TransferCostsBudgetEnum(ToXML, Node, "ColourType", FColourType, cbcBW, cbcColour);
    TransferBoolean(ToXML, Node, "CounselSubTotals", FCounselSubTotals);
    TransferBoolean(ToXML, Node, "ExpertSubTotals", FExpertSubTotals);
    TransferBoolean(ToXML, Node, "CourtFees", FCourtFees);
    TransferCurrency(ToXML, Node, "ClientBudget", FClientBudget);
    TransferCostsBudgetEnum(ToXML, Node, "CounselGrouping", FCounselGrouping, ccgAll, ccgNameRate);
    TransferCostsBudgetEnum(ToXML, Node, "ExpertGrouping", FExpertGrouping, cegAll, cegPayeeRate);
    TransferBoolean(ToXML, Node, "ShowRateColInAddendum", FShowRateColInAddendum);
    TransferInteger(ToXML, Node, "PhasesPerPage", FPhasesPerPage);
    TransferInteger(ToXML, Node, "XLSPrintScalingSummary", FXLSPrintScalingSummary);
    TransferInteger(ToXML, Node, "XLSPrintScalingBreakdown", FXLSPrintScalingBreakdown);
    TransferInteger(ToXML, Node, "XLSPrintScalingAddendum", FXLSPrintScalingAddendum);
    TransferBoolean(ToXML, Node, "XLSHideZeroes", FXLSHideZeroes);
    TransferBoolean(ToXML, Node, "XLSColourEditableCells", FXLSColourEditableCells);
    TransferInteger(ToXML, Node, "XLSFontSize", FXLSFontSize);
    TransferBoolean(ToXML, Node, "XLSFreezeDetailCols", FXLSFreezeDetailCols);
    TransferBoolean(ToXML, Node, "XLSMultiSheetFormat", FXLSMultiSheetFormat);
    TransferCostsBudgetEnum(ToXML, Node, "AssumptionsInAddendum", FAssumptionsInAddendum, aiaCumulativeThreshold,
                            aiaNever);
    TransferInteger(ToXML, Node, "AssumptionsInAddendumThreshold", FAssumptionsInAddendumThreshold);
    TransferBoolean(ToXML, Node, "XLSRepeatDetailCols", FXLSRepeatDetailCols);
    TransferBoolean(ToXML, Node, "IncludeBudgetPercentageCosts", FIncludeBudgetPercentageCosts);
    TransferBoolean(ToXML, Node, "BudgetPercentageAuto", FBudgetPercentageAuto);
    TransferCurrency(ToXML, Node, "BudgetPercentage1", FBudgetPercentage1);
    TransferCurrency(ToXML, Node, "BudgetPercentage2", FBudgetPercentage2);
    // A file older than a setting keeps the default the document was made with.
    const int Version = kr::Streaming().StreamingVersion();
    // The version comes from the shared streaming state, not from a parameter, and the tests apply
    // to saving as well as loading. At version 200 the single page and discussion settings are
    // transferred, but BudgetPercentageFuture (201) is not.
    if (Version >= CostsBudgetSinglePageVersion) {
        TransferBoolean(ToXML, Node, "SinglePageBudget", FSinglePageBudget);
        TransferBoolean(ToXML, Node, "IncludeBudgetDiscussions", FIncludeBudgetDiscussions);
    }
    if (Version >= CostsBudgetFutureVersion)
        TransferBoolean(ToXML, Node, "BudgetPercentageFuture", FBudgetPercentageFuture);
    if (Version >= CostsBudgetCMCDateVersion)
        FCMCDate->XMLTransfer(ToXML, FindTransferNode(Node, "CMCDate", -1));
    if (Version >= CostsBudgetViewTypeVersion) {
        // The view type has no fixed width: a byte it does not know reads as
        // the normal view rather than as a value outside the type.
        uint8_t View = static_cast<uint8_t>(FViewType);
        TransferByte(ToXML, Node, "ViewType", View);
        if (!ToXML)
            FViewType = View <= xvtPageBreak ? static_cast<TXLSViewType>(View) : xvtNormal;
    }
    if (Version >= CostsBudgetVariationVersion) {
        FPrecTDate->XMLTransfer(ToXML, FindTransferNode(Node, "PrecTDate", -1));
        TransferString(ToXML, Node, "VariationDesc", FVariationDesc);
        TransferString(ToXML, Node, "VariationResponse", FVariationResponse);
    }
    if (Version >= CostsBudgetAllPartiesVersion)
        TransferBoolean(ToXML, Node, "ShowAllParties", FShowAllParties);
    if (Version >= CostsBudgetExpertSummaryVersion)
        TransferBoolean(ToXML, Node, "ShowExpertFeeSummary", FShowExpertFeeSummary);
    if (Version >= CostsBudgetValuesVersion) {
        TransferCurrency(ToXML, Node, "ValueOfClaim", FValueOfClaim);
        TransferCurrency(ToXML, Node, "ValueOfCounterClaim", FValueOfCounterClaim);
        TransferCurrency(ToXML, Node, "ValueOfAdditionalClaim", FValueOfAdditionalClaim);
        TransferString(ToXML, Node, "HourlyRateAssumptions", FHourlyRateAssumptions);
    }
    // The key is shorter than the field's name. Keys are what stored data is found by, so they
    // must stay as they are even if a field is renamed.
    if (Version >= CostsBudgetDiscussionVersion)
        TransferBoolean(ToXML, Node, "IncludeInDiscussion", FIncludeOwnBudgetInDiscussion);
    if (Version >= CostsBudgetComparisonVersion)
        TransferBoolean(ToXML, Node, "ComparisonShowCounselSeparately", FComparisonShowCounselSeparately);
}

void TCostsBudget::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    // The base class's data comes first in the stream, so it must be read before the budget's own.
    TExportingDocument::LoadFromStream(FS, Version);
    // Enumerations are stored as whole integers. Only the low byte is kept, which is what
    // CostsBudgetEnum takes.
    auto LowByte = [&FS] { return static_cast<uint8_t>(StreamReadInteger(FS) & 0xFF); };
    // The stream has no keys, so the order and type of the reads are the format itself; moving or
    // dropping one would shift everything after it. Each block applies from its version on:
    // version 150 reads the blocks for 124 and 136 and leaves the later settings at their present
    // values.
    if (Version >= 124) {
        StreamReadObject(FS, FDate.get(), Version);
        CostsBudgetBlankCreationText(*FDate);
        FCostsOfAssessment = StreamReadBoolean(FS);
        FSuccessFee = StreamReadBoolean(FS);
        FATEPremium = StreamReadBoolean(FS);
        FOtherExclusion = StreamReadString(FS, true);
    }
    if (Version >= 136) {
        FColourType = CostsBudgetEnum(LowByte(), cbcBW, cbcColour);
        FCounselSubTotals = StreamReadBoolean(FS);
        FExpertSubTotals = StreamReadBoolean(FS);
        // Court fees always enter the budget, whatever the file says.
        StreamReadBoolean(FS);
        // The read above throws its value away but has to stay, because it moves the stream on to
        // the client budget that follows.
        FCourtFees = true;
        FClientBudget = StreamReadCurrency(FS);
    }
    if (Version >= 164) {
        FCounselGrouping = CostsBudgetEnum(LowByte(), ccgAll, ccgNameRate);
        FExpertGrouping = CostsBudgetEnum(LowByte(), cegAll, cegPayeeRate);
    }
    if (Version >= 171) {
        FShowRateColInAddendum = StreamReadBoolean(FS);
        FPhasesPerPage = StreamReadInteger(FS);
        FXLSPrintScalingSummary = StreamReadInteger(FS);
        FXLSPrintScalingBreakdown = StreamReadInteger(FS);
        FXLSPrintScalingAddendum = StreamReadInteger(FS);
        FXLSHideZeroes = StreamReadBoolean(FS);
        FXLSColourEditableCells = StreamReadBoolean(FS);
        FXLSFontSize = StreamReadInteger(FS);
        FXLSFreezeDetailCols = StreamReadBoolean(FS);
        FXLSMultiSheetFormat = StreamReadBoolean(FS);
    }
    if (Version >= 172) {
        // An unknown byte falls back to aiaNever, so AssumptionsAreInAddendum then answers false
        // and the threshold read next has no effect.
        FAssumptionsInAddendum = CostsBudgetEnum(LowByte(), aiaCumulativeThreshold, aiaNever);
        FAssumptionsInAddendumThreshold = StreamReadInteger(FS);
    }
    if (Version >= 173)
        FXLSRepeatDetailCols = StreamReadBoolean(FS);
    if (Version >= 182)
        FIncludeBudgetPercentageCosts = StreamReadBoolean(FS);
    if (Version >= 183) {
        FBudgetPercentageAuto = StreamReadBoolean(FS);
        FBudgetPercentage1 = StreamReadCurrency(FS);
        FBudgetPercentage2 = StreamReadCurrency(FS);
    }
    // This is the last block of the binary format. The settings that XMLTransfer guards with
    // version 201 and above are not read here and keep the values they had.
    if (Version >= 197) {
        FSinglePageBudget = StreamReadBoolean(FS);
        FIncludeBudgetDiscussions = StreamReadBoolean(FS);
    }
}

// ---- The bill's feed ------------------------------------------------------------

TBillFeedSchedules* TCostsBudget::BudgetFeedSchedules() const { return FSchedules.get(); }
// The feed methods pass straight through to FSchedules. BudgetFeedSchedules hands out a plain
// pointer to the same object; the budget keeps ownership, so the pointer is good only while the
// budget exists.
void TCostsBudget::CreatePartsAndCategories() { FSchedules->CreatePartsAndCategories(); }
void TCostsBudget::AddOpponentBudget(TGridItem* Budget) { FSchedules->AddOpponentBudget(Budget); }
Currency TCostsBudget::FeedIncurredProfit() const { return FSchedules->IncurredProfit(); }
void TCostsBudget::ClearForRebuild()
{
    // Only the schedules are emptied. Unlike Clear, this leaves the FWant flags alone, so a
    // rebuild does not lose what the current output asked for.
    FSchedules->Clear();
    // Set after the clearing, so that the parts are arranged by budget phase whatever state Clear
    // leaves behind.
    FSchedules->SetPartsByPhase(pbpBudget);
}
void TCostsBudget::ShowBuildMessages() { FSchedules->ShowBuildMessages(); }
