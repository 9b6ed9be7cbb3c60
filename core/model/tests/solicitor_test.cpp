// The solicitor firm: merging, the window's field table, the conversion of a
// version-2 file and the stored forms with their version gates.

#include "core/model/kr2records.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/modelclasses.h"
#include "core/model/solicitor.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Fill gives the text fields texts that name them, so a value that lands in the wrong field shows
// up when ExpectSame or a single check compares it. Merging and both stored forms start from a
// firm filled this way; the conversion test builds its own old records instead.
class SolicitorFirm : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }

    // Every text field set to a text naming it.
    static void Fill(TSolicitorFirm& Firm)
    {
        // Fields count from 0, and the last index, 16, is the conducting solicitor's status. Field
        // 8, for example, gets "VatNo value".
        for (int i = 0; i < TSolicitorFirm::GetFieldCount(); ++i)
            Firm.SetField(i, TSolicitorFirm::GetFieldName(i) + QStringLiteral(" value"));
        // Boxes count from 1, unlike the fields. The remainder keeps the text to one digit: box 10
        // gets "0" and box 14 gets "4", so boxes 1 and 11 hold the same digit.
        for (int n = 1; n <= TSolicitorFirm::SupplierBoxes; ++n)
            Firm.SetSupplierNo(n, QString::number(n % 10));
        // Differs from the 0 of an untouched firm, so a number that was not carried over can be
        // told from one that was.
        Firm.SetDBRecNo(77);
    }

    static void ExpectSame(const TSolicitorFirm& Read, const TSolicitorFirm& Original, bool WithStatus)
    {
        // Stops one short of the count because the last field, the status, depends on the data
        // version and is compared separately below.
        for (int i = 0; i < TSolicitorFirm::GetFieldCount() - 1; ++i)
            EXPECT_EQ(Read.GetField(i), Original.GetField(i)) << TSolicitorFirm::GetFieldName(i).toStdString();
        // A form without the status must leave it empty in the firm that was read.
        EXPECT_EQ(Read.Status(), WithStatus ? Original.Status() : QString());
        for (int n = 1; n <= TSolicitorFirm::SupplierBoxes; ++n)
            EXPECT_EQ(Read.SupplierNo(n), Original.SupplierNo(n)) << n;
        EXPECT_EQ(Read.DBRecNo(), Original.DBRecNo());
    }
};

TEST_F(SolicitorFirm, FieldTable)
{
    TSolicitorFirm Firm;
    EXPECT_EQ(TSolicitorFirm::GetFieldCount(), 17);
    EXPECT_EQ(TSolicitorFirm::GetFieldName(8), QStringLiteral("VatNo"));
    EXPECT_EQ(TSolicitorFirm::GetFieldName(16), QStringLiteral("Conducting Solicitor Status"));
    // Index 17 equals the count, so it is one past the end and gives an empty name.
    EXPECT_EQ(TSolicitorFirm::GetFieldName(17), QString());
    // Written by index and read back through the named getters, which ties each number in the
    // table to its field.
    Firm.SetField(8, QStringLiteral("GB 123"));
    Firm.SetField(12, QStringLiteral("example.org"));
    Firm.SetField(14, QStringLiteral("J Smith"));
    // An index just below or just above the range is ignored, so a caller may pass one without
    // changing the firm.
    Firm.SetField(-1, QStringLiteral("ignored"));
    Firm.SetField(17, QStringLiteral("ignored"));
    EXPECT_EQ(Firm.VATNo(), QStringLiteral("GB 123"));
    EXPECT_EQ(Firm.Web(), QStringLiteral("example.org"));
    EXPECT_EQ(Firm.ContactName(), QStringLiteral("J Smith"));
    EXPECT_EQ(Firm.GetField(17), QString());

    // Has to exist before the bad number is entered, because it collects the message that the
    // setter shows.
    TScriptedPrompt Prompt;
    Firm.SetDBRecNoStr(QStringLiteral("12"));
    // The rejected text leaves the earlier 12 in place. Comparing the whole message list also
    // shows that the valid "12" raised no message.
    Firm.SetDBRecNoStr(QStringLiteral("12a"));
    EXPECT_EQ(Firm.DBRecNo(), 12);
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Sorry, only whole numbers are permitted.")});
}

TEST_F(SolicitorFirm, Merge)
{
    TSolicitorFirm Source;
    Fill(Source);
    // Replaces the filled text with a short number, so the firms below can hold it in another case
    // or inside a longer text.
    Source.SetVATNo(QStringLiteral("GB 2"));

    // The address block is taken whole only when all five lines are empty;
    // the supplier number only when its first four boxes are.
    TSolicitorFirm WithPostCode;
    WithPostCode.SetName(QStringLiteral("Own & Co"));
    WithPostCode.SetPostCode(QStringLiteral("LS1 1AA"));
    WithPostCode.SetVATNo(QStringLiteral("GB 1"));
    // Box 5 is outside the four that decide, so the supplier number still counts as empty, and
    // this X gives way to the source's "5".
    WithPostCode.SetSupplierNo(5, QStringLiteral("X"));
    WithPostCode.Merge(&Source);
    EXPECT_EQ(WithPostCode.Address1(), QString());
    EXPECT_EQ(WithPostCode.PostCode(), QStringLiteral("LS1 1AA"));
    // Two different names are both kept, own name first, with a single backslash between them.
    EXPECT_EQ(WithPostCode.Name(), QStringLiteral("Own & Co \\ Name value"));
    EXPECT_EQ(WithPostCode.VATNo(), QStringLiteral("GB 1 + GB 2"));
    EXPECT_EQ(WithPostCode.Tel(), QStringLiteral("Tel value"));
    EXPECT_EQ(WithPostCode.Status(), QStringLiteral("Conducting Solicitor Status value"));
    EXPECT_EQ(WithPostCode.SupplierNo(1), QStringLiteral("1"));
    EXPECT_EQ(WithPostCode.SupplierNo(5), QStringLiteral("5"));
    // The source's record number, 77, is not merged.
    EXPECT_EQ(WithPostCode.DBRecNo(), 0);

    TSolicitorFirm Empty;
    Empty.SetTel(QStringLiteral("own tel"));
    Empty.SetVATNo(QStringLiteral("gb 2 and more"));
    Empty.SetSupplierNo(4, QStringLiteral("Z"));
    Empty.Merge(&Source);
    EXPECT_EQ(Empty.Address1(), QStringLiteral("Address1 value"));
    EXPECT_EQ(Empty.Address4(), QStringLiteral("Address4 value"));
    EXPECT_EQ(Empty.PostCode(), QStringLiteral("PostCode value"));
    EXPECT_EQ(Empty.Tel(), QStringLiteral("own tel"));
    EXPECT_EQ(Empty.VATNo(), QStringLiteral("gb 2 and more + GB 2")); // contained only ignoring case
    // Box 4 is among the deciding four, so the source's "1" is not taken although box 1 is empty
    // here.
    EXPECT_EQ(Empty.SupplierNo(1), QString());
    EXPECT_EQ(Empty.SupplierNo(4), QStringLiteral("Z"));

    TSolicitorFirm Same;
    // Differs from the source's "GB 2" in case alone, and nothing is appended. The longer text
    // above did get the number added.
    Same.SetVATNo(QStringLiteral("gb 2"));
    Same.Merge(&Source);
    EXPECT_EQ(Same.VATNo(), QStringLiteral("gb 2"));
}

TEST_F(SolicitorFirm, ConvertsAVersion2File)
{
    struct Case
    {
        const char* What;
        const char* Address;
        QStringList Expected; // lines 1 to 4, post code
    };
    const Case Cases[] = {
        {"one line", "LS1 1AA", {"", "", "", "", "LS1 1AA"}},
        {"four lines", "1 High St\r\nLeeds\r\nWest Yorks\r\nLS1 1AA", {"1 High St", "Leeds", "West Yorks", "", "LS1 1AA"}},
        {"five lines", "a\r\nb\r\nc\r\nd\r\nPC", {"a", "b", "c", "d", "PC"}},
        {"seven lines", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nPC", {"a", "b", "c", "d, e, f", "PC"}},
        {"bare line feeds", "a\nb\nPC", {"a", "b", "", "", "PC"}},
        {"empty", "", {"", "", "", "", ""}},
    };
    for (const Case& C : Cases) {
        FileObj File;
        // The values stand in the order name, address, addressee, DX, telephone and reference, as
        // the getters below confirm.
        File.FrontSheet.Solicitor = SolrObj{QStringLiteral("Smith & Co"), QString::fromUtf8(C.Address),
                                            QStringLiteral("Costs Dept"), QStringLiteral("DX 1"),
                                            QStringLiteral("0113"), QStringLiteral("S/1")};
        File.BillList.append(BillObj{});
        TSolicitorFirm Firm;
        Firm.SetAddress4(QStringLiteral("stale"));
        Firm.ConvertKR2File(File);
        EXPECT_EQ(QStringList({Firm.Address1(), Firm.Address2(), Firm.Address3(), Firm.Address4(), Firm.PostCode()}),
                  C.Expected)
            << C.What;
        EXPECT_EQ(Firm.Name(), QStringLiteral("Smith & Co")) << C.What;
        EXPECT_EQ(Firm.Ref(), QStringLiteral("S/1")) << C.What;
        EXPECT_EQ(Firm.Addressee(), QStringLiteral("Costs Dept")) << C.What;
        EXPECT_EQ(Firm.DX(), QStringLiteral("DX 1")) << C.What;
        EXPECT_EQ(Firm.Tel(), QStringLiteral("0113")) << C.What;
    }

    // A legal-aid claim bill names the firm from its claim; a current bill
    // outside the list counts as none.
    FileObj File;
    File.FrontSheet.Solicitor.Name = QStringLiteral("Front sheet name");
    File.FrontSheet.Solicitor.Ref = QStringLiteral("front ref");
    BillObj Claim;
    // With this type the names are expected from Claim1 and not from the front sheet, which is
    // filled in as well so that the choice shows.
    Claim.billtype = 5;
    Claim.Claim1.FFirmName = QStringLiteral("Claim firm");
    Claim.Claim1.FFirmRef = QStringLiteral("claim ref");
    Claim.Claim1.FContactName = QStringLiteral("contact");
    Claim.Claim1.FSolicitorName = QStringLiteral("solicitor");
    // The old record counts its boxes from 0 and the firm from 1: index 0, "A", becomes box 1 and
    // index 13, "N", becomes box 14.
    for (int i = 0; i < 14; ++i)
        Claim.Claim1.FSupplierNo[static_cast<size_t>(i)] = QString(QChar(u'A' + i));
    File.BillList = {BillObj{}, Claim};
    // The index counts from 0, so 1 picks the claim, the second of the two bills.
    File.CurrentBill = 1;
    TSolicitorFirm Firm;
    Firm.ConvertKR2File(File);
    EXPECT_EQ(Firm.Name(), QStringLiteral("Claim firm"));
    EXPECT_EQ(Firm.Ref(), QStringLiteral("claim ref"));
    EXPECT_EQ(Firm.ContactName(), QStringLiteral("contact"));
    EXPECT_EQ(Firm.ConductingSolicitor(), QStringLiteral("solicitor"));
    EXPECT_EQ(Firm.SupplierNo(1), QStringLiteral("A"));
    EXPECT_EQ(Firm.SupplierNo(14), QStringLiteral("N"));

    File.CurrentBill = 7;
    TSolicitorFirm Outside;
    Outside.ConvertKR2File(File);
    EXPECT_EQ(Outside.Name(), QStringLiteral("Front sheet name"));
    EXPECT_EQ(Outside.SupplierNo(1), QString());
}

TEST_F(SolicitorFirm, RoundTripsWithTheStatusFromVersion271)
{
    TSolicitorFirm Firm;
    Fill(Firm);
    // 271 is the first version that stores the status and 270 the last that does not.
    for (const int Version : {kr::CurrentDataVersion, 271, 270}) {
        kr::ByteStream Out;
        {
            kr::StreamingScope Scope(Out, Version);
            // The empty node selects the binary body, which goes to the stream of the surrounding
            // scope.
            Firm.XMLTransfer(true, TXmlNode());
        }
        TSolicitorFirm Read;
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In, Version);
        Read.XMLTransfer(false, TXmlNode());
        // Bytes left over would mean that writing and reading disagree about which fields this
        // version has.
        EXPECT_TRUE(In.AtEnd()) << Version;
        ExpectSame(Read, Firm, Version >= 271);
    }

    TXmlDocument Document;
    Firm.XMLTransfer(true, Document.CreateRoot("Solicitor"));
    // The case-sensitive search fixes the spelling of the element names, here a lower-case "web".
    EXPECT_TRUE(Document.Root().FindChild("web", Qt::CaseSensitive));
    EXPECT_TRUE(Document.Root().FindChild("SupplierNo14", Qt::CaseSensitive));
    EXPECT_EQ(Document.Root().FindChild("DBRecNo").Text(), QStringLiteral("77"));
    TXmlDocument Again;
    // Going through bytes tests the XML as text and not just the tree in memory.
    Again.LoadFromBytes(Document.SaveToBytes());
    TSolicitorFirm FromXml;
    FromXml.XMLTransfer(false, Again.Root());
    ExpectSame(FromXml, Firm, true);
}

TEST_F(SolicitorFirm, ReadsTheTaggedFormOfEachVersion)
{
    // Version 21 adds the contact name; version 22 adds the conducting solicitor and the supplier
    // boxes.
    for (const int Version : {20, 21, 22}) {
        kr::ByteStream S;
        // The assessment's fields: id, display index, date, tag, notes,
        // draws attention, assessor notes, objections.
        WriteTaggedInt32(9, S, 0);
        WriteTaggedInt32(-1, S, 0);
        WriteTag(S, 0, 8);
        S.WriteDouble(0);
        WriteTaggedInt32(0, S, 0);
        // The notes and objections lists differ here in their type byte alone.
        auto EmptyList = [&S](uint8_t Type) {
            WriteTag(S, 0, 0);
            WriteTaggedByte(Type, S, 0);
            WriteTaggedInt32(0, S, 0);
            WriteTaggedInt32(-1, S, 0);
        };
        EmptyList(dtNotes);
        WriteTaggedByte(0, S, 0);
        EmptyList(dtNotes);
        EmptyList(dtObjections);
        for (int i = 0; i < 13; ++i)
            WriteShortStringChunks(QStringLiteral("t%1").arg(i), S, 0, true);
        WriteTaggedInt32(5, S, 0);
        WriteShortStringChunks(QStringLiteral("VAT"), S, 0, true);
        if (Version >= 21)
            WriteShortStringChunks(QStringLiteral("contact"), S, 0, true);
        if (Version >= 22)
            for (int i = 0; i < 15; ++i)
                WriteShortStringChunks(QStringLiteral("s%1").arg(i), S, 0, true);
        // The same stream is read back, so it has to be rewound first.
        S.SetPosition(0);
        TSolicitorFirm Firm;
        Firm.LoadFromStream(S, static_cast<uint16_t>(Version));
        EXPECT_TRUE(S.AtEnd()) << Version;
        EXPECT_EQ(Firm.Addressee(), QStringLiteral("t0"));
        EXPECT_EQ(Firm.Name(), QStringLiteral("t3"));
        EXPECT_EQ(Firm.Address2(), QStringLiteral("t8"));
        EXPECT_EQ(Firm.Email(), QStringLiteral("t12"));
        EXPECT_EQ(Firm.DBRecNo(), 5);
        EXPECT_EQ(Firm.VATNo(), QStringLiteral("VAT"));
        EXPECT_EQ(Firm.ContactName(), Version >= 21 ? QStringLiteral("contact") : QString());
        EXPECT_EQ(Firm.ConductingSolicitor(), Version >= 22 ? QStringLiteral("s0") : QString());
        EXPECT_EQ(Firm.SupplierNo(14), Version >= 22 ? QStringLiteral("s14") : QString());
    }
}

} // namespace
