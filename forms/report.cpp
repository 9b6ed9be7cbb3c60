/*
 * Builds the disbursement report's three column sets from one fixed catalogue, works out how wide
 * each shown column is, and moves the settings in and out of saved cases. The report owns a set
 * for each section, and each set owns one item per column type, filled with defaults on
 * construction so that loading only overwrites what a file holds. Widths are settled with the
 * exporting template: it decides which columns show, and the expandable ones divide what the fixed
 * ones leave. XML transfer runs in both directions through the same code, while the older stream
 * format is only read here. Both formats depend on version gates, and the stream also on its exact
 * reading order.
 */
#include "forms/report.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "forms/disbreport.h"
#include "forms/reportschedules.h"

#include <cmath>

namespace {

// The column catalogue, in the order the reports write the columns.
struct ReportColumn
{
    TDisbReportFieldType Type;
    // Names the column's node in the XML, so changing a key cuts the column off from settings
    // already saved under the old one.
    const char* Key;
    // Not unique: drftTotal and drftTotalFormula are both headed "Total", so identify a column by
    // Type or Key.
    const char* Header;
    // Shown at first in the counsel, experts and other-disbursements sets.
    bool OnCounsel, OnExperts, OnOthers;
    // For an expandable column this is a weight rather than a final width: 4500 beside 2500 takes
    // 4500/7000 of the free room.
    int32_t Width;
    TFieldWidthType WidthType;
    // In 1/256 of a character, so 3264 is 12.75 characters.
    int32_t XLSWidth;
    int32_t Order;
};

// Row position is not the enum value: drftDate is 0 but stands in row 1. The sets index their
// items by enum value, so go through Type and never use a row number as a column type.
constexpr ReportColumn ReportColumns[DisbReportFieldCount] = {
    {drftItemNo, "ItemNo", "Item No.", false, false, false, 1000, fwtAbsolute, 2000, 0},
    {drftDate, "Date", "Date", false, true, true, 1500, fwtAbsolute, 3264, 1},
    {drftDescription, "Description", "Description", true, true, true, 4500, fwtExpandable, 10432, 2},
    {drftAmount, "Amount", "Amount", true, true, true, 1500, fwtAbsolute, 3264, 3},
    {drftVAT, "VAT", "VAT", true, true, true, 1500, fwtAbsolute, 3008, 4},
    {drftTotal, "Total", "Total", false, false, false, 1500, fwtAbsolute, 3264, 5},
    {drftTotalFormula, "TotalFormula", "Total", false, false, false, 1500, fwtAbsolute, 3264, 6},
    {drftCounselSF, "CounselSF", "SF", true, true, true, 1500, fwtAbsolute, 3264, 7},
    {drftCounselSFVAT, "CounselSFVAT", "SF VAT", true, true, true, 1500, fwtAbsolute, 3008, 8},
    {drftPayee, "Payee", "Payee", true, false, false, 2500, fwtExpandable, 5312, 9},
    {drftInvoiceNo, "InvoiceNo", "Invoice No.", false, true, true, 1750, fwtExpandable, 3264, 10},
    {drftInvoiceDate, "InvoiceDate", "Inv. Date", false, false, false, 1500, fwtAbsolute, 3264, 11},
    {drftDatePaid, "DatePaid", "Date Paid", false, false, false, 1500, fwtAbsolute, 3264, 12},
    {drftPhase, "Phase", "Phase", false, false, false, 1750, fwtAbsolute, 5312, 13},
    {drftTask, "Task", "Task", false, false, false, 1750, fwtAbsolute, 5312, 14},
    {drftExpense, "Expense", "Expense", false, false, false, 1750, fwtAbsolute, 5312, 15},
    {drftExcluded, "Excluded", "Excl.", false, false, false, 850, fwtAbsolute, 1472, 16},
    {drftEstimated, "Estimated", "Est.", true, true, true, 850, fwtAbsolute, 1472, 17},
    {drftDrawAttention, "DrawAttention", "Attn.", false, false, false, 850, fwtAbsolute, 1472, 18},
    {drftPaid, "Paid", "Paid", true, true, true, 850, fwtAbsolute, 1472, 19},
    {drftInvoice, "Invoice", "Inv.", true, true, true, 850, fwtAbsolute, 1472, 20},
    {drftReceipt, "Receipt", "Rcpt.", true, true, true, 850, fwtAbsolute, 1472, 21},
};

// Searches by Type because rows are in report order, not enum order. The item number row is the
// fallback for a type the catalogue does not list, so the result is always a valid reference.
const ReportColumn& ReportColumnOf(TDisbReportFieldType Type)
{
    for (const ReportColumn& Column : ReportColumns)
        if (Column.Type == Type)
            return Column;
    return ReportColumns[0];
}

// The columns stored before the set's own switches, in stored order; the
// later ones follow them one gate at a time.
constexpr TDisbReportFieldType ReportFirstStoredColumns[] = {
    drftVAT,     drftDate,     drftInvoiceNo, drftEstimated,   drftPayee,
    drftPaid,    drftExcluded, drftAmount,    drftReceipt,     drftDescription,
    drftDatePaid, drftInvoice, drftInvoiceDate, drftDrawAttention,
};

// Data versions above which the later columns and options are stored.
constexpr int ReportTaskVersion = 260;
// These limits are compared with ">", so the first version holding the data is one higher: 262 for
// ShowFGF, 263 for the item number, 265 for counsel's success fee and 273 for the totals.
constexpr int ReportShowFGFVersion = 261;
constexpr int ReportItemNoVersion = 262;
constexpr int ReportCounselSFVersion = 264;
constexpr int ReportTotalVersion = 272;
// Older tagged files: the column sets, and the phase column.
constexpr int ReportTaggedSetsVersion = 89;
// Exclusive, unlike the limit of 89 above, which is tested with "<": version 89 already has the
// column sets, but the phase column starts at 181.
constexpr int ReportTaggedPhaseVersion = 180;

// Evaluated at compile time, so a column moved or added in only one of the two lists stops the
// build instead of putting data under the wrong heading.
constexpr bool ReportCatalogueInColumnOrder()
{
    for (int i = 0; i < DisbReportFieldCount; ++i)
        if (ReportColumns[i].Type != kr::DisbReportColumnOrder[size_t(i)])
            return false;
    return true;
}
static_assert(ReportCatalogueInColumnOrder(), "the catalogue lists the columns in the reports' order");

} // namespace

// TFieldItem

const TkrClassInfo& TFieldItem::StaticClass() { return kr::ClassInfoFor<TFieldItem, TKRPersistent>("TFieldItem"); }
const TkrClassInfo& TFieldItem::ClassType() const { return StaticClass(); }

TFieldItem::TFieldItem(TGridObject* aParent) : TKRPersistent(aParent) {}

void TFieldItem::SetEnabled(bool Value) { SetField(FEnabled, Value); }
void TFieldItem::SetWidth(int32_t Value) { SetField(FWidth, Value); }
void TFieldItem::SetOrder(int32_t Value) { SetField(FOrder, Value); }
void TFieldItem::SetWidthType(TFieldWidthType Value) { SetField(FWidthType, Value); }

void TFieldItem::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "Enabled", FEnabled);
    TransferInteger(ToXML, Node, "Width", FWidth);
    TransferInteger(ToXML, Node, "Order", FOrder);
    TransferByte(ToXML, Node, "WidthType", FWidthType);
    // A width type the program does not know reads as a fixed width.
    if (FWidthType > fwtExpandable)
        FWidthType = fwtAbsolute;
}

void TFieldItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    // Files before version 89 hold no column data, so nothing is consumed and the item keeps its
    // catalogue defaults.
    if (Version < ReportTaggedSetsVersion)
        return;
    FEnabled = StreamReadBoolean(FS);
    FWidth = StreamReadInteger(FS);
    FOrder = StreamReadInteger(FS);
    // Only the low byte counts, but the whole integer must be read to keep the stream in step.
    // Anything other than the expandable value becomes a fixed width.
    const int32_t WidthType = StreamReadInteger(FS) & 0xFF;
    FWidthType = WidthType == fwtExpandable ? fwtExpandable : fwtAbsolute;
}

// Needs the item's parent to be its column set, since an expandable width depends on the other
// columns shown. A fixed column ignores MaxWidth, so a row of many fixed columns can be wider than
// the page.
int32_t TFieldItem::DisplayWidth(TExportingTemplate* Template, int32_t MaxWidth, TExportWorkType WorkType,
                                 TExportingDocument* Doc) const
{
    auto* Report = dynamic_cast<TCustomDisbursementReport*>(Template);
    if (!Report || !Report->FieldEnabled(Doc, this, WorkType))
        return 0;
    if (FWidthType == fwtAbsolute)
        return FWidth;
    const auto* Set = dynamic_cast<const TDisbFields*>(Parent());
    if (!Set)
        return 0;
    // With the default counsel columns all shown, the fixed ones sum to 9400 and the expandable
    // ones to 7000. For a MaxWidth of 15000 the room is 5600, so the description gets 5600 / 7000
    // * 4500 = 3600 and the payee 2000, filling the row exactly.
    int32_t Absolute = 0, Expandable = 0;
    Set->VisibleColumnCalcWidths(Template, Absolute, Expandable, WorkType, Doc);
    // Expandable columns saved with no width leave nothing to share by:
    // each takes the least an expandable column gets.
    if (Expandable <= 0)
        return TCustomDisbursementReport::MinExpandableWidth;
    // When the fixed columns already exceed MaxWidth the room counts as 0, not negative, and each
    // expandable column falls to the minimum.
    const double Room = std::max(0, MaxWidth - Absolute);
    const double Share = std::trunc(Room / double(Expandable) * double(FWidth));
    // Raising a small share to the minimum takes nothing from the other columns, so the row may
    // then exceed MaxWidth.
    return std::max(int32_t(Share), TCustomDisbursementReport::MinExpandableWidth);
}

// TDisbFields

const TkrClassInfo& TDisbFields::StaticClass()
{
    // Made only by its report, with the section it serves.
    static const TkrClassInfo Info{"TDisbFields", &TKRPersistent::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TDisbFields::ClassType() const { return StaticClass(); }

// The items must all exist before the defaults are applied, because DefaultValues dereferences
// every one of them. The set is their parent, which DisplayWidth relies on to find the
// neighbouring columns.
TDisbFields::TDisbFields(TExportWorkType aWorkType, TGridObject* aParent)
    : TKRPersistent(aParent), FWorkType(aWorkType)
{
    for (auto& Field : FFields)
        Field = std::make_unique<TFieldItem>(this);
    DefaultValues(aWorkType == ewtCounselDisb);
}

TDisbFields::~TDisbFields() = default;

void TDisbFields::SetEnabled(bool Value) { SetField(FEnabled, Value); }

// Indexed directly by enum value, so Which must be one of the 22 declared types. The set keeps
// ownership of the item.
TFieldItem* TDisbFields::Field(TDisbReportFieldType Which) const { return FFields[size_t(Which)].get(); }

int TDisbFields::FieldCount() const
{
    // Counts the items' own switches only; a template may still show fewer, as it decides through
    // FieldEnabled.
    int Count = 0;
    for (const auto& Field : FFields)
        if (Field->Enabled())
            ++Count;
    return Count;
}

void TDisbFields::VisibleColumnCalcWidths(TExportingTemplate* Template, int32_t& AbsoluteSum,
                                          int32_t& ExpandableSum, TExportWorkType WorkType,
                                          TExportingDocument* Doc) const
{
    // Zeroed before the template check, so the caller gets defined sums even when the template is
    // no disbursement report.
    AbsoluteSum = ExpandableSum = 0;
    auto* Report = dynamic_cast<TCustomDisbursementReport*>(Template);
    if (!Report)
        return;
    // Uses the same FieldEnabled test as DisplayWidth. If the two differed, the shares would be
    // divided by the wrong total and the columns would no longer fill the row.
    for (const auto& Field : FFields)
        if (Report->FieldEnabled(Doc, Field.get(), WorkType))
            (Field->WidthType() == fwtExpandable ? ExpandableSum : AbsoluteSum) += Field->Width();
}

int32_t TDisbFields::VisibleColumnXLSWidth(TExportingTemplate* Template, TExportWorkType WorkType,
                                           TExportingDocument* Doc) const
{
    auto* Report = dynamic_cast<TCustomDisbursementReport*>(Template);
    if (!Report)
        return 0;
    int32_t Sum = 0;
    for (const auto& Field : FFields)
        if (Field->FieldType() != drftItemNo && Report->FieldEnabled(Doc, Field.get(), WorkType))
            Sum += Field->XLSWidth();
    return Sum;
}

// The section's work type picks the switches, while Counsel affects nothing but the payee heading.
// Headings, spreadsheet widths and field types are set only here, so loading a file leaves them
// alone.
void TDisbFields::DefaultValues(bool Counsel)
{
    FEnabled = true;
    for (const ReportColumn& Column : ReportColumns) {
        TFieldItem& Item = *FFields[size_t(Column.Type)];
        switch (FWorkType) {
        case ewtCounselDisb:
            Item.FEnabled = Column.OnCounsel;
            break;
        case ewtExpert:
            Item.FEnabled = Column.OnExperts;
            break;
        default:
            Item.FEnabled = Column.OnOthers;
            break;
        }
        Item.FWidth = Column.Width;
        Item.FXLSWidth = Column.XLSWidth;
        Item.FOrder = Column.Order;
        Item.FHeader = QString::fromLatin1(Column.Type == drftPayee && Counsel ? "Counsel" : Column.Header);
        Item.FFieldType = Column.Type;
        if (Column.WidthType == fwtExpandable)
            Item.FWidthType = fwtExpandable;
    }
}

void TDisbFields::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    // Used for reading and writing alike, with the catalogue key as the node name.
    auto TransferColumn = [&](TDisbReportFieldType Which) {
        Field(Which)->XMLTransfer(ToXML, FindTransferNode(Node, ReportColumnOf(Which).Key, -1));
    };
    for (TDisbReportFieldType Which : ReportFirstStoredColumns)
        TransferColumn(Which);
    TransferBoolean(ToXML, Node, "Enabled", FEnabled);
    // A stored work type outside the known kinds keeps the set's own.
    const TExportWorkType Own = FWorkType;
    TransferByte(ToXML, Node, "WorkType", FWorkType);
    if (FWorkType > ewtDisb)
        FWorkType = Own;
    TransferColumn(drftPhase);
    // The version comes from the streaming state, not from a parameter. At 264, for example, task,
    // expense and item number are transferred, but the success-fee and total columns are not and
    // keep the values they have.
    const int Version = kr::Streaming().StreamingVersion();
    if (Version > ReportTaskVersion) {
        TransferColumn(drftTask);
        TransferColumn(drftExpense);
    }
    if (Version > ReportItemNoVersion)
        TransferColumn(drftItemNo);
    if (Version > ReportCounselSFVersion) {
        TransferColumn(drftCounselSF);
        TransferColumn(drftCounselSFVAT);
    }
    if (Version > ReportTotalVersion) {
        TransferColumn(drftTotal);
        TransferColumn(drftTotalFormula);
    }
}

// The stream carries no names, so the reads must follow the stored order exactly: fourteen
// columns, the section switch, the work type, then the phase. One read added, dropped or moved
// would shift everything after it. Task, expense, item number, success-fee and total columns are
// not read here and keep their defaults.
void TDisbFields::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    if (Version < ReportTaggedSetsVersion)
        return;
    for (TDisbReportFieldType Which : ReportFirstStoredColumns)
        StreamReadObject(FS, Field(Which), Version);
    FEnabled = StreamReadBoolean(FS);
    const int32_t WorkType = StreamReadInteger(FS) & 0xFF;
    // A value above the last known kind is consumed but ignored, leaving the work type given on
    // construction.
    if (WorkType <= ewtDisb)
        FWorkType = static_cast<TExportWorkType>(WorkType);
    if (Version > ReportTaggedPhaseVersion)
        StreamReadObject(FS, Field(drftPhase), Version);
}

// TReport

const TkrClassInfo& TReport::StaticClass() { return kr::ClassInfoFor<TReport, TExportingDocument>("TReport"); }
const TkrClassInfo& TReport::ClassType() const { return StaticClass(); }

// Schedules and sets are created here and not replaced by any method in this class, so the
// pointers handed out stay valid as long as the report does.
TReport::TReport(TGridObject* aParent) : TExportingDocument(aParent)
{
    FSchedules = std::make_unique<TReportSchedules>(this);
    FCounsel = std::make_unique<TDisbFields>(ewtCounselDisb, this);
    FExpert = std::make_unique<TDisbFields>(ewtExpert, this);
    FOtherDisbs = std::make_unique<TDisbFields>(ewtDisb, this);
}

TReport::~TReport() = default;

TDisbFields* TReport::FieldsFor(TExportWorkType WorkType) const
{
    switch (WorkType) {
    case ewtCounselDisb: return FCounsel.get();
    case ewtExpert: return FExpert.get();
    case ewtDisb: return FOtherDisbs.get();
    default: return nullptr;
    }
}

void TReport::Clear()
{
    TExportingDocument::Clear();
    FSchedules->Clear();
}

// Leaves the schedules filled, unlike Clear, so lines gathered for an export survive a reset.
void TReport::Reset() { TExportingDocument::Reset(); }

// The bill writes its lines straight into the report's own schedules through this pointer;
// ownership stays with the report.
TBillFeedSchedules* TReport::ReportFeedSchedules() const { return FSchedules.get(); }

void TReport::AddReportSuccessFeeDisbs(TDisbursementList* List) { FSchedules->AddSuccessFeeDisbs(List); }

void TReport::SetShowFGF(bool Value) { SetField(FShowFGF, Value); }
void TReport::SetShowCounselSF(bool Value) { SetField(FShowCounselSF, Value); }

bool TReport::HasAppendedPartNarratives() { return true; }
bool TReport::PartNarrativesReplaceNarrative() { return false; }

void TReport::Assign(const TGridItem* Source)
{
    TExportingDocument::Assign(Source);
    // A source of another class still gets the base copy, and the two options then keep their
    // values.
    if (const auto* Other = dynamic_cast<const TReport*>(Source)) {
        FShowFGF = Other->FShowFGF;
        FShowCounselSF = Other->FShowCounselSF;
    }
}

void TReport::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TExportingDocument::XMLTransfer(ToXML, Node);
    FCounsel->XMLTransfer(ToXML, FindTransferNode(Node, "Counsel", -1));
    FExpert->XMLTransfer(ToXML, FindTransferNode(Node, "Expert", -1));
    FOtherDisbs->XMLTransfer(ToXML, FindTransferNode(Node, "OtherDisbs", -1));
    const int Version = kr::Streaming().StreamingVersion();
    if (Version > ReportShowFGFVersion)
        TransferBoolean(ToXML, Node, "ShowFGF", FShowFGF);
    // The same limit as the success-fee columns in the sets, so the option and its columns appear
    // together from version 265.
    if (Version > ReportCounselSFVersion)
        TransferBoolean(ToXML, Node, "ShowCounselSF", FShowCounselSF);
}

void TReport::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TExportingDocument::LoadFromStream(FS, Version);
    if (Version < ReportTaggedSetsVersion)
        return;
    // Counsel, experts, others: the stream order is fixed and differs from the order in which the
    // members are declared. The two counsel options are not read from this format and keep the
    // values they have.
    StreamReadObject(FS, FCounsel.get(), Version);
    StreamReadObject(FS, FExpert.get(), Version);
    StreamReadObject(FS, FOtherDisbs.get(), Version);
}
