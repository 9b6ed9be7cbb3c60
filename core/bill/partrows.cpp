// The part as a row of the parts window and as a node of the case walk:
// its column texts, icons and draw-attention answer, the search walk and
// find/replace over its work, ids for what a new part holds, and the
// texts of its nature of proceedings, success fee and previous
// solicitor's figures.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/scan.h"
#include "core/framework/ui.h"
#include "core/model/natureofproceedings.h"
#include "core/model/workhub.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"

namespace {

// Stops at the first recorded item that answers yes. A null list answers false, because the loop
// condition tests List before it asks for a count, so callers may pass a list the part does not
// have. Items of other types are passed over.
bool PartRowsListDrawsAttention(const TkrList* List)
{
    for (int i = 0; List && i < List->Count(); ++i)
        if (const auto* Item = dynamic_cast<const TkrRecordedItem*>(List->GetItem(i)); Item && Item->ChildDrawAttention())
            return true;
    return false;
}

// A date column: the text shown, or the raw date.
QString PartRowsDate(const TkrDate* Date, bool Raw)
{
    // A missing date reads as empty text, so the grid shows a blank cell.
    if (!Date)
        return QString();
    return Raw ? Date->RawDateStr() : Date->DateStr();
}

// A limitation's amount: currency text shown, the plain number raw.
QString PartRowsLimit(const TLimitation* Limit, bool Raw)
{
    // Limit must not be null: unlike the date helper, this one has no blank answer to fall back
    // on.
    return Raw ? Limit->AmountStr() : Limit->AmountCurrStr();
}

// Closes the part's hold on the scan whatever happens.
struct PartRowsScanningPart
{
    // The scan is fetched once and kept, so the destructor clears the same object that was set
    // here. When the hub has no scan, Scan is null, both ends do nothing, and ScanStr walks the
    // part without asking DoPartScan.
    explicit PartRowsScanningPart(TkrObj* Part) : Scan(UI->Scan())
    {
        if (Scan)
            Scan->ScanningPart = Part;
    }
    // Clears the mark to null instead of putting back an earlier value. Two of these must
    // therefore not be nested on one scan: the inner one would leave the outer part unmarked for
    // the rest of its walk.
    ~PartRowsScanningPart()
    {
        if (Scan)
            Scan->ScanningPart = nullptr;
    }
    // A copy would clear ScanningPart when it died, while the first holder was still walking its
    // part.
    PartRowsScanningPart(const PartRowsScanningPart&) = delete;
    PartRowsScanningPart& operator=(const PartRowsScanningPart&) = delete;
    TScanString* Scan;
};

// One section of the walk, entered only when the hub agrees.
template <class F>
void PartRowsSection(TScanSection Section, F&& Walk)
{
    // A refused section returns before Ender exists, so EndScan is called just for sections that
    // StartScan accepted.
    if (!UI->StartScan(Section))
        return;
    // The local object's destructor makes the EndScan call, so the section is closed after Walk
    // even when Walk leaves by an exception.
    struct End
    {
        ~End() { UI->EndScan(); }
    } Ender;
    Walk();
}

} // namespace

// Grid row

QString TPart::DataString(int ColType, bool IsActive, bool Raw)
{
    // Raw matters just for the dates, the two limitations and whatever the base class answers; the
    // other columns give the same text either way. A column added here normally needs its partner
    // in SaveCellData, or an edit to it goes to the base class.
    switch (ColType) {
    case cgcExtraDesc: return FExtraDesc;
    case cgcVatRate: return FVAT->AmountStr();
    case cgcCLSLtdAmount: return PartRowsLimit(FCLSLimitation.get(), Raw);
    case cgcIPLtdAmount: return PartRowsLimit(FIPLimitation.get(), Raw);
    case cgcStartDate: return PartRowsDate(FOptions->StartDate(), Raw);
    case cgcEndDate: return PartRowsDate(FOptions->EndDate(), Raw);
    case cgcSASDate: return PartRowsDate(FOptions->SASDate(), Raw);
    case cgcSuccessFeeAssignment: return SuccessFeeAssignmentStr();
    case cgcPartNarrative: return FPartNarrative;
    case cgcPartEnhJust: return FPartEnhJustification;
    case cgcNatureOfProceedings: return NatureOfProceedingsStr();
    case cgcSASHearingType: return FOptions->SASHearingType();
    case cgcSASJudge: return FOptions->SASJudge();
    case cgcBudgetAssumptions: return FBudgetAssumptions;
    case cgcPartCostsType: return PartCostsTypeStr();
    case cgcDefaultPhase: return DefaultPhaseStr();
    case cgcLACourtType: return LACourtTypeStr();
    default: return TKRGlobal::DataString(ColType, IsActive, Raw);
    }
}

void TPart::SaveCellData(int ColType, const QString& Value)
{
    // Dates are edited in place and do not pass through a setter of the part, so this lambda does
    // the marking itself. It compares the displayed text before and after: retyping the same date
    // neither marks the file changed nor reports the field as updated.
    auto SetDate = [&](TkrDate* Date) {
        if (!Date)
            return;
        const QString Before = Date->DateStr();
        Date->SetDateStr(Value);
        if (Date->DateStr() != Before) {
            DataChanged();
            FieldUpdated(static_cast<TkrGridCol>(ColType));
        }
    };
    switch (ColType) {
    case cgcExtraDesc: SetExtraDesc(Value); break;
    case cgcVatRate: FVAT->SetAmountStr(Value); break;
    case cgcCLSLtdAmount: FCLSLimitation->SetAmountStr(Value); break;
    case cgcIPLtdAmount: FIPLimitation->SetAmountStr(Value); break;
    case cgcStartDate: SetDate(FOptions->StartDate()); break;
    case cgcEndDate: SetDate(FOptions->EndDate()); break;
    case cgcSASDate: SetDate(FOptions->SASDate()); break;
    case cgcSuccessFeeAssignment: SetSuccessFeeAssignmentStr(Value); break;
    case cgcPartNarrative: SetPartNarrative(Value); break;
    case cgcPartEnhJust: SetPartEnhJustification(Value); break;
    case cgcNatureOfProceedings: SetNatureOfProceedingsStr(Value); break;
    case cgcSASHearingType: FOptions->SetSASHearingType(Value); break;
    case cgcSASJudge: FOptions->SetSASJudge(Value); break;
    case cgcBudgetAssumptions: SetBudgetAssumptions(Value); break;
    case cgcPartCostsType: SetPartCostsTypeStr(Value); break;
    case cgcDefaultPhase: SetDefaultPhaseStr(Value); break;
    case cgcLACourtType: SetLACourtTypeStr(Value); break;
    default: TKRGlobal::SaveCellData(ColType, Value);
    }
}

void TPart::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    // The base class appends its icons first, so those added below come after them in the row.
    TKRGlobal::PropertyIndices(ImageArray);
    if (FVAT->Enabled())
        ImageArray.append(37);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
    // Without an owning bill there is no funding view to consult, so the part shows no work-type
    // icon.
    const auto* Bill = dynamic_cast<const TBill*>(FindOwner(u"TBill"));
    if (!Bill)
        return;
    const uint8_t Shown = Bill->ShowCLSIP();
    if (Shown != btAll && Shown != btIP && Shown != btCLS)
        return;
    // Whether a budget has been set is consulted just in the views that include IP work. In the
    // btCLS view incurred and anticipated parts therefore keep the same icon with or without a
    // budget; variation and non-budget parts have one icon each in every case.
    const bool Budgeted = (Shown == btAll || Shown == btIP) && Bill->BudgetHasBeenSet();
    switch (FOptions->PartWorkType()) {
    case pwtIncurred: ImageArray.append(Budgeted ? 76 : 75); break;
    case pwtAnticipated: ImageArray.append(Budgeted ? 72 : 71); break;
    case pwtVariation: ImageArray.append(73); break;
    case pwtNonBudget: ImageArray.append(74); break;
    }
}

bool TPart::GetChildDrawAttention() const
{
    if (TKRGlobal::GetChildDrawAttention())
        return true;
    // The travel and costs lists come from accessors that may answer null, which the helper
    // accepts. The casts give the unrelated list types one common type to loop over.
    for (const TkrList* List :
         {static_cast<const TkrList*>(FProceduralSteps.get()), static_cast<const TkrList*>(FPartyWork.get()),
          static_cast<const TkrList*>(FDocuments.get()), static_cast<const TkrList*>(TWAttendances()),
          static_cast<const TkrList*>(FMiscDisbs.get()), static_cast<const TkrList*>(CostsAtts()),
          static_cast<const TkrList*>(CostsDisbs())})
        if (PartRowsListDrawsAttention(List))
            return true;
    return false;
}

// The case walk

void TPart::ScanStr()
{
    // Must be constructed before DoPartScan is asked, so that the scan already knows the part; the
    // early return below then clears the mark through the destructor.
    PartRowsScanningPart Scanning(this);
    if (Scanning.Scan && !Scanning.Scan->DoPartScan(PartPosition()))
        return;
    PartRowsSection(ssPartDetails, [&] {
        TKRGlobal::ScanStr();
        for (TkrGridCol Col : {cgcExtraDesc, cgcPartNarrative, cgcPartEnhJust, cgcBudgetAssumptions, cgcStartDate,
                               cgcEndDate, cgcSASDate})
            UI->ScanStrGridItem(this, Col);
        // The judge's text is left out of a spell check but still takes part in other scans, and
        // in a walk with no scan object.
        if (!Scanning.Scan || Scanning.Scan->Operation() != scsopSpellCheck)
            UI->ScanStrGridItem(this, cgcSASJudge);
    });
    PartRowsSection(ssProcSteps, [&] { FProceduralSteps->ScanStr(); });
    PartRowsSection(ssPartyWork, [&] { FPartyWork->ScanStr(); });
    PartRowsSection(ssDocuments, [&] { FDocuments->ScanStr(); });
    PartRowsSection(ssTravWait, [&] {
        if (TKRPersistent* TW = TWHolder())
            TW->ScanStr();
    });
    PartRowsSection(ssDisbursements, [&] { FMiscDisbs->ScanStr(); });
    PartRowsSection(ssCosts, [&] { FCosts->ScanStr(); });
}

void TPart::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    // Options is shared by reference through the whole walk, so an abort raised in an earlier part
    // makes each later part return here untouched.
    if (Options.Aborting)
        return;
    TKRGlobal::FindReplace(Find, Replace, Options);
    kr::FindReplaceInItems(FProceduralSteps.get(), Find, Replace, Options);
    kr::FindReplaceInItems(FPartyWork.get(), Find, Replace, Options);
    // These lists do their own replacing, whereas steps and party work go through
    // kr::FindReplaceInItems. Travel and costs may be absent, hence the null test.
    for (TkrList* List : {static_cast<TkrList*>(FDocuments.get()), static_cast<TkrList*>(TWAttendances()),
                          static_cast<TkrList*>(FMiscDisbs.get()), static_cast<TkrList*>(CostsAtts()),
                          static_cast<TkrList*>(CostsDisbs())})
        if (List)
            List->FindReplace(Find, Replace, Options);
}

void TPart::ItemAdded()
{
    TKRGlobal::ItemAdded();
    // The five lists here are used without a test, so they must exist by the time a part is added.
    // The records in the second loop are tested because the travel holder can be null.
    for (TkrList* List : {static_cast<TkrList*>(FRates.get()), static_cast<TkrList*>(FProceduralSteps.get()),
                          static_cast<TkrList*>(FMiscDisbs.get()), static_cast<TkrList*>(FDocuments.get()),
                          static_cast<TkrList*>(FPartyWork.get())})
        List->ItemAdded();
    // Every record that the part writes with an id gets one, so a part made
    // while the file is open saves no id 0.
    for (TkrObj* Own : {static_cast<TkrObj*>(TWHolder()), static_cast<TkrObj*>(FOptions.get()),
                        static_cast<TkrObj*>(FVAT.get()), static_cast<TkrObj*>(FCosts.get()),
                        static_cast<TkrObj*>(FCLSLimitation.get()), static_cast<TkrObj*>(FIPLimitation.get())})
        if (Own)
            Own->ItemAdded();
}

void TPart::SetDescription(const QString& Value)
{
    // The text is compared after the base setter has run, so the proposed part names and the part
    // status are refreshed just when the description really ended up different.
    const QString Before = Description();
    TKRGlobal::SetDescription(Value);
    if (Description() == Before)
        return;
    if (auto* Bill = dynamic_cast<TBill*>(FindOwner(u"TBill")))
        Bill->UpdateProposedPartDescriptions();
    UI->UpdatePartStatus(this);
}

// Conversion of the work to one funding

void TPart::ConvertToCLSorIP(TClaimType CT)
{
    // The conversion reaches the work the part holds: steps, party work, documents, travel, costs
    // and miscellaneous disbursements. A new kind of work list must be added here too, or it would
    // keep its old funding.
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->ConvertToCLSorIP(CT);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->ConvertToCLSorIP(CT);
    for (TAttendanceList* List : {FDocuments.get(), TWAttendances(), CostsAtts()})
        if (List)
            List->ConvertToCLSorIP(CT);
    for (TDisbursementList* List : {FMiscDisbs.get(), CostsDisbs()})
        if (List)
            List->ConvertToCLSorIP(CT);
}

void TProceduralStep::ConvertToCLSorIP(TClaimType CT)
{
    FAttendances->ConvertToCLSorIP(CT);
    FDisbursements->ConvertToCLSorIP(CT);
}

// Texts of the part

QString TPart::NatureOfProceedingsStr() const { return kr::NatureOfProceedingsStr(FNatureOfProceedings); }

void TPart::SetNatureOfProceedingsStr(const QString& Value)
{
    // Goes through the numeric setter, so an edit typed in the grid raises the same fixed-fee
    // question as any other change.
    SetNatureOfProceedings(kr::NatureOfProceedingsFromStr(Value));
}

void TPart::SetNatureOfProceedings(uint8_t Value)
{
    if (Value == FNatureOfProceedings)
        return;
    // The question is asked just when the new value is an FAS one and the part has FAS fees. Undo
    // and redo skip it, so replaying a change never stops for an answer.
    if (!WorkUI->UndoRedoInProgress() && kr::IsFASNatureOfProceedings(Value) && HasFASFees()) {
        const TPromptAnswer Answer = Prompt().Ask(
            QStringLiteral("If you alter the Aspect for a part any FAS fixed fees may no longer be at the correct "
                           "rate, but the program can check and alter them for you if necessary.\r\n\r\n"
                           "Click Yes if you want Karvell to update all FAS fixed fees in this part.\r\n\r\n"
                           "Click No if you do not want Karvell to alter the FAS fixed fees.\r\n\r\n"
                           "Click Cancel if you do not want to change the Aspect for this part."),
            TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel},
            TPromptAnswer::Yes);
        // Cancel, or any other answer, returns before anything has changed, so fees and nature
        // stay in step.
        if (Answer != TPromptAnswer::Yes && Answer != TPromptAnswer::No)
            return;
        // The field still holds the old value at this point, so the new one is passed in. No skips
        // this step but still goes on to change the nature.
        if (Answer == TPromptAnswer::Yes)
            UpdateFASFixedFees(Value);
    }
    if (!SetField(FNatureOfProceedings, Value))
        return;
    // Several columns depend on the nature of proceedings, so each is refreshed and not just the
    // edited one.
    for (TkrGridCol Col : {cgcNatureOfProceedings, cgcAtts, cgcFAS, cgcLACourtType})
        UI->UpdateVisibleColumn(Col);
}

QString TPart::SuccessFeeAssignmentStr() const
{
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    const TkrDataList* Fees = Bill ? Bill->SuccessFees() : nullptr;
    // The assignment is a position in the bill's success fee list, with a negative number for no
    // fee. A position the list no longer has also reads as None.
    if (FSuccessFeeAssignment < 0 || !Fees || !Fees->IndexInRange(FSuccessFeeAssignment))
        return QStringLiteral("None");
    const auto* Fee = dynamic_cast<const TKRWork*>(Fees->GetItem(FSuccessFeeAssignment));
    return Fee ? Fee->Description() : QStringLiteral("None");
}

void TPart::SetSuccessFeeAssignmentStr(const QString& Value)
{
    const auto* Bill = dynamic_cast<const TBill*>(FindOwner(u"TBill"));
    if (!Bill)
        return;
    // Starts as "no fee", so None and a text that matches no fee both store -1. With a bill of
    // fees A and B, "b" stores 1 and "C" stores -1.
    int Found = -1;
    if (Value != QLatin1String("None"))
        for (int i = 0; i < Bill->SuccessFees()->Count(); ++i)
            if (const auto* Fee = dynamic_cast<const TKRWork*>(Bill->SuccessFees()->GetItem(i));
                Fee && Fee->Description().compare(Value, Qt::CaseInsensitive) == 0) {
                // Where two fees share a description the first is taken, so the second cannot be
                // chosen by text.
                Found = i;
                break;
            }
    SetSuccessFeeAssignment(Found);
}

void TPart::SetPrevSolProfitStr(const QString& Value) { SetPrevSolProfit(StrToMoney(Value)); }
void TPart::SetPrevSolDisbsStr(const QString& Value) { SetPrevSolDisbs(StrToMoney(Value)); }
void TPart::SetPrevSolCounselStr(const QString& Value) { SetPrevSolCounsel(StrToMoney(Value)); }
void TPart::SetPrevSolProfitVatStr(const QString& Value) { SetPrevSolProfitVat(StrToMoney(Value)); }
void TPart::SetPrevSolDisbsVatStr(const QString& Value) { SetPrevSolDisbsVat(StrToMoney(Value)); }
void TPart::SetPrevSolCounselVatStr(const QString& Value) { SetPrevSolCounselVat(StrToMoney(Value)); }

TClaimType TPart::WorkClaimType() const
{
    // What the part exports decides: excluded work of one funding does not
    // make it a mixed part (split in two) or a legal-aid one.
    if (PartHasCLSandIPWork(true))
        return ctAll;
    // Reached when the part does not have both kinds of work. A part with no exported work at all
    // answers ctIP.
    return PartHasCLSWork(true) ? ctCLS : ctIP;
}

bool TPart::DateIsInRange(const TkrDate& Date, bool IncludeBlankDates) const
{
    // The range comes from the part's options, the same dates the grid edits through cgcStartDate
    // and cgcEndDate.
    return Date.IsInRange(*FOptions->StartDate(), *FOptions->EndDate(), IncludeBlankDates, false);
}
