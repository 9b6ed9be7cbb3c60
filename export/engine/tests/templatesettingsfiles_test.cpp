// What the start-up check writes to the templates' settings files: while a
// template class is missing the catalogue stays incomplete and every start
// runs it again, but a start that changes nothing rewrites no file; a
// settings file that differs from what the template would write is still
// written, at start-up and when the template saves.

#include "export/engine/exportengine.h"

#include "core/framework/appversion.h"
#include "export/engine/tests/templatefixture.h"
#include "tests/support/faultyfiles.h"

using namespace kr::test;

namespace {

using TemplateSettingsFiles = TemplateStore;

// The files written through the file system while Files counted, in
// order of their names.
QStringList WrittenSettings(const TFaultyFiles& Files)
{
    QStringList Result;
    for (const QString& Step : Files.Done)
        if (Step.startsWith(u"write "))
            Result << Step.mid(6);
    Result.sort();
    return Result;
}

std::string Listed(const QStringList& Names) { return Names.join(u", ").toStdString(); }

QString SettingsPath(const QString& Name)
{
    return QDir(kr::ExportTemplateSettingsDir()).filePath(Name + Q(".xml"));
}

QByteArray FileBytes(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST_F(TemplateSettingsFiles, RepeatedStartsWithAnIncompleteCatalogueRewriteNothing)
{
    kr::UnregisterTemplateClass(Q("TN258"));
    {
        const TFaultyFiles Files;
        TExportEngine Engine;
        ASSERT_TRUE(Engine.CheckExportTemplates());
        ASSERT_TRUE(Engine.CatalogueIncomplete());
        EXPECT_EQ(WrittenSettings(Files).size(), 119) << "a first start writes each file once";
    }
    const QByteArray Bill = FileBytes(SettingsPath(Q("3 Column IP Bill")));
    ASSERT_FALSE(Bill.isEmpty());
    for (int Start = 2; Start <= 3; ++Start) {
        SCOPED_TRACE(Start);
        const TFaultyFiles Files;
        TExportEngine Engine;
        ASSERT_TRUE(Engine.CheckExportTemplates());
        EXPECT_TRUE(Engine.CatalogueIncomplete()) << "the catalogue still runs at every start";
        EXPECT_LT(Version(), kr::AppFullVersion());
        EXPECT_EQ(Listed(WrittenSettings(Files)), "") << "nothing changed, nothing written";
        EXPECT_EQ(Engine.ExportTemplates().size(), 119u);
    }
    EXPECT_EQ(FileBytes(SettingsPath(Q("3 Column IP Bill"))), Bill);
}

TEST_F(TemplateSettingsFiles, AFileThatDiffersIsStillWritten)
{
    kr::UnregisterTemplateClass(Q("TN258"));
    {
        TExportEngine Engine;
        ASSERT_TRUE(Engine.CheckExportTemplates());
    }
    // A file in an older form (some settings only) and one removed: the
    // next start writes those two and no other.
    const QString Edited = Q("4 Column IP Bill");
    const QString Removed = Q("Front Sheet");
    {
        QFile File(SettingsPath(Edited));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write("<T4ColTable><CellPadding>77</CellPadding></T4ColTable>");
    }
    ASSERT_TRUE(QFile::remove(SettingsPath(Removed)));
    {
        const TFaultyFiles Files;
        TExportEngine Engine;
        ASSERT_TRUE(Engine.CheckExportTemplates());
        EXPECT_EQ(Listed(WrittenSettings(Files)), "4 Column IP Bill_&TMP.xml, Front Sheet_&TMP.xml");
    }
    EXPECT_EQ(SettingsValue(Edited, "CellPadding"), Q("77")) << "the user's setting kept, in the full form";
    EXPECT_EQ(SettingsValue(Edited, "PaperWidth"), Q("11907"));
    EXPECT_FALSE(SettingsRootName(Removed).isEmpty());

    // A changed setting saved by the template: written; saved again
    // unchanged: not.
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    TExportingTemplate* Bill = Engine.FindTemplate(Edited, false);
    ASSERT_NE(Bill, nullptr);
    Bill->SetCellPadding(55);
    const TFaultyFiles Files;
    ASSERT_TRUE(Bill->SaveUserSettings());
    EXPECT_EQ(WrittenSettings(Files).size(), 1);
    EXPECT_EQ(SettingsValue(Edited, "CellPadding"), Q("55"));
    ASSERT_TRUE(Bill->SaveUserSettings());
    EXPECT_EQ(WrittenSettings(Files).size(), 1);
}

TEST_F(TemplateSettingsFiles, AFailedWriteOfAChangedFileIsReported)
{
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    TExportingTemplate* Bill = Engine.FindTemplate(Q("3 Column IP Bill"), false);
    ASSERT_NE(Bill, nullptr);
    const QByteArray Before = FileBytes(SettingsPath(Q("3 Column IP Bill")));
    {
        const TFaultyFiles Files(1);
        EXPECT_TRUE(Bill->SaveUserSettings()) << "unchanged: nothing to write, nothing to fail";
        Bill->SetCellPadding(55);
        EXPECT_FALSE(Bill->SaveUserSettings());
    }
    EXPECT_EQ(FileBytes(SettingsPath(Q("3 Column IP Bill"))), Before);
}

} // namespace

// A template's settings file keeps every character typed into it: one
// within the code page gives Windows-1252 bytes as before, one outside it
// reads back the same from the file.
TEST_F(TemplateSettingsFiles, TextsOutsideTheCodePageReadBackFromTheFile)
{
    kr::UnregisterTemplateClass(Q("TN258"));
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    const QString Name = Q("4 Column IP Bill");
    TExportingTemplate* Bill = Engine.FindTemplate(Name, false);
    ASSERT_NE(Bill, nullptr);
    for (const char16_t* T : {u"\u20ac", u"\u0141", u"\u0151", u"\u2192", u"\U0001F600"}) {
        const QString Font = Q("Font ") + QString::fromUtf16(T);
        Bill->SetDefaultFontName(Font);
        ASSERT_TRUE(Bill->SaveUserSettings());
        const QByteArray Bytes = FileBytes(SettingsPath(Name));
        EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"));
        EXPECT_EQ(Bytes.contains("Font \x80"), T[0] == u'\u20ac');
        EXPECT_EQ(SettingsValue(Name, "DefaultFontName"), Font);
        Bill->SetDefaultFontName(Q("Arial"));
        Bill->LoadUserSettings();
        EXPECT_EQ(Bill->DefaultFontName(), Font);
    }
}
