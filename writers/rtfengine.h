// The RTF writer: builds one RTF document (sections of RTF lines, tables
// row by row, form fields, pictures) and saves it. The lines are held in
// memory, those of a large document mostly in a temporary file instead.
//
// The document head (fonts, colours, document information, page settings)
// is put together only when the output is asked for, so fonts and colours
// may be registered at any time before that. Data text goes in as a plain
// QString and is escaped; RTF goes in as a TRTFText.
#pragma once

#include "core/framework/filesystem.h"
#include "writers/rtftypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QStringList>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QIODevice;
class TmeCell;

// Annotation lines attached to a paragraph: RTF, inserted as they stand.
using TRTFLines = QList<TRTFText>;

// The word processor a document is written for.
enum TWPDestination { wpdUnknown, wpdWord, wpdWPT, wpdOpenOffice };
enum TGraphicLineStyle { glsSingle, glsDouble };

// A named paragraph style: indents (-1 for not set), tab stops, alignment, keep.
class TRTFParaStyle
{
public:
    TRTFParaStyle() = default;

    // Inserts a tab stop in position order, after stops at the same position.
    void AddTab(int32_t Pos, TTabAlignment Alignment);
    // "\pard", the indents that are set, the tab stops, alignment and keep.
    QString ParaRTF() const;

    const TTabAlignmentArray& TabAlignment() const { return FTabAlignment; }
    void SetTabAlignment(const TTabAlignmentArray& Value) { FTabAlignment = Value; }
    int32_t RightIndent() const { return FRightIndent; }
    void SetRightIndent(int32_t Value) { FRightIndent = Value; }
    const TTabPosArray& Tabs() const { return FTabs; }
    void SetTabs(const TTabPosArray& Value) { FTabs = Value; }
    int32_t FirstLineIndent() const { return FFirstLineIndent; }
    void SetFirstLineIndent(int32_t Value) { FFirstLineIndent = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    TParagraphAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TParagraphAlignment Value) { FAlignment = Value; }
    TParagraphKeep Keep() const { return FKeep; }
    void SetKeep(TParagraphKeep Value) { FKeep = Value; }
    int32_t LeftIndent() const { return FLeftIndent; }
    void SetLeftIndent(int32_t Value) { FLeftIndent = Value; }

private:
    TTabAlignmentArray FTabAlignment;
    int32_t FRightIndent = -1;
    TTabPosArray FTabs;
    int32_t FFirstLineIndent = -1;
    QString FDescription;
    TParagraphAlignment FAlignment = paLeft;
    TParagraphKeep FKeep = pkNone;
    int32_t FLeftIndent = -1;
};

// A line shape drawn in every page header; twips from the page margins.
class TGraphicLine
{
public:
    QString AsRTF() const;

    int32_t Right() const { return FRight; }
    void SetRight(int32_t Value) { FRight = Value; }
    int32_t Bottom() const { return FBottom; }
    void SetBottom(int32_t Value) { FBottom = Value; }
    TGraphicLineStyle LineStyle() const { return FLineStyle; }
    void SetLineStyle(TGraphicLineStyle Value) { FLineStyle = Value; }
    int32_t Top() const { return FTop; }
    void SetTop(int32_t Value) { FTop = Value; }
    int32_t Left() const { return FLeft; }
    void SetLeft(int32_t Value) { FLeft = Value; }
    TColor Colour() const { return FColour; }
    void SetColour(TColor Value) { FColour = Value; }
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value) { FSpacing = Value; }

private:
    int32_t FRight = 0;
    int32_t FBottom = 0;
    TGraphicLineStyle FLineStyle = glsSingle;
    int32_t FTop = 0;
    int32_t FLeft = 0;
    TColor FColour = 0;
    int32_t FSpacing = 0;
};

// Cell definitions kept from one row to be given to later rows of the same
// shape: the bytes their CellDef calls added, good for the writer that made
// them until it is initialised again (its colour table starts afresh then).
class TRTFKeptCellDefs
{
public:
    bool IsEmpty() const { return FBytes.isEmpty(); }

private:
    friend class TkrRTFEngine;
    QByteArray FBytes;
    uint64_t FStamp = 0;
};

class TkrRTFEngine
{
public:
    // --- Construction
    TkrRTFEngine();
    ~TkrRTFEngine();
    TkrRTFEngine(const TkrRTFEngine&) = delete;
    TkrRTFEngine& operator=(const TkrRTFEngine&) = delete;

    void Initialise();
    // The clock that stamps the document's creation time (local time).
    void SetClock(std::function<QDateTime()> Clock);

    // --- Fonts, colours, styles
    int AddFont(const QString& FontName);
    QString FontID(const QString& FontName);
    int AddColour(TColor cl);
    void AddStyle(const QString& Description, const TTabPosArray& Tabs,
                  const TTabAlignmentArray& TabAlignment, TParagraphKeep Keep,
                  TParagraphAlignment Alignment, int32_t FirstLineIndent, int32_t LeftIndent,
                  int32_t RightIndent);
    TRTFParaStyle* FindStyle(const QString& Desc) const;
    const std::vector<std::unique_ptr<TRTFParaStyle>>& Styles() const { return FStyles; }

    // --- Text runs (change s in place)
    static void Bold(TRTFText& s);
    static void Italic(TRTFText& s);
    static void Underlined(TRTFText& s);
    static void BoldUnderlined(TRTFText& s);
    void Font(TRTFText& s, int32_t Size, const QString& FontName);

    // --- Tab stops
    void CreateTabStop(int32_t TabPos, TTabAlignment TabAlignment, bool Temp);
    void ClearTabs();
    void InitialiseTabs();

    // --- Paragraphs, pages, sections
    void Para(const QString& s, TParagraphKeep Keep, TParagraphAlignment Alignment,
              const TRTFLines* Notes = nullptr);
    void Para(const TRTFText& s, TParagraphKeep Keep, TParagraphAlignment Alignment,
              const TRTFLines* Notes = nullptr);
    void Para(const QString& s, const QString& Style, const TRTFLines* Notes = nullptr);
    void Para(const TRTFText& s, const QString& Style, const TRTFLines* Notes = nullptr);
    void HeaderPara(const QString& s, const QString& Style);
    void HeaderPara(const TRTFText& s, const QString& Style);
    void EmptyPara();
    // A page break, written before the next line that comes (none at the
    // end of the document) as a hairline paragraph that begins its page.
    void NewPage();
    // A page break in a one-point paragraph, for the pages of a form that
    // fill their paper to the last line: the break's own line then still
    // fits on the page it ends, and no empty page follows.
    void NewPageCompact();
    // A hairline paragraph that begins a page: the page break NewPage
    // writes, and the one a section needs whose page settings and header
    // are those of the section before, which LibreOffice runs on after it
    // whatever its break says. At the top of a page it adds no page of its
    // own.
    void BreakPageBefore();
    // A hairline paragraph after a document's last table: LibreOffice ends
    // a text that ends in a table with a paragraph of its own, which a table
    // that fills its last page pushes on to a blank page; this one fits.
    void EndAfterTable();
    // The rows that follow begin a table of their own, where the last line
    // was a row: LibreOffice keeps rows with what follows them only in a
    // table that begins on their page, so a block of rows kept together at
    // the end of a long table comes apart from the line after it. Word
    // keeps them itself, and would not repeat the heading rows of the table
    // before over one of its own: for Word nothing is written.
    void StartTableForKeptRows();
    void StartSection(bool StartNewPage);
    void EndSection(bool RestartPageNumbering);
    void AddColumnLine(int32_t Left, int32_t Right, int32_t Top, int32_t Bottom, int32_t Spacing,
                       TColor Colour, TGraphicLineStyle LineStyle);
    // An annotation before s (s itself when Nt holds no lines).
    TRTFText AddNoteRTF(const TRTFText& s, const TRTFLines* Nt) const;

    // --- Tables (Width is the cell's right edge; border width -1 for none)
    void CellDef(int32_t Width, int32_t Left, int32_t Right, int32_t Top, int32_t Bottom,
                 TMergeType Merge, TVerticalAlignment VertAlign, TColor BorderColour,
                 int32_t Padding, TColor BGColour, int32_t BGShading);
    void CellDefEx(int32_t Width, int32_t BorderWidthL, int32_t BorderWidthR, int32_t BorderWidthT,
                   int32_t BorderWidthB, TColor BorderColourL, TColor BorderColourR,
                   TColor BorderColourT, TColor BorderColourB, TParagraphBorderStyle BorderStyleL,
                   TParagraphBorderStyle BorderStyleR, TParagraphBorderStyle BorderStyleT,
                   TParagraphBorderStyle BorderStyleB, TMergeType Merge,
                   TVerticalAlignment VertAlign, int32_t Padding, TColor BGColour,
                   int32_t BGShading);
    void CellContents(const QString& s, TParagraphKeep Keep, TParagraphAlignment Alignment,
                      const TRTFLines* Notes = nullptr);
    void CellContents(const TRTFText& s, TParagraphKeep Keep, TParagraphAlignment Alignment,
                      const TRTFLines* Notes = nullptr);
    void EmptyCell();
    // Whether an empty cell that stands only to set the next cell's text in
    // may be left out, the text taking its width as a left indent
    // (IndentedCellContents): for the PDF and preview route, where fewer
    // cells are read faster and the page looks the same, and only while no
    // tab stops are set, as those are measured from the cell's edge.
    bool IndentsInCell() const
    {
        return FDestination == wpdWPT && FTabAlign.isEmpty() && FTempTabAlign.isEmpty() && FTempTabPos.isEmpty();
    }
    // A cell as CellContents writes it, its text set in by LeftIndent twips.
    void IndentedCellContents(const TRTFText& s, int32_t LeftIndent, TParagraphKeep Keep,
                              TParagraphAlignment Alignment, const TRTFLines* Notes = nullptr);
    // Count cells, each as CellContents writes an empty text.
    void EmptyTextCells(int Count, TParagraphKeep Keep, TParagraphAlignment Alignment);
    void Cell(int32_t w, const TmeCell& c);
    // Whether cell definitions were given since the last row.
    bool HasCellDefs() const { return !FCellDefs.IsEmpty(); }
    // The cell definitions given since the last row, kept for later rows.
    TRTFKeptCellDefs KeepCellDefs() const;
    // Adds Kept's definitions as its CellDef calls would; false, adding
    // nothing, when Kept was not kept from this writer since it was last
    // initialised.
    bool AddKeptCellDefs(const TRTFKeptCellDefs& Kept);
    void MakeRow(int32_t LeftPos, int32_t RowHeight, bool HeaderRow, TParagraphKeep Keep,
                 int32_t Padding);
    // A row of a table's column headings, to be shown at the top of every
    // page the table runs over. For Word it is the table's first row,
    // marked to be repeated. LibreOffice does not repeat a row so marked:
    // there the headings that open a section go into the section's page
    // header instead, and the same headings opening a later table of that
    // section are left to the page header; other headings stay rows of
    // their table.
    void MakeHeadingRow(int32_t LeftPos, int32_t RowHeight, TParagraphKeep Keep, int32_t Padding);
    void InitialiseCells();
    // Whether the document is laid out by LibreOffice (the PDF and preview
    // route and the LibreOffice destination), which lays one long table out
    // in a time that grows with the square of its rows: there a long table
    // is written as tables of TableRunRows rows that join without a seam.
    bool LaidOutByLibreOffice() const { return FDestination == wpdWPT || FDestination == wpdOpenOffice; }
    static constexpr int TableRunRows = 200;
    // A run waits past TableRunRows for a row as wide as its widest, up to
    // this many rows.
    static constexpr int MaxRunRows = 10 * TableRunRows;

    // --- Keeping together
    // While set, every paragraph, cell and row written is kept with the one
    // that follows it (\keepn in its paragraphs, \trkeepfollow on its
    // rows; Word and LibreOffice honour both): a block that belongs on one
    // page (a subtotal with its rows, a summary, a heading with its first
    // line) is written with it set and its last line without.
    void SetKeepWithNext(bool Value) { FKeepNext = Value; }
    bool KeepWithNext() const { return FKeepNext; }

    // --- Form fields, check boxes, pictures
    TRTFText Checkbox(const QString& Name, bool Checked) const;
    TRTFText FormField(const QString& Name, const QString& Content) const;
    TRTFText FormField(const QString& Name, const TRTFText& Content) const;
    // Image is the bytes of any picture file Qt reads (PNG, JPEG, BMP...); it
    // is embedded as PNG. X and Y are the goal size in twips, -1 for the
    // picture's own size at 96 dots per inch. Empty when it cannot be read.
    TRTFText Picture(const QByteArray& Image, int32_t X, int32_t Y) const;
    void OutputToEdit(QStringList& sl, const TRTFText& s) const;

    // --- Output
    // Writes the document to FileName through a temporary file. On failure
    // the user may retry; false when they abort (no partial file is left).
    bool SaveToFile();
    // Writes the document through a temporary file beside FileName while
    // other work goes on, and puts it in place only when Verdict, asked once
    // the file is written and flushed, says so; nothing is asked of the user
    // (a failure leaves the saving to SaveToFile). True when it was put in
    // place: the next SaveToFile of the document, unchanged and under the
    // same name, then has nothing left to do.
    bool SaveToFileWhen(const std::function<bool()>& Verdict);
    void Save_To_Stream(QIODevice& S);
    const QStringList& RTFStrings();
    // The document's bytes, as saved.
    QByteArray RTFBytes();
    // The sections' lines, in order (single-byte text: every text run is
    // escaped to ASCII). Made from the sections when asked for, to look at.
    const std::vector<QList<QByteArray>>& aRTF() const;

    // --- Memory
    // A section holds at most about Bytes of its lines in memory: beyond
    // that its finished lines move to a temporary file (beside the document,
    // else in the temporary folder) that goes away with the writer, so a
    // large document is never held whole. 0 keeps every line in memory, as
    // does a folder that takes no file; nothing the writer gives changes.
    void SetSpillSize(qsizetype Bytes) { FSpillSize = Bytes; }
    qsizetype SpillSize() const { return FSpillSize; }
    // How many bytes of the lines are held in the temporary file now.
    qsizetype BytesOnDisk() const;

    // --- Properties
    const QString& Author() const { return FAuthor; }
    void SetAuthor(const QString& Value) { FAuthor = Value; }
    const TRTFText& Comment() const { return FComment; }
    void SetComment(const TRTFText& Value) { FComment = Value; }
    const QString& Company() const { return FCompany; }
    void SetCompany(const QString& Value) { FCompany = Value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    bool DraftWatermark() const { return FDraftWatermark; }
    void SetDraftWatermark(bool Value) { FDraftWatermark = Value; }
    int32_t BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(int32_t Value) { FBottomMargin = Value; }
    int32_t PaperWidth() const { return FPaperWidth; }
    void SetPaperWidth(int32_t Value) { FPaperWidth = Value; }
    int32_t TopMargin() const { return FTopMargin; }
    void SetTopMargin(int32_t Value) { FTopMargin = Value; }
    int32_t LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int32_t Value) { FLeftMargin = Value; }
    int32_t DefaultFontSize() const { return FDefaultFontSize; }
    void SetDefaultFontSize(int32_t Value) { FDefaultFontSize = Value; }
    int32_t RightMargin() const { return FRightMargin; }
    void SetRightMargin(int32_t Value) { FRightMargin = Value; }
    int32_t PaperHeight() const { return FPaperHeight; }
    void SetPaperHeight(int32_t Value) { FPaperHeight = Value; }
    bool FormShading() const { return FFormShading; }
    void SetFormShading(bool Value) { FFormShading = Value; }
    bool FormProtection() const { return FFormProtection; }
    void SetFormProtection(bool Value) { FFormProtection = Value; }
    const QString& NoteID() const { return FNoteID; }
    void SetNoteID(const QString& Value) { FNoteID = Value; }
    const QString& NoteAuthor() const { return FNoteAuthor; }
    void SetNoteAuthor(const QString& Value) { FNoteAuthor = Value; }
    bool DoFooter() const { return FDoFooter; }
    void SetDoFooter(bool Value) { FDoFooter = Value; }
    const TRTFText& FooterText() const { return FFooterText; }
    void SetFooterText(const TRTFText& Value) { FFooterText = Value; }
    int32_t HeaderMargin() const { return FHeaderMargin; }
    void SetHeaderMargin(int32_t Value) { FHeaderMargin = Value; }
    int32_t FooterMargin() const { return FFooterMargin; }
    void SetFooterMargin(int32_t Value) { FFooterMargin = Value; }
    TWPDestination Destination() const { return FDestination; }
    void SetDestination(TWPDestination Value) { FDestination = Value; }
    const QString& DefaultFontName() const { return FDefaultFontName; }
    void SetDefaultFontName(const QString& Value) { FDefaultFontName = Value; }
    const TRTFText& HeaderText() const { return FHeaderText; }
    void SetHeaderText(const TRTFText& Value) { FHeaderText = Value; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    bool DoFormFields() const { return FDoFormFields; }
    void SetDoFormFields(bool Value) { FDoFormFields = Value; }
    int32_t CellPadding() const { return FCellPadding; }
    void SetCellPadding(int32_t Value) { FCellPadding = Value; }
    bool DoGraphicColumnLines() const { return FDoGraphicColumnLines; }
    void SetDoGraphicColumnLines(bool Value) { FDoGraphicColumnLines = Value; }
    THeaderFooterPageType HeaderType() const { return FHeaderType; }
    void SetHeaderType(THeaderFooterPageType Value) { FHeaderType = Value; }
    THeaderFooterPageType FooterType() const { return FFooterType; }
    void SetFooterType(THeaderFooterPageType Value) { FFooterType = Value; }
    TPageOrientation Orientation() const;

private:
    // Bytes that grow at the end in memory of their own, which grows in
    // place: a document's many megabytes are never copied to make room.
    class TByteRun
    {
    public:
        TByteRun() = default;
        ~TByteRun();
        TByteRun(TByteRun&& Other) noexcept;
        TByteRun& operator=(TByteRun&& Other) noexcept;
        TByteRun(const TByteRun&) = delete;
        TByteRun& operator=(const TByteRun&) = delete;

        void Append(const char* Data, qsizetype Size);
        // Room for Size more bytes at the end, to be written by the caller.
        char* Extend(qsizetype Size)
        {
            if (FCapacity - FSize < Size)
                Grow(FSize + Size);
            char* At = FData + FSize;
            FSize += Size;
            return At;
        }
        // Gives back bytes Extend made room for and the caller did not use.
        void Shrink(qsizetype Unused) { FSize -= Unused; }
        // The bytes held, to be rewritten in place (then Shrink to the size
        // kept).
        char* MutableData() { return FData; }
        // Empty again, keeping its memory for what comes next.
        void Clear() { FSize = 0; }
        const char* Data() const { return FData; }
        qsizetype Size() const { return FSize; }

    private:
        void Grow(qsizetype Needed);
        void Release() noexcept;
        char* FData = nullptr;
        qsizetype FSize = 0;
        qsizetype FCapacity = 0;
    };

    // Bytes of the row or paragraph being put together. They arrive a few
    // at a time (a control word, a number, a cell's text), so each append
    // is an inline copy into room kept from one row to the next. Room kept
    // in front (FrontRoom bytes after each Clear) takes what is known only
    // at the end, such as a row's opening, without moving the rest.
    class TRowBytes
    {
    public:
        explicit TRowBytes(qsizetype FrontRoom = 0) : FFront(FrontRoom) {}
        ~TRowBytes();
        TRowBytes(const TRowBytes&) = delete;
        TRowBytes& operator=(const TRowBytes&) = delete;

        void Append(const char* Data, qsizetype Size)
        {
            if (Size > 0)
                std::memcpy(Extend(Size), Data, size_t(Size));
        }
        void Append(std::string_view Bytes) { Append(Bytes.data(), qsizetype(Bytes.size())); }
        void Append(char c) { *Extend(1) = c; }
        // Room for Size more bytes at the end, to be written by the caller.
        char* Extend(qsizetype Size)
        {
            if (FCapacity - FSize < Size)
                Grow(Size);
            char* At = FData + FSize;
            FSize += Size;
            return At;
        }
        // Gives back bytes Extend made room for and the caller did not use.
        void Shrink(qsizetype Unused) { FSize -= Unused; }
        // The bytes held, to be rewritten in place (then Shrink to the size
        // kept).
        char* MutableData() { return FData; }
        // Puts Size bytes at Data in front of the bytes held.
        void Prepend(const char* Data, qsizetype Size)
        {
            if (!FBase || FData - FBase < Size)
                GrowFront(Size);
            FData -= Size;
            FSize += Size;
            FCapacity += Size;
            if (Size > 0)
                std::memcpy(FData, Data, size_t(Size));
        }
        void Clear()
        {
            if (FBase) {
                FCapacity += FData - FBase - FFront;
                FData = FBase + FFront;
            }
            FSize = 0;
            FRawCR = false;
        }
        const char* Data() const { return FData; }
        qsizetype Size() const { return FSize; }
        bool IsEmpty() const { return FSize == 0; }
        // Marks bytes that may hold a carriage return as it stands (one in
        // RTF text, or RTF put in unconverted), which the lines' wrap cannot
        // be told from; the rest never hold one.
        void NoteRawCR() { FRawCR = true; }
        bool MayHoldRawCR() const { return FRawCR; }

    private:
        void Grow(qsizetype Size);
        void GrowFront(qsizetype Size);
        char* FBase = nullptr; // the memory, FData - FBase bytes of it in front
        char* FData = nullptr;
        qsizetype FSize = 0;
        qsizetype FCapacity = 0; // from FData on
        qsizetype FFront = 0;
        bool FRawCR = false;
    };
    // The temporary file that takes the finished lines of large sections.
    class TSpillFile;

    // One section's lines: put one after another as they are made, each
    // already wrapped as the document is saved (its CR LF after every cut
    // and at its end), with where each ends, so a line costs no allocation
    // of its own and the save only writes; the lines EndSection puts in
    // front are kept apart, unwrapped. The first Spilled bytes (whole lines)
    // lie in the spill file from SpillFrom on, the rest in Bytes.
    struct TSection
    {
        QList<QByteArray> Head;
        TByteRun Bytes;
        std::vector<qsizetype> Ends; // from the section's first byte
        // The lines holding a CR LF of their own, as made (by their place
        // among the lines): the wrap's CR LF cannot be told from theirs.
        std::vector<std::pair<size_t, QByteArray>> OwnCRLF;
        qsizetype SpillFrom = 0;
        qsizetype Spilled = 0;
        // The column headings its page header shows, as table rows.
        QByteArray PageHeading;
        bool IsEmpty() const { return Head.isEmpty() && Ends.empty(); }
        qsizetype Size() const { return Spilled + Bytes.Size(); }
    };

    void AddToSection(const QString& Line);
    // Bytes put together for a row or paragraph, added as one line.
    void AddRowBytes(const TRowBytes& Bytes);
    // Size bytes at Data wrapped into the current section as one line;
    // MayHoldRawCR when they may hold a carriage return as it stands.
    void AddLine(const char* Data, qsizetype Size, bool MayHoldRawCR);
    // Moves the section's lines held in memory to the spill file; they stay
    // in memory when the file cannot be made or written.
    void SpillSection(TSection& Section);
    // Hands each line of Section to Line(Data, Size) in order, wrapped as it
    // is held, the lines in the spill file read into Buffer a window at a
    // time; false when a read fails or Line returns false.
    template <typename Fn>
    bool ForEachLine(const TSection& Section, QByteArray& Buffer, Fn&& Line) const;
    TSection* CurrentSection();
    void ClearSections();
    QString TextRTF(const TRTFText& s, const TRTFLines* Notes) const;
    void AppendTextRTF(TRowBytes& Out, const TRTFText& s, const TRTFLines* Notes) const;
    void AppendParagraphRTF(TRowBytes& Out, const TRTFText& s, const TRTFLines* Notes,
                            TParagraphKeep Keep, TParagraphAlignment Alignment);
    void StyledPara(const TRTFText& s, const QString& Style, const TRTFLines* Notes);
    void AddHeaderPara(const TRTFText& s, const QString& Style);
    void AddCellContents(const TRTFText& s, TParagraphKeep Keep, TParagraphAlignment Alignment,
                         const TRTFLines* Notes);
    // Whether a cell's paragraph with Keep and Alignment takes no tab stops
    // and so opens with the words CellHead gives.
    bool IsPlainCell(TParagraphKeep Keep, TParagraphAlignment Alignment) const;
    // "\pard\intbl", the alignment, the keep and the opening of the text
    // run ("{\fsN "), for a cell IsPlainCell allows.
    std::string_view CellHead(TParagraphKeep Keep, TParagraphAlignment Alignment);
    // An empty cell IsPlainCell allows, whole: for the PDF and preview
    // route without its alignment, which shows nowhere.
    std::string_view EmptyCellBytes(TParagraphKeep Keep, TParagraphAlignment Alignment) const;
    // The cell definition of Key (the arguments of CellDefEx, Width first).
    void DefineCell(const std::array<int32_t, 17>& Key);
    TRTFText FormFieldOf(const QString& Name, const TRTFText& Converted) const;
    QString HeaderRTF(const QByteArray& PageHeading) const;
    QString WatermarkRTF() const;
    QString ColumnLinesRTF() const;
    void BuildDocument();
    // Hands the document's bytes to Out(Data, Size) in order: the head and
    // the sections' front lines wrapped into a buffer, the sections' lines
    // as they are held (those in the spill file read a window at a time);
    // false as soon as a read or Out fails.
    template <typename Sink>
    bool WriteDocument(Sink&& Out);

    // Keep as asked, or kept with the next while SetKeepWithNext is on.
    TParagraphKeep Kept(TParagraphKeep Keep) const { return Keep == pkNone && FKeepNext ? pkNext : Keep; }
    bool FKeepNext = false;

    std::vector<TSection> FRTFList;
    std::unique_ptr<TSpillFile> FSpill;
    qsizetype FSpillSize = qsizetype(4) << 20;
    bool FSpillFailed = false; // the spill file could not be made or written
    mutable std::vector<QList<QByteArray>> FLinesView; // aRTF(), made when asked for
    QByteArray FLine; // a line given as text, in bytes, kept for its capacity
    QByteArray FHeadBytes;     // the document's head lines, as built
    QByteArray FOutput;        // the whole document once asked for as bytes
    QStringList FOutputLines;  // the same split into lines, made when asked for
    QStringList FFontTable;
    QList<TColor> FColourTable;
    std::vector<std::unique_ptr<TGraphicLine>> FGraphicColumnLines;
    std::vector<std::unique_ptr<TRTFParaStyle>> FStyles;
    // The row being put together, single-byte text; emptied after each row
    // so that their room serves the next. FParaBytes is a paragraph's.
    TRowBytes FCellDefs;
    // Room in front for the row's opening and definitions, put there when
    // the row is made, so the row is one piece without a copy of its text.
    TRowBytes FCellText{2048};
    TRowBytes FParaBytes;
    // The opening of a text run ("{\fs24 "), for the font size it was made for.
    mutable TRowBytes FTextPrefix;
    mutable int32_t FTextPrefixSize = 0;
    // The bytes of the last few distinct cell definitions, by their
    // arguments: a table's rows give the same few again and again. Good
    // until Initialise, as the colours they name stay in the table till then.
    struct TCellDefMemo
    {
        std::array<int32_t, 17> Key{};
        qsizetype Size = 0;
        char Bytes[256];
    };
    static constexpr int CellDefMemoSlots = 8;
    std::array<TCellDefMemo, CellDefMemoSlots> FCellDefMemo;
    int FCellDefMemoCount = 0;
    int FCellDefMemoLast = 0;
    // The openings of a text cell's paragraph without tab stops, by
    // alignment and keep, for the font size they were made for.
    struct TCellHead
    {
        qsizetype Size = 0;
        char Bytes[48];
    };
    std::array<TCellHead, 12> FCellHeads;
    int32_t FCellHeadsFontSize = 0;
    bool FCellHeadsMade = false;
    // The opening of the last row ("\trowd" to its paddings), by the
    // arguments that shape it: a table's rows give the same again and again.
    struct TRowHead
    {
        std::array<int32_t, 5> Key{};
        qsizetype Size = 0;
        char Bytes[256];
    };
    TRowHead FRowHead;
    // Rows written since the last seam between two runs of a long table,
    // the right edge of the widest of them, and whether a seam may come
    // after the last row (not after a heading or closing row, nor inside
    // rows kept with the next).
    int FRowsSinceSeam = 0;
    int32_t FRunRightEdge = 0;
    bool FSeamMayFollow = false;
    // Lines added so far, and their count just after the last row: other
    // lines in between end the table.
    qint64 FLinesAdded = 0;
    qint64 FLinesAtLastRow = -1;
    // Their count just after the last page break: a second break with
    // nothing between would leave a page blank.
    qint64 FLinesAtPageBreak = -1;
    // A page break asked for and not yet written: it goes before the next
    // line, so that a break with nothing after it, at the end of the
    // document, is never written and leaves no blank page.
    bool FPageBreakHeld = false;
    void WriteHeldPageBreak();
    // The right edge of the row whose cells are defined so far.
    int32_t RowRightEdge() const;
    // Heading rows that began to match the section's page heading, held
    // until the whole heading has come (then they are left out) or
    // something else comes (then they are written as they are).
    std::vector<QByteArray> FHeldHeading;
    qsizetype FHeadingMatched = 0;
    // The last line written was the section's page heading's, so another
    // heading row adds to it.
    bool FHeadingOpen = false;
    // Puts the row of the cells given so far, opened by its head, into
    // FCellText.
    // OmitSameDefs leaves out the opening and definitions when they are
    // those of FLastRowDefs, and keeps them there otherwise.
    void ComposeRow(int32_t LeftPos, int32_t RowHeight, bool HeaderRow, TParagraphKeep Keep, int32_t Padding,
                    bool OmitSameDefs = false);
    // Leaves out of the cells gathered for the row (FCellText) what each
    // cell's paragraph would repeat of the one before it (rule in the
    // source).
    void CompactCellParagraphs();
    // The opening and definitions of the row just before, when the next
    // row may leave out the same (empty when it may not).
    QByteArray FLastRowDefs;
    // Writes the held heading rows into the body.
    void FlushHeldHeading();
    // Marks the cell definitions kept from this writer since its last
    // Initialise; unique across writers.
    uint64_t FCellDefsStamp = 0;
    TTabAlignmentArray FTabAlign;
    TTabPosArray FTabPos;
    TTabAlignmentArray FTempTabAlign;
    TTabPosArray FTempTabPos;
    QString FAuthor;
    TRTFText FComment;
    QString FCompany;
    QString FTitle;
    bool FDraftWatermark = false;
    int32_t FBottomMargin = 1440;
    int32_t FPaperWidth = 11909;
    int32_t FTopMargin = 1440;
    int32_t FLeftMargin = 1800;
    int32_t FDefaultFontSize = 24;
    int32_t FRightMargin = 1800;
    int32_t FPaperHeight = 16834;
    bool FDocumentFinished = false;
    bool FFormShading = false;
    bool FFormProtection = false;
    QString FNoteID;
    QString FNoteAuthor;
    bool FDoFooter = false;
    TRTFText FFooterText;
    int32_t FHeaderMargin = 0;
    int32_t FFooterMargin = 0;
    TWPDestination FDestination = wpdUnknown;
    QString FDefaultFontName;
    TRTFText FHeaderText;
    QString FFileName;
    QString FSavedAs; // where SaveToFileWhen put the document as it stands
    bool FDoFormFields = false;
    int32_t FCellPadding = 28;
    bool FDoGraphicColumnLines = false;
    bool FSectionNewPage = true;
    THeaderFooterPageType FHeaderType = hfpAll;
    THeaderFooterPageType FFooterType = hfpAll;
    std::function<QDateTime()> FClock;
};

namespace kr {

// Cuts one RTF line into lines of about Width characters without splitting a
// control word and never directly after an unpaired backslash.
void WrapRTFLine(const QString& Line, int Width, QStringList& Out);
// The same for a line of single-byte text, each output line followed by CR LF.
void WrapRTFLine(const QByteArray& Line, int Width, QByteArray& Out);
void WrapRTFLine(const char* Line, qsizetype Size, int Width, QByteArray& Out);
// The same into room at To of WrappedSizeBound(Size, Width) bytes; gives
// the end of what it wrote.
char* WrapRTFLineInto(const char* Line, qsizetype Size, int Width, char* To);
// The most bytes a line of Size bytes takes once wrapped at Width.
qsizetype WrappedSizeBound(qsizetype Size, int Width);

// Writes Bytes to Path through a temporary file and a rename. When that
// fails, Message is asked with Abort and Retry; false after Abort.
bool SaveWithRetry(const QString& Path, const QByteArray& Bytes, const QString& Message);
// The same with the bytes handed over piece by piece by Produce, which runs
// again on a retry (false when they could not all be made).
bool SaveWithRetry(const QString& Path, const QString& Message, const TByteProducer& Produce);

} // namespace kr

// Keeps what is written in its lifetime with what follows it (the writer's
// keep-with-next set, and put back as it was at the end); with no writer it
// does nothing.
class TRTFKeepWithNext
{
public:
    explicit TRTFKeepWithNext(TkrRTFEngine* RTF, bool Keep = true) : FRTF(RTF), FWas(RTF && RTF->KeepWithNext())
    {
        if (FRTF)
            FRTF->SetKeepWithNext(Keep);
    }
    ~TRTFKeepWithNext()
    {
        if (FRTF)
            FRTF->SetKeepWithNext(FWas);
    }
    TRTFKeepWithNext(const TRTFKeepWithNext&) = delete;
    TRTFKeepWithNext& operator=(const TRTFKeepWithNext&) = delete;

private:
    TkrRTFEngine* FRTF;
    bool FWas;
};
