/*
 * Runs an endless banner row by moving five roles along a circular list of buttons. A step shifts
 * the buttons one role along, places a new one at the far end and then slides all five by the same
 * distance, so the distance must be measured before the shift. A tagged timer on the layer makes
 * the automatic steps, and tagged moves on the buttons do the sliding. A touch stops the timer,
 * drags the row, and on its end brings a banner to the middle and starts the timer again.
 */
#include "TARVO/engagement/TARVO_Store_LoopScroll.h"

#include <cmath>
#include <cstdlib>

#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/engagement/detail/StorePicture.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/MoveBy.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/easing/EaseSineInOut.h"
#include "engine/widgets/SwipeRecognizer.h"

namespace {

// One button cannot stand in two places, so the five roles need five different buttons. Indices
// from current - 2 to current + 2 are distinct in the circular list only when it has at least five
// entries.
constexpr size_t kMinEntries = 5;
constexpr float kHeightShare = 0.88f;
constexpr float kCentreHeight = 0.98f;
constexpr float kGapShare = 0.025f;
constexpr float kTitleShare = 0.075f;
constexpr size_t kLongestTitle = 55;
constexpr size_t kShortTitle = 52;
constexpr float kCancelShare = 0.1f;
constexpr float kAutoMoveSeconds = 0.65f;
constexpr float kQuickMoveSeconds = 0.2f;

float halfWidth(const eng::Node* node) { return node->getBoundingBox().size.width / 2; }

}  // namespace

TARVO_Store_LoopScroll* TARVO_Store_LoopScroll::create(const eng::Rect& rect,
                                                       const TARVO_Store_Config& config, bool defaultStore) {
    auto* carousel = new TARVO_Store_LoopScroll();
    return eng::autoreleaseIfInitialised(carousel, carousel->init(rect, config, defaultStore));
}

bool TARVO_Store_LoopScroll::init(const eng::Rect& rect, const TARVO_Store_Config& config,
                                  bool defaultStore) {
    if (!eng::Layer::init()) return false;
    _rect = rect;
    setAnchorPoint(eng::Vec2(0, 0));
    setContentSize(rect.size);
    setPosition(rect.origin);
    if (!addButtons(config, defaultStore)) return false;
    setupPlaceHolder();
    // The count is of different banners, not of buttons. A single banner stands still: its copies
    // at the sides are hidden, and no timer, swipe or touch listener is set up.
    if (_bannerCount < 2) {
        for (Role role : {FAR_LEFT, LEFT, RIGHT, FAR_RIGHT}) _placeHolders[role]->setVisible(false);
        return true;
    }
    waitForAutoMove();
    eng::SwipeRecognizer* swipe = eng::SwipeRecognizer::create();
    swipe->setSelector(eng::Selector(this, eng::selector(&TARVO_Store_LoopScroll::didSwipe)));
    addChild(swipe);
    listenForTouches();
    return true;
}

bool TARVO_Store_LoopScroll::addButtons(const TARVO_Store_Config& config, bool defaultStore) {
    std::vector<const Banner*> loadable;
    for (const Banner* banner : config.getBanners()) {
        if (addButton(*banner, defaultStore)) loadable.push_back(banner);
    }
    _bannerCount = static_cast<int>(loadable.size());
    if (loadable.empty()) return false;
    // Whole rounds are appended, so the order stays the same where the list wraps: two banners A
    // and B become A B A B A B, three become six entries, and five or more are left as they are.
    while (_buttons.size() < kMinEntries) {
        for (const Banner* banner : loadable) {
            if (!addButton(*banner, defaultStore)) return false;
        }
    }
    return true;
}

bool TARVO_Store_LoopScroll::addButton(const Banner& banner, bool defaultStore) {
    const float h = _rect.size.height;
    TARVO_KidsControlButton2* button = tarvo_detail::createStoreButton(banner, defaultStore, 0, h * kHeightShare);
    if (button == nullptr) return false;
    button->setUserData(const_cast<Banner*>(&banner));
    button->setSelectorPressed(this, eng::selector(&TARVO_Store_LoopScroll::pressedButton), true);
    button->setAnchorPoint(eng::Vec2(0.5f, 1));
    // Every banner gets the same height while its width follows the picture. In a carousel 400
    // high the buttons are 352 high, and with the anchor on the top edge they reach from 392 down
    // to 40.
    button->setScale(h * kHeightShare / button->getContentSize().height);
    std::string title = tarvo_detail::shortenedTitle(banner.getDataTitle(), kLongestTitle, kShortTitle);
    if (TARVO_LabelTTF* label = tarvo_detail::addStoreTitle(button, title, h * kTitleShare,
                                                            button->getBoundingBox().size.width)) {
        // Undoes the button's scale for the label, so that its size counts in the carousel's own
        // units: with a button scale of 0.5 the label gets 2 and is shown at its plain size.
        label->setScale(1 / button->getScale());
        label->setPosition(button->getContentSize().width / 2, 0);
    }
    button->setVisible(false);
    addChild(button);
    _buttons.push_back(button);
    return true;
}

void TARVO_Store_LoopScroll::listenForTouches() {
    _listener = eng::EventListenerTouchOneByOne::create();
    _listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
        return onTouchBegan(touch, event);
    };
    _listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    _listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    // A cancelled touch ends like a lifted one; otherwise _touching would stay set and
    // onTouchBegan would refuse every later touch.
    _listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) {
        onTouchEnded(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
}

const Banner* TARVO_Store_LoopScroll::bannerOf(const TARVO_KidsControlButton2* button) {
    return button != nullptr ? static_cast<const Banner*>(button->getUserData()) : nullptr;
}

std::vector<TARVO_KidsControlButton2*> TARVO_Store_LoopScroll::getPlaceHolders() const {
    return {std::begin(_placeHolders), std::end(_placeHolders)};
}

TARVO_KidsControlButton2* TARVO_Store_LoopScroll::entry(int index) const {
    int count = static_cast<int>(_buttons.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 6
    // entries, index -2 gives -2, then 4. The list must not be empty, which addButtons ensures.
    return _buttons[static_cast<size_t>(((index % count) + count) % count)];
}

void TARVO_Store_LoopScroll::placeBeside(eng::Node* node, const eng::Node* neighbour, bool right) const {
    // Widths differ between banners, so the distance depends on the pair: in a carousel 1000 wide,
    // neighbours 600 and 400 wide stand 300 + 25 + 200 = 525 apart.
    float distance = halfWidth(neighbour) + _rect.size.width * kGapShare + halfWidth(node);
    node->setPosition(neighbour->getPositionX() + (right ? distance : -distance), neighbour->getPositionY());
}

void TARVO_Store_LoopScroll::setupPlaceHolder() {
    _currentIndex = 0;
    for (TARVO_KidsControlButton2* button : _buttons) button->setVisible(false);
    for (int role = FAR_LEFT; role < ROLES; ++role) _placeHolders[role] = entry(role - CENTRE);
    // The middle comes first and the far ends last, because placeBeside reads the position of a
    // neighbour that must already stand in its place.
    _placeHolders[CENTRE]->setPosition(_rect.size.width / 2, _rect.size.height * kCentreHeight);
    placeBeside(_placeHolders[LEFT], _placeHolders[CENTRE], false);
    placeBeside(_placeHolders[FAR_LEFT], _placeHolders[LEFT], false);
    placeBeside(_placeHolders[RIGHT], _placeHolders[CENTRE], true);
    placeBeside(_placeHolders[FAR_RIGHT], _placeHolders[RIGHT], true);
    for (TARVO_KidsControlButton2* button : _placeHolders) button->setVisible(true);
}

void TARVO_Store_LoopScroll::incrementCurrentObjectIndex() {
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_buttons.size());
    // Hidden before the new far right is shown, because both can be the same button: with five
    // entries, going from index 0 to 1 takes entry 3 off the left end and puts it back on the
    // right. The other four keep their positions and change only their roles.
    _placeHolders[FAR_LEFT]->setVisible(false);
    for (int role = FAR_LEFT; role < FAR_RIGHT; ++role) _placeHolders[role] = _placeHolders[role + 1];
    _placeHolders[FAR_RIGHT] = entry(_currentIndex + 2);
    placeBeside(_placeHolders[FAR_RIGHT], _placeHolders[RIGHT], true);
    _placeHolders[FAR_RIGHT]->setVisible(true);
}

void TARVO_Store_LoopScroll::decrementCurrentObjectIndex() {
    int count = static_cast<int>(_buttons.size());
    _currentIndex = (_currentIndex - 1 + count) % count;
    _placeHolders[FAR_RIGHT]->setVisible(false);
    // Runs from the right end down, so that each button is copied before its slot is overwritten.
    for (int role = FAR_RIGHT; role > FAR_LEFT; --role) _placeHolders[role] = _placeHolders[role - 1];
    _placeHolders[FAR_LEFT] = entry(_currentIndex - 2);
    placeBeside(_placeHolders[FAR_LEFT], _placeHolders[LEFT], false);
    _placeHolders[FAR_LEFT]->setVisible(true);
}

void TARVO_Store_LoopScroll::movePlaceHolders(float dx, float seconds) {
    for (TARVO_KidsControlButton2* button : _placeHolders) {
        // The move is relative, so an older one still running would add its own distance to the
        // new one and the row would miss the middle.
        button->stopActionByTag(kMoveTag);
        eng::Action* move = eng::EaseSineInOut::create(eng::MoveBy::create(seconds, eng::Vec2(dx, 0)));
        move->setTag(kMoveTag);
        button->runAction(move);
    }
}

void TARVO_Store_LoopScroll::animatePlaceHolders() {
    // Measured while the coming banner is still RIGHT: in a carousel 1000 wide with that banner at
    // 1025, dx is -525. After the shift it is CENTRE.
    float dx = _rect.size.width / 2 - _placeHolders[RIGHT]->getPositionX();
    incrementCurrentObjectIndex();
    movePlaceHolders(dx, kAutoMoveSeconds);
}

void TARVO_Store_LoopScroll::centerPlaceHolders() {
    int nearest = CENTRE;
    float middle = _rect.size.width / 2;
    for (int role = FAR_LEFT; role < ROLES; ++role) {
        // The strict comparison leaves CENTRE in place on a tie. In a carousel 1000 wide, with
        // CENTRE dragged to 200 and RIGHT at 725, the distances are 300 and 225, so RIGHT wins: dx
        // is -225 and one increment follows. FAR_LEFT would take two decrements.
        if (std::fabs(_placeHolders[role]->getPositionX() - middle) <
            std::fabs(_placeHolders[nearest]->getPositionX() - middle)) {
            nearest = role;
        }
    }
    float dx = middle - _placeHolders[nearest]->getPositionX();
    for (int step = CENTRE; step < nearest; ++step) incrementCurrentObjectIndex();
    for (int step = nearest; step < CENTRE; ++step) decrementCurrentObjectIndex();
    movePlaceHolders(dx, kQuickMoveSeconds);
}

void TARVO_Store_LoopScroll::waitForAutoMove() {
    eng::Action* wait = eng::Sequence::create(eng::DelayTime::create(kFirstMoveDelay),
                                              eng::CallFunc::create([this] { startAutoMove(); }));
    // The first wait and the later loop share a tag, so stopAutoMove finds whichever is running.
    // The loop begins with its own delay, so an untouched carousel makes its first step after 3 +
    // 4 seconds.
    wait->setTag(kAutoMoveTag);
    runAction(wait);
}

void TARVO_Store_LoopScroll::startAutoMove() {
    stopActionByTag(kAutoMoveTag);
    eng::Action* loop = eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(kAutoMoveInterval), eng::CallFunc::create([this] { animatePlaceHolders(); })));
    loop->setTag(kAutoMoveTag);
    runAction(loop);
}

void TARVO_Store_LoopScroll::stopAutoMove() {
    if (getActionByTag(kAutoMoveTag) != nullptr) {
        stopActionByTag(kAutoMoveTag);
        return;
    }
    for (TARVO_KidsControlButton2* button : _placeHolders) {
        if (button->getActionByTag(kMoveTag) != nullptr) {
            button->stopActionByTag(kMoveTag);
            return;
        }
    }
}

void TARVO_Store_LoopScroll::pressedButton(eng::Ref* sender) {
    _pressedButton = dynamic_cast<TARVO_KidsControlButton2*>(sender);
}

void TARVO_Store_LoopScroll::didSwipe(eng::Ref* sender) {
    auto* swipe = dynamic_cast<eng::SwipeRecognizer*>(sender);
    if (swipe == nullptr) return;
    if (_pressedButton != nullptr) {
        _pressedButton->disablePropagateEvent(nullptr);
        _pressedButton = nullptr;
    }
    // Tells the owner's release handler that this touch was no tap; the flag stays until the next
    // touch is accepted.
    _pressCancelled = true;
    float middle = _rect.size.width / 2;
    float dx = 0;
    if (swipe->getDirection() == eng::SwipeRecognizer::kLeft) {
        dx = middle - _placeHolders[RIGHT]->getPositionX();
        incrementCurrentObjectIndex();
    } else {
        dx = middle - _placeHolders[LEFT]->getPositionX();
        decrementCurrentObjectIndex();
    }
    // From here onTouchMoved ignores the finger and endTouch skips the centring, both of which
    // would disturb the slide started below.
    _swiped = true;
    movePlaceHolders(dx, kQuickMoveSeconds);
}

bool TARVO_Store_LoopScroll::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (_touching || _bannerCount < 2 || !isVisible()) return false;
    // The carousel may sit inside a scrolled container, so the point is converted before it is
    // compared with the rectangle.
    eng::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!eng::Rect(eng::Vec2(), _rect.size).containsPoint(point)) return false;
    _touching = true;
    _touchStartX = touch->getLocation().x;
    _touchId = touch->getId();
    _pressCancelled = false;
    _swiped = false;
    stopAutoMove();
    // Only a finger drags the banners past an edge; without one the carousel waits, drawing nothing.
    scheduleUpdate();
    return true;
}

void TARVO_Store_LoopScroll::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!_touching || touch->getId() != _touchId || _swiped) return;
    if (_pressedButton != nullptr &&
        std::fabs(touch->getLocation().x - _touchStartX) > _rect.size.width * kCancelShare) {
        _pressedButton->disablePropagateEvent(nullptr);
        _pressedButton = nullptr;
        _pressCancelled = true;
    }
    // The row follows the finger from the first movement, even before the press is cancelled. All
    // five get the same shift, which keeps the gaps.
    float dx = touch->getLocation().x - touch->getPreviousLocation().x;
    for (TARVO_KidsControlButton2* button : _placeHolders) button->setPositionX(button->getPositionX() + dx);
}

void TARVO_Store_LoopScroll::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!_touching || touch->getId() != _touchId) return;
    endTouch();
}

void TARVO_Store_LoopScroll::endTouch() {
    _touching = false;
    _touchId = -1;
    _pressedButton = nullptr;
    unscheduleUpdate();
    if (!_swiped) centerPlaceHolders();
    startAutoMove();
}

void TARVO_Store_LoopScroll::update(float) {
    if (!_touching) return;
    float centre = _placeHolders[CENTRE]->getPositionX();
    // Only the roles change, so nothing jumps: in a carousel 1000 wide, a CENTRE at 1010 hands its
    // role to LEFT, and a new banner is placed beyond the left end. The position is read once, so
    // a frame makes at most one step.
    if (centre > _rect.size.width) decrementCurrentObjectIndex();
    if (centre < 0) incrementCurrentObjectIndex();
}
