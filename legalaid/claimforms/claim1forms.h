// The CIV CLAIM1 form in its versions 17 (April 2015) and 18 (November
// 2015): ten form pages and the addendum in one RTF section.
//
// The two versions share one implementation, TClaim1Pages, whose page
// writers take the version where the pages differ: the claim-type block and
// two edges of page 1, the certificate dates and the outcome boxes of page
// 2, which section stands on pages 4 to 6, and the page line of page 10.
#pragma once

#include "legalaid/claimforms/claim1template.h"

class TClaim1;

template <int Version>
class TClaim1Pages : public TClaim1Template
{
public:
    TClaim1Pages(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                 bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                 TGridObject* aParent = nullptr);

    bool IsClaim1Form() const override { return true; }
    // "CLAIM1v17Template.xml" and "Claim1v18Template.xml".
    QString OldSettingsFileName() const override;
    // The base's preparation, then the claim's form type CLAIM 1 and the
    // counsel beyond the form's six wanted in the addendum.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // One section of the ten pages and the addendum; the section is closed
    // also when a page fails. A document that is not a claim gets nothing.
    void RTFExport(TExportingDocument* Doc) override;
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}

    void ExportPage1(TClaim1* Doc);
    void ExportPage2(TClaim1* Doc);
    void ExportPage3(TClaim1* Doc);
    void ExportPage4(TClaim1* Doc);
    void ExportPage5(TClaim1* Doc);
    void ExportPage6(TClaim1* Doc);
    void ExportPage7(TClaim1* Doc);
    void ExportPage8(TClaim1* Doc);
    void ExportPage9(TClaim1* Doc);
    void ExportPage10(TClaim1* Doc);

private:
    // The claim-type block of version 17's page 1.
    void ExportClaimTypeBlock17(TClaim1* Doc);
    // The FGF counsel box of version 17's page 5.
    void ExportFGFCounsel(TClaim1* Doc);
};

extern template class TClaim1Pages<17>;
extern template class TClaim1Pages<18>;

class TClaim1v17 final : public TClaim1Pages<17>
{
public:
    using TClaim1Pages<17>::TClaim1Pages;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TClaim1v18 final : public TClaim1Pages<18>
{
public:
    using TClaim1Pages<18>::TClaim1Pages;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};
