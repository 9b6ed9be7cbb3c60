// The base of the legal-aid claim form templates (CLAIM 1 and CLAIM 1A).
//
// A claim form is one RTF section of fixed pages that reproduces the
// authority's printed form: table rows of fixed or configurable cell edges,
// check boxes as named Word form fields and text answers as plain text. The
// base holds what every version shares: the page and font defaults, the 62
// column settings kept in the template's settings file, the preparation of a
// claim for an export, the logo of page 1, and the sections that more than
// one page or version writes (claim type, additional information, counsel's
// fees, debtor's details, schedule of time, expert invoices, joint experts,
// other disbursements and the addendum).
//
// Every writer fetches the export's RTF writer when it starts and writes
// complete rows through it; the claim's values are read, never changed, but
// for the schedules' nature of proceedings, which the tables by part set to
// each part's before writing its lines.
#pragma once

#include "export/model/exportingtemplate.h"
#include "export/model/rtfrows.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <initializer_list>

class TClaim1;
class TCLAIM1Part;
class TCLAIM1SchItem;
class TExportingPart;
class TExportingList;
class TExportingSchItem;
class TkrRTFEngine;

class TClaim1Template : public TExportingTemplate
{
public:
    // --- Construction
    TClaim1Template(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                    bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                    TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- Settings
    void DefaultValues() override;
    void Assign(const TGridItem* Source) override;
    void SaveSettingsToNode(TXmlNode Node) override;
    // A column edge that is not positive or lies beyond the paper keeps its
    // default: the writer would otherwise drop the cell's edge and not its
    // text, and every later cell of the row would slip.
    void LoadSettingsFromNode(TXmlNode Node) override;
    // Version 12 and 13 rules, legal-aid costs only, parts not by phase.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // The page settings with the claim options' header and footer evaluated
    // on Doc. The evaluated texts reach the writer for this export only: the
    // template's own texts and its changed mark stay as they are.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    TExportTemplateKind ExportTemplateKind() const override;

    // The logo of page 1: the two halves of the metafile's hexadecimal text.
    static QString LogoPictureData1();
    static QString LogoPictureData2();
    // The picture group of the logo cell.
    static TRTFText LogoPicture();

    // --- Shared sections (each writes complete rows)
    void ExportClaimTypeBlock(TClaim1* Claim);
    void ExportAdditionalInformation(TClaim1* Claim, int RowsTarget, const QString& PageNo);
    void ExportCounselFees(TClaim1* Claim);
    void ExportDebtorDetails(TClaim1* Claim);
    void ExportScheduleOfTime(TClaim1* Claim);
    // RowCount -1 means 11.
    void ExportExpertInvoices(TClaim1* Claim, int RowCount);
    void ExportJointExperts(TClaim1* Claim);
    void ExportOtherDisbursements(TClaim1* Claim);
    void ExportAddendum(TClaim1* Claim);
    // The account and roll number boxes of the provider's details (rows at
    // left 280), and the letters and telephone calls table: its header and
    // its six rows, two for each kind of routine item.
    void ExportSupplierNumbers(TClaim1* Claim);
    void ExportRoutineRows(TClaim1* Claim, int32_t Left);

    // --- Row writers of the sections
    void ExportAdditionalInfoLine(TCLAIM1SchItem* Line, int Number);
    void ExportAdditionalInfoBlankRow();
    void ExportAdditionalInfoPartHeading(TCLAIM1Part* Part);
    void ExportTimeLine(TCLAIM1SchItem* Line, int Number);
    void ExportBlankTimeLine(TClaim1* Claim);
    void ExportTimePartHeading(TCLAIM1Part* Part);
    void ExportExpertLine(TCLAIM1SchItem* Line);
    void ExportBlankExpertLine();
    void ExportExpertPartHeading(TCLAIM1Part* Part);
    void ExportOtherDisbursementLine(TCLAIM1SchItem* Line);
    void ExportBlankOtherDisbursementLine();
    void ExportOtherDisbursementPartHeading(TCLAIM1Part* Part);
    void ExportRoutineLine(TExportingSchItem* Line, int Index, uint8_t RateClass);
    void ExportProfitCostsLine(TExportingPart* Part);
    void ExportCounselAccountLine(TExportingSchItem* Line);
    void ExportVatBreakdownLine(TExportingSchItem* Line);
    void ExportFixedFeeVatBreakdownLine(TCLAIM1SchItem* Line);

    // --- Column settings: right cell edges in twips from the left margin
    int32_t P4NumberCol = 0, P4FeeEarnerCol = 0, P4DateCol = 0, P4CodeCol = 0, P4AttsCol = 0, P4DocsCol = 0,
            P4HearingCol = 0, P4TravelCol = 0, P4WaitingCol = 0, P4RateCol = 0, P4BasicCol = 0, P4EnhCol = 0,
            P4ClaimCol = 0, P4OfficeCol = 0;
    int32_t P5NumberCol = 0, P5DescriptionCol = 0;
    int32_t P6ExpertGroupCol = 0, P6ExpertTypeCol = 0, P6PriorAuthObtCol = 0, P6HourlyRateCol = 0,
            P6TotalPrepCostCol = 0, P6HourlyRateCourtCol = 0, P6TotalCourtCostsCol = 0, P6TravelTimeCostsCol = 0,
            P6OtherCostsCol = 0, P6NetAmountCol = 0, P6VatAmountCol = 0, P6TotalCostInCVatCol = 0;
    int32_t P6DescriptionCol = 0, P6NetCol = 0, P6VatCol = 0, P6TotalCol = 0, P6OfficeCol = 0;
    int32_t AddendumA = 0, AddendumB = 0, AddendumC = 0, AddendumD = 0, AddendumE = 0, AddendumF = 0,
            AddendumG = 0, AddendumH = 0;
    int32_t P7TextEdgeCol = 0;
    int32_t P7RoutineDescCol = 0, P7RoutineRateCol = 0, P7RoutineNoCol = 0, P7RoutineEnhCol = 0,
            P7RoutineAmountCol = 0;
    int32_t P7ColAcDescCol = 0, P7ColAc1Col = 0, P7ColAc2Col = 0, P7ColAc3Col = 0, P7ColAc4Col = 0,
            P7ColAc5Col = 0;
    int32_t P7ClaimDescCol = 0, P7ClaimNetCol = 0, P7ClaimVatCol = 0;
    int32_t P7ColNoCol = 0, P7ColFeesCol = 0, P7ColVatCol = 0, P7ColTotalCol = 0;
    int32_t P7TableIndent = 0;
    int32_t P7BorderCol = 0;

    // The settings' keys in the order they are stored, each with its field
    // and default (one table for the writer, the reader and the defaults).
    struct TColumnSetting
    {
        const char* Key;
        int32_t TClaim1Template::* Field;
        int32_t Default;
    };
    static const TColumnSetting* ColumnSettings(int& Count);

protected:
    // Ends the form's section on every way out of its pages.
    struct TSectionGuard
    {
        TkrRTFEngine* W;
        ~TSectionGuard();
    };
    // --- Writing helpers for the sections and the pages
    static TkrRTFEngine* RTF();
    // One row: the cells' definitions, their contents, then the row.
    static void Row(const TClaimRow& Options, std::initializer_list<TClaimCell> Cells);
    static void Row(const TClaimRow& Options, const QList<TClaimCell>& Cells);
    // A row of one cell to Edge holding a space, Height -100 unless given.
    static void Spacer(int32_t Left, int32_t Edge, uint8_t Sides, int32_t Height = -100);
    // A named check box and a named text field (its content data text).
    static TRTFText Box(const char* Name, bool Checked);
    static TRTFText Field(const char* Name, const QString& Content);
    // A phrase of the template's options evaluated on Data.
    TRTFText Phrase(const class TExportPhrase* P, class TkrObj* Data);
    // Whether heading rows stand before each part's lines in the tables.
    static bool PartBreak(const TClaim1* Claim);
    // The expert or disbursement lines of every part in order, each part's
    // list chosen by List, with its heading row first when parts are broken
    // and the part has such lines; the rows written.
    int ExportPartLines(TClaim1* Claim, TExportingList* (TCLAIM1Part::*List)() const,
                        void (TClaim1Template::*Heading)(TCLAIM1Part*),
                        void (TClaim1Template::*Line)(TCLAIM1SchItem*));
};

namespace kr {
// The form's version classes registered with the template factory.
void RegisterClaimFormsClasses();
} // namespace kr
