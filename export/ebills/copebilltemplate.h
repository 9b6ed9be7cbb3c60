// The Court of Protection electronic bill: a bill of costs for work done
// for a protected party, sent to the costs office as a workbook filled
// from the shipped "COP-E Template.xlsx" (its "-P" variant for a
// spreadsheet preview) or as an RTF print version of thirteen landscape
// sections whose last, the final costs certificate, is portrait.
//
// A sibling of the Precedent S base: it shares the workbook template's
// formats and the page helpers, but has its own sheets and pages and never
// writes an XML bill. The sheet writers are in copsheets.cpp, the print
// version's pages in coppages.cpp, the three summaries of both in
// copsummaries.cpp.
#pragma once

#include "export/billmodel/ebilltemplates.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

class TJBill;
class TkrXLSFormat;

class TCOPEBillTemplate : public TXLSXTemplate
{
public:
    TCOPEBillTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                      bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                      TGridObject* aParent = nullptr);
    ~TCOPEBillTemplate() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The workbook sheets the writers fill, by their number in the shipped
    // workbook.
    enum TCOPSheet : int32_t {
        csFrontSheet = 1,
        csBackground = 2,
        csParties = 3,
        csFeeEarners = 4,
        csParts = 5,
        csBillDetail = 6,
        csBillSummary = 7,
        csActivitySummary = 8,
        csCommsSummary = 9,
        csGradeSummary = 10,
        csCertificates = 11,
        csFinalCertificate = 13,
    };

    // ---- Overrides of the bases ----------------------------------------
    void DefaultValues() override;
    // The header and footer phrases evaluated on the document.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // Only clears the XML document: this bill has no XML form.
    void BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual) override;
    // The print version in one section, the final costs certificate in a
    // portrait one of its own; the section is closed also when a page
    // writer throws, and the error goes on.
    void RTFExport(TExportingDocument* Doc) override;
    void XLSExport(TExportingDocument* Doc, bool Preview) override;
    // One zoom factor per tab of the spreadsheet preview.
    QList<double> PreviewInfo() const override;
    QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) override;

    // ---- Texts and colours -------------------------------------------------
    virtual QString VersionText() const { return QStringLiteral("v2.1"); }
    virtual void BuildRTFBill(TJBill* Doc);
    // The header rows of the print version's tables (by table number), of
    // its parties table, and the description cell of a limitation line.
    virtual TColor HeaderShading(TJBill* Doc, int32_t Table) const;
    virtual TColor PartiesHeaderShading(TJBill* Doc) const;
    virtual TColor LimitationShading(TJBill* Doc) const;
    // The fill of the costs officer's allowed VAT cells.
    static void SetAllowedFill(TkrXLSFormat& F);
    // The fill of the final costs certificate's cells that link to the
    // front sheet: the workbook theme's fourth accent, lightened.
    static void SetLinkedCellFill(TkrXLSFormat& F);
    // The name of the first sheet, which the certificate's links name.
    static QString FrontSheetName();

    // ---- Sheet writers (each makes its sheet active first) ------------------
    virtual void ExportMatterXLS(TJBill* Doc);
    virtual void ExportBackgroundXLS(TJBill* Doc);
    virtual void ExportPartiesXLS(TJBill* Doc);
    virtual void ExportFeeEarnersXLS(TJBill* Doc);
    virtual void ExportPartsXLS(TJBill* Doc);
    virtual void ExportBillDetailXLS(TJBill* Doc);
    virtual void ExportBillSummaryXLS(TJBill* Doc);
    virtual void ExportActivitySummaryXLS(TJBill* Doc);
    virtual void ExportCommsSummaryXLS(TJBill* Doc);
    virtual void ExportGradeSummaryXLS(TJBill* Doc);
    virtual void ExportCertificatesXLS(TJBill* Doc);
    virtual void ExportFinalCertificateXLS(TJBill* Doc);

    // The next field of a list of parties' statuses and names each ended by
    // "|", taken off the front of the list; with no "|" left, the rest.
    static QString NextPartyField(QString& Parties);

    // ---- Print-version pages (each but the first on a new page) -------------
    virtual void ExportMatterRTF(TJBill* Doc);
    virtual void ExportBackgroundRTF(TJBill* Doc);
    virtual void ExportPartiesRTF(TJBill* Doc);
    virtual void ExportFeeEarnersRTF(TJBill* Doc);
    virtual void ExportPartsRTF(TJBill* Doc);
    virtual void ExportBillDetailRTF(TJBill* Doc);
    virtual void ExportBillSummaryRTF(TJBill* Doc);
    virtual void ExportActivitySummaryRTF(TJBill* Doc);
    virtual void ExportCommsSummaryRTF(TJBill* Doc);
    virtual void ExportGradeSummaryRTF(TJBill* Doc);
    virtual void ExportCertificatesRTF(TJBill* Doc);
    virtual void ExportFrontSheetRTF(TJBill* Doc);
    virtual void ExportFinalCertificateRTF(TJBill* Doc);

    // ---- Where the front sheet's values stand ("D5"), for the links of the
    // final costs certificate; set by ExportMatterXLS.
    const QString& ClaimNoCell() const { return FClaimNoCell; }
    const QString& SCCORefCell() const { return FSCCORefCell; }
    const QString& PatientCell() const { return FPatientCell; }
    const QString& SolicitorNameCell() const { return FSolicitorNameCell; }
    const QString& SolicitorAddressCell() const { return FSolicitorAddressCell; }
    const QString& SolicitorRefCell() const { return FSolicitorRefCell; }

protected:
    QString FClaimNoCell;
    QString FSCCORefCell;
    QString FPatientCell;
    QString FSolicitorNameCell;
    QString FSolicitorAddressCell;
    QString FSolicitorRefCell;

private:
    bool FInXLSExport = false;
};

// The short form of the same bill: the bill's work grouped by Court of
// Protection activity (a line a part, fee earner and activity, its
// description counting the items it holds) instead of item by item.
// Everything else is the detailed bill's.
class TCOPEShortFormTemplate : public TCOPEBillTemplate
{
public:
    using TCOPEBillTemplate::TCOPEBillTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The detailed bill's preparation, then the grouping by activity on the
    // document's schedules (which clearing the document resets).
    void SetTemplateVariables(TExportingDocument* Doc) override;
};
