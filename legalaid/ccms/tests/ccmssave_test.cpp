// Saving the CCMS file: only a file the schema takes is put in place; one it
// rejects, or one that cannot be checked, leaves no file and no temporary
// file behind and an older file as it was; a file that cannot be written
// is not checked at all; a preview writes nothing.

#include "legalaid/ccms/tests/ccmsfilecase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

struct CCMSSave : kr::test::CCMSFileCase
{
    QString Target() const { return Dir.filePath(u"claim.xml"_qs); }
    static QByteArray Read(const QString& Name)
    {
        QFile F(Name);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<missing>");
    }
    void PutOlderFile() const
    {
        QFile F(Target());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("older");
    }
    // The folder's files other than the schema folder.
    QStringList Files() const { return QDir(Dir.path()).entryList(QDir::Files); }
    // A schema folder of the tests' own holding Text under the schema's name.
    QString OwnSchema(const QByteArray& Text)
    {
        const QString Folder = Dir.filePath(u"schemas"_qs);
        QDir().mkpath(Folder);
        if (!Text.isEmpty()) {
            QFile F(Folder + QLatin1Char('/') + kr::ccms::ClaimSchemaFile());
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
    const QByteArray Rejecting = "<?xml version=\"1.0\"?><xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                                 "targetNamespace=\""
                                 + kr::ccms::ClaimNamespace().toUtf8()
                                 + "\" elementFormDefault=\"qualified\"><xs:element name=\"OTHER\"/></xs:schema>";
    struct TCase
    {
        const char* Name;
        QByteArray Schema;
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
        ASSERT_EQ(Prompt.Messages.size(), 2) << Prompt.Messages.join('|').toStdString();
        EXPECT_TRUE(Prompt.Messages[0].startsWith(QLatin1String(K.First))) << Prompt.Messages[0].toStdString();
        EXPECT_EQ(Prompt.Messages[1], u"The CCMS file was not saved."_qs);
        EXPECT_TRUE(T->SaveFailed());
        EXPECT_EQ(Read(Target()), QByteArray("older"));
        EXPECT_EQ(Files(), QStringList{u"claim.xml"_qs}) << "no temporary file";
        QDir(Dir.filePath(u"schemas"_qs)).removeRecursively();
    }
}

TEST_F(CCMSSave, AFileThatCannotBeWrittenIsNotChecked)
{
    FixtureClaim();
    Build();
    T->SetFilename(Dir.filePath(u"no such folder/claim.rtf"_qs));
    T->SaveToFile();
    ASSERT_EQ(Prompt.Messages.size(), 1) << Prompt.Messages.join('|').toStdString();
    EXPECT_TRUE(Prompt.Messages[0].startsWith(u"Error creating the XML file."));
    EXPECT_TRUE(T->SaveFailed());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(CCMSSave, APreviewWritesAndChecksNothing)
{
    FixtureClaim();
    T->SetSchemaFolder(OwnSchema(QByteArray()));
    T->SetTemplateVariables(&Claim());
    T->SetFilename(Dir.filePath(u"claim.rtf"_qs));
    T->EBillExport(&Claim(), true, true);
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join('|').toStdString();
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_FALSE(T->XML().Root().FindChild(u"CLAIM_LIST").IsNull());
}

} // namespace
