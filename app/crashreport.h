// The report of the last crash shown to the user who asked to see it: in
// the desktop's viewer of text files when there is one that takes it, else
// in a read-only window of the program, so that Yes always shows something.
#pragma once

#include <QtCore/QString>

#include <functional>

class QWidget;

namespace kr {

// Hands the report file Report to Open (the desktop's viewer); when Open
// says no, the report's text shows in a read-only window (a window of
// Parent, deleted when closed), which is returned. Null when Open took it.
QWidget* ShowCrashReport(const QString& Report, const std::function<bool(const QString& Report)>& Open,
                         QWidget* Parent = nullptr);

} // namespace kr
