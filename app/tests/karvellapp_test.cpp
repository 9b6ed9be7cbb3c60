// The application object answers which fee-table edition the open bill's
// legal-aid claim chooses for each family nature, and a step's scheme claim
// then works its fees out from that table of the presets.

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "core/bill/bill.h"
#include "core/calc/fas.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/workhub.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "export/options/billexportoptions.h"
#include "export/options/generalexportoptions.h"
#include "reference/presets/presets.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The application object with presets, and a hub whose current bill is the
// open file's.
class PresetKarvell final : public TKarvell
{
public:
    // Installing in the constructor means that code reaching the application through the service
    // gets this object for as long as it lives. The destructor puts the earlier service back.
    PresetKarvell() { FPrevious = InstallKarvellService(this); }
    ~PresetKarvell() override { InstallKarvellService(FPrevious); }

private:
    TKarvellService* FPrevious = nullptr;
};

class CurrentBillHub final : public TWorkUIService
{
public:
    CurrentBillHub() { FPrevious = InstallWorkUIService(this); }
    ~CurrentBillHub() override { InstallWorkUIService(FPrevious); }
    // Current is looked up at each call, so a file opened later in a test is seen at once. It
    // needs a TCurrent to be installed first, which SetUp does.
    TKRWork* CurrentBill() const override { return Current->Bill(); }

private:
    TWorkUIService* FPrevious = nullptr;
};

class KarvellApp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataClasses();
        FPreviousCurrent = InstallCurrent(&Cur);
    }
    // TearDown runs before the fixture's members are destroyed, so Cur is uninstalled while it
    // still exists. Hub and App then restore their services in their destructors, in reverse order
    // of declaration.
    void TearDown() override { InstallCurrent(FPreviousCurrent); }

    // Starts a new file in Cur and returns the claim inside its bill. The claim belongs to that
    // bill, so the reference should not be kept past another NewFile.
    TClaim1& OpenClaim()
    {
        Cur.NewFile();
        auto* Claim = dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1());
        EXPECT_NE(Claim, nullptr);
        return *Claim;
    }

    TCurrent Cur;
    PresetKarvell App;
    CurrentBillHub Hub;

private:
    TCurrent* FPreviousCurrent = nullptr;
};

TEST_F(KarvellApp, TheClaimsEditionChoosesTheSchemeTable)
{
    TkrPresets& P = *App.Presets();
    // Expected and Table are separate because the edition reported and the table used can differ.
    // Care set to ffp2014 reports ffp2014 yet takes the 2011 table, while finance set to ffp2014
    // already reports ffp2011.
    struct Case
    {
        uint8_t Nature;
        TFixedFeePresets Edition;
        uint8_t Expected; // what the private-law objects keep of 2014
        TFASFees* Table;
    };
    const Case Cases[] = {
        {cnpCare2010, ffp2010, ffp2010, &P.FASCare2010Fees()},
        {cnpCare2010, ffp2011, ffp2011, &P.FASCare2011Fees()},
        {cnpCare2010, ffp2014, ffp2014, &P.FASCare2011Fees()},
        {cnpPublicLaw2010, ffp2011, ffp2011, &P.FASPublicLaw2011Fees()},
        {cnpChildren2010, ffp2010, ffp2010, &P.FASChildren2010Fees()},
        {cnpFinance2010, ffp2011, ffp2011, &P.FASFinance2011Fees()},
        {cnpFinance2010, ffp2014, ffp2011, &P.FASFinance2011Fees()},
        {cnpDomesticAbuse2010, ffp2014, ffp2011, &P.FASDomesticAbuse2011Fees()},
    };
    TClaim1& Claim = OpenClaim();
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << int(C.Nature) << "/" << int(C.Edition));
        Claim.FixedFeeSettings(C.Nature)->SetFixedFeePresets(C.Edition);
        EXPECT_EQ(App.FixedFeePresets(C.Nature), C.Expected);
        // The lookup is given only the nature, so the edition has to reach it through the
        // installed services. The pointers are compared, so it must return the presets' own table
        // and not an equal copy.
        EXPECT_EQ(TFAS::FASPresetFees(C.Nature), C.Table);
        // Each nature has its own settings: the others keep the 2010 table.
        const uint8_t Other = C.Nature == cnpCare2010 ? cnpChildren2010 : cnpCare2010;
        Claim.FixedFeeSettings(Other)->SetFixedFeePresets(ffp2010);
        EXPECT_EQ(App.FixedFeePresets(Other), ffp2010);
        // Puts the row's nature back to 2010, so the next row does not start from this one's
        // edition.
        Claim.FixedFeeSettings(C.Nature)->SetFixedFeePresets(ffp2010);
    }
}

TEST_F(KarvellApp, WithoutAClaimOrASchemeNatureThe2010TableStands)
{
    // This must come before OpenClaim, as it covers the state with no file at all.
    EXPECT_EQ(App.FixedFeePresets(cnpCare2010), ffp2010); // no file open
    TClaim1& Claim = OpenClaim();
    EXPECT_EQ(Claim.FixedFeeSettings(cnpPrivatelaw), nullptr);
    EXPECT_EQ(Claim.FixedFeeSettings(cnpAny), nullptr);
    EXPECT_EQ(Claim.FixedFeeSettings(cnpCare2007), Claim.Care2007Settings());
    EXPECT_EQ(App.FixedFeePresets(cnpPrivatelaw), ffp2010);
    // The edition still answers ffp2010 for a nature outside the schemes, but there is no table to
    // go with it. Callers of FASPresetFees have to allow for null.
    EXPECT_EQ(TFAS::FASPresetFees(cnpPrivatelaw), nullptr);
}

// The export phrases file: its layout as written, the fall-back on the
// local settings file, and the reports of a damaged or unwritable file.
TEST_F(KarvellApp, ExportPhrasesFile)
{
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // The same object, not a copy: what is set through App is what the free functions such as
    // GeneralExportOptions read further down.
    EXPECT_EQ(&ApplicationExportOptions(), &App.ExportOptions());
    App.SetExportPhrasesPath(Dir.filePath(QStringLiteral("Export Phrases.xml")));
    // U+0151 does not exist in windows-1252, the encoding the file declares, so reading this
    // phrase back shows that characters outside it survive a save and load.
    App.ExportOptions().BillEP()->ProcHeading()->SetPhrase(QStringLiteral("Steps \u0151"));
    ASSERT_TRUE(App.SaveExportPhrases());

    QFile File(App.ExportPhrasesPath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Bytes = File.readAll();
    EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"));
    // indexOf gives -1 when nothing is found, so a position above 0 proves both that the comment
    // is there and that it follows the XML declaration.
    const qsizetype Comment = Bytes.indexOf("<!--Karvell Export Phrases - Alter at your own risk!-->");
    EXPECT_GT(Comment, 0);
    EXPECT_GT(Bytes.indexOf("<ExportPhrases>"), Comment);
    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes);
    QStringList Children;
    for (const TXmlNode& Child : Doc.Root().Children())
        Children << Child.Name();
    // Comparing the joined names checks the order and the number of sections as well as their
    // presence.
    EXPECT_EQ(Children.join(u','), QStringLiteral("Properties,GeneralExport,BillExport,CLAIM1Export,CasePlanExport,"
                                                  "BreakdownExport,NOCExport,ReportExport,CostsBudgetExport,JBillExport"));

    // The phrase is emptied first, so that the value seen after the load can only have come from
    // the file.
    App.ExportOptions().BillEP()->ProcHeading()->SetPhrase(QString());
    App.LoadExportPhrases();
    EXPECT_EQ(App.ExportOptions().BillEP()->ProcHeading()->InternalPhrase(), QStringLiteral("Steps \u0151"));

    // Without a phrases file the local settings file may hold them.
    ASSERT_TRUE(QFile::remove(App.ExportPhrasesPath()));
    const QString Local = Dir.filePath(QStringLiteral("Local Settings.xml"));
    QFile LocalFile(Local);
    ASSERT_TRUE(LocalFile.open(QIODevice::WriteOnly));
    LocalFile.write("<LocalSettings><exportphrases><GeneralExport><AttsSort>false</AttsSort></GeneralExport>"
                    "</exportphrases></LocalSettings>");
    // Closing flushes the buffered text to disk before the load reads the file by its path.
    LocalFile.close();
    App.Options().SetFileName(Local);
    App.LoadExportPhrases();
    EXPECT_FALSE(GeneralExportOptions().AttsSort());

    // A damaged file is reported, changes nothing and is kept aside, so the
    // close does not write over it.
    QFile Damaged(App.ExportPhrasesPath());
    ASSERT_TRUE(Damaged.open(QIODevice::WriteOnly));
    // Neither element is closed, so the text is not well-formed XML.
    Damaged.write("<ExportPhrases><GeneralExport>");
    Damaged.close();
    App.LoadExportPhrases();
    // Still false from the local settings loaded above: the failed load did not put the option
    // back to another value.
    EXPECT_FALSE(GeneralExportOptions().AttsSort());
    EXPECT_FALSE(QFileInfo::exists(App.ExportPhrasesPath()));
    // The part in brackets varies, so the file is found by pattern and its name is then used to
    // build the expected message.
    const QStringList Phrases = QDir(Dir.path()).entryList({QStringLiteral("Export Phrases (unreadable *).xml")});
    ASSERT_EQ(Phrases.size(), 1);
    // The whole list is compared, which also shows that the earlier loads, including the one
    // without a phrases file, reported nothing.
    EXPECT_EQ(Prompts.Messages, QStringList{"Error loading export phrases - using defaults instead. The file as it was "
                                            "is kept as \"" + Dir.filePath(Phrases.first()) + "\"."});

    // The parent folders do not exist and the save does not succeed by making them. It returns
    // false and adds a message after the one about the damaged file.
    App.SetExportPhrasesPath(Dir.filePath(QStringLiteral("missing/folder/Export Phrases.xml")));
    EXPECT_FALSE(App.SaveExportPhrases());
    EXPECT_TRUE(Prompts.Messages.last().startsWith(u"The export phrases file could not be saved."));
}

// The version-2 import reads the export keys after the local settings'.
TEST_F(KarvellApp, VersionTwoSettingsReachTheExportOptions)
{
    QTemporaryDir Dir;
    const QString Ini = Dir.filePath(QStringLiteral("kvd.ini"));
    QFile File(Ini);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("[Export]\r\nNoSuccessFeeOnCostsOfAssessment=0\r\n[ExportDefs]\r\nDocs=Papers\r\n");
    File.close();
    ASSERT_TRUE(App.ImportKR2Settings(Ini).has_value());
    // The key is worded as a negative and the option as a positive, so the value is turned round:
    // 0 in the file gives true here.
    EXPECT_TRUE(GeneralExportOptions().OldSuccessFeeOnCostsOfAssessment());
    EXPECT_EQ(BillExportOptions().DocumentsHeading()->InternalPhrase(), QStringLiteral("Papers"));
    // A settings file that is not there gives an empty optional, which tells it apart from an
    // import that ran.
    EXPECT_FALSE(App.ImportKR2Settings(Dir.filePath(QStringLiteral("none.ini"))).has_value());
}

} // namespace

TEST_F(KarvellApp, ThePresetsComeFromTheirFilesOrTheVersion2Settings)
{
    QTemporaryDir Dir;
    TScriptedPrompt Prompt;
    const QString Ini = Dir.filePath("kvd.ini");
    // Opening with WriteOnly empties the file first, so a second call replaces the text. F closes
    // at the end of the lambda, before the presets are loaded.
    const auto WriteIni = [&Ini](const QByteArray& Bytes) {
        QFile F(Ini);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
    };
    WriteIni("[Disb]\r\n0=Paid fee\r\n");
    const QString Settings = Dir.filePath("Settings");
    App.LoadPresets(Settings, Ini);
    ASSERT_EQ(App.Presets()->Disbursements().Count(), 1) << "no presets file: the version-2 lists";
    // The version-2 file holds no abbreviations, yet 12 are present after the load.
    EXPECT_EQ(App.Presets()->Abbreviations().Count(), 12);
    App.Presets()->Abbreviations().AddKeyValue("cl", "client");
    App.SavePresets(Settings);
    for (const char* Name : {"Presets.xml", "abbreviations.dat", "clsabbrev.dat"})
        EXPECT_TRUE(QFile::exists(QDir(Settings).filePath(QString::fromLatin1(Name)))) << Name;

    // The version-2 file now disagrees with the saved presets. Had the second load taken its list
    // from there, the description would be "Other".
    WriteIni("[Disb]\r\n0=Other\r\n");
    // A second application object starts without the first one's presets, so what it holds after
    // loading has been read from disk.
    TKarvell Next;
    Next.LoadPresets(Settings, Ini);
    ASSERT_EQ(Next.Presets()->Disbursements().Count(), 1);
    EXPECT_EQ(Next.Presets()->Disbursements().Items(0)->Description(), "Paid fee") << "the presets file wins";
    EXPECT_EQ(Next.Presets()->Abbreviations().Value("cl", false), "client");
    EXPECT_TRUE(Prompt.Messages.isEmpty());
}

TEST_F(KarvellApp, TypedTextIsExpandedUnlessAFileLoadsOrTheBillKeepsCodes)
{
    App.Presets()->DefaultAbbreviations();
    App.Presets()->DefaultCLSAbbreviations();
    QString Code;
    // With no file open both lists apply: "psg" gives "perusing" and "ACL" gives "Attending
    // client". The code that was recognised comes back through the last argument.
    EXPECT_EQ(App.ExpandString("psg ACL", nullptr, Code), "perusing Attending client");
    EXPECT_EQ(Code, "ACL");
    UI->SetLoadingFile(true);
    EXPECT_EQ(App.ExpandString("psg", nullptr), "psg");
    // The caret stands at the end of "psg", with nothing selected. Since the text is left alone
    // during a load, the caret must stay at 3.
    int Caret = 3;
    int SelEnd = 3;
    EXPECT_EQ(App.ExpandStringWithCursorAdjust("psg", nullptr, Code, Caret, SelEnd), "psg");
    EXPECT_EQ(Caret, 3);
    UI->SetLoadingFile(false);
    // In an edit control the caret follows the text and tabs stay.
    EXPECT_EQ(App.ExpandStringWithCursorAdjust("psg\tdoc", nullptr, Code, Caret, SelEnd), "perusing\tdocument");
    // "perusing" has eight letters, so a caret that stood after "psg" at 3 moves to 8, still in
    // front of the tab. The end of the selection moves with it.
    EXPECT_EQ(Caret, 8);
    EXPECT_EQ(SelEnd, 8);

    Cur.NewFile();
    Cur.Bill()->SetExpandCLSAbbreviations(false);
    // Cleared so that the "ACL" found below comes from this call and not from the first one.
    Code.clear();
    // The bill's setting stops the expansion of the code but not of ordinary abbreviations, and
    // the code is still reported to the caller.
    EXPECT_EQ(App.ExpandString("psg ACL", nullptr, Code), "perusing ACL");
    EXPECT_EQ(Code, "ACL");
}

// The settings folder is made on first start; profiles name settings files
// in it and never reach outside it.
TEST_F(KarvellApp, SettingsFolderAndProfiles)
{
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // Neither "user" nor "Settings" exists yet, so SetFixedPaths has to create both levels.
    const QString Folder = Dir.filePath(QStringLiteral("user/Settings"));
    App.SetFixedPaths(Folder);
    EXPECT_TRUE(QFileInfo(Folder).isDir());
    EXPECT_EQ(App.ExportPhrasesPath(), Folder + QStringLiteral("/Export Phrases.xml"));
    EXPECT_EQ(App.LocalFileSettingsPath(), Folder + QStringLiteral("/File Settings.xml"));

    // No profiles file at first start: no profiles and no message.
    EXPECT_FALSE(App.LoadProfiles());
    EXPECT_TRUE(App.Profiles().isEmpty());
    EXPECT_EQ(App.LocalSettingsPath(), Folder + QStringLiteral("/Local Settings.xml"));

    // SetProfiles returns the names it refused and keeps the rest in their order. Both refused
    // names contain a path separator, which would lead out of the folder or into a subfolder.
    EXPECT_EQ(App.SetProfiles({QStringLiteral("Office"), QStringLiteral("../x"), QStringLiteral("a/b"),
                               QStringLiteral("Home PC")}),
              (QStringList{QStringLiteral("../x"), QStringLiteral("a/b")}));
    EXPECT_EQ(App.Profiles(), (QStringList{QStringLiteral("Office"), QStringLiteral("Home PC")}));
    // The index counts the names that were kept, not those passed in: 1 is "Home PC", which was
    // fourth in the list given.
    App.SetDefaultProfileIndex(1);
    // The chosen profile counts only once its settings file exists.
    EXPECT_EQ(App.LocalSettingsPath(), Folder + QStringLiteral("/Local Settings.xml"));
    EXPECT_EQ(App.DefaultProfile(), -1);
    // The default profile read -1 while its settings file was missing, so it is chosen again
    // before the file is made.
    App.SetDefaultProfileIndex(1);
    QFile Home(Folder + QStringLiteral("/Home PC.xml"));
    ASSERT_TRUE(Home.open(QIODevice::WriteOnly));
    // The file is left empty; its existence is enough for the profile to count.
    Home.close();
    EXPECT_EQ(App.LocalSettingsPath(), Home.fileName());
    ASSERT_TRUE(App.SaveProfiles());
    const QByteArray Saved = [&] {
        QFile F(App.ProfilesPath());
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }();

    // Read back, written again byte for byte; a name edited into the file
    // that would leave the folder is not taken.
    App.SetProfiles({});
    ASSERT_TRUE(App.LoadProfiles());
    EXPECT_EQ(App.Profiles(), (QStringList{QStringLiteral("Office"), QStringLiteral("Home PC")}));
    EXPECT_EQ(App.DefaultProfile(), 1);
    ASSERT_TRUE(App.SaveProfiles());
    {
        QFile F(App.ProfilesPath());
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        EXPECT_EQ(F.readAll(), Saved);
    }
    {
        QFile F(App.ProfilesPath());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("<Profiles DefaultProfile=\"0\"><Profile>../../etc/x</Profile><Profile>Office</Profile></Profiles>");
    }
    // The name that leads out of the folder is dropped without a message and the good one beside
    // it is kept.
    ASSERT_TRUE(App.LoadProfiles());
    EXPECT_EQ(App.Profiles(), QStringList{QStringLiteral("Office")});
    EXPECT_TRUE(Prompts.Messages.isEmpty());

    // A damaged file: its message, no profiles, and the file kept aside.
    {
        QFile F(App.ProfilesPath());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("<Profiles><Profile>Office");
    }
    // The result is true even though the file cannot be read; false was the answer when there was
    // no file. It does not tell the caller that profiles were loaded.
    ASSERT_TRUE(App.LoadProfiles());
    // "Office" was loaded just before, so the list is emptied here, unlike the export options,
    // which keep their values when their file is damaged.
    EXPECT_TRUE(App.Profiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(App.ProfilesPath()));
    const QStringList Aside = QDir(Folder).entryList({QStringLiteral("Profiles (unreadable *).xml")});
    ASSERT_EQ(Aside.size(), 1);
    EXPECT_EQ(Prompts.Messages, QStringList{"Error loading profiles - using defaults instead. The file as it was is kept "
                                            "as \"" + QDir(Folder).filePath(Aside.first()) + "\"."});
}
