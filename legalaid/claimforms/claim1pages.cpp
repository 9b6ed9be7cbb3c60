// The pages of the CIV CLAIM1 form, versions 17 and 18.
#include "legalaid/claimforms/claim1forms.h"

#include "legalaid/claimforms/claim1aforms.h"

#include "core/framework/classinfo.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claimforms/claim1sections.h"
#include "legalaid/claimforms/claim1wording.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::claimsides;

namespace {

// RTF font sizes count half-points, so size 26 prints at 13 points. The space after the number
// ends the control word; without it a text starting with a digit would be read as part of the
// size. The size is filled in before the text is joined on, so a percent sign in the text is left
// alone.
TRTFText SizedRtf(int Size, const char* Rtf) { return F(QStringLiteral("\\fs%1 ").arg(Size) + QString::fromUtf8(Rtf)); }

// The form name and page number of a page line.
TClaimCell FormName(int32_t Edge) { return Cell(Edge, None, SizedRtf(26, "CIV CLAIM1")); }
// The number is plain text given by the caller, not a page field. It names the page of the printed
// form, so it stays right even if long answers push the form onto more sheets.
TClaimCell PageNo(int32_t Edge, int Page) { return Cell(Edge, None, F(QStringLiteral("\\fs24 Page %1").arg(Page))); }
// The pound sign is written as the RTF hex escape a3, its code in the Western Windows character
// set, so the source and the output stay plain ASCII here.
TClaimCell Pound(int32_t Edge, uint8_t Sides = None, TParagraphAlignment A = paLeft)
{
    return Text(Edge, Sides, "\\'a3 ", A);
}

} // namespace

// Both versions are built alike: the arguments go to the base unchanged, and the body then marks
// the template as a fixed form. Whatever depends on the version is decided later, in the page
// writers.
template <int Version>
TClaim1Pages<Version>::TClaim1Pages(const QString& TemplateName, const QString& Group, const QString& Location,
                                    bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                    const QString& PreviewTemplate, TGridObject* aParent)
    : TClaim1Template(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetIsForm(true);
    SetIsColumnedBill(false);
    // This is an assignment and not an added bit, so it replaces any document types the base may
    // have set and leaves CLAIM1 as the sole one.
    FDocTypes = ExportDocumentBit(edCLAIM1);
}

template <int Version>
QString TClaim1Pages<Version>::OldSettingsFileName() const
{
    // The two names differ in the case of their letters as well as in the number. Keep each
    // spelling as it is: on a file system that tells case apart, an evened-out name would no
    // longer find the old file.
    return Version == 17 ? QStringLiteral("CLAIM1v17Template.xml") : QStringLiteral("Claim1v18Template.xml");
}

template <int Version>
void TClaim1Pages<Version>::SetTemplateVariables(TExportingDocument* Doc)
{
    // The base prepares whatever document comes in. The claim settings below follow only when the
    // cast succeeds, so a null pointer or another kind of document leaves after this call.
    TClaim1Template::SetTemplateVariables(Doc);
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    if (!Claim)
        return;
    Claim->SetFormType(cftClaim1);
    // A CLAIM 1A export before this one clears the choice and clearing the
    // claim keeps it: without setting it here, counsel beyond the form's six
    // would reach neither the form nor the addendum.
    if (TClaim1Schedules* Sch = Claim->Schedules())
        Sch->SetWantCounselAddendum(true);
}

template <int Version>
void TClaim1Pages<Version>::RTFExport(TExportingDocument* Doc)
{
    // The base runs first and for any document; the engine is read from RTF() only afterwards.
    // Both tests come before StartSection, so an early return cannot leave an open section behind.
    TExportingTemplate::RTFExport(Doc);
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    TkrRTFEngine* W = RTF();
    if (!Claim || !W)
        return;
    W->StartSection(true);
    // The guard must be a named variable: an unnamed one would be destroyed at the end of this
    // statement, before the first page. It is created after StartSection because it ends what that
    // call began, and it lives until the addendum is written.
    const TSectionGuard Guard{W};
    // The calls stand in printed order, and nothing sorts the pages later. Pages 1 to 9 each write
    // their own page line and then break the page, so a page writer left out or moved takes its
    // number with it.
    ExportPage1(Claim);
    ExportPage2(Claim);
    ExportPage3(Claim);
    ExportPage4(Claim);
    ExportPage5(Claim);
    ExportPage6(Claim);
    ExportPage7(Claim);
    ExportPage8(Claim);
    ExportPage9(Claim);
    ExportPage10(Claim);
    // What comes before the addendum differs: version 17 ends page 10 with a page break, version
    // 18 ends it with its page line and no break.
    ExportAddendum(Claim);
}

// Page 1

template <int Version>
void TClaim1Pages<Version>::ExportPage1(TClaim1* Doc)
{
    // The first number of a cell is the position of its right edge, not its width, and a cell
    // starts where the one before it ends. The title here runs from 8000 to 10940; moving one edge
    // therefore changes two cells. RTF measures in twips, 1440 to the inch.
    Row({}, {Empty(3685), Empty(8000), Text(10940, None, "\\fs28 CIV CLAIM1", paRight)});
    // The logo cell starts a vertical merge that the next two rows continue, so the picture stands
    // beside three title lines. Three rows of 600 twips give 1800, enough for its height of 1225,
    // and the cell from 700 to 2550 is 1850 wide for its 1443.
    TClaimCell Logo = Cell(2550, None, LogoPicture());
    Logo.Merge = mtFirst;
    TClaimCell Title = Text(10940, None, "\\fs48 Claim for assessment of costs");
    // The cell receives the address of the claim's own notes and no copy, so the claim must
    // outlive the writing of this row.
    Title.Notes = &Doc->Notes();
    // A negative height is exact in RTF. 600 twips are 30 points, which leaves room for the
    // 24-point title and keeps the three lines evenly spaced.
    Row({0, -600}, {Empty(700), Logo, Title});
    TClaimCell Merged = Empty(2550);
    Merged.Merge = mtMerge;
    // The continuing cell must have the same right edge as the logo, 2550, or the merge would not
    // line up. It has no content of its own, so one cell serves both rows.
    Row({0, -600}, {Empty(700), Merged, Text(10940, None, "\\fs48 or payment of costs following")});
    Row({0, -600}, {Empty(700), Merged, Text(10940, None, "\\fs48 detailed assessment in civil cases")});
    Row({0, -400}, {Empty(2550), Valign(Text(10940, None, "\\fs32 Including civil applications arising"), vaBottom)});
    Row({0, -400}, {Empty(2550), Valign(Text(10940, None, "\\fs32 from criminal proceedings"), vaBottom)});

    // Version is fixed when the template is instantiated, so a given class takes the same branch
    // each time. This is a plain if, however, and both branches are compiled for both versions:
    // the two functions must exist and fit in either.
    if (Version == 17)
        ExportClaimTypeBlock17(Doc);
    else
        ExportClaimTypeBlock(Doc);

    const TClaimRow At{280};
    // A frame is built row by row: the first cell carries the left side, the last cell the right.
    // A row added inside it needs both, or the frame shows a gap at that height.
    Row(At, {Empty(800, L), Text(10940, R, "\\b\\fs32 Your client's details")});
    // Only the border between label and answer moves with the version. The answer ends at 10602 in
    // both, so its line is 6690 twips long in version 17 and 6102 in version 18; the last cell
    // keeps the line off the frame.
    Row(At, {Empty(800, L), Text(Version == 17 ? 3912 : 4500, None, "\\b Our case reference number:"),
             Cell(10602, B, Field("CertNo", Doc->MainClientCLSFundingCertificateNo())), Empty(10940, R)});
    Row(At, {Empty(800, L), Text(1500, None, "Title:"), Cell(2438, B, Field("Title", Doc->MainClientTitle())),
             Text(3800, None, "First name:"), Cell(6300, B, Field("FirstName", Doc->MainClientFirstName())),
             Text(7520, None, "Surname:"), Cell(10602, B, Field("Surname", Doc->MainClientLastName())), Empty(10940, R)});
    Row(At, {Empty(6973, L), Text(8500, None, "Date of birth:"),
             Cell(10602, B, Field("DateOfBirth", Doc->MainClientDateOfBirth())), Empty(10940, R)});
    Row(At, {Empty(800, L),
             Text(10940, R,
                  "\\b\\fs20 Does this claim cover more than one certificate? If so, give the other case reference "
                  "numbers and the percentage apportionments between the cases:")});
    // This row closes the frame with its bottom side, and the spacer after it opens the next one
    // with a top side. A row added after this one would fall outside the client's box unless the
    // bottom side moves with it.
    Row(At, {Empty(800, L | B), Cell(10940, R | B, Field("OtherCerts", Doc->NonMainCertificateNosEx()))});

    Spacer(280, 10940, L | R | T);
    Row(At, {Empty(800, L), Text(10940, R, "\\b\\fs32 Your details")});
    Spacer(280, 10940, L | R);
    ExportSupplierNumbers(Doc);
    Spacer(280, 10940, L | R);
    Row(At, {Empty(800, L), Text(3000, None, "Name of firm:"), Cell(10602, B, Field("FirmName", Doc->SolicitorName())),
             Empty(10940, R)});
    Spacer(280, 10940, L | R);
    Row(At, {Empty(800, L), Text(3061, None, "Your case reference:"), Cell(10602, B, Field("FirmRef", Doc->SolicitorRef())),
             Empty(10940, R)});
    Spacer(280, 10940, L | R);
    Row(At, {Empty(800, L), Text(Version == 17 ? 3685 : 4000, None, "Contact name for enquiries:"),
             Cell(7090, B, Field("ContactName", Doc->SolicitorContactName())), Text(8220, None, "Tel no:"),
             Cell(10602, B, Field("TelNo", Doc->SolicitorTel())), Empty(10940, R)});
    Row(At, {Empty(800, L), Text(3855, None, "Email address for enquiries:"),
             Cell(10602, B, Field("EmailAddress", Doc->SolicitorEmail())), Empty(10940, R)});
    Spacer(280, 10940, L | R | B);

    Spacer(280, 10940, L | R | T);
    Row(At, {Empty(800, L), Text(10940, R, "\\b\\fs32 Previous advice and other related claims")});
    Row(At, {Empty(800, L),
             Text(10940, R, "Did your client receive advice under legal help, family help (lower) or help with family")});
    // Yes and No are two separate values of the claim, each with its own box. Nothing here derives
    // one from the other, so an unanswered question can leave both boxes empty.
    Row(At, {Empty(800, L), Text(3600, None, "mediation in this matter?"),
             Cell(4000, None, Box("LegalHelpYes", Doc->LegalHelpYes())), Text(5200, None, "Yes"),
             Cell(5600, None, Box("LegalHelpNo", Doc->LegalHelpNo())), Text(10940, R, "No")});
    Spacer(280, 10940, L | R);
    Row(At, {Empty(800, L), Text(4600, None, "Date Legal Help form signed:"),
             Cell(6200, B, Field("LegalHelpSignedDate", Doc->LegalHelpSignedDateStr())), Empty(10940, R)});
    Spacer(280, 10940, L | R);
    Row(At, {Empty(800, L),
             Text(10940, R, "If prior to 1st October 2007, please confirm the total costs plus disbursements reported,")});
    Row(At, {Empty(800, L),
             Text(10940, R, "including VAT. If on or after 1st October 2007, please confirm amount you received in")});
    Row(At, {Empty(800, L), Text(7000, None, "payment, excluding any settlement fee(s) but including VAT:"),
             Pound(7700, None, paRight), Cell(9500, B, Field("LegalHelpCosts", Doc->LegalHelpCostsStr())),
             Empty(10940, R)});
    Spacer(280, 10940, L | R);
    Row(At, {Empty(800, L),
             Text(10940, R, "\\b Does this claim include the costs of all other providers that have been instructed?")});
    Row(At, {Empty(800, L), Text(6400, None, "Including both pre-certificate and post-certificate costs  "),
             Cell(6800, None, Box("CostsOfAllSolicitorsYes", Doc->CostsOfAllSolicitorsYes())), Text(7700, None, "Yes"),
             Cell(8100, None, Box("CostsOfAllSolicitorsNo", Doc->CostsOfAllSolicitorsNo())),
             Text(10940, R, "No, please give reasons:")});
    // The reasons are free text and can grow to many lines, so this row has its own options with
    // pkTogether instead of the usual At.
    Row({280, 0, pkTogether},
        {Empty(800, L), Cell(10940, R, Field("CostsOfAllSolicitorsReasons", Doc->CostsOfAllSolicitorsReasonsEx()))});
    // The question is the reverse of what the claim holds. The form asks whether this is the final
    // bill, the claim whether further claims follow, so FurtherClaimsNo ticks Yes and
    // FurtherClaimsYes ticks No. Do not straighten the names.
    Row({280, 0, pkNext}, {Empty(800, L), Text(8000, None, "Is this the final bill on this certificate?"),
                           Cell(8400, None, Box("FinalBillYes", Doc->FurtherClaimsNo())), Text(9100, None, "Yes"),
                           Cell(9500, None, Box("FinalBillNo", Doc->FurtherClaimsYes())), Text(10940, R, "No")});
    Row({280, 0, pkNext},
        {Empty(800, L | B),
         Text(10940, R | B,
              "\\b If yes, please note the case will be closed and you will be unable to submit further claims.")});

    // The version number and the month are chosen by two separate conditions and must agree. Page
    // 10 of version 18 repeats both as fixed text, so a change here has to be made there too.
    Row(At, {Empty(800), FormName(2777), PageNo(3968, 1), Text(5499, None, Version == 17 ? "Version 17" : "Version 18"),
             Text(8107, None, Version == 17 ? "April 2015" : "November 2015"),
             Cell(10940, None, SizedRtf(18, kr::claimwording::CopyrightNotice.Rtf))});
    RTF()->NewPage();
}

// Writes the block between the title and the client's details. It opens the frame that ExportPage1
// goes on with, so it cannot be moved or left out on its own.
template <int Version>
void TClaim1Pages<Version>::ExportClaimTypeBlock17(TClaim1* Doc)
{
    Row({}, {Empty(800), Text(6860, None, "Please indicate if:"), Cell(7260, None, Box("MentalHealth", Doc->MH_COP())),
             Valign(Text(10940, None, "Mental Health/Court of Protection"), vaBottom)});
    Row({}, {Empty(800), Cell(1190, None, Box("LSCCosts", Doc->LSCCosts())),
             Text(6860, None, "Claim for costs to be assessed by the LAA."), Cell(7260, None, Box("VHCC", Doc->HCCCosts())),
             Text(10940, None, "VHCC/HCC")});
    Row({}, {Empty(800), Cell(1190, None, Box("AssessedCosts", Doc->ASsessedCosts())),
             Text(6860, None, "Claim for costs assessed by the court"), Text(10940, None, " For Official Use Only", paRight)});
    // The tag box starts at 6860, where the funding text ends, and the next row divides the same
    // width into three empty boxes, from 6860 to 7710, 9270 and 10940. The outer edges of both
    // rows must stay equal for the boxes to join.
    Row({}, {Empty(800), Cell(1190, None, Box("ExceptionalCaseFunding", Doc->ExceptionalFunding())),
             Text(6860, R, "The case was funded under an Exceptional Case Funding determination."),
             Text(10940, Box4, "\\b Tag No:      /          /")});
    Row({}, {Valign(Empty(6860), vaBottom), Valign(Empty(7710, Box4), vaBottom), Valign(Empty(9270, Box4), vaBottom),
             Empty(10940, Box4)});
    Spacer(280, 10940, None);
    // The qualified call takes CaseType as TExportingDocument defines it, even where TClaim1 has
    // one of its own. A plain Doc->CaseType() could print a different text.
    Row({280}, {Empty(800, L | T | B), Text(2550, T | B, "\\b Type of Case:"),
                Cell(10940, R | T | B, Field("CaseType", Doc->TExportingDocument::CaseType()))});
    // The spacer has sides but no bottom. The row above has already drawn the line that serves as
    // the top of the client's box, and ExportPage1 continues with rows that have only left and
    // right sides.
    Spacer(280, 10940, L | R);
}

// Page 2

template <int Version>
void TClaim1Pages<Version>::ExportPage2(TClaim1* Doc)
{
    const TClaimRow At{510};
    // The lambda captures nothing and so spells out 510 itself instead of using At. If the left
    // edge of this page changes, both must change, as must the rows here that have their own
    // options.
    auto Frame = [] { Row({510}, {Empty(10658, L | R)}); };
    // The opening row is a strip of exactly 100 twips, or 5 points, that is there to carry the top
    // side. The rows below it then need no special case for the top of the frame.
    Row({510, -100}, {Empty(10658, L | R | T)});
    Row(At, {Empty(800, L), Text(10658, R, "\\b\\fs32 Case information")});
    Frame();
    Row(At, {Empty(800, L), Text(7000, None, "Date of issue of proceedings:"),
             Cell(8900, B, Field("IssueOfProceedingsDate", Doc->IssueOfProceedingsDateStr())), Empty(10658, R)});
    Spacer(510, 10658, L | R);
    Row(At, {Empty(800, L), Text(7000, None, "Date of final work on the case, excluding bill preparation:"),
             Cell(8900, B, Field("FinalWorkDate", Doc->FinalWorkDateStr())), Empty(10658, R)});
    Spacer(510, 10658, L | R);
    Row(At, {Space(800, L), Text(5000, None, "Name(s) of court(s) or proposed court:"),
             Cell(10148, B, Field("CourtName", Doc->CourtName())), Empty(10658, R)});
    // The two certificate dates come before the row with the bottom side, so the frame closes
    // properly whether they are written or not.
    if (Version == 18) {
        Row(At, {Space(800, L), Text(5000, None, "Date of issue of emergency certificate:"),
                 Cell(10148, B, Field("EmergencyCertDate", Doc->EmergencyCertificateDate())), Empty(10658, R)});
        Row(At, {Space(800, L), Text(5000, None, "Date of issue of substantive certificate:"),
                 Cell(10148, B, Field("CertDate", Doc->CertificateDate())), Empty(10658, R)});
    }
    Row(At, {Empty(10658, L | R | B)});

    Row({510, -100}, {Empty(10658, L | R | T)});
    Row(At, {Empty(800, L), Text(6633, None, "\\b\\fs32 Outcome of case"), Empty(10658, R)});
    Row(At, {Space(800, L), Text(10658, R, "\\b\\fs28 Outcomes")});
    Row(At, {Space(850, L),
             Cell(10658, R,
                  F("\\fs24 When answering the following questions, please use the relevant codes referred to in the "
                    "Certificate Outcomes Checklist.  ")
                      + F(kr::claimwording::OutcomesChecklist.Rtf))});
    Row(At, {Empty(800, L), Text(10658, R, "Please complete for all claims including any interim claims.")});
    Frame();
    // Version 18 moves the answer boxes 1000 twips to the right and gives the questions that room.
    // The box itself stays 680 wide in both: 6689 less 6009, and 7689 less 7009. Change the two
    // edges together.
    const int32_t TextEdge = Version == 17 ? 6009 : 7009;
    const int32_t BoxEdge = Version == 17 ? 6689 : 7689;
    // Each question is one entry of label, field name and answer, so a new one needs no further
    // layout code. The answer is held as a QString of its own, which keeps the text alive until
    // the loop has written it.
    const struct
    {
        const char* Label;
        const char* Name;
        QString Value;
    } Outcomes[] = {
        {"1.  At what stage did case end?", "OutcomeStage", Doc->OutcomeStageStr()},
        {"2.  How did case end?", "OutcomeHow", Doc->OutcomeHowStr()},
        {"3.  What was the result?", "OutcomeResult", Doc->OutcomeResultStr()},
        {"4.  Was ADR proposed or used?", "OutcomeADR", Doc->OutcomeADRStr()},
        {"5.  Were significant wider public benefits achieved?", "OutcomeBenefits", Doc->OutcomeBenefitsStr()},
    };
    // Every question is followed by an empty framed row, so the five entries take ten rows. A
    // sixth would lengthen the page by two.
    for (const auto& O : Outcomes) {
        Row(At, {Space(800, L), Text(TextEdge, None, O.Label), Cell(BoxEdge, Box4, Field(O.Name, O.Value)),
                 Empty(10658, R)});
        Frame();
    }
    Row(At, {Space(800, L), Text(10658, R, "\\b\\fs28 Recoveries")});
    Row(At, {Space(800, L), Text(10658, R, "Indicate which, if any, of the following were awarded:")});
    Frame();
    // The three boxes are independent, unlike a yes and no pair: none, one or several can be
    // ticked.
    Row(At, {Space(800, L), Empty(2267), Cell(2664, None, Box("CostsAwarded", Doc->CostsAwarded())),
             Text(4308, None, "Costs"), Cell(4705, None, Box("DamagesAwarded", Doc->DamagesAwarded())),
             Text(6462, None, "Damages"), Cell(6916, None, Box("PropertyAwarded", Doc->PropertyAwarded())),
             Text(10658, R, "Property")});
    Frame();
    Row(At, {Space(800, L), Cell(10658, R, F("\\b\\fs24 ") + F(kr::claimwording::Recoveries.Rtf))});
    Frame();
    Row(At, {Space(800, L), Text(4308, None, "Was a wasted costs order made?"),
             Cell(4705, None, Box("WastedCostsYes", Doc->WastedCostsYes())), Text(6462, None, "Yes"),
             Cell(6916, None, Box("WastedCostsNo", Doc->WastedCostsNo())), Text(10658, R, "No")});
    Frame();
    Row(At, {Space(800, L), Text(10658, R, "If yes, please attach a copy and complete pages 9 & 10.")});
    Row(At, {Empty(10658, L | R | B)});
    // Table rows that follow each other directly in RTF run together into one table. The empty
    // paragraph keeps the outcome box apart from the late submission box below.
    RTF()->EmptyPara();

    Row({510, -100}, {Empty(10658, L | R | T)});
    Row(At, {Empty(800, L),
             Text(10374, None,
                  "{\\b\\fs32 Late Submission}{\\fs36  }{\\fs28  }{\\fs24 (only when the Claim is to be assessed by "
                  "the LAA, and the certificate was issued pre 1/10/07)}"),
             Empty(10658, R)});
    Frame();
    Row(At, {Space(800, L), Text(8647, None, "a)  The Date from which the three-month time period for late submission runs:"),
             Cell(10658, R, Field("LateSubmissionDate", Doc->LateSubmissionDateStr()))});
    Frame();
    Row(At, {Space(800, L),
             Text(10658, R, "b)   If the time period has already expired please provide an explanation for the delay:")});
    // The explanation can be of any length, so its row has pkTogether, and the closing row after
    // it has pkNext to tie the bottom of the frame to the page line.
    Row({510, 0, pkTogether}, {Space(850, L), Cell(10658, R, Field("LateSubmissionreasons", Doc->LateSubmissionReasonsEx()))});
    Row({510, 0, pkNext}, {Empty(10658, L | R | B)});
    Row(At, {FormName(5000), PageNo(9000, 2), Space(10658)});
    RTF()->NewPage();
}

// Page 3

template <int Version>
void TClaim1Pages<Version>::ExportPage3(TClaim1* Doc)
{
    const TClaimRow At{680};
    // Next is At with pkNext added, for rows that should not be parted from the row below. A run
    // of Next rows ended by an At row forms one block; turning a row in the middle into At would
    // allow a page break there.
    const TClaimRow Next{680, 0, pkNext};
    Row({680, -100}, {Empty(10601, L | R | T)});
    Row(At, {Text(10601, L | R, "\\b\\fs32 Bill to be assessed by the Legal Aid Agency")});
    Row(At, {Text(10601, L | R, "\\b\\fs28 Details of work being claimed")});
    Row(At, {Text(10601, L | R, "Your file will not be required other than where provided in the published reject guidance.")});
    Row(At, {Text(10601, L | R,
                  "Give details of the case, including any factors in support of time spent in attendance and "
                  "preparation:\\par ")});
    // The narrative is data text; the property explanations are already RTF.
    TRTFText Narrative = Field("Narrative", Doc->Narrative());
    // The template passes itself along, so the description is made for this export. The result is
    // RTF already and is joined on through F; putting it through Field like the narrative would
    // treat its control words as text.
    const QString Properties = Doc->PropertyDescription(this, QString());
    // Without property text no paragraph mark is added either, so the narrative does not end in an
    // empty line. With it, both stand in the same cell, the descriptions starting on a new line.
    if (!Properties.isEmpty())
        Narrative += F("\\par ") + F(Properties);
    Row(At, {Space(1020, L), Cell(10601, R, Narrative)});
    Row(At, {Empty(10601, L | R)});
    Row(At, {Cell(10601, L | R, F(kr::claimwording::EnhancedRate.Rtf) + F("\\par "))});
    Row(At, {Empty(1020, L), Cell(10261, None, Field("EnhancementDescription", Doc->EnhancementDescription())),
             Empty(10601, R)});
    Row(At, {Empty(10601, L | R)});
    // The row before has no bottom side, so this thin strip draws the line that divides the bill
    // details from the declaration within one outer frame.
    Row({680, -100}, {Empty(10601, L | R | T)});
    Row(Next, {Text(10601, L | R, "\\b\\fs32 Panel Membership Declaration")});
    Row(Next, {Text(10601, L | R, "I declare that I am a member of:")});
    Row(Next, {Space(9240, L), Text(10601, R, "\\fs20 Please tick")});
    Row(Next, {Text(9800, L,
                    "i)  The Resolution Specialist Accreditation Scheme, The Law Society's Family Law \\par Advanced "
                    "Accreditation Scheme or"),
               Cell(10601, R, Box("PanelMemberSFLA", Doc->PanelMemberSFLA()))});
    Row(At, {Text(9800, L,
                  "ii) in relation to work done under a certificate which includes proceedings relating to\\par "
                  "children, the Law Society's Children Law Accreditation Scheme"),
             Cell(10601, R, Box("PanelMemberChildrenAct", Doc->PanelMemberChildrenAct()))});
    // Each pass writes the four rows for one panel member. The signature and date stay blank for
    // signing by hand, and only the name is filled in. Both pairs must have the same type, or the
    // braced list does not compile.
    for (const auto& [Name, Value] : {std::pair{"PanelMemberName1", Doc->PanelMemberName1()},
                                      std::pair{"PanelMemberName2", Doc->PanelMemberName2()}}) {
        Row(Next, {Text(1650, L, "Signed:"), Empty(7256, B), Text(8050, None, "Date:"), Empty(9800, B), Empty(10601, R)});
        Row(Next, {Space(1650, L), Text(10601, R, "{\\i (Panel Member Solicitor)}")});
        // This row and the next use At, so a page may break after a member's name but not between
        // the signature line and the name it belongs to.
        Row(At, {Text(1650, L, "Name:"), Cell(7256, B, Field(Name, Value)), Empty(10601, R)});
        Row(At, {Space(1650, L), Space(7256), Space(10601, R)});
    }
    Row(Next, {Text(10601, L | R | B,
                    "\\b All Panel Members must sign the declaration. If there is not enough space, please copy the "
                    "page, sign and attach to the claim.")});
    Row(At, {FormName(5000), PageNo(7000, 3), Empty(10601)});
    RTF()->NewPage();
}

// Pages 4 to 7

template <int Version>
void TClaim1Pages<Version>::ExportPage4(TClaim1* Doc)
{
    // Three sections change places between the versions. Version 17 has the time schedule on page
    // 4, additional information with the FGF box on page 5 and expert invoices on page 6. Version
    // 18 has counsel's fees on page 4, the time schedule on page 5 and the other two sections
    // together on page 6.
    if (Version == 17)
        ExportScheduleOfTime(Doc);
    else
        ExportCounselFees(Doc);
    // The page line and the break stand after the branch because the number belongs to the page
    // and not to the section on it.
    Row({510}, {FormName(5000), PageNo(7000, 4)});
    RTF()->NewPage();
}

template <int Version>
void TClaim1Pages<Version>::ExportPage5(TClaim1* Doc)
{
    if (Version == 17) {
        ExportAdditionalInformation(Doc, 30, QStringLiteral("4"));
        // The empty paragraph keeps the FGF box a table of its own, with its own top side, instead
        // of more rows of the section above.
        RTF()->EmptyPara();
        ExportFGFCounsel(Doc);
    } else
        ExportScheduleOfTime(Doc);
    Row({566}, {FormName(5000), PageNo(7000, 5)});
    RTF()->NewPage();
}

// Writes only the box; the page line and the page break are left to ExportPage5. Although only
// version 17 calls it, it is compiled for version 18 as well, so it must stay valid for both.
template <int Version>
void TClaim1Pages<Version>::ExportFGFCounsel(TClaim1* Doc)
{
    const TClaimRow At{566};
    const TClaimRow Next{566, 0, pkNext};
    Row(Next, {Text(10771, L | R | T,
                    "\\b\\fs32 Family cases only\\par Cases where Counsel has been instructed under the FGF scheme")});
    Row(At, {Space(10771, L | R)});
    Row(Next, {Text(3741, L, "Names of counsel instructed:"), Cell(10488, B, Field("FGFCounselNames", Doc->FGFCounselNamesStr())),
               Empty(10771, R)});
    Row(Next, {Space(10771, L | R)});
    Row(Next, {Text(10771, L | R, "Have all outstanding claims for payment by counsel been paid by the LAA?")});
    Row(Next, {Empty(1190, L), Cell(1700, None, Box("FGFCounselClaimsSubmittedYes", Doc->FGFCounselClaimsSubmittedYes())),
               Text(3401, None, "Yes"),
               Cell(3911, None, Box("FGFCounselClaimsSubmittedNo", Doc->FGFCounselClaimsSubmittedNo())),
               Text(10771, R, "No")});
    // The spacers with At are the places where the box may be split. Each question and its answer
    // row are joined by Next, so a question is not left at the foot of a page without its boxes.
    Row(At, {Space(10771, L | R)});
    Row(Next, {Text(10771, L | R, "Has this case escaped the FGF scheme?")});
    Row(Next, {Empty(1190, L), Cell(1700, None, Box("FGFCaseEscapedYes", Doc->FGFCaseEscapedYes())),
               Text(3401, None, "Yes"), Cell(3911, None, Box("FGFCaseEscapedNo", Doc->FGFCaseEscapedNo())),
               Text(10771, R, "No")});
    Row(Next, {Space(10771, L | R | B)});
}

template <int Version>
void TClaim1Pages<Version>::ExportPage6(TClaim1* Doc)
{
    // The invoices stand alone on this page in version 17 but share it with additional information
    // in version 18. The numbers passed to the section writers belong to that arrangement, so do
    // not carry them from one branch to the other.
    if (Version == 17)
        ExportExpertInvoices(Doc, -1);
    else {
        ExportAdditionalInformation(Doc, 15, QStringLiteral("5"));
        ExportExpertInvoices(Doc, 4);
    }
    Row({150}, {FormName(2777), Space(5000), PageNo(11055, 6)});
    RTF()->NewPage();
}

template <int Version>
void TClaim1Pages<Version>::ExportPage7(TClaim1* Doc)
{
    // Both versions have the same page 7, which is why nothing here asks for the version.
    ExportJointExperts(Doc);
    ExportOtherDisbursements(Doc);
    Row({150}, {FormName(2777), Space(5000), PageNo(11055, 7)});
    RTF()->NewPage();
}

// Page 8: cost details, the claim's totals and the certification

template <int Version>
void TClaim1Pages<Version>::ExportPage8(TClaim1* Doc)
{
    // The figures on this page are read from the claim's schedules, so the claim must have them by
    // the time the page is written.
    TClaim1Schedules* Sch = Doc->Schedules();
    const TClaimRow At{150};
    const TClaimRow Next{150, 0, pkNext};
    // Writes one cell across the full width with both outer sides. The default repeats 150 because
    // a default argument cannot use the local At. The parameter hides the helper Text inside the
    // lambda, so the cell is made with Cell.
    auto Full = [&](const TRTFText& Text, const TClaimRow& Options = TClaimRow{150}) {
        Row(Options, {Cell(P7BorderCol, L | R, Text)});
    };
    // Amounts arrive as finished strings, and nothing is added up or rounded on this page. A wrong
    // figure has to be traced to the schedules and not to this layout.
    auto Money = [](int32_t Edge, const QString& Value) { return Cell(Edge, Box4, D(Value), paRight); };
    auto Centre = [](int32_t Edge, const QString& Value) { return Cell(Edge, Box4, D(Value), paCentre); };

    Row(At, {Text(P7BorderCol, L | R | T, "\\b\\fs32 Cost details")});
    Full(F(kr::claimwording::CostDetails.Rtf));
    // The detail rows are written by the shared routine, and the total row follows at once. Its
    // amount uses the same named column as this page's layout, so the total belongs directly under
    // the rows it sums up.
    ExportRoutineRows(Doc, 150);
    Row(At, {Space(P7RoutineNoCol, L), Text(P7RoutineEnhCol, None, "\\b Total"),
             Money(P7RoutineAmountCol, Sch->RoutineTotalStrEx()), Space(P7TextEdgeCol, Box4), Space(P7BorderCol, R)});

    Full(F("\\b\\fs32 Your Claim and VAT"));
    Row(At, {Space(P7TableIndent, L), Space(P7ClaimDescCol, R), Text(P7ClaimNetCol, Box4, "\\fs24 NET", paCentre),
             Text(P7ClaimVatCol, Box4, "VAT", paCentre), Text(P7TextEdgeCol, Box4, "For Office Use Only", paCentre),
             Space(P7BorderCol, R)});
    // Each entry gives a label with its net and VAT strings. The Total line is an entry like the
    // others, with its own figures from the schedules: adding or removing a line above it does not
    // change what it shows.
    const struct
    {
        const char* Label;
        QString Net, Vat;
    } Totals[] = {
        {"Profit costs", Sch->NetProfitStr(), Sch->ProfitVatStrEx()},
        {"Experts costs", Sch->ExpertBasicTotalStr(), Sch->ExpertVatTotalStr()},
        {"Other disbursements", Sch->NetDisbsStrEx(), Sch->DisbsVatStrEx()},
        {"Cost of detailed\\par assessment", Sch->NetCostsStr(), Sch->CostsVatStr()},
        {"Total", Sch->NetTotalStrEx(), Sch->TOtalVatStrEx()},
    };
    // The office column gets a single space, so its box is drawn but stays blank for filling in by
    // hand.
    for (const auto& Tl : Totals)
        Row(At, {Space(P7TableIndent, L), Text(P7ClaimDescCol, Box4, Tl.Label), Money(P7ClaimNetCol, Tl.Net),
                 Money(P7ClaimVatCol, Tl.Vat), Cell(P7TextEdgeCol, Box4, F(" "), paCentre), Space(P7BorderCol, R)});
    // The grand total is of both columns: its box spans them, so that it
    // does not read as a figure of VAT.
    Row(At, {Space(P7TableIndent, L), Text(P7ClaimDescCol, Box4, "Grand Total (NET + VAT)"),
             Money(P7ClaimVatCol, Sch->GrandTotalStrEx()), Cell(P7TextEdgeCol, Box4, F(" "), paCentre),
             Space(P7BorderCol, R)});

    Full(F("\\b\\fs32 Counsel's Claim"));
    Row(At, {Space(P7TableIndent, L), Text(P7ColNoCol, Box4, "No of counsel\\par claiming", paCentre),
             Text(P7ColFeesCol, Box4, "Total counsel's\\par fees", paCentre),
             Text(P7ColVatCol, Box4, "VAT counsel's\\par fees", paCentre),
             Text(P7ColTotalCol, Box4, "Total counsel's\\par claim", paCentre),
             Text(P7TextEdgeCol, Box4, "For Office Use Only", paCentre), Space(P7BorderCol, R)});
    Row(At, {Space(P7TableIndent, L), Centre(P7ColNoCol, Sch->CounselQtyStr()), Money(P7ColFeesCol, Sch->NetCounselStrEx()),
             Money(P7ColVatCol, Sch->CounselVatStrEx()), Money(P7ColTotalCol, Sch->TotalCounselStrEx()),
             Cell(P7TextEdgeCol, Box4, F(" "), paCentre), Space(P7BorderCol, R)});
    Full(F("Please confirm the amount due to each counsel and provide a completed CF1a."));
    // These are the right edges of the six counsel columns. The last is the common text edge, so
    // the table ends flush with the ones above. The loop below runs to six as well, and the two
    // must change together.
    const int32_t CounselEdges[] = {P7ColAc1Col, P7ColAc2Col, P7ColAc3Col, P7ColAc4Col, P7ColAc5Col, P7TextEdgeCol};
    {
        QList<TClaimCell> Names{Text(P7ColAcDescCol, L, "Account number")};
        QList<TClaimCell> Amounts{Text(P7ColAcDescCol, L, "\\fs24 Amount\\fs20 ")};
        // Counsel are numbered from 1 in the schedules while the array starts at 0: counsel 1 ends
        // at P7ColAc1Col and counsel 6, index 5, at P7TextEdgeCol. Names and amounts form two rows
        // but are gathered in one pass, so each amount stands under its own counsel.
        for (int i = 1; i <= 6; ++i) {
            // One cell holds the name in 8 points and, on a new line, the account number in 11.
            // The smaller size gives long names a better chance of fitting the narrow column.
            Names.append(Cell(CounselEdges[i - 1], Box4,
                              F("\\fs16 ") + D(Sch->GetCounselName(i)) + F("\\fs22 \\par ") + D(Sch->GetCounselAccount(i)),
                              paCentre));
            TClaimCell Amount = Money(CounselEdges[i - 1], Sch->GetCounselAmountEx(i));
            // The notes go with the amount and not with the name, and each counsel has their own.
            Amount.Notes = Sch->GetCounselNotes(i);
            Amounts.append(Amount);
        }
        // The closing cells carry the right side of the page frame. They are added after the loop
        // because cells must be listed from left to right.
        Names.append(Space(P7BorderCol, R));
        Amounts.append(Space(P7BorderCol, R));
        Row(At, Names);
        Row(At, Amounts);
    }

    Full(F(kr::claimwording::Checklist.Rtf));
    Row({150, -100}, {Space(P7BorderCol, L | R)});
    Full(F("\\b\\fs32 Certification"), Next);
    Full(F(kr::claimwording::CertifyCorrect.Rtf));
    Full(F(kr::claimwording::CertifyAgencyAssessed.Rtf));
    Full(F(kr::claimwording::CertifyCourtAssessed.Rtf));
    // The signature and date have only a line to write on. The name two rows below is filled from
    // the claim.
    Row(Next, {Text(1850, L, "Signed:"), Empty(7690, B), Text(8427, None, "Date:"), Empty(10468, B), Empty(P7BorderCol, R)});
    Full(F(kr::claimwording::AuthorisedLitigator.Rtf));
    Row(Next, {Text(1850, L, "Name:"), Cell(10468, B, Field("CertificationName", Doc->CertificationName())),
               Empty(P7BorderCol, R)});
    Row(At, {Space(1850, L), Space(10468), Space(P7BorderCol, R)});
    Row(Next, {Empty(P7BorderCol, L | R | B)});
    Row(At, {FormName(5000), PageNo(P7BorderCol, 8)});
    RTF()->NewPage();
}

// Page 9: costs and monies awarded

template <int Version>
void TClaim1Pages<Version>::ExportPage9(TClaim1* Doc)
{
    const TClaimRow At{100};
    const TClaimRow Next{100, 0, pkNext};
    // Takes ready RTF, because its callers pass fixed wording with control words in it. Answers
    // from the claim go through Field instead.
    auto Line = [&](const char* Rtf) { Row(At, {Text(11190, L | R, Rtf)}); };
    // A height of 0 leaves the row to its natural height, while -100 makes it exactly 100 twips,
    // or 5 points. The thin form saves space where a full empty line is not needed.
    auto Blank = [&](int32_t Height = 0) { Row({100, Height}, {Empty(11190, L | R)}); };
    // An answer has only a bottom line. It stands at the top of its cell unless the caller asks
    // for the bottom, as is done for several dates and amounts, so that the text sits on the line.
    auto Answer = [](int32_t Edge, const char* Name, const QString& Value, TVerticalAlignment V = vaTop) {
        return Valign(Cell(Edge, B, Field(Name, Value)), V);
    };
    // Without a first text the left cell stays empty but keeps its edge at 5100, so the boxes of
    // all these questions stand in one column. Both states are passed in, and No is not worked out
    // from Yes.
    auto YesNo = [&](const char* First, const char* Yes, bool IsYes, const char* No, bool IsNo) {
        Row(At, {First ? Text(5100, L, First) : Empty(5100, L), Cell(5500, None, Box(Yes, IsYes)), Text(7200, None, "Yes"),
                 Cell(7600, None, Box(No, IsNo)), Text(11190, R, "No")});
    };

    Row({100, -100}, {Space(11190, L | R | T)});
    Line("{\\b\\fs32 Details of costs awarded in favour of your client}{\\fs28\\par }{\\fs22 You should attach copies "
         "of any orders made}");
    Row(At, {Space(11190, L | R)});
    Row(At, {Text(3568, L, "Pre-certificate costs awarded:"), Pound(3968, None, paRight),
             Answer(5386, "PreCertCosts", Doc->PreCertCosts()), Empty(11190, R)});
    // The two headings belong to the two amounts in the next row: prescribed rates on the left,
    // ending at 5386, and market rates on the right, ending at 10678. The rows must stay together
    // and in this order.
    Row(At, {Text(5946, L, "During certificate costs awarded:"), Text(10678, None, "During certificate costs awarded:"),
             Space(11190, R)});
    Row(At, {Text(3568, L, "(legal aid prescribed rates)"), Valign(Pound(3968, None, paRight), vaBottom),
             Answer(5386, "DuringCertCostsLSC", Doc->DuringCertCostsLSC()), Space(5946),
             Text(8720, None, "(Market Rates)"), Pound(9120), Answer(10678, "DuringCertCostsMarket", Doc->DuringCertCostsMarket()),
             Space(11190, R)});
    Row(At, {Space(11190, L | R)});
    Line("Are legal advice and assistance, and/or Legal Help costs included in the pre-certificate costs awarded?");
    // This pair is written out because its boxes stand further left than those of YesNo: the first
    // runs from 2607 to 3061 instead of 5100 to 5500.
    Row(At, {Empty(2607, L), Cell(3061, None, Box("LegalHelpCostsIncYes", Doc->LegalHelpCostsIncYes())),
             Text(4705, None, "Yes"), Cell(5102, None, Box("LegalHelpCostsIncNo", Doc->LegalHelpCostsIncNo())),
             Text(11190, R, "No")});
    Blank();
    Row(At, {Valign(Text(3568, L, "If yes, tell us the amount:"), vaBottom), Pound(3968),
             Answer(5386, "LegalHelpCostsIncAmount", Doc->LegalHelpCostsIncAmount()), Space(5946),
             Text(8720, None, "Interest on all costs:"), Pound(9120), Answer(10678, "Interest", Doc->Interest()),
             Space(11190, R)});
    Blank();
    Row(At, {Text(4900, L, "Date interest commenced or commences:"),
             Answer(7000, "InterestDate", Doc->InterestDate(), vaBottom), Empty(11190, R)});
    Blank();
    Line("Please provide a breakdown where interest has been calculated:");
    Row(At, {Cell(11190, L | R, Field("InterestBreakdown", Doc->InterestBreakdownEx()))});
    Row(At, {Text(2900, L, "Amount recovered to date:"), Pound(3300),
             Answer(5000, "AmountRecovered", Doc->AmountRecovered(), vaBottom), Empty(11190, R)});
    Blank(-100);
    Line("Please complete if recovery has not been made in full.");
    Blank();
    Row(At, {Text(4900, L, "Date order was served:"),
             Answer(7000, "OrderServiceDate", Doc->OrderServiceDate(), vaBottom), Empty(11190, R)});
    Row(At, {Text(3004, L, "Address of service:"), Answer(10274, "AddressOfService", Doc->AddressOfService()),
             Empty(11190, R)});
    Row(At, {Space(11190, L | R)});
    Line("Does the court order say leave of the court is required before enforcement can take place?");
    // The question is too long for the left cell and has a full row above, hence the null first
    // text. The question about the debtor's offer is short enough to stand beside its boxes.
    YesNo(nullptr, "LeaveRequiredYes", Doc->LeaveRequiredYes(), "LeaveRequiredNo", Doc->LeaveRequiredNo());
    Line("Has a determination of the debtor's means been undertaken by the court? {\\fs20  }\\par {\\fs22 If a "
         "determination has been made a copy of the order must be attached.}");
    Blank(-100);
    YesNo(nullptr, "MeansDeterminationYes", Doc->MeansDeterminationYes(), "MeansDeterminationNo",
          Doc->MeansDeterminationNo());
    Row(At, {Text(2900, L, "If yes, give the amount:"), Pound(3300),
             Answer(5000, "MeansDeterminationAmount", Doc->MeansDeterminationAmount()), Empty(11190, R)});
    Blank(-100);
    YesNo("Has any offer been made by the debtor?", "OfferMadeYes", Doc->OfferMAdeYes(), "OffermadeNo",
          Doc->OfferMadeNo());
    Line("If so, give details:");
    Row(At, {Cell(11190, L | R | B, Field("OfferMadeDetails", Doc->OfferMadeDetailsEx()))});
    // The row above closes the costs box, and the empty paragraph keeps the awards box below from
    // joining it as one table.
    RTF()->EmptyPara();
    // From here to the bottom side each row has pkNext, and the run ends with the page line. The
    // short awards box is thus meant to move to a new page as a whole.
    Row(Next, {Text(11190, L | R | T, "\\b\\fs32 Details of monies/property awarded")});
    Row(Next, {Text(11190, L | R,
                    "You should attach copies of any judgments made and form CIVADMIN1 if this has not already been "
                    "sent.")});
    Row(Next, {Empty(11190, L | R)});
    Row(Next, {Text(2000, L, "Value of award:"), Pound(2500), Cell(4200, B, Field("AwardedValue", Doc->AwardedValue())),
               Space(5000), Text(8000, None, "Amount recovered to date:"), Text(8500, None, "\\'a3  "),
               Cell(10000, B, Field("AwardedRecovered", Doc->AwardedRecovered())), Empty(11190, R)});
    Row(Next, {Empty(11190, L | R | B)});
    Row(At, {FormName(5000), PageNo(11190, 9)});
    RTF()->NewPage();
}

// Page 10: the debtor

template <int Version>
void TClaim1Pages<Version>::ExportPage10(TClaim1* Doc)
{
    ExportDebtorDetails(Doc);
    // Version 17 ends with the short page line and a page break and returns. What follows is
    // version 18 only, which is why its number and month can be fixed text there.
    if (Version == 17) {
        Row({632}, {FormName(5000), PageNo(10771, 10)});
        RTF()->NewPage();
        return;
    }
    Row({}, {Empty(30), FormName(2300), PageNo(3968, 10), Text(5499, None, "Version 18"),
             Text(8107, None, "November 2015"), Cell(10940, None, SizedRtf(18, kr::claimwording::CopyrightNoticeNoStop.Rtf))});
}

// The header declares both instantiations as extern, so these lines provide the code for every
// user of the class. They must come after the last member definition. A further version needs a
// line here and in the header, a class of its own and a registration.
template class TClaim1Pages<17>;
template class TClaim1Pages<18>;

// The version classes

const TkrClassInfo& TClaim1v17::StaticClass()
{
    // The parent named here is TClaim1Template and not the TClaim1Pages step in between, so class
    // information goes straight to the common base. The object is created on the first call and
    // shared from then on.
    static const TkrClassInfo Info{"TClaim1v17", &TClaim1Template::StaticClass(), nullptr};
    return Info;
}
// Returns the same object as StaticClass, so a template held through its base reports its actual
// version.
const TkrClassInfo& TClaim1v17::ClassType() const { return StaticClass(); }

const TkrClassInfo& TClaim1v18::StaticClass()
{
    // The name given here is the one version 18 is registered under below; the two spellings must
    // stay equal.
    static const TkrClassInfo Info{"TClaim1v18", &TClaim1Template::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TClaim1v18::ClassType() const { return StaticClass(); }

// Links each class name to the function that makes the template. The names are text, so the
// compiler does not notice a misspelling. The two CLAIM 1A forms are registered here too, so that
// one call covers all four claim forms.
void kr::RegisterClaimFormsClasses()
{
    kr::RegisterTemplateClass(QStringLiteral("TClaim1v17"), &kr::MakeTemplate<TClaim1v17>);
    kr::RegisterTemplateClass(QStringLiteral("TClaim1v18"), &kr::MakeTemplate<TClaim1v18>);
    kr::RegisterTemplateClass(QStringLiteral("TClaim1Av8"), &kr::MakeTemplate<TClaim1Av8>);
    kr::RegisterTemplateClass(QStringLiteral("TClaim1Av9"), &kr::MakeTemplate<TClaim1Av9>);
}
