#include "windows/splash/paintnow.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QVariant>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtWidgets/QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

#if QT_CONFIG(xcb)

template <typename T>
using PaintNowReply = std::unique_ptr<T, decltype(&std::free)>;

// Waits until the window is mapped and viewable (a window manager maps it
// in its own time); false when it is not within the wait.
bool PaintNowWaitViewable(xcb_connection_t* C, xcb_window_t Window)
{
    constexpr int WaitMs = 500;
    QElapsedTimer Waited;
    Waited.start();
    for (;;) {
        PaintNowReply<xcb_get_window_attributes_reply_t> Attributes(
            xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, Window), nullptr), &std::free);
        if (!Attributes)
            return false;
        if (Attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            return true;
        if (Waited.elapsed() > WaitMs)
            return false;
        QThread::msleep(5);
    }
}

// Puts Picture on the window in strips the server takes in one request.
bool PaintNowPut(xcb_connection_t* C, xcb_window_t Window, const QImage& Picture)
{
    PaintNowReply<xcb_get_geometry_reply_t> Geometry(
        xcb_get_geometry_reply(C, xcb_get_geometry(C, Window), nullptr), &std::free);
    if (!Geometry || (Geometry->depth != 24 && Geometry->depth != 32))
        return false;
    // Only the common layout of true colour: 32 bits a pixel, rows padded
    // to 32 bits, blue in the low byte, as Qt's RGB32 lies in memory.
    const xcb_setup_t* Setup = xcb_get_setup(C);
    if (Setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool Layout = false;
    for (xcb_format_iterator_t F = xcb_setup_pixmap_formats_iterator(Setup); F.rem; xcb_format_next(&F))
        if (F.data->depth == Geometry->depth)
            Layout = F.data->bits_per_pixel == 32 && F.data->scanline_pad == 32;
    if (!Layout)
        return false;

    const QImage Image = Picture.convertToFormat(QImage::Format_RGB32);
    const int Width = std::min<int>(Image.width(), Geometry->width);
    const int Height = std::min<int>(Image.height(), Geometry->height);
    if (Width <= 0 || Height <= 0)
        return false;
    const uint32_t MaxRequestBytes = xcb_get_maximum_request_length(C) * 4u;
    const uint32_t RowBytes = uint32_t(Width) * 4u;
    const int RowsPerRequest = std::max(1, int((MaxRequestBytes - 64u) / RowBytes));
    const xcb_gcontext_t GC = xcb_generate_id(C);
    xcb_create_gc(C, GC, Window, 0, nullptr);
    QByteArray Strip;
    for (int Top = 0; Top < Height; Top += RowsPerRequest) {
        const int Rows = std::min(RowsPerRequest, Height - Top);
        Strip.resize(qsizetype(Rows) * RowBytes);
        for (int r = 0; r < Rows; ++r)
            std::copy_n(Image.constScanLine(Top + r), RowBytes, Strip.data() + qsizetype(r) * RowBytes);
        xcb_put_image(C, XCB_IMAGE_FORMAT_Z_PIXMAP, Window, GC, uint16_t(Width), uint16_t(Rows), 0, int16_t(Top), 0,
                      Geometry->depth, uint32_t(Strip.size()), reinterpret_cast<const uint8_t*>(Strip.constData()));
    }
    xcb_free_gc(C, GC);
    // Waits for the server to have drawn it.
    PaintNowReply<xcb_get_input_focus_reply_t> Sync(xcb_get_input_focus_reply(C, xcb_get_input_focus(C), nullptr),
                                                   &std::free);
    return true;
}

#endif

} // namespace

namespace kr {

bool PaintWindowNow(QWidget* Window)
{
    if (!Window || !Window->isVisible())
        return false;
    Window->repaint();
    const QWindow* Handle = Window->windowHandle();
    if (!Handle || Handle->isExposed())
        return Handle != nullptr;
#if QT_CONFIG(xcb)
    auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!X11 || !X11->connection())
        return false;
    xcb_connection_t* C = X11->connection();
    const auto Id = xcb_window_t(Window->winId());
    xcb_flush(C);
    // A window that did not come up once is not waited for again (each
    // message of a long run would wait); it shows with the event loop.
    static const char* const GaveUp = "krPaintNowGaveUp";
    if (Window->property(GaveUp).toBool())
        return false;
    if (!PaintNowWaitViewable(C, Id)) {
        Window->setProperty(GaveUp, true);
        return false;
    }
    // The widgets draw into a picture straight away (no event is queued);
    // the picture goes on the screen.
    return PaintNowPut(C, Id, Window->grab().toImage());
#else
    return false;
#endif
}

} // namespace kr
