// Dates of the data model.
//
// Dates in a bill are often incomplete or imprecise ("March 2019", "2019",
// "12th - 15th March 2019", "Spring 2019"). A TkrDate is an ordered list of
// TDateItem entries, each a full date, a partial date (month and year, day
// and year, year alone) or plain text, with the text shown before it (a
// separator, a dash, "to", free words). From the entries the date answers
// its earliest and latest day, whether it is one real date, its texts for
// the grid, RTF, XML and spreadsheets, and merges with another date.
// Typed text becomes entries through SetDateStr (dateparse.cpp).
//
// Day numbers are the platform's date-times: days since 30 December 1899.
// An earliest day of 0 means none; a latest day of 61421 (28 February 2068)
// means none.
#pragma once

#include "core/model/recordeditem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TkrDate;
class TkrDataList;

// The latest day that stands for "no latest day".
inline constexpr double NoLatestDate = 61421;

// What a date asks of the objects that own it while text is typed into it.
// The case file, the part, the attendance and the procedural step answer
// what they hold; every other owner answers nothing.
class TDateOwner
{
public:
    virtual ~TDateOwner() = default;
    // The case file: the last date entered anywhere in it.
    virtual TkrDate* LastDate() { return nullptr; }
    // A part: its start and end dates (null or blank when not set).
    virtual const TkrDate* PartStartDate() const { return nullptr; }
    virtual const TkrDate* PartEndDate() const { return nullptr; }
    // An attendance: whether a date with this earliest day keeps the
    // attendances in order.
    virtual bool DateIsChronological(double /*Earliest*/) { return true; }
};

// The clock of the date logic (today for dates without a day, sort dates
// of text dates). The system clock answers until another is installed;
// tests install a fixed one.
class TDateServices
{
public:
    virtual ~TDateServices() = default;
    // Now, as a date-time.
    virtual double Now() const;
};
TDateServices& DateServices();
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless service.
TDateServices* InstallDateServices(TDateServices* Service);

// A spreadsheet cell value: empty, a date number or a text.
struct TDateCellValue
{
    enum Kind { Empty, DateNumber, Text };
    Kind CellKind = Empty;
    double Number = 0;
    QString TextValue;
};

namespace kr {
// Date-time arithmetic over the platform's day count.
bool IsLeapYear(int Year);
// 29 or 28 for February, 30 for April, June, September and November, 31 for
// every other number (also numbers outside 1..12).
int MonthDays(int Month, int Year);
// Days 1..28 any month; 29 outside February or in a leap February; 30
// outside February; 31 outside February, April, June, September and
// November; any other day number is invalid.
bool IsValidDay(int Day, int Month, int Year);
// A real calendar date (year 1..9999).
bool IsValidDate(int Year, int Month, int Day);
// The day count of a valid date; false when it is none.
bool TryEncodeDate(int Year, int Month, int Day, double& Value);
double EncodeDate(int Year, int Month, int Day);
void DecodeDate(double Value, int& Year, int& Month, int& Day);
// "dd/mm/yyyy": the short date format of the program's UK conventions.
QString ShortDateFormat();
// "dd mmmm yyyy".
QString LongDateFormat();
// The short date text ("05/03/2019").
QString ShortDateText(double Value);
// The platform's reading of a full date in the short date format: day,
// month and year separated by "/" (a two-digit year is 1970 to 2069), or day
// and month of the current year. False for anything else.
bool TryReadShortDate(const QString& Text, double& Value);
QString LongMonthName(int Month);  // "March"; empty outside 1..12
QString ShortMonthName(int Month); // "Mar"
// "st", "nd", "rd" or "th".
QString OrdinalSuffix(int Day);
// A dash, or the word "to" on its own, marks the end of a range.
bool IsRangeText(const QString& Text);

} // namespace kr

// One entry's values: a day count, or day, month and year, with the text
// before it.
struct TDateEntryValue
{
    double Date = 0;
    int32_t Day = 0;
    int32_t Month = 0;
    int32_t Year = 0;
    QString LeadingText;
};

namespace kr {
// What one entry answers from its values alone (day count, day, month,
// year, leading text), so that a holder keeping a date's values without
// entry objects answers exactly as the entries do.
QString DateEntryStr(double Date, int Day, int Month, int Year, const QString& LeadingText);
// The same text added to the end of To, made in place.
void AppendDateEntryStr(QString& To, double Date, int Day, int Month, int Year, const QString& LeadingText);
double DateEntryEarliest(double Date, int Day, int Month, int Year);
double DateEntryLatest(double Date, int Day, int Month, int Year);
// An entry by the format engine; empty when its text repeats one of
// Previous.
QString FormatDateEntry(int Day, int Month, int Year, const QString& LeadingText, const QString& Format,
                        const QStringList& Previous);
// One entry's formatted Part joins a date's text, and what it said joins
// Previous.
void AppendFormattedDateEntry(QString& Result, QStringList& Previous, const QString& Part);
} // namespace kr

class TDateItem : public TKRPersistent
{
public:
    explicit TDateItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    double Date() const { return FDate; }
    void SetDate(double Value) { FDate = Value; }
    int32_t Day() const { return FDay; }
    void SetDay(int32_t Value) { FDay = Value; }
    int32_t Month() const { return FMonth; }
    void SetMonth(int32_t Value) { FMonth = Value; }
    int32_t Year() const { return FYear; }
    void SetYear(int32_t Value) { FYear = Value; }
    const QString& LeadingText() const { return FLeadingText; }
    void SetLeadingText(const QString& Value) { FLeadingText = Value; }

    // Texts of the parts
    int32_t AsInteger() const;
    QString DayStr() const;
    QString MonthStr() const;
    QString YearStr() const;
    QString LongDayStr() const;
    QString LongMonthStr() const;
    QString YearStr2() const;
    QString YearStr4() const;
    QString DateStr() const;
    QString DateStr2() const;
    QString DateStrYMD() const;

    // Queries
    double EarliestDate() const;
    double LatestDate() const;
    bool IsSameDateAs(const TDateItem* DI) const;
    bool IsSameAs(const TDateItem* DI) const;
    bool IsSameOrInRangeAs(const TDateItem* DI, const TDateItem* PrevDI) const;
    bool IsDateRange() const { return kr::IsRangeText(FLeadingText); }
    bool IsEmpty() const;
    bool IsValidDateTime() const { return FDate > 0 && FLeadingText.isEmpty(); }
    // The format engine over the day, month and year fields; an entry whose
    // text repeats one of Previous is left out.
    QString FormatDate(const QString& Format, const QStringList& Previous) const;

    // Changes
    void Assign(const TGridItem* Source) override;
    void AssignDate(const TGridItem* Source);
    void AddDay();
    void SubtractDay();

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    void MoveDays(int Days);

    double FDate = 0;
    int32_t FDay = 0;
    int32_t FMonth = 0;
    int32_t FYear = 0;
    QString FLeadingText;
};

class TkrDate : public TkrAssessment
{
public:
    explicit TkrDate(TGridObject* aParent = nullptr, bool aAllowPartialDates = true);
    ~TkrDate() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    // The entries, made when first asked for: a blank date holds no list,
    // and a date read from a file with one entry holds that entry alone
    // until its entries change or are asked for as a list. Code that only
    // looks should go through Count and Item.
    TkrDataList* Dates() const;
    // Whether the date holds entries or a list of them.
    bool HasDateList() const { return FDates != nullptr || FOne != nullptr; }
    // A hint for a reader that fetches the first entry ahead of reading it,
    // in steps 0, 1 and 2, each once what the step before fetched is at
    // hand: asks the processor to bring memory into its cache and changes
    // nothing.
    void PrefetchFirstEntry(int Step) const;
    int Count() const;
    TDateItem* Item(int Index) const;
    double SortDate() const { return FSortDate; }
    void SetSortDate(double Value) { FSortDate = Value; }
    double SortDate2() const { return FSortDate2; }
    void SetSortDate2(double Value) { FSortDate2 = Value; }
    bool AllowPartialDates() const { return FAllowPartialDates; }
    const QString& RawValue() const { return FRawValue; }

    // Changes
    // Empties the entries (the raw value stays).
    void Clear();
    // Replaces the entries by the parse of typed text (dateparse.cpp).
    // PreviousDate is the date of the item before this one (or null);
    // CheckYearFirst reads "3/2019" as month and year. True when the text
    // was taken (also when it equals the stored text).
    bool SetDateStr(const QString& Value, const TkrDate* PreviousDate = nullptr, bool CheckYearFirst = false);
    // A date-time as its short date text; 0 clears the date.
    void SetDate(double Value);
    // From another TkrDate only (std::bad_cast otherwise).
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void CalculateSortDate(double Previous);
    // For holders that keep a date as values and read typed text through a
    // date object: an entry appended as it stands, and the typed text the
    // entries were read from.
    void AppendEntry(const TDateEntryValue& Value);
    void SetRawValue(const QString& Value) { FRawValue = Value; }
    // A date that transfers into its owner's XML element reads back the
    // owner's values of the keys both write there: they are the owner's. The
    // id goes when it is the owner's (the owner keeps the one in the file),
    // and the copies of the owner's notes and objections go.
    void ReleaseKeysSharedWith(const TkrObj& Owner);

    // Queries
    bool GetIsBlank() const override { return IsBlankDate(); }
    bool IsBlankDate() const;
    bool IsEmptyDate() const;
    bool IsValidDateTime() const;
    double EarliestDate() const;
    double LatestDate() const;
    bool IsEarlierThan(double d) const { return EarliestDate() < d; }
    bool IsEarlierThan(const TkrDate& D) const { return EarliestDate() < D.EarliestDate(); }
    bool IsEarlierThanOrEqualTo(double d) const { return EarliestDate() <= d; }
    bool IsEarlierThanOrEqualTo(const TkrDate& D) const { return EarliestDate() <= D.EarliestDate(); }
    bool IsLaterThan(double d) const { return LatestDate() > d; }
    bool IsLaterThan(const TkrDate& D) const { return LatestDate() > D.LatestDate(); }
    bool IsLaterThanOrEqualTo(double d) const { return LatestDate() >= d; }
    bool IsLaterThanOrEqualTo(const TkrDate& D) const { return LatestDate() >= D.LatestDate(); }
    bool IsInRange(double Dt1, double Dt2, bool IncludeBlankDates, bool SoftMatch) const;
    bool IsInRange(const TkrDate& Date1, const TkrDate& Date2, bool IncludeBlankDates,
                   bool IncludeAmbiguousDates) const;
    bool IsSameDate(const TkrDate& D) const;

    // Texts
    QString DateStr() const;
    // DateStr's text added to the end of To, without a text of its own.
    void AppendDateStr(QString& To) const;
    QString DateStr2() const;
    QString DateStrYMD() const;
    int32_t RawDate() const;
    QString RawDateStr() const { return QString::number(RawDate()); }
    int16_t Year() const;
    QString YearStr() const;
    void EarliestRealDate(int16_t& D, int16_t& M, int16_t& Y) const;
    QString EarliestRealDateStr() const;
    QString XMLDateStr() const { return EarliestRealDateStr(); }
    QString XMLDate() const;
    QString XLSXDate() const;
    TDateCellValue FlexcelDate() const;
    QString FormatDate(const QString& Format) const;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    friend class TDateParser;
    // The entries and values of the date, to put back after a refused
    // warning (the date parser in its own file takes and frees them).
    struct TSnapshot
    {
        std::vector<std::unique_ptr<TDateItem>> Items;
        QString RawValue;
        double SortDate = 0;
        double SortDate2 = 0;
    };

    TDateItem* AppendItem(double Date, int Day, int Month, int Year, const QString& LeadingText);
    void MergeDateItem(const TDateItem* E);
    void MergeDateRange(const TDateItem* S, const TDateItem* E);
    void InsertMergedItem(const TDateItem* Source, int Position);
    std::unique_ptr<TSnapshot> TakeSnapshot() const;
    void RestoreSnapshot(const TSnapshot& Snapshot);
    std::unique_ptr<TkrDataList> MakeDates() const;
    // Empties the entries without making the list.
    void ClearEntries();
    // The body of a list of one entry, written or read without the list;
    // false when the list transfers itself (XML, another count, a list
    // already made).
    bool TransferOneEntry(bool ToXML, TXmlNode Node);

    double FSortDate = 0;
    double FSortDate2 = 0;
    bool FAllowPartialDates = true;
    mutable std::unique_ptr<TkrDataList> FDates;
    // The one entry read, while there is no list (never both).
    mutable std::unique_ptr<TDateItem> FOne;
    QString FRawValue;
};

// Makes the date classes known by name.
void RegisterDateClasses();
