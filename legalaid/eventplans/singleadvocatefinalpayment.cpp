// The single-advocate form's last pages: G, counsel's fees claimed under
// the advocacy scheme, and J, the claim for final payment.

#include "legalaid/eventplans/singleadvocate.h"

#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/caseplanschedules.h"
#include "writers/rtfengine.h"

#include <iterator>
#include <utility>

using namespace kr::claimcell;
using namespace kr::caseplancell;

namespace {

// J is one framed box: the first cell of a row draws its left side, the
// last its right side.
constexpr uint8_t BoxLeft = TClaimCell::sL;
// With BoxLeft this makes up the frame of a row of several cells. A row of one cell takes Sides,
// BoxTop or BoxBottom instead, since its single cell draws both sides at once.
constexpr uint8_t BoxRight = TClaimCell::sR;
// Opens a frame: both sides and the top, with no bottom, so the next row carries straight on
// inside it.
constexpr uint8_t BoxTop = TClaimCell::sL | TClaimCell::sR | TClaimCell::sT;
constexpr uint8_t BoxBottom = TClaimCell::sL | TClaimCell::sR | TClaimCell::sB;
// A bottom rule alone, used as the line to write a name, date or signature on.
constexpr uint8_t Underline = TClaimCell::sB;
// The right edge of every complete row of J. Rows of different layouts must all end here, or the
// frame's right side would step in and out.
constexpr int32_t BoxEdge = 10500;
// The spacers between the questions are short rows.
constexpr TClaimRow ShortRow{0, 50};
// The counsel columns of one group, after the label's.
constexpr int32_t CounselEdges[] = {3580, 5230, 6880, 8530, 10180};
// Must match the number of entries in CounselEdges, which is indexed by a counter running up to
// this value.
constexpr int CounselPerGroup = 5;

} // namespace

// ---- G -----------------------------------------------------------------------------------------

void TCasePlanEventsSingleAdvocatev1Template::ExportCounselClaimsPage(TCasePlan* Doc)
{
    // The break stands apart from the content, here and in ExportFinalPaymentPage, so that each
    // part can also be written without starting a page.
    PageBreak();
    ExportCounselClaims(Doc);
}

kr::eventplan::TCounselClaimsSpec TCasePlanEventsSingleAdvocatev1Template::CounselClaimsSpec() const
{
    // Begins with the default spec and sets just what this form wants otherwise; a member not
    // named here keeps its default.
    kr::eventplan::TCounselClaimsSpec S;
    // The text is raw RTF, so each opened brace has to be closed within it. The heading is one
    // string of two lines, parted by \line, the first in larger type.
    S.Heading = "{\\fs32\\b G. Counsel claims under the Family Advocacy Scheme (FAS)}\\line "
                "{\\b Not Required Where No FAS Fees Claimed}";
    S.HeadingAlign = paLeft;
    S.Minimum = 34;
    S.CostHead = "{\\b Cost/Estimate {\\fs20 (exclusive of VAT)}}";
    S.SkipExpenses = true;
    S.DateByPhrase = true;
    return S;
}

// ---- J -----------------------------------------------------------------------------------------

int TCasePlanEventsSingleAdvocatev1Template::CounselGroupCount(int Lines)
{
    // Rounds up to whole groups, but never below one, so a form with no counsel still prints an
    // empty group to fill in. 0 to 5 lines give 1; 6 gives (6 - 1) / 5 + 1 = 2; 10 still gives 2
    // and 11 gives 3.
    return Lines <= CounselPerGroup ? 1 : (Lines - 1) / CounselPerGroup + 1;
}

void TCasePlanEventsSingleAdvocatev1Template::ExportFinalPaymentPage(TCasePlan* Doc)
{
    PageBreak();
    ExportFinalPayment(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportFinalPayment(TCasePlan* Doc)
{
    namespace w = kr::caseplanwording;
    TkrRTFEngine* W = RTF();
    // A named local, so it lasts until the function returns and spans every Checkbox and FormField
    // call below. An unnamed temporary would end on this very line.
    const kr::eventplan::TFormFieldsOn Fields(W);

    // An empty row that still draws both sides, so the frame runs unbroken between questions.
    // Without an argument it has the default row options; ShortRow makes it low.
    auto Spacer = [this](const TClaimRow& Options = {}) { Row(Options, {Empty(BoxEdge, Sides)}); };
    // The two boxes take separate flags, so a question whose answer is not known can leave both
    // unticked.
    auto Question = [&](const char* Label, const char* Yes, bool YesOn, const char* No, bool NoOn) {
        Row({}, {Text(8390, BoxLeft, Label), Cell(8900, NoRules, W->Checkbox(QString::fromLatin1(Yes), YesOn)),
                 Text(9524, NoRules, "Yes"), Cell(10091, NoRules, W->Checkbox(QString::fromLatin1(No), NoOn)),
                 Text(BoxEdge, BoxRight, "No")});
    };
    // Field contents are case text: the writer escapes them as plain text.
    auto Field = [&](const char* Name, const QString& Content) {
        return W->FormField(QString::fromLatin1(Name), Content);
    };
    auto Labelled = [&](const char* Label, const char* Name, const QString& Content) {
        Row({}, {Text(8390, BoxLeft, Label), Cell(10400, NoRules, Field(Name, Content)), Space(BoxEdge, BoxRight)});
    };

    Row({}, {Text(BoxEdge, Box, "{\\fs32\\b J. Only to be used on conclusion of the case for final payment}")});
    Row({}, {Empty(BoxEdge, BoxTop)});
    // The flags cross over on purpose: this is the final bill when no further claims are to come,
    // so FurtherClaimsNo ticks Yes and FurtherClaimsYes ticks No.
    Question("Is this the final bill on this certificate?", "FinalBillYes", Doc->FurtherClaimsNo(), "FinalBillNo",
             Doc->FurtherClaimsYes());
    Spacer(ShortRow);
    Question("Does this claim cover more than one certificate?", "MultiCertificateYes", Doc->MultiCertificateYes(),
             "MultiCertificateNo", Doc->MultiCertificateNo());
    Row({}, {Text(BoxEdge, Sides, "If yes, please give the other case reference numbers:")});
    Row({}, {Cell(10091, BoxLeft, Field("OtherCerts", Doc->NonMainCertificateNos())), Empty(BoxEdge, BoxRight)});
    Spacer(ShortRow);
    Labelled("Account number:", "AccountNo", Doc->LAAAccountno());
    Spacer(ShortRow);
    Labelled("Date of final work on the case, excluding bill preparation:", "FinalWorkDate", Doc->FinalWorkDateStr());
    Spacer(ShortRow);
    // Here No is the plain negation of Yes, so one of the two boxes is always ticked, unlike the
    // two questions above.
    Question("Did the case conclude under a high court level judge?", "HCJudgeYes", Doc->FinishHC(), "HCJudgeNo",
             !Doc->FinishHC());
    // Closes the first frame; the next row opens a second one with BoxTop.
    Row(ShortRow, {Empty(BoxEdge, BoxBottom)});

    Row({}, {Cell(BoxEdge, BoxTop, F(w::SingleAdvocateOutcomeCodes.Rtf) + F(w::SingleAdvocateOutcomesChecklistAddress.Rtf))});
    Spacer(ShortRow);
    Row({}, {Text(BoxEdge, Sides, "{\\b Outcomes}")});
    const std::pair<const char*, const char*> Outcomes[] = {
        {"1.  At what stage did case end?", "OutcomeStage"},
        {"2.  How did case end?", "OutcomeHow"},
        {"3.  What was the result?", "OutcomeResult"},
        {"4.  Was ADR proposed or used?", "OutcomeADR"},
        {"5.  Were significant wider public benefits achieved?", "OutcomeBenefits"},
    };
    // Runs parallel to Outcomes: answer i belongs to question i. A question added or moved there
    // needs the same change here.
    const QString Answers[] = {Doc->OutcomeStageStr(), Doc->OutcomeHowStr(), Doc->OutcomeResultStr(),
                               Doc->OutcomeADRStr(), Doc->OutcomeBenefitsStr()};
    for (size_t i = 0; i < std::size(Outcomes); ++i) {
        Row({}, {Space(800, BoxLeft), Text(6009, NoRules, Outcomes[i].first),
                 Cell(6689, Box, Field(Outcomes[i].second, Answers[i])), Empty(BoxEdge, BoxRight)});
        // The last answer is followed by the row that closes the frame instead of a spacer, so the
        // bottom rule is drawn once.
        if (i + 1 < std::size(Outcomes))
            Spacer();
        else
            Row({}, {Empty(BoxEdge, BoxBottom)});
    }

    Row({}, {Text(BoxEdge, BoxTop,
                  "If the number of counsel claiming is more than one, please confirm the amount due to each and "
                  "provide fee notes or copies of Counsel's claims.")});
    const TCasePlanSchedules* S = Doc->Schedules();
    // No schedules and no fee list both count as zero lines, which still gives one blank group.
    const int Lines = S && S->CounselFeeList() ? int(S->CounselFeeList()->Count()) : 0;
    for (int g = 0; g < CounselGroupCount(Lines); ++g) {
        QList<TClaimCell> Accounts{Empty(280, BoxLeft), Text(1950, Box, "Account number")};
        QList<TClaimCell> Amounts{Empty(280, BoxLeft), Text(1950, Box, "\\fs24 Amount\\fs20 ")};
        for (int c = 0; c < CounselPerGroup; ++c) {
            const int Line = g * CounselPerGroup + c + 1;
            // An empty account keeps its line break, so the cells of the
            // row stand as high as when they are filled.
            Accounts << Cell(CounselEdges[c], Box, F("\\fs22 \\par ") + D(Doc->GetCounselAccount(Line)));
            Amounts << Cell(CounselEdges[c], Box, D(Doc->GetCounselAmount(Line)), paRight);
        }
        // Carries the row from the last counsel column at 10180 out to the frame's edge and draws
        // its right side.
        Accounts << Empty(BoxEdge, BoxRight);
        Amounts << Empty(BoxEdge, BoxRight);
        Row({}, Accounts);
        Row({}, Amounts);
        Spacer();
    }

    // The certification and its signature block on one page: they begin a
    // table of their own and keep together up to the last row.
    RTF()->StartTableForKeptRows();
    const TRTFKeepWithNext Keep(RTF());
    Row({}, {Text(BoxEdge, Sides, "\\b\\fs32 Certification")});
    Row({}, {Text(BoxEdge, Sides, w::SingleAdvocateCertification.Rtf)});
    Spacer();
    Row({}, {Text(1850, BoxLeft, "Signed:"), Empty(7690, Underline), Text(8427, NoRules, "Date:"),
             Empty(10468, Underline), Empty(BoxEdge, BoxRight)});
    Row({}, {Text(BoxEdge, Sides, w::SingleAdvocateAuthorisedLitigator.Rtf)});
    Row({}, {Text(1850, BoxLeft, "Name:"), Cell(10468, Underline, Field("CertificationName", Doc->CertificationName())),
             Empty(BoxEdge, BoxRight)});
    // Switched off before the last row, which would otherwise be tied to whatever follows the
    // block.
    RTF()->SetKeepWithNext(false);
    // Closes the frame opened above the counsel groups. The bottom rule is put together from the
    // three cells, the middle one without sides.
    Row({}, {Empty(1850, BoxLeft | Underline), Empty(10468, Underline), Empty(BoxEdge, BoxRight | Underline)});
}
