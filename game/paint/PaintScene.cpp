#include "game/paint/PaintScene.h"

#include <new>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/paint/TARVO_BucketPaint.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/base/Create.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Image.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeIn.h"
#include "engine/time/actions/FadeOut.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Spawn.h"
#include "engine/time/easing/EaseInOut.h"
#include "game/GameManager.h"
#include "game/paint/detail/PageBuffer.h"

namespace {

constexpr char kSwatchPicture[] = "colore.png";
constexpr char kPalettePath[] = "data/palette/color";
constexpr float kEaseRate = 2;
constexpr float kEntrySeconds = 1.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideInDelay = 0.25f;
constexpr float kDotsFadeSeconds = 0.8f;
constexpr float kSaveDelaySeconds = 0.5f;
constexpr float kSavedNoticeSeconds = 3;
constexpr uint8_t kGuidedOffOpacity = 125;
constexpr float kSelectedScale = 1.2f;
constexpr float kTrayBorderShare = 0.45f;
constexpr float kTrayGapShare = 0.055f;

eng::ActionInterval* eased(eng::ActionInterval* action) { return eng::EaseInOut::create(action, kEaseRate); }

std::string pageFile(int page, const char* suffix) {
    return "dacolorare" + std::to_string(page) + suffix + ".png";
}

// The bucket fill's own colour of a swatch tint.
TARVO_BucketPaint::color fillColour(const eng::Color3B& c) { return {c.r, c.g, c.b, 255}; }

const char* localized(const char* key) { return TARVO_LocalizedString(key, ""); }

}  // namespace

eng::Scene* PaintScene::scene() {
    PaintScene* page = eng::initAndAutorelease(new (std::nothrow) PaintScene());
    eng::Scene* scene = page != nullptr ? eng::Scene::create() : nullptr;
    if (scene != nullptr) scene->addChild(page);
    return scene;
}

int PaintScene::pageNumber(int key) { return key >= 1 && key <= kPageCount ? key : 1; }

PaintScene::PaintScene()
    : _layout(getScreenSize()), _page(pageNumber(GameManager::sharedInstance()->getKey())) {
    eng::NotificationCenter::getInstance()->addObserver(this, eng::selector(&PaintScene::onResponseNotified),
                                                        NOTIFY_ResponseMessage);
}

PaintScene::~PaintScene() {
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

    _background = eng::Sprite::create("Sfondo_Paint_Game.jpg");
    if (_background != nullptr) {
        const eng::Size& size = _background->getContentSize();
        _background->setScale(width / size.width, height / size.height);
        _background->setPosition(getscreenMiddle());
        addChild(_background, 0);
    }
    if (!buildPanel()) return false;

    _backButton = TARVO_ButtonDoubleConfirm::create("btnBack.png");
    if (_backButton == nullptr) return false;
    float margin = _layout.backMargin();
    _backButton->setAnchorPoint(eng::Vec2(0, 1));
    _backButton->setScale(0.175f * height / _backButton->getContentSize().height);
    _backButton->setPosition(-margin, height - margin);
    _backButtonRest = eng::Vec2(margin, height - margin);
    _backButton->setSelectorDoubleConfirm(this, eng::selector(&PaintScene::btnBackPressed));
    addChild(_backButton, kBackButtonZOrder);

    _paletteBackground = eng::Sprite::create(getAspectRatioFileName("bckPalette", "png"));
    if (_paletteBackground == nullptr) return false;
    _paletteBackground->setAnchorPoint(eng::Vec2(1, 0));
    _paletteBackground->setPosition(width + _paletteBackground->getContentSize().width, 0);
    _paletteBackgroundRest = eng::Vec2(width, 0);
    addChild(_paletteBackground, 0);

    TARVO_Bridge* bridge = TARVO_Bridge::sharedBridge();
    bridge->isPhotoLibraryPermissionStatusDetermined(false);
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
    if (TARVO_Bridge::sharedBridge()->isPrintingAvailable()) {
        _printButton = TARVO_Button::create("btnprint.png");
        if (_printButton == nullptr) return false;
        _printButton->setSelectorRelease(this, eng::selector(&PaintScene::btnPrintPressed));
        buttons.push_back(_printButton);
    }
    const int slots = static_cast<int>(buttons.size()) + 1;
    const eng::Size& panel = _buttonPanel->getContentSize();
    for (size_t i = 0; i < buttons.size(); ++i) {
        TARVO_Button* button = buttons[i];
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
    readPalette();
    if (!loadPage()) return false;
    const eng::Size& screen = getScreenSize();
    const eng::Size& paletteSize = _paletteBackground->getContentSize();
    _paletteBackground->setScale(_layout.trayWidth() / paletteSize.width, screen.height / paletteSize.height);
    _guidedFillButton->setOpacity(kGuidedOffOpacity);
    _dots->setOpacity(0);

    _bucketPaint = std::make_unique<TARVO_BucketPaint>();
    _bucketPaint->setup(_pictureBuffer->getData(), _dotsBuffer->getData(), _pictureBuffer->getWidth(),
                        _pictureBuffer->getHeight(), _dotsBuffer->getBytesPerPixel(), _palette, false);

    _trayRest = eng::Vec2(screen.width - _layout.trayWidth(), 0);
    _fullTray = makeTray(_swatches);
    if (_fullTray == nullptr) return false;
    if (!_swatches.empty()) _swatchBaseScale = _swatches.front()->getScale();

    std::vector<TARVO_ScrollTouchObject*> guidedSwatches;
    const TARVO_BucketPaint::color* guided = _bucketPaint->getGuidedPalette();
    for (int i = 0; i < _bucketPaint->getGuidedPaletteDim(); ++i) {
        eng::Color3B color(static_cast<uint8_t>(guided[i].r), static_cast<uint8_t>(guided[i].g),
                           static_cast<uint8_t>(guided[i].b));
        if (TARVO_ScrollTouchObject* swatch = makeSwatch(color, i)) guidedSwatches.push_back(swatch);
    }
    _guidedTray = makeTray(guidedSwatches);
    if (_guidedTray == nullptr) return false;

    if (_swatches.size() >= 3) _fullTray->selectObject(static_cast<int>(_swatches.size()) - 2);
    setTrayTouchable(_guidedTray, false);
    setTrayTouchable(_fullTray, true);
    runEntryAnimation();
    return true;
}

void PaintScene::readPalette() {
    _palette.clear();
    _swatches.clear();
    pugi::xml_document& document = GameManager::sharedInstance()->getDocument();
    for (const pugi::xpath_node& found : document.select_nodes(kPalettePath)) {
        pugi::xml_node node = found.node();
        eng::Color3B color(static_cast<uint8_t>(node.attribute("r").as_int(0)),
                           static_cast<uint8_t>(node.attribute("g").as_int(0)),
                           static_cast<uint8_t>(node.attribute("b").as_int(0)));
        TARVO_ScrollTouchObject* swatch = makeSwatch(color, node.attribute("tag").as_int(0));
        if (swatch == nullptr) continue;
        _palette.push_back(color);
        _swatches.push_back(swatch);
    }
}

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

bool PaintScene::loadPage() {
    _filename = pageFile(_page, "");
    _filenameDots = pageFile(_page, "dots");
    _filenameBorders = pageFile(_page, "borders");
    _dots = eng::Sprite::create(_filenameDots);
    _borders = eng::Sprite::create(_filenameBorders);
    _pictureBuffer = paint_detail::loadPageBuffer(_filename);
    _dotsBuffer = eng::autoreleased(new eng::Image());
    if (_dots == nullptr || _borders == nullptr || !_pictureBuffer || !_dotsBuffer->initWithImageFile(_filenameDots)) {
        return false;
    }
    // The fill reads both buffers with the page's size.
    if (_dotsBuffer->getWidth() != _pictureBuffer->getWidth() ||
        _dotsBuffer->getHeight() != _pictureBuffer->getHeight()) {
        return false;
    }
    showPicture();
    if (_picture == nullptr) return false;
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
    tray->setDistanza(kTrayGapShare * screen.height);
    tray->loadObjects(swatches);
    tray->setPosition(screen.width, 0);
    tray->setEnableSound(true);
    addChild(tray, kTrayZOrder);
    return tray;
}

void PaintScene::runEntryAnimation() {
    _fullTray->runAction(eased(eng::MoveTo::create(kEntrySeconds, _trayRest)));
    _paletteBackground->runAction(eased(eng::MoveTo::create(kEntrySeconds, _paletteBackgroundRest)));
    _backButton->runAction(eased(eng::Spawn::create(eng::MoveTo::create(kEntrySeconds, _backButtonRest),
                                                    eng::RotateBy::create(kEntrySeconds, 360))));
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
    if (_picture == nullptr) return;
    placePageSprite(_picture);
    addChild(_picture, kPictureZOrder, kPictureTag);
}

// The sprite's texture takes the filled buffer in place; a new sprite only when it cannot.
void PaintScene::refreshPicture() {
    if (_picture != nullptr && _picture->getTexture()->updateWithImage(_pictureBuffer.get())) return;
    showPicture();
}

// --- touches ---

bool PaintScene::onTouchBegan(eng::Touch* touch, eng::Event*) {
    _currentTouch = touch->getLocation();
    _touchRunning = true;
    if (_picture == nullptr || !_picture->getBoundingBox().containsPoint(_currentTouch)) return false;
    const ModeColour& colour = activeColour();
    if (colour.index == -1) return true;

    eng::Vec2 local = _picture->convertToNodeSpace(_currentTouch);
    int width = _pictureBuffer->getWidth();
    int height = _pictureBuffer->getHeight();
    int x = static_cast<int>(local.x);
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
    if (_bucketPaint->getAreaCounter() == 0 && _winArmed) {
        _winArmed = false;
        if (_guidedMode) _showWinPanel();
    }
    refreshPicture();
    _previousTouch = _currentTouch;
    return true;
}

void PaintScene::onTouchMoved(eng::Touch* touch, eng::Event*) {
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
void PaintScene::setCurrentColorIndex(int index) { activeColour().index = index; }
const eng::Color3B& PaintScene::getCurrentColor() const { return activeColour().color; }
void PaintScene::setCurrentColor(const eng::Color3B& color) { activeColour().color = color; }

void PaintScene::btnScrollRelease(eng::Ref* sender) {
    auto* chosen = dynamic_cast<TARVO_ScrollTouchObject*>(sender);
    TARVO_ScrollViewLayer* tray = activeTray();
    if (chosen == nullptr || tray == nullptr) return;
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    for (TARVO_ScrollTouchObject* swatch : tray->getImages()) {
        swatch->setTexture(cache->addImage(kSwatchPicture));
        swatch->setScale(_swatchBaseScale);
        swatch->setIsPressed(false);
    }
    setCurrentColorIndex(chosen->getTag());
    setCurrentColor(chosen->getColor());
    int k = eng::Random::between(1, 4);
    if (tray->getEnableSound()) {
        TARVO_AudioEngine::sharedInstance()->playEffect("squish_" + std::to_string(k) + ".mp3");
    }
    chosen->setTexture(cache->addImage("colore_selected_" + std::to_string(k) + ".png"));
    chosen->setScale(kSelectedScale * _swatchBaseScale);
    chosen->setColor(getCurrentColor());
}

void PaintScene::setTrayTouchable(TARVO_ScrollViewLayer* tray, bool touchable) {
    tray->setTouchEnabled(touchable);
    for (TARVO_ScrollTouchObject* swatch : tray->getImages()) swatch->setEnabled(touchable);
}

void PaintScene::slideTrays(TARVO_ScrollViewLayer* leaving, TARVO_ScrollViewLayer* coming) {
    const eng::Size& screen = getScreenSize();
    setTrayTouchable(coming, true);
    setTrayTouchable(leaving, false);
    leaving->runAction(eased(eng::MoveTo::create(kSlideSeconds, eng::Vec2(screen.width, _trayRest.y))));
    coming->runAction(eng::Sequence::create(eng::DelayTime::create(kSlideInDelay),
                                            eased(eng::MoveTo::create(kSlideSeconds, _trayRest))));
}

void PaintScene::btnGuidedFillPressed(eng::Ref*) {
    if (_fullTray->getNumberOfRunningActions() > 0 || _guidedTray->getNumberOfRunningActions() > 0) return;
    _guidedMode = !_guidedMode;
    _dots->runAction(eased(eng::FadeTo::create(kDotsFadeSeconds, _guidedMode ? 255 : 0)));
    _guidedFillButton->setOpacity(_guidedMode ? 255 : kGuidedOffOpacity);
    TARVO_ScrollViewLayer* coming = activeTray();
    slideTrays(_guidedMode ? _fullTray : _guidedTray, coming);
    int count = static_cast<int>(coming->getImages().size());
    int selected = _guidedMode ? count - 1 : count - 2;
    if (selected >= 0) coming->selectObject(selected);
    coming->setContentOffset(
        eng::Vec2(0, coming->getViewSize().height - coming->getContentSize().height), false);
    if (_guidedMode) TARVO_AudioEngine::sharedInstance()->playEffect("chimes.mp3");
}

// --- erase, save, print ---

void PaintScene::openQuestionBox(const char* textKey, eng::SelectorFunction yes) {
    removeMessageBox();
    const eng::Size& screen = getScreenSize();
    float widthPercentage = screen.width > screen.height ? 40 : 60;
    TARVO_MessageBox* box = TARVO_MessageBox::create(localized(textKey), "popupmessage.png", widthPercentage,
                                                     "btnok.png", "btncancel.png", 50, 50, true);
    if (box == nullptr) return;
    box->setYesButtonPressedSelector(this, yes);
    box->setClosePanelSelector(this, eng::selector(&PaintScene::eventCloseMessageBox));
    addChild(box, TARVO_MessageBox::kZOrder);
    setmbox(box);
}

void PaintScene::btnErasePressed(eng::Ref*) {
    openQuestionBox("deleteDraw_title", eng::selector(&PaintScene::messageBox_Erase));
}

void PaintScene::messageBox_Erase(eng::Ref*) {
    eng::RefPtr<eng::Image> fresh = paint_detail::loadPageBuffer(_filename);
    if (!fresh) return;
    _pictureBuffer = fresh;
    showPicture();
    _bucketPaint->resetAreaCounter();
    _winArmed = true;
}

void PaintScene::btnSavePressed(eng::Ref*) {
    TARVO_Bridge* bridge = TARVO_Bridge::sharedBridge();
    // Until the user answers, the platform's answer (4000) brings us back here.
    if (!bridge->isPhotoLibraryPermissionStatusDetermined(true)) return;
    if (bridge->hasPhotoLibraryPermission()) {
        showMessageBox(localized("saveImage"), kSavedNoticeSeconds, localized("imageSaved"), false, false, 0);
        runAction(eng::Sequence::create(eng::DelayTime::create(kSaveDelaySeconds),
                                        eng::CallFunc::create([this] { saveScreenshot(); })));
    } else {
        openQuestionBox("errorSaveImg_privacy", eng::selector(&PaintScene::messageBox_Privacy_OK_result));
    }
}

void PaintScene::onResponseNotified(eng::Ref* sender) {
    auto* response = dynamic_cast<TARVO_NotifyResponse*>(sender);
    if (response != nullptr && response->getResponse() == NOTIFY_RESPONSE_PHOTO_PERMISSION_ANSWERED) {
        btnSavePressed(nullptr);
    }
}

void PaintScene::messageBox_Privacy_OK_result(eng::Ref*) { TARVO_Bridge::sharedBridge()->openSettings(); }

eng::Image* PaintScene::newPictureImage() {
    eng::Size size = _picture->getBoundingBox().size;
    eng::RenderTexture* canvas =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (canvas == nullptr) return nullptr;
    canvas->setPosition(getscreenMiddle());
    eng::Vec2 anchor = _picture->getAnchorPoint();
    eng::Vec2 position = _picture->getPosition();
    canvas->beginWithClear(eng::Color4B(0, 0, 0, 0));
    for (eng::Sprite* sprite : {_picture, _borders}) {
        sprite->setAnchorPoint(eng::Vec2(0, 0));
        sprite->setPosition(0, 0);
        canvas->drawNode(sprite);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
    }
    canvas->end();
    return canvas->newImage();
}

void PaintScene::saveScreenshot() {
    eng::Image* image = newPictureImage();
    if (image == nullptr) return;
    std::vector<uint8_t> pixels(image->getData(), image->getData() + image->getDataLen());
    TARVO_Bridge::sharedBridge()->takeScreenshot(pixels, image->getWidth(), image->getHeight());
    image->release();
}

void PaintScene::btnPrintPressed(eng::Ref*) {
    openQuestionBox("showprintscreen", eng::selector(&PaintScene::showPrintScreen));
}

void PaintScene::showPrintScreen(eng::Ref*) {
    eng::Image* image = newPictureImage();
    if (image == nullptr) return;
    std::vector<uint8_t> pixels(image->getData(), image->getData() + image->getDataLen());
    TARVO_Bridge::sharedBridge()->printPaintImage(pixels, image->getWidth(), image->getHeight());
    image->release();
}

// --- celebration and leaving ---

void PaintScene::_showWinPanel() {
    if (_winRays != nullptr) _hideWinPanel();
    _winRays = eng::Sprite::create("Win_raggi.png");
    if (_winRays != nullptr) {
        _winRays->setPosition(getscreenMiddle());
        _winRays->setScale(3 * getScreenSize().height / _winRays->getContentSize().height);
        _winRays->setOpacity(0);
        addChild(_winRays, kWinZOrder);
        _winRays->runAction(eng::Sequence::create(eng::FadeIn::create(0.5f), eng::RotateBy::create(5, 120),
                                                  eng::FadeOut::create(0.5f),
                                                  eng::CallFunc::create([this] { _hideWinPanel(); })));
    }
    TARVO_AudioEngine::sharedInstance()->playEffect("applausi.mp3");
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
