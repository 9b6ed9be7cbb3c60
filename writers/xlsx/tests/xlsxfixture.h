// A small template workbook built by the tests: a theme, styles with five
// fonts and a custom number format, shared strings (one rich), a sheet with
// a table, a row style, an inline string, formulas, conditional formatting
// and an x14 list validation, a second sheet without an extension list,
// and a calculation chain.
#pragma once

#include "writers/xlsxpackage.h"

#include <QtCore/QString>

namespace kr::test {

// The default member values make this an aggregate that a test can fill by name, as in {.CalcPr =
// false}, leaving the other choices as they are.
struct TXlsxFixtureOptions
{
    // When false, extLst follows sheets directly, so a writer has to create calcPr between the
    // two.
    bool CalcPr = true;
    // When false, the part, its content type override and its relationship rId5 are all left out,
    // so the package stays consistent in itself. The first sheet still has cells that refer to
    // strings 0 to 4, and a test must clear those rows before the package check can pass.
    bool SharedStrings = true;
    // Sets the ref of the table and of its autoFilter only. The sort ranges stay at B4:F10 and
    // C4:C10, and the cells of the sheet do not move.
    QString TableRef = QStringLiteral("B3:F10");
};

// The bytes depend on nothing but the options, so a test can call this again after a save to get
// the package as it was before. The order of the Set calls is the order of the entries, which the
// tests compare with the saved file.
inline TXLSXiPackage XlsxFixture(const TXlsxFixtureOptions& o = {})
{
    // The line break after the declaration matters: a test expects a rewritten workbook part to
    // begin with this declaration, "\r\n" and then the workbook element.
    const QByteArray Decl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    TXLSXiPackage p;
    // One override stands here for each part that is not a .rels file, apart from the optional
    // strings part added below. A part added to the fixture needs its line here and a
    // relationship. A test also lists these overrides in order, so moving one changes its result.
    QByteArray Types = Decl +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/theme/theme1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    if (o.SharedStrings)
        Types += "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    // The chain's override sits between others on purpose of order: removing it must leave its
    // neighbours in sequence.
    Types += "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
        "<Override PartName=\"/xl/tables/table1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml\"/>"
        "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
        "</Types>";
    p.Set(QStringLiteral("[Content_Types].xml"), Types);
    // Targets here count from the package root, unlike those of the workbook's relationships,
    // which count from "xl/".
    p.Set(QStringLiteral("_rels/.rels"), Decl +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" Target=\"docProps/app.xml\"/>"
        "</Relationships>");
    p.Set(QStringLiteral("docProps/app.xml"), Decl +
        "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\"><Application>Fixture</Application></Properties>");
    // The sheets lead to their parts through r:id: rId1 and rId2 are looked up in the workbook's
    // relationships and give sheet1.xml and sheet2.xml. Tests find sheets by those part names, not
    // by "Bill" or the second name, which carries an escaped ampersand. The optional calcPr line
    // falls between sheets and extLst, where the schema wants it.
    p.Set(QStringLiteral("xl/workbook.xml"), Decl +
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">\r\n"
        "  <workbookPr/>\r\n  <bookViews><workbookView activeTab=\"0\"/></bookViews>\r\n"
        "  <sheets><sheet name=\"Bill\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Notes &amp; more\" sheetId=\"2\" r:id=\"rId2\"/></sheets>\r\n" +
        QByteArray(o.CalcPr ? "  <calcPr calcId=\"191029\"/>\r\n" : "") +
        "  <extLst><ext uri=\"{B58B0392-4F1F-4190-BB64-5DF3571DCE5F}\"/></extLst>\r\n</workbook>");
    // The ids must agree with the r:id values in the workbook part. Leaving out rId5 makes a gap,
    // which is harmless to the other ids because they are names and not positions.
    QByteArray Rels = Decl +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\" Target=\"theme/theme1.xml\"/>"
        "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>";
    if (o.SharedStrings)
        Rels += "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    Rels += "<Relationship Id=\"rId6\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>"
            "</Relationships>";
    p.Set(QStringLiteral("xl/_rels/workbook.xml.rels"), Rels);
    // Both ways of giving a colour occur: dk1 and lt1 are system colours whose value is in
    // lastClr, the others plain srgbClr. Tests read back 000000 for dk1, 4472C4 for accent1 and
    // Calibri for the minor font, so changing these means changing the tests.
    p.Set(QStringLiteral("xl/theme/theme1.xml"), Decl +
        "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Office Theme\"><a:themeElements>"
        "<a:clrScheme name=\"Office\"><a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
        "<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1><a:dk2><a:srgbClr val=\"44546A\"/></a:dk2>"
        "<a:lt2><a:srgbClr val=\"E7E6E6\"/></a:lt2><a:accent1><a:srgbClr val=\"4472C4\"/></a:accent1>"
        "<a:accent2><a:srgbClr val=\"ED7D31\"/></a:accent2><a:accent3><a:srgbClr val=\"A5A5A5\"/></a:accent3>"
        "<a:accent4><a:srgbClr val=\"FFC000\"/></a:accent4><a:accent5><a:srgbClr val=\"5B9BD5\"/></a:accent5>"
        "<a:accent6><a:srgbClr val=\"70AD47\"/></a:accent6><a:hlink><a:srgbClr val=\"0563C1\"/></a:hlink>"
        "<a:folHlink><a:srgbClr val=\"954F72\"/></a:folHlink></a:clrScheme>"
        "<a:fontScheme name=\"Office\"><a:majorFont><a:latin typeface=\"Calibri Light\"/></a:majorFont>"
        "<a:minorFont><a:latin typeface=\"Calibri\"/></a:minorFont></a:fontScheme>"
        "<a:fmtScheme name=\"Office\"/></a:themeElements></a:theme>");
    // Tests rely on the positions in these lists. There are five fonts, so the first one added
    // gets index 5. The custom number format has id 164, so the next new code gets 165. Of the
    // cell formats, 0 is plain, 1 has the bold font and the solid fill, and 2 shows numbers as
    // "0.0000". The fonts give their colours by theme, by rgb, by index and by theme with a tint.
    // The count attributes must follow any change, since the package check compares them.
    p.Set(QStringLiteral("xl/styles.xml"), Decl +
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">\r\n"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.0000\"/></numFmts>\r\n"
        "<fonts count=\"5\">"
        "<font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/><scheme val=\"minor\"/></font>"
        "<font><b/><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/><scheme val=\"minor\"/></font>"
        "<font><sz val=\"14\"/><color rgb=\"FF1F4E79\"/><name val=\"Calibri\"/><family val=\"2\"/><scheme val=\"minor\"/></font>"
        "<font><i/><sz val=\"10\"/><color indexed=\"8\"/><name val=\"Arial\"/><family val=\"2\"/></font>"
        "<font><sz val=\"11\"/><color theme=\"4\" tint=\"-0.249977111117893\"/><name val=\"Calibri\"/><family val=\"2\"/><scheme val=\"minor\"/></font>"
        "</fonts>\r\n"
        "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor theme=\"4\" tint=\"0.7999816888943144\"/><bgColor indexed=\"64\"/></patternFill></fill></fills>\r\n"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>\r\n"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>\r\n"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>\r\n"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>\r\n"
        "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium2\"/>\r\n"
        "</styleSheet>");
    // The strings have indexes 0 to 4, so the first string added gets 5. String 4 is rich: its
    // runs "Rich" and " heading" join to "Rich heading", the name of the table's fifth column, and
    // xml:space keeps the leading blank. The rFont and phoneticPr elements are there so that a
    // test can see them survive a rewrite.
    if (o.SharedStrings)
        p.Set(QStringLiteral("xl/sharedStrings.xml"), Decl +
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"6\" uniqueCount=\"5\">"
            "<si><t>Description</t></si><si><t>Amount</t></si><si><t>VAT</t></si><si><t>Total</t></si>"
            "<si><r><rPr><b/><sz val=\"11\"/><color rgb=\"FFFF0000\"/><rFont val=\"Calibri\"/></rPr><t>Rich</t></r>"
            "<r><t xml:space=\"preserve\"> heading</t></r><phoneticPr fontId=\"1\"/></si></sst>");
    // The rows are sparse (1, 3, 4 and 25), so new rows must be put between old ones. Row 3 holds
    // the table's header in B3 to F3 with strings 0 to 4. The formula in F4 lies inside the table
    // and can be overwritten, while C25 sums C4:C20 from below it. The prefixes x14 and xm are
    // declared inside extLst rather than on the root, so a rewrite has to carry those declarations
    // along.
    p.Set(QStringLiteral("xl/worksheets/sheet1.xml"), Decl +
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"x14ac\" "
        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">"
        "<dimension ref=\"A1:H10\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\" x14ac:dyDescent=\"0.25\"/>"
        "<cols><col min=\"2\" max=\"2\" width=\"40\" customWidth=\"1\"/></cols>"
        "<sheetData>"
        "<row r=\"1\" spans=\"1:8\" s=\"1\" customFormat=\"1\" x14ac:dyDescent=\"0.25\"><c r=\"A1\" s=\"1\" t=\"inlineStr\"><is><t>Inline title</t></is></c></row>"
        "<row r=\"3\" spans=\"2:6\" outlineLevel=\"1\"><c r=\"B3\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"C3\" s=\"1\" t=\"s\"><v>1</v></c>"
        "<c r=\"D3\" s=\"1\" t=\"s\"><v>2</v></c><c r=\"E3\" s=\"1\" t=\"s\"><v>3</v></c><c r=\"F3\" s=\"1\" t=\"s\"><v>4</v></c></row>"
        "<row r=\"4\" spans=\"2:6\"><c r=\"F4\"><f>C4+D4+E4</f><v>0</v></c></row>"
        "<row r=\"25\"><c r=\"B25\" t=\"inlineStr\"><is><t>Untouched inline</t></is></c><c r=\"C25\"><f>SUM(C4:C20)</f><v>0</v></c></row>"
        "</sheetData>"
        "<conditionalFormatting sqref=\"A5:F6 H5:H6\"><cfRule type=\"expression\" dxfId=\"0\" priority=\"1\"><formula>$A5&lt;0</formula></cfRule></conditionalFormatting>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "<tableParts count=\"1\"><tablePart r:id=\"rId1\"/></tableParts>"
        "<extLst><ext uri=\"{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}\" xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\">"
        "<x14:dataValidations count=\"1\" xmlns:xm=\"http://schemas.microsoft.com/office/excel/2006/main\">"
        "<x14:dataValidation type=\"list\" allowBlank=\"1\" showInputMessage=\"1\" showErrorMessage=\"1\">"
        "<x14:formula1><xm:f>Lists!$A$1:$A$3</xm:f></x14:formula1><xm:sqref>G4:G10</xm:sqref></x14:dataValidation>"
        "</x14:dataValidations></ext></extLst></worksheet>");
    // The ".." climbs from "xl/worksheets/" to "xl/". This rId1 answers the sheet's tablePart and
    // has nothing to do with the workbook's rId1, because ids are local to their .rels part.
    p.Set(QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels"), Decl +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/table\" Target=\"../tables/table1.xml\"/>"
        "</Relationships>");
    // TableRef is pasted in without escaping, so it must be a plain cell range. The sort range
    // begins at row 4, one below the header row of the default range, and the five columns match B
    // to F.
    p.Set(QStringLiteral("xl/tables/table1.xml"), Decl +
        "<table xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" id=\"1\" name=\"Items\" displayName=\"Items\" ref=\"" +
        o.TableRef.toUtf8() + "\"><autoFilter ref=\"" + o.TableRef.toUtf8() + "\"/>"
        "<sortState ref=\"B4:F10\"><sortCondition ref=\"C4:C10\"/></sortState>"
        "<tableColumns count=\"5\"><tableColumn id=\"1\" name=\"Description\"/><tableColumn id=\"2\" name=\"Amount\"/>"
        "<tableColumn id=\"3\" name=\"VAT\"/><tableColumn id=\"4\" name=\"Total\"/><tableColumn id=\"5\" name=\"Rich heading\"/></tableColumns>"
        "<tableStyleInfo name=\"TableStyleMedium2\" showFirstColumn=\"0\" showLastColumn=\"0\" showRowStripes=\"1\" showColumnStripes=\"0\"/></table>");
    // This sheet has no mergeCells, validations or extLst, so a writer must create them and find
    // their places around printOptions and pageMargins. Cell A2 uses format 2, the last of the
    // three, so the sheet also shows whether existing style indexes stay valid.
    p.Set(QStringLiteral("xl/worksheets/sheet2.xml"), Decl +
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData><row r=\"2\"><c r=\"A2\" s=\"2\"><v>1.5</v></c></row></sheetData>"
        "<printOptions gridLines=\"1\"/><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>");
    // Names the two formula cells of the first sheet, F4 and C25. A fill can replace either, which
    // would make the list stale; saving therefore has to drop this part together with its override
    // and relationship.
    p.Set(QStringLiteral("xl/calcChain.xml"), Decl +
        "<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><c r=\"F4\" i=\"1\"/><c r=\"C25\" i=\"1\"/></calcChain>");
    return p;
}

} // namespace kr::test
