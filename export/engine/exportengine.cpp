#include "export/engine/exportengine.h"

#include "writers/xlsengine.h"

TExportEngine::TExportEngine() = default;
TExportEngine::~TExportEngine() = default;

TkrXLSEngine& TExportEngine::CreateXLS()
{
    if (!FXLS)
        FXLS = std::make_unique<TkrXLSEngine>();
    return *FXLS;
}

void TExportEngine::FreeXLS() { FXLS.reset(); }
