// The spelling check of a whole case file with the British English
// dictionary and a scripted user: its reports, Cancel, the offer to go on
// from a word left for editing, and one undo for every change it made.

#include "windows/case/searchform.h"
#include "windows/case/spellcheckform.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/spelling/speller.h"
#include "core/work/attendance.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

QString Q(const char* Text)
{
    return QString::fromUtf8(Text);
}

class Spelling : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        RegisterUserEditClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        H.Install();
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        Cur.Bill()->Parts()->Add(nullptr, -1);
        Cur.Bill()->Parts()->SetCurrentItemIndex(0);
        Cur.SetPart(Part());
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
    void TearDown() override
    {
        H.Uninstall();
        InstallCurrent(Previous);
    }

    TPart* Part() const { return static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0)); }
    TAttendance* AddDoc(const char* Text)
    {
        auto* Doc = static_cast<TAttendance*>(Part()->Documents()->Add(nullptr, -1));
        Doc->SetDescription(Q(Text));
        return Doc;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
    TCaseScanWindows Scans{H};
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
