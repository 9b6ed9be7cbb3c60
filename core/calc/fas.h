// The family-advocacy-scheme claim of a procedural step: whether the step
// is claimed under the scheme, which the step's part must allow. Work
// claimed so is not charged by time.
#pragma once

#include "core/framework/krobj.h"

// What the claim asks of the part that holds its step.
class TFASPart
{
public:
    virtual ~TFASPart();
    virtual bool AllowsFAS() const = 0;
};

class TFAS : public TKRPersistent
{
public:
    explicit TFAS(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The claim is on and the owning part's type allows it.
    bool GetFASEnabled() const;

    void Assign(const TGridItem* Source) override;

private:
    bool FEnabled = false;
};
