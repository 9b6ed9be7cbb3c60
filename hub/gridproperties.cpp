/*
 * Works out which property actions a grid offers for its current row and whether each is switched
 * on, and maps action names to property keys. GetPropertiesForGrid first tests for attendance and
 * disbursement types, which share their own sets of actions, and then switches on the remaining
 * data types. Each branch casts the row to the class its list should hold and reads the states
 * from it. A null row still gets the list's actions, switched off, while a row of the wrong class
 * gets an empty list.
 */
#include "hub/gridproperties.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/periodenh.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/recordeditem.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"

#include <array>
#include <utility>

namespace kr {

namespace {

// Pairs an action name with its property key. The size must equal the number of rows: an extra row
// doesn't compile, and too large a size leaves null names at the end for PropertyKey to compare
// with.
constexpr std::array<std::pair<const char*, const char*>, 34> GridPropertyKeys = {{
    {"aDrawAttention", "Attention"},
    {"aExclude", "Exclude"},
    {"aEstimated", "Estimated"},
    {"aAdditionalInfo", "Add_Info"},
    {"aPrintout", "PrintOut"},
    {"aCLS", "CLS"},
    {"aRecoverabilityGreen", "Good_Recovery"},
    {"aRecoverabilityYellow", "Possible_Recovery"},
    {"aRecoverabilityRed", "Bad_Recovery"},
    {"aRecoverabilitySC", "Solicitor_client"},
    {"aCounsel", "Counsel"},
    {"aLeadingCounsel", "LCounsel"},
    {"aExpertFees", "ExpertFees"},
    {"aExpertRateAuthorised", "ExpertRateAuth"},
    {"aPaid", "Paid"},
    {"aInvoice", "Invoice"},
    {"aReceipt", "Receipt"},
    {"aCourtFees", "Court_Fees"},
    {"aPrivate", "Private"},
    {"aVatEnabled", "VAT"},
    {"aClient", "Client"},
    {"aCounselFGF", "FGF"},
    {"aFullDetails", "FullDetails"},
    {"aSFLimit", "SF_Limit"},
    {"aEventsCounselFGF", "FGF_Event"},
    {"aPartPreBudget", "Pre-Budget"},
    {"aPartIncurred", "Incurred"},
    {"aPartBudgeted", "Budgeted"},
    {"aPartAnticipated", "Anticipated"},
    {"aPartVariation", "Variation"},
    {"aPartNonBudgeted", "NonBudgeted"},
    {"aAdditionalPhase", "Additional_Phase"},
    {"aInterimAppPhase", "Interim_Application_Phase"},
    {"aContingencyPhase", "Contingency_Phase"},
}};

// Null both for a null row and for a row of another class; the Fits test in GetPropertiesForGrid
// tells the two apart.
template <class T>
const T* GridPropertyRow(const TkrObj* Row)
{
    return dynamic_cast<const T*>(Row);
}

// Reads the mark through the common base TkrRecordedItem, so one helper serves many row classes. A
// null row, or one that is no recorded item, counts as unmarked.
bool GridPropertyAttention(const TkrObj* Row)
{
    const auto* Item = dynamic_cast<const TkrRecordedItem*>(Row);
    return Item && Item->DrawAttention();
}

// Always adds the same four actions, of which at most one is on, so they behave like a set of
// radio buttons. Without a work item, or under legal aid, all four are off.
void GridPropertyRecovery(QList<TGridProperty>& Out, const TKRWork* Work, bool LegalAid)
{
    const TRecoveryState State = Work ? RecoveryState(Work->Recoverability(), LegalAid) : TRecoveryState::None;
    Out.append({QStringLiteral("aRecoverabilityGreen"), State == TRecoveryState::Good});
    Out.append({QStringLiteral("aRecoverabilityYellow"), State == TRecoveryState::Possible});
    Out.append({QStringLiteral("aRecoverabilityRed"), State == TRecoveryState::Bad});
    Out.append({QStringLiteral("aRecoverabilitySC"), State == TRecoveryState::SolicitorClient});
}

} // namespace

// The value is read in bands, so the order of the tests matters: 51 and above is Good, exactly 50
// is Possible, 0 to 49 is Bad, and any negative value is SolicitorClient. Legal aid overrides the
// value altogether.
TRecoveryState RecoveryState(int32_t Recoverability, bool LegalAid)
{
    if (LegalAid)
        return TRecoveryState::None;
    if (Recoverability > 50)
        return TRecoveryState::Good;
    if (Recoverability == 50)
        return TRecoveryState::Possible;
    if (Recoverability >= 0)
        return TRecoveryState::Bad;
    return TRecoveryState::SolicitorClient;
}

QString PropertyKey(const QString& Action)
{
    // The name must match exactly, including case: "aDrawAttention" gives "Attention",
    // "adrawattention" an empty string. An empty result means the table has no key for the action.
    for (const auto& [Name, Key] : GridPropertyKeys)
        if (Action == QLatin1String(Name))
            return QString::fromLatin1(Key);
    return QString();
}

QList<TGridProperty> GetPropertiesForGrid(TkrDataType DataType, const TkrObj* Row)
{
    QList<TGridProperty> Out;
    const auto Add = [&Out](const char* Action, bool State) { Out.append({QString::fromLatin1(Action), State}); };
    // A row of another class than the list's is offered nothing.
    const auto Fits = [Row](const auto* Typed) { return !Row || Typed; };

    if (TUndoUIService::IsAttendanceType(DataType)) {
        const auto* Att = GridPropertyRow<TAttendance>(Row);
        if (!Fits(Att))
            return Out;
        // An attendance marked as CLS counts as legal aid here, so its recoverability actions are
        // offered but none is on, whatever its value.
        GridPropertyRecovery(Out, Att, Att && Att->IsCLS());
        Add("aDrawAttention", Att && Att->DrawAttention());
        Add("aAdditionalInfo", Att && Att->AdditionalInfo());
        Add("aEstimated", Att && Att->Estimated());
        Add("aPrintout", Att && Att->PrintOut());
        return Out;
    }
    if (TUndoUIService::IsDisbursementType(DataType)) {
        const auto* Disb = GridPropertyRow<TDisbursement>(Row);
        if (!Fits(Disb))
            return Out;
        // The CLS action is withheld for success fee disbursements and for a disbursement that has
        // counsel. With no row there is no counsel to find, so the action is offered, switched
        // off.
        if (DataType != dtSuccessFeeDisbs && !(Disb && Disb->Counsel()))
            Add("aCLS", Disb && Disb->CLS());
        // Recoverability goes by EnteredCLS, whereas the aCLS action above shows CLS; the two are
        // separate calls and should not be swapped.
        GridPropertyRecovery(Out, Disb, Disb && Disb->EnteredCLS());
        Add("aDrawAttention", Disb && Disb->DrawAttention());
        Add("aEstimated", Disb && Disb->Estimated());
        Add("aExpertFees", Disb && Disb->ExpertFees());
        Add("aExpertRateAuthorised", Disb && Disb->ExpertAuthorityToExceedRate());
        Add("aPaid", Disb && Disb->Paid());
        Add("aInvoice", Disb && Disb->Invoice());
        Add("aReceipt", Disb && Disb->Receipt());
        Add("aCourtFees", Disb && Disb->CourtFees());
        Add("aPreAgreed", Disb && Disb->PreAgreed());
        return Out;
    }
    switch (DataType) {
    case dtBills: {
        const auto* Bill = GridPropertyRow<TBill>(Row);
        if (!Fits(Bill))
            return Out;
        Add("aDrawAttention", GridPropertyAttention(Bill));
        // A bill may have no VAT object, so the pointer is tested before Enabled; such a bill
        // shows the action as off.
        Add("aVatEnabled", Bill && Bill->VAT() && Bill->VAT()->Enabled());
        break;
    }
    case dtCategories: {
        const auto* Category = GridPropertyRow<TCategory>(Row);
        if (!Fits(Category))
            return Out;
        Add("aCLS", Category && Category->CLS());
        Add("aDrawAttention", GridPropertyAttention(Category));
        break;
    }
    case dtFeeEarners:
        // Where the mark is the only action, the typed cast serves just to check the row's class,
        // and the state is read from the untyped Row.
        if (Fits(GridPropertyRow<TFeeEarner>(Row)))
            Add("aDrawAttention", GridPropertyAttention(Row));
        break;
    case dtParties:
        if (Fits(GridPropertyRow<TParty>(Row)))
            Add("aDrawAttention", GridPropertyAttention(Row));
        break;
    case dtParts: {
        const auto* Part = GridPropertyRow<TPart>(Row);
        if (!Fits(Part))
            return Out;
        Add("aDrawAttention", GridPropertyAttention(Part));
        Add("aVatEnabled", Part && Part->VAT() && Part->VAT()->Enabled());
        // Which part kinds are offered depends on the current bill, not on the row, so the set is
        // the same for each part in the list and also when no row is given.
        const TBill* Bill = Current->Bill();
        const bool InterPartes = Bill && (Bill->ShowCLSIP() == btAll || Bill->ShowCLSIP() == btIP);
        // -1 is used when there is no part or the part has no options.
        const int Kind = Part && Part->Options() ? Part->Options()->PartWorkType() : -1;
        // InterPartes is true only with a bill, so Bill can be used here without another test. The
        // same two kinds go by different names: a pwtIncurred part turns on aPartPreBudget once an
        // inter partes bill has its budget set, and aPartIncurred otherwise. Only one pair is
        // offered at a time.
        if (InterPartes && Bill->BudgetHasBeenSet()) {
            Add("aPartPreBudget", Kind == pwtIncurred);
            Add("aPartBudgeted", Kind == pwtAnticipated);
        } else {
            Add("aPartIncurred", Kind == pwtIncurred);
            Add("aPartAnticipated", Kind == pwtAnticipated);
        }
        // These two depend on the bill being inter partes alone, whether or not its budget has
        // been set.
        if (InterPartes) {
            Add("aPartVariation", Kind == pwtVariation);
            Add("aPartNonBudgeted", Kind == pwtNonBudget);
        }
        break;
    }
    case dtPeriodicEnh:
        if (Fits(GridPropertyRow<TPeriodEnh>(Row)))
            Add("aDrawAttention", GridPropertyAttention(Row));
        break;
    // Both lists hold TProceduralStep rows and so share one set of actions.
    case dtProcSteps:
    case dtBillProcs: {
        const auto* Step = GridPropertyRow<TProceduralStep>(Row);
        if (!Fits(Step))
            return Out;
        Add("aDrawAttention", GridPropertyAttention(Step));
        Add("aEventsCounselFGF", Step && Step->CounselFGF());
        Add("aPreAgreed", Step && Step->PreAgreed());
        break;
    }
    case dtPartyWork:
        if (Fits(GridPropertyRow<TPartyWork>(Row)))
            Add("aDrawAttention", GridPropertyAttention(Row));
        break;
    case dtPartyWorkROutines:
        if (Fits(GridPropertyRow<TRoutine>(Row)))
            Add("aDrawAttention", GridPropertyAttention(Row));
        break;
    case dtSuccessFees: {
        const auto* Fee = GridPropertyRow<TSuccessFee>(Row);
        if (!Fits(Fee))
            return Out;
        Add("aDrawAttention", GridPropertyAttention(Fee));
        Add("aSFLimit", Fee && Fee->Limit());
        break;
    }
    // Notes, like case parties below, offer a single action of their own and no attention mark.
    case dtNotes: {
        const auto* Note = GridPropertyRow<TkrNoteItem>(Row);
        if (Fits(Note))
            Add("aPrivate", Note && Note->IsPrivate());
        break;
    }
    case dtCaseParty: {
        const auto* Party = GridPropertyRow<TCaseParty>(Row);
        if (Fits(Party))
            Add("aClient", Party && Party->IsClient());
        break;
    }
    case dtAssessmentInstruments:
        if (Fits(GridPropertyRow<TAssessmentInstrument>(Row)))
            Add("aDrawAttention", GridPropertyAttention(Row));
        break;
    case dtCLSFundingItems: {
        const auto* Item = GridPropertyRow<TCLSFundingItem>(Row);
        if (!Fits(Item))
            return Out;
        Add("aDrawAttention", GridPropertyAttention(Item));
        Add("aExclude", Item && Item->Excluded());
        Add("aFullDetails", Item && Item->FullDetails());
        break;
    }
    case dtCounsel: {
        const auto* Counsel = GridPropertyRow<TCounsel>(Row);
        if (!Fits(Counsel))
            return Out;
        Add("aCLS", Counsel && Counsel->CLS());
        Add("aDrawAttention", GridPropertyAttention(Counsel));
        Add("aLeadingCounsel", Counsel && Counsel->Leader());
        Add("aCounselFGF", Counsel && Counsel->FGF());
        break;
    }
    case dtCostsBudgetPhases:
    case dtOpponentBudgetPhases: {
        const auto* Phase = GridPropertyRow<TCostsBudgetPhase>(Row);
        if (!Fits(Phase))
            return Out;
        Add("aDrawAttention", GridPropertyAttention(Phase));
        // The phase kinds are offered only for a phase that can be removed. Unlike the other
        // lists, this one needs a real row for them: with a null row just the attention mark is
        // offered.
        if (Phase && Phase->Removeable()) {
            Add("aInterimAppPhase", Phase->PhaseType() == bptInterimApp);
            Add("aContingencyPhase", Phase->PhaseType() == bptContingent);
        }
        break;
    }
    // A data type not named above has no property actions, so its list stays empty.
    default:
        break;
    }
    return Out;
}

} // namespace kr
