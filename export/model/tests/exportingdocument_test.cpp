// The export document base: its defaults, the export-time numbering, what a
// copy takes, and the stored options in the body, in XML and in the older
// tagged form, on both sides of each version gate.

#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "export/model/exportingdocument.h"
#include "export/options/generalexportoptions.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Gives the tests the notes, which only an export fills.
class NotedDocument : public TExportingDocument
{
public:
    using TExportingDocument::TExportingDocument;
    // Writes the inherited list directly, so a test can watch Reset, Clear and Assign act on notes
    // without running an export.
    void SetNotes(const QStringList& Notes) { FNotes = Notes; }
};

// Every saved option away from its default.
void SetAllOptions(TExportingDocument& D)
{
    // The places mix header and footer, so a store or load that swapped two places of different
    // value would show. AllSet below must be kept in step with these values.
    D.SetBlankDisbMark(true);
    D.SetBlankDatesToTop(true);
    D.SetBlankDisbSeparateSummary(true);
    D.SetSuccessFeeOnCostsOfAssessment(true);
    D.SetSuccessFeeOnSAS(true);
    D.SetCDFeeOnSuccessFee(true);
    D.SetCostsSFInCostsSection(true);
    D.SetHeaderFooterFilename(hftHeader);
    D.SetHeaderFooterDate(hftFooter);
    D.SetHeaderFooterPageNo(hftFooter);
    D.SetHeaderFooterCoName(hftHeader);
    D.SetHeaderFooterRef(hftFooter);
    D.SetTreatEmailsAsLetters(true);
}

// One comparable value for the thirteen saved options. The defaulted equality compares member by
// member, so a single EXPECT_EQ covers the lot, and an option added here is compared without
// further code.
struct SavedOptions
{
    bool Mark, Top, Separate, SFCosts, SFSAS, CDFee, CostsSF;
    THeaderFooterType File, Date, Page, Co, Ref;
    bool Emails;
    bool operator==(const SavedOptions&) const = default;
};

// The braces fill SavedOptions by position. Seven of the values in a row are bool, so the compiler
// would not notice two getters in the wrong order; keep them in the order of the struct.
SavedOptions Options(const TExportingDocument& D)
{
    return {D.BlankDisbMark(),         D.BlankDatesToTop(),      D.BlankDisbSeparateSummary(),
            D.SuccessFeeOnCostsOfAssessment(), D.SuccessFeeOnSAS(), D.CDFeeOnSuccessFee(),
            D.CostsSFInCostsSection(), D.HeaderFooterFilename(), D.HeaderFooterDate(),
            D.HeaderFooterPageNo(),    D.HeaderFooterCoName(),   D.HeaderFooterRef(),
            D.TreatEmailsAsLetters()};
}

// What Options gives after SetAllOptions, in the member order of SavedOptions.
constexpr SavedOptions AllSet{true,      true,      true,       true,      true,      true, true,
                              hftHeader, hftFooter, hftFooter,  hftHeader, hftFooter, true};
// What a newly built document gives. Tests start from this and switch on what they expect to have
// arrived.
constexpr SavedOptions NoneSet{false,   false,   false,   false,   false,   false, false,
                               hftNone, hftNone, hftNone, hftNone, hftNone, false};

// GoogleTest builds a new fixture for each test, so the application object is made before the test
// body and goes after it.
class ExportingDocument : public ::testing::Test
{
protected:
    TTestKarvell App;
};

TEST_F(ExportingDocument, StartsWithEverythingWantedAndNoOptions)
{
    TExportingDocument D;
    EXPECT_EQ(D.ClassName(), QStringLiteral("TExportingDocument"));
    EXPECT_EQ(Options(D), NoneSet);
    EXPECT_TRUE(D.WantCLS());
    EXPECT_TRUE(D.WantIP());
    EXPECT_FALSE(D.WantSchRates());
    EXPECT_FALSE(D.SplitCLSIP());
    EXPECT_TRUE(D.WantRoutines());
    EXPECT_TRUE(D.WantXMLTotals());
    EXPECT_TRUE(D.Notes().isEmpty());
    EXPECT_FALSE(D.HasAppendedPartNarratives());
    EXPECT_FALSE(D.PartNarrativesReplaceNarrative());
    EXPECT_EQ(D.GrandTotalIP(), Currency());
    EXPECT_EQ(D.NOCBillPlusCourtFee(), Currency()); // no case details above it
}

// The counter gives 1 and 2 on a new document, goes on to 3 after Reset, and starts again at 0
// after Clear. A cleared document therefore does not number like a new one.
TEST_F(ExportingDocument, ConsecutiveNumbersRestartBelowOneAfterClear)
{
    NotedDocument D;
    EXPECT_EQ(D.NextConsecutiveNumber(), 1);
    EXPECT_EQ(D.NextConsecutiveNumber(), 2);
    // Moved off its default of true, so that Reset leaving it alone and Clear restoring it can be
    // told apart.
    D.SetWantRoutines(false);
    D.SetNotes({QStringLiteral("a note")});
    D.Reset();
    EXPECT_TRUE(D.Notes().isEmpty());
    EXPECT_FALSE(D.WantRoutines()); // Reset only empties the notes
    EXPECT_EQ(D.NextConsecutiveNumber(), 3);
    // Filled again because Reset has just emptied the notes; without this the check after Clear
    // would hold even if Clear left them alone.
    D.SetNotes({QStringLiteral("a note")});
    D.Clear();
    EXPECT_TRUE(D.Notes().isEmpty());
    EXPECT_TRUE(D.WantRoutines());
    EXPECT_EQ(D.NextConsecutiveNumber(), 0);
    EXPECT_EQ(D.NextConsecutiveNumber(), 1);
}

// Every option is set in the source, so whatever Assign leaves out shows as a default in the copy.
// Three flags come across; the success fee choices, the header and footer places and the e-mail
// flag do not.
TEST_F(ExportingDocument, ACopyTakesTheNotesAndTheBlankLineOptionsOnly)
{
    NotedDocument Source;
    SetAllOptions(Source);
    Source.SetNotes({QStringLiteral("one"), QStringLiteral("two")});
    NotedDocument Copy;
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.Notes(), Source.Notes());
    SavedOptions Expected = NoneSet;
    Expected.Mark = Expected.Top = Expected.Separate = true;
    EXPECT_EQ(Options(Copy), Expected);
}

// The body, written and read at one data version.
class ExportingDocumentBody : public ExportingDocument, public ::testing::WithParamInterface<int>
{
};

// Writes the options at one data version, checks the length, then reads the same bytes into a new
// document at that version.
TEST_P(ExportingDocumentBody, KeepsTheOptionsOfItsVersion)
{
    const int Version = GetParam();
    TExportingDocument D;
    SetAllOptions(D);
    kr::ByteStream Out;
    {
        // XMLTransfer is given an empty node and no stream, so the scope is what supplies the
        // stream and the version. It must be alive during the transfer.
        kr::StreamingScope Scope(Out, Version);
        D.XMLTransfer(true, TXmlNode());
    }
    // The base fields, eleven bytes of options, and the e-mail byte above 240.
    TKRPersistent Plain;
    // The size of the base fields is measured at the same version instead of written down as a
    // number, so a change to those fields does not upset the sum below.
    kr::ByteStream Base;
    {
        kr::StreamingScope Scope(Base, Version);
        Plain.XMLTransfer(true, TXmlNode());
    }
    // Seven flags and five places make the 12. At version 240 the body is 12 bytes longer than the
    // base; at 241 and 279 it is 13.
    EXPECT_EQ(Out.Size(), Base.Size() + 12 + (Version > 240 ? 1 : 0));

    TExportingDocument Read;
    kr::ByteStream In(Out.Data());
    {
        kr::StreamingScope Scope(In, Version);
        Read.XMLTransfer(false, TXmlNode());
    }
    // The reader must use up exactly what the writer produced; a byte left over would shift
    // whatever follows in a larger stream.
    EXPECT_TRUE(In.AtEnd());
    SavedOptions Expected = AllSet;
    // The source had the e-mail flag on at each version. At 240 it is not written, so the reader
    // keeps its default of false.
    Expected.Emails = Version > 240;
    EXPECT_EQ(Options(Read), Expected);
}

// 240 is the last version without the e-mail byte and 241 the first with it; 279 shows that the
// later layout still holds further on.
INSTANTIATE_TEST_SUITE_P(AroundTheEmailGate, ExportingDocumentBody, ::testing::Values(240, 241, 279));

// A flag that is false gets no node, while a place is written even when it is none, as "0"; the
// footer is "2". The e-mail node is the one checked here whose name has no leading F.
TEST_F(ExportingDocument, XmlWritesSetFlagsAndEveryPlace)
{
    TExportingDocument D;
    D.SetBlankDatesToTop(true);
    D.SetHeaderFooterRef(hftFooter);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("ExportingBill");
    D.XMLTransfer(true, Root);
    EXPECT_TRUE(Root.FindChild("FBlankDatesToTop"));
    EXPECT_FALSE(Root.FindChild("FBlankDisbMark"));
    EXPECT_FALSE(Root.FindChild("TreatEmailsAsLetters"));
    EXPECT_EQ(Root.FindChild("FHeaderFooterDate").Text(), QStringLiteral("0"));
    EXPECT_EQ(Root.FindChild("FHeaderFooterRef").Text(), QStringLiteral("2"));

    // The same root is written a second time. The date place was "0" in it and must now read as
    // footer, so the earlier value must not stay in force.
    SetAllOptions(D);
    D.XMLTransfer(true, Root);
    TExportingDocument Read;
    Read.XMLTransfer(false, Root);
    EXPECT_EQ(Options(Read), AllSet);

    // A file of version 240 has no e-mail choice to give.
    kr::Streaming().SetStreamingVersion(240);
    // The e-mail node is still in the tree, so it is the version, not a missing node, that keeps
    // the flag false.
    TExportingDocument Old;
    Old.XMLTransfer(false, Root);
    // The version is held by the streaming object, not by the document, so it has to be put back
    // by hand.
    kr::Streaming().SetStreamingVersion(kr::CurrentDataVersion);
    SavedOptions Expected = AllSet;
    Expected.Emails = false;
    EXPECT_EQ(Options(Old), Expected);
}

// The older tagged form: the base fields, then what the version holds.
kr::ByteStream TaggedDocument(int Version, bool WithOptions)
{
    kr::ByteStream S;
    TagInt(S, 4001); // id
    TagInt(S, 0);    // display index
    TagDate(S, 45000.0);
    if (Version >= 113)
        for (bool Flag : {true, false, true}) // mark, separate summary, dates first
            TagBool(S, Flag);
    if (Version >= 117 && WithOptions) {
        for (bool Flag : {false, true, true, true}) // costs, summary assessment, draftsman, costs section
            TagBool(S, Flag);
        // The high bytes are there to be dropped: 0x0101 gives 1, the header, and 0x0302 gives 2,
        // the footer.
        for (int32_t Place : {0x0101, 2, 0, 1, 0x0302}) // only the low byte is the place
            TagInt(S, Place);
    }
    S.SetPosition(0);
    return S;
}

class ExportingDocumentTagged : public ExportingDocument, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The document's own defaults are false, so a true that the file did not supply must have
        // come from these six choices.
        for (auto Set : {&TGeneralExportOptions::SetOldBlankDisbMark, &TGeneralExportOptions::SetOldBlankDatesToTop,
                         &TGeneralExportOptions::SetOldBlankDisbSeparateSummary,
                         &TGeneralExportOptions::SetOldSuccessFeeOnSAS,
                         &TGeneralExportOptions::SetOldCDFeeOnSuccessFee,
                         &TGeneralExportOptions::SetOldSuccessFeeOnCostsOfAssessment})
            (General.*Set)(true);
        // Installing hands back the options in force before. TearDown reinstates them, because
        // General is a member and dies with the fixture.
        FPrevious = kr::InstallGeneralExportOptions(&General);
    }
    void TearDown() override { kr::InstallGeneralExportOptions(FPrevious); }

    TGeneralExportOptions General;
    const TGeneralExportOptions* FPrevious = nullptr;
};

TEST_P(ExportingDocumentTagged, OlderFilesTakeTheApplicationsChoices)
{
    const int Version = GetParam();
    kr::ByteStream S = TaggedDocument(Version, true);
    TExportingDocument D;
    D.LoadFromStream(S, static_cast<uint16_t>(Version));
    EXPECT_TRUE(S.AtEnd()) << Version;
    EXPECT_EQ(D.krID(), 4001u);
    SavedOptions Expected = NoneSet;
    // Below 113 all three blank-line choices come from the application.
    Expected.Mark = true;
    // From 113 the file holds false here while the application says true, so this flag shows which
    // source was used. Mark and dates first are true in both.
    Expected.Separate = Version < 113;
    Expected.Top = true;
    if (Version < 117) {
        Expected.SFCosts = Expected.SFSAS = Expected.CDFee = true;
    } else {
        // The fee on costs of assessment stays false: the file's false wins over the application's
        // true.
        Expected.SFSAS = Expected.CDFee = Expected.CostsSF = true;
        Expected.File = hftHeader;
        Expected.Date = hftFooter;
        Expected.Page = hftNone;
        Expected.Co = hftHeader;
        Expected.Ref = hftFooter;
    }
    EXPECT_EQ(Options(D), Expected) << Version;
}

// Each gate is tested on its last version below and its first version at it: 112 and 113, then 116
// and 117.
INSTANTIATE_TEST_SUITE_P(AroundTheOptionGates, ExportingDocumentTagged, ::testing::Values(112, 113, 116, 117));

TEST_F(ExportingDocument, ATruncatedTaggedRecordIsAReadError)
{
    kr::ByteStream Full = TaggedDocument(117, true);
    // Dropping three bytes cuts into the last place, so the fault comes at the very end, after the
    // other fields have been read.
    kr::ByteStream Short(Full.Data().left(Full.Size() - 3));
    TExportingDocument D;
    EXPECT_THROW(D.LoadFromStream(Short, 117), EkrStreamReadError);
}

} // namespace
