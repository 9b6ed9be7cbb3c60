/*
 * Walks a costs budget from front page to phases to single items and turns each heading or item
 * into one call of ExportText. Line, group and item lists are all read as schedule items whose
 * Documentation() gives the next level down, and the phase's settings decide how many levels are
 * written. The abstract template chooses order, phrase and indent level; the table template at the
 * end knows only cells and rows. Strings passed between the two are RTF already, so plain text has
 * to be escaped first. Each row goes to the shared RTF writer, and is dropped when there is none.
 */
#include "budget/cbsdtemplate.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/bill/budgetphase.h"
#include "core/framework/appnames.h"
#include "core/framework/tokens.h"
#include "export/model/notelines.h"
#include "export/model/templateclasses.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"

namespace {

TCostsBudgetSchItem* SDTemplateLine(TGridList* List, int i)
{
    // Gives null for an entry of another type, so each loop over a list tests the result and skips
    // such entries.
    return dynamic_cast<TCostsBudgetSchItem*>(List->GetItem(i));
}

// Dereferences both pointers unchecked: the template's export options and their costs-budget part
// must exist before a phrase is used.
const TCostsBudgetExportOptions& Phrases(const TExportingTemplate& T) { return *T.ExportOptions()->CostsBudgetEP(); }

constexpr TColor NoShading = 0xFFFFFF;
constexpr int32_t Rule = 15;
// The last cell of each row ends here, whatever its level, so the right edges line up down the
// page.
constexpr int32_t TextRight = 10090;

} // namespace

// ---- TCostsBudgetSupportingDocumentationTemplate -------------------------------------

const TkrClassInfo& TCostsBudgetSupportingDocumentationTemplate::StaticClass()
{
    // Built on the first call, which also builds the parent's record first, so the chain does not
    // depend on the initialisation order of source files.
    static const TkrClassInfo Info{"TCostsBudgetSupportingDocumentationTemplate", &TCBTemplate::StaticClass(),
                                   nullptr};
    return Info;
}
const TkrClassInfo& TCostsBudgetSupportingDocumentationTemplate::ClassType() const { return StaticClass(); }

TCostsBudgetSupportingDocumentationTemplate::TCostsBudgetSupportingDocumentationTemplate(
    const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP, bool SplitCLSIP,
    bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TCBTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    FCanPreviewExcel = false;
}

void TCostsBudgetSupportingDocumentationTemplate::DefaultValues()
{
    TCBTemplate::DefaultValues();
    // Assigned rather than added to, so this replaces whatever document types the base defaults
    // had set. The base call has to stay first for these values to last.
    FDocTypes = ExportDocumentBit(edCostsBudget);
    SetDefaultFontName(QStringLiteral("Arial"));
    SetDefaultFontSize(22);
    SetPaperHeight(16834);
    SetPaperWidth(11907);
}

void TCostsBudgetSupportingDocumentationTemplate::RTFExport(TExportingDocument* Doc)
{
    // Declared at function level so that the guard, once filled, lives until the function returns.
    // Moving it into a narrower scope would end the section before the phases are written.
    std::optional<TCBSectionGuard> Section;
    TCostsBudget* Budget = StartBudgetSection(Doc, Section);
    if (!Budget)
        return;
    ExportFrontPage(Budget);
    TCostsBudgetSchedules* S = Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(i));
        if (!Part || !Part->HasSupportingDocumentation())
            continue;
        ExportPhase(Part);
        ExportText(QString(), 0, false, paLeft, nullptr);
    }
}

void TCostsBudgetSupportingDocumentationTemplate::ExportSimpleText(const QString& s)
{
    TCBTemplate::ExportSimpleText(s);
    ExportText(s, 0, false, paLeft, nullptr);
}

void TCostsBudgetSupportingDocumentationTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TCBTemplate::SetTemplateVariables(Doc);
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Doc)) {
        // Set after the base preparation, so these two values stand over anything it chose. A
        // document that is not a budget gets the base preparation alone.
        Budget->SetSupportingDocumentation(true);
        Budget->SetWantXMLTotals(false);
    }
}

void TCostsBudgetSupportingDocumentationTemplate::ExportFrontPage(TCostsBudget* Budget)
{
    ExportCourtHeading(Budget);
    // The space after the last \par ends the control word. Without it, letters that follow would
    // be read as part of the word; the same holds for the other \par runs here.
    ExportText(QStringLiteral("\\par\\par\\par "), 0, false, paLeft, nullptr);
    TkrObjTokenData Data(Budget);
    const QString Party = EvaluatePhrase(this, Phrases(*this).PartyFiling(), &Data);
    const QString Date = EvaluatePhrase(this, Phrases(*this).EstimateDate(), &Data);
    QString Title = QStringLiteral("Documentation in support of the Costs Budget ");
    if (!Party.isEmpty())
        Title += QStringLiteral("of ") + Party;
    if (!Date.isEmpty())
        Title += QStringLiteral(" dated ") + Date;
    // The braces keep the 14 point size (28 half points) to the title. Level 3 insets it on both
    // sides, while the rules still run the full width because every cell of the row gets them.
    ExportText(QStringLiteral("{\\fs28 ") + Title + u'}', 3, true, paCentre, nullptr);
    ExportText(QStringLiteral("\\par\\par ") + EvaluatePhrase(this, Phrases(*this).SDFSPrivilege(), &Data), 3, false,
               paLeft, nullptr);
    ExportText(QStringLiteral("\\par\\par\\par\\par\\par\\par ")
                   + EvaluatePhrase(this, Phrases(*this).SDFSSolicitor(), &Data),
               0, false, paLeft, nullptr);
    // The application's identifier is plain text, so it goes through Plain to be escaped; the
    // evaluated phrases are inserted as they come.
    ExportText(QStringLiteral("\\par\\par\\par {\\fs16 ") + TRTFText::Plain(kr::AppID()).Rtf() + u'}', 0, false,
               paLeft, nullptr);
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        RTF->NewPage();
}

void TCostsBudgetSupportingDocumentationTemplate::ExportPhase(TCostsBudgetPart* Part)
{
    const TCBSupportingDocumentation* SD = Part->SupportingDocumentation();
    if (!SD || !SD->Enabled())
        return;
    if (SD->Incurred())
        ExportSection(Part, Part->IncurredDocumentation(), Phrases(*this).SDIncurredPartHeading());
    if (SD->Anticipated())
        ExportSection(Part, Part->AnticipatedDocumentation(), Phrases(*this).SDAnticipatedPartHeading());
}

void TCostsBudgetSupportingDocumentationTemplate::ExportSection(TCostsBudgetPart* Part,
                                                                TCostsBudgetDocumentationSection* Section,
                                                                const TExportPhrase* Heading)
{
    // Tested before the heading is written, so a section with nothing to show leaves no heading
    // behind.
    if (!Section || !Section->HasDocumentation())
        return;
    TkrObjTokenData Data(Part);
    ExportText(EvaluatePhrase(this, Heading, &Data), 0, false, paLeft, nullptr);
    // Safe to dereference because ExportPhase, the one caller, has already returned if the part
    // has no settings.
    const TCBSupportingDocumentation& SD = *Part->SupportingDocumentation();
    ExportBlocks(SD, Section->Categories(), TBlock::Category);
    ExportBlocks(SD, Section->CounselFees(), TBlock::Counsel);
    ExportBlocks(SD, Section->ExpertFees(), TBlock::Expert);
    ExportBlocks(SD, Section->CourtFees(), TBlock::CourtFee);
    ExportBlocks(SD, Section->OtherDisbs(), TBlock::OtherDisbs);
}

// Both phrases are evaluated on the same line object and joined with nothing between them, so any
// space or punctuation before the amount must come from the amount phrase itself.
QString TCostsBudgetSupportingDocumentationTemplate::LineText(const TExportPhrase* Phrase, TCostsBudgetSchItem* Line,
                                                             bool WithAmount)
{
    TkrObjTokenData Data(Line);
    QString s = EvaluatePhrase(this, Phrase, &Data);
    if (WithAmount)
        s += EvaluatePhrase(this, Phrases(*this).SDAmount(), &Data);
    return s;
}

// Writes a heading for each documented line, then hands its sub-list to the writer for the
// grouping in force. That writer must match how the sub-list was built: groups read as items would
// be printed with the item phrase.
void TCostsBudgetSupportingDocumentationTemplate::ExportBlocks(const TCBSupportingDocumentation& SD,
                                                               TGridList* Lines, TBlock Kind)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    for (int i = 0; i < Lines->Count(); ++i) {
        TCostsBudgetSchItem* Line = SDTemplateLine(Lines, i);
        if (!Line || !Line->HasSupportingDocumentation())
            continue;
        TGridList* Sub = Line->Documentation();
        if (Kind == TBlock::Category) {
            ExportText(LineText(P.SDCategoryDescription(), Line, SD.ProfitAmounts()), 0, false, paLeft, nullptr);
            switch (SD.ProfitGrouping()) {
            case sdgNone: ExportItems(SD, Sub, true); break;
            case sdgTask: ExportTaskGroups(SD, Sub, true, false); break;
            case sdgLocation: ExportLocationGroups(SD, Sub); break;
            }
        } else {
            const TExportPhrase* Heading = Kind == TBlock::Counsel ? P.SDCounselDescription()
                : Kind == TBlock::Expert                           ? P.SDExpertDescription()
                : Kind == TBlock::CourtFee                         ? P.SDCourtFeeHeading()
                                                                   : P.SDOtherDisbsHeading();
            ExportText(LineText(Heading, Line, false), 0, false, paLeft, nullptr);
            // Disbursements are grouped by task or not at all; any other setting, location
            // included, lists the items directly. Their headings never carry an amount, unlike
            // those of the fee-earner categories.
            if (SD.DisbsGrouping() == sdgTask)
                ExportTaskGroups(SD, Sub, false, true);
            else
                ExportItems(SD, Sub, false);
        }
        // An empty row between blocks, not after the list's last line.
        if (i < Lines->Count() - 1)
            ExportText(QString(), 0, false, paLeft, nullptr);
    }
}

// SuppressCheck is only passed on to ExportActivityGroups. The calls from ExportBlocks set it for
// disbursements and clear it for profit costs.
void TCostsBudgetSupportingDocumentationTemplate::ExportTaskGroups(const TCBSupportingDocumentation& SD,
                                                                   TGridList* Groups, bool Profit, bool SuppressCheck)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    for (int i = 0; i < Groups->Count(); ++i) {
        TCostsBudgetSchItem* Group = SDTemplateLine(Groups, i);
        if (!Group)
            continue;
        ExportText(Profit ? LineText(P.SDProfitTaskHeading(), Group, SD.ProfitAmounts())
                          : LineText(P.SDDisbsTaskHeading(), Group, false),
                   0, false, paLeft, nullptr);
        ExportActivityGroups(SD, Group->Documentation(), Profit, SuppressCheck);
    }
}

void TCostsBudgetSupportingDocumentationTemplate::ExportActivityGroups(const TCBSupportingDocumentation& SD,
                                                                       TGridList* Groups, bool Profit,
                                                                       bool SuppressCheck)
{
    // The conditional operator binds last, so suppression affects disbursements only. With
    // DisbsActivities, SuppressDisbs and SuppressCheck all true, the result is false and no
    // activity headings appear; with SuppressCheck false it would be true.
    const bool Activities =
        Profit ? SD.ProfitActivities() : SD.DisbsActivities() && !(SuppressCheck && SD.SuppressDisbs());
    if (!Activities) {
        // Without the activity level, the entries of this list are taken as the items themselves.
        ExportItems(SD, Groups, Profit);
        return;
    }
    const TCostsBudgetExportOptions& P = Phrases(*this);
    for (int i = 0; i < Groups->Count(); ++i) {
        TCostsBudgetSchItem* Group = SDTemplateLine(Groups, i);
        if (!Group)
            continue;
        ExportText(Profit ? LineText(P.SDProfitActivityHeading(), Group, SD.ProfitAmounts())
                          : LineText(P.SDDisbsActivityHeading(), Group, false),
                   1, false, paLeft, nullptr);
        ExportItems(SD, Group->Documentation(), Profit);
    }
}

void TCostsBudgetSupportingDocumentationTemplate::ExportLocationGroups(const TCBSupportingDocumentation& SD,
                                                                       TGridList* Groups)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    for (int i = 0; i < Groups->Count(); ++i) {
        TCostsBudgetSchItem* Group = SDTemplateLine(Groups, i);
        if (!Group)
            continue;
        // One list can hold both party and location groups, so the heading phrase is chosen for
        // each group. Items follow directly, without consulting the activity setting.
        ExportText(LineText(Group->SDParty() ? P.SDPartyHeading() : P.SDLocationHeading(), Group, SD.ProfitAmounts()),
                   0, false, paLeft, nullptr);
        ExportItems(SD, Group->Documentation(), true);
    }
}

void TCostsBudgetSupportingDocumentationTemplate::ExportItems(const TCBSupportingDocumentation& SD, TGridList* Items,
                                                              bool Profit)
{
    // Switching items off removes only the item rows. The callers have already written their
    // headings, which then form a summary.
    if (Profit ? !SD.ProfitItems() : !SD.DisbsItems())
        return;
    const TCostsBudgetExportOptions& P = Phrases(*this);
    for (int i = 0; i < Items->Count(); ++i) {
        TCostsBudgetSchItem* Item = SDTemplateLine(Items, i);
        if (!Item)
            continue;
        QString s;
        if (Profit) {
            // Either original figure is enough: an OriginalTime of 0 with OriginalItems of 3
            // selects the limited phrase.
            const bool Limited = Item->OriginalTime() > 0 || Item->OriginalItems() > 0;
            s = LineText(Limited ? P.SDLimitedItem() : P.SDItem(), Item,
                         SD.ProfitAmounts() && !(Item->LumpSum() > Currency()));
        } else {
            s = LineText(P.SDDisbsItem(), Item, false);
        }
        // Of the rows written through ExportText here, only items pass notes; headings and spacing
        // rows pass null.
        ExportText(s, 2, false, paLeft, &Item->Notes());
    }
}

// ---- TCBSDTableTemplate -----------------------------------------------------------

const TkrClassInfo& TCBSDTableTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TCBSDTableTemplate", &TCostsBudgetSupportingDocumentationTemplate::StaticClass(),
                                   nullptr};
    return Info;
}
const TkrClassInfo& TCBSDTableTemplate::ClassType() const { return StaticClass(); }

namespace {

TRTFLines NotesLines(const QStringList* Notes)
{
    return kr::NoteLinesRTF(Notes);
}

void DefineCell(TkrRTFEngine& RTF, int32_t Right, bool Rules)
{
    // The value -1 stands for no border. The left and right borders are always -1, so a ruled row
    // has horizontal lines only.
    const int32_t TB = Rules ? Rule : -1;
    RTF.CellDef(Right, -1, -1, TB, TB, mtNone, vaBottom, 0, -1, NoShading, 100);
}

} // namespace

// The tramlines flag and the notes are left unnamed because this row uses neither.
void TCBSDTableTemplate::ExportCourtText(const QString& s, const QString& s2, bool, const QStringList*)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // Cells are defined from left to right, then filled in the same order, and MakeRow finishes
    // the row. The number of contents must match the number of definitions.
    DefineCell(*RTF, 7100, false);
    DefineCell(*RTF, TextRight, false);
    RTF->CellContents(TRTFText::Fragment(s), pkNone, paLeft);
    RTF->CellContents(TRTFText::Fragment(s2), pkNone, paRight);
    RTF->MakeRow(RowLeft, 0, false, pkNone, -1);
}

void TCBSDTableTemplate::ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                                             const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    DefineCell(*RTF, 2250, false);
    DefineCell(*RTF, 7840, false);
    DefineCell(*RTF, TextRight, false);
    const TRTFLines Lines = NotesLines(Notes);
    RTF->CellContents(TRTFText::Fragment(s), pkNone, paLeft);
    RTF->CellContents(TRTFText::Fragment(s2), pkNone, paLeft);
    RTF->CellContents(TRTFText::Fragment(s3), pkNone, paRight, &Lines);
    RTF->MakeRow(RowLeft, 0, false, pkNone, -1);
}

// Indents are made with empty leading cells, not paragraph settings, so wrapped lines keep the
// indent. Text gets 8640 twips at level 1 (1450 to 10090), 8190 at level 2 and 7290 at level 3,
// which also keeps 900 free on the right.
void TCBSDTableTemplate::ExportText(const QString& s, int Level, bool Rules, TParagraphAlignment Alignment,
                                    const QStringList* Notes)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // A local handed over by address, so it must outlive the CellContents call; here it lasts
    // until after MakeRow.
    const TRTFLines Lines = NotesLines(Notes);
    const TRTFText Text = TRTFText::Fragment(s);
    switch (Level) {
    case 1:
        DefineCell(*RTF, 1450, Rules);
        DefineCell(*RTF, TextRight, Rules);
        RTF->CellContents(TRTFText(), pkNone, paLeft);
        RTF->CellContents(Text, pkNone, Alignment, &Lines);
        break;
    case 2:
        DefineCell(*RTF, 1900, Rules);
        DefineCell(*RTF, TextRight, Rules);
        RTF->CellContents(TRTFText(), pkNone, paLeft);
        RTF->CellContents(Text, pkNone, Alignment, &Lines);
        break;
    case 3:
        DefineCell(*RTF, 1900, Rules);
        DefineCell(*RTF, 9190, Rules);
        DefineCell(*RTF, TextRight, Rules);
        RTF->CellContents(TRTFText(), pkNone, paLeft);
        RTF->CellContents(Text, pkNone, Alignment, &Lines);
        RTF->CellContents(TRTFText(), pkNone, paLeft);
        break;
    // Takes level 0 and any level not listed above, as a single cell across the full width.
    default:
        DefineCell(*RTF, TextRight, Rules);
        RTF->CellContents(Text, pkNone, Alignment, &Lines);
        break;
    }
    RTF->MakeRow(RowLeft, 0, false, pkNone, -1);
}
