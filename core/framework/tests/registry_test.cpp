// Registry keys over INI files: user and machine keys apart, names without
// regard to case, keys that exist while empty, and values that survive a
// new object reading the file.

#include "core/framework/registry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using kr::TRegistry;
using kr::TRegistryRoot;

namespace {

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on with a storage
        // folder that was never made.
        ASSERT_TRUE(FUser.isValid() && FMachine.isValid());
        // The storage folder is static state of TRegistry, shared by its objects, so it must be
        // set before a test opens its first key.
        TRegistry::SetStorageFolder(TRegistryRoot::CurrentUser, FUser.path());
        TRegistry::SetStorageFolder(TRegistryRoot::LocalMachine, FMachine.path());
    }

    // gtest builds a new fixture for each test and QTemporaryDir deletes its folder when
    // destroyed, so no test finds keys left by another.
    QTemporaryDir FUser;
    QTemporaryDir FMachine;
};

} // namespace

TEST_F(RegistryTest, ValuesRoundTripThroughTheFile)
{
    {
        TRegistry Reg;
        // The leading backslash makes the path absolute and is not part of what CurrentPath
        // returns.
        ASSERT_TRUE(Reg.OpenKey(R"(\Software\Karvell\Export Templates\3 Column IP Bill)", true));
        EXPECT_EQ(Reg.CurrentPath(), R"(Software\Karvell\Export Templates\3 Column IP Bill)");
        EXPECT_TRUE(Reg.WriteString("ClassName", "TThreeColumnBill"));
        EXPECT_TRUE(Reg.WriteString("Location", "/home/u/a,b; \"q\" 50% & more"));
        EXPECT_TRUE(Reg.WriteInteger("StartFrom", 601050000));
        EXPECT_TRUE(Reg.WriteBool("CLS", true));
        EXPECT_TRUE(Reg.WriteBool("IP", false));
        EXPECT_TRUE(Reg.WriteString("", "default"));
    }
    TRegistry Reg;
    // Asks in other letter case than the key was made with; the lookup must still find it and
    // report the first spelling.
    ASSERT_TRUE(Reg.OpenKeyReadOnly(R"(\software\KARVELL\export templates\3 column ip bill)"));
    EXPECT_EQ(Reg.CurrentPath(), R"(Software\Karvell\Export Templates\3 Column IP Bill)")
        << "the stored spelling is kept";
    EXPECT_EQ(Reg.ReadString("classname"), "TThreeColumnBill");
    EXPECT_EQ(Reg.ReadString("Location"), "/home/u/a,b; \"q\" 50% & more");
    EXPECT_EQ(Reg.ReadInteger("StartFrom"), 601050000);
    // The default is the largest 32-bit int, so it must come through without being clipped or
    // wrapped.
    EXPECT_EQ(Reg.ReadInteger("EndAt", 2147483647), 2147483647) << "missing gives the default";
    EXPECT_EQ(Reg.ReadInteger("ClassName", -1), -1) << "not a number gives the default";
    EXPECT_TRUE(Reg.ReadBool("CLS"));
    EXPECT_FALSE(Reg.ReadBool("IP"));
    EXPECT_FALSE(Reg.ReadBool("Crim"));
    EXPECT_TRUE(Reg.ValueExists("ip"));
    EXPECT_FALSE(Reg.ValueExists("COP"));
    EXPECT_EQ(Reg.ReadString(""), "default");
    // The order ignores case: "ClassName" comes before "CLS" because a sorts before s, while a
    // plain comparison of character codes would put "CLS" first. The unnamed default value is
    // listed too, as an empty name.
    EXPECT_EQ(Reg.GetValueNames(), (QStringList{"", "ClassName", "CLS", "IP", "Location", "StartFrom"}));
    EXPECT_FALSE(Reg.WriteString("ClassName", "x")) << "a key opened read-only takes no writes";
    EXPECT_EQ(Reg.ReadString("ClassName"), "TThreeColumnBill");
}

TEST_F(RegistryTest, KeysNestListAndDelete)
{
    TRegistry Reg;
    EXPECT_FALSE(Reg.OpenKey(R"(\Software\Karvell\Brevane Templates)", false)) << "not created without asking";
    EXPECT_FALSE(Reg.KeyExists(R"(\Software\Karvell\Brevane Templates)"));
    ASSERT_TRUE(Reg.OpenKey(R"(\Software\Karvell\Brevane Templates)", true));
    EXPECT_TRUE(Reg.KeyExists(R"(\Software\Karvell\Brevane Templates)")) << "an empty key exists";
    EXPECT_FALSE(Reg.HasSubKeys());
    // Names holding the separators of the file format stay whole names.
    for (const char* Name : {"b Bill", "A/B Costs", "a%2F", "Z 100%", "c\\d"}) {
        // No leading backslash, so the name is taken below the key that is open now. That is why
        // each round ends by going back to the parent by its absolute path; otherwise the next
        // name would nest inside this one.
        ASSERT_TRUE(Reg.OpenKey(Name, true)) << Name;
        ASSERT_TRUE(Reg.WriteString("ClassName", Name));
        ASSERT_TRUE(Reg.OpenKey(R"(\Software\Karvell\Brevane Templates)", false));
    }
    // Five names were opened and five are listed, but "c\d" appears only as "c", with "d" one
    // level down.
    EXPECT_EQ(Reg.GetKeyNames(), (QStringList{"a%2F", "A/B Costs", "b Bill", "c", "Z 100%"}))
        << "a backslash in a key name starts a subkey";
    ASSERT_TRUE(Reg.OpenKey("A/B Costs", false));
    EXPECT_EQ(Reg.ReadString("ClassName"), "A/B Costs");
    ASSERT_TRUE(Reg.OpenKey(R"(\Software\Karvell\Brevane Templates)", false));
    EXPECT_TRUE(Reg.OpenKey("a%2F", false));
    EXPECT_EQ(Reg.ReadString("ClassName"), "a%2F");

    // Deletes by another spelling of "b Bill"; the second call, in the stored spelling, then finds
    // nothing left.
    EXPECT_TRUE(Reg.DeleteKey(R"(\Software\Karvell\Brevane Templates\B BILL)"));
    EXPECT_FALSE(Reg.DeleteKey(R"(\Software\Karvell\Brevane Templates\b Bill)")) << "already gone";
    Reg.CloseKey();
    // Opens without asking to create: "c" exists although it was only made on the way to "d".
    ASSERT_TRUE(Reg.OpenKey(R"(\Software\Karvell\Brevane Templates\c)", false));
    EXPECT_EQ(Reg.GetKeyNames(), QStringList{"d"});
    EXPECT_TRUE(Reg.DeleteKey(R"(d)"));
    EXPECT_TRUE(Reg.KeyExists(R"(\Software\Karvell\Brevane Templates\c)")) << "the parent stays";
    EXPECT_TRUE(Reg.GetKeyNames().isEmpty());
    // The loop wrote ClassName after opening "c\d", so the value belonged to "d" and went with it.
    EXPECT_TRUE(Reg.DeleteValue("ClassName") == false) << "c itself holds no value";
}

TEST_F(RegistryTest, MachineKeysAreApartFromTheUsersAndReadFromAHandWrittenFile)
{
    QFile File(QDir(FMachine.path()).filePath("Karvell/Registry.ini"));
    // The temporary folder starts empty and QFile does not create missing folders, so Karvell must
    // be made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(File).path()));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // In the file the parts of a key are joined by forward slashes in the section name. The second
    // value holds an unquoted comma, which must come back as part of one string and not split it
    // into a list.
    File.write("[Software/Karvell/Tarnwick]\nPartsPath=/srv/tarnwick/parts\nDisbsPath=/srv/tarnwick/disbs,old\n");
    // Closing flushes the text to disk before the registry object reads it.
    File.close();

    TRegistry User;
    // The section was written under the machine folder only, so the same path must stay unknown to
    // the user root.
    EXPECT_FALSE(User.KeyExists(R"(\Software\Karvell\Tarnwick)"));
    TRegistry Machine(TRegistryRoot::LocalMachine);
    ASSERT_TRUE(Machine.OpenKeyReadOnly(R"(\Software\Karvell\Tarnwick)"));
    EXPECT_EQ(Machine.ReadString("PartsPath"), "/srv/tarnwick/parts");
    EXPECT_EQ(Machine.ReadString("DisbsPath"), "/srv/tarnwick/disbs,old");

    ASSERT_TRUE(User.OpenKey(R"(\Software\Karvell\Admin)", true));
    ASSERT_TRUE(User.WriteBool("DisableUpdates", true));
    EXPECT_FALSE(Machine.KeyExists(R"(\Software\Karvell\Admin)"));
}

TEST_F(RegistryTest, AFolderThatCannotBeMadeFailsTheWrite)
{
    // A plain file where the folder should be: no user can write below it.
    QFile Blocker(QDir(FUser.path()).filePath("blocker"));
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    // Replaces the folder chosen in SetUp for the rest of this test; the next test's SetUp sets it
    // again.
    TRegistry::SetStorageFolder(TRegistryRoot::CurrentUser, Blocker.fileName());
    TRegistry Reg;
    // Creating a key has to reach the disk, so the failure shows already when the key is opened
    // and not first at a later write.
    EXPECT_FALSE(Reg.OpenKey(R"(\Software\Karvell\Export Templates)", true));
    EXPECT_FALSE(Reg.KeyExists(R"(\Software\Karvell\Export Templates)"));
}

TEST_F(RegistryTest, AValueThatCannotBeWrittenKeepsTheOldOne)
{
    TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey(R"(\Software\Karvell\Export Templates)", true));
    // This write must land before the rename below, which needs an existing file to move.
    ASSERT_TRUE(Reg.WriteInteger("Version", 601140000));
    // The file's place taken by a folder: the next write cannot land.
    const QString Path = QDir(FUser.path()).filePath("Karvell/Registry.ini");
    ASSERT_TRUE(QFile::rename(Path, Path + ".old"));
    ASSERT_TRUE(QDir().mkpath(Path));
    EXPECT_FALSE(Reg.WriteInteger("Version", 601145562));
    // No file stands at the path any more, so the answer comes from what the process holds, and
    // the refused number must not have stayed there.
    EXPECT_EQ(Reg.ReadInteger("Version"), 601140000);
}
