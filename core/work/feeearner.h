// A fee earner of the bill: a person whose work is charged at the rates of
// a category (grade). Work items reach a fee earner through a work
// assignment. A fee earner has a name (the description), initials that
// follow the name until typed, a category and a schedule category (the
// legal-aid category used when its own category is inter partes), further
// information for the bill, and an enhancement of its own.
#pragma once

#include "core/framework/currency.h"
#include "core/model/global.h"
#include "core/model/linkedlist.h"

#include <QtCore/QStringList>

#include <cstdint>

class TCategory;
class TFeeEarner;
struct FeeEarnerObj;

// What a fee earner and a work assignment ask of the bill that owns them.
class TFeeEarnerBill
{
public:
    virtual ~TFeeEarnerBill();
    // The name of the fee earner at that position; a position outside the
    // list raises the list range error.
    virtual QString FeeEarnerName(int FEIndex) const = 0;
    // The bill's category at the position, or null.
    virtual TCategory* FeeEarnerCategory(int Position) const = 0;
    // The position of the first category of that description, or -1.
    virtual int FeeEarnerCategoryIndex(const QString& Name) const = 0;
    // A new category appended with that description; its position.
    virtual int AddFeeEarnerCategory(const QString& Name, bool CLS) = 0;
    virtual bool FeeEarnerHasEmbeddedDisbs(int FEIndex) const = 0;
    virtual void UpdateEmbeddedDisbs(const QString& FEName, bool CLS) = 0;
    virtual bool FeeEarnerHasWork(TFeeEarner* FE, bool ExportOnly) = 0;
    // Moves the merged fee earner's work to the kept one's assignment.
    virtual void ReassignWAOnMergeFE(TFeeEarner* Kept, TFeeEarner* Merged) = 0;
};

class TFeeEarner : public TKRGlobal, public TLinkedFeeEarner
{
public:
    explicit TFeeEarner(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Initials: the stored ones, else made from the name ("Trainee Clerk 2"
    // gives TC2). Typing the made ones stores nothing.
    QString Initials() const;
    void SetInitials(const QString& Value);
    const QString& RawInitials() const { return FInitials; }
    QString MakeInitials() const;

    // Categories: positions in the bill's list, -1 none. -2 asks for a new
    // category. The name setters take "New" or a category's description.
    int32_t CategoryIndex() const override { return FCategoryIndex; }
    void SetCategoryIndex(int32_t Value);
    int32_t SchCategoryIndex() const override { return FSchCategoryIndex; }
    // Refuses a category that is not legal aid.
    void SetSchCategoryIndex(int32_t Value);
    void RenumberCategoryIndexes(int32_t Category, int32_t Schedule) override;
    TCategory* Category() const;
    QString CategoryName() const;
    void SetCategoryName(const QString& Value);
    // "N/A" when the own category is legal aid or missing.
    QString SchCategoryName() const;
    void SetSchCategoryName(const QString& Value);
    bool IsCLS() const;

    // Not saved
    bool CheckDisbs() const override { return FCheckDisbs; }
    void SetCheckDisbs(bool Value) override { FCheckDisbs = Value; }
    int32_t KR2DisplayIndex() const { return FDisplayIndex; }
    void SetKR2DisplayIndex(int32_t Value) { FDisplayIndex = Value; }
    // -1 unknown, 0 no, 1 yes; one answer for all work and one for the
    // exported work alone.
    int32_t HasWorkCache(bool ExportOnly) const { return FHasWorkCache[ExportOnly ? 1 : 0]; }
    void SetHasWorkCache(bool ExportOnly, int32_t Value) { FHasWorkCache[ExportOnly ? 1 : 0] = Value; }
    void ResetHasWorkCache() { FHasWorkCache[0] = FHasWorkCache[1] = -1; }
    const QString& LTM() const { return FLTM; }
    void SetLTM(const QString& Value);
    Currency ImportedRate() const { return FImportedRate; }
    void SetImportedRate(Currency Value) { FImportedRate = Value; }
    // The stored import name, or the description when there is none.
    QString TempOriginalName() const;
    void SetTempOriginalName(const QString& Value) { FTempOriginalName = Value; }

    const QString& FurtherRelevantInfo() const { return FFurtherRelevantInfo; }
    void SetFurtherRelevantInfo(const QString& Value);

    bool HasWork(bool ExportOnly);
    void ConvertKR2File(const FeeEarnerObj& KR2FE, QStringList& Errors, QStringList& Warnings,
                        bool KeepEnhancement, bool ConvertEnhancement);

    // Overrides
    void SetDescription(const QString& Value) override;
    void UniqueNumberAssigned(int N) override;
    bool GetExcluded() const override;
    bool Exporting() const override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void ScanStr() override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TFeeEarnerBill* OwningBill() const;
    int32_t AskNewCategory(bool Schedule);

    QString FInitials;
    // The initials last made from the name, and the name they were made
    // from: an export asks for them once for every line (main thread only,
    // like every caller of the initials).
    mutable QString FMadeInitials;
    mutable QString FMadeInitialsFrom;
    int32_t FSchCategoryIndex = -1;
    int32_t FDisplayIndex = 0;
    int32_t FCategoryIndex = -1;
    bool FCheckDisbs = true;
    int32_t FHasWorkCache[2] = {-1, -1};
    QString FFurtherRelevantInfo;
    QString FLTM;
    Currency FImportedRate;
    QString FTempOriginalName;
};
