// The hub's journal commands: property changes of the current grid's objects,
// the Mark commands, recoverability, work and phase types, the removal of
// blank items, assessment instruments and the scratch pad.

#include "hub/commandhub.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/notes.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/recordeditem.h"
#include "core/model/work.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/successfee.h"
#include "core/work/timedattendance.h"
#include "core/work/vat.h"
#include "export/options/phrasedescriptions.h"

// The current grid ---------------------------------------------------------------

bool TCommandHub::CurrentGridPlace(TGridPlace& Place) const
{
    // Place is written only when a grid is current. On false it keeps what the caller had in it,
    // so callers choose their own fallback window and data type.
    THubGrid* Grid = FDispatch.CurrentGrid();
    if (!Grid)
        return false;
    Place.WindowType = Grid->HubWindowType();
    Place.DataType = Grid->HubListDataType();
    return true;
}

int TCommandHub::CurrentGridRow(const TkrObj* Object) const
{
    // The grid is asked by the object's krID, not by its address. Without a current grid or an
    // object the row is -1.
    THubGrid* Grid = FDispatch.CurrentGrid();
    return Grid && Object ? Grid->HubObjectRow(Object->krID()) : -1;
}

QString TCommandHub::PropertyFriendlyName(int32_t PropID) const
{
    return TExportPhraseDescriptions::GetPropertyPhraseFriendlyName(PropID);
}

TPromptAnswer TCommandHub::NotHistMessageDlg(const QString& Text, TPromptKind Kind,
                                             const QList<TPromptAnswer>& Buttons, TPromptAnswer Default)
{
    // During undo or redo the answer is Yes whatever Buttons and Default say, so that a replayed
    // change is not stopped by a question. Callers should therefore let Yes stand for going ahead.
    if (GetUndoRedoInProgress())
        return TPromptAnswer::Yes;
    return Prompt().Ask(Text, Kind, Buttons, Default);
}

// Mark commands ------------------------------------------------------------------

void TCommandHub::MarkFlag(const QList<TkrObj*>& Objects, int32_t PropID, const TFlagOf& FlagOf,
                           bool OnlyWhenChanged)
{
    // One bracket spans the whole selection and closes on return, after the last flag is set and
    // its undo entry is made.
    kr::TUpdateBracket Bracket(*this);
    for (TkrObj* Object : Objects) {
        // An object that is null or has no such flag is passed over, so a mixed selection is fine.
        // The others are each flipped from their own value: a selection of on and off becomes off
        // and on.
        const std::optional<TFlag> Flag = Object ? FlagOf(Object) : std::nullopt;
        if (!Flag)
            continue;
        const bool Old = Flag->Get();
        if (!OnlyWhenChanged) {
            // The undo entry is made before the flag is set and carries the old value, which could
            // not be read from the object afterwards.
            TUndoUIService::CreateUserEditForPropChange(Object, PropID, Old);
            Flag->Set(!Old);
            continue;
        }
        // Here the entry is built but held back. If the setter leaves the flag as it was, the
        // entry is freed at the end of the pass and the undo history gets no step that changes
        // nothing.
        std::unique_ptr<TUserEdit> Entry(TUndoUIService::CreateUserEditForPropChangeNoAdd(Object, PropID, Old));
        Flag->Set(!Old);
        if (Entry && Flag->Get() != Old)
            AddUserEdit(std::move(Entry), false);
    }
}

namespace {

// The flag of objects of class T through its getter and setter.
template <class T>
struct TMemberFlag
{
    using Class = T;
    // Get and Set must concern the same flag, because MarkFlag reads the value back through Get to
    // see whether Set took effect.
    bool (T::*Get)() const;
    void (T::*Set)(bool);
};

// The first of the classes that the object is of gives its flag.
template <class... T>
auto FlagOfClasses(TMemberFlag<T>... Members)
{
    // The returned function holds copies of the member pointers, so it may outlive this call. It
    // gives no flag for an object that is of none of the classes.
    return [=](TkrObj* Object) -> std::optional<TCommandHub::TFlag> {
        std::optional<TCommandHub::TFlag> Found;
        // Tries one class. The fold below calls it from left to right and Found stops the later
        // ones, so for an object that fits two of the classes the one listed first decides.
        auto Try = [&](auto Member) {
            using Class = typename decltype(Member)::Class;
            if (Found)
                return;
            // Both closures keep the bare object pointer, so a TFlag may be used only while the
            // object lives. MarkFlag uses it up within the same pass of its loop.
            if (auto* Item = dynamic_cast<Class*>(Object))
                Found = TCommandHub::TFlag{[Item, Member] { return (Item->*Member.Get)(); },
                                           [Item, Member](bool Value) { (Item->*Member.Set)(Value); }};
        };
        (Try(Members), ...);
        return Found;
    };
}

} // namespace

// The number given to MarkFlag is the property id that the undo entry carries. Each mark command
// has its own, so a new command must not reuse one of them.
void TCommandHub::MarkAttention(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 5,
             FlagOfClasses(TMemberFlag<TkrRecordedItem>{&TkrRecordedItem::DrawAttention,
                                                        &TkrRecordedItem::SetDrawAttention}));
}

// Two unrelated classes share this property id. Work and funding items can be marked in one
// selection, each through its own setter.
void TCommandHub::MarkExcluded(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 51,
             FlagOfClasses(TMemberFlag<TKRWork>{&TKRWork::ActuallyExcluded, &TKRWork::SetExcluded},
                           TMemberFlag<TCLSFundingItem>{&TCLSFundingItem::Excluded, &TCLSFundingItem::SetExcluded}));
}

void TCommandHub::MarkEstimated(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 1, FlagOfClasses(TMemberFlag<TKRWork>{&TKRWork::Estimated, &TKRWork::SetEstimated}));
}

void TCommandHub::MarkAdditionalInfo(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 6, FlagOfClasses(TMemberFlag<TKRWork>{&TKRWork::AdditionalInfo, &TKRWork::SetAdditionalInfo}));
}

void TCommandHub::MarkPrintout(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 2,
             FlagOfClasses(TMemberFlag<TKRTimedAttendance>{&TKRTimedAttendance::PrintOut,
                                                           &TKRTimedAttendance::SetPrintOut}));
}

// Objects of four classes can carry this flag, and a selected object of another class is left
// alone without a message.
void TCommandHub::MarkCLS(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 4,
             FlagOfClasses(TMemberFlag<TDisbursement>{&TDisbursement::CLS, &TDisbursement::SetCLS},
                           TMemberFlag<TCategory>{&TCategory::CLS, &TCategory::SetCLS},
                           TMemberFlag<TCounsel>{&TCounsel::CLS, &TCounsel::SetCLS},
                           TMemberFlag<TCostsOb>{&TCostsOb::CLS, &TCostsOb::SetCLS}));
}

void TCommandHub::MarkPaid(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 15, FlagOfClasses(TMemberFlag<TDisbursement>{&TDisbursement::Paid, &TDisbursement::SetPaid}));
}

void TCommandHub::MarkInvoice(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 13,
             FlagOfClasses(TMemberFlag<TDisbursement>{&TDisbursement::Invoice, &TDisbursement::SetInvoice}));
}

void TCommandHub::MarkReceipt(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 9,
             FlagOfClasses(TMemberFlag<TDisbursement>{&TDisbursement::Receipt, &TDisbursement::SetReceipt}));
}

void TCommandHub::MarkPreAgreed(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 17, FlagOfClasses(TMemberFlag<TKRWork>{&TKRWork::PreAgreed, &TKRWork::SetPreAgreed}));
}

void TCommandHub::MarkFullDetails(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 54,
             FlagOfClasses(TMemberFlag<TCLSFundingItem>{&TCLSFundingItem::FullDetails,
                                                        &TCLSFundingItem::SetFullDetails}));
}

void TCommandHub::MarkEventsCounselFGF(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 62,
             FlagOfClasses(TMemberFlag<TProceduralStep>{&TProceduralStep::CounselFGF,
                                                        &TProceduralStep::SetCounselFGF}));
}

// The last argument makes MarkFlag record the change only if the flag reads differently after the
// set, so a setter that keeps the old value leaves no undo step. The next two commands work the
// same way.
void TCommandHub::MarkExpertFees(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 12,
             FlagOfClasses(TMemberFlag<TDisbursement>{&TDisbursement::ExpertFees, &TDisbursement::SetExpertFees}),
             true);
}

void TCommandHub::MarkCourtFees(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 16,
             FlagOfClasses(TMemberFlag<TDisbursement>{&TDisbursement::CourtFees, &TDisbursement::SetCourtFees}),
             true);
}

void TCommandHub::MarkExpertRateAuthorised(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 52,
             FlagOfClasses(TMemberFlag<TDisbursement>{&TDisbursement::ExpertAuthorityToExceedRate,
                                                      &TDisbursement::SetExpertAuthorityToExceedRate}),
             true);
}

void TCommandHub::MarkLeadingCounsel(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 10, FlagOfClasses(TMemberFlag<TCounsel>{&TCounsel::Leader, &TCounsel::SetLeader}));
}

void TCommandHub::MarkFGFCounsel(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 53, FlagOfClasses(TMemberFlag<TCounsel>{&TCounsel::FGF, &TCounsel::SetFGF}));
}

void TCommandHub::MarkPrivate(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 57, FlagOfClasses(TMemberFlag<TkrNoteItem>{&TkrNoteItem::IsPrivate, &TkrNoteItem::SetIsPrivate}));
}

void TCommandHub::MarkVatEnabled(const QList<TkrObj*>& Objects)
{
    // The switch is the VAT setting's, shown on the row of its part or bill.
    MarkFlag(Objects, 58, [](TkrObj* Object) -> std::optional<TFlag> {
        // The undo entry still names the part or bill from the selection, not its VAT setting,
        // because MarkFlag records the object it was given.
        TVAT* Vat = nullptr;
        if (auto* Part = dynamic_cast<TPart*>(Object))
            Vat = Part->VAT();
        else if (auto* Bill = dynamic_cast<TBill*>(Object))
            Vat = Bill->VAT();
        // A part or bill without a VAT setting is skipped, as is a row of another kind.
        if (!Vat)
            return std::nullopt;
        return TFlag{[Vat] { return Vat->Enabled(); }, [Vat](bool Value) { Vat->SetEnabled(Value); }};
    });
}

void TCommandHub::MarkClient(const QList<TkrObj*>& Objects)
{
    // Clearing the flag asks before the client's details go; a No changes
    // nothing, so it records nothing either.
    MarkFlag(Objects, 14, FlagOfClasses(TMemberFlag<TCaseParty>{&TCaseParty::IsClient, &TCaseParty::SetIsClient}),
             true);
}

void TCommandHub::MarkSFLimit(const QList<TkrObj*>& Objects)
{
    MarkFlag(Objects, 56, FlagOfClasses(TMemberFlag<TSuccessFee>{&TSuccessFee::Limit, &TSuccessFee::SetLimit}));
}

// Unlike the flag commands, this sets one given value for the whole selection. Work already at
// that value is skipped, so repeating the command adds no undo steps.
void TCommandHub::MarkRecoverability(const QList<TkrObj*>& Objects, int32_t Value)
{
    kr::TUpdateBracket Bracket(*this);
    for (TkrObj* Object : Objects)
        if (auto* Work = dynamic_cast<TKRWork*>(Object); Work && Work->Recoverability() != Value) {
            // The undo entry holds both values as text. A change from 100 to 50 is recorded as
            // "100" and "50", before the item itself changes.
            TUndoUIService::CreateUserEditForPropChange(Object, 55, QString::number(Work->Recoverability()),
                                                        QString::number(Value));
            Work->SetRecoverability(Value);
        }
}

namespace {

// Gives the wording for the undo entry. A kind without a name here is shown as its number, so a
// new kind still gets a readable entry.
QString PartWorkTypeName(int Kind)
{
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
        // A part without options has nowhere to keep the type, and one that already has it needs
        // no undo entry. Both are skipped.
        if (!Part || !Part->Options() || Part->Options()->PartWorkType() == Kind)
            continue;
        const int Old = Part->Options()->PartWorkType();
        TGridPlace Place;
        // With no current grid the change is recorded under wtNone.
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
        // Only phases that can be removed may change their type. The others keep theirs even when
        // they are part of the selection.
        if (!Phase || !Phase->Removeable() || Phase->PhaseType() == Kind)
            continue;
        const int Old = Phase->PhaseType();
        TGridPlace Place;
        const bool InGrid = CurrentGridPlace(Place);
        // Phases can stand in the bill's own budget list or in an opponent's, so the entry takes
        // the data type from the current grid. Parts have the one type dtParts, which
        // SetPartWorkType passes directly.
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
    // Blank items are gathered first and deleted afterwards, since deleting inside the index loop
    // would shift the rest. With blanks at 1 and 2, removing 1 would move the second blank to 1
    // while the loop went on to 2.
    QList<TkrObj*> Blank;
    for (int i = 0; i < List->Count(); ++i)
        if (auto* Object = dynamic_cast<TKRPersistent*>(List->GetItem(i)); Object && Object->IsBlank())
            Blank.append(Object);
    if (Blank.isEmpty())
        return;
    // The entry is made while the items are still in the list, and only if there are some.
    // DataType serves just for this entry and must fit List, which is not checked here.
    TUndoUIService::CreateUserEdit(udRemoveBlankItems, DataType, Blank, wtNone);
    for (TkrObj* Object : Blank)
        List->Delete(Object, true);
}

namespace {

// The first match wins, so the order of the tests matters. "Discharge following judgment" becomes
// "Discharge of Certificate". Case is ignored, both spellings of judgment are kept apart, and text
// without a known word, or no text, becomes "Order".
QString InstrumentName(const QString& Text)
{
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
    if (!Bill || !Bill->CaseDetails() || Steps.isEmpty())
        return;
    TkrDataList* Instruments = Bill->CaseDetails()->Instruments();
    if (!Instruments)
        return;
    kr::TUpdateBracket Bracket(*this);
    // One entry covers all the instruments added below, so a single undo step stands for the whole
    // command.
    TUndoUIService::CreateUserEdit(udAssessInst, QString(), QString(), wtAssessmentInstruments);
    for (TkrObj* Object : Steps) {
        auto* Step = dynamic_cast<TProceduralStep*>(Object);
        if (!Step)
            continue;
        // Add is given no object and hands back the new instrument, which is then filled in where
        // it stands.
        auto* Instrument = dynamic_cast<TAssessmentInstrument*>(Instruments->Add(nullptr, -1));
        if (!Instrument)
            continue;
        // A date passed in goes to all the new instruments. Without one, each takes the date of
        // its own step.
        Instrument->SetDate(Date.isEmpty() ? Step->Date() : Date);
        QString Source = Text;
        // The step's description is used only when no text was passed in, and the brief
        // description only when that is empty too. A step with just the brief text "Part 36 offer
        // made" gives "Part 36 offer".
        if (Source.isEmpty())
            Source = Step->Description().isEmpty() ? Step->BriefDescription() : Step->Description();
        Instrument->SetName(InstrumentName(Source));
    }
    // The refresh comes once, after the loop, when the new instruments have their dates and names.
    UpdateList(dtAssessmentInstruments);
}

// This only records the change for undo. It does not write the new text to the scratch pad.
TUserEdit* TCommandHub::ScratchPadChanged(const QString& OldText, const QString& NewText)
{
    return TUndoUIService::CreateUserEdit(udScratchPad, OldText, NewText, wtScratchPad);
}
