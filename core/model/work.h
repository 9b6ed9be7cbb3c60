// The work-item base: what every item of recorded work shares (and several
// bill-level objects with it). A description with its export form and the
// text first imported from a case-management system; the legal-aid activity
// as a three-letter code and its description; the phase, task and
// activity-or-expense codes of the bill's phase-coding systems; the CLAIM 1
// column, work index, recoverability, entry number and document reference;
// and the excluded, estimated, pre-agreed and additional-information flags.
//
// Phases are numbered as the J-code phase table (10 .. 140); from 1000 up
// they are the bill's own costs-budget phases; 0 is none and -1 never set.
#pragma once

#include "core/framework/ondemand.h"
#include "core/model/recordeditem.h"

#include <cstdint>

// The CLAIM 1 column of an item.
enum TClaim1AttsType : uint8_t { catNone = 0, catAtts = 1, catPrep = 2, catHg = 3, catTrav = 4, catWtg = 5 };

// What the budget-phase text asks of the bill that owns the item: a new
// contingent phase appended to its costs-budget phases under Name, whose id
// (1000 and up) it returns, the open costs-budget window told of it. A bill
// without costs-budget phases does not answer, and none is offered.
class TContingentPhaseBill
{
public:
    virtual ~TContingentPhaseBill();
    virtual int32_t AddContingentPhase(const QString& Name) = 0;
};

class TKRWork : public TkrListItem
{
public:
    explicit TKRWork(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Description
    const QString& Description() const { return FDescription; }
    // Stored with abbreviations expanded; see the body for the steps.
    virtual void SetDescription(const QString& Value);
    const QString& OriginalImportDescription() const { return Extras().OriginalImportDescription; }
    const QString& RawExportDescription() const { return Extras().ExportDescription; }
    QString ExportDescription() const;
    // The description's own text stores "" (the export form follows it).
    void SetExportDescription(const QString& Value);
    bool Unique() const { return FUnique; }
    void SetUnique(bool Value) { FUnique = Value; }
    // Within the owning list, ignoring case: "Smith" becomes "Smith 2".
    void MakeDescriptionUnique();
    // The description was made unique with number N.
    virtual void UniqueNumberAssigned(int N);

    // Flags
    bool Excluded() const override { return GetExcluded(); }
    virtual bool GetExcluded() const;
    virtual void SetExcluded(bool Value);
    bool ActuallyExcluded() const { return FExclude; }
    // Asks for the memory of the fields a totals walk reads here (the flag
    // above and the recoverability) ahead of use; only a hint.
    void PrefetchCalcFields() const
    {
        __builtin_prefetch(&FExclude);
        __builtin_prefetch(&FRecoverability);
    }
    bool ParentExcluded() const;
    bool Estimated() const { return FEstimated; }
    void SetEstimated(bool Value);
    bool PreAgreed() const { return FPreAgreed; }
    void SetPreAgreed(bool Value);
    bool AdditionalInfo() const { return GetAdditionalInfo(); }
    virtual bool GetAdditionalInfo() const;
    virtual void SetAdditionalInfo(bool Value);
    bool Exporting() const override;
    void ExcludeEstimated() override;

    // Legal-aid activity
    const QString& Code() const { return FCode; }
    const QString& LAActivity() const { return FLAActivity; }
    // A three-character value is a code, anything else a description.
    virtual void SetLAActivity(const QString& Value);

    // Numbers
    int32_t WorkIndex() const { return FWorkIndex; }
    void SetWorkIndex(int32_t Value);
    // The number as decimal text; a text that is no whole number is ignored.
    QString WorkIndexStr() const { return QString::number(FWorkIndex); }
    void SetWorkIndexStr(const QString& Value);
    TClaim1AttsType Claim1Column() const { return FClaim1Column; }
    void SetClaim1Column(TClaim1AttsType Value);
    QString Claim1ColumnStr() const;
    void SetClaim1ColumnStr(const QString& Value);
    virtual void SetDefaultClaim1Column();
    int32_t Recoverability() const { return FRecoverability; }
    virtual void SetRecoverability(int32_t Value);
    virtual bool IsSolicitorClient() const;
    // Legal-aid attendances and disbursements answer true: automatic
    // coding of phase, task and activity leaves them alone.
    virtual bool IsLegalAidWork() const;
    int64_t EntryNo() const { return FEntryNo; }
    void SetEntryNo(int64_t Value);
    // The number as decimal text; a text that is no 64-bit whole number is
    // ignored.
    QString EntryNoStr() const { return QString::number(FEntryNo); }
    void SetEntryNoStr(const QString& Value);
    const QString& DocRef() const { return Extras().DocRef; }
    void SetDocRef(const QString& Value);
    const QString& CMSActivity() const { return Extras().CMSActivity; }
    virtual void SetCMSActivity(const QString& Value);

    // Phase, task and activity codes
    int32_t ActualPhase() const { return FPhase; }
    virtual void SetActualPhase(int32_t Value);
    const QString& TaskCode() const { return FTaskCode; }
    virtual void SetTaskCode(const QString& Value);
    const QString& ActivityCode() const { return FActivityCode; }
    virtual void SetActivityCode(const QString& Value);
    virtual void SetPhaseAndTask(int32_t Ph, const QString& TC);
    int32_t PrevPhase() const { return FPrevPhase; }
    const QString& PrevTaskCode() const { return Extras().PrevTaskCode; }
    const QString& PrevActivityCode() const { return Extras().PrevActivityCode; }
    void SavePTA();
    // FromPhase -2 and FromTask / FromActivity "-" stand for any.
    virtual void UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                           const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                           const QString& ToActivity);
    virtual void SetDefaultPhaseAndTask();
    // The phase a bill or part gives its new work (0: none).
    virtual int32_t GetDefaultPhase() const;
    void ReassignEmissionsPhases(bool FirstRun);

    // Phase views
    // The phase of the task code; 0 for none (a phase code is no task).
    static int32_t TaskPhase(const QString& TaskCode);
    int32_t JCodePhase() const;
    int32_t NewBillPhase() const;
    int32_t UserPhase() const;
    bool HasImpliedPhase() const;
    int32_t BudgetPhase() const;
    bool PhaseHasNoBudgetPhase() const;
    bool PhaseIsHiddenDueToBudget() const;
    bool HasSamePhase(const TKRWork& Other, int Mode) const;
    int32_t PhaseForMode(int Mode) const;
    QString ActualPhaseStr() const;
    void SetActualPhaseStr(const QString& Text);
    QString JCodePhaseStr() const;
    QString NewBillPhaseStr() const;
    QString UserPhaseStr() const;
    QString BudgetPhaseStr() const;
    QString BudgetPhaseStrEx() const;
    void SetBudgetPhaseStr(const QString& Text);
    static QString GetImpliedPhaseStrFromTaskDesc(int32_t ph, const QString& desc);
    // Code views
    QString PCode() const;
    QString TCode() const;
    QString ACode() const;
    QString XCode() const;
    QString DCode() const;
    QString CCode() const;
    QString TaskDesc() const;
    void SetTaskDesc(const QString& Text);
    // In Court of Protection mode an attendance with no activity of its own
    // (none, or the catch-all "C14") shows the activity its rate class and
    // list imply.
    QString ActivityDesc() const;
    void SetActivityDesc(const QString& Text);
    // Court of Protection mode, and the activity code gives the catch-all
    // activity or none.
    bool HasImpliedActivity() const;
    // The activity the item implies in Court of Protection mode; false when
    // it implies none (only attendances imply one).
    virtual bool ImpliedCOPActivity(QString& Code, QString& Description) const;

    // part x 10^13 + location x 10^12 + owner x 10^7 + sub-list x 10^6 +
    // index: the order of claim lines.
    int64_t WorkOrder() const;

    // What lists ask of work items
    bool IsWorkItem() const override;
    bool HasWorkProperty(TPropertyType PropertyType) const override;
    virtual bool PrintOutFlag() const;
    virtual bool ReceiptFlag() const;

    // Row, persistence and copying
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void ExploreDetails(TKRExplorationList& MyList) override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    // A spell check passes over excluded items unless the option asks.
    bool SkipScan() const;
    void ScanStr() override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

protected:
    // Written directly, without notification.
    void StoreDescription(const QString& Value) { FDescription = Value; }
    // SetLAActivity stored a new activity; OldActivity is the description
    // it replaced. Classes whose work follows their activity (a party's)
    // recode it here; nothing by default.
    virtual void LAActivityChanged(const QString& OldActivity);

private:
    // The texts few items hold, kept apart: an item without any of them
    // carries one pointer instead of room for each.
    struct TWorkExtras
    {
        QString ExportDescription;
        QString PrevTaskCode;
        QString PrevActivityCode;
        QString CMSActivity;
        QString DocRef;
        QString OriginalImportDescription;
    };
    const TWorkExtras& Extras() const { return FExtras.Get(); }
    // A text of the extras through SetField (compare, store, notify).
    void SetExtraField(QString TWorkExtras::*Field, const QString& Value, TkrGridCol ColType);

    void AfterReading();

    bool FExclude = false;
    bool FEstimated = false;
    bool FUnique = false;
    bool FAdditionalInfo = false;
    bool FPreAgreed = false;
    TClaim1AttsType FClaim1Column = catNone;
    int32_t FWorkIndex = 0;
    int32_t FPrevPhase = 0;
    int32_t FRecoverability = 100;
    int32_t FPhase = -1;
    int64_t FEntryNo = 0;
    QString FDescription;
    QString FCode;
    QString FActivityCode;
    QString FTaskCode;
    QString FLAActivity;
    kr::TOnDemand<TWorkExtras> FExtras;
};

namespace kr {
// Data types of the party-work lists and of the routine lists.
bool IsPartyWorkType(TkrDataType Type);
bool IsRoutineType(TkrDataType Type);
} // namespace kr
