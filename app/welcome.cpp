/*
 * Runs the first dialogs a user meets once the main window is on screen, and holds the about box.
 * RunWelcomeStep goes through its stages in a fixed order: the agreement, then unsaved work from
 * the last run, then a file from the command line or a crash, and last the welcome window. Each
 * stage that settles what is open ends the step, so at most one of them supplies the file. The
 * dialogs only record an answer; the step acts on it through the hub and then refreshes the main
 * form. In a start-up timing run the form is closed instead of waiting for the user.
 */
#include "app/welcome.h"

#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/mru.h"
#include "app/startuptrace.h"
#include "app/uihub.h"
#include "core/framework/appnames.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"

#include <QtCore/QTimer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

namespace {

// Shows the dialog modally; for start-up timing it closes once the event
// loop has nothing left to do.
int ExecStep(QDialog& Dialog)
{
    kr::StartupMark("welcome");
    // Queued before exec, which blocks until the dialog ends; the timer fires inside the dialog's
    // own loop and the caller gets Rejected. With the dialog as its context, the timer cannot fire
    // after the dialog is gone.
    if (kr::QuitWhenIdle())
        QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.done(QDialog::Rejected); });
    return Dialog.exec();
}

QPushButton* Button(QWidget* Parent, const QString& Caption, const QString& Name)
{
    auto* B = new QPushButton(Caption, Parent);
    // The object name identifies the button whatever its caption says; the parent owns it and
    // deletes it.
    B->setObjectName(Name);
    return B;
}

} // namespace

// The agreement ----------------------------------------------------------------

QString TAgreementDialog::AgreementText()
{
    return QStringLiteral(
        "<p><b>Licence agreement</b></p>"
        "<p>The program is licensed, not sold, to the firm or person who installed it, for drafting and "
        "checking bills of costs and costs budgets in the course of their work.</p>"
        "<p>The figures, documents and exports the program produces are prepared from the information you "
        "enter. You remain responsible for checking every bill, schedule and budget before it is served, "
        "filed or relied upon.</p>"
        "<p>The program is provided as it is, without any warranty that it is free of faults or fit for a "
        "particular purpose. Keep backups of your case files.</p>"
        "<p>Choose <i>I Accept</i> to use the program on these terms.</p>");
}

TAgreementDialog::TAgreementDialog(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Licence Agreement"));
    setObjectName(QStringLiteral("AgreementDialog"));
    auto* Layout = new QVBoxLayout(this);
    auto* Text = new QTextBrowser(this);
    Text->setHtml(AgreementText());
    // The stretch of 1 gives the text the spare height, so the buttons keep theirs when the dialog
    // is enlarged.
    Layout->addWidget(Text, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    FAcceptBtn = Button(this, QStringLiteral("I &Accept"), QStringLiteral("AcceptBtn"));
    FDeclineBtn = Button(this, QStringLiteral("I &Do Not Accept"), QStringLiteral("DeclineBtn"));
    Buttons->addWidget(FAcceptBtn);
    Buttons->addWidget(FDeclineBtn);
    Layout->addLayout(Buttons);
    // Declining is the default, so a stray Enter does not accept the terms. Escape or closing the
    // window also ends in Rejected.
    FDeclineBtn->setDefault(true);
    connect(FAcceptBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(FDeclineBtn, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 380);
}

// The welcome window -------------------------------------------------------------

TWelcomeDialog::TWelcomeDialog(const QStringList& RecentFiles, bool FullPaths, QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Welcome to ") + kr::AppNAmeLong());
    setObjectName(QStringLiteral("WelcomeDialog"));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(new QLabel(QStringLiteral("What would you like to do?"), this));
    auto* Buttons = new QHBoxLayout;
    FNewBtn = Button(this, QStringLiteral("&New Case File"), QStringLiteral("NewBtn"));
    FOpenBtn = Button(this, QStringLiteral("&Open a Case File..."), QStringLiteral("OpenBtn"));
    Buttons->addWidget(FNewBtn);
    Buttons->addWidget(FOpenBtn);
    Layout->addLayout(Buttons);
    Layout->addWidget(new QLabel(QStringLiteral("Recent files:"), this));
    FRecentList = new QListWidget(this);
    FRecentList->setObjectName(QStringLiteral("RecentList"));
    for (const QString& File : RecentFiles) {
        auto* Item = new QListWidgetItem(TkrMRU::DisplayName(File, FullPaths), FRecentList);
        // The text shown may be shortened, so the item carries the file name as it was given; this
        // is what gets opened, not the caption.
        Item->setData(Qt::UserRole, File);
        Item->setToolTip(File);
    }
    Layout->addWidget(FRecentList, 1);
    auto* Close = Button(this, QStringLiteral("Close"), QStringLiteral("CloseBtn"));
    Layout->addWidget(Close, 0, Qt::AlignRight);
    FNewBtn->setDefault(true);
    connect(FNewBtn, &QPushButton::clicked, this, [this] { Choose(wcNew); });
    connect(FOpenBtn, &QPushButton::clicked, this, [this] { Choose(wcOpen); });
    // The file is stored before Choose, which ends the dialog, so a wcRecent choice comes with its
    // file already set.
    connect(FRecentList, &QListWidget::itemActivated, this, [this](QListWidgetItem* Item) {
        FChosenFile = Item->data(Qt::UserRole).toString();
        Choose(wcRecent);
    });
    connect(Close, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 340);
}

void TWelcomeDialog::Choose(TChoice Choice)
{
    // Set before accept, so the caller finds the choice ready when exec returns. Close and Escape
    // bypass this method and give Rejected.
    FChoice = Choice;
    accept();
}

// The about box --------------------------------------------------------------------

TAboutDialog::TAboutDialog(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("About ") + kr::AppNAmeLong());
    setObjectName(QStringLiteral("AboutDialog"));
    auto* Layout = new QVBoxLayout(this);
    auto* Name = new QLabel(kr::AppNAmeLong(), this);
    QFont Big = Name->font();
    // Scaled from the label's own font, so the heading follows the desktop's text size: 10 points
    // become 16.
    Big.setPointSizeF(Big.pointSizeF() * 1.6);
    Big.setBold(true);
    Name->setFont(Big);
    Layout->addWidget(Name);
    auto* Id = new QLabel(kr::AppID(), this);
    Id->setObjectName(QStringLiteral("AppIDLabel"));
    Layout->addWidget(Id);
    Layout->addWidget(new QLabel(QStringLiteral("Version ") + kr::AppFullVersionStr(), this));
    Layout->addWidget(new QLabel(QStringLiteral("Costs drafting and budgeting for England and Wales."), this));
    auto* OK = Button(this, QStringLiteral("OK"), QStringLiteral("OKBtn"));
    OK->setDefault(true);
    Layout->addWidget(OK, 0, Qt::AlignRight);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
}

// The step --------------------------------------------------------------------------

namespace kr {

// Call it on the GUI thread once start-up has built the hub and form. It may return before
// anything was shown, having queued itself for later. The hub and form are held by reference
// meanwhile, so the hub must last as long as the form.
void RunWelcomeStep(TUI& Hub, TMainForm& Form, const QString& CaseFile)
{
    // The step follows the main window onto the screen (the splash may
    // still hold it back).
    if (Form.Closed())
        return;
    if (!Form.isVisible()) {
        // Looks again every 20 ms without blocking the event loop, which the splash and the window
        // need in order to proceed. The form is the timer's context, so destroying it cancels the
        // retry; the file name is copied into the lambda.
        QTimer::singleShot(20, &Form, [&Hub, &Form, CaseFile] { RunWelcomeStep(Hub, Form, CaseFile); });
        return;
    }
    TkrOptions& Options = Karvell->Options();
    // A raised CurrentEULAVersion asks everyone again: with 2 current, a stored 1 brings up the
    // agreement and a stored 2 skips it.
    if (Options.EULAVersion() < CurrentEULAVersion) {
        TAgreementDialog Agreement(&Form);
        if (ExecStep(Agreement) != QDialog::Accepted) {
            // Refusal closes the program's main form and leaves the stored version alone, so the
            // terms are not taken as accepted.
            Form.close();
            return;
        }
        Options.SetEULAVersion(CurrentEULAVersion);
        if (kr::QuitWhenIdle()) {
            Form.close();
            return;
        }
    }
    // Work the last run could not save comes first: taken back, it is the
    // open file.
    if (Hub.OfferRecoveryCopy()) {
        // The recovered work is now the open file; going on would let another file take its place,
        // so even a file named on the command line is passed over.
        Form.UpdateControls();
        if (kr::QuitWhenIdle())
            Form.close();
        return;
    }
    // No file on the command line: the file the last run left open when it
    // ended without closing it may be opened again.
    const QString File = CaseFile.isEmpty() ? Hub.AskToReopenAfterCrash() : CaseFile;
    if (!File.isEmpty()) {
        Hub.OpenCommandLineFile(File);
        Form.UpdateControls();
        if (kr::QuitWhenIdle())
            Form.close();
        return;
    }
    // Without an application object the list is simply empty, and New and Open still work.
    const QStringList Recent = Hub.KR() ? Hub.KR()->MRU().Items() : QStringList();
    TWelcomeDialog Welcome(Recent, Options.FullMRUPath(), &Form);
    const int Result = ExecStep(Welcome);
    // Tested before the result, because a timing run ends the dialog as Rejected and would
    // otherwise return below with the form still open.
    if (kr::QuitWhenIdle()) {
        Form.close();
        return;
    }
    // Dismissing the window is a valid answer: the new file made during start-up stays open.
    if (Result != QDialog::Accepted)
        return;
    // The dialog has closed but the object still lives, so its choice and file can be read here,
    // and the commands run without it on screen.
    switch (Welcome.Choice()) {
    case TWelcomeDialog::wcNew:
        Hub.NewFileCommand();
        break;
    case TWelcomeDialog::wcOpen:
        Hub.OpenFileCommand();
        break;
    case TWelcomeDialog::wcRecent:
        Hub.OpenFileCommand(Welcome.ChosenFile());
        break;
    case TWelcomeDialog::wcNone:
        break;
    }
    // The command may have changed the open file, so the form's controls are brought into line
    // with it.
    Form.UpdateControls();
}

} // namespace kr
