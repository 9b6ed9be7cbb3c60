// Concrete export lines, parts, rate lines and schedules for the tests of
// the export model's bases, which every document kind derives from.
#pragma once

#include "core/framework/classinfo.h"
#include "core/framework/tokenservices.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"

#include <memory>

// A line of a test document: its part is the nearest export part above it.
class TTestLine : public TExportingSchItem
{
public:
    // A line made outside any list gets a null parent list and order 0, as the rate lines below
    // do. One that goes into a list should be given that list here as well, as AddLine does.
    TTestLine(TGridObject* aParent, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
              TkrDataType DT = dtProcStepAtts)
        : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
    {
    }
    // The walk begins at the parent, not at the line, and passes over anything that is not a part.
    // A line under a rates category therefore still reaches the part above the category; with no
    // part in the chain the result is null.
    TExportingPart* ExportingPart() const override
    {
        for (TGridObject* Ob = ParentObject(); Ob; Ob = Ob->ParentObject())
            if (auto* Part = dynamic_cast<TExportingPart*>(Ob))
                return Part;
        return nullptr;
    }
    // Money values a test sets directly.
    void SetProfitForTest(Currency Value) { FProfit = Value; }
};

class TTestPart : public TExportingPart
{
public:
    using TExportingPart::TExportingPart;
    // The argument is never read, so the answer is the same for whichever part a test merges.
    bool MergedPartRatesDiffer(TPart*) const override { return false; }
};

// A line appended to a list of a part, owned by the list.
inline TTestLine* AddLine(TExportingPart& Part, TExportWorkType Kind, bool Disbs = false)
{
    // The line's parent is the part, while its owner is the chosen list. The returned pointer is
    // borrowed and holds only while the list keeps the line.
    TExportingList* List = Disbs ? Part.DisbsList() : Part.Items();
    auto* Line = List->Append(std::make_unique<TTestLine>(&Part, 0, List));
    Line->SetWorkType(Kind);
    return Line;
}

// The rate lines the bill's export model registers under these names.
class TTestRatesItem : public TTestLine, public TExportingRatesReferenceLine
{
public:
    // The registered name differs from the C++ name, so code that makes lines by class name gets
    // this one. The static inside the function gives one class info at one address for the whole
    // run.
    static const TkrClassInfo& StaticClass()
    {
        static const TkrClassInfo Info{"TExportingRatesItem", &TExportingSchItem::StaticClass(),
                                       [](TGridObject* P) -> std::unique_ptr<TGridObject> {
                                           return std::make_unique<TTestRatesItem>(P);
                                       }};
        return Info;
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    // One parent argument is all the factory above can pass; data type, order and list are
    // therefore fixed here.
    explicit TTestRatesItem(TGridObject* P) : TTestLine(P, 0, nullptr, dtRates) {}
    int32_t RatesFromPart() const override { return FRatesFromPart; }
    void SetRatesFromPart(int32_t Value) override { FRatesFromPart = Value; }

private:
    // Stays -1 until SetRatesFromPart is called, which keeps an unset line apart from one set to
    // 0.
    int32_t FRatesFromPart = -1;
};

class TTestRatesCatItem : public TTestLine, public TExportingRatesCategoryLine
{
public:
    static const TkrClassInfo& StaticClass()
    {
        static const TkrClassInfo Info{"TExportingRatesCatItem", &TExportingSchItem::StaticClass(),
                                       [](TGridObject* P) -> std::unique_ptr<TGridObject> {
                                           return std::make_unique<TTestRatesCatItem>(P);
                                       }};
        return Info;
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    // FItems is built after the TTestLine base, so the list receives a line whose base part is
    // already complete.
    explicit TTestRatesCatItem(TGridObject* P) : TTestLine(P, 0, nullptr, dtRates), FItems(this) {}
    // The interface asks for a const getter that hands out a list callers may change, hence the
    // cast.
    TGridList* RateItems() const override { return const_cast<TExportingList*>(&FItems); }
    QString OriginalCategoryName() const override { return FOriginal; }
    void SetOriginalCategoryName(const QString& Value) override { FOriginal = Value; }

private:
    TExportingList FItems;
    QString FOriginal;
};

inline void RegisterTestRatesLines()
{
    // Call this before the code under test makes a rate line by class name.
    kr::RegisterClass(TTestRatesItem::StaticClass());
    kr::RegisterClass(TTestRatesCatItem::StaticClass());
}

// Schedules that own their parts and make one per bill part on request.
class TTestSchedules : public TkrObj, public TExportingPartOwner
{
public:
    explicit TTestSchedules(TGridObject* aParent) : TkrObj(aParent), FParts(this) {}
    static const TkrClassInfo& StaticClass()
    {
        // The null factory means these schedules cannot be made by class name; a test constructs
        // them itself.
        static const TkrClassInfo Info{"TExportingSchedules", &TkrObj::StaticClass(), nullptr};
        return Info;
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TGridList* OwnerParts() const override { return const_cast<TExportingList*>(&FParts); }
    int OwnerCategoryCount() const override { return CategoryCount; }
    // Bill parts are matched by address, and the first match wins. A null bill part is never
    // recorded, so asking for one with CreateIfNotFound set adds a new part on each call.
    TExportingPart* OwnerFindPart(TGridObject* BillPart, bool CreateIfNotFound) override
    {
        for (auto& [Key, Part] : FByBillPart)
            if (Key == BillPart)
                return Part;
        if (!CreateIfNotFound)
            return nullptr;
        return AddPart(BillPart);
    }
    TTestPart* AddPart(TGridObject* BillPart = nullptr)
    {
        auto* Part = FParts.Append(std::make_unique<TTestPart>(this));
        // Counted after the append, so numbers start at 1: the first part gets 1, the second 2.
        Part->SetPartNo(FParts.Count());
        // A part added without a bill part is owned and numbered but cannot be found through
        // OwnerFindPart.
        if (BillPart)
            FByBillPart.push_back({BillPart, Part});
        return Part;
    }
    int CategoryCount = 2;

private:
    TExportingList FParts;
    // Borrowed pointers: FParts owns the parts, so an entry is good only while its part stays in
    // that list.
    std::vector<std::pair<TGridObject*, TExportingPart*>> FByBillPart;
};

// Export wizard switches a test turns on.
class TTestWizardOptions : public TExportWizardOptionsService
{
public:
    // The constructor installs the object at once and keeps the service it displaced. Where two
    // overlap, the later one must go first, as locals do, or the wrong service is put back.
    TTestWizardOptions() { FPrevious = InstallExportWizardOptionsService(this); }
    ~TTestWizardOptions() override { InstallExportWizardOptionsService(FPrevious); }
    bool Notes() const override { return NotesOn; }
    bool SortByDate() const override { return SortByDateOn; }
    bool NotesOn = false;
    bool SortByDateOn = false;

private:
    TExportWizardOptionsService* FPrevious = nullptr;
};
