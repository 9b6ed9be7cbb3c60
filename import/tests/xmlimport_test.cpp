// Work-data XML read as input: every version checked against the shipped
// schema as the build installs it and read completely wherever its
// containers stand, a root of another name refused with the validator's
// reason, the kinds decided by content, external entities never fetched,
// foreign namespaces refused, a malformed file refused with the tree empty.

#include "core/framework/krxml.h"
#include "import/cmsio.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Counts descendants at any depth but not the starting node itself. Names must match exactly, case
// included. A disbursement embedded in an attendance is therefore found from the root just like
// one in its own work item.
int Count(TXmlNode From, const QString& Name)
{
    int n = 0;
    for (TXmlNode c = From.FirstChild(); c; c = c.NextSibling())
        n += (c.Name() == Name ? 1 : 0) + Count(c, Name);
    return n;
}

// Goes inside a start tag, where it binds the prefix x used by the WorkBlock element.
const QByteArray Ns = "xmlns:x=\"http://www.karvell.co.uk/ImportSchema\"";

// Extra lands after the fixed children, so each case adds only what its version brings. Note and
// NOTE are two different elements to XML, and every valid case here carries both.
QByteArray Attendance(const QByteArray& Extra = QByteArray())
{
    return "<Attendance><Date>01/02/2024</Date><Description>Call</Description><Time>6</Time>"
           "<FeeEarner>JS</FeeEarner><Note>one</Note><NOTE>two</NOTE>" + Extra + "</Attendance>";
}

const QByteArray Disbursement =
    "<Disbursement><InvoiceDate>02/02/2024</InvoiceDate><Description>Fee</Description>"
    "<Amount>10.00</Amount><VAT>2.00</VAT></Disbursement>";

// Each test writes its bytes to a new file and passes it to a TCMSIO of its own. The prompt
// collects the reasons for a refusal.
class XMLImport : public ::testing::Test
{
public:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    QString Write(const QByteArray& Bytes)
    {
        // The counter rises before use, giving in1.xml, in2.xml and so on, so no case reads a file
        // left by another.
        const QString Name = Dir.filePath(QStringLiteral("in%1.xml").arg(++Files));
        QFile F(Name);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
        // F is closed on leaving the function, so the bytes are on disk before the importer opens
        // the name.
        return Name;
    }
    // Naming the file must succeed even for malformed input, and no mapping may be asked for; the
    // verdict comes from ValidateFile alone. Messages are cleared first, so Message() afterwards
    // speaks of this file only.
    bool Validate(TCMSIO& Importer, const QByteArray& Bytes)
    {
        Prompt.Messages.clear();
        EXPECT_TRUE(Importer.SetInputFileName(Write(Bytes)));
        EXPECT_FALSE(Importer.NeedsMapping());
        return Importer.ValidateFile();
    }
    QString Message() const { return Prompt.Messages.join(u'|'); }

    QTemporaryDir Dir;
    int Files = 0;
    TTestKarvell Karvell;
    TScriptedPrompt Prompt;
};

// The cases differ in the body alone. All share one root, and its schemaLocation names 2.3 even
// around older content, so a file is accepted by what it holds.
TEST_F(XMLImport, EveryVersionAndPlacement)
{
    // One attendance with one disbursement inside it. Next to a plain attendance this gives the
    // counts 2 and 1 in the lump sum case.
    const QByteArray Embedded = Attendance("<EmbeddedWorkItem>" + Disbursement + "</EmbeddedWorkItem>");
    struct Case
    {
        const char* Name;
        QByteArray Body;
        // Exact totals over the whole tree, so an item lost or read twice fails as surely as a
        // refusal.
        int Attendances, Disbursements;
    };
    const Case Cases[] = {
        {"1.0 in the program's form",
         "<FileDetails><Customer/><Client/></FileDetails><x:WorkBlock " + Ns + "><WorkItem>" + Attendance("<Activity>Calls</Activity>")
             + "</WorkItem><WorkItem>" + Disbursement + "</WorkItem></x:WorkBlock>", 1, 1},
        {"1.1 with location and party",
         "<x:WorkBlock " + Ns + "><WorkItem>" + Attendance("<Location>PW_TC</Location><Party>Smith</Party>") + "</WorkItem></x:WorkBlock>", 1, 0},
        {"1.2", "<x:WorkBlock " + Ns + "><WorkItem>" + Attendance() + "</WorkItem></x:WorkBlock>", 1, 0},
        {"2.0 with a contingent phase",
         "<x:WorkBlock " + Ns + "><WorkItem>" + Attendance("<Phase ConditionalPhaseName=\"Appeal\">COND</Phase>")
             + "</WorkItem></x:WorkBlock>", 1, 0},
        {"2.1 with codes",
         "<x:WorkBlock " + Ns + "><WorkItem>" + Attendance("<CMSActivity>Call</CMSActivity><PhaseCode>JC00</PhaseCode>"
                                                            "<TaskCode>JC10</TaskCode><ActivityCode>A106</ActivityCode>")
             + "</WorkItem></x:WorkBlock>", 1, 0},
        {"2.2 with entry numbers",
         "<x:WorkBlock " + Ns + "><WorkItem>" + Attendance("<EntryNo>12</EntryNo>") + "</WorkItem></x:WorkBlock>", 1, 0},
        {"2.3 with a lump sum, embedded", "<x:WorkBlock " + Ns + "><WorkItem>" + Attendance("<LumpSum>100.00</LumpSum>")
                                              + "</WorkItem><WorkItem>" + Embedded + "</WorkItem></x:WorkBlock>", 2, 1},
        {"Custom of another host",
         "<FileData><x:WorkBlock xmlns:x=\"https://cms.example.org/ImportSchema\"><WorkItem>" + Attendance()
             + "</WorkItem></x:WorkBlock></FileData>", 1, 0},
        {"items under the root", Attendance() + Disbursement + "<Unknown><Deep/></Unknown>", 1, 1},
        {"deep below unknown elements", "<A><B><C>" + Attendance() + "</C></B></A>", 1, 0},
        {"the translation's namespace",
         "<FileData><x:WorkBlock xmlns:x=\"urn:karvell\"><WorkItem>" + Embedded + "</WorkItem></x:WorkBlock></FileData>", 1, 1},
    };
    for (const Case& c : Cases) {
        TCMSIO Importer;
        const QByteArray File = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<FilePackage PackageName=\"CMS File\" "
                                "schemaLocation=\"http://www.karvell.co.uk/ImportSchema/CMS_Data_2.3.xsd\">"
                                + c.Body + "</FilePackage>";
        EXPECT_TRUE(Validate(Importer, File)) << c.Name << ": " << qPrintable(Message());
        EXPECT_EQ(Importer.FileType(), ftKRXML) << c.Name;
        const TXmlNode Root = Importer.XMLTree().Root();
        // Counted from the root and not from the WorkBlock, since some cases have no block or bury
        // the item below unknown elements.
        EXPECT_EQ(Count(Root, u"Attendance"_qs), c.Attendances) << c.Name;
        EXPECT_EQ(Count(Root, u"Disbursement"_qs), c.Disbursements) << c.Name;
    }
}

// Every refusal must do three things: return false, give a message with the right opening, and
// leave neither a tree nor a file name behind.
TEST_F(XMLImport, Refusals)
{
    struct Case
    {
        const char* Name;
        QByteArray File;
        QString Message; // the start of it
    };
    // The "no items" case turns on letter case: "attendance" is not "Attendance", so the file is
    // well-formed but holds nothing to import.
    const Case Cases[] = {
        {"another root", "<WorkPackage>" + Attendance() + "</WorkPackage>", u"XML Validation Failed because:\r\n"_qs},
        {"a value holding elements", "<FilePackage><Attendance><Time><b>6</b></Time></Attendance></FilePackage>",
         u"XML Validation Failed because:\r\n"_qs},
        {"no items", "<FilePackage><attendance/><FileDetails/></FilePackage>", u"XML File contains no Karvell Import Data"_qs},
        {"malformed", "<FilePackage><Attendance></FilePackage>", u"XML File format error"_qs},
        {"truncated", "<FilePackage><Attendance><Time>6</Ti", u"XML File format error"_qs},
        {"a foreign namespace", "<FilePackage><x:WorkBlock xmlns:x=\"http://other.example/Work\">" + Attendance()
                                    + "</x:WorkBlock></FilePackage>", u"XML Validation Failed because:\r\n"_qs},
    };
    for (const Case& c : Cases) {
        TCMSIO Importer;
        EXPECT_FALSE(Validate(Importer, c.File)) << c.Name;
        EXPECT_TRUE(Message().startsWith(c.Message)) << c.Name << ": " << qPrintable(Message());
        // An opening that ends in a line break must be followed by a reason, so with 32 characters
        // the message needs at least 33. The others may stand alone: for the 21 of "XML File
        // format error" the test asks for more than 20.
        EXPECT_GT(Message().size(), c.Message.size() - (c.Message.endsWith(u'\n') ? 0 : 1)) << c.Name;
        // With the tree and the name both empty, nothing of a refused file is left for a later
        // import to pick up.
        EXPECT_TRUE(Importer.XMLTree().Root().IsNull()) << c.Name;
        EXPECT_TRUE(Importer.Filename().isEmpty()) << c.Name;
    }
}

// The entity points at a real file with known text. The reader may refuse the document or accept
// it with the entity unresolved; in neither case may the text appear.
TEST_F(XMLImport, ExternalEntitiesAreNotFetched)
{
    const QString Secret = Dir.filePath(QStringLiteral("secret.txt"));
    {
        QFile F(Secret);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("SECRET");
    }
    TCMSIO Importer;
    const bool Ok = Validate(Importer, "<?xml version=\"1.0\"?>\n<!DOCTYPE FilePackage [<!ENTITY x SYSTEM \"file://"
                                           + Secret.toUtf8() + "\">]>\n<FilePackage><Attendance><Description>&x;"
                                                               "</Description></Attendance></FilePackage>");
    // The tree is looked at only after acceptance, as a refused file leaves none.
    if (Ok) {
        const TXmlNode Root = Importer.XMLTree().Root();
        EXPECT_FALSE(Root.FindChild(u"Attendance").FindChild(u"Description").Text().contains(u"SECRET"_qs));
    }
    // Checked in both cases, because a parser's reason could quote the text as well.
    EXPECT_FALSE(Message().contains(u"SECRET"_qs));
}

// The root element and its namespace mark the file as a bill, although its name is as plain as
// that of work data.
TEST_F(XMLImport, ElectronicBillsByContent)
{
    TCMSIO Importer;
    EXPECT_FALSE(Validate(Importer, "<x:Bill xmlns:x=\"http://www.karvell.co.uk/BillSchema\"><Nonsense/></x:Bill>"));
    // The kind stays known after the refusal, unlike the tree and the file name, which the
    // refusals above find empty.
    EXPECT_EQ(Importer.FileType(), ftNBXML);
    // Checked against the bill's schema, which this file does not match.
    EXPECT_TRUE(Message().startsWith(u"XML Validation Failed because:"_qs)) << qPrintable(Message());
}

// These are static functions, so no fixture, application or file is needed.
TEST(XMLNamespaces, WorkDataNamespaces)
{
    EXPECT_EQ(TCMSIO::WorkDataNamespace(), u"http://www.karvell.co.uk/ImportSchema"_qs);
    // The host does not matter if the address ends in /ImportSchema; the urn is accepted as it
    // stands.
    for (const char* Uri : {"http://www.karvell.co.uk/ImportSchema", "https://cms.example.org/ImportSchema", "urn:karvell"})
        EXPECT_TRUE(TCMSIO::IsWorkDataNamespace(QString::fromUtf8(Uri))) << Uri;
    // The near misses: nothing at all, another ending, the ending with nothing before it, and the
    // ending with more after it.
    for (const char* Uri : {"", "http://x.example/BillSchema", "/ImportSchema", "http://x.example/ImportSchema/more"})
        EXPECT_FALSE(TCMSIO::IsWorkDataNamespace(QString::fromUtf8(Uri))) << Uri;
}

} // namespace
