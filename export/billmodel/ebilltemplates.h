// The bases of the electronic-bill templates.
//
// TEBillTemplate fixes the sequence of an e-bill export (styles, page
// settings, build, save) and keeps the output file's name. TEBillXMLTemplate
// adds an XML document whose root is "x:Bill", its saving, and the texts of
// values as XML wants them. TXLSXTemplate adds what the templates that fill
// a shipped workbook share: the cell formats and filler styles for
// percentages, numbers, money and text, and bold marking of a cell.
//
// The values written into the XML are plain text; the XML layer escapes
// them once when it saves.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krxml.h"
#include "export/model/exportingtemplate.h"
#include "export/model/exporttypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <functional>

class TkrDate;
class TkrXLSEngine;
class TkrXLSFormat;
class TXLSXInjector;
class TXLSXiStyle;

// Where the workbook templates find the spreadsheet writer of the export
// under way, and the filler the export opened on a shipped workbook; the
// export engine installs its own.
class TExportXLSWriterSource
{
public:
    virtual ~TExportXLSWriterSource() = default;
    virtual TkrXLSEngine* ExportXLS() = 0;
    virtual TXLSXInjector* ExportXLSXi() { return nullptr; }
};

namespace kr {
TkrXLSEngine* ExportXLSWriter();
// The filler of the shipped workbook being filled, or null.
TXLSXInjector* ExportXLSXInjector();
// Installs Source (not owned; null: none) and gives back the one before.
TExportXLSWriterSource* InstallExportXLSWriterSource(TExportXLSWriterSource* Source);
} // namespace kr

class TEBillTemplate : public TExportingTemplate
{
public:
    TEBillTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                   bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                   TGridObject* aParent = nullptr);
    ~TEBillTemplate() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool IsEBillTemplate() const override { return true; }

    TPreviewType PreviewType() const { return FPreviewType; }
    void SetPreviewType(TPreviewType Value) { FPreviewType = Value; }
    bool WantEBillExport() const { return FWantEBillExport; }
    void SetWantEBillExport(bool Value) { FWantEBillExport = Value; }
    bool DoRTF() const { return FDoRTF; }
    void SetDoRTF(bool Value);
    // The export is marked as a draft (the wizard's switch).
    bool Draft() const { return FDraft; }
    void SetDraft(bool Value) { FDraft = Value; }
    const QString& Filename() const { return FFilename; }
    virtual void SetFilename(const QString& Value);

    // Styles, page settings, the whole e-bill, then (unless previewing)
    // the file.
    virtual void EBillExport(TExportingDocument* Doc, bool Preview, bool WantVisual);
    virtual void BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual) = 0;
    virtual void SaveToFile() = 0;
    // Whether the last SaveToFile gave up without saving (a template that
    // checks its file before it lets it stand says so here).
    virtual bool SaveFailed() const { return false; }
    // Work the export does beside the next save of the file (not a
    // preview's): a template that saves on another thread runs it on the
    // calling thread meanwhile, others once the save is done. Verdict
    // finishes the save and says whether the file was saved; the work asks
    // it before it puts anything of its own in place.
    using TSaveBeside = std::function<void(const std::function<bool()>& Verdict)>;
    void SetSaveBeside(TSaveBeside Work) { FSaveBeside = std::move(Work); }

    // E-bills carry no court heading, text block or case-party block.
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}

protected:
    TPreviewType FPreviewType = ptNone;
    bool FWantEBillExport = true;
    bool FDoRTF = true;
    bool FDraft = false;
    QString FFilename;
    TSaveBeside FSaveBeside;
};

class TEBillXMLTemplate : public TEBillTemplate
{
public:
    TEBillXMLTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                      bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                      TGridObject* aParent = nullptr);
    ~TEBillXMLTemplate() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    virtual TXmlDocument& XML() { return FXML; }
    TXmlDocument::Encoding OutputEncoding() const { return FEncoding; }
    static QString RootName() { return QStringLiteral("x:Bill"); }

    // Empties the document (leaving the bare root for the subclass to
    // fill) and writes UTF-8 from now on.
    void BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual) override;
    // The name with its extension replaced by ".xml".
    void SetFilename(const QString& Value) override;
    // Writes the document to Filename; a failure is reported and the
    // export goes on. True when written.
    void SaveToFile() override;
    bool SaveXML();

    // Value texts
    // Year, month and day run together; 0 stands for today.
    virtual QString XMLDateStr(double DateTime) const;
    virtual QString XMLKRDateStr(const TkrDate* Date) const;
    virtual QString XMLIntStr(int32_t Value) const;
    virtual QString XMLFloatStr(double Value) const;
    virtual QString XMLCurrStr(Currency Value) const;
    virtual QString XMLBoolStr(bool Value) const;
    virtual QString StrToXML(const QString& Text) const { return Text; }
    // Whole hours and the minutes left, each in two digits at least.
    virtual QString XMLTimeStr(int32_t Minutes) const;

protected:
    TXmlDocument FXML;
    TXmlDocument::Encoding FEncoding = TXmlDocument::Encoding::Windows1252;
};

class TXLSXTemplate : public TEBillXMLTemplate
{
public:
    using TEBillXMLTemplate::TEBillXMLTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool IsXLSXTemplate() const override { return true; }
    // The base spreadsheet export, remembering whether it was a preview.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;
    bool Preview() const { return FPreview; }

    virtual void FormatPercentCell(TkrXLSFormat& F) const;
    virtual void StylePercentCell(TXLSXiStyle& S) const;
    virtual void FormatTextCell(TkrXLSFormat& F, bool Borders) const;
    virtual void StyleTextCell(TXLSXiStyle& S, bool Borders) const;
    virtual void FormatNumberCell(TkrXLSFormat& F) const;
    virtual void StyleNumberCell(TXLSXiStyle& S) const;
    virtual void StyleMoneyFormat(TXLSXiStyle& S) const;
    virtual void FormatMoneyFormat(TkrXLSFormat& F) const;
    virtual QList<double> PreviewInfo() const { return {}; }
    virtual int32_t PageOffset() const { return 0; }
    // The shipped workbook the template fills.
    virtual QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) = 0;

    // Services of the workbook templates
    static void SetStyleBorders(TXLSXiStyle& S, bool Left, bool Right, bool Top, bool Bottom);
    static void SetFormatBorders(TkrXLSFormat& F, bool Left, bool Right, bool Top, bool Bottom);
    static void SetThinBorders(TkrXLSFormat& F) { SetFormatBorders(F, true, true, true, true); }
    static void SetCurrencyFormat(TkrXLSFormat& F);
    static void SetDateFormat(TkrXLSFormat& F);
    static void SetSignedNumberFormat(TkrXLSFormat& F, bool RedPositives);
    static void SetStyleSignedNumberFormat(TXLSXiStyle& S, bool RedPositives);
    static void SetPercentFormat(TkrXLSFormat& F);
    static void SetStylePercentFormat(TXLSXiStyle& S);
    static void SetShortDateFormat(TXLSXiStyle& S);
    static void SetRedSideBorders(TkrXLSFormat& F, bool DoubleOnLeft);
    // Makes the cell of the export's current workbook bold.
    static void ApplyCellFormatFlag(int Col, int Row);

    static QString MoneyFormatCode();
    static QString SignedNumberFormatCode(bool RedPositives);

private:
    bool FPreview = false;
};
