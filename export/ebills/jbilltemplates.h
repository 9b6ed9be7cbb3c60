// The five Precedent S templates the engine creates by class name.
//
// Each is thin: it picks the workbook route, whether the XML bill is
// written, and sets the document's switches afresh before each export.
// The first-generation pair fills its workbook through the filler and
// cannot be previewed as a spreadsheet; version 2 uses the spreadsheet
// writer. Only "New Bill (XML E Bill)" writes the XML bill.
#pragma once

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

// Its layout operations are the alternative layout's own, still to come.
class TJBillTemplateAlt : public TJBTemplate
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

// The version-2 base: its workbooks and its certificates switch; its sheet
// writers are still to come.
class TJBTemplatev2 : public TJBTemplate
{
public:
    using TJBTemplate::TJBTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) override;
};

class TJBillTemplatev2 : public TJBTemplatev2
{
public:
    using TJBTemplatev2::TJBTemplatev2;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void DefaultValues() override;
};

class TJBillTemplatev2Alt : public TJBTemplatev2
{
public:
    using TJBTemplatev2::TJBTemplatev2;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void DefaultValues() override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    QString XLSXTemplateName(TExportingDocument* Doc, bool Preview) override;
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
