// Small helpers the frame's files share: the hub, the local settings, fonts
// and the guard that keeps the file's data-changed flag.
#pragma once

#include "core/framework/settingsvalues.h"

#include <QtGui/QFont>

class TCommandHub;
class TGridFrameServices;
class TkrOptions;

namespace kr {

// The installed command hub; null when only the headless hub answers.
TCommandHub* FrameHub();
// The program-wide local settings.
const TkrOptions& FrameOptions();
// The settings windows installed by the windows library; null when none.
TGridFrameServices* GridFrameServices();

QFont ToQFont(const TkrFont& Font);
TkrFont FromQFont(const QFont& Font, TColor Colour);

// Keeps the open file's data-changed flag as it was when made: editing
// filters and rebinding lists never mark the file as changed.
class TKeepDataChanged
{
public:
    TKeepDataChanged();
    ~TKeepDataChanged();
    TKeepDataChanged(const TKeepDataChanged&) = delete;
    TKeepDataChanged& operator=(const TKeepDataChanged&) = delete;

private:
    bool FWas;
};

} // namespace kr
