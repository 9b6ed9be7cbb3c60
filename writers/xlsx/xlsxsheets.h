// The sheet side of the workbook filler: each worksheet part with its rows,
// cells, list validations, merged ranges and conditional-formatting ranges,
// and each table part with its range, filter and sort state.
//
// Cells are addressed by one-based column and row. At saving a changed
// worksheet's cell data is written anew from the model, keeping every row
// and cell attribute and child it did not change; a changed table gets its
// ranges brought up to date. Everything else in those parts stays as it was.
#pragma once

#include <QtCore/QString>

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class TXLSXInjector;
class TXLSXiStyle;
class TXLSXiWorksheet;

enum class TXLSXIValidationType {
    xvtAnyValue, xvtWholeNumber, xvtDecimal, xvtList, xvtDate, xvtTime, xvtTextLength, xvtCustom
};
// "list" for a list, empty for every other type.
QString ValidationTypeStr(TXLSXIValidationType v);

// A date as a cell takes it: blank, a valid day count (days since 30
// December 1899, the earliest time of the date), or only a text.
struct TXLSXiDate
{
    bool Blank = true;
    bool Valid = false;
    double Earliest = 0;
    QString Text; // the date as the program shows it
};

// Column letters of a one-based column (1 "A", 27 "AA") and back (0 for none).
QString ColumnLetters(int Col);
int ColumnNumber(const QString& Letters);

class TXLSXiCell
{
public:
    explicit TXLSXiCell(int aColNo) : FColNo(aColNo) {}

    int ColNo() const { return FColNo; }
    int StyleID() const { return FStyleID; }
    void SetStyleID(int Value) { FStyleID = Value; }
    const QString& DataType() const { return FDataType; }
    void SetDataType(const QString& Value) { FDataType = Value; }
    const QString& Value() const { return FValue; }
    void SetValue(const QString& Value) { FValue = Value; }
    const QString& Formula() const { return FFormula; }
    void SetFormula(const QString& Value) { FFormula = Value; }
    int SharedFormulaID() const { return FSharedFormulaID; }
    void SetSharedFormulaID(int Value) { FSharedFormulaID = Value; }
    const QString& SharedFormulaRange() const { return FSharedFormulaRange; }
    void SetSharedFormulaRange(const QString& Value) { FSharedFormulaRange = Value; }

    // Whether the filler set the cell (a template cell it never set is
    // written back exactly as the template held it).
    bool Touched() const { return FTouched; }
    void SetTouched() { FTouched = true; }

    void LoadFromXML(const pugi::xml_node& Node);
    void InjectData(pugi::xml_node Row, int RowNo) const;

private:
    int FColNo;
    int FStyleID = 0;
    QString FDataType, FValue, FFormula;
    int FSharedFormulaID = -1;
    QString FSharedFormulaRange;
    bool FTouched = false;
    pugi::xml_node FSource;
};

class TXLSXiRow
{
public:
    explicit TXLSXiRow(int aRowNo) : FRowNo(aRowNo) {}

    int RowNo() const { return FRowNo; }
    std::vector<TXLSXiCell>& Cells() { return FCells; }
    const std::vector<TXLSXiCell>& Cells() const { return FCells; }
    double Height() const { return FHeight; }
    bool CustomHeight() const { return FCustomHeight; }
    bool Hidden() const { return FHidden; }
    void SetHidden(bool Value) { FHidden = Value; }
    double DyDescent() const { return FDyDescent; }

    // The cell of the column, inserted in column order when missing.
    TXLSXiCell& FindCell(int ColNo);
    // No height (the application sizes the row) / Value points, custom.
    void AutoRowHeight();
    void AbsoluteHeight(double Value, double DefRowHeight);
    void Reset();

    void LoadFromXML(const pugi::xml_node& Node);
    void InjectData(pugi::xml_node SheetData, double DefRowHeight) const;

private:
    int FRowNo;
    std::vector<TXLSXiCell> FCells;
    double FHeight = -1;
    bool FCustomHeight = false, FHidden = false;
    double FDyDescent = 0;
    pugi::xml_node FSource;
};

class TXLSXiDataValidation
{
public:
    QString ErrorTitle = QStringLiteral("Incorrect Value");
    QString Source;
    bool AllowBlank = true;
    QString Prompt;
    QString ErrorText;
    bool ShowErrorMessage = true;
    bool ShowInputMessage = true;
    TXLSXIValidationType ValidationType = TXLSXIValidationType::xvtList;
    QString Range;
    QString PromptTitle;

    void InjectRoot(pugi::xml_node Parent) const;
    void InjectExtended(pugi::xml_node Parent) const;
};

class TXLSXiMergeCells
{
public:
    QString Range;
};

class TXLSXiWorksheet
{
public:
    // Reads the worksheet part PartName ("sheet1.xml") of the injector's
    // package; a missing part is reported and the worksheet stays empty.
    TXLSXiWorksheet(TXLSXInjector* aParent, const QString& PartName);
    ~TXLSXiWorksheet();

    const QString& Name() const { return FName; }
    const QString& PartName() const { return FPartName; }
    int MinRow() const { return FMinRow; }
    int MaxRow() const { return FMaxRow; }
    int MinCol() const { return FMinCol; }
    int MaxCol() const { return FMaxCol; }
    double DefRowHeight() const { return FDefRowHeight; }
    bool WantRootDataValidation() const { return FWantRootDataValidation; }
    void SetWantRootDataValidation(bool Value) { FWantRootDataValidation = Value; }
    const QString& ConditionalFormattingNoTotalsCol() const { return FConditionalFormattingNoTotalsCol; }
    void SetConditionalFormattingNoTotalsCol(const QString& Value) { FConditionalFormattingNoTotalsCol = Value; }
    bool Changed() const { return FChanged; }
    const std::vector<std::unique_ptr<TXLSXiRow>>& Rows() const { return FRows; }

    // --- Filling. Rows: 0 lets the row size itself, n > 0 makes it n
    // default rows high, below 0 leaves its height.
    void AddString(const QString& s, int ACol, int ARow, const TXLSXiStyle& XS, int Rows);
    void AddInteger(int64_t i, int ACol, int ARow, const TXLSXiStyle& XS);
    void AddFloat(double d, int ACol, int ARow, const TXLSXiStyle& XS);
    void AddBool(bool b, int ACol, int ARow, const TXLSXiStyle& XS);
    void AddDate(const TXLSXiDate& d, int ACol, int ARow, const TXLSXiStyle& XS);
    void AddFormula(const QString& Formula, const QString& Value, const QString& Tpe, int ACol, int ARow,
                    const TXLSXiStyle& XS, const QString& Range, int ID, bool FirstInRange, int Rows);
    void AddDataValidation(TXLSXIValidationType aType, const QString& aRange, const QString& aSource,
                           const QString& aPrompt, const QString& aPromptTitle, const QString& aErrorText,
                           const QString& aErrorTitle, bool aShowError, bool aShowInput, bool aAllowBlank);
    void MergeCells(const QString& aRange);
    // Removes every row and every added validation.
    void ClearRows();

    // The row, inserted in row order when missing.
    TXLSXiRow& GetRow(int RowNo);
    // The conditional-formatting range Sqref with its end rows moved to the
    // last row filled.
    QString AdjustConditionalRange(const QString& Sqref) const;

    // Writes the part into the package when a cell was set.
    void InjectData();
    // The two halves of it: the part's document given the model's cells
    // (false, and nothing done, when no cell was set), and the document
    // written into the package.
    bool BuildXML();
    void StoreXML();
    // The part's document as read and, once built, filled; null when the
    // part could not be read.
    pugi::xml_document* Document() const { return FXML.get(); }
    const QString& EntryName() const { return FFilename; }
    // Gives up the rows' model once the document holds them (a filled
    // workbook is saved, not filled again).
    void ReleaseRows();
    // Whether formula values were written into the document since it was
    // read (it then has to be stored).
    bool ValuesCached() const { return FValuesCached; }
    void SetValuesCached(bool Value) { FValuesCached = Value; }

private:
    void SetCell(int ACol, int ARow, const TXLSXiStyle& XS, const QString& Type, const QString& Value,
                 const QString& Formula, const QString& Range, int ID, bool FirstInRange, int Rows);

    QString FName, FPartName, FFilename;
    int FMinRow = 1, FMaxCol = 1, FMaxRow = 1, FMinCol = 1;
    TXLSXInjector* FParent;
    std::unique_ptr<pugi::xml_document> FXML;
    std::vector<std::unique_ptr<TXLSXiRow>> FRows;
    std::vector<TXLSXiMergeCells> FMergeCells;
    std::vector<TXLSXiDataValidation> FDataValidation;
    bool FChanged = false;
    bool FValuesCached = false;
    double FDefRowHeight = -1;
    bool FWantRootDataValidation = false;
    QString FConditionalFormattingNoTotalsCol;
};

class TXLSXiTable
{
public:
    // Reads the table part PartName ("table1.xml") of the injector's package;
    // a missing part is reported and the table stays empty.
    TXLSXiTable(TXLSXInjector* aParent, const QString& PartName);
    ~TXLSXiTable();

    const QString& Name() const { return FName; }
    // The name formulas use ("BillDetail_List"); empty when the part has none.
    const QString& DisplayName() const { return FDisplayName; }
    const QString& PartName() const { return FPartName; }
    int MinRow() const { return FMinRow; }
    int MaxRow() const { return FMaxRow; }
    int MinCol() const { return FMinCol; }
    int MaxCol() const { return FMaxCol; }
    TXLSXiWorksheet* Worksheet() const { return FWorkSheet; }
    void SetWorksheet(TXLSXiWorksheet* Value) { FWorkSheet = Value; }
    bool Changed() const { return FChanged; }

    // --- Filling: the table grows to cover the cell; with its worksheet
    // known, the cell is set there (with a formula, its value as cached).
    void AddString(const QString& s, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula = {},
                   const QString& Range = {}, int ID = -1, bool FirstInRange = false);
    void AddInteger(int64_t i, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula = {},
                    const QString& Range = {}, int ID = -1, bool FirstInRange = false);
    void AddFloat(double d, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula = {},
                  const QString& Range = {}, int ID = -1, bool FirstInRange = false);
    void AddBool(bool b, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula = {},
                 const QString& Range = {}, int ID = -1, bool FirstInRange = false);
    void AddDate(const TXLSXiDate& d, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula = {},
                 const QString& Range = {}, int ID = -1, bool FirstInRange = false);

    // The table's range ("B3:F12") and the range below its header row.
    QString Range() const;
    QString SortRange() const;

    // Writes the part into the package when a cell was added.
    void InjectData();

private:
    void Widen(int ACol, int ARow);

    TXLSXInjector* FParent;
    QString FName, FFIleName, FPartName, FDisplayName;
    int FMinRow = 1, FMaxCol = 1, FMaxRow = 1, FMinCol = 1;
    TXLSXiWorksheet* FWorkSheet = nullptr;
    std::unique_ptr<pugi::xml_document> FXML;
    bool FChanged = false;
};
