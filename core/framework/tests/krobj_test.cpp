// Data-object identity, the id counter, and the current-item event of data
// lists.

#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krobj.h"
#include "tests/support/scriptedprompt.h"

#include <gtest/gtest.h>

TEST(DataObjects, NewObjectsAndTheIdCounter)
{
    TKRPersistent Object(nullptr);
    EXPECT_EQ(Object.krID(), 0u);
    EXPECT_EQ(Object.DisplayIndex(), -1);
    EXPECT_EQ(Object.DisplayIndexStr(), QStringLiteral("-1"));
    EXPECT_FALSE(Object.IsBlank());

    // The counter holds the last id given out, so 1000 here makes the next one 1001.
    Karvell->SetCurrentID(1000);
    Object.ItemAdded();
    EXPECT_EQ(Object.krID(), 1001u);
    Object.ItemAdded(); // an object keeps the id it has
    EXPECT_EQ(Object.krID(), 1001u);

    TScriptedPrompt Prompt;
    // At the highest 32-bit value no id is left: NewId returns 0, the id of an object not yet
    // added, and leaves the counter alone instead of wrapping.
    Karvell->SetCurrentID(UINT32_MAX);
    EXPECT_EQ(Karvell->NewId(), 0u);
    EXPECT_EQ(Karvell->CurrentID(), UINT32_MAX);
    EXPECT_EQ(Prompt.Messages, QStringList({QStringLiteral("Sorry, no more IDs are available.")}));
    Karvell->SetCurrentID(1000);

    QString Code;
    EXPECT_EQ(Karvell->ExpandString(QStringLiteral("tc"), &Object, Code), QStringLiteral("tc"));
}

TEST(DataObjects, CurrentItemChangesFireTheApplicationEvent)
{
    int Fired = 0;
    Karvell->OnCurrentItemChange = [&] { ++Fired; };
    TkrDataList Notes(nullptr, dtNotes, true);
    // The list is empty, so index 3 ends as -1, yet the request differs from the current -1 and
    // counts as a change.
    Notes.SetCurrentItemIndex(3); // not a valid index, yet the event fires
    EXPECT_EQ(Fired, 1);
    EXPECT_EQ(Notes.CurrentItemIndex(), -1);
    Notes.SetCurrentItemIndex(-1); // unchanged: nothing
    EXPECT_EQ(Fired, 1);
    TkrDataList Dates(nullptr, dtDateItems, true);
    Dates.SetCurrentItemIndex(2);
    EXPECT_EQ(Fired, 1);
    // The handler refers to the local Fired, so it must be removed before the test returns.
    Karvell->OnCurrentItemChange = nullptr;
}
