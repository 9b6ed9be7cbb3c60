// The conversion of a bill part into a part of the legal-aid schedule: the
// part's inter-partes work re-priced at the legal-aid rates of each fee
// earner's schedule category. Work whose fee earner or schedule category the
// bill does not know is left out.

#include "export/billmodel/exportingbillpart.h"

#include "core/bill/bill.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/feeearner.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingschitem.h"

namespace {

using TKind = TExportingBillPartyCatSchItem::TKind;

// Finds the bill by walking up from the exporting bill to an owner registered as TBill. The
// static_cast is unchecked, so it relies on that name belonging to a real TBill. The result is
// null when the part has no exporting bill or no such owner exists, and callers test for that.
TBill* BillOf(const TExportingBillPart* Part)
{
    TExportingBill* EB = Part->ExportingBill();
    return EB ? static_cast<TBill*>(EB->FindOwner(u"TBill")) : nullptr;
}

// The schedule category of a fee earner named Name, or null.
TCategory* ScheduleCategory(TBill* Bill, const QString& Name, TFeeEarner** FE = nullptr)
{
    // FE is written even when the lookup fails, so a caller can tell an unknown fee earner (FE
    // null) from a known one whose category the bill lacks (FE set, result null).
    TFeeEarner* F = Bill->FeeEarner(Name);
    if (FE)
        *FE = F;
    return F ? Bill->Category(F->SchCategoryName()) : nullptr;
}

} // namespace

// Appends a converted copy of S to Target and returns true, or returns false with Target
// untouched. Owner becomes the owner of the copy. Summary, when given, receives the enhancement
// lines and may be the same list as Target.
bool TExportingBillPart::ConvertOneLine(TExportingBillSchItem* S, TExportingList* Target, TGridObject* Owner,
                                        TExportingList* Summary)
{
    TBill* Bill = BillOf(this);
    // A null S is expected here: ConvertLines passes on the result of its dynamic_cast unchecked.
    // Lines that are already legal aid are refused, since only inter-partes work is converted.
    if (!Bill || !S || S->CLS())
        return false;
    auto N = std::make_unique<TExportingBillSchItem>(Owner, S->NaturalOrder(), Target, S->DataType());
    N->Assign(S, false);
    // Only profit costs are re-priced. Other work types are copied across and leave here, without
    // any lookup of fee earner, category or rate.
    if (S->WorkType() != ewtProfit) {
        // Counsel's attendances stay inter partes; disbursements become
        // legal aid.
        if (kr::billmodel::IsDisbWork(S->WorkType()))
            N->SetCLS(true);
        Target->Append(std::move(N));
        return true;
    }
    TFeeEarner* FE = nullptr;
    TCategory* Cat = ScheduleCategory(Bill, S->FeeEarnerName(), &FE);
    // Only a known fee earner without a category stops the line. If the fee earner is not found,
    // the line goes on with no category or rate set from the bill, and is still marked as legal
    // aid below.
    if (FE && !Cat)
        return false;
    if (Cat) {
        N->SetCategoryOrder(Bill->Categories()->IndexOf(Cat));
        N->SetCategoryName(Cat->Description());
        N->SetCategoryName2(Cat->Description2());
        N->SetCategoryName3(Cat->Description3());
        // Without a rates object the rate is not set here and stays as Assign left it; the line is
        // still converted.
        if (TRatesClass* Rates = Bill->RatesFromFE(S->FeeEarnerName(), S->OriginalPartNo(), S->WantSchCLSRates()))
            N->SetRate(Rates->ActualValue(S->RateClass()));
    }
    N->SetCLS(true);
    // Must follow the category, rate and legal-aid settings above, so that the line is calculated
    // from its new values and not from those of the source line.
    N->Calculate();
    if (S->DataType() == dtCostsAtts && !S->WantSchCLSRates())
        N->ClearEnhancement();
    // N is empty after the move, so the enhancement step has to work through the pointer that
    // Append returns.
    TExportingBillSchItem* Made = Target->Append(std::move(N));
    if (auto* Row = dynamic_cast<TExportingBillContainerItem*>(Owner); Summary && Row)
        AddEnhancementLines(Made, Row, Summary, Made->DataType());
    return true;
}

void TExportingBillPart::ConvertLines(TExportingList* Source, TExportingList* Target, TGridObject* Owner,
                                      TExportingList* Summary)
{
    // The source's lines as they are now: enhancement lines made on the way
    // may be appended to Target, never to Source.
    const int Count = Source->Count();
    // Refused lines are simply absent from Target, because the result is ignored here.
    for (int i = 0; i < Count; ++i)
        ConvertOneLine(dynamic_cast<TExportingBillSchItem*>(Source->GetItem(i)), Target, Owner, Summary);
}

// Rebuilds each source row that has inter-partes attendances or disbursements as a new row of this
// part, then converts its lines into it. Steps keeps procedural steps as their own row type and
// leaves out those flagged SAS; without it every row becomes a plain container.
void TExportingBillPart::ConvertContainers(TExportingList* Source, TExportingList* Target,
                                           TExportingBillSectionProperties* Section, bool Steps)
{
    // A named local, so that it lives until the function returns; ClaimTypeInForce() is asked in
    // the loop while this object exists.
    TBillPartSection InForce(*this, Section);
    for (int i = 0; i < Source->Count(); ++i) {
        auto* S = dynamic_cast<TExportingBillContainerItem*>(Source->GetItem(i));
        if (!S || (S->AttsCountIP() == 0 && S->DisbsCountIP() == 0))
            continue;
        auto* Step = dynamic_cast<TExportingBillProcSchItem*>(S);
        if (Steps && Step && Step->SAS)
            continue;
        std::unique_ptr<TExportingBillContainerItem> Made;
        if (Steps && Step)
            Made = std::make_unique<TExportingBillProcSchItem>(this, S->NaturalOrder(), Target, S->DataType());
        else
            Made = std::make_unique<TExportingBillContainerItem>(this, S->NaturalOrder(), Target, S->DataType());
        Made->Assign(S, true);
        // The row joins Target before its lines exist because they need it as their owner. It
        // stays there even if every line is then refused.
        TExportingBillContainerItem* Row = Target->Append(std::move(Made));
        // When amounts are claimed, enhancement lines go in among the items themselves. Otherwise
        // the items are converted without them and a separate summary is built from the finished
        // list.
        if (ClaimTypeInForce() == bacAmounts) {
            ConvertLines(S->Items(), Row->Items(), Row, Row->Items());
        } else {
            ConvertLines(S->Items(), Row->Items(), Row, nullptr);
            BuildSummary(Row->Items(), Row->Summary(), Row, Row->DataType());
        }
        SetRowEnhClaimType(Row);
        ConvertLines(S->Disbs(), Row->Disbs(), Row, nullptr);
    }
}

// Regroups party work by the schedule category of each fee earner instead of the source's category
// rows. One source row with fee earners in two schedule categories gives two new rows, and two
// source rows whose fee earners share a category end up in one.
void TExportingBillPart::ConvertPartyWork(TExportingList* Source, TExportingList* Target,
                                          TExportingBillSectionProperties* Section)
{
    TBill* Bill = BillOf(this);
    TExportingBill* EB = ExportingBill();
    if (!Bill || !EB)
        return;
    TBillPartSection InForce(*this, Section);
    for (int i = 0; i < Source->Count(); ++i) {
        auto* S = dynamic_cast<TExportingBillPartyWorkSchItem*>(Source->GetItem(i));
        if (!S || !S->HasWork(ctIP))
            continue;
        auto* PW = Target->Append(
            std::make_unique<TExportingBillPartyWorkSchItem>(this, S->NaturalOrder(), Target, S->DataType()));
        PW->Assign(S, true);
        // The category row of the new party row for a legal-aid category.
        auto CatRow = [&](TCategory* Cat, TkrDataType DT) {
            // Reuses a row whose name matches in any letter case. DT therefore counts only for the
            // first line that reaches a category; later lines join the row whatever their data
            // type.
            for (int n = 0; n < PW->Items()->Count(); ++n)
                if (auto* C = dynamic_cast<TExportingBillPartyCatSchItem*>(PW->Items()->GetItem(n)))
                    if (C->CategoryName().compare(Cat->ExportDescription(), Qt::CaseInsensitive) == 0)
                        return C;
            // The row takes a fresh number rather than a source row's order, as it may collect
            // lines from several source rows.
            auto* C = PW->Items()->Append(std::make_unique<TExportingBillPartyCatSchItem>(
                PW, EB->NextConsecutiveNumber(), PW->Items(), DT));
            C->SetCategoryName(Cat->ExportDescription());
            C->SetCategoryName2(Cat->ExportDescription2());
            C->SetCategoryName3(Cat->ExportDescription3());
            C->SetCLS(true);
            // The default category gets -1, which is below the first list position, 0, so it ranks
            // ahead of the others in ascending order.
            if (!kr::billmodel::IsNoneOrEmpty(DefaultCategory()) && DefaultCategory() == Cat->ExportDescription())
                C->SetCategoryOrder(-1);
            else
                C->SetCategoryOrder(Bill->Categories()->IndexOf(Cat));
            return C;
        };
        for (int j = 0; j < S->Items()->Count(); ++j) {
            auto* SC = dynamic_cast<TExportingBillPartyCatSchItem*>(S->Items()->GetItem(j));
            if (!SC || !SC->HasWork(ctIP))
                continue;
            for (int K = 0; K < TExportingBillPartyCatSchItem::kKindCount; ++K) {
                const auto Kind = static_cast<TKind>(K);
                TExportingList* L = SC->KindList(Kind);
                for (int n = 0; n < L->Count(); ++n) {
                    auto* Line = dynamic_cast<TExportingBillSchItem*>(L->GetItem(n));
                    // Tested before CatRow is called, as is the category further down; otherwise a
                    // line that is not converted could leave an empty category row behind.
                    if (!Line || Line->CLS())
                        continue;
                    // A routine line can carry items of several fee earners, so it is split by fee
                    // earner here instead of going through ConvertOneLine. Each share goes to the
                    // row of that fee earner's own category.
                    if (Kind == TExportingBillPartyCatSchItem::kRoutines) {
                        for (const TRoutineFE& E : Line->RoutineFEs()) {
                            TCategory* Cat = ScheduleCategory(Bill, E.FeeEarnerName);
                            if (!Cat)
                                continue;
                            TExportingBillPartyCatSchItem* C = CatRow(Cat, Line->DataType());
                            // Each fee earner's items are priced at that
                            // fee earner's legal-aid schedule rates.
                            TRatesClass* Rates = Bill->RatesFromFE(E.FeeEarnerName, Line->OriginalPartNo(), true);
                            // With no rates found, the share is kept at a default Currency value,
                            // and that value also takes part in the matching below.
                            const Currency Rate = Rates ? Rates->ActualValue(Line->RateClass()) : Currency();
                            TExportingBillSchItem* Into = nullptr;
                            // A share joins an existing line only if every test holds, including
                            // rate and both enhancements, because one line can show just one value
                            // of each. Enhancement lines are passed over.
                            for (int m = 0; m < C->Routines()->Count() && !Into; ++m)
                                if (auto* R = dynamic_cast<TExportingBillSchItem*>(C->Routines()->GetItem(m));
                                    R && R->EnhType() == estNone && R->RateClass() == Line->RateClass() &&
                                    R->CategoryName().compare(Cat->ExportDescription(), Qt::CaseInsensitive) == 0 &&
                                    R->Rate() == Rate && R->CatEnh() == E.CatEnh && R->FEEnh() == E.FEEnh)
                                    Into = R;
                            if (!Into) {
                                auto R = std::make_unique<TExportingBillSchItem>(
                                    C, EB->NextConsecutiveNumber(), C->Routines(), dtPartyWorkROutines);
                                R->Assign(Line, false);
                                // The copied time covers all fee earners of the source line. It is
                                // cleared because the shares are added one by one below and would
                                // otherwise be counted on top of it.
                                R->SetTime(0);
                                // The enhancement values come from the fee earner's entry and
                                // replace those copied from the shared source line.
                                R->SetCatEnh(E.CatEnh);
                                R->SetFEEnh(E.FEEnh);
                                R->SetCatTheoryEnh(E.CatTheoryEnh);
                                R->SetFETheoryEnh(E.FETheoryEnh);
                                R->SetCatEnhOverride(E.CatEnhOverride);
                                R->SetCatEnhHasMixedRateClass(E.CatEnhHasMixedRateClass);
                                R->SetFEEnhHasMixedRateClass(E.FEEnhHasmixedRateClass);
                                R->SetCategoryOrder(Bill->Categories()->IndexOf(Cat));
                                R->SetCategoryName(Cat->Description());
                                R->SetCategoryName2(Cat->Description2());
                                R->SetCategoryName3(Cat->Description3());
                                R->SetRate(Rate);
                                R->SetCLS(true);
                                Into = C->Routines()->Append(std::move(R));
                            }
                            // Time holds the number of items here. A new line starts at 0, so a
                            // share of 3 gives 3, and a matching share of 5 then gives 8.
                            Into->SetTime(Into->Time() + E.Quantity);
                        }
                        continue;
                    }
                    TCategory* Cat = ScheduleCategory(Bill, Line->FeeEarnerName());
                    if (!Cat)
                        continue;
                    TExportingBillPartyCatSchItem* C = CatRow(Cat, Line->DataType());
                    TExportingList* Into = C->KindList(Kind);
                    // For claimed amounts the same list takes both the line and its enhancement
                    // lines; otherwise none are made here.
                    ConvertOneLine(Line, Into, C, ClaimTypeInForce() == bacAmounts ? Into : nullptr);
                }
            }
        }
        // Routines are calculated only now, after all source categories have been read, because
        // any later share could still raise a line's quantity.
        for (int j = 0; j < PW->Items()->Count(); ++j)
            if (auto* C = dynamic_cast<TExportingBillPartyCatSchItem*>(PW->Items()->GetItem(j))) {
                TExportingList* R = C->Routines();
                // The count is taken before the loop because AddEnhancementLines is given this
                // same list; lines it appends must not be enhanced in turn.
                const int Count = R->Count();
                for (int n = 0; n < Count; ++n)
                    if (auto* Line = dynamic_cast<TExportingBillSchItem*>(R->GetItem(n))) {
                        Line->Calculate();
                        AddEnhancementLines(Line, C, R, dtPartyWorkROutines);
                    }
            }
        ConvertLines(S->Disbs(), PW->Disbs(), PW, nullptr);
        for (int j = 0; j < PW->Items()->Count(); ++j) {
            auto* C = dynamic_cast<TExportingBillPartyCatSchItem*>(PW->Items()->GetItem(j));
            if (!C)
                continue;
            // Runs from kAtts to kMisc inclusive, so it depends on the order of the enumerators: a
            // kind placed between them is summarised too.
            for (int K = TExportingBillPartyCatSchItem::kAtts; K <= TExportingBillPartyCatSchItem::kMisc; ++K) {
                const auto Kind = static_cast<TKind>(K);
                if (C->KindList(Kind)->Count() > 0)
                    BuildSummary(C->KindList(Kind), C->KindSummary(Kind), C,
                                 TExportingBillPartyCatSchItem::KindDataType(Kind));
            }
            // Comes last for each category row, once its lines and summaries are in place.
            FinishPartyCat(C);
        }
    }
}

// Fills this part's lists from FromPart, section by section. Nothing here empties the lists first,
// so a second call would add the rows again. The order of the calls matters for numbering, as
// party work draws consecutive numbers from the exporting bill while it is converted.
void TExportingBillPart::DoConvertToCLSSchedule(TExportingBillPart* FromPart)
{
    TExportingBill* EB = ExportingBill();
    if (!FromPart || !EB || !BillOf(this))
        return;
    ConvertPartyWork(FromPart->PartyWorkBeforeProc(), FPartyWorkBeforeProc.get(), EB->PartyBeforeProcProperties());
    ConvertContainers(FromPart->ProcSteps(), FProcSteps.get(), EB->ProcProperties(), true);
    ConvertPartyWork(FromPart->PartyWorkAfterProc(), FPartyWorkAfterProc.get(), EB->PartyAfterProcProperties());
    ConvertPartyWork(FromPart->PartyWork(), FPartyWork.get(), EB->PartyWorkProperties());
    ConvertContainers(FromPart->DocumentsList(), FDocumentsList.get(), EB->DocsProperties(), false);
    ConvertPartyWork(FromPart->PartyWorkAfterDocuments(), FPartyWorkAfterDocuments.get(),
                     EB->PartyAfterDocumentsProperties());
    ConvertContainers(FromPart->TWList(), FTWList.get(), EB->TWProperties(), false);
    ConvertPartyWork(FromPart->PartyWorkAfterTW(), FPartyWorkAfterTW.get(), EB->PartyAfterTWProperties());
    ConvertPartyWork(FromPart->PartyWorkAfterWorkDone(), FPartyWorkAfterWorkDone.get(),
                     EB->PartyAfterWorkDoneProperties());
    // These disbursements have no container row, so the part itself is their owner and no section
    // is put in force for them.
    ConvertLines(FromPart->MiscDisbs(), FMiscDisbs.get(), this, nullptr);
    ConvertPartyWork(FromPart->PartyWorkAfterDisbs(), FPartyWorkAfterDisbs.get(), EB->PartyAfterDisbsProperties());
    ConvertPartyWork(FromPart->PartyWorkAfterSF(), FPartyWorkAfterSF.get(), EB->PartyAfterSFProperties());
    ConvertContainers(FromPart->CostsList(), FCostsList.get(), EB->CostsProperties(), false);
    ConvertPartyWork(FromPart->PartyWorkAfterCosts(), FPartyWorkAfterCosts.get(), EB->PartyAfterCostsProperties());
    // Sorting waits until every list is filled, because rows were appended in source order and
    // category rows in the order their categories were first met.
    Sort();
}
