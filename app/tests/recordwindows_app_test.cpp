// The record windows over the program's own hub: the change history's
// Revert reaches the main window, which reverts to the entry's copy; the
// time recording drives the hub's idle timer, and a save in the middle of a
// short period keeps it. The case details' parties grid opens the case
// party window and, from its certificate column, the party's certificate.

#include "app/mainform.h"
#include "app/tests/programwindowsfixture.h"
#include "core/casefile/timerecording.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "grid/frame/gridcommandset.h"
#include "grid/frame/krgrid.h"
#include "windows/case/casedetailsform.h"
#include "windows/editors/records/casepartyedit.h"
#include "windows/editors/records/fundingforms.h"
#include "tests/support/windowwaits.h"
#include "windows/editors/records/timerecform.h"
#include "windows/editors/records/usereditform.h"

#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace {

using RecordWindowsApp = TProgramWindowsFixture;

} // namespace

// Clicks Revert twice on the same entry, answering No and then Yes. The copy's path can't exist,
// so the message naming it is the proof that the request arrived with the right file, and no bill
// has to be loaded.
TEST_F(RecordWindowsApp, RevertsYesReachesTheMainWindowWithTheEntrysCopy)
{
    TMainForm Form(TEdition::Drafting, &Hub);
    const QString Copy = QDir::tempPath() + QStringLiteral("/no such folder/Case (2).krxd");
    // The date counts days, with the time as a fraction: 45000.5 is noon on 15 March 2023, the
    // date the question must show.
    TUserEdit::AddFileSaveEntry(QStringLiteral("Backup"), Copy, 45000.5);
    Hub.ShowChangeHistory();
    TUserEditForm* W = Windows.RecordWindows.UserEditForm;
    ASSERT_TRUE(W && kr::test::ShowActive(*W));
    W->SelectPosition(0);
    ASSERT_TRUE(W->btRevert()->isEnabled());

    Prompts.Script({TPromptAnswer::No});
    W->btRevert()->click();
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0], QStringLiteral("Are you sure you want to revert to the file ") + Copy +
                                        QStringLiteral(", dated 15/03/2023 12:00:00\nSubsequent changes will be lost!"));
    // Delivers whatever the click may have posted, so a revert still waiting in the queue couldn't
    // pass for none.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << "No reverts nothing";

    Prompts.Script({TPromptAnswer::Yes});
    W->btRevert()->click();
    const QString Missing = QStringLiteral("Karvell couldn't find the file ") + Copy;
    // Waits, as the message need not be there when click() returns.
    EXPECT_TRUE(kr::test::WaitUntil([&] { return Prompts.Messages.contains(Missing); }));
}

TEST_F(RecordWindowsApp, TheTimeWindowSetsTheIdleTimerAndASaveKeepsAShortPeriod)
{
    // The program's hub keeps the idle timer, as at start-up.
    TIdleTimerService* Previous = InstallIdleTimerService(&Hub);
    // Puts the former service back even when an ASSERT leaves the test early.
    const auto Restore = qScopeGuard([Previous] { InstallIdleTimerService(Previous); });
    TTimeRecording* R = Cur.MyFile()->TimeRecording();
    R->SetEnabled(true);
    // The period made below lasts 3 minutes, under this minimum of 6, so it's the save that must
    // keep it.
    R->SetMinimumValue(6);
    Hub.ShowTimeRecording();
    TTimeRecForm* W = Windows.RecordWindows.TimeRecForm;
    ASSERT_NE(W, nullptr);
    W->IdleTimeoutBox()->setValue(0);
    EXPECT_FALSE(Hub.IdleTimerActive()) << "0 is no idle timer";
    W->IdleTimeoutBox()->setValue(5);
    EXPECT_TRUE(Hub.IdleTimerActive());
    // The box counts minutes and the timer milliseconds: 5 * 60000 = 300000.
    EXPECT_EQ(Hub.IdleTimerInterval(), 300000);

    W->PlayBtnClick();
    ASSERT_TRUE(R->Recording());
    // The running period is the last in the list.
    auto* Period = static_cast<TTimeRecItem*>(R->TimeList()->ItemAt(R->TimeList()->Count() - 1));
    // Dates count in days of 1440 minutes, so this moves the start back three minutes and spares
    // the test the wait.
    Period->SetStartDate(Period->StartDate() - 3.0 / 1440.0);
    QTemporaryDir Folder;
    ASSERT_TRUE(Hub.DoSave(-1, QStringLiteral("Test"), Folder.filePath(QStringLiteral("Case.krxd")), false));
    ASSERT_GE(R->TimeList()->Count(), 2) << "the three minutes before the save are kept";
    // The save closes the running period and recording goes on in a new one at the end, so the
    // kept period is the last but one.
    auto* Kept = static_cast<TTimeRecItem*>(R->TimeList()->ItemAt(R->TimeList()->Count() - 2));
    EXPECT_EQ(Kept->StopReason(), tsrFileSaved);
    EXPECT_EQ(Kept->Minutes(), 3);
    EXPECT_TRUE(R->Recording()) << "recording goes on after the save";
}

TEST_F(RecordWindowsApp, TheCaseDetailsPartiesOpenTheCasePartyAndItsCertificate)
{
    TkrDataList* Parties = Cur.Bill()->CaseDetails()->Matter()->Parties();
    auto* Party = static_cast<TCaseParty*>(Parties->Add(nullptr, -1));
    Party->SetPartyName(QStringLiteral("Jones"));
    Party->SetIsClient(true);
    // The party needs a certificate before the window opens, as the column's command is to show
    // this one.
    ASSERT_TRUE(Party->CLSFundingCertificate());
    Hub.ShowCaseDetails();
    TCaseDetailsForm* CD = Windows.CaseDetails;
    ASSERT_TRUE(CD && kr::test::ShowActive(*CD));
    TkrGrid* Grid = CD->PartiesGrid();
    Grid->SetRowR(0);
    // The grid's commands work on the selection, so exactly the new party must be selected before
    // they are called.
    ASSERT_EQ(Grid->SelectedObjects().size(), 1);

    TkrGridCommands::Of(*Grid)->OpenColumnWindow(cgcFundingCertificate);
    TFundingCertificateForm* F = Windows.RecordWindows.FundingCertificateForm;
    ASSERT_TRUE(F);
    EXPECT_TRUE(kr::test::WaitUntil([F] { return F->isVisible(); }));
    // Compares the objects, not their contents: the window must hold the party's own certificate,
    // not a copy.
    EXPECT_EQ(F->Cert(), Party->CLSFundingCertificate());
    F->close();

    // Edit opens the case party window on the selected party.
    QString Caption;
    // Set up before the command, so that it's ready when the window appears. It notes the title
    // and rejects the window; a Caption still empty afterwards means that no such window was
    // shown.
    kr::test::WhenShown<TEditCasePartyWindow>([&Caption](TEditCasePartyWindow& E) {
        Caption = E.windowTitle();
        E.reject();
    });
    TkrGridCommands::Of(*Grid)->aEditItemExecute();
    EXPECT_FALSE(Caption.isEmpty());
}
