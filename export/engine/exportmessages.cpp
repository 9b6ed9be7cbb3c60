/*
 * Stands in for the prompt service during an export run and holds back what the run has to say.
 * The constructor installs the object and remembers the service it displaced; ShowMessage and
 * NotOpened then fill two lists without duplicates. Finish, called directly or by the destructor,
 * puts the earlier service back and passes the lists on to whichever service is then installed.
 * Ask gathers nothing: it steps aside for the length of the question.
 */
#include "export/engine/exportmessages.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <utility>

// A run started inside another has to end first, because FPrevious is a plain pointer to the outer
// one.
TExportRunMessages::TExportRunMessages() { FPrevious = InstallPromptService(this); }

TExportRunMessages::~TExportRunMessages() { Finish(); }

TExportRunMessages* TExportRunMessages::Gathering() { return dynamic_cast<TExportRunMessages*>(&Prompt()); }

void TExportRunMessages::NotOpened(const QString& FileName, const QString& Why)
{
    // File and reason are compared together, so one file reported with two different reasons is
    // kept twice.
    const std::pair<QString, QString> File{FileName, Why};
    if (!FNotOpened.contains(File))
        FNotOpened << File;
}

void TExportRunMessages::Finish()
{
    if (FFinished)
        return;
    // Set before anything is shown, so the destructor's call after an explicit Finish does
    // nothing.
    FFinished = true;
    // Another service installed over this one while the run lasted is left
    // in place.
    if (&Prompt() == this)
        InstallPromptService(FPrevious);
    // Read after the service is put back. If that is an outer TExportRunMessages, the messages are
    // gathered again there and shown when it ends.
    TPromptService& Shown = Prompt();
    for (const auto& [Text, Kind] : std::exchange(FMessages, {}))
        Shown.ShowMessage(Text, Kind);
    if (!FNotOpened.isEmpty())
        Shown.ShowMessage(NotOpenedText(std::exchange(FNotOpened, {})), TPromptKind::Warning);
}

QString TExportRunMessages::NotOpenedText(const QList<std::pair<QString, QString>>& Files)
{
    const QString CRLF = QStringLiteral("\r\n");
    const QString Choose = QStringLiteral("You can choose the program that views exported files in Options > Local "
                                          "Settings, on the Exported Documents page.");
    if (Files.isEmpty())
        return {};
    // Both values go into one arg call, which fills the places in a single pass, so a "%2" inside
    // a file name is left as it is.
    if (Files.size() == 1)
        return QStringLiteral("The file \"%1\" was written but could not be opened: %2.")
                   .arg(QDir::toNativeSeparators(Files.first().first), Files.first().second)
               + CRLF + CRLF + Choose;
    // By reason, in the order they came; the folder said once when every
    // file is in it.
    QStringList Folders;
    for (const auto& File : Files) {
        const QString Folder = QFileInfo(File.first).absolutePath();
        if (!Folders.contains(Folder))
            Folders << Folder;
    }
    const bool OneFolder = Folders.size() == 1;
    QStringList Reasons;
    for (const auto& File : Files)
        if (!Reasons.contains(File.second))
            Reasons << File.second;
    QString Text = QStringLiteral("%1 files were written but could not be opened.").arg(Files.size()) + CRLF;
    for (const QString& Why : Reasons) {
        QString Reason = Why;
        // The first letter can be replaced only when there is one; an empty reason gives a heading
        // of just the colon.
        if (!Reason.isEmpty())
            Reason[0] = Reason.at(0).toUpper();
        Text += CRLF + Reason + u':';
        for (const auto& File : Files)
            if (File.second == Why)
                Text += CRLF + QStringLiteral("    ")
                        + (OneFolder ? QFileInfo(File.first).fileName() : QDir::toNativeSeparators(File.first));
    }
    if (OneFolder)
        Text += CRLF + CRLF + QStringLiteral("They are in the folder \"%1\".").arg(QDir::toNativeSeparators(Folders.first()));
    return Text + CRLF + CRLF + Choose;
}

void TExportRunMessages::ShowMessage(const QString& Text, TPromptKind Kind)
{
    const std::pair<QString, TPromptKind> Message{Text, Kind};
    if (!FMessages.contains(Message))
        FMessages << Message;
}

TPromptAnswer TExportRunMessages::Ask(const QString& Text, TPromptKind Kind, const QList<TPromptAnswer>& Buttons,
                                      TPromptAnswer Default)
{
    // Asked by the service this one stands in for (the headless one when
    // none was installed), which is put back for the question.
    struct TOuter
    {
        TExportRunMessages& Run;
        explicit TOuter(TExportRunMessages& R) : Run(R) { InstallPromptService(Run.FPrevious); }
        // Runs after the answer has been taken, and also when the question throws, so gathering
        // resumes either way. Messages shown while the question is open go straight to the outer
        // service.
        ~TOuter() { InstallPromptService(&Run); }
    } Outer(*this);
    return Prompt().Ask(Text, Kind, Buttons, Default);
}
