// Saving the CCMS file: only a file the schema takes is put in place; one it
// rejects, or one that cannot be checked, leaves no file and no temporary
// file behind and an older file as it was; a file that cannot be written
// is not checked at all; a preview writes nothing.

#include "legalaid/ccms/tests/ccmsfilecase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <functional>
#include <utility>

namespace {

// Runs saves of one claim to claim.xml in the case's folder and gives the tests the means to see
// what each save left there. A test may put an older file in place, then builds the claim, saves
// it through T and compares the target's bytes, the folder's files and the prompts. Because Prompt
// and the folder outlive a single save, a test that loops over cases must clear both between
// rounds.
struct CCMSSave : kr::test::CCMSFileCase
{
    QString Target() const { return Dir.filePath(u"claim.xml"_qs); }
    // A file that cannot be opened reads as "<missing>", so it differs from an empty file, and two
    // absent files compare as equal.
    static QByteArray Read(const QString& Name)
    {
        QFile F(Name);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<missing>");
    }
    void PutOlderFile() const
    {
        // Opening for writing truncates, so the content is exactly "older" on every call. A failed
        // ASSERT leaves only this helper, not the calling test.
        QFile F(Target());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("older");
    }
    // A schema that takes no claim file.
    static QByteArray RejectingSchema()
    {
        return "<?xml version=\"1.0\"?><xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\""
               + kr::ccms::ClaimNamespace().toUtf8()
               + "\" elementFormDefault=\"qualified\"><xs:element name=\"OTHER\"/></xs:schema>";
    }
    // The folder's files other than the schema folder.
    QStringList Files() const { return QDir(Dir.path()).entryList(QDir::Files); }
    // A schema folder of the tests' own holding Text under the schema's name.
    QString OwnSchema(const QByteArray& Text)
    {
        const QString Folder = Dir.filePath(u"schemas"_qs);
        QDir().mkpath(Folder);
        // Empty Text leaves the folder without a schema file, which is how the tests get a schema
        // that cannot be loaded. A file from an earlier call is not removed here.
        if (!Text.isEmpty()) {
            QFile F(Folder + QLatin1Char('/') + kr::ccms::ClaimSchemaFile());
            // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void.
            EXPECT_TRUE(F.open(QIODevice::WriteOnly));
            F.write(Text);
        }
        return Folder;
    }
};

TEST_F(CCMSSave, AValidFileIsSavedInPlace)
{
    FixtureClaim();
    PutOlderFile();
    Build();
    T->SaveToFile();
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join('|').toStdString();
    EXPECT_FALSE(T->SaveFailed());
    EXPECT_EQ(Read(Target()), Bytes());
    EXPECT_EQ(Files(), QStringList{u"claim.xml"_qs});
    EXPECT_TRUE(XmllintAgrees(Read(Target()), true));
}

TEST_F(CCMSSave, AFileTheSchemaRejectsIsNotSaved)
{
    const QByteArray Rejecting = RejectingSchema();
    struct TCase
    {
        const char* Name;
        QByteArray Schema;
        // How the first message must start. It tells a schema that loaded and refused the claim
        // from one that was never loaded.
        const char* First;
    } Cases[] = {
        {"a rejecting schema", Rejecting, "XML Validation Failed because:"},
        {"no schema", QByteArray(), "Failed to load schema file: "},
    };
    FixtureClaim();
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        Prompt.Messages.clear();
        PutOlderFile();
        T->SetSchemaFolder(OwnSchema(K.Schema));
        Build();
        T->SaveToFile();
        // The reason comes first and the notice that nothing was saved second. ASSERT stops the
        // test before either is indexed when the count is wrong.
        ASSERT_EQ(Prompt.Messages.size(), 2) << Prompt.Messages.join('|').toStdString();
        EXPECT_TRUE(Prompt.Messages[0].startsWith(QLatin1String(K.First))) << Prompt.Messages[0].toStdString();
        EXPECT_EQ(Prompt.Messages[1], u"The CCMS file was not saved."_qs);
        EXPECT_TRUE(T->SaveFailed());
        EXPECT_EQ(Read(Target()), QByteArray("older"));
        EXPECT_EQ(Files(), QStringList{u"claim.xml"_qs}) << "no temporary file";
        // The next case expects no schema at all; without this removal it would still find the
        // rejecting one.
        QDir(Dir.filePath(u"schemas"_qs)).removeRecursively();
    }
}

// The visual equivalent written beside the save stands only when the file
// is saved; the file, its messages and its verdict are as without it.
TEST_F(CCMSSave, WorkBesideTheSaveIsPutInPlaceOnlyWithTheFile)
{
    const QByteArray Rejecting = RejectingSchema();
    struct TCase
    {
        const char* Name;
        // An empty Schema occurs in two cases, so this flag is what tells the shipped schema from
        // a folder with none.
        bool OwnSchema;
        QByteArray Schema;
        bool Saved;
    } Cases[] = {
        {"the shipped schema", false, QByteArray(), true},
        {"a rejecting schema", true, Rejecting, false},
        {"no schema", true, QByteArray(), false},
    };
    FixtureClaim();
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        T->SetSchemaFolder(K.OwnSchema ? OwnSchema(K.Schema) : SchemaFolder());
        // Makes one full save from a folder without claim files and returns its messages and the
        // XML bytes, so that runs with and without the extra work can be compared directly.
        const auto Save = [&](bool Beside) {
            QFile::remove(Target());
            QFile::remove(Dir.filePath(u"claim.rtf"_qs));
            Prompt.Messages.clear();
            Build();
            Source.Writer->SetFileName(Dir.filePath(u"claim.rtf"_qs));
            int Asked = 0;
            if (Beside)
                T->SetSaveBeside([&](const std::function<bool()>& Verdict) {
                    ++Asked;
                    // The writer is handed the verdict as a function, so the RTF can wait for the
                    // outcome of the check on the XML.
                    Source.Writer->SaveToFileWhen(Verdict);
                });
            T->SaveToFile();
            EXPECT_EQ(Asked, Beside ? 1 : 0);
            return std::make_pair(Prompt.Messages, Read(Target()));
        };
        const auto Alone = Save(false);
        const auto Beside = Save(true);
        EXPECT_EQ(Beside.first, Alone.first);
        // In the rejected cases both sides read "<missing>", so the comparison holds there too.
        EXPECT_EQ(Beside.second, Alone.second);
        EXPECT_EQ(T->SaveFailed(), !K.Saved);
        // QDir lists by name, hence claim.rtf before claim.xml.
        const QStringList Written = K.Saved ? QStringList{u"claim.rtf"_qs, u"claim.xml"_qs} : QStringList{};
        EXPECT_EQ(Files(), Written) << "no temporary file";
        if (K.Saved)
            EXPECT_EQ(Read(Dir.filePath(u"claim.rtf"_qs)), Source.Writer->RTFBytes());
        QDir(Dir.filePath(u"schemas"_qs)).removeRecursively();
    }
}

TEST_F(CCMSSave, AFileThatCannotBeWrittenIsNotChecked)
{
    FixtureClaim();
    Build();
    // The folder is never created, so the file cannot be opened for writing.
    T->SetFilename(Dir.filePath(u"no such folder/claim.rtf"_qs));
    T->SaveToFile();
    // A single message shows that neither a schema message nor the closing "was not saved" notice
    // followed the write error.
    ASSERT_EQ(Prompt.Messages.size(), 1) << Prompt.Messages.join('|').toStdString();
    EXPECT_TRUE(Prompt.Messages[0].startsWith(u"Error creating the XML file."));
    EXPECT_TRUE(T->SaveFailed());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(CCMSSave, APreviewWritesAndChecksNothing)
{
    FixtureClaim();
    // The schema folder is empty on purpose: a check would report that the schema failed to load,
    // so the lack of messages below proves that none was made.
    T->SetSchemaFolder(OwnSchema(QByteArray()));
    T->SetTemplateVariables(&Claim());
    T->SetFilename(Dir.filePath(u"claim.rtf"_qs));
    T->EBillExport(&Claim(), true, true);
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join('|').toStdString();
    EXPECT_TRUE(Files().isEmpty());
    // The preview still builds the XML tree in memory, although no file is written.
    EXPECT_FALSE(T->XML().Root().FindChild(u"CLAIM_LIST").IsNull());
}

} // namespace
