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
#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringList>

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
    bool PageBreak = false;  // holds a \page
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
    // The body's page breaks (\page).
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

// --- The walk

namespace rtfreader {

// The header and footer destinations (header, headerl, footerf...), not
// the section's distances headery and footery.
inline bool IsHeaderOrFooter(const QString& Word)
{
    for (const char* Base : {"header", "footer"}) {
        const QString B = QString::fromLatin1(Base);
        if (Word == B || (Word.size() == B.size() + 1 && Word.startsWith(B) && QStringLiteral("lrf").contains(Word.back())))
            return true;
    }
    return false;
}

enum class TDest { Body, Header, Footer, Colours, Fonts, Skip, FieldName, Annotation };

struct TGroupState
{
    TDest Dest = TDest::Body;
    TRTFRun Look;    // character formatting, no text
    TRTFPara Format; // paragraph formatting, no runs
    int UnicodeSkip = 1;
};

class TWalker
{
public:
    TRTFDocument Doc;

    void Walk(const QString& Rtf)
    {
        const qsizetype n = Rtf.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = Rtf.at(i);
            if (c == u'{') {
                FStack.push_back(FStack.back());
                continue;
            }
            if (c == u'}') {
                if (FStack.size() > 1) {
                    const TDest Closed = FStack.back().Dest;
                    FStack.pop_back();
                    if (Closed != FStack.back().Dest)
                        EndDestination(Closed);
                }
                continue;
            }
            if (c == u'\r' || c == u'\n')
                continue;
            if (c != u'\\') {
                Text(QString(c));
                continue;
            }
            if (i + 1 >= n)
                break;
            const QChar d = Rtf.at(i + 1);
            if (d == u'\\' || d == u'{' || d == u'}') {
                Text(QString(d));
                ++i;
                continue;
            }
            if (d == u'\'') {
                const QByteArray Byte = QByteArray::fromHex(Rtf.mid(i + 2, 2).toLatin1());
                QStringDecoder Decode("windows-1252");
                Text(Decode(Byte));
                i += 3;
                continue;
            }
            if (d == u'*') {
                State().Dest = TDest::Skip;
                ++i;
                continue;
            }
            if (d == u'\r' || d == u'\n') {
                // A backslash before a line end is a paragraph mark.
                Word(QStringLiteral("par"), false, 0);
                ++i;
                continue;
            }
            if (d == u'~') {
                Text(QString(QChar(0x00A0)));
                ++i;
                continue;
            }
            if (!d.isLetter()) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && Rtf.at(j).isLetter())
                ++j;
            const QString Name = Rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < n && Rtf.at(k) == u'-')
                ++k;
            while (k < n && Rtf.at(k).isDigit())
                ++k;
            const QString Param = Rtf.mid(j, k - j);
            if (k < n && Rtf.at(k) == u' ')
                ++k;
            i = k - 1;
            Word(Name, !Param.isEmpty(), Param.toInt());
        }
        // Text after the last paragraph mark is a paragraph of its own.
        if (FBodyHasText)
            EndPara();
    }

private:
    std::vector<TGroupState> FStack{TGroupState()};
    int FSkipNext = 0; // fallback characters after \uN
    // The paragraph being gathered in each destination.
    TRTFPara FBody, FHeader, FFooter;
    bool FBodyHasText = false, FHeaderHasText = false, FFooterHasText = false;
    // The row being gathered: its definitions and its cells' contents.
    TRTFRow FRowDef;
    TRTFCell FCellDef;
    TRTFBorder* FBorder = nullptr;
    QList<QList<TRTFPara>> FCellParas{{}};
    TRTFShape FShape;

    QString FFieldName;
    int FFieldType = 0;
    QString FAnnotation;

    TGroupState& State() { return FStack.back(); }

    void EndDestination(TDest Closed)
    {
        if (Closed == TDest::FieldName) {
            TRTFFormField F;
            F.Name = FFieldName;
            F.CheckBox = FFieldType == 1;
            F.Page = Doc.PageBreaks + 1;
            Doc.FormFields.append(F);
        } else if (Closed == TDest::Annotation) {
            Doc.Annotations.append(FAnnotation.trimmed());
        }
    }
    TRTFSection& Section() { return Doc.Sections.back(); }

    TRTFPara& Current(bool*& HasText)
    {
        switch (State().Dest) {
        case TDest::Header: HasText = &FHeaderHasText; return FHeader;
        case TDest::Footer: HasText = &FFooterHasText; return FFooter;
        default: HasText = &FBodyHasText; return FBody;
        }
    }

    bool Visible() const { return FStack.back().Dest == TDest::Body || FStack.back().Dest == TDest::Header || FStack.back().Dest == TDest::Footer; }

    void Text(const QString& s)
    {
        if (FSkipNext > 0) {
            --FSkipNext;
            return;
        }
        if (State().Dest == TDest::FieldName) {
            FFieldName += s;
            return;
        }
        if (State().Dest == TDest::Annotation) {
            FAnnotation += s;
            return;
        }
        if (State().Dest == TDest::Fonts) {
            // "{\f1 Times New Roman;}": the name ends at the semicolon.
            for (QChar c : s) {
                if (c == u';') {
                    Doc.Fonts.insert(FFont, FFontName.trimmed());
                    FFontName.clear();
                } else {
                    FFontName += c;
                }
            }
            return;
        }
        if (!Visible())
            return;
        if (State().Dest == TDest::Body)
            Doc.Text += s;
        bool* HasText = nullptr;
        TRTFPara& P = Current(HasText);
        if (!*HasText) {
            // The paragraph takes the formatting in force at its first text.
            const QList<TRTFRun> Runs = P.Runs;
            const bool PageBreak = P.PageBreak;
            const bool PageNumber = P.PageNumber;
            P = State().Format;
            P.Runs = Runs;
            P.PageBreak = PageBreak;
            P.PageNumber = PageNumber;
            *HasText = true;
        }
        TRTFRun Look = State().Look;
        if (!P.Runs.isEmpty() && P.Runs.last().SameLook(Look))
            P.Runs.last().Text += s;
        else {
            Look.Text = s;
            P.Runs.append(Look);
        }
    }

    // Ends the paragraph of the current destination; the formatting at its
    // mark is the paragraph's.
    void EndPara(bool InCell = false)
    {
        if (!Visible())
            return;
        bool* HasText = nullptr;
        TRTFPara& P = Current(HasText);
        TRTFPara Done = State().Format;
        Done.Runs = P.Runs;
        Done.PageBreak = P.PageBreak;
        Done.PageNumber = P.PageNumber;
        P = TRTFPara();
        *HasText = false;
        switch (State().Dest) {
        case TDest::Header: Section().Header.append(Done); break;
        case TDest::Footer: Section().Footer.append(Done); break;
        default:
            if (InCell || Done.InTable)
                FCellParas.last().append(Done);
            else {
                TRTFBlock B;
                B.Para = Done;
                Section().Body.push_back(B);
            }
            break;
        }
    }

    void Word(const QString& Name, bool HasParam, int Param)
    {
        TGroupState& S = State();
        const bool On = !HasParam || Param != 0;
        // Shapes are read even inside their skipped instructions.
        if (Name == QLatin1StringView("shpleft"))
            FShape.Left = Param;
        else if (Name == QLatin1StringView("shptop"))
            FShape.Top = Param;
        else if (Name == QLatin1StringView("shpright"))
            FShape.Right = Param;
        else if (Name == QLatin1StringView("shpbottom")) {
            FShape.Bottom = Param;
            Section().Shapes.append(FShape);
        }
        // Form fields and annotations live in skipped destinations.
        if (Name == QLatin1StringView("ffname")) {
            S.Dest = TDest::FieldName;
            FFieldName.clear();
            return;
        }
        if (Name == QLatin1StringView("fftype"))
            FFieldType = Param;
        else if (Name == QLatin1StringView("ffdefres") && !Doc.FormFields.isEmpty())
            Doc.FormFields.last().Checked = Param != 0;
        else if (Name == QLatin1StringView("annotation")) {
            S.Dest = TDest::Annotation;
            FAnnotation.clear();
            return;
        }
        if (S.Dest == TDest::Annotation) {
            if (Name == QLatin1StringView("par"))
                FAnnotation += u'\n';
            return;
        }
        if (Name == QLatin1StringView("page") && S.Dest == TDest::Body)
            ++Doc.PageBreaks;
        if (S.Dest == TDest::Skip || S.Dest == TDest::FieldName)
            return;
        if (S.Dest == TDest::Fonts) {
            if (Name == QLatin1StringView("f")) {
                FFont = Param;
                FFontName.clear();
            }
            return;
        }
        if (S.Dest == TDest::Colours) {
            if (Name == QLatin1StringView("red"))
                FColour = Param;
            else if (Name == QLatin1StringView("green"))
                FColour |= Param << 8;
            else if (Name == QLatin1StringView("blue")) {
                FColour |= Param << 16;
                Doc.Colours.append(FColour);
                FColour = 0;
            }
            return;
        }
        if (Name == QLatin1StringView("fonttbl")) {
            S.Dest = TDest::Fonts;
            return;
        }
        if (Name == QLatin1StringView("deff")) {
            Doc.DefaultFont = Param;
            return;
        }
        if (Name == QLatin1StringView("info") || Name == QLatin1StringView("pict")
            || Name == QLatin1StringView("stylesheet")) {
            S.Dest = TDest::Skip;
            return;
        }
        if (Name == QLatin1StringView("colortbl")) {
            S.Dest = TDest::Colours;
            return;
        }
        if (IsHeaderOrFooter(Name)) {
            S.Dest = Name.startsWith(u'h') ? TDest::Header : TDest::Footer;
            return;
        }
        if (Name == QLatin1StringView("par")) {
            if (S.Dest == TDest::Body)
                Doc.Text += u'\n';
            EndPara();
            return;
        }
        if (Name == QLatin1StringView("line"))
            return Text(QStringLiteral("\n"));
        if (Name == QLatin1StringView("tab"))
            return Text(QStringLiteral("\t"));
        if (Name == QLatin1StringView("u")) {
            Text(QString(QChar(char16_t(Param < 0 ? Param + 65536 : Param))));
            FSkipNext = S.UnicodeSkip;
            return;
        }
        if (Name == QLatin1StringView("uc")) {
            S.UnicodeSkip = Param;
            return;
        }
        if (Name == QLatin1StringView("page")) {
            bool* HasText = nullptr;
            Current(HasText).PageBreak = true;
            return;
        }
        if (Name == QLatin1StringView("chpgn")) {
            bool* HasText = nullptr;
            Current(HasText).PageNumber = true;
            return;
        }
        if (Name == QLatin1StringView("cell")) {
            if (S.Dest == TDest::Body)
                Doc.Text += u'|';
            EndPara(true);
            FCellParas.append(QList<TRTFPara>());
            return;
        }
        if (Name == QLatin1StringView("row")) {
            if (S.Dest == TDest::Body)
                Doc.Text += u'\n';
            TRTFBlock B;
            B.IsRow = true;
            B.Row = FRowDef;
            for (qsizetype c = 0; c < B.Row.Cells.size() && c < FCellParas.size(); ++c)
                B.Row.Cells[c].Paras = FCellParas.at(c);
            FCellParas = {{}};
            Section().Body.push_back(B);
            return;
        }
        // Character formatting.
        TRTFRun& L = S.Look;
        if (Name == QLatin1StringView("plain")) {
            L = TRTFRun();
            return;
        }
        if (Name == QLatin1StringView("b"))
            L.Bold = On;
        else if (Name == QLatin1StringView("i"))
            L.Italic = On;
        else if (Name == QLatin1StringView("ul"))
            L.Underline = On;
        else if (Name == QLatin1StringView("ulnone"))
            L.Underline = false;
        else if (Name == QLatin1StringView("cf"))
            L.Colour = Param;
        else if (Name == QLatin1StringView("fs"))
            L.FontSize = Param;
        // Paragraph formatting.
        TRTFPara& F = S.Format;
        if (Name == QLatin1StringView("pard")) {
            F = TRTFPara();
            FPendingTab = 'l';
        } else if (Name == QLatin1StringView("s"))
            F.Style = Param;
        else if (Name == QLatin1StringView("fi"))
            F.FirstIndent = Param;
        else if (Name == QLatin1StringView("li"))
            F.LeftIndent = Param;
        else if (Name == QLatin1StringView("ri"))
            F.RightIndent = Param;
        else if (Name == QLatin1StringView("ql") || Name == QLatin1StringView("qr") || Name == QLatin1StringView("qc")
                 || Name == QLatin1StringView("qj"))
            F.Align = char(Name.at(1).unicode());
        else if (Name == QLatin1StringView("intbl"))
            F.InTable = true;
        else if (Name == QLatin1StringView("keepn"))
            F.KeepNext = true;
        else if (Name == QLatin1StringView("tqr"))
            FPendingTab = 'r';
        else if (Name == QLatin1StringView("tqc"))
            FPendingTab = 'c';
        else if (Name == QLatin1StringView("tqdec"))
            FPendingTab = 'd';
        else if (Name == QLatin1StringView("tx")) {
            F.Tabs.append({Param, FPendingTab});
            FPendingTab = 'l';
        }
        // Rows and cells.
        else if (Name == QLatin1StringView("trowd")) {
            FRowDef = TRTFRow();
            FCellDef = TRTFCell();
            FBorder = nullptr;
            FCellParas = {{}};
        } else if (Name == QLatin1StringView("trleft"))
            FRowDef.Left = Param;
        else if (Name == QLatin1StringView("trrh"))
            FRowDef.Height = Param;
        else if (Name == QLatin1StringView("trhdr"))
            FRowDef.Header = true;
        else if (Name == QLatin1StringView("trkeepfollow"))
            FRowDef.KeepWithNext = true;
        else if (Name == QLatin1StringView("clbrdrl"))
            FBorder = &FCellDef.Left;
        else if (Name == QLatin1StringView("clbrdrr"))
            FBorder = &FCellDef.Right;
        else if (Name == QLatin1StringView("clbrdrt"))
            FBorder = &FCellDef.Top;
        else if (Name == QLatin1StringView("clbrdrb"))
            FBorder = &FCellDef.Bottom;
        else if (Name == QLatin1StringView("brdrt") || Name == QLatin1StringView("brdrb")
                 || Name == QLatin1StringView("brdrl") || Name == QLatin1StringView("brdrr"))
            FBorder = nullptr; // a paragraph's border, not read
        else if (Name == QLatin1StringView("brdrw")) {
            if (FBorder)
                FBorder->Width = Param;
        } else if (Name == QLatin1StringView("brdrcf")) {
            if (FBorder)
                FBorder->Colour = Param;
        } else if (Name.startsWith(QLatin1StringView("brdr"))) {
            if (FBorder) {
                FBorder->Style = Name.mid(4);
                FBorder->On = FBorder->Style != QLatin1StringView("none");
            }
        } else if (Name == QLatin1StringView("clvertalt") || Name == QLatin1StringView("clvertalc")
                   || Name == QLatin1StringView("clvertalb"))
            FCellDef.VAlign = char(Name.back().unicode());
        else if (Name == QLatin1StringView("clcbpat"))
            FCellDef.Shading = Param;
        else if (Name == QLatin1StringView("clvmgf"))
            FCellDef.VMerge = 'f';
        else if (Name == QLatin1StringView("clvmrg"))
            FCellDef.VMerge = 'm';
        else if (Name == QLatin1StringView("cellx")) {
            FCellDef.Edge = Param;
            FRowDef.Cells.append(FCellDef);
            FCellDef = TRTFCell();
            FBorder = nullptr;
        }
        // Paper, margins and sections.
        else if (Name == QLatin1StringView("paperw"))
            Doc.PaperWidth = Param;
        else if (Name == QLatin1StringView("paperh"))
            Doc.PaperHeight = Param;
        else if (Name == QLatin1StringView("margl"))
            Doc.LeftMargin = Param;
        else if (Name == QLatin1StringView("margr"))
            Doc.RightMargin = Param;
        else if (Name == QLatin1StringView("margt"))
            Doc.TopMargin = Param;
        else if (Name == QLatin1StringView("margb"))
            Doc.BottomMargin = Param;
        else if (Name == QLatin1StringView("sect")) {
            if (FBodyHasText)
                EndPara();
            Doc.Sections.append(TRTFSection());
        } else if (Name == QLatin1StringView("pgwsxn"))
            Section().PaperWidth = Param;
        else if (Name == QLatin1StringView("pghsxn"))
            Section().PaperHeight = Param;
        else if (Name == QLatin1StringView("marglsxn"))
            Section().LeftMargin = Param;
        else if (Name == QLatin1StringView("margrsxn"))
            Section().RightMargin = Param;
        else if (Name == QLatin1StringView("margtsxn"))
            Section().TopMargin = Param;
        else if (Name == QLatin1StringView("margbsxn"))
            Section().BottomMargin = Param;
        else if (Name == QLatin1StringView("headery"))
            Section().HeaderY = Param;
        else if (Name == QLatin1StringView("footery"))
            Section().FooterY = Param;
        else if (Name == QLatin1StringView("lndscpsxn"))
            Section().Landscape = true;
    }

    char FPendingTab = 'l';
    int FColour = 0; // the colour-table entry being read
    int FFont = 0;   // the font-table entry being read
    QString FFontName;
};

} // namespace rtfreader

// The structure of a document or of a fragment.
inline TRTFDocument RTFStructure(const QString& Rtf)
{
    rtfreader::TWalker W;
    W.Walk(Rtf);
    return W.Doc;
}

inline QString RTFVisibleText(const QString& Rtf)
{
    return RTFStructure(Rtf).Text;
}

} // namespace kr::test
