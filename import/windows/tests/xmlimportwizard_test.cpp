// The work import wizard offscreen, with the importer's options recorded
// where the progress window would run: the page walks of the three roads
// and of the budgeting edition, Previous, the time-recording file chosen
// (validated, cancelled after a validated one, a marker file without the
// mapping window), the options passed (a disabled box passing its rule), the
// stored options bit by bit, and a damaged case file.

#include "import/windows/tests/importmappingfixture.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "import/cmsio.h"
#include "import/windows/xmlimportwizard.h"
#include "writers/xlsxpackage.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include "tests/support/windowpicture.h"

namespace {

// The wizard whose import and mapping window are recorded.
class TRecordingWizard final : public TXMLImportWizard
{
public:
    using TXMLImportWizard::TXMLImportWizard;
    int Runs = 0;
    int MappingWindows = 0;
    bool MappingAnswer = true;
    bool NoPhaseConflicts = true;
    bool AssignToParts = false;
    TImportPTAType PTAs = iptNone;

protected:
    void RunProgress() override
    {
        ++Runs;
        NoPhaseConflicts = Importer().NoPhaseConflicts();
        AssignToParts = Importer().AssignToParts();
        PTAs = Importer().AssignPTAs();
    }
    bool RunMappingWindow() override
    {
        ++MappingWindows;
        return MappingAnswer;
    }
};

class ImportWizard : public MappingWindowTest
{
protected:
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TScriptedDialogs Dialogs;
    void SetUp() override
    {
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
    }
    void TearDown() override { InstallCurrent(Previous); }

    // The pages Next walks through from the first, Next pressed until the
    // last page or a page whose Next is hidden.
    static QList<int> Walk(TXMLImportWizard& W)
    {
        QList<int> Pages{W.PageIndex()};
        while (W.NextBtn()->isVisible() && W.PageIndex() < TXMLImportWizard::pgConfirmation) {
            W.NextBtn()->click();
            Pages << W.PageIndex();
        }
        return Pages;
    }

    QString Csv(const QByteArray& Bytes) { return Write(QStringLiteral("work.csv"), Bytes); }
};

const QByteArray MarkerCsv = "V2.3\nA,01/02/2024,,Call client,6\n";

TEST_F(ImportWizard, TheRoadsOfTheDraftingEdition)
{
    {
        TRecordingWizard W;
        W.show();
        W.TypeOfFileGroup->button(itKR)->click();
        EXPECT_EQ(Walk(W), (QList<int>{0, 1, 2})) << "Next waits for a case file";
    }
    {
        TRecordingWizard W;
        W.show();
        W.TypeOfFileGroup->button(itProcStep)->click();
        EXPECT_EQ(Walk(W), (QList<int>{0, 1, 10}));
        Dialogs.Names = {Csv("01/02/2024,Claim issued\n")};
        W.ProcSelectFileBtn->click();
        EXPECT_EQ(W.PageIndex(), 11);
        EXPECT_EQ(Walk(W), (QList<int>{11, 12}));
        EXPECT_EQ(W.NextBtn()->text(), QStringLiteral("Finish"));
        W.ProcAssignToPartsBox->setChecked(true);
        W.NextBtn()->click();
        EXPECT_EQ(W.Runs, 1);
        EXPECT_TRUE(W.AssignToParts);
        EXPECT_FALSE(W.isVisible());
    }
    {
        TRecordingWizard W;
        W.show();
        W.TypeOfFileGroup->button(itCMS)->click();
        EXPECT_EQ(Walk(W), (QList<int>{0, 1, 4}));
        Dialogs.Names = {Csv(MarkerCsv)};
        W.btSelectFile->click();
        EXPECT_EQ(W.MappingWindows, 0) << "a marker file needs no mapping";
        EXPECT_EQ(W.lbFileValidated->text(), QStringLiteral("File validated"));
        EXPECT_EQ(W.PageIndex(), 5);
        EXPECT_EQ(Walk(W), (QList<int>{5, 6, 7, 8, 9, 12}));
        kr::test::KeepPicture(W, QStringLiteral("import-windows"), QStringLiteral("wizard-confirmation"));
        W.PreviousBtn()->click();
        EXPECT_EQ(W.PageIndex(), 9);
        // The first phase choice: the box, checked but disabled, passes false.
        EXPECT_TRUE(W.cbNoPhaseConflict->isChecked());
        EXPECT_FALSE(W.cbNoPhaseConflict->isEnabled());
        W.NextBtn()->click();
        W.NextBtn()->click();
        EXPECT_EQ(W.Runs, 1);
        EXPECT_FALSE(W.NoPhaseConflicts);
    }
}

TEST_F(ImportWizard, TheBudgetingEditionShowsItsThreePagesAndImportsWork)
{
    KR.SetBudgetEdition(true);
    TRecordingWizard W;
    // Stored drafting options: procedural steps, parts assigned, all phases.
    W.SetCustomInfo(itProcStep | (2 << 8) | (1 << 13));
    W.show();
    EXPECT_EQ(W.ImportType(), int(itCMS));
    EXPECT_EQ(Walk(W), (QList<int>{0, 4}));
    Dialogs.Names = {Csv(MarkerCsv)};
    W.btSelectFile->click();
    EXPECT_EQ(Walk(W), (QList<int>{6, 12}));
    EXPECT_EQ(W.OpenCatBtn->text(), QStringLiteral("Open Grades Window"));
    EXPECT_FALSE(W.OpenRatesBtn->isVisibleTo(&W));
    W.NextBtn()->click();
    EXPECT_EQ(W.Runs, 1);
    EXPECT_TRUE(W.AssignToParts) << "the stored option counts";
    EXPECT_EQ(W.PTAs, iptAll);
    KR.SetBudgetEdition(false);
}

TEST_F(ImportWizard, ACancelledDialogAfterAValidatedFileHidesNext)
{
    TRecordingWizard W;
    W.show();
    W.TypeOfFileGroup->button(itCMS)->click();
    Walk(W);
    Dialogs.Names = {Csv(MarkerCsv)};
    W.btSelectFile->click();
    ASSERT_TRUE(W.bValidated);
    W.PreviousBtn()->click();
    ASSERT_EQ(W.PageIndex(), 4);
    W.btSelectFile->click();
    EXPECT_FALSE(W.bValidated);
    EXPECT_TRUE(W.lbFileName->text().isEmpty());
    EXPECT_EQ(W.lbFileValidated->text(), QStringLiteral("Error: File not validated"));
    EXPECT_FALSE(W.NextBtn()->isVisible());
    // Alt+Enter presses no hidden Next either.
    QTest::keyClick(&W, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(W.PageIndex(), 4);

    // A file without a marker asks for a mapping; cancelling it gives the
    // choice up with the labels as they were.
    W.MappingAnswer = false;
    Dialogs.Names = {Csv("Date,Hours\n01/02/2024,1\n")};
    W.btSelectFile->click();
    EXPECT_EQ(W.MappingWindows, 1);
    EXPECT_EQ(W.lbFileValidated->text(), QStringLiteral("Error: File not validated"));
    EXPECT_FALSE(W.NextBtn()->isVisible());
}

TEST_F(ImportWizard, ADamagedCaseFileIsALoadErrorWithNextHidden)
{
    TRecordingWizard W;
    W.show();
    W.TypeOfFileGroup->button(itKR)->click();
    Walk(W);
    Dialogs.Names = {Write(QStringLiteral("cut.krxd"), QByteArray("KRX3 truncated", 14))};
    W.SelectCM3FileBtn->click();
    EXPECT_EQ(Prompts.Messages.value(Prompts.Messages.size() - 1),
              QStringLiteral("Error loading the file. Please check it is a valid Karvell 3 or later file"));
    EXPECT_EQ(W.ImportFile(), nullptr);
    EXPECT_EQ(W.PageIndex(), 2);
    EXPECT_FALSE(W.NextBtn()->isVisible());
}

TEST_F(ImportWizard, EveryStoredBitAloneComesBack)
{
    const int Bits[] = {1, 2, 1 << 8, 2 << 8, 1 << 12, 1 << 13, 1 << 14, 1 << 15,
                        1 << 16, 1 << 17, 1 << 18, 1 << 19, 1 << 20, 1 << 21};
    for (const int Bit : Bits) {
        TRecordingWizard W;
        W.SetCustomInfo(Bit);
        EXPECT_EQ(W.CustomInfo(), Bit) << Bit;
    }
    // Nothing chosen is stored as the first item.
    TRecordingWizard W;
    W.TypeOfFileGroup->setExclusive(false);
    W.TypeOfFileGroup->checkedButton()->setChecked(false);
    EXPECT_EQ(W.CustomInfo() & 3, 0);
}

} // namespace

// A file named as a workbook that is none is refused once, before any
// conversion: no mapping window opens over it, no second message comes from
// the validation, and the wizard stays on its page with Next hidden.
TEST_F(ImportWizard, AFileThatIsNoWorkbookIsRefusedOnce)
{
    TXLSXiPackage NotABook;
    NotABook.Set(QStringLiteral("readme.txt"), "no workbook here");
    QByteArray Random;
    for (int i = 0; i < 4096; ++i)
        Random += char((i * 7919 + 13) % 251);
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
        const char* Cause;
    } Cases[] = {
        {"archive.xlsx", NotABook.ToBytes(), "xl/workbook.xml"},
        {"text.xlsx", "Date,Hours\n01/02/2024,1\n", "neither an XLSX nor an XLS workbook"},
        {"random.xlsx", Random, "neither an XLSX nor an XLS workbook"},
        {"text.xls", "<html><table><tr><td>1</td></tr></table></html>", "neither an XLSX nor an XLS workbook"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TRecordingWizard W;
        W.show();
        W.TypeOfFileGroup->button(itCMS)->click();
        Walk(W);
        const int Page = W.PageIndex();
        Prompts.Messages.clear();
        Dialogs.Names = {Write(QString::fromLatin1(C.Name), C.Bytes)};
        W.btSelectFile->click();
        ASSERT_EQ(Prompts.Messages.size(), 1) << Prompts.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(Prompts.Messages.first().startsWith(QStringLiteral("Sorry, that Excel file cannot be opened")));
        EXPECT_TRUE(Prompts.Messages.first().contains(QLatin1String(C.Cause))) << Prompts.Messages.first().toStdString();
        EXPECT_EQ(W.MappingWindows, 0);
        EXPECT_EQ(W.PageIndex(), Page);
        EXPECT_FALSE(W.bValidated);
        EXPECT_EQ(W.lbFileValidated->text(), QStringLiteral("Error: File not validated"));
        EXPECT_FALSE(W.NextBtn()->isVisible());
    }
}
