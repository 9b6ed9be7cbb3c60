// The stored form of the breakdown document: its settings in the body and
// in XML on both sides of every version gate, the fixed-costs record inside
// it, and the older tagged form.

#include "core/calc/fixedcosts.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/modelclasses.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/breakdown.h"
#include "forms/tests/taggeddocument.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Every saved setting, for comparisons.
struct BreakdownSettings
{
    bool Categories, Parties, Disbs;
    TN260Counsel Counsel;
    bool HideZeroes, FeeEarnerInfo;
    TGradeCategoryType Grade;
    TLTMSortType Sort;
    TXLSViewType View;
    uint8_t PhaseMode;
    bool DocsSchedule;
    bool FixedCostsVAT;
    bool operator==(const BreakdownSettings&) const = default;
};

BreakdownSettings SettingsOf(const TBreakdown& B)
{
    return {B.ShowCategories(),
            B.ShowParties(),
            B.ShowDisbs(),
            B.N260Counsel(),
            B.XLSHideZeroes(),
            B.N260ABExportFeeEarnerInfo(),
            B.N260ABGradeUseCategory(),
            B.N260ABLTMSort(),
            B.N260ABViewType(),
            B.N260ABPhaseMode(),
            B.N260DocsSchedule(),
            B.FixedCosts()->Switch(kr::FixedCostsSwitch::VATSubtotal)};
}

// What a new breakdown holds.
constexpr BreakdownSettings NewSettings{false, false, false, n2cIndividual, true, true, gctDescription2,
                                        lstFeeEarner, xvtNormal, 1, true, false};
// Every setting away from its default: flags that start false set, flags
// that start true cleared, so a gate that keeps the default shows.
constexpr BreakdownSettings ChangedSettings{true, true, true, n2cProcHearing, false, false, gctDescription3,
                                            lstGrade, xvtPageBreak, 0, false, true};

void Apply(TBreakdown& B, const BreakdownSettings& S)
{
    B.SetShowCategories(S.Categories);
    B.SetShowParties(S.Parties);
    B.SetShowDisbs(S.Disbs);
    B.SetN260Counsel(S.Counsel);
    B.SetXLSHideZeroes(S.HideZeroes);
    B.SetN260ABExportFeeEarnerInfo(S.FeeEarnerInfo);
    B.SetN260ABGradeUseCategory(S.Grade);
    B.SetN260ABLTMSort(S.Sort);
    B.SetN260ABViewType(S.View);
    B.SetN260ABPhaseMode(S.PhaseMode);
    B.SetN260DocsSchedule(S.DocsSchedule);
    B.FixedCosts()->SetSwitch(kr::FixedCostsSwitch::VATSubtotal, S.FixedCostsVAT);
}

// What a file of the version keeps of ChangedSettings: each setting from its
// version on, the default below it.
BreakdownSettings ExpectedAt(int Version)
{
    BreakdownSettings E = ChangedSettings;
    if (Version < 214)
        E.HideZeroes = NewSettings.HideZeroes;
    if (Version < 215) {
        E.FeeEarnerInfo = NewSettings.FeeEarnerInfo;
        E.Grade = NewSettings.Grade;
        E.Sort = NewSettings.Sort;
    }
    if (Version < 218)
        E.View = NewSettings.View;
    if (Version < 227)
        E.PhaseMode = NewSettings.PhaseMode;
    if (Version < 259)
        E.DocsSchedule = NewSettings.DocsSchedule;
    if (Version < 266)
        E.FixedCostsVAT = NewSettings.FixedCostsVAT;
    return E;
}

class BreakdownTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }
    TTestKarvell App;
};

TEST_F(BreakdownTest, ANewDocumentHoldsTheFixedDefaults)
{
    TBreakdown B;
    EXPECT_EQ(SettingsOf(B), NewSettings);
    EXPECT_EQ(B.FixedCosts()->Parent(), &B);
    EXPECT_EQ(B.ClassType().ClassName(), QStringLiteral("TBreakdown"));
    EXPECT_TRUE(B.ClassType().InheritsFrom(u"TExportingDocument"));
}

TEST_F(BreakdownTest, ANewDocumentTakesTheApplicationsDefaults)
{
    TExportOptions Options;
    TBreakdownExportOptions& D = *Options.BreakdownEP();
    D.SetDefaultShowCategories(true);
    D.SetDefaultShowParties(true);
    D.SetDefaultBlankDatesToTop(true);
    D.SetDefaultSuccessFeeOnSAS(false);
    D.SetDefaultHeaderFooterPageNo(hftFooter);
    D.SetDefaultHeaderFooterRef(hftNone);
    TExportOptions* Previous = kr::InstallExportOptions(&Options);
    TBreakdown B;
    kr::InstallExportOptions(Previous);
    EXPECT_TRUE(B.ShowCategories());
    EXPECT_TRUE(B.ShowParties());
    EXPECT_FALSE(B.ShowDisbs());
    EXPECT_TRUE(B.BlankDatesToTop());
    EXPECT_FALSE(B.SuccessFeeOnSAS());
    EXPECT_TRUE(B.CDFeeOnSuccessFee());
    EXPECT_EQ(B.HeaderFooterPageNo(), hftFooter);
    EXPECT_EQ(B.HeaderFooterRef(), hftNone);
    EXPECT_EQ(B.HeaderFooterDate(), hftHeader);
}

TEST_F(BreakdownTest, SettersMarkTheFileOnlyOnAChange)
{
    TBreakdown B;
    TRecordingUI Hub;
    B.SetShowParties(false);
    B.SetN260ABPhaseMode(1);
    EXPECT_TRUE(Hub.Calls.isEmpty());
    B.SetShowParties(true);
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
}

class BreakdownGates : public BreakdownTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(BreakdownGates, TheBodyCarriesWhatTheVersionHolds)
{
    const int Version = GetParam();
    TBreakdown Source;
    Apply(Source, ChangedSettings);
    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out, Version);
        Source.XMLTransfer(true, TXmlNode());
    }
    TBreakdown Read;
    {
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In, Version);
        Read.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(In.AtEnd()) << Version;
    }
    EXPECT_EQ(SettingsOf(Read), ExpectedAt(Version)) << Version;
}

TEST_P(BreakdownGates, XmlOfAnOlderVersionKeepsTheLaterDefaults)
{
    const int Version = GetParam();
    TBreakdown Source;
    Apply(Source, ChangedSettings);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Breakdown");
    Source.XMLTransfer(true, Root); // everything, at the current version
    TBreakdown Read;
    {
        StreamingVersionScope Scope(Version);
        Read.XMLTransfer(false, Root);
    }
    EXPECT_EQ(SettingsOf(Read), ExpectedAt(Version)) << Version;

    // Written at that version, a gated key is not there at all.
    TXmlDocument OldDoc;
    TXmlNode OldRoot = OldDoc.CreateRoot("Breakdown");
    {
        StreamingVersionScope Scope(Version);
        Source.XMLTransfer(true, OldRoot);
    }
    EXPECT_EQ(bool(OldRoot.FindChild("N260ABViewType")), Version >= 218) << Version;
    EXPECT_EQ(bool(OldRoot.FindChild("FixedCosts")), Version >= 266) << Version;
}

INSTANTIATE_TEST_SUITE_P(EitherSideOfEachGate, BreakdownGates,
                         ::testing::Values(213, 214, 215, 217, 218, 226, 227, 258, 259, 265, 266,
                                           kr::CurrentDataVersion));

TEST_F(BreakdownTest, XmlNamesTheSettingsAndWritesFalseFlagsAsAbsent)
{
    TBreakdown Source;
    Apply(Source, ChangedSettings);
    Source.FixedCosts()->SetMonetaryValue(Currency::FromPounds(25000));
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Breakdown");
    Source.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("ShowCategories").Text(), QStringLiteral("true"));
    EXPECT_EQ(Root.FindChild("N260Counsel").Text(), QStringLiteral("1"));
    EXPECT_EQ(Root.FindChild("N260ABViewType").Text(), QStringLiteral("2"));
    EXPECT_EQ(Root.FindChild("N260ABPhaseMode").Text(), QStringLiteral("0"));
    EXPECT_FALSE(Root.FindChild("XLSHideZeroes"));
    EXPECT_FALSE(Root.FindChild("N260DocsSchedule"));
    EXPECT_EQ(Root.FindChild("FixedCosts").FindChild("MonetaryValue").Text(), QStringLiteral("25000"));

    // A current file without a flag's key stores it as false.
    TBreakdown Read;
    Read.XMLTransfer(false, Root);
    EXPECT_FALSE(Read.XLSHideZeroes());
    EXPECT_EQ(Read.FixedCosts()->MonetaryValue(), Currency::FromPounds(25000));
}

// Stored choices the types do not know read as their defaults: the view
// type as the normal view, the grade as Description2, the legal team's
// order as by fee earner.
TEST_F(BreakdownTest, StoredChoicesItDoesNotKnowReadAsTheDefaults)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Breakdown");
    WriteNodeString(Root, "N260ABViewType", QStringLiteral("7"));
    WriteNodeString(Root, "N260ABGradeUseCategory", QStringLiteral("2"));
    WriteNodeString(Root, "N260ABLTMSort", QStringLiteral("200"));
    TBreakdown Read;
    Read.SetN260ABViewType(xvtPageLayout);
    Read.SetN260ABGradeUseCategory(gctDescription3);
    Read.SetN260ABLTMSort(lstGrade);
    Read.XMLTransfer(false, Root);
    EXPECT_EQ(Read.N260ABViewType(), xvtNormal);
    EXPECT_EQ(Read.N260ABGradeUseCategory(), gctDescription2);
    EXPECT_EQ(Read.N260ABLTMSort(), lstFeeEarner);
    // Known values still read as stored.
    TXmlDocument Known;
    TXmlNode KnownRoot = Known.CreateRoot("Breakdown");
    WriteNodeString(KnownRoot, "N260ABGradeUseCategory", QStringLiteral("1"));
    WriteNodeString(KnownRoot, "N260ABLTMSort", QStringLiteral("2"));
    Read.XMLTransfer(false, KnownRoot);
    EXPECT_EQ(Read.N260ABGradeUseCategory(), gctDescription3);
    EXPECT_EQ(Read.N260ABLTMSort(), lstGrade);
}

// A counsel choice the type does not know, from either stored form, reads as
// each counsel shown, the default.
TEST_F(BreakdownTest, ACounselChoiceItDoesNotKnowReadsAsEachCounsel)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Breakdown");
    WriteNodeString(Root, "N260Counsel", QStringLiteral("9"));
    TBreakdown Xml;
    Xml.SetN260Counsel(n2cProcHearing);
    Xml.XMLTransfer(false, Root);
    EXPECT_EQ(Xml.N260Counsel(), n2cIndividual);

    kr::ByteStream S;
    TaggedDocumentHead(S, 168);
    for (int i = 0; i < 4; ++i)
        TagBool(S, true);
    TagInt(S, 0x0107);
    S.SetPosition(0);
    TBreakdown Tagged;
    Tagged.SetN260Counsel(n2cProcHearing);
    Tagged.LoadFromStream(S, 168);
    EXPECT_EQ(Tagged.N260Counsel(), n2cIndividual);
}

// The older tagged form: the base, then the three show flags from 108, a
// flag nothing reads from 110, and the N260 counsel choice from 168.
TEST_F(BreakdownTest, TheTaggedFormReadsWhatEachVersionHolds)
{
    struct Case
    {
        int Version;
        bool Shown;
        TN260Counsel Counsel;
    };
    for (const Case C : {Case{107, false, n2cIndividual}, Case{108, true, n2cIndividual},
                         Case{110, true, n2cIndividual}, Case{168, true, n2cProcHearing}}) {
        kr::ByteStream S;
        TaggedDocumentHead(S, C.Version);
        if (C.Version >= 108)
            for (int i = 0; i < 3; ++i)
                TagBool(S, true);
        if (C.Version >= 110)
            TagBool(S, false);
        if (C.Version >= 168)
            TagInt(S, 0x0301); // only the low byte is the choice
        S.SetPosition(0);
        TBreakdown B;
        B.LoadFromStream(S, static_cast<uint16_t>(C.Version));
        EXPECT_TRUE(S.AtEnd()) << C.Version;
        EXPECT_EQ(B.krID(), 4001u);
        EXPECT_EQ(B.ShowCategories(), C.Shown) << C.Version;
        EXPECT_EQ(B.ShowDisbs(), C.Shown) << C.Version;
        EXPECT_EQ(B.ShowParties(), C.Shown) << C.Version;
        EXPECT_EQ(B.N260Counsel(), C.Counsel) << C.Version;
        // What the tagged form never held keeps the defaults.
        EXPECT_TRUE(B.XLSHideZeroes());
        EXPECT_TRUE(B.N260DocsSchedule());
    }
}

TEST_F(BreakdownTest, ATruncatedTaggedRecordIsAReadError)
{
    kr::ByteStream Full;
    TaggedDocumentHead(Full, 168);
    for (int i = 0; i < 4; ++i)
        TagBool(Full, true);
    TagInt(Full, 1);
    kr::ByteStream Short(Full.Data().left(Full.Size() - 2));
    TBreakdown B;
    EXPECT_THROW(B.LoadFromStream(Short, 168), EkrStreamReadError);
}

} // namespace
