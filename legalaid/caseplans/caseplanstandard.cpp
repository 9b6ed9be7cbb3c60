/*
 * Writes a case plan to the RTF writer as tables: a title block, the case information, the costs
 * parts, the cost of preparing the plan, a summary and the case management information. RTFExport
 * sets that order, and ExportCostsParts walks the parts by part number across three lists, sending
 * incurred parts to ExportRates and future stages to ExportFutureCosts. The part number runs on by
 * reference through the preparation table into the summary, so those steps cannot change places.
 * The summary walks the same parts again and rebuilds the totals kept in the plan's schedules.
 * Several steps are overridable, so a derived plan can change one table and keep the walk.
 */
#include "legalaid/caseplans/caseplanstandard.h"

#include "core/bill/bill.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/timeentry.h"
#include "core/framework/tokens.h"
#include "core/model/court.h"
#include "core/model/krdate.h"
#include "core/work/enhancementsettings.h"
#include "core/work/limitation.h"
#include "export/model/exportdate.h"
#include "export/model/notelines.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;

namespace {

TCasePlanExportOptions* Phrases() { return ApplicationExportOptions().CasePlanEP(); }

// The casts here and in LineAt are unchecked: the list passed in must hold parts for the one and
// schedule items for the other.
TCasePlanPart* PartAt(TExportingList* List, int i) { return static_cast<TCasePlanPart*>(List->GetItem(i)); }
TCasePlanSchItem* LineAt(TExportingList* List, int i) { return static_cast<TCasePlanSchItem*>(List->GetItem(i)); }

QString Money(Currency Amount) { return FormatMoneyPattern(Amount, QString(), 0); }

// The annotation of Text by Notes, as the writer writes it.
TRTFText Annotated(TkrRTFEngine* W, const TRTFText& Text, const QStringList& Notes)
{
    // With no note lines the text comes back unchanged and AddNoteRTF is not called, so callers
    // can pass a note list without testing it first.
    const TRTFLines Lines = kr::NoteLinesRTF(Notes);
    return Lines.isEmpty() ? Text : W->AddNoteRTF(Text, &Lines);
}

// The rate classes of the work table, in the order the plan lists them.
constexpr TRateClass WorkTableClasses[] = {rcPreparation, rcLO, rcEmail, rcRLO, rcLI,
                                           rcTC,          rcCounsel, rcTW, rcAdvocacy};

// Has a case for each class in WorkTableClasses. A class added to that array needs a case here
// too, since the default would print its block with a blank heading.
const char* BlockName(TRateClass RC)
{
    switch (RC) {
    case rcPreparation: return "Preparation/Attendances";
    case rcAdvocacy: return "Advocacy";
    case rcCounsel: return "Conf/Hearings with Counsel";
    case rcTW: return "Travel & Waiting";
    case rcTC: return "Telephone Calls";
    case rcLO: return "Letters Written";
    case rcLI: return "Letters Received";
    case rcRLO: return "Routine Letters Written";
    case rcEmail: return "Emails Written";
    default: return "";
    }
}

// Closes the writer's section when the scope is left, whether by the normal end, an early return
// or an exception from one of the exporters.
struct TCasePlanSectionGuard
{
    TkrRTFEngine* W;
    ~TCasePlanSectionGuard()
    {
        if (W)
            W->EndSection(false);
    }
};

} // namespace

const TkrClassInfo& TCasePlanStandardTemplate::StaticClass()
{
    // Built once, on the first call, and linked to the parent's class information so that the
    // chain of classes can be followed upwards.
    static const TkrClassInfo Info{"TCasePlanStandardTemplate", &TCasePlanTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanStandardTemplate::ClassType() const { return StaticClass(); }

// Helpers

TkrRTFEngine* TCasePlanStandardTemplate::RTF() { return kr::ExportRTFWriter(); }

void TCasePlanStandardTemplate::Row(const TClaimRow& Options, std::initializer_list<TClaimCell> Cells)
{
    Row(Options, QList<TClaimCell>(Cells));
}

// Both overloads end here, so each row of the plan gets the same CellPadding(). ExportFASCosts
// needs the list form because it builds its spacer cells in a loop.
void TCasePlanStandardTemplate::Row(const TClaimRow& Options, const QList<TClaimCell>& Cells)
{
    kr::WriteRow(RTF(), Options, Cells, CellPadding());
}

// A null phrase gives empty text, which lets callers pass on the result of UnidentifiedPhrase
// untested. The evaluated phrase is taken as a ready RTF fragment, with Data supplying its tokens.
TRTFText TCasePlanStandardTemplate::Phrase(const TExportPhrase* P, TkrObj* Data)
{
    if (!P)
        return TRTFText();
    TkrObjTokenData Obj(Data);
    return TRTFText::Fragment(EvaluatePhrase(this, P, &Obj));
}

// Supplies the wording for a line that has no description of its own. Classes outside the list
// give null, which Phrase() turns into empty text and ExportPreparationLine tests for itself.
const TExportPhrase* TCasePlanStandardTemplate::UnidentifiedPhrase(TRateClass RateClass)
{
    TCasePlanExportOptions* P = Phrases();
    switch (RateClass) {
    case rcPreparation: return P->UnidentifiedPreparation();
    case rcAdvocacy: return P->UnidentifiedAdvocacy();
    case rcCounsel: return P->UnidentifiedCounsel();
    case rcTW: return P->UnidentifiedTW();
    case rcTC: return P->UnidentifiedTC();
    case rcLO: return P->UnidentifiedLO();
    case rcLI: return P->UnidentifiedLI();
    case rcRLO: return P->UnidentifiedrLO();
    case rcEmail: return P->UnidentifiedEmail();
    default: return nullptr;
    }
}

// Puts the date in front of the event for cpmProc lines that have one: a date of 01/02 and the
// event Trial give "01/02 - Trial". ExportFASCosts builds the same string in plain form to compare
// events, so a change to the format belongs in both places.
TRTFText TCasePlanStandardTemplate::KeyEvent(const TCasePlanSchItem* Line)
{
    const TRTFText Event = TRTFText::Plain(Line->Event());
    if (Line->MiscType() == cpmProc && !Line->DateStrEx().isEmpty())
        return TRTFText::Plain(Line->DateStrEx() + QStringLiteral(" - ")) + Event;
    return Event;
}

// A part without a CLSLimitation() is never limited. Callers rely on that: they read the
// limitation's description without a null test once this has returned true.
bool TCasePlanStandardTemplate::Limited(TCasePlanPart* Part)
{
    Currency Profit = Part->TotalProfit();
    return Part->CLSLimitation() && Part->CLSLimitation()->IsLimited(Profit, lbCasePlan);
}

// These three wrap text that is already RTF in a group of its own, so the formatting ends at the
// closing brace and the helpers can be nested, as in bold text with an italic phrase inside it.
TRTFText TCasePlanStandardTemplate::B(const TRTFText& T) { return F(QStringLiteral("{\\b ") + T.Rtf() + u'}'); }
TRTFText TCasePlanStandardTemplate::I(const TRTFText& T) { return F(QStringLiteral("{\\i ") + T.Rtf() + u'}'); }
TRTFText TCasePlanStandardTemplate::BU(const TRTFText& T) { return F(QStringLiteral("{\\b\\ul ") + T.Rtf() + u'}'); }

// The export

void TCasePlanStandardTemplate::ApplyPageSettings(TExportingDocument* Doc)
{
    // The base settings go first; this method then adds only the footer, and leaves it alone when
    // there is no writer.
    TExportingTemplate::ApplyPageSettings(Doc);
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // Every run names the template's own font: a fixed font number could
    // name no font of this writer's table.
    const QString Font = DefaultFontNameRTF();
    // The footer is built as raw RTF in up to three paragraphs: the page number, the notice and
    // the export date. Sizes are in half points, so \\fs22 is 11 point and \\fs16 is 8 point. Each
    // \\pard clears the previous paragraph's alignment before the next one is set.
    QString Footer = QStringLiteral("\\qc") + Font + QStringLiteral("\\fs22 Page ") + TExportingDocument::PageField();
    Footer += QStringLiteral("\\par\\pard\\ql") + Font + QStringLiteral("\\fs16 {\\i ")
              + QString::fromUtf8(kr::caseplanwording::MakerNotice.Rtf) + u'}';
    // Without a document only the date and reference paragraph is dropped. The reference is free
    // text, so it goes through Plain before it joins the raw RTF.
    if (Doc)
        Footer += QStringLiteral("\\par\\pard\\qr") + Font + QStringLiteral("\\fs12 ")
                  + Doc->DateOfExport(QStringLiteral("dd/mm/yy")) + QStringLiteral(" (")
                  + TRTFText::Plain(Doc->DraftsmanRef()).Rtf() + QStringLiteral(")\\par");
    W->SetFooterText(TRTFText::Fragment(Footer));
}

// The base export runs for whatever document is passed. The plan itself follows only if the
// document is a TCasePlan and a writer exists; a null document fails the cast and stops here as
// well.
void TCasePlanStandardTemplate::RTFExport(TExportingDocument* Doc)
{
    TExportingTemplate::RTFExport(Doc);
    auto* Plan = dynamic_cast<TCasePlan*>(Doc);
    TkrRTFEngine* W = RTF();
    if (!Plan || !W)
        return;
    W->StartSection(true);
    // Declared straight after StartSection, so the section is closed after the last exporter has
    // run, and also if one of them throws.
    const TCasePlanSectionGuard Guard{W};
    ExportTitleBlock(Plan);
    ExportCaseInformation(Plan);
    ExportCostsParts(Plan);
    ExportCaseManagement(Plan);
}

// Title block

QString TCasePlanStandardTemplate::DocumentTitle() const { return QStringLiteral("Case Plan (Family)"); }

// Writes the document title with the plan's notes attached, the dates, and then two matching rows,
// one of labels and one of boxed values.
void TCasePlanStandardTemplate::ExportTitleBlock(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // The note is attached to the plain title first, and the bold, underline and 18 point size are
    // wrapped around the result.
    TRTFText Title = BU(Annotated(W, TRTFText::Plain(DocumentTitle()), Doc->Notes()));
    W->Para(F(QStringLiteral("{\\fs36 ") + Title.Rtf() + u'}'), pkNone, paCentre);
    W->EmptyPara();
    ExportDates(Doc);
    Row({}, {Text(14000, NoRules, "\\line Format in accordance with Funding Code Guidance Para 15.3.9. \\line")});
    // The first number in each cell is its right edge, so the numbers rise along the row. The
    // empty cell up to 5220 leaves a gap of 1080 after the one ending at 4140. The value row below
    // repeats the same edges, and both rows must change together to keep labels over their boxes.
    Row({}, {Cell(4140, NoRules, BU(F("NAME OF CLIENT(S)")), paCentre), Empty(5220),
             Cell(9090, NoRules, BU(F("NAME OF FIRM")), paCentre), Empty(10411),
             Cell(14000, NoRules, BU(F("NATURE OF PROCEEDINGS \\line")), paCentre)});
    Row({}, {Cell(4140, Box, D(Doc->ClientNames()), paCentre), Empty(5220),
             Cell(9090, Box, D(Doc->SolicitorName()), paCentre), Empty(10411),
             Cell(14000, Box, D(Doc->CaseType()), paCentre)});
}

void TCasePlanStandardTemplate::ExportDates(TCasePlan* Doc)
{
    // A plan may have no high cost date; the date is then left blank and the label still appears.
    const QString HighCost = Doc->HighCostDate() ? Doc->HighCostDate()->DateStr() : QString();
    // Labels and dates sit in separate cells and are paired only by their line breaks. The break
    // after the high cost date is written even when that date is empty; otherwise the preparation
    // date would move up beside the wrong label.
    Row({}, {Cell(2500, NoRules, BU(F("High Cost Date")) + F(": \\line") + BU(F("Case Plan Prepared")) + F(":")),
             Cell(4195, NoRules, D(HighCost) + F("\\line ") + D(Doc->CasePlanDateStr())),
             Cell(7815, NoRules, BU(F("Certificate reference number(s)"))),
             Cell(14000, NoRules, D(Doc->CertificateNos()))});
}

// The parts

int TCasePlanStandardTemplate::HighestPartNo(TCasePlan* Doc) const
{
    // Zero is the result when all three lists are empty. The value is the upper bound for the
    // search in NextPart.
    int Highest = 0;
    TCasePlanSchedules* S = Doc->Schedules();
    for (TExportingList* List : {S->PreCPSections(), S->PostCPSections(), S->FutureStages()})
        for (int i = 0; i < List->Count(); ++i)
            Highest = std::max<int>(Highest, PartAt(List, i)->PartNo());
    return Highest;
}

// Counts one line for each stage plus one for each of its items: two stages with three items and
// none give 1 + 3 + 1 + 0 = 5.
int TCasePlanStandardTemplate::FutureStageLineCount(TCasePlan* Doc) const
{
    int Count = 0;
    TExportingList* Stages = Doc->Schedules()->FutureStages();
    for (int i = 0; i < Stages->Count(); ++i)
        Count += 1 + PartAt(Stages, i)->Items()->Count();
    return Count;
}

// Finds the part with the next higher number, whichever list holds it, and reports the list
// through Kind. A null Part starts the search at 1. Part numbers must be unique across the lists:
// of two equal ones, only the first in pre, post, future order is returned.
TCasePlanPart* TCasePlanStandardTemplate::NextPart(TCasePlan* Doc, TCasePlanPart* Part, int& Kind, int Highest) const
{
    TCasePlanSchedules* S = Doc->Schedules();
    TExportingList* Lists[] = {S->PreCPSections(), S->PostCPSections(), S->FutureStages()};
    int Number = Part ? Part->PartNo() : 0;
    for (;;) {
        // Gaps in the numbering are stepped over: with parts 1, 2 and 5, the call after part 2
        // tries 3 and 4 and returns 5.
        ++Number;
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < Lists[k]->Count(); ++i)
                if (PartAt(Lists[k], i)->PartNo() == Number) {
                    // The list index doubles as the kind, so the order of Lists has to agree with
                    // pkPre and pkPost. Kind keeps its last value when no further part is found.
                    Kind = k;
                    return PartAt(Lists[k], i);
                }
        // The bound is tested after the lists have been searched, so the part numbered Highest is
        // still found. With no parts, Highest is 0, number 1 finds nothing and the search ends.
        if (Number > Highest)
            return nullptr;
    }
}

// Writes the costs parts in part number order and then the two closing tables. A plan that is not
// owned by a bill gets none of them, as the part exporters take the enhancement from the bill.
void TCasePlanStandardTemplate::ExportCostsParts(TCasePlan* Doc)
{
    if (!RTF() || !Doc->FindOwner(u"TBill"))
        return;
    int PartNumber = 1;
    // Stages are counted across incurred post-contract parts and future stages together;
    // pre-contract parts take no number. One pre-contract part, two post-contract parts and one
    // future stage give stages 1 and 2 to the post-contract parts and 3 to the future one.
    int StageNumber = 1;
    int PreviousKind = pkPre;
    bool InFuture = false;
    const int Highest = HighestPartNo(Doc);
    const bool MultipleCourts = Doc->Schedules()->MultipleCourts();
    TCasePlanPart* Part = nullptr;
    int Kind = pkPre;
    while ((Part = NextPart(Doc, Part, Kind, Highest))) {
        PartNumber = Part->PartNo();
        switch (Kind) {
        case pkPre:
            ExportPreContractCosts(Part, MultipleCourts);
            InFuture = false;
            break;
        case pkPost:
            ExportPostContractCosts(Part, MultipleCourts, StageNumber);
            // The stage number rises even if the exporter returned early because the part has no
            // work. ExportCostsSummary counts the same way, so the stage numbers in both places
            // agree.
            ++StageNumber;
            InFuture = false;
            break;
        default:
            // The third argument is true only for the first stage in a run of future stages.
            // PreviousKind still holds the kind of the part before, as it is updated after the
            // switch.
            ExportFutureCosts(Part, StageNumber, !InFuture, PreviousKind);
            ++StageNumber;
            InFuture = true;
            break;
        }
        PreviousKind = Kind;
    }
    // Raises PartNumber if it writes its table. After a last part numbered 4, the preparation
    // becomes part 5 and the summary part 6; with no preparation costs the summary is part 5.
    ExportCasePlanPreparation(Doc, PartNumber, StageNumber);
    ExportCostsSummary(Doc, PartNumber, Highest);
}

// Adds text only for parts whose assignment is pnaInPart; for others Text is left as it was. The
// two flags let a caller place the narrative and the justification in different parts of a table.
void TCasePlanStandardTemplate::AppendPartNarrative(TCasePlanPart* Part, TRTFText& Text, bool WithNarrative,
                                                    bool WithJustification)
{
    auto* Bill = dynamic_cast<TBill*>(Part->FindOwner(u"TBill"));
    if (!Bill || Part->PartNarrativeAssignment() != pnaInPart)
        return;
    if (WithNarrative && !Part->PartNarrative().isEmpty())
        Text += F("\\par\\par ") + D(Part->PartNarrative());
    if (WithJustification) {
        // The part's own justification takes precedence, and the bill's enhancement description
        // stands in only when the part has none.
        const QString Justification = !Part->PartEnhJustification().isEmpty()
                                          ? Part->PartEnhJustification()
                                          : (Bill->Enhancement() ? Bill->Enhancement()->Description() : QString());
        Text += F("\\par\\par ") + D(Justification);
    }
}

// A part without work writes nothing here, not even the page break that follows the table. It
// still keeps its part number and its row in the summary.
void TCasePlanStandardTemplate::ExportPreContractCosts(TCasePlanPart* Part, bool MultipleCourts)
{
    TkrRTFEngine* W = RTF();
    if (!W || !Part->HasWork(false))
        return;
    TRTFText Heading = B(D(PartLabel(Part->PartNo()) + QStringLiteral(" - Costs To-Date (pre contract costs) - ")))
                       + F(" - ")
                       + I(F("This will cover the period from the date of issue of the certificate up to the date of "
                             "the preparation of this case plan or the date of your request on form CLSAPP8 for "
                             "costs which led to us requesting you to complete a case plan, whichever is the "
                             "earlier."));
    Heading += F("\\line\\line {\\b ") + D(Part->Description()) + F("}");
    if (!Part->AdditionalDescription().isEmpty())
        Heading += F(" \\line ") + D(Part->AdditionalDescription());
    Heading += F(Part->DatesAndDefaults(QString()));
    // The justification is held back because ExportRates prints it in the left column of the work
    // table.
    AppendPartNarrative(Part, Heading, true, false);
    Heading = Annotated(W, Heading, Part->Notes());
    const TRTFText SummaryTitle = B(D(PartSummaryLabel(Part->PartNo()) + QStringLiteral(" - Pre-contract costs summary")));
    ExportRates(Part, Heading, MultipleCourts, SummaryTitle, B(F("TOTAL")), false, TRTFText());
    AfterPreContractCosts();
}

// Follows the pre-contract table, with the stage number added at the end of the heading. The part
// is skipped altogether if it has no work.
void TCasePlanStandardTemplate::ExportPostContractCosts(TCasePlanPart* Part, bool MultipleCourts, int StageNumber)
{
    TkrRTFEngine* W = RTF();
    if (!W || !Part->HasWork(false))
        return;
    TRTFText Heading = B(D(PartLabel(Part->PartNo()) + QStringLiteral(" - Costs already incurred post contract - ")))
                       + F(" - ") + D(Part->Description());
    if (!Part->AdditionalDescription().isEmpty())
        Heading += F(" \\line ") + D(Part->AdditionalDescription());
    Heading += F(Part->DatesAndDefaults(QString()));
    AppendPartNarrative(Part, Heading, true, false);
    Heading += F(QStringLiteral("\\line {\\b STAGE %1}").arg(StageNumber));
    Heading = Annotated(W, Heading, Part->Notes());
    const TRTFText SummaryTitle
        = B(D(PartSummaryLabel(Part->PartNo()) + QStringLiteral(" - Costs already incurred post-contract summary")));
    ExportRates(Part, Heading, MultipleCourts, SummaryTitle, B(F("TOTAL")), false, TRTFText());
    AfterPostContractCosts();
}

// Writes the incurred costs of one part: heading, activity rows, totals. The left column is a
// single cell merged down the table that holds the justification, while the rows beside it come
// from ExportWorkTypeRows, ExportWorkLine and ExportTotals.
void TCasePlanStandardTemplate::ExportRates(TCasePlanPart* Part, const TRTFText& Heading, bool MultipleCourts,
                                            const TRTFText& SummaryTitle, const TRTFText& TotalLabel,
                                            bool ShowClaim1Box, const TRTFText& Justification)
{
    TkrRTFEngine* W = RTF();
    auto* Bill = dynamic_cast<TBill*>(Part->FindOwner(u"TBill"));
    if (!W || !Bill)
        return;
    Row({}, {K(Cell(14000, Box, Heading + F("\\line")), pkNext)});
    Row({}, {K(Cell(4000, Box, B(F("WORK")) + F("\\line"), paCentre), pkNext),
             K(Cell(14000, Box, B(F("COSTS (all figures exclusive of VAT)")) + F("\\line"), paCentre), pkNext)});
    Row({}, {K(Cell(4000, Box, I(F("Provide Justification here for ") + B(F("ANY")) + F(" enhancement applied:"))),
               pkNext),
             K(V(Cell(14000, Box, B(F("Profit Costs")), paCentre), vaCentre), pkNext)});
    // Three cases decide the text of the left column. With pnaInPart the helper chooses between
    // the part's justification and the bill's description. With pnaInsteadOfNarrative only the
    // part's justification is added. Otherwise the bill's description comes first and the part's
    // justification after it.
    TRTFText Just = Justification;
    if (Part->PartNarrativeAssignment() == pnaInPart)
        AppendPartNarrative(Part, Just, false, true);
    else {
        if (!Just.IsEmpty())
            Just += F("\\line\\line ");
        if (Part->PartNarrativeAssignment() != pnaInsteadOfNarrative && Bill->Enhancement())
            Just += D(Bill->Enhancement()->Description()) + F("\\line\\line ");
        if (!Part->PartEnhJustification().isEmpty())
            Just += D(Part->PartEnhJustification()) + F("\\line ");
    }
    // The mtFirst cell opens the merged column. The rows that follow, including those of the three
    // helper methods, must begin with an mtMerge cell ending at the same edge, 4000, or the column
    // breaks apart.
    Row({}, {K(M(Cell(4000, Box, Just), mtFirst), pkNext),
             K(Cell(7480, Box, B(F("Activity")), paCentre), pkNext),
             K(Cell(8900, Box, B(F("Number of Hours")), paCentre), pkNext),
             K(Cell(10600, Box, B(F("Prescribed Rate Applied")), paCentre), pkNext),
             K(Cell(12350, Box, B(F("Enhancement Applied")), paCentre), pkNext),
             K(Cell(14000, Box, B(F("Total Cost")), paCentre), pkNext)});
    // The array decides both the order of the blocks and which classes get one. The totals below
    // come from the part itself and are not added up from these rows.
    for (TRateClass RC : WorkTableClasses)
        ExportWorkTypeRows(Part, RC, MultipleCourts);
    ExportTotals(Part, SummaryTitle, TotalLabel, ShowClaim1Box);
    W->EmptyPara();
}

// Writes one block of the work table, a heading and its lines. A class without lines leaves no
// heading behind.
void TCasePlanStandardTemplate::ExportWorkTypeRows(TCasePlanPart* Part, TRateClass RateClass, bool MultipleCourts)
{
    const int Count = Part->RatesClassCount(RateClass);
    if (Count == 0)
        return;
    Row({}, {M(Empty(4000, OpenBottom), mtMerge),
             K(Cell(7480, OpenBottom, B(F(BlockName(RateClass))) + F("\\line")), pkNext), Empty(8900, OpenBottom),
             Empty(10600, OpenBottom), Empty(12350, OpenBottom), Empty(14000, OpenBottom)});
    // Counts the matching lines to recognise the last one, which closes the block's border: with a
    // Count of 3, the third match is written with IsLast set. This needs RatesClassCount to count
    // the same items as the test in the loop.
    int Seen = 0;
    TExportingList* Items = Part->Items();
    for (int i = 0; i < Items->Count(); ++i) {
        TCasePlanSchItem* Line = LineAt(Items, i);
        if (Line->RateClass() != RateClass)
            continue;
        ++Seen;
        ExportWorkLine(Line, RateClass, MultipleCourts, Seen == Count);
    }
}

void TCasePlanStandardTemplate::ExportWorkLine(TCasePlanSchItem* Line, TRateClass RateClass, bool, bool IsLast)
{
    if (Line->RateClass() != RateClass)
        return;
    // The heading row is open at the bottom, the middle lines have sides only and the last line is
    // open at the top, so the block looks like one box.
    const uint8_t S = IsLast ? OpenTop : Sides;
    auto Amount = [&](int32_t Edge, const QString& Text) {
        return K(V(Cell(Edge, S, F(Text), paRight), vaBottom), pkTogether);
    };
    Row({}, {M(K(Empty(4000, S), pkTogether), mtMerge), K(N(Cell(7480, S, WorkLineDescription(Line)), Line->Notes()), pkTogether),
             Amount(8900, Line->TimeStrEx()), Amount(10600, Line->RateStrEx()), Amount(12350, Line->EnhRateStrEx()),
             Amount(14000, Line->profitStrEx())});
}

// Starts with the category where it is not the default one. A lump sum then shows its description
// or the stock phrase, and any other line shows only its court suffix.
TRTFText TCasePlanStandardTemplate::WorkLineDescription(TCasePlanSchItem* Line)
{
    const QString Category = Line->CategoryNameNonDefault(QString());
    TRTFText Text = F(Category);
    if (!Category.isEmpty())
        Text += F(" ");
    if (Line->HasLumpSum()) {
        // The return below ends the text for lump sums here, so they carry no court suffix.
        Text += !Line->Description().isEmpty() ? D(Line->DescriptionEx())
                                               : Phrase(Phrases()->UnidentifiedLumpSum(), Line);
        return Text;
    }
    // The court phrase names the line's court, which the line's own tokens
    // do not give.
    return Text + D(Line->CourtSuffix());
}

// Writes the four closing rows of the work table: profit costs, counsel's fees, disbursements and
// the total.
void TCasePlanStandardTemplate::ExportTotals(TCasePlanPart* Part, const TRTFText&, const TRTFText& TotalLabel,
                                             bool ShowClaim1Box)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    const bool IsLimited = Limited(Part);
    TRTFText ProfitLabel = F("TOTAL PROFIT COSTS");
    TRTFText Profit = F(Part->TotalProfitStrEx());
    // A limited part shows both sums: if the total profit reads 1200 and the actual profit 1000,
    // the cell holds (1200) with 1000 beneath it. The limitation's description goes under the
    // label to explain the difference.
    if (IsLimited) {
        ProfitLabel += F("\\line ") + D(Part->CLSLimitation()->Description());
        Profit = F(QStringLiteral("(") + Part->TotalProfitStrEx() + QStringLiteral(") \\line ")
                   + Part->ActualProfitStrEx());
    }
    const uint8_t Open = Sides;
    auto Line = [&](uint8_t MiddleSides, const TRTFText& Middle, const TRTFText& Label, const TRTFText& Amount) {
        Row({}, {M(Empty(4000, Box), mtMerge), Cell(8900, MiddleSides, Middle, paCentre),
                 Cell(12350, Box, Label, paRight), Cell(14000, Box, Amount, paRight)});
    };
    auto* Plan = Part->OwningCasePlan();
    // The box is created only when it is asked for. It starts ticked if the owning plan has
    // PreContractClaim1() set; a part without an owning plan gets it unticked.
    const TRTFText Tick = ShowClaim1Box ? W->Checkbox(QStringLiteral("PreContractClaim1Box"),
                                                      Plan && Plan->PreContractClaim1())
                                              + F(" Tick for Yes")
                                        : TRTFText();
    Line(OpenBottom, TRTFText(), ProfitLabel, Profit);
    // The question runs down the middle column over three rows: its first half here, the second
    // half beside the disbursements and the tick box beside the total. The rows have to stay in
    // this order for it to read properly.
    Line(Open, ShowClaim1Box ? I(F("Have you provided a Claim 1 for Pre")) : TRTFText(), F("COUNSEL'S FEES"),
         F(Part->TotalCounselStrEx()));
    Line(Open, ShowClaim1Box ? I(F("Contract Costs?")) : TRTFText(), F("DISBURSEMENTS"),
         F(Part->TotalNonCounselDisbsStrEx()));
    Line(Open, Tick, TotalLabel, F(Part->NetTotalStrEx()));
}

// Future stages

void TCasePlanStandardTemplate::ExportFutureCosts(TCasePlanPart* Part, int StageNumber, bool, int)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    const bool Hearings = WantsHearingCount();
    Row({}, {K(N(Cell(14000, Box,
                      B(D(PartLabel(Part->PartNo())
                          + QStringLiteral(" - Future Overall & Staged Costs - all figures exclusive of VAT")))),
                 Part->Notes()),
               pkNext)});
    Row({}, {K(Cell(2300, Box, B(F("KEY EVENTS & DATES")), paCentre), pkNext),
             K(Cell(5790, Box, B(F("WORK")), paCentre), pkNext),
             K(Cell(10090, Box, B(F("TIME ESTIMATE IN HOURS")), paCentre), pkNext),
             K(Cell(14000, Box, B(F("COSTS")), paCentre), pkNext)});
    TRTFText Stage = B(F(QStringLiteral("Stage %1 - ").arg(StageNumber)) + D(Part->Description()));
    if (!Part->AdditionalDescription().isEmpty())
        Stage += F(" \\line ") + D(Part->AdditionalDescription());
    Stage += F(Part->DatesAndDefaults(QString()));
    // Narrative and justification both go into the stage heading, as this table has no separate
    // column for the justification.
    AppendPartNarrative(Part, Stage, true, true);
    // The first cell covers the key event and work columns together. The last one, from 10090 to
    // 14000, covers the three columns for rate, enhancement and total that the lines below divide
    // at 11365 and 12640.
    Row({}, {K(Cell(5790, Box, Stage), pkNext), K(Cell(7940, Box, B(F("Solicitor"))), pkNext),
             K(Cell(10090, Box, B(F("Counsel"))), pkNext), K(Cell(14000, Box, B(F("Rates Applied"))), pkNext)});
    auto Small = [](const char* Text) { return F(QStringLiteral("{\\i\\fs16 ") + QString::fromUtf8(Text) + u'}'); };
    Row({}, {K(Cell(2300, Box,
                    Small("(stage one will start from the date of the preparation of this case plan or the date of "
                          "your request on form CLSAPP8 for costs which led us to requesting you to complete a case "
                          "plan, whichever is the earlier)")),
               pkNext),
             K(Cell(5790, Box, Small("The outstanding work is identified as follows (detail individual activities)")),
               pkNext),
             K(Cell(7940, Box, Small("Estimated Solicitor Hours")), pkNext),
             K(Cell(10090, Box,
                    Small("Please provide estimates for counsel's fees  under FGF scheme for each hearing or event, if "
                          "this case escapes the FGF scheme please attach a full breakdown of counsel's fees")),
               pkNext),
             K(Cell(14000, Box,
                    Small("(In respect of profit costs the prescribed rate and the enhancement (if any) applied to "
                          "each activity - in respect of counsel's fee the graduated fee for each function but please "
                          "provide separately a CLAIM5 showing how the fee has been calculated)")),
               pkNext)});
    auto Head = [](int32_t Edge, const char* Text) {
        return K(V(Cell(Edge, Box, F(QStringLiteral("{\\b\\i ") + QString::fromUtf8(Text) + u'}'), paCentre),
                   vaBottom),
                 pkNext);
    };
    Row({}, {Empty(2300, OpenBottom), V(Empty(5790, OpenBottom), vaBottom), V(Empty(7940, OpenBottom), vaBottom),
             V(Empty(10090, OpenBottom), vaBottom), Head(11365, "Rates"), Head(12640, "Enh (%)"),
             Head(14000, "Total")});
    TExportingList* Items = Part->Items();
    NumberLines(Items);
    // Starts empty for each stage and is updated by ExportFASCosts, so a stage names its first
    // event again even if the stage before ended with the same one.
    QString LastKeyEvent;
    for (int i = 0; i < Items->Count(); ++i) {
        TCasePlanSchItem* Line = LineAt(Items, i);
        // Passing the line's own class means that the class test at the start of ExportFASCosts
        // lets each line through, so lines keep their list order and are not grouped by class.
        ExportFASCosts(Line, Line->RateClass(), false, i == Items->Count() - 1, LastKeyEvent);
    }
    const bool IsLimited = Limited(Part);
    TRTFText ProfitLabel = F("Profit Costs");
    if (IsLimited)
        ProfitLabel += F(" \\line ") + D(Part->CLSLimitation()->Description());
    // Shown as in ExportTotals: the full figure in brackets with the actual one under it, and the
    // full figure alone for a part that is not limited.
    const TRTFText Profit = IsLimited ? F(QStringLiteral("(") + Part->TotalProfitStrEx() + QStringLiteral(") \\line ")
                                          + Part->ActualProfitStrEx())
                                      : F(Part->TotalProfitStrEx());
    W->EmptyPara();
    Row({7940}, {Cell(11365, Box, F(QStringLiteral("STAGE %1 TOTALS").arg(StageNumber)), paCentre)});
    W->EmptyPara();
    auto Amount = [](int32_t Edge, const TRTFText& T) { return K(Cell(Edge, Box, T, paRight), pkTogether); };
    // The hearing count takes two cells merged down beside the profit and counsel rows. Both
    // layouts end their cells at 10090 and 11365, so the disbursements row that follows fits under
    // either.
    if (Hearings) {
        Row({}, {M(Cell(3000, Box, B(F("Number of Hearings +\\line Advocates' Meetings")), paCentre), mtFirst),
                 M(V(Cell(5790, Box, F(Part->HearingCountStr()), paCentre), vaCentre), mtFirst), Empty(7940, Sides),
                 Cell(10090, Box, ProfitLabel), Amount(11365, Profit)});
        Row({}, {M(Empty(3000, Box), mtMerge), M(Empty(5790, Box), mtMerge), Empty(7940, Sides),
                 Cell(10090, Box, F("Counsel's Fees")), Amount(11365, F(Part->TotalCounselStrEx()))});
    } else {
        Row({7940}, {Cell(10090, Box, ProfitLabel), Amount(11365, Profit)});
        Row({7940}, {Cell(10090, Box, F("Counsel's Fees")), Amount(11365, F(Part->TotalCounselStrEx()))});
    }
    Row({7940}, {Cell(10090, Box, F("Disbursements")), Amount(11365, F(Part->TotalNonCounselDisbsStrEx()))});
    W->NewPage();
}

// Writes one line of a future stage. Consecutive lines with the same key event name it only once:
// for Trial, Trial, Appeal, Appeal the second and fourth rows leave the event blank, and a spacer
// row precedes the third.
void TCasePlanStandardTemplate::ExportFASCosts(TCasePlanSchItem* Line, TRateClass RateClass, bool, bool IsLast,
                                               QString& LastKeyEvent)
{
    TkrRTFEngine* W = RTF();
    if (!W || Line->RateClass() != RateClass)
        return;
    const TRTFText Event = KeyEvent(Line);
    // The plain counterpart of KeyEvent, needed because LastKeyEvent is kept and compared as a
    // string. The date is part of it, so the same event on another date counts as a new one for
    // cpmProc lines.
    const QString EventText = (Line->MiscType() == cpmProc && !Line->DateStrEx().isEmpty()
                                   ? Line->DateStrEx() + QStringLiteral(" - ")
                                   : QString())
                              + Line->Event();
    const uint8_t S = IsLast ? OpenTop : Sides;
    constexpr int32_t Edges[] = {2300, 5790, 7940, 10090, 11365, 12640, 14000};
    auto Spacer = [&] {
        QList<TClaimCell> Cells;
        for (int32_t E : Edges)
            Cells << (E == Edges[0] ? Empty(E, S) : V(Empty(E, S), vaBottom));
        Row({}, Cells);
    };
    bool NewEvent = false;
    TClaimCell EventCell = Empty(2300, S);
    // LastKeyEvent starts empty, so an opening line without an event does not count as a new one,
    // and neither its event notes nor its header are written.
    if (EventText != LastKeyEvent) {
        // No spacer is written before the last line. It would share that line's closing border and
        // so shut the table one row too early.
        if (!LastKeyEvent.isEmpty() && !IsLast)
            Spacer();
        EventCell = K(N(Cell(2300, S, Event), Line->EventNotes()), pkTogether);
        LastKeyEvent = EventText;
        NewEvent = true;
    }
    TRTFText Work;
    // The header introduces the whole group and is therefore printed only with the first line of
    // an event.
    if (NewEvent && !Line->Header().isEmpty())
        Work += D(Line->Header()) + F("\\line\\line ");
    if (Line->IsFAS())
        Work += F("FAS Costs");
    else {
        const QString Category = Line->CategoryNameNonDefault(QString());
        if (!Category.isEmpty())
            Work += F(Category + u' ');
        if (!Line->Description().isEmpty())
            Work += D(Line->DescriptionEx());
        else if (Line->MiscType() == cpmProc) {
            TCasePlanExportOptions* P = Phrases();
            // The order decides when a line has several kinds of cost: counsel comes before
            // expert, expert before disbursement, and the rate class is used last. A line with
            // both counsel and a disbursement gets the counsel wording.
            const TExportPhrase* Unidentified = Line->HasCounsel()        ? P->UnidentifiedCounselFee()
                                                : Line->HasExpert()       ? P->UnidentifiedExpert()
                                                : Line->HasDisbursement() ? P->UnidentifiedDisb()
                                                                          : UnidentifiedPhrase(RateClass);
            Work += Phrase(Unidentified, Line);
        }
    }
    // The table has no column for disbursements or expert fees, so their amounts are written into
    // the description of the work.
    if (Line->WorkType() == ewtDisb)
        Work += D(QStringLiteral(" - \u00A3") + Line->DisbursementStrEx());
    else if (Line->WorkType() == ewtExpert)
        Work += D(QStringLiteral(" - \u00A3") + Line->ExpertStrEx());
    // Where only a share is charged, the share and the original sum follow the amount: at 50 per
    // cent of 200, both the 50 and the 200 are shown. Percentage() is a Currency, hence the
    // comparison with FromPounds(100).
    if ((Line->WorkType() == ewtExpert || Line->WorkType() == ewtDisb) && Line->Percentage() != Currency::FromPounds(100))
        Work += D(QStringLiteral(" (") + FormatMoneyPattern(Line->Percentage(), QStringLiteral("xx.o"), 0) + QStringLiteral("% of ")
                  + FormatMoneyPattern(Line->OriginalDisbursement(), QStringLiteral("\u00A3txx.oo"), 0)
                  + QStringLiteral(" claimed)"));
    // Rate, enhancement and total stay blank on lines without profit costs, such as a pure counsel
    // fee, so that they do not show zeros. Time and counsel's fee are written regardless.
    const bool Profit = !Line->Profit().IsZero();
    auto Amount = [&](int32_t Edge, const QString& Text) {
        return K(V(Cell(Edge, S, F(Text), paRight), vaBottom), pkTogether);
    };
    Row({}, {EventCell, K(N(V(Cell(5790, S, Work), vaBottom), Line->Notes()), pkTogether),
             Amount(7940, Line->TimeStrEx()), Amount(10090, Line->CounselStrEx()),
             Amount(11365, Profit ? Line->RateStrEx() : QString()), Amount(12640, Profit ? Line->EnhRateStrEx() : QString()),
             Amount(14000, Profit ? Line->profitStrEx() : QString())});
}

// Preparation of the plan

void TCasePlanStandardTemplate::ExportCasePlanPreparation(TCasePlan* Doc, int& PartNumber, int& StageNumber)
{
    TkrRTFEngine* W = RTF();
    TCasePlanPart* Costs = Doc->Schedules()->CostsPart();
    if (!W || !Costs || Costs->Items()->Count() == 0)
        return;
    ++PartNumber;
    W->EmptyPara();
    Row({}, {Cell(14000, Box, B(F(QStringLiteral("Part %1 - Preparation of Case Plan").arg(PartNumber))))});
    // The number is stored in the part because ExportCostsSummary prints it from there. This must
    // therefore happen before the summary is written.
    Costs->SetPartNo(PartNumber);
    auto Head = [](int32_t Edge, const char* Text) { return K(Cell(Edge, Box, B(F(Text))), pkTogether); };
    Row({}, {K(Empty(6237, Box), pkTogether), Head(8080, "Hours"), Head(10206, "Rate"), Head(12091, "Profit Costs"),
             Head(14000, "Disbursements")});
    for (int i = 0; i < Costs->Items()->Count(); ++i)
        ExportPreparationLine(LineAt(Costs->Items(), i));
    Row({}, {Cell(6237, Box, F("Total\\line")), Empty(8080, Box), Empty(10206, Box),
             Cell(12091, Box, F(Costs->TotalProfitStrEx()), paRight),
             Cell(14000, Box, F(Costs->TotalDisbsStrEx()), paRight)});
    ++StageNumber;
    W->NewPage();
}

void TCasePlanStandardTemplate::ExportPreparationLine(TCasePlanSchItem* Line)
{
    TRTFText Text;
    // An undated line is recognised by an empty DateStr(), not by a null Date(), which is used
    // here directly.
    const QString Date = Line->Date()->DateStr();
    if (!Date.isEmpty())
        Text += D(Date + QStringLiteral(" - "));
    const QString Category = Line->CategoryNameNonDefault(QString());
    if (!Category.isEmpty())
        Text += F(Category + u' ');
    if (!Line->Description().isEmpty())
        Text += D(Line->Description());
    else if (const TExportPhrase* P = UnidentifiedPhrase(Line->RateClass()))
        Text += F(P->Phrase());
    // Hours and rate are given only where they explain the profit figure; a lump sum or a line
    // without profit leaves both cells blank.
    const bool Timed = !Line->Profit().IsZero() && !Line->HasLumpSum();
    QString Hours;
    TRTFText Rate;
    if (Timed) {
        const TRateClass RC = Line->RateClass();
        // For calls, letters and emails Time() is printed as a bare number, while for other
        // classes it is minutes put into words. A value of 12 reads "12" for letters written and
        // as twelve minutes for preparation.
        Hours = (RC == rcTC || RC == rcLO || RC == rcLI || RC == rcRLO || RC == rcEmail)
                    ? QString::number(Line->Time())
                    : MinutesToWords(Line->Time());
        Rate = F(Line->RateStrEx());
        if (!Line->EnhRate().IsZero())
            Rate += F(QStringLiteral(" plus ") + Line->EnhRateStr());
    }
    // This table has no counsel column, so counsel's and expert fees are added into the
    // disbursements figure.
    const Currency Disbs = Line->Counsel() + Line->Disbursement() + Line->Expert();
    // Blank and zero are kept apart: a line flagged as having a disbursement of nothing prints a
    // zero amount, while one without any such cost leaves the cell empty. HasProfit() does the
    // same for the profit cell below.
    const bool HasDisbs = Line->HasCounsel() || Line->HasDisbursement() || Line->HasExpert();
    auto Boxed = [](int32_t Edge, const TRTFText& T, TParagraphAlignment A) {
        return K(V(Cell(Edge, Box, T, A), vaBottom), pkTogether);
    };
    Row({}, {K(Cell(6237, Box, Text), pkTogether), Boxed(8080, D(Hours), paLeft), Boxed(10206, Rate, paLeft),
             Boxed(12091, Line->HasProfit() ? D(Money(Line->Profit())) : TRTFText(), paRight),
             Boxed(14000, HasDisbs ? D(Money(Disbs)) : TRTFText(), paRight)});
}

// The summary

QString TCasePlanStandardTemplate::CostsSummaryTitle(int Number) const
{
    return QStringLiteral("Part %1 - Costs Summary").arg(Number);
}
QString TCasePlanStandardTemplate::PartLabel(int Number) const { return QStringLiteral("Part %1").arg(Number); }
QString TCasePlanStandardTemplate::PartSummaryLabel(int Number) const { return PartLabel(Number); }

// Lists the parts with their figures, then the subtotals and the overall total, and leaves the
// sums in PreTots and PostTots. LastPartNumber must already include the preparation part if there
// is one.
void TCasePlanStandardTemplate::ExportCostsSummary(TCasePlan* Doc, int LastPartNumber, int HighestPartNo)
{
    if (!RTF())
        return;
    TCasePlanSchedules* S = Doc->Schedules();
    const int Number = LastPartNumber + 1;
    Row({}, {K(Cell(14000, Box, B(D(CostsSummaryTitle(Number)))), pkTogether)});
    auto Head = [](int32_t Edge, const char* Text) { return K(Cell(Edge, Box, BU(F(Text))), pkTogether); };
    Row({}, {K(Empty(4920, Box), pkTogether), Head(7190, "Profit Costs"), Head(9460, "Counsel's Fees"),
             Head(11730, "Disbursements"), Head(14000, "Total")});
    auto Line = [&](const TRTFText& Label, const TRTFText& Profit, const TRTFText& Counsel, const TRTFText& Disbs,
                    const TRTFText& Total) {
        Row({}, {K(Cell(4920, Box, Label), pkTogether), Cell(7190, Box, Profit, paRight),
                 Cell(9460, Box, Counsel, paRight), Cell(11730, Box, Disbs, paRight), Cell(14000, Box, Total, paRight)});
    };
    // Prints the actual profit, so a limited part appears here with the lower figure that its own
    // table shows beneath the bracketed one.
    auto PartLine = [&](TCasePlanPart* P, const QString& Label) {
        Line(D(Label) + F("\\line"), F(P->ActualProfitStrEx()), F(P->TotalCounselStrEx()),
             F(P->TotalNonCounselDisbsStrEx()), F(P->NetTotalStrEx()));
    };
    // The totals belong to the schedules and outlive this call, and AddPartTotals adds to them.
    // Without clearing, exporting a plan with 500 of costs twice would show 1000 the second time.
    S->PreTots()->Clear();
    S->PostTots()->Clear();
    // Counts stages afresh under the same rule as ExportCostsParts: post-contract parts and future
    // stages share the numbering, with or without work. The two counters must stay in step, or the
    // summary would name other stages than the tables do.
    int Stage = 1;
    int Kind = pkPre;
    TCasePlanPart* Part = nullptr;
    while ((Part = NextPart(Doc, Part, Kind, HighestPartNo))) {
        const QString Range = Part->DateRange(QStringLiteral("dd/mm/yy"));
        // A part without work still gets its row; the test only keeps it out of the totals.
        const bool Work = Part->HasWork(false);
        switch (Kind) {
        case pkPre:
            PartLine(Part, QStringLiteral("Part %1 - Pre-Contract Costs %2").arg(Part->PartNo()).arg(Range));
            if (Work)
                S->PreTots()->AddPartTotals(Part);
            break;
        case pkPost:
            PartLine(Part, QStringLiteral("Part %1 - Costs already incurred post-contract  - stage %2 %3")
                               .arg(Part->PartNo())
                               .arg(Stage++)
                               .arg(Range));
            if (Work)
                S->PostTots()->AddPartTotals(Part);
            break;
        default:
            PartLine(Part, QStringLiteral("Part %1 - Stage %2 costs %3").arg(Part->PartNo()).arg(Stage++).arg(Range));
            // Future stages are added to the same record as the costs already incurred after the
            // contract, so the post-contract total covers both.
            if (Work)
                S->PostTots()->AddPartTotals(Part);
            break;
        }
    }
    // The preparation part is not in the lists that NextPart searches, so it is added here by
    // hand, under the number ExportCasePlanPreparation gave it, and counts as a post-contract
    // cost.
    TCasePlanPart* Costs = S->CostsPart();
    const bool CostsWork = Costs && Costs->HasWork(false);
    if (CostsWork) {
        PartLine(Costs, QStringLiteral("Part %1 - Preparation of Case Plan").arg(Costs->PartNo()));
        S->PostTots()->AddPartTotals(Costs);
    }
    const bool Blanks = Doc->BlankDisbMark();
    const QString X = TCasePlanSchedules::BlankFigureMark();
    auto TotalLine = [&](const char* Label, Currency Profit, Currency Counsel, Currency Disbs, Currency Total,
                         bool BlankCounsel, bool BlankDisbs) {
        // The mark replaces a figure only when the plan asks for it and that figure has a blank
        // part. The profit column never takes it, while the total does if either counsel or
        // disbursements are blank, since the sum is then incomplete.
        auto Amount = [&](Currency A, bool Blank) { return B(D(Blanks && Blank ? X : Money(A))); };
        Line(B(F(Label)) + F("\\line"), Amount(Profit, false), Amount(Counsel, BlankCounsel), Amount(Disbs, BlankDisbs),
             Amount(Total, BlankCounsel || BlankDisbs));
    };
    // Expert fees have no column in the summary, so they join the disbursements, and a blank in
    // either one marks the shared cell.
    auto Record = [&](const char* Label, const TCPSchTotals& T) {
        TotalLine(Label, T.Profit, T.Counsel, T.Disb + T.Expert, T.Total(), T.BlankCounsel,
                  T.BlankExpert || T.BlankDisb);
    };
    const int PostParts = S->PostCPSections()->Count() + S->FutureStages()->Count();
    // A subtotal is worth a row only if it adds up more than one part; for a single part it would
    // repeat the line above.
    if (S->PreCPSections()->Count() > 1)
        Record("Total Pre-Contract Costs", *S->PreTots());
    // The same rule with the preparation part counted in: one post-contract part is enough beside
    // the preparation costs, but two are needed without them.
    if ((CostsWork && PostParts > 0) || (!CostsWork && PostParts > 1))
        Record("Total Post-Contract Costs", *S->PostTots());
    const TCPSchTotals& Pre = *S->PreTots();
    const TCPSchTotals& Post = *S->PostTots();
    // Written in all cases, even for a plan with no parts, where the sums are zero. One blank
    // figure on either side marks the combined figure as blank.
    TotalLine("Total Case Costs", Pre.Profit + Post.Profit, Pre.Counsel + Post.Counsel,
              Pre.Disb + Pre.Expert + Post.Disb + Post.Expert, Pre.Total() + Post.Total(),
              Pre.BlankCounsel || Post.BlankCounsel,
              Pre.BlankExpert || Pre.BlankDisb || Post.BlankExpert || Post.BlankDisb);
}

// Small operations

void TCasePlanStandardTemplate::AfterPreContractCosts()
{
    // This hook and the next run only after a part has actually been written, so a skipped part
    // leaves no empty page. A derived template overrides them to put something else between the
    // parts.
    if (TkrRTFEngine* W = RTF())
        W->NewPage();
}

void TCasePlanStandardTemplate::AfterPostContractCosts()
{
    if (TkrRTFEngine* W = RTF())
        W->NewPage();
}

// Numbers the items from 0 in their present list order and overwrites earlier numbers, so it has
// to run again if the list is reordered. The cast is unchecked: the list must hold schedule items.
void TCasePlanStandardTemplate::NumberLines(TExportingList* Lines)
{
    for (int i = 0; i < Lines->Count(); ++i)
        static_cast<TExportingSchItem*>(Lines->GetItem(i))->SetNaturalOrder(i);
}
