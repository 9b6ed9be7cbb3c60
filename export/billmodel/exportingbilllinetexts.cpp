// The bill line's texts: category and fee-earner wording by the bill's
// choices, enhancement markers and phrases, rate-class texts and its
// template fields. Texts that carry data are escaped here, once.

#include "export/billmodel/exportingbilllines.h"

#include "core/framework/datafieldtable.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/ownercast.h"
#include "core/framework/textconvert.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingschedules.h"
#include "core/framework/tokens.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"

#include <array>
#include <cstring>
#include <typeinfo>

namespace {

const QString& ByDescriptionIndex(TCategoryDescriptionIndex Index, const TExportingSchItem& L)
{
    switch (Index) {
    case cdiDescription2:
        return L.CategoryName2();
    case cdiDescription3:
        return L.CategoryName3();
    default:
        return L.CategoryName();
    }
}

const QString& ByFeeEarnerIndex(TFeeEarnerDescriptionIndex Index, const TExportingSchItem& L)
{
    return Index == fdiInitials ? L.FeeEarnerInitials() : L.FeeEarnerName();
}

bool IsPartyKindDataType(TkrDataType DT) { return TExportingBillPartyCatSchItem::KindOfDataType(DT) >= 0; }

TDataAnswer RTFAnswer(const QString& Text) { return TDataAnswer::RTF(Text); }

// Whether Obj is exactly of Class (by its name). The owner walks of every
// line ask this at each level: the record itself answers a match at once,
// and only a differing record has its name compared.
bool IsExactClass(const TGridObject* Obj, const TkrClassInfo& Class)
{
    const TkrClassInfo& Own = Obj->ClassType();
    return &Own == &Class || std::strcmp(Own.Name, Class.Name) == 0;
}

// The section whose wording the texts use: the bill's current section,
// else its documents section.
TExportingBillSectionProperties* WordingSection(const TExportingBill* B)
{
    TExportingBillSectionProperties* S = TExportingBill::CurrentBillSection();
    return S ? S : B->DocsProperties();
}

// Which wording CategoryItemName escapes: the category's or the fee
// earner's name by the bill's choices.
kr::billmodel::TItemNameChoice ItemNameChoice(TExportingBill* B, bool CatOnly)
{
    TExportingBillSectionProperties* S = WordingSection(B);
    return {S ? S->CategoryDescriptionItem() : cdiDescription1, S ? S->FeeEarnerDescriptionItem() : fdiName,
            B->GroupWorkByFeeEarner() && !CatOnly};
}

const QString& ItemNameBy(const kr::billmodel::TItemNameChoice& Choice, const TExportingSchItem& L)
{
    if (Choice.ByFeeEarner)
        return ByFeeEarnerIndex(static_cast<TFeeEarnerDescriptionIndex>(Choice.FeeEarnerIndex), L);
    return ByDescriptionIndex(static_cast<TCategoryDescriptionIndex>(Choice.CategoryIndex), L);
}

// The wording CategoryItemName escapes.
const QString& ItemNameUnescaped(TExportingBill* B, const TExportingSchItem& L, bool CatOnly)
{
    return ItemNameBy(ItemNameChoice(B, CatOnly), L);
}

// Whether two texts are the same, by their storage first: the lines of a
// category share its name's.
bool SameText(const QString& A, const QString& B)
{
    return A.size() == B.size() && (A.constData() == B.constData() || A == B);
}

// Whether escaping writes a character of Name as a hyphen, the only way two
// different names can print alike.
bool WrittenAsHyphen(const QString& Name) { return Name.contains(QChar(2)); }

// A name of a line as it prints with a format.
struct TEscapedName
{
    QString Escaped;
    // Whether the name itself is WrittenAsHyphen.
    bool WrittenAsHyphen = false;
};

// Whether Text's storage is its own, counted by its copies: then a kept copy
// holds it, and any change to the text goes to storage of its own, so the
// same storage is the same text. Raw data's owner may write over it.
bool CountedStorage(const QString& Text) { return Text.isEmpty() || Text.data_ptr().isMutable(); }

// RTFEscape(Name, Format) for the names of a bill's lines. The few category
// and fee-earner names are each shared by many lines, so the last few
// escapes are kept per thread by the storage of the two texts.
TEscapedName EscapedName(const QString& Name, const QString& Format)
{
    if (!CountedStorage(Name) || !CountedStorage(Format))
        return {RTFEscape(Name, Format), WrittenAsHyphen(Name)};
    struct TKept
    {
        QString Name;
        QString Format;
        TEscapedName Escaped;
        bool Used = false;
    };
    constexpr size_t Slots = 8;
    thread_local std::array<TKept, Slots> Kept;
    thread_local size_t Next = 0;
    const auto Same = [](const QString& A, const QString& B) {
        return A.size() == B.size() && (A.isEmpty() || A.constData() == B.constData());
    };
    for (const TKept& K : Kept)
        if (K.Used && Same(K.Name, Name) && Same(K.Format, Format))
            return K.Escaped;
    TKept& K = Kept[Next];
    Next = (Next + 1) % Slots;
    K = {Name, Format, {RTFEscape(Name, Format), WrittenAsHyphen(Name)}, true};
    return K.Escaped;
}

} // namespace

// ---- Category and fee-earner wording ----------------------------------------

QString TExportingBillSchItem::CategoryItemName(const QString& Format, bool CatOnly) const
{
    TExportingBill* B = OwnerBill();
    if (!B)
        return {};
    return RTFEscape(ItemNameUnescaped(B, *this, CatOnly), Format);
}

QString TExportingBillSchItem::CategorySummaryName(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    if (!B)
        return {};
    TExportingBillSectionProperties* S = WordingSection(B);
    const auto CatIndex = S ? S->CategoryDescriptionSummary() : cdiDescription1;
    const auto FEIndex = S ? S->FeeEarnerDescriptionSummary() : fdiName;
    if (!B->GroupWorkByFeeEarner())
        return RTFEscape(ByDescriptionIndex(CatIndex, *this), Format);
    return RTFEscape(ByFeeEarnerIndex(FEIndex, *this), Format);
}

QString TExportingBillSchItem::CategoryRatesName(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    // Without a bill the raw name is data text all the same: it is escaped.
    if (!B)
        return RTFEscape(CategoryName(), Format);
    return RTFEscape(ByDescriptionIndex(B->CategoryDescriptionRates(), *this), Format);
}

QString TExportingBillSchItem::CategoryMarkerName(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    if (!B)
        return {};
    return RTFEscape(ByDescriptionIndex(B->CategoryDescMarker(), *this), Format);
}

QString TExportingBillSchItem::CategoryNameNonDefault(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    if (!B)
        return {};
    if (B->GroupWorkByFeeEarner())
        return RTFEscape(CategoryName(), Format);
    return TExportingSchItem::CategoryNameNonDefault(Format);
}

QString TExportingBillSchItem::CategoryItemNameNonDefault(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    if (!B)
        return {};
    if (!B->GroupWorkByFeeEarner() && CategoryNameNonDefault(QString()).isEmpty())
        return {};
    return CategoryItemName(Format, false);
}

QString TExportingBillSchItem::CategorySummaryNameNonDefault(const QString& Format) const
{
    return CategoryNameNonDefault(QString()).isEmpty() ? QString() : CategorySummaryName(Format);
}

QString TExportingBillSchItem::CategoryRatesNameNonDefault(const QString& Format) const
{
    return CategoryNameNonDefault(QString()).isEmpty() ? QString() : CategoryRatesName(Format);
}

QString TExportingBillSchItem::CategoryFENameNonDefault(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    if (!B)
        return {};
    if (B->GroupWorkByFeeEarner())
        return RTFEscape(FeeEarnerName(), Format);
    return CategoryNameNonDefault(Format);
}

QString TExportingBillSchItem::CategoryNameIfDifferent(const QString& Format) const
{
    TExportingBillContainerItem* C = ParentContainer();
    if (!C || C->Items()->Count() == 0)
        return {};
    // The container's first name is the first line's own.
    TGridItem* FirstItem = C->Items()->GetItem(0);
    if (FirstItem == this)
        return {};
    // The first line is of the same container, so of the same bill; the
    // names are compared as they print without a format.
    auto* First = kr::OwnerCast<TExportingBillSchItem>(FirstItem);
    TExportingBill* B = First ? C->OwnerBill() : nullptr;
    if (!B)
        return {};
    // Every later line of the container compares its name with the first
    // line's, kept in the container for the walk and the wording.
    const kr::billmodel::TItemNameChoice Choice = ItemNameChoice(B, false);
    const kr::billmodel::TContainerTexts& Texts = C->LineTexts();
    kr::billmodel::TContainerTexts::TFirstName Fresh;
    const kr::billmodel::TContainerTexts::TFirstName* FirstName = Texts.FirstName(First, Choice);
    if (!FirstName) {
        Fresh.Name = ItemNameBy(Choice, *First);
        Fresh.WrittenAsHyphen = WrittenAsHyphen(Fresh.Name);
        Texts.KeepFirstName(First, Choice, Fresh);
        FirstName = &Fresh;
    }
    const QString& OwnName = ItemNameBy(Choice, *this);
    if (FirstName->Name.isEmpty() || SameText(FirstName->Name, OwnName))
        return {};
    const TEscapedName Own = EscapedName(OwnName, Format);
    if ((FirstName->WrittenAsHyphen || Own.WrittenAsHyphen) && RTFEscape(FirstName->Name) == RTFEscape(OwnName))
        return {};
    return Own.Escaped;
}

QString TExportingBillSchItem::CategoryDescription(const TGridObject* Obj)
{
    if (auto* Cat = dynamic_cast<const TCategory*>(Obj))
        return Cat->ExportDescription();
    return {};
}

// ---- Markers and phrases -------------------------------------------------

QString TExportingBillSchItem::EnhMarker(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    return B ? RTFEscape(B->EnhMarker(), Format) : QString();
}

QString TExportingBillSchItem::EnhOnStr(const QString& Format, int Pad) const
{
    return FEnhOn < FEnhOnTheory ? FormatMoneyPattern(FEnhOn, Format, Pad) : QString();
}

QString TExportingBillSchItem::ItemEnhMarker(TGridObject*, const QString& Format) const
{
    TExportingBillContainerItem* Parent = ParentContainer();
    if (!Parent)
        return {};
    const TEnhClaimType C = ParentEnhClaimType(Parent);
    const bool Lump = HasLumpSum();
    // Most lines have no mark: outside a container of mixed work only a
    // line's own enhancement, and none of a lump sum, gives one. They are
    // told without looking for the bill.
    const bool Mixed = C == ectMixed || C == ectDoubleMixed;
    if (!Mixed && (Lump || (CatEnh().IsZero() && FEEnh().IsZero() && SpecificEnh().IsZero())))
        return {};
    TExportingBill* B = OwnerBill();
    if (!B || (B->FFF() && !B->FFFEnhOnCoreCosts() && !IsAdvocacy()))
        return {};
    const bool M = B->MarkExcludedEnh();
    QString R;
    // The line's own tests first: the container's test walks all its lines,
    // and asked for every line it would cost the square of their number.
    if (B->GroupWorkByFeeEarner()) {
        if (!Lump && !CatEnh().IsZero() && Parent->HasCategoryEnhancement(CategoryName()))
            R += QStringLiteral("(") + CategoryMarkerName(Format) + QStringLiteral(") ");
    } else if (!Lump && !FEEnh().IsZero() && Parent->HasFEEnhancement(FeeEarnerName())) {
        R += QStringLiteral("(") + RTFEscape(FeeEarnerInitials()) + QStringLiteral(") ");
    }
    if (!SpecificEnh().IsZero() && !Lump)
        R += QStringLiteral("(") + FormatNumberPattern(SpecificEnh(), Format) + QStringLiteral("%)");
    // Only a container of mixed work marks its lines.
    if (C == ectMixed || C == ectDoubleMixed)
        R += MixedEnhMark(C, M, Lump, RTFEscape(B->EnhMarker()), RTFEscape(B->SecondaryEnhMarker()));
    return R.isEmpty() ? R : QStringLiteral("{\\super ") + R + QStringLiteral("}");
}

QString TExportingBillSchItem::RoutineEnhMarker(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    if (!B)
        return {};
    const TEnhClaimType C = ParentEnhClaimType();
    if (C != ectMixed && C != ectDoubleMixed)
        return {};
    const bool M = B->MarkExcludedEnh();
    const QString E = RTFEscape(B->EnhMarker(), Format);
    const QString S = RTFEscape(B->SecondaryEnhMarker(), Format);
    const QString R = MixedEnhMark(C, M, HasLumpSum(), E, S);
    return R.isEmpty() ? R : QStringLiteral("{\\super ") + R + QStringLiteral("}");
}

// The mark of a line whose container mixes enhanced and unenhanced work:
// MarkExcluded marks the lines left out of the enhancement, otherwise those
// in it; a doubly mixed container gives overridden ones the secondary mark.
QString TExportingBillSchItem::MixedEnhMark(TEnhClaimType C, bool MarkExcluded, bool Lump, const QString& E,
                                            const QString& S) const
{
    if (C != ectMixed && C != ectDoubleMixed)
        return {};
    const bool Markable = HasMarkableEnhancement();
    if (C == ectMixed)
        return (MarkExcluded && (Lump || !Markable)) || (!MarkExcluded && !Lump && Markable) ? E : QString();
    if (MarkExcluded) {
        if (Lump || HasOverriddenMarkableEnhancement())
            return E;
        return Markable ? QString() : S;
    }
    if (Lump)
        return {};
    if (Markable)
        return E;
    return HasOverriddenMarkableEnhancement() ? S : QString();
}

QString TExportingBillSchItem::EnhPhrase(const QString& Format) const
{
    TExportingBill* B = OwnerBill();
    if (FEnhType == estNone || !B)
        return {};
    TExportingBillContainerItem* Container = nullptr;
    TExportingBillPartyCatSchItem* Cat = nullptr;
    if (IsPartyKindDataType(DataType()))
        Cat = dynamic_cast<TExportingBillPartyCatSchItem*>(ParentContainer());
    else
        Container = ParentContainer();
    const bool M = B->MarkExcludedEnh();
    auto Flag = [&](TEnhSummaryType Kind, bool ContainerFlag) {
        if (Cat) {
            const int K = TExportingBillPartyCatSchItem::KindOfDataType(DataType());
            return K >= 0 && Cat->KindMixedFlag(static_cast<TExportingBillPartyCatSchItem::TKind>(K), Kind);
        }
        return Container && ContainerFlag;
    };
    bool O = false;
    bool X = false;
    switch (FEnhType) {
    case estBill:
        O = BillEnhOverride();
        X = Flag(estBill, Container && Container->BillEnhHasMixedRateClass());
        break;
    case estPart:
        O = PartEnhOverride();
        X = Flag(estPart, Container && Container->partEnhHasMixedRateClass());
        break;
    case estParty:
        O = PartyEnhOverride();
        X = Flag(estParty, Container && Container->PartyEnhHasMixedRateClass());
        break;
    case estSpecific:
        O = M;
        X = Flag(estSpecific, Container && Container->SpecificEnhHasMixedRateClass());
        break;
    case estCategory:
        O = CatEnhOverride();
        X = Cat ? Cat->HasMixedEnhRateClasses(estCategory, DataType(), CategoryName(), -1)
                : Container && Container->HasMixedEnhRateClasses(estCategory, CategoryName(), -1);
        break;
    case estFeeEarner:
        O = M;
        X = Cat ? Cat->HasMixedEnhRateClasses(estFeeEarner, DataType(), FeeEarnerName(), -1)
                : Container && Container->HasMixedEnhRateClasses(estFeeEarner, FeeEarnerName(), -1);
        break;
    case estPeriodic:
        O = PeriodicEnh()->EnhOverride();
        X = Cat ? Cat->PeriodicEnhHasMixedRateClass(DataType(), PeriodicEnh()->PeriodicID())
                : Container && Container->PeriodicEnhHasMixedRateClass(PeriodicEnh()->PeriodicID());
        break;
    default:
        break;
    }
    // The phrase references are the template's own text: they stay as
    // they are and are expanded when the template evaluates the answer.
    QString R;
    if (X)
        R += QStringLiteral("||$PHRASE.EnhRateClass$| $DATA.RateClassIfMixed$ rate |");
    const TEnhClaimType C = ParentEnhClaimType();
    const bool Lump = HasLumpSum();
    const bool Reduced = Lump || FEnhOn < FEnhOnTheory;
    const QString E = RTFEscape(B->EnhMarker(), Format);
    const QString S = RTFEscape(B->SecondaryEnhMarker(), Format);
    if (C == ectMixed) {
        if (M && Reduced)
            R += QStringLiteral("|$PHRASE.EnhExcluded$| ") + E;
        else if (!M && !Lump && FEnhOn < FEnhOnTheory)
            R += QStringLiteral("|$PHRASE.EnhIncluded$| ") + E;
    } else if (C == ectDoubleMixed) {
        if (M && Reduced) {
            R += QStringLiteral("|$PHRASE.EnhExcluded$| ");
            if (!O)
                R += E + QStringLiteral(" and ");
            R += S;
        } else if (!M && !Lump && FEnhOn < FEnhOnTheory) {
            R += QStringLiteral("|$PHRASE.EnhIncluded$| ") + E;
            if (O)
                R += QStringLiteral("and ") + S;
        }
    }
    return R.isEmpty() ? R : QStringLiteral("|$PHRASE.EnhItems$ |") + R;
}

// ---- Rate-class texts --------------------------------------------------

bool TExportingBillSchItem::ShowRateClass() const
{
    return ShowRateClassOf(FEnhType != estNone ? nullptr : OwnerBill());
}

bool TExportingBillSchItem::ShowRateClassOf(TExportingBill* B) const
{
    if (FEnhType != estNone) {
        for (TGridObject* P = Parent(); P; P = P->Parent()) {
            if (P->IsList())
                continue;
            if (IsExactClass(P, TExportingBillContainerItem::StaticClass())) {
                auto* C = static_cast<TExportingBillContainerItem*>(P);
                const QString Name = FEnhType == estCategory     ? CategoryName()
                                     : FEnhType == estFeeEarner ? FeeEarnerName()
                                                                : QString();
                if (!C->HasMixedEnhRateClasses(FEnhType, Name, -1))
                    return false;
                break;
            }
        }
        return TExportingSchItem::ShowRateClass();
    }
    if (B && B->HideRateClassWhereObvious() && RateClass() == rcTW &&
        (Description().contains(QLatin1String("Travel"), Qt::CaseInsensitive) ||
         Description().contains(QLatin1String("Waiting"), Qt::CaseInsensitive)))
        return false;
    return TExportingSchItem::ShowRateClass();
}

bool TExportingBillSchItem::ShowsRateClassNonDefault() const
{
    // A line of its default rate class shows none, whatever its section
    // says: the bill above it is not looked for.
    if (RateClass() == TExportingSchItem::DefaultRateClass())
        return false;
    TExportingBill* B = OwnerBill();
    if (B) {
        TExportingBillSectionProperties* S = nullptr;
        switch (DataType()) {
        case dtProcStepAtts:
            S = B->ProcProperties();
            break;
        case dtDocuments:
            S = B->DocsProperties();
            break;
        case dtTWAtts:
            S = B->TWProperties();
            break;
        case dtCostsAtts:
            S = B->CostsProperties();
            break;
        default:
            if (IsPartyKindDataType(DataType()) && PartyPosition() != ppNone)
                S = B->SectionProps(dtPartyWork, PartyPosition());
            break;
        }
        if (S && !S->ShowRateClassWhereNotDefault())
            return false;
    }
    // The line's own test, as TExportingSchItem::RateClassNonDefaultShortStr
    // makes it; every rate class has a short name. The bill is the one just
    // found, rather than looked for again.
    return ShowRateClassOf(B);
}

QString TExportingBillSchItem::RateClassNonDefaultShortStr() const
{
    return ShowsRateClassNonDefault() ? RateClassShortStr() : QString();
}

QString TExportingBillSchItem::RateClassIfMixed(TGridObject*, const QString&) const
{
    const QString Name = FEnhType == estCategory     ? CategoryName()
                         : FEnhType == estFeeEarner ? FeeEarnerName()
                                                    : QString();
    // The periodic record is indexed by the periodic enhancement's id.
    const int Index = FPeriodicEnh ? FPeriodicEnh->PeriodicID() : -1;
    TGridObject* Plain = nullptr;
    TGridObject* Step = nullptr;
    TExportingBillPartyCatSchItem* Cat = nullptr;
    for (TGridObject* P = Parent(); P; P = P->Parent()) {
        if (P->IsList())
            continue;
        if (!Plain && IsExactClass(P, TExportingBillContainerItem::StaticClass()))
            Plain = P;
        else if (!Step && IsExactClass(P, TExportingBillProcSchItem::StaticClass()))
            Step = P;
        else if (!Cat && IsExactClass(P, TExportingBillPartyCatSchItem::StaticClass()))
            Cat = static_cast<TExportingBillPartyCatSchItem*>(P);
    }
    bool Mixed = false;
    if (TGridObject* Owner = Plain ? Plain : Step)
        Mixed = static_cast<TExportingBillContainerItem*>(Owner)->HasMixedEnhRateClasses(FEnhType, Name, Index);
    else if (Cat)
        Mixed = Cat->HasMixedEnhRateClasses(FEnhType, DataType(), Name, Index);
    return Mixed ? RateClassStr() : QString();
}

namespace {

using TBillPhraseGetter = TExportPhrase* (TBillExportOptions::*)() const;

// A bill phrase of the template T's options (null: none).
TExportPhrase* BillPhraseOf(TExportingTemplate* T, TBillPhraseGetter Which)
{
    TBillExportOptions* Options = T && T->ExportOptions() ? T->ExportOptions()->BillEP() : nullptr;
    return Options ? (Options->*Which)() : nullptr;
}

// Phrase of the template T evaluated for Line; the result is the template's
// RTF, with the line's data escaped as it was filled in.
QString LinePhraseText(TExportingTemplate* T, TExportPhrase* Phrase, TExportingBillSchItem* Line)
{
    if (!Phrase)
        return {};
    TkrObjTokenData Data(Line);
    return EvaluatePhrase(T, Phrase, &Data);
}

// A bill phrase of the template's options evaluated for Line.
QString LinePhrase(TGridObject* t, TBillPhraseGetter Which, TExportingBillSchItem* Line)
{
    auto* T = kr::OwnerCast<TExportingTemplate>(t);
    return LinePhraseText(T, BillPhraseOf(T, Which), Line);
}

} // namespace

QString TExportingBillSchItem::ScheduleHeading(TGridObject* t, const QString&) const
{
    using O = TBillExportOptions;
    TExportPhrase* (O::*Which)() const = nullptr;
    switch (DataType()) {
    case dtProcStepAtts:
        Which = &O::ProcSchHeading;
        break;
    case dtPartyWorkAtts:
        Which = &O::PartyWorkAttsSchHeading;
        break;
    case dtPartyWorkLongTCs:
        Which = &O::PartyWorkLongTCSchHeading;
        break;
    case dtPartyWorkMisc:
        Which = &O::PartyWorkMiscSchHeading;
        break;
    case dtDocuments:
        Which = &O::DocumentsSchHeading;
        break;
    case dtTWAtts:
        Which = &O::TWSchHeading;
        break;
    case dtCostsAtts:
        Which = &O::CostsSchHeading;
        break;
    case dtPartyWorkLongLOs:
        Which = &O::PartyWorkLongLOSchHeading;
        break;
    case dtPartyWorkLongEOs:
        Which = &O::PartyWorkLongEOSchHeading;
        break;
    case dtPartyWorkLongLIs:
        Which = &O::PartyWorkLongLISchHeading;
        break;
    case dtPartyWorkPrep:
        Which = &O::PartyWorkPrepSchHeading;
        break;
    default:
        return {};
    }
    return LinePhrase(t, Which, const_cast<TExportingBillSchItem*>(this));
}

QString TExportingBillSchItem::RateClassShortStr(TGridObject* t) const
{
    using O = TBillExportOptions;
    TExportPhrase* (O::*Which)() const = nullptr;
    switch (RateClass()) {
    case rcPreparation:
        Which = &O::RatesHourly;
        break;
    case rcAdvocacy:
        Which = &O::RatesAdvocacy;
        break;
    case rcCounsel:
        Which = &O::RatesCounsel;
        break;
    case rcTW:
        Which = &O::RatesTW;
        break;
    case rcTC:
        Which = &O::RatesTC;
        break;
    case rcLO:
        Which = &O::RatesLO;
        break;
    case rcLI:
        Which = &O::RatesLI;
        break;
    case rcRLO:
        Which = &O::RatesrLO;
        break;
    case rcEmail:
        Which = &O::RatesEmail;
        break;
    default:
        break;
    }
    auto* T = Which ? kr::OwnerCast<TExportingTemplate>(t) : nullptr;
    if (!T)
        return TExportingSchItem::RateClassShortStr();
    // A phrase without a token says the same for every line of the rate
    // class: the container keeps its text for the walk.
    TExportingBillContainerItem* C = ParentContainer();
    if (C)
        if (const QString* Kept = C->LineTexts().RateClassText(RateClass(), T))
            return *Kept;
    TExportPhrase* Phrase = BillPhraseOf(T, Which);
    QString Text = LinePhraseText(T, Phrase, const_cast<TExportingBillSchItem*>(this));
    if (C && (!Phrase || !Phrase->Phrase().contains(QLatin1Char('$'))))
        C->LineTexts().KeepRateClassText(RateClass(), T, Text);
    return Text;
}

QString TExportingBillSchItem::RateClassNonDefaultShortStr(TGridObject* t) const
{
    if (!ShowsRateClassNonDefault())
        return {};
    return RateClassShortStr(t);
}

QString TExportingBillSchItem::DescriptionWithProcCategory(const QString& Format) const
{
    QString Desc = RTFEscape(Description(), Format);
    if (auto* Step = kr::OwnerCast<TExportingBillProcSchItem>(ParentContainer()))
        if (Step->Items()->Count() > 0 && Step->Items()->GetItem(0) == this)
            Step->AddProcCategoryName(Desc, Format, true);
    return Desc;
}

// ---- Money texts ---------------------------------------------------------

QString TExportingBillSchItem::ProfitStrF(const QString& Format, int Pad) const
{
    return WorkType() == ewtCounselAtts ? CounselStrF(Format, Pad) : TExportingSchItem::ProfitStrF(Format, Pad);
}

QString TExportingBillSchItem::ProfitCLSF(const QString& Format, int Pad) const
{
    return WorkType() == ewtCounselAtts ? CounselCLSF(Format, Pad) : TExportingSchItem::ProfitCLSF(Format, Pad);
}

QString TExportingBillSchItem::ProfitIPF(const QString& Format, int Pad) const
{
    return WorkType() == ewtCounselAtts ? CounselIPF(Format, Pad) : TExportingSchItem::ProfitIPF(Format, Pad);
}

QString TExportingBillSchItem::VatRateIfMultiStr(const QString& Format) const
{
    TExportingBillPart* BP = GetOwnerPart();
    return BP && BP->VaryingVatRate() ? FormatNumberPattern(VATRate(), Format) : QString();
}

QString TExportingBillSchItem::PartNoIfMulti(const QString& Format) const
{
    TExportingBillPart* BP = GetOwnerPart();
    TExportingPartOwner* Owner = BP ? BP->Schedules() : nullptr;
    if (Owner && Owner->OwnerParts() && Owner->OwnerParts()->Count() > 1)
        return FormatIntegerPattern(PartNo(), Format);
    return {};
}

int TExportingBillSchItem::Padding()
{
    const TkrDataType DT = DataType();
    const TkrClassInfo* Aligner = nullptr;
    if (DT == dtProcSteps || DT == dtProcStepAtts)
        Aligner = &TExportingBillProcSchItem::StaticClass();
    else if (IsPartyKindDataType(DT) || (DT >= dtPartyWorkStandardTCs && DT <= dtPartyWorkStandardLIs))
        Aligner = &TExportingBillPartyWorkSchItem::StaticClass();
    else if (DT == dtDocuments || DT == dtTWAtts || DT == dtCostsAtts)
        Aligner = &TExportingBillContainerItem::StaticClass();
    if (!Aligner)
        return 0;
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (!P->IsList() && IsExactClass(P, *Aligner)) {
            auto* K = kr::OwnerCast<TkrObj>(P);
            return K ? K->Padding() : 0;
        }
    return 0;
}

// ---- Template fields ----------------------------------------------------

const TDataFieldTable<TExportingBillSchItem::TFieldAnswer>& TExportingBillSchItem::DataFields()
{
    using L = TExportingBillSchItem;
    using TF = TExportingTemplate*;
    using S = const QString&;
    static const TDataFieldTable<TFieldAnswer> Fields = {
        {u"CATEGORYFENAMENONDEFAULT", [](L& I, TF, S F) { return RTFAnswer(I.CategoryFENameNonDefault(F)); }},
        {u"CATEGORYITEMNAME", [](L& I, TF, S F) { return RTFAnswer(I.CategoryItemName(F, false)); }},
        {u"CATEGORYITEMNAMEABSOLUTE", [](L& I, TF, S F) { return RTFAnswer(I.CategoryItemName(F, true)); }},
        {u"CATEGORYSUMMARYNAME", [](L& I, TF, S F) { return RTFAnswer(I.CategorySummaryName(F)); }},
        {u"CATEGORYRATESNAME", [](L& I, TF, S F) { return RTFAnswer(I.CategoryRatesName(F)); }},
        {u"CATEGORYITEMNAMENONDEFAULT", [](L& I, TF, S F) { return RTFAnswer(I.CategoryItemNameNonDefault(F)); }},
        {u"CATEGORYSUMMARYNAMENONDEFAULT",
         [](L& I, TF, S F) { return RTFAnswer(I.CategorySummaryNameNonDefault(F)); }},
        {u"CATEGORYRATESNAMENONDEFAULT", [](L& I, TF, S F) { return RTFAnswer(I.CategoryRatesNameNonDefault(F)); }},
        {u"CATEGORYITEMNAMEIFDIFFERENT", [](L& I, TF, S F) { return RTFAnswer(I.CategoryNameIfDifferent(F)); }},
        {u"BILLENHRATE", [](L& I, TF, S F) { return RTFAnswer(FormatNumberPattern(I.BillEnh(), F)); }},
        {u"CATEGORYENHRATE", [](L& I, TF, S F) { return RTFAnswer(FormatNumberPattern(I.CatEnh(), F)); }},
        {u"DESCRIPTIONWITHPROCCATEGORY", [](L& I, TF, S F) { return RTFAnswer(I.DescriptionWithProcCategory(F)); }},
        {u"ENHMARKER", [](L& I, TF, S F) { return RTFAnswer(I.EnhMarker(F)); }},
        {u"ENHPHRASE", [](L& I, TF, S F) { return TDataAnswer::Phrase(I.EnhPhrase(F)); }},
        {u"ENHON",
         [](L& I, TF, S F) { return RTFAnswer(I.EnhOnStr(F, FormatMoneyPatternPads(F) ? I.Padding() : 0)); }},
        {u"FEEEARNERENHRATE", [](L& I, TF, S F) { return RTFAnswer(FormatNumberPattern(I.FEEnh(), F)); }},
        {u"ITEMENHMARKERS", [](L& I, TF T, S F) { return RTFAnswer(I.ItemEnhMarker(T, F)); }},
        {u"PARTENHRATE", [](L& I, TF, S F) { return RTFAnswer(FormatNumberPattern(I.PartEnh(), F)); }},
        {u"PARTYENHRATE", [](L& I, TF, S F) { return RTFAnswer(FormatNumberPattern(I.PartyEnh(), F)); }},
        {u"PERIODICENHRATE", [](L& I, TF, S F) { return RTFAnswer(FormatNumberPattern(I.FPeriodicEnh ? I.FPeriodicEnh->Rate() : Currency(), F)); }},
        {u"PERIODICENHSTART",
         [](L& I, TF, S F) { return RTFAnswer(FormatDatePattern(*I.PeriodicEnh()->StartDate(), F)); }},
        {u"PERIODICENHEND",
         [](L& I, TF, S F) { return RTFAnswer(FormatDatePattern(*I.PeriodicEnh()->EndDate(), F)); }},
        {u"PERIODICENHDESCRIPTION",
         [](L& I, TF, S F) { return RTFAnswer(RTFEscape(I.FPeriodicEnh ? I.FPeriodicEnh->Description() : QString(), F)); }},
        {u"PERIODICENHFULLDESCRIPTION",
         [](L& I, TF, S F) { return RTFAnswer(RTFEscape(I.FPeriodicEnh ? I.FPeriodicEnh->FullDescription() : QString(), F)); }},
        {u"RATECLASSIFMIXED", [](L& I, TF T, S F) { return RTFAnswer(I.RateClassIfMixed(T, F)); }},
        {u"ROUTINEENHMARKER", [](L& I, TF, S F) { return RTFAnswer(I.RoutineEnhMarker(F)); }},
        {u"RATECLASSSHORT", [](L& I, TF T, S) { return RTFAnswer(I.RateClassShortStr(T)); }},
        {u"RATECLASSNONDEFAULTSHORT", [](L& I, TF T, S) { return RTFAnswer(I.RateClassNonDefaultShortStr(T)); }},
        {u"SCHEDULEHEADING", [](L& I, TF T, S F) { return RTFAnswer(I.ScheduleHeading(T, F)); }},
        {u"SPECIFICENHRATE", [](L& I, TF, S F) { return RTFAnswer(FormatNumberPattern(I.SpecificEnh(), F)); }},
    };
    return Fields;
}

TDataAnswer TExportingBillSchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                    const QString& PostText, const QString& Obj,
                                                    const QString& Field, const QString& Format)
{
    if (const auto Answer = DataFields().Find(Field))
        return Answer(*this, T, Format);
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

TDataFieldRoute TExportingBillSchItem::RouteDataField(const QString& Field)
{
    // A derived class (a container, a success fee) answers fields its own way.
    if (typeid(*this) != typeid(TExportingBillSchItem))
        return {};
    if (const TFieldAnswer Answer = DataFields().Find(QStringView(Field)))
        return DataFieldRoute<TkrObj>(Answer);
    return OwnFieldRoute(Field);
}
