// The costs-budget phases of a bill (and of the opponents' budgets).
//
// A phase holds the budget agreed or proposed for one stage of the case
// (pre-action, CMC, disclosure ...), the incurred, anticipated and variation
// costs the budget calculation works out from the bill's work, the figures
// typed in by hand (previously stored costs, the opposing side's figures,
// offers), the assumptions, discussion and variation texts, and the settings
// of its supporting documentation. The calculated figures live in memory
// only: InitialiseCalc clears them, the bill's calculation fills the phase's
// calculator and Calculate totals it.
//
// Identifiers: 0 the unassigned phase, the standard phases 20 to 130, and
// 1001 upwards for contingent, additional and interim phases the user adds.
#pragma once

#include "core/bill/cbcalc.h"
#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "core/model/recordeditem.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TkrDataList;

enum TBudgetPhaseType : uint8_t { bptStandard = 0, bptAdditional = 1, bptInterimApp = 2, bptContingent = 3 };
// Whether a phase's budget percentage compares the anticipated costs or all
// costs with its budget.
enum TBudgetCalcMode : uint8_t { bcmBudget = 0, bcmAllCosts = 1 };
enum TCBSupportingDocumentationGrouping : uint8_t { sdgNone = 0, sdgTask = 1, sdgLocation = 2 };
enum TCBSupportingDocumentationType : uint8_t {
    csdItemOnly = 0,
    csdTask = 1,
    csdTaskItem = 2,
    csdTaskActivity = 3,
    csdTaskActivityItem = 4,
    csdLocation = 5,
    csdLocationItem = 6,
    csdLocationParty = 7,
    csdLocationPartyItem = 8,
};

// What a phase asks of the bill it lies in.
class TBudgetPhaseBill
{
public:
    virtual ~TBudgetPhaseBill();
    virtual TBudgetCalcMode BudgetCalcMode() const = 0;
    // The identifier and default name of a new contingent phase.
    virtual void NextPhaseID(int32_t& ID, QString& Name) const = 0;
    // A phase's budget changed.
    virtual void PhaseBudgetChanged() = 0;
};

// An object that holds a list of phases (an opponent's budget).
class TBudgetPhaseHolder
{
public:
    virtual ~TBudgetPhaseHolder();
    virtual TkrDataList* Phases() const = 0;
};

// What phases and part options need of the costs-budget windows; the
// application installs the real one, headless it does nothing.
class TBudgetUIService
{
public:
    TBudgetUIService();
    virtual ~TBudgetUIService();
    TBudgetUIService(const TBudgetUIService&) = delete;
    TBudgetUIService& operator=(const TBudgetUIService&) = delete;

    // The costs-budget settings window, when open, updates its controls.
    virtual void UpdateCostsBudgetSettings();
    // The costs-budget window, when open, reloads its grids and updates
    // its controls (a phase was added).
    virtual void CostsBudgetPhasesChanged();
    // The costs-budget window, when open, refreshes its grid and the
    // enabling of its panels (a part's work became or stopped being
    // variation work).
    virtual void CostsBudgetWorkTypeChanged();
    // The party details window, when open on the current party work,
    // updates its controls (a default phase changed).
    virtual void UpdatePartyDetails();

    // The budget calculation of the costs-budget window
    // The costs-budget window is open: its own calculations keep the
    // phases' figures.
    virtual bool CostsBudgetWindowOpen() const;
    // The window's background calculation has not yet ended. Answers false
    // only once the figures of the last calculation are in the phases (a
    // calculation that has ended is handed over on asking), so the figures
    // read after it are never those of a calculation still running.
    virtual bool BudgetCalcRunning() const;
};

struct TBudgetUIAccess
{
    TBudgetUIService* operator->() const;
    TBudgetUIService& operator*() const { return *operator->(); }
};
inline constexpr TBudgetUIAccess BudgetUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless one.
TBudgetUIService* InstallBudgetUIService(TBudgetUIService* Service);

// The settings of a phase's supporting documentation.
class TCBSupportingDocumentation : public TKRPersistent
{
public:
    explicit TCBSupportingDocumentation(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { SetField(FEnabled, Value); }
    bool Incurred() const { return FIncurred; }
    void SetIncurred(bool Value) { SetField(FIncurred, Value); }
    bool Anticipated() const { return FAnticipated; }
    void SetAnticipated(bool Value) { SetField(FAnticipated, Value); }
    TCBSupportingDocumentationGrouping ProfitGrouping() const { return FProfitGrouping; }
    void SetProfitGrouping(TCBSupportingDocumentationGrouping Value) { SetField(FProfitGrouping, Value); }
    TCBSupportingDocumentationGrouping DisbsGrouping() const { return FDisbsGrouping; }
    void SetDisbsGrouping(TCBSupportingDocumentationGrouping Value) { SetField(FDisbsGrouping, Value); }
    bool SuppressDisbs() const { return FSuppressDisbs; }
    void SetSuppressDisbs(bool Value) { SetField(FSuppressDisbs, Value); }
    bool DisbsEnabled() const { return FDisbsEnabled; }
    void SetDisbsEnabled(bool Value) { SetField(FDisbsEnabled, Value); }
    bool ProfitItems() const { return FProfitItems; }
    void SetProfitItems(bool Value) { SetField(FProfitItems, Value); }
    bool ProfitAmounts() const { return FProfitAmounts; }
    void SetProfitAmounts(bool Value) { SetField(FProfitAmounts, Value); }
    bool DisbsItems() const { return FDisbsItems; }
    void SetDisbsItems(bool Value) { SetField(FDisbsItems, Value); }
    bool ProfitActivities() const { return FProfitActivities; }
    void SetProfitActivities(bool Value) { SetField(FProfitActivities, Value); }
    bool DisbsActivities() const { return FDisbsActivities; }
    void SetDisbsActivities(bool Value) { SetField(FDisbsActivities, Value); }
    bool ProfitParties() const { return FProfitParties; }
    void SetProfitParties(bool Value) { SetField(FProfitParties, Value); }

    TCBSupportingDocumentationType DocType() const;
    TCBSupportingDocumentationType DisbType() const;

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool FEnabled = false;
    bool FIncurred = true;
    bool FAnticipated = true;
    TCBSupportingDocumentationGrouping FProfitGrouping = sdgTask;
    TCBSupportingDocumentationGrouping FDisbsGrouping = sdgTask;
    bool FSuppressDisbs = true;
    bool FDisbsEnabled = false;
    bool FProfitItems = true;
    bool FProfitAmounts = false;
    bool FDisbsItems = true;
    bool FProfitActivities = false;
    bool FDisbsActivities = false;
    bool FProfitParties = false;
};

class TCostsBudgetPhase : public TkrListItem
{
public:
    // A contingent phase; in a bill it takes the bill's next contingent
    // identifier and name.
    explicit TCostsBudgetPhase(TGridObject* aParent = nullptr);
    ~TCostsBudgetPhase() override;
    // A standard phase with the identifier and name (not expanded).
    static std::unique_ptr<TCostsBudgetPhase> CreateStandardPhase(int32_t ID, const QString& Name,
                                                                  TGridObject* aParent);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Stored fields
    const QString& PhaseName() const { return FPhaseName; }
    // A removable phase's text is expanded first.
    void SetPhaseName(const QString& Value);
    int32_t PhaseID() const { return FPhaseID; }
    void SetPhaseID(int32_t Value) { SetField(FPhaseID, Value); }
    TBudgetPhaseType PhaseType() const { return FPhaseType; }
    // Never back to standard.
    void SetPhaseType(TBudgetPhaseType Value);
    Currency Budget() const { return FBudget; }
    // The unassigned phase keeps a budget of 0.
    void SetBudget(Currency Value);
    // "n/a" for the unassigned phase.
    QString Assumptions() const;
    void SetAssumptions(const QString& Value);
    // Empty for the unassigned phase.
    QString Discussion() const;
    void SetDiscussion(const QString& Value);
    Currency PrevInc() const { return FPrevInc; }
    void SetPrevInc(Currency Value) { SetField(FPrevInc, Value, cgcPrevInc); }
    Currency PrevAnt() const { return FPrevAnt; }
    void SetPrevAnt(Currency Value) { SetField(FPrevAnt, Value, cgcPrevAnt); }
    int32_t OSAnticipatedTime() const { return FOSAnticipatedTime; }
    void SetOSAnticipatedTime(int32_t Value) { SetField(FOSAnticipatedTime, Value, cgcOSAnticipatedTime); }
    Currency OSAnticipatedProfit() const { return FOSAnticipatedProfit; }
    void SetOSAnticipatedProfit(Currency Value) { SetField(FOSAnticipatedProfit, Value, cgcOSAnticipatedProfit); }
    Currency OSIncurredProfit() const { return FOSIncurredProfit; }
    void SetOSIncurredProfit(Currency Value) { SetField(FOSIncurredProfit, Value, cgcOSIncurredProfit); }
    Currency OSAnticipatedNonCounselDisbs() const { return FOSAnticipatedNonCounselDisbs; }
    void SetOSAnticipatedNonCounselDisbs(Currency Value)
    {
        SetField(FOSAnticipatedNonCounselDisbs, Value, cgcOSAnticipatedNonCounselDisbs);
    }
    Currency OSIncurredNonCounselDisbs() const { return FOSIncurredNonCounselDisbs; }
    void SetOSIncurredNonCounselDisbs(Currency Value)
    {
        SetField(FOSIncurredNonCounselDisbs, Value, cgcOSIncurredNonCounselDisbs);
    }
    Currency OSAnticipatedCounsel() const { return FOSAnticipatedCounsel; }
    void SetOSAnticipatedCounsel(Currency Value) { SetField(FOSAnticipatedCounsel, Value, cgcOSAnticipatedCounsel); }
    Currency OSIncurredCounsel() const { return FOSIncurredCounsel; }
    void SetOSIncurredCounsel(Currency Value) { SetField(FOSIncurredCounsel, Value, cgcOSIncurredCounsel); }
    // The three offered parts when they add up to anything, else the single
    // figure stored.
    Currency Offered() const;
    Currency StoredOffered() const { return FOffered; }
    void SetOffered(Currency Value);
    Currency OfferedProfit() const { return FOfferedProfit; }
    void SetOfferedProfit(Currency Value);
    Currency OfferedNonCounselDisbs() const { return FOfferedNonCounselDisbs; }
    void SetOfferedNonCounselDisbs(Currency Value);
    Currency OfferedCounsel() const { return FOfferedCounsel; }
    void SetOfferedCounsel(Currency Value);
    const QString& VariationExplanation() const { return FVariationExplanation; }
    void SetVariationExplanation(const QString& Value)
    {
        SetField(FVariationExplanation, Value, cgcBudgetVariationExplanation);
    }
    const QString& VariationOfferComments() const { return FVariationOfferComments; }
    void SetVariationOfferComments(const QString& Value)
    {
        SetField(FVariationOfferComments, Value, cgcBudgetVariationOfferComments);
    }
    Currency VariationOffer() const { return FVariationOffer; }
    void SetVariationOffer(Currency Value) { SetField(FVariationOffer, Value, cgcBudgetVariationOffer); }
    TCBSupportingDocumentation* SupportingDocumentation() const { return FSupportingDocumentation.get(); }

    // Calculated figures (memory only)
    Currency Incurred() const { return FIncurred; }
    Currency Anticipated() const { return FAnticipated; }
    Currency Variation() const { return FVariation; }
    TCBCalc* Calc() const { return FCalc.get(); }
    // Clears the calculator and the three figures.
    void InitialiseCalc();
    // The calculator's totals become the three figures.
    void Calculate();

    // Derived figures
    Currency Total() const;
    Currency NewCosts() const;
    Currency CombinedOffered() const;
    bool Removeable() const { return FPhaseType != bptStandard; }
    bool Exportable() const { return FPhaseID > 0; }
    bool IsContingentOrInterim() const { return FPhaseType == bptInterimApp || FPhaseType == bptContingent; }
    bool IsStandardOrAdditional() const { return FPhaseType == bptStandard || FPhaseType == bptAdditional; }
    // The bill phase of the identifier.
    int32_t BillPhaseCode() const;

    // Percentages and their texts
    int32_t IncurredBudgetPercentage() const;
    int32_t AnticipatedBudgetPercentage() const;
    int32_t TotalBudgetPercentage() const;
    int32_t IncurredAnticipatedPercentage() const;
    QString IncurredBudgetPercentageStr() const;
    QString AnticipatedBudgetPercentageStr() const;
    QString TotalBudgetPercentageStr() const;
    QString BudgetPercentageStr() const;
    QString IncurredAnticipatedPercentageStr() const;
    // Background colours of the percentage cells.
    uint32_t IncurredBudgetColour() const;
    uint32_t AnticipatedBudgetColour() const;
    uint32_t TotalBudgetColour() const;
    uint32_t BudgetPercentageColour() const;
    uint32_t IncurredAnticipatedColour() const;

    // Money as text: two decimals, no grouping
    QString BudgetStr() const { return FBudget.ToFixedText(2); }
    void SetBudgetStr(const QString& Value);
    QString IncurredStr() const { return FIncurred.ToFixedText(2); }
    QString AnticipatedStr() const { return FAnticipated.ToFixedText(2); }
    QString VariationStr() const { return FVariation.ToFixedText(2); }
    QString TotalStr() const { return Total().ToFixedText(2); }
    QString NewCostsStr() const { return NewCosts().ToFixedText(2); }
    QString OfferedStr() const { return Offered().ToFixedText(2); }
    void SetOfferedStr(const QString& Value);
    QString OSAnticipatedTimeStr() const;
    // Read as units under the InterpretUnits setting.
    void SetOSAnticipatedTimeStr(const QString& Value);

    // Every figure and text of the phase back to a new phase's; its name
    // and ID stay.
    void InitialiseValues();

    // Row, copying and persistence
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    struct StandardTag
    {
    };
    TCostsBudgetPhase(StandardTag, int32_t ID, const QString& Name, TGridObject* aParent);
    TBudgetPhaseBill* Bill() const;
    // The money field a column shows and edits; null for other columns.
    Currency* MoneyField(int ColType);

    QString FPhaseName;
    int32_t FPhaseID = 0;
    Currency FBudget;
    QString FAssumptions;
    Currency FAnticipated;
    Currency FIncurred;
    std::unique_ptr<TCBCalc> FCalc;
    Currency FPrevAnt;
    Currency FPrevInc;
    std::unique_ptr<TCBSupportingDocumentation> FSupportingDocumentation;
    int32_t FOSAnticipatedTime = 0;
    Currency FOSAnticipatedProfit;
    Currency FOSIncurredProfit;
    Currency FOSAnticipatedNonCounselDisbs;
    Currency FOSIncurredNonCounselDisbs;
    Currency FOSAnticipatedCounsel;
    Currency FOSIncurredCounsel;
    QString FDiscussion;
    Currency FOffered;
    Currency FOfferedProfit;
    Currency FOfferedNonCounselDisbs;
    Currency FOfferedCounsel;
    QString FVariationExplanation;
    QString FVariationOfferComments;
    Currency FVariationOffer;
    Currency FVariation;
    TBudgetPhaseType FPhaseType = bptContingent;
};

namespace kr {
// The standard phases a new bill starts with: identifier and name.
struct StandardBudgetPhase
{
    int32_t ID;
    const char* Name;
};
extern const StandardBudgetPhase StandardBudgetPhases[11];
} // namespace kr

namespace kr {
// The default phase of a bill or part, kept twice: in the budget-phase mode
// it is stored as the budget phase (the J-code default follows: the CMC and
// PTR phases are hearings, 92), in the other modes as the J-code phase (the
// budget default follows: phases a budget does not have give 0). Stops the
// totals thread before storing; false when nothing changed.
bool StoreDefaultPhase(int32_t Value, int32_t& BudgetPhase, int32_t& JCodePhase);
// The default phase as text: the bill's budget phase name in the
// budget-phase mode, else the phase name in the current numbering
// (opponent budgets included).
QString DefaultPhaseText(int32_t Phase);
} // namespace kr
