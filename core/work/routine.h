// The summary row of routine items that the party-work window and the
// exports show for one party work and one work assignment: the counts of
// standard telephone calls, letters out, letters in, routine letters out
// and e-mails, their amounts at the fee earner's rates, and the fee
// earner's name and category. Typing a count adds or removes standard
// routine items in the party work's list of that kind. Rows are not
// stored (older files held them); the party work builds them when needed
// and they read their counts from the lists every time.
#pragma once

#include "core/framework/currency.h"
#include "core/model/rateclass.h"
#include "core/model/recordeditem.h"

#include <QtCore/QList>

#include <cstdint>
#include <functional>

class TWorkAssignment;
class TRatesClass;
class TAttendanceBill;
class TPeriodicBreakdownList;
struct TEnhancementLevels;

// What a routine row asks of its party work: the standard routine items of
// a kind (rcTC, rcLO, rcLI, rcRLO, rcEmail) for one work assignment.
class TRoutinePartyWork
{
public:
    virtual ~TRoutinePartyWork();
    virtual int GetRoutineCount(TRateClass Kind, int WA) const = 0;
    // The items that count for export alone.
    virtual int GetRoutineCountExp(TRateClass Kind, int WA) const = 0;
    // Adds or removes standard items to reach Value.
    virtual void SetRoutineCount(TRateClass Kind, int WA, int Value) = 0;
    // Removals take only items of the phase (task and activity); 1 done,
    // -1 only some removed, 0 none matched.
    virtual int SetRoutinePhaseCount(TRateClass Kind, int WA, int Value, int32_t Phase,
                                     const QString& TCode) = 0;
    virtual int SetRoutineTaskActivityCount(TRateClass Kind, int WA, int Value, int32_t Phase,
                                            const QString& TskCode, const QString& ActCode) = 0;
    // The coding of new routine items.
    virtual int32_t RoutinePhase() const = 0;
    virtual QString RoutineTaskCode() const = 0;
    virtual QString RoutineActivityCode() const = 0;
    virtual bool RoutinePartyExcluded() const = 0;
    // The routine counts of the party work at the same position in another
    // part of the bill, for the work-for-all-parts view; false when none.
    virtual bool RoutineCountsInPart(int PartIndex, int WA, int32_t Counts[5]) const = 0;
    virtual int RoutinePartCount() const = 0;
};

class TRoutine : public TkrListItem
{
public:
    explicit TRoutine(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The five kinds in their stored order.
    static constexpr TRateClass Kinds[5] = {rcTC, rcLO, rcLI, rcRLO, rcEmail};

    // Owners
    TRoutinePartyWork* PartyWork() const;
    TAttendanceBill* Bill() const;
    TWorkAssignment* WorkAssignment() const { return FWorkAssignment; }
    void SetWorkAssignment(TWorkAssignment* Value) { FWorkAssignment = Value; }
    int WorkASsignmentIndex() const;

    // Counts and amounts by kind
    int Count(TRateClass Kind) const;
    int CountExp(TRateClass Kind) const;
    Currency KindAmount(TRateClass Kind) const;
    // A negative value counts as 0.
    void SetCount(TRateClass Kind, int Value);
    // Typed text: empty is 0, anything but a whole number is refused.
    void SetCountStr(TRateClass Kind, const QString& Value);
    void SetCountPhase(TRateClass Kind, int Value, int32_t Phase, bool Relative, const QString& TCode);
    void SetCountTaskActivityCode(TRateClass Kind, int Value, int32_t Phase, const QString& TskCode,
                                  const QString& ActCode, bool Relative);
    // Typed text read as by SetCountStr, then set absolutely.
    void SetCountPhaseStr(TRateClass Kind, const QString& Value, int32_t Phase, const QString& TCode);
    void SetCountTaskActivityCodeStr(TRateClass Kind, const QString& Value, const QString& TskCode,
                                     const QString& ActCode, int32_t Phase);
    int32_t BillCount(TRateClass Kind) const;

    int TelephoneCalls() const { return Count(rcTC); }
    int LettersOut() const { return Count(rcLO); }
    int LettersIn() const { return Count(rcLI); }
    int RoutineLettersOut() const { return Count(rcRLO); }
    int Emails() const { return Count(rcEmail); }
    void SetTelephoneCalls(int Value) { SetCount(rcTC, Value); }
    void SetLettersOut(int Value) { SetCount(rcLO, Value); }
    void SetLettersIn(int Value) { SetCount(rcLI, Value); }
    void SetRoutineLettersOut(int Value) { SetCount(rcRLO, Value); }
    void SetEmails(int Value) { SetCount(rcEmail, Value); }
    // Raising or lowering a count among the items of a phase (task and
    // activity): removals take only matching items and say when too few
    // matched. Each kind's members are the shared routine's.
    void SetTelephoneCallsPhase(int Value, int32_t Phase, bool bRelative, const QString& TCode)
    {
        SetCountPhase(rcTC, Value, Phase, bRelative, TCode);
    }
    void SetTelephoneCallsPhaseStr(const QString& Value, int32_t Phase, const QString& TCode)
    {
        SetCountPhaseStr(rcTC, Value, Phase, TCode);
    }
    void SetTelephoneCallsTaskActivityCode(int Value, int32_t Phase, const QString& TskCode, const QString& ActCode,
                                              bool bRelative)
    {
        SetCountTaskActivityCode(rcTC, Value, Phase, TskCode, ActCode, bRelative);
    }
    void SetTelephoneCallsTaskActivityCodeStr(const QString& Value, const QString& TskCode, const QString& ActCode,
                                                 int32_t Phase)
    {
        SetCountTaskActivityCodeStr(rcTC, Value, TskCode, ActCode, Phase);
    }
    void SetLettersOutPhase(int Value, int32_t Phase, bool bRelative, const QString& TCode)
    {
        SetCountPhase(rcLO, Value, Phase, bRelative, TCode);
    }
    void SetLettersOutPhaseStr(const QString& Value, int32_t Phase, const QString& TCode)
    {
        SetCountPhaseStr(rcLO, Value, Phase, TCode);
    }
    void SetLettersOutTaskActivityCode(int Value, int32_t Phase, const QString& TskCode, const QString& ActCode,
                                          bool bRelative)
    {
        SetCountTaskActivityCode(rcLO, Value, Phase, TskCode, ActCode, bRelative);
    }
    void SetLettersOutTaskActivityCodeStr(const QString& Value, const QString& TskCode, const QString& ActCode,
                                             int32_t Phase)
    {
        SetCountTaskActivityCodeStr(rcLO, Value, TskCode, ActCode, Phase);
    }
    void SetLettersInPhase(int Value, int32_t Phase, bool bRelative, const QString& TCode)
    {
        SetCountPhase(rcLI, Value, Phase, bRelative, TCode);
    }
    void SetLettersInPhaseStr(const QString& Value, int32_t Phase, const QString& TCode)
    {
        SetCountPhaseStr(rcLI, Value, Phase, TCode);
    }
    void SetLettersInTaskActivityCode(int Value, int32_t Phase, const QString& TskCode, const QString& ActCode,
                                         bool bRelative)
    {
        SetCountTaskActivityCode(rcLI, Value, Phase, TskCode, ActCode, bRelative);
    }
    void SetLettersInTaskActivityCodeStr(const QString& Value, const QString& TskCode, const QString& ActCode,
                                            int32_t Phase)
    {
        SetCountTaskActivityCodeStr(rcLI, Value, TskCode, ActCode, Phase);
    }
    void SetRoutineLettersOutPhase(int Value, int32_t Phase, bool bRelative, const QString& TCode)
    {
        SetCountPhase(rcRLO, Value, Phase, bRelative, TCode);
    }
    void SetRoutineLettersOutPhaseStr(const QString& Value, int32_t Phase, const QString& TCode)
    {
        SetCountPhaseStr(rcRLO, Value, Phase, TCode);
    }
    void SetRoutineLettersOutTaskActivityCode(int Value, int32_t Phase, const QString& TskCode, const QString& ActCode,
                                                 bool bRelative)
    {
        SetCountTaskActivityCode(rcRLO, Value, Phase, TskCode, ActCode, bRelative);
    }
    void SetRoutineLettersOutTaskActivityCodeStr(const QString& Value, const QString& TskCode, const QString& ActCode,
                                                    int32_t Phase)
    {
        SetCountTaskActivityCodeStr(rcRLO, Value, TskCode, ActCode, Phase);
    }
    void SetEmailsPhase(int Value, int32_t Phase, bool bRelative, const QString& TCode)
    {
        SetCountPhase(rcEmail, Value, Phase, bRelative, TCode);
    }
    void SetEmailsPhaseStr(const QString& Value, int32_t Phase, const QString& TCode)
    {
        SetCountPhaseStr(rcEmail, Value, Phase, TCode);
    }
    void SetEmailsTaskActivityCode(int Value, int32_t Phase, const QString& TskCode, const QString& ActCode,
                                      bool bRelative)
    {
        SetCountTaskActivityCode(rcEmail, Value, Phase, TskCode, ActCode, bRelative);
    }
    void SetEmailsTaskActivityCodeStr(const QString& Value, const QString& TskCode, const QString& ActCode,
                                         int32_t Phase)
    {
        SetCountTaskActivityCodeStr(rcEmail, Value, TskCode, ActCode, Phase);
    }
    Currency TelephoneCallsAmount() const { return FTCAmount; }
    Currency LettersOutAmount() const { return FLOAmount; }
    Currency LettersInAmount() const { return FLIAmount; }
    Currency RoutineLettersOutAmount() const { return FrLOAmount; }
    Currency EmailsAmount() const { return FEOAmount; }

    // The count (amount) of a kind when the row's category (schedule
    // category with Sch) is the one named, exactly; else 0.
    int CountByCategory(TRateClass Kind, const QString& CatName, bool Sch) const;
    QString CountByCategoryStr(TRateClass Kind, const QString& CatName, bool Sch) const;
    Currency AmountByCategory(TRateClass Kind, const QString& CatName, bool Sch) const;
    QString AmountByCategoryStr(TRateClass Kind, const QString& CatName, bool Sch) const;
    int TelephoneCallsByCategory(const QString& CatName, bool Sch) const { return CountByCategory(rcTC, CatName, Sch); }
    int LettersOutByCategory(const QString& CatName, bool Sch) const { return CountByCategory(rcLO, CatName, Sch); }
    int LettersInByCategory(const QString& CatName, bool Sch) const { return CountByCategory(rcLI, CatName, Sch); }
    int RoutineLettersOutByCategory(const QString& CatName, bool Sch) const
    {
        return CountByCategory(rcRLO, CatName, Sch);
    }
    int EmailsByCategory(const QString& CatName, bool Sch) const { return CountByCategory(rcEmail, CatName, Sch); }
    Currency TelephoneCallsByCategoryAmount(const QString& CatName, bool Sch) const
    {
        return AmountByCategory(rcTC, CatName, Sch);
    }
    Currency LettersOutByCategoryAmount(const QString& CatName, bool Sch) const
    {
        return AmountByCategory(rcLO, CatName, Sch);
    }
    Currency LettersInByCategoryAmount(const QString& CatName, bool Sch) const
    {
        return AmountByCategory(rcLI, CatName, Sch);
    }
    Currency RoutineLettersOutByCategoryAmount(const QString& CatName, bool Sch) const
    {
        return AmountByCategory(rcRLO, CatName, Sch);
    }
    Currency EmailsByCategoryAmount(const QString& CatName, bool Sch) const
    {
        return AmountByCategory(rcEmail, CatName, Sch);
    }

    // Queries
    QString FeeEarnerName() const;
    QString CategoryName() const;
    QString SchCategoryName() const;
    bool IsExcluded() const;
    bool IsCLS() const;
    TRatesClass* Rates() const;
    TRateClass FirstRateClass() const;
    int32_t TimeEquivalent(TRateClass RC) const;
    Currency EquivalentHourlyRate(TRateClass RC) const;
    int PadCount() const;
    // The party work's enhancement of the rate class for the row's
    // assignment (the overridden amount when only an override applies); 0
    // outside party work. A row has no enhancement of its own.
    Currency CumulativeEnhancement(TRateClass RC) const;
    // The party work's breakdown for the row's assignment; the row's own
    // level is always 0.
    void EnhancementBreakdown(TRateClass RC, TEnhancementLevels& Out, TPeriodicBreakdownList* Periodic) const;

    // Amounts at the rates in force.
    void Calculate();
    // Adds the counts of the other parts' party work (not reset first).
    void GetWorkForAllParts();

    // Overrides
    bool Exporting() const override;
    bool CanExpand() const override { return false; }
    void Assign(const TGridItem* Source) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    void ChangeMatchingCount(TRateClass Kind, int Value, bool Relative, QStringView Matching,
                             const std::function<int(TRoutinePartyWork&, int, int)>& Change);
    Currency& AmountField(TRateClass Kind);
    int32_t& BillField(TRateClass Kind);

    int32_t FBillTC = 0;
    int32_t FBillLO = 0;
    int32_t FBillLI = 0;
    int32_t FBillrLO = 0;
    int32_t FBillEO = 0;
    TWorkAssignment* FWorkAssignment = nullptr;
    Currency FTCAmount;
    Currency FLOAmount;
    Currency FLIAmount;
    Currency FrLOAmount;
    Currency FEOAmount;
};
