// The CSV reader over any file, read the way the importer reads it: lines,
// the byte-order mark, fields with their continuation lines. It must end
// with the fields or the quoted-field error, and never count more lines
// than the file holds.
#include "import/cmsio.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("input.csv"));
    {
        QFile F(Name);
        if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        F.write(reinterpret_cast<const char*>(Data), qint64(Size));
    }
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    const int Lines = int(Bytes.count('\n')) + 1;
    TCMSIO Reader;
    Reader.OpenCSVFile(Name);
    Reader.SetLineCount(0);
    try {
        while (!Reader.EOFCSVFile()) {
            QString Line = Reader.ReadlineCSVFile();
            Reader.SetLineCount(Reader.LineCount() + 1);
            TCMSIO::StripBOM(Line);
            while (!Line.isEmpty() && Line.front().isSpace())
                Line.remove(0, 1);
            qsizetype Before = Line.size() + 1;
            while (!Line.isEmpty()) {
                const QString Field = Reader.NextCSVField(Line);
                (void)Field;
                // Without a continuation each field takes something off.
                if (Line.size() >= Before && Reader.LineCount() > Lines)
                    std::abort();
                Before = Line.size();
            }
        }
    } catch (const EkrImportError& E) {
        if (E.Message() != QStringLiteral("CSV Error: EOF inside quoted field"))
            std::abort();
    }
    if (Reader.LineCount() > Lines)
        std::abort();
    Reader.Close_File();
    return 0;
}
