/*
 * Builds the memory game's screen and deals its first game. The constructor fixes level and player
 * count, init lays out background, buttons and, for two players, the score bar, and setup then
 * creates the cards and starts the moves. The order matters: the scales are derived from the
 * placed background, and the score bar may narrow the card area that createCards divides into
 * cells. The deal itself runs later, as a timed sequence of callbacks on the scene.
 */
#include "game/memory/MemoryScene.h"

#include <algorithm>
#include <cmath>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/touch/TARVO_ButtonDoubleConfirm.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/render/TexturePreloader.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Spawn.h"
#include "engine/time/easing/EaseIn.h"
#include "game/GameManager.h"
#include "game/memory/Card.h"
#include "game/memory/detail/MemorySceneActions.h"

namespace {

using memory_detail::call;
using memory_detail::easeInOut;
using memory_detail::kEaseRate;
using memory_detail::randomNumber;

// Shared by the back button's slide and turn and the score bar's slide, so they end together, just
// before the deal's second shuffle at 1.6 seconds.
constexpr float kMoveInSeconds = 1.5f;
// Between the two players' score bar and a card area moved aside for it.
constexpr float kCardAreaGapShare = 0.01f;

// Per level: the grid and the card set.
struct Level {
    int rows;
    int columns;
    const char* cardSet;
};
// Rows times columns must be even, and half of it at most kPictureCount, or drawPictureNumbers
// could not find enough different pictures. These grids need 3, 6, 12 and 15 pairs.
constexpr Level kLevels[] = {{2, 3, "card1"}, {3, 4, "card2"}, {4, 6, "card3"}, {5, 6, "card4"}};

// The level 1 to 4 the menu's choice names, and the number of players, 1 or 2.
int levelOf(int difficulty) { return difficulty >= 1 && difficulty <= 4 ? difficulty : 1; }
int playersOf(int players) { return players == 2 ? 2 : 1; }

}  // namespace

// Copies the choices once, so a later change in the game manager does not touch a page already
// built. The manager's initial difficulty of 0 becomes level 1 here.
MemoryScene::MemoryScene() {
    GameManager* game = GameManager::sharedInstance();
    _difficulty = levelOf(game->getMemory_difficulty());
    _numberOfPlayers = playersOf(game->getMemory_nop());
}

// Runs without a page, so it applies the same levelOf and playersOf corrections as the
// constructor; otherwise the list could name another level's card back. The names must be kept in
// step with those the layout methods load. Level 3 adds "card3.png".
std::vector<eng::PictureRequest> MemoryScene::picturesOfPage() {
    GameManager* game = GameManager::sharedInstance();
    const bool twoPlayers = playersOf(game->getMemory_nop()) == 2;
    std::vector<eng::PictureRequest> pictures{{"Sfondo_Memory_Game.jpg"}, {"btnBack.png"}, {"redo.png"}};
    if (twoPlayers) pictures.insert(pictures.end(), {{"player1win.png"}, {"player2win.png"}, {"draw.png"}});
    pictures.push_back({"Win_raggi.png"});
    if (twoPlayers) pictures.insert(pictures.end(), {{"scoretoolbar.png"}, {"avatarP1.png"}, {"avatarP2.png"}});
    pictures.push_back({std::string(kLevels[levelOf(game->getMemory_difficulty()) - 1].cardSet) + ".png"});
    return pictures;
}

bool MemoryScene::init() {
    if (!TARVO_PageLayer::init()) return false;
    _screen = getScreenSize();
    // Spans 15 to 98 percent of the width and 2 to 97 percent of the height; the strip on the left
    // is left to the back button and score bar.
    _cardArea = eng::Rect(0.15f * _screen.width, 0.02f * _screen.height, 0.83f * _screen.width, 0.95f * _screen.height);
    if (!layoutBackground()) return false;
    computeScales();
    if (!layoutButtons()) return false;
    if (_numberOfPlayers == 2 && !layoutScoreToolbar()) return false;
    setup();
    TARVO_Bridge* bridge = TARVO_Bridge::sharedBridge();
    bridge->trackEvent("Start", "Memory", std::to_string(_difficulty), _numberOfPlayers);
    bridge->trackScreen("Memory");
    return true;
}

bool MemoryScene::layoutBackground() {
    _background = eng::Sprite::create("Sfondo_Memory_Game.jpg");
    if (_background == nullptr) return false;
    const eng::Size& picture = _background->getContentSize();
    _background->setPosition(getscreenMiddle());
    // Width and height are scaled separately, so the picture fills the window whatever its
    // proportions. computeScales reads both factors back.
    _background->setScale(_screen.width / picture.width, _screen.height / picture.height);
    addChild(_background);
    return true;
}

// The rays take the background's scales, corrected per aspect class. The panels use the smaller of
// the two results for both directions, which keeps their proportions. With background scales of 1
// on a 16:9 window the rays get 0.9 by 1.2 and the panels 0.9 * 0.8 = 0.72.
void MemoryScene::computeScales() {
    float x = _background->getScaleX();
    float y = _background->getScaleY();
    switch (getAspectRatio(_screen)) {
        case ASPECT_4_3: _raysScaleX = x, _raysScaleY = y; break;
        case ASPECT_16_10: _raysScaleX = x * 1.06f, _raysScaleY = y * 1.2f; break;
        case ASPECT_16_9: _raysScaleX = x * 0.9f, _raysScaleY = y * 1.2f; break;
        case ASPECT_18_9: _raysScaleX = x * 0.74f, _raysScaleY = y * 1.2f; break;
    }
    _panelScale = std::min(_raysScaleX, _raysScaleY);
    if (getAspectRatio(_screen) == ASPECT_16_9) _panelScale *= 0.8f;
}

bool MemoryScene::layoutButtons() {
    const float margin = 0.0075f * _screen.width;
    _backButton = TARVO_ButtonDoubleConfirm::create("btnBack.png");
    if (_backButton == nullptr) return false;
    _backButton->setScale(0.175f * _screen.height / _backButton->getContentSize().height);
    _backButton->setAnchorPoint(eng::Vec2(0, 1));
    // Starts a margin outside the left edge; setup slides it to the rest position a margin inside.
    // On a window 1000 wide that is from x -7.5 to 7.5.
    _backButton->setPosition(-margin, _screen.height - margin);
    _backButtonRest = eng::Vec2(margin, _screen.height - margin);
    _backButton->setSelectorDoubleConfirm(this, eng::selector(&MemoryScene::btnBackPressed));
    addChild(_backButton, kZBackButton);

    // The panels that end a game lie hidden at the centre until then.
    auto makePanel = [this](const char* picture, int zOrder) -> TARVO_TouchObject* {
        TARVO_TouchObject* panel = TARVO_TouchObject::create(picture);
        if (panel == nullptr) return nullptr;
        panel->setScale(_panelScale);
        panel->setPosition(getscreenMiddle());
        panel->setSelectorRelease(this, eng::selector(&MemoryScene::btnRedoPressed));
        panel->setVisible(false);
        addChild(panel, zOrder);
        return panel;
    };
    _redoButton = makePanel("redo.png", kZRedo);
    if (_numberOfPlayers == 2) {
        _panelPlayer1Win = makePanel("player1win.png", kZWinnerPanel);
        _panelPlayer2Win = makePanel("player2win.png", kZWinnerPanel);
        _panelDraw = makePanel("draw.png", kZWinnerPanel);
    }
    _rays = eng::Sprite::create("Win_raggi.png");
    if (_redoButton == nullptr || _rays == nullptr) return false;
    // With one player these three pointers stay null by design, so they are required only for two.
    if (_numberOfPlayers == 2 && (_panelPlayer1Win == nullptr || _panelPlayer2Win == nullptr || _panelDraw == nullptr)) {
        return false;
    }
    _rays->setScale(_raysScaleX, _raysScaleY);
    _rays->setPosition(getscreenMiddle());
    _rays->setVisible(false);
    addChild(_rays, kZRays);
    return true;
}

bool MemoryScene::layoutScoreToolbar() {
    _scoreToolbar = eng::Sprite::create("scoretoolbar.png");
    _avatar1 = eng::Sprite::create("avatarP1.png");
    _avatar2 = eng::Sprite::create("avatarP2.png");
    if (_scoreToolbar == nullptr || _avatar1 == nullptr || _avatar2 == nullptr) return false;
    const eng::Size toolbar = _scoreToolbar->getContentSize();
    // The bar becomes 80 percent of the window high and hangs from that same height, so it reaches
    // exactly down to the bottom edge.
    _scoreToolbar->setScale(0.8f * _screen.height / toolbar.height);
    _scoreToolbar->setAnchorPoint(eng::Vec2(0, 1));
    _scoreToolbar->setPosition(-toolbar.width, 0.8f * _screen.height);
    _scoreToolbarRest = eng::Vec2(0, 0.8f * _screen.height);
    addChild(_scoreToolbar, kZToolbar);

    // Only the box's size is used. Adding half of it turns the shares into the avatar's left and
    // top edges: 6 and 90 percent of the bar for player 1. The avatars are children of the bar, so
    // they are placed in its unscaled units.
    eng::Rect box1 = _avatar1->getBoundingBox();
    _avatar1->setPosition(0.06f * toolbar.width + box1.size.width / 2, 0.9f * toolbar.height - box1.size.height / 2);
    eng::Rect box2 = _avatar2->getBoundingBox();
    _avatar2->setPosition(0.05f * toolbar.width + box2.size.width / 2, 0.34f * toolbar.height - box2.size.height / 2);
    _scoreToolbar->addChild(_avatar1);
    _scoreToolbar->addChild(_avatar2);

    // The labels start at the bar's left edge and centre their text, so the scores stand at 40
    // percent of its width.
    _labelSize = eng::Size(0.8f * toolbar.width, toolbar.height);
    auto makeLabel = [this](float y) -> TARVO_LabelTTF* {
        TARVO_LabelTTF* label = TARVO_LabelTTF::create("0", kFontChunq, _labelFontSize, false, _labelSize,
                                                       eng::Label::HAlignment::kCenter, eng::Label::VAlignment::kTop);
        if (label == nullptr) return nullptr;
        label->setColor(eng::Color3B(255, 255, 255));
        label->setAnchorPoint(eng::Vec2(0, 1));
        label->setPosition(0, y);
        _scoreToolbar->addChild(label);
        return label;
    };
    _labelScore1 = makeLabel(0.7f * toolbar.height);
    _labelScore2 = makeLabel(0.53f * toolbar.height);

    // On narrow windows the bar reaches past the card area's left edge: the cards then begin beside it.
    const float barRight = _scoreToolbar->getBoundingBox().size.width;
    // The bar's width serves as its right edge because it will rest at x 0; its present position
    // is still off to the left.
    if (barRight > _cardArea.getMinX()) {
        const float left = barRight + kCardAreaGapShare * _screen.width;
        // The width is set before the origin because getMaxX needs the old origin. With an area
        // from 150 to 980 and left at 210, the width becomes 770 and the right edge stays at 980.
        _cardArea.size.width = _cardArea.getMaxX() - left;
        _cardArea.origin.x = left;
    }
    return _labelScore1 != nullptr && _labelScore2 != nullptr;
}

void MemoryScene::setup() {
    // levelOf has limited the level to 1 to 4, which keeps this index inside the table.
    const Level& level = kLevels[_difficulty - 1];
    _rows = level.rows;
    _columns = level.columns;
    _cardSetName = level.cardSet;
    createCards();
    // Must follow createCards, since the faces to read are taken from the numbers of the created
    // cards.
    readFacesAhead();

    _gameState = GAME_READY;
    _firstCard = _secondCard = _lastCard = nullptr;
    if (_numberOfPlayers == 2) {
        _scorePlayer1 = _scorePlayer2 = 0;
        _currentPlayer = 1;
        runDisableAvatar(_avatar2);
    }
    _backButton->runAction(eng::Spawn::create(easeInOut(eng::MoveTo::create(kMoveInSeconds, _backButtonRest)),
                                              easeInOut(eng::RotateBy::create(kMoveInSeconds, 360))));
    if (_scoreToolbar != nullptr) {
        _scoreToolbar->runAction(eng::EaseIn::create(eng::MoveTo::create(kMoveInSeconds, _scoreToolbarRest), kEaseRate));
    }
    runDeal({call([this] { animationStarted(); })});
}

void MemoryScene::runDeal(std::vector<eng::FiniteTimeAction*> steps) {
    steps.push_back(call([this] { shuffleCardsToOrigin(); }));
    steps.push_back(eng::DelayTime::create(1.6f));
    steps.push_back(call([this] { shuffleCards(); }));
    steps.push_back(eng::DelayTime::create(1.2f));
    steps.push_back(call([this] { setStateReady(); }));
    runAction(eng::Sequence::create(steps));
}

std::vector<int> MemoryScene::drawPictureNumbers() const {
    const int count = _rows * _columns;
    std::vector<int> numbers;
    for (int i = 0; i < count / 2; ++i) {
        int number = 0;
        do {
            // The remainder plus 1 gives 1 to 31: 61 becomes 31 and 62 becomes 1. A number already
            // drawn is thrown again.
            number = static_cast<int>(randomNumber() % kPictureCount) + 1;
        } while (std::find(numbers.begin(), numbers.end(), number) != numbers.end());
        numbers.push_back(number);
    }
    // Repeats the first half in the same order, as in 7, 21, 4, 7, 21, 4 for six cards;
    // createCards does the mixing.
    for (int i = count / 2; i < count; ++i) numbers.push_back(numbers[i - count / 2]);
    return numbers;
}

std::string MemoryScene::backPicture() const { return _cardSetName + ".png"; }

// Set "card2" with type 17 gives "card2_17.png"; the back picture is the set name without a
// number.
std::string MemoryScene::facePicture(int type) const { return _cardSetName + "_" + std::to_string(type) + ".png"; }

// Read on the worker while the cards are dealt, so that they are there when a card is turned.
void MemoryScene::readFacesAhead() const {
    std::vector<eng::PictureRequest> faces;
    for (const Card* card : _cards) faces.push_back({facePicture(card->getCardType())});
    eng::TexturePreloader::shared().preload(faces);
}

void MemoryScene::createCards() {
    // Cells are cut to whole units and the square card takes 98 percent of the shorter side. An
    // area of 830 by 570 with 3 columns and 2 rows gives cells of 276 by 285 and a side of 270.48.
    const int cellWidth = static_cast<int>(_cardArea.size.width / _columns);
    const int cellHeight = static_cast<int>(_cardArea.size.height / _rows);
    const float side = std::min(0.98f * cellWidth, 0.98f * cellHeight);

    std::vector<Card*> unplaced;
    const std::string back = backPicture();
    for (int number : drawPictureNumbers()) {
        Card* card = Card::create(back.c_str(), eng::Size(side, side));
        // A card that cannot be created is left out, so there may be fewer cards than cells; the
        // empty test in the loop below then stops the placing and keeps the modulo from dividing
        // by zero.
        if (card == nullptr) continue;
        card->setSelectorRelease(this, eng::selector(&MemoryScene::cardPressed));
        card->setCardType(number);
        unplaced.push_back(card);
    }
    for (int column = 0; column < _columns; ++column) {
        for (int row = 0; row < _rows && !unplaced.empty(); ++row) {
            // Drawing from the cards still left and erasing the drawn one places each card once,
            // at random.
            size_t drawn = randomNumber() % unplaced.size();
            Card* card = unplaced[drawn];
            unplaced.erase(unplaced.begin() + static_cast<std::ptrdiff_t>(drawn));
            // Taken before the card is appended, so tags count from 1 and the card with tag t is
            // at index t - 1.
            card->setTag(1 + static_cast<int>(_cards.size()));
            // Centres the card in its cell, rounded down. With the cell of 276 and side of 270.48,
            // column 0 gives 135.24 + 2, so 137, and column 1 gives 413, both counted from the
            // card area's origin.
            float x = std::floor(side / 2 + std::floor((cellWidth - side) / 2) + column * cellWidth);
            float y = std::floor(side / 2 + std::floor((cellHeight - side) / 2) + row * cellHeight);
            card->setPosition(_cardArea.origin.x + x, _cardArea.origin.y + y);
            // Appended together with the card, so the same index finds a card and its place.
            _places.push_back(card->getPosition());
            _cards.push_back(card);
            addChild(card);
        }
    }
}
