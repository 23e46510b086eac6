#pragma once
// The framework's view of the game's scene manager: pages ask it for the scene of a scene type, so the
// framework switches screens without knowing the game's classes.

namespace eng {
class Scene;
}

class TARVO_GameManager {
public:
    // The scene manager the game made last; null before it made one.
    static TARVO_GameManager* sharedGameManager();

    TARVO_GameManager(const TARVO_GameManager&) = delete;
    TARVO_GameManager& operator=(const TARVO_GameManager&) = delete;
    virtual ~TARVO_GameManager();

    // A new autoreleased scene of the game's scene type; null for a value that is not one.
    virtual eng::Scene* getScene(int sceneType, bool animateOnEnter) = 0;
    // The scene type that the generic back action leads to.
    virtual int getHomeSceneType() const = 0;
    // One number for the scene types that build the same page and so read the same pictures; by default
    // each type its own.
    virtual int getPageOfSceneType(int sceneType) const { return sceneType; }

protected:
    TARVO_GameManager();
};
