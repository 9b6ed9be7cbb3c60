/*
 * Supplies the common frame of the events plans: page setup, footer, title and the tables that
 * walk the plan's parts. The hooks that return specs, marks and column edges provide what differs,
 * and ExportSections drives the output once RTFExport has found a plan and a writer. Table rows go
 * through one Row method, which also counts down to the rows kept together at the end of a table.
 * The part walks return the number of rows written, headings included, so that callers can pad a
 * table to its minimum.
 */
#include "legalaid/eventplans/eventplanframe.h"

#include "core/framework/texthelpers.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"
#include "core/model/krdate.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventplans/eventplanescapedwork.h"
#include "legalaid/procstepevents.h"
#include "writers/rtfengine.h"

#include <algorithm>

using namespace kr::claimcell;
using namespace kr::caseplancell;

namespace {

// Leave hands back the value passed in, so the setter rewrites what the plan already holds. The
// return after the switch covers a value outside the enumerators.
bool Mark(kr::eventplan::TMark M, bool Current, bool FASType)
{
    switch (M) {
    case kr::eventplan::TMark::Leave: return Current;
    case kr::eventplan::TMark::Set: return true;
    case kr::eventplan::TMark::Clear: return false;
    case kr::eventplan::TMark::FASType: return FASType;
    }
    return Current;
}

} // namespace

// ---- Marks, footer, fitting ------------------------------------------------------------

void kr::eventplan::MarkPlan(TCasePlan& Plan, const TPlanMarks& M)
{
    // Read once, before any setter runs, so that every FASType mark below rests on the same
    // answer.
    const bool FAS = Plan.EventsCasePlanType() == ecpSolicitorAdvocateFAS;
    Plan.SetIsEventsTemplate(Mark(M.IsEventsTemplate, Plan.IsEventsTemplate(), FAS));
    Plan.SetIsLeadingCounselEventsTemplate(
        Mark(M.IsLeadingCounselEventsTemplate, Plan.IsLeadingCounselEventsTemplate(), FAS));
    Plan.SetWantFAS(Mark(M.WantFAS, Plan.WantFAS(), FAS));
    Plan.SetWantDetailedFAS(Mark(M.WantDetailedFAS, Plan.WantDetailedFAS(), FAS));
    Plan.SetIsSingleAdvocateEventsTemplate(
        Mark(M.IsSingleAdvocateEventsTemplate, Plan.IsSingleAdvocateEventsTemplate(), FAS));
    Plan.SetIsCCFSEventsTemplate(Mark(M.IsCCFSEventsTemplate, Plan.IsCCFSEventsTemplate(), FAS));
    Plan.SetWantCombinedBoltOns(Mark(M.WantCombinedBoltOns, Plan.WantCombinedBoltOns(), FAS));
}

// The writer must not be null and must outlive this object, because the destructor uses it again.
kr::eventplan::TFormFieldsOn::TFormFieldsOn(TkrRTFEngine* W) : FW(W), FWas(W->DoFormFields())
{
    FW->SetDoFormFields(true);
}

// Restores the earlier setting instead of switching off, so nested guards work and an exception
// still puts the flag back.
kr::eventplan::TFormFieldsOn::~TFormFieldsOn() { FW->SetDoFormFields(FWas); }

TRTFText kr::eventplan::FooterRTF(const TFooterSpec& Spec, TExportingDocument* Doc, const QString& FontRTF)
{
    QString Out;
    // Small and Bare each open a brace that is closed after the page field. A new group kind must
    // open exactly one as well, or the footer's braces no longer balance.
    switch (Spec.Group) {
    case TFooterGroup::None: break;
    case TFooterGroup::Small: Out += QStringLiteral("{\\fs18 "); break;
    case TFooterGroup::Bare: Out += u'{'; break;
    }
    Out += QString::fromUtf8(Spec.Title);
    Out += QString(Spec.TrailingBlanks, u' ');
    if (Spec.Page)
        Out += TExportingDocument::PageField();
    if (Spec.Group != TFooterGroup::None)
        Out += u'}';
    if (Spec.Notice)
        Out += QStringLiteral("{\\fs16\\i ") + QString::fromUtf8(Spec.Notice) + u'}';
    // The small paragraph names the template's own font: a fixed number
    // could name no font of the writer's table.
    Out += QStringLiteral(" \\par \\pard\\qr") + FontRTF + QStringLiteral("\\fs12 ");
    // Without a document the paragraph stays but carries no date or reference. Both values are
    // escaped, unlike the title and notice, which go in as RTF.
    if (Doc)
        Out += TRTFText::Plain(Doc->DateOfExport(QStringLiteral("dd/mm/yy"))).Rtf() + QStringLiteral(" (")
               + TRTFText::Plain(Doc->DraftsmanRef()).Rtf() + u')';
    // The last paragraph closed like the first.
    return TRTFText::Fragment(Out + QStringLiteral("\\par"));
}

QStringList kr::eventplan::FitCaseInformationTexts(const TCasePlan& Plan, int ObjectivesRowsGiven)
{
    // Texts and row counts pair up by position, so this order must follow CaseInformationRows,
    // with the objectives first.
    QStringList Texts{Plan.Objectives(),        Plan.LegalIssues(),           Plan.FavourableFacts(),
                      Plan.UnfavourableFacts(), Plan.FundingCodeAssessment(), Plan.CaseTheory()};
    QList<int> Rows(std::begin(CaseInformationRows), std::end(CaseInformationRows));
    // Rows already given up elsewhere come off the objectives alone: with 2 given, the first count
    // drops by 2 and the others stay.
    Rows[0] -= ObjectivesRowsGiven;
    PadTextsToRows(Rows, Texts, CaseTextWidth);
    return Texts;
}

// Null stands for three cases alike: the line has no events, it has no such advocate, or the
// advocate is not enabled.
const TAdvocateEvent* kr::eventplan::EnabledAdvocate(const TCasePlanSchItem& Line, TAdvocate Who)
{
    const TProcStepEvent* Events = Line.Events();
    if (!Events)
        return nullptr;
    const TAdvocateEvent* A = nullptr;
    switch (Who) {
    case TAdvocate::Solicitor: A = Events->Solicitor(); break;
    case TAdvocate::LeadingCounsel: A = Events->LeadingCounsel(); break;
    case TAdvocate::JuniorCounsel: A = Events->JuniorCounsel(); break;
    }
    return A && A->Enabled() ? A : nullptr;
}

kr::eventplan::TAdvocateCells kr::eventplan::AdvocateCells(const TCasePlanSchItem& Line, TAdvocate Who,
                                                           bool FuturePart)
{
    TAdvocateCells Cells;
    // The conditional picks which member to assign, so at most one of the two cells is filled;
    // without an enabled advocate both stay empty.
    if (const TAdvocateEvent* A = EnabledAdvocate(Line, Who))
        (FuturePart ? Cells.Anticipated : Cells.Actual) = A->InitialsEx();
    return Cells;
}

// ---- The frame --------------------------------------------------------------------------

TkrRTFEngine* TCasePlanEventsFrame::RTF() { return kr::ExportRTFWriter(); }

TCasePlanExportOptions* TCasePlanEventsFrame::CasePlanPhrases() { return ApplicationExportOptions().CasePlanEP(); }

void TCasePlanEventsFrame::Row(const TClaimRow& Options, std::initializer_list<TClaimCell> Cells)
{
    // Forwards to the list overload so that the countdown to the kept rows exists in one place.
    Row(Options, QList<TClaimCell>(Cells));
}

void TCasePlanEventsFrame::Row(const TClaimRow& Options, const QList<TClaimCell>& Cells)
{
    // A negative count means no countdown is running. KeepLastRows(10, 3) sets 7: seven rows pass
    // as usual, the eighth finds 0 and starts the kept rows, and the count falls to -1, which
    // stops the test from firing again.
    if (FRowsBeforeKept >= 0 && FRowsBeforeKept-- == 0) {
        RTF()->StartTableForKeptRows();
        RTF()->SetKeepWithNext(true);
    }
    kr::WriteRow(RTF(), Options, Cells, CellPadding());
}

void TCasePlanEventsFrame::KeepLastRows(int Rows, int KeptRows)
{
    // Rows is the number still to be written, so call this just before them. With no more rows
    // than KeptRows the count is 0 and the very next row starts the kept ones.
    FRowsBeforeKept = std::max(0, Rows - KeptRows);
}

TRTFText TCasePlanEventsFrame::Phrase(const TExportPhrase* P, TkrObj* Data)
{
    if (!P)
        return TRTFText();
    // The wrapper lives on the stack for this one evaluation. The result is taken as finished RTF
    // and is not escaped again.
    TkrObjTokenData Obj(Data);
    return TRTFText::Fragment(EvaluatePhrase(this, P, &Obj));
}

void TCasePlanEventsFrame::DefaultValues()
{
    // The base runs first so that the sizes below stand over whatever it sets.
    TCasePlanTemplate::DefaultValues();
    SetPaperHeight(16834);
    SetPaperWidth(11907);
    SetLeftMargin(720);
    SetRightMargin(720);
}

void TCasePlanEventsFrame::ApplyPageSettings(TExportingDocument* Doc)
{
    TCasePlanTemplate::ApplyPageSettings(Doc);
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    const kr::eventplan::TFooterSpec Spec = FooterSpec();
    // A footer text set on the template is left in place unless the spec insists on its own.
    if (Spec.Always || FooterText().isEmpty())
        W->SetFooterText(kr::eventplan::FooterRTF(Spec, Doc, DefaultFontNameRTF()));
}

void TCasePlanEventsFrame::SetTemplateVariables(TExportingDocument* Doc)
{
    TCasePlanTemplate::SetTemplateVariables(Doc);
    // A document that is not a case plan gets no marks.
    if (auto* Plan = dynamic_cast<TCasePlan*>(Doc))
        kr::eventplan::MarkPlan(*Plan, Marks());
}

void TCasePlanEventsFrame::RTFExport(TExportingDocument* Doc)
{
    TCasePlanTemplate::RTFExport(Doc);
    auto* Plan = dynamic_cast<TCasePlan*>(Doc);
    if (!Plan || !RTF())
        return;
    // Drops a countdown left by an earlier export that wrote fewer rows than announced; otherwise
    // it would fire in the middle of this one.
    FRowsBeforeKept = -1;
    ExportSections(Plan);
}

void TCasePlanEventsFrame::Section(const std::function<void()>& Content)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    W->StartSection(true);
    // The destructor ends the section even when Content throws, so a started section is never left
    // open.
    struct TClose
    {
        TkrRTFEngine* W;
        ~TClose() { W->EndSection(false); }
    } Close{W};
    Content();
}

void TCasePlanEventsFrame::ExportSimpleText(const QString& Text)
{
    // The text goes in as RTF, so case text must be escaped before it gets here.
    Row({}, {Cell(10000, NoRules, F(Text))});
}

void TCasePlanEventsFrame::ExportBlankPage()
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    W->NewPage();
    QString Text;
    for (int i = 0; i < 20; ++i)
        Text += QStringLiteral("\\line");
    // The blank before THIS ends the last \line control word; without it the letters would be read
    // as part of that word.
    W->Para(F(Text + QStringLiteral(" THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK")), pkNone, paCentre);
}

void TCasePlanEventsFrame::ExportTitle(TCasePlan* Doc)
{
    using namespace kr::eventplan;
    const TTitleSpec Spec = TitleSpec();
    Row({}, {Text(10000, NoRules, "{\\fs32\\b Public Law Children Act}", paCentre)});
    Row({}, {Text(10000, NoRules, Spec.FormTitle, paCentre)});
    Row({}, {Empty(10000)});
    // The numbers are positions of the cells' right edges, not widths. The value rows repeat 3400,
    // 6660 and 10000 so that each value sits under its label.
    Row({}, {Text(3400, Box, "{\\b NAME OF CLIENT}", paCentre), Text(6660, Box, "{\\b NAME OF FIRM}", paCentre),
             Text(10000, Box, Spec.ThirdLabel, paCentre)});
    const QString Third = Spec.Third == TTitleThird::CaseType ? Doc->CaseType() : Doc->SolicitorRef();
    Row({}, {Cell(3400, Box, D(Doc->ClientNames()), paCentre), Cell(6660, Box, D(Doc->SolicitorName()), paCentre),
             Cell(10000, Box, D(Third), paCentre)});
    Row({}, {Text(3400, Box, Spec.CertificateLabel, paCentre), Text(6660, Box, Spec.DateLabel, paCentre),
             Text(10000, Box, "{\\b Case Plan version number and date}", paCentre)});
    QString Date;
    // A plan without a high cost date gets an empty box, and the row is still written.
    if (Spec.Date == TTitleDate::CertificateDates)
        Date = Doc->CertificateDates();
    else if (Doc->HighCostDate())
        Date = Doc->HighCostDate()->DateStr();
    // The version is typed by the user: data text, whose CR LF stays a
    // line break.
    const QString Version = QStringLiteral("Version: ") + Doc->CasePlanVersion() + QStringLiteral("\r\nDated: ")
                            + Doc->CasePlanDateStr();
    Row({}, {Cell(3400, Box, D(Doc->CertificateNos()), paCentre), Cell(6660, Box, D(Date), paCentre),
             Cell(10000, Box, D(Version), paCentre)});
}

void TCasePlanEventsFrame::ExportEventKindRow(const TCasePlanEventItem* Item, const TRTFText& Label, bool SkipIfNone)
{
    // Without SkipIfNone a kind with no items still gets its row.
    if (!Item || (SkipIfNone && Item->TotalItems() <= 0))
        return;
    const kr::eventplan::TEventKindEdges E = EventKindEdges();
    QList<TClaimCell> Cells{Cell(E.Label, Box, Label), Cell(E.Count, Box, D(Item->TotalItemsStr()), paCentre),
                            Cell(E.Rate, Box, D(Item->RateStr()), paCentre),
                            Cell(E.Net, Box, D(Item->NetAmountStr()), paRight)};
    // An edge of zero or less means that the table has no VAT column, and the row ends at the net
    // amount.
    if (E.Vat > 0)
        Cells << Cell(E.Vat, Box, D(Item->VATAmountStr()), paRight);
    Row({}, Cells);
}

TRTFText TCasePlanEventsFrame::PartHeadingText(TCasePlan* Doc, TCasePlanPart* Part)
{
    TCasePlanSchedules* S = Doc->Schedules();
    // An empty result tells callers to write no heading. That holds for a part without items and
    // for a plan with one current solicitor part, where a heading would separate nothing.
    if (!S || !Part || !ExportWizardOptions().CPEventsPartBreak() || Part->Items()->Count() == 0
        || S->CurrentSolicitorPartsCount() <= 1)
        return TRTFText();
    return Phrase(CasePlanPhrases()->PartHeading(), Part);
}

int TCasePlanEventsFrame::WalkParts(TCasePlan* Doc, int32_t HeadingEdge,
                                    const std::function<int(TCasePlanPart*)>& Lines)
{
    // Adapts to the fuller overload with an empty prefix and drops the row count that this
    // callback does not take.
    return WalkParts(Doc, HeadingEdge, TRTFText(), [&Lines](TCasePlanPart* Part, int) { return Lines(Part); });
}

namespace {
// Each part of the plan's schedules but a previous solicitor's, in order.
void ForEachWalkedPart(TCasePlan* Doc, const std::function<void(TCasePlanPart*)>& Visit)
{
    TCasePlanSchedules* S = Doc->Schedules();
    // A plan without schedules has no parts to visit, so the walks over it return 0.
    TExportingList* Parts = S ? S->Parts() : nullptr;
    for (int p = 0; Parts && p < Parts->Count(); ++p)
        if (auto* Part = static_cast<TCasePlanPart*>(Parts->GetItem(p)); Part->PartType() != cptPrevSol)
            Visit(Part);
}
} // namespace

int TCasePlanEventsFrame::WalkParts(TCasePlan* Doc, int32_t HeadingEdge, const TRTFText& HeadingPrefix,
                                    const std::function<int(TCasePlanPart*, int)>& Lines)
{
    int Written = 0;
    ForEachWalkedPart(Doc, [&](TCasePlanPart* Part) {
        const TRTFText Heading = PartHeadingText(Doc, Part);
        if (!Heading.IsEmpty()) {
            Row({}, {Cell(HeadingEdge, Box, HeadingPrefix + Heading)});
            ++Written;
        }
        // The callback receives the rows written before it, its own heading included, and must
        // return only the rows it adds. Two headed parts of 3 and 2 rows receive 1 and 5, and the
        // walk returns 7.
        Written += Lines(Part, Written);
    });
    return Written;
}

void TCasePlanEventsFrame::PadRows(int Written, int Minimum, const QList<TClaimCell>& Cells)
{
    // With 3 rows written and a minimum of 5 this adds two; at or above the minimum it adds none.
    for (int i = Written; i < Minimum; ++i)
        Row({}, Cells);
}

int TCasePlanEventsFrame::WalkedRows(TCasePlan* Doc)
{
    int Rows = 0;
    ForEachWalkedPart(Doc, [&](TCasePlanPart* Part) {
        // Counts without writing, so the total can be known before the table starts. It equals the
        // result of WalkParts only if the callback writes one row for each item; both use the same
        // part filter and heading test.
        Rows += int(Part->Items()->Count()) + (PartHeadingText(Doc, Part).IsEmpty() ? 0 : 1);
    });
    return Rows;
}

void TCasePlanEventsFrame::ExportCounselClaims(TCasePlan* Doc)
{
    const kr::eventplan::TCounselClaimsSpec Spec = CounselClaimsSpec();
    Row({}, {Text(10000, Box, Spec.Heading, Spec.HeadingAlign)});
    Row({}, {Empty(10000, kr::eventplan::TopAndBottom)});
    Row({}, {Text(1700, Box, "{\\b Date}", paCentre), Text(4540, Box, "{\\b Event}", paCentre),
             Text(7940, Box, "{\\b Name and Account No.}", paCentre), Text(10000, Box, Spec.CostHead, paCentre)});
    const int Written = WalkParts(Doc, 10000, [&](TCasePlanPart* Part) {
        int n = 0;
        TExportingList* Disbs = Part->DisbsList();
        for (int i = 0; i < Disbs->Count(); ++i) {
            auto* Line = static_cast<TCasePlanSchItem*>(Disbs->GetItem(i));
            // Skipped lines are left out of n, so the padding below depends on the rows really
            // written.
            if (Line->WorkType() != ewtCounselDisb || (Spec.SkipExpenses && Line->CounselExpenses()))
                continue;
            const TRTFText Date = Spec.DateByPhrase ? Phrase(CasePlanPhrases()->Date(), Line) : D(Line->DateStrEx());
            Row({}, {Cell(1700, Box, Date), Cell(4540, Box, D(Line->Event())), Cell(7940, Box, D(Line->Description())),
                     Cell(10000, Box, D(Line->CounselStrEx()), paRight)});
            ++n;
        }
        return n;
    });
    // Part headings count towards the minimum too, and the blank cells repeat the edges of the
    // claim rows.
    PadRows(Written, Spec.Minimum, {Empty(1700, Box), Empty(4540, Box), Empty(7940, Box), Empty(10000, Box)});
    TCasePlanSchedules* S = Doc->Schedules();
    // The total comes from the schedules and is not summed from the rows above, so a change to the
    // line filter does not change it.
    Row({}, {Text(7940, Box, "{\\b Total}", paRight),
             Cell(10000, Box, D(S ? S->CounselFGFEventsAmountStr() : QString()), paRight)});
}

int TCasePlanEventsFrame::WriteSchemeHearings(TCasePlan* Doc, const QList<int32_t>& Edges, int32_t Left,
                                              const std::function<QStringList(const TClaim1FASSchItem&)>& Texts)
{
    using namespace kr::caseplancell;
    TCasePlanExportOptions* Phrases = CasePlanPhrases();
    const TRTFText Small = F("\\fs18 ");
    int n = 0;
    // Unlike WalkParts, this walk takes in previous solicitors' parts, and it leaves the
    // schedules' nature of proceedings at the last part's.
    kr::eventplan::WalkSchemeParts(Doc->Schedules(), &TCasePlanPart::EventsFAS, [&](TCasePlanPart* Part,
                                                                                    TExportingList* FAS, bool Heading) {
        if (Heading) {
            // The heading spans the whole table by ending at the last edge, so Edges must not be
            // empty. The braces confine the small size to the phrase.
            Row({Left, 0, pkTogether, false},
                {K(N(V(Cell(Edges.last(), OpenTop, F("{\\fs18 ") + Phrase(Phrases->PartHeading(), Part) + F("}")),
                       vaCentre),
                     Part->Notes()),
                   pkTogether)});
            ++n;
        }
        for (int i = 0; i < FAS->Count(); ++i) {
            auto* Line = static_cast<TClaim1FASSchItem*>(FAS->GetItem(i));
            const QStringList Values = Texts(*Line);
            QList<TClaimCell> Cells{Cell(Edges[0], Box, Small + Phrase(Phrases->Date(), Line), paCentre)};
            // Column 0 holds the date, so column c takes text c - 1: four edges use texts 0 to 2.
            // A list that is too short gives empty cells, and surplus texts are ignored.
            for (int c = 1; c < Edges.size(); ++c)
                Cells << Cell(Edges[c], Box, Small + D(Values.value(c - 1)), paCentre);
            Row({}, Cells);
            ++n;
        }
    });
    // Heading rows and hearing rows both count, which lets a caller pad the table by the result.
    return n;
}
