// Word splitting, and the Hunspell checker with the British dictionary: what
// it accepts, what it suggests, and the user's own words kept in a file.
#include "core/framework/spelling/speller.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Speller, SplitsWordsWithTheirStartsAndSkipsCodesAndNumbers)
{
    const auto Words = TSpeller::SplitWords(QStringLiteral("Perusing client's 3rd letter re ABC, 12:30 ¶ don’t"));
    QStringList Texts;
    QList<int> Starts;
    for (const auto& W : Words) {
        Texts << W.Text;
        Starts << W.Start;
    }
    EXPECT_EQ(Texts, (QStringList{"Perusing", "client's", "letter", "re", "don’t"}));
    EXPECT_EQ(Starts, (QList<int>{0, 9, 22, 29, 45}));
}

TEST(Speller, BritishDictionaryAcceptsSuggestsAndKeepsAddedWords)
{
    QTemporaryDir Dir;
    const QString UserFile = Dir.filePath(QStringLiteral("settings/Spelling Words.txt"));
    auto Speller = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(), UserFile);
    ASSERT_TRUE(Speller);
    EXPECT_TRUE(Speller->Accept(QStringLiteral("colour")));
    EXPECT_TRUE(Speller->Accept(QStringLiteral("don’t")));
    EXPECT_FALSE(Speller->Accept(QStringLiteral("atendance")));
    EXPECT_TRUE(Speller->Suggestions(QStringLiteral("atendance")).contains(QStringLiteral("attendance")));

    EXPECT_FALSE(Speller->Accept(QStringLiteral("Karvellish")));
    Speller->IgnoreAll(QStringLiteral("Karvellish"));
    EXPECT_TRUE(Speller->Accept(QStringLiteral("Karvellish")));
    Speller->Ignore(QStringLiteral("Brevanish"), 7);
    EXPECT_TRUE(Speller->Accept(QStringLiteral("Brevanish"), 7));
    EXPECT_FALSE(Speller->Accept(QStringLiteral("Brevanish"), 8));
    EXPECT_FALSE(Speller->Accept(QStringLiteral("Brevanish")));

    Speller->AddWord(QStringLiteral("draftsmanship's"));
    Speller->AddWord(QStringLiteral("Brevanese"));
    EXPECT_TRUE(Speller->Accept(QStringLiteral("Brevanese")));
    auto Again = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(), UserFile);
    ASSERT_TRUE(Again);
    EXPECT_TRUE(Again->Accept(QStringLiteral("Brevanese")));
    EXPECT_FALSE(Again->Accept(QStringLiteral("Karvellish")));
}

TEST(Speller, MissingDictionaryGivesNoChecker)
{
    QTemporaryDir Dir;
    EXPECT_FALSE(THunspellSpeller::Open(Dir.path(), QString()));
}

} // namespace
