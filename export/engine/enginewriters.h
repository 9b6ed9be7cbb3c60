// The writers of the kinds the export engine owns, each in its own file;
// the table of writers holds them from its first use (documentwriter.cpp).
#pragma once

#include "export/engine/documentwriter.h"

#include <memory>

namespace kr::enginewriters {

// The bill, and the legal-aid schedule written on a host bill
// (billwriter.cpp).
std::unique_ptr<TDocumentWriter> MakeBillWriter();
// The miscellaneous document (miscwriter.cpp).
std::unique_ptr<TDocumentWriter> MakeMiscWriter();
// The front sheet written alone (frontsheetwriter.cpp).
std::unique_ptr<TDocumentWriter> MakeFrontSheetWriter();
// The documents schedule written alone (schedulewriter.cpp).
std::unique_ptr<TDocumentWriter> MakeScheduleWriter();
// The notices (noticewriter.cpp).
std::unique_ptr<TDocumentWriter> MakeNoticeWriter();
// The electronic bill (ebillwriter.cpp) and its schedule
// (ebillschedulewriter.cpp).
std::unique_ptr<TDocumentWriter> MakeEBillWriter();
std::unique_ptr<TDocumentWriter> MakeEBillScheduleWriter();
// The breakdown family (breakdownwriter.cpp).
std::unique_ptr<TDocumentWriter> MakeBreakdownWriter();

} // namespace kr::enginewriters
