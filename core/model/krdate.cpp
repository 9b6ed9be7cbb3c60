/*
 * Converts between day counts, partial dates and text, and keeps a date as a run of entries: whole
 * days, dates with parts left out, or range ends, each with the text that stands before it. The
 * free functions do the calendar arithmetic, the reading and the formatting on plain values; an
 * entry passes its fields to them, and a date combines the answers of its entries. A lone entry
 * read from a stream is held by itself until Dates is asked for the list and moves it in, so the
 * two stores are never filled together. The current day comes from one replaceable service shared
 * by the whole process. Field order in the transfer and load methods is the stored format.
 */
#include "core/model/krdate.h"

#include "core/model/notes.h"

#include "core/framework/formatpatterns.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/prefetch.h"
#include "core/framework/ownercast.h"
#include "core/framework/readingitem.h"
#include "core/framework/stacktext.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"

#include <QtCore/QDate>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <typeinfo>
#include <vector>

namespace {

// Day 0 of the day counts. Counting from here, 31 December 1899 is 1 and 1 January 1900 is 2, and
// the days before it are negative.
const QDate& KrDateEpoch()
{
    static const QDate Epoch(1899, 12, 30);
    return Epoch;
}

class THeadlessDateServices final : public TDateServices
{
};

// Made on first use, so it is ready even for a date asked for while other statics are still being
// set up.
THeadlessDateServices& KrDateHeadless()
{
    static THeadlessDateServices Instance;
    return Instance;
}

// Null means that the headless service answers. The pointer is not owned: whoever installs a
// service must keep it alive while it is installed.
std::atomic<TDateServices*> KrDateInstalled{nullptr};

const char* const KrDateLongMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};

bool KrDateIsAlnum(QChar C)
{
    return C.isLetterOrNumber();
}

// Characters other than letters and digits cut from both ends (all of them
// when there is nothing else).
QString KrDateTrimNonAlnum(const QString& Text)
{
    qsizetype First = 0;
    while (First < Text.size() && !KrDateIsAlnum(Text.at(First)))
        ++First;
    qsizetype End = Text.size();
    while (End > First && !KrDateIsAlnum(Text.at(End - 1)))
        --End;
    return Text.mid(First, End - First);
}

QString KrDatePadded(int Number, int Digits)
{
    return QStringLiteral("%1").arg(Number, Digits, 10, QLatin1Char('0'));
}

// A formatted date put together on the stack: a document formats the date
// of every line.
class TKrDateText : public kr::TStackText<96>
{
public:
    using TStackText::Append;
    // Widens Latin-1 text in pieces of 16 characters, so any length fits the small buffer. Going
    // through uchar keeps characters above 127 from turning negative where char is signed. The
    // using line above is needed because this overload would otherwise hide the inherited ones.
    void Append(const char* Latin1, qsizetype Length)
    {
        char16_t Wide[16];
        while (Length > 0) {
            const qsizetype Part = std::min<qsizetype>(Length, 16);
            for (qsizetype i = 0; i < Part; ++i)
                Wide[i] = char16_t(uchar(Latin1[i]));
            Append(QStringView(Wide, Part));
            Latin1 += Part;
            Length -= Part;
        }
    }
    // Number (0 or more) in decimal with leading zeros to at least Width,
    // as AppendPaddedNumber writes it.
    void AppendNumber(int32_t Number, int Width)
    {
        char16_t Digits[24];
        // The digits are written to the right-hand end of the buffer, so the text starts Length
        // characters before its end.
        const int Length = PaddedNumberDigits(Number, Width, Digits);
        Append(QStringView(Digits + 24 - Length, Length));
    }
};

// QChar::toUpper, with the ASCII letters of every format worked out inline.
QChar KrDateUpper(QChar C)
{
    const char16_t U = C.unicode();
    if (U < 128)
        return QChar(U >= u'a' && U <= u'z' ? char16_t(U - 32) : U);
    return C.toUpper();
}

// One level of the format engine, appended to Result; the long date format
// nests at most twice.
void KrDateExpand(TKrDateText& Result, QStringView Format, int Day, int Month, int Year, int Depth)
{
    // Four spaces stand for a day, month or year that the date lacks, however long the run in the
    // pattern is.
    static constexpr QStringView Missing(u"    ");
    qsizetype i = 0;
    while (i < Format.size()) {
        const QChar C = Format.at(i);
        // Quoted text is copied without its quotes and its letters are not read as codes. A quote
        // that is never closed runs to the end of the pattern.
        if (C == QLatin1Char('"') || C == QLatin1Char('\'')) {
            const qsizetype Close = Format.indexOf(C, i + 1);
            const qsizetype End = Close < 0 ? Format.size() : Close;
            Result.Append(Format.mid(i + 1, End - i - 1));
            i = End + 1;
            continue;
        }
        // A run is the same character repeated, case included: "dd" is one run of two, but "Dd" is
        // two runs of one. The length of the run chooses the form.
        qsizetype Run = 1;
        while (i + Run < Format.size() && Format.at(i + Run) == C)
            ++Run;
        const QChar Upper = KrDateUpper(C);
        const int Count = static_cast<int>(std::min<qsizetype>(Run, 100));
        // For 5 June 2023, "d" gives 5, "dd" gives 05 and "ddd" gives 5th; four or more expand the
        // whole long date in place, "05 June 2023". Depth ends that expansion should the long
        // format ever contain such a run itself.
        if (Upper == QLatin1Char('D')) {
            if (Day <= 0)
                Result.Append(Missing);
            else if (Count <= 2)
                Result.AppendNumber(Day, Count);
            else if (Count == 3) {
                Result.AppendNumber(Day, 1);
                Result.Append(kr::OrdinalSuffix(Day));
            } else if (Depth < 2)
                KrDateExpand(Result, kr::LongDateFormat(), Day, Month, Year, Depth + 1);
        } else if (Upper == QLatin1Char('M')) {
            // For June, "m" gives 6, "mm" gives 06, "mmm" gives Jun and longer runs give June. A
            // month above 12 still prints as a number but adds nothing where a name is wanted.
            if (Month <= 0)
                Result.Append(Missing);
            else if (Count <= 2)
                Result.AppendNumber(Month, Count);
            else if (Month <= 12)
                Result.Append(KrDateLongMonths[Month - 1],
                              Count == 3 ? 3 : qsizetype(std::strlen(KrDateLongMonths[Month - 1])));
        } else if (Upper == QLatin1Char('Y')) {
            // One or two letters give the last two digits, so 2005 prints as 05; three or more
            // give at least four digits.
            if (Year <= 0)
                Result.Append(Missing);
            else if (Count <= 2)
                Result.AppendNumber(Year % 100, 2);
            else
                Result.AppendNumber(Year, 4);
        } else {
            Result.Append(Format.mid(i, Run));
        }
        i += Run;
    }
}

// Both ends belong to a span: 1 to 5 and 5 to 9 overlap, 1 to 5 and 6 to 9 do not.
bool KrDateSpansOverlap(double Start1, double End1, double Start2, double End2)
{
    return Start1 <= End2 && End1 >= Start2;
}

} // namespace

// Services

double TDateServices::Now() const
{
    return kr::NowAsDateTime();
}

// The acquire load pairs with the exchange in InstallDateServices, so a thread that sees a new
// service also sees it fully built.
TDateServices& DateServices()
{
    TDateServices* Service = KrDateInstalled.load(std::memory_order_acquire);
    return Service ? *Service : KrDateHeadless();
}

// Returns the service that was installed before, or null if there was none, so that a caller can
// put it back later. Passing null returns to the headless service.
TDateServices* InstallDateServices(TDateServices* Service)
{
    return KrDateInstalled.exchange(Service, std::memory_order_acq_rel);
}

// Date arithmetic

bool kr::IsLeapYear(int Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int kr::MonthDays(int Month, int Year)
{
    switch (Month) {
    case 2:
        return IsLeapYear(Year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// Days 1 to 28 pass whatever the month and year are, and the month itself is not checked for 1 to
// 12; callers that need that check it first or use IsValidDate. The year matters only for 29
// February.
bool kr::IsValidDay(int Day, int Month, int Year)
{
    if (Day >= 1 && Day <= 28)
        return true;
    if (Day == 29)
        return Month != 2 || IsLeapYear(Year);
    if (Day == 30)
        return Month != 2;
    if (Day == 31)
        return Month != 2 && Month != 4 && Month != 6 && Month != 9 && Month != 11;
    return false;
}

bool kr::IsValidDate(int Year, int Month, int Day)
{
    return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= MonthDays(Month, Year);
}

// Leaves Value as it was when the date does not exist, so a caller must go by the result.
bool kr::TryEncodeDate(int Year, int Month, int Day, double& Value)
{
    if (!IsValidDate(Year, Month, Day))
        return false;
    Value = static_cast<double>(KrDateEpoch().daysTo(QDate(Year, Month, Day)));
    return true;
}

// An impossible date gives 0, which is also the count of 30 December 1899; use TryEncodeDate where
// the two must be told apart.
double kr::EncodeDate(int Year, int Month, int Day)
{
    double Value = 0;
    TryEncodeDate(Year, Month, Day, Value);
    return Value;
}

void kr::DecodeDate(double Value, int& Year, int& Month, int& Day)
{
    // A day count read from a file can be anything: one outside every
    // calendar (or not a number) decodes as no date instead of overflowing.
    constexpr double DayLimit = 1.0e9;
    if (!std::isfinite(Value) || std::fabs(Value) >= DayLimit) {
        Year = Month = Day = 0;
        return;
    }
    // The time of day is the fraction and is dropped: 45351.75 decodes as day 45351.
    const int64_t Count = static_cast<int64_t>(std::floor(Value));
    // Days of the years 1 to 9999 are split by plain arithmetic on the
    // Gregorian cycle of 400 years (every line of an export prints a date);
    // the calendar answers the rest, which has no year 0.
    constexpr int64_t FirstOfYear1 = -693593;  // 1 January 1, counted from the epoch
    constexpr int64_t LastOfYear9999 = 2958465; // 31 December 9999
    if (Count >= FirstOfYear1 && Count <= LastOfYear9999) {
        // Days from 1 March of year 0, so that a leap day ends its year.
        const int64_t Z = Count + 693899;
        // Traced for 45351, 29 February 2024: Z is 739250, Era 5 and OfEra 8765. YearOfEra is 8759
        // / 365 = 23 and DayOfYear 365, the last day of a year that began in March. MonthFromMarch
        // is 1827 / 153 = 11, so Day is 365 - 337 + 1 = 29 and Month 2. Year is 23 + 2000, plus 1
        // because January and February belong to the next calendar year.
        const int64_t Era = Z / 146097;
        const int64_t OfEra = Z - Era * 146097;
        const int64_t YearOfEra = (OfEra - OfEra / 1460 + OfEra / 36524 - OfEra / 146096) / 365;
        const int64_t DayOfYear = OfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
        const int64_t MonthFromMarch = (5 * DayOfYear + 2) / 153;
        Day = static_cast<int>(DayOfYear - (153 * MonthFromMarch + 2) / 5 + 1);
        Month = static_cast<int>(MonthFromMarch < 10 ? MonthFromMarch + 3 : MonthFromMarch - 9);
        Year = static_cast<int>(YearOfEra + Era * 400 + (Month <= 2 ? 1 : 0));
        return;
    }
    // Only counts before year 1 or after 9999 come here, so the year can be negative or have more
    // than four digits.
    const QDate Date = KrDateEpoch().addDays(Count);
    Date.getDate(&Year, &Month, &Day);
}

QString kr::ShortDateFormat()
{
    return QStringLiteral("dd/mm/yyyy");
}

QString kr::LongDateFormat()
{
    return QStringLiteral("dd mmmm yyyy");
}

namespace {

// A real date's ten characters, "dd/mm/yyyy"; false outside the two-digit
// day and month and four-digit year they hold.
bool ShortDateDigits(int Day, int Month, int Year, QChar (&Text)[10])
{
    // Zeros are let through: a value that decodes as no date prints as "00/00/0000".
    if (Day < 0 || Day >= 100 || Month < 0 || Month >= 100 || Year < 0 || Year >= 10000)
        return false;
    const auto Digit = [](int N) { return QChar(char16_t(u'0' + N)); };
    const QChar Made[10] = {Digit(Day / 10),    Digit(Day % 10),        QLatin1Char('/'),      Digit(Month / 10),
                            Digit(Month % 10),  QLatin1Char('/'),       Digit(Year / 1000),    Digit(Year / 100 % 10),
                            Digit(Year / 10 % 10), Digit(Year % 10)};
    std::copy(std::begin(Made), std::end(Made), std::begin(Text));
    return true;
}

// ShortDateText's text added to the end of To.
void AppendShortDateText(QString& To, double Value)
{
    // Bypasses the text kept by ShortDateText and writes the ten characters straight into To, so
    // no string is made in between.
    int Year = 0, Month = 0, Day = 0;
    kr::DecodeDate(Value, Year, Month, Day);
    QChar Text[10];
    // Years that do not fit four digits take the slower general text, which pads but never cuts.
    if (!ShortDateDigits(Day, Month, Year, Text)) {
        To += kr::ShortDateText(Value);
        return;
    }
    const qsizetype At = To.size();
    To.resize(At + 10);
    std::copy(std::begin(Text), std::end(Text), To.data() + At);
}

} // namespace

QString kr::ShortDateText(double Value)
{
    // Work is recorded a few items to a day and read in date order: the
    // last text made on this thread is kept for the next item of the day.
    struct TLast
    {
        int64_t Day = 0;
        QString Text;
    };
    // One per thread, so it needs no lock. A null Text marks that nothing has been kept yet, since
    // day 0 is a real day.
    thread_local TLast Last;
    // The same limit as in DecodeDate. Converting a larger value or a NaN to an integer is
    // undefined, so such values skip both the lookup and the keeping.
    const bool Counted = std::isfinite(Value) && std::fabs(Value) < 1.0e9;
    const int64_t WholeDay = Counted ? static_cast<int64_t>(std::floor(Value)) : 0;
    // Whole days are compared, so two times on the same day share one text.
    if (Counted && !Last.Text.isNull() && Last.Day == WholeDay)
        return Last.Text;
    int Year = 0, Month = 0, Day = 0;
    DecodeDate(Value, Year, Month, Day);
    // Every real date: its ten characters written straight in (exports
    // print one for each line).
    if (QChar Text[10]; ShortDateDigits(Day, Month, Year, Text)) {
        QString Made(Text, 10);
        if (Counted)
            Last = {WholeDay, Made};
        return Made;
    }
    return KrDatePadded(Day, 2) + QLatin1Char('/') + KrDatePadded(Month, 2) + QLatin1Char('/')
        + KrDatePadded(Year, 4);
}

// Accepts day/month or day/month/year with blanks around the parts. Value is left alone when the
// text is refused or names a day that does not exist, such as "31/06/2023".
bool kr::TryReadShortDate(const QString& Text, double& Value)
{
    const QStringList Parts = Text.trimmed().split(QLatin1Char('/'));
    if (Parts.size() < 2 || Parts.size() > 3)
        return false;
    int Numbers[3] = {0, 0, 0};
    for (qsizetype i = 0; i < Parts.size(); ++i) {
        const QString Part = Parts.at(i).trimmed();
        // At most four digits a part, so the conversion to a number cannot overflow.
        if (Part.isEmpty() || Part.size() > 4)
            return false;
        // Plain digits only: a sign, a letter or a digit of another script refuses the whole text.
        for (QChar C : Part)
            if (C < QLatin1Char('0') || C > QLatin1Char('9'))
                return false;
        Numbers[i] = Part.toInt();
    }
    int Year = 0;
    // Without a year, the current one is taken from the installed service: "5/6" read during 2023
    // is 5 June 2023.
    if (Parts.size() == 2) {
        int Day = 0, Month = 0;
        DecodeDate(DateServices().Now(), Year, Month, Day);
    } else {
        Year = Numbers[2];
        // The century is added by the length of the text, not by its value: "69" becomes 2069,
        // "70" becomes 1970, and "0069" stays year 69.
        if (Parts.at(2).trimmed().size() <= 2)
            Year += Year >= 70 ? 1900 : 2000;
    }
    return TryEncodeDate(Year, Numbers[1], Numbers[0], Value);
}

QString kr::LongMonthName(int Month)
{
    if (Month < 1 || Month > 12)
        return QString();
    return QString::fromLatin1(KrDateLongMonths[Month - 1]);
}

QString kr::ShortMonthName(int Month)
{
    return LongMonthName(Month).left(3);
}

QString kr::OrdinalSuffix(int Day)
{
    switch (Day) {
    case 1:
    case 21:
    case 31:
        return QStringLiteral("st");
    case 2:
    case 22:
        return QStringLiteral("nd");
    case 3:
    case 23:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

bool kr::IsRangeText(const QString& Text)
{
    if (Text.contains(QLatin1Char('-')))
        return true;
    // "to" as a word of its own: "October", "into" and "Total" are no range.
    qsizetype From = 0;
    while (true) {
        // In "October to May" the first hit is at 2, inside "October", and is refused because a
        // letter stands before it. The search goes on one character further and finds the word at
        // 8, between two blanks.
        const qsizetype At = Text.indexOf(QLatin1String("to"), From, Qt::CaseInsensitive);
        if (At < 0)
            return false;
        const bool Before = At == 0 || !Text.at(At - 1).isLetterOrNumber();
        const bool After = At + 2 >= Text.size() || !Text.at(At + 2).isLetterOrNumber();
        if (Before && After)
            return true;
        From = At + 1;
    }
}

// Class references

const TkrClassInfo& TDateItem::StaticClass()
{
    return kr::ClassInfoFor<TDateItem, TKRPersistent>("TDateItem");
}
const TkrClassInfo& TDateItem::ClassType() const { return StaticClass(); }

const TkrClassInfo& TkrDate::StaticClass()
{
    return kr::ClassInfoFor<TkrDate, TkrAssessment>("TkrDate");
}
const TkrClassInfo& TkrDate::ClassType() const { return StaticClass(); }

void RegisterDateClasses()
{
    kr::RegisterClass(TDateItem::StaticClass());
    kr::RegisterClass(TkrDate::StaticClass());
}

// One entry's values

QString kr::DateEntryStr(double Date, int Day, int Month, int Year, const QString& LeadingText)
{
    if (Date > 0)
        return LeadingText + kr::ShortDateText(Date);
    if (Day <= 0 && Month <= 0 && Year <= 0)
        return LeadingText;
    const QString Format = kr::ShortDateFormat();
    const QString Blank = QStringLiteral("  ");
    // A single digit gets its leading zero only when the short format has the two-letter code for
    // that part.
    auto Part = [&](int Value, const char* Code) {
        if (Value <= 0)
            return Blank;
        if (Value < 10 && Format.contains(QLatin1String(Code), Qt::CaseInsensitive))
            return QLatin1Char('0') + QString::number(Value);
        return QString::number(Value);
    };
    QString YearText = Year > 0 ? QString::number(Year) : Blank;
    if (YearText.size() == 4 && !Format.contains(QLatin1String("YYYY"), Qt::CaseInsensitive))
        YearText = YearText.right(2);
    return LeadingText + Part(Day, "DD") + QLatin1Char('/') + Part(Month, "MM") + QLatin1Char('/') + YearText;
}

// Gives the same text as DateEntryStr; only the whole date has a quicker way, added in place.
void kr::AppendDateEntryStr(QString& To, double Date, int Day, int Month, int Year, const QString& LeadingText)
{
    if (Date <= 0) {
        To += DateEntryStr(Date, Day, Month, Year, LeadingText);
        return;
    }
    To += LeadingText;
    AppendShortDateText(To, Date);
}

// The first day an entry can mean. June 2023 gives 1 June and 2023 alone gives 1 January; a day
// the month does not have is ignored, so 31 June 2023 also gives 1 June. Without a usable year the
// answer is 0.
double kr::DateEntryEarliest(double Date, int Day, int Month, int Year)
{
    if (Date > 0)
        return Date;
    if (Year < 1 || Year > 9998)
        return 0;
    if (Month < 1 || Month > 12)
        return kr::EncodeDate(Year, 1, 1);
    if (Day > 0 && kr::IsValidDay(Day, Month, Year))
        return kr::EncodeDate(Year, Month, Day);
    return kr::EncodeDate(Year, Month, 1);
}

// The counterpart of DateEntryEarliest: June 2023 gives 30 June and 2023 alone gives 31 December.
// Without a usable year the answer is NoLatestDate, which callers must not take for a real day.
double kr::DateEntryLatest(double Date, int Day, int Month, int Year)
{
    if (Date > 0)
        return Date;
    if (Year < 1 || Year > 9998)
        return NoLatestDate;
    if (Month < 1 || Month > 12)
        return kr::EncodeDate(Year, 12, 31);
    if (Day > 0 && kr::IsValidDay(Day, Month, Year))
        return kr::EncodeDate(Year, Month, Day);
    return kr::EncodeDate(Year, Month, kr::MonthDays(Month, Year));
}

QString kr::FormatDateEntry(int Day, int Month, int Year, const QString& LeadingText, const QString& Format,
                            const QStringList& Previous)
{
    // The brackets of a field's format are no part of the pattern; most
    // formats have none, and are read as they stand.
    QString Unbracketed;
    QStringView Pattern = Format;
    if (std::any_of(Pattern.begin(), Pattern.end(), [](QChar C) { return C == u'[' || C == u']'; })) {
        Unbracketed = Format;
        Unbracketed.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        Pattern = Unbracketed;
    }
    // With no part to print, the leading text is returned without expanding the pattern, so no
    // blanks for missing parts are added.
    if (!(Day > 0 || Month > 0 || (Year > 0 && !Pattern.isEmpty())))
        return LeadingText;
    TKrDateText Text;
    Text.Append(LeadingText);
    KrDateExpand(Text, Pattern, Day, Month, Year, 0);
    QString Result = Text.Take();
    // An entry whose text has already been printed is dropped together with its leading text. With
    // "mmmm yyyy", 5 March 2023 and then 9 March 2023 after ", " give "March 2023" once: the
    // second text, without its comma, is already in Previous.
    if (!Previous.isEmpty()
        && Previous.contains(KrDateTrimNonAlnum(Result.sliced(LeadingText.size())), Qt::CaseSensitive))
        return QString();
    return Result;
}

// Part is remembered without punctuation at its ends, the form in which FormatDateEntry looks it
// up. A dropped entry arrives empty and is not remembered again.
void kr::AppendFormattedDateEntry(QString& Result, QStringList& Previous, const QString& Part)
{
    if (Part.isEmpty())
        return;
    Previous << KrDateTrimNonAlnum(Part);
    Result += Part;
}

// TDateItem

TDateItem::TDateItem(TGridObject* aParent) : TKRPersistent(aParent) {}

int32_t TDateItem::AsInteger() const
{
    return static_cast<int32_t>(std::trunc(FDate));
}

QString TDateItem::DayStr() const
{
    return FDay > 0 ? QString::number(FDay) : QString();
}

QString TDateItem::MonthStr() const
{
    return FMonth > 0 ? QString::number(FMonth) : QString();
}

QString TDateItem::YearStr() const
{
    return FYear > 0 ? QString::number(FYear) : QString();
}

// Empty for a day outside 1 to 31, so that an ending is never put after a number that is no day.
QString TDateItem::LongDayStr() const
{
    if (FDay < 1 || FDay > 31)
        return QString();
    return QString::number(FDay) + kr::OrdinalSuffix(FDay);
}

QString TDateItem::LongMonthStr() const
{
    return kr::LongMonthName(FMonth);
}

QString TDateItem::YearStr2() const
{
    const QString Text = YearStr();
    return Text.size() == 4 ? Text.right(2) : Text;
}

QString TDateItem::YearStr4() const
{
    const QString Text = YearStr();
    if (Text.size() != 2)
        return Text;
    return (FYear <= 70 ? QStringLiteral("20") : QStringLiteral("19")) + Text;
}

QString TDateItem::DateStr() const
{
    return kr::DateEntryStr(FDate, FDay, FMonth, FYear, FLeadingText);
}

// Unpadded, with a four-digit year cut to two: 5 June 2023 gives "5/6/23". A missing part is left
// empty between its slashes.
QString TDateItem::DateStr2() const
{
    return FLeadingText + DayStr() + QLatin1Char('/') + MonthStr() + QLatin1Char('/') + YearStr2();
}

// Empty unless day, month and year are all known: this form has no way to show a part left out.
QString TDateItem::DateStrYMD() const
{
    if (FYear <= 0 || FMonth <= 0 || FDay <= 0)
        return QString();
    return YearStr4() + QLatin1Char('-') + KrDatePadded(FMonth, 2) + QLatin1Char('-') + KrDatePadded(FDay, 2);
}

double TDateItem::EarliestDate() const
{
    return kr::DateEntryEarliest(FDate, FDay, FMonth, FYear);
}

double TDateItem::LatestDate() const
{
    return kr::DateEntryLatest(FDate, FDay, FMonth, FYear);
}

// Compares the stored fields exactly, so a day count with a time of day differs from the same day
// without one. A null entry is never the same.
bool TDateItem::IsSameDateAs(const TDateItem* DI) const
{
    return DI && FDate == DI->FDate && FYear == DI->FYear && FMonth == DI->FMonth && FDay == DI->FDay;
}

bool TDateItem::IsSameAs(const TDateItem* DI) const
{
    return IsSameDateAs(DI) && FLeadingText == DI->FLeadingText;
}

// DI is the end of a range and PrevDI the entry before it, the start. This entry matches when its
// whole span lies inside: 3 May is in 1 to 5 May, but May as a month is not. Without a range to
// test, the dates must be equal.
bool TDateItem::IsSameOrInRangeAs(const TDateItem* DI, const TDateItem* PrevDI) const
{
    if (!DI || !DI->IsDateRange() || !PrevDI)
        return IsSameDateAs(DI);
    return EarliestDate() >= PrevDI->EarliestDate() && LatestDate() <= DI->LatestDate();
}

// Leading text does not count: an entry that has only text is still empty.
bool TDateItem::IsEmpty() const
{
    return FDate == 0 && FDay == 0 && FMonth == 0 && FYear == 0;
}

// Formats from day, month and year, not from the day count. An entry with only FDate set would
// print just its leading text, so whatever changes FDate must keep the parts in step, as MoveDays
// does.
QString TDateItem::FormatDate(const QString& Format, const QStringList& Previous) const
{
    return kr::FormatDateEntry(FDay, FMonth, FYear, FLeadingText, Format, Previous);
}

void TDateItem::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    if (const auto* Other = kr::OwnerCast<TDateItem>(Source)) {
        AssignDate(Other);
        FLeadingText = Other->FLeadingText;
    }
}

// Leaves the leading text alone. MergeDateRange relies on this when it moves one end of a range:
// the separator before that end stays.
void TDateItem::AssignDate(const TGridItem* Source)
{
    if (const auto* Other = kr::OwnerCast<TDateItem>(Source)) {
        FDate = Other->FDate;
        FDay = Other->FDay;
        FMonth = Other->FMonth;
        FYear = Other->FYear;
    }
}

// Partial dates have no day count and do not move. The parts are worked out again from the new
// count, so 28 February 2023 and one day more become 1 March 2023.
void TDateItem::MoveDays(int Days)
{
    if (FDate <= 0)
        return;
    FDate += Days;
    int Y = 0, M = 0, D = 0;
    kr::DecodeDate(FDate, Y, M, D);
    FYear = Y;
    FMonth = M;
    FDay = D;
}

void TDateItem::AddDay()
{
    MoveDays(1);
}

void TDateItem::SubtractDay()
{
    MoveDays(-1);
}

void TDateItem::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferDateTime(ToXML, Node, "Date", FDate);
    TransferInteger(ToXML, Node, "Day", FDay, 0);
    TransferInteger(ToXML, Node, "Month", FMonth, 0);
    TransferInteger(ToXML, Node, "Year", FYear, 0);
    TransferString(ToXML, Node, "LeadingText", FLeadingText);
}

// Entries of stream versions before 120 carry no date fields. From 120 on the five values must be
// read in just this order.
void TDateItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    if (Version < 120)
        return;
    FDate = StreamReadDateTime(FS);
    FDay = StreamReadInteger(FS);
    FMonth = StreamReadInteger(FS);
    FYear = StreamReadInteger(FS);
    FLeadingText = StreamReadString(FS, true);
}

// TkrDate

TkrDate::TkrDate(TGridObject* aParent, bool aAllowPartialDates)
    : TkrAssessment(aParent), FAllowPartialDates(aAllowPartialDates)
{
}

namespace {

// The entries' list of a date, which can take in the one entry the date
// held alone as it stands: ids, display index and all, as if it had been
// read into the list, and the entry (the only one) current, as reading it
// would leave it.
class TDateEntryList final : public TkrDataList
{
public:
    explicit TDateEntryList(TkrDate* Owner) : TkrDataList(Owner, dtDateItems, true)
    {
        SetDataType(&TDateItem::StaticClass());
    }

    // Takes the entry itself, not a copy, so pointers to it stay good. Its parent is changed
    // first, and release hands its ownership to the list's store.
    void Adopt(std::unique_ptr<TDateItem> One)
    {
        One->SetParent(this);
        StoreAppend(One.release());
        SetCurrentItemIndex(0);
    }
};

} // namespace

TkrDate::~TkrDate()
{
    // The entries go while this object still exists, since their parents lead back to it.
    FOne.reset();
    FDates.reset();
}

std::unique_ptr<TkrDataList> TkrDate::MakeDates() const
{
    return std::make_unique<TDateEntryList>(const_cast<TkrDate*>(this));
}

// Makes the list on first use, even for a const date, and moves a lone entry into it. From then on
// FOne is empty and the list answers; code that only reads should use Count and Item, which need
// no list.
TkrDataList* TkrDate::Dates() const
{
    if (!FDates) {
        auto List = std::make_unique<TDateEntryList>(const_cast<TkrDate*>(this));
        if (FOne)
            List->Adopt(std::move(FOne));
        FDates = std::move(List);
    }
    return FDates.get();
}

int TkrDate::Count() const
{
    if (FOne)
        return 1;
    return FDates ? FDates->Count() : 0;
}

// To be called with Step 0, 1 and 2 in turn, with other work in between: each step fetches what
// the next one has to look into. A lone entry needs only step 0.
void TkrDate::PrefetchFirstEntry(int Step) const
{
    if (FOne) {
        if (Step == 0)
            kr::PrefetchBytes(FOne.get(), 1);
    } else if (FDates) {
        if (Step == 0)
            kr::PrefetchBytes(FDates.get(), 1);
        else if (Step == 1)
            FDates->PrefetchStore();
        else if (Step == 2)
            FDates->PrefetchStoreItem(0);
    }
}

// Null for an index outside the entries, or when the stored item is not a date entry.
TDateItem* TkrDate::Item(int Index) const
{
    if (FOne)
        return Index == 0 ? FOne.get() : nullptr;
    if (!FDates || !FDates->IndexInRange(Index))
        return nullptr;
    // Every date text walks its entries: the cast is remembered per class.
    return kr::OwnerCast<TDateItem>(FDates->GetItem(Index));
}

// The list object is kept once it has been made; only its entries go. The raw value and the sort
// dates are not touched.
void TkrDate::ClearEntries()
{
    FOne.reset();
    if (FDates)
        FDates->Clear();
}

void TkrDate::Clear()
{
    ClearEntries();
}

// Goes through the short text, so a time of day is lost: 45351.75 is set as "29/02/2024". Zero
// clears the date by way of an empty text.
void TkrDate::SetDate(double Value)
{
    if (Value != 0)
        SetDateStr(kr::ShortDateText(Value), nullptr, false);
    else
        SetDateStr(QString(), nullptr, false);
}

// Goes through Dates, so the list is made and any lone entry becomes its first item. The list
// takes over the new entry.
TDateItem* TkrDate::AppendItem(double Date, int Day, int Month, int Year, const QString& LeadingText)
{
    auto Made = std::make_unique<TDateItem>(nullptr);
    Made->SetDate(Date);
    Made->SetDay(Day);
    Made->SetMonth(Month);
    Made->SetYear(Year);
    Made->SetLeadingText(LeadingText);
    return Dates()->Append(std::move(Made));
}

void TkrDate::AppendEntry(const TDateEntryValue& Value)
{
    AppendItem(Value.Date, Value.Day, Value.Month, Value.Year, Value.LeadingText);
}

void TkrDate::Assign(const TGridItem* Source)
{
    // Every exported line copies a date: the cast is remembered per class.
    const TkrDate* Found = kr::OwnerCast<TkrDate>(Source);
    // Checked before anything is changed: a source of another class throws and leaves this date as
    // it was.
    if (!Found)
        throw std::bad_cast();
    const TkrDate& Other = *Found;
    TkrAssessment::Assign(Source);
    FAllowPartialDates = Other.FAllowPartialDates;
    FSortDate = Other.FSortDate;
    FSortDate2 = Other.FSortDate2;
    // The old entries go first, and each entry of the source is then copied, so the two dates
    // share none.
    ClearEntries();
    for (int i = 0; i < Other.Count(); ++i) {
        auto Copy = std::make_unique<TDateItem>(nullptr);
        Copy->Assign(Other.Item(i));
        Dates()->Append(std::move(Copy));
    }
    FRawValue = Other.FRawValue;
}

void TkrDate::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    auto* Other = dynamic_cast<TkrDate*>(Ob);
    if (!Other)
        return;
    // Nothing is held here, so the other date is copied whole. The raw value is cleared, as it is
    // after every real merge, because the entries no longer come from one text.
    if (IsBlankDate()) {
        Assign(Other);
        FRawValue.clear();
        return;
    }
    if (FRawValue == Other->FRawValue)
        return;
    for (int i = 0; i < Other->Count(); ++i) {
        const TDateItem* E = Other->Item(i);
        const TDateItem* P = i > 0 ? Other->Item(i - 1) : nullptr;
        // A range arrives as two entries. Its start has already been merged as a single day in the
        // round before; its end now comes with that start, and MergeDateRange finds the single day
        // and joins the two.
        if (E->IsDateRange() && P)
            MergeDateRange(P, E);
        else
            MergeDateItem(E);
    }
    Other->Clear();
    FRawValue.clear();
}

void TkrDate::MergeDateItem(const TDateItem* E)
{
    for (int i = 0; i < Count(); ++i) {
        const TDateItem* C = Item(i);
        const TDateItem* B = i > 0 ? Item(i - 1) : nullptr;
        // For a held range end, the test covers the whole span from the entry before it, so a day
        // inside that range adds nothing.
        if (C->IsDateRange() ? E->IsSameOrInRangeAs(C, B) : E->IsSameAs(C))
            return;
        // The new entry goes before the first one that starts later, which keeps entries that are
        // in date order in that order.
        if (E->EarliestDate() < C->EarliestDate()) {
            InsertMergedItem(E, i);
            return;
        }
    }
    InsertMergedItem(E, Count());
}

void TkrDate::MergeDateRange(const TDateItem* S, const TDateItem* E)
{
    const double NewStart = S->EarliestDate();
    const double NewEnd = E->LatestDate();
    for (int i = 0; i < Count(); ++i) {
        TDateItem* C = Item(i);
        TDateItem* B = i > 0 ? Item(i - 1) : nullptr;
        // A range end needs an entry before it as its start; a first entry marked as a range
        // counts as a single date.
        const bool CIsRange = C->IsDateRange() && B;
        const double SpanStart = CIsRange ? B->EarliestDate() : C->EarliestDate();
        const double SpanEnd = C->LatestDate();
        if (NewStart >= SpanStart && NewEnd <= SpanEnd)
            return;
        if (KrDateSpansOverlap(NewStart, NewEnd, SpanStart, SpanEnd)) {
            // The held range is stretched only at the end that the new one passes: 5 to 10 May
            // meeting 8 to 12 May becomes 5 to 12 May.
            if (CIsRange) {
                if (NewStart < SpanStart)
                    B->AssignDate(S);
                if (NewEnd > SpanEnd)
                    C->AssignDate(E);
            } else {
                // The single date becomes the start and the new end is put after it. Merging 1 to
                // 5 May into 10 May first places 1 May at the front; that entry overlaps the range
                // here, and the result is 1 to 5 May, then 10 May.
                C->AssignDate(S);
                InsertMergedItem(E, i + 1);
            }
            return;
        }
        if (NewEnd < SpanStart) {
            InsertMergedItem(S, i);
            InsertMergedItem(E, i + 1);
            return;
        }
    }
    InsertMergedItem(S, Count());
    InsertMergedItem(E, Count());
}

void TkrDate::InsertMergedItem(const TDateItem* Source, int Position)
{
    if (Position > 0) {
        TDateItem* Before = Item(Position - 1);
        // A date that ends one day after the range before it lengthens that range and adds no
        // entry: 6 May after 1 to 5 May gives 1 to 6 May.
        if (Before && Before->IsDateRange() && Before->LatestDate() == Source->LatestDate() - 1) {
            Before->AddDay();
            return;
        }
    }
    auto Copy = std::make_unique<TDateItem>(nullptr);
    Copy->Assign(Source);
    TDateItem* Added = Dates()->Append(std::move(Copy), Position);
    if (!Added)
        return;
    // The list is asked where the entry ended up, because the separators depend on its real place.
    const int At = FDates->IndexOf(Added);
    // An entry put in front pushes the old first one to second place, where it needs a separator
    // it did not have. Otherwise the new entry gets one, unless it brought its own text, as a
    // range end does.
    if (At == 0 && Count() > 1 && Item(1)->LeadingText().isEmpty())
        Item(1)->SetLeadingText(QStringLiteral(", "));
    else if (Count() > 1 && Added->LeadingText().isEmpty())
        Added->SetLeadingText(QStringLiteral(", "));
}

// Although const, this empties the date: the entries move into the snapshot, which then owns them,
// while the raw value and the sort dates are copied.
std::unique_ptr<TkrDate::TSnapshot> TkrDate::TakeSnapshot() const
{
    auto Snapshot = std::make_unique<TSnapshot>();
    Snapshot->RawValue = FRawValue;
    Snapshot->SortDate = FSortDate;
    Snapshot->SortDate2 = FSortDate2;
    // The entries themselves are kept aside, ids and all.
    if (FOne)
        Snapshot->Items.push_back(std::move(FOne));
    while (FDates && FDates->Count() > 0) {
        TGridItem* First = FDates->GetItem(0);
        // The list lets go of the entry without destroying it. The pointer must be fetched first,
        // and always at position 0, since the rest move up.
        FDates->Delete(0, false);
        Snapshot->Items.emplace_back(static_cast<TDateItem*>(First));
    }
    return Snapshot;
}

// Works from copies, so one snapshot can be restored more than once. The copies are new objects,
// so id, display index and creation date are set by hand to make them pass for the entries that
// were taken.
void TkrDate::RestoreSnapshot(const TSnapshot& Snapshot)
{
    ClearEntries();
    for (const std::unique_ptr<TDateItem>& Kept : Snapshot.Items) {
        auto Copy = std::make_unique<TDateItem>(nullptr);
        Copy->AssignDate(Kept.get());
        Copy->SetLeadingText(Kept->LeadingText());
        Copy->SetkrID(Kept->krID());
        Copy->SetDisplayIndex(Kept->DisplayIndex());
        Copy->SetCreationDate(Kept->CreationDate());
        Dates()->Append(std::move(Copy));
    }
    FRawValue = Snapshot.RawValue;
    FSortDate = Snapshot.SortDate;
    FSortDate2 = Snapshot.SortDate2;
}

// A date without a usable day takes the sort date of the item before it and so stays beside it;
// Previous of -1 or less means there is none, and the current time is used. FSortDate2 is then
// NoLatestDate.
void TkrDate::CalculateSortDate(double Previous)
{
    FSortDate = EarliestDate();
    if (FSortDate == 0)
        FSortDate = Previous > -1 ? Previous : DateServices().Now();
    FSortDate2 = LatestDate();
}

// True only without entries. IsEmptyDate is wider: it also holds when there are entries but none
// has a day count or any part.
bool TkrDate::IsBlankDate() const
{
    return Count() == 0;
}

bool TkrDate::IsEmptyDate() const
{
    for (int i = 0; i < Count(); ++i)
        if (!Item(i)->IsEmpty())
            return false;
    return true;
}

bool TkrDate::IsValidDateTime() const
{
    return Count() == 1 && Item(0)->IsValidDateTime();
}

double TkrDate::EarliestDate() const
{
    double Result = 0;
    for (int i = 0; i < Count(); ++i) {
        const double D = Item(i)->EarliestDate();
        // Entries that cannot be placed are passed over, as are counts of 0 or less, the days up
        // to 30 December 1899. The result is 0 when nothing is left.
        if (D > 0 && D < NoLatestDate && (Result == 0 || D < Result))
            Result = D;
    }
    return Result;
}

double TkrDate::LatestDate() const
{
    double Result = 0;
    for (int i = 0; i < Count(); ++i) {
        const double D = Item(i)->LatestDate();
        // NoLatestDate from an entry without a year is passed over, so one undated entry does not
        // hide the real end of the others. It is returned only when no entry has a usable day.
        if (D > 0 && D < NoLatestDate && D > Result)
            Result = D;
    }
    return Result == 0 ? NoLatestDate : Result;
}

bool TkrDate::IsInRange(double Dt1, double Dt2, bool IncludeBlankDates, bool SoftMatch) const
{
    if (IsEmptyDate())
        return IncludeBlankDates;
    // The limits may be given in either order.
    const double Lower = std::min(Dt1, Dt2);
    const double Upper = std::max(Dt1, Dt2);
    const double E0 = EarliestDate();
    const double L0 = LatestDate();
    const double E = std::min(E0, L0);
    const double L = std::max(E0, L0);
    // June 2023 spans 1 to 30 June. Against 15 June to 15 July the strict test fails, because 1
    // June lies outside, while the soft test passes, because the two spans meet.
    if (!SoftMatch)
        return E >= Lower && L <= Upper;
    // An ambiguous date counts when its span meets the range at all.
    return E <= Upper && L >= Lower;
}

bool TkrDate::IsInRange(const TkrDate& Date1, const TkrDate& Date2, bool IncludeBlankDates,
                        bool IncludeAmbiguousDates) const
{
    // A blank first date gives 0 and a blank second one NoLatestDate, so a blank limit leaves that
    // side of the range open.
    return IsInRange(Date1.EarliestDate(), Date2.LatestDate(), IncludeBlankDates, IncludeAmbiguousDates);
}

// Entries are compared in order and with their leading text, so the same days in another order or
// with other separators are not the same date.
bool TkrDate::IsSameDate(const TkrDate& D) const
{
    if (Count() != D.Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (!Item(i)->IsSameAs(D.Item(i)))
            return false;
    return true;
}

QString TkrDate::DateStr() const
{
    QString Result;
    for (int i = 0; i < Count(); ++i)
        Result += Item(i)->DateStr();
    return Result;
}

// Adds the text DateStr returns to the end of To, without a string for each entry.
void TkrDate::AppendDateStr(QString& To) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TDateItem* E = Item(i))
            kr::AppendDateEntryStr(To, E->Date(), E->Day(), E->Month(), E->Year(), E->LeadingText());
}

QString TkrDate::DateStr2() const
{
    QString Result;
    for (int i = 0; i < Count(); ++i)
        Result += Item(i)->DateStr2();
    return Result;
}

QString TkrDate::DateStrYMD() const
{
    QString Result;
    for (int i = 0; i < Count(); ++i)
        Result += Item(i)->DateStrYMD();
    return Result;
}

int32_t TkrDate::RawDate() const
{
    return static_cast<int32_t>(std::trunc(EarliestDate()));
}

// The year of the first entry that has one, which need not be the earliest; 0 when there is none.
int16_t TkrDate::Year() const
{
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->Year() > 0)
            return static_cast<int16_t>(Item(i)->Year());
    return 0;
}

QString TkrDate::YearStr() const
{
    const int16_t Y = Year();
    return Y == 0 ? QString() : QString::number(Y);
}

void TkrDate::EarliestRealDate(int16_t& D, int16_t& M, int16_t& Y) const
{
    // A date with no usable day gives the current day, so callers that must not print today for a
    // blank date check for that first.
    double Value = EarliestDate();
    if (Value == 0)
        Value = DateServices().Now();
    int Year = 0, Month = 0, Day = 0;
    kr::DecodeDate(Value, Year, Month, Day);
    if (Year < 100)
        Year += Year < 70 ? 2000 : 1900;
    D = static_cast<int16_t>(Day);
    M = static_cast<int16_t>(Month);
    Y = static_cast<int16_t>(Year);
}

QString TkrDate::EarliestRealDateStr() const
{
    int16_t D = 0, M = 0, Y = 0;
    EarliestRealDate(D, M, Y);
    return QStringLiteral("%1/%2/%3").arg(D).arg(M).arg(Y);
}

// Eight digits, year first: 5 June 2023 gives "20230605".
QString TkrDate::XMLDate() const
{
    int16_t D = 0, M = 0, Y = 0;
    EarliestRealDate(D, M, Y);
    return QString::number(Y) + KrDatePadded(M, 2) + KrDatePadded(D, 2);
}

// Empty for an empty date, and the display text for anything that is not one whole date, such as a
// range. One whole date gives the form "2023-06-05T00:00:00".
QString TkrDate::XLSXDate() const
{
    if (IsEmptyDate())
        return QString();
    if (!IsValidDateTime())
        return DateStr();
    int Year = 0, Month = 0, Day = 0;
    kr::DecodeDate(EarliestDate(), Year, Month, Day);
    QString YearText = QString::number(Year);
    if (Year < 1000)
        YearText = (Year < 70 ? QStringLiteral("20") : QStringLiteral("19")) + KrDatePadded(Year, 2);
    return YearText + QLatin1Char('-') + KrDatePadded(Month, 2) + QLatin1Char('-') + KrDatePadded(Day, 2)
        + QStringLiteral("T00:00:00");
}

// One whole date becomes a number, so the sheet can sort and calculate with it; anything else with
// text becomes text, and a date without text leaves the cell as it was made.
TDateCellValue TkrDate::FlexcelDate() const
{
    TDateCellValue Cell;
    if (IsValidDateTime()) {
        Cell.CellKind = TDateCellValue::DateNumber;
        Cell.Number = EarliestDate();
    } else if (const QString Text = DateStr(); !Text.isEmpty()) {
        Cell.CellKind = TDateCellValue::Text;
        Cell.TextValue = Text;
    }
    return Cell;
}

QString TkrDate::FormatDate(const QString& Format) const
{
    // Collects the texts printed so far, so that an entry that would repeat one of them is left
    // out.
    QStringList Previous;
    QString Result;
    for (int i = 0; i < Count(); ++i)
        kr::AppendFormattedDateEntry(Result, Previous, Item(i)->FormatDate(Format, Previous));
    return Result;
}

namespace {

// The day a date of one plain entry reads as through its text, found without
// the text: the text would be "DD/MM/YYYY" of the entry's day, read back as
// that day. False for anything else, which goes through the text.
bool KrDateOneFullDate(const TkrDate& Date, double& Value)
{
    if (Date.Count() != 1)
        return false;
    const TDateItem* Entry = Date.Item(0);
    // Written as "not above 0" so that a NaN is refused too. Leading text would make the entry's
    // text unreadable as a date, so it also rules out the short way.
    if (!Entry || !(Entry->Date() > 0) || !Entry->LeadingText().isEmpty())
        return false;
    int Year = 0, Month = 0, Day = 0;
    kr::DecodeDate(Entry->Date(), Year, Month, Day);
    return Year >= 1 && Year <= 9999 && kr::TryEncodeDate(Year, Month, Day, Value);
}

} // namespace

void TkrDate::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrAssessment::XMLTransfer(ToXML, Node);
    // The date as one value and as text, for readers outside the program;
    // read and ignored: the entries and the raw value are the date.
    double OneDate = 0;
    QString PartDate;
    // Worked out only for writing. Text that does not read as one date goes out as PartDate:
    // "05/06/2023, 07/06/2023" splits into five parts at its slashes and is refused.
    if (ToXML && !KrDateOneFullDate(*this, OneDate)) {
        const QString Text = DateStr();
        if (!kr::TryReadShortDate(Text, OneDate)) {
            OneDate = 0;
            PartDate = Text;
        }
    }
    TransferDateTime(ToXML, Node, "FDate", OneDate);
    TransferString(ToXML, Node, "FPartDate", PartDate);
    // False means that nothing was transferred and the stream stands where it did, so the list can
    // do the whole transfer itself.
    if (!TransferOneEntry(ToXML, Node))
        kr::TransferOnDemandList(FDates, [this] { return MakeDates(); }, ToXML, Node);
    TransferString(ToXML, Node, "RawValue", FRawValue);
}

bool TkrDate::TransferOneEntry(bool ToXML, TXmlNode Node)
{
    kr::ByteStream* Stream = kr::Streaming().Streaming_MS();
    if (!ToXML)
        FOne.reset();
    // Once a list exists it does the transfer, so an entry is never held in both places. Reading
    // without a stream, from nodes, also goes to the list.
    if (FDates || (!ToXML && !Stream))
        return false;
    // What a list of one entry writes: the count (or the list's element),
    // the entry, and the entry as the current one.
    int32_t Current = 0;
    if (ToXML) {
        // No entry and no list: the list's own transfer writes the empty form.
        if (!FOne)
            return false;
        if (Stream) {
            // The same bytes a list of one entry writes, so either way of reading can take them.
            Stream->WriteInt32(1);
            FOne->XMLTransfer(true, TXmlNode());
        } else if (Node) {
            const QString Element =
                QString(kr::DataTypeListName(dtDateItems)).replace(QLatin1Char(' '), QLatin1Char('_'));
            // The list's element is made even when the entry is blank; the entry's own node is
            // written only when it is not.
            TXmlNode ListNode = FindTransferNode(Node, Element, -1);
            if (!FOne->IsBlank())
                FOne->XMLTransfer(true, FindTransferNode(ListNode, u"0", FOne->krID()));
        }
        TransferInteger(true, Node, "CurrentItemIndex", Current, 0);
        return true;
    }
    // The count takes four bytes; with fewer left, the list's reader deals with the short stream.
    if (!Stream->Holds(4))
        return false;
    const int64_t Start = Stream->Position();
    if (Stream->ReadInt32() != 1) {
        // Any count but 1 belongs to the list, which must find its count unread.
        Stream->SetPosition(Start);
        return false;
    }
    std::unique_ptr<TDateItem> One;
    {
        const kr::MakingItemToReadScope Reading(this);
        One = std::make_unique<TDateItem>(this);
    }
    One->XMLTransfer(false, TXmlNode());
    // Read into a list, the one entry would be current whatever was stored.
    TransferInteger(false, Node, "CurrentItemIndex", Current, 0);
    // Kept only after it has been read to its end: if the reading throws, the date holds no
    // half-read entry.
    FOne = std::move(One);
    return true;
}

void TkrDate::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    // The single date and its text stand in the stream in every version and must be read even
    // when, from version 120, the entries that follow replace them.
    const double OldDate = StreamReadDateTime(FS);
    const QString OldText = StreamReadString(FS, true);
    if (Version >= 120) {
        StreamReadObject(FS, Dates(), Version);
        FRawValue = StreamReadString(FS, true);
        return;
    }
    // Before version 120 there are no entries: the whole date is used when there is one, otherwise
    // the text. With neither, the date stays as it was.
    if (OldDate > 0)
        SetDateStr(kr::ShortDateText(OldDate), nullptr, false);
    else if (!OldText.isEmpty())
        SetDateStr(OldText, nullptr, false);
}

// Gives up what this date must not have in common with its owner: an id equal to the owner's is
// set to 0, and notes, assessor notes and objections are emptied. Each list is asked for only
// after it is known to exist.
void TkrDate::ReleaseKeysSharedWith(const TkrObj& Owner)
{
    if (krID() == Owner.krID())
        SetkrID(0);
    if (HasNoteList() && Notes()->Count() > 0)
        Notes()->Clear();
    if (HasAssessorNoteList() && AssessorNotes()->Count() > 0)
        AssessorNotes()->Clear();
    if (HasObjectionList() && Objections()->Count() > 0)
        Objections()->Clear();
}
