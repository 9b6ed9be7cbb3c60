// The filler of the workbooks that ship with the program (XLSX templates).
//
// It never builds a workbook from nothing: it reads the template's package
// into memory, models only the parts it changes (styles, shared strings,
// worksheets, tables, the workbook's recalculation settings), lets its
// caller set cells, and writes a new package in which every entry it did
// not rewrite is copied as the template held it. Progress goes to the busy
// message, problems with the template to the prompt service.
#pragma once

#include "writers/xlsxpackage.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxstrings.h"
#include "writers/xlsx/xlsxstyles.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>
#include <vector>

class TXLSXInjector;

// Templates opened once and kept in memory, so that another export of the
// same template copies them instead of reading them again. The export engine
// owns one and hands it to the filler when the local option to cache
// templates is on.
class TXLSXiTemplateCache
{
public:
    TXLSXiTemplateCache();
    ~TXLSXiTemplateCache();

    // The cached filler of Template (compared without regard to case), or null.
    TXLSXInjector* Find(const QString& Template) const;
    // Opens Template into the cache (unless it is there) and returns it.
    TXLSXInjector& Open(const QString& Template);
    void Clear();
    int Count() const { return int(FInjectors.size()); }

private:
    std::vector<std::unique_ptr<TXLSXInjector>> FInjectors;
};

class TXLSXInjector
{
public:
    // Opens Template to be written as aOutputName. With a Cache, the template
    // is copied from it (opened into it first when it is not there), unless
    // the output is the template itself.
    TXLSXInjector(const QString& Template, const QString& aOutputName, TXLSXiTemplateCache* Cache = nullptr);
    ~TXLSXInjector();
    TXLSXInjector(const TXLSXInjector&) = delete;
    TXLSXInjector& operator=(const TXLSXInjector&) = delete;

    // --- Queries
    // Whether the template was found (when not, nothing will be written).
    bool Opened() const { return FOpened; }
    const QString& TemplateName() const { return FTemplateName; }
    const QString& OutputName() const { return FOutputName; }
    const TXLSXiPackage& Package() const { return FPackage; }
    TXLSXiPackage& Package() { return FPackage; }
    const TXLSXiTheme& Theme() const { return FTheme; }
    const std::vector<TXLSXiSharedString>& SharedStrings() const { return FSharedStrings; }
    int StringCount() const { return FStringCount; }
    const std::vector<std::unique_ptr<TXLSXiTable>>& Tables() const { return FTables; }
    const std::vector<std::unique_ptr<TXLSXiWorksheet>>& Worksheets() const { return FWorksheets; }
    const std::vector<TXLSXiFont>& Fonts() const { return FFonts; }
    const std::vector<TXLSXiStyleXF>& CellFormats() const { return FCellFormats; }
    const std::vector<TXLSXiBorder>& Borders() const { return FBorders; }
    const std::vector<TXLSXiFill>& Fills() const { return FFills; }
    const std::vector<TXLSXiNumberFormat>& NumberFormats() const { return FNumberFormats; }
    bool StylesChanged() const { return FCellXFsChanged || FNumberFormatsChanged || FFontsChanged || FBordersChanged; }

    // The first worksheet or table whose part is named Name without its
    // extension ("sheet1", "table1"), without regard to case; null when none.
    TXLSXiWorksheet* FindWorksheet(const QString& WSName) const;
    TXLSXiTable* FindTable(const QString& TableName) const;

    // --- Filling
    // The cell-format index of XS, adding fonts, borders, number formats and
    // cell formats the workbook lacks.
    int FindStyleID(const TXLSXiStyle& XS);
    // Adds the text s (with RTF fragments) to the shared strings: its index;
    // -1 for an empty text; -2 for a whole decimal number, put into IntVal.
    int AddSharedString(const QString& s, const TXLSXiStyle* XS, int& IntVal);

    // Writes every changed part and the new package at the output path.
    // False (nothing written) when the template was not found.
    bool InjectAndSave();

    // Where a workbook filled for the preview is written: "xlsxipreview.xlsx"
    // in the user's own "KRXLSXi" folder (made when missing).
    static QString PreviewFileName();

    // The package's entry names of the parts the filler reads.
    static QString WorksheetEntry(const QString& PartName) { return QStringLiteral("xl/worksheets/") + PartName; }
    static QString TableEntry(const QString& PartName) { return QStringLiteral("xl/tables/") + PartName; }

private:
    friend class TXLSXiTemplateCache;
    // Opening.
    void OpenDirectly();
    void CopyStructure(const TXLSXInjector& Cached);
    void ReadWorkbook();
    void ReadTheme();
    void ReadStyles();
    void ReadSharedStrings();
    void ReadContentTypes();
    void ReadSheetsAndTables();
    std::unique_ptr<pugi::xml_document> ReadPart(const QString& Entry, const QString& MissingMessage);
    // Saving.
    void InjectData();
    void CacheFormulaValues();
    void SaveStyles();
    void SetWorkbookProperties();
    void SaveSharedStrings();
    void RemoveCalcChain();
    void AddWorkbookRelationship(const QString& Type, const QString& Target);
    void RemoveWorkbookRelationship(const QString& TargetName);
    void AddOverride(const QString& PartName, const QString& ContentType);

    QString FOutputName, FTemplateName;
    bool FOpened = false;
    TXLSXiPackage FPackage;
    std::vector<TXLSXiSharedString> FSharedStrings;
    QHash<QString, int> FSharedStringIndex;
    int FStringCount = 0;
    int FTemplateStringRefs = 0;
    bool FHasSharedStringsPart = false;
    std::vector<std::unique_ptr<TXLSXiWorksheet>> FWorksheets;
    std::vector<std::unique_ptr<TXLSXiTable>> FTables;
    std::vector<TXLSXiFont> FFonts;
    std::vector<TXLSXiStyleXF> FCellFormats;
    std::vector<TXLSXiBorder> FBorders;
    std::vector<TXLSXiFill> FFills;
    std::vector<TXLSXiNumberFormat> FNumberFormats;
    TXLSXiTheme FTheme;
    bool FSharedStringsChanged = false;
    std::unique_ptr<pugi::xml_document> FStyleXML;
    bool FCellXFsChanged = false;
    bool FNumberFormatsChanged = false, FFontsChanged = false, FBordersChanged = false;
    std::unique_ptr<pugi::xml_document> FWorkbookXML;
    std::unique_ptr<pugi::xml_document> FContentTypeXML;
    bool FContentTypesChanged = false;
};
