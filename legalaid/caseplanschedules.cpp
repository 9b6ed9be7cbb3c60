#include "legalaid/caseplanschedules.h"

#include "core/framework/classinfo.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"

const TkrClassInfo& TCasePlanSchItem::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanSchItem, TExportingSchItem>("TCasePlanSchItem");
}
const TkrClassInfo& TCasePlanSchItem::ClassType() const { return StaticClass(); }

TCasePlanSchItem::TCasePlanSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                   TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

TExportingPart* TCasePlanSchItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = dynamic_cast<TExportingPart*>(P))
            return Part;
    return nullptr;
}

const TkrClassInfo& TCasePlanPart::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanPart, TExportingPart>("TCasePlanPart");
}
const TkrClassInfo& TCasePlanPart::ClassType() const { return StaticClass(); }

TCasePlanPart::TCasePlanPart(TGridObject* aParent) : TExportingPart(aParent) {}

bool TCasePlanPart::MergedPartRatesDiffer(TPart*) const { return false; }

const TkrClassInfo& TCasePlanSchedules::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanSchedules, TExportingSchedules>("TCasePlanSchedules");
}
const TkrClassInfo& TCasePlanSchedules::ClassType() const { return StaticClass(); }

TCasePlanSchedules::TCasePlanSchedules(TGridObject* aParent)
    : TExportingSchedules(aParent), FPreCPSections(std::make_unique<TExportingList>(this)),
      FPostCPSections(std::make_unique<TExportingList>(this)), FFutureStages(std::make_unique<TExportingList>(this)),
      FCounselFeeList(std::make_unique<TExportingList>(this))
{
}

TCasePlanSchedules::~TCasePlanSchedules()
{
    FCounselFeeList.reset();
    FFutureStages.reset();
    FPostCPSections.reset();
    FPreCPSections.reset();
}

void TCasePlanSchedules::AddToCounselFeeList(const QString& AccountNumber, Currency Amount)
{
    TExportingSchItem* Line = nullptr;
    for (int i = 0; i < FCounselFeeList->Count() && !Line; ++i)
        if (auto* Item = dynamic_cast<TExportingSchItem*>(FCounselFeeList->GetItem(i));
            Item && Item->Description() == AccountNumber)
            Line = Item;
    if (!Line) {
        auto New = std::make_unique<TCasePlanSchItem>(this, FCounselFeeList->Count() + 1, FCounselFeeList.get(),
                                                       dtCounsel);
        New->SetDescription(AccountNumber);
        Line = New.get();
        FCounselFeeList->Add(New.release(), -1);
    }
    Line->SetCounsel(Line->Counsel() + Amount);
}

void TCasePlanSchedules::Clear()
{
    TExportingSchedules::Clear();
    for (TExportingList* List : {FPreCPSections.get(), FPostCPSections.get(), FFutureStages.get(),
                                 FCounselFeeList.get()})
        List->Clear();
}

void TCasePlanSchedules::AddDefaultCategory(TGridItem*) {}

std::unique_ptr<TExportingPart> TCasePlanSchedules::CreatePart(TGridItem*)
{
    return std::make_unique<TCasePlanPart>(this);
}

std::unique_ptr<TExportingSchItem> TCasePlanSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                  TGridList* ParentList, TkrDataType DT)
{
    return std::make_unique<TCasePlanSchItem>(Parent, NaturalOrder, ParentList, DT);
}

int32_t TCasePlanSchedules::ExportPartNo(TPart*) { return 0; }

TkrExportOptions* TCasePlanSchedules::DocumentExportOptions() { return ApplicationExportOptions().CasePlanEP(); }
