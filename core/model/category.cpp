/*
 * Keeps one fee-earner category and tells the bill about changes that reach beyond it. Grid text
 * enters through SaveCellData and its setters, and DataString turns the same fields back into
 * text. The rate-class settings go through two mappings, class to column and class to field, which
 * must agree. The budget rate is not a field here: it is read from and written to the rates of the
 * current bill's parts, at the category's list position. Renames, legal-aid changes and merges go
 * to the owning bill through TCategoryBill. Both loaders replace an out-of-range display value,
 * since those values index the text tables.
 */
#include "core/model/category.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"

namespace {

// Indexed by the ordinal of TRatesDisplay, and the table below by that of TRateClassDisplay, both
// for showing and for parsing. Reordering either the texts or the enum breaks the match.
const char* const CategoryDisplayTexts[] = {"When work is recorded", "Always", "Never"};
const char* const CategoryRateDisplayTexts[] = {"Always", "When not zero", "When different from Preparation",
                                                "When work is recorded", "Never"};

// The funding displays of a bill.
constexpr uint8_t CategoryBtAll = 0;
constexpr uint8_t CategoryBtCLS = 2;

// The rate-display columns by rate class (preparation 0 .. e-mail 12).
TkrGridCol CategoryRateColumn(int RateClass)
{
    switch (RateClass) {
    case 1: return cgcRateDisplayAdvocacy;
    case 2: return cgcRateDisplayCounsel;
    case 3: return cgcRateDisplayTW;
    case 4: return cgcRateDisplayTC;
    case 5: return cgcRateDisplayLO;
    case 6: return cgcRateDisplayLI;
    case 7: return cgcRateDisplayrLO;
    case 12: return cgcRateDisplayEmail;
    default: return cgcRateDisplayPreparation;
    }
}

// The rate class of a rate-display column, or -1.
int CategoryColumnRateClass(int ColType)
{
    // Classes 8 to 11 are left out because they have no column of their own: CategoryRateColumn
    // sends them to the preparation column, which class 0 already answers for. -1 tells callers
    // that the column is not a rate-display one.
    for (int RC : {0, 1, 2, 3, 4, 5, 6, 7, 12})
        if (CategoryRateColumn(RC) == ColType)
            return RC;
    return -1;
}

// A merge never hides rates that either category showed.
TRateClassDisplay CategoryMergedDisplay(TRateClassDisplay Own, TRateClassDisplay Theirs)
{
    if (Own == rcdNever)
        return Theirs;
    if (Own != rcdAlways && Theirs == rcdAlways)
        return rcdAlways;
    // Between two conditional settings the surviving category keeps its own: rcdNonZero merged
    // with rcdWork stays rcdNonZero.
    return Own;
}

} // namespace

TCategoryBill::~TCategoryBill() = default;

const TkrClassInfo& TCategory::StaticClass()
{
    return kr::ClassInfoFor<TCategory, TKRGlobal>("TCategory");
}
const TkrClassInfo& TCategory::ClassType() const { return StaticClass(); }

TCategory::TCategory(TGridObject* aParent) : TKRGlobal(aParent)
{
    SetUnique(true);
    // Without a current bill the cast gives null and FCLS keeps its initial false. A bill showing
    // all funding supplies its own default, one showing CategoryBtCLS forces true, and any other
    // display gives false.
    if (const auto* Bill = dynamic_cast<const TCategoryBill*>(WorkUI->CurrentBill())) {
        switch (Bill->ShowCLSIP()) {
        case CategoryBtAll: FCLS = Bill->GetDefaultIsCLS(); break;
        case CategoryBtCLS: FCLS = true; break;
        default: FCLS = false; break;
        }
    }
}

uint8_t TCategoryBill::ShowCLSIP() const { return CategoryBtAll; }
bool TCategoryBill::GetDefaultIsCLS() const { return false; }
bool TCategoryBill::CategoryHasEmbeddedDisbs(const QString&) const { return false; }
void TCategoryBill::UpdateEmbeddedDisbsForCategory(const QString&, bool) {}

// The default answer only passes the rename on, from the description before the merge to the one
// Into has now. A bill that overrides this has to see to the renaming itself.
void TCategoryBill::UpdateFEOnMergeCategories(TCategory* Into, TCategory*, const QString& OldDescription)
{
    UpdateDefaultCategories(OldDescription, Into->Description());
}

void TCategoryBill::UpdateRatesOnMergeCategories(TCategory*, TCategory*) {}
void TCategoryBill::UpdateDefaultCategories(const QString&, const QString&) {}

int TCategoryBill::CategoryPartCount() const { return 0; }

bool TCategoryBill::CategoryPartRates(int, int, TRates*& Rates) const
{
    // Cleared even though the answer is false, so a caller's pointer does not keep a value from an
    // earlier call.
    Rates = nullptr;
    return false;
}

// Looks up the owner by class name, then casts it to the interface. The result is null for a
// category outside a bill, so each caller tests it.
TCategoryBill* TCategory::OwningBill()
{
    return dynamic_cast<TCategoryBill*>(FindOwner(u"TBill"));
}

// Budget rate

Currency TCategory::BudgetRates() const
{
    const auto* Bill = dynamic_cast<const TCategoryBill*>(WorkUI->CurrentBill());
    if (!Bill || Bill->CategoryPartCount() < 1)
        return Currency();
    TRates* Rates = nullptr;
    // The category's index in its list is also its position in each part's rates list, so the two
    // must stay in the same order. A list that is too short and a gap in the list both read as
    // zero.
    if (!Bill->CategoryPartRates(0, ListIndex(), Rates) || !Rates)
        return Currency();
    return Rates->Preparation()->Amount();
}

void TCategory::SetBudgetRates(Currency Value)
{
    const auto* Bill = dynamic_cast<const TCategoryBill*>(WorkUI->CurrentBill());
    // With no parts BudgetRates gives zero, so entering zero ends here and the message below
    // appears only for another amount.
    if (!Bill || Value == BudgetRates())
        return;
    const int Position = ListIndex();
    const int Parts = Bill->CategoryPartCount();
    if (Parts < 1) {
        // Nowhere to keep it: say so rather than show 0.00 as if it were kept.
        Prompt().ShowMessage(QStringLiteral("Add a part first: rates are kept in the parts"), TPromptKind::Warning);
        return;
    }
    for (int i = 0; i < Parts; ++i) {
        TRates* Rates = nullptr;
        // A part whose list does not reach this position is passed over and the later parts are
        // still set, unlike the gap handled next, which ends the loop.
        if (!Bill->CategoryPartRates(i, Position, Rates))
            continue;
        // A list with a gap at this position is left as it is, and so are
        // the parts after it.
        if (!Rates)
            return;
        Rates->Preparation()->SetAmount(Value);
        Rates->AutoComplete(QString(), rcPreparation);
    }
    FieldUpdated(cgcBudgetRates);
}

QString TCategory::BudgetRatesStr() const
{
    return BudgetRates().ToFixedText(2);
}

void TCategory::SetBudgetRatesStr(const QString& Value)
{
    SetBudgetRates(StrToMoney(Value));
}

// Descriptions

void TCategory::SetDescription2(const QString& Value)
{
    if (Value == FDescription2)
        return;
    // The test above compares the text as typed, while the stored text is the result of
    // ExpandString.
    SetField(FDescription2, Karvell->ExpandString(Value, this), cgcDesc2);
}

void TCategory::SetDescription3(const QString& Value)
{
    if (Value == FDescription3)
        return;
    SetField(FDescription3, Karvell->ExpandString(Value, this), cgcDesc3);
}

void TCategory::SetDescription(const QString& Value)
{
    // A copy taken before the base setter overwrites the description. The later test uses the
    // stored description rather than Value, so the bill hears of a rename only when the text
    // really changed, and gets the text as stored.
    const QString Old = Description();
    TKRGlobal::SetDescription(Value);
    UI->UpdateVisibleColumn(cgcCategory);
    UI->UpdateVisibleColumn(cgcBudgetCategory);
    UI->UpdateVisibleColumn(cgcRateCatName);
    if (TCategoryBill* Bill = OwningBill(); Bill && Old != Description())
        Bill->UpdateDefaultCategories(Old, Description());
}

QString TCategory::ExportDescription() const
{
    // An export that has set no description of its own falls back to the category's. The second
    // and third export descriptions have no such fallback.
    return FExportDescription.isEmpty() ? Description() : FExportDescription;
}

void TCategory::SetLTMID(const QString& Value) { SetField(FLTMID, Value); }

void TCategory::SetCLS(bool Value)
{
    if (Value == FCLS)
        return;
    TCategoryBill* Bill = OwningBill();
    // The question comes before anything is changed, so any answer but Ok leaves both the flag and
    // the embedded disbursements as they were. After Ok the bill alters the disbursements first,
    // then the flag is set.
    if (Bill && Bill->CategoryHasEmbeddedDisbs(Description())) {
        if (Prompt().Ask(QStringLiteral("The category you are altering has disbursements embedded in attendances "
                                        "assigned to it. If you change the Category from CLS to inter partes or "
                                        "vice versa the embedded disbursements will be altered to match."),
                         TPromptKind::Warning, {TPromptAnswer::Ok, TPromptAnswer::Cancel},
                         TPromptAnswer::Cancel) != TPromptAnswer::Ok)
            return;
        Bill->UpdateEmbeddedDisbsForCategory(Description(), Value);
    }
    SetField(FCLS, Value, cgcProperties);
}

// When rates are shown

void TCategory::SetDisplayType(TRatesDisplay Value) { SetField(FDisplayType, Value, cgcCategoryDisplay); }

QString TCategory::DisplayTypeStr() const
{
    // The range test keeps a value above rdNever from reading past the three texts; it gives an
    // empty string instead.
    return FDisplayType <= rdNever ? QLatin1String(CategoryDisplayTexts[FDisplayType]) : QString();
}

void TCategory::SetDisplayTypeStr(const QString& Value)
{
    // A text that matches none of the three leaves the setting unchanged, whereas StrToRateDisplay
    // turns an unknown text into rcdAlways.
    for (int i = 0; i < 3; ++i)
        if (Value == QLatin1String(CategoryDisplayTexts[i]))
            SetDisplayType(static_cast<TRatesDisplay>(i));
}

// The one place that ties a rate class to its field; reading, setting, copying and merging all go
// through it. Its cases must match those of CategoryRateColumn. A class without a case shares the
// preparation field, so setting class 9 also changes what class 0 returns.
TRateClassDisplay* TCategory::RateDisplayField(int RateClass)
{
    switch (RateClass) {
    case 1: return &FRateDisplayAdvocacy;
    case 2: return &FRateDisplayCounsel;
    case 3: return &FRateDisplayTW;
    case 4: return &FRateDisplayTC;
    case 5: return &FRateDisplayLO;
    case 6: return &FRateDisplayLI;
    case 7: return &FRateDisplayrLO;
    case 12: return &FRateDisplayEmail;
    default: return &FRateDisplayPreparation;
    }
}

TRateClassDisplay TCategory::RateClassDisplay(int RateClass) const
{
    // The cast only lets the const getter reuse the mapping; the field is read and not changed.
    return *const_cast<TCategory*>(this)->RateDisplayField(RateClass);
}

void TCategory::SetRateClassDisplay(int RateClass, TRateClassDisplay Value)
{
    SetField(*RateDisplayField(RateClass), Value, CategoryRateColumn(RateClass));
}

QString TCategory::RateDisplayText(TRateClassDisplay Value)
{
    return Value <= rcdNever ? QLatin1String(CategoryRateDisplayTexts[Value]) : QString();
}

QString TCategory::RateDisplayStr(int RateClass) const { return RateDisplayText(RateClassDisplay(RateClass)); }

TRateClassDisplay TCategory::StrToRateDisplay(const QString& Text)
{
    for (int i = 0; i < 5; ++i)
        if (Text == QLatin1String(CategoryRateDisplayTexts[i]))
            return static_cast<TRateClassDisplay>(i);
    return rcdAlways;
}

void TCategory::SetRateDisplayStr(int RateClass, const QString& Value)
{
    SetRateClassDisplay(RateClass, StrToRateDisplay(Value));
}

// Overrides

void TCategory::UniqueNumberAssigned(int N)
{
    // Gives a further description the number N. An empty text stays empty, a text without a number
    // gets N appended with no space, so "Partner" with 3 becomes "Partner3", and a different
    // number is replaced, so "Grade 2" becomes "Grade 3". The fields are written directly, without
    // SetField.
    auto Renumber = [N](QString& Text) {
        if (Text.isEmpty())
            return;
        QString Before;
        QString After;
        const int32_t Own = SplitTrailingNumber(Text, Before, After);
        if (Own < 0)
            Text += QString::number(N);
        else if (Own != N)
            Text = Before + QString::number(N) + After;
    };
    Renumber(FDescription2);
    Renumber(FDescription3);
}

QString TCategory::DataString(int ColType, bool IsActive, bool Raw)
{
    // Rate-display columns are settled first through the shared mapping, so the switch needs no
    // case for them. Columns known to neither go to the base class.
    if (const int RC = CategoryColumnRateClass(ColType); RC >= 0)
        return RateDisplayStr(RC);
    switch (ColType) {
    case cgcDesc2: return FDescription2;
    case cgcDesc3: return FDescription3;
    case cgcCategoryDisplay: return DisplayTypeStr();
    case cgcLTMID: return FLTMID;
    case cgcBudgetRates: return BudgetRatesStr();
    default: break;
    }
    return TKRGlobal::DataString(ColType, IsActive, Raw);
}

void TCategory::SaveCellData(int ColType, const QString& Value)
{
    if (const int RC = CategoryColumnRateClass(ColType); RC >= 0) {
        SetRateDisplayStr(RC, Value);
        return;
    }
    switch (ColType) {
    case cgcDesc2: SetDescription2(Value); return;
    case cgcDesc3: SetDescription3(Value); return;
    case cgcCategoryDisplay: SetDisplayTypeStr(Value); return;
    case cgcLTMID: SetLTMID(Value); return;
    case cgcBudgetRates: SetBudgetRatesStr(Value); return;
    default: break;
    }
    TKRGlobal::SaveCellData(ColType, Value);
}

void TCategory::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TKRGlobal::PropertyIndices(ImageArray);
    if (FCLS)
        ImageArray.append(3);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
}

void TCategory::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    TKRGlobal::FindReplace(Find, Replace, Options);
    if (Options.Aborting)
        return;
    // Replacement works on a copy, so SetField runs only when the text has changed. It bypasses
    // SetDescription2, so the replaced text is not passed through ExpandString.
    QString Text = FDescription2;
    ReplaceWithOptions(Text, Find, Replace, Options);
    if (Text != FDescription2)
        SetField(FDescription2, Text, cgcDesc2);
    Text = FDescription3;
    ReplaceWithOptions(Text, Find, Replace, Options);
    if (Text != FDescription3)
        SetField(FDescription3, Text, cgcDesc3);
}

void TCategory::ScanStr()
{
    if (SkipScan())
        return;
    TKRGlobal::ScanStr();
    UI->ScanStrGridItem(this, cgcDesc2);
    UI->ScanStrGridItem(this, cgcDesc3);
}

void TCategory::Assign(const TGridItem* Source)
{
    // A source of another class gives only what the base class copies. The export descriptions are
    // not copied, as they belong to an export in progress.
    if (const auto* Other = dynamic_cast<const TCategory*>(Source)) {
        FDescription2 = Other->FDescription2;
        FDescription3 = Other->FDescription3;
        FCLS = Other->FCLS;
        FDisplayType = Other->FDisplayType;
        for (int RC : {0, 1, 2, 3, 4, 5, 6, 7, 12})
            *RateDisplayField(RC) = Other->RateClassDisplay(RC);
        FLTMID = Other->FLTMID;
    }
    TKRGlobal::Assign(Source);
}

void TCategory::Merge(TGridItem* Ob)
{
    // Kept because the base merge may change the description, and the bill needs the old text to
    // find the default categories that use it.
    const QString Old = Description();
    TKRGlobal::Merge(Ob);
    auto* Other = dynamic_cast<TCategory*>(Ob);
    if (!Other)
        return;
    if (TCategoryBill* Bill = OwningBill()) {
        Bill->UpdateFEOnMergeCategories(this, Other, Old);
        Bill->UpdateRatesOnMergeCategories(this, Other);
    }
    // Stops the calculation thread before the fields below are changed directly.
    UI->StopCalcThread();
    AppendPhrase(FDescription2, Other->FDescription2, psSpace);
    AppendPhrase(FDescription3, Other->FDescription3, psSpace);
    // Follows the same idea as CategoryMergedDisplay: rdAlways wins over rdWork, and rdNever gives
    // way to the other's setting. So rdWork with rdNever stays rdWork. FCLS is not touched here.
    if (FDisplayType == rdWork && Other->FDisplayType == rdAlways)
        FDisplayType = rdAlways;
    else if (FDisplayType == rdNever)
        FDisplayType = Other->FDisplayType;
    for (int RC : {0, 1, 2, 3, 4, 5, 6, 7, 12})
        *RateDisplayField(RC) = CategoryMergedDisplay(RateClassDisplay(RC), Other->RateClassDisplay(RC));
    AppendPhrase(FLTMID, Other->FLTMID, psSpace);
    // The merged fields were written without SetField, so the change is reported once, here.
    DataChanged();
}

void TCategory::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRGlobal::XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, u"Description2", FDescription2);
    TransferString(ToXML, Node, u"Description3", FDescription3);
    TransferBoolean(ToXML, Node, u"CLS", FCLS);
    TransferByte(ToXML, Node, u"DisplayType", FDisplayType);
    // A byte read from XML can hold any value, and this one indexes a table of three texts. The
    // test also runs when saving, where it leaves a valid value alone.
    if (FDisplayType > rdNever)
        FDisplayType = rdWork;
    const std::pair<const char16_t*, TRateClassDisplay*> Settings[] = {
        {u"RateDisplayAdvocacy", &FRateDisplayAdvocacy},
        {u"RateDisplayCounsel", &FRateDisplayCounsel},
        {u"RateDisplayLO", &FRateDisplayLO},
        {u"RateDisplayLI", &FRateDisplayLI},
        {u"RateDisplayPreparation", &FRateDisplayPreparation},
        {u"RateDisplayTC", &FRateDisplayTC},
        {u"RateDisplayTW", &FRateDisplayTW},
        {u"RateDisplayRLO", &FRateDisplayrLO},
        {u"RateDisplayEmail", &FRateDisplayEmail}};
    for (const auto& [Key, Field] : Settings) {
        TransferByte(ToXML, Node, QStringView(Key), *Field);
        if (*Field > rcdNever)
            *Field = rcdAlways;
    }
    if (UI->StreamingVersion() >= 256)
        TransferString(ToXML, Node, u"LTMID", FLTMID);
}

void TCategory::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRGlobal::LoadFromStream(FS, Version);
    FDescription2 = StreamReadString(FS, true);
    FDescription3 = StreamReadString(FS, true);
    FCLS = StreamReadBoolean(FS);
    // The flag is read from the stream even for these versions, to keep the position right, and
    // then overridden.
    if (Version < 68)
        FCLS = true;
    // Five integers are read and dropped; without this every later field would be read from the
    // wrong place.
    for (int i = 0; i < 5; ++i)
        StreamReadInteger(FS);
    auto ReadDisplay = [&FS]() {
        // Only the low byte counts, so the value lies between 0 and 255. A stored 3 gives rcdWork,
        // while 7, or -1 which becomes 255, gives rcdAlways.
        const int32_t Value = StreamReadInteger(FS) & 0xFF;
        return Value <= rcdNever ? static_cast<TRateClassDisplay>(Value) : rcdAlways;
    };
    const int32_t Display = StreamReadInteger(FS) & 0xFF;
    FDisplayType = Display <= rdNever ? static_cast<TRatesDisplay>(Display) : rdWork;
    // Streams before version 52 hold none of these settings, so nothing is read and the same
    // values are set as a new category starts with.
    if (Version < 52) {
        FRateDisplayPreparation = rcdAlways;
        FRateDisplayAdvocacy = FRateDisplayCounsel = FRateDisplayTW = rcdNotPrep;
        FRateDisplayTC = FRateDisplayLO = FRateDisplayLI = rcdNonZero;
    } else {
        // This is the order of the values in the stream, not that of the rate classes, and it must
        // not be rearranged.
        for (TRateClassDisplay* Field : {&FRateDisplayAdvocacy, &FRateDisplayCounsel, &FRateDisplayLO,
                                         &FRateDisplayLI, &FRateDisplayPreparation, &FRateDisplayTC,
                                         &FRateDisplayTW})
            *Field = ReadDisplay();
    }
    // These two joined the stream at version 58, so versions 52 to 57 have the seven settings
    // above but not these.
    if (Version < 58) {
        FRateDisplayrLO = FRateDisplayEmail = rcdWork;
    } else {
        FRateDisplayrLO = ReadDisplay();
        FRateDisplayEmail = ReadDisplay();
    }
}
