// The export documents of the case details, as seen from the case details:
// each is made from its registered class, travels under its own element and
// is copied or merged with its counterpart. Stand-in document classes are
// registered under the real names, so this runs in a program of its own.

#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "core/model/tests/legacycasedetails.h"
#include "tests/support/taggedform.h"

#include <gtest/gtest.h>

namespace {

// A document of one text.
template <int N>
class StandInDocument : public TKRPersistent
{
public:
    explicit StandInDocument(TGridObject* aParent = nullptr) : TKRPersistent(aParent) {}
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<StandInDocument, TKRPersistent>(
            TCaseDetails::DocumentClassName(TCaseDocument(N)));
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    void Assign(const TGridItem* Source) override
    {
        if (const auto* Other = dynamic_cast<const StandInDocument*>(Source))
            Text = Other->Text;
    }
    void Merge(TGridItem* Ob) override
    {
        if (const auto* Other = dynamic_cast<const StandInDocument*>(Ob))
            Text += QStringLiteral("+") + Other->Text;
    }
    void XMLTransfer(bool ToXML, TXmlNode Node) override
    {
        // The base comes first both when writing and when reading; in the body form the two orders
        // must match.
        TKRPersistent::XMLTransfer(ToXML, Node);
        TransferString(ToXML, Node, "Text", Text);
    }
    void LoadFromStream(kr::ByteStream& FS, uint16_t) override { Text = StreamReadString(FS, true); }
    QString Text;
};

template <int N>
QString& DocText(const TCaseDetails& D)
{
    return static_cast<StandInDocument<N>*>(D.Document(TCaseDocument(N)))->Text;
}

template <int... N>
void RegisterStandIns(std::integer_sequence<int, N...>)
{
    (kr::RegisterClass(StandInDocument<N>::StaticClass()), ...);
}

template <int... N>
void Fill(TCaseDetails& D, const char* Prefix, std::integer_sequence<int, N...>)
{
    ((DocText<N>(D) = QString::fromUtf8(Prefix) + QString::number(N)), ...);
}

template <int... N>
QStringList Texts(const TCaseDetails& D, std::integer_sequence<int, N...>)
{
    return QStringList{DocText<N>(D)...};
}


using AllDocuments = std::make_integer_sequence<int, CaseDocumentCount>;

class CaseDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterStandIns(AllDocuments{});
    }

    TTestKarvell App;
    TScriptedPrompt Prompt;
};

TEST_F(CaseDocuments, TravelUnderTheirOwnElements)
{
    TCaseDetails D;
    for (int i = 0; i < CaseDocumentCount; ++i)
        ASSERT_NE(D.Document(TCaseDocument(i)), nullptr) << i;
    EXPECT_EQ(D.Document(TCaseDocument::JBill)->FindOwner(u"TCaseDetails"), &D);
    Fill(D, "d", AllDocuments{});
    const QStringList Expected = Texts(D, AllDocuments{});

    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out);
        D.XMLTransfer(true, TXmlNode());
    }
    TCaseDetails FromBody;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        FromBody.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(In.AtEnd());
    }
    EXPECT_EQ(Texts(FromBody, AllDocuments{}), Expected);

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("CaseDetails");
    D.XMLTransfer(true, Root);
    for (const char* Key : {"CasePlan", "Claim1", "ExportingBill", "Report", "Breakdown", "CostsBudget", "JBill"})
        EXPECT_TRUE(Root.FindChild(Key).FindChild("Text")) << Key;
    // Each document uses the same key, Text, so it needs an element of its own; slot 1 is Claim1
    // and must hold d1.
    EXPECT_EQ(Root.FindChild("Claim1").FindChild("Text").Text(), QStringLiteral("d1"));
    TCaseDetails FromXml;
    FromXml.XMLTransfer(false, Root);
    EXPECT_EQ(Texts(FromXml, AllDocuments{}), Expected);
}

TEST_F(CaseDocuments, AssignLeavesTheExportsAloneAndMergeTakesAll)
{
    TCaseDetails Source;
    Fill(Source, "s", AllDocuments{});
    TCaseDetails Copy;
    Fill(Copy, "c", AllDocuments{});
    Copy.Assign(&Source);
    // Slots 2 and 3 keep the copy's own text; the other five take the source's. The merge below
    // leaves out none of the seven.
    EXPECT_EQ(Texts(Copy, AllDocuments{}), (QStringList{"s0", "s1", "c2", "c3", "s4", "s5", "s6"}));

    TCaseDetails Own;
    Fill(Own, "o", AllDocuments{});
    Own.Merge(&Source);
    EXPECT_EQ(Texts(Own, AllDocuments{}),
              (QStringList{"o0+s0", "o1+s1", "o2+s2", "o3+s3", "o4+s4", "o5+s5", "o6+s6"}));
}

TEST_F(CaseDocuments, TheTaggedFormReadsWhatEachVersionHolds)
{
    for (const int Version : {63, 100}) {
        kr::ByteStream S;
        // 0x0102 has the low byte 2, read as abSolicitorClient; the 1 above it must not reach the
        // result.
        LegacyCaseDetailsHead(S, Version, 0x0102); // only the low byte is the basis
        auto Document = [&S](const char* Text) {
            WriteTag(S, 0, 0);
            TagText(S, QString::fromUtf8(Text));
        };
        Document("plan");
        Document("claim");
        Document("export");
        // The order in the file is court fee, certificate costs, certificate fee. Three different
        // amounts, 10.50, 80 and 40 pounds, show at once if two are swapped.
        for (const int64_t Pence : {1050, 8000, 4000})
        {
            WriteTag(S, 0, 8);
            S.WriteCurrency(Currency::FromPence(Pence));
        }
        // The report is in the form from version 89 on: 63 ends with the amounts, while 100 has a
        // fourth document that must be consumed for the stream to be at its end.
        if (Version >= 89)
            Document("report");
        S.SetPosition(0);
        TCaseDetails D;
        D.LoadFromStream(S, static_cast<uint16_t>(Version));
        EXPECT_TRUE(S.AtEnd()) << Version;
        EXPECT_EQ(D.AssessmentBasis(), abSolicitorClient);
        EXPECT_EQ(Texts(D, AllDocuments{}), (QStringList{"plan", "claim", "export", Version >= 89 ? "report" : "",
                                                         "", "", ""}));
        EXPECT_EQ(D.NOCCourtFee(), Currency::FromPence(1050));
        EXPECT_EQ(D.NOCDefCostsCertCosts(), Currency::FromPence(8000));
        EXPECT_EQ(D.NOCDefCostsCertFee(), Currency::FromPence(4000));
        // A new object starts with one empty matter. Loading replaces that list, so the starting
        // matter must be gone as well.
        EXPECT_EQ(D.Matters()->Count(), 0); // the list as the file holds it
    }
}

} // namespace
