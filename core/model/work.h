// The work-item base: a recorded list item with a description that can be
// excluded from exports and marked estimated. Bills, parts, categories,
// parties, fee earners and attendances all derive from it.
#pragma once

#include "core/model/recordeditem.h"

class TKRWork : public TkrListItem
{
public:
    explicit TKRWork(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& Description() const { return FDescription; }
    // Stored with abbreviations expanded.
    virtual void SetDescription(const QString& Value);
    bool Excluded() const override { return FExclude; }
    virtual void SetExcluded(bool Value);
    bool Estimated() const { return FEstimated; }
    void SetEstimated(bool Value);
    // Exported unless excluded.
    bool Exporting() const override;
    // Excludes the item when it is estimated.
    void ExcludeEstimated() override;

    // What lists ask of work items
    bool IsWorkItem() const override;
    bool HasWorkProperty(TPropertyType PropertyType) const override;
    // The print-out flag of timed attendances and the receipt flag of
    // disbursements; work items of other kinds have neither.
    virtual bool PrintOutFlag() const;
    virtual bool ReceiptFlag() const;

    QString DataString(int ColType, bool IsActive, bool Raw) override;
    // Also copies the description and the flags.
    void Assign(const TGridItem* Source) override;

private:
    QString FDescription;
    bool FExclude = false;
    bool FEstimated = false;
};
