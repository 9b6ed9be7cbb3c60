// What the user meets once the main window is up: the licence agreement
// until it has been accepted (its version kept in the local settings), then
// the file named on the command line, or the welcome window with New, Open
// and the recent files. The about box names the program and its version.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QListWidget;
class QPushButton;
class QTextBrowser;
class TMainForm;
class TUI;

// The version of the agreement's text; raise it when the text changes, so
// that it is shown again.
inline constexpr int CurrentEULAVersion = 1;

class TAgreementDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit TAgreementDialog(QWidget* Parent = nullptr);
    QPushButton* AcceptBtn() const { return FAcceptBtn; }
    QPushButton* DeclineBtn() const { return FDeclineBtn; }
    static QString AgreementText();

private:
    QPushButton* FAcceptBtn = nullptr;
    QPushButton* FDeclineBtn = nullptr;
};

class TWelcomeDialog final : public QDialog
{
    Q_OBJECT

public:
    enum TChoice { wcNone, wcNew, wcOpen, wcRecent };
    TWelcomeDialog(const QStringList& RecentFiles, bool FullPaths, QWidget* Parent = nullptr);

    QPushButton* NewBtn() const { return FNewBtn; }
    QPushButton* OpenBtn() const { return FOpenBtn; }
    QListWidget* RecentList() const { return FRecentList; }
    TChoice Choice() const { return FChoice; }
    // The recent file chosen.
    QString ChosenFile() const { return FChosenFile; }

private:
    void Choose(TChoice Choice);

    QPushButton* FNewBtn = nullptr;
    QPushButton* FOpenBtn = nullptr;
    QListWidget* FRecentList = nullptr;
    TChoice FChoice = wcNone;
    QString FChosenFile;
};

class TAboutDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutDialog(QWidget* Parent = nullptr);
};

namespace kr {

// The step after start-up: the agreement (declined: the program closes),
// then CaseFile (none: the file a crashed run left open, when the user
// wants it again), or the welcome window and what was chosen in it. With the
// environment variable KARVELL_QUIT_WHEN_IDLE set, the first window of the
// step closes itself once the event loop is idle, and the program with it
// (start-up timing).
void RunWelcomeStep(TUI& Hub, TMainForm& Form, const QString& CaseFile);

} // namespace kr
