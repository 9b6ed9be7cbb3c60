// The breakdown document of a case: the export document behind the
// breakdown of costs, the statements of costs for summary assessment, the
// Court of Protection short-form bill, the N260, N260A and N260B statements
// and the statement of fixed costs. The case details own exactly one.
//
// It keeps the user's settings for these documents (the three show
// switches, the N260 and N260A/N260B options) and the case's fixed
// recoverable costs record, and saves them inside the case details.
#pragma once

// The grade and legal-team order choices are shared with the electronic bill.
#include "export/billmodel/jbill.h"
#include "export/model/exportingdocument.h"
#include "writers/workbook.h"

#include <cstdint>
#include <memory>

class TFixedCosts;

// How counsel is shown on the N260: each counsel, or by procedural hearing.
enum TN260Counsel : uint8_t { n2cIndividual = 0, n2cProcHearing = 1 };

class TBreakdown : public TExportingDocument
{
public:
    explicit TBreakdown(TGridObject* aParent = nullptr);
    ~TBreakdown() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Saved settings; each setter reports a change only when the value differs.
    bool ShowCategories() const { return FShowCategories; }
    void SetShowCategories(bool Value);
    bool ShowParties() const { return FShowParties; }
    void SetShowParties(bool Value);
    bool ShowDisbs() const { return FShowDisbs; }
    void SetShowDisbs(bool Value);
    TN260Counsel N260Counsel() const { return FN260Counsel; }
    void SetN260Counsel(TN260Counsel Value);
    bool XLSHideZeroes() const { return FXLSHideZeroes; }
    void SetXLSHideZeroes(bool Value);
    bool N260ABExportFeeEarnerInfo() const { return FN260ABExportFeeEarnerInfo; }
    void SetN260ABExportFeeEarnerInfo(bool Value);
    TGradeCategoryType N260ABGradeUseCategory() const { return FN260ABGradeUseCategory; }
    void SetN260ABGradeUseCategory(TGradeCategoryType Value);
    TLTMSortType N260ABLTMSort() const { return FN260ABLTMSort; }
    void SetN260ABLTMSort(TLTMSortType Value);
    TXLSViewType N260ABViewType() const { return FN260ABViewType; }
    void SetN260ABViewType(TXLSViewType Value);
    // The grouping of the N260A/N260B phase summaries: 1 by the work's phase
    // code, 0 by its budget phase.
    uint8_t N260ABPhaseMode() const { return FN260ABPhaseMode; }
    void SetN260ABPhaseMode(uint8_t Value);
    bool N260DocsSchedule() const { return FN260DocsSchedule; }
    void SetN260DocsSchedule(bool Value);
    TFixedCosts* FixedCosts() const { return FFixedCosts.get(); }

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool FShowCategories = false;
    bool FShowParties = false;
    bool FShowDisbs = false;
    TN260Counsel FN260Counsel = n2cIndividual;
    bool FXLSHideZeroes = true;
    bool FN260ABExportFeeEarnerInfo = true;
    TGradeCategoryType FN260ABGradeUseCategory = gctDescription2;
    TLTMSortType FN260ABLTMSort = lstFeeEarner;
    TXLSViewType FN260ABViewType = xvtNormal;
    uint8_t FN260ABPhaseMode = 1;
    bool FN260DocsSchedule = true;
    std::unique_ptr<TFixedCosts> FFixedCosts;
};
