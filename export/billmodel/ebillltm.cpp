// How a member of the electronic bill's legal team is made from a piece of
// work, and how later work is matched to it.
#include "export/billmodel/ebilllines.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/ownercast.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/summaryassessment.h"
#include "core/work/worknotes.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/model/fedlist.h"

#include <limits>

namespace {

// Capital letters don't set two members apart: "Grade A" and "GRADE A" count as one. The plain
// comparison runs first, so case is folded just for texts that differ.
bool SameMemberText(const QString& A, const QString& B)
{
    return A == B || A.compare(B, Qt::CaseInsensitive) == 0;
}

// An option left empty and one still holding its marker text both count as not filled in, which
// lets the callers put a default in their place.
bool IsPlaceholder(const QString& Value, const char* Marker) { return Value.isEmpty() || Value == QLatin1String(Marker); }

// "Costs Draftsman" gives "CD". Runs of spaces add nothing because empty parts are skipped,
// letters keep their case, and an empty text gives empty initials.
QString InitialsOfWords(const QString& Text)
{
    QString Initials;
    for (const QString& Word : Text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        Initials += Word.left(1);
    return Initials;
}

// The counsel a piece of work names: an attendance of counsel, counsel's
// fee, or a step whose summary assessment names counsel.
TCounsel* CounselOfWork(TGridItem* Work, TBill* Bill)
{
    if (!Bill)
        return nullptr;
    // An attendance ends the search here, even when it is not counsel's. The null result then
    // sends AddValues and KeyOfWork on to their fee earner branch.
    if (auto* A = kr::OwnerCast<TAttendance>(Work))
        return A->IsCounsel() ? Bill->CounselFromCA(A->CounselAssignmentIndex()) : nullptr;
    if (auto* D = kr::OwnerCast<TDisbursement>(Work))
        return D->Counsel() ? Bill->CounselFromCA(D->CounselAssignmentIndex()) : nullptr;
    if (auto* Step = kr::OwnerCast<TProceduralStep>(Work)) {
        TSummaryAssessmentDetails* SAD = Step->SummaryAssessmentDetails();
        // A summary assessment counts when it is enabled and its counsel index is not negative;
        // otherwise the step names no counsel.
        if (SAD && SAD->Enabled() && SAD->CounselAssignmentIndex() >= 0)
            return Bill->CounselFromCA(SAD->CounselAssignmentIndex());
    }
    return nullptr;
}

// What a piece of work belongs to, as plain pointers that own nothing. Any of them may stay null,
// and AddValues and KeyOfWork both stop unless they have all four.
struct TWorkContext
{
    TJBillSchedules* Schedules = nullptr;
    TJBill* Doc = nullptr;
    TPart* Part = nullptr;
    TBill* Bill = nullptr;
};

// The schedules are the nearest above From (From itself included).
TWorkContext ContextOf(const TGridObject* From, TGridItem* Work)
{
    TWorkContext C;
    for (const TGridObject* P = From; P && !C.Schedules; P = P->Parent())
        C.Schedules = kr::OwnerCast<TJBillSchedules>(P);
    C.Doc = C.Schedules ? C.Schedules->JBill() : nullptr;
    // The draftsman's fee is tested before the list, so its part comes from its own owners even if
    // a list holds it.
    if (auto* Fee = kr::OwnerCast<TCDFee>(Work)) {
        C.Part = kr::OwnerCast<TPart>(Fee->FindOwner(u"TPart"));
    } else if (kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::Holding(Work)) {
        // A record of the list being fed: the list knows its owners.
        C.Part = Fed->Part();
        C.Bill = Fed->Bill();
        // The list has supplied both part and bill, so the walk up from the part to its bill is
        // skipped.
        return C;
    } else if (Work) {
        C.Part = kr::OwnerCast<TPart>(Work->FindOwner(u"TPart"));
    }
    C.Bill = C.Part ? kr::OwnerCast<TBill>(C.Part->FindOwner(u"TBill")) : nullptr;
    return C;
}

// A null object fails the cast and adds no notes, so AddValues can pass a category that was not
// found.
void AddNotesOf(QStringList& Notes, const TGridObject* Ob)
{
    if (auto* Item = dynamic_cast<const TkrRecordedItem*>(Ob))
        kr::AddWorkItemNotes(Notes, *Item, false);
}

} // namespace

// Fills this member from the work by the first kind that fits: counsel, fee earner, then
// draftsman. False means the schedules, document, part or bill could not be found, and no field
// has been touched by then.
bool TJBillLTMItem::AddValues(TGridItem* Work)
{
    const TWorkContext C = ContextOf(Parent(), Work);
    if (!C.Schedules || !C.Doc || !C.Part || !C.Bill)
        return false;
    const bool Exported = C.Doc->ExportFeeEarnerInfo();
    const int Index = C.Schedules->LTM()->IndexOf(this);
    const TkrDate* PartStart = C.Part->Options()->StartDate();
    const TkrDate* PartEnd = C.Part->Options()->EndDate();
    // Counsel must be tested before the plain attendance, because counsel's own attendance is a
    // TAttendance too and would otherwise be looked up as a fee earner's.
    if (TCounsel* Csl = CounselOfWork(Work, C.Bill)) {
        const bool Leader = Csl->Leader();
        // The place in the bill's counsel list weighs 10000 and the member's index breaks ties:
        // the second counsel at index 3 gets 20003. Fee earners weigh 100 a place, so the first of
        // them at index 3 gets 103.
        FFeeEarnerOrder = (C.Bill->Counsel()->IndexOf(Csl) + 1) * 10000 + Index;
        if (Exported) {
            FID = C.Schedules->UniqueLTM(Csl->Initials());
            FName = Csl->Description();
            FFurtherInfo = Csl->FurtherInfo();
        } else {
            FFurtherInfo.clear();
            // With fee earner details withheld, counsel's own LTMID is still preferred; LC or JC
            // stands in when it is empty.
            FID = C.Schedules->UniqueLTM(!Csl->LTMID().isEmpty() ? Csl->LTMID()
                                                                 : (Leader ? QStringLiteral("LC") : QStringLiteral("JC")));
            FName = Leader ? QStringLiteral("Leading Counsel") : QStringLiteral("Junior Counsel");
        }
        FStatus = Leader ? QStringLiteral("Leading Counsel") : QStringLiteral("Junior Counsel");
        FGrade = Leader ? QStringLiteral("LC") : QStringLiteral("JC");
        FCategoryOrder = Leader ? 29999 : 19999;
        FRate = Csl->Rates() ? Csl->Rates()->ActualValue(rcPreparation) : Currency();
        FBudgetedRate = FRate;
        // Counsel marked CLS carries no success fee. KeyOfWork applies the same rule, and the two
        // must stay alike because IsSameAs compares the percentages exactly.
        FCounselSF = Csl->CLS() ? Currency() : Csl->SuccessFeePercentage();
        PeriodFromPart(PartStart, PartEnd);
        AddNotesOf(FNotes, Csl);
    } else if (auto* A = kr::OwnerCast<TAttendance>(Work)) {
        TFeeEarner* FE = C.Bill->FeeEarnerFromWA(A->WorkAssignmentIndex());
        // An attendance without a fee earner leaves the member as it was and still returns true.
        // KeyOfWork answers the same case with an invalid key, which matches no member.
        if (!FE)
            return true;
        TCategory* Cat = C.Bill->CategoryFromWA(A->WorkAssignmentIndex(), false);
        TRatesClass* Rates = C.Bill->RatesFromWA(A->WorkAssignmentIndex(), C.Bill->Parts()->IndexOf(C.Part), false);
        FFeeEarnerOrder = (C.Bill->FeeEarners()->IndexOf(FE) + 1) * 100 + Index;
        if (Exported) {
            FID = C.Schedules->UniqueLTM(FE->Initials());
            FName = FE->Description();
            FFurtherInfo = FE->FurtherRelevantInfo();
        } else {
            if (Cat) {
                FID = C.Schedules->UniqueLTM(!Cat->LTMID().isEmpty() ? Cat->LTMID()
                                                                     : InitialsOfWords(Cat->Description()));
                FName = Cat->Description();
            } else {
                FID = C.Schedules->UniqueLTM(QStringLiteral("Unknown"));
                FName = QStringLiteral("Unknown");
            }
            FFurtherInfo.clear();
        }
        // Without a category the order, status and grade keep the values they had. KeyOfWork
        // likewise leaves status and grade unset then.
        if (Cat) {
            FCategoryOrder = (C.Bill->Categories()->IndexOf(Cat) + 1) * 100 + Index;
            FStatus = Cat->Description();
            FGrade = C.Doc->GradeUseCategory() == gctDescription2 ? Cat->Description2() : Cat->Description3();
        }
        // The bill may use the category's third description as the start of the rate period; the
        // part's dates are then not applied here.
        if (C.Doc->PeriodUseCategory3()) {
            if (Cat)
                FRateFrom = Cat->Description3();
        } else {
            PeriodFromPart(PartStart, PartEnd);
        }
        FRate = Rates ? Rates->EquivalentValue(A->RateClass()) : Currency();
        FBudgetedRate = FRate;
        AddNotesOf(FNotes, FE);
        AddNotesOf(FNotes, Cat);
    } else if (auto* Fee = kr::OwnerCast<TCDFee>(Work)) {
        const TkrOptions& O = Karvell->Options();
        if (Exported) {
            // The ID is sought in three steps: the fee's own initials, then those in the options,
            // then CD if the options hold nothing usable.
            QString Id = Fee->Initials();
            if (Id.isEmpty())
                Id = IsPlaceholder(O.DraftsmansInitials(), "<Your Initials>") ? QStringLiteral("CD")
                                                                               : O.DraftsmansInitials();
            FID = C.Schedules->UniqueLTM(Id);
            FName = IsPlaceholder(O.DraftsmansName(), "<Your Name>") ? QStringLiteral("Costs Draftsman")
                                                                      : O.DraftsmansName();
        } else {
            FName = O.DraftsmansStatus();
            FID = C.Schedules->UniqueLTM(InitialsOfWords(FName));
        }
        // The largest 32-bit value puts the draftsman's number above those worked out for counsel
        // and fee earners.
        FFeeEarnerOrder = std::numeric_limits<int32_t>::max();
        FCategoryOrder = Index + 10000;
        FStatus = O.DraftsmansStatus();
        // Other fee types have no hourly rate to show, so both rate fields are left alone.
        if (Fee->FeeType() == cfHourlyProfit) {
            FRate = Fee->HourlyRate();
            FBudgetedRate = FRate;
        }
        FGrade = O.DraftsmansGrade();
    }
    // KeyOfWork makes the same replacement. Changing one without the other would stop a member of
    // this name from being matched again.
    if (FName == u"0")
        FName = QStringLiteral("_0");
    return true;
}

// Works out the values that IsSameAs compares without touching a member, so one key can be held
// against many members. An early return leaves the key invalid; Valid is set last, once the
// context and any fee earner needed are known.
TJBillLTMItem::TWorkKey TJBillLTMItem::KeyOfWork(const TGridObject* Within, TGridItem* Work)
{
    TWorkKey K;
    const TWorkContext C = ContextOf(Within, Work);
    if (!C.Schedules || !C.Doc || !C.Part || !C.Bill)
        return K;
    const bool Exported = C.Doc->ExportFeeEarnerInfo();
    if (TCounsel* Csl = CounselOfWork(Work, C.Bill)) {
        const bool Leader = Csl->Leader();
        K.Name = Exported ? Csl->Description()
                          : (Leader ? QStringLiteral("Leading Counsel") : QStringLiteral("Junior Counsel"));
        K.Further = Exported ? Csl->FurtherInfo() : QString();
        K.Status = Leader ? QStringLiteral("Leading Counsel") : QStringLiteral("Junior Counsel");
        K.Grade = Leader ? QStringLiteral("LC") : QStringLiteral("JC");
        // Name, status, grade, rate and success fee must be derived just as in the counsel branch
        // of AddValues, or later work would not find the member made for that counsel.
        K.Rate = Csl->Rates() ? Csl->Rates()->ActualValue(rcPreparation) : Currency();
        K.SF = Csl->CLS() ? Currency() : Csl->SuccessFeePercentage();
        K.Widen = true;
    } else if (auto* A = kr::OwnerCast<TAttendance>(Work)) {
        // The list being fed knows the assignment's answers in the part.
        kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::Holding(A);
        const int WA = A->WorkAssignmentIndex();
        // A list that holds the attendance is asked first; the bill is searched when there is
        // none.
        TFeeEarner* FE = Fed ? Fed->FeeEarner(WA) : C.Bill->FeeEarnerFromWA(WA);
        if (!FE)
            return K;
        TCategory* Cat = Fed ? Fed->Category(WA, false) : C.Bill->CategoryFromWA(WA, false);
        TRatesClass* Rates =
            Fed ? Fed->Rates(WA, false) : C.Bill->RatesFromWA(WA, C.Bill->Parts()->IndexOf(C.Part), false);
        K.Name = Exported ? FE->Description() : (Cat ? Cat->Description() : QStringLiteral("Unknown"));
        K.Further = Exported ? FE->FurtherRelevantInfo() : QString();
        if (Cat) {
            K.Status = Cat->Description();
            K.Grade = C.Doc->GradeUseCategory() == gctDescription2 ? Cat->Description2() : Cat->Description3();
        }
        K.Rate = Rates ? Rates->EquivalentValue(A->RateClass()) : Currency();
        K.Widen = true;
    } else if (auto* Fee = kr::OwnerCast<TCDFee>(Work)) {
        const TkrOptions& O = Karvell->Options();
        K.Name = IsPlaceholder(O.DraftsmansName(), "<Your Name>") ? QStringLiteral("Costs Draftsman")
                                                                   : O.DraftsmansName();
        K.Grade = O.DraftsmansGrade();
        K.Rate = Fee->FeeType() == cfHourlyProfit ? Fee->HourlyRate() : Currency();
        K.Widen = true;
    }
    if (K.Name == u"0")
        K.Name = QStringLiteral("_0");
    // The part is not compared. It is kept for its dates, which IsSameAs needs to widen the
    // period.
    K.Part = C.Part;
    K.Valid = true;
    return K;
}

// A match is more than a test: it may also stretch this member's period over the key's part. Don't
// call it merely to look.
bool TJBillLTMItem::IsSameAs(const TWorkKey& Key)
{
    if (!Key.Valid)
        return false;
    // Rate and success fee must be equal to the last decimal, while the four texts ignore case.
    // The ID, the order numbers and the notes play no part.
    const bool Same = FRate == Key.Rate && FCounselSF == Key.SF && SameMemberText(FName, Key.Name)
                      && SameMemberText(FFurtherInfo, Key.Further) && SameMemberText(FStatus, Key.Status)
                      && SameMemberText(FGrade, Key.Grade);
    // Key.Part can be used without a null check because a valid key has a part.
    if (Same && Key.Widen)
        WidenPeriod(Key.Part->Options()->StartDate(), Key.Part->Options()->EndDate());
    return Same;
}

// Builds the key afresh on each call. When one piece of work is held against a list of members,
// build the key once and use the other overload.
bool TJBillLTMItem::IsSameAs(TGridItem* Work) { return IsSameAs(KeyOfWork(Parent(), Work)); }
