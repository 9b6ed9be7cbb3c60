// The typed list of disbursements, wherever they occur: a part, a
// procedural step, a party work, an attendance, the costs of assessment, a
// success fee, the bill's pending work. It totals its items by kind,
// funding and VAT for the grids, templates and the totals calculation,
// answers the data checks run before an export, and converts version-2
// disbursements.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krlist.h"
#include "core/model/autocoding.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

class TCalcSection;
class TCalculation;
class TDisbCalc;
class TDisbursement;
class TDisbursementBill;
struct DisbsObj;
struct KR2DisbBill;

enum TClaimType : uint8_t { ctAll = 0, ctIP = 1, ctCLS = 2 };
enum TCounselType : uint8_t { colAll = 0, colJunior = 1, colLeader = 2 };
enum TVatableType : uint8_t { vtPrincipal = 0, vtVatableAmount = 1, vtNonVatableAmount = 2, vtIgnore = 3 };

namespace kr {
// The data types of disbursement lists, the bill-wide and window lists
// among them.
bool IsDisbursementType(TkrDataType Type);
} // namespace kr

// The case-plan schedules filling an export part: the legal-aid counsel,
// expert and other disbursement totals a part's disbursements add to.
class TDisbCasePlanTarget
{
public:
    virtual ~TDisbCasePlanTarget();
    virtual void AddTotalLeadingCounselCLS(Currency Value) = 0;
    virtual void AddTotalJuniorCounselCLS(Currency Value) = 0;
    virtual void AddTotalExpertCLS(Currency Value) = 0;
    virtual void AddTotalOtherDisbsCLS(Currency Value) = 0;
};

// The costs-budget schedules, which collect the experts of the bill.
class TDisbCostsBudgetTarget
{
public:
    virtual ~TDisbCostsBudgetTarget();
    virtual void CheckExpert(TDisbursement& Disb) = 0;
};

class TDisbursementList : public TkrDataList
{
public:
    TDisbursementList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TDisbursement* Disbursement(int Index) const;
    TDisbursementBill* OwningBill() const;

    // Totals of the scaled amounts and VAT ("ExportOnly": items that export)
    Currency TotalAmount(TClaimType CT, TVatableType VT, bool ExportOnly) const;
    Currency TotalVat(TClaimType CT, bool ExportOnly) const;
    Currency CounselAmount(TClaimType CT, TCounselType Col, TVatableType VT, bool ExportOnly) const;
    Currency CounselVat(TClaimType CT, TCounselType Col, bool ExportOnly) const;
    Currency ExpertAmount(TClaimType CT, TVatableType VT, bool ExportOnly) const;
    Currency ExpertVat(TClaimType CT, bool ExportOnly) const;
    Currency NonCounselAmount(TClaimType CT, TVatableType VT, bool ExportOnly) const;
    Currency NonCounselVat(TClaimType CT, bool ExportOnly) const;
    Currency NonCounselExpertAmount(TClaimType CT, TVatableType VT, bool ExportOnly) const;
    Currency NonCounselExpertVat(TClaimType CT, bool ExportOnly) const;
    int CounselCount(TClaimType CT, TCounselType Col, TVatableType VT) const;
    int NonCounselCount(TClaimType CT, TVatableType VT) const;

    // The same as two-decimal texts (counts as whole numbers)
    QString TotalAmountStr(TClaimType CT, TVatableType VT, bool ExportOnly) const;
    // Empty when VAT does not apply.
    QString TotalVatStr(TClaimType CT, bool ExportOnly) const;
    QString CounselAmountStr(TClaimType CT, TCounselType Col, TVatableType VT, bool ExportOnly) const;
    QString CounselVatStr(TClaimType CT, TCounselType Col, bool ExportOnly) const;
    QString ExpertAmountStr(TClaimType CT, TVatableType VT, bool ExportOnly) const;
    QString ExpertVatStr(TClaimType CT, bool ExportOnly) const;
    QString NonCounselAmountStr(TClaimType CT, TVatableType VT, bool ExportOnly) const;
    QString NonCounselVatStr(TClaimType CT, bool ExportOnly) const;
    QString NonCounselExpertAmountStr(TClaimType CT, TVatableType VT, bool ExportOnly) const;
    QString NonCounselExpertVatStr(TClaimType CT, bool ExportOnly) const;
    QString CounselCountStr(TClaimType CT, TCounselType Col, TVatableType VT) const;
    QString NonCounselCountStr(TClaimType CT, TVatableType VT) const;
    // "123.45 (24.69)", the VAT only when it applies.
    QString CombinedAmountStr() const;
    // The total and the VAT in whole pence, joined by ".": "12345.2469".
    QString RawAmountStr() const;
    bool VatApplies() const;

    // Questions
    bool CounselFeesAreAtVatRateOf(Currency Rate) const;
    bool DisbsAreAtVatRateOf(Currency Rate) const;
    bool HasCLSorIP(bool CLS, bool Exporting) const;
    bool HasCounselWork(const QString& CounselName, bool Exporting) const;
    void CounselHasWorkRC(bool& HasWork, const QString& CounselName, bool ExportOnly) const;
    bool HasWork(bool Exporting) const;
    bool HasSamePhases(int32_t Phase) const;
    bool HasSameTasks(const QString& TaskCode) const;
    bool HasSameActivities(const QString& ActivityCode) const;
    TClaimType IncludedWorkIs() const;

    // Calculations
    void CalcAssessedDisbs(TDisbCalc& Calc, TGridObject* Owner) const;
    void CalcAssessedCounsel() const;
    // Into a section of the totals: Recoverability 50 or 100 filters, -1
    // scales inter-partes figures by each item's recoverability.
    void QuickCalculate(TCalcSection& Section, int Recoverability, bool WantCounsel) const;
    void QuickCalculate() const {}
    void QuickCalculate(TCalculation&) const {}
    void QuickCalculateCB(TDisbursementBill& Bill, int WorkType, int32_t Phase) const;
    void AddGlobalExperts(TDisbCostsBudgetTarget* Schedules);
    void AddCostsToCasePlan(TDisbCasePlanTarget* Schedules, TGridObject* Part) const;

    // Changes forwarded to every item
    void MarkDisbsAssessedAsDrawn(bool Overwrite);
    void ConvertCounselFees();
    void ReassignCounselAssignment(int32_t OldIndex, int32_t NewIndex, bool Decrement);
    void UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                   const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                   const QString& ToActivity);
    void ApplyAutoPTA(TReplaceCode Replace, bool NoPhaseConflicts);
    void ReassignEmissionsPhases(bool FirstRun);
    void ConvertToCLSorIP(TClaimType CT);
    void UnassignPhase(int32_t Phase);
    void DeleteByCounselAssignment(int Index, bool FreeMem);
    void DeleteByDate(double Date, bool DeletePrior);
    void AssignEx(TkrList* Source, bool CreateContingentPhases);

    // Data checks: each item found gets the location text and joins Result.
    void SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForExcludedDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedTaskDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& Result, const QString& Location) const;

    // Version-2 disbursements appended as items.
    void ConvertKR2DisbList(const KR2DisbBill& Bill, const QList<DisbsObj>& List,
                            const QString& ProcStepDescription);

    // Overrides
    QString TranslateListField(const QString& Field, QString& PreText, QString& PostText,
                               const QString& Parameter) override;
    void CleanUp() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;

private:
    bool MatchesClaimAndVat(const TDisbursement& D, TClaimType CT, TVatableType VT) const;
    template <class Pred>
    Currency Sum(Pred Wanted, TClaimType CT, TVatableType VT, bool ExportOnly, bool Vat) const;
    bool IsCounselOfType(const TDisbursement& D, TCounselType Col) const;
    template <class Pred>
    void Search(QList<TDisbursement*>& Result, const QString& Location, Pred Found) const;
};
