#include "export/model/exportdate.h"

#include "core/framework/ownercast.h"
#include "core/framework/textconvert.h"
#include "core/model/krdate.h"

#include <QtCore/QStringList>

#include <array>

#include <typeinfo>

TExportDate::~TExportDate() = default;

void TExportDate::Append(TEntry Value)
{
    if (!FHasFirst) {
        FFirst = std::move(Value);
        FHasFirst = true;
    } else {
        if (!FRest)
            FRest = std::make_unique<TRest>();
        FRest->More.push_back(std::move(Value));
    }
}

void TExportDate::Clear()
{
    FFirst = TEntry();
    if (FRest)
        FRest->More.clear();
    FHasFirst = false;
}

std::unique_ptr<TkrDate> TExportDate::Reading() const
{
    // A date object of the same owner and values, so that the reading, its
    // hints and what it tells the file are a date object's own.
    auto Date = std::make_unique<TkrDate>(FOwner, true);
    for (int i = 0; i < Count(); ++i)
        Date->AppendEntry(Entry(i));
    Date->SetSortDate(FSortDate);
    Date->SetSortDate2(FSortDate2);
    Date->SetRawValue(FRawValue);
    return Date;
}

void TExportDate::Assign(const TkrDate* Source)
{
    const TkrDate* Found = kr::OwnerCast<TkrDate>(Source);
    if (!Found)
        throw std::bad_cast();
    Clear();
    for (int i = 0; i < Found->Count(); ++i)
        if (const TDateItem* Item = Found->Item(i))
            Append({Item->Date(), Item->Day(), Item->Month(), Item->Year(), Item->LeadingText()});
    FSortDate = Found->SortDate();
    FSortDate2 = Found->SortDate2();
    FRawValue = Found->RawValue();
}

void TExportDate::Assign(const TExportDate* Source)
{
    if (!Source)
        throw std::bad_cast();
    if (Source == this)
        return;
    FFirst = Source->FFirst;
    if (Source->FRest)
        FRest = std::make_unique<TRest>(*Source->FRest);
    else
        FRest.reset();
    FHasFirst = Source->FHasFirst;
    FSortDate = Source->FSortDate;
    FSortDate2 = Source->FSortDate2;
    FRawValue = Source->FRawValue;
}

bool TExportDate::SetDateStr(const QString& Value)
{
    const std::unique_ptr<TkrDate> Date = Reading();
    const bool Taken = Date->SetDateStr(Value);
    Assign(Date.get());
    return Taken;
}

void TExportDate::SetDate(double Value)
{
    const std::unique_ptr<TkrDate> Date = Reading();
    Date->SetDate(Value);
    Assign(Date.get());
}

void TExportDate::CalculateSortDate(double Previous)
{
    // A one-day date, nearly every line's, is both its earliest and its
    // latest day.
    if (Count() == 1 && FFirst.Date > 0 && FFirst.Date < NoLatestDate) {
        FSortDate = FSortDate2 = FFirst.Date;
        return;
    }
    FSortDate = EarliestDate();
    if (FSortDate == 0)
        FSortDate = Previous > -1 ? Previous : DateServices().Now();
    FSortDate2 = LatestDate();
}

double TExportDate::EarliestDate() const
{
    double Result = 0;
    for (int i = 0; i < Count(); ++i) {
        const TEntry& E = Entry(i);
        const double D = kr::DateEntryEarliest(E.Date, E.Day, E.Month, E.Year);
        if (D > 0 && D < NoLatestDate && (Result == 0 || D < Result))
            Result = D;
    }
    return Result;
}

double TExportDate::LatestDate() const
{
    double Result = 0;
    for (int i = 0; i < Count(); ++i) {
        const TEntry& E = Entry(i);
        const double D = kr::DateEntryLatest(E.Date, E.Day, E.Month, E.Year);
        if (D > 0 && D < NoLatestDate && D > Result)
            Result = D;
    }
    return Result == 0 ? NoLatestDate : Result;
}

bool TExportDate::IsSameDate(const TExportDate& D) const
{
    if (Count() != D.Count())
        return false;
    for (int i = 0; i < Count(); ++i) {
        const TEntry& A = Entry(i);
        const TEntry& B = D.Entry(i);
        if (A.Date != B.Date || A.Year != B.Year || A.Month != B.Month || A.Day != B.Day
            || A.LeadingText != B.LeadingText)
            return false;
    }
    return true;
}

QString TExportDate::DateStr() const
{
    QString Result;
    for (int i = 0; i < Count(); ++i) {
        const TEntry& E = Entry(i);
        Result += kr::DateEntryStr(E.Date, E.Day, E.Month, E.Year, E.LeadingText);
    }
    return Result;
}

namespace {

// The number the thread gave a date format's text when it last met it,
// never given to another: a document writes its lines' dates in one or two.
// A kept copy of a text with counted storage holds that storage, so the same
// storage is the same text; raw data, which its owner may write over, is
// kept as a copy of its own and told by its text.
uint64_t DateFormatSerial(const QString& Format)
{
    struct TKept
    {
        QString Format;
        uint64_t Serial = 0;
    };
    constexpr size_t Slots = 4;
    thread_local std::array<TKept, Slots> Kept;
    thread_local size_t Next = 0;
    thread_local uint64_t Serials = 0;
    for (const TKept& K : Kept)
        if (K.Serial != 0 && K.Format.size() == Format.size()
            && (K.Format.constData() == Format.constData() || K.Format == Format))
            return K.Serial;
    TKept& K = Kept[Next];
    Next = (Next + 1) % Slots;
    K = {Format.data_ptr().isMutable() ? Format : QString(Format.constData(), Format.size()), ++Serials};
    return K.Serial;
}

// A single day's texts in one format: the day as the format writes it and,
// once asked for, that text escaped for RTF.
struct TKeptDay
{
    int32_t Day = 0, Month = 0, Year = 0;
    uint64_t FormatSerial = 0; // 0: never used
    QString Text;
    QString RTF;
    bool HasRTF = false;
};

// Whether a date's text may be kept: one entry without leading text, the
// usual date, which has no earlier entries to repeat.
bool KeptDayFits(const TExportDate& D) { return D.Count() == 1 && D.Entry(0).LeadingText.isEmpty(); }

// The texts of E's day in Format. A bill's lines fall on a few years of
// days, each day's lines met again in every group of the bill: the texts
// last made for each day are kept per thread, in a place of its own for
// years of days.
TKeptDay& KeptDay(const TDateEntryValue& E, const QString& Format)
{
    constexpr size_t Slots = 2048;
    thread_local std::array<TKeptDay, Slots> Kept;
    const uint64_t Serial = DateFormatSerial(Format);
    const uint32_t DayKey = uint32_t(E.Year) * 372u + uint32_t(E.Month) * 31u + uint32_t(E.Day);
    TKeptDay& K = Kept[DayKey % Slots];
    if (K.FormatSerial != Serial || K.Day != E.Day || K.Month != E.Month || K.Year != E.Year)
        K = {E.Day, E.Month, E.Year, Serial,
             kr::FormatDateEntry(E.Day, E.Month, E.Year, E.LeadingText, Format, QStringList()), QString(), false};
    return K;
}

} // namespace

QString TExportDate::FormatDateRTF(const QString& Format) const
{
    if (!KeptDayFits(*this))
        return RTFEscape(FormatDate(Format));
    TKeptDay& K = KeptDay(Entry(0), Format);
    if (!K.HasRTF) {
        K.RTF = RTFEscape(K.Text);
        K.HasRTF = true;
    }
    return K.RTF;
}

QString TExportDate::FormatDate(const QString& Format) const
{
    if (KeptDayFits(*this))
        return KeptDay(Entry(0), Format).Text;
    QStringList Previous;
    QString Result;
    for (int i = 0; i < Count(); ++i) {
        const TEntry& E = Entry(i);
        kr::AppendFormattedDateEntry(Result, Previous,
                                     kr::FormatDateEntry(E.Day, E.Month, E.Year, E.LeadingText, Format, Previous));
    }
    return Result;
}
