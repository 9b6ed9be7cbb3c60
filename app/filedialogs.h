// The program's open and save dialogs, behind a small service so that the
// file commands can be driven in tests with scripted answers. Filters are
// written as the file commands give them: pairs of a name and its patterns
// separated by "|" ("CSV Files|*.csv|All Files|*.*").
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

// The kinds of file the open dialog is asked for.
enum TFileFilterSet { ffsKR, ffsCMS, ffsProc, ffsMapping, ffsExportTemplates };

class TFileDialogService
{
public:
    virtual ~TFileDialogService() = default;

    // The open dialog starting in Folder. Names gets the chosen files (more
    // than one only with Multi); false when the user cancels.
    virtual bool OpenFiles(const QString& Filter, const QString& Folder, bool MustExist, bool Multi,
                           QStringList& Names) = 0;
    // The save dialog starting with Name (or in Folder), the filter at
    // FilterIndex (from 0) chosen; false when the user cancels.
    virtual bool SaveFile(const QString& Filter, int FilterIndex, const QString& Folder, QString& Name) = 0;
};

// The filter in the form of the toolkit's dialogs: "CSV Files (*.csv);;...".
// A name that already shows its patterns is not given them twice.
QString DialogFilter(const QString& Filter);

// The dialogs of the running program, over the toolkit's file dialogs.
class TQtFileDialogs final : public TFileDialogService
{
public:
    explicit TQtFileDialogs(QWidget* Parent = nullptr) : FParent(Parent) {}
    bool OpenFiles(const QString& Filter, const QString& Folder, bool MustExist, bool Multi,
                   QStringList& Names) override;
    bool SaveFile(const QString& Filter, int FilterIndex, const QString& Folder, QString& Name) override;

private:
    QWidget* FParent;
};
