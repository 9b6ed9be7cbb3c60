// Word splitting, and the Hunspell checker with the British dictionary: what
// it accepts, what it suggests, and the user's own words kept in a file; a
// checker opened on a thread of its own answering once it is open.
#include "core/framework/spelling/speller.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

namespace {

// Starts count the QString's UTF-16 units from the beginning of the text, so a skipped piece still
// moves the words after it: "3rd" takes 18 to 20 and "letter" starts at 22, and the ¶ at 43 counts
// as one.
TEST(Speller, SplitsWordsWithTheirStartsAndSkipsCodesAndNumbers)
{
    const auto Words = TSpeller::SplitWords(QStringLiteral("Perusing client's 3rd letter re ABC, 12:30 ¶ don’t"));
    QStringList Texts;
    QList<int> Starts;
    for (const auto& W : Words) {
        Texts << W.Text;
        Starts << W.Start;
    }
    // "3rd" and "12:30" hold digits and "ABC" is all capitals, so none of them comes back as a
    // word. The straight and the curly apostrophe both stay inside their word.
    EXPECT_EQ(Texts, (QStringList{"Perusing", "client's", "letter", "re", "don’t"}));
    EXPECT_EQ(Starts, (QList<int>{0, 9, 22, 29, 45}));
}

TEST(Speller, BritishDictionaryAcceptsSuggestsAndKeepsAddedWords)
{
    QTemporaryDir Dir;
    // The settings folder is not there in a fresh temporary folder, so the words can be read back
    // below only if the speller makes it.
    const QString UserFile = Dir.filePath(QStringLiteral("settings/Spelling Words.txt"));
    auto Speller = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(), UserFile);
    // Stops here when the machine has no British dictionary installed, as the lines below go
    // through the pointer.
    ASSERT_TRUE(Speller);
    EXPECT_TRUE(Speller->Accept(QStringLiteral("colour")));
    EXPECT_TRUE(Speller->Accept(QStringLiteral("don’t")));
    EXPECT_FALSE(Speller->Accept(QStringLiteral("atendance")));
    EXPECT_TRUE(Speller->Suggestions(QStringLiteral("atendance")).contains(QStringLiteral("attendance")));

    EXPECT_FALSE(Speller->Accept(QStringLiteral("Karvellish")));
    // Three reaches of a word are told apart from here on: IgnoreAll holds for this speller
    // wherever the word stands, Ignore holds for the number given with it, and AddWord also goes
    // to the file.
    Speller->IgnoreAll(QStringLiteral("Karvellish"));
    EXPECT_TRUE(Speller->Accept(QStringLiteral("Karvellish")));
    Speller->Ignore(QStringLiteral("Brevanish"), 7);
    EXPECT_TRUE(Speller->Accept(QStringLiteral("Brevanish"), 7));
    // Ignored under 7, the word is still wrong under 8 and when asked without a number.
    EXPECT_FALSE(Speller->Accept(QStringLiteral("Brevanish"), 8));
    EXPECT_FALSE(Speller->Accept(QStringLiteral("Brevanish")));

    Speller->AddWord(QStringLiteral("draftsmanship's"));
    Speller->AddWord(QStringLiteral("Brevanese"));
    EXPECT_TRUE(Speller->Accept(QStringLiteral("Brevanese")));
    // The first speller is still open, so the second finds the word only if AddWord wrote it to
    // the file at once and did not leave it for the destructor.
    auto Again = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(), UserFile);
    ASSERT_TRUE(Again);
    EXPECT_TRUE(Again->Accept(QStringLiteral("Brevanese")));
    // Ignoring lasts as long as the speller; it must not reach the user's file.
    EXPECT_FALSE(Again->Accept(QStringLiteral("Karvellish")));
}

TEST(Speller, MissingDictionaryGivesNoChecker)
{
    QTemporaryDir Dir;
    // A folder without a dictionary gives a null pointer, not a checker that would call every word
    // wrong.
    EXPECT_FALSE(THunspellSpeller::Open(Dir.path(), QString()));
}

// A word list standing for a dictionary; the words added are recorded.
class TWordList final : public TSpeller
{
public:
    explicit TWordList(QStringList Words) : FWords(std::move(Words)) {}
    // The question mark shows that a suggestion came from this list and not from the wrapper
    // around it.
    QStringList Suggestions(const QString& Word) const override { return {Word + QStringLiteral("?")}; }
    void AddWord(const QString& Word) override { FWords << Word; }
    QStringList FWords;

protected:
    // Accept is inherited from TSpeller and comes down to this for a word that is not ignored. The
    // comparison is exact, case included.
    bool Known(const QString& Word) const override { return FWords.contains(Word); }
};

TEST(BackgroundSpeller, OpensWithoutKeepingItsMakerWaitingThenAnswersThroughWhatItOpened)
{
    std::promise<void> Release;
    // Shared because the lambda captures it by copy, and a plain std::future can only be moved.
    std::shared_future<void> Released = Release.get_future().share();
    // Written on the opening thread and first read after Accept has waited for the opening, so the
    // two do not race. It is declared before Speller because the lambda holds a reference to it.
    TWordList* List = nullptr;
    // The opening cannot finish before it has been started: a start that
    // waited for it would never return.
    TBackgroundSpeller Speller([Released, &List]() -> std::unique_ptr<TSpeller> {
        Released.wait();
        auto Made = std::make_unique<TWordList>(QStringList{QStringLiteral("colour")});
        List = Made.get();
        return Made;
    });
    EXPECT_FALSE(Speller.Started());
    Speller.Start();
    // A second start must be harmless: another opening would make a second list.
    Speller.Start();
    // True while the opening is still held at Released.wait(): started does not mean open.
    EXPECT_TRUE(Speller.Started());
    Release.set_value();
    EXPECT_TRUE(Speller.Accept(QStringLiteral("colour"))) << "the first question waits for the opening";
    ASSERT_EQ(Speller.Opened(), List);
    EXPECT_FALSE(Speller.Accept(QStringLiteral("color")));
    EXPECT_EQ(Speller.Suggestions(QStringLiteral("color")), QStringList{QStringLiteral("color?")});
    Speller.AddWord(QStringLiteral("Brevanese"));
    EXPECT_TRUE(List->FWords.contains(QStringLiteral("Brevanese"))) << "added to the opened speller's list";
    EXPECT_TRUE(Speller.Accept(QStringLiteral("Brevanese")));
    // Ignored words are the shared speller's, whoever asks.
    Speller.IgnoreAll(QStringLiteral("Karvellish"));
    EXPECT_TRUE(Speller.Accept(QStringLiteral("Karvellish")));
    // The ignored word stays with the wrapper and is not passed on, unlike the added word above,
    // which went into the opened list.
    EXPECT_FALSE(List->Accept(QStringLiteral("Karvellish")));
}

// Never started, the first question opens it.
TEST(BackgroundSpeller, NothingOpenedAcceptsEveryWordAndSuggestsNone)
{
    int Openings = 0;
    TBackgroundSpeller Speller([&Openings] {
        ++Openings;
        return std::unique_ptr<TSpeller>();
    });
    // With no checker behind it every word passes, so a missing dictionary does not mark a whole
    // text as misspelt.
    EXPECT_TRUE(Speller.Accept(QStringLiteral("colr")));
    EXPECT_EQ(Openings, 1);
    EXPECT_EQ(Speller.Opened(), nullptr);
    EXPECT_TRUE(Speller.Accept(QStringLiteral("atendance")));
    EXPECT_TRUE(Speller.Suggestions(QStringLiteral("atendance")).isEmpty());
    // Adding a word with nothing opened must do no harm, and the count below shows that an opening
    // that gave nothing is not tried again.
    Speller.AddWord(QStringLiteral("atendance"));
    EXPECT_EQ(Openings, 1);
}

} // namespace
