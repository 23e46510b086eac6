/*
 * Objects that count their own deletion show when reference counting frees them: on the last
 * release, when the autorelease pool drains, or when a RefPtr lets go. A last test checks that a
 * selector counts as set only with both a target and a method.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selector.h"

namespace {

// The count lives outside the object, so it can still be read after the deletion it reports.
class Tracked : public eng::Ref {
public:
    explicit Tracked(int* deaths) : _deaths(deaths) {}
    ~Tracked() override { ++*_deaths; }
    void onCall(eng::Ref* sender) { lastSender = sender; }
    eng::Ref* lastSender = nullptr;

private:
    int* _deaths;
};

TEST(Ref, LastReleaseDeletes) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    // A new object starts with one reference, so the count goes 2, 1 and then 0.
    object->retain();
    object->release();
    EXPECT_EQ(deaths, 0);
    object->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, AutoreleasedObjectLivesUntilDrain) {
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    object->autorelease();
    EXPECT_TRUE(eng::AutoreleasePool::shared().contains(object));
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(eng::AutoreleasePool::shared().size(), 0u);
}

TEST(Ref, RetainedAutoreleasedObjectSurvivesDrain) {
    int deaths = 0;
    eng::RefPtr<Tracked> keeper;
    {
        auto* object = new Tracked(&deaths);
        object->autorelease();
        // The keeper adds its own reference to the pool's; the drain takes one away and leaves the
        // count at 1.
        keeper = object;
    }
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(keeper->getReferenceCount(), 1u);
    keeper.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Selector, SetOnlyWithTargetAndFunction) {
    int deaths = 0;
    auto* target = new Tracked(&deaths);
    EXPECT_FALSE(eng::Selector().isSet());
    EXPECT_FALSE(eng::Selector(target, nullptr).isSet());
    EXPECT_FALSE(eng::Selector(nullptr, eng::selector(&Tracked::onCall)).isSet());
    eng::Selector call(target, eng::selector(&Tracked::onCall));
    ASSERT_TRUE(call.isSet());
    call(target);
    EXPECT_EQ(target->lastSender, target);
    // The target was never autoreleased, so the test gives up its first reference itself.
    target->release();
}

}  // namespace
