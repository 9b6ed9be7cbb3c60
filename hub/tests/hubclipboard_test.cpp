// The program clipboard: what may be pasted where, how many items a paste
// makes, and the people behind copied work found again by name.

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Runs the hub's copy and paste over a small bill. NewBill can be called again within a test to
// swap the file while the clipboard keeps its items.
class Clipboard : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        // The current file goes in before the hub is installed, and TearDown takes them out in the
        // opposite order.
        Previous = InstallCurrent(&Cur);
        H.Install();
        NewBill({"Ann Hill", "Bob Lee"});
    }
    void TearDown() override
    {
        // The copied items are let go while the hub and the current file are still installed.
        H.ClipBoardClear();
        H.Uninstall();
        InstallCurrent(Previous);
    }

    // A new file whose bill has these fee earners and one part with two
    // documents.
    void NewBill(std::initializer_list<const char*> FeeEarners)
    {
        // The new file brings a new bill, so Part is set again below and item pointers taken
        // earlier must not be used after this call.
        Cur.NewFile();
        TBill* Bill = Cur.Bill();
        // The category comes before the fee earners because each of them refers to it by index 0.
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        for (const char* Name : FeeEarners) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            FE->SetCategoryIndex(0);
        }
        Bill->Parts()->Add(nullptr, -1);
        Bill->Parts()->SetCurrentItemIndex(0);
        Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
        // A paste is told a data type and a row but no list, so the part must be current for its
        // documents to be found.
        Cur.SetPart(Part);
        for (const char* Text : {"Letter to client", "Perusal of papers"})
            static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Text));
    }
    // Looks the item up at each call, so after a paste the same index may give another document.
    TAttendance* Doc(int i) const { return static_cast<TAttendance*>(Part->Documents()->GetItem(i)); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
    TPart* Part = nullptr;
};

} // namespace

TEST_F(Clipboard, WhatMayBePastedWhere)
{
    // The answer is a count: 0 when nothing fits, otherwise the number of items that may be
    // pasted, and -1 for the refusal tested further down.
    EXPECT_EQ(H.ClipboardDataIsCompatible(dtDocuments), 0); // nothing copied
    H.CopyToClipBoard({Doc(0)}, dtDocuments);
    EXPECT_EQ(H.GetClipboardCount(), 1);
    EXPECT_EQ(H.ClipboardDataIsCompatible(dtDocuments), 1);
    EXPECT_EQ(H.ClipboardDataIsCompatible(dtMiscDisbs), 0);
    EXPECT_EQ(H.ClipboardDataIsCompatible(dtPartyWorkROutines), 0); // no list without a party work
    EXPECT_EQ(H.ClipboardDataIsCompatible(dtProcStepAtts), 0);      // nor without a step

    // Pending attendances with negative time go only to the pending list.
    H.ClipBoardClear();
    // This item belongs to no list, so the type is set and the item appended by hand, which hands
    // its ownership to the clipboard list.
    H.SetClipboardType(dtPendingAtts);
    auto Negative = std::make_unique<TAttendance>();
    Negative->SetTime(-6);
    H.ClipboardList().Append(std::move(Negative));
    // -1 and not 0: the kind of data would suit the documents, but the negative time rules it out.
    EXPECT_EQ(H.ClipboardDataIsCompatible(dtDocuments), -1);
    EXPECT_EQ(H.ClipboardDataIsCompatible(dtPendingAtts), 1);

    // Judged by the two types alone, with nothing on the clipboard consulted. Attendance work may
    // move between attendance lists and disbursements between disbursement lists, but neither
    // crosses over, and standard terms take no documents.
    const struct
    {
        TkrDataType From, To;
        bool Assignable;
    } Cases[] = {
        {dtDocuments, dtDocuments, true},           {dtDocuments, dtPartyWorkAtts, true},
        {dtDocuments, dtPartyWorkStandardTCs, false}, {dtPartyWorkROutines, dtDocuments, true},
        {dtPartyWorkROutines, dtMiscDisbs, false},  {dtMiscDisbs, dtPartyWorkDisbs, true},
        {dtMiscDisbs, dtDocuments, false},          {dtParties, dtParts, false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TCommandHub::DataIsAssignable(Case.From, Case.To), Case.Assignable)
            << int(Case.From) << " to " << int(Case.To);
}

TEST_F(Clipboard, APasteInsertsEachCopyAfterThePreviousOne)
{
    H.CopyToClipBoard({Doc(0), Doc(1)}, dtDocuments);
    // Letter, Perusal becomes Letter, Letter, Perusal, Perusal. If both copies went directly after
    // row 0, the second would push the first down and rows 1 and 2 would be swapped.
    EXPECT_EQ(H.PasteFromClipBoard(dtDocuments, 0, false, TCommandHub::ilAfter), 2);
    ASSERT_EQ(Part->Documents()->Count(), 4);
    EXPECT_EQ(Doc(1)->Description(), QStringLiteral("Letter to client"));
    EXPECT_EQ(Doc(2)->Description(), QStringLiteral("Perusal of papers"));
    EXPECT_EQ(H.PasteFromClipBoard(dtDocuments, 0, false, TCommandHub::ilBefore), 2);
    // With ilBefore the copies also keep their order: the first one copied is now at the top, not
    // the last.
    EXPECT_EQ(Doc(0)->Description(), QStringLiteral("Letter to client"));
    EXPECT_EQ(H.PasteFromClipBoard(dtMiscDisbs, 0, false, TCommandHub::ilAfter), 0);
    // Checked after a refused paste as well, so no path may leave the hub in its updating state.
    EXPECT_FALSE(H.IsUpdating());

    // A pasted party takes the next free shortcut.
    TBill* Bill = Cur.Bill();
    auto* Party = static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1));
    Party->SetDescription(QStringLiteral("Claimant"));
    H.CopyToClipBoard({Party}, dtParties);
    EXPECT_EQ(H.PasteFromClipBoard(dtParties, 0, false, TCommandHub::ilAfter), 1);
    ASSERT_EQ(Bill->Parties()->Count(), 2);
    auto* Pasted = static_cast<TParty*>(Bill->Parties()->GetItem(1));
    EXPECT_EQ(Pasted->Description(), QStringLiteral("Claimant"));
    EXPECT_NE(Pasted->ShortcutStr(), Party->ShortcutStr());
}

TEST_F(Clipboard, FeeEarnersAreFoundByNameInABillOfAnotherOrder)
{
    Doc(0)->SetFeeEarnerName(QStringLiteral("Bob Lee"));
    // Confirms that the name was matched to a fee earner, without which the rest would prove
    // nothing.
    ASSERT_EQ(Doc(0)->FeeEarnerName(), QStringLiteral("Bob Lee"));
    H.CopyToClipBoard({Doc(0)}, dtDocuments);

    // Bob Lee moves from position 1 to position 0. A copy that carried only the position would now
    // belong to Ann Hill.
    NewBill({"Bob Lee", "Ann Hill"});
    ASSERT_EQ(H.PasteFromClipBoard(dtDocuments, -1, false, TCommandHub::ilBefore), 1);
    // Row -1 puts the copy at the end, after the two documents of the new bill, hence index 2.
    EXPECT_EQ(Doc(2)->FeeEarnerName(), QStringLiteral("Bob Lee"));
    EXPECT_EQ(Doc(2)->Description(), QStringLiteral("Letter to client"));
}

TEST_F(Clipboard, DatedWorkPastedOutsideThePartsDatesGoesInOnlyWhenTheUserAgrees)
{
    // Dates are day first: 15 March lies outside the part's January range and 10 January inside
    // it.
    Doc(0)->SetDate(QStringLiteral("15/03/2020"));
    Doc(1)->SetDate(QStringLiteral("10/01/2020"));
    Part->SaveCellData(cgcStartDate, QStringLiteral("1/1/2020"));
    Part->SaveCellData(cgcEndDate, QStringLiteral("31/1/2020"));
    ASSERT_TRUE(Prompts.Questions.isEmpty());

    // Inside the dates nothing is asked.
    H.CopyToClipBoard({Doc(1)}, dtDocuments);
    // The third argument asks for the date check. The copy goes in at row 1, so Doc(1) below is
    // this copy, also dated in January.
    EXPECT_EQ(H.PasteFromClipBoard(dtDocuments, 0, true, TCommandHub::ilAfter), 1);
    EXPECT_TRUE(Prompts.Questions.isEmpty());

    H.CopyToClipBoard({Doc(0), Doc(1)}, dtDocuments);
    Prompts.Script({TPromptAnswer::No, TPromptAnswer::Yes});
    // No refuses the whole paste, including the item whose date is in range, so the count stays at
    // 3.
    EXPECT_EQ(H.PasteFromClipBoard(dtDocuments, 0, true, TCommandHub::ilAfter), 0);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(
        QStringLiteral("The date you have entered is outside the range of dates specified for this part.")));
    EXPECT_EQ(Part->Documents()->Count(), 3);
    // Yes lets both items in, from 3 to 5, after one question for the paste.
    EXPECT_EQ(H.PasteFromClipBoard(dtDocuments, 0, true, TCommandHub::ilAfter), 2);
    EXPECT_EQ(Part->Documents()->Count(), 5);

    // Without the check, or with the warning switched off, nothing is asked.
    EXPECT_EQ(H.PasteFromClipBoard(dtDocuments, 0, false, TCommandHub::ilAfter), 2);
    App.Options().SetBeepDateOutsidePart(false);
    EXPECT_EQ(H.PasteFromClipBoard(dtDocuments, 0, true, TCommandHub::ilAfter), 2);
    // One question was answered No and one Yes; the two pastes above added none.
    EXPECT_EQ(Prompts.Questions.size(), 2);
}
