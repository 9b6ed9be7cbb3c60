// The electronic bill's disbursement schedule: the e-bill's counsel's fees,
// experts' fees and other disbursements in the disbursement report's
// layout, as RTF or as a workbook with a sheet per section.
//
// It keeps everything of the report but what is listed and with which
// figures: the lines come from the e-bill's one export part, the amount of
// an other disbursement is its after-the-event premium when it has one, and
// counsel's success fee is claimed in the counsel section: in its own
// columns when the report shows them, else as a row of its own under the
// fee it is worked on. Every totals row is the sum of the rows above it, in
// the RTF as in the workbook, so the schedule adds up to what the e-bill
// claims. The rows themselves are the report's protected row writers.
#pragma once

#include <map>
#include <vector>

#include "forms/disbreport.h"

class TJBill;
class TJBillPart;
class TJBillSchedules;
class TJBillSACItem;
class TJBillSchItem;

class TJBillDisbursementSchedule : public TCustomDisbursementReport
{
public:
    // The base's, for the e-bill schedule alone.
    TJBillDisbursementSchedule(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                               bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                               TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The report's defaults, for the e-bill schedule alone.
    void DefaultValues() override;
    // The report's preparation, then the e-bill templates' switches: inter
    // partes only, no routine items, no party grouping, no certificates.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    void RTFCounsel(TExportingDocument* Doc) override { ExportSectionRTF(Doc, ewtCounselDisb); }
    void XLSCounsel(TExportingDocument* Doc) override { ExportSectionXLS(Doc, ewtCounselDisb); }
    void RTFExpert(TExportingDocument* Doc) override { ExportSectionRTF(Doc, ewtExpert); }
    void XLSExpert(TExportingDocument* Doc) override { ExportSectionXLS(Doc, ewtExpert); }
    void RTFOtherDisbs(TExportingDocument* Doc) override { ExportSectionRTF(Doc, ewtDisb); }
    void XLSOtherDisbs(TExportingDocument* Doc) override { ExportSectionXLS(Doc, ewtDisb); }

    // The sums of the rows the section lists; 0 for a document that is no
    // e-bill.
    Currency CounselTotal(TExportingDocument* Doc) override;
    Currency CounselVATTotal(TExportingDocument* Doc) override;
    Currency CounselGrossTotal(TExportingDocument* Doc) override;
    Currency CounselSFTotal(TExportingDocument* Doc) override;
    Currency CounselSFVATTotal(TExportingDocument* Doc) override;
    Currency ExpertTotal(TExportingDocument* Doc) override;
    Currency ExpertVATTotal(TExportingDocument* Doc) override;
    Currency ExpertGrossTotal(TExportingDocument* Doc) override;
    Currency OtherDisbsTotal(TExportingDocument* Doc) override;
    Currency OtherDisbsVATTotal(TExportingDocument* Doc) override;
    Currency OtherDisbsGrossTotal(TExportingDocument* Doc) override;

    // An e-bill line's item number, section amount, total and counsel's
    // success fee; the base's for everything else.
    QString FieldText(TDisbReportFieldType Field, TExportWorkType Section, TExportingSchItem* Line) override;
    kr::TXLValue FieldValue(TDisbReportFieldType Field, TExportWorkType Section, TExportingSchItem* Line) override;
    // "Disbursement Schedule", bold, underlined, 16 points.
    QString ReportTitle(TExportingDocument* Doc) override;
    // Never the excluded and draw-attention marks; counsel's success fee and
    // its VAT in the counsel section exactly when the report shows it.
    bool FieldEnabled(TExportingDocument* Doc, const TFieldItem* Column, TExportWorkType Section) override;

    // What a line claims in the section: counsel's fee, the expert's fee,
    // or the after-the-event premium when above 0, else the disbursement.
    static Currency SectionAmount(const TExportingSchItem* Line, TExportWorkType Section);

protected:
    // One section of the RTF: nothing unless the export part has lines of
    // its kind; the heading, the lines of the work kind, the schedules'
    // totals and an empty paragraph.
    void ExportSectionRTF(TExportingDocument* Doc, TExportWorkType Section);
    // One sheet: the heading always, the lines of the work kind and the sums
    // under them when the e-bill has its part.
    void ExportSectionXLS(TExportingDocument* Doc, TExportWorkType Section);
    // Whether counsel's success fees are rows of their own (the report does
    // not show them in columns).
    bool SuccessFeeRows() const;

private:
    static TJBillSchedules* SchedulesOf(TExportingDocument* Doc);
    // The counsel's fee each counsel line prints, to the penny: counsel's
    // time at an hourly rate leaves fractions of a penny on each line, and
    // the rows of each counsel add up to that counsel's fees rounded once,
    // all of them to the section's fees rounded once.
    static std::map<const TExportingSchItem*, Currency> PrintedCounsel(TExportingDocument* Doc);
    // What a line's row prints as its section amount.
    Currency RowAmount(const TExportingSchItem* Line, TExportWorkType Section) const;
    // The sums of a section's rows.
    struct TSectionSums
    {
        Currency Amount, Vat, SF, SFVat;
    };
    TSectionSums SectionSums(TExportingDocument* Doc, TExportWorkType Section) const;
    // The line whose counsel's success fee the row being written claims
    // (null while a line itself is written).
    TJBillSchItem* FSuccessFeeOf = nullptr;
    // The summarily assessed hearing whose counsel's success fee the row
    // being written claims.
    const TJBillSACItem* FAssessedFeeOf = nullptr;
    // The counsel section's printed fees while it is written.
    std::map<const TExportingSchItem*, Currency> FPrintedCounsel;
    // The summarily assessed hearings whose counsel's fee takes a success
    // fee: the e-bill claims it with counsel's other success fees.
    static std::vector<TJBillSACItem*> AssessedCounselFees(TExportingDocument* Doc);
    // The export part that holds every line; null for another document or
    // before one is made.
    static TJBillPart* ExportPartOf(TExportingDocument* Doc);
};

namespace kr {
// "TJBillDisbursementSchedule" in the class list and the template classes.
void RegisterJBillDisbursementScheduleClass();
} // namespace kr
