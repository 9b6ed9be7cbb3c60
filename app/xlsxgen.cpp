// Writes the workbooks the electronic-bill templates fill into the folder
// named on the command line (the build's "XLSX Templates"), from their
// descriptions in the program's own sources.
#include "export/ebills/workbooks/shippedworkbooks.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: karvell_xlsxgen <folder>\n");
        return 2;
    }
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(Folder)) {
        std::fprintf(stderr, "karvell_xlsxgen: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    try {
        for (const kr::ebills::TShippedWorkbook& w : kr::ebills::ShippedWorkbooks())
            kr::ebills::WriteShippedWorkbook(w, Folder);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "karvell_xlsxgen: %s\n", E.what());
        return 1;
    }
    return 0;
}
