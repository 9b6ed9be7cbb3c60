// The variation of a simplified costs budget on the court's form. The same
// three parts as the full budget's variation (summary sheet, particulars,
// expert fee summary) with the simplified form's differences: interim
// applications and contingencies are each summed into one row that follows
// the phases, the particulars split the variation into time, counsel and
// other disbursements, and the certificate is the simplified procedure's.
// Written as one RTF section or as a workbook of two sheets whose front
// sheet refers to the particulars by formula.
#pragma once

#include "budget/cbvariation.h"

class TSimplifiedCostsBudgetVariationTemplate : public TCBTemplate
{
public:
    // The base's construction; the template offers a workbook.
    TSimplifiedCostsBudgetVariationTemplate(const QString& TemplateName, const QString& Group,
                                            const QString& Location, bool CLS, bool IP, bool SplitCLSIP, bool COP,
                                            bool Crim, const QString& PreviewTemplate, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The base's preparation, then the variation figures and one combined
    // expert line per phase, and no standalone discussion.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // For a budget: one section with the summary sheet, the particulars and
    // the expert fee summary, each of the last two on a new page.
    void RTFExport(TExportingDocument* Doc) override;
    // For a budget: the two sheets, the particulars written first because
    // the front sheet refers to them; the front sheet active at the end.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;

    // The combined expert line of the Expert Reports phase and its summary
    // lines, or null (see TCBTemplate::CombinedExpertItem).
    void FindExpertItem(TCostsBudget* Budget);
    TCostsBudgetSchItem* ExpertItem() const { return FExpertItem; }
    TExportingList* ExpertSummaryList() const { return FExpertSummaryList; }
    // The particulars' rows of the last workbook export.
    int FirstDetailPhaseRow() const { return FFirstDetailPhaseRow; }
    int InterimAppDetailRow() const { return FInterimAppDetailRow; }
    int ContingencyDetailRow() const { return FContingencyDetailRow; }
    int ExpertDetailRow() const { return FExpertDetailRow; }

    TColor HeadingColour() const { return Colours().Heading(); }
    TColor CourtColumnColour() const { return Colours().CourtColumn(); }
    TColor VariationColour() const { return Colours().Variation(); }
    TColor ExpertSummaryColour() const { return Colours().ExpertSummary(); }
    TColor OfferColour() const { return Colours().Offer(); }

private:
    kr::cbvariation::TVariationColours Colours() const { return {FColourType}; }
    static kr::cbvariation::TSummaryForm SummaryForm();

    void ExportSummarySheetRTF(TCostsBudget* Budget, TkrRTFEngine& RTF);
    void ExportParticularsRTF(TCostsBudget* Budget, TkrRTFEngine& RTF);
    void ExportVariationParticularsRTF(TCostsBudget* Budget, TkrRTFEngine& RTF);
    void ExportSummarySheetXLS(TCostsBudget* Budget, TkrXLSEngine& XLS);
    void ExportParticularsXLS(TCostsBudget* Budget, TkrXLSEngine& XLS);
    // The expert block from row Start; answers its totals row.
    int ExportExpertSummaryXLS(TkrXLSEngine& XLS, int Start, TCostsBudgetPart* ExpertPart);

    int FFirstDetailPhaseRow = 0;
    TCostsBudgetColourType FColourType = cbcColour;
    TCostsBudgetSchItem* FExpertItem = nullptr;
    TExportingList* FExpertSummaryList = nullptr;
    int FInterimAppDetailRow = 0;
    int FContingencyDetailRow = 0;
    int FExpertDetailRow = 0;
    // Each particulars row's total (column E) as the sheet computes it, for
    // the cached results of the front sheet's references.
    std::map<int, Currency> FDetailTotals;
};
