/*
 * Writes the supporting document of a CCMS claim as RTF: the claim's details first, then for each
 * part its work, fees and summary from a new page on, then the totals. RTFExport leads: it checks
 * the claim, its schedules and the writer, resets the item number and the held spacers, and calls
 * the section writers in an order that depends on the nature of the part. The helpers for titles,
 * questions and amounts all end in Row, which defines the cells of a table row, fills them and
 * closes it. Spacer rows are counted until a row follows, and a page break drops them.
 */
#include "export/model/notelines.h"
#include "legalaid/ccms/ccmssupportingdoc.h"

#include "core/framework/appnames.h"
#include "core/model/krdate.h"
#include "core/model/natureofproceedings.h"
#include "export/model/exportingschedules.h"
#include "legalaid/ccms/ccmscolours.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "writers/rtfengine.h"

#include <utility>

namespace kr::sdtext {
// RTF markup, taken as it stands: braces and backslashes in it control the format. It is for
// constants of the program, not for text of the case.
TRTFText F(const char* Rtf) { return TRTFText::Fragment(QString::fromUtf8(Rtf)); }
TRTFText F(const QString& Rtf) { return TRTFText::Fragment(Rtf); }
// Text of the case, to be printed character for character. Passed through F instead, a "}" in a
// name would close the group around it and upset the rest of the row.
TRTFText D(const QString& Text) { return TRTFText::Plain(Text); }
} // namespace kr::sdtext

namespace {

using namespace kr::sdtext;

using kr::ccms::Silver;
constexpr TColor LightGreen = kr::ccms::PaleGreen;
// The writer's width for a border given as 0 (15 twips); -1 is none.
constexpr int32_t Boxed = 0;
constexpr int32_t Open = -1;

// Data text in a 10 point group, bold when asked.
TRTFText Small(const QString& Text, bool Bold = false)
{
    // RTF counts \fs in half points, so 20 is 10 point. The braces end size and bold with the
    // text; the text itself goes through D and cannot close them early.
    return F(Bold ? "{\\fs20\\b " : "{\\fs20 ") + D(Text) + F("}");
}

// Compares as bytes, so the plain enumerators of different enums can be listed without casts; one
// that does not fit a byte will not compile inside the braces. An empty list gives false.
bool OneOf(uint8_t Value, std::initializer_list<uint8_t> Values)
{
    for (uint8_t V : Values)
        if (V == Value)
            return true;
    return false;
}

// Null for a null claim, for a claim without schedules and for schedules of another kind.
// RTFExport tests this once; ExportHeader and ExportClaimQuestions dereference the result untested
// and so may run only after that test.
TCCMSSchedules* CCMSOf(const TClaim1* Claim)
{
    return Claim ? dynamic_cast<TCCMSSchedules*>(Claim->Schedules()) : nullptr;
}

} // namespace

// Construction

const TkrClassInfo& TCCMSSupportingDocumentation::StaticClass()
{
    // Made on the first call, which also fetches the parent's record, so the chain of classes does
    // not depend on the order in which statics are set up.
    static const TkrClassInfo Info{"TCCMSSupportingDocumentation", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCCMSSupportingDocumentation::ClassType() const { return StaticClass(); }

TCCMSSupportingDocumentation::TCCMSSupportingDocumentation(const QString& TemplateName, const QString& Group,
                                                           const QString& Location, bool CLS, bool IP,
                                                           bool SplitCLSIP, bool COP, bool Crim,
                                                           const QString& PreviewTemplate, TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // The same three settings as in DefaultValues, so that a template has them even before its
    // defaults are asked for.
    SetIsForm(true);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edCLAIM1);
}

void kr::RegisterCCMSSupportingDocumentationClass()
{
    kr::RegisterTemplateClass(QStringLiteral("TCCMSSupportingDocumentation"),
                              &kr::MakeTemplate<TCCMSSupportingDocumentation>);
}

// Settings and the export's set-up

void TCCMSSupportingDocumentation::DefaultValues()
{
    // The base goes first, so that the values below replace its own; called last, it could undo
    // them.
    TExportingTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edCLAIM1);
    SetDefaultFontName(QStringLiteral("Arial"));
    SetDefaultFontSize(22);
    SetPaperWidth(11907);
    SetPaperHeight(16834);
    SetLeftMargin(500);
    SetRightMargin(500);
    SetTopMargin(700);
    SetBottomMargin(283);
    SetHeaderMargin(0);
    SetFooterMargin(283);
    // Header and footer texts are empty in the template itself; those of the claim come in later,
    // in ApplyPageSettings.
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(true);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(false);
}

TExportTemplateKind TCCMSSupportingDocumentation::ExportTemplateKind() const { return etkCLAIM1; }

void TCCMSSupportingDocumentation::ApplyPageSettings(TExportingDocument* Doc)
{
    // The base hands the page to the writer; the texts evaluated for this
    // claim then replace the template's own there, and only there, so that
    // the template is not marked changed by an export and keeps no claim's
    // header for the next.
    TExportingTemplate::ApplyPageSettings(Doc);
    kr::WriteClaimHeaderFooter(this, Doc);
}

void TCCMSSupportingDocumentation::SetTemplateVariables(TExportingDocument* Doc)
{
    TExportingTemplate::SetTemplateVariables(Doc);
    // A document that is no TClaim1 gets the base's variables only and is otherwise left alone.
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    if (!Claim)
        return;
    // These calls change the claim itself and not just the template, so they remain in force on
    // the claim object after this method returns. CLS is switched on and IP off on both sides,
    // template and claim, so that the two agree.
    Claim->SetFormType(cftCCMS);
    Claim->SetVersion12(true);
    Claim->SetVersion13(true);
    SetISCLS(true);
    SetISIP(false);
    Claim->SetWantCLS(true);
    Claim->SetWantIP(false);
}

// Writing helpers

TkrRTFEngine* TCCMSSupportingDocumentation::RTF() { return kr::ExportRTFWriter(); }

// Lets callers write Row({Q, A}). The list is copied into a QList and passed to the overload that
// does the work.
void TCCMSSupportingDocumentation::Row(std::initializer_list<TCell> Cells) { Row(QList<TCell>(Cells)); }

void TCCMSSupportingDocumentation::WriteHeldSpacers()
{
    TCell C;
    C.Edge = FullWidth;
    C.Boxed = false;
    // The counter has to be 0 before the loop, because Row itself calls this method first. With 2
    // held, the loop calls Row twice, and each call finds 0 and writes just its own cell; were the
    // counter still 2, the calls would go on without end.
    const int Held = std::exchange(FSpacersHeld, 0);
    for (int i = 0; i < Held; ++i)
        Row({C});
}

void TCCMSSupportingDocumentation::NewPage()
{
    // A spacer stands between two rows of one page. One that is still held when the page ends is
    // dropped, so the new page does not open with an empty row.
    FSpacersHeld = 0;
    if (TkrRTFEngine* W = RTF())
        W->NewPage();
}

void TCCMSSupportingDocumentation::Row(const QList<TCell>& Cells)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // Spacers come out here, in front of the row that follows them. This call stands before the
    // first CellDef, since a row of its own cannot be written in the middle of another one's
    // definition.
    WriteHeldSpacers();
    // RTF wants all cells of a row defined before the first content, hence two loops over the same
    // list in the same order. Edge is the right-hand side of a cell and not its width, so the
    // edges have to rise from left to right.
    for (const TCell& C : Cells) {
        const int32_t B = C.Boxed ? Boxed : Open;
        W->CellDef(C.Edge, B, B, B, B, C.Merge, C.VAlign, 0, -1, C.Shade, 100);
    }
    for (const TCell& C : Cells) {
        // The notes are turned into RTF in a local that lives until CellContents returns, which is
        // why the call stands inside the branch. Null and an empty list are treated alike: the
        // cell gets its text alone.
        if (C.Notes && !C.Notes->isEmpty()) {
            const TRTFLines Notes = kr::NoteLinesRTF(C.Notes);
            W->CellContents(C.Text, pkNone, C.Align, &Notes);
        } else {
            W->CellContents(C.Text, pkNone, C.Align, nullptr);
        }
    }
    W->MakeRow(0, 0, false, pkNone, -1);
}

// Row writers

void TCCMSSupportingDocumentation::ExportText(const TRTFText& Text, TParagraphAlignment Align,
                                              const QStringList* Notes)
{
    // One unframed cell for running text. Notes is kept as a pointer only, so the caller's list
    // has to last until Row has returned, which it does within this call.
    TCell C;
    C.Edge = 10090;
    C.Text = Text;
    C.Align = Align;
    C.VAlign = vaBottom;
    C.Boxed = false;
    C.Notes = Notes;
    Row({C});
}

// The string counts as text of the case and goes through D, so markup in it would be printed and
// not obeyed.
void TCCMSSupportingDocumentation::ExportSimpleText(const QString& s) { ExportText(D(s), paLeft, nullptr); }

// Writes nothing, whatever it is given: this document names the court in a question row of
// ExportHeader instead.
void TCCMSSupportingDocumentation::ExportCourtText(const QString&, const QString&, bool, const QStringList*) {}

void TCCMSSupportingDocumentation::ExportCasePartyText(const QString&, const QString&, const QString&,
                                                       const QStringList*)
{
}

void TCCMSSupportingDocumentation::SectionTitle(const char* Title)
{
    TCell C;
    C.Edge = FullWidth;
    // \fs32 is 16 point. Title is taken as markup, so it has to be a constant without stray braces
    // or backslashes.
    C.Text = F("{\\fs32\\b ") + F(Title) + F("}");
    C.Shade = Silver;
    Row({C});
}

// Only counts; the row is written by the next call of Row or dropped by the next NewPage. Use
// BlankRow for an empty row that must appear in any case.
void TCCMSSupportingDocumentation::SpacerRow() { ++FSpacersHeld; }

void TCCMSSupportingDocumentation::TextRow(const TRTFText& Text)
{
    TCell C;
    C.Edge = FullWidth;
    C.Text = Text;
    Row({C});
}

// Goes through Row at once, so it is written even at the end of a page, and any spacers held come
// out before it.
void TCCMSSupportingDocumentation::BlankRow() { TextRow(TRTFText()); }

void TCCMSSupportingDocumentation::QuestionRow(const char* Question, const QString& Answer)
{
    // The question ends at 5500 and the answer takes the rest up to FullWidth. The question is a
    // constant and may hold markup.
    TCell Q;
    Q.Edge = 5500;
    Q.Text = F("{\\b ") + F(Question) + F("}");
    TCell A;
    A.Edge = FullWidth;
    // The answers are the case's own text (references, names, dates) and
    // are escaped like every other data text.
    A.Text = D(Answer);
    Row({Q, A});
}

// Gives the number and then steps on: after the reset in RTFExport the calls return "1", "2", "3".
// Each call uses up a number, so it should be made once per item.
QString TCCMSSupportingDocumentation::NextItemNo() { return QString::number(FCurrNo++); }

QString TCCMSSupportingDocumentation::YesNoStr(bool Flag)
{
    return Flag ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The document

void TCCMSSupportingDocumentation::RTFExport(TExportingDocument* Doc)
{
    TExportingTemplate::RTFExport(Doc);
    auto* Claim = dynamic_cast<TClaim1*>(Doc);
    // All three are tested before the section is opened, so a document of another kind or a
    // missing writer leaves no half-written section behind.
    TCCMSSchedules* S = CCMSOf(Claim);
    TkrRTFEngine* W = RTF();
    if (!Claim || !S || !W)
        return;
    // The counters belong to the template object, which may be used for more than one export;
    // without the reset the numbering would run on from the last one.
    FCurrNo = 1;
    FSpacersHeld = 0;
    ClearKeptRows();
    W->StartSection(true);
    // Closes the section when RTFExport is left, by whichever way, an exception included. It is
    // declared after StartSection, so there is no end without a start.
    struct TEnd
    {
        TkrRTFEngine* W;
        ~TEnd() { W->EndSection(false); }
    } const End{W};

    ExportHeader(Claim);
    TExportingList* Parts = S->Parts();
    const int Count = Parts ? Parts->Count() : 0;
    const bool W8 = Claim->WantCostsFromAssessedGrid();
    // One flag for the whole document, not for a part: the assessed costs belong to the claim and
    // are written under the first part that qualifies, so that two parts of the same nature do not
    // show them twice.
    bool AssessedDone = false;
    for (int i = 0; i < Count; ++i) {
        auto* Part = dynamic_cast<TCCMSPart*>(Parts->GetItem(i));
        if (!Part)
            continue;
        NewPage();
        // A part of another nature than the assessed one keeps its page
        // break and gets no sections, though the upload file writes its
        // lines: the court assessed one nature only.
        if (W8 && Part->NatureOfProceedings() != Claim->AssessedNatureOfProceedings())
            continue;
        // The number is the place in the list and not a count of the parts printed: if the second
        // of three parts is passed over, the headings read "Claim No. 1" and "Claim No. 3". A
        // claim of a single part has no heading.
        if (Count > 1) {
            TCell C;
            C.Edge = FullWidth;
            C.Text = F("Claim No. ") + D(QString::number(i + 1) + QStringLiteral(" - ")
                                         + kr::NatureOfProceedingsStr(Part->NatureOfProceedings()));
            C.Shade = LightGreen;
            Row({C});
            // Held back, so it separates the heading from a section on the same page and vanishes
            // if the next thing is the page break of ExportSummary.
            SpacerRow();
        }

        // For parts without a fixed fee. The first one under the assessed grid gets the assessed
        // costs in place of its work; every other call, also a later one under the grid, lists
        // hourly and routine work.
        auto AssessedOrWork = [&] {
            if (W8 && !AssessedDone) {
                ExportAssessedCosts(Claim, Part, false);
                AssessedDone = true;
            } else {
                ExportHourlyWork(Claim, Part);
                ExportRoutineWork(Claim, Part);
            }
        };
        // For parts with a fixed fee, where no work is listed in place of the assessed costs: once
        // they are done, or without the assessed grid, this writes nothing.
        auto AssessedOnce = [&] {
            if (W8 && !AssessedDone) {
                ExportAssessedCosts(Claim, Part, true);
                AssessedDone = true;
            }
        };
        // Under the assessed grid FAS belongs to two claim types only, those that pair a court
        // assessment or a court bill summary with FAS.
        auto FASIfWanted = [&] {
            if (!W8 || Claim->ClaimType() == cctCourtWithFAS || Claim->ClaimType() == cctCourtBillSummaryFAS)
                ExportFAS(Claim, Part);
        };

        // Tested before the nature, because a very-high-cost part follows its own order whatever
        // its nature is. It writes disbursements and experts also under the assessed grid, and
        // leaves by continue so that the sections below are not written as well.
        if (Part->HasVHCC()) {
            ExportHourlyWork(Claim, Part);
            ExportRoutineWork(Claim, Part);
            if (Claim->ClaimType() == cctHCCFAS || Claim->ClaimType() == cctHCCEventsFAS)
                ExportFAS(Claim, Part);
            ExportDisbs(Claim, Part);
            ExportExperts(Claim, Part);
            ExportSummary(Claim, Part);
            continue;
        }
        const bool Fixed = Part->FixedFeeCase();
        switch (Part->NatureOfProceedings()) {
        // The one nature that lists hourly work beside a fixed fee; ExportSummary matches it with
        // an "Advocacy" row for the same case. There is no FAS here, and the summary has no FAS
        // rows for this nature either.
        case cnpCare2007:
            ExportCPGFSFixedFee(Claim, Part);
            if (Fixed) {
                ExportHourlyWork(Claim, Part);
                AssessedOnce();
            } else {
                AssessedOrWork();
            }
            break;
        // Unlike care 2007, a fixed fee here leaves the hourly work out, and FAS follows in both
        // cases.
        case cnpCare2010:
            ExportCPGFSFixedFee(Claim, Part);
            if (Fixed)
                AssessedOnce();
            else
                AssessedOrWork();
            FASIfWanted();
            break;
        // No fixed-fee section is called for this nature, so Fixed is not looked at.
        case cnpPublicLaw2010:
            AssessedOrWork();
            FASIfWanted();
            break;
        case cnpChildren2010:
        case cnpFinance2010:
        case cnpDomesticAbuse2010:
            ExportPFLRSFixedFee(Claim, Part);
            if (Fixed)
                AssessedOnce();
            else
                AssessedOrWork();
            FASIfWanted();
            break;
        // Natures with neither a fixed fee nor FAS: assessed costs or work, and nothing else of
        // their own.
        case cnpPrivatelaw:
        case cnpNonFamily:
        case cnpTribunals:
        case cnpImmigration:
        case cnpMentalHealth:
            AssessedOrWork();
            break;
        // An unlisted nature writes no work, but still gets the disbursements, experts and summary
        // below.
        default:
            break;
        }
        // Under the assessed grid the single items are left out.
        if (!W8) {
            ExportDisbs(Claim, Part);
            ExportExperts(Claim, Part);
        }
        ExportSummary(Claim, Part);
    }
    // With one part its own summary already shows the total. No page break comes first, so the
    // totals follow the last part's rows.
    if (Count > 1)
        ExportTotals(Claim);
    BlankRow();
    TextRow(F("{\\fs16 ") + D(kr::AppID()) + F("}"));
}

// The claim details

QString TCCMSSupportingDocumentation::BillTypeText(const TClaim1* Claim)
{
    // Asked before the claim type, because costs from before the very-high-cost stage are
    // described as such whatever type the claim has.
    if (Claim->BillForPreHCC())
        return QStringLiteral("Claim for costs incurred prior to matter becoming a Very High Costs Case");
    // A type not listed falls through to the empty string at the end; ExportHeader then still
    // writes the "Bill Type" row, with no answer.
    switch (Claim->ClaimType()) {
    case cctCourt:
        return QStringLiteral("Claim for costs assessed by the Court on ") + Claim->DateOfCourtAssessment()->DateStr();
    case cctLSC: return QStringLiteral("Claim for costs to be assessed by the LAA");
    case cctCourtWithFAS: return QStringLiteral("Claim for costs assessed by the Court, plus FAS to be assessed by the LAA");
    case cctHCC: return QStringLiteral("Claim for costs under a Very High Costs Case");
    case cctHCCFAS: return QStringLiteral("Claim for costs under a Very High Costs Case, plus FAS");
    case cctHCCEvents: return QStringLiteral("Claim for costs under a Very High Costs Case under the Events scheme");
    case cctHCCEventsFAS:
        return QStringLiteral("Claim for costs under a Very High Costs Case under the Events scheme, plus FAS");
    case cctLSCCourtBill: return QStringLiteral("Claim for costs to be assessed by the LAA instead of by the Court");
    case cctCourtBillSummary:
        return QStringLiteral("Claim for costs to be assessed by the LAA instead of by the Court. Claim in summary "
                              "form with Court bill to be uploaded as evidence.");
    case cctCourtBillSummaryFAS:
        return QStringLiteral("Claim for costs to be assessed by the LAA instead of by the Court, plus FAS. Claim in "
                              "summary form with Court bill to be uploaded as evidence.");
    }
    return QString();
}

void TCCMSSupportingDocumentation::ExportHeader(TClaim1* Claim)
{
    TCCMSSchedules& S = *CCMSOf(Claim);
    // May be null, so each use below tests it first.
    const TClaim12010Settings* C = S.CommonSettings();
    {
        TCell Title;
        Title.Edge = FullWidth;
        Title.Text = F("{\\b\\fs36 CCMS Supporting Documentation}");
        Title.Align = paCentre;
        Title.Boxed = false;
        Row({Title});
    }
    ExportText(TRTFText(), paLeft, nullptr);
    QuestionRow("Solicitor's Office Account No.", Claim->LAAAccountno());
    QuestionRow("Provider Claim Reference", Claim->ClaimRef());
    QuestionRow("CCMS Case Reference No.", Claim->MainClientCCMSCertificateNo());
    QuestionRow("Contact Name", Claim->SolicitorContactName());
    QuestionRow("Bill Type", BillTypeText(Claim));
    QuestionRow("Claim Type", Claim->CCMSBillTypeStr());
    if (Claim->CCMSBilLType() == cbtAppeal)
        QuestionRow("Date of original assessment", Claim->BillRefAppeal());

    // The first branch that fits decides, so the order counts. A fixed-fee claim takes the court
    // from its common settings and asks about lower and higher courts only if prescribed or care
    // hourly rates are there too; an hourly claim always asks; an assessed one asks except for two
    // natures. The last branch names a court without asking, and a very-high-cost or FTT claim
    // that reaches it has no court row.
    QString Court;
    bool AskLowerHigher = false;
    if (C && S.HasFixedFees()) {
        Court = C->FinishedStr();
        AskLowerHigher = S.HasPrescHR() || S.HasCareHR();
    } else if (S.HasPrescHR() || S.HasCareHR() || S.HasNonFamHR() || S.HasImmigration() || S.HasMentalHealth()) {
        Court = S.LACourtType();
        AskLowerHigher = true;
    } else if (Claim->ASsessedCosts()) {
        Court = S.LACourtType();
        AskLowerHigher = !OneOf(Claim->AssessedNatureOfProceedings(), {cnpAny, cnpTribunals});
    } else if (!Claim->HCCCosts() && !S.HasFTT()) {
        Court = S.LACourtType();
    }
    if (!Court.isEmpty())
        QuestionRow("Court", Court);
    // Does not depend on the court row: the question is put even if the court's name is empty.
    if (AskLowerHigher)
        QuestionRow("Does the bill cover work carried out in both lower and higher courts?",
                    YesNoStr(S.HasLowerHigherCourts()));

    if (Claim->SDGeneralInfo())
        ExportClaimQuestions(Claim);

    // Only the number 1 goes without the "s": "1 aspect", but "0 aspects" and "2 aspects".
    const int N = S.PartCount();
    TextRow(D(QStringLiteral("This file contains a claim covering %1 aspect").arg(N)
              + (N != 1 ? QStringLiteral("s") : QString())));
    BlankRow();
    // This heading is written even if the narrative is empty, whereas the two blocks after it
    // appear only when they have text.
    TextRow(F("{\\b Description of Case}"));
    TextRow(D(Claim->CCMSNarrative()));
    const QString Enhancement = Claim->EnhancementDescription();
    if (!Enhancement.isEmpty()) {
        TextRow(F("{\\b Enhancement Justification}"));
        TextRow(D(Enhancement));
    }
    if (!Claim->CounselFPC().isEmpty()) {
        TextRow(F("{\\b Reasons for instructing Counsel in the Family Proceedings Court}"));
        TextRow(D(Claim->CounselFPC()));
    }
}

void TCCMSSupportingDocumentation::ExportClaimQuestions(TClaim1* Claim)
{
    TCCMSSchedules& S = *CCMSOf(Claim);
    const TClaim12010Settings* C = S.CommonSettings();
    // The public-law settings are the exported claim's own.
    const TPublicLaw2010* P = S.HasCare2010() ? Claim->Care2010Settings() : Claim->Care2007Settings();

    // An appeal is not among these types, so it is not asked about the client's approval. Date and
    // response follow only after a "Yes".
    if (OneOf(Claim->CCMSBilLType(), {cbtFinal, cbtInterim, cbtAdjustment})) {
        QuestionRow("Have you sent this claim to your client and allowed 21 days for a response?",
                    YesNoStr(Claim->BillSentToClient()));
        if (Claim->BillSentToClient()) {
            QuestionRow("What date was this claim sent to your client?", Claim->DateClientApproval()->DateStr());
            QuestionRow("The client response", Claim->ClientResponseStr());
        }
    }
    if (S.HasCPGFS() && P) {
        QuestionRow("Region", P->RegionStr());
        QuestionRow("What is your client's party status?", P->ClientStr());
        QuestionRow("Are you the first solicitor firm acting on this case?", YesNoStr(P->SolicitorFirstActing()));
        QuestionRow("Have you attended at least one hearing where you have represented more than one client?",
                    YesNoStr(P->Acting() == puaMulti));
        // Asks for care 2010 as well, so these three questions never draw on the 2007 settings.
        if (S.HasCare2010() && P->SCA()) {
            QuestionRow("Are you representing any other family members in this case?",
                        YesNoStr(P->SCARepresentingOthers()));
            QuestionRow("Have you considered the specific Special Children Act guidance and our guidance on linking "
                        "cases?",
                        YesNoStr(P->SCAConsideredGuidance()));
            QuestionRow("Please confirm you are aware the outcomes and nil bills need to be submitted on all linked "
                        "cases in line with the guidance?",
                        YesNoStr(P->SCALinkedCases()));
        }
    }
    // Takes the provider's location, not the region of the public-law settings above. A claim with
    // CPGFS and, say, disbursements therefore shows two "Region" rows from two sources.
    if (S.HasPFLRS() || S.HasPrescHR() || S.HasCareHR() || S.HasNonFamHR() || S.HasFTT() || S.HasImmigration()
        || S.HasMentalHealth() || S.HasFAS() || S.HasVHCC() || S.HasDisbs())
        QuestionRow("Region", Claim->ProviderLocationStr());
    if (S.HasFixedFees() && C) {
        QuestionRow("Has there been a change of solicitor on this case?", YesNoStr(C->OtherProvidersActed()));
        QuestionRow("Number of Clients represented at start of case", C->NoofClientsAtStartStr());
        if (C->OtherProvidersActed())
            QuestionRow("Number of Clients Retained after change of solicitor", C->NoofClientsAtRetainedStr());
    }
    if (S.HasPrescHR() || S.HasCareHR())
        QuestionRow("Are any of the fee earners who have worked on this case eligible for panel membership uplift?",
                    YesNoStr(Claim->PanelMemberSFLA() || Claim->PanelMemberChildrenAct()));
    // A very-high-cost claim skips this whole block of schemes and goes straight on to the
    // disbursements.
    if (!Claim->HCCCosts()) {
        // The parts alone do not decide: with the fixed fee omitted the answer is "No" though the
        // claim has a care part. PFLRS below follows the same rule.
        QuestionRow("Would you like to bill for CPGFS?",
                    YesNoStr((S.HasCare2007() || S.HasCare2010()) && !S.OmitFixedFee()));
        QuestionRow("Would you like to bill for Care Remuneration?", YesNoStr(S.HasCareHR()));
        QuestionRow("Would you like to bill for Immigration?", YesNoStr(S.HasImmigration()));
        QuestionRow("Would you like to bill for Non Family Hourly Rates?", YesNoStr(S.HasNonFamHR()));
        QuestionRow("Would you like to bill for PFLRS?",
                    YesNoStr((S.HasChildren2010() || S.HasFinance2010() || S.HasDomesticAbuse2010())
                             && !S.OmitFixedFee()));
        QuestionRow("Would you like to bill for Prescribed Family?", YesNoStr(S.HasPrescHR()));
        // A fixed "No", as is the next one: the answer does not depend on the claim.
        QuestionRow("Would you like to bill for Codified Barrister Rates?", YesNoStr(false));
        QuestionRow("Would you like to bill for Counsel own Rates?", YesNoStr(false));
        if (S.HasPFLRS()) {
            QuestionRow("Are you claiming for work in relation to Private Law Children?",
                        YesNoStr(S.HasChildren2010()));
            QuestionRow("Are you claiming for work in relation to Finance?", YesNoStr(S.HasFinance2010()));
            QuestionRow("Are you claiming for work in relation to Domestic Abuse?",
                        YesNoStr(S.HasDomesticAbuse2010()));
        }
        // FAS is asked about only where one of these schemes is claimed or the claim type calls
        // for it, and its five areas only after a "Yes".
        if (S.HasPFLRS() || S.HasCPGFS() || S.HasCareHR() || S.HasPrescHR() || Claim->ClaimType() == cctCourtWithFAS) {
            QuestionRow("Would you like to bill for FAS?", YesNoStr(S.HasFAS()));
            if (S.HasFAS()) {
                QuestionRow("Are you claiming for FAS work in relation to Public Law Children?",
                            YesNoStr(S.HasFASCare2010()));
                QuestionRow("Are you claiming for FAS work in relation to Other Public Law Children?",
                            YesNoStr(S.HasFASPublicLaw2010()));
                QuestionRow("Are you claiming for FAS work in relation to Private Law Children?",
                            YesNoStr(S.HasFASChildren2010()));
                QuestionRow("Are you claiming for FAS work in relation to Finance?", YesNoStr(S.HasFASFinance2010()));
                QuestionRow("Are you claiming for FAS work in relation to Domestic Abuse?",
                            YesNoStr(S.HasFASDomesticAbuse2010()));
            }
        }
    }
    QString Disbs = YesNoStr(S.HasDisbs());
    // Disbursements inside a very-high-cost case do not count as a claim of their own, so the
    // answer remains "No" and the note explains why the list has some all the same.
    if (!S.HasDisbs() && S.HasVHCC() && S.HasDisbsInList())
        Disbs += QStringLiteral(" [note: in VHCC disbursements are claimed within the VHCC scheme]");
    QuestionRow("Would you like to bill for Disbursements?", Disbs);
}

// The summary and the totals

void TCCMSSupportingDocumentation::MoneyRow(int32_t NetEdge, const TRTFText& Label, const QString& Net,
                                            const QString& Vat, bool Bold)
{
    // The edges are cumulative: with NetEdge 9580 the amount is 9580 - 8160 = 1420 wide, with the
    // 9930 of the totals 1770. VAT takes what is left up to FullWidth, so NetEdge has to lie
    // between 8160 and FullWidth.
    TCell L;
    L.Edge = 8160;
    L.Text = Label;
    TCell N;
    N.Edge = NetEdge;
    N.Text = Small(Net, Bold);
    N.Align = paRight;
    TCell V;
    V.Edge = FullWidth;
    V.Text = Small(Vat, Bold);
    V.Align = paRight;
    Row({L, N, V});
}

void TCCMSSupportingDocumentation::ExportSummary(TClaim1* Claim, TCCMSPart* Part)
{
    if (!Claim->SDPricingSummary())
        return;
    const bool Assessed = Claim->ASsessedCosts();
    const bool BillSummary = OneOf(Claim->ClaimType(), {cctCourtBillSummary, cctCourtBillSummaryFAS});
    // Plain means that the figures come from the listed work. Otherwise they come from the court's
    // assessment or a bill summary, and Prefix names which; a claim that is both is labelled
    // "Bill".
    const bool Plain = !Assessed && !BillSummary;
    const QString Prefix = BillSummary ? QStringLiteral("Bill ") : QStringLiteral("Assessed ");
    const uint8_t Nature = Part->NatureOfProceedings();
    // A very-high-cost part shows its hourly work even with a fixed fee, while the routine row
    // needs a part without one.
    const bool WantHourly = Plain && (Part->HasVHCC() || !Part->FixedFeeCase());
    const bool WantRoutine = Plain && !Part->FixedFeeCase();
    const bool WantFixedFee = Part->FixedFeeCase() && !Claim->OmitFixedFee();
    const bool WantAdvocacy = Part->FixedFeeCase() && Nature == cnpCare2007;
    // Claim type and nature both have to fit: a care 2010 part of a cctLSC claim shows the two FAS
    // rows, the same part of a cctCourt claim does not.
    const bool WantFAS = OneOf(Claim->ClaimType(), {cctLSC, cctCourtWithFAS, cctHCCFAS, cctHCCEventsFAS,
                                                    cctLSCCourtBill, cctCourtBillSummaryFAS})
                         && OneOf(Nature, {cnpCare2010, cnpPublicLaw2010, cnpChildren2010, cnpFinance2010,
                                           cnpDomesticAbuse2010});
    // The label is taken as markup, which suits the constants passed below; amounts go through
    // Small and are escaped.
    auto Label = [](const QString& Text, bool Bold = false) {
        return F(Bold ? "{\\fs20\\b " : "{\\fs20 ") + F(Text) + F("}");
    };

    NewPage();
    SectionTitle("Summary");
    MoneyRow(9580, TRTFText(), QStringLiteral("Amount"), QStringLiteral("VAT"), true);
    if (WantHourly)
        MoneyRow(9580, Label(QStringLiteral("Hourly Work")), Part->NetHourlyStr(), Part->HourlyVatStr(), false);
    if (WantRoutine)
        MoneyRow(9580, Label(QStringLiteral("Routine Work")), Part->NetRoutineStr(), Part->RoutineVatStr(), false);
    if (WantFixedFee)
        MoneyRow(9580, Label(QStringLiteral("Fixed Fee")), Part->NetFixedFeeStr(), Part->FixedFeeVatStr(), false);
    if (!Plain) {
        // The comparison rests on the order of the enumerators: a nature placed between these two
        // ends counts as one whose advocacy is kept apart. With a fixed fee shown this row is left
        // out, as that fee stands in its place.
        if (Nature >= cnpCare2007 && Nature <= cnpDomesticAbuse2010 && !WantFixedFee)
            MoneyRow(9580, Label(Prefix + QStringLiteral("Profit Costs Less Advocacy")),
                     Part->NetAssProfitLessAdvStr(), Part->AssProfitLessAdvVatStr(), false);
        // Care 2007 has its advocacy on a row of its own. A nature outside the range has one row
        // for all profit costs, and the others inside it have just the row above.
        if (Nature == cnpCare2007)
            MoneyRow(9580, Label(Prefix + QStringLiteral("Advocacy")), Part->NetAssAdvStr(), Part->AssAdvVatStr(),
                     false);
        else if (!(Nature >= cnpCare2007 && Nature <= cnpDomesticAbuse2010))
            MoneyRow(9580, Label(Prefix + QStringLiteral("Profit Costs")), Part->NetAssProfitStr(),
                     Part->AssProfitVatStr(), false);
    }
    if (WantAdvocacy)
        MoneyRow(9580, Label(QStringLiteral("Advocacy")), Part->NetAdvStr(), Part->AdvVatStr(), false);
    if (WantFAS) {
        MoneyRow(9580, Label(QStringLiteral("FAS Hearings")), Part->NetFASHearingsStr(), Part->FASHearingsVatStr(),
                 false);
        MoneyRow(9580, Label(QStringLiteral("FAS Non-Hearings")), Part->NetFASNonHearingsStr(),
                 Part->FASNonHearingsVatStr(), false);
    }
    MoneyRow(9580, Label(QStringLiteral("Total Profit Costs"), true), Part->NetProfitStr(), Part->ProfitVatStr(), true);
    BlankRow();
    // Listed disbursements are split into experts and others with a sum; assessed or summary ones
    // are a single figure, so no separate total is needed.
    if (Plain) {
        MoneyRow(9580, Label(QStringLiteral("Expert Fees")), Part->NetExpertStr(), Part->ExpertVatStr(), false);
        MoneyRow(9580, Label(QStringLiteral("Other Disbursements")), Part->NetOtherDisbsStr(),
                 Part->OtherDisbsVatStr(), false);
        MoneyRow(9580, Label(QStringLiteral("Total Disbursements"), true), Part->NetTotalDisbsStr(),
                 Part->TotalDisbsVatStr(), true);
    } else {
        MoneyRow(9580, Label(Prefix + QStringLiteral("Disbursements")), Part->NetAssDisbsStr(),
                 Part->AssDisbsVatStr(), false);
    }
    BlankRow();
    MoneyRow(9580, Label(QStringLiteral("Total"), true), Part->NetTotalStr(), Part->TotalVatStr(), true);
}

void TCCMSSupportingDocumentation::ExportTotals(TClaim1* Claim)
{
    // The same setting governs the summaries of the parts, so the document shows either both or
    // neither.
    if (!Claim->SDPricingSummary())
        return;
    // The sums come from the schedules as a whole and not from adding up the rows printed, so a
    // part passed over by RTFExport does not change how they are fetched. The pointer is not
    // tested, because RTFExport has already found the schedules present.
    const TClaim1Schedules& S = *Claim->Schedules();
    SectionTitle("Total Costs");
    MoneyRow(9930, TRTFText(), QStringLiteral("Amount"), QStringLiteral("VAT"), true);
    MoneyRow(9930, F("Profit Costs"), S.NetProfitStr(), S.ProfitVatStrEx(), false);
    MoneyRow(9930, F("Disbursements"), S.NetDisbsStrEx(), S.DisbsVatStrEx(), false);
    MoneyRow(9930, F("Total"), S.NetTotalStrEx(), S.TOtalVatStrEx(), true);
}
