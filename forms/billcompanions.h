// The templates that write their parts of a column bill's document beside
// the bill itself: the front sheet (the court heading, then the bill's
// narrative and rates when a bill template is set on it), the back sheet,
// the fee-earner schedule and the separate schedules.
//
// These are the bases of the court-form templates of those kinds. Here they
// write plain paragraphs: enough for a bill to hand them its lines, and for
// the form templates to replace with their own layouts.
#pragma once

#include "export/billmodel/columnbill.h"
#include "export/model/exportingtemplate.h"

#include <QtCore/QString>

class TExportingBill;

class TFrontSheetTemplate : public TExportingTemplate, public TBillFrontSheetWriter
{
public:
    TFrontSheetTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                        bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                        TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The bill template whose narrative and rates go on the sheet;
    // borrowed.
    TColumnBill* BillTemplate() const { return FBillTemplate; }
    void SetBillTemplate(TColumnBill* Value) { FBillTemplate = Value; }

    // The styles and page settings, then, for a bill with a bill template
    // set, the bill's narrative, rates and enhancement texts.
    void RTFExport(TExportingDocument* Doc) override;
    void ExportText(const TRTFText& s, bool Tramlines, TParagraphAlignment Alignment,
                    const QStringList* Notes) override;
    void ExportRatesText(const TRTFText& s, const TRTFText& s2, const QStringList* Notes) override;
    TExportTemplateKind ExportTemplateKind() const override;

private:
    TColumnBill* FBillTemplate = nullptr;
};

class TBackSheetTemplate : public TExportingTemplate
{
public:
    using TExportingTemplate::TExportingTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportTemplateKind ExportTemplateKind() const override;
};

// The base of the schedule templates: a schedule carries no court heading,
// text block or case-party block, and may name the bill template that
// writes it when it is exported alone (its host).
class TSchTemplate : public TExportingTemplate
{
public:
    using TExportingTemplate::TExportingTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The name of the default host bill; empty unless one is stored.
    virtual QString HostBill() const { return FHostBillTemplate; }
    void SetHostBill(const QString& Value) { FHostBillTemplate = Value; }

    void DefaultValues() override;
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}

private:
    QString FHostBillTemplate;
};

// The schedule of fee earners writes itself: it needs no host bill. It
// is written only for a bill whose fee-earner information goes in the
// schedule.
class TFEScheduleTemplate : public TSchTemplate
{
public:
    TFEScheduleTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                        bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                        TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    void RTFExport(TExportingDocument* Doc) override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    TExportTemplateKind ExportTemplateKind() const override;
};

// The documents schedule is written by the bill template it goes with (its
// host), which hands it the schedule's lines; each becomes one row of the
// layout (ExportRow). The four column edges are kept for both layouts.
class TScheduleTemplate : public TSchTemplate, public TBillScheduleWriter
{
public:
    TScheduleTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                      bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                      TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // "Indent=", "Date=", "Description=", "Time=" in centimetres.
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;

    // One schedule row: date, description (with the notes) and time.
    virtual void ExportRow(const TRTFText& Date, const TRTFText& Desc, const TRTFText& Time,
                           const QStringList* Notes) = 0;
    void ExportBlankLine() override;
    // The heading text of a group of lines; the layouts write it.
    void ExportHeading(TExportingSchItem* Ob) override;
    void ExportItem(TExportingBill* Bll, TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore) override;
    void ExportSummaryItem(TExportingSchItem* Ob, bool Amounts, bool BlankLineBefore) override;
    TExportTemplateKind ExportTemplateKind() const override;

    int32_t DateCol() const { return FDateCol; }
    int32_t DescCol() const { return FDescCol; }
    int32_t TimeCol() const { return FTimeCol; }
    int32_t IndentCol() const { return FIndentCol; }

protected:
    TRTFText Evaluate(const TExportPhrase* Phrase, TkrObj* Obj);

    TRTFText FDate;
    TRTFText FDesc;
    TRTFText FTime;
    int32_t FDateCol = 0;
    int32_t FDescCol = 0;
    int32_t FTimeCol = 0;
    int32_t FIndentCol = 0;
};

// The documents schedule as a four-column borderless table.
class TScheduleTableTemplate : public TScheduleTemplate
{
public:
    using TScheduleTemplate::TScheduleTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // A stored host name gives this layout's default for the template's
    // funding; nothing stores one, so the engine's default bill is used.
    QString HostBill() const override;
    void ExportRow(const TRTFText& Date, const TRTFText& Desc, const TRTFText& Time,
                   const QStringList* Notes) override;
    void ExportHeading(TExportingSchItem* Ob) override;
};

// The documents schedule as tabbed paragraphs in the hanging-indent style
// "Schedule".
class TScheduleTradTemplate : public TScheduleTemplate
{
public:
    using TScheduleTemplate::TScheduleTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ApplyStyles() override;
    using TScheduleTemplate::TranslateDataObj;
    TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) override;
    QString HostBill() const override;
    void ExportRow(const TRTFText& Date, const TRTFText& Desc, const TRTFText& Time,
                   const QStringList* Notes) override;
    void ExportHeading(TExportingSchItem* Ob) override;

    int32_t TextLeft = 0;
    int32_t TextRight = 0;
    int32_t TextIndent = 0;
    int32_t TimeRight = 0;
};

namespace kr {
// Registers the schedule classes under their stored names.
void RegisterScheduleTemplateClasses();
} // namespace kr
