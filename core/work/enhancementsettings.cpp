/*
 * Turns a bill's periodic enhancements into amounts, texts and breakdown lines for one date, and
 * keeps the individual enhancements as named percentages. The calculations walk the period list in
 * order, let ApplyingPeriod drop the periods that do not count on the date, and ask each remaining
 * period's enhancement item for its part. A level that excludes ends CumulativePeriodicEnhancement
 * and PeriodicEnhBreakdown with false, while PeriodicEnhBreakdownEx goes on and leaves the verdict
 * to its flags. Copying, merging, scanning, XML and stream loading run the base class first, then
 * the settings' own fields, then the periods and the individuals.
 */
#include "core/work/enhancementsettings.h"

#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/enhancement.h"
#include "core/model/krdate.h"
#include "core/work/peopleui.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"

TPeriodicEnhancement::~TPeriodicEnhancement() = default;
TPeriodicBreakdownLine::~TPeriodicBreakdownLine() = default;
TPeriodicBreakdownList::~TPeriodicBreakdownList() = default;

// TIndividualEnh

const TkrClassInfo& TIndividualEnh::StaticClass()
{
    return kr::ClassInfoFor<TIndividualEnh, TkrListItem>("TIndividualEnh");
}
const TkrClassInfo& TIndividualEnh::ClassType() const { return StaticClass(); }

TIndividualEnh::TIndividualEnh(TGridObject* aParent) : TkrListItem(aParent) {}

void TIndividualEnh::SetEnhAmount(int32_t Value) { SetField(FEnhAmount, Value); }

void TIndividualEnh::SetEnhAmountStr(const QString& Value)
{
    // Amount counts only when the whole trimmed text parses: " 25 " stores 25, while "25%", "12.5"
    // and an empty text leave the old percentage in place.
    bool Ok = false;
    const int32_t Amount = Value.trimmed().toInt(&Ok);
    if (Ok)
        SetEnhAmount(Amount);
}

void TIndividualEnh::SetMarker(const QString& Value) { SetField(FMarker, Value); }

void TIndividualEnh::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    if (const auto* Other = dynamic_cast<const TIndividualEnh*>(Source)) {
        FEnhAmount = Other->FEnhAmount;
        FMarker = Other->FMarker;
    }
}

void TIndividualEnh::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    const auto* Other = dynamic_cast<const TIndividualEnh*>(Ob);
    // An item merged with itself stops here, before its marker would be joined to itself.
    if (!Other || Other == this)
        return;
    // The percentages are not added up: 20 merged with 25 gives 25, not 45.
    SetEnhAmount(std::max(FEnhAmount, Other->FEnhAmount));
    QString Marker = FMarker;
    AppendPhrase(Marker, Other->FMarker, psBackslash);
    SetMarker(Marker);
}

void TIndividualEnh::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, u"EnhAmount", FEnhAmount, 0);
    TransferString(ToXML, Node, u"Marker", FMarker);
}

void TIndividualEnh::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    // The reads follow the layout of the stream, percentage first and marker second, so their
    // order cannot change without misreading stored data.
    FEnhAmount = StreamReadInteger(FS);
    FMarker = StreamReadString(FS, true);
}

// TEnhancementSettings

const TkrClassInfo& TEnhancementSettings::StaticClass()
{
    return kr::ClassInfoFor<TEnhancementSettings, TkrAssessment>("TEnhancementSettings");
}
const TkrClassInfo& TEnhancementSettings::ClassType() const { return StaticClass(); }

TEnhancementSettings::TEnhancementSettings(TGridObject* aParent)
    : TkrAssessment(aParent), FPeriods(std::make_unique<TkrDataList>(this, dtPeriodicEnh, true)),
      FIndividuals(std::make_unique<TkrDataList>(this, dtIndividualEnh, true))
{
}

TEnhancementSettings::~TEnhancementSettings()
{
    // The lists were given this object as their parent, so they are released here, periods first,
    // while it is still a whole TEnhancementSettings. Left to the members' own destruction they
    // would go later and in the opposite order.
    FPeriods.reset();
    FIndividuals.reset();
}

void TEnhancementSettings::SetDescription(const QString& Value)
{
    // The comparison uses the expanded text, so an abbreviation that expands to the present
    // justification counts as no change and records no undo step.
    const QString Expanded = Karvell->ExpandString(Value, this);
    if (Expanded == FDescription)
        return;
    // The undo record takes the old text from FDescription, so it has to be made before SetField;
    // afterwards both arguments would hold the new text.
    PeopleUI->CreateUserEdit(TPeopleUndoType::EnhancementSettings, FDescription, Expanded);
    SetField(FDescription, Expanded);
}

void TEnhancementSettings::GetAttendanceEnhancementValues(QStringList& sl) const
{
    // Entries are appended and sl is not cleared. With an empty sl on entry the two fixed words
    // take indexes 0 and 1, and the first individual enhancement lands at index 2.
    sl << QStringLiteral("Exclude") << QStringLiteral("None");
    for (int i = 0; i < FIndividuals->Count(); ++i)
        if (const auto* E = dynamic_cast<const TIndividualEnh*>(FIndividuals->ItemAt(i)))
            sl << E->Marker() + QLatin1Char('(') + QString::number(E->EnhAmount()) + QLatin1Char(')');
}

void TEnhancementSettings::GetExcludeEnhValues(QStringList& sl)
{
    sl << QStringLiteral("No") << QStringLiteral("Yes") << QStringLiteral("Never") << QStringLiteral("Always");
}

// The periods on a date

TPeriodicEnhancement* TEnhancementSettings::ApplyingPeriod(int Position, const TkrDate& Date) const
{
    // Gives null for an item of another type, a blank period, or one lacking either date. The
    // callers dereference both dates without a test of their own, so the null checks here must
    // stay ahead of any use of the period.
    auto* Period = dynamic_cast<TPeriodicEnhancement*>(FPeriods->ItemAt(Position));
    if (!Period || Period->PeriodIsBlank() || !Period->PeriodStartDate() || !Period->PeriodEndDate())
        return nullptr;
    return Date.IsInRange(*Period->PeriodStartDate(), *Period->PeriodEndDate(), false, false) ? Period : nullptr;
}

bool TEnhancementSettings::CumulativePeriodicEnhancement(TRateClass RateClass, const TkrDate& Date,
                                                         Currency& NormalAmount, Currency& OverriddenAmount,
                                                         bool& OverriddenOnly) const
{
    // The same two amounts pass by reference through each applying period, so every level builds
    // on the ones before it. When no period applies they come back unchanged with true. After
    // false they reflect only the walk up to the excluding level and are no finished total.
    for (int i = 0; i < FPeriods->Count(); ++i)
        if (TPeriodicEnhancement* P = ApplyingPeriod(i, Date))
            if (const TEnhancementItem* E = P->PeriodEnhancement();
                E && !E->CumulativeValue(RateClass, NormalAmount, OverriddenAmount, OverriddenOnly))
                return false;
    return true;
}

QString TEnhancementSettings::PeriodicComposition(TRateClass RateClass, const TkrDate& Date) const
{
    QString Result;
    for (int i = 0; i < FPeriods->Count(); ++i) {
        TPeriodicEnhancement* P = ApplyingPeriod(i, Date);
        const TEnhancementItem* E = P ? P->PeriodEnhancement() : nullptr;
        if (!E)
            continue;
        // A period whose item has nothing to say for this rate class gets no heading either. Each
        // line written ends in a line break, the last one included, so a caller can append further
        // text directly.
        const QString Composition = E->Composition(RateClass);
        if (Composition.isEmpty())
            continue;
        Result += QStringLiteral("Periodic Enhancement (") + P->PeriodStartDate()->DateStr() + QStringLiteral(" - ")
            + P->PeriodEndDate()->DateStr() + QStringLiteral("): ") + Composition + QStringLiteral("\r\n");
    }
    return Result;
}

namespace {

TPeriodicBreakdownLine& EnhancementSettingsNewLine(TPeriodicBreakdownList& List, int32_t ID,
                                                   TPeriodicEnhancement& P)
{
    // ID is the period's position in FPeriods, not the line's position in the breakdown: if only
    // periods 0 and 2 apply, the two lines carry the ids 0 and 2. The dates are dereferenced, so P
    // must come from ApplyingPeriod.
    TPeriodicBreakdownLine& Line = List.AddLine(ID);
    Line.SetPeriodDates(*P.PeriodStartDate(), *P.PeriodEndDate());
    Line.SetDescription(P.PeriodDescription());
    Line.SetFullDescription(P.PeriodFullDescription());
    return Line;
}

} // namespace

bool TEnhancementSettings::PeriodicEnhBreakdown(TRateClass RateClass, const TkrDate& Date,
                                                TPeriodicBreakdownList& PeriodicList, bool& OverriddenOnly) const
{
    // Lines are added to whatever PeriodicList already holds; only the Ex variant empties it
    // first.
    for (int i = 0; i < FPeriods->Count(); ++i) {
        TPeriodicEnhancement* P = ApplyingPeriod(i, Date);
        if (!P)
            continue;
        TPeriodicBreakdownLine& Line = EnhancementSettingsNewLine(PeriodicList, i, *P);
        const TEnhancementItem* E = P->PeriodEnhancement();
        // Both amounts start afresh for each period, so a line shows that period's own figures and
        // not a running total. OverriddenOnly, in contrast, is carried from one period to the
        // next.
        Currency Normal;
        Currency Overridden;
        // An exclusion leaves its line in the list without rates.
        if (E && !E->CumulativeValue(RateClass, Normal, Overridden, OverriddenOnly))
            return false;
        Line.SetRate(Normal);
        Line.SetOverriddenRate(Overridden);
    }
    return true;
}

bool TEnhancementSettings::PeriodicEnhBreakdownEx(TRateClass RateClass, const TkrDate& Date,
                                                  TPeriodicBreakdownList& PeriodicList, bool& OverriddenOnly,
                                                  bool& ExcludedAll) const
{
    // Lines from an earlier call are dropped here, so the same list can be used again for another
    // date or rate class.
    PeriodicList.ClearLines();
    for (int i = 0; i < FPeriods->Count(); ++i) {
        TPeriodicEnhancement* P = ApplyingPeriod(i, Date);
        if (!P)
            continue;
        TPeriodicBreakdownLine& Line = EnhancementSettingsNewLine(PeriodicList, i, *P);
        // A new breakdown per period keeps one period's figures out of the next line. A period
        // without an enhancement item still gets its line, filled with the defaults of EBT.
        TEnhancementBreakdown EBT;
        if (const TEnhancementItem* E = P->PeriodEnhancement())
            E->CumulativeValueEx(RateClass, EBT, OverriddenOnly, ExcludedAll);
        Line.SetRate(EBT.Normal());
        Line.SetOverriddenRate(EBT.Overridden());
        Line.SetTheoreticalRate(EBT.Theoretical());
        Line.SetHasMixedRateClass(EBT.MixedRateClass());
    }
    // Exclusion does not show in the result, which is true in every case. Callers read ExcludedAll
    // instead, and since this function does not set it itself, they must give it a value
    // beforehand.
    return true;
}

// Copying, merging, scanning

void TEnhancementSettings::Assign(const TGridItem* Source)
{
    TkrAssessment::Assign(Source);
    const auto* Other = dynamic_cast<const TEnhancementSettings*>(Source);
    if (!Other || Other == this)
        return;
    // The contents are copied into the existing list objects, so pointers obtained earlier from
    // Periods() or Individuals() still point to this object's lists.
    FDescription = Other->FDescription;
    FPeriods->Assign(Other->FPeriods.get(), alCopy);
    FIndividuals->Assign(Other->FIndividuals.get(), alCopy);
    FEnabled = Other->FEnabled;
}

void TEnhancementSettings::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    auto* Other = dynamic_cast<TEnhancementSettings*>(Ob);
    if (!Other || Other == this)
        return;
    // The joined text is built in a copy, so the member keeps its old value until SetField
    // receives the new one.
    QString Text = FDescription;
    AppendPhrase(Text, Other->FDescription, psBlankLine);
    SetField(FDescription, Text);
    FPeriods->Merge(Other->FPeriods.get());
    FIndividuals->Merge(Other->FIndividuals.get());
    // The merged settings are enabled if either side was; a disabled source does not switch this
    // one off.
    if (Other->FEnabled)
        SetField(FEnabled, true);
}

void TEnhancementSettings::ScanStr()
{
    TkrAssessment::ScanStr();
    // The justification is the narrative window's second text.
    UI->ScanStrNonGridItem(FDescription, wtNarrative, 1, this);
    FPeriods->ScanStr();
    FIndividuals->ScanStr();
}

void TEnhancementSettings::ItemAdded()
{
    TkrAssessment::ItemAdded();
    FPeriods->ItemAdded();
    FIndividuals->ItemAdded();
}

// Persistence

void TEnhancementSettings::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrAssessment::XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, u"Description", FDescription);
    TransferBoolean(ToXML, Node, u"Enabled", FEnabled, false);
    FPeriods->XMLTransfer(ToXML, Node);
    FIndividuals->XMLTransfer(ToXML, Node);
}

void TEnhancementSettings::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    FDescription = StreamReadString(FS, true);
    // The stored flag is read only to move past it: settings loaded from a stream end up enabled
    // whatever it says, whereas the XML transfer carries the flag itself.
    StreamReadBoolean(FS);
    FEnabled = true;
    // Fields of earlier versions that nothing uses any more.
    StreamReadString(FS, true);
    // The results are dropped, but the reads must stay: without them the two lists below would
    // start at the wrong place in the stream.
    StreamReadString(FS, true);
    StreamReadInteger(FS);
    StreamReadObject(FS, FPeriods.get(), Version);
    StreamReadObject(FS, FIndividuals.get(), Version);
}
