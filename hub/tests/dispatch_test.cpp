// The hub's messages to windows: sent or posted as asked, held in the update
// bracket and while a saved file is verified, delivered on the main thread
// whoever asks, and never carrying the address of a data object.

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/model/caseparty.h"
#include "core/bill/part.h"
#include "core/work/feeearner.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace {

// A copy of one delivered message, since the event itself is gone after delivery. An ObjectID of 0
// means that the message names no object.
struct TReceived
{
    int Message = 0;
    int Param = 0;
    uint32_t ObjectID = 0;
    bool OnMainThread = false;
};

// A window that keeps what it receives; it shows one list whose objects it
// finds by ID, as a grid frame does.
class FakeWindow final : public QObject, public THubWindow, public THubGrid
{
public:
    // Registers itself both as window and as grid. The dispatcher is held by reference and must
    // outlive the window; the tests keep it in the fixture and the windows in the test body.
    FakeWindow(THubDispatch& Dispatch, TkrWindowType Type, TkrDataType DataType)
        : FDispatch(Dispatch), FType(Type), FDataType(DataType)
    {
        FDispatch.RegisterWindow(this);
        FDispatch.RegisterGrid(this);
    }
    // Unregisters in the reverse order, so the dispatcher holds no pointer to a window that is
    // gone.
    ~FakeWindow() override
    {
        FDispatch.UnRegisterGrid(this);
        FDispatch.UnRegisterWindow(this);
    }

    QList<TReceived> Received;
    // The objects the grid shows (not owned).
    QList<TkrObj*> Rows;
    // Each message with an object ID raises one of these two counters, depending on whether Rows
    // holds that ID at the time of delivery.
    int RowsFound = 0;
    int RowsMissing = 0;

    TkrWindowType HubWindowType() const override { return FType; }
    QObject* MessageTarget() override { return this; }
    QString HubGridName() const override { return QStringLiteral("Grid"); }
    TkrDataType HubListDataType() const override { return FDataType; }
    // Gives the first row with that ID, or -1. It reads through every pointer up to the match, so
    // a test must take an object out of Rows before freeing it.
    int HubObjectRow(uint32_t ObjectID) const override
    {
        for (int i = 0; i < Rows.size(); ++i)
            if (Rows[i]->krID() == ObjectID)
                return i;
        return -1;
    }
    void HubDetachList(TGridList*) override {}

    bool event(QEvent* Event) override
    {
        // MessageOf gives 0 for events that are not the hub's, which go on to QObject. The cast
        // below relies on this check.
        if (TkrMessageEvent::MessageOf(Event) == 0)
            return QObject::event(Event);
        const auto* Message = static_cast<TkrMessageEvent*>(Event);
        // Notes at delivery whether this code runs on the application's main thread; the thread
        // that made the request plays no part.
        Received.append({static_cast<int>(Message->Message()), Message->Param(), Message->ObjectID(),
                         QThread::currentThread() == QCoreApplication::instance()->thread()});
        if (Message->ObjectID() != 0)
            HubObjectRow(Message->ObjectID()) >= 0 ? ++RowsFound : ++RowsMissing;
        return true;
    }

private:
    THubDispatch& FDispatch;
    TkrWindowType FType;
    TkrDataType FDataType;
};

// Uses a plain hub with its real refresh, unlike a counting one, because these tests look at the
// messages that reach the windows.
class Dispatch : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        H.Install();
    }
    void TearDown() override
    {
        H.Uninstall();
        InstallCurrent(Previous);
    }
    // Delivers at once what has been posted to the calling thread. No event loop runs in these
    // tests, so posted messages wait until this is called.
    static void DeliverPosted() { QCoreApplication::sendPostedEvents(); }

    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
};

} // namespace

TEST_F(Dispatch, ACellIsSentWhenImmediateElsePostedAndHeldInABracketOrAVerification)
{
    FakeWindow Window(H.Dispatch(), wtDocuments, dtDocuments);
    TkrObj Row;
    Row.SetkrID(4711);

    UI->UpdateVisibleCell(&Row, cgcDesc, true);
    // The message is there without DeliverPosted, which shows it was sent directly.
    ASSERT_EQ(Window.Received.size(), 1);
    EXPECT_EQ(Window.Received[0].Message, 3025);
    EXPECT_EQ(Window.Received[0].Param, int(cgcDesc));
    EXPECT_EQ(Window.Received[0].ObjectID, 4711u);

    // Posted this time: the count stays at 1 until the queue is delivered and then becomes 2.
    UI->UpdateVisibleCell(&Row, cgcDesc, false);
    EXPECT_EQ(Window.Received.size(), 1);
    DeliverPosted();
    EXPECT_EQ(Window.Received.size(), 2);

    {
        // Of the four requests in this bracket only the immediate one for cgcTime gets through,
        // taking the count from 2 to 3. The other three don't arrive one by one afterwards; the
        // single refresh at the close covers them.
        kr::TUpdateBracket Bracket(*UndoUI);
        UI->UpdateVisibleCell(&Row, cgcDesc, false);
        UI->UpdateVisibleColumn(cgcDesc);
        UI->UpdateList(dtDocuments);
        UI->UpdateVisibleCell(&Row, cgcTime, true);
        DeliverPosted();
        ASSERT_EQ(Window.Received.size(), 3);
        EXPECT_EQ(Window.Received[2].Param, int(cgcTime));
    }
    // The outermost close refreshes every window once.
    DeliverPosted();
    ASSERT_EQ(Window.Received.size(), 4);
    EXPECT_EQ(Window.Received[3].Message, 3033);

    // Neither request may reach the window while the file is being verified, so the queue is
    // delivered before the flag is cleared and the count must still be 4.
    UI->SetVerifyingFile(true);
    UI->UpdateVisibleCell(&Row, cgcDesc, false);
    UI->UpdateList(dtDocuments);
    DeliverPosted();
    UI->SetVerifyingFile(false);
    EXPECT_EQ(Window.Received.size(), 4);
}

TEST_F(Dispatch, APostedMessageForAFreedObjectFindsNothing)
{
    FakeWindow Window(H.Dispatch(), wtFundingCertificate, dtCaseParty);
    // Held by a unique_ptr so that the test can free the party while a message about it is still
    // waiting.
    auto Party = std::make_unique<TCaseParty>();
    Party->SetkrID(77);
    Window.Rows.append(Party.get());

    // The two calls together leave one message posted for this window, carrying the party's ID and
    // not its address.
    UI->SetCurrentObject(Party.get());
    UI->SetCurrentObject(nullptr);
    // Emptied before the party is freed, since the row search would otherwise read a deleted
    // object when the posted message arrives.
    Window.Rows.clear();
    // Freeing the party tells the window at once, while it still exists.
    Party.reset();
    ASSERT_EQ(Window.Received.size(), 1);
    EXPECT_EQ(Window.Received[0].Message, 3039);
    DeliverPosted();
    ASSERT_EQ(Window.Received.size(), 2);
    EXPECT_EQ(Window.Received[1].ObjectID, 77u);
    // Both the message sent on freeing and the one posted earlier carry an ID, and neither finds a
    // row.
    EXPECT_EQ(Window.RowsMissing, 2);
    EXPECT_EQ(Window.RowsFound, 0);
}

TEST_F(Dispatch, AWorkersRequestArrivesOnTheMainThread)
{
    FakeWindow Window(H.Dispatch(), wtDocuments, dtDocuments);
    std::thread Worker([] {
        UI->UpdateList(dtDocuments);
        AttsUI->UpdateAttsColType(cgcTime);
    });
    // After the join the worker has made both its requests, so the empty list checked next shows
    // that they were queued for the main thread and not delivered by the worker.
    Worker.join();
    EXPECT_TRUE(Window.Received.isEmpty());
    DeliverPosted();
    // The window gets one message for the two requests: the one for its list arrives, while the
    // column request adds nothing here.
    ASSERT_EQ(Window.Received.size(), 1);
    EXPECT_EQ(Window.Received[0].Message, 3029);
    EXPECT_EQ(Window.Received[0].Param, int(dtDocuments));
    EXPECT_TRUE(Window.Received[0].OnMainThread);
}

TEST_F(Dispatch, AClosedWindowGetsNothingOfWhatWasPostedToIt)
{
    // Created on the heap so that it can be closed between posting and delivery. Qt drops the
    // events still posted to a QObject when that object is destroyed.
    auto Window = std::make_unique<FakeWindow>(H.Dispatch(), wtDocuments, dtDocuments);
    UI->UpdateVisibleCell(nullptr, cgcDesc, false);
    Window.reset();
    DeliverPosted();
    EXPECT_TRUE(H.Dispatch().Windows().isEmpty());

    // Only the frames a window may make current become current.
    FakeWindow Other(H.Dispatch(), wtDocuments, dtDocuments);
    H.SetCurrentGrid(&Other);
    EXPECT_EQ(H.CurrentGrid(), &Other);
}

TEST_F(Dispatch, ALongLoadLetsWindowsRepaintAndNothingElse)
{
    FakeWindow Window(H.Dispatch(), wtDocuments, dtDocuments);
    int Repaints = 0;
    // Counts only UpdateRequest, the event Qt uses to ask for a repaint, and stands in for a
    // window that needs painting during a load.
    struct RepaintCounter final : QObject
    {
        int* Count;
        explicit RepaintCounter(int* C) : Count(C) {}
        bool event(QEvent* Event) override
        {
            if (Event->type() == QEvent::UpdateRequest)
                ++*Count;
            return QObject::event(Event);
        }
    } Painted(&Repaints);
    // With an interval of 0 the second watchdog call acts at once, and the test needn't wait.
    H.SetWatchdogInterval(0);
    UI->SetLoadingFile(true);
    UI->CheckLargeFileWatchdog(); // the first call starts the clock
    UI->UpdateVisibleCell(nullptr, cgcDesc, false);
    // Both the cell message and this repaint are queued before the second watchdog call, so that
    // call has to choose between them. Qt takes ownership of the posted event.
    QCoreApplication::postEvent(&Painted, new QEvent(QEvent::UpdateRequest));
    UI->CheckLargeFileWatchdog();
    // The repaint was let through and the cell message was kept back; it arrives only after
    // loading ends and the queue is delivered.
    EXPECT_EQ(Repaints, 1);
    EXPECT_TRUE(Window.Received.isEmpty());
    UI->SetLoadingFile(false);
    DeliverPosted();
    EXPECT_EQ(Window.Received.size(), 1);
}
TEST_F(Dispatch, AWindowsOwnRefreshReachesItAloneAndWaitsForTheBracket)
{
    FakeWindow Categories(H.Dispatch(), wtCategories, dtCategories);
    FakeWindow Documents(H.Dispatch(), wtDocuments, dtDocuments);
    LinkedUI->RefreshCategories();
    // Neither window here is the target of this request: the counts below allow only the one
    // refresh of the categories window.
    PeopleUI->PostClaim1AssessedCosts();
    DeliverPosted();
    ASSERT_EQ(Categories.Received.size(), 1);
    EXPECT_EQ(Categories.Received[0].Message, 3033);
    EXPECT_TRUE(Documents.Received.isEmpty());
    {
        kr::TUpdateBracket Bracket(*LinkedUI);
        // Inside a bracket even a window's own refresh is held, so the count stays at 1 after a
        // delivery.
        LinkedUI->RefreshCategories();
        DeliverPosted();
        EXPECT_EQ(Categories.Received.size(), 1);
    }
    // The close refreshes every window once.
    EXPECT_EQ(Categories.Received.size(), 2);
    EXPECT_EQ(Documents.Received.size(), 1);
}

TEST_F(Dispatch, ANewFundingDisplayIsSentToEveryOpenWindowWithItsValue)
{
    FakeWindow Parts(H.Dispatch(), wtParts, dtParts);
    FakeWindow Documents(H.Dispatch(), wtDocuments, dtDocuments);
    TBill* Bill = Cur.Bill();
    ASSERT_NE(Bill, nullptr);
    // Set on the bill and not through a service. Both messages are checked without DeliverPosted,
    // so the bill's change reaches the windows directly and in this order: the new value first,
    // then the refresh.
    Bill->SetShowCLSIP(btCLS);
    // Then the windows refit themselves.
    for (FakeWindow* W : {&Parts, &Documents}) {
        ASSERT_EQ(W->Received.size(), 2);
        EXPECT_EQ(W->Received[0].Message, 3031);
        EXPECT_EQ(W->Received[0].Param, int(btCLS));
        EXPECT_EQ(W->Received[1].Message, 3033);
    }
    // The same display again tells nobody.
    Bill->SetShowCLSIP(btCLS);
    DeliverPosted();
    EXPECT_EQ(Parts.Received.size(), 2);
}

// The events of procedural steps reach the people's windows: a solicitor's
// event gives the fee earner work (the fee-earners window redraws that
// fee earner's rows), and a counsel created by name refreshes the counsel
// window.
TEST_F(Dispatch, AStepEventsChangesReachThePeoplesWindows)
{
    // Registered before the step is created, so that its Events() is the TProcStepEvent the cast
    // below expects.
    RegisterLegalAidClasses();
    TScriptedPrompt Prompts;
    TBill Bill;
    auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    auto* Event = dynamic_cast<TProcStepEvent*>(Step->Events());
    ASSERT_NE(Event, nullptr);
    // Position 0 is the fee earner added above. The assignment is made, and its messages
    // delivered, before the windows exist, so they don't enter the counts.
    Event->Solicitor()->SetAssignmentIndex(0);
    DeliverPosted();

    FakeWindow FeeEarners(H.Dispatch(), wtFeeEarners, dtFeeEarners);
    FakeWindow Counsel(H.Dispatch(), wtCounsel, dtCounsel);
    // Gives the window the row that a redraw message for this fee earner should find.
    FeeEarners.Rows = {FE};
    const auto Count = [](const FakeWindow& W, int Message) {
        return std::count_if(W.Received.begin(), W.Received.end(),
                             [Message](const TReceived& R) { return R.Message == Message; });
    };
    // The solicitor is already assigned, so choosing an event type is what turns the event into
    // work for the fee earner.
    Event->Solicitor()->SetEventType(etAttendance);
    DeliverPosted();
    EXPECT_EQ(FE->HasWorkCache(false), 1);
    ASSERT_EQ(Count(FeeEarners, 3028), 1);
    // A solicitor's event must leave the counsel window alone, whether by a redraw of rows or by a
    // full refresh.
    EXPECT_EQ(Count(Counsel, 3028) + Count(Counsel, 3033), 0);
    const auto Redraw = std::find_if(FeeEarners.Received.begin(), FeeEarners.Received.end(),
                                     [](const TReceived& R) { return R.Message == 3028; });
    // The count asserted above is 1, so the search has found a message and its result can be read.
    EXPECT_EQ(Redraw->ObjectID, FE->krID());

    // One Yes is scripted in advance for the question that comes up when an unknown counsel is
    // named.
    Prompts.Script({TPromptAnswer::Yes});
    Event->JuniorCounsel()->SetName(QStringLiteral("Jane Roe"));
    DeliverPosted();
    EXPECT_EQ(Event->JuniorCounsel()->Name(), QStringLiteral("Jane Roe"));
    EXPECT_GE(Count(Counsel, 3033), 1);
    // A fee earner made by name refreshes the fee-earners window.
    const auto Before = Count(FeeEarners, 3033);
    LegalAidUI->PeopleListGrew(false);
    DeliverPosted();
    EXPECT_EQ(Count(FeeEarners, 3033), Before + 1);
}
