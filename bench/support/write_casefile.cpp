// Writes a large case file for anyone who needs one:
//   kr_write_casefile <file> [items]      (items: 100000 unless given)
#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/casefile/file.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() < 2 || Args.size() > 3) {
        std::fprintf(stderr, "usage: kr_write_casefile <file> [items]\n");
        return 2;
    }
    bool Ok = true;
    const qint64 Items = Args.size() == 3 ? Args[2].toLongLong(&Ok) : 100000;
    if (!Ok || Items < 0) {
        std::fprintf(stderr, "items must be a whole number of 0 or more\n");
        return 2;
    }
    RegisterDataClasses();
    auto File = kr::bench::MakeBigCaseFile(Items);
    if (!File->SaveFile(QStringLiteral("User Save"), -1, Args[1], true)) {
        std::fprintf(stderr, "the file could not be written\n");
        return 1;
    }
    return 0;
}
