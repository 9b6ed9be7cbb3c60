// The program's save dialog, typed into as a user types: a name with a point
// gets the chosen filter's extension (or the one the dialog is given), and
// replacing a file is asked about under that whole name.

#include "windows/base/savefiledialog.h"

#include "tests/support/windowwaits.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

namespace {

// Types Typed into the next save dialog's name box and presses Save; a
// question about replacing a file is answered Yes and its text kept.
void TypeIntoNextDialog(const QString& Typed, QString& Question)
{
    kr::test::WhenShown<QFileDialog>([Typed, &Question](QFileDialog& Dialog) {
        auto* Box = Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(Box);
        Box->setText(Typed);
        // The question, when there is one, comes inside the press.
        QTimer Poll;
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, &Poll, [&Poll, &Question] {
            if (auto* Asked = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Poll.stop();
                Question = Asked->text();
                Asked->button(QMessageBox::Yes)->click();
            }
        });
        Poll.start();
        static_cast<QDialog&>(Dialog).accept();
        Poll.stop();
        if (Question.isEmpty() && Dialog.isVisible())
            Dialog.reject();
    });
}

} // namespace

TEST(SaveFileDialog, ANameIsGivenTheExtensionUnlessItEndsWithItAndReplacingIsAskedUnderThatName)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    for (const char* Existing : {"Brown v. Green.krxd", "Brown v. Green.csv"}) {
        QFile F(Dir.filePath(QString::fromLatin1(Existing)));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    }
    const QString Cases = QStringLiteral("Case Files (*.krxd);;All Files (*.*)");
    const QString Grid = QStringLiteral("XML files (*.xml);;CSV Files (*.csv);;All Files (*)");
    const struct
    {
        const char* Case;
        QString Filters;
        QString Chosen; // the filter chosen; empty: the first
        QString Fixed;  // an extension whatever the filter; empty: the filter's
        const char* Typed;
        const char* Written;
        bool Asked;
    } Rows[] = {
        {"a point in the name", Cases, {}, {}, "Brown v. Green", "Brown v. Green.krxd", true},
        {"the extension in capitals", Cases, {}, {}, "Brown v. Green.KRXD", "Brown v. Green.KRXD", false},
        {"no point", Cases, {}, {}, "Smith", "Smith.krxd", false},
        {"another filter chosen", Grid, "CSV Files (*.csv)", {}, "Brown v. Green", "Brown v. Green.csv", true},
        {"all files chosen", Grid, "All Files (*)", {}, "Brown v. Green", "Brown v. Green", false},
        {"a fixed extension", Grid, "All Files (*)", "xml", "Brown v. Green", "Brown v. Green.xml", false},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Case);
        kr::TSaveFileDialog Dialog(nullptr, Dir.path(), Row.Filters);
        Dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (!Row.Chosen.isEmpty()) {
            Dialog.selectNameFilter(Row.Chosen);
            Dialog.SetExtension(QString());
        }
        if (!Row.Fixed.isEmpty())
            Dialog.SetExtension(Row.Fixed);
        QString Question;
        TypeIntoNextDialog(QString::fromLatin1(Row.Typed), Question);
        ASSERT_EQ(Dialog.exec(), QDialog::Accepted);
        const QString Written = Dir.filePath(QString::fromLatin1(Row.Written));
        EXPECT_EQ(Dialog.ChosenFile(), Written);
        if (Row.Asked)
            EXPECT_TRUE(Question.contains(QString::fromLatin1(Row.Written))) << "[" << Question.toStdString() << "]";
        else
            EXPECT_TRUE(Question.isEmpty()) << Question.toStdString();
    }
}

TEST(SaveFileDialog, NameWithExtension)
{
    const struct
    {
        const char *Name, *Ext, *Whole;
    } Rows[] = {
        {"Brown v. Green", ".krxd", "Brown v. Green.krxd"},
        {"Brown v. Green.KRXD", ".krxd", "Brown v. Green.KRXD"},
        {"tmpl.txt", ".krxdt", "tmpl.txt.krxdt"},
        {"case.krxd", ".krxdt", "case.krxd.krxdt"},
        {"notes", "", "notes"},
    };
    for (const auto& Row : Rows)
        EXPECT_EQ(kr::NameWithExtension(QString::fromLatin1(Row.Name), QString::fromLatin1(Row.Ext)),
                  QString::fromLatin1(Row.Whole))
            << Row.Name;
}
