/*
 * Adds up, questions, edits and converts the disbursements held in one list. The amount and VAT
 * totals run through Sum, which combines a condition on the item with MatchesClaimAndVat; the text
 * methods format those totals, and TranslateListField hands the text out by field name. Results
 * depend on where the list hangs, because the owning bill and part are looked up through its
 * owners and decide claim filtering and whether VAT applies. QuickCalculate takes a path of its
 * own, turning items into small figure records and feeding them to a calculation section. The
 * remaining methods mostly pass a change on to the items, and those that delete walk the list from
 * its end.
 */
#include "core/work/disbursementlist.h"

#include "core/calc/calclayout.h"
#include "core/calc/calcsection.h"
#include "core/model/kr2disbursements.h"
#include "core/framework/texthelpers.h"
#include "core/model/krdate.h"
#include "core/work/disbcalc.h"
#include "core/work/disbursement.h"
#include "core/work/vat.h"

// The default branch keeps the compiler quiet about unlisted values, so a newly added disbursement
// type answers false until it gets a case here.
bool kr::IsDisbursementType(TkrDataType Type)
{
    switch (Type) {
    case dtProcStepDisbs:
    case dtPartyWorkDisbs:
    case dtTWDisbs:
    case dtMiscDisbs:
    case dtCostsDisbs:
    case dtEmbeddedDisbs:
    case dtPartDisbs:
    case dtBillPartyDisbs:
    case dtBillMiscDisbs:
    case dtBillCostsDisbs:
    case dtAssortedDisbs:
    case dtPendingDisbs:
    case dtSuccessFeeDisbs: return true;
    default: return false;
    }
}

TDisbCasePlanTarget::~TDisbCasePlanTarget() = default;
TDisbCostsBudgetTarget::~TDisbCostsBudgetTarget() = default;

const TkrClassInfo& TDisbursementList::StaticClass()
{
    // A function-local static is built on first use, and building it calls the base's StaticClass,
    // so the parent's info exists before this one points at it, whatever the start-up order of the
    // source files.
    static const TkrClassInfo Info{"TDisbursementList", &TkrDataList::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TDisbursementList::ClassType() const { return StaticClass(); }

TDisbursementList::TDisbursementList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TkrDataList(AParent, ListDataType, OwnsObjects)
{
}

// Every caller in this file tests the result for null and passes over such an entry, so a loop
// over Count() may handle fewer items than it has positions.
TDisbursement* TDisbursementList::Disbursement(int Index) const
{
    // The class check is remembered per class: the totals walk asks it of
    // every item.
    return kr::OwnerCast<TDisbursement>(GetItem(Index));
}

// Null means no bill was found above the list, and callers differ in how they take it:
// MatchesClaimAndVat then lets every item through, while CalcAssessedCounsel, QuickCalculate,
// AssignEx and ConvertKR2DisbList do nothing.
TDisbursementBill* TDisbursementList::OwningBill() const
{
    return kr::NearestOwner<TDisbursementBill>(this);
}

// Totals

bool TDisbursementList::MatchesClaimAndVat(const TDisbursement& D, TClaimType CT, TVatableType VT) const
{
    // Without a bill neither filter applies, so a total asked for ctCLS or for vatable amounts
    // covers the whole list.
    if (!OwningBill())
        return true;
    // Only ctCLS and ctIP filter; any other claim type, such as ctAll, accepts both kinds of item.
    if ((CT == ctCLS && !D.CLS()) || (CT == ctIP && D.CLS()))
        return false;
    // The split goes by the VAT amount on the item, not by a rate or a flag: an item whose VAT
    // comes to zero is non-vatable here. vtPrincipal and vtIgnore both accept everything.
    switch (VT) {
    case vtPrincipal:
    case vtIgnore: return true;
    case vtVatableAmount: return !D.VAT().IsZero();
    case vtNonVatableAmount: return D.VAT().IsZero();
    }
    return false;
}

// Leader and junior divide the counsel items between them without overlap, so colLeader plus
// colJunior equals colAll. An item that is not counsel fails for every type, including colAll.
bool TDisbursementList::IsCounselOfType(const TDisbursement& D, TCounselType Col) const
{
    if (!D.Counsel())
        return false;
    switch (Col) {
    case colAll: return true;
    case colJunior: return !D.LeadingCounsel();
    case colLeader: return D.LeadingCounsel();
    }
    return false;
}

// Vat selects which figure is added, while VT selects which items take part; the two are
// independent. On a billed list with a 500.00 item carrying 100.00 VAT and a 200.00 item carrying
// none, vtPrincipal gives 700.00, vtVatableAmount 500.00 and vtNonVatableAmount 200.00, and the
// VAT total is 100.00. An empty list gives the default Currency.
template <class Pred>
Currency TDisbursementList::Sum(Pred Wanted, TClaimType CT, TVatableType VT, bool ExportOnly, bool Vat) const
{
    Currency Total;
    for (int i = 0; i < Count(); ++i) {
        const TDisbursement* D = Disbursement(i);
        if (!D || !Wanted(*D) || (ExportOnly && !D->Exporting()) || !MatchesClaimAndVat(*D, CT, VT))
            continue;
        Total += Vat ? D->VAT() : D->Amount();
    }
    return Total;
}

Currency TDisbursementList::TotalAmount(TClaimType CT, TVatableType VT, bool ExportOnly) const
{
    return Sum([](const TDisbursement&) { return true; }, CT, VT, ExportOnly, false);
}

// The VAT totals pass vtIgnore, since items with zero VAT add nothing and need no filtering out.
Currency TDisbursementList::TotalVat(TClaimType CT, bool ExportOnly) const
{
    return Sum([](const TDisbursement&) { return true; }, CT, vtIgnore, ExportOnly, true);
}

Currency TDisbursementList::CounselAmount(TClaimType CT, TCounselType Col, TVatableType VT, bool ExportOnly) const
{
    return Sum([&](const TDisbursement& D) { return IsCounselOfType(D, Col); }, CT, VT, ExportOnly, false);
}

Currency TDisbursementList::CounselVat(TClaimType CT, TCounselType Col, bool ExportOnly) const
{
    return Sum([&](const TDisbursement& D) { return IsCounselOfType(D, Col); }, CT, vtIgnore, ExportOnly, true);
}

Currency TDisbursementList::ExpertAmount(TClaimType CT, TVatableType VT, bool ExportOnly) const
{
    return Sum([](const TDisbursement& D) { return D.ExpertFees(); }, CT, VT, ExportOnly, false);
}

Currency TDisbursementList::ExpertVat(TClaimType CT, bool ExportOnly) const
{
    return Sum([](const TDisbursement& D) { return D.ExpertFees(); }, CT, vtIgnore, ExportOnly, true);
}

// Expert fees are still included here; NonCounselExpertAmount is the one that leaves out both
// counsel and experts.
Currency TDisbursementList::NonCounselAmount(TClaimType CT, TVatableType VT, bool ExportOnly) const
{
    return Sum([](const TDisbursement& D) { return !D.Counsel(); }, CT, VT, ExportOnly, false);
}

Currency TDisbursementList::NonCounselVat(TClaimType CT, bool ExportOnly) const
{
    return Sum([](const TDisbursement& D) { return !D.Counsel(); }, CT, vtIgnore, ExportOnly, true);
}

Currency TDisbursementList::NonCounselExpertAmount(TClaimType CT, TVatableType VT, bool ExportOnly) const
{
    return Sum([](const TDisbursement& D) { return !D.Counsel() && !D.ExpertFees(); }, CT, VT, ExportOnly, false);
}

Currency TDisbursementList::NonCounselExpertVat(TClaimType CT, bool ExportOnly) const
{
    return Sum([](const TDisbursement& D) { return !D.Counsel() && !D.ExpertFees(); }, CT, vtIgnore, ExportOnly,
               true);
}

// Unlike the sums, the counts have no export filter, so items that are not exporting are counted
// too.
int TDisbursementList::CounselCount(TClaimType CT, TCounselType Col, TVatableType VT) const
{
    int N = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && IsCounselOfType(*D, Col) && MatchesClaimAndVat(*D, CT, VT))
            ++N;
    return N;
}

int TDisbursementList::NonCounselCount(TClaimType CT, TVatableType VT) const
{
    int N = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && !D->Counsel() && MatchesClaimAndVat(*D, CT, VT))
            ++N;
    return N;
}

QString TDisbursementList::TotalAmountStr(TClaimType CT, TVatableType VT, bool ExportOnly) const
{
    return TotalAmount(CT, VT, ExportOnly).ToFixedText(2);
}
// Where VAT does not apply the text is empty instead of a zero figure. The other VAT texts below
// do not ask VatApplies and always format their sum.
QString TDisbursementList::TotalVatStr(TClaimType CT, bool ExportOnly) const
{
    return VatApplies() ? TotalVat(CT, ExportOnly).ToFixedText(2) : QString();
}
QString TDisbursementList::CounselAmountStr(TClaimType CT, TCounselType Col, TVatableType VT, bool ExportOnly) const
{
    return CounselAmount(CT, Col, VT, ExportOnly).ToFixedText(2);
}
QString TDisbursementList::CounselVatStr(TClaimType CT, TCounselType Col, bool ExportOnly) const
{
    return CounselVat(CT, Col, ExportOnly).ToFixedText(2);
}
QString TDisbursementList::ExpertAmountStr(TClaimType CT, TVatableType VT, bool ExportOnly) const
{
    return ExpertAmount(CT, VT, ExportOnly).ToFixedText(2);
}
QString TDisbursementList::ExpertVatStr(TClaimType CT, bool ExportOnly) const
{
    return ExpertVat(CT, ExportOnly).ToFixedText(2);
}
QString TDisbursementList::NonCounselAmountStr(TClaimType CT, TVatableType VT, bool ExportOnly) const
{
    return NonCounselAmount(CT, VT, ExportOnly).ToFixedText(2);
}
QString TDisbursementList::NonCounselVatStr(TClaimType CT, bool ExportOnly) const
{
    return NonCounselVat(CT, ExportOnly).ToFixedText(2);
}
QString TDisbursementList::NonCounselExpertAmountStr(TClaimType CT, TVatableType VT, bool ExportOnly) const
{
    return NonCounselExpertAmount(CT, VT, ExportOnly).ToFixedText(2);
}
QString TDisbursementList::NonCounselExpertVatStr(TClaimType CT, bool ExportOnly) const
{
    return NonCounselExpertVat(CT, ExportOnly).ToFixedText(2);
}
QString TDisbursementList::CounselCountStr(TClaimType CT, TCounselType Col, TVatableType VT) const
{
    return QString::number(CounselCount(CT, Col, VT));
}
QString TDisbursementList::NonCounselCountStr(TClaimType CT, TVatableType VT) const
{
    return QString::number(NonCounselCount(CT, VT));
}

// Gives for example "120.00 (24.00)", or just "120.00" where VAT does not apply, so that no empty
// brackets appear.
QString TDisbursementList::CombinedAmountStr() const
{
    QString Text = TotalAmountStr(ctAll, vtPrincipal, false);
    if (VatApplies())
        Text += QStringLiteral(" (") + TotalVatStr(ctAll, false) + QLatin1Char(')');
    return Text;
}

QString TDisbursementList::RawAmountStr() const
{
    // Whole pence straight from the fixed-point totals: through a double,
    // 1.15 x 100 would cut to 114.
    const Currency Amount = TotalAmount(ctAll, vtPrincipal, false);
    const Currency Vat = VatApplies() ? TotalVat(ctAll, false) : Currency();
    // The point separates two whole numbers of pence and is not a decimal point: an amount of
    // 120.00 with VAT of 24.00 gives "12000.2400". Integer division drops any fraction of a penny.
    return QString::number(Amount.Raw() / 100) + QLatin1Char('.') + QString::number(Vat.Raw() / 100);
}

// VAT has to be on at both levels, the part and the bill above it. The two treat a missing VAT
// object differently: on the part it means VAT is off, on the bill it does not stand in the way. A
// list outside any part answers true without looking at the bill.
bool TDisbursementList::VatApplies() const
{
    const TDisbursementPart* Part = kr::NearestOwner<TDisbursementPart>(this);
    if (!Part)
        return true;
    if (!Part->VAT() || !Part->VAT()->Enabled())
        return false;
    // The part is reached through a type that is not itself walked for owners, so it is cast
    // across to its grid object before the climb to the bill's VAT settings goes on.
    const auto* PartObject = dynamic_cast<const TGridObject*>(Part);
    const auto* BillVat = PartObject ? kr::NearestOwner<TVATOwner>(PartObject) : nullptr;
    return !BillVat || !BillVat->VAT() || BillVat->VAT()->Enabled();
}

// Questions

bool TDisbursementList::CounselFeesAreAtVatRateOf(Currency Rate) const
{
    // This looks for a counterexample, so a list with no counsel items at all answers true. The
    // same holds for the other "all alike" questions below: an empty list agrees with any rate,
    // phase, task or activity.
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && D->Counsel() && !D->VatIsAt(Rate))
            return false;
    return true;
}

bool TDisbursementList::DisbsAreAtVatRateOf(Currency Rate) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && !D->VatIsAt(Rate))
            return false;
    return true;
}

bool TDisbursementList::HasCLSorIP(bool CLS, bool Exporting) const
{
    // The funding first: it is the item's own flag, where whether it is
    // exported asks its owners.
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && D->CLS() == CLS && (!Exporting || D->Exporting()))
            return true;
    return false;
}

bool TDisbursementList::HasCounselWork(const QString& CounselName, bool Exporting) const
{
    // An empty name has to be turned away first, because it would otherwise equal the empty name
    // of an item that has no counsel.
    if (CounselName.isEmpty())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i);
            D && D->CounselName() == CounselName && (!Exporting || !D->Excluded()))
            return true;
    return false;
}

// HasWork is only ever set to true and is never cleared, so one flag can be carried through
// several lists. The caller must start it at false.
void TDisbursementList::CounselHasWorkRC(bool& HasWork, const QString& CounselName, bool ExportOnly) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i);
            D && (!ExportOnly || !D->Excluded()) && D->CounselName() == CounselName) {
            HasWork = true;
            return;
        }
}

bool TDisbursementList::HasWork(bool Exporting) const
{
    // When not exporting, the number of entries alone decides, with no look at the items
    // themselves.
    if (!Exporting)
        return Count() > 0;
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && !D->Excluded())
            return true;
    return false;
}

bool TDisbursementList::HasSamePhases(int32_t Phase) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && D->ActualPhase() != Phase)
            return false;
    return true;
}

// Codes are compared without regard to case, so "a10" and "A10" count as the same task;
// HasSameActivities does likewise.
bool TDisbursementList::HasSameTasks(const QString& TaskCode) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && D->TaskCode().compare(TaskCode, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

bool TDisbursementList::HasSameActivities(const QString& ActivityCode) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i);
            D && D->ActivityCode().compare(ActivityCode, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// ctAll stands for both outcomes without a single answer: a mixture of the two kinds, and nothing
// exporting at all. Callers cannot tell an empty list from a mixed one by this result.
TClaimType TDisbursementList::IncludedWorkIs() const
{
    bool IP = false;
    bool CLS = false;
    for (int i = 0; i < Count(); ++i)
        if (const TDisbursement* D = Disbursement(i); D && D->Exporting())
            (D->CLS() ? CLS : IP) = true;
    if (IP && !CLS)
        return ctIP;
    if (CLS && !IP)
        return ctCLS;
    return ctAll;
}

// Calculations

void TDisbursementList::CalcAssessedDisbs(TDisbCalc& Calc, TGridObject* Owner) const
{
    for (int i = 0; i < Count(); ++i) {
        TDisbursement* D = Disbursement(i);
        // One non-zero assessed figure is enough for the item to be passed on, so an item assessed
        // at nil with VAT left on it still counts. Counsel's fees are left to CalcAssessedCounsel.
        if (D && !D->Excluded() && !D->Counsel() && !(D->AssessedAmount().IsZero() && D->AssessedVAT().IsZero()))
            Calc.AddValues(*D, Owner);
    }
}

void TDisbursementList::CalcAssessedCounsel() const
{
    TDisbursementBill* Bill = OwningBill();
    if (!Bill)
        return;
    for (int i = 0; i < Count(); ++i) {
        const TDisbursement* D = Disbursement(i);
        if (!D || D->Excluded() || !D->Counsel() || (D->AssessedAmount().IsZero() && D->AssessedVAT().IsZero()))
            continue;
        bool IsCLS = false;
        bool IsLeader = false;
        // The claim type comes from the bill's counsel assignment, not from the item's own flag. A
        // fee whose assignment the bill cannot resolve, or whose assignment is not CLS, is passed
        // over.
        if (!Bill->CounselFromCA(D->CounselAssignmentIndex(), IsCLS, IsLeader) || !IsCLS)
            continue;
        Bill->AddCounselAssessedClaim1(D->CounselAssignmentIndex(), D->AssessedAmount(),
                                       D->AttractsVAT() ? D->AssessedVAT() : Currency());
    }
}

namespace {
// What the totals read of a disbursement (see TCalcLayout).
TCalcDisbursementFigures DisbListFigures(const TDisbursement& D)
{
    // The record keeps a pointer to the item, so it is good only as long as the item lives.
    // ActuallyExcluded records the item's own exclusion alone; what the owners exclude is asked
    // later, in QuickCalculate.
    TCalcDisbursementFigures F;
    F.Item = &D;
    F.Amount = D.Amount();
    F.VAT = D.VAT();
    F.CounselAssignment = D.CounselAssignmentIndex();
    F.Recoverability = D.Recoverability();
    // The item's own legal-aid flag: a link without a bill leaves it as it is.
    F.Flags = uint8_t((D.ActuallyExcluded() ? TCalcDisbursementFigures::fExcluded : 0)
                      | (D.ExpertFees() ? TCalcDisbursementFigures::fExpertFees : 0)
                      | (D.CounselLinkIn(nullptr, 0).CLS ? TCalcDisbursementFigures::fCLS : 0));
    return F;
}
} // namespace

// Recoverability picks the mode for items that are not CLS: 50 takes those with R above 0, 100
// those with R of at least 100, and -1 takes each at its own percentage. An item with R at 60 is
// therefore in at its full amount for 50, out for 100, and in at 60% for -1. CLS items count in
// every mode and are never scaled.
void TDisbursementList::QuickCalculate(TCalcSection& Section, int Recoverability, bool WantCounsel) const
{
    const TDisbursementBill* Bill = OwningBill();
    if (!Bill)
        return;
    const auto* BillObject = dynamic_cast<const TVATOwner*>(Bill);
    // The same rule as in VatApplies, worked out once before the walk: a missing VAT object on the
    // bill leaves VAT on, a missing one on the part turns it off.
    bool VatOn = !BillObject || !BillObject->VAT() || BillObject->VAT()->Enabled();
    if (const TDisbursementPart* Part = kr::NearestOwner<TDisbursementPart>(this))
        VatOn = VatOn && Part->VAT() && Part->VAT()->Enabled();
    // Every item's owning bill is the list's: its counsel links are read
    // against that bill, without each item looking it up again.
    const int CounselCount = Bill->CounselAssignmentCount();
    // Beyond its own flag an item is left out by its owners only, the same
    // for every item of the list: the first item not excluded by itself
    // answers for all of them.
    int OwnersExclude = -1;
    auto Add = [&](const TCalcDisbursementFigures& F) {
        // This test must come before the owners' one below. Excluded() on an item also reflects
        // the item's own flag, so an item excluded by itself would otherwise answer for the whole
        // list and drop every item after it.
        if (F.Excluded())
            return;
        // OwnersExclude has three states: -1 for not asked yet, then 0 or 1 for the rest of the
        // walk. The owners are thus asked at most once per call, and not at all if every item is
        // excluded by itself.
        if (OwnersExclude < 0)
            OwnersExclude = F.Item->Excluded() ? 1 : 0;
        if (OwnersExclude == 1)
            return;
        // A link to counsel is the bill's to answer, asked of the item;
        // without one the item's own flag holds.
        TDisbursement::TCounselLink Link;
        Link.CLS = F.CLS();
        // A negative assignment means no link to counsel, so Link keeps its default Counsel value
        // and the item is treated as an expert or other disbursement.
        if (F.CounselAssignment >= 0)
            Link = F.Item->CounselLinkIn(Bill, CounselCount);
        const bool CLS = Link.CLS;
        const int32_t R = F.Recoverability;
        bool Counts = true;
        if (Recoverability == 50)
            Counts = R > 0 || CLS;
        else if (Recoverability == 100)
            Counts = R >= 100 || CLS;
        // R of -1 leaves out an item that is not CLS in every mode. The test matters most when
        // Recoverability is itself -1, where neither branch above has looked at R and the item
        // would be scaled by a negative percentage.
        if (R == -1 && !CLS)
            Counts = false;
        if (!Counts)
            return;
        if (Link.Counsel && !WantCounsel)
            return;
        Currency Amount = F.Amount;
        Currency Vat = F.VAT;
        // R % exactly, as R pounds divided by 100; a whole one changes
        // nothing and is not multiplied.
        if (!CLS && Recoverability == -1 && R != 100) {
            // With R at 60 the factor is 0.60, so 250.00 with VAT of 50.00 goes in as 150.00 and
            // 30.00. Building the factor from raw units keeps doubles out of the sum.
            const Currency Factor = Currency::FromRaw(int64_t(R) * (Currency::Scale / 100));
            Amount = Amount * Factor;
            Vat = Vat * Factor;
        }
        // Counsel is tested before expert, so an item carrying both marks goes in once, as a
        // counsel fee. VatOn is handed to AddCounselFee, whereas the other two branches apply it
        // themselves.
        if (Link.Counsel) {
            Section.AddCounselFee(Link.Leader, CLS, Amount, Vat, VatOn);
            // The amount passed here has already been scaled by R, and its VAT is not included.
            if (!CLS)
                Section.IncCounselSF(Amount, F.CounselAssignment);
        } else if (F.ExpertFees()) {
            CLS ? Section.IncDisbsExpertCLSNet(Amount) : Section.IncDisbsExpertIPNet(Amount);
            if (VatOn)
                CLS ? Section.IncDisbsExpertCLSVAT(Vat) : Section.IncDisbsExpertIPVAT(Vat);
        } else {
            CLS ? Section.IncDisbsOtherCLSNet(Amount) : Section.IncDisbsOtherIPNet(Amount);
            if (VatOn)
                CLS ? Section.IncDisbsOtherCLSVAT(Vat) : Section.IncDisbsOtherIPVAT(Vat);
        }
    };
    // The figures an earlier walk kept, where it kept them, in place of
    // the items.
    const int N = Count();
    // Add sees only figure records and so works the same whether they were kept earlier or are
    // made now by the last lambda. That lambda returns false when it was stopped part way, which
    // tells a partial pass from a complete one.
    TCalcLayout::Walk<TCalcDisbursementFigures>(
        Section.Run() ? Section.Run()->Layout() : nullptr, this, N, [&] { return Section.Stopped(); }, Add,
        [&](auto&& Visit) {
            // The items lie apart on the heap: their first lines are asked
            // for ahead.
            constexpr int ObjectsAhead = 8;
            for (int i = 0; i < N; ++i) {
                if (Section.Stopped())
                    return false;
                // The bound keeps the look-ahead inside the list; the last eight items are simply
                // read without a prefetch.
                if (i + ObjectsAhead < N)
                    __builtin_prefetch(GetItem(i + ObjectsAhead));
                if (const TDisbursement* D = Disbursement(i))
                    Visit(DisbListFigures(*D));
            }
            return true;
        });
}

void TDisbursementList::QuickCalculateCB(TDisbursementBill& Bill, int WorkType, int32_t Phase) const
{
    for (int i = 0; i < Count(); ++i) {
        const TDisbursement* D = Disbursement(i);
        if (!D || D->Excluded())
            continue;
        // A Phase of zero or more is imposed on every item. A negative one lets each item decide:
        // 0 for CLS items, their own budget phase for the others.
        const int32_t ItemPhase = Phase >= 0 ? Phase : (D->CLS() ? 0 : D->BudgetPhase());
        Bill.CBCalcDisb(ItemPhase, D->Amount(), WorkType, D->IsSolicitorClient(), D->TaskCode());
    }
}

void TDisbursementList::AddGlobalExperts(TDisbCostsBudgetTarget* Schedules)
{
    if (!Schedules)
        return;
    // Only items whose own data type equals the list's type are passed on; others held in the list
    // are skipped.
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i); D && D->DataType() == ListType())
            Schedules->CheckExpert(*D);
}

void TDisbursementList::AddCostsToCasePlan(TDisbCasePlanTarget* Schedules, TGridObject* Part) const
{
    // Part serves only as a condition: a null one, or one that is not a disbursement part, adds
    // nothing. The figures themselves come from this list.
    if (!Schedules || !dynamic_cast<TDisbursementPart*>(Part))
        return;
    // The four totals cover CLS items that are exporting, and are net of VAT because they add up
    // amounts only.
    Schedules->AddTotalLeadingCounselCLS(CounselAmount(ctCLS, colLeader, vtPrincipal, true));
    Schedules->AddTotalJuniorCounselCLS(CounselAmount(ctCLS, colJunior, vtPrincipal, true));
    Schedules->AddTotalExpertCLS(ExpertAmount(ctCLS, vtPrincipal, true));
    Schedules->AddTotalOtherDisbsCLS(NonCounselExpertAmount(ctCLS, vtPrincipal, true));
}

// Changes forwarded to every item

void TDisbursementList::MarkDisbsAssessedAsDrawn(bool Overwrite)
{
    // The plain forwarding methods from here on do not filter: excluded items receive the change
    // as well.
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i))
            D->MarkAssessedAsDrawn(Overwrite);
}

void TDisbursementList::ConvertCounselFees()
{
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i))
            D->ConvertCounselFees();
}

void TDisbursementList::ReassignCounselAssignment(int32_t OldIndex, int32_t NewIndex, bool Decrement)
{
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i))
            D->ReassignCounselAssignment(OldIndex, NewIndex, Decrement);
}

void TDisbursementList::UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                                  const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                                  const QString& ToActivity)
{
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i))
            D->UpdatePTA(DoPhase, DoTask, DoActivity, FromPhase, ToPhase, FromTask, ToTask, FromActivity,
                         ToActivity);
}

void TDisbursementList::ApplyAutoPTA(TReplaceCode Replace, bool NoPhaseConflicts)
{
    // The leading :: is needed, since inside the class the member of the same name hides the free
    // function that does the work on one item.
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i))
            ::ApplyAutoPTA(*D, Replace, NoPhaseConflicts);
}

void TDisbursementList::ReassignEmissionsPhases(bool FirstRun)
{
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i))
            D->ReassignEmissionsPhases(FirstRun);
}

// Anything other than ctCLS clears the flag, so ctAll turns every item into IP.
void TDisbursementList::ConvertToCLSorIP(TClaimType CT)
{
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i))
            D->SetCLS(CT == ctCLS);
}

void TDisbursementList::UnassignPhase(int32_t Phase)
{
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i); D && D->ActualPhase() == Phase)
            D->SetActualPhase(0);
}

// Removes the items of one counsel assignment and closes the gap in the numbering: with Index 2,
// items assigned 1, 2, 3 and 5 become 1, deleted, 2 and 4. Call it once per removed assignment,
// because a second call with the same Index would delete the items just moved down to it.
void TDisbursementList::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    // Going from the end means a deletion shifts only entries already visited, so none is missed.
    for (int i = Count() - 1; i >= 0; --i) {
        TDisbursement* D = Disbursement(i);
        if (!D)
            continue;
        if (D->CounselAssignmentIndex() == Index)
            Delete(i, FreeMem);
        else if (D->CounselAssignmentIndex() > Index)
            D->SetCounselAssignmentIndex(D->CounselAssignmentIndex() - 1);
    }
}

// An item dated exactly Date survives when earlier ones are deleted and goes when later ones are.
// The two modes complement each other, so no item is kept by both or removed by both.
void TDisbursementList::DeleteByDate(double Date, bool DeletePrior)
{
    for (int i = Count() - 1; i >= 0; --i) {
        const TDisbursement* D = Disbursement(i);
        if (D && (DeletePrior ? D->EffectiveDate() < Date : D->EffectiveDate() >= Date))
            Delete(i, true);
    }
}

// Nothing is cleared first, so the copies join whatever the list already holds. A source of
// another class, or a list without an owning bill, leaves it unchanged.
void TDisbursementList::AssignEx(TkrList* Source, bool CreateContingentPhases)
{
    auto* From = dynamic_cast<TDisbursementList*>(Source);
    if (!From || !OwningBill())
        return;
    for (int i = 0; i < From->Count(); ++i) {
        const TDisbursement* S = From->Disbursement(i);
        if (!S)
            continue;
        if (auto* D = dynamic_cast<TDisbursement*>(Add(nullptr, -1)))
            D->AssignEx(*S, CreateContingentPhases);
    }
}

// Data checks

template <class Pred>
void TDisbursementList::Search(QList<TDisbursement*>& Result, const QString& Location, Pred Found) const
{
    // Result is added to and not cleared, so several lists can gather into one. It receives
    // pointers to the list's own items, which must not be used after those items are deleted. The
    // location is written onto each found item, replacing the one set by an earlier search.
    for (int i = 0; i < Count(); ++i)
        if (TDisbursement* D = Disbursement(i); D && Found(*D)) {
            D->SetLocation(Location);
            Result.append(D);
        }
}

void TDisbursementList::SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    // An item that is blank throughout is not reported, as CleanUp removes those; what is found
    // has some content but no amount.
    Search(Result, Location, [](const TDisbursement& D) { return D.Amount().IsZero() && !D.IsBlank(); });
}

void TDisbursementList::SearchForExcludedDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    Search(Result, Location, [](const TDisbursement& D) { return D.Excluded(); });
}

void TDisbursementList::SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& Result,
                                                        const QString& Location) const
{
    Search(Result, Location, [](const TDisbursement& D) {
        // A negative recoverability or the CLS flag exempts an item from needing an activity code;
        // the task search uses the same exemption, the phase search does not.
        return D.ActivityCode().isEmpty() && D.Recoverability() >= 0 && !D.CLS();
    });
}

void TDisbursementList::SearchForUnassignedTaskDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    Search(Result, Location, [](const TDisbursement& D) {
        return D.TaskCode().isEmpty() && D.Recoverability() >= 0 && !D.CLS();
    });
}

void TDisbursementList::SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    Search(Result, Location, [](const TDisbursement& D) { return D.BudgetPhase() <= 0; });
}

// Version-2 conversion

void TDisbursementList::ConvertKR2DisbList(const KR2DisbBill& Bill, const QList<DisbsObj>& List,
                                           const QString& ProcStepDescription)
{
    TDisbursementBill* Owner = OwningBill();
    if (!Owner)
        return;
    for (const DisbsObj& E : List) {
        // An entry is dropped only if it has neither a description nor a positive amount, so a
        // described entry at nil is still converted.
        if (E.Desc.isEmpty() && E.Amount <= Currency())
            continue;
        auto* D = dynamic_cast<TDisbursement*>(Add(nullptr, -1));
        if (!D)
            return;
        D->SetDescription(E.Desc);
        D->SetAmount(E.Amount);
        D->SetVAT(E.VAT);
        // Bill types 0 and 5 make every item CLS and 1 and 4 make none; for any other type the
        // entry's own LA flag decides.
        switch (Bill.BillType) {
        case 0:
        case 5: D->SetCLS(true); break;
        case 1:
        case 4: D->SetCLS(false); break;
        default: D->SetCLS(E.LA); break;
        }
        D->SetExcluded(E.Exclude);
        // This has to follow the switch above, because the CLS flag just set on the item is passed
        // to the bill when the counsel index is chosen.
        if (E.Counsel)
            Owner->SetCounselIndex(*D, D->CLS(), E.ColSFPercentage, E.ColSFName, ProcStepDescription);
        D->SetKR2SASIndex(E.SASIndex);
    }
    if (Count() > 0)
        SetCurrentItemIndex(0);
}

// Overrides

QString TDisbursementList::TranslateListField(const QString& Field, QString& PreText, QString& PostText,
                                              const QString& Parameter)
{
    // The base class goes first, and any text it returns wins over the names below. An empty
    // result means either that the name is unknown here or that the value is empty, as with
    // TOTALVAT where VAT does not apply.
    QString Result = TkrDataList::TranslateListField(Field, PreText, PostText, Parameter);
    if (!Result.isEmpty())
        return Result;
    if (Field == QLatin1String("TOTALAMOUNT"))
        return TotalAmountStr(ctAll, vtPrincipal, false);
    if (Field == QLatin1String("TOTALVAT"))
        return TotalVatStr(ctAll, false);
    if (Field == QLatin1String("COUNSELAMOUNT"))
        return CounselAmountStr(ctAll, colAll, vtPrincipal, false);
    if (Field == QLatin1String("COUNSELVAT"))
        return CounselVatStr(ctAll, colAll, false);
    if (Field == QLatin1String("NONCOUNSELAMOUNT"))
        return NonCounselAmountStr(ctAll, vtPrincipal, false);
    if (Field == QLatin1String("NONCOUNSELVAT"))
        return NonCounselVatStr(ctAll, false);
    // These two have always given counsel's fees with and without VAT;
    // templates rely on it.
    if (Field == QLatin1String("NONCOUNSELVATABLEAMOUNT"))
        return CounselAmountStr(ctAll, colAll, vtVatableAmount, false);
    if (Field == QLatin1String("NONCOUNSELNONVATABLEAMOUNT"))
        return CounselAmountStr(ctAll, colAll, vtNonVatableAmount, false);
    if (Field == QLatin1String("COUNSELCOUNT")) {
        const int N = CounselCount(ctAll, colAll, vtPrincipal);
        // Everything but exactly one takes the plural, zero included.
        ChooseSingularOrPlural(PreText, PostText, N != 1);
        return QString::number(N);
    }
    if (Field == QLatin1String("NONCOUNSELCOUNT")) {
        const int N = NonCounselCount(ctAll, vtPrincipal);
        ChooseSingularOrPlural(PreText, PostText, N != 1);
        return QString::number(N);
    }
    return Result;
}

void TDisbursementList::CleanUp()
{
    TkrDataList::CleanUp();
    // Blank items are removed from the end backwards, so the positions still to be visited do not
    // move.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TDisbursement* D = Disbursement(i); D && D->IsBlank())
            Delete(i, true);
}

void TDisbursementList::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TkrDataList::FindReplace(Find, Replace, Options);
    // Aborting is read again before each item, since the call on one item may set it; the items
    // after that one stay untouched, while replacements already made remain.
    for (int i = 0; i < Count() && !Options.Aborting; ++i)
        if (TDisbursement* D = Disbursement(i))
            D->FindReplace(Find, Replace, Options);
}
