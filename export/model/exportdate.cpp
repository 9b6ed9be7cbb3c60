#include "export/model/exportdate.h"

#include "core/framework/ownercast.h"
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

QString TExportDate::FormatDate(const QString& Format) const
{
    // One entry, the usual date, has no earlier entries to repeat. Lines
    // come in date order, a few to a day: the last few texts are kept per
    // thread by what makes them.
    if (Count() == 1) {
        const TEntry& E = Entry(0);
        struct TKept
        {
            int Day = 0, Month = 0, Year = 0;
            QString LeadingText, Format, Text;
            bool Used = false;
        };
        constexpr size_t Slots = 8;
        thread_local std::array<TKept, Slots> Kept;
        thread_local size_t Next = 0;
        for (const TKept& K : Kept)
            if (K.Used && K.Day == E.Day && K.Month == E.Month && K.Year == E.Year && K.Format == Format
                && K.LeadingText == E.LeadingText)
                return K.Text;
        QString Text = kr::FormatDateEntry(E.Day, E.Month, E.Year, E.LeadingText, Format, QStringList());
        TKept& K = Kept[Next];
        Next = (Next + 1) % Slots;
        K = {E.Day, E.Month, E.Year, E.LeadingText, Format, Text, true};
        return Text;
    }
    QStringList Previous;
    QString Result;
    for (int i = 0; i < Count(); ++i) {
        const TEntry& E = Entry(i);
        kr::AppendFormattedDateEntry(Result, Previous,
                                     kr::FormatDateEntry(E.Day, E.Month, E.Year, E.LeadingText, Format, Previous));
    }
    return Result;
}
