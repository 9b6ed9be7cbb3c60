#include "app/mainform.h"
#include "budget/budgetclasses.h"
#include "core/casefile/file.h"
#include "core/framework/appversion.h"
#include "export/billmodel/billmodelclasses.h"
#include "forms/formsclasses.h"

#include <QtWidgets/QApplication>

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Karvell"));
    QCoreApplication::setApplicationVersion(kr::AppVersion());

    // Lists create their items by class name: every data class must be known
    // before the first file is made or read.
    RegisterCaseFileClasses();
    RegisterBillModelClasses();
    RegisterFormsClasses();
    RegisterBudgetClasses();

    const TEdition Edition = EditionFromArguments(QCoreApplication::arguments());
    QCoreApplication::setApplicationName(EditionTitle(Edition));

    TMainForm MainForm(Edition);
    MainForm.show();
    return QApplication::exec();
}
