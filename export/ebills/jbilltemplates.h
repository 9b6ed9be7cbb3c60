// The five Precedent S templates the engine creates by class name.
//
// Each is thin: it picks the workbook route, whether the XML bill is
// written, and sets the document's switches afresh before each export.
// The first-generation pair fills its workbook through the filler and
// cannot be previewed as a spreadsheet; version 2 uses the spreadsheet
// writer. Only "New Bill (XML E Bill)" writes the XML bill.
#pragma once

#include "export/ebills/jbillalt.h"
#include "export/ebills/jbtemplate.h"

class TJBillTemplate : public TJBTemplate
{
public:
    TJBillTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                   bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                   TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void DefaultValues() override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
};

// The alternative layout (jbillalt.h) on the filler's route.
class TJBillTemplateAlt : public TJBAltLayout<TJBTemplate>
{
public:
    TJBillTemplateAlt(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                      bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                      TGridObject* aParent = nullptr);
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void DefaultValues() override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) override;
};

// The version-2 base: its workbooks, its certificates switch, its print
// order, and its own forms of the synopsis, chronology, legal team,
// summarily assessed costs and detailed bill sheets on both routes
// (jbv2sheets.cpp). The shipped templates take the spreadsheet writer's
// route; the filler's forms write cell by cell what the shipped
// workbook's tables carry.
class TJBTemplatev2 : public TJBTemplate
{
public:
    using TJBTemplate::TJBTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) override;

    QString VersionText() const override { return QStringLiteral("v2.0.2"); }
    void ExportPrintVersion(TJBill* Doc) override;

    void ExportNarrativeXLS(TJBill* Doc) override;
    void ExportChronologyXLS(TJBill* Doc) override;
    void ExportLTMXLS(TJBill* Doc) override;
    void ExportSACXLS(TJBill* Doc) override;
    void ExportDetailedBillXLS(TJBill* Doc) override;

    void ExportNarrativeXLSXi(TJBill* Doc) override;
    void ExportChronologyXLSXi(TJBill* Doc) override;
    void ExportLTMXLSXi(TJBill* Doc) override;
    void ExportSACXLSXi(TJBill* Doc) override;
    void ExportDetailedBillXLSXi(TJBill* Doc) override;

    QString SACSheetTitle() const override { return QStringLiteral("7. Summarily Assessed Costs"); }
    QString BudgetTableName() const override { return QStringLiteral("table4"); }
    QString FundingTableName() const override { return QStringLiteral("table2"); }
    QString SACTableName() const override { return QStringLiteral("table3"); }

    // A narrative line is cut into pieces of this many characters.
    static constexpr int NarrativePieceLength = 32766;
};

class TJBillTemplatev2 : public TJBTemplatev2
{
public:
    using TJBTemplatev2::TJBTemplatev2;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void DefaultValues() override;
};

// The alternative layout (jbillalt.h) on the spreadsheet writer's route,
// with its own forms of the preview workbook's four summaries
// (jbillaltsheets.cpp): the grand totals never above row 7, the part
// summary without a part number, communications by party from row 4.
class TJBillTemplatev2Alt : public TJBAltLayout<TJBTemplatev2>
{
public:
    using TJBAltLayout<TJBTemplatev2>::TJBAltLayout;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void DefaultValues() override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) override;

    void ExportSummaryByPhaseXLS(TJBill* Doc) override;
    void ExportSummaryByTaskXLS(TJBill* Doc) override;
    void ExportSummaryByPartXLS(TJBill* Doc) override;
    void ExportCommsSummaryXLS(TJBill* Doc) override;
};

class TJBillXMLTemplate : public TJBTemplate
{
public:
    using TJBTemplate::TJBTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

// Makes the five known to the class list and the template factory.
void RegisterEBillClasses();
