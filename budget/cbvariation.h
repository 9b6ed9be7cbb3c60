// The variation of a costs budget on the court's form: a summary sheet (the
// phases' current budget, the variation, the total after it and a column
// for the court, the certificate and signature block), the particulars (each
// phase's variation in time and disbursements with its explanation and the
// paying party's offer) and the expert fee summary of the Expert Reports
// phase. Written as one RTF section, or as a workbook of two sheets whose
// front-sheet variation cells refer to the particulars and whose Expert
// Reports row is linked to the expert summary's total, so that the sheets
// recalculate together.
//
// The rules the variation writers share (which phases are listed, the
// colours by scheme, the expert link formula) are free functions here, so
// that the simplified budget's variation follows the same ones.
#pragma once

#include "budget/cbtemplate.h"
#include "core/framework/currency.h"

#include <QtCore/QString>

#include <map>

class TCostsBudget;
class TCostsBudgetPart;
class TCostsBudgetSchItem;
class TExportingList;
class TkrRTFEngine;
class TkrXLSEngine;

namespace kr::cbvariation {

// The sheet names of the variation workbook.
inline constexpr char16_t FrontSheetName[] = u"Precedent T (front sheet)";
inline constexpr char16_t ParticularsSheetName[] = u"Variation particulars";
// The particulars' first phase row.
inline constexpr int FirstDetailPhaseRow = 9;
// Lines of the expert fee summary, empty ones added up to this many.
inline constexpr int ExpertSummaryRows = 14;

// The pre-action phase without a variation is left out of the particulars;
// every other phase is listed, a zero variation too.
bool HasParticularsRow(const TCostsBudgetPart& Part);

// The shading of a variation form by colour scheme.
struct TVariationColours
{
    TCostsBudgetColourType Type = cbcColour;
    TColor Heading() const;
    TColor CourtColumn() const;
    TColor Variation() const;
    TColor ExpertSummary() const;
    TColor Offer() const;
    // The particulars' "Phase" heading cells, whatever the scheme.
    static TColor PhaseHeading();
};

// The formula of the Expert Reports row's disbursements: the expert
// summary's total in TotalsColumn of row TotalsRow, and what the phase's disbursements hold
// beyond the summary lines. With lines, the signed difference is added
// whenever it is not zero; without lines, the whole figure only when it is
// above zero. Value is what the formula gives, for its cached result, given
// the summary's total.
struct TExpertLink
{
    QString Formula;
    Currency Value;
};
TExpertLink ExpertLinkFormula(char16_t TotalsColumn, int TotalsRow, bool HasLines, Currency VariationDisbs,
                              Currency LinesVariation, Currency SummaryTotal);

// The Expert Reports part (phase 90) that is listed in the particulars, the
// first if more, or null.
TCostsBudgetPart* ExpertReportsPart(TCostsBudget& Budget);

// The budget made ready for a variation form: the variation figures, one
// combined expert line per phase, no standalone discussion.
void PrepareVariationBudget(TCostsBudget& Budget);
// The variation workbook started: two sheets, the front sheet named
// FrontSheet, then the particulars, both in the budget's view at zoom 100;
// the particulars active with the budget sheets' page set-up, and the
// budget's font size.
void StartVariationWorkbook(TCBTemplate& T, TkrXLSEngine& XLS, TCostsBudget& Budget, const QString& FrontSheet);

// What the summary sheets of the variation forms differ by.
struct TSummaryForm
{
    QString Title;
    QString Certification;
    QString Certificate;
    // The RTF sub totals' variation and after-variation cells shaded.
    bool SubTotalsShaded = false;
    // Of the workbook's column A, in 1/256 of a character.
    int32_t ColumnAWidth = 9590;
};

// The summary sheet's title, case details and column heads (RTF), and on
// the workbook's front sheet its columns, merges and rows 1 to 6.
void SummaryHeadRTF(TCBTemplate& T, TCostsBudget& Budget, TkrRTFEngine& RTF, TVariationColours C,
                    const TSummaryForm& Form);
void SummaryHeadXLS(TCBTemplate& T, TCostsBudget& Budget, TkrXLSEngine& XLS, TVariationColours Colours,
                    const TSummaryForm& Form);
// From the captions row to the end: the sub totals and grand total, the
// exclusions, approval, certificate, signatures and the program's name; on
// the workbook from row R, the sub totals summing rows 7 to R - 1, Sums the
// cached values of their five columns; then the sheet's page set-up.
void SummaryCloseRTF(TCBTemplate& T, TCostsBudget& Budget, TkrRTFEngine& RTF, TVariationColours C,
                     const TSummaryForm& Form);
void SummaryCloseXLS(TCBTemplate& T, TCostsBudget& Budget, TkrXLSEngine& XLS, TVariationColours Colours,
                     const TSummaryForm& Form, int R, const Currency (&Sums)[5]);
// The particulars' court, parties, claim number and party filing: in the
// RTF with the label cell ending at LabelRight and the value at
// ValueRight; on the workbook as rows 2 to 5 up to column LastCol, the
// last two columns the court's.
void ParticularsDetailsRTF(TCBTemplate& T, TCostsBudget& Budget, TkrRTFEngine& RTF, TVariationColours C,
                           int32_t LabelRight, int32_t ValueRight);
void ParticularsDetailsXLS(TCBTemplate& T, TCostsBudget& Budget, TkrXLSEngine& XLS, TVariationColours C, int LastCol);
// The workbook's expert fee summary block from row Start: the lines of
// ExpertPart's first expert entry by type, padded to fourteen rows, and
// the totals row. With CourtColumn, column C is the court's, one cell over
// the line rows, and the figures stand one column to the right.
struct TExpertBlock
{
    int Totals = 0;         // the totals row
    bool HasLines = false;  // any summary line
    Currency LinesVariation; // the lines' whole variation
    Currency Total;         // the total column's sum
};
TExpertBlock ExpertSummaryXLS(TkrXLSEngine& XLS, TVariationColours Colours, int Start, TCostsBudgetPart* ExpertPart,
                              bool CourtColumn);
// The expert fee summary page: Item's totals, List's lines by expert type,
// padded to fourteen rows.
void ExpertSummaryRTF(TCBTemplate& T, TkrRTFEngine& RTF, TVariationColours C, TCostsBudgetSchItem* Item,
                      TExportingList* List);

} // namespace kr::cbvariation

class TCostsBudgetVariationTemplate : public TCBTemplate
{
public:
    // The base's construction; the template offers a workbook.
    TCostsBudgetVariationTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                  bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                  const QString& PreviewTemplate, TGridObject* aParent = nullptr);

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
    // lines, or null (see TCBTemplate::FindExpertItem).
    void FindExpertItem(TCostsBudget* Budget);
    TCostsBudgetSchItem* ExpertItem() const { return FExpertItem; }
    TExportingList* ExpertSummaryList() const { return FExpertSummaryList; }
    // The particulars' rows of the last workbook export.
    int FirstDetailPhaseRow() const { return FFirstDetailPhaseRow; }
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
    void ExportExpertSummaryRTF(TkrRTFEngine& RTF);
    void ExportSummarySheetXLS(TCostsBudget* Budget, TkrXLSEngine& XLS);
    void ExportParticularsXLS(TCostsBudget* Budget, TkrXLSEngine& XLS);
    // The expert block from row Start; answers its totals row.
    int ExportExpertSummaryXLS(TkrXLSEngine& XLS, int Start, TCostsBudgetPart* ExpertPart);

    int FFirstDetailPhaseRow = 0;
    TCostsBudgetColourType FColourType = cbcColour;
    TCostsBudgetSchItem* FExpertItem = nullptr;
    TExportingList* FExpertSummaryList = nullptr;
    int FExpertDetailRow = 0;
    // Each particulars row's total (column D) as the sheet computes it, for
    // the cached results of the front sheet's references.
    std::map<int, Currency> FDetailTotals;
};
