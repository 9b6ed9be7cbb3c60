#include "reference/presets/presets.h"

#include "core/framework/karvell.h"

TkrPresets::TkrPresets() { DefaultFixedFees(); }

namespace kr {

int32_t PresetInteger(const QString& Text)
{
    bool Ok = false;
    const int32_t Value = Text.trimmed().toInt(&Ok);
    return Ok ? Value : 0;
}

const TkrPresets& CurrentPresets()
{
    static const TkrPresets Empty;
    const TkrPresets* Installed = Karvell->Presets();
    return Installed ? *Installed : Empty;
}

} // namespace kr
