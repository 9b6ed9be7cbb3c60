// A small RTF reader for the tests, in two views over one walk of the text.
//
// The visible text (RTFVisibleText): the body's text, with paragraph and
// line breaks as "\n", tabs as "\t" and the end of each table cell as "|".
// Font and colour tables, document information, headers, footers, pictures,
// shapes and every "{\*...}" destination are left out.
//
// The structure (RTFStructure): the font and colour tables, the paper and
// margins, and for each section its page header and footer paragraphs, the
// graphic shapes of its header, and its body as paragraphs and table rows in
// order, and the document's form fields (text fields and check boxes by
// their names, in order, with the page each stands on and a box's state)
// and the texts of its annotations. A paragraph carries its style number, indents, alignment, keep-with-next, tab stops
// and its runs of text with their bold, italic, underline, colour and size;
// a row carries its left position, height, header and keep-with-next marks and cells, each cell
// its right edge, borders, vertical alignment and paragraphs.
//
// The reader is compiled once, in the tests' support library, with the
// libraries' optimisation: the documents tests read run to megabytes, and
// the test files themselves are compiled without optimisation.
#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <vector>

namespace kr::test {

// --- The structure

struct TRTFTabStop
{
    int Pos = 0;
    char Kind = 'l'; // 'l' left, 'r' right, 'c' centre, 'd' decimal
    bool operator==(const TRTFTabStop&) const = default;
};

struct TRTFRun
{
    QString Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Colour = 0;   // index in the colour table; 0 is the automatic colour
    int FontSize = 0; // half points; 0 when none was given
    bool SameLook(const TRTFRun& o) const
    {
        return Bold == o.Bold && Italic == o.Italic && Underline == o.Underline && Colour == o.Colour
               && FontSize == o.FontSize;
    }
};

struct TRTFPara
{
    int Style = -1; // \sN, -1 when none
    int FirstIndent = 0;
    int LeftIndent = 0;
    int RightIndent = 0;
    char Align = 'l'; // 'l', 'r', 'c', 'j'
    bool InTable = false;
    bool KeepNext = false;   // \keepn: kept on the page of the next paragraph
    bool PageBreak = false;  // holds a \page, or begins a page (\pagebb)
    bool PageNumber = false; // holds the page number (\chpgn)
    QList<TRTFTabStop> Tabs;
    QList<TRTFRun> Runs;

    // The runs' text, tabs as "\t" and line breaks as "\n".
    QString Text() const
    {
        QString Out;
        for (const TRTFRun& Run : Runs)
            Out += Run.Text;
        return Out;
    }
    // The first run holding Part, or null.
    const TRTFRun* RunWith(const QString& Part) const
    {
        for (const TRTFRun& Run : Runs)
            if (Run.Text.contains(Part))
                return &Run;
        return nullptr;
    }
};

struct TRTFBorder
{
    bool On = false;
    int Width = 0;
    QString Style; // the border word without "\brdr": "s", "db", "none"...
    int Colour = 0;
};

struct TRTFCell
{
    int Edge = 0; // \cellx
    TRTFBorder Left, Right, Top, Bottom;
    char VAlign = 't'; // 't', 'c', 'b'
    int Shading = 0;   // \clcbpat colour index, 0 when none
    char VMerge = 0;   // 'f' first of a vertical merge (\clvmgf), 'm' merged above (\clvmrg)
    QList<TRTFPara> Paras;

    // The cell's paragraphs one space apart, simplified.
    QString Text() const
    {
        QStringList Parts;
        for (const TRTFPara& Para : Paras)
            Parts.append(Para.Text());
        return Parts.join(u' ').simplified();
    }
    const TRTFRun* RunWith(const QString& Part) const
    {
        for (const TRTFPara& Para : Paras)
            if (const TRTFRun* Run = Para.RunWith(Part))
                return Run;
        return nullptr;
    }
};

struct TRTFRow
{
    int Left = 0;   // \trleft
    int Height = 0; // \trrh
    bool Header = false;
    bool KeepWithNext = false; // \trkeepfollow
    QList<TRTFCell> Cells;

    QList<int> Edges() const
    {
        QList<int> Out;
        for (const TRTFCell& Cell : Cells)
            Out.append(Cell.Edge);
        return Out;
    }
    // Each cell's text, in order.
    QStringList Texts() const
    {
        QStringList Out;
        for (const TRTFCell& Cell : Cells)
            Out.append(Cell.Text());
        return Out;
    }
    // The texts of the cells that are not empty, one space apart.
    QString Text() const
    {
        QStringList Out = Texts();
        Out.removeAll(QString());
        return Out.join(u' ');
    }
    const TRTFRun* RunWith(const QString& Part) const
    {
        for (const TRTFCell& Cell : Cells)
            if (const TRTFRun* Run = Cell.RunWith(Part))
                return Run;
        return nullptr;
    }
};

// A named form field: a text field or a check box (its "\*\ffname").
struct TRTFFormField
{
    QString Name;
    bool CheckBox = false;
    bool Checked = false; // a box's default state (\ffdefres)
    int Page = 1;         // counted by the body's page breaks
};

// One paragraph or one row of a body, in document order.
struct TRTFBlock
{
    bool IsRow = false;
    TRTFPara Para;
    TRTFRow Row;
    QString Text() const { return IsRow ? Row.Text() : Para.Text(); }
    // Begins a page: a paragraph with the break, or a row whose first
    // paragraph holds it (the table then starts the page).
    bool BeginsPage() const
    {
        if (!IsRow)
            return Para.PageBreak;
        return !Row.Cells.isEmpty() && !Row.Cells.first().Paras.isEmpty() && Row.Cells.first().Paras.first().PageBreak;
    }
};

// A graphic shape's box: left, top, right, bottom.
struct TRTFShape
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRTFShape&) const = default;
};

struct TRTFSection
{
    int PaperWidth = 0, PaperHeight = 0;
    int LeftMargin = 0, RightMargin = 0, TopMargin = 0, BottomMargin = 0;
    int HeaderY = 0, FooterY = 0;
    bool Landscape = false;
    QList<TRTFPara> Header;
    QList<TRTFPara> Footer;
    QList<TRTFShape> Shapes; // in the header: drawn on every page
    std::vector<TRTFBlock> Body;
};

struct TRTFDocument
{
    // The document's own paper and margins (\paperw ... \margb).
    int PaperWidth = 0, PaperHeight = 0;
    int LeftMargin = 0, RightMargin = 0, TopMargin = 0, BottomMargin = 0;
    // The colour table as 0xBBGGRR values; entry 0 is the automatic colour.
    QList<int> Colours{0};
    // The font table by number, and the number of the default font (\deff).
    QMap<int, QString> Fonts;
    int DefaultFont = 0;
    QList<TRTFSection> Sections{TRTFSection()};
    // The visible text, as RTFVisibleText gives it.
    QString Text;
    // The form fields in order, and the annotations' texts in order.
    QList<TRTFFormField> FormFields;
    QStringList Annotations;
    // The body's page breaks (\page, and paragraphs that begin a page:
    // \pagebb).
    int PageBreaks = 0;

    // The names of the fields on a page, in order.
    QStringList FieldNames(int Page) const
    {
        QStringList Out;
        for (const TRTFFormField& F : FormFields)
            if (F.Page == Page)
                Out.append(F.Name);
        return Out;
    }
    // The first field of the name, or null.
    const TRTFFormField* FindField(const QString& Name) const
    {
        for (const TRTFFormField& F : FormFields)
            if (F.Name == Name)
                return &F;
        return nullptr;
    }

    // Every body row and paragraph of every section, in order.
    QList<TRTFRow> Rows() const
    {
        QList<TRTFRow> Out;
        for (const TRTFSection& S : Sections)
            for (const TRTFBlock& B : S.Body)
                if (B.IsRow)
                    Out.append(B.Row);
        return Out;
    }
    QList<TRTFPara> Paras() const
    {
        QList<TRTFPara> Out;
        for (const TRTFSection& S : Sections)
            for (const TRTFBlock& B : S.Body)
                if (!B.IsRow)
                    Out.append(B.Para);
        return Out;
    }
    // The index of the colour c in the table, or -1.
    int ColourIndex(int c) const { return int(Colours.indexOf(c)); }
};

// The structure of a document or of a fragment.
TRTFDocument RTFStructure(const QString& Rtf);
QString RTFVisibleText(const QString& Rtf);

// A block of rows kept on one page: from a row, each kept with the next,
// up to the first that keeps with nothing.
struct TRTFKeptBlock
{
    // A paragraph stands before its first row: the block begins a table of
    // its own, which LibreOffice needs to keep rows with what follows them.
    bool OwnTable = false;
    // Each row's texts of the cells that are not empty (TRTFRow::Text), the
    // last the row that ends the block; empty when no row begins it.
    QStringList Rows;
};

// The block that begins at the first row of a section whose text starts
// with First.
TRTFKeptBlock KeptBlockFrom(const TRTFDocument& Doc, const QString& First);

} // namespace kr::test
