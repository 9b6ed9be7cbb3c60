// Opening an exported document in the viewer the local settings name for
// its type (RTF and Word files, PDF, spreadsheets), or in the desktop's
// default application. The program and the file go to the process as an
// argument list, never through a shell. The hub's launch is reached as
// `ExportUI().LaunchWP(...)`; until the application installs it, and in
// tests, a headless one opens nothing.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class TkrOptions;

class TExportUIService
{
public:
    virtual ~TExportUIService();
    // Opens the file; false when it does not exist or nothing could start.
    virtual bool LaunchWP(const QString& FileName) = 0;

    // The template registry's dialogs. Headless, each is cancelled (the
    // update dialog closes with nothing ticked).
    // "Update Custom Export Templates" for an old entry of the user's own:
    // the ticks of its three boxes, however it was closed.
    virtual void UpdateCustomTemplate(const QString& TemplateName, bool& CLS, bool& IP, bool& SplitCLSIP);
    // Where imported templates' settings lie, the folder box preset to
    // Folder: true on OK with Location empty for the default location.
    virtual bool InstallTemplateLocation(const QString& Folder, QString& Location);
    // "Preview Spreadsheet Templates": Checked (in and out) is the index of
    // the checked name, -1 for none; false when cancelled.
    virtual bool PreviewTemplates(const QStringList& Names, int& Checked);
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
