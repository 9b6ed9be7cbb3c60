// A DATA field of an object as a template prints it: through the phrase
// evaluator, with the field's format, data text escaped once.
#pragma once

#include "core/framework/tokens.h"
#include "export/model/exportingtemplate.h"
#include "export/options/exportphrase.h"

#include <QtCore/QString>

inline QString PrintedField(TExportingTemplate& Template, TkrObj* Ob, const QString& Field, const QString& Format)
{
    TExportPhrase Phrase(-1);
    const QString Formatted = Format.isEmpty() ? QString() : QStringLiteral("[") + Format + QStringLiteral("]");
    Phrase.SetPhrase(QStringLiteral("|$DATA.%1%2$|").arg(Field, Formatted));
    TkrObjTokenData Data(Ob);
    return EvaluatePhrase(&Template, &Phrase, &Data);
}
