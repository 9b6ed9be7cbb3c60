/*
 * Checks the figures of a summary assessment: profit, disbursements and counsel, each with its
 * VAT, and two links to assignments held as indexes where -1 means no link. The counsel link does
 * more than point somewhere, since it decides whether counsel's figures enter the combined text.
 * Other tests cover how deletions shift the links, how merging adds amounts but keeps existing
 * links, and which calls a setter makes. Storage is tested by round trips through the body stream
 * and XML, and by tagged streams built by hand for the versions at which fields were added.
 */
#include "core/work/summaryassessment.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/work/partywork.h"

#include <gtest/gtest.h>

namespace {

class SummaryAssessment : public ::testing::Test
{
protected:
    void SetUp() override { RegisterWorkClasses(); }

    // Sample figures used by the copying and round trip tests. With counsel linked they combine to
    // 500 + 40.5 + 300 = 840.50 and VAT of 100 + 8.1 + 60 = 168.10. The work link is 0, a valid
    // index that must not be mistaken for no link.
    static void Fill(TSummaryAssessmentDetails& D)
    {
        D.SetEnabled(true);
        D.SetProfit(Money("500"));
        D.SetProfitVat(Money("100"));
        D.SetDisbs(Money("40.5"));
        D.SetDisbsVat(Money("8.1"));
        D.SetCounsel(Money("300"));
        D.SetCounselVat(Money("60"));
        D.SetCounselAssignmentIndex(2);
        D.SetWorkAssignmentIndex(0);
    }

    TTestKarvell App;
};

// One row of the combined figure table. A CounselLink of 0 or more brings counsel into the sum and
// -1 leaves it out, whatever the counsel amounts are.
struct CombinedCase
{
    const char* Name;
    bool Enabled;
    const char* Profit;
    const char* ProfitVat;
    const char* Counsel;
    const char* CounselVat;
    int32_t CounselLink;
    const char* Combined;
};

TEST_F(SummaryAssessment, CombinedFigure)
{
    // Linking counsel turns 500.00 (100.00) into 800.00 (160.00). The brackets go when the VAT is
    // zero, and enabled details with no amounts still read "0.00", whereas disabled ones give an
    // empty text.
    const CombinedCase Cases[] = {
        {"disabled", false, "500", "100", "300", "60", 0, ""},
        {"no counsel link", true, "500", "100", "300", "60", -1, "500.00 (100.00)"},
        {"counsel linked", true, "500", "100", "300", "60", 0, "800.00 (160.00)"},
        {"no VAT", true, "500", "0", "300", "0", 1, "800.00"},
        {"nothing", true, "0", "0", "0", "0", -1, "0.00"},
    };
    for (const CombinedCase& C : Cases) {
        TSummaryAssessmentDetails D;
        D.SetEnabled(C.Enabled);
        D.SetProfit(Money(C.Profit));
        D.SetProfitVat(Money(C.ProfitVat));
        D.SetCounsel(Money(C.Counsel));
        D.SetCounselVat(Money(C.CounselVat));
        D.SetCounselAssignmentIndex(C.CounselLink);
        EXPECT_EQ(D.CombinedStr(), C.Combined) << C.Name;
    }
}

TEST_F(SummaryAssessment, NewDetailsTextsAndZeroTest)
{
    TSummaryAssessmentDetails D;
    EXPECT_EQ(D.ClassType().ClassName(), "TSummaryAssessmentDetails");
    EXPECT_FALSE(D.Enabled());
    EXPECT_EQ(D.CounselAssignmentIndex(), -1);
    EXPECT_EQ(D.WorkAssignmentIndex(), -1);
    EXPECT_TRUE(D.IsAllZero());
    D.SetProfitVatStr(QStringLiteral("20"));
    // The pound sign and the thousands comma are accepted, and the text read back has neither:
    // 1000.456 shows as 1000.46.
    D.SetCounselVatStr(QStringLiteral("\u00A31,000.456"));
    EXPECT_TRUE(D.IsAllZero()); // VAT alone is not looked at
    EXPECT_EQ(D.CounselVatStr(), "1000.46");
    // A single amount other than VAT is enough to end the all-zero state.
    D.SetDisbsStr(QStringLiteral("12.5"));
    EXPECT_FALSE(D.IsAllZero());
    EXPECT_EQ(D.DisbsStr(), "12.50");
    D.SetProfitStr(QStringLiteral("lots"));
    EXPECT_EQ(D.ProfitStr(), "0.00");
}

TEST_F(SummaryAssessment, SettersMarkChangedWithoutColumns)
{
    TSummaryAssessmentDetails D;
    // Created after D, so no call from building D can be among those recorded.
    TRecordingUI Hub;
    D.SetProfit(Money("1"));
    // Setting the value it already has must add no calls, so the list holds just one pair, with
    // the calculation thread stopped before the change is reported.
    D.SetProfit(Money("1"));
    EXPECT_EQ(Hub.Calls, QStringList({"StopCalcThread", "ChangeData"}));
}

TEST_F(SummaryAssessment, DeletedAssignmentsMoveTheLinks)
{
    struct Case
    {
        int32_t Link;
        int Deleted;
        int32_t After;
    };
    // In order: the linked assignment itself goes, so the link becomes -1; one below it goes, so 3
    // becomes 2; one above it goes, so 0 stays; and no link stays -1 and is not shifted to -2.
    for (const Case C : {Case{1, 1, -1}, Case{3, 1, 2}, Case{0, 1, 0}, Case{-1, 0, -1}}) {
        TSummaryAssessmentDetails D;
        D.SetCounselAssignmentIndex(C.Link);
        D.SetWorkAssignmentIndex(C.Link);
        // The two calls differ in their second argument, yet both links must end at the same
        // index.
        D.DeleteByCounselAssignment(C.Deleted, true);
        D.DeleteByWorkAssignment(C.Deleted, false);
        EXPECT_EQ(D.CounselAssignmentIndex(), C.After) << C.Link << " " << C.Deleted;
        EXPECT_EQ(D.WorkAssignmentIndex(), C.After) << C.Link << " " << C.Deleted;
    }
}

TEST_F(SummaryAssessment, AssignAndMerge)
{
    TSummaryAssessmentDetails Source;
    Fill(Source);
    TSummaryAssessmentDetails Copy;
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.CombinedStr(), "840.50 (168.10)");
    EXPECT_EQ(Copy.CounselAssignmentIndex(), 2);
    EXPECT_EQ(Copy.WorkAssignmentIndex(), 0);

    // Given a work link and a profit but no counsel link, so that one merge shows both the kept
    // and the filled cases.
    TSummaryAssessmentDetails Target;
    Target.SetWorkAssignmentIndex(5);
    Target.SetProfit(Money("1"));
    // Amounts are added, 1 + 500 = 501, while links are only filled in: the missing counsel link
    // becomes 2, but the work link stays 5 although the source has 0. The target also becomes
    // enabled, because the source is.
    Target.Merge(&Source);
    EXPECT_TRUE(Target.Enabled());
    EXPECT_EQ(Target.Profit(), Money("501"));
    EXPECT_EQ(Target.CounselVat(), Money("60"));
    EXPECT_EQ(Target.CounselAssignmentIndex(), 2);
    EXPECT_EQ(Target.WorkAssignmentIndex(), 5);
}

TEST_F(SummaryAssessment, RoundTripsInTheBodyAndInXml)
{
    TSummaryAssessmentDetails Original;
    Fill(Original);
    QByteArray Bytes;
    {
        // The scope directs XMLTransfer to this buffer, so the node passed can be empty. The bytes
        // are copied out before the buffer goes.
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer);
        Original.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    TSummaryAssessmentDetails FromBody;
    {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        FromBody.XMLTransfer(false, TXmlNode());
        // Nothing may be left over, which shows that reading and writing agree on the fields.
        EXPECT_TRUE(Buffer.AtEnd());
    }
    EXPECT_EQ(FromBody.CombinedStr(), "840.50 (168.10)");
    EXPECT_EQ(FromBody.WorkAssignmentIndex(), 0);

    // No links: -1 differs from the transfer default and is written.
    TSummaryAssessmentDetails Unlinked;
    // Disabled details have an empty combined text, so without this the comparison below would say
    // nothing about the profit.
    Unlinked.SetEnabled(true);
    Unlinked.SetProfit(Money("7"));
    for (TSummaryAssessmentDetails* D : {&Original, &Unlinked}) {
        TXmlDocument Document;
        D->XMLTransfer(true, Document.CreateRoot("SAD"));
        TXmlDocument Again;
        Again.LoadFromBytes(Document.SaveToBytes());
        TSummaryAssessmentDetails FromXml;
        FromXml.XMLTransfer(false, Again.Root());
        EXPECT_EQ(FromXml.CombinedStr(), D->CombinedStr());
        // Compared on its own because the combined text only shows a sum, in which an amount
        // restored to the wrong field could go unnoticed.
        EXPECT_EQ(FromXml.Disbs(), D->Disbs());
        EXPECT_EQ(FromXml.CounselAssignmentIndex(), D->CounselAssignmentIndex());
        EXPECT_EQ(FromXml.WorkAssignmentIndex(), D->WorkAssignmentIndex());
    }
}

// The older tagged form, by data version.
void SadTagInt(kr::ByteStream& S, int32_t V) { WriteTaggedInt32(V, S, 0); }
void SadTagMoney(kr::ByteStream& S, const char* V)
{
    WriteTag(S, 0, 8);
    S.WriteCurrency(Money(V));
}
// Even an empty list takes up space in the stream: a tag, its type, a count and an index. Each
// part must be written or the fields after it would be read from the wrong place.
void SadTagEmptyList(kr::ByteStream& S, TkrDataType Type)
{
    WriteTag(S, 0, 0);
    WriteTaggedByte(Type, S, 0);
    SadTagInt(S, 0);  // count
    SadTagInt(S, -1); // current index
}

TEST_F(SummaryAssessment, ReadsTheTaggedFormByVersion)
{
    struct Case
    {
        uint16_t Version;
        bool Enabled;
        const char* CounselVat;
        int32_t CounselLink;
        int32_t WorkLink;
    };
    // Each row after the first is the earliest version with a further group of fields: 92 the
    // enabled flag and three amounts, 93 the three VAT amounts, 99 the counsel link and 139 the
    // work link. Fields a version does not hold are expected at their starting values.
    const Case Cases[] = {
        {91, false, "0", -1, -1},
        {92, true, "0", -1, -1},
        {93, true, "6", -1, -1},
        {99, true, "6", 3, -1},
        {139, true, "6", 3, 4},
    };
    for (const Case& C : Cases) {
        kr::ByteStream S;
        // The assessment: id, display index, creation date, tag, notes,
        // draw-attention flag, assessor notes, objections.
        SadTagInt(S, 3001);
        SadTagInt(S, 2);
        WriteTag(S, 0, 8);
        S.WriteDouble(45000.0);
        SadTagInt(S, 0);
        SadTagEmptyList(S, dtNotes);
        WriteTaggedByte(0, S, 0);
        SadTagEmptyList(S, dtNotes);
        SadTagEmptyList(S, dtObjections);
        // The conditions here must match the versions in the table. The groups are cumulative, so
        // version 99 writes this one, the VAT amounts and the counsel link, but no work link.
        if (C.Version >= 92) {
            WriteTaggedByte(1, S, 0);
            SadTagMoney(S, "500");
            SadTagMoney(S, "40");
            SadTagMoney(S, "100");
        }
        // The VAT amounts follow the three amounts as a group of their own and are not paired with
        // them. The last of them, 6, is counsel's.
        if (C.Version > 92) {
            SadTagMoney(S, "8");
            SadTagMoney(S, "30");
            SadTagMoney(S, "6");
        }
        if (C.Version > 98)
            SadTagInt(S, 3);
        if (C.Version > 138)
            SadTagInt(S, 4);
        // Loading starts at the current position, which after writing is the end.
        S.SetPosition(0);
        TSummaryAssessmentDetails D;
        D.LoadFromStream(S, C.Version);
        // Reading too few fields for the version would leave bytes behind.
        EXPECT_TRUE(S.AtEnd()) << C.Version;
        EXPECT_EQ(D.krID(), 3001u);
        EXPECT_EQ(D.Enabled(), C.Enabled) << C.Version;
        // At version 91 the stream ends before the flag and the amounts, so the details stay
        // disabled with a zero profit.
        EXPECT_EQ(D.Profit(), C.Enabled ? Money("500") : Currency()) << C.Version;
        EXPECT_EQ(D.CounselVat(), Money(C.CounselVat)) << C.Version;
        EXPECT_EQ(D.CounselAssignmentIndex(), C.CounselLink) << C.Version;
        EXPECT_EQ(D.WorkAssignmentIndex(), C.WorkLink) << C.Version;
    }
}

} // namespace
