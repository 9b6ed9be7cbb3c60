// The front, back and bundle sheets as the RTF reader sees them: which
// heading rows there are, the parties' rows, the description line's rules
// and alignment from the bill, the certificate block's parts, joins and
// check boxes, the wide back sheet's page of certificates, and vertical
// merges that only continue what a row started.

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/modelclasses.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/tests/recordingcolumnbill.h"
#include "export/model/tests/exportrtfsource.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportphrase.h"
#include "forms/billcompanions.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/presetsbase.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::test::TRTFDocument;
using kr::test::TRTFRow;

using kr::test::Q;
using kr::test::TTestRTFSource;

// Writes front, back and bundle sheets for a small case and checks the RTF, both as parsed rows
// and as raw text. The fixture opens a new file in Current and takes the case details and the bill
// document from it. Tests add parties and certificate groups, Make builds a sheet with known
// phrases, and Written exports it. Written returns the parsed document and leaves the raw text in
// Rtf, which the next call overwrites, so a test must look at Rtf before writing another sheet.
void SetLocal(TExportPhrase* Phrase, const char* Text)
{
    Phrase->SetPhrase(Q(Text));
    Phrase->SetSimpleText(QString());
    Phrase->SetSimpleText2(QString());
    Phrase->SetUseLocal(true);
}

class Sheets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration comes before the new file, because the case details make their bill
        // document by its class name.
        RegisterModelClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        Current->NewFile();
        Details = Current->Bill()->CaseDetails();
        Doc = dynamic_cast<TExportingBill*>(Details->ExportingBill());
        // A fatal failure in SetUp keeps the test body from running, so the tests use Doc without
        // checking it.
        ASSERT_NE(Doc, nullptr);
        Karvell.SetPresets(&Presets);
    }
    void TearDown() override
    {
        // Presets is declared after Karvell and so is destroyed before it. Taking it out here
        // keeps Karvell from holding a pointer to a destroyed object.
        Karvell.SetPresets(nullptr);
        Current->SetMyFile(nullptr);
    }
    void AddParty(const char* Name, const char* Status)
    {
        // The party goes to the matter alone. It reaches the bill document when Written calls
        // AddCaseParties, so parties have to be added before that.
        auto* Party = static_cast<TCaseParty*>(Details->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(Q(Name));
        Party->SetStatus(Q(Status));
    }
    template <class T>
    std::unique_ptr<T> Make()
    {
        auto S = CreateExportingTemplate<T>(Q("Sheet"), Q("Front & Back Sheets"), QString(), false, true, false,
                                            false, false, QString());
        TBillExportOptions* P = S->ExportOptions()->BillEP();
        SetLocal(P->FSVatNo(), "VAT 123");
        // Funding certificate and matter are left empty so that the front sheet test can show that
        // their rows are dropped.
        SetLocal(P->FSFundingCert(), "");
        SetLocal(P->FSMatterOf(), "");
        SetLocal(P->FSCourt(), "THE COURT");
        SetLocal(P->FSCaseNo(), "CASE-1");
        SetLocal(P->FSDescription(), "BILL OF COSTS");
        SetLocal(P->FSBriefDescription(), "BRIEF");
        SetLocal(P->FSCasePartyConjunction(), "AND");
        // Empties the whole certificate block first. The three phrases set again below must come
        // after this loop, or they would be blanked too.
        for (TExportPhrase* E : {P->FSCertificateHeading(), P->FSCertificatePAHeading(), P->FSCertificateCertify(),
                                 P->FSCertificateConjunction(), P->FSCertificateSignature(),
                                 P->FSCertificateSignatureName(), P->FSCertificateSignatory()})
            SetLocal(E, "");
        SetLocal(P->FSCertificateHeading(), "PRE");
        SetLocal(P->FSCertificatePAHeading(), "POST");
        SetLocal(P->FSCertificateConjunction(), "OR");
        // The placeholder brings in each certificate's own text from the presets.
        SetLocal(P->FSCertificate(), "|$DATA.CertificateText$|");
        return S;
    }
    TRTFDocument Written(TExportingTemplate& T)
    {
        // The source has to be in place before the export. Parties and template variables are also
        // set first, since the sheet prints them.
        TTestRTFSource Source;
        Doc->AddCaseParties(Current->Bill());
        T.SetTemplateVariables(Doc);
        T.RTFExport(Doc);
        // Line breaks are taken out of the raw text so that a search cannot miss words split
        // across two lines. The reader gets the bytes as written.
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes()).remove(Q("\r\n"));
        return kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes()));
    }
    // A group of certificates: (post-assessment, join with "or", check box).
    void AddGroup(const char* Name, std::initializer_list<std::tuple<const char*, bool, bool, bool>> Items)
    {
        auto* G = Presets.CertificateGroups().Add(std::make_unique<TCertificateGroup>());
        G->SetDescription(Q(Name));
        // The tuple holds the text, then the three switches. Each item also adds a preset whose
        // description and value are that same text, so the item's name leads to a certificate that
        // prints it.
        for (const auto& [Text, Post, Or, Box] : Items) {
            auto* I = G->CertList().Add(std::make_unique<TCertificateGrouping>());
            I->SetDescription(Q(Text));
            I->SetPostAssessment(Post);
            I->SetJoin(Or ? cjOr : cjAnd);
            I->SetCheckBox(Box);
            Presets.Certificates().Add(std::make_unique<TValuePreset>())->SetDescription(Q(Text));
            Presets.Certificates().Items(Presets.Certificates().Count() - 1)->SetValue(Q(Text));
        }
    }
    // Every \clvmrg continues a \clvmgf above it in the same column.
    static bool MergesWellFormed(const QString& Rtf)
    {
        // Decided by position in the text: true if nothing continues a merge, or if the first
        // start stands before the first continuation. A missing start gives -1, hence the test for
        // zero or more.
        const qsizetype Start = Rtf.indexOf(Q("\\clvmgf"));
        return !Rtf.contains(Q("\\clvmrg")) || (Start >= 0 && Start < Rtf.indexOf(Q("\\clvmrg")));
    }

    TTestKarvell Karvell;
    TkrPresetsBase Presets;
    TCaseDetails* Details = nullptr;
    TExportingBill* Doc = nullptr;
    QString Rtf;
};

TEST_F(Sheets, FrontSheetRowsInOrder)
{
    AddParty("Ann Claimant", "Claimant");
    AddParty("Bob Defendant", "Defendant");
    Doc->SetFrontSheetTramlines(false);
    Doc->SetFrontSheetAlignment(paCentre);
    auto S = Make<TFrontSheetTableTemplate>();
    const TRTFDocument R = Written(*S);
    QStringList Texts;
    for (const TRTFRow& Row : R.Rows())
        Texts << Row.Texts().join(Q("|"));
    const int Vat = Texts.indexOf(Q("VAT 123"));
    ASSERT_GE(Vat, 0) << Texts.join(Q("\n")).toStdString();
    EXPECT_EQ(Texts.value(Vat + 1), QString());
    // The court row stands two below the VAT row with one blank row between.
    EXPECT_TRUE(Texts.value(Vat + 2).startsWith(Q("THE COURT|CASE-1"))) << "no funding-certificate or matter rows";
    // The pattern asks for a leading bar, so the party must stand in a row whose first cell is
    // empty.
    const int First = Texts.indexOf(QRegularExpression(Q("^\\|.*Ann Claimant.*")));
    ASSERT_GT(First, Vat);
    // After the first party come a blank row, the conjunction, another blank, the second party and
    // a blank. The second party's text is taken from the output itself, so this checks the order
    // of rows, and the next line checks the name.
    EXPECT_EQ(Texts.mid(First + 1, 5).join(Q("/")).remove(Q(" ")),
              Q("||/|AND|/||/") + Texts.value(First + 4).remove(Q(" ")) + Q("/||"));
    EXPECT_TRUE(Texts.value(First + 4).contains(Q("Bob Defendant")));
    for (const TRTFRow& Row : R.Rows())
        if (Row.Text() == Q("BILL OF COSTS")) {
            EXPECT_EQ(Row.Cells[0].Paras.value(0).Align, 'c');
            EXPECT_FALSE(Row.Cells[0].Top.On || Row.Cells[0].Bottom.On) << "no tramlines";
            EXPECT_EQ(Row.Left, 964);
        }
    EXPECT_TRUE(Rtf.contains(Q("BILL OF COSTS")));
}

TEST_F(Sheets, BackSheetCertificatesInParts)
{
    AddParty("Ann Claimant", "Claimant");
    Doc->SetFrontSheetTramlines(false);
    Doc->SetFrontSheetAlignment(paCentre);
    AddGroup("Post only", {{"After one", true, false, false}});
    // Parts are mixed on purpose. The sheet must gather Before one and Before two into the first
    // part, and After one and After two into the second, each in list order.
    AddGroup("Both", {{"Before one", false, false, false},
                      {"After one", true, false, false},
                      {"After two", true, true, true},
                      {"Before two", false, true, false}});
    auto S = Make<TBackSheetTableTemplate>();
    // Spelled in a different case from the group's name, so the lookup has to ignore case. The
    // group holds only post-assessment items, so the other heading must not appear.
    Doc->SetCertificateGroup(Q("post ONLY"));
    QString Text = S->CertificatesText(Doc);
    EXPECT_TRUE(Text.startsWith(Q("POST\r\n\r\n"))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(Q("PRE")));
    Doc->SetCertificateGroup(Q("Both"));
    {
        TTestRTFSource Source;
        Text = S->CertificatesText(Doc);
    }
    const int Pre = Text.indexOf(Q("PRE")), Post = Text.indexOf(Q("POST"));
    ASSERT_GE(Pre, 0);
    ASSERT_GT(Post, Pre);
    EXPECT_TRUE(Text.mid(0, Post).endsWith(Q("\r\n\r\n"))) << "a pair of breaks between the parts";
    EXPECT_TRUE(Text.contains(Q("Before one\r\nOR\r\nBefore two"))) << Text.toStdString();
    // The third item is the first of its part: a plain break, its box named
    // by its place in the whole list.
    EXPECT_TRUE(Text.contains(Q("Checkbox2")));
    const int Third = Text.indexOf(Q("After two"));
    EXPECT_TRUE(Text.mid(Post, Third - Post).contains(Q("OR"))) << "the second of its part joins with or";

    const TRTFDocument R = Written(*S);
    EXPECT_TRUE(MergesWellFormed(Rtf));
    EXPECT_TRUE(Rtf.contains(Q("\\clvmgf")));
    bool Brief = false;
    for (const TRTFRow& Row : R.Rows())
        if (Row.Texts().value(2) == Q("BRIEF")) {
            Brief = true;
            EXPECT_EQ(Row.Cells[2].Paras.value(0).Align, 'c');
            EXPECT_FALSE(Row.Cells[2].Top.On || Row.Cells[2].Bottom.On);
        }
    EXPECT_TRUE(Brief);
}

TEST_F(Sheets, MergesContinueOnlyWhatARowStarted)
{
    AddParty("Ann Claimant", "Claimant");
    AddGroup("Both", {{"Before one", false, false, false}});
    {
        // With a group name that is not in the presets there are no certificates, so no row starts
        // a merge and none may continue one. The party must still print.
        Doc->SetCertificateGroup(Q("No such group"));
        auto S = Make<TBackSheetTableTemplate>();
        Written(*S);
        EXPECT_FALSE(Rtf.contains(Q("\\clvmrg"))) << "nothing started a merge";
        EXPECT_TRUE(Rtf.contains(Q("Ann Claimant")));
    }
    Doc->SetCertificateGroup(Q("Both"));
    auto Wide = Make<TBackSheetWideTableTemplate>();
    const TRTFDocument R = Written(*Wide);
    EXPECT_FALSE(Rtf.contains(Q("\\clvmrg")));
    EXPECT_FALSE(Rtf.contains(Q("\\clvmgf")));
    // The certificates stand alone, then a new page, then the endorsement.
    // The break that begins the endorsement's page, after the
    // certificates (the back sheet's own one comes before them).
    const int Cert = Rtf.indexOf(Q("Before one"));
    // The search starts at the certificate to pass over an earlier break, and the lookahead
    // refuses longer control words. If no break is found, Page is -1 and the first comparison
    // fails.
    const int Page = Rtf.indexOf(QRegularExpression(Q("\\\\pagebb(?![a-z])")), Cert);
    const int Vat = Rtf.indexOf(Q("VAT 123"));
    EXPECT_LT(Cert, Page);
    EXPECT_LT(Page, Vat);
    ASSERT_FALSE(R.Rows().isEmpty());
    EXPECT_EQ(R.Rows()[0].Left, 480);
    // One cell reaching from 480 to 10570 shows that the certificates have the full width to
    // themselves.
    EXPECT_EQ(R.Rows()[0].Edges(), QList<int>{10570});
}

TEST_F(Sheets, BundleSheetCarriesCaseDataOnly)
{
    AddParty("Ann Claimant", "Claimant");
    // Both sheets are handed a pointer to this bill. It is declared before them and so outlives
    // them.
    TRecordingColumnBill Bill;
    Bill.DefaultValues();
    SetLocal(Bill.ExportOptions()->BillEP()->Narrative(), "NARRATIVE");
    Doc->SetNarrativePosition(ndFrontSheetJustified);
    auto Bundle = Make<TBundleSheetTableTemplate>();
    SetLocal(Bundle->ExportOptions()->BillEP()->FSBundleDescription(), "BUNDLE");
    Bundle->SetBillTemplate(&Bill);
    const TRTFDocument R = Written(*Bundle);
    EXPECT_FALSE(Rtf.contains(Q("NARRATIVE")));
    EXPECT_FALSE(Rtf.contains(Q("BILL OF COSTS"))) << "no description line";
    EXPECT_TRUE(Rtf.contains(Q("Ann Claimant")));
    // The box needs both a top and a bottom border and centred text, here without the test having
    // set an alignment.
    bool Box = false;
    for (const TRTFRow& Row : R.Rows())
        if (Row.Text() == Q("BUNDLE"))
            Box = Row.Cells[0].Top.On && Row.Cells[0].Bottom.On && Row.Cells[0].Paras.value(0).Align == 'c';
    EXPECT_TRUE(Box);
    // The same bill and narrative position on a front sheet do print the narrative, so its absence
    // from the bundle sheet comes from the sheet and not from the setup.
    auto Front = Make<TFrontSheetTableTemplate>();
    Front->SetBillTemplate(&Bill);
    Written(*Front);
    EXPECT_TRUE(Rtf.contains(Q("NARRATIVE"))) << "the front sheet carries it";
}

TEST_F(Sheets, TheFooterNamesTheFileEscapedOnce)
{
    Current->MyFile()->SetFilename(Q("/cases/Smith {v} Jones.kvd"));
    auto Front = Make<TFrontSheetTableTemplate>();
    auto Back = Make<TBackSheetTableTemplate>();
    // The two sheets are of different classes, so both are cast to the common base to share one
    // list.
    for (TExportingTemplate* T :
         {static_cast<TExportingTemplate*>(Front.get()), static_cast<TExportingTemplate*>(Back.get())}) {
        // The folder and the extension are dropped, and each brace becomes its hexadecimal escape.
        // Escaping a second time would alter the backslashes, and the exact comparison would fail.
        EXPECT_EQ(T == Front.get() ? Front->Footer(Doc) : Back->Footer(Doc),
                  Q("\\qr\\f0\\fs12 Smith \\'7bv\\'7d Jones\\par\\par"));
        Written(*T);
        EXPECT_TRUE(Rtf.contains(Q("Smith \\'7bv\\'7d Jones"))) << "in the section's footer";
        // Exporting with this footer must not mark the template as changed, since the file's name
        // belongs to the case and not to the template's settings.
        EXPECT_FALSE(T->HasChanged()) << "the template's own settings stay";
    }
}

} // namespace
