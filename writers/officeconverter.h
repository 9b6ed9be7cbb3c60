// Converts documents with LibreOffice headless: RTF and XLSX to PDF, XLSX
// to XLS, a workbook to CSV. Each run gets its own private profile folder,
// the arguments go to the program as a list, and a run that does not end in
// time is stopped; every failure comes back to the caller as a message.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kr {

class TOfficeConverter
{
public:
    struct TResult
    {
        bool Ok = false;
        QString Error; // what went wrong, for the user
    };

    // The program found on the path ("soffice", else "libreoffice").
    TOfficeConverter();

    // The program to run; a path that does not exist makes the converter
    // unavailable.
    const QString& Program() const { return FProgram; }
    void SetProgram(const QString& Value) { FProgram = Value; }
    bool IsAvailable() const;
    // Milliseconds one conversion may take.
    int Timeout() const { return FTimeout; }
    void SetTimeout(int Value) { FTimeout = Value; }
    // Whether workbooks are recalculated on loading, whatever their cached
    // formula values say.
    bool ForceRecalculation() const { return FForceRecalculation; }
    void SetForceRecalculation(bool Value) { FForceRecalculation = Value; }

    // Converts Input into Output. Filter is LibreOffice's target ("pdf",
    // "xls:MS Excel 97", "csv"); the output file is replaced.
    TResult Convert(const QString& Input, const QString& Output, const QString& Filter) const;
    TResult ToPDF(const QString& Input, const QString& Output) const;
    TResult ToXLS(const QString& Input, const QString& Output) const;
    // The first sheet as UTF-8 CSV.
    TResult ToCSV(const QString& Input, const QString& Output) const;

    // The message given when the program cannot be found.
    static QString NotInstalledMessage();

private:
    QString FProgram;
    int FTimeout = 120000;
    bool FForceRecalculation = false;
};

} // namespace kr
