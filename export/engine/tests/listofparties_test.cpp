// The list of parties: where it is written and what it shows, the data
// texts escaped so that braces and backslashes in a name stay text.

#include "export/engine/exportengine.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/model/party.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A new case installed as the current one for the length of a test, with its files in a temporary
// folder.
struct ListOfParties : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QTemporaryDir Dir;

    void SetUp() override
    {
        RegisterCaseFileClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        // Only the path is set. The tests compare names under this folder and do not write to it.
        App.Options().SetExportedDocumentsPath(Dir.filePath(QStringLiteral("Exported")));
    }
    // Runs before the members are destroyed, and also after a failed ASSERT, so the global does
    // not go on pointing to Cur.
    void TearDown() override { InstallCurrent(Previous); }

    void Name(const QString& FileName) { Cur.MyFile()->DiskFileProperties()->SetFileNameFull(FileName); }
    // The party's row as the reader shows it.
    QString AddParty(const QString& Description)
    {
        // The reader ends a cell with a bar, so a party is its description, a bar, its shortcut
        // and a bar. The shortcut is asked of the party, which keeps the tests free of fixed ones.
        auto* P = static_cast<TParty*>(Cur.Bill()->Parties()->Add(nullptr, -1));
        P->SetDescription(Description);
        return Description + QLatin1Char('|') + P->ShortcutStr() + QLatin1Char('|');
    }
};

} // namespace

TEST_F(ListOfParties, ItGoesBesideTheFileOrToTheExportedDocumentsFolder)
{
    const QString Exported = Dir.filePath(QStringLiteral("Exported")) + QLatin1Char('/');
    App.Options().SetExportedDocumentsLocation(edlSameAsFile);
    // A new case has no folder to be beside, so even edlSameAsFile falls back on the exported
    // documents folder, with "Unknown File" for the name.
    EXPECT_EQ(TExportEngine::ListOfPartiesFileName(), Exported + QStringLiteral("Unknown File - List of Parties.rtf"))
        << "a file never saved is not written to the root folder";
    Name(Dir.filePath(QStringLiteral("Harbour v Quay.krxd")));
    // The extension gives way to the ending: "Harbour v Quay.krxd" becomes "Harbour v Quay - List
    // of Parties.rtf". The defined path below changes the folder only.
    EXPECT_EQ(TExportEngine::ListOfPartiesFileName(), Dir.filePath(QStringLiteral("Harbour v Quay - List of Parties.rtf")));
    App.Options().SetExportedDocumentsLocation(edlDefinedPath);
    EXPECT_EQ(TExportEngine::ListOfPartiesFileName(), Exported + QStringLiteral("Harbour v Quay - List of Parties.rtf"));
}

TEST_F(ListOfParties, NamesAndPartiesAreTextEvenWithBracesAndBackslashes)
{
    App.Options().SetExportedDocumentsLocation(edlSameAsFile);
    // The case's name appears in the heading and in the file name. It is escaped in the first but
    // must keep its plain braces in the second.
    Name(Dir.filePath(QStringLiteral("Harbour {v} Quay.krxd")));
    const QString First = AddParty(QStringLiteral("Claimant {one} \\ two"));
    const QString Second = AddParty(QStringLiteral("Defendant"));
    TExportEngine Engine;
    Engine.GenerateListOfParties(false);
    EXPECT_EQ(Engine.RTF(), nullptr) << "the writer is freed";
    QFile File(Dir.filePath(QStringLiteral("Harbour {v} Quay - List of Parties.rtf")));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QString Text = kr::test::RTFVisibleText(QString::fromLatin1(File.readAll()));
    EXPECT_TRUE(Text.contains(QStringLiteral("List of Parties for Harbour {v} Quay"))) << Text.toStdString();
    // The line break is the end of a row, so this also checks that the parties follow one another
    // directly, in the order they were added.
    EXPECT_TRUE(Text.contains(First + QLatin1Char('\n') + Second)) << Text.toStdString();
    // The argument false asks for the RTF alone.
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("Harbour {v} Quay - List of Parties.pdf"))));
}

TEST_F(ListOfParties, WithoutABillNothingIsWritten)
{
    // Taking the file away takes the bill with it. The call must then return quietly, and the
    // empty name shows that there is no place to write to.
    Cur.SetMyFile(nullptr);
    TExportEngine Engine;
    Engine.GenerateListOfParties(false);
    EXPECT_TRUE(TExportEngine::ListOfPartiesFileName().isEmpty());
}
