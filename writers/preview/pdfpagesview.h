// Pages of a PDF document on the screen: one after another at a zoom or
// fitted to the window's width, height or whole page, or two side by side,
// each pair filling the window. A text takes the pages' place while there
// are none (being prepared, or what went wrong).
#pragma once

#include <QtCore/QHash>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QWidget>

#include <memory>

class QBuffer;
class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedLayout;

// A PDF file's pages held in memory (the file may go), or why there are
// none.
class TPreviewPages final
{
public:
    TPreviewPages();
    ~TPreviewPages();
    TPreviewPages(const TPreviewPages&) = delete;
    TPreviewPages& operator=(const TPreviewPages&) = delete;

    // False with Error set when the file cannot be read as a PDF.
    bool LoadFile(const QString& FileName);
    // Null while there are no pages.
    QPdfDocument* Document() const;
    const QString& Error() const { return FError; }
    void SetError(const QString& Value) { FError = Value; }

private:
    std::unique_ptr<QBuffer> FBuffer;
    std::unique_ptr<QPdfDocument> FDocument;
    QString FError;
};

// Two pages side by side, a pair to a screen.
class TTwoPagesView final : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit TTwoPagesView(QWidget* Parent = nullptr);

    void SetDocument(QPdfDocument* Document);
    QPdfDocument* Document() const { return FDocument; }
    // The pairs shown one below the other; each fills the window.
    int PairCount() const;
    // Where the page sits on the strip of pairs, each pair one viewport
    // high; empty for a page that is not there.
    QRect PageRect(int Page) const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateScrollBars();

    QPdfDocument* FDocument = nullptr;
    // Rendered pages by page number, for the viewport's size.
    QHash<int, QImage> FImages;
};

class TPdfPagesView final : public QWidget
{
    Q_OBJECT

public:
    enum class TFit { None, Width, Height, WholePage, TwoPages };

    explicit TPdfPagesView(QWidget* Parent = nullptr);
    ~TPdfPagesView() override;

    // The document shown (not owned); null shows the text.
    void SetDocument(QPdfDocument* Document);
    QPdfDocument* Document() const { return FDocument; }
    void SetMessage(const QString& Text);
    QString Message() const;

    // The zoom of the pages when nothing is fitted (1 is the printed size).
    double ZoomFactor() const { return FZoomFactor; }
    void SetZoomFactor(double Value);
    TFit Fit() const { return FFit; }
    void SetFit(TFit Value);
    // The zoom at which a page's height fills the window.
    double PageHeightZoom() const;

    QPdfView* PageView() const { return FPageView; }
    TTwoPagesView* TwoPagesView() const { return FTwoPages; }
    // Which of the three shows: the text, the pages, the pairs.
    QWidget* ShownWidget() const;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void ApplyView();

    QStackedLayout* FStack = nullptr;
    QLabel* FMessage = nullptr;
    QPdfView* FPageView = nullptr;
    TTwoPagesView* FTwoPages = nullptr;
    QPdfDocument* FDocument = nullptr;
    double FZoomFactor = 1.0;
    TFit FFit = TFit::None;
};
