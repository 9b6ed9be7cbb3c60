/*
 * Implements the preset entries that trade values with a bill's categories, fee earners and
 * counsel, the rate entry, and the container that owns the lists. Assign, LoadSettings and
 * SaveSettings run the TkrPreset version first and then treat the class's own fields, so a new
 * field has to be added to all three, and to the copy and swap methods where the class has them.
 * The container fills itself with example entries on construction and hands out a list by its enum
 * value through the common base interface. The name table near the end is indexed by the same
 * enum.
 */
#include "reference/presets/presets.h"

#include "core/framework/transfer.h"
#include "core/model/category.h"
#include "core/model/rateclass.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"

#include <initializer_list>

namespace {

// Child element names, used for both reading and writing. After a change here, values saved under
// the old name count as missing and the defaults in LoadSettings take their place without an
// error.
constexpr char KeyCLS[] = "CLS";
constexpr char KeyDescription2[] = "Description2";
constexpr char KeyDescription3[] = "Description3";
constexpr char KeyInitials[] = "Initials";
// Shared by fee earners and counsel; the two cannot clash, as an entry writes into an element of
// its own.
constexpr char KeyFurtherInfo[] = "FurtherInfo";
constexpr char KeyExportDescription[] = "ExportDescription";
constexpr char KeyAccountNumber[] = "AccountNumber";
constexpr char KeyLeadingCounsel[] = "LeadingCounsel";

} // namespace

// TCategoryPreset

TCategoryPreset::TCategoryPreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TCategoryPreset::StaticClass()
{
    // The second template argument is the direct base class and the text is the class's own name;
    // both have to be adapted when this is copied for a new entry class.
    return kr::ClassInfoFor<TCategoryPreset, TkrPreset>("TCategoryPreset");
}
// Virtual, so a call through a TkrPreset pointer reports the derived class; StaticClass answers
// without an object.
const TkrClassInfo& TCategoryPreset::ClassType() const { return StaticClass(); }

// A source of another entry class still passes on its description, while the three fields below
// keep their values: assigning a fee earner to a category changes the name and leaves FCLS alone.
void TCategoryPreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TCategoryPreset*>(Source)) {
        FDescription2 = Other->FDescription2;
        FDescription3 = Other->FDescription3;
        FCLS = Other->FCLS;
    }
}

void TCategoryPreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    // A missing or unreadable flag reads as true. SaveSettings writes the flag whatever its value,
    // so a stored false survives saving and loading.
    FCLS = kr::ReadPresetBool(ParentNode, KeyCLS, true);
    FDescription2 = kr::ReadPresetString(ParentNode, KeyDescription2);
    FDescription3 = kr::ReadPresetString(ParentNode, KeyDescription3);
}

void TCategoryPreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    WriteNodeBoolean(ParentNode, KeyCLS, FCLS);
    WriteNodeString(ParentNode, KeyDescription2, FDescription2);
    WriteNodeString(ParentNode, KeyDescription3, FDescription3);
}

// Overwrites the item with all four values, empty texts included. A null item, or one that is not
// a TCategory, is passed over and the caller is not told.
void TCategoryPreset::CopyToItem(TGridItem* Item)
{
    auto* Cat = dynamic_cast<TCategory*>(Item);
    if (!Cat)
        return;
    Cat->SetDescription(Description());
    Cat->SetDescription2(FDescription2);
    Cat->SetDescription3(FDescription3);
    Cat->SetCLS(FCLS);
    // Follows the setters and concerns just the two extra descriptions; the name and the flag have
    // no such call.
    Cat->ClearDataInternal(cgcDesc2);
    Cat->ClearDataInternal(cgcDesc3);
}

void TCategoryPreset::CopyFromItem(TGridItem* Item)
{
    const auto* Cat = dynamic_cast<const TCategory*>(Item);
    if (!Cat)
        return;
    SetDescription(Cat->Description());
    FDescription2 = Cat->Description2();
    FDescription3 = Cat->Description3();
    FCLS = Cat->CLS();
}

// Exchanges through a temporary entry, because CopyToItem overwrites the item. With "Partner" here
// and "Clerk" in the item, Old takes "Clerk", the item becomes "Partner", and this entry then
// takes "Clerk" from Old.
void TCategoryPreset::SwapWithItem(TGridItem* Item)
{
    auto* Cat = dynamic_cast<TCategory*>(Item);
    if (!Cat)
        return;
    TCategoryPreset Old;
    Old.CopyFromItem(Cat);
    CopyToItem(Cat);
    SetDescription(Old.Description());
    FDescription2 = Old.FDescription2;
    FDescription3 = Old.FDescription3;
    FCLS = Old.FCLS;
}

// TFeeEarnerPreset

TFeeEarnerPreset::TFeeEarnerPreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TFeeEarnerPreset::StaticClass()
{
    return kr::ClassInfoFor<TFeeEarnerPreset, TkrPreset>("TFeeEarnerPreset");
}
const TkrClassInfo& TFeeEarnerPreset::ClassType() const { return StaticClass(); }

void TFeeEarnerPreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TFeeEarnerPreset*>(Source)) {
        FInitials = Other->FInitials;
        FFurtherInfo = Other->FFurtherInfo;
    }
}

// Replaces what the entry held: a missing element empties the field and does not keep the earlier
// text.
void TFeeEarnerPreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    FInitials = kr::ReadPresetString(ParentNode, KeyInitials);
    FFurtherInfo = kr::ReadPresetString(ParentNode, KeyFurtherInfo);
}

void TFeeEarnerPreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    WriteNodeString(ParentNode, KeyInitials, FInitials);
    WriteNodeString(ParentNode, KeyFurtherInfo, FFurtherInfo);
}

void TFeeEarnerPreset::CopyToItem(TGridItem* Item)
{
    auto* FE = dynamic_cast<TFeeEarner*>(Item);
    if (!FE)
        return;
    FE->SetDescription(Description());
    FE->SetInitials(FInitials);
    FE->SetFurtherRelevantInfo(FFurtherInfo);
    FE->ClearDataInternal(cgcInitials);
}

// Takes the initials as the item reports them. Where the item stores none and derives them from
// its name, the entry receives the derived text as a plain value, which no longer follows a later
// change of name.
void TFeeEarnerPreset::CopyFromItem(TGridItem* Item)
{
    const auto* FE = dynamic_cast<const TFeeEarner*>(Item);
    if (!FE)
        return;
    SetDescription(FE->Description());
    FInitials = FE->Initials();
    FFurtherInfo = FE->FurtherRelevantInfo();
}

void TFeeEarnerPreset::SwapWithItem(TGridItem* Item)
{
    auto* FE = dynamic_cast<TFeeEarner*>(Item);
    if (!FE)
        return;
    // The item's values are all read before any is set: its initials follow
    // its name when none are stored, and would follow the new name.
    TFeeEarnerPreset Old;
    Old.CopyFromItem(FE);
    CopyToItem(FE);
    // The item already holds this entry's former values at this point, so the rest has to come
    // from Old; reading the item again would give the entry its own values back.
    SetDescription(Old.Description());
    FInitials = Old.FInitials;
    FFurtherInfo = Old.FFurtherInfo;
}

// TCounselPreset

TCounselPreset::TCounselPreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TCounselPreset::StaticClass()
{
    return kr::ClassInfoFor<TCounselPreset, TkrPreset>("TCounselPreset");
}
const TkrClassInfo& TCounselPreset::ClassType() const { return StaticClass(); }

void TCounselPreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TCounselPreset*>(Source)) {
        FExportDescription = Other->FExportDescription;
        FAccountNumber = Other->FAccountNumber;
        FLeadingCounsel = Other->FLeadingCounsel;
        FFurtherInfo = Other->FFurtherInfo;
    }
}

void TCounselPreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    FExportDescription = kr::ReadPresetString(ParentNode, KeyExportDescription);
    FAccountNumber = kr::ReadPresetString(ParentNode, KeyAccountNumber);
    // A missing flag reads as false here, the opposite of the CLS flag of a category.
    FLeadingCounsel = kr::ReadPresetBool(ParentNode, KeyLeadingCounsel, false);
    FFurtherInfo = kr::ReadPresetString(ParentNode, KeyFurtherInfo);
}

void TCounselPreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    WriteNodeString(ParentNode, KeyExportDescription, FExportDescription);
    WriteNodeString(ParentNode, KeyAccountNumber, FAccountNumber);
    WriteNodeBoolean(ParentNode, KeyLeadingCounsel, FLeadingCounsel);
    WriteNodeString(ParentNode, KeyFurtherInfo, FFurtherInfo);
}

void TCounselPreset::CopyToItem(TGridItem* Item)
{
    auto* C = dynamic_cast<TCounsel*>(Item);
    if (!C)
        return;
    C->SetDescription(Description());
    C->SetExportDescription(FExportDescription);
    C->SetAccountNumber(FAccountNumber);
    C->SetLeader(FLeadingCounsel);
    C->SetFurtherInfo(FFurtherInfo);
    // Done for the export name and the account number once both are set; the other three values
    // need no call here.
    C->ClearDataInternal(cgcExportDesc);
    C->ClearDataInternal(cgcLSCAccount);
}

// An export name that the item derives from its name arrives here as ordinary text and is stored
// as such, as with the initials of a fee earner.
void TCounselPreset::CopyFromItem(TGridItem* Item)
{
    const auto* C = dynamic_cast<const TCounsel*>(Item);
    if (!C)
        return;
    SetDescription(C->Description());
    FExportDescription = C->ExportDescription();
    FAccountNumber = C->AccountNumber();
    FLeadingCounsel = C->Leader();
    FFurtherInfo = C->FurtherInfo();
}

void TCounselPreset::SwapWithItem(TGridItem* Item)
{
    auto* C = dynamic_cast<TCounsel*>(Item);
    if (!C)
        return;
    // Read first, as for fee earners: the export name follows the name when
    // none is stored.
    TCounselPreset Old;
    Old.CopyFromItem(C);
    CopyToItem(C);
    SetDescription(Old.Description());
    FExportDescription = Old.FExportDescription;
    FAccountNumber = Old.FAccountNumber;
    FLeadingCounsel = Old.FLeadingCounsel;
    FFurtherInfo = Old.FFurtherInfo;
}

// TRatesPreset

TRatesPreset::TRatesPreset(TGridObject* aParent)
    : TkrPreset(aParent), FrLO(std::make_unique<TRatesClassUnit>(nullptr, rcRLO)),
      FAdvocacy(std::make_unique<TRatesClassUnit>(nullptr, rcAdvocacy)),
      FTC(std::make_unique<TRatesClassUnit>(nullptr, rcTC)), FLI(std::make_unique<TRatesClassUnit>(nullptr, rcLI)),
      FLO(std::make_unique<TRatesClassUnit>(nullptr, rcLO)),
      FHourly(std::make_unique<TRatesClassUnit>(nullptr, rcPreparation)),
      FCounsel(std::make_unique<TRatesClassUnit>(nullptr, rcCounsel)),
      FTW(std::make_unique<TRatesClassUnit>(nullptr, rcTW)), FEmail(std::make_unique<TRatesClassUnit>(nullptr, rcEmail))
{
}

// Defined where rateclass.h has been included, since destroying the unique_ptr members needs the
// complete TRatesClassUnit.
TRatesPreset::~TRatesPreset() = default;

const TkrClassInfo& TRatesPreset::StaticClass() { return kr::ClassInfoFor<TRatesPreset, TkrPreset>("TRatesPreset"); }
const TkrClassInfo& TRatesPreset::ClassType() const { return StaticClass(); }

// The one table that pairs the element names with the nine rate units; Assign, LoadSettings and
// SaveSettings all walk it, so a new unit needs a row here to be copied and stored. The pointers
// stay owned by this entry and must not outlive it. They allow changes to the units even though
// the method is const.
std::array<std::pair<const char*, TRatesClassUnit*>, 9> TRatesPreset::Units() const
{
    return {{{"Hourly", FHourly.get()},
             {"Advocacy", FAdvocacy.get()},
             {"Counsel", FCounsel.get()},
             {"TW", FTW.get()},
             {"TC", FTC.get()},
             {"LO", FLO.get()},
             {"LI", FLI.get()},
             {"RLO", FrLO.get()},
             {"Email", FEmail.get()}}};
}

void TRatesPreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    const auto* Other = dynamic_cast<const TRatesPreset*>(Source);
    if (!Other)
        return;
    // Both arrays come from the same method and so have the same order: index 3 is "TW" on either
    // side. The values are copied between units, and each entry keeps its own unit objects.
    const auto Mine = Units();
    const auto Theirs = Other->Units();
    for (size_t i = 0; i < Mine.size(); ++i)
        Mine[i].second->AssignValues(*Theirs[i].second);
}

void TRatesPreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    // A missing child leaves its unit as it was, unlike the text fields of the other entries,
    // which are reset. In a newly made entry that means the state given by the constructor.
    for (const auto& [Name, Unit] : Units())
        if (const TXmlNode Child = ParentNode.FindChild(QLatin1StringView(Name)))
            Unit->LoadSettings(Child);
}

void TRatesPreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    // Appends nine children in table order, with no search for existing ones, so ParentNode should
    // be an element that this entry has not yet been saved into.
    for (const auto& [Name, Unit] : Units())
        Unit->SaveSettings(ParentNode.AppendChild(QLatin1StringView(Name)));
}

// TkrPresets

TkrPresets::TkrPresets(TGridObject* aParent) : TkrPresetsBase(aParent) { DefaultSettings(); }

TkrPresets::~TkrPresets() = default;

const TkrClassInfo& TkrPresets::StaticClass() { return kr::ClassInfoFor<TkrPresets, TkrPresetsBase>("TkrPresets"); }
const TkrClassInfo& TkrPresets::ClassType() const { return StaticClass(); }

// Gives one interface to lists of different entry classes, so code that loads, saves or edits a
// list needs no knowledge of its class. The reference is to the container's own list: changes take
// effect at once, and it is valid as long as the container.
TkrPresetListBase& TkrPresets::List(TPresetType Kind)
{
    switch (Kind) {
    case ptAtts: return Attendances();
    case ptDisbs: return Disbursements();
    case ptParties: return Parties();
    case ptPartyStatus: return PartyStatus();
    case ptCategories: return FCategories;
    case ptGrades: return FGrades;
    case ptFeeEarners: return FFeeEarners;
    case ptCounsel: return FCounsel;
    case ptRates: return FRates;
    case ptCertificates: return Certificates();
    case ptCertificateGroups: return CertificateGroups();
    case ptPhases: return AutoPhases();
    case ptTasks: return AutoTasks();
    case ptActivities: return AutoActivities();
    case ptExpenses: return AutoExpenses();
    case ptAutoCodesGeneral: return AutoCodesGeneral();
    case ptAutoCodesProc: return AutoCodesProcStep();
    case ptAutoCodesParty: return AutoCodesParty();
    case ptAdditionalInfo: return AutoCodesAdditionalInfo();
    case ptSASHearingTypes: return SASHearingTypes();
    case ptNOCInstruments: return NOCInstruments();
    case ptCaseTypes: return CaseTypes();
    case ptAttsLocations: return AttsLocations();
    case ptDisbsLocations: return DisbsLocations();
    case ptNOCPresets: return NOCPresets();
    case ptNOCCOPPresets: return NOCCOPPresets();
    case ptDisbTypePresets: return DisbTypes();
    }
    // Reached when Kind matches none of the cases. A new enum value without a case would therefore
    // silently work on the attendances.
    return Attendances();
}

// Run by the constructor. The default methods in this file append without clearing, so Clear has
// to come first on a container in use: a second run on its own would turn the 13 categories into
// 26.
void TkrPresets::DefaultSettings()
{
    DefaultCategories();
    DefaultFeeEarners();
    DefaultGrades();
    DefaultCounsel();
    DefaultRates();
    DefaultParties();
    DefaultAttendances();
    DefaultDisbursements();
    DefaultPartyStatus();
    DefaultAutoCodesGeneral();
    DefaultAutoCodesProcStep();
    DefaultAutoCodesParty();
    DefaultAutoCodesAdditionalInfo();
    DefaultSASHearingTypes();
    DefaultNOCInstruments();
    DefaultCaseTypes();
    DefaultAttsLocations();
    DefaultDisbsLocations();
    DefaultCertificates();
    DefaultCertificateGroups();
    DefaultFixedFees();
    SetEnableAutoPhases(true);
    SetEnableAutoTasks(true);
    SetEnableAutoActivities(true);
    SetEnableAutoExpenses(true);
    SetEnableDisbTypes(true);
    DefaultAutoPhases();
    DefaultAutoTasks();
    DefaultAutoActivities();
    DefaultAutoExpenses();
}

void TkrPresets::DefaultCategories()
{
    for (const char* Name : {"Partner", "Assistant Solicitor", "Trainee Solicitor", "Legal Executive", "Paralegal",
                             "Clerk", "Costs Lawyer", "Costs Draftsman"}) {
        TCategoryPreset* Cat = FCategories.AddNew();
        Cat->SetDescription(QString::fromLatin1(Name));
        // Set explicitly for these eight names; the five added by the next loop keep the flag that
        // a new TCategoryPreset starts with.
        Cat->SetCLS(false);
    }
    for (const char* Name : {"Legal Aid", "Panel Member", "Non-Panel Member", "LA Rate A", "LA Rate B"})
        FCategories.AddNew()->SetDescription(QString::fromLatin1(Name));
}

void TkrPresets::DefaultFeeEarners()
{
    TFeeEarnerPreset* FE = FFeeEarners.AddNew();
    FE->SetDescription(QStringLiteral("Alex Brook Carter"));
    FE->SetInitials(QStringLiteral("ABC"));
}

// Grades use the category entry class, so they are stored with the same fields and can be applied
// to a TCategory as well.
void TkrPresets::DefaultGrades()
{
    for (const char* Name : {"Grade A", "Grade B", "Grade C", "Grade D"}) {
        TCategoryPreset* Grade = FGrades.AddNew();
        Grade->SetDescription(QString::fromLatin1(Name));
        Grade->SetCLS(false);
    }
}

void TkrPresets::DefaultCounsel()
{
    TCounselPreset* C = FCounsel.AddNew();
    C->SetDescription(QStringLiteral("Morgan Ellis"));
    C->SetAccountNumber(QStringLiteral("12345678"));
}

// Amounts are given in pence: 7785 is 77.85 pounds and 470 is 4.70. Seven of the nine units are
// set; RLO and Email stay as constructed.
void TkrPresets::DefaultRates()
{
    TRatesPreset* R = FRates.AddNew();
    R->SetDescription(QStringLiteral("Example"));
    R->Hourly().StoreAmount(Currency::FromPence(7785));
    R->Advocacy().StoreAmount(Currency::FromPence(7785));
    R->Counsel().StoreAmount(Currency::FromPence(4125));
    R->TW().StoreAmount(Currency::FromPence(3575));
    R->TC().StoreAmount(Currency::FromPence(470));
    R->LO().StoreAmount(Currency::FromPence(470));
    R->LI().StoreAmount(Currency::FromPence(235));
}

// Destroys the entries, so pointers obtained earlier from AddNew, Items or Preset are invalid
// afterwards. The lists stay empty until they are loaded or DefaultSettings is run.
void TkrPresets::Clear()
{
    ClearBaseLists();
    // The element type is spelled out because the lists are different template instances, whose
    // addresses have no common type to deduce. A further list owned by this class has to be added
    // here.
    for (TkrPresetListBase* L : std::initializer_list<TkrPresetListBase*>{&FCategories, &FFeeEarners, &FGrades,
                                                                         &FCounsel, &FRates})
        L->Clear();
}

// Names of the kinds

namespace {

struct KindNames
{
    // The name returned by PresetListElement. The spellings are not uniform ("AutoPhases" but
    // "AutoTask"), so they cannot be derived from the enum or from the list's accessor.
    const char* Element;
    const char* Word; // empty: no exchange file
};

// Indexed by TPresetType, so the rows must keep the order of the enum. One row too many does not
// compile, but a row left out does: the names after it move up one kind and the last kind gets
// null pointers.
constexpr KindNames KindTable[PresetTypeCount] = {
    {"Attendances", "Attendance"},
    {"Disbursements", "Disbursement"},
    {"Parties", "Party"},
    {"PartyStatus", "Party Status"},
    {"Categories", "Category"},
    {"Grades", "Grade"},
    {"FeeEarners", "Fee Earner"},
    {"Counsel", "Counsel"},
    {"Rates", "Rates"},
    {"Certificates", ""},
    {"CertificateGroups", ""},
    {"AutoPhases", "Phase"},
    {"AutoTask", "Task"},
    {"AutoActivity", "Activity"},
    {"AutoExpense", "Expense"},
    {"AutoCodesGeneral", ""},
    {"AutoCodesProcStep", ""},
    {"AutoCodesParty", ""},
    {"AutoCodesAdditionalInfo", ""},
    {"SASHearingTypes", ""},
    {"NOCInstruments", ""},
    {"CaseTypes", "Case Types"},
    {"AttsLocations", "Attendance Location"},
    {"DisbsLocations", "Disbursement Location"},
    {"NOCPresets", "Notice of Commencement"},
    {"NOCCOPPresets", ""},
    {"DisbType", "Disbursement Type"},
};

} // namespace

// A kind at or past PresetTypeCount gives an empty string, so the table is not read beyond its
// end.
QString kr::PresetListElement(TPresetType Kind)
{
    return Kind < PresetTypeCount ? QString::fromLatin1(KindTable[Kind].Element) : QString();
}

// Empty for a kind past the table and also for one that has no exchange file, such as
// ptCertificates; callers can test the result to tell whether a kind can be exchanged.
QString kr::PresetKindWord(TPresetType Kind)
{
    return Kind < PresetTypeCount ? QString::fromLatin1(KindTable[Kind].Word) : QString();
}

// Meant for kinds with a word: ptPartyStatus puts "Party Status" between the two fixed parts. An
// empty word would leave two spaces in a row and the same text for all such kinds.
QString kr::PresetExchangeComment(TPresetType Kind)
{
    return QStringLiteral("Karvell Exported ") + PresetKindWord(Kind) + QStringLiteral(" Presets");
}

// Built from the comment text, so the file name and the comment change together; the name contains
// spaces and no folder.
QString kr::PresetExchangeFileName(TPresetType Kind) { return PresetExchangeComment(Kind) + QStringLiteral(".xml"); }
