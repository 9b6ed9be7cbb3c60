#include "import/windows/importprogressform.h"

#include "import/cmsio.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QTextOption>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

namespace {

const QString InProgressCaption = QStringLiteral("Import in Progress");

} // namespace

TImportProgress::TImportProgress(QWidget* Parent) : TkrModal(Parent)
{
    setObjectName(QStringLiteral("ImportProgress"));
    SetCommonName(QStringLiteral("Import Progress"));
    // Above every other window from its first show; the flag is set before
    // the window exists, so it neither moves nor resizes it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    FMemo1 = new QTextEdit(ClientArea());
    FMemo1->setObjectName(QStringLiteral("Memo1"));
    FMemo1->setReadOnly(true);
    FMemo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    Layout->addWidget(FMemo1);
    OKBtn()->hide();
    HelpBtn()->hide();
    CancelBtn()->hide();
    OKBtn()->setDefault(false);
    CancelBtn()->setDefault(true);
    // Cancel stands in the middle of the panel.
    static_cast<QBoxLayout*>(Panel1()->layout())->addStretch(1);
    setFixedSize(432, 170);
    FStartTimer = new QTimer(this);
    FStartTimer->setObjectName(QStringLiteral("StartTimer"));
    FStartTimer->setSingleShot(true);
    FStartTimer->setInterval(1000);
    connect(FStartTimer, &QTimer::timeout, this, [this] { StartTimerTimer(); });
    setWindowTitle(InProgressCaption);
}

TImportProgress::~TImportProgress()
{
    // The importer outlives the window: it keeps no handler of it.
    if (FCMSIO && bStarted)
        FCMSIO->SetOnProgress(nullptr);
}

void TImportProgress::FormShow()
{
    TkrModal::FormShow();
    setWindowTitle(InProgressCaption);
    if (bStarted)
        return;
    if (FCMSIO)
        FCMSIO->SetOnProgress([this](const QString& Msg) { return Progress(Msg); });
    FStartTimer->start();
    bStarted = true;
}

void TImportProgress::StartTimerTimer()
{
    FStartTimer->stop();
    CancelBtn()->setText(QStringLiteral("Cancel"));
    CancelBtn()->show();
    RunImport();
    CancelBtn()->setText(QStringLiteral("OK"));
    FFinished = true;
    setWindowTitle(QStringLiteral("Import Complete"));
}

bool TImportProgress::RunImport() { return FCMSIO && FCMSIO->ImportToPending(); }

bool TImportProgress::Progress(const QString& Msg)
{
    FMemo1->clear();
    FMemo1->setPlainText(QStringLiteral("\n\n") + Msg);
    CancelBtn()->repaint();
    QCoreApplication::processEvents();
    const bool Answer = !bCancelled;
    QCoreApplication::processEvents();
    return Answer;
}

void TImportProgress::CancelBtnClick()
{
    bCancelled = true;
    // Until the import is over the button closes nothing; then it is OK.
    SetModalResult(FFinished ? mrOk : mrNone);
}

void TImportProgress::reject()
{
    bCancelled = true;
    if (FFinished)
        done(mrOk);
}

void TImportProgress::closeEvent(QCloseEvent* Event)
{
    if (!FFinished) {
        bCancelled = true;
        Event->ignore();
        return;
    }
    // The base closes through reject, which is OK now.
    TkrModal::closeEvent(Event);
}

void TImportProgress::resizeEvent(QResizeEvent* Event)
{
    TkrModal::resizeEvent(Event);
    FormResize();
}

void TImportProgress::FormResize()
{
    // The panel's stretches on both sides keep the button centred.
    Panel1()->layout()->activate();
}
