/*
 * Exports a bill as one section holding a court heading and a six-column table that sets each
 * phase's costs against its budget. RTFExport is the entry point: it opens the section, writes the
 * heading, calls ExportPhaseSummary and closes the section. Heading rows and table rows each fetch
 * the shared writer and do nothing when there is none. The methods that would write the lines of a
 * bill are overridden as empty, so the figures come from the bill's schedules alone.
 */
#include "export/columnbills/phasebreakdown.h"

#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/columnbills/headingrows.h"
#include "export/columnbills/linehelpers.h"
#include "export/columnbills/tablehelpers.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

using kr::columns::HeadingLeft;
using kr::columns::HeadingRight;
using kr::columns::White;
using kr::columns::detail::Bold;
using kr::columns::detail::F;

namespace {

// The table starts left of the heading rows.
constexpr int32_t TableLeft = 696;
// Right edges of the cells: the first column is 1804 wide (696 to 2500) and the other five are
// 1500 each. The count must match the six cells of ExportBreakdownRow.
constexpr int32_t TableEdges[6] = {2500, 4000, 5500, 7000, 8500, 10000};

} // namespace

const TkrClassInfo& TPhaseBreakdown::StaticClass()
{
    static const TkrClassInfo Info{"TPhaseBreakdown", &TColumnBill::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TPhaseBreakdown::ClassType() const { return StaticClass(); }

TPhaseBreakdown::TPhaseBreakdown(const QString& TemplateName, const QString& Group, const QString& Location,
                                 bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                 const QString& PreviewTemplate, TGridObject* aParent)
    : TColumnBill(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // Always one table grouped by bill phase, never ruled as a bill.
    SetPartsByPhase(pbpBill);
    // Both kinds of column line are turned off here; the table draws its own cell borders.
    SetDoTableLines(false);
    SetDoGraphicLines(false);
}

void TPhaseBreakdown::DefaultValues()
{
    // Comes first because the lines below set again what the constructor chose, in case the base's
    // defaults differ.
    TColumnBill::DefaultValues();
    SetDefaultLineColour(0);
    // RTFExport writes no heading or table under any other grouping.
    SetPartsByPhase(pbpBill);
    SetDoTableLines(false);
    SetDoGraphicLines(false);
    SetHasChanged(false);
}

void TPhaseBreakdown::SetTemplateVariables(TExportingDocument* Doc)
{
    TColumnBill::SetTemplateVariables(Doc);
    // The cast gives null for a null document or one that is not a bill, and the flag is then left
    // alone. It is set on the bill, not on this template.
    if (auto* Bill = dynamic_cast<TExportingBill*>(Doc))
        Bill->SetForceBudgetPhases(true);
}

// Concerns the column itself; whether its cells hold figures is decided in ExportPhaseSummary by
// the bill's ShowBudgetInSummary.
bool TPhaseBreakdown::ShowBudgetColumn() const { return true; }

void TPhaseBreakdown::RTFExport(TExportingDocument* Doc)
{
    // Names TExportingTemplate directly, so an RTFExport in a class between, TColumnBill included,
    // is not run. It happens even if the document turns out not to be a bill.
    TExportingTemplate::RTFExport(Doc);
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    // Leaves before a section is opened, so there is nothing to close.
    if (!Bill || PartsByPhase() != pbpBill)
        return;
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (RTF)
        RTF->StartSection(true);
    // The section is closed however the writing ends.
    auto End = [&] {
        // Repeats the null test because the section was opened only if there was a writer.
        if (RTF)
            RTF->EndSection(true);
    };
    try {
        ExportCourtHeading(Bill);
        ExportPhaseSummary(Bill, false, false);
    } catch (...) {
        // Closes the section before the exception goes on to the caller.
        End();
        throw;
    }
    // Outside the try block, so an exception from EndSection is not caught above and the section
    // ended twice.
    End();
}

// Court heading

void TPhaseBreakdown::ExportCourtText(const QString& s, const QString& s2, bool Tramlines,
                                      const QStringList* Notes)
{
    Q_UNUSED(Tramlines);
    Q_UNUSED(Notes);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The texts are evaluated phrases: their data arrive escaped.
    for (int32_t Edge : {7100, HeadingRight})
        RTF->CellDef(Edge, -1, -1, -1, -1, mtNone, vaTop, DefaultLineColour(), -1, White, 100);
    // The two line breaks make the left cell taller and leave space under the court text; top
    // alignment keeps both cells' first lines level. The final space ends the control word and is
    // not printed.
    RTF->CellContents(F(s) + F(QStringLiteral("\\line\\line ")), pkNone, paLeft);
    RTF->CellContents(F(s2), pkNone, paRight);
    RTF->MakeRow(HeadingLeft, 0, false, pkNone, -1);
}

void TPhaseBreakdown::ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                                          const QStringList* Notes)
{
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        kr::columns::WriteCasePartyRow(*RTF, s, s2, s3, Notes);
}

void TPhaseBreakdown::ExportTitleRow(const TRTFText& Text, bool RuleAbove, bool RuleBelow)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // 0 draws the rule and -1 omits it, for the top edge and the bottom edge in turn.
    RTF->CellDef(HeadingRight, -1, -1, RuleAbove ? 0 : -1, RuleBelow ? 0 : -1, mtNone, vaBottom,
                 DefaultLineColour(), -1, White, 100);
    // The cell was defined above, so it still has to be closed when there is no text.
    if (Text.IsEmpty())
        RTF->EmptyCell();
    else
        RTF->CellContents(Text, pkNone, paCentre);
    RTF->MakeRow(HeadingLeft, 0, false, pkNone, -1);
}

void TPhaseBreakdown::ExportHeadingTail(TExportingDocument* Doc)
{
    Q_UNUSED(Doc);
    const TRTFText None;
    ExportTitleRow(None, false, false);
    // The rules sit on the empty rows before and after the title, not on the title's own row,
    // which leaves blank space between the text and each rule.
    ExportTitleRow(None, true, false);
    ExportTitleRow(F(QStringLiteral("{\\b Summary of Costs as Claimed vs Amounts in Last Approved / Agreed Budget}")),
                   false, false);
    ExportTitleRow(None, false, true);
    ExportTitleRow(None, false, false);
    ExportTitleRow(None, false, false);
}

// The table

void TPhaseBreakdown::ExportBreakdownRow(const TRTFText (&Cells)[6])
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // All four borders are drawn on each cell, unlike in the heading rows.
    for (int32_t Edge : TableEdges)
        RTF->CellDef(Edge, 0, 0, 0, 0, mtNone, vaBottom, DefaultLineColour(), -1, White, 100);
    // The first cell is a label and goes left; the figures go right.
    for (int i = 0; i < 6; ++i)
        RTF->CellContents(Cells[i], pkNone, i == 0 ? paLeft : paRight);
    RTF->MakeRow(TableLeft, 0, false, pkNone, -1);
}

void TPhaseBreakdown::ExportPhaseSummary(TExportingBill* Bill, bool MarkBlanks, bool WithHeading)
{
    Q_UNUSED(WithHeading);
    // Without schedules not even the column headings are written.
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    if (!Sch)
        return;
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // AddColour is called only when blanks are to be marked; the number it returns goes into the
    // colour control word below.
    const QString Red = MarkBlanks && RTF ? QString::number(RTF->AddColour(255)) : QString();
    // Both conditions must hold, otherwise the text passes through unchanged. The braces keep the
    // colour and italics from running into later text.
    auto Marked = [&](const TRTFText& Text, bool Mark) {
        return MarkBlanks && Mark ? F(QStringLiteral("{\\cf") + Red + QStringLiteral("\\i ")) + Text + F(QStringLiteral("}"))
                                  : Text;
    };
    // With marking on, PreBudgetCosts is asked for as PreBudgetCostsNoMarker, and the red italics
    // added here do the marking instead.
    const QString Suffix = MarkBlanks ? QStringLiteral("NoMarker") : QString();
    auto Figure = [&](const QString& Field, TkrObj* On) { return Column(Field + Suffix, On); };
    const bool ShowBudget = Bill->ShowBudgetInSummary();

    ExportBreakdownRow({F(QStringLiteral("{\\b Phase}")), F(QStringLiteral("{\\b Pre-Budget}")),
                        F(QStringLiteral("{\\b Budgeted}")), F(QStringLiteral("{\\b Total}")),
                        F(QStringLiteral("{\\b Last Approved/ Agreed Budget}")),
                        F(QStringLiteral("{\\b Departure from Last Approved/ Agreed Budget}"))});

    TExportingList* Items = Sch->PhaseSummary();
    // A null list skips the loop, so the table then has just its headings and totals.
    for (int i = 0; Items && i < Items->Count(); ++i) {
        auto* Item = dynamic_cast<TBillPhaseSummaryItem*>(Items->GetItem(i));
        // Work outside every budget phase has no row of its own.
        if (!Item || Item->PhaseID() == 0)
            continue;
        // The combined figure is marked if either side is blank: with Pre true and Post false, the
        // first and third figures are marked and the second is not.
        const bool Pre = Item->HasBlankDisbsPreBudget();
        const bool Post = Item->HasBlankDisbsPostBudget();
        // The phase's name and the departure are data.
        ExportBreakdownRow({TRTFText::Plain(Item->PhaseName()),
                            Marked(Figure(QStringLiteral("PreBudgetCosts"), Item), Pre),
                            Marked(Figure(QStringLiteral("PostBudgetCosts"), Item), Post),
                            Marked(Figure(QStringLiteral("TotalBudgetCosts"), Item), Pre || Post),
                            ShowBudget ? Column(QStringLiteral("Budget"), Item) : TRTFText(),
                            TRTFText::Plain(Item->DifferenceStr())});
    }

    // The total leaves non-budgeted costs out, as the rows do.
    const bool Pre = Sch->HasBlankDisbsPreBudget();
    const bool Post = Sch->HasBlankDisbsPostBudget();
    // The figures are read from the schedules object, not added up from the rows above, and the
    // combined field is TotalPrePostBudgetCosts here but TotalBudgetCosts in a row. The last cell
    // stays empty, so no total departure is shown.
    ExportBreakdownRow({F(QStringLiteral("{\\b Totals}")),
                        Marked(Bold(Figure(QStringLiteral("PreBudgetCosts"), Sch)), Pre),
                        Marked(Bold(Figure(QStringLiteral("PostBudgetCosts"), Sch)), Post),
                        Marked(Bold(Figure(QStringLiteral("TotalPrePostBudgetCosts"), Sch)), Pre || Post),
                        ShowBudget ? Bold(Column(QStringLiteral("Budget"), Sch)) : TRTFText(),
                        TRTFText()});

    // Three paragraph breaks separate the application's identifier from the table. Size 16 is in
    // half-points, so it prints at 8 points.
    if (RTF)
        RTF->Para(F(QStringLiteral("\\par\\par\\par {\\fs16 ")) + TRTFText::Plain(kr::AppID()) +
                      F(QStringLiteral("}")),
                  pkNone, paLeft);
}

// Nothing of the bill body

void TPhaseBreakdown::ExportPartTotals(TExportingBill*, TExportingBillPart*) {}
void TPhaseBreakdown::ExportPhaseTotals(TExportingBillPart*, TExportingBillPhase*) {}
void TPhaseBreakdown::ExportPartSummary(TExportingBill*, bool) {}
void TPhaseBreakdown::ExportBlankLine(bool) {}
// Text sent here is dropped; what must appear in this document has to go through the heading or
// table rows.
void TPhaseBreakdown::ExportTextLine(const TRTFText&, bool, bool, const QStringList*) {}
// Nothing to set up, as the constructor and DefaultValues turn graphic lines off.
void TPhaseBreakdown::SetupGraphicColumnLines(TExportingBill*) {}
void TPhaseBreakdown::ExportAttendanceLine(const TRTFText&, const TRTFText&, TExportingSchItem*,
                                           TExportingBillPart*, bool, bool, bool, bool, bool, bool, bool, bool,
                                           TDummyExport, TClaimType, const QStringList*)
{
}
void TPhaseBreakdown::ExportDisbursementLine(TExportingSchItem*, TExportingBillPart*, bool, TDummyExport,
                                             const QStringList*)
{
}
void TPhaseBreakdown::ExportBodyLine(const TRTFText&, const TRTFText&, bool, bool, bool, bool, TDummyExport,
                                     const QStringList*)
{
}
// Empty like the others, so a call made by inherited code adds no row to the section.
void TPhaseBreakdown::ExportSimpleLine(const TRTFText&, const TRTFText&, bool, bool, bool, bool, bool, bool, bool,
                                       const QStringList*)
{
}
