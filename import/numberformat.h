// The text a spreadsheet shows for a cell: a number format code parsed once
// and applied to values. Covers what workbooks of time-recording systems
// use: up to four sections (positive, negative, zero, text), colours and
// conditions skipped, quoted and escaped literals, "0", "#", "?", ",", ".",
// "%", "E+"/"E-", date and time codes (with "[h]", "[m]", "[s]" and AM/PM),
// "@" and General. The short-date format 14 shows as "dd/mm/yyyy", the
// program's own date form.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class TNumberFormat
{
public:
    // Construction: parses Code ("" and "General" are General).
    explicit TNumberFormat(const QString& Code = QString());

    // Queries
    const QString& Code() const { return FCode; }
    // The format shows dates or times.
    bool IsDateTime() const;

    // The text of a number (a date or time as its serial day count; the 1904
    // system counts from 1 January 1904).
    QString FormatNumber(double Value, bool Date1904 = false) const;
    // The text of a text value (the text section, or "@" in the first).
    QString FormatText(const QString& Value) const;

    // General: up to 15 significant digits, with an exponent from 1E+16 up
    // and below 1E-9.
    static QString General(double Value);

    // One element of a section: a literal or a code.
    struct TToken
    {
        enum TKind : uint8_t {
            Literal, Digit0, DigitHash, DigitQ, Point, Percent, Exponent, TextAt, GeneralAt,
            Year2, Year4, Month, Month2, MonthName3, MonthNameFull, MonthLetter, Day, Day2, DayName3, DayNameFull,
            Hour, Hour2, Minute, Minute2, Second, Second2, ElapsedHours, ElapsedMinutes, ElapsedSeconds,
            AmPm, FractionSeconds,
        };
        TKind Kind = Literal;
        QString Text;   // a literal's text; an AM/PM token's form; the exponent's sign
        int Width = 0;  // digits of an elapsed or fractional-seconds code
    };
    struct TSection
    {
        QList<TToken> Tokens;
        bool IsDate = false;
        bool HasAmPm = false;
        bool HasText = false;
        bool Grouping = false;   // a "," between digit placeholders
        int Scale = 0;           // trailing "," each divide by 1000
        int PercentCount = 0;
        int Decimals = 0;        // digit placeholders after the point
        int SecondDecimals = 0;  // digits of fractional seconds
        bool Scientific = false;
        // The places of the integer, fraction and exponent placeholders.
        QList<int> IntAt, FracAt, ExpAt;
        bool HasCondition = false;
        char Condition = 0;      // '<', '>', '=', 'l' (<=), 'g' (>=), 'n' (<>)
        double ConditionValue = 0;
    };

private:
    const TSection* SectionFor(double Value, bool& DropSign) const;
    static QString FormatDateTime(const TSection& s, double Value, bool Date1904);
    static QString FormatDigits(const TSection& s, double Value);

    QString FCode;
    bool FGeneral = false;
    bool FShortDate = false;
    QList<TSection> FSections;
    // The sections that take numbers (a last text section takes none).
    QList<int> FNumeric;
};
