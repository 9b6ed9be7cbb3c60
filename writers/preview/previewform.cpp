/*
 * Previews an RTF document or a workbook as PDF pages in a modeless window with a zoom box and,
 * for a workbook, one tab for each sheet offered. Loading leaves the slow making of pages to a
 * zero timer, started at once when the window is visible and otherwise by FormShow. PreparePages
 * then converts what the current page shows and holds off a second run meanwhile. Finished pages
 * stay in FRTFPages or, by sheet number, in FSheetPages, and a view must be given a null document
 * before its store is emptied. FTabSheets turns a tab's index into its sheet number.
 */
#include "writers/preview/previewform.h"

#include "core/framework/texthelpers.h"
#include "core/framework/windowoptions.h"
#include "core/framework/windowtypes.h"
#include "writers/pdfexport.h"
#include "writers/preview/pdfpagesview.h"
#include "writers/preview/previewworkbook.h"
#include "writers/rtftext.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace {

// The zoom of the percentage items, by index in either list.
constexpr double PreviewZoomFactors[] = {5, 2, 1.5, 1, 0.75, 0.5, 0.25, 0.1};
// Both zoom lists must begin with these eight percentages in the order of the factors: item 2,
// "150%", stands for 1.5.
constexpr int PreviewPercentItems = 8;

// These texts are what the box shows and also what PreviewFitFor compares, so the lists take them
// from here.
const QString PreviewPageWidth = QStringLiteral("Page Width");
const QString PreviewPageHeight = QStringLiteral("Page Height");
const QString PreviewWholePage = QStringLiteral("Whole Page");
const QString PreviewTwoPages = QStringLiteral("Two Pages");

// The fit an item asks for, by its text: the box may still hold the
// workbook list while the RTF page shows.
TPdfPagesView::TFit PreviewFitFor(const QString& Item)
{
    if (Item == PreviewPageWidth)
        return TPdfPagesView::TFit::Width;
    if (Item == PreviewPageHeight)
        return TPdfPagesView::TFit::Height;
    if (Item == PreviewWholePage)
        return TPdfPagesView::TFit::WholePage;
    if (Item == PreviewTwoPages)
        return TPdfPagesView::TFit::TwoPages;
    // The percentages end up here: nothing is fitted and the zoom factor counts.
    return TPdfPagesView::TFit::None;
}

// The groups of an RTF document's header (fonts, colours, styles, its
// information and the like) hold no text of the page.
bool PreviewHeaderGroup(const QByteArray& Rtf, qsizetype Open)
{
    qsizetype i = Open + 1;
    // A "\*" marks a destination that a reader may skip when it does not know it, so such a group
    // is left out whatever its word.
    if (Rtf.mid(i, 2) == "\\*")
        return true;
    if (i >= Rtf.size() || Rtf.at(i) != '\\')
        return false;
    qsizetype End = ++i;
    while (End < Rtf.size() && std::isalpha(static_cast<unsigned char>(Rtf.at(End))))
        ++End;
    static const QList<QByteArray> Header{"fonttbl", "colortbl", "stylesheet", "filetbl", "listtable",
                                          "listoverridetable", "generator", "info", "rsidtbl", "themedata",
                                          "colorschememapping", "latentstyles", "datastore", "xmlnstbl"};
    return Header.contains(Rtf.mid(i, End - i));
}

// The document without its header groups.
QString PreviewRTFBody(const QByteArray& Rtf)
{
    // Serves only to find out whether there is any text to show; the pages themselves are made
    // from the full RTF. For "{\rtf1{\fonttbl{\f0 Arial;}} Hi}" it gives "{\rtf1 Hi}".
    QByteArray Body;
    Body.reserve(Rtf.size());
    for (qsizetype i = 0; i < Rtf.size(); ++i) {
        const char c = Rtf.at(i);
        if (c == '\\' && i + 1 < Rtf.size()) {
            // A backslash before a line end is a paragraph mark.
            const char Next = Rtf.at(++i);
            // The escaped character is copied together with its backslash, so "\{" is never taken
            // for the start of a group.
            Body += Next == '\r' || Next == '\n' ? QByteArray("\\par ") : QByteArray(1, '\\') + Next;
            continue;
        }
        // Line ends only wrap the text of the file.
        if (c == '\r' || c == '\n')
            continue;
        if (c == '{' && PreviewHeaderGroup(Rtf, i)) {
            // Stops on the group's closing brace, which the outer loop then steps over. A group
            // that never closes takes the rest of the document with it.
            int Depth = 0;
            for (; i < Rtf.size(); ++i) {
                if (Rtf.at(i) == '\\')
                    ++i;
                else if (Rtf.at(i) == '{')
                    ++Depth;
                else if (Rtf.at(i) == '}' && --Depth == 0)
                    break;
            }
            continue;
        }
        Body += c;
    }
    return QString::fromLatin1(Body);
}

} // namespace

TPreviewForm::TPreviewForm(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("PreviewForm"));
    // The window deletes itself when closed, so it has to be created with new, and a pointer kept
    // to it is stale after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preview"));
    setSizeGripEnabled(true);

    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* Panel2 = new QWidget(ClientArea());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* Bar = new QHBoxLayout(Panel2);
    Bar->setContentsMargins(4, 2, 4, 2);
    auto* Label1 = new QLabel(QStringLiteral("Zoom"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    FZoomBox = new QComboBox(Panel2);
    FZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    FZoomBox->setMinimumContentsLength(12);
    Label1->setBuddy(FZoomBox);
    Bar->addWidget(Label1);
    Bar->addWidget(FZoomBox);
    Bar->addStretch(1);
    Layout->addWidget(Panel2);

    FPageControl = new QStackedWidget(ClientArea());
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    FRTFPage = new QWidget(FPageControl);
    FRTFPage->setObjectName(QStringLiteral("RTFPage"));
    FRTFPage->setWindowTitle(QStringLiteral("RTFPage"));
    auto* RTFLayout = new QVBoxLayout(FRTFPage);
    RTFLayout->setContentsMargins(0, 0, 0, 0);
    FRichText = new TPdfPagesView(FRTFPage);
    FRichText->setObjectName(QStringLiteral("RichText"));
    RTFLayout->addWidget(FRichText);
    FXLSXPage = new QWidget(FPageControl);
    FXLSXPage->setObjectName(QStringLiteral("XLSXPage"));
    FXLSXPage->setWindowTitle(QStringLiteral("XLSXPage"));
    auto* XLSLayout = new QVBoxLayout(FXLSXPage);
    XLSLayout->setContentsMargins(0, 0, 0, 0);
    XLSLayout->setSpacing(0);
    FTabs = new QTabBar(FXLSXPage);
    FTabs->setObjectName(QStringLiteral("Tabs"));
    FTabs->setExpanding(false);
    FTabs->setDrawBase(true);
    // Below the sheet, as a workbook has them.
    FTabs->setShape(QTabBar::RoundedSouth);
    FXLSPreview = new TPdfPagesView(FXLSXPage);
    FXLSPreview->setObjectName(QStringLiteral("XLSPreview"));
    XLSLayout->addWidget(FXLSPreview, 1);
    XLSLayout->addWidget(FTabs);
    FPageControl->addWidget(FRTFPage);
    FPageControl->addWidget(FXLSXPage);
    Layout->addWidget(FPageControl, 1);

    // The RTF page, with its list, showing its pages to the window's width.
    FPageControl->setCurrentWidget(FRTFPage);
    // SetZoomList changes only the box, so the matching fit is set on the view separately.
    SetZoomList(RTFZoomList(), RTFZoomList().indexOf(PreviewPageWidth));
    FRichText->SetFit(TPdfPagesView::TFit::Width);
    FRichText->SetMessage(QStringLiteral("Nothing to preview."));
    FXLSPreview->SetMessage(QStringLiteral("Nothing to preview."));

    // This signal comes only when the user picks an item, not when SetZoomList changes the box.
    connect(FZoomBox, &QComboBox::activated, this, &TPreviewForm::ZoomBoxCloseUp);
    // This one also comes when code changes the tabs, which is why the tabs are emptied and filled
    // with their signals blocked.
    connect(FTabs, &QTabBar::currentChanged, this, &TPreviewForm::TabsChange);
}

// Qt deletes the child views in the base class's destructor, after this class's members are gone;
// until then they would point at freed documents.
TPreviewForm::~TPreviewForm()
{
    // The views let go of the documents before the documents go.
    FRichText->SetDocument(nullptr);
    FXLSPreview->SetDocument(nullptr);
}

const QStringList& TPreviewForm::RTFZoomList()
{
    static const QStringList List{QStringLiteral("500%"), QStringLiteral("200%"), QStringLiteral("150%"),
                                  QStringLiteral("100%"), QStringLiteral("75%"),  QStringLiteral("50%"),
                                  QStringLiteral("25%"),  QStringLiteral("10%"),  PreviewPageWidth,
                                  PreviewWholePage,       PreviewTwoPages};
    return List;
}

// The first nine items are those of the RTF list, but the last two differ: item 9 is the page
// height here and the whole page there. A fit is therefore found by text and only a percentage by
// index.
const QStringList& TPreviewForm::XLSZoomList()
{
    static const QStringList List{QStringLiteral("500%"), QStringLiteral("200%"), QStringLiteral("150%"),
                                  QStringLiteral("100%"), QStringLiteral("75%"),  QStringLiteral("50%"),
                                  QStringLiteral("25%"),  QStringLiteral("10%"),  PreviewPageWidth,
                                  PreviewPageHeight,      PreviewWholePage};
    return List;
}

// Callers set the view's zoom and fit themselves, as no signal leaves the box. Current is an index
// into Items.
void TPreviewForm::SetZoomList(const QStringList& Items, int Current)
{
    const QSignalBlocker Quiet(FZoomBox);
    FZoomBox->clear();
    FZoomBox->addItems(Items);
    FZoomBox->setCurrentIndex(Current);
}

bool TPreviewForm::ShowsWorkbook() const
{
    return FPageControl->currentWidget() == FXLSXPage;
}

// Sheets are numbered from 1, so 0 stands for no workbook.
int TPreviewForm::ActiveSheet() const
{
    return FWorkbook ? FWorkbook->ActiveSheet() : 0;
}

// ---- Zoom --------------------------------------------------------------------

void TPreviewForm::ZoomBoxCloseUp(int Index)
{
    if (Index < 0 || Index >= FZoomBox->count())
        return;
    const QString Item = FZoomBox->itemText(Index);
    if (!ShowsWorkbook()) {
        // Item 4, "75%", sets 0.75 and, through its text, no fit. Item 8 sets the width fit and
        // leaves the last percentage in place.
        if (Index < PreviewPercentItems)
            FRichText->SetZoomFactor(PreviewZoomFactors[Index]);
        FRichText->SetFit(PreviewFitFor(Item));
        return;
    }
    // Comes before the fit so that a percentage is already in place when the fit becomes None.
    ApplyXLSZoom(FTabs->currentIndex());
    TPdfPagesView::TFit Fit = PreviewFitFor(Item);
    // A workbook's sheet has no two-page view.
    if (Fit == TPdfPagesView::TFit::TwoPages)
        Fit = TPdfPagesView::TFit::WholePage;
    FXLSPreview->SetFit(Fit);
}

void TPreviewForm::ApplyXLSZoom(int TabIndex)
{
    const int Item = FZoomBox->currentIndex();
    // A fit item has no percentage and counts as 1.
    double Zoom = Item >= 0 && Item < PreviewPercentItems ? PreviewZoomFactors[Item] : 1.0;
    // The tab's own factor, if it has one, multiplies the chosen zoom: 50% with a factor of 0.8
    // shows at 0.4. The index is the tab's, not the sheet's.
    Zoom *= TabIndex >= 0 && TabIndex < FXLSPreviewInfo.size() ? FXLSPreviewInfo[TabIndex] : 1.0;
    FXLSPreview->SetZoomFactor(Zoom);
}

// ---- RTF ---------------------------------------------------------------------------

void TPreviewForm::InitialiseRTF()
{
    // The zoom box keeps the list it has.
    FPageControl->setCurrentWidget(FRTFPage);
}

void TPreviewForm::LoadRTF(const QByteArray& Rtf)
{
    FRtf = Rtf;
    // The view lets go first, since the reset below frees the document.
    FRichText->SetDocument(nullptr);
    // Null means not tried yet, which is what lets PrepareRTFPages run for the new text.
    FRTFPages.reset();
    FRichText->SetMessage(RTFHasContent(PreviewRTFBody(FRtf)) ? QStringLiteral("Preparing the pages...")
                                                               : QStringLiteral("Nothing to preview."));
    // A hidden window converts nothing; FormShow asks for the pages when it opens.
    if (isVisible())
        QTimer::singleShot(0, this, &TPreviewForm::PreparePages);
}

bool TPreviewForm::HasSomethingToPReview() const
{
    if (ShowsWorkbook())
        return FWorkbook && FWorkbook->SheetCount() > 0;
    return RTFHasContent(PreviewRTFBody(FRtf));
}

bool TPreviewForm::MakeWorkFolder()
{
    // One folder serves all the conversions of this window and stays for the next one, so each
    // call site removes the files it made.
    if (!FWork)
        FWork = std::make_unique<QTemporaryDir>();
    return FWork->isValid();
}

void TPreviewForm::PrepareRTFPages()
{
    // FRTFPages is set even when the conversion fails, so a failure is shown and not tried again
    // until the next LoadRTF.
    if (FRTFPages || !RTFHasContent(PreviewRTFBody(FRtf)))
        return;
    FRTFPages = std::make_unique<TPreviewPages>();
    if (!MakeWorkFolder()) {
        FRTFPages->SetError(QStringLiteral("No temporary folder for the pages could be made."));
    } else {
        // The counter goes up with each conversion, so no file name comes twice in the folder.
        const QString Pdf = FWork->filePath(QStringLiteral("document-%1.pdf").arg(++FLoads));
        // The empty information leaves the preview's PDF without title, author and subject;
        // ExportRTF passes the real ones.
        const kr::TOfficeConverter::TResult Made = kr::ExportRTFToPDF(FRtf, Pdf, {}, FConverter);
        if (!Made.Ok)
            FRTFPages->SetError(Made.Error);
        else
            FRTFPages->LoadFile(Pdf);
        // The pages were read into memory, so the file is no longer needed.
        QFile::remove(Pdf);
    }
    // LoadFile's result needs no check above: when it fails the document is null and the error is
    // set.
    if (FRTFPages->Document())
        FRichText->SetDocument(FRTFPages->Document());
    else
        FRichText->SetMessage(FRTFPages->Error());
}

kr::TOfficeConverter::TResult TPreviewForm::ExportRTF(const QString& FName, const kr::TPdfDocumentInfo& Info)
{
    // Converts the stored RTF afresh, so it works before any preview pages exist.
    return kr::ExportRTFToPDF(FRtf, FName, Info, FConverter);
}

// ---- Workbooks -----------------------------------------------------------------------

void TPreviewForm::LoadXLS(const QString& FName)
{
    DoLoadXLS(FName, nullptr);
}

void TPreviewForm::LoadXLSFromStream(const QByteArray& S)
{
    DoLoadXLS(QString(), &S);
}

void TPreviewForm::PrepareXLSPreview()
{
    if (!FWorkbook)
        FWorkbook = std::make_unique<TPreviewWorkbook>();
    // Must come before the clear below, which frees the document the view may be showing.
    FXLSPreview->SetDocument(nullptr);
    FSheetPages.clear();
    FPageControl->setCurrentWidget(FXLSXPage);
    // A workbook opens at 100% with no fit, where an RTF document starts fitted to the width.
    SetZoomList(XLSZoomList(), XLSZoomList().indexOf(QStringLiteral("100%")));
    FXLSPreview->SetFit(TPdfPagesView::TFit::None);
    FXLSPreview->SetZoomFactor(1);
    // Each removal may change the current tab; TabsChange would then act on a workbook that is
    // about to be replaced.
    const QSignalBlocker Quiet(FTabs);
    while (FTabs->count() > 0)
        FTabs->removeTab(0);
    // Kept in step with the tabs: one entry for each, in the same order.
    FTabSheets.clear();
}

void TPreviewForm::DoLoadXLS(const QString& FName, const QByteArray* S)
{
    PrepareXLSPreview();
    QByteArray Bytes;
    QString Error;
    // S decides the source: when it is given, FName is not used.
    if (S) {
        Bytes = *S;
    } else {
        QFile File(FName);
        if (File.open(QIODevice::ReadOnly))
            Bytes = File.readAll();
        else
            Error = QStringLiteral("The workbook \"%1\" could not be read: %2").arg(FName, File.errorString());
    }
    // An XLS workbook becomes XLSX first; only that form is read here.
    if (Error.isEmpty() && !Bytes.startsWith("PK") && !Bytes.isEmpty()) {
        // An XLSX file is a zip archive and so begins with "PK"; other content that is not empty
        // is taken for XLS. Empty content skips this and goes to Load as it is.
        if (!MakeWorkFolder()) {
            Error = QStringLiteral("No temporary folder for the pages could be made.");
        } else {
            const QString Xls = FWork->filePath(QStringLiteral("workbook-%1.xls").arg(++FLoads));
            // Uses the number just drawn for the XLS file, so the two names of one conversion
            // match.
            const QString Xlsx = FWork->filePath(QStringLiteral("workbook-%1.xlsx").arg(FLoads));
            QFile Out(Xls);
            // A short write counts as a failure too, so the converter never gets half a workbook.
            if (!Out.open(QIODevice::WriteOnly) || Out.write(Bytes) != Bytes.size() || !Out.flush())
                Error = QStringLiteral("The workbook could not be written for the preview.");
            // Closed before the converter opens it, as Windows may refuse to share or delete an
            // open file.
            Out.close();
            if (Error.isEmpty()) {
                const kr::TOfficeConverter::TResult Made = FConverter.Convert(Xls, Xlsx, QStringLiteral("xlsx"));
                QFile In(Xlsx);
                if (!Made.Ok)
                    Error = Made.Error;
                else if (In.open(QIODevice::ReadOnly))
                    Bytes = In.readAll();
            }
            // Both files go whether or not the conversion worked; the reader above is out of scope
            // and closed by now.
            QFile::remove(Xls);
            QFile::remove(Xlsx);
        }
    }
    if (Error.isEmpty())
        FWorkbook->Load(Bytes, Error);
    // A failure at any step above ends here. PrepareXLSPreview already took the document from the
    // view, so the message is what shows, with no tabs.
    if (!Error.isEmpty()) {
        FWorkbook->Clear();
        FXLSPreview->SetMessage(Error);
        return;
    }
    {
        // The first tab added becomes current at once. Unblocked, that would call TabsChange and
        // overwrite the workbook's active sheet before it is looked up below.
        const QSignalBlocker Quiet(FTabs);
        // The leading sheets get no tab, so each tab is labelled with the
        // sheet it shows (counting them in showed every label one sheet
        // behind its content).
        for (int Sheet = FXLSPageOffset + 1; Sheet <= FWorkbook->SheetCount(); ++Sheet)
            if (FWorkbook->Sheet(Sheet).Visible) {
                // A tab takes a single "&" as the mark of a shortcut letter and would not show it
                // in a name such as "R&D".
                FTabs->addTab(DoubleAmpersands(FWorkbook->Sheet(Sheet).Name));
                // With an offset of 0 and sheet 2 of three hidden, the list holds 1 and 3, so tab
                // 1 stands for sheet 3.
                FTabSheets.append(Sheet);
            }
        int Current = FTabSheets.indexOf(FWorkbook->ActiveSheet());
        // The active sheet may be hidden or among the leading ones and then has no tab; the first
        // tab's sheet takes its place. With no tabs at all Current stays -1.
        if (Current < 0 && !FTabSheets.isEmpty()) {
            Current = 0;
            FWorkbook->SetActiveSheet(FTabSheets.first());
        }
        FTabs->setCurrentIndex(Current);
    }
    // A hidden tab bar does not tell its layout that it has grown.
    FTabs->updateGeometry();
    ApplyXLSZoom(FTabs->currentIndex());
    FXLSPreview->SetMessage(QStringLiteral("Preparing the pages..."));
    // Signals were blocked while the tabs were filled, so the first sheet's pages have to be asked
    // for here.
    if (isVisible())
        QTimer::singleShot(0, this, &TPreviewForm::PreparePages);
}

void TPreviewForm::TabsChange(int NewTab)
{
    // An index of -1 means that no tab is left.
    if (!FWorkbook || NewTab < 0 || NewTab >= FTabSheets.size())
        return;
    FWorkbook->SetActiveSheet(FTabSheets.at(NewTab));
    ApplyXLSZoom(NewTab);
    // While the window is hidden only pages already made are shown; making new ones waits for
    // FormShow.
    ShowActiveSheet(isVisible());
}

void TPreviewForm::ShowActiveSheet(bool Make)
{
    const int Sheet = ActiveSheet();
    // No sheet is active, so the view falls back to its message.
    if (Sheet < 1) {
        FXLSPreview->SetDocument(nullptr);
        return;
    }
    auto Found = FSheetPages.find(Sheet);
    if (Found == FSheetPages.end() && Make) {
        // The sheet's pages are made the first time its tab shows.
        auto Pages = std::make_unique<TPreviewPages>();
        if (!MakeWorkFolder()) {
            Pages->SetError(QStringLiteral("No temporary folder for the pages could be made."));
        } else {
            // Both names carry the same load and sheet numbers, so the fourth conversion, for
            // sheet 2, uses "sheet-4-2.xlsx" and "sheet-4-2.pdf".
            const QString Copy = FWork->filePath(QStringLiteral("sheet-%1-%2.xlsx").arg(++FLoads).arg(Sheet));
            const QString Pdf = FWork->filePath(QStringLiteral("sheet-%1-%2.pdf").arg(FLoads).arg(Sheet));
            try {
                // May throw, whereas the conversion reports through its result; either way the
                // text ends up as this sheet's error.
                FWorkbook->SaveSingleSheetCopy(Sheet, Copy);
                const kr::TOfficeConverter::TResult Made = kr::ExportWorkbookToPDF(Copy, Pdf, FConverter);
                if (!Made.Ok)
                    Pages->SetError(Made.Error);
                else
                    Pages->LoadFile(Pdf);
            } catch (const std::exception& E) {
                Pages->SetError(QString::fromStdString(E.what()));
            }
            QFile::remove(Copy);
            QFile::remove(Pdf);
        }
        // Stored even after a failure, so going back to the tab shows the same error without
        // another conversion. PrepareXLSPreview empties the store for the next workbook.
        Found = FSheetPages.emplace(Sheet, std::move(Pages)).first;
    }
    // Reached only when Make is false and this sheet has no pages yet.
    if (Found == FSheetPages.end()) {
        FXLSPreview->SetDocument(nullptr);
        return;
    }
    // Null when the pages failed; the view then shows its message, set just below.
    FXLSPreview->SetDocument(Found->second->Document());
    if (!Found->second->Document())
        FXLSPreview->SetMessage(Found->second->Error());
}

// ---- The pages of what shows -------------------------------------------------------------

void TPreviewForm::PreparePages()
{
    // Asked again while a conversion runs: once it is done (the pages then
    // made are found, not made twice).
    if (FPreparing) {
        // Keeps asking through the event loop until the running call has cleared FPreparing.
        QTimer::singleShot(0, this, &TPreviewForm::PreparePages);
        return;
    }
    FPreparing = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs on every way out, an exception included. Override cursors stack up, so each one set
    // needs exactly one restore, and a flag left set would keep later calls waiting for good.
    const auto Done = qScopeGuard([this] {
        QGuiApplication::restoreOverrideCursor();
        FPreparing = false;
    });
    if (ShowsWorkbook())
        ShowActiveSheet(true);
    else
        PrepareRTFPages();
}

// ---- The window's life --------------------------------------------------------------------

void TPreviewForm::FormShow()
{
    SetCommonName(QStringLiteral("Preview Window"));
    SetWindowType(wtPreview);
    TkrModeless::FormShow();
    // The window shows first; its pages follow.
    QTimer::singleShot(0, this, &TPreviewForm::PreparePages);
}

std::unique_ptr<TWindowOptions> TPreviewForm::DefaultWindowOptions() const
{
    // Starts from the base class's options and changes only the size.
    std::unique_ptr<TWindowOptions> Options = TkrModeless::DefaultWindowOptions();
    Options->SetWidth(900);
    Options->SetHeight(600);
    return Options;
}
