// The export side of the costs budget: its schedules, one part per budget
// phase and the lines the parts hold.
//
// What stands here is the frame the export engine reaches: the schedules
// the budget document owns, the phase part with its figures by stage and
// kind, and the rows the outside totals processor reads. The build from
// the bill's phases and the calculation of the figures come with the
// budget's own build.
#pragma once

#include "export/model/budgettarnwicklines.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// One line of a budget phase.
class TCostsBudgetSchItem : public TExportingSchItem
{
public:
    explicit TCostsBudgetSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                 TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The phase part that holds the line.
    TExportingPart* ExportingPart() const override;
};

// One phase of the exported budget, with its figures by stage (incurred,
// anticipated, variation) and kind (profit costs, counsel, experts, court
// fees, other disbursements).
class TCostsBudgetPart : public TExportingPart
{
public:
    explicit TCostsBudgetPart(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Figures, set by the calculation ------------------------------------
    Currency IncurredProfit() const { return FIncurredProfit; }
    void SetIncurredProfit(Currency V) { FIncurredProfit = V; }
    Currency AnticipatedProfit() const { return FAnticipatedProfit; }
    void SetAnticipatedProfit(Currency V) { FAnticipatedProfit = V; }
    Currency VariationProfit() const { return FVariationProfit; }
    void SetVariationProfit(Currency V) { FVariationProfit = V; }
    Currency IncurredCounsel() const { return FIncurredCounsel; }
    void SetIncurredCounsel(Currency V) { FIncurredCounsel = V; }
    Currency AnticipatedCounsel() const { return FAnticipatedCounsel; }
    void SetAnticipatedCounsel(Currency V) { FAnticipatedCounsel = V; }
    Currency VariationCounsel() const { return FVariationCounsel; }
    void SetVariationCounsel(Currency V) { FVariationCounsel = V; }
    Currency IncurredExpert() const { return FIncurredExpert; }
    void SetIncurredExpert(Currency V) { FIncurredExpert = V; }
    Currency AnticipatedExpert() const { return FAnticipatedExpert; }
    void SetAnticipatedExpert(Currency V) { FAnticipatedExpert = V; }
    Currency VariationExpert() const { return FVariationExpert; }
    void SetVariationExpert(Currency V) { FVariationExpert = V; }
    Currency IncurredCourtFees() const { return FIncurredCourtFees; }
    void SetIncurredCourtFees(Currency V) { FIncurredCourtFees = V; }
    Currency AnticipatedCourtFees() const { return FAnticipatedCOurtFees; }
    void SetAnticipatedCourtFees(Currency V) { FAnticipatedCOurtFees = V; }
    Currency VariationCourtFees() const { return FVariationCOurtFees; }
    void SetVariationCourtFees(Currency V) { FVariationCOurtFees = V; }
    Currency IncurredOtherDisbs() const { return FIncurredOtherDisbs; }
    void SetIncurredOtherDisbs(Currency V) { FIncurredOtherDisbs = V; }
    Currency AnticipatedOtherDisbs() const { return FAnticipatedOtherDisbs; }
    void SetAnticipatedOtherDisbs(Currency V) { FAnticipatedOtherDisbs = V; }
    Currency VariationOtherDisbs() const { return FVariationOtherDisbs; }
    void SetVariationOtherDisbs(Currency V) { FVariationOtherDisbs = V; }

    // ---- Derived figures ------------------------------------------------------
    // Counsel, experts, court fees and other disbursements of the stage.
    Currency IncurredDisbs() const;
    Currency AnticipatedDisbs() const;
    Currency VariationDisbs() const;
    // The stage's disbursements and profit costs.
    Currency IncurredTotal() const;
    Currency AnticipatedTotal() const;
    Currency VariationTotal() const;
    // The three stages of the kind.
    Currency TotalCourtFees() const;
    Currency TotalProfit() const override;
    Currency TotalCounsel() const override;
    Currency TotalExpert() const override;
    Currency TotalOtherDisbs() const override;
    Currency TotalDisbs() const override;
    Currency NetTotal() const override;

    // The name of the phase: the bill's budget phase of that id, else an
    // opponent budget's.
    QString PhaseStr() const override;

    // ---- The outside totals processor's rows ----------------------------------
    static QString TarnwickCSVHeader();
    // The phase's row: its name (quoted when it holds a comma), then the 21
    // figures of the header in pence.
    QString TarnwickCSV() const;

    // A budget phase never has rates that differ from a merged part's.
    bool MergedPartRatesDiffer(TPart* Pt) const override;

private:
    Currency FIncurredProfit, FAnticipatedProfit, FVariationProfit;
    Currency FIncurredCounsel, FAnticipatedCounsel, FVariationCounsel;
    Currency FIncurredExpert, FAnticipatedExpert, FVariationExpert;
    Currency FIncurredCourtFees, FAnticipatedCOurtFees, FVariationCOurtFees;
    Currency FIncurredOtherDisbs, FAnticipatedOtherDisbs, FVariationOtherDisbs;
};

// The schedules of the costs budget document; their parts are the budget's
// phases.
class TCostsBudgetSchedules : public TExportingSchedules, public TBudgetTarnwickLines
{
public:
    explicit TCostsBudgetSchedules(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The header row and one row per phase part in list order; nothing when
    // the document does not want its totals exported. The file name is the
    // engine's to use.
    void WriteTarnwickCSV(QStringList& sl, const QString& FName) override;

    void AddDefaultCategory(TGridItem* Ob) override;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    // A bill part's committed costs-budget part.
    int32_t ExportPartNo(TPart* Pt) override;
    // The application's costs-budget phrases.
    TkrExportOptions* DocumentExportOptions() override;
};
