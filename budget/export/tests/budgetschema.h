// The budget totals' schema where the program looks for it before saving
// the totals: the build copies it into the data folder beside the program;
// a test program lives elsewhere, so it puts a copy where it looks.
#pragma once

#include "core/framework/xmlschema/xmlschema.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

inline QString InstallBudgetTotalsSchema()
{
    const QString Folder = DefaultSchemaFolder();
    QDir().mkpath(Folder);
    const QString Target = QDir(Folder).filePath(QStringLiteral("budgettotals.xsd"));
    QFile::remove(Target);
    QFile::copy(QStringLiteral(KR_BUDGET_SCHEMA_FOLDER "/budgettotals.xsd"), Target);
    return Target;
}
