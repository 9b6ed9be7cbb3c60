// The part, bill, VAT and limitation edit windows on real bills: shown
// values and mixed markers, what OK writes, the one journal entry per edit
// and the typed-amount check.
#include "windows/editors/items/editbill.h"
#include "windows/editors/items/editpart.h"
#include "windows/editors/items/itemeditors.h"
#include "windows/editors/items/partsubwindows.h"
#include "windows/editors/items/ratesforms.h"
#include "windows/editors/items/recordedit.h"
#include "windows/editors/items/smalleditors.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "core/bill/periodenh.h"
#include "core/model/casedetails.h"
#include "core/model/instrument.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/successfee.h"
#include "core/work/enhancementsettings.h"
#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "grid/wrappers/kredit.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <QtCore/QTimer>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

namespace {

// The hub, counting what the main window's part status is told.
class StatusHub final : public TCommandHub
{
public:
    // Counts since the fixture was made, so a test that wants the calls of one step alone sets it
    // to 0 just before that step, as the undo test does after its OK.
    int PartStatusUpdates = 0;
    void UpdatePartStatus(TkrObj*) override { ++PartStatusUpdates; }
};

// Each test starts from a new case file whose bill holds two fresh parts, with the hub and the
// current-file object installed for the program to find. The windows under test run against these
// real objects; only the prompts are scripted and the part status counted.
class ItemEditors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs before each test, so within one process these registrations are repeated and
        // have to bear that.
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        // Cur is a member and dies with the fixture, so the object that was installed before it is
        // remembered here and put back in TearDown. Otherwise the program would go on holding a
        // pointer to a destroyed TCurrent.
        Previous = InstallCurrent(&Cur);
        H.Install();
        Cur.NewFile();
        TBill* Bill = Cur.Bill();
        for (int I = 0; I < 2; ++I)
            Parts << static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        // The bill's current index and the current part are set apart from each other and must
        // name the same part, here the first.
        Bill->Parts()->SetCurrentItemIndex(0);
        Cur.SetPart(Parts[0]);
        kr::RegisterItemEditors(H);
        // Tests compare the journal's Count() with fixed numbers such as 1 and 3, so whatever the
        // set-up left there is dropped. The last edit index is a separate value and goes back to 0
        // with it.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
    }
    // The open bill's body; an undo puts a new bill in place, so the parts
    // are looked up again.
    QByteArray Body()
    {
        // Called for its side effect as well as its bytes. After an undo or redo the pointers in
        // Parts may belong to a bill that has been replaced, so a test must call Body() before it
        // reads Parts again, and must not keep a part pointer across the undo.
        TBill* Bill = Cur.Bill();
        Parts.clear();
        for (int I = 0; I < Bill->Parts()->Count(); ++I)
            Parts << static_cast<TPart*>(Bill->Parts()->GetItem(I));
        // Tests compare these bytes as a whole, so a difference in anything the body holds shows
        // up, not just in the field that was edited.
        return kr::test::WriteBody(*Bill);
    }
    // A part window on the parts, shown.
    std::unique_ptr<TEditPartWindow> OpenPartWindow(const QList<TkrObj*>& Objects)
    {
        // The objects are handed over before show(), because the title's item count and the values
        // in the controls are expected as soon as the window is up. The caller owns the window,
        // and leaving the scope destroys it.
        auto Window = std::make_unique<TEditPartWindow>();
        Window->SetListDataType(dtParts);
        Window->SetObList(Objects);
        Window->show();
        return Window;
    }
    // Runs Step on the modal window that opens next, of class T.
    template <class T, class F>
    static void OnNextModal(F Step)
    {
        // The zero timer fires when an event loop next runs, which is the modal window's own loop.
        // So this must be called before the click that opens the window: that click returns only
        // once the window has closed. Step therefore has to close it by OK or Cancel. Step is
        // copied into the timer's function, but what it captures by reference must live until the
        // click returns.
        QTimer::singleShot(0, [Step] {
            auto* Window = qobject_cast<T*>(QApplication::activeModalWidget());
            // An ASSERT inside this function leaves only the function, not the test. Tests
            // therefore set a flag in Step and check it after the click, which also catches a
            // window that did not open at all.
            ASSERT_NE(Window, nullptr);
            Step(*Window);
        });
    }
    void TearDown() override
    {
        // The hub and the current file are taken out while the members are still alive; the
        // members are destroyed after TearDown has returned.
        H.Uninstall();
        InstallCurrent(Previous);
    }
    // Builds the list from Parts at the time of the call, so after Body() it names the parts of
    // the bill now in place.
    QList<TkrObj*> Both() const { return {Parts[0], Parts[1]}; }

    // Members are destroyed in the reverse of this order, so App, declared first, outlives the
    // case file, the prompts and the hub. Keep it first when adding members.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    StatusHub H;
    QList<TPart*> Parts;
};

} // namespace

TEST_F(ItemEditors, PartWindowOpensFromTheEditWindowTable)
{
    // Goes by data type through the table that SetUp's registration filled, instead of naming the
    // class, so a missing or wrong table entry fails here.
    std::unique_ptr<TkrEditWindow> Window = kr::CreateEditWindow(TCommandHub::GetEditWindow(dtParts), nullptr);
    ASSERT_NE(Window, nullptr);
    Window->SetListDataType(dtParts);
    Window->SetObList(Both());
    Window->show();
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Edit Parts (2 items)"));
}

TEST_F(ItemEditors, MixedControlsWriteNothingUntouchedAndTheSameToAllWhenChanged)
{
    // The two parts are made to differ in three kinds of control: a text, a check box and a radio
    // group. Parts[1] keeps its defaults for the last two, which are not excluded and pwtIncurred.
    Parts[0]->SetDescription(QStringLiteral("Pre-action"));
    Parts[1]->SetDescription(QStringLiteral("Proceedings"));
    Parts[0]->SetExcluded(true);
    Parts[0]->Options()->SetPartWorkType(pwtAnticipated);
    // Untouched: every part keeps its own value.
    {
        auto W = OpenPartWindow(Both());
        EXPECT_TRUE(W->DescBox()->toPlainText().isEmpty());
        EXPECT_EQ(W->ExcludedBox()->checkState(), Qt::PartiallyChecked);
        // A QButtonGroup answers -1 when no button is checked, which is how the group shows that
        // the parts differ.
        EXPECT_EQ(W->PartWorkTypeGroup()->checkedId(), -1);
        W->OKBtn()->click();
    }
    // An OK that wrote what the controls show, and not what was changed, would have emptied both
    // descriptions here, since the box was blank for the mixed value.
    EXPECT_EQ(Parts[0]->Description(), QStringLiteral("Pre-action"));
    EXPECT_EQ(Parts[1]->Description(), QStringLiteral("Proceedings"));
    EXPECT_TRUE(Parts[0]->Excluded());
    EXPECT_FALSE(Parts[1]->Excluded());
    EXPECT_EQ(Parts[1]->Options()->PartWorkType(), pwtIncurred);
    // Changed: the same value to all; a clicked grey box is never grey again.
    {
        auto W = OpenPartWindow(Both());
        // The tags are meant literally: the description must come back with them in it, so the box
        // has to be read as plain text and not as formatted text.
        W->DescBox()->setPlainText(QStringLiteral("<b>Costs</b>"));
        W->ExcludedBox()->click();
        EXPECT_EQ(W->ExcludedBox()->checkState(), Qt::Checked);
        W->ExcludedBox()->click();
        EXPECT_EQ(W->ExcludedBox()->checkState(), Qt::Unchecked);
        // The third click is the telling one. A QCheckBox that is still tristate goes from
        // unchecked to grey, so the box must have given up its third state when it was first
        // clicked.
        W->ExcludedBox()->click();
        EXPECT_EQ(W->ExcludedBox()->checkState(), Qt::Checked);
        W->OKBtn()->click();
    }
    for (TPart* P : Parts) {
        EXPECT_EQ(P->Description(), QStringLiteral("<b>Costs</b>"));
        EXPECT_TRUE(P->Excluded());
    }
}

TEST_F(ItemEditors, PartWindowShowsWhatTheValueEditorsLeave)
{
    Parts[0]->StoreNatureOfProceedings(0);
    Parts[0]->SetNatureOfProceedingsStr(QStringLiteral("First Tier Tribunals"));
    // Takes the VAT editor's place for this test. It opens no window, changes the second part
    // alone and returns true, so that the part window has a real difference to show when the
    // button's click returns.
    H.RegisterListOpener(wtEditVAT, [this](const QList<TkrObj*>& Objects, TkrDataType DataType) {
        EXPECT_EQ(Objects.size(), 2);
        EXPECT_EQ(DataType, dtParts);
        Parts[1]->VAT()->SetAmountStr(QStringLiteral("5"));
        return true;
    });
    auto W = OpenPartWindow({Parts[0]});
    EXPECT_EQ(W->windowTitle(), QStringLiteral("Edit Parts (1 item)"));
    EXPECT_FALSE(W->LACourtTypeBox()->isEnabled());
    // The court type box follows the chosen nature at once, without an OK: disabled for the
    // tribunals text stored above, enabled for "Children".
    W->NatureOfProceedingsBox()->setCurrentText(QStringLiteral("Children"));
    EXPECT_TRUE(W->LACourtTypeBox()->isEnabled());
    W->reject();
    auto Two = OpenPartWindow(Both());
    // Both parts still have the same VAT here, so the label shows the first part's amount. After
    // the opener has set one of them to 5 the amounts differ, and the label has to be worked out
    // again to read "Various".
    EXPECT_EQ(Two->VATLabel()->text(), Parts[0]->VAT()->AmountCurrStr());
    EXPECT_EQ(Two->VATLabel()->textFormat(), Qt::PlainText);
    Two->VATBtn()->click();
    EXPECT_EQ(Two->VATLabel()->text(), QStringLiteral("Various"));
}

TEST_F(ItemEditors, OneEditIsOneEntryAndAValueEditorsEntryStaysItsOwn)
{
    const QByteArray Before = Body();
    {
        auto W = OpenPartWindow(Both());
        W->DescBox()->setPlainText(QStringLiteral("Renamed"));
        W->OKBtn()->click();
    }
    const QByteArray Edited = Body();
    EXPECT_NE(Edited, Before);
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
    // The entry must work in both directions: undo gives back the bytes from before the edit and
    // redo the bytes from after it.
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(Body(), Edited);

    // The VAT editor's OK, then the part window's: two entries, and undoing
    // the part window's keeps the VAT change.
    const QByteArray Start = Body();
    QByteArray AfterVat;
    {
        auto W = OpenPartWindow(Both());
        // Armed before the button is clicked. The editor runs modally inside that click, so by the
        // next statement its OK has already been carried out.
        OnNextModal<TEditVATForm>([](TEditVATForm& Vat) {
            Vat.VatRateBox()->setText(QStringLiteral("12.5"));
            Vat.OKBtn()->click();
        });
        W->VATBtn()->click();
        EXPECT_EQ(W->VATLabel()->text(), QStringLiteral("12.5%"));
        // Taken between the two OKs, while the part window is still open: the VAT change is in the
        // bill and the new description is not. This is the state that undoing the part window's
        // entry has to reach.
        AfterVat = Body();
        W->DescBox()->setPlainText(QStringLiteral("Renamed again"));
        W->OKBtn()->click();
    }
    const QByteArray Final = Body();
    // Three entries: the first rename, which was undone and redone and so still counts, then the
    // VAT editor's and then the second rename.
    EXPECT_EQ(kr::UserEdits().Count(), 3);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), AfterVat);
    // Reads the right parts only because Body() in the line above has just looked them up again
    // after the undo.
    EXPECT_EQ(Parts[0]->VAT()->ActualAmountStr(), QStringLiteral("12.5"));
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Start);
    ASSERT_TRUE(UndoUI->RedoNext());
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(Body(), Final);
}

// An OK that changes only the parts' own settings journals them without
// their work: undo and redo give the body back byte for byte and leave the
// work's objects in place (a grid showing them stays on them). An OK that
// reaches the work (the work type, the default phase) journals the whole
// bill, and is undone byte for byte too.
TEST_F(ItemEditors, AnEditOfThePartsOwnSettingsIsUndoneWithoutReplacingTheirWork)
{
    // Each part gets a step with an attendance inside it and a disbursement beside it, so that
    // there is nested and direct work whose objects can be watched through the undo.
    for (TPart* P : Parts) {
        auto* Step = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDescription(QStringLiteral("Hearing"));
        static_cast<TKRWork*>(Step->Attendances()->Add(nullptr, -1))->SetDescription(QStringLiteral("Attending"));
        static_cast<TKRWork*>(P->MiscDisbs()->Add(nullptr, -1))->SetDescription(QStringLiteral("Court fee"));
    }
    struct Case
    {
        const char* Name;
        std::function<void(TEditPartWindow&)> Edit;
        // True where the edit touches only the parts' own settings, so that the work's objects
        // must have the same addresses after undo and redo. Where it is false, only the bytes are
        // compared.
        bool WorkKept;
    };
    const Case Cases[] = {
        {"description", [](TEditPartWindow& W) { W.DescBox()->setPlainText(QStringLiteral("Renamed")); }, true},
        {"excluded and the narrative",
         [](TEditPartWindow& W) {
             W.ExcludedBox()->click();
             W.PartNarrativeBox()->setPlainText(QStringLiteral("Narrative"));
         },
         true},
        {"work type", [](TEditPartWindow& W) { W.PartWorkTypeGroup()->button(pwtAnticipated)->click(); }, false},
        {"default phase", [](TEditPartWindow& W) { W.DefaultPhaseBox()->setCurrentIndex(2); }, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The journal is emptied for each case but the bill is not put back: a case ends with its
        // edit redone, so the next one starts from there. The second case, for example, begins
        // with parts already called "Renamed".
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        const QByteArray Before = Body();
        // Taken after Body(), which has just refreshed Parts. From here on the two pointers are
        // only compared by address and not read through, since an undo of the whole bill would
        // leave them dangling.
        const TGridItem* Step = Parts[0]->ProceduralSteps()->GetItem(0);
        const TGridItem* Disb = Parts[1]->MiscDisbs()->GetItem(0);
        {
            auto W = OpenPartWindow(Both());
            C.Edit(*W);
            W->OKBtn()->click();
        }
        const QByteArray Edited = Body();
        EXPECT_NE(Edited, Before);
        // Stops the test if it fails, because the undo below would otherwise act on a different
        // number of entries than it is written for.
        ASSERT_EQ(kr::UserEdits().Count(), 1);
        // The OK may have told the hub as well, so the count starts again here and what is found
        // below comes from the undo.
        H.PartStatusUpdates = 0;
        ASSERT_TRUE(UndoUI->UndoNext());
        EXPECT_EQ(Body(), Before);
        if (C.WorkKept) {
            // Read in place: the main window's part status is told of the
            // name given back.
            EXPECT_GT(H.PartStatusUpdates, 0);
            EXPECT_EQ(Parts[0]->ProceduralSteps()->GetItem(0), Step);
            EXPECT_EQ(Parts[1]->MiscDisbs()->GetItem(0), Disb);
        }
        ASSERT_TRUE(UndoUI->RedoNext());
        EXPECT_EQ(Body(), Edited);
        if (C.WorkKept)
            EXPECT_EQ(Parts[0]->ProceduralSteps()->GetItem(0), Step);
    }
}

// Cancel is tried after changing both a text and a check box. Neither may reach the parts, and no
// empty entry may be left in the journal.
TEST_F(ItemEditors, CancelWritesNothingAndRecordsNothing)
{
    const QByteArray Before = Body();
    auto W = OpenPartWindow(Both());
    W->DescBox()->setPlainText(QStringLiteral("Not kept"));
    W->ExcludedBox()->click();
    W->CancelBtn()->click();
    EXPECT_EQ(Body(), Before);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

TEST_F(ItemEditors, ATypedAmountThatIsNoAmountKeepsTheWindowOpenAndWritesNothing)
{
    const QByteArray Before = Body();
    TEditVATForm Vat;
    Vat.SetListDataType(dtParts);
    Vat.SetObList(Both());
    // Shown with show() and not run modally, so that each click returns at once and isVisible()
    // tells whether OK was accepted or refused.
    Vat.show();
    Vat.VatRateBox()->setText(QStringLiteral("12a"));
    Vat.OKBtn()->click();
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("That is not a valid amount")});
    EXPECT_TRUE(Vat.isVisible());
    EXPECT_EQ(Body(), Before);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    // Commas, the pound sign and "%" are not in the way.
    Vat.VatRateBox()->setText(QStringLiteral("\u00A3" "1,7.5%"));
    // The comma stands where no thousands separator belongs, and the text still passes: commas are
    // passed over without checking their position.
    EXPECT_TRUE(TkrEditWindow::IsAmountText(Vat.VatRateBox()->text(), TkrEditWindow::TAmountKind::Percentage));
    Vat.reject();

    // Nothing to show: the rate reads "-" and OK, untouched, closes.
    TEditVATForm Empty;
    // A category stands in the list where a part would be, and the editor finds no VAT to load
    // from it. The "-" it shows was not typed by the user, so OK must not run it through the
    // amount check that refused "12a".
    Empty.SetObList({static_cast<TkrObj*>(Cur.Bill()->Categories()->Add(nullptr, -1))});
    Empty.show();
    EXPECT_EQ(Empty.VatRateBox()->text(), QStringLiteral("-"));
    Empty.OKBtn()->click();
    EXPECT_FALSE(Empty.isVisible());
    EXPECT_EQ(Empty.result(), mrOk);
}

TEST_F(ItemEditors, LimitationEditorTakesItsFlagAndATypedPercentage)
{
    // Different limit types make the type box open with no entry chosen, index -1. The user leaves
    // it so; the type written below comes from the amount alone.
    Parts[0]->CLSLimitation()->SetLimitType(ltMaximum);
    Parts[1]->CLSLimitation()->SetLimitType(ltFixed);
    bool Opened = false;
    OnNextModal<TEditLimitationForm>([&Opened](TEditLimitationForm& L) {
        Opened = true;
        EXPECT_EQ(L.windowTitle(), QStringLiteral("Edit Legal Aid Limitation"));
        EXPECT_EQ(L.LimitTypeBox()->currentIndex(), -1);
        // The percent sign picks the limit type: "10%" makes both limitations ltPercentage,
        // whatever they were before, and the stored amount is "10.00" without the sign.
        L.AmountBox()->setText(QStringLiteral("10%"));
        L.OKBtn()->click();
    });
    auto W = OpenPartWindow(Both());
    W->LimitationBtn()->click();
    EXPECT_TRUE(Opened);
    for (TPart* P : Parts) {
        EXPECT_EQ(P->CLSLimitation()->LimitType(), ltPercentage);
        EXPECT_EQ(P->CLSLimitation()->AmountStr(), QStringLiteral("10.00"));
        // The inter partes limitation must stay at its zero amount. The window's title and this
        // check together show that the legal-aid flag chose which limitation was edited.
        EXPECT_EQ(P->IPLimitation()->AmountStr(), QStringLiteral("0.00"));
    }
    EXPECT_EQ(W->LimitationLabel()->text(), QStringLiteral("10.00"));
}

TEST_F(ItemEditors, BillWindowFollowsTheEditionAndWritesOnlyWhatChanged)
{
    TBill* Bill = Cur.Bill();
    for (const bool Budgeting : {false, true}) {
        // The edition is set before the window is built, and the window is built anew for each
        // edition. The view box is enabled when drafting and disabled in the budgeting edition,
        // yet shows the bill's own setting in both.
        App.SetBudgetEdition(Budgeting);
        TEditBillWindow W;
        W.SetListDataType(dtBills);
        W.SetObList({Bill});
        W.show();
        EXPECT_EQ(W.windowTitle(), QStringLiteral("Edit Bills (1 item)"));
        EXPECT_EQ(W.ShowCLSIPBox()->isEnabled(), !Budgeting);
        EXPECT_EQ(W.ShowCLSIPBox()->currentIndex(), Bill->ShowCLSIP());
        W.DescBox()->setPlainText(QStringLiteral("Final bill"));
        W.OKBtn()->click();
        EXPECT_EQ(Bill->Description(), QStringLiteral("Final bill"));
    }
    App.SetBudgetEdition(false);
}

TEST_F(ItemEditors, BudgetingHidesTheDraftingControlsAndTheWindowGivesTheRoomBack)
{
    auto Drafting = OpenPartWindow(Both());
    // Measured while the drafting window is open, to be compared with the budgeting window's
    // height below. A lower height there shows that the hidden controls leave no gap behind.
    const int DraftingHeight = Drafting->height();
    EXPECT_TRUE(Drafting->PartNarrativeBox()->isVisible());
    EXPECT_TRUE(Drafting->CLSPanel()->isVisible());
    Drafting->reject();
    App.SetBudgetEdition(true);
    auto Budgeting = OpenPartWindow(Both());
    // isVisible() is true only for a widget whose parents are shown too, so these checks mean
    // something only after the window has been shown. The object name in the message tells which
    // control failed.
    for (QWidget* Hidden : QList<QWidget*>{Budgeting->ExtraDescBox(), Budgeting->PartNarrativeBox(),
                                           Budgeting->ExportOptionsBtn(), Budgeting->IPLimitationBtn(),
                                           Budgeting->SuccessFeeAssignmentBox(), Budgeting->CLSPanel()})
        EXPECT_FALSE(Hidden->isVisible()) << Hidden->objectName().toStdString();
    EXPECT_TRUE(Budgeting->IPPanel()->isVisible());
    EXPECT_TRUE(Budgeting->SAPanel()->isVisible());
    EXPECT_LT(Budgeting->height(), DraftingHeight);
    Budgeting->DescBox()->setPlainText(QStringLiteral("Budget part"));
    Budgeting->OKBtn()->click();
    EXPECT_EQ(Parts[1]->Description(), QStringLiteral("Budget part"));
    // A hidden box must not write. The narrative stays empty even though OK stored a new
    // description from the same window.
    EXPECT_TRUE(Parts[1]->PartNarrative().isEmpty());
    App.SetBudgetEdition(false);
}

TEST_F(ItemEditors, ValueKeysClickTheButtonsAndTheAbbreviationKeyRefusesSeveralParts)
{
    // Both openers below only note that they were called and return false, so the part window is
    // told of no change and the test can compare the order of the calls.
    QStringList Opened;
    H.RegisterListOpener(wtEditVAT, [&Opened](const QList<TkrObj*>&, TkrDataType) {
        Opened << QStringLiteral("VAT");
        return false;
    });
    H.SetLimitationOpener([&Opened](const QList<TkrObj*>&, bool CLS) {
        Opened << (CLS ? QStringLiteral("LA") : QStringLiteral("IP"));
        return false;
    });
    auto W = OpenPartWindow(Both());
    for (const int Letter : {'V', 'I', 'L'}) {
        // FormShortCut takes the key by reference and may change it, so each call gets a variable
        // of its own or one that has been set afresh.
        int Key = Letter;
        EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift | kr::ssRightCtrl));
    }
    EXPECT_EQ(Opened, (QStringList{QStringLiteral("VAT"), QStringLiteral("IP"), QStringLiteral("LA")}));
    // Without both right-hand keys the letters are the window's own.
    int Plain = 'V';
    // The same letter with Shift and Ctrl but without the right-hand flags. The return value is
    // not looked at; what counts is that no fourth opener was called.
    W->FormShortCut(Plain, kr::ssShift | kr::ssCtrl);
    EXPECT_EQ(Opened.size(), 3);
    int Key = 'X';
    EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift | kr::ssRightCtrl));
    // QList::value() gives an empty string for an index outside the list, so if no message was
    // shown this comparison fails and does not crash.
    EXPECT_EQ(Prompts.Messages.value(Prompts.Messages.size() - 1),
              QStringLiteral("Sorry, this function cannot work on multiple parts"));
}

TEST_F(ItemEditors, ExportNumbersAreKeptByAnOKThatLeavesTheNumberBox)
{
    Parts << static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    // Looks the settings up at each call, by the part's place in the list: parts 0 and 1 have
    // differing export numbers, and part 2 is edited alone further down.
    const auto S = [this](int I) { return Parts[I]->Options()->ExportSettings(); };
    S(0)->SetBillExport(etSpecificPart);
    S(0)->SetBillExportPart(2);
    S(1)->SetBillExport(etSpecificPart);
    S(1)->SetBillExportPart(3);
    S(2)->SetBillExport(etNextAvailablePart);
    S(2)->SetBillExportPart(0);
    {
        TPartExportOptionsForm W;
        W.SetObList(Both());
        W.show();
        EXPECT_EQ(W.windowTitle(), QStringLiteral("Part Export Options (2 items)"));
        // A spin box cannot be left blank for mixed values, so for the numbers 2 and 3 it shows 1,
        // which is neither. OK must therefore go by whether the box was changed: writing what it
        // shows would turn both numbers into 1.
        EXPECT_EQ(W.BillExportPartBox()->value(), 1);
        EXPECT_TRUE(W.BillExportPartBox()->isEnabled());
        // Changes another control, so that this OK has something to write while the number box is
        // left alone.
        W.BillPartNarrativeAssignmentBox()->setCurrentIndex(pnaInPart);
        W.OKBtn()->click();
    }
    EXPECT_EQ(S(0)->BillExportPart(), 2);
    EXPECT_EQ(S(1)->BillExportPart(), 3);
    EXPECT_EQ(S(1)->BillPartNarrativeAssignment(), pnaInPart);
    {
        TPartExportOptionsForm W;
        W.SetObList({Parts[2]});
        W.show();
        EXPECT_FALSE(W.BillExportPartBox()->isEnabled());
        // The stored number is 0 but the box shows 1. Here the untouched box does count: choosing
        // a specific part enables it, and OK stores the 1 on show, so that the setting does not
        // end up as a specific part with number 0.
        EXPECT_EQ(W.BillExportPartBox()->value(), 1);
        W.BillExportBox()->setCurrentIndex(etSpecificPart);
        EXPECT_TRUE(W.BillExportPartBox()->isEnabled());
        W.OKBtn()->click();
    }
    EXPECT_EQ(S(2)->BillExport(), etSpecificPart);
    EXPECT_EQ(S(2)->BillExportPart(), 1);
}

TEST_F(ItemEditors, CasePlanPartTypeSetsTheHearingsBox)
{
    for (TPart* P : Parts)
        P->Options()->ExportSettings()->SetCasePlanExport(etNextAvailablePart);
    TPartExportOptionsForm W;
    W.SetObList({Parts[0]});
    W.show();
    // Choosing the part type sets the hearings box at once, with no OK: off for the future part,
    // on for the part before the case plan. Going through both in turn shows that the second
    // choice overrides what the first one set.
    W.CasePlanPartBox()->setCurrentIndex(cppPostCasePlanFuture);
    EXPECT_EQ(W.CasePlanIncludeHearingsBox()->checkState(), Qt::Unchecked);
    W.CasePlanPartBox()->setCurrentIndex(cppPreCasePlan);
    EXPECT_EQ(W.CasePlanIncludeHearingsBox()->checkState(), Qt::Checked);
}

TEST_F(ItemEditors, EventsWindowWorksOutVatOnEnterAndAsksOnce)
{
    Parts[0]->VAT()->SetAmountStr(QStringLiteral("20"));
    {
        TEditPartEventsForm W;
        W.SetObList({Parts[0]});
        W.show();
        W.PrevSolProfitBox()->setText(QStringLiteral("120"));
        // The key acts on the box that has the focus, so the focus is set before the call.
        W.PrevSolProfitBox()->setFocus();
        int Key = kr::vkReturn;
        // At 20% the typed 120 is taken as a total including VAT: 120 / 1.2 = 100.00 stays in the
        // box and 20.00 goes into the VAT box beside it. The call returns false although the split
        // was made, and the window stays open.
        EXPECT_FALSE(W.FormShortCut(Key, 0));
        EXPECT_EQ(W.PrevSolProfitBox()->text(), QStringLiteral("100.00"));
        EXPECT_EQ(W.PrevSolProfitVatBox()->text(), QStringLiteral("20.00"));
        EXPECT_TRUE(W.isVisible());
        W.PrevSolDisbsBox()->setText(QStringLiteral("50"));
        // In a VAT box the sum runs the other way: the matching amount of 50 is taken as net and
        // 20% of it, 10.00, is filled in.
        W.PrevSolDisbsVatBox()->setFocus();
        Key = kr::vkReturn;
        W.FormShortCut(Key, 0);
        EXPECT_EQ(W.PrevSolDisbsVatBox()->text(), QStringLiteral("10.00"));
        W.reject();
    }
    // Three parts, only the second with amounts: asked once, with "these
    // parts".
    Parts << static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    Parts[1]->SetPrevSolProfit(Currency::FromPounds(10));
    // The answer is queued before OK is clicked, because the question comes up inside that click.
    Prompts.Script({TPromptAnswer::Yes});
    TEditPartEventsForm W;
    W.SetObList({Parts[0], Parts[1], Parts[2]});
    W.show();
    EXPECT_TRUE(W.PrevSolProfitBox()->text().isEmpty());
    W.OKBtn()->click();
    // The whole list is compared, so a second question would fail the test as surely as a missing
    // one. The window above was rejected and has added none.
    EXPECT_EQ(Prompts.Questions,
              QStringList{QStringLiteral("Do you want to set these parts to apply to Previous Solicitors Costs?")});
    // The profit box was blank for the mixed values and was left alone, so the second part keeps
    // its 10 pounds. The Yes changes the case plan type of the part that has amounts and leaves
    // the first part's type as it was.
    EXPECT_EQ(Parts[1]->PrevSolProfit(), Currency::FromPounds(10));
    EXPECT_EQ(Parts[1]->Options()->ExportSettings()->CasePlanPart(), cppEventsPrevSol);
    EXPECT_NE(Parts[0]->Options()->ExportSettings()->CasePlanPart(), cppEventsPrevSol);
}

TEST_F(ItemEditors, PartWindowButtonsOpenTheExportAndEventsWindows)
{
    bool Export = false;
    bool Events = false;
    OnNextModal<TPartExportOptionsForm>([&Export](TPartExportOptionsForm& F) {
        Export = true;
        F.CancelBtn()->click();
    });
    auto W = OpenPartWindow(Both());
    W->ExportOptionsBtn()->click();
    // One call serves one modal window, so the events window gets its own, made after the export
    // window has closed.
    OnNextModal<TEditPartEventsForm>([&Events](TEditPartEventsForm& F) {
        Events = true;
        F.PrevSolProfitBox()->setText(QStringLiteral("12a"));
        F.OKBtn()->click();
        // The refused OK leaves the modal window open, so the Cancel that follows is needed:
        // without it the click on the part window's button would not return.
        EXPECT_TRUE(F.isVisible());
        F.CancelBtn()->click();
    });
    W->EventsCPBtn()->click();
    EXPECT_TRUE(Export);
    EXPECT_TRUE(Events);
    EXPECT_EQ(Prompts.Messages.value(Prompts.Messages.size() - 1), QStringLiteral("That is not a valid amount"));
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

namespace {

// The amount texts of the list, by key.
QString Cell(const TRatesClassForm& Form, const char* Key)
{
    const int Row = Form.RowOf(QString::fromLatin1(Key));
    return Row < 0 ? QStringLiteral("<none>") : Form.ValueBox()->item(Row, 1)->text();
}

void Type(TRatesClassForm& Form, const char* Key, const QString& Text)
{
    // Sets the cell's text directly, without opening an editor. The key must name a row of this
    // list, because item() gives a null pointer for a row outside the table.
    Form.ValueBox()->item(Form.RowOf(QString::fromLatin1(Key)), 1)->setText(Text);
}

} // namespace

TEST_F(ItemEditors, RatesListHasTheCourtOfProtectionRowOnlyInThatMode)
{
    TBill* Bill = Cur.Bill();
    static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
    // Read after the category has been added, since the window is expected to name that category
    // for this entry.
    auto* Rates = static_cast<TRates*>(Parts[0]->Rates()->GetItem(0));
    ASSERT_NE(Rates, nullptr);
    for (const uint8_t View : {uint8_t(btAll), uint8_t(btIP)}) {
        Bill->SetShowCLSIP(View);
        TEditRatesWindow W;
        W.SetListDataType(dtPartRates);
        W.SetObList({Rates});
        W.show();
        EXPECT_EQ(W.windowTitle(), QStringLiteral("Edit Rates (1 item)"));
        // With btAll there are nine rows and the Court of Protection one is at index 7. With btIP
        // it is left out, and the same index holds "Letters In", the last of eight. Code that
        // finds rows by a fixed number would go wrong between the two, which is why the helpers
        // above use RowOf.
        EXPECT_EQ(W.ValueBox()->rowCount(), View == btAll ? 9 : 8);
        EXPECT_EQ(W.ValueBox()->item(7, 0)->text(),
                  View == btAll ? QStringLiteral("COP Routine Letters") : QStringLiteral("Letters In"));
        EXPECT_EQ(W.CategoryLabel()->text(), QStringLiteral("Partner"));
    }
}

TEST_F(ItemEditors, RatesOfTwoTablesWriteOnlyTheChangedCellsToBoth)
{
    // These tables belong to no bill. The test owns them and the window gets bare pointers, so
    // they are declared before the window and outlive it.
    std::vector<std::unique_ptr<TRatesClass>> Tables;
    for (int I = 0; I < 2; ++I)
        Tables.push_back(std::make_unique<TRatesClass>());
    Tables[0]->Preparation()->SetAmountStr(QStringLiteral("200"));
    Tables[1]->Preparation()->SetAmountStr(QStringLiteral("150"));
    TRatesClassForm W;
    W.SetObList({Tables[0].get(), Tables[1].get()});
    W.show();
    EXPECT_TRUE(Cell(W, "Preparation").isEmpty());
    Type(W, "Advocacy", QStringLiteral("12a"));
    W.OKBtn()->click();
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("That is not a valid amount"));
    EXPECT_TRUE(W.isVisible());
    // A refused OK writes nothing at all, so the first table's advocacy rate still has its
    // starting amount.
    EXPECT_EQ(Tables[0]->Advocacy()->AmountStr(), QStringLiteral("0.00"));
    // Shift+Enter checks first too.
    int Key = kr::vkReturn;
    // Shift+Enter writes without waiting for OK, so it has to refuse the bad "12a" by itself. The
    // call still returns true, as the key has been dealt with, and a second message is the sign of
    // the refusal.
    W.ValueBox()->setFocus();
    EXPECT_TRUE(W.FormShortCut(Key, kr::ssShift));
    EXPECT_EQ(Prompts.Messages.size(), 2);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    Type(W, "Advocacy", QStringLiteral("90"));
    W.OKBtn()->click();
    EXPECT_FALSE(W.isVisible());
    // The blank preparation cell stood for 200 and 150. It was not touched, so each table keeps
    // its own rate while both take the 90 typed for advocacy.
    EXPECT_EQ(Tables[0]->Preparation()->AmountStr(), QStringLiteral("200.00"));
    EXPECT_EQ(Tables[1]->Preparation()->AmountStr(), QStringLiteral("150.00"));
    for (const auto& T : Tables)
        EXPECT_EQ(T->Advocacy()->AmountStr(), QStringLiteral("90.00"));
}

TEST_F(ItemEditors, ShiftEnterCompletesFromTheCurrentRowAndIsKeptByCancel)
{
    auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
    TEditCounselRatesForm W;
    W.SetObList({Counsel});
    W.show();
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Counsel Rates (1 item)"));
    Type(W, "Preparation", QStringLiteral("60"));
    // Completion works from the current row, so the row is chosen before the key is sent; setting
    // a cell's text does not make it current.
    W.ValueBox()->setCurrentCell(W.RowOf(QStringLiteral("Preparation")), 1);
    W.ValueBox()->setFocus();
    int Key = kr::vkReturn;
    EXPECT_TRUE(W.FormShortCut(Key, kr::ssShift));
    // Stored by the key alone, before any OK, and journalled as one entry although several rates
    // changed.
    EXPECT_EQ(Counsel->Rates()->Preparation()->AmountStr(), QStringLiteral("60.00"));
    // The worked-out rate is not fixed to a figure here. It is enough that it is no longer zero
    // and that the list shows the same amount as the object.
    const QString Letters = Counsel->Rates()->LO()->AmountStr();
    EXPECT_NE(Letters, QStringLiteral("0.00"));
    EXPECT_EQ(Cell(W, "Letters Out"), Letters);
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    // From "Letters Out" only the classes after it follow.
    const QString Advocacy = Counsel->Rates()->Advocacy()->AmountStr();
    Type(W, "Letters Out", QStringLiteral("60"));
    W.ValueBox()->setCurrentCell(W.RowOf(QStringLiteral("Letters Out")), 1);
    Key = kr::vkReturn;
    EXPECT_TRUE(W.FormShortCut(Key, kr::ssShift));
    EXPECT_EQ(Counsel->Rates()->LO()->AmountStr(), QStringLiteral("60.00"));
    EXPECT_EQ(Counsel->Rates()->Advocacy()->AmountStr(), Advocacy);
    // Cancel drops only what has not been written yet. The completed rates were stored when the
    // key was pressed and stay.
    W.CancelBtn()->click();
    EXPECT_EQ(Counsel->Rates()->LO()->AmountStr(), QStringLiteral("60.00"));
}

// An amount cell entered by a click or by the keyboard opens with its text
// selected, so what is typed replaces it wherever the click landed.
TEST_F(ItemEditors, TypingIntoAnAmountCellReplacesItsValue)
{
    auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
    Counsel->Rates()->Advocacy()->SetAmountStr(QStringLiteral("0.00"));
    TEditCounselRatesForm W;
    W.SetObList({Counsel});
    W.show();
    W.activateWindow();
    // Real clicks and keys need an active window, otherwise focusWidget() may be null or belong to
    // another window. If the platform does not activate it in time, the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W));
    QTableWidget* Box = W.ValueBox();
    const int Row = W.RowOf(QStringLiteral("Advocacy"));
    // Clicks near the left edge, in the middle and near the right edge of the cell. Without the
    // selection the caret would go where the click fell, and the typed digits would be mixed with
    // "0.00", as in "0.00150" at the right end.
    for (const double Where : {0.1, 0.5, 0.95}) {
        SCOPED_TRACE(Where);
        // Leaves the amount cell first, so that each round's click enters it anew. The events are
        // then processed, so that what was queued by the move is done before the cell's position
        // is read.
        Box->setCurrentCell(W.RowOf(QStringLiteral("Preparation")), 0);
        QCoreApplication::processEvents();
        const QRect At = Box->visualItemRect(Box->item(Row, 1));
        QTest::mouseClick(Box->viewport(), Qt::LeftButton, {},
                          QPoint(At.left() + int(At.width() * Where), At.center().y()));
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("150"));
        auto* Editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(Editor, nullptr);
        EXPECT_EQ(Editor->text(), QStringLiteral("150"));
        // Escape closes the editor without keeping the 150, so the next round starts from the
        // stored amount again.
        QTest::keyClick(Editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // The cell made current (as a click makes it) opens its editor with
    // the amount selected, not with the caret after it.
    Box->setCurrentCell(W.RowOf(QStringLiteral("Preparation")), 0);
    QCoreApplication::processEvents();
    Box->setCurrentCell(Row, 1);
    QCoreApplication::processEvents();
    // Looked up before typing, unlike in the loop above: the editor must already be open through
    // the change of current cell alone, not through the first key pressed.
    auto* Opened = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(Opened, nullptr);
    QTest::keyClicks(Opened, QStringLiteral("150"));
    EXPECT_EQ(Opened->text(), QStringLiteral("150"));
    QTest::keyClick(Opened, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // Entered by a click and typed over, the amount is stored as typed.
    Box->setCurrentCell(W.RowOf(QStringLiteral("Preparation")), 0);
    QCoreApplication::processEvents();
    const QRect At = Box->visualItemRect(Box->item(Row, 1));
    QTest::mouseClick(Box->viewport(), Qt::LeftButton, {}, QPoint(At.right() - 3, At.center().y()));
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("150"));
    // The cell's editor is still open at this point, since click() does not move the focus. OK
    // therefore has to take in the text being typed before it writes.
    W.OKBtn()->click();
    EXPECT_EQ(Counsel->Rates()->Advocacy()->AmountStr(), QStringLiteral("150.00"));
}

TEST_F(ItemEditors, EnhancementSetUpEditsTheWorkingCopyAndItsExclusion)
{
    bool Opened = false;
    OnNextModal<TEditEnhancementForm>([&Opened](TEditEnhancementForm& E) {
        Opened = true;
        EXPECT_EQ(E.windowTitle(), QStringLiteral("Enhancement Set-up (1 item)"));
        Type(E, "Preparation", QStringLiteral("25"));
        E.ExcludedBox()->setCurrentText(QStringLiteral("Never"));
        E.OKBtn()->click();
    });
    auto W = OpenPartWindow({Parts[0]});
    W->EnhBtn()->eBtn()->click();
    EXPECT_TRUE(Opened);
    // The part window itself has had no OK. The enhancement editor's own OK is enough to change
    // the part, and the button's label is refreshed when the click returns.
    EXPECT_EQ(Parts[0]->EnhancementR()->Preparation()->AmountStr(), QStringLiteral("25.00"));
    EXPECT_EQ(Parts[0]->EnhancementR()->ActiveExcludeStr(), QStringLiteral("Never"));
    EXPECT_EQ(W->EnhBtn()->eLabel()->text(), Parts[0]->EnhancementR()->SingleEnhStr() + QStringLiteral("%"));
}

TEST_F(ItemEditors, SummaryAssessmentEnablesCounselAmountsForACounselAndSplitsOnShiftEnter)
{
    auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Ms Jones"));
    Parts[0]->VAT()->SetAmountStr(QStringLiteral("20"));
    auto* Step = static_cast<TProceduralStep*>(Parts[0]->ProceduralSteps()->Add(nullptr, -1));
    ASSERT_NE(Step, nullptr);
    // The details are switched on before the window opens, so the profit box is enabled and the
    // counsel box is held back only by the missing counsel.
    Step->SummaryAssessmentDetails()->SetEnabled(true);
    TEditSASForm W;
    W.SetObList({Step});
    W.show();
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Edit Summarily Assessed Costs (1 item)"));
    EXPECT_EQ(W.CounselNameBox()->currentText(), QStringLiteral("Unassigned"));
    EXPECT_FALSE(W.CounselBox()->isEnabled());
    EXPECT_TRUE(W.ProfitBox()->isEnabled());
    W.CounselNameBox()->setCurrentText(QStringLiteral("Ms Jones"));
    EXPECT_TRUE(W.CounselBox()->isEnabled());
    // The rate comes from the VAT of the part the step belongs to. At 20%, 120.00 becomes 100.00
    // with 20.00 in the VAT box. Unlike the plain Enter of the events window, this call returns
    // true.
    W.ProfitBox()->setText(QStringLiteral("120.00"));
    W.ProfitBox()->setFocus();
    int Key = kr::vkReturn;
    EXPECT_TRUE(W.FormShortCut(Key, kr::ssShift));
    EXPECT_EQ(W.ProfitBox()->text(), QStringLiteral("100.00"));
    EXPECT_EQ(W.ProfitVatBox()->text(), QStringLiteral("20.00"));
    W.OKBtn()->click();
    EXPECT_EQ(Step->SummaryAssessmentDetails()->ProfitStr(), QStringLiteral("100.00"));
    // The step stores an assignment index and not the name, so the check turns the index back into
    // a name through the bill.
    EXPECT_EQ(Cur.Bill()->CounselNameFromCA(Step->SummaryAssessmentDetails()->CounselAssignmentIndex()),
              QStringLiteral("Ms Jones"));
}

TEST_F(ItemEditors, PeriodsAndInstrumentsOpenFromTheEditTableWithTheirMixedValues)
{
    TkrDataList* Periods = Cur.Bill()->Enhancement()->Periods();
    QList<TkrObj*> Two;
    // The periods differ in their start dates and share one description, so one window shows both
    // cases: a blank box for the dates and the common text for the description.
    for (const char* Start : {"01/01/2024", "01/02/2024"}) {
        auto* P = static_cast<TPeriodEnh*>(Periods->Add(nullptr, -1));
        P->SetStartDateStr(QString::fromLatin1(Start));
        P->SetDescription(QStringLiteral("Urgency"));
        Two << P;
    }
    std::unique_ptr<TkrEditWindow> W = kr::CreateEditWindow(TCommandHub::GetEditWindow(dtPeriodicEnh), nullptr);
    ASSERT_NE(W, nullptr);
    W->SetListDataType(dtPeriodicEnh);
    W->SetObList(Two);
    W->show();
    auto* Form = static_cast<TEditPeriodicForm*>(W.get());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Edit Periodic Enh. (2 items)"));
    EXPECT_TRUE(Form->StartDateBox()->text().isEmpty());
    EXPECT_EQ(Form->DescBox()->text(), QStringLiteral("Urgency"));
    Form->DescBox()->setText(QStringLiteral("Complexity"));
    Form->OKBtn()->click();
    // The blank date box was left alone, so the first period keeps its own date while the new
    // description reaches the second.
    EXPECT_EQ(static_cast<TPeriodEnh*>(Two[0])->StartDateStr(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(static_cast<TPeriodEnh*>(Two[1])->Description(), QStringLiteral("Complexity"));
}

// Every window's grey check box over two objects that differ: left alone it
// writes nothing; clicked it is checked, never grey again, and OK gives both
// objects the flag.
TEST_F(ItemEditors, GreyCheckBoxesAcrossTheWindows)
{
    TkrDataList* Periods = Cur.Bill()->Enhancement()->Periods();
    TkrDataList* Instruments = Cur.Bill()->CaseDetails()->Instruments();
    QList<TkrObj*> PeriodPair, InstrumentPair, BillPair, StepPair, FeePair;
    for (int I = 0; I < 2; ++I) {
        PeriodPair << static_cast<TkrObj*>(Periods->Add(nullptr, -1));
        InstrumentPair << static_cast<TkrObj*>(Instruments->Add(nullptr, -1));
        StepPair << static_cast<TkrObj*>(Parts[I]->ProceduralSteps()->Add(nullptr, -1));
        FeePair << static_cast<TkrObj*>(Cur.Bill()->SuccessFees()->Add(nullptr, -1));
    }
    BillPair << Cur.Bill() << static_cast<TkrObj*>(Cur.MyFile()->Bills()->Add(nullptr, -1));
    // One row per window: how to build it, the object name of the check box, two objects to edit
    // and how to read and set the flag on them. A new edit window with such a box is covered by
    // adding a row.
    struct Case
    {
        const char* Name;
        std::function<std::unique_ptr<TkrEditWindow>()> Make;
        // Handed to findChild(), so it must match the widget's object name exactly; renaming the
        // widget makes the ASSERT below fail.
        const char* Box;
        QList<TkrObj*> Objects;
        std::function<bool(TkrObj*)> Get;
        std::function<void(TkrObj*, bool)> Set;
    };
    // Wraps a TPart getter as a function on TkrObj, so that the part rows need not spell out the
    // cast. The objects in those rows must be parts, since the cast is not checked at run time.
    const auto PartFlag = [](bool (TPart::*Get)() const) {
        return std::function<bool(TkrObj*)>([Get](TkrObj* O) { return (static_cast<TPart*>(O)->*Get)(); });
    };
    const QList<Case> Cases{
        {"part excluded", [] { return std::make_unique<TEditPartWindow>(); }, "ExcludedBox", Both(),
         PartFlag(&TPart::Excluded), [](TkrObj* O, bool V) { static_cast<TPart*>(O)->SetExcluded(V); }},
        {"part attention", [] { return std::make_unique<TEditPartWindow>(); }, "DrawAttentionBox", Both(),
         PartFlag(&TPart::DrawAttention), [](TkrObj* O, bool V) { static_cast<TPart*>(O)->SetDrawAttention(V); }},
        {"VAT", [] { return std::make_unique<TEditVATForm>(); }, "EnabledBox", Both(),
         [](TkrObj* O) { return static_cast<TPart*>(O)->VAT()->Enabled(); },
         [](TkrObj* O, bool V) { static_cast<TPart*>(O)->VAT()->SetEnabled(V); }},
        {"events", [] { return std::make_unique<TEditPartEventsForm>(); }, "PrevSolFixedFeeBox", Both(),
         PartFlag(&TPart::PrevSolFixedFee), [](TkrObj* O, bool V) { static_cast<TPart*>(O)->SetPrevSolFixedFee(V); }},
        {"period", [] { return std::make_unique<TEditPeriodicForm>(); }, "DrawAttentionBox", PeriodPair,
         [](TkrObj* O) { return static_cast<TPeriodEnh*>(O)->DrawAttention(); },
         [](TkrObj* O, bool V) { static_cast<TPeriodEnh*>(O)->SetDrawAttention(V); }},
        {"instrument", [] { return std::make_unique<TEditAssessmentInstrumentsWindow>(); }, "DrawAttentionBox",
         InstrumentPair, [](TkrObj* O) { return static_cast<TAssessmentInstrument*>(O)->DrawAttention(); },
         [](TkrObj* O, bool V) { static_cast<TAssessmentInstrument*>(O)->SetDrawAttention(V); }},
        {"bill", [] { return std::make_unique<TEditBillWindow>(); }, "DrawAttentionBox", BillPair,
         [](TkrObj* O) { return static_cast<TBill*>(O)->DrawAttention(); },
         [](TkrObj* O, bool V) { static_cast<TBill*>(O)->SetDrawAttention(V); }},
        {"summary assessment", [] { return std::make_unique<TEditSASForm>(); }, "EnabledBox", StepPair,
         [](TkrObj* O) { return static_cast<TProceduralStep*>(O)->SummaryAssessmentDetails()->Enabled(); },
         [](TkrObj* O, bool V) { static_cast<TProceduralStep*>(O)->SummaryAssessmentDetails()->SetEnabled(V); }},
        {"additional liability", [] { return std::make_unique<TEditSuccessFeeWindow>(); }, "LimitBox", FeePair,
         [](TkrObj* O) { return static_cast<TSuccessFee*>(O)->Limit(); },
         [](TkrObj* O, bool V) { static_cast<TSuccessFee*>(O)->SetLimit(V); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // One flag on and one off is what makes the box grey. The first pass must leave them so,
        // and the second relies on it: it opens a new window on the same objects without setting
        // them again.
        C.Set(C.Objects[0], true);
        C.Set(C.Objects[1], false);
        {
            auto W = C.Make();
            W->SetObList(C.Objects);
            W->show();
            auto* Box = W->findChild<QCheckBox*>(QString::fromLatin1(C.Box));
            ASSERT_NE(Box, nullptr);
            EXPECT_EQ(Box->checkState(), Qt::PartiallyChecked);
            W->OKBtn()->click();
        }
        EXPECT_TRUE(C.Get(C.Objects[0]));
        EXPECT_FALSE(C.Get(C.Objects[1]));
        {
            auto W = C.Make();
            W->SetObList(C.Objects);
            W->show();
            auto* Box = W->findChild<QCheckBox*>(QString::fromLatin1(C.Box));
            ASSERT_NE(Box, nullptr);
            // Starts from grey and ends checked after three clicks, so the OK that follows has to
            // write true to both objects, including the second one, which was false.
            for (const Qt::CheckState Expected : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
                Box->click();
                EXPECT_EQ(Box->checkState(), Expected);
            }
            W->OKBtn()->click();
        }
        EXPECT_TRUE(C.Get(C.Objects[0]));
        EXPECT_TRUE(C.Get(C.Objects[1]));
    }
}

TEST_F(ItemEditors, AdditionalLiabilityShowsItsLimitAndDisbursementsByTheSelection)
{
    TkrDataList* Fees = Cur.Bill()->SuccessFees();
    QList<TkrObj*> Two;
    for (int I = 0; I < 2; ++I)
        Two << static_cast<TkrObj*>(Fees->Add(nullptr, -1));
    {
        std::unique_ptr<TkrEditWindow> W = kr::CreateEditWindow(TCommandHub::GetEditWindow(dtSuccessFees), nullptr);
        ASSERT_NE(W, nullptr);
        W->SetListDataType(dtSuccessFees);
        W->SetObList(Two);
        W->show();
        auto* F = static_cast<TEditSuccessFeeWindow*>(W.get());
        EXPECT_EQ(F->windowTitle(), QStringLiteral("Edit Additional Liability (2 items)"));
        // Disbursements belong to a single additional liability, so with two selected the button
        // is off and the label shows dashes in place of a total.
        EXPECT_FALSE(F->DisbsBtn()->isEnabled());
        EXPECT_EQ(F->DisbsLabel()->text(), QStringLiteral("--.--"));
        EXPECT_TRUE(F->LimitPercentageBox()->text().isEmpty());
        EXPECT_TRUE(F->DamagesBox()->text().isEmpty());
        F->PercentageBox()->setText(QStringLiteral("12a"));
        F->OKBtn()->click();
        EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("That is not a valid amount"));
        EXPECT_TRUE(F->isVisible());
        // The same window takes a corrected value after the refusal. "25%" is accepted with its
        // sign and stored as 25.00 on both.
        F->PercentageBox()->setText(QStringLiteral("25%"));
        F->OKBtn()->click();
        EXPECT_FALSE(F->isVisible());
    }
    for (TkrObj* O : Two)
        EXPECT_EQ(static_cast<TSuccessFee*>(O)->PercentageStr(), QStringLiteral("25.00"));
    // The same editor on one of the two objects: now the button is enabled and the label shows
    // that object's own total.
    TEditSuccessFeeWindow One;
    One.SetObList({Two[0]});
    One.show();
    EXPECT_TRUE(One.DisbsBtn()->isEnabled());
    EXPECT_EQ(One.DisbsLabel()->text(), static_cast<TSuccessFee*>(Two[0])->TotalDisbsStr());
}
