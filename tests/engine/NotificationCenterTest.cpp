/*
 * Observers write their names to one log as notifications reach them, so comparing the log shows
 * who was called, how often and in what order. The fixture gives a test its own center and three
 * observers, and observe registers one for a name, optionally for a single sender. Several tests
 * change the registrations from inside a running post through the whenCalled hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/NotificationCenter.h"

namespace {

using eng::Ref;

class Observer : public Ref {
public:
    Observer(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}
    void onNote(Ref* object) {
        _log->push_back(_name);
        lastObject = object;
        // The hook runs after the entry is logged, so a call is on record even when the hook
        // removes its own observer.
        if (whenCalled) whenCalled();
    }
    void onOther(Ref*) { _log->push_back(_name + " other"); }

    Ref* lastObject = nullptr;
    std::function<void()> whenCalled;

private:
    std::string _name;
    std::vector<std::string>* _log;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    // The observers are constructed before log, so their constructor may only store its address.
    // They are members rather than heap objects, so their last reference must not be released, as
    // that would delete them.
    Observer a{"a", &log};
    Observer b{"b", &log};
    Observer sender{"sender", &log};
    eng::NotificationCenter center;
    std::vector<std::string> log;

    void observe(Observer& observer, const std::string& name, Ref* from = nullptr) {
        center.addObserver(&observer, eng::selector(&Observer::onNote), name, from);
    }
};

TEST_F(NotificationCenterTest, PostReachesObserversOfThatNameWithTheObject) {
    observe(a, "NOTIFY_One");
    observe(b, "NOTIFY_Two");
    center.postNotification("NOTIFY_One", &sender);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(a.lastObject, &sender);
}

TEST_F(NotificationCenterTest, SenderFilterLetsOnlyThatSendersPostsThrough) {
    observe(a, "NOTIFY_One", &sender);
    observe(b, "NOTIFY_One");
    // This post comes from b, so a's sender filter holds it back; the next one reaches both, in
    // order of registration.
    center.postNotification("NOTIFY_One", &b);
    center.postNotification("NOTIFY_One", &sender);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(NotificationCenterTest, ObservingTheSameNameAgainRegistersOnce) {
    observe(a, "NOTIFY_One");
    observe(a, "NOTIFY_One");
    // Another method does not count as a new registration for the same observer and name: the
    // first one stays, and "a other" is not logged.
    center.addObserver(&a, eng::selector(&Observer::onOther), "NOTIFY_One", nullptr);
    center.postNotification("NOTIFY_One");
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(NotificationCenterTest, RemovalStopsOneOrEveryObservation) {
    observe(a, "NOTIFY_One");
    observe(a, "NOTIFY_Two");
    observe(a, "NOTIFY_Three");
    observe(b, "NOTIFY_One");
    center.removeObserver(&a, "NOTIFY_Two");
    center.postNotification("NOTIFY_Two");
    EXPECT_TRUE(log.empty());

    // Of a's three registrations one is already gone, so two are counted.
    EXPECT_EQ(center.removeAllObservers(&a), 2);
    EXPECT_EQ(center.removeAllObservers(&a), 0);
    center.postNotification("NOTIFY_One");
    center.postNotification("NOTIFY_Three");
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsNotCalled) {
    observe(a, "NOTIFY_One");
    observe(b, "NOTIFY_One");
    // a registered first, so its hook removes b before b's turn in the same post.
    a.whenCalled = [&] { center.removeAllObservers(&b); };
    center.postNotification("NOTIFY_One");
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostHearsTheNextOne) {
    observe(a, "NOTIFY_One");
    a.whenCalled = [&] { observe(b, "NOTIFY_One"); };
    center.postNotification("NOTIFY_One");
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    // a's hook tries to add b again during this post, but the repeat is ignored and b is logged
    // once.
    center.postNotification("NOTIFY_One");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(NotificationCenterTest, ObserverMayStopObservingFromItsOwnCall) {
    observe(a, "NOTIFY_One");
    observe(b, "NOTIFY_One");
    // Removing the entry being called must not make the running post skip b, hence "a", "b" and
    // then "b" alone.
    a.whenCalled = [&] { center.removeObserver(&a, "NOTIFY_One"); };
    center.postNotification("NOTIFY_One");
    center.postNotification("NOTIFY_One");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(NotificationCenterTest, IncompleteObserverIsRefused) {
    center.addObserver(nullptr, eng::selector(&Observer::onNote), "NOTIFY_One", nullptr);
    center.addObserver(&a, nullptr, "NOTIFY_One", nullptr);
    center.postNotification("NOTIFY_One");
    EXPECT_TRUE(log.empty());
    // A count of zero shows that the registration without a method was not stored at all.
    EXPECT_EQ(center.removeAllObservers(&a), 0);
}

}  // namespace
