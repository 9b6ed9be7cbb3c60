/*
 * Builds, links, stores, copies and merges one part of a bill, with its work lists, rates, VAT,
 * limitations and previous solicitor's figures. Parts refer to each other by zero-based position
 * in the bill's list, so the rates in force are found by walking from part to part, and both
 * setting and loading a link check that the walk does not come back to its start. XMLTransfer
 * reads and writes the part, LoadFromStream reads the positional stream, and Assign and Merge take
 * over another part's content. The setters go through SetField and refresh windows, while loading,
 * copying and merging largely write the fields directly.
 */
#include "core/bill/part.h"

#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "core/model/claim1olderdata.h"

#include "core/framework/ownercast.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/krstream.h"
#include "core/work/attendanceui.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include "core/framework/prompt.h"
#include "core/framework/ui.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"

const TkrClassInfo& TPart::StaticClass()
{
    return kr::ClassInfoFor<TPart, TKRGlobal>("TPart");
}
const TkrClassInfo& TPart::ClassType() const { return StaticClass(); }

// Each list and holder gets this part as its parent, through which it can find the bill.
// PartCreateStoredForm comes last because it assigns the bill's VAT setting into FVAT, which must
// exist by then.
TPart::TPart(TGridObject* aParent)
    : TKRGlobal(aParent), FPartyWork(std::make_unique<TPartyWorkList>(this, dtPartyWork, true)),
      FProceduralSteps(std::make_unique<TkrDataList>(this, dtProcSteps, true)),
      FVAT(std::make_unique<TVAT>(this)), FOptions(std::make_unique<TPartOptions>(this)),
      FCLSLimitation(std::make_unique<TLimitation>(this)), FIPLimitation(std::make_unique<TLimitation>(this)),
      FRates(std::make_unique<TkrDataList>(this, dtPartRates, true))
{
    FMiscDisbs = std::make_unique<TDisbursementList>(this, dtMiscDisbs, true);
    FCosts = std::make_unique<TCosts>(this);
    FPartAttsList = std::make_unique<TkrList>(this, dtPartAtts, false);
    FPartDisbsList = std::make_unique<TkrList>(this, dtPartDisbs, false);
    PartCreateStoredForm();
}

TPartyWork* TPart::PartyWorkAt(int PartyIndex) const { return FPartyWork->PartyWork(PartyIndex); }

// Adds a step to the end of the procedural steps as a hearing without counsel. The result is null
// when the list did not hand back a TProceduralStep.
TGridItem* TPart::AddAdvocacyStep(const QString& Description)
{
    auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->Add(nullptr, -1));
    if (Step) {
        Step->SetDescription(Description);
        Step->SetProcType(stHearingWithoutCounsel);
    }
    return Step;
}

// Null for an item that is not a procedural step, null itself included, so callers must test the
// result.
TAttendanceList* TPart::StepAttendances(TGridItem* Step) const
{
    auto* S = dynamic_cast<TProceduralStep*>(Step);
    return S ? S->Attendances() : nullptr;
}

TDisbursementList* TPart::StepDisbursements(TGridItem* Step) const
{
    auto* S = dynamic_cast<TProceduralStep*>(Step);
    return S ? S->Disbursements() : nullptr;
}

void TPart::DeleteStep(TGridItem* Step) { FProceduralSteps->Delete(Step, true); }

// Only the party work is asked for its time. The sum goes through CheckedAdd32, with the name of
// this method as its label, rather than a plain 32-bit addition.
int32_t TPart::TotalTime() const
{
    int32_t Sum = 0;
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (const TPartyWork* PW = FPartyWork->PartyWork(i))
            Sum = kr::CheckedAdd32(Sum, PW->TotalTime(), QStringLiteral("TPart.TotalTime"));
    return Sum;
}

// The explicit resets fix the order in which the holders go, the two attendance and disbursement
// views before the lists of work. Left to the language, the members would go in reverse order of
// declaration and only after this body, when the object is no longer a whole TPart.
TPart::~TPart()
{
    FPartAttsList.reset();
    FPartDisbsList.reset();
    FCosts.reset();
    FDocuments.reset();
    FTWSlot.reset();
    FDummy.reset();
    FMiscDisbs.reset();
    FPartyWork.reset();
    FProceduralSteps.reset();
    FVAT.reset();
    FOptions.reset();
    FCLSLimitation.reset();
    FIPLimitation.reset();
    FRates.reset();
}

// Zero-based, and -1 when the part has no bill. The position is looked up afresh at each call, so
// it follows the part when the list is rearranged.
int TPart::PartPosition() const
{
    // Asked for every exported line: the cast is remembered per class.
    auto* Bill = kr::OwnerCast<TBill>(const_cast<TPart*>(this)->FindOwner(TBill::StaticClass()));
    return Bill ? Bill->Parts()->IndexOf(this) : -1;
}

// Null for a position outside the bill's list, so a stored number can be passed in unchecked,
// including -1.
TPart* TPart::PartAt(int Position) const
{
    auto* Bill = dynamic_cast<TBill*>(const_cast<TPart*>(this)->FindOwner(TBill::StaticClass()));
    if (!Bill || !Bill->Parts()->IndexInRange(Position))
        return nullptr;
    return dynamic_cast<TPart*>(Bill->Parts()->GetItem(Position));
}

// Follows the links until a part on its own rates is reached. If part 0 names 2, and 2 names 1,
// which has its own, the list of part 1 is returned. When a link points to no part, the rates of
// the last part reached serve instead.
TkrDataList* TPart::UsingRates() const
{
    // A part outside a bill gets null although it has a rates list of its own; callers have to
    // handle that.
    if (PartPosition() < 0)
        return nullptr;
    const TPart* Part = this;
    // A chain longer than the parts list would be a loop: stop at the part
    // reached then.
    for (int Steps = 0; Part->UsesRatesFromAnotherPart(); ++Steps) {
        const TPart* Next = PartAt(Part->FUseRatesFromPart);
        if (!Next || Steps > 1000)
            break;
        Part = Next;
    }
    return Part->FRates.get();
}

// The position of the part whose rates are in force, found by the same walk as UsingRates. It
// differs on a broken chain: a link to no part gives -1 here, where UsingRates falls back to the
// last part reached.
int TPart::UltimateUseRatesFromPart() const
{
    int Position = PartPosition();
    if (Position < 0)
        return -1;
    const TPart* At = this;
    // A chain longer than the parts list would be a loop.
    for (int Steps = 0; At->UsesRatesFromAnotherPart(); ++Steps) {
        Position = At->FUseRatesFromPart;
        At = PartAt(Position);
        if (!At || Steps > 1000)
            return -1;
    }
    return Position;
}

// Walks the chain that would arise from Position and refuses it when it meets a part twice. This
// part is marked beforehand: if it stands at 0 and asks for 1 while part 1 names 0, the walk
// arrives at 0 and the answer is false. While a file loads everything is accepted, since the
// loading routines use RatesChainReturnsToPart instead.
bool TPart::CanSetRatesFromPart(int Position) const
{
    const int Own = PartPosition();
    if (UI->LoadingFile() || Position == -1 || Position == Own)
        return true;
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TPart*>(this)->FindOwner(TBill::StaticClass()));
    if (!Bill || Own < 0)
        return false;
    const TkrDataList& Parts = *Bill->Parts();
    QList<bool> Visited(Parts.Count(), false);
    Visited[Own] = true;
    const TPart* Left = nullptr;
    const TPart* At = PartAt(Position);
    if (!At)
        return false;
    for (;;) {
        const int AtPosition = Parts.IndexOf(At);
        // A part in no list, or one naming itself, ends the chain.
        if (AtPosition < 0 || At == Left)
            return true;
        if (Visited[AtPosition])
            return false;
        Visited[AtPosition] = true;
        Left = At;
        // A part on its own rates answers with its own position, so At comes round equal to Left.
        // That test has to stand before the one on Visited, or a chain that ends normally would be
        // taken for a loop.
        At = PartAt(At->GetUseRatesFromPart());
        if (!At)
            return true;
    }
}

// Compares the rates in force, not the parts' own lists, so two parts linked to the same third
// part are equal. Entries are paired by index, and a category the other list lacks counts as a
// difference.
bool TPart::HasSameRatesAs(const TPart& OtherPart) const
{
    TkrDataList* Mine = UsingRates();
    TkrDataList* Theirs = OtherPart.UsingRates();
    // With a list missing, the answer is true only when both are missing.
    if (!Mine || !Theirs)
        return Mine == Theirs;
    for (int i = 0; i < Mine->Count(); ++i) {
        const auto* R1 = dynamic_cast<const TRatesClass*>(Mine->GetItem(i));
        const auto* R2 = Theirs->IndexInRange(i) ? dynamic_cast<const TRatesClass*>(Theirs->GetItem(i)) : nullptr;
        if (!R1 || !R2 || R1->IsDifferentFrom(R2))
            return false;
    }
    return true;
}

// Turns the stored -1, which stands for the part's own rates, into the part's position. Code that
// has to tell the two apart reads FUseRatesFromPart itself.
int TPart::GetUseRatesFromPart() const
{
    return FUseRatesFromPart == -1 ? PartPosition() : FUseRatesFromPart;
}

void TPart::SetUseRatesFromPart(int Value)
{
    // Inside an update the parts are being rearranged: the chain is checked
    // when they are all in place.
    const bool Updating = RatesUI->IsUpdating();
    const int Requested = Value;
    // The part's own position is stored as -1: the part at position 2 given 2 keeps -1, and so
    // stays on its own rates when parts are later moved. A stored 2 would then point to whichever
    // part had come to stand there.
    if (!Updating && Value == PartPosition())
        Value = -1;
    if (!Updating && !CanSetRatesFromPart(Value)) {
        ShowMessage(QStringLiteral("You cannot set this part to use rates from part ") + QString::number(Requested + 1)
                    + QStringLiteral(" because that would cause an infinite loop in the chain of parts using "
                                     "rates from other parts."));
        return;
    }
    if (!SetField(FUseRatesFromPart, Value))
        return;
    RatesUI->UpdateRatesWindows();
    RatesUI->UpdateTotals(false);
}

// Shown counting from one, so position 0 reads "Part 1". "Error" appears when the part has no
// position and names no other part.
QString TPart::GetUseRatesFromPartStr() const
{
    const int Position = GetUseRatesFromPart();
    return Position == -1 ? QStringLiteral("Error") : QStringLiteral("Part ") + QString::number(Position + 1);
}

// Takes "Part 3", "part 3" or plain "3", each giving position 2. "0" gives -1, the part's own
// rates. Text that is not a whole number changes nothing.
void TPart::SetUseRatesFromPartStr(const QString& Value)
{
    QString Text = Value.trimmed();
    if (Text.startsWith(QLatin1String("Part "), Qt::CaseInsensitive))
        Text = Text.mid(5).trimmed();
    bool Ok = false;
    const int Number = Text.toInt(&Ok);
    if (Ok)
        SetUseRatesFromPart(Number - 1);
}

// Stores the link as given, without the loop check, the turning of the own position into -1 or the
// window updates of SetUseRatesFromPart. The caller answers for the chain; the step limit in
// UsingRates still ends one that loops.
void TPart::StoreLinkedRatesSource(int32_t Value)
{
    SetField(FUseRatesFromPart, Value);
}

// The value is a zero-based index into the bill's success fees, with -1 for none. The list of
// success fees is redrawn only when the assignment was stored.
void TPart::SetSuccessFeeAssignment(int32_t Value)
{
    if (SetField(FSuccessFeeAssignment, Value, cgcSuccessFeeAssignment))
        UI->UpdateList(dtSuccessFees);
}

// Two defaults are kept side by side, and the phases in use decide which one is seen. Changing
// over from one kind to the other therefore loses neither.
int32_t TPart::GetDefaultPhase() const
{
    return WorkUI->UsingBudgetPhases() ? FDefaultBudgetPhase : FDefaultJCodePhase;
}

// Both fields are handed over, and StoreDefaultPhase picks the one to write. On false nothing
// further happens; otherwise the routine phase of every party is reset, since it was settled under
// the former default.
void TPart::SetDefaultPhase(int32_t Value)
{
    if (!kr::StoreDefaultPhase(Value, FDefaultBudgetPhase, FDefaultJCodePhase))
        return;
    ResetRoutinePhase(-1);
    DataChanged();
    UI->UpdateVisibleColumn(cgcDefaultPhase);
    BudgetUI->UpdatePartyDetails();
}

QString TPart::DefaultPhaseStr() const { return kr::DefaultPhaseText(GetDefaultPhase()); }

void TPart::SetDefaultPhaseStr(const QString& Value)
{
    SetDefaultPhase(kr::PhaseIndex(Value, WorkUI->CodingBill()));
}

// A negative index means all parties, as SetDefaultPhase uses it. An index past the end matches no
// party and does nothing.
void TPart::ResetRoutinePhase(int PartyIndex)
{
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (PartyIndex < 0 || i == PartyIndex)
            if (TPartyWork* PW = FPartyWork->PartyWork(i))
                PW->ResetRoutinePhase();
}

// Own rates can be stored in two ways, as -1 or as the part's own position, which is kept when set
// during an update. Without the second test the walks along the chain would go round on the same
// part.
bool TPart::UsesRatesFromAnotherPart() const
{
    return FUseRatesFromPart != -1 && FUseRatesFromPart != PartPosition();
}

// The category is looked up in the rates in force, which may belong to another part, so a change
// to the returned object shows in each part that shares them. Null when there are no rates or the
// index is out of range.
TRatesClass* TPart::AttendanceRates(int CategoryIndex) const
{
    TkrDataList* Rates = UsingRates();
    if (!Rates || !Rates->IndexInRange(CategoryIndex))
        return nullptr;
    return dynamic_cast<TRatesClass*>(Rates->GetItem(CategoryIndex));
}

// Descriptions

QString TPart::PartNoStr() const
{
    const int Position = PartPosition();
    return Position < 0 ? QStringLiteral("Part ") : QStringLiteral("Part ") + QString::number(Position + 1);
}

QString TPart::DescriptionWithPartNo() const { return PartNoStr() + QStringLiteral(": ") + Description(); }

void TPart::SetDescriptionWithPartNo(const QString& Value)
{
    // Only the part number this text was shown with goes: a colon inside the
    // description itself stays, as does the character after it.
    static const QRegularExpression LeadingPartNo(QStringLiteral("^Part\\s+\\d+\\s*:[ \\t]*"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString Text = Value;
    // The pattern is anchored to the start, so one number goes at most: "Part 1: Part 2: Costs"
    // becomes "Part 2: Costs".
    Text.remove(LeadingPartNo);
    SetDescription(Text);
}

// Stored form

namespace {

// These two gate entries in XMLTransfer only. LoadFromStream tests its versions as plain numbers,
// and there the default budget phase comes from 135 on.
constexpr int PartDefaultBudgetPhaseVersion = 196;
constexpr int PartPrevSolVATVersion = 251;

// One court under two spellings, the one shown in the program and the CCMS one.
struct PartCourtText
{
    const char* Own;
    const char* CCMS;
};

// The index in this table is the value kept in FLACourtType and written to files, so an entry must
// not be moved or removed; a new one goes at the end.
const PartCourtText PartCourtTexts[] = {
    {"County court", "County court"},
    {"Court of appeal", "Court of appeal"},
    {"Court of protection", "Court of protection"},
    {"Crown court", "Crown court"},
    {"Employment appeal tribunals", "Employment appeal tribunals"},
    {"High court", "High court"},
    {"Magistrates court", "Magistrates court"},
    {"Supreme court", "Supreme court"},
    {"Upper tribunals", "Upper tribunals"},
    {"Family Court - High court judge", "High court judge"},
    {"Family Court - Circuit/District/Costs judge", "Circuit judge/District judge/Costs judge"},
    {"Family Court - Other judge", "Other judge"},
};

// Any also counts as not yet set: Merge fills it from the other part.
constexpr uint8_t PartNatureAny = 0;
constexpr uint8_t PartNatureCare2007 = 1;
constexpr uint8_t PartNatureTribunals = 9;

// Makes the holder from the registered class of that name, so that the class itself need not be
// known here. Null when no such class is registered or it cannot be constructed.
std::unique_ptr<TGridObject> PartHolderByName(const char* Name, TGridObject* Parent)
{
    if (TkrObjClass Class = kr::FindClass(QString::fromLatin1(Name)); Class && Class->Construct)
        return Class->Construct(Parent);
    return nullptr;
}

} // namespace

void TPart::PartCreateStoredForm()
{
    FDocuments = std::make_unique<TAttendanceList>(this, dtDocuments, true);
    FTWSlot = PartHolderByName("TTW", this);
    FDummy = std::make_unique<TDummyOldClass>(this);
    // A part made in a bill takes the bill's last success fee and its VAT
    // setting.
    if (auto* Bill = dynamic_cast<TBill*>(FindOwner(TBill::StaticClass()))) {
        // The index of the last fee: 2 with three fees, and -1 with none, which is the value for
        // no assignment.
        FSuccessFeeAssignment = Bill->SuccessFees()->Count() - 1;
        FVAT->Assign(Bill->VAT());
    }
}

TKRPersistent* TPart::CostsHolder() const { return FCosts.get(); }
TKRPersistent* TPart::TWHolder() const { return dynamic_cast<TKRPersistent*>(FTWSlot.get()); }

// Returns the holder as it is, possibly null, when entries are found by name, and the caller then
// leaves the entry out. When Streaming_MS() is true a missing holder is an error.
TKRPersistent* TPart::StoredHolder(TKRPersistent* Holder, QStringView What) const
{
    // The body has no names to step over a record by: without the class the
    // part cannot be read or written there.
    if (!Holder && kr::Streaming().Streaming_MS())
        throw EkrStreamReadError(
            QStringLiteral("part: the %1 cannot be transferred: their class is not available").arg(What));
    return Holder;
}

void TPart::SetExtraDesc(const QString& Value)
{
    // The text is compared before expansion, so setting a text that is already there does not
    // expand it a second time or redraw the column. The next two setters follow the same pattern.
    if (Value != FExtraDesc && SetField(FExtraDesc, Karvell->ExpandString(Value, this)))
        UI->UpdateVisibleColumn(cgcExtraDesc);
}

void TPart::SetPartNarrative(const QString& Value)
{
    if (Value != FPartNarrative && SetField(FPartNarrative, Karvell->ExpandString(Value, this)))
        UI->UpdateVisibleColumn(cgcPartNarrative);
}

void TPart::SetPartEnhJustification(const QString& Value)
{
    if (Value != FPartEnhJustification && SetField(FPartEnhJustification, Karvell->ExpandString(Value, this)))
        UI->UpdateVisibleColumn(cgcPartEnhJust);
}

QString TPart::PartCostsTypeStr() const
{
    return FPartCostsType == pcAnticipated ? QStringLiteral("Anticipated") : QStringLiteral("Actual");
}

void TPart::SetPartCostsTypeStr(const QString& Value)
{
    // Anything but "Anticipated", in whatever case, means actual costs, unknown text included.
    SetPartCostsType(Value.compare(QLatin1String("Anticipated"), Qt::CaseInsensitive) == 0 ? pcAnticipated : pcActual);
}

QString TPart::LACourtTypeStr() const
{
    // No court is named for these two natures, whatever type is stored. The range test is needed
    // because a type loaded from a stream can be any byte from 0 to 255, while the table has 12
    // entries.
    if (FNatureOfProceedings == PartNatureAny || FNatureOfProceedings == PartNatureTribunals
        || FLACourtType >= std::size(PartCourtTexts))
        return QString();
    return QString::fromLatin1(PartCourtTexts[FLACourtType].Own);
}

QString TPart::LACourtTypeCCMSStr() const
{
    if (FNatureOfProceedings == PartNatureAny || FNatureOfProceedings == PartNatureTribunals
        || FLACourtType >= std::size(PartCourtTexts))
        return QString();
    return QString::fromLatin1(PartCourtTexts[FLACourtType].CCMS);
}

// Either spelling is accepted and the whole text has to match: "High court" gives 5, "High court
// judge" gives 9. Unknown text leaves the type as it was.
void TPart::SetLACourtTypeStr(const QString& Value)
{
    for (size_t i = 0; i < std::size(PartCourtTexts); ++i)
        if (Value.compare(QLatin1String(PartCourtTexts[i].Own), Qt::CaseInsensitive) == 0
            || Value.compare(QLatin1String(PartCourtTexts[i].CCMS), Qt::CaseInsensitive) == 0) {
            SetLACourtType(static_cast<TLACourtType>(i));
            return;
        }
}

// Splits one text into the VAT on profit costs, disbursements and counsel's fees, in that order:
// "100|20|5" gives 100, 20 and 5. A piece that is absent or cannot be read sets its amount to zero
// rather than leaving the old one.
void TPart::SetPrevSolVATStr(const QString& Value)
{
    const QStringList Pieces = Value.split(QLatin1Char('|'));
    auto Piece = [&](int i) -> Currency {
        Currency Amount;
        if (i == 2) {
            // The rest of the text, bars and all.
            const QString Rest = Pieces.size() > 2 ? Pieces.mid(2).join(QLatin1Char('|')) : QString();
            return TryStrToMoney(Rest, Amount) ? Amount : Currency();
        }
        return i < Pieces.size() && TryStrToMoney(Pieces[i], Amount) ? Amount : Currency();
    };
    SetPrevSolProfitVat(Piece(0));
    SetPrevSolDisbsVat(Piece(1));
    SetPrevSolCounselVat(Piece(2));
}

// True only when the chain comes back to this part. With 0 naming 1, 1 naming 2 and 2 naming 0,
// part 0 goes over 1 and 2 and finds itself. A loop among other parts ends the walk through
// Visited with false, as it is theirs to report. A position beyond the list also gives false, so a
// link to a part not yet loaded is not taken for a loop.
bool TPart::RatesChainReturnsToPart() const
{
    auto* Bill = dynamic_cast<TBill*>(const_cast<TPart*>(this)->FindOwner(TBill::StaticClass()));
    const int Own = PartPosition();
    if (!Bill || Own < 0)
        return false;
    const int Count = Bill->Parts()->Count();
    int Position = FUseRatesFromPart;
    if (Position < 0 || Position == Own || Position >= Count)
        return false;
    QList<bool> Visited(Count, false);
    while (true) {
        if (Visited[Position])
            return false;
        Visited[Position] = true;
        const TPart* Part = PartAt(Position);
        // The field is read directly because -1 has to stay -1 here and end the walk;
        // GetUseRatesFromPart would give the part's position.
        const int Next = Part ? Part->FUseRatesFromPart : -1;
        if (Next == Own)
            return true;
        if (Next < 0 || Next == Position || Next >= Count)
            return false;
        Position = Next;
    }
}

// The same calls in the same order serve reading and writing. In the form without names the order
// alone tells the entries apart, so moving a line would make existing files unreadable, and a new
// entry needs a version test.
void TPart::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRGlobal::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, u"UseRatesFromPart", FUseRatesFromPart);
    // Checked as soon as the link is read. Dropping this one link opens the loop, and the other
    // parts in it keep theirs.
    if (!ToXML && UI->LoadingFile() && RatesChainReturnsToPart()) {
        ShowMessage(QStringLiteral("Circular rates reference detected. Please save your file to fix this error.\r\n"
                                   "Then check the part assignments are correct in the Rates Window."));
        FUseRatesFromPart = -1;
    }
    TransferString(ToXML, Node, u"ExtraDesc,", FExtraDesc);
    FOptions->XMLTransfer(ToXML, FindTransferNode(Node, u"PartOptions", -1));
    FVAT->XMLTransfer(ToXML, FindTransferNode(Node, u"VAT", -1));
    if (TKRPersistent* Costs = StoredHolder(CostsHolder(), u"costs of assessment"))
        Costs->XMLTransfer(ToXML, FindTransferNode(Node, u"Costs", -1));
    FRates->XMLTransfer(ToXML, Node);
    // Left out when OwnFieldsTransfer is running, which moves the part's fields without its work.
    if (!FWithoutWorkLists) {
        FProceduralSteps->XMLTransfer(ToXML, Node);
        FMiscDisbs->XMLTransfer(ToXML, Node);
        FDocuments->XMLTransfer(ToXML, Node);
        FPartyWork->XMLTransfer(ToXML, Node);
    }
    if (TKRPersistent* TW = StoredHolder(TWHolder(), u"travelling and waiting"))
        TW->XMLTransfer(ToXML, FindTransferNode(Node, u"TW", -1));
    FCLSLimitation->XMLTransfer(ToXML, FindTransferNode(Node, u"Limitation", -1));
    TransferString(ToXML, Node, u"PartNarrative", FPartNarrative);
    TransferString(ToXML, Node, u"PartEnhJustification", FPartEnhJustification);
    TransferByte(ToXML, Node, u"NatureOfProceedings", FNatureOfProceedings);
    FIPLimitation->XMLTransfer(ToXML, FindTransferNode(Node, u"IPLimitation", -1));
    TransferInteger(ToXML, Node, u"SuccessFeeAssignment", FSuccessFeeAssignment);
    TransferString(ToXML, Node, u"BudgetAssumptions", FBudgetAssumptions);
    TransferByte(ToXML, Node, u"PartCostsType", FPartCostsType);
    TransferCurrency(ToXML, Node, u"PrevSolProfit", FPrevSolProfit);
    TransferCurrency(ToXML, Node, u"PrevSolDisbs", FPrevSolDisbs);
    TransferCurrency(ToXML, Node, u"PrevSolCounsel", FPrevSolCounsel);
    // The key DefaultPhase carries the J-code default alone; the budget default has an entry of
    // its own further down.
    TransferInteger(ToXML, Node, u"DefaultPhase", FDefaultJCodePhase);
    TransferBoolean(ToXML, Node, u"PrevSolProfitCosts", FPrevSolProfitCosts);
    TransferBoolean(ToXML, Node, u"PrevSolFixedFee", FPrevSolFixedFee);
    TransferBoolean(ToXML, Node, u"PrevSolEvents", FPrevSolEvents);
    TransferBoolean(ToXML, Node, u"PrevSolCounselFAS", FPrevSolCounselFAS);
    TransferBoolean(ToXML, Node, u"PrevSolCounselEvents", FPrevSolCounselEvents);
    TransferByte(ToXML, Node, u"LACourtType", FLACourtType);
    // Retired entries: written empty, read and dropped (the VAT of the
    // previous solicitor's figures came as one text before its own entries).
    QString PayingParty;
    TransferString(ToXML, Node, u"PayingParty", PayingParty);
    QString PrevSolVAT;
    TransferString(ToXML, Node, u"PrevSolVAT", PrevSolVAT);
    const int Version = kr::Streaming().StreamingVersion();
    if (!ToXML && Version < PartPrevSolVATVersion)
        SetPrevSolVATStr(PrevSolVAT);
    // The version tests hold for writing too, so output in an older version leaves out entries its
    // readers do not expect.
    if (Version >= PartDefaultBudgetPhaseVersion)
        TransferInteger(ToXML, Node, u"DefaultBudgetPhase", FDefaultBudgetPhase);
    if (Version >= PartPrevSolVATVersion) {
        TransferCurrency(ToXML, Node, u"PrevSolProfitVAT", FPrevSolProfitVat);
        TransferCurrency(ToXML, Node, u"PrevSolDisbsVAT", FPrevSolDisbsVat);
        TransferCurrency(ToXML, Node, u"PrevSolCounselVAT", FPrevSolCounselVat);
    }
}

void TPart::OwnFieldsTransfer(bool ToXML)
{
    FWithoutWorkLists = true;
    // Clears the flag even when XMLTransfer throws, as it does for a missing holder. Left set, it
    // would make the next full transfer skip the work lists without a word.
    const auto Restore = qScopeGuard([this] { FWithoutWorkLists = false; });
    XMLTransfer(ToXML, TXmlNode());
}

const TkrClassInfo& TDummyOldClass::StaticClass()
{
    return kr::ClassInfoFor<TDummyOldClass, TkrAssessment>("TDummyOldClass");
}
const TkrClassInfo& TDummyOldClass::ClassType() const { return StaticClass(); }

TDummyOldClass::TDummyOldClass(TGridObject* aParent)
    : TkrAssessment(aParent), FList(std::make_unique<TkrDataList>(this, dtSuccessFees, true))
{
}

TDummyOldClass::~TDummyOldClass() { FList.reset(); }

// Steps over a record whose values are no longer used: three flags go into one field and three
// amounts into another, so the last of each remains. Each read is still needed, because the part's
// costs follow directly in the stream.
void TDummyOldClass::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    for (int i = 0; i < 3; ++i)
        FFlag = StreamReadBoolean(FS);
    for (int i = 0; i < 3; ++i)
        FAmount = StreamReadCurrency(FS);
    FNumber = StreamReadInteger(FS);
    StreamReadObject(FS, FList.get(), Version);
}

// Reads by position, so each call has to match what was written, in this order. Fields that a
// stream's version does not have keep the values they held before.
void TPart::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRGlobal::LoadFromStream(FS, Version);
    FUseRatesFromPart = StreamReadInteger(FS);
    if (UI->LoadingFile() && RatesChainReturnsToPart()) {
        ShowMessage(QStringLiteral("Circular rates reference detected. Please save your file to fix this error.\r\n"
                                   "Then check the part assignments are correct in the Rates Window."));
        FUseRatesFromPart = -1;
    }
    // In budget mode a part stays on its own rates. The number is dropped only after it was read,
    // since the stream has to move past it; AssignSettings keeps to the same rule.
    if (AttsUI->BudgetMode())
        FUseRatesFromPart = -1;
    FExtraDesc = StreamReadString(FS, true);
    // An object cannot be passed over without the class that reads it, so a missing holder ends
    // the load instead of letting the following fields be read from the wrong bytes.
    auto ReadHolder = [&](TKRPersistent* Holder, QStringView What) {
        if (!Holder)
            throw EkrStreamReadError(
                QStringLiteral("part: the %1 cannot be read: their class is not available").arg(What));
        StreamReadObject(FS, Holder, Version);
    };
    StreamReadObject(FS, FOptions.get(), Version);
    StreamReadObject(FS, FVAT.get(), Version);
    StreamReadObject(FS, FDummy.get(), Version);
    ReadHolder(CostsHolder(), u"costs of assessment");
    StreamReadObject(FS, FRates.get(), Version);
    StreamReadObject(FS, FProceduralSteps.get(), Version);
    StreamReadObject(FS, FMiscDisbs.get(), Version);
    StreamReadObject(FS, FDocuments.get(), Version);
    StreamReadObject(FS, FPartyWork.get(), Version);
    ReadHolder(TWHolder(), u"travelling and waiting");
    if (Version >= 13)
        StreamReadObject(FS, FCLSLimitation.get(), Version);
    if (Version >= 77) {
        FPartNarrative = StreamReadString(FS, true);
        FPartEnhJustification = StreamReadString(FS, true);
    }
    // Stored as a whole integer, of which the low byte is kept; the costs type and the court type
    // are read the same way.
    if (Version >= 81)
        FNatureOfProceedings = static_cast<uint8_t>(StreamReadInteger(FS) & 0xFF);
    // Programs before 3.4 kept no nature: a CLAIM 1A claim meant care
    // proceedings (the case details are read before the parts).
    if (FS.WriterAppVersion() < 304000000)
        if (auto* Bill = dynamic_cast<TBill*>(FindOwner(TBill::StaticClass())); Bill && Bill->CaseDetails())
            if (auto* Claim = dynamic_cast<const TClaim1OlderData*>(Bill->CaseDetails()->CLAIM1());
                Claim && Claim->GetCLAIM1A())
                FNatureOfProceedings = PartNatureCare2007;
    if (Version >= 90)
        StreamReadObject(FS, FIPLimitation.get(), Version);
    if (Version >= 92)
        FSuccessFeeAssignment = StreamReadInteger(FS);
    if (Version >= 124) {
        // The three VAT amounts come here as one text, ahead of the net figures, which follow only
        // from version 129.
        SetPrevSolVATStr(StreamReadString(FS, true));
        FBudgetAssumptions = StreamReadString(FS, true);
        FPartCostsType = static_cast<TPartCosts>(StreamReadInteger(FS) & 0xFF);
    }
    if (Version >= 129) {
        FPrevSolProfit = StreamReadCurrency(FS);
        FPrevSolDisbs = StreamReadCurrency(FS);
        FPrevSolCounsel = StreamReadCurrency(FS);
    }
    if (Version >= 135)
        FDefaultBudgetPhase = StreamReadInteger(FS);
    // The order of this list is the order of the flags in the stream; rearranging it would swap
    // their meanings.
    if (Version >= 149)
        for (bool* Flag : {&FPrevSolProfitCosts, &FPrevSolFixedFee, &FPrevSolEvents, &FPrevSolCounselFAS,
                           &FPrevSolCounselEvents})
            *Flag = StreamReadBoolean(FS);
    if (Version >= 159)
        FLACourtType = static_cast<TLACourtType>(StreamReadInteger(FS) & 0xFF);
    // Two texts with no field here, read so that the stream stands at the end of the part for
    // whatever is read next.
    if (Version >= 190) {
        StreamReadString(FS, true);
        StreamReadString(FS, true);
    }
}

void TPart::Assign(const TGridItem* Source)
{
    TKRGlobal::Assign(Source);
    const auto* From = dynamic_cast<const TPart*>(Source);
    if (!From)
        return;
    // With equal counts each entry takes over its counterpart's values and the objects stay, so
    // pointers to them remain good. An empty list receives copies: 0 against 5 gives 5 new
    // entries. With other counts, such as 4 against 5, the list is left alone.
    auto CopyByEntry = [](TkrDataList& Own, TkrDataList& Other) {
        if (Own.Count() == Other.Count()) {
            for (int i = 0; i < Own.Count(); ++i)
                if (auto* Item = dynamic_cast<TKRPersistent*>(Own.GetItem(i)))
                    Item->Assign(Other.GetItem(i));
        } else if (Own.Count() == 0) {
            Own.Assign(&Other, alCopy);
        }
    };
    CopyByEntry(*FRates, *From->FRates);
    FProceduralSteps->Assign(From->FProceduralSteps.get(), alCopy);
    FMiscDisbs->Assign(From->FMiscDisbs.get(), alCopy);
    FDocuments->Assign(From->FDocuments.get(), alCopy);
    CopyByEntry(*FPartyWork, *From->FPartyWork);
    // The holder is missing on either side when its class is not registered; the copy then goes on
    // without it.
    if (TWHolder() && From->TWHolder())
        TWHolder()->Assign(From->TWHolder());
    if (CostsHolder() && From->CostsHolder())
        CostsHolder()->Assign(From->CostsHolder());
    FSuccessFeeAssignment = From->FSuccessFeeAssignment;
    FExtraDesc = From->FExtraDesc;
    // What remains is copied by AssignSettings, which can also be called alone to take over
    // settings without work, rates, success fee or extra description.
    AssignSettings(*From);
}

void TPart::AssignSettings(const TPart& Source)
{
    FOptions->Assign(Source.FOptions.get());
    FVAT->Assign(Source.FVAT.get());
    if (!AttsUI->BudgetMode())
        FUseRatesFromPart = Source.FUseRatesFromPart;
    FCLSLimitation->Assign(Source.FCLSLimitation.get());
    FIPLimitation->Assign(Source.FIPLimitation.get());
    FPartNarrative = Source.FPartNarrative;
    FPartEnhJustification = Source.FPartEnhJustification;
    FNatureOfProceedings = Source.FNatureOfProceedings;
    FPartCostsType = Source.FPartCostsType;
    FDefaultJCodePhase = Source.FDefaultJCodePhase;
    FDefaultBudgetPhase = Source.FDefaultBudgetPhase;
    FBudgetAssumptions = Source.FBudgetAssumptions;
    FPrevSolProfit = Source.FPrevSolProfit;
    FPrevSolDisbs = Source.FPrevSolDisbs;
    FPrevSolCounsel = Source.FPrevSolCounsel;
    FPrevSolProfitVat = Source.FPrevSolProfitVat;
    FPrevSolDisbsVat = Source.FPrevSolDisbsVat;
    FPrevSolCounselVat = Source.FPrevSolCounselVat;
    FLACourtType = Source.FLACourtType;
    FPrevSolProfitCosts = Source.FPrevSolProfitCosts;
    FPrevSolFixedFee = Source.FPrevSolFixedFee;
    FPrevSolEvents = Source.FPrevSolEvents;
    FPrevSolCounselFAS = Source.FPrevSolCounselFAS;
    FPrevSolCounselEvents = Source.FPrevSolCounselEvents;
}

// Adds the other part's work, texts and amounts to this one. Settings not named here, such as the
// default phases, the costs type and the link for rates, stay this part's own. Outside a bill only
// the base class merges.
void TPart::Merge(TGridItem* Ob)
{
    TKRGlobal::Merge(Ob);
    auto* From = dynamic_cast<TPart*>(Ob);
    if (!From || !FindOwner(TBill::StaticClass()))
        return;
    // Parties are paired by position, up to the end of the shorter list.
    for (int i = 0; i < FPartyWork->Count() && i < From->FPartyWork->Count(); ++i)
        if (auto* PW = dynamic_cast<TKRPersistent*>(FPartyWork->GetItem(i)))
            PW->Merge(From->FPartyWork->GetItem(i));
    FProceduralSteps->Merge(From->FProceduralSteps.get());
    FMiscDisbs->Merge(From->FMiscDisbs.get());
    FDocuments->Merge(From->FDocuments.get());
    if (TWHolder() && From->TWHolder())
        TWHolder()->Merge(From->TWHolder());
    AppendPhrase(FExtraDesc, From->FExtraDesc, psSentence);
    AppendPhrase(FPartNarrative, From->FPartNarrative, psSentence);
    AppendPhrase(FPartEnhJustification, From->FPartEnhJustification, psSentence);
    AppendPhrase(FBudgetAssumptions, From->FBudgetAssumptions, psSentence);
    FOptions->Merge(From->FOptions.get());
    FVAT->Merge(From->FVAT.get());
    if (CostsHolder() && From->CostsHolder())
        CostsHolder()->Merge(From->CostsHolder());
    FCLSLimitation->Merge(From->FCLSLimitation.get());
    FIPLimitation->Merge(From->FIPLimitation.get());
    // The other part's value counts only where this one has none: 0 merged with 9 gives 9, but 1
    // merged with 9 stays 1. The success fee follows the same rule with -1.
    if (FNatureOfProceedings == PartNatureAny)
        FNatureOfProceedings = From->FNatureOfProceedings;
    if (FSuccessFeeAssignment == -1)
        FSuccessFeeAssignment = From->FSuccessFeeAssignment;
    // Net figures and VAT are both summed, so they keep covering the same work: 100 with VAT 20
    // and 50 with VAT 10 give 150 and 30.
    FPrevSolProfit += From->FPrevSolProfit;
    FPrevSolDisbs += From->FPrevSolDisbs;
    FPrevSolCounsel += From->FPrevSolCounsel;
    FPrevSolProfitVat += From->FPrevSolProfitVat;
    FPrevSolDisbsVat += From->FPrevSolDisbsVat;
    FPrevSolCounselVat += From->FPrevSolCounselVat;
    // The fields above were written without their setters, so the change is reported once here.
    DataChanged();
}
