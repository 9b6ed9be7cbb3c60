/*
 * Loads the worksheet and table parts of a template into editable rows and cells, takes new values
 * for them, and turns the result back into XML in the package. A worksheet parses its part when
 * constructed, and its cells keep handles into that document, so a cell nobody sets is copied out
 * exactly as it came in. The Add methods of a worksheet end in SetCell, which also records the
 * extent of the filled area. A table owns no cells: it widens its own range and passes the value
 * to the worksheet linked to it. That link is made while the worksheet is constructed, so the
 * tables must exist first. BuildXML then regenerates the sheet's document and StoreXML puts it
 * into the package, while a table does both in its InjectData.
 */
#include "writers/xlsx/xlsxsheets.h"

#include "core/framework/prompt.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsxxml.h"
#include "writers/xlsxhelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace kr::xlsx;

namespace {

// The children of a worksheet in the order of the SpreadsheetML schema.
constexpr std::initializer_list<const char*> XlsxSheetsOrder = {
    "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr",
    "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate",
    "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting", "dataValidations",
    "hyperlinks", "printOptions", "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks",
    "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing",
    "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls", "webPublishItems", "tableParts",
    "extLst"};

// BuildXML finds the extension entry for validations by comparing this uri exactly, case included,
// and writes the same text when it has to add the entry.
constexpr const char* XlsxSheetsValidationUri = "{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}";
constexpr const char* XlsxSheetsX14 = "http://schemas.microsoft.com/office/spreadsheetml/2009/9/main";
constexpr const char* XlsxSheetsXm = "http://schemas.microsoft.com/office/excel/2006/main";

// The type test makes loops over children skip comments and stray text between elements. The name
// must match in full, with its case.
bool XlsxSheetsIs(const pugi::xml_node& n, const char* Name)
{
    return n.type() == pugi::node_element && std::strcmp(n.name(), Name) == 0;
}

bool XlsxSheetsOneOf(const char* Name, std::initializer_list<const char*> Names)
{
    for (const char* n : Names)
        if (std::strcmp(Name, n) == 0)
            return true;
    return false;
}

// Appends a new element on each call and does not look for an existing one, so callers use it on a
// node they have just created.
void XlsxSheetsText(pugi::xml_node Parent, const char* Name, const QString& Text)
{
    Parent.append_child(Name).text().set(kr::XLSXEscapeForbidden(Text).toUtf8().constData());
}

// Row and column numbers read from a part beyond these are not a
// spreadsheet's (which ends at row 1,048,576 and column XFD); they are held
// at the bound so that no arithmetic on them can overflow.
constexpr int XlsxSheetsMaxNumber = 1 << 24;

// The cell reference's column ("C12" gives 3), 0 when it has none.
int XlsxSheetsRefColumn(const char* Ref)
{
    // Letters are read as digits 1 to 26 in base 26: "AB7" gives 1, then 1 * 26 + 2 = 28, and the
    // scan ends at the "7". A reference that starts with anything but a letter gives 0.
    int Col = 0;
    for (const char* p = Ref; *p; ++p) {
        char c = *p;
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            break;
        // The bound is applied at every letter, not once at the end: 16,777,216 * 26 + 26 still
        // fits an int, so even a very long run of letters cannot overflow.
        Col = std::min(Col * 26 + (c - 'A' + 1), XlsxSheetsMaxNumber);
    }
    return Col;
}

int XlsxSheetsBounded(long long Value)
{
    // Taking a long long lets callers pass "last number + 1" without overflow. The lower bound of
    // 1 matters too, as rows and columns count from 1.
    return int(std::clamp<long long>(Value, 1, XlsxSheetsMaxNumber));
}

} // namespace

QString ValidationTypeStr(TXLSXIValidationType v)
{
    return v == TXLSXIValidationType::xvtList ? QStringLiteral("list") : QString();
}

QString ColumnLetters(int Col)
{
    // Column numbers have no zero digit, hence the "- 1" before both the remainder and the
    // division. For 28, r is 1 ("B") and Col becomes 1, then r is 0 ("A") and Col becomes 0: "AB".
    // For 26, r is 25 ("Z") and the loop ends at once. Zero or a negative number gives an empty
    // string.
    QString s;
    while (Col > 0) {
        const int r = (Col - 1) % 26;
        s.prepend(QChar(u'A' + r));
        Col = (Col - 1) / 26;
    }
    return s;
}

int ColumnNumber(const QString& Letters)
{
    return XlsxSheetsRefColumn(Letters.toLatin1().constData());
}

// --- Cells

void TXLSXiCell::LoadFromXML(const pugi::xml_node& Node)
{
    // A handle into the worksheet's document, not a copy. It stays good only while that document
    // lives and the old sheetData is still in it, which BuildXML removes once the rows are
    // written.
    FSource = Node;
    FStyleID = AttrInt(Node, "s", 0);
    FDataType = Str(Node.attribute("t"));
    FValue = Str(Node.child("v").text().get());
    const pugi::xml_node f = Node.child("f");
    FFormula = Str(f.text().get());
    FSharedFormulaRange = Str(f.attribute("ref"));
    // Shared formula ids start at 0, so -1 stands for "no shared formula" and tests elsewhere use
    // ">= 0".
    FSharedFormulaID = f.attribute("si") ? f.attribute("si").as_int(-1) : -1;
}

void TXLSXiCell::InjectData(pugi::xml_node Row, int RowNo) const
{
    // Copying the source node whole keeps content this class does not model, such as inline
    // strings. It also keeps the node's own "r", so RowNo has no effect on such a cell.
    if (FSource && !FTouched) {
        Row.append_copy(FSource);
        return;
    }
    // A touched cell is rebuilt in schema order: formula, value, then other children of the
    // source. The "vm" and "cm" attributes are left out because they index metadata belonging to
    // the old content.
    pugi::xml_node c = Row.append_child("c");
    SetAttr(c, "r", ColumnLetters(FColNo) + QString::number(RowNo));
    SetAttr(c, "s", QString::number(FStyleID));
    // A cell without "t" is read as a number, so numeric cells leave the type empty.
    if (!FDataType.isEmpty())
        SetAttr(c, "t", FDataType);
    // What the template's cell carried besides the value keeps its place.
    if (FSource)
        for (pugi::xml_attribute a = FSource.first_attribute(); a; a = a.next_attribute())
            if (!XlsxSheetsOneOf(a.name(), {"r", "s", "t", "vm", "cm"}))
                c.append_attribute(a.name()).set_value(a.value());
    // Three forms are possible. The first cell of a shared formula carries the text, the range and
    // the id, for example "C2:C10" with id 0. The other cells of that range carry just the id and
    // take their formula from the first one. Without an id the text is written as an ordinary
    // formula, even if a range is left over from the template.
    if (!FFormula.isEmpty() || FSharedFormulaID >= 0) {
        pugi::xml_node f = c.append_child("f");
        if (!FSharedFormulaRange.isEmpty() && FSharedFormulaID >= 0) {
            f.text().set(kr::XLSXEscapeForbidden(FFormula).toUtf8().constData());
            SetAttr(f, "t", "shared");
            SetAttr(f, "ref", FSharedFormulaRange);
            SetAttr(f, "si", QString::number(FSharedFormulaID));
        } else if (FSharedFormulaID >= 0) {
            SetAttr(f, "t", "shared");
            SetAttr(f, "si", QString::number(FSharedFormulaID));
        } else {
            f.text().set(kr::XLSXEscapeForbidden(FFormula).toUtf8().constData());
        }
    }
    // With no value the "v" element is omitted, which leaves a blank cell that still shows its
    // style.
    if (!FValue.isEmpty())
        XlsxSheetsText(c, "v", FValue);
    if (FSource)
        for (pugi::xml_node n = FSource.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_element && !XlsxSheetsOneOf(n.name(), {"v", "f", "is"}))
                c.append_copy(n);
}

// --- Rows

TXLSXiCell& TXLSXiRow::FindCell(int ColNo)
{
    // Cells are kept in ascending column order, as the file format wants them, so a missing cell
    // is inserted before the first one further right. With columns 1 and 4, asking for 3 inserts
    // before 4. The returned reference is valid only until another cell is added to the row.
    for (auto i = FCells.begin(); i != FCells.end(); ++i) {
        if (i->ColNo() == ColNo)
            return *i;
        if (i->ColNo() > ColNo)
            return *FCells.insert(i, TXLSXiCell(ColNo));
    }
    FCells.emplace_back(ColNo);
    return FCells.back();
}

void TXLSXiRow::AutoRowHeight()
{
    // A height of -1 means that no "ht" is written, which leaves the row's height to the
    // spreadsheet program.
    FHeight = -1;
    FCustomHeight = false;
}

void TXLSXiRow::AbsoluteHeight(double Value, double)
{
    FHeight = Value;
    FCustomHeight = true;
}

void TXLSXiRow::Reset()
{
    // Only the row's format is reset; its cells stay.
    FHeight = -1;
    FCustomHeight = false;
    FHidden = false;
    FDyDescent = 0;
}

void TXLSXiRow::LoadFromXML(const pugi::xml_node& Node)
{
    FSource = Node;
    FHeight = AttrDouble(Node, "ht", -1);
    // XML booleans may be spelt "1" or "true", so both are accepted here and for "hidden".
    FCustomHeight = AttrInt(Node, "customHeight", 0) == 1 || Str(Node.attribute("customHeight")) == u"true";
    FHidden = AttrInt(Node, "hidden", 0) == 1 || Str(Node.attribute("hidden")) == u"true";
    FDyDescent = AttrDouble(Node, "x14ac:dyDescent", 0);
    // The "r" attribute is optional in the format. A cell without it, or with one that has no
    // column letters, takes the column after the previous cell: "B3" followed by a bare cell gives
    // columns 2 and 3.
    int LastCol = 0;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling()) {
        if (!XlsxSheetsIs(c, "c"))
            continue;
        const pugi::xml_attribute r = c.attribute("r");
        const int Col = r ? XlsxSheetsRefColumn(r.value()) : 0;
        LastCol = Col > 0 ? Col : XlsxSheetsBounded(LastCol + 1LL);
        FCells.emplace_back(LastCol);
        FCells.back().LoadFromXML(c);
    }
    // FindCell relies on this order. The sort is stable, so if a column occurs twice its cells
    // keep their file order and FindCell returns the first.
    std::stable_sort(FCells.begin(), FCells.end(),
                     [](const TXLSXiCell& a, const TXLSXiCell& b) { return a.ColNo() < b.ColNo(); });
}

void TXLSXiRow::InjectData(pugi::xml_node SheetData, double DefRowHeight) const
{
    pugi::xml_node r = SheetData.append_child("row");
    SetAttr(r, "r", QString::number(FRowNo));
    // The row's own attributes (style, outline level, ...) stay; the span
    // hint would be stale once cells are added.
    if (FSource)
        for (pugi::xml_attribute a = FSource.first_attribute(); a; a = a.next_attribute())
            if (!XlsxSheetsOneOf(a.name(), {"r", "spans", "ht", "customHeight", "hidden", "x14ac:dyDescent"}))
                r.append_attribute(a.name()).set_value(a.value());
    if (FHidden)
        SetAttr(r, "hidden", "1");
    // A height of 0 stands for the sheet's default. With a default of 15, both 0 and 15 are
    // written as ht="15" with customHeight set, even when the row was not marked as having a
    // custom height.
    if (FHeight > -1) {
        const double h = FHeight == 0 ? DefRowHeight : FHeight;
        SetAttr(r, "ht", GeneralNumber(h));
        if (FCustomHeight || h == DefRowHeight)
            SetAttr(r, "customHeight", "1");
    }
    if (FDyDescent != 0)
        SetAttr(r, "x14ac:dyDescent", GeneralNumber(FDyDescent));
    for (const TXLSXiCell& c : FCells)
        c.InjectData(r, FRowNo);
    // Other children of the row, such as an extension list, must follow the cells in the schema,
    // so they are copied last.
    if (FSource)
        for (pugi::xml_node n = FSource.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_element && !XlsxSheetsIs(n, "c"))
                r.append_copy(n);
}

// --- Validations

void TXLSXiDataValidation::InjectRoot(pugi::xml_node Parent) const
{
    // The plain form of a validation: the range is an attribute, and flags or texts that are off
    // or empty are omitted, which readers take as their defaults.
    pugi::xml_node v = Parent.append_child("dataValidation");
    if (ValidationType == TXLSXIValidationType::xvtList)
        SetAttr(v, "type", "list");
    if (AllowBlank)
        SetAttr(v, "allowBlank", "1");
    if (ShowInputMessage)
        SetAttr(v, "showInputMessage", "1");
    if (ShowErrorMessage)
        SetAttr(v, "showErrorMessage", "1");
    const std::pair<const char*, const QString*> Texts[] = {
        {"errorTitle", &ErrorTitle}, {"error", &ErrorText}, {"promptTitle", &PromptTitle}, {"prompt", &Prompt}};
    for (const auto& [Name, Text] : Texts)
        if (!Text->isEmpty())
            SetAttr(v, Name, kr::XLSXEscapeForbidden(*Text));
    SetAttr(v, "sqref", kr::XLSXEscapeForbidden(Range));
    if (!Source.isEmpty())
        XlsxSheetsText(v, "formula1", Source);
}

void TXLSXiDataValidation::InjectExtended(pugi::xml_node Parent) const
{
    // The extension form differs from InjectRoot in keeping the range and the source as child
    // elements with the "xm" prefix. BuildXML declares the "x14" and "xm" prefixes on the
    // enclosing elements.
    pugi::xml_node v = Parent.append_child("x14:dataValidation");
    if (ValidationType == TXLSXIValidationType::xvtList)
        SetAttr(v, "type", "list");
    if (AllowBlank)
        SetAttr(v, "allowBlank", "1");
    if (ShowInputMessage)
        SetAttr(v, "showInputMessage", "1");
    if (ShowErrorMessage)
        SetAttr(v, "showErrorMessage", "1");
    SetAttr(v, "errorTitle", kr::XLSXEscapeForbidden(ErrorTitle));
    SetAttr(v, "error", kr::XLSXEscapeForbidden(ErrorText));
    SetAttr(v, "prompt", kr::XLSXEscapeForbidden(Prompt));
    pugi::xml_node f = v.append_child("x14:formula1");
    if (!Source.isEmpty())
        XlsxSheetsText(f, "xm:f", Source);
    if (!Range.isEmpty())
        XlsxSheetsText(v, "xm:sqref", Range);
}

// --- Worksheets

TXLSXiWorksheet::TXLSXiWorksheet(TXLSXInjector* aParent, const QString& PartName)
    : FPartName(PartName), FParent(aParent)
{
    // Cut at the last dot, so "sheet1.xml" becomes "sheet1"; a name without a dot is kept whole.
    FName = PartName.left(PartName.lastIndexOf(u'.') < 0 ? PartName.size() : PartName.lastIndexOf(u'.'));
    FFilename = TXLSXInjector::WorksheetEntry(PartName);
    const TXLSXiPackage::TEntry* Entry = FParent->Package().Find(FFilename);
    // A missing part is reported and leaves FXML null. Cells can still be set, but BuildXML and
    // StoreXML then do nothing. A part that is present but cannot be parsed stops the loading with
    // an exception instead.
    if (!Entry) {
        ShowMessage(QStringLiteral("Error locating worksheet in XLSX file."));
        return;
    }
    FXML = ParsePart(Entry->Data);
    if (!FXML)
        throw EkrXLSXPackageError(QStringLiteral("The worksheet \"%1\" of the template is damaged.").arg(PartName));
    const pugi::xml_node Root = FXML->document_element();
    if (const pugi::xml_node Format = ChildCI(Root, "sheetFormatPr"))
        FDefRowHeight = AttrDouble(Format, "defaultRowHeight", 0);
    int LastRow = 0;
    for (pugi::xml_node r = Root.child("sheetData").first_child(); r; r = r.next_sibling()) {
        if (!XlsxSheetsIs(r, "row"))
            continue;
        // Like cells, rows may lack a number and then follow the previous one: 5 and a bare row
        // give 5 and 6. GetRow expects the rows to be in ascending order.
        const long long Next = LastRow + 1LL;
        const int No = XlsxSheetsBounded(r.attribute("r") ? r.attribute("r").as_llong(Next) : Next);
        LastRow = No;
        FRows.push_back(std::make_unique<TXLSXiRow>(No));
        FRows.back()->LoadFromXML(r);
    }
    // The tables this worksheet holds.
    const QString Rels = QStringLiteral("xl/worksheets/_rels/") + PartName + QStringLiteral(".rels");
    // A sheet without a relationships part has no tables, which is normal and not reported.
    if (const TXLSXiPackage::TEntry* RelsEntry = FParent->Package().Find(Rels)) {
        const auto Doc = ParsePart(RelsEntry->Data);
        if (Doc)
            for (pugi::xml_node r = Doc->document_element().first_child(); r; r = r.next_sibling()) {
                if (!XlsxSheetsIs(r, "Relationship"))
                    continue;
                const QString Target = Str(r.attribute("Target"));
                if (!Target.contains(QLatin1String("/tables/")))
                    continue;
                // "../tables/table1.xml" gives "table1". The dot counts only when it comes after
                // the last slash; for "../tables/table1" the last dot belongs to "..", so the
                // length -1 takes the rest of the text.
                const qsizetype Slash = Target.lastIndexOf(u'/');
                const qsizetype Dot = Target.lastIndexOf(u'.');
                const QString Table = Target.mid(Slash + 1, Dot > Slash ? Dot - Slash - 1 : -1);
                if (TXLSXiTable* t = FParent->FindTable(Table))
                    t->SetWorksheet(this);
            }
    }
}

TXLSXiWorksheet::~TXLSXiWorksheet() = default;

TXLSXiRow& TXLSXiWorksheet::GetRow(int RowNo)
{
    // The search runs backwards, so filling a sheet from top to bottom finds its row at once. For
    // row 4 among 1, 2 and 5 it passes 5, stops at 2 and inserts between them. Rows are held by
    // pointer, so a returned reference survives later insertions, until the rows are cleared or
    // released.
    auto i = FRows.end();
    while (i != FRows.begin()) {
        auto Prev = std::prev(i);
        if ((*Prev)->RowNo() == RowNo)
            return **Prev;
        if ((*Prev)->RowNo() < RowNo)
            break;
        i = Prev;
    }
    return **FRows.insert(i, std::make_unique<TXLSXiRow>(RowNo));
}

void TXLSXiWorksheet::SetCell(int ACol, int ARow, const TXLSXiStyle& XS, const QString& Type,
                              const QString& Value, const QString& Formula, const QString& Range, int ID,
                              bool FirstInRange, int Rows)
{
    TXLSXiRow& Row = GetRow(ARow);
    // Rows is the height in lines: 0 asks for automatic height, a positive number is multiplied by
    // the default row height (2 lines at 15 give 30), and a negative one leaves the row's height
    // alone.
    if (Rows == 0)
        Row.AutoRowHeight();
    else if (Rows > 0)
        Row.AbsoluteHeight(Rows * FDefRowHeight, FDefRowHeight);
    FChanged = true;
    // These bounds cover the cells set by the caller, not those read from the template.
    // AdjustConditionalRange uses FMaxRow as the last filled row.
    FMinRow = std::min(FMinRow, ARow);
    FMaxRow = std::max(FMaxRow, ARow);
    FMinCol = std::min(FMinCol, ACol);
    FMaxCol = std::max(FMaxCol, ACol);
    TXLSXiCell& Cell = Row.FindCell(ACol);
    // Without this mark InjectData would copy the template's cell and the new content would be
    // lost.
    Cell.SetTouched();
    Cell.SetValue(Value);
    Cell.SetFormula(Formula);
    Cell.SetDataType(Type);
    Cell.SetStyleID(FParent->FindStyleID(XS));
    if (FirstInRange)
        Cell.SetSharedFormulaRange(Range);
    // Set on every write, so that a plain value, which passes -1, detaches the cell from a shared
    // formula the template had there.
    Cell.SetSharedFormulaID(ID);
}

void TXLSXiWorksheet::AddString(const QString& s, int ACol, int ARow, const TXLSXiStyle& XS, int Rows)
{
    int IntVal = 0;
    // A text that is a whole number, such as "42", comes back as -2 with the number in IntVal, and
    // is stored as a number. An empty text gives -1 and leaves the cell without a value but with
    // its style.
    const int Index = FParent->AddSharedString(s, &XS, IntVal);
    if (Index == -2) {
        AddInteger(IntVal, ACol, ARow, XS);
        return;
    }
    SetCell(ACol, ARow, XS, QStringLiteral("s"), Index >= 0 ? QString::number(Index) : QString(), {}, {}, -1,
            false, Rows);
}

void TXLSXiWorksheet::AddInteger(int64_t i, int ACol, int ARow, const TXLSXiStyle& XS)
{
    // Zero is shown as a blank cell, here and in AddFloat.
    SetCell(ACol, ARow, XS, {}, i == 0 ? QString() : QString::number(i), {}, {}, -1, false, -1);
}

void TXLSXiWorksheet::AddFloat(double d, int ACol, int ARow, const TXLSXiStyle& XS)
{
    SetCell(ACol, ARow, XS, {}, d == 0 ? QString() : GeneralNumber(d), {}, {}, -1, false, -1);
}

void TXLSXiWorksheet::AddBool(bool b, int ACol, int ARow, const TXLSXiStyle& XS)
{
    // Written as the shared text "Yes" or "No", not as a Boolean cell.
    int IntVal = 0;
    const int Index = FParent->AddSharedString(b ? QStringLiteral("Yes") : QStringLiteral("No"), &XS, IntVal);
    SetCell(ACol, ARow, XS, QStringLiteral("s"), QString::number(Index), {}, {}, -1, false, -1);
}

void TXLSXiWorksheet::AddDate(const TXLSXiDate& d, int ACol, int ARow, const TXLSXiStyle& XS)
{
    if (d.Blank) {
        SetCell(ACol, ARow, XS, {}, {}, {}, {}, -1, false, -1);
        return;
    }
    int IntVal = 0;
    const int Index = FParent->AddSharedString(d.Text, &XS, IntVal);
    // A date text that is only a whole number is stored as a number. Unlike AddInteger, this path
    // writes a zero as "0".
    if (Index == -2)
        SetCell(ACol, ARow, XS, {}, QString::number(IntVal), {}, {}, -1, false, -1);
    else
        SetCell(ACol, ARow, XS, QStringLiteral("s"), Index >= 0 ? QString::number(Index) : QString(), {}, {},
                -1, false, -1);
}

void TXLSXiWorksheet::AddFormula(const QString& Formula, const QString& Value, const QString& Tpe, int ACol,
                                 int ARow, const TXLSXiStyle& XS, const QString& Range, int ID,
                                 bool FirstInRange, int Rows)
{
    SetCell(ACol, ARow, XS, Tpe, Value, Formula, Range, ID, FirstInRange, Rows);
}

void TXLSXiWorksheet::AddDataValidation(TXLSXIValidationType aType, const QString& aRange,
                                        const QString& aSource, const QString& aPrompt,
                                        const QString& aPromptTitle, const QString& aErrorText,
                                        const QString& aErrorTitle, bool aShowError, bool aShowInput,
                                        bool aAllowBlank)
{
    // Only collected here; the XML is produced in BuildXML, which chooses between the plain and
    // the extension form for the whole sheet.
    TXLSXiDataValidation v;
    v.ValidationType = aType;
    v.Range = aRange;
    v.Source = aSource;
    v.Prompt = aPrompt;
    v.PromptTitle = aPromptTitle;
    v.ErrorText = aErrorText;
    v.ErrorTitle = aErrorTitle;
    v.ShowErrorMessage = aShowError;
    v.ShowInputMessage = aShowInput;
    v.AllowBlank = aAllowBlank;
    FDataValidation.push_back(v);
}

void TXLSXiWorksheet::MergeCells(const QString& aRange)
{
    FMergeCells.push_back({aRange});
}

void TXLSXiWorksheet::ClearRows()
{
    // The validations go with the rows, while the merged ranges are kept. Clearing does not by
    // itself mark the sheet as changed.
    FRows.clear();
    FDataValidation.clear();
}

QString TXLSXiWorksheet::AdjustConditionalRange(const QString& Sqref) const
{
    // Moves the end row of each range to the last filled row. With FMaxRow 40, "B5:F20 H5:H20"
    // becomes "B5:F40 H5:H40"; if "H" is among the columns without totals, its range ends at 39.
    // Everything up to a colon is copied, so a single cell such as "B5" is unchanged, and so is
    // "A:A", which has no row digits to replace.
    QString Out;
    bool AfterColon = false, InDigits = false, Dropped = false;
    QChar Letter;
    auto EndRow = [&]() {
        const bool NoTotals = !Letter.isNull() && FConditionalFormattingNoTotalsCol.contains(Letter);
        return QString::number(NoTotals ? FMaxRow - 1 : FMaxRow);
    };
    for (const QChar c : Sqref) {
        if (!AfterColon) {
            Out += c;
            if (c == u':') {
                AfterColon = true;
                InDigits = false;
            }
            continue;
        }
        if (!InDigits && c.isLetter()) {
            Out += c;
            Letter = c;
        } else if (c.isDigit()) {
            InDigits = true;
            Dropped = true;
        } else {
            if (Dropped)
                Out += EndRow();
            Out += c;
            AfterColon = InDigits = Dropped = false;
        }
    }
    // The last range has no separator after it to trigger the replacement in the loop.
    if (AfterColon && Dropped)
        Out += EndRow();
    return Out;
}

void TXLSXiWorksheet::InjectData()
{
    if (BuildXML())
        StoreXML();
}

void TXLSXiWorksheet::StoreXML()
{
    // Works from the document alone, so the rows may already have been released once BuildXML has
    // run.
    if (FXML)
        FParent->Package().Set(FFilename, SavePart(*FXML));
}

void TXLSXiWorksheet::ReleaseRows()
{
    // Swapping with an empty vector gives back the vector's own memory as well, which clear() need
    // not do. Call it after BuildXML: a build without rows would write an empty sheetData.
    std::vector<std::unique_ptr<TXLSXiRow>>().swap(FRows);
}

bool TXLSXiWorksheet::BuildXML()
{
    // An unchanged sheet reports false, so InjectData does not store it and its entry stays as the
    // template had it.
    if (!FChanged || !FXML)
        return false;
    pugi::xml_node Root = FXML->document_element();
    pugi::xml_node Old = ChildInOrder(Root, "sheetData", XlsxSheetsOrder);
    // The new sheetData is built beside the old one because untouched cells are still copied from
    // the old nodes. Removing the old element first would leave their handles dangling.
    pugi::xml_node Data = Root.insert_child_after("sheetData", Old);
    for (const auto& r : FRows)
        r->InjectData(Data, FDefRowHeight);
    Root.remove_child(Old);

    // Merged ranges added by the caller replace those of the template altogether; when none were
    // added, the template's remain.
    if (!FMergeCells.empty()) {
        pugi::xml_node m = ChildInOrder(Root, "mergeCells", XlsxSheetsOrder);
        while (m.first_child())
            m.remove_child(m.first_child());
        for (const TXLSXiMergeCells& mc : FMergeCells)
            SetAttr(m.append_child("mergeCell"), "ref", kr::XLSXEscapeForbidden(mc.Range));
        SetAttr(m, "count", QString::number(FMergeCells.size()));
    }

    if (!FDataValidation.empty()) {
        pugi::xml_node Target;
        // The list goes either straight under the worksheet or into an entry of its extension
        // list. Other entries of that list are left alone.
        if (FWantRootDataValidation) {
            Target = ChildInOrder(Root, "dataValidations", XlsxSheetsOrder);
        } else {
            pugi::xml_node Ext;
            pugi::xml_node List = ChildInOrder(Root, "extLst", XlsxSheetsOrder);
            for (pugi::xml_node e = List.child("ext"); e; e = e.next_sibling("ext"))
                if (std::strcmp(e.attribute("uri").value(), XlsxSheetsValidationUri) == 0) {
                    Ext = e;
                    break;
                }
            if (!Ext) {
                Ext = List.append_child("ext");
                SetAttr(Ext, "uri", XlsxSheetsValidationUri);
                SetAttr(Ext, "xmlns:x14", XlsxSheetsX14);
            }
            Target = Ext.child("x14:dataValidations");
            if (!Target)
                Target = Ext.append_child("x14:dataValidations");
        }
        // As with merged ranges, the template's validations in the chosen place give way to the
        // new ones.
        while (Target.first_child())
            Target.remove_child(Target.first_child());
        int Count = 0;
        for (const TXLSXiDataValidation& v : FDataValidation) {
            // Types this code cannot write are skipped, and Count is kept separately so that the
            // "count" attribute matches the elements really written.
            if (v.ValidationType != TXLSXIValidationType::xvtAnyValue &&
                v.ValidationType != TXLSXIValidationType::xvtList)
                continue;
            if (FWantRootDataValidation)
                v.InjectRoot(Target);
            else
                v.InjectExtended(Target);
            ++Count;
        }
        SetAttr(Target, "count", QString::number(Count));
        // InjectExtended uses the "xm" prefix, which has to be declared on an enclosing element
        // for the XML to be valid.
        if (!FWantRootDataValidation)
            SetAttr(Target, "xmlns:xm", XlsxSheetsXm);
    }

    // Done for every rule block of a changed sheet, at build time, because FMaxRow is final only
    // after the last cell has been set.
    for (pugi::xml_node c = Root.child("conditionalFormatting"); c; c = c.next_sibling("conditionalFormatting")) {
        const QString Sqref = Str(c.attribute("sqref"));
        if (!Sqref.isEmpty())
            SetAttr(c, "sqref", AdjustConditionalRange(Sqref));
    }
    return true;
}

// --- Tables

TXLSXiTable::TXLSXiTable(TXLSXInjector* aParent, const QString& PartName)
    : FParent(aParent), FPartName(PartName)
{
    FFIleName = TXLSXInjector::TableEntry(PartName);
    FName = PartName.left(PartName.lastIndexOf(u'.') < 0 ? PartName.size() : PartName.lastIndexOf(u'.'));
    const TXLSXiPackage::TEntry* Entry = FParent->Package().Find(FFIleName);
    if (!Entry) {
        ShowMessage(QStringLiteral("Error locating table in XLSX file."));
        return;
    }
    FXML = ParsePart(Entry->Data);
    if (!FXML)
        throw EkrXLSXPackageError(QStringLiteral("The table \"%1\" of the template is damaged.").arg(PartName));
    FDisplayName = Str(AttrCI(FXML->document_element(), "displayName"));
    // The top-left cell of "B12:F20".
    const QString Ref = Str(AttrCI(FXML->document_element(), "ref"));
    // Only the top-left cell is taken from the template: "B12:F20" gives column 2 and row 12. The
    // opposite corner comes from the cells added later, so the table may end up shorter than it
    // was in the template.
    const QString TopLeft = Ref.section(u':', 0, 0);
    qsizetype Letters = 0;
    while (Letters < TopLeft.size() && TopLeft.at(Letters).isLetter())
        ++Letters;
    bool Ok = false;
    const int Row = TopLeft.mid(Letters).toInt(&Ok);
    const int Col = ColumnNumber(TopLeft.left(Letters));
    // A reference that cannot be read, or lies out of bounds, leaves both minimums at their
    // initial values.
    if (Ok && Row > 0 && Row < XlsxSheetsMaxNumber && Col > 0) {
        FMinCol = Col;
        FMinRow = Row;
    }
}

TXLSXiTable::~TXLSXiTable() = default;

void TXLSXiTable::Widen(int ACol, int ARow)
{
    // Runs before the Add methods check for a worksheet, so the range grows even when the table is
    // linked to none.
    FChanged = true;
    FMinCol = std::min(FMinCol, ACol);
    FMaxCol = std::max(FMaxCol, ACol);
    FMinRow = std::min(FMinRow, ARow);
    FMaxRow = std::max(FMaxRow, ARow);
}

void TXLSXiTable::AddString(const QString& s, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula,
                            const QString& Range, int ID, bool FirstInRange)
{
    Widen(ACol, ARow);
    if (!FWorkSheet)
        return;
    // With a formula, the text is its cached result, stored directly in the cell under type "str"
    // and not as an index into the shared strings.
    if (Formula.isEmpty())
        FWorkSheet->AddString(s, ACol, ARow, XS, -1);
    else
        FWorkSheet->AddFormula(Formula, s, QStringLiteral("str"), ACol, ARow, XS, Range, ID, FirstInRange, -1);
}

void TXLSXiTable::AddInteger(int64_t i, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula,
                             const QString& Range, int ID, bool FirstInRange)
{
    Widen(ACol, ARow);
    if (!FWorkSheet)
        return;
    // A formula's zero result is written as "0", whereas a plain zero goes through the worksheet's
    // AddInteger and leaves the cell blank.
    if (Formula.isEmpty())
        FWorkSheet->AddInteger(i, ACol, ARow, XS);
    else
        FWorkSheet->AddFormula(Formula, QString::number(i), {}, ACol, ARow, XS, Range, ID, FirstInRange, -1);
}

void TXLSXiTable::AddFloat(double d, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula,
                           const QString& Range, int ID, bool FirstInRange)
{
    Widen(ACol, ARow);
    if (!FWorkSheet)
        return;
    if (Formula.isEmpty())
        FWorkSheet->AddFloat(d, ACol, ARow, XS);
    else
        FWorkSheet->AddFormula(Formula, GeneralNumber(d), {}, ACol, ARow, XS, Range, ID, FirstInRange, -1);
}

void TXLSXiTable::AddBool(bool b, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula,
                          const QString& Range, int ID, bool FirstInRange)
{
    Widen(ACol, ARow);
    if (!FWorkSheet)
        return;
    if (Formula.isEmpty())
        FWorkSheet->AddBool(b, ACol, ARow, XS);
    else // a Boolean result, cached as one
        FWorkSheet->AddFormula(Formula, b ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("b"), ACol,
                               ARow, XS, Range, ID, FirstInRange, -1);
}

void TXLSXiTable::AddDate(const TXLSXiDate& d, int ACol, int ARow, const TXLSXiStyle& XS, const QString& Formula,
                          const QString& Range, int ID, bool FirstInRange)
{
    // A valid date is stored as a number with its fraction cut off, so 45000.75 becomes 45000. One
    // that is not valid keeps its text.
    if (d.Blank)
        AddString(QString(), ACol, ARow, XS, Formula, Range, ID, FirstInRange);
    else if (d.Valid)
        AddInteger(int64_t(std::trunc(d.Earliest)), ACol, ARow, XS, Formula, Range, ID, FirstInRange);
    else
        AddString(d.Text, ACol, ARow, XS, Formula, Range, ID, FirstInRange);
}

QString TXLSXiTable::Range() const
{
    return ColumnLetters(FMinCol) + QString::number(FMinRow) + u':' + ColumnLetters(FMaxCol) +
           QString::number(FMaxRow);
}

QString TXLSXiTable::SortRange() const
{
    // Sorting must leave out the header row: a table at "B12:F20" sorts "B13:F20". A table ending
    // in row 1 has no row below the header, and adding 1 would start the range after its end.
    if (FMaxRow == 1)
        return Range();
    return ColumnLetters(FMinCol) + QString::number(FMinRow + 1) + u':' + ColumnLetters(FMaxCol) +
           QString::number(FMaxRow);
}

void TXLSXiTable::InjectData()
{
    if (!FChanged || !FXML)
        return;
    pugi::xml_node Root = FXML->document_element();
    SetAttr(Root, "ref", Range());
    // The filter and the sort state are updated only if the template has them; none is added.
    if (pugi::xml_node Filter = Root.child("autoFilter"))
        SetAttr(Filter, "ref", Range());
    if (pugi::xml_node Sort = Root.child("sortState")) {
        SetAttr(Sort, "ref", SortRange());
        for (pugi::xml_node c = Sort.child("sortCondition"); c; c = c.next_sibling("sortCondition")) {
            const QString Old = Str(c.attribute("ref"));
            qsizetype n = 0;
            // The letters before the first digit are the sorted column, which is kept while the
            // rows are replaced. "C13:C18" in a table now spanning rows 12 to 40 becomes
            // "C13:C40".
            while (n < Old.size() && !Old.at(n).isDigit())
                ++n;
            const QString L = Old.left(n);
            SetAttr(c, "ref", FMaxRow == 1 ? L + QStringLiteral("1:") + L + u'1'
                                           : L + QString::number(FMinRow + 1) + u':' + L + QString::number(FMaxRow));
        }
    }
    FParent->Package().Set(FFIleName, SavePart(*FXML));
}
