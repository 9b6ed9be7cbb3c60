#include "core/calc/fas.h"

#include "core/framework/classinfo.h"

TFASPart::~TFASPart() = default;

const TkrClassInfo& TFAS::StaticClass() { return kr::ClassInfoFor<TFAS, TKRPersistent>("TFAS"); }
const TkrClassInfo& TFAS::ClassType() const { return StaticClass(); }

TFAS::TFAS(TGridObject* aParent) : TKRPersistent(aParent) {}

void TFAS::SetEnabled(bool Value) { SetField(FEnabled, Value); }

bool TFAS::GetFASEnabled() const
{
    if (!FEnabled)
        return false;
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = dynamic_cast<TFASPart*>(P))
            return Part->AllowsFAS();
    return false;
}

void TFAS::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    if (const auto* From = dynamic_cast<const TFAS*>(Source))
        FEnabled = From->FEnabled;
}
