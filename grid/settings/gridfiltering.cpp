/*
 * Turns the text typed for a column into a filter and decides whether a row passes a list of such
 * filters. SetFilterString parses the text with ParseFilterText, then adds, changes or erases the
 * column's entry in the list. FilterMatch later walks that list in order and calls FilterTest for
 * the grid columns whose name matches. FilterTest compares as numbers where both sides can be read
 * as numbers, through ReadNumber and MatchValue, and as text otherwise.
 */
#include "grid/settings/gridfiltering.h"

#include "core/framework/gridcols.h"
#include "core/framework/gridobject.h"
#include "core/framework/timeentry.h"
#include "core/model/krdate.h"
#include "core/model/rateclass.h"
#include "core/work/timedattendance.h"
#include "grid/settings/gridcolitem.h"

#include <QtCore/QLocale>

#include <cmath>

namespace {

bool ReadNumber(const QString& Text, double& Value)
{
    bool Ok = false;
    // Numbers are read en-GB whatever the machine's locale.
    static const QLocale UK(QLocale::English, QLocale::UnitedKingdom);
    Value = UK.toDouble(Text.trimmed(), &Ok);
    return Ok;
}

// Rate classes whose time entries are compared by count; every other row is compared by minutes.
bool IsRoutineClass(int RateClass)
{
    return RateClass == rcTC || RateClass == rcLO || RateClass == rcLI || RateClass == rcRLO || RateClass == rcEmail;
}

// The comparison value of a numeric test; false when the text falls back to
// comparing as text. Fails is set for a time value that cannot match the row.
bool MatchValue(const TGridFilter& Filter, TGridRowItem& Row, int ColKind, double& Value, bool& Fails)
{
    Fails = false;
    const QString& Text = Filter.Match();
    if (ColKind == cgcDate) {
        double Day = 0;
        if (!kr::TryReadShortDate(Text.trimmed(), Day))
            return false;
        Value = std::floor(Day);
        return true;
    }
    if (ColKind == cgcTime) {
        // A plain number such as "90" is a count. Text with a colon, such as "1:30", goes to
        // TryStrToUnits and is taken as minutes.
        bool IsCount = ReadNumber(Text, Value) && !Text.contains(u':');
        bool IsMinutes = false;
        if (!IsCount) {
            int32_t Minutes = 0;
            if (!TryStrToUnits(Text.trimmed(), 1, 1, false, Minutes))
                return false;
            IsMinutes = true;
            Value = Minutes;
        }
        const auto* Att = dynamic_cast<const TKRTimedAttendance*>(&Row);
        const bool CountRow = Att && IsRoutineClass(Att->RateClass());
        // A count only tests routine rows and minutes only the others. A mismatch fails the row
        // under every numeric operator, "<>" included.
        if ((CountRow && IsMinutes) || (!CountRow && IsCount))
            Fails = true;
        return true;
    }
    return ReadNumber(Text, Value);
}

} // namespace

TFilterText ParseFilterText(const QString& Text, int ColKind)
{
    TFilterText Out;
    QString Rest = Text;
    static const struct
    {
        const char* Prefix;
        TFilterOperator Oper;
    } Prefixes[] = {{"=", foEQ}, {"<>", foNE}, {">=", foGE}, {"<=", foLE}, {">", foGT}, {"<", foLT}};
    // The two-character prefixes must come before ">" and "<": otherwise ">=5" would be read as
    // ">" with the match "=5".
    for (const auto& P : Prefixes) {
        if (Rest.startsWith(QLatin1String(P.Prefix))) {
            Out.Oper = P.Oper;
            Rest.remove(0, static_cast<qsizetype>(qstrlen(P.Prefix)));
            break;
        }
    }
    const qsizetype Cs = Rest.indexOf(QLatin1String("(cs)"));
    // "a(cs)" has five characters and becomes a case-sensitive "a"; "(cs)" alone has four and
    // stays ordinary match text.
    if (Rest.size() >= 5 && Cs >= 0 && Cs + 4 == Rest.size()) {
        Out.CaseSensitive = true;
        Rest.chop(4);
    }
    // A bare ">" clears the filter, while a bare "=" stays and finds empty cells.
    Out.Clears = Rest.trimmed().isEmpty() && Out.Oper != foEQ && Out.Oper != foNE;
    if (ColKind == cgcDate) {
        double Day = 0;
        if (kr::TryReadShortDate(Rest, Day))
            Rest = kr::ShortDateText(Day);
    }
    Out.Match = Rest;
    return Out;
}

bool SetFilterString(TGridFilterList& Filters, const QString& ColumnName, int ColKind, const QString& Text)
{
    const TFilterText Parsed = ParseFilterText(Text, ColKind);
    auto Found = Filters.begin();
    while (Found != Filters.end() && (*Found)->Column() != ColumnName)
        ++Found;
    if (Parsed.Clears) {
        if (Found == Filters.end())
            return false;
        Filters.erase(Found);
        // The erased filter may have been the first, and the one now in front has nothing before
        // it to join.
        if (!Filters.empty())
            Filters.front()->SetJoinToPrevious(fjNone);
        return true;
    }
    bool Changed = false;
    if (Found == Filters.end()) {
        Filters.push_back(std::make_unique<TGridFilter>());
        // push_back may move the vector's storage, so the iterator is taken afresh.
        Found = Filters.end() - 1;
        Changed = true;
    }
    TGridFilter& Filter = **Found;
    Changed = Changed || Filter.Column() != ColumnName || Filter.Oper() != Parsed.Oper
              || Filter.Match() != Parsed.Match || Filter.CaseSensitive() != Parsed.CaseSensitive;
    Filter.SetMatch(Parsed.Match);
    Filter.SetColumn(ColumnName);
    Filter.SetOper(Parsed.Oper);
    Filter.SetCaseSensitive(Parsed.CaseSensitive);
    Filter.SetJoinToPrevious(Found == Filters.begin() ? fjNone : fjAND);
    return Changed;
}

bool FilterTest(const TGridFilter& Filter, TGridRowItem& Row, int ColKind)
{
    if (ColKind == cgcProperties) {
        TPropertyIndexArray Props;
        Row.PropertyIndices(Props);
        return Filter.PropertyMatch(Props);
    }
    const TFilterOperator Oper = Filter.Oper();
    QString Cell = Row.DataString(ColKind, false, Oper != foContains).trimmed();
    QString Match = Filter.Match().trimmed();
    // Both sides are folded here, so the comparisons below can be case-sensitive in either mode.
    if (!Filter.CaseSensitive()) {
        Cell = Cell.toUpper();
        Match = Match.toUpper();
    }
    double CellValue = 0;
    double MatchNumber = 0;
    bool Fails = false;
    // If either side is not a number the test falls through to text. Cell 10 passes ">9" as a
    // number, though text order would normally put "10" before "9".
    if (Oper != foContains && ReadNumber(Cell, CellValue) && MatchValue(Filter, Row, ColKind, MatchNumber, Fails)) {
        if (Fails)
            return false;
        switch (Oper) {
        case foEQ:
            return CellValue == MatchNumber;
        case foNE:
            return CellValue != MatchNumber;
        case foGT:
            return CellValue > MatchNumber;
        case foGE:
            return CellValue >= MatchNumber;
        case foLT:
            return CellValue < MatchNumber;
        case foLE:
            return CellValue <= MatchNumber;
        default:
            return true;
        }
    }
    // Only the ordering operators use the locale's collation; "=" and "<>" compare the characters
    // themselves.
    const int Order = QString::localeAwareCompare(Cell, Match);
    switch (Oper) {
    case foContains:
        return Match.isEmpty() || Cell.contains(Match, Qt::CaseSensitive);
    case foEQ:
        return Cell == Match;
    case foNE:
        return Cell != Match;
    case foGT:
        return Order > 0;
    case foGE:
        return Order >= 0;
    case foLT:
        return Order < 0;
    case foLE:
        return Order <= 0;
    }
    return true;
}

bool FilterMatch(TGridFilterList& Filters, TGridRowItem* Row, const std::vector<TGridColItem*>& GridColumns)
{
    if (!Row)
        return false;
    // Starting from true lets the first filter, joined by AND, decide alone, and passes every row
    // when there are no filters.
    bool Result = true;
    for (size_t I = 0; I < Filters.size(); ++I) {
        TGridFilter& Filter = *Filters[I];
        if (I == 0)
            Filter.SetJoinToPrevious(fjAND);
        for (TGridColItem* Col : GridColumns) {
            if (Col->Name() != Filter.Column())
                continue;
            // The chain runs left to right without precedence: A OR B AND C means (A OR B) AND C.
            // A filter whose column is not in the grid changes nothing.
            if (Filter.JoinToPrevious() == fjAND)
                Result = Result && FilterTest(Filter, *Row, Col->ColType());
            else if (Filter.JoinToPrevious() == fjOR)
                Result = Result || FilterTest(Filter, *Row, Col->ColType());
        }
    }
    return Result;
}
