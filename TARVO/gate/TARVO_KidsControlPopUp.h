#pragma once
// The parental gate: a small sum and a grid of number buttons; only the right number runs the guarded
// action, wrong ones shake the panel and ask again until the attempts are used up. Three wrong answers in a
// row, over any number of openings and launches, shut the gate for a minute of running time: it closes, and
// opened meanwhile it shows a notice for grown-ups instead of a sum.
#include <functional>

#include "TARVO/frame/TARVO_PanelLayer.h"
#include "engine/base/RefPtr.h"

class TARVO_LabelTTF;

class TARVO_KidsControlPopUp : public TARVO_PanelLayer {
public:
    static constexpr int kTag = 8238;
    static constexpr int kZOrder = 101;

    // The remote configuration's code and value, as the configuration download keeps them.
    struct RemoteConfig {
        int code = 0;
        int value = 0;
    };
    // Where the gate reads the remote configuration; until one is given it reads code 0 and value 0.
    static void setRemoteConfigSource(std::function<RemoteConfig()> source);

    // The simplified gate is used only when asked for and when the remote code equals the
    // "kids_control_code" setting. A label whose font file is missing takes an installed font; null when a
    // picture is missing or no font at all can be had.
    static TARVO_KidsControlPopUp* create(bool simplified);
    bool init(bool simplified);
    // Opens a gate over parent (tag kTag, z-order kZOrder) that calls target's onRightAnswer with the popup on
    // the right answer; null when the gate cannot be built.
    static TARVO_KidsControlPopUp* openOver(eng::Node* parent, bool simplified, eng::Ref* target,
                                            eng::SelectorFunction onRightAnswer);

    // Called with the popup on the right answer.
    void setPlayButtonPressedSelector(eng::Ref* target, eng::SelectorFunction function);
    // Kept alive until the gate leaves the scene, since the gate's selectors call back into it.
    void setOpener(eng::Ref* opener) { _opener = opener; }
    // Calls the close selector, then lets the opener go.
    void onExit() override;
    // The number buttons' handlers; the sender's tag is its number.
    void btnPressed(eng::Ref* sender);
    void btnRelease(eng::Ref* sender);
    // The shake after a wrong answer has ended: a new sum, or the end of the attempts.
    void endVibration(eng::Ref* sender);
    // Closes the gate; unless it was unlocked the parent gets its back key back.
    void runCloseAnimationAndRemove() override;

    bool isSimplified() const { return _simplified; }
    // Whether this opening shows the notice of a shut gate.
    bool isShut() const { return _shut; }
    // At launch: the wrong answers in a row and a lock-out the last run left come back from the settings; a
    // lock-out goes on for the running time it had left, a minute at most.
    static void restoreLockOut();
    // Tests only: forgets the wrong answers given so far, and opens a shut gate.
    static void forgetWrongAnswersForTesting();
    bool isUnlocked() const { return _unlocked; }
    int getAttemptsLeft() const { return _attemptsLeft; }
    TARVO_LabelTTF* getSumLabel() const { return _sumLabel; }

private:
    TARVO_KidsControlPopUp() = default;
    bool addNumberButtons(eng::Node* panel);
    bool addSum(eng::Node* panel);
    bool addTitleAndClose(eng::Node* panel);
    bool addShutNotice(eng::Node* panel);
    // Draws a new sum of the gate's kind, makes it the answer and shows it.
    void drawSum();
    void showSum(int first, int second);
    void shake(int times);

    eng::Selector _playSelector;
    eng::RefPtr<eng::Ref> _opener;
    int _answer = 0;
    int _attemptsLeft = 0;
    int _presses = 0;
    TARVO_LabelTTF* _sumLabel = nullptr;
    bool _unlocked = false;
    bool _simplified = false;
    bool _shut = false;
};
