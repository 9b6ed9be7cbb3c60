// A saved sheet's rows, written straight from the workbook model.
#include "writers/xlsxrows.h"

#include "writers/workbook.h"
#include "writers/xlsxhelpers.h"
#include "writers/xlsxpackage.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstring>
#include <unordered_map>

namespace kr {
namespace {

// The library's default row height: a row of that height writes none.
constexpr double XlsxRowsDefaultHeight = 15;

// A 64-bit value needs at most 20 characters with its sign, so the 24-byte buffer suffices and the
// error code of to_chars is not looked at. to_chars writes no terminating zero; the length comes
// from the end pointer alone.
void XlsxRowsAppendInt(std::string& Out, long long Value)
{
    char Buffer[24];
    const auto End = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value).ptr;
    Out.append(Buffer, End - Buffer);
}

// Column letters are base 26 without a zero digit, hence the "- 1" in both steps. They come out
// last letter first and are appended in reverse: 28 gives 'B' (27 % 26 = 1), then 27 / 26 = 1
// gives 'A', so "AB". A column of 0 or less appends nothing.
void XlsxRowsAppendColumn(std::string& Out, int Col)
{
    char Letters[8];
    int n = 0;
    for (int c = Col; c > 0 && n < 8; c = (c - 1) / 26)
        Letters[n++] = char('A' + (c - 1) % 26);
    while (n > 0)
        Out += Letters[--n];
}

// "A1" (or "A1:C3"), from 1; false for anything else.
bool XlsxRowsParseRef(const char* p, const char* End, int& Row, int& Col, const char** Stop)
{
    // The reverse of XlsxRowsAppendColumn, with A counting as 1: "AB" gives 1 * 26 + 2 = 28. Only
    // capital letters are taken, so "$A$1" or "a1" leaves Col at 0 and fails.
    Col = 0;
    while (p < End && *p >= 'A' && *p <= 'Z')
        Col = Col * 26 + (*p++ - 'A' + 1);
    Row = 0;
    while (p < End && *p >= '0' && *p <= '9')
        Row = Row * 10 + (*p++ - '0');
    *Stop = p;
    // *Stop is set on failure too, so a caller scanning text can go on from the place where the
    // reference broke off.
    return Row > 0 && Col > 0;
}

// A bounding box that starts inverted, so the first Take sets all four sides without a special
// case. Empty works because rows count from 1: once anything is taken, Bottom is at least 1.
struct XlsxRowsBounds
{
    int Top = INT_MAX, Bottom = 0, Left = INT_MAX, Right = 0;
    void Take(int Row, int Col)
    {
        Top = std::min(Top, Row);
        Bottom = std::max(Bottom, Row);
        Left = std::min(Left, Col);
        Right = std::max(Right, Col);
    }
    bool Empty() const { return Bottom == 0; }
};

// The text as the library writes data: "&", "<" and ">" as entities.
void XlsxRowsAppendEscaped(std::string& Out, const QByteArray& Text)
{
    const char* p = Text.constData();
    const char* const End = p + Text.size();
    while (p < End) {
        const char* Run = p;
        while (p < End && *p != '&' && *p != '<' && *p != '>')
            ++p;
        // Plain runs are appended whole; only the three special characters are handled one by one.
        Out.append(Run, p - Run);
        if (p == End)
            break;
        Out.append(*p == '&' ? "&amp;" : *p == '<' ? "&lt;" : "&gt;");
        ++p;
    }
}

// A formula's texts are mostly the same few (a table's column formula on
// every row): each is escaped once. The last text of each column is
// looked at first, then every text seen.
class XlsxRowsTextCache
{
public:
    // The reference returned points into FHeld and holds only until a later call empties the
    // cache, so the caller must use it at once. Texts are escaped with entities, with any leading
    // "=" still in place.
    const std::string& operator()(int Col, const QString& Text)
    {
        if (size_t(Col) >= FLast.size())
            FLast.resize(size_t(Col) + 1, nullptr);
        const TEntry* Last = FLast[size_t(Col)];
        // Strings sharing one buffer are recognised by their pointer, without comparing
        // characters; the full comparison runs only for equal lengths.
        if (Last && Last->first.size() == Text.size()
            && (Last->first.constData() == Text.constData() || Last->first == Text))
            return Last->second;
        auto It = FHeld.find(Text);
        if (It == FHeld.end()) {
            // Bounds the memory when nearly every formula differs. The column pointers refer to
            // elements of the map, so they must be reset together with it or they would dangle.
            if (FHeld.size() > 4096) {
                FHeld.clear();
                std::fill(FLast.begin(), FLast.end(), nullptr);
            }
            std::string Out;
            XlsxAppendXmlText(Out, Text, true);
            It = FHeld.emplace(Text, std::move(Out)).first;
        }
        // The address stays good while the map grows, since rehashing an unordered_map does not
        // move its elements; only the clearing above ends it.
        FLast[size_t(Col)] = &*It;
        return It->second;
    }

private:
    struct Hash
    {
        size_t operator()(const QString& s) const { return qHash(s); }
    };
    using TEntry = std::pair<const QString, std::string>;
    std::unordered_map<QString, std::string, Hash> FHeld;
    std::vector<const TEntry*> FLast;
};

// The start tag is left open after the reference and style, so that each kind can add its own t
// attribute and close it. All kinds but Blank leave a <v> open for the shared ending at the
// bottom. Kind also decides which member of the plan's union may be read.
void XlsxRowsAppendCell(std::string& Out, const TXlsxCellPlan& Plan, XlsxRowsTextCache& Texts)
{
    Out.append("<c r=\"");
    XlsxAppendCellRef(Out, Plan.Row, Plan.Col);
    Out += '"';
    if (Plan.Xf != 0) {
        Out.append(" s=\"");
        XlsxRowsAppendInt(Out, Plan.Xf);
        Out += '"';
    }
    switch (Plan.Kind) {
    case TXlsxCellKind::Blank:
        Out.append("/>");
        return;
    case TXlsxCellKind::Number:
        Out.append("><v>");
        XlsxAppendNumber(Out, Plan.Number);
        break;
    case TXlsxCellKind::Boolean:
        Out.append(Plan.Number != 0 ? " t=\"b\"><v>1" : " t=\"b\"><v>0");
        break;
    case TXlsxCellKind::SharedString:
        Out.append(" t=\"s\"><v>");
        XlsxRowsAppendInt(Out, Plan.String);
        break;
    case TXlsxCellKind::FormulaNumber:
    case TXlsxCellKind::FormulaText: {
        // The cell type follows the cached result, not the formula: a Boolean result gives t="b",
        // an error t="e", and another text t="str". A plain number carries no type.
        const bool Text = Plan.Kind == TXlsxCellKind::FormulaText;
        const TXLValueKind ResultKind = Plan.Cell->Value.Result().Kind();
        Out.append(ResultKind == TXLValueKind::Boolean ? " t=\"b\"><f>"
                   : ResultKind == TXLValueKind::Error ? " t=\"e\"><f>"
                   : Text ? " t=\"str\"><f>" : "><f>");
        // The library drops the formula's leading "=".
        const std::string& Formula = Texts(Plan.Col, Plan.Cell->Value.Text());
        if (!Formula.empty() && Formula[0] == '=')
            Out.append(Formula, 1);
        else
            Out.append(Formula);
        Out.append("</f><v>");
        const TXLValue& Result = Plan.Cell->Value.Result();
        if (!Text)
            XlsxAppendNumber(Out, Result.Number());
        else if (Result.Kind() == TXLValueKind::Boolean)
            Out.append(Result.Number() != 0 ? "1" : "0");
        else
            XlsxAppendXmlText(Out, Result.Text(), true);
        break;
    }
    }
    Out.append("</v></c>");
}

} // namespace

// Converts UTF-16 to UTF-8 directly in a small buffer and gives up on the first character that
// needs more than an entity. In that case everything appended since Start is dropped and the whole
// text goes through XLSXEscapeCellText instead, so one text is never a mixture of the two ways.
void XlsxAppendXmlText(std::string& Out, QStringView Text, bool Entities)
{
    const size_t Start = Out.size();
    const char16_t* p = Text.utf16();
    const char16_t* const End = p + Text.size();
    // The plain run at once; anything the full escaping must see (a
    // control character, "_x", a non-character, a lone surrogate) falls
    // back to it.
    char Buffer[512];
    int n = 0;
    const auto Flush = [&] {
        Out.append(Buffer, n);
        n = 0;
    };
    for (; p < End; ++p) {
        // One pass adds at most five bytes ("&amp;"), so flushing once fewer than eight are free
        // keeps every write inside the buffer.
        if (n > int(sizeof(Buffer)) - 8)
            Flush();
        const char16_t c = *p;
        if (c < 0x80) {
            // Tab and line feed pass through as they are; a carriage return is among the
            // characters sent to the full escaping.
            if (c < 0x20 && c != 0x09 && c != 0x0A)
                break;
            if (c == u'_' && p + 1 < End && p[1] == u'x')
                break;
            if (Entities && (c == u'&' || c == u'<' || c == u'>')) {
                const char* e = c == u'&' ? "&amp;" : c == u'<' ? "&lt;" : "&gt;";
                while (*e)
                    Buffer[n++] = *e++;
                continue;
            }
            Buffer[n++] = char(c);
        } else if (c < 0x800) {
            Buffer[n++] = char(0xC0 | (c >> 6));
            Buffer[n++] = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            if (p + 1 >= End || p[1] < 0xDC00 || p[1] > 0xDFFF)
                break;
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
            // 0x200 = 0x1F600, written as the four bytes F0 9F 98 80. The extra step of p skips
            // the second half.
            const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(p[1]) - 0xDC00);
            ++p;
            Buffer[n++] = char(0xF0 | (u >> 18));
            Buffer[n++] = char(0x80 | ((u >> 12) & 0x3F));
            Buffer[n++] = char(0x80 | ((u >> 6) & 0x3F));
            Buffer[n++] = char(0x80 | (u & 0x3F));
        } else {
            if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
                break;
            Buffer[n++] = char(0xE0 | (c >> 12));
            Buffer[n++] = char(0x80 | ((c >> 6) & 0x3F));
            Buffer[n++] = char(0x80 | (c & 0x3F));
        }
    }
    // Each break leaves p before End, so reaching End means the whole text was converted, an empty
    // one included.
    if (p == End) {
        Flush();
        return;
    }
    // Earlier flushes may already have put part of this text into Out; cutting back to Start
    // removes them and keeps what the caller had there.
    Out.resize(Start);
    const QByteArray Escaped = XLSXEscapeCellText(Text.toString()).toUtf8();
    if (Entities)
        XlsxRowsAppendEscaped(Out, Escaped);
    else
        Out.append(Escaped.constData(), size_t(Escaped.size()));
}

// General format with 16 digits drops trailing zeros and does not depend on the locale. The
// upper-casing matters for exponents: 1e20 is written "1E+20".
void XlsxAppendNumber(std::string& Out, double Value)
{
    char Buffer[40];
    const auto End = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::general, 16).ptr;
    for (char* p = Buffer; p < End; ++p)
        *p = char(std::toupper(static_cast<unsigned char>(*p)));
    Out.append(Buffer, End - Buffer);
}

void XlsxAppendCellRef(std::string& Out, int Row, int Col)
{
    XlsxRowsAppendColumn(Out, Col);
    XlsxRowsAppendInt(Out, Row);
}

// Searches the text for cell elements rather than parsing the XML, so it depends on r being the
// first attribute, written exactly as in Open. Cells come back in the order they stand in, which
// XlsxSheetRows needs sorted by row for its binary searches.
std::vector<std::pair<std::pair<int, int>, QByteArray>> XlsxLibraryCells(const QByteArray& SheetData)
{
    std::vector<std::pair<std::pair<int, int>, QByteArray>> Cells;
    const char* const Begin = SheetData.constData();
    const char* const End = Begin + SheetData.size();
    const char* p = Begin;
    static constexpr char Open[] = "<c r=\"";
    while ((p = std::search(p, End, Open, Open + sizeof(Open) - 1)) != End) {
        const char* const Start = p;
        int Row = 0, Col = 0;
        const char* Stop = nullptr;
        // Stop lies past the opening just matched even when the reference is bad, so the scan
        // always moves forward.
        if (!XlsxRowsParseRef(p + sizeof(Open) - 1, End, Row, Col, &Stop)) {
            p = Stop;
            continue;
        }
        const char* Tag = std::find(Stop, End, '>');
        // An element cut off before its end stops the scan; the cells found before it are still
        // returned.
        if (Tag == End)
            break;
        const char* Close = Tag + 1;
        // A self-closed cell ends at its own tag. Looking for "</c>" there would swallow the cell
        // after it.
        if (Tag[-1] != '/') {
            static constexpr char EndTag[] = "</c>";
            Close = std::search(Tag, End, EndTag, EndTag + sizeof(EndTag) - 1);
            if (Close == End)
                break;
            Close += sizeof(EndTag) - 1;
        }
        // The bytes are copied, so the result does not depend on SheetData staying alive.
        Cells.push_back({{Row, Col}, QByteArray(Start, Close - Start)});
        p = Close;
    }
    return Cells;
}

void TXlsxSheetPlan::Take(int Row, int Col)
{
    Top = std::min(Top, Row);
    Bottom = std::max(Bottom, Row);
    Left = std::min(Left, Col);
    Right = std::max(Right, Col);
    // Rows 1 to 16 fall in block 0, row 17 starts block 1. Row must be at least 1, or the
    // subtraction would wrap to a huge index.
    const size_t Block = size_t(Row - 1) / 16;
    // Growing at least twofold keeps repeated calls cheap. New blocks start inverted like the
    // bounds, and a block that no cell reaches stays so.
    if (Block >= Spans.size())
        Spans.resize(std::max(Block + 1, Spans.size() * 2), {INT_MAX, 0});
    Spans[Block].first = std::min(Spans[Block].first, Col);
    Spans[Block].second = std::max(Spans[Block].second, Col);
}

namespace {

using XlsxRowsLibrary = std::vector<std::pair<std::pair<int, int>, QByteArray>>;

// The rows of the cells, library cells and heights given, in order.
void XlsxRowsWriteRange(std::string& Out, const TXlsxSheetPlan& Plan,
                        std::vector<TXlsxCellPlan>::const_iterator Cell,
                        std::vector<TXlsxCellPlan>::const_iterator CellsEnd, XlsxRowsLibrary::const_iterator Lib,
                        XlsxRowsLibrary::const_iterator LibEnd, std::map<int, double>::const_iterator Height,
                        std::map<int, double>::const_iterator HeightsEnd)
{
    // About what a plain cell takes: enough to grow rarely.
    Out.reserve(size_t(CellsEnd - Cell) * 64 + 64);
    // Each call has its own cache, so slices written on different threads share no mutable state.
    XlsxRowsTextCache Texts;
    for (;;) {
        // Merges three sorted sequences: the next row is the smallest among the next cell of ours,
        // the next library cell and the next height. INT_MAX means all three are used up.
        int Row = INT_MAX;
        if (Cell != CellsEnd)
            Row = Cell->Row;
        if (Lib != LibEnd)
            Row = std::min(Row, Lib->first.first);
        if (Height != HeightsEnd)
            Row = std::min(Row, Height->first);
        if (Row == INT_MAX)
            break;
        const bool HasCells = (Cell != CellsEnd && Cell->Row == Row) || (Lib != LibEnd && Lib->first.first == Row);
        Out.append("<row r=\"");
        XlsxRowsAppendInt(Out, Row);
        Out += '"';
        if (HasCells) {
            // Spans must already cover the library's cells as well as ours; XlsxSheetRows takes
            // them in before any row is written. A row with only a height has no spans, as its
            // block may not exist.
            const auto& s = Plan.Spans[size_t(Row - 1) / 16];
            Out.append(" spans=\"");
            XlsxRowsAppendInt(Out, s.first);
            Out += ':';
            XlsxRowsAppendInt(Out, s.second);
            Out += '"';
        }
        if (Height != HeightsEnd && Height->first == Row) {
            // As the library writes a height: none for the default, a
            // hidden row for 0.
            if (Height->second == 0) {
                Out.append(" hidden=\"1\"");
            } else if (Height->second != XlsxRowsDefaultHeight) {
                Out.append(" ht=\"");
                XlsxAppendNumber(Out, Height->second);
                Out.append("\" customHeight=\"1\"");
            }
            ++Height;
        }
        // A row that is here only for its height is written as an empty element, even when the
        // height is the default and gives no attribute.
        if (!HasCells) {
            Out.append("/>");
            continue;
        }
        Out += '>';
        for (;;) {
            const bool Ours = Cell != CellsEnd && Cell->Row == Row;
            const bool Theirs = Lib != LibEnd && Lib->first.first == Row;
            if (!Ours && !Theirs)
                break;
            // Cells are merged by column, the lower first. With ours in columns 2 and 5 and the
            // library's in 3 and 5, the row gets 2, 3 and then our 5.
            if (Ours && (!Theirs || Cell->Col <= Lib->first.second)) {
                // A cell of ours takes the place of the library's blank of a
                // merged block.
                if (Theirs && Lib->first.second == Cell->Col)
                    ++Lib;
                XlsxRowsAppendCell(Out, *Cell, Texts);
                ++Cell;
            } else {
                Out.append(Lib->second.constData(), size_t(Lib->second.size()));
                ++Lib;
            }
        }
        Out.append("</row>");
    }
}

} // namespace

// Adds the library's cells to the spans and bounds of Plan, works out Ref, then writes the rows in
// parallel. Plan.Cells and Library must both be sorted by row and column. Calling it changes Plan,
// though not its list of cells.
std::vector<std::string> XlsxSheetRows(const TWorksheet& Sheet, TXlsxSheetPlan& Plan,
                                       const std::vector<std::pair<std::pair<int, int>, QByteArray>>& Library,
                                       const QByteArray& LibraryRef, std::string& Ref)
{
    const auto& Heights = Sheet.RowHeights();
    const std::vector<TXlsxCellPlan>& Cells = Plan.Cells;
    for (const auto& [Key, Xml] : Library)
        Plan.Take(Key.first, Key.second);
    XlsxRowsBounds Bounds;
    // Bottom is 0 when neither we nor the library have a cell; the inverted start values must not
    // be taken as corners.
    if (Plan.Bottom > 0) {
        Bounds.Take(Plan.Top, Plan.Left);
        Bounds.Take(Plan.Bottom, Plan.Right);
    }
    // A row's height counts as a cell in its first column.
    for (const auto& [Row, Height] : Heights)
        Bounds.Take(Row, 1);
    if (!LibraryRef.isEmpty()) {
        const char* p = LibraryRef.constData();
        const char* const End = p + LibraryRef.size();
        int Row = 0, Col = 0;
        const char* Stop = nullptr;
        if (XlsxRowsParseRef(p, End, Row, Col, &Stop)) {
            Bounds.Take(Row, Col);
            // For "B2:D9" both corners are taken in; a single reference such as "B2" gives just
            // the one.
            if (Stop < End && *Stop == ':' && XlsxRowsParseRef(Stop + 1, End, Row, Col, &Stop))
                Bounds.Take(Row, Col);
        }
    }
    Ref.clear();
    if (Bounds.Empty()) {
        Ref = "A1";
    } else {
        XlsxAppendCellRef(Ref, Bounds.Top, Bounds.Left);
        // An area of a single cell is written "B2", not "B2:B2".
        if (Bounds.Top != Bounds.Bottom || Bounds.Left != Bounds.Right) {
            Ref += ':';
            XlsxAppendCellRef(Ref, Bounds.Bottom, Bounds.Right);
        }
    }

    // The rows are written in slices of whole rows, on several threads,
    // and joined; the slices depend on the cells alone.
    constexpr size_t SliceCells = 32768;
    // The first slice starts at row 1 rather than at the first cell, so that library cells and
    // heights above it are written too.
    std::vector<int> Starts{1};
    for (size_t i = SliceCells; i < Cells.size(); i += SliceCells) {
        // Moves the cut on to the start of the next row, so no row is split: if one row holds
        // cells 32760 to 32775, the cut at 32768 moves to 32776. Up to 32768 cells make a single
        // slice.
        while (i < Cells.size() && Cells[i].Row == Cells[i - 1].Row)
            ++i;
        if (i < Cells.size())
            Starts.push_back(Cells[i].Row);
    }
    // Sized before the threads start; each writes only its own string, so no lock is needed.
    std::vector<std::string> Slices(Starts.size());
    XlsxParallel(Starts.size(), [&](size_t k) {
        const int From = Starts[k];
        // The last slice is open-ended and takes in library rows and heights below our last cell.
        const int To = k + 1 < Starts.size() ? Starts[k + 1] : INT_MAX;
        const auto ByRow = [](const TXlsxCellPlan& c, int Row) { return c.Row < Row; };
        const auto LibByRow = [](const std::pair<std::pair<int, int>, QByteArray>& c, int Row) {
            return c.first.first < Row;
        };
        // All three sources are cut at the same row numbers, From included and To not, so each row
        // falls in exactly one slice.
        XlsxRowsWriteRange(Slices[k], Plan,
                           std::lower_bound(Cells.begin(), Cells.end(), From, ByRow),
                           std::lower_bound(Cells.begin(), Cells.end(), To, ByRow),
                           std::lower_bound(Library.begin(), Library.end(), From, LibByRow),
                           std::lower_bound(Library.begin(), Library.end(), To, LibByRow),
                           Heights.lower_bound(From), Heights.lower_bound(To));
    });
    size_t Total = 0;
    for (const std::string& Slice : Slices)
        Total += Slice.size();
    if (Total == 0)
        return {"<sheetData/>"};
    // With a single slice, front and back are the same string, which then gets both tags.
    Slices.front().insert(0, "<sheetData>");
    Slices.back().append("</sheetData>");
    return Slices;
}

} // namespace kr
