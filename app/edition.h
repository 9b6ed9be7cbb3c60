// Which of the two editions this run of the program is. One executable holds
// both: the drafting edition by default, the budgeting edition when started
// with "/BREVANE".
#pragma once

#include <QtCore/QStringList>

enum class TEdition { Drafting, Budgeting };

// The edition the command line asks for; the switch is compared without
// regard to case and may stand anywhere among the arguments.
TEdition EditionFromArguments(const QStringList& Arguments);

// "Karvell Pellord" or "Karvell Brevane".
QString EditionTitle(TEdition Edition);
