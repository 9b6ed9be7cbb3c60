// What the user is told and asked before rows of a grid are deleted: the
// warning's two lines, by the list's data type and the selected objects, and
// the questions that follow a Yes for fee earners, grades and counsel with
// work recorded or pending work assigned.
#pragma once

#include "core/framework/datatypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TkrObj;

namespace kr {

struct TDeleteMessages
{
    // "You are about to delete a fee earner".
    QString Major;
    // The consequences, then "Are you sure you want to do this?".
    QString Minor;
    // The main line names routine items as well and needs two lines.
    bool TallMajor = false;
};

TDeleteMessages DeleteItemMessages(TkrDataType DataType, const QList<TkrObj*>& Selection);

// The questions asked in turn after the warning's Yes; any answer but Yes
// deletes nothing. Empty when there is nothing more to ask.
QStringList DeleteItemQuestions(TkrDataType DataType, const QList<TkrObj*>& Selection);

// "an " before a name of two or more letters beginning with a vowel, else
// "a ".
QString IndefiniteArticle(const QString& Name);

} // namespace kr
