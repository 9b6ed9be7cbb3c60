// The program's template classes under their names: every row of the class
// table makes a template that reports a class name leading back to the
// same row, and every template a first start installs, in either edition,
// keeps its class and settings when the templates window copies it and
// when its exchange file is imported into an empty store.
#include "app/dataclasses.h"
#include "export/engine/exportengine.h"
#include "export/engine/tests/templatefixture.h"

#include <map>

namespace kr::test {
namespace {

class TemplateClasses : public TemplateStore
{
protected:
    void SetUp() override
    {
        TemplateStore::SetUp();
        UnregisterAllTemplateClasses();
        RegisterDataClasses();
    }
    // Another installation: a store and a settings folder of its own.
    void UseOtherInstallation()
    {
        TRegistry::SetStorageFolder(TRegistryRoot::CurrentUser, FOtherUser.path());
        qputenv("XDG_DATA_HOME", FOtherData.path().toUtf8());
    }
    void UseFirstInstallation()
    {
        TRegistry::SetStorageFolder(TRegistryRoot::CurrentUser, FUser.path());
        qputenv("XDG_DATA_HOME", FData.path().toUtf8());
    }

    QTemporaryDir FOtherUser;
    QTemporaryDir FOtherData;
    QTemporaryDir FExchange;
};

// The settings a template holds, as its settings file would hold them.
QByteArray SettingsOf(TExportingTemplate* T)
{
    const QString Name = Q("settings as held");
    EXPECT_TRUE(T->SaveUserSettings(Name));
    QFile File(T->SettingsFilePath(Name));
    const QByteArray Bytes = File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    File.remove();
    return Bytes;
}

std::unique_ptr<TExportingTemplate> Make(const TExportEngine& Engine, const QString& ClassName)
{
    return Engine.CreateExportTemplate(ClassName, Q("Other Templates"), QString(), Q("Made"), QString(), true, true,
                                       false, false, false);
}

TEST_F(TemplateClasses, EveryRowMakesATemplateWhoseClassNameLeadsBackToItsRow)
{
    // The rows that build a class spelt otherwise, on purpose.
    const std::map<QString, QString> OtherName{{Q("T3colFFFTable"), Q("T3ColFFFTable")},
                                               {Q("T6colFFFTable"), Q("T6ColFFFTable")},
                                               {Q("TCasePlanFamilyv3Template"), Q("TCasePlanFamilyV3Template")},
                                               {Q("TFEScheduleTableTemplate"), Q("TFEScheduleTemplate")}};
    TExportEngine Engine;
    ASSERT_EQ(TemplateClassRows().size(), 90);
    for (const QString& Row : TemplateClassRows()) {
        SCOPED_TRACE(Row.toStdString());
        const std::unique_ptr<TExportingTemplate> Made = Make(Engine, Row);
        ASSERT_TRUE(Made) << "the program has the row's class";
        const QString Reported = Made->ClassType().ClassName();
        const auto Other = OtherName.find(Row);
        EXPECT_EQ(Reported, Other == OtherName.end() ? Row : Other->second);
        EXPECT_EQ(TemplateClassRow(Reported), Row);
        // What a copy or an exchange file names makes the same class.
        const std::unique_ptr<TExportingTemplate> Again = Make(Engine, Reported);
        ASSERT_TRUE(Again);
        EXPECT_EQ(&Again->ClassType(), &Made->ClassType());
    }
}

TEST_F(TemplateClasses, EveryInstalledTemplateCopiesAndExchangesUnderItsOwnClass)
{
    ASSERT_TRUE(FOtherUser.isValid() && FOtherData.isValid() && FExchange.isValid());
    for (const bool Budget : {false, true}) {
        SCOPED_TRACE(Budget ? "budgeting edition" : "drafting edition");
        FKarvell.SetBudgetEdition(Budget);
        UseFirstInstallation();
        TExportEngine Engine;
        ASSERT_TRUE(Engine.CheckExportTemplates());
        QStringList Names;
        for (const auto& T : Engine.ExportTemplates())
            Names << T->Name();
        ASSERT_GT(Names.size(), Budget ? 10 : 100);

        struct TMade
        {
            const TkrClassInfo* Class;
            QByteArray Settings;
        };
        std::map<QString, TMade> Installed;
        QStringList Files;
        for (const QString& Name : Names) {
            SCOPED_TRACE(Name.toStdString());
            TExportingTemplate* T = Engine.FindTemplate(Name, false);
            ASSERT_TRUE(T);
            Installed[Name] = {&T->ClassType(), SettingsOf(T)};
            // The templates window's copy.
            QString Failure;
            TExportingTemplate* Copy = Engine.CopyExportTemplate(*T, Name + Q(" copy"), Failure);
            ASSERT_TRUE(Copy) << "the copy is made";
            EXPECT_TRUE(Failure.isEmpty()) << Failure.toStdString();
            EXPECT_EQ(&Copy->ClassType(), &T->ClassType());
            EXPECT_EQ(ReadString(Copy->Name(), "ClassName"), T->ClassType().ClassName());
            TExportingTemplate* Found = Engine.FindTemplate(Copy->Name(), false);
            ASSERT_TRUE(Found);
            EXPECT_EQ(SettingsOf(Found), Installed[Name].Settings) << "the copy reads its settings back";
            // The exchange file.
            FUI.SaveAs = FExchange.filePath(Name + Q(".xml"));
            Engine.SaveExportTemplate(Name);
            Files << FUI.SaveAs;
        }

        UseOtherInstallation();
        TExportEngine Other;
        FUI.ImportFiles = Files;
        FUI.InstallLocation.clear();
        FPrompts.Messages.clear();
        ASSERT_TRUE(Other.ImportExportTemplates());
        EXPECT_TRUE(FPrompts.Messages.isEmpty()) << FPrompts.Messages.join(u'\n').toStdString();
        EXPECT_EQ(Other.ExportTemplates().size(), size_t(Names.size()));
        for (const QString& Name : Names) {
            SCOPED_TRACE(Name.toStdString());
            TExportingTemplate* T = Other.FindTemplate(Name, false);
            ASSERT_TRUE(T) << "the exchange file installs the template";
            EXPECT_EQ(&T->ClassType(), Installed[Name].Class);
            EXPECT_EQ(SettingsOf(T), Installed[Name].Settings);
        }
        // Both editions' templates start from their own empty stores.
        for (QTemporaryDir* Dir : {&FOtherUser, &FOtherData, &FExchange}) {
            QDir(Dir->path()).removeRecursively();
            QDir().mkpath(Dir->path());
        }
    }
    FKarvell.SetBudgetEdition(false);
}

} // namespace
} // namespace kr::test
