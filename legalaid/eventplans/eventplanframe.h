// The frame every events case plan shares: an A4 portrait page, the form's
// own footer, the template flags a form sets on the plan, the RTF sections
// its sections are written into, and the pieces most forms hold in the same
// or nearly the same shape (the blank page, the title block, the fitting of
// the case-information texts, a costs summary's event-kind row, the counsel
// claims form, the walk over the plan's parts with its heading rows and its
// blank rows). Each piece is told by a small table of the form's values, so
// a form gives its values and writes only what is its own.
//
// Every table is written as rows of cells (right edges in twips from the
// left margin). Texts of the case go in as data text; the forms' own
// wording and the export phrases as RTF.
#pragma once

#include "export/model/rtfrows.h"
#include "legalaid/caseplans/caseplantemplate.h"
#include "writers/rtftypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>

class TAdvocateEvent;
class TCasePlanExportOptions;
class TCasePlan;
class TCasePlanEventItem;
class TCasePlanPart;
class TCasePlanSchItem;
class TClaim1FASSchItem;
class TExportPhrase;
class TkrObj;
class TkrRTFEngine;

namespace kr::eventplan {

// Rules of the forms' cells beside those of the case plans' cells.
constexpr uint8_t TopOnly = TClaimCell::sT;
constexpr uint8_t BottomOnly = TClaimCell::sB;
constexpr uint8_t TopAndBottom = TClaimCell::sT | TClaimCell::sB;

// What a form does with one of the plan's template flags after the base
// has cleared them.
enum class TMark : uint8_t {
    Leave,
    Set,
    Clear,
    // Set only for a solicitor-advocate plan under the advocacy scheme
    // (ecpSolicitorAdvocateFAS), else cleared.
    FASType,
};

struct TPlanMarks
{
    TMark IsEventsTemplate = TMark::Leave;
    TMark IsLeadingCounselEventsTemplate = TMark::Leave;
    TMark WantFAS = TMark::Leave;
    TMark WantDetailedFAS = TMark::Leave;
    TMark IsSingleAdvocateEventsTemplate = TMark::Leave;
    TMark IsCCFSEventsTemplate = TMark::Leave;
    TMark WantCombinedBoltOns = TMark::Leave;
};

void MarkPlan(TCasePlan& Plan, const TPlanMarks& Marks);

// The group the footer's title opens.
enum class TFooterGroup : uint8_t {
    None,  // plain title text
    Small, // "{\fs18 " (9 points)
    Bare,  // "{"
};

// A form's footer: a first paragraph with the form's name (and the page
// number), then a small right-aligned paragraph with the export date and
// the case file's reference.
struct TFooterSpec
{
    TFooterGroup Group = TFooterGroup::None;
    // The form's name, RTF (UTF-8).
    const char* Title = "";
    int TrailingBlanks = 0;
    // The page number inside the title's group.
    bool Page = false;
    // An 8-point italic notice after the title (RTF); none when null.
    const char* Notice = nullptr;
    // Rebuilt at every export; otherwise only when the template has no
    // footer text of its own (one typed in the template's settings stays).
    bool Always = true;
};

// The footer of Spec for Doc (without a document: no date paragraph).
// FontRTF names the small paragraph's font ("\fN").
TRTFText FooterRTF(const TFooterSpec& Spec, TExportingDocument* Doc, const QString& FontRTF);

// What stands in the title block's third column and its date cell.
enum class TTitleThird : uint8_t { CaseType, SolicitorRef };
enum class TTitleDate : uint8_t { CertificateDates, HighCostDate };

// The title block of a form: seven rows, the form's title on the second.
struct TTitleSpec
{
    const char* FormTitle = "";
    const char* ThirdLabel = "{\\b NATURE OF PROCEEDINGS}";
    TTitleThird Third = TTitleThird::CaseType;
    const char* CertificateLabel = "{\\b Legal Aid certificate reference}";
    const char* DateLabel = "{\\b Date of Issue of certificate}";
    TTitleDate Date = TTitleDate::CertificateDates;
};

// The counsel claims form of a form.
struct TCounselClaimsSpec
{
    // The heading row (RTF) and its alignment.
    const char* Heading = "";
    TParagraphAlignment HeadingAlign = paCentre;
    // Claim rows (part headings and lines) the table holds at least.
    int Minimum = 12;
    // The fourth column's head.
    const char* CostHead = "{\\b Cost/Estimate}";
    // Counsel's expenses are left out.
    bool SkipExpenses = false;
    // The date column is the case-plan phrase Date filled for the line
    // rather than the line's date text.
    bool DateByPhrase = false;
};

// The cells of a costs summary's event-kind row: label, count, rate, net
// amount and, when Vat is above 0, the VAT amount.
struct TEventKindEdges
{
    int32_t Label = 4760;
    int32_t Count = 5550;
    int32_t Rate = 7760;
    int32_t Net = 10000;
    int32_t Vat = 0;
};

// How many of a schedule's last rows go with its totals on to their page.
constexpr int RowsKeptWithTotals = 2;

// The case-information boxes: the six texts of the plan and the rows each
// box holds (objectives 15, the other five 5; 40 together).
constexpr int CaseInformationRows[6] = {15, 5, 5, 5, 5, 5};
constexpr int CaseTextWidth = 78;

// The plan's objectives, legal issues, favourable and unfavourable facts,
// funding-code assessment and case theory, with line breaks added, a
// pass at a time, to those still shorter than their box until together
// they fill the 40 rows (less ObjectivesRowsGiven, taken from the
// objectives' box for a layout whose other lines need them). Never
// shortened; still to be escaped.
QStringList FitCaseInformationTexts(const TCasePlan& Plan, int ObjectivesRowsGiven = 0);

// The advocate cells of a schedule-of-events line: the advocate's
// initials (or "X") in the anticipated cell of a future part's line, in the
// actual cell of any other, only when the advocate has an event; a line
// without a procedural-step event shows none. Anticipated first.
struct TAdvocateCells
{
    QString Anticipated;
    QString Actual;
};
enum class TAdvocate : uint8_t { Solicitor, LeadingCounsel, JuniorCounsel };
// The line's advocate of that kind when it has an event; null otherwise
// (and for a line without a procedural-step event): no initials, price or
// travel is shown for it.
const TAdvocateEvent* EnabledAdvocate(const TCasePlanSchItem& Line, TAdvocate Who);
TAdvocateCells AdvocateCells(const TCasePlanSchItem& Line, TAdvocate Who, bool FuturePart);

// The writer's form fields on while the object lives, so that every text
// field of a form goes out as a field with its name, empty ones too; the
// writer's own setting comes back on every way out.
class TFormFieldsOn
{
public:
    explicit TFormFieldsOn(TkrRTFEngine* W);
    ~TFormFieldsOn();
    TFormFieldsOn(const TFormFieldsOn&) = delete;
    TFormFieldsOn& operator=(const TFormFieldsOn&) = delete;

private:
    TkrRTFEngine* FW;
    bool FWas;
};

} // namespace kr::eventplan

class TCasePlanEventsFrame : public TCasePlanTemplate
{
public:
    using TCasePlanTemplate::TCasePlanTemplate;

    // --- Settings
    // The case plan's page turned to A4 portrait, 720 twips each side.
    void DefaultValues() override;
    // The page settings, then the form's footer on the export's writer
    // only: the template's footer text and changed mark stay as they are.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    // The base's marks, then the form's.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    // --- The export
    // The inherited start (styles, page settings); then, for a case plan
    // only, the form's sections.
    void RTFExport(TExportingDocument* Doc) override;
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    // One borderless cell 10000 wide, the text as it comes (RTF).
    void ExportSimpleText(const QString& Text) override;
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}

    // --- Shared pieces
    // A new page declaring itself blank.
    void ExportBlankPage();
    // The head of the first page, by the form's TitleSpec.
    void ExportTitle(TCasePlan* Doc);
    // One row of a costs summary for one kind of event (nothing when
    // SkipIfNone and the kind has no events). The label is RTF.
    void ExportEventKindRow(const TCasePlanEventItem* Item, const TRTFText& Label, bool SkipIfNone);
    // The counsel claims form, by the form's CounselClaimsSpec.
    virtual void ExportCounselClaims(TCasePlan* Doc);

    // --- The form's values
    virtual kr::eventplan::TFooterSpec FooterSpec() const = 0;
    virtual kr::eventplan::TPlanMarks Marks() const = 0;
    virtual kr::eventplan::TTitleSpec TitleSpec() const { return {}; }
    virtual kr::eventplan::TCounselClaimsSpec CounselClaimsSpec() const { return {}; }
    virtual kr::eventplan::TEventKindEdges EventKindEdges() const { return {}; }

    // --- The walk over the plan's parts
    // The heading row's text for Part: the phrase PartHeading filled for
    // it when the wizard's part-break switch is on, the part has lines and
    // more than one part is the current solicitor's; else empty.
    TRTFText PartHeadingText(TCasePlan* Doc, TCasePlanPart* Part);
    // For each part but a previous solicitor's, in order: its heading row
    // (one cell Edge wide, all borders) when it has one, then Lines writes
    // the part's rows and gives how many. Gives the rows written in all.
    int WalkParts(TCasePlan* Doc, int32_t HeadingEdge, const std::function<int(TCasePlanPart*)>& Lines);
    // The same walk for forms whose heading text opens with HeadingPrefix
    // and whose rows are told how many the walk had written before them.
    int WalkParts(TCasePlan* Doc, int32_t HeadingEdge, const TRTFText& HeadingPrefix,
                  const std::function<int(TCasePlanPart*, int)>& Lines);
    // Blank rows of Cells until Written rows reach Minimum.
    void PadRows(int Written, int Minimum, const QList<TClaimCell>& Cells);
    // The rows the walk writes: each part's heading row and one row a
    // line, but a previous solicitor's part.
    int WalkedRows(TCasePlan* Doc);
    // A schedule's last rows on one page with its totals: of the next Rows
    // rows, the last KeptRows begin a table of their own, every row from
    // there kept with the next, until the caller ends the keep before the
    // last line that belongs with them. A long schedule then never leaves
    // its totals, or its note, alone at the top of a page.
    void KeepLastRows(int Rows, int KeptRows);
    // The rows of a table of hearings under the advocacy scheme below its
    // heads, part by part of every type: the part's heading row when it
    // takes one (one cell as wide as the last of Edges, open at the top,
    // the part heading in 9 points beside the part's notes, the row kept
    // together and standing Left in from the margin), then for each hearing
    // line a row of centred 9-point cells on Edges: the date phrase, then
    // Texts of the line (one fewer than the edges). Gives the rows written.
    int WriteSchemeHearings(TCasePlan* Doc, const QList<int32_t>& Edges, int32_t Left,
                            const std::function<QStringList(const TClaim1FASSchItem&)>& Texts);

protected:
    // The form's sections; the frame has checked the document is a plan.
    virtual void ExportSections(TCasePlan* Doc) = 0;
    // One RTF section starting on a new page around Content, closed even
    // when Content raises (the error passes on).
    void Section(const std::function<void()>& Content);

    static TkrRTFEngine* RTF();
    void Row(const TClaimRow& Options, std::initializer_list<TClaimCell> Cells);
    void Row(const TClaimRow& Options, const QList<TClaimCell>& Cells);
    // A case-plan phrase filled for Data (RTF).
    TRTFText Phrase(const TExportPhrase* P, TkrObj* Data);
    // The case plans' phrases of the export options.
    static TCasePlanExportOptions* CasePlanPhrases();

private:
    // Rows still to write before the kept ones begin; -1 when none wait.
    int FRowsBeforeKept = -1;
};

namespace kr {
// The events case-plan classes registered with the template factory.
void RegisterEventPlanClasses();
} // namespace kr
