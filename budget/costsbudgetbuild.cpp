// Building the costs budget: one part per budget phase, the catalogue of
// categories, counsel and experts the bill's work uses, a copy of the
// catalogue in every part, the summarily assessed amounts of procedural
// steps and the opponents' budgets; then which of the bill's work goes in,
// into which phase and which line.
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/opponentbudget.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/datatypenames.h"
#include "core/framework/krlist.h"
#include "core/framework/ownercast.h"
#include "core/framework/prompt.h"
#include "core/framework/tokenservices.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/routine.h"
#include "core/work/summaryassessment.h"
#include "export/model/exportingdocument.h"

#include <algorithm>

namespace {

// The rate classes a catalogue line can come from, in the order they are
// looked at.
constexpr TRateClass CatalogueClasses[] = {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC,
                                           rcLO,          rcEmail,    rcLI,      rcRLO};

// No null or range check here: callers keep the index within the list's count, and most of them
// test the result, since the cast may yield null for an item of another type.
TCostsBudgetSchItem* LineAt(const TGridList* List, int i)
{
    return kr::OwnerCast<TCostsBudgetSchItem>(List->GetItem(i));
}

// Null for a missing or an empty list. AddProc relies on it for an amount that names no category
// or counsel.
TCostsBudgetSchItem* FirstLine(const TGridList* List)
{
    return List && List->Count() > 0 ? LineAt(List, 0) : nullptr;
}

// The first line of the list whose category name (ignoring case) is Name,
// and, unless AnyRate, whose rate is Rate.
TCostsBudgetSchItem* LineNamed(const TGridList* List, const QString& Name, bool AnyRate, Currency Rate)
{
    // The loop condition tests the list itself, so a null list simply finds nothing. A line found
    // by name must also match the rate exactly unless AnyRate is set, which is how one category
    // can hold several lines, one for each rate.
    for (int i = 0; List && i < List->Count(); ++i)
        if (TCostsBudgetSchItem* L = LineAt(List, i);
            L && L->CategoryName().compare(Name, Qt::CaseInsensitive) == 0 && (AnyRate || L->Rate() == Rate))
            return L;
    return nullptr;
}

// Gives the key that Sort orders the parts by. IDs below 1000 sort as themselves, apart from 25.
// From 1000 up the key is built from the caller's numbers: the bill's own phase at position 12
// passes 1 and gets 1012, an opponent's phase at position 3 passes 5 and gets 5003, so the
// opponents' phases follow the bill's own.
int32_t PhaseSortOf(int32_t ID, int32_t OpponentID, int32_t Position)
{
    if (ID >= 1000)
        return OpponentID * 1000 + Position;
    // ADR and settlement sorts with the last standard phase.
    return ID == 25 ? 130 : ID;
}

// A missing part counts as non-budget work, so callers need no null test of their own and such
// work is left out.
TPartWorkType WorkTypeOf(const TPart* Part)
{
    return Part ? Part->Options()->PartWorkType() : pwtNonBudget;
}

// The amount into the lump sum of the stage.
void AddLumpSum(TCostsBudgetSchItem& Line, TPartWorkType WT, Currency Amount)
{
    // Adds to what the line already holds, because several procedural steps may put amounts on the
    // same line of one phase. Non-budget work falls to the default and changes nothing.
    switch (WT) {
    case pwtIncurred: Line.SetLumpSum(Line.LumpSum() + Amount); break;
    case pwtAnticipated: Line.SetAnticipatedLumpSum(Line.AnticipatedLumpSum() + Amount); break;
    case pwtVariation: Line.SetVariationLumpSum(Line.VariationLumpSum() + Amount); break;
    default: break;
    }
}

// Sets the amount instead of adding to it. That suits the freshly created single-step items
// AddProc passes in; on a line that already holds an amount it would overwrite it.
void SetDisbursementOfStage(TCostsBudgetSchItem& Line, TPartWorkType WT, Currency Amount)
{
    switch (WT) {
    case pwtIncurred: Line.SetDisbursement(Amount); break;
    case pwtAnticipated: Line.SetAnticipatedDisbursement(Amount); break;
    case pwtVariation: Line.SetVariationDisbursement(Amount); break;
    default: break;
    }
}

// The name doubles as the line's description and category name. Both junior/leader groupings share
// the same two names, so with rates in play two lines can carry the same name and differ only by
// rate.
QString CounselGroupName(const TCounsel& C, TCBCounselGrouping G)
{
    switch (G) {
    case ccgNameRate: return C.ExportDescription();
    case ccgJuniorLeaderRate:
    case ccgJuniorLeader: return C.Leader() ? QStringLiteral("Leading Counsel") : QStringLiteral("Junior Counsel");
    case ccgAll: break;
    }
    return QStringLiteral("All Counsel");
}

} // namespace

// Null when the schedules' document is not a costs budget. Callers test for that and fall back to
// defaults, such as grouping counsel by name and rate.
TCostsBudget* TCostsBudgetSchedules::OwningBudget() const { return dynamic_cast<TCostsBudget*>(Document()); }

// Returns the first part with this phase, or null when the phase was not exported. A null is an
// ordinary result: AddProc then leaves the step's amounts out of the budget.
TCostsBudgetPart* TCostsBudgetSchedules::PhasePart(int32_t Phase) const
{
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<TCostsBudgetPart*>(Part(i)); P && P->Phase() == Phase)
            return P;
    return nullptr;
}

// Keeps one entry for each distinct text and counts the repeats. The messages and the counts are
// parallel lists matched by index, so they must be appended to and cleared together.
void TCostsBudgetSchedules::Note(const QString& Message)
{
    const auto At = FBuildMessages.indexOf(Message);
    if (At >= 0) {
        ++FBuildMessageCounts[static_cast<size_t>(At)];
        return;
    }
    FBuildMessages.append(Message);
    FBuildMessageCounts.push_back(1);
}

// Shows what the build noted as one message, a text on each line, with a count when it occurred
// more than once: three equal notes give one line ending in "(3 times)". With nothing noted no
// message appears.
void TCostsBudgetSchedules::ShowBuildMessages()
{
    if (FBuildMessages.isEmpty())
        return;
    QStringList Lines;
    for (qsizetype i = 0; i < FBuildMessages.size(); ++i) {
        const int N = FBuildMessageCounts[static_cast<size_t>(i)];
        Lines.append(N > 1 ? FBuildMessages[i] + QStringLiteral(" (%1 times)").arg(N) : FBuildMessages[i]);
    }
    // The lists are emptied before the message is shown; the text is already in Lines. A call made
    // while the message is up, or later without a new build, therefore finds nothing to repeat.
    FBuildMessages.clear();
    FBuildMessageCounts.clear();
    ShowMessage(Lines.join(QLatin1Char('\n')));
}

// Takes a line of the catalogue and asks each phase part for its own copy of it. One phase whose
// copy mixes anticipated lump sums with hourly work is enough for true; parts without a matching
// line are passed over.
bool TCostsBudgetSchedules::CategoryHasAnticipatedLumpSumsAndHourlyInPart(const TExportingSchItem* SchCat) const
{
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<const TCostsBudgetPart*>(Part(i)))
            if (const TCostsBudgetSchItem* L = P->PartCatFromSchCat(SchCat); L && L->HasAnticipatedLumpSumsAndHourly())
                return true;
    return false;
}

// Non-budget parts are skipped outright, variation parts only while the document does not ask for
// variation costs. Without an owning budget document there is no such switch, and variation parts
// go in.
bool TCostsBudgetSchedules::SkipsBudgetPart(const TPart* Part) const
{
    const TPartWorkType WT = WorkTypeOf(Part);
    const TCostsBudget* B = OwningBudget();
    return WT == pwtNonBudget || (WT == pwtVariation && B && !B->WantVariationCosts());
}

// ---- The frame ------------------------------------------------------------------

void TCostsBudgetSchedules::CreatePartsAndCategories()
{
    // A build before this one (a limited part's) says nothing of its own.
    FBuildMessages.clear();
    FBuildMessageCounts.clear();
    // The old frame goes before the bill is looked up, so a call without an owning bill leaves
    // empty schedules, not those of the previous build. The order below matters too: phase parts
    // first, then the catalogue, then the copies of the catalogue in the parts.
    Parts()->Clear();
    FCategories->Clear();
    FCounsel->Clear();
    FExperts->Clear();
    auto* Bill = kr::OwnerCast<TBill>(FindOwner(TBill::StaticClass()));
    if (!Bill)
        return;
    TCostsBudget* Doc = OwningBudget();
    // With all phases wanted, phases that are not exportable get a part as well; AddPhasePart
    // marks those as outside the totals.
    const bool AllPhases = Doc && Doc->WantAllPhases();

    TkrDataList* Phases = Bill->CostsBudgetPhases();
    for (int i = 0; i < Phases->Count(); ++i)
        if (auto* PH = kr::OwnerCast<TCostsBudgetPhase>(Phases->GetItem(i)); PH && (AllPhases || PH->Exportable()))
            AddPhasePart(*PH, false, false, 1, i);
    // Only the opponents' phases numbered 1000 or more get parts of their own here, and only when
    // no part of that name exists yet. Lower-numbered phases add none; AddOpponentBudget later
    // places opponents' figures by phase name.
    if (Doc && Doc->WantOpponentBudget() && Doc->WantOpponentPhases()) {
        TkrDataList* Opponents = Bill->OpponentBudgets();
        for (int o = 0; o < Opponents->Count(); ++o) {
            auto* OB = kr::OwnerCast<TOpponentBudget>(Opponents->GetItem(o));
            if (!OB)
                continue;
            for (int j = 0; j < OB->Phases()->Count(); ++j)
                if (auto* PH = kr::OwnerCast<TCostsBudgetPhase>(OB->Phases()->GetItem(j));
                    PH && PH->Exportable() && PH->PhaseID() >= 1000)
                    // Numbered by the phase's position, not the opponent's.
                    AddPhasePart(*PH, true, true, j + 2, j);
        }
    }

    // Categories, by the rates of each exported part at the category's
    // position.
    const bool LettersInAtZero = ExportWizardOptions().LettersInAtZeroRates();
    TkrDataList* Cats = Bill->Categories();
    TkrDataList* BillParts = Bill->Parts();
    for (int i = 0; i < Cats->Count(); ++i) {
        auto* Cat = kr::OwnerCast<TCategory>(Cats->GetItem(i));
        if (!Cat || Cat->CLS())
            continue;
        for (int p = 0; p < BillParts->Count(); ++p) {
            auto* BP = kr::OwnerCast<TPart>(BillParts->GetItem(p));
            if (!BP || BP->Excluded() || SkipsBudgetPart(BP))
                continue;
            // A part's rates are matched to the bill's categories by position: entry i must belong
            // to category i. The checks below note a missing entry or one that belongs to another
            // category and move on, so the build continues with the categories that do line up.
            TkrDataList* Rates = BP->UsingRates();
            auto* Entry = Rates && i < Rates->Count() ? kr::OwnerCast<TRates>(Rates->GetItem(i)) : nullptr;
            if (!Entry) {
                Note(QStringLiteral("Error locating rates for category ") + QString::number(i)
                     + QStringLiteral("and part ") + QString::number(p));
                continue;
            }
            // An entry without a category is passed over silently, unlike the mismatch below,
            // which is noted for the user.
            if (!Entry->Category())
                continue;
            if (Entry->Category() != Cat) {
                Note(QStringLiteral("Mismatch of categories for category ") + QString::number(i)
                     + QStringLiteral("in part ") + QString::number(p));
                continue;
            }
            for (TRateClass RC : CatalogueClasses) {
                // Letters in with no rate of their own are ignored unless the export options ask
                // for them at zero rates. The test reads the actual value, while the line added
                // below takes the equivalent value.
                if (RC == rcLI && Entry->ActualValue(rcLI).IsZero() && !LettersInAtZero)
                    continue;
                // One line results for each different rate, since AddCategoryLine drops a repeat.
                // Preparation and advocacy both at 200 with emails at 20 give two lines for the
                // category, one at 200 and one at 20.
                if (BP->CategoryHasWorkRC(Cat->Description(), RC, true, false))
                    AddCategoryLine(*Cat, i, Entry->EquivalentValue(RC));
            }
        }
        // Work without a rate class needs a line at rate zero. AddProc looks for this same
        // zero-rate line when it places a summarily assessed amount, and makes one if it is
        // absent.
        if (Bill->CategoryHasNonRCWork(Cat->Description()))
            AddCategoryLine(*Cat, i, Currency());
    }

    TkrDataList* CounselList = Bill->Counsel();
    for (int i = 0; i < CounselList->Count(); ++i) {
        auto* C = kr::OwnerCast<TCounsel>(CounselList->GetItem(i));
        if (!C || C->CLS())
            continue;
        // Counsel's rates come from counsel's own record and not from the parts, so one pass over
        // the rate classes serves for the whole bill.
        for (TRateClass RC : CatalogueClasses) {
            if (RC == rcLI && C->Rates()->ActualValue(rcLI).IsZero() && !LettersInAtZero)
                continue;
            if (Bill->CounselHasWorkRC(C->Description(), RC, true))
                AddCounselLine(*C, i, C->Rates()->EquivalentValue(RC));
        }
        if (Bill->CounselHasNonRCWork(C->Description()))
            AddCounselLine(*C, i, Currency());
    }

    // Combined experts replace the experts found in the bill with two fixed lines, whose payees
    // are "Fees" and "Disbursements". The bill is then not asked for its experts at all.
    if (Doc && Doc->WantCombinedExperts()) {
        for (const char* Payee : {"Fees", "Disbursements"}) {
            auto* L = static_cast<TCostsBudgetSchItem*>(
                FExperts->Append(CreateLine(this, Doc->NextConsecutiveNumber(), FExperts.get(), dtFiles)));
            L->SetWorkType(ewtExpert);
            L->SetPayee(QLatin1String(Payee));
        }
    } else {
        Bill->AddGlobalExperts(this);
    }

    // Has to come last: each part receives a copy of the catalogue as it stands now, and a line
    // added to the catalogue afterwards does not reach the parts by itself. DefaultLine therefore
    // adds its late lines to both.
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<TCostsBudgetPart*>(Part(i)))
            CopyCatalogueInto(*P);
}

void TCostsBudgetSchedules::AddPhasePart(const TCostsBudgetPhase& PH, bool CheckContingent, bool Opponent,
                                         int32_t OpponentID, int32_t Position)
{
    // With CheckContingent set, a phase whose name some part already bears, ignoring case, is
    // dropped. Two opponents with an equally named phase thus share one part, and so do an
    // opponent and the bill itself.
    if (CheckContingent)
        for (int i = 0; i < PartCount(); ++i)
            if (Part(i)->Description().compare(PH.PhaseName(), Qt::CaseInsensitive) == 0)
                return;
    std::unique_ptr<TExportingPart> Made = CreatePart(nullptr);
    auto* P = static_cast<TCostsBudgetPart*>(Made.get());
    P->SetPhase(PH.PhaseID());
    P->SetPhaseType(PH.PhaseType());
    P->SetPhaseSort(PhaseSortOf(PH.PhaseID(), OpponentID, Position));
    // The name is more than display text: the check above and AddOpponentBudget both find a
    // phase's part by comparing it.
    P->SetDescription(PH.PhaseName());
    // A part made from an opponent's phase takes no assumptions, which would otherwise stand as
    // the bill's own. The opponent's assumptions go onto the opponent's line in AddOpponentBudget.
    if (!Opponent)
        P->SetAssumptions(PH.Assumptions());
    P->SetBudget(PH.Budget());
    // False for a phase that is present only because all phases were asked for, which marks it as
    // not counting in the totals.
    P->SetIncludeInTotals(PH.Exportable());
    P->SetPartNo(-1);
    P->SetClaimType(ctIP);
    if (PH.SupportingDocumentation())
        P->SupportingDocumentation()->Assign(PH.SupportingDocumentation());
    P->AddNotes(&PH);
    P->SetOffered(PH.Offered());
    P->SetOfferedProfit(PH.OfferedProfit());
    P->SetOfferedNonCounselDisbs(PH.OfferedNonCounselDisbs());
    P->SetOfferedCounsel(PH.OfferedCounsel());
    P->SetDiscussion(PH.Discussion());
    P->SetVariationExplanation(PH.VariationExplanation());
    P->SetVariationOffer(PH.VariationOffer());
    P->SetVariationOfferComments(PH.VariationOfferComments());
    Parts()->Append(std::move(Made));
}

// Adds a catalogue line unless the category already has one at this rate. The position is the
// category's index in the bill and serves as both number and order, so lines of one category at
// different rates share it.
void TCostsBudgetSchedules::AddCategoryLine(const TKRWork& Category, int Position, Currency Rate)
{
    if (LineNamed(FCategories.get(), Category.Description(), false, Rate))
        return;
    auto* L = static_cast<TCostsBudgetSchItem*>(
        FCategories->Append(CreateLine(this, Position, FCategories.get(), dtCategories)));
    L->SetWorkType(ewtProfit);
    L->SetDescription(Category.Description());
    L->SetCategoryName(Category.Description());
    L->SetCategoryOrder(Position);
    L->SetRate(Rate);
    L->AddNotes(&Category, false);
}

// Adds a line unless an existing one already covers this counsel under the chosen grouping. Only
// the counsel who creates a line gives it name and notes; later members of the group return early.
void TCostsBudgetSchedules::AddCounselLine(const TCounsel& C, int Position, Currency Rate)
{
    const TCostsBudget* Doc = OwningBudget();
    const TCBCounselGrouping G = Doc ? Doc->CounselGrouping() : ccgNameRate;
    for (int i = 0; i < FCounsel->Count(); ++i) {
        const TCostsBudgetSchItem* L = LineAt(FCounsel.get(), i);
        if (!L)
            continue;
        // What counts as the same line depends on the grouping: name and rate, seniority and rate,
        // seniority alone, or anything at all. Two leaders at 300 and 400 give two lines with
        // rates in play and one when only seniority counts.
        const bool Matches = G == ccgNameRate
            ? L->Description().compare(C.ExportDescription(), Qt::CaseInsensitive) == 0 && L->Rate() == Rate
            : G == ccgJuniorLeaderRate ? L->Leader() == C.Leader() && L->Rate() == Rate
            : G == ccgJuniorLeader     ? L->Leader() == C.Leader()
                                       : true;
        if (Matches)
            return;
    }
    auto* L =
        static_cast<TCostsBudgetSchItem*>(FCounsel->Append(CreateLine(this, Position, FCounsel.get(), dtCounsel)));
    L->SetWorkType(ewtCounselDisb);
    const QString Name = CounselGroupName(C, G);
    L->SetDescription(Name);
    L->SetCategoryName(Name);
    // Grouping by name keeps the bill's order. In the seniority groupings juniors get 0 and
    // leaders 1, and the single line for all counsel gets 0.
    L->SetCategoryOrder(G == ccgNameRate ? Position : (G != ccgAll && C.Leader()) ? 1 : 0);
    // Where the grouping ignores rates the line may stand for several, so it carries zero and not
    // the rate of whoever came first.
    L->SetRate(G == ccgNameRate || G == ccgJuniorLeaderRate ? Rate : Currency());
    L->SetLeader(G == ccgAll ? false : C.Leader());
    L->AddNotes(&C, false);
}

// Adds an expert line for the disbursement unless the grouping already has one. It ignores
// anything that is not an expert's fee, is excluded or is CLS, and does nothing without an owning
// budget, which supplies both the grouping and the numbering.
void TCostsBudgetSchedules::CheckExpert(TDisbursement& Dsb)
{
    TCostsBudget* Doc = OwningBudget();
    if (!Doc || !Dsb.ExpertFees() || Dsb.Excluded() || Dsb.CLS())
        return;
    const TCBExpertGrouping G = Doc->ExpertGrouping();
    for (int i = 0; i < FExperts->Count(); ++i) {
        const TCostsBudgetSchItem* L = LineAt(FExperts.get(), i);
        if (!L)
            continue;
        // By payee and rate, a payee charging 150 and 180 gets two lines; by rate alone, two
        // payees at 150 share one; with all experts grouped, the first line takes everyone.
        const bool Matches = G == cegPayeeRate
            ? L->Payee().compare(Dsb.Payee(), Qt::CaseInsensitive) == 0 && L->Rate() == Dsb.ExpertPrepRate()
            : G == cegRate ? L->Rate() == Dsb.ExpertPrepRate()
                           : true;
        if (Matches)
            return;
    }
    // The new line takes the data type of the list that holds the disbursement. Miscellaneous
    // disbursements stand in when the parent is not such a list.
    const auto* Owner = dynamic_cast<const TkrList*>(Dsb.Parent());
    const TkrDataType DT = Owner ? Owner->ListType() : dtMiscDisbs;
    auto* L = static_cast<TCostsBudgetSchItem*>(
        FExperts->Append(CreateLine(this, Doc->NextConsecutiveNumber(), FExperts.get(), DT)));
    L->SetWorkType(ewtExpert);
    L->SetPayee(G == cegPayeeRate ? Dsb.Payee() : G == cegRate ? QStringLiteral("Experts") : QStringLiteral("All Experts"));
    L->SetRate(G == cegAll ? Currency() : Dsb.ExpertPrepRate());
}

// Gives the part its own lines to hold amounts, as the catalogue's lines are shared by all phases.
// With supporting documentation enabled each catalogue line also goes into the incurred,
// anticipated and variation sections, so one category makes four lines in the part.
void TCostsBudgetSchedules::CopyCatalogueInto(TCostsBudgetPart& P)
{
    TCostsBudget* Doc = OwningBudget();
    const bool Documented = P.SupportingDocumentation()->Enabled();
    TCostsBudgetDocumentationSection* Sections[] = {P.IncurredDocumentation(), P.AnticipatedDocumentation(),
                                                    P.VariationDocumentation()};
    // Copies what identifies a line: work type, names, order, rate, seniority and payee. Amounts
    // and notes are not carried over. A new identifying field has to be added here too, or the
    // parts' lines will lack it.
    auto Copy = [&](const TCostsBudgetSchItem& From, TExportingList* Into, int32_t No, TkrDataType DT) {
        auto* L = static_cast<TCostsBudgetSchItem*>(Into->Append(CreateLine(&P, No, Into, DT)));
        L->SetWorkType(From.WorkType());
        L->SetDescription(From.Description());
        L->SetCategoryName(From.CategoryName());
        L->SetCategoryOrder(From.CategoryOrder());
        L->SetRate(From.Rate());
        L->SetLeader(From.Leader());
        L->SetPayee(From.Payee());
        return L;
    };
    // Lines in the documentation sections take fresh numbers from the document, while the part's
    // direct copies keep the catalogue line's number. Without a document the number is 0.
    auto Next = [&] { return Doc ? Doc->NextConsecutiveNumber() : 0; };
    for (int i = 0; i < FCategories->Count(); ++i)
        if (const TCostsBudgetSchItem* S = LineAt(FCategories.get(), i)) {
            const TCostsBudgetSchItem* L = Copy(*S, P.Categories(), S->NaturalOrder(), dtCategories);
            if (Documented)
                for (auto* Section : Sections)
                    Copy(*L, Section->Categories(), Next(), dtCategories);
        }
    for (int i = 0; i < FCounsel->Count(); ++i)
        if (const TCostsBudgetSchItem* S = LineAt(FCounsel.get(), i)) {
            const TCostsBudgetSchItem* L = Copy(*S, P.CounselFees(), S->NaturalOrder(), dtCounsel);
            if (Documented)
                for (auto* Section : Sections)
                    Copy(*L, Section->CounselFees(), Next(), dtCounsel);
        }
    for (int i = 0; i < FExperts->Count(); ++i)
        if (const TCostsBudgetSchItem* S = LineAt(FExperts.get(), i)) {
            Copy(*S, P.ExpertFees(), S->NaturalOrder(), dtPartyWorkDisbs);
            if (Documented)
                for (auto* Section : Sections)
                    Copy(*S, Section->ExpertFees(), Next(), dtMiscDisbs);
        }
    // The court-fee and other-disbursement sections always have their one
    // line, documented or not.
    for (auto* Section : Sections)
        Section->CourtFees()->Append(CreateLine(Section, Next(), Section->CourtFees(), dtMiscDisbs))
            ->SetWorkType(ewtDisb);
    for (auto* Section : Sections)
        Section->OtherDisbs()->Append(CreateLine(Section, Next(), Section->OtherDisbs(), dtMiscDisbs))
            ->SetWorkType(ewtDisb);
}

// Makes a nameless line at the end of the catalogue and a matching one at the end of the right
// list in each phase part, keeping the two in step after the catalogue has been copied. Returns
// the catalogue's line, not a part's.
TCostsBudgetSchItem* TCostsBudgetSchedules::DefaultLine(TExportingList* Catalogue, TkrDataType DT, TExportWorkType WT)
{
    auto* S = static_cast<TCostsBudgetSchItem*>(Catalogue->Append(CreateLine(this, 0, Catalogue, DT)));
    S->SetWorkType(WT);
    // The largest 32-bit integer, so in an ascending order the line comes after those numbered by
    // position. LineFor replaces it when the line gets a name.
    S->SetCategoryOrder(2147483647);
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = dynamic_cast<TCostsBudgetPart*>(Part(i))) {
            TExportingList* Into = DT == dtCounsel ? P->CounselFees() : P->Categories();
            auto* L = static_cast<TCostsBudgetSchItem*>(Into->Append(CreateLine(P, 0, Into, DT)));
            L->Assign(S);
            // Set after Assign so that the copy ends up pointing at the part's list, whatever
            // Assign did with the catalogue line's own parent.
            L->SetParentList(Into);
        }
    return S;
}

// Puts a step's summarily assessed profit costs, counsel's fees and disbursements into the part of
// the step's budget phase. The base does its own work first. A step with no enabled assessment, no
// phase or no part for its phase adds nothing here, and the result is true either way.
bool TCostsBudgetSchedules::AddProc(TGridItem* Ob)
{
    TExportingSchedules::AddProc(Ob);
    auto* Step = kr::OwnerCast<TProceduralStep>(Ob);
    auto* BillPart = Step ? kr::NearestOwner<TPart>(Step) : nullptr;
    TSummaryAssessmentDetails* SA = Step ? Step->SummaryAssessmentDetails() : nullptr;
    if (!BillPart || !kr::NearestOwner<TBill>(BillPart) || !SA || !SA->Enabled() || Step->BudgetPhase() <= 0)
        return true;
    TCostsBudgetPart* BP = PhasePart(Step->BudgetPhase());
    if (!BP)
        return true;
    auto* Bill = kr::NearestOwner<TBill>(BillPart);
    TCostsBudget* Doc = OwningBudget();
    const TPartWorkType WT = WorkTypeOf(BillPart);
    const QString When = Step->DateF()->DateStr();
    // An amount whose rate-0 line is missing gets one, in the catalogue and
    // in every phase as the catalogue's lines are, rather than being lost.
    auto LineFor = [&](TExportingList* Catalogue, TExportingList* Lines, int32_t Index, const QString& Name,
                       TkrDataType DT, TExportWorkType LineWT) -> TCostsBudgetSchItem* {
        // An index of -1 means that no category or counsel was chosen. The amount then goes to the
        // first line of the phase, whatever its rate, and a nameless line is made only when the
        // catalogue is empty.
        if (Index == -1) {
            if (Catalogue->Count() == 0)
                DefaultLine(Catalogue, DT, LineWT);
            return FirstLine(Lines);
        }
        if (TCostsBudgetSchItem* Found = LineNamed(Lines, Name, false, Currency()))
            return Found;
        TCostsBudgetSchItem* Made = DefaultLine(Catalogue, DT, LineWT);
        // DefaultLine has already appended the line, so this is its own index: a fifth line gets
        // order 4.
        Made->SetCategoryOrder(Catalogue->Count() - 1);
        for (int i = 0; i < PartCount(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPart*>(Part(i))) {
                TExportingList* Into = DT == dtCounsel ? P->CounselFees() : P->Categories();
                // The copy to be named is the last line of each part's list, because DefaultLine
                // has just appended it there. Nothing may be added to these lists between that
                // call and this loop.
                if (auto* L = LineAt(Into, Into->Count() - 1)) {
                    L->SetDescription(Name);
                    L->SetCategoryName(Name);
                    L->SetCategoryOrder(Made->CategoryOrder());
                }
            }
        Made->SetDescription(Name);
        Made->SetCategoryName(Name);
        // Looks the line up again in the phase's own list, since Made belongs to the catalogue and
        // the amount must land on the phase's copy.
        return LineNamed(Lines, Name, false, Currency());
    };
    if (!SA->Profit().IsZero() && WT != pwtNonBudget) {
        const int32_t WA = SA->WorkAssignmentIndex();
        const QString Name = WA == -1 ? QString() : Bill->CategoryNameFromWA(WA, false);
        if (TCostsBudgetSchItem* L = LineFor(FCategories.get(), BP->Categories(), WA, Name, dtCategories, ewtProfit))
            AddLumpSum(*L, WT, SA->Profit());
    }
    if (!SA->Counsel().IsZero() && WT != pwtNonBudget) {
        const int32_t CA = SA->CounselAssignmentIndex();
        const TCounsel* C = CA == -1 ? nullptr : Bill->CounselFromCA(CA);
        const QString Name = C ? C->Description() : QString();
        if (TCostsBudgetSchItem* L = LineFor(FCounsel.get(), BP->CounselFees(), CA, Name, dtCounsel, ewtCounselDisb)) {
            AddLumpSum(*L, WT, SA->Counsel());
            // Besides adding to the lump sum, the fee is listed as a dated item beneath counsel's
            // line, with that line's seniority, rate and payee, so a reader can see which step it
            // came from.
            auto* Item = static_cast<TCostsBudgetSchItem*>(L->AddendumItems()->Append(
                CreateLine(L, Doc ? Doc->NextConsecutiveNumber() : 0, L->AddendumItems(), dtProcStepDisbs)));
            Item->Date()->Assign(Step->DateF());
            Item->SetDescription(QStringLiteral("Counsel's fee summarily assessed on ") + When);
            Item->SetWorkType(ewtCounselDisb);
            Item->SetLeader(L->Leader());
            Item->SetRate(L->Rate());
            Item->SetPayee(L->Payee());
            SetDisbursementOfStage(*Item, WT, SA->Counsel());
        }
    }
    if (!SA->Disbs().IsZero()) {
        // Assessed disbursements belong to no category or counsel, so each step gets a separate,
        // described item in the phase's disbursements and no lump sum.
        TExportingList* Disbs = BP->DisbsList();
        auto* Item = static_cast<TCostsBudgetSchItem*>(
            Disbs->Append(CreateLine(BP, Doc ? Doc->NextConsecutiveNumber() : 0, Disbs, dtProcStepDisbs)));
        SetDisbursementOfStage(*Item, WT, SA->Disbs());
        Item->SetDescription(QStringLiteral("Disbursements summarily assessed on ") + When);
        Item->SetWorkType(ewtDisb);
    }
    return true;
}

// Enters one opponent's budget. There is always a totals line; the phase figures go either into
// the phase parts or beneath that totals line, depending on whether opponents' phases are wanted.
// An item that is not an opponent's budget is ignored.
void TCostsBudgetSchedules::AddOpponentBudget(TGridItem* Item)
{
    auto* OB = kr::OwnerCast<TOpponentBudget>(Item);
    TCostsBudget* Doc = OwningBudget();
    if (!OB)
        return;
    auto Next = [&] { return Doc ? Doc->NextConsecutiveNumber() : 0; };
    auto CopyPhase = [](TCostsBudgetOpponentBudget& L, const TCostsBudgetPhase& PH) {
        L.SetAssumptions(PH.Assumptions());
        L.SetIncurredNonCounselDisbs(PH.OSIncurredNonCounselDisbs());
        L.SetIncurredCounsel(PH.OSIncurredCounsel());
        L.SetIncurredProfit(PH.OSIncurredProfit());
        L.SetAnticipatedNonCounselDisbs(PH.OSAnticipatedNonCounselDisbs());
        L.SetAnticipatedCounsel(PH.OSAnticipatedCounsel());
        // Minutes held as a money-typed count.
        L.SetAnticipatedTime(Currency::FromRaw(int64_t{PH.OSAnticipatedTime()} * Currency::Scale));
        L.SetAnticipatedProfit(PH.OSAnticipatedProfit());
        L.SetOffered(PH.Offered());
        L.SetOfferedProfit(PH.OfferedProfit());
        L.SetOfferedNonCounselDisbs(PH.OfferedNonCounselDisbs());
        L.SetOfferedCounsel(PH.OfferedCounsel());
        L.SetDiscussion(PH.Discussion());
    };
    TkrDataList* Phases = OB->Phases();
    const bool PerPhase = Doc && Doc->WantOpponentPhases();
    if (PerPhase)
        for (int i = 0; i < PartCount(); ++i) {
            auto* BP = dynamic_cast<TCostsBudgetPart*>(Part(i));
            if (!BP || BP->Phase() <= 0)
                continue;
            const TCostsBudgetPhase* Found = nullptr;
            // Phases are paired by name, ignoring case, and not by ID. The first match wins.
            for (int j = 0; j < Phases->Count() && !Found; ++j)
                if (auto* PH = kr::OwnerCast<TCostsBudgetPhase>(Phases->GetItem(j));
                    PH && PH->PhaseName().compare(BP->Description(), Qt::CaseInsensitive) == 0)
                    Found = PH;
            auto L = std::make_unique<TCostsBudgetOpponentBudget>(BP, Next(), BP->OpponentBudgets(),
                                                                  dtCostsBudgetPhases);
            // The line is added even when the opponent has no such phase; it then has a name but
            // no figures. Each numbered phase part so gets one line for each opponent, in the same
            // sequence.
            L->SetDescription(OB->OpponentName());
            if (Found)
                CopyPhase(*L, *Found);
            BP->OpponentBudgets()->Append(std::move(L));
        }
    auto Made = std::make_unique<TCostsBudgetOpponentBudget>(this, Next(), FOpponentBudgetTotals.get(),
                                                             dtCostsBudgetPhases);
    TCostsBudgetOpponentBudget& T = *Made;
    T.SetDescription(OB->OpponentName());
    T.SetIncurredNonCounselDisbs(OB->IncurredNonCounselDisbs());
    T.SetIncurredCounsel(OB->IncurredCounsel());
    T.SetIncurredProfit(OB->IncurredProfit());
    T.SetAnticipatedNonCounselDisbs(OB->AnticipatedNonCounselDisbs());
    T.SetAnticipatedCounsel(OB->AnticipatedCounsel());
    // Widened to 64 bits before scaling so that the product cannot overflow an int. 90 minutes
    // become the amount 90, not 90 raw units.
    T.SetAnticipatedTime(Currency::FromRaw(int64_t{OB->AnticipatedTime()} * Currency::Scale));
    T.SetAnticipatedProfit(OB->AnticipatedProfit());
    T.SetOffered(OB->TotalOffered());
    T.SetOfferedProfit(OB->OfferedProfit());
    T.SetOfferedNonCounselDisbs(OB->OfferedNonCounselDisbs());
    T.SetOfferedCounsel(OB->OfferedCounsel());
    T.SetInitials(OB->OpponentInitials());
    T.SetShowPreliminaryPoints(OB->ShowPreliminaryPoints());
    T.SetPreliminaryPoints(OB->PreliminaryPoints());
    T.SetIncludeInDiscussion(OB->IncludeInDiscussion());
    FOpponentBudgetTotals->Append(std::move(Made));
    if (PerPhase)
        return;
    for (int j = 0; j < Phases->Count(); ++j) {
        auto* PH = kr::OwnerCast<TCostsBudgetPhase>(Phases->GetItem(j));
        if (!PH || PH->PhaseID() <= 0)
            continue;
        auto L = std::make_unique<TCostsBudgetOpponentBudget>(&T, 0, T.Phases(), dtCostsBudgetPhases);
        // IDs below 1000 are kept; higher ones are replaced by 1000 plus the position in the
        // opponent's list. A phase 1007 at position 12 becomes 1012, so after sorting these phases
        // follow the standard ones in list order.
        L->SetPhaseID(PH->PhaseID() < 1000 ? PH->PhaseID() : 1000 + j);
        L->SetPhaseType(PH->PhaseType());
        L->SetDescription(PH->PhaseName());
        CopyPhase(*L, *PH);
        T.Phases()->Append(std::move(L));
    }
    T.Phases()->Sort(
        [](TGridItem* A, TGridItem* B) {
            const int32_t a = static_cast<TCostsBudgetOpponentBudget*>(A)->PhaseID();
            const int32_t b = static_cast<TCostsBudgetOpponentBudget*>(B)->PhaseID();
            return a < b ? -1 : a > b ? 1 : 0;
        },
        false);
}

// Orders the parts by the key from PhaseSortOf, then lets each part sort its own lines.
void TCostsBudgetSchedules::Sort()
{
    Parts()->Sort(
        [](TGridItem* A, TGridItem* B) {
            const int32_t a = static_cast<TExportingPart*>(A)->PhaseSort();
            const int32_t b = static_cast<TExportingPart*>(B)->PhaseSort();
            return a < b ? -1 : a > b ? 1 : 0;
        },
        false);
    for (int i = 0; i < PartCount(); ++i)
        Part(i)->Sort();
}

// Does nothing with the item, so a call leaves the budget's schedules as they are.
void TCostsBudgetSchedules::AddIPPartLimitation(TGridItem*) {}

// ---- Placing work --------------------------------------------------------------------

bool TCostsBudgetSchedules::WantedForExport(TGridItem* Ob, TkrDataType DT)
{
    const TCostsBudget* Doc = OwningBudget();
    if (!Doc)
        return true;
    // A CLS attendance passes only for the disbursements beneath it; WantedForSubItemsOnly then
    // keeps its own time out. Costs-of-assessment work needs its switch, and an attendance with
    // phase -1 needs all phases to be wanted.
    if (auto* A = kr::OwnerCast<TAttendance>(Ob)) {
        if (AttendanceIsCLS(A) && !A->HasIPDisbursements(true))
            return false;
        if (DT == dtCostsAtts && !Doc->CostsOfAssessment())
            return false;
        return !(A->BudgetPhase() == -1 && !Doc->WantAllPhases());
    }
    if (auto* D = kr::OwnerCast<TDisbursement>(Ob)) {
        if (D->CLS() || (D->CourtFees() && !Doc->CourtFees()) || (DT == dtCostsDisbs && !Doc->CostsOfAssessment()))
            return false;
        return !(D->BudgetPhase() == -1 && !Doc->WantAllPhases());
    }
    // Routine work is refused whenever there is a budget document; any other kind of item not
    // handled above is let in.
    return !kr::OwnerCast<TRoutine>(Ob);
}

bool TCostsBudgetSchedules::WantedForSubItemsOnly(TGridItem* Ob)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    return A && AttendanceIsCLS(A);
}

TExportingPart* TCostsBudgetSchedules::FindPart(TGridItem* Pt, TkrDataType DT, bool AppendDescription,
                                                bool CreateIfNotFound)
{
    auto* Work = kr::OwnerCast<TKRWork>(Pt);
    const TCostsBudget* Doc = OwningBudget();
    if (!Work || !Doc || !kr::NearestOwner<TPart>(Work))
        return nullptr;
    // Stricter than WantedForExport, which turns away only phase -1: here 0 is refused as well.
    // Returning null leaves the work without a part. Past this point the base finds or creates the
    // part.
    if (!Doc->WantAllPhases() && Work->BudgetPhase() <= 0)
        return nullptr;
    return TExportingSchedules::FindPart(Pt, DT, AppendDescription, CreateIfNotFound);
}

bool TCostsBudgetSchedules::WantsCombine(TPart*, TkrDataType DT, TGridItem* Work)
{
    // Supporting documentation lists items one by one, so nothing is merged. Otherwise an ordinary
    // disbursement merges only when it is counsel's; experts' fees and all other work always may.
    const TCostsBudget* Doc = OwningBudget();
    if (Doc && Doc->SupportingDocumentation())
        return false;
    if (auto* D = kr::OwnerCast<TDisbursement>(Work); D && kr::IsDisbursementType(DT) && !D->ExpertFees())
        return D->Counsel();
    return true;
}

TGridList* TCostsBudgetSchedules::TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass,
                                             TGridObject*& EP2)
{
    EP2 = EP;
    auto* BP = dynamic_cast<TCostsBudgetPart*>(EP);
    if (!BP)
        return nullptr;
    const TCostsBudget* Doc = OwningBudget();
    if (Doc && Doc->SupportingDocumentation())
        return DocumentationTarget(BP, DT, Work);
    // The order of the tests decides where a disbursement with more than one mark goes: counsel
    // before expert, expert before court fee, and the phase's general list for the rest. Success
    // fees get no list and so no place in the budget.
    if (auto* D = kr::OwnerCast<TDisbursement>(Work); D && kr::IsDisbursementType(DT)) {
        if (DT == dtSuccessFeeDisbs)
            return nullptr;
        if (D->Counsel())
            return BP->CounselFees();
        if (D->ExpertFees())
            return BP->ExpertFees();
        if (D->CourtFees())
            return BP->CourtFees();
        return BP->DisbsList();
    }
    // Counsel's attendances join counsel's fees, so they sit beside counsel's disbursements; the
    // others go to the categories. Work of any other kind gets no list.
    if (auto* A = kr::OwnerCast<TAttendance>(Work); A && kr::IsAttendanceType(DT))
        return A->IsCounsel() ? BP->CounselFees() : BP->Categories();
    return nullptr;
}
