/*
 * Turns typed times into minutes or units, and minutes back into text. TryStrToUnits does the main
 * work: it reduces every separator to one point, then reads the entry as decimal hours, as a whole
 * number or as hours with one or two places. Values are worked out in 64 bits, with an empty
 * optional for failure, and are narrowed to 32 bits only after TimeEntryFits. The StrToUnits forms
 * and the small converters give 0 where reading fails, so only TryStrToUnits tells a failure from
 * a real zero.
 */
#include "core/framework/timeentry.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"

#include <limits>
#include <optional>

namespace {

const QString TimeEntryHeading = QStringLiteral("Sorry, you can only enter time or units here.");

bool TimeEntryFits(int64_t Value)
{
    return Value >= std::numeric_limits<int32_t>::min()
        && Value <= std::numeric_limits<int32_t>::max();
}

// Digits read as a number; nothing when they are not all digits or the
// number is past any count of minutes.
std::optional<int64_t> TimeEntryDigits(QStringView Digits)
{
    // Twelve digits times 60 is still far inside 64 bits, so the callers can multiply without
    // checking.
    if (Digits.size() > 12)
        return std::nullopt;
    // No digits at all read as 0, which lets a text without a point have zero minutes.
    int64_t Value = 0;
    for (const QChar C : Digits) {
        if (C.unicode() < '0' || C.unicode() > '9')
            return std::nullopt;
        Value = Value * 10 + (C.unicode() - '0');
    }
    return Value;
}

// Hours and minutes (or tenths) in 64 bits, so that a typed time too large
// for a count of minutes is found rather than wrapped.
std::optional<int64_t> TimeEntryHMM(const QString& Text)
{
    // "1.30" gives 60 + 30 = 90. The minutes are not held below 60, so "1.75" gives 135, and
    // digits after the second place are ignored. "1.5" would be 1 hour 5 minutes here, so single
    // places belong to TimeEntryTenths.
    const qsizetype Point = Text.indexOf(QLatin1Char('.'));
    const QStringView Hours = QStringView(Text).left(Point < 0 ? Text.size() : Point);
    const QStringView Minutes = Point < 0 ? QStringView() : QStringView(Text).mid(Point + 1, 2);
    const std::optional<int64_t> H = TimeEntryDigits(Hours);
    const std::optional<int64_t> M = TimeEntryDigits(Minutes);
    if (!H || !M)
        return std::nullopt;
    return *H * 60 + *M;
}

// One tenth of an hour is 6 minutes, so "1.5" gives 60 + 30 = 90.
std::optional<int64_t> TimeEntryTenths(const QString& Text)
{
    const qsizetype Point = Text.indexOf(QLatin1Char('.'));
    const QStringView Hours = QStringView(Text).left(Point < 0 ? Text.size() : Point);
    const QStringView Tenth = Point < 0 ? QStringView() : QStringView(Text).mid(Point + 1, 1);
    const std::optional<int64_t> H = TimeEntryDigits(Hours);
    const std::optional<int64_t> T = TimeEntryDigits(Tenth);
    if (!H || !T)
        return std::nullopt;
    return *H * 60 + *T * 6;
}

std::optional<int64_t> TimeEntryRoundUp(double Minutes)
{
    // Written as a negated test so that NaN is refused along with negative numbers.
    if (!(Minutes >= 0) || Minutes > 1e15)
        return std::nullopt;
    // Read from the decimal text, so that 60.6 (stored as 60.5999...) rounds
    // as it reads.
    const QString Text = QString::number(Minutes, 'f', 9);
    const qsizetype Point = Text.indexOf(QLatin1Char('.'));
    const std::optional<int64_t> Whole = TimeEntryDigits(QStringView(Text).left(Point));
    if (!Whole)
        return std::nullopt;
    // Only the first decimal counts: 60.6 gives 61, while 60.5 and 60.59 give 60. The fixed nine
    // decimals guarantee that a point and a digit after it exist.
    const int FirstDecimal = Text.at(Point + 1).unicode() - '0';
    return *Whole + (FirstDecimal >= 6 ? 1 : 0);
}

void TimeEntryReject(bool Show, const QString& Reason)
{
    if (Show)
        ShowMessage(TimeEntryHeading + QStringLiteral("\n\n") + Reason);
}

} // namespace

bool TryStrToUnits(const QString& Text, int32_t Rule, int32_t UnitLength, bool ShowMessages,
                   int32_t& Value)
{
    // Cleared first, so every failing return leaves 0 behind. An empty entry is read as "0" and
    // succeeds.
    Value = 0;
    QString Trimmed = Text.trimmed();
    if (Trimmed.isEmpty())
        Trimmed = QStringLiteral("0");

    const QString TooLarge = QStringLiteral("The time is too large: ") + Trimmed;
    const TkrOptions& Options = Karvell->Options();
    QString Work;
    bool HasPoint = false;
    for (const QChar C : Trimmed) {
        if (C == QLatin1Char('.') || C == QLatin1Char(':') || Options.IsDateDelimiter(C)) {
            // Only the first separator becomes a point; later ones vanish and their digits run on.
            // "1:30:45" becomes "1.3045", which is refused below for its four places.
            if (!HasPoint)
                Work += QLatin1Char('.');
            HasPoint = true;
        } else if ((C.unicode() >= '0' && C.unicode() <= '9') || C == QLatin1Char('f')
                   || C == QLatin1Char('F')) {
            Work += C;
        } else {
            TimeEntryReject(ShowMessages, QStringLiteral("Failed due to incorrect character: \"")
                                              + C + QStringLiteral("\" in value ") + Trimmed);
            return false;
        }
    }

    // All three readings finish here, so the range check and the narrowing sit in one place. An
    // empty optional is reported as too large.
    auto Accept = [&](std::optional<int64_t> Minutes) {
        if (!Minutes || !TimeEntryFits(*Minutes)) {
            TimeEntryReject(ShowMessages, TooLarge);
            return false;
        }
        Value = int32_t(*Minutes);
        return true;
    };

    // Decimal hours: "1f5" is one and a half hours.
    if (Work.contains(QLatin1Char('f'), Qt::CaseInsensitive)) {
        // "1f5" becomes "1.5", and 1.5 * 60 gives 90. If the result is no number, as with "1.2f5",
        // the code falls through with two points in Work, and DecimalPlaces then returns -1.
        Work.replace(QLatin1Char('f'), QLatin1Char('.'), Qt::CaseInsensitive);
        bool IsNumber = false;
        const double Hours = Work.toDouble(&IsNumber);
        if (IsNumber) {
            std::optional<int64_t> Minutes = TimeEntryRoundUp(Hours * 60);
            // Rounding comes before the division, which drops any part unit: 90 minutes at length
            // 6 are 15 units, 89 are 14. The test also keeps 0 from being a divisor.
            if (Minutes && UnitLength >= 2)
                *Minutes /= UnitLength;
            return Accept(Minutes);
        }
    }

    // Whole numbers, by the rule.
    if (!Work.contains(QLatin1Char('.'))) {
        const std::optional<int64_t> Number = TimeEntryDigits(Work);
        // Holding the number to 32 bits before multiplying means the product with any Rule fits in
        // 64.
        if (!Number || *Number > std::numeric_limits<int32_t>::max())
            return Accept(std::nullopt);
        int64_t Minutes = *Number;
        // For "2", rule 0 gives 120, rule 1 gives 2 and rule 6 gives 12. UnitLength is not applied
        // to whole numbers.
        if (Rule == 0)
            Minutes *= 60;
        else if (Rule >= 2)
            Minutes *= Rule;
        return Accept(Minutes);
    }

    // Fills the missing side so that one place can be counted: ".5" becomes "0.5" and gives 30,
    // "5." becomes "5.0" and gives 300.
    if (Work.startsWith(QLatin1Char('.')))
        Work.prepend(QLatin1Char('0'));
    if (Work.endsWith(QLatin1Char('.')))
        Work.append(QLatin1Char('0'));
    // The number of places selects the reading: "1.5" is tenths and "1.30" is minutes, both 90,
    // while "1.05" is 65.
    const int Places = DecimalPlaces(Work);
    std::optional<int64_t> Minutes;
    if (Places == 1)
        Minutes = TimeEntryTenths(Work);
    else if (Places == 2)
        Minutes = TimeEntryHMM(Work);
    else {
        TimeEntryReject(ShowMessages,
                        QStringLiteral("Failed due to incorrect number of decimal places: ")
                            + QString::number(Places) + QStringLiteral(" in value ") + Trimmed);
        return false;
    }
    if (Minutes && UnitLength >= 2)
        *Minutes /= UnitLength;
    return Accept(Minutes);
}

int32_t StrToUnits(const QString& Text, int32_t Rule, int32_t UnitLength, bool ShowMessages)
{
    int32_t Value = 0;
    return TryStrToUnits(Text, Rule, UnitLength, ShowMessages, Value) ? Value : 0;
}

// A unit length of 1 means no division, so the result stays in minutes.
int32_t StrToUnits(const QString& Text, bool ShowMessages)
{
    return StrToUnits(Text, Karvell->Options().InterpretUnits(), 1, ShowMessages);
}

QString MinutesToHMM(int32_t Minutes)
{
    // -1 stands for no time and must be caught before UnitsToHMM, which would format it as a
    // number.
    if (Minutes == -1)
        return QStringLiteral("-");
    return UnitsToHMM(Minutes);
}

QString UnitsToHMM(int32_t Minutes)
{
    // The padding keeps two figures after the colon: 65 gives "1:05".
    const int32_t Rest = Minutes % 60;
    return QString::number(Minutes / 60) + QLatin1Char(':')
        + (Rest <= 9 ? QStringLiteral("0") : QString()) + QString::number(Rest);
}

QString MinutesToWords(int32_t Minutes)
{
    if (Minutes >= 60) {
        const int32_t Hours = Minutes / 60;
        const int32_t Rest = Minutes % 60;
        // The space after the hours is kept when no minutes follow, so 120 gives "2 hours " with a
        // space at the end.
        QString Text = QString::number(Hours)
            + (Hours == 1 ? QStringLiteral(" hour ") : QStringLiteral(" hours "));
        if (Rest > 0)
            Text += QString::number(Rest)
                + (Rest == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes"));
        return Text;
    }
    // For -1, four blanks take the place of the number and the word "minutes" stays.
    const QString Number = Minutes == -1 ? QStringLiteral("    ") : QString::number(Minutes);
    return Number + (Minutes == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes"));
}

// Expects a point between hours and minutes: the colon form made by UnitsToHMM is not all digits
// and gives 0.
int32_t HMMToMinutes(const QString& Text)
{
    const std::optional<int64_t> Minutes = TimeEntryHMM(Text);
    return Minutes && TimeEntryFits(*Minutes) ? int32_t(*Minutes) : 0;
}

int32_t TenthsToMinutes(const QString& Text)
{
    const std::optional<int64_t> Minutes = TimeEntryTenths(Text);
    return Minutes && TimeEntryFits(*Minutes) ? int32_t(*Minutes) : 0;
}

// Gives 0 with no point or nothing after it, and -1 when something other than a digit follows.
// "1.25" gives 4 - 1 - 1 = 2.
int DecimalPlaces(const QString& Text)
{
    const qsizetype Point = Text.indexOf(QLatin1Char('.'));
    if (Point < 0 || Point + 1 >= Text.size())
        return 0;
    for (qsizetype I = Point + 1; I < Text.size(); ++I) {
        const char16_t U = Text.at(I).unicode();
        if (U < '0' || U > '9')
            return -1;
    }
    return int(Text.size() - Point - 1);
}

// Negative numbers, NaN and results beyond 32 bits all give 0.
int32_t RoundMinutesUp(double Minutes)
{
    const std::optional<int64_t> Rounded = TimeEntryRoundUp(Minutes);
    return Rounded && TimeEntryFits(*Rounded) ? int32_t(*Rounded) : 0;
}
