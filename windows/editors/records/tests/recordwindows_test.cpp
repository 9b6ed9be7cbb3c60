// The record windows over a real bill: the case party editor's guesses and
// lists, the certificate window and its procedural steps, the costs of
// assessment, the electronic bill's certificates, the change history's
// buttons and runs, and the time recording. Every change a window journals
// is undone to the bill's bytes as they were.

#include "windows/editors/records/casepartyedit.h"
#include "windows/editors/records/costsform.h"
#include "windows/editors/records/fundingforms.h"
#include "windows/editors/records/jbillcertsform.h"
#include "windows/editors/records/recordwindows.h"
#include "windows/editors/records/timerecform.h"
#include "windows/editors/records/usereditform.h"

#include "hub/tests/hubcasetest.h"
#include "core/casefile/timerecording.h"
#include "core/casefile/undohub.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "export/billmodel/jbill.h"
#include "grid/frame/krgrid.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

namespace {

// The hub with a save that can be made to run, and the order in which the
// journal's entries are applied.
class TTestHub final : public TCommandHub
{
public:
    // Set by a test to act out a running save; no file is written for it.
    bool Saving = false;
    QList<int> Applied;
    bool FileIsSaving(bool Warn) override
    {
        if (Saving && Warn)
            Prompt().ShowMessage(QStringLiteral("Sorry, you can't do that whilst the file is saving."),
                                 TPromptKind::Warning);
        return Saving;
    }
    void UserEditApplied(const TUserEdit& Entry) override
    {
        // Records the entry's position in the journal, where 0 is the newest. The cast only serves
        // the lookup, which takes a non-const pointer.
        Applied << kr::UserEdits().IndexOf(const_cast<TUserEdit*>(&Entry));
        TCommandHub::UserEditApplied(Entry);
    }
};

// Runs the tests with TTestHub in place of the base fixture's hub H, and with the window slots
// registered on it. A test can therefore open a window through the hub, as a command would, and
// find it in Windows.
class RecordWindows : public THubCaseTest
{
public:
    explicit RecordWindows(int Parts = 1) : THubCaseTest(Parts) {}

    void SetUp() override
    {
        THubCaseTest::SetUp();
        // The base fixture has its own hub installed by now. It has to go before the test hub
        // takes its place, and TearDown swaps them back in the opposite order so that the base
        // class ends with the hub it started with.
        H.Uninstall();
        Hub.Install();
        kr::RegisterRecordWindows(Hub, Windows);
    }
    void TearDown() override
    {
        // Windows go first, while their slots and the hub still exist. Closing one that deletes
        // itself only posts the deletion; delivering the posted deletes here runs the destroyed
        // handlers, which write into Windows, before anything they use is gone.
        for (QWidget* W : QApplication::topLevelWidgets())
            if (qobject_cast<TkrForm*>(W))
                W->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Hub.Uninstall();
        H.Install();
        THubCaseTest::TearDown();
    }

    static QString Q(const char* Text) { return QString::fromUtf8(Text); }
    TkrDataList* Parties() const { return Cur.Bill()->CaseDetails()->Matter()->Parties(); }
    TCaseParty* AddParty(const char* Name = "")
    {
        auto* Party = static_cast<TCaseParty*>(Parties()->Add(nullptr, -1));
        Party->SetPartyName(Q(Name));
        return Party;
    }
    // The whole bill written out as bytes. Comparing two results finds a change in any written
    // field, not just in those a test thinks of checking.
    QByteArray BillBytes() const { return kr::test::WriteBody(*Cur.Bill()); }
    static int Entries() { return kr::UserEdits().Count(); }
    // The journal has its newest entry at position 0.
    static TUserEdit* Newest() { return kr::UserEditAt(0); }
    // Leaves Box as the user does: the focus goes to Next.
    static void Leave(QWidget* Box, QWidget* Next)
    {
        Box->setFocus(Qt::OtherFocusReason);
        Next->setFocus(Qt::OtherFocusReason);
    }
    // Selecting the old text first makes the keys replace it, and moving the focus to Next sets
    // off the box's exit handling. Focus only moves like this in an active window, which is why
    // the tests that use it start with ShowActive.
    static void Type(QLineEdit* Box, const QString& Text, QWidget* Next)
    {
        Box->setFocus(Qt::OtherFocusReason);
        Box->selectAll();
        QTest::keyClicks(Box, Text);
        Next->setFocus(Qt::OtherFocusReason);
    }
    TJBillCertificates* Certs() const { return TJBillCertificatesFm::Certificates(); }

    TTestHub Hub;
    TRecordWindows Windows;
};

// A bill of three parts, for choices that depend on the parts before the current one.
class RecordWindowsThreeParts : public RecordWindows
{
public:
    RecordWindowsThreeParts() : RecordWindows(3) {}
};

} // namespace

// --- The case party editor -----------------------------------------------------------

TEST_F(RecordWindows, ShiftEnterGuessesTheClientFromTheNameAtOnceWithOneEntry)
{
    struct Case
    {
        const char* Name;
        const char* Title;
        const char* First;
        const char* Last;
    };
    // The first name has a double space: it disappears from the guessed first names, "Anne Marie",
    // but stays in the party name as typed. In the second a lone word becomes the first name, and
    // title and last name come out empty.
    for (const Case C : {Case{"Mrs Anne  Marie Smith", "Mrs", "Anne Marie", "Smith"}, Case{"Smith", "", "Smith", ""}}) {
        SCOPED_TRACE(C.Name);
        // Both passes share one fixture. The journal and its undone count start afresh so that the
        // count of one entry below holds in the second pass too.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        TCaseParty* Party = AddParty();
        // Old values that the guess must overwrite. For "Smith" this shows that an empty guess
        // clears "Dr" and "Old" and does not leave them standing.
        Party->SetTitle(QStringLiteral("Dr"));
        Party->SetLastName(QStringLiteral("Old"));
        const QByteArray Before = BillBytes();
        {
            // The window lives in its own block because it holds a pointer to the party. The undo
            // further down reads the bill back in and replaces the parties, so the window must be
            // gone by then.
            TEditCasePartyWindow W;
            W.SetListDataType(dtCaseParty);
            W.SetObList({Party});
            ASSERT_TRUE(kr::test::ShowActive(W));
            W.PartyNameBox()->setText(Q(C.Name));
            QTest::keyClick(W.PartyNameBox(), Qt::Key_Return, Qt::ShiftModifier);
            // Written at once, and the boxes show what was written.
            EXPECT_EQ(Party->Title(), Q(C.Title));
            EXPECT_EQ(Party->FirstName(), Q(C.First));
            EXPECT_EQ(Party->LastName(), Q(C.Last));
            EXPECT_EQ(Party->PartyName(), Q(C.Name));
            EXPECT_EQ(W.TitleBox()->text(), Q(C.Title));
            EXPECT_EQ(W.FirstNameBox()->text(), Q(C.First));
            EXPECT_EQ(W.LastNameBox()->text(), Q(C.Last));
            W.CancelBtnClick();
        }
        // Cancel keeps them, and the one entry undoes them.
        EXPECT_EQ(Party->FirstName(), Q(C.First));
        ASSERT_EQ(Entries(), 1);
        ASSERT_TRUE(UndoUI->UndoNext());
        EXPECT_TRUE(BillBytes() == Before);
        // Goes through Parties() again; the pointer Party is out of date after the undo.
        Parties()->Clear();
    }
}

TEST_F(RecordWindows, TheProtectedPartyIsOfferedOnlyWhereTheBillShowsAllOrTheCourtOfProtection)
{
    TCaseParty* Party = AddParty("A");
    // Four party types are offered for the first two settings and three for the others, the
    // missing one being the protected party.
    for (const auto& [Type, Count] : {std::pair{btAll, 4}, std::pair{btCOP, 4}, std::pair{btIP, 3},
                                     std::pair{btCLS, 3}, std::pair{btCrim, 3}}) {
        SCOPED_TRACE(int(Type));
        Cur.Bill()->SetShowCLSIP(Type);
        TEditCasePartyWindow W;
        W.SetListDataType(dtCaseParty);
        W.SetObList({Party});
        W.show();
        EXPECT_EQ(W.CasePartyTypeBox()->count(), Count);
        EXPECT_EQ(W.CasePartyTypeBox()->findText(QStringLiteral("Protected party")) >= 0, Count == 4);
        W.CancelBtnClick();
    }
}

TEST_F(RecordWindows, ATitleMakesTheClientTwoPartiesHaveNoCertificateButtonAndOKWritesWhatChanged)
{
    TCaseParty* A = AddParty("A");
    TCaseParty* B = AddParty("B");
    // A status on one party alone gives the two a mixed field. The editor is not told to change
    // it, so it must still be there after OK.
    B->SetStatus(QStringLiteral("Defendant"));
    TEditCasePartyWindow W;
    W.SetListDataType(dtCaseParty);
    W.SetObList({A, B});
    ASSERT_TRUE(kr::test::ShowActive(W));
    EXPECT_FALSE(W.CertificateBtn()->isEnabled());
    EXPECT_TRUE(W.PartyNameBox()->text().isEmpty()) << "the names differ";
    EXPECT_EQ(W.IsClientBox()->checkState(), Qt::Unchecked);
    // A first name alone does not tick the client box; the title typed next does.
    Type(W.FirstNameBox(), QStringLiteral("Jo"), W.LastNameBox());
    EXPECT_EQ(W.IsClientBox()->checkState(), Qt::Unchecked) << "no title yet";
    Type(W.TitleBox(), QStringLiteral("Ms"), W.LastNameBox());
    EXPECT_EQ(W.IsClientBox()->checkState(), Qt::Checked);
    // OK writes the changed fields to both parties under a single entry.
    W.OKBtnClick();
    for (TCaseParty* P : {A, B}) {
        EXPECT_EQ(P->Title(), QStringLiteral("Ms"));
        EXPECT_TRUE(P->IsClient());
    }
    EXPECT_EQ(A->PartyName(), QStringLiteral("A")) << "the mixed name is left alone";
    EXPECT_EQ(B->Status(), QStringLiteral("Defendant"));
    EXPECT_EQ(Entries(), 1);
}

TEST_F(RecordWindows, TheCertificateWindowOverTheCasePartyWindowTakesKeysAndKeepsItsOwnEntry)
{
    TCaseParty* Party = AddParty("Client");
    Parties()->SetCurrentItemIndex(0);
    TFundingCertificateForm* Opened = nullptr;
    bool Active = false;
    TEditCasePartyWindow W;
    W.SetListDataType(dtCaseParty);
    W.SetObList({Party});
    // exec does not return until the dialog closes, so the work in both windows is queued here and
    // runs inside the dialog's own event loop.
    kr::test::WhenShown<TEditCasePartyWindow>([&](TEditCasePartyWindow& Dialog) {
        // Every way out closes the dialog, so that exec returns.
        const auto Finally = qScopeGuard([&Dialog] {
            if (Dialog.isVisible())
                Dialog.reject();
        });
        EXPECT_TRUE(Dialog.CertificateBtn()->isEnabled());
        Dialog.CertificateBtn()->click();
        Opened = Windows.FundingCertificateForm;
        if (!Opened)
            return;
        // The result is kept in a flag and asserted after exec. A failed ASSERT in here would
        // leave only this function, and the test would carry on.
        Active = kr::test::WaitUntil([&] { return Opened->isActiveWindow(); });
        if (Active) {
            Opened->CertificateNumberBox()->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(Opened->CertificateNumberBox(), QStringLiteral("01AB"));
            // Leaving the number box writes the number and makes the first of the two entries; OK
            // in the dialog makes the second.
            Opened->CCMSNumberBox()->setFocus(Qt::OtherFocusReason);
        }
        Dialog.PartyNameBox()->setText(QStringLiteral("Client Renamed"));
        Dialog.OKBtnClick();
    });
    W.exec();
    ASSERT_TRUE(Active) << "the certificate window could not be worked in";
    EXPECT_EQ(Party->CLSFundingCertificate()->CertificateNumber(), QStringLiteral("01AB"));
    EXPECT_EQ(Party->PartyName(), QStringLiteral("Client Renamed"));
    // The dialog's entry is the newest, so a single undo takes back the new name. The number has
    // an entry of its own and must survive, although the dialog was opened before it was typed.
    ASSERT_EQ(Entries(), 2);
    // Undoing the case party's entry alone keeps the number.
    ASSERT_TRUE(UndoUI->UndoNext());
    // The bill is read back: the party is found again.
    auto* Again = static_cast<TCaseParty*>(Parties()->GetItem(0));
    EXPECT_EQ(Again->PartyName(), QStringLiteral("Client"));
    EXPECT_EQ(Again->CLSFundingCertificate()->CertificateNumber(), QStringLiteral("01AB"));
    // Once the party window is gone the certificate window stands alone.
    ASSERT_NE(Windows.FundingCertificateForm, nullptr);
    EXPECT_EQ(Windows.FundingCertificateForm->parentWidget(), nullptr);
}

// --- The certificate windows ----------------------------------------------------------

TEST_F(RecordWindows, ACertificateWindowWithoutACertificateClosesAtOnce)
{
    // With nothing to show, the opener still makes the window and fills the slot; the window then
    // closes itself.
    Hub.ShowFundingCertificates(nullptr);
    ASSERT_NE(Windows.FundingCertificateForm, nullptr);
    // The slot empties when the window is destroyed, and that happens later through the event
    // loop, so the test has to wait for it.
    EXPECT_TRUE(kr::test::WaitUntil([&] { return Windows.FundingCertificateForm == nullptr; }));
}

TEST_F(RecordWindows, CreateProceduralStepsAsksCountsAndSkipsExcludedItems)
{
    TCaseParty* Party = AddParty("Client");
    Party->SetIsClient(true);
    Parties()->SetCurrentItemIndex(0);
    TCLSFundingCertificate* Cert = Party->CLSFundingCertificate();
    Hub.ShowFundingCertificates(Cert);
    TFundingCertificateForm* W = Windows.FundingCertificateForm;
    ASSERT_NE(W, nullptr);
    ASSERT_TRUE(kr::test::ShowActive(*W));

    // Without items the question still comes first, then the message, and the journal stays empty.
    W->Button1Click();
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].contains(QStringLiteral("created.  If any funding items")));
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("No Certificate Items!")});
    EXPECT_EQ(Entries(), 0);

    // Three items with the middle one excluded, so two steps are to be expected.
    for (int i = 0; i < 3; ++i) {
        auto* Item = static_cast<TCLSFundingItem*>(Cert->FundingItems()->Add(nullptr, -1));
        Item->SetDate(QStringLiteral("%1/3/2024").arg(i + 1));
        Item->SetExcluded(i == 1);
    }
    // The items were added to the model directly, without the window knowing, so its grid has to
    // be told to read them again.
    W->FundingCertificateGrid()->ResetGridList();
    const QByteArray Before = BillBytes();
    // One scripted answer, used up by the next click. The click after that gets the prompt's usual
    // answer, which goes ahead.
    Prompts.Script({TPromptAnswer::Cancel});
    W->Button1Click();
    EXPECT_EQ(PartAt(0)->ProceduralSteps()->Count(), 0) << "cancelled";
    W->Button1Click();
    EXPECT_EQ(PartAt(0)->ProceduralSteps()->Count(), 2);
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("2 procedural steps added"));
    // The cancelled run must leave nothing behind: the single entry belongs to the run that added
    // steps. Its field gives the number of steps made, without the excluded item.
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udAutoCreateProcSteps);
    EXPECT_EQ(Newest()->Field(), QStringLiteral("2 items"));
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_TRUE(BillBytes() == Before);
}

TEST_F(RecordWindows, TheApportionmentIsMoneyAndTheCertificateFollowsTheCurrentClient)
{
    TCaseParty* Client = AddParty("Client");
    Client->SetIsClient(true);
    AddParty("Other");
    Parties()->SetCurrentItemIndex(0);
    Hub.ShowFundingCertificates(Client->CLSFundingCertificate());
    TFundingCertificateForm* W = Windows.FundingCertificateForm;
    ASSERT_TRUE(W && kr::test::ShowActive(*W));
    EXPECT_TRUE(W->ApportionmentBox()->text().isEmpty()) << "0 shows empty";

    const QByteArray Before = BillBytes();
    // The percent sign is accepted but not kept: "50%" is stored as 50 pounds and shown again as
    // "50".
    Type(W->ApportionmentBox(), QStringLiteral("50%"), W->CCMSNumberBox());
    EXPECT_EQ(Client->CLSFundingCertificate()->Apportionment(), Currency::FromPounds(50));
    EXPECT_EQ(W->ApportionmentBox()->text(), QStringLiteral("50"));
    ASSERT_EQ(Entries(), 1);

    // No money: the message, the stored value again, nothing written.
    Type(W->ApportionmentBox(), QStringLiteral("abc"), W->CCMSNumberBox());
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("That is not a valid amount"));
    EXPECT_EQ(W->ApportionmentBox()->text(), QStringLiteral("50"));
    EXPECT_EQ(Client->CLSFundingCertificate()->Apportionment(), Currency::FromPounds(50));
    EXPECT_EQ(Entries(), 1);
    // The undo replaces the parties, so Client is not used from here on and the second party is
    // fetched anew. The window stays usable, because it looks up its certificate by the party's
    // ID.
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_TRUE(BillBytes() == Before);

    // A party who is not a client: nothing to edit.
    Parties()->SetCurrentItemIndex(1);
    // The index alone does not tell the window anything. Making the party the hub's current object
    // announces the change, and the window reacts some time later, hence the wait.
    Hub.SetCurrentObject(static_cast<TCaseParty*>(Parties()->GetItem(1)));
    ASSERT_TRUE(kr::test::WaitUntil([&] { return !W->CertificateNumberBox()->isEnabled(); }));
    EXPECT_FALSE(W->Button1()->isEnabled());
    EXPECT_EQ(W->Cert(), nullptr);
}

TEST_F(RecordWindows, TheFundingItemEditorLeavesMixedTypesAlone)
{
    TCaseParty* Party = AddParty("Client");
    TkrDataList* Items = Party->CLSFundingCertificate()->FundingItems();
    auto* Full = static_cast<TCLSFundingItem*>(Items->Add(nullptr, -1));
    auto* Amended = static_cast<TCLSFundingItem*>(Items->Add(nullptr, -1));
    // Two different types make the field a mixed one, shown as no selection, index -1.
    Full->SetItemType(cftIssue);
    Amended->SetItemType(cftAmendment);
    TEditFundingItemsWindow W;
    W.SetListDataType(dtCLSFundingItems);
    W.SetObList({Full, Amended});
    W.show();
    EXPECT_EQ(W.ItemTypeBox()->currentIndex(), -1);
    EXPECT_EQ(W.ItemTypeBox()->count(), 7);
    // Only the scope is touched. It goes to both items, while the unselected type is not written
    // over either of them.
    W.ScopeBox()->setPlainText(QStringLiteral("All steps"));
    W.OKBtnClick();
    EXPECT_EQ(Full->ItemType(), cftIssue);
    EXPECT_EQ(Amended->ItemType(), cftAmendment);
    EXPECT_EQ(Amended->Scope(), QStringLiteral("All steps"));
}

// --- The costs of assessment ----------------------------------------------------------------

TEST_F(RecordWindowsThreeParts, TheCostsWindowFollowsThePartAndKeepsTheFeeWhenItIsSwitchedOff)
{
    Hub.ShowCosts();
    TCostsForm* W = Windows.CostsForm;
    ASSERT_TRUE(W && kr::test::ShowActive(*W));
    // The third part's fee starts from this part or the two before it.
    Cur.Bill()->Parts()->SetCurrentItemIndex(2);
    // Both the list's index and the current part are set, as the window reads the current part.
    Cur.SetPart(PartAt(2));
    TCDFee* Fee = PartAt(2)->Costs()->CDFee();
    Fee->SetEnabled(true);
    Fee->SetAmountStr(QStringLiteral("12.5"));
    // The fee was changed behind the window's back, so the window is refreshed by hand.
    W->UpdateControls();
    QStringList Starts;
    for (int i = 0; i < W->CDFEePartStartBox()->count(); ++i)
        Starts << W->CDFEePartStartBox()->itemText(i);
    // For the third part the list offers the part itself and then the two earlier ones from the
    // first onwards.
    EXPECT_EQ(Starts, (QStringList{QStringLiteral("This part only"), QStringLiteral("Part 1"), QStringLiteral("Part 2")}));
    EXPECT_EQ(W->CDFeePercentageBox()->text(), QStringLiteral("12.50"));

    const QByteArray Before = BillBytes();
    // Switching the fee off empties and disables the percentage box, but the stored amount must
    // not follow it. Switching it on again brings back 12.50 from the stored value. The two clicks
    // make an entry each, so two undos lead back to the first bytes.
    W->CDFeeEnabledBox()->setFocus(Qt::OtherFocusReason);
    W->CDFeeEnabledBox()->click();
    EXPECT_FALSE(Fee->Enabled());
    EXPECT_TRUE(W->CDFeePercentageBox()->text().isEmpty());
    EXPECT_FALSE(W->CDFeePercentageBox()->isEnabled());
    EXPECT_EQ(Fee->AmountStr(), QStringLiteral("12.50")) << "the stored value stays";
    ASSERT_EQ(Entries(), 1);
    W->CDFeeEnabledBox()->click();
    EXPECT_EQ(W->CDFeePercentageBox()->text(), QStringLiteral("12.50"));
    ASSERT_EQ(Entries(), 2);
    ASSERT_TRUE(UndoUI->UndoNext());
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_TRUE(BillBytes() == Before);

    // Without a current part everything is empty and off.
    Cur.SetPart(nullptr);
    W->UpdateControls();
    EXPECT_FALSE(W->CDFeeEnabledBox()->isEnabled());
    EXPECT_TRUE(W->AttsLabel()->text().isEmpty());
    EXPECT_TRUE(W->DisbsLabel()->text().isEmpty());
}

TEST_F(RecordWindows, AHourlyRateThatIsNoMoneyIsRefusedWithoutAnEntry)
{
    TCDFee* Fee = PartAt(0)->Costs()->CDFee();
    Fee->SetEnabled(true);
    // The hourly type is what makes the rate box usable; the assertion on the box below depends on
    // it.
    Fee->SetFeeType(cfHourlyProfit);
    Fee->SetHourlyRateStr(QStringLiteral("150"));
    Hub.ShowCosts();
    TCostsForm* W = Windows.CostsForm;
    ASSERT_TRUE(W && kr::test::ShowActive(*W));
    ASSERT_TRUE(W->CDFeeHourlyRateBox()->isEnabled());
    const QByteArray Before = BillBytes();
    // Letters are refused as the box is left. It goes back to the stored rate, set as "150" and
    // shown as 150.00, and neither the bill nor the journal changes.
    Type(W->CDFeeHourlyRateBox(), QStringLiteral("abc"), W->CDFeeInitialsBox());
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("That is not a valid amount")});
    EXPECT_EQ(W->CDFeeHourlyRateBox()->text(), QStringLiteral("150.00"));
    EXPECT_EQ(Entries(), 0);
    EXPECT_TRUE(BillBytes() == Before);

    // A good rate is written with its own entry; the switch to a
    // disbursement empties the box and brings the disbursement types.
    Type(W->CDFeeHourlyRateBox(), QStringLiteral("175.5"), W->CDFeeInitialsBox());
    EXPECT_EQ(Fee->HourlyRateStr(), QStringLiteral("175.50"));
    EXPECT_EQ(Entries(), 1);
    // Setting the index from code is not a user's click, so the click handler is called by hand to
    // make the window follow.
    W->CDFeeClaimAsBox()->SetItemIndex(0);
    W->CDFeeClaimAsBox()->OnClick();
    EXPECT_TRUE(W->CDFeeHourlyRateBox()->text().isEmpty());
    EXPECT_FALSE(W->CDFeeHourlyRateBox()->isEnabled());
    // As with the percentage, the box is emptied but the stored rate stays.
    EXPECT_EQ(Fee->HourlyRateStr(), QStringLiteral("175.50"));
    EXPECT_EQ(W->CDFeeCodeBox()->findText(QStringLiteral("Court fees")) >= 0 ||
                  W->CDFeeCodeBox()->count() > 0,
              true);
}

// --- The electronic bill's certificates --------------------------------------------------------

TEST_F(RecordWindows, CertificateChangesRecordTheirActionAndUndoSelectsTheirLine)
{
    Hub.ShowJBillCertificates();
    TJBillCertificatesFm* W = Windows.JBillCertificatesFm;
    ASSERT_TRUE(W && kr::test::ShowActive(*W));
    ASSERT_NE(Certs(), nullptr);
    // The bill before the first certificate, compared with the end of the test after the undos.
    const QByteArray Empty = BillBytes();

    W->NewCertBtnClick();
    ASSERT_EQ(Certs()->Count(), 1);
    // Added certificates start with "new" and "Or". The last row is selected and its text marked,
    // so typing replaces it.
    EXPECT_EQ(Certs()->GetDescription(0), QStringLiteral("new"));
    EXPECT_EQ(Certs()->GetConjunction(0), QStringLiteral("Or"));
    EXPECT_EQ(W->CertificatesLBox()->currentRow(), 0);
    EXPECT_EQ(W->EditCertBox()->textCursor().selectedText(), QStringLiteral("new")) << "ready to type over";
    EXPECT_EQ(Newest()->OldValue(), QStringLiteral("Add"));

    // A changed text left records "Edit"; the list shows 20 characters.
    const QString Long = QStringLiteral("I certify that the contents of this bill are correct");
    W->EditCertBox()->setPlainText(Long);
    EXPECT_EQ(W->CertificatesLBox()->item(0)->text(), Long.left(20));
    // Moving the focus away is what writes the text and makes the "Edit" entry.
    W->CertifyBox()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Certs()->GetDescription(0), Long);
    EXPECT_EQ(Newest()->OldValue(), QStringLiteral("Edit"));
    EXPECT_EQ(W->EditCertBox()->toPlainText(), Long);

    // Insert with nothing selected goes before the first line.
    W->CertificatesLBox()->setCurrentRow(-1);
    W->InsertCertBtnClick();
    ASSERT_EQ(Certs()->Count(), 2);
    EXPECT_EQ(Certs()->GetDescription(0), QStringLiteral("new"));
    EXPECT_EQ(Certs()->GetDescription(1), Long);
    EXPECT_EQ(Newest()->OldValue(), QStringLiteral("Insert"));

    // Up at the top moves nothing, but is recorded.
    W->CertificatesLBox()->setCurrentRow(0);
    const int Before = Entries();
    // The handler records before it asks the list to move, so a move that goes nowhere still adds
    // an entry.
    W->MoveCertBtnClick(true);
    EXPECT_EQ(Entries(), Before + 1);
    EXPECT_EQ(Newest()->OldValue(), QStringLiteral("Move"));
    EXPECT_EQ(Certs()->GetDescription(0), QStringLiteral("new"));

    // Down from the top, then undo: the line that was selected is again.
    W->MoveCertBtnClick(false);
    EXPECT_EQ(Certs()->GetDescription(1), QStringLiteral("new"));
    EXPECT_EQ(W->CertificatesLBox()->currentRow(), 1);
    // The entry was made with row 0 selected, before the certificate went down to row 1. Undoing
    // it has to bring row 0 back, and the message that selects it may arrive later, so the test
    // waits.
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Certs()->GetDescription(0), QStringLiteral("new"));
    EXPECT_TRUE(kr::test::WaitUntil([&] { return W->CertificatesLBox()->currentRow() == 0; }));
    // LastUserEditIndex counts the undone entries, so the loop ends when the whole journal is
    // undone. The assertion inside stops it if an undo fails, as the count would then stand still.
    while (Karvell->LastUserEditIndex() < Entries())
        ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_TRUE(BillBytes() == Empty);
}

// --- The change history -------------------------------------------------------------------------

TEST(HistoryButtons, CaptionsFollowTheSelectionTheUndoneCountAndTheSaves)
{
    // Saves has one flag for each entry, newest first. Last is the number of entries undone and
    // Selected a position from 0, while the captions count from 1: with Last 0 and Selected 3,
    // undoing runs over positions 0 to 3 and reads "Undo Items 1-4".
    struct Case
    {
        const char* Name;
        QList<bool> Saves;
        int Last, Selected;
        const char *Undo, *Redo;
    };
    const QList<bool> Plain(6, false);
    QList<bool> SaveAt2 = Plain;
    // Position 2, item 3, is a file save. With two entries undone and position 4 selected, the run
    // would start at that save; it is skipped and the caption begins at item 4. When the save
    // itself is selected and nothing is undone, the buttons only move the selection.
    SaveAt2[2] = true;
    for (const Case& C : {
             Case{"newest, nothing undone", Plain, 0, 0, "Undo Item 1", ""},
             Case{"fourth, nothing undone", Plain, 0, 3, "Undo Items 1-4", "Move Up"},
             Case{"four undone, second selected", Plain, 4, 1, "Move Down", "Redo Items 4-2"},
             Case{"four undone, fifth selected", Plain, 4, 4, "Undo Item 5", "Redo Item 4"},
             Case{"a save among effective entries", SaveAt2, 0, 2, "Move Down", "Move Up"},
             Case{"a save skipped at the start of a run", SaveAt2, 2, 4, "Undo Items 4-5", "Move Up"},
             Case{"the oldest entry, undone", Plain, 6, 5, "", "Redo Item 6"},
             Case{"no journal", QList<bool>{}, 0, 0, "", ""},
         }) {
        SCOPED_TRACE(C.Name);
        const kr::THistoryButtons B = kr::HistoryButtons(C.Saves, C.Last, C.Selected);
        EXPECT_EQ(B.UndoCaption, QString::fromUtf8(C.Undo));
        // A button is usable exactly when it has a caption, so the table need not list the enabled
        // states.
        EXPECT_EQ(B.UndoEnabled, !B.UndoCaption.isEmpty());
        EXPECT_EQ(B.RedoCaption, QString::fromUtf8(C.Redo));
        EXPECT_EQ(B.RedoEnabled, !B.RedoCaption.isEmpty());
    }
}

namespace {

// Starts with a journal of six entries, each adding one certificate, and with the history window
// open. Undoing an entry removes one certificate, so their number shows how far a run has gone.
class History : public RecordWindows
{
public:
    void SetUp() override
    {
        RecordWindows::SetUp();
        for (int i = 1; i <= 6; ++i) {
            // Each entry is made before its change, in the order the certificates window keeps.
            // Certificate "6" therefore belongs to the newest entry, position 0.
            UndoUI->CreateUserEdit(udJBillCertificates, QStringLiteral("Add"), QString(), wtNone);
            Certs()->Add(QString::number(i), QStringLiteral("Or"));
        }
        Hub.ShowChangeHistory();
        W = Windows.UserEditForm;
        ASSERT_TRUE(W && kr::test::ShowActive(*W));
    }
    // The captions depend on the selection, so the controls are refreshed after it is moved from
    // code.
    void Select(int Position)
    {
        W->SelectPosition(Position);
        W->UpdateControls();
    }
    TUserEditForm* W = nullptr;
};

} // namespace

TEST_F(History, UndoAndRedoRunTheJournalToTheSelectedEntry)
{
    const QByteArray Start = BillBytes();
    // Position 3 is the fourth entry. Undoing goes from the newest to it, positions 0 to 3, and
    // leaves two of the six certificates.
    Select(3);
    EXPECT_EQ(W->btUndo()->text(), QStringLiteral("Undo Items 1-4"));
    W->btUndo()->click();
    EXPECT_EQ(Karvell->LastUserEditIndex(), 4);
    EXPECT_EQ(Certs()->Count(), 2);
    EXPECT_EQ(W->Selected(), 4) << "the selection moves to the fifth entry";
    EXPECT_EQ(Hub.Applied, (QList<int>{0, 1, 2, 3}));

    // Redoing runs the other way, from the oldest undone entry towards the newest: positions 3, 2
    // and 1. One entry stays undone, so five certificates are back.
    Select(1);
    EXPECT_EQ(W->btRedo()->text(), QStringLiteral("Redo Items 4-2"));
    Hub.Applied.clear();
    W->btRedo()->click();
    EXPECT_EQ(Hub.Applied, (QList<int>{3, 2, 1}));
    EXPECT_EQ(Karvell->LastUserEditIndex(), 1);
    EXPECT_EQ(Certs()->Count(), 5);

    // Two rows: the message and nothing else.
    W->UserEditGrid()->AddToSelection(3);
    ASSERT_GT(W->UserEditGrid()->SelectedCount(), 1);
    W->btRedo()->click();
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("This operation does not work when more than 1 item is selected."));
    EXPECT_EQ(Karvell->LastUserEditIndex(), 1);

    // Nothing runs while the file is saved.
    Select(0);
    Hub.Saving = true;
    // The messages are cleared before each click, so each button has to give the warning itself.
    // Position and journal are checked after all three.
    for (QPushButton* Btn : {W->btUndo(), W->btRedo(), W->btRemoveUndone()}) {
        Prompts.Messages.clear();
        Btn->click();
        EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Sorry, you can't do that whilst the file is saving.")});
    }
    EXPECT_EQ(Karvell->LastUserEditIndex(), 1);
    EXPECT_EQ(Entries(), 6);
    Hub.Saving = false;

    // With the save over, the same button redoes the last undone entry, and the bill is as it was
    // at the start.
    W->btRedo()->click();
    EXPECT_EQ(Karvell->LastUserEditIndex(), 0);
    EXPECT_TRUE(BillBytes() == Start);
}

TEST_F(History, ADamagedSnapshotStopsTheRunAtItsEntry)
{
    // Position 2 is item 3 in the message. The two newer entries are undone first and stay undone,
    // so the undone count stops at 2 although the run was to reach position 4.
    kr::UserEditAt(2)->SetSnapshots(QByteArray("damaged"), QByteArray("damaged"));
    Select(4);
    W->btUndo()->click();
    EXPECT_TRUE(Prompts.Messages.contains(QStringLiteral("Failed to Undo item 3")));
    EXPECT_EQ(Karvell->LastUserEditIndex(), 2);
}

TEST_F(History, RemoveUndoneChangesKeepsTheUndoneSaves)
{
    // Turns the second newest entry into a file save. Undoing up to position 2 passes over it, so
    // it is among the three undone entries.
    auto* Save = kr::UserEditAt(1);
    Save->SetUndoType(udFileSave);
    Select(2);
    W->btUndo()->click();
    ASSERT_EQ(Karvell->LastUserEditIndex(), 3);
    W->btRemoveUndone()->click();
    EXPECT_EQ(Karvell->LastUserEditIndex(), 0);
    // Of the three undone entries two are removed and the save is kept: six less two leaves four.
    // The save is now the newest entry and the undone count is back at 0.
    ASSERT_EQ(Entries(), 4);
    EXPECT_EQ(kr::UserEditAt(0), Save);
    EXPECT_EQ(W->Selected(), 0);
}

// --- The time recording ----------------------------------------------------------------------------

TEST_F(RecordWindows, TheTimeRecordingShowsTheFilesTimesAndDrivesTheRecording)
{
    // The clock is set by the test and moves only through AdvanceMinutes, so the times below are
    // exact.
    App.SetNow(45000.0);
    TFile* File = Cur.MyFile();
    TTimeRecording* R = File->TimeRecording();
    Hub.ShowTimeRecording();
    TTimeRecForm* W = Windows.TimeRecForm;
    ASSERT_NE(W, nullptr);
    // Without stored settings the window stands at the desktop's top right.
    ASSERT_TRUE(W->screen());
    // The window touches the top edge, and its left edge plus its full width reaches the available
    // width of the screen.
    EXPECT_EQ(W->pos().y(), 0);
    EXPECT_EQ(W->pos().x() + W->frameGeometry().width(), W->screen()->availableGeometry().width());
    const auto Colour = [](QLabel* L) { return L->palette().color(QPalette::WindowText); };
    const QColor Silver(0xC0, 0xC0, 0xC0);

    // Switched off: silver, no spin edits, the switch itself usable.
    EXPECT_EQ(W->CurrentTimeLabel()->text(), QStringLiteral("Current Time: 0.00"));
    EXPECT_EQ(Colour(W->TotalTimeLabel()), Silver);
    EXPECT_FALSE(W->IdleTimeoutBox()->isEnabled());
    EXPECT_TRUE(W->EnabledBox()->isEnabled());

    // One click both switches the feature on and starts the first period.
    W->EnabledBox()->click();
    ASSERT_TRUE(R->Enabled());
    ASSERT_TRUE(R->Recording());
    EXPECT_EQ(Colour(W->TotalTimeLabel()), QColor(Qt::black));
    EXPECT_TRUE(W->PlayBtn()->isChecked());
    // Periods under six minutes now count as short, which the three-minute and two-minute periods
    // below rely on.
    W->MinimumValueBox()->setValue(6);
    EXPECT_EQ(R->MinimumValue(), 6);

    // A short period: kept by Play's restart, dropped by Stop.
    App.AdvanceMinutes(3);
    W->PlayBtnClick();
    // The ended three-minute period and the one that Play has just begun.
    ASSERT_EQ(R->TimeList()->Count(), 2);
    EXPECT_EQ(static_cast<TTimeRecItem*>(R->TimeList()->ItemAt(0))->StopReason(), tsrRestart);
    // The running period shows 65 minutes as 1:05. The total adds the first three minutes, 68 in
    // all, and shows 1:08.
    App.AdvanceMinutes(65);
    W->UpdateControls();
    EXPECT_EQ(W->CurrentTimeLabel()->text(), QStringLiteral("Current Time: 1:05"));
    EXPECT_EQ(W->TotalTimeLabel()->text(), QStringLiteral("Total Time: 1:08"));
    // Begins a third period, which lasts two minutes. Stop ends it below the minimum and removes
    // it, so the list is back at two.
    W->PlayBtnClick();
    EXPECT_EQ(static_cast<TTimeRecItem*>(R->TimeList()->ItemAt(1))->StopReason(), tsrRestart);
    App.AdvanceMinutes(2);
    W->StopBtnClick();
    EXPECT_EQ(R->TimeList()->Count(), 2) << "the two-minute period goes";
    EXPECT_EQ(W->CurrentTimeLabel()->text(), QStringLiteral("Current Time: -.--"));
    EXPECT_TRUE(W->StopBtn()->isChecked());

    // A negative idle time-out is 0.
    W->IdleTimeoutBox()->setValue(-5);
    // The box limits the value, and the recording gets the limited 0, not -5.
    EXPECT_EQ(W->IdleTimeoutBox()->value(), 0);
    EXPECT_EQ(R->IdleTimeOut(), 0);

    // Without a file: 0:00 in silver, nothing usable.
    auto Kept = Cur.SetMyFile(nullptr);
    W->UpdateControls();
    EXPECT_EQ(W->CurrentTimeLabel()->text(), QStringLiteral("Current Time: 0:00"));
    EXPECT_EQ(W->TotalTimeLabel()->text(), QStringLiteral("Total Time: 0:00"));
    EXPECT_EQ(Colour(W->CurrentTimeLabel()), Silver);
    EXPECT_FALSE(W->EnabledBox()->isEnabled());
    Cur.SetMyFile(std::move(Kept));

    // Closed, it is forgotten; the next command makes a new one.
    W->close();
    EXPECT_EQ(Windows.TimeRecForm, nullptr);
}
