// A command hub that records the previews a settings window asks for, as
// "document|template|data type".
#pragma once

#include "hub/commandhub.h"

#include <QtCore/QStringList>

namespace kr::test {

class TRecordingHub final : public TCommandHub
{
public:
    void PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT) override
    {
        Previews << QStringLiteral("%1|%2|%3").arg(int(Doc)).arg(TemplateName).arg(int(DT));
    }
    QStringList Previews;
};

} // namespace kr::test
