/*
 * Follows an answer from Java into C++. answerFromJava() calls the Java method nativeSetResponse,
 * whose native part passes type and status to the shared bridge, which runs a stored selector or
 * posts NOTIFY_ResponseMessage. The fixture makes its own bridge the shared one and its listener
 * the observer, so the listener's notes show where each answer went.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/JniStaticCall.h"
#include "jni/UtilActivityNatives.h"
#include "tests/jni/JavaSideFiles.h"

namespace {

// Notes what the bridge's answers reached, with the sender each got.
class Listener : public eng::Ref {
public:
    void onVideoInterrupted(eng::Ref* sender) { note("videoInterrupted", sender); }
    void onVideoTouched(eng::Ref* sender) { note("videoTouched", sender); }
    void onImageClicked(eng::Ref* sender) { note("imageClicked", sender); }
    void onOrientationChanged(eng::Ref* sender) { note("orientationChanged", sender); }
    void onResponse(eng::Ref* sender) {
        // A sender of another type, or none, is noted as a text that matches no row of the table.
        auto* response = dynamic_cast<TARVO_NotifyResponse*>(sender);
        heard.push_back(response ? std::to_string(response->getResponse()) : "not a response");
    }

    std::vector<std::string> heard;

private:
    // The rows expect the bare name, so a callback that was given a sender fails the comparison.
    void note(const std::string& what, eng::Ref* sender) { heard.push_back(sender ? what + " with a sender" : what); }
};

class NativeSetResponse : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(jni_test::startJavaSideInFreshFolder(jni_test::currentTestName()).empty())
            << eng::JniHelper::lastError();
        TARVO_Bridge::setSharedBridgeForTesting(&_bridge);
        eng::NotificationCenter::getInstance()->addObserver(&_listener, eng::selector(&Listener::onResponse),
                                                            NOTIFY_ResponseMessage);
    }
    void TearDown() override {
        // The notification center and the shared bridge pointer outlive the fixture, so both must
        // let go of its members before these are destroyed.
        eng::NotificationCenter::getInstance()->removeAllObservers(&_listener);
        TARVO_Bridge::setSharedBridgeForTesting(nullptr);
        eng::AutoreleasePool::shared().drain();
    }

    // The Java side answering through its native method.
    static void answerFromJava(int type, int status) {
        // A failed assertion leaves only this helper; the loop that called it goes on with the
        // next answer.
        ASSERT_TRUE(eng::JniStaticCall::callVoid(kUtilActivityClassName, "nativeSetResponse", "(II)V", type, status))
            << eng::JniHelper::lastError();
    }

    TARVO_Bridge _bridge;
    Listener _listener;
};

TEST_F(NativeSetResponse, EachTypeAndStatusReachesItsCallbackOrNotification) {
    _bridge.setSelectorVideoInterrupted(&_listener, eng::selector(&Listener::onVideoInterrupted));
    _bridge.setSelectorVideoTouched(&_listener, eng::selector(&Listener::onVideoTouched));
    _bridge.setSelectorImageOnMainViewClicked(&_listener, eng::selector(&Listener::onImageClicked));
    _bridge.setSelectorOnOrientationChanged(&_listener, eng::selector(&Listener::onOrientationChanged));
    struct Case {
        int type, status;
        std::vector<std::string> heard;
    };
    // Type 5 knows 500 and 501, type 8 knows 700 and 701, and type 6 turns 600 to 603 into 4000 to
    // 4003, so 602 is heard as "4002". Rows such as 5 with 600 pair a type with the status of
    // another, and 599 and 604 lie just outside the range.
    const Case cases[] = {
        {5, 500, {"videoInterrupted"}}, {5, 501, {"videoTouched"}}, {5, 502, {}},  {5, 600, {}},
        {6, 600, {"4000"}},             {6, 601, {"4001"}},         {6, 602, {"4002"}}, {6, 603, {"4003"}},
        {6, 599, {}},                   {6, 604, {}},               {6, 500, {}},  {8, 700, {"imageClicked"}},
        {8, 701, {"orientationChanged"}}, {8, 702, {}},             {8, 500, {}},  {7, 700, {}},
        {0, 0, {}},                     {-5, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.status);
        // Cleared for each row, so that only its own answer is compared.
        _listener.heard.clear();
        answerFromJava(c.type, c.status);
        EXPECT_EQ(_listener.heard, c.heard);
    }
}

TEST_F(NativeSetResponse, AnswersWithoutCallbacksDoNothing) {
    // No selectors are set in this test. Type 6 is left out because it reaches the observer from
    // SetUp() without one.
    for (int status : {500, 501}) answerFromJava(5, status);
    for (int status : {700, 701}) answerFromJava(8, status);
    EXPECT_TRUE(_listener.heard.empty());
}

}  // namespace
