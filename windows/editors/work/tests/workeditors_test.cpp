// The attendance and disbursement edit windows on real bills: what several
// items show and what OK writes (only what changed), the layouts of the
// kinds of work and of both editions, the keys, the typed names, amounts
// and times checked before anything is written, and one journal entry per
// OK that undoes to the same bytes.
#include "windows/editors/work/tests/workeditorstest.h"

#include "core/bill/part.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/work/attendanceui.h"
#include "core/work/counsel.h"
#include "grid/frame/krgrid.h"
#include "windows/editors/pending/itemlistforms.h"

#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

#include <stdexcept>

namespace {

// Adds nothing to the base fixture; it gives these tests a suite of their own. Most of them take a
// Body snapshot, work a window through its boxes, keys and buttons, then compare the items, the
// number of journal entries and, after undoing, the same bytes again.
class WorkEditors : public TWorkEditorsTest
{
};

// Replaces the whole text through a cursor, as a user's edit would. setPlainText would also reset
// the document's undo history and modified state. The selection is removed even when Text is
// empty, so an empty Text clears the box.
void TypeDesc(QTextEdit* Box, const QString& Text)
{
    QTextCursor C(Box->document());
    C.select(QTextCursor::Document);
    C.insertText(Text);
}

} // namespace

// Goes from the data type through GetEditWindow and CreateEditWindow, not by naming a window
// class, so a wrong entry in the table shows up as a null window or a wrong caption. The single
// items check "1 item" against "3 items".
TEST_F(WorkEditors, EachEditorOpensFromTheEditWindowTableWithItsCaption)
{
    TAttendance* A = Document(QStringLiteral("1/2/2024"), 30);
    TAttendance* B = Document(QStringLiteral("1/2/2024"), 30);
    TAttendance* C = Document(QStringLiteral("1/2/2024"), 30);
    TDisbursement* D = Disb(QStringLiteral("10"), QString());
    TPendingAttendance* P = PendingAtt(30);
    TPendingDisbursement* Q = PendingDisb(QStringLiteral("10"), QString());
    struct Case
    {
        TkrDataType DataType;
        TkrWindowType Type;
        QList<TkrObj*> Items;
        QString Caption;
    };
    const Case Cases[] = {
        {dtDocuments, wtEditAttendance, {A, B, C}, QStringLiteral("Edit Attendances (3 items)")},
        {dtMiscDisbs, wtEditDisbursement, {D}, QStringLiteral("Edit Disbursements (1 item)")},
        {dtPendingAtts, wtEditPendingAttendance, {P}, QStringLiteral("Edit Pending Attendances (1 item)")},
        {dtPendingDisbs, wtEditPendingDisbursement, {Q}, QStringLiteral("Edit Pending Disbursements (1 item)")},
    };
    for (const Case& K : Cases) {
        std::unique_ptr<TkrEditWindow> W = kr::CreateEditWindow(TCommandHub::GetEditWindow(K.DataType), nullptr);
        ASSERT_NE(W, nullptr) << K.Caption.toStdString();
        // The data type, window type and items are all given before show, as the caption depends
        // on the kind and number of items.
        W->SetListDataType(K.DataType);
        W->SetWindowType(K.Type);
        W->SetObList(K.Items);
        W->show();
        EXPECT_EQ(W->windowTitle(), K.Caption);
        W->reject();
    }
    EXPECT_EQ(Entries(), 0) << "closing without OK records nothing";
}

// The three items share their date and differ in description, time, estimated flag and
// recoverability. A field whose values differ must show as blank or undecided, and it must stay
// unwritten unless the user sets it.
TEST_F(WorkEditors, SharedFieldsShowAndOnlyChangedOnesAreWrittenAsOneEntry)
{
    TAttendance* A = Document(QStringLiteral("3/4/2024"), 30);
    TAttendance* B = Document(QStringLiteral("3/4/2024"), 45);
    TAttendance* C = Document(QStringLiteral("3/4/2024"), 60);
    A->SetDescription(QStringLiteral("Letter to client"));
    B->SetDescription(QStringLiteral("Call with expert"));
    C->SetDescription(QStringLiteral("Review"));
    A->SetEstimated(true);
    A->SetRecoverability(60);
    const QByteArray Before = Body();
    {
        auto W = Open<TEditAttendanceWindow>({A, B, C}, dtDocuments, wtEditAttendance);
        EXPECT_EQ(W->DateBox()->text(), A->Date());
        EXPECT_TRUE(W->DescBox()->toPlainText().isEmpty());
        EXPECT_TRUE(W->TimeBox()->text().isEmpty());
        // Only A is estimated, so the box is neither ticked nor clear.
        EXPECT_EQ(W->EstimatedBox()->checkState(), Qt::PartiallyChecked);
        for (int I = 0; I < 4; ++I)
            EXPECT_FALSE(W->RecoverabilityItem(I)->isChecked());
        EXPECT_TRUE(W->RecoverabilityPercentageBox()->text().isEmpty());
        EXPECT_FALSE(W->RecoverabilityPercentageBox()->isEnabled());
        W->OKBtn()->click();
    }
    EXPECT_EQ(Body(), Before) << "an untouched window writes nothing";
    ASSERT_EQ(Entries(), 1) << "yet records its one entry";
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udEditWindow);
    {
        auto W = Open<TEditAttendanceWindow>({A, B, C}, dtDocuments, wtEditAttendance);
        TypeDesc(W->DescBox(), QStringLiteral("Perusal"));
        W->EstimatedBox()->click();
        // One click on an undecided box ticks it, and OK then sets the flag on all three items.
        EXPECT_EQ(W->EstimatedBox()->checkState(), Qt::Checked);
        W->RecoverabilityItem(1)->click();
        // Choosing the second recoverability button fills in its percentage, which replaces A's 60
        // as well as the values of the others.
        EXPECT_EQ(W->RecoverabilityPercentageBox()->text(), QStringLiteral("50"));
        W->OKBtn()->click();
    }
    for (TAttendance* X : {A, B, C}) {
        EXPECT_EQ(X->Description(), QStringLiteral("Perusal"));
        EXPECT_TRUE(X->Estimated());
        EXPECT_EQ(X->Recoverability(), 50);
    }
    // The time box was left blank because the times differ. Blank here means unchanged, so the
    // items keep their own 30 and 60 minutes.
    EXPECT_EQ(A->Time(), 30);
    EXPECT_EQ(C->Time(), 60);
    ASSERT_EQ(Entries(), 2);
    ASSERT_TRUE(UndoAll());
    EXPECT_EQ(Body(), Before) << "undone to the same bytes";
    ASSERT_TRUE(UndoUI->RedoNext());
    ASSERT_TRUE(UndoUI->RedoNext());
    // The item is looked up again in the part's list after the undo and redo, not reached through
    // B. Index 1 is B's place.
    EXPECT_EQ(static_cast<TAttendance*>(PartAt(0)->Documents()->GetItem(1))->Description(), QStringLiteral("Perusal"));
}

// Each row gives the work shown and the edition, then which panels must be visible. The last row
// has the same btAll as the first, so its differences (no LA panel, recoverability or document
// reference, and "Grade" for the label) come from the edition alone.
TEST_F(WorkEditors, LayoutFollowsTheKindsOfWorkAndTheEdition)
{
    TAttendance* A = Document(QStringLiteral("3/4/2024"), 30);
    struct Case
    {
        uint8_t Show;
        bool Budgeting;
        bool LA, IP, Recoverability, Phase, DocRef;
        QString FELabel;
    };
    const Case Cases[] = {
        {btAll, false, true, true, true, true, true, QStringLiteral("Fee Earner")},
        {btCLS, false, true, false, false, false, false, QStringLiteral("Fee Earner")},
        {btIP, false, false, true, true, true, true, QStringLiteral("Fee Earner")},
        {btCOP, false, false, true, false, false, true, QStringLiteral("Fee Earner")},
        {btAll, true, false, true, false, true, false, QStringLiteral("Grade")},
    };
    for (const Case& K : Cases) {
        // The edition and the kinds of work are set before the window is opened, and each case
        // opens a new one, so no layout is carried over from the case before.
        App.SetBudgetEdition(K.Budgeting);
        Bill->SetShowCLSIP(K.Show);
        auto W = Open<TEditAttendanceWindow>({A}, dtDocuments, wtEditAttendance);
        // to_string promotes the uint8_t to an int, so a failure names the case by number and not
        // by a raw character.
        const std::string Name = std::to_string(K.Show) + (K.Budgeting ? " budgeting" : "");
        // isVisibleTo asks whether the panel would be shown with its window, so the answer does
        // not depend on the window itself being on screen.
        EXPECT_EQ(W->LAPanel()->isVisibleTo(W.get()), K.LA) << Name;
        EXPECT_EQ(W->IPPanel()->isVisibleTo(W.get()), K.IP) << Name;
        EXPECT_EQ(W->RecoverabilityBox()->isVisibleTo(W.get()), K.Recoverability) << Name;
        EXPECT_EQ(W->PhaseBox()->isVisibleTo(W.get()), K.Phase) << Name;
        EXPECT_EQ(W->DocRefBox()->isVisibleTo(W.get()), K.DocRef) << Name;
        EXPECT_EQ(W->FELabel()->text(), K.FELabel) << Name;
        // These three boxes depend on the edition and not on the kinds of work, so they have no
        // column in the table.
        EXPECT_EQ(W->NegativeBox()->isVisibleTo(W.get()), K.Budgeting) << Name;
        EXPECT_EQ(W->CMSCategoryBox()->isVisibleTo(W.get()), K.Budgeting) << Name;
        EXPECT_EQ(W->RatesClassBox()->isVisibleTo(W.get()), !K.Budgeting) << Name;
        W->reject();
    }
}

TEST_F(WorkEditors, RoutineItemsHaveNoRateTypeLumpSumOrDisbursements)
{
    // Adding a party to the bill gives the part its work for that party. The assertion checks this
    // before the pointer is used to reach the standard letters.
    Bill->Parties()->Add(nullptr, -1);
    ASSERT_NE(PartAt(0)->PartyWorkAt(0), nullptr);
    auto* L = static_cast<TAttendance*>(PartAt(0)->PartyWorkAt(0)->StandardLetters()->Add(nullptr, -1));
    auto W = Open<TEditAttendanceWindow>({L}, dtPartyWorkStandardLOs, wtEditAttendance);
    // A standard letter is a routine item, so the controls for rate type, lump sum and embedded
    // disbursements are there but disabled.
    EXPECT_FALSE(W->RatesClassBox()->isEnabled());
    EXPECT_FALSE(W->LumpSumBox()->isEnabled());
    EXPECT_FALSE(W->DisbsBtn()->isEnabled());
    W->reject();
}

// FormShortCut takes the key by reference and returns whether it used it, which is why each press
// goes through a variable. What a key does depends on the focused box, on which Shift is held and
// on how many items are being edited.
TEST_F(WorkEditors, AttendanceKeys)
{
    TAttendance* A = Document(QStringLiteral("3/4/2024"), 30);
    TAttendance* B = Document(QStringLiteral("5/4/2024"), 30);
    B->SetLAActivity(QStringLiteral("Attendance on client"));
    {
        auto W = Open<TEditAttendanceWindow>({B}, dtDocuments, wtEditAttendance);
        W->DateBox()->setFocus();
        int Key = kr::vkReturn;
        EXPECT_TRUE(W->FormShortCut(Key, kr::ssShift));
        // B follows A in the documents, so Shift+Enter in the date box replaces B's 5/4/2024 with
        // A's 3/4/2024.
        EXPECT_EQ(W->DateBox()->text(), A->Date()) << "the date of the item before";
        const QString Activity = W->CodeBox()->currentText();
        W->DescBox()->setFocus();
        Key = 'X';
        EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift));
        EXPECT_EQ(W->CodeBox()->currentText(), Activity) << "the LA Activity is kept";
        Key = 'D';
        EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift));
        Key = 'H';
        EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift));
        // Each counter goes up when its window is opened, so 1 means one opening per key press.
        // The loop below must leave both at 1.
        EXPECT_EQ(EmbeddedOpened, 1);
        EXPECT_EQ(EnhancementOpened, 1);
        // Without extended shortcuts a Shift is never the right one.
        for (int Letter : {'D', 'H'}) {
            Key = Letter;
            W->FormShortCut(Key, kr::ssShift);
        }
        EXPECT_EQ(EmbeddedOpened, 1);
        EXPECT_EQ(EnhancementOpened, 1);
        W->reject();
    }
    {
        auto W = Open<TEditAttendanceWindow>({A, B}, dtDocuments, wtEditAttendance);
        int Key = 'X';
        // With two items the key still counts as handled, but it ends in a message and not in a
        // change.
        EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift));
        EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("Sorry, this function cannot work on multiple attendances"));
        W->reject();
    }
}

// OK suspends the per-item question through a shared flag in AttsUI. Two things are checked: five
// items lead to one question worded in the plural, and the flag is back at mewNormal both after a
// normal OK and after an exception.
TEST_F(WorkEditors, AFeeEarnerOnCounselWorkAsksOnceInThePluralAndTheFlagAlwaysComesBack)
{
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Ms Jones"));
    QList<TkrObj*> Items;
    // Set up without the question of moving the work off its fee earner.
    AttsUI->SetFECounselMultiFlag(mewIgnore);
    for (int I = 0; I < 5; ++I) {
        TAttendance* A = Document(QStringLiteral("3/4/2024"), 30);
        A->SetCounselName(QStringLiteral("Ms Jones"));
        // Without the counsel on every item the question would not be due, and the count of
        // questions below would prove nothing.
        ASSERT_EQ(A->CounselName(), QStringLiteral("Ms Jones"));
        Items << A;
    }
    // Back to normal before the window opens, so that it is OK itself that has to change the flag
    // and restore it.
    AttsUI->SetFECounselMultiFlag(mewNormal);
    Prompts.Questions.clear();
    // One answer is scripted for five items.
    Prompts.Script({TPromptAnswer::Yes});
    {
        auto W = Open<TEditAttendanceWindow>(Items, dtDocuments, wtEditAttendance);
        W->FEBox()->setCurrentText(QStringLiteral("Ann Able"));
        W->OKBtn()->click();
    }
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.first().startsWith(QStringLiteral("These attendances are already assigned to a Counsel")));
    for (TkrObj* O : Items)
        EXPECT_EQ(static_cast<TAttendance*>(O)->FeeEarnerName(), QStringLiteral("Ann Able"));
    EXPECT_EQ(AttsUI->FECounselMultiFlag(), mewNormal);

    // A question that fails half-way still puts the flag back.
    class TThrowingPrompt final : public TPromptService
    {
    public:
        // Installs itself when made and keeps the service it replaces, which the destructor puts
        // back. The enclosing block therefore decides how long questions throw.
        TThrowingPrompt() { FPrevious = InstallPromptService(this); }
        ~TThrowingPrompt() override { InstallPromptService(FPrevious); }
        void ShowMessage(const QString&, TPromptKind) override {}
        TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer) override
        {
            throw std::runtime_error("no answer");
        }

    private:
        TPromptService* FPrevious = nullptr;
    };
    AttsUI->SetFECounselMultiFlag(mewIgnore);
    // The first half moved these items to a fee earner, so the counsel is set again, with the
    // question switched off, to make it due a second time.
    for (TkrObj* O : Items)
        static_cast<TAttendance*>(O)->SetCounselName(QStringLiteral("Ms Jones"));
    AttsUI->SetFECounselMultiFlag(mewNormal);
    auto W = Open<TEditAttendanceWindow>(Items, dtDocuments, wtEditAttendance);
    W->FEBox()->setCurrentText(QStringLiteral("Ann Able"));
    {
        TThrowingPrompt Throwing;
        // OKBtnClick is called directly, not through the button, because Qt does not support
        // exceptions passing through its signal and slot calls.
        EXPECT_THROW(W->OKBtnClick(), std::runtime_error);
    }
    // The throwing service is gone by now, so this and the reject that follows run with the usual
    // prompts.
    EXPECT_EQ(AttsUI->FECounselMultiFlag(), mewNormal);
    W->reject();
}

// The typed name is unknown to the bill, so OK has to ask before it can use it. No must leave the
// items as they were; Yes must make the fee earner once and give it to all five.
TEST_F(WorkEditors, ANewFeeEarnerIsAskedForOnceAndMadeBeforeTheEntry)
{
    QList<TkrObj*> Items;
    for (int I = 0; I < 5; ++I)
        Items << Document(QStringLiteral("3/4/2024"), 30);
    const QByteArray Before = Body();
    Prompts.Script({TPromptAnswer::No});
    {
        auto W = Open<TEditAttendanceWindow>(Items, dtDocuments, wtEditAttendance);
        W->FEBox()->setCurrentText(QStringLiteral("Bob Baker"));
        W->OKBtn()->click();
    }
    // One question for five items: the answer holds for the whole OK and is not asked for again
    // with each item.
    EXPECT_EQ(Prompts.Questions.count(QStringLiteral("Do you want to create the fee earner \"Bob Baker\"?")), 1);
    EXPECT_EQ(Body(), Before) << "No leaves the fee earner of every item";
    Prompts.Questions.clear();
    Prompts.Script({TPromptAnswer::Yes});
    // Counted again here because the OK after No may have recorded an entry of its own.
    const int EntriesBefore = Entries();
    {
        auto W = Open<TEditAttendanceWindow>(Items, dtDocuments, wtEditAttendance);
        W->FEBox()->setCurrentText(QStringLiteral("Bob Baker"));
        W->OKBtn()->click();
    }
    EXPECT_EQ(Prompts.Questions.size(), 1);
    for (TkrObj* O : Items)
        EXPECT_EQ(static_cast<TAttendance*>(O)->FeeEarnerName(), QStringLiteral("Bob Baker"));
    ASSERT_EQ(Entries(), EntriesBefore + 2) << "the fee earner's own entry, then the editor's";
    // Index 0 is the newest entry. The fee earner is made before the editor's entry is opened, so
    // it has an entry to itself and the editor's comes out on top.
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udEditWindow);
    ASSERT_TRUE(UndoAll());
    // Undoing everything takes back the new fee earner as well as the five changes, or the bytes
    // would differ.
    EXPECT_EQ(Body(), Before);
}

// The checks come before the writing. The description here is a valid change and the time is not,
// so writing field by field would leave five items changed although OK was refused.
TEST_F(WorkEditors, ABadTimeOrAmountIsRefusedBeforeAnythingIsWritten)
{
    QList<TkrObj*> Items;
    for (int I = 0; I < 5; ++I)
        Items << Document(QStringLiteral("3/4/2024"), 30);
    const QByteArray Before = Body();
    {
        auto W = Open<TEditAttendanceWindow>(Items, dtDocuments, wtEditAttendance);
        TypeDesc(W->DescBox(), QStringLiteral("Changed"));
        // The last character is the letter o, not a zero.
        W->TimeBox()->setText(QStringLiteral("1:3o"));
        W->OKBtn()->click();
        EXPECT_TRUE(W->isVisible()) << "the window stays open";
        EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("That is not a valid time"));
        W->reject();
    }
    EXPECT_EQ(Body(), Before);
    EXPECT_EQ(Entries(), 0);
    TDisbursement* D = Disb(QStringLiteral("10"), QString());
    const QByteArray WithDisb = Body();
    {
        auto W = Open<TEditDisbursementWindow>({D}, dtMiscDisbs, wtEditDisbursement);
        W->AmountBox()->setText(QStringLiteral("abc"));
        W->AmountBox()->setFocus();
        int Key = kr::vkReturn;
        // Alt+Enter with the focus still in the amount box has to check that box before OK, so the
        // message appears and the window stays open.
        W->FormShortCut(Key, kr::ssAlt);
        EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("That is not a valid amount"));
        EXPECT_TRUE(W->isVisible());
        W->PercentageBox()->setText(QStringLiteral("/3"));
        W->AmountBox()->setText(QStringLiteral("£1,250.50"));
        W->OKBtn()->click();
    }
    // Raw values are ten-thousandths: £1,250.50 is 12505000. The typed pound sign and comma are
    // accepted.
    EXPECT_EQ(D->ActiveAmount(), Currency::FromRaw(12505000));
    EXPECT_EQ(D->ActiveAmountCurrStr(), QStringLiteral("£1,250.50"));
    // "/3" stands for a third: 100 / 3 = 33.3333 %, cut to four decimals and held as 333333.
    EXPECT_EQ(D->Percentage(), Currency::FromRaw(333333));
    // One entry in all, so neither the refused time nor the refused Alt+Enter recorded anything.
    EXPECT_EQ(Entries(), 1);
    ASSERT_TRUE(UndoAll());
    EXPECT_EQ(Body(), WithDisb);
}

// The page names are compared as a whole list, so their order counts too. btCLS drops the PTA and
// IP pages; the budgeting edition has one "Expert" page in place of the two and no "Assessed
// Costs".
TEST_F(WorkEditors, DisbursementPagesByKindAndEdition)
{
    TDisbursement* D = Disb(QStringLiteral("10"), QString());
    struct Case
    {
        uint8_t Show;
        bool Budgeting;
        QStringList Pages;
    };
    const Case Cases[] = {
        {btAll, false,
         {QStringLiteral("General"), QStringLiteral("PTA"), QStringLiteral("IP Expert & Fixed Costs"),
          QStringLiteral("LA Expert"), QStringLiteral("Assessed Costs"), QStringLiteral("Properties")}},
        {btCLS, false, {QStringLiteral("General"), QStringLiteral("LA Expert"), QStringLiteral("Assessed Costs"),
                        QStringLiteral("Properties")}},
        {btAll, true, {QStringLiteral("General"), QStringLiteral("PTA"), QStringLiteral("Expert"), QStringLiteral("Properties")}},
    };
    for (const Case& K : Cases) {
        App.SetBudgetEdition(K.Budgeting);
        Bill->SetShowCLSIP(K.Show);
        auto W = Open<TEditDisbursementWindow>({D}, dtMiscDisbs, wtEditDisbursement);
        EXPECT_EQ(W->PageNames(), K.Pages);
        // Both boxes need the standard edition and btAll, so of the three cases only the first
        // shows them.
        EXPECT_EQ(W->EntryNoBox()->isVisibleTo(W.get()), !K.Budgeting && K.Show == btAll);
        EXPECT_EQ(W->RecoverabilityBox()->isVisibleTo(W.get()), !K.Budgeting && K.Show == btAll);
        W->reject();
    }
}

// The first half checks two items together: their amounts differ, so that box is blank, while
// their equal VAT is shown. The second half checks the sums behind Shift+Enter in one item's
// boxes.
TEST_F(WorkEditors, DisbursementsShowWhatTheyShareAndTheShortcutsWorkOutAmounts)
{
    TDisbursement* A = Disb(QStringLiteral("100"), QStringLiteral("20"));
    TDisbursement* B = Disb(QStringLiteral("50"), QStringLiteral("20"));
    const QByteArray Before = Body();
    {
        auto W = Open<TEditDisbursementWindow>({A, B}, dtMiscDisbs, wtEditDisbursement);
        EXPECT_TRUE(W->AmountBox()->text().isEmpty());
        EXPECT_EQ(W->VatBox()->text(), QStringLiteral("£20.00"));
        W->OKBtn()->click();
    }
    // The VAT box held the formatted "£20.00", and OK must not take the formatting for a change.
    EXPECT_EQ(Body(), Before);
    auto W = Open<TEditDisbursementWindow>({A}, dtMiscDisbs, wtEditDisbursement);
    struct Case
    {
        QWidget* Focus;
        QString Desc, Amount, Percentage;
        QString WantAmount, WantVat;
    };
    // The phrase is taken from the same host the windows use, so its wording is not repeated here.
    const QString Phrase = H.GetMileage(QStringLiteral("10"));
    // The focused box decides the sum. In the amount box 120.00 is taken as including 20 % VAT and
    // becomes 100.00 and 20.00. In the description 10 is a mileage, giving 4.50 and VAT of 0.90.
    // In the percentage box 60.00 is taken as 50 % of the whole, so the amount becomes 120.00 and
    // the VAT stays blank.
    const Case Cases[] = {
        {W->AmountBox(), QString(), QStringLiteral("120.00"), QStringLiteral("100%"), QStringLiteral("100.00"),
         QStringLiteral("20.00")},
        {W->DescBox(), QStringLiteral("10"), QString(), QStringLiteral("100%"), QStringLiteral("4.50"),
         QStringLiteral("0.90")},
        {W->PercentageBox(), QString(), QStringLiteral("60.00"), QStringLiteral("50"), QStringLiteral("120.00"),
         QString()},
    };
    for (const Case& K : Cases) {
        // One window serves all the cases, so each sets all four boxes first and no result is
        // carried into the next.
        TypeDesc(W->DescBox(), K.Desc);
        W->AmountBox()->setText(K.Amount);
        W->VatBox()->clear();
        W->PercentageBox()->setText(K.Percentage);
        K.Focus->setFocus();
        int Key = kr::vkReturn;
        EXPECT_TRUE(W->FormShortCut(Key, kr::ssShift));
        EXPECT_EQ(W->AmountBox()->text(), K.WantAmount);
        EXPECT_EQ(W->VatBox()->text(), K.WantVat);
        if (K.Focus == W->DescBox())
            EXPECT_EQ(W->DescBox()->toPlainText(), Phrase) << "the mileage phrase";
    }
    W->reject();
}

// The button writes at once, with a journal entry of its own, while the window is still open; OK
// later adds a second entry for the other fields. Undoing OK must therefore leave the assessed
// amounts alone.
TEST_F(WorkEditors, AsDrawnIsItsOwnEntryAndLeavesAnExcludedItemAlone)
{
    TDisbursement* D = Disb(QStringLiteral("100"), QStringLiteral("20"));
    TDisbursement* X = Disb(QStringLiteral("40"), QString());
    X->SetExcluded(true);
    const QByteArray Before = Body();
    {
        auto W = Open<TEditDisbursementWindow>({X}, dtMiscDisbs, wtEditDisbursement);
        // An excluded item has nothing to assess, so the button neither writes nor records.
        W->AssessedAsDrawnBtn()->click();
        EXPECT_EQ(Entries(), 0);
        W->reject();
    }
    EXPECT_EQ(Body(), Before);
    {
        auto W = Open<TEditDisbursementWindow>({D}, dtMiscDisbs, wtEditDisbursement);
        W->PercentageBox()->setText(QStringLiteral("50"));
        Prompts.Script({TPromptAnswer::No});
        W->AssessedAsDrawnBtn()->click();
        EXPECT_EQ(Body(), Before) << "No leaves everything";
        Prompts.Script({TPromptAnswer::Yes});
        W->AssessedAsDrawnBtn()->click();
        EXPECT_EQ(Entries(), 1);
        // 50 % of £100. The percentage typed in the box counts, although OK has not yet written it
        // to the item.
        EXPECT_EQ(W->AssessedAmountBox()->text(), QStringLiteral("£50.00"));
        TypeDesc(W->DescBox(), QStringLiteral("Court fee"));
        W->OKBtn()->click();
    }
    EXPECT_EQ(D->AssessedAmount(), Currency::FromPounds(50));
    EXPECT_EQ(D->Description(), QStringLiteral("Court fee"));
    ASSERT_EQ(Entries(), 2);
    // The newest entry is the one from OK, so this takes back the description and leaves the
    // button's entry to UndoAll.
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(D->Description(), QString()) << "undoing OK keeps the assessed amounts";
    EXPECT_EQ(static_cast<TDisbursement*>(PartAt(0)->MiscDisbs()->GetItem(0))->AssessedAmount(), Currency::FromPounds(50));
    ASSERT_TRUE(UndoAll());
    EXPECT_EQ(Body(), Before);
}

// The embedded window is opened from the attendance editor and records its changes before the
// editor's OK. The editor's entry must cover just its own changes, so that undoing it does not
// take the new disbursement away.
TEST_F(WorkEditors, AnEmbeddedDisbursementEditKeepsItsOwnEntry)
{
    TAttendance* A = Document(QStringLiteral("3/4/2024"), 30);
    const QByteArray Before = Body();
    // What an edit in the embedded disbursements window does: its own
    // entry, then the change.
    H.RegisterListOpener(wtEmbeddedDisbs, [](const QList<TkrObj*>& Objects, TkrDataType) {
        auto* Att = static_cast<TAttendance*>(Objects.first());
        TkrObj* Was = AttsUI->CurrentAttendance();
        // The entry below is for a list that belongs to the current attendance, so the edited one
        // is made current first and the earlier one is put back at the end.
        AttsUI->SetCurrentAttendance(Att);
        // As the grid's Add: the entry first, then the new row's place.
        TUserEdit* Entry = UndoUI->CreateUserEdit(udAddItem, dtEmbeddedDisbs, {}, wtEmbeddedDisbs);
        auto* D = static_cast<TDisbursement*>(Att->Disbursements()->Add(nullptr, -1));
        // The entry is made before the row exists, so the row's place and object are filled in
        // afterwards. Place 0 because this is the attendance's first disbursement.
        Entry->SetItemNumber(0);
        Entry->SetItemID(D);
        D->SetAmountStr(QStringLiteral("12"));
        AttsUI->SetCurrentAttendance(Was);
        return true;
    });
    {
        auto W = Open<TEditAttendanceWindow>({A}, dtDocuments, wtEditAttendance);
        W->DisbsBtn()->click();
        // The label is worked out again when the embedded window returns, so it shows the £12 just
        // added.
        EXPECT_EQ(W->AmountLabel()->text(), QStringLiteral("Amount: £12.00"));
        TypeDesc(W->DescBox(), QStringLiteral("Travel"));
        W->OKBtn()->click();
    }
    ASSERT_EQ(Entries(), 2);
    ASSERT_TRUE(UndoUI->UndoNext());
    // Looked up again in the part's list after the undo, not reached through A.
    auto* Undone = static_cast<TAttendance*>(PartAt(0)->Documents()->GetItem(0));
    EXPECT_NE(Undone->Description(), QStringLiteral("Travel"));
    EXPECT_EQ(Undone->Disbursements()->Count(), 1) << "undoing the editor's entry keeps the disbursement";
    // The embedded list is found through the current attendance, which the
    // edit menu's undo makes current first.
    AttsUI->SetCurrentAttendance(Undone);
    ASSERT_TRUE(UndoAll());
    // Cleared so that no attendance stays current after the undo.
    AttsUI->SetCurrentAttendance(nullptr);
    EXPECT_EQ(Body(), Before);
}

// The grid's current step is the first and the button is pressed for the second. A list taken from
// the current step would be the wrong one, and this arrangement makes that visible.
TEST_F(WorkEditors, TheStepEditorsAttendancesButtonShowsThatStepsAttendances)
{
    auto* Steps = PartAt(0)->ProceduralSteps();
    Steps->Add(nullptr, -1);
    auto* Step = static_cast<TProceduralStep*>(Steps->Add(nullptr, -1));
    Step->Attendances()->Add(nullptr, -1);
    Steps->SetCurrentItemIndex(0);
    for (const bool Atts : {true, false}) {
        TGridList* Shown = nullptr;
        // The call below blocks in a modal window, so a zero timer set beforehand notes the
        // window's list and closes it. If another window or none is active, the cast gives null,
        // Shown stays null and the comparison fails.
        QTimer::singleShot(0, [&Shown] {
            if (auto* Form = qobject_cast<TWorkListForm*>(QApplication::activeModalWidget())) {
                Shown = Form->Grid()->GridRows();
                Form->close();
            }
        });
        EXPECT_TRUE(Atts ? H.ShowProcAttsModal({Step}) : H.ShowProcDisbsModal({Step}));
        // The lists are compared by address, so an equal list of another step would not pass. The
        // casts give both branches one type.
        EXPECT_EQ(Shown, Atts ? static_cast<TGridList*>(Step->Attendances()) : static_cast<TGridList*>(Step->Disbursements()));
        // The step has to be made current while its window is open; the grid must find its own
        // position again afterwards.
        EXPECT_EQ(Steps->CurrentItemIndex(), 0) << "the grid's current step comes back";
    }
}
