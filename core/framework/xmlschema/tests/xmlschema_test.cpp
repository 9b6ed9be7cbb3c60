#include "core/framework/xmlschema/xmlschema.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/utf8.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <gtest/gtest.h>

namespace {

using kr::test::Q;

const char* const ClaimSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:kr:claim"
           xmlns="urn:kr:claim" elementFormDefault="qualified">
  <xs:include schemaLocation="types.xsd"/>
  <xs:element name="claim">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="amount" type="xs:decimal"/>
        <xs:element name="note" type="NoteType" minOccurs="0"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

const char* const TypesSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:kr:claim">
  <xs:simpleType name="NoteType">
    <xs:restriction base="xs:string"><xs:enumeration value="ok"/></xs:restriction>
  </xs:simpleType>
</xs:schema>
)";

const char* const LinesSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:kr:lines"
           xmlns="urn:kr:lines" elementFormDefault="qualified">
  <xs:element name="lines">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="line" type="xs:decimal" maxOccurs="unbounded"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

const QByteArray Marker = "MARKER-7f3a9c";

class SchemaValidation : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    QString Folder;
    TScriptedPrompt Prompts;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Folder = Dir.filePath(Q("ImportSchema"));
        QDir().mkpath(Folder);
        Write(Folder + Q("/claim.xsd"), ClaimSchema);
        Write(Folder + Q("/types.xsd"), TypesSchema);
        Write(Folder + Q("/lines.xsd"), LinesSchema);
        Write(Dir.filePath(Q("outside.xsd")), ClaimSchema);
        // Files an attacker would like read: one beside the schemas, one not.
        Write(Folder + Q("/secret.txt"), Marker);
        Write(Dir.filePath(Q("secret.txt")), Marker);
        Write(Dir.filePath(Q("secret.dtd")), "<!ENTITY leak \"" + Marker + "\">");
    }

    static void Write(const QString& Path, const QByteArray& Bytes)
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
    }

    bool Validate(const QByteArray& Xml, const char* Schema = "claim.xsd",
                  const char* Namespace = "urn:kr:claim")
    {
        const QString Path = Dir.filePath(Q("file.xml"));
        Write(Path, Xml);
        return ValidateXMLFile(Q(Schema), Path, Q(Namespace), Folder);
    }
};

TEST_F(SchemaValidation, ValidFilePasses)
{
    EXPECT_TRUE(Validate(R"(<claim xmlns="urn:kr:claim"><amount>12.50</amount><note>ok</note></claim>)"));
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(Q("|")).toStdString();
    // The schema may also be named by its path inside the folder.
    const QString Path = Dir.filePath(Q("file.xml"));
    EXPECT_TRUE(ValidateXMLFile(Folder + Q("/claim.xsd"), Path, Q("urn:kr:claim"), Folder));
}

TEST_F(SchemaValidation, InvalidFileFailsWithTheReason)
{
    EXPECT_FALSE(Validate(R"(<claim xmlns="urn:kr:claim"><amount>lots</amount></claim>)"));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.at(0).startsWith(Q("XML Validation Failed because:\r\n")));
    EXPECT_TRUE(Prompts.Messages.at(0).contains(Q("amount"))) << Prompts.Messages.at(0).toStdString();

    Prompts.Messages.clear();
    EXPECT_FALSE(Validate("<claim xmlns=\"urn:kr:claim\"><amount>1</amount>"));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.at(0).startsWith(Q("XML Validation Failed because:\r\nLine ")))
        << Prompts.Messages.at(0).toStdString();
}

// A document of Count lines (about 20 bytes each, so many times the check's
// reading chunk); the line at Bad, counted from 1 as an editor does, holds
// Text instead of a number.
QByteArray LinesDocument(int Count, int Bad = 0, const QByteArray& Text = {})
{
    QByteArray Xml = "<?xml version=\"1.0\"?>\n<lines xmlns=\"urn:kr:lines\">\n";
    Xml.reserve(Count * 24 + 64);
    for (int i = 3; i < Count + 3; ++i)
        Xml += i == Bad ? Text + '\n' : "<line>" + QByteArray::number(i) + ".25</line>\n";
    Xml += "</lines>\n";
    return Xml;
}

TEST_F(SchemaValidation, LargeFilesAreCheckedToTheirEnd)
{
    constexpr int Count = 60000;
    EXPECT_TRUE(Validate(LinesDocument(Count), "lines.xsd", "urn:kr:lines"));
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(Q("|")).toStdString();

    // A fault near the end, past many chunks, is found with its line: a bad
    // value, a wrong element, a tag that does not close, and a fault on the
    // last line, where the check must not take an unfinished read for an end.
    struct Case { int Line; QByteArray Text; const char* Expected; };
    const Case Cases[] = {
        {50001, "<line>lots</line>", "Line 50001: "},
        {50002, "<amount>1</amount>", "Line 50002: "},
        {50003, "<line>1</lin>", "Line 50003: "},
        {Count + 2, "<line>1.5.5</line>", "Line 60002: "},
    };
    for (const Case& C : Cases) {
        const QByteArray Xml = LinesDocument(Count, C.Line, C.Text);
        Prompts.Messages.clear();
        EXPECT_FALSE(Validate(Xml, "lines.xsd", "urn:kr:lines")) << C.Line;
        ASSERT_EQ(Prompts.Messages.size(), 1) << C.Line;
        EXPECT_TRUE(Prompts.Messages.at(0).startsWith(Q("XML Validation Failed because:\r\n") + Q(C.Expected)))
            << Prompts.Messages.at(0).left(300).toStdString();
        QString Reason;
        EXPECT_FALSE(ValidateXMLBytes(Q("lines.xsd"), Xml, Q("urn:kr:lines"), &Reason, Folder)) << C.Line;
        EXPECT_TRUE(Reason.startsWith(Q(C.Expected))) << Reason.toStdString();
    }
    // Many faults give ten messages at most, and the check stops reading.
    QByteArray Many = LinesDocument(Count);
    Many.replace(".25</line>", ".2.5</line>");
    Prompts.Messages.clear();
    EXPECT_FALSE(Validate(Many, "lines.xsd", "urn:kr:lines"));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages.at(0).count(Q("\r\nLine ")), 10);

    // A file cut short, and an empty one, are not valid either.
    QByteArray Cut = LinesDocument(Count);
    Cut.chop(20);
    const QByteArray Broken[] = {Cut, QByteArray()};
    for (const QByteArray& Xml : Broken) {
        Prompts.Messages.clear();
        EXPECT_FALSE(Validate(Xml, "lines.xsd", "urn:kr:lines"));
        EXPECT_EQ(Prompts.Messages.size(), 1);
    }
}

TEST_F(SchemaValidation, SchemaOnlyFromTheProgramsFolder)
{
    const char* const Xml = R"(<claim xmlns="urn:kr:claim"><amount>1</amount></claim>)";
    struct Case { const char* Schema; const char* Namespace; };
    const Case Cases[] = {
        {"missing.xsd", "urn:kr:claim"},
        {"../outside.xsd", "urn:kr:claim"},
        {"secret.txt", "urn:kr:claim"},   // not a schema
        {"claim.xsd", "urn:kr:other"},    // another namespace
        {"", "urn:kr:claim"},
    };
    for (const Case& C : Cases) {
        Prompts.Messages.clear();
        EXPECT_FALSE(Validate(Xml, C.Schema, C.Namespace)) << C.Schema;
        EXPECT_EQ(Prompts.Messages.value(0), Q("Failed to load schema file: ") + Q(C.Schema));
    }
    Prompts.Messages.clear();
    EXPECT_FALSE(ValidateXMLFile(Dir.filePath(Q("outside.xsd")), Dir.filePath(Q("file.xml")),
                                 Q("urn:kr:claim"), Folder));
    EXPECT_EQ(Prompts.Messages.size(), 1);
    Prompts.Messages.clear();
    EXPECT_FALSE(ValidateXMLFile(Q("claim.xsd"), Dir.filePath(Q("file.xml")), Q("urn:kr:claim"),
                                 Dir.filePath(Q("no such folder"))));
    EXPECT_EQ(Prompts.Messages, QStringList{Q("Failed to load schema file: claim.xsd")});
}

TEST_F(SchemaValidation, ExternalEntitiesAndDTDsAreNeverRead)
{
    const QString Inside = QUrl::fromLocalFile(Folder + Q("/secret.txt")).toString();
    const QString Outside = QUrl::fromLocalFile(Dir.filePath(Q("secret.txt"))).toString();
    const QString Dtd = QUrl::fromLocalFile(Dir.filePath(Q("secret.dtd"))).toString();
    const QByteArray Documents[] = {
        "<!DOCTYPE claim [<!ENTITY x SYSTEM \"" + Inside.toUtf8() + "\">]>"
        "<claim xmlns=\"urn:kr:claim\"><amount>1</amount><note>&x;</note></claim>",
        "<!DOCTYPE claim [<!ENTITY x SYSTEM \"" + Outside.toUtf8() + "\">]>"
        "<claim xmlns=\"urn:kr:claim\"><amount>1</amount><note>&x;</note></claim>",
        "<!DOCTYPE claim [<!ENTITY x SYSTEM \"" + Folder.toUtf8() + "/secret.txt\">]>"
        "<claim xmlns=\"urn:kr:claim\"><amount>1</amount><note>&x;</note></claim>",
        "<!DOCTYPE claim SYSTEM \"" + Dtd.toUtf8() + "\">"
        "<claim xmlns=\"urn:kr:claim\"><amount>1</amount><note>&leak;</note></claim>",
        "<!DOCTYPE claim [<!ENTITY % p SYSTEM \"" + Dtd.toUtf8() + "\"> %p;]>"
        "<claim xmlns=\"urn:kr:claim\"><amount>1</amount><note>&leak;</note></claim>",
    };
    for (const QByteArray& Xml : Documents) {
        Prompts.Messages.clear();
        // Refused, for an entity that is never read leaves the note unknown.
        EXPECT_FALSE(Validate(Xml)) << Xml.toStdString();
        EXPECT_EQ(Prompts.Messages.size(), 1);
        for (const QString& Message : Prompts.Messages)
            EXPECT_FALSE(Message.contains(QString::fromLatin1(Marker))) << Message.toStdString();
    }
}

} // namespace

// A batch of lines as the program writes such files: a header, a long run
// of line elements each beginning a line, a trailer; a rule within each
// line (its attributes once each).
const char* const BatchSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:b="urn:kr:batch" targetNamespace="urn:kr:batch"
           elementFormDefault="qualified">
  <xs:complexType name="Line">
    <xs:sequence>
      <xs:element name="ref" type="xs:string"/>
      <xs:element name="attrs">
        <xs:complexType>
          <xs:sequence>
            <xs:element name="attr" type="xs:string" minOccurs="0" maxOccurs="unbounded"/>
          </xs:sequence>
        </xs:complexType>
        <xs:unique name="AttrOnce"><xs:selector xpath="b:attr"/><xs:field xpath="."/></xs:unique>
      </xs:element>
    </xs:sequence>
  </xs:complexType>
  <xs:element name="batch">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="name" type="xs:string"/>
        <xs:element name="kind" type="xs:string"/>
        <xs:element name="lines">
          <xs:complexType>
            <xs:sequence>
              <xs:element name="line" type="b:Line" minOccurs="0" maxOccurs="unbounded"/>
            </xs:sequence>
          </xs:complexType>
        </xs:element>
        <xs:element name="end" type="xs:string" fixed="END"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

QByteArray BatchDocument(int Count)
{
    QByteArray Xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<batch xmlns=\"urn:kr:batch\">\n"
                     "  <name>B</name>\n  <kind>K</kind>\n  <lines>\n";
    for (int i = 1; i <= Count; ++i)
        Xml += "    <line>\n      <ref>R" + QByteArray::number(i)
               + "</ref>\n      <attrs>\n        <attr>a</attr>\n        <attr>b</attr>\n      </attrs>\n"
                 "    </line>\n";
    Xml += "  </lines>\n  <end>END</end>\n</batch>\n";
    return Xml;
}

class PiecesValidation : public SchemaValidation
{
protected:
    static constexpr int Count = 2400;
    // Where line N (from 1) of the batch begins.
    static qsizetype LineAt(const QByteArray& Xml, int N)
    {
        return Xml.indexOf("<ref>R" + QByteArray::number(N) + "</ref>");
    }
    bool InPieces(const QByteArray& Xml, const char* Schema = "batch.xsd")
    {
        const QString Path = Dir.filePath(Q("batch.xml"));
        Write(Path, Xml);
        return XMLFileShownValidInPieces(Q(Schema), Path, Q("urn:kr:batch"), "line", Folder);
    }
    // The pieces' verdict and messages against the whole file's.
    void ExpectSameAsWhole(const QByteArray& Xml, bool Valid, const char* Name)
    {
        const QString Path = Dir.filePath(Q("batch.xml"));
        Write(Path, Xml);
        Prompts.Messages.clear();
        EXPECT_EQ(ValidateXMLFile(Q("batch.xsd"), Path, Q("urn:kr:batch"), Folder), Valid) << Name;
        const QStringList Whole = Prompts.Messages;
        Prompts.Messages.clear();
        EXPECT_EQ(ValidateLargeXMLFile(Q("batch.xsd"), Path, Q("urn:kr:batch"), "line", Folder), Valid) << Name;
        EXPECT_EQ(Prompts.Messages, Whole) << Name;
    }
};

TEST_F(PiecesValidation, AValidFileIsShownValidInPieces)
{
    Write(Folder + Q("/batch.xsd"), BatchSchema);
    const QByteArray Good = BatchDocument(Count);
    ASSERT_GT(Good.size(), qsizetype(1) << 18);
    EXPECT_TRUE(InPieces(Good));
    ExpectSameAsWhole(Good, true, "good");
    // Too few lines to cut, or no such element: the whole check decides.
    EXPECT_FALSE(InPieces(BatchDocument(1)));
    const QString Path = Dir.filePath(Q("batch.xml"));
    EXPECT_FALSE(XMLFileShownValidInPieces(Q("batch.xsd"), Path, Q("urn:kr:batch"), "attrs", Folder));
}

// Every fault, wherever it stands (the header, the first, a middle or the
// last line, the trailer, between lines, across the cuts), fails the
// pieces, and the file is then checked whole: the same verdict and the same
// messages, with the file's own lines.
TEST_F(PiecesValidation, EveryFaultFailsThePiecesAndTheWholeCheckSpeaks)
{
    Write(Folder + Q("/batch.xsd"), BatchSchema);
    const QByteArray Good = BatchDocument(Count);
    const auto Edit = [](QByteArray Xml, qsizetype At, const QByteArray& From, const QByteArray& To) {
        const qsizetype i = Xml.indexOf(From, At);
        return Xml.replace(i, From.size(), To);
    };
    struct TFault
    {
        const char* Name;
        QByteArray Xml;
        bool Valid; // what the whole check says
    } Faults[] = {
        {"the header's elements swapped", QByteArray(Good).replace("<name>B</name>\n  <kind>K</kind>",
                                                                    "<kind>K</kind>\n  <name>B</name>"), false},
        {"an attribute twice in the first line", Edit(Good, 0, "<attr>b</attr>", "<attr>a</attr>"), false},
        {"an unknown element in a middle line",
         Edit(Good, LineAt(Good, Count / 2), "<attrs>", "<other/>\n      <attrs>"), false},
        {"the last line without its reference", Edit(Good, LineAt(Good, Count), "<ref>R" + QByteArray::number(Count) + "</ref>", ""), false},
        {"the trailer's fixed text", QByteArray(Good).replace("<end>END</end>", "<end>FIN</end>"), false},
        {"another element between lines",
         Edit(Good, LineAt(Good, Count / 3), "    </line>\n", "    </line>\n    <note/>\n"), false},
        {"the lines' parent closed and opened again",
         Edit(Good, LineAt(Good, Count / 3), "    </line>\n", "    </line>\n  </lines>\n  <lines>\n"), false},
                // (Outside the attributes: libxml2 2.9 leaks an open unique rule's
        // state when a document stops inside its scope.)
        {"an element left open", Edit(Good, LineAt(Good, Count / 2), "</ref>", ""), false},
        {"an entity reference", Edit(Good, LineAt(Good, Count / 2), "</ref>", "&x;</ref>"), false},
        {"two lines in one", Edit(Good, LineAt(Good, Count / 4), "    </line>\n    <line>\n", ""), false},
        // Valid whole, yet no piece can show it: the comment crosses every cut.
        {"a comment across the cuts",
         Edit(Edit(Good, LineAt(Good, 2) - 20, "    <line>", "<!--\n    <line>"), LineAt(Good, Count - 1) - 20,
              "    <line>", "-->\n    <line>"),
         true},
    };
    for (const TFault& F : Faults) {
        ASSERT_NE(F.Xml, Good) << F.Name;
        EXPECT_FALSE(InPieces(F.Xml)) << F.Name;
        ExpectSameAsWhole(F.Xml, F.Valid, F.Name);
    }
    // The whole check's messages name the fault's own line.
    const QByteArray Last = Faults[3].Xml;
    const int FaultLine = int(Last.left(LineAt(Good, Count)).count('\n')) + 1;
    ExpectSameAsWhole(Last, false, "last");
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.at(0).contains(QStringLiteral("Line %1:").arg(FaultLine))
                || Prompts.Messages.at(0).contains(QStringLiteral("Line %1:").arg(FaultLine + 1)))
        << Prompts.Messages.at(0).toStdString();
}

// A schema whose rules could look across lines is never checked in pieces:
// each file below has every piece valid on its own, yet some fail whole.
TEST_F(PiecesValidation, SchemasThatLookAcrossLinesAreCheckedWhole)
{
    QByteArray Twice = BatchDocument(Count);
    Twice.replace("<ref>R" + QByteArray::number(Count) + "</ref>", "<ref>R1</ref>");
    struct TSchema
    {
        const char* Name;
        QByteArray From, To;
        bool WholeValid; // for Twice
    } Schemas[] = {
        {"a unique rule over the lines", "</xs:element>\n        <xs:element name=\"end\"",
         "<xs:unique name=\"RefOnce\"><xs:selector xpath=\"b:line\"/><xs:field xpath=\"b:ref\"/></xs:unique>\n"
         "        </xs:element>\n        <xs:element name=\"end\"",
         false},
        {"a rule over every descendant", "</xs:complexType>\n  </xs:element>\n</xs:schema>",
         "</xs:complexType>\n<xs:unique name=\"RefOnce\"><xs:selector xpath=\".//b:ref\"/><xs:field xpath=\".\"/>"
         "</xs:unique>\n  </xs:element>\n</xs:schema>",
         false},
        // libxml2 holds identifiers unique only in a tree, so the whole
        // check passes this one; the pieces still leave it to that check.
        {"identifiers", "<xs:element name=\"ref\" type=\"xs:string\"/>", "<xs:element name=\"ref\" type=\"xs:ID\"/>",
         true},
        {"a bounded number of lines", "maxOccurs=\"unbounded\"/>\n            </xs:sequence>\n          </xs:complexType>\n        </xs:element>\n        <xs:element name=\"end\"",
         "maxOccurs=\"5000\"/>\n            </xs:sequence>\n          </xs:complexType>\n        </xs:element>\n        <xs:element name=\"end\"",
         true},
        {"something after the lines", "type=\"b:Line\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>",
         "type=\"b:Line\" minOccurs=\"0\" maxOccurs=\"unbounded\"/><xs:element name=\"total\" minOccurs=\"0\"/>",
         true},
    };
    for (const TSchema& S : Schemas) {
        QByteArray Schema(BatchSchema);
        ASSERT_TRUE(Schema.contains(S.From)) << S.Name;
        Write(Folder + Q("/batch.xsd"), Schema.replace(S.From, S.To));
        EXPECT_FALSE(InPieces(Twice)) << S.Name;
        EXPECT_FALSE(InPieces(BatchDocument(Count))) << S.Name;
        ExpectSameAsWhole(Twice, S.WholeValid, S.Name);
    }
}
