// The exporting bill document: where a new one starts, the section that
// governs each kind of work, and its stored forms (body, XML, the older
// tagged record) on both sides of each version gate, with the work-done
// repair after every read.

#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "export/billmodel/exportingbill.h"
#include "export/options/billexportoptions.h"
#include "export/options/generalexportoptions.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Drives a bill document through its stored forms and compares what comes back with what went in.
// SetAll moves the settings away from their starting values, XMLTransfer writes them at a chosen
// version, and ExpectAll checks a second bill that read them at the same version. With an empty
// node XMLTransfer works on the byte stream of the open StreamingScope, and with a real node on
// the XML tree. The tagged record is just read here, so TaggedBill lays out its bytes by hand and
// ReadTagged loads them. Installed options, the streaming version and the current case file are
// shared state, so a test that changes one puts it back.
class ExportingBill : public ::testing::Test
{
protected:
    // As a fixture member it exists before the test body starts and until after it ends, so bills
    // local to a test are destroyed while the application object is still there.
    TTestKarvell App;
};

// Checks the starting values twice: first as they stand, then with options the test installs
// itself.
TEST_F(ExportingBill, StartsFromTheApplicationsBillOptions)
{
    {
        // This bill is built before the test installs options of its own. Its block ends it before
        // the second half begins.
        TExportingBill Bill;
        EXPECT_EQ(Bill.ClassName(), QStringLiteral("TExportingBill"));
        EXPECT_EQ(Bill.LineColour(), 255);
        EXPECT_EQ(Bill.CLSSchLineColour(), 16711680);
        EXPECT_EQ(Bill.ColumnLines(), bclTable);
        EXPECT_EQ(Bill.EnhMarker(), QStringLiteral("*"));
        EXPECT_EQ(Bill.SecondaryEnhMarker(), QStringLiteral("#"));
        EXPECT_EQ(Bill.FrontSheetAlignment(), paJustify);
        EXPECT_EQ(Bill.FeeEarnerThreshold(), 10);
        EXPECT_TRUE(Bill.FFFSeparateSubtotals());
        EXPECT_FALSE(Bill.FFF());
        EXPECT_EQ(Bill.StartNumberingAt(), 1);
        EXPECT_TRUE(Bill.ShowPhaseParts());
        EXPECT_EQ(Bill.EffectivePhaseSummaryGrouping(), 0);
        // The document options come from the same place.
        EXPECT_TRUE(Bill.SuccessFeeOnSAS());
        EXPECT_TRUE(Bill.CDFeeOnSuccessFee());
        EXPECT_EQ(Bill.HeaderFooterPageNo(), hftHeader);
        EXPECT_EQ(Bill.DocsProperties()->ItemSpacing(), bsDouble);
        EXPECT_EQ(Bill.ProcProperties()->CLSIPSection(), cisSingleTotal);
        EXPECT_EQ(Bill.DocsProperties()->Parent(), &Bill);
    }
    // Options is a local object and InstallBillExportOptions takes its address, so the earlier
    // pointer has to go back before this function returns.
    TBillExportOptions Options;
    Options.SetDefaultEnhMarker(QStringLiteral("!"));
    Options.SetDefaultHeaderFooterPageNo(hftFooter);
    Options.SetDefaultFeeEarnerInfoInBill(fiSchedule);
    const TBillExportOptions* Previous = kr::InstallBillExportOptions(&Options);
    // The constructor has to run between the two install calls. The getters are asked after the
    // options are removed, so they pass only if the bill took the values over when it was built
    // instead of looking them up on each call.
    TExportingBill Bill;
    kr::InstallBillExportOptions(Previous);
    EXPECT_EQ(Bill.EnhMarker(), QStringLiteral("!"));
    EXPECT_EQ(Bill.HeaderFooterPageNo(), hftFooter);
    EXPECT_EQ(Bill.FeeEarnerInfoInBill(), fiSchedule);
}

// Covers which section answers for a kind of work, and two settings whose effective value differs
// from what was put in.
TEST_F(ExportingBill, EachKindOfWorkHasItsSection)
{
    TExportingBill Bill;
    // The party position counts for party work alone. Procedural work asked for at ppAfterSF still
    // gets the procedural section, while the party kinds in the next lines move with their
    // position.
    EXPECT_EQ(Bill.SectionProps(dtProcStepAtts, ppAfterSF), Bill.ProcProperties());
    EXPECT_EQ(Bill.SectionProps(dtPartyWorkROutines, ppAfterDisbs), Bill.PartyAfterDisbsProperties());
    EXPECT_EQ(Bill.SectionProps(dtPartyWorkPrep, ppBeforeProc), Bill.PartyBeforeProcProperties());
    // Party work without a position falls back to the party work section.
    EXPECT_EQ(Bill.SectionProps(dtPartyWork, ppNone), Bill.PartyWorkProperties());
    EXPECT_EQ(Bill.SectionProps(dtCostsAtts, ppNone), Bill.CostsProperties());
    // Miscellaneous disbursements have no section, so callers must be ready for a null pointer
    // here. ClaimType copes with that itself and answers bacSummary.
    EXPECT_EQ(Bill.SectionProps(dtMiscDisbs, ppNone), nullptr);
    EXPECT_EQ(Bill.ClaimType(dtMiscDisbs, ppNone), bacSummary);
    EXPECT_EQ(Bill.ClaimType(dtProcStepAtts, ppNone), bacAmounts);
    Bill.SetPhaseSummaryGrouping(2);
    EXPECT_EQ(Bill.EffectivePhaseSummaryGrouping(), 2);
    // Forcing the budget phases overrides the grouping: the 2 set above no longer shows and the
    // effective value is 0.
    Bill.SetForceBudgetPhases(true);
    EXPECT_EQ(Bill.EffectivePhaseSummaryGrouping(), 0);
    // Text that is not a number throughout is not read up to its first letter: "12a" gives 1, not
    // 12. Leading zeros are accepted, so "007" gives 7.
    Bill.SetStartNumberingAtStr(QStringLiteral("12a"));
    EXPECT_EQ(Bill.StartNumberingAt(), 1);
    Bill.SetStartNumberingAtStr(QStringLiteral("007"));
    EXPECT_EQ(Bill.StartNumberingAt(), 7);
}

// Every setting away from where a new bill starts.
void SetAll(TExportingBill& B)
{
    // These values and the expectations in ExpectAll are a pair, so a setting added here needs its
    // line there. A value equal to the starting one would prove nothing, because a setting lost on
    // the way would still read back as expected.
    B.SetLineColour(0x123456);
    B.SetColumnLines(bclGraphic);
    B.SetCategoryDescriptionRates(cdiDescription3);
    B.SetFFFEnhOnCoreCosts(false);
    B.SetFFFSeparateSubtotals(false);
    B.SetFFFAdvOnly(true);
    B.SetCertificateGroup(QStringLiteral("Group"));
    B.SetMarkExcludedEnh(true);
    B.SetEnhMarker(QStringLiteral("+"));
    B.SetRatesPosition(rdFrontSheet);
    B.SetNarrativePosition(ndFrontSheetJustified);
    B.SetSecondaryEnhMarker(QStringLiteral("~"));
    B.SetCLSSchLineColour(77);
    B.SetCLSSchColumnLines(bclNone);
    B.SetProcCounselbeforeAttendances(true);
    B.SetEnhInCLSSch(true);
    B.SetPadPoundSigns(false);
    B.SetRatesInCLSSch(true);
    B.SetProcStepCategoryParenthesisCLS(false);
    B.SetProcStepCategoryParenthesisIP(true);
    B.SetProcStepCategoryPositionCLS(pcpEndFirstItem);
    B.SetProcStepCategoryPositionIP(pcpEndDescription);
    B.SetShowLodgmentFee(false);
    B.SetHideRateClassWhereObvious(false);
    B.SetDontDescribeRatesWhenSameAsPartOne(true);
    B.SetFrontSheetTramlines(false);
    B.SetFrontSheetAlignment(paCentre);
    B.SetFFFShowFixedFeeCare2007(true);
    B.SetFFFShowFASInColumns(true);
    B.SetFFFCDFeeOnFAS(false);
    B.SetShowBudgetInSummary(false);
    B.SetShowChronology(false);
    B.SetShowPhaseParts(false);
    B.SetPhaseSummaryGrouping(1);
    B.SetStartNumberingAt(40);
    B.SetGroupWorkByFeeEarner(true);
    B.SetFeeEarnerInfoInBill(fiScheduleThreshold);
    B.SetFeeEarnerThreshold(3);
    B.SetCategoryDescWithFeeEarnerInfo(ficDescription3);
    B.SetCategoryDescMarker(cdiDescription2);
    // One number and one flag, in two different sections, stand for the nested section settings.
    // They show that the sections travel with the bill and are not mixed up.
    B.CostsProperties()->SetScheduleThreshold(33);
    B.PartyAfterSFProperties()->SetShortItems(false);
    B.SetFFF(true); // never saved
}

// The settings of the table that a file of the version holds, or where a new
// bill starts for those it does not.
void ExpectAll(const TExportingBill& B, int Version)
{
    // From here down to the gated lines nothing depends on the version, because the lowest version
    // these tests pass in is 193 and it already holds these settings.
    EXPECT_EQ(B.LineColour(), 0x123456);
    EXPECT_EQ(B.ColumnLines(), bclGraphic);
    EXPECT_EQ(B.CategoryDescriptionRates(), cdiDescription3);
    EXPECT_FALSE(B.FFFEnhOnCoreCosts());
    EXPECT_FALSE(B.FFFSeparateSubtotals());
    EXPECT_TRUE(B.FFFAdvOnly());
    EXPECT_EQ(B.CertificateGroup(), QStringLiteral("Group"));
    EXPECT_TRUE(B.MarkExcludedEnh());
    EXPECT_EQ(B.EnhMarker(), QStringLiteral("+"));
    EXPECT_EQ(B.RatesPosition(), rdFrontSheet);
    EXPECT_EQ(B.NarrativePosition(), ndFrontSheetJustified);
    EXPECT_EQ(B.SecondaryEnhMarker(), QStringLiteral("~"));
    EXPECT_EQ(B.CLSSchLineColour(), 77);
    EXPECT_EQ(B.CLSSchColumnLines(), bclNone);
    EXPECT_TRUE(B.ProcCounselbeforeAttendances());
    EXPECT_TRUE(B.EnhInCLSSch());
    EXPECT_FALSE(B.PadPoundSigns());
    EXPECT_TRUE(B.RatesInCLSSch());
    EXPECT_FALSE(B.ProcStepCategoryParenthesisCLS());
    EXPECT_TRUE(B.ProcStepCategoryParenthesisIP());
    EXPECT_EQ(B.ProcStepCategoryPositionCLS(), pcpEndFirstItem);
    EXPECT_EQ(B.ProcStepCategoryPositionIP(), pcpEndDescription);
    EXPECT_FALSE(B.ShowLodgmentFee());
    EXPECT_FALSE(B.HideRateClassWhereObvious());
    EXPECT_TRUE(B.DontDescribeRatesWhenSameAsPartOne());
    EXPECT_FALSE(B.FrontSheetTramlines());
    EXPECT_EQ(B.FrontSheetAlignment(), paCentre);
    EXPECT_TRUE(B.FFFShowFixedFeeCare2007());
    EXPECT_TRUE(B.FFFShowFASInColumns());
    EXPECT_FALSE(B.FFFCDFeeOnFAS());
    EXPECT_FALSE(B.ShowBudgetInSummary());
    EXPECT_FALSE(B.ShowChronology());
    EXPECT_EQ(B.CostsProperties()->ScheduleThreshold(), 33);
    EXPECT_FALSE(B.PartyAfterSFProperties()->ShortItems());
    EXPECT_FALSE(B.FFF());
    // From here each setting has its own gate. At version 242, for example, the grouping reads 1,
    // numbering starts at 40 and work is grouped by fee earner, but the fee-earner information is
    // still fiNone and its threshold 10, since both arrive with 243.
    EXPECT_EQ(B.EffectivePhaseSummaryGrouping(), Version >= 194 ? 1 : 0) << Version;
    // The comparison runs the other way because SetAll stores false and a new bill starts with
    // true: below 198 the stored false is not held, so true is expected. Version 197 counts as not
    // holding it.
    EXPECT_EQ(B.ShowPhaseParts(), Version < 198) << Version;
    EXPECT_EQ(B.StartNumberingAt(), Version >= 226 ? 40 : 1) << Version;
    EXPECT_EQ(B.GroupWorkByFeeEarner(), Version >= 242) << Version;
    EXPECT_EQ(B.FeeEarnerInfoInBill(), Version >= 243 ? fiScheduleThreshold : fiNone) << Version;
    EXPECT_EQ(B.FeeEarnerThreshold(), Version >= 243 ? 3 : 10) << Version;
    EXPECT_EQ(B.CategoryDescWithFeeEarnerInfo(), Version >= 245 ? ficDescription3 : ficNone) << Version;
    EXPECT_EQ(B.CategoryDescMarker(), Version >= 246 ? cdiDescription2 : cdiDescription1) << Version;
}

// Takes the version as a parameter, so each version runs as a separate test with its own
// application object and a failure names the version.
class ExportingBillBody : public ExportingBill, public ::testing::WithParamInterface<int>
{
};

// Writes a bill to bytes and reads them into a second bill at the same version. Both sides must
// use one version, as the gates decide which fields are in the stream.
TEST_P(ExportingBillBody, KeepsWhatItsVersionHolds)
{
    const int Version = GetParam();
    TExportingBill Bill;
    SetAll(Bill);
    kr::ByteStream Out;
    {
        // The scope directs the transfer to Out at this version for as long as it lives. Its
        // braces close it before the bytes are taken from Out and before the reading scope opens.
        kr::StreamingScope Scope(Out, Version);
        Bill.XMLTransfer(true, TXmlNode());
    }
    // A separate bill is needed for reading: fields the version does not hold must show the
    // starting values, and Bill no longer has them.
    TExportingBill Read;
    kr::ByteStream In(Out.Data());
    {
        kr::StreamingScope Scope(In, Version);
        Read.XMLTransfer(false, TXmlNode());
    }
    // Bytes left over would mean that writer and reader disagree about a gate or a field, even if
    // the values checked below happened to match.
    EXPECT_TRUE(In.AtEnd());
    ExpectAll(Read, Version);
}

// The body holds wide text from 220 on; the earlier gates are in XML below.
INSTANTIATE_TEST_SUITE_P(AroundTheGates, ExportingBillBody,
                         ::testing::Values(225, 226, 241, 242, 243, 245, 246, 279));

// Takes the gates below the range of the body test through XML, writing and reading the same tree
// in memory.
TEST_F(ExportingBill, XmlOfEarlierVersionsKeepsWhatTheyHold)
{
    TExportingBill Bill;
    SetAll(Bill);
    // 193 and 194 stand on either side of the gate of the phase grouping, 197 and 198 on either
    // side of that of the phase parts.
    for (const int Version : {193, 194, 197, 198}) {
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("ExportingBill");
        // No StreamingScope is open here, so the version is set by hand. It has to be in force for
        // the write and the read alike.
        kr::Streaming().SetStreamingVersion(Version);
        Bill.XMLTransfer(true, Root);
        TExportingBill Read;
        Read.XMLTransfer(false, Root);
        // The streaming version is shared, so it goes back to the current one before anything else
        // streams. It has to wait until Read has been filled.
        kr::Streaming().SetStreamingVersion(kr::CurrentDataVersion);
        ExpectAll(Read, Version);
    }
}

// Runs at the current version, first with settings that have something to write and then with
// blank ones.
TEST_F(ExportingBill, XmlLeavesOutWhatIsFalseZeroOrEmpty)
{
    TExportingBill Bill;
    SetAll(Bill);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("ExportingBill");
    Bill.XMLTransfer(true, Root);
    // The key has a capital O inside "COlour", and the lookup respects case. Correcting the
    // spelling would lose the value in documents already stored.
    EXPECT_EQ(Root.FindChild("CLSSchLineCOlour", Qt::CaseSensitive).Text(), QStringLiteral("77"));
    // A section is a child element with its own keys. Its threshold of 33 is not zero, so the key
    // is written.
    EXPECT_TRUE(Root.FindChild("CostsProperties").FindChild("ScheduleThreshold"));
    TExportingBill Read;
    Read.XMLTransfer(false, Root);
    ExpectAll(Read, kr::CurrentDataVersion);

    // All false, 0 or empty: none of those keys is written, and they read
    // back as such.
    TExportingBill Blank;
    // These settings start with something other than a blank value, so clearing them shows that
    // the writer tests for blankness and not for a difference from the starting value.
    Blank.SetEnhMarker(QString());
    Blank.SetSecondaryEnhMarker(QString());
    Blank.SetStartNumberingAt(0);
    Blank.SetFeeEarnerThreshold(0);
    Blank.SetLineColour(0);
    Blank.SetFFFEnhOnCoreCosts(false);
    Blank.SetFFFSeparateSubtotals(false);
    TXmlDocument BlankDocument;
    TXmlNode BlankRoot = BlankDocument.CreateRoot("ExportingBill");
    Blank.XMLTransfer(true, BlankRoot);
    // CertificateGroup and UnusedBool were not touched above and must be absent as well.
    for (const char* Key : {"EnhMarker", "SecondaryEnhMarker", "StartNumberingAt", "FeeEarnerThreshold",
                            "FFFEnhOnCoreCosts", "LineColour", "CertificateGroup", "UnusedBool"})
        EXPECT_FALSE(BlankRoot.FindChild(Key)) << Key;
    EXPECT_TRUE(BlankRoot.FindChild("ColumnLines")); // enumerations always
    TExportingBill BlankRead;
    BlankRead.XMLTransfer(false, BlankRoot);
    // A key missing at a version that holds the setting means blank, not the starting value: the
    // marker starts as "*" but reads back empty. Where the version does not hold the setting, the
    // starting value stays. A missing StartNumberingAt therefore reads 0 here but 1 at version
    // 198.
    EXPECT_EQ(BlankRead.EnhMarker(), QString());
    EXPECT_EQ(BlankRead.StartNumberingAt(), 0);
    EXPECT_EQ(BlankRead.LineColour(), 0);
}

// Stores sections that contradict the bill's work-done flag and checks that reading brings them
// into line.
TEST_F(ExportingBill, AWorkDoneBillClaimsItsWorkDoneSectionsAsWorkDone)
{
    TExportingBill Bill;
    Bill.SetWorkDoneSection(true);
    // Both sections get the same three settings, so any difference after reading comes from which
    // section it is.
    for (TExportingBillSectionProperties* S : {Bill.DocsProperties(), Bill.CostsProperties()}) {
        S->SetClaimType(bacAmounts); // amounts item by item: a single total
        S->SetClaimInColumns(bitItem);
        S->SetCLSIPSection(cisSingleTotal);
    }
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("ExportingBill");
    Bill.XMLTransfer(true, Root);
    TExportingBill Read;
    Read.XMLTransfer(false, Root);
    // The documents section went out as bitItem with cisSingleTotal. Reading turns the first into
    // bitWorkDone and the second into cisDoubleTotal.
    EXPECT_EQ(Read.DocsProperties()->ClaimInColumns(), bitWorkDone);
    EXPECT_EQ(Read.DocsProperties()->CLSIPSection(), cisDoubleTotal);
    // These four were left as a new bill has them, so the repair does not depend on a section
    // having been changed first.
    for (TExportingBillSectionProperties* S :
         {Read.PartyWorkProperties(), Read.PartyAfterDocumentsProperties(), Read.TWProperties(),
          Read.PartyAfterTWProperties()})
        EXPECT_EQ(S->ClaimInColumns(), bitWorkDone);
    // The other eight are not work done.
    EXPECT_EQ(Read.CostsProperties()->ClaimInColumns(), bitItem);
    EXPECT_EQ(Read.CostsProperties()->CLSIPSection(), cisSingleTotal);
    EXPECT_EQ(Read.PartyAfterProcProperties()->ClaimInColumns(), bitTotal);
}

// The tagged record of a bill of the version, with the options the tests
// look for; each section is an empty nested record of its own version.
kr::ByteStream TaggedBill(int Version)
{
    // The writes must come in the order in which LoadFromStream reads them, each behind the same
    // version gate. A field added in the wrong place would shift what follows it.
    kr::ByteStream S;
    TagInt(S, 6001);
    TagInt(S, 0);
    TagDate(S, 45000.0);
    if (Version >= 113)
        for (int i = 0; i < 3; ++i)
            TagBool(S, false);
    if (Version >= 117) {
        for (bool Flag : {false, false, false, false})
            TagBool(S, Flag);
        // From 117 these five places say none, while the five written further down name the header
        // or the footer. That difference lets a test tell which set the loader used.
        for (int i = 0; i < 5; ++i)
            TagInt(S, hftNone);
    }
    // Writes one nested section record. It runs eight times from 49 and five times more from 65,
    // so a record of 65 or later holds thirteen sections, each with the gates of the bill's
    // version.
    auto Section = [&S, Version] {
        WriteTag(S, 0, 0);
        TagInt(S, 0);
        TagInt(S, 0);
        TagDate(S, 45000.0);
        if (Version < 49)
            return;
        TagInt(S, 0);
        TagInt(S, 0);
        TagBool(S, false);
        for (int i = 0; i < 3; ++i)
            TagInt(S, 0);
        TagBool(S, false); // old claim in columns
        TagInt(S, bacSummary);
        TagBool(S, false);
        TagInt(S, bssNever);
        TagInt(S, 0);
        TagBool(S, false);
        TagBool(S, false);
        TagInt(S, 0);
        TagInt(S, 0);
        // Up to 58 a section has just the old flag for claiming in columns. The enumeration that
        // replaces it starts here.
        if (Version >= 59)
            TagInt(S, bitItem);
        if (Version >= 60)
            TagInt(S, bitItem);
        if (Version >= 64)
            TagBool(S, false);
        if (Version >= 70)
            TagInt(S, cisRepeat);
        if (Version >= 113)
            TagBool(S, false);
        if (Version >= 134)
            for (int i = 0; i < 8; ++i)
                TagBool(S, false);
    };
    if (Version >= 47) {
        TagBool(S, false); // column lines of the first layouts
        TagInt(S, 0x00FF00);
    }
    if (Version >= 48) {
        TagBool(S, true);
        TagBool(S, false);
    }
    if (Version >= 49) {
        TagInt(S, cdiDescription2);
        for (int i = 0; i < 8; ++i)
            Section();
    }
    if (Version >= 50)
        TagBool(S, true);
    // From 53 a record holds both the old column-lines flag and this enumeration, and the
    // enumeration wins: version 64 reads bclGraphic although the flag says false.
    if (Version >= 53)
        TagInt(S, bclGraphic);
    // Stored in lower case and in a short form. The loader turns it into the full name of the
    // certificate group, which the version 64 check looks for.
    if (Version >= 54)
        TagText(S, QStringLiteral("cls family certificates"));
    if (Version >= 60)
        TagBool(S, false); // no work-done section
    if (Version >= 61) {
        TagText(S, QStringLiteral("^"));
        TagBool(S, true);
    }
    if (Version >= 62) {
        TagInt(S, ndFrontSheet);
        TagInt(S, rdBill);
    }
    if (Version >= 65)
        for (int i = 0; i < 5; ++i)
            Section();
    if (Version >= 76)
        TagText(S, QStringLiteral("%"));
    if (Version >= 98) {
        TagInt(S, bclNone);
        TagInt(S, 99);
    }
    if (Version >= 105)
        for (bool Flag : {false, false, false}) // summary assessment, draftsman, costs of assessment
            TagBool(S, Flag);
    if (Version >= 111)
        TagBool(S, false);
    if (Version >= 112)
        TagBool(S, true);
    // Alternating flags and two different positions give neighbouring fields different values, so
    // a read that slips by one place or swaps the positions shows up.
    if (Version >= 113) {
        for (bool Flag : {true, false, true, false, true})
            TagBool(S, Flag);
        TagInt(S, pcpEndDescription);
        TagInt(S, pcpBeginFirstItem);
        for (bool Flag : {false, false, true})
            TagBool(S, Flag);
    }
    if (Version >= 114) {
        TagBool(S, false);
        TagInt(S, paRight);
        TagBool(S, true);
    }
    if (Version >= 116)
        for (int32_t Place : {hftFooter, hftFooter, hftHeader, hftNone, hftFooter})
            TagInt(S, Place);
    if (Version >= 121)
        TagBool(S, true);
    if (Version >= 122)
        TagBool(S, false);
    if (Version >= 165) {
        TagBool(S, false);
        TagBool(S, false);
    }
    // Version 197 is left out on purpose: whether it holds this flag depends on the program
    // version of the open file, so ReadTagged appends it on request.
    if (Version >= 198)
        TagBool(S, false);
    // Writing leaves the position at the end, and the loader has to start at the beginning.
    S.SetPosition(0);
    return S;
}

// Builds a record, loads it into a new bill and hands that bill to the caller. AppendPhaseParts
// adds the one flag that some version 197 records carry after the rest.
std::unique_ptr<TExportingBill> ReadTagged(int Version, bool AppendPhaseParts = false)
{
    kr::ByteStream S = TaggedBill(Version);
    if (AppendPhaseParts) {
        // TaggedBill returned the stream rewound, so the flag would overwrite the first field
        // without this move. The position goes back to 0 afterwards for the loader.
        S.SetPosition(S.Size());
        TagBool(S, false);
        S.SetPosition(0);
    }
    auto Bill = std::make_unique<TExportingBill>();
    Bill->LoadFromStream(S, static_cast<uint16_t>(Version));
    // Checks the length as well as the content: a flag that was appended but not read, or fields
    // the loader skipped, would leave bytes behind.
    EXPECT_TRUE(S.AtEnd()) << Version;
    return Bill;
}

// Picks two early versions on either side of several gates: 52 comes before the column-lines
// enumeration and the stored work-done flag, and 64 comes after both.
TEST_F(ExportingBill, TheTaggedRecordOfEachVersion)
{
    auto V52 = ReadTagged(52);
    EXPECT_EQ(V52->ColumnLines(), bclNone); // from the first layouts' switch
    EXPECT_EQ(V52->LineColour(), 0x00FF00);
    EXPECT_TRUE(V52->FFFSeparateSubtotals());
    EXPECT_EQ(V52->CategoryDescriptionRates(), cdiDescription2);
    EXPECT_TRUE(V52->FFFAdvOnly());
    // Before 60 the bill has a work-done section unless the documents
    // section claimed in columns.
    EXPECT_TRUE(V52->WorkDoneSection());
    // A section record of version 52 has no enumeration for its columns, so this value comes from
    // the work-done repair after reading.
    EXPECT_EQ(V52->DocsProperties()->ClaimInColumns(), bitWorkDone);

    auto V64 = ReadTagged(64);
    EXPECT_EQ(V64->ColumnLines(), bclGraphic);
    EXPECT_EQ(V64->CertificateGroup(), QStringLiteral("Legal Aid Family Certificates (general)"));
    EXPECT_FALSE(V64->WorkDoneSection());
    EXPECT_EQ(V64->EnhMarker(), QStringLiteral("^"));
    EXPECT_EQ(V64->NarrativePosition(), ndFrontSheet);
    // The three party positions of the first layouts start again from the
    // defaults; the others are as read.
    EXPECT_EQ(V64->PartyAfterCostsProperties()->ClaimInColumns(), bitTotal);
    EXPECT_EQ(V64->PartyWorkProperties()->ClaimInColumns(), bitItem);
}

// Follows settings whose source changes with the version: installed general options up to 112, the
// bill's record from 113, and for the header and footer the document's own record from 117.
TEST_F(ExportingBill, TaggedOptionsBefore113And117ComeFromElsewhere)
{
    TGeneralExportOptions General;
    General.SetOldPadPoundSigns(false);
    General.SetOldProcStepCategoryPositionIP(pcpEndFirstItem);
    General.SetOldShowLodgmentFee(false);
    const TGeneralExportOptions* Previous = kr::InstallGeneralExportOptions(&General);
    // The record has to be loaded while General is installed. The values are checked after its
    // removal, so the loader must have copied them into the bill.
    auto V112 = ReadTagged(112);
    kr::InstallGeneralExportOptions(Previous);
    EXPECT_FALSE(V112->PadPoundSigns());
    EXPECT_EQ(V112->ProcStepCategoryPositionIP(), pcpEndFirstItem);
    EXPECT_FALSE(V112->ShowLodgmentFee());
    EXPECT_TRUE(V112->HideRateClassWhereObvious()); // keeps where a new bill starts
    // The success-fee choices of the bill's own record, before 117.
    EXPECT_FALSE(V112->SuccessFeeOnSAS());
    EXPECT_FALSE(V112->CostsSFInCostsSection());

    auto V113 = ReadTagged(113);
    EXPECT_TRUE(V113->EnhInCLSSch());
    EXPECT_FALSE(V113->PadPoundSigns());
    EXPECT_EQ(V113->ProcStepCategoryPositionCLS(), pcpEndDescription);
    EXPECT_EQ(V113->ProcStepCategoryPositionIP(), pcpBeginFirstItem);
    EXPECT_TRUE(V113->DontDescribeRatesWhenSameAsPartOne());

    // The header and footer of exactly 116 come from the bill's record;
    // from 117 the document's own record gives them.
    auto V116 = ReadTagged(116);
    EXPECT_EQ(V116->HeaderFooterFilename(), hftFooter);
    EXPECT_EQ(V116->HeaderFooterPageNo(), hftHeader);
    EXPECT_EQ(V116->FrontSheetAlignment(), paRight);
    // A 117 record still carries the bill's own places with header and footer in them. They are
    // read past, and the none from the document's record stands.
    auto V117 = ReadTagged(117);
    EXPECT_EQ(V117->HeaderFooterFilename(), hftNone);
    EXPECT_EQ(V117->HeaderFooterPageNo(), hftNone);
}

// The data version alone does not settle the layout of 197, so the loader also asks the open case
// file which program version wrote it.
TEST_F(ExportingBill, Version197HoldsThePhasePartsOnlyFromLaterProgramVersions)
{
    EXPECT_TRUE(ReadTagged(197)->ShowPhaseParts()); // no open file: not held
    TCurrent Instance;
    TCurrent* Previous = InstallCurrent(&Instance);
    Instance.NewFile();
    // This is the lowest program version whose 197 records carry the flag, so the record gets the
    // extra field. One lower, 405043389, must load without it, and the end-of-stream check in
    // ReadTagged would catch a wrong choice either way.
    Instance.MyFile()->DiskFileProperties()->SetAppVersion(405043390);
    EXPECT_FALSE(ReadTagged(197, true)->ShowPhaseParts());
    Instance.MyFile()->DiskFileProperties()->SetAppVersion(405043389);
    EXPECT_TRUE(ReadTagged(197)->ShowPhaseParts());
    // Instance is local, so the earlier current object has to be back before the function ends.
    // The 198 check that follows no longer needs a program version.
    InstallCurrent(Previous);
    EXPECT_FALSE(ReadTagged(198)->ShowPhaseParts());
}

} // namespace
