/*
 * Checks kr::OwnerCast against the language's own dynamic_cast, on a class without the interface,
 * a class that has it as second base, and a null pointer. The first test asks the same questions
 * twice on one thread. The second asks on a worker thread first and on the test's thread
 * afterwards, so neither can lean on the other's answers.
 */
#include "core/framework/ownercast.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

struct TSideInterface
{
    virtual ~TSideInterface() = default;
    int Side = 7;
};

struct TPlainNode : TGridObject
{
    using TGridObject::TGridObject;
};

// The interface comes second, so the cast must move the pointer.
struct TFilledNode : TPlainNode, TSideInterface
{
    using TPlainNode::TPlainNode;
    int Own = 3;
};

} // namespace

TEST(OwnerCast, AnswersAsDynamicCastForEveryClassAndAgainFromTheCache)
{
    TPlainNode Plain;
    TFilledNode FilledA;
    TFilledNode FilledB;
    // FilledA and FilledB are two objects of one class: an answer remembered as an address instead
    // of per class would return the wrong object for the second.
    const TGridObject* Objects[] = {&Plain, &FilledA, &Plain, &FilledB, &FilledA, nullptr};
    for (int Round = 0; Round < 2; ++Round)
        for (const TGridObject* Obj : Objects) {
            auto* Expected = Obj ? dynamic_cast<TSideInterface*>(const_cast<TGridObject*>(Obj)) : nullptr;
            EXPECT_EQ(kr::OwnerCast<TSideInterface>(Obj), Expected);
        }
    EXPECT_EQ(kr::OwnerCast<TSideInterface>(&FilledB)->Side, 7);
}

TEST(OwnerCast, EachThreadKeepsItsOwnAnswers)
{
    TFilledNode Filled;
    TPlainNode Plain;
    TSideInterface* Seen = nullptr;
    // Starts non-null, so the null expected below proves that the worker stored its answer.
    TSideInterface* SeenPlain = &Filled;
    std::thread Worker([&] {
        Seen = kr::OwnerCast<TSideInterface>(&Filled);
        SeenPlain = kr::OwnerCast<TSideInterface>(&Plain);
    });
    Worker.join();
    EXPECT_EQ(Seen, static_cast<TSideInterface*>(&Filled));
    EXPECT_EQ(SeenPlain, nullptr);
    EXPECT_EQ(kr::OwnerCast<TSideInterface>(&Filled), static_cast<TSideInterface*>(&Filled));
}
