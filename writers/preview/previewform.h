// The preview window: an exported document shown before it is saved, an
// RTF document or a workbook with one tab per visible sheet, as pages. The
// export engine fills it through its preview interface; the pages are the
// PDF that LibreOffice makes of the document (of a workbook, one sheet at a
// time, made when its tab first shows). The window also writes the RTF
// document as a PDF file.
//
// The command hub makes the window on the first preview and keeps a
// QPointer to it; a closed window frees itself, so the next preview makes a
// new one.
#pragma once

#include "windows/base/krmodeless.h"
#include "writers/previewservice.h"

#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTemporaryDir;
class TPdfPagesView;
class TPreviewPages;
class TPreviewWorkbook;

class TPreviewForm : public TkrModeless, public TPreviewService
{
    Q_OBJECT

public:
    explicit TPreviewForm(QWidget* Parent = nullptr);
    ~TPreviewForm() override;

    // --- The preview interface -------------------------------------------------
    void InitialiseRTF() override;
    void LoadRTF(const QByteArray& Rtf) override;
    void SetXLSPreviewInfo(const QList<double>& Value) override { FXLSPreviewInfo = Value; }
    void SetXLSPageOffset(int Value) override { FXLSPageOffset = Value; }
    void LoadXLS(const QString& FName) override;
    void LoadXLSFromStream(const QByteArray& S) override;
    bool HasSomethingToPReview() const override;
    kr::TOfficeConverter::TResult ExportRTF(const QString& FName, const kr::TPdfDocumentInfo& Info) override;

    const QList<double>& XLSPreviewInfo() const { return FXLSPreviewInfo; }
    int XLSPageOffset() const { return FXLSPageOffset; }

    // --- What the user does ----------------------------------------------------
    // A zoom item chosen (its index in the list the box holds).
    void ZoomBoxCloseUp(int Index);
    // A sheet tab chosen.
    void TabsChange(int NewTab);
    // The zoom of the item chosen times the tab's own factor, on the
    // workbook's pages.
    void ApplyXLSZoom(int TabIndex);

    // Makes the pages of what shows, when they are not made yet. Runs by
    // itself once the window is up; tests call it.
    void PreparePages();

    // The converter the pages and the PDF file are made with.
    kr::TOfficeConverter& Converter() { return FConverter; }

    // --- Controls and state --------------------------------------------------------
    QComboBox* ZoomBox() const { return FZoomBox; }
    QStackedWidget* PageControl() const { return FPageControl; }
    QWidget* RTFPage() const { return FRTFPage; }
    QWidget* XLSXPage() const { return FXLSXPage; }
    QTabBar* Tabs() const { return FTabs; }
    TPdfPagesView* RichText() const { return FRichText; }
    TPdfPagesView* XLSPreview() const { return FXLSPreview; }
    // The workbook shown (made on the first workbook preview); null before.
    const TPreviewWorkbook* Workbook() const { return FWorkbook.get(); }
    // The sheet whose pages show (from 1); 0 with no workbook.
    int ActiveSheet() const;
    bool ShowsWorkbook() const;

    // The two zoom lists.
    static const QStringList& RTFZoomList();
    static const QStringList& XLSZoomList();

protected:
    void FormShow() override;
    std::unique_ptr<TWindowOptions> DefaultWindowOptions() const override;

private:
    void DoLoadXLS(const QString& FName, const QByteArray* S);
    void PrepareXLSPreview();
    void SetZoomList(const QStringList& Items, int Current);
    // The pages of the active sheet; with Make, made now when they are not.
    void ShowActiveSheet(bool Make);
    void PrepareRTFPages();
    bool MakeWorkFolder();

    QComboBox* FZoomBox = nullptr;
    QStackedWidget* FPageControl = nullptr;
    QWidget* FRTFPage = nullptr;
    QWidget* FXLSXPage = nullptr;
    QTabBar* FTabs = nullptr;
    TPdfPagesView* FRichText = nullptr;
    TPdfPagesView* FXLSPreview = nullptr;

    kr::TOfficeConverter FConverter;
    std::unique_ptr<QTemporaryDir> FWork;
    QByteArray FRtf;
    std::unique_ptr<TPreviewPages> FRTFPages;
    std::unique_ptr<TPreviewWorkbook> FWorkbook;
    // The pages of each sheet shown so far, by sheet number.
    std::map<int, std::unique_ptr<TPreviewPages>> FSheetPages;
    QList<double> FXLSPreviewInfo;
    int FXLSPageOffset = 0;
    // The sheet each tab shows: the visible sheets after the leading ones.
    QList<int> FTabSheets;
    int FLoads = 0;
    // The pages are being made: LibreOffice is converting, and the events
    // that run meanwhile may ask for pages again.
    bool FPreparing = false;
};
