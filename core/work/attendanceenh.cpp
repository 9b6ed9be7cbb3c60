// A timed attendance's enhancement broken down by level for the export
// lines, and its VAT.

#include "core/work/timedattendance.h"

#include "core/framework/moneyhelpers.h"
#include "core/model/enhancement.h"
#include "core/model/krdate.h"
#include "core/work/enhancementsettings.h"
#include "core/work/vat.h"

// All six levels are allocated up front, so code that fills or reads them can dereference each
// pointer without a null test, even when nothing adds to that level.
TEnhancementBreakdowns::TEnhancementBreakdowns()
    : Bill(std::make_unique<TEnhancementBreakdown>()), Part(std::make_unique<TEnhancementBreakdown>()),
      Category(std::make_unique<TEnhancementBreakdown>()), FeeEarner(std::make_unique<TEnhancementBreakdown>()),
      Party(std::make_unique<TEnhancementBreakdown>()), Specific(std::make_unique<TEnhancementBreakdown>())
{
}

TEnhancementBreakdowns::~TEnhancementBreakdowns() = default;

// A part without enhancements of its own leaves the levels, the text and both flags as the caller
// set them, so only the item's own enhancement counts.
void TAttendancePart::AttendanceEnhancementBreakdown(TRateClass, int, const TkrDate*, TEnhancementBreakdowns&,
                                                     TPeriodicBreakdownList*, QString&, bool&,
                                                     bool&) const
{
}

void TAttendancePartyWork::AttendanceEnhancementBreakdown(TRateClass, int, const TkrDate*, TEnhancementBreakdowns&,
                                                          TPeriodicBreakdownList*, QString&, bool&,
                                                          bool&) const
{
}

// The item's own enhancement is added first, then a single owner adds its levels to the same
// object. The two flags travel through both calls and decide at the end which figures reach Out.
void TKRTimedAttendance::EnhancementBreakdown(TEnhancementLevels& Out,
                                              TPeriodicBreakdownList* Periodic) const
{
    TEnhancementBreakdowns Levels;
    bool OverriddenOnly = false;
    bool ExcludedAll = false;
    QString FEText;
    if (const TEnhancementItem* Own = const_cast<TKRTimedAttendance*>(this)->EnhancementR())
        Own->CumulativeValueEx(RateClass(), *Levels.Specific, OverriddenOnly, ExcludedAll);
    // Party work takes precedence over the part: the part is asked only when there is no party
    // work, so its levels are not added twice.
    if (TAttendancePartyWork* PW = OwningPartyWork())
        PW->AttendanceEnhancementBreakdown(RateClass(), WorkAssignmentIndex(), DateF(), Levels, Periodic, FEText,
                                           OverriddenOnly, ExcludedAll);
    else if (TAttendancePart* Part = OwningPart())
        Part->AttendanceEnhancementBreakdown(RateClass(), WorkAssignmentIndex(), DateF(), Levels, Periodic, FEText,
                                             OverriddenOnly, ExcludedAll);
    QString SpecificText;
    // With everything excluded, the amounts and override flags in Out stay as the caller passed
    // them, so Out should arrive freshly made. The theoretical figures and mixed flags below are
    // copied regardless.
    if (!ExcludedAll) {
        if (!Levels.Specific->Normal().IsZero() || !Levels.Specific->Overridden().IsZero())
            SpecificText = QStringLiteral("(") + ActiveEnhStr() + QStringLiteral(")");
        // One switch serves all six levels. If a level holds 10 normal and 25 overridden, it
        // reports 25 once OverriddenOnly is set, and a level without an override then reports its
        // zero overridden figure, not its normal one.
        auto Value = [&](const TEnhancementBreakdown& B) { return OverriddenOnly ? B.Overridden() : B.Normal(); };
        Out.Bill = Value(*Levels.Bill);
        Out.Part = Value(*Levels.Part);
        Out.Category = Value(*Levels.Category);
        Out.FeeEarner = Value(*Levels.FeeEarner);
        Out.Party = Value(*Levels.Party);
        Out.Specific = Value(*Levels.Specific);
        if (OverriddenOnly) {
            Out.BillOverride = !Out.Bill.IsZero();
            Out.PartOverride = !Out.Part.IsZero();
            Out.CategoryOverride = !Out.Category.IsZero();
            Out.PartyOverride = !Out.Party.IsZero();
            if (Periodic)
                Periodic->UseOverriddenRates();
        }
    }
    Out.BillTheory = Levels.Bill->Theoretical();
    Out.PartTheory = Levels.Part->Theoretical();
    Out.CategoryTheory = Levels.Category->Theoretical();
    Out.FeeEarnerTheory = Levels.FeeEarner->Theoretical();
    Out.PartyTheory = Levels.Party->Theoretical();
    Out.SpecificTheory = Levels.Specific->Theoretical();
    Out.BillMixed = Levels.Bill->MixedRateClass();
    Out.PartMixed = Levels.Part->MixedRateClass();
    Out.CatMixed = Levels.Category->MixedRateClass();
    Out.FEMixed = Levels.FeeEarner->MixedRateClass();
    Out.PartyMixed = Levels.Party->MixedRateClass();
    Out.SpecificMixed = Levels.Specific->MixedRateClass();
    // The specific text comes first and the fee earner's second, each only when its amount is not
    // zero; the space is added only between two texts.
    Out.EnhText = Out.Specific.IsZero() ? QString() : SpecificText;
    if (!Out.FeeEarner.IsZero()) {
        if (!Out.EnhText.isEmpty())
            Out.EnhText += QLatin1Char(' ');
        Out.EnhText += FEText;
    }
}

Currency TKRTimedAttendance::VAT() const
{
    // VAT is zero when no owning part is found, when that owner is no TVATOwner, or when it has no
    // VAT object.
    auto* Part = dynamic_cast<TVATOwner*>(const_cast<TKRTimedAttendance*>(this)->FindOwner(u"TPart"));
    return Part && Part->VAT() ? Part->VAT()->VatOn(Amount()) : Currency();
}

QString TKRTimedAttendance::VATStr() const { return VAT().ToFixedText(2); }
QString TKRTimedAttendance::VATCurrStr() const { return MoneyToCurrencyStr(VAT()); }
