// The rewards: a placed piece's animation, the celebration of a finished album and the bubbles.
#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/base/Random.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/FadeIn.h"
#include "engine/time/actions/FadeOut.h"
#include "engine/time/actions/JumpBy.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/RotateTo.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"
#include "game/GameManager.h"
#include "game/stickers/BubbleObject.h"
#include "game/stickers/StickersScene.h"
#include "game/stickers/detail/StickersSceneConstants.h"

namespace {

using stickers_detail::eased;
using stickers_detail::kBubbleZOrder;
using stickers_detail::kRaysZOrder;
using stickers_detail::kTraySlideSeconds;

}  // namespace

// A second reward during a first would take a half-grown scale as the one to return to and leave
// the piece too big, so the flag is checked first and set before anything starts.
void StickersScene::animateStickerWithSound(Sticker* piece) {
    if (piece->getAnimating()) return;
    piece->setAnimating(true);
    TARVO_AudioEngine::sharedInstance()->playEffect(piece->getSoundName());
    eng::FiniteTimeAction* reward = nullptr;
    switch (eng::Random::between(0, 2)) {
        case 0: {
            // Both axes are read, as a piece on a stretched landscape has two different scales.
            // From 0.5 it grows to 0.6 and comes back to 0.5.
            const float scaleX = piece->getScaleX();
            const float scaleY = piece->getScaleY();
            reward = eng::Sequence::create(eased(eng::ScaleTo::create(0.6f, 1.2f * scaleX, 1.2f * scaleY)),
                                           eased(eng::ScaleTo::create(0.6f, scaleX, scaleY)));
            break;
        }
        case 1:
            // Tilts to either side and finishes upright, one second in all.
            reward = eng::Sequence::create(eased(eng::RotateTo::create(0.4f, 8)),
                                           eased(eng::RotateTo::create(0.4f, -8)),
                                           eased(eng::RotateTo::create(0.2f, 0)));
            break;
        default:
            // Three hops with no sideways travel, so the piece lands where it stood. The height is
            // a fifth of its box, in the units of its parent.
            reward = eng::JumpBy::create(1.6f, eng::Vec2(0, 0), 0.2f * piece->getBoundingBox().size.height, 3);
            break;
    }
    // endAnim is called as the last step, after whichever reward was chosen.
    piece->runAction(eng::Sequence::create(reward, eng::CallFunc::create([piece] { piece->endAnim(); })));
}

// Called when the last waiting piece snaps. The rays last six seconds and then remove themselves
// through hideWinPanel; if their picture is missing, the applause, the leaving tray and the report
// still take place.
void StickersScene::showWinPanel() {
    const eng::Size& screen = getScreenSize();
    _winRays = eng::Sprite::create("Win_raggi.png");
    if (_winRays) {
        _winRays->setPosition(screen.width / 2, screen.height / 2);
        _winRays->setScale(1.42f * screen.width / _winRays->getContentSize().width);
        _winRays->setOpacity(0);
        addChild(_winRays.get(), kRaysZOrder);
        _winRays->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), eng::RotateBy::create(5.0f, 120),
                                                  eng::FadeOut::create(0.5f),
                                                  eng::CallFunc::create([this] { hideWinPanel(); })));
    }
    TARVO_AudioEngine::sharedInstance()->playEffect("applausi.mp3");
    // The point just beyond the right edge from which the tray slid in at the start.
    const eng::Vec2 away(screen.width, _trayRect.origin.y);
    if (_trayBackground) _trayBackground->runAction(eased(eng::MoveTo::create(kTraySlideSeconds, away)));
    if (_tray) _tray->runAction(eased(eng::MoveTo::create(kTraySlideSeconds, away)));
    // Reports the end once per scene, even if the panel is shown again.
    if (!_endReported) {
        TARVO_Bridge::sharedBridge()->trackEvent("End", "Stickers", std::to_string(_stickersLevel), 0);
        _endReported = true;
    }
}

void StickersScene::hideWinPanel() {
    // The rays may be missing, so this can be called at any time, also twice.
    if (_winRays) _winRays->removeFromParent();
    _winRays.reset();
}

// Chooses a starting area below the screen that stops short of the tray: on 1000 by 800 it runs
// from x 0 to 850 at y -200. The random part adds up to a tenth of the screen width to a base of
// 0.04, so a draw of 0.5 gives 90.
void StickersScene::createBolle() {
    if (GameManager::sharedInstance()->getBubbleNumber() >= BubbleObject::kMaxBubbles) return;
    const eng::Size& screen = getScreenSize();
    BubbleObject* bubble =
        BubbleObject::create(eng::Rect(0, -0.25f * screen.height, screen.width - _trayRect.size.width, 0),
                             screen.width * (0.04f + 0.1f * eng::Random::unit()));
    if (bubble == nullptr) return;
    addChild(bubble, kBubbleZOrder);
    bubble->moveUp();
}

void StickersScene::createBolla(const eng::Vec2& point) {
    // Shares one limit with the timer's bubbles, so a finger drawing bubbles can use up the places
    // of the rising ones.
    if (GameManager::sharedInstance()->getBubbleNumber() >= BubbleObject::kMaxBubbles) return;
    const eng::Size& screen = getScreenSize();
    BubbleObject* bubble =
        BubbleObject::create(eng::Rect(point, eng::Size(0, 0)), screen.width * (0.04f + 0.1f * eng::Random::unit()));
    if (bubble == nullptr) return;
    bubble->setNotPassThrough(true);
    addChild(bubble, kBubbleZOrder);
    bubble->moveUp();
    TARVO_AudioEngine::sharedInstance()->playEffect("bubble.mp3");
}

void StickersScene::makeBubbleAfterGameOver(const eng::Vec2& point) {
    GameManager* game = GameManager::sharedInstance();
    if (!game->getCanCreateBubble()) return;
    createBolla(point);
    // Saved even when the limit kept the bubble from appearing; onTouchMoved measures from here
    // how far the finger must travel before the next one.
    game->setBubbleLastPos(point);
}
