// Version-2 settings: the INI reader (sections and keys without regard to
// case, the first repeat counting, quotes, numbers that are not numbers)
// and the settings read from it with their defaults.

#include "core/casefile/kr2settings.h"
#include "core/framework/kroptions.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The text goes in as raw bytes up to its terminator, so bytes above 7F reach the reader undecoded
// and its own decoding is tested.
kr::TIniFile Ini(const char* Text)
{
    return kr::TIniFile(QByteArrayView(Text));
}

} // namespace

TEST(KR2Settings, IniReaderLikeTheProfileFunctions)
{
    // The pound sign's literal is split before the 5 because a hex escape takes in all the hex
    // digits that follow; unsplit, the compiler would read \xa35 as one character.
    const kr::TIniFile F = Ini("; comment\r\n"
                               "top=ignored\r\n"
                               "[General]\r\n"
                               "  AutoSaveTime = 5 \r\n"
                               "autosavetime=7\r\n"
                               "Name=\"Smith & Co\"\r\n"
                               "Bad=12x\r\n"
                               "Empty=\r\n"
                               "Rate=17.5\r\n"
                               "Comma=0,5\r\n"
                               "no equals sign\r\n"
                               "[general]\r\n"
                               "Late=1\r\n"
                               "[Caf\xe9]\r\n"
                               "K=\xa3" "5\r\n");
    // Spaces around key and value are dropped, and the later autosavetime=7 loses to the first
    // entry, 5.
    EXPECT_EQ(F.ReadInteger("GENERAL", "AutoSaveTime", 15), 5);
    EXPECT_EQ(F.ReadInteger("General", "Late", 0), 1); // a repeated section continues it
    EXPECT_EQ(F.ReadString("General", "Name", ""), QStringLiteral("Smith & Co"));
    // The value must be a number as a whole: 12x gives the default 3, not 12.
    EXPECT_EQ(F.ReadInteger("General", "Bad", 3), 3);
    EXPECT_EQ(F.ReadInteger("General", "Empty", 4), 4);
    // An empty value counts as present for text, so the default "x" is not used, while the number
    // read above falls back to 4.
    EXPECT_EQ(F.ReadString("General", "Empty", "x"), QString());
    EXPECT_EQ(F.ReadInteger("General", "Missing", 9), 9);
    EXPECT_EQ(F.ReadInteger("Nowhere", "AutoSaveTime", 9), 9);
    EXPECT_DOUBLE_EQ(F.ReadFloat("General", "Rate", 0), 17.5);
    EXPECT_DOUBLE_EQ(F.ReadFloat("General", "Comma", 0), 0.5);
    EXPECT_DOUBLE_EQ(F.ReadFloat("General", "Bad", 2.5), 2.5);
    EXPECT_TRUE(F.ReadBool("General", "AutoSaveTime", false));
    EXPECT_FALSE(F.SectionExists("top"));
    EXPECT_EQ(F.ReadString(QStringLiteral("Café"), "K", ""), QStringLiteral("£5"));
}

TEST(KR2Settings, ExamplesAndDefaults)
{
    struct Case
    {
        const char* Ini;
        // Each case checks only the fields its text touches, plus defaults where they matter. The
        // lambdas capture nothing, so the table can be built once and run in a loop.
        std::function<void(const TKR2Settings&)> Check;
    };
    const Case Cases[] = {
        {"[General]\nAutoSaveTime=5\n",
         [](const TKR2Settings& S) {
             EXPECT_EQ(S.AutosaveTime, 5);
             EXPECT_TRUE(S.LockFiles);
             EXPECT_EQ(S.MRUCount, 10);
             EXPECT_EQ(S.DefaultVATRate, Currency::FromPounds(20));
             EXPECT_EQ(S.DraftsmansFirm, QStringLiteral("<Your Firm Name>"));
             // The setting is held at a hundred times the file's figure, as the next case shows:
             // 0.5 becomes 50. Without a key the result is 45.
             EXPECT_EQ(S.mileageRate, Currency::FromPounds(45));
         }},
        {"[ExportDefs]\nMileageRate=0.5\n", [](const TKR2Settings& S) { EXPECT_EQ(S.mileageRate, Currency::FromPounds(50)); }},
        {"[General]\nDefaultVATRate=17.5\n",
         [](const TKR2Settings& S) { EXPECT_EQ(S.DefaultVATRate, Currency::FromDouble(17.5)); }},
        {"[Sounds]\nBeepTextInDate=0\n",
         [](const TKR2Settings& S) {
             EXPECT_FALSE(S.BeepTextInDate);
             EXPECT_FALSE(S.PreventTextInDate);
         }},
        {"[Personal]\nDraftsmanMinFee=12.34565\nDraftsmanVAT=0\n",
         [](const TKR2Settings& S) {
             // 12.34565 times 10000 is 123456.5, and the expected raw value is 123456, not 123457.
             EXPECT_EQ(S.DraftsmansMinFee, Currency::FromRaw(123456));
             EXPECT_FALSE(S.DraftsmanVAT);
         }},
        {"[General]\nUnits=abc\nDateWindow=30\n",
         [](const TKR2Settings& S) {
             EXPECT_EQ(S.InterpretUnits, 1);
             EXPECT_EQ(S.DateWindow, 30);
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Ini);
        C.Check(ReadKR2Settings(Ini(C.Ini)));
    }
}

TEST(KR2Settings, ImportIntoTheOptions)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("kvd.ini"));
    TkrOptions Options;
    // Set beforehand so that an import which wrote anything despite the missing file would show.
    Options.SetDateWindow(7);
    EXPECT_FALSE(ImportKR2Settings(Options, Path).has_value());
    EXPECT_EQ(Options.DateWindow(), 7); // a missing file changes nothing

    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write("[General]\r\nDateWindow=60\r\nUnits=0\r\nDefaultVATRate=17.5\r\n");
    // Closing flushes the text to disk; the import opens the file by its path and would otherwise
    // possibly find it empty.
    F.close();
    const auto S = ImportKR2Settings(Options, Path);
    ASSERT_TRUE(S.has_value());
    EXPECT_EQ(Options.DateWindow(), 60);
    EXPECT_EQ(Options.InterpretUnits(), 0);
    EXPECT_EQ(Options.DefaultVATRate(), Currency::FromDouble(17.5));
    // The returned settings are complete: a key that the file lacks still carries its default,
    // here 15.
    EXPECT_EQ(S->AutosaveTime, 15);
}

TEST(KR2Settings, ProfileNamesThatLeaveTheFolderAreRefused)
{
    const kr::TIniFile F = Ini("[General]\nDefaultProfile=1\n"
                               "[Profiles]\n0=Office\n1=Home PC\n2=../../etc/passwd\n3=sub/name\n4=a\\b\n5=\n6=x..y\n");
    QStringList Refused;
    EXPECT_EQ(kr::KR2ProfileNames(F, &Refused), (QStringList{"Office", "Home PC"}));
    // Entries 2 to 6 are refused: a path upwards, a slash, a backslash, an empty name, and two
    // dots in a row even without a separator. A plain space, as in "Home PC", is allowed.
    EXPECT_EQ(Refused.size(), 5);
    // The second argument is the number of profiles, so index 1 is valid among two but not with
    // one, where the result is -1, as for a negative index.
    EXPECT_EQ(kr::KR2DefaultProfile(F, 2), 1);
    EXPECT_EQ(kr::KR2DefaultProfile(F, 1), -1);
    EXPECT_EQ(kr::KR2DefaultProfile(Ini("[General]\nDefaultProfile=-3\n"), 5), -1);
}
