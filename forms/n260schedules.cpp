// The N260 statement of costs inside the breakdown schedules: its
// categories, made before any work is added, and the routing of each work
// record to a heading of the form and a category entry in it.
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/datatypenames.h"
#include "core/framework/gridroutines.h"
#include "core/framework/prompt.h"
#include "core/framework/texthelpers.h"
#include "core/framework/tokenservices.h"
#include "core/model/category.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/partywork.h"
#include "forms/breakdownschedules.h"
#include "forms/n260part.h"

#include <cstdlib>

namespace {

// The rate classes a category's work is looked for in, in this order;
// letters in only where asked (below).
constexpr TRateClass N260RateClasses[] = {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcEmail};

// The test includes both ends, so it holds only while the user classes stand in one unbroken run
// in TRateClass.
bool IsUserRateClass(TRateClass RC) { return RC >= rcUSer1 && RC <= rcUser4; }

// The category sections every N260 category has an entry in, in the order
// the entries are made.
std::vector<TN260CatSection*> CategorySections(TN260Part& P)
{
    // InEntry in N260Target can only find an entry in a section named here, so a new heading
    // looked up by category and rate has to join this list. Documents, counsel, court fees and
    // other disbursements are left out because they do not hold one entry per category.
    return {P.Client()->Attendances(),    P.Client()->Letters(),    P.Client()->Telephones(),
            P.Opponents()->Attendances(), P.Opponents()->Letters(), P.Opponents()->Telephones(),
            P.Others()->Attendances(),    P.Others()->Letters(),    P.Others()->Telephones(),
            P.SiteInspections(),          P.Hearings(),             P.HearingsTW()};
}

// An unspecified party counts as one of the others. The fallback stands after the switch, so the
// function has a result for any value of Which.
TN260PartySection* PartySectionOf(TN260Part& P, TPartyN260Section Which)
{
    switch (Which) {
    case pnsClient: return P.Client();
    case pnsOpponent: return P.Opponents();
    case pnsUnspecified:
    case pnsOthers: break;
    }
    return P.Others();
}

// The entry of Section for the category and rate (the rate exactly); null
// for none.
TN260CatItem* EntryOf(TN260Section* Section, const QString& Name, Currency Rate)
{
    // A null section is answered like a section without a match, so callers need only the one test
    // on the result.
    if (!Section)
        return nullptr;
    for (int i = 0; i < Section->Items()->Count(); ++i)
        if (auto* Entry = dynamic_cast<TN260CatItem*>(Section->Items()->GetItem(i));
            Entry && SameStrings(Entry->Description(), Name, false) && Entry->Rate() == Rate)
            return Entry;
    return nullptr;
}

void CopyNotes(TExportingSchItem& Into, TGridObject* From)
{
    // Anything that is not a recorded item, a null From included, is passed over silently, as is
    // an item whose note list is missing or empty.
    if (auto* Item = dynamic_cast<const TkrRecordedItem*>(From); Item && Item->HasNoteList() && Item->Notes()->HasNotes())
        Into.AddNotes(Item, false);
}

} // namespace

// One entry stands for one pair of name and rate. A category worked at 200 and at 250 gets two
// entries, while preparation and advocacy both at 200 share one. The caller may therefore offer
// the same category again for each part and rate class without checking first. An object that is
// not a TCategory adds nothing.
void TBreakdownSchedules::AddN260Category(const TkrObj* CategoryObj, int CategoryIndex, Currency Rate)
{
    const auto* Category = dynamic_cast<const TCategory*>(CategoryObj);
    if (!Category)
        return;
    const QString Name = Category->ExportDescription();
    for (int i = 0; i < FN260Categories->Count(); ++i)
        if (auto* Entry = dynamic_cast<TN260CatItem*>(FN260Categories->GetItem(i));
            Entry && SameStrings(Entry->Description(), Name, false) && Entry->Rate() == Rate)
            return;
    auto Item = std::make_unique<TN260CatItem>(this, CategoryIndex, FN260Categories.get(), dtCategories);
    Item->SetWorkType(ewtProfit);
    Item->SetCLS(false);
    Item->SetDescription(Name);
    Item->SetCategoryName(Name);
    Item->SetCategoryOrder(CategoryIndex);
    Item->SetRate(Rate);
    CopyNotes(*Item, const_cast<TCategory*>(Category));
    FN260Categories->Append(std::move(Item));
}

// Has to run before any work is routed, because N260Target only looks entries up and makes none.
// The steps depend on one another: the names are reset, the categories gathered from the rates of
// the exported parts, the list sorted, and only then is it copied into the sections of the part.
void TBreakdownSchedules::CreateN260Categories()
{
    FN260Categories->Clear();
    Parts()->Clear();
    FPartyLines.clear();
    std::unique_ptr<TExportingPart> Made = CreatePart(nullptr);
    auto* Part = dynamic_cast<TN260Part*>(Made.get());
    // With a part of another kind the function stops here: Made frees it, and the parts and
    // categories stay empty.
    if (!Part)
        return;
    Part->SetPartNo(0);
    Part->SetClaimType(ctIP);
    // Part stays usable after the move, since only the ownership passes to the list and the object
    // itself stays where it is.
    Parts()->Append(std::move(Made));

    auto* Bill = static_cast<TBill*>(FindOwner(TBill::StaticClass()));
    if (!Bill)
        return;
    TkrDataList* Categories = Bill->Categories();
    TkrDataList* BillParts = Bill->Parts();
    // The names an earlier export gave the categories go: the form names
    // each by its own description.
    for (int c = 0; c < Categories->Count(); ++c)
        if (auto* Category = dynamic_cast<TCategory*>(Categories->GetItem(c))) {
            // Comes before the entries are made: AddN260Category takes the name from
            // ExportDescription, and N260Target later searches for that same name.
            Category->SetExportDescription(Category->Description());
            Category->SetExportDescription2(Category->Description2());
            Category->SetExportDescription3(Category->Description3());
        }
    const bool LettersInAtZero = ExportWizardOptions().LettersInAtZeroRates();
    for (int c = 0; c < Categories->Count(); ++c) {
        auto* Category = dynamic_cast<TCategory*>(Categories->GetItem(c));
        if (!Category || Category->Excluded() || Category->CLS())
            continue;
        for (int p = 0; p < BillParts->Count(); ++p) {
            auto* BillPart = dynamic_cast<TPart*>(BillParts->GetItem(p));
            if (!BillPart || BillPart->Excluded()
                || BillPart->Options()->ExportSettings()->BreakdownExport() == etNotExported)
                continue;
            TPart* RatesPart = BillPart;
            // Only the rates are borrowed from the other part. Whether there is work is still
            // asked of BillPart below, so a part with borrowed rates adds entries for its own work
            // alone. A source index outside the list leaves RatesPart null, which ends in the
            // message about missing rates.
            if (BillPart->UsesRatesFromAnotherPart()) {
                const int Source = BillPart->UltimateUseRatesFromPart();
                RatesPart = Source >= 0 && Source < BillParts->Count() ? dynamic_cast<TPart*>(BillParts->GetItem(Source))
                                                                      : nullptr;
            }
            TkrDataList* RatesList = RatesPart ? RatesPart->Rates() : nullptr;
            // The rates of a part run parallel to the bill's categories, so c indexes both lists.
            // A gap is shown to the user and costs only this pair of category and part; the check
            // further down catches lists that have fallen out of step.
            if (!GridListIndexValid(RatesList, c)) {
                ShowMessage(QStringLiteral("Error locating rates for category %1 and part %2").arg(c).arg(p));
                continue;
            }
            auto* Rates = dynamic_cast<TRates*>(RatesList->GetItem(c));
            if (!Rates || !Rates->Category())
                continue;
            if (Rates->Category() != Category) {
                ShowMessage(QStringLiteral("Mismatch of categories for category %1 in part %2").arg(c).arg(p));
                continue;
            }
            // An entry is made only for a class the category has work in. A class without a rates
            // unit still gives an entry, at a zero rate, so that the work has somewhere to go.
            auto Try = [&](TRateClass RC) {
                if (!BillPart->CategoryHasWorkRC(Category->Description(), RC, true, false))
                    return;
                const TRatesClassUnit* Unit = Rates->RatesClassUnit(RC);
                AddN260Category(Category, c, Unit ? Unit->EquivalentHourlyRate() : Currency());
            };
            for (TRateClass RC : N260RateClasses)
                Try(RC);
            const TRatesClassUnit* LI = Rates->RatesClassUnit(rcLI);
            // Letters in at a zero amount would add an entry that claims nothing, so they count
            // only when they carry an amount or the option asks for them.
            if ((LI && !LI->Amount().IsZero()) || LettersInAtZero)
                Try(rcLI);
            Try(rcRLO);
        }
        // Work outside the rate classes has no rate to be listed at, so it gets one entry at zero.
        // This is asked once per category, of the whole bill, after the parts.
        if (Bill->CategoryHasNonRCWork(Category->Description()))
            AddN260Category(Category, c, Currency());
    }

    // By category, then rate; rates equal to the penny count as equal.
    FN260Categories->StableSort([](TGridItem* A, TGridItem* B) {
        auto* X = static_cast<TExportingSchItem*>(A);
        auto* Y = static_cast<TExportingSchItem*>(B);
        if (X->CategoryOrder() != Y->CategoryOrder())
            return X->CategoryOrder() < Y->CategoryOrder() ? -1 : 1;
        // The division drops the remainder, so a raw difference of 99 gives 0 and the two entries
        // keep their order, while 250 gives 2 and puts the dearer one later. This affects the
        // order only: such entries remain separate, and EntryOf tells them apart by the exact
        // rate.
        const int64_t Pence = (X->Rate() - Y->Rate()).Raw() / 100;
        return Pence < 0 ? -1 : Pence > 0 ? 1 : 0;
    });

    for (int i = 0; i < FN260Categories->Count(); ++i) {
        auto* Category = dynamic_cast<TN260CatItem*>(FN260Categories->GetItem(i));
        if (!Category)
            continue;
        // Every section receives the entries in the sorted order, including those that will get no
        // work. With 3 entries that makes 36 copies over the twelve sections. The template letters
        // its rows by position, so this common order is what lets a letter mean the same fee
        // earner under each heading.
        for (TN260CatSection* Section : CategorySections(*Part)) {
            auto Entry = std::make_unique<TN260CatItem>(Section, Category->CategoryOrder(), Section->Items(),
                                                        dtCategories);
            TN260CatItem* Placed = Section->Items()->Append(std::move(Entry));
            Placed->Assign(Category, false);
        }
    }

    TkrDataList* CounselList = Bill->Counsel();
    TN260CatSection* CounselSection = Part->Counsel();
    for (int i = 0; i < CounselList->Count(); ++i) {
        auto* Counsel = dynamic_cast<TCounsel*>(CounselList->GetItem(i));
        // A counsel passed over here has no entry, and N260Target then gives a reason instead of a
        // place for that counsel's fees.
        if (!Counsel || Counsel->Excluded() || Counsel->CLS() || !Bill->CounselHasWork(Counsel, true, true, true))
            continue;
        auto Entry = std::make_unique<TN260CatItem>(CounselSection, i, CounselSection->Items(), dtCounsel);
        Entry->SetWorkType(ewtCounselDisb);
        Entry->SetCLS(false);
        Entry->SetDescription(Counsel->ExportDescription());
        Entry->SetCategoryName(Counsel->ExportDescription());
        Entry->SetCategoryOrder(i);
        CopyNotes(*Entry, Counsel);
        CounselSection->Items()->Append(std::move(Entry));
    }
}

// Returns the list the work belongs in and sets Owner to match, or returns null with Reason saying
// why. Reason may already be filled when a place is found, so only a null result gives it meaning.
// If EP is not an N260 part the result is null and Reason is left as it was.
TGridList* TBreakdownSchedules::N260Target(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TGridObject*& Owner,
                                           QString& Reason)
{
    auto* Part = dynamic_cast<TN260Part*>(EP);
    if (!Part)
        return nullptr;
    auto Into = [&](TN260Section* S) -> TGridList* {
        Owner = S;
        return S->Items();
    };
    // Counsel's fees, whether a fee or counsel's attendances, go to the
    // counsel's entry: the form prints each counsel's fees under the
    // counsel, never among the fee earners' time.
    auto CounselEntry = [&](TGridItem* Of, int32_t CA) -> TGridList* {
        auto* Bill = static_cast<TBill*>(Of->FindOwner(TBill::StaticClass()));
        TCounsel* Counsel = Bill ? Bill->CounselFromCA(CA) : nullptr;
        TN260CatSection* S = Part->Counsel();
        // A counsel who cannot be resolved skips the loop and ends at the same reason as one
        // without an entry.
        for (int i = 0; Counsel && i < S->Items()->Count(); ++i)
            if (auto* Entry = dynamic_cast<TN260CatItem*>(S->Items()->GetItem(i));
                Entry && SameStrings(Entry->Description(), Counsel->ExportDescription(), false))
                return Into(Entry);
        Reason = QStringLiteral("Counsel's fees of counsel the statement does not list");
        return nullptr;
    };
    if (kr::IsDisbursementType(DT))
        if (auto* D = kr::OwnerCast<TDisbursement>(Work)) {
            // Counsel is tested before court fees, so a disbursement with a counsel goes to that
            // counsel's entry even if it is also marked as a court fee.
            if (D->Counsel())
                return CounselEntry(D, D->CounselAssignmentIndex());
            return Into(D->CourtFees() ? static_cast<TN260Section*>(Part->CourtFees())
                                       : static_cast<TN260Section*>(Part->OtherDisbs()));
        }
    auto* A = kr::IsAttendanceType(DT) ? kr::OwnerCast<TAttendance>(Work) : nullptr;
    if (!A) {
        // The part's own lists are not printed on this form: such work is
        // reported rather than lost.
        Reason = QStringLiteral("Work of a kind the statement has no heading for");
        return nullptr;
    }
    if (A->IsCounsel())
        return CounselEntry(A, A->CounselAssignmentIndex());

    auto* BillPart = static_cast<TPart*>(A->FindOwner(TPart::StaticClass()));
    auto* Bill = BillPart ? static_cast<TBill*>(BillPart->FindOwner(TBill::StaticClass())) : nullptr;
    // Each lookup needs the one before it, so a missing part, bill or category carries through as
    // null, and the single test of Rates covers them all.
    TCategory* Category = Bill ? Bill->CategoryFromWA(A->WorkAssignmentIndex(), false) : nullptr;
    TRatesClass* Rates =
        Category ? Bill->RatesFromWA(A->WorkAssignmentIndex(), BillPart->AttendancePartIndex(), false) : nullptr;
    if (!Rates) {
        Reason = QStringLiteral("Attendances without a fee-earner category or rates");
        return nullptr;
    }
    const QString Name = Category->ExportDescription();
    // Has to equal the rate stored by AddN260Category exactly, since EntryOf allows no rounding.
    const Currency Rate = Rates->EquivalentValue(A->RateClass());
    // Set in advance for the lookups below, which return null without a reason of their own. User
    // classes are not among those tried when the categories are made, so such work finds an entry
    // only where another class made one at the same rate.
    Reason = IsUserRateClass(A->RateClass()) ? QStringLiteral("Work of a user rate class")
                                             : QStringLiteral("Attendances at a rate of no N260 category");
    auto InEntry = [&](TN260Section* S) -> TGridList* {
        TN260CatItem* Entry = EntryOf(S, Name, Rate);
        return Entry ? Into(Entry) : nullptr;
    };
    auto PartySection = [&](TPartyN260Section Which) { return PartySectionOf(*Part, Which); };

    // A section chosen on the attendance itself comes first; only an unspecified one is placed by
    // the kind of list it stands in.
    switch (A->N260Section()) {
    case ansDocuments:
        // The documents entry's list, the part the lines' owner.
        Owner = Part;
        return Part->Documents()->Items();
    case ansHearings: return InEntry(Part->Hearings());
    case ansHearingsTW: return InEntry(Part->HearingsTW());
    case ansSiteInspection: return InEntry(Part->SiteInspections());
    case ansPartyTelephones: return InEntry(PartySection(A->N260PartySection())->Telephones());
    case ansPartyletters: return InEntry(PartySection(A->N260PartySection())->Letters());
    case anspartyAttendances: return InEntry(PartySection(A->N260PartySection())->Attendances());
    case ansUnspecified: break;
    }
    if (DT == dtProcStepAtts) {
        auto* Step = kr::OwnerCast<TProceduralStep>(A->FindOwner(TProceduralStep::StaticClass()));
        // An attendance whose step cannot be found is treated as an ordinary one and goes to
        // attendances on others.
        const TStepType Type = Step ? Step->ProcType() : stOtherAttendance;
        if (Type == stHearingWithoutCounsel || Type == stHearingWithCounsel)
            return InEntry(A->RateClass() == rcTW ? Part->HearingsTW() : Part->Hearings());
        return InEntry(Part->Others()->Attendances());
    }
    if (kr::IsPartyWorkType(DT)) {
        auto* PW = kr::OwnerCast<TPartyWork>(A->FindOwner(TPartyWork::StaticClass()));
        TParty* Party = PW ? PW->Party() : nullptr;
        TN260PartySection* S = PartySection(Party ? Party->N260Section() : pnsUnspecified);
        switch (DT) {
        case dtPartyWorkAtts:
        case dtPartyWorkMisc: return InEntry(S->Attendances());
        case dtPartyWorkLongTCs:
        case dtPartyWorkTC:
        case dtPartyWorkStandardTCs: return InEntry(S->Telephones());
        case dtPartyWorkLO:
        case dtPartyWorkEO:
        case dtPartyWorkLI:
        case dtPartyWorkrLO:
        case dtPartyWorkLongLOs:
        case dtPartyWorkLongEOs:
        case dtPartyWorkLongRLOs:
        case dtPartyWorkLongLIs:
        case dtPartyWorkStandardLOs:
        case dtPartyWorkStandardEOs:
        case dtPartyWorkStandardLIs:
        case dtPartyWorkStandardRLOs: return InEntry(S->Letters());
        // Preparation is work on documents whichever party it was done for, so the party section
        // found above plays no part.
        case dtPartyWorkPrep: return Into(Part->Documents());
        default: break;
        }
        Reason = QStringLiteral("Party work of a kind the statement has no heading for");
        return nullptr;
    }
    if (DT == dtDocuments || DT == dtCostsAtts)
        return Into(Part->Documents());
    if (DT == dtTWAtts)
        return InEntry(Part->HearingsTW());
    Reason = QStringLiteral("Attendances of a list the statement has no heading for");
    return nullptr;
}
