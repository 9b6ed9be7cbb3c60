/*
 * Holds one row-filter condition: it writes it out as text and, for property conditions, edits and
 * tests the list of required and excluded properties. ToggleProperty keeps that list and
 * PropertyMatch reads it. Comparing a column's text with the match text is left to FilterTest.
 */
#include "grid/settings/gridfilter.h"

bool TGridFilter::IsPropertyFilter() const
{
    return FColumn.compare(QLatin1String("Properties"), Qt::CaseInsensitive) == 0;
}

QString TGridFilter::OperatorAsString() const
{
    switch (FOperator) {
    case foContains:
        return QStringLiteral("[]");
    case foEQ:
        return QStringLiteral("=");
    case foNE:
        return QStringLiteral("<>");
    case foGT:
        return QStringLiteral(">");
    case foGE:
        return QStringLiteral(">=");
    case foLT:
        return QStringLiteral("<");
    case foLE:
        return QStringLiteral("<=");
    }
    return QString();
}

QString TGridFilter::AsString(bool Full) const
{
    // A property filter shows how many conditions it holds, not its match text: three of them
    // under foEQ give "=3".
    const QString Value = IsPropertyFilter() ? QString::number(FProps.size()) : FMatch;
    QString Text;
    if (Full) {
        if (FJoinToPrevious == fjAND)
            Text += QLatin1String("AND ");
        else if (FJoinToPrevious == fjOR)
            Text += QLatin1String("OR ");
        Text += FColumn + u' ';
    }
    if (FOperator != foContains)
        Text += OperatorAsString() + Value;
    else if (Full)
        Text += QLatin1String("[ ") + Value + QLatin1String(" ]");
    else
        Text += Value;
    if (FCaseSensitive)
        Text += QLatin1String("(cs)");
    return Text;
}

bool TGridFilter::ToggleProperty(int32_t Index)
{
    // Index 0 is its own opposite; it simply comes and goes.
    if (Index != 0) {
        // With -5 held, toggling 5 overwrites it in place and returns true; toggling 5 again
        // removes it and returns false.
        if (const qsizetype Opposite = FProps.indexOf(-Index); Opposite >= 0) {
            FProps[Opposite] = Index;
            return true;
        }
    }
    if (const qsizetype Present = FProps.indexOf(Index); Present >= 0) {
        FProps.removeAt(Present);
        return false;
    }
    FProps.append(Index);
    return true;
}

bool TGridFilter::PropertyMatch(const TPropertyIndexArray& RowProperties) const
{
    // With {3, -7} a row showing 3 passes and one showing 3 and 7 fails; an empty list passes
    // every row.
    for (const int32_t P : FProps) {
        if (P > 0 && !RowProperties.contains(P))
            return false;
        if (P < 0 && RowProperties.contains(-P))
            return false;
    }
    return true;
}
