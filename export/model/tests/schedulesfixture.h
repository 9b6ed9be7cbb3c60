// Test kinds of document for the schedules base: a part, a line and
// schedules of their own, with the export part numbers a test gives.
#pragma once

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"

#include <map>
#include <memory>

// A part that also keeps the profit VAT and the profit a success fee is
// worked on, as the bill's parts do.
class TTestExportPart : public TExportingPart
{
public:
    using TExportingPart::TExportingPart;
    bool MergedPartRatesDiffer(TPart*) const override { return false; }

    void AddItemTotals(TExportingSchItem* Item) override
    {
        TExportingPart::AddItemTotals(Item);
        if (Item->WorkType() != ewtProfit)
            return;
        if (Item->CLS()) {
            SetTotalProfitCLSVat(TotalProfitCLSVat() + Item->VATAmount());
            return;
        }
        SetTotalProfitIPVat(TotalProfitIPVat() + Item->VATAmount());
        if (Item->DataType() == dtCostsAtts)
            SetCostsProfitForSuccessFee(CostsProfitForSuccessFee() + Item->Profit());
        else
            SetProfitForSuccessFee(ProfitForSuccessFee() + Item->Profit());
    }
};

class TTestExportLine : public TExportingSchItem
{
public:
    using TExportingSchItem::TExportingSchItem;
    TExportingPart* ExportingPart() const override
    {
        for (TGridObject* P = Parent(); P; P = P->Parent())
            if (auto* Part = dynamic_cast<TExportingPart*>(P))
                return Part;
        return nullptr;
    }
};

class TTestSchedules : public TExportingSchedules
{
public:
    using TExportingSchedules::TExportingSchedules;

    // The export part number of a bill part: the test's choice, else its
    // bill export part.
    std::map<const TPart*, int32_t> PartNumbers;
    TkrExportOptions* Options = nullptr;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem*) override
    {
        return std::make_unique<TTestExportPart>(this);
    }
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override
    {
        return std::make_unique<TTestExportLine>(Parent, NaturalOrder, ParentList, DT);
    }
    int32_t ExportPartNo(TPart* Pt) override
    {
        const auto It = PartNumbers.find(Pt);
        if (It != PartNumbers.end())
            return It->second;
        return Pt->Options()->ExportSettings()->BillExportPart();
    }
    TkrExportOptions* DocumentExportOptions() override { return Options; }
    void AddDefaultCategory(TGridItem*) override {}
};
