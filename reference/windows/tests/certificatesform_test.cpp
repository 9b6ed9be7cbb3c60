// The certificates window driven offscreen over a small presets store: the
// selections after each change, the exact-name lookups, the questions and
// messages, the keys by the focused list, the pick lists told of a new
// group, and the memo's text kept by the certificate it showed.

#include "reference/windows/certificatesform.h"
#include "reference/windows/tests/presetsfixture.h"

#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "windows/base/certificategroupsevent.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace {

// A window of another kind that counts the events it gets.
class TPickListWindow final : public TkrForm
{
public:
    // The type is fixed at construction because it decides whether the certificates window sends
    // this one its event. One test below builds two windows of types that are told and one of a
    // type that is not.
    explicit TPickListWindow(TkrWindowType Type) { SetWindowType(Type); }
    int Told = 0;

protected:
    bool event(QEvent* Event) override
    {
        // Returning true marks the event as handled and keeps it from the base class. Other events
        // go on to TkrForm, so only this one kind is counted.
        if (Event->type() == TkrCertificateGroupsChangedEvent::Type()) {
            ++Told;
            return true;
        }
        return TkrForm::event(Event);
    }
};

// Each test starts from the certificates Alpha, Beta and Gamma and from two groups: First refers
// to Alpha, Beta and alpha, Second to Alpha alone. The row numbers in the tests count from 0 in
// these lists, so a change to the store here shifts what they expect.
class CertificatesWindow : public PresetsWindowTest
{
public:
    void SetUp() override
    {
        PresetsWindowTest::SetUp();
        // Both lists are emptied first, so the rows and counts tested come from the loops below
        // and not from anything the base fixture put in the store.
        Presets.Certificates().Clear();
        Presets.CertificateGroups().Clear();
        for (const char* Name : {"Alpha", "Beta", "Gamma"}) {
            auto* C = Presets.Certificates().AddNew();
            C->SetDescription(QString::fromLatin1(Name));
            C->SetValue(QStringLiteral("text of ") + QString::fromLatin1(Name));
        }
        for (const char* Name : {"First", "Second"})
            Presets.CertificateGroups().AddNew()->SetDescription(QString::fromLatin1(Name));
        auto& Refs = Presets.CertificateGroups().Items(0)->CertList();
        // The lower-case "alpha" equals no certificate name exactly but does match Alpha without
        // regard to case, which lets the tests tell the two kinds of lookup apart.
        for (const char* Name : {"Alpha", "Beta", "alpha"})
            Refs.AddNew()->SetDescription(QString::fromLatin1(Name));
        Presets.CertificateGroups().Items(1)->CertList().AddNew()->SetDescription(QStringLiteral("Alpha"));
        // Registration has to come before ShowCertificates. Form is still null here and holds the
        // window only after that call, which is checked before Form is used.
        RegisterCertificatesWindow(H, Form);
        H.ShowCertificates();
        ASSERT_NE(Form, nullptr);
        // Runs the event loop until the window is visible, since showing it may depend on events
        // still waiting.
        QTRY_VERIFY(Form->isVisible());
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, because it works on the presets
        // held there. After the test that closes the window Form is already null, and deleting
        // null does nothing.
        delete Form;
        PresetsWindowTest::TearDown();
    }

    QStringList Rows(QListWidget* Box) const
    {
        QStringList Out;
        for (int i = 0; i < Box->count(); ++i)
            Out << Box->item(i)->text();
        return Out;
    }
    // Goes by the selection and not by the current row, since a Qt list can keep a current row
    // while nothing is selected. An empty selection gives -1.
    static int Selected(QListWidget* Box)
    {
        const auto Items = Box->selectedItems();
        return Items.isEmpty() ? -1 : Box->row(Items.first());
    }
    // Setting a row from code emits no click, so the click handler that belongs to the list is
    // called directly. Row must exist in the list, as its item is used unchecked.
    void Pick(QListWidget* Box, int Row)
    {
        // The two certificate lists are entered before their row changes, in the order a real
        // click would give; the group list has no such step.
        if (Box != Form->CertGroupsBox())
            Form->LBoxEnter(Box);
        Box->setCurrentRow(Row);
        // setCurrentRow changes nothing when Row is already current, even if its selection was
        // cleared, so the item is also selected by hand.
        Box->item(Row)->setSelected(true);
        if (Box == Form->CertGroupsBox())
            Form->CertGroupsBoxClick();
        else if (Box == Form->CertsInGroupBox())
            Form->CertsInGroupBoxClick();
        else
            Form->AvailableCertsBoxClick();
    }
    // The focus is set first because the form chooses the action by the focused list. Ctrl and
    // Shift are passed as held for each key, and the result is false when the form leaves the key
    // to go on.
    bool Key(QListWidget* Focus, int Key)
    {
        Focus->setFocus();
        int K = Key;
        return Form->FormShortCut(K, kr::ssCtrl | kr::ssShift);
    }
    // Reads the names from the store and not from the list widget, so the tests check what was
    // saved as well as what is shown.
    QStringList GroupRefs(int Group) const
    {
        QStringList Out;
        for (const TCertificateGrouping& R : Presets.CertificateGroups().Items(Group)->CertList())
            Out << R.Description();
        return Out;
    }

    TCertificatesForm* Form = nullptr;
};

TEST_F(CertificatesWindow, OpensOnTheFirstGroupWithNoListEntered)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Certificates"));
    EXPECT_GE(Form->minimumWidth(), 971);
    EXPECT_GE(Form->minimumHeight(), 550);
    EXPECT_EQ(Rows(Form->CertGroupsBox()), (QStringList{"First", "Second"}));
    // The group is selected but no certificate list has been entered, so the memo below is empty
    // and the flags box is off even though the group has references.
    EXPECT_EQ(Selected(Form->CertGroupsBox()), 0);
    EXPECT_EQ(Rows(Form->CertsInGroupBox()), (QStringList{"Alpha", "Beta", "alpha"}));
    EXPECT_EQ(Rows(Form->AvailableCertsBox()), (QStringList{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(Form->EditCertBox()->toPlainText().isEmpty());
    EXPECT_FALSE(Form->JoinBox()->isEnabled());
    // A second opening brings the same window forward.
    TCertificatesForm* First = Form;
    H.ShowCertificates();
    EXPECT_EQ(Form, First);
}

TEST_F(CertificatesWindow, TheShownCertificateIsFoundByItsExactName)
{
    struct Case
    {
        int Row;
        const char* Text;
        bool BoxesOn;
    };
    // "alpha" differs from "Alpha" only in capitals: no text here.
    for (const Case& C : {Case{0, "text of Alpha", true}, Case{1, "text of Beta", true}, Case{2, "", true}}) {
        SCOPED_TRACE(C.Row);
        Pick(Form->CertsInGroupBox(), C.Row);
        EXPECT_EQ(Form->EditCertBox()->toPlainText(), QString::fromLatin1(C.Text));
        // An empty expected text stands for a name with no exact match, and then the box must be
        // off: rows 0 and 1 turn it on, row 2 turns it off.
        EXPECT_EQ(Form->JoinBox()->isEnabled(), C.Text[0] != 0);
    }
    // The templates still find it, without regard to case.
    EXPECT_EQ(Presets.CertificateGroups().Items(0)->CertList().Items(2)->CertificateText(), QStringLiteral("text of Alpha"));
    // The available list: the boxes are off and the other list loses its row.
    Pick(Form->AvailableCertsBox(), 2);
    EXPECT_EQ(Form->EditCertBox()->toPlainText(), QStringLiteral("text of Gamma"));
    EXPECT_FALSE(Form->JoinBox()->isEnabled());
    EXPECT_EQ(Selected(Form->CertsInGroupBox()), -1);
}

TEST_F(CertificatesWindow, TheFlagsBoxesWriteTheSelectedReference)
{
    // A reference has to be picked before the clicks, since the boxes are off until then and a
    // disabled box ignores the mouse.
    Pick(Form->CertsInGroupBox(), 1);
    QTest::mouseClick(Form->JoinBox(), Qt::LeftButton);
    QTest::mouseClick(Form->CheckBoxBox(), Qt::LeftButton);
    const TCertificateGrouping* Ref = Presets.CertificateGroups().Items(0)->CertList().Items(1);
    // A checked JoinBox is stored as cjOr and a clear one stands for cjAnd. The third flag was not
    // clicked and must stay false.
    EXPECT_EQ(Ref->Join(), cjOr);
    EXPECT_TRUE(Ref->CheckBox());
    EXPECT_FALSE(Ref->PostAssessment());
    // Filling the boxes for another reference writes nothing.
    Pick(Form->CertsInGroupBox(), 0);
    // The box goes from checked for row 1 to clear for row 0, so it follows the reference picked
    // and does not carry the old state over.
    EXPECT_EQ(Presets.CertificateGroups().Items(0)->CertList().Items(0)->Join(), cjAnd);
    EXPECT_FALSE(Form->JoinBox()->isChecked());
}

TEST_F(CertificatesWindow, RemovingTheLastReferenceSelectsTheNewLast)
{
    // Row 2 is the last of three. Once it is gone the last index is 1, so the selection must step
    // back to Beta and the memo with it.
    Pick(Form->CertsInGroupBox(), 2);
    QTest::mouseClick(Form->Button("DeleteCertInGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(GroupRefs(0), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(Selected(Form->CertsInGroupBox()), 1);
    EXPECT_EQ(Form->EditCertBox()->toPlainText(), QStringLiteral("text of Beta"));
    // From the top, the one that moved up is selected.
    Pick(Form->CertsInGroupBox(), 0);
    QTest::mouseClick(Form->Button("DeleteCertInGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(GroupRefs(0), QStringList{"Beta"});
    EXPECT_EQ(Selected(Form->CertsInGroupBox()), 0);
}

TEST_F(CertificatesWindow, DeletingACertificateAsksThenRemovesExactReferencesEverywhere)
{
    Pick(Form->AvailableCertsBox(), 0);
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    Prompts.Script({TPromptAnswer::No});
    QTest::mouseClick(Form->Button("DeleteCertbtn"), Qt::LeftButton);
    // Stops the test here if no question came, since the next check reads the first entry.
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0],
              QStringLiteral("If you delete this certificate its reference will also be removed from any Certificate "
                             "groups that use it. Do you want to continue?"));
    EXPECT_EQ(Presets.Certificates().Count(), 3);
    Prompts.Script({TPromptAnswer::Yes});
    QTest::mouseClick(Form->Button("DeleteCertbtn"), Qt::LeftButton);
    EXPECT_EQ(Rows(Form->AvailableCertsBox()), (QStringList{"Beta", "Gamma"}));
    EXPECT_EQ(Selected(Form->AvailableCertsBox()), 0);
    // Only the exact name is removed: First keeps "alpha", while Second loses its one reference
    // and stays as an empty group.
    EXPECT_EQ(GroupRefs(0), (QStringList{"Beta", "alpha"}));
    EXPECT_TRUE(GroupRefs(1).isEmpty());
}

TEST_F(CertificatesWindow, NewCertificatesAskAgainForATakenNameAndInsertAtTheSelection)
{
    Pick(Form->AvailableCertsBox(), 1);
    // "BETA" is refused because names are compared without regard to case, so the second name in
    // the queue answers the repeated question.
    Dialogs.Names = {QStringLiteral("BETA"), QStringLiteral("Delta")};
    QTest::mouseClick(Form->Button("InsertCertBtn"), Qt::LeftButton);
    EXPECT_EQ(Dialogs.Prompts, (QStringList{"New Certificate|Enter a name for the new certificate",
                                            "New Certificate|That name already exists. Please choose another."}));
    EXPECT_EQ(Rows(Form->AvailableCertsBox()), (QStringList{"Alpha", "Delta", "Beta", "Gamma"}));
    // Delta takes row 1, the row selected before, and Beta moves down to row 2.
    EXPECT_EQ(Selected(Form->AvailableCertsBox()), 1);
    EXPECT_TRUE(Presets.Certificates().Items(1)->Value().isEmpty());
    // Cancel adds nothing; "Add" appends.
    Dialogs.Names = {std::nullopt};
    QTest::mouseClick(Form->Button("NewCertBtn"), Qt::LeftButton);
    EXPECT_EQ(Presets.Certificates().Count(), 4);
    Dialogs.Names = {QStringLiteral("Omega")};
    QTest::mouseClick(Form->Button("NewCertBtn"), Qt::LeftButton);
    EXPECT_EQ(Rows(Form->AvailableCertsBox()).last(), QStringLiteral("Omega"));
    // Four certificates were there, so the appended one is at row 4.
    EXPECT_EQ(Selected(Form->AvailableCertsBox()), 4);
}

TEST_F(CertificatesWindow, GroupsRefuseADuplicateOnCreationButARenameIsTakenAsTyped)
{
    // "second" clashes with "Second" in spite of the capital. Unlike a certificate, a group is
    // refused with a message and the name is not asked for again.
    Dialogs.Names = {QStringLiteral("second")};
    QTest::mouseClick(Form->Button("NewCertGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(Prompts.Messages, QStringList{"Sorry, a certificate group of that name already exists."});
    EXPECT_EQ(Presets.CertificateGroups().Count(), 2);

    // A rename to another group's name is accepted.
    Dialogs.Names = {QStringLiteral("Second")};
    QTest::mouseClick(Form->Button("EditCertGroupBtn"), Qt::LeftButton);
    // The rename dialog is offered the group's present name as its starting text.
    EXPECT_EQ(Dialogs.Proposed.last(), QStringLiteral("First"));
    EXPECT_EQ(Rows(Form->CertGroupsBox()), (QStringList{"Second", "Second"}));
    EXPECT_EQ(Selected(Form->CertGroupsBox()), 0);

    // Append selects the new last group; insert goes before the selection
    // and the first group stays selected.
    Dialogs.Names = {QStringLiteral("Third")};
    QTest::mouseClick(Form->Button("NewCertGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(Selected(Form->CertGroupsBox()), 2);
    EXPECT_TRUE(Rows(Form->CertsInGroupBox()).isEmpty());
    // With row 1 selected, the new group takes row 1 and the old one moves to row 2.
    Pick(Form->CertGroupsBox(), 1);
    Dialogs.Names = {QStringLiteral("Inserted")};
    QTest::mouseClick(Form->Button("InsertCertGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(Rows(Form->CertGroupsBox()), (QStringList{"Second", "Inserted", "Second", "Third"}));
    EXPECT_EQ(Selected(Form->CertGroupsBox()), 0);
}

TEST_F(CertificatesWindow, AddingTheSameCertificateTwiceGivesTwoReferences)
{
    Pick(Form->CertGroupsBox(), 1);
    for (int i = 0; i < 2; ++i) {
        // The row is picked again on each pass, because adding moves the selection to the group's
        // own list and leaves this list with none.
        Pick(Form->AvailableCertsBox(), 2);
        QTest::mouseClick(Form->AddCertToGroupBtn(), Qt::LeftButton);
    }
    EXPECT_EQ(GroupRefs(1), (QStringList{"Alpha", "Gamma", "Gamma"}));
    EXPECT_EQ(Form->LastCertBox(), Form->CertsInGroupBox());
    // Second held Alpha at row 0, so the two added references are rows 1 and 2 and the latest is
    // selected.
    EXPECT_EQ(Selected(Form->CertsInGroupBox()), 2);
    EXPECT_EQ(Selected(Form->AvailableCertsBox()), -1);
    const TCertificateGrouping* Added = Presets.CertificateGroups().Items(1)->CertList().Items(2);
    EXPECT_EQ(Added->Join(), cjAnd);
    EXPECT_FALSE(Added->PostAssessment());
    EXPECT_FALSE(Added->CheckBox());
}

TEST_F(CertificatesWindow, MovesKeepTheMovedRowSelected)
{
    Pick(Form->AvailableCertsBox(), 0);
    QTest::mouseClick(Form->Button("MoveDownCertBtn"), Qt::LeftButton);
    EXPECT_EQ(Rows(Form->AvailableCertsBox()), (QStringList{"Beta", "Alpha", "Gamma"}));
    EXPECT_EQ(Selected(Form->AvailableCertsBox()), 1);
    QTest::mouseClick(Form->Button("MoveUpCertBtn"), Qt::LeftButton);
    // The first click brings Alpha back to row 0. The second finds it at the top and must leave
    // the order alone, not wrap round to the end.
    QTest::mouseClick(Form->Button("MoveUpCertBtn"), Qt::LeftButton);
    EXPECT_EQ(Rows(Form->AvailableCertsBox()), (QStringList{"Alpha", "Beta", "Gamma"}));
    Pick(Form->CertGroupsBox(), 0);
    QTest::mouseClick(Form->Button("MoveDownCertGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(Rows(Form->CertGroupsBox()), (QStringList{"Second", "First"}));
    EXPECT_EQ(Selected(Form->CertGroupsBox()), 1);
    Pick(Form->CertsInGroupBox(), 0);
    QTest::mouseClick(Form->Button("MoveDownCertInGroupBtn"), Qt::LeftButton);
    // First is now group 1 and still selected, so the move within the group changes the references
    // at that index.
    EXPECT_EQ(GroupRefs(1), (QStringList{"Beta", "Alpha", "alpha"}));
    EXPECT_EQ(Selected(Form->CertsInGroupBox()), 1);
    // A group is deleted at once, without a question.
    QTest::mouseClick(Form->Button("DeleteCertGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(Rows(Form->CertGroupsBox()), QStringList{"Second"});
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(CertificatesWindow, KeysActByTheFocusedList)
{
    // E renames only from the group list.
    Dialogs.Names = {QStringLiteral("Renamed")};
    // The refused key must not open the dialog, so "Renamed" is still queued and is used by the
    // next E.
    EXPECT_FALSE(Key(Form->CertsInGroupBox(), 'E'));
    EXPECT_TRUE(Dialogs.Prompts.isEmpty());
    EXPECT_TRUE(Key(Form->CertGroupsBox(), 'E'));
    EXPECT_EQ(Presets.CertificateGroups().Items(0)->Description(), QStringLiteral("Renamed"));
    // N in the in-group list adds nothing here and goes on.
    Dialogs.Names = {QStringLiteral("Never")};
    EXPECT_FALSE(Key(Form->CertsInGroupBox(), 'N'));
    EXPECT_EQ(Presets.Certificates().Count(), 3);
    EXPECT_EQ(Presets.CertificateGroups().Count(), 2);
    // N in the available list asks for a certificate.
    EXPECT_TRUE(Key(Form->AvailableCertsBox(), 'N'));
    EXPECT_EQ(Presets.Certificates().Count(), 4);
    // Down in the in-group list moves the reference.
    Pick(Form->CertsInGroupBox(), 0);
    EXPECT_TRUE(Key(Form->CertsInGroupBox(), kr::vkDown));
    EXPECT_EQ(GroupRefs(0), (QStringList{"Beta", "Alpha", "alpha"}));
}

TEST_F(CertificatesWindow, ANewGroupIsSentToTheOpenPickListWindowsOnce)
{
    // The three windows must exist before the click, since the event goes to the windows open at
    // that moment.
    TPickListWindow Sections(wtBillSections);
    TPickListWindow EBill(wtJBillSettings);
    TPickListWindow Other(wtRates);
    Dialogs.Names = {QStringLiteral("Third")};
    QTest::mouseClick(Form->Button("NewCertGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(Sections.Told, 1);
    EXPECT_EQ(EBill.Told, 1);
    EXPECT_EQ(Other.Told, 0);
    // A rename is not sent.
    Dialogs.Names = {QStringLiteral("Fourth")};
    QTest::mouseClick(Form->Button("EditCertGroupBtn"), Qt::LeftButton);
    EXPECT_EQ(Sections.Told, 1);
}

TEST_F(CertificatesWindow, AMemoEditIsKeptByTheCertificateItShowed)
{
    Pick(Form->AvailableCertsBox(), 0);
    // The cursor goes to the end first; otherwise the typed text would land at the start of the
    // memo.
    Form->EditCertBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Form->EditCertBox(), QStringLiteral(" changed"));
    // Choosing another certificate first stores the text into the first.
    Pick(Form->AvailableCertsBox(), 1);
    EXPECT_EQ(Presets.Certificates().Items(0)->Value(), QStringLiteral("text of Alpha changed"));
    EXPECT_EQ(Presets.Certificates().Items(1)->Value(), QStringLiteral("text of Beta"));
    EXPECT_EQ(Form->EditCertBox()->toPlainText(), QStringLiteral("text of Beta"));
    // Typing then closing at once keeps the text too.
    Form->EditCertBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Form->EditCertBox(), QStringLiteral("!"));
    Form->close();
    EXPECT_EQ(Presets.Certificates().Items(1)->Value(), QStringLiteral("text of Beta!"));
    // The closed window is deleted later, by a posted event. Sending those events here stands in
    // for the return to the event loop, and Form is then null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Form, nullptr);
}

} // namespace
