// The per-bill export choices: what the "Create Bill" command produces for
// one bill. For each of thirteen kinds of export document a switch (export
// it or not) and the chosen templates of that kind, two switches that put the
// front sheet and the schedule inside the bill document, and the file types
// to write. The bill owns one and saves it in the case file under its node
// "ExportOptions".
//
// The bill phrases and layout options (export/options/billexportoptions.h)
// bear the same class name in the global namespace; these choices live in
// the namespace of their own unit and are registered as "TBillExportOptions".
#pragma once

#include "core/framework/krobj.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace krBillExportOptions {

class TBillExportOptions : public TKRPersistent
{
public:
    // Construction: every switch off and every text empty, except the two
    // with-bill switches and RTF files, which are on.
    explicit TBillExportOptions(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The switches of the document kinds
    bool CasePlan() const { return FCasePlan; }
    void SetCasePlan(bool Value) { SetField(FCasePlan, Value); }
    bool Breakdown() const { return FBreakdown; }
    void SetBreakdown(bool Value) { SetField(FBreakdown, Value); }
    bool Bill() const { return FBill; }
    void SetBill(bool Value) { SetField(FBill, Value); }
    bool CLAIM1() const { return FCLAIM1; }
    void SetCLAIM1(bool Value) { SetField(FCLAIM1, Value); }
    bool NOC() const { return FNOC; }
    void SetNOC(bool Value) { SetField(FNOC, Value); }
    bool Misc() const { return FMisc; }
    void SetMisc(bool Value) { SetField(FMisc, Value); }
    bool Report() const { return FReport; }
    void SetReport(bool Value) { SetField(FReport, Value); }
    bool Schedule() const { return FSchedule; }
    void SetSchedule(bool Value) { SetField(FSchedule, Value); }
    bool FrontSheet() const { return FFrontSheet; }
    void SetFrontSheet(bool Value) { SetField(FFrontSheet, Value); }
    bool FrontSheetWithBill() const { return FFrontSheetWithBill; }
    void SetFrontSheetWithBill(bool Value) { SetField(FFrontSheetWithBill, Value); }
    bool ScheduleWithBill() const { return FScheduleWithBill; }
    void SetScheduleWithBill(bool Value) { SetField(FScheduleWithBill, Value); }
    // The legal-aid schedule's switch and text are stored as given, without
    // marking the file changed.
    bool CLSSchedule() const { return FCLSSchedule; }
    void SetCLSSchedule(bool Value) { FCLSSchedule = Value; }
    bool CostsBudget() const { return FCostsBudget; }
    void SetCostsBudget(bool Value) { SetField(FCostsBudget, Value); }
    bool JBill() const { return FJBill; }
    void SetJBill(bool Value) { SetField(FJBill, Value); }
    bool JBillSchedule() const { return FJBillSchedule; }
    void SetJBillSchedule(bool Value) { SetField(FJBillSchedule, Value); }

    // The file types
    bool FileTypeXLS() const { return FFileTypeXLS; }
    void SetFileTypeXLS(bool Value) { SetField(FFileTypeXLS, Value); }
    bool FileTypePDF() const { return FFileTypePDF; }
    void SetFileTypePDF(bool Value) { SetField(FFileTypePDF, Value); }
    bool FileTypeRTF() const { return FFileTypeRTF; }
    void SetFileTypeRTF(bool Value) { SetField(FFileTypeRTF, Value); }

    // The template texts: names separated by ", ", optionally in [ ].
    const QString& CasePlanTemplate() const { return FCasePlanTemplate; }
    void SetCasePlanTemplate(const QString& Value) { SetField(FCasePlanTemplate, Value); }
    const QString& BreakdownTemplate() const { return FBreakdownTemplate; }
    void SetBreakdownTemplate(const QString& Value) { SetField(FBreakdownTemplate, Value); }
    const QString& BillTemplate() const { return FBillTemplate; }
    void SetBillTemplate(const QString& Value) { SetField(FBillTemplate, Value); }
    const QString& CLAIM1Template() const { return FCLAIM1Template; }
    void SetCLAIM1Template(const QString& Value) { SetField(FCLAIM1Template, Value); }
    const QString& NOCTemplate() const { return FNOCTemplate; }
    void SetNOCTemplate(const QString& Value) { SetField(FNOCTemplate, Value); }
    const QString& ReportTemplate() const { return FReportTemplate; }
    void SetReportTemplate(const QString& Value) { SetField(FReportTemplate, Value); }
    const QString& MiscTemplate() const { return FMiscTemplate; }
    void SetMiscTemplate(const QString& Value) { SetField(FMiscTemplate, Value); }
    const QString& ScheduleTemplate() const { return FScheduleTemplate; }
    void SetScheduleTemplate(const QString& Value) { SetField(FScheduleTemplate, Value); }
    const QString& FrontSheetTemplate() const { return FFrontSheetTemplate; }
    void SetFrontSheetTemplate(const QString& Value) { SetField(FFrontSheetTemplate, Value); }
    const QString& CLSScheduleTemplate() const { return FCLSScheduleTemplate; }
    void SetCLSScheduleTemplate(const QString& Value) { FCLSScheduleTemplate = Value; }
    const QString& CostsBudgetTemplate() const { return FCostsBudgetTemplate; }
    void SetCostsBudgetTemplate(const QString& Value) { SetField(FCostsBudgetTemplate, Value); }
    const QString& JBillTemplate() const { return FJBillTemplate; }
    void SetJBillTemplate(const QString& Value) { SetField(FJBillTemplate, Value); }
    const QString& JBillScheduleTemplate() const { return FJBillScheduleTemplate; }
    void SetJBillScheduleTemplate(const QString& Value) { SetField(FJBillScheduleTemplate, Value); }

    // The list readers: clear the list, then fill it with the kind's names.
    void BillTemplates(QStringList& List) const;
    void Claim1Templates(QStringList& List) const;
    void CasePlanTemplates(QStringList& List) const;
    void BreakdownTemplates(QStringList& List) const;
    void NOCTemplates(QStringList& List) const;
    void ReportTemplates(QStringList& List) const;
    void MiscTemplates(QStringList& List) const;
    void ScheduleTemplates(QStringList& List) const;
    void CLSScheduleTemplates(QStringList& List) const;
    void CostsBudgetTemplates(QStringList& List) const;
    void JBillTemplates(QStringList& List) const;
    void JBillScheduleTemplates(QStringList& List) const;
    // The names equal to "Front Sheet" (ignoring case) first, then the rest,
    // each group in its order.
    void FrontSheetTemplates(QStringList& List) const;
    // Appends the names of a template text to the list (without clearing
    // it): one enclosing "[" and "]" dropped, then split at each ", ".
    static void ParseTemplates(QStringList& List, const QString& Text);

    // Copying and merging (the two with-bill switches keep their values)
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // Templates renamed since they were saved, after every transfer.
    void RenameTransferredTemplates();
    // Templates of earlier generations, after the older tagged form.
    void RenameLegacyTemplates();

    bool FCasePlan = false;
    bool FBreakdown = false;
    QString FCasePlanTemplate;
    QString FBreakdownTemplate;
    bool FBill = false;
    QString FBillTemplate;
    bool FCLAIM1 = false;
    QString FCLAIM1Template;
    bool FNOC = false;
    bool FMisc = false;
    QString FNOCTemplate;
    bool FReport = false;
    QString FMiscTemplate;
    QString FReportTemplate;
    bool FSchedule = false;
    QString FScheduleTemplate;
    bool FFrontSheet = false;
    QString FFrontSheetTemplate;
    bool FFrontSheetWithBill = true;
    bool FScheduleWithBill = true;
    bool FCLSSchedule = false;
    QString FCLSScheduleTemplate;
    bool FCostsBudget = false;
    QString FCostsBudgetTemplate;
    bool FJBill = false;
    QString FJBillTemplate;
    bool FFileTypeXLS = false;
    bool FFileTypePDF = false;
    bool FFileTypeRTF = true;
    QString FJBillScheduleTemplate;
    bool FJBillSchedule = false;
};

} // namespace krBillExportOptions
