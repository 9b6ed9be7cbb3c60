// Reading CSV files: the field dialect, quoted fields continued over lines
// with the line count, the byte-order mark, line ends, and the encodings
// (UTF-8 with and without its mark, Windows-1252).

#include "core/framework/win1252.h"
#include "import/cmsio.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A test's calls share one temporary directory and one reader. Rows takes bytes all the way to
// fields; tests that must look between two fields drive Reader themselves.
class CSVRead : public ::testing::Test
{
public:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    // Each call gets a new name, so one test can write several files. F closes on return, so the
    // bytes are on disk before the reader opens them.
    QString Write(const QByteArray& Bytes)
    {
        const QString Name = Dir.filePath(QStringLiteral("in%1.csv").arg(++Files));
        QFile F(Name);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
        return Name;
    }

    // Every line's fields the way the importer takes them.
    QList<QStringList> Rows(const QByteArray& Bytes)
    {
        QList<QStringList> Result;
        Reader.OpenCSVFile(Write(Bytes));
        // ReadlineCSVFile leaves the count alone: this loop adds one per line, and NextCSVField
        // adds the continuation lines it reads.
        Reader.SetLineCount(0);
        while (!Reader.EOFCSVFile()) {
            QString Line = Reader.ReadlineCSVFile();
            Reader.SetLineCount(Reader.LineCount() + 1);
            TCMSIO::StripBOM(Line);
            while (!Line.isEmpty() && Line.front().isSpace())
                Line.remove(0, 1);
            QStringList Fields;
            // NextCSVField cuts its field and the comma off the front of Line. A blank line
            // therefore gives an empty list, and "a,," gives two fields: "a" leaves ",", and the
            // empty second field leaves nothing.
            while (!Line.isEmpty())
                Fields << Reader.NextCSVField(Line);
            Result << Fields;
        }
        Reader.Close_File();
        return Result;
    }

    QTemporaryDir Dir;
    int Files = 0;
    TCMSIO Reader;
};

TEST_F(CSVRead, Dialect)
{
    struct Case
    {
        const char* Name;
        QByteArray Line;
        QStringList Fields;
    };
    const Case Cases[] = {
        {"blanks around fields", "a, b ,\"c, d\"", {"a", "b", "c, d"}},
        {"doubled quotes inside quotes", "\"\"\"hi\"\"\"", {"\"hi\""}},
        {"quotes switch in mid-field", "ab\"c,d\"e", {"abc,de"}},
        {"two quotes then a comma", "\"\",x", {"", "x"}},
        {"two quotes at the end", "x,\"\"", {"x", ""}},
        {"four quotes", "\"\"\"\"", {"\"\""}},
        {"blanks inside quotes", "\"  padded  \",y", {"padded", "y"}},
        {"trailing commas", "a,,", {"a", ""}},
        {"leading comma", ",a", {"", "a"}},
        {"tab and blanks trimmed", "\t a \t,b", {"a", "b"}},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(Rows(c.Line), QList<QStringList>{c.Fields}) << c.Name;
}

TEST_F(CSVRead, ContinuationLinesAreCounted)
{
    // The count starts at 1 for the line read here, and the quoted field takes in two more, which
    // makes 3. Continued lines lose their leading blanks and are joined with CR LF, though the
    // file has LF.
    Reader.OpenCSVFile(Write("x,\"first\n   second\nthird\",y\nnext\n"));
    Reader.SetLineCount(1);
    QString Line = Reader.ReadlineCSVFile();
    EXPECT_EQ(Reader.NextCSVField(Line), QStringLiteral("x"));
    EXPECT_EQ(Reader.NextCSVField(Line), QStringLiteral("first\r\nsecond\r\nthird"));
    EXPECT_EQ(Reader.LineCount(), 3);
    EXPECT_EQ(Reader.NextCSVField(Line), QStringLiteral("y"));
    EXPECT_TRUE(Line.isEmpty());
    EXPECT_EQ(Reader.ReadlineCSVFile(), QStringLiteral("next"));

    // An empty continuation line adds one more line break.
    EXPECT_EQ(Rows("\"a\n\nb\"\n"), (QList<QStringList>{{"a\r\n\r\nb"}}));
    EXPECT_EQ(Reader.LineCount(), 3);
}

TEST_F(CSVRead, QuoteOpenAtTheEndOfTheFile)
{
    // Rows reads two lines and NextCSVField the third before it meets the end of the file, hence a
    // count of 3.
    try {
        Rows("a,b\nc,\"open\nstill open");
        ADD_FAILURE() << "no error";
    } catch (const EkrImportError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("CSV Error: EOF inside quoted field"));
        EXPECT_EQ(Reader.LineCount(), 3);
    }
}

TEST_F(CSVRead, LineEnds)
{
    // A lone CR ends no line and is dropped, so c and d join. The extra parentheses stop the macro
    // from splitting at the commas between braces.
    EXPECT_EQ(Rows("a\r\nb\nc\rd\r\n"), (QList<QStringList>{{"a"}, {"b"}, {"cd"}}));
    EXPECT_EQ(Rows("last line without end"), (QList<QStringList>{{"last line without end"}}));
    EXPECT_EQ(Rows(""), QList<QStringList>{});
}

TEST_F(CSVRead, ByteOrderMark)
{
    // The mark's bytes EF BB BF as one character each, the form a single-byte decoding gives them.
    const QString Mark = QStringLiteral("\u00EF\u00BB\u00BF");
    struct Case
    {
        QString In, Out;
    };
    const Case Cases[] = {
        {Mark, QString()},
        {Mark + u"a,b"_qs, u"a,b"_qs},
        {Mark.left(2), Mark.left(2)},
        {QChar(0xFEFF) + u"x"_qs, u"x"_qs},
        {u"plain"_qs, u"plain"_qs},
    };
    for (const Case& c : Cases) {
        QString s = c.In;
        TCMSIO::StripBOM(s);
        EXPECT_EQ(s, c.Out) << qPrintable(c.In);
    }
}

TEST_F(CSVRead, EncodingsReadTheSameFields)
{
    const QString Text = QStringLiteral("Fee £12.50,Café,€5\nZoë,\"naïve, quoted\"\n");
    const QList<QStringList> Expected = {{"Fee £12.50", "Café", "€5"}, {"Zoë", "naïve, quoted"}};
    EXPECT_EQ(Rows(Text.toUtf8()), Expected);
    EXPECT_EQ(Rows("\xEF\xBB\xBF" + Text.toUtf8()), Expected);
    // The pound sign is the single byte A3 here, which is not valid UTF-8 after a space, so the
    // reader falls back to Windows-1252.
    EXPECT_EQ(Rows(kr::ToWindows1252(Text)), Expected);
    // One byte that is no UTF-8 makes the whole file Windows-1252.
    EXPECT_EQ(Rows(Text.toUtf8() + "\x80\n"), (QList<QStringList>{{"Fee Â£12.50", "CafÃ©", "â‚¬5"},
                                                                {"ZoÃ«", "naÃ¯ve, quoted"}, {"€"}}));
}

TEST_F(CSVRead, MissingFileRaises)
{
    EXPECT_THROW(Reader.OpenCSVFile(Dir.filePath(QStringLiteral("none.csv"))), EkrImportError);
    // After the failed opening the end of file is reported at once, so a read loop would not
    // start.
    EXPECT_EQ(Reader.FileType(), ftCSV);
    EXPECT_TRUE(Reader.EOFCSVFile());
}

} // namespace
