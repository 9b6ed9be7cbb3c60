// The work of a bill's parts written as work-data XML: the elements of each
// version, the location codes and activity texts, the schema check before
// the save, the count message after it, the lump sums an early version
// cannot carry, and the file read back by the program's own import in
// every version.

#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/framework/krxml.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "import/cmsio.h"
#include "import/tests/quietimportui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

namespace {

// The argument is in pence, in spite of the function's name: Pounds(450) is 4.50 and Pounds(40000)
// is 400.00.
Currency Pounds(int64_t Pence) { return Currency::FromPence(Pence); }

// Each test gets a fresh case with one empty bill, a prompt that collects messages in place of
// showing them, and a temporary folder. The helpers build work through the same lists the program
// uses, and the tests then drive a TCMSIO over it, comparing either the bytes, the file or the
// messages.
class WorkOutput : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterEditorsDataClasses();
        // The current case is a global pointer, so the earlier one is kept and put back in
        // TearDown. Without that the pointer would still lead to Cur after the fixture is
        // destroyed.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        // Taken after NewFile and held as a plain pointer. The fixture does not refresh it, so a
        // test that starts another file must fetch the bill again.
        Bill = Cur.Bill();
        // A fatal failure in SetUp keeps the test body from running, so no test has to check the
        // folder again.
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override { InstallCurrent(Previous); }

    // The new part is made current in two places, the index held by the list of parts and the part
    // held by the current case. Both must be set together, or the two would name different parts.
    TPart* NewPart()
    {
        // Add is given no object and hands back the one now in the list, so the list makes the
        // item and the cast only names its type.
        auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        Bill->Parts()->SetCurrentItemIndex(Bill->Parts()->IndexOf(Part));
        Cur.SetPart(Part);
        return Part;
    }
    // Attendances refer to a fee earner by index, not by name. The tests add one fee earner first
    // and then use index 0, which is how "Smith" comes to stand in the written hearing.
    TFeeEarner* NewFeeEarner(const char* Name)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QString::fromUtf8(Name));
        return FE;
    }
    // The date is the same for every attendance, so tests must tell items apart by description or
    // position. Minutes may be 0, as for an item that carries a lump sum.
    static TAttendance* AddAtt(TAttendanceList* List, const char* Description, int Minutes)
    {
        auto* Att = static_cast<TAttendance*>(List->Add(nullptr, -1));
        Att->SetDate(QStringLiteral("01/02/2024"));
        Att->SetDescription(QString::fromUtf8(Description));
        Att->SetTime(Minutes);
        return Att;
    }
    // Both amounts are in pence. The fare added with 450 and 90 is written as "4.50" and "0.90".
    static TDisbursement* AddDisb(TDisbursementList* List, const char* Description, int64_t Pence, int64_t VatPence)
    {
        auto* Disb = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        Disb->SetInvoiceDateStr(QStringLiteral("03/02/2024"));
        Disb->SetDescription(QString::fromUtf8(Description));
        Disb->SetAmount(Pounds(Pence));
        Disb->SetVAT(Pounds(VatPence));
        return Disb;
    }
    // A part with a party-work letter, a long e-mail, a step attendance with
    // an embedded fare, a lump sum, and a costs disbursement.
    TPart* FillPart()
    {
        // The result is four attendances (hearing, bundle, letter, long e-mail) and two
        // disbursements (fare, copying). As the fare hangs on the hearing, these six make only
        // five work items. Tests rely on these numbers and on the descriptions, so a change here
        // reaches their expectations.
        NewFeeEarner("Smith");
        auto* Party = static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1));
        Party->SetDescription(QStringLiteral("Acme Ltd"));
        TPart* Part = NewPart();
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDescription(QStringLiteral("Hearing"));
        TAttendance* Hearing = AddAtt(Step->Attendances(), "Attending hearing", 95);
        // Points at the fee earner added at the start, who must therefore exist by now.
        Hearing->SetWorkAssignmentIndex(0);
        Hearing->SetTaskCode(QStringLiteral("JA10"));
        Hearing->SetActivityCode(QStringLiteral("A101"));
        AddDisb(Hearing->Disbursements(), "Fare", 450, 90);
        // No minutes, only a sum of 400.00. This is the one lump sum in the part, hence the "1
        // lump sums" in the message of the versions that leave it out.
        TAttendance* Fixed = AddAtt(Part->Documents(), "Bundle", 0);
        Fixed->SetLumpSum(Pounds(40000));
        // No party work is added here: the part is expected to have an entry for the party
        // already, which is why the party goes into the bill before the part is made.
        auto* PW = static_cast<TPartyWork*>(Part->PartyWork()->GetItem(0));
        AddAtt(PW->StandardLetters(), "Letter to Acme", 6);
        AddAtt(PW->LongEmails(), "Long e-mail to Acme", 30);
        AddDisb(Part->CostsDisbs(), "Copying for the bill", 1234, 0);
        return Part;
    }

    QString File(const char* Name) const { return Dir.filePath(QString::fromUtf8(Name)); }
    // A file that cannot be opened gives the same empty array as an empty file. Callers compare
    // with real content, so either case fails their checks.
    static QByteArray Read(const QString& Name)
    {
        QFile F(Name);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
    // The work items of an output, in order.
    static QList<TXmlNode> Items(TXmlDocument& Doc)
    {
        QList<TXmlNode> Result;
        // Each child of the block is a wrapper, and the list takes the wrapper's first child, the
        // attendance or disbursement itself. An embedded disbursement is not listed, as it lies
        // deeper, inside its attendance.
        TXmlNode Block = Doc.Root().FindChild(u"x:WorkBlock");
        for (TXmlNode w = Block.FirstChild(); w; w = w.NextSibling())
            Result.append(w.FirstChild());
        return Result;
    }

    // Members are built in this order and destroyed in reverse, so the application object stands
    // before the prompt, the windows and the case, and outlasts them all.
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TQuietImportUI Windows;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TBill* Bill = nullptr;
    QTemporaryDir Dir;
};

} // namespace

// No part exists and none is chosen for output, yet the output succeeds: an empty selection is a
// valid document, not an error.
TEST_F(WorkOutput, NoPartGivesAnEmptyBlockAndZeroCountsAfterTheFileExists)
{
    TCMSIO Out;
    Out.SetOutputFileName(File("none.xml"));
    Out.SetVersion(ifv23);
    ASSERT_TRUE(Out.OutputAsXML()) << Prompt.Messages.join(u'|').toStdString();
    // Exactly one message: the count is given even when both numbers are zero, and nothing else is
    // said.
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_EQ(Prompt.Messages[0], QStringLiteral("0 Attendances and 0 Disbursements written to file ") + File("none.xml"));
    const QByteArray Bytes = Read(File("none.xml"));
    EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>")) << Bytes.left(60).toStdString();
    EXPECT_TRUE(Bytes.contains("<!--Karvell Output-->"));
    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes);
    EXPECT_EQ(Doc.Root().Name(), QStringLiteral("FilePackage"));
    EXPECT_EQ(Doc.Root().Attribute(u"PackageName"), QStringLiteral("CMS File for Karvell 6"));
    EXPECT_EQ(Doc.Root().Attribute(u"schemaLocation"),
              QStringLiteral("http://www.karvell.co.uk/ImportSchema/CMS_Data_2.3.xsd"));
    // This attribute also proves that the block is there, so that the child count of 0 below means
    // an empty block and not a missing one.
    EXPECT_EQ(Doc.Root().FindChild(u"x:WorkBlock").Attribute(u"xmlns:x"),
              QStringLiteral("http://www.karvell.co.uk/ImportSchema"));
    EXPECT_EQ(Doc.Root().FindChild(u"x:WorkBlock").ChildCount(), 0);
}

// The bill is filled once and written afresh by a new TCMSIO for each row, so differences between
// rows come from the version alone. The document is taken as bytes; no file name is set.
TEST_F(WorkOutput, EachVersionWritesItsElementsLocationsAndActivities)
{
    FillPart();
    // A null pointer in either text means that the element must be absent, which is a stricter
    // demand than an empty text.
    struct Case
    {
        TImportFileVersion Version;
        // Long e-mail's location, the letter's "Activity" (empty: none).
        const char* LongEmailLocation;
        const char* LetterActivity;
        bool HasPartyAndLocation, HasLumpSum, HasEntryNo, HasCMSActivity;
    };
    // Reading down the rows shows what each version brings. 1.1 adds party and location but files
    // the long e-mail under PW_ATT; 2.0 gives it PW_LEO; 2.1 replaces Activity by CMSActivity and
    // the codes; 2.2 adds EntryNo; 2.3 and Custom add LumpSum.
    const Case Cases[] = {
        {ifv10, nullptr, "Letter Out - Acme Ltd", false, false, false, false},
        {ifv11, "PW_ATT", "Letter Out - Acme Ltd", true, false, false, false},
        {ifv20, "PW_LEO", "Letter Out - Acme Ltd", true, false, false, false},
        {ifv21, "PW_LEO", nullptr, true, false, false, true},
        {ifv22, "PW_LEO", nullptr, true, false, true, true},
        {ifv23, "PW_LEO", nullptr, true, true, true, true},
        {ifvCustom, "PW_LEO", nullptr, true, true, true, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(TCMSIO::VersionText(C.Version).toStdString());
        TCMSIO Out;
        Out.AddOutputPart(0);
        Out.AddOutputPart(7); // no such part: skipped
        Out.SetVersion(C.Version);
        TXmlDocument Doc;
        Doc.LoadFromBytes(Out.OutputXMLBytes());
        const QList<TXmlNode> Written = Items(Doc);
        // Step attendance, step disbursements (none), the party's letter
        // lists in table order, documents, costs disbursement.
        ASSERT_EQ(Written.size(), 5);
        // Four attendances and two disbursements against five items: the counters include the
        // fare, which has no work item of its own.
        EXPECT_EQ(Out.AttendanceCount(), 4);
        EXPECT_EQ(Out.DisbursementCount(), 2) << "the embedded fare counts";
        // The long e-mail comes before the letter although FillPart adds it later: the order is
        // that of the lists, not of entry. Index 3 is the bundle, which this test does not look
        // at.
        const TXmlNode Hearing = Written[0], Email = Written[1], Letter = Written[2], Costs = Written[4];
        EXPECT_EQ(Email.FindChild(u"Description").Text(), QStringLiteral("Long e-mail to Acme"));
        EXPECT_EQ(Letter.FindChild(u"Description").Text(), QStringLiteral("Letter to Acme"));
        if (C.LongEmailLocation)
            EXPECT_EQ(Email.FindChild(u"Location").Text(), QString::fromUtf8(C.LongEmailLocation));
        else
            EXPECT_FALSE(Email.FindChild(u"Location"));
        EXPECT_EQ(bool(Letter.FindChild(u"Party")), C.HasPartyAndLocation);
        if (C.LetterActivity)
            EXPECT_EQ(Letter.FindChild(u"Activity").Text(), QString::fromUtf8(C.LetterActivity));
        else
            EXPECT_FALSE(Letter.FindChild(u"Activity"));
        EXPECT_EQ(bool(Letter.FindChild(u"CMSActivity")), C.HasCMSActivity);
        // The letter has no lump sum set, so this shows that versions with the element write it
        // for ordinary items too.
        EXPECT_EQ(bool(Letter.FindChild(u"LumpSum")), C.HasLumpSum);
        EXPECT_EQ(bool(Letter.FindChild(u"EntryNo")), C.HasEntryNo);
        EXPECT_EQ(Hearing.FindChild(u"Time").Text(), QStringLiteral("95"));
        EXPECT_EQ(Hearing.FindChild(u"FeeEarner").Text(), QStringLiteral("Smith"));
        const TXmlNode Fare = Hearing.FindChild(u"EmbeddedWorkItem").FindChild(u"Disbursement");
        ASSERT_TRUE(Fare);
        EXPECT_EQ(Fare.FindChild(u"Amount").Text(), QStringLiteral("4.50"));
        EXPECT_EQ(Fare.FindChild(u"VAT").Text(), QStringLiteral("0.90"));
        // For 1.0 the flag is false and these are skipped; the missing location is checked on the
        // long e-mail above.
        if (C.HasPartyAndLocation) {
            EXPECT_EQ(Costs.FindChild(u"Location").Text(), QStringLiteral("COSTS"));
            EXPECT_EQ(Hearing.FindChild(u"Location").Text(), QStringLiteral("PROC_STEP"));
        }
        // The same flag covers the task and activity codes, which arrive together with CMSActivity
        // in 2.1.
        if (C.HasCMSActivity) {
            EXPECT_EQ(Hearing.FindChild(u"TaskCode").Text(), QStringLiteral("JA10"));
            EXPECT_EQ(Hearing.FindChild(u"ActivityCode").Text(), QStringLiteral("A101"));
            EXPECT_EQ(Fare.FindChild(u"CMSActivity").Text(), QStringLiteral("Embedded disbursement"));
        }
    }
}

// A round trip: the bill is written to a file, then read back into the pending lists of the same
// bill and compared with what FillPart put in.
TEST_F(WorkOutput, EveryVersionPassesTheSchemaAndImportsAgain)
{
    FillPart();
    for (TImportFileVersion Version : {ifv10, ifv11, ifv12, ifv20, ifv21, ifv22, ifv23, ifvCustom}) {
        const QString Name = TCMSIO::VersionText(Version);
        SCOPED_TRACE(Name.toStdString());
        const QString Path = Dir.filePath(QStringLiteral("out ") + Name + QStringLiteral(".xml"));
        // The prompt is shared by all rounds, and the number of messages is checked below, so
        // those of the round before must go first.
        Prompt.Messages.clear();
        TCMSIO Out;
        Out.SetOutputFileName(Path);
        Out.AddOutputPart(0);
        Out.SetVersion(Version);
        ASSERT_TRUE(Out.OutputAsXML()) << Prompt.Messages.join(u'|').toStdString();
        // Only these two versions can carry a lump sum. The others announce the loss and then the
        // count, which makes two messages instead of one.
        const bool Sums = Version == ifv23 || Version == ifvCustom;
        EXPECT_EQ(Prompt.Messages.size(), Sums ? 1 : 2);
        if (!Sums)
            EXPECT_EQ(Prompt.Messages[0],
                      QStringLiteral("1 lump sums cannot be written in version ") + Name + QStringLiteral(" and are left out."))
                << "said before the save";

        // The pending lists belong to the bill and outlive the round. Emptied here, they hold only
        // this version's items when they are counted.
        Bill->PendingAtts()->Clear();
        Bill->PendingDisbs()->Clear();
        TCMSIO In;
        // The order matters: the file is named, then validated, then imported. Each step is
        // asserted, as the next has nothing to work on if it fails.
        ASSERT_TRUE(In.SetInputFileName(Path));
        ASSERT_TRUE(In.ValidateFile()) << Prompt.Messages.join(u'|').toStdString();
        ASSERT_TRUE(In.ImportToPending());
        ASSERT_EQ(Bill->PendingAtts()->Count(), 4);
        // One and not two: the fare returns inside the hearing's own disbursements, so only the
        // copying stands in the pending list.
        ASSERT_EQ(Bill->PendingDisbs()->Count(), 1);
        // The items come back in the order written, so the hearing is attendance 0 and the bundle,
        // last of four, is attendance 3.
        auto* Hearing = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(0));
        EXPECT_EQ(Hearing->Time(), 95);
        EXPECT_EQ(Hearing->FeeEarnerName(), QStringLiteral("Smith"));
        ASSERT_EQ(Hearing->Disbursements()->Count(), 1);
        auto* Fare = static_cast<TDisbursement*>(Hearing->Disbursements()->GetItem(0));
        EXPECT_EQ(Fare->Amount(), Pounds(450));
        EXPECT_EQ(Fare->VAT(), Pounds(90));
        // The comparison leans on the order in which the versions are declared. Earlier versions
        // have no elements for the codes, so nothing can be expected of them.
        if (Version >= ifv21 && Version != ifvUNDEF) {
            EXPECT_EQ(Hearing->TaskCode(), QStringLiteral("JA10"));
            EXPECT_EQ(Hearing->ActivityCode(), QStringLiteral("A101"));
        }
        // 1.0 writes no location, so there is nothing from which the place could be proposed
        // exactly.
        if (Version != ifv10) {
            EXPECT_EQ(Hearing->ProposedLocation(), dtProcStepAtts);
            EXPECT_EQ(static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->GetItem(0))->ProposedLocation(),
                      dtCostsDisbs);
        }
        auto* Fixed = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(3));
        EXPECT_EQ(Fixed->Description(), QStringLiteral("Bundle"));
        // The bundle itself survives in every version. Where the sum was left out it reads back as
        // zero, in the others as 400.00.
        EXPECT_EQ(Fixed->LumpSum(), Sums ? Pounds(40000) : Currency());
        EXPECT_EQ(static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->GetItem(0))->Amount(), Pounds(1234));
    }
}

// A German locale writes a decimal comma, which would spoil the number in the XML. The test makes
// the document under that locale and compares the rate with the plain text of the same value.
TEST_F(WorkOutput, TheHourlyRateIsPlainWhateverTheLocale)
{
    TFeeEarner* FE = NewFeeEarner("Smith");
    (void)FE;
    TPart* Part = NewPart();
    TAttendance* Att = AddAtt(Part->Documents(), "Advice", 60);
    Att->SetWorkAssignmentIndex(0);
    const char* Saved = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that the pointer
    // leads to.
    const std::string Keep = Saved ? Saved : "C";
    // If the system lacks this locale the call returns null and changes nothing; the expectations
    // hold in that case as well.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    TCMSIO Out;
    Out.AddOutputPart(0);
    Out.SetVersion(ifv23);
    TXmlDocument Doc;
    Doc.LoadFromBytes(Out.OutputXMLBytes());
    // The setting is process-wide, so it is put back before any expectation can fail, and before
    // the expected text is made.
    std::setlocale(LC_NUMERIC, Keep.c_str());
    // value(0) gives an empty node if nothing was written, so the test fails on the comparison and
    // not on a bad index.
    const QString Rate = Items(Doc).value(0).FindChild(u"HourlyRate").Text();
    EXPECT_EQ(Rate, Att->HourlyRate().ToPlainText(0));
    EXPECT_FALSE(Rate.contains(u','));
}

// Two ways to fail, one at the file system and one at the schema. Each must return false, give its
// reason alone, and leave the folder as it was.
TEST_F(WorkOutput, FailuresWriteNoFileAndNoCount)
{
    FillPart();
    // An unwritable folder.
    {
        TCMSIO Out;
        Out.SetOutputFileName(Dir.filePath(QStringLiteral("missing/folder/out.xml")));
        Out.AddOutputPart(0);
        Out.SetVersion(ifv23);
        EXPECT_FALSE(Out.OutputAsXML());
        // The whole list is compared, so a count message after the failure would show up here.
        EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("The file could not be written. Please check your access permissions.")});
    }
    // A document that does not match the schema leaves the earlier file whole.
    Prompt.Messages.clear();
    const QString Path = File("kept.xml");
    {
        // The inner scope closes the file, so its content is on disk before the output aims at the
        // same path.
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("earlier");
    }
    TCMSIO Out;
    Out.SetOutputFileName(Path);
    Out.AddOutputPart(0);
    Out.SetVersion(ifv23);
    // The hook changes the finished bytes before they are checked: "<Time>95</Time>" becomes
    // "<Time><Bad/>95</Time>". That is still well-formed XML, so it is the schema that refuses it.
    Out.SetOutputCheckHook([](QByteArray& Bytes) { Bytes.replace("<Time>", "<Time><Bad/>"); });
    EXPECT_FALSE(Out.OutputAsXML());
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_TRUE(Prompt.Messages[0].startsWith(
        QStringLiteral("The work could not be written: it does not match the work-data schema.\r\n")))
        << Prompt.Messages[0].toStdString();
    // The fixed opening is 72 characters with its line end, so more than 75 means at least four
    // characters of reason follow it.
    EXPECT_GT(Prompt.Messages[0].size(), 75) << "with the first reason";
    EXPECT_EQ(Read(Path), QByteArray("earlier"));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.xml")}) << "no temporary left";
}

// The totals are worked out twice, once by walking the bill's lists and once by walking the
// written file, and must agree in minutes, amount and VAT.
TEST_F(WorkOutput, ALargeCaseAddsUpToItsParts)
{
    kr::bench::FillBigBill(*Bill, 300);
    int Atts = 0, Disbs = 0;
    int64_t Minutes = 0;
    Currency Amount, Vat;
    TCMSIO Out;
    for (int p = 0; p < Bill->Parts()->Count(); ++p) {
        Out.AddOutputPart(p);
        auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(p));
        // A null list counts as empty. Disbursements embedded in an attendance are added to the
        // same totals as the free-standing ones.
        const auto CountAtts = [&](TAttendanceList* L) {
            for (int i = 0; L && i < L->Count(); ++i) {
                auto* A = static_cast<TAttendance*>(L->GetItem(i));
                ++Atts;
                // The file's Time elements are compared with this sum, so it must use the same
                // measure of time as the output does.
                Minutes += A->TimeEquivalent();
                for (int d = 0; A->Disbursements() && d < A->Disbursements()->Count(); ++d) {
                    auto* D = static_cast<TDisbursement*>(A->Disbursements()->GetItem(d));
                    ++Disbs;
                    Amount += D->Amount();
                    Vat += D->VAT();
                }
            }
        };
        const auto CountDisbs = [&](TDisbursementList* L) {
            for (int i = 0; L && i < L->Count(); ++i) {
                auto* D = static_cast<TDisbursement*>(L->GetItem(i));
                ++Disbs;
                Amount += D->Amount();
                Vat += D->VAT();
            }
        };
        // This walk must visit every list that the output writes. One left out here would make the
        // bill's totals fall short of the file's as soon as it held work.
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s) {
            auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->GetItem(s));
            CountAtts(Step->Attendances());
            CountDisbs(Step->Disbursements());
        }
        for (int w = 0; w < Part->PartyWork()->Count(); ++w) {
            auto* PW = static_cast<TPartyWork*>(Part->PartyWork()->GetItem(w));
            for (TAttendanceList* L : PW->AttendanceLists())
                CountAtts(L);
            CountDisbs(PW->Disbursements());
        }
        CountAtts(Part->Documents());
        CountAtts(Part->TWAttendances());
        CountDisbs(Part->MiscDisbs());
        CountAtts(Part->CostsAtts());
        CountDisbs(Part->CostsDisbs());
    }
    // One embedded disbursement, so that they are counted too.
    auto* First = static_cast<TPart*>(Bill->Parts()->GetItem(0));
    auto* Step = static_cast<TProceduralStep*>(First->ProceduralSteps()->GetItem(0));
    ASSERT_GT(Step->Attendances()->Count(), 0);
    AddDisb(static_cast<TAttendance*>(Step->Attendances()->GetItem(0))->Disbursements(), "Fare", 1999, 400);
    // The fare is added after the walk, so the totals are brought up to date by hand.
    ++Disbs;
    Amount += Pounds(1999);
    Vat += Pounds(400);
    // 300 entries from FillBigBill and the one fare. Should the walk miss a list that was filled,
    // the test stops here, before the output is blamed.
    ASSERT_EQ(Atts + Disbs, 301);

    Out.SetOutputFileName(File("large.xml"));
    Out.SetVersion(ifv23);
    ASSERT_TRUE(Out.OutputAsXML()) << Prompt.Messages.join(u'|').toStdString();
    EXPECT_EQ(Prompt.Messages.last(), QStringLiteral("%1 Attendances and %2 Disbursements written to file ")
                                              .arg(Atts)
                                              .arg(Disbs)
                                          + File("large.xml"));
    TXmlDocument Doc;
    Doc.LoadFromFile(File("large.xml"));
    int64_t FileMinutes = 0;
    Currency FileAmount, FileVat;
    // A stack in place of recursion. Taking from the end visits the nodes out of document order,
    // which does not matter for sums, and pushing all children reaches the embedded disbursements
    // too.
    QList<TXmlNode> Pending = {Doc.Root()};
    while (!Pending.isEmpty()) {
        const TXmlNode N = Pending.takeLast();
        if (N.NameIs(u"Attendance"))
            FileMinutes += N.FindChild(u"Time").Text().toLongLong();
        if (N.NameIs(u"Disbursement")) {
            Currency A, V;
            // Asserted, so that an amount that cannot be read stops the test instead of passing as
            // zero.
            ASSERT_TRUE(Currency::TryParsePlain(N.FindChild(u"Amount").Text(), A));
            ASSERT_TRUE(Currency::TryParsePlain(N.FindChild(u"VAT").Text(), V));
            FileAmount += A;
            FileVat += V;
        }
        for (TXmlNode c = N.FirstChild(); c; c = c.NextSibling())
            Pending.append(c);
    }
    EXPECT_EQ(FileMinutes, Minutes);
    EXPECT_EQ(FileAmount, Amount);
    EXPECT_EQ(FileVat, Vat);
}
