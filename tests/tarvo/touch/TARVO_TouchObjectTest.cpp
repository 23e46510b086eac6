/*
 * Sends simulated fingers at touch objects and checks which object claims each one and what it
 * reports. An object follows one finger from press to release or cancel, and at each stage it
 * calls its owner's selector and then its own hook. Both write to one log, so the expected lists
 * check the order of calls too, and each take empties it for the next step. The swallow flag and
 * the fixed priority are read when an object registers, so tests set them before adding the object
 * or add it again. Advancing the app moves the hold timer and lets the pool release objects that
 * nobody holds.
 */
#include "TARVO/touch/TARVO_TouchObject.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TARVO/frame/TARVO_Notifications.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/time/actions/DelayTime.h"
#include "tests/harness/TestPaths.h"
#include "tests/tarvo/touch/TARVO_TouchObjectTestScene.h"

namespace {

using touch_kit_test::CallLog;
using touch_kit_test::LoggingTouchObject;
using Log = std::vector<std::string>;

constexpr int kSize = 40;
constexpr int kCorner = 10;

class TouchObjectTest : public testing::Test {
protected:
    // A 40 x 40 object centred on the point, added to the scene (later additions are drawn in front).
    LoggingTouchObject* addObject(int id, float x, float y, eng::Node* parent = nullptr) {
        LoggingTouchObject* object = makeObject(id);
        object->setPosition(x, y);
        (parent ? parent : touch.scene())->addChild(object);
        return object;
    }
    // Kept out of the scene so that a test can set the priority or the pass-through flag before
    // the object registers. Until it is added or retained only the pool holds it, so it does not
    // outlive the next frame.
    LoggingTouchObject* makeObject(int id) {
        LoggingTouchObject* object =
            LoggingTouchObject::create(touch_kit_test::cornerlessTexture(kSize, kCorner, touch_kit_test::kRed), id, &log);
        touch_kit_test::wireToLog(object, &log);
        return object;
    }

    touch_kit_test::TouchScene touch;
    CallLog log;
};

TEST_F(TouchObjectTest, TapReportsToTheOwnerBeforeEachHook) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    touch.down(0, 60, 60);
    EXPECT_TRUE(object->getIsPressed());
    EXPECT_EQ(object->getCurrTouchId(), 0);
    touch.up(0, 60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
    EXPECT_FALSE(object->getIsPressed());
    // Idle is -1 because 0 is a real finger id, as the press above shows.
    EXPECT_EQ(object->getCurrTouchId(), -1);

    // A different finger id shows that the object is free again and follows whichever finger
    // presses it.
    touch.down(3, 60, 60);
    touch.cancel(3, 60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "cancelled 1", "eventCancelled 1"}));
    EXPECT_EQ(object->getCurrTouchId(), -1);
}

TEST_F(TouchObjectTest, TheRectangleEdgesCountAndOutsideFallsThrough) {
    addObject(1, 60, 60);  // covers 40..80 on both axes
    for (float x : {40.0f, 80.0f}) {
        touch.tap(x, 60);
        // Four entries make a complete tap: selector and hook for the press, then both for the
        // release. The points 81 and 39 below lie one unit beyond the edges.
        EXPECT_EQ(log.take().size(), 4u) << "x " << x;
    }
    touch.tap(81, 60);
    touch.tap(60, 39);
    EXPECT_TRUE(log.take().empty());
}

TEST_F(TouchObjectTest, FrontObjectSwallowsUnlessItPassesTouchesThrough) {
    addObject(1, 60, 60);
    // Covers 50..90 across, so x 65 lies on both objects.
    LoggingTouchObject* front = addObject(2, 70, 60);
    touch.tap(65, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 2", "eventPressed 2", "released 2", "eventReleased 2"}));

    front->setNotPassThrough(false);
    // No frame has run since the object was made, so the pool still holds it while it has no
    // parent.
    front->removeFromParentAndCleanup(false);
    touch.scene()->addChild(front);  // the swallow flag is applied when the listener registers
    // Each stage now visits both objects, front first: both presses come before either release.
    touch.tap(65, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 2", "eventPressed 2", "pressed 1", "eventPressed 1", "released 2",
                               "eventReleased 2", "released 1", "eventReleased 1"}));
}

TEST_F(TouchObjectTest, FixedPrioritiesGoBeforeAndAfterTheSceneGraph) {
    LoggingTouchObject* early = makeObject(1);
    // A negative priority is served before the objects ranked by the scene graph and a positive
    // one after them, whatever is drawn on top.
    early->setPriorityTouch(-5);
    early->setNotPassThrough(false);
    LoggingTouchObject* late = makeObject(3);
    late->setPriorityTouch(5);
    for (LoggingTouchObject* object : {early, late}) {
        object->setPosition(60, 60);
        touch.scene()->addChild(object);
    }
    LoggingTouchObject* middle = addObject(2, 60, 60);  // drawn in front of both
    middle->setNotPassThrough(false);
    middle->removeFromParentAndCleanup(false);
    touch.scene()->addChild(middle);

    // Objects 1 and 2 let the touch pass, so it gets as far as object 3, the last in line.
    touch.down(0, 60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "pressed 2", "eventPressed 2", "pressed 3",
                               "eventPressed 3"}));
    touch.up(0, 60, 60);
    log.take();

    // Moves an object that is already registered. Setting the priority with setPriorityTouch would
    // not take effect until it registers again.
    late->updatePriorityTouch(-10);
    touch.down(0, 60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 3", "eventPressed 3"})) << "priority -10 goes first and swallows";
    touch.up(0, 60, 60);
}

TEST_F(TouchObjectTest, ASecondFingerFallsThroughToTheObjectBelow) {
    LoggingTouchObject* below = addObject(1, 60, 60);
    LoggingTouchObject* front = addObject(2, 60, 60);
    touch.down(0, 55, 60);
    // The front object is busy with finger 0 and declines this one, so the object below can claim
    // it although the front one normally swallows.
    touch.down(1, 65, 60);
    EXPECT_EQ(front->getCurrTouchId(), 0);
    EXPECT_EQ(below->getCurrTouchId(), 1);
    touch.up(1, 65, 60);
    EXPECT_EQ(front->getCurrTouchId(), 0) << "another finger's end leaves the followed one alone";
    EXPECT_TRUE(front->getIsPressed());
    touch.up(0, 55, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 2", "eventPressed 2", "pressed 1", "eventPressed 1", "released 1",
                               "eventReleased 1", "released 2", "eventReleased 2"}));
}

TEST_F(TouchObjectTest, InvisibleObjectsNeverClaim) {
    addObject(1, 60, 60);
    LoggingTouchObject* hidden = addObject(2, 60, 60);
    hidden->setVisible(false);
    // The hidden object is in front, but it declines the touch instead of swallowing it.
    touch.tap(60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
}

TEST_F(TouchObjectTest, DisabledObjectBlocksItsRectangleUnlessItPassesThrough) {
    addObject(1, 60, 60);
    LoggingTouchObject* disabled = addObject(2, 60, 60);
    disabled->setEnabled(false);
    touch.down(0, 60, 60);
    // A disabled object takes the finger without becoming pressed; this is how it shields what
    // lies below.
    EXPECT_FALSE(disabled->getIsPressed());
    touch.up(0, 60, 60);
    EXPECT_TRUE(log.take().empty()) << "claimed and swallowed, firing nothing";

    // No new registration is needed here: a disabled object looks at the flag when it is touched
    // and then declines the finger altogether.
    disabled->setNotPassThrough(false);
    touch.tap(60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
}

TEST_F(TouchObjectTest, SlidingOffKeepsTheFingerButReleasesWithoutTheSelector) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    touch.down(0, 60, 60);
    // The object ends at x 80, so this move ends the press but not the following of the finger.
    touch.move(0, 100, 60);
    EXPECT_FALSE(object->getIsPressed());
    EXPECT_EQ(object->getCurrTouchId(), 0);
    touch.move(0, 60, 60);
    EXPECT_FALSE(object->getIsPressed()) << "coming back does not press again";
    touch.up(0, 100, 60);
    // Slide and lift together give one hook call. The release selector stays silent, so an owner
    // can treat it as a completed tap.
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "eventReleased 1"}));

    // With the inside check off, a lift far outside the rectangle counts as a normal release,
    // selector included.
    object->setDisableCheckTouchInside(true);
    touch.down(0, 60, 60);
    touch.up(0, 150, 10);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
}

TEST_F(TouchObjectTest, HoldFiresOnceAfterItsDelayWhileStillPressed) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->setSelectorHold(&log, eng::selector(&CallLog::hold));
    touch.down(0, 60, 60);
    log.take();
    // The default delay runs out between 1.25 and 1.30 seconds: nothing after the first step, one
    // call after the second.
    touch.app().advance(1.25);
    EXPECT_TRUE(log.entries.empty());
    touch.app().advance(0.05);
    EXPECT_EQ(log.take(), Log{"hold 1"});
    // Long enough for a repeating timer to fire again; the hold comes once per press.
    touch.app().advance(3);
    EXPECT_TRUE(log.entries.empty());
    touch.up(0, 60, 60);
    log.take();

    struct Early {
        const char* name;
        bool slideOff;
    };
    // Each case ends the press at 1 second and then waits another, passing the default delay of
    // about 1.3 seconds, so a timer left running would show up in the log.
    for (Early early : {Early{"lifted", false}, Early{"slid off", true}}) {
        touch.down(0, 60, 60);
        touch.app().advance(1.0);
        if (early.slideOff) touch.move(0, 120, 60);
        if (!early.slideOff) touch.up(0, 60, 60);
        touch.app().advance(1.0);
        // In this case the finger stays down past the delay. The object still follows it but is no
        // longer pressed, and that alone must keep the hold from firing.
        if (early.slideOff) touch.up(0, 120, 60);
        Log entries = log.take();
        // The two cases log different releases, so only the hold entries are counted.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "hold 1"), 0) << early.name;
    }
}

TEST_F(TouchObjectTest, HoldDelayIsTheOwners) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->setSelectorHold(&log, eng::selector(&CallLog::hold), 0.5f);
    touch.down(0, 60, 60);
    log.take();
    touch.app().advance(0.45);
    EXPECT_TRUE(log.entries.empty());
    // 0.45 + 0.05 reaches the requested half second, well before the default delay would end.
    touch.app().advance(0.05);
    EXPECT_EQ(log.take(), Log{"hold 1"});
    touch.up(0, 60, 60);
}

TEST_F(TouchObjectTest, DisablePropagateEventSilencesThePressInProgressOnly) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->setSelectorHold(&log, eng::selector(&CallLog::hold));
    touch.down(0, 60, 60);
    log.take();
    int marker = 0;
    // The notification carries an object and the direct call further down passes null; the press
    // is silenced either way, so the argument makes no difference.
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_DisablePropagateEvent,
                                                             reinterpret_cast<eng::Ref*>(&marker));
    touch.app().advance(0.5);
    touch.up(0, 60, 60);
    // The lift is not reported, but it still has to clear the pressed state, the finger id and the
    // hold timer, or the object could not be pressed again.
    EXPECT_TRUE(log.entries.empty());
    EXPECT_FALSE(object->getIsPressed());
    EXPECT_EQ(object->getCurrTouchId(), -1);
    EXPECT_EQ(object->getActionByTag(TARVO_TouchObject::kHoldActionTag), nullptr);

    touch.down(0, 60, 60);
    object->disablePropagateEvent(nullptr);
    touch.cancel(0, 60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1"})) << "a direct call silences the cancel too";

    // The silence ends with the press it was asked for; the next tap reports in full.
    touch.tap(60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
}

// A scene switch turns the dispatcher off; the finger lifted meanwhile must not leave the object pressed.
TEST_F(TouchObjectTest, FingerLiftedWhileInputIsOffCancelsThePressAndTheObjectClaimsAgainAfterwards) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->setSelectorHold(&log, eng::selector(&CallLog::hold));
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    touch.down(0, 60, 60);
    dispatcher->setEnabled(false);
    touch.app().advance(0.5);
    // The disabled dispatcher does not deliver this lift, so the object has to find out in another
    // way that its finger is gone.
    touch.up(0, 60, 60);
    touch.app().advance(2);
    // 2.5 seconds have passed, more than the default hold delay, and there is no hold entry: the
    // cancel came first and ended the timer.
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "cancelled 1", "eventCancelled 1"}));
    EXPECT_FALSE(object->getIsPressed());
    EXPECT_EQ(object->getCurrTouchId(), -1);

    // The dispatcher belongs to the shared director, so it must be on again for the tap below and
    // for later tests.
    dispatcher->setEnabled(true);
    touch.tap(60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
}

// Each way an object stops hearing the finger it follows: it is cancelled, its hold timer stops, and a later
// finger is claimed again.
TEST_F(TouchObjectTest, ObjectCutOffMidPressIsCancelledAndStopsItsHold) {
    // Pairs a way of cutting the object off with the call that undoes it. The lambdas capture
    // nothing, as plain function pointers require, so the object and the scene come in as
    // arguments.
    struct CutOff {
        const char* how;
        void (*cut)(TARVO_TouchObject*);
        void (*restore)(TARVO_TouchObject*, eng::Node* scene);
    };
    const CutOff cases[] = {
        {"removed from the dispatcher", [](TARVO_TouchObject* o) { o->removeFromDispatcher(); },
         [](TARVO_TouchObject* o, eng::Node*) { o->addToDispatcher(); }},
        {"taken out of the scene", [](TARVO_TouchObject* o) { o->removeFromParentAndCleanup(false); },
         [](TARVO_TouchObject* o, eng::Node* scene) { scene->addChild(o); }},
    };
    for (const CutOff& cutOff : cases) {
        SCOPED_TRACE(cutOff.how);
        // The object spends a second of app time without a parent in one of the cases; this
        // reference keeps it alive once the pool has let go.
        eng::RefPtr<LoggingTouchObject> object(addObject(1, 60, 60));
        object->setSelectorHold(&log, eng::selector(&CallLog::hold), 0.5f);
        touch.down(0, 60, 60);
        log.take();
        cutOff.cut(object.get());
        // The cancel is reported during the cut itself, before any frame runs.
        EXPECT_EQ(log.take(), (Log{"cancelled 1", "eventCancelled 1"}));
        EXPECT_FALSE(object->getIsPressed());
        EXPECT_EQ(object->getCurrTouchId(), -1);
        EXPECT_EQ(object->getActionByTag(TARVO_TouchObject::kHoldActionTag), nullptr);
        // Twice the hold delay passes and then the old finger lifts; neither may reach an object
        // that has already been cancelled.
        touch.app().advance(1);
        touch.up(0, 60, 60);
        EXPECT_TRUE(log.take().empty());

        cutOff.restore(object.get(), touch.scene());
        touch.tap(60, 60);
        EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));
        // The next case puts a new object with the same id at the same place, so this one has to
        // go first.
        object->removeFromParent();
    }
}

TEST_F(TouchObjectTest, ObjectRemovedFromTheDispatcherWhileItsFingerEndsIsLeftIdle) {
    // Takes another object off the dispatcher from inside a release selector, while the same lift
    // is still on its way to that object.
    class Remover : public eng::Ref {
    public:
        void removeVictim(eng::Ref*) { victim->removeFromDispatcher(); }
        TARVO_TouchObject* victim = nullptr;
    };
    Remover remover;
    LoggingTouchObject* back = addObject(1, 60, 60);
    back->setSelectorHold(&log, eng::selector(&CallLog::hold), 0.5f);
    LoggingTouchObject* front = addObject(2, 60, 60);
    // The front object must let touches pass, or the one behind would never have a finger to lose.
    front->setNotPassThrough(false);
    front->removeFromParentAndCleanup(false);
    touch.scene()->addChild(front);
    // Replaces the logging selector, so the log has no release entry from the owner of object 2.
    front->setSelectorRelease(&remover, eng::selector(&Remover::removeVictim));
    remover.victim = back;

    touch.down(0, 60, 60);
    // The front object hears the lift first and removes the back one in the middle of the
    // delivery. Whether the back one then reports a release or a cancel is left open; it just has
    // to end idle with its timer stopped.
    touch.up(0, 60, 60);
    EXPECT_FALSE(back->getIsPressed());
    EXPECT_EQ(back->getCurrTouchId(), -1);
    EXPECT_EQ(back->getActionByTag(TARVO_TouchObject::kHoldActionTag), nullptr);
    touch.app().advance(1);
    Log entries = log.take();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "hold 1"), 0);
}

TEST_F(TouchObjectTest, RemovalFromTheDispatcherTakesDescendantsAndAddingBackOnlyTheObject) {
    LoggingTouchObject* parent = addObject(1, 60, 60);
    parent->setPriorityTouch(-2);
    // Leaving and entering again registers the parent at the fixed priority set above.
    parent->removeFromParentAndCleanup(false);
    touch.scene()->addChild(parent);
    LoggingTouchObject* child = addObject(2, 20, 20, parent);  // at parent point (20, 20): world (60, 60)
    child->setNotPassThrough(false);
    parent->removeFromDispatcher();
    // The child lies under this point too, so an empty log shows that both were taken off.
    touch.tap(60, 60);
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(parent->getDisableDispatcher());

    parent->addToDispatcher();
    touch.tap(60, 60);
    // Object 2 is drawn over its parent and yet reports nothing: it was not added back and needs a
    // call of its own.
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));

    // Now ranked by the scene graph: an object drawn in front wins although the old priority was -2.
    addObject(3, 60, 60);
    touch.tap(60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 3", "eventPressed 3", "released 3", "eventReleased 3"}));
}

TEST_F(TouchObjectTest, ARemovedObjectStaysOffAtItsNextEnter) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->removeFromDispatcher();
    object->removeFromParentAndCleanup(false);
    // Entering a scene normally registers the object, but an explicit removal outlasts this; only
    // addToDispatcher brings it back.
    touch.scene()->addChild(object);
    touch.tap(60, 60);
    EXPECT_TRUE(log.take().empty());
}

TEST_F(TouchObjectTest, FixedPriorityObjectLeavesTheDispatcherOnExitAndComesBack) {
    addObject(1, 60, 60);
    LoggingTouchObject* fixed = makeObject(2);
    fixed->setPriorityTouch(3);
    fixed->setPosition(60, 60);
    // Keeps the object alive between leaving the scene and coming back. The matching release
    // follows once the scene holds it again.
    fixed->retain();
    touch.scene()->addChild(fixed);
    touch.scene()->removeChild(fixed, false);
    // Set while the object is out, this waits for the next enter. At -3 object 2 is served before
    // object 1; at the old 3, object 1 would take and swallow the touch first.
    fixed->setPriorityTouch(-3);
    touch.tap(60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "released 1", "eventReleased 1"}));

    touch.scene()->addChild(fixed);
    fixed->release();
    touch.tap(60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 2", "eventPressed 2", "released 2", "eventReleased 2"}))
        << "registered again, at the priority set meanwhile";
}

TEST_F(TouchObjectTest, ASceneGraphObjectOutOfTheSceneHearsNothing) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->retain();
    touch.scene()->removeChild(object, false);
    // An object outside the scene has no place in the drawing order, so it must not claim a point
    // it used to cover.
    touch.tap(60, 60);
    EXPECT_TRUE(log.take().empty());
    touch.scene()->addChild(object);
    object->release();
    touch.tap(60, 60);
    EXPECT_EQ(log.take().size(), 4u);
}

TEST_F(TouchObjectTest, AnOwnerMayRemoveTheObjectFromItsReleaseSelector) {
    class Remover : public eng::Ref {
    public:
        // The sender is the touch object itself, so the selector removes the very object that is
        // calling it.
        void remove(eng::Ref* sender) { static_cast<eng::Node*>(sender)->removeFromParent(); }
    };
    Remover remover;
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->setSelectorRelease(&remover, eng::selector(&Remover::remove));
    touch.app().stepFrames(1);  // the scene holds the object's only reference now
    touch.tap(60, 60);
    // The removal drops the last reference in the middle of the release, yet the hook still runs
    // afterwards: the object has to stay alive until its own handler returns. The owner's entry is
    // missing because the selector was replaced.
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "eventReleased 1"}));
    EXPECT_EQ(touch.scene()->getChildrenCount(), 0u);
}

// Taking the object off the dispatcher cancels its press, and the owner's cancel selector may let it go.
TEST_F(TouchObjectTest, AnOwnerMayRemoveTheObjectFromItsCancelSelector) {
    class Remover : public eng::Ref {
    public:
        void remove(eng::Ref* sender) { static_cast<eng::Node*>(sender)->removeFromParent(); }
    };
    Remover remover;
    LoggingTouchObject* object = addObject(1, 60, 60);
    object->setSelectorCancelled(&remover, eng::selector(&Remover::remove));
    touch.app().stepFrames(1);  // the scene holds the object's only reference now
    touch.down(0, 60, 60);
    // The selector takes the object out of the scene while this call is still cancelling, and
    // leaving the scene would cancel as well. One hook entry shows that the press is cancelled
    // just once.
    object->removeFromDispatcher();
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1", "eventCancelled 1"}));
    EXPECT_EQ(touch.scene()->getChildrenCount(), 0u);
    // The object may be gone by now, so the test sends the lift and touches only the scene and the
    // log.
    touch.up(0, 60, 60);
}

// A priority set to 0 after entering leaves the fixed listener registered past the exit.
TEST_F(TouchObjectTest, ObjectDestroyedWhileItsListenerHoldsAFingerIsNotCalledBack) {
    LoggingTouchObject* object = makeObject(1);
    object->setPriorityTouch(3);
    object->setPosition(60, 60);
    touch.scene()->addChild(object);
    touch.app().stepFrames(1);
    touch.down(0, 60, 60);
    object->setPriorityTouch(0);
    object->removeFromParent();
    touch.app().stepFrames(1);  // the pool lets it go
    // The listener still has the finger, but its object is gone. The lift must end there without a
    // call into freed memory.
    touch.up(0, 60, 60);
    EXPECT_EQ(log.take(), (Log{"pressed 1", "eventPressed 1"}));
}

TEST_F(TouchObjectTest, CountsLiveInstancesAndNumbersEachOne) {
    // The counter is shared by the whole process, so the test compares against its value at the
    // start, not against zero.
    int32_t live = TARVO_TouchObject::staticCounter;
    LoggingTouchObject* first = makeObject(1);
    LoggingTouchObject* second = makeObject(2);
    EXPECT_EQ(TARVO_TouchObject::staticCounter, live + 2);
    EXPECT_EQ(second->getSerialNumber(), first->getSerialNumber() + 1);
    // Holds the number that the next object will get.
    EXPECT_EQ(TARVO_TouchObject::absoluteCounter, second->getSerialNumber() + 1);
    touch.app().stepFrames(1);  // the pool lets both go
    EXPECT_EQ(TARVO_TouchObject::staticCounter, live);
}

TEST_F(TouchObjectTest, ParkedActionIsRetainedUntilReplaced) {
    LoggingTouchObject* object = addObject(1, 60, 60);
    eng::Action* first = eng::DelayTime::create(1);
    object->setTouchObjAction(first);
    touch.app().stepFrames(1);
    EXPECT_EQ(object->getTouchObjAction(), first);
    // The pool has let go after the frame, so the one reference left is the object's own.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    // With a single reference, releasing the old action before retaining the new one would destroy
    // it here, as both are the same.
    object->setTouchObjAction(first);
    EXPECT_EQ(first->getReferenceCount(), 1u) << "setting the same action again keeps it";
}

TEST_F(TouchObjectTest, CreateFromAFileRemembersItsNameAndAMissingFileGivesNull) {
    std::string folder = testing_support::scratchDir("touch_object_files");
    touch_kit_test::writeCornerlessPicture(folder + "/piece.png", kSize, kCorner, touch_kit_test::kBlue);
    eng::FileUtils::getInstance()->setSearchPaths({folder});
    TARVO_TouchObject* object = TARVO_TouchObject::create("piece.png");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getfilename(), "piece.png");
    EXPECT_EQ(object->getContentSize().width, kSize);
    EXPECT_FALSE(object->getFromSpriteFrame());
    // Every factory answers a missing or null source with null, never with an empty object, so
    // callers have to check.
    EXPECT_EQ(TARVO_TouchObject::create("absent.png"), nullptr);
    EXPECT_EQ(TARVO_TouchObject::create(nullptr), nullptr);
    EXPECT_EQ(TARVO_TouchObject::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(TARVO_TouchObject::createWithSpriteFrame(nullptr), nullptr);
}

}  // namespace
