// A small bill for the basic bill's tests: two parts with different rates
// and VAT, timed work, routine items, counsel's work, a lump sum, embedded
// and loose disbursements, and excluded work that must not appear.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"

namespace kr::test {

// Part 1 (Partner 200.00 an hour, letters 20.00 each, Trainee letters in
// 5.00 each, VAT 20 %) holds a step of 12 March 2019 and party work; part 2
// (Partner 150.00 an hour, VAT 17.5 %) a step of 1 April 2019 and a loose
// undated disbursement; part 3 is excluded.
struct TBasicBillFixture
{
    TBill Bill;
    // Shortcuts to the parts added to Bill.Parts(), counted from 0, so "part 1" is Parts[0].
    // Nothing here deletes them.
    TPart* Parts[3] = {};

    // People, parties and categories are added before the parts, and rates before work, because
    // the later steps refer to the earlier ones by index or by name.
    TBasicBillFixture()
    {
        RegisterBillClasses();
        // The order matters: Partner becomes index 0 and Trainee index 1, the numbers passed to
        // AddFeeEarner and Rates below.
        AddCategory("Partner");
        AddCategory("Trainee");
        AddFeeEarner("Ann Hill", 0);
        AddFeeEarner("Tom Lee", 1);
        auto* Leader = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Leader->SetDescription(QStringLiteral("Ms Leader"));
        // Counsel's rate hangs on the counsel, not on a part, so the same 90 minutes cost 300 in
        // parts 1 and 2 and only the VAT tells them apart.
        Leader->Rates()->Preparation()->SetAmount(Currency::FromPounds(200));
        auto* Client = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
        Client->SetDescription(QStringLiteral("Client"));
        Bill.VAT()->SetEnabled(true);
        // The loop variable is a reference to the pointer, so the assignment fills Parts itself.
        for (TPart*& P : Parts)
            P = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));

        Rates(0, 0)->Preparation()->SetAmount(Currency::FromPounds(200));
        Rates(0, 0)->LO()->SetAmount(Currency::FromPounds(20));
        // The only rate given to the Trainee. An hourly 100 in the rows can therefore only be
        // derived from these 5.00 a letter.
        Rates(0, 1)->LI()->SetAmount(Currency::FromPounds(5));
        Parts[0]->VAT()->SetEnabled(true);
        // The amount is a percentage held as Currency: 20 turns 300 into 60 of VAT.
        Parts[0]->VAT()->SetAmount(Currency::FromPounds(20));
        Rates(1, 0)->Preparation()->SetAmount(Currency::FromPounds(150));
        Parts[1]->VAT()->SetEnabled(true);
        Parts[1]->VAT()->SetAmount(Currency::FromDouble(17.5));

        auto* Hearing = AddStep(0, "12/3/2019");
        // Added before the letters of the same day but given the higher work index, so that
        // sorting has to swap the two.
        Timed(Hearing->Attendances(), "Attendance at hearing", "12/3/2019", rcPreparation, 90, "Ann Hill")
            ->SetWorkIndex(2);
        Timed(Hearing->Attendances(), "Letters to client", "12/3/2019", rcLO, 2, "Ann Hill")->SetWorkIndex(1);
        Timed(Hearing->Attendances(), "Counsel's preparation", "13/3/2019", rcPreparation, 90, nullptr);
        auto* Dropped = Timed(Hearing->Attendances(), "Excluded call", "13/3/2019", rcPreparation, 30, "Ann Hill");
        // The fee itself is never marked excluded; it has to disappear with the attendance that
        // holds it. The odd 99 is used nowhere else.
        AddDisb(Dropped->Disbursements(), "Fee of the excluded call", "13/3/2019", 99, 0);
        Dropped->SetExcluded(true);
        auto* WithFee = Timed(Hearing->Attendances(), "Conference", "14/3/2019", rcPreparation, 30, "Ann Hill");
        AddDisb(WithFee->Disbursements(), "Court fee", "14/3/2019", 50, 10);
        // The party work at 0 is the client's. Excluding that party in a test must remove this row
        // and no other.
        Timed(Parts[0]->PartyWorkAt(0)->Attendances(), "Letters from client", "15/3/2019", rcLI, 2, "Tom Lee");

        auto* Appeal = AddStep(1, "1/4/2019");
        Timed(Appeal->Attendances(), "Short call", "1/4/2019", rcPreparation, 10, "Ann Hill");
        Timed(Appeal->Attendances(), "Counsel's advice", "2/4/2019", rcPreparation, 90, nullptr);
        // No date, no time and a lump sum: the row has nothing to be priced by and must borrow its
        // sort date from the work before it.
        Timed(Appeal->Attendances(), "Agreed fee", "", rcPreparation, 0, "Ann Hill")
            ->SetLumpSum(Currency::FromPounds(75));
        // Undated like the agreed fee, but with no row before it in its list to borrow a date
        // from, so it sorts last.
        AddDisb(Parts[1]->MiscDisbs(), "Copying", "", 20, 0);

        auto* Gone = AddStep(2, "1/5/2019");
        Timed(Gone->Attendances(), "Work of an excluded part", "1/5/2019", rcPreparation, 60, "Ann Hill");
        // The step inside stays included, so its 60 minutes are kept out by the part's flag alone.
        Parts[2]->SetExcluded(true);
    }

    // Part and Category are positions from 0 and are not checked here. The entries are not added
    // by this code; each part has them in the order of the bill's categories, so Rates(0, 1) is
    // part 1's Trainee.
    TRates* Rates(int Part, int Category) const
    {
        return static_cast<TRates*>(Parts[Part]->Rates()->ItemAt(Category));
    }

private:
    void AddCategory(const char* Name)
    {
        auto* C = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
    }
    // Category is the position in Bill.Categories(), so the category must have been added first.
    void AddFeeEarner(const char* Name, int Category)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QString::fromLatin1(Name));
        FE->SetCategoryIndex(Category);
    }
    TProceduralStep* AddStep(int Part, const char* Date)
    {
        auto* S = static_cast<TProceduralStep*>(Parts[Part]->ProceduralSteps()->Add(nullptr, -1));
        // Dates are written day first: "1/4/2019" is 1 April.
        S->SetDate(QString::fromLatin1(Date));
        return S;
    }
    // Counsel's work when FeeEarner is null.
    TAttendance* Timed(TkrDataList* List, const char* Description, const char* Date, TRateClass RC, int Time,
                       const char* FeeEarner)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QString::fromLatin1(Description));
        A->SetDate(QString::fromLatin1(Date));
        A->SetRateClass(RC);
        // People are given by name, so the text must match a description set in the constructor.
        if (FeeEarner)
            A->SetFeeEarnerName(QString::fromLatin1(FeeEarner));
        else
            A->SetCounselName(QStringLiteral("Ms Leader"));
        // Minutes for preparation, but a number of letters for rcLO and rcLI: 2 there means two
        // letters, not two minutes.
        A->SetTime(Time);
        return A;
    }
    // Amount and VAT are whole pounds, and the VAT is stated outright rather than worked out from
    // the part's percentage. "Court fee" passes 10 on 50, while "Copying" passes 0 although its
    // part has VAT enabled. An empty Date leaves the disbursement undated.
    void AddDisb(TkrDataList* List, const char* Description, const char* Date, int Amount, int VAT)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(QString::fromLatin1(Description));
        D->SetInvoiceDateStr(QString::fromLatin1(Date));
        D->SetAmount(Currency::FromPounds(Amount));
        D->SetVAT(Currency::FromPounds(VAT));
    }
};

} // namespace kr::test
