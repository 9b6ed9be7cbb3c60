// The application object of the running program: the local settings it
// holds for the whole run, and the answers the data objects ask of it that
// depend on the open case file (which fee tables the legal-aid claim
// chooses).
#pragma once

#include "core/casefile/kroptions.h"
#include "core/framework/karvell.h"

class TKarvell : public TKarvellService
{
public:
    TKarvell() = default;

    TkrOptions& Options() override { return FOptions; }
    // From the open bill's legal-aid claim: the table edition its settings
    // object for the nature names; the 2010 table without an open bill, a
    // claim or a settings object for the nature.
    uint8_t FixedFeePresets(uint8_t NatureOfProceedings) const override;

private:
    TkrOptions FOptions;
};
