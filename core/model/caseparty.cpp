/*
 * Holds one party to an action: its name and status, its paying or receiving type, the personal
 * details kept for a client, and its funding certificate. Text edited in the grid enters through
 * SaveCellData, which passes it to the setter of the column, and DataString gives the text back.
 * The setters tie the personal details to the client mark: entering a detail sets the mark, and
 * taking the mark away clears the details once the user agrees. Assign, Merge, FindReplace and the
 * two transfer methods write the fields directly, so none of them asks the user or sets the mark
 * because a detail is present.
 */
#include "core/model/caseparty.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/funding.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"

#include <QtCore/QStringList>

#include <array>

namespace {

// The position of a text is the numeric value of its type: CasePartyTypeStr indexes with the type
// and SetCasePartyTypeStr casts the index back. Reordering the entries would change what stored
// numbers mean.
constexpr std::array<const char16_t*, 4> CasePartyTypeNames{
    u"Neither paying nor receiving",
    u"Paying party",
    u"Receiving party",
    u"Protected party",
};

constexpr std::array<const char*, 7> CasePartyTitles{"Dr", "Mr", "Miss", "Ms", "Mrs", "Sir", "Master"};

TCasePartyWindows HeadlessCasePartyWindows;
// Not owned. While it is null, CasePartyWindows falls back to the headless object, so callers
// always get a usable reference.
TCasePartyWindows* InstalledCasePartyWindows = nullptr;

} // namespace

TCasePartyWindows& CasePartyWindows()
{
    return InstalledCasePartyWindows ? *InstalledCasePartyWindows : HeadlessCasePartyWindows;
}

// Returns the service that was installed before, so that a caller can put it back later; null
// restores the headless one. The caller keeps ownership and must uninstall the service before
// destroying it, because parties still call it from their destructor.
TCasePartyWindows* InstallCasePartyWindows(TCasePartyWindows* Service)
{
    TCasePartyWindows* Previous = InstalledCasePartyWindows;
    InstalledCasePartyWindows = Service;
    return Previous;
}

const TkrClassInfo& TCaseParty::StaticClass()
{
    return kr::ClassInfoFor<TCaseParty, TkrListItem>("TCaseParty");
}
const TkrClassInfo& TCaseParty::ClassType() const { return StaticClass(); }

TCaseParty::TCaseParty(TGridObject* aParent)
    : TkrListItem(aParent), FCLSFundingCertificate(std::make_unique<TCLSFundingCertificate>(this)),
      FDateOfBirth(std::make_unique<TkrDate>(this))
{
}

TCaseParty::~TCaseParty()
{
    // The windows are told first, while the certificate and the date of birth still exist and can
    // be let go of. The two resets then run while the plain fields of the party are still alive.
    CasePartyWindows().CasePartyDestroying(this);
    FCLSFundingCertificate.reset();
    FDateOfBirth.reset();
}

void TCaseParty::SetPartyName(const QString& Value)
{
    // The text is expanded before it is stored, so the name kept can differ from the one typed.
    SetField(FName, Karvell->ExpandString(Value, this), cgcDesc);
}

void TCaseParty::SetStatus(const QString& Value)
{
    SetField(FStatus, Karvell->ExpandString(Value, this), cgcCasePartyStatus);
}

void TCaseParty::SetCasePartyType(TCasePartyType Value) { SetField(FCasePartyType, Value, cgcCasePartyType); }

QString TCaseParty::CasePartyTypeStr() const
{
    // The bounds check matters because loading accepts any byte as the type. A stored 9, for
    // example, has no entry and shows as empty text.
    return FCasePartyType < CasePartyTypeNames.size() ? QString::fromUtf16(CasePartyTypeNames[FCasePartyType])
                                                      : QString();
}

void TCaseParty::SetCasePartyTypeStr(const QString& Value)
{
    TCasePartyType Type = cptNone;
    // The match is exact, including case. Entry 0 is skipped because its text, like any unknown or
    // empty text, ends as cptNone.
    for (size_t i = 1; i < CasePartyTypeNames.size(); ++i)
        if (Value == QString::fromUtf16(CasePartyTypeNames[i]))
            Type = static_cast<TCasePartyType>(i);
    SetCasePartyType(Type);
}

void TCaseParty::SetIsClient(bool Value)
{
    if (Value == FIsClient)
        return;
    // Only removing the mark from a party with details needs consent. No is the default answer,
    // and anything but Yes returns before a field has changed.
    if (!Value && HasClientDetails()) {
        const TPromptAnswer Answer = Prompt().Ask(
            QStringLiteral("You have recorded client details for this party to the action. If you remove the "
                           "client property these details will be lost. Do you want to continue?"),
            TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No);
        if (Answer != TPromptAnswer::Yes)
            return;
        ClearClientDetails();
    }
    UI->StopCalcThread();
    FIsClient = Value;
    // Only an undecided party becomes receiving here; a paying or protected party keeps its type.
    // MakeClient differs, as it sets receiving whatever the type was.
    if (FIsClient && FCasePartyType == cptNone) {
        FCasePartyType = cptReceiving;
        UI->UpdateVisibleColumn(cgcCasePartyType);
    }
    DataChanged();
    FieldUpdated(cgcProperties);
}

bool TCaseParty::HasCLSFunding() const { return FCLSFundingCertificate->IsActive(); }

void TCaseParty::SetDetail(QString& Field, const QString& Value, TkrGridCol ColType)
{
    // Emptying a detail never sets the mark, and it does not remove it either, even when the last
    // detail goes.
    if (SetField(Field, Value, ColType) && !Value.isEmpty())
        MakeClient();
}

void TCaseParty::SetTitle(const QString& Value) { SetDetail(FTitle, Value, cgcTitle); }
void TCaseParty::SetFirstName(const QString& Value) { SetDetail(FFirstName, Value, cgcFirstName); }
void TCaseParty::SetLastName(const QString& Value) { SetDetail(FLastName, Value, cgcLastName); }
void TCaseParty::SetBirthSurname(const QString& Value) { SetDetail(FBirthSurname, Value, cgcBirthSurname); }

QString TCaseParty::DateOfBirth() const { return FDateOfBirth->DateStr(); }

void TCaseParty::SetDateOfBirth(const QString& Value)
{
    const QString Before = FDateOfBirth->DateStr();
    FDateOfBirth->SetDateStr(Value);
    // The formatted texts are compared, so an entry that leads to the same date sends no
    // notification.
    if (FDateOfBirth->DateStr() != Before) {
        DataChanged();
        FieldUpdated(cgcBirthDate);
    }
    if (!Value.isEmpty())
        MakeClient();
}

QString TCaseParty::Initials() const { return WordInitials(FFirstName); }

bool TCaseParty::HasClientDetails() const
{
    return !FTitle.isEmpty() || !FFirstName.isEmpty() || !FLastName.isEmpty() || !FBirthSurname.isEmpty() ||
           !FDateOfBirth->DateStr().isEmpty();
}

// Writes the fields directly, since it must not pass through the setters that deal with the client
// mark. It refreshes just the columns that held something and leaves the mark, the type and the
// change notification to SetIsClient.
void TCaseParty::ClearClientDetails()
{
    const std::pair<QString*, TkrGridCol> Details[] = {
        {&FTitle, cgcTitle}, {&FFirstName, cgcFirstName}, {&FLastName, cgcLastName},
        {&FBirthSurname, cgcBirthSurname}};
    for (const auto& [Field, Column] : Details)
        if (!Field->isEmpty()) {
            Field->clear();
            UI->UpdateVisibleColumn(Column);
        }
    if (!FDateOfBirth->DateStr().isEmpty()) {
        FDateOfBirth->SetDateStr(QString());
        UI->UpdateVisibleColumn(cgcBirthDate);
    }
}

void TCaseParty::MakeClient()
{
    // The early return protects a later choice of type. A paying party given a first name becomes
    // a receiving client; if the user then sets it back to paying, further details leave that
    // alone.
    if (FIsClient)
        return;
    FIsClient = true;
    UI->UpdateVisibleColumn(cgcProperties);
    FCasePartyType = cptReceiving;
    UI->UpdateVisibleColumn(cgcCasePartyType);
}

// These are the columns whose setters can call MakeClient, so an edit in one of them may change
// the client mark and the type as well.
bool TCaseParty::IsClientDetailColumn(int ColType)
{
    return ColType == cgcTitle || ColType == cgcFirstName || ColType == cgcLastName || ColType == cgcBirthSurname
           || ColType == cgcBirthDate;
}

// Sets the mark and the type together, with no question and without clearing any details.
// SetIsClient could do neither, and it might also alter the type.
void TCaseParty::RestoreClientMark(bool Client, TCasePartyType Type)
{
    if (Client == FIsClient && Type == FCasePartyType)
        return;
    UI->StopCalcThread();
    FIsClient = Client;
    FCasePartyType = Type;
    DataChanged();
    FieldUpdated(cgcProperties);
    UI->UpdateVisibleColumn(cgcCasePartyType);
}

// Splits a full name into title, first names and last name. The words Mr, John, Paul, Smith give
// the title "Mr", the first name "John Paul" and the last name "Smith". A single word becomes the
// title if it is a known one, otherwise the first name. Without words nothing changes and the
// result is false.
bool TCaseParty::GuessClientDetailsEx(const QString& Text)
{
    QStringList Words;
    SplitWords(Text, Words, true);
    if (Words.isEmpty())
        return false;
    QString Title;
    QString First;
    QString Last;
    bool IsTitle = false;
    for (const char* T : CasePartyTitles)
        if (Words.first().compare(QLatin1String(T), Qt::CaseInsensitive) == 0)
            IsTitle = true;
    if (IsTitle)
        Title = Words.first();
    else
        First = Words.first();
    if (Words.size() >= 2) {
        Last = Words.last();
        // Takes the words between the first and the last. With two words it does not run, so "Mr
        // Smith" leaves the first name empty.
        for (qsizetype i = 1; i < Words.size() - 1; ++i) {
            if (!First.isEmpty())
                First += QLatin1Char(' ');
            First += Words[i];
        }
    }
    // All three are set, also when empty, so older values are replaced. The setters make the party
    // a client as soon as one of them stores a text.
    SetTitle(Title);
    SetFirstName(First);
    SetLastName(Last);
    for (const TkrGridCol Column : {cgcTitle, cgcFirstName, cgcLastName})
        UI->UpdateVisibleColumn(Column);
    return true;
}

bool TCaseParty::StatusContains(std::initializer_list<const char*> Words) const
{
    for (const char* Word : Words)
        if (FStatus.contains(QLatin1String(Word), Qt::CaseInsensitive))
            return true;
    return false;
}

bool TCaseParty::IsClaimant() const { return StatusContains({"Claimant", "Applicant", "Petitioner"}); }

bool TCaseParty::IsCoRespondent() const
{
    return StatusContains({"Co-Respondent", "Co Respondent", "Corespondent"});
}

bool TCaseParty::IsDefendant() const
{
    // The co-respondent test has to come first, because "Co-Respondent" itself contains
    // "Respondent" and would otherwise count as a defendant.
    return !IsCoRespondent() && StatusContains({"Defendant", "Respondent"});
}

bool TCaseParty::IsThirdParty() const { return StatusContains({"Third Party"}); }

QString TCaseParty::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcDesc: return FName;
    case cgcCasePartyStatus: return FStatus;
    case cgcCasePartyType: return CasePartyTypeStr();
    case cgcTitle: return FTitle;
    case cgcFirstName: return FFirstName;
    case cgcLastName: return FLastName;
    case cgcBirthSurname: return FBirthSurname;
    case cgcBirthDate: return DateOfBirth();
    case cgcFundingCertificate: return IsActive ? QStringLiteral("edit...") : QString();
    default: return TkrListItem::DataString(ColType, IsActive, Raw);
    }
}

void TCaseParty::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcDesc: SetPartyName(Value); break;
    case cgcCasePartyStatus: SetStatus(Value); break;
    case cgcCasePartyType: SetCasePartyTypeStr(Value); break;
    case cgcTitle: SetTitle(Value); break;
    case cgcFirstName: SetFirstName(Value); break;
    case cgcLastName: SetLastName(Value); break;
    case cgcBirthSurname: SetBirthSurname(Value); break;
    case cgcBirthDate: SetDateOfBirth(Value); break;
    default: TkrListItem::SaveCellData(ColType, Value); break;
    }
}

void TCaseParty::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TkrListItem::PropertyIndices(ImageArray);
    if (FIsClient)
        ImageArray.append(35);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
}

bool TCaseParty::GetChildDrawAttention() const
{
    if (TkrListItem::GetChildDrawAttention())
        return true;
    // The funding items hang below the certificate, so they are searched here in addition to what
    // the base class checks. Items that are not recorded items are passed over.
    TkrDataList* Items = FCLSFundingCertificate->FundingItems();
    for (int i = 0; i < Items->Count(); ++i)
        if (const auto* Item = dynamic_cast<const TkrRecordedItem*>(Items->GetItem(i));
            Item && Item->ChildDrawAttention())
            return true;
    return false;
}

void TCaseParty::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    const auto* Other = dynamic_cast<const TCaseParty*>(Source);
    if (!Other)
        return;
    FName = Other->FName;
    FStatus = Other->FStatus;
    FCasePartyType = Other->FCasePartyType;
    FLastName = Other->FLastName;
    FBirthSurname = Other->FBirthSurname;
    // The date and the certificate are copied into the objects this party already owns; the
    // pointers are never shared or replaced.
    FDateOfBirth->Assign(Other->FDateOfBirth.get());
    FTitle = Other->FTitle;
    FFirstName = Other->FFirstName;
    FCLSFundingCertificate->Assign(Other->FCLSFundingCertificate.get());
    FIsClient = Other->FIsClient;
}

void TCaseParty::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    auto* Other = dynamic_cast<TCaseParty*>(Ob);
    if (!Other)
        return;
    AppendPhrase(FName, Other->FName, psSpace);
    AppendPhrase(FStatus, Other->FStatus, psSpace);
    // Existing values win: the type is taken over only when undecided, and the details below only
    // where empty. The client mark can be gained by a merge but not lost.
    if (FCasePartyType == cptNone)
        FCasePartyType = Other->FCasePartyType;
    if (Other->FIsClient)
        FIsClient = true;
    FCLSFundingCertificate->Merge(Other->FCLSFundingCertificate.get());
    for (auto [Own, Theirs] : {std::pair{&FFirstName, &Other->FFirstName}, std::pair{&FLastName, &Other->FLastName},
                               std::pair{&FBirthSurname, &Other->FBirthSurname}, std::pair{&FTitle, &Other->FTitle}})
        if (Own->isEmpty())
            *Own = *Theirs;
    FDateOfBirth->Merge(Other->FDateOfBirth.get());
}

void TCaseParty::ScanStr()
{
    TkrListItem::ScanStr();
    for (const TkrGridCol Column : {cgcDesc, cgcCasePartyStatus, cgcTitle, cgcFirstName, cgcLastName,
                                    cgcBirthSurname, cgcBirthDate})
        UI->ScanStrGridItem(this, Column);
    FCLSFundingCertificate->ScanStr();
}

void TCaseParty::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TkrObj::FindReplace(Find, Replace, Options);
    bool Changed = false;
    for (QString* Field : {&FName, &FStatus, &FFirstName, &FLastName, &FBirthSurname, &FTitle}) {
        const QString Before = *Field;
        ReplaceWithOptions(*Field, Find, Replace, Options);
        Changed = Changed || Before != *Field;
    }
    // One notification covers all the fields, however many were replaced.
    if (Changed)
        DataChanged();
    FCLSFundingCertificate->FindReplace(Find, Replace, Options);
}

void TCaseParty::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // A stream is being written or read when this is set. The date of birth then follows the first
    // name, the place where LoadFromStream expects it.
    const bool Body = UI->Streaming_MS() != nullptr;
    // In XML the date of birth shares the party's element. It goes first, so
    // that the keys both write (the id above all, by which the party's
    // element is found again) hold the party's values.
    if (!Body)
        FDateOfBirth->XMLTransfer(ToXML, Node);
    TkrListItem::XMLTransfer(ToXML, Node);
    if (!Body && !ToXML && Node)
        FDateOfBirth->ReleaseKeysSharedWith(*this);
    TransferString(ToXML, Node, "Name", FName);
    TransferString(ToXML, Node, "Status", FStatus);
    // The type is kept under this key as a four-byte number.
    int32_t Type = FCasePartyType;
    TransferInteger(ToXML, Node, "NOCCourtFee", Type, 0);
    // Only the low byte is kept, so a stored 258 reads as 2.
    if (!ToXML)
        FCasePartyType = static_cast<TCasePartyType>(Type & 0xFF);
    TransferString(ToXML, Node, "LastName", FLastName);
    TransferString(ToXML, Node, "BirthSurname", FBirthSurname);
    TransferString(ToXML, Node, "Title", FTitle);
    TransferString(ToXML, Node, "FirstName", FFirstName);
    if (Body)
        FDateOfBirth->XMLTransfer(ToXML, Node);
    FCLSFundingCertificate->XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "IsClient", FIsClient, false);
}

// Reads by position, in the order in which XMLTransfer handles the fields while streaming. A field
// moved or added in one must be moved or added in the other, or everything after it is misread.
void TCaseParty::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    FName = StreamReadString(FS, true);
    FStatus = StreamReadString(FS, true);
    FCasePartyType = static_cast<TCasePartyType>(StreamReadInteger(FS) & 0xFF);
    FLastName = StreamReadString(FS, true);
    FBirthSurname = StreamReadString(FS, true);
    FTitle = StreamReadString(FS, true);
    FFirstName = StreamReadString(FS, true);
    StreamReadObject(FS, FDateOfBirth.get(), Version);
    StreamReadObject(FS, FCLSFundingCertificate.get(), Version);
    // Version 1 data ends before the client mark, so the mark keeps the value it had; reading it
    // regardless would consume bytes belonging to whatever follows.
    if (Version >= 2)
        FIsClient = StreamReadBoolean(FS);
}
