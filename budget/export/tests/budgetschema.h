// The budget totals' schema where the program looks for it before saving
// the totals: the build copies it into the data folder beside the program;
// a test program lives elsewhere, so it puts a copy where it looks.
#pragma once

#include "core/framework/xmlschema/xmlschema.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstdio>

// The folder is shared by every test program of the folder, and ctest runs
// them side by side: the copy is put in place by one rename, so no other
// program ever finds the schema missing or half written.
inline QString InstallBudgetTotalsSchema()
{
    const QString Folder = DefaultSchemaFolder();
    QDir().mkpath(Folder);
    const QString Target = QDir(Folder).filePath(QStringLiteral("budgettotals.xsd"));
    const QString Source = QStringLiteral(KR_BUDGET_SCHEMA_FOLDER "/budgettotals.xsd");
    QFile Installed(Target);
    QFile Original(Source);
    if (Installed.open(QIODevice::ReadOnly) && Original.open(QIODevice::ReadOnly)
        && Installed.readAll() == Original.readAll())
        return Target;
    const QString Part = Target + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile::remove(Part);
    if (QFile::copy(Source, Part)
        && std::rename(QFile::encodeName(Part).constData(), QFile::encodeName(Target).constData()) != 0)
        QFile::remove(Part);
    return Target;
}
