#pragma once
// The first page: the maker's animated logo on white with its jingle, then the full-window splash picture
// with the main theme, then the main menu. Nothing the user does holds it up or moves it on.
#include <string>

#include "engine/math/Size.h"
#include "engine/scene/Layer.h"

namespace eng {
class Scene;
class Sprite;
}  // namespace eng
class TARVO_SkeletonNode;

class TARVO_Splash : public eng::Layer {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kPictureDelay = 1.0f;
    static constexpr float kPictureFadeSeconds = 0.3f;
    static constexpr float kPictureHoldSeconds = 4.5f;
    // Platforms above this API level fade into the menu through white.
    static constexpr int kLastApiLevelWithoutFade = 22;
    static constexpr float kMenuFadeSeconds = 0.5f;

    // A new scene holding a new splash.
    static eng::Scene* scene();
    static TARVO_Splash* create();

    // Drops the large splash picture from the texture cache.
    ~TARVO_Splash() override;
    // The white ground, then, from the second frame on, the hidden logo and the transparent picture; the
    // sequence starts after a short wait.
    bool init() override;

    // Observer of "NOTIFY_EnterForeground"; the splash plays no video, so there is nothing to resume.
    virtual void onEnterForeground(eng::Ref* sender);
    // Replaces the splash with the main menu, through white where the platform fades well.
    virtual void startGame();

    // The jingle and the logo animation; the picture follows when the logo has played once.
    void runSplash();
    // The main theme, unless music is switched off; either way the jingle ends.
    void startBackgroundMusic();

    TARVO_SkeletonNode* getLogo() const { return _logo; }
    eng::Sprite* getSplashPicture() const { return _picture; }

private:
    TARVO_Splash() = default;
    void addLogoAndPicture();
    // After a short wait the theme starts, the picture fades in and holds, then the menu comes.
    void runPictureSequence();

    eng::Size _screenSize;
    eng::Sprite* _ground = nullptr;
    TARVO_SkeletonNode* _logo = nullptr;
    eng::Sprite* _picture = nullptr;
    std::string _pictureName;
};
