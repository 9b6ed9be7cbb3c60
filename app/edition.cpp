#include "app/edition.h"

TEdition EditionFromArguments(const QStringList& Arguments)
{
    for (const QString& Argument : Arguments)
        if (Argument.compare(QLatin1String("/BREVANE"), Qt::CaseInsensitive) == 0)
            return TEdition::Budgeting;
    return TEdition::Drafting;
}

QString EditionTitle(TEdition Edition)
{
    return Edition == TEdition::Budgeting ? QStringLiteral("Karvell Brevane")
                                          : QStringLiteral("Karvell Pellord");
}
