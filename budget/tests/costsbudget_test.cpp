// The stored form of the costs budget: the defaults of a new budget, its
// settings in the body and in XML on both sides of every version gate, the
// older tagged form group by group, and what Clear resets.

#include "budget/costsbudget.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "tests/support/recordingui.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The application member is constructed with the fixture, before SetUp runs, so the classes are
// registered with it already in place. GoogleTest builds a new fixture for each test.
class CostsBudgetTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }
    TTestKarvell App;
};

// Sets the data version of an XML transfer for its lifetime.
class XmlVersion
{
public:
    explicit XmlVersion(int Version) : FPrevious(kr::Streaming().StreamingVersion())
    {
        // The previous version was captured in the initialiser list, before this line replaces it.
        // The destructor puts it back even when the block is left by an exception, so a version
        // can't leak into the next test.
        kr::Streaming().SetStreamingVersion(Version);
    }
    ~XmlVersion() { kr::Streaming().SetStreamingVersion(FPrevious); }

private:
    int FPrevious;
};

// Every stored value of the budget as "path=text" lines, from its XML at the
// current version, without the identities and creation times that differ
// between two objects holding the same settings.
void Collect(TXmlNode Node, const QString& Path, QStringList& Lines)
{
    const QList<TXmlNode> Children = Node.Children();
    // Only a node without children gives a line. The root's own name is not part of the path,
    // because Stored starts with an empty one, so a top-level flag reads "/SuccessFee=true".
    if (Children.isEmpty()) {
        Lines << Path + QLatin1Char('=') + Node.Text();
        return;
    }
    // An excluded name is dropped together with everything beneath it, at any depth, so nested
    // dates and lists are filtered in the same way as the budget itself.
    for (const TXmlNode& Child : Children)
        if (!Child.NameIs("KRID") && !Child.NameIs("CreationDate") && !Child.NameIs("DisplayIndex"))
            Collect(Child, Path + QLatin1Char('/') + Child.Name(), Lines);
}

// The XML is written at whatever streaming version is in force. Callers therefore compare after
// their version scope has closed; inside it, the later keys would be missing from both sides and a
// wrong value there would go unnoticed.
QStringList Stored(TCostsBudget& B)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("CostsBudget");
    B.XMLTransfer(true, Root);
    QStringList Lines;
    Collect(Root, QString(), Lines);
    return Lines;
}

// Changes away from the defaults, each with the version from which it is
// stored.
const std::vector<std::pair<int, std::function<void(TCostsBudget&)>>>& Changes()
{
    // The number is the first version whose files hold the group, and 0 marks values present in
    // every version tested here. A new gated setting needs an entry here, and its gate needs a
    // pair of versions in the instantiations below, or the round trips won't cover it.
    static const std::vector<std::pair<int, std::function<void(TCostsBudget&)>>> List = {
        {0,
         [](TCostsBudget& B) {
             B.Date()->SetDateStr(QStringLiteral("01/02/2020"));
             B.SetCostsOfAssessment(true);
             B.SetOtherExclusion(QStringLiteral("VAT"));
             B.SetColourType(cbcGrey);
             B.SetCounselSubTotals(true);
             B.SetExpertSubTotals(true);
             B.SetClientBudget(Currency::FromPence(123450));
             B.SetCounselGrouping(ccgAll);
             B.SetExpertGrouping(cegRate);
             // Flags that start on are switched off in this group, since setting them to true
             // would change nothing and prove nothing.
             B.SetShowRateColInAddendum(false);
             B.SetPhasesPerPage(5);
             B.SetXLSPrintScalingSummary(90);
             B.SetXLSPrintScalingBreakdown(80);
             B.SetXLSPrintScalingAddendum(70);
             B.SetXLSHideZeroes(false);
             B.SetXLSColourEditableCells(true);
             B.SetXLSFontSize(9);
             B.SetXLSFreezeDetailCols(false);
             B.SetXLSMultiSheetFormat(false);
             B.SetAssumptionsInAddendum(aiaCumulativeThreshold);
             B.SetAssumptionsInAddendumThreshold(40);
             B.SetXLSRepeatDetailCols(true);
             B.SetIncludeBudgetPercentageCosts(true);
             B.SetBudgetPercentageAuto(false);
             B.SetBudgetPercentage1(Currency::FromPounds(1000));
             B.SetBudgetpercentage2(Currency::FromPounds(2000));
         }},
        {198,
         [](TCostsBudget& B) {
             // These two are gated at 198 here, while the older tagged form already carries them
             // from 197, as TaggedBudgetFile shows.
             B.SetSinglePageBudget(true);
             B.SetIncludeBudgetDiscussions(true);
         }},
        {201, [](TCostsBudget& B) { B.SetBudgetPercentageFuture(true); }},
        {217, [](TCostsBudget& B) { B.CMCDate()->SetDateStr(QStringLiteral("03/04/2021")); }},
        {219, [](TCostsBudget& B) { B.SetViewType(xvtPageLayout); }},
        {230,
         [](TCostsBudget& B) {
             B.PrecTDate()->SetDateStr(QStringLiteral("05/06/2022"));
             B.SetVariationDesc(QStringLiteral("more trial days"));
             B.SetVariationResponse(QStringLiteral("agreed"));
         }},
        {249, [](TCostsBudget& B) { B.SetShowAllParties(true); }},
        {260, [](TCostsBudget& B) { B.SetShowExpertFeeSummary(true); }},
        {275,
         [](TCostsBudget& B) {
             B.SetValueOfClaim(Currency::FromPounds(50000));
             B.SetValueOfCounterClaim(Currency::FromPounds(7000));
             // A single penny checks that an amount below one pound survives storage.
             B.SetValueOfAdditionalClaim(Currency::FromPence(1));
             B.SetHourlyRateAssumptions(QStringLiteral("Grade A £300"));
         }},
        {277, [](TCostsBudget& B) { B.SetIncludeOwnBudgetInDiscussion(true); }},
        {278, [](TCostsBudget& B) { B.SetComparisonShowCounselSeparately(true); }},
    };
    return List;
}

// The changes a file of the version stores.
void ApplyUpTo(TCostsBudget& B, int Version)
{
    // The gate is inclusive: version 229 takes every group up to 219, and 230 also takes the
    // variation texts and their date.
    for (const auto& [Gate, Change] : Changes())
        if (Gate <= Version)
            Change(B);
}

TEST_F(CostsBudgetTest, ANewBudgetHoldsItsDefaults)
{
    TCostsBudget B;
    EXPECT_EQ(B.PhasesPerPage(), 3);
    EXPECT_EQ(B.XLSFontSize(), 11);
    EXPECT_EQ(B.XLSPrintScalingSummary(), 100);
    EXPECT_EQ(B.XLSPrintScalingBreakdown(), 92);
    EXPECT_EQ(B.XLSPrintScalingAddendum(), 100);
    EXPECT_TRUE(B.BudgetPercentageAuto());
    EXPECT_TRUE(B.CourtFees());
    EXPECT_TRUE(B.GroupExpertSummary());
    EXPECT_TRUE(B.ShowRateColInAddendum());
    EXPECT_TRUE(B.XLSHideZeroes());
    EXPECT_TRUE(B.XLSFreezeDetailCols());
    EXPECT_TRUE(B.XLSMultiSheetFormat());
    EXPECT_FALSE(B.CostsOfAssessment());
    EXPECT_FALSE(B.ExpertSummaryAddendum());
    EXPECT_EQ(B.ColourType(), cbcColour);
    EXPECT_EQ(B.CounselGrouping(), ccgNameRate);
    EXPECT_EQ(B.ExpertGrouping(), cegPayeeRate);
    EXPECT_EQ(B.AssumptionsInAddendum(), aiaNever);
    EXPECT_EQ(B.ViewType(), xvtNormal);
    EXPECT_EQ(B.ClientBudget(), Currency());
    EXPECT_TRUE(B.Date()->IsBlankDate());
    EXPECT_TRUE(B.CMCDate()->IsBlankDate());
    EXPECT_TRUE(B.PrecTDate()->IsBlankDate());
    EXPECT_TRUE(B.Date()->AllowPartialDates());
    // The date must have the budget as its parent, not merely be held by it.
    EXPECT_EQ(B.Date()->Parent(), &B);
    // The two stored flags without a property start on.
    const QStringList Lines = Stored(B);
    // A flag that is off leaves no line at all, so finding the line is enough to show that the
    // flag is on.
    EXPECT_TRUE(Lines.contains(QStringLiteral("/SuccessFee=true")));
    EXPECT_TRUE(Lines.contains(QStringLiteral("/ATEPremium=true")));
}

TEST_F(CostsBudgetTest, XmlUsesTheStoredNamesAndLeavesNeutralValuesOut)
{
    TCostsBudget B;
    ApplyUpTo(B, kr::CurrentDataVersion);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("CostsBudget");
    B.XMLTransfer(true, Root);
    // The stored key has a capital P, although the setter is spelled SetBudgetpercentage2. Files
    // depend on the key, so renaming the method must not alter it.
    EXPECT_EQ(Root.FindChild("BudgetPercentage2").Text(), QStringLiteral("2000"));
    // The key is also shorter than the property, which is set through
    // SetIncludeOwnBudgetInDiscussion.
    EXPECT_EQ(Root.FindChild("IncludeInDiscussion").Text(), QStringLiteral("true"));
    // The 123450 pence set above are written in pounds, without the trailing zero.
    EXPECT_EQ(Root.FindChild("ClientBudget").Text(), QStringLiteral("1234.5"));
    EXPECT_TRUE(Root.FindChild("CBDate"));
    EXPECT_TRUE(Root.FindChild("PrecTDate"));
    // Flags that are off are absent; the enumerations are always there.
    EXPECT_FALSE(Root.FindChild("XLSHideZeroes"));
    // An enumeration is stored as its number, here 1 for the page layout view.
    EXPECT_EQ(Root.FindChild("ViewType").Text(), QStringLiteral("1"));

    // A current file without a key gives the neutral value.
    TXmlDocument Empty;
    // The object starts with 3 phases per page and with both flags on. Reading a root without
    // children at the current version overwrites them with 0 and false, whereas a key gated above
    // the file's version would leave the default alone.
    TCostsBudget Read;
    Read.XMLTransfer(false, Empty.CreateRoot("CostsBudget"));
    EXPECT_EQ(Read.PhasesPerPage(), 0);
    EXPECT_FALSE(Read.XLSHideZeroes());
    EXPECT_FALSE(Read.CourtFees());
}

class CostsBudgetGates : public CostsBudgetTest, public ::testing::WithParamInterface<int>
{
};
// Texts of a body below version 220 are read in the one-byte form, which
// this program never writes: the body round trip starts there.
using CostsBudgetBodyGates = CostsBudgetGates;

TEST_P(CostsBudgetBodyGates, TheBodyCarriesWhatTheVersionHolds)
{
    const int Version = GetParam();
    TCostsBudget Source;
    // The source has every change applied, including those the tested version can't hold, so the
    // write must leave the later ones out by itself.
    ApplyUpTo(Source, kr::CurrentDataVersion);
    kr::ByteStream Out;
    {
        // Passing an empty node sends the transfer to the scope's stream instead of to XML, in the
        // layout of the given version.
        kr::StreamingScope Scope(Out, Version);
        Source.XMLTransfer(true, TXmlNode());
    }
    TCostsBudget Read;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In, Version);
        Read.XMLTransfer(false, TXmlNode());
        // Bytes left over would mean that reading and writing disagree about which fields this
        // version holds.
        EXPECT_TRUE(In.AtEnd()) << Version;
    }
    // The expected object is built from the change list rather than from the source, so settings
    // above the gate must come back as the defaults of a new budget.
    TCostsBudget Expected;
    ApplyUpTo(Expected, Version);
    EXPECT_EQ(Stored(Read), Stored(Expected)) << Version;
}

TEST_P(CostsBudgetGates, XmlOfAnOlderVersionKeepsTheLaterDefaults)
{
    const int Version = GetParam();
    TCostsBudget Source;
    ApplyUpTo(Source, kr::CurrentDataVersion);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("CostsBudget");
    // No version scope is open yet, so this document holds the later keys too. The read below has
    // to ignore them because of its version, not because they are absent.
    Source.XMLTransfer(true, Root);
    TCostsBudget Read;
    {
        // The inner block restores the version before the two objects are compared, so the
        // comparison covers the later settings as well.
        XmlVersion Scope(Version);
        Read.XMLTransfer(false, Root);
    }
    TCostsBudget Expected;
    ApplyUpTo(Expected, Version);
    EXPECT_EQ(Stored(Read), Stored(Expected)) << Version;
}

// The alias counts as a suite of its own for GoogleTest, which lets the body tests take a shorter
// list than the XML tests. Every value must stay at 220 or above.
INSTANTIATE_TEST_SUITE_P(EitherSideOfEachGate, CostsBudgetBodyGates,
                         ::testing::Values(229, 230, 248, 249, 259, 260, 274, 275, 276, 277, 278));
// Most values form a pair, the last version without a group and the first with it, such as 197 and
// 198 or 229 and 230. From 274 on, the gates lie so close together that one version serves as
// both.
INSTANTIATE_TEST_SUITE_P(EitherSideOfEachGate, CostsBudgetGates,
                         ::testing::Values(197, 198, 200, 201, 216, 217, 218, 219, 229, 230, 248, 249, 259, 260,
                                           274, 275, 276, 277, 278));

// The older tagged form of a date with no entries and the raw text given.
void TaggedDate(kr::ByteStream& S, const QString& Raw)
{
    // The loader takes these fields by position, so both their order and their kinds must match
    // what it expects. An extra or missing tag would shift everything that follows, in the date
    // and in the budget after it.
    WriteTag(S, 0, 0);
    TagInt(S, 0);
    TagInt(S, 0);
    TagDate(S, 45000.0);
    TagInt(S, 0); // tag
    TagEmptyList(S, dtNotes);
    TagBool(S, false);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
    TagDate(S, 0);        // the date of the oldest files
    TagText(S, QString()); // and its text
    TagEmptyList(S, dtDateItems);
    // The raw text comes last and is the value the tests see again through RawValue.
    TagText(S, Raw);
}

// A tagged budget of the version: the document base (all options off),
// then each group the version holds, every value away from its default.
// Enums holds the stored colour type, groupings and assumptions setting.
kr::ByteStream TaggedBudgetFile(int Version, const QString& DateRaw = QStringLiteral("1 May 2019"),
                            std::array<int32_t, 4> Enums = {0x0102, ccgJuniorLeader, cegAll, aiaAlways})
{
    kr::ByteStream S;
    // This number comes back as the budget's krID, which shows that the base part was read from
    // the right place.
    TagInt(S, 5001);
    TagInt(S, 0);
    TagDate(S, 45000.0);
    for (int i = 0; i < 7; ++i)
        TagBool(S, false);
    for (int i = 0; i < 5; ++i)
        TagInt(S, 0);
    // Writes the tag and then the amount. The argument is in pence, so 98765 stands for 987.65
    // pounds.
    auto Money = [&S](int64_t Pence) {
        WriteTag(S, 0, 8);
        S.WriteCurrency(Currency::FromPence(Pence));
    };
    if (Version >= 124) {
        TaggedDate(S, DateRaw);
        TagBool(S, true);  // costs of assessment
        TagBool(S, false); // success fee
        TagBool(S, false); // ATE premium
        TagText(S, QStringLiteral("ATE"));
    }
    if (Version >= 136) {
        // The default 0x0102 has a low byte of 2, which loads as cbcBW. The upper byte is there to
        // show that it is ignored.
        TagInt(S, Enums[0]); // colour type: only the low byte
        TagBool(S, true);
        TagBool(S, true);
        // The value is stored as off on purpose: the tests expect CourtFees to be true for every
        // version, so the byte must be consumed but not used.
        TagBool(S, false); // court fees, loaded as on whatever this says
        Money(98765);
    }
    if (Version >= 164) {
        TagInt(S, Enums[1]);
        TagInt(S, Enums[2]);
    }
    if (Version >= 171) {
        TagBool(S, false);
        // Four integers in a row: the 4 comes back as the phases per page and the 75 as the
        // addendum's print scaling.
        for (int32_t N : {4, 95, 85, 75})
            TagInt(S, N);
        TagBool(S, false);
        TagBool(S, true);
        TagInt(S, 10);
        TagBool(S, false);
        TagBool(S, false);
    }
    if (Version >= 172) {
        // The threshold of 250 follows the enumeration directly, so a wrong width in reading the
        // first would spoil the second.
        TagInt(S, Enums[3]);
        TagInt(S, 250);
    }
    if (Version >= 173)
        TagBool(S, true);
    if (Version >= 182)
        TagBool(S, true);
    if (Version >= 183) {
        // The flag is off because a new budget has it on. The two amounts are in pence, so the
        // second is 20 pounds, not 2000.
        TagBool(S, false);
        Money(1000);
        Money(2000);
    }
    if (Version >= 197) {
        TagBool(S, true);
        TagBool(S, true);
    }
    // Writing leaves the position at the end. Without the rewind a loader would find nothing to
    // read.
    S.SetPosition(0);
    return S;
}

class CostsBudgetTagged : public CostsBudgetTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(CostsBudgetTagged, EachGroupIsReadFromItsVersion)
{
    // Each expectation below has the same shape: from the group's first version the value in the
    // file, below it the default of a new budget. The streamed version number in each message
    // tells which parameter failed.
    const int V = GetParam();
    kr::ByteStream S = TaggedBudgetFile(V);
    TCostsBudget B;
    B.LoadFromStream(S, static_cast<uint16_t>(V));
    // Reaching the end exactly proves that no group was skipped or read twice, even where no
    // getter shows its value.
    EXPECT_TRUE(S.AtEnd()) << V;
    EXPECT_EQ(B.krID(), 5001u);
    const TCostsBudget New;
    EXPECT_EQ(B.CostsOfAssessment(), V >= 124) << V;
    EXPECT_EQ(B.OtherExclusion(), V >= 124 ? QStringLiteral("ATE") : QString()) << V;
    EXPECT_EQ(B.Date()->RawValue(), V >= 124 ? QStringLiteral("1 May 2019") : QString()) << V;
    EXPECT_EQ(B.ColourType(), V >= 136 ? cbcBW : cbcColour) << V;
    EXPECT_EQ(B.ExpertSubTotals(), V >= 136) << V;
    EXPECT_TRUE(B.CourtFees()) << V;
    EXPECT_EQ(B.ClientBudget(), V >= 136 ? Currency::FromPence(98765) : Currency()) << V;
    EXPECT_EQ(B.CounselGrouping(), V >= 164 ? ccgJuniorLeader : ccgNameRate) << V;
    EXPECT_EQ(B.ExpertGrouping(), V >= 164 ? cegAll : cegPayeeRate) << V;
    // Flags that start on and are stored as off use the reversed test: they stay on below the
    // group's version and are off from it.
    EXPECT_EQ(B.ShowRateColInAddendum(), V < 171) << V;
    EXPECT_EQ(B.PhasesPerPage(), V >= 171 ? 4 : 3) << V;
    EXPECT_EQ(B.XLSPrintScalingAddendum(), V >= 171 ? 75 : 100) << V;
    EXPECT_EQ(B.XLSColourEditableCells(), V >= 171) << V;
    EXPECT_EQ(B.XLSFontSize(), V >= 171 ? 10 : 11) << V;
    EXPECT_EQ(B.XLSMultiSheetFormat(), V < 171) << V;
    EXPECT_EQ(B.AssumptionsInAddendum(), V >= 172 ? aiaAlways : aiaNever) << V;
    EXPECT_EQ(B.AssumptionsInAddendumThreshold(), V >= 172 ? 250 : 0) << V;
    EXPECT_EQ(B.XLSRepeatDetailCols(), V >= 173) << V;
    EXPECT_EQ(B.IncludeBudgetPercentageCosts(), V >= 182) << V;
    EXPECT_EQ(B.BudgetPercentageAuto(), V < 183) << V;
    EXPECT_EQ(B.Budgetpercentage2(), V >= 183 ? Currency::FromPence(2000) : Currency()) << V;
    EXPECT_EQ(B.SinglePageBudget(), V >= 197) << V;
    EXPECT_EQ(B.IncludeBudgetDiscussions(), V >= 197) << V;
    // The stored success-fee and ATE flags, read as the file has them.
    const QStringList Lines = Stored(B);
    // Below 124 the file has no such flag and the default, on, remains. From 124 the file holds
    // false, and an off flag leaves no line in the XML.
    EXPECT_EQ(Lines.contains(QStringLiteral("/SuccessFee=true")), V < 124) << V;
}

// Each group's first version has a lower neighbour in the list that lacks the group, such as 123
// for 124, 164 for 171 and 173 for 182. The value 150 is an ordinary version between two gates.
INSTANTIATE_TEST_SUITE_P(AroundEachGroup, CostsBudgetTagged,
                         ::testing::Values(123, 124, 135, 136, 150, 163, 164, 171, 172, 173, 182, 183, 196, 197));

TEST_F(CostsBudgetTest, ADateHoldingTheWindowsCreationTextReadsBlank)
{
    // 124 is the first version with a date, so the file ends with the group under test and no
    // later one can hide a misread.
    kr::ByteStream S = TaggedBudgetFile(124, QStringLiteral("DateBox"));
    TCostsBudget B;
    B.LoadFromStream(S, 124);
    EXPECT_TRUE(S.AtEnd());
    EXPECT_TRUE(B.Date()->IsBlankDate());
    // The raw text must be emptied too, otherwise the placeholder would be written out again with
    // the next save.
    EXPECT_EQ(B.Date()->RawValue(), QString());
}

TEST_F(CostsBudgetTest, ATruncatedTaggedRecordIsAReadError)
{
    kr::ByteStream Full = TaggedBudgetFile(197);
    // Version 197 ends with a boolean, so taking one byte off cuts into the very last field. All
    // earlier groups are complete, and only a check at the final read can notice the loss.
    kr::ByteStream Short(Full.Data().left(Full.Size() - 1));
    TCostsBudget B;
    EXPECT_THROW(B.LoadFromStream(Short, 197), EkrStreamReadError);
}

TEST_F(CostsBudgetTest, ClearResetsThePerExportSwitchesAVariationBuildKeeps)
{
    TCostsBudget B;
    // The setters share one signature, so a list of member pointers can switch all seven on. Each
    // must be on before Clear, or a false afterwards would prove nothing.
    for (auto Set : {&TCostsBudget::SetWantAllPhases, &TCostsBudget::SetWantOpponentBudget,
                     &TCostsBudget::SetWantOpponentPhases, &TCostsBudget::SetWantCombinedExperts,
                     &TCostsBudget::SetWantDiscussionStandalone, &TCostsBudget::SetSupportingDocumentation,
                     &TCostsBudget::SetWantVariationCosts})
        (B.*Set)(true);
    B.Clear();
    EXPECT_FALSE(B.WantAllPhases());
    EXPECT_FALSE(B.WantOpponentBudget());
    EXPECT_FALSE(B.WantOpponentPhases());
    EXPECT_FALSE(B.WantCombinedExperts());
    EXPECT_FALSE(B.WantDiscussionStandalone());
    // These two must survive Clear, so whoever sets them can do so before a build that clears the
    // budget.
    EXPECT_TRUE(B.SupportingDocumentation());
    EXPECT_TRUE(B.WantVariationCosts());
}

TEST_F(CostsBudgetTest, SettersMarkTheFileOnlyOnAChangeAndCourtFeesNever)
{
    TCostsBudget B;
    TRecordingUI Hub;
    // 3 is already the value of a new budget, so this call changes nothing and must report
    // nothing.
    B.SetPhasesPerPage(3);
    // The value differs from the current one, yet it is neither taken nor reported: the flag is
    // still on two lines below.
    B.SetCourtFees(false);
    EXPECT_TRUE(Hub.Calls.isEmpty());
    EXPECT_TRUE(B.CourtFees());
    // This real change also proves that the recorder is listening, so the empty list above was not
    // empty merely for want of a connection.
    B.SetVariationDesc(QStringLiteral("x"));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
}

} // namespace

// The outputs index colour and layout tables with these: a stored byte the
// enumeration does not have loads as its default.
TEST_F(CostsBudgetTest, TaggedEnumerationsOutsideTheirRangeLoadAsTheDefault)
{
    // The colour type is judged by its low byte, so 0x0107 counts as 7, which is no colour type.
    // The other three values are likewise outside their enumerations.
    kr::ByteStream S = TaggedBudgetFile(197, QStringLiteral("1 May 2019"), {0x0107, 4, 0x0203, 9});
    TCostsBudget B;
    B.LoadFromStream(S, 197);
    EXPECT_EQ(B.ColourType(), cbcColour);
    EXPECT_EQ(B.CounselGrouping(), ccgNameRate);
    EXPECT_EQ(B.ExpertGrouping(), cegPayeeRate);
    EXPECT_EQ(B.AssumptionsInAddendum(), aiaNever);
    // A rejected enumeration must still be consumed in full. The threshold lies directly behind
    // the last one, so 250 shows that the position is still right.
    EXPECT_EQ(B.AssumptionsInAddendumThreshold(), 250) << "the fields after them are read as stored";
}
