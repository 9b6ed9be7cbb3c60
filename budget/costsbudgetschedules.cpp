/*
 * Holds the figures of one phase of a costs budget and the schedules that gather the phases. In a
 * phase's calculation each line works out its own amounts, the odd pence are settled list by list,
 * and the results are added into stored incurred, anticipated and variation figures. The sums,
 * percentages, template fields, XML totals and CSV rows read those stored figures, so the
 * calculation has to run before them. The schedules create phases and lines, and keep category,
 * counsel and expert lists of their own, searched by name and rate. A phase finds its budget and
 * its schedules by climbing its chain of parents.
 */
#include "budget/costsbudgetschedules.h"

#include "budget/costsbudget.h"
#include "core/framework/datafieldtable.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krexceptions.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/textconvert.h"
#include "core/model/workhub.h"
#include "export/model/exportingdocument.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "reference/codetables/phasetaskactivity.h"

// ---- TCostsBudgetPart --------------------------------------------------------

const TkrClassInfo& TCostsBudgetPart::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetPart, TExportingPart>("TCostsBudgetPart");
}
const TkrClassInfo& TCostsBudgetPart::ClassType() const { return StaticClass(); }

namespace {

// A documentation section of the phase: owned by it, in no list, numbered
// by the budget document.
std::unique_ptr<TCostsBudgetDocumentationSection> NewSection(TCostsBudgetPart* Part)
{
    TExportingDocument* Doc = Part->ExportingDocument();
    // A part with no exporting document gets number 0. Otherwise each call takes the document's
    // next number, so the order in which sections are made decides how they are numbered.
    const int32_t No = Doc ? Doc->NextConsecutiveNumber() : 0;
    return std::make_unique<TCostsBudgetDocumentationSection>(Part, No, nullptr, dtFiles);
}

// Total is written only after the overflow test, so a throw leaves it as it was. The limit is that
// of 32 bits: 2,147,483,640 plus 10 throws, where a plain addition would be undefined.
void AddMinutesChecked(int32_t& Total, int32_t Minutes)
{
    int32_t Sum = 0;
    if (__builtin_add_overflow(Total, Minutes, &Sum))
        throw EkrException(QStringLiteral("Integer overflow"), QString());
    Total = Sum;
}

// Stops at the first line that passes the test. Items of another class are skipped, and an empty
// list gives false.
template <typename F>
bool AnyLine(const TExportingList* List, F&& Test)
{
    for (int i = 0; i < List->Count(); ++i)
        if (auto* Line = dynamic_cast<const TCostsBudgetSchItem*>(List->GetItem(i)); Line && Test(*Line))
            return true;
    return false;
}

// An addendum item is enough by itself: a line without a fee still counts once it has one.
bool HasFeeOrAddendum(const TCostsBudgetSchItem& L, bool Counsel)
{
    return (Counsel ? L.HasCounsel() : L.HasExpert()) || L.AddendumItems()->Count() > 0;
}

// A line matches when its name agrees without regard to case and its rate agrees exactly:
// "Partner" at 200 is found by "partner" at 200, but not at 210. With ByPayee set, the payee is
// compared instead of the category name. The first match wins, so a later duplicate is never
// returned, and no match gives null.
TCostsBudgetSchItem* FindLine(const TExportingList* List, const QString& Name, Currency Rate, bool ByPayee)
{
    for (int i = 0; i < List->Count(); ++i) {
        auto* Line = dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i));
        if (!Line)
            continue;
        const QString& Own = ByPayee ? Line->Payee() : Line->CategoryName();
        if (Own.compare(Name, Qt::CaseInsensitive) == 0 && Line->Rate() == Rate)
            return Line;
    }
    return nullptr;
}

} // namespace

TCostsBudgetPart::TCostsBudgetPart(TGridObject* aParent)
    : TExportingPart(aParent), FCategories(std::make_unique<TExportingList>(this)),
      FCounselFees(std::make_unique<TExportingList>(this)), FExpertFees(std::make_unique<TExportingList>(this)),
      FCourtFees(std::make_unique<TExportingList>(this)), FOpponentBudgets(std::make_unique<TExportingList>(this)),
      FSupportingDocumentation(std::make_unique<TCBSupportingDocumentation>(this))
{
    // Each of these calls draws a document number, so the sections are numbered incurred,
    // anticipated, variation. Reordering the three lines would renumber them.
    FIncurredDocumentation = NewSection(this);
    FAnticipatedDocumentation = NewSection(this);
    FVariationDocumentation = NewSection(this);
}

TCostsBudgetPart::~TCostsBudgetPart() = default;

// The search starts at the parent and returns the nearest budget above. It is null for a part that
// stands outside a budget, so callers test the result before using it.
TCostsBudget* TCostsBudgetPart::OwningBudget() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* B = dynamic_cast<TCostsBudget*>(P))
            return B;
    return nullptr;
}

// Climbs the same chain as OwningBudget, with the same null result when nothing is found. The
// budget calculations then fall back to the mode that leaves incurred costs out.
TCostsBudgetSchedules* TCostsBudgetPart::OwningSchedules() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* S = dynamic_cast<TCostsBudgetSchedules*>(P))
            return S;
    return nullptr;
}

// This and its two siblings are the stage's disbursements without counsel. IncurredDisbs,
// AnticipatedDisbs and VariationDisbs repeat the same terms with counsel added, so a new kind of
// disbursement has to go into both sets.
Currency TCostsBudgetPart::IncurredNonCounselDisbs() const
{
    return FIncurredExpert + FIncurredCourtFees + FIncurredOtherDisbs;
}
Currency TCostsBudgetPart::AnticipatedNonCounselDisbs() const
{
    return FAnticipatedExpert + FAnticipatedCOurtFees + FAnticipatedOtherDisbs;
}
Currency TCostsBudgetPart::VariationNonCounselDisbs() const
{
    return FVariationExpert + FVariationCOurtFees + FVariationOtherDisbs;
}
// Adds the separate expert amounts that CalculateDisbTotals gathers for phase 90 only. For the
// expert fees of other phases, TotalExpert is the figure to use.
Currency TCostsBudgetPart::ExpertTotalAmt() const
{
    return FExpertIncurredAmt + FExpertAnticipatedAmt + FExpertVariationAmt;
}

Currency TCostsBudgetPart::AnticipatedBudget() const
{
    // Phase 20 keeps its budget whole, whatever the calculation mode.
    if (Phase() == 20)
        return FBudget;
    const TCostsBudgetSchedules* Sch = OwningSchedules();
    // In the bcmAllCosts mode the budget covers incurred costs too, so they are taken off to leave
    // the part for future work: a budget of 10,000 with 4,000 incurred gives 6,000. The result
    // goes negative when more was incurred than budgeted. In other modes, or without schedules,
    // the budget is returned as it stands.
    return Sch && Sch->BudgetCalcMode() == bcmAllCosts ? FBudget - IncurredTotal() : FBudget;
}

Currency TCostsBudgetPart::BudgetPercentage() const
{
    // Guards the division below; a phase without a budget reports zero percent.
    if (FBudget.IsZero())
        return Currency();
    const TCostsBudgetSchedules* Sch = OwningSchedules();
    // The dividend has to cover the same costs as the budget: all three stages in the bcmAllCosts
    // mode, otherwise the anticipated stage alone. With a budget of 8,000, 2,000 incurred, 3,000
    // anticipated and no variation, the share is 62.5 in the first case and 37.5 in the second.
    const Currency Dividend = Sch && Sch->BudgetCalcMode() == bcmAllCosts ? NetTotal() : AnticipatedTotal();
    const double Percent = Dividend.ToDouble() / FBudget.ToDouble() * 100.0;
    // The whole percent travels in a Currency as pounds, which PercentageStr reads back with
    // TruncPounds. In the default rounding mode nearbyint takes halves to the even number, so 62.5
    // becomes 62 and 37.5 becomes 38.
    return Currency::FromPounds(static_cast<int64_t>(std::nearbyint(Percent)));
}

QString TCostsBudgetPart::PercentageStr() const
{
    const Currency P = BudgetPercentage();
    // Zero prints as nothing. That covers a missing budget and also a share that rounds down to
    // zero, such as 40 of 10,000, which is 0.4 percent.
    return P.IsZero() ? QString() : QString::number(P.TruncPounds()) + QLatin1Char('%');
}

QString TCostsBudgetPart::IncurredCourtFeesStr() const { return FIncurredCourtFees.ToFixedText(2); }
QString TCostsBudgetPart::AnticipatedCourtFeesStr() const { return FAnticipatedCOurtFees.ToFixedText(2); }
QString TCostsBudgetPart::VariationCourtFeesStr() const { return FVariationCOurtFees.ToFixedText(2); }
QString TCostsBudgetPart::IncurredOtherDisbsStr() const { return FIncurredOtherDisbs.ToFixedText(2); }
QString TCostsBudgetPart::AnticipatedOtherDisbsStr() const { return FAnticipatedOtherDisbs.ToFixedText(2); }
QString TCostsBudgetPart::VariationOtherDisbsStr() const { return FVariationOtherDisbs.ToFixedText(2); }
QString TCostsBudgetPart::IncurredNonCounselDisbsStr() const { return IncurredNonCounselDisbs().ToFixedText(2); }
QString TCostsBudgetPart::AnticipatedNonCounselDisbsStr() const
{
    return AnticipatedNonCounselDisbs().ToFixedText(2);
}
QString TCostsBudgetPart::VariationNonCounselDisbsStr() const { return VariationNonCounselDisbs().ToFixedText(2); }

// Questions of the templates

bool TCostsBudgetPart::IsContingentOrInterim() const
{
    return FPhaseType == bptInterimApp || FPhaseType == bptContingent;
}
bool TCostsBudgetPart::IsStandardOrAdditional() const
{
    return FPhaseType == bptStandard || FPhaseType == bptAdditional;
}
bool TCostsBudgetPart::HasCounselFees() const
{
    return AnyLine(FCounselFees.get(), [](const TCostsBudgetSchItem& L) { return HasFeeOrAddendum(L, true); });
}
bool TCostsBudgetPart::HasExpertFees() const
{
    return AnyLine(FExpertFees.get(), [](const TCostsBudgetSchItem& L) { return HasFeeOrAddendum(L, false); });
}
// This and HasExpertNonDisbs divide the expert lines by payee, so both can be true for one phase.
// The payee is compared with exact case here, unlike in FindLine.
bool TCostsBudgetPart::HasExpertDisbs() const
{
    return AnyLine(FExpertFees.get(), [](const TCostsBudgetSchItem& L) {
        return L.Payee() == QLatin1String("Disbursements") && HasFeeOrAddendum(L, false);
    });
}
bool TCostsBudgetPart::HasExpertNonDisbs() const
{
    return AnyLine(FExpertFees.get(), [](const TCostsBudgetSchItem& L) {
        return L.Payee() != QLatin1String("Disbursements") && HasFeeOrAddendum(L, false);
    });
}
// Court fees and other disbursements count as soon as their lists hold an item, whatever its
// amount, while counsel and expert lines need a fee or an addendum item.
bool TCostsBudgetPart::NeedsDisbursementAddendum() const
{
    return HasExpertFees() || HasCounselFees() || FCourtFees->Count() > 0 || DisbsList()->Count() > 0;
}
bool TCostsBudgetPart::HasIncurredDocumentation() const { return FIncurredDocumentation->HasDocumentation(); }
bool TCostsBudgetPart::HasAnticipatedDocumentation() const { return FAnticipatedDocumentation->HasDocumentation(); }
bool TCostsBudgetPart::HasVariationDocumentation() const { return FVariationDocumentation->HasDocumentation(); }
bool TCostsBudgetPart::HasSupportingDocumentation() const
{
    return HasIncurredDocumentation() || HasAnticipatedDocumentation() || HasVariationDocumentation();
}

QString TCostsBudgetPart::DisbsExplanation(const QString& Format) const
{
    // This is NeedsDisbursementAddendum turned round. The two conditions must stay in step, or the
    // text would point to an addendum that is not needed, or leave out one that is.
    if (DisbsList()->Count() == 0 && FCourtFees->Count() == 0 && !HasCounselFees() && !HasExpertFees())
        return {};
    QString Text = RTFEscape(QStringLiteral("please see addendum"), Format);
    // When the assumptions are in an addendum too, the text reads "please see addendum 2".
    if (const TCostsBudget* B = OwningBudget(); B && B->AssumptionsAreInAddendum())
        Text += QStringLiteral(" 2");
    return Text;
}

// Leads from a line of the schedules to this phase's own line with the same name and rate. A null
// argument gives null, as does a line with no counterpart in this phase.
TCostsBudgetSchItem* TCostsBudgetPart::PartCatFromSchCat(const TExportingSchItem* SchCat) const
{
    return SchCat ? FindLine(FCategories.get(), SchCat->CategoryName(), SchCat->Rate(), false) : nullptr;
}
TCostsBudgetSchItem* TCostsBudgetPart::PartCounselFromSchCounsel(const TExportingSchItem* SchCounsel) const
{
    return SchCounsel ? FindLine(FCounselFees.get(), SchCounsel->CategoryName(), SchCounsel->Rate(), false) : nullptr;
}
// Experts are matched by payee, as in ExpertByName, while categories and counsel go by category
// name.
TCostsBudgetSchItem* TCostsBudgetPart::PartExpertFromSchExpert(const TExportingSchItem* SchExpert) const
{
    return SchExpert ? FindLine(FExpertFees.get(), SchExpert->Payee(), SchExpert->Rate(), true) : nullptr;
}

// Calculation

void TCostsBudgetPart::CalculateItems()
{
    FIncurredProfit = FAnticipatedProfit = FVariationProfit = Currency();
    FAnticipatedTime = FVariationTime = FAnticipatedCounselTime = FVariationCounselTime = 0;
    FIncurredCounsel = FAnticipatedCounsel = FVariationCounsel = Currency();
    FExpertAnticipatedStatementAmt = FExpertAnticipatedConferenceAmt = FExpertAnticipatedAmt = Currency();
    FExpertIncurredAmt = FExpertAnticipatedReportAmt = Currency();
    // A budget that works from supporting documentation has its three sections calculated instead.
    // The method then returns, so no line is calculated, rounded or added here.
    if (const TCostsBudget* B = OwningBudget(); B && B->SupportingDocumentation()) {
        FIncurredDocumentation->Calculate();
        FAnticipatedDocumentation->Calculate();
        FVariationDocumentation->Calculate();
        return;
    }
    // The steps within a list depend on their order: all its lines calculate, then the pence are
    // shared, then the settled amounts are added up. Adding a line earlier would bring its
    // unrounded amounts into the phase. Each list is settled separately, so a penny never moves
    // from one kind of cost to another.
    for (TExportingList* List : {FCategories.get(), FCounselFees.get(), FExpertFees.get(), FCourtFees.get(), DisbsList()}) {
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Line = dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i)))
                Line->Calculate();
        const auto Taken = ShareLinesPence(*List);
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Line = dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i))) {
                // One line can take the odd penny of several stages, so all three slots are
                // searched before the line is told. A line that took none passes three zeros.
                std::array<Currency, 3> Pence;
                for (size_t s = 0; s < Taken.size(); ++s)
                    if (Taken[s].first == Line)
                        Pence[s] = Taken[s].second;
                Line->ShareCounselPenceWithCopies(Pence);
                AddItemTotals(Line);
            }
    }
}

// Time at a rate leaves fractions of a penny in a line's amounts, and
// every document prints the lines, the phase and the budget's totals in
// pence: so each line's amount is rounded, and of each stage the line with
// the largest amount takes what the lines' own rounding leaves from the
// stage's whole (their unrounded sum, rounded once). The phase's figure is
// then its work's amount rounded once, and its lines and every total above
// it add up as printed.
std::array<std::pair<const TCostsBudgetSchItem*, Currency>, 3> TCostsBudgetPart::ShareLinesPence(TExportingList& List)
{
    // The arrays are indexed by stage, in the order TimedAmounts uses. Take three lines of 10.004
    // in one stage: each rounds to 10.00, making 30.00, while their sum of 30.012 rounds to 30.01.
    // The missing penny goes to the first line, and the list reads 10.01, 10.00, 10.00.
    std::array<std::pair<const TCostsBudgetSchItem*, Currency>, 3> Taken{};
    std::array<Currency, 3> Whole, Rounded;
    std::array<TCostsBudgetSchItem*, 3> Largest{};
    std::array<Currency, 3> LargestAmount;
    for (int i = 0; i < List.Count(); ++i) {
        auto* Line = dynamic_cast<TCostsBudgetSchItem*>(List.GetItem(i));
        if (!Line)
            continue;
        std::array<Currency, 3> A = Line->TimedAmounts();
        for (size_t s = 0; s < A.size(); ++s) {
            Whole[s] += A[s];
            A[s] = RoundMoney(A[s]);
            Rounded[s] += A[s];
            // Size ignores the sign, so a large credit can take the correction as well. Only a
            // strictly larger amount displaces the current choice, so the earliest of equal lines
            // keeps it. The test for an empty slot makes sure a line is chosen even if every
            // amount rounds to zero: three lines of 0.004 still owe one penny.
            const Currency Size = A[s].IsNegative() ? Currency() - A[s] : A[s];
            if (!Largest[s] || Size > LargestAmount[s]) {
                Largest[s] = Line;
                LargestAmount[s] = Size;
            }
        }
        // The rounded amounts are stored before the second pass, which reads them back from the
        // line.
        Line->SetTimedAmounts(A);
    }
    for (size_t s = 0; s < Largest.size(); ++s)
        if (TCostsBudgetSchItem* Line = Largest[s]; Line && RoundMoney(Whole[s]) != Rounded[s]) {
            // Read afresh for each stage, because one line may be the largest in several. Amounts
            // held over from an earlier stage would undo the correction already made there.
            std::array<Currency, 3> A = Line->TimedAmounts();
            A[s] += RoundMoney(Whole[s]) - Rounded[s];
            Line->SetTimedAmounts(A);
            // The correction is signed: two lines of 10.006 round to 20.02 together but to 20.01
            // as a sum, so the line gives up a penny. A stage that needs no correction keeps a
            // null line in its slot.
            Taken[s] = {Line, RoundMoney(Whole[s]) - Rounded[s]};
        }
    return Taken;
}

void TCostsBudgetPart::AddItemTotals(TExportingSchItem* Item)
{
    auto* Line = dynamic_cast<TCostsBudgetSchItem*>(Item);
    if (!Line)
        return;
    // Every kind of work other than profit is treated as a disbursement, counsel included.
    if (Line->WorkType() != ewtProfit) {
        CalculateDisbTotals(Line);
        return;
    }
    FIncurredProfit += Line->Profit();
    AddMinutesChecked(FAnticipatedTime, Line->AnticipatedTime());
    // Both anticipated amounts of a line go into the phase's single anticipated profit figure.
    FAnticipatedProfit += Line->AnticipatedAmount() + Line->AnticipatedAmount2();
    AddMinutesChecked(FVariationTime, Line->VariationTime());
    FVariationProfit += Line->VariationAmount();
}

void TCostsBudgetPart::CalculateDisbTotals(TExportingSchItem* MyItem)
{
    auto* Line = dynamic_cast<TCostsBudgetSchItem*>(MyItem);
    if (!Line)
        return;
    switch (Line->WorkType()) {
    // Both counsel work types share one set of figures. Their minutes are kept apart from the fee
    // earners' time and pass the same overflow check.
    case ewtCounselAtts:
    case ewtCounselDisb:
        FIncurredCounsel += Line->Counsel();
        FAnticipatedCounsel += Line->AnticipatedCounsel() + Line->AnticipatedCounsel2();
        AddMinutesChecked(FAnticipatedCounselTime, Line->AnticipatedTime());
        FVariationCounsel += Line->VariationCounsel();
        AddMinutesChecked(FVariationCounselTime, Line->VariationTime());
        break;
    case ewtExpert:
        FIncurredExpert += Line->Expert();
        FAnticipatedExpert += Line->AnticipatedExpert();
        FVariationExpert += Line->VariationExpert();
        // Phase 90 also keeps its expert fees split into report, statement and conference. This is
        // a second view of expert costs beside the three sums above, and IncurredDisbs and the
        // totals built on it do not include it.
        if (Phase() == 90) {
            FExpertIncurredAmt += Line->ExpertIncurredAmt();
            FExpertAnticipatedReportAmt += Line->ExpertAnticipatedReportAmt();
            FExpertAnticipatedStatementAmt += Line->ExpertAnticipatedStatementAmt();
            FExpertAnticipatedConferenceAmt += Line->ExpertAnticipatedConferenceAmt();
            FExpertAnticipatedAmt += Line->ExpertAnticipatedAmt();
            FExpertVariationReportAmt += Line->ExpertVariationReportAmt();
            FExpertVariationStatementAmt += Line->ExpertVariationStatementAmt();
            FExpertVariationConferenceAmt += Line->ExpertVariationConferenceAmt();
            FExpertVariationAmt += Line->ExpertVariationAmt();
        }
        break;
    case ewtDisb:
        // The line's own flag, not the list it came from, decides whether it counts as a court
        // fee.
        if (Line->CourtFees()) {
            FIncurredCourtFees += Line->Disbursement();
            FAnticipatedCOurtFees += Line->AnticipatedDisbursement();
            FVariationCOurtFees += Line->VariationDisbursement();
        } else {
            FIncurredOtherDisbs += Line->Disbursement();
            FAnticipatedOtherDisbs += Line->AnticipatedDisbursement();
            FVariationOtherDisbs += Line->VariationDisbursement();
        }
        break;
    // AddItemTotals has already dealt with profit lines, so one passed here directly adds nothing.
    case ewtProfit:
        break;
    }
}

void TCostsBudgetPart::Sort()
{
    TExportingPart::Sort();
    // The sort is stable, so lines of equal category keep their existing order. The casts are
    // unchecked and rely on this list holding nothing but schedule lines.
    FCategories->StableSort([](TGridItem* A, TGridItem* B) {
        return CompareItemCategory(static_cast<TExportingSchItem*>(A), static_cast<TExportingSchItem*>(B));
    });
    for (int i = 0; i < FCategories->Count(); ++i)
        if (auto* Line = dynamic_cast<TCostsBudgetSchItem*>(FCategories->GetItem(i)))
            Line->Sort();
}

// Exported totals

void TCostsBudgetPart::DoSaveTotals(TXmlNode Node) const
{
    struct TNamed
    {
        const char* Name;
        Currency Value;
    };
    // The XML writer escapes the name where it writes it.
    Node.AppendChild(u"Description").SetText(PhaseStr());
    // The elements are written in the order of this table, which is also the column order of
    // TarnwickCSV. The totals take in the variation although it has no element of its own: profit
    // of 100 incurred, 200 anticipated and 50 varied gives a TotalProfit of 350.
    const TNamed Figures[] = {
        {"IncurredProfit", FIncurredProfit},
        {"AnticipatedProfit", FAnticipatedProfit},
        {"TotalProfit", TotalProfit()},
        {"IncurredCounsel", FIncurredCounsel},
        {"AnticipatedCounsel", FAnticipatedCounsel},
        {"TotalCounsel", TotalCounsel()},
        {"IncurredExpert", FIncurredExpert},
        {"AnticipatedExpert", FAnticipatedExpert},
        {"TotalExpert", TotalExpert()},
        {"IncurredCourtFees", FIncurredCourtFees},
        {"AnticipatedCourtFees", FAnticipatedCOurtFees},
        {"TotalCourtFees", TotalCourtFees()},
        {"IncurredOtherDisbs", FIncurredOtherDisbs},
        {"AnticipatedOtherDisbs", FAnticipatedOtherDisbs},
        {"TotalOtherDisbs", TotalOtherDisbs()},
        {"IncurredDisbs", IncurredDisbs()},
        {"AnticipatedDisbs", AnticipatedDisbs()},
        {"TotalDisbs", TotalDisbs()},
        {"IncurredTotal", IncurredTotal()},
        {"AnticipatedTotal", AnticipatedTotal()},
        {"NetTotal", NetTotal()},
    };
    for (const TNamed& F : Figures)
        Node.AppendChild(QLatin1String(F.Name)).SetText(RoundedMoneyToStr(F.Value));
}

// Template fields

TDataAnswer TCostsBudgetPart::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                               const QString& PostText, const QString& Obj, const QString& Field,
                                               const QString& Format)
{
    using P = TCostsBudgetPart;
    using TMoney = Currency (*)(const P&);
    using TMinutes = int32_t (*)(const P&);
    // Built once, on the first call, and shared by all phases. The entries capture nothing and
    // receive the phase as an argument, so they fit plain function pointers and never hold on to
    // one particular phase.
    static const TDataFieldTable<TMoney> Money = {
        {u"ANTICIPATEDBUDGET", [](const P& X) { return X.AnticipatedBudget(); }},
        {u"ANTICIPATEDCOUNSEL", [](const P& X) { return X.FAnticipatedCounsel; }},
        {u"ANTICIPATEDCOURTFEES", [](const P& X) { return X.FAnticipatedCOurtFees; }},
        {u"ANTICIPATEDDISBS", [](const P& X) { return X.AnticipatedDisbs(); }},
        {u"ANTICIPATEDEXPERT", [](const P& X) { return X.FAnticipatedExpert; }},
        {u"ANTICIPATEDNONCOUNSELDISBS", [](const P& X) { return X.AnticipatedNonCounselDisbs(); }},
        {u"ANTICIPATEDOTHERDISBS", [](const P& X) { return X.FAnticipatedOtherDisbs; }},
        {u"ANTICIPATEDPROFIT", [](const P& X) { return X.FAnticipatedProfit; }},
        {u"ANTICIPATEDTOTAL", [](const P& X) { return X.AnticipatedTotal(); }},
        {u"BUDGET", [](const P& X) { return X.FBudget; }},
        {u"BUDGETPLUSVARTOTAL", [](const P& X) { return X.AnticipatedBudget() + X.VariationTotal(); }},
        {u"INCPLUSBUDGETTOTAL", [](const P& X) { return X.IncurredTotal() + X.FBudget; }},
        {u"INCURREDPROFIT", [](const P& X) { return X.FIncurredProfit; }},
        {u"INCURREDEXPERT", [](const P& X) { return X.FIncurredExpert; }},
        {u"INCURREDCOUNSEL", [](const P& X) { return X.FIncurredCounsel; }},
        {u"INCURREDCOURTFEES", [](const P& X) { return X.FIncurredCourtFees; }},
        {u"INCURREDDISBS", [](const P& X) { return X.IncurredDisbs(); }},
        {u"INCURREDOTHERDISBS", [](const P& X) { return X.FIncurredOtherDisbs; }},
        {u"INCURREDNONCOUNSELDISBS", [](const P& X) { return X.IncurredNonCounselDisbs(); }},
        {u"INCURREDTOTAL", [](const P& X) { return X.IncurredTotal(); }},
        {u"OFFERED", [](const P& X) { return X.FOffered; }},
        {u"OFFEREDPROFIT", [](const P& X) { return X.FOfferedProfit; }},
        {u"OFFEREDCOUNSEL", [](const P& X) { return X.FOfferedCounsel; }},
        {u"OFFEREDDISBS", [](const P& X) { return X.OfferedDisbs(); }},
        {u"OFFEREDNONCOUNSELDISBS", [](const P& X) { return X.FOfferedNonCounselDisbs; }},
        {u"OFFEREDTOTAL", [](const P& X) { return X.FOffered; }},
        {u"TOTALCOURTFEES", [](const P& X) { return X.TotalCourtFees(); }},
        {u"VARIATIONCOUNSEL", [](const P& X) { return X.FVariationCounsel; }},
        {u"VARIATIONCOURTFEES", [](const P& X) { return X.FVariationCOurtFees; }},
        {u"VARIATIONDISBS", [](const P& X) { return X.VariationDisbs(); }},
        {u"VARIATIONEXPERT", [](const P& X) { return X.FVariationExpert; }},
        {u"VARIATIONOFFER", [](const P& X) { return X.FVariationOffer; }},
        {u"VARIATIONNONCOUNSELDISBS", [](const P& X) { return X.VariationNonCounselDisbs(); }},
        {u"VARIATIONOTHERDISBS", [](const P& X) { return X.FVariationOtherDisbs; }},
        {u"VARIATIONPROFIT", [](const P& X) { return X.FVariationProfit; }},
        {u"VARIATIONTOTAL", [](const P& X) { return X.VariationTotal(); }},
    };
    // Times have their own table because they are whole minutes and go through
    // FormatMinutesPattern rather than the money formatter.
    static const TDataFieldTable<TMinutes> Minutes = {
        {u"ANTICIPATEDCOUNSELTIME", [](const P& X) { return X.FAnticipatedCounselTime; }},
        {u"ANTICIPATEDTIME", [](const P& X) { return X.FAnticipatedTime; }},
        {u"VARIATIONCOUNSELTIME", [](const P& X) { return X.FVariationCounselTime; }},
        {u"VARIATIONTIME", [](const P& X) { return X.FVariationTime; }},
        // The expert lines' estimated hours (their fees by the hour).
        {u"ANTICIPATEDEXPERTTIME",
         [](const P& X) {
             int32_t Minutes = 0;
             for (int i = 0; i < X.FExpertFees->Count(); ++i)
                 if (auto* L = dynamic_cast<const TCostsBudgetSchItem*>(X.FExpertFees->GetItem(i)))
                     Minutes += L->AnticipatedDisbTime();
             return Minutes;
         }},
    };
    // A name that is not in the table yields null, so the search passes from money to minutes,
    // then to the texts, and last to the base class.
    if (const TMoney Figure = Money.Find(Field))
        return TDataAnswer::RTF(FormatMoneyPattern(Figure(*this), Format, 0));
    if (const TMinutes Figure = Minutes.Find(Field))
        return TDataAnswer::RTF(FormatMinutesPattern(Figure(*this), Format));
    // The user's texts, escaped once where the evaluator writes them.
    if (Field == QLatin1String("BUDGETASSUMPTIONS"))
        return TDataAnswer::Plain(FAssumptions);
    if (Field == QLatin1String("VARIATIONEXPLANATION"))
        return TDataAnswer::Plain(FVariationExplanation);
    if (Field == QLatin1String("VARIATIONOFFERCOMMENTS"))
        return TDataAnswer::Plain(FVariationOfferComments);
    // DisbsExplanation has already escaped its text for the format, so it is handed over as RTF;
    // marking it plain would have it escaped a second time.
    if (Field == QLatin1String("DISBSEXPLANATION"))
        return TDataAnswer::RTF(DisbsExplanation(Format));
    return TExportingPart::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// Counsel's fees count as disbursements in this sum and its two siblings. The stage totals below
// add profit to them, which makes each cost appear once.
Currency TCostsBudgetPart::IncurredDisbs() const
{
    return FIncurredCounsel + FIncurredExpert + FIncurredCourtFees + FIncurredOtherDisbs;
}
Currency TCostsBudgetPart::AnticipatedDisbs() const
{
    return FAnticipatedCounsel + FAnticipatedExpert + FAnticipatedCOurtFees + FAnticipatedOtherDisbs;
}
Currency TCostsBudgetPart::VariationDisbs() const
{
    return FVariationCounsel + FVariationExpert + FVariationCOurtFees + FVariationOtherDisbs;
}
Currency TCostsBudgetPart::IncurredTotal() const { return IncurredDisbs() + FIncurredProfit; }
Currency TCostsBudgetPart::AnticipatedTotal() const { return AnticipatedDisbs() + FAnticipatedProfit; }
Currency TCostsBudgetPart::VariationTotal() const { return VariationDisbs() + FVariationProfit; }
Currency TCostsBudgetPart::TotalCourtFees() const
{
    return FIncurredCourtFees + FAnticipatedCOurtFees + FVariationCOurtFees;
}
Currency TCostsBudgetPart::TotalProfit() const { return FIncurredProfit + FAnticipatedProfit + FVariationProfit; }
Currency TCostsBudgetPart::TotalCounsel() const { return FIncurredCounsel + FAnticipatedCounsel + FVariationCounsel; }
Currency TCostsBudgetPart::TotalExpert() const { return FIncurredExpert + FAnticipatedExpert + FVariationExpert; }
Currency TCostsBudgetPart::TotalOtherDisbs() const
{
    return FIncurredOtherDisbs + FAnticipatedOtherDisbs + FVariationOtherDisbs;
}
Currency TCostsBudgetPart::TotalDisbs() const { return IncurredDisbs() + AnticipatedDisbs() + VariationDisbs(); }
// Adding by stage gives the same result as TotalProfit plus TotalDisbs, since both cover the same
// figures of the three stages.
Currency TCostsBudgetPart::NetTotal() const { return IncurredTotal() + AnticipatedTotal() + VariationTotal(); }

// The phase's text is looked up with the coding bill that WorkUI holds, so WorkUI has to be in
// place before any totals or rows are written.
QString TCostsBudgetPart::PhaseStr() const { return kr::CBPhaseStr(Phase(), true, WorkUI->CodingBill()); }

QString TCostsBudgetPart::TarnwickCSVHeader()
{
    // The titles follow the order of the figures in TarnwickCSV. A new column has to go into the
    // same position in both, or the values end up under the wrong titles.
    return QStringLiteral(
        "Description,Incurred Profit,Anticipated Profit,Total Profit,Incurred Counsel,Anticipated Counsel,"
        "Total Counsel,Incurred Expert,Anticipated Expert,Total Expert,Incurred Court Fees,Anticipated Court Fees,"
        "Total Court Fees,Incurred Other Disbs,Anticipated Other Disbs,Total Other Disbs,Incurred Disbs,"
        "Anticipated Disbs,Total Disbs,Incurred Total,Anticipated Total,Net Total,");
}

QString TCostsBudgetPart::TarnwickCSV() const
{
    const Currency Figures[] = {
        FIncurredProfit,       FAnticipatedProfit,     TotalProfit(),     FIncurredCounsel,   FAnticipatedCounsel,
        TotalCounsel(),        FIncurredExpert,        FAnticipatedExpert, TotalExpert(),     FIncurredCourtFees,
        FAnticipatedCOurtFees, TotalCourtFees(),       FIncurredOtherDisbs, FAnticipatedOtherDisbs,
        TotalOtherDisbs(),     IncurredDisbs(),        AnticipatedDisbs(), TotalDisbs(),      IncurredTotal(),
        AnticipatedTotal(),    NetTotal(),
    };
    // A comma inside the phase's text would push every later figure one column along, hence the
    // quoting.
    QString Row = QuoteIfComma(PhaseStr());
    for (Currency Figure : Figures)
        Row += QLatin1Char(',') + RoundedMoneyToStr(Figure);
    return Row;
}

// The part passed in is not examined; a budget phase reports no difference in rates for any merge.
bool TCostsBudgetPart::MergedPartRatesDiffer(TPart*) const { return false; }

// ---- TCostsBudgetSchedules ---------------------------------------------------

const TkrClassInfo& TCostsBudgetSchedules::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetSchedules, TExportingSchedules>("TCostsBudgetSchedules");
}
const TkrClassInfo& TCostsBudgetSchedules::ClassType() const { return StaticClass(); }

// These lists are the schedules' own, beside the lists that each phase keeps. PartCatFromSchCat
// and its siblings lead from a line here to the matching line of a phase.
TCostsBudgetSchedules::TCostsBudgetSchedules(TGridObject* aParent)
    : TExportingSchedules(aParent), FCategories(std::make_unique<TExportingList>(this)),
      FCounsel(std::make_unique<TExportingList>(this)), FExperts(std::make_unique<TExportingList>(this)),
      FOpponentBudgetTotals(std::make_unique<TExportingList>(this))
{
}

TCostsBudgetSchItem* TCostsBudgetSchedules::CategoryByName(const QString& Name, Currency Rate) const
{
    return FindLine(FCategories.get(), Name, Rate, false);
}
TCostsBudgetSchItem* TCostsBudgetSchedules::CounselByName(const QString& Name, Currency Rate) const
{
    return FindLine(FCounsel.get(), Name, Rate, false);
}
TCostsBudgetSchItem* TCostsBudgetSchedules::ExpertByName(const QString& Name, Currency Rate) const
{
    return FindLine(FExperts.get(), Name, Rate, true);
}
// Sets a flag on the schedules' line and not on those in the phases. If no line has this name and
// rate, nothing happens and the caller is not told. The counsel and expert versions work alike
// with flags of their own.
void TCostsBudgetSchedules::MarkProfitDouble(const QString& Name, Currency Rate)
{
    if (TCostsBudgetSchItem* Line = CategoryByName(Name, Rate))
        Line->SetDoubleProfit(true);
}
void TCostsBudgetSchedules::MarkCounselDouble(const QString& Name, Currency Rate)
{
    if (TCostsBudgetSchItem* Line = CounselByName(Name, Rate))
        Line->SetDoubleCounsel(true);
}
void TCostsBudgetSchedules::MarkExpertDouble(const QString& Name, Currency Rate)
{
    if (TCostsBudgetSchItem* Line = ExpertByName(Name, Rate))
        Line->SetDoubleExpert(true);
}

// One phase that needs the addendum is enough, and the search ends there. Schedules without phases
// need none.
bool TCostsBudgetSchedules::NeedsDisbursementAddendum() const
{
    for (int i = 0; i < PartCount(); ++i)
        if (auto* Phase = dynamic_cast<const TCostsBudgetPart*>(Part(i)); Phase && Phase->NeedsDisbursementAddendum())
            return true;
    return false;
}

void TCostsBudgetSchedules::Clear()
{
    TExportingSchedules::Clear();
    // The base class cannot know of these four lists. Left filled, they would let the lookups by
    // name and rate return lines from before the clearing.
    FCategories->Clear();
    FCounsel->Clear();
    FExperts->Clear();
    FOpponentBudgetTotals->Clear();
}

void TCostsBudgetSchedules::WriteTarnwickCSV(QStringList& sl, const QString&)
{
    // A document that does not want XML totals gets no CSV either, not even the header. Schedules
    // without a document do write their rows.
    if (const TExportingDocument* D = Document(); D && !D->WantXMLTotals())
        return;
    sl.append(TCostsBudgetPart::TarnwickCSVHeader());
    for (int i = 0; i < PartCount(); ++i)
        if (const auto* Phase = dynamic_cast<const TCostsBudgetPart*>(Part(i)))
            sl.append(Phase->TarnwickCSV());
}

// Adds nothing, so no category appears in a costs budget by default.
void TCostsBudgetSchedules::AddDefaultCategory(TGridItem*) {}

std::unique_ptr<TExportingPart> TCostsBudgetSchedules::CreatePart(TGridItem*)
{
    auto P = std::make_unique<TCostsBudgetPart>(this);
    // The new phase takes over the schedules' setting before it is handed to the caller, who then
    // owns it.
    P->SetPartsByPhase(PartsByPhase());
    return P;
}

std::unique_ptr<TExportingSchItem> TCostsBudgetSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                     TGridList* ParentList, TkrDataType DT)
{
    // Calculation, totals and lookups pass over any item that is not of this class, so a line of
    // another type made here would silently drop out of the figures.
    return std::make_unique<TCostsBudgetSchItem>(Parent, NaturalOrder, ParentList, DT);
}

int32_t TCostsBudgetSchedules::ExportPartNo(TPart* Pt)
{
    // The part number comes from the part's committed export settings. A null part gives 0.
    return Pt ? Pt->Options()->ExportSettings()->Committed().CostsBudgetActualExportPart : 0;
}

// The options are taken from the application's export options, not from anything stored in these
// schedules.
TkrExportOptions* TCostsBudgetSchedules::DocumentExportOptions() { return ApplicationExportOptions().CostsBudgetEP(); }
