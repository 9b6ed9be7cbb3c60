/*
 * Writes the court notices and requests for detailed assessment of costs as rows of RTF tables.
 * TNOCTemplate::RTFExport fixes the order of the blocks, while the derived forms supply the
 * titles, the body and the choice between CLS and IP figures. Rows go to the shared writer
 * returned by kr::ExportRTFWriter, so they land on the page in the order of the calls. Amounts are
 * tokens that Figure evaluates on the document or its schedules. The funding flags are set on both
 * the template and the document, after the base class has done its own preparation.
 */
#include "forms/noctemplate.h"

#include "core/bill/bill.h"
#include "core/framework/appnames.h"
#include "core/framework/tokens.h"
#include "core/framework/texthelpers.h"
#include "core/model/caseparty.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/model/exportingdocument.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "export/options/generalexportoptions.h"
#include "writers/rtfengine.h"

namespace {

// F takes text that is already RTF markup, P takes plain text. Names, addresses and similar case
// data belong in P, because a backslash or brace in them would be read as markup in a fragment.
TRTFText F(const QString& Rtf) { return TRTFText::Fragment(Rtf); }
// The literal is read as UTF-8, which matters for the pound signs in the wording below.
TRTFText F(const char* Rtf) { return TRTFText::Fragment(QString::fromUtf8(Rtf)); }
TRTFText P(const QString& Text) { return TRTFText::Plain(Text); }

const TRTFText Space = TRTFText::Fragment(QStringLiteral(" "));
// Positions are in twips, 1440 to the inch. Full is the right edge of the last cell in a row: the
// page is 11907 wide with margins of 283, which leaves 11341, so a row ending at 11220 fits.
constexpr int32_t RowLeft = 150;
constexpr int32_t Full = 11220;
constexpr int32_t SideWidth = 15;
constexpr TColor Grey = 0xC0C0C0;
constexpr TColor Unshaded = 0xFFFFFF;

TBill* OwningBill(TExportingDocument* Doc)
{
    // Null both for a null document and for one without a TBill among its owners. A caller that
    // gets a bill back therefore also knows that Doc is not null.
    return Doc ? dynamic_cast<TBill*>(Doc->FindOwner(u"TBill")) : nullptr;
}

// The document's schedules, which answer the grand totals; null for a
// document that is neither a bill nor an electronic bill.
TkrObj* SchedulesOf(TExportingDocument* Doc)
{
    if (auto* Bill = dynamic_cast<TExportingBill*>(Doc))
        return Bill->Schedules();
    if (auto* JBill = dynamic_cast<TJBill*>(Doc))
        return JBill->Schedules();
    return nullptr;
}

// The section is ended on every path out of the form.
struct TSectionGuard
{
    TkrRTFEngine* RTF;
    ~TSectionGuard()
    {
        // RTFExport builds the guard just after StartSection, so each started section gets its
        // matching end, even when a block returns early or throws.
        if (RTF)
            RTF->EndSection(false);
    }
};

// A dotted line to write on by hand. Its printed length depends on the font size in force where it
// lands.
QString Dots(int n) { return QString(n, QLatin1Char('.')); }

void RegisterOne(const char* Name, TExportingTemplateMaker Maker)
{
    kr::RegisterTemplateClass(QString::fromLatin1(Name), Maker);
}

} // namespace

// Partly given wording

QString TNOCPartialWording::Rtf() const
{
    // The gap is shown, so that nobody takes the printed words for the whole
    // passage.
    QString s = QString::fromUtf8(Begins) + QStringLiteral(" \u2026");
    // Begins and Ends are both RTF and may share a group: a brace opened in Begins is closed in
    // Ends. Edit the two together, so that the joined text stays balanced.
    const QString End = QString::fromUtf8(Ends);
    // No space goes in before an end that is missing or that is just the closing brace. Begins
    // "{\fs20 [where" with Ends "}" gives "{\fs20 [where …}", while an end made of words is set
    // off from the ellipsis by one space.
    if (!End.isEmpty() && End != u"}")
        s += QLatin1Char(' ');
    return s + End;
}

namespace kr::nocwording {
// Wording to be confirmed: each passage below is known only by its first and
// last words; compare it with the named edition of the court form.
const TNOCPartialWording N252DisputePoint{
    "N252 (12.99)", "concise details of the nature and grounds of the dispute for each item",
    "suggest, where practicable, a reduced figure.", false};
// Ends finishes with a space because ExportFormBody sets the amount directly after it.
const TNOCPartialWording N252DefaultCertificate{
    "N252 (12.99)",
    "If I have not received your points of dispute by the above date, I will ask the court to issue a default "
    "costs certificate",
    "for the full amount of my bill ({\\i\\fs18 see above*}) plus fixed costs and court fee in the total amount of ",
    false};
// The group opened by "{\fs20" here is closed by the brace at the end of the last words, so the
// smaller size does not spill into the next cell.
const TNOCPartialWording N258FeeNotes{
    "N258 (05.14)", "{\\fs20 any fee notes of counsel and receipts or accounts for other disbursements",
    "relating to items in dispute;}", false};
const TNOCPartialWording N258PointsOfDispute{
    "N258 (05.14)", "{\\fs20 the paying party's points of dispute, annotated as necessary", "(Precedent G);}", false};
const TNOCPartialWording N258AbilityToPay{
    "N258 (05.14)", "{\\fs20 [where there is a dispute as to the receiving parties ability to pay]", "}", false};
const TNOCPartialWording N258AdditionalCopy{
    "N258 (05.14)",
    "{\\fs20 an additional copy of the bill, including a statement of the costs claimed in respect of the detailed "
    "assessment",
    "; and}", false};
const TNOCPartialWording N258Offers{
    "N258 (05.14)",
    "{\\fs20 the offers made (those marked 'without prejudice save as to costs' or made under Part 36", "}", false};
const TNOCPartialWording N258ACertificates{
    "N258A (04.13)", "all civil legal aid certificates and LAA certificates and amendments to them;", "", false};
const TNOCPartialWording D258ACertificates{
    "D258A (11.14)", "all civil legal aid certificates and LSC certificates and amendments to them;", "", false};
} // namespace kr::nocwording

// TNOCTemplate

const TkrClassInfo& TNOCTemplate::StaticClass()
{
    // A local static is built on first use, and building it calls the parent's StaticClass first.
    // The chain of class records is thus complete whatever the order in which source files are
    // initialised. The derived forms below do the same.
    static const TkrClassInfo Info{"TNOCTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TNOCTemplate::ClassType() const { return StaticClass(); }

TNOCTemplate::TNOCTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                           bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                           TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // These flags and the document type are set again in DefaultValues, because a reset runs the
    // base's defaults first. Keep the two places in step.
    SetIsForm(true);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edNOC);
}

void TNOCTemplate::DefaultValues()
{
    // The base goes first, so that the values below win over its own.
    TExportingTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edNOC);
    SetDefaultFontName(QStringLiteral("Arial"));
    // Font sizes are in half-points, as in RTF's \fs: 22 is 11 point. Forms that end a small
    // passage with \fs22 return to this size by hand, so changing it here means changing those
    // strings too.
    SetDefaultFontSize(22);
    // A4 portrait in twips, 210 by 297 mm.
    SetPaperWidth(11907);
    SetPaperHeight(16834);
    // Calls each setter in turn through a pointer to member, which needs all six to have the same
    // signature. 283 twips are about 5 mm.
    for (auto Set : {&TExportingTemplate::SetLeftMargin, &TExportingTemplate::SetRightMargin,
                     &TExportingTemplate::SetTopMargin, &TExportingTemplate::SetBottomMargin,
                     &TExportingTemplate::SetHeaderMargin, &TExportingTemplate::SetFooterMargin})
        (this->*Set)(283);
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(true);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(false);
    SetCellPadding(100);
}

TExportTemplateKind TNOCTemplate::ExportTemplateKind() const { return etkNOC; }

void TNOCTemplate::ApplyPageSettings(TExportingDocument* Doc)
{
    // The header and footer come from the NOC export phrases, not from the template's own texts,
    // which DefaultValues clears. They are handed over before the base applies the page settings.
    const TNOCExportOptions* Phrases = ExportOptions()->NOCEP();
    SetPageTexts(Phrases->Header(), Phrases->Footer(), Doc);
    TExportingTemplate::ApplyPageSettings(Doc);
}

void TNOCTemplate::RTFExport(TExportingDocument* Doc)
{
    // The base's part runs even when there is no writer; only the form's own blocks are skipped
    // then.
    TExportingTemplate::RTFExport(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    RTF->StartSection(true);
    const TSectionGuard Guard{RTF};
    // The calls give the order on the page. A form changes one block by overriding it, as TN258
    // does with the court office block, and leaves the sequence alone.
    ExportFormHeading(Doc);
    ExportFormBody(Doc);
    ExportSignatureBlock(Doc);
    ExportFormNote(Doc);
    ExportCourtOfficeBlock(Doc);
}

void TNOCTemplate::Row(std::initializer_list<TCell> Cells, int32_t Height)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // Turns the bit mask of sides into widths: a side that is set gets SideWidth, the others -1
    // for no border. A mask of sT | sB gives -1, -1, 15, 15 for left, right, top and bottom.
    auto W = [](uint8_t Sides, uint8_t Side) { return (Sides & Side) ? SideWidth : -1; };
    // RTF wants the definitions of all cells in a row before the contents of the first, hence two
    // passes over the same list. Right is the cell's right edge, not its width, so the edges must
    // rise from left to right: 6000, 8000, Full makes a middle cell 2000 wide.
    for (const TCell& C : Cells)
        RTF->CellDef(C.Right, W(C.Sides, sL), W(C.Sides, sR), W(C.Sides, sT), W(C.Sides, sB), mtNone, vaTop, 0, -1,
                     C.Grey ? Grey : Unshaded, 100);
    for (const TCell& C : Cells)
        RTF->CellContents(C.Text, pkNone, C.Align);
    // MakeRow closes the row and has to come last, after every cell has its definition and its
    // contents.
    RTF->MakeRow(RowLeft, Height, false, pkNone, -1);
}

void TNOCTemplate::OneCell(const TRTFText& Text, TParagraphAlignment Align) { Row({{Full, sNone, Text, false, Align}}); }

// In RTF a negative row height is exact and a positive one is a minimum. At -100 the row is 5
// points high whatever the font, so it can serve as a thin gap between rows.
void TNOCTemplate::Spacer(std::initializer_list<TCell> Cells) { Row(Cells, -100); }

TRTFText TNOCTemplate::Box()
{
    // Without a writer the result is an empty text, so callers need no check of their own.
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    return RTF ? RTF->Checkbox(QString(), false) : TRTFText();
}

TRTFText TNOCTemplate::Figure(const QString& Token, TkrObj* Data)
{
    // One throw-away phrase, freed on every path by its scope.
    TExportPhrase Phrase(-1);
    Phrase.SetPhrase(Token);
    // Answers resolves the $DATA part of the token on Data and must live until the evaluation is
    // done. For null Data no token data is passed at all. The result is taken as RTF, not escaped.
    TkrObjTokenData Answers(Data);
    return F(EvaluatePhrase(this, &Phrase, Data ? &Answers : nullptr));
}

TRTFText TNOCTemplate::CourtFee(TExportingDocument* Doc)
{
    // The document itself answers this token, unlike the grand total in TN252, which is asked of
    // the schedules.
    return Figure(QStringLiteral("|$DATA.NOCCourtFee[\u00A3txx.oo]$|"), Doc);
}

void TNOCTemplate::BoxItem(const QString& Text)
{
    // A narrow indent up to 300, the box up to 700 and the wording in the rest. Text is RTF, so
    // callers can end it with \par to leave space before the next item.
    Row({{300, sNone, Space}, {700, sNone, Box()}, {Full, sNone, F(Text)}});
}
void TNOCTemplate::BoxItem(const char* Text) { BoxItem(QString::fromUtf8(Text)); }

// Titles are RTF fragments, so an override can carry its own font sizes and line breaks.
QString TNOCTemplate::FormTitle() const { return QStringLiteral("Notice of Commencement"); }
QString TNOCTemplate::FormFooterTitle() const { return QStringLiteral("Notice of Commencement"); }

void TNOCTemplate::ExportFormHeading(TExportingDocument* Doc)
{
    // A document that has no owning bill gets no heading. The test also covers a null Doc, which
    // is why Doc is used below without another check.
    TBill* Bill = OwningBill(Doc);
    if (!Bill)
        return;
    const TCaseDetails* Details = Bill->CaseDetails();
    const TMatter* Matter = Details ? Details->Matter() : nullptr;
    TkrDataList* Parties = Matter ? Matter->Parties() : nullptr;
    const int n = Parties ? Parties->Count() : 0;
    QString Court = Doc->CourtTitle();
    // Blank lines inside the court's title are closed up before it is padded to four lines: "A", a
    // blank line and "B" become two lines, and the padding then follows them instead of splitting
    // them.
    Court.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"));
    Court = PadToLines(Court, 4, 0);

    Row({{6000, sR, F(FormTitle())}, {Full, sBox, F("\\b ") + P(Court)}});
    Row({{6000, sNone, Space}, {8000, sBox, F("\\b Case No. \\par ")}, {Full, sBox, P(Doc->CaseNo())}});
    // With no parties on the matter the form still gets its claimant and defendant boxes, each
    // kept open by three paragraph breaks so that it can be filled in by hand.
    if (n == 0) {
        Row({{6000, sNone, Space}, {8000, sBox, F("\\b Claimant\\par \\par \\par ")}, {Full, sBox, TRTFText()}});
        Row({{6000, sNone, Space}, {8000, sBox, F("\\b Defendant\\par \\par \\par ")}, {Full, sBox, TRTFText()}});
        return;
    }
    // Keeps the block of parties at a similar height. With one-line statuses, two parties take
    // three lines each and three parties take two, six lines either way; from four on each row is
    // as high as its text. The local name hides the method Spacer in this function.
    const TRTFText Spacer = n <= 2 ? F("\\par\\par ") : n == 3 ? F("\\par ") : TRTFText();
    for (int i = 0; i < n; ++i) {
        auto* Party = dynamic_cast<TCaseParty*>(Parties->GetItem(i));
        // An entry that is not a TCaseParty gets no row, though it has been counted in n for the
        // spacing.
        if (!Party)
            continue;
        Row({{6000, sNone, Space},
             {8000, sBox, F("\\b ") + P(Party->Status()) + Spacer},
             {Full, sBox, P(Party->PartyName())}});
    }
}

void TNOCTemplate::ExportSignatureBlock(TExportingDocument* Doc)
{
    TBill* Bill = OwningBill(Doc);
    if (!Bill)
        return;
    // The first cell is an indent; the dots leave room for the signature and the date.
    Row({{1100, sNone, Space},
         {6100, sNone, F(QStringLiteral("\\b Signed ") + Dots(56))},
         {Full, sNone, F(QStringLiteral("\\b Date ") + Dots(36))}});
    const TCaseDetails* Details = Bill->CaseDetails();
    // The status is case data and goes in as plain text between two fragments. Without case
    // details the brackets still print, with no status in them.
    OneCell(F("\\fs16 (Solicitor for ") + P(Details ? Details->ReceivingPartiesStatus() : QString())
                + F(")\\par \\fs22 "),
            paCentre);
}

void TNOCTemplate::ExportCourtOfficeBlock(TExportingDocument*)
{
    // A size set with \fs holds until it is changed or its group ends. Text outside braces
    // therefore goes back to \fs22 itself, while the braces round the application's name below end
    // the small size on their own.
    Row({{Full, sT, F("\\fs16 The court office at\\fs22 \\par \\par")}});
    Row({{Full, sB,
          F("\\fs16 is open between 10 am and 4 pm Monday to Friday.  When corresponding with the court, please "
            "address forms or letters to the Court Manager and quote the claim number.\\fs22 ")}});
    Row({{7000, sT, F(FormFooterTitle())}, {Full, sT, F("{\\fs16 ") + P(kr::AppID()) + F("}")}});
}

// TN252 and TD252

const TkrClassInfo& TN252::StaticClass()
{
    static const TkrClassInfo Info{"TN252", &TNOCTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TN252::ClassType() const { return StaticClass(); }

void TN252::DefaultValues()
{
    TNOCTemplate::DefaultValues();
    // 10 point, set after the inherited defaults, which would otherwise put 11 point back.
    SetDefaultFontSize(20);
}

void TN252::SetTemplateVariables(TExportingDocument* Doc)
{
    TNOCTemplate::SetTemplateVariables(Doc);
    // This notice shows the inter partes figures only, so IP is on and CLS off, on the template
    // and on the document alike. The base call comes first so that it cannot undo the choice.
    SetISCLS(false);
    SetISIP(true);
    if (Doc) {
        Doc->SetWantCLS(false);
        Doc->SetWantIP(true);
    }
}

QString TN252::FormTitle() const
{
    return QStringLiteral("\\b\\fs32 Notice of Commencement of\\par assessment of bill of costs");
}
QString TN252::FormFooterTitle() const
{
    return QStringLiteral("\\b\\fs16 N252  \\b0 Notice of commencement of assessment of bill of costs (12.99)\\fs22 ");
}

void TN252::ExportFormBody(TExportingDocument* Doc)
{
    using namespace kr::nocwording;
    const TRTFText Empty;
    OneCell(Space);
    OneCell(Space);
    // Each use of Doc in this body has a fallback for null, so the fixed wording prints in any
    // case, with gaps for the data.
    OneCell(F("To ") + P(Doc ? Doc->PayingParties() : QString()));
    OneCell(Space);

    TRTFText Notice = F("Following ") + P(Doc ? Doc->AssessmentAuthoritiesStr(this, kr::ShortDateFormat()) : QString());
    // No authority at all also gives the singular wording, since the test is for fewer than two.
    Notice += (Doc ? Doc->AssessmentAuthoritiesCount() : 0) < 2 ? F(" (copy attached) ") : F(" (copies attached) ");
    Notice += F("I have prepared my Bill of Costs for assessment. The Bill totals* ");
    // Only these two document types have schedules that can answer the grand total. SchedulesOf
    // tests for the same two, so a new type has to be added in both places.
    if (dynamic_cast<TExportingBill*>(Doc) || dynamic_cast<TJBill*>(Doc)) {
        Notice += Figure(QStringLiteral("|$DATA.GrandTotalIP[\u00A3txx.oo]$|"), SchedulesOf(Doc));
        Notice += F(".  ");
    }
    Notice += F("If you choose to dispute this bill and your objections are not upheld at the assessment hearing, "
                "the full amount payable (including the assessment fee) will be ");
    // Asked of the document, not of the schedules, because the figure includes the assessment fee.
    Notice += Figure(QStringLiteral("|$DATA.NOCBillPlusCourtFee[\u00A3txx.oo]$|"), Doc);
    Notice += F(" (together with interest ({\\i\\fs18 see note below})). I shall also seek the costs of the "
                "assessment hearing.");
    // The pieces were joined into one text first, so that the notice runs on as one paragraph; a
    // OneCell call for each would start a new row every time.
    OneCell(Notice);
    OneCell(Empty);
    OneCell(F("Your points of dispute must include"));
    // \'95 is the RTF escape for the bullet in code page 1252. The three cells give a hanging
    // indent: wrapped lines of the text stay to the right of the bullet.
    Row({{700, sNone, Empty},
         {1000, sNone, F("\\'95")},
         {Full, sNone, F("details of the items in the bill of costs which are disputed")}});
    Row({{700, sNone, Empty}, {1000, sNone, F("\\'95")}, {Full, sNone, F(N252DisputePoint.Rtf())}});
    OneCell(Empty);
    OneCell(F(QStringLiteral("You must serve your points of dispute by") + Dots(37)
              + QStringLiteral("({\\i\\fs18 insert 21 days from the date of service of this notice}) on me at")));
    OneCell(P(Doc ? Doc->ServiceAddress() : QString()));
    OneCell(Empty);
    OneCell(F("You must also serve copies of your points of dispute on all other parties to the assessment "
              "identified below ({\\i\\fs18 you do not need to serve your points of dispute on the court})."));
    OneCell(Space);
    OneCell(F("I certify that I have also served the following person(s) with a copy of this notice and my Bill of "
              "Costs:- ({\\i\\fs18 give details of persons served})."));
    OneCell(F("\\par\\par\\par"));
    OneCell(F(N252DefaultCertificate.Rtf())
            + Figure(QStringLiteral("|$DATA.NOCBillPlusDefaultCosts[\u00A3txx.oo]$|"), Doc) + F(". \\par"));
    OneCell(Empty);
}

void TN252::ExportFormNote(TExportingDocument*)
{
    OneCell(F("{\\b Note:} Interest may be added to all High Court judgments and certain county court judgments of "
              "\u00A35,000 or more under the Judgments Act 1838 and the County Courts Act 1984. \\par"));
}

const TkrClassInfo& TD252::StaticClass()
{
    static const TkrClassInfo Info{"TD252", &TN252::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TD252::ClassType() const { return StaticClass(); }

QString TD252::FormFooterTitle() const
{
    // TD252 inherits the preparation and the body of TN252, so a change to that wording shows in
    // both forms. The footer tells them apart.
    return QStringLiteral("\\b\\fs16 D252  \\b0 Notice of commencement of assessment of bill of costs (04.11)\\fs22 ");
}

// The requests: shared preparation

namespace {

void SetNOCFunding(TExportingTemplate* T, TExportingDocument* Doc, bool LegalAid)
{
    // Exactly one kind of funding is on after this call. For TN258, LegalAid is false, which gives
    // CLS off and IP on; for TN258A it is true and the two swap. Call it after the base's
    // SetTemplateVariables, so that these values are the last ones set.
    T->SetISCLS(LegalAid);
    T->SetISIP(!LegalAid);
    if (Doc) {
        Doc->SetWantCLS(LegalAid);
        Doc->SetWantIP(!LegalAid);
    }
}

} // namespace

// TN258

const TkrClassInfo& TN258::StaticClass()
{
    static const TkrClassInfo Info{"TN258", &TNOCTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TN258::ClassType() const { return StaticClass(); }

void TN258::DefaultValues()
{
    TNOCTemplate::DefaultValues();
    SetDefaultFontSize(20);
}

QString TN258::OldSettingsFileName() const { return QStringLiteral("N258Template.xml"); }

void TN258::SetTemplateVariables(TExportingDocument* Doc)
{
    TNOCTemplate::SetTemplateVariables(Doc);
    SetNOCFunding(this, Doc, false);
}

QString TN258::FormTitle() const
{
    return QStringLiteral("\\b\\fs32 Request for provisional / \\par detailed assessment \\par \\fs28 (general form)");
}
QString TN258::FormFooterTitle() const
{
    return QStringLiteral("\\b\\fs16 N258  \\b0 Request for detailed assessment hearing(general form) (05.14) ");
}

void TN258::ExportFormBody(TExportingDocument* Doc)
{
    using namespace kr::nocwording;
    const TRTFText Empty;
    // A space in its own 10 point group, which gives an empty row the height of a line of the
    // form's text.
    const TRTFText Blank = F("{\\fs20  }");
    // The two columns of a check-box row.
    auto Pair = [](const TRTFText& Left, const TRTFText& Right, bool RightBox) {
        // The left item always has a box; the right one only with RightBox, so that an empty right
        // half shows no stray box. The lambda captures nothing, so what it calls has to stay
        // static.
        Row({{550, sNone, Box()}, {5685, sNone, Left}, {6085, sNone, RightBox ? Box() : TRTFText()},
             {Full, sNone, Right}});
    };
    auto Gap = [] { Spacer({{Full, sNone, TRTFText()}}); };
    // A thin row that carries the centre line at 5685 across the gap between two text rows. Shaded
    // continues the grey of the band, so that the shading has no white stripes.
    auto Rule = [](bool Shaded) {
        Spacer({{5685, sR, TRTFText(), Shaded}, {Full, sL, TRTFText(), Shaded}});
    };

    OneCell(Blank);
    // The group opened in the first piece is closed by the last one, which puts the names and the
    // date between them at 10 point as well. Dropping either brace would unbalance the whole
    // document.
    OneCell(F("{\\fs20 I certify that the Notice of Commencement was served on the paying party ")
            + P(Doc ? Doc->PayingPartiesNames() : QString()) + F(" on ")
            + P(Doc ? Doc->NOCServiceDate(this, kr::ShortDateFormat()) : QString()) + F("}"));
    OneCell(Blank);
    OneCell(F("{\\fs20 I enclose \\fs16 (tick as appropriate)\\par }"));
    Pair(F("{\\fs20 the document giving the right to detailed assessment;}"),
         F("{\\fs20 the relevant details of any additional liability claimed;}"), true);
    Gap();
    Pair(F("{\\fs20 the Notice of Commencement;}"),
         F("{\\fs20 copies of all the orders made by the court relating to the costs of the proceedings which are to "
           "be assessed;}"),
         true);
    Gap();
    Pair(F("{\\fs20 the bill of costs;}"), F(N258FeeNotes.Rtf()), true);
    Gap();
    Pair(F(N258PointsOfDispute.Rtf()), F(N258AbilityToPay.Rtf()), true);
    Gap();
    Pair(F("{\\fs20 points in reply (if any);}"), Empty, false);
    Pair(F("{\\fs20 a statement giving the names, addresses for service and references of all persons to whom the "
           "court should give notice of the hearing;}"),
         Empty, false);
    Gap();
    // The shaded rules above and below the next row make one grey band of the choice between
    // provisional assessment and a hearing. The unshaded rule after them takes the centre line on
    // into the next part.
    Rule(true);
    Row({{550, sNone, Box(), true},
         {5685, sR,
          F("{\\fs20 I confirm the costs claimed are {\\b \u00A375,000 or less} and I ask the court to undertake a "
            "{\\b provisional assessment.}}"),
          true},
         {6085, sL, Box(), true},
         {Full, sNone,
          F("{\\fs20 I confirm the costs claimed are {\\b over \u00A375,000} and I ask the court to arrange a "
            "detailed {\\b assessment hearing.}}"),
          true}});
    Rule(true);
    Rule(false);
    Row({{5685, sR, F("{\\fs20 {\\b I also enclose} {\\i (tick as appropriate)}}")}, {Full, sL, Empty}});
    // The right half is split further here, so that the hearing estimate stands in its own
    // bordered cell between 8653 and 10000.
    Row({{550, sNone, Box()},
         {5685, sR, F(N258AdditionalCopy.Rtf())},
         {6085, sL, Box()},
         {8653, sNone, F("{\\fs20 I believe the hearing will take \\fs16 (give estimate of time court should allow).}")},
         {10000, sBox, F(Doc ? Doc->NOCHearingEstimate(this, QString()) : QString())},
         {Full, sNone, Empty}});
    Rule(false);
    Row({{550, sNone, Box()}, {5685, sR, F(N258Offers.Rtf())}, {6085, sL, Empty}, {Full, sNone, Empty}});
    // The bottom border of this row and the top border of the next draw the line that closes off
    // the tick boxes.
    Row({{Full, sB, Blank}});
    Row({{Full, sT, Blank}});
    Row({{4000, sNone, F("{I enclose my fee of ") + CourtFee(Doc) + F("}")},
         {6000, sNone, F("Fee Account No."), false, paRight},
         {7500, sBox, P(Doc ? Doc->LAAAccountno() : QString())},
         {Full, sNone, Empty}});
    OneCell(Blank);
}

void TN258::ExportCourtOfficeBlock(TExportingDocument*)
{
    // This form has its own address line in place of the base's opening hours, and a wider title
    // cell, 9200 instead of 7000, for its longer footer title.
    Row({{Full, uint8_t(sT | sB),
          F("\\fs16 Please address forms or letters to the Operational Delivery Manager and quote the claim number")}});
    Row({{9200, sT, F(FormFooterTitle())}, {Full, sT, F("\\fs16 ") + P(kr::AppID())}});
}

// TN258A

const TkrClassInfo& TN258A::StaticClass()
{
    static const TkrClassInfo Info{"TN258A", &TNOCTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TN258A::ClassType() const { return StaticClass(); }

QString TN258A::OldSettingsFileName() const { return QStringLiteral("N258ATemplate.xml"); }

void TN258A::SetTemplateVariables(TExportingDocument* Doc)
{
    TNOCTemplate::SetTemplateVariables(Doc);
    // Legal aid figures: CLS on and IP off, the reverse of TN258.
    SetNOCFunding(this, Doc, true);
}

QString TN258A::FormTitle() const
{
    return QStringLiteral("\\b\\fs32 Request for detailed assessment\\par \\fs28 (Legal aid/ Legal Aid Agency only)");
}
QString TN258A::FormFooterTitle() const
{
    return QStringLiteral("\\b\\fs16 N258A  \\b0 Request for detailed assessment (Legal Aid/LAA only) (04.13)\\fs22 ");
}

void TN258A::ExportFormBody(TExportingDocument* Doc)
{
    OneCell(Space);
    OneCell(Space);
    // The brackets hold the alternative wording for a client who wishes to be heard; both versions
    // print and the user strikes one out.
    OneCell(F("I now ask the court to provisionally assess the bill (arrange an assessment hearing as the assisted "
              "person/ LAA funded client wishes to be heard)"));
    OneCell(Space);
    OneCell(F("I enclose copies of \\fs16 (tick as appropriate)\\par "));
    BoxItem("The document giving the right to detailed assessment;\\par");
    BoxItem("the bill of costs;\\par");
    BoxItem("a statement giving the names, addresses for service and references of all persons to whom the court "
            "should give notice of the hearing;\\par");
    BoxItem("a copy of all the orders made by the court relating to the costs of the proceedings which are to be "
            "assessed;\\par");
    BoxItem("any fee notes of counsel and receipts or accounts for other disbursements relating to items "
            "claimed;\\par");
    BoxItem(kr::nocwording::N258ACertificates.Rtf());
    OneCell(Space);
    OneCell(Space);
    // The asterisk refers to the "delete if not applicable" line at the end of the body, so the
    // two belong together.
    OneCell(F("*I certify that the assisted person/LAA funded client wishes to attend the assessment hearing and I "
              "believe the hearing will take ")
            + F(Doc ? Doc->NOCHearingEstimate(this, QString()) : QString())
            + F(" \\fs16 (give estimate of time court should allow).\\fs22 "));
    OneCell(Space);
    OneCell(Space);
    OneCell(F("I enclose my fee of ") + CourtFee(Doc));
    OneCell(Space);
    OneCell(F("\\fs16 *(delete if not applicable)\\par\\fs22 "));
}

// TN258B

const TkrClassInfo& TN258B::StaticClass()
{
    static const TkrClassInfo Info{"TN258B", &TNOCTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TN258B::ClassType() const { return StaticClass(); }

void TN258B::SetTemplateVariables(TExportingDocument* Doc)
{
    TNOCTemplate::SetTemplateVariables(Doc);
    // Uses the same CLS setting as the legal aid requests, although the costs named in the title
    // come out of another fund.
    SetNOCFunding(this, Doc, true);
}

QString TN258B::FormTitle() const
{
    return QStringLiteral("\\b\\fs32 Request for detailed assessment\\par \\fs28 (Costs payable out of a fund other "
                          "than \\par the Civil Legal Aid Fund)");
}
QString TN258B::FormFooterTitle() const
{
    return QStringLiteral("\\b\\fs16 N258B  \\b0 Request for detailed assessment (costs payable out of a fund other "
                          "than the Civil Legal Aid Fund) (04.13)\\fs22 ");
}

void TN258B::ExportFormBody(TExportingDocument* Doc)
{
    OneCell(Space);
    OneCell(Space);
    OneCell(F("I now ask the court to provisionally assess the bill or arrange an assessment hearing."));
    OneCell(Space);
    OneCell(F("I enclose copies of \\fs16 (tick as appropriate)\\par "));
    BoxItem("The document giving the right to detailed assessment;\\par");
    BoxItem("the bill of costs;\\par");
    BoxItem("a statement giving the names and address for service of any person having a financial interest in the "
            "outcome of the assessment;\\par");
    BoxItem("a copy of all the orders made by the court relating to the costs of the proceedings which are to be "
            "assessed;\\par");
    BoxItem("any fee notes of counsel and receipts or accounts for other disbursements relating to items "
            "claimed;\\par");
    BoxItem("the relevant details of any additional liability claimed;\\par");
    BoxItem("the relevant papers in support of the bill (Senior Court Costs Office/PRFD assessments only)\\par");
    OneCell(Space);
    OneCell(Space);
    OneCell(F("I enclose my fee of ") + CourtFee(Doc));
    // Seven paragraph breaks push the signature block, which RTFExport writes next, further down
    // the page.
    OneCell(F(" \\par \\par \\par \\par \\par \\par \\par "));
}

// TD258A

const TkrClassInfo& TD258A::StaticClass()
{
    static const TkrClassInfo Info{"TD258A", &TNOCTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TD258A::ClassType() const { return StaticClass(); }

QString TD258A::OldSettingsFileName() const { return QStringLiteral("D258ATemplate.xml"); }

void TD258A::SetTemplateVariables(TExportingDocument* Doc)
{
    TNOCTemplate::SetTemplateVariables(Doc);
    SetNOCFunding(this, Doc, true);
}

QString TD258A::FormTitle() const
{
    return QStringLiteral(
        "\\b\\fs32 Request for detailed assessment\\par \\fs28 (Legal aid/Legal Services Commission only)");
}
QString TD258A::FormFooterTitle() const
{
    return QStringLiteral("\\b\\fs16 D258A \\b0 Request for detailed assessment hearing(legal aid/LSC only) (11.14)");
}

void TD258A::ExportFormHeading(TExportingDocument* Doc)
{
    // The extra row continues the inherited heading, using the same edges at 6000 and 8000 so that
    // its boxes line up with the parties above. It is written even when the base finds no bill and
    // writes nothing. The right cell is left blank for the number.
    TNOCTemplate::ExportFormHeading(Doc);
    Row({{6000, sNone, TRTFText()}, {8000, sBox, F("\\b Solicitor's fee account no.")}, {Full, sBox, TRTFText()}});
}

void TD258A::ExportFormBody(TExportingDocument* Doc)
{
    OneCell(Space);
    OneCell(Space);
    OneCell(F("I now ask the court to provisionally assess the bill (arrange an assessment hearing as the assisted "
              "person/LSC funded client wishes to be heard)"));
    OneCell(Space);
    OneCell(F("I enclose copies of \\fs16 (tick as appropriate)\\par "));
    BoxItem("the document giving the right to detailed assessment;\\par");
    BoxItem("the bill of costs;\\par");
    BoxItem("a statement giving the names, address for service and references of all persons to whom the court "
            "should give notice of the hearing;\\par");
    BoxItem("a copy of all the orders made by the court relating to the costs of the proceedings which are to be "
            "assessed;\\par");
    BoxItem("any fee notes of counsel and receipts or accounts for other disbursements relating to items "
            "claimed;\\par");
    // This form uses the LSC version of the certificates wording; TN258A has the LAA one. A change
    // to one does not reach the other.
    BoxItem(kr::nocwording::D258ACertificates.Rtf());
    BoxItem("the relevant papers in support of the bill (Senior Court Costs Office/PRFD assessments only)\\par");
    OneCell(Space);
    OneCell(Space);
    // The estimate is written in by hand on this form.
    OneCell(F(QStringLiteral("*I certify that the assisted person/LSC funded client wishes to attend the assessment "
                             "hearing and I believe the hearing will take")
              + Dots(30) + QStringLiteral("\\fs16 (give estimate of time court should allow).\\fs22 ")));
    OneCell(Space);
    OneCell(Space);
    OneCell(F("I enclose my fee of ") + CourtFee(Doc));
    OneCell(Space);
    OneCell(F("\\fs16 *(delete if not applicable)\\par \\fs22 "));
}

void kr::RegisterNOCTemplateClasses()
{
    // Each name is the same string as in the class's StaticClass; keep the two equal when adding a
    // form. TNOCTemplate is not registered itself, as it serves only as the common base.
    RegisterOne("TN252", &kr::MakeTemplate<TN252>);
    RegisterOne("TD252", &kr::MakeTemplate<TD252>);
    RegisterOne("TN258", &kr::MakeTemplate<TN258>);
    RegisterOne("TN258A", &kr::MakeTemplate<TN258A>);
    RegisterOne("TN258B", &kr::MakeTemplate<TN258B>);
    RegisterOne("TD258A", &kr::MakeTemplate<TD258A>);
}
