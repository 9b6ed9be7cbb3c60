#include "app/commandline.h"

#include <QtCore/QFileInfo>

TCommandLine ParseCommandLine(const QStringList& Arguments)
{
    TCommandLine Line;
    for (qsizetype I = 1; I < Arguments.size(); ++I) {
        const QString& Argument = Arguments.at(I);
        const auto Is = [&Argument](const char* Switch) {
            return Argument.compare(QLatin1String(Switch), Qt::CaseInsensitive) == 0;
        };
        if (Is("/multi"))
            Line.Multi = true;
        else if (Is("/brevane"))
            Line.Brevane = true;
        else if (Is("/basicbill"))
            Line.BasicBill = true;
        else if (Is("/noalphablend"))
            Line.NoAlphaBlend = true;
        else if (Line.CaseFile.isEmpty() && !Argument.trimmed().isEmpty())
            Line.CaseFile = QFileInfo(Argument).absoluteFilePath();
    }
    return Line;
}
