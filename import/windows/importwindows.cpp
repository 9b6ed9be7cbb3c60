#include "import/windows/importwindows.h"

#include "hub/commandhub.h"
#include "import/windows/importmappingform.h"
#include "import/windows/xmlimportwizard.h"
#include "import/windows/xmloutputwizard.h"

#include <QtWidgets/QApplication>

void RegisterImportWindows(TCommandHub& Hub)
{
    Hub.RegisterOpener(wtImportMapping, [] { ExecuteImportMappingForm(QApplication::activeWindow()); });
    Hub.RegisterOpener(wtXMLImportWizard, [&Hub] {
        if (Hub.FileIsSaving(true))
            return;
        TXMLImportWizard Wizard(QApplication::activeWindow());
        Wizard.exec();
    });
    Hub.RegisterOpener(wtXMLOutputWizard, [&Hub] {
        if (Hub.FileIsSaving(true))
            return;
        TXMLOutputWizard Wizard(QApplication::activeWindow());
        Wizard.exec();
    });
}
