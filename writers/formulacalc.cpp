/*
 * Works out the formulas of a whole workbook in memory and stores each result beside its formula,
 * returning how many could not be worked out. The cells are first copied into flat rows for each
 * sheet; then formulas are parsed into trees, evaluated recursively and remembered, so a cell that
 * another formula needs is worked out on demand, whatever the order of the sheets. Anything
 * unsupported throws TUnknown, which is caught at the formula cell in hand and spreads to the
 * cells that read it; those keep their old results. Spreadsheet errors such as #N/A travel as
 * ordinary values instead. Trees, block values and look-up indexes are kept for the run, so the
 * workbook must not change meanwhile except by the results stored here.
 */
#include "writers/formulacalc.h"

#include "writers/workbook.h"
#include "core/framework/sidebyside.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kr {
namespace formulacalc {

// Rows and columns count from 1, and these are the last valid ones. A reference beyond them is not
// read as a cell by the parser.
constexpr int MaxRow = 1048576;
// The column XFD: 24 * 676 + 6 * 26 + 4 = 16384. It must stay below 32768, since TCellAt keeps a
// column in a signed 16-bit field.
constexpr int MaxCol = 16384;

// Something the calculator does not know: the formula keeps its value.
struct TUnknown
{
};

// Empty is kept apart from the number 0 and from the text "": ISBLANK and the criteria tell them
// apart, while arithmetic reads a blank as 0 and Stored saves it as 0.
enum class TKind { Empty, Number, Text, Boolean, Error };

// Kind says which other field counts, so test it first: an error has Number 0 and would otherwise
// pass for a zero. A Boolean lives in Number as 1 or 0, which lets arithmetic and comparisons use
// it without a conversion.
struct TValue
{
    TKind Kind = TKind::Empty;
    double Number = 0;
    QString Text; // a text, or an error's code ("#N/A")

    static TValue Num(double n) { return {TKind::Number, n, {}}; }
    static TValue Str(const QString& s) { return {TKind::Text, 0, s}; }
    static TValue Bool(bool b) { return {TKind::Boolean, b ? 1.0 : 0.0, {}}; }
    static TValue Err(const char* Code) { return {TKind::Error, 0, ErrorCode(Code)}; }
    // The code's text, made once for each code.
    static QString ErrorCode(const char* Code)
    {
        static const std::array<QString, 7> Codes{
            QStringLiteral("#N/A"),  QStringLiteral("#VALUE!"), QStringLiteral("#REF!"), QStringLiteral("#DIV/0!"),
            QStringLiteral("#NUM!"), QStringLiteral("#NAME?"),  QStringLiteral("#NULL!")};
        for (const QString& c : Codes)
            if (c == QLatin1String(Code))
                return c;
        return QString::fromLatin1(Code);
    }
    bool IsError() const { return Kind == TKind::Error; }
};

struct TArea
{
    // The parser leaves 0 here, as the same tree may serve formulas on several sheets; Eval fills
    // in the real sheet before the area is read.
    int Sheet = 0; // 1-based
    // Both ends belong to the block, so a single cell has Top equal to Bottom and Left equal to
    // Right, and B2:C4 has 4 - 2 + 1 = 3 rows.
    int Top = 1, Left = 1, Bottom = 1, Right = 1;
    int Rows() const { return Bottom - Top + 1; }
    int Cols() const { return Right - Left + 1; }
};

// What an expression gives: a value, a block of cells, or an array.
struct TOperand
{
    // A reference stays an Area until Scalar or Values reads it. This lets SUM tell a text held in
    // a cell (skipped) from one written in the formula (converted), and lets IF or INDEX hand a
    // whole block on to the function around them.
    enum { Value, Area, Array } Type = Value;
    TValue V;
    TArea A;
    int Rows = 0, Cols = 0;
    // Rows * Cols values, row by row: row r, column c (from 0) is at r * Cols + c. Copies of the
    // operand share the vector, so it must not be altered once the operand has been passed on.
    std::shared_ptr<std::vector<TValue>> Items;

    static TOperand Of(const TValue& v)
    {
        TOperand o;
        o.V = v;
        return o;
    }
    static TOperand Ref(const TArea& a)
    {
        TOperand o;
        o.Type = Area;
        o.A = a;
        return o;
    }
};

// ---- Parsing

// An operator as one character: "<>" is '!', "<=" 'l' and ">=" 'g'.
char OperatorCode(QStringView Op)
{
    if (Op == u"<>")
        return '!';
    if (Op == u"<=")
        return 'l';
    if (Op == u">=")
        return 'g';
    return Op.isEmpty() ? 0 : char(Op.at(0).unicode());
}

// The functions the calculator knows, found once when a formula is read.
enum class TFn {
    Unknown, ABS, AND, AVERAGE, AVERAGEIF, CONCAT, CONCATENATE, COUNT, COUNTA, COUNTIF, COUNTIFS, EXACT,
    HLOOKUP, IF, IFERROR, IFNA, INDEX, ISBLANK, ISERR, ISERROR, ISNA, ISNUMBER, ISTEXT, LEFT, LEN, LOWER,
    MATCH, MAX, MID, MIN, N, NOT, OR, RIGHT, ROUND, ROUNDDOWN, ROUNDUP, SUBTOTAL, SUM, SUMIF, SUMIFS,
    SUMPRODUCT, T, TRIM, UPPER, VALUE, VLOOKUP,
};

// Expects the name in capitals and without a prefix, as Primary prepares it. An unknown name is
// not a parse error: Call throws when it is reached, so =IF(TRUE,1,FOO()) still gives 1, because
// the branch with FOO is not evaluated.
TFn FunctionNamed(const QString& Name)
{
    static const QHash<QString, TFn> Names = [] {
        QHash<QString, TFn> h;
        const std::pair<const char*, TFn> Known[] = {
            {"ABS", TFn::ABS}, {"AND", TFn::AND}, {"AVERAGE", TFn::AVERAGE}, {"AVERAGEIF", TFn::AVERAGEIF},
            {"CONCAT", TFn::CONCAT}, {"CONCATENATE", TFn::CONCATENATE}, {"COUNT", TFn::COUNT},
            {"COUNTA", TFn::COUNTA}, {"COUNTIF", TFn::COUNTIF}, {"COUNTIFS", TFn::COUNTIFS},
            {"EXACT", TFn::EXACT}, {"HLOOKUP", TFn::HLOOKUP}, {"IF", TFn::IF}, {"IFERROR", TFn::IFERROR},
            {"IFNA", TFn::IFNA}, {"INDEX", TFn::INDEX}, {"ISBLANK", TFn::ISBLANK}, {"ISERR", TFn::ISERR},
            {"ISERROR", TFn::ISERROR}, {"ISNA", TFn::ISNA}, {"ISNUMBER", TFn::ISNUMBER},
            {"ISTEXT", TFn::ISTEXT}, {"LEFT", TFn::LEFT}, {"LEN", TFn::LEN}, {"LOWER", TFn::LOWER},
            {"MATCH", TFn::MATCH}, {"MAX", TFn::MAX}, {"MID", TFn::MID}, {"MIN", TFn::MIN}, {"N", TFn::N},
            {"NOT", TFn::NOT}, {"OR", TFn::OR}, {"RIGHT", TFn::RIGHT}, {"ROUND", TFn::ROUND},
            {"ROUNDDOWN", TFn::ROUNDDOWN}, {"ROUNDUP", TFn::ROUNDUP}, {"SUBTOTAL", TFn::SUBTOTAL},
            {"SUM", TFn::SUM}, {"SUMIF", TFn::SUMIF}, {"SUMIFS", TFn::SUMIFS},
            {"SUMPRODUCT", TFn::SUMPRODUCT}, {"T", TFn::T}, {"TRIM", TFn::TRIM}, {"UPPER", TFn::UPPER},
            {"VALUE", TFn::VALUE}, {"VLOOKUP", TFn::VLOOKUP},
        };
        for (const auto& [Name, f] : Known)
            h.insert(QString::fromLatin1(Name), f);
        return h;
    }();
    return Names.value(Name, TFn::Unknown);
}

enum class TNodeKind { Number, Text, Boolean, Error, Cell, Name, Table, Call, Negate, Percent, Binary, Missing };

struct TNode
{
    TNodeKind Kind = TNodeKind::Missing;
    double Number = 0;
    QString Text; // a text, a name, a function, an operator, a sheet
    // A reference: its block (whole columns and rows spelt out), and for a
    // table its name, item and columns.
    TArea Area;
    // Both empty means the full width of the table; Column2 empty means the single column Column1.
    // The two may come in either order, as TableReference sorts the positions found.
    QString Column1, Column2;
    enum TItem { Data, All, Headers, Totals, ThisRow } Item = Data;
    TFn Function = TFn::Unknown; // of a call
    std::vector<std::unique_ptr<TNode>> Args;
    // What a table reference or a name was found to stand for, kept for
    // the other cells of a column that share the formula.
    mutable const void* Table = nullptr;
    // For a table reference these are the first and last sheet columns found; for a cell reference
    // with a sheet name Right holds the sheet's number. In both uses 0 means "not looked up yet",
    // which works because columns and sheets count from 1.
    mutable int Left = 0, Right = 0;
    // Set together with NameArea once a name is known to stand for a block; later cells that share
    // the formula then skip the look-up of the name.
    mutable bool HasArea = false;
    mutable TArea NameArea;
};
using TNodePtr = std::unique_ptr<TNode>;

class TParser
{
public:
    // Keeps a reference to the text, not a copy, so the string must outlive the parser. The
    // leading "=" is optional, which lets the text behind a defined name go through the same
    // parser.
    explicit TParser(const QString& Formula) : s(Formula), p(Formula.startsWith(u'=') ? 1 : 0) {}

    // The whole text has to be used up. Leftovers, such as the second reference in "A1 B1", make
    // the formula unknown instead of being dropped, which would give a wrong result.
    TNodePtr Parse()
    {
        TNodePtr n = Comparison();
        Blanks();
        if (p != s.size())
            throw TUnknown();
        return n;
    }

private:
    const QString& s;
    qsizetype p;

    // Past the end this gives a null character, which equals none of the characters tested for, so
    // callers can look ahead without checking the length.
    QChar At(qsizetype i = 0) const { return p + i < s.size() ? s.at(p + i) : QChar(); }
    void Blanks()
    {
        while (p < s.size() && (s.at(p) == u' ' || s.at(p) == u'\n' || s.at(p) == u'\r'))
            ++p;
    }
    // Blanks are skipped even when the operator is not found, so p may move on a false result.
    // This does no harm to the callers, as blanks carry no meaning between tokens here.
    bool Take(QStringView Op)
    {
        Blanks();
        if (QStringView(s).mid(p).startsWith(Op)) {
            p += Op.size();
            return true;
        }
        return false;
    }
    static TNodePtr Make(TNodeKind k, const QString& Text = {})
    {
        auto n = std::make_unique<TNode>();
        n->Kind = k;
        n->Text = Text;
        return n;
    }
    static TNodePtr Binary(const QString& Op, TNodePtr l, TNodePtr r)
    {
        TNodePtr n = Make(TNodeKind::Binary, Op);
        // Eval reads the operator back from Number with a cast to char; Text keeps its spelling.
        n->Number = OperatorCode(Op);
        n->Args.push_back(std::move(l));
        n->Args.push_back(std::move(r));
        return n;
    }

    // The levels run from loosest to tightest: comparison, "&", "+ -", "* /", "^", then signs and
    // percent. Each level reads its operands from the next tighter one and loops, which groups
    // equal operators from the left: 10-4-3 is (10-4)-3 = 3, not 9.
    TNodePtr Comparison()
    {
        TNodePtr l = Concatenation();
        for (;;) {
            QString Op;
            // The two-character operators come first. Were "<" tried before "<=", the "=" would be
            // left over and the right-hand operand would fail to parse.
            for (const char16_t* o : {u"<=", u">=", u"<>", u"=", u"<", u">"})
                if (Take(QStringView(o))) {
                    Op = QString::fromUtf16(o);
                    break;
                }
            if (Op.isEmpty())
                return l;
            l = Binary(Op, std::move(l), Concatenation());
        }
    }
    TNodePtr Concatenation()
    {
        TNodePtr l = Additive();
        while (Take(u"&"))
            l = Binary(QStringLiteral("&"), std::move(l), Additive());
        return l;
    }
    TNodePtr Additive()
    {
        TNodePtr l = Multiplicative();
        for (;;) {
            if (Take(u"+"))
                l = Binary(QStringLiteral("+"), std::move(l), Multiplicative());
            else if (Take(u"-"))
                l = Binary(QStringLiteral("-"), std::move(l), Multiplicative());
            else
                return l;
        }
    }
    TNodePtr Multiplicative()
    {
        TNodePtr l = Power();
        for (;;) {
            if (Take(u"*"))
                l = Binary(QStringLiteral("*"), std::move(l), Power());
            else if (Take(u"/"))
                l = Binary(QStringLiteral("/"), std::move(l), Power());
            else
                return l;
        }
    }
    // A sign binds tighter than the power, as in spreadsheets: -2^2 is read as (-2)^2 = 4. Powers
    // also group from the left, so 2^3^2 is (2^3)^2 = 64.
    TNodePtr Power()
    {
        TNodePtr l = Unary();
        while (Take(u"^"))
            l = Binary(QStringLiteral("^"), std::move(l), Unary());
        return l;
    }
    // Percent signs are taken before the minus wraps the result: -50% becomes Negate(Percent(50)),
    // which is -0.5. A leading plus leaves no node, since it does not change the value.
    TNodePtr Unary()
    {
        if (Take(u"-")) {
            TNodePtr n = Make(TNodeKind::Negate);
            n->Args.push_back(Unary());
            return n;
        }
        if (Take(u"+"))
            return Unary();
        TNodePtr n = Primary();
        while (Take(u"%")) {
            TNodePtr q = Make(TNodeKind::Percent);
            q->Args.push_back(std::move(n));
            n = std::move(q);
        }
        return n;
    }

    // A digit and a dot count as name characters, so the tests after a reference reject a match
    // that is only the start of a longer word.
    static bool NameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'\\'; }

    // A column's letters and a row's digits, each with an optional "$".
    bool CellAt(qsizetype& q, int& Row, int& Col) const
    {
        qsizetype i = q;
        if (i < s.size() && s.at(i) == u'$')
            ++i;
        int c = 0, Letters = 0;
        // Up to four letters are read although three are the limit, so that a longer word is seen
        // to be too long and refused. The letters are digits in base 26 from A = 1: "AB" is 1 * 26
        // + 2 = 28.
        while (i < s.size() && s.at(i).isLetter() && s.at(i).unicode() < 128 && Letters < 4) {
            c = c * 26 + (s.at(i).toUpper().unicode() - 'A' + 1);
            ++i;
            ++Letters;
        }
        if (Letters == 0 || Letters > 3)
            return false;
        if (i < s.size() && s.at(i) == u'$')
            ++i;
        int r = 0, Digits = 0;
        // Stopping after eight digits keeps r at 99999999 or less, well inside an int, while still
        // reading enough to see that a row is past MaxRow.
        while (i < s.size() && s.at(i).isDigit() && Digits < 8) {
            r = r * 10 + s.at(i).digitValue();
            ++i;
            ++Digits;
        }
        if (Digits == 0 || r < 1 || r > MaxRow || c > MaxCol)
            return false;
        // What follows decides whether this was a cell at all: "LOG10(" is a function call, "A1B"
        // a name and "T1[" a table reference, though each begins like a cell.
        if (i < s.size() && (NameChar(s.at(i)) || s.at(i) == u'(' || s.at(i) == u'['))
            return false;
        Row = r;
        Col = c;
        q = i;
        return true;
    }
    bool ColumnAt(qsizetype& q, int& Col) const
    {
        qsizetype i = q;
        if (i < s.size() && s.at(i) == u'$')
            ++i;
        int c = 0, Letters = 0;
        while (i < s.size() && s.at(i).isLetter() && s.at(i).unicode() < 128 && Letters < 4) {
            c = c * 26 + (s.at(i).toUpper().unicode() - 'A' + 1);
            ++i;
            ++Letters;
        }
        // A digit after the letters is a name character, so "A1" is not taken for column A. The
        // caller still has to see a ":" before it treats the letters as a whole column.
        if (Letters == 0 || Letters > 3 || c > MaxCol || (i < s.size() && NameChar(s.at(i))))
            return false;
        Col = c;
        q = i;
        return true;
    }
    bool RowAt(qsizetype& q, int& Row) const
    {
        qsizetype i = q;
        if (i < s.size() && s.at(i) == u'$')
            ++i;
        int r = 0, Digits = 0;
        while (i < s.size() && s.at(i).isDigit() && Digits < 8) {
            r = r * 10 + s.at(i).digitValue();
            ++i;
            ++Digits;
        }
        if (Digits == 0 || r < 1 || r > MaxRow || (i < s.size() && NameChar(s.at(i))))
            return false;
        Row = r;
        q = i;
        return true;
    }

    // A reference on Sheet (empty: the formula's own) at p: a cell or a
    // block, whole columns or whole rows.
    TNodePtr Reference(const QString& Sheet)
    {
        qsizetype q = p;
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        TNodePtr n = Make(TNodeKind::Cell, Sheet);
        if (CellAt(q, r1, c1)) {
            n->Area = {0, r1, c1, r1, c1};
            // When no cell follows the colon, p stays in front of it. No rule of this parser takes
            // a lone ":", so a computed range end makes the formula unknown.
            if (q < s.size() && s.at(q) == u':') {
                qsizetype e = q + 1;
                if (CellAt(e, r2, c2)) {
                    // The corners may be written in any order; the smaller row and column become
                    // the top left, so B5:A1 is stored as A1:B5 and the row and column counts stay
                    // positive.
                    n->Area = {0, std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
                    q = e;
                }
            }
            p = q;
            return n;
        }
        q = p;
        if (ColumnAt(q, c1) && q < s.size() && s.at(q) == u':') {
            qsizetype e = q + 1;
            if (ColumnAt(e, c2)) {
                n->Area = {0, 1, std::min(c1, c2), MaxRow, std::max(c1, c2)};
                p = e;
                return n;
            }
        }
        q = p;
        if (RowAt(q, r1) && q < s.size() && s.at(q) == u':') {
            qsizetype e = q + 1;
            if (RowAt(e, r2)) {
                n->Area = {0, std::min(r1, r2), 1, std::max(r1, r2), MaxCol};
                p = e;
                return n;
            }
        }
        return nullptr;
    }

    // The inside of "[...]" of a table reference, p just past the "[".
    void TableSpecifier(TNode& n)
    {
        const auto Bracketed = [&]() {
            // One name in brackets, p past its "[": the escapes "'" undone.
            QString Name;
            while (p < s.size() && s.at(p) != u']') {
                if (s.at(p) == u'\'' && p + 1 < s.size())
                    ++p;
                Name += s.at(p++);
            }
            if (p >= s.size())
                throw TUnknown();
            ++p;
            return Name;
        };
        // Returns false for a text that is none of the five items; the caller then takes that text
        // as a column name. Case and outer blanks do not matter.
        const auto Item = [&](const QString& Name) {
            const QString k = Name.trimmed().toLower();
            if (k == u"#this row")
                n.Item = TNode::ThisRow;
            else if (k == u"#all")
                n.Item = TNode::All;
            else if (k == u"#headers")
                n.Item = TNode::Headers;
            else if (k == u"#totals")
                n.Item = TNode::Totals;
            else if (k == u"#data")
                n.Item = TNode::Data;
            else
                return false;
            return true;
        };
        Blanks();
        if (At() != u'[') {
            // A single column, "@Column" or a single item.
            QString Name = Bracketed();
            if (Name.startsWith(u'@')) {
                n.Item = TNode::ThisRow;
                Name = Name.mid(1);
            }
            // Item has already been set where the text is an item, and the columns then stay
            // empty, which means the table's full width.
            if (!Item(Name))
                n.Column1 = Name;
            return;
        }
        // "[[#This Row],[A]:[B]]", "[@[A]]" and the like.
        for (;;) {
            Blanks();
            if (At() == u'@') {
                n.Item = TNode::ThisRow;
                ++p;
                continue;
            }
            if (At() != u'[')
                throw TUnknown();
            ++p;
            const QString Name = Bracketed();
            if (!Item(Name)) {
                if (n.Column1.isEmpty())
                    n.Column1 = Name;
                else
                    n.Column2 = Name;
            }
            Blanks();
            if (At() == u',' || At() == u':') {
                ++p;
                continue;
            }
            if (At() == u']') {
                ++p;
                return;
            }
            throw TUnknown();
        }
    }

    // The text between a quote at p and its closing quote, a doubled quote
    // standing for one; p moves past the closing quote.
    QString Quoted(QChar Quote)
    {
        QString Text;
        ++p;
        for (;;) {
            if (p >= s.size())
                throw TUnknown();
            if (s.at(p) == Quote) {
                if (At(1) == Quote) {
                    Text += Quote;
                    p += 2;
                    continue;
                }
                ++p;
                return Text;
            }
            Text += s.at(p++);
        }
    }

    TNodePtr Primary()
    {
        Blanks();
        if (p >= s.size())
            throw TUnknown();
        // The first character picks the reading. Within a branch the order matters too: a
        // reference is tried before a number, and a word is checked for "!" and "(" before it is
        // tried as a cell.
        const QChar c = At();
        if (c == u'(') {
            ++p;
            TNodePtr n = Comparison();
            if (!Take(u")"))
                throw TUnknown();
            return n;
        }
        if (c == u'"')
            return Make(TNodeKind::Text, Quoted(u'"'));
        if (c == u'#') {
            for (const char* e : {"#N/A", "#VALUE!", "#REF!", "#DIV/0!", "#NUM!", "#NAME?", "#NULL!"})
                if (QStringView(s).mid(p).startsWith(QLatin1String(e))) {
                    p += qsizetype(strlen(e));
                    return Make(TNodeKind::Error, QString::fromLatin1(e));
                }
            throw TUnknown();
        }
        if (c.isDigit() || (c == u'.' && At(1).isDigit())) {
            // A number, unless it begins a block of whole rows ("3:5").
            if (TNodePtr r = Reference(QString()))
                return r;
            qsizetype q = p;
            while (q < s.size() && (s.at(q).isDigit() || s.at(q) == u'.'))
                ++q;
            if (q < s.size() && (s.at(q) == u'E' || s.at(q) == u'e')) {
                qsizetype e = q + 1;
                if (e < s.size() && (s.at(e) == u'+' || s.at(e) == u'-'))
                    ++e;
                // The exponent is taken only when a digit follows it. In "1E" the number ends
                // before the E, which is then left over and fails the parse.
                if (e < s.size() && s.at(e).isDigit()) {
                    q = e;
                    while (q < s.size() && s.at(q).isDigit())
                        ++q;
                }
            }
            bool Ok = false;
            TNodePtr n = Make(TNodeKind::Number);
            n->Number = s.mid(p, q - p).toDouble(&Ok);
            if (!Ok)
                throw TUnknown();
            p = q;
            return n;
        }
        if (c == u'[') {
            // A table reference inside its own table: "[Column]".
            ++p;
            TNodePtr n = Make(TNodeKind::Table);
            TableSpecifier(*n);
            return n;
        }
        if (c == u'\'') {
            // 'Sheet name'!reference
            const QString Sheet = Quoted(u'\'');
            if (!Take(u"!"))
                throw TUnknown();
            if (TNodePtr r = Reference(Sheet))
                return r;
            throw TUnknown();
        }
        if (c == u'$')
            if (TNodePtr r = Reference(QString()))
                return r;
        if (c.isLetter() || c == u'_' || c == u'\\') {
            qsizetype q = p;
            while (q < s.size() && NameChar(s.at(q)))
                ++q;
            const QString Word = s.mid(p, q - p);
            // This test has to come before Reference: in Q1!A1 the sheet's name itself looks like
            // a cell, and would be read as column Q, row 1.
            if (q < s.size() && s.at(q) == u'!') {
                p = q + 1;
                if (TNodePtr r = Reference(Word))
                    return r;
                throw TUnknown();
            }
            if (q < s.size() && s.at(q) == u'(') {
                p = q + 1;
                TNodePtr n = Make(TNodeKind::Call, Word.toUpper());
                // Files store newer functions with this six-character prefix, so _xlfn.CONCAT is
                // looked up as CONCAT.
                if (n->Text.startsWith(u"_XLFN."))
                    n->Text = n->Text.mid(6);
                n->Function = FunctionNamed(n->Text);
                Blanks();
                // Without this early exit "F()" would get one Missing argument from the loop below
                // instead of none, and the functions that count their arguments would see a
                // different call.
                if (At() == u')') {
                    ++p;
                    return n;
                }
                // An argument left out still takes its place as a Missing node, so the later ones
                // keep their positions: IF(A1,,3) has three arguments and F(1,) has two. Missing
                // lets IF and VLOOKUP tell an omitted value from a blank cell.
                for (;;) {
                    Blanks();
                    if (At() == u',' || At() == u')')
                        n->Args.push_back(Make(TNodeKind::Missing));
                    else
                        n->Args.push_back(Comparison());
                    if (Take(u","))
                        continue;
                    if (Take(u")"))
                        return n;
                    throw TUnknown();
                }
            }
            // A word that looks like a cell but lies past the sheet, such as XFE1 (column 16385),
            // is refused here and goes on as a table or a name.
            if (TNodePtr r = Reference(QString()))
                return r;
            p = q;
            if (At() == u'[') {
                ++p;
                TNodePtr n = Make(TNodeKind::Table);
                n->Text = Word;
                TableSpecifier(*n);
                return n;
            }
            if (Word.compare(u"TRUE", Qt::CaseInsensitive) == 0 || Word.compare(u"FALSE", Qt::CaseInsensitive) == 0) {
                TNodePtr n = Make(TNodeKind::Boolean);
                n->Number = Word.compare(u"TRUE", Qt::CaseInsensitive) == 0 ? 1 : 0;
                return n;
            }
            return Make(TNodeKind::Name, Word);
        }
        throw TUnknown();
    }
};

// ---- Values

QString NumberText(double n)
{
    // Catches negative zero as well, which would otherwise be written "-0".
    if (n == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide the binary rounding error: 0.1 + 0.2 becomes "0.3", not
    // 0.30000000000000004.
    QString t = QString::number(n, 'g', 15);
    if (t.contains(u'e')) {
        // "1e+20" as "1E+20".
        t.replace(u'e', u'E');
    }
    return t;
}

std::optional<double> TextNumber(const QString& Text)
{
    const QString t = Text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool Ok = false;
    const double n = t.toDouble(&Ok);
    if (Ok && std::isfinite(n))
        return n;
    return std::nullopt;
}

// Text compared as the spreadsheet does: without regard to case.
int CompareText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); }

// Wildcards of a criterion: "*" any run, "?" one character, "~" escapes.
bool WildMatch(QStringView Pattern, QStringView Text)
{
    // Star is the pattern position after the last "*" met and Mark the text position where its run
    // now ends. On a mismatch the run grows by one character and matching resumes after the star.
    // "a*c" against "abcc": b fails, the first c matches too early with text left over, the run
    // grows to "bc" and the last c ends the match.
    qsizetype p = 0, t = 0, Star = -1, Mark = 0;
    const auto Lower = [](QChar c) { return c.toLower(); };
    while (t < Text.size()) {
        // A "~" makes the next character literal, so "~*" matches only a star. A "~" at the very
        // end has nothing to escape and is compared as itself.
        if (p < Pattern.size() && Pattern.at(p) == u'~' && p + 1 < Pattern.size()) {
            if (Lower(Pattern.at(p + 1)) == Lower(Text.at(t))) {
                p += 2;
                ++t;
                continue;
            }
        } else if (p < Pattern.size() && Pattern.at(p) == u'*') {
            Star = ++p;
            Mark = t;
            continue;
        } else if (p < Pattern.size() && (Pattern.at(p) == u'?' || Lower(Pattern.at(p)) == Lower(Text.at(t)))) {
            ++p;
            ++t;
            continue;
        }
        if (Star < 0)
            return false;
        p = Star;
        t = ++Mark;
    }
    // The text is used up here; stars still left in the pattern can stand for an empty run,
    // anything else means no match.
    while (p < Pattern.size() && Pattern.at(p) == u'*')
        ++p;
    return p == Pattern.size();
}

// A criterion of SUMIF, SUMIFS, COUNTIF and COUNTIFS.
class TCriterion
{
public:
    explicit TCriterion(const TValue& c)
    {
        // A number or Boolean is tested for equality as it is. Texts are split below into an
        // operator and an operand: ">=10" gives ">=" and the number 10, "ab*" gives "=" and a
        // pattern.
        if (c.Kind == TKind::Number || c.Kind == TKind::Boolean) {
            Op = QStringLiteral("=");
            Number = c.Number;
            IsNumber = true;
            Boolean = c.Kind == TKind::Boolean;
            return;
        }
        QString t = c.Kind == TKind::Text ? c.Text : QString();
        // Longer operators first, so that "<>5" is not read as "<" with the text ">5". With no
        // operator in front the test is for equality.
        for (const char16_t* o : {u"<=", u">=", u"<>", u"=", u"<", u">"})
            if (t.startsWith(QStringView(o))) {
                Op = QString::fromUtf16(o);
                t = t.mid(Op.size());
                break;
            }
        if (Op.isEmpty())
            Op = QStringLiteral("=");
        Text = t;
        if (const auto n = TextNumber(t)) {
            IsNumber = true;
            Number = *n;
        }
        Wild = t.contains(u'*') || t.contains(u'?') || t.contains(u'~');
    }

    bool Matches(const TValue& v) const
    {
        if (v.IsError())
            return false;
        // Nothing after the operator asks about blanks: "=" matches empty cells and empty texts,
        // "<>" matches the rest, and an ordering operator matches nothing.
        if (!IsNumber && Text.isEmpty()) {
            const bool Blank = v.Kind == TKind::Empty || (v.Kind == TKind::Text && v.Text.isEmpty());
            return Op == u"=" ? Blank : Op == u"<>" ? !Blank : false;
        }
        if (IsNumber && (v.Kind == TKind::Number || (v.Kind == TKind::Boolean) == Boolean)) {
            if (v.Kind == TKind::Number && !Boolean)
                return Compare(v.Number < Number ? -1 : v.Number > Number ? 1 : 0);
            if (v.Kind == TKind::Boolean && Boolean)
                return Compare(v.Number < Number ? -1 : v.Number > Number ? 1 : 0);
        }
        // A numeric criterion also accepts a cell whose text reads as that number: "=5" matches
        // the text "5" but not " 5", as outer blanks rule it out. Ordering operators do not reach
        // into texts, so ">5" skips the text "7".
        if (IsNumber && v.Kind == TKind::Text && !Boolean && (Op == u"=" || Op == u"<>")) {
            const auto n = TextNumber(v.Text);
            const bool Same = n && *n == Number && v.Text.trimmed() == v.Text;
            return Op == u"=" ? Same : !Same;
        }
        if (v.Kind == TKind::Text && !IsNumber) {
            // Wildcards apply to equality and its opposite; with an ordering operator "*" and "?"
            // are compared as plain characters.
            if (Op == u"=" || Op == u"<>") {
                const bool Same = Wild ? WildMatch(Text, v.Text) : CompareText(v.Text, Text) == 0;
                return Op == u"=" ? Same : !Same;
            }
            return Compare(CompareText(v.Text, Text));
        }
        // Different kinds: only "<>" matches.
        return Op == u"<>";
    }

private:
    bool Compare(int c) const
    {
        if (Op == u"=")
            return c == 0;
        if (Op == u"<>")
            return c != 0;
        if (Op == u"<")
            return c < 0;
        if (Op == u">")
            return c > 0;
        if (Op == u"<=")
            return c <= 0;
        return c >= 0;
    }
    QString Op, Text;
    double Number = 0;
    bool IsNumber = false, Boolean = false, Wild = false;
};

// ---- The calculator

// The first position of each key of a look-up's block: texts without
// regard to case, numbers, Booleans; blanks and errors match nothing.
class TIndex
{
public:
    // Positions must be added in rising order. A key already present is kept, so Find gives the
    // first match, as a scan from the top would.
    void Add(const TValue& v, int At)
    {
        switch (v.Kind) {
        case TKind::Text: {
            // Lower-cased here and in Find alike; changing one without the other would lose
            // matches that differ in case.
            const QString k = v.Text.toLower();
            if (!FTexts.contains(k))
                FTexts.insert(k, At);
            break;
        }
        case TKind::Number:
            if (!FNumbers.contains(v.Number))
                FNumbers.insert(v.Number, At);
            break;
        case TKind::Boolean:
            if (FBooleans[v.Number != 0] < 0)
                FBooleans[v.Number != 0] = At;
            break;
        case TKind::Empty:
        case TKind::Error:
            break;
        }
    }
    int Find(const TValue& Key) const
    {
        switch (Key.Kind) {
        case TKind::Text:
            return FTexts.value(Key.Text.toLower(), -1);
        case TKind::Number:
            return FNumbers.value(Key.Number, -1);
        case TKind::Boolean:
            return FBooleans[Key.Number != 0];
        case TKind::Empty:
        case TKind::Error:
            break;
        }
        return -1;
    }

private:
    QHash<QString, int> FTexts;
    QHash<double, int> FNumbers;
    int FBooleans[2] = {-1, -1};
};

// One object serves one run: the constructor takes a snapshot and Run works on it. The snapshot
// points to the workbook's own cells and tables, so these must stay in place while the object
// lives. Reading is split among threads, but evaluation runs on one, as the memos and caches have
// no locks.
class TCalculator
{
public:
    explicit TCalculator(TWorkbook& Book) : FBook(Book)
    {
        // Each sheet's cells row by row, in column order, with what a
        // reference reads of a value (its kind and number) and a formula's
        // cached result beside it; each formula numbered for its value.
        // Large sheets are read in blocks of rows side by side: once to
        // count, once to fill each block's own place.
        struct TBlock
        {
            int Sheet;
            std::map<std::pair<int, int>, TXLCell>::iterator From, To;
            size_t Cells = 0, Formulas = 0; // counted, then where they go
            int Rows = 0, Cols = 0;
        };
        std::vector<TBlock> Blocks;
        constexpr size_t BlockCells = size_t(1) << 16;
        const int Threads = std::clamp(UsableCores(), 1, 8);
        for (int i = 1; i <= Book.SheetCount(); ++i) {
            FSheetIndex.insert(Book.Sheet(i).Name().toLower(), i);
            // Tables are found by lower-cased name over the whole workbook. TableReference keeps
            // pointers to the entries of this hash, so nothing may be inserted after the
            // constructor.
            for (const TXLTable& t : Book.Sheet(i).Tables())
                FTables.insert(t.Name.toLower(), {i, &t});
            auto& Cells = const_cast<std::map<std::pair<int, int>, TXLCell>&>(Book.Sheet(i).Cells());
            // Cells beyond the sheet's last row or column cannot be
            // referred to (nor saved).
            const int LastRow = Cells.empty() ? 0 : std::clamp(Cells.rbegin()->first.first, 0, MaxRow);
            TSheetCells& Sheet = FSheets.emplace_back();
            // Rows 0 to LastRow need one start each and one more entry closes the last row, hence
            // LastRow + 2. An empty sheet gets two zeros, and CellAt finds row 0 empty.
            Sheet.RowStart.assign(size_t(LastRow) + 2, 0);
            // A sheet with fewer than 2 * 65536 = 131072 cells is read as one block; a larger one
            // is cut into twice as many blocks as threads, which evens out rows of unequal length.
            const int Count = Cells.size() < 2 * BlockCells ? 1 : Threads * 2;
            auto From = Cells.begin();
            for (int k = 1; k <= Count; ++k) {
                // Cuts fall at row starts: with LastRow 99999 and 8 blocks the first ends at
                // {12500, INT_MIN} and holds rows 0 to 12499. The product is taken in 64 bits, as
                // the multiplication comes before the division.
                const auto To = k == Count ? Cells.end()
                                           : Cells.lower_bound({int(int64_t(LastRow + 1) * k / Count), INT_MIN});
                Blocks.push_back({i, From, To});
                From = To;
            }
        }
        const auto Read = [&](TBlock& b, bool Fill) {
            TSheetCells& Sheet = FSheets[size_t(b.Sheet - 1)];
            TCellAt* Out = Fill ? Sheet.Cells.get() + b.Cells : nullptr;
            size_t Formula = b.Formulas;
            size_t Cells = 0, Formulas = 0;
            for (auto It = b.From; It != b.To; ++It) {
                const auto& [At, Cell] = *It;
                // Both passes have to leave out the same cells, since the first one's counts size
                // the arrays that the second fills without checking the space.
                if (At.first < 0 || At.first > MaxRow || At.second < 0 || At.second > MaxCol)
                    continue;
                const TXLValueKind Kind = Cell.Value.Kind();
                ++Cells;
                Formulas += Kind == TXLValueKind::Formula;
                if (!Fill)
                    continue;
                b.Rows = std::max(b.Rows, At.first);
                b.Cols = std::max(b.Cols, At.second);
                TCellAt c{&It->second, Cell.Value.Number(), -1, int16_t(At.second), uint8_t(Kind)};
                if (Kind == TXLValueKind::Formula) {
                    // The formula's number is its index into FMemo; plain values keep -1. Blocks
                    // have their own ranges of numbers, so threads write to separate memos.
                    c.Formula = int32_t(Formula);
                    const TXLValue& Result = Cell.Value.Result();
                    const QString& Text = Cell.Value.Text();
                    // Builds the memo in raw memory that Allocate provided. The old result's kind
                    // and number are copied so that Store can later compare without reading the
                    // cell; the text is kept as a bare pointer, owned by the cell.
                    new (&FMemo[Formula++]) TMemo{TState::NotYet, uint8_t(Result.Kind()), int32_t(Text.size()), Result.Number(),
                                                  Text.constData(), {}};
                }
                *Out++ = c;
                // Blocks hold whole rows: no other writes this row's count.
                ++Sheet.RowStart[size_t(At.first) + 1];
            }
            if (!Fill) {
                b.Cells = Cells;
                b.Formulas = Formulas;
            }
        };
        const auto Side = [&](bool Fill) {
            RunSideBySide(Blocks.size(), Threads, [&](size_t k) { Read(Blocks[k], Fill); });
        };
        // The counting pass must finish before any place is given out, and the places must be set
        // before the filling pass.
        Side(false);
        // Each block's place among its sheet's cells and the formulas.
        size_t Formulas = 0;
        std::vector<size_t> SheetCells(FSheets.size(), 0);
        // Running totals turn counts into starts. Two blocks of one sheet with 5 and 7 cells start
        // at 0 and 5; with 2 and 3 formulas, theirs start at 0 and 2. Cells are counted anew for
        // each sheet, while formulas are numbered through the whole workbook.
        for (TBlock& b : Blocks) {
            const size_t c = b.Cells, f = b.Formulas;
            b.Cells = SheetCells[size_t(b.Sheet - 1)];
            b.Formulas = Formulas;
            SheetCells[size_t(b.Sheet - 1)] += c;
            Formulas += f;
        }
        // The entries start out unset and are filled by the second pass, one for each cell
        // counted. A sheet without cells still gets one spare entry, so that its pointer is valid;
        // its row starts keep that entry from being read.
        for (size_t s = 0; s < FSheets.size(); ++s)
            FSheets[s].Cells.reset(new TCellAt[std::max<size_t>(SheetCells[s], 1)]);
        FMemo.Allocate(Formulas);
        Side(true);
        // From here on the destructor may destroy the memos. Were it to do so before the filling
        // pass was complete, it would run on memory where none had been built.
        FMemo.Constructed();
        FExtent.assign(FSheets.size(), {0, 0});
        for (const TBlock& b : Blocks) {
            auto& [Rows, Cols] = FExtent[size_t(b.Sheet - 1)];
            Rows = std::max(Rows, b.Rows);
            Cols = std::max(Cols, b.Cols);
        }
        // The filling pass left row r's count in RowStart[r + 1]; summing makes them starts. Two
        // cells in row 1 and three in row 2 leave {0, 0, 2, 3}, which becomes {0, 0, 2, 5}: row 1
        // is 0 to 2 and row 2 is 2 to 5.
        for (TSheetCells& Sheet : FSheets)
            for (size_t r = 1; r < Sheet.RowStart.size(); ++r)
                Sheet.RowStart[r] += Sheet.RowStart[r - 1];
    }

    // Visits the formulas sheet by sheet and row by row. One that was already needed by an earlier
    // formula comes back from its memo, but its cell is written only when its own turn comes.
    // Formulas read each other through the memos, so writing results does not affect later ones.
    int Run()
    {
        int Failed = 0;
        for (size_t s = 0; s < FSheets.size(); ++s) {
            const TSheetCells& Sheet = FSheets[s];
            for (size_t r = 0; r + 1 < Sheet.RowStart.size(); ++r)
                for (size_t i = Sheet.RowStart[r]; i < Sheet.RowStart[r + 1]; ++i) {
                    const TCellAt& c = Sheet.Cells[i];
                    if (c.Formula < 0)
                        continue;
                    const TValue* v = Formula(int(s) + 1, int(r), c);
                    // A formula that could not be worked out is counted and its cell is not
                    // touched, so it keeps the result it had.
                    if (!v) {
                        ++Failed;
                        continue;
                    }
                    Store(*c.Cell, FMemo[size_t(c.Formula)], *v);
                }
        }
        return Failed;
    }

private:
    struct TTableAt
    {
        int Sheet;
        const TXLTable* Table;
    };
    struct TContext
    {
        int Sheet, Row, Col;
    };
    // A cell of a row: the cell, its value's number, its formula's number
    // (-1 for a value), its column and its value's kind; small, as there
    // is one for every cell of the workbook.
    struct TCellAt
    {
        TXLCell* Cell;
        double Number;
        int32_t Formula;
        int16_t Col;
        uint8_t Kind; // a TXLValueKind
        TXLValueKind ValueKind() const { return TXLValueKind(Kind); }
    };
    static_assert(sizeof(TCellAt) == 24);
    // A sheet's cells, row after row; row r's are from RowStart[r] to
    // RowStart[r + 1].
    struct TSheetCells
    {
        std::unique_ptr<TCellAt[]> Cells;
        std::vector<size_t> RowStart;
    };
    // Busy marks a formula whose evaluation is still open further up the call stack; meeting it
    // again means the formula depends on itself.
    enum class TState : uint8_t { NotYet, Busy, Done, Failed };
    struct TMemo
    {
        TState State = TState::NotYet;
        // The formula's cached result as the cell held it: its kind and
        // number; where the formula's text is stored and its length.
        uint8_t Result = uint8_t(TXLValueKind::Empty); // a TXLValueKind
        int32_t TextSize = 0;
        double ResultNumber = 0;
        // Not owned: it is compared by address to recognise a shared formula text, not read
        // through.
        const QChar* Text = nullptr;
        TValue Value;
        TXLValueKind ResultKind() const { return TXLValueKind(Result); }
    };
    static_assert(sizeof(TMemo) == 64);
    // The formulas' memos, one for each formula cell in the order of the
    // sheets' cells, made in place by the blocks that read them.
    class TMemos
    {
    public:
        TMemos() = default;
        TMemos(const TMemos&) = delete;
        TMemos& operator=(const TMemos&) = delete;
        // Items are destroyed only once all were built, but the raw block is released in either
        // case; deleting null is allowed, so an object without an allocation is fine too.
        ~TMemos()
        {
            if (FConstructed)
                std::destroy_n(FItems, FCount);
            ::operator delete(FItems);
        }
        void Allocate(size_t Count)
        {
            // Room for at least one item. No constructor runs here; each memo is built in place by
            // the block that reads its formula.
            FItems = static_cast<TMemo*>(::operator new(std::max<size_t>(Count, 1) * sizeof(TMemo)));
            FCount = Count;
        }
        void Constructed() { FConstructed = true; }
        TMemo& operator[](size_t i) { return FItems[i]; }

    private:
        TMemo* FItems = nullptr;
        size_t FCount = 0;
        bool FConstructed = false;
    };

    // The value as the cell keeps it; a cell that already holds it (the
    // figure its writer gave) is left alone.
    static void Store(TXLCell& Cell, const TMemo& m, const TValue& v)
    {
        switch (v.Kind) {
        case TKind::Number:
        case TKind::Empty: {
            // A blank result is saved as 0, so it is compared with the old result as 0.
            const double n = v.Kind == TKind::Number ? v.Number : 0.0;
            // Compared bit by bit and not with ==, so 0 and -0 count as different and a NaN equals
            // itself.
            if (m.ResultKind() == TXLValueKind::Number && std::memcmp(&n, &m.ResultNumber, sizeof n) == 0)
                return;
            break;
        }
        case TKind::Text:
        case TKind::Error: {
            const TXLValueKind Kind = v.Kind == TKind::Text ? TXLValueKind::Text : TXLValueKind::Error;
            // The memo does not hold the old result's text, so this case has to read the cell;
            // comparing the kind first avoids that for results of another kind.
            if (m.ResultKind() == Kind && Cell.Value.Result().Text() == v.Text)
                return;
            break;
        }
        case TKind::Boolean:
            if (m.ResultKind() == TXLValueKind::Boolean && (m.ResultNumber != 0) == (v.Number != 0))
                return;
            break;
        }
        Cell.Value.SetResult(Stored(v));
    }

    static TXLValue Stored(const TValue& v)
    {
        switch (v.Kind) {
        case TKind::Number:
            return TXLValue(v.Number);
        case TKind::Text:
            return TXLValue(v.Text);
        case TKind::Error:
            return TXLValue::Error(v.Text);
        case TKind::Boolean:
            return TXLValue::Boolean(v.Number != 0);
        case TKind::Empty:
            break;
        }
        return TXLValue(0.0);
    }

    // The value of a formula cell, worked out once; none when it cannot be.
    const TValue* Formula(int Sheet, int Row, const TCellAt& At)
    {
        TMemo& m = FMemo[size_t(At.Formula)];
        if (m.State == TState::Done)
            return &m.Value;
        // With A1 holding =B1 and B1 holding =A1: A1 becomes Busy and asks for B1, B1 asks for A1
        // and finds it Busy, so B1 fails and then A1 fails with it. Both states are final for the
        // run.
        if (m.State != TState::NotYet)
            return nullptr; // failed, or a circular reference
        m.State = TState::Busy;
        try {
            // The column's formula, known by where its text is stored,
            // without reading the cell again.
            const TNode* n = nullptr;
            if (size_t(At.Col) < FColumnParsed.size()) {
                const auto& [Data, Size, Node] = FColumnParsed[size_t(At.Col)];
                // Cells filled down a column mostly share one string's storage, so equal address
                // and length mean the same text. The address alone would not be enough to rely on
                // in this quick test.
                if (Node && Data == m.Text && Size == m.TextSize)
                    n = Node;
            }
            if (!n)
                n = ParsedInColumn(At.Col, At.Cell->Value.Text());
            if (!n)
                throw TUnknown();
            // A formula that gives an empty cell (a look-up of a blank) is
            // saved as 0 but stays blank to the criteria that read it, as a
            // recalculation has it.
            TValue v = Scalar(Eval(*n, {Sheet, Row, At.Col}), {Sheet, Row, At.Col});
            m.Value = std::move(v);
            m.State = TState::Done;
            return &m.Value;
        } catch (const TUnknown&) {
            m.State = TState::Failed;
            return nullptr;
        }
    }

    // A formula parsed once: the cells of a column share their formula's
    // text, found first by where it is stored.
    const TNode& Parsed(const QString& Text)
    {
        // Two steps: by the address of the text, which needs no hashing of its characters, then by
        // the text itself, for equal formulas stored apart.
        if (const auto p = FParsedAt.find(Text.constData()); p != FParsedAt.end() && p->second.second.size() == Text.size())
            return *p->second.first;
        auto f = FParsed.find(Text);
        // A text that does not parse throws before anything is added, so it leaves no entry
        // behind. Trees are held by pointer, so a rehash of the map does not move them and
        // references given out stay good.
        if (f == FParsed.end())
            f = FParsed.emplace(Text, TParser(Text).Parse()).first;
        // The copy shares the text's storage and so keeps that address in use. Without it the
        // storage might be freed and another formula placed there, which would then find the wrong
        // tree.
        FParsedAt[Text.constData()] = {f->second.get(), Text};
        return *f->second;
    }

    // The formula Text of a cell in column Col parsed, found first by the
    // text of the column's last formula; null when it does not parse (it
    // fails when it is worked out).
    const TNode* ParsedInColumn(int Col, const QString& Text)
    {
        if (size_t(Col) >= FColumnParsed.size())
            FColumnParsed.resize(size_t(Col) + 1);
        auto& [Data, Size, Node] = FColumnParsed[size_t(Col)];
        if (Node && Data == Text.constData() && Size == Text.size())
            return Node;
        try {
            Node = &Parsed(Text);
        } catch (const TUnknown&) {
            Node = nullptr;
            return nullptr;
        }
        // The text's storage is held by the parsed formulas' index.
        Data = Text.constData();
        Size = Text.size();
        return Node;
    }

    // The cell at Row, Col of Sheet, or null: found in the sheet's rows
    // (each in column order), which are read far more often than the
    // sheet's own ordered map would bear.
    const TCellAt* CellAt(int Sheet, int Row, int Col) const
    {
        const TSheetCells& Cells = FSheets[size_t(Sheet - 1)];
        // Rows without a start, including those past the last one read, hold no cells.
        if (Row < 0 || size_t(Row) + 1 >= Cells.RowStart.size())
            return nullptr;
        const TCellAt* Begin = Cells.Cells.get() + Cells.RowStart[size_t(Row)];
        const TCellAt* End = Cells.Cells.get() + Cells.RowStart[size_t(Row) + 1];
        // Ensures that the first cell is not to the right of Col, so that the guess below is not
        // before Begin and the walk back stops there at the latest.
        if (Begin == End || Col < Begin->Col)
            return nullptr;
        // A row's columns rise by one at least: the cell is at or before
        // the place it would have without gaps, found by stepping back over
        // the few gaps rows mostly have, else by halving.
        const TCellAt* f = Begin + std::min<ptrdiff_t>(Col - Begin->Col, End - Begin - 1);
        for (int Steps = 0; f->Col > Col; --f)
            if (++Steps == 8) {
                // After eight steps a search by halving takes over. At f the column is still
                // greater than Col, so when no earlier cell fits, f itself comes back and the test
                // below turns it into null.
                f = std::lower_bound(Begin, f, Col, [](const TCellAt& c, int Col) { return c.Col < Col; });
                break;
            }
        return f->Col == Col ? f : nullptr;
    }

    // Reads one cell as a value. A missing cell is blank; a date is its plain number; a formula is
    // worked out first if need be, which is how evaluation follows references from cell to cell.
    TValue CellValue(int Sheet, int Row, int Col)
    {
        const TCellAt* Found = CellAt(Sheet, Row, Col);
        if (!Found)
            return {};
        switch (Found->ValueKind()) {
        case TXLValueKind::Empty:
            return {};
        case TXLValueKind::Number:
        case TXLValueKind::Date:
            return TValue::Num(Found->Number);
        case TXLValueKind::Boolean:
            return TValue::Bool(Found->Number != 0);
        case TXLValueKind::Text:
            return TValue::Str(Found->Cell->Value.Text());
        case TXLValueKind::Rtf:
        case TXLValueKind::RichText:
            return TValue::Str(Found->Cell->Value.AsText());
        case TXLValueKind::Error:
            return {TKind::Error, 0, Found->Cell->Value.Text()};
        case TXLValueKind::Formula: {
            const TValue* r = Formula(Sheet, Row, *Found);
            // Passes the failure on: the formula that reads this cell cannot be known either, and
            // keeps its old result too.
            if (!r)
                throw TUnknown();
            return *r;
        }
        }
        return {};
    }

    // SUBTOTAL leaves out cells that themselves hold a SUBTOTAL, so a grand total over a column
    // with group totals does not count the groups twice. The test looks at the formula's text, so
    // a SUBTOTAL nested in a larger formula counts as well.
    bool IsSubtotal(int Sheet, int Row, int Col) const
    {
        const TCellAt* c = CellAt(Sheet, Row, Col);
        return c && c->Formula >= 0 && c->Cell->Value.Text().contains(u"SUBTOTAL(", Qt::CaseInsensitive);
    }

    // A block cut to the cells the sheet holds (whole columns are long).
    TArea Used(const TArea& a) const
    {
        TArea u = a;
        const auto& [Rows, Cols] = FExtent[size_t(a.Sheet - 1)];
        // At least one row and one column remain even for a block that lies wholly past the used
        // cells, so the result is a valid block with the same top left corner. A:A on a sheet
        // whose last row is 500 becomes A1:A500.
        u.Bottom = std::min(u.Bottom, std::max(Rows, u.Top));
        u.Right = std::min(u.Right, std::max(Cols, u.Left));
        return u;
    }

    // Every value of an operand, row by row.
    std::vector<TValue> Values(const TOperand& o, int& Rows, int& Cols)
    {
        if (o.Type == TOperand::Value) {
            Rows = Cols = 1;
            return {o.V};
        }
        if (o.Type == TOperand::Array) {
            Rows = o.Rows;
            Cols = o.Cols;
            return *o.Items;
        }
        const TArea a = o.A;
        Rows = a.Rows();
        Cols = a.Cols();
        std::vector<TValue> v;
        v.reserve(size_t(Rows) * size_t(Cols));
        const TArea u = Used(a);
        for (int r = a.Top; r <= a.Bottom; ++r)
            for (int c = a.Left; c <= a.Right; ++c)
                v.push_back(r <= u.Bottom && c <= u.Right ? CellValue(a.Sheet, r, c) : TValue());
        return v;
    }

    // The values of the cells an area holds, for sums and counts: cells
    // beyond the sheet's used block are empty and left out.
    template <typename F>
    void EachCell(const TArea& a, F&& Each)
    {
        const TArea u = Used(a);
        for (int r = u.Top; r <= u.Bottom; ++r)
            for (int c = u.Left; c <= u.Right; ++c)
                Each(CellValue(a.Sheet, r, c), r, c);
    }

    // A scalar of an operand: a block's cell in the formula's row or column.
    TValue Scalar(const TOperand& o, const TContext& x)
    {
        if (o.Type == TOperand::Value)
            return o.V;
        // A single value is the top left item of an array.
        if (o.Type == TOperand::Array)
            return o.Items->empty() ? TValue() : o.Items->front();
        const TArea& a = o.A;
        if (a.Rows() == 1 && a.Cols() == 1)
            return CellValue(a.Sheet, a.Top, a.Left);
        if (a.Cols() == 1 && x.Sheet == a.Sheet && x.Row >= a.Top && x.Row <= a.Bottom)
            return CellValue(a.Sheet, x.Row, a.Left);
        if (a.Rows() == 1 && x.Sheet == a.Sheet && x.Col >= a.Left && x.Col <= a.Right)
            return CellValue(a.Sheet, a.Top, x.Col);
        if (a.Cols() == 1 && x.Sheet != a.Sheet && x.Row >= a.Top && x.Row <= a.Bottom)
            return CellValue(a.Sheet, x.Row, a.Left);
        return TValue::Err("#VALUE!");
    }

    int SheetNamed(const QString& Name, const TContext& x) const
    {
        if (Name.isEmpty())
            return x.Sheet;
        const auto f = FSheetIndex.find(Name.toLower());
        if (f == FSheetIndex.end())
            throw TUnknown();
        return f.value();
    }

    const TTableAt* TableAt(const TContext& x) const
    {
        for (const TTableAt& t : FTables)
            if (t.Sheet == x.Sheet && t.Table->Range.Contains(x.Row, x.Col))
                return &t;
        return nullptr;
    }

    // Gives the column's number on the sheet, not within the table: the second column of a table
    // that starts at D is 5.
    int TableColumn(const TTableAt& t, const QString& Name) const
    {
        const TXLTable& Table = *t.Table;
        const int Width = Table.Range.Right - Table.Range.Left + 1;
        for (int i = 0; i < Width; ++i) {
            QString Heading;
            // Where the table does not list a name for a column, the heading is read from the
            // table's top row instead.
            if (i < Table.Columns.size())
                Heading = Table.Columns.at(i).Name;
            else
                Heading = FBook.Sheet(t.Sheet).Value(Table.Range.Top, Table.Range.Left + i).AsText();
            if (Heading.compare(Name, Qt::CaseInsensitive) == 0)
                return Table.Range.Left + i;
        }
        throw TUnknown();
    }

    TOperand TableReference(const TNode& n, const TContext& x)
    {
        const TTableAt* t = static_cast<const TTableAt*>(n.Table);
        // A reference without a table name means the table around the formula's cell. The tree may
        // be shared by cells of other tables with the same text, so the table found earlier is
        // used again only if this cell lies in it.
        if (t && n.Text.isEmpty() && (t->Sheet != x.Sheet || !t->Table->Range.Contains(x.Row, x.Col)))
            t = nullptr;
        if (!t) {
            if (n.Text.isEmpty()) {
                t = TableAt(x);
            } else if (const auto f = FTables.find(n.Text.toLower()); f != FTables.end()) {
                t = &f.value();
            }
            if (!t)
                throw TUnknown();
            n.Table = t;
            // The columns found belong to the former table, so they have to be looked up again.
            n.Left = 0;
        }
        const TXLRange& R = t->Table->Range;
        TArea a{t->Sheet, R.Top, R.Left, R.Bottom, R.Right};
        // The first row of the range is taken to be the headings, and the last one the totals if
        // the table has them: a range of rows 5 to 10 with totals has its data in rows 6 to 9.
        const int DataTop = R.Top + 1;
        const int DataBottom = t->Table->TotalRow ? R.Bottom - 1 : R.Bottom;
        switch (n.Item) {
        case TNode::Data:
            a.Top = DataTop;
            a.Bottom = DataBottom;
            break;
        case TNode::All:
            break;
        case TNode::Headers:
            a.Bottom = a.Top;
            break;
        case TNode::Totals:
            if (!t->Table->TotalRow)
                return TOperand::Of(TValue::Err("#REF!"));
            a.Top = a.Bottom;
            break;
        case TNode::ThisRow:
            // The row depends on the cell being worked out, so unlike the table and the columns it
            // is not kept in the node. Outside the data rows there is no such row and the result
            // is #VALUE!.
            if (x.Sheet != t->Sheet || x.Row < DataTop || x.Row > DataBottom)
                return TOperand::Of(TValue::Err("#VALUE!"));
            a.Top = a.Bottom = x.Row;
            break;
        }
        if (!n.Column1.isEmpty()) {
            // Column names are searched once for each node; later cells of the column reuse the
            // numbers.
            if (n.Left == 0) {
                const int c1 = TableColumn(*t, n.Column1);
                const int c2 = n.Column2.isEmpty() ? c1 : TableColumn(*t, n.Column2);
                n.Left = std::min(c1, c2);
                n.Right = std::max(c1, c2);
            }
            a.Left = n.Left;
            a.Right = n.Right;
        }
        // A table of just its heading row 5 has data from row 6 to row 5: an empty block, which
        // the rest of the code cannot represent.
        if (a.Bottom < a.Top)
            return TOperand::Of(TValue::Err("#REF!"));
        return TOperand::Ref(a);
    }

    TOperand Name(const TNode& n, const TContext& x)
    {
        if (n.HasArea)
            return TOperand::Ref(n.NameArea);
        // Tables come before defined names. A bare table name stands for its data rows, so a
        // temporary node with the default item is resolved and only the resulting area is kept.
        if (const auto f = FTables.find(n.Text.toLower()); f != FTables.end()) {
            TNode Whole;
            Whole.Kind = TNodeKind::Table;
            Whole.Text = n.Text;
            const TOperand o = TableReference(Whole, x);
            if (o.Type == TOperand::Area) {
                n.HasArea = true;
                n.NameArea = o.A;
            }
            return o;
        }
        const QString RefersTo = FBook.NameRefersTo(n.Text);
        // A name the workbook does not know is an ordinary error value, which IFERROR can catch,
        // and not an unknown formula.
        if (RefersTo.isEmpty())
            return TOperand::Of(TValue::Err("#NAME?"));
        if (FNameDepth > 16)
            throw TUnknown();
        ++FNameDepth;
        const TNode& Refers = Parsed(RefersTo);
        TOperand o = Eval(Refers, x);
        --FNameDepth;
        // A name of a fixed block stands for it wherever it is used.
        if (o.Type == TOperand::Area && Refers.Kind == TNodeKind::Cell) {
            n.HasArea = true;
            n.NameArea = o.A;
        }
        return o;
    }

    // Error is written only on failure, so a caller may convert several values and test it once at
    // the end. The 0 returned along with an error must not be used.
    double ToNumber(const TValue& v, TValue& Error) const
    {
        switch (v.Kind) {
        case TKind::Empty:
            return 0;
        case TKind::Number:
        case TKind::Boolean:
            return v.Number;
        case TKind::Text:
            if (const auto n = TextNumber(v.Text))
                return *n;
            Error = TValue::Err("#VALUE!");
            return 0;
        case TKind::Error:
            Error = v;
            return 0;
        }
        return 0;
    }
    static QString ToText(const TValue& v)
    {
        switch (v.Kind) {
        case TKind::Number:
            return NumberText(v.Number);
        case TKind::Boolean:
            return v.Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        case TKind::Text:
        case TKind::Error:
            return v.Text;
        case TKind::Empty:
            break;
        }
        return {};
    }
    bool ToBool(const TValue& v, TValue& Error) const
    {
        // A text counts only if it is the word TRUE or FALSE. Texts such as "1" are errors here,
        // though ToNumber would accept them.
        if (v.Kind == TKind::Text) {
            if (v.Text.compare(u"TRUE", Qt::CaseInsensitive) == 0)
                return true;
            if (v.Text.compare(u"FALSE", Qt::CaseInsensitive) == 0)
                return false;
            Error = TValue::Err("#VALUE!");
            return false;
        }
        return ToNumber(v, Error) != 0;
    }

    // -1, 0 or 1: numbers before texts before Booleans; an empty value as
    // 0, "" or FALSE against the other side.
    static int Compare(TValue a, TValue b)
    {
        // The blank takes the kind of the other side before ranks are compared, so an empty cell
        // equals 0, "" and FALSE alike. With both blank, a becomes 0 and then b does too, so they
        // are equal.
        if (a.Kind == TKind::Empty)
            a = b.Kind == TKind::Text ? TValue::Str({}) : b.Kind == TKind::Boolean ? TValue::Bool(false) : TValue::Num(0);
        if (b.Kind == TKind::Empty)
            b = a.Kind == TKind::Text ? TValue::Str({}) : a.Kind == TKind::Boolean ? TValue::Bool(false) : TValue::Num(0);
        const auto Rank = [](TKind k) { return k == TKind::Number ? 0 : k == TKind::Text ? 1 : 2; };
        // Different kinds are ordered by kind alone: the text "1" is greater than the number 99,
        // and FALSE is greater than any text.
        if (Rank(a.Kind) != Rank(b.Kind))
            return Rank(a.Kind) < Rank(b.Kind) ? -1 : 1;
        if (a.Kind == TKind::Text) {
            const int c = CompareText(a.Text, b.Text);
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        return a.Number < b.Number ? -1 : a.Number > b.Number ? 1 : 0;
    }

    TValue BinaryValue(char Op, const TValue& a, const TValue& b)
    {
        // The left error wins when both sides have one.
        if (a.IsError())
            return a;
        if (b.IsError())
            return b;
        switch (Op) {
        case '&':
            return TValue::Str(ToText(a) + ToText(b));
        case '=':
            return TValue::Bool(Compare(a, b) == 0);
        case '!':
            return TValue::Bool(Compare(a, b) != 0);
        case '<':
            return TValue::Bool(Compare(a, b) < 0);
        case '>':
            return TValue::Bool(Compare(a, b) > 0);
        case 'l':
            return TValue::Bool(Compare(a, b) <= 0);
        case 'g':
            return TValue::Bool(Compare(a, b) >= 0);
        default:
            break;
        }
        // Both sides are known to be free of errors, so the one failure left is a text that is not
        // a number, which gives #VALUE!.
        TValue Error;
        const double x = ToNumber(a, Error);
        const double y = ToNumber(b, Error);
        if (Error.IsError())
            return Error;
        switch (Op) {
        case '+':
            return TValue::Num(x + y);
        case '-':
            return TValue::Num(x - y);
        case '*':
            return TValue::Num(x * y);
        case '/':
            // Tested beforehand, as a floating-point division by zero would give an infinity
            // instead of an error value.
            return y == 0 ? TValue::Err("#DIV/0!") : TValue::Num(x / y);
        case '^':
            return TValue::Num(std::pow(x, y));
        default:
            break;
        }
        throw TUnknown();
    }

    TOperand Eval(const TNode& n, const TContext& x)
    {
        switch (n.Kind) {
        case TNodeKind::Number:
            return TOperand::Of(TValue::Num(n.Number));
        case TNodeKind::Text:
            return TOperand::Of(TValue::Str(n.Text));
        case TNodeKind::Boolean:
            return TOperand::Of(TValue::Bool(n.Number != 0));
        case TNodeKind::Error:
            return TOperand::Of(TValue{TKind::Error, 0, n.Text});
        case TNodeKind::Missing:
            return TOperand::Of({});
        case TNodeKind::Cell: {
            TArea a = n.Area;
            // Without a sheet name the reference means the formula's own sheet, taken from the
            // context each time because formulas on several sheets may share the tree. A named
            // sheet is the same for all of them, so its number is kept.
            if (n.Text.isEmpty()) {
                a.Sheet = x.Sheet;
            } else {
                if (n.Right == 0)
                    n.Right = SheetNamed(n.Text, x);
                a.Sheet = n.Right;
            }
            return TOperand::Ref(a);
        }
        case TNodeKind::Table:
            return TableReference(n, x);
        case TNodeKind::Name:
            return Name(n, x);
        case TNodeKind::Negate:
            // Negation multiplies by -1 and percent divides by 100, so both share the rules for
            // texts, errors and arrays: inside SUMPRODUCT a double minus turns TRUE into -1 and
            // then into 1.
            return Elementwise(Eval(*n.Args[0], x), TOperand::Of(TValue::Num(-1)), '*', x);
        case TNodeKind::Percent:
            return Elementwise(Eval(*n.Args[0], x), TOperand::Of(TValue::Num(100)), '/', x);
        case TNodeKind::Binary:
            return Elementwise(Eval(*n.Args[0], x), Eval(*n.Args[1], x), char(n.Number), x);
        case TNodeKind::Call:
            return Call(n, x);
        }
        throw TUnknown();
    }

    // An operator over two operands: of their values, or (inside an array
    // function) element by element.
    TOperand Elementwise(const TOperand& a, const TOperand& b, char Op, const TContext& x)
    {
        // FArrayDepth is raised while SUMPRODUCT evaluates its arguments. At depth 0 a block is
        // first reduced to the cell in the formula's row or column, so =A1:A3*2 in row 2 gives A2
        // * 2.
        if (FArrayDepth == 0 || (a.Type == TOperand::Value && b.Type == TOperand::Value))
            return TOperand::Of(BinaryValue(Op, Scalar(a, x), Scalar(b, x)));
        int ar = 0, ac = 0, br = 0, bc = 0;
        const std::vector<TValue> av = Values(a, ar, ac);
        const std::vector<TValue> bv = Values(b, br, bc);
        TOperand o;
        o.Type = TOperand::Array;
        o.Rows = std::max(ar, br);
        o.Cols = std::max(ac, bc);
        o.Items = std::make_shared<std::vector<TValue>>();
        for (int r = 0; r < o.Rows; ++r)
            for (int c = 0; c < o.Cols; ++c) {
                const auto Item = [](const std::vector<TValue>& v, int Rows, int Cols, int r, int c) {
                    // A side with a single row or column is repeated along the other side's
                    // length. Where the sizes differ otherwise, the places one side lacks become
                    // #N/A.
                    const int rr = Rows == 1 ? 0 : r, cc = Cols == 1 ? 0 : c;
                    return rr < Rows && cc < Cols ? v[size_t(rr * Cols + cc)] : TValue::Err("#N/A");
                };
                o.Items->push_back(BinaryValue(Op, Item(av, ar, ac, r, c), Item(bv, br, bc, r, c)));
            }
        return o;
    }

    TValue Arg(const TNode& n, size_t i, const TContext& x)
    {
        // An argument that was not given reads as blank, hence as 0, FALSE or "" depending on the
        // conversion that follows.
        if (i >= n.Args.size())
            return {};
        return Scalar(Eval(*n.Args[i], x), x);
    }
    double NumberArg(const TNode& n, size_t i, const TContext& x, TValue& Error)
    {
        return ToNumber(Arg(n, i, x), Error);
    }

    // The numbers of a function's arguments, as SUM and its kin take them:
    // from blocks only the numbers, from values numbers, Booleans and texts
    // that read as numbers.
    bool Numbers(const TNode& n, size_t From, const TContext& x, std::vector<double>& Out, TValue& Error,
                 bool SkipSubtotals = false, int* Nonblank = nullptr)
    {
        for (size_t i = From; i < n.Args.size(); ++i) {
            const TOperand o = Eval(*n.Args[i], x);
            if (o.Type == TOperand::Area) {
                bool Failed = false;
                EachCell(o.A, [&](const TValue& v, int r, int c) {
                    if (SkipSubtotals && IsSubtotal(o.A.Sheet, r, c))
                        return;
                    // The walk over the block cannot be broken off from here, so the first error
                    // is kept and the rest is passed over without replacing it.
                    if (v.IsError() && !Failed) {
                        Error = v;
                        Failed = true;
                    }
                    if (v.Kind == TKind::Number)
                        Out.push_back(v.Number);
                    if (Nonblank && v.Kind != TKind::Empty)
                        ++*Nonblank;
                });
                if (Failed)
                    return false;
                continue;
            }
            if (o.Type == TOperand::Array) {
                for (const TValue& v : *o.Items) {
                    if (v.IsError()) {
                        Error = v;
                        return false;
                    }
                    if (v.Kind == TKind::Number)
                        Out.push_back(v.Number);
                    if (Nonblank && v.Kind != TKind::Empty)
                        ++*Nonblank;
                }
                continue;
            }
            // An omitted argument adds nothing, not even a 0, so it changes neither a count nor an
            // average.
            if (n.Args[i]->Kind == TNodeKind::Missing)
                continue;
            // Values written in the formula are converted: SUM(TRUE,"3") is 4. The same values in
            // cells are skipped above, since they arrive as an Area.
            const double d = ToNumber(o.V, Error);
            if (Error.IsError())
                return false;
            Out.push_back(d);
            if (Nonblank)
                ++*Nonblank;
        }
        return true;
    }

    static double Round(double v, int Digits, int Mode)
    {
        // Mode 0 half away from zero, 1 away from zero, -1 towards zero.
        const double Scale = std::pow(10.0, Digits);
        // The scaled value as its fifteen significant digits: the binary
        // error of 2.675 (2.67499...) is not a digit of it.
        double s = QString::number(v * Scale, 'g', 15).toDouble();
        double r;
        if (Mode == 0)
            r = std::round(s);
        else if (Mode > 0)
            r = s < 0 ? std::floor(s) : std::ceil(s);
        else
            r = std::trunc(s);
        return r / Scale;
    }

    // A value found in a block of a look-up: Value at row r, column c.
    TOperand Found(const TArea& a, int r, int c)
    {
        TArea Cell{a.Sheet, r, c, r, c};
        return TOperand::Ref(Cell);
    }

    // The position (0-based) of Key in the block Keys: the cells past the
    // sheet's last are blank and match no key. An exact look-up of a key
    // without wildcards goes through an index of the block, built once.
    int Lookup(const TValue& Key, const TArea& Keys, bool Sorted)
    {
        // Cutting keeps the top left corner, so a position in the cut block is also one in Keys. A
        // look-up in a whole column reads no more rows than the sheet uses.
        const TArea u = Used(Keys);
        int Rows = 0, Cols = 0;
        const bool Wild = Key.Kind == TKind::Text &&
                          (Key.Text.contains(u'*') || Key.Text.contains(u'?') || Key.Text.contains(u'~'));
        // These two need a scan in order: the index knows exact keys only. The values scanned are
        // still cached, so the block is not read from the sheet again.
        if (Sorted || Wild)
            return Position(Key, KeyCache(u, Rows, Cols), Sorted);
        const std::array<int, 5> k{u.Sheet, u.Top, u.Left, u.Bottom, u.Right};
        auto f = FIndexes.find(k);
        // The index costs one pass over the block; later look-ups in the same block take one hash
        // look-up each, which matters when every row of a table looks something up.
        if (f == FIndexes.end()) {
            const std::vector<TValue>& v = KeyCache(u, Rows, Cols);
            TIndex Index;
            for (size_t i = 0; i < v.size(); ++i)
                Index.Add(v[i], int(i));
            f = FIndexes.emplace(k, std::move(Index)).first;
        }
        return f->second.Find(Key);
    }

    // The position (0-based) of Key among Keys, exactly or (Sorted) the
    // last one not above it.
    static int Position(const TValue& Key, const std::vector<TValue>& Keys, bool Sorted)
    {
        // A text key is matched as a pattern, other keys by equal kind and value. A blank key
        // matches nothing, not even a blank cell.
        if (!Sorted) {
            for (size_t i = 0; i < Keys.size(); ++i) {
                const TValue& k = Keys[i];
                if (Key.Kind == TKind::Text && k.Kind == TKind::Text) {
                    if (WildMatch(Key.Text, k.Text))
                        return int(i);
                } else if (k.Kind == Key.Kind && Key.Kind != TKind::Empty && Compare(k, Key) == 0) {
                    return int(i);
                }
            }
            return -1;
        }
        // Relies on rising keys, as it stops at the first one above Key. Among 10, 20, 30 the key
        // 25 passes 10 and 20 and stops at 30, giving position 1; the key 5 stops at once and
        // gives -1. Blanks, errors and keys that differ in being text or not are stepped over.
        int Last = -1;
        for (size_t i = 0; i < Keys.size(); ++i) {
            const TValue& k = Keys[i];
            if (k.Kind == TKind::Empty || k.IsError())
                continue;
            const bool SameKind = (k.Kind == TKind::Text) == (Key.Kind == TKind::Text);
            if (!SameKind)
                continue;
            if (Compare(k, Key) <= 0)
                Last = int(i);
            else
                break;
        }
        return Last;
    }

    // Each function decides which arguments to evaluate and whether it wants a value or a block,
    // so they are not evaluated beforehand. Error is shared by the conversions below and must be
    // tested before their numbers are used.
    TOperand Call(const TNode& n, const TContext& x)
    {
        const TFn f = n.Function;
        TValue Error;
        const auto Fail = [&]() { return TOperand::Of(Error); };
        if (f == TFn::IF) {
            const TValue c = Arg(n, 0, x);
            if (c.IsError())
                return TOperand::Of(c);
            const bool b = ToBool(c, Error);
            if (Error.IsError())
                return Fail();
            // Only the branch taken is evaluated, so one that cannot be worked out does no harm in
            // the other. A branch that is not there gives FALSE; one that is there but left empty,
            // as in IF(A1,,3), gives 0.
            const size_t Branch = b ? 1 : 2;
            if (Branch >= n.Args.size())
                return TOperand::Of(TValue::Bool(false));
            if (n.Args[Branch]->Kind == TNodeKind::Missing)
                return TOperand::Of(TValue::Num(0));
            return Eval(*n.Args[Branch], x);
        }
        if (f == TFn::IFERROR || f == TFn::IFNA) {
            const TOperand o = Eval(*n.Args.at(0), x);
            const TValue v = Scalar(o, x);
            const bool Replace = f == TFn::IFERROR ? v.IsError() : v.IsError() && v.Text == u"#N/A";
            if (Replace)
                return n.Args.size() > 1 ? Eval(*n.Args[1], x) : TOperand::Of(TValue::Num(0));
            // The operand itself is returned and not the value tested, so that a block stays a
            // block for the function around it.
            return o;
        }
        if (f == TFn::ISNA || f == TFn::ISERROR || f == TFn::ISERR || f == TFn::ISBLANK || f == TFn::ISNUMBER ||
            f == TFn::ISTEXT) {
            const TValue v = Arg(n, 0, x);
            if (f == TFn::ISNA)
                return TOperand::Of(TValue::Bool(v.IsError() && v.Text == u"#N/A"));
            if (f == TFn::ISERROR)
                return TOperand::Of(TValue::Bool(v.IsError()));
            if (f == TFn::ISERR)
                return TOperand::Of(TValue::Bool(v.IsError() && v.Text != u"#N/A"));
            if (f == TFn::ISBLANK)
                return TOperand::Of(TValue::Bool(v.Kind == TKind::Empty));
            if (f == TFn::ISNUMBER)
                return TOperand::Of(TValue::Bool(v.Kind == TKind::Number));
            return TOperand::Of(TValue::Bool(v.Kind == TKind::Text));
        }
        if (f == TFn::AND || f == TFn::OR) {
            // Starts at the value that changes nothing: TRUE for AND, FALSE for OR. There is no
            // early exit once the outcome is settled, so an error in a later argument still comes
            // through.
            bool Result = f == TFn::AND;
            for (size_t i = 0; i < n.Args.size(); ++i) {
                const TOperand o = Eval(*n.Args[i], x);
                int Rows = 0, Cols = 0;
                for (const TValue& v : o.Type == TOperand::Value ? std::vector<TValue>{o.V} : Values(o, Rows, Cols)) {
                    if (v.IsError())
                        return TOperand::Of(v);
                    // Texts inside blocks are ignored, while one written in the formula must be
                    // TRUE or FALSE and otherwise gives #VALUE!.
                    if (v.Kind == TKind::Empty || (o.Type != TOperand::Value && v.Kind == TKind::Text))
                        continue;
                    const bool b = ToBool(v, Error);
                    if (Error.IsError())
                        return Fail();
                    Result = f == TFn::AND ? Result && b : Result || b;
                }
            }
            return TOperand::Of(TValue::Bool(Result));
        }
        if (f == TFn::NOT) {
            const TValue v = Arg(n, 0, x);
            const bool b = ToBool(v, Error);
            return Error.IsError() ? Fail() : TOperand::Of(TValue::Bool(!b));
        }
        if (f == TFn::SUM || f == TFn::MAX || f == TFn::MIN || f == TFn::COUNT || f == TFn::AVERAGE || f == TFn::COUNTA ||
            f == TFn::SUBTOTAL) {
            TFn g = f;
            size_t From = 0;
            bool Subtotals = false;
            if (f == TFn::SUBTOTAL) {
                // Codes above 100 are treated like their base code: 109 gives 9, the sum. A code
                // outside the table below makes the formula unknown.
                const int Code = int(NumberArg(n, 0, x, Error)) % 100;
                if (Error.IsError())
                    return Fail();
                static const QHash<int, TFn> Codes{{1, TFn::AVERAGE}, {2, TFn::COUNT}, {3, TFn::COUNTA},
                                                   {4, TFn::MAX},     {5, TFn::MIN},   {9, TFn::SUM}};
                if (!Codes.contains(Code))
                    throw TUnknown();
                g = Codes.value(Code);
                From = 1;
                Subtotals = true;
            }
            std::vector<double> v;
            int Nonblank = 0;
            if (!Numbers(n, From, x, v, Error, Subtotals, &Nonblank))
                return Fail();
            if (g == TFn::SUM) {
                double s = 0;
                for (double d : v)
                    s += d;
                return TOperand::Of(TValue::Num(s));
            }
            if (g == TFn::COUNT)
                return TOperand::Of(TValue::Num(double(v.size())));
            if (g == TFn::COUNTA)
                return TOperand::Of(TValue::Num(Nonblank));
            if (g == TFn::AVERAGE) {
                if (v.empty())
                    return TOperand::Of(TValue::Err("#DIV/0!"));
                double s = 0;
                for (double d : v)
                    s += d;
                return TOperand::Of(TValue::Num(s / double(v.size())));
            }
            // MAX and MIN of no numbers are 0, while an average of none is a division by zero.
            if (v.empty())
                return TOperand::Of(TValue::Num(0));
            double m = v.front();
            for (double d : v)
                m = g == TFn::MAX ? std::max(m, d) : std::min(m, d);
            return TOperand::Of(TValue::Num(m));
        }
        if (f == TFn::ROUND || f == TFn::ROUNDUP || f == TFn::ROUNDDOWN) {
            const double v = NumberArg(n, 0, x, Error);
            const double d = NumberArg(n, 1, x, Error);
            if (Error.IsError())
                return Fail();
            return TOperand::Of(TValue::Num(Round(v, int(d), f == TFn::ROUND ? 0 : f == TFn::ROUNDUP ? 1 : -1)));
        }
        if (f == TFn::ABS) {
            const double v = NumberArg(n, 0, x, Error);
            return Error.IsError() ? Fail() : TOperand::Of(TValue::Num(std::fabs(v)));
        }
        if (f == TFn::VLOOKUP || f == TFn::HLOOKUP) {
            const TValue Key = Arg(n, 0, x);
            if (Key.IsError())
                return TOperand::Of(Key);
            const TOperand Table = Eval(*n.Args.at(1), x);
            const double Index = NumberArg(n, 2, x, Error);
            // Without a fourth argument the look-up is a sorted one; with the argument there but
            // empty, as in VLOOKUP(A1,D:F,2,), it is exact.
            bool Sorted = true;
            if (n.Args.size() > 3 && n.Args[3]->Kind != TNodeKind::Missing) {
                Sorted = ToBool(Arg(n, 3, x), Error);
            } else if (n.Args.size() > 3) {
                Sorted = false;
            }
            if (Error.IsError())
                return Fail();
            if (Table.Type != TOperand::Area)
                return TOperand::Of(Table.Type == TOperand::Value && Table.V.IsError() ? Table.V
                                                                                       : TValue::Err("#N/A"));
            const TArea& a = Table.A;
            const bool V = f == TFn::VLOOKUP;
            // A fraction is dropped, so 2.9 means the second column.
            const int k = int(Index);
            if (k < 1)
                return TOperand::Of(TValue::Err("#VALUE!"));
            if (k > (V ? a.Cols() : a.Rows()))
                return TOperand::Of(TValue::Err("#REF!"));
            if (Key.Kind == TKind::Empty)
                return TOperand::Of(TValue::Err("#N/A"));
            // The keys are the first column of the table, or its first row for HLOOKUP. For key
            // "b" in D5:F9 with index 3 and "b" in D7, the position is 2, and the result is row 5
            // + 2 = 7, column 4 + 3 - 1 = 6: F7.
            TArea Keys = a;
            if (V)
                Keys.Right = a.Left;
            else
                Keys.Bottom = a.Top;
            const int i = Lookup(Key, Keys, Sorted);
            if (i < 0)
                return TOperand::Of(TValue::Err("#N/A"));
            return V ? Found(a, a.Top + i, a.Left + k - 1) : Found(a, a.Top + k - 1, a.Left + i);
        }
        if (f == TFn::MATCH) {
            const TValue Key = Arg(n, 0, x);
            if (Key.IsError())
                return TOperand::Of(Key);
            const TOperand In = Eval(*n.Args.at(1), x);
            const double Type = n.Args.size() > 2 ? NumberArg(n, 2, x, Error) : 1;
            if (Error.IsError())
                return Fail();
            // A search in falling order is not supported, so such a formula keeps its result.
            if (Type < 0)
                throw TUnknown();
            int Rows = 0, Cols = 0;
            const int i = In.Type == TOperand::Area ? Lookup(Key, In.A, Type > 0)
                                                    : Position(Key, Values(In, Rows, Cols), Type > 0);
            return TOperand::Of(i < 0 ? TValue::Err("#N/A") : TValue::Num(i + 1));
        }
        if (f == TFn::INDEX) {
            const TOperand In = Eval(*n.Args.at(0), x);
            const int r = int(NumberArg(n, 1, x, Error));
            const int c = n.Args.size() > 2 ? int(NumberArg(n, 2, x, Error)) : 0;
            if (Error.IsError())
                return Fail();
            if (In.Type != TOperand::Area)
                throw TUnknown();
            const TArea& a = In.A;
            int Row = r, Col = c;
            // In a block of one row a lone index counts columns: INDEX(B2:E2,3) is D2.
            if (a.Rows() == 1 && n.Args.size() <= 2) {
                Col = r;
                Row = 1;
            }
            if (Row < 0 || Col < 0 || Row > a.Rows() || Col > a.Cols())
                return TOperand::Of(TValue::Err("#REF!"));
            // A 0 stands for the whole row or column. A missing column index is 0 as well, so
            // INDEX(A1:A5,3) takes the whole of row 3 of the block, which is the single cell A3.
            if (Row == 0 || Col == 0) {
                if (Row == 0 && Col == 0)
                    return In;
                TArea Part = a;
                if (Row == 0)
                    Part.Left = Part.Right = a.Left + Col - 1;
                else
                    Part.Top = Part.Bottom = a.Top + Row - 1;
                return TOperand::Ref(Part);
            }
            return Found(a, a.Top + Row - 1, a.Left + Col - 1);
        }
        if (f == TFn::SUMIF || f == TFn::COUNTIF || f == TFn::SUMIFS || f == TFn::COUNTIFS || f == TFn::AVERAGEIF) {
            // Pairs of a block and its criterion; the block summed.
            std::vector<std::pair<TArea, TCriterion>> Tests;
            std::optional<TArea> Summed;
            const auto AreaArg = [&](size_t i) {
                const TOperand o = Eval(*n.Args.at(i), x);
                if (o.Type != TOperand::Area)
                    throw TUnknown();
                return o.A;
            };
            if (f == TFn::SUMIFS) {
                Summed = AreaArg(0);
                for (size_t i = 1; i + 1 < n.Args.size(); i += 2)
                    Tests.emplace_back(AreaArg(i), TCriterion(Arg(n, i + 1, x)));
            } else if (f == TFn::COUNTIFS) {
                for (size_t i = 0; i + 1 < n.Args.size(); i += 2)
                    Tests.emplace_back(AreaArg(i), TCriterion(Arg(n, i + 1, x)));
            } else {
                const TArea Range = AreaArg(0);
                Tests.emplace_back(Range, TCriterion(Arg(n, 1, x)));
                if (f != TFn::COUNTIF) {
                    // Without a block to sum, the tested one is summed. A given block counts only
                    // by its top left cell: SUMIF(A1:A10,">5",C1) sums from C1:C10.
                    TArea s = n.Args.size() > 2 ? AreaArg(2) : Range;
                    // The summed block takes the shape of the tested one.
                    s.Bottom = s.Top + Range.Rows() - 1;
                    s.Right = s.Left + Range.Cols() - 1;
                    Summed = s;
                }
            }
            if (Tests.empty())
                throw TUnknown();
            // Equal shapes let one running index i address the same place in every block below.
            const TArea& First = Tests.front().first;
            for (const auto& [a, c] : Tests)
                if (a.Rows() != First.Rows() || a.Cols() != First.Cols())
                    return TOperand::Of(TValue::Err("#VALUE!"));
            if (Summed && (Summed->Rows() != First.Rows() || Summed->Cols() != First.Cols()))
                return TOperand::Of(TValue::Err("#VALUE!"));
            // Only the rows the sheets hold can match a criterion other
            // than blank; blocks past them are cut to them.
            int Rows = First.Rows(), Cols = First.Cols();
            int UsedRows = 0;
            for (const auto& [a, c] : Tests)
                UsedRows = std::max(UsedRows, Used(a).Bottom - a.Top + 1);
            if (Summed)
                UsedRows = std::max(UsedRows, Used(*Summed).Bottom - Summed->Top + 1);
            Rows = std::min(Rows, UsedRows);
            // Pointers into the cache stay good while further blocks are read, since entries are
            // not removed and each vector is held by its own pointer.
            std::vector<const std::vector<TValue>*> Tested;
            for (const auto& [a, c] : Tests) {
                TArea Cut = a;
                Cut.Bottom = a.Top + Rows - 1;
                int r = 0, cc = 0;
                Tested.push_back(&KeyCache(Cut, r, cc));
            }
            const std::vector<TValue>* SummedValues = nullptr;
            if (Summed) {
                TArea Cut = *Summed;
                Cut.Bottom = Summed->Top + Rows - 1;
                int r = 0, cc = 0;
                SummedValues = &KeyCache(Cut, r, cc);
            }
            double Sum = 0;
            int Count = 0;
            for (size_t i = 0; i < size_t(Rows) * size_t(Cols); ++i) {
                bool All = true;
                for (size_t t = 0; t < Tests.size() && All; ++t)
                    All = Tests[t].second.Matches((*Tested[t])[i]);
                if (!All)
                    continue;
                if (Summed) {
                    // Only matching places are looked at, so an error in a row that fails the
                    // tests does not spoil the sum. Count grows for numbers alone, which gives
                    // AVERAGEIF the right divisor when texts match too.
                    const TValue& v = (*SummedValues)[i];
                    if (v.IsError())
                        return TOperand::Of(v);
                    if (v.Kind == TKind::Number) {
                        Sum += v.Number;
                        ++Count;
                    }
                } else {
                    ++Count;
                }
            }
            if (f == TFn::AVERAGEIF)
                return TOperand::Of(Count ? TValue::Num(Sum / Count) : TValue::Err("#DIV/0!"));
            return TOperand::Of(TValue::Num(Summed ? Sum : Count));
        }
        if (f == TFn::SUMPRODUCT) {
            ++FArrayDepth;
            std::vector<std::vector<TValue>> Arrays;
            int Rows = -1, Cols = -1;
            for (const auto& a : n.Args) {
                int r = 0, c = 0;
                const TOperand o = Eval(*a, x);
                Arrays.push_back(Values(o, r, c));
                if (Rows >= 0 && (r != Rows || c != Cols)) {
                    --FArrayDepth;
                    return TOperand::Of(TValue::Err("#VALUE!"));
                }
                Rows = r;
                Cols = c;
            }
            --FArrayDepth;
            // Values that are not numbers count as 0, Booleans included, so tests have to be
            // multiplied to count. For =SUMPRODUCT((A1:A3="x")*B1:B3) with x, y, x and 4, 5, 6 the
            // operator gives 4, 0, 6 and the sum is 10.
            double Sum = 0;
            for (size_t i = 0; Rows > 0 && i < size_t(Rows) * size_t(Cols); ++i) {
                double Product = 1;
                for (const auto& v : Arrays) {
                    if (v[i].IsError())
                        return TOperand::Of(v[i]);
                    Product *= v[i].Kind == TKind::Number ? v[i].Number : 0;
                }
                Sum += Product;
            }
            return TOperand::Of(TValue::Num(Sum));
        }
        if (f == TFn::EXACT) {
            if (FArrayDepth > 0) {
                const TOperand a = Eval(*n.Args.at(0), x), b = Eval(*n.Args.at(1), x);
                int ar = 0, ac = 0, br = 0, bc = 0;
                const std::vector<TValue> av = Values(a, ar, ac), bv = Values(b, br, bc);
                TOperand o;
                o.Type = TOperand::Array;
                o.Rows = std::max(ar, br);
                o.Cols = std::max(ac, bc);
                o.Items = std::make_shared<std::vector<TValue>>();
                for (int r = 0; r < o.Rows; ++r)
                    for (int c = 0; c < o.Cols; ++c) {
                        const TValue& p = av[size_t((ar == 1 ? 0 : r) * ac + (ac == 1 ? 0 : c))];
                        const TValue& q = bv[size_t((br == 1 ? 0 : r) * bc + (bc == 1 ? 0 : c))];
                        o.Items->push_back(p.IsError()   ? p
                                           : q.IsError() ? q
                                                         : TValue::Bool(ToText(p) == ToText(q)));
                    }
                return o;
            }
            // Compares with regard to case, unlike the "=" operator, and by text, so EXACT(1,"1")
            // is TRUE.
            const TValue a = Arg(n, 0, x), b = Arg(n, 1, x);
            if (a.IsError())
                return TOperand::Of(a);
            if (b.IsError())
                return TOperand::Of(b);
            return TOperand::Of(TValue::Bool(ToText(a) == ToText(b)));
        }
        if (f == TFn::CONCATENATE || f == TFn::CONCAT) {
            QString t;
            for (size_t i = 0; i < n.Args.size(); ++i) {
                const TValue v = Arg(n, i, x);
                if (v.IsError())
                    return TOperand::Of(v);
                t += ToText(v);
            }
            return TOperand::Of(TValue::Str(t));
        }
        if (f == TFn::LEN || f == TFn::TRIM || f == TFn::UPPER || f == TFn::LOWER || f == TFn::LEFT || f == TFn::RIGHT ||
            f == TFn::MID || f == TFn::VALUE || f == TFn::N || f == TFn::T) {
            const TValue v = Arg(n, 0, x);
            if (v.IsError())
                return TOperand::Of(v);
            const QString t = ToText(v);
            if (f == TFn::LEN)
                return TOperand::Of(TValue::Num(double(t.size())));
            if (f == TFn::TRIM)
                return TOperand::Of(TValue::Str(t.simplified().isEmpty() ? QString() : [&] {
                    // Runs of blanks shrink step by step: three become two in the first pass and
                    // one in the second. simplified() serves only for the test above, as its
                    // result would also turn tabs and line breaks inside the text into blanks.
                    QString r = t.trimmed();
                    while (r.contains(u"  "))
                        r.replace(QStringLiteral("  "), QStringLiteral(" "));
                    return r;
                }()));
            if (f == TFn::UPPER)
                return TOperand::Of(TValue::Str(t.toUpper()));
            if (f == TFn::LOWER)
                return TOperand::Of(TValue::Str(t.toLower()));
            if (f == TFn::N)
                return TOperand::Of(TValue::Num(v.Kind == TKind::Number || v.Kind == TKind::Boolean ? v.Number : 0));
            if (f == TFn::T)
                return TOperand::Of(TValue::Str(v.Kind == TKind::Text ? v.Text : QString()));
            if (f == TFn::VALUE) {
                const double d = ToNumber(v, Error);
                return Error.IsError() ? Fail() : TOperand::Of(TValue::Num(d));
            }
            // LEFT and RIGHT take one character when no count is given; a negative count is raised
            // to 0 and gives an empty text.
            const int Count = n.Args.size() > 1 && f != TFn::MID ? int(NumberArg(n, 1, x, Error)) : 1;
            if (f == TFn::LEFT)
                return Error.IsError() ? Fail() : TOperand::Of(TValue::Str(t.left(std::max(0, Count))));
            if (f == TFn::RIGHT)
                return Error.IsError() ? Fail() : TOperand::Of(TValue::Str(t.right(std::max(0, Count))));
            const int Start = int(NumberArg(n, 1, x, Error));
            const int Length = int(NumberArg(n, 2, x, Error));
            // Start counts from 1, so MID("abcdef",2,3) takes three characters from index 1:
            // "bcd". A start past the end gives an empty text, not an error.
            if (Error.IsError() || Start < 1 || Length < 0)
                return Error.IsError() ? Fail() : TOperand::Of(TValue::Err("#VALUE!"));
            return TOperand::Of(TValue::Str(t.mid(Start - 1, Length)));
        }
        // Functions that FunctionNamed did not recognise end here.
        throw TUnknown();
    }

    // The values of a block, kept for the look-ups and conditional sums
    // that read it again (a table's columns are read for every row).
    const std::vector<TValue>& KeyCache(const TArea& a, int& Rows, int& Cols)
    {
        Rows = a.Rows();
        Cols = a.Cols();
        const std::array<int, 5> k{a.Sheet, a.Top, a.Left, a.Bottom, a.Right};
        const auto f = FAreas.find(k);
        if (f != FAreas.end())
            return *f->second;
        // Reading the block may work out formulas that come back here for other blocks, so the
        // entry is made only after the reading. If a cell cannot be known, the exception leaves no
        // entry.
        auto v = std::make_shared<std::vector<TValue>>(Values(TOperand::Ref(a), Rows, Cols));
        return *FAreas.emplace(k, v).first->second;
    }

    TWorkbook& FBook;
    QHash<QString, int> FSheetIndex;
    // The last used row and column of each sheet, by sheet number less one, as FSheets is.
    std::vector<std::pair<int, int>> FExtent;
    std::vector<TSheetCells> FSheets;
    QHash<QString, TTableAt> FTables;
    TMemos FMemo;
    // By column number: the storage address and length of the last formula text parsed there and
    // its tree, which FParsed owns.
    std::vector<std::tuple<const QChar*, qsizetype, const TNode*>> FColumnParsed;
    std::unordered_map<QString, TNodePtr> FParsed;
    // Keyed by the text's storage, which the copy kept beside it holds, so
    // that no other text comes to be stored there during the run.
    std::unordered_map<const QChar*, std::pair<const TNode*, QString>> FParsedAt;
    // Keyed by sheet, top, left, bottom and right. Entries are kept to the end of the run, which
    // is sound because a cell's value is settled once it has been worked out.
    std::map<std::array<int, 5>, std::shared_ptr<std::vector<TValue>>> FAreas;
    std::map<std::array<int, 5>, TIndex> FIndexes;
    int FNameDepth = 0;
    int FArrayDepth = 0;
};

} // namespace formulacalc

// Returns the number of formulas left as they were, so 0 means that every one was worked out. Each
// call reads the workbook afresh and drops its caches at the end, so edits between two calls are
// seen.
int CalculateFormulas(TWorkbook& Book)
{
    return formulacalc::TCalculator(Book).Run();
}

} // namespace kr
