/*
 * Keeps a fee earner's initials, its category and schedule category, and the answer to whether it
 * has work. Typed initials win; while there are none, they are made from the name and cached
 * together with that name. Categories are held as positions in the bill's category list, so
 * lookups go through OwningBill, and a fee earner without a bill reads as unassigned. The grid
 * reads through DataString and writes through SaveCellData, whose category setters may first ask
 * the user and refresh columns and forms only after a real change. Merging, renumbering and the
 * version-2 conversion store the positions directly and so skip those questions.
 */
#include "core/work/feeearner.h"

#include "core/model/kr2people.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/ownercast.h"
#include "core/framework/prompt.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/work/peopleui.h"

namespace {

QString FeeEarnerNoAsterisks(QString Text)
{
    // Text is passed by value, so the replacement works on a copy and the caller's string stays as
    // it was: "A*B" gives "A^B".
    return Text.replace(QLatin1Char('*'), QLatin1Char('^'));
}

const QString& FeeEarnerUnassigned()
{
    // The static string lives as long as the program, which lets the function return a reference
    // to it.
    static const QString Text = QStringLiteral("Unassigned");
    return Text;
}

} // namespace

TFeeEarnerBill::~TFeeEarnerBill() = default;

const TkrClassInfo& TFeeEarner::StaticClass()
{
    return kr::ClassInfoFor<TFeeEarner, TKRGlobal>("TFeeEarner");
}
const TkrClassInfo& TFeeEarner::ClassType() const { return StaticClass(); }

TFeeEarner::TFeeEarner(TGridObject* aParent) : TKRGlobal(aParent)
{
    SetUnique(true);
}

TFeeEarnerBill* TFeeEarner::OwningBill() const
{
    // The const_cast lets const methods use the owner search. The result can be null for a fee
    // earner outside a bill, and each caller here tests it.
    return kr::OwnerCast<TFeeEarnerBill>(const_cast<TFeeEarner*>(this)->FindOwner(u"TBill"));
}

// Initials

QString TFeeEarner::MakeInitials() const
{
    // The cache needs no clearing on a rename: it counts only while the name still equals the one
    // the initials were made from. A null FMadeInitialsFrom means that nothing has been stored
    // yet.
    if (!FMadeInitialsFrom.isNull() && FMadeInitialsFrom == Description())
        return FMadeInitials;
    QString Before;
    QString After;
    const int32_t N = SplitTrailingNumber(Description(), Before, After);
    QString Result;
    // Names of up to three characters before the number serve as initials whole, so "ABC" stays
    // "ABC". Longer ones are abbreviated and keep their number: "John Smith 2" takes J, then the S
    // after the blank, then the 2, giving "JS2".
    if (TrimTrailingBlanks(Before).size() > 3) {
        // The first character, then the character after each blank that
        // follows a taken one (even a blank).
        bool Take = true;
        bool SkippedBlank = false;
        for (const QChar C : Before) {
            if (Take) {
                Result += C;
                Take = false;
                SkippedBlank = false;
                continue;
            }
            if (SkippedBlank) {
                Result += C;
                SkippedBlank = false;
                continue;
            }
            if (C == QLatin1Char(' '))
                SkippedBlank = true;
        }
        // A negative N means the name has no trailing number, so nothing is added; a number of 0
        // is kept.
        if (N >= 0)
            Result += QString::number(N);
    } else {
        Result = Description();
    }
    // The replacement runs on both branches, so an asterisk in the name does not reach the
    // initials, just as SetInitials keeps it out of typed ones.
    FMadeInitials = FeeEarnerNoAsterisks(Result);
    FMadeInitialsFrom = Description();
    return FMadeInitials;
}

QString TFeeEarner::Initials() const
{
    return FInitials.isEmpty() ? MakeInitials() : FInitials;
}

void TFeeEarner::SetInitials(const QString& Value)
{
    // Typing the initials the name gives keeps them following the name.
    if (FInitials.isEmpty() && Value.compare(MakeInitials(), Qt::CaseInsensitive) == 0)
        return;
    // An empty Value gets past this test when initials were typed before; storing it makes the
    // initials follow the name again.
    if (Value == FInitials)
        return;
    QString Text = Value;
    if (Text.contains(QLatin1Char('*'))) {
        // The input is altered rather than refused: after the message "J*S" is stored as "J^S".
        ShowMessage(QStringLiteral("Sorry, the asterisk character is not allowed here."));
        Text = FeeEarnerNoAsterisks(Text);
    }
    SetField(FInitials, Text, cgcInitials);
}

void TFeeEarner::UniqueNumberAssigned(int N)
{
    // Initials made from the name pick up the new number through the name, so only typed ones need
    // rewriting.
    if (FInitials.isEmpty())
        return;
    QString Before;
    QString After;
    // The old number is swapped for N and the text around it is kept: "JS2" with N = 3 becomes
    // "JS3", and "JS3" is left alone.
    if (SplitTrailingNumber(FInitials, Before, After) != N)
        SetField(FInitials, Before + QString::number(N) + After, cgcInitials);
}

void TFeeEarner::SetDescription(const QString& Value)
{
    TKRGlobal::SetDescription(Value);
    UI->UpdateVisibleColumn(cgcFE);
    UI->UpdateVisibleColumn(cgcPartyFE);
    PeopleUI->UpdateFeeEarners();
    // Without typed initials the initials column shows text made from the name, so a new name
    // makes that column out of date as well.
    if (FInitials.isEmpty()) {
        ClearDataInternal(cgcInitials);
        UI->UpdateVisibleColumn(cgcInitials);
    }
}

// Categories

TCategory* TFeeEarner::Category() const
{
    TFeeEarnerBill* Bill = OwningBill();
    return Bill ? Bill->FeeEarnerCategory(FCategoryIndex) : nullptr;
}

QString TFeeEarner::CategoryName() const
{
    const TCategory* Cat = Category();
    return Cat ? Cat->Description() : FeeEarnerUnassigned();
}

QString TFeeEarner::SchCategoryName() const
{
    TFeeEarnerBill* Bill = OwningBill();
    if (!Bill)
        return FeeEarnerUnassigned();
    // A schedule category has a meaning only beside an inter partes category. A fee earner with no
    // category, or with a CLS one, therefore shows "N/A", and "Unassigned" is left for an inter
    // partes fee earner whose schedule choice is still open.
    const TCategory* Cat = Category();
    if (!Cat || Cat->CLS())
        return QStringLiteral("N/A");
    const TCategory* Sch = Bill->FeeEarnerCategory(FSchCategoryIndex);
    return Sch ? Sch->Description() : FeeEarnerUnassigned();
}

bool TFeeEarner::IsCLS() const
{
    const TCategory* Cat = Category();
    return Cat && Cat->CLS();
}

int32_t TFeeEarner::AskNewCategory(bool Schedule)
{
    TFeeEarnerBill* Bill = OwningBill();
    if (!Bill)
        return -1;
    // Only the wording depends on the edition; the name is added to the same category list either
    // way. Without a bill, or when the query is cancelled, the result is -1, the unassigned
    // position.
    const bool Grade = Karvell->BudgetEdition();
    QString Name;
    if (!PeopleUI->InputQuery(Grade ? QStringLiteral("New Grade") : QStringLiteral("New Category"),
                              Grade ? QStringLiteral("Enter a name for the new grade")
                                    : QStringLiteral("Enter a name for the new category"),
                              Name))
        return -1;
    return Bill->AddFeeEarnerCategory(Name, Schedule);
}

void TFeeEarner::SetCategoryIndex(int32_t Value)
{
    // The request for a new category, -2, is turned into a real position first, because the check
    // below has to look up the category that will be stored.
    if (Value == -2)
        Value = AskNewCategory(false);
    TFeeEarnerBill* Bill = OwningBill();
    if (FCheckDisbs && Bill) {
        const TCategory* Old = Bill->FeeEarnerCategory(FCategoryIndex);
        const TCategory* New = Bill->FeeEarnerCategory(Value);
        // The question arises only when both categories exist and differ in CLS, so assigning a
        // first category or clearing one does not ask. It must come before SetField: Old is looked
        // up from the present index, and a refusal has to leave both the fee earner and its
        // disbursements untouched.
        if (Old && New && Old->CLS() != New->CLS() && Bill->FeeEarnerHasEmbeddedDisbs(ListIndex())) {
            if (Prompt().Ask(QStringLiteral("The fee earner you are altering has disbursements embedded in "
                                            "attendances assigned to it. If you change the Category from CLS to "
                                            "inter partes or vice versa the embedded disbursements will be "
                                            "altered to match."),
                             TPromptKind::Warning, {TPromptAnswer::Ok, TPromptAnswer::Cancel},
                             TPromptAnswer::Cancel) != TPromptAnswer::Ok)
                return;
            Bill->UpdateEmbeddedDisbs(Description(), New->CLS());
        }
    }
    if (!SetField(FCategoryIndex, Value, cgcCategory))
        return;
    // The budget category column shows the same category name, so it has to be told of the change
    // too.
    FieldUpdated(cgcBudgetCategory);
    UI->UpdateVisibleColumn(cgcProperties);
    PeopleUI->ReloadCategoryForm();
    PeopleUI->UpdateTotals(true);
}

void TFeeEarner::SetSchCategoryIndex(int32_t Value)
{
    if (Value == -2)
        Value = AskNewCategory(true);
    // A category that exists but is not CLS is turned down without a message. A position with no
    // category behind it, such as -1, passes, which is how the schedule category can be cleared.
    if (TFeeEarnerBill* Bill = OwningBill())
        if (const TCategory* Cat = Bill->FeeEarnerCategory(Value); Cat && !Cat->CLS())
            return;
    if (!SetField(FSchCategoryIndex, Value, cgcScheduleCategory))
        return;
    UI->UpdateVisibleColumn(cgcProperties);
    PeopleUI->ReloadCategoryForm();
}

void TFeeEarner::RenumberCategoryIndexes(int32_t Category, int32_t Schedule)
{
    // Renumbering follows a shift of positions in the category list and not a new choice, so the
    // CLS checks and the prompt are left out.
    const bool Changed = SetField(FCategoryIndex, Category, cgcCategory);
    // SetField must stay the left operand: with Changed first, a changed category would
    // short-circuit the test and the schedule index would not be stored.
    if (SetField(FSchCategoryIndex, Schedule, cgcScheduleCategory) || Changed) {
        UI->UpdateVisibleColumn(cgcProperties);
        PeopleUI->ReloadCategoryForm();
    }
}

void TFeeEarner::SetCategoryName(const QString& Value)
{
    TFeeEarnerBill* Bill = OwningBill();
    // The text "New" becomes -2, which makes SetCategoryIndex ask for a name; other texts are
    // looked up in the bill, and without a bill the result is -1.
    SetCategoryIndex(Value == QLatin1String("New") ? -2 : Bill ? Bill->FeeEarnerCategoryIndex(Value) : -1);
}

void TFeeEarner::SetSchCategoryName(const QString& Value)
{
    TFeeEarnerBill* Bill = OwningBill();
    SetSchCategoryIndex(Value == QLatin1String("New") ? -2 : Bill ? Bill->FeeEarnerCategoryIndex(Value) : -1);
}

// Other fields

void TFeeEarner::SetFurtherRelevantInfo(const QString& Value) { SetField(FFurtherRelevantInfo, Value, cgcFEInfo); }
void TFeeEarner::SetLTM(const QString& Value) { SetField(FLTM, Value); }

QString TFeeEarner::TempOriginalName() const
{
    return FTempOriginalName.isEmpty() ? Description() : FTempOriginalName;
}

bool TFeeEarner::HasWork(bool ExportOnly)
{
    // The cache has one entry for each ExportOnly value. 0 and 1 are known answers; anything else
    // means the bill has to be asked.
    const int32_t Cached = HasWorkCache(ExportOnly);
    if (Cached == 0 || Cached == 1)
        return Cached == 1;
    TFeeEarnerBill* Bill = OwningBill();
    // This answer is not cached, so the real one is still worked out once the fee earner belongs
    // to a bill.
    if (!Bill)
        return true;
    const bool Result = Bill->FeeEarnerHasWork(this, ExportOnly);
    SetHasWorkCache(ExportOnly, Result ? 1 : 0);
    return Result;
}

bool TFeeEarner::GetExcluded() const
{
    // Exclusion is inherited: a fee earner not excluded itself still counts as excluded while its
    // category is.
    if (TKRGlobal::GetExcluded())
        return true;
    const TCategory* Cat = Category();
    return Cat && Cat->Excluded();
}

bool TFeeEarner::Exporting() const
{
    // Position 0 is a valid category; a negative index means unassigned and keeps the fee earner
    // out of the export.
    return TKRGlobal::Exporting() && FCategoryIndex >= 0;
}

// The grid row

QString TFeeEarner::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcCategory:
    case cgcBudgetCategory: return CategoryName();
    case cgcScheduleCategory: return SchCategoryName();
    case cgcInitials: return Initials();
    case cgcFEInfo: return FFurtherRelevantInfo;
    default: return TKRGlobal::DataString(ColType, IsActive, Raw);
    }
}

void TFeeEarner::SaveCellData(int ColType, const QString& Value)
{
    // Grid input goes through the setters, so the asterisk replacement, the category question and
    // the refreshes apply to it as well.
    switch (ColType) {
    case cgcCategory:
    case cgcBudgetCategory: SetCategoryName(Value); return;
    case cgcScheduleCategory: SetSchCategoryName(Value); return;
    case cgcInitials: SetInitials(Value); return;
    case cgcFEInfo: SetFurtherRelevantInfo(Value); return;
    default: TKRGlobal::SaveCellData(ColType, Value); return;
    }
}

void TFeeEarner::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    // At most one image is added here, ahead of those of the base class; the CLS one takes
    // precedence, and the other appears only with the option for properties in columns.
    if (IsCLS())
        ImageArray.append(49);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
    TKRGlobal::PropertyIndices(ImageArray);
}

void TFeeEarner::ScanStr()
{
    if (SkipScan())
        return;
    TKRGlobal::ScanStr();
    UI->ScanStrGridItem(this, cgcFEInfo);
}

// Copying and merging

void TFeeEarner::Assign(const TGridItem* Source)
{
    if (const auto* Other = dynamic_cast<const TFeeEarner*>(Source)) {
        // The members are copied directly, without prompts or refreshes. The cached initials can
        // stay behind, since MakeInitials rebuilds them when the name differs.
        FInitials = Other->FInitials;
        FSchCategoryIndex = Other->FSchCategoryIndex;
        FCategoryIndex = Other->FCategoryIndex;
        FFurtherRelevantInfo = Other->FFurtherRelevantInfo;
    }
    TKRGlobal::Assign(Source);
}

void TFeeEarner::Merge(TGridItem* Ob)
{
    TKRGlobal::Merge(Ob);
    auto* Other = dynamic_cast<TFeeEarner*>(Ob);
    if (!Other || Other == this)
        return;
    // The typed initials are joined, not the result of Initials(); otherwise initials made from
    // the names would be stored as typed ones and stop following the name.
    QString Initials = FInitials;
    AppendPhrase(Initials, Other->FInitials, psBackslash);
    SetField(FInitials, Initials, cgcInitials);
    // This fee earner's own category wins: -1 merged with 3 gives 3, while 2 merged with 3 stays
    // 2. The schedule category below follows the same rule.
    if (FCategoryIndex == -1)
        SetField(FCategoryIndex, Other->FCategoryIndex, cgcCategory);
    if (FSchCategoryIndex == -1)
        SetField(FSchCategoryIndex, Other->FSchCategoryIndex, cgcScheduleCategory);
    QString Info = FFurtherRelevantInfo;
    AppendPhrase(Info, Other->FFurtherRelevantInfo, psSentence);
    SetField(FFurtherRelevantInfo, Info, cgcFEInfo);
    // The bill is called last, when the merged fields are in place, and is given both fee earners.
    if (TFeeEarnerBill* Bill = OwningBill())
        Bill->ReassignWAOnMergeFE(this, Other);
}

// Persistence

void TFeeEarner::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRGlobal::XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, u"Initials", FInitials);
    // Both indexes are written as bare positions, so they make sense only beside a category list
    // in the same order.
    TransferInteger(ToXML, Node, u"SchCategoryIndex", FSchCategoryIndex, 0);
    TransferInteger(ToXML, Node, u"CategoryIndex", FCategoryIndex, 0);
    TransferString(ToXML, Node, u"FurtherRelevantInfo", FFurtherRelevantInfo);
    // Older versions allowed the asterisk, which templates now read as a
    // marker.
    if (UI->StreamingVersion() <= 210)
        FInitials = FeeEarnerNoAsterisks(FInitials);
}

void TFeeEarner::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRGlobal::LoadFromStream(FS, Version);
    FInitials = StreamReadString(FS, true);
    FSchCategoryIndex = StreamReadInteger(FS);
    FCategoryIndex = StreamReadInteger(FS);
    // Streams before version 190 do not hold this text; reading it regardless would consume bytes
    // that belong to whatever follows.
    if (Version >= 190)
        FFurtherRelevantInfo = StreamReadString(FS, true);
}

void TFeeEarner::ConvertKR2File(const FeeEarnerObj& KR2FE, QStringList&, QStringList&, bool KeepEnhancement,
                                bool ConvertEnhancement)
{
    SetDescription(KR2FE.FeeEarnerName);
    SetField(FInitials, KR2FE.Initials, cgcInitials);
    // SetField is used in place of SetCategoryIndex, so the conversion raises no question about
    // embedded disbursements.
    SetField(FCategoryIndex, KR2FE.RatesIndex, cgcCategory);
    SetField(FSchCategoryIndex, KR2FE.LARatesIndex, cgcScheduleCategory);
    SetExcluded(KR2FE.Exclude);
    FDisplayIndex = KR2FE.DisplayIndex;
    // The name, initials, categories, exclusion and display position are converted in any case;
    // only the enhancement is optional.
    if (!ConvertEnhancement)
        return;
    TEnhancementItem* Enh = EnhancementW();
    Enh->SetActualValue(rcPreparation, Currency::FromPounds(KR2FE.PrepEnh));
    // ProcEnh supplies both the advocacy and the counsel value, while rcTW takes no figure from
    // the old record and gets an empty amount.
    Enh->SetActualValue(rcAdvocacy, Currency::FromPounds(KR2FE.ProcEnh));
    Enh->SetActualValue(rcCounsel, Currency::FromPounds(KR2FE.ProcEnh));
    Enh->SetActualValue(rcTW, Currency());
    // An exclusion in the old record outranks KeepEnhancement. If neither is set, the exclude
    // setting stays as it was.
    if (KR2FE.ExclEnh)
        Enh->SetExclude(eeYes);
    else if (KeepEnhancement)
        Enh->SetExclude(eeNever);
    SaveEnhancement();
}
