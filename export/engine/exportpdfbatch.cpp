/*
 * Collects RTF documents during an export run and turns them into PDF files in one conversion. Add
 * hands each document to the converter's batch and notes those to be opened later; Finish converts
 * the whole batch, reports progress in the status bar and busy window, and then launches the
 * viewer for the noted files. Failure and cancellation both leave Finish as an EkrException,
 * before anything is opened.
 */
#include "export/engine/exportpdfbatch.h"

#include "core/framework/busymessage.h"
#include "core/framework/krexceptions.h"
#include "export/engine/viewerlaunch.h"

#include <QtCore/QFileInfo>

#include <utility>

TExportPDFBatch::TExportPDFBatch(const kr::TOfficeConverter& Converter) : FPDFs(Converter) {}

void TExportPDFBatch::Add(const QByteArray& Rtf, const QString& FName, const kr::TPdfDocumentInfo& Info,
                          const QString& OpeningText)
{
    const kr::TOfficeConverter::TResult Kept = FPDFs.Add(Rtf, FName, Info);
    if (!Kept.Ok)
        throw EkrException(Kept.Error, QString());
    if (!OpeningText.isEmpty()) {
        // FOpen and FOpeningTexts run in step: Finish reads both by the same index, so they must
        // grow and be emptied together. A document that was refused has thrown by now and is in
        // neither.
        FOpen << FName;
        FOpeningTexts << OpeningText;
    }
}

QString TExportPDFBatch::CancelledMessage(const QStringList& Targets)
{
    QString Names;
    for (const QString& Target : Targets)
        Names += QStringLiteral("\r\n") + Target;
    return QStringLiteral("The export was cancelled, so these PDF files were not written:\r\n") + Names;
}

void TExportPDFBatch::Finish()
{
    if (FPDFs.IsEmpty())
        return;
    // A copy, since Targets() returns a reference into FPDFs and the names are needed after
    // Convert.
    const QStringList Targets = FPDFs.Targets();
    // Emptied before the conversion, so an exception leaves no files waiting to be opened by a
    // later call.
    const QStringList Open = std::exchange(FOpen, {});
    const QStringList Texts = std::exchange(FOpeningTexts, {});
    const QString Saving = QStringLiteral("Export finished. Saving file...");
    const TBusyMessageScope Busy(
        QStringLiteral("Export"),
        Targets.size() == 1 ? QStringLiteral("Karvell is exporting ") + QFileInfo(Targets.first()).completeBaseName()
                            : QStringLiteral("Karvell is exporting %1 PDF files").arg(Targets.size()),
        Saving);
    ExportUI().ShowStatus(Saving);
    const kr::TOfficeConverter::TResult Made = FPDFs.Convert();
    if (Made.Cancelled) {
        ExportUI().ShowStatus(QStringLiteral("Export cancelled"));
        throw EkrException(CancelledMessage(Targets), QString());
    }
    if (!Made.Ok) {
        ExportUI().ShowStatus(QString());
        throw EkrException(Made.Error, QString());
    }
    // A PDF that is not on disk is passed over without stopping the others from being opened.
    for (qsizetype i = 0; i < Open.size(); ++i) {
        if (!QFileInfo::exists(Open[i]))
            continue;
        ExportUI().ShowStatus(Texts[i]);
        BusyMessage().DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), Texts[i]);
        ExportUI().LaunchWP(Open[i]);
    }
    // The documents finished long before their PDFs: the status bar would
    // otherwise go on saying that a file is being saved.
    ExportUI().ShowStatus(Targets.size() == 1
                              ? QStringLiteral("Finished exporting ") + QFileInfo(Targets.first()).completeBaseName()
                              : QStringLiteral("Finished exporting %1 PDF files").arg(Targets.size()));
}
