// The disbursement report templates: a document in up to three sections
// (counsel's fees, experts' fees, other disbursements) whose columns come
// from the column sets of the current bill's report. Written as RTF (one
// table per section) or as a workbook (one sheet per section).
//
// TCustomDisbursementReport fixes the page frame, the column layout, the
// cell texts and values and the row writers; its subclasses say through the
// hooks which lines each section holds and which totals it prints. The
// standard report lists the three lists of the report's schedules; the
// e-bill disbursement schedule overrides every hook and calls the same
// protected row writers.
#pragma once

#include "core/framework/currency.h"
#include "export/model/exportingtemplate.h"
#include "export/model/exporttypes.h"
#include "forms/report.h"
#include "writers/workbook.h"

#include <QtCore/QString>

class TExportPhrase;
class TExportingSchItem;
class TkrXLSEngine;

class TCustomDisbursementReport : public TExportingTemplate
{
public:
    // The page width the RTF columns are laid out on, in twips.
    static constexpr int32_t UsableWidth = 16000;
    // An expandable column is never narrower.
    static constexpr int32_t MinExpandableWidth = 1000;

    TCustomDisbursementReport(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                              bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                              TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool IsDisbursementReport() const override { return true; }
    // A4 landscape, Arial 10, margins of 283 twips, cell padding 100.
    void DefaultValues() override;
    // The report options' header and footer evaluated on Doc, then the
    // base's page settings.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    // One section: the title, the enabled sets' sections, the program line;
    // the section is ended also when a writer throws.
    void RTFExport(TExportingDocument* Doc) override;
    // One sheet per enabled set.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;
    // Both fundings wanted; a report's schedules not grouped by phase.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // No court heading.
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}
    TExportTemplateKind ExportTemplateKind() const override;

    // --- Hooks
    virtual void RTFCounsel(TExportingDocument* Doc) = 0;
    virtual void XLSCounsel(TExportingDocument* Doc) = 0;
    virtual void RTFExpert(TExportingDocument* Doc) = 0;
    virtual void XLSExpert(TExportingDocument* Doc) = 0;
    virtual void RTFOtherDisbs(TExportingDocument* Doc) = 0;
    virtual void XLSOtherDisbs(TExportingDocument* Doc) = 0;
    virtual Currency CounselTotal(TExportingDocument* Doc) = 0;
    virtual Currency CounselVATTotal(TExportingDocument* Doc) = 0;
    virtual Currency CounselGrossTotal(TExportingDocument* Doc) = 0;
    virtual Currency CounselSFTotal(TExportingDocument* Doc);
    virtual Currency CounselSFVATTotal(TExportingDocument* Doc);
    virtual Currency ExpertTotal(TExportingDocument* Doc) = 0;
    virtual Currency ExpertVATTotal(TExportingDocument* Doc) = 0;
    virtual Currency ExpertGrossTotal(TExportingDocument* Doc) = 0;
    virtual Currency OtherDisbsTotal(TExportingDocument* Doc) = 0;
    virtual Currency OtherDisbsVATTotal(TExportingDocument* Doc) = 0;
    virtual Currency OtherDisbsGrossTotal(TExportingDocument* Doc) = 0;
    // A column's text for a line (plain text; the writer escapes it).
    virtual QString FieldText(TDisbReportFieldType Field, TExportWorkType Section, TExportingSchItem* Line);
    // A column's workbook value for a line: texts plain, money as numbers.
    virtual kr::TXLValue FieldValue(TDisbReportFieldType Field, TExportWorkType Section, TExportingSchItem* Line);
    // RTF of the title; empty here.
    virtual QString ReportTitle(TExportingDocument* Doc);
    // Whether the column is shown: never the success-fee columns here,
    // otherwise as the set says.
    virtual bool FieldEnabled(TExportingDocument* Doc, const TFieldItem* Column, TExportWorkType Section);

    // The report whose column sets the export under way uses (not owned).
    TReport* Report() const { return FReport; }

protected:
    // FReport := the current bill's report; false without a current bill.
    bool FindReportSettings();
    // The section's column set of FReport; null for another work type.
    TDisbFields* SectionFields(TExportWorkType Section) const;
    // The phrase of the section's heading.
    TExportPhrase* SectionPhrase(TExportWorkType Section) const;
    // A phrase evaluated for Doc.
    QString Evaluate(const TExportPhrase* Phrase, TExportingDocument* Doc);

    // --- RTF rows (every one does nothing for another work type)
    // The heading row (when its phrase gives text) and the column headings.
    void RTFSectionHeading(TExportingDocument* Doc, TExportWorkType Section);
    void RTFLine(TExportingDocument* Doc, TExportWorkType Section, TExportingSchItem* Line);
    // The totals row, without a label.
    void RTFTotals(TExportingDocument* Doc, TExportWorkType Section);
    // The cells of a row: kind 0 heading and line rows, 2 the totals row.
    void DefineColumnCells(TExportingDocument* Doc, TExportWorkType Section, int RowKind);
    // One column's cell when it is shown and fits; border widths 0 for
    // the writer's thin line, -1 for none.
    void DefineColumnCell(TExportingDocument* Doc, TFieldItem* Column, int32_t Left, int32_t Right, int32_t Top,
                          int32_t Bottom, TExportWorkType Section);
    // Ends a row 100 twips in.
    void EndRow();
    static QString CheckMarkStr(bool Flag);

    // --- Workbook rows
    // Title (when there is one) and heading rows, then the column headings
    // on the row left in Row.
    void XLSSectionHeading(TExportingDocument* Doc, TExportWorkType Section, int& Row);
    void XLSLine(TExportingDocument* Doc, TExportingSchItem* Line, TExportWorkType Section, int& Row);
    // SUM formulas under the money columns; nothing when FirstLineRow < 0.
    void XLSTotals(TExportingDocument* Doc, TExportWorkType Section, int& Row, int FirstLineRow);
    // The sheet column of the field when it is shown; 0 for another work
    // type.
    int XLSColumnOf(TDisbReportFieldType Field, TExportingDocument* Doc, TExportWorkType Section);
    void PrepareWorkbook();
    void SetupWorkbookStyles();
    void PrepareSheet(const QString& Name, int Number, int32_t Width);
    void SetSheetPrintOptions(bool Narrow);

    int32_t FLastPos = 0;
    TReport* FReport = nullptr;

private:
    // The writer cell of one workbook column of a line.
    void XLSCell(int Col, int Row, const kr::TXLValue& Value, const QString& Format, TXLSHorizontalAlignment HAlign,
                 bool Bold, TXLSLineType Border, const QString& Notes = QString());
};

// The report users produce: the three lists of the report's one part.
class TDisbursementReport : public TCustomDisbursementReport
{
public:
    TDisbursementReport(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                        bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                        TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void RTFCounsel(TExportingDocument* Doc) override;
    void XLSCounsel(TExportingDocument* Doc) override;
    void RTFExpert(TExportingDocument* Doc) override;
    void XLSExpert(TExportingDocument* Doc) override;
    void RTFOtherDisbs(TExportingDocument* Doc) override;
    void XLSOtherDisbs(TExportingDocument* Doc) override;
    Currency CounselTotal(TExportingDocument* Doc) override;
    Currency CounselVATTotal(TExportingDocument* Doc) override;
    Currency CounselGrossTotal(TExportingDocument* Doc) override;
    Currency ExpertTotal(TExportingDocument* Doc) override;
    Currency ExpertVATTotal(TExportingDocument* Doc) override;
    Currency ExpertGrossTotal(TExportingDocument* Doc) override;
    Currency OtherDisbsTotal(TExportingDocument* Doc) override;
    Currency OtherDisbsVATTotal(TExportingDocument* Doc) override;
    Currency OtherDisbsGrossTotal(TExportingDocument* Doc) override;
    // The base's, and "X" or nothing for exclusion and attention.
    QString FieldText(TDisbReportFieldType Field, TExportWorkType Section, TExportingSchItem* Line) override;
    kr::TXLValue FieldValue(TDisbReportFieldType Field, TExportWorkType Section, TExportingSchItem* Line) override;
    // The report options' heading phrase.
    QString ReportTitle(TExportingDocument* Doc) override;
    // Never the item number.
    bool FieldEnabled(TExportingDocument* Doc, const TFieldItem* Column, TExportWorkType Section) override;

private:
    // The section's list of the report's one part; null when the document
    // is no report or its schedules do not hold exactly one part.
    TExportingList* SectionList(TExportingDocument* Doc, TExportWorkType Section) const;
    void RTFSection(TExportingDocument* Doc, TExportWorkType Section);
    void XLSSection(TExportingDocument* Doc, TExportWorkType Section);
};

namespace kr {
// "TDisbursementReport" in the template classes.
void RegisterDisbursementReportClasses();
} // namespace kr
