/*
 * Checks how stored positions are renumbered when list items move, swap, arrive or go, and then
 * that a linked list with no parent carries out the same edits. The first test runs the plain
 * position rules from tables of worked cases. The second maps data types to linked kinds, and the
 * third edits a real category list and reads its order back.
 */
#include "core/model/linkedlist.h"
#include "tests/support/testkarvell.h"

#include "core/model/category.h"
#include "core/model/modelclasses.h"

#include <gtest/gtest.h>

namespace {

struct RuleCase
{
    const char* Name;
    int32_t x;
    // A and B are the two positions handed to the rule. For an insert or a delete A alone counts,
    // and B is filled with 0.
    int A;
    int B;
    int32_t Expected;
};

TEST(LinkedRules, RenumberingTables)
{
    // Moving 0 to 2 turns position 1 into 0 and 2 into 1, while 3 lies outside the span and stays.
    // Moving 2 to 0 shifts the others up instead. A link of -1 points at nothing and has to stay
    // -1.
    const RuleCase Moves[] = {
        {"the moved one", 0, 0, 2, 2}, {"between, down", 1, 0, 2, 0}, {"between, down at T", 2, 0, 2, 1},
        {"below", 3, 0, 2, 3},         {"up: at T", 0, 2, 0, 1},      {"up: between", 1, 2, 0, 2},
        {"up: the moved one", 2, 2, 0, 0}, {"none", -1, 2, 0, -1},
    };
    for (const RuleCase& C : Moves)
        EXPECT_EQ(kr::LinkedAfterMove(C.x, C.A, C.B), C.Expected) << C.Name;
    const RuleCase Others[] = {
        {"swap I", 1, 1, 3, 3}, {"swap J", 3, 1, 3, 1}, {"swap other", 2, 1, 3, 2},
        {"insert at", 1, 1, 0, 2}, {"insert below", 0, 1, 0, 0}, {"insert none", -1, 0, 0, -1},
        {"delete it", 1, 1, 0, -1}, {"delete above", 2, 1, 0, 1}, {"delete below", 0, 1, 0, 0},
    };
    for (const RuleCase& C : Others) {
        const QString Name = QString::fromLatin1(C.Name);
        // The start of the row's name picks the rule, and a name beginning with neither "swap" nor
        // "insert" goes to the delete rule, so a new row must be named accordingly.
        const int32_t Result = Name.startsWith("swap")     ? kr::LinkedAfterSwap(C.x, C.A, C.B)
                               : Name.startsWith("insert") ? kr::LinkedAfterInsert(C.x, C.A)
                                                           : kr::LinkedAfterDelete(C.x, C.A);
        EXPECT_EQ(Result, C.Expected) << C.Name;
    }
}

TEST(LinkedRules, KindsFollowTheDataType)
{
    const std::pair<TkrDataType, TLinkedDataType> Kinds[] = {
        {dtCategories, ldtCategory},         {dtFeeEarners, ldtFeeEarner},
        {dtParties, ldtParty},               {dtParts, ldtPart},
        {dtCounsel, ldtCounsel},             {dtSuccessFees, ldtSuccessFees},
        {dtWorkAssignments, ldtWorkAssignment}, {dtCounselAssignments, ldtCounselAssignment},
        {dtNotes, ldtNone},
    };
    for (const auto& [Type, Kind] : Kinds)
        EXPECT_EQ(TkrLinkedList(nullptr, Type, true).LinkedDataType(), Kind) << int(Type);
}

TEST(LinkedRules, WithoutABillOnlyTheListChanges)
{
    TTestKarvell App;
    RegisterModelClasses();
    TkrLinkedList Categories(nullptr, dtCategories, true);
    for (const char* Name : {"B", "A", "C"})
        static_cast<TCategory*>(Categories.Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    // B, A, C becomes A, C, B with the move and C, A, B with the swap, so the sort below starts
    // from an unsorted list.
    Categories.MoveItem(0, 2, false);
    Categories.SwapItems(0, 1);
    Categories.Sort(
        [](TGridItem* A, TGridItem* B) {
            return static_cast<TCategory*>(A)->Description().compare(static_cast<TCategory*>(B)->Description());
        },
        true);
    QStringList Order;
    for (int i = 0; i < Categories.Count(); ++i)
        Order << static_cast<TCategory*>(Categories.ItemAt(i))->Description();
    EXPECT_EQ(Order, QStringList({"A", "B", "C"}));
    Categories.Delete(Categories.ItemAt(1), true);
    EXPECT_EQ(Categories.Count(), 2);
    Categories.Clear();
    EXPECT_EQ(Categories.Count(), 0);
}

} // namespace
