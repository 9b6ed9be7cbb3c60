// Rows of CSV files and worksheets translated into the work-data tree: the
// version markers and their errors, the layouts of each version, embedded
// and composite rows, the checks of times and amounts with their line and
// item, sheets past very hidden ones and the hidden-sheet question; the
// input file opened read-only and refused while locked; time texts.

#include "core/framework/krxml.h"
#include "import/cmsio.h"
#include "import/importmapping.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/workbook.h"
#include "writers/xlsxpackage.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Walks the tree depth first, so results come in document order. A match is listed before its
// descendants and is itself searched, so nested elements of the same name are found too. The
// starting node is not tested, and names must agree in case.
QList<TXmlNode> Elements(TXmlNode From, const QString& Name)
{
    QList<TXmlNode> Result;
    for (TXmlNode c = From.FirstChild(); c; c = c.NextSibling()) {
        if (c.Name() == Name)
            Result << c;
        Result << Elements(c, Name);
    }
    return Result;
}

// A missing child and an empty one both compare equal to an empty string here. Where the
// difference matters, a test has to ask the found node for IsNull, as the Versions test does for
// "Location".
QString Child(TXmlNode Item, const char* Name)
{
    return Item.FindChild(QString::fromUtf8(Name), Qt::CaseSensitive).Text();
}

// The fixture is built anew for each test, so the directory, the file counter and the scripted
// prompt start fresh. Importers are locals of the test bodies and are gone before the prompt and
// the directory are destroyed.
class TranslateRows : public ::testing::Test
{
public:
    // A fatal failure here keeps the test body from running, so no test writes into a directory
    // that was not created.
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    // Writes the bytes exactly as given, with no text mode, so the line breaks, the NUL and the
    // invalid UTF-8 of the cases reach the importer. The file is flushed and closed when F goes
    // out of scope, before the caller gets to use the name. The check is an EXPECT because an
    // ASSERT cannot stand in a function that returns a value.
    QString Write(const QByteArray& Bytes, const char* Ext = "csv")
    {
        // The counter goes up before use, giving in1.csv, in2.csv and so on, so a loop over cases
        // does not overwrite an earlier file.
        const QString Name = Dir.filePath(QStringLiteral("in%1.%2").arg(++Files).arg(QString::fromUtf8(Ext)));
        QFile F(Name);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
        return Name;
    }

    // The file validated as the wizard does it; the message shown, if any.
    bool Validate(TCMSIO& Importer, const QString& File, const TkrImportMapping* Map = nullptr)
    {
        // Messages of earlier files are dropped first, so that Message() afterwards speaks of this
        // file only.
        Prompt.Messages.clear();
        // The name must be set before NeedsMapping is asked, since the answer comes from the first
        // field of the file. A Map passed for a file that begins with a version marker is not
        // applied.
        EXPECT_TRUE(Importer.SetInputFileName(File));
        if (Importer.NeedsMapping())
            Importer.ApplyMap(Map);
        return Importer.ValidateFile();
    }
    // Gives the last message shown, or an empty string when there was none, so a successful case
    // can simply expect "".
    QString Message() const { return Prompt.Messages.isEmpty() ? QString() : Prompt.Messages.back(); }

    QTemporaryDir Dir;
    int Files = 0;
    TTestKarvell Karvell;
    TScriptedPrompt Prompt;
};

// One file runs through the row types of version 2.3. "A" and "D" make work items of their own,
// "C" and the blank line make nothing, and "e" shows that the type letter may be lower case.
TEST_F(TranslateRows, Version23File)
{
    TCMSIO Importer;
    // The fields count from 1 at the type letter: time is 5, fee earner 7, entry number 15, note
    // 16, recoverability 22 and print-out 23. The run of commas before "50%" is what puts it in
    // field 22, so adding or removing one shifts the values after it.
    ASSERT_TRUE(Validate(Importer, Write("V2.3\n"
                                         "A,01/02/2024,Call,Called client,90,,JS,Partner,250,PW_TC,Smith,JC00,JC10,A106,17,note one,,,,,,50%,y\n"
                                         "C a comment row\n"
                                         "\n"
                                         "D,02/02/2024,,Court fee,\"1,250.00\",0.00,MISC,,,,,,,,,,Payee Ltd\n"
                                         "e,03/02/2024,,Copying,12.50,2.50\n"))) << qPrintable(Message());
    EXPECT_EQ(Importer.Version(), ifv23);
    const TXmlNode Root = Importer.XMLTree().Root();
    EXPECT_EQ(Root.Attribute(u"PackageName"), u"CMS File for Karvell 3"_qs);
    EXPECT_EQ(Child(Root.FindChild(u"FileDetails"), "CMSVersion"), u"2.3"_qs);
    EXPECT_EQ(Child(Root.FindChild(u"FileDetails"), "CMSName"), u"X_CMS_System"_qs);
    // The element is looked up with its prefix as part of the name, and the namespace declaration
    // is read like an ordinary attribute.
    const TXmlNode Block = Root.FindChild(u"FileData").FindChild(u"x:WorkBlock");
    EXPECT_EQ(Block.Attribute(u"xmlns:x"), u"urn:karvell"_qs);
    // Only direct children are taken. Two items for three data rows means that the "e" row got no
    // work item of its own.
    const QList<TXmlNode> Items = Block.FindChildren(u"WorkItem");
    ASSERT_EQ(Items.size(), 2);
    const TXmlNode Att = Items[0].FindChild(u"Attendance");
    EXPECT_EQ(Child(Att, "Date"), u"01/02/2024"_qs);
    EXPECT_EQ(Child(Att, "Time"), u"90"_qs);
    EXPECT_EQ(Child(Att, "FeeEarner"), u"JS"_qs);
    EXPECT_EQ(Child(Att, "HourlyRate"), u"250"_qs);
    EXPECT_EQ(Child(Att, "Location"), u"PW_TC"_qs);
    EXPECT_EQ(Child(Att, "PhaseCode"), u"JC00"_qs);
    EXPECT_EQ(Child(Att, "EntryNo"), u"17"_qs);
    // The percent sign is taken off on the way: "50%" in the file becomes "50".
    EXPECT_EQ(Child(Att, "Recoverability"), u"50"_qs);
    // The "y" of field 23 is written as "true"; the rows that leave the field empty get "false",
    // as the table of documents below shows.
    EXPECT_EQ(Child(Att, "PrintOut"), u"true"_qs);
    EXPECT_EQ(Child(Att, "Note"), u"note one"_qs);
    const TXmlNode Disb = Items[1].FindChild(u"Disbursement");
    // The amount is checked as a number but carried over as typed, thousands comma included.
    EXPECT_EQ(Child(Disb, "Amount"), u"1,250.00"_qs);
    EXPECT_EQ(Child(Disb, "Payee"), u"Payee Ltd"_qs);
    // The "e" row went into the attendance, after the "D" row.
    const QList<TXmlNode> Embedded = Elements(Att, u"Disbursement"_qs);
    // Elements searches at any depth, so the next checks also pin down that the disbursement sits
    // inside an EmbeddedWorkItem and not directly in the attendance.
    ASSERT_EQ(Embedded.size(), 1);
    EXPECT_EQ(Child(Embedded[0], "Description"), u"Copying"_qs);
    EXPECT_EQ(Embedded[0].Parent().Name(), u"EmbeddedWorkItem"_qs);
}

// The whole translated document, saved, for a table of inputs. Texts from
// the file are escaped wherever they land, so none of them changes the
// document's structure; the tree answers as the saved text read back does.
QString Dump(TXmlNode Node, int Depth = 0)
{
    // Prints one line for each node, two spaces deeper per level, as name=text. Attributes are not
    // printed, so they are covered only by the comparison of the saved bytes.
    QString Out = QString(Depth * 2, u' ') + Node.Name() + u'=' + Node.Text() + u'\n';
    for (TXmlNode c = Node.FirstChild(); c; c = c.NextSibling())
        Out += Dump(c, Depth + 1);
    return Out;
}

// Each file is validated, saved and compared byte for byte with the expected document, so the
// order of elements, the escaping and the absence of empty fields all count. The saved text is
// then read back and both trees are dumped and compared.
TEST_F(TranslateRows, TranslatedDocuments)
{
    // A file without a marker needs a mapping. With 60 minutes to the unit, a plain "2" becomes
    // 120, while "1.5" stays as it is because its decimal point already marks it as hours. Reading
    // starts at row 2, past the headings.
    TkrImportMapping Composite;
    Composite.LoadDefault(imtComposite, ifv23);
    Composite.TimeToMinutes = 60;
    Composite.StartRow = 2;
    // The NUL is put in afterwards because a byte array made from a literal would end at it. The
    // time field after the text must still be read, which the expected <Time> of 6 shows.
    QByteArray Nul = "V2.3\nA,01/02/2024,Call,before#after,6\n";
    Nul.replace('#', '\0');
    struct Case
    {
        const char* Name;
        QByteArray File;
        const char* Version; // none: refused
        // Holds only what goes inside the work block; the wrapping that the cases have in common
        // is added in the loop.
        const char* Items;
        const char* Message;
        // Needed just for files without a version marker. It points to a local above, which
        // outlives the table.
        const TkrImportMapping* Map = nullptr;
    };
    // Some literals are split after a hex escape, because the escape takes in all hex digits that
    // follow: "\x01b" would be one character. In the expected texts a lone line feed becomes CR
    // LF, and bytes that are not UTF-8 are read as Windows-1252. An impossible date or a rate of
    // "abc" passes unchecked, but entry number "x1" and recoverability "lots" are left out. An "E"
    // row joins the latest attendance even when a "D" row stands between them.
    const Case Cases[] = {
        {"quotes and commas",
         "V2.3\nA,01/02/2024,Call,\"Called client, \"\"urgent\"\"\",90,,JS,Partner,250,PW_TC,Smith,JC00,JC10,A106,17,"
         "\"note, one\",,,,,,,,,,extra one,\"extra, two\"\n"
         "D,02/02/2024,,Court fee,\"1,250.00\",0.00,MISC,,JC00,,,,,,,,Payee Ltd\n",
         "2.3",
         "<WorkItem><Attendance><Date>01/02/2024</Date><CMSActivity>Call</CMSActivity><Description>Called client, \"urgent\"</Description><Time>90</Time><FeeEarner>JS</FeeEarner><Category>Partner</Category><HourlyRate>250</HourlyRate><Location>PW_TC</Location><Party>Smith</Party><PhaseCode>JC00</PhaseCode><TaskCode>JC10</TaskCode><ActivityCode>A106</ActivityCode><EntryNo>17</EntryNo><PrintOut>false</PrintOut><Note>note, one</Note><Note>extra one</Note><Note>extra, two</Note></Attendance></WorkItem>"
         "<WorkItem><Disbursement><InvoiceDate>02/02/2024</InvoiceDate><Description>Court fee</Description><Amount>1,250.00</Amount><VAT>0.00</VAT><Location>MISC</Location><Payee>Payee Ltd</Payee><PhaseCode>JC00</PhaseCode></Disbursement></WorkItem>",
         ""},
        {"line breaks",
         "V2.3\r\nA,01/02/2024,Call,\"line one\r\nline two\",6,,JS\r\nA,01/02/2024,Call,\"two\n\nbreaks\",6\r\n",
         "2.3",
         "<WorkItem><Attendance><Date>01/02/2024</Date><CMSActivity>Call</CMSActivity><Description>line one\r\nline two</Description><Time>6</Time><FeeEarner>JS</FeeEarner><PrintOut>false</PrintOut></Attendance></WorkItem>"
         "<WorkItem><Attendance><Date>01/02/2024</Date><CMSActivity>Call</CMSActivity><Description>two\r\n\r\nbreaks</Description><Time>6</Time><PrintOut>false</PrintOut></Attendance></WorkItem>",
         ""},
        {"markup in texts",
         "V2.3\nA,01/02/2024,<b>,\"Fees & \"\"costs\"\" </b> ]]> 'x' &amp; &#65;\",6,,<JS>,,,,\"<Party a='1'/>\",,,,,"
         "<!-- n --> <?pi?> <![CDATA[x]]>\n",
         "2.3",
         "<WorkItem><Attendance><Date>01/02/2024</Date><CMSActivity>&lt;b&gt;</CMSActivity><Description>Fees &amp; \"costs\" &lt;/b&gt; ]]&gt; 'x' &amp;amp; &amp;#65;</Description><Time>6</Time><FeeEarner>&lt;JS&gt;</FeeEarner><Party>&lt;Party a='1'/&gt;</Party><PrintOut>false</PrintOut><Note>&lt;!-- n --&gt; &lt;?pi?&gt; &lt;![CDATA[x]]&gt;</Note></Attendance></WorkItem>",
         ""},
        {"control characters",
         "V2.3\nA,01/02/2024,Call,\"a\x01" "b\x1F" "c\td\x0B" "e\x7F" "f\",6,,JS,,,,,,,,,note\x02" "x\n",
         "2.3",
         "<WorkItem><Attendance><Date>01/02/2024</Date><CMSActivity>Call</CMSActivity><Description>a&#01;b&#31;c\td&#11;e\x7F" "f</Description><Time>6</Time><FeeEarner>JS</FeeEarner><PrintOut>false</PrintOut><Note>note&#02;x</Note></Attendance></WorkItem>",
         ""},
        {"a NUL ends the text",
         Nul,
         "2.3",
         "<WorkItem><Attendance><Date>01/02/2024</Date><CMSActivity>Call</CMSActivity><Description>before</Description><Time>6</Time><PrintOut>false</PrintOut></Attendance></WorkItem>",
         ""},
        {"UTF-8",
         "V2.3\nA,01/02/2024,Call,Café – £250 ✓ 𝄞,6,,JS,,,,Ōsaka Ltd\n",
         "2.3",
         "<WorkItem><Attendance><Date>01/02/2024</Date><CMSActivity>Call</CMSActivity><Description>Café – £250 ✓ 𝄞</Description><Time>6</Time><FeeEarner>JS</FeeEarner><Party>Ōsaka Ltd</Party><PrintOut>false</PrintOut></Attendance></WorkItem>",
         ""},
        {"Windows-1252",
         "V2.3\nA,01/02/2024,Call,Caf\xE9 \x80" "5 \x93quoted\x94,6\n",
         "2.3",
         "<WorkItem><Attendance><Date>01/02/2024</Date><CMSActivity>Call</CMSActivity><Description>Café €5 “quoted”</Description><Time>6</Time><PrintOut>false</PrintOut></Attendance></WorkItem>",
         ""},
        {"empty fields",
         "V2.3\nA,,,,,,,,,,,,,,,,,,,,,,,,\nD,,,,,\nA\n",
         "2.3",
         "<WorkItem><Attendance><PrintOut>false</PrintOut></Attendance></WorkItem>"
         "<WorkItem><Disbursement/></WorkItem>"
         "<WorkItem><Attendance><PrintOut>false</PrintOut></Attendance></WorkItem>",
         ""},
        {"unchecked values",
         "V2.3\nA,31/02/2024,,x,6,,JS,,abc,,,,,,x1,,,,,,,lots,maybe\n",
         "2.3",
         "<WorkItem><Attendance><Date>31/02/2024</Date><Description>x</Description><Time>6</Time><FeeEarner>JS</FeeEarner><HourlyRate>abc</HourlyRate><PrintOut>false</PrintOut></Attendance></WorkItem>",
         ""},
        {"contingent phases",
         "V2.0\nA,01/02/2024,,x,6,JS,100,PW_TC,Smith,COND,\"Trial \"\"prep\"\" & <x>\",note\n"
         "D,01/02/2024,,y,1.00,0.20,,,cond,\"two\nlines\ttab\"\n",
         "2.0",
         "<WorkItem><Attendance><Date>01/02/2024</Date><Description>x</Description><Time>6</Time><FeeEarner>JS</FeeEarner><HourlyRate>100</HourlyRate><Location>PW_TC</Location><Party>Smith</Party><Phase ConditionalPhaseName=\"Trial &quot;prep&quot; &amp; &lt;x>\">COND</Phase><PrintOut>false</PrintOut><Note>note</Note></Attendance></WorkItem>"
         "<WorkItem><Disbursement><InvoiceDate>01/02/2024</InvoiceDate><Description>y</Description><Amount>1.00</Amount><VAT>0.20</VAT><Phase ConditionalPhaseName=\"two&#13;&#10;lines&#09;tab\">cond</Phase></Disbursement></WorkItem>",
         ""},
        {"embedded items",
         "V2.3\nA,01/02/2024,,first,6\nD,01/02/2024,,standalone,1.00\nE,01/02/2024,,embedded in first,2.00\n"
         "A,01/02/2024,,second,6\nE,01/02/2024,,embedded in second,3.00\nD,01/02/2024,,last,4.00\n",
         "2.3",
         "<WorkItem><Attendance><Date>01/02/2024</Date><Description>first</Description><Time>6</Time><PrintOut>false</PrintOut><EmbeddedWorkItem><Disbursement><InvoiceDate>01/02/2024</InvoiceDate><Description>embedded in first</Description><Amount>2.00</Amount></Disbursement></EmbeddedWorkItem></Attendance></WorkItem>"
         "<WorkItem><Disbursement><InvoiceDate>01/02/2024</InvoiceDate><Description>standalone</Description><Amount>1.00</Amount></Disbursement></WorkItem>"
         "<WorkItem><Attendance><Date>01/02/2024</Date><Description>second</Description><Time>6</Time><PrintOut>false</PrintOut><EmbeddedWorkItem><Disbursement><InvoiceDate>01/02/2024</InvoiceDate><Description>embedded in second</Description><Amount>3.00</Amount></Disbursement></EmbeddedWorkItem></Attendance></WorkItem>"
         "<WorkItem><Disbursement><InvoiceDate>01/02/2024</InvoiceDate><Description>last</Description><Amount>4.00</Amount></Disbursement></WorkItem>",
         ""},
        {"version 1.0",
         "V1.0,A,01/02/2024,,Call,6,JS,100,PW_TC,Smith\n",
         "1.0",
         "<WorkItem><Attendance><Date>01/02/2024</Date><Description>Call</Description><Time>6</Time><FeeEarner>JS</FeeEarner><HourlyRate>100</HourlyRate><PrintOut>false</PrintOut></Attendance></WorkItem>",
         ""},
        {"composite rows",
         "Type,Date\nA,01/02/2024,,both,1.5,,,,,,,,,,,,,,,,,,,,,12.50\nA,01/02/2024,,time only,2\n",
         "",
         "<WorkItem><Attendance><Date>01/02/2024</Date><Description>both</Description><Time>1.5</Time><PrintOut>false</PrintOut><EmbeddedWorkItem><Disbursement><InvoiceDate>01/02/2024</InvoiceDate><Description>both</Description><Amount>12.50</Amount></Disbursement></EmbeddedWorkItem></Attendance></WorkItem>"
         "<WorkItem><Attendance><Date>01/02/2024</Date><Description>time only</Description><Time>120</Time><PrintOut>false</PrintOut></Attendance></WorkItem>",
         "", &Composite},
        {"bad time",
         "V2.3\nA,01/02/2024,,x,ten\n",
         nullptr,
         "",
         "Illegal Time Value: \"ten\" in line 2, item 1"},
        {"bad amount",
         "V2.3\nA,01/02/2024,,x,6\nD,01/02/2024,,<y>,\"1,2x\"\n",
         nullptr,
         "",
         "Illegal Amount Value: \"1,2x\" in line 3, item 2"},
    };
    // The importer writes the current date into the document's leading comment, so the expected
    // text cannot hold a fixed one.
    const QByteArray Today = QDate::currentDate().toString(u"dd/MM/yyyy").toUtf8();
    for (const Case& c : Cases) {
        TCMSIO Importer;
        const QString File = Write(c.File);
        const bool Ok = Validate(Importer, File, c.Map);
        // Compared before the result, so that an unexpected refusal prints its message in the test
        // output.
        EXPECT_EQ(Message(), QString::fromUtf8(c.Message)) << c.Name;
        // A null Version means refused, an empty one means accepted without a version number, as
        // for a mapped file. The two must not be confused when cases are added.
        ASSERT_EQ(Ok, c.Version != nullptr) << c.Name;
        if (!Ok) {
            // A refused file leaves no half-built tree behind, even when the error comes after
            // good rows, as in "bad amount", where item 1 was fine.
            EXPECT_TRUE(Importer.XMLTree().Root().IsNull()) << c.Name;
            continue;
        }
        QByteArray Saved = Importer.XMLTree().SaveToBytes(TXmlDocument::Encoding::Utf8, false);
        // The path and the date differ from run to run and become fixed words. The replacement
        // covers the whole document, so a case's rows must not contain the current date; those
        // here use dates of 2024.
        Saved.replace(File.toUtf8(), "IN").replace(Today, "TODAY");
        // Version is safe to dereference here, as the refused cases have left the loop above. An
        // empty string gives the empty element.
        const QByteArray Version = *c.Version ? "<CMSVersion>" + QByteArray(c.Version) + "</CMSVersion>" : "<CMSVersion/>";
        EXPECT_EQ(Saved, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Translated from IN - TODAY-->"
                         "<FilePackage PackageName=\"CMS File for Karvell 3\"><FileDetails><CMSName>X_CMS_System</CMSName>"
                             + Version + "<Customer/><Client/></FileDetails><FileData><x:WorkBlock xmlns:x=\"urn:karvell\">"
                             + c.Items + "</x:WorkBlock></FileData></FilePackage>")
            << c.Name;
        // The replaced path and date stand in the comment before the root element, so they do not
        // affect this comparison. It shows that the tree in memory already gives the texts a
        // reader of the saved file would get, line breaks and control characters included.
        TXmlDocument Back;
        Back.LoadFromBytes(Saved);
        EXPECT_EQ(Dump(Importer.XMLTree().Root()), Dump(Back.Root())) << c.Name;
    }
}

// These versions use a shorter row than 2.3: the fee earner is field 6, straight after the time,
// instead of field 7. A marker may stand on its own line or in front of the first row, where it
// shifts that row's fields by one.
TEST_F(TranslateRows, Versions)
{
    struct Case
    {
        const char* Name;
        QByteArray File;
        bool Carried; // "Location" and "Party"
    };
    const Case Cases[] = {
        {"1.0 drops location and party", "V1.0,A,01/02/2024,,Call,6,JS,100,PW_TC,Smith\n", false},
        {"1.1 keeps them", "V1.1,A,01/02/2024,,Call,6,JS,100,PW_TC,Smith\n", true},
        {"lower-case marker", "v2.0\nA,01/02/2024,,Call,6,JS,100,PW_TC,Smith\n", true},
    };
    for (const Case& c : Cases) {
        TCMSIO Importer;
        ASSERT_TRUE(Validate(Importer, Write(c.File))) << c.Name << ": " << qPrintable(Message());
        const QList<TXmlNode> Atts = Elements(Importer.XMLTree().Root(), u"Attendance"_qs);
        ASSERT_EQ(Atts.size(), 1) << c.Name;
        EXPECT_EQ(Child(Atts[0], "FeeEarner"), u"JS"_qs) << c.Name;
        // Asks for the element itself, since Child would give the same empty text for an absent
        // "Location" as for an empty one.
        EXPECT_EQ(Atts[0].FindChild(u"Location", Qt::CaseSensitive).IsNull(), !c.Carried) << c.Name;
        EXPECT_EQ(Child(Atts[0], "Party"), c.Carried ? u"Smith"_qs : QString()) << c.Name;
    }
}

// Each case pins the full message with its position, since that is what a user has to find the row
// by.
TEST_F(TranslateRows, Errors)
{
    struct Case
    {
        const char* Name;
        QByteArray File;
        QString Message;
    };
    // Filled in separately and then appended, so that the message texts never pass through the
    // placeholder replacement.
    const QString Where = QStringLiteral(" in line %1, item %2");
    // Lines count from 1 and include the marker line. The item number includes the row that failed
    // once its type is looked at: an unknown type after one good row is item 2. A marker error
    // comes before that count, so a second marker after one good row still says item 1. An open
    // quote is reported at the last line read, with item 0, because its row was never completed.
    const Case Cases[] = {
        {"second marker", "V2.3\nA,01/01/2024,,x,6\nV2.2,A,01/01/2024,,y,6\n", u"Version number error"_qs + Where.arg(3).arg(1)},
        {"unknown marker", "V1.2\nA,01/01/2024,,x,6\n",
         u"Version number V1.2 not recognized, should be V1.0, V1.1 or V2.0 - V2.3"_qs + Where.arg(1).arg(0)},
        {"embedded first", "V2.3\nE,01/01/2024,,x,1.00\n",
         u"No parent attendance for embedded disbursement"_qs + Where.arg(2).arg(1)},
        {"unknown type", "V2.3\nA,01/01/2024,,x,6\nX,01/01/2024\n", u"Unknown item type"_qs + Where.arg(3).arg(2)},
        {"two points", "V2.3\nA,01/01/2024,,x,1.5.0\n", u"Illegal Time Value: \"1.5.0\""_qs + Where.arg(2).arg(1)},
        {"one digit of minutes", "V2.3\nA,01/01/2024,,x,1:5\n", u"Illegal Time Value: \"1:5\""_qs + Where.arg(2).arg(1)},
        {"minutes past 59", "V2.3\nA,01/01/2024,,x,1:75\n", u"Illegal Time Value: \"1:75\""_qs + Where.arg(2).arg(1)},
        {"amount", "V2.3\nD,01/01/2024,,x,ten\n", u"Illegal Amount Value: \"ten\""_qs + Where.arg(2).arg(1)},
        {"VAT", "V2.3\nD,01/01/2024,,x,10,2..0\n", u"Illegal VAT Value: \"2..0\""_qs + Where.arg(2).arg(1)},
        {"quote open at the end", "V2.3\nA,01/01/2024,,\"open\nstill\n", u"CSV Error: EOF inside quoted field"_qs + Where.arg(3).arg(0)},
    };
    for (const Case& c : Cases) {
        TCMSIO Importer;
        EXPECT_FALSE(Validate(Importer, Write(c.File))) << c.Name;
        EXPECT_EQ(Message(), c.Message) << c.Name;
        EXPECT_TRUE(Importer.XMLTree().Root().IsNull()) << c.Name;
        // After a refusal the importer has also let go of the file name, so nothing can go on with
        // the rejected file.
        EXPECT_TRUE(Importer.Filename().isEmpty()) << c.Name;
    }
}

// Covers how a mapping's time unit and the way a value is written work together, for times and for
// recoverability, in a file with headings and comment rows.
TEST_F(TranslateRows, MappedFiles)
{
    TkrImportMapping Map;
    Map.LoadDefault(imtComposite, ifv23);
    // A plain number is counted in units of six minutes: 5 gives 30 and 90 gives 540. "1.5" and
    // "1:30" show their own unit and are passed on unchanged.
    Map.TimeToMinutes = 6;
    Map.StartRow = 2;
    Map.CommentPrefix = QStringLiteral("#");
    QStringList Row(26);
    // Composite: "Time" is column 5, "Amount" 26, "Recoverability" 22.
    const auto Line = [&](const char* Time, const char* Amount, const char* Recover) {
        // The list indexes are one below the column numbers, so r[4] is column 5. The values are
        // joined without quoting and must therefore hold no commas.
        QStringList r(26);
        r[0] = u"A"_qs;
        r[3] = u"Item"_qs;
        r[4] = QString::fromUtf8(Time);
        r[25] = QString::fromUtf8(Amount);
        r[21] = QString::fromUtf8(Recover);
        return r.join(u',').toUtf8() + "\n";
    };
    TCMSIO Importer;
    ASSERT_TRUE(Validate(Importer, Write("Type,Date,Activity\n" + Line("5", "12.50", "0.5") + "# comment\n"
                                             + Line("1.5", "", "1.0") + Line("1:30", "", "1") + Line("90", "", "50%")),
                         &Map))
        << qPrintable(Message());
    // The mapping was loaded from the 2.3 defaults, yet the importer reports a custom version for
    // a file read through a mapping.
    EXPECT_EQ(Importer.Version(), ifvCustom);
    const QList<TXmlNode> Atts = Elements(Importer.XMLTree().Root(), u"Attendance"_qs);
    ASSERT_EQ(Atts.size(), 4);
    const QStringList Times = {u"30"_qs, u"1.5"_qs, u"1:30"_qs, u"540"_qs};
    // A decimal point makes the value a fraction of one: "0.5" is 50 and "1.0" is 100. Without it
    // the number is already a percentage, so "1" stays 1, and "50%" only loses its sign.
    const QStringList Recover = {u"50"_qs, u"100"_qs, u"1"_qs, u"50"_qs};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Child(Atts[i], "Time"), Times[i]);
        EXPECT_EQ(Child(Atts[i], "Recoverability"), Recover[i]);
    }
    // The row with both a time and an amount: one embedded disbursement.
    EXPECT_EQ(Elements(Atts[0], u"Disbursement"_qs).size(), 1);
    // Counted over the whole tree, so the rows with an empty amount are shown to have produced no
    // disbursement anywhere.
    EXPECT_EQ(Elements(Importer.XMLTree().Root(), u"Disbursement"_qs).size(), 1);
}

// A mapping's sheet index counts from 1 and passes over very hidden sheets, while a hidden sheet
// counts but needs the user's consent. With sheet 2 very hidden, index 2 is Sheet 3 and index 3 is
// Sheet 4.
TEST_F(TranslateRows, Worksheets)
{
    // Sheets: visible, very hidden, hidden, visible. Index 3 is the fourth.
    kr::TWorkbook Book;
    Book.NewFile(4);
    for (int s = 1; s <= 4; ++s) {
        Book.Sheet(s).SetValue(1, 1, "V2.3");
        Book.Sheet(s).SetValue(2, 1, "A");
        // The sheet's own number goes into the description, which later tells which sheet was
        // read.
        Book.Sheet(s).SetValue(2, 4, QStringLiteral("Sheet %1").arg(s));
        Book.Sheet(s).SetValue(2, 5, 6.0);
    }
    Book.Sheet(2).SetHidden(true);
    Book.Sheet(3).SetHidden(true);
    // SetHidden gives the plain hidden state, so the very hidden one is made by editing the
    // workbook part in the finished package.
    TXLSXiPackage Package = TXLSXiPackage::FromBytes(Book.XLSXBytes());
    QByteArray Xml = Package.Find(QStringLiteral("xl/workbook.xml"))->Data;
    // Sheets 2 and 3 both carry this text; the first match is taken as that of sheet 2.
    const qsizetype First = Xml.indexOf("state=\"hidden\"");
    ASSERT_GE(First, 0);
    // The 14 is the length of the text searched for above, quotes included. Xml is a copy, so the
    // change takes effect only when it is set back into the package.
    Xml.replace(First, 14, "state=\"veryHidden\"");
    Package.Set(QStringLiteral("xl/workbook.xml"), Xml);
    const QString Name = Dir.filePath(QStringLiteral("sheets.xlsx"));
    Package.Save(Name);

    struct Case
    {
        int Index;
        // No value means that no question may be asked for this sheet; otherwise exactly one
        // question is expected, and this is the reply to it.
        std::optional<TPromptAnswer> Answer;
        const char* Description; // empty: refused
    };
    const Case Cases[] = {
        {1, std::nullopt, "Sheet 1"},
        {3, std::nullopt, "Sheet 4"},
        {2, TPromptAnswer::No, ""},
        {2, TPromptAnswer::Yes, "Sheet 3"},
    };
    for (const Case& c : Cases) {
        TkrImportMapping Map;
        Map.LoadDefault(imtEither, ifv23);
        Map.WorkSheetIndex = c.Index;
        TCMSIO Importer;
        ASSERT_TRUE(Importer.SetInputFileName(Name));
        // The sheets begin with a marker, so no mapping of columns is asked for. The map is
        // applied all the same because it carries the sheet index.
        ASSERT_FALSE(Importer.NeedsMapping());
        Importer.SetVersion(ifvUNDEF);
        Importer.ApplyMap(&Map);
        Prompt.Questions.clear();
        if (c.Answer)
            Prompt.Script({*c.Answer});
        const bool Ok = Importer.TranslateRowsToXML();
        EXPECT_EQ(Ok, *c.Description != 0) << c.Index;
        // Checked for refused sheets too: answering No has to be the reason for the refusal, so
        // the question must have been asked.
        EXPECT_EQ(Prompt.Questions.size(), c.Answer ? 1 : 0) << c.Index;
        if (Ok) {
            const QList<TXmlNode> Atts = Elements(Importer.XMLTree().Root(), u"Attendance"_qs);
            ASSERT_EQ(Atts.size(), 1);
            EXPECT_EQ(Child(Atts[0], "Description"), QString::fromUtf8(c.Description));
        }
    }
    TkrImportMapping Map;
    // The book has four sheets but only three are counted, so index 4 is past the end and must
    // give a message instead of opening Sheet 4.
    Map.WorkSheetIndex = 4;
    TCMSIO Importer;
    ASSERT_TRUE(Importer.SetInputFileName(Name));
    Importer.ApplyMap(&Map);
    EXPECT_FALSE(Importer.TranslateRowsToXML());
    EXPECT_EQ(Message(), u"File does not contain Worksheet 4"_qs);
}

// A workbook whose cells hold line breaks (which the workbook stores as the
// format's escapes) gives its texts as they were typed, an escape typed as
// text included.
TEST_F(TranslateRows, WorkbookCellsWithLineBreaks)
{
    // Three things are mixed on purpose: real line breaks, a tab after one of them, and the
    // characters _x000D_ typed as text. The last is how the workbook format writes a carriage
    // return, so reading it back as a line break would be wrong.
    const QString Description = QStringLiteral("Attendance on client\r\nto discuss _x000D_ terms\r\n\tand costs");
    const QString Note = QStringLiteral("first line\r\nsecond line");
    kr::TWorkbook Book;
    kr::TWorksheet& Sheet = Book.Sheet(1);
    Sheet.SetValue(1, 1, "V2.3");
    Sheet.SetValue(2, 1, "A");
    Sheet.SetValue(2, 4, Description);
    Sheet.SetValue(2, 5, 6.0);
    Sheet.SetValue(3, 1, "A");
    Sheet.SetValue(3, 4, Note);
    Sheet.SetValue(3, 5, 12.0);
    const QString Name = Dir.filePath(QStringLiteral("lines.xlsx"));
    Book.SaveXLSX(Name);

    TkrImportMapping Map;
    Map.LoadDefault(imtEither, ifv23);
    TCMSIO Importer;
    ASSERT_TRUE(Importer.SetInputFileName(Name));
    Importer.SetVersion(ifvUNDEF);
    Importer.ApplyMap(&Map);
    ASSERT_TRUE(Importer.TranslateRowsToXML()) << Message().toStdString();
    const QList<TXmlNode> Atts = Elements(Importer.XMLTree().Root(), u"Attendance"_qs);
    ASSERT_EQ(Atts.size(), 2);
    EXPECT_EQ(Child(Atts[0], "Description"), Description);
    EXPECT_EQ(Child(Atts[1], "Description"), Note);
}

// Follows a file from its name to its opening: the type by extension, the need for a mapping by
// the first field, and acceptance by permissions and locks.
TEST_F(TranslateRows, InputFiles)
{
    struct Case
    {
        const char* Name;
        TImportFileType Type;
    };
    // The extension is matched without regard to case, and the file need not exist, since only the
    // name is looked at.
    const Case Kinds[] = {{"a.xlsx", ftXLS}, {"a.XLS", ftXLS}, {"a.Csv", ftCSV}, {"a.xml", ftKRXML}};
    for (const Case& c : Kinds)
        EXPECT_EQ(TCMSIO::ImportFileTypefromName(QString::fromUtf8(c.Name)), c.Type) << c.Name;
    TCMSIO Text;
    // An unsupported extension is not refused when the name is set, only when the file is
    // validated.
    ASSERT_TRUE(Text.SetInputFileName(Write("V2.3\n", "txt")));
    EXPECT_FALSE(Text.ValidateFile());

    // Version markers in the first field decide whether a mapping is needed.
    struct Marker
    {
        QByteArray First;
        bool Needs;
    };
    // The marker may be in lower case and may follow a UTF-8 byte order mark. An empty file has no
    // marker and so counts as needing a mapping.
    const Marker Markers[] = {{"v2.3,A", false}, {"Type,Date", true}, {"", true}, {"\xEF\xBB\xBFV1.0", false}};
    for (const Marker& m : Markers) {
        TCMSIO Importer;
        ASSERT_TRUE(Importer.SetInputFileName(Write(m.First)));
        EXPECT_EQ(Importer.NeedsMapping(), m.Needs) << m.First.constData();
    }

    // A read-only file is accepted; a locked one refused.
    const QString ReadOnly = Write("V2.3\n");
    // Leaves the owner with read permission only, so an importer that opened its input for writing
    // would normally fail here.
    ASSERT_TRUE(QFile::setPermissions(ReadOnly, QFileDevice::ReadOwner));
    TCMSIO Importer;
    EXPECT_TRUE(Importer.SetInputFileName(ReadOnly));
    const QString Locked = Write("V2.3\n");
    // Opened for writing because the record lock set further down is a write lock, which needs a
    // writable descriptor. The locks belong to this separate opening of the file, which is why
    // they can conflict with the importer within one process.
    const int Fd = ::open(Locked.toLocal8Bit().constData(), O_RDWR);
    ASSERT_GE(Fd, 0);
    // Without LOCK_NB the test would hang instead of failing if something else held the file.
    ASSERT_EQ(::flock(Fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(Importer.SetInputFileName(Locked));
    ::flock(Fd, LOCK_UN);
    // The same importer accepts the file once the lock is gone, so a refusal leaves nothing behind
    // that blocks a second try.
    EXPECT_TRUE(Importer.SetInputFileName(Locked));
    // The keyword struct is needed because flock is also the name of the function used above. The
    // zeroed fields matter: a length of 0 covers the file to its end, and this kind of lock
    // requires the process id to be 0.
    struct flock Lock = {};
    Lock.l_type = F_WRLCK;
    Lock.l_whence = SEEK_SET;
    // An open-file-description lock is used because an ordinary record lock belongs to the process
    // and would not conflict with the importer running in that same process.
    ASSERT_EQ(::fcntl(Fd, F_OFD_SETLK, &Lock), 0);
    EXPECT_FALSE(Importer.SetInputFileName(Locked));
    ::close(Fd);
    // Closing the only descriptor of that opening released its lock, so the file is accepted
    // again.
    EXPECT_TRUE(Importer.SetInputFileName(Locked));
    EXPECT_FALSE(Importer.SetInputFileName(Dir.filePath(QStringLiteral("missing.csv"))));
}

// The form decides the unit: digits alone are minutes, a decimal point means hours and a colon
// hours and minutes. So ".25" is 0.25 * 60 = 15 minutes.
TEST(ImportTimes, Forms)
{
    struct Case
    {
        const char* Text;
        TImportTimeForm Form;
        // Invalid texts give 0, just as an empty text does, so the minutes alone do not tell
        // whether the text was valid; the form does.
        int Minutes;
    };
    // Nine digits are the most accepted, as the pair with ten digits shows. A minus sign makes a
    // time invalid, so a caller that allows negative times has to strip it first.
    const Case Cases[] = {
        {"90", itfMinutes, 90},        {"1.5", itfHours, 90},          {"1:30", itfHoursMinutes, 90},
        {"", itfMinutes, 0},           {".25", itfHours, 15},          {"0:59", itfHoursMinutes, 59},
        {"1.5.0", itfInvalid, 0},      {"1:5", itfInvalid, 0},         {"1:75", itfInvalid, 0},
        {"1.5:30", itfInvalid, 0},     {"1:3.0", itfInvalid, 0},       {"1:30:00", itfInvalid, 0},
        {"1234567890", itfInvalid, 0}, {"123456789", itfMinutes, 123456789}, {"1h", itfInvalid, 0},
        {"-5", itfInvalid, 0},
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(TCMSIO::ImportTimeFormat(QString::fromUtf8(c.Text)), c.Form) << c.Text;
        EXPECT_EQ(TCMSIO::ImportTimeToMinutes(QString::fromUtf8(c.Text)), c.Minutes) << c.Text;
    }
    QString s = QStringLiteral("  -1:30");
    // The text is changed in place, leading blanks go along with the sign, and the result says
    // whether there was a sign. The second call therefore returns false.
    EXPECT_TRUE(TCMSIO::StripNegativeSign(s));
    EXPECT_EQ(s, u"1:30"_qs);
    EXPECT_FALSE(TCMSIO::StripNegativeSign(s));
}

// Reports are held back by a clock the test controls, so no real waiting is needed and the outcome
// does not depend on the machine's speed.
TEST(ImportProgress, AtMostEveryHalfSecond)
{
    TCMSIO Importer;
    // No handler: every report goes on.
    EXPECT_TRUE(Importer.ReportProgress());
    // The clock counts in days, hence the division by 86400 to move it on by seconds.
    double Now = 100;
    Importer.SetClock([&] { return Now; });
    QStringList Reports;
    // The handler's answer is passed back to the caller, with false meaning that the import should
    // stop.
    bool Answer = true;
    Importer.SetOnProgress([&](const QString& Text) {
        Reports << Text;
        return Answer;
    });
    EXPECT_TRUE(Importer.ReportProgress());
    // Item 1 comes at the same instant as the report before it: it is counted but not reported,
    // and the answer is to go on.
    EXPECT_TRUE(Importer.ItemProgress());
    Now += 0.4 / 86400;
    EXPECT_TRUE(Importer.ItemProgress());
    // Now 0.6 seconds have passed since the last report, 0.4 and 0.2 together, so item 3 is
    // reported and the handler's false comes through.
    Now += 0.2 / 86400;
    Answer = false;
    EXPECT_FALSE(Importer.ItemProgress());
    // The second report says 3, not 1, because the items passed over in silence were counted as
    // well.
    EXPECT_EQ(Reports, (QStringList{u"Processed Item 0"_qs, u"Processed Item 3"_qs}));
}

} // namespace

namespace {

// The same phase number is written in different ways: not at all in 1.2, as a name in a Phase
// element in 2.0, and as a code in a PhaseCode element in 2.1 and 2.3.
TEST(WorkPhases, FormsOfEachVersion)
{
    struct Case
    {
        TImportFileVersion Version;
        int Phase;
        const char* Element; // empty: nothing written
        const char* Text;
    };
    // An empty Element and an empty Text differ. Phase 7 in 2.3 has no code but still gets its
    // PhaseCode element, while version 1.2 writes no element at all.
    const Case Cases[] = {
        {ifv12, 20, "", ""},
        {ifv20, 20, "Phase", "PREACT"},
        {ifv20, 999, "Phase", "UNASS"},
        {ifv21, 50, "PhaseCode", "JI10"},
        {ifv23, 135, "PhaseCode", "JI30"},
        {ifv23, 7, "PhaseCode", ""},
    };
    for (const Case& c : Cases) {
        // A new document for each case, so that the child count reflects this one call.
        TXmlDocument Doc;
        TXmlNode Item = Doc.CreateRoot(u"Attendance");
        TCMSIO Importer;
        Importer.SetVersion(c.Version);
        Importer.WriteWorkPhase(Item, c.Phase);
        if (!*c.Element) {
            EXPECT_EQ(Item.ChildCount(), 0) << c.Phase;
            continue;
        }
        ASSERT_EQ(Item.ChildCount(), 1) << c.Phase;
        EXPECT_EQ(Item.FirstChild().Name(), QString::fromUtf8(c.Element)) << c.Phase;
        EXPECT_EQ(Item.FirstChild().Text(), QString::fromUtf8(c.Text)) << c.Phase;
    }
    // A contingent phase in 2.0 names itself in the attribute.
    TXmlDocument Doc;
    TXmlNode Item = Doc.CreateRoot(u"Attendance");
    // Takes the code as text instead of a phase number, and a lower-case "cond" is recognized too.
    TCMSIO::WritePhaseElement(Item, u"cond"_qs, ifv20, u"Appeal"_qs);
    EXPECT_EQ(Item.FirstChild().Attribute(u"ConditionalPhaseName"), u"Appeal"_qs);
}

TEST(WorkNotes, WrittenAndFound)
{
    TXmlDocument Doc;
    TXmlNode Item = Doc.CreateRoot(u"Attendance");
    // The blank note in the middle is expected to be skipped, leaving no empty element for the
    // search to find.
    TCMSIO::WriteNotes(Item, {u"one"_qs, u"  "_qs, u"(private)"_qs});
    // Note elements are found whatever their case, but only by the whole name, so "NOTE" counts
    // and "Notes" does not.
    Item.AppendChild(u"NOTE").SetText(u"three"_qs);
    Item.AppendChild(u"Notes").SetText(u"not a note"_qs);
    QStringList Found;
    // A null node starts the search at the first note; after that, the note just found is passed
    // to get the next one, until a null node ends the loop.
    for (TXmlNode n = TCMSIO::NextNoteElement(Item, TXmlNode()); n; n = TCMSIO::NextNoteElement(Item, n))
        Found << n.Text();
    EXPECT_EQ(Found, (QStringList{u"one"_qs, u"(private)"_qs, u"three"_qs}));
}

} // namespace
