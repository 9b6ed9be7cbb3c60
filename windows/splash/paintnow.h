// Drawing a window on the screen at once, for the windows that show while
// long work holds the event loop (the message window, the splash).
//
// A window that has just been shown is drawn by Qt only once the window
// system has told it, through the event loop, that the window is on the
// screen; until then a repaint draws nothing. These windows must show at
// once and must not run the loop, where queued events, timers and input of
// the program would run in the middle of the caller's work.
#pragma once

class QWidget;

namespace kr {

// Repaints the shown top-level Window now. When the window system has not
// yet reported it on the screen, the window's picture is put on the screen
// directly once the window is mapped (X11; waited for a short while);
// elsewhere the window shows at the next turn of the event loop. True when
// the window is on the screen as drawn.
bool PaintWindowNow(QWidget* Window);

} // namespace kr
