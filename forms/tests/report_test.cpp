// The stored form of the disbursement report: the column catalogue of a new
// report, the copy of its options, its column sets in the body and in XML on
// both sides of every version gate, and the older tagged form.

#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/modelclasses.h"
#include "forms/report.h"
#include "forms/tests/taggeddocument.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Checks that a TReport stores and reads back its options and three column sets in each stored
// form. Change moves the saved values of a report off their defaults, the report is written, and a
// second report reads it under a chosen version. ExpectVersionKept then compares the result with
// the changed report where ColumnGate says the value is saved and with a new report elsewhere. The
// tagged form has no writer here, so TaggedColumn and TaggedSet build its bytes by hand, and their
// order of calls is the format the reader must follow.
class ReportTest : public ::testing::Test
{
protected:
    // gtest calls this once App is built and before the test body, so the model classes are
    // registered by the time a test makes its TReport.
    void SetUp() override { RegisterModelClasses(); }
    TTestKarvell App;
};

// The columns a set shows, as their headings in the reports' order.
QStringList Shown(const TDisbFields& Set)
{
    QStringList Headers;
    // The order comes from the constant and not from each item's Order(), so moving a column by
    // SetOrder would not change this list.
    for (TDisbReportFieldType Type : kr::DisbReportColumnOrder)
        if (Set.Field(Type)->Enabled())
            Headers << Set.Field(Type)->Header();
    return Headers;
}

TEST_F(ReportTest, ANewReportShowsTheCataloguesColumns)
{
    TReport R;
    EXPECT_FALSE(R.ShowFGF());
    EXPECT_FALSE(R.ShowCounselSF());
    EXPECT_EQ(R.Counsel()->WorkType(), ewtCounselDisb);
    EXPECT_EQ(R.Expert()->WorkType(), ewtExpert);
    EXPECT_EQ(R.OtherDisbs()->WorkType(), ewtDisb);
    EXPECT_EQ(Shown(*R.Counsel()), (QStringList{"Description", "Amount", "VAT", "SF", "SF VAT", "Counsel", "Est.",
                                                "Paid", "Inv.", "Rcpt."}));
    // Unlike the counsel set, these two show Date and Invoice No. and leave out the Counsel
    // heading, which makes eleven columns against ten.
    const QStringList Others{"Date", "Description", "Amount", "VAT", "SF", "SF VAT", "Invoice No.",
                             "Est.", "Paid", "Inv.", "Rcpt."};
    EXPECT_EQ(Shown(*R.Expert()), Others);
    EXPECT_EQ(Shown(*R.OtherDisbs()), Others);
    // The payee column is off in the expert set, since its heading is not in the list above, yet
    // the field exists and keeps its heading.
    EXPECT_EQ(R.Expert()->Field(drftPayee)->Header(), QStringLiteral("Payee"));
    // SF and SF VAT count though the standard report never shows them.
    EXPECT_EQ(R.Counsel()->FieldCount(), 10);
    EXPECT_EQ(R.OtherDisbs()->FieldCount(), 11);

    struct Column
    {
        TDisbReportFieldType Type;
        int32_t Width, XLSWidth, Order;
        TFieldWidthType WidthType;
    };
    // These are defaults of the counsel set. The two widths are separate values and neither is a
    // fixed multiple of the other: VAT has 1500 and 3008, Receipt 850 and 1472.
    for (const Column C : {Column{drftItemNo, 1000, 2000, 0, fwtAbsolute},
                           Column{drftDescription, 4500, 10432, 2, fwtExpandable},
                           Column{drftVAT, 1500, 3008, 4, fwtAbsolute},
                           Column{drftPayee, 2500, 5312, 9, fwtExpandable},
                           Column{drftInvoiceNo, 1750, 3264, 10, fwtExpandable},
                           Column{drftReceipt, 850, 1472, 21, fwtAbsolute}}) {
        const TFieldItem* Item = R.Counsel()->Field(C.Type);
        EXPECT_EQ(Item->FieldType(), C.Type);
        EXPECT_EQ(Item->Width(), C.Width) << int(C.Type);
        EXPECT_EQ(Item->XLSWidth(), C.XLSWidth) << int(C.Type);
        EXPECT_EQ(Item->Order(), C.Order) << int(C.Type);
        EXPECT_EQ(Item->WidthType(), C.WidthType) << int(C.Type);
        EXPECT_TRUE(Item->RTFExporting());
    }
}

TEST_F(ReportTest, AssignCopiesTheOptionsAndLeavesTheColumns)
{
    TReport Source;
    Source.SetShowFGF(true);
    Source.SetShowCounselSF(true);
    Source.SetBlankDisbMark(true);
    // Date is off in a new counsel set, so finding it still off in Copy shows that Assign did not
    // carry the column across.
    Source.Counsel()->Field(drftDate)->SetEnabled(true);
    TReport Copy;
    Copy.Assign(&Source);
    EXPECT_TRUE(Copy.ShowFGF());
    EXPECT_TRUE(Copy.ShowCounselSF());
    EXPECT_TRUE(Copy.BlankDisbMark());
    EXPECT_FALSE(Copy.Counsel()->Field(drftDate)->Enabled());
}

// A report with every saved value away from its default, so that what a
// gate leaves out shows as the default.
void Change(TReport& R)
{
    R.SetShowFGF(true);
    R.SetShowCounselSF(true);
    // Step makes the three sets differ. VAT starts at 1500 in each, so it becomes 1507, 1508 and
    // 1509, and a set read into another's place would show.
    int Step = 0;
    for (TDisbFields* Set : {R.Counsel(), R.Expert(), R.OtherDisbs()}) {
        Set->SetEnabled(false);
        for (TDisbReportFieldType Type : kr::DisbReportColumnOrder) {
            TFieldItem* Item = Set->Field(Type);
            // The switch and the width type are flipped from what they are, because the defaults
            // differ by column. A second call on the same report would flip them back to the
            // defaults, so Change expects a new report.
            Item->SetEnabled(!Item->Enabled());
            Item->SetWidth(Item->Width() + 7 + Step);
            Item->SetOrder(50 - int(Type));
            Item->SetWidthType(Item->WidthType() == fwtAbsolute ? fwtExpandable : fwtAbsolute);
        }
        ++Step;
    }
}

// Groups the values a version gate decides on, so that one comparison covers a whole column.
// XLSWidth is not among them.
struct ColumnState
{
    bool Enabled;
    int32_t Width, Order;
    TFieldWidthType WidthType;
    bool operator==(const ColumnState&) const = default;
};

ColumnState StateOf(const TFieldItem& Item) { return {Item.Enabled(), Item.Width(), Item.Order(), Item.WidthType()}; }

// The version above which each column is saved (0: always).
int ColumnGate(TDisbReportFieldType Type)
{
    switch (Type) {
    case drftTask:
    case drftExpense:
        return 260;
    case drftItemNo:
        return 262;
    case drftCounselSF:
    case drftCounselSFVAT:
        return 264;
    case drftTotal:
    case drftTotalFormula:
        return 272;
    default:
        return 0;
    }
}

// Read holds what Changed holds where the version saves it, and what New
// holds elsewhere.
void ExpectVersionKept(const TReport& Read, const TReport& Changed, const TReport& New, int Version)
{
    EXPECT_EQ(Read.ShowFGF(), Version > 261 ? Changed.ShowFGF() : New.ShowFGF()) << Version;
    EXPECT_EQ(Read.ShowCounselSF(), Version > 264 ? Changed.ShowCounselSF() : New.ShowCounselSF()) << Version;
    for (auto Set : {&TReport::Counsel, &TReport::Expert, &TReport::OtherDisbs}) {
        EXPECT_EQ((Read.*Set)()->Enabled(), (Changed.*Set)()->Enabled());
        EXPECT_EQ((Read.*Set)()->WorkType(), (Changed.*Set)()->WorkType());
        for (TDisbReportFieldType Type : kr::DisbReportColumnOrder) {
            // The gate is strict. With drftItemNo at 262, version 262 expects the new report's
            // column and 263 the changed one.
            const TReport& From = Version > ColumnGate(Type) ? Changed : New;
            EXPECT_EQ(StateOf(*(Read.*Set)()->Field(Type)), StateOf(*(From.*Set)()->Field(Type)))
                << Version << " column " << int(Type);
        }
    }
}

// Adds the version parameter to the fixture and keeps its registration of the model classes.
class ReportGates : public ReportTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ReportGates, TheBodyCarriesWhatTheVersionHolds)
{
    const int Version = GetParam();
    TReport Source;
    Change(Source);
    kr::ByteStream Out;
    {
        // The empty node sends the transfer to the scope's stream. The block ends the writing
        // scope before the reading one begins, and both name the same version.
        kr::StreamingScope Scope(Out, Version);
        Source.XMLTransfer(true, TXmlNode());
    }
    TReport Read;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In, Version);
        Read.XMLTransfer(false, TXmlNode());
        // Bytes left over would mean that writing and reading disagree about a gate, even where
        // the values happen to match.
        EXPECT_TRUE(In.AtEnd()) << Version;
    }
    ExpectVersionKept(Read, Source, TReport(), Version);
}

TEST_P(ReportGates, XmlOfAnOlderVersionKeepsTheLaterDefaults)
{
    const int Version = GetParam();
    TReport Source;
    Change(Source);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Report");
    // Written outside any version scope, so the document also holds the values that came later.
    // The older version applies to the reading alone, which must pass over elements that are
    // present.
    Source.XMLTransfer(true, Root);
    TReport Read;
    {
        StreamingVersionScope Scope(Version);
        Read.XMLTransfer(false, Root);
    }
    ExpectVersionKept(Read, Source, TReport(), Version);
}

// The pairs straddle the gates: 260 and 261 for Task and Expense, 261 and 262 for ShowFGF, 262 and
// 263 for ItemNo, 264 and 265 for the counsel SF columns and ShowCounselSF, 272 and 273 for the
// totals.
INSTANTIATE_TEST_SUITE_P(EitherSideOfEachGate, ReportGates,
                         ::testing::Values(260, 261, 262, 263, 264, 265, 272, 273));

TEST_F(ReportTest, XmlHoldsEachSetUnderItsOwnElement)
{
    TReport Source;
    Source.SetShowFGF(true);
    Source.Expert()->Field(drftPhase)->SetWidth(2222);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Report");
    Source.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("ShowFGF").Text(), QStringLiteral("true"));
    // A false option writes no element, so absence has to read back as false.
    EXPECT_FALSE(Root.FindChild("ShowCounselSF"));
    const TXmlNode Expert = Root.FindChild("Expert");
    EXPECT_EQ(Expert.FindChild("WorkType").Text(), QStringLiteral("3"));
    EXPECT_EQ(Expert.FindChild("Enabled").Text(), QStringLiteral("true"));
    EXPECT_EQ(Expert.FindChild("Phase").FindChild("Width").Text(), QStringLiteral("2222"));
    // A column that is off has no "Enabled"; the byte is always there.
    EXPECT_FALSE(Expert.FindChild("Phase").FindChild("Enabled"));
    EXPECT_EQ(Expert.FindChild("Phase").FindChild("WidthType").Text(), QStringLiteral("0"));
    EXPECT_TRUE(Root.FindChild("Counsel").FindChild("TotalFormula"));
    EXPECT_TRUE(Root.FindChild("OtherDisbs").FindChild("ItemNo"));
}

// The older tagged form of one column: the persistent fields, then (from 89)
// its switch, width, order and width type.
void TaggedColumn(kr::ByteStream& S, int Version, bool Enabled, int32_t Width)
{
    WriteTag(S, 0, 0);
    TagInt(S, 0);
    TagInt(S, 0);
    TagDate(S, 45000.0);
    if (Version >= 89) {
        TagBool(S, Enabled);
        TagInt(S, Width);
        TagInt(S, 3);
        // The low byte of 0x0201 is 1, which the reading test expects as fwtExpandable. A reader
        // that kept the whole value would get 513.
        TagInt(S, 0x0201); // only the low byte is the width type
    }
}

// A column set: the persistent fields, then (above 88) fourteen columns, its
// switch and work type, then (above 180) the phase column.
void TaggedSet(kr::ByteStream& S, int Version, int32_t WorkType)
{
    WriteTag(S, 0, 0);
    TagInt(S, 0);
    TagInt(S, 0);
    TagDate(S, 45000.0);
    if (Version < 89)
        return;
    // Widths run from 100 to 113, so each column's place in the stored order can be told from its
    // width.
    for (int i = 0; i < 14; ++i)
        TaggedColumn(S, Version, true, 100 + i);
    TagBool(S, false);
    TagInt(S, WorkType);
    if (Version > 180)
        TaggedColumn(S, Version, true, 999);
}

TEST_F(ReportTest, TheTaggedFormReadsWhatEachVersionHolds)
{
    // Two pairs around the gates: the sets appear from 89 and the phase column from 181. At 88 the
    // stream holds just the document head and the report must keep its defaults.
    for (const int Version : {88, 89, 180, 181}) {
        kr::ByteStream S;
        TaggedDocumentHead(S, Version);
        if (Version >= 89)
            for (int32_t WorkType : {ewtCounselDisb, ewtExpert, ewtDisb})
                TaggedSet(S, Version, WorkType);
        // The same stream was written just now and stands at its end, so it is rewound before the
        // report reads it.
        S.SetPosition(0);
        TReport R;
        const TReport New;
        R.LoadFromStream(S, static_cast<uint16_t>(Version));
        EXPECT_TRUE(S.AtEnd()) << Version;
        for (TDisbFields* Set : {R.Counsel(), R.Expert(), R.OtherDisbs()}) {
            EXPECT_EQ(Set->Enabled(), Version < 89) << Version;
            // The fourteen columns in their stored order.
            EXPECT_EQ(Set->Field(drftVAT)->Width(), Version >= 89 ? 100 : 1500) << Version;
            EXPECT_EQ(Set->Field(drftDrawAttention)->Width(), Version >= 89 ? 113 : 850) << Version;
            // Date is off in a new counsel set alone, so that set is the one where version 88 must
            // leave it off.
            EXPECT_EQ(Set->Field(drftDate)->Enabled(), Version >= 89 || Set != R.Counsel()) << Version;
            EXPECT_EQ(Set->Field(drftVAT)->WidthType(), Version >= 89 ? fwtExpandable : fwtAbsolute);
            EXPECT_EQ(Set->Field(drftPhase)->Width(), Version > 180 ? 999 : 1750) << Version;
            // Task has no place in the tagged form and keeps its default width at every version
            // tried.
            EXPECT_EQ(Set->Field(drftTask)->Width(), 1750);
        }
        EXPECT_EQ(R.Expert()->WorkType(), ewtExpert);
    }
}

TEST_F(ReportTest, ATruncatedTaggedRecordIsAReadError)
{
    kr::ByteStream Full;
    TaggedDocumentHead(Full, 181);
    for (int32_t WorkType : {ewtCounselDisb, ewtExpert, ewtDisb})
        TaggedSet(Full, 181, WorkType);
    // At version 181 the record ends with the last set's phase column, so losing five bytes cuts
    // into that column after everything before it has been read.
    kr::ByteStream Short(Full.Data().left(Full.Size() - 5));
    TReport R;
    EXPECT_THROW(R.LoadFromStream(Short, 181), EkrStreamReadError);
}

} // namespace
