// Redaction over the program's own hub and windows: a complete run saves the
// copy under its new name, flagged and without pairs, with nothing to undo or
// revert and the original's bytes as they were; a run on the copy keeps its
// name; the files of the copy's name are removed only after Yes and after
// the save; a cancel, a failed save or No to the save's question about
// wrongly assigned work leaves everything as at Go.

#include "app/tests/programwindowsfixture.h"
#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/redaction.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/kroptions.h"
#include "core/framework/streaming.h"
#include "core/work/workassignment.h"
#include "core/model/solicitor.h"
#include "reference/presets/presets.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/waits.h"
#include "windows/case/redactform.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace {

QByteArray ReadAll(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

bool BodyHolds(TFile& File, const QString& Text)
{
    kr::ByteStream S;
    File.SaveCompactFileFormat(S, kr::CurrentDataVersion, QString());
    for (const QString& Form : {Text, Text.toUpper(), Text.toLower()})
        if (S.Data().contains(QByteArray(reinterpret_cast<const char*>(Form.utf16()), Form.size() * 2)))
            return true;
    return false;
}

class RedactionApp : public TProgramWindowsFixture
{
protected:
    void SetUp() override
    {
        TProgramWindowsFixture::SetUp();
        App.Options().SetAutosave(true);
        App.Options().SetAutosaveTime(5);
    }
    // The open file with private texts, saved as Name in the folder.
    QString SaveCase(const QString& Name)
    {
        TFile* File = Cur.MyFile();
        File->Solicitor()->SetName(QStringLiteral("Smith & Co"));
        File->SetScratchPad(QStringLiteral("ring mr smith"));
        Cur.Bill()->SetNarrative(QStringLiteral("SMITH's costs"));
        const QString Full = Folder.filePath(Name);
        EXPECT_TRUE(Hub.DoSave(-1, QStringLiteral("User Save"), Full, false));
        return Full;
    }
    TRedactForm* OpenRedact(const QStringList& Pairs)
    {
        EXPECT_TRUE(Hub.OpenWindow(wtRedact));
        TRedactForm* Form = Windows.Redact;
        EXPECT_TRUE(Form && kr::test::WaitUntil([Form] { return Form->isVisible(); }));
        Form->StringGrid()->setRowCount(int(Pairs.size()));
        for (int i = 0; i < Pairs.size(); ++i) {
            Form->SetCell(0, i + 1, Pairs[i].section(u'=', 0, 0));
            Form->SetCell(1, i + 1, Pairs[i].section(u'=', 1));
        }
        return Form;
    }
    // Go, then the end handled (the window closes after a complete run).
    void GoAndWait(TRedactForm* Form)
    {
        Form->GoCancelBtn()->click();
        EXPECT_TRUE(kr::test::WaitUntil([&] { return !Windows.Redact || !Windows.Redact->Running(); }));
        QCoreApplication::processEvents();
    }

    QTemporaryDir Folder;
};

TEST_F(RedactionApp, ACompleteRunSavesTheCopyAndNothingLeadsBack)
{
    const QString Original = SaveCase(QStringLiteral("Case.krxd"));
    const TFile* Before = Cur.MyFile();
    // The table is stored first, so the file must be saved: Yes.
    Prompts.Script({TPromptAnswer::Yes});
    QByteArray OriginalBytes;
    TRedactForm* Form = OpenRedact({"smith="});
    // The original as Go saved it, just before the walk.
    QObject::connect(Form->GoCancelBtn(), &QPushButton::clicked, Form, [&] { OriginalBytes = ReadAll(Original); });
    GoAndWait(Form);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0],
              QStringLiteral("You must save the file before performing the redaction.\nSave Now?"));

    const QString Copy = Folder.filePath(QStringLiteral("Case - REDACTED.krxd"));
    EXPECT_TRUE(Prompts.Messages.contains(QStringLiteral("The redacted file will be saved as \"Case - REDACTED.krxd\"")));
    ASSERT_NE(Cur.MyFile(), Before);
    EXPECT_EQ(Cur.MyFile()->Filename(), Copy);
    EXPECT_TRUE(Cur.MyFile()->Redacted());
    EXPECT_TRUE(Cur.MyFile()->RedactPresets().isEmpty());
    EXPECT_TRUE(Hub.AppCaption().contains(QStringLiteral("Redacted")));
    EXPECT_EQ(Cur.MyFile()->Solicitor()->Name(), QStringLiteral("XXXXX & Co"));
    EXPECT_EQ(Cur.Bill()->Narrative(), QStringLiteral("XXXXX's costs"));
    EXPECT_FALSE(BodyHolds(*Cur.MyFile(), QStringLiteral("smith")));
    EXPECT_EQ(ReadAll(Original), OriginalBytes);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    EXPECT_FALSE(Hub.DataChangedFlag());
    EXPECT_FALSE(Hub.Redacting());
    EXPECT_TRUE(Hub.AutoSaveTimerActive());
    EXPECT_TRUE(kr::test::WaitUntil([&] { return Windows.Redact == nullptr; }));
    // The saved copy read back holds the private text nowhere either.
    std::unique_ptr<TFile> Read = kr::LoadCaseFileDocument(Copy, true, true);
    ASSERT_NE(Read, nullptr);
    EXPECT_TRUE(Read->Redacted());
    EXPECT_FALSE(BodyHolds(*Read, QStringLiteral("smith")));
    Read.reset();
    // The check's reading marks the open file changed.
    Hub.SetDataChangedFlag(false);

    // Again on the copy: its own name, which the question names; no warning
    // about a further redaction.
    Prompts.Messages.clear();
    Prompts.Questions.clear();
    Prompts.Script({TPromptAnswer::Yes});
    TRedactForm* Again = OpenRedact({"co=Firm"});
    // The pairs of a redacted file are not stored: no save is asked for.
    GoAndWait(Again);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].contains(Copy));
    EXPECT_EQ(Cur.MyFile()->Filename(), Copy);
    EXPECT_EQ(Cur.MyFile()->Solicitor()->Name(), QStringLiteral("XXXXX & Firm"));
    for (const QString& M : Prompts.Messages)
        EXPECT_FALSE(M.startsWith(QStringLiteral("You have applied a further redaction")));
}

TEST_F(RedactionApp, TheFilesOfTheCopysNameGoOnlyAfterYes)
{
    SaveCase(QStringLiteral("Smith v Jones.krxd"));
    const QString Copy = Folder.filePath(QStringLiteral("Client v Jones - REDACTED.krxd"));
    const QStringList Old = {Copy, kr::BackupFileName(Copy, 1), kr::BackupFileName(Copy, 2)};
    for (const QString& Name : Old) {
        QFile F(Name);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("private Smith text");
    }
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::No});
    TRedactForm* Form = OpenRedact({"Smith=Client"});
    GoAndWait(Form);
    ASSERT_EQ(Prompts.Questions.size(), 2);
    for (const QString& Name : Old)
        EXPECT_TRUE(Prompts.Questions[1].contains(Name)) << Name.toStdString();
    const int Entries = kr::UserEdits().Count();
    for (const QString& Name : Old)
        EXPECT_EQ(ReadAll(Name), QByteArray("private Smith text"));
    EXPECT_TRUE(Cur.MyFile()->Filename().endsWith(QStringLiteral("Smith v Jones.krxd")));

    EXPECT_EQ(kr::UserEdits().Count(), Entries);
    Prompts.Script({TPromptAnswer::Yes});
    GoAndWait(Form);
    EXPECT_EQ(Cur.MyFile()->Filename(), Copy);
    EXPECT_NE(ReadAll(Copy), QByteArray("private Smith text"));
    EXPECT_FALSE(QFile::exists(Old[1]));
    EXPECT_FALSE(QFile::exists(Old[2]));
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

TEST_F(RedactionApp, ACancelOrAFailedSaveLeavesAllAsAtGo)
{
    const QString Original = SaveCase(QStringLiteral("Case.krxd"));
    Cur.MyFile()->AddRedactStringPair(QStringLiteral("Smith"), QString());
    ASSERT_TRUE(Hub.DoSave(-1, QStringLiteral("User Save"), QString(), false));
    const TFile* Before = Cur.MyFile();
    const int Entries = kr::UserEdits().Count();
    const QStringList FilesBefore = QDir(Folder.path()).entryList(QDir::Files);

    // Cancel: what the walk did is dropped. The table is the file's.
    ASSERT_TRUE(Hub.OpenWindow(wtRedact));
    TRedactForm* Form = Windows.Redact;
    ASSERT_TRUE(Form && kr::test::WaitUntil([Form] { return Form->isVisible(); }));
    ASSERT_EQ(Form->Cell(0, 1), QStringLiteral("Smith"));
    Form->GoCancelBtn()->click();
    ASSERT_TRUE(Form->Running());
    EXPECT_TRUE(Hub.Redacting());
    EXPECT_FALSE(Hub.AutoSaveTick()) << "no autosave during the walk";
    Form->close();
    EXPECT_TRUE(Form->isVisible()) << "the window stays while the walk runs";
    EXPECT_EQ(Form->GoCancelBtn()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(Form->ProgressLbl()->isVisible());
    Form->GoCancelBtn()->click();
    ASSERT_TRUE(kr::test::WaitUntil([&] { return !Form->Running(); }));
    EXPECT_TRUE(Prompts.Messages.contains(QStringLiteral(
        "The redaction process has not completed.\nYou should reload your original file or Redact again.")));
    EXPECT_EQ(Cur.MyFile(), Before);
    EXPECT_EQ(Cur.MyFile()->Filename(), Original);
    EXPECT_FALSE(Cur.MyFile()->Redacted());
    EXPECT_EQ(Cur.MyFile()->Solicitor()->Name(), QStringLiteral("Smith & Co"));
    EXPECT_EQ(kr::UserEdits().Count(), Entries);
    EXPECT_FALSE(Hub.DataChangedFlag());
    EXPECT_FALSE(Hub.Redacting());
    EXPECT_TRUE(Hub.AutoSaveTimerActive());
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), FilesBefore);

    // The copy's save fails on the disk: the original is open again.
    Prompts.Messages.clear();
    {
        TFaultyFiles Faulty(1);
        GoAndWait(Form);
    }
    EXPECT_EQ(Cur.MyFile(), Before);
    EXPECT_EQ(Cur.MyFile()->Filename(), Original);
    EXPECT_FALSE(Cur.MyFile()->Redacted());
    EXPECT_EQ(Cur.MyFile()->RedactPresets(), QStringList({"Smith", ""}));
    EXPECT_EQ(kr::UserEdits().Count(), Entries);
    EXPECT_FALSE(Hub.Redacting());
    EXPECT_TRUE(Hub.AutoSaveTimerActive());
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), FilesBefore);
    bool Told = false;
    for (const QString& M : Prompts.Messages)
        Told = Told || M.startsWith(QStringLiteral("The redaction process has not completed."));
    EXPECT_TRUE(Told);
}

TEST_F(RedactionApp, NoToTheAssignmentQuestionLeavesAllAsAtGo)
{
    const QString Original = SaveCase(QStringLiteral("Case.krxd"));
    // Work assigned to no fee earner: every save of the file asks first.
    Cur.Bill()->WorkAssignments()->Append(std::make_unique<TWorkAssignment>(nullptr));
    ASSERT_NE(Cur.Bill()->ValidateAssignments(false), 0);
    Cur.MyFile()->AddRedactStringPair(QStringLiteral("Smith"), QString());
    ASSERT_TRUE(Hub.DoSave(-1, QStringLiteral("User Save"), QString(), false));
    const TFile* Before = Cur.MyFile();
    const QByteArray Bytes = ReadAll(Original);
    kr::ByteStream Body;
    Cur.MyFile()->SaveCompactFileFormat(Body, kr::CurrentDataVersion, QString());
    const int Entries = kr::UserEdits().Count();
    const QStringList FilesBefore = QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden);

    // A grid window paints from the file while the walk runs.
    ASSERT_TRUE(Hub.OpenWindow(wtParties));
    ASSERT_TRUE(Hub.OpenWindow(wtRedact));
    TRedactForm* Form = Windows.Redact;
    ASSERT_TRUE(Form && kr::test::WaitUntil([Form] { return Form->isVisible(); }));
    ASSERT_EQ(Form->Cell(0, 1), QStringLiteral("Smith"));
    // The copy's save asks; No.
    Prompts.Script({TPromptAnswer::No});
    Form->GoCancelBtn()->click();
    ASSERT_TRUE(Form->Running());
    // Meanwhile nothing saves or closes the file.
    EXPECT_FALSE(Hub.AutoSaveTick());
    EXPECT_FALSE(Hub.DoSave(-1, QStringLiteral("User Save"), QString(), false));
    EXPECT_TRUE(Hub.FileIsSaving(false));
    EXPECT_EQ(ReadAll(Original), Bytes);
    ASSERT_TRUE(kr::test::WaitUntil([&] { return !Form->Running(); }));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(QStringLiteral("The program has detected an error in the assignment of work.")));
    EXPECT_TRUE(Prompts.Messages.contains(QStringLiteral(
        "The redaction process has not completed.\nYou should reload your original file or Redact again.")));
    EXPECT_EQ(Cur.MyFile(), Before);
    EXPECT_EQ(Cur.MyFile()->Filename(), Original);
    EXPECT_FALSE(Cur.MyFile()->Redacted());
    EXPECT_EQ(Cur.MyFile()->RedactPresets(), QStringList({"Smith", ""}));
    EXPECT_EQ(Cur.MyFile()->Solicitor()->Name(), QStringLiteral("Smith & Co"));
    EXPECT_FALSE(Hub.DataChangedFlag());
    EXPECT_EQ(ReadAll(Original), Bytes);
    EXPECT_EQ(kr::UserEdits().Count(), Entries);
    kr::ByteStream After;
    Cur.MyFile()->SaveCompactFileFormat(After, kr::CurrentDataVersion, QString());
    EXPECT_EQ(After.Data(), Body.Data());
    EXPECT_FALSE(Hub.Redacting());
    EXPECT_TRUE(Hub.AutoSaveTimerActive());
    EXPECT_TRUE(Form->isVisible());
    // No copy, no temporary file.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden), FilesBefore);
}

} // namespace

namespace {

TEST_F(RedactionApp, TheWalkStoresThePairsResultAsItIs)
{
    // With 'js' for 'John Smith', a setter would bring the private text back.
    App.Presets()->Abbreviations().AddKeyValue(QStringLiteral("js"), QStringLiteral("John Smith"));
    Cur.MyFile()->Solicitor()->SetContactName(QStringLiteral("John Smith"));
    SaveCase(QStringLiteral("Case.krxd"));
    Prompts.Script({TPromptAnswer::Yes});
    GoAndWait(OpenRedact({"John Smith=JS"}));
    ASSERT_TRUE(Cur.MyFile()->Redacted());
    EXPECT_EQ(Cur.MyFile()->Solicitor()->ContactName(), QStringLiteral("JS"));
}

} // namespace
