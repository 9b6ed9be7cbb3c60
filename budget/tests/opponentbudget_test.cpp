// Opponent budgets: creation values, the initials that follow the name,
// copying and merging, and the stored forms with their phases, every
// version gate and the older tagged form.

#include "budget/budgetclasses.h"
#include "budget/opponentbudget.h"
#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/transfer.h"
#include "core/model/modelclasses.h"
#include "budget/tests/taggedbudget.h"
#include "tests/support/transfertesting.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

// Stands in for the bill's budget phase in the opponent's phase list: an
// identifier beside the persistent head, in both forms.
class OpponentBudgetTestPhase : public TKRPersistent
{
public:
    using TKRPersistent::TKRPersistent;
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<OpponentBudgetTestPhase, TKRPersistent>("TCostsBudgetPhase");
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    void XMLTransfer(bool ToXML, TXmlNode Node) override
    {
        TKRPersistent::XMLTransfer(ToXML, Node);
        TransferInteger(ToXML, Node, "PhaseID", PhaseID);
    }
    // Reads in the order TaggedBudget writes by default: the persistent head, then the identifier.
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override
    {
        TKRPersistent::LoadFromStream(FS, Version);
        PhaseID = StreamReadInteger(FS);
    }
    int32_t PhaseID = 0;
};

class OpponentBudgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBudgetClasses();
        kr::RegisterClass(OpponentBudgetTestPhase::StaticClass());
    }
    TTestKarvell App;
};

// ASSERT_NE needs a void function and leaves only this helper, so after a failure the calling test
// still runs on.
void AddPhase(TOpponentBudget& B, int32_t ID)
{
    auto* Phase = dynamic_cast<OpponentBudgetTestPhase*>(B.Phases()->NewItem(-1));
    ASSERT_NE(Phase, nullptr);
    Phase->PhaseID = ID;
}

QString Picture(const TOpponentBudget& B)
{
    QStringList P{B.OpponentName(), QString::number(B.OpponentColour()), B.StoredInitials(),
                  QString::number(B.ShowPreliminaryPoints()), B.PreliminaryPoints(),
                  QString::number(B.IncludeInDiscussion())};
    for (int i = 0; i < B.Phases()->Count(); ++i)
        P << QString::number(dynamic_cast<OpponentBudgetTestPhase*>(B.Phases()->ItemAt(i))->PhaseID);
    return P.join(u'|');
}

// The flags and the colour differ from their creation values and the texts are not empty, so a
// field dropped on the way through a stored form changes the picture.
void FillBudget(TOpponentBudget& B)
{
    B.SetkrID(90);
    B.SetOpponentName(QStringLiteral("Second Defendant Limited"));
    B.SetOpponentColour(0xFF00A0B0u);
    // "D2" is not what the name would give, so it is stored. Initials equal to the derived ones
    // would leave the stored text empty and test nothing.
    B.SetOpponentInitials(QStringLiteral("D2"));
    B.SetShowPreliminaryPoints(true);
    B.SetPreliminaryPoints(QStringLiteral("Rates too high"));
    B.SetIncludeInDiscussion(false);
    AddPhase(B, 20);
    AddPhase(B, 1001);
}

TEST_F(OpponentBudgets, StartIncludedInTheDiscussionWithNoPhases)
{
    TOpponentBudget B;
    EXPECT_TRUE(B.IncludeInDiscussion());
    EXPECT_FALSE(B.ShowPreliminaryPoints());
    EXPECT_EQ(B.OpponentColour(), 0u);
    EXPECT_EQ(B.Phases()->Count(), 0);
    EXPECT_EQ(B.Phases()->ListType(), dtOpponentBudgetPhases);
    TkrObjClass Class = kr::FindClass(QStringLiteral("TOpponentBudget"));
    ASSERT_NE(Class, nullptr);
    EXPECT_NE(dynamic_cast<TOpponentBudget*>(Class->Construct(nullptr).get()), nullptr);
}

TEST_F(OpponentBudgets, InitialsFollowTheNameUntilTheUserSetsOthers)
{
    TOpponentBudget B;
    B.SetOpponentName(QStringLiteral("Acme Widget Holdings"));
    EXPECT_EQ(B.OpponentInitials(), QStringLiteral("AWH"));
    // Typing exactly the derived initials stores nothing, so they go on following the name.
    B.SetOpponentInitials(QStringLiteral("AWH"));
    EXPECT_TRUE(B.StoredInitials().isEmpty());
    EXPECT_TRUE(B.AutoInitials());
    // Cleared here because the earlier setters may have raised it; the check below then concerns
    // the next setter alone.
    UI->SetDataChangedFlag(false);
    B.SetOpponentInitials(QStringLiteral("AW"));
    EXPECT_FALSE(UI->DataChangedFlag());
    EXPECT_FALSE(B.AutoInitials());
    B.SetOpponentName(QStringLiteral("Other Name"));
    EXPECT_EQ(B.OpponentInitials(), QStringLiteral("AW"));
    // "on" matches the initials of "Other Name" except for case: the text is stored as typed, yet
    // the initials still count as automatic.
    B.SetOpponentInitials(QStringLiteral("on"));
    EXPECT_EQ(B.StoredInitials(), QStringLiteral("on"));
    EXPECT_TRUE(B.AutoInitials());
}

TEST_F(OpponentBudgets, MergeJoinsNamesAndPointsWithPlus)
{
    // Own text, other text, result. A text equal but for case, or already contained in the own
    // one, adds nothing; an empty side brings no plus sign.
    const std::tuple<const char*, const char*, const char*> Cases[] = {
        {"Claimant", "claimant", "Claimant"},
        {"First and Second Defendant", "Second Defendant", "First and Second Defendant"},
        {"Claimant", "Defendant", "Claimant + Defendant"},
        {"", "Defendant", "Defendant"},
        {"Claimant", "", "Claimant"},
    };
    for (const auto& [Own, Other, Expected] : Cases) {
        TOpponentBudget A, B;
        A.SetOpponentName(QString::fromUtf8(Own));
        B.SetOpponentName(QString::fromUtf8(Other));
        B.SetPreliminaryPoints(QString::fromUtf8(Other));
        A.SetPreliminaryPoints(QString::fromUtf8(Own));
        A.Merge(&B);
        EXPECT_EQ(A.OpponentName(), QString::fromUtf8(Expected)) << Own << "/" << Other;
        EXPECT_EQ(A.PreliminaryPoints(), QString::fromUtf8(Expected));
    }

    TOpponentBudget Source;
    FillBudget(Source);
    TOpponentBudget Copy;
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.OpponentName(), Source.OpponentName());
    EXPECT_EQ(Copy.OpponentColour(), Source.OpponentColour());
    EXPECT_EQ(Copy.PreliminaryPoints(), Source.PreliminaryPoints());
    EXPECT_TRUE(Copy.ShowPreliminaryPoints());
    EXPECT_FALSE(Copy.IncludeInDiscussion());
}

TEST_F(OpponentBudgets, BodyAndXmlKeepEveryFieldAndPhase)
{
    TOpponentBudget B;
    FillBudget(B);
    const QByteArray Body = WriteBody(B);
    TOpponentBudget FromBody;
    ReadBody(FromBody, Body);
    EXPECT_EQ(Picture(FromBody), Picture(B));
    EXPECT_EQ(FromBody.krID(), 90u);
    // Writing the copy again and comparing bytes also catches a value that the picture leaves out.
    EXPECT_EQ(WriteBody(FromBody), Body);

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("OpponentBudget");
    WriteXml(B, Root);
    // 0xFF00A0B0 is 4278231216, above the signed 32-bit limit, so a colour written as a signed
    // number would show up here as negative.
    EXPECT_EQ(Root.FindChild("OpponentColour").Text(), QStringLiteral("4278231216"));
    EXPECT_EQ(Root.FindChild("OpponentInitials").Text(), QStringLiteral("D2"));
    // Included is the creation value but not the XML default: written only
    // when true.
    EXPECT_FALSE(Root.FindChild("IncludeInDiscussion"));
    TOpponentBudget FromXml;
    ReadXml(FromXml, Root);
    EXPECT_EQ(Picture(FromXml), Picture(B));
}

TEST_F(OpponentBudgets, LaterKeysAreGatedOnTheStreamingVersion)
{
    TOpponentBudget B;
    FillBudget(B);
    // Pairs on either side of a gate: the initials come in at 209, the preliminary points at 250
    // and the discussion flag at 277.
    for (int Version : {208, 209, 249, 250, 276, 277}) {
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("OpponentBudget");
        // The XML is written without naming a version, so a value missing afterwards was held back
        // by the version given to the read.
        WriteXml(B, Root);
        TOpponentBudget Read;
        ReadXml(Read, Root, Version);
        EXPECT_EQ(Read.OpponentName(), B.OpponentName());
        EXPECT_EQ(Read.Phases()->Count(), 2);
        // Below 209 the initials key is passed over, and without stored initials they follow the
        // name again.
        EXPECT_EQ(Read.AutoInitials(), Version < 209) << Version;
        EXPECT_EQ(Read.ShowPreliminaryPoints(), Version >= 250) << Version;
        EXPECT_EQ(Read.PreliminaryPoints().isEmpty(), Version < 250) << Version;
        // Older files keep the opponent in the discussion.
        EXPECT_EQ(Read.IncludeInDiscussion(), Version < 277) << Version;
    }
    for (int Version : {249, 250, 276, 277}) {
        TOpponentBudget Read;
        // The binary body has no keys to look up, so it must be written and read for the same
        // version or the two sides would disagree on where a value lies.
        ReadBody(Read, WriteBody(B, Version), Version);
        EXPECT_EQ(Read.ShowPreliminaryPoints(), Version >= 250) << Version;
        EXPECT_EQ(Read.IncludeInDiscussion(), Version < 277) << Version;
        EXPECT_EQ(Read.StoredInitials(), QStringLiteral("D2"));
    }
    // At 209 the body grows by the initials "D2": four bytes, and two for each of its two
    // characters, 8 in all.
    EXPECT_EQ(WriteBody(B, 209).size(), WriteBody(B, 208).size() + 4 + 2 * 2);
}

TEST_F(OpponentBudgets, OlderTaggedFormByVersion)
{
    // 174 has the head alone, 175 adds name and colour, 176 adds the phases, and 200 stands for a
    // later version with the same layout.
    for (int Version : {174, 175, 176, 200}) {
        TOpponentBudget B;
        ReadTagged(B, TaggedBudget(Version, 2), Version);
        EXPECT_EQ(B.krID(), 91u);
        EXPECT_EQ(B.OpponentName(), Version > 174 ? QStringLiteral("Claimant") : QString());
        EXPECT_EQ(B.OpponentColour(), Version > 174 ? 0x00FF00u : 0u);
        EXPECT_EQ(B.Phases()->Count(), Version >= 176 ? 2 : 0) << Version;
        EXPECT_TRUE(B.IncludeInDiscussion());
        if (Version >= 176)
            EXPECT_EQ(Picture(B), QStringLiteral("Claimant|65280||0||1|30|31"));
    }
}

TEST_F(OpponentBudgets, BadCountsAndShortBytesRaiseTheReadError)
{
    {
        // The count claims a million phases while TaggedBudget writes at most four, so the read
        // has to raise its error rather than trust the count.
        kr::ByteStream In(TaggedBudget(200, 1000000).Data());
        TOpponentBudget B;
        EXPECT_THROW(B.LoadFromStream(In, 200), EkrStreamReadError);
    }
    {
        TOpponentBudget B;
        FillBudget(B);
        QByteArray Body = WriteBody(B);
        TOpponentBudget Read;
        // Three bytes short of what was written, so the read runs out before the body is complete.
        kr::ByteStream Buffer(Body.left(Body.size() - 3));
        // While this scope is open XMLTransfer takes its values from Buffer, which is why an empty
        // node is enough below.
        kr::StreamingScope Scope(Buffer);
        EXPECT_THROW(Read.XMLTransfer(false, TXmlNode()), EkrStreamReadError);
    }
}

} // namespace
