// Undoing a change that reads the whole bill back makes every object of the
// bill anew: the open windows of the program follow, showing the rows of
// the lists as they now are, and neither moving between them nor closing
// them touches an object the undo freed.

#include "app/programwindows.h"
#include "app/tests/hubfixture.h"
#include "app/tests/shownforms.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/model/category.h"
#include "core/work/feeearner.h"
#include "core/model/party.h"
#include "core/work/partywork.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "tests/support/waits.h"
#include "windows/base/krform.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {

using kr::test::ShownForms;

class UndoWindows : public THubFixture
{
protected:
    void SetUp() override
    {
        THubFixture::SetUp();
        RegisterProgramWindows(Hub, Windows);
        TBill* Bill = Cur.Bill();
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        FE->SetCategoryIndex(0);
        while (Bill->Parts()->Count() < 2)
            Bill->Parts()->Add(nullptr, -1);
        for (const char* Name : {"Claimant", "Defendant"})
            static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        for (int i = 0; i < 3; ++i)
            static_cast<TProceduralStep*>(PartAt(1)->ProceduralSteps()->Add(nullptr, -1))
                ->SetDate(QStringLiteral("1/6/2015"));
        Bill->Parts()->SetCurrentItemIndex(1);
        Cur.SetPart(PartAt(1));
        PartAt(1)->PartyWork()->SetCurrentItemIndex(0);
        Cur.SetPartyWork(static_cast<TPartyWork*>(PartAt(1)->PartyWork()->GetItem(0)));
        kr::UserEdits().Clear();
    }
    void TearDown() override
    {
        kr::test::CloseProgramWindows(Hub);
        THubFixture::TearDown();
    }
    TPart* PartAt(int I) const { return static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(I)); }
    TkrForm* Open(TkrWindowType Type) { return kr::test::OpenShownForm(Hub, Type); }
    static TkrGrid* GridOf(TkrForm* Form)
    {
        for (TkrFormFrame* Frame : Form->Frames())
            if (auto* Grid = dynamic_cast<TkrGrid*>(Frame))
                return Grid;
        return nullptr;
    }

    TProgramWindows Windows;
};

} // namespace

TEST_F(UndoWindows, PartWindowsShowTheRowsOfTheRestoredBillAndCloseCleanly)
{
    TkrForm* Parts = Open(wtParts);
    TkrForm* Steps = Open(wtProcSteps);
    TkrForm* Work = Open(wtPartyWork);
    TkrForm* Time = Open(wtTimeRecording);
    ASSERT_TRUE(Parts && Steps && Work && Time);
    TkrGrid* StepGrid = GridOf(Steps);
    TkrGrid* WorkGrid = GridOf(Work);
    ASSERT_TRUE(StepGrid && WorkGrid);
    ASSERT_EQ(StepGrid->GridRows(), PartAt(1)->ProceduralSteps());
    ASSERT_EQ(StepGrid->GridRows()->Count(), 3);
    StepGrid->SetCurrentRowR(2);
    ASSERT_EQ(WorkGrid->GridRows(), PartAt(1)->PartyWork());
    const int WorkRows = WorkGrid->GridRows()->Count();
    ASSERT_GT(WorkRows, 0);
    Hub.SetCurrentGrid(StepGrid);

    // An edit of the part journalled with the whole bill, then undone.
    UndoUI->CreateUserEdit(udEditWindow, dtParts, {PartAt(1)}, wtEditPart);
    PartAt(1)->SetDescription(QStringLiteral("Detailed assessment"));
    const TPart* Before = PartAt(1);
    ASSERT_TRUE(UndoUI->UndoNext());
    QCoreApplication::sendPostedEvents();
    ASSERT_NE(PartAt(1), nullptr);
    // The undo made the part anew (the case the windows must follow).
    EXPECT_NE(PartAt(1), Before);

    EXPECT_EQ(StepGrid->GridRows(), PartAt(1)->ProceduralSteps());
    ASSERT_NE(StepGrid->GridRows(), nullptr);
    EXPECT_EQ(StepGrid->GridRows()->Count(), 3);
    EXPECT_EQ(WorkGrid->GridRows(), PartAt(1)->PartyWork());
    ASSERT_NE(WorkGrid->GridRows(), nullptr);
    EXPECT_EQ(WorkGrid->GridRows()->Count(), WorkRows);

    // Moving between the windows' grids and closing them reads only live
    // objects (the sanitiser fails the test otherwise).
    for (TkrForm* Form : {Parts, Steps, Work, Time})
        if (TkrGrid* Grid = GridOf(Form)) {
            Hub.SetCurrentGrid(Grid);
            if (TkrObj* Row = Grid->HubCurrentRowObject())
                EXPECT_GE(Row->krID(), 0u);
        }
    for (TkrForm* Form : {Parts, Work, Time, Steps}) {
        QPointer<TkrForm> Guard(Form);
        Form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Hub.SetCurrentGrid(nullptr);
}
