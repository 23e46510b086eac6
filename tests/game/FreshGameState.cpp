// The game state is a singleton that lives as long as the process, and scenes change it as they run; so
// that no test of this program sees what an earlier one left, the state a fresh process has is put back
// after every test.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/GameManager.h"

namespace {

class FreshGameState : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest&) override {
        const GameManager* game = GameManager::sharedInstance();
        _currentGame = game->getCurrentGame();
        _menuState = game->getMenuState();
        _memoryDifficulty = game->getMemory_difficulty();
        _memoryNop = game->getMemory_nop();
        _canCreateBubble = game->getCanCreateBubble();
        _bubbleNumber = game->getBubbleNumber();
        _bubbleLastPos = game->getBubbleLastPos();
        _key = game->getKey();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        GameManager* game = GameManager::sharedInstance();
        game->setCurrentGame(_currentGame);
        game->setMenuState(_menuState);
        game->setMemory_difficulty(_memoryDifficulty);
        game->setMemory_nop(_memoryNop);
        game->setCanCreateBubble(_canCreateBubble);
        game->setBubbleNumber(_bubbleNumber);
        game->setBubbleLastPos(_bubbleLastPos);
        game->setKey(_key);
        game->getDocument().reset();
    }

private:
    GameManager::GameTypes _currentGame{};
    enMenuPageState _menuState{};
    int _memoryDifficulty = 0;
    int _memoryNop = 0;
    bool _canCreateBubble = false;
    int _bubbleNumber = 0;
    eng::Vec2 _bubbleLastPos;
    int _key = 0;
};

// Registered before main runs the tests; the listener list owns it.
const bool kRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState());
    return true;
}();

}  // namespace
