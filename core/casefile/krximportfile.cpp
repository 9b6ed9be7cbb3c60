/*
 * Brackets the life of a TFile with one program-wide switch: true before the TFile base is built,
 * false after its destruction.
 */
#include "core/casefile/krximportfile.h"

#include "core/model/global.h"

namespace kr::detail {

TForeignEITableScope::TForeignEITableScope() { TKRGlobal::SetForeignEITable(true); }

TForeignEITableScope::~TForeignEITableScope() { TKRGlobal::SetForeignEITable(false); }

} // namespace kr::detail

TKRXImportFile::TKRXImportFile() : TFile(nullptr) {}

TKRXImportFile::~TKRXImportFile() = default;
