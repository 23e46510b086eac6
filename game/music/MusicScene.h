#pragma once
// The music game: seven xylophone bars along the bottom and three percussion pads above them, played with
// several fingers at once; a finger sliding across the bars plays each bar it enters. The app's background
// music is silent meanwhile.
#include <map>
#include <vector>

#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/render/PictureRequest.h"

class SoundObject;
class TARVO_ButtonDoubleConfirm;

class MusicScene : public TARVO_PageLayer {
public:
    static constexpr int kPadCount = 3;
    static constexpr int kBarCount = 7;
    static constexpr int kZBackButton = 90;

    // The pictures init reads, for reading them ahead of the page.
    static std::vector<eng::PictureRequest> picturesOfPage();
    // Lays out the pieces, silences the background music and reports the start.
    bool init() override;

    // Each finger plays the first piece it lands on, then every other piece it slides onto.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The back key opens the pause panel.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    // The pause panel's back leads to the main menu, with the music back on.
    void pauseBtnBackClick(eng::Ref* sender) override;
    // Coming back from the background keeps the music silent, whatever restarted it.
    void onEnterForeground(eng::Ref* sender) override;

    // Confirm selector of the back button: to the main menu, with the music back on.
    void btnBackPressed(eng::Ref* sender);

    // Pads 1 to 3, then bars 1 to 7: where two overlap, the first one wins.
    const std::vector<SoundObject*>& getObjects() const { return _objects; }
    const std::vector<SoundObject*>& getPads() const { return _pads; }
    const std::vector<SoundObject*>& getBars() const { return _bars; }
    TARVO_ButtonDoubleConfirm* getBackButton() const { return _backButton; }

private:
    bool layoutPads(const eng::Size& screen);
    bool layoutBars(const eng::Size& screen, float backgroundScaleY);
    bool labelBar(SoundObject* bar, int index);
    void leaveToMenu();

    bool _musicOff = false;
    // The piece each finger played last; null once the finger is up.
    std::map<int, SoundObject*> _touchMap;
    std::vector<SoundObject*> _pads;
    std::vector<SoundObject*> _bars;
    std::vector<SoundObject*> _objects;
    TARVO_ButtonDoubleConfirm* _backButton = nullptr;
    eng::Vec2 _backButtonRest;
};
