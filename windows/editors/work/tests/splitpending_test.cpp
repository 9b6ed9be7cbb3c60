// The pending item editors with their split frame and dialog: shares of
// time, units and pence that always add up to the whole, the remainder the
// editor shows, the items made at OK right after the item, the dialog's
// checks, the refusals of the time and amount boxes, the proposed boxes,
// and one journal entry (holding the number of rows) that undoes to the
// same bytes.
#include "windows/editors/work/tests/workeditorstest.h"

#include "core/casefile/useredit.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidget>

namespace {

// Fixture that drives the pending editors through their own widgets. AddRow answers the modal
// split dialog for one row, while PendingTimes and PendingAmounts read the bill's pending lists in
// list order, so one comparison checks the shares and also where the new items were placed. The
// bill, the scripted prompts, the journal and the Body snapshots come from the base fixture.
class SplitPending : public TWorkEditorsTest
{
public:
    // One row through the dialog: the share typed (and the VAT), OK.
    static void AddRow(TFrameSplit& Frame, const QString& Share, const QString& Vat = QString(), bool Edit = false)
    {
        // The hook runs before the dialog is shown, so it only queues the typing; the zero timer
        // fires once the dialog's event loop runs. Share and Vat are captured by value, and the
        // dialog is the timer's context, so the call is dropped if the dialog is destroyed first.
        Frame.OnDialog = [Share, Vat](TSplitPendingForm& D) {
            QTimer::singleShot(0, &D, [&D, Share, Vat] {
                D.TimeAmtBox()->setText(Share);
                // An empty Vat leaves the box as the dialog filled it. The 25 % row below relies
                // on this and still gets its VAT of 5.00.
                if (!Vat.isEmpty())
                    D.VatBox()->setText(Vat);
                D.OKBtn()->click();
                // A refused share leaves the dialog open. Rejecting it ends the modal loop, so the
                // caller fails on an expectation instead of waiting for ever.
                if (D.isVisible())
                    D.reject();
            });
        };
        Frame.btnSplitEditClick(Edit);
        // The hook is cleared so that a dialog opened later is not answered with this row's
        // values.
        Frame.OnDialog = {};
    }
    static QList<int32_t> PendingTimes(TBill* Bill)
    {
        QList<int32_t> Times;
        for (int I = 0; I < Bill->PendingAtts()->Count(); ++I)
            Times << static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(I))->Time();
        return Times;
    }
    static QList<Currency> PendingAmounts(TBill* Bill)
    {
        QList<Currency> Amounts;
        for (int I = 0; I < Bill->PendingDisbs()->Count(); ++I)
            Amounts << static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->GetItem(I))->ActiveAmount();
        return Amounts;
    }
};

} // namespace

TEST_F(SplitPending, TimeRowsLeaveTheRestAndBecomeItemsAfterTheItem)
{
    // The neighbours of 10 and 15 minutes are there to show the position: the split items must
    // come between the item and the one that followed it.
    PendingAtt(10);
    TPendingAttendance* A = PendingAtt(90);
    PendingAtt(15);
    const QByteArray Before = Body();
    {
        auto W = Open<TEditPendingAttendanceWindow>({A}, dtPendingAtts, wtEditPendingAttendance);
        ASSERT_TRUE(W->tbsSplit()->isEnabled());
        W->tbsSplit()->setCurrentIndex(1);
        EXPECT_TRUE(W->SplitPanel()->isVisibleTo(W.get()));
        AddRow(*W->FrameSplit(), QStringLiteral("0:20"));
        AddRow(*W->FrameSplit(), QStringLiteral("0:40"));
        // 90 - 20 - 40 = 30 minutes. The editor's own time box shows the remainder, and OK writes
        // that to the item.
        EXPECT_EQ(W->TimeBox()->text(), QStringLiteral("0:30"));
        W->OKBtn()->click();
    }
    // The item keeps its place with the remainder, and the rows follow in the order they were
    // entered: 30, then 20 and 40.
    EXPECT_EQ(PendingTimes(Bill), (QList<int32_t>{10, 30, 20, 40, 15}));
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->ExtraInfo(), QStringLiteral("2")) << "the entry keeps the number of rows";
    ASSERT_TRUE(UndoAll());
    EXPECT_EQ(Body(), Before) << "the split items are gone";
    ASSERT_TRUE(UndoUI->RedoNext());
    // Redo has to make the split items again in the same places, so the whole list is compared and
    // not just its length.
    EXPECT_EQ(PendingTimes(Bill), (QList<int32_t>{10, 30, 20, 40, 15}));
}

// Each share is a percentage of the whole, not of what the earlier rows left. For 90 minutes, 25 %
// is 22.5, rounded down to 22, and 50 % is 45, which leaves 23. For 5 letters, 30 % is 1.5,
// rounded down to 1 three times, which leaves 2. Want lists the item first, then its rows.
TEST_F(SplitPending, PercentageSharesAreRoundedDownAndTheItemKeepsTheRest)
{
    struct Case
    {
        const char* Name;
        int32_t Whole;
        bool Letters;
        QStringList Rows;
        QList<int32_t> Want;
    };
    const Case Cases[] = {
        {"90 minutes by 25 and 50", 90, false, {QStringLiteral("25"), QStringLiteral("50")}, {23, 22, 45}},
        {"5 letters by 30 three times", 5, true, {QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("30")}, {2, 1, 1, 1}},
    };
    for (const Case& K : Cases) {
        // The list is emptied so that Want can be compared with all of it; items of the case
        // before would otherwise be counted.
        Bill->PendingAtts()->Clear();
        TPendingAttendance* A = PendingAtt(0);
        if (K.Letters)
            A->SetRateClass(rcLO);
        A->SetTime(K.Whole);
        auto W = Open<TEditPendingAttendanceWindow>({A}, dtPendingAtts, wtEditPendingAttendance);
        // Ticked while there are no rows, so the shares that follow are typed as percentages and
        // nothing has to be converted.
        W->FrameSplit()->SplitPercentBox()->setChecked(true);
        for (const QString& Row : K.Rows)
            AddRow(*W->FrameSplit(), Row);
        // With percentages on, RowShare is the percentage times 100 (25 gives 2500), while
        // Remainder stays in minutes or letters.
        EXPECT_EQ(W->FrameSplit()->RowShare(0), K.Rows.first().toInt() * 100) << K.Name;
        EXPECT_EQ(W->FrameSplit()->Remainder(), K.Want.first()) << K.Name;
        W->OKBtn()->click();
        EXPECT_EQ(PendingTimes(Bill), K.Want) << K.Name;
    }
}

// Covers three wholes: £100 with VAT, where both amounts are split; £1.01, where a penny cannot be
// halved; and £10,000, where a row is converted to a percentage and back.
TEST_F(SplitPending, DisbursementSharesOfPenceAndVat)
{
    {
        TPendingDisbursement* D = PendingDisb(QStringLiteral("100"), QStringLiteral("20"));
        auto W = Open<TEditPendingDisbursementWindow>({D}, dtPendingDisbs, wtEditPendingDisbursement);
        ASSERT_TRUE(W->ChoosePage(QStringLiteral("Split Work")));
        EXPECT_TRUE(W->SplitPanel()->isVisibleTo(W.get()));
        EXPECT_FALSE(W->PercentageBox()->isVisibleTo(W.get()));
        W->FrameSplit()->SplitPercentBox()->setChecked(true);
        AddRow(*W->FrameSplit(), QStringLiteral("25"));
        // 25 % of the £20 VAT is £5.00, so the item keeps £15 of VAT and £75 of the amount. The
        // two boxes write their remainders differently, "15" and "75.00".
        EXPECT_EQ(W->FrameSplit()->CellText(0, QStringLiteral("VAT")), QStringLiteral("5.00"));
        EXPECT_EQ(W->VatBox()->text(), QStringLiteral("15"));
        EXPECT_EQ(W->AmountBox()->text(), QStringLiteral("75.00"));
        W->reject();
    }
    Bill->PendingDisbs()->Clear();
    TPendingDisbursement* D = PendingDisb(QStringLiteral("1.01"), QString());
    {
        auto W = Open<TEditPendingDisbursementWindow>({D}, dtPendingDisbs, wtEditPendingDisbursement);
        W->FrameSplit()->SplitPercentBox()->setChecked(true);
        AddRow(*W->FrameSplit(), QStringLiteral("50"));
        W->OKBtn()->click();
    }
    // Half of 101 pence is 50.5. The row gets 50 and the item keeps 51, so the odd penny stays
    // with the item.
    EXPECT_EQ(PendingAmounts(Bill), (QList<Currency>{Currency::FromPence(51), Currency::FromPence(50)}));
    Bill->PendingDisbs()->Clear();
    // 64-bit counts: a value times 10000 passes 2^31 here.
    D = PendingDisb(QStringLiteral("10000"), QString());
    auto W = Open<TEditPendingDisbursementWindow>({D}, dtPendingDisbs, wtEditPendingDisbursement);
    AddRow(*W->FrameSplit(), QStringLiteral("£3,000.00"));
    EXPECT_EQ(W->FrameSplit()->RowShare(0), 300000);
    // Clicking the box converts rows that already exist: 300000 x 10000 / 1000000 = 3000, shown as
    // 30.00 %. The product is 3,000,000,000, more than a 32-bit count can hold. The second click
    // goes back exactly, because 30 % of 1000000 pence is a whole number of pence.
    W->FrameSplit()->SplitPercentBox()->click();
    EXPECT_EQ(W->FrameSplit()->RowShare(0), 3000);
    EXPECT_EQ(W->FrameSplit()->CellText(0, QStringLiteral("Amount")), QStringLiteral("30.00 %"));
    W->FrameSplit()->SplitPercentBox()->click();
    EXPECT_EQ(W->FrameSplit()->RowShare(0), 300000);
    EXPECT_EQ(W->FrameSplit()->CellText(0, QStringLiteral("Amount")), QStringLiteral("£3,000.00"));
    W->FrameSplit()->DelAllClick();
    EXPECT_EQ(W->AmountBox()->text(), QStringLiteral("10000.00")) << "Delete All gives the whole back";
    W->reject();
}

// Remaining is in the unit of the case: percentage times 100, pence, minutes or units. A share
// must be strictly less than it, so the item keeps something: with 60 % free, 60 is refused and
// 59.99 (5999) is taken.
TEST_F(SplitPending, TheDialogChecksEachShare)
{
    struct Case
    {
        const char* Name;
        bool IsAtt, Percent, Units;
        int64_t Remaining;
        QString Typed;
        int64_t Share; // 0: refused
        QString Message;
    };
    const Case Cases[] = {
        {"too large a percentage", true, true, false, 6000, QStringLiteral("60"), 0, QStringLiteral("Percentage is too large!")},
        {"just under", true, true, false, 6000, QStringLiteral("59.99"), 5999, QString()},
        {"percent sign", true, true, false, 6000, QStringLiteral("25%"), 2500, QString()},
        {"pounds with signs", false, false, false, 200000, QStringLiteral("£1,250.50"), 125050, QString()},
        {"not an amount", false, false, false, 200000, QStringLiteral("abc"), 0, QStringLiteral("Amount must be a number!")},
        {"all the time left", true, false, false, 30, QStringLiteral("0:30"), 0, QStringLiteral("Value must be less than remaining!")},
        {"units", true, false, true, 5, QStringLiteral("2"), 2, QString()},
        {"not units", true, false, true, 5, QStringLiteral("0:12"), 0, QStringLiteral("Units must be a number!")},
    };
    for (const Case& K : Cases) {
        TSplitPendingForm D;
        D.bIsAtt = K.IsAtt;
        D.bUsePercent = K.Percent;
        D.bUnits = K.Units;
        // TotalTA goes in as the whole and comes out as the share. 12345 differs from every
        // expected share, so a dialog that left it unchanged would be noticed.
        D.TotalTA = 12345;
        D.Remaining = K.Remaining;
        // Shown without a modal loop, so OKBtnClick can be called directly and ModalResult read
        // afterwards. The fields are set first because the dialog fills itself from them when
        // shown.
        D.show();
        D.TimeAmtBox()->setText(K.Typed);
        Prompts.Messages.clear();
        D.OKBtnClick();
        if (K.Share) {
            EXPECT_EQ(D.ModalResult(), mrOk) << K.Name;
            EXPECT_EQ(D.TotalTA, K.Share) << K.Name;
        } else {
            EXPECT_EQ(D.ModalResult(), mrNone) << K.Name;
            // The messages were cleared just before OK, so entry 0 belongs to this case; value(0)
            // gives an empty text if there was no message, and the comparison then fails cleanly.
            EXPECT_EQ(Prompts.Messages.value(0), K.Message) << K.Name;
        }
        D.reject();
    }
    TSplitPendingForm D;
    D.bIsAtt = false;
    D.Remaining = 12345;
    D.show();
    EXPECT_EQ(D.OrigLbl()->text(), QStringLiteral("Amount Remaining = £123.45"));
    EXPECT_FALSE(D.OKBtn()->isEnabled()) << "an empty share cannot be confirmed";
}

TEST_F(SplitPending, TheTimeAndAmountBoxesRefuseWhatTheSplitsCannotTake)
{
    TPendingAttendance* L = PendingAtt(0);
    L->SetRateClass(rcLO);
    L->SetTime(5);
    {
        auto W = Open<TEditPendingAttendanceWindow>({L}, dtPendingAtts, wtEditPendingAttendance);
        EXPECT_EQ(W->TimeBox()->text(), QStringLiteral("5"));
        EXPECT_TRUE(W->IsUnits());
        W->TimeBox()->setFocus();
        W->TimeBox()->setText(QStringLiteral("0:30"));
        EXPECT_TRUE(W->TimeBoxExit());
        // The item is counted in letters, so a typed time is turned into a count: 30 minutes
        // become 5, which is 6 minutes each.
        EXPECT_EQ(W->TimeBox()->text(), QStringLiteral("5")) << "half an hour of letters out is five";
        AddRow(*W->FrameSplit(), QStringLiteral("2"));
        EXPECT_EQ(W->TimeBox()->text(), QStringLiteral("3"));
        W->TimeBox()->setText(QStringLiteral("0:30"));
        // The same text is refused once a row exists, because the row's share is held as a count
        // of letters. The box goes back to the remainder, 5 - 2 = 3.
        EXPECT_FALSE(W->TimeBoxExit());
        EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("You cannot change between units and time whilst splits exist."));
        EXPECT_EQ(W->TimeBox()->text(), QStringLiteral("3"));
        W->reject();
    }
    TPendingAttendance* A = PendingAtt(60);
    {
        auto W = Open<TEditPendingAttendanceWindow>({A}, dtPendingAtts, wtEditPendingAttendance);
        AddRow(*W->FrameSplit(), QStringLiteral("0:15"));
        EXPECT_EQ(W->TimeBox()->text(), QStringLiteral("0:45"));
        W->TimeBox()->setFocus();
        // The time typed after a split is what the item keeps, not a new whole: the item ends with
        // 120 minutes and its row still has 15.
        W->TimeBox()->setText(QStringLiteral("2:00"));
        int Key = kr::vkReturn;
        W->FormShortCut(Key, kr::ssAlt);
        EXPECT_FALSE(W->isVisible()) << "Alt+Enter runs the box's leave step, then OK";
    }
    EXPECT_EQ(A->Time(), 120);
    // Index 2 because the list now holds the letters item, A, and then A's split item.
    EXPECT_EQ(static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(2))->Time(), 15);
    TPendingDisbursement* D = PendingDisb(QStringLiteral("40"), QString());
    const QByteArray Before = Body();
    const int EntriesBefore = Entries();
    {
        auto W = Open<TEditPendingDisbursementWindow>({D}, dtPendingDisbs, wtEditPendingDisbursement);
        W->AmountBox()->setFocus();
        W->AmountBox()->setText(QStringLiteral("abc"));
        EXPECT_FALSE(W->AmountVATExit(W->AmountBox()));
        EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("That is not a valid amount"));
        // The refused text is replaced by the amount the item had, so nothing invalid is left for
        // a later OK.
        EXPECT_EQ(W->AmountBox()->text(), QStringLiteral("40.00"));
        W->CancelBtn()->click();
    }
    EXPECT_EQ(Body(), Before);
    EXPECT_EQ(Entries(), EntriesBefore) << "Cancel records nothing";
}

TEST_F(SplitPending, ProposedBoxesChangeOnlyWhatIsChosen)
{
    Bill->Parts()->Add(nullptr, -1);
    const int32_t P0 = int32_t(PartAt(0)->krID());
    const int32_t P1 = int32_t(PartAt(1)->krID());
    TPendingAttendance* A = PendingAtt(10);
    TPendingAttendance* B = PendingAtt(20);
    TPendingAttendance* C = PendingAtt(30);
    A->SetProposedPartID(P0);
    B->SetProposedPartID(P1);
    // A is in another part than B and C, so the box has no common part to show. Index -1 means no
    // choice, and OK must then leave each item's own part as it was.
    C->SetProposedPartID(P1);
    {
        auto W = Open<TEditPendingAttendanceWindow>({A, B, C}, dtPendingAtts, wtEditPendingAttendance);
        EXPECT_FALSE(W->tbsSplit()->isEnabled()) << "only one item can be split";
        EXPECT_EQ(W->ProposedPartBox()->currentIndex(), -1);
        W->OKBtn()->click();
    }
    EXPECT_EQ(A->ProposedPartID(), P0);
    EXPECT_EQ(B->ProposedPartID(), P1);
    EXPECT_EQ(Bill->PendingAtts()->Count(), 3);
    {
        auto W = Open<TEditPendingAttendanceWindow>({A, B, C}, dtPendingAtts, wtEditPendingAttendance);
        // Index 0 is "unassigned", which is a real choice unlike -1, so OK writes id 0 to all
        // three items.
        W->ProposedPartBox()->setCurrentIndex(0);
        // With Pending Work closed a location letter chooses its place and
        // the box holds only that entry.
        QTest::keyClick(W->ProposedLocationBox()->lineEdit(), Qt::Key_S);
        EXPECT_GT(W->ProposedLocationBox()->currentIndex(), 0);
        // findText returns the first match, so equality shows that no earlier entry has the same
        // text.
        EXPECT_EQ(W->ProposedLocationBox()->findText(W->ProposedLocationBox()->currentText()),
                  W->ProposedLocationBox()->currentIndex());
        W->OKBtn()->click();
    }
    for (TPendingAttendance* X : {A, B, C}) {
        EXPECT_EQ(X->ProposedPartID(), 0) << "unassigned";
        EXPECT_EQ(X->ProposedLocation(), dtProcStepAtts);
    }
}
