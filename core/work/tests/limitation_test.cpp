/*
 * Checks a limit on an amount of costs: when it applies, what it turns the amount into, and how it
 * is shown, typed in, combined and stored. IsLimited is the centre of it. It changes the caller's
 * amount in place and leaves the ratio behind in LimitFactor, so the factor describes the latest
 * call and is no part of the limit's own data. The remaining tests cover the calls made to the
 * user interface when a value changes, and the three stored forms: stream body, XML and the older
 * tagged layout.
 */
#include "core/work/limitation.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/work/partywork.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Limitation : public ::testing::Test
{
protected:
    void SetUp() override { RegisterWorkClasses(); }

    // Gives a limitation that belongs to no owner. The kind defaults to lbAll, which applies
    // whichever kind of bill is asked about.
    static std::unique_ptr<TLimitation> Make(TLimitationType Type, const char* Amount,
                                             TLimitBills Kind = lbAll)
    {
        auto L = std::make_unique<TLimitation>();
        L->SetLimitType(Type);
        L->SetAmount(Money(Amount));
        L->SetLimitBill(Kind);
        return L;
    }

    TTestKarvell App;
};

struct LimitCase
{
    const char* Name;
    TLimitationType Type;
    const char* Limit;
    TLimitBills LimitKind;
    const char* Amount;
    TLimitBills AskedKind;
    bool Limited;
    const char* Result;
    double Factor; // 1.0 when not limited
};

TEST_F(Limitation, IsLimitedByTypeAndBillKind)
{
    // A maximum acts only above its figure and a minimum only below it, so an amount equal to a
    // maximum is not limited. A minimum does not lift an amount of 0. A fixed limit replaces the
    // amount either way: 1000 becomes 2500 with factor 2.5, and 5000 becomes 2500 with factor 0.5.
    // A limit meant for one kind of bill leaves other kinds alone, and a limit of 0 or less counts
    // as none.
    const LimitCase Cases[] = {
        {"maximum above", ltMaximum, "5000", lbAll, "6000", lbBills, true, "5000", 5000.0 / 6000.0},
        {"maximum below", ltMaximum, "5000", lbAll, "4000", lbBills, false, "4000", 1.0},
        {"maximum equal", ltMaximum, "5000", lbAll, "5000", lbBills, false, "5000", 1.0},
        {"minimum below", ltMinimum, "500", lbAll, "300", lbBills, true, "500", 500.0 / 300.0},
        {"minimum on zero", ltMinimum, "500", lbAll, "0", lbBills, false, "0", 1.0},
        {"minimum above", ltMinimum, "500", lbAll, "800", lbBills, false, "800", 1.0},
        {"percentage", ltPercentage, "60", lbAll, "1234.56", lbBills, true, "740.736", 0.6},
        {"percentage, fourth place", ltPercentage, "33.33", lbAll, "0.01", lbSAS, true, "0.0033", 0.3333},
        {"fixed below", ltFixed, "2500", lbAll, "1000", lbJBill, true, "2500", 2.5},
        {"fixed above", ltFixed, "2500", lbAll, "5000", lbJBill, true, "2500", 0.5},
        {"other kind", ltMaximum, "100", lbCLAIM1, "500", lbBills, false, "500", 1.0},
        {"own kind", ltMaximum, "100", lbCLAIM1, "500", lbCLAIM1, true, "100", 0.2},
        {"budget kind", ltFixed, "100", lbBudget, "400", lbBudget, true, "100", 0.25},
        {"no limit", ltFixed, "0", lbAll, "400", lbBills, false, "400", 1.0},
        {"negative limit", ltMaximum, "-5", lbAll, "400", lbBills, false, "400", 1.0},
    };
    for (const LimitCase& C : Cases) {
        auto L = Make(C.Type, C.Limit, C.LimitKind);
        // IsLimited overwrites its argument, so each row works on a variable of its own. When no
        // limit applies the amount must come back unchanged.
        Currency Amount = Money(C.Amount);
        EXPECT_EQ(L->IsLimited(Amount, C.AskedKind), C.Limited) << C.Name;
        EXPECT_EQ(Amount, Money(C.Result)) << C.Name;
        // The factor of a percentage comes from the percentage and not from the rounded result:
        // 33.33 % of 0.01 is kept as 0.0033, which would give 0.33, but the factor is 0.3333.
        EXPECT_DOUBLE_EQ(L->LimitFactor(), C.Factor) << C.Name;
    }
}

TEST_F(Limitation, NewLimitationAndItsTexts)
{
    TLimitation L;
    EXPECT_EQ(L.Description(), "Limited to");
    EXPECT_EQ(L.LimitType(), ltMaximum);
    EXPECT_EQ(L.LimitBill(), lbAll);
    EXPECT_EQ(L.Amount(), Currency());
    EXPECT_DOUBLE_EQ(L.LimitFactor(), 1.0);
    // An amount of 0 is what marks a limitation as absent. The type and the kind have values all
    // the same.
    EXPECT_FALSE(L.HasLimitation());
    EXPECT_EQ(L.ClassType().ClassName(), "TLimitation");

    L.SetAmount(Money("5000"));
    EXPECT_EQ(L.AmountStr(), "5000.00");
    EXPECT_EQ(L.LimitFactorStr(), "5000.00");
    // A maximum is shown without a mark, a minimum and a fixed limit get a suffix, and a
    // percentage has neither a pound sign nor two fixed decimals.
    EXPECT_EQ(L.AmountCurrStr(), "\u00A35,000.00");
    L.SetLimitType(ltMinimum);
    EXPECT_EQ(L.AmountCurrStr(), "\u00A35,000.00 (min)");
    L.SetLimitType(ltFixed);
    EXPECT_EQ(L.AmountCurrStr(), "\u00A35,000.00 (fix)");
    L.SetLimitType(ltPercentage);
    L.SetAmount(Money("12.5"));
    EXPECT_EQ(L.AmountCurrStr(), "12.5%");

    EXPECT_EQ(kr::LimitTypeStr(ltFixed), "Fixed");
    // The types are numbered 0 to 3, so 4 is the first number without a name. For the kinds of
    // bill that is 8, one past lbBudget.
    EXPECT_EQ(kr::LimitTypeStr(4), "Unknown");
    EXPECT_EQ(kr::LimitBillStr(lbBudget), "Costs Budgets");
    EXPECT_EQ(kr::LimitBillStr(8), "Unknown");
    L.SetLimitTypeStr(QStringLiteral("Maximum"));
    EXPECT_EQ(L.LimitType(), ltMaximum);
    L.SetLimitTypeStr(QStringLiteral("maximum")); // exact names only
    L.SetLimitTypeStr(QStringLiteral("Fixed"));
    EXPECT_EQ(L.LimitTypeStr(), "Fixed");
    // A text that matches no name is ignored and raises no error, so the type set just before
    // stays in force.
    L.SetLimitTypeStr(QStringLiteral("minimum"));
    EXPECT_EQ(L.LimitType(), ltFixed);
}

TEST_F(Limitation, EveryBillKindTextCanBeChosen)
{
    TLimitation L;
    // Running downwards makes each step a real change. A new limitation is already lbAll, so
    // starting there would pass even if the setter did nothing.
    for (int Kind = lbBudget; Kind >= lbAll; --Kind) {
        L.SetLimitBillStr(kr::LimitBillStr(Kind));
        EXPECT_EQ(L.LimitBill(), Kind) << kr::LimitBillStr(Kind).toStdString();
    }
    L.SetLimitBillStr(QStringLiteral("Electronic Bills"));
    EXPECT_EQ(L.LimitBill(), lbJBill);
    L.SetLimitBillStr(QStringLiteral("Costs Budgets"));
    EXPECT_EQ(L.LimitBill(), lbBudget);
    L.SetLimitBillStr(QStringLiteral("costs budgets"));
    // Unknown is what LimitBillStr returns for a number out of range. It must not be accepted as a
    // choice, so the kind stays at lbBudget.
    L.SetLimitBillStr(QStringLiteral("Unknown"));
    EXPECT_EQ(L.LimitBill(), lbBudget);
}

struct TypedCase
{
    const char* Typed;
    TLimitationType Before;
    TLimitationType Type;
    const char* Amount;
};

TEST_F(Limitation, TypedAmountGivesTypeAndFirstNumber)
{
    // A mark in the text sets the type, and a text without one keeps the type there was. Thousands
    // commas are skipped, so 2,500 is read as 2500. A text with no number, or with a run such as
    // 1.2.3 that is not a valid number, gives 0.
    const TypedCase Cases[] = {
        {"75%", ltMaximum, ltPercentage, "75"},
        {"2,500 (fix)", ltMaximum, ltFixed, "2500"},
        {"min 300.50", ltFixed, ltMinimum, "300.5"},
        {"max 100", ltFixed, ltMaximum, "100"},
        {"MAX 100", ltFixed, ltFixed, "100"}, // the marks are case-sensitive
        {"1,234.5", ltMinimum, ltMinimum, "1234.5"},
        {"about .5 of it", ltMaximum, ltMaximum, "0.5"},
        {"none", ltMinimum, ltMinimum, "0"},
        {"1.2.3", ltMaximum, ltMaximum, "0"},
    };
    for (const TypedCase& C : Cases) {
        // The amount starts at 9, so the rows expecting 0 show that the old figure is really
        // replaced.
        auto L = Make(C.Before, "9");
        L->SetAmountCurrStr(QString::fromUtf8(C.Typed));
        EXPECT_EQ(L->LimitType(), C.Type) << C.Typed;
        EXPECT_EQ(L->Amount(), Money(C.Amount)) << C.Typed;
    }
}

TEST_F(Limitation, AmountSetterReportsTheOwnersColumns)
{
    // Both limitations are made before the recorder, so nothing from their construction is in the
    // list of calls.
    TLimitation Owner;
    TLimitation L(&Owner);
    TRecordingUI Hub;
    L.SetAmount(Money("10"));
    // The order counts: the calculation is stopped first, then the change is reported, and last
    // the two cells of limited amounts are redrawn.
    EXPECT_EQ(Hub.Calls, QStringList({"StopCalcThread", "ChangeData",
                                      QStringLiteral("UpdateVisibleCell %1").arg(int(cgcCLSLtdAmount)),
                                      QStringLiteral("UpdateVisibleCell %1").arg(int(cgcIPLtdAmount))}));
    Hub.Calls.clear();
    // Setting the value that is already there makes no call at all, whether it arrives as a number
    // or as text.
    L.SetAmount(Money("10"));
    L.SetAmountStr(QStringLiteral("10"));
    EXPECT_TRUE(Hub.Calls.isEmpty());
    // The kind of bill has no cell to redraw, so only the first two calls are made.
    L.SetLimitBill(lbSAS);
    EXPECT_EQ(Hub.Calls, QStringList({"StopCalcThread", "ChangeData"}));
}

TEST_F(Limitation, AggregateAssignAndMerge)
{
    TLimitation Empty;
    const auto Max100 = Make(ltMaximum, "100", lbSAS);
    // A limitation without an amount takes over the other's amount and kind of bill.
    Empty.Aggregate(*Max100);
    EXPECT_EQ(Empty.Amount(), Money("100"));
    EXPECT_EQ(Empty.LimitBill(), lbSAS);

    auto Max200 = Make(ltMaximum, "200");
    // Two maximums add up to 200 + 100 = 300, even though one is for all bills and the other for
    // lbSAS.
    Max200->Aggregate(*Max100);
    EXPECT_EQ(Max200->Amount(), Money("300"));
    auto Fixed = Make(ltFixed, "50");
    // The temporary lives until the end of the statement, so passing it by reference is sound.
    Fixed->Aggregate(*Make(ltFixed, "25"));
    EXPECT_EQ(Fixed->Amount(), Money("75"));
    auto Pct = Make(ltPercentage, "60");
    // Percentages do not add up: 60 stays 60 and does not become 70.
    Pct->Aggregate(*Make(ltPercentage, "10"));
    EXPECT_EQ(Pct->Amount(), Money("60"));
    // Limits of different types cannot be added either, so the percentage keeps both its amount
    // and its type.
    Pct->Aggregate(*Max100);
    EXPECT_EQ(Pct->Amount(), Money("60"));
    EXPECT_EQ(Pct->LimitType(), ltPercentage);

    // Assign copies amount, type and kind, not the factor.
    auto Source = Make(ltMaximum, "10");
    Currency Amount = Money("40");
    // This sets the source's factor to 10 / 40 = 0.25. Without the step the check of the copy's
    // factor would prove nothing, as both would be 1.0.
    ASSERT_TRUE(Source->IsLimited(Amount, lbBills));
    TLimitation Copy;
    Copy.Assign(Source.get());
    EXPECT_EQ(Copy.Amount(), Money("10"));
    EXPECT_DOUBLE_EQ(Copy.LimitFactor(), 1.0);

    auto Bills = Make(ltMinimum, "5", lbBills);
    // Merging touches only the kind of bill: two different kinds widen to lbAll, while amount and
    // type stay those of the receiver.
    Bills->Merge(Max100.get());
    EXPECT_EQ(Bills->LimitBill(), lbAll);
    EXPECT_EQ(Bills->Amount(), Money("5"));
    EXPECT_EQ(Bills->LimitType(), ltMinimum);
}

TEST_F(Limitation, RoundTripsInTheBodyAndInXml)
{
    auto Made = Make(ltPercentage, "62.5", lbBudget);
    TLimitation& Original = *Made;
    Original.SetkrID(4100);
    QByteArray Bytes;
    {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer);
        // An empty node sends the transfer to the stream of the active StreamingScope. With a real
        // node, as further down, the same method writes XML instead.
        Original.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    TLimitation FromBody;
    {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        FromBody.XMLTransfer(false, TXmlNode());
        // Reaching the end shows that the reader takes exactly the fields that were written, no
        // more and no fewer.
        EXPECT_TRUE(Buffer.AtEnd());
    }
    EXPECT_EQ(FromBody.krID(), 4100u);
    EXPECT_EQ(FromBody.Amount(), Money("62.5"));
    EXPECT_EQ(FromBody.LimitType(), ltPercentage);
    EXPECT_EQ(FromBody.LimitBill(), lbBudget);

    TXmlDocument Document;
    Original.XMLTransfer(true, Document.CreateRoot("Limitation"));
    const QByteArray Xml = Document.SaveToBytes();
    EXPECT_TRUE(Xml.contains("<Amount>62.5</Amount>")) << Xml.constData();
    // Type and kind are stored as numbers, so the numeric values of the two enumerations are part
    // of the file format and must not be reordered.
    EXPECT_TRUE(Xml.contains("<LimitType>2</LimitType>"));
    EXPECT_TRUE(Xml.contains("<LimitBill>7</LimitBill>"));
    TXmlDocument Again;
    Again.LoadFromBytes(Xml);
    TLimitation FromXml;
    FromXml.XMLTransfer(false, Again.Root());
    EXPECT_EQ(FromXml.Amount(), Money("62.5"));
    EXPECT_EQ(FromXml.LimitType(), ltPercentage);
    EXPECT_EQ(FromXml.LimitBill(), lbBudget);
}

// The older tagged form: limitation fields from data version 13 on.
void LimitTagInt(kr::ByteStream& S, int32_t V) { WriteTaggedInt32(V, S, 0); }
// Writes a list without items as the older form holds it: a tag, the data type, a count of 0 and a
// current index of -1 for no current item.
void LimitTagEmptyList(kr::ByteStream& S, TkrDataType Type)
{
    WriteTag(S, 0, 0);
    WriteTaggedByte(Type, S, 0);
    LimitTagInt(S, 0);  // count
    LimitTagInt(S, -1); // current index
}

TEST_F(Limitation, ReadsTheTaggedFormFromVersion13)
{
    // The two versions lie on either side of the gate. Version 12 ends after the fields of the
    // work item, version 13 goes on with those of the limitation.
    for (const uint16_t Version : {uint16_t{12}, uint16_t{13}}) {
        kr::ByteStream S;
        // The work item of such a file: id, display index, creation date,
        // tag, notes, draw-attention flag, assessor notes, objections, code,
        // excluded, an unused flag, description, additional-info flag.
        LimitTagInt(S, 3100);
        LimitTagInt(S, 0);
        WriteTag(S, 0, 8);
        S.WriteDouble(45000.0);
        LimitTagInt(S, 0);
        LimitTagEmptyList(S, dtNotes);
        WriteTaggedByte(0, S, 0);
        LimitTagEmptyList(S, dtNotes);
        LimitTagEmptyList(S, dtObjections);
        WriteShortStringChunks(QString(), S, 0, true);
        WriteTaggedByte(0, S, 0);
        WriteTaggedByte(0, S, 0);
        WriteShortStringChunks(QStringLiteral("Limited to"), S, 0, true);
        WriteTaggedByte(0, S, 0);
        if (Version >= 13) {
            WriteTag(S, 0, 8);
            S.WriteCurrency(Money("2500"));
            // The upper byte is filled on purpose: 0x103 must be read as 3, so a reader using the
            // whole number would fail here.
            LimitTagInt(S, 0x103); // fixed, in the low byte
            LimitTagInt(S, 0x204); // summary assessment schedules
            LimitTagInt(S, 77);    // read and discarded
        }
        // The same stream is written and then read, so it has to go back to the start first.
        S.SetPosition(0);
        TLimitation L;
        L.LoadFromStream(S, Version);
        EXPECT_TRUE(S.AtEnd()) << Version;
        EXPECT_EQ(L.krID(), 3100u);
        EXPECT_EQ(L.Description(), "Limited to");
        // Where the file has no limitation fields, the values of a new limitation must remain.
        EXPECT_EQ(L.Amount(), Version >= 13 ? Money("2500") : Currency()) << Version;
        EXPECT_EQ(L.LimitType(), Version >= 13 ? ltFixed : ltMaximum) << Version;
        EXPECT_EQ(L.LimitBill(), Version >= 13 ? lbSAS : lbAll) << Version;
    }
}

TEST_F(Limitation, NewLimitationIsNoChangeOfTheFile)
{
    // The recorder has to be in place before the limitation is made, or calls from the constructor
    // would go unnoticed.
    TRecordingUI Hub;
    TLimitation L;
    EXPECT_TRUE(Hub.Calls.isEmpty());
    EXPECT_FALSE(Hub.DataChangedFlag());
}

} // namespace
