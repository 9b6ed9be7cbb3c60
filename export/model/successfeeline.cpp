/*
 * Gives success-fee lines their defaults: added disbursements are ignored and the list is null.
 */
#include "export/model/successfeeline.h"

TExportingSuccessFeeLine::~TExportingSuccessFeeLine() = default;

void TExportingSuccessFeeLine::AddSuccessFeeDisbursements(TDisbursementList*, Currency) {}

TGridList* TExportingSuccessFeeLine::SuccessFeeDisbursements() const { return nullptr; }
