// The panel's newsletter sign-up: the e-mail form, its check and the provider's answer.
#include <algorithm>
#include <string>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/engagement/TARVO_NewsletterProvider.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"
#include "TARVO/gate/TARVO_InfoLayer.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "TARVO/touch/TARVO_TouchObject.h"
#include "engine/render/Sprite.h"
#include "engine/text/EditBox.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/Sequence.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ScrollView.h"

namespace {

// A mark stays on view this long before the form closes itself, both after an address refused here
// and after the provider's answer.
constexpr float kFormCloseSeconds = 2.0f;
constexpr float kNewsletterNoticeSeconds = 3;
// Counted in bytes, and looser than the edit box's own limit of 100 below.
constexpr size_t kMaxMailLength = 150;
constexpr int kEditBoxMaxLength = 100;

std::string localized(const char* key) { return TARVO_LocalizedString(key, ""); }

TARVO_Bridge* bridge() { return TARVO_Bridge::sharedBridge(); }

}  // namespace

bool TARVO_InfoLayer::checkMail(const std::string& address) {
    if (address.size() > kMaxMailLength) return false;
    size_t at = address.find('@');
    if (at == std::string::npos || at == 0) return false;
    if (address.find('.', at) == std::string::npos) return false;
    return address.size() - at > 4;
}

// Builds the form hidden, so that buttonMailClick has only to place and show it. _list must exist
// by then, since the form takes its width. A missing picture returns false before anything has
// joined the layer.
bool TARVO_InfoLayer::addMailForm() {
    const eng::Size& window = getScreenSize();
    _mailForm = eng::Sprite::create("back_mail.png");
    eng::NineSliceSprite* field = eng::NineSliceSprite::create("editBox.png");
    _mailOk = eng::Sprite::create("ok.png");
    _mailError = eng::Sprite::create("error.png");
    if (_mailForm == nullptr || field == nullptr || _mailOk == nullptr || _mailError == nullptr) return false;
    float formWidth = _list->getViewSize().width;
    _mailForm->setScale(formWidth / _mailForm->getContentSize().width);
    _mailForm->setVisible(false);
    _mailForm->setPosition(window.width / 2, -window.height);
    addChild(_mailForm, 99);

    const eng::Size form = _mailForm->getContentSize();
    // As children of the form the marks are measured in its unscaled size. A tenth wide and
    // anchored at their right edge, they cover 0.87 to 0.97 of its width.
    for (eng::Sprite* mark : {_mailOk, _mailError}) {
        mark->setAnchorPoint(eng::Vec2(1, 0.5f));
        mark->setScale(form.width * 0.10f / mark->getContentSize().width);
        mark->setPosition(form.width * 0.97f, form.height / 2);
        mark->setVisible(false);
        _mailForm->addChild(mark, 101);
    }

    // The edit box is a child of the layer, not of the form, so it needs the form's size after
    // scaling and has to be placed anew when the form moves.
    const eng::Size formShown = _mailForm->getBoundingBox().size;
    // Between the envelope at the form's left and the marks at its right.
    _editBox = eng::EditBox::create(eng::Size(formShown.width * 0.42f, formShown.height * 0.35f), field);
    _editBox->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // As the labels do: the languages whose script the app's fonts lack write in the device's font.
    if (isSystemFontLanguage()) {
        _editBox->setSystemFont(_textSize);
    } else {
        _editBox->setFont("Trebuchet MS.ttf", _textSize);
    }
    _editBox->setFontColor(eng::Color3B(0, 0, 0));
    _editBox->setInputMode(eng::EditBox::InputMode::kEmailAddress);
    _editBox->setInputFlag(eng::EditBox::InputFlag::kSensitive);
    _editBox->setPlaceHolder(localized("email"));
    _editBox->setReturnType(eng::EditBox::ReturnType::kSend);
    _editBox->setMaxLength(kEditBoxMaxLength);
    _editBox->setDelegate(this);
    _editBox->setVisible(false);
    addChild(_editBox, 100);
    return true;
}

void TARVO_InfoLayer::buttonMailClick(eng::Ref* sender) {
    if (!isOnlineElseNotice()) return;
    if (_editingMail) return;
    _editingMail = true;
    showWholeCard(dynamic_cast<eng::Node*>(sender));
    // closeEditboxMail gives the list and the buttons their touches back; a way out of the form
    // that bypasses it would leave the page without them.
    _list->setTouchEnabled(false);
    for (TARVO_TouchObject* button : _cardButtons) button->removeFromDispatcher();
    const eng::Size& window = getScreenSize();
    _mailForm->setPosition(window.width / 2, window.height * 0.66f);
    _mailForm->setVisible(true);
    const eng::Rect form = _mailForm->getBoundingBox();
    // At 0.42 of the form's width and centred on 0.44, the box covers 0.23 to 0.65 of it.
    _editBox->setPosition(form.origin.x + form.size.width * 0.44f, form.origin.y + form.size.height / 2);
    _editBox->setEnabled(true);
    _editBox->setVisible(true);
    // closeEditboxMail picks its notice by the visible mark and leaves the mark set, so a stale
    // one would announce the last result again.
    _mailOk->setVisible(false);
    _mailError->setVisible(false);
    _editBox->openKeyboard();
}

// Climbs from the clicked button to the list's direct child that holds it; a null sender or one
// outside the list scrolls nothing.
void TARVO_InfoLayer::showWholeCard(eng::Node* inCard) {
    eng::Node* card = inCard;
    while (card != nullptr && card->getParent() != _list->getContainer()) card = card->getParent();
    if (card == nullptr) return;
    // The card's lower edge in the list's view, whose foot is 0: below it the frame cuts the card off.
    float below = -_list->convertToNodeSpace(card->convertToWorldSpace(eng::Vec2())).y;
    if (below <= 0) return;
    eng::Vec2 offset = _list->getContentOffset();
    // A card whose foot lies at -30 gives below = 30 and lifts the content by 30, but not past the
    // list's upper limit.
    offset.y = std::min(offset.y + below, _list->maxContainerOffset().y);
    _list->setContentOffset(offset);
}

// An empty address counts as giving up and closes at once. A plausible one leaves the form open
// until onResponseNotified brings the answer.
void TARVO_InfoLayer::buttonMailSend() {
    const std::string address = _editBox->getText();
    if (address.empty()) {
        closeEditboxMail();
    } else if (checkMail(address)) {
        postMail(address);
    } else {
        _mailOk->setVisible(false);
        _mailError->setVisible(true);
        closeMailFormLater();
    }
}

void TARVO_InfoLayer::postMail(const std::string& address) {
    TARVO_NewsletterProvider::instance()->subscribe(address);
}

void TARVO_InfoLayer::closeEditboxWithResponse(bool ok) {
    _mailOk->setVisible(ok);
    _mailError->setVisible(!ok);
    _editBox->setEnabled(false);
    // A close already pending would cut short the time this answer's mark is shown.
    stopActionByTag(kCloseFormActionTag);
    closeMailFormLater();
}

void TARVO_InfoLayer::closeMailFormLater() {
    eng::Action* close = eng::Sequence::create(eng::DelayTime::create(kFormCloseSeconds),
                                               eng::CallFunc::create([this] { closeEditboxMail(); }));
    close->setTag(kCloseFormActionTag);
    runAction(close);
}

void TARVO_InfoLayer::closeEditboxMail() {
    if (!_editingMail) return;
    // Cleared before the box is emptied and hidden, so that an end of editing reported from then
    // on is not taken for a send.
    _editingMail = false;
    stopActionByTag(kCloseFormActionTag);
    _mailForm->setVisible(false);
    _mailForm->setPosition(getScreenSize().width / 2, -getScreenSize().height);
    _editBox->setText("");
    _editBox->setPlaceHolder(localized("email"));
    _editBox->setVisible(false);
    _list->setTouchEnabled(true);
    for (TARVO_TouchObject* button : _cardButtons) button->addToDispatcher();
    if (_mailOk->isVisible()) showNotice("newsletter_ok", kNewsletterNoticeSeconds);
    if (_mailError->isVisible()) showNotice("newsletter_ko", kNewsletterNoticeSeconds);
}

void TARVO_InfoLayer::onResponseNotified(eng::Ref* sender) {
    auto* response = dynamic_cast<TARVO_NotifyResponse*>(sender);
    if (response == nullptr) return;
    switch (response->getResponse()) {
        case NOTIFY_RESPONSE_NEWSLETTER_NEW:
            removeMessageBox();
            closeEditboxWithResponse(true);
            bridge()->trackEvent("Newsletter", "Subscribe", "OK", 0);
            break;
        case NOTIFY_RESPONSE_NEWSLETTER_EXISTING:
            // Already on the list: as good as a sign-up for the grown-up waiting at the form.
            removeMessageBox();
            closeEditboxWithResponse(true);
            break;
        case NOTIFY_RESPONSE_NEWSLETTER_FAILED:
            removeMessageBox();
            closeEditboxWithResponse(false);
            bridge()->trackEvent("Newsletter", "Subscribe", "Error", 0);
            break;
        default:
            break;
    }
}

// Typing again after a refused address cancels the pending close, which would otherwise take the
// form away in mid-correction.
void TARVO_InfoLayer::editBoxEditingDidBegin(eng::EditBox*) {
    if (getActionByTag(kCloseFormActionTag) == nullptr) return;
    stopActionByTag(kCloseFormActionTag);
    _mailError->setVisible(false);
}

// The end action is not looked at: however editing ends, the text is sent, checked or, when empty,
// taken as a cancel.
void TARVO_InfoLayer::editBoxEditingDidEndWithAction(eng::EditBox* editBox, EndAction) {
    if (editBox == _editBox && _editingMail) buttonMailSend();
}

void TARVO_InfoLayer::editBoxTextChanged(eng::EditBox*, const std::string&) {}

void TARVO_InfoLayer::editBoxReturn(eng::EditBox*) {}
