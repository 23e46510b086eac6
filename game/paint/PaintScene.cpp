/*
 * Builds one colouring page and keeps what is seen in step with its pixels. init places the
 * background, the button panel, the back button and the tray's backdrop, then setup reads the
 * colours, loads the page, prepares the fill and makes the two trays before the entry animation
 * starts. The picture lives in a pixel buffer that the fill works on, and refreshPicture and
 * refreshDots carry that buffer to the sprites afterwards. Each building step returns false when
 * something it cannot do without is missing, and init passes that on.
 */
#include "game/paint/PaintScene.h"

#include <new>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/paint/TARVO_BucketPaint.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/base/Create.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeIn.h"
#include "engine/time/actions/FadeOut.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Spawn.h"
#include "game/GameManager.h"
#include "game/paint/detail/PageBuffer.h"
#include "game/paint/detail/PaintSceneConstants.h"

namespace {

using paint_detail::eased;
using paint_detail::kGuidedOffOpacity;
using paint_detail::kSwatchPicture;

constexpr char kPalettePath[] = "data/palette/color";
constexpr float kEntrySeconds = 1.5f;
// Once in, the tray's colours glide up by part of a swatch and back: more of them lie below.
constexpr float kPeekShare = 0.7f;
constexpr float kPeekSeconds = 0.45f;
constexpr float kTrayBorderShare = 0.45f;
constexpr float kTrayGapShare = 0.055f;

// Page 7 with the suffix "dots" gives dacolorare7dots.png.
std::string pageFile(int page, const char* suffix) {
    return "dacolorare" + std::to_string(page) + suffix + ".png";
}

}  // namespace

// The page is made before the scene, so a page that fails leaves no empty scene behind and the
// caller gets null.
eng::Scene* PaintScene::scene() {
    PaintScene* page = eng::initAndAutorelease(new (std::nothrow) PaintScene());
    eng::Scene* scene = page != nullptr ? eng::Scene::create() : nullptr;
    if (scene != nullptr) scene->addChild(page);
    return scene;
}

// Both the constructor and picturesOfPage take the key through here, so the pictures read ahead
// belong to the page that opens, as long as the key stays the same in between. Keys 0 and 21 both
// give page 1.
int PaintScene::pageNumber(int key) { return key >= 1 && key <= kPageCount ? key : 1; }

std::vector<eng::PictureRequest> PaintScene::picturesOfPage() {
    const int page = pageNumber(GameManager::sharedInstance()->getKey());
    // The dots are listed twice below because loadPage uses them in two ways, as a sprite and as
    // raw pixels. The page picture is listed once, since its sprite is made from the pixel buffer.
    const std::string dots = pageFile(page, "dots");
    // The print button's picture too, though only a platform that prints shows it.
    std::vector<eng::PictureRequest> pictures{{"Sfondo_Paint_Game.jpg", eng::Director::getInstance()->getWinSize()},
                                              {getAspectRatioFileName("bckPaintButton", "png")},
                                              {"btnsave.png"},
                                              {"btnerase.png"},
                                              {"btnguidedFillon.png"},
                                              {"btnprint.png"},
                                              {"btnBack.png"},
                                              {getAspectRatioFileName("bckPalette", "png")},
                                              {kSwatchPicture},
                                              {dots},
                                              {pageFile(page, "borders")},
                                              {pageFile(page, ""), eng::Size(), true},
                                              {dots, eng::Size(), true}};
    // Looks are numbered from 1. A tap on a swatch picks one of them at random, so all of them
    // have to be in the list.
    for (int look = 1; look <= paint_detail::kSelectedSwatchLooks; ++look) {
        pictures.push_back({paint_detail::selectedSwatchPicture(look)});
    }
    return pictures;
}

PaintScene::PaintScene()
    : _layout(getScreenSize()), _page(pageNumber(GameManager::sharedInstance()->getKey())) {
    // Registering here rather than in init gives the removal in the destructor its counterpart
    // even when init fails half way.
    eng::NotificationCenter::getInstance()->addObserver(this, eng::selector(&PaintScene::onResponseNotified),
                                                        NOTIFY_ResponseMessage);
}

PaintScene::~PaintScene() {
    // The children go while the members of this class still exist. Left to the base classes, they
    // would be cleaned up only after the buffers and the fill had been destroyed.
    removeAllChildrenWithCleanup(true);
    eng::NotificationCenter::getInstance()->removeObserver(this, NOTIFY_ResponseMessage);
}

// --- building ---

bool PaintScene::init() {
    if (!TARVO_PageLayer::init()) return false;
    enableSingleTouch(DISPATCH_SCENE_GRAPH);
    const eng::Size& screen = getScreenSize();
    float width = screen.width;
    float height = screen.height;

    // A missing background is tolerated and the page opens without it, whereas a missing panel,
    // back button or tray backdrop makes init fail.
    _background = eng::Sprite::create("Sfondo_Paint_Game.jpg", screen);
    if (_background != nullptr) {
        const eng::Size& size = _background->getContentSize();
        // Width and height are scaled separately, so the picture covers the screen exactly,
        // stretched if its proportions differ.
        _background->setScale(width / size.width, height / size.height);
        _background->setPosition(getscreenMiddle());
        addChild(_background, 0);
    }
    if (!buildPanel()) return false;

    _backButton = TARVO_ButtonDoubleConfirm::create("btnBack.png");
    if (_backButton == nullptr) return false;
    float margin = _layout.backMargin();
    _backButton->setAnchorPoint(eng::Vec2(0, 1));
    // The button becomes 17.5% of the screen height: a picture 350 high on a screen 1000 high gets
    // the scale 0.5.
    _backButton->setScale(0.175f * height / _backButton->getContentSize().height);
    // The button starts a margin beyond the left edge and the entry animation takes it to the rest
    // position below. With a margin of 20 it travels from x = -20 to x = 20.
    _backButton->setPosition(-margin, height - margin);
    _backButtonRest = eng::Vec2(margin, height - margin);
    _backButton->setSelectorDoubleConfirm(this, eng::selector(&PaintScene::btnBackPressed));
    addChild(_backButton, kBackButtonZOrder);

    _paletteBackground = eng::Sprite::create(getAspectRatioFileName("bckPalette", "png"));
    if (_paletteBackground == nullptr) return false;
    _paletteBackground->setAnchorPoint(eng::Vec2(1, 0));
    // With the anchor in the lower right corner, the unscaled backdrop starts just past the right
    // edge: 200 wide on a screen 1000 wide, it spans 1000 to 1200. The entry animation brings its
    // right side to the screen's edge.
    _paletteBackground->setPosition(width + _paletteBackground->getContentSize().width, 0);
    _paletteBackgroundRest = eng::Vec2(width, 0);
    addChild(_paletteBackground, 0);

    TARVO_Bridge* bridge = TARVO_Bridge::sharedBridge();
    bridge->isPhotoLibraryPermissionStatusDetermined(false);
    // setup relies on what was made above: it scales the backdrop to the tray and dims the
    // guided-mode button. The start is reported only after it succeeds, so a page that cannot open
    // does not count as started.
    if (!setup()) return false;
    trackEvent("Start");
    bridge->trackScreen("Paint");
    return true;
}

bool PaintScene::buildPanel() {
    _buttonPanel = eng::Sprite::create(getAspectRatioFileName("bckPaintButton", "png"));
    if (_buttonPanel == nullptr) return false;
    _buttonPanel->setAnchorPoint(_layout.panelAnchor());
    _buttonPanel->setScale(_layout.panelScale(_buttonPanel->getContentSize().width));
    _buttonPanel->setPosition(_layout.panelPosition());
    addChild(_buttonPanel, 0);

    _saveButton = TARVO_KidsControlButton2::create("btnsave.png");
    _eraseButton = TARVO_Button::create("btnerase.png");
    _guidedFillButton = TARVO_Button::create("btnguidedFillon.png");
    if (_saveButton == nullptr || _eraseButton == nullptr || _guidedFillButton == nullptr) return false;
    _saveButton->setSelectorRelease(this, eng::selector(&PaintScene::btnSavePressed), true);
    _eraseButton->setSelectorRelease(this, eng::selector(&PaintScene::btnErasePressed));
    _guidedFillButton->setSelectorRelease(this, eng::selector(&PaintScene::btnGuidedFillPressed));
    std::vector<TARVO_Button*> buttons{_saveButton, _eraseButton, _guidedFillButton};
    // Where printing is not available the button is never made and _printButton stays null, so
    // code using it has to check.
    if (TARVO_Bridge::sharedBridge()->isPrintingAvailable()) {
        _printButton = TARVO_Button::create("btnprint.png");
        if (_printButton == nullptr) return false;
        _printButton->setSelectorRelease(this, eng::selector(&PaintScene::btnPrintPressed));
        buttons.push_back(_printButton);
    }
    // There is one slot more than there are buttons, so three buttons share the panel as four
    // slots and four buttons as five. Both the scale and the position depend on this number.
    const int slots = static_cast<int>(buttons.size()) + 1;
    const eng::Size& panel = _buttonPanel->getContentSize();
    for (size_t i = 0; i < buttons.size(); ++i) {
        TARVO_Button* button = buttons[i];
        // The place in the list becomes the tag, so the order of the list has to match the
        // PanelButton values.
        button->setTag(static_cast<int>(i));
        button->setAnchorPoint(eng::Vec2(0.5f, 1));
        button->setScale(paint_detail::PaintLayout::buttonScale(panel, button->getContentSize(), slots));
        button->setPosition(paint_detail::PaintLayout::buttonPosition(panel, static_cast<int>(i), slots));
        _buttonPanel->addChild(button);
    }
    return true;
}

bool PaintScene::setup() {
    _guidedMode = false;
    // The colours come first because the fill's setup below takes the finished palette.
    readPalette();
    if (!loadPage()) return false;
    const eng::Size& screen = getScreenSize();
    const eng::Size& paletteSize = _paletteBackground->getContentSize();
    _paletteBackground->setScale(_layout.trayWidth() / paletteSize.width, screen.height / paletteSize.height);
    _guidedFillButton->setOpacity(kGuidedOffOpacity);
    // The page opens in free mode, so the dots are present but invisible until guided mode fades
    // them in.
    _dots->setOpacity(0);

    // The fill is set up from the loaded buffers, and the steps below use its results: its dots
    // vector for the dots shown, its guided palette for the second tray. Neither step can move
    // above this one.
    _bucketPaint = std::make_unique<TARVO_BucketPaint>();
    _bucketPaint->setup(_pictureBuffer->getData(), _dotsBuffer->getData(), _pictureBuffer->getWidth(),
                        _pictureBuffer->getHeight(), _dotsBuffer->getBytesPerPixel(), _palette, false);
    _shownDots = std::make_unique<paint_detail::ShownDots>(*_dotsBuffer, _bucketPaint->getDotsVector());

    _trayRest = eng::Vec2(screen.width - _layout.trayWidth(), 0);
    _fullTray = makeTray(_swatches);
    if (_fullTray == nullptr) return false;
    // This is the size of a swatch that is not selected, read once the swatches are in their tray.
    // btnScrollRelease returns to it and enlarges from it. With no swatches it stays 1.
    if (!_swatches.empty()) _swatchBaseScale = _swatches.front()->getScale();

    std::vector<TARVO_ScrollTouchObject*> guidedSwatches;
    const TARVO_BucketPaint::color* guided = _bucketPaint->getGuidedPalette();
    // A guided swatch gets its index in the guided palette as tag, while a swatch of the full tray
    // has the tag from the data. In both trays the tag becomes the colour index when the swatch is
    // tapped.
    for (int i = 0; i < _bucketPaint->getGuidedPaletteDim(); ++i) {
        eng::Color3B color(static_cast<uint8_t>(guided[i].r), static_cast<uint8_t>(guided[i].g),
                           static_cast<uint8_t>(guided[i].b));
        if (TARVO_ScrollTouchObject* swatch = makeSwatch(color, i)) guidedSwatches.push_back(swatch);
    }
    _guidedTray = makeTray(guidedSwatches);
    if (_guidedTray == nullptr) return false;

    // The last swatch but one is selected at the start: index 10 of 12. With fewer than three
    // swatches none is selected here, the colour index stays -1, and a tap on the page fills
    // nothing until a swatch is chosen.
    if (_swatches.size() >= 3) _fullTray->selectObject(static_cast<int>(_swatches.size()) - 2);
    setTrayTouchable(_guidedTray, false);
    setTrayTouchable(_fullTray, true);
    runEntryAnimation();
    return true;
}

// The palette and the swatches grow together, so the same index means the same colour in both
// lists. A colour whose swatch cannot be made is left out of both.
void PaintScene::readPalette() {
    _palette.clear();
    _swatches.clear();
    pugi::xml_document& document = GameManager::sharedInstance()->getDocument();
    for (const pugi::xpath_node& found : document.select_nodes(kPalettePath)) {
        pugi::xml_node node = found.node();
        // A missing component counts as 0. The cast keeps only the low eight bits, so 300 would
        // become 44.
        eng::Color3B color(static_cast<uint8_t>(node.attribute("r").as_int(0)),
                           static_cast<uint8_t>(node.attribute("g").as_int(0)),
                           static_cast<uint8_t>(node.attribute("b").as_int(0)));
        TARVO_ScrollTouchObject* swatch = makeSwatch(color, node.attribute("tag").as_int(0));
        if (swatch == nullptr) continue;
        _palette.push_back(color);
        _swatches.push_back(swatch);
    }
}

// One picture serves every colour, since the swatch is only tinted. The result is null when the
// picture cannot be had, and both callers then leave that colour out.
TARVO_ScrollTouchObject* PaintScene::makeSwatch(const eng::Color3B& color, int tag) {
    TARVO_ScrollTouchObject* swatch = TARVO_ScrollTouchObject::create(kSwatchPicture);
    if (swatch == nullptr) return nullptr;
    swatch->setColor(color);
    swatch->setTag(tag);
    swatch->setIdObject(tag);
    // A swatch lets its touches through, so the tray behind it can tell a tap from a scroll.
    swatch->setNotPassThrough(false);
    swatch->setDiscardTouchOnAlphaChannel(false);
    return swatch;
}

// Loads what is seen as sprites and what the fill works on as pixel buffers. The picture itself
// gets its sprite from its buffer through showPicture, which is why that call waits until the
// buffers have been checked.
bool PaintScene::loadPage() {
    _filename = pageFile(_page, "");
    _filenameDots = pageFile(_page, "dots");
    _filenameBorders = pageFile(_page, "borders");
    _dots = eng::Sprite::create(_filenameDots);
    _borders = eng::Sprite::create(_filenameBorders);
    _pictureBuffer = paint_detail::loadPageBuffer(_filename);
    _dotsBuffer = eng::TextureCache::getInstance()->readPixels(_filenameDots);
    if (_dots == nullptr || _borders == nullptr || !_pictureBuffer || !_dotsBuffer) {
        return false;
    }
    // The fill reads both buffers with the page's size.
    if (_dotsBuffer->getWidth() != _pictureBuffer->getWidth() ||
        _dotsBuffer->getHeight() != _pictureBuffer->getHeight()) {
        return false;
    }
    showPicture();
    if (_picture == nullptr) return false;
    // The dots and borders are scaled and centred by the same rule as the picture, so the three
    // lie exactly over one another. The z orders put the picture at 2, the dots at 3 and the
    // borders at 4, which keeps the outline above the colour.
    placePageSprite(_dots);
    placePageSprite(_borders);
    addChild(_dots, kDotsZOrder);
    addChild(_borders, kBordersZOrder);
    return true;
}

TARVO_ScrollViewLayer* PaintScene::makeTray(const std::vector<TARVO_ScrollTouchObject*>& swatches) {
    const eng::Size& screen = getScreenSize();
    TARVO_ScrollViewLayer* tray = TARVO_ScrollViewLayer::create(eng::Rect(0, 0, _layout.trayWidth(), screen.height),
                                                                eng::ScrollView::Direction::kVertical);
    if (tray == nullptr) return nullptr;
    tray->setSelectorRelease(this, eng::selector(&PaintScene::btnScrollRelease));
    tray->setPercBordo(kTrayBorderShare);
    // The gap is 5.5% of the screen height, 55 on a screen 1000 high. peekTray uses the same share
    // to work out the distance between swatches, so the two have to change together.
    tray->setDistanza(kTrayGapShare * screen.height);
    tray->loadObjects(swatches);
    // Each tray starts at the right edge, out of view. The full one comes in with the entry
    // animation, the guided one at the first switch of mode.
    tray->setPosition(screen.width, 0);
    tray->setEnableSound(true);
    addChild(tray, kTrayZOrder);
    return tray;
}

// The full tray, its backdrop and the back button reach their places together after 1.5 seconds.
// The tray's move counts as a running action, so the guided-mode button ignores presses until it
// ends.
void PaintScene::runEntryAnimation() {
    _fullTray->runAction(eased(eng::MoveTo::create(kEntrySeconds, _trayRest)));
    peekTray();
    _paletteBackground->runAction(eased(eng::MoveTo::create(kEntrySeconds, _paletteBackgroundRest)));
    _backButton->runAction(eased(eng::Spawn::create(eng::MoveTo::create(kEntrySeconds, _backButtonRest),
                                                    eng::RotateBy::create(kEntrySeconds, 360))));
}

// Once in, the full tray's colours glide up by part of a swatch and back: more of them lie below. The
// glide runs on the scene, since an action on a tray holds off the guided-mode switch, and not once the
// child has the tray in hand or has switched to the guided one.
void PaintScene::peekTray() {
    if (_swatches.empty()) return;
    // The offset that shows the top of the colours is the view height less the content height:
    // 1000 less 2500 gives -1500. A larger offset moves the colours up.
    const eng::Vec2 top(0, _fullTray->getViewSize().height - _fullTray->getContentSize().height);
    // A swatch 120 high with a gap of 55 gives a pitch of 175, so the glide covers 0.7 of that,
    // 122.5.
    const float pitch = _swatches.front()->getBoundingBox().size.height + kTrayGapShare * getScreenSize().height;
    // The conditions are tested when a glide is due, not when it is queued, and again for the
    // second one. A switch or a drag under way at that moment therefore cancels that glide.
    auto glide = [this](const eng::Vec2& offset) {
        return eng::CallFunc::create([this, offset] {
            if (!_guidedMode && !_fullTray->isDragging()) _fullTray->setContentOffsetInDuration(offset, kPeekSeconds);
        });
    };
    // The first glide starts at 1.5 seconds and takes 0.45. The second starts at 2.4, so the
    // colours rest in the raised position for 0.45 seconds before going back.
    runAction(eng::Sequence::create(eng::DelayTime::create(kEntrySeconds), glide(top + eng::Vec2(0, kPeekShare * pitch)),
                                    eng::DelayTime::create(2 * kPeekSeconds), glide(top)));
}

// --- the picture ---

void PaintScene::placePageSprite(eng::Sprite* sprite) const {
    sprite->setScale(_layout.pictureScale(sprite->getContentSize()));
    sprite->setPosition(getscreenMiddle());
}

// A new sprite of the picture buffer replaces the old one; its texture keeps the pixels for a device reset.
void PaintScene::showPicture() {
    if (_picture != nullptr) {
        _picture->removeFromParentAndCleanup(true);
        _picture = nullptr;
    }
    eng::Texture2D* texture = eng::Texture2D::createWithImage(_pictureBuffer.get());
    _picture = texture != nullptr ? eng::Sprite::createWithTexture(texture) : nullptr;
    // A failed texture or sprite leaves _picture null, which loadPage, onTouchBegan and
    // refreshPicture all test for.
    if (_picture == nullptr) return;
    placePageSprite(_picture);
    addChild(_picture, kPictureZOrder, kPictureTag);
}

// The sprite's texture takes the filled buffer in place; a new sprite only when it cannot.
void PaintScene::refreshPicture() {
    if (_picture != nullptr && _picture->getTexture()->updateWithImage(_pictureBuffer.get())) return;
    showPicture();
}

// The dots sprite takes a texture of its own at the first change, so the cached one stays the file's.
void PaintScene::refreshDots() {
    if (_shownDots == nullptr || !_shownDots->update(*_pictureBuffer)) return;
    if (_shownDotsTexture && _shownDotsTexture->updateWithImage(_shownDots->image())) return;
    _shownDotsTexture = eng::Texture2D::createWithImage(_shownDots->image());
    if (_shownDotsTexture) _dots->setTexture(_shownDotsTexture.get());
}

// --- celebration and leaving ---

void PaintScene::_showWinPanel() {
    // Rays still on the page are taken down first. Otherwise their own sequence would later remove
    // the new rays, and the old sprite would stay behind with nothing pointing to it.
    if (_winRays != nullptr) _hideWinPanel();
    _winRays = eng::Sprite::create("Win_raggi.png");
    if (_winRays != nullptr) {
        _winRays->setPosition(getscreenMiddle());
        _winRays->setScale(3 * getScreenSize().height / _winRays->getContentSize().height);
        _winRays->setOpacity(0);
        addChild(_winRays, kWinZOrder);
        // The rays last 6 seconds: 0.5 to fade in, 5 to turn by 120 degrees and 0.5 to fade out.
        // The last step then removes the sprite.
        _winRays->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), eng::RotateBy::create(5, 120),
                                                  eng::FadeOut::create(0.5f),
                                                  eng::CallFunc::create([this] { _hideWinPanel(); })));
    }
    // The applause and the report do not depend on the rays, so a missing picture costs only the
    // light effect.
    TARVO_AudioEngine::sharedInstance()->playEffect("applausi.mp3");
    // A page celebrated again plays the applause again but reports its end once.
    if (!_endReported) {
        trackEvent("End");
        _endReported = true;
    }
}

void PaintScene::_hideWinPanel() {
    if (_winRays == nullptr) return;
    _winRays->removeFromParentAndCleanup(true);
    _winRays = nullptr;
}

void PaintScene::trackEvent(const char* category) const {
    TARVO_Bridge::sharedBridge()->trackEvent(category, "Paint", std::to_string(_page), 0);
}

void PaintScene::btnBackPressed(eng::Ref*) { runScene(GameManager::SCENE_MENU_PAINT, true, TRANSITION_CURTAIN); }

void PaintScene::pauseBtnBackClick(eng::Ref*) { runScene(GameManager::SCENE_MENU_PAINT, true, TRANSITION_CURTAIN); }

TARVO_Button* PaintScene::getPanelButton(PanelButton tag) const {
    switch (tag) {
        case BUTTON_SAVE: return _saveButton;
        case BUTTON_ERASE: return _eraseButton;
        case BUTTON_GUIDED_FILL: return _guidedFillButton;
        case BUTTON_PRINT: return _printButton;
    }
    return nullptr;
}
