// The program's exchange of work with other programs. Here: the output of a
// grid's contents to a CSV or XML file, headless; the grid frame hands over
// its visible cells row by row and the window's caption.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

// One cell of a grid's output, with its flags.
struct TGridDataCell
{
    // The cell ends its row.
    static constexpr uint8_t LastInRow = 1;
    // A header cell only: in XML the column's element is left out of a row
    // whose cell is empty.
    static constexpr uint8_t OmitWhenEmpty = 2;

    QString Text;
    uint8_t Flags = 0;
};

class TCMSIO
{
public:
    // The file the output goes to; its extension chooses the format (".xml"
    // in any case gives XML, anything else CSV). Returns true.
    bool SetOutputFileName(const QString& FileName);
    const QString& OutputFileName() const { return FOutputFileName; }

    // Writes the cells (the header row first) and tells the user how many
    // items were saved, or that the file could not be written. The number
    // of data rows written; -1 when the file could not be written.
    int OutputGridData(const QList<TGridDataCell>& Cells, const QString& WindowCaption);

    // The outputs as they are written, without the file.
    // CSV: one CR LF ended line per row, the header line only when
    // IncludeHeader; RowCount the data rows.
    static QByteArray GridDataCSV(const QList<TGridDataCell>& Cells, bool IncludeHeader, int& RowCount);
    // XML in Windows-1252; CaseFileName the case file without its folder.
    static QByteArray GridDataXML(const QList<TGridDataCell>& Cells, const QString& WindowCaption,
                                  const QString& CaseFileName, const QString& DateTimeText, int& RowCount);
    // A column's element name: its header without blanks made a valid XML
    // name; "unknown" when nothing is left.
    static QString GridElementName(const QString& Header);

private:
    QString FOutputFileName;
};
