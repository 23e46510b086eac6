/*
 * Builds the parental gate and judges its answers. init settles the kind of gate and whether it is
 * shut, then fills the panel with a sum and number buttons or with a notice. A release on a number
 * reaches btnRelease, which either runs the guarded action and closes, or shakes the panel; the
 * end of the shake leads to endVibration, which uses up an attempt and asks again or closes. The
 * record of right and wrong answers sits in the shared GateLockOut, outside the single popup,
 * while _answer, _presses and _attemptsLeft belong to one opening.
 */
#include "TARVO/gate/TARVO_KidsControlPopUp.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "TARVO/frame/TARVO_Settings.h"
#include "TARVO/gate/detail/GateLabel.h"
#include "TARVO/gate/detail/GateLockOut.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/touch/TARVO_Button.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/base/Create.h"
#include "engine/render/Sprite.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/Repeat.h"
#include "engine/time/actions/Sequence.h"

namespace {

constexpr int kNormalAttempts = 3;
constexpr int kSimplifiedAttempts = 5;
constexpr int kNormalShakes = 3;
constexpr int kSimplifiedShakes = 1;
// Twice the range must not exceed the number of buttons: 4 gives sums from 2 to 8 on a grid of
// nine, 2 gives 2 to 4 on a grid of four.
constexpr int kNormalRange = 4;  // each number of a sum runs from 1 to the range
constexpr int kSimplifiedRange = 2;
constexpr float kShakeStepSeconds = 0.08f;
constexpr float kShakeReturnSeconds = 0.1f;
constexpr float kWindowShare = 0.8f;
const eng::Color3B kSumColor(0, 175, 237);
const eng::Color3B kTitleColor(72, 72, 72);
const char* const kPanelPicture = "kidscontrol_panel.png";
const char* const kSumPicture = "kidscontrol_sfondo_somma.png";
const char* const kClosePicture = "kidscontrol_btn_close.png";
// Has to cover what showSum prints, since a substitute font is chosen by these characters.
const char* const kSumCharacters = "0123456789 +=";

std::function<TARVO_KidsControlPopUp::RemoteConfig()>& remoteConfigSource() {
    // Built on first use, so a source may be set from other static initialisers without regard to
    // their order.
    static std::function<TARVO_KidsControlPopUp::RemoteConfig()> source;
    return source;
}

TARVO_KidsControlPopUp::RemoteConfig remoteConfig() {
    return remoteConfigSource() ? remoteConfigSource()() : TARVO_KidsControlPopUp::RemoteConfig();
}

// Whether the remote configuration carries the code shared with the server; never without a valid setting.
bool remoteAllowsSimplifiedGate() {
    std::string setting = TARVO_Settings::sharedSettings().getString("kids_control_code");
    char* end = nullptr;
    long code = std::strtol(setting.c_str(), &end, 10);
    // The whole setting must be a number: "12x" stops at the x and is refused. The empty one needs
    // its own test, as strtol stops at its terminator too and would pass it as 0.
    if (setting.empty() || *end != '\0') return false;
    return static_cast<int32_t>(code) == remoteConfig().code;
}

// 1 to range, as the C library draws it.
int randomUpTo(int range) { return std::rand() % range + 1; }

// The grid of one gate kind.
struct Grid {
    // Buttons along one side, so the grid holds size times size of them.
    int size;
    float columnStep;  // share of the panel's width
    float rowStep;     // share of its height
    float buttonScale;
};

}  // namespace

// The source is asked anew for each gate; an empty function brings back code 0 and value 0.
void TARVO_KidsControlPopUp::setRemoteConfigSource(std::function<RemoteConfig()> source) {
    remoteConfigSource() = std::move(source);
}

TARVO_KidsControlPopUp* TARVO_KidsControlPopUp::create(bool simplified) {
    auto* popup = new TARVO_KidsControlPopUp();
    return eng::autoreleaseIfInitialised(popup, popup->init(simplified));
}

TARVO_KidsControlPopUp* TARVO_KidsControlPopUp::openOver(eng::Node* parent, bool simplified, eng::Ref* target,
                                                         eng::SelectorFunction onRightAnswer) {
    TARVO_KidsControlPopUp* popup = create(simplified);
    if (popup == nullptr) return nullptr;
    popup->setTag(kTag);
    popup->setPlayButtonPressedSelector(target, onRightAnswer);
    parent->addChild(popup, kZOrder);
    return popup;
}

bool TARVO_KidsControlPopUp::init(bool simplified) {
    if (!TARVO_PanelLayer::init()) return false;
    // The selector is reset here, so setPlayButtonPressedSelector has to come after init, as it
    // does in openOver.
    _playSelector = eng::Selector();
    _unlocked = false;
    // Must be settled before the attempts, the buttons and the sum, which all depend on the kind
    // of gate.
    _simplified = simplified && remoteAllowsSimplifiedGate();
    _shut = tarvo_detail::GateLockOut::shared().isShut();
    int remoteAttempts = remoteConfig().value;
    // The remote value can raise the simplified gate's attempts but not lower them: 8 gives 8,
    // while 2 or the default 0 gives 5.
    _attemptsLeft = !_simplified ? kNormalAttempts : std::max(kSimplifiedAttempts, remoteAttempts);

    eng::Sprite* panel = eng::Sprite::create(kPanelPicture);
    if (panel == nullptr) return false;
    addChild(panel);
    setPanel(panel);
    const bool asking = _shut ? addShutNotice(panel) : addNumberButtons(panel) && addSum(panel);
    if (!asking || !addTitleAndClose(panel))
        return false;

    const eng::Size& window = getScreenSize();
    const eng::Size& picture = panel->getContentSize();
    // The shorter side of the window sets the size: in a window 400 wide and 800 high, a picture
    // 500 wide gets 400 / 500 * 0.8 = 0.64 and shows 320 wide. The children are laid out in the
    // picture's own measures and scale with it.
    panel->setScale(window.width <= window.height ? window.width / picture.width * kWindowShare
                                                  : window.height / picture.height * kWindowShare);
    return true;
}

bool TARVO_KidsControlPopUp::addNumberButtons(eng::Node* panel) {
    const Grid grid = _simplified ? Grid{2, 1.0f / 3, 0.24f, 1.5f} : Grid{3, 0.25f, 0.18f, 1.0f};
    const eng::Size& size = panel->getContentSize();
    for (int row = 1; row <= grid.size; ++row) {
        for (int column = 0; column < grid.size; ++column) {
            // Numbers run along the rows from the top: in the grid of three, row 2 and column 0
            // give (2 - 1) * 3 + 0 + 1 = 4. The same number picks the picture and becomes the tag
            // that btnRelease compares with the answer.
            int number = (row - 1) * grid.size + column + 1;
            std::string image = "kidscontrol_btn_" + std::to_string(number) + ".png";
            TARVO_Button* button = TARVO_Button::create(image.c_str());
            if (button == nullptr) return false;
            button->setScale(grid.buttonScale * panel->getScale());
            // In the grid of three the rows lie at 0.49, 0.31 and 0.13 of the panel's height, in
            // the grid of two at 0.43 and 0.19, below the sum at 0.7.
            button->setPosition(size.width * grid.columnStep * static_cast<float>(column + 1),
                                size.height * 0.67f - size.height * grid.rowStep * static_cast<float>(row));
            button->setTag(number);
            button->setSelectorPressed(this, eng::selector(&TARVO_KidsControlPopUp::btnPressed));
            button->setSelectorRelease(this, eng::selector(&TARVO_KidsControlPopUp::btnRelease));
            button->setDisableCheckTouchInside(true);
            panel->addChild(button);
        }
    }
    return true;
}

bool TARVO_KidsControlPopUp::addSum(eng::Node* panel) {
    const eng::Size& size = panel->getContentSize();
    eng::Sprite* background = eng::Sprite::create(kSumPicture);
    if (background == nullptr) return false;
    background->setPosition(size.width * 0.5f, size.height * 0.7f);
    panel->addChild(background);

    _sumLabel = tarvo_detail::createGateLabel("", kFontLuckiestGuy, 120, eng::Size(),
                                              eng::Label::HAlignment::kCenter, kSumCharacters);
    if (_sumLabel == nullptr) return false;
    // Needs the label in place, because drawSum writes the new sum straight into it.
    drawSum();
    _sumLabel->setColor(kSumColor);
    _sumLabel->setPosition(background->getPosition() + eng::Vec2(0, _sumLabel->getVerticalOffset()));
    panel->addChild(_sumLabel);
    return true;
}

bool TARVO_KidsControlPopUp::addTitleAndClose(eng::Node* panel) {
    const eng::Size& size = panel->getContentSize();
    std::string text = TARVO_LocalizedString("kidscontrol_title", "");
    // Wrapped inside the panel picture's frame, which takes the outer twentieth of each side, and centred over
    // the sum, so a title of two lines stands as one block above it.
    TARVO_LabelTTF* title = tarvo_detail::createGateLabel(text, kFontLuckiestGuyTitle, 36,
                                                          eng::Size(size.width * 0.7f, 0),
                                                          eng::Label::HAlignment::kCenter, text);
    if (title == nullptr) return false;
    title->setColor(kTitleColor);
    // Hung by its top edge, so further lines grow down towards the sum and not out of the panel.
    title->setAnchorPoint(eng::Vec2(0.5f, 1));
    title->setPosition(size.width * 0.5f, size.height * 0.92f);
    panel->addChild(title);

    // Added to a shut gate as well, which has no other button to leave by.
    TARVO_Button* close = TARVO_Button::create(kClosePicture);
    if (close == nullptr) return false;
    close->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    close->setScale(size.height * 0.12f / close->getContentSize().height);
    close->setPosition(size.width, size.height);
    close->setSelectorPressed(this, eng::selector(&TARVO_KidsControlPopUp::onBtnCloseClick));
    panel->addChild(close);
    return true;
}

// Stands in for both the buttons and the sum. _sumLabel stays null in such a gate, so drawSum and
// showSum must not be called on it.
bool TARVO_KidsControlPopUp::addShutNotice(eng::Node* panel) {
    const eng::Size& size = panel->getContentSize();
    std::string text = TARVO_LocalizedString("kidscontrol_locked", "");
    TARVO_LabelTTF* notice =
        tarvo_detail::createGateLabel(text, kFontLuckiestGuyTitle, 48, eng::Size(size.width * 0.7f, 0),
                                      eng::Label::HAlignment::kCenter, text);
    if (notice == nullptr)
        return false;
    notice->setColor(kTitleColor);
    notice->setPosition(size.width * 0.5f, size.height * 0.45f);
    panel->addChild(notice);
    return true;
}

// Has to run before a gate is built to count for it, since init reads the lock-out once.
void TARVO_KidsControlPopUp::restoreLockOut() {
    tarvo_detail::GateLockOut::shared().restore();
}

// A popup already built keeps the _shut it read in init.
void TARVO_KidsControlPopUp::forgetWrongAnswersForTesting() {
    tarvo_detail::GateLockOut::shared().forget();
}

void TARVO_KidsControlPopUp::setPlayButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function) {
    _playSelector = eng::Selector(target, function);
}

// Counts presses since the last question, so that btnRelease can tell a single choice from several
// buttons pressed together.
void TARVO_KidsControlPopUp::btnPressed(eng::Ref*) { ++_presses; }

void TARVO_KidsControlPopUp::btnRelease(eng::Ref* sender) {
    if (isPanelMoving() && !_simplified) return;
    auto* button = dynamic_cast<TARVO_Button*>(sender);
    if (button == nullptr) return;
    bool right = button->getTag() == _answer;
    // The normal gate wants exactly one press: with 4 and 5 both held and 5 the answer, letting go
    // of 5 finds _presses at 2 and counts as wrong. The simplified gate forgives extra presses.
    if (right && (_presses == 1 || _simplified)) {
        tarvo_detail::GateLockOut::shared().rightAnswer();
        // The guarded action may take the page, and the gate with it, away; then nothing is left to close.
        eng::RefPtr<TARVO_KidsControlPopUp> keepAlive(this);
        _playSelector(this);
        // Set before closing, because runCloseAnimationAndRemove reads it to decide about the back
        // key.
        _unlocked = true;
        if (isRunning()) runCloseAnimationAndRemove();
        return;
    }
    tarvo_detail::GateLockOut::shared().wrongAnswer();
    // A right number gets this far only in the normal gate, with too many presses, and shakes like
    // a wrong one there.
    shake(right || !_simplified ? kNormalShakes : kSimplifiedShakes);
}

void TARVO_KidsControlPopUp::shake(int times) {
    // Around the resting place, so that a shake started during another one ends where the panel belongs.
    eng::Vec2 rest = getPositionPanelIn();
    // The swing is 3 percent of the resting x: at 500 the panel goes to 515 and 485. Three shakes
    // take 3 * 0.16 + 0.1 = 0.58 seconds before endVibration is called.
    auto* once = eng::Sequence::create(eng::MoveTo::create(kShakeStepSeconds, eng::Vec2(rest.x * 1.03f, rest.y)),
                                       eng::MoveTo::create(kShakeStepSeconds, eng::Vec2(rest.x * 0.97f, rest.y)));
    getPanel()->runAction(
        eng::Sequence::create(eng::Repeat::create(once, static_cast<unsigned>(times)),
                              eng::MoveTo::create(kShakeReturnSeconds, rest),
                              eng::CallFunc::create([this] { endVibration(this); })));
}

void TARVO_KidsControlPopUp::endVibration(eng::Ref*) {
    // The attempt is used up here, not at the release: a normal gate goes from 3 to 2, to 1 and
    // closes at 0. A lock-out closes it even with attempts left.
    if (--_attemptsLeft <= 0 || tarvo_detail::GateLockOut::shared().isShut()) {
        runCloseAnimationAndRemove();
        return;
    }
    if (_simplified) {
        // The simplified gate keeps its answer and gives it away: after 1 + 2 it shows "3 + 0 =".
        showSum(_answer, 0);
    } else {
        // A fresh draw, so that the numbers cannot simply be tried one after another on the same
        // sum.
        drawSum();
    }
    _presses = 0;
}

void TARVO_KidsControlPopUp::drawSum() {
    int range = _simplified ? kSimplifiedRange : kNormalRange;
    int first = randomUpTo(range);
    int second = randomUpTo(range);
    _answer = first + second;
    showSum(first, second);
}

// Changes the text alone; _answer is the caller's to keep in step. Two ints of at most 11
// characters, the 5 fixed ones and the terminator make 28, which fits the 32.
void TARVO_KidsControlPopUp::showSum(int first, int second) {
    char text[32];
    std::snprintf(text, sizeof text, "%i + %i =", first, second);
    _sumLabel->setString(text);
}

void TARVO_KidsControlPopUp::onExit() {
    TARVO_PanelLayer::onExit();
    // Dropped after the base class has run, since the close selector it calls leads back into the
    // opener.
    _opener.reset();
}

void TARVO_KidsControlPopUp::runCloseAnimationAndRemove() {
    // An unlocked gate keeps the opener's choice, whose action may have changed the page; a gate
    // left without an answer overrides it.
    if (!_unlocked) setEnabledManageKeyBackOnExit(true);
    TARVO_PanelLayer::runCloseAnimationAndRemove();
}
