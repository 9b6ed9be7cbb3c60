// The supporting documentation of a costs budget: a privileged RTF
// document that lists, phase by phase, the attendances and disbursements
// behind the incurred and anticipated figures, grouped by fee-earner
// category, counsel, expert, court fees and other disbursements, and by
// task, activity, location or party as each phase's settings ask.
//
// The template switches the budget into its documentation mode (every item
// a line of its own under its section's line) and writes the front page and
// the phases through one text-row operation, ExportText, which the table
// template implements as rows of a table 964 twips from the margin. Every
// text comes from the costs-budget phrases, evaluated on the row's object.
#pragma once

#include "budget/cbtemplate.h"
#include "writers/rtftypes.h"

class TCostsBudgetPart;
class TCostsBudgetSchItem;
class TCostsBudgetDocumentationSection;
class TExportPhrase;
class TGridList;
class TCBSupportingDocumentation;

class TCostsBudgetSupportingDocumentationTemplate : public TCBTemplate
{
public:
    // No workbook preview: the document is RTF only.
    TCostsBudgetSupportingDocumentationTemplate(const QString& TemplateName, const QString& Group,
                                                const QString& Location, bool CLS, bool IP, bool SplitCLSIP,
                                                bool COP, bool Crim, const QString& PreviewTemplate,
                                                TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The budget defaults, then Arial 22 half points on A4 portrait.
    void DefaultValues() override;
    // For a budget: a section on a new page with the front page and the
    // phases, closed (page numbers running on) on every path.
    void RTFExport(TExportingDocument* Doc) override;
    // s at level 0, without rules, left-aligned.
    void ExportSimpleText(const QString& s) override;
    // The budget's preparation, then documentation on and no totals file.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    // One row of RTF text s at Level (0 to 3), ruled above and below when
    // Rules is set.
    virtual void ExportText(const QString& s, int Level, bool Rules, TParagraphAlignment Alignment,
                            const QStringList* Notes) = 0;

private:
    void ExportFrontPage(TCostsBudget* Budget);
    void ExportPhase(TCostsBudgetPart* Part);
    void ExportSection(TCostsBudgetPart* Part, TCostsBudgetDocumentationSection* Section,
                       const TExportPhrase* Heading);
    enum class TBlock { Category, Counsel, Expert, CourtFee, OtherDisbs };
    void ExportBlocks(const TCBSupportingDocumentation& SD, TGridList* Lines, TBlock Kind);
    void ExportTaskGroups(const TCBSupportingDocumentation& SD, TGridList* Groups, bool Profit, bool SuppressCheck);
    void ExportActivityGroups(const TCBSupportingDocumentation& SD, TGridList* Groups, bool Profit,
                              bool SuppressCheck);
    void ExportLocationGroups(const TCBSupportingDocumentation& SD, TGridList* Groups);
    void ExportItems(const TCBSupportingDocumentation& SD, TGridList* Items, bool Profit);
    // Phrase on Line, and the amount phrase after it when WithAmount.
    QString LineText(const TExportPhrase* Phrase, TCostsBudgetSchItem* Line, bool WithAmount);
};

class TCBSDTableTemplate final : public TCostsBudgetSupportingDocumentationTemplate
{
public:
    using TCostsBudgetSupportingDocumentationTemplate::TCostsBudgetSupportingDocumentationTemplate;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Court to 7100 on the left, case number to 10090 on the right.
    void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes) override;
    // To 2250 and 7840 on the left, the third to 10090 on the right with
    // the notes.
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                             const QStringList* Notes) override;
    void ExportText(const QString& s, int Level, bool Rules, TParagraphAlignment Alignment,
                    const QStringList* Notes) override;

    // Where the table's rows start, from the left margin.
    static constexpr int32_t RowLeft = 964;
};
