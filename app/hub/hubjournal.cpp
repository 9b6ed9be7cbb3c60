// The hub's journal commands: property changes of the current grid's objects,
// the Mark commands, recoverability, work and phase types, the removal of
// blank items, assessment instruments and the scratch pad.

#include "app/hub/commandhub.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/recordeditem.h"
#include "core/model/work.h"
#include "core/work/disbursement.h"
#include "core/work/timedattendance.h"
#include "export/options/phrasedescriptions.h"

// The current grid ---------------------------------------------------------------

bool TCommandHub::CurrentGridPlace(TGridPlace& Place) const
{
    // Place is written only when the result is true; without a current grid it keeps what the
    // caller had in it, so test the result before reading it.
    THubGrid* Grid = FDispatch.CurrentGrid();
    if (!Grid)
        return false;
    Place.WindowType = Grid->HubWindowType();
    Place.DataType = Grid->HubListDataType();
    return true;
}

int TCommandHub::CurrentGridRow(const TkrObj* Object) const
{
    THubGrid* Grid = FDispatch.CurrentGrid();
    // The row is looked up by the object's krID, not by its address. A null object and a missing
    // grid both give -1.
    return Grid && Object ? Grid->HubObjectRow(Object->krID()) : -1;
}

QString TCommandHub::PropertyFriendlyName(int32_t PropID) const
{
    return TExportPhraseDescriptions::GetPropertyPhraseFriendlyName(PropID);
}

TPromptAnswer TCommandHub::NotHistMessageDlg(const QString& Text, TPromptKind Kind,
                                             const QList<TPromptAnswer>& Buttons, TPromptAnswer Default)
{
    // While an undo or redo runs the user is not asked: the answer is Yes, whatever Buttons and
    // Default hold, so callers must be able to take Yes even when they did not offer it.
    if (GetUndoRedoInProgress())
        return TPromptAnswer::Yes;
    return Prompt().Ask(Text, Kind, Buttons, Default);
}

// Mark commands ------------------------------------------------------------------

template <class T>
void TCommandHub::MarkFlag(const QList<TkrObj*>& Objects, int32_t PropID, bool (T::*Get)() const,
                           void (T::*Set)(bool), bool OnlyWhenChanged)
{
    // The bracket spans the whole selection, so marking many objects leads to one refresh and one
    // request for totals when the outermost bracket closes.
    kr::TUpdateBracket Bracket(*this);
    for (TkrObj* Object : Objects) {
        // A selection may mix kinds of object; those that are not a T are passed over without a
        // journal entry.
        auto* Item = dynamic_cast<T*>(Object);
        if (!Item)
            continue;
        const bool Old = (Item->*Get)();
        // Each object is toggled from its own value, not set to a common one: a selection holding
        // true, false, true ends as false, true, false.
        if (!OnlyWhenChanged) {
            TUndoUIService::CreateUserEditForPropChange(Object, PropID, Old);
            (Item->*Set)(!Old);
            continue;
        }
        // Here the setter may leave the flag as it was. The entry is therefore built first but
        // held apart, and joins the journal only if the getter then gives a different value;
        // otherwise it is freed at the end of the pass.
        std::unique_ptr<TUserEdit> Entry(TUndoUIService::CreateUserEditForPropChangeNoAdd(Object, PropID, Old));
        (Item->*Set)(!Old);
        if (Entry && (Item->*Get)() != Old)
            AddUserEdit(std::move(Entry), false);
    }
}

void TCommandHub::MarkAttention(const QList<TkrObj*>& Objects)
{
    MarkFlag<TkrRecordedItem>(Objects, 5, &TkrRecordedItem::DrawAttention, &TkrRecordedItem::SetDrawAttention);
}

void TCommandHub::MarkExcluded(const QList<TkrObj*>& Objects)
{
    // The value read comes from ActuallyExcluded while SetExcluded does the writing, so both the
    // toggle and the old value in the journal start from what ActuallyExcluded reports.
    MarkFlag<TKRWork>(Objects, 51, &TKRWork::ActuallyExcluded, &TKRWork::SetExcluded);
}

void TCommandHub::MarkEstimated(const QList<TkrObj*>& Objects)
{
    MarkFlag<TKRWork>(Objects, 1, &TKRWork::Estimated, &TKRWork::SetEstimated);
}

void TCommandHub::MarkAdditionalInfo(const QList<TkrObj*>& Objects)
{
    MarkFlag<TKRWork>(Objects, 6, &TKRWork::AdditionalInfo, &TKRWork::SetAdditionalInfo);
}

void TCommandHub::MarkPrintout(const QList<TkrObj*>& Objects)
{
    MarkFlag<TKRTimedAttendance>(Objects, 2, &TKRTimedAttendance::PrintOut, &TKRTimedAttendance::SetPrintOut);
}

void TCommandHub::MarkCLS(const QList<TkrObj*>& Objects)
{
    MarkFlag<TDisbursement>(Objects, 4, &TDisbursement::CLS, &TDisbursement::SetCLS);
}

void TCommandHub::MarkPaid(const QList<TkrObj*>& Objects)
{
    MarkFlag<TDisbursement>(Objects, 15, &TDisbursement::Paid, &TDisbursement::SetPaid);
}

void TCommandHub::MarkInvoice(const QList<TkrObj*>& Objects)
{
    MarkFlag<TDisbursement>(Objects, 13, &TDisbursement::Invoice, &TDisbursement::SetInvoice);
}

void TCommandHub::MarkReceipt(const QList<TkrObj*>& Objects)
{
    MarkFlag<TDisbursement>(Objects, 9, &TDisbursement::Receipt, &TDisbursement::SetReceipt);
}

void TCommandHub::MarkPreAgreed(const QList<TkrObj*>& Objects)
{
    MarkFlag<TKRWork>(Objects, 17, &TKRWork::PreAgreed, &TKRWork::SetPreAgreed);
}

void TCommandHub::MarkFullDetails(const QList<TkrObj*>& Objects)
{
    MarkFlag<TCLSFundingItem>(Objects, 54, &TCLSFundingItem::FullDetails, &TCLSFundingItem::SetFullDetails);
}

void TCommandHub::MarkEventsCounselFGF(const QList<TkrObj*>& Objects)
{
    MarkFlag<TProceduralStep>(Objects, 62, &TProceduralStep::CounselFGF, &TProceduralStep::SetCounselFGF);
}

void TCommandHub::MarkExpertFees(const QList<TkrObj*>& Objects)
{
    // The last argument asks for an entry only when the flag really changed, so an item whose
    // setter has no effect adds no undo step.
    MarkFlag<TDisbursement>(Objects, 12, &TDisbursement::ExpertFees, &TDisbursement::SetExpertFees, true);
}

void TCommandHub::MarkCourtFees(const QList<TkrObj*>& Objects)
{
    MarkFlag<TDisbursement>(Objects, 16, &TDisbursement::CourtFees, &TDisbursement::SetCourtFees, true);
}

void TCommandHub::MarkRecoverability(const QList<TkrObj*>& Objects, int32_t Value)
{
    // Unlike the flag commands this sets one value for all. Items that already have it are
    // skipped: setting 2 on items holding 0, 2 and 1 journals and changes the first and the third.
    kr::TUpdateBracket Bracket(*this);
    for (TkrObj* Object : Objects)
        if (auto* Work = dynamic_cast<TKRWork*>(Object); Work && Work->Recoverability() != Value) {
            TUndoUIService::CreateUserEditForPropChange(Object, 55, QString::number(Work->Recoverability()),
                                                        QString::number(Value));
            Work->SetRecoverability(Value);
        }
}

namespace {

QString PartWorkTypeName(int Kind)
{
    // These names are the text given to the journal beside the numbers; a kind without a name
    // shows as its digits, so the text is not left blank.
    switch (Kind) {
    case pwtIncurred: return QStringLiteral("Incurred");
    case pwtAnticipated: return QStringLiteral("Anticipated");
    case pwtVariation: return QStringLiteral("Variation");
    case pwtNonBudget: return QStringLiteral("Non-Budget");
    default: return QString::number(Kind);
    }
}

QString BudgetPhaseTypeName(int Kind)
{
    switch (Kind) {
    case bptStandard: return QStringLiteral("Standard");
    case bptAdditional: return QStringLiteral("Additional");
    case bptInterimApp: return QStringLiteral("Interim Application");
    case bptContingent: return QStringLiteral("Contingency");
    default: return QString::number(Kind);
    }
}

} // namespace

void TCommandHub::SetPartWorkType(const QList<TkrObj*>& Objects, uint8_t Kind)
{
    kr::TUpdateBracket Bracket(*this);
    for (TkrObj* Object : Objects) {
        auto* Part = dynamic_cast<TPart*>(Object);
        // Parts without options have nowhere to keep the type, and parts already of this kind
        // would only add an entry that changes nothing.
        if (!Part || !Part->Options() || Part->Options()->PartWorkType() == Kind)
            continue;
        // The old type must be taken before the setter below runs, as the entry needs both values.
        const int Old = Part->Options()->PartWorkType();
        TGridPlace Place;
        // Without a current grid the entry is recorded under wtNone; the type is still changed.
        const TkrWindowType Window = CurrentGridPlace(Place) ? Place.WindowType : wtNone;
        CreateUserEditForMVPropChange(Object, dtParts, 67, Old, Kind, PartWorkTypeName(Old), PartWorkTypeName(Kind),
                                      Window);
        Part->Options()->SetPartWorkType(static_cast<TPartWorkType>(Kind));
    }
}

void TCommandHub::SetBudgetPhaseType(const QList<TkrObj*>& Objects, uint8_t Kind)
{
    kr::TUpdateBracket Bracket(*this);
    for (TkrObj* Object : Objects) {
        auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Object);
        // Only phases that report themselves removeable can change type; the others in the
        // selection stay as they are.
        if (!Phase || !Phase->Removeable() || Phase->PhaseType() == Kind)
            continue;
        const int Old = Phase->PhaseType();
        TGridPlace Place;
        const bool InGrid = CurrentGridPlace(Place);
        // The entry takes the data type of the current grid when there is one, and falls back to
        // the budget phases list, whereas a part's entry is recorded under dtParts in both cases.
        CreateUserEditForMVPropChange(Object, InGrid ? Place.DataType : dtCostsBudgetPhases, 72, Old, Kind,
                                      BudgetPhaseTypeName(Old), BudgetPhaseTypeName(Kind),
                                      InGrid ? Place.WindowType : wtNone);
        Phase->SetPhaseType(static_cast<TBudgetPhaseType>(Kind));
    }
}

// Lists --------------------------------------------------------------------------

void TCommandHub::CleanUpList(TkrList* List, TkrDataType DataType)
{
    if (!List)
        return;
    kr::TUpdateBracket Bracket(*this);
    // Blank items are collected first and deleted afterwards, so the index loop does not run over
    // a list that is shrinking.
    QList<TkrObj*> Blank;
    for (int i = 0; i < List->Count(); ++i)
        if (auto* Object = dynamic_cast<TKRPersistent*>(List->GetItem(i)); Object && Object->IsBlank())
            Blank.append(Object);
    // Without blank items the command leaves no entry in the undo history.
    if (Blank.isEmpty())
        return;
    // One entry covers all the items, and it has to be made before the loop below takes them out
    // of the list.
    TUndoUIService::CreateUserEdit(udRemoveBlankItems, DataType, Blank, wtNone);
    for (TkrObj* Object : Blank)
        List->Delete(Object, true);
}

namespace {

QString InstrumentName(const QString& Text)
{
    // The tests run in order and the first match wins, in any letter case: "Judgment on Part 36
    // offer" gives "Part 36 offer". The two spellings of judgment are kept apart, and text with no
    // match, even empty text, becomes "Order".
    const QString Upper = Text.toUpper();
    if (Upper.contains(QLatin1String("DISCHARGE")))
        return QStringLiteral("Discharge of Certificate");
    if (Upper.contains(QLatin1String("PART 36")))
        return QStringLiteral("Part 36 offer");
    if (Upper.contains(QLatin1String("JUDGMENT")))
        return QStringLiteral("Judgment");
    if (Upper.contains(QLatin1String("JUDGEMENT")))
        return QStringLiteral("Judgement");
    if (Upper.contains(QLatin1String("DISCONTINUANCE")))
        return QStringLiteral("Notice of Discontinuance");
    return QStringLiteral("Order");
}

} // namespace

void TCommandHub::AddAssessmentInstruments(const QList<TkrObj*>& Steps, const QString& Text, const QString& Date)
{
    TBill* Bill = Current->Bill();
    // The instruments belong to the bill's case details, so without a bill, its details or any
    // steps nothing is journalled.
    if (!Bill || !Bill->CaseDetails() || Steps.isEmpty())
        return;
    TkrDataList* Instruments = Bill->CaseDetails()->Instruments();
    if (!Instruments)
        return;
    kr::TUpdateBracket Bracket(*this);
    // A single entry is made ahead of the first addition, so the command is one item in the
    // journal however many steps are selected.
    TUndoUIService::CreateUserEdit(udAssessInst, QString(), QString(), wtAssessmentInstruments);
    for (TkrObj* Object : Steps) {
        auto* Step = dynamic_cast<TProceduralStep*>(Object);
        if (!Step)
            continue;
        auto* Instrument = dynamic_cast<TAssessmentInstrument*>(Instruments->Add(nullptr, -1));
        if (!Instrument)
            continue;
        // A date given by the caller goes on every new instrument; an empty one lets each take the
        // date of its own step.
        Instrument->SetDate(Date.isEmpty() ? Step->Date() : Date);
        QString Source = Text;
        // The caller's text comes first, then the step's description, then its brief description.
        // With no text and a description of "Final judgment", the instrument is named "Judgment".
        if (Source.isEmpty())
            Source = Step->Description().isEmpty() ? Step->BriefDescription() : Step->Description();
        Instrument->SetName(InstrumentName(Source));
    }
    // The bracket is still open here, so this list refresh waits for it to close.
    UpdateList(dtAssessmentInstruments);
}

TUserEdit* TCommandHub::ScratchPadChanged(const QString& OldText, const QString& NewText)
{
    // This only records the change and returns the entry made; the new text is not stored anywhere
    // here.
    return TUndoUIService::CreateUserEdit(udScratchPad, OldText, NewText, wtScratchPad);
}
