/*
 * Hands the class registry the static class information of
 * krBillExportOptions::TBillExportOptions, nothing else.
 */
#include "export/options/exportoptionsclasses.h"

#include "core/framework/classinfo.h"
#include "export/options/billexportchoices.h"

void RegisterExportOptionsClasses() { kr::RegisterClass(krBillExportOptions::TBillExportOptions::StaticClass()); }
