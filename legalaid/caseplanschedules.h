// The export side of the case plan: its schedules with the three lists of
// parts a case-plan template prints (the sections before and after the
// plan and the future stages) and the counsel fee lines, one a counsel
// account. The case plan owns them; every export fills them afresh. The
// routing of the bill's work into them and their calculation come with the
// case-plan templates.
#pragma once

#include "core/framework/currency.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"

#include <memory>

// One line of the case plan's schedules.
class TCasePlanSchItem : public TExportingSchItem
{
public:
    explicit TCasePlanSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                              TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The case-plan part that holds the line.
    TExportingPart* ExportingPart() const override;
};

class TCasePlanPart : public TExportingPart
{
public:
    explicit TCasePlanPart(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool MergedPartRatesDiffer(TPart* Pt) const override;
};

class TCasePlanSchedules : public TExportingSchedules
{
public:
    explicit TCasePlanSchedules(TGridObject* aParent = nullptr);
    ~TCasePlanSchedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* PreCPSections() const { return FPreCPSections.get(); }
    TExportingList* PostCPSections() const { return FPostCPSections.get(); }
    TExportingList* FutureStages() const { return FFutureStages.get(); }
    // Lines described by the counsel account number they collect.
    TExportingList* CounselFeeList() const { return FCounselFeeList.get(); }
    // Adds the amount to the account's line, made when there is none.
    void AddToCounselFeeList(const QString& AccountNumber, Currency Amount);

    void Clear() override;
    void AddDefaultCategory(TGridItem* Ob) override;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    int32_t ExportPartNo(TPart* Pt) override;
    TkrExportOptions* DocumentExportOptions() override;

private:
    std::unique_ptr<TExportingList> FPreCPSections;
    std::unique_ptr<TExportingList> FPostCPSections;
    std::unique_ptr<TExportingList> FFutureStages;
    std::unique_ptr<TExportingList> FCounselFeeList;
};
