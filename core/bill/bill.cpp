#include "core/bill/bill.h"

#include "core/bill/part.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/work/partywork.h"

const TkrClassInfo& TBill::StaticClass()
{
    return kr::ClassInfoFor<TBill, TKRGlobal>("TBill");
}
const TkrClassInfo& TBill::ClassType() const { return StaticClass(); }

TBill::TBill(TGridObject* aParent)
    : TKRGlobal(aParent), FParts(std::make_unique<TkrDataList>(this, dtParts, true)),
      FParties(std::make_unique<TkrDataList>(this, dtParties, true)),
      FCategories(std::make_unique<TkrDataList>(this, dtCategories, true)),
      FVAT(std::make_unique<TVAT>(this)), FCaseDetails(std::make_unique<TCaseDetails>(this))
{
    FSuccessFees = std::make_unique<TkrDataList>(this, dtSuccessFees, true);
}

TBill::~TBill()
{
    FSuccessFees.reset();
    FParts.reset();
    FParties.reset();
    FCategories.reset();
    FVAT.reset();
    FCaseDetails.reset();
}

int TBill::CategoryIndex(const QString& CatName) const
{
    for (int i = 0; i < FCategories->Count(); ++i)
        if (auto* Cat = dynamic_cast<TCategory*>(FCategories->GetItem(i)); Cat && Cat->Description() == CatName)
            return i;
    return -1;
}

TCategory* TBill::CategoryAt(int Position) const
{
    if (Position < 0 || Position >= FCategories->Count())
        return nullptr;
    return dynamic_cast<TCategory*>(FCategories->GetItem(Position));
}

void TBill::SetSetAdditionalinfo(TSetAdditionalInfo Value) { SetField(FSetAdditionalinfo, Value); }
void TBill::SetNoCodesForBlankDescriptions(bool Value) { SetField(FNoCodesForBlankDescriptions, Value); }

TCategory* TBill::Category(const QString& CatName) const
{
    const int Index = CategoryIndex(CatName);
    return Index < 0 ? nullptr : dynamic_cast<TCategory*>(FCategories->GetItem(Index));
}

void TBill::PartsChanged()
{
    // The parts window is not part of the model; the hub refreshes it.
}

QString TBill::CategoryDescriptionByName(const QString& Name, int Which) const
{
    const TCategory* Cat = Category(Name);
    if (!Cat)
        return Name;
    switch (Which) {
    case 1: return Cat->Description();
    case 2: return Cat->Description2();
    case 3: return Cat->Description3();
    default: return Name;
    }
}

TRates* TBill::FindRates(int PartPosition, int CategoryPosition) const
{
    if (!FParts->IndexInRange(PartPosition))
        return nullptr;
    auto* Part = dynamic_cast<TPart*>(FParts->GetItem(PartPosition));
    TkrDataList* Rates = Part ? Part->UsingRates() : nullptr;
    if (!Rates || !Rates->IndexInRange(CategoryPosition))
        return nullptr;
    return dynamic_cast<TRates*>(Rates->GetItem(CategoryPosition));
}

void TBill::SuccessFeeParts(int Position, int& Count, int& ExcludedCount) const
{
    Count = 0;
    ExcludedCount = 0;
    for (int i = 0; i < FParts->Count(); ++i)
        if (const auto* Part = dynamic_cast<const TPart*>(FParts->GetItem(i));
            Part && Part->SuccessFeeAssignment() == Position) {
            ++Count;
            if (Part->Excluded())
                ++ExcludedCount;
        }
}

void RegisterBillClasses()
{
    RegisterWorkClasses();
    kr::RegisterClass(TBill::StaticClass());
    kr::RegisterClass(TPart::StaticClass());
    kr::RegisterClass(TPartOptions::StaticClass());
    kr::RegisterClass(TProceduralStep::StaticClass());
}
