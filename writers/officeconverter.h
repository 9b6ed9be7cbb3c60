// Converts documents with LibreOffice headless: RTF and XLSX to PDF, XLSX
// to XLS, a workbook to CSV. Each run gets its own private profile folder,
// the arguments go to the program as a list, and a run that does not end in
// time, or that the user cancels, is stopped together with every process it
// started (the time allowed grows with the size of the documents, so no
// document is refused for being large); every failure comes back to the caller as a message. A converted
// document replaces its target through a file beside it, so a failed or
// cancelled conversion leaves the old file whole.
//
// While the program runs, the converter waits through the busy message's
// wait (core/framework/busymessage.h): the windows keep painting and the
// message offers Cancel.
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
        // The user cancelled the conversion (Ok is false; nothing was
        // replaced).
        bool Cancelled = false;
    };

    // The program found on the path ("soffice", else "libreoffice").
    TOfficeConverter();

    // The program to run; a path that does not exist makes the converter
    // unavailable.
    const QString& Program() const { return FProgram; }
    void SetProgram(const QString& Value) { FProgram = Value; }
    bool IsAvailable() const;
    // Milliseconds one conversion of a small document may take; each
    // document of a run adds this much.
    int Timeout() const { return FTimeout; }
    void SetTimeout(int Value) { FTimeout = Value; }
    // Milliseconds added for every megabyte of the documents converted:
    // LibreOffice's time grows with the document, so a large one gets the
    // time it needs while a program that hangs is still ended.
    int TimeoutPerMegabyte() const { return FTimeoutPerMegabyte; }
    void SetTimeoutPerMegabyte(int Value) { FTimeoutPerMegabyte = Value; }
    // The milliseconds a run over documents of Bytes in all, Count of them,
    // may take.
    qint64 TimeLimit(qint64 Bytes, qsizetype Count) const;
    // Whether workbooks are recalculated on loading, whatever their cached
    // formula values say.
    bool ForceRecalculation() const { return FForceRecalculation; }
    void SetForceRecalculation(bool Value) { FForceRecalculation = Value; }

    // Converts Input into Output. Filter is LibreOffice's target ("pdf",
    // "xls:MS Excel 97", "csv"); the output file is replaced.
    TResult Convert(const QString& Input, const QString& Output, const QString& Filter) const;
    TResult ToPDF(const QString& Input, const QString& Output) const;
    // Converts every one of Inputs in one start of the program, each into
    // OutDir under its own base name with Filter's extension, replacing what
    // is there. Inputs of one base name are refused, as is a document the
    // program did not convert (then nothing is replaced).
    TResult ConvertAll(const QStringList& Inputs, const QString& OutDir, const QString& Filter) const;
    // Converts every one of Inputs in one start of the program, each into
    // the file of Outputs at the same place. Inputs of one base name are
    // refused; every output is replaced only when the program made all of
    // them.
    TResult ConvertEach(const QStringList& Inputs, const QStringList& Outputs, const QString& Filter) const;
    TResult ToXLS(const QString& Input, const QString& Output) const;
    // The filter ToXLS converts with, for ConvertAll and ConvertEach.
    static QString XLSFilter();
    // The first sheet as UTF-8 CSV.
    TResult ToCSV(const QString& Input, const QString& Output) const;
    // The filter ToCSV converts with, for ConvertAll and ConvertEach.
    static QString CSVFilter();

    // The message given when the program cannot be found.
    static QString NotInstalledMessage();

    // Ends every conversion still running, with all the processes it
    // started: for the program's exit and its crash handler (only calls
    // that are safe inside a signal handler).
    static void EndRunningConversions() noexcept;

private:
    // One start of the program over Sources inside WorkDir; OutDir is set
    // to the folder of the documents it made. Error holds the program's
    // output when the run succeeds.
    TResult Run(const QStringList& Sources, const QString& Filter, const QString& WorkDir, QString& OutDir) const;

    QString FProgram;
    int FTimeout = 120000;
    int FTimeoutPerMegabyte = 60000;
    bool FForceRecalculation = false;
};

} // namespace kr
