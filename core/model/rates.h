// Rate sets: the rates of the nine named classes together.
//
// TRatesClass owns one TRatesClassUnit per named class (the user classes
// have none: every per-class question about them answers nothing). It is
// the base of the rates of a category in a part (TRates), of counsel's rates
// and of enhancements. It also keeps the rate-set table that can precede a
// case-file body, in which identical sets are stored once and the tree
// refers to them by index.
#pragma once

#include "core/model/rateclass.h"
#include "core/model/recordeditem.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class TCategory;
class TRatesClass;

// What rate sets need of the command hub: refreshing the totals and the
// rates windows, whether an update bracket is open, and the
// rate-set table of the body being transferred (whether the body shares its
// rate sets through that table is the hub's cache mode, crcRC). The headless
// hub keeps the table; the application installs the real hub.
class TRatesUIService
{
public:
    TRatesUIService();
    virtual ~TRatesUIService();
    TRatesUIService(const TRatesUIService&) = delete;
    TRatesUIService& operator=(const TRatesUIService&) = delete;

    virtual void UpdateTotals(bool Full);
    // The open rates windows show the rates in force again.
    virtual void UpdateRatesWindows();
    // Inside the hub's update bracket (a command rearranging parts may then
    // point a part at any part's rates without the loop check).
    virtual bool IsUpdating() const;
    std::vector<std::unique_ptr<TRatesClass>>& RatesClassTable() { return FRatesClassTable; }

private:
    std::vector<std::unique_ptr<TRatesClass>> FRatesClassTable;
};

struct TRatesUIAccess
{
    TRatesUIService* operator->() const;
    TRatesUIService& operator*() const { return *operator->(); }
};
inline constexpr TRatesUIAccess RatesUI{};
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TRatesUIService* InstallRatesUIService(TRatesUIService* Service);

class TRates;

// What rates ask of the bill that holds them: its categories, and the rates
// a part uses (following its chain of parts using other parts' rates) at a
// category position.
class TRatesBill
{
public:
    virtual ~TRatesBill() = default;
    virtual TkrDataList* RatesCategories() const = 0;
    virtual TRates* FindRates(int PartPosition, int CategoryPosition) const = 0;
};

// What rates ask of the part that holds them: which part's rates it uses.
class TRatesPart
{
public:
    virtual ~TRatesPart() = default;
    // The part whose rates are used (the part's own position when its own).
    virtual int GetUseRatesFromPart() const = 0;
    virtual void SetUseRatesFromPart(int Value) = 0;
    // "Part n"; "Error" when no part is stored.
    virtual QString GetUseRatesFromPartStr() const = 0;
    // "Part n" or "n".
    virtual void SetUseRatesFromPartStr(const QString& Value) = 0;
    virtual bool UsesRatesFromAnotherPart() const = 0;
    // The part is left out of exports.
    virtual bool PartExcluded() const = 0;
    // Work of the class is recorded for the category in this part or in a
    // part that uses this part's rates.
    virtual bool CategoryHasWorkInUsingPartsRC(const QString& CatName, TRateClass RC, bool Exporting,
                                               bool Schedule) const = 0;
    // The rate classes (bit n for class n) for which the above holds, found
    // in one pass over the work.
    virtual uint32_t CategoryWorkRateClassesInUsingParts(const QString& CatName, bool Exporting,
                                                         bool Schedule) const = 0;
};

// The rate classes of one category's work, found once when the first class
// shown only with work asks, for the other classes of the same rates.
struct TRateClassWork
{
    bool Known = false;
    uint32_t Classes = 0;
};

// The rate classes (bit n for class n) of every category's work, by the
// category's name, gathered in one pass over the work for all the rates of
// a part: a category without work answers none.
class TCategoryRateClasses
{
public:
    // The category's place, made with no classes for a new name, and the
    // classes at a place, to be added to.
    size_t Place(const QString& CategoryName);
    uint32_t& At(size_t Place) { return FEntries[Place].second; }
    uint32_t Of(const QString& CategoryName) const;

private:
    // Few categories: searched in turn.
    std::vector<std::pair<QString, uint32_t>> FEntries;
};

struct TTypedNumberRule;

class TRatesClass : public TkrListItem
{
public:
    explicit TRatesClass(TGridObject* aParent = nullptr);
    ~TRatesClass() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The units
    TRatesClassUnit* Preparation() const { return FPreparation.get(); }
    TRatesClassUnit* Advocacy() const { return FAdvocacy.get(); }
    TRatesClassUnit* Counsel() const { return FCounsel.get(); }
    TRatesClassUnit* TW() const { return FTW.get(); }
    TRatesClassUnit* TC() const { return FTC.get(); }
    TRatesClassUnit* LO() const { return FLO.get(); }
    TRatesClassUnit* LI() const { return FLI.get(); }
    TRatesClassUnit* RLO() const { return FRLO.get(); }
    TRatesClassUnit* Email() const { return FEmail.get(); }
    // Null for the user classes.
    TRatesClassUnit* RatesClassUnit(TRateClass RC) const;
    Currency ActualValue(TRateClass RC) const;
    Currency EquivalentValue(TRateClass RC) const;

    // Queries over the amounts
    bool AllSameRates(Currency& Value) const;
    bool DifferingAmounts(bool IgnoreZero) const;
    bool IsDifferentFrom(const TRatesClass* RC) const;
    // The first amount above 0 (preparation first); 0 when none.
    Currency SingleAmount() const;
    QString SingleStr() const { return GetSingleStr(); }
    virtual QString GetSingleStr() const;
    // The preparation amount as the user typed it (SetTypedAmountStr).
    void SetSingleStr(const QString& Value);
    // What an amount typed for one of the units must be: money, not below 0,
    // for rates.
    virtual TTypedNumberRule TypedAmountRule() const;

    // Sets the class FromRC from Value (the preparation amount when empty)
    // and every class after it in the chain from the one before it.
    void AutoComplete(const QString& Value, TRateClass FromRC);

    void Assign(const TGridItem* Source) override;
    // The values of Source's nine units alone: no new ids, nothing marked
    // changed, no totals stopped or refreshed (copies made inside shared
    // tables, under their lock).
    void AssignUnits(const TRatesClass& Source);

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;
    // The units alone (with an XML node, the recorded-item fields first).
    static void TransferUnits(TRatesClass& Set, bool ToXML, TXmlNode Node);
    // The hub's rate-set table in the body stream: its count, then each set.
    static void StreamRCTable(bool ToStream);

private:
    // The units in the order of display and of the single amount (made
    // without an allocation: comparing two sets asks it of both).
    std::array<TRatesClassUnit*, 9> Units() const;

    std::unique_ptr<TRatesClassUnit> FPreparation;
    std::unique_ptr<TRatesClassUnit> FTW;
    std::unique_ptr<TRatesClassUnit> FCounsel;
    std::unique_ptr<TRatesClassUnit> FTC;
    std::unique_ptr<TRatesClassUnit> FLO;
    std::unique_ptr<TRatesClassUnit> FLI;
    std::unique_ptr<TRatesClassUnit> FRLO;
    std::unique_ptr<TRatesClassUnit> FAdvocacy;
    std::unique_ptr<TRatesClassUnit> FEmail;
};

// The rates of one category in a part.
class TRates : public TRatesClass
{
public:
    explicit TRates(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TCategory* Category() const { return FCategory; }
    void SetCategory(TCategory* Value) { FCategory = Value; }
    // The eight classes before e-mail all hold 0.
    bool AreZero() const;

    // The rates in force: those of the part this part takes its rates from,
    // at this item's position, else this item.
    TRates* ActualRates();
    int UseRatesFromPart() const;
    void SetUseRatesFromPart(int Value);
    QString UseRatesFromPartStr() const;
    void SetUseRatesFromPartStr(const QString& Value);
    bool UsesRatesFromAnotherPart() const;
    // Whether the class's rate is shown in exports, by the category's display
    // setting for it (always without a category and for the user classes).
    bool RateClassIsExporting(TRateClass RC, const TRatesPart* Pt, bool Sch) const;
    // The same, the work of the classes read once into Work for all the
    // classes asked with it (of these rates, part and Sch).
    bool RateClassIsExporting(TRateClass RC, const TRatesPart* Pt, bool Sch, TRateClassWork& Work) const;

    // The grid row: the rate columns show and edit the rates in force.
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;

    // Also the category; then the totals are refreshed.
    void Assign(const TGridItem* Source) override;
    // The rate-set copy only.
    void AssignEx(const TRatesClass* Source);

    // The rate set, then the category's position in the bill's list.
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TRatesPart* OwningPart() const;
    TRatesBill* OwningBill() const;
    int CategoryPosition() const;
    void ResolveCategory(int Position);

    TCategory* FCategory = nullptr;
};

// Makes the rate classes known by name.
void RegisterRatesClasses();
