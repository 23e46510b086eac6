/*
 * Keeps one plain pointer to the scene manager constructed last, through which framework code
 * reaches the game's scenes without owning that manager.
 */
#include "TARVO/frame/TARVO_GameManager.h"

namespace {

TARVO_GameManager* instance = nullptr;

}  // namespace

TARVO_GameManager* TARVO_GameManager::sharedGameManager() { return instance; }

TARVO_GameManager::TARVO_GameManager() { instance = this; }

TARVO_GameManager::~TARVO_GameManager() {
    // A newer manager may already have replaced this one; then its pointer must stay.
    if (instance == this) instance = nullptr;
}

std::vector<eng::PictureRequest> TARVO_GameManager::getPicturesOfScene(int) const { return {}; }
