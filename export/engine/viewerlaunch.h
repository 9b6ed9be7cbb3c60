// What an export needs of the windows: opening an exported document in the
// viewer the local settings name for its type (RTF and Word files, PDF,
// spreadsheets) or in the desktop's default application, the status bar,
// the save dialog for an output file name, the choice of templates for a
// spreadsheet preview, and the preview window. The program and the file go
// to a viewer as an argument list, never through a shell. The hub's service
// is reached as `ExportUI().LaunchWP(...)`; until the application installs
// it, and in tests, a headless one opens and shows nothing and cancels its
// dialogs.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class TkrOptions;
class TPreviewService;

class TExportUIService
{
public:
    virtual ~TExportUIService();
    // Opens the file; false when it does not exist or nothing could start.
    virtual bool LaunchWP(const QString& FileName) = 0;

    // The program the desktop opens a kind of file with (".rtf", ".pdf"):
    // its path or name, empty when none is known.
    virtual QString DefaultAppPathFor(const QString& Extension) const
    {
        (void)Extension;
        return {};
    }
    // The main window's status bar shows Text.
    virtual void ShowStatus(const QString& Text) { (void)Text; }
    // The save dialog of an output file: it prompts before overwriting,
    // hides the read-only box, can be resized and opens on FileName. Filter
    // is in the form "Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*".
    // True with FileName replaced when a name was chosen; false when
    // cancelled.
    virtual bool SaveExportFileDialog(QString& FileName, const QString& Title, const QString& Filter)
    {
        (void)FileName;
        (void)Title;
        (void)Filter;
        return false;
    }
    // The spreadsheet-preview choice ("Preview Spreadsheet Templates"): the
    // names in list order with PreChecked ticked; true with the ticks the
    // user left, false when cancelled.
    virtual bool ChoosePreviewTemplates(const QStringList& Names, int PreChecked, QList<bool>& Checked)
    {
        (void)Names;
        (void)PreChecked;
        (void)Checked;
        return false;
    }
    // The preview window an export fills; null when there is none.
    virtual TPreviewService* PreviewWindow() { return nullptr; }

    // The template registry's dialogs. Headless, each is cancelled (the
    // update dialog closes with nothing ticked).
    // "Update Custom Export Templates" for an old entry of the user's own:
    // the ticks of its three boxes, however it was closed.
    virtual void UpdateCustomTemplate(const QString& TemplateName, bool& CLS, bool& IP, bool& SplitCLSIP);
    // Where imported templates' settings lie, the folder box preset to
    // Folder: true on OK with Location empty for the default location.
    virtual bool InstallTemplateLocation(const QString& Folder, QString& Location);
    // The files of templates to import, several allowed, starting in Folder;
    // false when cancelled.
    virtual bool SelectTemplateFiles(const QString& Folder, QStringList& FileNames);
    // The file an exchange file is saved as, proposed as FileName in Folder;
    // false when cancelled.
    virtual bool SaveTemplateFile(const QString& Folder, QString& FileName);
};

TExportUIService& ExportUI();
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless one.
TExportUIService* InstallExportUIService(TExportUIService* Service);

namespace kr {

// A program and its arguments.
struct TViewerCommand
{
    QString Program;
    QStringList Arguments;
};

// The viewer for the file by its extension: the specific program of the
// settings when one is chosen and named, else the desktop opener.
TViewerCommand ViewerCommandFor(const QString& FileName, const TkrOptions& Options);

// Starts the viewer of the settings of the application object, detached.
class TViewerLaunch final : public TExportUIService
{
public:
    bool LaunchWP(const QString& FileName) override;
};

} // namespace kr
