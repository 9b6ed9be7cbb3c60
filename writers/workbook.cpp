/*
 * Holds a workbook in memory: each sheet keeps its cells and comments in maps sorted by row and
 * then column, and points back to the workbook that owns it. Formats are stored once in the
 * workbook and cells carry only an index into that list, so sheets and formats have to change
 * hands together. Inserting rows draws on most of the code: a sheet moves its own cells and
 * ranges, the formulas of all sheets and the defined names are rewritten, and only then are the
 * new rows filled. Both formula rewriters share one scanner for cell references. RTF given to a
 * cell is stored as formatted runs, by way of HTML.
 */
#include "writers/workbook.h"

#include "writers/rtftext.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace kr {

// --- TXLValue

TXLValue TXLValue::Boolean(bool Value)
{
    TXLValue v;
    v.FKind = TXLValueKind::Boolean;
    v.FNumber = Value ? 1 : 0;
    return v;
}

// Counts days from 30 December 1899, so 1 March 1900 becomes 61 and 1 January 2024 becomes 45292.
// An invalid date counts as 0 days.
TXLValue TXLValue::Date(const QDate& Value)
{
    return DateSerial(double(QDate(1899, 12, 30).daysTo(Value)));
}

// Takes the serial as it is, so a fraction for the time of day is kept; Date itself yields whole
// days only.
TXLValue TXLValue::DateSerial(double Serial)
{
    TXLValue v;
    v.FKind = TXLValueKind::Date;
    v.FNumber = Serial;
    return v;
}

TXLValue TXLValue::Formula(const QString& Text, const TXLValue& Result)
{
    TXLValue v;
    v.FKind = TXLValueKind::Formula;
    v.FText = Text;
    // Copies of a formula value share this result. It is const, so no copy can change it under
    // another; SetResult puts a new object in its place instead.
    v.FResult = std::make_shared<const TXLValue>(Result);
    return v;
}

TXLValue TXLValue::Error(const QString& Code)
{
    TXLValue v;
    v.FKind = TXLValueKind::Error;
    v.FText = Code;
    return v;
}

const TXLValue& TXLValue::Result() const
{
    // Static because a reference is returned, which must stay valid after the call when there is
    // no result to refer to.
    static const TXLValue None;
    return FResult ? *FResult : None;
}

void TXLValue::SetResult(TXLValue Value)
{
    // A value that is not a formula is left untouched.
    if (FKind == TXLValueKind::Formula)
        FResult = std::make_shared<const TXLValue>(std::move(Value));
}

QString TXLValue::AsText() const
{
    switch (FKind) {
    case TXLValueKind::Empty: return QString();
    case TXLValueKind::Number:
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads "0.3". A date comes out as
    // its serial number, not as a calendar date.
    case TXLValueKind::Date: return QString::number(FNumber, 'g', 15);
    case TXLValueKind::Boolean: return FNumber != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TXLValueKind::Text:
    case TXLValueKind::Rtf:
    case TXLValueKind::Error: return FText;
    case TXLValueKind::RichText: {
        QString s;
        for (const TXLRichRun& Run : FRuns)
            s += Run.Text;
        return s;
    }
    // A formula reads as its cached result, not as its own text.
    case TXLValueKind::Formula: return Result().AsText();
    }
    return QString();
}

// Writes the column in base 26 without a zero, which is why 1 is taken off before each division.
// Column 28 gives B (27 % 26 = 1), then 27 / 26 = 1 gives A, so row 3 reads "AB3". A column of 0
// or less leaves only the row number.
QString CellReference(int Row, int Col)
{
    QString Letters;
    for (int c = Col; c > 0; c = (c - 1) / 26)
        Letters.prepend(QChar(u'A' + (c - 1) % 26));
    return Letters + QString::number(Row);
}

// --- TWorksheet

TWorksheet::TWorksheet(TWorkbook& Owner, QString Name) : FOwner(&Owner), FName(std::move(Name)) {}

// Looks up with find, so asking for an absent cell does not create it, as the index operator in
// SetValue and SetFormat does.
TXLValue TWorksheet::Value(int Row, int Col) const
{
    const auto It = FCells.find({Row, Col});
    return It == FCells.end() ? TXLValue() : It->second.Value;
}

// Creates the cell if need be and changes only its value; a format set earlier stays. Storing an
// empty value keeps the cell in the map.
void TWorksheet::SetValue(int Row, int Col, const TXLValue& Value)
{
    StoreValue(FCells[{Row, Col}], Value);
}

// RTF is converted here, once, so a cell filled this way holds rich text runs and never the RTF
// source.
void TWorksheet::StoreValue(TXLCell& Cell, const TXLValue& Value)
{
    if (Value.Kind() == TXLValueKind::Rtf)
        Cell.Value = TXLValue(RichTextFromHTML(RTFTextToHTML(TRTFText::Fragment(Value.Text()))));
    else
        Cell.Value = Value;
}

TXLCellFormat TWorksheet::Format(int Row, int Col) const
{
    const auto It = FCells.find({Row, Col});
    // A negative index marks a cell that has a value but was never given a format.
    if (It == FCells.end() || It->second.FormatIndex < 0)
        return TXLCellFormat();
    return FOwner->FormatAt(It->second.FormatIndex);
}

void TWorksheet::SetFormat(int Row, int Col, const TXLCellFormat& Format)
{
    FCells[{Row, Col}].FormatIndex = FOwner->FormatIndex(Format);
}

QString TWorksheet::Comment(int Row, int Col) const
{
    const auto It = FComments.find({Row, Col});
    return It == FComments.end() ? QString() : It->second;
}

// An empty text removes the comment, so the map holds no empty ones from here.
void TWorksheet::SetComment(int Row, int Col, const QString& Text)
{
    if (Text.isEmpty())
        FComments.erase({Row, Col});
    else
        FComments[{Row, Col}] = Text;
}

// 0 means that no width was set for the column; RowHeight answers the same way for rows.
double TWorksheet::ColumnWidth(int Col) const
{
    const auto It = FColumnWidths.find(Col);
    return It == FColumnWidths.end() ? 0 : It->second;
}

void TWorksheet::SetColumnWidth(int Col, double Characters)
{
    FColumnWidths[Col] = Characters;
}

double TWorksheet::RowHeight(int Row) const
{
    const auto It = FRowHeights.find(Row);
    return It == FRowHeights.end() ? 0 : It->second;
}

void TWorksheet::SetRowHeight(int Row, double Points)
{
    // Heights above MaxRowHeight are cut to it without notice.
    FRowHeights[Row] = std::min(Points, MaxRowHeight);
}

void TWorksheet::Merge(const TXLRange& Range)
{
    // A block that overlaps an existing merge replaces it; the merge given up
    // is recorded, so that a form that loses one can be caught.
    FMerges.removeIf([&](const TXLRange& m) {
        // Two blocks overlap unless one lies wholly above, below, left or right of the other. Rows
        // 6 to 7 by columns 1 to 3 and rows 7 to 8 by columns 3 to 4 share one cell, and that is
        // enough.
        const bool Overlaps = !(m.Bottom < Range.Top || m.Top > Range.Bottom || m.Right < Range.Left
                                || m.Left > Range.Right);
        // Merging the same block again removes and re-adds it, which loses nothing and so is not
        // recorded.
        if (Overlaps && m != Range)
            FDroppedMerges.append({m, Range});
        return Overlaps;
    });
    FMerges.append(Range);
}

void TWorksheet::FreezePanes(int Row, int Col)
{
    FFrozenRow = std::max(Row, 0);
    FFrozenColumn = std::max(Col, 0);
}

namespace {

// Keeps the list ascending and free of duplicates: adding 15 to 10, 20 gives 10, 15, 20, and
// adding 20 again changes nothing. The binary search depends on that order.
void WorkbookAddBreak(QList<int>& Breaks, int At)
{
    if (At <= 1)
        return; // nothing comes before the first row or column
    const auto It = std::lower_bound(Breaks.begin(), Breaks.end(), At);
    if (It == Breaks.end() || *It != At)
        Breaks.insert(It, At);
}

} // namespace

void TWorksheet::AddRowBreak(int Row) { WorkbookAddBreak(FPageSetup.RowBreaks, Row); }
void TWorksheet::AddColumnBreak(int Col) { WorkbookAddBreak(FPageSetup.ColumnBreaks, Col); }

namespace {

// Standard insertion: rows below Row move down; a block across it grows.
void WorkbookShiftRange(TXLRange& r, int Row, int Count)
{
    // With two rows inserted below row 5, a block on rows 6 to 7 moves to 8 to 9 and one on rows 5
    // to 6 grows to 5 to 8. One that ends on row 5 stays as it is.
    if (r.Top > Row)
        r.Top += Count;
    if (r.Bottom > Row)
        r.Bottom += Count;
}

// Blocks that hold row Row take the copies of that row.
void WorkbookGrowRange(TXLRange& r, int Row, int Count)
{
    // Differs from WorkbookShiftRange only for a block that ends on Row: rows 3 to 5 become 3 to 7
    // when two rows go in below row 5.
    if (r.Top > Row)
        r.Top += Count;
    if (r.Bottom >= Row)
        r.Bottom += Count;
}

// Rebuilds the map because its keys cannot be changed in place. The shift keeps the keys in order,
// so each entry goes in at the end without a search. The values are moved out of Cells, which the
// caller must overwrite with the result.
template <typename T>
std::map<std::pair<int, int>, T> WorkbookShiftCells(std::map<std::pair<int, int>, T>& Cells,
                                                    int Row, int Count)
{
    std::map<std::pair<int, int>, T> Moved;
    for (auto It = Cells.begin(); It != Cells.end(); ++It) {
        const int r = It->first.first;
        Moved.emplace_hint(Moved.end(), std::pair{r > Row ? r + Count : r, It->first.second},
                           std::move(It->second));
    }
    return Moved;
}

} // namespace

// The order of the steps matters: cells and ranges move first, then references in formulas, and
// the new rows are filled last. A Count of 0 or less does nothing.
void TWorksheet::InsertRowsBelow(int Row, int Count)
{
    if (Count <= 0)
        return;
    FCells = WorkbookShiftCells(FCells, Row, Count);
    FComments = WorkbookShiftCells(FComments, Row, Count);
    std::map<int, double> Heights;
    for (const auto& [r, h] : FRowHeights)
        Heights[r > Row ? r + Count : r] = h;
    FRowHeights = std::move(Heights);

    // Row itself has not moved, so its height can still be read under its old number, and the
    // numbers after it are free for the copies.
    const double Height = RowHeight(Row);
    if (Height > 0)
        for (int r = Row + 1; r <= Row + Count; ++r)
            FRowHeights[r] = Height;

    // Merges do not grow over copies of their last row, while validations, conditional formats,
    // tables and the print area do.
    for (TXLRange& m : FMerges)
        WorkbookShiftRange(m, Row, Count);
    for (TXLValidation& v : FValidations)
        WorkbookGrowRange(v.Range, Row, Count);
    for (TXLConditionalFormat& f : FConditionalFormats)
        for (TXLRange& r : f.Ranges)
            WorkbookGrowRange(r, Row, Count);
    for (TXLTable& t : FTables)
        WorkbookGrowRange(t.Range, Row, Count);
    for (int& b : FPageSetup.RowBreaks)
        if (b > Row)
            b += Count;
    // A top row of 0 is taken to mean that no print area is set.
    if (FPageSetup.PrintArea.Top > 0)
        WorkbookGrowRange(FPageSetup.PrintArea, Row, Count);
    if (FFrozenRow > Row + 1)
        FFrozenRow += Count;
    // Every sheet is visited, since formulas elsewhere may name this one. Cells of this sheet
    // already stand in their new rows; only their text still has to follow.
    for (const auto& Sheet : FOwner->FSheets)
        Sheet->ShiftFormulas(FName, Row, Count);
    // A defined name belongs to no sheet, so an empty one is passed and only references that name
    // this sheet are moved.
    for (TXLDefinedName& n : FOwner->FDefinedNames)
        n.RefersTo = ShiftFormulaRows(n.RefersTo, QString(), FName, Row, Count);

    // The new rows look like row Row: its formats, and its formulas
    // copied last, once every reference below it has moved, so that a copy
    // is not moved a second time.
    struct TNewCell
    {
        int Col;
        TXLCell Cell;
        bool Copied; // a formula naming a cell of its own row, copied row by row
    };
    std::vector<TNewCell> NewCells;
    for (auto It = FCells.lower_bound({Row, 0}); It != FCells.end() && It->first.first == Row; ++It) {
        const TXLCell& c = It->second;
        TNewCell n{It->first.second, TXLCell{}, false};
        n.Cell.FormatIndex = c.FormatIndex;
        // Only formulas and formats are carried over: a constant in row Row leaves a new cell with
        // its format, or no cell at all if it has none.
        if (c.Value.Kind() == TXLValueKind::Formula) {
            // A formula that names no cell of its own row (a table's
            // structured references) is the same in every copy: it is read
            // once, not once a row, which a large table's growth would feel.
            n.Copied = CopyFormulaToRow(c.Value.Text(), Row, Row + 1) != c.Value.Text();
            // No result is copied, because the one cached in row Row need not hold for the new
            // rows.
            n.Cell.Value = TXLValue::Formula(c.Value.Text(), TXLValue());
        } else if (c.FormatIndex < 0) {
            continue;
        }
        NewCells.push_back(std::move(n));
    }
    // The new rows lie between row Row and the rows moved down: each cell
    // goes in just before the first of those, in order, at no search.
    const auto Below = FCells.lower_bound({Row + 1, 0});
    for (int r = Row + 1; r <= Row + Count; ++r)
        for (const TNewCell& n : NewCells) {
            if (!n.Copied) {
                FCells.emplace_hint(Below, std::make_pair(r, n.Col), n.Cell);
                continue;
            }
            TXLCell Cell;
            Cell.FormatIndex = n.Cell.FormatIndex;
            Cell.Value = TXLValue::Formula(CopyFormulaToRow(n.Cell.Value.Text(), Row, r), TXLValue());
            FCells.emplace_hint(Below, std::make_pair(r, n.Col), std::move(Cell));
        }
}

// The cached result is kept, since moving cells does not change what a formula yields. A formula
// whose text stays the same is not rebuilt.
void TWorksheet::ShiftFormulas(const QString& MovedSheet, int Row, int Count)
{
    for (auto& [Key, Cell] : FCells) {
        if (Cell.Value.Kind() != TXLValueKind::Formula)
            continue;
        const QString Shifted = ShiftFormulaRows(Cell.Value.Text(), FName, MovedSheet, Row, Count);
        if (Shifted != Cell.Value.Text())
            Cell.Value = TXLValue::Formula(Shifted, Cell.Value.Result());
    }
}

// --- TWorkbook

TWorkbook::TWorkbook()
{
    NewFile(1);
}

TWorkbook::~TWorkbook() = default;

void ApplyStatementPageSetup(TXLPageSetup& P)
{
    // Only the fields named here are set; breaks and the print area, which are part of the same
    // setup, stay as they are.
    P.Header.clear();
    P.Footer = QStringLiteral("Page &P of &N");
    P.MarginLeft = P.MarginRight = 0.748031496062992;
    P.MarginTop = P.MarginBottom = 0.590551181102362;
    P.MarginHeader = P.MarginFooter = 0.511811023622047;
    P.PrintScale = 76;
    P.HorizontalDpi = P.VerticalDpi = 600;
    P.ClearPrintOptions = true;
    P.PaperSize = 9;
    P.Landscape = true;
}

// There is at least one sheet afterwards, even for a Count of 0. References to earlier sheets
// become invalid, while formats, defined names and built-in styles remain.
void TWorkbook::NewFile(int Count)
{
    FSheets.clear();
    for (int i = 1; i <= std::max(Count, 1); ++i)
        AddSheet();
    FActiveSheet = 1;
}

int TWorkbook::AddSheet(const QString& Name)
{
    const int Number = int(FSheets.size()) + 1;
    // Sheets are held by pointer, so a reference from Sheet stays valid while further ones are
    // added.
    FSheets.push_back(std::make_unique<TWorksheet>(
        *this, Name.isEmpty() ? QStringLiteral("Sheet%1").arg(Number) : Name));
    return Number;
}

TWorksheet& TWorkbook::Sheet(int Index)
{
    // Sheets are numbered from 1; any other number throws instead of reaching outside the list.
    if (Index < 1 || Index > SheetCount())
        throw std::out_of_range("Invalid sheet number " + std::to_string(Index));
    return *FSheets[size_t(Index - 1)];
}

const TWorksheet& TWorkbook::Sheet(int Index) const
{
    return const_cast<TWorkbook*>(this)->Sheet(Index);
}

void TWorkbook::SetActiveSheet(int Index)
{
    // Throws before the field below is changed, so a bad number leaves the active sheet as it was.
    Sheet(Index); // checks the number
    FActiveSheet = Index;
}

void TWorkbook::DefineName(const QString& Name, const QString& RefersTo)
{
    // Names are matched without regard to case. Redefining one keeps its place in the list and its
    // first spelling.
    for (TXLDefinedName& n : FDefinedNames)
        if (n.Name.compare(Name, Qt::CaseInsensitive) == 0) {
            n.RefersTo = RefersTo;
            return;
        }
    FDefinedNames.append({Name, RefersTo});
}

QString TWorkbook::NameRefersTo(const QString& Name) const
{
    for (const TXLDefinedName& n : FDefinedNames)
        if (n.Name.compare(Name, Qt::CaseInsensitive) == 0)
            return n.RefersTo;
    return QString();
}

void TWorkbook::RedefineBuiltInStyles(const QList<TXLBuiltInStyle>& Styles)
{
    for (const TXLBuiltInStyle& s : Styles)
        FBuiltInStyles[s.BuiltInId] = s;
}

void TWorkbook::TakeFrom(TWorkbook& Source)
{
    // Taking from itself would end in the clearing below and lose everything.
    if (&Source == this)
        return;
    FSheets = std::move(Source.FSheets);
    // The sheets still point at Source and would look up formats, names and the other sheets
    // there.
    for (const auto& s : FSheets)
        s->FOwner = this;
    FActiveSheet = Source.FActiveSheet;
    FDefaultFontName = Source.FDefaultFontName;
    FDefaultFontSize = Source.FDefaultFontSize;
    FDate1904 = Source.FDate1904;
    // The format indexes in the cells just taken refer to this list, so it has to come along
    // unchanged.
    FFormats = std::move(Source.FFormats);
    FFormatLookup = std::move(Source.FFormatLookup);
    // The remembered index belonged to the list just replaced and might lie outside the new one.
    FLastFormat = -1;
    FDefinedNames = std::move(Source.FDefinedNames);
    FBuiltInStyles = std::move(Source.FBuiltInStyles);
    Source.FFormats.clear();
    Source.FFormatLookup.clear();
    Source.FLastFormat = -1;
    Source.FDefinedNames.clear();
    Source.FBuiltInStyles.clear();
    // Leaves Source usable, with one empty sheet.
    Source.NewFile(1);
}

namespace {

// Equal formats must give equal hashes, or FormatIndex would store the same format twice.
// Different formats may share a hash, since FormatIndex compares them in full.
size_t WorkbookFormatHash(const TXLCellFormat& f)
{
    auto Border = [](const TXLBorder& b) { return qHashMulti(0, int(b.LineType), b.Colour); };
    return qHashMulti(0, f.NumberFormat, int(f.HAlign), int(f.VAlign), f.Wrap, Border(f.Left),
                      Border(f.Right), Border(f.Top), Border(f.Bottom), f.SolidFill, f.FillColour,
                      f.FillThemeColour, f.FillTint, f.FontName, f.FontSize, f.Bold, f.Italic,
                      f.Underline, f.FontColour, f.Rotation);
}

} // namespace

// Formats are only ever appended here, so an index handed out earlier keeps its meaning.
int TWorkbook::FormatIndex(const TXLCellFormat& Format)
{
    // Neighbouring cells often share a format, and this spares them the hashing.
    if (FLastFormat >= 0 && FFormats[size_t(FLastFormat)] == Format)
        return FLastFormat;
    std::vector<int>& Bucket = FFormatLookup[WorkbookFormatHash(Format)];
    for (int i : Bucket)
        if (FFormats[size_t(i)] == Format)
            return FLastFormat = i;
    FFormats.push_back(Format);
    Bucket.push_back(int(FFormats.size() - 1));
    return FLastFormat = Bucket.back();
}

const TXLCellFormat& TWorkbook::FormatAt(int Index) const
{
    return FFormats.at(size_t(Index));
}

// --- Formula references

namespace {

// Reads the letters in base 26 with A as 1: "AB" is 1 * 26 + 2 = 28. It reverses the letters of
// CellReference.
int WorkbookColumnNumber(QStringView Letters)
{
    int n = 0;
    for (QChar c : Letters)
        n = n * 26 + (c.toUpper().unicode() - u'A' + 1);
    return n;
}

// A quote inside a quoted sheet name is doubled, so 'It''s' becomes It's. A plain name passes
// through unchanged.
QString WorkbookUnquoteSheet(QString s)
{
    if (s.startsWith(u'\'') && s.endsWith(u'\'') && s.size() >= 2)
        s = s.mid(1, s.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return s;
}

} // namespace

namespace {

// Rewrites the A1 references of Formula outside quoted texts: Change gets
// the reference's sheet (empty when unqualified), whether its rows are
// absolute, and its rows, and answers the new rows or false to keep it.
template <typename F>
QString WorkbookRewriteReferences(const QString& Formula, F Change)
{
    // A reference: optional sheet ('quoted' or plain), then a cell and an
    // optional second cell of a range.
    static const QRegularExpression Ref(QStringLiteral(
        R"((?<![A-Za-z0-9_.$])((?:'(?:[^']|'')+'|[A-Za-z_][A-Za-z0-9_.]*)!)?)"
        R"((\$?)([A-Za-z]{1,3})(\$?)([0-9]+)(?::(\$?)([A-Za-z]{1,3})(\$?)([0-9]+))?(?![A-Za-z0-9_(]))"));
    QString Out;
    qsizetype Pos = 0;
    const qsizetype n = Formula.size();
    while (Pos < n) {
        // Text in double quotes is left alone.
        const qsizetype Quote = Formula.indexOf(u'"', Pos);
        const qsizetype End = Quote < 0 ? n : Quote;
        const QString Part = Formula.mid(Pos, End - Pos);
        qsizetype Last = 0;
        auto It = Ref.globalMatch(Part);
        while (It.hasNext()) {
            const QRegularExpressionMatch m = It.next();
            Out += Part.mid(Last, m.capturedStart() - Last);
            Last = m.capturedEnd();
            QString Sheet = m.captured(1);
            // The captured sheet still ends in its exclamation mark, which is taken off for
            // Change; the text written back uses the capture as it stood.
            Sheet.chop(Sheet.isEmpty() ? 0 : 1);
            const bool Range = m.capturedLength(9) > 0;
            int Top = m.captured(5).toInt();
            int Bottom = Range ? m.captured(9).toInt() : Top;
            // Three letters can go past the last column, 16384 or XFD. XYZ1 would be column 16900,
            // so it is copied as a name, just like a reference that Change declines.
            if (WorkbookColumnNumber(m.captured(3)) > 16384
                || !Change(Sheet.isEmpty() ? QString() : WorkbookUnquoteSheet(Sheet), !m.captured(4).isEmpty(),
                           Range ? !m.captured(8).isEmpty() : !m.captured(4).isEmpty(), Top, Bottom)) {
                Out += m.captured(0);
                continue;
            }
            QString Text = m.captured(1) + m.captured(2) + m.captured(3) + m.captured(4)
                           + QString::number(Top);
            if (Range)
                Text += u':' + m.captured(6) + m.captured(7) + m.captured(8) + QString::number(Bottom);
            Out += Text;
        }
        Out += Part.mid(Last);
        if (Quote < 0)
            break;
        // A doubled quote inside a text needs no special care: "a""b" is read as two texts with
        // nothing between them, and both are copied as they are. A text that is never closed runs
        // to the end of the formula.
        const qsizetype Close = Formula.indexOf(u'"', Quote + 1);
        const qsizetype StringEnd = Close < 0 ? n : Close + 1;
        Out += Formula.mid(Quote, StringEnd - Quote);
        Pos = StringEnd;
    }
    return Out;
}

} // namespace

QString ShiftFormulaRows(const QString& Formula, const QString& FormulaSheet,
                         const QString& MovedSheet, int Row, int Count)
{
    // The absolute flags are ignored because the cells themselves move: with two rows inserted
    // below row 3, $A$5 becomes $A$7 just as A5 becomes A7, while A3 stays.
    return WorkbookRewriteReferences(Formula, [&](const QString& Sheet, bool, bool, int& Top, int& Bottom) {
        const QString Target = Sheet.isEmpty() ? FormulaSheet : Sheet;
        if (Target.compare(MovedSheet, Qt::CaseInsensitive) != 0)
            return false;
        // A reference at or near the sheet's last row stops there: a list
        // that runs to the end of the sheet still does after the rows
        // moved, rather than pointing past it.
        constexpr int LastSheetRow = 1048576;
        auto Moved = [&](int r) { return r > Row ? std::min(r + Count, LastSheetRow) : r; };
        Top = Moved(Top);
        Bottom = Moved(Bottom);
        return true;
    });
}

QString CopyFormulaToRow(const QString& Formula, int FromRow, int ToRow)
{
    return WorkbookRewriteReferences(Formula, [&](const QString& Sheet, bool TopAbsolute,
                                                  bool BottomAbsolute, int& Top, int& Bottom) {
        // Only relative references that lie wholly in the copied row follow the copy. Going from
        // row 5 to row 7, A5*B$5+A4 becomes A7*B$5+A4; a range such as A5:A6 and references with a
        // sheet name stay as they are.
        if (!Sheet.isEmpty() || TopAbsolute || BottomAbsolute || Top != FromRow || Bottom != FromRow)
            return false;
        Top = Bottom = ToRow;
        return true;
    });
}

// --- HTML rich text

TXLRichText RichTextFromHTML(const QString& Html)
{
    struct State
    {
        bool Bold = false, Italic = false, Underline = false;
        double Size = 0;
        QString Tag;
    };
    // The first state is plain text outside all tags. The closing-tag loop stops before it, so
    // Stack.last() always exists.
    QList<State> Stack{State{}};
    TXLRichText Runs;
    QString Text;
    // Ends the text gathered so far with the current format, so it must run before the stack
    // changes. Neighbouring runs of equal format are joined into one.
    auto Flush = [&] {
        if (Text.isEmpty())
            return;
        const State& s = Stack.last();
        if (!Runs.isEmpty() && Runs.last().Bold == s.Bold && Runs.last().Italic == s.Italic
            && Runs.last().Underline == s.Underline && Runs.last().Size == s.Size)
            Runs.last().Text += Text;
        else
            Runs.append(TXLRichRun{Text, s.Bold, s.Italic, s.Underline, s.Size});
        Text.clear();
    };
    static const QRegularExpression SizeAttr(QStringLiteral(R"(size\s*=\s*"?([0-9.]+))"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i < Html.size(); ++i) {
        const QChar c = Html.at(i);
        if (c == u'<') {
            const qsizetype Close = Html.indexOf(u'>', i);
            // A "<" that is never closed is kept as text, along with all that follows it.
            if (Close < 0) {
                Text += Html.mid(i);
                break;
            }
            const QString Tag = Html.mid(i + 1, Close - i - 1).trimmed();
            i = Close;
            const QString Name = Tag.section(u' ', 0, 0).toLower();
            if (Name == QStringLiteral("br") || Name == QStringLiteral("br/")) {
                Text += u'\n';
            } else if (Name.startsWith(u'/')) {
                Flush();
                const QString Closed = Name.mid(1);
                // Closes the innermost open tag of that name and whatever was opened inside it: in
                // <b><i>x</b>y the y is plain again. A closing tag that matches nothing is
                // ignored.
                for (qsizetype s = Stack.size() - 1; s > 0; --s)
                    if (Stack.at(s).Tag == Closed) {
                        Stack.resize(s);
                        break;
                    }
            } else if (Name == QStringLiteral("b") || Name == QStringLiteral("i") || Name == QStringLiteral("u") || Name == QStringLiteral("font")) {
                Flush();
                // A nested tag starts from the format around it, so <b><i> gives bold italic, and
                // a font tag without a size keeps the outer one.
                State s = Stack.last();
                s.Tag = Name;
                if (Name == QStringLiteral("b")) s.Bold = true;
                if (Name == QStringLiteral("i")) s.Italic = true;
                if (Name == QStringLiteral("u")) s.Underline = true;
                if (Name == QStringLiteral("font")) {
                    const auto m = SizeAttr.match(Tag);
                    if (m.hasMatch())
                        s.Size = m.captured(1).toDouble();
                }
                Stack.append(s);
            }
        } else if (c == u'&') {
            // The next semicolon may lie far off, as in "a & b &lt; c". What stands before it is
            // then no known entity, so only the ampersand is taken and the scan goes on right
            // behind it.
            const qsizetype Semi = Html.indexOf(u';', i);
            const QString Entity = Semi > i ? Html.mid(i + 1, Semi - i - 1) : QString();
            QString Decoded;
            if (Entity == QStringLiteral("amp")) Decoded = QStringLiteral("&");
            else if (Entity == QStringLiteral("lt")) Decoded = QStringLiteral("<");
            else if (Entity == QStringLiteral("gt")) Decoded = QStringLiteral(">");
            else if (Entity == QStringLiteral("quot")) Decoded = QStringLiteral("\"");
            else if (Entity == QStringLiteral("apos")) Decoded = QStringLiteral("'");
            else if (Entity == QStringLiteral("nbsp")) Decoded = QString(QChar(0xA0));
            else if (Entity.startsWith(u'#')) {
                bool Ok = false;
                const uint Code = Entity.startsWith(QStringLiteral("#x"), Qt::CaseInsensitive)
                                      ? Entity.mid(2).toUInt(&Ok, 16) : Entity.mid(1).toUInt(&Ok);
                // Zero and numbers beyond the last Unicode code point are not decoded, so they
                // stay in the text as written.
                if (Ok && Code > 0 && Code <= 0x10FFFF) {
                    const char32_t Point = Code;
                    Decoded = QString::fromUcs4(&Point, 1);
                }
            }
            if (Decoded.isEmpty()) {
                Text += c; // not an entity: the ampersand stands for itself
            } else {
                Text += Decoded;
                // Stops on the semicolon; the loop's own step then moves past it.
                i = Semi;
            }
        } else {
            Text += c;
        }
    }
    // Adds the text after the last tag, which no later tag would flush.
    Flush();
    return Runs;
}

} // namespace kr
