/*
 * Hangs a holder of the caller's action on the kids-control popup, which calls onUnlocked() once
 * it is answered rightly; a page takes one gate at a time.
 */
#include "TARVO/gate/TARVO_GatedAction.h"

#include "TARVO/frame/TARVO_Layer.h"
#include "TARVO/gate/TARVO_KidsControlPopUp.h"
#include "engine/base/Create.h"
#include "engine/scene/Scene.h"
#include "engine/time/Director.h"

namespace {

// The first direct child of the running scene that is a TARVO_Layer; null without a scene or such
// a child.
TARVO_Layer* runningPage() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr)
        return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* page = dynamic_cast<TARVO_Layer*>(child))
            return page;
    }
    return nullptr;
}

}  // namespace

bool TARVO_GatedAction::open(std::function<void()> action, TARVO_Layer* page) {
    if (page == nullptr)
        page = runningPage();
    if (page == nullptr || page->getChildByTag(TARVO_KidsControlPopUp::kTag) != nullptr)
        return false;
    // Autoreleased, so it goes by itself when no popup opens to keep it.
    TARVO_GatedAction* gated = eng::autoreleased(new TARVO_GatedAction());
    gated->_action = std::move(action);
    TARVO_KidsControlPopUp* popup =
        TARVO_KidsControlPopUp::openOver(page, false, gated, eng::selector(&TARVO_GatedAction::onUnlocked));
    if (popup == nullptr)
        return false;
    // The action lives inside the popup, so it is gone with it and never runs twice.
    popup->addChild(gated);
    return true;
}

void TARVO_GatedAction::onUnlocked(eng::Ref*) {
    // Calling an empty std::function would throw.
    if (_action)
        _action();
}
