// The XML electronic bill of a worked case: the whole document against a
// stored expected file and the schema, the same bytes under a comma-decimal
// locale, and each element's presence rules as table cases.

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/krxml.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/court.h"
#include "core/model/rates.h"
#include "core/model/matter.h"
#include "core/work/attendance.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "export/billmodel/tests/ebillcase.h"
#include "export/billmodel/tests/feeclaimcase.h"
#include "export/ebills/jbilltemplates.h"
#include "export/model/exportingcasepartyitem.h"
#include "reference/presets/presetentries.h"
#include "reference/presets/presetsbase.h"
#include "tests/support/testpaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace {

// The schema where the program looks for it: the build copies it into the
// data folder beside the program; a test program lives elsewhere, so it
// puts a copy where it looks.
QString SchemaFolder()
{
    const QString Folder = DefaultSchemaFolder();
    QDir().mkpath(Folder);
    const QString Target = QDir(Folder).filePath(kr::ebills::BillSchemaFileName());
    QFile::remove(Target);
    QFile::copy(kr::test::BinaryDir() + QStringLiteral("/share/karvell/ImportSchema/")
                    + kr::ebills::BillSchemaFileName(),
                Target);
    return Folder;
}

// The comment carries the day of the export; it is compared on its own.
QByteArray WithoutComment(QByteArray Bytes)
{
    const qsizetype Start = Bytes.indexOf("<!--");
    const qsizetype End = Bytes.indexOf("-->");
    if (Start >= 0 && End > Start)
        Bytes.remove(Start, End + 4 - Start);
    return Bytes;
}

class XMLBill : public TEBillCase
{
protected:
    void SetUp() override
    {
        App.SetPresets(&Presets);
        TEBillCase::SetUp();
        T = std::make_unique<TJBillXMLTemplate>(QStringLiteral("New Bill (XML E Bill)"),
                                                QStringLiteral("Electronic Bill Templates"), QString(), false, true,
                                                false, false, false, QString());
        T->ResetToDefault();
    }

    // The presets the program points at go last, after the bill and the
    // template that may still reach them.
    void TearDown() override
    {
        T.reset();
        Bill.reset();
    }

    void AddParty(const char* Name, const char* Status)
    {
        auto Line = std::make_unique<TExportingCasePartyItem>(Doc, ++Natural, Doc->CaseParties(), dtCaseParty);
        Line->SetDescription(QString::fromUtf8(Name));
        Line->SetPartyStatus(QString::fromUtf8(Status));
        Doc->CaseParties()->Append(std::move(Line));
    }

    void AddPresetCertificate(TCertificateGroup* Group, const char* Name, const char* Text, TCertificateJoin Join,
                              bool Post)
    {
        TValuePreset* Cert = Presets.Certificates().AddNew();
        Cert->SetDescription(QString::fromUtf8(Name));
        Cert->SetValue(QString::fromUtf8(Text));
        TCertificateGrouping* G = Group->CertList().AddNew();
        G->SetDescription(QString::fromUtf8(Name));
        G->SetJoin(Join);
        G->SetPostAssessment(Post);
    }

    TJBillPart* AddRef(int32_t No, const char* Description, const char* SF, const char* Vat, const char* Limit)
    {
        auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
        Ref->SetIsPartRef(true);
        Ref->SetPartNo(No);
        Ref->SetDescription(QString::fromUtf8(Description));
        Ref->SetSF(Money(SF));
        Ref->SetVatRate(Money(Vat));
        Ref->SetLimitation(Money(Limit));
        return Ref;
    }

    TJBillSchItem* AddWork(TExportWorkType Type, int32_t RefID, const char* Date, const char* Description)
    {
        TJBillSchItem* Line = NewLine(Type);
        Line->SetPartRefID(RefID);
        Line->Date()->SetDateStr(QString::fromUtf8(Date));
        Line->SetDescription(QString::fromUtf8(Description));
        return Line;
    }

    // The worked case: three parties, preset certificates, a narrative with
    // a blank line, a chronology, a legal team with counsel and a zero rate,
    // two parts, a hearing, two budget phases and one line of each kind.
    void BuildCase()
    {
        TCourt* Court = Bill->CaseDetails()->Matter()->Court();
        Court->SetCaseNo(QStringLiteral("HQ24X01234"));
        Court->SetMatterOf(QStringLiteral("the estate of A & B <deceased>"));
        Bill->CaseDetails()->SetAssessmentBasis(abIndemnity);
        AddParty("Alice Smith", "Claimant");
        AddParty("Bob Jones", "Defendant");
        AddParty("Carol Price", "");

        TCertificateGroup* Group = Presets.CertificateGroups().AddNew();
        Group->SetDescription(QStringLiteral("Inter Partes"));
        AddPresetCertificate(Group, "Accuracy", "This bill is accurate.", cjOr, false);
        AddPresetCertificate(Group, "Interest", "No interest is claimed.", cjAnd, false);
        AddPresetCertificate(Group, "Funding", "The client is funded privately.", cjOr, false);
        AddPresetCertificate(Group, "Payment", "Payment has been made.", cjOr, true);
        Doc->SetUsePresetCertificates(true);
        Doc->SetCertificateGroup(QStringLiteral("inter partes"));

        Bill->SetNarrative(QStringLiteral("  The claim arose in 2023.\r\n\r\n\tIt settled at trial.  \r\nCosts follow."));

        for (const auto& [Date, Text, Part] :
             {std::tuple{"01/02/2024", "Claim issued", "Part 1"}, std::tuple{"2024", "Trial window", ""}}) {
            auto* Line = S->Chronology()->Append(
                std::make_unique<TJBillSchItem>(S, ++Natural, S->Chronology(), dtProcSteps));
            Line->Date()->SetDateStr(QString::fromUtf8(Date));
            Line->SetDescription(QString::fromUtf8(Text));
            Line->SetPartID(QString::fromUtf8(Part));
        }

        auto* Partner = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
        Partner->SetID(QStringLiteral("AS"));
        Partner->SetName(QStringLiteral("Anne Solicitor"));
        Partner->SetStatus(QStringLiteral("Partner"));
        Partner->SetGrade(QStringLiteral("A"));
        Partner->SetRate(Money("250.5"));
        Partner->SetRateFrom(QStringLiteral("01/01/2024 to 31/12/2024"));
        auto* Counsel = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
        Counsel->SetID(QStringLiteral("JB"));
        Counsel->SetName(QStringLiteral("J Barrister"));
        Counsel->SetGrade(QStringLiteral("lc"));
        Counsel->SetCounselSF(Money("12.5"));

        AddRef(1, "Pre-issue", "0", "20", "1234.5");
        AddRef(2, "Post-issue", "15", "17.5", "0");

        auto* Hearing = S->SAC()->Append(std::make_unique<TJBillSACItem>(S, ++Natural, S->SAC(), dtProcSteps));
        Hearing->SetPartID(QStringLiteral("Part 2"));
        Hearing->Date()->SetDateStr(QStringLiteral("03/04/2024"));
        Hearing->SetDescription(QStringLiteral("CMC"));
        Hearing->SetLumpSum(Money("1500"));
        Hearing->SetCounsel(Money("750.25"));

        auto* Phase = S->BudgetPhases()->Append(
            std::make_unique<TJBillBudgetPhase>(S, ++Natural, S->BudgetPhases(), dtFiles));
        Phase->SetDescription(QStringLiteral("Pre-Action"));
        Phase->SetBudgetAmount(Money("5000"));
        auto* Unbudgeted = S->BudgetPhases()->Append(
            std::make_unique<TJBillBudgetPhase>(S, ++Natural, S->BudgetPhases(), dtFiles));
        Unbudgeted->SetDescription(QStringLiteral("Issue"));

        TJBillSchItem* Profit = AddWork(ewtProfit, 0, "05/01/2024", "Attending client");
        Profit->SetItemNo(1);
        Profit->SetFeeEarner(QStringLiteral("AS"));
        Profit->SetTime(90);
        Profit->SetEstimated(true);
        Profit->SetBudgetType(btBudgeted);
        Profit->SetPhaseCode(QStringLiteral("JE"));
        Profit->SetTaskCode(QStringLiteral("JE1"));
        Profit->SetCommunicationMethod(QStringLiteral("Face to face"));
        Profit->SetPartyName(QStringLiteral("Client"));
        TJBillSchItem* Lump = AddWork(ewtProfit, 1, "", "Fixed fee for the bundle");
        Lump->SetItemNo(2);
        Lump->SetLumpSum(Money("400"));
        TJBillSchItem* Counsel2 = AddWork(ewtCounselDisb, 1, "06/01/2024", "Counsel's fee for advice");
        Counsel2->SetCounsel(Money("1000"));
        Counsel2->SetFeeEarner(QStringLiteral("JB"));
        TJBillSchItem* Expert = AddWork(ewtExpert, 1, "07/01/2024", "Expert's report");
        Expert->SetDisbursement(Money("800"));
        Expert->SetVATAmount(Money("160"));
        TJBillSchItem* Disb = AddWork(ewtDisb, 5, "08/01/2024", "Court fee");
        Disb->SetDisbursement(Money("308"));
        TJBillSchItem* ATE = AddWork(ewtDisb, 0, "09/01/2024", "ATE premium");
        ATE->SetATEPremium(Money("2500.1"));
        for (int i = 0; i < S->FirstExportPart()->Items()->Count(); ++i)
            static_cast<TJBillSchItem*>(S->FirstExportPart()->Items()->GetItem(i))->Calculate();
    }

    QByteArray Build()
    {
        T->BuildEBill(Doc, false, false);
        return WithoutComment(T->XMLBytes());
    }

    TkrPresetsBase Presets;
    std::unique_ptr<TJBillXMLTemplate> T;
};

TEST_F(XMLBill, TheWorkedCaseEqualsItsExpectedFileAndMatchesTheSchema)
{
    BuildCase();
    const QByteArray Bytes = Build();
    QFile Expected(kr::test::TestDataDir() + QStringLiteral("/expected/workedcase.xml"));
    if (qEnvironmentVariableIsSet("KR_WRITE_EXPECTED")) {
        ASSERT_TRUE(Expected.open(QIODevice::WriteOnly));
        Expected.write(Bytes);
        Expected.close();
    }
    ASSERT_TRUE(Expected.open(QIODevice::ReadOnly)) << "no expected file";
    EXPECT_EQ(QString::fromUtf8(Bytes), QString::fromUtf8(Expected.readAll()));
    QString Reason;
    EXPECT_TRUE(ValidateXMLBytes(kr::ebills::BillSchemaFileName(), T->XMLBytes(), 
                                 kr::ebills::BillSchemaNamespace(), &Reason, SchemaFolder()))
        << Reason.toStdString();
}

// Two bill parts with fees of their own (50 % and 30 %) stated as one part
// of the e-bill: the part states the fees it claims as one percentage of its
// costs, which gives the claim's fee on them to the penny, not a penny off.
TEST_F(XMLBill, AMergedPartStatesItsPartsFeesAsOnePercentage)
{
    using namespace kr::test::feeclaims;
    const TFeeCase C{"Merged", sflEndOfBill, TLimitCell::None, TVatCell::One, false, true};
    FillBill(*Bill, C);
    bool NotClaimed = false;
    Bill->CommitExportParts(bekJBill, false);
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    const QString Xml = QString::fromUtf8(Build());
    const qsizetype Part = Xml.indexOf(QStringLiteral("<PartID>Part 2</PartID>"));
    ASSERT_GE(Part, 0) << Xml.toStdString();
    const qsizetype At = Xml.indexOf(QStringLiteral("<SuccessFee>"), Part);
    ASSERT_GE(At, 0);
    const qsizetype From = At + qsizetype(qstrlen("<SuccessFee>"));
    const Currency Percentage = StrToMoney(Xml.mid(From, Xml.indexOf(u'<', From) - From));
    const Currency Base = Costs(1) + Costs(2);
    Currency Fee;
    for (const auto& Line : Expected(C).Lines)
        Fee += Line.first;
    EXPECT_EQ(RoundMoney(kr::VatAtRate(Base, Percentage)), Fee) << Percentage.ToPlainText().toStdString();
    EXPECT_NE(Percentage, FeePercentage(0)) << "not the first part's fee alone";
}

TEST_F(XMLBill, OwnCertificatesGiveTheirOwnTextsAndNoSignatureName)
{
    BuildCase();
    Doc->SetUsePresetCertificates(false);
    TJBillCertificates* Own = Doc->CustomCertificates();
    Own->SetCertify(QStringLiteral("We certify:"));
    Own->Add(QStringLiteral("First"), QString());
    Own->Add(QStringLiteral("Second"), QStringLiteral("and"));
    Own->SetSignature(QString());
    Own->SetSignatory(QStringLiteral("A Partner"));
    Build();
    const TXmlNode Certs = T->XML().Root().FindChild("Certificates");
    ASSERT_TRUE(Certs);
    const QList<TXmlNode> List = Certs.FindChildren("Certificate");
    ASSERT_EQ(List.size(), 2);
    EXPECT_EQ(List[1].Attribute("Id"), u"1");
    EXPECT_EQ(List[1].FindChild("Conjunction").Text(), u"and");
    EXPECT_TRUE(List[0].FindChild("Conjunction"));
    EXPECT_FALSE(Certs.FindChild("SignatureName"));
    EXPECT_FALSE(Certs.FindChild("Signature"));
    EXPECT_EQ(Certs.FindChild("Signatory").Text(), u"A Partner");
    QString Reason;
    EXPECT_TRUE(ValidateXMLBytes(kr::ebills::BillSchemaFileName(), T->XMLBytes(),
                                 kr::ebills::BillSchemaNamespace(), &Reason, SchemaFolder()))
        << Reason.toStdString();
}

TEST_F(XMLBill, ACommaDecimalLocaleGivesTheSameBytes)
{
    BuildCase();
    const QByteArray Before = Build();
    const std::string Saved = std::setlocale(LC_ALL, nullptr);
    const QLocale SavedLocale;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        std::setlocale(LC_NUMERIC, "C.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray After = Build();
    QLocale::setDefault(SavedLocale);
    std::setlocale(LC_ALL, Saved.c_str());
    EXPECT_EQ(Before, After);
    EXPECT_TRUE(Before.contains("<VatRate>17.5</VatRate>"));
}

TEST_F(XMLBill, TheCommentNamesTheCaseFileWithoutItsFolderAndCannotBeEnded)
{
    const QString Text =
        TJBTemplate::CommentText(QStringLiteral("/home/clerk/Private Cases/Smith -- v Jones-"), "27/12/2026");
    EXPECT_TRUE(Text.startsWith(QStringLiteral("\r\nFrom Karvell version ")));
    EXPECT_TRUE(Text.endsWith(QStringLiteral(" on 27/12/2026. Filename: Smith - - v Jones- "))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("Private Cases")));

    // The case file's name reaches the comment through the current file; a
    // bill without one names none, and the comment still stands first.
    BuildCase();
    T->BuildEBill(Doc, false, false);
    const QByteArray Bytes = T->XMLBytes();
    const qsizetype Open = Bytes.indexOf("<!--");
    ASSERT_GT(Open, 0);
    EXPECT_LT(Bytes.indexOf("-->"), Bytes.indexOf("<x:Bill"));
    EXPECT_TRUE(Bytes.mid(Open).startsWith("<!--\r\nFrom Karvell version "));
    TXmlDocument Back;
    EXPECT_TRUE(Back.TryLoadFromBytes(Bytes));
    EXPECT_EQ(Back.Root().Name(), u"x:Bill");
}

// ---- Presence rules ---------------------------------------------------------

TEST_F(XMLBill, ABillWithoutDetailsGivesTheVatNumberAlone)
{
    TJBill Loose;
    T->BuildEBill(&Loose, false, false);
    const TXmlNode Front = T->XML().Root().FindChild("FrontSheet");
    ASSERT_TRUE(Front);
    EXPECT_EQ(Front.ChildCount(), 1);
    EXPECT_TRUE(Front.FindChild("VatNumber"));
    EXPECT_EQ(T->XML().Root().ChildCount(), 1);
}

struct TPresenceCase
{
    const char* Name;
    void (*Change)(TJBill& Doc, TkrPresetsBase& Presets, TBill& Bill);
    const char* Path;     // element names from the root, "/"-separated
    bool Present;
};

class Presence : public XMLBill, public ::testing::WithParamInterface<TPresenceCase>
{
};

TXmlNode Walk(TXmlNode Node, const QString& Path)
{
    for (const QString& Name : Path.split(QLatin1Char('/')))
        Node = Node.FindChild(Name);
    return Node;
}

TEST_P(Presence, OfTheElement)
{
    BuildCase();
    GetParam().Change(*Doc, Presets, *Bill);
    Build();
    EXPECT_EQ(bool(Walk(T->XML().Root(), QString::fromUtf8(GetParam().Path))), GetParam().Present);
    QString Reason;
    EXPECT_TRUE(ValidateXMLBytes(kr::ebills::BillSchemaFileName(), T->XMLBytes(),
                                 kr::ebills::BillSchemaNamespace(), &Reason, SchemaFolder()))
        << Reason.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Presence,
    ::testing::Values(
        TPresenceCase{"UnknownGroupHasNoCertificates",
                      [](TJBill& D, TkrPresetsBase&, TBill&) { D.SetCertificateGroup(QStringLiteral("None such")); },
                      "Certificates", false},
        TPresenceCase{"BlankNarrativeHasNoSynopsis",
                      [](TJBill&, TkrPresetsBase&, TBill& B) { B.SetNarrative(QStringLiteral(" \r\n\t\r\n")); },
                      "Synopsis", false},
        TPresenceCase{"EmptyChronologyHasNone",
                      [](TJBill& D, TkrPresetsBase&, TBill&) { D.Schedules()->Chronology()->Clear(); },
                      "Chronology", false},
        TPresenceCase{"NoPartsHaveNoWork",
                      [](TJBill& D, TkrPresetsBase&, TBill&) { D.Schedules()->Parts()->Clear(); }, "Work", false},
        TPresenceCase{"PostAssessmentOnlyStillHasCertificates",
                      [](TJBill&, TkrPresetsBase& P, TBill&) {
                          auto& List = P.CertificateGroups().Items(0)->CertList();
                          while (List.Count() > 1)
                              List.Delete(0);
                      },
                      "Certificates/Certificate", true}),
    [](const auto& Info) { return Info.param.Name; });

TEST_F(XMLBill, AttributesAndNumbering)
{
    BuildCase();
    Build();
    const TXmlNode Root = T->XML().Root();
    EXPECT_EQ(Root.Attribute("xmlns:x"), kr::ebills::BillSchemaNamespace());
    EXPECT_EQ(Root.Attribute("Type"), u"complete");
    const QList<TXmlNode> Paras = Root.FindChild("Synopsis").FindChildren("Para");
    ASSERT_EQ(Paras.size(), 3);
    EXPECT_EQ(Paras[1].Attribute("Id"), u"1");
    EXPECT_EQ(Paras[1].Text(), u"It settled at trial.");
    const QList<TXmlNode> Members = Root.FindChildren("TeamMember");
    ASSERT_EQ(Members.size(), 2);
    EXPECT_FALSE(Members[0].HasAttribute("IsCounsel"));
    EXPECT_EQ(Members[1].Attribute("IsCounsel"), u"true");
    EXPECT_FALSE(Members[1].FindChild("Rate"));
    const QList<TXmlNode> Certs = Root.FindChild("Certificates").FindChildren("Certificate");
    ASSERT_EQ(Certs.size(), 4);
    // "or" only where the print version shows it: not first in its pass,
    // and joined by "or"; the blank the phrase's bold code leaves is no
    // part of any text.
    const QStringList Conjunctions{Certs[0].FindChild("Conjunction").Text(), Certs[1].FindChild("Conjunction").Text(),
                                   Certs[2].FindChild("Conjunction").Text(), Certs[3].FindChild("Conjunction").Text()};
    EXPECT_EQ(Conjunctions, (QStringList{QString(), QString(), QStringLiteral("or"), QString()}));
    const TXmlNode Party = Root.FindChild("FrontSheet").FindChild("Party");
    EXPECT_EQ(Party.FindChild("PartyName").Text(), u"Alice Smith");
    EXPECT_EQ(Party.FindChild("PartyStatus").Text(), u"Claimant");
    EXPECT_EQ(Party.FindChild("Conjunction").Text(), u"- and -");
    EXPECT_EQ(Certs[3].Attribute("Id"), u"3");
}

TEST_F(XMLBill, ABreakingDocumentShowsTheMessageAndWritesNoFile)
{
    BuildCase();
    SchemaFolder();
    QTemporaryDir Dir;
    T->SetFilename(Dir.filePath(QStringLiteral("Bill.rtf")));
    const auto Previous = TJBTemplate::InstallBeforeSaveHook(
        [](TXmlDocument& XML) { XML.Root().FindChild("FrontSheet").AppendChild("Unknown"); });
    T->EBillExport(Doc, false, false);
    TJBTemplate::InstallBeforeSaveHook(Previous);
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath(QStringLiteral("Bill.xml"))));
    ASSERT_EQ(Prompt.Messages.size(), 1);
    const QString Message = Prompt.Messages.value(0);
    EXPECT_TRUE(Message.startsWith(
        QStringLiteral("The electronic bill could not be written: it does not match its schema.")))
        << Message.toStdString();
    EXPECT_TRUE(Message.contains(QStringLiteral("Line "))) << Message.toStdString();

    Prompt.Messages.clear();
    T->EBillExport(Doc, false, false);
    EXPECT_TRUE(QFileInfo::exists(Dir.filePath(QStringLiteral("Bill.xml"))));
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join(u'|').toStdString();
}

// The question before the XML bill is written: asked of a part only where
// what a reader works out from the XML (its one success-fee percentage on
// all the part's profit, hearings' too; its one VAT rate on what it states)
// is not what the bill claims, beyond the pence the format's one rounding
// of VAT forces, and in words true of that part.
struct TQuestionCase
{
    const char* Name;
    // Parts 2 and 3, each with a fee of its own (50 % and 30 %), part 2
    // limited and with a summarily assessed hearing, exported as one part;
    // else part 1 alone, without fee or limit.
    bool Merged;
    // Part 3 at 17.5 % (the others at 20 %).
    bool TwoRates;
};

class XMLQuestion : public XMLBill, public ::testing::WithParamInterface<TQuestionCase>
{
protected:
    // Part 1: three items of six minutes at 200.30 an hour, 20.03 each;
    // the bill's VAT on each row rounds up (4.006), on their sum down.
    // Part 2: 300 minutes at 200.00, limited to 1,100.00, with a hearing's
    // 600.00 of assessed profit; part 3: 240 minutes at 200.00.
    static constexpr int Minutes[3] = {6, 300, 240};
    static Currency Rate(int i) { return i == 0 ? Money("200.30") : Money("200"); }
    static Currency VatRate(const TQuestionCase& C, int i) { return C.TwoRates && i == 2 ? Money("17.5") : Money("20"); }
    static Currency Percentage(int i) { return i == 1 ? Money("50") : Money("30"); }
    static Currency Limit() { return Money("1100"); }
    static Currency Assessed() { return Money("600"); }

    void Fill(const TQuestionCase& C)
    {
        kr::test::feeclaims::AddFeeEarner(*Bill);
        for (int i = 0; i < 3; ++i) {
            auto* P = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
            P->SetDescription(QStringLiteral("Part %1").arg(i + 1));
            static_cast<TRates*>(P->Rates()->ItemAt(0))->Preparation()->SetAmount(Rate(i));
            P->VAT()->SetEnabled(true);
            P->VAT()->SetAmount(VatRate(C, i));
            // Part 1's items at three steps, a row of the bill each.
            for (int n = 0; n < (i == 0 ? 3 : 1); ++n) {
                TAttendanceList* List = P->Documents();
                if (i == 0) {
                    auto* Step = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
                    Step->SetProcType(stOtherAttendance);
                    Step->SetDescription(QStringLiteral("Meeting %1").arg(n + 1));
                    List = Step->Attendances();
                }
                auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
                A->SetDescription(QStringLiteral("Perusal of papers"));
                A->SetDate(QStringLiteral("12/3/2019"));
                A->SetRateClass(rcPreparation);
                A->SetFeeEarnerName(QStringLiteral("Ann Hill"));
                A->SetTime(Minutes[i]);
            }
            const bool Wanted = C.Merged ? i > 0 : i == 0;
            P->Options()->ExportSettings()->SetJBillExport(Wanted ? etSpecificPart : etNotExported);
            P->Options()->ExportSettings()->SetJBillExportPart(i == 0 ? 1 : 2);
            if (!C.Merged || i == 0)
                continue;
            auto* SF = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
            SF->SetDescription(QStringLiteral("Fee %1").arg(i));
            SF->SetPercentage(Percentage(i));
            SF->SetLocation(sflEachPart);
            P->SetSuccessFeeAssignment(Bill->SuccessFees()->Count() - 1);
            if (i == 1) {
                P->IPLimitation()->SetLimitType(ltMaximum);
                P->IPLimitation()->SetAmount(Limit());
                auto* Step = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
                Step->SetProcType(stHearingWithoutCounsel);
                Step->SetDescription(QStringLiteral("Case management conference"));
                Step->SummaryAssessmentDetails()->SetEnabled(true);
                Step->SummaryAssessmentDetails()->SetProfit(Assessed());
                Step->SummaryAssessmentDetails()->SetProfitVat(RoundMoney(kr::VatAtRate(Assessed(), Money("20"))));
            }
        }
        bool NotClaimed = false;
        Bill->CommitExportParts(bekJBill, false);
        Bill->AddWorkToJBill(NotClaimed, dtFiles);
    }

    // The questions asked on saving the built bill, answered No.
    QStringList Asked()
    {
        T->BuildEBill(Doc, false, false);
        QTemporaryDir Dir;
        T->SetFilename(Dir.filePath(QStringLiteral("Bill.rtf")));
        Prompt.Questions.clear();
        Prompt.Script({TPromptAnswer::No});
        T->SaveToFile();
        Prompt.ClearScript();
        return Prompt.Questions;
    }
};

TEST_P(XMLQuestion, IsAskedOnlyOfAPartTheXMLCannotStateNamingItsFigures)
{
    const TQuestionCase& C = GetParam();
    Fill(C);
    const QStringList Questions = Asked();
    if (!C.TwoRates) {
        // Part 1 states its 60.09 and VAT 12.02 where the bill's rows come
        // to 12.03: the one rounding of the format. The merged part: its
        // one percentage is the fees it claims over all its profit, the
        // hearing's among it, which gives the claim.
        EXPECT_TRUE(Questions.isEmpty()) << Questions.join(u'|').toStdString();
        return;
    }
    // The claim: part 2's 50 % on its costs and on the hearing's profit is
    // cut by its limit to what the limit leaves above its costs; part 3's
    // 30 % on its costs; each at its part's VAT rate.
    const auto Costs = [](int i) { return RoundMoney(Currency::FromRaw(Rate(i).Raw() * Minutes[i] / 60)); };
    const Currency Share2 = std::min(RoundMoney(kr::VatAtRate(Costs(1) + Assessed(), Percentage(1))),
                                     Limit() - Costs(1));
    const Currency Part2 = Costs(1) + Share2;
    const Currency Part3 = Costs(2) + RoundMoney(kr::VatAtRate(Costs(2), Percentage(2)));
    const Currency ClaimedVat =
        RoundMoney(kr::VatAtRate(Part2, VatRate(C, 1))) + RoundMoney(kr::VatAtRate(Part3, VatRate(C, 2)));
    // The XML states the same profit and fee, with VAT at the first part's
    // rate on all of it.
    const Currency StatedVat = RoundMoney(kr::VatAtRate(Part2 + Part3, VatRate(C, 1)));
    ASSERT_EQ(Questions.size(), 1) << Questions.join(u'|').toStdString();
    const QString Figures = QStringLiteral("Part 2: the electronic bill states £%1 and VAT £%2 where the bill "
                                           "claims £%1 and VAT £%3")
                                .arg((Part2 + Part3).ToFixedText(2), StatedVat.ToFixedText(2),
                                     ClaimedVat.ToFixedText(2));
    EXPECT_EQ(Questions.value(0), QStringLiteral("The program has detected that you are combining parts with "
                                                 "different VAT settings (")
                                      + Figures
                                      + QStringLiteral("). The electronic bill will not calculate correctly with "
                                                       "these settings. Do you want to proceed?"));
}

INSTANTIATE_TEST_SUITE_P(Cases, XMLQuestion,
                         ::testing::Values(TQuestionCase{"OnePartWithoutFeeOrLimit", false, false},
                                           TQuestionCase{"MergedFeesLimitAndHearing", true, false},
                                           TQuestionCase{"MergedAtTwoVatRates", true, true}),
                         [](const ::testing::TestParamInfo<TQuestionCase>& I) { return std::string(I.param.Name); });

} // namespace
