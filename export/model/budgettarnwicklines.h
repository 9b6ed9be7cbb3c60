// What the costs budget's schedules give the outside totals processor: the
// lines of their one CSV file. The budget's schedules answer it; the export
// engine saves the lines beside the exported budget.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class TBudgetTarnwickLines
{
public:
    virtual ~TBudgetTarnwickLines() = default;
    // Appends the budget's lines to sl; FName is the file they go to.
    virtual void WriteTarnwickCSV(QStringList& sl, const QString& FName) = 0;
};
