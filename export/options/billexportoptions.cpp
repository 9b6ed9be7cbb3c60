#include "export/options/billexportoptions.h"

#include <atomic>

namespace {

std::atomic<const TBillExportOptions*> InstalledBillExportOptions{nullptr};

} // namespace

bool IsPartyWorkDataType(TkrDataType DataType)
{
    switch (DataType) {
    case dtPartyWork:
    case dtPartyWorkAtts:
    case dtPartyWorkLongTCs:
    case dtPartyWorkMisc:
    case dtPartyWorkROutines:
    case dtPartyWorkLongLOs:
    case dtPartyWorkLongEOs:
    case dtPartyWorkLongLIs:
    case dtPartyWorkPrep:
        return true;
    default:
        return false;
    }
}

// TBillSectionDefaults

TBillSectionDefaults::TBillSectionDefaults(TkrDataType DataType) : FDataType(DataType)
{
    const bool Routines = DataType == dtPartyWorkROutines;
    const bool PartyWork = IsPartyWorkDataType(DataType) && !Routines;
    const bool Documents = DataType == dtDocuments || DataType == dtTWAtts || DataType == dtCostsAtts;
    const bool Proc = DataType == dtProcStepAtts;
    if (!Proc && !PartyWork && !Routines && !Documents)
        return;
    FDefaultClaimInColumns = bitTotal;
    FDefaultNumbering = bitTotal;
    FDefaultSummaryType = basCategory;
    FDefaultSummarySpacing = bsSingle;
    FDefaultShowTotal = true;
    FDefaultSeparateEnh = true;
    FDefaultScheduleThreshold = 10;
    FDefaultLineBetweenCategories = true;
    FDefaultShowRateClassWhereNotDefault = true;
    FDefaultClaimType = (PartyWork || Documents) ? bacSummary : bacAmounts;
    FDefaultItemSpacing = Documents ? bsDouble : bsSingle;
    FDefaultShowInSchedule = (PartyWork || Documents) ? bssThreshold : bssNever;
    FDefaultLineBeforeSummary = Documents;
    FDefaultShortItems = PartyWork || Routines;
    FDefaultCLSIPSection = Proc ? cisSingleTotal : cisRepeat;
}

// TBillExportOptions

TBillExportOptions::TBillExportOptions()
    : FSections{TBillSectionDefaults(dtProcStepAtts), TBillSectionDefaults(dtPartyWork),
                TBillSectionDefaults(dtPartyWork),    TBillSectionDefaults(dtPartyWork),
                TBillSectionDefaults(dtPartyWork),    TBillSectionDefaults(dtPartyWork),
                TBillSectionDefaults(dtPartyWork),    TBillSectionDefaults(dtPartyWork),
                TBillSectionDefaults(dtPartyWork),    TBillSectionDefaults(dtPartyWork),
                TBillSectionDefaults(dtDocuments),    TBillSectionDefaults(dtTWAtts),
                TBillSectionDefaults(dtCostsAtts)}
{
}

const TBillSectionDefaults* TBillExportOptions::SectionDefaults(TkrDataType DataType, TPartyPosition Position) const
{
    if (DataType == dtProcStepAtts)
        return &DefaultProcProperties();
    if (DataType == dtDocuments)
        return &DefaultDocsProperties();
    if (DataType == dtTWAtts)
        return &DefaultTWProperties();
    if (DataType == dtCostsAtts)
        return &DefaultCostsProperties();
    if (!IsPartyWorkDataType(DataType))
        return nullptr;
    switch (Position) {
    case ppPartySection: return &DefaultPartyWorkProperties();
    case ppAfterProc: return &DefaultPartyAfterProcProperties();
    case ppAfterDocuments: return &DefaultPartyAfterDocumentsProperties();
    case ppAfterTW: return &DefaultPartyAfterTWProperties();
    case ppAfterWorkDone: return &DefaultPartyAfterWorkDoneProperties();
    case ppAfterDisbs: return &DefaultPartyAfterDisbsProperties();
    case ppAfterSF: return &DefaultPartyAfterSFProperties();
    case ppAfterCosts: return &DefaultPartyAfterCostsProperties();
    case ppBeforeProc: return &DefaultPartyBeforeProcProperties();
    default: return nullptr;
    }
}

const TBillExportOptions& BillExportOptions()
{
    static const TBillExportOptions Headless;
    const TBillExportOptions* Installed = InstalledBillExportOptions.load(std::memory_order_acquire);
    return Installed ? *Installed : Headless;
}

namespace kr {

const TBillExportOptions* InstallBillExportOptions(const TBillExportOptions* Options)
{
    return InstalledBillExportOptions.exchange(Options, std::memory_order_acq_rel);
}

} // namespace kr
