/*
 * Shows a crash report through the caller's viewer, or in a plain read-only window when the viewer
 * declines. A report that cannot be opened still gives a window, with a sentence saying so in
 * place of the text.
 */
#include "app/crashreport.h"

#include "core/framework/filehelpers.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace {

// A report is a few kilobytes; a file far larger is not read whole.
constexpr qint64 CrashReportMaxBytes = 4 << 20;

QString CrashReportText(const QString& Report)
{
    QFile In(Report);
    if (!In.open(QIODevice::ReadOnly))
        return QStringLiteral("The report ") + Report + QStringLiteral(" cannot be read.");
    // At most 4 << 20 = 4,194,304 bytes are shown; the rest of a longer file is left out.
    return QString::fromUtf8(ReadAtMost(In, CrashReportMaxBytes));
}

} // namespace

namespace kr {

QWidget* ShowCrashReport(const QString& Report, const std::function<bool(const QString& Report)>& Open,
                         QWidget* Parent)
{
    // An empty Open counts as a refusal, so the window is shown.
    if (Open && Open(Report))
        return nullptr;
    auto* Window = new QWidget(Parent, Qt::Window);
    Window->setAttribute(Qt::WA_DeleteOnClose);
    Window->setObjectName(QStringLiteral("CrashReportWindow"));
    Window->setWindowTitle(QFileInfo(Report).fileName());
    auto* Layout = new QVBoxLayout(Window);
    auto* Text = new QPlainTextEdit(Window);
    Text->setObjectName(QStringLiteral("CrashReportText"));
    Text->setReadOnly(true);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text->setPlainText(CrashReportText(Report));
    Layout->addWidget(Text);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, Window);
    // The Close button has the reject role, so it emits rejected; closing the window then also
    // deletes it, and a caller must not keep the returned pointer beyond that.
    QObject::connect(Buttons, &QDialogButtonBox::rejected, Window, &QWidget::close);
    Layout->addWidget(Buttons);
    Window->resize(720, 480);
    Window->show();
    return Window;
}

} // namespace kr
