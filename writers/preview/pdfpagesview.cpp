/*
 * Shows the pages of a PDF document in one widget that switches between a message, Qt's page view
 * and a painted view of page pairs. TPreviewPages reads a file into memory and owns the document;
 * the views hold plain pointers, so they must be given null before the owner lets it go. A new
 * document, zoom or fit goes through ApplyView, which picks the widget and its zoom mode. The pair
 * view places its pages on one tall strip and renders those in sight into a cache.
 */
#include "writers/preview/pdfpagesview.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtPdf/QPdfDocument>
#include <QtPdf/QPdfPageNavigator>
#include <QtPdf/QPdfPageRenderer>
#include <QtPdfWidgets/QPdfView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedLayout>

#include <algorithm>
#include <cmath>

namespace {

// Pixels left around a pair and between its two pages.
constexpr int PdfPagesGap = 12;

// Pixels per point on the screen the pages are drawn for.
double PdfPagesScreenResolution()
{
    // A point is 1/72 inch, so a 96 dpi screen gives 1.333 pixels per point; the same 96 stands in
    // when there is no screen.
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return (Screen ? Screen->logicalDotsPerInch() : 96.0) / 72.0;
}

// Zero for a null or unready document too, so callers test only this count before they use the
// pointer.
int PdfPagesCount(const QPdfDocument* Document)
{
    return Document && Document->status() == QPdfDocument::Status::Ready ? Document->pageCount() : 0;
}

} // namespace

// ---- Pages in memory -------------------------------------------------------------

TPreviewPages::TPreviewPages() = default;
TPreviewPages::~TPreviewPages()
{
    // The document reads from the buffer until it goes.
    FDocument.reset();
}

bool TPreviewPages::LoadFile(const QString& FileName)
{
    // The old pages go even when the new file turns out unreadable. The document goes before the
    // buffer it reads from.
    FDocument.reset();
    FBuffer.reset();
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        FError = QStringLiteral("The pages could not be read: %1").arg(File.errorString());
        return false;
    }
    FBuffer = std::make_unique<QBuffer>();
    FBuffer->setData(File.readAll());
    FBuffer->open(QIODevice::ReadOnly);
    FDocument = std::make_unique<QPdfDocument>();
    // The buffer already holds all the bytes, so loading is finished, well or badly, when the
    // status is read below.
    FDocument->load(FBuffer.get());
    // A document without pages counts as a failure, so after a load a non-null Document has at
    // least one page.
    if (FDocument->status() != QPdfDocument::Status::Ready || FDocument->pageCount() < 1) {
        FDocument.reset();
        FBuffer.reset();
        FError = QStringLiteral("The pages could not be read.");
        return false;
    }
    FError.clear();
    return true;
}

QPdfDocument* TPreviewPages::Document() const
{
    return FDocument.get();
}

// ---- Two pages side by side ---------------------------------------------------

TTwoPagesView::TTwoPagesView(QWidget* Parent) : QAbstractScrollArea(Parent)
{
    setObjectName(QStringLiteral("TwoPagesView"));
    viewport()->setAutoFillBackground(true);
    QPalette Grey = viewport()->palette();
    Grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    viewport()->setPalette(Grey);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TTwoPagesView::SetDocument(QPdfDocument* Document)
{
    FDocument = Document;
    // The cache is keyed by page number alone; an image of the old document with the same size
    // would otherwise be shown for the new one.
    FImages.clear();
    UpdateScrollBars();
    viewport()->update();
}

int TTwoPagesView::PairCount() const
{
    // Rounds up: five pages make three pairs, the last with only a left page.
    return (PdfPagesCount(FDocument) + 1) / 2;
}

QRect TTwoPagesView::PageRect(int Page) const
{
    const int Count = PdfPagesCount(FDocument);
    if (Page < 0 || Page >= Count)
        return {};
    const int Left = Page - Page % 2;
    const QSizeF A = FDocument->pagePointSize(Left);
    // A missing right page has no size, so a last odd page is scaled and centred as if alone.
    const QSizeF B = Left + 1 < Count ? FDocument->pagePointSize(Left + 1) : QSizeF(0, 0);
    const QSize View = viewport()->size();
    const double Wide = A.width() + B.width();
    const double High = std::max(A.height(), B.height());
    if (Wide <= 0 || High <= 0)
        return {};
    // The tighter of width and height decides. Two pages of 595 by 842 points in a 1236 by 866
    // viewport give 1200 / 1190 and 842 / 842, so the scale is 1. The pair is 1202 wide and starts
    // at 17, its right page at 624. The lower limit keeps the scale positive when the viewport is
    // smaller than the gaps.
    const double Scale = std::max(0.01, std::min((View.width() - 3.0 * PdfPagesGap) / Wide,
                                                 (View.height() - 2.0 * PdfPagesGap) / High));
    const int WA = int(std::lround(A.width() * Scale));
    const int WB = int(std::lround(B.width() * Scale));
    const int Across = WA + (WB > 0 ? PdfPagesGap + WB : 0);
    const int X0 = std::max(PdfPagesGap, (View.width() - Across) / 2);
    const int RowTop = (Page / 2) * View.height();
    const QSizeF Size = Page == Left ? A : B;
    const int W = int(std::lround(Size.width() * Scale));
    const int H = int(std::lround(Size.height() * Scale));
    const int X = Page == Left ? X0 : X0 + WA + PdfPagesGap;
    return QRect(X, RowTop + (View.height() - H) / 2, W, H);
}

void TTwoPagesView::UpdateScrollBars()
{
    const int Row = viewport()->height();
    // The value is the strip position at the viewport's top: three pairs in a viewport 600 high
    // scroll from 0 to 1200. No pairs would give a negative end, hence the zero.
    verticalScrollBar()->setRange(0, std::max(0, PairCount() * Row - Row));
    verticalScrollBar()->setPageStep(Row);
    verticalScrollBar()->setSingleStep(std::max(1, Row / 20));
}

void TTwoPagesView::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    FImages.clear();
    UpdateScrollBars();
}

void TTwoPagesView::paintEvent(QPaintEvent*)
{
    QPainter P(viewport());
    const int Count = PdfPagesCount(FDocument);
    const int Top = verticalScrollBar()->value();
    // At least 1, as it divides below.
    const int Row = std::max(1, viewport()->height());
    // Only the pairs in sight are drawn.
    const int First = std::max(0, Top / Row);
    // At Top 900 with rows of 600, pairs 1 and 2 are in sight; at exactly 600 only pair 1 is.
    // Without pages Last is -1 and nothing is drawn.
    const int Last = std::min(PairCount() - 1, (Top + Row - 1) / Row);
    for (int Pair = First; Pair <= Last; ++Pair)
        for (int Page = Pair * 2; Page < std::min(Count, Pair * 2 + 2); ++Page) {
            const QRect Place = PageRect(Page).translated(0, -Top);
            if (Place.isEmpty())
                continue;
            // A page not yet cached gets an empty image here, whose size differs from the place's,
            // so it is rendered at once.
            QImage& Image = FImages[Page];
            if (Image.size() != Place.size())
                Image = FDocument->render(Page, Place.size());
            P.fillRect(Place.translated(3, 3), QColor(0x50, 0x50, 0x50));
            P.fillRect(Place, Qt::white);
            P.drawImage(Place.topLeft(), Image);
        }
}

// ---- The pages ---------------------------------------------------------------------

TPdfPagesView::TPdfPagesView(QWidget* Parent) : QWidget(Parent)
{
    FStack = new QStackedLayout(this);
    FStack->setContentsMargins(0, 0, 0, 0);
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("PagesMessage"));
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setWordWrap(true);
    FPageView = new QPdfView(this);
    FPageView->setObjectName(QStringLiteral("PageView"));
    FPageView->setPageMode(QPdfView::PageMode::MultiPage);
    // Pages drawn on the window's own thread: the view's render thread is
    // never freed by Qt, and a page drawn later than its paint leaves a
    // blank page in a picture of the window.
    for (QPdfPageRenderer* Renderer : FPageView->findChildren<QPdfPageRenderer*>())
        Renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
    FTwoPages = new TTwoPagesView(this);
    FStack->addWidget(FMessage);
    FStack->addWidget(FPageView);
    FStack->addWidget(FTwoPages);
    // There is no document yet, so this brings up the message.
    ApplyView();
}

TPdfPagesView::~TPdfPagesView() = default;

void TPdfPagesView::SetDocument(QPdfDocument* Document)
{
    FDocument = Document;
    // Both views get the document whichever one shows, so a change of fit only has to switch
    // widgets.
    FPageView->setDocument(Document);
    FTwoPages->SetDocument(Document);
    ApplyView();
}

void TPdfPagesView::SetMessage(const QString& Text)
{
    // Sets the text only; it comes into sight when ApplyView finds no pages.
    FMessage->setText(Text);
}

QString TPdfPagesView::Message() const
{
    return FMessage->text();
}

void TPdfPagesView::SetZoomFactor(double Value)
{
    // Kept even while a fit is active, and used again once the fit is None.
    FZoomFactor = Value;
    ApplyView();
}

void TPdfPagesView::SetFit(TFit Value)
{
    FFit = Value;
    ApplyView();
}

double TPdfPagesView::PageHeightZoom() const
{
    if (PdfPagesCount(FDocument) == 0)
        return FZoomFactor;
    const int Page = std::clamp(FPageView->pageNavigator()->currentPage(), 0, FDocument->pageCount() - 1);
    const double Points = FDocument->pagePointSize(Page).height();
    const QMargins Margins = FPageView->documentMargins();
    const int Room = FPageView->viewport()->height() - Margins.top() - Margins.bottom();
    if (Points <= 0 || Room <= 0)
        return FZoomFactor;
    // On a 96 dpi screen a page 842 points high takes about 1123 pixels at zoom 1, so 800 pixels
    // of room give about 0.71.
    return Room / (Points * PdfPagesScreenResolution());
}

QWidget* TPdfPagesView::ShownWidget() const
{
    return FStack->currentWidget();
}

void TPdfPagesView::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // QPdfView refits width and whole page itself and the pair view has its own resize handler;
    // the height fit is a fixed number that must be worked out again.
    if (FFit == TFit::Height)
        ApplyView();
}

void TPdfPagesView::ApplyView()
{
    if (PdfPagesCount(FDocument) == 0) {
        FStack->setCurrentWidget(FMessage);
        return;
    }
    if (FFit == TFit::TwoPages) {
        FStack->setCurrentWidget(FTwoPages);
        return;
    }
    FStack->setCurrentWidget(FPageView);
    switch (FFit) {
    case TFit::Width: FPageView->setZoomMode(QPdfView::ZoomMode::FitToWidth); break;
    case TFit::WholePage: FPageView->setZoomMode(QPdfView::ZoomMode::FitInView); break;
    case TFit::Height:
        FPageView->setZoomMode(QPdfView::ZoomMode::Custom);
        FPageView->setZoomFactor(PageHeightZoom());
        break;
    default:
        FPageView->setZoomMode(QPdfView::ZoomMode::Custom);
        FPageView->setZoomFactor(FZoomFactor);
        break;
    }
}
