// The documents an export run kept for its PDFs, taken instead of made:
// for a test that makes the PDFs of many runs in one start of LibreOffice.
#pragma once

#include "export/engine/exportengine.h"
#include "export/engine/exportpdfbatch.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QStringList>

namespace kr::test {

// Copies the RTF documents Engine's PDF batch kept, in the order of its
// PDFs, to the files of Copies, and drops the batch unconverted; fails
// unless the batch kept one document for each copy.
inline ::testing::AssertionResult TakeKeptPDFs(TExportEngine& Engine, const QStringList& Copies)
{
    const TExportPDFBatch* Batch = Engine.PDFBatch();
    if (!Batch)
        return ::testing::AssertionFailure() << "no PDF batch was begun";
    const QStringList Kept = Batch->Sources();
    if (Kept.size() != Copies.size())
        return ::testing::AssertionFailure() << "the run kept " << Kept.size() << " documents for PDFs, not "
                                             << Copies.size();
    for (qsizetype i = 0; i < Kept.size(); ++i) {
        QFile::remove(Copies[i]);
        if (!QFile::copy(Kept[i], Copies[i]))
            return ::testing::AssertionFailure() << "could not copy " << Kept[i].toStdString();
    }
    Engine.DiscardPDFBatch();
    return ::testing::AssertionSuccess();
}

} // namespace kr::test
