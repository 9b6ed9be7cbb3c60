// The templates the windows offer after the program's start, which leaves
// reading them to the first use: the export wizard's lists, the Export
// Templates window's tree and what the preview makes of each template are
// those a check at the start gives, after a first start (the catalogue is
// installed at that use) and after a start over an earlier run's templates.

#include "app/commandline.h"
#include "app/createbill.h"
#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/registry.h"
#include "export/engine/exportengine.h"
#include "export/engine/registryqueries.h"
#include "export/wizard/exporttemplatesform.h"
#include "export/wizard/exportwizard.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

class TemplatesAtStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FEarlier.isValid() && FHome.isValid());
        FOldHome = qgetenv("HOME");
        FOldData = qgetenv("XDG_DATA_HOME");
        RegisterDataClasses();
        FPreviousKarvell = InstallKarvellService(&App);
        FPreviousCurrent = InstallCurrent(&Cur);
    }
    void TearDown() override
    {
        App.Options().SetActions({});
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
        qputenv("HOME", FOldHome);
        qputenv("XDG_DATA_HOME", FOldData);
    }

    static void UseHome(const QTemporaryDir& Home)
    {
        qputenv("HOME", Home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (Home.path() + "/.local/share").toLocal8Bit());
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, Home.filePath(".config"));
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Home.filePath("etc"));
    }

    // What the windows offer over Engine, one line each: the wizard's rows,
    // the templates window's tree, and for each of Names what the preview
    // would write. The wizard comes first: it is the first use.
    QStringList Offered(TExportTemplateRegistry& Engine, const QStringList& Names)
    {
        QStringList Lines;
        {
            TExportWizard Wizard(Engine, App.ExportWizardOptions());
            for (int Row = 0; Row < TExportWizard::drCount; ++Row) {
                QStringList RowNames;
                for (const TNamedTemplate& T : Wizard.OfferedTemplates(TExportWizard::TDocumentRow(Row)))
                    RowNames << T.Name;
                Lines << QStringLiteral("wizard row %1: ").arg(Row) + RowNames.join(u'|');
            }
        }
        {
            TExportTemplatesForm Form(Engine);
            QStringList Tree;
            for (QTreeWidgetItemIterator It(Form.TreeView()); *It; ++It)
                Tree << (*It)->text(0);
            Lines << QStringLiteral("templates window: ") + Tree.join(u'|');
        }
        const TRegistryTemplateQueries Queries(Engine);
        for (const QString& Name : Names) {
            const kr::TPreviewStep Step = kr::PreviewStep({Name}, Queries);
            Lines << QStringLiteral("preview %1: %2 as %3").arg(Name, Step.Templates.join(u'|')).arg(int(Step.Preview));
        }
        return Lines;
    }

    // The start's checks in the home in use: what a first start offers,
    // then a later start (the list in the registry's order), with the names
    // of the templates.
    void ExpectedOffers(QStringList& Names, QStringList (&Expected)[2])
    {
        for (QStringList& Lines : Expected) {
            TExportEngine Reference;
            ASSERT_TRUE(Reference.CheckExportTemplates());
            if (Names.isEmpty())
                for (const auto& T : Reference.ExportTemplates())
                    Names << T->Name();
            Lines = Offered(Reference, Names);
        }
    }

    // The program's start in the home folder in use; the hub stays
    // installed until Stop.
    void Start()
    {
        FHub = std::make_unique<TUI>();
        FHub->Install();
        FHub->Initialise(App, ParseCommandLine({"karvell"}));
    }
    void Stop()
    {
        FHub->StopAutoSave();
        FHub->Uninstall();
        FHub.reset();
    }

    QTemporaryDir FEarlier;
    QTemporaryDir FHome;
    QByteArray FOldHome;
    QByteArray FOldData;
    TScriptedPrompt Prompts;
    TKarvell App;
    TCurrent Cur;
    std::unique_ptr<TUI> FHub;

private:
    TKarvellService* FPreviousKarvell = nullptr;
    TCurrent* FPreviousCurrent = nullptr;
};

} // namespace

TEST_F(TemplatesAtStart, TheWindowsOfferWhatACheckAtTheStartGaveAfterAFirstAndALaterStart)
{
    // As the start offered them when it read the templates itself, in a
    // home of its own: a first start's check (the list in the catalogue's
    // order), then a later start's (the list in the registry's).
    UseHome(FEarlier);
    Cur.NewFile();
    QStringList Names;
    QStringList Expected[2];
    ExpectedOffers(Names, Expected);
    ASSERT_GT(Names.size(), 100);

    UseHome(FHome);
    for (const int Which : {0, 1}) {
        SCOPED_TRACE(Which ? "later start" : "first start");
        Start();
        EXPECT_FALSE(FHub->ExportEngine().ExportTemplatesChecked()) << "the start read no template";
        const QStringList Shown = Offered(FHub->ExportEngine(), Names);
        EXPECT_TRUE(FHub->ExportEngine().ExportTemplatesChecked());
        EXPECT_EQ(Shown.size(), Expected[Which].size());
        for (int I = 0; I < std::min(Shown.size(), Expected[Which].size()); ++I)
            EXPECT_EQ(Shown[I].toStdString(), Expected[Which][I].toStdString());
        Stop();
    }
    EXPECT_TRUE(kr::TRegistry().KeyExists(R"(\Software\Karvell\Export Templates)"));
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
}

// A store the settings reader cannot parse at the start: the wizard and the
// templates window offer what a first start offers, the file is kept beside
// the new store, and the user is told once.
TEST_F(TemplatesAtStart, AStoreThatCannotBeReadGivesTheCatalogueAndIsSaidOnce)
{
    UseHome(FEarlier);
    Cur.NewFile();
    QStringList Names;
    QStringList Expected[2];
    ExpectedOffers(Names, Expected);
    QFile Good(kr::TRegistry::StorageFile(kr::TRegistryRoot::CurrentUser));
    ASSERT_TRUE(Good.open(QIODevice::ReadOnly));
    const QByteArray Damaged = QByteArray("\x01\x02\xff\xfe[Software\n", 14) + Good.readAll();

    UseHome(FHome);
    const QString File = kr::TRegistry::StorageFile(kr::TRegistryRoot::CurrentUser);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(File).absolutePath()));
    {
        QFile Out(File);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(Damaged);
    }
    for (const int Which : {0, 1}) {
        SCOPED_TRACE(Which ? "the next start" : "the start over the damaged store");
        Prompts.Messages.clear();
        Start();
        const QStringList Shown = Offered(FHub->ExportEngine(), Names);
        EXPECT_EQ(Shown.join(u'\n').toStdString(), Expected[Which].join(u'\n').toStdString());
        Stop();
        EXPECT_EQ(Prompts.Messages.size(), Which ? 0 : 1) << Prompts.Messages.join(u'\n').toStdString();
    }
    QFile Aside(File + QStringLiteral(".unreadable"));
    ASSERT_TRUE(Aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(Aside.readAll(), Damaged);
}
