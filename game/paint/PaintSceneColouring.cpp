// Colouring: the tap that fills an area, the swatches of the trays and the switch to and from guided mode.
#include <string>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/paint/TARVO_BucketPaint.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Image.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/Sequence.h"
#include "game/paint/PaintScene.h"
#include "game/paint/detail/PaintSceneConstants.h"

namespace {

using paint_detail::eased;
using paint_detail::kGuidedOffOpacity;
using paint_detail::kSwatchPicture;

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideInDelay = 0.25f;
constexpr float kDotsFadeSeconds = 0.8f;
constexpr float kSelectedScale = 1.2f;

// The bucket fill's own colour of a swatch tint.
TARVO_BucketPaint::color fillColour(const eng::Color3B& c) { return {c.r, c.g, c.b, 255}; }

}  // namespace

bool PaintScene::onTouchBegan(eng::Touch* touch, eng::Event*) {
    _currentTouch = touch->getLocation();
    _touchRunning = true;
    // A touch outside the picture is not claimed. One inside is claimed even when no colour is
    // selected, but then it fills nothing.
    if (_picture == nullptr || !_picture->getBoundingBox().containsPoint(_currentTouch)) return false;
    const ModeColour& colour = activeColour();
    if (colour.index == -1) return true;

    eng::Vec2 local = _picture->convertToNodeSpace(_currentTouch);
    int width = _pictureBuffer->getWidth();
    int height = _pictureBuffer->getHeight();
    int x = static_cast<int>(local.x);
    // The node counts y from the bottom and the buffer counts rows from the top. In a picture 768
    // high, a touch at y = 700 falls in row 68.
    int y = static_cast<int>(height - local.y);
    unsigned char* picture = _pictureBuffer->getData();
    const unsigned char* dots = _dotsBuffer->getData();
    int bpp = _pictureBuffer->getBytesPerPixel();
    int bppDots = _dotsBuffer->getBytesPerPixel();
    int result = _guidedMode ? _bucketPaint->guidedBucketPaint(x, y, picture, dots, width, height, bpp, bppDots,
                                                                fillColour(colour.color))
                             : _bucketPaint->bucketPaint(x, y, picture, dots, width, height, bpp, bppDots,
                                                         fillColour(colour.color));
    TARVO_AudioEngine::sharedInstance()->playEffect(result != 0 ? "wrong.mp3" : "color_ok.mp3");
    // Clearing the flag keeps further taps on a completed page from celebrating again. It is
    // cleared in either mode, but the rays appear only when the last area was filled in guided
    // mode.
    if (_bucketPaint->getAreaCounter() == 0 && _winArmed) {
        _winArmed = false;
        if (_guidedMode) _showWinPanel();
    }
    // The fill works on the buffer alone, so these two calls bring its result to the screen.
    refreshPicture();
    refreshDots();
    _previousTouch = _currentTouch;
    return true;
}

void PaintScene::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // A move only records positions: filling happens when the finger lands, and sliding it over
    // other areas does not colour them.
    if (!_touchRunning) return;
    _previousTouch = _currentTouch;
    _currentTouch = touch->getLocation();
}

void PaintScene::onTouchEnded(eng::Touch*, eng::Event*) {
    _touchRunning = false;
    cleanTouch();
}

void PaintScene::onTouchCancelled(eng::Touch*, eng::Event*) { _touchRunning = false; }

void PaintScene::cleanTouch() {}

void PaintScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::kBack) showPausePanel();
}

// --- colours and modes ---

int PaintScene::getCurrentColorIndex() const { return activeColour().index; }
// The index and the colour go to the mode active at the time of the call, and the other mode's
// entry is left as it was.
void PaintScene::setCurrentColorIndex(int index) { activeColour().index = index; }
const eng::Color3B& PaintScene::getCurrentColor() const { return activeColour().color; }
void PaintScene::setCurrentColor(const eng::Color3B& color) { activeColour().color = color; }

void PaintScene::btnScrollRelease(eng::Ref* sender) {
    auto* chosen = dynamic_cast<TARVO_ScrollTouchObject*>(sender);
    TARVO_ScrollViewLayer* tray = activeTray();
    if (chosen == nullptr || tray == nullptr) return;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    // The swatch selected before is not remembered, so all of the tray's swatches return to the
    // plain picture and base size before the chosen one is marked.
    for (TARVO_ScrollTouchObject* swatch : tray->getImages()) {
        swatch->setTexture(cache->addImage(kSwatchPicture));
        swatch->setScale(_swatchBaseScale);
        swatch->setIsPressed(false);
    }
    setCurrentColorIndex(chosen->getTag());
    setCurrentColor(chosen->getColor());
    // One number picks both the sound and the look, so each look needs a squish sound with its
    // number: 1 goes with squish_1.mp3. It is drawn even with the sound off, because the look
    // still needs it.
    int k = eng::Random::between(1, paint_detail::kSelectedSwatchLooks);
    if (tray->getEnableSound()) {
        TARVO_AudioEngine::sharedInstance()->playEffect("squish_" + std::to_string(k) + ".mp3");
    }
    chosen->setTexture(cache->addImage(paint_detail::selectedSwatchPicture(k)));
    // The enlargement starts from the base size, not the current one, so repeated taps do not add
    // up: a base of 0.5 always gives 0.6.
    chosen->setScale(kSelectedScale * _swatchBaseScale);
    chosen->setColor(getCurrentColor());
}

void PaintScene::setTrayTouchable(TARVO_ScrollViewLayer* tray, bool touchable) {
    tray->setTouchEnabled(touchable);
    // The swatches are touch objects in their own right, so they are switched along with the tray.
    for (TARVO_ScrollTouchObject* swatch : tray->getImages()) swatch->setEnabled(touchable);
}

void PaintScene::slideTrays(TARVO_ScrollViewLayer* leaving, TARVO_ScrollViewLayer* coming) {
    const eng::Size& screen = getScreenSize();
    setTrayTouchable(coming, true);
    setTrayTouchable(leaving, false);
    leaving->runAction(eased(eng::MoveTo::create(kSlideSeconds, eng::Vec2(screen.width, _trayRest.y))));
    // The coming tray sets off when the leaving one is half way through its time and arrives at
    // 0.75 seconds, a quarter of a second after the other has gone.
    coming->runAction(eng::Sequence::create(eng::DelayTime::create(kSlideInDelay),
                                            eased(eng::MoveTo::create(kSlideSeconds, _trayRest))));
}

void PaintScene::btnGuidedFillPressed(eng::Ref*) {
    // A tray on the move has a running action. A switch at that moment would start a second slide
    // while the first was still pulling the same tray elsewhere.
    if (_fullTray->getNumberOfRunningActions() > 0 || _guidedTray->getNumberOfRunningActions() > 0) return;
    // The flag changes before anything else, because activeTray and the colour accessors go by it
    // and have to mean the new mode from here on.
    _guidedMode = !_guidedMode;
    _dots->runAction(eased(eng::FadeTo::create(kDotsFadeSeconds, _guidedMode ? 255 : 0)));
    _guidedFillButton->setOpacity(_guidedMode ? 255 : kGuidedOffOpacity);
    TARVO_ScrollViewLayer* coming = activeTray();
    slideTrays(_guidedMode ? _fullTray : _guidedTray, coming);
    int count = static_cast<int>(coming->getImages().size());
    // Guided mode starts with the last swatch, index 4 of 5, and free mode with the last but one,
    // index 10 of 12. A tray too short for its rule gives a negative index, and the selection is
    // skipped.
    int selected = _guidedMode ? count - 1 : count - 2;
    if (selected >= 0) coming->selectObject(selected);
    // The tray comes in showing the top of its colours, however far it was scrolled before: a view
    // of 1000 over a content of 2500 gets the offset -1500.
    coming->setContentOffset(
        eng::Vec2(0, coming->getViewSize().height - coming->getContentSize().height), false);
    if (_guidedMode) TARVO_AudioEngine::sharedInstance()->playEffect("chimes.mp3");
}
