// The report of the last crash shown on Yes: by the desktop's viewer when it
// takes the file, else in a read-only window of the program with the
// report's text.

#include "app/crashreport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(CrashReport, AReportNoViewerTakesShowsInAReadOnlyWindow)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Report = Dir.filePath(QStringLiteral("Karvell crash 2026-12-17 101500 42.txt"));
    const QByteArray Text = "Karvell 6.1.14.5562\nStarted 2026-12-17T10:15:00\n\nFatal signal: SIGSEGV (invalid memory "
                            "access)\n\nCall stack:\nkarvell(+0x1234)\n";
    {
        // The inner block destroys the QFile, which flushes and closes it, so the whole text is on
        // disk before the report is opened.
        QFile Out(Report);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(Text);
    }
    struct Case
    {
        const char* Name;
        bool ViewerTakesIt;
    };
    for (const Case& C : {Case{"a viewer takes it", true}, Case{"no viewer answers", false}}) {
        SCOPED_TRACE(C.Name);
        // A fresh parent for each case keeps one case's window out of the other's search, and
        // frees any child left when an assertion ends the test early.
        QWidget Parent;
        QStringList Offered;
        // The callback stands in for the desktop's viewer: it records each path it is offered, and
        // its result decides whether the program has to open a window of its own.
        QWidget* Window = kr::ShowCrashReport(
            Report,
            [&](const QString& Path) {
                Offered << Path;
                return C.ViewerTakesIt;
            },
            &Parent);
        // Comparing the whole list also fails if the report is offered twice or under another
        // path.
        EXPECT_EQ(Offered, QStringList{Report}) << "the desktop is asked first";
        if (C.ViewerTakesIt) {
            EXPECT_EQ(Window, nullptr);
            EXPECT_TRUE(Parent.findChildren<QPlainTextEdit*>().isEmpty());
            continue;
        }
        ASSERT_NE(Window, nullptr);
        EXPECT_TRUE(Window->isVisible());
        // True only for a top-level widget, so the report is not embedded in Parent although it
        // belongs to it.
        EXPECT_TRUE(Window->isWindow());
        // The title is the file's name without its directory.
        EXPECT_EQ(Window->windowTitle(), QStringLiteral("Karvell crash 2026-12-17 101500 42.txt"));
        auto* Shown = Window->findChild<QPlainTextEdit*>();
        ASSERT_NE(Shown, nullptr);
        EXPECT_TRUE(Shown->isReadOnly());
        EXPECT_EQ(Shown->toPlainText(), QString::fromUtf8(Text));
        // Typing into it changes nothing.
        QTest::keyClicks(Shown, QStringLiteral("xyz"));
        EXPECT_EQ(Shown->toPlainText(), QString::fromUtf8(Text));
        // Its Close button closes and frees it.
        QPointer<QWidget> Alive(Window);
        auto* Buttons = Window->findChild<QDialogButtonBox*>();
        ASSERT_NE(Buttons, nullptr);
        Buttons->button(QDialogButtonBox::Close)->click();
        // Deletion may be left to the event loop, which qWaitFor keeps running for up to five
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Alive.isNull(); }, 5000));
    }
}

TEST(CrashReport, AReportThatCannotBeReadSaysSo)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // This path is never created, so opening it has to fail.
    const QString Missing = Dir.filePath(QStringLiteral("Karvell crash gone.txt"));
    QWidget Parent;
    QWidget* Window = kr::ShowCrashReport(Missing, [](const QString&) { return false; }, &Parent);
    // A failed read still yields a window, with the message and full path in place of the report's
    // text.
    ASSERT_NE(Window, nullptr);
    auto* Shown = Window->findChild<QPlainTextEdit*>();
    ASSERT_NE(Shown, nullptr);
    EXPECT_EQ(Shown->toPlainText(), QStringLiteral("The report ") + Missing + QStringLiteral(" cannot be read."));
}

} // namespace
