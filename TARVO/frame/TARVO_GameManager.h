#pragma once
// The framework's view of the game's scene manager: pages ask it for the scene of a scene type, so the
// framework switches screens without knowing the game's classes.

#include <vector>

#include "engine/render/PictureRequest.h"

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
    // The pictures the page of the scene type reads when it is built now (with the choices the game holds), for
    // reading them ahead while the curtain closes; none by default.
    virtual std::vector<eng::PictureRequest> getPicturesOfScene(int sceneType) const;

protected:
    TARVO_GameManager();
};
