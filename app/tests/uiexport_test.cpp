// The save dialog of an export's output file: opened on the proposed name
// with the export's title and filter, asking before it overwrites, and the
// name chosen handed back only when the user does not cancel.

#include "app/uiexport.h"

#include "app/createbill.h"
#include "app/tests/hubfixture.h"
#include "core/bill/bill.h"
#include "core/framework/krlist.h"
#include "export/options/billexportchoices.h"
#include "export/wizard/templatedialogs.h"
#include "tests/support/windowwaits.h"
#include "windows/base/savefiledialog.h"
#include "writers/preview/previewform.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QListWidget>

#include <gtest/gtest.h>

namespace {

// Description and pattern alternate between the bars, so this string holds two filters; the dialog
// is expected to list just the two descriptions.
const QString RTFFilter = QStringLiteral("Rich Text Format (*.rtf)|*.rtf|All Files (*.*)|*.*");

// Answers the next modal file dialog: with a typed name, or cancelled when
// the name is empty.
void AnswerNextDialog(const QString& Typed)
{
    // The answer has to be set up before the dialog opens, because a modal dialog blocks its
    // caller until it closes. Typed is captured by value since the lambda runs after this function
    // has returned.
    kr::test::WhenShown<QFileDialog>([Typed](QFileDialog& Dialog) {
        if (Typed.isEmpty()) {
            Dialog.reject();
            return;
        }
        Dialog.selectFile(Typed);
        // QFileDialog declares accept() protected while QDialog has it public; the call is
        // virtual, so the file dialog's own checks and suffix handling still run.
        static_cast<QDialog&>(Dialog).accept();
    });
}

} // namespace

TEST(ExportSaveDialog, OpensOnTheProposedNameWithTheExportsTitleAndFilter)
{
    QTemporaryDir Dir;
    const QString Proposed = Dir.filePath(QStringLiteral("Harbour Quay (3 Column IP Bill).rtf"));
    kr::TSaveFileDialog Dialog;
    // Qt wants this option set before the other properties. With Qt's own widget dialog the
    // answers below do not depend on the desktop's file dialog.
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    kr::app::PrepareExportSaveDialog(Dialog, Proposed, QStringLiteral("3 Column IP Bill file name"), RTFFilter);
    EXPECT_EQ(Dialog.acceptMode(), QFileDialog::AcceptSave);
    // The option is a negative one: false means that the question is asked.
    EXPECT_FALSE(Dialog.testOption(QFileDialog::DontConfirmOverwrite)) << "asks before overwriting";
    EXPECT_TRUE(Dialog.isSizeGripEnabled());
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("3 Column IP Bill file name"));
    EXPECT_EQ(Dialog.nameFilters(), (QStringList{"Rich Text Format (*.rtf)", "All Files (*.*)"}));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(Dialog.directory()).canonicalPath(), QDir(Dir.path()).canonicalPath());
    ASSERT_FALSE(Dialog.selectedFiles().isEmpty());
    EXPECT_TRUE(Dialog.selectedFiles().first().endsWith(QStringLiteral("/Harbour Quay (3 Column IP Bill).rtf")));
    EXPECT_EQ(Dialog.defaultSuffix(), QStringLiteral("rtf"));

    kr::TSaveFileDialog Untitled;
    // A plain Qt dialog supplies the expected title, so the check holds whatever words Qt uses.
    // The accept mode is set first because the default title depends on it.
    QFileDialog Reference;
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

    // Typed without an extension: Name still ends in ".rtf" after the cancel above, and "Other"
    // has to come back as "Other.rtf".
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
    // Not owned, and used by ExportFile without a null check, so it must be set before the first
    // preview.
    TUI* Hub = nullptr;
    QList<TExportFileRequest> Requests;
    TExportingTemplate* ExportFile(TExportEngine&, const TExportFileRequest& Request) override
    {
        // Recorded before the nested call, so a nested preview that did get through would show as
        // a second request. The nested call asks for dtFiles where the test asks for dtTWAtts,
        // which tells the two apart.
        Requests << Request;
        Hub->PreviewSection(edBill, QStringLiteral("3 Column IP Bill"), dtFiles);
        return nullptr;
    }
};

struct SectionPreview : THubFixture
{
    RecordingWriter Writer;
    TExportTemplateQueries Queries;

    void SetUp() override
    {
        THubFixture::SetUp();
        Writer.Hub = &Hub;
        // The hub is given the addresses of fixture members, which live as long as the test does.
        UseExport(&Writer, &Queries);
    }
};

} // namespace

TEST_F(SectionPreview, WritesTheSectionAsRTFForTheWindowOnce)
{
    Hub.PreviewSection(edBill, QStringLiteral("3 Column IP Bill"), dtTWAtts);
    ASSERT_EQ(Writer.Requests.size(), 1) << "the call made while it ran did nothing";
    // R refers into the writer's list, which the second preview below appends to, so it must not
    // be read after that call.
    const TExportFileRequest& R = Writer.Requests.first();
    EXPECT_EQ(R.Preview, ptRTF);
    EXPECT_EQ(R.FileType, edtRTF);
    EXPECT_EQ(R.DT, dtTWAtts);
    EXPECT_FALSE(R.MoreToFollow);
    EXPECT_EQ(R.Template, QStringLiteral("3 Column IP Bill"));
    EXPECT_TRUE(R.FName.endsWith(QStringLiteral("(3 Column IP Bill).rtf")));
    ASSERT_TRUE(Hub.PreviewForm()) << "the window is made before the engine fills it";
    EXPECT_FALSE(Hub.PreviewForm()->isVisible()) << "nothing was written to show";

    // The refusal lasts only while a preview is running: it has to end with the first call even
    // though the writer returned null.
    Hub.PreviewSection(edBill, QStringLiteral("3 Column IP Bill"), dtTWAtts);
    EXPECT_EQ(Writer.Requests.size(), 2) << "the next preview runs again";
}

// "Preview" ------------------------------------------------------------------------

namespace {

// A registry of a few names: those beginning "Sheet" are spreadsheet
// templates, and the bill's default template is "3 Column LA Bill".
class NamedQueries final : public TExportTemplateQueries
{
public:
    bool TemplateCanDoXLS(const QString& Name) const override { return Name.startsWith(QLatin1String("Sheet")); }
    // Only an empty name for the bill is replaced; any other name comes back unchanged, so a
    // default seen in a request can only have come from an empty choice.
    QString DefaultTemplateFor(const QString& Name, TExportDocuments Doc) const override
    {
        return Name.isEmpty() && Doc == edBill ? QStringLiteral("3 Column LA Bill") : Name;
    }
};

// Unlike RecordingWriter it makes no call back into the hub, so each request stands for one
// preview that was let through.
class RequestWriter final : public TExportFileWriter
{
public:
    QList<TExportFileRequest> Requests;
    TExportingTemplate* ExportFile(TExportEngine&, const TExportFileRequest& Request) override
    {
        Requests << Request;
        return nullptr;
    }
};

// Chosen goes in; Templates and Preview are what must come out. An empty Templates means that the
// default is to be used. Name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct StepCase
{
    const char* Name;
    QStringList Chosen;
    QStringList Templates;
    TPreviewType Preview;
};

class PreviewSteps : public ::testing::TestWithParam<StepCase>
{
};

} // namespace

TEST_P(PreviewSteps, TheFirstChosenTemplateOrTheSpreadsheetsToChooseFrom)
{
    const StepCase& Case = GetParam();
    const kr::TPreviewStep Step = kr::PreviewStep(Case.Chosen, NamedQueries());
    EXPECT_EQ(Step.Templates, Case.Templates);
    EXPECT_EQ(Step.Preview, Case.Preview);
}

// The first name that is not empty decides. "Sheet A, 3 Column IP Bill, Sheet B" starts with a
// spreadsheet, so both sheets are kept, the bill is dropped and the type is ptXLSX; "3 Column IP
// Bill, Sheet A" gives the one bill as ptRTF.
INSTANTIATE_TEST_SUITE_P(
    Chosen, PreviewSteps,
    ::testing::Values(
        StepCase{"NoneChosenGivesTheDefault", {}, {}, ptRTF},
        StepCase{"TheFirstOfSeveralBills", {"4 Column IP Bill", "3 Column IP Bill"}, {"4 Column IP Bill"}, ptRTF},
        // "A, " lists an empty name after A; ", A" one before it.
        StepCase{"AnEmptyNameIsNoTemplate", {"", "4 Column IP Bill", ""}, {"4 Column IP Bill"}, ptRTF},
        StepCase{"OnlyEmptyNamesGiveTheDefault", {""}, {}, ptRTF},
        StepCase{"TheSpreadsheetsOfAListThatStartsWithOne",
                 {"Sheet A", "3 Column IP Bill", "Sheet B"}, {"Sheet A", "Sheet B"}, ptXLSX},
        StepCase{"ABillFirstIsPreviewedAsABill", {"3 Column IP Bill", "Sheet A"}, {"3 Column IP Bill"}, ptRTF}),
    [](const ::testing::TestParamInfo<StepCase>& Info) { return std::string(Info.param.Name); });

namespace {

struct BillPreview : THubFixture
{
    RequestWriter Writer;
    NamedQueries Queries;

    void SetUp() override
    {
        THubFixture::SetUp();
        UseExport(&Writer, &Queries);
    }
    // Needs a current bill whose export options are of this type, as the cast's result is
    // dereferenced directly; the test that clears the bills therefore does not call it.
    krBillExportOptions::TBillExportOptions& Choices() const
    {
        return *dynamic_cast<krBillExportOptions::TBillExportOptions*>(Current->Bill()->ExportOptions());
    }
};

} // namespace

TEST_F(BillPreview, WithoutABillNothingIsPreviewed)
{
    // The file stays open with an empty list of bills; the preview must return false before it
    // makes a window or reaches the writer.
    Cur.MyFile()->Bills()->Clear();
    EXPECT_FALSE(Hub.PreviewBill());
    EXPECT_TRUE(Writer.Requests.isEmpty());
    EXPECT_EQ(Hub.PreviewForm(), nullptr);
}

TEST_F(BillPreview, PreviewsTheFirstChosenBillTemplateOrTheDefaultOne)
{
    // The setting is one string: the brackets and the comma must be taken off before the first
    // name can match a template.
    Choices().SetBillTemplate(QStringLiteral("[4 Column IP Bill, 3 Column IP Bill]"));
    Hub.PreviewBill();
    ASSERT_EQ(Writer.Requests.size(), 1) << "one document";
    EXPECT_EQ(Writer.Requests[0].Template, QStringLiteral("4 Column IP Bill"));
    EXPECT_EQ(Writer.Requests[0].Preview, ptRTF);
    EXPECT_EQ(Writer.Requests[0].Doc, edBill);
    EXPECT_EQ(Writer.Requests[0].DT, dtFiles) << "the whole bill";
    EXPECT_FALSE(Writer.Requests[0].MoreToFollow);

    // An empty setting names no template, so the name expected below is the one NamedQueries gives
    // for the bill.
    Choices().SetBillTemplate(QString());
    Hub.PreviewBill();
    ASSERT_EQ(Writer.Requests.size(), 2);
    EXPECT_EQ(Writer.Requests[1].Template, QStringLiteral("3 Column LA Bill"));
    // The switch is off throughout, so the two requests above also show that a preview does not
    // need it on.
    EXPECT_FALSE(Choices().Bill()) << "the bill's switch is left as it was";
}

TEST_F(BillPreview, OfSeveralSpreadsheetTemplatesTheUserPicksOne)
{
    // Here the list has no brackets and must be read just the same.
    Choices().SetBillTemplate(QStringLiteral("Sheet A, Sheet B"));
    QStringList Offered;
    // Set up before PreviewBill, which waits in this window until it is accepted; Offered can be
    // captured by reference because the handler runs during that call.
    kr::test::WhenShown<TPreviewTemplatesForm>([&Offered](TPreviewTemplatesForm& Form) {
        for (int I = 0; I < Form.XLSBox()->count(); ++I)
            Offered << Form.XLSBox()->item(I)->text();
        // The index counts from 0, so this picks "Sheet B"; a choice other than the first shows
        // that the user's pick, not the list's order, reaches the writer.
        Form.SetCheckedIndex(1);
        Form.accept();
    });
    Hub.PreviewBill();
    EXPECT_EQ(Offered, (QStringList{"Sheet A", "Sheet B"}));
    ASSERT_EQ(Writer.Requests.size(), 1);
    EXPECT_EQ(Writer.Requests[0].Template, QStringLiteral("Sheet B"));
    EXPECT_EQ(Writer.Requests[0].Preview, ptXLSX);
}
