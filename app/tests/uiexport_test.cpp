// The save dialog of an export's output file: opened on the proposed name
// with the export's title and filter, asking before it overwrites, and the
// name chosen handed back only when the user does not cancel.

#include "app/uiexport.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString RTFFilter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*");

// Answers the next modal file dialog: with a typed name, or cancelled when
// the name is empty.
void AnswerNextDialog(const QString& Typed)
{
    QTimer::singleShot(0, [Typed] {
        auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(Dialog);
        if (Typed.isEmpty()) {
            Dialog->reject();
            return;
        }
        Dialog->selectFile(Typed);
        static_cast<QDialog*>(Dialog)->accept();
    });
}

} // namespace

TEST(ExportSaveDialog, OpensOnTheProposedNameWithTheExportsTitleAndFilter)
{
    QTemporaryDir Dir;
    const QString Proposed = Dir.filePath(QStringLiteral("Harbour Quay (3 Column IP Bill).rtf"));
    QFileDialog Dialog;
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    kr::app::PrepareExportSaveDialog(Dialog, Proposed, QStringLiteral("3 Column IP Bill file name"), RTFFilter);
    EXPECT_EQ(Dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(Dialog.testOption(QFileDialog::DontConfirmOverwrite)) << "asks before overwriting";
    EXPECT_TRUE(Dialog.isSizeGripEnabled());
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("3 Column IP Bill file name"));
    EXPECT_EQ(Dialog.nameFilters(), (QStringList{"Rich Text Format (*.rtf)", "All Files (*.*)"}));
    EXPECT_EQ(QDir(Dialog.directory()).canonicalPath(), QDir(Dir.path()).canonicalPath());
    ASSERT_FALSE(Dialog.selectedFiles().isEmpty());
    EXPECT_TRUE(Dialog.selectedFiles().first().endsWith(QStringLiteral("/Harbour Quay (3 Column IP Bill).rtf")));
    EXPECT_EQ(Dialog.defaultSuffix(), QStringLiteral("rtf"));

    QFileDialog Untitled, Reference;
    Reference.setAcceptMode(QFileDialog::AcceptSave);
    kr::app::PrepareExportSaveDialog(Untitled, Proposed, QString(), RTFFilter);
    EXPECT_EQ(Untitled.windowTitle(), Reference.windowTitle()) << "an empty title keeps the save dialog's own";
}

TEST(ExportSaveDialog, AChosenNameReplacesTheProposedOneAndACancelKeepsIt)
{
    QTemporaryDir Dir;
    QString Name = Dir.filePath(QStringLiteral("Harbour.rtf"));
    AnswerNextDialog(QString());
    EXPECT_FALSE(kr::app::ExecExportSaveDialog(nullptr, Name, QStringLiteral("Bill file name"), RTFFilter));
    EXPECT_EQ(Name, Dir.filePath(QStringLiteral("Harbour.rtf")));

    AnswerNextDialog(QStringLiteral("Other"));
    ASSERT_TRUE(kr::app::ExecExportSaveDialog(nullptr, Name, QStringLiteral("Bill file name"), RTFFilter));
    EXPECT_EQ(QFileInfo(Name).fileName(), QStringLiteral("Other.rtf")) << "the proposed extension is kept";
}
