// The journal's file-save entries in the running program's hubs: each save
// adds one, the backup rotation renames them with their files and drops the
// one whose file is deleted, and a load lists the backups found beside the
// file; with the history off nothing is journalled and switching it empties
// the journal.

#include "app/dataclasses.h"
#include "hub/commandhub.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/framework/kroptions.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SavedFilesJournal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataClasses();
        ASSERT_TRUE(Dir.isValid());
        FPreviousFileHub = InstallFileUIService(&Hub);
        FPreviousUndoHub = InstallUndoUIService(&Hub);
        TkrOptions& O = App.Options();
        O.SetNoOfBackups(2);
        O.SetLockFiles(false);
        O.SetVerifySavedFiles(false);
        O.SetBackupsPath(QString());
        O.SetEnableHistory(true);
        kr::TkrOptionsActions Actions;
        Actions.ClearUserEdits = &TCommandHub::ClearUserEdits;
        O.SetActions(std::move(Actions));
    }
    void TearDown() override
    {
        InstallUndoUIService(FPreviousUndoHub);
        InstallFileUIService(FPreviousFileHub);
    }

    QString Path(const char* Name) const { return Dir.path() + u'/' + QLatin1String(Name); }

    // The journal front to back as "field name" pairs, and each entry's
    // date checked against its file's.
    QStringList Journal() const
    {
        QStringList Result;
        for (int i = 0; i < kr::UserEdits().Count(); ++i) {
            const TUserEdit* E = kr::UserEditAt(i);
            EXPECT_EQ(E->UndoType(), udFileSave);
            EXPECT_EQ(E->FileDate(), kr::FileDateOf(E->NewValue())) << E->NewValue().toStdString();
            Result << E->Field() + u' ' + E->NewValue().section(u'/', -1);
        }
        return Result;
    }

    bool Save(TFile& Doc, const char* Description)
    {
        return kr::DoSaveCaseFile(Doc, QString::fromLatin1(Description), Path("case.krxd"), false);
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    // The hub answers both services, as in the running program.
    TCommandHub Hub;
    QTemporaryDir Dir;

private:
    TFileUIService* FPreviousFileHub = nullptr;
    TUndoUIService* FPreviousUndoHub = nullptr;
};

TEST_F(SavedFilesJournal, SavesRotateTheirEntriesWithTheBackupsAndALoadListsTheBackups)
{
    TFile Doc;
    struct Step
    {
        const char* Description;
        QStringList Expected;
    };
    const Step Steps[] = {
        {"First", {"First case.krxd"}},
        {"Second", {"Second case.krxd", "First case.c01"}},
        {"Third", {"Third case.krxd", "Second case.c01", "First case.c02"}},
        // Backup 02 is deleted: its entry goes; the others move up.
        {"Fourth", {"Fourth case.krxd", "Third case.c01", "Second case.c02"}},
    };
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.Description);
        ASSERT_TRUE(Save(Doc, S.Description));
        EXPECT_EQ(Journal(), S.Expected);
    }
    EXPECT_EQ(Karvell->LastUserEditIndex(), 0);

    // The program starts afresh and opens the file: its backups are listed,
    // backup 01 nearest the front.
    TCommandHub::ClearUserEdits();
    std::unique_ptr<TFile> Loaded = kr::LoadCaseFileDocument(Path("case.krxd"), false, false);
    ASSERT_TRUE(Loaded);
    EXPECT_EQ(Journal(), (QStringList{"Prev case.c01", "Prev case.c02"}));
    // Saving it again rotates those entries as well; the file just loaded
    // had no entry of its own, so its backup gets one.
    ASSERT_TRUE(Save(*Loaded, "Fifth"));
    EXPECT_EQ(Journal(), (QStringList{"Fifth case.krxd", "Backup case.c01", "Prev case.c02"}));
}

TEST_F(SavedFilesJournal, TheHistorySettingGovernsTheJournal)
{
    TFile Doc;
    ASSERT_TRUE(Save(Doc, "First"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    // Switching the history off empties the journal, and saves add nothing.
    App.Options().SetEnableHistory(false);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    EXPECT_FALSE(Hub.EnableHistory());
    ASSERT_TRUE(Save(Doc, "Second"));
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    EXPECT_EQ(UndoUI->CreateUserEdit(udNarrative, QStringLiteral("a"), QStringLiteral("b"), wtNarrative), nullptr);
    // Switched on again, the next save journals itself and the backups it
    // moves, which no entry knew of.
    App.Options().SetEnableHistory(true);
    EXPECT_TRUE(Hub.EnableHistory());
    ASSERT_TRUE(Save(Doc, "Third"));
    EXPECT_EQ(Journal(), (QStringList{"Third case.krxd", "Backup case.c01", "Backup case.c02"}));
}

} // namespace
