/*
 * Picks the edition from the result of one shared argument check, and maps that edition to its
 * display title.
 */
#include "app/edition.h"

#include "core/framework/karvell.h"

TEdition EditionFromArguments(const QStringList& Arguments)
{
    return kr::BudgetEditionRequested(Arguments) ? TEdition::Budgeting : TEdition::Drafting;
}

QString EditionTitle(TEdition Edition)
{
    return Edition == TEdition::Budgeting ? QStringLiteral("Karvell Brevane")
                                          : QStringLiteral("Karvell Pellord");
}
