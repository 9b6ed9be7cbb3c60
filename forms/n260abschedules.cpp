// What the breakdown's schedules do for the N260A/N260B statements: route
// the work into the single part, keep the legal team and the common VAT
// rate, and build, sort and total the four summaries and the documents
// schedule.
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/datatypenames.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/framework/texthelpers.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/limitation.h"
#include "core/work/vat.h"
#include "export/billmodel/enginetotals.h"
#include "export/model/exportingdocument.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260abpart.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

namespace {


int Sign(int64_t Difference) { return Difference < 0 ? -1 : Difference > 0 ? 1 : 0; }

TN260ABSummaryItem* NodeAt(TExportingList* List, int Index)
{
    return static_cast<TN260ABSummaryItem*>(List->GetItem(Index));
}

TN260ABSummaryItem* FindNode(TExportingList* List, const std::function<bool(TN260ABSummaryItem*)>& Match)
{
    for (int i = 0; i < List->Count(); ++i)
        if (TN260ABSummaryItem* N = NodeAt(List, i); Match(N))
            return N;
    return nullptr;
}

// A fee earner's node sorts after every grade when the line is a
// disbursement or expert's fee.
int32_t FeeEarnerNodeOrder(const TN260ABSchItem* Line)
{
    return Line->WorkType() == ewtExpert || Line->WorkType() == ewtDisb ? kr::exportmodel::LastSortSeq : Line->CategoryOrder();
}

// Minutes as hours to four places, ties to even.
Currency MinutesAsHours(int32_t Minutes)
{
    const int64_t Raw = int64_t(Minutes) * Currency::Scale;
    int64_t Q = Raw / 60, R = Raw % 60;
    if (R < 0) {
        R += 60;
        --Q;
    }
    if (R * 2 > 60 || (R * 2 == 60 && (Q & 1)))
        ++Q;
    return Currency::FromRaw(Q);
}

const QString SummaryMinutes = QStringLiteral("the minutes of an N260A/N260B summary");

QString MinutesStr(int32_t Minutes) { return Minutes == 0 ? QString() : QString::number(Minutes); }

// Whole days of a line's date for the documents schedule: a blank date
// before or after every other.
int64_t DocumentDay(const TExportingSchItem* Line, bool BlankFirst)
{
    if (Line->Date()->IsBlankDate())
        return BlankFirst ? 0 : 999999;
    return int64_t(std::floor(Line->Date()->EarliestDate()));
}

int CompareDocumentDates(TExportingSchItem* A, TExportingSchItem* B, bool BlankFirst)
{
    if (int R = Sign(DocumentDay(A, BlankFirst) - DocumentDay(B, BlankFirst)))
        return R;
    const double A2 = A->Date()->SortDate2(), B2 = B->Date()->SortDate2();
    if (A2 > 0 && B2 > 0)
        if (int R = Sign(int64_t(std::floor(A2)) - int64_t(std::floor(B2))))
            return R;
    if (int R = Sign(int64_t(A->WorkIndex()) - B->WorkIndex()))
        return R;
    return TExportingPart::CompareItemNaturalOrder(A, B);
}

} // namespace

// ---- The legal team, identifiers and the common VAT rate ------------------

TN260ABLTMItem* TBreakdownSchedules::AddN260ABLTM(TGridItem* Work)
{
    if (auto* D = kr::OwnerCast<TDisbursement>(Work); D && !D->Counsel())
        return nullptr;
    for (int i = 0; i < FN260ABLTM->Count(); ++i)
        if (auto* M = static_cast<TN260ABLTMItem*>(FN260ABLTM->GetItem(i)); M->IsSameAs(Work)) {
            M->AddValues(Work, true);
            return M;
        }
    auto* M = FN260ABLTM->Append(std::make_unique<TN260ABLTMItem>(this));
    M->AddValues(Work, false);
    return M;
}

QString TBreakdownSchedules::N260ABUniqueLTM(const QString& Text) const
{
    QString Before, After;
    const int32_t Number = SplitTrailingNumber(Text, Before, After);
    int64_t Counter = Number;
    if (Number < 0 || Number >= 1000) {
        if (Number >= 1000) {
            Before = Text;
            After.clear();
        }
        Counter = 1;
    }
    const auto Taken = [this](const QString& Candidate) {
        for (int i = 0; i < FN260ABLTM->Count(); ++i)
            if (SameStrings(static_cast<TN260ABLTMItem*>(FN260ABLTM->GetItem(i))->ID(), Candidate, false))
                return true;
        return false;
    };
    QString Candidate = Text;
    while (Taken(Candidate)) {
        ++Counter;
        Candidate = Before + QString::number(Counter) + After;
    }
    return Candidate;
}

void TBreakdownSchedules::StoreN260ABVatRate(Currency Rate)
{
    if (FN260ABVATRate == Currency::FromPounds(-1))
        FN260ABVATRate = Rate;
    else if (FN260ABVATRate != Currency::FromPounds(-2) && !SameMoney(FN260ABVATRate, Rate))
        FN260ABVATRate = Currency::FromPounds(-2);
}

bool TBreakdownSchedules::N260ABVaryingVATRates() const { return FN260ABVATRate == Currency::FromPounds(-2); }

// ---- Routing ----------------------------------------------------------------

TGridList* TBreakdownSchedules::N260ABTarget(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                                             TGridObject*& Owner)
{
    auto* Part = dynamic_cast<TN260ABPart*>(EP);
    if (!Part)
        return nullptr;
    Owner = Part;
    if (kr::IsDisbursementType(DT))
        if (auto* D = kr::OwnerCast<TDisbursement>(Work))
            return D->Counsel() ? Part->CounselFees() : Part->DisbsList();
    if (kr::IsAttendanceType(DT))
        if (auto* A = kr::OwnerCast<TKRTimedAttendance>(Work))
            return A->IsCounsel() ? Part->CounselFees() : Part->Items();
    return TExportingSchedules::TargetList(EP, DT, Work, RC, Owner);
}

// ---- Calculation and sorting --------------------------------------------------

void TBreakdownSchedules::Calculate(bool CalcCDFees, TkrDataType DT)
{
    ResetFRCTotals();
    // The bill may have changed since the last calculation.
    FEngine.reset();
    FEngineRun = false;
    TExportingSchedules::Calculate(CalcCDFees, DT);
    if (CalcCDFees) {
        BuildN260ABSummaries();
        SortN260ABSummaries();
    }
    if (FisN260 && FN260Type == n260Electronic)
        TotalN260ABSummaries();
}

void TBreakdownSchedules::Sort()
{
    TExportingSchedules::Sort();
    FN260ABLTM->StableSort([](TGridItem* A, TGridItem* B) {
        const QString& IA = static_cast<TN260ABLTMItem*>(A)->ID();
        const QString& IB = static_cast<TN260ABLTMItem*>(B)->ID();
        return IA < IB ? -1 : IB < IA ? 1 : 0;
    });
}

void TBreakdownSchedules::BuildN260ABSummaries()
{
    for (int p = 0; p < PartCount(); ++p) {
        auto* Part = dynamic_cast<TN260ABPart*>(this->Part(p));
        if (!Part)
            continue;
        for (int i = 0; i < Part->Items()->Count(); ++i)
            if (auto* Line = dynamic_cast<TN260ABSchItem*>(Part->Items()->GetItem(i))) {
                AddToN260ABProfitSummary(Line);
                AddToN260ABDocsSchedule(Line);
            }
        for (int i = 0; i < Part->CounselFees()->Count(); ++i)
            if (auto* Line = dynamic_cast<TN260ABSchItem*>(Part->CounselFees()->GetItem(i)))
                AddToN260ABCounselSummary(Line);
        for (int i = 0; i < Part->DisbsList()->Count(); ++i)
            if (auto* Line = dynamic_cast<TN260ABSchItem*>(Part->DisbsList()->GetItem(i)))
                AddToN260ABDisbsSummary(Line);
    }
}

namespace {

// The grouping a summary node stands for, so that each level sorts by its
// own key.
enum class TLevel { Phase, Activity, CommMethod, CounselGroup, FeeEarner, Dated, Expense };

struct TSummaryBuilder
{
    TBreakdownSchedules& S;
    bool PhaseByCode; // the document's phase mode is 1

    TN260ABSummaryItem* New(TGridObject* Parent, TExportingList* List, TLevel Level)
    {
        TExportingDocument* D = S.Document();
        auto* N = List->Append(std::make_unique<TN260ABSummaryItem>(Parent, D ? D->NextConsecutiveNumber() : 0, List));
        N->SetGrouping(uint8_t(Level));
        return N;
    }
    const QString& PhaseKey(const TExportingSchItem* Item) const
    {
        return PhaseByCode ? Item->PhaseCode() : Item->BudgetPhase();
    }
    TN260ABSummaryItem* Phase(TGridObject* Parent, TExportingList* List, TN260ABSchItem* Line)
    {
        const QString& Key = PhaseKey(Line);
        if (TN260ABSummaryItem* N = FindNode(List, [&](TN260ABSummaryItem* N) { return SameStrings(PhaseKey(N), Key, false); }))
            return N;
        TN260ABSummaryItem* N = New(Parent, List, TLevel::Phase);
        N->SetPhaseCode(Line->PhaseCode());
        N->SetTaskCodeJCode(Line->TaskCodeJCode());
        N->SetBudgetPhase(Line->BudgetPhase());
        N->SetBudgetPhaseID(Line->BudgetPhaseID());
        return N;
    }
    // The node of the fee earner's identifier, by that alone.
    TN260ABSummaryItem* FeeEarner(TGridObject* Parent, TExportingList* List, TN260ABSchItem* Line)
    {
        if (TN260ABSummaryItem* N = FindNode(List, [&](TN260ABSummaryItem* N) {
                return SameStrings(N->CategoryName(), Line->FeeEarner(), false);
            }))
            return N;
        return NewFeeEarner(Parent, List, Line);
    }
    TN260ABSummaryItem* NewFeeEarner(TGridObject* Parent, TExportingList* List, TN260ABSchItem* Line)
    {
        TN260ABSummaryItem* N = New(Parent, List, TLevel::FeeEarner);
        N->SetCategoryName(Line->FeeEarner());
        N->SetFeeEarner(Line->FeeEarner());
        N->SetLTMStatus(Line->LTMStatus());
        N->SetCategoryOrder(FeeEarnerNodeOrder(Line));
        return N;
    }
};

} // namespace

void TBreakdownSchedules::AddToN260ABProfitSummary(TN260ABSchItem* Line)
{
    const TBreakdown* B = Breakdown();
    TSummaryBuilder Build{*this, !B || B->N260ABPhaseMode() == 1};
    TGridObject* Parent = this;
    TExportingList* List = FN260ABProfitSummary.get();
    auto Descend = [&](TN260ABSummaryItem* N) {
        Parent = N;
        List = N->Items();
    };
    if (FN260ABWantProfitPhase)
        Descend(Build.Phase(Parent, List, Line));
    TN260ABSummaryItem* Activity =
        FindNode(List, [&](TN260ABSummaryItem* N) { return SameStrings(N->ActivityCode(), Line->ActivityCode(), false); });
    if (!Activity) {
        Activity = Build.New(Parent, List, TLevel::Activity);
        Activity->SetActivityCode(!Line->ActivityCode().isEmpty() ? Line->ActivityCode() : Line->ExpenseCode());
        Activity->SetPhaseCode(Line->PhaseCode());
        Activity->SetBudgetPhase(Line->BudgetPhase());
        Activity->SetBudgetPhaseID(Line->BudgetPhaseID());
    }
    Descend(Activity);
    if (FN260ABWantProfitCommMethod) {
        TN260ABSummaryItem* Method = FindNode(List, [&](TN260ABSummaryItem* N) {
            return SameStrings(N->CommunicationMethod(), Line->CommunicationMethod(), false);
        });
        if (!Method) {
            Method = Build.New(Parent, List, TLevel::CommMethod);
            Method->SetCommunicationMethod(Line->CommunicationMethod());
            Method->SetCommMethodOrder(Line->CommMethodOrder());
        }
        Descend(Method);
    }
    TN260ABSummaryItem* FE = FindNode(List, [&](TN260ABSummaryItem* N) {
        return SameStrings(N->CategoryName(), Line->FeeEarner(), false) && N->IsLumpSum() == Line->IsLumpSum()
               && N->Rate() == Line->Rate() && N->VATRate() == Line->VATRate();
    });
    if (!FE) {
        FE = Build.NewFeeEarner(Parent, List, Line);
        FE->SetRate(Line->Rate());
        FE->SetVATRate(Line->VATRate());
    }
    FE->SetPhaseSummaryTime(kr::CheckedAdd32(FE->PhaseSummaryTime(), Line->Time(), SummaryMinutes));
    FE->SetPhaseSummaryProfit(FE->PhaseSummaryProfit() + Line->Profit());
    FE->SetPhaseSummaryVat(FE->PhaseSummaryVat() + Line->VATAmount());
    FE->SetIsLumpSum(Line->IsLumpSum());
}

void TBreakdownSchedules::AddToN260ABDocsSchedule(TN260ABSchItem* Line)
{
    if (Line->ActivityCode() != u"A10")
        return;
    TSummaryBuilder Build{*this, true};
    TN260ABSummaryItem* N = Build.New(this, FN260ABDocsSchedule.get(), TLevel::Dated);
    N->SetDataType(Line->DataType());
    N->SetDescription(Line->Description());
    N->Date()->Assign(Line->Date());
    N->SetWorkIndex(Line->WorkIndex());
    N->SetNaturalOrder(Line->NaturalOrder());
    N->SetPhaseCode(Line->PhaseCode());
    N->SetBudgetPhase(Line->BudgetPhase());
    N->SetBudgetPhaseID(Line->BudgetPhaseID());
    N->SetTaskCode(Line->TaskCode());
    N->SetActivityCode(Line->ActivityCode());
    N->SetCategoryName(Line->FeeEarner());
    N->SetFeeEarner(Line->FeeEarner());
    N->SetLumpSum(Line->LumpSum());
    N->SetIsLumpSum(Line->IsLumpSum());
    N->SetRate(Line->Rate());
    N->SetTime(Line->Time());
    N->SetPhaseSummaryTime(Line->Time());
    N->SetPhaseSummaryProfit(Line->Profit());
    N->SetPhaseSummaryVat(Line->VATAmount());
    N->SetVATRate(Line->VATRate());
    if (!FN260ABWantDocsScheduleSummary)
        return;
    TExportingList* FEList = FN260ABDocsScheduleFESummary.get();
    TN260ABSummaryItem* FE = FindNode(FEList, [&](TN260ABSummaryItem* F) {
        return SameStrings(F->CategoryName(), N->CategoryName(), false) && F->VATRate() == N->VATRate();
    });
    if (!FE) {
        FE = Build.NewFeeEarner(this, FEList, Line);
        FE->SetVATRate(Line->VATRate());
        FE->SetRate(Line->Rate());
    }
    FE->SetPhaseSummaryTime(kr::CheckedAdd32(FE->PhaseSummaryTime(), N->PhaseSummaryTime(), SummaryMinutes));
    FE->SetPhaseSummaryProfit(FE->PhaseSummaryProfit() + N->PhaseSummaryProfit());
    FE->SetPhaseSummaryVat(FE->PhaseSummaryVat() + N->PhaseSummaryVat());
}

void TBreakdownSchedules::AddToN260ABCounselSummary(TN260ABSchItem* Line)
{
    const TBreakdown* B = Breakdown();
    TSummaryBuilder Build{*this, !B || B->N260ABPhaseMode() == 1};
    TGridObject* Parent = this;
    TExportingList* List = FN260ABCounselSummary.get();
    if (FN260ABWantCounselPhaseTask) {
        TN260ABSummaryItem* Phase = Build.Phase(Parent, List, Line);
        const bool ByType = FN260ABWantCounselType;
        TN260ABSummaryItem* Group = FindNode(Phase->Items(), [&](TN260ABSummaryItem* N) {
            return ByType ? SameStrings(N->CounselType(), Line->CounselType(), false)
                          : SameStrings(N->TaskCode(), Line->TaskCode(), false);
        });
        if (!Group) {
            Group = Build.New(Phase, Phase->Items(), TLevel::CounselGroup);
            if (ByType)
                Group->SetCounselType(Line->CounselType());
            else
                Group->SetTaskCode(Line->TaskCode());
            Group->SetPhaseCode(Line->PhaseCode());
        }
        Parent = Group;
        List = Group->Items();
    }
    TN260ABSummaryItem* FE = Build.FeeEarner(Parent, List, Line);
    TN260ABSummaryItem* Into = FE;
    if (FN260ABType == nabInterim) {
        Into = Build.New(FE, FE->Items(), TLevel::Dated);
        Into->SetDescription(Line->Description());
        Into->Date()->Assign(Line->Date());
        Into->SetWorkIndex(Line->WorkIndex());
        Into->SetCategoryName(Line->FeeEarner());
        Into->SetVATRate(Line->VATRate());
    }
    Into->SetPhaseSummaryCounsel(Into->PhaseSummaryCounsel() + Line->Counsel());
    Into->SetPhaseSummaryVat(Into->PhaseSummaryVat() + Line->VATAmount());
}

void TBreakdownSchedules::AddToN260ABDisbsSummary(TN260ABSchItem* Line)
{
    const TBreakdown* B = Breakdown();
    TSummaryBuilder Build{*this, !B || B->N260ABPhaseMode() == 1};
    TGridObject* Parent = this;
    TExportingList* List = FN260ABDisbsSummary.get();
    if (FN260ABWantDisbsPhase) {
        TN260ABSummaryItem* Phase = Build.Phase(Parent, List, Line);
        Parent = Phase;
        List = Phase->Items();
    }
    // The expense's own description: "Unassigned" is no name to match by.
    const QString Name = Line->ExpenseName();
    TN260ABSummaryItem* N = FindNode(
        List, [&](TN260ABSummaryItem* E) { return SameStrings(E->TExportingSummaryItem::ExpenseName(), Name, false); });
    if (!N) {
        N = Build.New(Parent, List, TLevel::Expense);
        N->SetExpenseCode(Line->ExpenseCode());
    }
    N->SetPhaseSummaryOtherDisbs(N->PhaseSummaryOtherDisbs() + Line->Disbursement());
    N->SetPhaseSummaryVat(N->PhaseSummaryVat() + Line->VATAmount());
}

void TBreakdownSchedules::SortN260ABSummaries()
{
    const TBreakdown* B = Breakdown();
    const bool PhaseByCode = !B || B->N260ABPhaseMode() == 1;
    const bool BlankFirst = B && B->BlankDatesToTop();
    const bool ByType = FN260ABWantCounselType;
    const auto PhaseOrder = [PhaseByCode](TN260ABSummaryItem* A, TN260ABSummaryItem* B) {
        return PhaseByCode ? Sign(int64_t(A->PhaseSortSeq()) - B->PhaseSortSeq())
                           : Sign(int64_t(A->BudgetPhaseID()) - B->BudgetPhaseID());
    };
    // Each level by the key of the grouping it stands for.
    const auto Compare = [&](TGridItem* GA, TGridItem* GB) {
        auto* A = static_cast<TN260ABSummaryItem*>(GA);
        auto* B = static_cast<TN260ABSummaryItem*>(GB);
        switch (TLevel(A->Grouping())) {
        case TLevel::Phase: return PhaseOrder(A, B);
        case TLevel::Activity: return Sign(int64_t(A->ActivitySortSeq()) - B->ActivitySortSeq());
        case TLevel::CommMethod: return Sign(int64_t(A->CommMethodOrder()) - B->CommMethodOrder());
        case TLevel::CounselGroup:
            if (ByType)
                return A->CounselType() < B->CounselType() ? -1 : B->CounselType() < A->CounselType() ? 1 : 0;
            return Sign(int64_t(A->TaskSortSeq()) - B->TaskSortSeq());
        case TLevel::FeeEarner: return TExportingPart::CompareItemCategory(A, B);
        case TLevel::Dated: return TExportingPart::CompareItemDate(A, B, BlankFirst);
        case TLevel::Expense: return Sign(int64_t(A->ExpenseSortSeq()) - B->ExpenseSortSeq());
        }
        return 0;
    };
    const std::function<void(TExportingList*)> SortTree = [&](TExportingList* List) {
        List->StableSort(Compare);
        for (int i = 0; i < List->Count(); ++i)
            SortTree(NodeAt(List, i)->Items());
    };
    SortTree(FN260ABProfitSummary.get());
    SortTree(FN260ABCounselSummary.get());
    SortTree(FN260ABDisbsSummary.get());
    const bool Trial = FN260ABType == nabTrial;
    FN260ABDocsSchedule->StableSort([&](TGridItem* GA, TGridItem* GB) {
        auto* A = static_cast<TN260ABSummaryItem*>(GA);
        auto* B = static_cast<TN260ABSummaryItem*>(GB);
        if (Trial)
            if (int R = PhaseOrder(A, B))
                return R;
        return CompareDocumentDates(A, B, BlankFirst);
    });
    FN260ABDocsScheduleFESummary->StableSort([](TGridItem* A, TGridItem* B) {
        return TExportingPart::CompareItemCategory(static_cast<TExportingSchItem*>(A),
                                                   static_cast<TExportingSchItem*>(B));
    });
}

void TBreakdownSchedules::TotalN260ABSummaries()
{
    FN260ABProfitSummaryTime = FN260ABDocsScheduleTime = 0;
    for (Currency* Total :
         {&FN260ABProfitSummaryProfit, &FN260ABProfitSummaryVAT, &FN260ABCounselSummaryCounsel, &FN260ABCounselSummaryVAT,
          &FN260ABDisbsSummaryDisbs, &FN260ABDisbsSummaryVAT, &FN260ABDocsScheduleProfit, &FN260ABDocsScheduleVat})
        *Total = Currency();
    const auto Each = [](TExportingList* List, const std::function<void(TN260ABSummaryItem*)>& Add) {
        for (int i = 0; i < List->Count(); ++i) {
            TN260ABSummaryItem* N = NodeAt(List, i);
            N->Calculate();
            Add(N);
        }
    };
    // A row of the profit costs is a grade's time at its rate, as a bill's
    // summary line is: its base is rounded to the penny once (the items
    // stay as they are, to four decimals), and it is charged VAT on that
    // base, rounded to the penny, as a bill charges each of its rows
    // (RoundMoney and the routine the totals engine's billed VAT uses). The
    // sheet works both out so. Rounding each item instead would leave a row
    // of many items pence or pounds from its rate times its hours.
    const std::function<void(TExportingList*)> RoundRows = [&](TExportingList* List) {
        for (int i = 0; i < List->Count(); ++i) {
            TN260ABSummaryItem* N = NodeAt(List, i);
            if (N->Items()->Count() > 0) {
                RoundRows(N->Items());
            } else {
                // The row's minutes at its hourly rate, as a summary line
                // works them out (the items' four-decimal amounts could add
                // up to a ten-thousandth or two more); a lump sum as it is.
                // (Less the engine's pence an earlier total put in.)
                const Currency Sum = N->PhaseSummaryProfit() - N->EngineProfitAdjustment();
                N->SetEngineAdjustment(Currency(), Currency());
                const Currency ByTime =
                    N->IsLumpSum() || N->Rate().Raw() <= 0
                        ? RoundMoney(Sum)
                        : kr::TimeAtRate(N->Rate(), N->PhaseSummaryTime());
                const Currency Gap = ByTime - Sum;
                const bool Timed = Gap.Raw() >= -100 && Gap.Raw() <= 100;
                N->SetPhaseSummaryProfit(Timed ? ByTime : RoundMoney(Sum));
                N->SetPhaseSummaryVat(kr::RowVatAtRate(N->PhaseSummaryProfit(), N->VATRate()));
            }
        }
    };
    RoundRows(FN260ABProfitSummary.get());
    // The documents schedule's fee-earner totals stand in the profit costs
    // for its activity, each a row of its own; with varying VAT rates the
    // profit costs take the schedule's sums as they are.
    // (The pence a fee earner's row there may take are the profit costs'
    // alone: the schedule's own totals stay the sums of its lines.)
    for (int i = 0; i < FN260ABDocsScheduleFESummary->Count(); ++i)
        NodeAt(FN260ABDocsScheduleFESummary.get(), i)->SetEngineAdjustment(Currency(), Currency());
    if (!VaryingVatRate())
        RoundRows(FN260ABDocsScheduleFESummary.get());
    TakeEngineN260ABProfit();
    Each(FN260ABProfitSummary.get(), [this](TN260ABSummaryItem* N) {
        FN260ABProfitSummaryTime = kr::CheckedAdd32(FN260ABProfitSummaryTime, N->PhaseSummaryTime(), SummaryMinutes);
        FN260ABProfitSummaryProfit += N->PhaseSummaryProfit();
        FN260ABProfitSummaryVAT += N->PhaseSummaryVat();
    });
    // Each bill part's limitation cuts that part's profit costs alone.
    FN260ABProfitLimited = false;
    FN260ABLimitedOff = FN260ABLimitedOffVat = Currency();
    if (PartCount() > 0)
        FN260ABProfitLimited = LimitsOff(Part(0), FN260ABLimitedOff, FN260ABLimitedOffVat);
    Each(FN260ABCounselSummary.get(), [this](TN260ABSummaryItem* N) {
        FN260ABCounselSummaryCounsel += N->PhaseSummaryCounsel();
        FN260ABCounselSummaryVAT += N->PhaseSummaryVat();
    });
    Each(FN260ABDisbsSummary.get(), [this](TN260ABSummaryItem* N) {
        FN260ABDisbsSummaryDisbs += N->PhaseSummaryOtherDisbs();
        FN260ABDisbsSummaryVAT += N->PhaseSummaryVat();
    });
    Each(FN260ABDocsSchedule.get(), [this](TN260ABSummaryItem* N) {
        FN260ABDocsScheduleTime = kr::CheckedAdd32(FN260ABDocsScheduleTime, N->PhaseSummaryTime(), SummaryMinutes);
        FN260ABDocsScheduleProfit += N->PhaseSummaryProfit();
        FN260ABDocsScheduleVat += N->PhaseSummaryVat();
    });
}

namespace {

// A row of the profit costs as the statement shows it, and where the sheet
// shows the documents by fee earner in place of their activity, the row of
// the documents schedule's fee-earner totals that stands for it there.
struct TProfitRowOf
{
    TN260ABSummaryItem* Row = nullptr;
    TN260ABSummaryItem* SheetRow = nullptr;
};

void EachLeaf(TExportingList* List, const std::function<void(TN260ABSummaryItem*)>& Do)
{
    for (int i = 0; i < List->Count(); ++i) {
        TN260ABSummaryItem* N = NodeAt(List, i);
        if (N->Items()->Count() > 0)
            EachLeaf(N->Items(), Do);
        else
            Do(N);
    }
}

} // namespace

void TBreakdownSchedules::TakeEngineN260ABProfit()
{
    FN260ABTookEngineProfit = false;
    TExportingDocument* D = Document();
    const TBill* Bill = D ? kr::OwnerCast<TBill>(D->FindOwner(u"TBill")) : nullptr;
    if (!Bill)
        return;
    // The statement's work of profit costs: its lines, each to four
    // decimals; apart, the costs draftsman's fees it claims as profit costs
    // (the engine's claims, to the penny, outside the work the engine sums).
    Currency Exact, ExactVat, Fees, FeesVat;
    int64_t Lines = 0;
    for (int p = 0; p < PartCount(); ++p)
        if (auto* Part = dynamic_cast<TN260ABPart*>(this->Part(p)))
            for (int i = 0; i < Part->Items()->Count(); ++i)
                if (auto* Line = dynamic_cast<TN260ABSchItem*>(Part->Items()->GetItem(i))) {
                    if (Line->DataType() == dtCDFees) {
                        Fees += Line->Profit();
                        FeesVat += Line->VATAmount();
                        continue;
                    }
                    Exact += Line->Profit();
                    ExactVat += Line->VATAmount();
                    ++Lines;
                }
    if (Lines == 0)
        return;
    TCalcGroup Totals;
    if (!kr::CalculateAsBilled(*Bill, Totals))
        return;
    // The engine's figures of the parts the statement takes.
    kr::TEngineWork T;
    if (!kr::EngineWorkOfParts(
            *Bill, Totals,
            [](int, const TPart& P) { return P.Options()->ExportSettings()->BreakdownExport() != etNotExported; },
            T))
        return;
    // The same work is the same to the ten-thousandth a line before either
    // rounds: a statement of other work (a kind of work or an item the
    // bill has and the statement leaves out, or prices otherwise) keeps its
    // own sums.
    // Counsel's attendances are counsel's fees here, profit costs in a bill.
    if (!kr::WithinLineRounding(T.Exact, Exact, Lines, Currency::FromRaw(1))
        || !kr::WithinLineRounding(T.ExactVat, ExactVat, Lines, Currency::FromRaw(1)))
        return;
    const Currency Profit = T.Billed - T.CounselAtts + Fees;
    const Currency Vat = T.BilledVat - T.CounselAttsVat + FeesVat;

    // The rows as the statement has them, and those the sheet shows.
    const bool DocsApart = FN260ABWantDocsScheduleSummary && !FN260ABWantProfitPhase;
    Currency OwnProfit, OwnVat;
    std::vector<TProfitRowOf> Rows;
    std::vector<TN260ABSummaryItem*> DocsRows;
    for (int a = 0; a < FN260ABProfitSummary->Count(); ++a) {
        TN260ABSummaryItem* Top = NodeAt(FN260ABProfitSummary.get(), a);
        const bool Docs = DocsApart && Top->ActivityCode() == u"A10";
        const auto Add = [&](TN260ABSummaryItem* N) {
            OwnProfit += N->PhaseSummaryProfit();
            OwnVat += N->PhaseSummaryVat();
            if (Docs)
                DocsRows.push_back(N);
            else
                Rows.push_back({N, N});
        };
        if (Top->Items()->Count() > 0)
            EachLeaf(Top->Items(), Add);
        else
            Add(Top);
    }
    // Rounding alone parts the two by at most a penny a line of profit and
    // two of VAT (charged on rounded rows).
    if (!kr::WithinLineRounding(Profit, OwnProfit, Lines, Currency::FromPence(1))
        || !kr::WithinLineRounding(Vat, OwnVat, Lines, Currency::FromPence(2)))
        return;
    FN260ABTookEngineProfit = true;
    const Currency ProfitGap = Profit - OwnProfit;
    if (ProfitGap.IsZero() && (Vat - OwnVat).IsZero())
        return;
    // A fee earner's documents, shown on the sheet by the schedule's row for
    // the fee earner and VAT rate (where its sums are rounded as a row),
    // are a row the pence can go into when the statement's documents row
    // of that fee earner and rate is the same.
    if (DocsApart && !VaryingVatRate())
        for (int i = 0; i < FN260ABDocsScheduleFESummary->Count(); ++i) {
            TN260ABSummaryItem* FE = NodeAt(FN260ABDocsScheduleFESummary.get(), i);
            for (TN260ABSummaryItem* N : DocsRows)
                if (SameStrings(N->CategoryName(), FE->CategoryName(), false) && N->VATRate() == FE->VATRate()
                    && N->PhaseSummaryProfit() == FE->PhaseSummaryProfit()
                    && N->PhaseSummaryVat() == FE->PhaseSummaryVat())
                    Rows.push_back({N, FE});
        }
    // The row that takes them (of those charged VAT, where the VAT moves).
    std::vector<kr::TPenceRow> Sizes;
    for (const TProfitRowOf& R : Rows)
        // A lump sum keeps its amount as a row of time keeps its product.
        Sizes.push_back({R.Row->PhaseSummaryProfit(), R.Row->VATRate().Raw() > 0,
                         R.Row->IsLumpSum() || R.Row->Rate().Raw() > 0});
    const int At = kr::RowForEnginePence(Sizes, !(Vat - OwnVat).IsZero());
    if (At < 0) {
        FN260ABTookEngineProfit = false;
        return;
    }
    const TProfitRowOf* Into = &Rows[size_t(At)];
    // The row's base takes the profit's pence and its VAT is charged on the
    // new base as before; what the VAT still lacks goes onto its VAT.
    TN260ABSummaryItem* Row = Into->Row;
    const Currency Base = Row->PhaseSummaryProfit() + ProfitGap;
    const Currency RowVat = kr::RowVatAtRate(Base, Row->VATRate());
    const Currency VatGap = Vat - (OwnVat - Row->PhaseSummaryVat() + RowVat);
    Row->SetPhaseSummaryProfit(Base);
    Row->SetPhaseSummaryVat(RowVat + VatGap);
    Row->SetEngineAdjustment(ProfitGap, VatGap);
    // The sheet's row of the fee earner's documents adds the same pence to
    // the schedule's sums it rounds.
    if (Into->SheetRow != Row)
        Into->SheetRow->SetEngineAdjustment(ProfitGap, VatGap);
}

bool TBreakdownSchedules::EngineWorkOf(const TExportingPart* Part, kr::TEngineWork& Work)
{
    TExportingDocument* D = Document();
    const TBill* Bill = D ? kr::OwnerCast<TBill>(D->FindOwner(u"TBill")) : nullptr;
    if (!Bill || !Part || !BilledTotals())
        return false;
    auto* Self = const_cast<TExportingPart*>(Part);
    return kr::EngineWorkOfParts(
        *Bill, *FEngine,
        [&](int, const TPart& BillPart) {
            auto* P = const_cast<TPart*>(&BillPart);
            return !BillPart.Excluded() && Self->IsExporting(P) && FindPart(P, dtFiles, false, false) == Part;
        },
        Work);
}

bool TBreakdownSchedules::LimitsOff(const TExportingPart* Part, Currency& Off, Currency& OffVat)
{
    Off = OffVat = Currency();
    const TClaimLimits* Limits = Part ? ClaimLimits() : nullptr;
    if (!Limits)
        return false;
    bool Cut = false;
    for (const int p : BillPartsIn([Part](TExportingPart* In) { return In == Part; }))
        if (const TClaimPartLimit* L = Limits->Part(p);
            L && L->Limited && (L->LimitedCosts != L->Costs || L->LimitedCostsVAT != L->CostsVAT)) {
            Off += L->Costs - L->LimitedCosts;
            OffVat += L->CostsVAT - L->LimitedCostsVAT;
            Cut = true;
        }
    return Cut;
}

// ---- Named totals --------------------------------------------------------------

Currency TBreakdownSchedules::N260ABProfitSummaryTimeFractionalHours() const
{
    return MinutesAsHours(FN260ABProfitSummaryTime);
}
Currency TBreakdownSchedules::N260ABDocsScheduleTimeFractionalHours() const
{
    return MinutesAsHours(FN260ABDocsScheduleTime);
}
QString TBreakdownSchedules::N260ABProfitSummaryTimeStr() const { return MinutesStr(FN260ABProfitSummaryTime); }
QString TBreakdownSchedules::N260ABDocsScheduleTimeStr() const { return MinutesStr(FN260ABDocsScheduleTime); }
QString TBreakdownSchedules::N260ABTotalStr(Currency Value)
{
    return Value.IsZero() ? QString() : FormatMoneyPattern(Value, QString(), 0);
}
