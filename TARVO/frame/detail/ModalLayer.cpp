#include "TARVO/frame/detail/ModalLayer.h"

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Layer.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Sprite.h"

namespace tarvo_detail {

namespace {

TARVO_Layer* parentLayer(TARVO_Layer* modal) { return dynamic_cast<TARVO_Layer*>(modal->getParent()); }

}  // namespace

void takeOverFromParent(TARVO_Layer* modal) {
    modal->setKeyBackButtonEnabled(true);
    if (TARVO_Layer* parent = parentLayer(modal)) {
        parent->setKeyBackButtonEnabled(false);
        parent->setDisabledKeyBackFromChild(true);
    }
    // Any non-null sender will do: observers only look at the name.
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_DisablePropagateEvent, modal);
}

void handBackToParent(TARVO_Layer* modal) {
    modal->setKeyBackButtonEnabled(false);
    if (TARVO_Layer* parent = parentLayer(modal)) {
        parent->setKeyBackButtonEnabled(true);
        parent->setDisabledKeyBackFromChild(false);
    }
}

eng::Sprite* addVeil(TARVO_Layer* modal) {
    eng::Sprite* veil = eng::Sprite::create("ui_bckgrayalpha.png");
    if (veil == nullptr) return nullptr;
    const eng::Size& window = modal->getScreenSize();
    const eng::Size& picture = veil->getContentSize();
    veil->setScale(window.width / picture.width, window.height / picture.height);
    veil->setPosition(modal->getscreenMiddle());
    modal->addChild(veil);
    return veil;
}

void playPanelSound() { TARVO_AudioEngine::sharedInstance()->playEffect("bongo_infolayer.mp3"); }

}  // namespace tarvo_detail
