#include "export/engine/exportengine.h"

#include "core/framework/appversion.h"
#include "core/framework/karvell.h"
#include "core/framework/registry.h"
#include "writers/xlsengine.h"

#include <algorithm>

TExportEngine::TExportEngine() = default;
TExportEngine::~TExportEngine() = default;

TkrXLSEngine& TExportEngine::CreateXLS()
{
    if (!FXLS)
        FXLS = std::make_unique<TkrXLSEngine>();
    return *FXLS;
}

void TExportEngine::FreeXLS() { FXLS.reset(); }

QString TExportEngine::TemplatesKey()
{
    return Karvell->BudgetEdition() ? QStringLiteral("\\Software\\Karvell\\Brevane Templates")
                                    : QStringLiteral("\\Software\\Karvell\\Export Templates");
}

bool TExportEngine::CheckExportTemplates()
{
    kr::TRegistry Reg;
    if (!Reg.OpenKey(TemplatesKey(), true))
        return false;
    const int Version = kr::AppFullVersion();
    if (Reg.ReadInteger(QStringLiteral("Version"), 0) >= Version)
        return true;
    return Reg.WriteInteger(QStringLiteral("Version"), std::max(Version, 0));
}

bool TExportEngine::TarnwickTotals()
{
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    return Reg.KeyExists(QStringLiteral("\\Software\\Karvell\\Tarnwick"));
}
