// The texts an export document gives its templates: the parties by their
// part in the costs, the short title, the assessment instruments, the
// certificates and main client, the firm, draftsman and file, the page
// header and footer, and the DATA fields - with data that looks like RTF
// printing as itself wherever it lands.

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/tokens.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/solicitor.h"
#include "core/framework/krlist.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingschitem.h"
#include "export/model/exportingtemplate.h"
#include "export/options/exportphrase.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// Puts a document on the case details of a new file. File, Bill and Details are borrowed pointers
// into that file and are good until TearDown lets it go; the fixture owns the document alone.
class ExportingDocumentTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file comes first, since the bill is taken from the current file and the details from
        // the bill.
        File = Current->NewFile();
        Bill = Current->Bill();
        Details = Bill->CaseDetails();
        Doc = std::make_unique<TExportingDocument>(Details);
    }
    void TearDown() override
    {
        // The document goes before the file, because it was built on case details that belong to
        // the file's bill.
        Doc.reset();
        Current->SetMyFile(nullptr);
    }

    // The party belongs to the matter's list; the pointer is returned so that a test can go on to
    // fill in its certificate or client flag. The order of calls matters, as the short title and
    // the main client go by who comes first.
    TCaseParty* AddParty(const char* Name, const char* Status, TCasePartyType Type)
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
        // An empty string leaves the date unset, which is the case the instrument test needs.
        if (*Date)
            Instrument->SetDate(Q(Date));
    }
    // The field as a template prints it: through the phrase evaluator.
    QString Printed(const char* Field, const char* Format = "")
    {
        TExportPhrase Phrase(-1);
        // The format goes in square brackets after the field name and is left out when empty.
        // CASENO alone gives |$DATA.CASENO$|, and NOCDEFCOSTSCERTCOSTS with xx.oo gives
        // |$DATA.NOCDEFCOSTSCERTCOSTS[xx.oo]$|.
        Phrase.SetPhrase(Q("|$DATA.%1%2$|").arg(Q(Field), *Format ? Q("[") + Q(Format) + Q("]") : QString()));
        TkrObjTokenData Data(Doc.get());
        return EvaluatePhrase(&Template, &Phrase, &Data);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TTestKarvell Karvell;
    TFile* File = nullptr;
    TBill* Bill = nullptr;
    TCaseDetails* Details = nullptr;
    std::unique_ptr<TExportingDocument> Doc;
    TExportingTemplate Template{Q("T"), QString(), QString(), true, false, false, false, false, QString()};
};

// Parties on one side that share a status, whatever its capitals, become one plural in the first
// one's spelling: Claimant and claimant give "the Claimants". Different statuses are listed one by
// one.
TEST_F(ExportingDocumentTexts, PartiesByTheirPartInTheCosts)
{
    AddParty("Ann", "Claimant", cptReceiving);
    AddParty("Bea", "claimant", cptReceiving);
    AddParty("Cal", "first defendant", cptPaying);
    AddParty("Dan", "second defendant", cptPaying);
    // Eve has no status. She is left out of both the paying phrase and the paying names, since
    // others on her side have one, whereas Fay, the sole protected party, is given by name.
    AddParty("Eve", "", cptPaying);
    AddParty("Fay", "", cptProtected);
    EXPECT_EQ(Doc->ReceivingParties(), Q("the Claimants"));
    EXPECT_TRUE(Doc->MultiReceivingParties());
    // The singular and multiple forms take turns: with several receiving parties the singular is
    // empty, which lets a template carry both wordings.
    EXPECT_EQ(Doc->ReceivingPartiesSingular(), QString());
    EXPECT_EQ(Doc->ReceivingPartiesMultiple(), Q("the Claimants"));
    EXPECT_EQ(Doc->ReceivingPartiesBrief(), Q("Claimants"));
    EXPECT_EQ(Doc->PayingParties(), Q("the first defendant and the second defendant"));
    EXPECT_EQ(Doc->PayingPartiesPossessive(), Q("the first defendant's and the second defendant's"));
    EXPECT_EQ(Doc->PayingPartiesNames(), Q("Cal and Dan"));
    EXPECT_EQ(Doc->ProtectedParties(), Q("Fay"));
    // Paying side first, each side by its first name, with "& ors." when more than one party
    // stands there. Eve counts here even without a status.
    EXPECT_EQ(Doc->ShortPartiesPR(), Q("Cal & ors. -v- Ann & ors."));
}

// The statement of truth of an N260 reads as a sentence whether the case
// has one receiving party, several or none.
TEST_F(ExportingDocumentTexts, TheStatementOfTruthNamesWhoIsLiable)
{
    TExportPhrase Truth(-1);
    Truth.SetSimpleText(Q("the costs which"));
    Truth.SetSimpleText2(Q("liable to pay."));
    // Bars divide the phrase into parts, and a part whose field is empty is dropped together with
    // its fixed words. Of the "is" and "are" parts just one survives, so the verb agrees with the
    // parties.
    Truth.SetPhrase(Q("|$SIMPLETEXT$ ||$DATA.ReceivingPartiesSingular$ is ||$DATA.ReceivingPartiesMultiple$ are ||$SIMPLETEXT2$|"));
    // Hides the fixture's Printed and evaluates again on each call, so parties added between the
    // checks are taken into account.
    const auto Printed = [&] {
        TkrObjTokenData Data(Doc.get());
        return EvaluatePhrase(&Template, &Truth, &Data);
    };
    // With no receiving party in the case the singular form falls back on a general wording, so
    // the sentence still has a subject.
    EXPECT_EQ(Printed(), Q("the costs which the receiving party is liable to pay."));
    AddParty("Ann", "Claimant", cptReceiving);
    EXPECT_EQ(Printed(), Q("the costs which the Claimant is liable to pay."));
    AddParty("Bea", "Claimant", cptReceiving);
    EXPECT_EQ(Printed(), Q("the costs which the Claimants are liable to pay."));
}

// The number follows the wording as well as the count: one party called Executors is treated as
// several, and its possessive takes a bare apostrophe.
TEST_F(ExportingDocumentTexts, OneReceivingPartyWithAPluralStatusIsMultiple)
{
    AddParty("Estate", "Executors", cptReceiving);
    EXPECT_EQ(Doc->ReceivingPartiesPossessive(), Q("the Executors'"));
    EXPECT_TRUE(Doc->MultiReceivingParties());
    // A party with no part in the costs must not affect the receiving side, even with the same
    // status.
    AddParty("Gus", "Executors", cptNone);
    EXPECT_EQ(Doc->ReceivingParties(), Q("the Executors"));
}

TEST_F(ExportingDocumentTexts, CasePartyLinesFollowTheMatter)
{
    AddParty("Opp", "Defendant", cptPaying);
    TCaseParty* Client = AddParty("Ann", "Claimant", cptReceiving);
    Client->CLSFundingCertificate()->SetCertificateNumber(Q("C1"));
    Doc->Clear();
    Doc->AddCaseParties(Details); // not a bill: nothing happens
    EXPECT_EQ(Doc->CasePartyCount(), 0);
    Doc->AddCaseParties(Bill);
    Doc->AddCaseParties(Bill); // afresh, not twice over
    ASSERT_EQ(Doc->CasePartyCount(), 2);
    const TExportingCasePartyItem* Line = Doc->CasePartyLine(1);
    EXPECT_EQ(Line->Description(), Q("Ann"));
    EXPECT_EQ(Line->PartyStatus(), Q("Claimant"));
    EXPECT_EQ(Line->LACertNo(), Q("C1"));
    // Ann is a receiving party in the matter, but her line does not carry that over and stays at
    // none.
    EXPECT_EQ(Line->CasePartyType(), cptNone);
    EXPECT_EQ(Line->ParentObject(), Doc.get());
    // Neighbouring lines have consecutive natural orders. The check compares the two instead of
    // fixing a number, so it does not depend on where the numbering starts.
    EXPECT_EQ(Doc->CasePartyLine(0)->NaturalOrder() + 1, Line->NaturalOrder());
    EXPECT_EQ(Doc->CasePartyNotes(1), nullptr);
    // One past the last line gives null, not an error, so a caller must test the pointer.
    EXPECT_EQ(Doc->CasePartyLine(2), nullptr);
    Doc->Clear();
    EXPECT_EQ(Doc->CasePartyCount(), 0);
}

// A document whose parts replace or extend the bill's narrative.
class NarratedDocument final : public TExportingDocument
{
public:
    using TExportingDocument::TExportingDocument;
    // Plain switches read by the overrides below, so a test can change the answers between two
    // calls of Narrative.
    bool Appends = false, Replaces = false;
    bool HasAppendedPartNarratives() override { return Appends; }
    bool PartNarrativesReplaceNarrative() override { return Replaces; }
    QString ReplacingPartNarratives() override { return Q("replacing"); }
    QString AppendedPartNarratives() override { return Q("appended"); }
};

// Appended text follows the bill's narrative after a blank line, or stands alone when the bill has
// none. Replacing text wins over both, even while appending is still switched on.
TEST_F(ExportingDocumentTexts, NarrativeOfTheBillAndItsParts)
{
    NarratedDocument D(Details);
    EXPECT_EQ(D.Narrative(), QString());
    D.Appends = true;
    EXPECT_EQ(D.Narrative(), Q("appended"));
    Bill->SetNarrative(Q("The bill"));
    EXPECT_EQ(D.Narrative(), Q("The bill\r\n\r\nappended"));
    D.Replaces = true;
    EXPECT_EQ(D.Narrative(), Q("replacing"));
}

// The bill itself comes to nothing here, so the sums show the fees alone: 100 for the court fee,
// and 20 plus 5.50, that is 2550 pence, for the default costs.
TEST_F(ExportingDocumentTexts, NoticeOfCommencementAmounts)
{
    Details->SetNOCCourtFee(Currency::FromPounds(100));
    Details->SetNOCDefCostsCertFee(Currency::FromPounds(20));
    Details->SetNOCDefCostsCertCosts(Currency::FromPence(550));
    EXPECT_EQ(Doc->NOCBillPlusCourtFee(), Currency::FromPounds(100));
    EXPECT_EQ(Doc->NOCBillPlusDefaultCosts(), Currency::FromPence(2550));
    // The format xx.oo gives two decimals and no currency sign, whether the method is called
    // directly or reached through a template.
    EXPECT_EQ(Doc->NOCCourtFee(nullptr, Q("xx.oo"), 0), Q("100.00"));
    EXPECT_EQ(Printed("NOCDEFCOSTSCERTCOSTS", "xx.oo"), Q("5.50"));
    EXPECT_EQ(Printed("NOCBILLPLUSDEFAULTCOSTS", "xx.oo"), Q("25.50"));
}

// "& ors." is decided for each side on its own: two paying parties get it, the single receiving
// party does not.
TEST_F(ExportingDocumentTexts, ShortTitleNamesTheFirstOfEachSide)
{
    AddParty("A", "Defendant", cptPaying);
    AddParty("B", "Defendant", cptPaying);
    AddParty("C", "Claimant", cptReceiving);
    EXPECT_EQ(Doc->ShortPartiesPR(), Q("A & ors. -v- C"));
    EXPECT_EQ(Doc->MultiReceivingParties(), false);
    EXPECT_EQ(Doc->ReceivingPartiesSingular(), Q("the Claimant"));
}

// An undated instrument keeps the word "dated" followed by twenty spaces, so a date can be written
// in on paper. Commas part the items, with "and" before the last.
TEST_F(ExportingDocumentTexts, InstrumentsWithoutADateLeaveRoomForOne)
{
    AddInstrument("Order X", "01/02/2023");
    AddInstrument("Order Y", "");
    AddInstrument("Order Z", "03/04/2023");
    EXPECT_EQ(Doc->AssessmentAuthoritiesCount(), 3);
    EXPECT_EQ(Doc->AssessmentAuthoritiesStr(nullptr, Q("dd/mm/yyyy")),
              Q("the Order X dated 01/02/2023, the Order Y dated") + QString(20, u' ')
                  + Q(" and the Order Z dated 03/04/2023"));
}

// The opponent is added first, so the main client must be found as the first party marked as a
// client, not simply the first party.
TEST_F(ExportingDocumentTexts, CertificatesAndTheMainClient)
{
    AddParty("Opp", "Defendant", cptPaying);
    TCaseParty* First = AddParty("Ann Smith", "Claimant", cptReceiving);
    First->SetIsClient(true);
    First->SetFirstName(Q("Ann"));
    First->CLSFundingCertificate()->SetCertificateNumber(Q("C1"));
    First->CLSFundingCertificate()->SetCCMSNumber(Q("300"));
    // The certificate's date comes from its issue item. There is no emergency item, which is why
    // the emergency date below is empty, and Bob has no items, so the list of dates has one line.
    auto* Issue = static_cast<TCLSFundingItem*>(First->CLSFundingCertificate()->FundingItems()->Add(nullptr, -1));
    Issue->SetItemType(cftIssue);
    Issue->SetDate(Q("05/06/2020"));
    TCaseParty* Second = AddParty("Bob", "Claimant", cptReceiving);
    Second->SetIsClient(true);
    Second->CLSFundingCertificate()->SetCertificateNumber(Q("C2"));
    Second->CLSFundingCertificate()->SetApportionment(Currency::FromPounds(50));

    EXPECT_EQ(Doc->PrincipalClient(), First);
    EXPECT_EQ(Doc->MainClientName(), Q("Ann Smith"));
    // The opponent is no client; the clients stand one a line.
    EXPECT_EQ(Doc->ClientNames(), Q("Ann Smith\r\nBob"));
    EXPECT_EQ(TExportingDocument(nullptr).ClientNames(), QString());
    EXPECT_EQ(Doc->MainClientFirstName(), Q("Ann"));
    // With both numbers present the CCMS number leads and the certificate number follows in
    // brackets; Bob has just C2, which prints bare.
    EXPECT_EQ(Doc->MainClientCLSFundingCertificateNo(), Q("300 (C1)"));
    EXPECT_EQ(Doc->MainClientCCMSCertificateNo(), Q("300"));
    EXPECT_EQ(Doc->CertificateNos(), Q("300 (C1)\r\nC2"));
    // The list without the main client adds the apportionment in brackets, 50 for Bob.
    EXPECT_EQ(Doc->NonMainCertificateNos(), Q("C2 (50)"));
    EXPECT_EQ(Doc->CertificateDates(Q("dd/mm/yyyy")), Q("05/06/2020"));
    EXPECT_EQ(Doc->CertificateDate(Q("dd/mm/yyyy")), Q("05/06/2020"));
    EXPECT_EQ(Doc->EmergencyCertificateDate(), QString());
    EXPECT_TRUE(Doc->CertificateDetailsStr(nullptr, Q("dd/mm/yyyy")).contains(Q("No. 300 (C1)")));
}

// A document with no case details above it must answer with empty text, zero or false instead of
// following a null pointer. The header, footer and condition are asked with a null template as
// well.
TEST_F(ExportingDocumentTexts, WithoutCaseDetailsEverythingIsEmpty)
{
    TExportingDocument Loose;
    EXPECT_EQ(Loose.CourtName(), QString());
    EXPECT_EQ(Loose.ReceivingParties(), QString());
    EXPECT_EQ(Loose.MainClientName(), QString());
    EXPECT_EQ(Loose.SolicitorName(), QString());
    EXPECT_EQ(Loose.AssessmentAuthoritiesCount(), 0);
    EXPECT_EQ(Loose.ClaimantCount(), 0);
    EXPECT_EQ(Loose.NOCBillPlusCourtFee(), Currency());
    EXPECT_EQ(Loose.BillHeaderTop(nullptr, QString()), QString());
    EXPECT_EQ(Loose.BillFooter(nullptr, QString()), QString());
    EXPECT_FALSE(Loose.EvaluateExportCondition(nullptr, Q("IsCLS")));
}

TEST_F(ExportingDocumentTexts, FirmDraftsmanAndFile)
{
    TSolicitorFirm* Firm = File->Solicitor();
    Firm->SetName(Q("Firm LLP"));
    Firm->SetAddress1(Q("1 High St"));
    Firm->SetPostCode(Q("AB1 2CD"));
    Firm->SetDX(Q("DX 1"));
    Firm->SetSupplierNo(1, Q("0A"));
    Firm->SetSupplierNo(2, Q("123"));
    // Address lines that were not set leave no blank line behind. The service address puts the
    // firm's name above and the DX below.
    EXPECT_EQ(Doc->SolicitorAddress(), Q("1 High St\r\nAB1 2CD"));
    EXPECT_EQ(Doc->ServiceAddress(), Q("Firm LLP\r\n1 High St\r\nAB1 2CD\r\nDX 1"));
    // The account number is the two supplier parts run together, 0A and 123.
    EXPECT_EQ(Doc->LAAAccountno(), Q("0A123"));
    // A dotted field gives a row of ellipsis characters to write on when the value is missing:
    // five for the status, and twelve for the name in a later test.
    EXPECT_EQ(Doc->TranslateDataObj(&Template, {}, {}, Q("DATA"), Q("SOLICITORSTATUSDOT"), {}).Text(),
              QString(5, QChar(0x2026)));

    Karvell.Options().SetDraftsmansInitials(Q("JD"));
    // Asked before the file has a name, so the reference is the initials alone; once there is a
    // name, a slash and the name without folder or extension follow.
    EXPECT_EQ(Doc->DraftsmanRef(), Q("JD"));
    File->SetFilename(Q("/cases/Smith v Jones.kvl"));
    EXPECT_EQ(Doc->FileName(), Q("/cases/Smith v Jones.kvl"));
    EXPECT_EQ(Doc->FileNameID(), Q("Smith v Jones"));
    EXPECT_EQ(Doc->DraftsmanRef(), Q("JD/Smith v Jones"));

    Karvell.SetNow(45000.5); // 15 March 2023, noon
    EXPECT_EQ(Doc->DateOfExport(Q("dd/mm/yyyy")), Q("15/03/2023"));
}

TEST_F(ExportingDocumentTexts, PageHeaderAndFooterPieces)
{
    // With no piece placed in it the header is not empty but holds two RTF non-breaking spaces,
    // while the footer is empty.
    EXPECT_EQ(Doc->BillHeaderTop(&Template, QString()), Q("{\\ql\\f0\\fs12 \\~\\~}"));
    EXPECT_EQ(Doc->BillFooter(&Template, QString()), QString());

    File->SetFilename(Q("/cases/Bill.kvl"));
    Doc->SetHeaderFooterFilename(hftHeader);
    EXPECT_EQ(Doc->BillHeaderTop(&Template, QString()), Q("{\\ql\\f0\\fs12  Bill}"));

    Karvell.Options().SetDraftsmansFirm(Q("Costs Co"));
    Karvell.Options().SetDraftsmansInitials(Q("JD"));
    Doc->SetHeaderFooterCoName(hftHeader);
    Doc->SetHeaderFooterRef(hftHeader);
    Doc->SetHeaderFooterPageNo(hftHeader);
    // The firm, the reference and the file name share one small line, and the page number gets a
    // centred paragraph of its own. The slash between reference and file name appears as \'2f, its
    // escaped form.
    EXPECT_EQ(Doc->BillHeader(&Template, QString()),
              Q("{\\ql\\f0\\fs12 Costs Co JD\\'2f Bill}\\par\\qc {\\f0\\fs22  - \\chpgn  -}"));

    // Moving the two pieces takes them to the footer without bringing the firm or file name along.
    // The page number now comes before the reference.
    Doc->SetHeaderFooterPageNo(hftFooter);
    Doc->SetHeaderFooterRef(hftFooter);
    EXPECT_EQ(Doc->BillFooter(&Template, QString()),
              Q("\\qr\\f0{\\fs12 \\qc {\\f0\\fs22  - \\chpgn  -\\par }JD}"));
}

TEST_F(ExportingDocumentTexts, DataFieldsAndConditions)
{
    Details->Matter()->Court()->SetCaseNo(Q("HC123"));
    AddParty("C", "Claimant", cptReceiving);
    EXPECT_EQ(Printed("CASENO"), Q("HC123"));
    EXPECT_EQ(Printed("RECEIVINGPARTIESSINGULAR"), Q("the Claimant"));
    // The page field alone shows nothing until the page is drawn, so the
    // evaluator drops a phrase of it; the answer itself is the field.
    EXPECT_EQ(Doc->TranslateDataObj(&Template, {}, {}, Q("DATA"), Q("PAGEFIELD"), {}).Text(), Q("\\chpgn "));
    // Asked directly, the field name must be in capitals; a lower-case name gives nothing.
    // Conditions are looser: "iscls" is understood below.
    EXPECT_TRUE(Doc->TranslateDataObj(&Template, {}, {}, Q("DATA"), Q("caseno"), {}).IsEmpty());
    EXPECT_EQ(Doc->TranslateDataObj(&Template, {}, {}, Q("DATA"), Q("SOLICITORNAMEDOT"), {}).Text(),
              QString(12, QChar(0x2026)));
    EXPECT_TRUE(Doc->EvaluateExportCondition(&Template, Q("iscls")));
    EXPECT_FALSE(Doc->EvaluateExportCondition(&Template, Q("IsIP")));
    EXPECT_FALSE(Doc->EvaluateExportCondition(&Template, Q("IsCLSandIP")));
}

// Backslashes and braces in the data must print as themselves: escaped
// once on the way into the RTF, in every field that carries data.
TEST_F(ExportingDocumentTexts, RTFCharactersInTheDataPrintVerbatim)
{
    const QString Raw = Q("a\\b{c}");
    // Backslash, { and } become \'5c, \'7b and \'7d. Escaping twice would turn the new backslashes
    // into \'5c as well, so an exact match proves that it happened once.
    const QString Escaped = Q("a\\'5cb\\'7bc\\'7d");
    AddInstrument("Order \\{1}", "");
    Details->Matter()->Court()->SetCaseNo(Raw);
    TCaseParty* Client = AddParty("Ann", "Claimant", cptReceiving);
    Client->SetIsClient(true);
    Client->CLSFundingCertificate()->SetCertificateNumber(Raw);
    auto* Issue = static_cast<TCLSFundingItem*>(Client->CLSFundingCertificate()->FundingItems()->Add(nullptr, -1));
    Issue->SetItemType(cftIssue);
    Issue->SetDate(Q("05/06/2020"));
    File->Solicitor()->SetName(Raw);
    Karvell.Options().SetDraftsmansFirm(Raw);
    Karvell.Options().SetDraftsmansInitials(Raw);
    // The backslash is part of the file name here. The footer below expects the whole of it, so
    // the folder must be cut off at the forward slash.
    File->SetFilename(Q("/cases/") + Raw + Q(".kvl"));

    EXPECT_EQ(Printed("CASENO"), Escaped);
    EXPECT_EQ(Printed("SOLICITORNAME"), Escaped);
    EXPECT_EQ(Printed("ASSESSMENTAUTHORITIES"), Q("the Order \\'5c\\'7b1\\'7d dated") + QString(20, u' '));
    // From here on this local text hides the fixture's Details, so anything to be set on the case
    // must come before it.
    const QString Details = Printed("CLSFUNDINGCERTDETAILS");
    EXPECT_TRUE(Details.contains(Escaped)) << Details.toStdString();
    // The certificate text has other words around the number, so the test looks for the escaped
    // form and for the absence of the raw one.
    EXPECT_FALSE(Details.contains(Raw));

    Doc->SetHeaderFooterCoName(hftHeader);
    Doc->SetHeaderFooterRef(hftFooter);
    Doc->SetHeaderFooterFilename(hftFooter);
    // The firm alone is in the header, and the reference and file name in the footer, so each of
    // the three sources is seen to be escaped.
    EXPECT_EQ(Printed("BILLHEADER"), Q("{\\ql\\f0\\fs12 ") + Escaped + Q("}"));
    EXPECT_EQ(Printed("BILLFOOTER"), Q("\\qr\\f0{\\fs12 ") + Escaped + Q("\\'2f ") + Escaped + Q("}"));
}

} // namespace
