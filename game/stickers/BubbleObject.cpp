/*
 * Makes soap bubbles of random place and opacity and moves them up the window until they are
 * tapped or gone over the top. create() counts a bubble through setup(), but it stays still until
 * moveUp() is called. A tap arrives in pop() and the end of the rise in endAnim(), and both finish
 * in leave(). The number of living bubbles is kept in the shared GameManager, so each bubble must
 * add itself once and take itself off once.
 */
#include "game/stickers/BubbleObject.h"

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/easing/EaseInOut.h"
#include "engine/time/easing/EaseSineInOut.h"
#include "game/GameManager.h"
#include "game/stickers/detail/StackedMoveBy.h"

namespace {

constexpr float kLowestOpacity = 115;
constexpr float kOpacityRange = 75;
// A bubble this part of the window wide rises in kSlowestRiseSeconds - kRiseSpeedUp seconds.
constexpr float kReferenceWidthPart = 0.14f;
constexpr float kSlowestRiseSeconds = 10;
constexpr float kRiseSpeedUp = 5;
constexpr float kLongestStartPause = 0.33f;
constexpr float kRiseEaseRate = 2;

eng::ActionInterval* swayMove(float seconds, float distance) {
    return eng::EaseSineInOut::create(stickers_detail::StackedMoveBy::create(seconds, eng::Vec2(distance, 0)));
}

}  // namespace

BubbleObject* BubbleObject::create(const eng::Rect& area, float width) {
    auto* bubble = new BubbleObject();
    bool initialised = bubble->initWithFile("bolla.png");
    if (initialised) {
        bubble->setfilename("bolla.png");
        // Only after the picture has loaded, so a bubble that failed to initialise is never
        // counted.
        bubble->setup();
        bubble->setAlpha(kLowestOpacity + kOpacityRange * eng::Random::unit());
        bubble->setOpacity(static_cast<uint8_t>(bubble->getAlpha()));
        bubble->setPosition(area.origin.x + area.size.width * eng::Random::unit(),
                            area.origin.y + area.size.height * eng::Random::unit());
        // The width is given in scene units, so it is divided by the picture's own width: 70 for a
        // picture 140 wide gives scale 0.5.
        bubble->setScale(width / bubble->getContentSize().width);
        bubble->setSelectorPressed(bubble, eng::selector(&BubbleObject::pop));
    }
    return eng::autoreleaseIfInitialised(bubble, initialised);
}

void BubbleObject::setup() {
    GameManager* game = GameManager::sharedInstance();
    setTag(game->getBubbleNumber());
    game->setBubbleNumber(game->getBubbleNumber() + 1);
    _animating = false;
    _dead = false;
}

// Starts two actions side by side, the rise changing only y and the sway only x. Both are relative
// moves, so they add up instead of overwriting each other.
void BubbleObject::moveUp() {
    if (_animating) return;
    _animating = true;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const eng::Rect box = getBoundingBox();
    // Wider bubbles rise faster: in a window 1000 wide, a bubble of 140 takes 10 - 5 = 5 seconds
    // and one of 70 takes 7.5. The width must stay below 0.28 of the window, where the time would
    // reach zero.
    const float riseSeconds =
        kSlowestRiseSeconds - kRiseSpeedUp * box.size.width / (kReferenceWidthPart * window.width);
    // One bubble height above the window, so it is out of sight before endAnim removes it.
    const float top = window.height + box.size.height;
    runAction(eng::Sequence::create(
        eng::DelayTime::create(eng::Random::unit() * kLongestStartPause),
        eng::EaseInOut::create(stickers_detail::StackedMoveBy::create(riseSeconds, eng::Vec2(0, top - getPositionY())),
                               kRiseEaseRate),
        eng::CallFunc::create([this] { endAnim(); })));

    // One sway drawn now and repeated, so each bubble keeps its own.
    const float side = eng::Random::between(0, 1) == 0 ? 1.0f : -1.0f;
    // Between 5 % and 20 % of the bubble's width, to the left or the right.
    const float distance = side * box.size.width * (0.05f + 0.15f * eng::Random::unit());
    const float firstPause = eng::Random::unit();
    // Between an eighth and a quarter of the rise time: 1 to 2 seconds for a rise of 8.
    const float firstSeconds = riseSeconds / 4 * (1 + eng::Random::unit()) / 2;
    const float secondPause = eng::Random::unit();
    const float secondSeconds = riseSeconds / 4 * (1 + eng::Random::unit()) / 2;
    // The second move undoes the first, so the bubble is back in its column after every round and
    // does not drift away.
    runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(firstPause), swayMove(firstSeconds, distance),
                              eng::DelayTime::create(secondPause), swayMove(secondSeconds, -distance))));
}

void BubbleObject::pop(eng::Ref*) {
    // Checked here as well as in leave(), so a bubble already gone makes no sound.
    if (_dead) return;
    TARVO_AudioEngine::sharedInstance()->playEffect("bubble.mp3");
    leave();
}

void BubbleObject::endAnim() {
    _animating = false;
    leave();
}

// The flag lets the count drop only once, whether the tap or the end of the rise comes first.
// Removal is the last step because it may free the bubble, so no member may be used after it.
void BubbleObject::leave() {
    if (_dead) return;
    _dead = true;
    GameManager* game = GameManager::sharedInstance();
    game->setBubbleNumber(game->getBubbleNumber() - 1);
    removeFromParent();
}
