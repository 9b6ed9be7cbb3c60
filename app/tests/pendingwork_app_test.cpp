// Pending work over the program's own hub: a file of the budgeting edition
// opened in the drafting edition (its warning answered Yes) has each part's documents and
// miscellaneous disbursements made pending work proposed for their part,
// shown in the Pending Work window; a drafting file opened so moves nothing.

#include "app/tests/programwindowsfixture.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "grid/frame/krgrid.h"
#include "windows/base/krform.h"
#include "windows/editors/pending/pendingworkform.h"
#include "windows/editors/pendingwork.h"

#include "app/filedialogs.h"
#include "import/windows/importprogressform.h"
#include "import/windows/xmlimportwizard.h"
#include "import/windows/xmloutputwizard.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QApplication>

namespace {

class PendingWorkApp : public TProgramWindowsFixture
{
protected:
    void TearDown() override
    {
        App.SetBudgetEdition(false);
        TProgramWindowsFixture::TearDown();
    }
    TPart* PartAt(int Index) const { return static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(Index)); }
    // Two parts, each with a document and a miscellaneous disbursement told
    // apart by their descriptions, saved under Name.
    void SaveTwoPartsOfWork(const QString& Name)
    {
        Hub.CreateNewFile();
        TBill* Bill = Cur.Bill();
        while (Bill->Parts()->Count() < 2)
            Bill->Parts()->Add(nullptr, -1);
        for (int p = 0; p < 2; ++p) {
            auto* Doc = static_cast<TAttendance*>(PartAt(p)->Documents()->Add(nullptr, -1));
            Doc->SetDescription(QStringLiteral("Doc %1").arg(p + 1));
            Doc->SetTime(6 * (p + 1));
            auto* Disb = static_cast<TDisbursement*>(PartAt(p)->MiscDisbs()->Add(nullptr, -1));
            Disb->SetDescription(QStringLiteral("Disb %1").arg(p + 1));
        }
        ASSERT_TRUE(Hub.DoSave(-1, QString(), Name, false));
    }
    QTemporaryDir Dir;
};

} // namespace

TEST_F(PendingWorkApp, ABudgetingFileOpenedForDraftingMakesItsWorkPending)
{
    ASSERT_TRUE(Dir.isValid());
    App.SetBudgetEdition(true);
    const QString Budget = Dir.filePath(QStringLiteral("budget.krxq"));
    SaveTwoPartsOfWork(Budget);
    App.SetBudgetEdition(false);
    Hub.CreateNewFile();

    // The warning that the file will no longer open in its own edition.
    Prompts.Script({TPromptAnswer::Yes});
    ASSERT_TRUE(Hub.DoLoad(Budget));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(
        QStringLiteral("The file you are trying to open was saved with Karvell Brevane.")));
    TBill* Bill = Cur.Bill();
    ASSERT_EQ(Bill->Parts()->Count(), 2);
    ASSERT_EQ(Bill->PendingAtts()->Count(), 2);
    ASSERT_EQ(Bill->PendingDisbs()->Count(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(PartAt(p)->Documents()->Count(), 0);
        EXPECT_EQ(PartAt(p)->MiscDisbs()->Count(), 0);
        const auto PartID = int32_t(PartAt(p)->krID());
        auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(p));
        EXPECT_EQ(A->Description(), QStringLiteral("Doc %1").arg(p + 1));
        EXPECT_EQ(A->Time(), 6 * (p + 1));
        EXPECT_EQ(A->ProposedPartID(), PartID);
        EXPECT_EQ(A->ProposedLocation(), dtFiles);
        auto* D = static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->GetItem(p));
        EXPECT_EQ(D->Description(), QStringLiteral("Disb %1").arg(p + 1));
        EXPECT_EQ(D->ProposedPartID(), PartID);
    }
    TPendingWorkForm* W = Windows.PendingWindows.PendingWork;
    ASSERT_NE(W, nullptr);
    EXPECT_TRUE(W->isVisible());
    EXPECT_EQ(W->PendingAttGrid()->GridRows()->Count(), 2);

    // A drafting file keeps its work where it is.
    const QString Drafting = Dir.filePath(QStringLiteral("drafting.krxd"));
    SaveTwoPartsOfWork(Drafting);
    ASSERT_TRUE(Hub.DoLoad(Drafting));
    EXPECT_EQ(Cur.Bill()->PendingAtts()->Count(), 0);
    EXPECT_EQ(PartAt(0)->Documents()->Count(), 1);
    EXPECT_EQ(PartAt(1)->MiscDisbs()->Count(), 1);
}

namespace {

// The open dialog answering with one file.
class TOneFileDialog final : public TFileDialogService
{
public:
    QString Name;
    QString Filter;
    bool OpenFiles(const QString& AFilter, const QString&, bool, bool, QStringList& Names) override
    {
        Filter = AFilter;
        Names = {Name};
        return true;
    }
    bool SaveFile(const QString& AFilter, int, const QString&, QString& Chosen) override
    {
        Filter = AFilter;
        Chosen = Name;
        return !Name.isEmpty();
    }
};

} // namespace

TEST_F(PendingWorkApp, ImportWorkBringsAFileIntoThePendingWorkWindow)
{
    ASSERT_TRUE(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("work.xml"));
    {
        QFile F(Name);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("<?xml version=\"1.0\"?><FilePackage><x:WorkBlock xmlns:x=\"http://www.karvell.co.uk/ImportSchema\">"
                "<WorkItem><Disbursement><InvoiceDate>05/02/2024</InvoiceDate><Description>Court fee</Description>"
                "<Amount>250.00</Amount></Disbursement></WorkItem></x:WorkBlock></FilePackage>");
    }
    Hub.CreateNewFile();
    TOneFileDialog Dialog;
    Dialog.Name = Name;
    Hub.SetFileDialogs(&Dialog);
    // The wizard walked as a user would: the time-recording road, the file,
    // Next to the end, Finish; then OK in the progress window once the
    // import is over.
    QStringList Pages;
    int LastPage = -1;
    QString Summary;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
        QWidget* Modal = QApplication::activeModalWidget();
        // The pending work window the run reopens comes up above the
        // progress window, which stays open behind it.
        TImportProgress* Progress = nullptr;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* P = qobject_cast<TImportProgress*>(W); P && P->isVisible())
                Progress = P;
        if (Progress) {
            if (Progress->Finished() && Summary.isEmpty()) {
                Summary = Progress->Memo1()->toPlainText().trimmed();
                QMetaObject::invokeMethod(Progress->CancelBtn(), &QPushButton::click, Qt::QueuedConnection);
            }
            return;
        }
        auto* Wizard = qobject_cast<TXMLImportWizard*>(Modal);
        if (!Wizard)
            return;
        const bool Choose = Wizard->PageIndex() == TXMLImportWizard::pgInfo && !Wizard->bValidated;
        if (Wizard->PageIndex() == LastPage)
            return;
        LastPage = Wizard->PageIndex();
        Pages << QString::number(Wizard->PageIndex());
        if (Wizard->PageIndex() == TXMLImportWizard::pgType)
            Wizard->TypeOfFileGroup->button(1)->click();
        // Each press is posted: a window it opens runs its own loop, in
        // which this timer must fire again.
        QPushButton* Press = Choose ? Wizard->btSelectFile : Wizard->NextBtn();
        QMetaObject::invokeMethod(Press, &QPushButton::click, Qt::QueuedConnection);
    });
    Driver.start(10);
    Hub.OpenWindow(wtXMLImportWizard);
    Driver.stop();
    Hub.SetFileDialogs(nullptr);
    EXPECT_EQ(Pages.join(u','), QStringLiteral("0,1,4,5,6,7,8,9,12"));
    EXPECT_EQ(Cur.Bill()->PendingDisbs()->Count(), 1);
    EXPECT_EQ(Summary, QStringLiteral("0 Attendances and 1 Disbursements input from file ") + Name);
    TPendingWorkForm* Form = Windows.PendingWindows.PendingWork;
    ASSERT_NE(Form, nullptr) << "the pending work window opens";
    EXPECT_FALSE(Form->ShowingAttendanceGrid()) << "disbursements alone: their grid";
}

TEST_F(PendingWorkApp, OutputWorkWritesTheBillsWorkToTheChosenFile)
{
    ASSERT_TRUE(Dir.isValid());
    Hub.CreateNewFile();
    TBill* Bill = Cur.Bill();
    if (Bill->Parts()->Count() == 0)
        Bill->Parts()->Add(nullptr, -1);
    auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
    auto* Disb = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    Disb->SetDescription(QStringLiteral("Court fee"));
    Disb->SetAmountStr(QStringLiteral("250.00"));
    TOneFileDialog Dialog;
    Dialog.Name = Dir.filePath(QStringLiteral("out.xml"));
    Hub.SetFileDialogs(&Dialog);
    // The output wizard: Next to the file page, the file chosen with "...",
    // Next and Finish.
    QTimer Driver;
    int LastPage = -1;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
        auto* Wizard = qobject_cast<TXMLOutputWizard*>(QApplication::activeModalWidget());
        if (!Wizard || Wizard->PageIndex() == LastPage)
            return;
        LastPage = Wizard->PageIndex();
        if (LastPage == TXMLOutputWizard::pgOptions)
            Wizard->ebOutputFileBtn->click();
        QMetaObject::invokeMethod(Wizard->NextBtn(), &QPushButton::click, Qt::QueuedConnection);
    });
    Driver.start(10);
    Hub.OpenWindow(wtXMLOutputWizard);
    Driver.stop();
    Hub.SetFileDialogs(nullptr);
    EXPECT_EQ(Prompts.Messages.value(0),
              QStringLiteral("0 Attendances and 1 Disbursements written to file ") + Dialog.Name);
    QFile F(Dialog.Name);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    EXPECT_TRUE(F.readAll().contains("<Description>Court fee</Description>"));
}
