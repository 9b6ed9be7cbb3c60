// The small dialogs of the presets windows: a name typed in, the choice of
// presets to import or export, and the file dialogs of the exchange files.
// The application's answer shows real dialogs; tests install a scripted one.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <QtWidgets/QDialog>

class QListWidget;

class TPresetsDialogService
{
public:
    virtual ~TPresetsDialogService();

    // The name dialog: true with Value changed on OK.
    virtual bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value);
    // "Select Presets...": the rows with their ticks; true with the ticks
    // the user left on OK.
    virtual bool ChoosePresets(const QStringList& Rows, QList<bool>& Checked);
    // The open and save dialogs of an exchange file, starting in Folder with
    // FileName proposed; true with FileName set to the chosen file.
    virtual bool OpenPresetsFile(const QString& Folder, QString& FileName);
    virtual bool SavePresetsFile(const QString& Folder, QString& FileName);
};

// The choice dialog: "Select Presets...", a check list filling the window,
// OK and Cancel.
class TPresetImportExportForm : public QDialog
{
public:
    explicit TPresetImportExportForm(QWidget* Parent = nullptr);
    QListWidget* CheckList() const { return FCheckList; }

private:
    QListWidget* FCheckList = nullptr;
};

TPresetsDialogService& PresetsDialogs();
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the dialogs.
TPresetsDialogService* InstallPresetsDialogService(TPresetsDialogService* Service);

