// One condition of a grid frame's row filter: a column's text against a
// match text, or (the property filter) which property icons a row must and
// must not show. Filters live with the grid's settings in memory only.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

enum TFilterOperator : uint8_t {
    foContains = 0,
    foEQ = 1,
    foNE = 2,
    foGT = 3,
    foGE = 4,
    foLT = 5,
    foLE = 6,
};

enum TFilterJoin : uint8_t {
    fjNone = 0,
    fjAND = 1,
    fjOR = 2,
};

// Property indices of a property filter: positive, the row must show the
// property; negative, it must not show the property of the absolute value.
using TPropertyIndexArray = QList<int32_t>;

class TGridFilter
{
public:
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    const QString& Column() const { return FColumn; }
    void SetColumn(const QString& Value) { FColumn = Value; }
    TFilterOperator Oper() const { return FOperator; }
    void SetOper(TFilterOperator Value) { FOperator = Value; }
    const QString& Match() const { return FMatch; }
    void SetMatch(const QString& Value) { FMatch = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }
    // How this filter joins the result of those before it; none for the
    // first.
    TFilterJoin JoinToPrevious() const { return FJoinToPrevious; }
    void SetJoinToPrevious(TFilterJoin Value) { FJoinToPrevious = Value; }
    TPropertyIndexArray& Properties() { return FProps; }
    const TPropertyIndexArray& Properties() const { return FProps; }

    // The column is "Properties" in any case.
    bool IsPropertyFilter() const;
    QString OperatorAsString() const;
    // The short form is what a column's filter cell shows; the full form
    // adds the join and the column, for the list of filters.
    QString AsString(bool Full) const;
    // Absent -> required -> absent for a positive index, absent -> excluded
    // -> absent for a negative one; the opposite condition is turned round.
    // True when the index is present afterwards.
    bool ToggleProperty(int32_t Index);
    int PropertyCount() const { return static_cast<int>(FProps.size()); }
    // Whether a row showing RowProperties passes every condition.
    bool PropertyMatch(const TPropertyIndexArray& RowProperties) const;

private:
    bool FVisible = false;
    QString FColumn;
    TFilterOperator FOperator = foContains;
    QString FMatch;
    bool FCaseSensitive = false;
    TFilterJoin FJoinToPrevious = fjNone;
    TPropertyIndexArray FProps;
};
