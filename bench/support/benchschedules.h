// The plain export schedules the benchmarks feed a generated bill into:
// each bill part its own export part, its work pushed list by list as the
// bill's parts push it.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"

#include <memory>

namespace kr::bench {

class BenchPart : public TExportingPart
{
public:
    using TExportingPart::TExportingPart;
    bool MergedPartRatesDiffer(TPart*) const override { return false; }
};

class BenchLine : public TExportingSchItem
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

// Each bill part its own export part, in the bill's order.
class BenchSchedules : public TExportingSchedules
{
public:
    using TExportingSchedules::TExportingSchedules;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem*) override { return std::make_unique<BenchPart>(this); }
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override
    {
        return std::make_unique<BenchLine>(Parent, NaturalOrder, ParentList, DT);
    }
    int32_t ExportPartNo(TPart* Pt) override { return Pt->ListIndex() + 1; }
    TkrExportOptions* DocumentExportOptions() override { return nullptr; }
    void AddDefaultCategory(TGridItem*) override {}
};

// The part's work in the order a bill part pushes it.
inline void FeedSchedules(TExportingSchedules& S, TBill& Bill)
{
    TkrDataList* Parts = Bill.Parts();
    for (int p = 0; p < Parts->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Parts->ItemAt(p));
        S.SetNatureOfProceedings(Part->NatureOfProceedings());
        S.AddPartDetails(Part);
        S.AddPartDates(Part);
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s) {
            auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s));
            S.AddProc(Step);
            S.AddWork(Step->Attendances());
            S.AddWork(Step->Disbursements());
        }
        for (int w = 0; w < Part->PartyWork()->Count(); ++w)
            S.AddWork(static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(w))->Attendances());
        S.AddWork(Part->Documents());
        S.AddWork(Part->MiscDisbs());
    }
}

} // namespace kr::bench
