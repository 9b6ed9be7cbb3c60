// The spelling check of a whole case file with the British English
// dictionary and a scripted user: its reports, Cancel, the offer to go on
// from a word left for editing, and one undo for every change it made.

#include "windows/case/tests/casefixture.h"
#include "windows/case/spellcheckform.h"
#include "core/framework/spelling/speller.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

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


// The dialog itself answered by clicking its buttons.
class SpellingDialog : public Spelling
{
public:
    void SetUp() override
    {
        Spelling::SetUp();
        Scans.Checker().SetAsk(nullptr);
    }
    // Each dialog the check opens gets the next button clicked; the word
    // it asked about is recorded. A suggestion named after "=" is picked
    // from the list first ("ChangeBtn=receive").
    void Answer(QStringList Buttons)
    {
        if (Buttons.isEmpty())
            return;
        kr::test::WhenShown<TSpellCheckForm>([this, Buttons](TSpellCheckForm& Form) mutable {
            const QStringList Parts = Buttons.takeFirst().split(u'=');
            Words << Form.findChild<QLabel*>(Q("WordLabel"))->text();
            if (Parts.size() > 1) {
                auto* List = Form.findChild<QListWidget*>(Q("Suggestions"));
                const QList<QListWidgetItem*> Found = List->findItems(Parts[1], Qt::MatchExactly);
                ASSERT_FALSE(Found.isEmpty()) << Parts[1].toStdString();
                List->setCurrentItem(Found.first());
                EXPECT_EQ(Form.findChild<QLineEdit*>(Q("ChangeTo"))->text(), Parts[1]);
            }
            Answer(Buttons);
            QTest::mouseClick(Form.findChild<QPushButton*>(Parts[0]), Qt::LeftButton);
        });
    }
    QStringList Words;
};

TEST_F(SpellingDialog, EachButtonDoesItsPart)
{
    struct Case
    {
        const char* Buttons;
        int Asked;
        const char* First;  // the first text afterwards
        const char* Second; // the second
        const char* Message;
    };
    const Case Cases[] = {
        {"IgnoreBtn IgnoreBtn", 2, "recieve one", "recieve two", "complete"},
        {"IgnoreAllBtn", 1, "recieve one", "recieve two", "complete"},
        {"AddBtn", 1, "recieve one", "recieve two", "complete"},
        {"ChangeBtn=receive IgnoreBtn", 2, "receive one", "recieve two",
         "complete"},
        {"ChangeAllBtn=receive", 1, "receive one", "receive two", "complete"},
        {"CancelBtn", 1, "recieve one", "recieve two", "Spelling check cancelled."},
        {"EditBtn", 1, "recieve one", "recieve two", nullptr},
    };
    int Run = 0;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Buttons);
        ++Run;
        Cur.NewFile();
        Cur.Bill()->Parts()->Add(nullptr, -1);
        Cur.SetPart(PartAt(0));
        H.ScanEngine().FileChanged();
        // A new speller each time: Add and Ignore All last for a session.
        Speller = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(),
                                         Dir.filePath(QStringLiteral("user%1.dic").arg(Run)));
        ASSERT_TRUE(Speller);
        Scans.Checker().SetSpeller(Speller.get());
        TAttendance* One = AddDoc("recieve one");
        TAttendance* Two = AddDoc("recieve two");
        Prompts.Messages.clear();
        Words.clear();
        Answer(QString::fromLatin1(C.Buttons).split(u' '));
        H.ScanEngine().CheckSpelling();
        EXPECT_EQ(Words.size(), C.Asked);
        for (const QString& W : Words)
            EXPECT_EQ(W, Q("Not in dictionary: recieve"));
        EXPECT_EQ(One->Description(), Q(C.First));
        EXPECT_EQ(Two->Description(), Q(C.Second));
        if (C.Message) {
            ASSERT_FALSE(Prompts.Messages.isEmpty());
            // Every word of the file is counted, the two asked about too.
            const QString Expected = Q(C.Message) == Q("complete")
                                         ? QStringLiteral("Spelling check complete. %1 words checked.")
                                               .arg(Scans.Checker().WordsChecked())
                                         : Q(C.Message);
            EXPECT_GE(Scans.Checker().WordsChecked(), C.Asked);
            EXPECT_EQ(Prompts.Messages.last().toStdString(), Expected.toStdString());
        } else {
            // Left for editing where it stands.
            EXPECT_TRUE(Prompts.Messages.isEmpty());
            EXPECT_EQ(H.ScanEngine().CheckState, scsFound);
        }
    }
}

} // namespace
