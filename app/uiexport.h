// The save dialog an export asks for each output file, as the command hub
// shows it: it opens on the proposed name, prompts before overwriting, can
// be resized and keeps the export's own title and filter.
#pragma once

#include <QtCore/QString>

class QWidget;

namespace kr {
class TSaveFileDialog;
}

namespace kr::app {

// Sets Dialog up for the output file FileName. Filter is in the form
// "Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*"; an empty Title
// leaves the dialog's own. A name typed without the proposed name's
// extension is given it.
void PrepareExportSaveDialog(kr::TSaveFileDialog& Dialog, const QString& FileName, const QString& Title,
                             const QString& Filter);
// Shows the dialog modally: true with FileName replaced when a name was
// chosen, false (FileName unchanged) when it was cancelled.
bool ExecExportSaveDialog(QWidget* Parent, QString& FileName, const QString& Title, const QString& Filter);

} // namespace kr::app
