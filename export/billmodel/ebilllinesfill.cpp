// How an electronic-bill line takes the bill's work: attendances merged into
// a line, disbursements, and the disbursements of a success fee.
#include "export/billmodel/ebilllines.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/calchelpers.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "core/work/successfee.h"
#include "export/billmodel/jbill.h"

#include <cmath>

namespace {

// Null in gives null out in both lookups, so a caller can pass LinePartOf's result straight to
// LineBillOf and test the two results together afterwards.
TPart* LinePartOf(TGridObject* Ob) { return Ob ? kr::OwnerCast<TPart>(Ob->FindOwner(u"TPart")) : nullptr; }
TBill* LineBillOf(TGridObject* Ob) { return Ob ? kr::OwnerCast<TBill>(Ob->FindOwner(u"TBill")) : nullptr; }

bool SameTextOf(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

bool IsStandardRoutineList(TkrDataType DT) { return IsPartyWorkStandardList(DT); }

// Pt is dereferenced unchecked, so callers test the part first. The number returned is the one
// FindPartReference looks up among the e-bill's part references.
int32_t JBillPartOf(const TPart* Pt) { return Pt->Options()->ExportSettings()->Committed().JBillActualExportPart; }

// The budget type of work by the part's kind of work.
TBudgetType BudgetTypeOf(const TBill* Bill, const TPart* Pt, int32_t BudgetPhase)
{
    // Phase 0 counts as unbudgeted even on a bill that has a budget, so the part's kind of work is
    // consulted only for a non-zero phase.
    if (!Bill || !Bill->BudgetHasBeenSet() || BudgetPhase == 0)
        return btNonBudgeted;
    switch (Pt->Options()->PartWorkType()) {
    case pwtIncurred:
        return btPreBudget;
    case pwtAnticipated:
    case pwtVariation:
        return btBudgeted;
    default:
        return btNonBudgeted;
    }
}

} // namespace

// Treats letters and emails of the same kind as one type: long letters match long emails and
// standard letters match standard emails, but long letters don't match standard ones.
bool TJBillSchItem::SameRoutineDataType(TkrDataType DT) const
{
    const TkrDataType Own = DataType();
    if (DT == Own)
        return true;
    const auto Both = [&](TkrDataType A, TkrDataType B) {
        // DT and Own already differ here, so finding both in the pair means one is A and the other
        // is B, in either order.
        return (DT == A || DT == B) && (Own == A || Own == B);
    };
    return Both(dtPartyWorkLongLOs, dtPartyWorkLongEOs) || Both(dtPartyWorkStandardLOs, dtPartyWorkStandardEOs);
}

// Names the method from the rate class, except for preparation, where the list that holds the
// attendance decides. On false, Method and Order are left untouched, so callers start them at
// empty and 0.
bool TJBillSchItem::CommunicationMethodOf(TGridObject* Ob, QString& Method, int32_t& Order) const
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    auto* PW = A ? kr::OwnerCast<TPartyWork>(A->FindOwner(u"TPartyWork")) : nullptr;
    TJBillSchedules* S = Schedules();
    if (!A || !PW || !S || !JBill())
        return false;
    const bool EmailsAsLetters = S->TreatEmailsAsLetters();
    const TGridObject* List = A->Parent();
    // A null list never matches, even when the attendance has no parent, so a list that is absent
    // can't claim the work.
    const auto In = [List](const TGridObject* L) { return L && List == L; };
    switch (A->RateClass()) {
    case rcPreparation:
        if (In(PW->Attendances())) {
            Method = QStringLiteral("Meeting");
            Order = 8;
        } else if (In(PW->LongTelephoneCalls())) {
            Method = QStringLiteral("Telephone Call");
            Order = 1;
        } else if (In(PW->LongLetters()) || (In(PW->LongEmails()) && EmailsAsLetters)) {
            Method = QStringLiteral("Letter");
            // Reached only when emails are not treated as letters, because the previous test has
            // already taken long emails in the other case.
            Order = 3;
        } else if (In(PW->LongEmails())) {
            Method = QStringLiteral("Email");
            Order = 5;
        } else if (In(PW->LongLettersIn())) {
            Method = QStringLiteral("Letter In");
            Order = 6;
        } else {
            return false;
        }
        return true;
    case rcTW:
        Method = QStringLiteral("Travel");
        Order = 7;
        return true;
    case rcTC:
        Method = QStringLiteral("Telephone Call");
        Order = 1;
        return true;
    case rcLO:
        Method = QStringLiteral("Letter");
        Order = 3;
        return true;
    case rcLI:
        Method = QStringLiteral("Letter In");
        Order = 6;
        return true;
    case rcRLO:
        Method = QStringLiteral("Enclosure Letter (COP)");
        Order = 7;
        return true;
    case rcEmail:
        Method = EmailsAsLetters ? QStringLiteral("Letter") : QStringLiteral("Email");
        Order = EmailsAsLetters ? 7 : 5;
        return true;
    default:
        return false;
    }
}

// Searches the schedule's part references for the number and stops at the first match. FPartRefID
// set here is read later by CompareAttendances and TakeCounselSFVatRate, so this must run before
// either relies on it.
void TJBillSchItem::FindPartReference(int32_t No, const TPart* BillPart)
{
    FPartNo = No;
    TJBillSchedules* S = Schedules();
    for (int I = 0; S && I < S->PartRefs()->Count(); ++I)
        if (TJBillPart* Ref = S->PartRef(I); Ref->PartNo() == No) {
            FPartRefID = I;
            FPartName = Ref->Description();
            // At the rate of the line's own bill part: a part of the e-bill
            // that merges bill parts at different rates charges each its own.
            SetVATRate(BillPart && BillPart->VAT() ? BillPart->VAT()->Amount() : Ref->VatRate());
            FPartID = S->PartRefNoText(*Ref);
            return;
        }
    // Without a match, number 7 gives the text "Part 7", while the reference index, part name and
    // VAT rate keep the values they had.
    FPartID = QStringLiteral("Part ") + QString::number(No);
}

// A null member leaves the line's fee earner, grade and rate as they were instead of clearing
// them.
void TJBillSchItem::TakeMember(const TJBillLTMItem* M)
{
    if (!M)
        return;
    SetFeeEarner(M->ID());
    SetFeeEarnerOrder(M->FeeEarnerOrder());
    SetLTMStatus(M->Status());
    SetCategoryName(M->Grade());
    SetCategoryOrder(M->CategoryOrder());
    SetRate(M->Rate());
}

// With StoreFull the attendance also writes the fields that describe the line: codes, part,
// member, party and method. Without it, the amounts, time and notes are added to what the line
// already holds. CompareAttendances tests against those descriptive fields, so a full store has to
// come before any merging.
void TJBillSchItem::AddAttendanceValues(TkrDataType DT, TGridObject* Ob, bool StoreFull, bool)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    TPart* Pt = LinePartOf(Ob);
    TBill* Bill = LineBillOf(Pt);
    TJBillSchedules* S = Schedules();
    TJBill* Doc = JBill();
    if (!A || !Pt || !Bill || !S || !Doc)
        return;
    const bool COP = Doc->JBillType() == jbtCOP;
    SetOriginalPartNo(Bill->Parts()->IndexOf(Pt));
    // Set before the StoreFull block because the entry number and the date there both depend on
    // it.
    FGroupedRoutines = S->GroupByActivity()
                       || (IsStandardRoutineList(DT) && IsRoutineClass(A->RateClass()) && Doc->GroupStandardItems());
    if (StoreFull) {
        // A grouped line can stand for several entries, so it carries 0 rather than the number of
        // one of them.
        FEntryNo = FGroupedRoutines || Doc->DontExportEntryNoAndAllocationPercentage() ? 0 : A->EntryNo();
        FindPartReference(JBillPartOf(Pt), Pt);
        if (S->GroupByActivity()) {
            SetActivityCode(A->CCode());
            // A lump sum is not counted with others: it says what it is for.
            if (A->HasLumpSum()) {
                Date()->Assign(A->DateF());
                SetDescription(A->TKRWork::ExportDescription());
            }
        } else {
            auto* Step = kr::OwnerCast<TProceduralStep>(A->FindOwner(u"TProceduralStep"));
            const QString ADate = A->Date();
            // When the attendance's date differs from its procedural step's, the line is dated by
            // the step and the attendance's own date goes in brackets before the text. An
            // attendance with no date gets no prefix.
            if (Step && Step->Date() != ADate) {
                Date()->Assign(Step->DateF());
                SetDescription((ADate.isEmpty() ? QString() : QStringLiteral("(") + ADate + QStringLiteral(") "))
                               + A->TKRWork::ExportDescription());
            } else {
                // Grouped routine items may fall on different days, so no single date is put on
                // their line.
                if (!FGroupedRoutines)
                    Date()->Assign(A->DateF());
                SetDescription(A->TKRWork::ExportDescription());
            }
            SetPhaseCode(A->PCode());
            SetAutoSetPhaseFromTask(false);
            SetTaskCode(A->TCode());
            SetTaskCodeJCode(A->TaskCode());
            // A line carries an activity code or an expense code, not both: counsel's work takes
            // the expense code, other work the activity code, and the unused one is cleared.
            if (A->IsCounsel()) {
                SetActivityCode(QString());
                SetExpenseCode(COP ? QStringLiteral("D03") : QStringLiteral("X1"));
            } else {
                SetActivityCode(COP ? A->CCode() : A->ACode());
                SetExpenseCode(QString());
            }
            if (!Bill->BudgetHasBeenSet())
                SetBudgetPhase(QString());
            else if (Doc->UseSimplifiedBudget() && A->BudgetPhase() >= 1000)
                SetBudgetPhase(Bill->ContingentPhaseSimplifiedName(A->BudgetPhase()));
            else
                SetBudgetPhase(A->BudgetPhaseStr());
        }
        SetWorkType(A->IsCounsel() ? ewtCounselDisb : ewtProfit);
        TJBillLTMItem* M = S->AddLTM(A);
        TakeMember(M);
        if (A->IsCounsel()) {
            if (M)
                FSFPercent = M->CounselSF();
        } else {
            // The fee of the line's own bill part: a part reference that
            // merges parts with different fees states each.
            const int32_t Fee = Pt->SuccessFeeAssignment();
            TkrDataList* Fees = Bill->SuccessFees();
            // An assignment that is negative or past the end of the list means no success fee, and
            // the percentage becomes zero.
            const auto* SF = Fees && Fee >= 0 && Fee < Fees->Count() ? kr::OwnerCast<TSuccessFee>(Fees->GetItem(Fee))
                                                                     : nullptr;
            FSFPercent = SF ? SF->Percentage() : Currency();
        }
        SetWorkIndex(A->WorkIndex());
        SetRateClass(A->EffectiveRateClass());
        if (!S->GroupByActivity()) {
            auto* PW = kr::OwnerCast<TPartyWork>(A->FindOwner(u"TPartyWork"));
            if (PW && PW->Party()) {
                SetPartyName(PW->Party()->Description());
                SetPartyOrder(Bill->Parties()->IndexOf(PW->Party()));
            } else {
                // -1 marks a line without a party, since real parties use their index from 0.
                SetPartyOrder(-1);
            }
            if (PW) {
                QString Method;
                int32_t Order = 0;
                // The result is ignored on purpose of the defaults above: an unrecognised method
                // is stored as empty text with order 0, and CompareAttendances builds its value
                // the same way, so two such attendances still agree.
                CommunicationMethodOf(A, Method, Order);
                SetCommunicationMethod(Method);
                SetCommMethodOrder(Order);
            }
            SetBudgetType(BudgetTypeOf(Bill, Pt, A->BudgetPhase()));
        }
    }
    // From here on the code runs for merged attendances too, so amounts, time and counts are added
    // to the line's totals, not assigned.
    if (A->IsCounsel()) {
        if (TCounsel* C = Bill->CounselFromCA(A->CounselAssignmentIndex()))
            TakeCounselSFVatRate(*C);
        if (A->HasLumpSum()) {
            SetCounsel(Counsel() + A->LumpSum());
        } else if (TCounsel* C = Bill->CounselFromCA(A->CounselAssignmentIndex()); C && C->Rates()) {
            // Counsel's time is priced at the preparation rate whatever the attendance's rate
            // class. At a rate of 120, a time of 90 adds 120 * 90 / 60 = 180. Without counsel or
            // rates nothing is added.
            const Currency Rate = C->Rates()->ActualValue(rcPreparation);
            SetCounsel(Counsel()
                       + Currency::FromDouble(Rate.ToDouble() * A->Time() / 60.0));
        }
    } else if (A->HasLumpSum()) {
        SetLumpSum(LumpSum() + A->LumpSum());
    } else if (IsRoutineClass(A->RateClass())) {
        // For routine classes Time() holds a number of items, not minutes. Four items of rcLO add
        // 4 * 6 = 24 to the time, four of rcLI add 4 * 3 = 12, and both add 4 to the item count.
        const int32_t Count = A->Time();
        const int32_t Each = A->RateClass() == rcLI || A->RateClass() == rcRLO ? 3 : 6;
        SetTime(Time() + Count * Each);
        FItemCount += Count;
    } else {
        SetTime(Time() + A->Time());
        if (S->GroupByActivity())
            ++FShortFormCount;
    }
    // One estimated attendance marks the whole line, and a later one that isn't estimated doesn't
    // clear the mark. The document reference below, by contrast, is that of the last attendance
    // added.
    if (A->Estimated())
        SetEstimated(true);
    FDocRef = A->DocRef();
    if (A->HasNoteList() && A->Notes()->HasNotes())
        AddNotes(A, true);
}

// Says whether an attendance may be merged into this line, by testing it against what a full store
// in AddAttendanceValues wrote. A single mismatch refuses it. The fields compared must stay in
// step with the fields stored there.
bool TJBillSchItem::CompareAttendances(TkrDataType DT, TGridObject* Ob, bool)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    TPart* Pt = LinePartOf(Ob);
    TBill* Bill = LineBillOf(Pt);
    TJBillSchedules* S = Schedules();
    TJBill* Doc = JBill();
    if (!A || !Pt || !Bill || !S || !Doc)
        return false;
    if (S->GroupByActivity()) {
        // Codes that differ only in case share a line here, while the branch for ungrouped lines
        // compares them exactly.
        if (!SameTextOf(A->CCode(), ActivityCode()))
            return false;
        // A line is priced by its lump sum when it has one, else by its
        // time: a lump sum keeps a line of its own, with its own text,
        // where sharing one would drop it or the timed work from the bill.
        if (A->HasLumpSum() || HasLumpSum())
            return false;
        // Under these two codes the work must also be of the same kind, though letters may still
        // join emails. The code is upper-cased because the match above ignored case.
        const QString Code = ActivityCode().toUpper();
        if ((Code == u"C10" || Code == u"C11") && !SameRoutineDataType(DT))
            return false;
    } else {
        // Works in one direction: standard emails may join a line begun by standard letters, but
        // letters don't join a line begun by emails.
        const bool EmailJoinsLetters = DT == dtPartyWorkStandardEOs && DataType() == dtPartyWorkStandardLOs
                                       && S->TreatEmailsAsLetters();
        if (DT != DataType() && !EmailJoinsLetters)
            return false;
        // Counsel's line had its activity code cleared when stored, so in either branch below
        // counsel's attendance fits only if its own code is empty too.
        if (Doc->JBillType() == jbtIP) {
            if (A->TCode() != TaskCode() || A->TaskCode() != TaskCodeJCode() || A->ACode() != ActivityCode())
                return false;
            if (Bill->BudgetHasBeenSet() && A->BudgetPhaseStr() != BudgetPhase())
                return false;
        } else if (A->CCode() != ActivityCode()) {
            return false;
        }
    }
    // Compares positions in the reference list, so bill parts that share one reference can merge.
    // If no reference is found for the part, this test is skipped.
    if (TJBillPart* Ref = S->FindPartRef(Pt); Ref && S->PartRefs()->IndexOf(Ref) != FPartRefID)
        return false;
    // Counsel's work and fee earners' work add to different totals, so they may not share a line.
    if (A->IsCounsel() ? WorkType() != ewtCounselDisb : WorkType() != ewtProfit)
        return false;
    // The member comes from the same call that filled the line's fee earner, which makes the two
    // IDs comparable. Without a member the attendance is refused.
    TJBillLTMItem* M = S->AddLTM(A);
    if (!M || M->ID() != FeeEarner())
        return false;
    // Party and communication method are not stored on a line grouped by activity, so there is
    // nothing further to compare.
    if (S->GroupByActivity())
        return true;
    auto* PW = kr::OwnerCast<TPartyWork>(A->FindOwner(u"TPartyWork"));
    if (!PW)
        return true;
    if (PW->Party() && !SameTextOf(PW->Party()->Description(), PartyName()))
        return false;
    QString Method;
    int32_t Order = 0;
    CommunicationMethodOf(A, Method, Order);
    return SameTextOf(Method, CommunicationMethod());
}

// Zero or more is counsel's own rate for the success fee; a negative value means none is set, and
// the rate comes from the e-bill part in FPartRefID. That fallback needs FindPartReference to have
// run first.
void TJBillSchItem::TakeCounselSFVatRate(const TCounsel& Counsel)
{
    if (Counsel.SFVatRate() >= Currency()) {
        const TBill* Bill = kr::NearestOwner<TBill>(&Counsel);
        SetCounselSFVatRate(kr::ChargedOwnSFVatRate(Bill ? Bill->VAT() : nullptr, Counsel.SFVatRate()));
        return;
    }
    TJBillSchedules* S = Schedules();
    // A negative rate on the part reference is likewise not a usable rate, and its last rate
    // stands in.
    if (const TJBillPart* Ref = S ? S->PartRef(FPartRefID) : nullptr)
        SetCounselSFVatRate(Ref->VatRate() < Currency() ? Ref->VatRateLast() : Ref->VatRate());
}

// Assigns the amounts instead of adding to them, so a line holds one disbursement. It also works
// without a bill part: the part reference is then skipped, the VAT is taken as recorded and the
// work counts as unbudgeted.
void TJBillSchItem::AddDisbursementValues(TkrDataType, TGridObject* Ob, bool)
{
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    TPart* Pt = LinePartOf(Ob);
    TBill* Bill = LineBillOf(Ob);
    TJBillSchedules* S = Schedules();
    TJBill* Doc = JBill();
    if (!D || !Bill || !S || !Doc)
        return;
    const bool COP = Doc->JBillType() == jbtCOP;
    if (Pt)
        FindPartReference(JBillPartOf(Pt), Pt);
    if (D->Counsel()) {
        SetWorkType(ewtCounselDisb);
        SetCounsel(D->Amount());
        TJBillLTMItem* M = S->AddLTM(D);
        if (Doc->WantCounselLTM() && M) {
            TakeMember(M);
            FSFPercent = M->CounselSF();
            // The rate is worked out from the recorded figures: VAT of 20 on 100 gives 20. A zero
            // amount is given a zero rate, which avoids dividing by zero.
            SetVATRate(D->Amount().IsZero() ? Currency()
                                            : Currency::FromDouble(D->VAT().ToDouble() / D->Amount().ToDouble() * 100));
        }
        if (TCounsel* C = Bill->CounselFromCA(D->CounselAssignmentIndex())) {
            TakeCounselSFVatRate(*C);
            SetPayee(C->Description());
            if (Doc->CounselNameAsExternalParty()) {
                SetPartyName(C->ExportDescription());
                // Counsel at index 2 gets 1002, and an expert's payee gets 10000 below. This keeps
                // both apart from the party indexes used further down, as long as those stay under
                // 1000.
                SetPartyOrder(Bill->Counsel()->IndexOf(C) + 1000);
            }
        }
        SetLeader(D->LeadingCounsel());
    } else {
        SetWorkType(D->ExpertFees() ? ewtExpert : ewtDisb);
        SetDisbursement(D->Amount());
        if (D->ExpertFees() && Doc->ExpertPayeeAsExternalParty()) {
            SetPartyName(D->Payee());
            SetPartyOrder(10000);
        }
        SetPayee(D->Payee());
    }
    SetPercentage(D->Percentage());
    SetOriginalDisbursement(D->ActiveAmount());
    SetPhaseCode(D->PCode());
    SetAutoSetPhaseFromTask(false);
    SetTaskCode(D->TCode());
    SetTaskCodeJCode(D->TaskCode());
    SetActivityCode(QString());
    SetExpenseCode(COP ? D->DCode() : D->XCode());
    if (!Bill->BudgetHasBeenSet())
        SetBudgetPhase(QString());
    else if (Doc->UseSimplifiedBudget() && D->BudgetPhase() >= 1000)
        SetBudgetPhase(Bill->ContingentPhaseSimplifiedName(D->BudgetPhase()));
    else
        SetBudgetPhase(D->BudgetPhaseStr());
    SetWorkIndex(D->WorkIndex());
    SetEstimated(D->Estimated());
    SetInvoiceNo(D->InvoiceNo());
    SetDatePaid(D->DatePaid());
    SetInvoiceDate(D->InvoiceDate());
    SetPaid(D->Paid());
    SetReceipt(D->Receipt());
    SetInvoice(D->Invoice());
    auto* Att = kr::OwnerCast<TAttendance>(D->FindOwner(u"TAttendance"));
    auto* Step = kr::OwnerCast<TProceduralStep>(D->FindOwner(u"TProceduralStep"));
    const bool HasPaid = D->DatePaid() && !D->DatePaid()->IsEmptyDate();
    const bool HasInvoice = D->InvoiceDate() && !D->InvoiceDate()->IsEmptyDate();
    // The date of the attendance or step that owns the disbursement comes first. Paid and invoice
    // dates count only without such an owner, and the document's preference matters only when both
    // are filled.
    if (Att)
        Date()->Assign(Att->DateF());
    else if (Step)
        Date()->Assign(Step->DateF());
    else if (HasPaid && HasInvoice)
        Date()->Assign(Doc->DisbDatePreference() == ddtInvoiceDate ? D->InvoiceDate() : D->DatePaid());
    else if (HasPaid)
        Date()->Assign(D->DatePaid());
    else
        Date()->Assign(D->InvoiceDate());
    QString Text = D->ExportDescription();
    // A share below or above the whole is explained in the text: at 50 percent it ends in "(50%
    // of" and the active amount.
    if (D->Percentage() != Currency::FromPounds(100))
        Text += QStringLiteral(" (") + D->Percentage().ToPlainText(0) + QStringLiteral("% of ")
                + MoneyToCurrencyStr(D->ActiveAmount()) + QLatin1Char(')');
    SetDescription(Text);
    auto* PW = kr::OwnerCast<TPartyWork>(D->FindOwner(u"TPartyWork"));
    if (PW && PW->Party()) {
        // The name may already hold counsel or the expert from the block above, which is why this
        // runs after it. The work's own party replaces that name unless the document lets counsel
        // and experts take precedence.
        if (PartyName().isEmpty() || !Doc->CounselExpertExternalPartyOverwritesPartyName()) {
            SetPartyName(PW->Party()->Description());
            SetPartyOrder(Bill->Parties()->IndexOf(PW->Party()));
        }
    } else if (PartyName().isEmpty()) {
        SetPartyOrder(-1);
    }
    TBudgetType BT = btNonBudgeted;
    if (Pt)
        BT = BudgetTypeOf(Bill, Pt, D->BudgetPhase());
    SetBudgetType(BT);
    FEntryNo = Doc->DontExportEntryNoAndAllocationPercentage() ? 0 : D->EntryNo();
    // Where the part's VAT is off, the amount is zeroed, and for counsel the rate as well, since
    // it may have been worked out from the recorded VAT above. This must come before the COP
    // block, which reads the line's VAT amount.
    if (!Pt || Pt->VAT()->EffectivelyEnabled()) {
        SetVATAmount(D->VAT());
    } else {
        SetVATAmount(Currency());
        if (D->Counsel())
            SetVATRate(Currency());
    }
    // Counsel's fee too: it carries the VAT counsel charged, which at the
    // part's rate would claim VAT of counsel not registered for it.
    FCounselVatRecorded = COP && D->Counsel();
    if (COP) {
        const Currency Vat = VATAmount();
        if (Vat.IsZero()) {
            SetVATRate(Currency());
        } else {
            // Replaces any rate set earlier, whether from the part or from counsel's figures, so
            // that it agrees with the VAT actually on the line.
            const Currency Rate =
                DeduceVatRate(D->Amount(), Vat, Pt ? std::optional(Pt->VAT()->Setting()) : std::nullopt);
            SetVATRate(Rate);
            // The mark is for a deduced rate outside the listed ones: 5 sets it, while 20, 15 or
            // zero does not.
            FComplexVatClaim = Rate != Currency::FromPounds(20) && Rate != Currency::FromRaw(175000)
                               && Rate != Currency::FromPounds(15) && !Rate.IsZero();
        }
    }
    FDocRef = D->DocRef();
    if (D->HasNoteList() && D->Notes()->HasNotes())
        AddNotes(D, true);
}

// Here the caller supplies the part reference and its index, so no search is made. The amount goes
// into FATEPremium and not into the line's disbursement amount, and the VAT rate is the
// reference's own.
void TJBillSchItem::AddSFDisbs(TDisbursement* Disb, TJBillPart* aPartRef, int32_t aPartRefID)
{
    TJBill* Doc = JBill();
    if (!Disb || !aPartRef || !Doc)
        return;
    TBill* Bill = LineBillOf(Disb);
    // The line belongs to a part reference, not to one bill part, so it has no original part
    // index.
    SetOriginalPartNo(-1);
    FPartNo = aPartRef->PartNo();
    FPartRefID = aPartRefID;
    FPartID = aPartRef->PartNoStr();
    FPartName = aPartRef->Description();
    SetVATRate(aPartRef->VatRate());
    SetWorkType(ewtDisb);
    FATEPremium = Disb->Amount();
    SetPhaseCode(Disb->PCode());
    SetAutoSetPhaseFromTask(false);
    SetTaskCode(Disb->TCode());
    SetTaskCodeJCode(Disb->TaskCode());
    SetActivityCode(QString());
    SetExpenseCode(Disb->XCode());
    // The bill may be null here, as the check at the top doesn't cover it; the phase is then left
    // empty.
    SetBudgetPhase(Bill && Bill->BudgetHasBeenSet() ? Disb->BudgetPhaseStr() : QString());
    SetWorkIndex(Disb->WorkIndex());
    const bool HasPaid = Disb->DatePaid() && !Disb->DatePaid()->IsEmptyDate();
    const bool HasInvoice = Disb->InvoiceDate() && !Disb->InvoiceDate()->IsEmptyDate();
    // Unlike AddDisbursementValues, this ignores any owning attendance or step. With neither date
    // filled, the line's date is left as it was.
    if (HasPaid && HasInvoice)
        Date()->Assign(Doc->DisbDatePreference() == ddtInvoiceDate ? Disb->InvoiceDate() : Disb->DatePaid());
    else if (HasPaid)
        Date()->Assign(Disb->DatePaid());
    else if (HasInvoice)
        Date()->Assign(Disb->InvoiceDate());
    SetDescription(Disb->ExportDescription());
    SetBudgetType(btNonBudgeted);
    FEntryNo = Doc->DontExportEntryNoAndAllocationPercentage() ? 0 : Disb->EntryNo();
}
