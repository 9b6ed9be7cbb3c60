// The openers of the import windows, registered with the command hub.
#pragma once

class TCommandHub;

// The mapping window without a file, run modally, so that opening it
// returns once it has closed; the work import wizard (nothing while the
// case file saves), made for the occasion and run modally; the output
// wizard the same way.
void RegisterImportWindows(TCommandHub& Hub);
