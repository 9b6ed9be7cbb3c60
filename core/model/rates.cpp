/*
 * Groups nine rate units into a set and ties the set to a part and a category of a bill.
 * TRatesClass compares, copies, completes and streams the units; TRates adds the category and
 * shows and edits rates through ActualRates, which may lead to another part's set. With the rate
 * cache on, a set is streamed as an index into a shared table, so on loading StreamRCTable must
 * fill that table before a set is read. Part and bill are looked up through the owners at each
 * call, so a set without owners has neither.
 */
#include "core/model/rates.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/model/workhub.h"

#include <atomic>

// The hub service

TRatesUIService::TRatesUIService() = default;
TRatesUIService::~TRatesUIService() = default;

void TRatesUIService::UpdateTotals(bool) {}
void TRatesUIService::UpdateRatesWindows() {}
bool TRatesUIService::IsUpdating() const { return false; }

namespace {

TRatesUIService& RatesHeadless()
{
    static TRatesUIService Instance;
    return Instance;
}

std::atomic<TRatesUIService*> RatesInstalled{nullptr};

// The user classes' units of files before version 244, read and dropped.
constexpr int RatesUserUnitsGoneVersion = 244;

// The rate class a rate column shows; false for other columns.
bool RatesColumnClass(int ColType, TRateClass& RC)
{
    // Covers just the columns whose class has a unit. DataString and SaveCellData rely on this
    // when they use RatesClassUnit(RC) without a null test.
    switch (ColType) {
    case cgcRatePreparation:
        RC = rcPreparation;
        return true;
    case cgcRateAdvocacy:
        RC = rcAdvocacy;
        return true;
    case cgcRateCounsel:
        RC = rcCounsel;
        return true;
    case cgcRateTW:
        RC = rcTW;
        return true;
    case cgcRateTC:
        RC = rcTC;
        return true;
    case cgcRateLO:
        RC = rcLO;
        return true;
    case cgcRateLI:
        RC = rcLI;
        return true;
    case cgcRateRLO:
        RC = rcRLO;
        return true;
    case cgcRateEmail:
        RC = rcEmail;
        return true;
    default:
        return false;
    }
}

} // namespace

TRatesUIService* TRatesUIAccess::operator->() const
{
    // The acquire load pairs with the exchange in InstallRatesUIService: a thread that sees the
    // pointer also sees the service as it was built before being installed.
    TRatesUIService* Service = RatesInstalled.load(std::memory_order_acquire);
    return Service ? Service : &RatesHeadless();
}

// Returns the pointer replaced, nullptr when the headless service was answering; passing it back
// restores that state. Service is held as a bare pointer and must live as long as it is installed.
TRatesUIService* InstallRatesUIService(TRatesUIService* Service)
{
    return RatesInstalled.exchange(Service, std::memory_order_acq_rel);
}

// Class references

const TkrClassInfo& TRatesClass::StaticClass()
{
    return kr::ClassInfoFor<TRatesClass, TkrListItem>("TRatesClass");
}
const TkrClassInfo& TRatesClass::ClassType() const { return StaticClass(); }

const TkrClassInfo& TRates::StaticClass()
{
    return kr::ClassInfoFor<TRates, TRatesClass>("TRates");
}
const TkrClassInfo& TRates::ClassType() const { return StaticClass(); }

void RegisterRatesClasses()
{
    kr::RegisterClass(TRatesClassUnit::StaticClass());
    kr::RegisterClass(TRatesClass::StaticClass());
    kr::RegisterClass(TRates::StaticClass());
}

// TRatesClass

TRatesClass::TRatesClass(TGridObject* aParent)
    : TkrListItem(aParent), FPreparation(std::make_unique<TRatesClassUnit>(this, rcPreparation)),
      FTW(std::make_unique<TRatesClassUnit>(this, rcTW)),
      FCounsel(std::make_unique<TRatesClassUnit>(this, rcCounsel)),
      FTC(std::make_unique<TRatesClassUnit>(this, rcTC)), FLO(std::make_unique<TRatesClassUnit>(this, rcLO)),
      FLI(std::make_unique<TRatesClassUnit>(this, rcLI)), FRLO(std::make_unique<TRatesClassUnit>(this, rcRLO)),
      FAdvocacy(std::make_unique<TRatesClassUnit>(this, rcAdvocacy)),
      FEmail(std::make_unique<TRatesClassUnit>(this, rcEmail))
{
}

TRatesClass::~TRatesClass() = default;

// Assign, AssignUnits and IsDifferentFrom pair two sets by their places in this array, and
// SingleAmount takes the first positive rate in it, so a new order changes its answer.
// AutoComplete follows an order of its own.
std::array<TRatesClassUnit*, 9> TRatesClass::Units() const
{
    return {FPreparation.get(), FAdvocacy.get(), FCounsel.get(), FTW.get(), FTC.get(),
            FLO.get(),          FLI.get(),       FRLO.get(),     FEmail.get()};
}

// The user classes have no unit and give nullptr, which ActualValue and EquivalentValue turn into
// 0.
TRatesClassUnit* TRatesClass::RatesClassUnit(TRateClass RC) const
{
    switch (RC) {
    case rcPreparation:
        return FPreparation.get();
    case rcAdvocacy:
        return FAdvocacy.get();
    case rcCounsel:
        return FCounsel.get();
    case rcTW:
        return FTW.get();
    case rcTC:
        return FTC.get();
    case rcLO:
        return FLO.get();
    case rcLI:
        return FLI.get();
    case rcRLO:
        return FRLO.get();
    case rcEmail:
        return FEmail.get();
    default:
        return nullptr;
    }
}

Currency TRatesClass::ActualValue(TRateClass RC) const
{
    const TRatesClassUnit* Unit = RatesClassUnit(RC);
    return Unit ? Unit->Amount() : Currency();
}

Currency TRatesClass::EquivalentValue(TRateClass RC) const
{
    const TRatesClassUnit* Unit = RatesClassUnit(RC);
    return Unit ? Unit->EquivalentHourlyRate() : Currency();
}

bool TRatesClass::AllSameRates(Currency& Value) const
{
    // Written before the comparison, so after a false answer Value still holds the preparation
    // rate.
    Value = FPreparation->Amount();
    for (const TRatesClassUnit* Unit : Units())
        if (Unit->Amount() != Value)
            return false;
    return true;
}

bool TRatesClass::DifferingAmounts(bool IgnoreZero) const
{
    if (!IgnoreZero) {
        Currency Value;
        return !AllSameRates(Value);
    }
    // With £100 for advocacy and counsel and 0 elsewhere the answer is false, since zeros are
    // passed over; with IgnoreZero off it is true, because preparation's 0 differs from 100. When
    // no rate is positive the answer is false.
    const Currency Reference = SingleAmount();
    for (const TRatesClassUnit* Unit : Units())
        if (Unit->Amount() > Currency() && Unit->Amount() != Reference)
            return true;
    return false;
}

bool TRatesClass::IsDifferentFrom(const TRatesClass* RC) const
{
    if (!RC)
        return true;
    const auto Mine = Units();
    const auto Theirs = RC->Units();
    for (size_t i = 0; i < Mine.size(); ++i)
        if (Mine[i]->IsDifferentFrom(Theirs[i]))
            return true;
    return false;
}

Currency TRatesClass::SingleAmount() const
{
    for (const TRatesClassUnit* Unit : Units())
        if (Unit->Amount() > Currency())
            return Unit->Amount();
    return Currency();
}

// Takes the plain text of the first positive rate, so £12.50 shows as "12.5", while a set without
// one shows "0.00".
QString TRatesClass::GetSingleStr() const
{
    for (const TRatesClassUnit* Unit : Units())
        if (Unit->Amount() > Currency())
            return Unit->SimpleAmountStr();
    return QStringLiteral("0.00");
}

TTypedNumberRule TRatesClass::TypedAmountRule() const { return kr::MoneyRule; }

void TRatesClass::SetSingleStr(const QString& Value)
{
    // The text goes to preparation alone; the other eight units keep their rates. Refused text
    // changes nothing, and the false result is dropped.
    FPreparation->SetTypedAmountStr(Value);
}

void TRatesClass::AutoComplete(const QString& Value, TRateClass FromRC)
{
    // Each unit after From is worked out from the hourly equivalent of the one before it. With the
    // default divisors, preparation at £120 gives advocacy, counsel and travelling £120, calls 120
    // / 10 = £12, letters out (12 x 10) / 10 = £12, e-mails the same and routine letters 120 / 20
    // = £6. Letters in come last: their divisor sets 0, and a unit after them would be worked out
    // from that 0.
    TRatesClassUnit* const Chain[] = {FPreparation.get(), FAdvocacy.get(), FCounsel.get(),
                                      FTW.get(),          FTC.get(),       FLO.get(),
                                      FEmail.get(),       FRLO.get(),      FLI.get()};
    TRatesClassUnit* From = RatesClassUnit(FromRC);
    if (!From)
        return;
    // An empty Value starts from the preparation rate, whichever class FromRC is.
    From->SetAmountStr(Value.isEmpty() ? FPreparation->AmountStr() : Value);
    // The later units are written directly, so the totals are stopped once
    // for all of them.
    UI->StopCalcThread();
    bool After = false;
    const TRatesClassUnit* Previous = nullptr;
    for (TRatesClassUnit* Unit : Chain) {
        // Tested before it is set below, so From keeps the amount just given and the next unit is
        // the first to be worked out. Previous is therefore never null here.
        if (After)
            Unit->AutoAmount(Previous->EquivalentHourlyRate());
        if (Unit == From)
            After = true;
        Previous = Unit;
    }
    // AutoAmount marks nothing as changed, so the set is marked once here for all its units.
    DataChanged();
    RatesUI->UpdateTotals(false);
}

void TRatesClass::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    if (const auto* Other = dynamic_cast<const TRatesClass*>(Source)) {
        const auto Mine = Units();
        const auto Theirs = Other->Units();
        for (size_t i = 0; i < Mine.size(); ++i)
            Mine[i]->Assign(Theirs[i]);
    }
}

// Unlike Assign, leaves out the base parts of the set and of its units; table copies are made and
// read back this way.
void TRatesClass::AssignUnits(const TRatesClass& Source)
{
    const auto Mine = Units();
    const auto Theirs = Source.Units();
    for (size_t i = 0; i < Mine.size(); ++i)
        Mine[i]->AssignValues(*Theirs[i]);
}

void TRatesClass::TransferUnits(TRatesClass& Set, bool ToXML, TXmlNode Node)
{
    // Table entries come without a node and carry no list-item data. The qualified call avoids
    // virtual dispatch, which would lead back through XMLTransfer to this method.
    if (Node)
        Set.TkrListItem::XMLTransfer(ToXML, Node);
    // In a binary stream the order alone tells the units apart, so this list is part of the
    // format: moving or adding a unit would shift everything after it.
    const std::pair<const char*, TRatesClassUnit*> Named[] = {
        {"Preparation", Set.FPreparation.get()}, {"Advocacy", Set.FAdvocacy.get()}, {"Counsel", Set.FCounsel.get()},
        {"TW", Set.FTW.get()},                   {"TC", Set.FTC.get()},             {"LO", Set.FLO.get()},
        {"LI", Set.FLI.get()},                   {"RLO", Set.FRLO.get()},
    };
    for (const auto& [Name, Unit] : Named)
        Unit->XMLTransfer(ToXML, FindTransferNode(Node, Name, -1));
    if (UI->StreamingVersion() < RatesUserUnitsGoneVersion) {
        const std::pair<const char*, TRateClass> Users[] = {
            {"U1", rcUSer1}, {"U2", rcUser2}, {"U3", rcUser3}, {"U4", rcUser4}};
        for (const auto& [Name, Class] : Users) {
            // Older versions have four more units between "RLO" and "EM". A scratch unit takes the
            // place of each, so that the e-mail unit is met where it lies; what is read is thrown
            // away, and on writing the defaults of the class go out.
            TRatesClassUnit Scratch(nullptr, Class);
            Scratch.XMLTransfer(ToXML, FindTransferNode(Node, Name, -1));
        }
    }
    Set.FEmail->XMLTransfer(ToXML, FindTransferNode(Node, "EM", -1));
}

void TRatesClass::XMLTransfer(bool ToXML, TXmlNode Node)
{
    kr::ByteStream* Stream = UI->Streaming_MS();
    // The table serves binary streams while the cache is at crcRC; otherwise the units are
    // transferred in full.
    if (!Stream || WorkUI->Cache_RC() != crcRC) {
        TransferUnits(*this, ToXML, Node);
        return;
    }
    std::vector<std::unique_ptr<TRatesClass>>& Table = RatesUI->RatesClassTable();
    if (ToXML) {
        int32_t Index = -1;
        // Starting from an empty table, three sets of which the first and third are equal write 0,
        // 1, 0 and leave two entries. The search is linear, so its cost grows with the number of
        // distinct sets.
        for (size_t i = 0; i < Table.size(); ++i)
            if (!Table[i]->IsDifferentFrom(this)) {
                Index = static_cast<int32_t>(i);
                break;
            }
        if (Index < 0) {
            // The table owns a copy without a parent, so later changes to this set do not reach
            // it.
            auto Copy = std::make_unique<TRatesClass>(nullptr);
            Copy->AssignUnits(*this);
            Table.push_back(std::move(Copy));
            Index = static_cast<int32_t>(Table.size() - 1);
        }
        Stream->WriteInt32(Index);
    } else {
        const int32_t Index = Stream->ReadInt32();
        // The index comes from the stream, so both ends are checked before it is used: with a
        // table of 2, both -1 and 2 fail.
        if (Index < 0 || static_cast<size_t>(Index) >= Table.size())
            Stream->Fail(QStringLiteral("rate set %1 of a table of %2").arg(Index).arg(Table.size()));
        // The units keep their own ids; a load notifies nothing.
        AssignUnits(*Table[static_cast<size_t>(Index)]);
    }
    // Follows the index in both directions. This part is not shared, since sets with equal rates
    // can still differ as list items.
    TkrListItem::XMLTransfer(ToXML, Node);
}

void TRatesClass::StreamRCTable(bool ToStream)
{
    kr::ByteStream* Stream = UI->Streaming_MS();
    if (!Stream)
        return;
    std::vector<std::unique_ptr<TRatesClass>>& Table = RatesUI->RatesClassTable();
    if (ToStream) {
        // The count goes first, then the sets in table order: the place of a set here is the index
        // that XMLTransfer wrote for it.
        Stream->WriteInt32(static_cast<int32_t>(Table.size()));
        for (const std::unique_ptr<TRatesClass>& Entry : Table)
            TransferUnits(*Entry, true, TXmlNode());
        return;
    }
    // Entries left from an earlier stream would shift the indexes, so the table is emptied first.
    Table.clear();
    const int32_t Count = Stream->ReadInt32();
    // Each set holds nine units of at least their ids and fixed fields.
    Stream->CheckCount(Count, 9 * 16, u"rate sets");
    for (int32_t i = 0; i < Count; ++i) {
        auto Entry = std::make_unique<TRatesClass>(nullptr);
        TransferUnits(*Entry, false, TXmlNode());
        Table.push_back(std::move(Entry));
    }
}

void TRatesClass::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    // The order is that of the stored file and matches TransferUnits, with the user units next and
    // e-mail last.
    for (TRatesClassUnit* Unit :
         {FPreparation.get(), FAdvocacy.get(), FCounsel.get(), FTW.get(), FTC.get(), FLO.get(), FLI.get(), FRLO.get()})
        StreamReadObject(FS, Unit, Version);
    if (Version < RatesUserUnitsGoneVersion)
        for (int i = 0; i < 4; ++i) {
            // These units are unwanted but must be read, or the e-mail unit would be read from the
            // first of them. The classes run from 8 to 11.
            TRatesClassUnit Scratch(nullptr, static_cast<TRateClass>(rcUSer1 + i));
            StreamReadObject(FS, &Scratch, Version);
        }
    // Older files hold no e-mail rate, and the unit keeps the values it had.
    if (Version >= 55)
        StreamReadObject(FS, FEmail.get(), Version);
}

// TRates

TRates::TRates(TGridObject* aParent) : TRatesClass(aParent) {}

bool TRates::AreZero() const
{
    for (TRateClass RC : {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcLI, rcRLO})
        if (!ActualValue(RC).IsZero())
            return false;
    return true;
}

void TRates::Assign(const TGridItem* Source)
{
    TRatesClass::Assign(Source);
    // The pointer is copied, so both sets then refer to the same category object. A source that is
    // no TRates leaves the category as it was.
    if (const auto* Other = dynamic_cast<const TRates*>(Source))
        FCategory = Other->FCategory;
    RatesUI->UpdateTotals(false);
}

// Copies the rates but keeps this set's category, and does not ask for new totals.
void TRates::AssignEx(const TRatesClass* Source)
{
    TRatesClass::Assign(Source);
}

TRatesPart* TRates::OwningPart() const
{
    // The owner is found by class name and then seen as a TRatesPart; the result is nullptr when
    // there is no such owner, so callers test it.
    return dynamic_cast<TRatesPart*>(const_cast<TRates*>(this)->FindOwner(u"TPart"));
}

TRatesBill* TRates::OwningBill() const
{
    return dynamic_cast<TRatesBill*>(const_cast<TRates*>(this)->FindOwner(u"TBill"));
}

// When part 2 takes its rates from part 1, the set at place 3 of part 2 answers with the set at
// place 3 of part 1. Without a part, a bill or a matching set it answers with itself, so the
// result is never null.
TRates* TRates::ActualRates()
{
    TRatesPart* Part = OwningPart();
    TRatesBill* Bill = OwningBill();
    if (Part && Bill && Part->UsesRatesFromAnotherPart())
        if (TRates* Found = Bill->FindRates(Part->GetUseRatesFromPart(), ListIndex()))
            return Found;
    return this;
}

int TRates::UseRatesFromPart() const
{
    const TRatesPart* Part = OwningPart();
    return Part ? Part->GetUseRatesFromPart() : -1;
}

void TRates::SetUseRatesFromPart(int Value)
{
    TRatesPart* Part = OwningPart();
    // An unchanged choice ends here, without storing or clearing anything.
    if (!Part || Part->GetUseRatesFromPart() == Value)
        return;
    Part->SetUseRatesFromPart(Value);
    ClearDataInternal(-1);
}

QString TRates::UseRatesFromPartStr() const
{
    const TRatesPart* Part = OwningPart();
    return Part ? Part->GetUseRatesFromPartStr() : QString();
}

void TRates::SetUseRatesFromPartStr(const QString& Value)
{
    TRatesPart* Part = OwningPart();
    if (!Part || Part->GetUseRatesFromPartStr() == Value)
        return;
    Part->SetUseRatesFromPartStr(Value);
    ClearDataInternal(-1);
}

bool TRates::UsesRatesFromAnotherPart() const
{
    const TRatesPart* Part = OwningPart();
    return Part && Part->UsesRatesFromAnotherPart();
}

// An unknown name is added with no class bits, so the place returned always exists. Names match
// exactly, case included.
size_t TCategoryRateClasses::Place(const QString& CategoryName)
{
    for (size_t i = 0; i < FEntries.size(); ++i)
        if (FEntries[i].first == CategoryName)
            return i;
    FEntries.emplace_back(CategoryName, 0u);
    return FEntries.size() - 1;
}

// Unlike Place, does not add an unknown name; it gives 0, which has no class bit set.
uint32_t TCategoryRateClasses::Of(const QString& CategoryName) const
{
    for (const auto& [Name, Classes] : FEntries)
        if (Name == CategoryName)
            return Classes;
    return 0;
}

bool TRates::RateClassIsExporting(TRateClass RC, const TRatesPart* Pt, bool Sch, TRateClassWork& Work) const
{
    const TRatesClassUnit* Unit = RatesClassUnit(RC);
    // Work spares asking the part again for each class: the first class displayed by work fetches
    // the bits of the whole category, and later ones test their own. One Work must serve a single
    // category, part and Sch, as nothing here would notice a change of them. The other display
    // kinds go to the overload without Work.
    if (!FCategory || !Unit || FCategory->RateClassDisplay(RC) != rcdWork)
        return RateClassIsExporting(RC, Pt, Sch);
    if (!Pt)
        return false;
    if (!Work.Known) {
        Work.Classes = Pt->CategoryWorkRateClassesInUsingParts(FCategory->Description(), true, Sch);
        Work.Known = true;
    }
    // Bit RC stands for class RC, so travelling and waiting (3) tests the value 8. The range test
    // comes first because shifting by 32 or more is undefined.
    return RC < 32 && (Work.Classes & (1u << RC));
}

bool TRates::RateClassIsExporting(TRateClass RC, const TRatesPart* Pt, bool Sch) const
{
    const TRatesClassUnit* Unit = RatesClassUnit(RC);
    // Without a category nothing is held back, and a class that has no unit counts as exporting
    // too.
    if (!FCategory || !Unit)
        return true;
    switch (FCategory->RateClassDisplay(RC)) {
    case rcdNonZero:
        return !Unit->Amount().IsZero();
    case rcdNotPrep:
        // With preparation at £120, advocacy at £120 is left out and counsel at £150 is exported;
        // preparation itself always is.
        return RC == rcPreparation || Unit->Amount() != Preparation()->Amount();
    case rcdWork:
        return Pt && Pt->CategoryHasWorkInUsingPartsRC(FCategory->Description(), RC, true, Sch);
    case rcdNever:
        return false;
    default:
        return true;
    }
}

QString TRates::DataString(int ColType, bool IsActive, bool Raw)
{
    TRateClass RC = rcPreparation;
    // A part that borrows its rates shows those of the other part's set.
    if (RatesColumnClass(ColType, RC))
        return ActualRates()->RatesClassUnit(RC)->AmountStr();
    if (ColType == cgcRateCatName) {
        TRatesBill* Bill = OwningBill();
        TkrDataList* Categories = Bill ? Bill->RatesCategories() : nullptr;
        // The name comes from the category at this set's own list place, not from FCategory, so
        // the two lists have to run in step. A place outside the list gives an empty text.
        if (Categories && Categories->IndexInRange(ListIndex()))
            if (auto* Category = dynamic_cast<TKRWork*>(Categories->GetItem(ListIndex())))
                return Category->Description();
        return QString();
    }
    if (ColType == cgcRatePartName) {
        auto* Part = dynamic_cast<TGridItem*>(FindOwner(u"TPart"));
        return Part ? QStringLiteral("Part ") + Part->UserIndexStr() : QString();
    }
    if (ColType == cgcRateFromPart)
        return UseRatesFromPartStr();
    return TRatesClass::DataString(ColType, IsActive, Raw);
}

void TRates::SaveCellData(int ColType, const QString& Value)
{
    TRateClass RC = rcPreparation;
    if (RatesColumnClass(ColType, RC)) {
        // With borrowed rates the edit changes the other part's set, and so each part that uses
        // it.
        TRatesClassUnit* Unit = ActualRates()->RatesClassUnit(RC);
        const Currency Before = Unit->Amount();
        Unit->SetTypedAmountStr(Value);
        // Refused text leaves the amount as it was, so comparing the amounts limits FieldUpdated
        // to real changes.
        if (Unit->Amount() != Before)
            FieldUpdated(static_cast<TkrGridCol>(ColType));
        return;
    }
    if (ColType == cgcRateFromPart) {
        const QString Before = UseRatesFromPartStr();
        SetUseRatesFromPartStr(Value);
        // Read back rather than compared with Value, because the setter does nothing when there is
        // no part.
        if (UseRatesFromPartStr() != Before)
            FieldUpdated(cgcRateFromPart);
        return;
    }
    TRatesClass::SaveCellData(ColType, Value);
}

void TRates::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TRatesClass::PropertyIndices(ImageArray);
    const TRatesPart* Part = OwningPart();
    // An excluded part takes precedence, and at most one of the two images is added.
    if (Part && Part->PartExcluded())
        ImageArray.append(41);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
}

// Gives the category as a position, since a pointer means nothing in a file. Without a category
// list the answer is -1, which ResolveCategory reads as the set's own list place.
int TRates::CategoryPosition() const
{
    TRatesBill* Bill = OwningBill();
    TkrDataList* Categories = Bill ? Bill->RatesCategories() : nullptr;
    if (!Categories)
        return -1;
    return Categories->RealPosition(FCategory);
}

void TRates::ResolveCategory(int Position)
{
    // Cleared first, so an early return or a position out of range leaves no category instead of
    // an earlier one.
    FCategory = nullptr;
    TRatesBill* Bill = OwningBill();
    TkrDataList* Categories = Bill ? Bill->RatesCategories() : nullptr;
    if (!Categories)
        return;
    if (Position == -1)
        Position = ListIndex();
    // A position outside the list gives no category.
    if (Categories->IndexInRange(Position))
        FCategory = dynamic_cast<TCategory*>(Categories->GetItem(Position));
}

void TRates::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TRatesClass::XMLTransfer(ToXML, Node);
    int32_t Position = ToXML ? CategoryPosition() : 0;
    TransferInteger(ToXML, Node, "Category", Position, 0);
    // The position is looked up in the list the bill has at this moment, so the categories must be
    // loaded before the rates; otherwise the set ends up without one.
    if (!ToXML)
        ResolveCategory(Position);
}

void TRates::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TRatesClass::LoadFromStream(FS, Version);
    // The position lies after the units in the stream, so the base class must be read first.
    ResolveCategory(StreamReadInteger(FS));
}
