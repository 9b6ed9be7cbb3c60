#include "core/framework/xmlschema/xmlschema.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <gtest/gtest.h>

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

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
