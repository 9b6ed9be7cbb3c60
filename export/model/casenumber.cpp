/*
 * Collects digits from left to right, dropping each run that ends before it has six.
 */
#include "export/model/casenumber.h"

#include "core/framework/filehelpers.h"

#include <QtCore/QFileInfo>

namespace kr {

QString CaseNumberFromFileName(const QString& FileName)
{
    const QString Name = QFileInfo(FileName).fileName();
    QString Number;
    for (const QChar C : Name) {
        // isDigit also accepts other scripts' digits; the range test keeps the number ASCII.
        if (C.isDigit() && C.unicode() < 128) {
            Number += C;
            continue;
        }
        if (Number.isEmpty())
            continue;
        if (Number.size() >= 6)
            break;
        Number.clear();
    }
    return Number.isEmpty() ? FileNameWithoutExt(Name) : Number;
}

} // namespace kr
