/*
 * Writes the costs budget as an RTF document or as a workbook. Both exports reset the per-export
 * fields, take the colour type from the budget and run under a guard that clears the fields again.
 * The RTF path goes from the summary page through the phase pages and addenda to the discussions.
 * The workbook path creates and names its sheets first and fills them afterwards. The phase pages
 * are steered by FSectionType and FCurrPage, which have to be set before a page is written,
 * because the column edges answer for the section type of the moment.
 */
#include "budget/cbtemplatev3.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/appnames.h"
#include "core/framework/cells.h"
#include "core/framework/texthelpers.h"
#include "core/framework/tokens.h"
#include "core/model/casedetails.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/model/notelines.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

constexpr TColor White = MakeColour(255, 255, 255);
constexpr TColor LightGrey = MakeColour(242, 242, 242);
constexpr TColor MidGrey = MakeColour(200, 200, 200);
constexpr TColor PhaseOrange = MakeColour(238, 182, 126);
constexpr TColor PhaseTint = MakeColour(255, 255, 205);

// The page is one table 15850 twips wide from the left margin.
constexpr int32_t FullWidth = 15850;
constexpr int32_t LabelEdge = 3925;
constexpr int32_t Heavy = 30;
constexpr int32_t Thin = 0; // the writer's thin 15-twip line
// Zero already asks for the thin line, so a missing border needs a value of its own.
constexpr int32_t NoLine = -1;

// Added phases have no fixed place on a page; the layout methods below place them by their index.
bool IsAddedPhase(int32_t PhaseID) { return PhaseID >= 1000; }

const TCostsBudgetExportOptions& Phrases(const TExportingTemplate& T) { return *T.ExportOptions()->CostsBudgetEP(); }

// The section is ended, and the export's pointers into the schedules let
// go, on every path out of an export.
class TExportGuard
{
public:
    // RTF may be null, as in the workbook export, and then only Reset runs. Reset must not be
    // empty: calling an empty function would throw out of the destructor and end the program.
    TExportGuard(TkrRTFEngine* RTF, std::function<void()> Reset) : FRTF(RTF), FReset(std::move(Reset)) {}
    // A copy would end the section and reset the state a second time.
    TExportGuard(const TExportGuard&) = delete;
    TExportGuard& operator=(const TExportGuard&) = delete;
    ~TExportGuard()
    {
        if (FRTF)
            FRTF->EndSection(false);
        FReset();
    }

private:
    TkrRTFEngine* FRTF;
    std::function<void()> FReset;
};

// One cell of a row: its right edge, borders (left, right, top, bottom as
// given to the writer), vertical alignment and background.
struct TCellShape
{
    // A position from the left margin, not a width: edges 3925 and 8695 make the second cell 4770
    // wide.
    int32_t Edge;
    int32_t L, R, T, B;
    TVerticalAlignment VAlign;
    TColor Background;
};

// Starts a row. One CellContents call must follow for each cell, left to right, before EndRow; the
// 100 keeps the background at full strength.
void DefineCells(TkrRTFEngine& RTF, std::initializer_list<TCellShape> Cells)
{
    for (const TCellShape& C : Cells)
        RTF.CellDef(C.Edge, C.L, C.R, C.T, C.B, mtNone, C.VAlign, 0, -1, C.Background, 100);
}

void EndRow(TkrRTFEngine& RTF) { RTF.MakeRow(0, 0, false, pkNone, -1); }

// One borderless white cell across the page.
void TextRow(TkrRTFEngine& RTF, const TRTFText& Text, TParagraphAlignment Alignment = paLeft)
{
    DefineCells(RTF, {{FullWidth, NoLine, NoLine, NoLine, NoLine, vaTop, White}});
    RTF.CellContents(Text, pkNone, Alignment);
    EndRow(RTF);
}

// Rtf goes in as it is, so raw text has to be escaped first, as the percentage rows of the summary
// page do through TRTFText::Plain.
TRTFText Bold(const QString& Rtf) { return TRTFText::Fragment(QStringLiteral("{\\b ") + Rtf + u'}'); }

} // namespace

// ---- Construction -------------------------------------------------------------------

const TkrClassInfo& TCostsBudgetTemplatev3::StaticClass()
{
    static const TkrClassInfo Info{"TCostsBudgetTemplatev3", &TCBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCostsBudgetTemplatev3::ClassType() const { return StaticClass(); }

TCostsBudgetTemplatev3::TCostsBudgetTemplatev3(const QString& TemplateName, const QString& Group,
                                               const QString& Location, bool CLS, bool IP, bool SplitCLSIP, bool COP,
                                               bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TCBTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetCanDoXLS(true);
}

TCostsBudgetTemplatev3::~TCostsBudgetTemplatev3() = default;

// ---- Per-export state ---------------------------------------------------------------

TCostsBudget* TCostsBudgetTemplatev3::CurrentBudget()
{
    // The colour and layout methods get no document, so they read their options from the current
    // bill's budget. They cope with null by taking a default, and for the options to fit, that
    // budget has to be the one being exported.
    TBill* Bill = Current->Bill();
    if (!Bill || !Bill->CaseDetails())
        return nullptr;
    return dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget());
}

void TCostsBudgetTemplatev3::ResetExportState()
{
    // Runs before an export and again from its guard, so no pointer into the schedules stays
    // behind. Colour type, view type and sheet numbers are not cleared here; each export sets
    // those it uses.
    FItemNo = 0;
    FExpertItem = nullptr;
    FExpertSummaryList = nullptr;
    FCurrExpertSummary = 0;
    FCurrAddendum = 0;
    FCurrPart = 0;
    FCurrPage = 0;
    FContingentPages = 0;
    FBudgetDiscussionList.clear();
}

void TCostsBudgetTemplatev3::PrepareExpertSummary(TCostsBudget* Budget)
{
    FExpertItem = CombinedExpertItem(Budget);
    FExpertSummaryList = FExpertItem ? FExpertItem->ExpertSummary() : nullptr;
    FCurrExpertSummary = 0;
}

void TCostsBudgetTemplatev3::FillBudgetDiscussionList(TCostsBudget* Budget)
{
    FBudgetDiscussionList = DiscussionReports(Budget);
}

QString TCostsBudgetTemplatev3::AddendumTitle(const QString& Title)
{
    // Each call uses up a number, so it may be called only once per addendum; the first after a
    // reset gives ADDENDUM 1.
    ++FCurrAddendum;
    return QStringLiteral("ADDENDUM ") + QString::number(FCurrAddendum) + QStringLiteral(" - ") + Title;
}

bool TCostsBudgetTemplatev3::ShowRateColumn() const
{
    const TCostsBudget* Budget = CurrentBudget();
    return Budget ? Budget->ShowRateColInAddendum() : true;
}

// ---- The exports --------------------------------------------------------------------

void TCostsBudgetTemplatev3::SetTemplateVariables(TExportingDocument* Doc)
{
    // The base turns the first two of these switches off, so it has to run first; the other way
    // round its resets would win.
    TCBTemplate::SetTemplateVariables(Doc);
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Doc)) {
        Budget->SetWantOpponentBudget(true);
        Budget->SetWantCombinedExperts(true);
        // A stand-alone discussion therefore has to be asked for after this call.
        Budget->SetWantDiscussionStandalone(false);
    }
}

void TCostsBudgetTemplatev3::RTFExport(TExportingDocument* Doc)
{
    TCBTemplate::RTFExport(Doc);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Budget || !RTF)
        return;
    ResetExportState();
    FColourType = Budget->ColourType();
    PrepareExpertSummary(Budget);
    RTF->StartSection(true);
    // Made after the section is opened, so that the early return for a stand-alone discussion and
    // the normal end both close it.
    const TExportGuard Guard(RTF, [this] { ResetExportState(); });
    if (Budget->WantDiscussionStandalone()) {
        FillBudgetDiscussionList(Budget);
        ExportBudgetDiscussions(Budget);
        return;
    }
    ExportSummaryPage(Budget);
    // A single-page budget stops at the summary: the addenda hang on the phase pages, while
    // discussions may follow either form.
    if (!Budget->SinglePageBudget()) {
        ExportPhasePages(Budget);
        if (Budget->NeedsAddendum())
            ExportAddenda(Budget);
    }
    if (Budget->IncludeBudgetDiscussions()) {
        ExportBudgetDiscussions(Budget);
        // The last report ends the document in a table.
        RTF->EndAfterTable();
    }
}

void TCostsBudgetTemplatev3::XLSExport(TExportingDocument* Doc, bool)
{
    // The base's styles and page settings only: the inherited workbook
    // export would run this template's RTF document.
    TCBTemplate::RTFExport(Doc);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    if (!Budget || !XLS)
        return;
    ResetExportState();
    FColourType = Budget->ColourType();
    // Unlike the RTF export this depends on an option. When it is off, the reset above has left
    // the expert item null.
    if (Budget->ShowExpertFeeSummary())
        PrepareExpertSummary(Budget);
    const TExportGuard Guard(nullptr, [this] { ResetExportState(); });

    const bool StandAlone = Budget->WantDiscussionStandalone();
    int Count = 0;
    if (StandAlone) {
        FillBudgetDiscussionList(Budget);
        // With no report to write the workbook still gets one sheet.
        Count = std::max(1, int(FBudgetDiscussionList.size()));
    } else {
        // Must agree with the AddSheet calls further down: summary, breakdown, addendum and
        // discussion make 3 + 1 = 4. A sheet that AddSheet had to append itself would miss the
        // page set-up of the loop below.
        Count = Budget->SinglePageBudget() ? 1 : Budget->NeedsAddendum() ? 3 : 2;
        if (Budget->IncludeBudgetDiscussions())
            ++Count;
    }
    kr::TWorkbook& Book = XLS->Workbook();
    Book.NewFile(Count);
    // Every sheet prints as a budget sheet; its page header is set when it
    // is named, after this.
    for (int i = 1; i <= Count; ++i) {
        Book.SetActiveSheet(i);
        SetupXLSPage(*XLS);
    }
    FSheetNo = 0;
    // AddSheet reads this, so it is set before the first sheet is named.
    FViewType = Budget->ViewType();
    // Minus one marks a sheet this export does not have, and On refuses it.
    FMainSheetNo = FDetailSheetNo = FAddendumSheetNo = FDiscussionSheetNo = -1;
    if (StandAlone) {
        for (TCostsBudgetOpponentBudget* Entry : FBudgetDiscussionList) {
            AddSheet(*XLS, Entry ? Entry->Description() : Budget->ReceivingPartiesBrief());
            // Each opponent's report remembers its own sheet; the own budget has no entry to hold
            // the number, so it goes into FDiscussionSheetNo.
            if (Entry)
                Entry->SetDiscussionSheetNo(FSheetNo);
            else
                FDiscussionSheetNo = FSheetNo;
        }
    } else {
        FMainSheetNo = 1;
        if (Budget->SinglePageBudget()) {
            AddSheet(*XLS, DocumentTitle());
        } else {
            AddSheet(*XLS, QStringLiteral("Summary"));
            AddSheet(*XLS, QStringLiteral("Breakdown"));
            FDetailSheetNo = FSheetNo;
            if (Budget->NeedsAddendum()) {
                AddSheet(*XLS, QStringLiteral("Addendum"));
                FAddendumSheetNo = FSheetNo;
            }
        }
        if (Budget->IncludeBudgetDiscussions()) {
            AddSheet(*XLS, QStringLiteral("Budget discussion"));
            // Read after AddSheet has counted up: 2 for a single-page budget, 3 after a breakdown,
            // 4 when there is an addendum too.
            FDiscussionSheetNo = FSheetNo;
        }
    }
    XLS->SetDefaultFontSize(Budget->XLSFontSize());
    // Each sheet writer starts on its own sheet; one without a sheet is
    // not called.
    const auto On = [&](int SheetNo) {
        if (SheetNo < 1)
            return false;
        XLS->SetActiveSheet(SheetNo);
        return true;
    };
    if (StandAlone) {
        XLSBudgetDiscussions(Budget);
    } else {
        // The breakdown is written before the summary, though its sheet stands second. On must be
        // the last test, as it switches the active sheet.
        if (!Budget->SinglePageBudget() && On(FDetailSheetNo))
            XLSBreakdown(Budget);
        if (On(FMainSheetNo))
            XLSSummarySheet(Budget);
        if (!Budget->SinglePageBudget() && Budget->NeedsAddendum() && On(FAddendumSheetNo))
            XLSAddendum(Budget);
        if (Budget->IncludeBudgetDiscussions() && On(FDiscussionSheetNo))
            XLSBudgetDiscussions(Budget);
    }
    XLS->SetActiveSheet(1);
}

// ---- Sheets -------------------------------------------------------------------------

void TCostsBudgetTemplatev3::AddSheet(TkrXLSEngine& XLS, const QString& Name)
{
    // Counting first makes FSheetNo the sheet being named, so the uniqueness test looks only at
    // earlier ones. Two reports with the same description thus get different names.
    ++FSheetNo;
    kr::TWorkbook& Book = XLS.Workbook();
    if (FSheetNo > Book.SheetCount())
        Book.AddSheet();
    XLS.SetActiveSheet(FSheetNo);
    kr::TWorksheet& Sheet = Book.Active();
    Sheet.SetName(UniqueSheetName(Book, FSheetNo, Name));
    Sheet.PageSetup().Header = QStringLiteral("    ");
    Sheet.PageSetup().View = FViewType;
    Sheet.PageSetup().Zoom = 100;
}

// ---- Colours ------------------------------------------------------------------------

namespace {
TColor ByScheme(TCostsBudgetColourType Type, TColor Colour, TColor Grey, TColor BW)
{
    return kr::ByColourScheme(Type, Colour, Grey, BW);
}
} // namespace

// Decides the orange of incurred figures. Phases such as 100, 110 and 120 and the added ones
// answer false and get the heading grey.
bool TCostsBudgetTemplatev3::IsColouredPhase(int32_t PhaseID)
{
    switch (PhaseID) {
    case 0:
    case 20:
    case 30:
    case 50:
    case 70:
    case 80:
    case 90:
    case 130: return true;
    default: return false;
    }
}

TColor TCostsBudgetTemplatev3::DiscussionShading() const
{
    return ByScheme(FColourType, MakeColour(176, 221, 127), LightGrey, White);
}
TColor TCostsBudgetTemplatev3::LightShading() const { return ByScheme(FColourType, LightGrey, LightGrey, White); }
TColor TCostsBudgetTemplatev3::PanelShading() const { return LightShading(); }
// White in the grey scheme too, unlike LightShading, so this grey shows only in colour.
TColor TCostsBudgetTemplatev3::HeadingGrey() const { return ByScheme(FColourType, MidGrey, White, White); }
TColor TCostsBudgetTemplatev3::IncurredColour(int32_t PhaseID) const
{
    // In colour, phase 20 gives orange and phase 100 gives 200, 200, 200; the other schemes give
    // white whatever the phase.
    return ByScheme(FColourType, IsColouredPhase(PhaseID) ? PhaseOrange : HeadingGrey(), White, White);
}
TColor TCostsBudgetTemplatev3::EstimatedColour(int32_t PhaseID) const
{
    return ByScheme(FColourType, IsNotPreAction(PhaseID) ? PhaseTint : HeadingGrey(), White, White);
}
TColor TCostsBudgetTemplatev3::HighlightColour() const
{
    return ByScheme(FColourType, MakeColour(255, 255, 138), White, White);
}
TColor TCostsBudgetTemplatev3::OfferedColour() const
{
    return ByScheme(FColourType, MakeColour(236, 203, 202), White, White);
}
TColor TCostsBudgetTemplatev3::JudgeColour() const
{
    return ByScheme(FColourType, MakeColour(206, 195, 219), White, White);
}
TColor TCostsBudgetTemplatev3::EditableCellColour() const
{
    const TCostsBudget* Budget = CurrentBudget();
    // Goes by the budget's own option and not by the scheme, so the yellow also appears in a grey
    // or black and white workbook.
    return Budget && Budget->XLSColourEditableCells() ? MakeColour(255, 255, 153) : White;
}

// ---- Layout hooks -------------------------------------------------------------------

int TCostsBudgetTemplatev3::ContingentPhasesPerPage() const
{
    const TCostsBudget* Budget = CurrentBudget();
    const int32_t n = Budget ? Budget->PhasesPerPage() : 3;
    // Kept to 2 or 3, the two page layouts there are for added phases: 0 gives 2 and 5 gives 3.
    return n < 2 ? 2 : n > 3 ? 3 : int(n);
}

int TCostsBudgetTemplatev3::PhaseColumns(int32_t PhaseID) const
{
    // Three blocks fill the page with four columns each; two blocks leave room for a fifth, the
    // filler.
    if (IsAddedPhase(PhaseID))
        return ContingentPhasesPerPage() == 3 ? 4 : 5;
    switch (PhaseID) {
    case 20:
    case 30:
    case 50:
    case 90: return 4;
    case 91: return 6;
    default: return 5;
    }
}

int TCostsBudgetTemplatev3::PhaseBlockColumns(int32_t PhaseID) const
{
    // Phase 91 shares the block of phase 90: 4 + 6 = 10 columns.
    return PhaseColumns(PhaseID) + (PhaseID == 90 ? PhaseColumns(91) : 0);
}

// Must answer true exactly where PhaseColumns gives 5, since the fifth column is the filler.
bool TCostsBudgetTemplatev3::HasFillerColumn(int32_t PhaseID) const
{
    if (IsAddedPhase(PhaseID))
        return ContingentPhasesPerPage() == 2;
    switch (PhaseID) {
    case 20:
    case 30:
    case 50:
    case 90:
    case 91: return false;
    default: return true;
    }
}

bool TCostsBudgetTemplatev3::RepeatDetailColumns(const TCostsBudget* Budget, int32_t PhaseID, int Index) const
{
    // Phase 20 answers true whatever the option says; any other phase needs both the option and a
    // place at the start of a page.
    const bool Repeat = Budget && Budget->XLSRepeatDetailCols();
    if (IsAddedPhase(PhaseID))
        return Repeat && IsFirstPhaseOnPage(PhaseID, Index);
    switch (PhaseID) {
    case 20: return true;
    case 70:
    case 90:
    case 100:
    case 120: return Repeat;
    default: return false;
    }
}

int TCostsBudgetTemplatev3::PageHeadingColumns(int32_t PhaseID) const
{
    // Equals the columns of the blocks on the page: 3 x 4 = 12, 2 x 5 = 10, and 4 + 6 = 10 for
    // phases 90 and 91. A change in PhaseColumns has to be matched here.
    if (IsAddedPhase(PhaseID))
        return ContingentPhasesPerPage() == 3 ? 12 : 10;
    return PhaseID == 20 || PhaseID == 30 || PhaseID == 50 ? 12 : 10;
}

QString TCostsBudgetTemplatev3::PageLabel(int32_t PhaseID, int Index) const
{
    int Page = 0;
    if (IsAddedPhase(PhaseID)) {
        Page = Index / ContingentPhasesPerPage() + 7;
    } else {
        switch (PhaseID) {
        case 20:
        case 30:
        case 50: Page = 2; break;
        case 70:
        case 80: Page = 3; break;
        case 90:
        case 91: Page = 4; break;
        case 100:
        case 110: Page = 5; break;
        case 120:
        case 130: Page = 6; break;
        default: break;
        }
    }
    // A phase in no group leaves Page at 0 and gets the word without a number.
    return QStringLiteral("Page ") + (Page ? QString::number(Page) : QString());
}

bool TCostsBudgetTemplatev3::IsLastPhaseOnPage(int32_t PhaseID, int Index) const
{
    // Index counts added phases from 1: with three to a page, 3 and 6 close a page, and 1 and 4
    // open one in IsFirstPhaseOnPage.
    if (IsAddedPhase(PhaseID))
        return Index % ContingentPhasesPerPage() == 0;
    switch (PhaseID) {
    case 50:
    case 80:
    case 90:
    case 91:
    case 110:
    case 130: return true;
    default: return false;
    }
}

bool TCostsBudgetTemplatev3::IsFirstPhaseOnPage(int32_t PhaseID, int Index) const
{
    if (IsAddedPhase(PhaseID))
        return (Index - 1) % ContingentPhasesPerPage() == 0;
    switch (PhaseID) {
    case 20:
    case 70:
    case 90:
    case 100:
    case 120: return true;
    default: return false;
    }
}

int TCostsBudgetTemplatev3::BreakdownPrintScale() const { return 80; }

namespace {
// The value of a section type's column: three-phase, two-phase, expert.
int32_t BySection(TRTFSectionType Type, int32_t Three, int32_t Two, int32_t Expert)
{
    // A zero means that the layout has no such column; an unknown section type gets zero for all.
    switch (Type) {
    case rst3Phase: return Three;
    case rst2Phase: return Two;
    case rstExpert: return Expert;
    default: return 0;
    }
}
} // namespace

// Depends on FSectionType, so the edges are right only once the page's section type is set.
int32_t TCostsBudgetTemplatev3::PageRightEdge() const { return BySection(FSectionType, 15850, 15825, 15859); }
int32_t TCostsBudgetTemplatev3::NumberEdge() const { return 500; }
int32_t TCostsBudgetTemplatev3::DescriptionEdge() const { return 2000; }
int32_t TCostsBudgetTemplatev3::RateEdge() const { return 2889; }
int32_t TCostsBudgetTemplatev3::Phase1IncurredEdge() const { return 4072; }
int32_t TCostsBudgetTemplatev3::Phase1HoursEdge() const { return 4843; }
int32_t TCostsBudgetTemplatev3::Phase1EstimatedEdge() const { return 6026; }
int32_t TCostsBudgetTemplatev3::Phase1TotalEdge() const { return 7209; }
int32_t TCostsBudgetTemplatev3::Phase1FillerEdge() const { return 9357; }
// The second block starts where the first one ends: 7209 + 1183 = 8392 with three phases, and
// after the filler 9357 + 1183 = 10540 with two.
int32_t TCostsBudgetTemplatev3::Phase2IncurredEdge() const { return BySection(FSectionType, 8392, 10540, 0); }
int32_t TCostsBudgetTemplatev3::Phase2HoursEdge() const { return BySection(FSectionType, 9164, 11311, 0); }
int32_t TCostsBudgetTemplatev3::Phase2EstimatedEdge() const { return BySection(FSectionType, 10347, 12494, 0); }
// On the expert page the second block is the expert table, so this is its right edge and matches
// ExpertTotalEdge.
int32_t TCostsBudgetTemplatev3::Phase2TotalEdge() const { return BySection(FSectionType, 11530, 13677, 15859); }
int32_t TCostsBudgetTemplatev3::Phase2FillerEdge() const { return 15825; }
int32_t TCostsBudgetTemplatev3::Phase3IncurredEdge() const { return 12713; }
int32_t TCostsBudgetTemplatev3::Phase3HoursEdge() const { return 13484; }
int32_t TCostsBudgetTemplatev3::Phase3EstimatedEdge() const { return 14667; }
int32_t TCostsBudgetTemplatev3::Phase3TotalEdge() const { return 15850; }
int32_t TCostsBudgetTemplatev3::ExpertTypeEdge() const { return 9951; }
int32_t TCostsBudgetTemplatev3::ExpertIncurredEdge() const { return 11133; }
int32_t TCostsBudgetTemplatev3::ExpertReportEdge() const { return 12314; }
int32_t TCostsBudgetTemplatev3::ExpertConferenceEdge() const { return 13496; }
int32_t TCostsBudgetTemplatev3::ExpertStatementEdge() const { return 14677; }
int32_t TCostsBudgetTemplatev3::ExpertTotalEdge() const { return 15859; }
int TCostsBudgetTemplatev3::PhasesOnPage() const { return BySection(FSectionType, 3, 2, 1); }
int32_t TCostsBudgetTemplatev3::DetailNumberWidth() const { return 1216; }
int32_t TCostsBudgetTemplatev3::DetailDescriptionWidth() const { return 5107; }
int32_t TCostsBudgetTemplatev3::DetailRateWidth() const { return 1910; }
int32_t TCostsBudgetTemplatev3::IncurredWidth() const { return 3118; }
int32_t TCostsBudgetTemplatev3::HoursWidth() const { return 1692; }
int32_t TCostsBudgetTemplatev3::EstimatedWidth() const { return 3118; }
int32_t TCostsBudgetTemplatev3::TotalWidth() const { return 3118; }
int32_t TCostsBudgetTemplatev3::FillerWidth() const { return 5523; }
int32_t TCostsBudgetTemplatev3::ExpertTypeWidth() const { return 6502; }
int32_t TCostsBudgetTemplatev3::ExpertAmountWidth() const { return 3118; }

void TCostsBudgetTemplatev3::SetPageFirstPart()
{
    // Running totals of the phases on the fixed pages: 3, 2, 1, 2 and 2 give the starts 0, 3, 5, 6
    // and 8, and 10 for what follows. The order must match ExportPhasePages.
    static constexpr int FirstParts[] = {0, 3, 5, 6, 8};
    // Pages count from 1. From page 6 on each page holds an equal number of added phases: with
    // three, page 7 starts at part 10 + 1 * 3 = 13.
    if (FCurrPage >= 1 && FCurrPage <= 5)
        FCurrPart = FirstParts[FCurrPage - 1];
    else if (FCurrPage > 5)
        FCurrPart = 10 + (FCurrPage - 6) * ContingentPhasesPerPage();
    else
        FCurrPart = 0;
}

QString TCostsBudgetTemplatev3::DocumentTitle() const { return QStringLiteral("Precedent H"); }
int TCostsBudgetTemplatev3::LongPartiesLength() const { return 170; }

// ---- The RTF summary page and page sequence -------------------------------------------

void TCostsBudgetTemplatev3::ExportBudgetHeading(TExportingDocument* Doc)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Doc)
        return;
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TkrObjTokenData Data(Doc);
    TextRow(*RTF,
            Bold(QStringLiteral("Costs budget of ") + EvaluatePhrase(this, P.PartyFiling(), &Data)
                 + QStringLiteral(" dated ") + EvaluatePhrase(this, P.EstimateDate(), &Data)),
            paCentre);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    // A document that is no budget gets the short parties.
    const bool AllParties = Budget && Budget->ShowAllParties();
    const QString Parties = AllParties ? Doc->FullParties() : Doc->ShortParties();
    const TColor Band = HighlightColour();
    // The parties are raw text and go through Plain; the evaluated phrases are taken as RTF
    // already.
    const std::pair<QString, TRTFText> Rows[] = {
        {QStringLiteral("In the:"), TRTFText::Fragment(EvaluatePhrase(this, P.Court(), &Data))},
        {QStringLiteral("Parties: "), TRTFText::Plain(Parties)},
        {QStringLiteral("Claim number: "), TRTFText::Fragment(EvaluatePhrase(this, P.CaseNo(), &Data))},
    };
    for (const auto& [Label, Value] : Rows) {
        DefineCells(*RTF, {{LabelEdge, NoLine, NoLine, NoLine, NoLine, vaTop, Band},
                           {FullWidth, NoLine, NoLine, NoLine, NoLine, vaTop, Band}});
        RTF->CellContents(Label, pkNone, paLeft);
        RTF->CellContents(Value, pkNone, paLeft);
        EndRow(*RTF);
    }
}

void TCostsBudgetTemplatev3::ExportSummaryPage(TCostsBudget* Budget)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Budget)
        return;
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TCostsBudgetSchedules* S = Budget->Schedules();
    TCBScratchPhrase Scratch(*this);
    const auto Amount = [&](const char* Field, TkrObj* On) {
        return Scratch.Evaluate(AmountDataToken(QString::fromLatin1(Field)), On);
    };

    ExportBudgetHeading(Budget);

    // The two heading rows: the incurred and estimated pairs read as one
    // box each, a thin line between the two cells of a pair.
    DefineCells(*RTF, {{LabelEdge, Heavy, Heavy, Heavy, NoLine, vaTop, White},
                       {8695, Heavy, Heavy, Heavy, Thin, vaTop, White},
                       {13465, Heavy, Heavy, Heavy, Thin, vaTop, White},
                       {FullWidth, Heavy, Heavy, Heavy, NoLine, vaTop, White}});
    RTF->CellContents(QString(), pkNone, paCentre);
    RTF->CellContents(QStringLiteral("Incurred"), pkNone, paCentre);
    RTF->CellContents(QStringLiteral("Estimated"), pkNone, paCentre);
    RTF->CellContents(QString(), pkNone, paCentre);
    EndRow(*RTF);
    // Edge 6310 halves the pair above, 3925 to 8695, into two cells of 2385. The first and last
    // cells have no line on top here and none below in the row above, so each reads as one tall
    // cell.
    DefineCells(*RTF, {{LabelEdge, Heavy, Heavy, NoLine, Heavy, vaTop, White},
                       {6310, Heavy, Thin, Thin, Heavy, vaTop, White},
                       {8695, Thin, Heavy, Thin, Heavy, vaTop, White},
                       {11080, Heavy, Thin, Thin, Heavy, vaTop, White},
                       {13465, Thin, Heavy, Thin, Heavy, vaTop, White},
                       {FullWidth, Heavy, Heavy, NoLine, Heavy, vaTop, White}});
    for (const QString& Heading : {QStringLiteral("Work done / to be done"), QStringLiteral("Disbs (£)"),
                                   QStringLiteral("Time Costs (£)"), QStringLiteral("Disbs (£)"),
                                   QStringLiteral("Time Costs (£)"), QStringLiteral("Total")})
        RTF->CellContents(Heading, pkNone, paCentre);
    EndRow(*RTF);

    // A row per phase, then the grand total in the colours of the last.
    const auto FigureCells = [&](int32_t Phase, int32_t Top, int32_t Bottom, int32_t Inner) {
        DefineCells(*RTF, {{LabelEdge, Heavy, Heavy, Top, Bottom, vaCentre, White},
                           {6310, Heavy, Inner, Top, Bottom, vaCentre, IncurredColour(Phase)},
                           {8695, Inner, Heavy, Top, Bottom, vaCentre, IncurredColour(Phase)},
                           {11080, Heavy, Inner, Top, Bottom, vaCentre, EstimatedColour(Phase)},
                           {13465, Inner, Heavy, Top, Bottom, vaCentre, EstimatedColour(Phase)},
                           {FullWidth, Heavy, Heavy, Top, Bottom, vaCentre, HighlightColour()}});
    };
    // In the order of the columns, disbursements before time costs; a new order has to be made in
    // the headings too.
    static constexpr const char* Figures[] = {"IncurredDisbs", "IncurredProfit", "AnticipatedDisbs",
                                              "AnticipatedProfit", "NetTotal"};
    // Counts only when there are no parts: the grand total row still needs a phase to take its
    // colours from.
    int32_t LastPhase = 30;
    for (int i = 0; i < S->PartCount(); ++i) {
        TExportingPart* Part = S->Part(i);
        LastPhase = Part->Phase();
        FigureCells(LastPhase, Thin, Thin, Thin);
        TkrObjTokenData Data(Part);
        // Kept in a variable because the cell gets its address.
        const TRTFLines Notes = kr::NoteLinesRTF(Part->Notes());
        RTF->CellContents(TRTFText::Fragment(EvaluatePhrase(this, P.PartPhase(), &Data)), pkNone, paLeft, &Notes);
        for (const char* Field : Figures)
            RTF->CellContents(TRTFText::Fragment(Amount(Field, Part)), pkNone, paRight);
        EndRow(*RTF);
    }
    FigureCells(LastPhase, Heavy, Heavy, Heavy);
    RTF->CellContents(Bold(QStringLiteral("GRAND TOTAL (including both incurred costs and estimated costs):")),
                      pkNone, paLeft);
    // The same field names asked of the schedules instead of a part give the totals of the budget.
    for (const char* Field : Figures)
        RTF->CellContents(Bold(Amount(Field, S)), pkNone, paRight);
    EndRow(*RTF);

    TextRow(*RTF, TRTFText::Fragment(ExclusionsSentence(Budget)));
    TextRow(*RTF, TRTFText());

    // The budget percentage costs.
    const bool Percentages = Budget->IncludeBudgetPercentageCosts();
    // A null field marks the row whose amount cell always stays empty. The second text can hold a
    // pound sign, hence fromUtf8 for it below.
    const std::tuple<const char*, const char*, const char*> Rows[] = {
        {"Approved budget", "", nullptr},
        {"Budget drafting", "1% of approved budget or £1,000", "BudgetCosts"},
        {"Budget process", "2%", "BudgetProcedureCosts"},
    };
    for (const auto& [First, Second, Field] : Rows) {
        DefineCells(*RTF, {{LabelEdge, Heavy, Heavy, Heavy, Heavy, vaTop, LightShading()},
                           {13465, Heavy, Heavy, Heavy, Heavy, vaTop, LightShading()},
                           {FullWidth, Heavy, Heavy, Heavy, Heavy, vaTop, White}});
        RTF->CellContents(Bold(QString::fromLatin1(First)), pkNone, paLeft);
        RTF->CellContents(Bold(TRTFText::Plain(QString::fromUtf8(Second)).Rtf()), pkNone, paLeft);
        // With the percentage costs off the rows stay and only their amounts are blank.
        if (!Field)
            RTF->CellContents(TRTFText(), pkNone, paRight);
        else
            RTF->CellContents(Bold(Percentages ? Amount(Field, S) : QString()), pkNone, paRight);
        EndRow(*RTF);
    }

    // The statement of truth and the signature lines.
    TkrObjTokenData Data(Budget);
    TextRow(*RTF, TRTFText());
    TextRow(*RTF, TRTFText());
    TextRow(*RTF, TRTFText::Fragment(QStringLiteral("{\\b Statement of Truth}:")));
    TextRow(*RTF, TRTFText::Fragment(EvaluatePhrase(this, P.StatementOfTruth(), &Data)));
    TextRow(*RTF, TRTFText());
    TextRow(*RTF, TRTFText::Plain(QStringLiteral("Signed:")));
    TextRow(*RTF, TRTFText());
    // Blanks, not a tab or a cell, push Date across the signature line.
    TextRow(*RTF, TRTFText::Plain(QStringLiteral("Position") + QString(59, u' ') + QStringLiteral("Date")));
    // The fs16 control counts half points, so this line is set in 8 pt.
    TextRow(*RTF, TRTFText::Fragment(QStringLiteral("{\\fs16 ") + TRTFText::Plain(kr::AppID()).Rtf() + u'}'));
}

void TCostsBudgetTemplatev3::ExportPhasePages(TCostsBudget* Budget)
{
    if (!Budget)
        return;
    const int n = ContingentPhasesPerPage();
    FCurrPage = 1;
    // The fixed pages take 3, 2, 1, 2 and 2 phases, ten parts in all; WritePhasePage is called for
    // all five even when the budget has fewer.
    for (TRTFSectionType Type : {rst3Phase, rst2Phase, rstExpert, rst2Phase, rst2Phase}) {
        FSectionType = Type;
        WritePhasePage(Budget);
        ++FCurrPage;
    }
    const int Parts = Budget->Schedules()->PartCount();
    if (Parts <= 10)
        return;
    // Rounds up: with three to a page, 13 parts give 2 / 3 + 1 = 1 page and 14 give 3 / 3 + 1 = 2.
    FContingentPages = (Parts - 11) / n + 1;
    for (int i = 0; i < FContingentPages; ++i) {
        FSectionType = n == 3 ? rst3Phase : rst2Phase;
        WritePhasePage(Budget);
        ++FCurrPage;
    }
}

// ---- Writers of other pages and sheets ----------------------------------------------
// The phase page is cbphasepage.cpp's, the addenda and the discussion
// report cbaddenda.cpp's, the workbook's sheets cbworkbook.cpp's; the
// discussion reports of versions 4 and 5 are cbdiscussion.cpp's.



