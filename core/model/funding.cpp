/*
 * Keeps a funding certificate with its dated events (issue, emergency, amendment and so on) and
 * words them as one sentence for a document. Grid cells reach an event as text through DataString
 * and SaveCellData, whose setters mark the change and refresh the column. The certificate owns the
 * list of events, each event owns its date, and copying, merging, searching and loading are passed
 * down that chain. CertificateDetails reads the result: it sorts the events that are not excluded
 * into sections and joins their dates, scopes and limitations. The binary loaders depend on the
 * exact order of their reads and on the file version.
 */
#include "core/model/funding.h"

#include "core/framework/kroptions.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"

#include <array>

namespace {

// Indexed by the event type's ordinal, in both directions: ItemTypeStr reads a name by the type,
// SetItemTypeStr turns the position of a name back into the type. A new type needs its name at the
// matching position.
constexpr std::array<const char16_t*, 7> FundingItemTypeNames{
    u"Full", u"Emergency", u"Amended", u"Discharged", u"Revoked", u"Prior Authority", u"Change of Solicitor",
};

} // namespace

// TCLSFundingItem

const TkrClassInfo& TCLSFundingItem::StaticClass()
{
    return kr::ClassInfoFor<TCLSFundingItem, TkrListItem>("TCLSFundingItem");
}
const TkrClassInfo& TCLSFundingItem::ClassType() const { return StaticClass(); }

// The date is made with the item and SetDateF refuses null, which is why the other methods use
// FDate without a check.
TCLSFundingItem::TCLSFundingItem(TGridObject* aParent)
    : TkrListItem(aParent), FDate(std::make_unique<TkrDate>(this))
{
}

// The date goes first, while the item that is its parent is still whole.
TCLSFundingItem::~TCLSFundingItem() { FDate.reset(); }

void TCLSFundingItem::SetDateF(std::unique_ptr<TkrDate> Value)
{
    if (!Value || Value.get() == FDate.get())
        return;
    // The move below destroys the old date, so the calculation thread is stopped before the
    // pointer changes. The new date gets this item as its parent before it is taken over.
    UI->StopCalcThread();
    Value->SetParent(this);
    FDate = std::move(Value);
    DataChanged();
    FieldUpdated(cgcFundingItemDate);
}

QString TCLSFundingItem::Date() const { return FDate->DateStr(); }

void TCLSFundingItem::SetDate(const QString& Value)
{
    // The date as shown (or as typed) stored again when its cell closes is
    // no change: the typed form is kept, and nothing is marked.
    if (Value == FDate->DateStr() || Value == FDate->RawValue())
        return;
    FDate->SetDateStr(Value);
    DataChanged();
    FieldUpdated(cgcFundingItemDate);
}

void TCLSFundingItem::SetScope(const QString& Value)
{
    // What is stored is the expanded text, so a later read or export gives the expansion and not
    // what was typed.
    SetField(FScope, Karvell->ExpandString(Value, this), cgcFundingItemScope);
}

void TCLSFundingItem::SetLimitation(const QString& Value)
{
    SetField(FLimitation, Karvell->ExpandString(Value, this), cgcFundingItemLimitation);
}

void TCLSFundingItem::SetItemType(TCLSFundingItemType Value)
{
    if (FItemType == Value)
        return;
    UI->StopCalcThread();
    FItemType = Value;
    // A prior authority shows its purpose and sum in the certificate's wording only with full
    // details on, so choosing the type switches them on. Choosing another type later leaves the
    // flag as it is.
    if (Value == cftPriorAuthority)
        FFullDetails = true;
    DataChanged();
    FieldUpdated(cgcFundingItemType);
}

QString TCLSFundingItem::ItemTypeStr() const
{
    // A loaded type can be any byte, hence the range check: with seven names, 7 and above give an
    // empty text.
    return FItemType < FundingItemTypeNames.size() ? QString::fromUtf16(FundingItemTypeNames[FItemType])
                                                   : QString();
}

void TCLSFundingItem::SetItemTypeStr(const QString& Value)
{
    // The type taken when no name matches. The comparison is exact and minds case: "Revoked" is
    // found at position 4, while "revoked" becomes an amendment.
    TCLSFundingItemType Type = cftAmendment;
    for (size_t i = 0; i < FundingItemTypeNames.size(); ++i)
        if (Value == QString::fromUtf16(FundingItemTypeNames[i])) {
            Type = static_cast<TCLSFundingItemType>(i);
            break;
        }
    SetItemType(Type);
}

void TCLSFundingItem::SetExcluded(bool Value)
{
    // The properties column shows this flag as an icon, so it is redrawn, but only when SetField
    // returns true.
    if (SetField(FExcluded, Value))
        UI->UpdateVisibleColumn(cgcProperties);
}

void TCLSFundingItem::SetFullDetails(bool Value)
{
    if (SetField(FFullDetails, Value))
        UI->UpdateVisibleColumn(cgcProperties);
}

QString TCLSFundingItem::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcFundingItemType:
        return ItemTypeStr();
    case cgcFundingItemScope:
        return FScope;
    case cgcFundingItemLimitation:
        return FLimitation;
    case cgcFundingItemDate:
        // Raw asks for the date as it was typed, otherwise the shown form is given. SetDate
        // accepts either one back without marking a change.
        return Raw ? FDate->RawValue() : FDate->DateStr();
    default:
        return TkrListItem::DataString(ColType, IsActive, Raw);
    }
}

void TCLSFundingItem::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcFundingItemType:
        SetItemTypeStr(Value);
        break;
    case cgcFundingItemScope:
        SetScope(Value);
        break;
    case cgcFundingItemLimitation:
        SetLimitation(Value);
        break;
    case cgcFundingItemDate:
        SetDate(Value);
        break;
    default:
        TkrListItem::SaveCellData(ColType, Value);
        break;
    }
}

void TCLSFundingItem::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TkrListItem::PropertyIndices(ImageArray);
    // With properties in columns, a flag that is off still adds an image, so that each flag keeps
    // its position. An event with only full details set adds 43 and 48 then, but 48 alone when the
    // option is off.
    const bool Placeholders = Karvell->Options().PropertiesInColumns();
    if (FExcluded)
        ImageArray.append(4);
    else if (Placeholders)
        ImageArray.append(43);
    if (FFullDetails)
        ImageArray.append(48);
    else if (Placeholders)
        ImageArray.append(43);
}

void TCLSFundingItem::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    // A source of another class has given what the base class could take; the fields of this class
    // then stay as they were.
    const auto* Other = dynamic_cast<const TCLSFundingItem*>(Source);
    if (!Other)
        return;
    // The values are copied into the existing date object, so each item keeps a date of its own
    // with itself as parent.
    FDate->Assign(Other->FDate.get());
    FScope = Other->FScope;
    FLimitation = Other->FLimitation;
    FItemType = Other->FItemType;
    FExcluded = Other->FExcluded;
    FFullDetails = Other->FFullDetails;
}

// Folds another event into this one. The texts are joined as sentences and a flag set on either
// side stays set, but the type remains that of this event.
void TCLSFundingItem::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    auto* Other = dynamic_cast<TCLSFundingItem*>(Ob);
    if (!Other)
        return;
    FDate->Merge(Other->FDate.get());
    AppendPhrase(FScope, Other->FScope, psSentence);
    AppendPhrase(FLimitation, Other->FLimitation, psSentence);
    if (Other->FExcluded)
        FExcluded = true;
    if (Other->FFullDetails)
        FFullDetails = true;
}

void TCLSFundingItem::ItemAdded()
{
    TkrListItem::ItemAdded();
    FDate->ItemAdded();
}

void TCLSFundingItem::ScanStr()
{
    TkrListItem::ScanStr();
    for (const TkrGridCol Column : {cgcFundingItemDate, cgcFundingItemScope, cgcFundingItemLimitation})
        UI->ScanStrGridItem(this, Column);
}

void TCLSFundingItem::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TkrObj::FindReplace(Find, Replace, Options);
    // The zero character marks the border between the two texts. Without it "ab" with "c" and "a"
    // with "bc" would compare equal, and text that differs only in where the border lies would
    // count as unchanged.
    const QString Before = FScope + QChar(0) + FLimitation;
    ReplaceWithOptions(FScope, Find, Replace, Options);
    ReplaceWithOptions(FLimitation, Find, Replace, Options);
    // One comparison covers both texts, so this step reports at most one change even when both
    // were altered.
    if (Before != FScope + QChar(0) + FLimitation)
        DataChanged();
}

void TCLSFundingItem::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // With a binary stream being written or read, the event goes before its date; in plain XML the
    // order is reversed for the reason given below.
    const bool Body = UI->Streaming_MS() != nullptr;
    if (Body) {
        TkrListItem::XMLTransfer(ToXML, Node);
        FDate->XMLTransfer(ToXML, Node);
    } else {
        // The date shares the event's element. Written first, so that the
        // keys both write (the id above all, by which the event's element
        // is found again) hold the event's values.
        FDate->XMLTransfer(ToXML, Node);
        TkrListItem::XMLTransfer(ToXML, Node);
        // After reading, the date has met the same keys in the shared element as the event, so it
        // is told to give them up. Writing needs no such step.
        if (!ToXML && Node)
            FDate->ReleaseKeysSharedWith(*this);
    }
    TransferString(ToXML, Node, "Scope", FScope);
    TransferString(ToXML, Node, "Limitation", FLimitation);
    TransferByte(ToXML, Node, "ItemType", FItemType);
    TransferBoolean(ToXML, Node, "Excluded", FExcluded, false);
    TransferBoolean(ToXML, Node, "FullDetails", FFullDetails, false);
}

// The reads follow the layout of the file, one after the other. A read moved, added or dropped
// would shift everything after it.
void TCLSFundingItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    StreamReadObject(FS, FDate.get(), Version);
    FScope = StreamReadString(FS, true);
    FLimitation = StreamReadString(FS, true);
    // Only the low byte is kept: 258 would become 2. The value is not checked against the known
    // types here; ItemTypeStr copes with one that has no name.
    FItemType = static_cast<TCLSFundingItemType>(StreamReadInteger(FS) & 0xFF);
    // Older files do not hold the two flags, and reading them there would consume the data that
    // follows. Version 74 supplies the exclusion only, and the full details flag keeps the value
    // it had.
    if (Version >= 74)
        FExcluded = StreamReadBoolean(FS);
    if (Version >= 75)
        FFullDetails = StreamReadBoolean(FS);
}

// TCLSFundingCertificate

const TkrClassInfo& TCLSFundingCertificate::StaticClass()
{
    return kr::ClassInfoFor<TCLSFundingCertificate, TKRPersistent>("TCLSFundingCertificate");
}
const TkrClassInfo& TCLSFundingCertificate::ClassType() const { return StaticClass(); }

TCLSFundingCertificate::TCLSFundingCertificate(TGridObject* aParent)
    : TKRPersistent(aParent), FFundingItems(std::make_unique<TkrDataList>(this, dtCLSFundingItems, true))
{
    // Tells the list the class of its elements, before anything is loaded or added.
    FFundingItems->SetDataType(&TCLSFundingItem::StaticClass());
}

// The events go first, while the certificate that is their parent is still whole.
TCLSFundingCertificate::~TCLSFundingCertificate() { FFundingItems.reset(); }

void TCLSFundingCertificate::SetCertificateNumber(const QString& Value) { SetField(FCertificateNumber, Value); }
void TCLSFundingCertificate::SetCCMSNumber(const QString& Value) { SetField(FCCMSNumber, Value); }
void TCLSFundingCertificate::SetApportionment(Currency Value) { SetField(FApportionment, Value); }

QString TCLSFundingCertificate::ApportionmentStr() const
{
    // Zero and negative values count as no apportionment and show as empty text, to which
    // ApportionmentStrEx then adds no percent sign.
    return FApportionment > Currency() ? FApportionment.ToPlainText(0) : QString();
}

void TCLSFundingCertificate::SetApportionmentStr(const QString& Value)
{
    // Empty text leaves the apportionment as it is instead of setting it to zero.
    if (Value.isEmpty())
        return;
    QString Text = Value;
    // The sign is optional, so the text of ApportionmentStrEx can be stored again: "25%" and "25"
    // both reach StrToMoney as "25".
    Text.remove(QLatin1Char('%'));
    SetApportionment(StrToMoney(Text));
}

QString TCLSFundingCertificate::ApportionmentStrEx() const
{
    const QString Text = ApportionmentStr();
    return Text.isEmpty() ? Text : Text + QLatin1Char('%');
}

bool TCLSFundingCertificate::IsActive() const
{
    // A CCMS number alone does not make a certificate active, whereas an event does, even an
    // excluded one.
    return !FCertificateNumber.isEmpty() || FFundingItems->Count() > 0;
}

QString TCLSFundingCertificate::CombinedCertCCMSNumber() const
{
    if (FCertificateNumber.isEmpty())
        return FCCMSNumber;
    if (FCCMSNumber.isEmpty())
        return FCertificateNumber;
    // With both present the CCMS number leads: 123 and certificate number 456 give "123 (456)".
    // CertificateDetails words the pair in the same way after "No.".
    return FCCMSNumber + QStringLiteral(" (") + FCertificateNumber + QLatin1Char(')');
}

// Works in two passes: the events are first sorted into sections, then the sections are written in
// their fixed order. An emergency on D1 and an issue on D2 under number 456 read "Emergency Legal
// Aid Funding Certificate No. 456 dated D1, substantive certificate dated D2".
QString TCLSFundingCertificate::CertificateDetails(const QString& DateFormat) const
{
    if (!IsActive())
        return QString();

    // The events that count, by section, in list order. An amendment falls
    // after the issue when an issue that counts came before it.
    enum Section { Emergencies, AmendedBefore, Issues, AmendedAfter, Discharges, Revocations, Priors, Changes };
    // The enumerators index this array and the openings below, and their order is the order of the
    // text. A new section must be added to the enum, the array size, the openings and the loop
    // bound together.
    std::array<QList<const TCLSFundingItem*>, 8> Sections;
    bool IssueSeen = false;
    for (int i = 0; i < FFundingItems->Count(); ++i) {
        const auto* Item = dynamic_cast<const TCLSFundingItem*>(FFundingItems->GetItem(i));
        if (!Item || Item->Excluded())
            continue;
        switch (Item->ItemType()) {
        case cftIssue:
            Sections[Issues] << Item;
            IssueSeen = true;
            break;
        case cftEmergency: Sections[Emergencies] << Item; break;
        // List order decides here, not the dates. For amendment, issue, amendment the first goes
        // before the issue and the second after it; an excluded issue was skipped above and does
        // not count.
        case cftAmendment: Sections[IssueSeen ? AmendedAfter : AmendedBefore] << Item; break;
        case cftDischarge: Sections[Discharges] << Item; break;
        case cftRevocation: Sections[Revocations] << Item; break;
        case cftPriorAuthority: Sections[Priors] << Item; break;
        case cftChangeOfSolicitor: Sections[Changes] << Item; break;
        }
    }
    bool Any = false;
    for (const auto& S : Sections)
        Any = Any || !S.isEmpty();
    // A certificate number with no event, or with excluded events only, gives no text at all.
    if (!Any)
        return QString();

    const bool Emergency = !Sections[Emergencies].isEmpty();
    QString Text = Emergency ? QStringLiteral("Emergency ") : QString();
    Text += QStringLiteral("Legal Aid Funding Certificate ");
    if (!FCCMSNumber.isEmpty()) {
        Text += QStringLiteral("No. ") + FCCMSNumber;
        if (!FCertificateNumber.isEmpty())
            Text += QStringLiteral(" (") + FCertificateNumber + QLatin1Char(')');
    } else if (!FCertificateNumber.isEmpty()) {
        Text += QStringLiteral("No. ") + FCertificateNumber;
    }

    // One opening for each section, in enum order. It is written before the section's first event
    // only, and the issue's opening changes when an emergency came before it.
    const QString Openings[] = {
        QStringLiteral(" dated "),
        QStringLiteral(" as amended on "),
        (Emergency ? QStringLiteral(", substantive certificate") : QString()) + QStringLiteral(" dated "),
        QStringLiteral(" as amended on "),
        QStringLiteral(" and discharged on "),
        QStringLiteral(" and revoked on "),
        QStringLiteral(", prior authority granted on "),
        QStringLiteral(", solicitor changed on "),
    };
    for (int s = 0; s < 8; ++s) {
        const auto& Events = Sections[static_cast<size_t>(s)];
        for (qsizetype i = 0; i < Events.size(); ++i) {
            const TCLSFundingItem* Item = Events[i];
            // Later dates are joined as a list: two events read "D1 and D2", three read "D1, D2
            // and D3".
            if (i == 0)
                Text += Openings[s];
            else
                Text += i == Events.size() - 1 ? QStringLiteral(" and ") : QStringLiteral(", ");
            Text += FormatDatePattern(*Item->DateF(), DateFormat);
            // Scope and limitation follow directly after their own date, so they stand before the
            // date of the next event. Without full details the date stands alone.
            if (!Item->FullDetails())
                continue;
            const QString& Scope = Item->Scope();
            const QString& Limit = Item->Limitation();
            // The type decides the linking words. A prior authority with scope "an expert" and
            // limitation "500" adds " for an expert in the sum of 500"; a change of solicitor adds
            // both texts as they are; the other types put "limited to" before the limitation. An
            // empty text drops its linking words too.
            switch (Item->ItemType()) {
            case cftPriorAuthority:
                if (!Scope.isEmpty())
                    Text += QStringLiteral(" for ") + Scope;
                if (!Limit.isEmpty())
                    Text += QStringLiteral(" in the sum of ") + Limit;
                break;
            case cftChangeOfSolicitor:
                if (!Scope.isEmpty())
                    Text += QLatin1Char(' ') + Scope;
                if (!Limit.isEmpty())
                    Text += QLatin1Char(' ') + Limit;
                break;
            default:
                if (!Scope.isEmpty())
                    Text += QLatin1Char(' ') + Scope;
                if (!Limit.isEmpty())
                    Text += QStringLiteral(" limited to ") + Limit;
                break;
            }
        }
    }
    return Text;
}

void TCLSFundingCertificate::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    const auto* Other = dynamic_cast<const TCLSFundingCertificate*>(Source);
    if (!Other)
        return;
    FCertificateNumber = Other->FCertificateNumber;
    FCCMSNumber = Other->FCCMSNumber;
    FApportionment = Other->FApportionment;
    // The events are copied through the list, so the source keeps its own.
    FFundingItems->Assign(Other->FFundingItems.get(), alCopy);
}

void TCLSFundingCertificate::Merge(TGridItem* Ob)
{
    TGridItem::Merge(Ob);
    auto* Other = dynamic_cast<TCLSFundingCertificate*>(Ob);
    if (!Other)
        return;
    AppendPhrase(FCertificateNumber, Other->FCertificateNumber, psPlus);
    AppendPhrase(FCCMSNumber, Other->FCCMSNumber, psPlus);
    FFundingItems->Merge(Other->FFundingItems.get());
    // The larger apportionment wins and the two are not added: 25 merged with 40 gives 40.
    if (Other->FApportionment > FApportionment)
        FApportionment = Other->FApportionment;
}

void TCLSFundingCertificate::ItemAdded()
{
    TKRPersistent::ItemAdded();
    FFundingItems->ItemAdded();
}

void TCLSFundingCertificate::ScanStr()
{
    TKRPersistent::ScanStr();
    FFundingItems->ScanStr();
}

void TCLSFundingCertificate::FindReplace(const QString& Find, const QString& Replace,
                                         TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TKRPersistent::FindReplace(Find, Replace, Options);
    const QString Before = FCertificateNumber;
    ReplaceWithOptions(FCertificateNumber, Find, Replace, Options);
    if (Before != FCertificateNumber)
        DataChanged();
    // The events share Options with the certificate. Once Aborting is set each remaining event
    // returns at once, so the loop needs no check of its own.
    for (int i = 0; i < FFundingItems->Count(); ++i)
        if (auto* Item = dynamic_cast<TCLSFundingItem*>(FFundingItems->GetItem(i)))
            Item->FindReplace(Find, Replace, Options);
}

void TCLSFundingCertificate::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // In XML the certificate writes into its owner's element, whose id,
    // display index and creation date are the owner's: they are left to it,
    // so that ids stay distinct and the owner's element is found again by
    // its id. A certificate on its own transfers them.
    if (UI->Streaming_MS() || !dynamic_cast<TkrObj*>(Parent()))
        TKRPersistent::XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, "CertificateNumber", FCertificateNumber);
    FFundingItems->XMLTransfer(ToXML, Node);
    TransferCurrency(ToXML, Node, "Apportionment", FApportionment);
    TransferString(ToXML, Node, "CCMSNumber", FCCMSNumber);
}

void TCLSFundingCertificate::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    FCertificateNumber = StreamReadString(FS, true);
    StreamReadObject(FS, FFundingItems.get(), Version);
    // Fields added in later versions stand at the end and are read only when the file has them.
    // Version 100 supplies the apportionment but no CCMS number, which then keeps its present
    // value. The events got the same version above for their own tests.
    if (Version >= 24)
        FApportionment = StreamReadCurrency(FS);
    if (Version >= 152)
        FCCMSNumber = StreamReadString(FS, true);
}
