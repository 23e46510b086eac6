/*
 * Helpers for a layer that opens on top of another: they move the back key between the two, dim
 * what lies behind, and animate the panel in and out. takeOverFromParent() and handBackToParent()
 * are a pair, and both find the parent through the scene tree. They therefore have to run while
 * the modal layer is attached, after it is added and before dropAndRemove() finishes.
 */
#include "TARVO/frame/detail/ModalLayer.h"

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/frame/TARVO_Layer.h"
#include "TARVO/frame/TARVO_Notifications.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/easing/EaseElasticIn.h"
#include "engine/time/easing/EaseElasticOut.h"

namespace tarvo_detail {

namespace {

constexpr float kDropSeconds = 0.3f;
constexpr float kDropPeriod = 10;

// Null when the modal layer has no parent or the parent is another kind of node; the callers then
// leave the parent's part out.
TARVO_Layer* parentLayer(TARVO_Layer* modal) { return dynamic_cast<TARVO_Layer*>(modal->getParent()); }

bool anotherChildHoldsTheBackKey(TARVO_Layer* parent, TARVO_Layer* modal) {
    for (eng::Node* child : parent->getChildren()) {
        auto* layer = dynamic_cast<TARVO_Layer*>(child);
        if (layer != nullptr && layer != modal && layer->isKeyBackButtonEnabled()) return true;
    }
    return false;
}

}  // namespace

void takeOverFromParent(TARVO_Layer* modal) {
    modal->setKeyBackButtonEnabled(true);
    if (TARVO_Layer* parent = parentLayer(modal)) {
        parent->setKeyBackButtonEnabled(false);
        // Tells the parent that a child switched its back key off; handBackToParent() clears the
        // mark together with the key.
        parent->setDisabledKeyBackFromChild(true);
    }
    // Any non-null sender will do: observers only look at the name.
    eng::NotificationCenter::getInstance()->postNotification(NOTIFY_DisablePropagateEvent, modal);
}

void handBackToParent(TARVO_Layer* modal) {
    // Switched off before the parent is looked up, so the leaving layer gives up the key even if
    // nobody takes it back.
    modal->setKeyBackButtonEnabled(false);
    TARVO_Layer* parent = parentLayer(modal);
    // A panel opened while this one was leaving (the gate's guarded action) keeps the back key.
    if (parent == nullptr || anotherChildHoldsTheBackKey(parent, modal)) return;
    parent->setKeyBackButtonEnabled(true);
    parent->setDisabledKeyBackFromChild(false);
}

eng::Sprite* addVeil(TARVO_Layer* modal) {
    eng::Sprite* veil = eng::Sprite::create("ui_bckgrayalpha.png");
    if (veil == nullptr) return nullptr;
    const eng::Size& window = modal->getScreenSize();
    const eng::Size& picture = veil->getContentSize();
    // Each axis has its own factor, so the veil covers the whole window whatever the picture's
    // proportions.
    veil->setScale(window.width / picture.width, window.height / picture.height);
    veil->setPosition(modal->getscreenMiddle());
    modal->addChild(veil);
    return veil;
}

void playPanelSound() { TARVO_AudioEngine::sharedInstance()->playEffect("bongo_infolayer.mp3"); }

// Builds the action without starting it; the caller runs it on the panel.
eng::ActionInterval* springTo(const eng::Vec2& place, float seconds, float period) {
    return eng::EaseElasticOut::create(eng::MoveTo::create(seconds, place), period);
}

void dropAndRemove(eng::Node* node, const eng::Vec2& below, eng::Node* modal) {
    // A spring that is still running would go on setting the position against the drop, so it is
    // stopped first.
    node->stopAllActions();
    node->runAction(eng::Sequence::create(
        eng::EaseElasticIn::create(eng::MoveTo::create(kDropSeconds, below), kDropPeriod),
        eng::CallFunc::create([modal] { modal->removeFromParentAndCleanup(true); })));
}

}  // namespace tarvo_detail
