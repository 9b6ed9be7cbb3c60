// The application's settings files over a whole start and close: a first
// start in an empty home folder, a second start that writes the same bytes,
// a damaged copy of each file, a folder that takes no writes, the profile
// switch, and the version-2 settings taken over.

#include "app/karvellapp.h"
#include "core/framework/appnames.h"
#include "core/framework/filesystem.h"
#include "reference/presets/presets.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/homefolderscope.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/installedfilesystem.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test runs in a home folder of its own, so the user's folders are
// the standard ones under it.
class Settings : public ::testing::Test
{
protected:
    // A fatal assertion here keeps the test body from running, so a test never goes on without a
    // valid home folder. FHome is a member, so it is in place before SetUp and lasts until the
    // fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(FHome.isValid()); }

    static QString Folder() { return kr::SettingsDir(); }
    static QString PathOf(const char* Name) { return QDir(Folder()).filePath(QString::fromUtf8(Name)); }

    // One run of the program's settings: start, then close.
    static void StartAndClose()
    {
        // App is local, so a second call builds a new object and has to get its settings from the
        // files the first call left. The paths are set before loading, and the tests below keep
        // that order wherever they build a TKarvell themselves.
        TKarvell App;
        App.SetFixedPaths();
        App.LoadSettings();
        EXPECT_TRUE(App.SaveSettings());
    }

    // Every file of the settings folder with its bytes.
    static QMap<QString, QByteArray> Snapshot()
    {
        QMap<QString, QByteArray> Files;
        // Without the Subdirectories flag the iterator stays in the top folder, and QDir::Files
        // leaves out folders. The keys are bare file names, so snapshots can be compared by name.
        QDirIterator It(Folder(), QDir::Files);
        while (It.hasNext()) {
            QFile File(It.next());
            EXPECT_TRUE(File.open(QIODevice::ReadOnly));
            Files[It.fileName()] = File.readAll();
        }
        return Files;
    }

    // The names of the files that differ between two snapshots.
    static QString Differences(const QMap<QString, QByteArray>& A, const QMap<QString, QByteArray>& B)
    {
        QStringList Names;
        // A name missing from B yields an empty array, so a file with content that has vanished
        // counts as different, just like one whose bytes changed.
        for (auto It = A.cbegin(); It != A.cend(); ++It)
            if (B.value(It.key()) != It.value())
                Names << It.key();
        // This pass adds the names found in B alone, so no name is listed twice. With A = {x:1,
        // y:2} and B = {y:3, z:4} the first pass gives x and y, this one z, and the result is "x,
        // y, z".
        for (auto It = B.cbegin(); It != B.cend(); ++It)
            if (!A.contains(It.key()))
                Names << It.key();
        return Names.join(u", ");
    }

    // The return type must be void because ASSERT_TRUE returns from the function it stands in. A
    // failed open therefore ends this helper and marks the test failed, but the caller carries on.
    // WriteOnly truncates, so earlier content is replaced whole.
    static void Write(const QString& Path, const QByteArray& Bytes)
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
    }

    THomeFolderScope FHome;
};

const QStringList SettingsFiles{"Export Phrases.xml",    "Presets.xml",        "Export Wizard Settings.xml",
                                "Profiles.xml",          "Local Settings.xml", "File Settings.xml",
                                "abbreviations.dat",     "clsabbrev.dat"};

} // namespace

TEST_F(Settings, AFirstStartWritesEveryFileAndASecondStartTheSameBytes)
{
    TScriptedPrompt Prompts;
    StartAndClose();
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    const QMap<QString, QByteArray> First = Snapshot();
    for (const QString& Name : SettingsFiles)
        EXPECT_TRUE(First.contains(Name)) << Name.toStdString();
    // Snapshot covers the settings folder alone, so the backups folder, which lies under
    // Documents, needs a check of its own.
    EXPECT_TRUE(QFileInfo(FHome.filePath("Documents/Karvell Files/Backups")).isDir());

    // Each XML file with its root, comment and code page.
    const struct
    {
        const char* File;
        const char* Root;
        // A null Comment means the comment is not checked for that file. The Profiles root is
        // matched without its closing bracket, so more attributes may follow; its -1 is the value
        // DefaultProfile() gives when no profile is chosen.
        const char* Comment;
    } Roots[] = {
        {"Export Phrases.xml", "<ExportPhrases>", "<!--Karvell Export Phrases - Alter at your own risk!-->"},
        {"Presets.xml", "<Presets>", "<!--Karvell Presets - Alter at your own risk!-->"},
        {"Export Wizard Settings.xml", "<ExportWizardSettings>", nullptr},
        {"Profiles.xml", "<Profiles DefaultProfile=\"-1\"", nullptr},
        {"Local Settings.xml", "<LocalSettings>", "<!--Karvell Local Settings - Alter at your own risk!-->"},
    };
    for (const auto& Case : Roots) {
        // QMap::value returns a temporary; binding it to a const reference keeps it alive for the
        // rest of the loop body.
        const QByteArray& Bytes = First.value(QString::fromLatin1(Case.File));
        EXPECT_TRUE(Bytes.contains(Case.Root)) << Case.File;
        if (Case.Comment)
            EXPECT_TRUE(Bytes.contains(Case.Comment)) << Case.File;
    }
    // The declaration has to be the very first bytes, so a byte order mark or a blank line before
    // it would fail here.
    EXPECT_TRUE(First.value("Export Phrases.xml").startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"));

    StartAndClose();
    EXPECT_EQ(Differences(Snapshot(), First).toStdString(), "") << "a second start and close changes nothing";
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(Settings, ACloseWithNothingChangedReplacesNoFileAndAChangeReplacesItsOwn)
{
    // This run creates the files, so that the runs recorded below meet existing ones and any write
    // would be a replacement.
    StartAndClose();
    // The new files flushed to replace old ones, by the file they replace.
    const auto Replaced = [](const TFaultyFiles& Files) {
        // Done is read as a log of steps such as "fsync Presets_&TMP.xml": mid(6) cuts the six
        // characters of "fsync " and removing the marker leaves "Presets.xml". Sorting makes the
        // result independent of the order in which the files are saved.
        QStringList Names;
        for (const QString& Step : Files.Done)
            if (Step.startsWith(u"fsync ") && Step.endsWith(u"_&TMP.xml"))
                Names << Step.mid(6).replace(QStringLiteral("_&TMP"), QString());
        Names.sort();
        return Names.join(u", ").toStdString();
    };
    {
        const TFaultyFiles Files;
        StartAndClose();
        EXPECT_EQ(Replaced(Files), "");
        // Wider than the check before it: no flush at all is accepted, including those of files
        // that do not end in _&TMP.xml, and a failure prints the whole log.
        EXPECT_TRUE(Files.Done.filter(QStringLiteral("fsync ")).isEmpty()) << Files.Done.join(u'\n').toStdString();
    }
    const TFaultyFiles Files;
    {
        TKarvell App;
        App.SetFixedPaths();
        App.LoadSettings();
        // The two changes belong to two different files, so the check after the block can tell a
        // save of just the changed files from a save of everything.
        App.Options().SetDraftsmansName(QStringLiteral("Changed"));
        App.ExportWizardOptions().SetDraft(true);
        EXPECT_TRUE(App.SaveSettings());
    }
    EXPECT_EQ(Replaced(Files), "Export Wizard Settings.xml, Local Settings.xml");
    TKarvell App;
    App.SetFixedPaths();
    App.LoadSettings();
    EXPECT_EQ(App.Options().DraftsmansName(), "Changed");
    EXPECT_TRUE(App.ExportWizardOptions().Draft());
}

TEST_F(Settings, ADamagedFileGivesItsMessageAndItsDefaultsAndIsKeptAside)
{
    TScriptedPrompt Prompts;
    StartAndClose();
    // No setting is altered in this test, so the files of the first run hold the defaults and can
    // be compared with what is written after each damage.
    const QMap<QString, QByteArray> Clean = Snapshot();
    const struct
    {
        const char* File;
        const char* Message;
    } Cases[] = {
        {"Profiles.xml", "Error loading profiles - using defaults instead."},
        {"Local Settings.xml", "Error loading local settings - using defaults instead."},
        {"File Settings.xml", "Error loading file settings - using defaults instead."},
        {"Export Wizard Settings.xml", "Error loading export wizard settings - using defaults instead."},
        {"Export Phrases.xml", "Error loading export phrases - using defaults instead."},
        {"Presets.xml", "Error loading presets - using defaults instead."},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.File);
        Prompts.Messages.clear();
        const QString Path = PathOf(Case.File);
        // Neither element is closed, so the text is not well-formed XML and a parser fails at its
        // end.
        const QByteArray Damaged = "<Damaged><Unclosed>";
        Write(Path, Damaged);
        StartAndClose();
        // The damaged bytes are kept under another name, which the message
        // gives; the close wrote the defaults in their place.
        const QString Stem = QFileInfo(Path).completeBaseName();
        // For Presets.xml the pattern is "Presets (unreadable *).xml". The star stands for a part
        // the test does not fix, so the real name is taken from the listing and then looked for in
        // the message.
        const QStringList Aside = QDir(Folder()).entryList({Stem + QStringLiteral(" (unreadable *).xml")});
        ASSERT_EQ(Aside.size(), 1);
        QFile Kept(QDir(Folder()).filePath(Aside.first()));
        EXPECT_EQ(Prompts.Messages, QStringList{QString::fromLatin1(Case.Message) +
                                                " The file as it was is kept as \"" +
                                                QDir::toNativeSeparators(Kept.fileName()) + "\"."});
        ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(Kept.readAll(), Damaged);
        // The kept copy has to go before the snapshot, or Differences would report it as a name
        // that Clean does not have.
        ASSERT_TRUE(QFile::remove(Kept.fileName()));
        EXPECT_EQ(Differences(Snapshot(), Clean).toStdString(), "");
    }

    // Any bytes make a list of abbreviations; a file that cannot be read
    // at all is reported and not written over.
    Prompts.Messages.clear();
    ASSERT_TRUE(QFile::remove(PathOf("abbreviations.dat")));
    // A folder bearing the file's name exists but cannot be opened as a file, which gives a read
    // failure without changing permissions. StartAndClose still expects SaveSettings to return
    // true here.
    ASSERT_TRUE(QDir().mkpath(PathOf("abbreviations.dat")));
    StartAndClose();
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.first().startsWith("The abbreviations file could not be read:"));
    EXPECT_TRUE(QFileInfo(PathOf("abbreviations.dat")).isDir());
}

namespace {

// The disk refuses every new file in one folder, as a folder the user may
// not write to would.
class RefusingFolder final : public TInstalledFileSystem
{
public:
    explicit RefusingFolder(QString Folder) : FFolder(std::move(Folder)) {}
    bool Write(const QString& Name, const QByteArray& Bytes) override
    {
        // For a name in the refused folder the && stops at the first test, so the write is never
        // tried and the caller just gets false. The folders are compared as strings, so FFolder
        // must be spelled the way kr::FolderOf spells it.
        return kr::FolderOf(Name) != FFolder && FileSystem::Write(Name, Bytes);
    }

private:
    QString FFolder;
};

} // namespace

TEST_F(Settings, AFolderThatTakesNoWritesGivesTheSaveMessagesAndKeepsTheOldFiles)
{
    TScriptedPrompt Prompts;
    StartAndClose();
    const QMap<QString, QByteArray> Before = Snapshot();
    {
        TKarvell App;
        App.SetFixedPaths();
        App.LoadSettings();
        App.Options().SetDraftsmansName(QStringLiteral("Changed"));
        App.ExportWizardOptions().SetDraft(true);
        App.Presets()->Disbursements().AddNew();
        // Created after loading, so that the start runs normally and just the save meets the
        // refusal. It is not passed to App: its existence is what counts, and it ends with this
        // block.
        const RefusingFolder Refusing(QDir(Folder()).absolutePath());
        EXPECT_FALSE(App.SaveSettings());
    }
    // Neither the profiles nor the phrases are changed above, yet their messages are expected: a
    // refused write is reported for unchanged files too.
    const QStringList Expected{
        "The profiles file could not be saved. Please check your access permissions.",
        "The export wizard settings file could not be saved. Please check your access permissions. \r\n\r\n"
        "Any changes you have made to your settings will not be saved.",
        "The export phrases file could not be saved. Please check your access permissions. \r\n\r\n"
        "Any changes you have made to the phrases will not be saved.",
        "The presets file could not be saved. Please check your access permissions. \r\n\r\n"
        "Any changes you have made to your settings will not be saved."};
    for (const QString& Message : Expected)
        EXPECT_TRUE(Prompts.Messages.contains(Message)) << Message.toStdString();
    // Matched by a fragment, so the rest of the wording is free, but each message must come
    // exactly once.
    EXPECT_TRUE(Prompts.Messages.filter("Error saving local settings").size() == 1);
    EXPECT_TRUE(Prompts.Messages.filter("Error saving file settings").size() == 1);
    EXPECT_EQ(Differences(Snapshot(), Before).toStdString(), "") << "every old file stays as it was";
}

TEST_F(Settings, TheVersion2SettingsAreOfferedOnceAndBecomeTheLocalSettingsAndProfiles)
{
    const QDir Old(kr::SettingsDir2to4());
    ASSERT_TRUE(QDir().mkpath(Old.path()));
    // The three ini files carry different firm names, so the firm read back shows which one was
    // used. DefaultProfile=1 picks the entry 1=Home, hence Home.xml and "Home Firm" below.
    Write(Old.filePath("kvd.ini"), "[Personal]\r\nDraftsmansFirm=Old Firm\r\n");
    Write(Old.filePath("profiles.ini"), "[General]\r\nDefaultProfile=1\r\n[Profiles]\r\n0=Office\r\n1=Home\r\n"
                                        "2=../escape\r\n");
    Write(Old.filePath("Home.ini"), "[Personal]\r\nDraftsmansFirm=Home Firm\r\n");
    Write(Old.filePath("Office.ini"), "[Personal]\r\nDraftsmansFirm=Office Firm\r\n");

    TScriptedPrompt Prompts;
    Prompts.Script({TPromptAnswer::Yes});
    {
        TKarvell App;
        App.SetFixedPaths();
        App.LoadSettings();
        EXPECT_EQ(Prompts.Questions, QStringList{"Do you want to import your settings from Karvell 2?"});
        EXPECT_EQ(App.Profiles(), (QStringList{"Office", "Home"})) << "a name leaving the folder is refused";
        EXPECT_EQ(App.DefaultProfile(), 1);
        EXPECT_EQ(App.Options().FileName(), PathOf("Home.xml"));
        EXPECT_EQ(App.Options().DraftsmansFirm(), "Home Firm");
        // Office is not the default profile, so its file shows that the import converts more than
        // the profile in use.
        EXPECT_TRUE(QFileInfo::exists(PathOf("Office.xml")));
        EXPECT_TRUE(QFileInfo::exists(PathOf("Local Settings.xml")));
        EXPECT_FALSE(QFileInfo::exists(QDir(Folder()).filePath("../escape.xml")));
        EXPECT_TRUE(App.SaveSettings());
    }
    // Once this program has its profiles file the question is not asked.
    StartAndClose();
    // Questions keeps growing over both runs, so a size of 1 means the second start added none.
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
}

TEST_F(Settings, SwitchingTheProfileWritesTheOldOneAndReadsTheNew)
{
    TScriptedPrompt Prompts;
    TKarvell App;
    App.SetFixedPaths();
    QStringList Calls;
    TKarvellWindowHooks& Hooks = App.WindowHooks();
    Hooks.CloseGridWindows = [&] { Calls << "close grids"; };
    Hooks.StoreWindowSettings = [&] { Calls << "store windows"; };
    // Recording the draftsman's name at the moment of the call shows whose settings are loaded by
    // then: "Shared" comes from the new profile's file.
    Hooks.ReloadToolbars = [&] { Calls << "toolbars:" + App.Options().DraftsmansName(); };
    Hooks.ApplySettings = [&] { Calls << "apply"; };
    Hooks.SetBusyCursor = [&](bool Busy) { Calls << (Busy ? "busy" : "idle"); };
    App.LoadSettings();
    App.SetProfiles({"Office"});
    App.Options().SetDraftsmansName("Shared");
    ASSERT_TRUE(App.Options().Save());
    // Office.xml starts as a copy that holds "Shared". QFile::copy does not overwrite, so this
    // also fails if the file already exists.
    ASSERT_TRUE(QFile::copy(PathOf("Local Settings.xml"), PathOf("Office.xml")));

    // Changed in memory and not saved here, so it can reach the old file solely through the
    // switch.
    App.Options().SetDraftsmansName("Changed before the switch");
    App.SetDefaultProfile(0);
    // The exact list fixes the order of the hooks, with the busy cursor around all the rest. It
    // also shows that LoadSettings and SetProfiles, which ran with the hooks already set, called
    // none of them.
    EXPECT_EQ(Calls, (QStringList{"busy", "close grids", "store windows", "toolbars:Shared", "apply", "idle"}));
    EXPECT_EQ(App.Options().FileName(), PathOf("Office.xml"));
    App.SetDefaultProfile(0);
    EXPECT_EQ(Calls.size(), 6) << "the same profile again does nothing";

    // The old profile's file got the change made before the switch.
    TkrOptions Old;
    // A separate options object reads the file from disk, since those of App now belong to
    // Office.xml.
    Old.Load(PathOf("Local Settings.xml"));
    EXPECT_EQ(Old.DraftsmansName(), "Changed before the switch");
    // The list has one name, so 0 is its last valid index; 5 falls back to -1 and to the shared
    // settings file.
    App.SetDefaultProfile(5);
    EXPECT_EQ(App.DefaultProfile(), -1) << "no such profile: none";
    EXPECT_EQ(App.Options().FileName(), PathOf("Local Settings.xml"));
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(Settings, TheRecentFilesOfTheEditionSurviveARestart)
{
    TScriptedPrompt Prompts;
    {
        TKarvell App;
        App.SetFixedPaths();
        App.LoadSettings();
        App.Options().SetMRUCount(3);
        App.MRU().SetMaxItems(3);
        // Adding a again moves it to the front instead of listing it twice: a; b a; a b; c a b;
        // then d pushes out b, the oldest, leaving d c a.
        for (const char* Name : {"/cases/a.krxd", "/cases/b.krxd", "/cases/a.krxd", "/cases/c.krxd", "/cases/d.krxd"})
            App.MRU().Add(Name);
        EXPECT_EQ(App.MRU().Items(), (QStringList{"/cases/d.krxd", "/cases/c.krxd", "/cases/a.krxd"}))
            << "newest first, each once, at most three";
        ASSERT_TRUE(App.SaveSettings());
    }
    TKarvell Drafting;
    Drafting.SetFixedPaths();
    Drafting.LoadSettings();
    EXPECT_EQ(Drafting.MRU().Items(), (QStringList{"/cases/d.krxd", "/cases/c.krxd", "/cases/a.krxd"}));
    EXPECT_EQ(TkrMRU::DisplayName("/cases/d.krxd", false), "d.krxd");

    // The budgeting edition keeps its own list.
    TKarvell Budget;
    // The edition is set before the paths and the loading. The home folder is the one where the
    // other edition has just saved three entries, so an empty list shows that they do not carry
    // over.
    Budget.SetBudgetEdition(true);
    Budget.SetFixedPaths();
    Budget.LoadSettings();
    EXPECT_TRUE(Budget.MRU().Items().isEmpty());
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}
