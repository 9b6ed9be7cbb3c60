/*
 * Checks the reading of typed times into minutes or units and the writing of minutes as text. The
 * reading depends on the options held by the global Karvell object, so the fixture sets the
 * delimiters before each test and puts the old values back afterwards. Messages go to a scripted
 * prompt, where the tests can count and compare them.
 */
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/timeentry.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// The saved values matter because the options outlive a test: without restoring them, a changed
// delimiter would alter how later tests read the same text.
class TimeEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both values must be read before the delimiters are overwritten, or TearDown would
        // restore the test's own setting.
        FSavedDelimiters = Karvell->Options().DateDelimiters();
        FSavedUnits = Karvell->Options().InterpretUnits();
        Karvell->Options().SetDateDelimiters(Q("/.:"));
    }
    void TearDown() override
    {
        Karvell->Options().SetDateDelimiters(FSavedDelimiters);
        Karvell->Options().SetInterpretUnits(FSavedUnits);
    }
    TScriptedPrompt Prompts;

private:
    QString FSavedDelimiters;
    int32_t FSavedUnits = 1;
};

TEST_F(TimeEntry, ReadsEveryNotation)
{
    struct Case { const char* Text; int32_t Rule; int32_t Unit; int32_t Expected; };
    // Rule 0 reads a whole number as hours; a higher rule multiplies it and ignores Unit, so 3
    // with rule 1 and unit 6 stays 3. Two digits after a delimiter are minutes and one digit is
    // tenths of an hour, so 1.30 and 1.5 are both 90. After f the digits are a decimal fraction:
    // f25 is a quarter hour, 15. Such times are divided by Unit: 0.30 with unit 6 gives 30 / 6 =
    // 5.
    const Case Cases[] = {
        {"2", 0, 1, 120},       {"1:30", 0, 1, 90},   {"1.30", 0, 1, 90},
        {"1/30", 0, 1, 90},     {"1.5", 0, 1, 90},    {"1f5", 0, 1, 90},
        {"f25", 0, 1, 15},      {"", 0, 1, 0},        {"  ", 1, 1, 0},
        {"45", 1, 1, 45},       {"5", 6, 1, 30},      {"3", 1, 6, 3},
        {"0.30", 1, 6, 5},      {"1.5", 1, 6, 15},    {"1f5", 1, 6, 15},
        {"1.2.3", 0, 1, 83},    {"1.75", 0, 1, 135},  {".5", 0, 1, 30},
        {"2.", 0, 1, 120},      {"1F01", 0, 1, 61},   {" 12 ", 1, 1, 12},
        {"2147483647", 1, 1, 2147483647},
    };
    for (const Case& C : Cases) {
        // Starting from -1 shows that the call itself wrote the 0 expected for empty text.
        int32_t Value = -1;
        EXPECT_TRUE(TryStrToUnits(Q(C.Text), C.Rule, C.Unit, true, Value)) << C.Text;
        EXPECT_EQ(Value, C.Expected) << C.Text << " rule " << C.Rule << " unit " << C.Unit;
    }
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(TimeEntry, RejectsWithItsMessage)
{
    struct Case { const char* Text; int32_t Rule; const char* Message; };
    // The limit applies to the result, not to the digits typed: 35791395 hours are 2147483700
    // minutes, just above 2147483647. The value quoted in a message has its outer blanks removed.
    const Case Cases[] = {
        {"1.234", 0, "Sorry, you can only enter time or units here.\n\n"
                     "Failed due to incorrect number of decimal places: 3 in value 1.234"},
        {" 1h30 ", 0, "Sorry, you can only enter time or units here.\n\n"
                      "Failed due to incorrect character: \"h\" in value 1h30"},
        {"-5", 1, "Sorry, you can only enter time or units here.\n\n"
                  "Failed due to incorrect character: \"-\" in value -5"},
        // Minutes past a 32-bit count are refused, never wrapped.
        {"2147483648", 1, "Sorry, you can only enter time or units here.\n\n"
                          "The time is too large: 2147483648"},
        {"99999999999999999999", 1, "Sorry, you can only enter time or units here.\n\n"
                                    "The time is too large: 99999999999999999999"},
        {"35791395", 0, "Sorry, you can only enter time or units here.\n\n"
                        "The time is too large: 35791395"},
        {"40000000.30", 0, "Sorry, you can only enter time or units here.\n\n"
                           "The time is too large: 40000000.30"},
        {"99999999f", 0, "Sorry, you can only enter time or units here.\n\n"
                         "The time is too large: 99999999f"},
        {"1000000000", 6, "Sorry, you can only enter time or units here.\n\n"
                          "The time is too large: 1000000000"},
    };
    for (const Case& C : Cases) {
        // Messages pile up in the prompt, so the list is emptied before each call; comparing the
        // whole list then proves that exactly one was shown.
        Prompts.Messages.clear();
        int32_t Value = -1;
        EXPECT_FALSE(TryStrToUnits(Q(C.Text), C.Rule, 1, true, Value)) << C.Text;
        EXPECT_EQ(Value, 0) << C.Text;
        EXPECT_EQ(Prompts.Messages, QStringList{Q(C.Message)}) << C.Text;

        Prompts.Messages.clear();
        // With false as the last argument the same input still gives 0 but shows nothing.
        EXPECT_EQ(StrToUnits(Q(C.Text), C.Rule, 1, false), 0) << C.Text;
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << C.Text;
    }
}

TEST_F(TimeEntry, CommonFormFollowsTheOptions)
{
    // The short form takes its rule from InterpretUnits: under 0 the 3 means hours, 180 minutes,
    // and under 6 it means 3 * 6 = 18.
    Karvell->Options().SetInterpretUnits(0);
    EXPECT_EQ(StrToUnits(Q("3"), false), 180);
    Karvell->Options().SetInterpretUnits(6);
    EXPECT_EQ(StrToUnits(Q("3"), false), 18);
    Karvell->Options().SetDateDelimiters(Q("-"));
    EXPECT_EQ(StrToUnits(Q("1-30"), false), 90);
    // The slash is no longer a delimiter here, so the text is refused. This is the only call in
    // the test that may show messages, hence the count of one.
    EXPECT_EQ(StrToUnits(Q("1/30"), true), 0);
    EXPECT_EQ(Prompts.Messages.size(), 1);
}

TEST(TimeText, MinutesAsText)
{
    EXPECT_EQ(MinutesToHMM(95), Q("1:35"));
    EXPECT_EQ(MinutesToHMM(5), Q("0:05"));
    EXPECT_EQ(MinutesToHMM(0), Q("0:00"));
    EXPECT_EQ(MinutesToHMM(600), Q("10:00"));
    EXPECT_EQ(MinutesToHMM(-1), Q("-"));
    EXPECT_EQ(UnitsToHMM(70), Q("1:10"));

    EXPECT_EQ(MinutesToWords(61), Q("1 hour 1 minute"));
    EXPECT_EQ(MinutesToWords(125), Q("2 hours 5 minutes"));
    // A zero minutes part is left out, but the blank after the hours remains. For 0 in all, the
    // minutes are written so that the text is not empty.
    EXPECT_EQ(MinutesToWords(120), Q("2 hours "));
    EXPECT_EQ(MinutesToWords(60), Q("1 hour "));
    EXPECT_EQ(MinutesToWords(1), Q("1 minute"));
    EXPECT_EQ(MinutesToWords(0), Q("0 minutes"));
    EXPECT_EQ(MinutesToWords(-1), Q("     minutes"));
}

TEST(TimeText, PartsOfTheReading)
{
    EXPECT_EQ(RoundMinutesUp(60.6), 61);
    EXPECT_EQ(RoundMinutesUp(19.98), 20);
    // An exact half is not raised, while .6 and .98 are. This rounding turns 1F01, or 60.6
    // minutes, into 61.
    EXPECT_EQ(RoundMinutesUp(7.5), 7);
    EXPECT_EQ(RoundMinutesUp(0.0), 0);
    EXPECT_EQ(DecimalPlaces(Q("1")), 0);
    EXPECT_EQ(DecimalPlaces(Q("1.")), 0);
    EXPECT_EQ(DecimalPlaces(Q("1.25")), 2);
    // -1 marks a character after the point that is not a digit, which keeps it apart from 0 for no
    // decimals.
    EXPECT_EQ(DecimalPlaces(Q("1.2x")), -1);
    // The same shape of text is read in two ways: 2.05 as 2 hours 5 minutes, 2.5 as two and a half
    // hours.
    EXPECT_EQ(HMMToMinutes(Q("2.05")), 125);
    EXPECT_EQ(TenthsToMinutes(Q("2.5")), 150);
}

} // namespace
