// The bill part's data, its find-or-make operations by key and its queries.

#include "export/billmodel/exportingbillpart.h"
#include "export/model/fedlist.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/ownercast.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/columnbill.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"

#include <algorithm>

namespace {

// Callers test the result for null before using it, so an entry that does not cast to T is passed
// over instead of being dereferenced.
template <class T>
T* Row(TExportingList* List, int i)
{
    return kr::OwnerCast<T>(List->GetItem(i));
}

} // namespace

const TkrClassInfo& TExportingBillPart::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillPart, TExportingPart>("TExportingBillPart");
}
const TkrClassInfo& TExportingBillPart::ClassType() const { return StaticClass(); }

// Each list is made with this part as its parent. The lists exist from here until the destructor,
// and the queries rely on that: they call Count() on them without a null test.
TExportingBillPart::TExportingBillPart(TGridObject* aParent)
    : TExportingPart(aParent), FProcSteps(std::make_unique<TExportingList>(this)),
      FPartyWorkBeforeProc(std::make_unique<TExportingList>(this)),
      FPartyWorkAfterProc(std::make_unique<TExportingList>(this)), FPartyWork(std::make_unique<TExportingList>(this)),
      FPartyWorkAfterDocuments(std::make_unique<TExportingList>(this)),
      FPartyWorkAfterTW(std::make_unique<TExportingList>(this)),
      FPartyWorkAfterWorkDone(std::make_unique<TExportingList>(this)),
      FPartyWorkAfterDisbs(std::make_unique<TExportingList>(this)),
      FPartyWorkAfterSF(std::make_unique<TExportingList>(this)),
      FPartyWorkAfterCosts(std::make_unique<TExportingList>(this)),
      FDocumentsList(std::make_unique<TExportingList>(this)), FTWList(std::make_unique<TExportingList>(this)),
      FCostsList(std::make_unique<TExportingList>(this)), FMiscDisbs(std::make_unique<TExportingList>(this)),
      FWorkDoneList(std::make_unique<TExportingList>(this)), FPhases(std::make_unique<TExportingList>(this))
{
    DefaultValues();
}

TExportingBillPart::~TExportingBillPart()
{
    // The rows go before the phases, whose sub-parts they may point into.
    FProcSteps.reset();
    FPartyWorkBeforeProc.reset();
    FPartyWorkAfterProc.reset();
    FPartyWork.reset();
    FPartyWorkAfterDocuments.reset();
    FPartyWorkAfterTW.reset();
    FPartyWorkAfterWorkDone.reset();
    FPartyWorkAfterDisbs.reset();
    FPartyWorkAfterSF.reset();
    FPartyWorkAfterCosts.reset();
    FDocumentsList.reset();
    FTWList.reset();
    FCostsList.reset();
    FMiscDisbs.reset();
    FWorkDoneList.reset();
    // Without these explicit resets the members would be destroyed in reverse order of
    // declaration, and FPhases, declared after the other lists, would go first. A new list whose
    // rows can point into a phase's sub-parts must be reset above this line.
    FPhases.reset();
}

void TExportingBillPart::DefaultValues()
{
    FCostsPartForSF = nullptr;
    FAttendingAssessment = false;
}

// Empties the lists but keeps the list objects, so a list pointer taken from an accessor stays
// valid across a Clear. The memos of FindProc and FindPartyCat are left as they are, because both
// check that the remembered row is still in its list before they use it.
void TExportingBillPart::Clear()
{
    TExportingPart::Clear();
    for (TExportingList* L : {FProcSteps.get(), FPartyWork.get(), FDocumentsList.get(), FMiscDisbs.get(),
                              FTWList.get(), FCostsList.get(), FWorkDoneList.get(), FPartyWorkBeforeProc.get(),
                              FPartyWorkAfterProc.get(), FPartyWorkAfterDocuments.get(), FPartyWorkAfterTW.get(),
                              FPartyWorkAfterWorkDone.get(), FPartyWorkAfterDisbs.get(), FPartyWorkAfterSF.get(),
                              FPartyWorkAfterCosts.get()})
        L->Clear();
    // The pointer is not owned, so it is dropped without deleting anything.
    FCostsPartForSF = nullptr;
}

// Turns a party's position into the list that holds its rows. The lists stay owned by the part.
// FindPartyWork takes a null answer to mean that the party has no place in the bill and makes no
// row.
TExportingList* TExportingBillPart::PartyWorkList(TPartyPosition Position) const
{
    switch (Position) {
    case ppPartySection:
        return FPartyWork.get();
    case ppAfterProc:
        return FPartyWorkAfterProc.get();
    case ppAfterDocuments:
        return FPartyWorkAfterDocuments.get();
    case ppAfterTW:
        return FPartyWorkAfterTW.get();
    case ppAfterWorkDone:
        return FPartyWorkAfterWorkDone.get();
    case ppAfterDisbs:
        return FPartyWorkAfterDisbs.get();
    case ppAfterSF:
        return FPartyWorkAfterSF.get();
    case ppAfterCosts:
        return FPartyWorkAfterCosts.get();
    case ppBeforeProc:
        return FPartyWorkBeforeProc.get();
    default:
        return nullptr;
    }
}

TExportingBill* TExportingBillPart::ExportingBill() const { return FBill.Of(this); }

// The lookup goes by class name up the chain of owners, and the static_cast relies on that name
// belonging to this very type. The const_cast is there only so that a const query can call
// FindOwner.
TExportingBillSchedules* TExportingBillPart::BillSchedules() const
{
    return static_cast<TExportingBillSchedules*>(const_cast<TExportingBillPart*>(this)->FindOwner(u"TExportingBillSchedules"));
}

// Looks at the direct parent alone, not up the whole chain, so a sub-part has to be parented
// directly by its phase line for this to find it.
TExportingBillPhase* TExportingBillPart::OwnerPhase() const { return kr::OwnerCast<TExportingBillPhase>(Parent()); }

// Null when the part stands under no bill, so callers have to allow for having no section.
TExportingBillSectionProperties* TExportingBillPart::PartySection(TPartyPosition Position) const
{
    TExportingBill* EB = ExportingBill();
    return EB ? EB->SectionProps(dtPartyWork, Position) : nullptr;
}

// With no section in force the claim type falls back to bacAmounts, and SeparateEnhInForce answers
// false in the same case.
TBillAttsClaimType TExportingBillPart::ClaimTypeInForce() const
{
    return FSectionInForce ? FSectionInForce->ClaimType() : bacAmounts;
}

bool TExportingBillPart::SeparateEnhInForce() const { return FSectionInForce && FSectionInForce->SeparateEnh(); }

// ---- Finding and making rows ------------------------------------------

TExportingBillContainerItem* TExportingBillPart::FindEBCItem(TPart* Pt, TkrDataType DT)
{
    // Rows in these lists are keyed by VAT rate alone. Two source parts at 20% share one row,
    // while a third at 0% gets its own.
    TExportingList* List = nullptr;
    switch (DT) {
    case dtDocuments:
        List = FDocumentsList.get();
        break;
    case dtTWAtts:
        List = FTWList.get();
        break;
    // Costs attendances and costs disbursements share one list, so whichever kind arrives first at
    // a VAT rate makes the row and gives it its data type.
    case dtCostsAtts:
    case dtCostsDisbs:
        List = FCostsList.get();
        break;
    // Any other kind of data has no container row here, and the caller gets null.
    default:
        return nullptr;
    }
    if (!Pt)
        return nullptr;
    // The rate comes from the source part, not from the single record, so all of that part's
    // records of one kind reach the same row.
    const Currency Vat = Pt->VAT()->Amount();
    for (int i = 0; i < List->Count(); ++i)
        if (auto* C = Row<TExportingBillContainerItem>(List, i); C && C->VATRate() == Vat)
            return C;
    auto* C = List->Append(std::make_unique<TExportingBillContainerItem>(this, 0, List, DT));
    C->SetVATRate(Vat);
    auto* Bill = static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass()));
    // The order is fixed by the part that first needed the row. If parts at index 0 and 2 share a
    // rate and the one at 0 comes first, the row keeps 0. A part found under no bill gives -1.
    C->SetPartOrder(Bill ? Bill->Parts()->IndexOf(Pt) : -1);
    return C;
}

// Works like FindEBCItem but is given the rate directly, so the row belongs to no single source
// part and no part order is set on it.
TExportingBillContainerItem* TExportingBillPart::FindWorkDone(Currency VatRate)
{
    for (int i = 0; i < FWorkDoneList->Count(); ++i)
        if (auto* C = Row<TExportingBillContainerItem>(FWorkDoneList.get(), i); C && C->VATRate() == VatRate)
            return C;
    auto* C = FWorkDoneList->Append(
        std::make_unique<TExportingBillContainerItem>(this, 0, FWorkDoneList.get(), dtParts));
    C->SetVATRate(VatRate);
    return C;
}

// Returns the line of a procedural step, making and filling it on the first request. Later calls
// for the step return the same line untouched, so changes made to the step afterwards do not reach
// it. Null means the step cannot be placed.
TExportingBillProcSchItem* TExportingBillPart::FindProc(TProceduralStep* Proc)
{
    if (!Proc)
        return nullptr;
    // Grouped by bill phase, the line belongs to the sub-part for the step's phase. The work is
    // handed on whole, and this part's own FProcSteps gains no row by this route.
    if (PartsByPhase() == pbpBill) {
        TExportingBillPart* Sub = FindPhasePart(dtProcSteps, Proc);
        return Sub ? Sub->FindProc(Proc) : nullptr;
    }
    // A step's records come one after another: the step found last is
    // looked at first (the bill does not change while the part lives).
    if (Proc == FLastProc.Step && FProcSteps->IndexInRange(FLastProc.Row))
        if (auto* S = Row<TExportingBillProcSchItem>(FProcSteps.get(), FLastProc.Row); S && S->ProcID() == FLastProc.ID)
            return S;
    // Both the part and the bill are needed, since the step's ID is built from its place in the
    // part and the part's place in the bill.
    auto* Pt = static_cast<TPart*>(Proc->FindOwner(TPart::StaticClass()));
    auto* Bill = Pt ? static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass())) : nullptr;
    if (!Bill)
        return nullptr;
    // The ID joins the two positions: the step at index 3 of the part at index 2 gets 3 + 10000 *
    // 2 = 20003. IDs stay distinct as long as a part holds fewer than 10000 steps.
    const int32_t ProcID = Pt->ProceduralSteps()->IndexOf(Proc) + 10000 * Bill->Parts()->IndexOf(Pt);
    for (int i = 0; i < FProcSteps->Count(); ++i)
        if (auto* S = Row<TExportingBillProcSchItem>(FProcSteps.get(), i); S && S->ProcID() == ProcID) {
            // Remembering the row number spares the next call for the same step the scan. The ID
            // is stored as well, so that a row which has since moved is noticed and searched for
            // again.
            FLastProc = {Proc, i, ProcID};
            return S;
        }
    TExportingBill* EB = ExportingBill();
    // Without a bill there is no running number to draw on, and the line gets 0.
    const int32_t Natural = EB ? EB->NextConsecutiveNumber() : 0;
    auto* S = FProcSteps->Append(
        std::make_unique<TExportingBillProcSchItem>(this, Natural, FProcSteps.get(), dtProcSteps));
    S->SetProcID(ProcID);
    // The memo is emptied, not pointed at the new line. The next call for this step finds the line
    // by scanning and fills the memo then.
    FLastProc = {nullptr, -1, 0};
    S->Date()->Assign(Proc->DateF());
    S->SetDescription(Proc->Description());
    S->SetProcType(Proc->ProcType());
    S->SetBriefDescription(Proc->BriefDescription());
    S->SetVATRate(Pt->VAT()->Amount());
    S->SetIsAdvocacy(Proc->ProcType() == stHearingWithoutCounsel || Proc->ProcType() == stAdvocatesMeeting);
    // The first attendance alone decides the fee earner, the category and the legal-aid flag shown
    // on the step's line. A step without attendances keeps the line's initial values for them.
    if (Proc->Attendances()->Count() > 0)
        if (auto* A = kr::OwnerCast<TAttendance>(Proc->Attendances()->GetItem(0))) {
            if (TFeeEarner* FE = Bill->FeeEarnerFromWA(A->WorkAssignmentIndex())) {
                S->SetFeeEarnerName(FE->Description());
                S->SetFeeEarnerInitials(FE->Initials());
            }
            if (TCategory* Cat = Bill->CategoryFromWA(A->WorkAssignmentIndex(), false)) {
                S->SetCategoryName(Cat->ExportDescription());
                S->SetCategoryName2(Cat->ExportDescription2());
                S->SetCategoryName3(Cat->ExportDescription3());
            } else {
                // When the work assignment leads to no category, the attendance's own category
                // name is used, and the second and third names are not set.
                S->SetCategoryName(A->CategoryName());
            }
            S->SetCLS(A->IsCLS());
        }
    S->AddNotes(Proc, true);
    TSummaryAssessmentDetails* SA = Proc->SummaryAssessmentDetails();
    TFAS* Fas = Proc->FAS();
    // A summary assessment takes precedence: when it is enabled, the family advocacy figures are
    // not read even if that scheme is enabled too.
    if (SA && SA->Enabled()) {
        S->SAS = true;
        S->SASProfitNet = SA->Profit();
        S->SASDisbsNet = SA->Disbs();
        S->SASProfitVat = SA->ProfitVat();
        S->SASDisbsVat = SA->DisbsVat();
        // A negative index means no counsel is assigned, so counsel's figures are left out and no
        // success fee is worked out on them.
        if (SA->CounselAssignmentIndex() >= 0) {
            S->SASCounselNet = SA->Counsel();
            S->SASCounselVat = SA->CounselVat();
            // This adds to a running amount for counsel. It sits in the part of the method that
            // runs once per new line, so repeated lookups of the same step do not count the fee
            // again.
            if (EB && EB->SuccessFeeOnSAS())
                IncCounselSF(SA->Counsel(), SA->CounselAssignmentIndex(), Proc);
        }
    } else if (Fas && Fas->FASEnabled()) {
        S->SetFAS(true);
        S->FASHearingType = Fas->HearingType();
        S->FASCancelledHearing = Fas->CancelledHearing();
        S->FASStandardFeeNet = Fas->Cost();
        S->FASStandardFeeUnits = Fas->HearingUnits();
        S->FASSettlementFeeNet = Fas->SettlementFeeCost();
        S->FASBoltOnsNet = Fas->BoltOnCost();
        S->FASBoltOnText = Fas->BoltOnDescription();
        S->FASBoltOnPercentage = Fas->BoltOnPercentage();
        S->FASBundleBoltOnsNet = Fas->BundleCost();
        S->FASBundleDescription = Fas->BoltOnBundleTypeStr();
        S->FASTravelBoltOnsNet = Fas->TravelCost();
        S->FASTravelDistance = Fas->BoltOnTravelDistance();
        S->FASTravelReasons = Fas->BoltOnTravelReasons();
        S->FASTravelDays = Fas->TravelDays();
    }
    // In this mode the scheme's fees become ordinary lines under the step. The flag is turned off
    // so that the step no longer counts as a scheme fee, but the FAS amounts stay on it and are
    // read below to make the lines.
    if (EB && EB->FFFShowFASInColumns() && S->FAS()) {
        S->SetFAS(false);
        const TBillExportOptions& Opt = BillExportOptions();
        using TPhraseOf = TExportPhrase* (TBillExportOptions::*)() const;
        // Takes a pointer to the option's getter, so the table below can name a phrase for each
        // fee. An option that has no phrase gives an empty text.
        auto Phrase = [&](TPhraseOf P) {
            TExportPhrase* Ph = (Opt.*P)();
            return Ph ? Ph->SimpleText() : QString();
        };
        QString Desc = S->Description();
        if (!Desc.isEmpty())
            Desc += QStringLiteral("\r\n\r\n");
        Desc += Phrase(&TBillExportOptions::ProcFASDesc);
        if (S->FASCancelledHearing)
            Desc += QStringLiteral("\r\n(Cancelled Hearing)");
        S->SetDescription(Desc);
        struct TFee
        {
            int32_t Natural;
            Currency Fee;
            TPhraseOf Phrase;
            QString Suffix;
        };
        const TFee Fees[] = {
            {1, S->FASStandardFeeNet, &TBillExportOptions::ProcFASStd, FormatNumberPattern(S->FASStandardFeeUnits, QStringLiteral("x.o"))},
            {2, S->FASSettlementFeeNet, &TBillExportOptions::ProcFASSettlement, QString()},
            {3, S->FASBoltOnsNet, &TBillExportOptions::ProcFASBoltOn, S->FASBoltOnDescription(QStringLiteral("xx.o%"))},
            {4, S->FASBundleBoltOnsNet, &TBillExportOptions::ProcFASBundle, S->FASBundleDescription},
            {5, S->FASTravelBoltOnsNet, &TBillExportOptions::ProcFASTravel, S->FASTravelDescription(QStringLiteral("o"))},
        };
        for (const TFee& Fee : Fees) {
            if (Fee.Fee.IsZero())
                continue;
            auto* L = S->Items()->Append(
                std::make_unique<TExportingBillSchItem>(S, Fee.Natural, S->Items(), dtProcStepAtts));
            // The suffix is added only to a phrase that has text, so an empty phrase leaves the
            // description empty and not just a bracketed figure.
            QString Text = Phrase(Fee.Phrase);
            if (!Text.isEmpty() && !Fee.Suffix.isEmpty())
                Text += QStringLiteral(" (") + Fee.Suffix + QStringLiteral(")");
            L->SetDescription(Text);
            L->Date()->Assign(S->Date());
            // The fee goes in as a lump sum, with the date and VAT rate of the step it came from.
            L->SetLumpSum(Fee.Fee);
            L->SetVATRate(S->VATRate());
            L->SetCLS(true);
            L->SetIsAdvocacy(true);
        }
    }
    return S;
}

// Finds or makes the row of a party's work in the list for the party's position. Rows are keyed by
// the party's description and the VAT rate, so two parties with the same description, position and
// rate share a row, which keeps the narrative and notes of the first.
TExportingBillPartyWorkSchItem* TExportingBillPart::FindPartyWork(TPartyWork* PtyWk, TkrDataType DT)
{
    if (!PtyWk || !PtyWk->Party())
        return nullptr;
    // The list being fed under the party work knows its part and VAT.
    kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::UnderPartyWork(PtyWk);
    // When no list is being fed under this party work, the part is found through the owners and
    // its own VAT rate is used further down.
    auto* Pt = Fed ? Fed->Part() : static_cast<TPart*>(PtyWk->FindOwner(TPart::StaticClass()));
    if (!Pt)
        return nullptr;
    TParty* Party = PtyWk->Party();
    TExportingList* List = PartyWorkList(Party->PartyPosition());
    if (!List)
        return nullptr;
    const Currency Vat = Fed ? Fed->VatRate() : Pt->VAT()->Amount();
    for (int i = 0; i < List->Count(); ++i)
        if (auto* R = Row<TExportingBillPartyWorkSchItem>(List, i);
            R && R->PartyName() == Party->Description() && R->VATRate() == Vat)
            return R;
    auto* Bill = static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass()));
    // The party's index in its own container becomes the row's number, or 0 when it has no
    // container.
    TGridList* Parties = Party->ParentContainer();
    auto* R = List->Append(std::make_unique<TExportingBillPartyWorkSchItem>(
        this, Parties ? Parties->IndexOf(Party) : 0, List, DT));
    R->SetPartyName(Party->Description());
    R->SetAdditionalDesc(Party->ExtraDesc());
    R->SetMiscHeading(Party->MiscellaneousHeading());
    R->SetPartyNarrative(PtyWk->PWNarrative());
    R->SetVATRate(Vat);
    R->SetPartOrder(Bill ? Bill->Parts()->IndexOf(Pt) : -1);
    R->SetPartyPosition(Party->PartyPosition());
    R->AddNotes(Party, true);
    R->AddNotes(PtyWk, true);
    return R;
}

// Finds or makes the row for a category, or for a fee earner when the bill groups work that way,
// beneath the party's row. The party's row is made first if need be. A missing category gives null
// before anything is made.
TExportingBillPartyCatSchItem* TExportingBillPart::FindPartyCat(TPartyWork* PtyWk, TCategory* Cat, TFeeEarner* FE,
                                                                TkrDataType DT)
{
    if (!PtyWk || !PtyWk->Party() || !Cat)
        return nullptr;
    TExportingBill* EB = ExportingBill();
    const bool ByFE = EB && EB->GroupWorkByFeeEarner();
    TExportingBillPartyWorkSchItem* PW = FindPartyWork(PtyWk, DT);
    if (!PW)
        return nullptr;
    // A party's records come one after another, mostly of one fee earner:
    // the row found last for the same question is looked at first.
    TLastPartyCat& Last = FLastPartyCat;
    // The order of these tests matters. The list and the row number are checked before GetItem,
    // and the remembered pointer is compared with the entry found there before it is read, so a
    // row that has gone is not dereferenced. The name is compared last, in case the row's name has
    // changed since.
    if (Last.Line && Last.PartyWork == PtyWk && Last.Category == Cat && Last.FeeEarner == FE && Last.DT == DT &&
        Last.ByFE == ByFE && Last.Items == PW->Items() && Last.Items->IndexInRange(Last.Row) &&
        Last.Items->GetItem(Last.Row) == Last.Line &&
        (ByFE ? Last.Line->FeeEarnerName() : Last.Line->CategoryName())
                .compare(ByFE ? (FE ? FE->Description() : QString()) : Cat->ExportDescription(),
                         Qt::CaseInsensitive) == 0)
        return Last.Line;
    // Work whose assignment names no fee earner goes under an empty fee
    // earner: grouped by fee earner, all such work shares one row.
    const QString FEName = FE ? FE->Description() : QString();
    // Grouped by fee earner, work of one fee earner in two categories falls in a single row, which
    // shows the category that came first. Otherwise work of two fee earners in one category shares
    // a row showing the first fee earner.
    const QString Key = ByFE ? FEName : Cat->ExportDescription();
    TExportingList* Items = PW->Items();
    // Names are matched without regard to case here, whereas FindPartyWork compares party names
    // exactly.
    for (int i = 0; i < Items->Count(); ++i)
        if (auto* C = Row<TExportingBillPartyCatSchItem>(Items, i)) {
            const QString& Name = ByFE ? C->FeeEarnerName() : C->CategoryName();
            if (Name.compare(Key, Qt::CaseInsensitive) == 0) {
                // The memo is filled only when the scan finds a row. After a row has been made,
                // the next call still scans once.
                Last = {PtyWk, Cat, FE, DT, ByFE, Items, i, C};
                return C;
            }
        }
    const int32_t Natural = EB ? EB->NextConsecutiveNumber() : 0;
    auto* C = Items->Append(std::make_unique<TExportingBillPartyCatSchItem>(PW, Natural, Items, DT));
    C->SetCategoryName(Cat->ExportDescription());
    C->SetCategoryName2(Cat->ExportDescription2());
    C->SetCategoryName3(Cat->ExportDescription3());
    C->SetFeeEarnerName(FEName);
    C->SetFeeEarnerInitials(FE ? FE->Initials() : QString());
    C->SetCLS(Cat->CLS());
    TGridList* Cats = Cat->ParentContainer();
    // The default category gets -1, which is below any index in the category list, so it comes
    // before the category at index 0. The others keep their position in that list.
    if (!kr::billmodel::IsNoneOrEmpty(DefaultCategory()) && DefaultCategory() == Cat->ExportDescription())
        C->SetCategoryOrder(-1);
    else
        C->SetCategoryOrder(Cats ? Cats->IndexOf(Cat) : 0);
    return C;
}

TExportingBillPart* TExportingBillPart::FindPhasePart(TkrDataType, TGridItem* Ob)
{
    // Both are needed: the work holds the phase numbers, and the bill says which of them counts.
    auto* W = kr::OwnerCast<TKRWork>(Ob);
    TExportingBill* EB = ExportingBill();
    if (!W || !EB)
        return nullptr;
    // The grouping picks which of the work's three phase numbers applies. For an unlisted grouping
    // the index stays 0, the unassigned phase.
    const int Grouping = EB->EffectivePhaseSummaryGrouping();
    int32_t Index = 0;
    switch (Grouping) {
    case 0:
        Index = W->BudgetPhase();
        break;
    case 1:
        Index = W->NewBillPhase();
        break;
    case 2:
        Index = W->JCodePhase();
        break;
    default:
        break;
    }
    // A phase never set (-1) is no phase: the work goes to the unassigned
    // phase rather than out of the bill.
    Index = std::max(Index, 0);
    // Outside grouping 0, work without a phase of its own can still be placed by its task code. A
    // phase set on the work itself wins over the code.
    if (Grouping != 0 && Index == 0 && !W->TaskCode().isEmpty())
        Index = TKRWork::TaskPhase(W->TaskCode());
    // A procedural step still unassigned at this point gets one more chance through its effective
    // phase. A negative answer is again taken as 0.
    if (auto* Step = kr::OwnerCast<TProceduralStep>(Ob); Step && PartsByPhase() == pbpBill && Index == 0)
        Index = std::max(Step->EffectivePhase(Grouping, true), 0);
    // The source part is needed for its type, which chooses among the phase's three sub-parts
    // below.
    auto* Pt = static_cast<TPart*>(W->FindOwner(TPart::StaticClass()));
    if (!Pt)
        return nullptr;
    for (int i = 0; i < FPhases->Count(); ++i) {
        auto* Phase = Row<TExportingBillPhase>(FPhases.get(), i);
        if (!Phase || Phase->PhaseID() != Index)
            continue;
        // Unassigned work goes to the non-budgeted sub-part whatever the type of its source part.
        // A budget phase of -1, for example, becomes 0 and ends here.
        if (Index == 0)
            return Phase->NonBudgetedPart();
        switch (Pt->Options()->PartWorkType()) {
        case pwtIncurred:
            return Phase->IncurredPart();
        // Anticipated work and variations share one sub-part.
        case pwtAnticipated:
        case pwtVariation:
            return Phase->AnticipatedPart();
        case pwtNonBudget:
            return Phase->NonBudgetedPart();
        }
        // The phase exists but the part's type matches none of its sub-parts, so the work has no
        // place. FindProc passes this null on to its caller.
        return nullptr;
    }
    // Unlike the rows, phases are not made on demand. They have to be in FPhases before work is
    // routed, or the search ends here with null.
    return nullptr;
}

// ---- Queries ------------------------------------------------------------

bool TExportingBillPart::HasWork(bool CheckProcs) const
{
    for (TExportingList* L : {FPartyWork.get(), FDocumentsList.get(), FTWList.get(), FMiscDisbs.get(),
                              FCostsList.get(), SuccessFees(), CounselsSuccessFees(), FPartyWorkBeforeProc.get(),
                              FPartyWorkAfterProc.get(), FPartyWorkAfterDocuments.get(), FPartyWorkAfterTW.get(),
                              FPartyWorkAfterWorkDone.get(), FPartyWorkAfterDisbs.get(), FPartyWorkAfterSF.get(),
                              FPartyWorkAfterCosts.get()})
        if (L->Count() > 0)
            return true;
    // Without CheckProcs the mere presence of a procedural step counts as work. With it, a step
    // counts only if it reports work of its own.
    if (!CheckProcs)
        return FProcSteps->Count() > 0;
    for (int i = 0; i < FProcSteps->Count(); ++i)
        if (auto* S = Row<TExportingBillProcSchItem>(FProcSteps.get(), i); S && S->HasWork())
            return true;
    return false;
}

// Looks at the party work in the party section only, not at the eight other positions, together
// with documents and travel and waiting.
bool TExportingBillPart::HasWorkDone() const
{
    return FPartyWork->Count() > 0 || FDocumentsList->Count() > 0 || FTWList->Count() > 0;
}

// For psdWork a step must carry items or disbursements to count. For any other detail a bare step
// is enough.
bool TExportingBillPart::HasProcSteps(TProcStepDetail Detail) const
{
    if (Detail != psdWork)
        return FProcSteps->Count() > 0;
    for (int i = 0; i < FProcSteps->Count(); ++i)
        if (auto* S = Row<TExportingBillProcSchItem>(FProcSteps.get(), i);
            S && (S->Items()->Count() > 0 || S->Disbs()->Count() > 0))
            return true;
    return false;
}

bool TExportingBillPart::HasPartyWork() const { return FPartyWork->Count() > 0; }

bool TExportingBillPart::HasCategory(const QString& CatName) const
{
    for (int i = 0; i < FProcSteps->Count(); ++i)
        if (auto* S = Row<TExportingBillContainerItem>(FProcSteps.get(), i); S && S->HasCategory(CatName))
            return true;
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (auto* PW = Row<TExportingBillContainerItem>(FPartyWork.get(), i))
            for (int j = 0; j < PW->Items()->Count(); ++j)
                if (auto* C = Row<TExportingBillContainerItem>(PW->Items(), j); C && C->HasCategory(CatName))
                    return true;
    for (TExportingList* L : {FDocumentsList.get(), FTWList.get(), FCostsList.get()})
        for (int i = 0; i < L->Count(); ++i)
            if (auto* C = Row<TExportingBillContainerItem>(L, i); C && C->HasCategory(CatName))
                return true;
    return false;
}

unsigned TExportingBillPart::PropertiesPresent(unsigned Wanted) const
{
    // Each list is asked for the kinds still missing; done once all are found.
    unsigned Found = 0;
    // Adds what was found and tells whether the search can stop. With Wanted 5, a list that yields
    // 1 leaves 4 to be asked of the next, and once Found is 5 the walk ends. The equality test
    // relies on answers containing no kinds outside those asked for.
    auto Done = [&](unsigned More) {
        Found |= More;
        return Found == Wanted;
    };
    auto List = [&](TGridList* L) { return Done(ListProperties(Wanted & ~Found, L)); };
    // Grouped by bill phase, the answer comes from the phases' sub-parts alone, and the part's own
    // lists are not asked.
    if (PartsByPhase() == pbpBill) {
        for (int i = 0; i < FPhases->Count(); ++i)
            if (auto* Ph = Row<TExportingBillPhase>(FPhases.get(), i))
                for (TExportingBillPart* Sub : {Ph->IncurredPart(), Ph->AnticipatedPart(), Ph->NonBudgetedPart()})
                    if (Done(Sub->PropertiesPresent(Wanted & ~Found)))
                        return Found;
        return Found;
    }
    if (Done(TExportingPart::PropertiesPresent(Wanted)))
        return Found;
    for (TExportingList* L : {FDocumentsList.get(), FTWList.get(), FCostsList.get()})
        for (int i = 0; i < L->Count(); ++i)
            if (auto* C = Row<TExportingBillContainerItem>(L, i))
                if (List(C->Items()) || List(C->Disbs()))
                    return Found;
    if (List(FMiscDisbs.get()))
        return Found;
    for (int i = 0; i < FProcSteps->Count(); ++i)
        if (auto* C = Row<TExportingBillContainerItem>(FProcSteps.get(), i))
            if (List(C->Items()) || List(C->Disbs()))
                return Found;
    for (TExportingList* L : {FPartyWorkBeforeProc.get(), FPartyWorkAfterProc.get(), FPartyWork.get(),
                              FPartyWorkAfterDocuments.get(), FPartyWorkAfterTW.get(), FPartyWorkAfterWorkDone.get(),
                              FPartyWorkAfterDisbs.get(), FPartyWorkAfterSF.get(), FPartyWorkAfterCosts.get()})
        for (int i = 0; i < L->Count(); ++i) {
            auto* PW = Row<TExportingBillContainerItem>(L, i);
            if (!PW)
                continue;
            // A party's attendances lie one level deeper than those of the other sections, split
            // by kind under each category row. Each kind's list therefore has to be asked in turn.
            for (int j = 0; j < PW->Items()->Count(); ++j)
                if (auto* C = Row<TExportingBillPartyCatSchItem>(PW->Items(), j))
                    for (auto K : {TExportingBillPartyCatSchItem::kAtts, TExportingBillPartyCatSchItem::kLongTCs,
                                   TExportingBillPartyCatSchItem::kLongLOs, TExportingBillPartyCatSchItem::kLongEOs,
                                   TExportingBillPartyCatSchItem::kLongLIs, TExportingBillPartyCatSchItem::kPrep,
                                   TExportingBillPartyCatSchItem::kMisc})
                        if (List(C->KindList(K)))
                            return Found;
            // A party's disbursements hang on the party's row itself, not on its category rows.
            if (List(PW->Disbs()))
                return Found;
        }
    return Found;
}

// The base class can refuse first. The bill's own export settings then apply only to a source part
// exported under bill schedules; in other cases the base class's answer stands.
bool TExportingBillPart::IsExporting(TkrObj* Pt) const
{
    if (!TExportingPart::IsExporting(Pt))
        return false;
    auto* Part = kr::OwnerCast<TPart>(Pt);
    TExportingBillSchedules* S = BillSchedules();
    if (!Part || !S)
        return true;
    TPartExportSettings* Settings = Part->Options()->ExportSettings();
    if (Settings->BillExport() == etNotExported)
        return false;
    // A legal-aid schedule needs a second consent, in addition to the part being exported to the
    // bill at all.
    if (S->CLSSchedule() && !Settings->BillCLSSchedule())
        return false;
    return true;
}

bool TExportingBillPart::IsExportingSuccessFees() const
{
    // Any counsel's success fee settles the question, whatever the solicitors' fees say.
    if (CounselsSuccessFees()->Count() > 0)
        return true;
    TExportingDocument* Doc = ExportingDocument();
    bool Answer = false;
    for (int i = 0; i < SuccessFees()->Count(); ++i) {
        auto* Fee = Row<TExportingSolicitorSuccessFee>(SuccessFees(), i);
        if (!Fee || !Fee->Enabled())
            continue;
        if (Fee->Disbursements()->Count() > 0)
            return true;
        // A fee on costs that is printed in the costs section does not count here, nor does one on
        // a zero amount. Such a fee leaves the answer false and the loop goes on to the next.
        Answer = !((Fee->Costs() && Doc && Doc->CostsSFInCostsSection()) || Fee->SFOn().IsZero());
        if (Answer)
            break;
    }
    return Answer;
}

bool TExportingBillPart::HasSuccessFee() const
{
    // A phase's sub-part passes the question to the part that owns the phase, so all sub-parts of
    // one part give the same answer.
    if (TExportingBillPhase* Phase = OwnerPhase())
        if (auto* Owner = Phase->GetOwnerPart())
            return Owner->HasSuccessFee();
    return TExportingPart::HasSuccessFee();
}

// Gathers over all phases whether there is incurred, anticipated and non-budgeted work. The flags
// are only ever raised here, so the loop can stop once all three are set. It has to run after the
// work has been routed to the phases.
void TExportingBillPart::DeterminePrePostWork()
{
    for (int i = 0; i < FPhases->Count(); ++i) {
        if (FHasPreBudget && FHasBudgeted && FHasNonBudgeted)
            return;
        auto* Ph = Row<TExportingBillPhase>(FPhases.get(), i);
        if (!Ph)
            continue;
        // HasWork is asked without checking the steps, so a sub-part holding only an empty
        // procedural step still raises its flag.
        FHasPreBudget = FHasPreBudget || Ph->IncurredPart()->HasWork(false);
        FHasBudgeted = FHasBudgeted || Ph->AnticipatedPart()->HasWork(false);
        FHasNonBudgeted = FHasNonBudgeted || Ph->NonBudgetedPart()->HasWork(false);
    }
}

void TExportingBillPart::GetPhraseFields(QStringList& sl) const { sl << QStringLiteral("TExportingBillPart Fields"); }

bool TExportingBillPart::RatesAreAsPartOne() const
{
    if (Rates()->Count() != 1)
        return false;
    auto* R = kr::OwnerCast<TExportingRatesItem>(Rates()->GetItem(0));
    return R && R->RatesFromPart() == 1;
}

// ---- Rates hooks --------------------------------------------------------

bool TExportingBillPart::MergedPartRatesDiffer(TPart* Pt) const { return MixedRateSources(Pt); }

// Applies only to a part that is exported into a specific part. It looks for another part with the
// same target whose rates come in the end from a different source.
bool TExportingBillPart::MixedRateSources(TkrObj* Obj) const
{
    auto* Pt = kr::OwnerCast<TPart>(Obj);
    if (!Pt || Pt->Options()->ExportSettings()->BillExport() != etSpecificPart)
        return false;
    auto* Bill = static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass()));
    if (!Bill)
        return false;
    const int32_t Source = Pt->UltimateUseRatesFromPart();
    const int32_t Target = Pt->Options()->ExportSettings()->Committed().BillActualExportPart;
    for (int i = 0; i < Bill->Parts()->Count(); ++i) {
        auto* Other = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(i));
        if (!Other || Other == Pt)
            continue;
        // Two parts that each use their own rates do not count as a mix. At least one of the pair
        // has to borrow its rates from another part.
        if (!Other->UsesRatesFromAnotherPart() && !Pt->UsesRatesFromAnotherPart())
            continue;
        if (Other->UltimateUseRatesFromPart() == Source)
            continue;
        // For example, if two parts are both exported into part 1 and one of them borrows its
        // rates from a part the other does not use, the sources differ and the answer is true.
        if (Other->Options()->ExportSettings()->BillExport() == etSpecificPart &&
            Other->Options()->ExportSettings()->Committed().BillActualExportPart == Target)
            return true;
    }
    return false;
}

void TExportingBillPart::RatesCategoryAdded(TExportingSchItem* Line, TkrObj* Rates)
{
    auto* R = kr::OwnerCast<TRates>(Rates);
    TCategory* Cat = R ? R->Category() : nullptr;
    // With no default category set, no line is moved. The -1 is the same value FindPartyCat gives
    // the default category, so work and rates put it in the same place.
    if (Cat && !kr::billmodel::IsNoneOrEmpty(DefaultCategory()) && DefaultCategory() == Cat->Description())
        Line->SetCategoryOrder(-1);
}
