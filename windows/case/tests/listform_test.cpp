// The list window driven offscreen: its caption and lines, and closing it.

#include "windows/case/listform.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

TEST(ListForm, ShowsItsCaptionAndLinesAndCloses)
{
    const QStringList Lines{QStringLiteral("0 errors:"), QString(), QStringLiteral("1 warning:"),
                            QStringLiteral("Warning - <b>not bold</b> & plain")};
    QString SeenCaption;
    QStringList SeenLines;
    QSize SeenSize;
    QString SeenTopic;
    bool SeenReadOnly = false;
    kr::test::WhenShown<QDialog>([&](QDialog& Shown) {
        QDialog* Form = &Shown;
        auto* List = static_cast<TkrListForm*>(Form);
        SeenCaption = Form->windowTitle();
        SeenLines = List->Lines();
        SeenSize = Form->size();
        SeenTopic = List->HelpTopic();
        SeenReadOnly = Form->findChild<QPlainTextEdit*>()->isReadOnly();
        QPushButton* Close = Form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
        QTest::mouseClick(Close, Qt::LeftButton);
    });
    TkrListForm::ShowList(QStringLiteral("Errors & warnings on conversion of a Karvell 2 file."), Lines, 800, 600,
                          QStringLiteral("OpeningFiles"));
    EXPECT_EQ(SeenCaption, QStringLiteral("Errors & warnings on conversion of a Karvell 2 file."));
    EXPECT_EQ(SeenLines, Lines);
    EXPECT_EQ(SeenSize, QSize(800, 600));
    EXPECT_EQ(SeenTopic, QStringLiteral("OpeningFiles"));
    EXPECT_TRUE(SeenReadOnly);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
