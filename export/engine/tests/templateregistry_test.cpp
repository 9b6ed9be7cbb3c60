// The engine's registry keys: the installed templates' key of each edition,
// its version only ever raised, and the machine-wide totals switch.

#include "export/engine/exportengine.h"

#include "core/framework/appversion.h"
#include "core/framework/karvell.h"
#include "core/framework/registry.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using kr::TRegistry;
using kr::TRegistryRoot;

namespace {

class TemplateRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TRegistry::SetStorageFolder(TRegistryRoot::CurrentUser, FUser.path());
        TRegistry::SetStorageFolder(TRegistryRoot::LocalMachine, FMachine.path());
    }
    void TearDown() override { Karvell->SetBudgetEdition(false); }

    QTemporaryDir FUser;
    QTemporaryDir FMachine;
};

int StoredVersion(const QString& Key)
{
    TRegistry Reg;
    return Reg.OpenKeyReadOnly(Key) ? Reg.ReadInteger("Version", -1) : -1;
}

} // namespace

TEST_F(TemplateRegistry, TheCheckMakesTheKeyAndNeverLowersItsVersion)
{
    TExportEngine Engine;
    ASSERT_TRUE(Engine.CheckExportTemplates());
    EXPECT_EQ(StoredVersion(R"(\Software\Karvell\Export Templates)"), kr::AppFullVersion());
    EXPECT_EQ(StoredVersion(R"(\Software\Karvell\Brevane Templates)"), -1) << "the other edition's key is apart";

    {
        TRegistry Reg;
        ASSERT_TRUE(Reg.OpenKey(R"(\Software\Karvell\Export Templates)", false));
        ASSERT_TRUE(Reg.WriteInteger("Version", 700000000));
    }
    ASSERT_TRUE(Engine.CheckExportTemplates());
    EXPECT_EQ(StoredVersion(R"(\Software\Karvell\Export Templates)"), 700000000) << "a newer program's version stays";

    Karvell->SetBudgetEdition(true);
    ASSERT_TRUE(Engine.CheckExportTemplates());
    EXPECT_EQ(StoredVersion(R"(\Software\Karvell\Brevane Templates)"), kr::AppFullVersion());
}

TEST_F(TemplateRegistry, TheTotalsSwitchIsTheMachineKeyAlone)
{
    EXPECT_FALSE(TExportEngine::TarnwickTotals());
    {
        TRegistry User;
        ASSERT_TRUE(User.OpenKey(R"(\Software\Karvell\Tarnwick)", true));
    }
    EXPECT_FALSE(TExportEngine::TarnwickTotals()) << "a user's key switches nothing on";
    TRegistry Machine(TRegistryRoot::LocalMachine);
    ASSERT_TRUE(Machine.OpenKey(R"(\Software\Karvell\Tarnwick)", true));
    EXPECT_TRUE(TExportEngine::TarnwickTotals());
}
