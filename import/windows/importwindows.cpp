#include "import/windows/importwindows.h"

#include "hub/commandhub.h"
#include "import/windows/importmappingform.h"

#include <QtWidgets/QApplication>

void RegisterImportWindows(TCommandHub& Hub)
{
    Hub.RegisterOpener(wtImportMapping, [] { ExecuteImportMappingForm(QApplication::activeWindow()); });
}
