// The court notice forms as the RTF reader sees them: the heading block by
// the parties and the court title, the page header and footer, the N252
// notice paragraph over its instruments and documents, and the requests'
// certificate, estimate and fee lines; case data with RTF's own characters
// reads as typed.

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/instrument.h"
#include "core/model/matter.h"
#include "core/model/modelclasses.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/model/tests/exportrtfsource.h"
#include "export/options/exportoptionsclasses.h"
#include "core/model/solicitor.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/jbill.h"
#include "export/model/exportingdocument.h"
#include "export/model/templateclasses.h"
#include "forms/formsclasses.h"
#include "forms/noctemplate.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QDate>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::test::TRTFDocument;
using kr::test::TRTFRow;

using kr::test::Q;
using kr::test::TTestRTFSource;

// T alone decides which form is made; Name is just the template's label, so tests may shorten it.
// The defaults suit the general forms, and the tests of TN258A and TD258A mostly pass CLS true and
// IP false.
template <class T>
std::unique_ptr<T> Make(const char* Name, bool CLS = false, bool IP = true)
{
    return CreateExportingTemplate<T>(Q(Name), Q("Notices Of Commencement"), QString(), CLS, IP, false, false, false,
                                      QString());
}

// Holds one new case file and the exporting bill the forms are written on. Tests change the case
// through Details or File, call Written, then check either the structure it returns or the raw
// text it leaves in Rtf.
class NOCForms : public ::testing::Test
{
protected:
    // Tests with a table of cases also call this themselves, to start each case on a new file. It
    // points File, Bill, Details and Doc at the new objects, so a pointer taken from them before
    // the call must not be used after it.
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        File = Current->NewFile();
        Bill = Current->Bill();
        Details = Bill->CaseDetails();
        Doc = dynamic_cast<TExportingBill*>(Details->ExportingBill());
        ASSERT_NE(Doc, nullptr);
    }
    // Takes the file out of Current, so the next test does not begin with this one's case.
    void TearDown() override { Current->SetMyFile(nullptr); }

    // The name comes before the role. A party is neither receiving nor paying unless Type says so,
    // which matters to the wording that addresses the paying party or speaks for the receiving
    // one.
    TCaseParty* AddParty(const char* Name, const char* Status, TCasePartyType Type = cptNone)
    {
        auto* Party = static_cast<TCaseParty*>(Details->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(Q(Name));
        Party->SetStatus(Q(Status));
        Party->SetCasePartyType(Type);
        return Party;
    }
    void AddInstrument(const char* Name, const char* Date)
    {
        auto* Instrument = static_cast<TAssessmentInstrument*>(Details->Instruments()->Add(nullptr, -1));
        Instrument->SetName(Q(Name));
        // An empty Date leaves the instrument's date unset, which is how a test gets an undated
        // order.
        if (*Date)
            Instrument->SetDate(Q(Date));
    }
    // The form written on D (the exporting bill by default).
    TRTFDocument Written(TNOCTemplate& T, TExportingDocument* D = nullptr)
    {
        // RTFExport is given no writer, and the bytes are read back from this one, so Source has
        // to exist before the export starts. Being local, it gives each call an empty document.
        TTestRTFSource Source;
        TExportingDocument* On = D ? D : Doc;
        // The order matters: the variables come from the document, the fonts are then applied, and
        // the export prints with both.
        T.SetTemplateVariables(On);
        T.ApplyFontSettings();
        T.RTFExport(On);
        const QString Bytes = QString::fromLatin1(Source.Writer.RTFBytes());
        // The writer breaks long lines; the RTF searched is one line.
        Rtf = QString(Bytes).remove(Q("\r\n"));
        // The reader gets the bytes with their line breaks, as a real RTF file would have them.
        // Only the copy in Rtf is joined up.
        return kr::test::RTFStructure(Bytes);
    }
    // The rows' texts, cells joined by " | ".
    static QStringList RowTexts(const TRTFDocument& R)
    {
        QStringList Out;
        for (const TRTFRow& Row : R.Rows())
            Out << Row.Texts().join(Q(" | "));
        return Out;
    }
    // Returns the first matching row, or null for none. The pointer goes into the list passed in,
    // so callers keep that list in a named variable for as long as they use the row.
    static const TRTFRow* RowWith(const QList<TRTFRow>& Rows, const QString& Part)
    {
        for (const TRTFRow& Row : Rows)
            if (Row.Text().contains(Part))
                return &Row;
        return nullptr;
    }

    TTestKarvell Karvell;
    TFile* File = nullptr;
    TBill* Bill = nullptr;
    TCaseDetails* Details = nullptr;
    TExportingBill* Doc = nullptr;
    // The last form written, without line breaks. The next Written replaces it, so raw checks must
    // come before another form is written.
    QString Rtf;
};

// Row 0 holds the court, row 1 the case number, and the parties follow from row 2, one row each.
// The cases with none, two, three and five parties cover each spacing of the labels.
TEST_F(NOCForms, TheHeadingBoxesTheCaseNumberAndTheParties)
{
    // One set of parties. Names and roles alternate in a flat list, so n parties take 2n entries.
    struct Case
    {
        QList<const char*> Parties; // role, name, role, name ...
        QStringList Labels;         // the label cells as RTF
    };
    const Case Cases[] = {
        {{}, {}},
        {{"Claimant", "Ann", "Defendant", "Bob"}, {}},
        {{"Claimant", "Ann", "Defendant", "Bob", "Third Party", "Cy"}, {}},
        {{"Claimant", "Ann", "Defendant", "Bob", "Third Party", "Cy", "Fourth", "Di", "Fifth", "Ed"}, {}},
    };
    for (const Case& C : Cases) {
        // Without a new file the parties of the earlier cases would still be there, and the row
        // counts would be wrong.
        SetUp();
        // The list gives the role first and AddParty takes the name first, so i + 1 is passed
        // before i.
        for (int i = 0; i + 1 < C.Parties.size(); i += 2)
            AddParty(C.Parties[i + 1], C.Parties[i]);
        const int n = int(C.Parties.size() / 2);
        auto N252 = Make<TN252>("N252 - Notice of commencement");
        const QList<TRTFRow> Rows = Written(*N252).Rows();
        ASSERT_GE(Rows.size(), 4) << n;
        // The case number's boxed row, however empty the number.
        EXPECT_EQ(Rows[1].Edges(), (QList<int>{6000, 8000, 11220}));
        EXPECT_EQ(Rows[1].Texts(), (QStringList{Q(""), Q("Case No."), Q("")}));
        // The third cell is the box for the number, so it needs a line on all four sides. The
        // blank cell on the left is there to push it across and has no side lines.
        EXPECT_TRUE(Rows[1].Cells[2].Left.On && Rows[1].Cells[2].Top.On && Rows[1].Cells[2].Right.On
                    && Rows[1].Cells[2].Bottom.On);
        EXPECT_FALSE(Rows[1].Cells[0].Left.On || Rows[1].Cells[0].Right.On);
        EXPECT_EQ(Rows[0].Left, 150);
        // With no parties the form still prints both usual roles, with empty name cells to fill in
        // by hand.
        if (n == 0) {
            EXPECT_EQ(Rows[2].Texts(), (QStringList{Q(""), Q("Claimant"), Q("")}));
            EXPECT_EQ(Rows[3].Texts(), (QStringList{Q(""), Q("Defendant"), Q("")}));
            EXPECT_TRUE(Rtf.contains(Q("\\b Claimant\\par \\par \\par ")));
            continue;
        }
        // Fewer parties get more space under each label. Two parties have two extra paragraphs per
        // label, three have one, and five have none.
        const char* Spacer = n <= 2 ? "\\par\\par " : n == 3 ? "\\par " : "";
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Rows[2 + i].Texts()[2], Q(C.Parties[2 * i + 1])) << n;
            EXPECT_TRUE(Rtf.contains(Q("\\b ") + Q(C.Parties[2 * i]) + Q(Spacer) + Q("}\\cell")))
                << n << " " << C.Parties[2 * i];
        }
        // A row with a single cell at index 2 + n shows that exactly n party rows came before it.
        EXPECT_EQ(Rows[2 + n].Texts().size(), 1) << "the body follows the party rows";
    }
}

// The court title may be short, but its cell has to keep its height so that the rows below stay in
// place.
TEST_F(NOCForms, TheCourtCellHoldsFourLinesAtLeast)
{
    auto N258 = Make<TN258>("N258 - General form");
    const QList<TRTFRow> Rows = Written(*N258).Rows();
    int Lines = 0;
    // The reader gives a line break inside a paragraph as a newline, so a paragraph with three
    // breaks counts as four lines.
    for (const kr::test::TRTFPara& Para : Rows[0].Cells[1].Paras)
        Lines += int(Para.Text().count(u'\n')) + 1;
    EXPECT_GE(Lines, 4) << Details->Matter()->Court()->FullTitle().toStdString();
    EXPECT_FALSE(Rtf.contains(Q("\\line \\line \\line \\line \\line "))) << "no blank line kept in the title";
}

// Braces and backslashes are put into each kind of typed field. Unescaped, a brace would open or
// close a group and a backslash would start a control word, so text would vanish or the rest of
// the document would break. Comparing the text that the reader returns shows that the escaping is
// undone to exactly what was typed.
TEST_F(NOCForms, CaseDataWithRTFCharactersReadsAsTyped)
{
    AddParty("Smith {Holdings} \\ Ltd", "Claimant", cptReceiving);
    AddParty("Jones } {", "Def\\endant", cptPaying);
    Details->Matter()->Court()->SetCaseNo(Q("HQ{12}\\3"));
    File->Solicitor()->SetName(Q("Firm {A}"));
    File->Solicitor()->SetAddress1(Q("1 \\ Road"));
    Details->SetNOCHearingEstimate(Q("2 {hours} \\h"));
    // The notice and the request print different fields. The solicitor's address is checked in the
    // first and the hearing estimate in the second, while names and case number are checked in
    // both.
    for (const bool Notice : {true, false}) {
        std::unique_ptr<TNOCTemplate> T;
        if (Notice)
            T = Make<TN252>("N252 - Notice of commencement");
        else
            T = Make<TN258>("N258 - General form");
        const QString Text = Written(*T).Text;
        for (const char* Typed : {"Smith {Holdings} \\ Ltd", "Jones } {", "HQ{12}\\3", "Def\\endant"})
            EXPECT_TRUE(Text.contains(Q(Typed))) << Notice << " " << Typed << "\n" << Text.toStdString();
        if (Notice) {
            // The notice is addressed by the paying party's role, so the role needs escaping as
            // much as the name does.
            EXPECT_TRUE(Text.contains(Q("To the Def\\endant"))) << Text.toStdString();
            EXPECT_TRUE(Text.contains(Q("Firm {A}\n1 \\ Road"))) << Text.toStdString();
            EXPECT_TRUE(Text.contains(Q("(Solicitor for ") + Details->ReceivingPartiesStatus() + Q(")")))
                << Details->ReceivingPartiesStatus().toStdString();
        } else {
            EXPECT_TRUE(Text.contains(Q("served on the paying party Jones } { on ")));
            EXPECT_TRUE(Text.contains(Q("2 {hours} \\h"))) << "escaped once, not twice";
        }
    }
}

TEST_F(NOCForms, PageSettingsHeaderAndFooter)
{
    // Set before the form is written, because the footer prints the draftsman's reference and that
    // begins with these initials.
    Karvell.Options().SetDraftsmansInitials(Q("JQ"));
    auto N252 = Make<TN252>("N252 - Notice of commencement");
    EXPECT_EQ(N252->DefaultFontSize(), 20);
    EXPECT_EQ(Make<TN258A>("N258A - LAA only", true, false)->DefaultFontSize(), 22);
    EXPECT_EQ(Make<TN258>("N258 - General form")->DefaultFontSize(), 20);
    EXPECT_TRUE(N252->IsForm());
    EXPECT_FALSE(N252->IsColumnedBill());
    // Equality with the one bit means that the form is offered for this document type and no
    // other.
    EXPECT_EQ(N252->DocTypes(), ExportDocumentBit(edNOC));
    EXPECT_EQ(N252->CellPadding(), 100);
    // Taken before the export and compared after it. Header and footer are evaluated while
    // writing, and the evaluated text must not count as an edit of the template.
    const bool Changed = N252->HasChanged();
    const TRTFDocument R = Written(*N252);
    // RTF measures the page in twips, 1440 to the inch, so this is A4 upright, and the margins of
    // 283 are about 5 mm.
    EXPECT_EQ(R.PaperWidth, 11907);
    EXPECT_EQ(R.PaperHeight, 16834);
    EXPECT_EQ(R.LeftMargin, 283);
    EXPECT_EQ(R.TopMargin, 283);
    const kr::test::TRTFSection* Form = nullptr;
    // A section without body rows or paragraphs is passed over, so the header and footer checked
    // are those of the section that carries the form.
    for (const auto& S : R.Sections)
        if (!S.Body.empty())
            Form = &S;
    ASSERT_NE(Form, nullptr);
    EXPECT_TRUE(Form->Header.isEmpty() || Form->Header.first().Text().trimmed().isEmpty());
    QString Footer;
    for (const auto& Para : Form->Footer)
        Footer += Para.Text();
    const QString Date = QDate::currentDate().toString(Q("dd/MM/yy"));
    // The reference follows the date with no space between them, as in 05/03/24(JQ...).
    EXPECT_TRUE(Footer.contains(Date + Q("(") + Doc->DraftsmanRef() + Q(")"))) << Footer.toStdString();
    EXPECT_TRUE(Doc->DraftsmanRef().startsWith(Q("JQ")));
    EXPECT_EQ(N252->HasChanged(), Changed) << "the evaluated header and footer are no change of the settings";
    EXPECT_TRUE(Rtf.contains(Q("\\sectd")));
}

// Covers no instrument, one, three, and one without a date, then a document that is not a bill.
// Several instruments are joined by commas with "and" before the last, and "copy" becomes
// "copies".
TEST_F(NOCForms, TheNoticeParagraphByInstrumentsAndDocument)
{
    struct Case
    {
        QList<std::pair<const char*, const char*>> Instruments;
        // False writes the form on a plain exporting document made from the same case. It has no
        // bill figures, so the opening about the instruments is left out and the sentence has no
        // full stop after the total.
        bool OnBill;
        // An empty string marks the undated order, whose text is put together in the loop from
        // Undated.
        const char* Expected;
    };
    // Twenty spaces leave room to write the date in by hand.
    const QString Undated = Q("the Order dated") + QString(20, u' ');
    const Case Cases[] = {
        {{}, true, "Following  (copy attached) I have prepared my Bill of Costs for assessment. The Bill totals* .  "
                   "If you choose"},
        {{{"Order", "01/02/2024"}}, true, "Following the Order dated 01/02/2024 (copy attached) I have"},
        {{{"A", "01/02/2024"}, {"B", "02/03/2024"}, {"C", "03/04/2024"}},
         true,
         "Following the A dated 01/02/2024, the B dated 02/03/2024 and the C dated 03/04/2024 (copies attached) "},
        {{{"Order", ""}}, true, ""},
        {{}, false, "The Bill totals* If you choose to dispute this bill"},
    };
    for (const Case& C : Cases) {
        SetUp();
        for (const auto& [Name, Date] : C.Instruments)
            AddInstrument(Name, Date);
        auto N252 = Make<TN252>("N252 - Notice of commencement");
        // Built after SetUp, so that it belongs to this case's Details and not to the file before.
        TExportingDocument Other(Details);
        const QString Text = Written(*N252, C.OnBill ? nullptr : &Other).Text;
        const QString Expected = *C.Expected ? Q(C.Expected) : Q("Following ") + Undated + Q(" (copy attached) ");
        EXPECT_TRUE(Text.contains(Expected)) << C.Expected << "\n" << Text.toStdString();
        // Zero amounts format as nothing.
        EXPECT_TRUE(Text.contains(Q("(including the assessment fee) will be  (together with interest")));
        EXPECT_TRUE(Text.contains(Q("in the total amount of . ")));
    }
}

// The bill itself comes to nothing here, so the amount payable is the court fee alone. The default
// certificate total adds its fee and its costs: 60 + 80 = 140.
TEST_F(NOCForms, TheNoticeFigures)
{
    Details->SetNOCCourtFee(Currency::FromPounds(1234));
    Details->SetNOCDefCostsCertFee(Currency::FromPounds(60));
    Details->SetNOCDefCostsCertCosts(Currency::FromPounds(80));
    auto N252 = Make<TN252>("N252 - Notice of commencement");
    const QString Text = Written(*N252).Text;
    EXPECT_TRUE(Text.contains(Q("will be \u00A31,234.00 (together"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(Q("in the total amount of \u00A3140.00. "))) << Text.toStdString();
}

// An electronic bill claims the success fees on the costs summarily
// assessed on top of its grand total: the notice quotes the whole, as the
// bill's "Total Bill" states it, and the amount payable adds the fee to it.
TEST_F(NOCForms, AnElectronicBillsNoticeQuotesItsTotalBill)
{
    auto* EBill = dynamic_cast<TJBill*>(Details->JBill());
    ASSERT_NE(EBill, nullptr);
    TJBillSchedules* S = EBill->Schedules();
    auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
    Ref->SetIsPartRef(true);
    Ref->SetPartNo(1);
    // The success fee is a percentage held in a Currency: 50 means 50%, not £50.
    Ref->SetSF(Currency::FromPounds(50));
    auto* Hearing = S->SAC()->Append(std::make_unique<TJBillSACItem>(S, 1, S->SAC(), dtProcSteps, Ref, nullptr));
    Hearing->SetLumpSum(Currency::FromPounds(600));
    Hearing->SetVATRate(Currency::FromPounds(20));
    // The totals read below and printed by the notice are worked out here, so this has to follow
    // the last change to the part or the item.
    S->Calculate(false, dtFiles);
    // The success fee is 50% of 600, which is 300, and 20% VAT on it is 60, together 360. The 600
    // itself is not claimed again. An assertion, because the notice figures below rest on this
    // sum.
    ASSERT_EQ(S->SACTotalSF(), Currency::FromPounds(360));
    Details->SetNOCCourtFee(Currency::FromPounds(1234));
    auto N252 = Make<TN252>("N252 - Notice of commencement");
    // The electronic bill is passed in place of Doc, since the notice takes its total from the
    // document it is written on.
    const QString Text = Written(*N252, EBill).Text;
    EXPECT_TRUE(Text.contains(Q("The Bill totals* \u00A3360.00.  "))) << Text.toStdString();
    // The court fee is added to the whole total: 1234 + 360 = 1594.
    EXPECT_TRUE(Text.contains(Q("will be \u00A31,594.00 (together"))) << Text.toStdString();
}

// Only a name, one address line and a postcode are set at first. The exact text shows that the
// fields left empty add no blank lines between them.
TEST_F(NOCForms, TheServiceAddressLeavesOutWhatTheFirmHasNot)
{
    TSolicitorFirm* Firm = File->Solicitor();
    Firm->SetName(Q("Quay & Co"));
    Firm->SetAddress1(Q("1 Dock Road"));
    Firm->SetPostCode(Q("AB1 2CD"));
    auto N252 = Make<TN252>("N252 - Notice of commencement");
    const QList<TRTFRow> Rows = Written(*N252).Rows();
    const TRTFRow* Address = RowWith(Rows, Q("Quay & Co"));
    ASSERT_NE(Address, nullptr);
    EXPECT_EQ(Address->Cells[0].Paras.first().Text(), Q("Quay & Co\n1 Dock Road\nAB1 2CD"));
    // The same template is written again, so the address must be read afresh from the firm at each
    // export. The DX number and the reference come after the postcode.
    Firm->SetDX(Q("DX 100"));
    Firm->SetRef(Q("QC/1"));
    const QList<TRTFRow> With = Written(*N252).Rows();
    EXPECT_EQ(RowWith(With, Q("Quay & Co"))->Cells[0].Paras.first().Text(),
              Q("Quay & Co\n1 Dock Road\nAB1 2CD\nDX 100\nQC/1"));
}

// The last row of each form has its title and edition on the left and the producer on the right.
// Some entries give only the end of the line, so the check looks for the text within the cell.
TEST_F(NOCForms, TitlesAndFooterLines)
{
    const struct
    {
        std::unique_ptr<TNOCTemplate> T;
        const char* Footer;
    } Forms[] = {{Make<TN252>("N252"), "N252  Notice of commencement of assessment of bill of costs (12.99)"},
                 {Make<TD252>("D252"), "D252  Notice of commencement of assessment of bill of costs (04.11)"},
                 {Make<TN258>("N258"), "N258  Request for detailed assessment hearing(general form) (05.14)"},
                 {Make<TN258A>("N258A", true, false), "(Legal Aid/LAA only) (04.13)"},
                 {Make<TN258B>("N258B"), "fund other than the Civil Legal Aid Fund) (04.13)"},
                 {Make<TD258A>("D258A", true, false), "D258A Request for detailed assessment hearing(legal aid/LSC "
                                                      "only) (11.14)"}};
    for (const auto& Form : Forms) {
        const QList<TRTFRow> Rows = Written(*Form.T).Rows();
        const TRTFRow& Last = Rows.last();
        EXPECT_EQ(Last.Cells.size(), 2) << Form.Footer;
        // simplified() turns the double space after a form number in the expected line into a
        // single one before the match.
        EXPECT_TRUE(Last.Cells[0].Text().contains(Q(Form.Footer).simplified())) << Last.Cells[0].Text().toStdString();
        EXPECT_TRUE(Last.Cells[1].Text().startsWith(Q("Produced by "))) << Form.Footer;
        // Counting \sect also counts each \sectd, which opens a section, so those are taken off.
        // What is left is the number of section ends.
        EXPECT_EQ(Rtf.count(Q("\\sect")) - Rtf.count(Q("\\sectd")), 1) << "one section, ended";
    }
    // Rtf still holds the last form of the loop, D258A. N252 has to be written again for the
    // checks after this one.
    EXPECT_TRUE(Rtf.contains(Q("\\b\\fs16 D258A \\b0")));
    auto N252 = Make<TN252>("N252");
    Written(*N252);
    // Sizes in RTF are half points, so the heading is 16 point and the footer line below it 8
    // point.
    EXPECT_TRUE(Rtf.contains(Q("\\b\\fs32 Notice of Commencement of\\par assessment of bill of costs")))
        << Rtf.mid(Rtf.indexOf(Q("Notice of Commencement of")) - 60, 120).toStdString();
    EXPECT_TRUE(Rtf.contains(Q("\\b\\fs16 N252  \\b0 Notice of commencement of assessment of bill of costs "
                               "(12.99)\\fs22 ")));
}

// The first loop checks what the four requests share. The rest takes the forms one at a time for
// the layout and wording that differ.
TEST_F(NOCForms, TheRequestsCertificateEstimateAndFee)
{
    AddParty("Bob", "Defendant", cptPaying);
    const struct
    {
        std::unique_ptr<TNOCTemplate> T;
        // The expected ISCLS. TN258B is made with the general flags and must still come out as
        // legal aid, so the class and not the caller settles it there.
        bool LegalAid;
    } Forms[] = {{Make<TN258>("N258"), false},
                 {Make<TN258A>("N258A", true, false), true},
                 {Make<TN258B>("N258B"), true},
                 {Make<TD258A>("D258A", true, false), true}};
    for (const auto& Form : Forms) {
        const TRTFDocument R = Written(*Form.T);
        EXPECT_EQ(Form.T->ISCLS(), Form.LegalAid);
        // All four forms are written on the same Doc, so its flag has to follow the form just
        // written and not keep the value from the one before.
        EXPECT_EQ(Doc->WantIP(), !Form.LegalAid);
        // A court fee of 0 prints nothing after the words.
        bool Fee = false;
        // The checks sit inside a search, so Fee is needed to make a form with no fee line at all
        // fail.
        for (const TRTFRow& Row : R.Rows())
            if (Row.Cells[0].Text().startsWith(Q("I enclose my fee of"))) {
                EXPECT_EQ(Row.Cells[0].Paras.first().Text(), Q("I enclose my fee of ")) << Form.T->ClassName().toStdString();
                Fee = true;
            }
        EXPECT_TRUE(Fee) << Form.T->ClassName().toStdString();
        // Check boxes are unnamed and unticked.
        EXPECT_TRUE(Rtf.contains(Q("{\\*\\ffname }\\ffdefres0")));
        EXPECT_FALSE(Rtf.contains(Q("\\ffdefres1")));
    }
    // N258: no service date leaves " on " at the end; no estimate an empty box.
    auto N258 = Make<TN258>("N258");
    const QList<TRTFRow> R = Written(*N258).Rows();
    const TRTFRow* Certificate = RowWith(R, Q("I certify that the Notice"));
    ASSERT_NE(Certificate, nullptr);
    EXPECT_TRUE(Certificate->Cells[0].Paras.first().Text().endsWith(Q("served on the paying party Bob on ")));
    const TRTFRow* Estimate = RowWith(R, Q("I believe the hearing will take"));
    ASSERT_NE(Estimate, nullptr);
    // The fifth cell, from 8653 to 10000, is the box for the estimate. It is drawn even when there
    // is nothing to put in it.
    EXPECT_EQ(Estimate->Edges(), (QList<int>{550, 5685, 6085, 8653, 10000, 11220}));
    EXPECT_EQ(Estimate->Cells[4].Text(), QString());
    EXPECT_TRUE(Estimate->Cells[4].Top.On && Estimate->Cells[4].Bottom.On);
    // The shaded rows and the 100-twip spacers of N258.
    int Shaded = 0, Spacers = 0;
    for (const TRTFRow& Row : R) {
        Shaded += Row.Cells[0].Shading != 0;
        // A negative row height in RTF is an exact one, where a positive height is a minimum. The
        // spacers need the exact kind, or the line of text in them would make them taller.
        Spacers += Row.Height == -100;
    }
    EXPECT_EQ(Shaded, 3);
    EXPECT_EQ(Spacers, 9);
    // N258A: an empty estimate runs straight into the small print.
    auto N258A = Make<TN258A>("N258A", true, false);
    EXPECT_TRUE(Written(*N258A).Text.contains(Q("will take  (give estimate of time court should allow).")));
    // The text check above cannot see type sizes. This one shows that the smaller type starts
    // after the gap, at the bracket.
    EXPECT_TRUE(Rtf.contains(Q("will take  \\fs16 (give estimate")));
    // D258A: one heading row more, its account box empty.
    auto D258A = Make<TD258A>("D258A", true, false);
    const QList<TRTFRow> D = Written(*D258A).Rows();
    // Guards the use of row 3 below.
    ASSERT_GE(D.size(), 5);
    EXPECT_EQ(D[3].Texts(), (QStringList{Q(""), Q("Solicitor's fee account no."), Q("")}));
    EXPECT_TRUE(D[3].Cells[2].Left.On && D[3].Cells[2].Bottom.On);
}

// These wordings are known only at their beginning and end, and an ellipsis stands for the part
// between. A wording later marked Confirmed no longer belongs in this list.
TEST_F(NOCForms, PartlyKnownWordingShowsItsGapAndInventsNothing)
{
    using namespace kr::nocwording;
    for (const TNOCPartialWording* W : {&N252DisputePoint, &N252DefaultCertificate, &N258FeeNotes,
                                        &N258PointsOfDispute, &N258AbilityToPay, &N258AdditionalCopy, &N258Offers,
                                        &N258ACertificates, &D258ACertificates}) {
        EXPECT_FALSE(W->Confirmed) << W->Begins;
        QString Printed = W->Rtf();
        // The ellipsis goes first, then all spaces on both sides, so the spacing at the join does
        // not matter. Any invented word would remain and fail the comparison.
        EXPECT_EQ(Printed.remove(Q(" \u2026")).remove(u' '),
                  QString(Q(W->Begins) + Q(W->Ends)).remove(u' '))
            << "the known words and nothing else";
    }
}

// Each form must be reachable by its class name and come back as that very class, not just as some
// notice form.
TEST_F(NOCForms, TheSixClassesAreRegistered)
{
    // Fills the registry that CreateTemplate looks the names up in.
    RegisterFormsClasses();
    for (const char* Name : {"TN252", "TD252", "TN258", "TN258A", "TN258B", "TD258A"}) {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(Name);
        auto T = kr::CreateTemplate(Q(Name), Args);
        ASSERT_NE(T, nullptr) << Name;
        EXPECT_EQ(T->ClassName(), Q(Name));
        EXPECT_NE(dynamic_cast<TNOCTemplate*>(T.get()), nullptr);
    }
    // The class fixes the old settings file, not the label or flags passed to Make. N258B and N252
    // have none and return an empty name.
    EXPECT_EQ(Make<TN258>("N258")->OldSettingsFileName(), Q("N258Template.xml"));
    EXPECT_EQ(Make<TN258A>("N258A")->OldSettingsFileName(), Q("N258ATemplate.xml"));
    EXPECT_EQ(Make<TD258A>("D258A")->OldSettingsFileName(), Q("D258ATemplate.xml"));
    EXPECT_EQ(Make<TN258B>("N258B")->OldSettingsFileName(), QString());
    EXPECT_EQ(Make<TN252>("N252")->OldSettingsFileName(), QString());
}

} // namespace
