// The Control Centre over the real hub and totals thread: its figures follow
// the work, its switches choose the columns, the bill settings it holds are
// one history entry each, the default fee earner, and what it keeps when it
// closes.

#include "app/tests/hubfixture.h"
#include "app/totalsform.h"
#include "bench/support/bigbill.h"
#include "bench/support/generatedcase.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/framework/krlist.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/waits.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class ControlCentre : public THubFixture
{
protected:
    void SetUp() override
    {
        THubFixture::SetUp();
        RegisterTotalsWindow(Hub, Form);
        TBill* Bill = Cur.Bill();
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription("Partner");
        for (const char* Name : {"Ann Hill", "Bob Lee"}) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            FE->SetCategoryIndex(0);
        }
        if (Bill->Parts()->Count() == 0)
            Bill->Parts()->Add(nullptr, -1);
        auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
        static_cast<TRates*>(Part->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(180));
        if (Bill->Parties()->Count() == 0)
            Bill->Parties()->Add(nullptr, -1);
        auto* Work = static_cast<TPartyWork*>(Part->PartyWork()->GetItem(0));
        Att = static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1));
        Att->SetDescription("Perusal of papers");
        Att->SetFeeEarnerName("Ann Hill");
        Att->SetTime(60);
    }
    void TearDown() override
    {
        if (Form)
            Form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Hub.RegisterOpener(wtTotals, nullptr);
        THubFixture::TearDown();
        App.SetBudgetEdition(false);
    }
    // Waits until the window has shown a result after the one it had.
    bool NextResult()
    {
        const int Before = Form->ResultsShown();
        return kr::test::WaitUntil([&] { return Form->ResultsShown() > Before; });
    }

    TTotalsForm* Form = nullptr;
    TAttendance* Att = nullptr;
};

TEST_F(ControlCentre, TheFiguresFollowTheWork)
{
    ASSERT_TRUE(Hub.OpenWindow(wtTotals));
    ASSERT_NE(Form, nullptr);
    ASSERT_TRUE(NextResult());
    const QString First = Form->FileTotalText();
    EXPECT_NE(First, "0.00");
    // Another hour on the attendance: the window shows the new figures.
    Att->SetTime(120);
    ASSERT_TRUE(NextResult());
    EXPECT_NE(Form->FileTotalText(), First);
    // Opening it again brings the same window forward.
    TTotalsForm* Same = Form;
    Hub.OpenWindow(wtTotals);
    EXPECT_EQ(Form, Same);
}

// The bill's row shows what the bill of costs prints for the generated
// file of 300 items (its 3-column bill: profit costs 49,073.50, VAT
// 9,952.60, total 59,718.20), not the exact sums of the items (49,073.34,
// 9,952.66 and 59,718.10), and each part's row its part's.
TEST_F(ControlCentre, TheBillsRowShowsWhatTheBillPrints)
{
    Cur.SetMyFile(kr::bench::MakeBigCaseFile(300));
    App.Options().SetCCVAT(true);
    App.Options().SetCCProfit(true);
    ASSERT_TRUE(Hub.OpenWindow(wtTotals));
    ASSERT_TRUE(NextResult());
    QTreeWidgetItem* File = Form->Tree()->topLevelItem(0);
    ASSERT_NE(File, nullptr);
    ASSERT_GE(File->childCount(), 1);
    QTreeWidgetItem* Bill = File->child(0);
    EXPECT_EQ(Bill->text(2), "49073.50") << "profit";
    EXPECT_EQ(Bill->text(6), "9952.60") << "VAT";
    EXPECT_EQ(Bill->text(7), "59718.20") << "total";
    EXPECT_EQ(Form->FileTotalText(), "59718.20");
    ASSERT_EQ(Bill->childCount(), 4);
    const char* const PartProfits[] = {"11913.38", "12523.37", "12313.38", "12323.37"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Bill->child(i)->text(2), PartProfits[i]) << "part " << i + 1;
}

// Where counsel takes a success fee (the generated case of 60 items with
// counsel's fees, costs summarily assessed and counsel "Miss Amelia Grey"
// at 50 %), and where the solicitors take one too (the generated electronic
// bill's case of 300 items), every row's columns add up to its Net: the
// bill's success fees stand where the bill states them (the solicitor's
// among the profit costs, counsel's among counsel's fees). On the first
// case the Total is what its 3 Column IP Bill prints, 10,987.94: with its
// success fee for counsel of 950.00 (on her 1,500.00 and the 400.00
// assessed) and VAT of 190.00, which the first part's row holds.
TEST_F(ControlCentre, EveryRowAddsUpWithTheSuccessFees)
{
    const auto Pence = [](QTreeWidgetItem* Row, int Column) {
        return std::llround(Row->text(Column).toDouble() * 100);
    };
    const struct
    {
        QStringList Flags;
        int Items;
        const char* Total;
        const char* FirstPartCounsel;
    } Cases[] = {{{"--notices", "--counsel", "--counsel-sf", "--sas"}, 60, "10987.94", "2450.00"},
                 {{"--ebill", "--notices", "--counsel", "--sas"}, 300, nullptr, nullptr}};
    App.Options().SetCCViewType(0);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Flags.join(u' ').toStdString());
        QStringList Flags = C.Flags;
        kr::bench::TGeneratedCaseOptions O;
        ASSERT_TRUE(kr::bench::ReadGeneratedCaseOptions(Flags, O));
        if (Form)
            Form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Cur.SetMyFile(kr::bench::MakeGeneratedCase(C.Items, O));
        ASSERT_TRUE(Hub.OpenWindow(wtTotals));
        ASSERT_TRUE(NextResult());
        QTreeWidgetItem* File = Form->Tree()->topLevelItem(0);
        ASSERT_NE(File, nullptr);
        std::vector<QTreeWidgetItem*> Rows{File};
        for (size_t i = 0; i < Rows.size(); ++i) {
            QTreeWidgetItem* Row = Rows[i];
            SCOPED_TRACE(Row->text(0).toStdString());
            EXPECT_EQ(Pence(Row, 2) + Pence(Row, 3) + Pence(Row, 4), Pence(Row, 5)) << "profit, counsel, disbursements";
            EXPECT_EQ(Pence(Row, 5) + Pence(Row, 6), Pence(Row, 7)) << "net and VAT";
            for (int c = 0; c < Row->childCount(); ++c)
                Rows.push_back(Row->child(c));
        }
        ASSERT_GE(File->child(0)->childCount(), 1) << "the bill's parts";
        if (C.Total) {
            EXPECT_EQ(Form->FileTotalText().toStdString(), C.Total);
            EXPECT_EQ(File->child(0)->child(0)->text(3).toStdString(), C.FirstPartCounsel);
        }
    }
}

// The figures follow every edit, but the tree stays as the user left it:
// the part opened from the keyboard stays open, the one never opened stays
// closed, and the current row and the scroll position stay where they were.
TEST_F(ControlCentre, TheTreeKeepsWhatTheUserOpenedAcrossEdits)
{
    Cur.SetMyFile(kr::bench::MakeBigCaseFile(300));
    auto* Second = static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(1));
    auto* Work = static_cast<TPartyWork*>(Second->PartyWork()->GetItem(0));
    ASSERT_GT(Work->Attendances()->Count(), 0);
    auto* Edited = static_cast<TAttendance*>(Work->Attendances()->GetItem(0));
    ASSERT_TRUE(Hub.OpenWindow(wtTotals));
    Form->resize(480, 260);
    ASSERT_TRUE(NextResult());
    QTreeWidget* Tree = Form->Tree();
    const auto BillRow = [Tree] { return Tree->topLevelItem(0)->child(0); };
    ASSERT_EQ(BillRow()->childCount(), 4);
    ASSERT_FALSE(BillRow()->child(1)->isExpanded()) << "parts start closed";

    // The second part opened and a row inside it chosen, from the keyboard.
    Tree->setFocus();
    Tree->setCurrentItem(BillRow()->child(1));
    QTest::keyClick(Tree, Qt::Key_Right);
    ASSERT_TRUE(BillRow()->child(1)->isExpanded());
    for (int Step = 0; Step < 3; ++Step)
        QTest::keyClick(Tree, Qt::Key_Down);
    const QString Chosen = Tree->currentItem()->text(0);
    ASSERT_EQ(Tree->currentItem()->parent(), BillRow()->child(1));
    QScrollBar* Scroll = Tree->verticalScrollBar();
    ASSERT_GT(Scroll->maximum(), 4) << "the window is small enough to scroll";
    Scroll->setValue(4);
    const QString Before = Form->FileTotalText();

    for (int Edit = 1; Edit <= 10; ++Edit) {
        SCOPED_TRACE(Edit);
        Edited->SetTime(Edited->Time() + 6);
        ASSERT_TRUE(NextResult());
        ASSERT_EQ(BillRow()->childCount(), 4);
        EXPECT_TRUE(BillRow()->child(1)->isExpanded());
        EXPECT_FALSE(BillRow()->child(0)->isExpanded());
        EXPECT_FALSE(BillRow()->child(2)->isExpanded());
        ASSERT_NE(Tree->currentItem(), nullptr);
        EXPECT_EQ(Tree->currentItem()->parent(), BillRow()->child(1));
        EXPECT_EQ(Tree->currentItem()->text(0), Chosen);
        EXPECT_EQ(Scroll->value(), 4);
    }
    EXPECT_NE(Form->FileTotalText(), Before) << "the figures followed the edits";

    // What the user closes stays closed as well.
    Tree->setCurrentItem(BillRow()->child(1));
    QTest::keyClick(Tree, Qt::Key_Left);
    ASSERT_FALSE(BillRow()->child(1)->isExpanded());
    Edited->SetTime(Edited->Time() + 6);
    ASSERT_TRUE(NextResult());
    EXPECT_FALSE(BillRow()->child(1)->isExpanded());
    EXPECT_TRUE(BillRow()->isExpanded());
}

TEST_F(ControlCentre, TheSwitchesChooseTheColumnsAndAreKeptOnClose)
{
    App.Options().SetCCCounsel(false);
    App.Options().SetCCVAT(true);
    Hub.OpenWindow(wtTotals);
    ASSERT_TRUE(NextResult());
    EXPECT_TRUE(Form->Tree()->isColumnHidden(3)) << "counsel";
    EXPECT_FALSE(Form->Tree()->isColumnHidden(6)) << "VAT";
    Form->CounselBtn()->click();
    Form->VATBtn()->click();
    EXPECT_FALSE(Form->Tree()->isColumnHidden(3));
    EXPECT_TRUE(Form->Tree()->isColumnHidden(6));
    Form->ViewBox()->setCurrentIndex(2);
    Form->RecoverabilityBox()->setCurrentIndex(1);
    EXPECT_EQ(Hub.Totals().Thread().LastRecoverability(), 0) << "asked for, not yet run";
    Form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Form, nullptr);
    EXPECT_TRUE(App.Options().CCCounsel());
    EXPECT_FALSE(App.Options().CCVAT());
    EXPECT_EQ(App.Options().CCViewType(), 2);
    EXPECT_EQ(App.Options().CCRecoverability(), 1);
    EXPECT_FALSE(Hub.Totals().IsOpen());
}

TEST_F(ControlCentre, TheBudgetingEditionHasNoLegalAidSwitchesAndKeepsThoseSettings)
{
    App.SetBudgetEdition(true);
    App.Options().SetCCRecoverability(2);
    Hub.OpenWindow(wtTotals);
    EXPECT_FALSE(Form->CLSBtn()->isVisibleTo(Form));
    EXPECT_FALSE(Form->RecoverabilityBox()->isVisibleTo(Form));
    Form->close();
    EXPECT_EQ(App.Options().CCRecoverability(), 2);
}

TEST_F(ControlCentre, ABillSettingIsOneEntryAndTheDefaultFeeEarnerGoesFirst)
{
    App.Options().SetEnableHistory(true);
    Hub.OpenWindow(wtTotals);
    Form->PanelBtn()->setChecked(true);
    const int Entries = Karvell->UserEdits().Count();
    const int IP = Form->BillTypeBox()->findData(btIP);
    Form->BillTypeBox()->setCurrentIndex(IP);
    emit Form->BillTypeBox()->activated(IP);
    EXPECT_EQ(Cur.Bill()->ShowCLSIP(), btIP);
    EXPECT_EQ(Karvell->UserEdits().Count(), Entries + 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Current->Bill()->ShowCLSIP(), btAll);

    Form->UpdateControls();
    ASSERT_EQ(Form->FeeEarnerBox()->count(), 2);
    emit Form->FeeEarnerBox()->activated(1);
    EXPECT_EQ(Form->FeeEarnerBox()->itemText(0), "Bob Lee");
}

} // namespace
