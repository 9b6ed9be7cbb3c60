/*
 * Turns the entries of the preset lists into XML elements and back, and holds the small rules each
 * kind of entry adds. An entry class handles its own fields and calls its base class first, so one
 * element carries the fields of the whole class chain side by side. SavePresetList writes a list
 * as a count followed by numbered item elements; LoadPresetList asks for the same names and throws
 * when one is missing. Single fields are more lenient: the ReadPreset functions fall back to a
 * default when an element is absent or, for numbers and flags, unreadable.
 */
#include "reference/presets/presetentries.h"

#include "core/framework/krexceptions.h"
#include "core/framework/stacktext.h"
#include "core/framework/textconvert.h"
#include "core/framework/transfer.h"
#include "reference/codetables/phasetaskactivity.h"
#include "reference/presets/presetsbase.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The names of the entry fields, written once for reader and writer.
constexpr char KeyDescription[] = "Description";
// These texts are part of the file format. Changing one makes fields in existing files count as
// absent, and they then load as their defaults without an error.
constexpr char KeyValue[] = "Value";
constexpr char KeyPhaseID[] = "PhaseID";
constexpr char KeyCode[] = "Code";
constexpr char KeyCourtFee[] = "CourtFee";
constexpr char KeyDCCFee[] = "DCCFee";
constexpr char KeyDCCCosts[] = "DCCCosts";
// Used for plain lists and also inside a certificate group, where it stands beside the group's own
// fields.
constexpr char KeyCount[] = "Count";
constexpr char KeyJoin[] = "Join";
constexpr char KeyPostAssessment[] = "PostAssessment";
constexpr char KeyCheckBox[] = "CheckBox";
constexpr char KeyDataBox[] = "DataBox";
constexpr char KeyDataType[] = "DataType";
constexpr char KeyDisbGroupID[] = "DisbGroupID";

// The element of a list's entry: "Item" and its index.
kr::TNumberedName ItemName(int Index) { return kr::TNumberedName("Item", Index); }

// Zero and negative amounts show as an empty text, so a notice without a fee has a blank box
// instead of "0.00".
QString NOCAmountStr(Currency Value) { return Value > Currency() ? Value.ToFixedText(2) : QString(); }

// Reads into a local first, so text that is not an amount leaves the field as it was.
void SetNOCAmountStr(Currency& Field, const QString& Text)
{
    Currency Read;
    if (Currency::TryParsePlain(Text.trimmed(), Read))
        Field = Read;
}

} // namespace

// Values of the entry elements

QString kr::ReadPresetString(TXmlNode Node, QAnyStringView Name, const QString& Default)
{
    // The default stands for a missing element only. An element that is there but empty gives an
    // empty string.
    const TXmlNode Child = Node.FindChild(Name);
    return Child ? Child.Text() : Default;
}

// Accepts the words in any case and otherwise a number: "-1" and "1" are true, "0" is false. Text
// that is neither, such as "yes", gives the default.
bool kr::ReadPresetBool(TXmlNode Node, QAnyStringView Name, bool Default)
{
    const TXmlNode Child = Node.FindChild(Name);
    if (!Child)
        return Default;
    const QString Text = Child.Text().trimmed();
    if (Text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (Text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool Ok = false;
    const double Number = Text.toDouble(&Ok);
    return Ok ? Number != 0 : Default;
}

int32_t kr::ReadPresetInt(TXmlNode Node, QAnyStringView Name, int32_t Default)
{
    const TXmlNode Child = Node.FindChild(Name);
    if (!Child)
        return Default;
    bool Ok = false;
    // Whole numbers only. "12.5" and values beyond 32 bits fail the conversion and give the
    // default.
    const int32_t Value = Child.Text().trimmed().toInt(&Ok);
    return Ok ? Value : Default;
}

Currency kr::ReadPresetMoney(TXmlNode Node, QAnyStringView Name, Currency Default)
{
    const TXmlNode Child = Node.FindChild(Name);
    if (!Child)
        return Default;
    const QString Text = Child.Text().trimmed();
    Currency Value;
    // The plain form is tried first because it needs no binary fraction; the floating-point route
    // below is only for texts it refuses.
    if (Currency::TryParsePlain(Text, Value))
        return Value;
    // Older files hold floating-point texts ("1.2205e+03").
    bool Ok = false;
    const double Number = Text.toDouble(&Ok);
    // Money is held as a 64-bit count of ten-thousandths, so this is two to the 63rd of them in
    // pounds, about 922 million million. The limit itself no longer fits, hence the "greater or
    // equal" below.
    constexpr double MoneyLimit = 9223372036854775808.0 / 10000.0;
    if (!Ok || !std::isfinite(Number) || std::fabs(Number) >= MoneyLimit)
        return Default;
    return Currency::FromDouble(Number);
}

QString kr::PresetMoneyText(Currency Value) { return Value.ToPlainText(0); }

// The count goes first and the items are numbered from 0 without gaps, which is what
// LoadPresetList relies on.
void kr::SavePresetList(const TkrPresetListBase& List, TXmlNode Node)
{
    WriteNodeString(Node, KeyCount, QString::number(List.Count()));
    for (int i = 0; i < List.Count(); ++i)
        List.Preset(i)->SaveSettings(Node.AppendChild(ItemName(i).View()));
}

// Looks up the numbered items together. Callers index the result by item number and must stop at
// the first null node, since the list can be shorter than Count. With a count of 5 and three
// children, names 0 to 2 are looked up and a null node is added as number 3. A negative count
// gives an empty list.
QList<TXmlNode> kr::FindPresetItems(TXmlNode Node, int32_t Count)
{
    // With every child one of the items asked for, the next item is missing.
    const int32_t Asked = std::clamp(Count, 0, Node.ChildCount());
    // Names owns the texts and Views only points to them. The space is reserved beforehand so that
    // the vector does not move its elements while views to them exist, and Names has to live until
    // FindEach is done.
    std::vector<kr::TNumberedName> Names;
    Names.reserve(size_t(Asked));
    QList<QAnyStringView> Views;
    Views.reserve(Asked);
    for (int32_t i = 0; i < Asked; ++i)
        Views.append(Names.emplace_back("Item", i).View());
    QList<TXmlNode> Found = Node.FindEach(Views);
    // Stands for the first item not looked up, so that a caller finds a missing item instead of
    // running past the end.
    if (Count > Asked)
        Found.append(TXmlNode());
    return Found;
}

void kr::LoadPresetList(TkrPresetListBase& List, TXmlNode Node)
{
    // The old entries go before anything is read. If an item is missing, the exception leaves the
    // list with the items read up to then.
    List.Clear();
    const int32_t Count = ReadPresetInt(Node, KeyCount, 0);
    const QList<TXmlNode> Items = FindPresetItems(Node, Count);
    for (int32_t i = 0; i < Count; ++i) {
        const TXmlNode Item = Items[i];
        // A count larger than the items present is an error in the file, not a shorter list; the
        // message gives the index and the element's name.
        if (!Item)
            throw EkrException(QStringLiteral("Missing item ") + QString::number(i) + QStringLiteral(" of ") +
                                   Node.Name(),
                               QString());
        List.AddNew()->LoadSettings(Item);
    }
}

// TkrPreset

TkrPreset::TkrPreset(TGridObject* aParent) : TkrObj(aParent) {}

// The template arguments name the class and its direct base, and the text is its name. ClassType
// returns the same record through an object. Each entry class below repeats the pair and must name
// its own base.
const TkrClassInfo& TkrPreset::StaticClass() { return kr::ClassInfoFor<TkrPreset, TkrObj>("TkrPreset"); }
const TkrClassInfo& TkrPreset::ClassType() const { return StaticClass(); }

void TkrPreset::Assign(const TGridItem* Source)
{
    TkrObj::Assign(Source);
    // The cast decides what can be copied: from a source of an unrelated class the description is
    // not taken. Derived classes repeat the pattern for their own fields, so assigning between two
    // kinds copies just the part they share.
    if (const auto* Other = dynamic_cast<const TkrPreset*>(Source))
        FDescription = Other->FDescription;
}

void TkrPreset::LoadSettings(TXmlNode ParentNode) { FDescription = kr::ReadPresetString(ParentNode, KeyDescription); }
void TkrPreset::SaveSettings(TXmlNode ParentNode) const { WriteNodeString(ParentNode, KeyDescription, FDescription); }

// Presets take no part in copying to, from or with another item; these three do nothing.
void TkrPreset::CopyToItem(TGridItem*) {}
void TkrPreset::CopyFromItem(TGridItem*) {}
void TkrPreset::SwapWithItem(TGridItem*) {}

// TValuePreset

TValuePreset::TValuePreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TValuePreset::StaticClass()
{
    return kr::ClassInfoFor<TValuePreset, TkrPreset>("TValuePreset");
}
const TkrClassInfo& TValuePreset::ClassType() const { return StaticClass(); }

// Splits at the first equals sign only, so "A=b=c" gives the description "A" and the value "b=c".
// A line without one becomes the value, with an empty description.
void TValuePreset::ValuePairs(const QString& Line)
{
    const qsizetype Equals = Line.indexOf(QLatin1Char('='));
    SetDescription(Equals < 0 ? QString() : Line.left(Equals));
    FValue = Equals < 0 ? Line : Line.mid(Equals + 1);
}

void TValuePreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TValuePreset*>(Source))
        FValue = Other->FValue;
}

void TValuePreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    FValue = kr::ReadPresetString(ParentNode, KeyValue);
}

void TValuePreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    WriteNodeString(ParentNode, KeyValue, FValue);
}

// TPhaseValuePreset

TPhaseValuePreset::TPhaseValuePreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TPhaseValuePreset::StaticClass()
{
    return kr::ClassInfoFor<TPhaseValuePreset, TkrPreset>("TPhaseValuePreset");
}
const TkrClassInfo& TPhaseValuePreset::ClassType() const { return StaticClass(); }

// Only the phase number is stored. The text is looked up for the given bill each time, and
// SetPhase turns it back into a number.
QString TPhaseValuePreset::Phase(const kr::CodingBill* Bill) const { return kr::PhaseStr(FPhaseID, Bill); }
void TPhaseValuePreset::SetPhase(const QString& Value, const kr::CodingBill* Bill)
{
    FPhaseID = kr::PhaseIndex(Value, Bill);
}

void TPhaseValuePreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TPhaseValuePreset*>(Source))
        FPhaseID = Other->FPhaseID;
}

void TPhaseValuePreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    FPhaseID = kr::ReadPresetInt(ParentNode, KeyPhaseID, 0);
    // Files may hold 25 for the phase that is now 130. The change is made only on reading, so the
    // next save writes 130.
    if (FPhaseID == 25)
        FPhaseID = 130;
}

void TPhaseValuePreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    WriteNodeString(ParentNode, KeyPhaseID, QString::number(FPhaseID));
}

// TTaskActivityValuePreset and its three kinds

TTaskActivityValuePreset::TTaskActivityValuePreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TTaskActivityValuePreset::StaticClass()
{
    return kr::ClassInfoFor<TTaskActivityValuePreset, TkrPreset>("TTaskActivityValuePreset");
}
const TkrClassInfo& TTaskActivityValuePreset::ClassType() const { return StaticClass(); }

// The common base has no code table to look in: its text is empty and setting one has no effect.
// The task, activity and expense classes override both and keep only the code.
QString TTaskActivityValuePreset::DisplayDesc(const kr::CodingBill*) const { return QString(); }
void TTaskActivityValuePreset::SetDisplayDesc(const QString&) {}

void TTaskActivityValuePreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TTaskActivityValuePreset*>(Source))
        FCode = Other->FCode;
}

void TTaskActivityValuePreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    FCode = kr::ReadPresetString(ParentNode, KeyCode);
}

void TTaskActivityValuePreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    WriteNodeString(ParentNode, KeyCode, FCode);
}

TTaskValuePreset::TTaskValuePreset(TGridObject* aParent) : TTaskActivityValuePreset(aParent) {}
const TkrClassInfo& TTaskValuePreset::StaticClass()
{
    return kr::ClassInfoFor<TTaskValuePreset, TTaskActivityValuePreset>("TTaskValuePreset");
}
const TkrClassInfo& TTaskValuePreset::ClassType() const { return StaticClass(); }
// The description is worked from the code for the given bill, while the setter finds the code from
// the description and stores nothing else.
QString TTaskValuePreset::DisplayDesc(const kr::CodingBill* Bill) const { return kr::TaskDescription(Code(), Bill); }
void TTaskValuePreset::SetDisplayDesc(const QString& Value) { SetCode(kr::TaskCode(Value)); }

TActivityValuePreset::TActivityValuePreset(TGridObject* aParent) : TTaskActivityValuePreset(aParent) {}
const TkrClassInfo& TActivityValuePreset::StaticClass()
{
    return kr::ClassInfoFor<TActivityValuePreset, TTaskActivityValuePreset>("TActivityValuePreset");
}
const TkrClassInfo& TActivityValuePreset::ClassType() const { return StaticClass(); }
QString TActivityValuePreset::DisplayDesc(const kr::CodingBill* Bill) const
{
    // Activity codes are looked up in the current mode, so the text shown can change with the mode
    // while the stored code stays.
    return kr::ActivityDescription(Code(), kr::ptaCurrentMode, Bill);
}
void TActivityValuePreset::SetDisplayDesc(const QString& Value) { SetCode(kr::ActivityCode(Value)); }

TExpenseValuePreset::TExpenseValuePreset(TGridObject* aParent) : TTaskActivityValuePreset(aParent) {}
const TkrClassInfo& TExpenseValuePreset::StaticClass()
{
    return kr::ClassInfoFor<TExpenseValuePreset, TTaskActivityValuePreset>("TExpenseValuePreset");
}
const TkrClassInfo& TExpenseValuePreset::ClassType() const { return StaticClass(); }
// Expenses use the same lookup as activities in both directions; the classes differ in their type,
// not in how codes are resolved.
QString TExpenseValuePreset::DisplayDesc(const kr::CodingBill* Bill) const
{
    return kr::ActivityDescription(Code(), kr::ptaCurrentMode, Bill);
}
void TExpenseValuePreset::SetDisplayDesc(const QString& Value) { SetCode(kr::ActivityCode(Value)); }

// TNOCPreset

TNOCPreset::TNOCPreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TNOCPreset::StaticClass() { return kr::ClassInfoFor<TNOCPreset, TkrPreset>("TNOCPreset"); }
const TkrClassInfo& TNOCPreset::ClassType() const { return StaticClass(); }

// The text versions of the three amounts share two helpers, so they have the same rules: blank for
// nothing to charge, and no change on unreadable input.
QString TNOCPreset::COurtFeeStr() const { return NOCAmountStr(FCourtFee); }
void TNOCPreset::SetCOurtFeeStr(const QString& Value) { SetNOCAmountStr(FCourtFee, Value); }
QString TNOCPreset::DCCFeeStr() const { return NOCAmountStr(FDCCFee); }
void TNOCPreset::SetDCCFeeStr(const QString& Value) { SetNOCAmountStr(FDCCFee, Value); }
QString TNOCPreset::DCCCostsStr() const { return NOCAmountStr(FDCCCosts); }
void TNOCPreset::SetDCCCostsStr(const QString& Value) { SetNOCAmountStr(FDCCCosts, Value); }

void TNOCPreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TNOCPreset*>(Source)) {
        FCourtFee = Other->FCourtFee;
        FDCCFee = Other->FDCCFee;
        FDCCCosts = Other->FDCCCosts;
    }
}

void TNOCPreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    // An absent or unreadable amount becomes zero, also when the entry held another amount before
    // the load.
    FCourtFee = kr::ReadPresetMoney(ParentNode, KeyCourtFee, Currency());
    FDCCFee = kr::ReadPresetMoney(ParentNode, KeyDCCFee, Currency());
    FDCCCosts = kr::ReadPresetMoney(ParentNode, KeyDCCCosts, Currency());
}

void TNOCPreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    // Amounts are written with PresetMoneyText and not with the display text, which would drop
    // zero and negative values.
    WriteNodeString(ParentNode, KeyCourtFee, kr::PresetMoneyText(FCourtFee));
    WriteNodeString(ParentNode, KeyDCCFee, kr::PresetMoneyText(FDCCFee));
    WriteNodeString(ParentNode, KeyDCCCosts, kr::PresetMoneyText(FDCCCosts));
}

// TCertificateGrouping

TCertificateGrouping::TCertificateGrouping(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TCertificateGrouping::StaticClass()
{
    return kr::ClassInfoFor<TCertificateGrouping, TkrPreset>("TCertificateGrouping");
}
const TkrClassInfo& TCertificateGrouping::ClassType() const { return StaticClass(); }

// The entry holds no certificate text itself, only a description that serves as the key into the
// current presets. A change to the certificate there shows here at once, while renaming it on one
// side only breaks the link.
QString TCertificateGrouping::CertificateText() const
{
    // The first match wins, ignoring case. Without a match the result is an empty string, not an
    // error.
    for (const TValuePreset& Certificate : kr::CurrentPresets().Certificates())
        if (Certificate.Description().compare(Description(), Qt::CaseInsensitive) == 0)
            return Certificate.Value();
    return QString();
}

TDataAnswer TCertificateGrouping::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                   const QString& PostText, const QString& Obj,
                                                   const QString& Field, const QString& Format)
{
    // The one field added here; its name is compared exactly, with case. The text is escaped
    // before it goes out as RTF, and other fields are left to the base class.
    if (Field == QLatin1String("CERTIFICATETEXT"))
        return TDataAnswer::RTF(RTFEscape(CertificateText(), Format));
    return TkrPreset::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

void TCertificateGrouping::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    const int32_t Join = kr::ReadPresetInt(ParentNode, KeyJoin, cjAnd);
    // Any value other than cjOr counts as cjAnd, so a number outside the enumeration never reaches
    // FJoin.
    FJoin = Join == cjOr ? cjOr : cjAnd;
    // The three flags are off when an element is absent.
    FPostAssessment = kr::ReadPresetBool(ParentNode, KeyPostAssessment, false);
    FCheckbox = kr::ReadPresetBool(ParentNode, KeyCheckBox, false);
    FDataBox = kr::ReadPresetBool(ParentNode, KeyDataBox, false);
}

void TCertificateGrouping::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    WriteNodeString(ParentNode, KeyJoin, QString::number(int(FJoin)));
    WriteNodeBoolean(ParentNode, KeyPostAssessment, FPostAssessment);
    WriteNodeBoolean(ParentNode, KeyCheckBox, FCheckbox);
    WriteNodeBoolean(ParentNode, KeyDataBox, FDataBox);
}

// TCertificateGroup

TCertificateGroup::TCertificateGroup(TGridObject* aParent) : TkrPreset(aParent) {}
TCertificateGroup::~TCertificateGroup() = default;

const TkrClassInfo& TCertificateGroup::StaticClass()
{
    return kr::ClassInfoFor<TCertificateGroup, TkrPreset>("TCertificateGroup");
}
const TkrClassInfo& TCertificateGroup::ClassType() const { return StaticClass(); }

bool TCertificateGroup::HasCertificates(TCertificateSection Section) const
{
    // csAll accepts the first entry there is. For csPost the entry must be marked post-assessment,
    // and for any other section it must not be. An empty group gives false for csAll too.
    for (const TCertificateGrouping& Entry : FCertList)
        if (Section == csAll || (Section == csPost) == Entry.PostAssessment())
            return true;
    return false;
}

namespace {

// The certificate names of older versions, brought up to date as a group
// is read.
void UpdateCertificateName(const TCertificateGroup& Group, std::unique_ptr<TCertificateGrouping>& Entry)
{
    struct Rename
    {
        const char* From;
        const char* To;
    };
    // Whole names are compared, so "CLS financial interest" does not catch the names starting with
    // "No". None of the new names appears on the left, so a group that was updated and saved is
    // not renamed again when it is read.
    static constexpr Rename Renames[] = {
        {"Work Pursuant to CLS Certificate", "Work Pursuant to Legal Aid Certificate"},
        {"No CLS financial interest", "No Legal Aid financial interest"},
        {"No CLS financial interest (minors)", "No Legal Aid financial interest (minors)"},
        {"CLS financial interest", "Legal Aid financial interest (general)"},
        {"Legal Aid financial interest", "Legal Aid financial interest (general)"},
    };
    // A copy, because the entry it comes from may be replaced further down.
    const QString Name = Entry->Description();
    // This one is compared with case, unlike the names in the table.
    if (Name == QLatin1String("Imdemnity Principle")) {
        Entry->SetDescription(QStringLiteral("Indemnity Principle"));
        return;
    }
    for (const Rename& R : Renames)
        if (Name.compare(QLatin1String(R.From), Qt::CaseInsensitive) == 0) {
            Entry->SetDescription(QString::fromLatin1(R.To));
            return;
        }
    // Applies only within the groups that IsCOPShortCertificateGroup recognises by description;
    // elsewhere "Payments on account" keeps its name.
    if (TkrPresetsBase::IsCOPShortCertificateGroup(Group.Description())
        && Name.compare(QLatin1String("Payments on account"), Qt::CaseInsensitive) == 0) {
        // The entry is replaced, not edited, so nothing read from the file carries over, the
        // post-assessment flag included. This is why the function takes the owning pointer by
        // reference.
        Entry = std::make_unique<TCertificateGrouping>();
        Entry->SetDescription(QStringLiteral("Payments on account (single figure)"));
        Entry->SetJoin(cjOr);
        Entry->SetCheckBox(true);
        Entry->SetDataBox(true);
    }
}

} // namespace

void TCertificateGroup::LoadSettings(TXmlNode ParentNode)
{
    // The description must be read before the loop: the renaming depends on the group's name, and
    // the error message quotes it.
    TkrPreset::LoadSettings(ParentNode);
    const int32_t Count = kr::ReadPresetInt(ParentNode, KeyCount, 0);
    // The items are children of the group's own element, next to its description and count, as
    // SaveSettings puts them.
    const QList<TXmlNode> Items = kr::FindPresetItems(ParentNode, Count);
    for (int32_t i = 0; i < Count; ++i) {
        const TXmlNode Item = Items[i];
        if (!Item)
            throw EkrException(QStringLiteral("Missing certificate ") + QString::number(i) +
                                   QStringLiteral(" of group ") + Description(),
                               QString());
        // The entry is held here until it is read and renamed, and only then handed to the list,
        // which takes ownership. If reading throws, the unfinished entry is freed. Entries are
        // added behind those already in FCertList, so the group should be a new one.
        auto Entry = std::make_unique<TCertificateGrouping>();
        Entry->LoadSettings(Item);
        UpdateCertificateName(*this, Entry);
        FCertList.Add(std::move(Entry));
    }
}

void TCertificateGroup::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    // Uses the general list writer on the same element, so the format matches what LoadSettings
    // reads.
    kr::SavePresetList(FCertList, ParentNode);
}

// TLocationPreset

TLocationPreset::TLocationPreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TLocationPreset::StaticClass()
{
    return kr::ClassInfoFor<TLocationPreset, TkrPreset>("TLocationPreset");
}
const TkrClassInfo& TLocationPreset::ClassType() const { return StaticClass(); }

void TLocationPreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TLocationPreset*>(Source))
        FDataType = Other->FDataType;
}

void TLocationPreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    const int32_t Value = kr::ReadPresetInt(ParentNode, KeyDataType, dtFiles);
    // The number is checked before the cast: only 0 up to DataTypeCount less one is taken over,
    // and anything else, such as -1, becomes dtFiles.
    FDataType = Value >= 0 && Value < DataTypeCount ? TkrDataType(Value) : dtFiles;
}

void TLocationPreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    // Saved as the number of the enumeration value, so reordering the enumeration would change the
    // meaning of existing files.
    WriteNodeString(ParentNode, KeyDataType, QString::number(int(FDataType)));
}

// TDisbTypePreset

TDisbTypePreset::TDisbTypePreset(TGridObject* aParent) : TkrPreset(aParent) {}

const TkrClassInfo& TDisbTypePreset::StaticClass()
{
    return kr::ClassInfoFor<TDisbTypePreset, TkrPreset>("TDisbTypePreset");
}
const TkrClassInfo& TDisbTypePreset::ClassType() const { return StaticClass(); }

void TDisbTypePreset::Assign(const TGridItem* Source)
{
    TkrPreset::Assign(Source);
    if (const auto* Other = dynamic_cast<const TDisbTypePreset*>(Source))
        FGroupID = Other->FGroupID;
}

void TDisbTypePreset::LoadSettings(TXmlNode ParentNode)
{
    TkrPreset::LoadSettings(ParentNode);
    // -2 marks an entry whose file has no readable group number, which keeps it apart from a
    // stored 0. The next save writes the -2 out like any other number.
    FGroupID = kr::ReadPresetInt(ParentNode, KeyDisbGroupID, -2);
}

void TDisbTypePreset::SaveSettings(TXmlNode ParentNode) const
{
    TkrPreset::SaveSettings(ParentNode);
    WriteNodeString(ParentNode, KeyDisbGroupID, QString::number(FGroupID));
}
