#include "forms/breakdown.h"

#include "core/calc/fixedcosts.h"
#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsphrases.h"

namespace {

// Data versions from which the later settings are stored.
constexpr int BreakdownHideZeroesVersion = 214;
constexpr int BreakdownLegalTeamVersion = 215;
constexpr int BreakdownViewTypeVersion = 218;
constexpr int BreakdownPhaseModeVersion = 227;
constexpr int BreakdownDocsScheduleVersion = 259;
constexpr int BreakdownFixedCostsVersion = 266;

} // namespace

const TkrClassInfo& TBreakdown::StaticClass()
{
    return kr::ClassInfoFor<TBreakdown, TExportingDocument>("TBreakdown");
}
const TkrClassInfo& TBreakdown::ClassType() const { return StaticClass(); }

TBreakdown::TBreakdown(TGridObject* aParent)
    : TExportingDocument(aParent), FFixedCosts(std::make_unique<TFixedCosts>(this))
{
    // A new breakdown starts from the user's last choices.
    const TBreakdownExportOptions& Defaults = BreakdownExportOptions();
    FBlankDisbMark = Defaults.DefaultBlankDisbMark();
    FBlankDisbSeparateSummary = Defaults.DefaultBlankDisbSeparateSummary();
    FBlankDatesToTop = Defaults.DefaultBlankDatesToTop();
    FShowCategories = Defaults.DefaultShowCategories();
    FShowDisbs = Defaults.DefaultShowDisbs();
    FShowParties = Defaults.DefaultShowParties();
    FCDFeeOnSuccessFee = Defaults.DefaultCDFeeOnSuccessFee();
    FSuccessFeeOnSAS = Defaults.DefaultSuccessFeeOnSAS();
    FSuccessFeeOnCostsOfAssessment = Defaults.DefaultSuccessFeeOnCostsOfAssessment();
    FCostsSFInCostsSection = Defaults.DefaultCostsSFInCostsSection();
    FHeaderFooterPageNo = Defaults.DefaultHeaderFooterPageNo();
    FHeaderFooterDate = Defaults.DefaultHeaderFooterDate();
    FHeaderFooterCoName = Defaults.DefaultHeaderFooterCoName();
    FHeaderFooterRef = Defaults.DefaultHeaderFooterRef();
    FHeaderFooterFilename = Defaults.DefaultHeaderFooterFilename();
}

TBreakdown::~TBreakdown() = default;

// Setters

void TBreakdown::SetShowCategories(bool Value) { SetField(FShowCategories, Value); }
void TBreakdown::SetShowParties(bool Value) { SetField(FShowParties, Value); }
void TBreakdown::SetShowDisbs(bool Value) { SetField(FShowDisbs, Value); }
void TBreakdown::SetN260Counsel(TN260Counsel Value) { SetField(FN260Counsel, Value); }
void TBreakdown::SetXLSHideZeroes(bool Value) { SetField(FXLSHideZeroes, Value); }
void TBreakdown::SetN260ABExportFeeEarnerInfo(bool Value) { SetField(FN260ABExportFeeEarnerInfo, Value); }
void TBreakdown::SetN260ABGradeUseCategory(TGradeCategoryType Value) { SetField(FN260ABGradeUseCategory, Value); }
void TBreakdown::SetN260ABLTMSort(TLTMSortType Value) { SetField(FN260ABLTMSort, Value); }
void TBreakdown::SetN260ABViewType(TXLSViewType Value) { SetField(FN260ABViewType, Value); }
void TBreakdown::SetN260ABPhaseMode(uint8_t Value) { SetField(FN260ABPhaseMode, Value); }
void TBreakdown::SetN260DocsSchedule(bool Value) { SetField(FN260DocsSchedule, Value); }

// Persistence

void TBreakdown::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TExportingDocument::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "ShowCategories", FShowCategories);
    TransferBoolean(ToXML, Node, "ShowDisbs", FShowDisbs);
    TransferBoolean(ToXML, Node, "ShowParties", FShowParties);
    TransferByte(ToXML, Node, "N260Counsel", FN260Counsel);
    // A file older than a setting keeps the default the document was made with.
    const int Version = kr::Streaming().StreamingVersion();
    if (Version >= BreakdownHideZeroesVersion)
        TransferBoolean(ToXML, Node, "XLSHideZeroes", FXLSHideZeroes);
    if (Version >= BreakdownLegalTeamVersion) {
        TransferBoolean(ToXML, Node, "N260ABExportFeeEarnerInfo", FN260ABExportFeeEarnerInfo);
        TransferByte(ToXML, Node, "N260ABGradeUseCategory", FN260ABGradeUseCategory);
        TransferByte(ToXML, Node, "N260ABLTMSort", FN260ABLTMSort);
    }
    if (Version >= BreakdownViewTypeVersion) {
        // The view type has no fixed width: a byte it does not know reads as
        // the normal view rather than as a value outside the type.
        uint8_t View = static_cast<uint8_t>(FN260ABViewType);
        TransferByte(ToXML, Node, "N260ABViewType", View);
        if (!ToXML)
            FN260ABViewType = View <= xvtPageBreak ? static_cast<TXLSViewType>(View) : xvtNormal;
    }
    if (Version >= BreakdownPhaseModeVersion)
        TransferByte(ToXML, Node, "N260ABPhaseMode", FN260ABPhaseMode);
    if (Version >= BreakdownDocsScheduleVersion)
        TransferBoolean(ToXML, Node, "N260DocsSchedule", FN260DocsSchedule);
    if (Version >= BreakdownFixedCostsVersion)
        FFixedCosts->XMLTransfer(ToXML, FindTransferNode(Node, "FixedCosts", -1));
}

void TBreakdown::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TExportingDocument::LoadFromStream(FS, Version);
    if (Version >= 108) {
        FShowCategories = StreamReadBoolean(FS);
        FShowDisbs = StreamReadBoolean(FS);
        FShowParties = StreamReadBoolean(FS);
    }
    // A switch of those versions that nothing reads any more.
    if (Version >= 110)
        StreamReadBoolean(FS);
    if (Version >= 168)
        FN260Counsel = static_cast<TN260Counsel>(StreamReadInteger(FS) & 0xFF);
}
