// The CCFS forms' front page (the title block, the brief summary and the
// program's identification row), the case information and the head of the
// expert fees and disbursements section.
#include "legalaid/eventplans/caseplaneventsccfsjune2019template.h"

#include "core/framework/appnames.h"
#include "core/framework/texthelpers.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;
using namespace kr::ccfs;

namespace {

// The border sides as bits, joined with | where two cells must look like one. ExportTitle gives a
// caption L | T and its checkbox R | T, so no rule falls between them.
constexpr uint8_t L = TClaimCell::sL;
constexpr uint8_t R = TClaimCell::sR;
constexpr uint8_t T = TClaimCell::sT;

// A case text padded to at least Lines lines at 78 characters a line, then
// escaped. The lines are counted as the user typed them, so the added line
// breaks become "\line " like the text's own, and an escape never counts as
// width.
TRTFText Padded(const QString& Text, int Lines)
{
    return D(PadToLinesPlusOne(Lines, Text, kr::eventplan::CaseTextWidth));
}

} // namespace

// The calls run in the order the parts appear on the page. The closing identification row is set
// small: \fs counts half-points, so \fs16 is 8 point.
void TCasePlanEventsCCFSJune2019Template::ExportFrontPage(TCasePlan* Doc)
{
    ExportTitle(Doc);
    ExportBriefSummary(Doc);
    Row({}, {Cell(TableEdge, Box, F("{\\fs16 ") + D(kr::AppID()) + F("}"))});
}

void TCasePlanEventsCCFSJune2019Template::ExportTitle(TCasePlan* Doc)
{
    // The logo's cell starts a vertical merge with mtFirst and the next two rows continue it with
    // mtMerge. All three keep the edge 1930, because merged cells must line up from row to row.
    // The borders are split the same way, OpenBottom, then Sides, then OpenTop, so the three rows
    // read as one box.
    Row({}, {M(Cell(1930, OpenBottom, F(LogoPictureOpen) + LogoPicture() + F("}")), mtFirst),
             Cell(TableEdge, OpenBottom, F("{") + TitleStyle() + FormTitle() + F("}"))});
    Row({}, {M(Empty(1930, Sides), mtMerge), Cell(TableEdge, Sides, FormIntroduction())});
    Row({}, {M(Empty(1930, OpenTop), mtMerge), Cell(TableEdge, OpenTop, FormNote())});
    Row({}, {Empty(TableEdge, kr::eventplan::TopAndBottom)});
    Row({}, {Text(1930, Box, "{\\b Client Name/s\\line }"), Cell(TableEdge, Box, D(Doc->ClientNames()))});
    Row({}, {Text(1930, Box, "{\\b Certificate Reference/s\\line }"), Cell(TableEdge, Box, D(Doc->CertificateNos()))});
    // The Provider caption and name merge down over two rows, while each date column stays as two
    // cells, label above and date below, with no rule between them. The edges 1930, 5500 and 7710
    // must therefore match in both rows.
    Row({}, {M(Text(1930, OpenBottom, "{\\b Provider\\line }"), mtFirst),
             M(Cell(5500, OpenBottom, D(Doc->SolicitorName())), mtFirst),
             Cell(7710, OpenBottom, FirstDateLabel(), paCentre), Cell(TableEdge, OpenBottom, SecondDateLabel(), paCentre)});
    Row({}, {M(Empty(1930, OpenTop), mtMerge), M(Empty(5500, OpenTop), mtMerge),
             Cell(7710, OpenTop, D(FirstDateText(Doc)), paCentre),
             Cell(TableEdge, OpenTop, D(SecondDateText(Doc)), paCentre)});
    TkrRTFEngine* W = RTF();
    // One flag drives both checkboxes, so exactly one of Interim and Final is ticked.
    const bool Final = Doc->FinalSubmission();
    Row({}, {Text(2780, L | T, "{\\b Interim Submission}"), Cell(5500, R | T, W->Checkbox(QStringLiteral("InterimSub"), !Final)),
             Text(8110, L | T, "{\\b Final Submission}"), Cell(TableEdge, R | T, W->Checkbox(QStringLiteral("FinalSub"), Final))});
    // Closes the two boxes begun in the row above: the edge 5500 ends the interim half, which was
    // split at 2780, and TableEdge ends the final half, which was split at 8110.
    Row({}, {Cell(5500, OpenTop,
                  F("Only for costs exceeding ") + UploadThreshold()
                      + F(". Please DO NOT upload any documentation unless specifically instructed.")),
             Text(TableEdge, OpenTop, "Please upload {\\ul FINAL FAST CHECKLIST} and your supporting documentation.")});
    Row({}, {Empty(TableEdge, kr::eventplan::TopAndBottom)});
}

void TCasePlanEventsCCFSJune2019Template::ExportBriefSummary(TExportingDocument* Doc)
{
    Row({}, {Text(TableEdge, Box, "{\\fs32\\b A. Brief Summary of Case}", paCentre)});
    // A short narrative is still padded to BriefSummaryLines lines, so the box keeps its size on
    // the form. A longer one is not cut, as padding only adds.
    Row({}, {Cell(TableEdge, Box, Padded(Doc->Narrative(), BriefSummaryLines))});
}

void TCasePlanEventsCCFSJune2019Template::ExportCaseInformation(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    Row({}, {Text(TableEdge, Box, "{\\b C. Case Information}")});
    // Each court level from its own answer: none, one or several ticked.
    Row({}, {Cell(TableEdge, OpenBottom,
                  F("Level of the Court: Bench  ") + W->Checkbox(QStringLiteral("CourtFPC"), Doc->CourtLevelFPC())
                      + F("        CJ/DJ  ") + W->Checkbox(QStringLiteral("CourtCC"), Doc->CourtLevelCC())
                      + F("        High  ") + W->Checkbox(QStringLiteral("CourtHC"), Doc->CourtLevelHC())
                      + F("\\line "))});
    // Yes and No are one flag and its negation, so one of them is ticked in every export; there is
    // no unanswered state as there can be for the court levels.
    Row({}, {Cell(TableEdge, OpenTop,
                  F("Is this case expected to conclude under a high court level judge? : Yes  ")
                      + W->Checkbox(QStringLiteral("FinishHCYes"), Doc->FinishHC()) + F("  No  ")
                      + W->Checkbox(QStringLiteral("FinishHCNo"), !Doc->FinishHC()) + F("\\line "))});
    Row({}, {Text(TableEdge, OpenBottom,
                  "{\\b Team Personnel (including Solicitors' Employees and Counsel and/or Solicitor Advocate)}")});
    Row({}, {Cell(TableEdge, OpenTop, Padded(Doc->TeamPersonnel(true), TeamPersonnelLines))});
    Row({}, {Text(TableEdge, Box, "{\\b Parties to the proceedings}\\line ")});
    Row({}, {Text(5610, Box, "Name", paCentre), Text(TableEdge, Box, "Legal Aid Certificate (if applicable)", paCentre)});
    const int Parties = Doc->CasePartyCount();
    for (int i = 0; i < Parties; ++i)
        Row({}, {Cell(5610, Box, D(Doc->GetCasePartyName(i))), Cell(TableEdge, Box, D(Doc->GetCasePartyCertNo(i)))});
    // The blank row repeats the edges of the party rows, so the padding carries on the same two
    // columns. Parties is the number of rows already written.
    PadRows(Parties, PartyRows, {Empty(5610, Box), Empty(TableEdge, Box)});
    Row({}, {Empty(TableEdge, kr::eventplan::TopAndBottom)});
}

void TCasePlanEventsCCFSJune2019Template::ExportExpertStandards(TCasePlan* Doc)
{
    namespace w = kr::caseplanwording;
    TkrRTFEngine* W = RTF();
    Row({}, {Text(TableEdge, Box, "{\\b D. Expert Fees & Disbursements}\\line ")});
    // From here to the reasons the rows share one box: the first is OpenBottom, the middle ones
    // Sides and the last OpenTop. A row added in between needs Sides, or a rule would cut across
    // the question.
    Row({}, {Text(TableEdge, OpenBottom, w::CCFSExpertStandardsQuestion.Rtf)});
    Row({}, {Empty(TableEdge, Sides)});
    // Yes and No are read from two separate answers, so this row does not itself make sure that
    // exactly one is ticked.
    Row({}, {Cell(TableEdge, Sides,
                  F("Yes  ") + W->Checkbox(QStringLiteral("ExpertStandardsYes"), Doc->ExpertStandardsYes())
                      + F("        No  ") + W->Checkbox(QStringLiteral("ExpertStandardsNo"), Doc->ExpertStandardsNo()))});
    Row({}, {Empty(TableEdge, Sides)});
    Row({}, {Text(TableEdge, Sides, w::CCFSExpertStandardsRequest.Rtf)});
    Row({}, {Empty(TableEdge, Sides)});
    Row({}, {Cell(TableEdge, OpenTop, Padded(Doc->ExpertStandardsReasons(), ExpertReasonsLines))});
}
