// A bill and a part for tests of party work and attendance lists: the
// bill keeps its parties, categories by work assignment, counsel and a VAT
// setting, and records the costs-budget amounts it is given; the part has
// one rate set and its own VAT.
#pragma once

#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/attlist.h"
#include "core/work/partywork.h"
#include "core/work/timedattendance.h"
#include "core/work/vat.h"

#include <QtCore/QStringList>

#include <map>
#include <memory>

// One object answers for all the bill interfaces, so party work placed under it finds its parties,
// categories, counsel and VAT in one place. Most answers are fixed; the costs-budget calls are the
// exception and leave a line of text each in Budget.
class TPWTestBill : public TKRWork,
                    public TPartyBill,
                    public TAttendanceBill,
                    public TDisbursementBill,
                    public TVATOwner,
                    public TAttendanceListBill
{
public:
    explicit TPWTestBill(TGridObject* aParent = nullptr)
        : TKRWork(aParent), Parties(this, dtParties, true), FVAT(std::make_unique<TVAT>(this)),
          LegalAid(std::make_unique<TCategory>()), Private(std::make_unique<TCategory>())
    {
        // Only LegalAid is switched to legal aid; Private keeps the flag a new category has. The
        // bill's VAT is enabled without an amount, unlike the part's.
        LegalAid->SetCLS(true);
        FVAT->SetEnabled(true);
    }
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TPWTestBill, TKRWork>("TBill"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }

    TParty* AddParty(const QString& Name)
    {
        // The list makes the item itself and the cast fails for any other class, so the work
        // classes must be registered before a party is added.
        auto* P = dynamic_cast<TParty*>(Parties.Add(nullptr, -1));
        P->SetDescription(Name);
        return P;
    }

    // Parties
    bool PartyHasWork(const QString&, bool, bool) const override { return false; }
    void ReplacePartyCodes(const QString&, const QString&, const QString&) override {}
    // The interface asks for a changeable list from a const method. The caller gets the bill's own
    // Parties, not a copy, so changes through it stay.
    TkrDataList* PartyList() const override { return const_cast<TkrDataList*>(&Parties); }

    // Attendances: work assignment 0 is inter partes, 1 legal aid, others
    // have no category.
    int DefaultWA() const override { return 0; }
    TWorkAssignment* WorkAssignmentAt(int) const override { return nullptr; }
    void WorkAddedForWA(int) override {}
    void WorkRemovedForWA(int) override {}
    void WorkWAReassigned(int, int) override {}
    TCategory* CategoryFromWA(int WA, bool) const override
    {
        // The bill keeps ownership of what it returns. An index such as 2 or -1 gives null, which
        // tests use for work that belongs to no category.
        return WA == 0 ? Private.get() : WA == 1 ? LegalAid.get() : nullptr;
    }
    // Both known assignments give index 0, so this index does not tell the two categories apart;
    // the name and the object do.
    int CategoryIndexFromWA(int WA, bool) const override { return WA == 0 || WA == 1 ? 0 : -1; }
    QString CategoryNameFromWA(int WA, bool) const override
    {
        return WA == 0 ? QStringLiteral("Partner") : WA == 1 ? QStringLiteral("Legal aid") : QString();
    }
    TFeeEarner* FeeEarnerFromWA(int WA) const override
    {
        return WA == 0 ? Partner.get() : WA == 1 ? Assistant.get() : nullptr;
    }
    QString FeeEarnerNameFromWA(int) const override { return QStringLiteral("Unassigned"); }
    TRatesClass* RatesFromWA(int, int, bool) const override { return nullptr; }
    int CounselCount() const override { return 2; }
    TRatesClass* CounselRatesFromCA(int) const override { return nullptr; }
    bool CounselExcludedFromCA(int) const override { return false; }
    bool CounselExportingFromCA(int) const override { return true; }
    int FindWAIndex(const QString&) const override { return -1; }
    bool AddFeeEarnerNamed(const QString&) override { return false; }

    // Counsel 0 is a legal-aid leader, counsel 1 an inter-partes junior.
    int CounselAssignmentCount() const override { return 2; }
    bool CounselFromCA(int CA, bool& IsCLS, bool& IsLeader) const override
    {
        // Both flags are written even when the answer is false. Counsel 0 gives true and true,
        // counsel 1 false and false, and counsel 2 false and false with a false result.
        IsCLS = CA == 0;
        IsLeader = CA == 0;
        return CA == 0 || CA == 1;
    }
    uint8_t ShowCLSIP() const override { return FundingView; }
    TVAT* VAT() const override { return FVAT.get(); }

    void CBCalcAmount(int32_t Phase, Currency Amount, int WorkType, bool, const QString& Task, bool) override
    {
        // The two unnamed flags are left out of the text. Task is filled in last, so a percent
        // sign in it cannot be taken for a later place marker.
        Budget << QStringLiteral("amount %1 %2 %3 %4").arg(Phase).arg(Amount.ToPlainText()).arg(WorkType).arg(Task);
    }
    void CBCalcTime(int32_t Phase, int32_t Minutes, Currency Rate, int WorkType, bool, const QString& Task, bool) override
    {
        Budget << QStringLiteral("time %1 %2 %3 %4 %5")
                      .arg(Phase)
                      .arg(Minutes)
                      .arg(Rate.ToPlainText())
                      .arg(WorkType)
                      .arg(Task);
    }

    void StoreTimeByTask(int32_t Time, const QString& Task) override
    {
        // Task comes before time here, so 30 for JA10 reads "task JA10 30".
        Budget << QStringLiteral("task %1 %2").arg(Task).arg(Time);
    }

    TkrDataList Parties;
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TCategory> LegalAid;
    std::unique_ptr<TCategory> Private;
    std::unique_ptr<TFeeEarner> Partner = std::make_unique<TFeeEarner>();
    std::unique_ptr<TFeeEarner> Assistant = std::make_unique<TFeeEarner>();
    uint8_t FundingView = btAll;
    // Lines pile up in call order and nothing here empties the list, so a test that makes several
    // calls clears it in between.
    QStringList Budget;
};

// The part answers for attendances, VAT and disbursements but has none of the bill's interfaces,
// so it also serves as an owner that is not a bill.
class TPWTestPart : public TKRWork, public TAttendancePart, public TVATOwner, public TDisbursementPart
{
public:
    explicit TPWTestPart(TGridObject* aParent = nullptr)
        : TKRWork(aParent), PartyWork(this, dtPartyWork, true), FVAT(std::make_unique<TVAT>(this)),
          Rates(std::make_unique<TRatesClass>(this))
    {
        FVAT->SetEnabled(true);
        // The part has its own VAT amount of 20. Of its rates only preparation is given an amount,
        // 180.
        FVAT->SetAmount(Currency::FromPounds(20));
        Rates->Preparation()->SetAmount(Currency::FromPounds(180));
    }
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TPWTestPart, TKRWork>("TPart"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }

    int AttendancePartIndex() const override { return 0; }
    // The same rate set is returned for any index passed in.
    TRatesClass* AttendanceRates(int) const override { return Rates.get(); }
    bool AttendancePartExcluded() const override { return false; }
    TVAT* VAT() const override { return FVAT.get(); }

    TPartyWorkList PartyWork;
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TRatesClass> Rates;
};

// A bill with one part and one party work for a party named Claimant.
struct TPWTestTree
{
    TPWTestTree()
    {
        // The part hangs under the bill from the start, and the party is added before the work
        // refers to it by index 0.
        Part = std::make_unique<TPWTestPart>(&Bill);
        Bill.AddParty(QStringLiteral("Claimant"));
        Work = dynamic_cast<TPartyWork*>(Part->PartyWork.Add(nullptr, -1));
        Work->SetPartyIndex(0);
    }
    // A new attendance at the end of the list.
    TAttendance* Add(TAttendanceList* List, int WA, int32_t Time, TRateClass RC = rcPreparation)
    {
        // The new item goes at the end and stays owned by the list, so the returned pointer lasts
        // only as long as the item is in it. A work assignment of -1 stands for no fee earner, as
        // for counsel's attendances.
        auto* A = dynamic_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(WA);
        A->SetRateClass(RC);
        A->SetTime(Time);
        return A;
    }

    // Bill is declared before Part, so the part is destroyed first, while its parent still exists.
    // Work is owned by the part's list and must not be deleted here.
    TPWTestBill Bill;
    std::unique_ptr<TPWTestPart> Part;
    TPartyWork* Work = nullptr;
};
