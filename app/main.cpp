#include "app/mainform.h"
#include "core/framework/appversion.h"

#include <QtWidgets/QApplication>

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Karvell"));
    QCoreApplication::setApplicationVersion(kr::AppVersion());

    const TEdition Edition = EditionFromArguments(QCoreApplication::arguments());
    QCoreApplication::setApplicationName(EditionTitle(Edition));

    TMainForm MainForm(Edition);
    MainForm.show();
    return QApplication::exec();
}
