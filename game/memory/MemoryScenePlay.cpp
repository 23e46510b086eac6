// The play: turning cards, pairs and turns, the players' avatars, the winner and a new round.
#include <string>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/touch/TARVO_FactoryAnimation.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeIn.h"
#include "engine/time/actions/FadeOut.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/Hide.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Spawn.h"
#include "game/GameManager.h"
#include "game/memory/Card.h"
#include "game/memory/MemoryScene.h"
#include "game/memory/detail/MemorySceneActions.h"

namespace {

using memory_detail::call;
using memory_detail::easeInOut;
using memory_detail::randomNumber;

// Length of the fades and scalings that bring in the rays and the win panel, and of those that
// take them away for a new round.
constexpr float kShowSeconds = 0.5f;
// Time for one full turn of the rays: 360 degrees in 12 s, so 30 degrees a second.
constexpr float kRaysTurnSeconds = 12.0f;
constexpr float kAvatarFadeSeconds = 0.8f;
// Shorter than the fade, so an avatar reaches its new size 0.2 s before its new opacity.
constexpr float kAvatarScaleSeconds = 0.6f;
// 150 of 255 leaves the waiting player's avatar at about 59 percent, dimmed but still to be seen.
constexpr uint8_t kAvatarInactiveOpacity = 150;
constexpr float kPairPulseFactor = 1.05f;

// A vector of Card pointers does not convert to one of Node pointers, so the pointers are copied
// into a new vector; the cards themselves are not copied.
std::vector<eng::Node*> asNodes(const std::vector<Card*>& cards) { return {cards.begin(), cards.end()}; }

}  // namespace

// A press counts only when no animation holds the board, the try still needs a card and the card
// lies face down; otherwise it is dropped without a trace.
void MemoryScene::cardPressed(eng::Ref* sender) {
    auto* card = dynamic_cast<Card*>(sender);
    if (card == nullptr || _animating) return;
    if (_gameState != GAME_READY && _gameState != GAME_ONE_UP) return;
    if (card->getState() != CARD_COVERED) return;
    // Set before the flip starts, so a second press on the same card is refused and it cannot
    // become both cards of one try.
    card->setState(CARD_TURNING);
    flipCard(card);
}

// Moves the game state on before the flip runs, so a third card is refused while the second is
// still turning. Only the second card gets a done call, which makes the pair check run once a try.
void MemoryScene::flipCard(Card* card) {
    TARVO_FactoryAnimation* factory = TARVO_FactoryAnimation::sharedInstance();
    switch (_gameState) {
        case GAME_READY:
            _firstCard = _lastCard = card;
            _gameState = GAME_ONE_UP;
            factory->runFlipSkew(card, call([this, card] { showFace(card); }));
            break;
        case GAME_ONE_UP:
            _secondCard = _lastCard = card;
            _gameState = GAME_TWO_UP;
            factory->runFlipSkew(card, call([this, card] { showFace(card); }), call([this] { flipCardDone(); }));
            break;
        default: break;
    }
}

void MemoryScene::showFace(Card* card) {
    card->setImage(facePicture(card->getCardType()));
    card->setState(CARD_FACE_UP);
}

// Changes the picture alone; the card stays untakeable until restoreCard marks it covered, the
// second call flipCardBack hands over.
void MemoryScene::hideFace(Card* card) { card->setImage(backPicture()); }

void MemoryScene::restoreCard(Card* card) { card->setState(CARD_COVERED); }

void MemoryScene::flipCardDone() { checkGameState(); }

void MemoryScene::flipCardBack(Card* card) {
    TARVO_FactoryAnimation::sharedInstance()->runFlipSkew(card, call([this, card] { hideFace(card); }),
                                                           call([this, card] { restoreCard(card); }));
}

// Matched cards are turned back as well as face-up ones, since a new round needs the whole board
// covered; covered cards are left alone.
void MemoryScene::flipAllCardsBack() {
    for (Card* card : _cards) {
        if (card->getState() == CARD_FACE_UP || card->getState() == CARD_MATCHED) flipCardBack(card);
    }
}

void MemoryScene::rotateCard(Card* card) { TARVO_FactoryAnimation::sharedInstance()->runRotationLeftRight(card, 0); }

void MemoryScene::checkGameState() {
    // A new round may start after the second face has shown but before this call; btnRedoPressed
    // then has cleared both cards, and there is nothing to check.
    if (_gameState != GAME_TWO_UP || _firstCard == nullptr || _secondCard == nullptr) return;
    _gameState = GAME_CHECKING;
    TARVO_AudioEngine* audio = TARVO_AudioEngine::sharedInstance();
    if (_firstCard->getCardType() == _secondCard->getCardType()) {
        for (Card* card : {_firstCard, _secondCard}) {
            card->setState(CARD_MATCHED);
            TARVO_FactoryAnimation::sharedInstance()->runZoomInOut(card, 0, false, kPairPulseFactor);
        }
        // The remainder is 0, 1 or 2, so the file number runs from 1 to 3: a draw of 7 gives 7 % 3
        // + 1 = 2.
        audio->playEffect("memory_ok_" + std::to_string(randomNumber() % 3 + 1) + ".mp3");
        // Points are kept only with two players. A pair does not lead to changeTurn, so the player
        // who found it goes on.
        if (_numberOfPlayers == 2) {
            (_currentPlayer == 1 ? _scorePlayer1 : _scorePlayer2) += 1;
            showScores();
        }
        runAction(eng::Sequence::create(eng::DelayTime::create(0.75f), call([this] { setStateReady(); })));
    } else {
        for (Card* card : {_firstCard, _secondCard}) {
            // The lambdas hold the card itself, because _firstCard and _secondCard are cleared
            // below, long before the second's wait is over.
            runAction(eng::Sequence::create(call([this, card] { rotateCard(card); }), eng::DelayTime::create(1.0f),
                                            call([this, card] { flipCardBack(card); })));
        }
        audio->playEffect("memory_error.mp3");
        if (_numberOfPlayers == 1) {
            // A single player may go on after 0.45 s, before the wrong pair starts to turn back at
            // 1 s. Those two cards are still marked face up, so cardPressed refuses them until
            // they are covered.
            runAction(eng::Sequence::create(eng::DelayTime::create(0.45f), call([this] { setStateReady(); })));
        } else {
            // The turn passes first and cards are accepted 0.1 s later, so the next press already
            // belongs to the other player.
            runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), call([this] { changeTurn(); }),
                                            eng::DelayTime::create(0.1f), call([this] { setStateReady(); })));
        }
    }
    _firstCard = _secondCard = nullptr;
    // Found on the last pair only; the finished state replaces the checking state, and the panel
    // waits 2 s so the pair's pulse and the applause come first.
    if (allCardsMatched()) {
        _gameState = GAME_FINISHED;
        audio->playEffect("applausi.mp3");
        runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), call([this] { showPanelWinner(); })));
    }
}

// Switches the player first and then picks the avatars by the new value: going from 1 to 2
// enlarges _avatar2 and shrinks _avatar1.
void MemoryScene::changeTurn() {
    _currentPlayer = _currentPlayer == 1 ? 2 : 1;
    runEnableAvatar(_currentPlayer == 1 ? _avatar1 : _avatar2);
    runDisableAvatar(_currentPlayer == 1 ? _avatar2 : _avatar1);
    TARVO_AudioEngine::sharedInstance()->playEffect("cambioTurno.mp3");
}

// The target is twice the scale at the moment of the call, not a fixed size. Enabling must
// therefore alternate with runDisableAvatar on the same avatar: 0.5 goes to 1.0 and back to 0.5.
void MemoryScene::runEnableAvatar(eng::Node* avatar) {
    avatar->runAction(eng::Spawn::create(easeInOut(eng::FadeTo::create(kAvatarFadeSeconds, 255)),
                                         easeInOut(eng::ScaleTo::create(kAvatarScaleSeconds, avatar->getScaleX() * 2,
                                                                        avatar->getScaleY() * 2))));
}

void MemoryScene::runDisableAvatar(eng::Node* avatar) {
    avatar->runAction(eng::Spawn::create(easeInOut(eng::FadeTo::create(kAvatarFadeSeconds, kAvatarInactiveOpacity)),
                                         easeInOut(eng::ScaleTo::create(kAvatarScaleSeconds, avatar->getScaleX() / 2,
                                                                        avatar->getScaleY() / 2))));
}

void MemoryScene::shuffleCards() {
    TARVO_FactoryAnimation::sharedInstance()->runShuffleCards(asNodes(_cards), _places);
}

void MemoryScene::shuffleCardsToOrigin() {
    TARVO_FactoryAnimation::sharedInstance()->runShuffleCardsWithOrigin(asNodes(_cards), _places);
}

void MemoryScene::animationStarted() { _animating = true; }

void MemoryScene::animationStopped() { _animating = false; }

// Opens both locks that cardPressed looks at, the game state and _animating; it is the last step
// of the sequences checkGameState starts.
void MemoryScene::setStateReady() {
    _gameState = GAME_READY;
    animationStopped();
}

// One player has no opponent to beat, so the redo button itself takes the panel's place. With two,
// 5 to 3 gives the first player's panel and 4 to 4 the draw.
TARVO_TouchObject* MemoryScene::winnerPanel() const {
    if (_numberOfPlayers == 1) return _redoButton;
    if (_scorePlayer1 > _scorePlayer2) return _panelPlayer1Win;
    if (_scorePlayer2 > _scorePlayer1) return _panelPlayer2Win;
    return _panelDraw;
}

void MemoryScene::showPanelWinner() {
    // Set again because the last pair's own sequence has called setStateReady after 0.75 s, well
    // before this runs at 2 s.
    _gameState = GAME_FINISHED;
    TARVO_TouchObject* panel = winnerPanel();
    // Actions left from an earlier showing would otherwise run together with the ones started
    // below.
    _rays->stopAllActions();
    _rays->setVisible(true);
    _rays->setScale(0);
    _rays->setOpacity(0);
    // Runs as an action of its own: a turn that repeats forever has no end, while the fade and
    // growth beside it finish after kShowSeconds.
    _rays->runAction(eng::RepeatForever::create(eng::RotateBy::create(kRaysTurnSeconds, 360)));
    _rays->runAction(eng::Spawn::create(easeInOut(eng::FadeIn::create(kShowSeconds)),
                                        easeInOut(eng::ScaleTo::create(kShowSeconds, 3 * _panelScale))));
    panel->setVisible(true);
    panel->setScale(0);
    panel->setOpacity(0);
    panel->runAction(eng::Spawn::create(easeInOut(eng::FadeIn::create(kShowSeconds)),
                                        easeInOut(eng::ScaleTo::create(kShowSeconds, _panelScale))));
    // The event carries the difficulty and the number of players. btnRedoPressed does not itself
    // clear the flag, so showing the panel again does not send another.
    if (!_endReported) {
        TARVO_Bridge::sharedBridge()->trackEvent("End", "Memory", std::to_string(_difficulty), _numberOfPlayers);
        _endReported = true;
    }
}

void MemoryScene::btnRedoPressed(eng::Ref*) {
    // A card still turning has calls pending that would show its face and mark it face up in the
    // middle of the new deal.
    if (_animating || anyCardTurning()) return;
    _animating = true;
    _gameState = GAME_FINISHED;
    TARVO_AudioEngine::sharedInstance()->playEffect("space_click.mp3");
    std::vector<int> numbers = drawPictureNumbers();
    // Stops at the shorter of the two lists. showFace looks the picture up by type at each
    // turn-up, so the new numbers count from the next turn on.
    for (size_t i = 0; i < _cards.size() && i < numbers.size(); ++i) _cards[i]->setCardType(numbers[i]);
    readFacesAhead();
    runDeal({call([this] { flipAllCardsBack(); }), eng::DelayTime::create(0.45f)});
    // The state is ready at once, but _animating, set above, still makes cardPressed refuse cards.
    _gameState = GAME_READY;
    _firstCard = _secondCard = _lastCard = nullptr;
    if (_numberOfPlayers == 2) {
        // The avatars change only if the second player had the turn; enlarging _avatar1 when it is
        // already the big one would double it again.
        if (_currentPlayer != 1) {
            runEnableAvatar(_avatar1);
            runDisableAvatar(_avatar2);
        }
        _scorePlayer1 = _scorePlayer2 = 0;
        _currentPlayer = 1;
        showScores();
    }
    // A panel shrunk to nothing is hidden too, so it can take no touch; hidden rays stop turning, which would
    // cost a frame each frame for nothing seen (they start afresh with the next win).
    for (eng::Node* shown : std::initializer_list<eng::Node*>{_rays, _redoButton, _panelPlayer1Win, _panelPlayer2Win,
                                                              _panelDraw}) {
        // Panels that were not built are null, and those not on show need no fade.
        if (shown == nullptr || !shown->isVisible()) continue;
        shown->runAction(eng::Sequence::create(
            eng::Spawn::create(easeInOut(eng::FadeOut::create(kShowSeconds)),
                               easeInOut(eng::ScaleTo::create(kShowSeconds, 0))),
            eng::Hide::create(), call([shown] { shown->stopAllActions(); })));
    }
}

void MemoryScene::showScores() {
    if (_labelScore1 != nullptr) _labelScore1->setString(std::to_string(_scorePlayer1));
    if (_labelScore2 != nullptr) _labelScore2->setString(std::to_string(_scorePlayer2));
}

// A player number other than 1 reads the second label; without a label the text is empty.
std::string MemoryScene::getScoreText(int player) const {
    const TARVO_LabelTTF* label = player == 1 ? _labelScore1 : _labelScore2;
    return label != nullptr ? label->getString() : std::string();
}

bool MemoryScene::anyCardTurning() const {
    return std::any_of(_cards.begin(), _cards.end(), [](const Card* card) { return card->getState() == CARD_TURNING; });
}

// True for an empty board too, but checkGameState gets here only after two cards were taken.
bool MemoryScene::allCardsMatched() const {
    return std::all_of(_cards.begin(), _cards.end(), [](const Card* card) { return card->getState() == CARD_MATCHED; });
}

void MemoryScene::btnBackPressed(eng::Ref*) {
    runScene(GameManager::SCENE_MENU_MEMORY, true, TRANSITION_CURTAIN);
}

void MemoryScene::pauseBtnBackClick(eng::Ref*) { runScene(GameManager::SCENE_MENU_MEMORY, true, TRANSITION_CURTAIN); }

void MemoryScene::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::kBack) showPausePanel();
}
