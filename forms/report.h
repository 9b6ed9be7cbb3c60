// The disbursement report document: the export document that lists a
// bill's counsel's fees, experts' fees and other disbursements in three
// sections. The case details own exactly one.
//
// It keeps one column set per section (TDisbFields, one TFieldItem per
// possible column: shown or not, nominal width, width type, order) and two
// counsel options, and saves them inside the case details. Headings,
// spreadsheet widths and field types are not saved: they always come from
// the column catalogue.
#pragma once

#include "core/bill/reportfeed.h"
#include "export/model/exportingdocument.h"
#include "export/model/exporttypes.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>

class TExportingTemplate;
class TReportSchedules;

// A column keeps its nominal width, or shares the room the fixed columns
// leave.
enum TFieldWidthType : uint8_t { fwtAbsolute = 0, fwtExpandable = 1 };

// The datum a column shows.
enum TDisbReportFieldType : uint8_t {
    drftDate = 0,
    drftDescription = 1,
    drftAmount = 2,
    drftVAT = 3,
    drftPayee = 4,
    drftInvoiceNo = 5,
    drftInvoiceDate = 6,
    drftDatePaid = 7,
    drftExcluded = 8,
    drftEstimated = 9,
    drftDrawAttention = 10,
    drftPaid = 11,
    drftInvoice = 12,
    drftReceipt = 13,
    drftPhase = 14,
    drftTask = 15,
    drftExpense = 16,
    drftItemNo = 17,
    drftCounselSF = 18,
    drftCounselSFVAT = 19,
    drftTotal = 20,
    drftTotalFormula = 21,
};
inline constexpr int DisbReportFieldCount = 22;

namespace kr {
// The columns in the order every report writes them.
inline constexpr std::array<TDisbReportFieldType, DisbReportFieldCount> DisbReportColumnOrder = {
    drftItemNo,     drftDate,    drftDescription, drftAmount,       drftVAT,      drftTotal,
    drftTotalFormula, drftCounselSF, drftCounselSFVAT, drftPayee,   drftInvoiceNo, drftInvoiceDate,
    drftDatePaid,   drftPhase,   drftTask,        drftExpense,      drftExcluded, drftEstimated,
    drftDrawAttention, drftPaid, drftInvoice,     drftReceipt,
};
} // namespace kr

// One column of a section.
class TFieldItem : public TKRPersistent
{
public:
    explicit TFieldItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // Nominal RTF width in twips.
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value);
    // Spreadsheet column width in 1/256 of a character.
    int32_t XLSWidth() const { return FXLSWidth; }
    // Saved, but the reports place their columns in the catalogue's order.
    int32_t Order() const { return FOrder; }
    void SetOrder(int32_t Value);
    TFieldWidthType WidthType() const { return FWidthType; }
    void SetWidthType(TFieldWidthType Value);
    const QString& Header() const { return FHeader; }
    TDisbReportFieldType FieldType() const { return FFieldType; }
    // Working state of an RTF export: the column fitted on the page.
    // Kept on the item and never saved: rewritten for every row.
    bool RTFExporting() const { return FRTFExporting; }
    void SetRTFExporting(bool Value) { FRTFExporting = Value; }

    // The column's RTF width in twips in a disbursement report template
    // (0 when the template does not show it): an absolute column its
    // width, an expandable one its share of what the shown absolute columns
    // leave of MaxWidth, at least 1000.
    int32_t DisplayWidth(TExportingTemplate* Template, int32_t MaxWidth, TExportWorkType WorkType,
                         TExportingDocument* Doc) const;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    friend class TDisbFields;

    bool FEnabled = true;
    int32_t FWidth = 1000;
    int32_t FXLSWidth = 0;
    int32_t FOrder = 0;
    TFieldWidthType FWidthType = fwtAbsolute;
    QString FHeader;
    TDisbReportFieldType FFieldType = drftDate;
    bool FRTFExporting = true;
};

// The column set of one section.
class TDisbFields : public TKRPersistent
{
public:
    TDisbFields(TExportWorkType aWorkType, TGridObject* aParent);
    ~TDisbFields() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The section served: counsel, experts or other disbursements.
    TExportWorkType WorkType() const { return FWorkType; }
    // Whether the section is produced at all.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The column showing the datum.
    TFieldItem* Field(TDisbReportFieldType Which) const;
    // The number of columns switched on, of all 22.
    int FieldCount() const;
    // The nominal widths of the columns the template shows, absolute and
    // expandable apart; both 0 for a template that is no disbursement
    // report.
    void VisibleColumnCalcWidths(TExportingTemplate* Template, int32_t& AbsoluteSum, int32_t& ExpandableSum,
                                 TExportWorkType WorkType, TExportingDocument* Doc) const;
    // The spreadsheet widths of the columns the template shows, the item
    // number not counted.
    int32_t VisibleColumnXLSWidth(TExportingTemplate* Template, TExportWorkType WorkType,
                                  TExportingDocument* Doc) const;

    // Every column back to the catalogue; Counsel gives the payee column the
    // heading "Counsel".
    void DefaultValues(bool Counsel);

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TExportWorkType FWorkType;
    bool FEnabled = true;
    std::array<std::unique_ptr<TFieldItem>, DisbReportFieldCount> FFields;
};

class TReport : public TExportingDocument, public TReportFeed
{
public:
    explicit TReport(TGridObject* aParent = nullptr);
    ~TReport() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The lines of the export under way (rebuilt for every export).
    TReportSchedules* Schedules() const { return FSchedules.get(); }
    // The column set of a section (counsel, experts, other disbursements);
    // null for another work type.
    TDisbFields* FieldsFor(TExportWorkType WorkType) const;

    // The column sets of the three sections.
    TDisbFields* OtherDisbs() const { return FOtherDisbs.get(); }
    TDisbFields* Counsel() const { return FCounsel.get(); }
    TDisbFields* Expert() const { return FExpert.get(); }
    // Counsel's fees under a fixed-fee step are marked " (FGF/FAS)".
    bool ShowFGF() const { return FShowFGF; }
    void SetShowFGF(bool Value);
    // The success-fee columns of counsel in the reports that offer them.
    bool ShowCounselSF() const { return FShowCounselSF; }
    void SetShowCounselSF(bool Value);

    // Part narratives: the report has no narrative of its own, so any part
    // narrative is appended and none replaces it; no joined texts.
    bool HasAppendedPartNarratives() override;
    bool PartNarrativesReplaceNarrative() override;

    // The base's, then the schedules' (one empty part).
    void Clear() override;
    // The base's only.
    void Reset() override;

    // The bill's feed
    TBillFeedSchedules* ReportFeedSchedules() const override;
    void AddReportSuccessFeeDisbs(TDisbursementList* List) override;

    // Overrides
    // The base copy, then the two options; the column sets stay as they are.
    void Assign(const TGridItem* Source) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TReportSchedules> FSchedules;
    std::unique_ptr<TDisbFields> FOtherDisbs;
    std::unique_ptr<TDisbFields> FCounsel;
    std::unique_ptr<TDisbFields> FExpert;
    bool FShowFGF = false;
    bool FShowCounselSF = false;
};
