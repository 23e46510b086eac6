#pragma once
// The memory game: a grid of covered cards, each picture twice, for one or two players; a found pair stays
// up, a miss is turned back (and passes the turn with two players); a winner panel starts the next game.
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/render/PictureRequest.h"
#include "engine/math/Rect.h"
#include "game/memory/enCardGameState.h"

namespace eng {
class FiniteTimeAction;
class Sprite;
}  // namespace eng
class Card;
class TARVO_ButtonDoubleConfirm;
class TARVO_LabelTTF;
class TARVO_TouchObject;

class MemoryScene : public TARVO_PageLayer {
public:
    // Local z-orders of the pieces over the cards.
    static constexpr int kZToolbar = 2;
    static constexpr int kZRays = 3;
    static constexpr int kZWinnerPanel = 4;
    static constexpr int kZRedo = 5;
    static constexpr int kZBackButton = 90;
    // Different pictures a card set offers.
    static constexpr int kPictureCount = 31;

    // Reads the level and the number of players the menu left in the game manager.
    MemoryScene();
    // The pictures init reads for the level and players the game manager holds, for reading them ahead of the
    // page; the card faces, drawn at random, are read ahead by the page itself.
    static std::vector<eng::PictureRequest> picturesOfPage();
    // Lays the screen out, deals the first game and reports its start.
    bool init() override;

    // The back key opens the pause panel.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    // The pause panel's back leads to the Memory page of the menu.
    void pauseBtnBackClick(eng::Ref* sender) override;

    // Release selector of every card: turns it up when it may be taken.
    void cardPressed(eng::Ref* sender);
    // The redo button and the winner panels: a new deal once the game is over.
    void btnRedoPressed(eng::Ref* sender);
    // Confirm selector of the back button: to the Memory page of the menu.
    void btnBackPressed(eng::Ref* sender);

    // The steps the animations call back.
    void showFace(Card* card);
    void hideFace(Card* card);
    void restoreCard(Card* card);
    void flipCardDone();
    void flipCard(Card* card);
    void flipCardBack(Card* card);
    void flipAllCardsBack();
    void rotateCard(Card* card);
    void checkGameState();
    void changeTurn();
    void runEnableAvatar(eng::Node* avatar);
    void runDisableAvatar(eng::Node* avatar);
    void shuffleCards();
    void shuffleCardsToOrigin();
    void animationStarted();
    void animationStopped();
    void setStateReady();
    void setState(enCardGameState state) { _gameState = state; }
    void showPanelWinner();

    enCardGameState getGameState() const { return _gameState; }
    bool isAnimating() const { return _animating; }
    int getDifficulty() const { return _difficulty; }
    int getNumberOfPlayers() const { return _numberOfPlayers; }
    int getRows() const { return _rows; }
    int getColumns() const { return _columns; }
    const std::string& getCardSetName() const { return _cardSetName; }
    // The cards in placement order: column by column from the left, each from the bottom.
    const std::vector<Card*>& getCards() const { return _cards; }
    int getCurrentPlayer() const { return _currentPlayer; }
    int getScore(int player) const { return player == 1 ? _scorePlayer1 : _scorePlayer2; }
    // The text of a player's score label; empty with one player.
    std::string getScoreText(int player) const;
    // The panel the end of a game shows: the redo button with one player, else the winner or draw panel.
    TARVO_TouchObject* getRedoButton() const { return _redoButton; }
    TARVO_TouchObject* getPanelPlayer1Win() const { return _panelPlayer1Win; }
    TARVO_TouchObject* getPanelPlayer2Win() const { return _panelPlayer2Win; }
    TARVO_TouchObject* getPanelDraw() const { return _panelDraw; }
    TARVO_ButtonDoubleConfirm* getBackButton() const { return _backButton; }
    // Two players only; null otherwise.
    eng::Sprite* getScoreToolbar() const { return _scoreToolbar; }

private:
    bool layoutBackground();
    bool layoutButtons();
    bool layoutScoreToolbar();
    void computeScales();
    // Deals the first game: level, cards, players, the buttons moving in, the shuffles.
    void setup();
    void createCards();
    // Picture numbers of a new game: n / 2 different ones, then the same again.
    std::vector<int> drawPictureNumbers() const;
    void readFacesAhead() const;
    std::string backPicture() const;
    std::string facePicture(int type) const;
    // Runs the steps, then the deal's two shuffles and the return to ready, as one sequence on the scene.
    void runDeal(std::vector<eng::FiniteTimeAction*> steps);
    TARVO_TouchObject* winnerPanel() const;
    void showScores();
    bool anyCardTurning() const;
    bool allCardsMatched() const;

    eng::Size _screen;
    enCardGameState _gameState = GAME_STARTING;
    bool _animating = false;
    std::vector<Card*> _cards;
    // Where each card lies or is heading: a deal moves the cards onto these, wherever a long frame left them.
    std::vector<eng::Vec2> _places;
    int _rows = 0;
    int _columns = 0;
    std::string _cardSetName;
    int _difficulty = 1;
    int _numberOfPlayers = 1;
    int _scorePlayer1 = 0;
    int _scorePlayer2 = 0;
    int _currentPlayer = 1;
    eng::Rect _cardArea;
    Card* _firstCard = nullptr;
    Card* _secondCard = nullptr;
    Card* _lastCard = nullptr;

    eng::Sprite* _background = nullptr;
    TARVO_ButtonDoubleConfirm* _backButton = nullptr;
    eng::Vec2 _backButtonRest;
    TARVO_TouchObject* _redoButton = nullptr;
    TARVO_TouchObject* _panelPlayer1Win = nullptr;
    TARVO_TouchObject* _panelPlayer2Win = nullptr;
    TARVO_TouchObject* _panelDraw = nullptr;
    eng::Sprite* _rays = nullptr;
    eng::Sprite* _scoreToolbar = nullptr;
    eng::Vec2 _scoreToolbarRest;
    eng::Sprite* _avatar1 = nullptr;
    eng::Sprite* _avatar2 = nullptr;
    TARVO_LabelTTF* _labelScore1 = nullptr;
    TARVO_LabelTTF* _labelScore2 = nullptr;
    float _raysScaleX = 1;
    float _raysScaleY = 1;
    float _panelScale = 1;
    eng::Size _labelSize;
    float _labelFontSize = 50.0f;
    bool _endReported = false;
};
