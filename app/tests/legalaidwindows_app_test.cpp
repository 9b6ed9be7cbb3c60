// The legal-aid windows over the program's own hub and openers: "Case Plan
// Settings" opens the case plan window of the current bill (one of it, and
// "Please create a bill first" without a bill), and a step's events open
// the events window over the steps, modal, OK writing to them.

#include "app/mainform.h"
#include "app/tests/programwindowsfixture.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "app/actionlist.h"
#include "legalaid/procstepevents.h"
#include "legalaid/windows/caseplanform.h"
#include "legalaid/windows/editproceventform.h"
#include "tests/support/windowwaits.h"

#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

namespace {

using LegalAidWindowsApp = TProgramWindowsFixture;

} // namespace

// Opening twice must give one window: the pointer kept after the first trigger is compared with
// Windows.CasePlan after the second. With the bills cleared, the same request gives a message and
// leaves that pointer null.
TEST_F(LegalAidWindowsApp, CasePlanSettingsOpensThePlanOfTheBillOnce)
{
    TMainForm Form(TEdition::Drafting, &Hub);
    QAction* Action = Form.Actions()->FindByName("aCasePlan");
    ASSERT_NE(Action, nullptr);
    Form.Actions()->UpdateActions();
    ASSERT_TRUE(Action->isEnabled());
    Action->trigger();
    TCasePlanForm* Plan = Windows.CasePlan;
    ASSERT_NE(Plan, nullptr);
    ASSERT_TRUE(kr::test::ShowExposed(*Plan));
    EXPECT_EQ(Plan->windowTitle(), QStringLiteral("Case Plan Settings"));
    Action->trigger();
    EXPECT_EQ(Windows.CasePlan, Plan);

    Plan->close();
    // No event loop runs in the test, so the pending deferred deletes are delivered by hand before
    // the pointer is expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows.CasePlan, nullptr);
    // The hub is called directly here, so the message comes from its own check for a bill, not
    // from a disabled action.
    Current->MyFile()->Bills()->Clear();
    Hub.ShowCasePlan();
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("Please create a bill first"));
    EXPECT_EQ(Windows.CasePlan, nullptr);
}

// Two steps are passed, so the caption must count two items and OK must write the event type to
// both.
TEST_F(LegalAidWindowsApp, AStepsEventsOpenTheEventsWindowOverTheSteps)
{
    TBill* Bill = Current->Bill();
    ASSERT_NE(Bill, nullptr);
    // A part is added if the bill has none, as the steps need one to belong to.
    auto* Part = Bill->Parts()->Count() ? static_cast<TPart*>(Bill->Parts()->GetItem(0))
                                        : static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    QList<TkrObj*> Steps;
    for (int i = 0; i < 2; ++i)
        Steps << static_cast<TkrObj*>(Part->ProceduralSteps()->Add(nullptr, -1));
    QString Caption;
    // Queued before ShowEditEvents, which does not return until the modal window closes.
    kr::test::WhenShown<TEditProcEventForm>([&Caption](TEditProcEventForm& W) {
        Caption = W.windowTitle();
        W.ProcEventBox()->setEditText(QStringLiteral("Final Hearing"));
        W.OKBtn()->click();
        // A window still open would block the test for good, so the failure is recorded and the
        // window rejected.
        if (W.isVisible()) {
            ADD_FAILURE() << "OK left the events window open";
            W.reject();
        }
    });
    EXPECT_TRUE(Hub.ShowEditEvents(Steps));
    EXPECT_EQ(Caption, QStringLiteral("Edit Events (2 items)"));
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(QStringLiteral("; ")).toStdString();
    for (TkrObj* Step : Steps)
        EXPECT_EQ(dynamic_cast<TProcStepEvent*>(static_cast<TProceduralStep*>(Step)->Events())->ProcEventType(),
                  petFinal);
}
