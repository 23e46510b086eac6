// Building the menu's pages: the background, the title, the four game buttons, settings and more games,
// the three page bars with their buttons and the foreground decoration.
#include <algorithm>
#include <string>

#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_Button.h"
#include "engine/render/Sprite.h"
#include "engine/time/Director.h"
#include "game/menu/MenuScene.h"
#include "game/menu/detail/MenuLayout.h"
#include "game/menu/detail/MenuPictures.h"

namespace {

using Shape = TARVO_Layer::AspectRatio;
using menu_pictures::cachedTexture;
using menu_pictures::kLevelColumns;
using menu_pictures::kLevelRows;
using menu_pictures::kPaintPages;
using menu_pictures::levelImage;
using menu_pictures::paintPageImage;

// The game buttons: Stickers, Memory, Paint and Music, each a picture per screen shape and a caption per language.
struct GameButton {
    // Name without ending; getAspectRatioFileName makes the file name for the window's shape. It
    // also serves as the button's node name.
    const char* image;
    // Name without ending; addLocalizedSuffix makes the file name for the language.
    const char* caption;
};
// addGameButtons picks the entries by index and ties each to a handler, so the order here must
// match the order there.
constexpr GameButton kGameButtons[] = {
    {"menumaindx1", "textdx1"}, {"menumainsx1", "textsx1"}, {"menumainsx2", "textsx2"}, {"menumaindx4", "textdx4"}};
// The index is shared with the handlers in addMemoryPage: the first card starts difficulty 1, the
// last one difficulty 4.
constexpr const char* kMemoryCards[] = {"card1menu.png", "card2menu.png", "card3menu.png", "card4menu.png"};
// The first two are the pictures for one player, which the buttons are created with; the other two
// are needed once the choice changes.
constexpr const char* kPlayerPictures[] = {"singleplayer_on.png", "multiplayer_off.png", "singleplayer_off.png",
                                           "multiplayer_on.png"};
constexpr const char* kDecoration[] = {"quinte_albero.png", "quinte_erba.png", "quinte_foglia.png"};

}  // namespace

// Repeats the file names the add methods use, so a picture added to or renamed in one of them has
// to be changed here too. Being static, it can run before there is a scene and takes the window
// size from the director.
std::vector<eng::PictureRequest> MenuScene::picturesOfPage() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    std::vector<eng::PictureRequest> pictures{{"SfondoMain.jpg", window}, {addLocalizedSuffix("titolo", "png")}};
    for (const GameButton& button : kGameButtons) {
        pictures.push_back({getAspectRatioFileName(button.image, "png")});
        pictures.push_back({addLocalizedSuffix(button.caption, "png")});
    }
    pictures.insert(pictures.end(), {{"btn_config.png"}, {"btn_adv.png"}, {"advplaceholder.png"}});
    const eng::PictureRequest bar{getAspectRatioFileName("bar_level_memory", "png")};
    // The bar and the back button are listed once, though the three pages each build their own
    // from the same pictures.
    pictures.insert(pictures.end(), {bar, {"btnBack.png"}});
    for (const char* card : kMemoryCards) pictures.push_back({card});
    for (const char* players : kPlayerPictures) pictures.push_back({players});
    for (int column = 0; column < kLevelColumns; ++column) {
        for (int row = 0; row < kLevelRows; ++row) pictures.push_back({levelImage(column, row)});
    }
    for (int page = 1; page <= kPaintPages; ++page) pictures.push_back({paintPageImage(page)});
    for (const char* piece : kDecoration) pictures.push_back({piece});
    return pictures;
}

bool MenuScene::addBackground() {
    const eng::Size& window = getScreenSize();
    _background = eng::Sprite::create("SfondoMain.jpg", window);
    if (_background == nullptr) return false;
    const eng::Size& size = _background->getContentSize();
    // Width and height are scaled apart, so the picture fills the window whatever its shape: 1024
    // x 768 in a window of 2048 x 1152 gets scales of 2 and 1.5.
    _background->setScale(window.width / size.width, window.height / size.height);
    _background->setPosition(getscreenMiddle());
    addChild(_background, 0);
    return true;
}

// Only prepares the title; init puts it on the scene after the pages.
bool MenuScene::addTitle() {
    _title = eng::Sprite::create(addLocalizedSuffix("titolo", "png"));
    if (_title == nullptr) return false;
    const eng::Size& window = getScreenSize();
    const Shape shape = getAspectRatio(window);
    // The height is a share of the window's, whatever the picture's size: a share of 0.3 in a
    // window 1000 high makes a 600 high picture scale by 0.5. The enlarged scale is a multiple of
    // this one.
    _titleScale = window.height * menu_layout::titleHeight(shape) / _title->getContentSize().height;
    _titleScaleBig = _titleScale * menu_layout::titleEnlargement(shape);
    _title->setName("title");
    // Held at the middle of its top edge, so it grows downwards from just under the window's top.
    _title->setAnchorPoint(eng::Vec2(0.5f, 1));
    _title->setPosition(eng::Vec2(window.width / 2, window.height * 0.98f));
    // Starts at nothing and stays unseen until an animation raises the scale; the two scales
    // worked out above are kept for that.
    _title->setScale(0);
    return true;
}

// Builds a game button with its caption as a child, and gives null if either picture is missing.
// The place is left to addGameButtons, which needs the scaled size for it.
TARVO_Button* MenuScene::addGameButton(const char* image, const char* caption,
                                       void (MenuScene::*handler)(eng::Ref*), bool rightHand) {
    TARVO_Button* button = TARVO_Button::create(getAspectRatioFileName(image, "png").c_str());
    TARVO_Button* label = TARVO_Button::create(addLocalizedSuffix(caption, "png").c_str());
    if (button == nullptr || label == nullptr) return nullptr;
    // Pictures at their own size follow the window's height, so every window of a shape shows one layout.
    button->setScale(getOwnSizeScale());
    button->setName(image);
    button->setSelectorRelease(this, eng::selector(handler));
    // The caption is a button by type but must not take touches of its own; they belong to the
    // game button under it.
    label->removeFromDispatcher();
    label->setScale(menu_layout::captionScale(getAspectRatio(getScreenSize())));
    const eng::Size& size = button->getContentSize();
    // Measured in the button's unscaled size, since a child's place and scale follow its parent's.
    label->setPosition(eng::Vec2(size.width * menu_layout::captionX(getAspectRatio(getScreenSize()), rightHand),
                                 size.height * 0.9f));
    button->addChild(label);
    addChild(button, 1);
    _touchObjects.push_back(button);
    return button;
}

bool MenuScene::addGameButtons() {
    const eng::Size& window = getScreenSize();
    // Bottom edge of the upper pair, Stickers and Memory; Music and Paint stand on the window's
    // bottom edge.
    const float split = window.height * menu_layout::gameButtonsSplit(getAspectRatio(window));
    const auto add = [this](const GameButton& pictures, void (MenuScene::*handler)(eng::Ref*), bool rightHand) {
        return addGameButton(pictures.image, pictures.caption, handler, rightHand);
    };
    TARVO_Button* stickers = add(kGameButtons[0], &MenuScene::btnStickersMenuPressed, true);
    TARVO_Button* memory = add(kGameButtons[1], &MenuScene::btnMemoryMenuPressed, false);
    TARVO_Button* paint = add(kGameButtons[2], &MenuScene::btnPaintMenuPressed, false);
    TARVO_Button* music = add(kGameButtons[3], &MenuScene::btnMusicMenuPressed, true);
    // Has to come before the buttons are placed, as the lambdas below use them without a check.
    if (stickers == nullptr || memory == nullptr || paint == nullptr || music == nullptr) return false;
    // Puts the button at its outside place at once and returns both ends of its way. They share
    // the same y, so the slide is level.
    auto place = [](TARVO_Button* button, const eng::Vec2& anchor, const eng::Vec2& inside, float outsideX) {
        button->setAnchorPoint(anchor);
        button->setPosition(eng::Vec2(outsideX, inside.y));
        return Slider{button, inside, eng::Vec2(outsideX, inside.y)};
    };
    auto width = [](TARVO_Button* button) { return button->getBoundingBox().size.width; };
    // Right-hand buttons are held by their right edge, so one width further out just clears the
    // window: in a window 1000 wide, a 300 wide button waits from 1000 to 1300.
    _stickers = place(stickers, eng::Vec2(1, 0), eng::Vec2(window.width, split), window.width + width(stickers));
    // Waits half a width further out than Stickers, so it has a longer way to come in.
    _music = place(music, eng::Vec2(1, 0), eng::Vec2(window.width, 0), window.width + 1.5f * width(music));
    // Left-hand buttons are held by their left edge; minus one width leaves their right edge at 0,
    // just out of sight.
    _memory = place(memory, eng::Vec2(0, 0), eng::Vec2(0, split), -width(memory));
    _paint = place(paint, eng::Vec2(0, 0), eng::Vec2(0, 0), -width(paint));
    return true;
}

bool MenuScene::addSettingsAndMoreGames() {
    const eng::Size& window = getScreenSize();
    const Shape shape = getAspectRatio(window);
    TARVO_KidsControlButton2* settings = TARVO_KidsControlButton2::create("btn_config.png");
    _moreGamesButton = TARVO_Button::create("btn_adv.png");
    if (settings == nullptr || _moreGamesButton == nullptr) return false;

    settings->setScale(window.height * menu_layout::settingsHeight(shape) / settings->getContentSize().height);
    settings->setName("settings");
    settings->setSelectorRelease(this, eng::selector(&MenuScene::btnInfoPressed));
    settings->setSelectorPreOpenKids(this, eng::selector(&MenuScene::readInfoPanelAhead));
    const eng::Vec2 settingsPlace(window.width * 0.06f, window.height * 0.92f);
    // Waits half a window to the left: in a window 1000 wide it rests at x 60 and waits at -440.
    _settings = Slider{settings, settingsPlace, settingsPlace - eng::Vec2(window.width / 2, 0)};
    settings->setPosition(_settings.outside);
    // One above the decoration's order of 10, so the tree and leaves do not cover the button; the
    // more-games button has the same order.
    addChild(settings, 11);

    TARVO_Button* more = _moreGamesButton;
    more->setScale(window.height * menu_layout::moreGamesHeight(shape) / more->getContentSize().height);
    more->setName("moreGames");
    more->setAnchorPoint(eng::Vec2(1, 1));
    more->setSelectorRelease(this, eng::selector(&MenuScene::btnOtherPressed));
    more->setSelectorPressed(this, eng::selector(&MenuScene::readStoreAhead));
    const eng::Vec2 morePlace(window.width, window.height);
    // Held by its top right corner and moved out by half a window, so it is wholly outside as long
    // as it is no wider than that.
    _moreGames = Slider{more, morePlace, morePlace + eng::Vec2(window.width / 2, 0)};
    more->setPosition(_moreGames.outside);
    addChild(more, 11);

    eng::Sprite* placeholder = eng::Sprite::create("advplaceholder.png");
    if (placeholder == nullptr) return false;
    // Makes the placeholder 60 percent as high as the button, in the button's own units: for a
    // button 200 high and a picture 300 high the scale is 0.4. Kept in a member because it is
    // needed beyond this method.
    _adScale = 0.6f * more->getContentSize().height / placeholder->getContentSize().height;
    placeholder->setAnchorPoint(eng::Vec2(1, 1));
    placeholder->setScale(_adScale);
    placeholder->setPosition(eng::Vec2(more->getContentSize().width * 0.95f, more->getContentSize().height * 0.95f));
    // As a child it slides and scales along with the button.
    more->addChild(placeholder);
    _touchObjects.push_back(settings);
    _touchObjects.push_back(more);
    return true;
}

// Builds what the Memory, Stickers and Paint pages have in common and fills in the page's two
// sliders. On false the sliders are still unset, so callers must not go on to use the bar's node.
bool MenuScene::addPageBar(PageBar* page, bool first) {
    const eng::Size& window = getScreenSize();
    const Shape shape = getAspectRatio(window);
    TARVO_TouchObject* bar = TARVO_TouchObject::create(getAspectRatioFileName("bar_level_memory", "png").c_str());
    TARVO_Button* back = TARVO_Button::create("btnBack.png");
    if (bar == nullptr || back == nullptr) return false;
    bar->setScale(window.height * menu_layout::barHeight(shape) / bar->getContentSize().height);
    bar->setAnchorPoint(eng::Vec2(0.5f, 0));
    // The bar only carries the buttons, so it is taken off the dispatcher and does not compete
    // with them for touches.
    bar->removeFromDispatcher();
    const eng::Vec2 rest(window.width / 2, window.height * menu_layout::barRestHeight(shape));
    // Every page waits to the right and comes in from there, while its back button comes from the left.
    const float waitX = first ? window.width + bar->getBoundingBox().size.width : 2 * window.width;
    // The bar is held by its middle. In a window 1000 wide, a 900 wide bar waits at x 1900 as the
    // first page and at 2000 otherwise, with its left edge at 1450 or 1550, outside in both cases.
    page->bar = Slider{bar, rest, eng::Vec2(waitX, rest.y)};
    bar->setPosition(page->bar.outside);
    addChild(bar, 0);

    back->setScale(window.height * 0.175f / back->getContentSize().height);
    back->setAnchorPoint(eng::Vec2(0, 1));
    back->setName("back");
    back->setSelectorRelease(this, eng::selector(&MenuScene::btnBackPressed));
    const float margin = window.width * 0.0075f;
    // The margin comes from the window's width and is used for the top as well, so both gaps are
    // equal.
    const eng::Vec2 backRest(margin, window.height - margin);
    // With a margin of 7.5 and a button 100 wide the left edge waits at -107.5, which leaves the
    // right edge 7.5 outside the window.
    page->back = Slider{back, backRest, eng::Vec2(-margin - back->getBoundingBox().size.width, backRest.y)};
    back->setPosition(page->back.outside);
    // Above the decoration at 10 and the settings button at 11, since it shares the top left
    // corner with the leaves.
    addChild(back, 20);
    _touchObjects.push_back(back);
    return true;
}

bool MenuScene::addMemoryPage() {
    if (!addPageBar(&_memoryPage, true)) return false;
    eng::Node* bar = _memoryPage.bar.node;
    bar->setName("memoryBar");
    // The bar's unscaled size: the cards are its children, so places and sizes on it are in its
    // own units.
    const eng::Size& size = bar->getContentSize();
    // Heights and rotations go by card index and form a fan: the outer cards sit lower and lean by
    // 15 degrees, the inner ones higher and by 5.
    const float heights[] = {0.575f, 0.675f, 0.675f, 0.575f};
    const float rotations[] = {-15, -5, 5, 15};
    void (MenuScene::*handlers[])(eng::Ref*) = {&MenuScene::btnCard1Pressed, &MenuScene::btnCard2Pressed,
                                                &MenuScene::btnCard3Pressed, &MenuScene::btnCard4Pressed};
    for (int i = 0; i < 4; ++i) {
        TARVO_Button* card = TARVO_Button::create(kMemoryCards[i]);
        if (card == nullptr) return false;
        card->setScale(menu_layout::memoryCardScale(size, card->getContentSize()));
        card->setRotation(rotations[i]);
        // Takes the width of the bounding box, so the card must have been scaled and turned
        // before.
        card->setPosition(menu_layout::memoryCardPlace(size, card->getBoundingBox().size.width, i, heights[i]));
        card->setDiscardTouchOnAlphaChannel(false);
        card->setSelectorRelease(this, eng::selector(handlers[i]));
        bar->addChild(card);
        _cards.push_back(card);
        _touchObjects.push_back(card);
    }
    for (const char* image : kPlayerPictures) {
        // setNumberOfPlayers uses these textures without a check, so a missing one has to make the
        // page fail here.
        if (cachedTexture(image) == nullptr) return false;
    }
    // Both start with the pictures for one player; init then sets them to the stored number.
    _singlePlayer = TARVO_Button::create("singleplayer_on.png");
    _multiPlayer = TARVO_Button::create("multiplayer_off.png");
    if (_singlePlayer == nullptr || _multiPlayer == nullptr) return false;
    _singlePlayer->setPosition(eng::Vec2(size.width * 0.75f, size.height * 0.16f));
    _multiPlayer->setPosition(eng::Vec2(size.width * 0.9f, size.height * 0.16f));
    _singlePlayer->setSelectorRelease(this, eng::selector(&MenuScene::btnSPressed));
    _multiPlayer->setSelectorRelease(this, eng::selector(&MenuScene::btnMPressed));
    bar->addChild(_singlePlayer);
    bar->addChild(_multiPlayer);
    _touchObjects.push_back(_singlePlayer);
    _touchObjects.push_back(_multiPlayer);
    return true;
}

bool MenuScene::addStickersPage() {
    if (!addPageBar(&_stickersPage, false)) return false;
    eng::Node* bar = _stickersPage.bar.node;
    bar->setName("stickersBar");
    const eng::Size& size = bar->getContentSize();
    for (int column = 0; column < kLevelColumns; ++column) {
        for (int row = 0; row < kLevelRows; ++row) {
            TARVO_Button* level = TARVO_Button::create(levelImage(column, row).c_str());
            if (level == nullptr) return false;
            const eng::Size& own = level->getContentSize();
            // The smaller ratio keeps the picture within 22.5 percent of the bar's width and 30
            // percent of its height. On a bar of 1000 x 500 a 300 x 300 picture gets the smaller
            // of 0.75 and 0.5, so 0.5.
            const float scale = std::min(0.225f * size.width / own.width, 0.3f * size.height / own.height);
            // gridFitScale is given the size already scaled, so its result is a further factor and
            // is multiplied in.
            level->setScale(scale * menu_layout::gridFitScale(size, own * scale, kLevelColumns, kLevelRows));
            level->setAnchorPoint(eng::Vec2(0, 0));
            // Uses the bounding box, so the final scale must be set before.
            level->setPosition(menu_layout::levelButtonPlace(size, level->getBoundingBox().size, column, row));
            // Created invisible; the buttons are faded in with the page. The Paint page's buttons
            // start the same way.
            level->setOpacity(0);
            level->setSelectorRelease(this, eng::selector(&MenuScene::btnStickersPressed));
            bar->addChild(level);
            _levelButtons.push_back(level);
            _touchObjects.push_back(level);
        }
    }
    return true;
}

bool MenuScene::addPaintPage() {
    if (!addPageBar(&_paintPage, false)) return false;
    eng::Node* bar = _paintPage.bar.node;
    bar->setName("paintBar");
    const eng::Size& size = bar->getContentSize();
    for (int page = 1; page <= kPaintPages; ++page) {
        // btnPaintPressed finds the page again by this file name, so both must go through
        // paintPageImage with numbers from 1.
        TARVO_Button* button = TARVO_Button::create(paintPageImage(page).c_str());
        if (button == nullptr) return false;
        // Here gridFitScale gets the unscaled size, so its result is the whole scale, unlike on
        // the Stickers page.
        button->setScale(menu_layout::gridFitScale(size, button->getContentSize(), menu_layout::kPageColumns,
                                                          menu_layout::kPageRows));
        button->setAnchorPoint(eng::Vec2(0, 0));
        button->setPosition(menu_layout::pageButtonPlace(size, button->getBoundingBox().size, page));
        button->setOpacity(0);
        button->setSelectorRelease(this, eng::selector(&MenuScene::btnPaintPressed));
        bar->addChild(button);
        _pageButtons.push_back(button);
        _touchObjects.push_back(button);
    }
    return true;
}

bool MenuScene::addDecoration() {
    const eng::Size& window = getScreenSize();
    eng::Sprite* tree = eng::Sprite::create(kDecoration[0]);
    eng::Sprite* grass = eng::Sprite::create(kDecoration[1]);
    eng::Sprite* leaves = eng::Sprite::create(kDecoration[2]);
    if (tree == nullptr || grass == nullptr || leaves == nullptr) return false;
    // One factor for both directions keeps the tree's proportions while it spans the window's full
    // height; the grass does the same with the width, and the leaves take a third of the height.
    tree->setScale(window.height / tree->getContentSize().height);
    tree->setAnchorPoint(eng::Vec2(1, 1));
    tree->setPosition(eng::Vec2(window.width, window.height));
    grass->setScale(window.width / grass->getContentSize().width);
    grass->setAnchorPoint(eng::Vec2(0, 0));
    grass->setPosition(eng::Vec2(0, 0));
    leaves->setScale(window.height * 0.33f / leaves->getContentSize().height);
    leaves->setAnchorPoint(eng::Vec2(0, 1));
    leaves->setPosition(eng::Vec2(0, window.height));
    // Order 10 puts the pieces above the bars, the title and the game buttons, which have orders 0
    // and 1, and below the settings, more-games and back buttons.
    for (eng::Sprite* piece : {tree, grass, leaves}) addChild(piece, 10);
    return true;
}
