#pragma once
// The main menu: the main page with the four game buttons, the Memory set-up page, the Stickers level
// picker and the Paint page picker in one scene, slid in and out by a state machine; a game is left to
// behind the curtain, and the back key on the main page asks whether to quit.
#include <functional>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/render/PictureRequest.h"
#include "engine/base/RefPtr.h"
#include "game/menu/enMenuPageState.h"

namespace eng {
class Sprite;
}
class TARVO_Button;
class TARVO_KidsControlButton2;
class TARVO_MessageBox;
class TARVO_TouchObject;

class MenuScene : public TARVO_PageLayer {
public:
    // Tag of the settings panel, which the settings state opens once.
    static constexpr float kInSeconds = 1.3f;
    static constexpr float kOutSeconds = 1.04f;

    MenuScene();
    ~MenuScene() override;
    // The pictures init reads (all but the house ad's), for reading them ahead of the page.
    static std::vector<eng::PictureRequest> picturesOfPage();
    // Builds every page from the window size; the state comes from the game state.
    bool init() override;
    // The page enters, then the current state's animation runs.
    void onEnter() override;
    // The curtain has opened; a page still coming in keeps input off until its endAnim.
    void onAllEnterTransitionFinished() override;
    // On an idle page: the quit box on the main page, else back to the main page.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;

    // Button handlers; each acts only on its idle page.
    void btnStickersMenuPressed(eng::Ref* sender);
    void btnMemoryMenuPressed(eng::Ref* sender);
    void btnPaintMenuPressed(eng::Ref* sender);
    void btnMusicMenuPressed(eng::Ref* sender);
    void btnInfoPressed(eng::Ref* sender);
    void btnOtherPressed(eng::Ref* sender);
    // Start reading the settings panel's pictures as the gate in front of it opens, and the store's as the
    // more-games button goes down, so that neither panel decodes them on the main thread when it opens.
    void readInfoPanelAhead(eng::Ref* sender);
    void readStoreAhead(eng::Ref* sender);
    void btnCard1Pressed(eng::Ref* sender);
    void btnCard2Pressed(eng::Ref* sender);
    void btnCard3Pressed(eng::Ref* sender);
    void btnCard4Pressed(eng::Ref* sender);
    void btnSPressed(eng::Ref* sender);
    void btnMPressed(eng::Ref* sender);
    void btnBackPressed(eng::Ref* sender);
    void btnPaintPressed(eng::Ref* sender);
    void btnStickersPressed(eng::Ref* sender);

    // Runs the animation of the current state, with input cut until endAnim.
    void checkState();
    // The animation is over: input is back and the state moves on.
    void endAnim();
    void displayPlayEffect(const std::string& name);
    // The quit box said yes: the settings are written and the app ends.
    void messageBox_exit_result(eng::Ref* sender);

    enMenuPageState getMenuState() const { return _menuState; }
    bool isAnimating() const { return _animating; }
    int getNumberOfPlayers() const { return _numberOfPlayers; }
    TARVO_MessageBox* getQuitBox() const { return _quitBox.get(); }

protected:
    // After each page has come in the popup scheduler may show a popup.
    virtual void requestPopup();
    // The picture on the more-games button: the house-ad manager's next ad, or its placeholder, shown at its own
    // size and decoded for drawnScale times it (window pixels a picture pixel).
    virtual eng::Sprite* createAdImage(float drawnScale);
    // Decodes that picture on a worker, ahead of createAdImage.
    virtual void readAdImageAhead(float drawnScale);

private:
    // A node that slides between a place on the page and a place outside the window.
    struct Slider {
        eng::Node* node = nullptr;
        eng::Vec2 inside;
        eng::Vec2 outside;
    };
    struct PageBar {
        Slider bar;
        Slider back;
    };

    bool addBackground();
    bool addTitle();
    bool addGameButtons();
    bool addSettingsAndMoreGames();
    bool addPageBar(PageBar* page, bool first);
    bool addMemoryPage();
    bool addStickersPage();
    bool addPaintPage();
    bool addDecoration();
    TARVO_Button* addGameButton(const char* image, const char* caption, void (MenuScene::*handler)(eng::Ref*),
                                bool rightHand);
    void placeAdImage();
    void showQuitBox();
    void startMemory(int difficulty);
    void setNumberOfPlayers(int players);
    void leaveMain(enMenuPageState next);
    void leavePage(enMenuPageState out);

    void animateMainIn();
    void animateMainOut();
    void animatePageIn(const PageBar& page, float endAfter);
    void animatePageOut(const PageBar& page, float backRate, float after, bool endsWithBack);
    void fadeButtons(const std::vector<TARVO_Button*>& buttons, float delay, uint8_t opacity);
    void titleTo(float scale);
    void beginAnimation();
    // beforeMove, when given, runs as the move starts (after the delay).
    void slide(const Slider& slider, bool in, float delay, float rate, bool endsAnimation,
               std::function<void()> beforeMove = nullptr);
    // Window pixels an ad picture's pixel takes on the more-games button.
    float adDrawnScale() const;
    void endAnimAfter(float seconds);
    void forgetTouches();

    bool _animating = false;
    enMenuPageState _menuState = MENU_MAIN_IN;
    enMenuPageState _nextMenuState = MENU_MAIN_IN;
    float _titleScale = 1;
    float _titleScaleBig = 1;
    int _numberOfPlayers = 1;

    eng::Sprite* _background = nullptr;
    eng::Sprite* _title = nullptr;
    Slider _stickers;
    Slider _memory;
    Slider _paint;
    Slider _music;
    Slider _settings;
    Slider _moreGames;
    TARVO_Button* _moreGamesButton = nullptr;

    PageBar _memoryPage;
    std::vector<TARVO_Button*> _cards;
    TARVO_Button* _singlePlayer = nullptr;
    TARVO_Button* _multiPlayer = nullptr;
    PageBar _stickersPage;
    std::vector<TARVO_Button*> _levelButtons;
    PageBar _paintPage;
    std::vector<TARVO_Button*> _pageButtons;
    std::vector<TARVO_TouchObject*> _touchObjects;

    float _adScale = 1;
    eng::RefPtr<TARVO_MessageBox> _quitBox;
};
