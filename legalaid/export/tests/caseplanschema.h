// The case plan's totals schema put where the program looks for it, for the
// tests that export a case plan with its totals file.
#pragma once

#include "core/framework/xmlschema/xmlschema.h"
#include "tests/support/testpaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdio>

namespace kr::test {

// The schema where the program looks for it: beside the test program, which
// does not live where the program does. One rename puts it there, so that a
// program running beside this one never finds half of it.
inline void InstallCasePlanSchema()
{
    const QString Folder = DefaultSchemaFolder();
    QDir().mkpath(Folder);
    const QString Target = QDir(Folder).filePath(QStringLiteral("caseplantotals.xsd"));
    const QString Part = Target + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QFile::remove(Part);
    if (QFile::copy(kr::test::SourceDir() + QStringLiteral("/legalaid/caseplantotals.xsd"), Part)
        && std::rename(QFile::encodeName(Part).constData(), QFile::encodeName(Target).constData()) != 0)
        QFile::remove(Part);
}

} // namespace kr::test
