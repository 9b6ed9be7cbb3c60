// The export side of the legal-aid claim: its schedules, the claim parts
// they sort the bill's work into and the claim lines.
//
// What stands here is what the export run reaches: the schedules the claim
// owns, cleared with it before an export, following the nature of
// proceedings of the aspect being exported and choosing the claim's
// fixed-fee settings for it, and saving their totals. The routing of the
// bill's work into claim parts and lines and the claim's calculation come
// with the claim's own build.
#pragma once

#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"
#include "core/framework/currency.h"

class TClaim12010Settings;

// One line of a claim part.
class TCLAIM1SchItem : public TExportingSchItem
{
public:
    explicit TCLAIM1SchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                            TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The claim part that holds the line.
    TExportingPart* ExportingPart() const override;
};

// One part of the claim.
class TCLAIM1Part : public TExportingPart
{
public:
    explicit TCLAIM1Part(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool MergedPartRatesDiffer(TPart* Pt) const override;
};

class TClaim1Schedules : public TExportingSchedules
{
public:
    explicit TClaim1Schedules(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The claim's fixed-fee settings for the nature of proceedings being
    // exported; none outside the six fixed-fee natures. Not owned.
    TClaim12010Settings* CLAIM1ASettings() const { return FClaim1ASettings; }

    // The nature is recorded, then the owning claim's settings for it are
    // chosen; without an owning claim the settings stay as they were.
    void SetNatureOfProceedings(uint8_t Value) override;
    void AddDefaultCategory(TGridItem* Ob) override;

    // Not for a high-cost case claimed as such; else by the nature.
    bool FASApplies() const override;
    // Whether the family fixed fee applies to core costs of that size: the
    // settings' answer for the five fixed-fee natures (not other public
    // law), never in a high-cost case.
    bool FIxedFeeApplies(Currency Core) const;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    // A bill part's committed claim part.
    int32_t ExportPartNo(TPart* Pt) override;
    // The application's claim phrases.
    TkrExportOptions* DocumentExportOptions() override;

private:
    TClaim12010Settings* FClaim1ASettings = nullptr;
};

// The schedules of a claim whose form type is CCMS. The CCMS routing of the
// work and its calculation come with the CCMS export.
class TCCMSSchedules : public TClaim1Schedules
{
public:
    explicit TCCMSSchedules(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Costs from before a case became a high-cost case carry no advocacy
    // scheme fees unless they are claimed as a fixed fee.
    bool FASApplies() const override;
};
