// The CLAIM 1A form as written: the FAS column edges outside the settings
// file, the claim prepared for the form, the thirteen pages with their
// fields in order, what the two versions write differently, the FAS tables
// filled to the form's size, the nature pages, and data text as typed.

#include "legalaid/claimforms/tests/claimformcase.h"

#include "core/bill/partoptions.h"
#include "core/framework/krxml.h"
#include "core/framework/tokenservices.h"
#include "export/options/propertyphrases.h"
#include "legalaid/claimforms/claim1aforms.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <clocale>

namespace {

using kr::test::ClaimFormCase;
using kr::test::Names;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// The wizard's part-break switch.
struct TPartBreakOption final : TExportWizardOptionsService
{
    // Read through Claim1PartBreak at the moment of the call, so a test can flip it between
    // exports without installing the service again.
    bool Break = false;
    bool Notes() const override { return false; }
    bool Claim1PartBreak() const override { return Break; }
};

// Lists the fourteen edges from left to right, as a row of the FAS table carries them. V is
// deduced from the template passed in and decides the last two: version 8 has VAT before the
// total, version 9 the total before VAT. The order matters because RowsWith compares whole lists.
template <int V>
QList<int> FASEdges(const TClaim1APages<V>& T)
{
    return {T.FASDateCol,    T.FASCourtCol,  T.FASHearingCol,    T.FASTimeCol,   T.FASUnitsCol,
            T.FASRateCol,    T.FASFeeCol,    T.FASBoltOnCol,     T.FASBoltOnCostCol, T.FASBundleCol,
            T.FASSettlementCol, T.FASTravelCol, V == 8 ? T.FASVatCol : T.FASTotalCol, V == 8 ? T.FASTotalCol : T.FASVatCol};
}

// Fixture for the CLAIM 1A tests: it cuts the exported RTF into pages, finds table rows by their
// cell edges and adds hearing and bolt-on lines to the schedules. Tests add such lines after Feed,
// because each Feed is expected to start the schedules afresh.
struct Claim1APages : ClaimFormCase
{
    // The raw RTF of each page (the text between page breaks).
    QStringList Pages() const
    {
        // Raw line ends mean nothing in RTF and could fall inside a phrase being searched for, so
        // they go first. Rtf holds the latest export, so the pages must be taken before the next
        // one.
        QString Joined = Rtf;
        Joined.remove(u'\r').remove(u'\n');
        // The break stands between pages, so twelve breaks give thirteen entries, and page n is
        // entry n - 1.
        return Joined.split(QStringLiteral("\\pard{\\fs2\\page\\par}"));
    }

    // Rows whose cells end at exactly these edges, and how many of them
    // hold no text.
    static QList<TRTFRow> RowsWith(const TRTFDocument& Doc, const QList<int>& Edges)
    {
        // Heading rows share the edges of the lines below them and are returned too, which is why
        // callers skip entry 0 or count one row more.
        QList<TRTFRow> Out;
        for (const TRTFRow& Row : Doc.Rows())
            if (Row.Edges() == Edges)
                Out.append(Row);
        return Out;
    }

    TClaim1FASSchItem* Hearing(TCLAIM1Part* P, const QString& Date)
    {
        // The count is read before the line is added, so the first line gets number 0.
        auto* L = new TClaim1FASSchItem(&S(), P->FASList()->Count(), P->FASList());
        L->Date()->SetDateStr(Date);
        // The time is in minutes; a version 8 row is expected to show it as 90 in its fourth cell.
        L->SetTime(90);
        P->FASList()->Add(L, -1);
        return L;
    }
    // Takes the list as an argument so that it serves both the ordinary and the travel bolt-ons of
    // a part.
    TClaim1BoltOnSchItem* BoltOn(TExportingList* List, const QString& Description)
    {
        auto* L = new TClaim1BoltOnSchItem(&S(), List->Count(), List);
        L->SetDescription(Description);
        List->Add(L, -1);
        return L;
    }
};

// Checks the default edges by position and by name, then saves changed edges and reads the file as
// bytes, and last puts edges into the file by hand to see that a new template ignores them.
TEST_F(Claim1APages, TheFASEdgesAreTheVersionsDefaultsAndNeverStored)
{
    auto V8 = MakeTemplate<TClaim1Av8>();
    auto V9 = MakeTemplate<TClaim1Av9>();
    EXPECT_TRUE(V9->IsClaim1AForm());
    EXPECT_FALSE(V9->IsClaim1Form());
    EXPECT_EQ(V8->OldSettingsFileName(), QStringLiteral("Claim1Av8Template.xml"));
    EXPECT_EQ(V9->OldSettingsFileName(), QStringLiteral("Claim1Av9Template.xml"));
    // The first column ends at 1160 and the second at 1784; from there each edge lies 782 further
    // on, up to 9604, 10386 and 11168.
    const QList<int> Common{1160, 1784, 2566, 3348, 4130, 4912, 5694, 6476, 7258, 8040, 8822, 9604};
    // The last two positions are the same in both versions and only their owners change places, so
    // one list serves for both. Swapped fields would show up as 11168 before 10386.
    const QList<int> Last = Common + QList<int>{10386, 11168};
    EXPECT_EQ(FASEdges(*V8), Last) << "VAT then total";
    EXPECT_EQ(FASEdges(*V9), Last) << "net total then VAT";
    EXPECT_EQ(V8->FASVatCol, 10386);
    EXPECT_EQ(V8->FASTotalCol, 11168);
    EXPECT_EQ(V9->FASVatCol, 11168);
    EXPECT_EQ(V9->FASTotalCol, 10386);
    // A loop over a single element, used to reach the five bolt-on columns through the base class
    // pointer.
    for (auto* T : {static_cast<TClaim1APages<8>*>(V8.get())})
        EXPECT_EQ((QList<int>{T->BoltOnDateCol, T->BoltOnClaimCol, T->TravelBoltOnDateCol, T->TravelBoltOnDistanceCol,
                              T->TravelBoltOnClaimCol}),
                  (QList<int>{1897, 6092, 1557, 4165, 11168}));
    EXPECT_EQ(V9->TravelBoltOnDistanceCol, 4165);

    // Saved: none of the nineteen keys; hand-added: read without effect.
    V9->FASDateCol = 1000;
    // Both edges now differ from their defaults, so a save that stored only changed values would
    // still reveal them.
    V9->TravelBoltOnClaimCol = 9000;
    ASSERT_TRUE(V9->SaveUserSettings());
    QFile File(V9->SettingsFilePath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    QByteArray Xml = File.readAll();
    File.close();
    // The names are searched for as plain text, so a key would be found wherever in the file it
    // stood.
    for (const char* Key : {"FASDateCol", "FASVatCol", "FASTotalCol", "BoltOnDateCol", "BoltOnClaimCol",
                            "TravelBoltOnDateCol", "TravelBoltOnDistanceCol", "TravelBoltOnClaimCol"})
        EXPECT_FALSE(Xml.contains(Key)) << Key;
    // The control for the checks above: without it an empty file would pass as one that leaves the
    // FAS keys out.
    EXPECT_TRUE(Xml.contains("P7BorderCol")) << "the base's settings are stored";
    const qsizetype At = Xml.indexOf("<P7BorderCol>");
    // Must stop the test on failure, since -1 is no usable position for the insert that follows.
    ASSERT_GE(At, 0);
    // The two keys go in beside a stored setting, where a reader of settings would look for them.
    Xml.insert(At, "<FASVatCol>500</FASVatCol><FASDateCol>700</FASDateCol>");
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Xml);
    File.close();
    // The new template has to show 11168 and 1160: neither the 500 and 700 put into the file nor
    // the 1000 set on the first template.
    auto Back = MakeTemplate<TClaim1Av9>();
    EXPECT_EQ(Back->FASVatCol, 11168);
    EXPECT_EQ(Back->FASDateCol, 1160);
}

// Each source gets its own bundle and border values, so the result tells which of them were
// copied. From version 8 the border 10900 arrives, but the bundle edge stays at version 9's
// default 8040 instead of becoming 7000.
TEST_F(Claim1APages, AssignCopiesTheFASEdgesFromTheSameVersionOnly)
{
    auto From9 = MakeTemplate<TClaim1Av9>();
    From9->FASBundleCol = 8000;
    From9->P7BorderCol = 11000;
    auto From8 = MakeTemplate<TClaim1Av8>();
    From8->FASBundleCol = 7000;
    From8->P7BorderCol = 10900;
    auto From1 = MakeTemplate<TClaim1v18>();
    From1->P7BorderCol = 10800;
    const struct
    {
        const char* Source;
        // Held as the common base type, so Assign has to find out at run time which version it was
        // given.
        TClaim1Template* From;
        int32_t Bundle, Border;
    } Cases[] = {{"version 9", From9.get(), 8000, 11000},
                 {"version 8", From8.get(), 8040, 10900},
                 {"CLAIM 1", From1.get(), 8040, 10800}};
    for (const auto& C : Cases) {
        // A new target for each source, so that nothing copied in one case can satisfy the next.
        auto To = MakeTemplate<TClaim1Av9>();
        To->Assign(C.From);
        EXPECT_EQ(To->FASBundleCol, C.Bundle) << C.Source;
        EXPECT_EQ(To->P7BorderCol, C.Border) << C.Source << ": the base's settings always";
    }
}

// Starts the claim as another form type with the addendum wanted, and checks that preparing the
// template changes both. The export is then made with eight counsel listed, to show that no
// addendum page follows.
TEST_F(Claim1APages, TheExportMakesTheClaimClaim1AAndCarriesNoCounselToTheAddendum)
{
    for (int k = 0; k < 8; ++k) {
        auto* Counsel = new TCLAIM1SchItem(&S(), k, S().CounselList());
        Counsel->SetDescription(QStringLiteral("Counsel %1").arg(k + 1));
        Counsel->SetCounsel(Currency::FromPounds(100));
        S().CounselList()->Add(Counsel, -1);
    }
    auto T = MakeTemplate<TClaim1Av9>();
    for (TClaim1FormType Before : {cftClaim1, cftCCMS}) {
        Claim().SetFormType(Before);
        // Set again in each pass because SetTemplateVariables is expected to clear it; otherwise
        // the second pass would prove nothing.
        S().SetWantCounselAddendum(true);
        // Emptied so that the ChangeData found afterwards belongs to this pass.
        Hub.Calls.clear();
        T->SetTemplateVariables(&Claim());
        EXPECT_EQ(Claim().FormType(), cftClaim1A) << int(Before);
        EXPECT_FALSE(S().WantCounselAddendum());
        EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData"))) << int(Before);
    }
    // Wanted once more, so the export has to clear the switch itself and cannot rely on the calls
    // above.
    S().SetWantCounselAddendum(true);
    const TRTFDocument Doc = Export(*T);
    EXPECT_FALSE(S().CounselAddendum());
    EXPECT_EQ(Doc.PageBreaks, 12) << "thirteen pages and no addendum";
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("Counsel's Account Information")));
}

// Exports both versions and compares field names page by page, checks the RTF structure, and then
// compares the raw pages with each other. Page 8 is only probed for its changed heading here; its
// tables have a test of their own.
TEST_F(Claim1APages, BothVersionsWriteThirteenPagesWithTheirFieldsInOrder)
{
    QStringList Client = Names({"CaseType", "CertNo", "Title", "FirstName", "Surname", "DateOfBirth", "OtherCerts"});
    // Gives SupplierNo1 to SupplierNo14, which stand between OtherCerts and FirmName.
    for (int n = 1; n <= 14; ++n)
        Client << QStringLiteral("SupplierNo%1").arg(n);
    Client << Names({"FirmName", "FirmRef", "ContactName", "TelNo", "EmailAddress", "LegalHelpYes", "LegalHelpNo",
                     "LegalHelpSignedDate", "LegalHelpCosts", "FinalBillYes", "FinalBillNo"});
    const QStringList Outcomes = Names({"OutcomeStage", "OutcomeHow", "OutcomeResult", "OutcomeADR", "OutcomeBenefits",
                                        "FinalWorkDate", "CostsAwarded", "DamagesAwarded", "PropertyAwarded",
                                        "WastedCostsYes", "WastedCostsNo", "CertificationName"});
    const QStringList Page3 = Names(
        {"Narrative", "CareAndSupervisionProceedings", "OtherPublicLawChildrenCase", "PrivateLawChildrenCase",
         "FinanceCase", "DomesticAbuseCase", "OtherProvidersActedYes", "OtherProvidersActedNo",
         "ChangeOfSolicitorHalfFeeYes", "ChangeOfSolicitorHalfFeeNo", "RegionMidlands", "RegionNorth", "RegionSouth",
         "RegionWales", "ClientChild", "ClientParent", "ClientJoined", "ActingOne", "ActingTwoMore", "FinishHighCourt",
         "FinishCountyCourt", "FinishFPC"});
    const QStringList Page4 = Names(
        {"RegionBasedLondon", "RegionBasedNonLondon", "PaymentOnAccountYes", "PaymentOnAccountNo",
         "FinishHighCourtPrivate", "FinishCountyCourtPrivate", "FinishFPCPrivate", "SettlementFeeYes", "SettlementFeeNo",
         "Level3", "Level4", "Enforcement", "WorkAtAlllevels", "ExceptionalCaseYes", "ExceptionalCaseNo"});
    const QStringList Page9 = Names({"EnhancementDescription", "PanelMemberSFLA", "PanelMemberChildrenAct",
                                     "PanelMemberName1", "PanelMemberName2"});
    // The names are compared as whole lists, so order, repeats and capitals all count:
    // OfferMadeYes and OffermadeNo have to be spelled just as they are here.
    const QStringList Page12 = Names(
        {"PreCertCosts", "DuringCertCostsLSC", "DuringCertCostsMarket", "TotalCostsAwarded", "LegalHelpCostsIncYes",
         "LegalHelpCostsIncNo", "LegalHelpCostsIncAmount", "Interest", "InterestDate", "InterestBreakdown",
         "AmountRecovered", "OrderServiceDate", "AddressOfService", "LeaveRequiredYes", "LeaveRequiredNo",
         "MeansDeterminationYes", "MeansDeterminationNo", "MeansDeterminationAmount", "OfferMadeYes", "OffermadeNo",
         "OfferMadeDetails"});
    const QStringList Debtor = Names(
        {"DebtorTitle", "DebtorInitials", "DebtorSurname", "DebtorFirstname", "DebtorDateOfBirth",
         "DebtorNationalInsurance", "Debtoraddress", "DebtorTown", "DebtorCounty", "DebtorPostcode", "DebtorPhoneNoWork",
         "DebtorPhoneNoHome", "DebtorMobileNo", "DebtorFaxNo", "DebtorEmailAddress", "DebtorSolicitor",
         "DebtorEmployedYes", "DebtorSelfEmployed", "DebtorUnemployed", "DebtorJob", "DebtorEmployer",
         "DebtorEmployerAddress", "DebtorEmployerTown", "DebtorEmployerCounty", "DebtorEmployerPostcode",
         "DebtorAssets", "DebtorIncome", "DebtorLAYes", "DebtorLANo", "DebtorCLSRef", "DebtorFurtherInfo"});
    const QStringList Counsel = Names({"ClaimsForCounselPaidYes", "ClaimsForCounselPaidNo"});
    const QStringList MOJ = Names({"MOJStandardsYes", "MOJStandardsNo"});

    auto V8 = MakeTemplate<TClaim1Av8>();
    auto V9 = MakeTemplate<TClaim1Av9>();
    const struct
    {
        TClaim1Template* T;
        // Entry 0 is left empty so that the index is the page number. Pages 7, 8, 10 and 11 are
        // expected to have no fields.
        QStringList Fields[14];
    } Versions[] = {
        {V8.get(),
         {{},
          Names({"LSCCosts", "AssessedCosts", "ExceptionalCaseFunding"}) + Client,
          Names({"IssueOfProceedingsDate"}) + Outcomes,
          Page3, Page4, Counsel, MOJ, {}, {}, Page9, {}, {}, Page12, Debtor}},
        {V9.get(),
         {{},
          Names({"LSCCosts", "VHCC", "AssessedCosts", "ExceptionalCaseFunding", "MentalHealth"}) + Client,
          Names({"IssueOfProceedingsDate", "EmergencyCertDate", "CertDate"}) + Outcomes,
          Page3, Page4, Counsel, MOJ, {}, {}, Page9, {}, {}, Page12, Debtor}},
    };
    // Keeps the pages of both versions, since the second export replaces the text that Pages
    // reads.
    QStringList Raw[2];
    for (int v = 0; v < 2; ++v) {
        const auto& V = Versions[v];
        // Names the version in any failure reported from this pass.
        SCOPED_TRACE(V.T->ClassType().Name);
        const TRTFDocument Doc = Export(*V.T, true);
        EXPECT_EQ(Doc.Sections.size(), 1u);
        EXPECT_EQ(Doc.PageBreaks, 12) << "page 13 ends without a break";
        for (int Page = 1; Page <= 13; ++Page)
            EXPECT_EQ(Doc.FieldNames(Page), V.Fields[Page]) << "page " << Page;
        Raw[v] = Pages();
        // The size has to be right before the pages are indexed below.
        ASSERT_EQ(Raw[v].size(), 13);
        // The closing brace is part of the search, so that "Page 1" is not satisfied by "Page 10"
        // to "Page 13".
        for (int Page = 1; Page <= 13; ++Page)
            EXPECT_TRUE(Raw[v][Page - 1].contains(QStringLiteral("\\fs24 Page %1}").arg(Page))) << Page;

        // Every row has a content for each cell, and the groups close.
        static const QRegularExpression RowRe(QStringLiteral("\\\\trowd.*?\\\\row(?![a-z])"),
                                              QRegularExpression::DotMatchesEverythingOption);
        // The lookahead keeps \cellx out of the count: \cellx sets a cell's edge, while \cell ends
        // its content, and a sound row has as many of one as of the other.
        static const QRegularExpression CellRe(QStringLiteral("\\\\cell(?![a-z])"));
        int Rows = 0;
        // Runs on the raw text with its line ends, which is why the row pattern lets the dot match
        // them.
        for (auto It = RowRe.globalMatch(Rtf); It.hasNext(); ++Rows) {
            const QString Row = It.next().captured();
            ASSERT_EQ(Row.count(CellRe), Row.count(QStringLiteral("\\cellx"))) << Row.left(300).toStdString();
        }
        // If the pattern matched nothing, the loop above would pass without checking a row; this
        // lower bound rules that out.
        EXPECT_GT(Rows, 400);
        int Depth = 0;
        for (qsizetype i = 0; i < Rtf.size(); ++i) {
            if (Rtf[i] == u'\\')
                ++i;
            else if (Rtf[i] == u'{')
                ++Depth;
            else if (Rtf[i] == u'}')
                ASSERT_GE(--Depth, 0);
        }
        // A depth above zero here means a group was left open; one closed too often is caught
        // inside the loop.
        EXPECT_EQ(Depth, 0);
    }

    // What the versions write differently, and nothing else.
    ASSERT_EQ(Raw[0].size(), Raw[1].size());
    // These eight pages must be identical to the character, line ends aside. The other five, 1, 2,
    // 4, 8 and 13, are the ones listed below.
    for (int Page : {3, 5, 6, 7, 9, 10, 11, 12})
        EXPECT_EQ(Raw[0][Page - 1], Raw[1][Page - 1]) << "page " << Page;
    // A null text means that the version has no counterpart, and the search for it is skipped. The
    // table proves that texts are present; that the other version lacks them is checked separately
    // where it matters.
    const struct
    {
        int Page;
        const char* V8;
        const char* V9;
    } Differences[] = {
        {1, "Tag No:      /          /", nullptr},
        {1, "Version 8", "Version 9"},
        {1, "April 2015", "November 2015"},
        {2, nullptr, "Date of issue of emergency certificate:"},
        {2, nullptr, "Date of issue of substantive certificate:"},
        {2, "\\cellx6689", "\\cellx7689"},
        {4, "(Complete details on pages 5 & 6)", "(Complete details on pages 6 & 7)"},
        {4, "(Complete details on page 6)", "(Complete details on page 7)"},
        {4, "(Complete details on page 7 or 9)", "(Complete details on page 8 or 10)"},
        {4, "(Complete relevant details on pages 5 & 6)", "(Complete relevant details on page 5)"},
        {8, "\\fs14 Total}", "\\fs14 Total Net}"},
        {13, "Version 8", "Version 9"},
        {13, "April 2015", "November 2015"},
    };
    for (const auto& D : Differences) {
        if (D.V8)
            EXPECT_TRUE(Raw[0][D.Page - 1].contains(QString::fromLatin1(D.V8))) << D.Page << " " << D.V8;
        if (D.V9)
            EXPECT_TRUE(Raw[1][D.Page - 1].contains(QString::fromLatin1(D.V9))) << D.Page << " " << D.V9;
    }
    EXPECT_FALSE(Raw[1][0].contains(QStringLiteral("Tag No"))) << "version 9 has no tag box";
    EXPECT_FALSE(Raw[0][1].contains(QStringLiteral("EmergencyCertDate")));
    // Rewrites version 8's page 4 with version 9's references and expects equality, which proves
    // there is no further difference. The brackets keep replacements apart: the new "page 7)" is
    // not caught by the later search for "page 7 or 9)".
    QString Cross = Raw[0][3];
    for (const auto& D : Differences)
        if (D.Page == 4)
            Cross.replace(QString::fromLatin1(D.V8), QString::fromLatin1(D.V9));
    EXPECT_EQ(Cross, Raw[1][3]) << "page 4 differs in its cross-references only";
    // The same method for page 13, where the version number and the month are the two
    // replacements.
    QString Page13 = Raw[0][12];
    Page13.replace(QStringLiteral("Version 8"), QStringLiteral("Version 9"))
        .replace(QStringLiteral("April 2015"), QStringLiteral("November 2015"));
    EXPECT_EQ(Page13, Raw[1][12]);
}

// Counts filled, blank and heading rows of the FAS table for several numbers of hearings, with and
// without the break between parts, and then looks at the bolt-on, travel and total rows when there
// are no lines.
TEST_F(Claim1APages, PageEightFillsItsTablesToTheFormsSize)
{
    // Two parts, each with work, so that the schedules hold two.
    Part->SetNatureOfProceedings(cnpCare2010);
    Work(Part, QStringLiteral("Drafting"), 60);
    TPart* Second = NewPart(5);
    Second->SetNatureOfProceedings(cnpChildren2010);
    // Puts the second part into export part 2, so that the schedules keep it apart from the first;
    // the PartCount check below relies on it.
    Second->Options()->ExportSettings()->SetCLAIM1ExportPart(2);
    Work(Second, QStringLiteral("Hearing"), 60);
    auto V9 = MakeTemplate<TClaim1Av9>();
    const QList<int> Edges = FASEdges(*V9);
    // The table's heading row has the same edges and is left out by its word "Hearing". The lines
    // added by the test carry a date and a time but not that word, so they are counted.
    auto Count = [&](const TRTFDocument& Doc, bool Blank) {
        int n = 0;
        for (const TRTFRow& Row : RowsWith(Doc, Edges))
            if (Row.Text().isEmpty() == Blank && !Row.Text().contains(QStringLiteral("Hearing")))
                ++n;
        return n;
    };
    // Declared before Restore and therefore destroyed after it, so the installed pointer does not
    // outlive the object.
    TPartBreakOption Option;
    // Puts the previous service back from a destructor, because a failed ASSERT returns from the
    // test early and would leave this one installed for later tests.
    struct TRestore
    {
        TExportWizardOptionsService* Previous;
        ~TRestore() { InstallExportWizardOptionsService(Previous); }
    } Restore{InstallExportWizardOptionsService(&Option)};
    // A part heading is a single cell reaching version 9's right edge, 11168. The left position
    // 366 tells it from other one-cell rows of that width, and the comparison adds 1 or 0.
    auto Headings = [&](const TRTFDocument& Doc) {
        int n = 0;
        for (const TRTFRow& Row : RowsWith(Doc, {V9->FASVatCol}))
            n += Row.Left == 366;
        return n;
    };
    // The table is filled up to fourteen rows, and part headings use up some of them: 6 lines, 2
    // headings and 6 blanks, or 6 lines and 8 blanks without the break. Fifteen lines and a
    // heading already exceed that, so no blank is added.
    const struct
    {
        const char* Name;
        int Part1, Part2;
        bool Break;
        int Lines, Blank, HeadingRows;
    } Cases[] = {
        {"no lines", 0, 0, false, 0, 14, 0},
        {"two parts of three, broken", 3, 3, true, 6, 6, 2},
        {"two parts of three, not broken", 3, 3, false, 6, 8, 0},
        {"fifteen in one part", 15, 0, true, 15, 0, 1},
    };
    for (const auto& C : Cases) {
        // The page leaves the schedules at the last part's nature.
        Claim().SetSchedulesNatureOfProceedings(cnpAny);
        // Drops the lines of the previous case; without it the counts would add up from case to
        // case.
        Feed();
        ASSERT_EQ(S().PartCount(), 2);
        for (int k = 0; k < C.Part1; ++k)
            Hearing(S().ClaimPart(0), QStringLiteral("1/5/2016"));
        for (int k = 0; k < C.Part2; ++k)
            Hearing(S().ClaimPart(1), QStringLiteral("1/5/2016"));
        // Has to be set before the export, which asks the installed service.
        Option.Break = C.Break;
        const TRTFDocument Doc = Export(*V9);
        EXPECT_EQ(Count(Doc, false), C.Lines) << C.Name;
        EXPECT_EQ(Count(Doc, true), C.Blank) << C.Name;
        EXPECT_EQ(Headings(Doc), C.HeadingRows) << C.Name;
    }
    Option.Break = false;
    // Without lines: five bolt-on and ten travel rows of " ", and an empty
    // total.
    Feed();
    const TRTFDocument Doc = Export(*V9);
    EXPECT_EQ(RowsWith(Doc, {V9->BoltOnDateCol, V9->BoltOnClaimCol}).size(), 6) << "header and five";
    // One heading row and ten travel rows make eleven.
    EXPECT_EQ(RowsWith(Doc, {V9->TravelBoltOnDateCol, V9->TravelBoltOnDistanceCol, V9->TravelBoltOnClaimCol}).size(),
              11);
    // The first twelve columns are one cell here, ending at 9604, followed by the net total and
    // VAT in version 9's order.
    const QList<TRTFRow> Total = RowsWith(Doc, {V9->FASTravelCol, V9->FASTotalCol, V9->FASVatCol});
    ASSERT_EQ(Total.size(), 1);
    EXPECT_EQ(Total[0].Texts(), (QStringList{"Total", "", ""}));
}

// Uses version 8 and data texts holding braces and backslashes, which RTF would take for groups
// and control words if they were written unescaped. The parsed cells have to give back the same
// characters.
TEST_F(Claim1APages, AFinalHearingListsItsThreeBoltOnsAndDataTextStandsAsTyped)
{
    Work(Part, QStringLiteral("Drafting"), 60);
    Feed();
    // Fetched after Feed, which builds the part from the work recorded above.
    TCLAIM1Part* P = S().ClaimPart(0);
    Hearing(P, QStringLiteral("3/6/2016"));
    for (const char* Text : {"B1 - Allegations of Harm", "B2 - Lack of Understanding", "B3 - Expert Cross Examined"})
        BoltOn(P->BoltOnList(), QString::fromLatin1(Text));
    BoltOn(P->TravelBoltOnList(), QStringLiteral("Court {far} \\ away"))->SetTravelDistance(QStringLiteral("{80} \\ml"));
    Claim().SetInterest(QStringLiteral("{5%} \\par on costs"));
    auto V8 = MakeTemplate<TClaim1Av8>();
    const TRTFDocument Doc = Export(*V8);
    QStringList BoltOns;
    // Keeps the rows whose second cell looks like "B1 - ...", which passes over the heading and
    // the blank rows.
    for (const TRTFRow& Row : RowsWith(Doc, {V8->BoltOnDateCol, V8->BoltOnClaimCol}))
        if (Row.Texts()[1].startsWith(u'B') && Row.Texts()[1].contains(QStringLiteral(" - ")))
            BoltOns << Row.Texts()[1];
    EXPECT_EQ(BoltOns, (QStringList{"B1 - Allegations of Harm", "B2 - Lack of Understanding",
                                    "B3 - Expert Cross Examined"}));
    const QList<TRTFRow> Travel =
        RowsWith(Doc, {V8->TravelBoltOnDateCol, V8->TravelBoltOnDistanceCol, V8->TravelBoltOnClaimCol});
    ASSERT_GE(Travel.size(), 2);
    // Entry 0 is the heading. The distance stands before the description, and the date cell is
    // empty because the bolt-on was given none.
    EXPECT_EQ(Travel[1].Texts(), (QStringList{"", "{80} \\ml", "Court {far} \\ away"}));
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("{5%} \\par on costs")));
    // The version 8 hearing row: VAT before the total, the time in minutes.
    const QList<TRTFRow> Lines = RowsWith(Doc, FASEdges(*V8));
    ASSERT_GE(Lines.size(), 2);
    // The date was entered as 3/6/2016 and is shown with a two-digit year.
    EXPECT_EQ(Lines[1].Texts()[0], QStringLiteral("3/6/16"));
    EXPECT_EQ(Lines[1].Texts()[3], QStringLiteral("90"));
}

// Exports the form once per nature of proceedings as an ordinary case and once as a fixed-fee
// case, and compares boxes and amounts with the claim's own texts.
TEST_F(Claim1APages, PagesThreeAndFourAnswerForTheNatureOfProceedings)
{
    auto V9 = MakeTemplate<TClaim1Av9>();
    const QStringList Natures = Names({"CareAndSupervisionProceedings", "OtherPublicLawChildrenCase",
                                       "PrivateLawChildrenCase", "FinanceCase", "DomesticAbuseCase"});
    // Each of the three settings gets a different region, so the box that is ticked shows which
    // settings the page has read.
    Claim().Care2010Settings()->SetRegion(purNorth);
    Claim().OtherPublicLaw2010Settings()->SetRegion(purWales);
    Claim().Children2010Settings()->SetRegion(cprrLondon);
    const struct
    {
        const char* Name;
        uint8_t Nature;
        // Null for a nature without a box of its own; then none of the five may be ticked.
        const char* Ticked; // the nature box
        const char* Region;
        bool CareAmounts, EscapeBox;
    } Cases[] = {
        {"care", cnpCare2010, "CareAndSupervisionProceedings", "RegionNorth", true, true},
        {"other public law", cnpPublicLaw2010, "OtherPublicLawChildrenCase", "RegionWales", false, false},
        {"private law children", cnpChildren2010, "PrivateLawChildrenCase", "RegionBasedLondon", false, true},
        {"no settings", cnpNonFamily, nullptr, nullptr, false, true},
    };
    for (const auto& C : Cases) {
        Cur.Bill()->Parts()->Clear();
        // The fixture's pointer referred to a part of the list just cleared, so it is dropped
        // before the new part is made.
        Part = nullptr;
        Part = NewPart(20);
        Part->SetNatureOfProceedings(C.Nature);
        Work(Part, QStringLiteral("Drafting"), 60);
        Feed();
        // Set after Feed, as are the fixed-fee switches, so that the export sees the values of
        // this case.
        Claim().SetSchedulesNatureOfProceedings(C.Nature);
        Claim().SetFixedFeeCase(false);
        const TRTFDocument Doc = Export(*V9);
        for (const QString& Box : Natures)
            EXPECT_EQ(Doc.FindField(Box)->Checked, C.Ticked && Box == QLatin1String(C.Ticked)) << C.Name << " " << Box.toStdString();
        // The null test comes first because the last case has no region, and qstrcmp gives 0 for
        // equal texts, hence the negation.
        for (const char* Region : {"RegionMidlands", "RegionNorth", "RegionSouth", "RegionWales", "RegionBasedLondon",
                                   "RegionBasedNonLondon"})
            EXPECT_EQ(Doc.FindField(QString::fromLatin1(Region))->Checked, C.Region && !qstrcmp(Region, C.Region))
                << C.Name << " " << Region;
        // Comparing the two boxes for inequality is true when just one of them is ticked,
        // whichever it is.
        EXPECT_EQ(Doc.FindField(QStringLiteral("OtherProvidersActedYes"))->Checked
                      != Doc.FindField(QStringLiteral("OtherProvidersActedNo"))->Checked,
                  true)
            << C.Name << ": exactly one";
        EXPECT_EQ(Doc.FindField(QStringLiteral("ExceptionalCaseYes"))->Checked, C.EscapeBox) << C.Name;
        if (C.Nature != cnpCare2010)
            for (const char* Box : {"FinishHighCourt", "FinishCountyCourt", "FinishFPC"})
                EXPECT_FALSE(Doc.FindField(QString::fromLatin1(Box))->Checked) << C.Name << " " << Box;
        if (!C.Region)
            for (const char* Box : {"ChangeOfSolicitorHalfFeeYes", "ChangeOfSolicitorHalfFeeNo"})
                EXPECT_FALSE(Doc.FindField(QString::fromLatin1(Box))->Checked) << C.Name << ": no settings, " << Box;
        EXPECT_FALSE(Doc.FindField(QStringLiteral("ExceptionalCaseNo"))->Checked) << C.Name;
        EXPECT_EQ(!Claim().NetProfitLessAdvPublicStr().isEmpty(), C.CareAmounts) << C.Name;
        if (C.Nature != cnpChildren2010)
            EXPECT_TRUE(Claim().NetProfitLessAdvPrivateStr().isEmpty()) << C.Name;
        // The row is recognised by its seven edges. Two rows of the form have this shape, and the
        // amounts are expected in the first.
        const QList<TRTFRow> Care = RowsWith(Doc, {800, 3900, 4000, 6000, 6300, 8400, 10658});
        ASSERT_EQ(Care.size(), 2) << C.Name;
        EXPECT_EQ(Care[0].Texts()[3], Claim().NetProfitLessAdvPublicStr()) << C.Name;
        EXPECT_EQ(Care[0].Texts()[5], Claim().ProfitLessAdvVatPublicStr()) << C.Name;
        const QList<TRTFRow> Private = RowsWith(Doc, {1000, 4195, 6236, 6462, 8503, 11168});
        ASSERT_EQ(Private.size(), 2) << C.Name;
        EXPECT_EQ(Private[0].Texts()[2], Claim().NetProfitLessAdvPrivateStr()) << C.Name;

        // A fixed-fee case fills section C from the schedules' texts.
        Claim().SetFixedFeeCase(true);
        const TRTFDocument Fixed = Export(*V9);
        const QList<TRTFRow> Section = RowsWith(Fixed, {3571, 5500, 5896, 8050, 8220, 10204, 11168});
        ASSERT_EQ(Section.size(), 1) << C.Name;
        EXPECT_EQ(Section[0].Texts()[3], S().NetTotalStrFF()) << C.Name;
        EXPECT_EQ(Section[0].Texts()[5], S().TOtalVatStrFF()) << C.Name;
        if (C.Nature != cnpPublicLaw2010)
            EXPECT_TRUE(Fixed.FindField(QStringLiteral("ExceptionalCaseNo"))->Checked) << C.Name;
    }
    // Not a fixed-fee case: section C is empty.
    Claim().SetFixedFeeCase(false);
    const TRTFDocument Doc = Export(*V9);
    const QList<TRTFRow> Section = RowsWith(Doc, {3571, 5500, 5896, 8050, 8220, 10204, 11168});
    ASSERT_EQ(Section.size(), 1);
    // Qt treats a null and an empty QString as equal, so either passes.
    EXPECT_EQ(Section[0].Texts()[3], QString());
}

// Checks that the explanation for estimated work follows directly on the narrative, and that Legal
// Help costs are written as 1234.50 whatever the default locale, where German usage would give a
// decimal comma.
TEST_F(Claim1APages, TheNarrativeIsFollowedByThePropertyExplanationsAndLegalHelpCostsUseAPoint)
{
    Cur.Bill()->SetNarrative(QStringLiteral("Care {two} \\ children"));
    // The estimated mark on this work is what calls for the explanation set further down.
    Work(Part, QStringLiteral("Estimated work"), 60)->SetEstimated(true);
    Feed();
    Claim().SetLegalhelp(cbYes);
    Claim().SetLegalHelpCosts(kr::test::Money("1234.5"));
    auto T = MakeTemplate<TClaim1Av8>();
    TPropertyPhrase* Estimated = T->ExportOptions()->PropertyPhrases()->Estimated();
    // Makes the template use the explanation given here for the phrase.
    Estimated->SetUseLocal(true);
    Estimated->SetExplanation(QStringLiteral("(e) = {estimated}"));
    for (const char* Locale : {"en_GB.UTF-8", "de_DE.UTF-8"}) {
        const QLocale Before;
        // Five characters are the language and country: "de_DE.UTF-8" becomes "de_DE".
        QLocale::setDefault(QLocale(QString::fromLatin1(Locale).left(5)));
        const TRTFDocument Doc = Export(*T);
        // Put back before the checks, since a failing ASSERT_GE would leave the test with the
        // German default still set for later ones.
        QLocale::setDefault(Before);
        EXPECT_TRUE(Doc.Text.contains(QStringLiteral("1234.50"))) << Locale;
        const qsizetype Narrative = Doc.Text.indexOf(QStringLiteral("Care {two} \\ children"));
        ASSERT_GE(Narrative, 0);
        // The narrative has 21 characters and two line ends and a space follow, so the explanation
        // must begin at offset 24 from its start. Anything written between them would move it.
        EXPECT_EQ(Doc.Text.mid(Narrative).indexOf(QStringLiteral("(e) = {estimated}")),
                  QStringLiteral("Care {two} \\ children\n\n ").size())
            << "a paragraph break, a line break and a space, then the explanation";
    }
}

} // namespace
