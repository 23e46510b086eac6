#pragma once
// A screen of the app, alone in its scene: it switches to another scene type behind a curtain or an
// engine transition with all input cut meanwhile, and its back key leads to the main menu.
#include "TARVO/frame/TARVO_Layer.h"

namespace eng {
class Scene;
class Sprite;
}

class TARVO_PageLayer : public TARVO_Layer {
public:
    enum TransitionTypes : int {
        TRANSITION_CURTAIN = 0,     // the page's own curtain, then an immediate switch
        TRANSITION_QUICK_FLIP = 1,  // also every value without a name of its own
        TRANSITION_FLIP = 2,
        TRANSITION_ROTOZOOM = 3,
        TRANSITION_SLIDE_LEFT = 6,
        TRANSITION_SLIDE_RIGHT = 7,
        TRANSITION_SLIDE_BOTTOM = 8,
        TRANSITION_SLIDE_TOP = 9,
    };
    // Local z-orders of the two curtain halves.
    static constexpr int kCurtainZOrderA = 200;
    static constexpr int kCurtainZOrderB = 201;

    ~TARVO_PageLayer() override;
    // Layer init, back key off, the application notifications observed.
    bool init() override;
    // Cuts input and, when set to animate on enter, opens the curtain.
    void onEnter() override;
    // Gives input back after an engine transition (pages that open the curtain wait for it instead).
    void onEnterTransitionDidFinish() override;
    // The back key calls onBtnBackClick.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;

    // Called once input is back after the page entered; the base does nothing.
    virtual void onAllEnterTransitionFinished();
    // Opens the info and settings panel over the page (tag 8314, z-order 93).
    virtual void showInfoLayer();
    // The rating popup's vote (after the gate): the review page when online, else the offline message.
    virtual void voteAppOnStore(eng::Ref* sender);
    // The rating popup has closed: the next popup waits a day, the next rating a week (four after a vote).
    virtual void closePopupVote(eng::Ref* sender);
    // Goes to the main menu behind the curtain.
    virtual void onBtnBackClick(eng::Ref* sender);
    // Whether the page opens the curtain when it enters; init sets it.
    virtual bool getEnablePageLayerAnimationOnEnter() const { return _enablePageLayerAnimationOnEnter; }
    virtual void setEnablePageLayerAnimationOnEnter(bool enable) { _enablePageLayerAnimationOnEnter = enable; }
    // When set, the page gives input and the back key back itself.
    virtual bool getManuallyManageKeyBackAndDispatcher() const { return _manuallyManageKeyBackAndDispatcher; }
    virtual void setManuallyManageKeyBackAndDispatcher(bool manual) { _manuallyManageKeyBackAndDispatcher = manual; }

    // Cuts all input and switches to the scene type; the next page opens the curtain when animateOnEnter.
    void runScene(int sceneType, bool animateOnEnter, TransitionTypes transition);
    // The scale of a picture shown at its own size: window height over the shape's reference height, so a
    // layout looks the same on every window of one shape.
    static float getOwnSizeScale();
    // The game manager's scene of the type; null without a game manager or a scene of the type.
    static eng::Scene* buildScene(int sceneType, bool animateOnEnter);
    // Starts reading, off the main thread, the pictures the game manager says the page of the scene type reads.
    static void readPicturesAhead(int sceneType);
    // Makes the two curtain halves for the window's shape and computes where they move.
    void configTransitionScaleAndPosition();
    // The curtain is open: it goes and input comes back.
    void endAnimationOnEnter();
    // The curtain is closed: the next scene replaces this one.
    void endAnimationOnExit();
    // The popup scheduler's two popups on this page; the banner only when it is due and its picture cached.
    void showPopupVote();
    bool showPopupPromoBanner();

    // Tags and z-order of the popups.
    static constexpr int kPopupZOrder = 93;
    static constexpr int kVotePopupTag = 8187;

protected:
    TARVO_PageLayer();
    // Whether building this page counts as one action for the popup scheduler (true unless a page opts out
    // in its constructor).
    void setCountsPopupAction(bool counts) { _countsPopupAction = counts; }

private:
    void removeCurtain();
    void openCurtain();
    void giveInputBack();
    void restoreInput();
    void replaceSceneWithTransition(int sceneType, TransitionTypes transition);

    eng::Vec2 _curtainStartA;
    eng::Vec2 _curtainEndA;
    eng::Vec2 _curtainReturnA;
    eng::Vec2 _curtainStartB;
    eng::Vec2 _curtainEndB;
    eng::Vec2 _curtainReturnB;
    eng::RefPtr<eng::Sprite> _curtainA;
    eng::RefPtr<eng::Sprite> _curtainB;
    int _sceneTypeToRun = 0;
    bool _enablePageLayerAnimationOnEnter = false;
    bool _manuallyManageKeyBackAndDispatcher = false;
    bool _countsPopupAction = true;
};
