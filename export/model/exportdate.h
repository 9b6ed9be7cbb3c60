// The date of an export line, kept as values.
//
// A line copies the date of the record it was made from and answers its
// texts and sort days; nothing else of a date object (its entry objects,
// notes, list) is ever asked of it. So the line keeps the entries' values
// in itself, the first inline, and a bill of many lines makes no date
// objects. Every answer is the one the bill's date of the same entries
// gives, through the same routines.
#pragma once

#include "core/model/krdate.h"
#include "export/model/exportlinepool.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGridObject;

// A date a line holds beside its own (a disbursement's date paid) comes
// from the line's pool, as the line does.
class TExportDate : public kr::exportmodel::TLinePooled
{
public:
    // Owner is the line: typed text is read as in a date the line owns
    // (the file's last date hints and learns it).
    explicit TExportDate(TGridObject* Owner) : FOwner(Owner) {}
    ~TExportDate();
    TExportDate(const TExportDate&) = delete;
    TExportDate& operator=(const TExportDate&) = delete;

    using TEntry = TDateEntryValue;

    // ---- Entries and sort days ---------------------------------------
    int Count() const { return FHasFirst ? 1 + (FRest ? static_cast<int>(FRest->More.size()) : 0) : 0; }
    const TEntry& Entry(int Index) const
    {
        return Index == 0 ? FFirst : FRest->More[static_cast<size_t>(Index - 1)];
    }
    bool IsBlankDate() const { return !FHasFirst; }
    double SortDate() const { return FSortDate; }
    void SetSortDate(double Value) { FSortDate = Value; }
    double SortDate2() const { return FSortDate2; }
    void SetSortDate2(double Value) { FSortDate2 = Value; }

    // ---- Changes -------------------------------------------------------
    // The entries and sort days of a date; none throws std::bad_cast, as a
    // date object's copy does.
    void Assign(const TkrDate* Source);
    void Assign(const TExportDate* Source);
    void Clear();
    // Typed text and a day count, read as a date object reads them.
    bool SetDateStr(const QString& Value);
    void SetDate(double Value);
    void CalculateSortDate(double Previous);

    // ---- Queries and texts ---------------------------------------------
    double EarliestDate() const;
    double LatestDate() const;
    bool IsSameDate(const TExportDate& D) const;
    QString DateStr() const;
    QString FormatDate(const QString& Format) const;
    // RTFEscape(FormatDate(Format)), as a line's date fields write it.
    QString FormatDateRTF(const QString& Format) const;

private:
    void Append(TEntry Value);
    std::unique_ptr<TkrDate> Reading() const;

    // What few dates have: entries after the first, made when first needed,
    // so that a line's one-day date costs no more than its values.
    struct TRest : kr::exportmodel::TLinePooled
    {
        std::vector<TEntry> More;
    };

    TGridObject* FOwner;
    TEntry FFirst;
    std::unique_ptr<TRest> FRest;
    // The typed text the entries were read from, as the bill's date keeps
    // it: most records' dates have one, so it is kept in the line itself
    // (a copy shares the record's text).
    QString FRawValue;
    double FSortDate = 0;
    double FSortDate2 = 0;
    bool FHasFirst = false;
};
