// A case file read only to take work from it into the open one: made
// without an owner, with the separate enhancement table switched on while it
// lives, so that the items it reads keep their enhancements apart from the
// open file's shared table. The table is switched off and freed after the
// file itself has gone.
#pragma once

#include "core/casefile/file.h"

namespace kr::detail {

// The separate enhancement table for the lifetime of the object: a base
// made before the file and destroyed after it.
struct TForeignEITableScope
{
    TForeignEITableScope();
    ~TForeignEITableScope();
    TForeignEITableScope(const TForeignEITableScope&) = delete;
    TForeignEITableScope& operator=(const TForeignEITableScope&) = delete;
};

} // namespace kr::detail

class TKRXImportFile final : private kr::detail::TForeignEITableScope, public TFile
{
public:
    TKRXImportFile();
    ~TKRXImportFile() override;
};
