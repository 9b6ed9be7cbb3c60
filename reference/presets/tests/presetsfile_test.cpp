// "Presets.xml": its form, a round trip, an older file's repairs and the
// faults of reading and writing.

#include "core/model/rateclass.h"
#include "reference/presets/presets.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Saves into memory, so that two stores can be compared by comparing their bytes.
QByteArray SavedBytes(const TkrPresets& P)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Presets");
    kr::AddRootComment(Root, QString::fromLatin1(kr::PresetsComment));
    P.SaveSettings(Root);
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
}

// Nothing is cleared first: whatever the bytes leave out stays as P had it. A test that wants the
// bytes alone to fill the lists calls Clear beforehand.
void LoadBytes(TkrPresets& P, const QByteArray& Bytes)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes);
    P.LoadSettings(Doc.Root());
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test.
QByteArray ReadAll(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this helper only, which must therefore return void; the calling test
// records the failure and goes on. The file is closed when F goes out of scope, so the bytes are
// on disk by the time the caller reads them.
void Write(const QString& Path, const QByteArray& Bytes)
{
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
}

TEST(PresetsFile, WrittenInWindows1252WithItsCommentAndElementOrder)
{
    TkrPresets P;
    // Two characters that Windows-1252 has and a third, U+4E2D, that it lacks.
    P.Attendances().Items(0)->SetDescription(QString::fromUtf8("Caf\u00e9 \u20ac5 \u4e2d"));
    const QByteArray Bytes = SavedBytes(P);
    EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"));
    EXPECT_TRUE(Bytes.contains("<!--Karvell Presets - Alter at your own risk!-->"));
    // The first two become the single bytes E9 and 80, the third a numeric character reference, of
    // which only the start is checked. The literal is split after \x80 because the escape would
    // otherwise take the digit 5 as part of its number.
    EXPECT_TRUE(Bytes.contains("Caf\xE9 \x80" "5 &#"));

    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes);
    QStringList Order;
    for (const TXmlNode& Child : Doc.Root().Children())
        Order << Child.Name();
    // The whole sequence is compared, so an element that is added, dropped, renamed or moved fails
    // here.
    const QStringList Expected = {
        "Attendances", "Disbursements", "Categories", "Grades", "FeeEarners", "Counsel", "Rates", "Certificates",
        "CertificateGroups", "Parties", "PartyStatus", "EnableAutoPhases", "AutoPhases", "EnableAutoTasks",
        "AutoTask", "EnableAutoActivities", "AutoActivity", "DefaultProcStepsActivity",
        "DefaultDocumentsActivity", "DefaultTWActivity", "EnableAutoExpenses", "AutoExpense", "DisbTypes",
        "DisbType", "AutoCodesGeneral", "AutoCodesProcStep", "AutoCodesParty", "AutoCodesAdditionalInfo",
        "SASHearingTypes", "NOCInstruments", "CaseTypes", "AttsLocations", "DisbsLocations", "NOCPresets",
        "NOCCOPPresets", "CLAIM1AFees", "Care2010Fees", "PFLRSChildren2010", "PFLRSFinance2010",
        "PFLRSDomesticAbuse2010", "FASCare2010", "FASPublicLaw2010", "FASChildren2010", "FASFinance2010",
        "FASDomesticAbuse2010", "Care2011Fees", "Care2014Fees", "PFLRSChildren2011", "PFLRSFinance2011",
        "PFLRSDomesticAbuse2011", "FASCare2011", "FASPublicLaw2011", "FASChildren2011", "FASFinance2011",
        "FASDomesticAbuse2011", "SingleCounselEvents", "SolicitorAdvocateEvents", "SolicitorAdvocateFASEvents",
        "MultiCounselEvents"};
    EXPECT_EQ(Order, Expected);
    const TXmlNode Empty = Doc.Root().FindChild("NOCPresets");
    // An empty list is still written, with its Count as the only child. That matters on reading,
    // where Count 0 and an absent element have different results.
    EXPECT_EQ(Empty.FindChild("Count").Text(), "0");
    EXPECT_EQ(Empty.ChildCount(), 1);
    // In the file this element is a switch, although DisbTypes() in the store is a list.
    EXPECT_EQ(Doc.Root().FindChild("DisbTypes").Text(), "true");
    // Lists nest: a group is an item of the outer list and holds its own numbered items. Join is
    // stored as a number, CheckBox as a word.
    const TXmlNode Grouping = Doc.Root().FindChild("CertificateGroups").FindChild("Item0").FindChild("Item3");
    EXPECT_EQ(Grouping.FindChild("Join").Text(), "1");
    EXPECT_EQ(Grouping.FindChild("CheckBox").Text(), "true");
}

TEST(PresetsFile, ASavedStoreReadsBackIdentical)
{
    TkrPresets P;
    // Each value set here differs from that of a fresh store, so finding it after the load shows
    // that it came from the bytes. Raw amounts are used so that any rounding in the text form
    // would show.
    P.NOCPresets().AddNew()->SetCourtFee(Currency::FromRaw(12345678));
    P.DisbTypes().AddNew()->SetGroupID(4);
    P.SetDefaultTWActivity("A112");
    P.SetEnableAutoExpenses(false);
    P.Rates().Items(0)->TW().StoreAmount(Currency::FromRaw(1));
    P.FASCare2011Fees().SetHearingFinalFPC(Currency::FromRaw(987654321));
    const QByteArray First = SavedBytes(P);

    // The first save of a store reads back as it was written.
    TkrPresets Read;
    // Without this the defaults could hide a list that was never read. Clear leaves the notices
    // and the fees alone, so for those the changed amounts are the proof.
    Read.Clear();
    LoadBytes(Read, First);
    EXPECT_EQ(SavedBytes(Read), First);
    // Equal bytes are not enough: a field that is never written would be missing from both saves
    // and they would still agree. These checks look at the values themselves.
    EXPECT_EQ(Read.NOCPresets().Items(0)->CourtFee(), Currency::FromRaw(12345678));
    EXPECT_EQ(Read.Rates().Items(0)->TW().Amount(), Currency::FromRaw(1));
    EXPECT_EQ(Read.FASCare2011Fees().HearingFinalFPC(), Currency::FromRaw(987654321));
    EXPECT_EQ(Read.DefaultTWActivity(), "A112");
    EXPECT_EQ(Read.DisbTypes().Items(0)->GroupID(), 4);
    EXPECT_FALSE(Read.EnableAutoExpenses());
}

// "Presets.xml" keeps every character typed into it: one within the code
// page gives the Windows-1252 file as before, one outside it reads back
// the same through the file itself.
TEST(PresetsFile, TextsOutsideTheCodePageReadBackFromTheFile)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("Presets.xml"));
    // The euro sign is in the code page, the other four characters are not. The last lies beyond
    // U+FFFF and takes two UTF-16 units, so it also shows that a pair is kept together.
    for (const char16_t* T : {u"\u20ac", u"\u0141", u"\u0151", u"\u2192", u"\U0001F600"}) {
        const QString Text = QStringLiteral("Fee earner ") + QString::fromUtf16(T);
        TkrPresets P;
        P.FeeEarners().AddNew()->SetDescription(Text);
        // The path is the same in every round, so from the second round on the save also has to
        // replace an existing file.
        ASSERT_TRUE(P.SaveToFile(Path));
        const QByteArray Bytes = ReadAll(Path);
        // The declared encoding stays Windows-1252 for all five texts; a character without a byte
        // there does not switch the file to another encoding.
        EXPECT_EQ(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"), true) << Bytes.left(60).toStdString();
        TkrPresets Read;
        Read.Clear();
        ASSERT_TRUE(Read.LoadFromFile(Path));
        ASSERT_EQ(Read.FeeEarners().Count(), P.FeeEarners().Count());
        // The new entry stands after the default ones, hence the last index.
        EXPECT_EQ(Read.FeeEarners().Items(Read.FeeEarners().Count() - 1)->Description(), Text);
        EXPECT_EQ(SavedBytes(Read), SavedBytes(P));
    }
}

// Every legal-aid rule of a fresh store, saved and read back, keeps its
// code, and the code keeps what it says: "aex" codes an expert witness,
// "awi" any other witness.
TEST(PresetsFile, TheBuiltInLegalAidRulesKeepTheirCodes)
{
    TkrPresets Fresh;
    const QByteArray First = SavedBytes(Fresh);
    TkrPresets Read;
    Read.Clear();
    LoadBytes(Read, First);
    EXPECT_EQ(SavedBytes(Read), First) << "a fresh store's first save reads back byte for byte";

    for (TPresetType Kind : {ptAutoCodesGeneral, ptAutoCodesProc, ptAutoCodesParty}) {
        // The cast is unchecked and holds only because these three kinds are lists of
        // TValuePreset. A kind with another entry type must not be added to this loop.
        const auto& Built = static_cast<const TkrPresetList<TValuePreset>&>(Fresh.List(Kind));
        const auto& Back = static_cast<const TkrPresetList<TValuePreset>&>(Read.List(Kind));
        // This has to stop the test on a mismatch, because the loop indexes both lists by the
        // count of the first.
        ASSERT_EQ(Back.Count(), Built.Count());
        for (int i = 0; i < Built.Count(); ++i) {
            SCOPED_TRACE(Built.Items(i)->Description().toStdString());
            EXPECT_EQ(Built.Items(i)->Value().size(), 3) << "a code";
            EXPECT_EQ(Back.Items(i)->Value(), Built.Items(i)->Value());
        }
    }
    const auto ValueOf = [&Read](const char* Keyword) {
        for (const TValuePreset& Rule : Read.AutoCodesParty())
            if (Rule.Description() == QLatin1String(Keyword))
                return Rule.Value();
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(ValueOf("expert"), "aex");
    EXPECT_EQ(ValueOf("witness"), "awi");
    EXPECT_EQ(Read.AutoCodesGeneral().Items(0)->Value(), "dpl");
}

// A file in the form the earlier program wrote.
constexpr char OldFile[] = R"(<?xml version="1.0" encoding="windows-1252"?>
<!--Karvell Presets - Alter at your own risk!-->
<Presets>
  <Attendances><Count>0</Count></Attendances>
  <Certificates>
    <Count>2</Count>
    <Item0><Description>No CLS financial interest</Description><Value>old</Value></Item0>
    <Item1><Description>CLS financial interest</Description><Value>old</Value></Item1>
  </Certificates>
  <CertificateGroups>
    <Count>3</Count>
    <Item0><Description>CLS (non-family) Certificates</Description><Count>1</Count>
      <Item0><Description>Imdemnity Principle</Description><Join>0</Join></Item0></Item0>
    <Item1><Description>CLS Family Certificates</Description><Count>0</Count></Item1>
    <Item2><Description>Inter Partes</Description><Count>0</Count></Item2>
  </CertificateGroups>
  <AutoPhases><Count>1</Count><Item0><Description>deal</Description><PhaseID>25</PhaseID></Item0></AutoPhases>
  <AutoTask><Count>0</Count></AutoTask>
  <AutoCodesGeneral>
    <Count>5</Count>
    <Item0><Description>a</Description><Value>ACL</Value></Item0>
    <Item1><Description>b</Description><Value>XYZ</Value></Item1>
    <Item2><Description>c</Description><Value>Attendance upon client</Value></Item2>
    <Item3><Description>d</Description><Value>AEX</Value></Item3>
    <Item4><Description>e</Description><Value>Attendance upon witness</Value></Item4>
  </AutoCodesGeneral>
  <AttsLocations><Count>0</Count></AttsLocations>
  <CaseTypes><Count>0</Count></CaseTypes>
  <FASPublicLaw2011><HearingFinalFPC>461.31</HearingFinalFPC></FASPublicLaw2011>
  <SolicitorAdvocateEvents><CLN><JuniorCounsel><OverRun>598.50</OverRun></JuniorCounsel></CLN></SolicitorAdvocateEvents>
</Presets>
)";

TEST(PresetsFile, AnOlderFileReadsWithItsRepairsAndTopUps)
{
    // The store starts with its defaults and the file is read over them, so each check below
    // depends on whether the file gives the list, gives it with Count 0 or leaves it out.
    TkrPresets P;
    LoadBytes(P, OldFile);
    // Four top-level lists have Count 0 in the file. Attendances and CaseTypes stay empty, while
    // AttsLocations and AutoTask come back with 20 and 42 entries.
    EXPECT_TRUE(P.Attendances().IsEmpty()) << "Count 0 empties a plain list";
    EXPECT_TRUE(P.CaseTypes().IsEmpty());
    EXPECT_EQ(P.AttsLocations().Count(), 20) << "locations are refilled";
    EXPECT_EQ(P.Disbursements().Count(), 6) << "an absent list keeps its defaults";

    QStringList Certificates;
    for (const TValuePreset& C : P.Certificates())
        Certificates << C.Description();
    // Both certificates of the file are renamed where they stand: "CLS financial interest" becomes
    // "Legal Aid financial interest (general)" and stays second.
    EXPECT_EQ(Certificates.mid(0, 2),
              QStringList({"No Legal Aid financial interest", "Legal Aid financial interest (general)"}));
    // The file's own text, "old", gives way to the current wording.
    EXPECT_TRUE(P.Certificates().Items(1)->Value().startsWith("A copy of this bill"));
    EXPECT_EQ(Certificates.mid(2, 4).first(), "Legal Aid financial interest (Unified)") << "contracts are due";
    // Exactly one of each: a top-up has to add the missing names without repeating any.
    for (const char* Name : {"Legal Aid financial interest (2018 Standard)", "Legal Aid financial interest (2024 Standard)",
                             "No Fixed Costs Taken", "Certify Castings", "Payments on account (single figure)"})
        EXPECT_EQ(Certificates.count(Name), 1) << Name;

    QStringList Groups;
    for (const TCertificateGroup& G : P.CertificateGroups())
        Groups << G.Description();
    EXPECT_EQ(Groups.mid(0, 3), QStringList({"Legal Aid (non-family) Certificates (general)",
                                             "Legal Aid Family Certificates (general)",
                                             "Legal Aid (non-family) Certificates (Unified)"}));
    // The file has this group third, at index 2. Eight groups are put in after the family group at
    // index 1, which moves it to index 10.
    EXPECT_EQ(Groups.indexOf("Inter Partes"), 10) << "the contract groups follow the family group";
    EXPECT_EQ(Groups.count("Court of Protection (short)"), 1);
    // The misspelt "Imdemnity Principle" of the file is put right inside the nested list, so that
    // the entry's name can match its certificate.
    EXPECT_EQ(P.CertificateGroups().Items(0)->CertList().Items(0)->Description(), "Indemnity Principle");

    // The file gives phase 25 for "deal"; reading turns the old number into 130.
    EXPECT_EQ(P.AutoPhases().Items(0)->PhaseID(), 130);
    EXPECT_EQ(P.AutoTasks().Count(), 42) << "an empty task list is refilled";
    // Codes stay codes and descriptions descriptions; a three-letter text
    // that is no code names nothing.
    EXPECT_EQ(P.AutoCodesGeneral().Items(0)->Value(), "ACL");
    EXPECT_EQ(P.AutoCodesGeneral().Items(1)->Value(), "");
    EXPECT_EQ(P.AutoCodesGeneral().Items(2)->Value(), "Attendance upon client");
    EXPECT_EQ(P.AutoCodesGeneral().Items(3)->Value(), "AEX");
    EXPECT_EQ(P.AutoCodesGeneral().Items(4)->Value(), "Attendance upon witness");
    EXPECT_TRUE(P.EnableAutoPhases() && P.EnableDisbTypes()) << "absent switches read as on";

    // Reading replaces both stored amounts: 461.31 in the file becomes 464.31, and 598.50 becomes
    // 589.50.
    EXPECT_EQ(P.FASPublicLaw2011Fees().HearingFinalFPC(), Currency::FromPence(46431));
    EXPECT_EQ(P.SolicitorAdvocateEventFees().CLN().JuniorCounsel().OverRun, Currency::FromPence(58950));
}

TEST(PresetsFile, AFileWithoutCertificatesKeepsTheDefaultsOnce)
{
    TkrPresets P;
    LoadBytes(P, "<Presets/>");
    // The same counts as in a fresh store. A top-up that added its entries without first looking
    // for their names would raise them.
    EXPECT_EQ(P.Certificates().Count(), 24);
    EXPECT_EQ(P.CertificateGroups().Count(), 17);
}

TEST(PresetsFile, AMalformedFileIsReportedAndKeptAside)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("Presets.xml");
    // Collects the messages the store reports, although it is never passed to the store, so it has
    // to exist before the first load.
    TScriptedPrompt Prompt;
    TkrPresets P;
    EXPECT_FALSE(P.LoadFromFile(Path)) << "no file: the version-2 import runs instead";

    // The list being read keeps what came before the fault.
    const QByteArray Broken = "<Presets><Attendances><Count>3</Count><Item0><Description>Kept</Description>"
                              "</Item0></Attendances></Presets>";
    Write(Path, Broken);
    // True although the file is faulty: the result tells that a file was there, not that all of it
    // was read.
    EXPECT_TRUE(P.LoadFromFile(Path));
    // One entry, neither the three announced nor the eight defaults: the list had already been
    // emptied for reading when the fault came.
    ASSERT_EQ(P.Attendances().Count(), 1);
    EXPECT_EQ(P.Attendances().Items(0)->Description(), "Kept");
    EXPECT_FALSE(QFile::exists(Path));
    // The asterisk stands for a part of the name that the test does not fix. The size is asserted
    // next because first() needs an entry.
    const QStringList Aside = QDir(Dir.path()).entryList({"Presets (unreadable *).xml"});
    ASSERT_EQ(Aside.size(), 1);
    EXPECT_EQ(Prompt.Messages, QStringList{"Error loading presets - using defaults instead. The file as it was is kept "
                                           "as \"" + Dir.filePath(Aside.first()) + "\"."});
    EXPECT_EQ(ReadAll(Dir.filePath(Aside.first())), Broken);

    // Here the elements are never closed, so the document itself cannot be parsed and no list is
    // touched.
    Write(Path, "<Presets><Attendances>");
    TkrPresets Q;
    EXPECT_TRUE(Q.LoadFromFile(Path));
    // The prompt keeps its messages from the first load, so two in all means one for this file.
    EXPECT_EQ(Prompt.Messages.size(), 2);
    EXPECT_EQ(Q.Attendances().Count(), 8) << "nothing read: the defaults stay";
}

TEST(PresetsFile, AFailedWriteIsReportedAndTheOldFileStays)
{
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    TkrPresets P;
    // A folder where the file should be: nothing can replace it.
    const QString Blocked = Dir.filePath("Blocked/Presets.xml");
    // mkpath makes a folder named Presets.xml, and the file inside keeps it from being empty, so
    // that it cannot simply be replaced.
    ASSERT_TRUE(QDir().mkpath(Blocked));
    Write(Blocked + "/inside", "kept");
    EXPECT_FALSE(P.SaveToFile(Blocked));
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_EQ(Prompt.Messages.first(),
              "The presets file could not be saved. Please check your access permissions. \r\n\r\n"
              "Any changes you have made to your settings will not be saved.");
    EXPECT_EQ(ReadAll(Blocked + "/inside"), "kept");

    // A folder the user may not write to keeps the old file.
    const QString Path = Dir.filePath("Presets.xml");
    ASSERT_TRUE(P.SaveToFile(Path));
    const QByteArray Saved = ReadAll(Path);
    // The write permission is taken from the folder, while the file itself keeps its own.
    QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The store now differs from the saved file, so a write that went through even in part would
    // show in the last comparison.
    P.Attendances().Clear();
    // The result is only stored here. The permissions have to be restored before any check or skip
    // can leave the test, or the temporary folder could not be deleted.
    const bool Written = P.SaveToFile(Path);
    QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (Written)
        GTEST_SKIP() << "the folder stayed writable (running as root)";
    // The first message came from the blocked path above.
    EXPECT_EQ(Prompt.Messages.size(), 2);
    EXPECT_EQ(ReadAll(Path), Saved);
}

} // namespace
