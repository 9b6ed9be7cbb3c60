// The save dialog of an export's output file: opened on the proposed name
// with the export's title and filter, asking before it overwrites, and the
// name chosen handed back only when the user does not cancel.

#include "app/uiexport.h"

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/windowwaits.h"
#include "writers/preview/previewform.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <gtest/gtest.h>

namespace {

const QString RTFFilter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*");

// Answers the next modal file dialog: with a typed name, or cancelled when
// the name is empty.
void AnswerNextDialog(const QString& Typed)
{
    kr::test::WhenShown<QFileDialog>([Typed](QFileDialog& Dialog) {
        if (Typed.isEmpty()) {
            Dialog.reject();
            return;
        }
        Dialog.selectFile(Typed);
        static_cast<QDialog&>(Dialog).accept();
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

namespace {

// Records the files the engine hands over; a section preview asked for
// while one is being written is refused.
class RecordingWriter final : public TExportFileWriter
{
public:
    TUI* Hub = nullptr;
    QList<TExportFileRequest> Requests;
    TExportingTemplate* ExportFile(TExportEngine&, const TExportFileRequest& Request) override
    {
        Requests << Request;
        Hub->PreviewSection(edBill, QStringLiteral("3 Column IP Bill"), dtFiles);
        return nullptr;
    }
};

struct SectionPreview : ::testing::Test
{
    TScriptedPrompt Prompts;
    TKarvell App;
    TCurrent Cur;
    TUI Hub;
    RecordingWriter Writer;
    TExportTemplateQueries Queries;
    TKarvellService* PreviousKarvell = nullptr;
    TCurrent* PreviousCurrent = nullptr;

    void SetUp() override
    {
        RegisterDataClasses();
        PreviousKarvell = InstallKarvellService(&App);
        PreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
        Hub.SetKR(&App);
        Hub.CreateNewFile();
        Writer.Hub = &Hub;
        Hub.ExportEngine().SetFileWriter(&Writer);
        Hub.ExportEngine().SetTemplateQueries(&Queries);
    }
    void TearDown() override
    {
        Hub.ExportEngine().SetFileWriter(nullptr);
        Hub.FreeHubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(PreviousCurrent);
        InstallKarvellService(PreviousKarvell);
    }
};

} // namespace

TEST_F(SectionPreview, WritesTheSectionAsRTFForTheWindowOnce)
{
    Hub.PreviewSection(edBill, QStringLiteral("3 Column IP Bill"), dtTWAtts);
    ASSERT_EQ(Writer.Requests.size(), 1) << "the call made while it ran did nothing";
    const TExportFileRequest& R = Writer.Requests.first();
    EXPECT_EQ(R.Preview, ptRTF);
    EXPECT_EQ(R.FileType, edtRTF);
    EXPECT_EQ(R.DT, dtTWAtts);
    EXPECT_FALSE(R.MoreToFollow);
    EXPECT_EQ(R.Template, QStringLiteral("3 Column IP Bill"));
    EXPECT_TRUE(R.FName.endsWith(QStringLiteral("(3 Column IP Bill).rtf")));
    ASSERT_TRUE(Hub.PreviewForm()) << "the window is made before the engine fills it";
    EXPECT_FALSE(Hub.PreviewForm()->isVisible()) << "nothing was written to show";

    Hub.PreviewSection(edBill, QStringLiteral("3 Column IP Bill"), dtTWAtts);
    EXPECT_EQ(Writer.Requests.size(), 2) << "the next preview runs again";
}
