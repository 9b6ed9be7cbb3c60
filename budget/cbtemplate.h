// The base of every template that writes a costs budget document (the
// Precedent H budgets, their discussion and variation forms, the simplified
// budgets, the comparison, the report and the supporting documentation).
//
// It gives every budget template the same defaults (inter partes only,
// phases as parts, Arial 9 pt, A4 landscape, the budget's page header and
// footer) and its subclasses the small tools they share: the colour scheme
// of the output (TCBStyle), the data tokens of money and time fields, the
// exclusions sentence, the number formats and cell codes of budget workbooks
// and the page and cell-style set-up of a budget worksheet. It writes no
// document itself: its RTF and workbook exports are the base's, which only
// apply styles and page settings.
#pragma once

#include "export/model/exportingtemplate.h"
#include "export/options/exportoptiontypes.h"
#include "export/options/exportphrase.h"
#include "writers/workbook.h"

#include <QtCore/QString>

#include <memory>
#include <optional>
#include <vector>

class TCostsBudget;
class TCostsBudgetOpponentBudget;
class TCostsBudgetSchItem;
class TkrRTFEngine;
class TkrXLSEngine;

namespace kr {
// The scheme's value: colour, grey, black and white.
template <class T>
T ByColourScheme(TCostsBudgetColourType Type, T Colour, T Grey, T BW)
{
    switch (Type) {
    case cbcColour: return Colour;
    case cbcGrey: return Grey;
    case cbcBW: return BW;
    }
    return Colour;
}
} // namespace kr

// The budget's colour scheme as fixed colours and shading percentages (a
// colour tinted towards white by the percentage; at 100 unchanged, and a
// white background writes no colour).
class TCBStyle
{
public:
    TCostsBudgetColourType StyleType() const { return FStyleType; }
    void SetStyleType(TCostsBudgetColourType Value) { FStyleType = Value; }

    TColor HeaderColour() const;
    int HeaderShading() const;
    int HeaderHighlight() const;
    TColor MainPageBandColour1() const;
    TColor MainPageBandColour2() const;
    int MainPageBandShading1() const;
    int MainPageBandShading2() const;
    TColor MainPageTotalColour() const;
    int MainPageTotalShading() const;
    TColor ProfitColour() const;
    TColor ExpertColour() const;
    TColor CounselColour() const;
    TColor DisbsColour() const;
    TColor TotalColour() const;
    TColor BlankColour() const;
    int SectionHeadingShading() const;
    int ItemTitleShading() const;
    int ItemFiguresShading() const;
    int SectionTotalShading() const;

private:
    TCostsBudgetColourType FStyleType = cbcColour;
};

// Ends the RTF writer's section on every path out of a budget document.
class TCBSectionGuard
{
public:
    explicit TCBSectionGuard(TkrRTFEngine* RTF) : FRTF(RTF) {}
    TCBSectionGuard(const TCBSectionGuard&) = delete;
    TCBSectionGuard& operator=(const TCBSectionGuard&) = delete;
    ~TCBSectionGuard();

private:
    TkrRTFEngine* FRTF;
};

class TCBTemplate : public TExportingTemplate
{
public:
    // The base's construction, then, whatever the settings hold: no form,
    // no column bill, costs budgets only, inter partes only, workbook
    // preview allowed.
    TCBTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The base's defaults, then costs budgets, Arial 18 half points, A4
    // landscape.
    void DefaultValues() override;
    // The funding flags stay inter partes whatever the file holds.
    void LoadSettingsFromNode(TXmlNode Node) override;
    // The budget's Header and Footer phrases evaluated on Doc, then the
    // base's page settings.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    // Budget documents have no court heading of the bill's kind.
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}
    // Inter partes only; for a budget: phases as parts, every switch off,
    // totals wanted, the colour scheme and the hours kind of the budget.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    bool IsCostsBudgetTemplate() const override { return true; }
    TExportTemplateKind ExportTemplateKind() const override;

    // --- Tools of the subclasses
    const TCBStyle& Style() const { return FStyle; }
    // "|$DATA." + FieldName + the AmountFormat (or TimeFormat) phrase + "$|".
    QString AmountDataToken(const QString& FieldName) const;
    QString TimeDataToken(const QString& FieldName) const;
    // "'" + SheetName + "'!" (quotes inside the name are not doubled: the
    // templates' own sheet names hold none).
    static QString SheetReference(const QString& SheetName);
    // Name with the characters a sheet name cannot hold made spaces and
    // leading or trailing apostrophes and blanks removed; "Budget
    // discussion" when nothing is left.
    static QString ValidSheetName(const QString& Name);
    // Name made a valid sheet name and unique, without regard to case and
    // within 31 characters, among the sheets before SheetNo (those named
    // so far: the later ones still hold the workbook's placeholders).
    // No sheet before SheetNo is called Name (case ignored).
    static bool SheetNameIsFree(const kr::TWorkbook& Book, int SheetNo, const QString& Name);
    static QString UniqueSheetName(const kr::TWorkbook& Book, int SheetNo, const QString& Name);
    // The budgets a discussion report is written for, in report order: the
    // own budget first (a null entry) when the budget includes it, then
    // each opponent budget marked for discussion, in schedule order.
    static std::vector<TCostsBudgetOpponentBudget*> DiscussionReports(TCostsBudget* Budget);
    static QString GetXLSAmountFormat() { return QStringLiteral("#,##0.00"); }
    static QString GetXLSHoursFormat() { return QStringLiteral("0.00"); }
    static TXLSVerticalAlignment CellVAlign() { return xvaBottom; }
    static TXLSLineType CellOuterBorder() { return xltMedium; }
    static TColor GetXLSHeaderColour() { return 0xC0C0C0; }
    // The active sheet of XLS set up as every budget sheet is: the
    // standard built-in styles, the footer "Page &P of &N", the margins,
    // 76 %, 600 dpi, no print options, A4 landscape.
    void SetupXLSPage(TkrXLSEngine& XLS) const;
    // "This estimate excludes VAT (if applicable), " ... the sentence of the
    // budget forms, with the OtherExclusions phrase evaluated on the budget.
    QString ExclusionsSentence(TCostsBudget* Budget);
    // The base's start of an RTF export, then, for a budget when there is a
    // writer, a new section on a new page that Section ends on every path.
    // Null, nothing started, for any other document.
    TCostsBudget* StartBudgetSection(TExportingDocument* Doc, std::optional<TCBSectionGuard>& Section);
    // The combined expert line of the first Expert Reports part (phase 90),
    // whose summary lists the experts by type: only when that part holds
    // exactly its two lines (fees and disbursements); null otherwise.
    static TCostsBudgetSchItem* CombinedExpertItem(TCostsBudget* Budget);

protected:
    TCBStyle FStyle;

private:
    void ForceFunding();
    // The shared table of redefined built-in cell styles into Book.
    static void SetupXLSStyles(kr::TWorkbook& Book);
};

// The throw-away phrase of id -1 a budget template evaluates its data
// tokens through: made with the guard and freed with it on every path.
class TCBScratchPhrase
{
public:
    explicit TCBScratchPhrase(TCBTemplate& Template) : FTemplate(Template) {}
    TCBScratchPhrase(const TCBScratchPhrase&) = delete;
    TCBScratchPhrase& operator=(const TCBScratchPhrase&) = delete;
    // Token (a data token, or any phrase text) evaluated on Data.
    QString Evaluate(const QString& Token, TkrObj* Data);

private:
    TCBTemplate& FTemplate;
    TExportPhrase FPhrase{-1};
};
