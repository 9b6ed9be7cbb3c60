#include "core/framework/formatpatterns.h"
#include "tests/support/testvalues.h"

#include "core/framework/kroptions.h"
#include "core/framework/helperservices.h"
#include "core/framework/karvell.h"
#include "core/framework/moneyhelpers.h"

#include <gtest/gtest.h>

#include <limits>

// Readable failures.
namespace {

// The export in progress as the money patterns see it.
class TTestExport final : public TExportPatternService
{
public:
    TTestExport(bool Pad, bool WPT) : FPad(Pad), FWPT(WPT)
    {
        FPrevious = InstallExportPatternService(this);
    }
    ~TTestExport() override { InstallExportPatternService(FPrevious); }
    bool PadPoundSigns() override { return FPad; }
    bool RTFDestinationIsWPT() override { return FWPT; }

private:
    bool FPad;
    bool FWPT;
    TExportPatternService* FPrevious = nullptr;
};

struct MoneyCase
{
    const char* Pattern;
    const char* Amount;
    const char16_t* Expected;
};

TEST(FormatMoneyPattern, WorkedExamples)
{
    Karvell->Options().SetRoundingMethod(rmCommon);
    const MoneyCase Cases[] = {
        {"xx.oo", "1234.5", u"1234.50"},
        {"xx.oo", "0.5", u"0.50"},
        {"xx.oo", "0", u""},
        {"", "1234.5", u"1234.50"},          // empty pattern: xx.oo
        {"zxx.oo", "0", u"0.00"},
        {"\u00A3txx.oo", "1234.5", u"\u00A31,234.50"},
        {"(\u00A3txx.oo)", "1234.5", u"(\u00A31,234.50)"},
        {"x.o", "12.5", u"12.5"},
        {"x.o", "12", u"12"},
        {"x.o", "0.75", u".75"},
        {"x.o", "0.05", u".05"},
        {"xx.o%", "17.5", u"17.5%"},
        {"xx.o%", "20", u"20%"},
        {"x.oo", "0.25", u".25"},
        {"xx.o", "3", u"3"},                 // the point before the removed pence goes
        {"xx-o", "3", u"3"},
        {"xx o", "3", u"3"},
        {"xx\u00B7o", "3", u"3"},
        {"xx,o", "3", u"3,"},                // only space, -, ., : and the middle dot go
        {"xx.oo", "-0.5", u"-0.50"},
        {"txx.oo", "-1234.5", u"-1,234.50"},
        {"XX.OO", "2.5", u"2.50"},           // letters in either case
        {"TXX.oo", "1234", u"1,234.00"},
        {"\\x", "5", u"x"},                  // escaped: one x and no amount
        {"\\x", "0", u""},
        {"Nil", "5", u"Nil"},                // literal text only
        {"Nil", "0", u""},
        {"zNil", "0", u"Nil"},
        {"Total", "5", u"al"},               // T and t group thousands, o writes nothing here
        {"xx.o.oo", "3.5", u"3.5.5"},        // shortened pence are kept for later o's
        {"xx.o oo", "3.5", u"3.5 5"},
        {"xx.oo", "1.005", u"1.01"},          // rounded by the option
        {"xx.oo", "0.004", u"0.00"},          // not zero, so shown
        {"\u00A3stxx.oo", "1234.5", u"\u00A31,234.50"}, // no padding without a pad width
    };
    for (const MoneyCase& C : Cases) {
        EXPECT_EQ(FormatMoneyPattern(Money(C.Amount), QString::fromUtf8(C.Pattern), 0),
                  QString::fromUtf16(C.Expected))
            << C.Pattern << " " << C.Amount;
    }
}

// The codes t, s and the pound sign change only the pounds written after
// them, and a pattern edited in place writes by its new text, however many
// figures the old one wrote before.
TEST(FormatMoneyPattern, CodesActOnThePoundsAfterThem)
{
    Karvell->Options().SetRoundingMethod(rmCommon);
    TTestExport Export(true, false);
    struct TCase
    {
        const char16_t* Pattern;
        const char* Amount;
        int Width;
        const char16_t* Expected;
    };
    const TCase Cases[] = {
        {u"xxt.oo", "1234.5", 0, u"1234.50"},
        {u"xx t xx", "1234.5", 0, u"1234  1,234"},
        {u"xx\u00A3s xx", "5", 3, u"5\u00A3 \\enspace \\enspace 5"},
        {u"sxx \u00A3xx", "5", 3, u"5 \u00A3\\enspace \\enspace 5"},
        {u"x o oo", "0.5", 0, u" 5 5"},
        {u"x.o", "-0.5", 0, u"-0.5"},
        {u"xx.oo z", "0", 0, u"0.00 "},
        {u"\\xx", "7", 0, u"x7"},
        {u"xx\\", "7", 0, u"7"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(FormatMoneyPattern(Money(C.Amount), QString::fromUtf16(C.Pattern), C.Width),
                  QString::fromUtf16(C.Expected))
            << QString::fromUtf16(C.Pattern).toStdString() << " " << C.Amount;

    QString Edited = QStringLiteral("xx.oo");
    Edited.detach();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FormatMoneyPattern(Money("1234.5"), Edited, 0), QStringLiteral("1234.50"));
    Edited[0] = QLatin1Char('t');
    EXPECT_EQ(FormatMoneyPattern(Money("1234.5"), Edited, 0), QStringLiteral("1,234.50"));
    EXPECT_FALSE(FormatMoneyPatternShowsZero(Edited));
    Edited[0] = QLatin1Char('z');
    EXPECT_TRUE(FormatMoneyPatternShowsZero(Edited));
    EXPECT_EQ(FormatMoneyPattern(Money("0"), Edited, 0), QStringLiteral(".00"));
}

TEST(FormatMoneyPattern, PaddingOnlyWhenTheBillAsks)
{
    const QString Pattern = QStringLiteral("\u00A3stxx.oo");
    {
        // Headless: the bill's switch is off until a bill is exported.
        EXPECT_EQ(FormatMoneyPattern(Money("1234.5"), Pattern, 8), QStringLiteral("\u00A31,234.50"));
    }
    {
        TTestExport Export(true, false);
        EXPECT_EQ(FormatMoneyPattern(Money("1234.5"), Pattern, 8),
                  QStringLiteral("\u00A3\\enspace \\enspace \\enspace 1,234.50"));
        EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 3),
                  QStringLiteral("\u00A3\\enspace \\enspace 5.00"));
        // The digits already fill the width.
        EXPECT_EQ(FormatMoneyPattern(Money("1234.5"), Pattern, 5), QStringLiteral("\u00A31,234.50"));
        // Spacing or pound sign missing: no padding.
        EXPECT_EQ(FormatMoneyPattern(Money("5"), QStringLiteral("\u00A3xx.oo"), 3), QStringLiteral("\u00A35.00"));
        EXPECT_EQ(FormatMoneyPattern(Money("5"), QStringLiteral("sxx.oo"), 3), QStringLiteral("5.00"));
        // The sign comes before the pound sign pads.
        EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 0), QStringLiteral("\u00A35.00"));
    }
    {
        TTestExport Export(true, true);
        EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 3),
                  QStringLiteral("\u00A3\\~\\~\\~\\~5.00"));
    }
    {
        TTestExport Export(false, true);
        EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 3), QStringLiteral("\u00A35.00"));
    }
}

// A caller skips working out the width where the pattern says it never
// pads: every width must then write the same, with the bill's padding on.
TEST(FormatMoneyPattern, PatternsThatNeverPadWriteTheSameForEveryWidth)
{
    TTestExport Export(true, false);
    struct TCase
    {
        const char16_t* Pattern;
        bool Pads;
    };
    const TCase Cases[] = {
        {u"", false},
        {u"xx.oo", false},
        {u"[xx  oo]", false},
        {u"(\u00A3txx.oo)", false},
        {u"\u00A3xx.oo", false},
        {u"sxx.oo", false},
        {u"Stxx.oo", false},
        {u"\u00A3stxx.oo", true},
        {u"S\u00A3xx.oo", true},
    };
    for (const TCase& C : Cases) {
        const QString Pattern = QString::fromUtf16(C.Pattern);
        EXPECT_EQ(FormatMoneyPatternPads(Pattern), C.Pads) << Pattern.toStdString();
        if (C.Pads)
            continue;
        for (const char* Amount : {"0", "5", "-0.5", "1234.5", "-98765.43"})
            for (const int Width : {1, 3, 9})
                EXPECT_EQ(FormatMoneyPattern(Money(Amount), Pattern, Width),
                          FormatMoneyPattern(Money(Amount), Pattern, 0))
                    << Pattern.toStdString() << " " << Amount << " " << Width;
    }
    // A pattern edited in place answers for its new text.
    QString Edited = QStringLiteral("xx.oo");
    ASSERT_FALSE(FormatMoneyPatternPads(Edited));
    Edited.prepend(QStringLiteral("\u00A3s"));
    EXPECT_TRUE(FormatMoneyPatternPads(Edited));
    Edited.remove(0, 1);
    EXPECT_FALSE(FormatMoneyPatternPads(Edited));
}

// The pattern works out the whole pounds and the pence of the rounded
// amount itself; they must read as the money helpers give them for every
// rounding, sign and size, and at the pence and pound boundaries.
TEST(FormatMoneyPattern, PoundsAndPenceAsTheMoneyHelpersGiveThem)
{
    const int64_t Raws[] = {1, 49, 50, 51, 99, 100, 149, 150, 9949, 9950, 9999, 10000, 10049, 10050,
                            12345678, 99999999, 123456789012345, std::numeric_limits<int64_t>::max() / 1000};
    const struct
    {
        const char* Name;
        TRoundingMethod Method;
    } Roundings[] = {{"common", rmCommon}, {"bankers", rmBankers}, {"unrounded", TRoundingMethod(7)}};
    for (const auto& R : Roundings) {
        Karvell->Options().SetRoundingMethod(R.Method);
        for (const int64_t Magnitude : Raws)
            for (const int64_t Raw : {Magnitude, -Magnitude}) {
                const Currency Amount = Currency::FromRaw(Raw);
                const Currency Rounded = RoundMoney(Amount);
                const bool MinusZero = Rounded < Currency() && Rounded > Currency::FromPounds(-1);
                for (const bool Thousands : {false, true}) {
                    const QString Whole = MinusZero ? QStringLiteral("-0") : MoneyToWholeStr(Amount, Thousands);
                    EXPECT_EQ(FormatMoneyPattern(Amount, Thousands ? QStringLiteral("txx.oo") : QStringLiteral("xx.oo"), 0),
                              Whole + u'.' + PenceDigits(Amount))
                        << R.Name << " " << Raw;
                }
            }
    }
    Karvell->Options().SetRoundingMethod(rmCommon);
}

TEST(FormatNumberPattern, MoneyPatternWithoutEscapesOrPoundSigns)
{
    EXPECT_EQ(FormatNumberPattern(Money("12.5"), QString()), "12.5");
    EXPECT_EQ(FormatNumberPattern(Money("12"), QString()), "12");
    EXPECT_EQ(FormatNumberPattern(Money("17.5"), QStringLiteral("\u00A3xx.oo")), "17.50");
    EXPECT_EQ(FormatNumberPattern(Money("0"), QString()), "");
    TTestExport Export(true, false);
    EXPECT_EQ(FormatNumberPattern(Money("5"), QStringLiteral("\u00A3stxx.oo")), "5.00");
}

struct IntegerCase
{
    const char* Pattern;
    int32_t Number;
    const char* Expected;
};

TEST(FormatIntegerPattern, WorkedExamples)
{
    const IntegerCase Cases[] = {
        {"o", 0, ""},
        {"zo", 0, "0"},
        {"Zo", 0, "0"},
        {"", 12, "12"},
        {"o", -3, ""},
        {"sso", 7, "07"},
        {"Ssso", 7, "007"},
        {"so", 123, "123"},
        {"a", 28, "ab"},
        {"A", 1, "A"},
        {"A", 27, "AA"},
        {"aA", 27, "A"},
        {"Aa", 27, "a"},
        {"aA", 53, "aa"},
        {"I", 14, "XIV"},
        {"i", 1994, "mcmxciv"},
        {"W", 21, "Twenty one"},
        {"w", 21, "twenty one"},
        {"w", 100, "100"},
        {"W", 7, "Seven"},
        {"w", 13, "thirteen"},
        {"w", 40, "forty"},
        {"Wo", 5, "Five"},       // the rest after a word form is ignored
        {"o\\.", 3, "3."},
        {"\\(o", 3, "3"},        // literal text before a placeholder is replaced
        {"Item o", 3, "3"},      // other characters are ignored
    };
    for (const IntegerCase& C : Cases) {
        EXPECT_EQ(FormatIntegerPattern(C.Number, QString::fromLatin1(C.Pattern)), QString::fromLatin1(C.Expected))
            << C.Pattern << " " << C.Number;
    }
}

TEST(FormatIntegerPattern, LettersAndNumerals)
{
    EXPECT_EQ(NumberToLetters(1, true), "a");
    EXPECT_EQ(NumberToLetters(26, true), "z");
    EXPECT_EQ(NumberToLetters(52, true), "az");
    EXPECT_EQ(NumberToLetters(53, true), "ba");
    EXPECT_EQ(NumberToLetters(702, false), "ZZ");
    EXPECT_EQ(NumberToLetters(703, false), "AAA");
    EXPECT_EQ(NumberToLetters52(26, true), "z");
    EXPECT_EQ(NumberToLetters52(52, true), "Z");
    EXPECT_EQ(NumberToLetters52(104, true), "aZ");
    EXPECT_EQ(NumberToLetters52(105, true), "ba");
    EXPECT_EQ(NumberToLetters52(53, false), "AA");
    EXPECT_EQ(NumberToLetters52(104, false), "Az");
    EXPECT_EQ(ToRoman(3999, false), "MMMCMXCIX");
    EXPECT_EQ(ToRoman(4000, false), "MMMM");
    EXPECT_EQ(ToRoman(0, false), "");
    EXPECT_EQ(ToRoman(65536, false), "");
    EXPECT_EQ(NumberToWords(0, true), "");
    EXPECT_EQ(NumberToWords(10, true), "Ten");
    EXPECT_EQ(NumberToWords(99, false), "ninety nine");
}

struct MinutesCase
{
    const char* Pattern;
    int32_t Minutes;
    const char* Expected;
};

TEST(FormatMinutesPattern, WorkedExamples)
{
    const MinutesCase Cases[] = {
        {"H:MM", 95, "1:35"},
        {"H:MM", 5, "0:05"},
        {"H:MM", 0, ""},
        {"", 95, "1:35"},
        {"zH:MM", 0, "0:00"},
        {"HH:MM", 95, "01:35"},
        {"hhhh_mmmm", 95, "1 hour 35 minutes"},
        {"hhhh_mmmm", 30, "30 minutes"},
        {"hhhh_mmmm", 120, "2 hours"},
        {"hhhh_mmmm", 61, "1 hour 1 minute"},
        {"hhhh_mmmm", 1, "1 minute"},
        {"hhhhh_mmmmm", 61, "1 hour 1 minute"}, // runs above 4 count as 4
        {"hhhhmmmm", 95, "1 hour35 minutes"},   // no spacing without "_"
        {"hhh_mmm", 95, "1h 35m"},
        {"hhh_mmm", 120, "2h"},
        {"h.ff", 95, "1.58"},
        {"hh,ff", 95, "01,58"},
        {"hh.ff", 630, "10.50"},                // no leading zero from 10 hours
        {"hhhh.ff", 90, "1.50 hours"},
        {"ff", 95, "0.58"},
        {"ff", 30, "0.50"},
        {"f", 90, "0.5"},
        {"h\"hrs\"", 120, "2hrs"},
        {"H 'and' MM", 95, "1 and 35"},
        {"HH:MM", 600000, "10000:00"},
    };
    for (const MinutesCase& C : Cases) {
        EXPECT_EQ(FormatMinutesPattern(C.Minutes, QString::fromLatin1(C.Pattern)), QString::fromLatin1(C.Expected))
            << C.Pattern << " " << C.Minutes;
    }
    for (const char* Pattern : {"H:MM", "hhhh_mmmm", "zh.ff", ""})
        EXPECT_EQ(FormatMinutesPattern(-1, QString::fromLatin1(Pattern)), "ERROR") << Pattern;
}

// The texts of times are kept per thread by time and pattern: asked in turn
// for times that share a place among the kept ones, for one time in
// several patterns, and for a pattern whose text changes between calls,
// each answer is the pattern's own.
TEST(FormatMinutesPattern, KeptTextsAnswerOnlyTheirOwnTimeAndPattern)
{
    QString Changing = QStringLiteral("H:MM");
    for (int Pass = 0; Pass < 2; ++Pass) {
        for (int Minutes : {95, 95 + 256, 95 + 512, 65}) {
            const QString Colon = QString::number(Minutes / 60) + u':'
                                  + QStringLiteral("%1").arg(Minutes % 60, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(FormatMinutesPattern(Minutes, QStringLiteral("H:MM")), Colon) << Minutes;
            EXPECT_EQ(FormatMinutesPattern(Minutes, QStringLiteral("hhh_mmm")),
                      QString::number(Minutes / 60) + QStringLiteral("h ") + QString::number(Minutes % 60) + u'm')
                << Minutes;
            Changing = QStringLiteral("H:MM");
            EXPECT_EQ(FormatMinutesPattern(Minutes, Changing), Colon) << Minutes;
            Changing[1] = u'.';
            EXPECT_EQ(FormatMinutesPattern(Minutes, Changing), QString(Colon).replace(u':', u'.')) << Minutes;
        }
    }
}

// A money pattern is read once and its reading kept with a few others:
// each pattern keeps its own answer however many others come between, and
// a pattern whose text changes where it is stored is read afresh.
TEST(FormatMoneyPattern, KeptReadingsAnswerOnlyTheirOwnPattern)
{
    Karvell->Options().SetRoundingMethod(rmCommon);
    const MoneyCase Cases[] = {
        {"xx.oo", "1234.5", u"1234.50"},     {"", "1234.5", u"1234.50"},
        {"x.o", "0.75", u".75"},             {"xx.o", "3", u"3"},
        {"\u00A3txx.oo", "1234.5", u"\u00A31,234.50"},
        {"txx.oo", "-0.5", u"-0.50"},        {"zxx.oo", "0", u"0.00"},
        {"xx.oo", "0", u""},                 {"x\\x.oo", "7", u"7x.00"},
        {"xx.oox", "12", u"12.0012"},        {"(x)", "12.5", u"(12)"},
        {"oo.xx", "3.25", u"25.3"},
    };
    for (int Pass = 0; Pass < 3; ++Pass)
        for (size_t i = 0; i < std::size(Cases); ++i) {
            // Forwards, backwards and every other case in turn.
            const size_t n = std::size(Cases);
            const MoneyCase& C = Cases[Pass == 0 ? i : Pass == 1 ? n - 1 - i : (i * 5) % n];
            EXPECT_EQ(FormatMoneyPattern(Money(C.Amount), QString::fromUtf8(C.Pattern), 0),
                      QString::fromUtf16(C.Expected))
                << C.Pattern << " " << C.Amount << " pass " << Pass;
        }
    // Edited in place, and raw data written over by its owner.
    QString Changing = QStringLiteral("xx.oo");
    Changing.detach();
    EXPECT_EQ(FormatMoneyPattern(Money("12.5"), Changing, 0), u"12.50");
    Changing[2] = u'-';
    EXPECT_EQ(FormatMoneyPattern(Money("12.5"), Changing, 0), u"12-50");
    char16_t Raw[] = u"xx.oo";
    const QString Over = QString::fromRawData(reinterpret_cast<const QChar*>(Raw), 5);
    EXPECT_EQ(FormatMoneyPattern(Money("12.5"), Over, 0), u"12.50");
    Raw[2] = u':';
    EXPECT_EQ(FormatMoneyPattern(Money("12.5"), Over, 0), u"12:50");
}

// The texts made for figures are kept: each figure answers its own text
// however many others share its place, under the rounding the options
// choose at the time and the padding the export asks for at the time.
TEST(FormatMoneyPattern, KeptTextsAnswerOnlyTheirOwnFigure)
{
    Karvell->Options().SetRoundingMethod(rmCommon);
    // More figures than are kept, twice over in two orders and two patterns.
    for (int Pass = 0; Pass < 2; ++Pass)
        for (int64_t i = 0; i < 5000; ++i) {
            const int64_t Pence = Pass == 0 ? 100 + i * 7 : 100 + (4999 - i) * 7;
            const Currency Amount = Currency::FromPence(Pence);
            const QString Plain = QString::number(Pence / 100) + u'.'
                                  + QStringLiteral("%1").arg(Pence % 100, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(FormatMoneyPattern(Amount, QStringLiteral("xx.oo"), 0), Plain) << Pence;
            EXPECT_EQ(FormatMoneyPattern(Amount, QStringLiteral("(xx.oo)"), 0), u'(' + Plain + u')') << Pence;
        }
    // The same figures under each rounding in turn, and back again.
    const char* Figures[] = {"1.005", "1.015", "2.125", "-0.005", "12.3449", "7"};
    for (int Pass = 0; Pass < 2; ++Pass)
        for (TRoundingMethod Method : {rmCommon, rmBankers}) {
            Karvell->Options().SetRoundingMethod(Method);
            for (const char* F : Figures)
                EXPECT_EQ(FormatMoneyPattern(Money(F), QStringLiteral("xx.oo"), 0), RoundedMoneyToStr(Money(F)))
                    << F << " rounding " << int(Method);
        }
    Karvell->Options().SetRoundingMethod(rmCommon);
    // The same figure, pattern and width while the export's padding changes.
    const QString Pattern = QStringLiteral("\u00A3sxx.oo");
    for (int Pass = 0; Pass < 2; ++Pass) {
        EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 3), QStringLiteral("\u00A35.00"));
        {
            TTestExport Export(true, false);
            EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 3), QStringLiteral("\u00A3\\enspace \\enspace 5.00"));
            EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 2), QStringLiteral("\u00A3\\enspace 5.00"));
        }
        {
            TTestExport Export(true, true);
            EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 3), QStringLiteral("\u00A3\\~\\~\\~\\~5.00"));
        }
        {
            TTestExport Export(false, true);
            EXPECT_EQ(FormatMoneyPattern(Money("5"), Pattern, 3), QStringLiteral("\u00A35.00"));
        }
    }
}

// Every figure a caller keeps, or edits, stays as it was written, and each
// new figure is whole whether it is longer or shorter than the last.
TEST(FormatMoneyPattern, FiguresKeptByTheirCallersStayAsWritten)
{
    Karvell->Options().SetRoundingMethod(rmCommon);
    const QString Pattern = QStringLiteral("\u00A3txx.oo");
    const char* const Amounts[] = {"1234567.89", "5", "12.5", "100000", "0.07", "98765.43"};
    const char16_t* const Written[] = {u"\u00A31,234,567.89", u"\u00A35.00", u"\u00A312.50",
                                       u"\u00A3100,000.00", u"\u00A30.07", u"\u00A398,765.43"};
    QStringList Kept;
    for (int Pass = 0; Pass < 2; ++Pass)
        for (size_t i = 0; i < std::size(Amounts); ++i) {
            const QString Figure = FormatMoneyPattern(Money(Amounts[i]), Pattern, 0);
            ASSERT_EQ(Figure, QString::fromUtf16(Written[i])) << Amounts[i] << " pass " << Pass;
            // Every other figure is kept; the others are let go at once.
            if (i % 2 == 0)
                Kept.append(Figure);
        }
    Kept[0].append(u'!');
    const QString Next = FormatMoneyPattern(Money("3"), Pattern, 0);
    EXPECT_EQ(Next, u"\u00A33.00");
    EXPECT_EQ(Kept, QStringList({QString::fromUtf16(Written[0]) + u'!', QString::fromUtf16(Written[2]),
                                 QString::fromUtf16(Written[4]), QString::fromUtf16(Written[0]),
                                 QString::fromUtf16(Written[2]), QString::fromUtf16(Written[4])}));
}

// Whether a pattern pads its pounds follows a raw-data pattern written over
// in place.
TEST(FormatMoneyPattern, PaddingFollowsARawPatternWrittenOver)
{
    char16_t Raw[] = u"xxx.oo";
    const QString Over = QString::fromRawData(reinterpret_cast<const QChar*>(Raw), 6);
    EXPECT_FALSE(FormatMoneyPatternPads(Over));
    EXPECT_FALSE(FormatMoneyPatternPads(Over));
    Raw[0] = u'\u00A3';
    Raw[1] = u's';
    EXPECT_TRUE(FormatMoneyPatternPads(Over));
    Raw[1] = u'x';
    EXPECT_FALSE(FormatMoneyPatternPads(Over));
}

// A money pattern whose text outgrows the room kept on the stack goes on
// in full, also where the pence drop a separator.
TEST(FormatMoneyPattern, LongPatternsAreWrittenWhole)
{
    // No pattern letters among the words: they are written as they stand.
    const QString Words = QStringLiteral("Bill paid in full, weekly hire charged, final balance unpaid. ");
    EXPECT_EQ(FormatMoneyPattern(Money("1234.5"), Words + QStringLiteral("\u00A3txx.oo"), 0),
              Words + QStringLiteral("\u00A31,234.50"));
    EXPECT_EQ(FormatMoneyPattern(Money("12"), Words + Words + QStringLiteral("x.o"), 0), Words + Words + QStringLiteral("12"));
    {
        TTestExport Export(true, false);
        EXPECT_EQ(FormatMoneyPattern(Money("5"), Words + QStringLiteral("\u00A3sxx.oo"), 30),
                  Words + QStringLiteral("\u00A3") + QStringLiteral("\\enspace ").repeated(29) + QStringLiteral("5.00"));
    }
}

// Dates format themselves; the pattern goes through unchanged.
struct TFakeDate
{
    QString FormatDate(const QString& Pattern) const { return QStringLiteral("<") + Pattern + QStringLiteral(">"); }
};

TEST(FormatDatePattern, HandsThePatternToTheDate)
{
    EXPECT_EQ(FormatDatePattern(TFakeDate(), QStringLiteral("dd/mm/yy")), "<dd/mm/yy>");
}

// Numbers padded in place, as dates and times write their fields.
TEST(AppendPaddedNumber, PadsToTheWidthAndNeverCuts)
{
    struct Case
    {
        int32_t Number;
        int Width;
        const char* Expected;
    };
    const Case Cases[] = {
        {0, 0, "0"},      {0, 2, "00"},       {7, 1, "7"},         {7, 2, "07"},
        {12, 1, "12"},    {2026, 2, "2026"},  {26, 4, "0026"},     {2147483647, 4, "2147483647"},
    };
    for (const Case& C : Cases) {
        QString Text = QStringLiteral("at ");
        AppendPaddedNumber(Text, C.Number, C.Width);
        EXPECT_EQ(Text, QStringLiteral("at ") + QString::fromLatin1(C.Expected)) << C.Number << " " << C.Width;
    }
}

} // namespace
