// The output of a grid's contents to CSV and XML: the texts as written, the
// element names, the notes columns, the counts, and the files read back.

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krxml.h"
#include "core/framework/tests/csvreader.h"
#include "core/framework/win1252.h"
#include "import/cmsio.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Rows of texts to the cell list the frame hands over: the last cell of
// each row flagged; header cells named in Omit carry the omit flag.
QList<TGridDataCell> Cells(const QList<QStringList>& Rows, const QStringList& Omit = {})
{
    // Flattening loses the row structure, so only the LastInRow flag marks where a row ends.
    // {{"a", "b"}, {"c"}} becomes a, b (flagged), c (flagged); an empty row would add no cell and
    // so vanish.
    QList<TGridDataCell> Result;
    for (qsizetype R = 0; R < Rows.size(); ++R)
        for (qsizetype C = 0; C < Rows[R].size(); ++C) {
            TGridDataCell Cell{Rows[R][C], 0};
            if (C == Rows[R].size() - 1)
                Cell.Flags |= TGridDataCell::LastInRow;
            // Only the header cell gets the flag. The writer has to carry it over to the data
            // cells of the same column.
            if (R == 0 && Omit.contains(Rows[R][C]))
                Cell.Flags |= TGridDataCell::OmitWhenEmpty;
            Result << Cell;
        }
    return Result;
}

// A file that cannot be opened reads as empty bytes, so a missing file shows up as a failed
// comparison in the test.
QByteArray ReadAll(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// One header row and three data rows, hence the counts of 3 below. The data covers a quote, a
// comma, a line break inside a cell, a letter outside ASCII that Windows-1252 can hold, and an
// empty last cell.
const QList<QStringList> Awkward = {
    {QStringLiteral("Fee Earner"), QStringLiteral("Description")},
    {QStringLiteral("JS"), QStringLiteral("Said \"no\"")},
    {QStringLiteral("AB, CD"), QStringLiteral("Line one\r\nLine two")},
    {QStringLiteral("Café"), QString()},
};

// Each test gets a fresh fixture object, so options, messages and files do not carry over from one
// test to the next.
class GridOutput : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        // Cur dies with the fixture, so the pointer it displaces is kept and put back in TearDown.
        // Otherwise the installed pointer would outlive its object.
        Previous = InstallCurrent(&Cur);
        // Checked last: GoogleTest still runs TearDown after a fatal failure here, and by now
        // Previous holds the value to restore.
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override { InstallCurrent(Previous); }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QTemporaryDir Dir;
};

} // namespace

TEST_F(GridOutput, CSVFieldsAreQuotedWhenTheyHoldACommaAQuoteOrALineBreak)
{
    int Rows = 0;
    const QByteArray Bytes = TCMSIO::GridDataCSV(Cells(Awkward), true, Rows);
    EXPECT_EQ(Rows, 3);
    // A quote inside a field is doubled and the field is wrapped: Said "no" becomes "Said ""no""".
    // Plain and empty fields stay bare, and the last line also ends in CRLF. The expected text is
    // converted because the function returns Windows-1252 bytes, where é is a single byte.
    EXPECT_EQ(Bytes, kr::ToWindows1252(u"Fee Earner,Description\r\n"
                                       u"JS,\"Said \"\"no\"\"\"\r\n"
                                       u"\"AB, CD\",\"Line one\r\nLine two\"\r\n"
                                       u"Café,\r\n"));
    // Without the header line the count is the same.
    const QByteArray NoHeader = TCMSIO::GridDataCSV(Cells(Awkward), false, Rows);
    EXPECT_EQ(Rows, 3);
    EXPECT_TRUE(NoHeader.startsWith("JS,"));

    // Read back, every cell is what it was.
    bool Ok = false;
    const QList<QStringList> Back = kr::test::ReadCSV(kr::FromWindows1252(Bytes), &Ok);
    ASSERT_TRUE(Ok);
    // Four rows, not five: the CRLF inside the quoted cell must not end a row. The assertion also
    // keeps the indexing below within Awkward.
    ASSERT_EQ(Back.size(), 4);
    // The last cell of Awkward is a null QString and still matches the empty text read back, since
    // QString compares null and empty as equal.
    for (qsizetype R = 0; R < Back.size(); ++R)
        EXPECT_EQ(Back[R], Awkward[R]) << R;
}

TEST_F(GridOutput, XMLElementNamesComeFromTheHeadersMadeValid)
{
    struct Case
    {
        QString Header, Element;
    };
    // Spaces are dropped and other characters that a name may not hold become underscores: "Time
    // (h:m)" loses its space, and "(", ":" and ")" each turn into "_". A leading digit is spelled
    // out, because an XML name cannot start with one, so "2nd Rate" gives "TwondRate". A header
    // with nothing left becomes "unknown".
    const Case Cases[] = {
        {QStringLiteral("Fee Earner"), QStringLiteral("FeeEarner")},
        {QStringLiteral(" Date"), QStringLiteral("Date")},
        {QStringLiteral("   "), QStringLiteral("unknown")},
        {QString(), QStringLiteral("unknown")},
        {QStringLiteral("Time (h:m)"), QStringLiteral("Time_h_m_")},
        {QStringLiteral("2nd Rate"), QStringLiteral("Twond Rate").remove(u' ')},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TCMSIO::GridElementName(C.Header), C.Element) << C.Header.toStdString();
}

TEST_F(GridOutput, XMLRowsOmitEmptyNotesButKeepOtherEmptyCells)
{
    // The first data row has an empty cell in an ordinary column and in both omit columns; the
    // last data row stops after its first cell.
    const QList<QStringList> Rows = {
        {QStringLiteral("Date"), QStringLiteral("Fee Earner"), QStringLiteral("Notes"),
         QStringLiteral("Private Notes")},
        {QStringLiteral("01/02/2024"), QString(), QString(), QString()},
        {QStringLiteral("02/02/2024"), QStringLiteral("JS"), QStringLiteral("Seen"), QStringLiteral("Mine")},
        {QStringLiteral("03/02/2024")},
    };
    int Count = 0;
    const QByteArray Bytes =
        TCMSIO::GridDataXML(Cells(Rows, {QStringLiteral("Notes"), QStringLiteral("Private Notes")}),
                            QStringLiteral("Attendances"), QStringLiteral("Smith.krxd"),
                            QStringLiteral("17/12/2026 09:00:00"), Count);
    EXPECT_EQ(Count, 3);
    EXPECT_TRUE(Bytes.contains("encoding=\"windows-1252\"") || Bytes.contains("encoding=\"Windows-1252\""));
    EXPECT_TRUE(Bytes.contains("<!--Karvell Output-->"));
    // indexOf gives -1 for a missing text, which would also pass as "less than"; the contains
    // check before it rules that out.
    EXPECT_LT(Bytes.indexOf("<!--Karvell Output-->"), Bytes.indexOf("<FilePackage"));

    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes);
    const TXmlNode Root = Doc.Root();
    ASSERT_TRUE(Root.NameIs(u"FilePackage"));
    EXPECT_EQ(Root.Attribute(u"PackageName"), QStringLiteral("Grid Data from Karvell 3"));
    const TXmlNode Details = Root.FindChild(u"FileDetails");
    EXPECT_EQ(Details.FindChild(u"File").Text(), QStringLiteral("Smith.krxd"));
    EXPECT_EQ(Details.FindChild(u"List").Text(), QStringLiteral("Attendances"));
    EXPECT_EQ(Details.FindChild(u"DateTime").Text(), QStringLiteral("17/12/2026 09:00:00"));
    const QList<TXmlNode> Items = Root.FindChild(u"x:WorkBlock").FindChildren(u"WorkItem");
    ASSERT_EQ(Items.size(), 3);
    // Collects the child names in document order, so the comparisons below check the column order
    // as well as which elements are present.
    const auto Names = [](TXmlNode Item) {
        QStringList Result;
        for (const TXmlNode Child : Item.Children())
            Result << Child.Name();
        return Result;
    };
    // The empty Fee Earner cell still gets its element, while the two flagged columns leave none.
    EXPECT_EQ(Names(Items[0]), (QStringList{"Date", "FeeEarner"}));
    EXPECT_EQ(Items[0].FindChild(u"FeeEarner").Text(), QString());
    EXPECT_EQ(Names(Items[1]), (QStringList{"Date", "FeeEarner", "Notes", "PrivateNotes"}));
    EXPECT_EQ(Items[1].FindChild(u"PrivateNotes").Text(), QStringLiteral("Mine"));
    // Cells that a short row never had are not made up as empty elements, unlike the empty Fee
    // Earner of the first item.
    EXPECT_EQ(Names(Items[2]), QStringList{"Date"});
}

TEST_F(GridOutput, TwoCellsOfOneNameKeepTheLaterValue)
{
    int Count = 0;
    // "Rate" and " Rate" both reduce to the element name Rate, so the second cell replaces the
    // text of the first instead of adding a sibling.
    const QByteArray Bytes = TCMSIO::GridDataXML(
        Cells({{QStringLiteral("Rate"), QStringLiteral(" Rate")}, {QStringLiteral("1"), QStringLiteral("2")}}),
        QString(), QString(), QString(), Count);
    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes);
    const TXmlNode Item = Doc.Root().FindChild(u"x:WorkBlock").FindChild(u"WorkItem");
    EXPECT_EQ(Item.ChildCount(), 1);
    EXPECT_EQ(Item.FindChild(u"Rate").Text(), QStringLiteral("2"));
}

TEST_F(GridOutput, TheFileIsWrittenInTheFormatOfItsExtensionAndReadsBack)
{
    struct Case
    {
        QString Name;
        bool XML;
    };
    // The extension is matched without regard to case, and anything but xml, even no extension,
    // gives CSV. The upper-case entry is named out2 because out.XML would be the same file as
    // out.xml on a case-insensitive file system, and the count of five files would then be wrong.
    const Case Cases[] = {{QStringLiteral("out.xml"), true}, {QStringLiteral("out2.XML"), true},
                          {QStringLiteral("out.csv"), false}, {QStringLiteral("out.txt"), false},
                          {QStringLiteral("out"), false}};
    for (const Case& C : Cases) {
        TCMSIO IO;
        EXPECT_TRUE(IO.SetOutputFileName(Path(C.Name)));
        EXPECT_EQ(IO.OutputGridData(Cells(Awkward), QStringLiteral("Attendances")), 3) << C.Name.toStdString();
        // Messages pile up over the loop, so only the last one belongs to this file.
        EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("3 items saved to file: ") + Path(C.Name));
        const QByteArray Bytes = ReadAll(Path(C.Name));
        EXPECT_EQ(Bytes.startsWith("<?xml"), C.XML) << C.Name.toStdString();
    }
    // Nothing left beside the files.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 5);

    // The XML reads back cell for cell, quotes, commas and line breaks
    // intact.
    TXmlDocument Doc;
    Doc.LoadFromBytes(ReadAll(Path(QStringLiteral("out.xml"))));
    const QList<TXmlNode> Items = Doc.Root().FindChild(u"x:WorkBlock").FindChildren(u"WorkItem");
    ASSERT_EQ(Items.size(), 3);
    for (qsizetype R = 0; R < Items.size(); ++R) {
        // R + 1 skips the header row of Awkward, which supplies the element names and is not an
        // item itself.
        EXPECT_EQ(Items[R].FindChild(u"FeeEarner").Text(), Awkward[R + 1][0]);
        EXPECT_EQ(Items[R].FindChild(u"Description").Text(), Awkward[R + 1][1]);
    }
    // The CSV has no header line unless the setting asks for one.
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("out.csv"))).startsWith("JS,"));
    App.Options().SetIncludeCSVHeader(true);
    TCMSIO IO;
    // The same name is written a second time, so this also shows that an existing file is replaced
    // and not appended to.
    IO.SetOutputFileName(Path(QStringLiteral("out.csv")));
    IO.OutputGridData(Cells(Awkward), QString());
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("out.csv"))).startsWith("Fee Earner,"));
}

TEST_F(GridOutput, AReadOnlyTargetIsLeftAsItWasAndSaysSo)
{
    const QString Target = Path(QStringLiteral("locked.csv"));
    {
        // The inner block closes the file before its permissions change and the export tries to
        // write to it.
        QFile F(Target);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("old");
    }
    // On Unix a rename over the target needs write access to the folder only, so an export that
    // writes a temporary file and renames it must still respect the target's own permissions to
    // pass.
    QFile::setPermissions(Target, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    TCMSIO IO;
    IO.SetOutputFileName(Target);
    // -1 marks failure, which keeps it apart from a row count of 0.
    EXPECT_EQ(IO.OutputGridData(Cells(Awkward), QString()), -1);
    // Comparing the whole list shows that there was exactly one message and no "items saved" text.
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral(
                                    "The file could not be written. Please check your access permissions.")});
    QFile::setPermissions(Target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ReadAll(Target), QByteArray("old"));

    // A folder that does not exist fails the same way.
    IO.SetOutputFileName(Path(QStringLiteral("missing/out.csv")));
    EXPECT_EQ(IO.OutputGridData(Cells(Awkward), QString()), -1);
    EXPECT_EQ(Prompts.Messages.size(), 2);
}
