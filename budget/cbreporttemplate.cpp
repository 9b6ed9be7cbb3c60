/*
 * Writes a costs budget as RTF rows, one after another, through the writer that
 * kr::ExportRTFWriter() gives. RTFExport opens the section, then has the heading, the table and
 * the footer written in that order, since each part simply follows the rows already sent. Every
 * row is built the same way: its cells are defined from left to right, filled in the same order,
 * then closed by EndRow. Text enters either as data escaped by TRTFText::Plain or as ready RTF
 * through TRTFText::Fragment, and the two must not be mixed up.
 */
#include "budget/cbreporttemplate.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/framework/appnames.h"
#include "core/framework/tokens.h"
#include "export/model/notelines.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"

namespace {

constexpr int32_t Single = 15;
constexpr int32_t NoLine = -1;
constexpr TColor White = 0xFFFFFF;

const TCostsBudgetExportOptions& Phrases(const TExportingTemplate& T) { return *T.ExportOptions()->CostsBudgetEP(); }

void EndRow(TkrRTFEngine& RTF) { RTF.MakeRow(TCostsBudgetReportTemplate::RowLeft, 0, false, pkNone, -1); }

// One borderless cell across the table.
void TextRow(TkrRTFEngine& RTF, const TRTFText& Text)
{
    RTF.CellDef(TCostsBudgetReportTemplate::RightEdge, NoLine, NoLine, NoLine, NoLine, mtNone, vaTop, 0, -1, White,
                100);
    RTF.CellContents(Text, pkNone, paLeft);
    EndRow(RTF);
}

// Puts Rtf in a group of its own, so the formatting ends at the closing brace: "b" and "Total"
// give {\b Total}. Rtf goes in unescaped, so plain data must pass through TRTFText::Plain first.
TRTFText Wrapped(const char* Code, const QString& Rtf)
{
    return TRTFText::Fragment(QStringLiteral("{\\") + QLatin1String(Code) + u' ' + Rtf + u'}');
}

} // namespace

const TkrClassInfo& TCostsBudgetReportTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TCostsBudgetReportTemplate", &TCBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCostsBudgetReportTemplate::ClassType() const { return StaticClass(); }

TCostsBudgetReportTemplate::TCostsBudgetReportTemplate(const QString& TemplateName, const QString& Group,
                                                       const QString& Location, bool CLS, bool IP, bool SplitCLSIP,
                                                       bool COP, bool Crim, const QString& PreviewTemplate,
                                                       TGridObject* aParent)
    : TCBTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    FCanPreviewExcel = false;
}

void TCostsBudgetReportTemplate::RTFExport(TExportingDocument* Doc)
{
    // Declared at function level so that the guard lives until the footer is written.
    std::optional<TCBSectionGuard> Section;
    TCostsBudget* Budget = StartBudgetSection(Doc, Section);
    if (!Budget)
        return;
    ExportHeading(Budget);
    ExportTable(Budget);
    ExportFooter(Budget);
}

void TCostsBudgetReportTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    // The base preparation runs first, so the flag set below has the last word. A document that is
    // no budget gets the base preparation alone.
    TCBTemplate::SetTemplateVariables(Doc);
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Doc))
        Budget->SetWantAllPhases(true);
}

void TCostsBudgetReportTemplate::ExportHeading(TCostsBudget* Budget)
{
    TkrRTFEngine& RTF = *kr::ExportRTFWriter();
    TkrObjTokenData Data(Budget);
    TextRow(RTF, TRTFText::Plain(Budget->ShowAllParties() ? Budget->FullParties() : Budget->ShortParties()));
    TextRow(RTF, TRTFText());
    TextRow(RTF, TRTFText::Fragment(EvaluatePhrase(this, Phrases(*this).ReportTitle(), &Data)));
    TextRow(RTF, TRTFText());
}

void TCostsBudgetReportTemplate::ExportTable(TCostsBudget* Budget)
{
    TkrRTFEngine& RTF = *kr::ExportRTFWriter();
    // Right edges, not widths: the description runs from RowLeft, 500, to 8800, and the five
    // figure columns are 1400 wide each. Each call of Cells must be followed by six CellContents.
    static constexpr int32_t Edges[] = {8800, 10200, 11600, 13000, 14400, RightEdge};
    const auto Cells = [&] {
        for (int32_t Edge : Edges)
            RTF.CellDef(Edge, Single, Single, Single, Single, mtNone, vaTop, 0, -1, White, 100);
    };
    TCBScratchPhrase Scratch(*this);
    const auto Amount = [&](const char* Field, TkrObj* On) {
        return Scratch.Evaluate(AmountDataToken(QString::fromLatin1(Field)), On);
    };
    // In the order of the first three figure headings below; the percentage and NetTotal are
    // written separately after them.
    static constexpr const char* Figures[] = {"IncurredTotal", "AnticipatedTotal", "Budget"};

    Cells();
    RTF.CellContents(Wrapped("b", QStringLiteral("Description")), pkNone, paLeft);
    for (const char* Heading : {"Pre-Budget", "Budgeted", "Budget", "Percentage", "Total Costs"})
        RTF.CellContents(Wrapped("b", QString::fromLatin1(Heading)), pkNone, paRight);
    EndRow(RTF);

    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i) {
        // Parts of another type get no row.
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part)
            continue;
        const bool Counted = Part->IncludeInTotals();
        // A figure of a phase outside the totals is set in italics.
        const auto Figure = [&](const QString& Rtf) { return Counted ? TRTFText::Fragment(Rtf) : Wrapped("i", Rtf); };
        Cells();
        const TRTFLines Notes = kr::NoteLinesRTF(Part->Notes());
        const TRTFText Name = TRTFText::Plain(Part->Description());
        // The name is escaped already, so its RTF is wrapped as it stands; escaping it again would
        // print the escapes.
        RTF.CellContents(Counted ? Name : Wrapped("i", Name.Rtf() + QStringLiteral(" (not included in totals)")),
                         pkNone, paLeft, &Notes);
        for (const char* Field : Figures)
            RTF.CellContents(Figure(Amount(Field, Part)), pkNone, paRight);
        // A phase outside the totals shows no percentage, but the empty cell is still written to
        // keep the net total in the sixth column.
        RTF.CellContents(Counted ? TRTFText::Plain(Part->PercentageStr()) : TRTFText(), pkNone, paRight);
        RTF.CellContents(Figure(Amount("NetTotal", Part)), pkNone, paRight);
        EndRow(RTF);
    }

    Cells();
    RTF.CellContents(Wrapped("b", QStringLiteral("Total")), pkNone, paRight);
    // The totals are asked of the schedules object, not added up from the rows above.
    for (const char* Field : Figures)
        RTF.CellContents(Wrapped("b", Amount(Field, S)), pkNone, paRight);
    RTF.CellContents(Wrapped("b", TRTFText::Plain(S->PercentageStr()).Rtf()), pkNone, paRight);
    RTF.CellContents(Wrapped("b", Amount("NetTotal", S)), pkNone, paRight);
    EndRow(RTF);
}

void TCostsBudgetReportTemplate::ExportFooter(TCostsBudget* Budget)
{
    TkrRTFEngine& RTF = *kr::ExportRTFWriter();
    TkrObjTokenData Data(Budget);
    TextRow(RTF, TRTFText());
    TextRow(RTF, TRTFText());
    TextRow(RTF, TRTFText::Fragment(EvaluatePhrase(this, Phrases(*this).SDFSSolicitor(), &Data)));
    TextRow(RTF, TRTFText());
    // RTF counts font sizes in half-points, so fs16 is 8 point.
    TextRow(RTF, Wrapped("fs16", TRTFText::Plain(kr::AppID()).Rtf()));
}
