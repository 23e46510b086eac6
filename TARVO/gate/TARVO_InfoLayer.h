#pragma once
// The grown-ups' panel: a scrolling list of cards to rate the app, sign up for the newsletter, switch the
// sounds and reset progress, and to reach the maker's pages; it sits behind the parental gate.
#include <functional>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_PanelLayer.h"
#include "engine/render/PictureRequest.h"
#include "engine/text/EditBoxDelegate.h"

namespace eng {
class EditBox;
class ScrollView;
}  // namespace eng
class TARVO_CheckBox;
class TARVO_TouchObject;

class TARVO_InfoLayer : public TARVO_PanelLayer, public eng::EditBoxDelegate {
public:
    static constexpr int kTag = 8314;
    static constexpr int kZOrder = 93;
    // The delayed close of the e-mail form.
    static constexpr int kCloseFormActionTag = 1145;
    // How long a rating postpones the next rating popup: 28 days.
    static constexpr int kMinutesToNextVotePopup = 40320;

    // Where the panel reads the remote configuration's debug mode; until one is given it reads 0.
    static void setDebugModeSource(std::function<int()> source);
    // Whether the address is worth sending: under 151 characters, an at sign after the first character, a dot
    // after it, and more than 4 characters from the at sign on.
    static bool checkMail(const std::string& address);

    // The pictures the panel reads when it is built, for reading them ahead of it (while the gate asks).
    static std::vector<eng::PictureRequest> picturesOfPanel();
    // Null when a picture or the font is missing.
    static TARVO_InfoLayer* create();
    ~TARVO_InfoLayer() override;
    bool init() override;

    // Card builders; each returns the card (anchor (0, 0), as wide as the list) or null.
    eng::Node* createPanelVote();
    eng::Node* createPanelNewsletter();
    eng::Node* createPanelSettings();
    eng::Node* createPanelInfo();

    // Links.
    void buttonGoToInstagramPage(eng::Ref* sender);
    void buttonGoToFacebookPage(eng::Ref* sender);
    void buttonGoToFacebookPagePressedDebug(eng::Ref* sender);
    void buttonGoToPrivacy(eng::Ref* sender);
    void buttonGoToSite(eng::Ref* sender);
    void buttonGoToSitePressedDebug(eng::Ref* sender);
    // Rating: opens the review page when online.
    void buttonReview(eng::Ref* sender);
    // Reset: asks first, then deletes the progress file and calls the reset-map callback.
    void buttonResetClick(eng::Ref* sender);
    void messageBox_ResetMap_result(eng::Ref* sender);
    // Switches; each stores the user's choice at once.
    void switchEffettiSonoriChanged(eng::Ref* sender);
    void switchMusicaChanged(eng::Ref* sender);
    void changeTrackingPref();

    // Newsletter form.
    void buttonMailClick(eng::Ref* sender);
    void buttonMailSend();
    void postMail(const std::string& address);
    void closeEditboxMail();
    void closeEditboxWithResponse(bool ok);
    // The newsletter provider's answer.
    void onResponseNotified(eng::Ref* sender);

    void editBoxEditingDidBegin(eng::EditBox* editBox) override;
    void editBoxEditingDidEndWithAction(eng::EditBox* editBox, EndAction action) override;
    void editBoxTextChanged(eng::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(eng::EditBox* editBox) override;

    // The back key closes the e-mail form when it is open, else the panel.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // Once the finger has scrolled the list, the card button it started on lets it go without firing.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    // Debug mode and tracking preference, then the panel's exit.
    void onExit() override;

    // Called with the panel once the progress file has been deleted.
    void setSelectorButtonResetMapClicked(eng::Ref* target, eng::SelectorFunction function);

    eng::ScrollView* getList() const { return _list; }
    eng::EditBox* getEditBox() const { return _editBox; }
    eng::Sprite* getMailForm() const { return _mailForm; }
    eng::Sprite* getMailOk() const { return _mailOk; }
    eng::Sprite* getMailError() const { return _mailError; }
    bool isEditingMail() const { return _editingMail; }
    TARVO_CheckBox* getSwitchEffects() const { return _switchEffects; }
    TARVO_CheckBox* getSwitchMusic() const { return _switchMusic; }
    // The buttons of the cards, top to bottom; none answers while the e-mail form is open.
    const std::vector<TARVO_TouchObject*>& getCardButtons() const { return _cardButtons; }

private:
    TARVO_InfoLayer();
    bool addList(eng::Node* panel, eng::Sprite* background);
    bool addMailForm();
    bool addCloseButton(eng::Node* panel, eng::Sprite* background);
    void showNotice(const char* key, float seconds);
    // True when online; else the panel says it is offline.
    bool isOnlineElseNotice();
    // The e-mail form closes after a moment (kCloseFormActionTag).
    void closeMailFormLater();
    // Scrolls the list up just enough to show the whole card holding the node above the list's lower edge.
    void showWholeCard(eng::Node* inCard);

    eng::ScrollView* _list = nullptr;
    eng::Vec2 _touchBeganOffset;
    float _textSize = 0;
    float _titleSize = 0;
    float _margin = 0;
    float _cardGap = 0;
    std::vector<TARVO_TouchObject*> _cardButtons;
    eng::Sprite* _mailForm = nullptr;
    eng::EditBox* _editBox = nullptr;
    eng::Sprite* _mailOk = nullptr;
    eng::Sprite* _mailError = nullptr;
    bool _editingMail = false;
    TARVO_CheckBox* _switchEffects = nullptr;
    TARVO_CheckBox* _switchMusic = nullptr;
    bool _trackingPref = true;
    int _facebookPresses = 0;
    int _sitePresses = 0;
    eng::Selector _resetMapSelector;
};
