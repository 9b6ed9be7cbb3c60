// Small workbooks for the preview's tests, written as XLSX packages by hand:
// each sheet a name, a visibility and a few cells of text and numbers.
#pragma once

#include "writers/xlsxpackage.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace previewtest {

// Sheets are numbered by their place in the list given to WriteWorkbook, so their order there is
// the order of the tabs.
struct Sheet
{
    QString Name;
    // A hidden sheet is written in full and keeps its number; it differs only by a state attribute
    // in the workbook's sheet list.
    bool Hidden = false;
    // Rows of cells; a cell that reads as a number is written as one.
    QList<QStringList> Rows;
};

// Text is taken by value, so the replacements change a copy. The ampersand must go first: "a<b"
// becomes "a&lt;b", while escaping "<" before "&" would give "a&amp;lt;b". The quote matters
// because sheet names stand inside an attribute.
inline QString Escaped(QString Text)
{
    return Text.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'"', QStringLiteral("&quot;"));
}

// ActiveTab counts from 0 and hidden sheets count too, while part names and ids count from 1:
// ActiveTab 1 opens sheet2.xml.
inline void WriteWorkbook(const QString& FileName, const QList<Sheet>& Sheets, int ActiveTab)
{
    TXLSXiPackage P;
    // Types, Rels and List stay unclosed here, as the loop adds one entry for each sheet to all
    // three. Each sheet needs its own Override, since the default for "xml" is only the plain XML
    // type.
    QString Types = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>");
    QString Rels = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    QString List;
    for (int i = 0; i < Sheets.size(); ++i) {
        const int N = i + 1;
        Types += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet%1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>").arg(N);
        Rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet%1.xml\"/>").arg(N);
        // N serves as both sheetId and the number in r:id, which must match the Id just put in
        // Rels: the second sheet has sheetId 2 and rId2.
        List += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\"%3 r:id=\"rId%2\"/>")
                    .arg(Escaped(Sheets[i].Name)).arg(N)
                    .arg(Sheets[i].Hidden ? QStringLiteral(" state=\"hidden\"") : QString());
        QString Data;
        for (int r = 0; r < Sheets[i].Rows.size(); ++r) {
            Data += QStringLiteral("<row r=\"%1\">").arg(r + 1);
            for (int c = 0; c < Sheets[i].Rows[r].size(); ++c) {
                // Row 0, column 2 gives "C1". The column is a single letter, which serves columns
                // 0 to 25.
                const QString Ref = QString(QChar(u'A' + c)) + QString::number(r + 1);
                bool Number = false;
                Sheets[i].Rows[r][c].toDouble(&Number);
                // A number keeps the spelling it was given; an empty cell does not parse and
                // becomes empty text. Inline strings spare the package a shared string table. Ref
                // and text go in through one arg call, so a "%1" in the text stays as it is.
                Data += Number ? QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(Ref, Sheets[i].Rows[r][c])
                               : QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(Ref, Escaped(Sheets[i].Rows[r][c]));
            }
            Data += QStringLiteral("</row>");
        }
        P.Set(QStringLiteral("xl/worksheets/sheet%1.xml").arg(N),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                             "<cols><col min=\"1\" max=\"1\" width=\"40\" customWidth=\"1\"/><col min=\"2\" max=\"4\" width=\"14\" customWidth=\"1\"/></cols>"
                             "<sheetData>%1</sheetData></worksheet>").arg(Data).toUtf8());
    }
    P.Set(QStringLiteral("[Content_Types].xml"), (Types + QStringLiteral("</Types>")).toUtf8());
    P.Set(QStringLiteral("_rels/.rels"),
          QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"));
    // These targets are relative to xl/, so "worksheets/sheet1.xml" means the part set as
    // "xl/worksheets/sheet1.xml".
    P.Set(QStringLiteral("xl/_rels/workbook.xml.rels"), (Rels + QStringLiteral("</Relationships>")).toUtf8());
    P.Set(QStringLiteral("xl/workbook.xml"),
          QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                         "<bookViews><workbookView activeTab=\"%1\"/></bookViews><sheets>%2</sheets></workbook>").arg(ActiveTab).arg(List).toUtf8());
    P.Save(FileName);
}

} // namespace previewtest
