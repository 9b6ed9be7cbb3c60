#include "legalaid/caseplans/caseplannonfamily.h"

#include "core/casefile/file.h"
#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/model/solicitor.h"
#include "export/model/notelines.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanfamilyextended.h"
#include "legalaid/caseplans/caseplanfamilyv3.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;

namespace {

// The cast is unchecked; the list has to be the Items() of a stage.
TCasePlanSchItem* FutureLineAt(TExportingList* List, int i) { return static_cast<TCasePlanSchItem*>(List->GetItem(i)); }

} // namespace

const TkrClassInfo& TCasePlanNonFamilyTemplate::StaticClass()
{
    // The name must equal the one registered at the end of the file, and the second argument links
    // the class to its parent's description.
    static const TkrClassInfo Info{"TCasePlanNonFamilyTemplate", &TCasePlanStandardTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanNonFamilyTemplate::ClassType() const { return StaticClass(); }

void TCasePlanNonFamilyTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    // The general variables are set first and the two plan switches after them, so the switches
    // have the last word. A document that is not a TCasePlan keeps the general settings alone.
    TCasePlanTemplate::SetTemplateVariables(Doc);
    if (auto* Plan = dynamic_cast<TCasePlan*>(Doc)) {
        Plan->SetSummariseFutureWork(true);
        Plan->SetSeparateFutureDisbs(true);
    }
}

QString TCasePlanNonFamilyTemplate::DocumentTitle() const { return QStringLiteral("Case Plan (Non Family)"); }

void TCasePlanNonFamilyTemplate::ExportCaseInformation(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    // Without an owning bill the whole section is skipped, heading and page break included.
    if (!W || !Doc->FindOwner(u"TBill"))
        return;
    W->EmptyPara();
    W->Para(B(F("CASE INFORMATION")), pkNone, paLeft);
    W->EmptyPara();
    // Each item is a full-width row of one cell. The rules passed in decide how rows join: Sides
    // continues an open box, while OpenTop relies on the rule already drawn by the row above and
    // closes at the bottom.
    auto Item = [&](uint8_t Rules, TParagraphKeep Keep, const TRTFText& Content) {
        Row({}, {K(Cell(14000, Rules, Content), Keep)});
    };
    // Headings carry pkNext so that they are not left at the foot of a page without their text,
    // while Data uses pkNone and lets the page break after it.
    auto Heading = [&](uint8_t Rules, const char* Text, const char* After = "\\line") {
        Item(Rules, pkNext, B(F(Text)) + F(After));
    };
    auto Data = [&](uint8_t Rules, const QString& Text) { Item(Rules, pkNone, D(Text) + F("\\line")); };
    // Writes a title and its text. With a label such as "liability" and a chance of 60 it adds the
    // line "%chance of success on liability = 60"; a null label leaves that line out.
    auto Issue = [&](const char* Title, const QString& Text, const char* ChanceLabel, const QString& Chance) {
        Heading(Sides, Title);
        TRTFText Content = D(Text);
        if (ChanceLabel)
            Content += F(QStringLiteral("\\line %chance of success on ") + QString::fromLatin1(ChanceLabel)
                         + QStringLiteral(" = "))
                       + D(Chance);
        Item(Sides, pkNone, Content + F("\\line"));
    };
    Item(Box, pkNone, B(F("A. Summary of Case ")) + F("\\line"));
    TRTFText Summary = D(Doc->Narrative());
    // Tested first so that a case without an enhancement gets no blank lines after its narrative.
    if (!Doc->EnhancementDescription().isEmpty())
        Summary += F("\\line\\line ") + D(Doc->EnhancementDescription());
    Item(OpenTop, pkNone, Summary + F("\\line"));
    Heading(Box, "B. Objectives", " \\line");
    Data(OpenTop, Doc->Objectives());
    Heading(OpenTop, "C. Case Analysis");
    Data(OpenTop, Doc->CaseAnalysis());
    Heading(OpenTop, "Case Issues");
    Item(Sides, pkNext,
         F("Describe legal issues of liability, causation, limitation or quantum separately and the prospects of "
           "success on each\\line"));
    Issue("a. Liability: Describe the issues and assess the chance of success:", Doc->Liability(), "liability",
          Doc->LiabilitySuccessStr());
    Issue("b. Causation: Describe the issues and assess the chance of success:", Doc->Causation(), "causation",
          Doc->CausationSuccessStr());
    Issue("c. Limitation: Describe the issues and assess the chance of success:", Doc->Limitation(), "limitation",
          Doc->LimitationSuccessStr());
    // Quantum has no success figure on the plan, hence the null label.
    Issue("d. Quantum: Describe the issues and assess the chance of success:", Doc->Quantum(), nullptr, QString());
    Heading(Sides, "The favourable facts are:");
    Data(Sides, Doc->FavourableFacts());
    Heading(Sides, "The unfavourable facts are:");
    // OpenTop closes the box that the issue rows, drawn with side rules only, have kept open since
    // the introductory text.
    Data(OpenTop, Doc->UnfavourableFacts());
    Item(Box, pkNext,
         F("{\\b D. Funding Code Assessment} - ")
             + I(F("Not required in public law Children Act proceedings but to be completed in full in private law "
                   "and money cases"))
             + F("\\line"));
    Data(OpenTop, Doc->FundingCodeAssessment());
    Item(Box, pkNext, F("{\\b E. Case Theory}\\line"));
    Data(OpenTop, Doc->CaseTheory());
    // No empty paragraph before the page break: with the items empty the
    // table ends at the foot of its page, and one more paragraph there
    // would print a page of its own.
    W->NewPage();
    W->Para(B(F("CASE ACTIVITIES AND COSTS INFORMATION")), pkNone, paLeft);
    W->EmptyPara();
}

// Only the part is used. The heading, summary title, total label and justification are ignored
// because this plan has fixed titles and shows the costs as one block beside the work, not as a
// table of lines.
void TCasePlanNonFamilyTemplate::ExportRates(TCasePlanPart* Part, const TRTFText&, bool, const TRTFText&,
                                             const TRTFText&, bool, const TRTFText&)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    Row({}, {K(Cell(14000, Box, B(F("F. & G.      (i) Costs To Date")) + F(" \\line")), pkNext)});
    Row({}, {K(Cell(9639, Box, B(F("WORK")) + F(" \\line"), paCentre), pkNext),
             K(Cell(14000, Box, B(F("COSTS")) + F(" \\line"), paCentre), pkNext)});
    // The part's own texts are case data and go through D; DatesAndDefaults already returns RTF
    // and goes through F.
    TRTFText Work = D(Part->Description()) + F("\\line ") + D(Part->AdditionalDescription())
                    + F(Part->DatesAndDefaults(QString()));
    AppendPartNarrative(Part, Work, true, true);
    // Profit costs are the actual figure, not the unreduced total. The last amount above the total
    // is underlined, as at the foot of a sum.
    const TRTFText Costs = F(QStringLiteral("Profit Costs\\tab ") + Part->ActualProfitStrEx() + QStringLiteral("\\line ")
                             + QStringLiteral("Counsel's Fees\\tab ") + Part->TotalCounselStrEx()
                             + QStringLiteral("\\line Disbursements\\tab {\\ul ") + Part->TotalNonCounselDisbsStrEx()
                             + QStringLiteral("}\\line {\\b TOTAL COSTS\\tab ") + Part->NetTotalStrEx()
                             + QStringLiteral("}\\line"));
    // The tab stop holds for the cell written next: the costs column.
    TRTFText WorkCell = Work;
    // The row is written by hand because Row has no place for a tab stop. Both cells are defined
    // first, then filled in the same order, and MakeRow ends the row.
    W->CellDef(9639, 0, 0, 0, 0, mtNone, vaTop, 0, CellPadding(), 0xFFFFFF, -1);
    W->CellDef(14000, 0, 0, 0, 0, mtNone, vaTop, 0, CellPadding(), 0xFFFFFF, -1);
    const TRTFLines Notes = kr::NoteLinesRTF(Part->Notes());
    W->CellContents(WorkCell, pkNext, paLeft, Notes.isEmpty() ? nullptr : &Notes);
    // The stop at 3267 lies inside the costs column, which is 14000 - 9639 = 4361 wide, and lines
    // the amounts up on their right.
    W->CreateTabStop(3267, taRight, true);
    W->CellContents(Costs, pkNext, paLeft);
    W->MakeRow(0, 0, false, pkNone, -1);
    W->EmptyPara();
}

// Draws the table heading for the first stage only; later stages carry on below it. The rows then
// follow in a fixed order: stage title, summary row that opens the merged cell, the lines, and a
// closing row.
void TCasePlanNonFamilyTemplate::ExportFutureCosts(TCasePlanPart* Part, int StageNumber, bool FirstFutureStage,
                                                   int PreviousKind)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // A stage that follows a pre-contract or post-contract part starts on a new page; one that
    // follows another stage does not.
    if (PreviousKind == pkPre || PreviousKind == pkPost)
        W->NewPage();
    auto Bold = [](int32_t Edge, const char* Text) {
        return K(Cell(Edge, Box, B(F(Text)), paCentre), pkNext);
    };
    if (FirstFutureStage) {
        Row({}, {K(Cell(14000, Box, B(F("                    (ii) Future Overall & Staged Costs"))), pkNext)});
        Row({}, {Bold(2890, "KEY EVENTS & DATES"), Bold(7142, "WORK"), Bold(9462, "TIME ESTIMATE IN HOURS"),
                 Bold(14000, "COSTS")});
        Row({}, {K(Empty(2890, Box), pkNext), K(Empty(7142, Box), pkNext), Bold(8302, "Solicitor"),
                 Bold(9462, "Counsel"), K(Empty(14000, Box), pkNext)});
        Row({}, {K(Empty(2890, OpenBottom), pkNext),
                 K(Text(7142, OpenBottom, "The outstanding work can be broken down into the following stages \\line"),
                   pkNext),
                 K(Empty(8302, OpenBottom), pkNext), K(Empty(9462, OpenBottom), pkNext),
                 K(Cell(14000, OpenBottom, B(F("RATES APPLIED")) + F("\\line Prescribed Rates/Contracted Rates")),
                   pkNext)});
    }
    // The label stands twice in the title row, over the key events and over the rates column.
    const TRTFText Label = F(QStringLiteral("{\\b\\ul Stage %1}").arg(StageNumber));
    TRTFText Stage = F(QStringLiteral("{\\b\\ul Stage %1 - ").arg(StageNumber)) + D(Part->Description()) + F("}");
    if (!Part->AdditionalDescription().isEmpty())
        Stage += F("\\line ") + D(Part->AdditionalDescription());
    Stage += F(Part->DatesAndDefaults(QString()));
    AppendPartNarrative(Part, Stage, true, true);
    Row({}, {K(Cell(2890, OpenBottom, Label), pkNext), K(N(Cell(7142, OpenBottom, Stage), Part->Notes()), pkNext),
             K(Empty(8302, OpenBottom), pkNext), K(Empty(9462, OpenBottom), pkNext),
             K(Cell(14000, OpenBottom, Label), pkNext)});
    // The stage's summary stands in the rates column, which runs down
    // beside its lines.
    W->CellDef(2890, 0, 0, -1, -1, mtNone, vaTop, 0, CellPadding(), 0xFFFFFF, -1);
    W->CellDef(7142, 0, 0, -1, -1, mtNone, vaTop, 0, CellPadding(), 0xFFFFFF, -1);
    W->CellDef(8302, 0, 0, -1, -1, mtNone, vaTop, 0, CellPadding(), 0xFFFFFF, -1);
    W->CellDef(9462, 0, 0, -1, -1, mtNone, vaTop, 0, CellPadding(), 0xFFFFFF, -1);
    // Opens the merged cell of the rates column. Every row down to the closing one must continue
    // it with mtMerge at 14000, or the summary would be cut off beside the first lines.
    W->CellDef(14000, 0, 0, -1, -1, mtFirst, vaTop, 0, CellPadding(), 0xFFFFFF, -1);
    // Five cells are defined, so five must be filled: this one, three empty ones and the summary.
    // The tab stop comes just before the summary because it applies to the next cell written.
    W->CellContents(TRTFText(), pkNext, paLeft);
    W->EmptyCell();
    W->EmptyCell();
    W->EmptyCell();
    // Within the rates column, which is 14000 - 9462 = 4538 wide.
    W->CreateTabStop(4350, taRight, true);
    W->CellContents(F(Part->PartSummary()), pkNone, paLeft);
    W->MakeRow(0, 0, false, pkNone, -1);
    TExportingList* Items = Part->Items();
    NumberLines(Items);
    // Starts empty for each stage, which is how ExportFASCosts knows the first event and puts no
    // spacer before it.
    QString LastKeyEvent;
    for (int i = 0; i < Items->Count(); ++i) {
        TCasePlanSchItem* Line = FutureLineAt(Items, i);
        // The last item may be an expert or disbursement line, which writes no row; the table is
        // therefore closed by the row after the loop and not by the last line.
        ExportFASCosts(Line, Line->RateClass(), false, i == Items->Count() - 1, LastKeyEvent);
    }
    Row({}, {Empty(2890, OpenTop), Empty(7142, OpenTop), V(Empty(8302, OpenTop), vaBottom),
             V(Empty(9462, OpenTop), vaBottom), M(V(Empty(14000, OpenTop), vaBottom), mtMerge)});
}

// Writes one work line of a stage. Expert and disbursement lines are left out, and they also leave
// LastKeyEvent untouched, so they do not break up a run of lines under the same event.
void TCasePlanNonFamilyTemplate::ExportFASCosts(TCasePlanSchItem* Line, TRateClass RateClass, bool, bool IsLast,
                                                QString& LastKeyEvent)
{
    TkrRTFEngine* W = RTF();
    if (!W || Line->RateClass() != RateClass || Line->WorkType() == ewtExpert || Line->WorkType() == ewtDisb)
        return;
    // The text used for comparison includes the date on procedural lines, so the same event on two
    // dates counts as two events.
    const QString EventText = (Line->MiscType() == cpmProc && !Line->DateStrEx().isEmpty()
                                   ? Line->DateStrEx() + QStringLiteral(" - ")
                                   : QString())
                              + Line->Event();
    // Even a blank row has to continue the merged rates cell, hence mtMerge here too.
    auto Spacer = [&] {
        Row({}, {Empty(2890, Sides), Empty(7142, Sides), V(Empty(8302, Sides), vaBottom),
                 V(Empty(9462, Sides), vaBottom), M(V(Empty(14000, Sides), vaBottom), mtMerge)});
    };
    bool NewEvent = false;
    TClaimCell EventCell = Empty(2890, Sides);
    // The event is printed on the first line of its run only. Lines for Trial, Trial, Appeal,
    // Appeal show Trial, a blank, then a spacer row and Appeal, then a blank. A line without event
    // text at the start of a stage equals the empty string and counts as no new event.
    if (EventText != LastKeyEvent) {
        if (!LastKeyEvent.isEmpty() && !IsLast)
            Spacer();
        EventCell = K(N(Cell(2890, Sides, KeyEvent(Line)), Line->EventNotes()), pkTogether);
        LastKeyEvent = EventText;
        NewEvent = true;
    }
    TRTFText Work;
    // The header belongs to the event, so it is written once, above the work of the event's first
    // line.
    if (NewEvent && !Line->Header().isEmpty())
        Work += D(Line->Header()) + F("\\line\\line ");
    // The category is passed through F, as it comes ready for RTF; counsel attendances go without
    // it.
    const QString Category = Line->CategoryNameNonDefault(QString());
    if (Line->WorkType() != ewtCounselAtts && !Category.isEmpty())
        Work += F(Category);
    // Separates the description from a category or header, and adds nothing when the cell is still
    // empty.
    auto Space = [&] {
        if (!Work.IsEmpty())
            Work += F(" ");
    };
    if (!Line->Description().isEmpty()) {
        Space();
        // An advocacy scheme line's description is the plan's own RTF (its
        // claim line ends in a paragraph break); any other is the case's text.
        Work += Line->IsFAS() ? F(Line->DescriptionEx()) : D(Line->DescriptionEx());
    } else if (Line->MiscType() == cpmProc) {
        TCasePlanExportOptions* P = ApplicationExportOptions().CasePlanEP();
        Space();
        if (Line->HasCounsel())
            Work += F(Line->Leader() ? "Fee to Leading Counsel" : "Fee to Junior Counsel");
        else if (Line->HasExpert())
            Work += Phrase(P->UnidentifiedExpert(), Line);
        else if (Line->HasDisbursement())
            Work += Phrase(P->UnidentifiedDisb(), Line);
        else
            Work += Phrase(UnidentifiedPhrase(RateClass), Line);
    }
    // At most one bracket is added and the order decides: a line with a lump sum of 500 and an
    // enhancement shows only the 500 in pounds.
    if (Line->HasLumpSum())
        Work += D(QStringLiteral(" (\u00A3") + Line->LumpSumStrEx() + u')');
    else if (Line->HasCounsel() && Line->WorkType() == ewtCounselDisb)
        Work += D(QStringLiteral(" (\u00A3") + Line->CounselStrEx() + u')');
    else if (!Line->EnhRate().IsZero())
        Work += D(QStringLiteral(" (") + Line->EnhRateStrEx() + u')');
    // The time of a line goes into one column only: counsel attendances under Counsel, everything
    // else under Solicitor, where a zero time is left blank.
    const bool CounselAtts = Line->WorkType() == ewtCounselAtts;
    auto Hours = [&](int32_t Edge, bool Show) {
        return K(V(Cell(Edge, Sides, F(Show ? Line->TimeStrEx() : QString()), paRight), vaBottom), pkTogether);
    };
    Row({}, {EventCell, K(N(Cell(7142, Sides, Work), Line->Notes()), pkTogether),
             Hours(8302, Line->Time() != 0 && !CounselAtts), Hours(9462, CounselAtts),
             K(M(V(Empty(14000, Sides), vaBottom), mtMerge), pkTogether)});
}

// The part number is ignored, since the title continues the numbering begun by "(i) Costs To Date"
// and "(ii) Future Overall & Staged Costs".
QString TCasePlanNonFamilyTemplate::CostsSummaryTitle(int) const
{
    return QStringLiteral("                       (iii) Costs Summary");
}

// The blank paragraph keeps the next table apart; RTF rows that follow each other directly run
// together as one table.
void TCasePlanNonFamilyTemplate::AfterPreContractCosts()
{
    if (TkrRTFEngine* W = RTF())
        W->EmptyPara();
}

void TCasePlanNonFamilyTemplate::AfterPostContractCosts()
{
    if (TkrRTFEngine* W = RTF())
        W->EmptyPara();
}

// Adds a page break to whatever the standard plan does at this point, after it and not in its
// place.
void TCasePlanNonFamilyTemplate::PageBreakHook()
{
    TCasePlanStandardTemplate::PageBreakHook();
    if (TkrRTFEngine* W = RTF())
        W->NewPage();
}

void TCasePlanNonFamilyTemplate::ExportCaseManagement(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    auto* File = dynamic_cast<TFile*>(Doc->FindOwner(u"TFile"));
    // The file is needed for the solicitor's details at the end, but without it the whole section
    // is left out, not only the signature.
    if (!W || !File)
        return;
    W->EmptyPara();
    Row({}, {K(Cell(14000, Box, B(F("H. Cost Sharing Agreement")) + F("\\line")), pkNext)});
    Row({}, {Cell(14000, OpenTop, D(Doc->CostSharing()) + F("\\line"))});
    W->EmptyPara();
    W->EmptyPara();
    Row({}, {K(Cell(14000, Box, B(F("CASE MANAGEMENT INFORMATION")) + F("\\line")), pkNext)});
    Row({}, {K(Text(14000, OpenTop,
                    "I. Team Personnel (including Solicitors Employees, Experts, Counsel and/or Solicitor "
                    "Advocate)\\line"),
               pkNext)});
    Row({}, {Cell(14000, OpenTop, D(Doc->TeamPersonnel(false)) + F("\\line"))});
    W->EmptyPara();
    W->Para(F("{\\b\\fs22 I confirm that a copy of this case plan has been sent to the client/litigation friend. "
              "He/she has been advised that if the case is successful  some of the costs of the work set out in the "
              "case plan may not be paid by the other side and instead would be taken out of the client's "
              "compensation.}"),
            pkNone, paLeft);
    W->EmptyPara();
    W->EmptyPara();
    // A file may have no solicitor firm; name and reference then stay blank and the signature line
    // is still printed.
    TSolicitorFirm* Firm = File->Solicitor();
    W->Para(F("{\\fs22 Signed.............................  Date...............................  Firm:  ")
                + D(Firm ? Firm->Name() : QString()) + F("  Ref:  ") + D(Firm ? Firm->Ref() : QString()) + F("}"),
            pkNone, paLeft);
    W->Para(F(QStringLiteral("\\par\\par\\par {\\fs16 ")) + D(kr::AppID()) + F("}"), pkNone, paLeft);
}

// Ties class names to factories, so that a template can be created from its name alone. Each
// string must match the name in that class's StaticClass. The two family templates are registered
// here as well, which is why their headers are included.
void kr::RegisterCasePlanClasses()
{
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanNonFamilyTemplate"),
                              &kr::MakeTemplate<TCasePlanNonFamilyTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanFamilyExtendedTemplate"),
                              &kr::MakeTemplate<TCasePlanFamilyExtendedTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanFamilyV3Template"), &kr::MakeTemplate<TCasePlanFamilyV3Template>);
}
