// Enhancements: the accumulation rule of one level and its breakdown, the
// single typed value, merging, and the debug picture of the shared table.

#include "core/framework/kroptions.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/global.h"
#include "core/model/modelclasses.h"
#include "core/model/tests/legacyrateset.h"
#include "core/model/workhub.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Percentages are held as Currency, with 1 pound standing for 1 %. The raw value counts in
// ten-thousandths, so FromPounds(50) is 50 % and the raw 125000 used further down is 12.5.
Currency Pct(int64_t Percent) { return Currency::FromPounds(Percent); }

// A level of the chain: one percentage for every class and a setting.
std::unique_ptr<TEnhancementItem> Level(int64_t Percent, TExcludeEnh Exclude)
{
    auto E = std::make_unique<TEnhancementItem>();
    E->AutoComplete(QString::number(Percent), rcPreparation);
    E->SetExclude(Exclude);
    return E;
}

// The levels stand in the order in which they are asked; the fields after them are the state
// expected once the last one has been handled.
struct ChainCase
{
    const char* Name;
    std::vector<std::pair<int64_t, TExcludeEnh>> Levels;
    int64_t Normal;
    int64_t Overridden;
    bool OverriddenOnly;
    bool Result;
    int64_t Theoretical;
};

// The enhancement table is shared by all TKRGlobal objects, so it is emptied on both sides of each
// test; an entry left behind would show up in the next test's table. The members below are made
// anew for each test and still exist while TearDown runs.
class Enhancements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        TKRGlobal::ClearEnhancementCache(false);
    }
    void TearDown() override { TKRGlobal::ClearEnhancementCache(false); }

    TRecordingUI Hub;
    TTestKarvell App;
    TScriptedPrompt Answers;
};

} // namespace

TEST_F(Enhancements, ChainsAccumulateLevelByLevel)
{
    // In the first row 10 is added to Normal, then the eeYes level sets Normal back to 0 and lets
    // just eeNever levels count from there, so 20 is skipped and 5 goes to Overridden. Without
    // that exclusion the eeNever level counts in both sums: 10 + 20 + 5 = 35, and 5. eeAlways
    // clears both sums and ends the chain.
    const ChainCase Cases[] = {
        {"bill, excluded part, fee earner, never-excluded item",
         {{10, eeNo}, {0, eeYes}, {20, eeNo}, {5, eeNever}}, 0, 5, true, true, 35},
        {"the same without the part's exclusion", {{10, eeNo}, {20, eeNo}, {5, eeNever}}, 35, 5, false, true, 35},
        {"an always-excluded level stops the chain", {{10, eeNo}, {5, eeNever}, {0, eeAlways}, {20, eeNo}},
         0, 0, false, false, 35},
        {"never-excluded before an exclusion stays overridden", {{5, eeNever}, {0, eeYes}, {20, eeNo}},
         0, 5, true, true, 25},
    };
    for (const ChainCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Currency Normal, Overridden;
        bool OverriddenOnly = false;
        bool Result = true;
        TEnhancementBreakdown EBT;
        bool OnlyEx = false, ExcludedAll = false;
        for (const auto& [Percent, Exclude] : C.Levels) {
            auto E = Level(Percent, Exclude);
            // A false result means that no further level may be asked. The breakdown call below is
            // still made for each level, since its theoretical sum ignores exclusions: the third
            // row reaches 10 + 5 + 0 + 20 = 35.
            if (Result)
                Result = E->CumulativeValue(rcPreparation, Normal, Overridden, OverriddenOnly);
            EXPECT_TRUE(E->CumulativeValueEx(rcPreparation, EBT, OnlyEx, ExcludedAll));
        }
        EXPECT_EQ(Normal, Pct(C.Normal));
        EXPECT_EQ(Overridden, Pct(C.Overridden));
        EXPECT_EQ(OverriddenOnly, C.OverriddenOnly);
        EXPECT_EQ(Result, C.Result);
        // The breakdown agrees, and counts every level in its theory.
        EXPECT_EQ(EBT.Normal(), Pct(C.Normal));
        EXPECT_EQ(EBT.Overridden(), Pct(C.Overridden));
        EXPECT_EQ(EBT.Theoretical(), Pct(C.Theoretical));
    }
}

// The percentages 50 and 25 make the classes differ, which the breakdown reports although just
// rcAdvocacy is asked for. A user class holds no percentage in an enhancement: setting 7 has no
// effect and it still reads 0.
TEST_F(Enhancements, BreakdownMarksMixedClassesAndUserClassesReadZero)
{
    TEnhancementItem E;
    E.SetActualValue(rcPreparation, Pct(50));
    E.SetActualValue(rcAdvocacy, Pct(25));
    TEnhancementBreakdown EBT;
    bool Only = false, All = false;
    E.CumulativeValueEx(rcAdvocacy, EBT, Only, All);
    EXPECT_TRUE(EBT.MixedRateClass());
    EXPECT_EQ(EBT.Normal(), Pct(25));
    EXPECT_EQ(E.ActualValue(rcUser2), Currency()); // a user class
    E.SetActualValue(rcUser2, Pct(7));
    EXPECT_EQ(E.ActualValue(rcUser2), Currency());
}

// Exclusion takes precedence over percentages: with eeAlways the single text is Excluded though
// counsel still has 15. Exclusion words are read in upper or lower case, and an unknown one such
// as "Perhaps" leaves the setting as it was.
TEST_F(Enhancements, SingleTextsAndExclusionTexts)
{
    TEnhancementItem E;
    EXPECT_EQ(E.SingleEnhStr(), "0.00");
    E.SetActualValue(rcCounsel, Pct(15)); // counsel first above 0
    E.SetActualValue(rcLO, Pct(30));
    EXPECT_EQ(E.SingleEnhStr(), "15");
    EXPECT_EQ(E.Composition(rcLO), "30%");
    EXPECT_EQ(E.Composition(rcPreparation), "");
    E.SetActiveExcludeStr("always");
    EXPECT_EQ(E.Exclude(), eeAlways);
    EXPECT_EQ(E.SingleEnhStr(), "Excluded");
    EXPECT_EQ(E.ExcludeStr(), "0");
    E.SetActiveExcludeStr("Perhaps");
    EXPECT_EQ(E.ActiveExcludeStr(), "Always");
    E.SetActiveExcludeStr("NEVER");
    EXPECT_EQ(E.Composition(rcPreparation), "Exclude Never");
}

// What a typed value reaches depends on who owns the item: in a category it goes to the nine
// classes listed, for the other owner to preparation and advocacy. EnhancementW gives the item to
// edit, and SaveEnhancement follows once the edits are done.
TEST_F(Enhancements, TypingOneValueFollowsTheOwner)
{
    TCategory Cat;
    TEnhancementItem* E = Cat.EnhancementW();
    E->SetSingleEnhStr("50");
    EXPECT_TRUE(Answers.Questions.isEmpty()) << "all classes at 0 differ in nothing";
    for (TRateClass RC : {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcLI, rcRLO, rcEmail})
        EXPECT_EQ(E->ActualValue(RC), Pct(50)) << int(RC);
    // One class now differs, so the next typed value would overwrite it and the user is asked
    // first. The answer is scripted before the call because the question is put within it; No
    // leaves the old percentages.
    E->SetActualValue(rcTW, Pct(10));
    Answers.Script({TPromptAnswer::No});
    E->SetSingleEnhStr("25");
    ASSERT_EQ(Answers.Questions.size(), 1);
    EXPECT_EQ(Answers.Questions[0],
              "Do you want to overwrite the different enhancement values with the single value 25?");
    EXPECT_EQ(E->ActualValue(rcPreparation), Pct(50));
    Cat.SaveEnhancement();

    // Any other owner: preparation and advocacy only.
    TKRGlobal Party;
    TEnhancementItem* P = Party.EnhancementW();
    P->SetSingleEnhStr("50");
    EXPECT_EQ(P->ActualValue(rcPreparation), Pct(50));
    EXPECT_EQ(P->ActualValue(rcAdvocacy), Pct(50));
    EXPECT_EQ(P->ActualValue(rcCounsel), Currency());

    // "x" excludes; with the option on, always; a number keeps the setting.
    App.Options().SetEnhancementExcludeAlways(true);
    P->SetSingleEnhStr("x");
    EXPECT_EQ(P->Exclude(), eeAlways);
    P->SetSingleEnhStr("30");
    EXPECT_EQ(P->Exclude(), eeAlways);
    Party.SaveEnhancement();
}

// eeNever wins over eeYes, and a later eeNo cannot weaken it. The own percentage stays at 10:
// merging neither adds nor takes over the other item's 40.
TEST_F(Enhancements, MergeTakesTheStrongerExclusionAndNoPercentages)
{
    TEnhancementItem Into;
    Into.SetExclude(eeYes);
    Into.SetActualValue(rcPreparation, Pct(10));
    TEnhancementItem From;
    From.SetExclude(eeNever);
    From.SetActualValue(rcPreparation, Pct(40));
    Into.Merge(&From);
    EXPECT_EQ(Into.Exclude(), eeNever);
    EXPECT_EQ(Into.ActualValue(rcPreparation), Pct(10));
    From.SetExclude(eeNo);
    Into.Merge(&From);
    EXPECT_EQ(Into.Exclude(), eeNever);
}

TEST_F(Enhancements, DebugPictureOfTheTable)
{
    EXPECT_EQ(TKRGlobal::EnhancementDbgStr(), "()");
    TKRGlobal A, B, C;
    // Reading alone is enough to give this object an entry, the one with 0 in the expected text.
    // An equals sign follows a percentage shared by all classes; the mixed entry lists its values
    // instead, preparation first and e-mail last.
    A.EnhancementR();
    TEnhancementItem* E = B.EnhancementW();
    E->AutoComplete(QStringLiteral("50"), rcPreparation);
    B.SaveEnhancement();
    E = C.EnhancementW();
    E->SetActualValue(rcPreparation, Currency::FromRaw(125000)); // 12.5
    E->SetActualValue(rcAdvocacy, Pct(5));
    E->SetActualValue(rcEmail, Pct(3));
    C.SaveEnhancement();
    EXPECT_EQ(TKRGlobal::EnhancementDbgStr(), "(1:0=)(1:50=)(1:12.5,5,0,0,0,0,3)");
}

// The stored form: the rate set's own transfer (every unit with its class,
// calculation and divisors), then the exclusion byte, then from version 244
// the reference count. The expected bytes and nodes are built here from
// units standing alone, so a change of order, of a unit's set-up or of a
// version gate shows.
namespace {

// The order is the file format. E-mail is left out because in versions before 244 the user units
// stand between rcRLO and it.
constexpr TRateClass EnhancementStoredOrder[] = {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC,
                                                 rcLO,          rcLI,       rcRLO};

// 50 % on preparation and 25 % elsewhere, never excluded, used three times.
std::unique_ptr<TEnhancementItem> StoredSample()
{
    auto E = std::make_unique<TEnhancementItem>();
    // AutoComplete fills all classes with 25, so the preparation unit has to be changed after it;
    // the other order would lose the 50.
    E->AutoComplete(QStringLiteral("25"), rcPreparation);
    E->Preparation()->SetAmountStr(QStringLiteral("50"));
    E->SetExclude(eeNever);
    E->SetRefCount(3);
    return E;
}

// A free-standing unit as an enhancement holds it: hourly, divisor 0.
void WriteExpectedUnit(const TRatesClassUnit& Source)
{
    TRatesClassUnit Unit(nullptr, Source.RType());
    Unit.AssignValues(Source);
    // The id and the creation date are stored with the unit but set apart from its values, so they
    // are copied one by one; otherwise the expected bytes would differ there.
    Unit.SetkrID(Source.krID());
    Unit.SetCreationDate(Source.CreationDate());
    EXPECT_EQ(Unit.CalcType(), rccHourly);
    EXPECT_EQ(Unit.Divisor(), Currency());
    Unit.XMLTransfer(true, TXmlNode());
}

// The expected body in three parts: the eight named units; the four user
// units of versions before 244 (fresh units, whose creation time is that of
// the writing, so only their size is compared); the e-mail unit and the two
// enhancement keys.
struct TExpectedEnhancementBody
{
    QByteArray Named;
    qsizetype UserUnitsSize = 0;
    QByteArray Rest;
};

// Fits StoredSample alone, since eeNever and the count 3 are written as constants. Before 244 the
// body is eight units, four user units, e-mail and the exclusion byte; from 244 the user units
// fall away and a four-byte count is added. Each part is cut out by the buffer's size at that
// point.
TExpectedEnhancementBody ExpectedBody(TEnhancementItem& E, int Version)
{
    TExpectedEnhancementBody Body;
    kr::ByteStream Buffer;
    kr::StreamingScope Scope(Buffer, Version);
    for (TRateClass RC : EnhancementStoredOrder)
        WriteExpectedUnit(*E.RatesClassUnit(RC));
    Body.Named = Buffer.Data();
    if (Version < 244)
        for (int i = 0; i < 4; ++i) {
            TRatesClassUnit Fresh(nullptr, static_cast<TRateClass>(rcUSer1 + i));
            Fresh.XMLTransfer(true, TXmlNode());
        }
    Body.UserUnitsSize = Buffer.Data().size() - Body.Named.size();
    WriteExpectedUnit(*E.Email());
    Buffer.WriteByte(eeNever);
    if (Version > 243)
        Buffer.WriteInt32(3);
    Body.Rest = Buffer.Data().mid(Body.Named.size() + Body.UserUnitsSize);
    return Body;
}

} // namespace

TEST_F(Enhancements, TheBodyFormIsTheRateSetThenExclusionThenCount)
{
    for (const int Version : {kr::CurrentDataVersion, 244, 243}) {
        auto E = StoredSample();
        const TExpectedEnhancementBody Expected = ExpectedBody(*E, Version);
        kr::ByteStream Buffer;
        {
            kr::StreamingScope Scope(Buffer, Version);
            E->XMLTransfer(true, TXmlNode());
        }
        const QByteArray Written = Buffer.Data();
        // The size is asserted first because the two comparisons after it look at the start and
        // the end alone. The user units in the middle of a 243 body are covered just by the size.
        ASSERT_EQ(Written.size(), Expected.Named.size() + Expected.UserUnitsSize + Expected.Rest.size()) << Version;
        EXPECT_EQ(Written.left(Expected.Named.size()).toHex().toStdString(), Expected.Named.toHex().toStdString())
            << Version;
        EXPECT_EQ(Written.right(Expected.Rest.size()).toHex().toStdString(), Expected.Rest.toHex().toStdString())
            << Version;

        kr::ByteStream Reading(Buffer.Data());
        kr::StreamingScope Scope(Reading, Version);
        TEnhancementItem Read;
        Read.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(Reading.AtEnd()) << Version;
        EXPECT_FALSE(Read.IsDifferentFrom(*E)) << Version;
        EXPECT_EQ(Read.RefCount(), Version > 243 ? 3 : 0) << Version;
    }
}

TEST_F(Enhancements, TheXmlFormHasTheUnitsTheExclusionAndTheCount)
{
    auto E = StoredSample();
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"Enhancement");
    E->XMLTransfer(true, Root);

    TXmlDocument Want;
    TXmlNode WantRoot = Want.CreateRoot(u"Enhancement");
    {
        // The expected document comes from a plain rate set followed by the two enhancement keys,
        // so the item has to write the same nodes in the same order.
        TRatesClass Set(nullptr);
        Set.AssignUnits(*E);
        Set.SetkrID(E->krID());
        Set.SetCreationDate(E->CreationDate());
        const std::vector<TRatesClassUnit*> Mine = {E->Preparation(), E->Advocacy(), E->Counsel(),
                                                    E->TW(),          E->TC(),       E->LO(),
                                                    E->LI(),          E->RLO(),      E->Email()};
        const std::vector<TRatesClassUnit*> Theirs = {Set.Preparation(), Set.Advocacy(), Set.Counsel(),
                                                      Set.TW(),          Set.TC(),       Set.LO(),
                                                      Set.LI(),          Set.RLO(),      Set.Email()};
        // Ids and creation dates are stored too, and the documents are compared as whole texts, so
        // each unit of the set needs the item's. The pairing by index relies on both lists naming
        // the units in the same order.
        for (size_t i = 0; i < Mine.size(); ++i) {
            Theirs[i]->SetkrID(Mine[i]->krID());
            Theirs[i]->SetCreationDate(Mine[i]->CreationDate());
        }
        Set.XMLTransfer(true, WantRoot);
        uint8_t Exclude = eeNever;
        TransferByte(true, WantRoot, u"EnhancementExclude", Exclude);
        int32_t Count = 3;
        TransferInteger(true, WantRoot, u"RefCount", Count);
    }
    EXPECT_EQ(QString::fromUtf8(Doc.SaveToBytes()), QString::fromUtf8(Want.SaveToBytes()));
    const QString Xml = QString::fromUtf8(Doc.SaveToBytes());
    for (const char* Child : {"<Preparation>", "<TW>", "<RLO>", "<EM>", "<EnhancementExclude>2<"})
        EXPECT_TRUE(Xml.contains(QLatin1String(Child))) << Child;
    EXPECT_FALSE(Xml.contains(QLatin1String("<U1>")));

    TEnhancementItem Read;
    Read.XMLTransfer(false, Root);
    EXPECT_FALSE(Read.IsDifferentFrom(*E));
    EXPECT_EQ(Read.RefCount(), 3);
    EXPECT_EQ(Read.TC()->CalcType(), rccHourly);
}

TEST_F(Enhancements, TheOlderTaggedFormMakesOldRoutineUnitsHourly)
{
    auto TagEmptyList = [](kr::ByteStream& S, TkrDataType Type) {
        WriteTag(S, 0, 0);
        WriteTaggedByte(Type, S, 0);
        WriteTaggedInt32(0, S, 0);
        WriteTaggedInt32(-1, S, 0);
    };
    // The limit is 57: before it the e-mail and RLO units become hourly with divisor 0 on loading,
    // from it on they keep the file's unitary calculation and divisor 10. The values 56 and 57
    // test both sides.
    for (const int Version : {51, 56, 57, 95}) {
        kr::ByteStream S;
        WriteTaggedInt32(0, S, 0); // list-item fields: id, display index, date
        WriteTaggedInt32(-1, S, 0);
        WriteTag(S, 0, 8);
        S.WriteDouble(45000);
        WriteTaggedInt32(0, S, 0); // tag
        TagEmptyList(S, dtNotes);
        WriteTaggedByte(0, S, 0);
        TagEmptyList(S, dtNotes);
        TagEmptyList(S, dtObjections);
        kr::test::TagLegacySetUnits(S, Pct(40), Version);
        WriteTaggedInt32(0x100 | eeNever, S, 0); // only the low byte counts
        S.SetPosition(0);
        TEnhancementItem E;
        E.LoadFromStream(S, static_cast<uint16_t>(Version));
        EXPECT_TRUE(S.AtEnd()) << Version;
        EXPECT_EQ(E.Exclude(), eeNever) << Version;
        EXPECT_EQ(E.Preparation()->Amount(), Pct(40)) << Version;
        const bool Old = Version < 57;
        for (TRatesClassUnit* Unit : {E.Email(), E.RLO()}) {
            EXPECT_EQ(Unit->CalcType(), Old ? rccHourly : rccUnitary) << Version << " " << int(Unit->RType());
            EXPECT_EQ(Unit->Divisor(), Old ? Currency() : Pct(10)) << Version << " " << int(Unit->RType());
        }
        // The other routine units keep what the file says.
        EXPECT_EQ(E.LO()->CalcType(), rccUnitary) << Version;
    }
}

TEST_F(Enhancements, ANewEnhancementCopiesAPercentageToEveryClass)
{
    TEnhancementItem E;
    // These classes can be unitary with a divisor in a stored rate set, but a new enhancement
    // holds them as hourly with divisor 0. The same 30 then goes to each class unchanged, and
    // AllSameRates hands it back through Same.
    for (TRatesClassUnit* Unit : {E.TC(), E.LO(), E.LI(), E.RLO(), E.Email()}) {
        EXPECT_EQ(Unit->CalcType(), rccHourly) << int(Unit->RType());
        EXPECT_EQ(Unit->Divisor(), Currency()) << int(Unit->RType());
    }
    E.AutoComplete(QStringLiteral("30"), rcPreparation);
    Currency Same;
    EXPECT_TRUE(E.AllSameRates(Same));
    EXPECT_EQ(Same, Pct(30));
}

TEST_F(Enhancements, TheTablesValueCopyIsQuietAndKeepsIds)
{
    auto Source = StoredSample();
    TEnhancementItem Into;
    Into.Preparation()->SetkrID(77);
    Into.SetRefCount(5);
    // Clears what the set-up may have recorded, so that the list holds the calls of AssignValues
    // alone.
    Hub.Calls.clear();
    Into.AssignValues(*Source);
    EXPECT_TRUE(Hub.Calls.isEmpty()) << Hub.Calls.join(", ").toStdString();
    EXPECT_FALSE(Into.IsDifferentFrom(*Source));
    // The copy takes percentages, exclusion and NewIdx, but identity and use stay with the target:
    // id 77 and count 5, not the source's 3.
    EXPECT_EQ(Into.Preparation()->krID(), 77u);
    EXPECT_EQ(Into.RefCount(), 5);
    EXPECT_EQ(Into.NewIdx(), Source->NewIdx());

    // The ordinary copy is an edit: it marks the file changed.
    TEnhancementItem Edited;
    Hub.Calls.clear();
    Edited.Assign(Source.get());
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
    EXPECT_FALSE(Edited.IsDifferentFrom(*Source));
    EXPECT_EQ(Edited.RefCount(), 0);
}
