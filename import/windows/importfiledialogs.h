// The file dialogs the import windows ask for: the program's open dialog
// of the kinds an import reads and its save dialog of XML output files.
// The application installs the dialogs of its command hub; until then (and
// in tests that install none) every dialog is cancelled.
#pragma once

#include <QtCore/QString>

// The kinds of file the open dialog is asked for.
enum class TImportFileKind { CaseFile, WorkFile, ProceduralSteps, Mapping };

class TImportFileDialogService
{
public:
    virtual ~TImportFileDialogService();
    // The open dialog of a kind; false when cancelled.
    virtual bool SelectInputFile(TImportFileKind Kind, QString& FileName);
    // The save dialog of XML files under the filter's title (FileName the
    // name proposed); false when cancelled.
    virtual bool SelectXMLOutputFile(const QString& Filter, QString& FileName);
};

TImportFileDialogService& ImportFileDialogs();
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the one that cancels every dialog.
TImportFileDialogService* InstallImportFileDialogs(TImportFileDialogService* Service);
