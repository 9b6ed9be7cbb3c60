// The journal merges an entry into the newest one only when both record the
// same item at the same place, field and kind.

#include "hub/commandhub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets up one item and two near doubles of it, so that a test can change a single property of an
// entry and see whether the journal still merges it.
class JournalMerge : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        H.Install();
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        First.SetkrID(1001);
        First.SetCreationDate(45000.5);
        Second.SetkrID(1002);
        Second.SetCreationDate(45000.5);
        // Has the ID of First but a later creation date, 45001.5 against 45000.5: an ID used again
        // for a new object must not merge with the edits of the old one.
        Reborn.SetkrID(1001);
        Reborn.SetCreationDate(45001.5);
    }
    void TearDown() override { H.Uninstall(); }

    // Builds a full entry for First and lets Vary change it last, so the variation wins over the
    // defaults. Without a Vary the function object is empty and is skipped.
    std::unique_ptr<TUserEdit> Entry(const QString& NewValue, const std::function<void(TUserEdit&)>& Vary = {})
    {
        auto E = std::make_unique<TUserEdit>(nullptr);
        E->SetItemID(&First);
        E->SetPartIndex(0);
        E->SetDataType(dtDocuments);
        E->SetWindowType(wtDocuments);
        E->SetUndoType(udTextChange);
        E->SetItemNumber(2);
        E->SetField(QStringLiteral("Description"));
        E->SetColType(cgcDesc);
        E->SetSection(QStringLiteral("Grid"));
        E->SetOldValue(QStringLiteral("old"));
        E->SetNewValue(NewValue);
        if (Vary)
            Vary(*E);
        return E;
    }

    // Declared before the hub, so it is built first and destroyed after it.
    TTestKarvell App;
    TCommandHub H;
    TkrObj First, Second, Reborn;
};

} // namespace

TEST_F(JournalMerge, EachFieldThatDiffersKeepsTheEntriesApart)
{
    const struct
    {
        const char* Field;
        std::function<void(TUserEdit&)> Vary;
    } Cases[] = {
        {"item", [this](TUserEdit& E) { E.SetItemID(&Second); }},
        {"creation date", [this](TUserEdit& E) { E.SetItemID(&Reborn); }},
        {"part", [](TUserEdit& E) { E.SetPartIndex(1); }},
        {"data type", [](TUserEdit& E) { E.SetDataType(dtMiscDisbs); }},
        {"window", [](TUserEdit& E) { E.SetWindowType(wtMiscDisbs); }},
        {"kind", [](TUserEdit& E) { E.SetUndoType(udEditWindow); }},
        {"item number", [](TUserEdit& E) { E.SetItemNumber(3); }},
        {"field", [](TUserEdit& E) { E.SetField(QStringLiteral("Time")); }},
        {"column", [](TUserEdit& E) { E.SetColType(cgcTime); }},
        {"section", [](TUserEdit& E) { E.SetSection(QStringLiteral("Other")); }},
    };
    for (const auto& Case : Cases) {
        // Cleared for each case, so a count of 2 means the pair was kept apart. Had they merged,
        // it would be 1.
        kr::UserEdits().Clear();
        UndoUI->AddUserEdit(Entry(QStringLiteral("one")), true);
        UndoUI->AddUserEdit(Entry(QStringLiteral("two"), Case.Vary), true);
        EXPECT_EQ(kr::UserEdits().Count(), 2) << Case.Field;
    }

    // The same place merges: the newest entry takes the new value, unless
    // merging is not allowed.
    kr::UserEdits().Clear();
    UndoUI->AddUserEdit(Entry(QStringLiteral("one")), true);
    // The entry passed in is given up to the journal. When it merges, the pointer returned is that
    // of the older entry, so a caller must go on with the returned one.
    TUserEdit* Kept = UndoUI->AddUserEdit(Entry(QStringLiteral("two")), true);
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(Kept, kr::UserEditAt(0));
    EXPECT_EQ(Kept->OldValue(), QStringLiteral("old"));
    EXPECT_EQ(Kept->NewValue(), QStringLiteral("two"));
    UndoUI->AddUserEdit(Entry(QStringLiteral("three")), false);
    EXPECT_EQ(kr::UserEdits().Count(), 2);
}

TEST_F(JournalMerge, AddingAnEntryLeavesTheFilesChangedFlagAlone)
{
    // Both values are tried, since the flag must be neither raised nor lowered. The second round
    // adds at the same place as the first, so it takes the merging path as well.
    for (bool Changed : {false, true}) {
        UI->SetDataChangedFlag(Changed);
        UndoUI->AddUserEdit(Entry(QStringLiteral("one")), true);
        EXPECT_EQ(UI->DataChangedFlag(), Changed);
    }
}
