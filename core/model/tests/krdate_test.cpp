// Dates: typed text into entries, inference of missing months and years,
// the warnings, queries, text forms, merging and persistence.

#include "core/framework/kroptions.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/dateparse.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "core/model/work.h"
#include "core/model/workhub.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/taggedform.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>
#include <tuple>
#include <QDate>

#include <gtest/gtest.h>

namespace {

// A fixed "now": 15 June 2024, noon.
class TFixedClock final : public TDateServices
{
public:
    // Installs itself as the date services on construction and keeps the one it displaced, which
    // the destructor puts back. Because each clock restores what it found, nested clocks must be
    // destroyed in the reverse order of their creation, as scoped objects are.
    TFixedClock() { FPrevious = InstallDateServices(this); }
    ~TFixedClock() override { InstallDateServices(FPrevious); }
    // The added 0.5 is noon, as a day count keeps the time of day in its fraction. Tests that
    // compare with Now() therefore see the half day, while those that look at day, month and year
    // see 15/6/2024.
    double Now() const override { return kr::EncodeDate(2024, 6, 15) + 0.5; }

private:
    TDateServices* FPrevious = nullptr;
};

// Stands in for the audio engine while it lives and restores the previous one afterwards. It makes
// no sound itself, so a test can tell a warning by sound from a warning by question.
class TCountingAudio final : public TKRAudioEngine
{
public:
    TCountingAudio() { FPrevious = InstallAudioEngine(this); }
    ~TCountingAudio() override { InstallAudioEngine(FPrevious); }
    // Adds one for the date warning sound and nothing for other sound types, so an unrelated sound
    // does not disturb the count.
    void Play(TkrSoundType Type) override { Played += Type == cstTextInDate; }
    int Played = 0;

private:
    TKRAudioEngine* FPrevious = nullptr;
};

// Owners as the case file, a part and an attendance answer a date.
class TTestFile final : public TKRWork, public TDateOwner
{
public:
    // FLast is given this object as its owner. A date whose owner is this file reads its missing
    // parts from FLast and updates it when text is entered, so FLast carries state from one typed
    // date to the next.
    explicit TTestFile(TGridObject* Parent = nullptr) : TKRWork(Parent), FLast(this, true) {}
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestFile, TKRWork>("TFile"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TkrDate* LastDate() override { return &FLast; }

private:
    TkrDate FLast;
};

class TTestPart final : public TKRWork, public TDateOwner
{
public:
    // Both dates have the part itself as owner, so the part must outlive them, which membership
    // ensures. A work object created with this part as its parent has its own dates checked
    // against Start and End.
    explicit TTestPart(TGridObject* Parent = nullptr) : TKRWork(Parent), Start(this, true), End(this, true) {}
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestPart, TKRWork>("TPart"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    const TkrDate* PartStartDate() const override { return &Start; }
    const TkrDate* PartEndDate() const override { return &End; }
    TkrDate Start;
    TkrDate End;
};

class TTestAttendance final : public TKRWork, public TDateOwner
{
public:
    // The parent is required here, unlike in the other two owners, because the span check finds
    // the part's dates through it.
    explicit TTestAttendance(TGridObject* Parent) : TKRWork(Parent), Date(this, true) {}
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<TTestAttendance, TKRWork>("TAttendance");
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    // Stands in for the real order check: a date is in order when its earliest day is NotBefore or
    // later. With NotBefore at 10/3/2019, 5/3/2019 is out of order and 15/3/2019 is not. The
    // default of 0 accepts every count from day zero on.
    bool DateIsChronological(double Earliest) override { return Earliest >= NotBefore; }
    double NotBefore = 0;
    TkrDate Date;
};

// "<leading>" then "F" for a full entry, then day/month/year; entries
// joined by ";".
QString Describe(const TkrDate& Date)
{
    // A blank date has no entries and gives an empty string, which differs from an entry that
    // holds nothing, written "<>0/0/0". The F depends on the entry's day count being above 0, so
    // an entry with a day, month and year but no count shows without it.
    QStringList Parts;
    for (int i = 0; i < Date.Count(); ++i) {
        const TDateItem* E = Date.Item(i);
        Parts << QStringLiteral("<%1>%2%3/%4/%5")
                     .arg(E->LeadingText(), E->Date() > 0 ? QStringLiteral("F") : QString())
                     .arg(E->Day())
                     .arg(E->Month())
                     .arg(E->Year());
    }
    return Parts.join(QLatin1Char(';'));
}

// Gives the whole day count, without a time of day, so that expected values can be compared
// exactly with sort dates and span ends.
double Day(int Y, int M, int D)
{
    return kr::EncodeDate(Y, M, D);
}

// Builds an entry without going through the parser, so the date gets no raw text and no inference
// or warning runs. Day or month may be 0 for a partial entry, but Full needs a real calendar day
// because the count is encoded from the same three numbers. The list takes ownership; the returned
// pointer is for further changes while the date keeps the entry.
TDateItem* AddEntry(TkrDate& Date, int D, int M, int Y, const QString& Leading, bool Full)
{
    auto Item = std::make_unique<TDateItem>(nullptr);
    Item->SetDay(D);
    Item->SetMonth(M);
    Item->SetYear(Y);
    Item->SetLeadingText(Leading);
    if (Full)
        Item->SetDate(kr::EncodeDate(Y, M, D));
    return Date.Dates()->Append(std::move(Item));
}

class Dates : public ::testing::Test
{
protected:
    // Runs before each test of this fixture, so the registration is repeated many times within one
    // process. App is declared before Clock, so the clock is installed after the application is
    // built and removed before it is destroyed.
    void SetUp() override { RegisterModelClasses(); }
    TTestKarvell App;
    TFixedClock Clock;
};

} // namespace

TEST_F(Dates, TypedTextBecomesEntries)
{
    struct Case
    {
        const char* Text;
        bool YearFirst;
        const char* Entries;
    };
    // A day past the end of its month becomes the first of the next month, however far past:
    // 30/2/2019 gives 1/3/2019, not 2/3/2019. In "28 - 3/4/2019" the 28 borrows from the date
    // after it; 28 April would fall after 3 April, so it becomes 28 March. Text that cannot be
    // read as a date, such as "13/2019", is kept whole as the leading text of one entry with
    // zeros. A trailing entry such as "<  >0/0/0" holds the blanks left where month and year words
    // were taken out.
    const Case Cases[] = {
        {"12/3/19", false, "<>F12/3/2019"},
        {"12.3.2019", false, "<>F12/3/2019"},
        {"2019", false, "<>0/0/2019"},
        {"2200", false, "<2200>0/0/0"},
        {"March 2019", false, "<>0/3/2019;< >0/0/0"},
        {"3/2019", true, "<>0/3/2019"},
        {"3/2019", false, "<3/2019>0/0/0"},
        {"0/3/2019", false, "<>0/3/2019"},
        {"/3/2019", false, "<>0/3/2019"},
        {"12/0/2019", false, "<>12/0/2019"},
        {"31/4/2019", false, "<>F1/5/2019"},
        {"30/2/2019", false, "<>F1/3/2019"},
        {"31/12/2019", false, "<>F31/12/2019"},
        {"32nd December 2019", false, "<>F1/1/2020;<  >0/0/0"},
        {"32/12/2019", false, "<32/12/2019>0/0/0"},
        {"28 - 3/4/2019", false, "<>F28/3/2019;< - >F3/4/2019"},
        {"1st - 3rd March 2019", false, "<>F1/3/2019;< - >F3/3/2019;<  >0/0/0"},
        {"Monday 12th March 2019", false, "<Monday >F12/3/2019;<  >0/0/0"},
        {"12 March 2019", false, "<>F12/3/2019;<  >0/0/0"},
        {"3/3/2019, 5/3/2019", false, "<>F3/3/2019;<, >F5/3/2019"},
        {"Spring 2019", false, "<Spring 2019>0/0/0"},
        {"12", false, "<12>0/0/0"},
        {"13/2019", false, "<13/2019>0/0/0"},
        {"99999/1/2019", false, "<99999/1/2019>0/0/0"},
    };
    for (const Case& C : Cases) {
        // A new date for each case, without an owner and with no previous date passed, so nothing
        // can be borrowed from the case before.
        TkrDate Date(nullptr, true);
        EXPECT_TRUE(Date.SetDateStr(QString::fromUtf8(C.Text), nullptr, C.YearFirst)) << C.Text;
        EXPECT_EQ(Describe(Date), QString::fromUtf8(C.Entries)) << C.Text;
    }

    TkrDate Dotted(nullptr, true);
    Dotted.SetDateStr(QStringLiteral("12.3.2019"));
    // The raw text is kept with slashes in place of the dots, so it is not character for character
    // what was typed.
    EXPECT_EQ(Dotted.RawValue(), QStringLiteral("12/3/2019"));
    EXPECT_TRUE(Dotted.IsValidDateTime());
    // With a single full entry, both sort dates are that entry's day.
    EXPECT_EQ(Dotted.SortDate(), Day(2019, 3, 12));
    EXPECT_EQ(Dotted.SortDate2(), Day(2019, 3, 12));
}

TEST_F(Dates, MissingMonthAndYearComeFromNeighbouringDates)
{
    struct Case
    {
        const char* Text;
        const char* Previous;
        int Window;
        const char* Entries;
    };
    // A lone day takes the month of the previous date, or the next month if that would put it
    // earlier: 12 after 20/3/2019 becomes 12/4/2019, but after 10/3/2019 it stays in March. For a
    // missing year the window decides. 3/1/2019 lies 351 days before 20/12/2019, which is outside
    // a window of 90, so the year moves on to 2020; a window of 365 takes in those 351 days and
    // the year stays 2019. With a blank previous date the text stays text.
    const Case Cases[] = {
        {"12", "20/3/2019", 90, "<>F12/4/2019"},
        {"12", "10/3/2019", 90, "<>F12/3/2019"},
        {"3/1", "20/12/2019", 90, "<>F3/1/2020"},
        {"3/1", "20/12/2019", 365, "<>F3/1/2019"},
        {"15", "20/12/2019", 90, "<>F15/1/2020"}, // December rolls into January
        {"12", "", 90, "<12>0/0/0"},
    };
    for (const Case& C : Cases) {
        App.Options().SetDateWindow(C.Window);
        TkrDate Previous(nullptr, true);
        Previous.SetDateStr(QString::fromUtf8(C.Previous));
        TkrDate Date(nullptr, true);
        Date.SetDateStr(QString::fromUtf8(C.Text), &Previous, false);
        EXPECT_EQ(Describe(Date), QString::fromUtf8(C.Entries)) << C.Text << " after " << C.Previous;
    }

    // The last date entered in the file is the last source.
    TTestFile File;
    // No previous date is passed below, so the owner is the one source left. Entering First fills
    // the file's last date, Second borrows March from it and rolls to 12/4/2019, and the file's
    // last date then follows Second.
    TkrDate First(&File, true);
    First.SetDateStr(QStringLiteral("20/3/2019"));
    EXPECT_TRUE(File.LastDate()->IsSameDate(First));
    TkrDate Second(&File, true);
    Second.SetDateStr(QStringLiteral("12"));
    EXPECT_EQ(Describe(Second), QStringLiteral("<>F12/4/2019"));
    EXPECT_EQ(Describe(*File.LastDate()), QStringLiteral("<>F12/4/2019"));
}

TEST_F(Dates, RangesPartialAndTextDatesAnswerTheirSpans)
{
    TkrDate Blank(nullptr, true);
    EXPECT_TRUE(Blank.IsBlankDate());
    EXPECT_TRUE(Blank.IsEmptyDate());
    EXPECT_EQ(Blank.EarliestDate(), 0);
    // A date without any day has an open span, from day zero to a fixed far end, 28/2/2068. The
    // same end comes back below for text without a day.
    EXPECT_EQ(Blank.LatestDate(), 61421);
    EXPECT_EQ(kr::EncodeDate(2068, 2, 28), 61421);
    EXPECT_TRUE(Blank.DateStr().isEmpty());
    EXPECT_TRUE(Blank.XLSXDate().isEmpty());
    // A blank date has no day to compare, so here the third argument is the answer.
    EXPECT_TRUE(Blank.IsInRange(1, 2, true, false));
    EXPECT_FALSE(Blank.IsInRange(1, 2, false, false));
    EXPECT_EQ(Blank.FlexcelDate().CellKind, TDateCellValue::Empty);

    TkrDate Spring(nullptr, true);
    Spring.SetDateStr(QStringLiteral("Spring 2019"));
    // Blank means no entries at all, empty means no entry with a day. "Spring 2019" has an entry
    // with text alone, so it is empty but not blank.
    EXPECT_FALSE(Spring.IsBlankDate());
    EXPECT_TRUE(Spring.IsEmptyDate());
    EXPECT_EQ(Spring.DateStr(), QStringLiteral("Spring 2019"));
    EXPECT_EQ(Spring.DateStr2(), QStringLiteral("Spring 2019//"));
    EXPECT_EQ(Spring.LatestDate(), 61421);

    struct Span
    {
        int Y, M;
        double Earliest, Latest;
    };
    // An entry with month and year but no day spans the whole month, and the end follows leap
    // years: February ends on the 28th in 2019 and on the 29th in 2020.
    for (const Span& S : {Span{2019, 2, Day(2019, 2, 1), Day(2019, 2, 28)},
                          Span{2020, 2, Day(2020, 2, 1), Day(2020, 2, 29)}}) {
        TkrDate Month(nullptr, true);
        AddEntry(Month, 0, S.M, S.Y, QString(), false);
        EXPECT_EQ(Month.EarliestDate(), S.Earliest) << S.Y;
        EXPECT_EQ(Month.LatestDate(), S.Latest) << S.Y;
    }
    TkrDate Months(nullptr, true);
    AddEntry(Months, 0, 3, 2019, QString(), false);
    AddEntry(Months, 0, 5, 2019, QStringLiteral(" - "), false);
    // The span runs from the first day of the earliest month to the last day of the latest one,
    // here 1/3/2019 to 31/5/2019. A range check needs the whole span inside, so a period starting
    // on 1 April refuses it although April and May fit.
    EXPECT_EQ(Months.EarliestDate(), Day(2019, 3, 1));
    EXPECT_EQ(Months.LatestDate(), Day(2019, 5, 31));
    EXPECT_TRUE(Months.IsInRange(Day(2019, 1, 1), Day(2019, 12, 31), false, false));
    EXPECT_FALSE(Months.IsInRange(Day(2019, 4, 1), Day(2019, 12, 31), false, false));
    // A missing day is written as two blanks, which keeps the width of a padded day.
    EXPECT_EQ(Months.DateStr(), QStringLiteral("  /03/2019 -   /05/2019"));

    TkrDate Range(nullptr, true);
    Range.SetDateStr(QStringLiteral("28/2/2019 - 3/3/2019"));
    ASSERT_EQ(Range.Count(), 2);
    EXPECT_EQ(Range.Item(1)->LeadingText(), QStringLiteral(" - "));
    // The range mark belongs to the leading text of the second entry, so it is the entry that ends
    // the range that answers true.
    EXPECT_TRUE(Range.Item(1)->IsDateRange());
    EXPECT_FALSE(Range.Item(0)->IsDateRange());
    EXPECT_FALSE(Range.IsValidDateTime());
    // A date of two entries is not one valid day, so the spreadsheet form falls back to the
    // ordinary text instead of an ISO time.
    EXPECT_EQ(Range.XLSXDate(), Range.DateStr());
    EXPECT_EQ(Range.DateStr(), QStringLiteral("28/02/2019 - 03/03/2019"));
    // Later compares the end of the span and earlier its start. The range 28/2 to 3/3 is therefore
    // both later than 2/3, by its end, and earlier than 1/3, by its start.
    EXPECT_TRUE(Range.IsLaterThan(Day(2019, 3, 2)));
    EXPECT_TRUE(Range.IsEarlierThan(Day(2019, 3, 1)));

    TkrDate Single(nullptr, true);
    Single.SetDateStr(QStringLiteral("5/3/2019"));
    EXPECT_TRUE(Single.IsValidDateTime());
    EXPECT_EQ(Single.FlexcelDate().CellKind, TDateCellValue::DateNumber);
    EXPECT_EQ(Single.FlexcelDate().Number, Day(2019, 3, 5));
    // The text forms differ in padding: the compact form pads month and day to two digits, the
    // slashed XML form pads neither, and the spreadsheet form adds a midnight time.
    EXPECT_EQ(Single.XMLDate(), QStringLiteral("20190305"));
    EXPECT_EQ(Single.XMLDateStr(), QStringLiteral("5/3/2019"));
    EXPECT_EQ(Single.XLSXDate(), QStringLiteral("2019-03-05T00:00:00"));
    EXPECT_EQ(Single.DateStrYMD(), QStringLiteral("2019-03-05"));
    EXPECT_EQ(Single.RawDate(), 43529);

    // A date without a day today's date stands in (the injected clock).
    EXPECT_EQ(Spring.XMLDateStr(), QStringLiteral("15/6/2024"));
    // The argument is the sort date for a date without a day. -1 asks for the current moment
    // instead, including its half day, while 100 is taken as it stands.
    Spring.CalculateSortDate(-1);
    EXPECT_EQ(Spring.SortDate(), Clock.Now());
    Spring.CalculateSortDate(100);
    EXPECT_EQ(Spring.SortDate(), 100);

    TDateItem Year(nullptr);
    // Two-digit years turn at 70: 70 gives 2070 and 71 gives 1971. A year already in four digits
    // is left alone.
    for (const auto& [Value, Four] : {std::pair{70, "2070"}, std::pair{71, "1971"}, std::pair{2019, "2019"}}) {
        Year.SetYear(Value);
        EXPECT_EQ(Year.YearStr4(), QString::fromLatin1(Four)) << Value;
    }
}

TEST_F(Dates, RangeMarksAreADashOrTheWordTo)
{
    // "to" counts in either case but must be a word by itself: "October", " into " and "Total "
    // contain the letters and are still not range marks.
    const std::pair<const char*, bool> Cases[] = {
        {" - ", true}, {"-", true}, {" to ", true}, {"To ", true}, {" TO", true}, {"October", false},
        {" into ", false}, {"Total ", false}, {", ", false}, {"", false},
    };
    for (const auto& [Text, Range] : Cases)
        EXPECT_EQ(kr::IsRangeText(QString::fromLatin1(Text)), Range) << Text;

    // A leading text such as " into " does not make a range, so a date that
    // falls between the two entries is kept when merged.
    TkrDate Target(nullptr, true);
    // Were this a range from 3/3 to 10/3, merging 5/3 would change nothing, since the day would
    // already be covered. As " into " marks no range, 5/3 goes in as its own entry with ", "
    // before it, and the later entry keeps its leading text.
    AddEntry(Target, 3, 3, 2019, QString(), true);
    AddEntry(Target, 10, 3, 2019, QStringLiteral(" into "), true);
    TkrDate Source(nullptr, true);
    Source.SetDateStr(QStringLiteral("5/3/2019"));
    Target.Merge(&Source);
    EXPECT_EQ(Describe(Target), QStringLiteral("<>F3/3/2019;<, >F5/3/2019;< into >F10/3/2019"));
}

TEST_F(Dates, FormatDateAndTheDatePatterns)
{
    TkrDate Date(nullptr, true);
    Date.SetDateStr(QStringLiteral("21/3/2019"));
    EXPECT_EQ(Date.FormatDate(QStringLiteral("DDD MMMM YYYY")), QStringLiteral("21st March 2019"));

    TDateItem Partial(nullptr);
    Partial.SetMonth(3);
    Partial.SetYear(2019);
    // A part of the pattern without a value leaves blanks rather than closing up, so the missing
    // day gives five spaces before "March".
    EXPECT_EQ(Partial.FormatDate(QStringLiteral("DDD MMMM YYYY"), {}), QStringLiteral("     March 2019"));
    TDateItem YearOnly(nullptr);
    YearOnly.SetYear(2019);
    YearOnly.SetLeadingText(QStringLiteral("in "));
    // With an empty pattern the leading text is still written, and nothing follows it.
    EXPECT_EQ(YearOnly.FormatDate(QString(), {}), QStringLiteral("in "));

    TkrDate Two(nullptr, true);
    Two.SetDateStr(QStringLiteral("3/3/2019, 5/3/2019"));
    // Without brackets the two entries give a single "March 2019". A pattern in square brackets is
    // written for each entry, with the second entry's leading text ", " between the two.
    EXPECT_EQ(Two.FormatDate(QStringLiteral("MMMM YYYY")), QStringLiteral("March 2019"));
    EXPECT_EQ(Two.FormatDate(QStringLiteral("[dd/mm/yy]")), QStringLiteral("03/03/19, 05/03/19"));

    TkrDate Fifth(nullptr, true);
    Fifth.SetDateStr(QStringLiteral("5/3/2019"));
    // The number of letters picks the form: d is the plain day, dd the padded one, ddd the
    // ordinal, and dddd the whole date in words. Text in quotes is copied without its quotes.
    const std::pair<const char*, const char*> Patterns[] = {
        {"dd/mm/yy", "05/03/19"},       {"d/m/yy", "5/3/19"},       {"dd/mm/yyyy", "05/03/2019"},
        {"ddd mmmm yyyy", "5th March 2019"}, {"ddd mmmm", "5th March"}, {"yyyy", "2019"},
        {"mmm \"of\" yyyy", "Mar of 2019"},  {"dddd", "05 March 2019"},
    };
    for (const auto& [Pattern, Text] : Patterns)
        EXPECT_EQ(FormatDatePattern(Fifth, QString::fromLatin1(Pattern)), QString::fromLatin1(Text)) << Pattern;

    // A long leading text and a long pattern are written whole.
    const QString Long = QStringLiteral("about the time of the long hearing that the court listed for the whole "
                                        "of the week beginning ");
    TDateItem Led(nullptr);
    Led.SetDay(5);
    Led.SetMonth(3);
    Led.SetYear(2019);
    Led.SetLeadingText(Long);
    EXPECT_EQ(Led.FormatDate(QStringLiteral("dd/mm/yy"), {}), Long + QStringLiteral("05/03/19"));
    EXPECT_EQ(FormatDatePattern(Fifth, QStringLiteral("dddd 'and once more' dddd 'and again' dddd")),
              QStringLiteral("05 March 2019 and once more 05 March 2019 and again 05 March 2019"));
}

TEST_F(Dates, ShortDatesAreDayMonthAndFourDigitYear)
{
    const std::tuple<int, int, int, const char*> Cases[] = {
        {2019, 3, 5, "05/03/2019"}, {2068, 12, 31, "31/12/2068"}, {999, 1, 1, "01/01/0999"}, {1900, 1, 1, "01/01/1900"},
    };
    // The added 0.75 is six in the evening. It must not reach the text or push the date to the
    // next day. Years below 1000 are padded to four digits, so 999 gives "0999".
    for (const auto& [Y, M, D, Text] : Cases)
        EXPECT_EQ(kr::ShortDateText(kr::EncodeDate(Y, M, D) + 0.75), QString::fromLatin1(Text)) << Text;
}

// A date's text added to the end of another is the text it answers alone,
// whatever its entries: typed, partial, ranged, led by text, far off.
TEST_F(Dates, AppendedDateTextIsTheDateText)
{
    std::vector<std::unique_ptr<TkrDate>> Cases;
    for (const char* Typed : {"", "5/3/2019", "28/2/2019 - 3/3/2019", "Spring 2019", "to 4/7/2021"}) {
        Cases.push_back(std::make_unique<TkrDate>(nullptr, true));
        Cases.back()->SetDateStr(QString::fromLatin1(Typed));
    }
    Cases.push_back(std::make_unique<TkrDate>(nullptr, true));
    AddEntry(*Cases.back(), 0, 3, 2019, QStringLiteral("c. "), false);
    AddEntry(*Cases.back(), 9, 4, 2019, QStringLiteral(" and "), true);
    Cases.push_back(std::make_unique<TkrDate>(nullptr, true));
    // A count of 5.0e6 lies far beyond 31/12/9999, which is day 2958465, so both ways of writing
    // the text have to agree on a year of more than four digits as well.
    AddEntry(*Cases.back(), 1, 1, 2019, QString(), false)->SetDate(5.0e6);
    for (const auto& D : Cases) {
        // Starting from "(" shows that the text is added at the end: a method that replaced its
        // argument would lose the bracket.
        QString Text = QStringLiteral("(");
        D->AppendDateStr(Text);
        EXPECT_EQ(Text, QStringLiteral("(") + D->DateStr()) << D->DateStr().toStdString();
    }
}

TEST_F(Dates, MergingInsertsExtendsAndSkips)
{
    // Gives a new date for each call, because a merge changes its target and can empty its source.
    auto Range = [] {
        auto Date = std::make_unique<TkrDate>(nullptr, true);
        Date->SetDateStr(QStringLiteral("2/3/2019 - 5/3/2019"));
        return Date;
    };
    struct Case
    {
        const char* Merged;
        const char* Entries;
    };
    // The target runs from 2/3 to 5/3. An earlier day goes in front, and the old first entry,
    // which had no leading text, gets ", ". 6/3 is the day right after the end, so it moves the
    // end; 4/3 is inside and is dropped. 9/3 leaves a gap and is appended. The range 7/3 to 9/3
    // also leaves a gap, as 6/3 is missing, so both its entries are added with their own " - ".
    const Case Cases[] = {
        {"1/3/2019", "<>F1/3/2019;<, >F2/3/2019;< - >F5/3/2019"},
        {"6/3/2019", "<>F2/3/2019;< - >F6/3/2019"},
        {"4/3/2019", "<>F2/3/2019;< - >F5/3/2019"},
        {"9/3/2019", "<>F2/3/2019;< - >F5/3/2019;<, >F9/3/2019"},
        {"7/3/2019 - 9/3/2019", "<>F2/3/2019;< - >F5/3/2019;<, >F7/3/2019;< - >F9/3/2019"},
    };
    for (const Case& C : Cases) {
        auto Target = Range();
        TkrDate Source(nullptr, true);
        Source.SetDateStr(QString::fromUtf8(C.Merged));
        Target->Merge(&Source);
        EXPECT_EQ(Describe(*Target), QString::fromUtf8(C.Entries)) << C.Merged;
        // The raw text described the date before the merge, so it is cleared. The source is left
        // blank even when its day was dropped as already covered.
        EXPECT_TRUE(Target->RawValue().isEmpty()) << C.Merged;
        EXPECT_TRUE(Source.IsBlankDate()) << C.Merged;
    }

    // Into a blank date: a copy without the raw text. The same raw text:
    // nothing.
    TkrDate Blank(nullptr, true);
    auto Source = Range();
    Blank.Merge(Source.get());
    // Merging into a blank date leaves the source filled, unlike a merge into a date with entries;
    // otherwise this comparison would be against a blank date.
    EXPECT_TRUE(Blank.IsSameDate(*Source));
    EXPECT_TRUE(Blank.RawValue().isEmpty());
    auto Same = Range();
    auto Other = Range();
    Same->Merge(Other.get());
    EXPECT_EQ(Same->Count(), 2);
    // When both raw texts are equal the merge stops early, so the other date keeps its two entries
    // instead of being emptied.
    EXPECT_EQ(Other->Count(), 2);
}

TEST_F(Dates, WarningsAskAndARefusalLeavesTheDateAsItWas)
{
    TScriptedPrompt Prompts;
    TCountingAudio Audio;
    TkrDate Date(nullptr, true);
    Date.SetDateStr(QStringLiteral("2019"));
    // The entry's id and the sort date are noted so that the test can show that a refusal keeps
    // the very same entry, not a new one with equal numbers.
    const uint32_t Id = Date.Item(0)->krID();
    const double Sort = Date.SortDate();

    App.Options().SetBeepNotCompleteDate(true);
    // One No is enough for the whole text. "March 2019" makes two incomplete entries, but the
    // refusal of the first ends the entry, so no question about the second follows.
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(Date.SetDateStr(QStringLiteral("March 2019")));
    ASSERT_EQ(Prompts.Questions.size(), 1); // the old text is not asked about again
    EXPECT_TRUE(Prompts.Questions[0].startsWith(QStringLiteral("The date you have entered is not a whole date.")));
    EXPECT_TRUE(Prompts.Questions[0].endsWith(
        QStringLiteral("?\r\n\r\n(You can disable this warning in Options > Local Settings > Dates)")));
    EXPECT_EQ(Describe(Date), QStringLiteral("<>0/0/2019"));
    EXPECT_EQ(Date.Item(0)->krID(), Id);
    EXPECT_EQ(Date.RawValue(), QStringLiteral("2019"));
    EXPECT_EQ(Date.SortDate(), Sort);
    EXPECT_EQ(Audio.Played, 0);

    // The same text again: no question at all.
    EXPECT_TRUE(Date.SetDateStr(QStringLiteral("2019")));
    EXPECT_EQ(Prompts.Questions.size(), 1);

    // Yes to both incomplete entries (the month and the trailing space).
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes});
    EXPECT_TRUE(Date.SetDateStr(QStringLiteral("March 2019")));
    EXPECT_EQ(Prompts.Questions.size(), 3);
    EXPECT_EQ(Describe(Date), QStringLiteral("<>0/3/2019;< >0/0/0"));

    // A sound alone accepts; both sound and ask.
    App.Options().SetDateWarning(dwBeep);
    EXPECT_TRUE(Date.SetDateStr(QStringLiteral("2018")));
    EXPECT_EQ(Audio.Played, 1);
    EXPECT_EQ(Prompts.Questions.size(), 3);
    App.Options().SetDateWarning(dwBoth);
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(Date.SetDateStr(QStringLiteral("2017")));
    EXPECT_EQ(Audio.Played, 2);
    EXPECT_EQ(Prompts.Questions.size(), 4);
    EXPECT_EQ(Describe(Date), QStringLiteral("<>0/0/2018"));

    // Loading and undo never ask.
    App.Options().SetDateWarning(dwMessage);
    {
        TRecordingUI Hub;
        Hub.SetLoadingFile(true);
        EXPECT_TRUE(Date.SetDateStr(QStringLiteral("2016")));
    }
    WorkUI->SetUndoRedoInProgress(true);
    EXPECT_TRUE(Date.SetDateStr(QStringLiteral("2015")));
    WorkUI->SetUndoRedoInProgress(false);
    // Still four: neither 2016 nor 2015, both incomplete, was asked about.
    EXPECT_EQ(Prompts.Questions.size(), 4);
}

TEST_F(Dates, PartAndOrderWarningsAskThroughTheOwners)
{
    TScriptedPrompt Prompts;
    TTestPart Part;
    Part.Start.SetDateStr(QStringLiteral("1/3/2019"));
    Part.End.SetDateStr(QStringLiteral("31/3/2019"));
    // The attendance has the part as its parent, so one typed date can meet two checks: the part's
    // span, 1/3 to 31/3/2019, and the attendance's own order check, which begins at 10/3/2019.
    TTestAttendance Attendance(&Part);
    Attendance.NotBefore = Day(2019, 3, 10);

    struct Case
    {
        const char* Text;
        bool Chronological; // the order warning switched on
        int Questions;
        const char* Starts;
    };
    // "March 2019" spans 1/3 to 31/3, exactly the part's dates, so the ends of the span count as
    // inside. 5/3 is inside the part but before 10/3, so it is questioned when the order warning
    // is on and accepted when it is off.
    const Case Cases[] = {
        {"15/3/2019", true, 0, ""},
        {"15/4/2019", false, 1, "The date you have entered is outside the range"},
        {"28/2/2019", false, 1, "The date you have entered is outside the range"},
        {"March 2019", false, 0, ""},
        {"5/3/2019", true, 1, "The date you have entered may not be chronological."},
        {"5/3/2019", false, 0, ""},
    };
    for (const Case& C : Cases) {
        App.Options().SetBeepNotChronological(C.Chronological);
        // Clearing first gives each case a blank date, since a text equal to the one held would be
        // accepted without a check. The questions are cleared after this, so that the count
        // belongs to the case's own text.
        Attendance.Date.SetDateStr(QString());
        Prompts.Questions.clear();
        Prompts.Script({TPromptAnswer::No});
        const bool Taken = Attendance.Date.SetDateStr(QString::fromUtf8(C.Text));
        EXPECT_EQ(Prompts.Questions.size(), C.Questions) << C.Text;
        EXPECT_EQ(Taken, C.Questions == 0) << C.Text;
        if (C.Questions > 0) {
            EXPECT_TRUE(Prompts.Questions[0].startsWith(QString::fromUtf8(C.Starts))) << C.Text;
        }
    }
}

TEST_F(Dates, FullDatesOnlyRefusesPartialText)
{
    TScriptedPrompt Prompts;
    // The second argument false means that the date takes full dates and nothing less. Partial
    // text is refused with a message, not a question, so there is no answer that lets it through,
    // and the earlier date stays.
    TkrDate Date(nullptr, false);
    EXPECT_TRUE(Date.SetDateStr(QStringLiteral("12/3/2019")));
    EXPECT_FALSE(Date.SetDateStr(QStringLiteral("March 2019")));
    EXPECT_EQ(Prompts.Messages,
              QStringList({QStringLiteral("Sorry, only full dates in the format Day/Month/Year are permitted here.")}));
    EXPECT_EQ(Describe(Date), QStringLiteral("<>F12/3/2019"));
    // Day and month read as a date of the current year for the gate.
    EXPECT_TRUE(Date.SetDateStr(QStringLiteral("12/4")));
    EXPECT_EQ(Date.SetDateStr(QString()), true);
    EXPECT_TRUE(Date.IsBlankDate());

    TkrDate FromDay(nullptr, true);
    FromDay.SetDate(Day(2019, 3, 5));
    // Setting a day count also writes the raw text, in padded form. A count of 0 means no date and
    // clears the entries.
    EXPECT_EQ(FromDay.RawValue(), QStringLiteral("05/03/2019"));
    FromDay.SetDate(0);
    EXPECT_TRUE(FromDay.IsBlankDate());
}

namespace {

// Passing an empty node makes the transfer use the stream of the current streaming scope rather
// than XML. The scope must therefore be open before the call. The argument true means writing,
// false reading.
QByteArray WriteDateBody(TkrDate& Date)
{
    kr::ByteStream Buffer;
    kr::StreamingScope Scope(Buffer);
    Date.XMLTransfer(true, TXmlNode());
    return Buffer.Data();
}

// Writes the start of a list: its type and how many items follow. The caller must then write
// exactly that many items and, after them, the list's current index, which is -1 for the empty
// lists here.
void TagList(kr::ByteStream& S, TkrDataType Type, int Count)
{
    WriteTag(S, 0, 0);
    TagByte(S, Type);
    TagInt(S, Count);
}
// The persistent-object fields, and those of an assessment with no notes
// or objections.
void TagPersistent(kr::ByteStream& S, uint32_t Id)
{
    TagInt(S, static_cast<int32_t>(Id));
    TagInt(S, -1);
    TagDate(S, 45000);
}
// Writes the part of the record that comes before the date's own fields. Values are read by
// position, so one left out or moved would shift everything after it, and the AtEnd checks in the
// tests would fail.
void TagAssessment(kr::ByteStream& S)
{
    TagPersistent(S, 0);
    TagInt(S, 0); // tag
    TagList(S, dtNotes, 0);
    TagInt(S, -1);
    TagByte(S, 0); // draw attention
    TagList(S, dtNotes, 0);
    TagInt(S, -1);
    TagList(S, dtObjections, 0);
    TagInt(S, -1);
}

} // namespace

TEST_F(Dates, EntriesAndRawTextRoundTripInTheBodyAndInXml)
{
    TkrDate Date(nullptr, true);
    Date.SetDateStr(QStringLiteral("1st - 3rd March 2019"));
    const QByteArray Bytes = WriteDateBody(Date);
    TkrDate Copy(nullptr, true);
    {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        Copy.XMLTransfer(false, TXmlNode());
        // Reaching the end shows that reading took exactly what writing produced. Leftover bytes
        // would be read as the next object in a real file.
        EXPECT_TRUE(Buffer.AtEnd());
    }
    EXPECT_TRUE(Copy.IsSameDate(Date));
    EXPECT_EQ(Copy.RawValue(), Date.RawValue());
    EXPECT_EQ(Copy.Item(1)->krID(), Date.Item(1)->krID());
    // Writing the copy again must give the same bytes, which also covers values that the
    // comparisons above do not look at.
    EXPECT_EQ(WriteDateBody(Copy), Bytes);

    struct Case
    {
        const char* Text;
        const char* FDate;
        const char* FPartDate;
    };
    // FDate holds the day of a full date and otherwise day zero, 30/12/1899. FPartDate holds the
    // text of an incomplete date: "  /03/2019" with a blank for the missing day, then the space of
    // the trailing entry.
    const Case Cases[] = {
        {"5/3/2019", "2019-03-05T00:00:00Z", ""},
        {"March 2019", "1899-12-30T00:00:00Z", "  /03/2019 "},
    };
    for (const Case& C : Cases) {
        TkrDate Source(nullptr, true);
        Source.SetDateStr(QString::fromUtf8(C.Text));
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("Date");
        Source.XMLTransfer(true, Root);
        EXPECT_EQ(Root.FindChild("FDate").Text(), QString::fromUtf8(C.FDate)) << C.Text;
        EXPECT_EQ(Root.FindChild("FPartDate").Text(), QString::fromUtf8(C.FPartDate)) << C.Text;
        EXPECT_EQ(Root.FindChild("RawValue").Text(), QString::fromUtf8(C.Text)) << C.Text;
        TXmlDocument Again;
        Again.LoadFromBytes(Document.SaveToBytes());
        TkrDate Read(nullptr, true);
        Read.XMLTransfer(false, Again.Root());
        EXPECT_TRUE(Read.IsSameDate(Source)) << C.Text;
        EXPECT_EQ(Read.RawValue(), Source.RawValue()) << C.Text;
    }

    // "FDate" and "FPartDate" are read and ignored.
    TXmlDocument Hand;
    Hand.LoadFromBytes(QByteArrayLiteral("<Date><FDate>2020-01-01T00:00:00Z</FDate><FPartDate>x</FPartDate></Date>"));
    TkrDate Ignored(nullptr, true);
    Ignored.XMLTransfer(false, Hand.Root());
    EXPECT_TRUE(Ignored.IsBlankDate());
}

// A date of one entry read from the body holds that entry without a list:
// it answers, writes (body and XML) and changes as the date it was read
// from; asked for its list, it makes one holding that very entry, ids and
// all.
TEST_F(Dates, AnEntryReadAloneAnswersWritesAndChangesAsTheDateItWasReadFrom)
{
    // Reads a body into the given date, which may already hold entries, and checks that no bytes
    // remain.
    const auto Read = [](const QByteArray& Bytes, TkrDate& Into) {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        Into.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(Buffer.AtEnd());
    };
    const auto Xml = [](TkrDate& Date) {
        TXmlDocument Document;
        Date.XMLTransfer(true, Document.CreateRoot("Date"));
        return Document.SaveToBytes();
    };
    // The list covers both ways of holding entries: "5/3/2019", "2019" and "sometime" give one
    // entry, "March 2019" gives two with its trailing space, and the last text gives three.
    for (const char* Text : {"5/3/2019", "March 2019", "2019", "sometime", "1st - 3rd March 2019"}) {
        SCOPED_TRACE(Text);
        TkrDate Source(nullptr, true);
        Source.SetDateStr(QString::fromUtf8(Text));
        const QByteArray Bytes = WriteDateBody(Source);
        TkrDate Copy(nullptr, true);
        Read(Bytes, Copy);
        // The answer is true even though a single entry is held without a list, so callers need
        // not know which way the date is stored. The checks down to the XML comparison run before
        // Dates() is called on the copy, because that call makes the list.
        EXPECT_TRUE(Copy.HasDateList());
        EXPECT_EQ(Describe(Copy), Describe(Source));
        EXPECT_EQ(Copy.DateStr(), Source.DateStr());
        EXPECT_EQ(Copy.EarliestDate(), Source.EarliestDate());
        EXPECT_EQ(Copy.LatestDate(), Source.LatestDate());
        EXPECT_EQ(Copy.IsValidDateTime(), Source.IsValidDateTime());
        EXPECT_TRUE(Copy.IsSameDate(Source));
        EXPECT_EQ(WriteDateBody(Copy), Bytes);
        EXPECT_EQ(Xml(Copy), Xml(Source));

        // Read again into a date that holds entries already.
        TkrDate Again(nullptr, true);
        // The earlier range has two entries, so reading must discard them and, for a body of one
        // entry, go back to holding just that one.
        Again.SetDateStr(QStringLiteral("7/7/2007 - 9/7/2007"));
        Read(Bytes, Again);
        EXPECT_EQ(Describe(Again), Describe(Source));
        EXPECT_EQ(WriteDateBody(Again), Bytes);

        // Its list holds the entry it held.
        const TDateItem* First = Copy.Item(0);
        const uint32_t Id = First->krID();
        EXPECT_EQ(Copy.Dates()->Count(), Source.Count());
        EXPECT_EQ(Copy.Item(0), First);
        EXPECT_EQ(Copy.Item(0)->krID(), Id);
        EXPECT_EQ(Copy.Dates()->CurrentItemIndex(), Source.Dates()->CurrentItemIndex());
        EXPECT_EQ(WriteDateBody(Copy), Bytes);

        // A change after reading gives what it gives the source.
        TkrDate Changed(nullptr, true);
        Read(Bytes, Changed);
        TkrDate Other(nullptr, true);
        Other.SetDateStr(QStringLiteral("10/4/2019"));
        TkrDate OtherCopy(nullptr, true);
        // Each merge gets its own date, as the first merge can empty the one it is given. Source
        // is changed from here on, so later checks compare with Copy instead.
        OtherCopy.SetDateStr(QStringLiteral("10/4/2019"));
        Source.Merge(&Other);
        Changed.Merge(&OtherCopy);
        EXPECT_EQ(Describe(Changed), Describe(Source));
        TkrDate Copied(nullptr, true);
        TkrDate Fresh(nullptr, true);
        Read(Bytes, Fresh);
        Copied.Assign(&Fresh);
        EXPECT_EQ(Copied.DateStr(), Fresh.DateStr());
        // Clearing the original after the assignment shows whether the copy depended on it: shared
        // entries would be gone from Copied as well.
        Fresh.SetDateStr(QString());
        EXPECT_TRUE(Fresh.IsBlankDate());
        // The copy holds entries of its own.
        EXPECT_EQ(Describe(Copied), Describe(Copy));
    }
}

TEST_F(Dates, OlderFilesGiveTheDatesTheyHeld)
{
    TRecordingUI Hub;
    Hub.SetLoadingFile(true);
    struct Case
    {
        const char* Name;
        double OldDate;
        const char* OldText;
        const char* Entries;
    };
    // Before version 120 a date was stored as one day count and one text. The text is kept as
    // leading text, the count becomes a full entry, and with neither the date is blank rather than
    // holding an entry of zeros.
    const Case Cases[] = {
        {"text", 0, "Easter 2018", "<Easter 2018>0/0/0"},
        {"date", Day(2018, 4, 1), "", "<>F1/4/2018"},
        {"none", 0, "", ""},
    };
    for (const Case& C : Cases) {
        kr::ByteStream S;
        TagAssessment(S);
        TagDate(S, C.OldDate);
        TagText(S, QString::fromUtf8(C.OldText));
        // The stream is written and read through the same position, so it goes back to the start
        // before loading.
        S.SetPosition(0);
        TkrDate Date(nullptr, true);
        Date.LoadFromStream(S, 119);
        EXPECT_TRUE(S.AtEnd()) << C.Name;
        EXPECT_EQ(Describe(Date), QString::fromUtf8(C.Entries)) << C.Name;
    }

    // From version 120: the entry list and the raw text.
    kr::ByteStream S;
    TagAssessment(S);
    // The old day count and text still come first in version 120, here as 0 and empty, and the
    // entry list and raw text follow them. An entry is written as its persistent fields, day
    // count, day, month, year and leading text.
    TagDate(S, 0);
    TagText(S, QString());
    TagList(S, dtDateItems, 1);
    TagPersistent(S, 4001);
    TagDate(S, Day(2019, 3, 12));
    TagInt(S, 12);
    TagInt(S, 3);
    TagInt(S, 2019);
    TagText(S, QStringLiteral("on "));
    TagInt(S, 0); // current index
    TagText(S, QStringLiteral("on 12/3/2019"));
    S.SetPosition(0);
    TkrDate Date(nullptr, true);
    Date.LoadFromStream(S, 120);
    EXPECT_TRUE(S.AtEnd());
    EXPECT_EQ(Describe(Date), QStringLiteral("<on >F12/3/2019"));
    EXPECT_EQ(Date.Item(0)->krID(), 4001u);
    EXPECT_EQ(Date.RawValue(), QStringLiteral("on 12/3/2019"));
}

TEST_F(Dates, LongTextsParseInOnePass)
{
    // Each group without a year asks the groups after it; none of them has
    // one. Such text compresses to almost nothing, so a small file can hold
    // a megabyte of it: asking anew for each group would take hours here.
    // (The times are measured by the text benchmark.)
    struct Case
    {
        const char* Name;
        const char* Unit;
    };
    const Case Cases[] = {
        {"days and slashes", "3/ "},
        {"months", "/4 "},
        {"words", "12 x "},
    };
    for (const Case& C : Cases) {
        QString Text;
        const QString Unit = QString::fromUtf8(C.Unit);
        // The text passes a megabyte by less than one unit. With three or five characters to a
        // unit that makes over 200000 repeats, so the bound of 100000 entries leaves room while
        // still showing that the text was split up.
        while (Text.size() < (1 << 20))
            Text += Unit;
        TkrDate Date(nullptr, true);
        ASSERT_TRUE(Date.SetDateStr(Text));
        EXPECT_GT(Date.Count(), 100000) << C.Name;
        EXPECT_EQ(Date.RawValue().size(), Text.size()) << C.Name;
    }

    // The same through an older file's date text (read with the parser).
    TRecordingUI Hub;
    Hub.SetLoadingFile(true);
    QString Old;
    // 32 x 1024 characters of "1 " are 16384 ones. Read three at a time as day, month and year
    // they give at most 5461 dates, about twice the bound below.
    while (Old.size() < 32 * 1024)
        Old += QStringLiteral("1 ");
    kr::ByteStream S;
    TagAssessment(S);
    TagDate(S, 0);
    TagText(S, Old);
    S.SetPosition(0);
    TkrDate Date(nullptr, true);
    Date.LoadFromStream(S, 119);
    EXPECT_TRUE(S.AtEnd());
    ASSERT_GT(Date.Count(), 2700);
    EXPECT_TRUE(Describe(Date).startsWith(QStringLiteral("<>F1/1/2001;"))) << "1 1 1 is the first of January 2001";
}

namespace {

// Day counts come from files: one outside every calendar decodes as no date.
TEST(DayCounts, OutOfRangeCountsDecodeAsNoDate)
{
    for (double Value : {std::nan(""), 1.0e300, -1.0e300, std::numeric_limits<double>::infinity()}) {
        // Starting from -1 shows that the zeros are written by the call and were not just left in
        // place.
        int Year = -1, Month = -1, Day = -1;
        kr::DecodeDate(Value, Year, Month, Day);
        EXPECT_EQ(Year, 0) << Value;
        EXPECT_EQ(Month, 0) << Value;
        EXPECT_EQ(Day, 0) << Value;
    }
    int Year = 0, Month = 0, Day = 0;
    // Day zero is 30/12/1899, so a count of 2 is 1/1/1900.
    kr::DecodeDate(2.0, Year, Month, Day);
    EXPECT_EQ(QDate(Year, Month, Day), QDate(1900, 1, 1));
}

// Every day count splits into the calendar's day, month and year: each day
// of the years 1 to 9999 (leap days and century years among them), the
// fractions of a day, and counts on either side of that range, which have
// the calendar's own years (before the first, no year 0).
TEST(DayCounts, DecodeAsTheCalendar)
{
    const QDate Epoch(1899, 12, 30);
    const auto Same = [](double Value, const QDate& Date) {
        int Year = -1, Month = -1, Day = -1;
        kr::DecodeDate(Value, Year, Month, Day);
        int Y = 0, M = 0, D = 0;
        Date.getDate(&Y, &M, &D);
        return Year == Y && Month == M && Day == D;
    };
    // 800 days on either side reach more than two years past each end of the range, so the step
    // from year 1 to the year before it and the step into year 10000 are both walked through.
    const qint64 First = Epoch.daysTo(QDate(1, 1, 1)) - 800;
    const qint64 Last = Epoch.daysTo(QDate(9999, 12, 31)) + 800;
    int Wrong = 0;
    QDate Date = Epoch.addDays(First);
    // Count and Date advance together, so a change to one step needs the same change to the other.
    // Wrong goes up for mismatches alone, and the first five are named; a broken decoder would
    // otherwise report millions of lines.
    for (qint64 Count = First; Count <= Last; ++Count, Date = Date.addDays(1))
        if (!Same(static_cast<double>(Count), Date) && ++Wrong <= 5)
            ADD_FAILURE() << "day count " << Count;
    EXPECT_EQ(Wrong, 0);
    // A count is rounded down, not towards zero: -0.5 belongs to day -1, 29/12/1899, while cutting
    // off the fraction would give 30/12/1899.
    for (double Value : {0.0, 0.25, 0.999, -0.5, -1.0, 45000.75, 1.0e8, -1.0e8, 9.99e8, -9.99e8})
        EXPECT_TRUE(Same(Value, Epoch.addDays(static_cast<qint64>(std::floor(Value))))) << Value;
}

// The short text of each day, asked as a bill's work asks it: several items
// to a day (at different hours), then the next day, then back again.
TEST(DayCounts, ShortTextsOfDaysAskedInTurn)
{
    const QDate Epoch(1899, 12, 30);
    // The order of the values is the point. 44197.75 comes after 44198.25, so a text kept from the
    // previous call would show up as the wrong day, and 2958465.0 is 31/12/9999, the last day with
    // a four-digit year.
    for (double Value : {44197.0, 44197.5, 44197.0, 44198.25, 44197.75, 1.0, 2958465.0, 2958465.5, 44198.0})
        EXPECT_EQ(kr::ShortDateText(Value),
                  Epoch.addDays(static_cast<qint64>(std::floor(Value))).toString(QStringLiteral("dd/MM/yyyy")))
            << Value;
    // A count outside every calendar has no day, whatever came before.
    EXPECT_EQ(kr::ShortDateText(44197.0), QStringLiteral("01/01/2021"));
    EXPECT_EQ(kr::ShortDateText(std::nan("")), QStringLiteral("00/00/0000"));
}

} // namespace
