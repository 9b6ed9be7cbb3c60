// The bill section settings: where a new section starts, the read fix-ups
// of every stored form, the older tagged record and the version gate of the
// fee-earner descriptions.

#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/options/billexportoptions.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class BillSection : public ::testing::Test
{
protected:
    TTestKarvell App;
};

struct SectionStart
{
    const char* Name;
    TkrDataType DataType;
    TPartyPosition Position;
    TBillAttsClaimType ClaimType;
    TBillSpacing ItemSpacing;
    TBillShowInSchedule ShowInSchedule;
    bool LineBeforeSummary;
    bool ShortItems;
    TCLSIPSectionType CLSIPSection;
    bool AttsCount;
};

TEST_F(BillSection, StartsFromTheDefaultsOfItsKind)
{
    const SectionStart Cases[] = {
        {"procedural steps", dtProcStepAtts, ppNone, bacAmounts, bsSingle, bssNever, false, false, cisSingleTotal,
         true},
        {"party work", dtPartyWork, ppAfterDisbs, bacSummary, bsSingle, bssThreshold, false, true, cisRepeat, true},
        {"routines after disbursements", dtPartyWorkROutines, ppAfterDisbs, bacSummary, bsSingle, bssThreshold,
         false, true, cisRepeat, true},
        {"documents", dtDocuments, ppNone, bacSummary, bsDouble, bssThreshold, true, false, cisRepeat, true},
    };
    for (const SectionStart& C : Cases) {
        TExportingBillSectionProperties S(C.DataType, C.Position, nullptr);
        EXPECT_EQ(S.ClaimType(), C.ClaimType) << C.Name;
        EXPECT_EQ(S.ItemSpacing(), C.ItemSpacing) << C.Name;
        EXPECT_EQ(S.ShowInSchedule(), C.ShowInSchedule) << C.Name;
        EXPECT_EQ(S.LineBeforeSummary(), C.LineBeforeSummary) << C.Name;
        EXPECT_EQ(S.ShortItems(), C.ShortItems) << C.Name;
        EXPECT_EQ(S.CLSIPSection(), C.CLSIPSection) << C.Name;
        EXPECT_EQ(S.ClaimInColumns(), bitTotal) << C.Name;
        EXPECT_EQ(S.ScheduleThreshold(), 10) << C.Name;
        EXPECT_TRUE(S.SeparateEnh()) << C.Name;
        // Every new section shows the counts but that of preparation.
        EXPECT_EQ(S.PartyAttsCount(), C.AttsCount) << C.Name;
        EXPECT_FALSE(S.PartyPrepCount()) << C.Name;
    }
    // Party work at no position, and kinds without sections, keep zeros.
    for (auto [DataType, Position] : {std::pair{dtPartyWork, ppNone}, std::pair{dtBills, ppNone}}) {
        TExportingBillSectionProperties S(DataType, Position, nullptr);
        EXPECT_EQ(S.ClaimInColumns(), bitItem);
        EXPECT_EQ(S.ScheduleThreshold(), 0);
        EXPECT_FALSE(S.ShowTotal());
    }
}

TEST_F(BillSection, GoesToAScheduleByItsRule)
{
    TExportingBillSectionProperties S(dtDocuments, ppNone, nullptr);
    S.SetScheduleThreshold(5);
    EXPECT_FALSE(S.InSchedule(4));
    EXPECT_TRUE(S.InSchedule(5));
    S.SetShowInSchedule(bssAlways);
    EXPECT_FALSE(S.InSchedule(0));
    EXPECT_TRUE(S.InSchedule(1));
    S.SetShowInSchedule(bssNever);
    EXPECT_FALSE(S.InSchedule(100));
}

// Writes a section to XML and reads it into Into.
void XmlCopy(const TExportingBillSectionProperties& From, TExportingBillSectionProperties& Into)
{
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("DocsProperties");
    const_cast<TExportingBillSectionProperties&>(From).XMLTransfer(true, Root);
    Into.XMLTransfer(false, Root);
}

TEST_F(BillSection, ReadingPutsRightWhatNoLayoutShows)
{
    TExportingBillSectionProperties S(dtDocuments, ppNone, nullptr);
    TExportingBillSectionProperties Read(dtDocuments, ppNone, nullptr);
    // Repeated summaries cannot claim amounts item by item.
    S.SetCLSIPSection(cisRepeat);
    S.SetClaimType(bacAmounts);
    S.SetSeparateEnh(false);
    XmlCopy(S, Read);
    EXPECT_EQ(Read.CLSIPSection(), cisSingleTotal);
    EXPECT_TRUE(Read.SeparateEnh());
    // Claims in summaries cannot show double columns or totals.
    S.SetClaimType(bacSummary);
    S.SetClaimInColumns(bitSummary);
    S.SetCLSIPSection(cisDoubleTotal);
    XmlCopy(S, Read);
    EXPECT_EQ(Read.CLSIPSection(), cisRepeat);
    // A work-done claim needs a work-done bill; outside a bill it stays.
    S.SetClaimInColumns(bitWorkDone);
    XmlCopy(S, Read);
    EXPECT_EQ(Read.ClaimInColumns(), bitWorkDone);
    TExportingBill Bill;
    ASSERT_FALSE(Bill.WorkDoneSection());
    TExportingBillSectionProperties InBill(dtDocuments, ppNone, &Bill);
    XmlCopy(S, InBill);
    EXPECT_EQ(InBill.ClaimInColumns(), bitTotal);
}

TEST_F(BillSection, TheBodyHoldsTheFeeEarnerDescriptionsFrom242)
{
    for (const int Version : {241, 242}) {
        TExportingBillSectionProperties S(dtProcStepAtts, ppNone, nullptr);
        S.SetFeeEarnerDescriptionItem(fdiInitials);
        S.SetFeeEarnerDescriptionSummary(fdiInitials);
        S.SetPartyPrepCount(true);
        S.SetScheduleThreshold(25);
        S.SetItemSpacing(bsDouble);
        kr::ByteStream Out;
        {
            kr::StreamingScope Scope(Out, Version);
            S.XMLTransfer(true, TXmlNode());
        }
        TExportingBillSectionProperties Read(dtProcStepAtts, ppNone, nullptr);
        kr::ByteStream In(Out.Data());
        {
            kr::StreamingScope Scope(In, Version);
            Read.XMLTransfer(false, TXmlNode());
        }
        EXPECT_TRUE(In.AtEnd()) << Version;
        EXPECT_EQ(Read.FeeEarnerDescriptionItem(), Version >= 242 ? fdiInitials : fdiName) << Version;
        EXPECT_EQ(Read.FeeEarnerDescriptionSummary(), Version >= 242 ? fdiInitials : fdiName) << Version;
        EXPECT_TRUE(Read.PartyPrepCount());
        EXPECT_EQ(Read.ScheduleThreshold(), 25);
        EXPECT_EQ(Read.ItemSpacing(), bsDouble);
    }
}

// The tagged record of a section of that version: the base fields, then
// the layout values.
struct TaggedSectionValues
{
    int32_t ClaimType = bacAmounts;
    int32_t ClaimInColumns = bitItem;
    int32_t CLSIPSection = cisRepeat;
    bool RateClass = false;
};

void TaggedSection(kr::ByteStream& S, int Version, const TaggedSectionValues& V)
{
    WriteTag(S, 0, 0); // nested object
    TagInt(S, 5001);
    TagInt(S, 0);
    TagDate(S, 45000.0);
    if (Version < 49)
        return;
    TagInt(S, 7); // two retired choices and a switch
    TagInt(S, 8);
    TagBool(S, true);
    TagInt(S, bsDouble);  // item spacing
    TagInt(S, bsSingle);  // summary spacing
    TagInt(S, basFeeEarner);
    TagBool(S, true); // old claim in columns
    TagInt(S, V.ClaimType);
    TagBool(S, true);          // show total
    TagInt(S, bssAlways);      // show in schedule
    TagInt(S, 12);             // threshold
    TagBool(S, true);          // line before summary
    TagBool(S, false);         // short items
    TagInt(S, 0x0100 | cdiDescription3); // only the low byte counts
    TagInt(S, cdiDescription2);
    if (Version >= 59)
        TagInt(S, V.ClaimInColumns);
    if (Version >= 60)
        TagInt(S, bitSummary); // numbering
    if (Version >= 64)
        TagBool(S, true); // line between categories
    if (Version >= 70)
        TagInt(S, V.CLSIPSection);
    if (Version >= 113)
        TagBool(S, V.RateClass);
    if (Version >= 134)
        for (bool Count : {true, false, true, false, true, true, false, true}) // one retired among them
            TagBool(S, Count);
}

TEST_F(BillSection, TheTaggedRecordOfEachVersion)
{
    auto Read = [](int Version, TkrDataType DataType, const TaggedSectionValues& V) {
        kr::ByteStream S;
        TaggedSection(S, Version, V);
        S.SetPosition(0);
        auto Section = std::make_unique<TExportingBillSectionProperties>(DataType, ppNone, nullptr);
        StreamReadObject(S, Section.get(), static_cast<uint16_t>(Version));
        EXPECT_TRUE(S.AtEnd()) << Version;
        return Section;
    };
    TaggedSectionValues Amounts;
    Amounts.ClaimType = bacSummary;
    auto V58 = Read(58, dtDocuments, Amounts);
    EXPECT_EQ(V58->ClaimInColumns(), bitTotal);
    EXPECT_TRUE(V58->OldCLaimInColumns());
    EXPECT_EQ(V58->ItemSpacing(), bsDouble);
    EXPECT_EQ(V58->SummaryType(), basFeeEarner);
    EXPECT_EQ(V58->ShowInSchedule(), bssAlways);
    EXPECT_EQ(V58->ScheduleThreshold(), 12);
    EXPECT_EQ(V58->CategoryDescriptionItem(), cdiDescription3);
    EXPECT_EQ(V58->CLSIPSection(), cisRepeat);

    // Before 70 the section repeats its summaries, which amounts item by
    // item cannot: the fix-up makes it a single total.
    auto V69 = Read(69, dtDocuments, TaggedSectionValues{});
    EXPECT_EQ(V69->CLSIPSection(), cisSingleTotal);
    EXPECT_EQ(V69->Numbering(), bitSummary);
    EXPECT_TRUE(V69->LineBetweenCategories());

    // Before 113 the rate-class choice comes from the application by kind.
    TBillExportOptions Options;
    Options.SetOldRateClassNonDefaultDocs(false);
    const TBillExportOptions* Previous = kr::InstallBillExportOptions(&Options);
    auto Docs112 = Read(112, dtDocuments, Amounts);
    auto Costs112 = Read(112, dtCostsAtts, Amounts);
    kr::InstallBillExportOptions(Previous);
    EXPECT_FALSE(Docs112->ShowRateClassWhereNotDefault());
    EXPECT_TRUE(Costs112->ShowRateClassWhereNotDefault());
    auto Docs113 = Read(113, dtDocuments, Amounts);
    EXPECT_FALSE(Docs113->ShowRateClassWhereNotDefault());

    auto V134 = Read(134, dtPartyWork, Amounts);
    EXPECT_TRUE(V134->PartyAttsCount());
    EXPECT_FALSE(V134->PartyLongTCCount());
    EXPECT_TRUE(V134->PartyLongLOCount());
    EXPECT_FALSE(V134->PartyLongEOCount());
    EXPECT_TRUE(V134->PartyLongLICount());
    EXPECT_FALSE(V134->PartyPrepCount());
    EXPECT_TRUE(V134->PartyMiscAttsCount());
    EXPECT_TRUE(V134->SeparateEnh());
}

} // namespace
