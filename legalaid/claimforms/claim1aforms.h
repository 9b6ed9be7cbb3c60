// The CIV CLAIM1A form, the claim for costs in fixed-fee family cases, in
// its versions 8 (April 2015) and 9 (November 2015): thirteen form pages and
// the addendum in one RTF section.
//
// Both versions share one implementation, TClaim1APages, whose page writers
// take the version where the pages differ: the claim-type block and two
// label edges of page 1, the certificate dates and the outcome boxes of page
// 2, the four cross-references of page 4, the order of the last two columns
// and the total row of page 8's hearing table, and the edition of page 13.
#pragma once

#include "legalaid/claimforms/claim1template.h"

class TClaim1;
class TCLAIM1Part;
class TClaim1FASSchItem;
class TClaim1BoltOnSchItem;

template <int Version>
class TClaim1APages : public TClaim1Template
{
public:
    TClaim1APages(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                  bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                  TGridObject* aParent = nullptr);

    bool IsClaim1AForm() const override { return true; }
    // "Claim1Av8Template.xml" and "Claim1Av9Template.xml".
    QString OldSettingsFileName() const override;
    // The base's defaults, then the nineteen FAS column edges.
    void DefaultValues() override;
    // The base's settings; the FAS edges only from a template of the same
    // version.
    void Assign(const TGridItem* Source) override;
    // The base's preparation, then the claim's form type CLAIM 1A, and no
    // counsel carried over to the addendum: the form has its own page for
    // counsel's payments.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // One section of the thirteen pages and the addendum; the section is
    // closed also when a page fails. A document that is not a claim gets
    // nothing.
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
    void ExportPage11(TClaim1* Doc);
    void ExportPage12(TClaim1* Doc);
    void ExportPage13(TClaim1* Doc);

    // --- Row writers of page 8 (one row each)
    void ExportFASLine(TClaim1FASSchItem* Line);
    void ExportBlankFASLine();
    void ExportFASPartHeading(TCLAIM1Part* Part);
    void ExportBoltOnLine(TClaim1BoltOnSchItem* Line);
    void ExportBlankBoltOnLine();
    void ExportBoltOnPartHeading(TCLAIM1Part* Part);
    void ExportTravelBoltOnLine(TClaim1BoltOnSchItem* Line);
    void ExportBlankTravelBoltOnLine();
    void ExportTravelBoltOnPartHeading(TCLAIM1Part* Part);

    // --- The FAS tables' right cell edges. Set by DefaultValues only: they
    // are neither stored with the settings nor offered as column values.
    int32_t FASDateCol = 0, FASCourtCol = 0, FASHearingCol = 0, FASTimeCol = 0, FASUnitsCol = 0, FASRateCol = 0,
            FASFeeCol = 0, FASBoltOnCol = 0, FASBoltOnCostCol = 0, FASBundleCol = 0, FASSettlementCol = 0,
            FASTravelCol = 0, FASVatCol = 0, FASTotalCol = 0;
    int32_t BoltOnDateCol = 0, BoltOnClaimCol = 0;
    int32_t TravelBoltOnDateCol = 0, TravelBoltOnDistanceCol = 0, TravelBoltOnClaimCol = 0;

private:
    void DefaultFASColumns();
    // The claim-type block of version 8's page 1.
    void ExportClaimTypeBlock8(TClaim1* Doc);
    // The hearing table's fourteen cells in the version's order.
    QList<TClaimCell> FASCells(const QList<TRTFText>& Texts, bool Blank) const;
    // One table body of page 8: each part's lines after its heading row,
    // when the claim is the authority's to assess, then the blank rows.
    template <class TLine>
    void ExportFASTable(TClaim1* Doc, TExportingList* (TCLAIM1Part::*List)() const,
                        void (TClaim1APages::*Heading)(TCLAIM1Part*), void (TClaim1APages::*Line)(TLine*),
                        int BlankRows, void (TClaim1APages::*Blank)());
    // The part heading phrase filled for Part.
    TRTFText PartHeading(TCLAIM1Part* Part);
};

extern template class TClaim1APages<8>;
extern template class TClaim1APages<9>;

class TClaim1Av8 final : public TClaim1APages<8>
{
public:
    using TClaim1APages<8>::TClaim1APages;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class TClaim1Av9 final : public TClaim1APages<9>
{
public:
    using TClaim1APages<9>::TClaim1APages;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};
