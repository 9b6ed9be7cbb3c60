// The costs budget's totals: the parts added up by stage and kind, the
// interim-application and contingent phases on their own, the budget
// percentage and the costs of the budget, as data tokens and as the named
// totals of the exported-totals file.
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"

#include "core/framework/datafieldtable.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"

#include <cmath>

namespace {

// Amount × Numerator / 10000 in money units, to the nearest unit with ties
// to the even one.
Currency PerTenThousand(Currency Amount, int64_t Numerator)
{
    // The 128-bit product cannot overflow for any two 64-bit factors. Division truncates towards
    // zero and the remainder takes the product's sign, hence the absolute value before doubling.
    const __int128 Product = static_cast<__int128>(Amount.Raw()) * Numerator;
    __int128 Q = Product / 10000;
    const __int128 R = Product % 10000;
    const __int128 Twice = (R < 0 ? -R : R) * 2;
    // Moves away from zero above a half, or at exactly a half when the quotient is odd. With
    // Numerator 100, a raw 250 gives Q 2 and R 5000, a tie on an even Q that stays 2; a raw 350
    // gives Q 3 with the same tie and becomes 4, and -350 becomes -4.
    if (Twice > 10000 || (Twice == 10000 && (Q % 2 != 0)))
        Q += Product < 0 ? -1 : 1;
    return Currency::FromRaw(static_cast<int64_t>(Q));
}

} // namespace

// Sums the running fields that AddPartTotalsToSchedule fills, so like the other stage sums it is
// complete only once the parts have been added. Counsel counts as a disbursement here, profit does
// not.
Currency TCostsBudgetSchedules::IncurredDisbs() const
{
    return FIncurredCounsel + FIncurredExpert + FIncurredCourtFees + FIncurredOtherDisbs;
}
Currency TCostsBudgetSchedules::AnticipatedDisbs() const
{
    return FAnticipatedCounsel + FAnticipatedExpert + FAnticipatedCourtFees + FAnticipatedOtherDisbs;
}
Currency TCostsBudgetSchedules::VariationDisbs() const
{
    return FVariationCounsel + FVariationExpert + FVariationCourtFees + FVariationOtherDisbs;
}
// Taken by subtraction, so a kind of disbursement added to IncurredDisbs is carried here by
// itself. What remains is expert fees, court fees and the other disbursements.
Currency TCostsBudgetSchedules::IncurredNonCounselDisbs() const { return IncurredDisbs() - FIncurredCounsel; }
Currency TCostsBudgetSchedules::AnticipatedNonCounselDisbs() const { return AnticipatedDisbs() - FAnticipatedCounsel; }
Currency TCostsBudgetSchedules::VariationNonCounselDisbs() const { return VariationDisbs() - FVariationCounsel; }
Currency TCostsBudgetSchedules::IncurredTotal() const { return IncurredDisbs() + FIncurredProfit; }
Currency TCostsBudgetSchedules::AnticipatedTotal() const { return AnticipatedDisbs() + FAnticipatedProfit; }
Currency TCostsBudgetSchedules::VariationTotal() const { return VariationDisbs() + FVariationProfit; }
Currency TCostsBudgetSchedules::TotalCourtFees() const
{
    return FIncurredCourtFees + FAnticipatedCourtFees + FVariationCourtFees;
}
// All three stages, variation included; it equals GetTotalProfit plus GetTotalDisbs, which add the
// same fields the other way round.
Currency TCostsBudgetSchedules::GetNetTotal() const { return IncurredTotal() + AnticipatedTotal() + VariationTotal(); }
Currency TCostsBudgetSchedules::GetTotalProfit() const
{
    return FIncurredProfit + FAnticipatedProfit + FVariationProfit;
}
Currency TCostsBudgetSchedules::GetTotalCounsel() const
{
    return FIncurredCounsel + FAnticipatedCounsel + FVariationCounsel;
}
Currency TCostsBudgetSchedules::GetTotalExpert() const
{
    return FIncurredExpert + FAnticipatedExpert + FVariationExpert;
}
Currency TCostsBudgetSchedules::GetTotalOtherDisbs() const
{
    return FIncurredOtherDisbs + FAnticipatedOtherDisbs + FVariationOtherDisbs;
}
Currency TCostsBudgetSchedules::GetTotalDisbs() const { return IncurredDisbs() + AnticipatedDisbs() + VariationDisbs(); }

// Asks the parts for their figure at the time of the call instead of reading a running field, so
// it does not depend on AddPartTotalsToSchedule and applies no IncludeInTotals test.
Currency TCostsBudgetSchedules::AnticipatedBudget() const
{
    Currency Sum;
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<const TCostsBudgetPart*>(Part(i)))
            Sum += P->AnticipatedBudget();
    return Sum;
}

Currency TCostsBudgetSchedules::BudgetPercentage() const
{
    // Without a budget there is nothing to divide by; PercentageStr turns this zero into an empty
    // text.
    if (FBudgetTotal.IsZero())
        return Currency();
    const double Ratio = AnticipatedTotal().ToDouble() / FBudgetTotal.ToDouble();
    return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Ratio * 1000000.0)));
}

QString TCostsBudgetSchedules::PercentageStr() const
{
    const Currency P = BudgetPercentage();
    // Tested before rounding, so an exact zero prints nothing while 0.3 still prints as 0%.
    if (P.IsZero())
        return {};
    return QString::number(static_cast<int64_t>(std::nearbyint(P.ToDouble()))) + QLatin1Char('%');
}

Currency TCostsBudgetSchedules::BudgetCosts() const
{
    const TCostsBudget* Doc = OwningBudget();
    // A fixed figure is returned as it stands, with neither percentage nor floor applied.
    // Schedules without an owning budget go on to the automatic figure.
    if (Doc && !Doc->BudgetPercentageAuto())
        return Doc->BudgetPercentage1();
    // BudgetPercentageFuture narrows the base to the anticipated work; otherwise, and without a
    // document, it is the whole net total.
    const Currency Base = Doc && Doc->BudgetPercentageFuture() ? AnticipatedTotal() : GetNetTotal();
    // 100 ten-thousandths is one per cent. The floor decides below a base of 100000.00: 40000.00
    // gives 400.00 and so 1000.00, while 150000.00 gives 1500.00.
    return std::max(PerTenThousand(Base, 100), Currency::FromPounds(1000));
}

// Follows the same switches and base as BudgetCosts, but with the document's second figure, two
// per cent and no minimum: a base of 40000.00 gives 800.00 and a zero base gives zero.
Currency TCostsBudgetSchedules::BudgetProcedureCosts() const
{
    const TCostsBudget* Doc = OwningBudget();
    if (Doc && !Doc->BudgetPercentageAuto())
        return Doc->Budgetpercentage2();
    const Currency Base = Doc && Doc->BudgetPercentageFuture() ? AnticipatedTotal() : GetNetTotal();
    return PerTenThousand(Base, 200);
}

// Adds one named figure over the parts of one phase kind. The name selects a function from the
// table and the loop applies it to each matching part, so the schedule's running fields are not
// involved.
Currency TCostsBudgetSchedules::PhaseKindFigure(TBudgetPhaseType Kind, QStringView Figure) const
{
    using P = TCostsBudgetPart;
    using TFigure = Currency (*)(const P&);
    // Built on the first call and shared by later ones; the lambdas capture nothing, so they
    // convert to plain function pointers. TranslateDataObj maps its upper-case tokens to these
    // names, so a name changed only here would make its token print zero.
    static const TDataFieldTable<TFigure> Figures = {
        {u"IncurredProfit", [](const P& X) { return X.IncurredProfit(); }},
        {u"IncurredCounsel", [](const P& X) { return X.IncurredCounsel(); }},
        {u"IncurredNonCounselDisbs", [](const P& X) { return X.IncurredNonCounselDisbs(); }},
        {u"AnticipatedProfit", [](const P& X) { return X.AnticipatedProfit(); }},
        {u"AnticipatedCounsel", [](const P& X) { return X.AnticipatedCounsel(); }},
        {u"AnticipatedNonCounselDisbs", [](const P& X) { return X.AnticipatedNonCounselDisbs(); }},
        {u"OfferedProfit", [](const P& X) { return X.OfferedProfit(); }},
        {u"OfferedCounsel", [](const P& X) { return X.OfferedCounsel(); }},
        {u"OfferedNonCounselDisbs", [](const P& X) { return X.OfferedNonCounselDisbs(); }},
        {u"VariationProfit", [](const P& X) { return X.VariationProfit(); }},
        {u"VariationCounsel", [](const P& X) { return X.VariationCounsel(); }},
        {u"VariationNonCounselDisbs", [](const P& X) { return X.VariationNonCounselDisbs(); }},
        {u"VariationOffer", [](const P& X) { return X.VariationOffer(); }},
        {u"AnticipatedBudget", [](const P& X) { return X.AnticipatedBudget(); }},
        {u"IncurredTotal",
         [](const P& X) { return X.IncurredCounsel() + X.IncurredNonCounselDisbs() + X.IncurredProfit(); }},
        {u"AnticipatedTotal",
         [](const P& X) { return X.AnticipatedCounsel() + X.AnticipatedNonCounselDisbs() + X.AnticipatedProfit(); }},
        {u"OfferedTotal",
         [](const P& X) { return X.OfferedCounsel() + X.OfferedNonCounselDisbs() + X.OfferedProfit(); }},
        {u"VariationTotal",
         [](const P& X) { return X.VariationCounsel() + X.VariationNonCounselDisbs() + X.VariationProfit(); }},
        {u"Total",
         [](const P& X) {
             // Incurred and anticipated work without the variation, unlike GetNetTotal, which adds
             // all three stages.
             return X.IncurredCounsel() + X.IncurredNonCounselDisbs() + X.IncurredProfit() + X.AnticipatedCounsel()
                 + X.AnticipatedNonCounselDisbs() + X.AnticipatedProfit();
         }},
        {u"BudgetPlusVarTotal",
         [](const P& X) {
             return X.AnticipatedBudget() + X.VariationCounsel() + X.VariationNonCounselDisbs() + X.VariationProfit();
         }},
    };
    const TFigure F = Figures.Find(Figure);
    Currency Sum;
    // An unknown name yields zero, just as a kind with no parts does, so a misspelt name raises no
    // error.
    if (!F)
        return Sum;
    for (int i = 0; i < PartCount(); ++i)
        if (auto* Pt = dynamic_cast<const TCostsBudgetPart*>(Part(i)); Pt && Pt->PhaseType() == Kind)
            Sum += F(*Pt);
    return Sum;
}

// Gathers one text from each part of the phase kind, in part order, with a blank line between
// them. No matching part, or only empty texts, gives an empty string.
QString TCostsBudgetSchedules::PhaseKindText(TBudgetPhaseType Kind, QStringView Text) const
{
    QStringList Texts;
    for (int i = 0; i < PartCount(); ++i) {
        auto* Pt = dynamic_cast<const TCostsBudgetPart*>(Part(i));
        if (!Pt || Pt->PhaseType() != Kind)
            continue;
        // Two names are recognised and any other reads the variation offer comments, so a new kind
        // of text needs its own branch ahead of the last one.
        const QString& T = Text == u"Assumptions"        ? Pt->Assumptions()
            : Text == u"VariationExplanation" ? Pt->VariationExplanation()
                                              : Pt->VariationOfferComments();
        if (!T.isEmpty())
            Texts.append(T);
    }
    return Texts.join(QStringLiteral("\r\n\r\n"));
}

// Clears the running fields ahead of a calculation. AddPartTotalsToSchedule only adds, so a field
// missing from this list would keep its old sum and grow with each calculation.
void TCostsBudgetSchedules::InitialiseValues()
{
    TExportingSchedules::InitialiseValues();
    // Pointers are listed because a list of the fields themselves would hold copies, and clearing
    // those would leave the members unchanged.
    for (Currency* F : {&FIncurredProfit, &FAnticipatedProfit, &FVariationProfit, &FIncurredCounsel,
                        &FAnticipatedCounsel, &FVariationCounsel, &FIncurredExpert, &FAnticipatedExpert,
                        &FVariationExpert, &FIncurredCourtFees, &FAnticipatedCourtFees, &FVariationCourtFees,
                        &FIncurredOtherDisbs, &FAnticipatedOtherDisbs, &FVariationOtherDisbs, &FBudgetTotal,
                        &FTotalOffered, &FOfferedProfit, &FOfferedCounsel, &FOfferedNonCounselDisbs})
        *F = Currency();
}

// Adds one part into the running fields. It must run once per part after InitialiseValues, as a
// second call would count the part twice.
void TCostsBudgetSchedules::AddPartTotalsToSchedule(TExportingPart* Pt)
{
    TExportingSchedules::AddPartTotalsToSchedule(Pt);
    auto* P = dynamic_cast<TCostsBudgetPart*>(Pt);
    // The base class has already been given the part; only the budget's own fields leave out parts
    // of another class and parts excluded from the totals.
    if (!P || !P->IncludeInTotals())
        return;
    FIncurredProfit += P->IncurredProfit();
    FAnticipatedProfit += P->AnticipatedProfit();
    FIncurredCounsel += P->IncurredCounsel();
    FAnticipatedCounsel += P->AnticipatedCounsel();
    FIncurredExpert += P->IncurredExpert();
    FAnticipatedExpert += P->AnticipatedExpert();
    FIncurredCourtFees += P->IncurredCourtFees();
    FAnticipatedCourtFees += P->AnticipatedCourtFees();
    FIncurredOtherDisbs += P->IncurredOtherDisbs();
    FAnticipatedOtherDisbs += P->AnticipatedOtherDisbs();
    FVariationProfit += P->VariationProfit();
    FVariationCounsel += P->VariationCounsel();
    FVariationExpert += P->VariationExpert();
    FVariationCourtFees += P->VariationCourtFees();
    FVariationOtherDisbs += P->VariationOtherDisbs();
    FBudgetTotal += P->Budget();
    FTotalOffered += P->Offered();
    FOfferedProfit += P->OfferedProfit();
    FOfferedCounsel += P->OfferedCounsel();
    FOfferedNonCounselDisbs += P->OfferedNonCounselDisbs();
}

// Moves anticipated amounts to a second field without touching the running totals. For each
// schedule line marked double, a part's matching line that is not double itself and has no
// anticipated time is changed; lines with time keep their amount where it is.
void TCostsBudgetSchedules::AfterFinishedCalculation()
{
    TExportingSchedules::AfterFinishedCalculation();
    for (int c = 0; c < FCategories->Count(); ++c) {
        auto* S = dynamic_cast<TCostsBudgetSchItem*>(FCategories->GetItem(c));
        if (!S || !S->DoubleProfit())
            continue;
        for (int i = 0; i < PartCount(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPart*>(Part(i)))
                if (TCostsBudgetSchItem* L = P->PartCatFromSchCat(S);
                    L && !L->DoubleProfit() && L->AnticipatedTime() == 0) {
                    // The copy comes before the clearing, or the amount would be lost: a line with
                    // 250.00 ends with 250.00 in the second amount and zero in the first.
                    L->SetAnticipatedAmount2(L->AnticipatedAmount());
                    L->SetAnticipatedAmount(Currency());
                }
    }
    // The same rule for counsel lines, with their own flag, lookup and pair of fields, so the two
    // loops have to be kept in step.
    for (int c = 0; c < FCounsel->Count(); ++c) {
        auto* S = dynamic_cast<TCostsBudgetSchItem*>(FCounsel->GetItem(c));
        if (!S || !S->DoubleCounsel())
            continue;
        for (int i = 0; i < PartCount(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPart*>(Part(i)))
                if (TCostsBudgetSchItem* L = P->PartCounselFromSchCounsel(S);
                    L && !L->DoubleCounsel() && L->AnticipatedTime() == 0) {
                    L->SetAnticipatedCounsel2(L->AnticipatedCounsel());
                    L->SetAnticipatedCounsel(Currency());
                }
    }
}

// Answers a token in three steps: the budget-wide table by exact name, then the phase-kind tokens
// by prefix and tail, and last the base class, which also gets a prefixed field whose tail is not
// known.
TDataAnswer TCostsBudgetSchedules::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                    const QString& PostText, const QString& Obj,
                                                    const QString& Field, const QString& Format)
{
    using S = TCostsBudgetSchedules;
    using TMoney = Currency (*)(const S&);
    // Names are matched whole and in capitals. Entries read running fields or sums of them, except
    // that those using AnticipatedBudget() walk the parts when asked. OFFERED and OFFEREDTOTAL are
    // two names for one figure.
    static const TDataFieldTable<TMoney> Money = {
        {u"ANTICIPATEDBUDGET", [](const S& X) { return X.AnticipatedBudget(); }},
        {u"ANTICIPATEDCOUNSEL", [](const S& X) { return X.FAnticipatedCounsel; }},
        {u"ANTICIPATEDPROFIT", [](const S& X) { return X.FAnticipatedProfit; }},
        {u"ANTICIPATEDDISBS", [](const S& X) { return X.AnticipatedDisbs(); }},
        {u"ANTICIPATEDNONCOUNSELDISBS", [](const S& X) { return X.AnticipatedNonCounselDisbs(); }},
        {u"ANTICIPATEDTOTAL", [](const S& X) { return X.AnticipatedTotal(); }},
        {u"BUDGET", [](const S& X) { return X.FBudgetTotal; }},
        {u"BUDGETCOSTS", [](const S& X) { return X.BudgetCosts(); }},
        {u"BUDGETPLUSVARTOTAL", [](const S& X) { return X.AnticipatedBudget() + X.VariationTotal(); }},
        {u"BUDGETPROCEDURECOSTS", [](const S& X) { return X.BudgetProcedureCosts(); }},
        {u"INCPLUSBUDGETTOTAL", [](const S& X) { return X.IncurredTotal() + X.AnticipatedBudget(); }},
        {u"INCURREDCOUNSEL", [](const S& X) { return X.FIncurredCounsel; }},
        {u"INCURREDPROFIT", [](const S& X) { return X.FIncurredProfit; }},
        {u"INCURREDDISBS", [](const S& X) { return X.IncurredDisbs(); }},
        {u"INCURREDNONCOUNSELDISBS", [](const S& X) { return X.IncurredNonCounselDisbs(); }},
        {u"INCURREDTOTAL", [](const S& X) { return X.IncurredTotal(); }},
        {u"NETTOTALVAR",
         [](const S& X) { return X.IncurredTotal() + X.AnticipatedBudget() + X.VariationTotal(); }},
        {u"OFFERED", [](const S& X) { return X.FTotalOffered; }},
        {u"OFFEREDCOUNSEL", [](const S& X) { return X.FOfferedCounsel; }},
        {u"OFFEREDNONCOUNSELDISBS", [](const S& X) { return X.FOfferedNonCounselDisbs; }},
        {u"OFFEREDDISBS", [](const S& X) { return X.OfferedDisbs(); }},
        {u"OFFEREDPROFIT", [](const S& X) { return X.FOfferedProfit; }},
        {u"OFFEREDTOTAL", [](const S& X) { return X.FTotalOffered; }},
        {u"VARIATIONCOUNSEL", [](const S& X) { return X.FVariationCounsel; }},
        {u"VARIATIONDISBS", [](const S& X) { return X.VariationDisbs(); }},
        {u"VARIATIONNONCOUNSELDISBS", [](const S& X) { return X.VariationNonCounselDisbs(); }},
        {u"VARIATIONPROFIT", [](const S& X) { return X.FVariationProfit; }},
        {u"VARIATIONTOTAL", [](const S& X) { return X.VariationTotal(); }},
    };
    if (const TMoney Figure = Money.Find(Field))
        return TDataAnswer::RTF(FormatMoneyPattern(Figure(*this), Format, 0));
    // The phase-kind figures: the token's tail names the figure.
    static const QPair<const char16_t*, const char16_t*> KindFigures[] = {
        {u"ANTICIPATEDBUDGET", u"AnticipatedBudget"},
        {u"ANTICIPATEDCOUNSEL", u"AnticipatedCounsel"},
        {u"ANTICIPATEDNONCOUNSELDISBS", u"AnticipatedNonCounselDisbs"},
        {u"ANTICIPATEDPROFIT", u"AnticipatedProfit"},
        {u"ANTICIPATEDTOTAL", u"AnticipatedTotal"},
        {u"BUDGETPLUSVARTOTAL", u"BudgetPlusVarTotal"},
        {u"INCURREDCOUNSEL", u"IncurredCounsel"},
        {u"INCURREDNONCOUNSELDISBS", u"IncurredNonCounselDisbs"},
        {u"INCURREDPROFIT", u"IncurredProfit"},
        {u"INCURREDTOTAL", u"IncurredTotal"},
        {u"OFFEREDCOUNSEL", u"OfferedCounsel"},
        {u"OFFEREDNONCOUNSELDISBS", u"OfferedNonCounselDisbs"},
        {u"OFFEREDPROFIT", u"OfferedProfit"},
        {u"OFFEREDTOTAL", u"OfferedTotal"},
        {u"TOTAL", u"Total"},
        {u"VARIATIONCOUNSEL", u"VariationCounsel"},
        {u"VARIATIONNONCOUNSELDISBS", u"VariationNonCounselDisbs"},
        {u"VARIATIONPROFIT", u"VariationProfit"},
        {u"VARIATIONTOTAL", u"VariationTotal"},
        {u"VARIATIONOFFER", u"VariationOffer"},
    };
    // CONTINGENCYINCURREDPROFIT, for example, loses its prefix, and the tail INCURREDPROFIT
    // becomes IncurredProfit, summed by PhaseKindFigure over the contingent parts.
    for (const auto& [Prefix, Kind] : {QPair<QLatin1String, TBudgetPhaseType>{QLatin1String("CONTINGENCY"), bptContingent},
                                       QPair<QLatin1String, TBudgetPhaseType>{QLatin1String("INTERIMAPP"), bptInterimApp}}) {
        if (!Field.startsWith(Prefix))
            continue;
        const QStringView Tail = QStringView(Field).mid(Prefix.size());
        for (const auto& [Token, Figure] : KindFigures)
            if (Tail == QStringView(Token))
                return TDataAnswer::RTF(FormatMoneyPattern(PhaseKindFigure(Kind, Figure), Format, 0));
    }
    return TExportingSchedules::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

void TCostsBudgetSchedules::WriteNamedTotals(TXmlNode Node, bool, bool)
{
    // The order here is the order of the elements in the file. Variation has no entries of its own
    // but is inside the Total values: 100.00 incurred, 200.00 anticipated and 50.00 of variation
    // profit give a TotalProfit of 350.00.
    const QPair<const char*, Currency> Values[] = {
        {"IncurredProfit", FIncurredProfit},
        {"AnticipatedProfit", FAnticipatedProfit},
        {"TotalProfit", GetTotalProfit()},
        {"IncurredCounsel", FIncurredCounsel},
        {"AnticipatedCounsel", FAnticipatedCounsel},
        {"TotalCounsel", GetTotalCounsel()},
        {"IncurredExpert", FIncurredExpert},
        {"AnticipatedExpert", FAnticipatedExpert},
        {"TotalExpert", GetTotalExpert()},
        {"IncurredCourtFees", FIncurredCourtFees},
        {"AnticipatedCourtFees", FAnticipatedCourtFees},
        {"TotalCourtFees", TotalCourtFees()},
        {"IncurredOtherDisbs", FIncurredOtherDisbs},
        {"AnticipatedOtherDisbs", FAnticipatedOtherDisbs},
        {"TotalOtherDisbs", GetTotalOtherDisbs()},
        {"IncurredDisbs", IncurredDisbs()},
        {"AnticipatedDisbs", AnticipatedDisbs()},
        {"TotalDisbs", GetTotalDisbs()},
        {"IncurredTotal", IncurredTotal()},
        {"AnticipatedTotal", AnticipatedTotal()},
        {"NetTotal", GetNetTotal()},
    };
    for (const auto& [Name, Value] : Values)
        Node.AppendChild(QLatin1String(Name)).SetText(RoundedMoneyToStr(Value));
    // Written after the budget's own values, so the first element of a given name under the node
    // is the budget's. Each part fills its own Phase element.
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<const TCostsBudgetPart*>(Part(i))) {
            TXmlNode Phase = Node.AppendChild(u"Phase");
            P->DoSaveTotals(Phase);
        }
}
