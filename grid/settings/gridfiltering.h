// Turning a typed filter-row text into a column filter, and testing a row
// against a grid's filters.
//
// The frame owns the moments (the filter row, the data-changed flag, the
// rebuild message); these are the rules, over the settings' filter list.
#pragma once

#include "grid/settings/gridfilter.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TGridColItem;
class TGridRowItem;

using TGridFilterList = std::vector<std::unique_ptr<TGridFilter>>;

struct TFilterText
{
    TFilterOperator Oper = foContains;
    QString Match;
    bool CaseSensitive = false;
    // Blank text without "=" or "<>": the column's filter is removed.
    bool Clears = false;
};

// An operator prefix ("=", "<>", ">=", "<=", ">", "<"), the text, and a
// closing "(cs)" when at least five characters remain. In a date column a
// text that reads as a short date is written out in full.
TFilterText ParseFilterText(const QString& Text, int ColKind);

// Sets, changes or removes the filter of the named column from the typed
// text. True when anything changed.
bool SetFilterString(TGridFilterList& Filters, const QString& ColumnName, int ColKind, const QString& Text);

// One filter's test of the row in a column of the given kind.
bool FilterTest(const TGridFilter& Filter, TGridRowItem& Row, int ColKind);

// Whether the row passes the chain: each filter joined to the result before
// it by AND or OR, on every grid column bearing its column name; a filter
// joined by neither is not applied. The first filter's join becomes AND.
bool FilterMatch(TGridFilterList& Filters, TGridRowItem* Row, const std::vector<TGridColItem*>& GridColumns);
