// Parties: defaults and texts, the N260 section and its older numbering,
// the stored forms with their version gates, matching imported text, the
// questions that carry a code change to the party's work with their
// remembered answers, merging and the version-2 conversion.

#include "core/model/kr2records.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/model/tests/legacyrateset.h"
#include "core/work/partywork.h"
#include "core/work/tests/legacypeople.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// A bill that holds parties and records what they ask of their work.
class TPartyTestBill : public TKRWork, public TPartyBill
{
public:
    explicit TPartyTestBill(TGridObject* aParent = nullptr) : TKRWork(aParent), Parties(this, dtParties, true) {}
    // The class goes by the name TBill in the type information, not by its C++ name.
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TPartyTestBill, TKRWork>("TBill"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }

    // The item stays in Parties and the caller only borrows the pointer. The name matters beyond
    // the texts, because PartyHasWork looks parties up by description.
    TParty* AddParty(const QString& Name)
    {
        auto* P = dynamic_cast<TParty*>(Parties.Add(nullptr, -1));
        P->SetDescription(Name);
        return P;
    }

    // A party has work exactly when its name is in WithWork, so a test decides when a change
    // starts to concern the party's work. The two flags are ignored.
    bool PartyHasWork(const QString& Name, bool, bool) const override { return WithWork.contains(Name); }
    void ReplacePartyCodes(const QString&, const QString&, const QString&) override {}
    // The interface is const but hands out a list that can be changed, hence the cast.
    TkrDataList* PartyList() const override { return const_cast<TkrDataList*>(&Parties); }
    // One switch answers for phases, tasks, activities and the N260 section alike. It stands for
    // all the party's work still having the old value.
    bool PartyWorkHasSamePhases(int, int32_t) const override { return AllSame; }
    bool PartyWorkHasSameTasks(int, const QString&) const override { return AllSame; }
    bool PartyWorkHasSameActivities(int, const QString&) const override { return AllSame; }
    bool PartyWorkHasSameN260Values(int, TPartyN260Section) const override { return AllSame; }
    void UpdatePartyPTA(int Index, bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                        const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                        const QString& ToActivity) override
    {
        // The log line holds the party's index, the three flags, then old>new for phase, task and
        // activity. PTA 0 100 70>80 > > is a change of phase alone, from 70 to 80, for the first
        // party. The four texts go into a single arg call, so a percent sign in one of them cannot
        // be taken for a place marker.
        Calls << QStringLiteral("PTA %1 %2%3%4 %5>%6 %7>%8 %9>%10")
                     .arg(Index)
                     .arg(int(DoPhase))
                     .arg(int(DoTask))
                     .arg(int(DoActivity))
                     .arg(FromPhase)
                     .arg(ToPhase)
                     .arg(FromTask, ToTask, FromActivity, ToActivity);
    }
    void UpdatePartyN260(int Index, int32_t From, int32_t To) override
    {
        Calls << QStringLiteral("N260 %1 %2>%3").arg(Index).arg(From).arg(To);
    }
    void MergePartyWork(int Into, int From) override { Calls << QStringLiteral("Merge %1<%2").arg(Into).arg(From); }

    TkrDataList Parties;
    QStringList WithWork;
    QStringList Calls;
    bool AllSame = true;
};

class TCurrentBillHub final : public TWorkUIService
{
public:
    // Installs itself as the user interface service and keeps the one before, which the destructor
    // puts back. Such objects must therefore go in reverse order of creation, and the bill must
    // outlive the hub.
    explicit TCurrentBillHub(TKRWork* Bill) : FBill(Bill) { FPrevious = InstallWorkUIService(this); }
    ~TCurrentBillHub() override { InstallWorkUIService(FPrevious); }
    TKRWork* CurrentBill() const override { return FBill; }

private:
    TKRWork* FBill;
    TWorkUIService* FPrevious = nullptr;
};

class Parties : public ::testing::Test
{
protected:
    // PartyUI keeps the answers given to earlier questions outside the fixture. They are reset
    // here, or a test could skip a question because of an answer given in the test before.
    void SetUp() override
    {
        RegisterWorkClasses();
        PartyUI->SetUseMultiplePTASetOption(false);
        PartyUI->SetMultiplePhaseSetOption(psrNotSet);
        PartyUI->SetMultipleTaskSetOption(psrNotSet);
        PartyUI->SetMultipleActivitySetOption(psrNotSet);
        PartyUI->SetMultipleN260SetOption(psrNotSet);
    }
    // Running the same reset afterwards keeps remembered answers from reaching tests that do not
    // use this fixture.
    void TearDown() override { SetUp(); }
    TTestKarvell App;
    TScriptedPrompt Answers;
};

// Writes one object as a stream body and reads it into another under the same data version. Both
// scopes need that version, because it decides which fields the body holds.
template <class T>
void PartyBodyRoundTrip(T& From, T& Into, int Version = kr::CurrentDataVersion)
{
    QByteArray Bytes;
    {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer, Version);
        From.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    kr::ByteStream Buffer(Bytes);
    kr::StreamingScope Scope(Buffer, Version);
    Into.XMLTransfer(false, TXmlNode());
    // Bytes left over would mean that writing and reading disagree about the fields of this
    // version.
    EXPECT_TRUE(Buffer.AtEnd()) << Version;
}

} // namespace

TEST_F(Parties, ANewPartyAndItsTexts)
{
    TParty P;
    // -1 means no shortcut. 0 is a real one, so it cannot serve as the empty value.
    EXPECT_EQ(P.ShortCut(), -1);
    EXPECT_EQ(P.ShortcutStr(), "");
    for (const char* Blank : {"", "  "}) {
        // A shortcut is set first so that the blank text has something to clear.
        P.SetShortCut(4);
        P.SetShortcutStr(QString::fromLatin1(Blank));
        EXPECT_EQ(P.ShortCut(), -1) << "a blank text is no shortcut, not F1: '" << Blank << "'";
    }
    EXPECT_EQ(P.PartyPositionStr(), "In Party Section");
    EXPECT_EQ(P.N260Section(), pnsUnspecified);
    EXPECT_TRUE(P.Unique());

    P.SetPartyPositionStr(QStringLiteral("Somewhere else"));
    EXPECT_EQ(P.PartyPosition(), ppPartySection) << "an unknown text changes nothing";
    P.SetPartyPositionStr(QStringLiteral("Before procedural steps"));
    EXPECT_EQ(P.PartyPosition(), ppBeforeProc);
    P.SetPartyPositionStr(QStringLiteral("before procedural steps"));
    EXPECT_EQ(P.PartyPosition(), ppBeforeProc) << "the texts are taken exactly";

    struct Case
    {
        TPartyN260Section Section;
        const char* Text;
        int32_t Old;
    };
    for (const Case C : {Case{pnsOpponent, "Opponents", 2}, Case{pnsClient, "Client", 1},
                         Case{pnsOthers, "Others", 0}, Case{pnsUnspecified, "Unspecified", 0}}) {
        TParty Q;
        // The section starts at a different value from the one under test, so the text has to
        // bring about a real change.
        Q.SetN260Section(pnsClient == C.Section ? pnsOthers : pnsClient);
        // Upper case is accepted here, whereas the texts for the position above must match
        // exactly. Reading the text back gives the usual spelling.
        Q.SetN260SectionStr(QString::fromLatin1(C.Text).toUpper());
        EXPECT_EQ(Q.N260Section(), C.Section) << C.Text;
        EXPECT_EQ(Q.N260SectionStr(), QString::fromLatin1(C.Text));
        // In the older numbering Others and Unspecified are both 0, so the older number alone
        // cannot tell them apart.
        EXPECT_EQ(Q.N260SectionOld(), C.Old) << C.Text;
    }
}

TEST_F(Parties, MatchingImportedText)
{
    struct Case
    {
        const char* Description;
        const char* Words;
        const char* Text;
        bool Matches;
    };
    // A party matches when its description or one of its comma-separated words occurs in the text,
    // whatever the case. The blank after a comma is not part of the word: Smith, Jones finds
    // jones. The empty description needs care because a search for an empty text succeeds in any
    // string.
    for (const Case C : {Case{"Claimant", "", "Letter to the CLAIMANT", true},
                         Case{"Claimant", "Smith, Jones", "call with jones", true},
                         Case{"Claimant", "Smith, Jones", "call with the court", false},
                         // A party without a description is in no text by
                         // that alone.
                         Case{"", "", "anything at all", false},
                         Case{"", "Witness", "statement of witness", true}}) {
        TParty P;
        P.SetDescription(QString::fromLatin1(C.Description));
        P.SetImportMatch(QString::fromLatin1(C.Words));
        EXPECT_EQ(P.MatchText(QString::fromLatin1(C.Text)), C.Matches) << C.Description << " / " << C.Text;
    }
}

TEST_F(Parties, StoredFormsRoundTrip)
{
    TParty P;
    P.SetDescription(QStringLiteral("Defendant"));
    P.SetShortCut(7);
    P.SetPartyPosition(ppAfterTW);
    P.SetExtraDesc(QStringLiteral("Insurer"));
    P.SetMiscellaneousHeading(QStringLiteral("Other work"));
    P.SetImportMatch(QStringLiteral("Def"));
    P.SetN260Section(pnsOpponent);
    // The versions include both sides of the change at 233, so the older layout is written and
    // read back as well.
    for (int Version : {kr::CurrentDataVersion, 233, 232}) {
        TParty R;
        PartyBodyRoundTrip(P, R, Version);
        EXPECT_EQ(R.ShortCut(), 7);
        EXPECT_EQ(R.PartyPosition(), ppAfterTW);
        EXPECT_EQ(R.ExtraDesc(), "Insurer");
        EXPECT_EQ(R.MiscellaneousHeading(), "Other work");
        EXPECT_EQ(R.ImportMatch(), "Def");
        EXPECT_EQ(R.N260Section(), pnsOpponent);
    }
    // From version 233 the body holds one more byte, always 0.
    auto BodySize = [&](int Version) {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer, Version);
        P.XMLTransfer(true, TXmlNode());
        return Buffer.Size();
    };
    // Comparing sizes pins the extra byte down: a round trip alone would also pass if writer and
    // reader both left it out.
    EXPECT_EQ(BodySize(233), BodySize(232) + 1);

    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"Item");
    P.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild(u"OPGCategory").Text(), "0");
    // A value other than the one written is put in, to show that it does not disturb the reading
    // of the other fields.
    Root.FindChild(u"OPGCategory").SetText(QStringLiteral("5"));
    TParty R;
    R.XMLTransfer(false, Root);
    EXPECT_EQ(R.Description(), "Defendant");
    EXPECT_EQ(R.ShortCut(), 7);
    EXPECT_EQ(R.PartyPosition(), ppAfterTW);
    EXPECT_EQ(R.N260Section(), pnsOpponent);
}

TEST_F(Parties, OlderTaggedForm)
{
    struct Case
    {
        int Version;
        int Writer;
        int32_t Old;
        int32_t Section;
        TPartyN260Section Expected;
        const char* Words;
    };
    // The first row has none of the later fields, so the defaults must hold. In the second the
    // newer number 3 wins over the older 1. In the other rows the two numbers disagree on purpose,
    // and the result must follow the older one: 1 gives Client and 2 Opponent, while 7 is not in
    // that numbering and gives Unspecified.
    for (const Case C : {
             Case{108, 601145562, 0, 0, pnsUnspecified, ""},
             Case{186, 601145562, 1, 3, pnsOpponent, "Def"},
             // Written by a program before 5.0: the older numbering decides,
             // and 0 is Others, not Unspecified.
             Case{186, 499999999, 0, 3, pnsOthers, "Def"},
             Case{186, 499999999, 1, 0, pnsClient, "Def"},
             Case{186, 499999999, 2, 0, pnsOpponent, "Def"},
             Case{186, 499999999, 7, 2, pnsUnspecified, "Def"},
         }) {
        kr::ByteStream S;
        // The older form has no field names, so the order of these writes is the format: a field
        // left out or moved shifts the reading of all that follow.
        TagLegacyWork(S, C.Version, QStringLiteral("Witness"));
        WriteTag(S, 0, 0); // the enhancement object
        TagLegacyListItemHead(S, 0);
        kr::test::TagLegacySetUnits(S, Currency(), C.Version);
        TagInt(S, 0); // exclusion
        TagInt(S, 12);
        // 0x0102 has to be read as 2, the position after the documents.
        TagInt(S, 0x0102); // the position: the low byte counts
        TagText(S, QStringLiteral("Extra"));
        TagText(S, QStringLiteral("Heading"));
        // Each field from here on exists only from its own version, at 109, 135, 142, 169 and 186.
        // Writing one too early would leave bytes unread and fail the AtEnd check.
        if (C.Version >= 109)
            TagText(S, QStringLiteral("Def"));
        if (C.Version >= 135)
            TagInt(S, 70);
        if (C.Version >= 142)
            TagText(S, QStringLiteral("A103"));
        if (C.Version >= 169)
            TagInt(S, C.Old);
        if (C.Version >= 186)
            TagInt(S, C.Section);
        // A second stream over the same bytes starts at the beginning. The version of the writing
        // program must be set on it before loading, since it selects the numbering of the section.
        kr::ByteStream Read(S.Data());
        Read.SetWriterAppVersion(C.Writer);
        TParty P;
        P.LoadFromStream(Read, static_cast<uint16_t>(C.Version));
        EXPECT_TRUE(Read.AtEnd()) << C.Version;
        EXPECT_EQ(P.Description(), "Witness");
        EXPECT_EQ(P.ShortCut(), 12);
        EXPECT_EQ(P.PartyPosition(), ppAfterDocuments);
        EXPECT_EQ(P.ExtraDesc(), "Extra");
        EXPECT_EQ(P.MiscellaneousHeading(), "Heading");
        EXPECT_EQ(P.ImportMatch(), QString::fromLatin1(C.Words));
        EXPECT_EQ(P.N260Section(), C.Expected) << C.Version << " " << C.Writer << " " << C.Old;
    }
}

TEST_F(Parties, ShortcutsOfTheBill)
{
    TPartyTestBill Bill;
    // PartyFromShortcut is static and receives no bill, so it needs the hub to name the current
    // one.
    TCurrentBillHub Hub(&Bill);
    TParty* A = Bill.AddParty(QStringLiteral("Claimant"));
    EXPECT_EQ(Bill.NextPartyShortcut(), 0) << "a single party";
    TParty* B = Bill.AddParty(QStringLiteral("Defendant"));
    A->SetShortCut(0);
    B->SetShortCut(1);
    TParty* C = Bill.AddParty(QStringLiteral("Court"));
    // Despite its name the call returns nothing that is used here: it gives the party the next
    // shortcut itself, 2, since 0 and 1 are taken.
    C->GetNextShortcut();
    EXPECT_EQ(C->ShortCut(), 2);
    EXPECT_EQ(TParty::PartyFromShortcut(1), B);
    // A shortcut that no party has gives a null pointer, which callers must expect.
    EXPECT_EQ(TParty::PartyFromShortcut(50), nullptr);
}

TEST_F(Parties, CarryingAPhaseChangeToThePartysWork)
{
    struct Case
    {
        const char* Name;
        uint8_t Setting;
        bool AllSame;
        std::initializer_list<TPromptAnswer> Script;
        int Questions;
        const char* Call; // empty: nothing changes
    };
    // The setting decides whether to ask and how far the change reaches. An old phase of 70 in the
    // log limits it to work on that phase, while -2 stands for any old phase. Yes therefore means
    // different things: under psdAsk it changes the work on 70, under psdSameAndAsk it extends the
    // change to all work, and there No still changes the work on 70.
    for (const Case C : {
             Case{"ask, yes", psdAsk, true, {TPromptAnswer::Yes}, 1, "PTA 0 100 70>80 > >"},
             Case{"ask, all", psdAsk, true, {TPromptAnswer::YesToAll}, 1, "PTA 0 100 -2>80 > >"},
             Case{"ask, no", psdAsk, true, {TPromptAnswer::No}, 1, ""},
             // All the party's work is on the old phase: no question.
             Case{"same and ask, all same", psdSameAndAsk, true, {}, 0, "PTA 0 100 70>80 > >"},
             Case{"same and ask, yes", psdSameAndAsk, false, {TPromptAnswer::Yes}, 1, "PTA 0 100 -2>80 > >"},
             Case{"same and ask, no", psdSameAndAsk, false, {TPromptAnswer::No}, 1, "PTA 0 100 70>80 > >"},
             Case{"same", psdSame, false, {}, 0, "PTA 0 100 70>80 > >"},
             Case{"all", psdAll, true, {}, 0, "PTA 0 100 -2>80 > >"},
             Case{"never", psdNever, false, {}, 0, ""},
         }) {
        TPartyTestBill Bill;
        TParty* P = Bill.AddParty(QStringLiteral("Claimant"));
        // The first phase is set while the party has no work yet, so it raises no question and
        // leaves no line in the log.
        P->SetActualPhase(70);
        Bill.WithWork << QStringLiteral("Claimant");
        Bill.AllSame = C.AllSame;
        App.Options().SetProcPartyPTA(C.Setting);
        // Each row has its own prompt, so the number of questions starts from 0 again.
        TScriptedPrompt Asked;
        Asked.Script(C.Script);
        P->SetActualPhase(80);
        EXPECT_EQ(Asked.Questions.size(), C.Questions) << C.Name;
        // An empty expected text stands for an empty log, not for a log with one empty line.
        EXPECT_EQ(Bill.Calls, *C.Call ? QStringList{QString::fromLatin1(C.Call)} : QStringList{}) << C.Name;
    }
}

TEST_F(Parties, RememberedAnswers)
{
    TPartyTestBill Bill;
    TParty* P = Bill.AddParty(QStringLiteral("Claimant"));
    Bill.WithWork << QStringLiteral("Claimant");
    App.Options().SetProcPartyPTA(psdAsk);

    // While a change spans several items the first answer is kept.
    PartyUI->SetUseMultiplePTASetOption(true);
    Answers.Script({TPromptAnswer::YesToAll});
    // Two changes but one scripted answer: the second must use the answer kept from the first.
    P->SetActivityCode(QStringLiteral("A101"));
    P->SetActivityCode(QStringLiteral("A102"));
    EXPECT_EQ(Answers.Questions.size(), 1);
    EXPECT_EQ(PartyUI->MultipleActivitySetOption(), psrAll);
    ASSERT_EQ(Bill.Calls.size(), 2);
    // The hyphen before the arrow is the old activity that was passed on, the counterpart of -2
    // for phases.
    EXPECT_TRUE(Bill.Calls[1].endsWith(QStringLiteral("->A102"))) << "any old activity: " << Bill.Calls[1].toStdString();

    // Outside such a change every change asks.
    PartyUI->SetUseMultiplePTASetOption(false);
    Answers.Script({TPromptAnswer::No});
    // The answer kept above is still psrAll, yet with the flag off it is not used. The question
    // comes again, and No leaves the log at two lines.
    P->SetActivityCode(QStringLiteral("A103"));
    EXPECT_EQ(Answers.Questions.size(), 2);
    EXPECT_EQ(Bill.Calls.size(), 2);

    // The N260 answer is remembered whatever the multiple-change flag says.
    App.Options().SetPartyN260(psdAsk);
    // One Yes serves both changes of section, so there are three questions in all and not four,
    // while both changes reach the work.
    Answers.Script({TPromptAnswer::Yes});
    P->SetN260Section(pnsClient);
    P->SetN260Section(pnsOpponent);
    EXPECT_EQ(Answers.Questions.size(), 3);
    EXPECT_EQ(Bill.Calls.mid(2), (QStringList{"N260 0 0>2", "N260 0 2>3"}));
    EXPECT_TRUE(Answers.Questions[2].startsWith("Do you want to change the N260 Section"));

    // A party without work is not asked about.
    TParty* Q = Bill.AddParty(QStringLiteral("Court"));
    // The remembered answer is cleared first. Otherwise the missing question could be due to that
    // answer and not to the party having no work.
    PartyUI->SetMultipleN260SetOption(psrNotSet);
    Q->SetN260Section(pnsOthers);
    EXPECT_EQ(Answers.Questions.size(), 3);
}

TEST_F(Parties, MergingAndConverting)
{
    TPartyTestBill Bill;
    TParty* A = Bill.AddParty(QStringLiteral("Claimant"));
    TParty* B = Bill.AddParty(QStringLiteral("Claimant's insurer"));
    A->SetExtraDesc(QStringLiteral("First"));
    B->SetExtraDesc(QStringLiteral("Second"));
    A->SetImportMatch(QStringLiteral("Clt"));
    B->SetImportMatch(QStringLiteral("Ins"));
    A->Merge(B);
    // Descriptions are joined as sentences and the import words with a comma, the separator
    // MatchText splits at, so the merged party is found by the words of both.
    EXPECT_EQ(A->ExtraDesc(), "First.  Second");
    EXPECT_EQ(A->ImportMatch(), "Clt, Ins");
    // The parties pass their positions in the list, the receiver first. Here 1 is merged into 0.
    EXPECT_EQ(Bill.Calls, QStringList{"Merge 0<1"}) << "the party work of every part merges";

    PartyObj Old;
    Old.PartyName = QStringLiteral("Expert");
    Old.ShortCut = 4;
    Old.Exclude = true;
    Old.Enh = 25;
    // There is no counterpart for this property, so it brings two warnings and no error. The
    // converted party still remembers it through KR2Advocacy.
    Old.TreatAsAdvocacy = true;
    QStringList Errors;
    QStringList Warnings;
    TParty P;
    P.ConvertKR2File(Old, Errors, Warnings, true);
    EXPECT_EQ(P.Description(), "Expert");
    EXPECT_EQ(P.ShortCut(), 4);
    EXPECT_TRUE(P.ActuallyExcluded());
    EXPECT_TRUE(P.KR2Advocacy());
    // The single enhancement of the old record arrives as the enhancement of the preparation rate.
    EXPECT_EQ(P.EnhancementR()->ActualValue(rcPreparation), Currency::FromPounds(25));
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Warnings,
              (QStringList{"Warning - Ignoring Treat as Advocacy property for \"Expert\"  - not available in this "
                           "version. Attendances can be recorded within procedural steps at preparation rate.",
                           "Warning - Attendances and Disbursements from the party \"Expert\" which is marked as "
                           "\"Treat as Advocacy\" will be moved to a new procedural step."}));
}
