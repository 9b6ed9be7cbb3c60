// Moving and copying work: the place picked, the entries journalled, and
// undo giving back the bill's body.

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/partywork.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include "hub/tests/hubcasetest.h"

#include <gtest/gtest.h>

namespace {

class Moves : public THubCaseTest
{
public:
    void SetUp() override
    {
        THubCaseTest::SetUp();
        // The order matters: tests take the letter as AllDocuments().first() and the perusal as
        // AllDocuments().last(), and expect the perusal at index 1 after both have moved.
        for (const char* Text : {"Letter to client", "Perusal of papers"})
            static_cast<TAttendance*>(Part()->Documents()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Text));
        // Stands in for the pick window. Asked grows with every question, so comparing it with a
        // one-item list also proves the user was asked once, while Offered holds the choices of
        // the latest question alone.
        H.SetChooser([this](const QString& Caption, const QStringList& Items) {
            Asked << Caption;
            Offered = Items;
            return Answer;
        });
    }

    // Read afresh: a whole-bill undo puts new objects in place.
    TPart* Part() const { return static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0)); }
    TkrDataList* Documents() const { return Part()->Documents(); }
    // Returns a separate list of the rows rather than the live one, so a move that empties
    // Documents() does not change the list it is working through.
    QList<TkrObj*> AllDocuments() const
    {
        QList<TkrObj*> List;
        for (int i = 0; i < Documents()->Count(); ++i)
            List << static_cast<TkrObj*>(Documents()->GetItem(i));
        return List;
    }
    // The bill written out as bytes. Comparing two of these catches a difference in anything that
    // is written, without holding on to objects an undo may replace.
    QByteArray Body() const { return kr::test::WriteBody(*Cur.Bill()); }

    QStringList Asked;
    QStringList Offered;
    // Zero-based index into Offered, handed back by the chooser; -1 stands for closing the window
    // without picking.
    int Answer = 0;
};

} // namespace

TEST_F(Moves, AMoveToAPartysWorkIsOneEntryThatUndoes)
{
    // The party is added before Before is taken, so the undo below has to bring back a bill that
    // has the party but not the move.
    Cur.Bill()->Parties()->Add(nullptr, -1);
    static_cast<TParty*>(Cur.Bill()->Parties()->GetItem(0))->SetDescription(QStringLiteral("Claimant"));
    const QByteArray Before = Body();

    ASSERT_TRUE(H.MoveOrCopyToLocation(dtPartyWorkAtts, AllDocuments(), false));
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Select a party...")});
    EXPECT_EQ(Offered, QStringList{QStringLiteral("Claimant")});
    EXPECT_EQ(Documents()->Count(), 0);
    auto* Work = static_cast<TPartyWork*>(Part()->PartyWork()->GetItem(0));
    ASSERT_EQ(Work->Attendances()->Count(), 2);
    EXPECT_EQ(static_cast<TAttendance*>(Work->Attendances()->GetItem(1))->Description(),
              QStringLiteral("Perusal of papers"));
    // Two attendances moved, yet one entry: the journal records the move as a whole, so a single
    // UndoNext brings both back.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udRowMove);
    EXPECT_EQ(kr::UserEditAt(0)->Field(), QStringLiteral("to ") + Work->Attendances()->ListName());

    ASSERT_TRUE(UndoUI->UndoNext());
    // Work may point at a replaced object after the undo, so the check goes through Body(), which
    // starts again from Cur.Bill().
    EXPECT_EQ(Body(), Before);
    EXPECT_FALSE(H.IsUpdating());
}

TEST_F(Moves, ACopyToANewStepRecordsTheStepFirst)
{
    // The part has no steps yet, so Answer 0 lands on the create choice, the only one offered.
    ASSERT_TRUE(H.MoveOrCopyToLocation(dtProcStepAtts, {AllDocuments().first()}, true));
    EXPECT_EQ(Asked, QStringList{QStringLiteral("Select a procedural step")});
    EXPECT_EQ(Offered, QStringList{QStringLiteral("<Create new procedural step>")});
    ASSERT_EQ(Part()->ProceduralSteps()->Count(), 1);
    auto* Step = static_cast<TProceduralStep*>(Part()->ProceduralSteps()->GetItem(0));
    EXPECT_EQ(Step->Attendances()->Count(), 1);
    EXPECT_EQ(Documents()->Count(), 2);
    // Index 0 is the newest entry. The step's udAddItem at 1 is therefore the older one, and
    // undoing in turn takes away the copied row before the step that holds it.
    ASSERT_EQ(kr::UserEdits().Count(), 2);
    EXPECT_EQ(kr::UserEditAt(1)->UndoType(), udAddItem);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udRowCopy);

    // The step offered next time is the one made.
    Step->SetDescription(QStringLiteral("Hearing"));
    // The same answer now means something else: existing steps are listed ahead of the create
    // choice, so 0 picks "1 - Hearing".
    Answer = 0;
    ASSERT_TRUE(H.MoveOrCopyToLocation(dtProcStepAtts, {AllDocuments().last()}, false));
    EXPECT_EQ(Offered, (QStringList{QStringLiteral("1 - Hearing"), QStringLiteral("<Create new procedural step>")}));
    EXPECT_EQ(Step->Attendances()->Count(), 2);
    // The copy left both documents in place and the move took one, hence 2 - 1 = 1 here and 1 + 1
    // = 2 in the step.
    EXPECT_EQ(Documents()->Count(), 1);
}

TEST_F(Moves, NothingMovesWithoutAPartyOrAnAnswer)
{
    EXPECT_FALSE(H.MoveOrCopyToLocation(dtPartyWorkAtts, AllDocuments(), false));
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Please create a party first.")});
    // Steps need no party, so this second attempt gets as far as the chooser and is stopped by the
    // -1.
    Answer = -1;
    EXPECT_FALSE(H.MoveOrCopyToLocation(dtProcStepAtts, AllDocuments(), false));
    EXPECT_EQ(Documents()->Count(), 2);
    // A refused move must leave nothing in the journal, or the next undo would have no change to
    // reverse.
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

TEST_F(Moves, WorkMovesToAnotherPart)
{
    Cur.Bill()->Parts()->Add(nullptr, -1);
    QList<TkrObj*> Created;
    ASSERT_TRUE(H.MoveOrCopyToPart(1, {AllDocuments().first()}, Created, false));
    ASSERT_EQ(Created.size(), 1);
    auto* Other = static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(1));
    // IndexOf finds the very object handed back in Created, so the caller receives the row that
    // now sits in the other part, not the one it passed in by position.
    EXPECT_EQ(Other->Documents()->IndexOf(Created.first()), 0);
    EXPECT_EQ(Documents()->Count(), 1);
}

TEST_F(Moves, WorkGoingIntoPendingProposesWhereItCameFrom)
{
    RegisterEditorsDataClasses();
    Cur.Bill()->Parties()->Add(nullptr, -1);
    auto* Party = static_cast<TParty*>(Cur.Bill()->Parties()->GetItem(0));
    Party->SetDescription(QStringLiteral("Claimant"));
    auto* Work = static_cast<TPartyWork*>(Part()->PartyWork()->GetItem(0));
    static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1))->SetDescription(QStringLiteral("Call"));
    // This stays set for the document move further down, which must still propose party 0: the
    // proposal follows the list a row came from, not the party work that happens to be current.
    Cur.SetPartyWork(Work);
    TkrDataList* Pending = Cur.Bill()->PendingAtts();

    ASSERT_TRUE(H.MoveOrCopyToLocation(dtPendingAtts, {static_cast<TkrObj*>(Work->Attendances()->GetItem(0))}, true));
    ASSERT_EQ(Pending->Count(), 1);
    auto* Call = dynamic_cast<TPendingAttendance*>(Pending->GetItem(0));
    ASSERT_NE(Call, nullptr);
    EXPECT_EQ(Call->Description(), QStringLiteral("Call"));
    // Checked first because 0 is also what an unset proposal reads as; with a zero id the next
    // comparison could pass without anything having been proposed.
    EXPECT_NE(Part()->krID(), 0u);
    EXPECT_EQ(Call->ProposedPartID(), int32_t(Part()->krID()));
    EXPECT_EQ(Call->ProposedLocation(), dtPartyWorkAtts);
    EXPECT_EQ(Call->ProposedPartyID(), int32_t(Party->krID()));
    EXPECT_EQ(Work->Attendances()->Count(), 1);

    // A document proposes its list and no party, and moving it takes it out.
    ASSERT_TRUE(H.MoveOrCopyToLocation(dtPendingAtts, {AllDocuments().first()}, false));
    ASSERT_EQ(Pending->Count(), 2);
    auto* Letter = dynamic_cast<TPendingAttendance*>(Pending->GetItem(1));
    ASSERT_NE(Letter, nullptr);
    EXPECT_EQ(Letter->Description(), QStringLiteral("Letter to client"));
    EXPECT_EQ(Letter->ProposedLocation(), dtDocuments);
    EXPECT_EQ(Letter->ProposedPartyID(), 0);
    EXPECT_EQ(Letter->ProposedPartID(), int32_t(Part()->krID()));
    EXPECT_EQ(Documents()->Count(), 1);

    // A pending item moved again keeps its own proposals.
    TCommandHub::AssignPendingFields(Call, Letter, dtDocuments);
    // Letter's own proposal and the location passed in are both dtDocuments, so dtPartyWorkAtts
    // can only be the value Call already had.
    EXPECT_EQ(Call->ProposedLocation(), dtPartyWorkAtts);
}
