// What the export engine needs of the preview: the window shows an RTF
// document or a workbook before it is saved, and turns the RTF into PDF.
//
// The engine fills the preview through this interface only, so a whole
// export runs headless; the application's preview window answers it, and
// the headless preview below serves the engine's PDF road without any window.
#pragma once

#include "writers/pdfexport.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

class TPreviewService
{
public:
    virtual ~TPreviewService() = default;

    // Makes the RTF view the one that shows; the zoom list stays as it was.
    virtual void InitialiseRTF() = 0;
    // Empties the RTF view and loads Rtf, a whole document, into it.
    virtual void LoadRTF(const QByteArray& Rtf) = 0;

    // Set before a workbook is loaded: the zoom factor of each sheet tab
    // (index = tab number) and the number of leading sheets without a tab.
    virtual void SetXLSPreviewInfo(const QList<double>& Value) = 0;
    virtual void SetXLSPageOffset(int Value) = 0;
    // Shows the workbook in the file FName, or in the bytes S.
    virtual void LoadXLS(const QString& FName) = 0;
    virtual void LoadXLSFromStream(const QByteArray& S) = 0;

    // Whether anything was loaded to show: a workbook with a sheet, or an RTF
    // document of more than one line.
    virtual bool HasSomethingToPReview() const = 0;

    // Writes the RTF document shown as the PDF file FName, with the author,
    // subject and title of Info.
    virtual kr::TOfficeConverter::TResult ExportRTF(const QString& FName,
                                                    const kr::TPdfDocumentInfo& Info) = 0;
};

// A preview without a window: it keeps what it is given and exports the RTF
// through LibreOffice. The engine writes PDFs through it when no window is
// wanted; tests look at what it holds.
class THeadlessPreview final : public TPreviewService
{
public:
    void InitialiseRTF() override;
    void LoadRTF(const QByteArray& Rtf) override;
    void SetXLSPreviewInfo(const QList<double>& Value) override { FXLSPreviewInfo = Value; }
    void SetXLSPageOffset(int Value) override { FXLSPageOffset = Value; }
    void LoadXLS(const QString& FName) override;
    void LoadXLSFromStream(const QByteArray& S) override;
    bool HasSomethingToPReview() const override;
    kr::TOfficeConverter::TResult ExportRTF(const QString& FName,
                                            const kr::TPdfDocumentInfo& Info) override;

    // What it holds.
    bool ShowsWorkbook() const { return FShowsWorkbook; }
    const QByteArray& Rtf() const { return FRtf; }
    const QByteArray& Workbook() const { return FWorkbook; }
    const QList<double>& XLSPreviewInfo() const { return FXLSPreviewInfo; }
    int XLSPageOffset() const { return FXLSPageOffset; }
    // The converter the exports use (its program and time-out may be set).
    kr::TOfficeConverter& Converter() { return FConverter; }

private:
    kr::TOfficeConverter FConverter;
    QByteArray FRtf;
    QByteArray FWorkbook;
    QList<double> FXLSPreviewInfo;
    int FXLSPageOffset = 0;
    bool FShowsWorkbook = false;
};
