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

    void DefaultValues() override;
    // The description line, with the bill's tramlines and alignment.
    void ExportHeadingTail(TExportingDocument* Doc) override;
    // For an exporting bill: the sheet in a section of its own, with the
    // case file's name in the footer. Anything else gives nothing.
    void RTFExport(TExportingDocument* Doc) override;
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString& s) override;
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}
    void SetTemplateVariables(TExportingDocument* Doc) override;

    virtual void ExportFrontSheet(TExportingDocument* Doc);
    virtual void ExportVATNumber(TExportingDocument* Doc);
    virtual void ExportFundingCertificate(TExportingDocument* Doc);
    // The footer: right-aligned small print of the case file's name.
    virtual QString Footer(TExportingDocument* Doc) const;
    TExportTemplateKind ExportTemplateKind() const override;

protected:
    void WriteText(const QString& s);

private:
    TColumnBill* FBillTemplate = nullptr;
};

// The front sheet as one-, two- and three-cell rows.
class TFrontSheetTableTemplate : public TFrontSheetTemplate
{
public:
    using TFrontSheetTemplate::TFrontSheetTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void ExportText(const TRTFText& s, bool Tramlines, TParagraphAlignment Alignment,
                    const QStringList* Notes) override;
    void ExportRatesText(const TRTFText& s, const TRTFText& s2, const QStringList* Notes) override;
    void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes) override;
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                             const QStringList* Notes) override;
};

// The bundle cover: the draftsman, the court heading, the boxed bundle
// description and the solicitor; case data only, no narrative.
class TBundleSheetTableTemplate : public TFrontSheetTableTemplate
{
public:
    using TFrontSheetTableTemplate::TFrontSheetTableTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void ExportFrontSheet(TExportingDocument* Doc) override;
};

class TBackSheetTemplate : public TExportingTemplate
{
public:
    TBackSheetTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                       bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                       TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    void RTFExport(TExportingDocument* Doc) override;
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}
    void SetTemplateVariables(TExportingDocument* Doc) override;

    virtual void ExportBackSheet(TExportingDocument* Doc);
    // One endorsement row: s in the left (certificate) column, s2 in the
    // right one.
    virtual void ExportText(const QString& s, const QString& s2, TVerticalAlignment LeftAlign,
                            TVerticalAlignment RightAlign, TParagraphAlignment LeftPAlign,
                            TParagraphAlignment RightPAlign, bool Tramlines, const QStringList* Notes) = 0;
    virtual void ExportCaseParty(const QString& s, const QString& s2, TParagraphAlignment LeftPAlign,
                                 TParagraphAlignment RightPAlign) = 0;
    virtual void EmptyRow() = 0;
    virtual QString Footer(TExportingDocument* Doc) const;
    // The certificates of the bill's certificate group: the part before
    // assessment, then the part after it.
    QString CertificatesText(TExportingDocument* Doc);
    TExportTemplateKind ExportTemplateKind() const override;

protected:
    // Whether a row has started the left column's merge since the sheet
    // began: a row continues only a merge some row started.
    bool FMergeStarted = false;
};

// The back sheet with the certificates down the left half.
class TBackSheetTableTemplate : public TBackSheetTemplate
{
public:
    using TBackSheetTemplate::TBackSheetTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void ExportText(const QString& s, const QString& s2, TVerticalAlignment LeftAlign, TVerticalAlignment RightAlign,
                    TParagraphAlignment LeftPAlign, TParagraphAlignment RightPAlign, bool Tramlines,
                    const QStringList* Notes) override;
    void ExportCaseParty(const QString& s, const QString& s2, TParagraphAlignment LeftPAlign,
                         TParagraphAlignment RightPAlign) override;
    void EmptyRow() override;
};

// The back sheet with the certificates across a page of their own.
class TBackSheetWideTableTemplate : public TBackSheetTableTemplate
{
public:
    using TBackSheetTableTemplate::TBackSheetTableTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void ExportText(const QString& s, const QString& s2, TVerticalAlignment LeftAlign, TVerticalAlignment RightAlign,
                    TParagraphAlignment LeftPAlign, TParagraphAlignment RightPAlign, bool Tramlines,
                    const QStringList* Notes) override;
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
// Registers the sheet and schedule classes under their stored names.
void RegisterScheduleTemplateClasses();
} // namespace kr
