// The spelling check of a whole case file with the British English
// dictionary and a scripted user: its reports, Cancel, the offer to go on
// from a word left for editing, and one undo for every change it made.

#include "windows/case/tests/casefixture.h"
#include "windows/case/spellcheckform.h"
#include "core/framework/spelling/speller.h"
#include "tests/support/transfertesting.h"

#include <QtCore/QTemporaryDir>

#include <deque>

namespace {

class Spelling : public CaseWindowTest
{
public:
    void SetUp() override
    {
        CaseWindowTest::SetUp();
        Speller = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(), Dir.filePath(Q("user.dic")));
        ASSERT_TRUE(Speller) << "the en_GB dictionary is missing";
        Scans.Checker().SetSpeller(Speller.get());
        Scans.Checker().SetAsk([this](const TSpellQuestion& Question) {
            Asked << Question;
            if (Replies.empty())
                return TSpellReply{TSpellAction::Ignore, QString()};
            TSpellReply R = Replies.front();
            Replies.pop_front();
            return R;
        });
    }

    TPart* Part() const { return PartAt(0); }
    TAttendance* AddDoc(const char* Text) { return CaseWindowTest::AddDoc(0, Text); }

    QTemporaryDir Dir;
    std::unique_ptr<THunspellSpeller> Speller;
    QList<TSpellQuestion> Asked;
    std::deque<TSpellReply> Replies;
};

TEST_F(Spelling, ChangeStoresTheSuggestionAndOneUndoReversesIt)
{
    TAttendance* Doc = AddDoc("Letter to recieve papers");
    kr::UserEdits().Clear();
    const QByteArray Before = kr::test::WriteBody(*Cur.Bill());
    Replies.push_back({TSpellAction::Change, Q("receive")});
    H.ScanEngine().CheckSpelling();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_EQ(Asked[0].Word, Q("recieve"));
    EXPECT_TRUE(Asked[0].Suggestions.contains(Q("receive")));
    EXPECT_EQ(Doc->Description(), Q("Letter to receive papers"));
    ASSERT_FALSE(Prompts.Messages.isEmpty());
    EXPECT_TRUE(Prompts.Messages.last().startsWith(Q("Spelling check complete. ")));
    EXPECT_TRUE(Prompts.Messages.last().endsWith(Q(" words checked.")));
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Before);
}

TEST_F(Spelling, CancelEndsTheCheck)
{
    AddDoc("recieve one");
    AddDoc("recieve two");
    Replies.push_back({TSpellAction::Cancel, QString()});
    H.ScanEngine().CheckSpelling();
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_EQ(Prompts.Messages.last(), Q("Spelling check cancelled."));
}

TEST_F(Spelling, AWordLeftForEditingIsOfferedToContinueUntilAnotherFileOpens)
{
    AddDoc("recieve one");
    AddDoc("recieve two");
    Replies.push_back({TSpellAction::Edit, QString()});
    H.ScanEngine().CheckSpelling();
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(H.ScanEngine().CheckState, scsFound);
    Prompts.Script({TPromptAnswer::Yes});
    Replies.push_back({TSpellAction::Ignore, QString()});
    H.ScanEngine().CheckSpelling();
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0], Q("Do you want to continue the SpellCheck from the previous point?"));
    // Going on from the word left: the second text is the next asked about.
    EXPECT_EQ(Asked.last().Text, Q("recieve two"));

    // A word ignored stays ignored in its place; a new text is asked about.
    AddDoc("recieve three");
    Replies.push_back({TSpellAction::Edit, QString()});
    H.ScanEngine().CheckSpelling();
    EXPECT_EQ(Asked.last().Text, Q("recieve three"));
    EXPECT_EQ(H.ScanEngine().CheckState, scsFound);
    H.ScanEngine().FileChanged();
    H.ScanEngine().CheckSpelling();
    EXPECT_EQ(Prompts.Questions.size(), 1);
}

} // namespace
