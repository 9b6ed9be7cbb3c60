// The work item charged by time: an attendance, preparation, travelling and
// waiting, counsel's work, or a routine item (telephone call, letter out or
// in, routine letter out, e-mail) charged per item. It holds the time
// (minutes, or a count for the routine rate classes), the rate class, a
// lump sum that replaces the time-based amount, the link to the fee earner
// (a work-assignment position) or counsel (a counsel-assignment position),
// the N260 sections and the amount worked out from the rate in force.
//
// An item is tied either to a fee earner or to counsel, never both: setting
// one by name clears the other. The owners it asks (bill, part, party work,
// procedural step) answer through the narrow classes declared here.
#pragma once

#include "core/framework/currency.h"
#include "core/model/n260.h"
#include "core/model/rateclass.h"
#include "core/work/dateattendance.h"

#include <QtCore/QList>

#include <cstdint>
#include <memory>

class TCategory;
class TEnhancementBreakdown;
class TFeeEarner;
class TRatesClass;
class TFAS;
class TkrDate;
class TPeriodicBreakdownList;
class TWorkAssignment;

// The records an enhancement breakdown fills, one per level of the chain.
struct TEnhancementBreakdowns
{
    TEnhancementBreakdowns();
    ~TEnhancementBreakdowns();
    std::unique_ptr<TEnhancementBreakdown> Bill;
    std::unique_ptr<TEnhancementBreakdown> Part;
    std::unique_ptr<TEnhancementBreakdown> Category;
    std::unique_ptr<TEnhancementBreakdown> FeeEarner;
    std::unique_ptr<TEnhancementBreakdown> Party;
    std::unique_ptr<TEnhancementBreakdown> Specific;
};

// An item's enhancement by level as an export line shows it (percentages
// in the money form). Values are in and out: with every enhancement
// excluded the six values stay as given.
struct TEnhancementLevels
{
    Currency Bill, Part, Category, FeeEarner, Party, Specific;
    Currency BillTheory, PartTheory, CategoryTheory, FeeEarnerTheory, PartyTheory, SpecificTheory;
    bool BillOverride = false, PartOverride = false, CategoryOverride = false, PartyOverride = false;
    bool BillMixed = false, PartMixed = false, CatMixed = false, FEMixed = false, PartyMixed = false,
         SpecificMixed = false;
    QString EnhText;
};

// What a timed attendance asks of the bill that holds it.
class TAttendanceBill
{
public:
    virtual ~TAttendanceBill();
    // The first work assignment without a fee earner of its own (fee-earner
    // position 0), or -1.
    virtual int DefaultWA() const = 0;
    // The work assignment at a position, or null.
    virtual TWorkAssignment* WorkAssignmentAt(int WA) const = 0;
    // The assignment gained its first work item / lost its last.
    virtual void WorkAddedForWA(int WA) = 0;
    virtual void WorkRemovedForWA(int WA) = 0;
    virtual void WorkWAReassigned(int OldWA, int NewWA) = 0;
    // The category of the fee earner of the assignment (with Sch its
    // schedule category); null, -1 or empty when there is none.
    virtual TCategory* CategoryFromWA(int WA, bool Sch) const = 0;
    virtual int CategoryIndexFromWA(int WA, bool Sch) const = 0;
    virtual QString CategoryNameFromWA(int WA, bool Sch) const = 0;
    virtual TFeeEarner* FeeEarnerFromWA(int WA) const = 0;
    // "Unassigned" for a position that is no assignment, "Unassigned Work
    // #" and the position text for an assignment without fee earner.
    virtual QString FeeEarnerNameFromWA(int WA) const = 0;
    // The rates of the assignment's category in the part at PartIndex.
    virtual TRatesClass* RatesFromWA(int WA, int PartIndex, bool Sch) const = 0;
    // Counsel: how many, and of the counsel of an assignment its rates and
    // whether it is left out (true when missing).
    virtual int CounselCount() const = 0;
    virtual TRatesClass* CounselRatesFromCA(int CA) const = 0;
    virtual bool CounselExcludedFromCA(int CA) const = 0;
    virtual bool CounselExportingFromCA(int CA) const = 0;
    // The assignment of the first fee earner of that name, ignoring case.
    virtual int FindWAIndex(const QString& FEName) const = 0;
    // A new fee earner with that name; false when the bill cannot.
    virtual bool AddFeeEarnerNamed(const QString& Name) = 0;
};

// What a timed attendance asks of the part that holds it.
class TAttendancePart
{
public:
    virtual ~TAttendancePart();
    // The part's position in its bill; -1 outside a bill.
    virtual int AttendancePartIndex() const = 0;
    // The entry of the part's rates in force at a category position.
    virtual TRatesClass* AttendanceRates(int CategoryIndex) const = 0;
    virtual bool AttendancePartExcluded() const = 0;
    // The part's levels of the enhancement, as for party work; by default
    // none.
    virtual void AttendanceCumulativeEnhancement(TRateClass RC, int WA, const TkrDate* Date, Currency& Normal,
                                                 Currency& Overridden, bool& OverriddenOnly) const;
    virtual QString AttendanceEnhancementComposition(TRateClass RC, int WA, const TkrDate* Date) const;
    // Fills the bill, part, category and fee-earner records (not the
    // party's) and the periodic lines; by default nothing.
    virtual void AttendanceEnhancementBreakdown(TRateClass RC, int WA, const TkrDate* Date, TEnhancementBreakdowns& Levels,
                                                TPeriodicBreakdownList* Periodic, QString& FEText,
                                                bool& OverriddenOnly, bool& ExcludedAll) const;
    // After the party work has put its own figure into an exported line
    // (Item) for the work Ob; by default nothing.
    virtual void EnhancementBreakdownEx(TkrObj* Item, TkrObj* Ob, TRateClass RC) const;
};

// What an attendance asks of the party work that holds it.
class TAttendancePartyWork
{
public:
    virtual ~TAttendancePartyWork();
    // The coding the party work gives its routine items.
    virtual QString RoutineTaskCode() const = 0;
    virtual int32_t RoutinePhase() const = 0;
    // The party's: whether there is one, its N260 section, activity code,
    // legal-aid activity and exclusion.
    virtual bool HasParty() const = 0;
    virtual TPartyN260Section PartyN260Section() const = 0;
    virtual QString PartyActivityCode() const = 0;
    virtual QString PartyLAActivity() const = 0;
    virtual bool PartyExcluded() const = 0;
    // Adds the party work's levels (bill, part, category, fee earner, party)
    // to the enhancement of an item of the rate class and assignment dated
    // so; by default none.
    virtual void AttendanceCumulativeEnhancement(TRateClass RC, int WA, const TkrDate* Date, Currency& Normal,
                                                 Currency& Overridden, bool& OverriddenOnly) const;
    // The text of how that enhancement is made up; empty by default.
    virtual QString AttendanceEnhancementComposition(TRateClass RC, int WA, const TkrDate* Date) const;
    // The party's record, then the part's levels; by default nothing.
    virtual void AttendanceEnhancementBreakdown(TRateClass RC, int WA, const TkrDate* Date, TEnhancementBreakdowns& Levels,
                                                TPeriodicBreakdownList* Periodic, QString& FEText,
                                                bool& OverriddenOnly, bool& ExcludedAll) const;
    // The party's level of an exported bill line (Item) for the work Ob,
    // then the part's hook; by default nothing.
    virtual void EnhancementBreakdownEx(TkrObj* Item, TkrObj* Ob, TRateClass RC, const QString& FEStr,
                                        bool OverriddenOnly) const;
};

// What an attendance asks of the procedural step that holds it.
class TAttendanceStep
{
public:
    virtual ~TAttendanceStep();
    virtual QString StepTaskCode() const = 0;
    // The step's family-advocacy-scheme claim (null when it has none).
    virtual TFAS* StepFAS() const = 0;
    virtual bool SummaryAssessmentEnabled() const = 0;
};

class TKRTimedAttendance : public TKRDateAttendance
{
public:
    explicit TKRTimedAttendance(TGridObject* aParent = nullptr);
    ~TKRTimedAttendance() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Owners
    TAttendanceBill* OwningBill() const;
    TAttendancePart* OwningPart() const;
    TAttendancePartyWork* OwningPartyWork() const;
    TAttendanceStep* OwningStep() const;

    // Time: minutes, or a count for the routine rate classes
    int32_t Time() const { return FTime; }
    void SetTime(int32_t Value);
    bool NegativeTime() const { return FNegativeTime; }
    void SetNegativeTime(bool Value);
    QString TimeStr() const;
    void SetTimeStr(const QString& Value);
    // What SetTimeStr stores for Text under the rate class: for telephone
    // calls, letters out and e-mails a whole number is the count and a time
    // its minutes over 6; for letters in and routine letters the same over
    // 3; other classes read by the local InterpretUnits. False (Value 0)
    // when Text is no time.
    static bool TryReadTimeStr(const QString& Text, TRateClass RC, bool ShowMessages, int32_t& Value);
    QString RawTimeStr() const;
    QString LongTimeStr() const;
    // Minutes the item stands for.
    int32_t TimeEquivalent() const;
    int32_t ConvertRoutineTimeToUnits(int32_t Minutes) const;

    // Rate class
    TRateClass RateClass() const { return FRateClass; }
    void SetRateClass(TRateClass Value);
    QString RateClassName() const;
    void SetRateClassName(const QString& Value);
    QString RateClassCode() const;
    bool IsRoutine() const;
    bool IsStandardRoutine() const;
    TRateClass EffectiveRateClass() const;
    // Minutes per item of a rate class (1 for the classes charged by time).
    static int32_t RoutineFactor(TRateClass RC);

    // Lump sum
    Currency LumpSum() const { return FLumpSum; }
    void SetLumpSum(Currency Value);
    bool HasLumpSum() const { return FLumpSum != Currency(); }
    QString LumpSumStr() const;
    QString LumpSumCurrStr() const;
    void SetLumpSumStr(const QString& Value);

    // Links
    int32_t WorkAssignmentIndex() const { return FWorkAssignmentIndex; }
    void SetWorkAssignmentIndex(int32_t Value);
    int32_t CounselAssignmentIndex() const { return FCounselAssignmentIndex; }
    void SetCounselAssignmentIndex(int32_t Value);
    bool PrintOut() const { return FPrintOut; }
    void SetPrintOut(bool Value);
    const QString& UndoFECounsel() const { return FUndoFECounsel; }
    bool IsCounsel() const;
    // Counsel's work whose counsel leads (counsel's work of counsel the
    // bill cannot find counts as it is).
    bool IsLeadingCounsel() const;
    bool IsCLS() const;
    bool CanBeCLS() const;
    int CategoryIndex() const;
    int SchCategoryIndex() const;
    QString CategoryName() const;
    QString SchCategoryName() const;
    QString FeeEarnerName() const;
    void SetFeeEarnerName(const QString& Value);
    // By name, in the bill given; with Prompt the user is asked before a
    // missing fee earner is created.
    void SetFeeEarnerNameEx(const QString& Value, TAttendanceBill* Bill, bool Prompt);
    QString FeeEarnerInitials() const;
    QString CounselName() const;
    void SetCounselName(const QString& Value);

    // Amount
    // Works out FAmount from the time and the rate in force.
    void Calculate();
    // What Calculate would store, without storing it: the totals thread
    // works the amounts out and the main thread stores them.
    Currency CalculatedAmount() const;
    // What CalculatedAmount gives once the rates in force are found (none:
    // 0), for walks that look the rates up once per assignment.
    Currency AmountAtRates(TRatesClass* Rates) const;
    // Stores an amount worked out by CalculatedAmount (no notification: the
    // amount follows from the other fields).
    void StoreCalculatedAmount(Currency Value) { FAmount = Value; }
    Currency Amount() const;
    Currency RecordedAmount() const;
    Currency RawAmount() const { return FAmount; }
    // Asks for the memory of the fields a totals walk reads (the work
    // base's, time, rate class, lump sum, links and amount) ahead of use.
    void PrefetchCalcFields() const
    {
        TKRWork::PrefetchCalcFields();
        __builtin_prefetch(&FTime);
        __builtin_prefetch(&FAmount);
    }
    QString AmountStr() const;
    QString AmountCurrStr() const;
    Currency HourlyRate() const;
    Currency EquivalentHourlyRate() const;
    // The VAT of the owning part on the amount (0 outside a part).
    Currency VAT() const;
    QString VATStr() const;
    QString VATCurrStr() const;

    // N260 sections
    TAttsN260Section N260Section() const { return FN260Section; }
    void SetN260Section(TAttsN260Section Value);
    TPartyN260Section N260PartySection() const { return FN260PartySection; }
    void SetN260PartySection(TPartyN260Section Value);
    QString N260SectionStr() const;
    void SetN260SectionStr(const QString& Value);
    QString N260PartySectionStr() const;
    void SetN260PartySectionStr(const QString& Value);
    // From -1 or the item's party section to To; To -1 resets both.
    void UpdatePartyN260(int From, int To);

    // Enhancements: percentages in the money form (12.5 % is 12.5000)
    Currency SpecificEnhancement() const;
    QString ActiveEnhStr() const;
    QString EnhStr() const { return CumulativeEnhancementStr(); }
    // Both set the item's own enhancement.
    void SetEnhStr(const QString& Value);
    void SetActiveEnhStr(const QString& Value) { SetEnhStr(Value); }
    Currency CumulativeEnhancement() const;
    QString CumulativeEnhancementStr() const;
    Currency CumulativeEnhancementValue(Currency Amount) const;
    QString CumulativeEnhancementValueStr(Currency Amount) const;
    QString EnhancementComposition() const;
    // The item's enhancement level by level, from the party work's chain
    // (or the part's outside party work) and its own.
    void EnhancementBreakdown(TEnhancementLevels& Out, TPeriodicBreakdownList* Periodic) const;

    // Legal aid
    bool ValidateLIs() const;
    TCLSCOdeType CodeType() const;
    bool HasConflictingLAActivityRateClass() const;

    // New virtual operations
    virtual void AssignEx(const TKRTimedAttendance* Source, bool CreateContingentPhase);
    // Written directly: no recalculation, no notification.
    virtual void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement);

    // Whether the bill leaves out the work of a work assignment: no fee
    // earner, an excluded one, or no category.
    static bool FeeEarnerExcludes(const TAttendanceBill& Bill, int WA);

    // Overrides
    bool GetExcluded() const override;
    // Excluding or including the item changes whether its fee earner has
    // exported work: the bill works both answers out again.
    void SetExcluded(bool Value) override;
    bool Exporting() const override;
    bool GetAdditionalInfo() const override;
    void SetAdditionalInfo(bool Value) override;
    bool IsSolicitorClient() const override;
    bool IsLegalAidWork() const override { return IsCLS(); }
    void SetDefaultClaim1Column() override;
    int EnhancementRateClass() const override { return FRateClass; }
    bool PrintOutFlag() const override { return FPrintOut; }
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void ExploreDetails(TKRExplorationList& MyList) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

protected:
    // Written directly, without notification.
    void StoreTime(int32_t Value) { FTime = Value; }
    void StoreRateClass(TRateClass Value) { FRateClass = Value; }

private:
    void TimeChangedRedraws();

    int32_t FTime = 0;
    bool FNegativeTime = false;
    TRateClass FRateClass = rcPreparation;
    Currency FLumpSum;
    int32_t FWorkAssignmentIndex = -1;
    bool FPrintOut = false;
    Currency FAmount;
    int32_t FCounselAssignmentIndex = -1;
    QString FUndoFECounsel;
    TAttsN260Section FN260Section = ansUnspecified;
    TPartyN260Section FN260PartySection = pnsUnspecified;
};

namespace kr {
// The rate-class names: the long name and the short one (both accepted
// when a class is typed by name).
QString RateClassLongName(TRateClass RC);
QString RateClassShortName(TRateClass RC);
} // namespace kr
