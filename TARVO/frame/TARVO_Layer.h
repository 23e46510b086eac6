#pragma once
// The framework's layer: window-size layout values, one single-touch listener, the back key and the
// handlers that panels and the app's notifications call.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/scene/Layer.h"

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace eng
class TARVO_MessageBox;

class TARVO_Layer : public eng::Layer {
public:
    // 0: touches go front-most node first; any other value: fixed priority -1.
    enum DispatchPriorityMode : int { DISPATCH_SCENE_GRAPH = 0, DISPATCH_FIXED = 1 };
    // The window's shape class, longer side over shorter side.
    enum AspectRatio { ASPECT_4_3, ASPECT_16_10, ASPECT_16_9, ASPECT_18_9 };

    static AspectRatio getAspectRatio(const eng::Size& window);
    // base + the window's shape suffix ("_4_3", "_16_10", "_16_9", "_18_9") + "." + extension.
    static std::string getAspectRatioFileName(const std::string& base, const std::string& extension);
    // The window the pictures of a shape class were drawn for.
    static eng::Size getReferenceWindowSize(AspectRatio aspectRatio);

    ~TARVO_Layer() override;
    // Engine layer init, then the back key on.
    bool init() override;

    // Application notifications, with a marker as sender; the base does nothing.
    virtual void onEnterBackground(eng::Ref* sender);
    virtual void onEnterForeground(eng::Ref* sender);
    // Buttons of the pause panel; the base does nothing.
    virtual void pauseBtnPlayClick(eng::Ref* sender);
    virtual void pauseBtnBackClick(eng::Ref* sender);
    virtual void pauseBtnReplayClick(eng::Ref* sender);
    // The message box closed: the layer leaves its parent when the box asks for it, and forgets the box.
    virtual void eventCloseMessageBox(eng::Ref* sender);
    // The message box timed out; the base does nothing.
    virtual void eventTimeoutMessageBox(eng::Ref* sender);

    // The single-touch listener's events; the base claims every touch and ignores the rest.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    // The keyboard listener's events; the base ignores them.
    virtual void onKeyPressed(eng::KeyCode keyCode, eng::Event* event);
    virtual void onKeyReleased(eng::KeyCode keyCode, eng::Event* event);

    // Stored for subclasses; the base does not clip.
    virtual bool getClippingEnable() const { return _clippingEnable; }
    virtual void setClippingEnable(bool enable) { _clippingEnable = enable; }
    virtual const eng::Rect& getClippingArea() const { return _clippingArea; }
    virtual void setClippingArea(const eng::Rect& area) { _clippingArea = area; }
    // The window size at construction, and its half.
    virtual const eng::Size& getScreenSize() const { return _screenSize; }
    virtual void setScreenSize(const eng::Size& size) { _screenSize = size; }
    virtual const eng::Vec2& getscreenMiddle() const { return _screenMiddle; }
    virtual void setscreenMiddle(const eng::Vec2& middle) { _screenMiddle = middle; }
    // Whether the single-touch listener swallows the touches it claims; set it before enableSingleTouch.
    virtual bool getnotPassThrough() const { return _notPassThrough; }
    virtual void setnotPassThrough(bool notPassThrough) { _notPassThrough = notPassThrough; }
    // The message box this layer shows, at most one.
    virtual TARVO_MessageBox* getmbox() const { return _mbox.get(); }
    virtual void setmbox(TARVO_MessageBox* box);
    // Set by an open child panel: the layer then leaves its back key off when a transition ends.
    virtual bool getDisabledKeyBackFromChild() const { return _disabledKeyBackFromChild; }
    virtual void setDisabledKeyBackFromChild(bool disabled) { _disabledKeyBackFromChild = disabled; }

    // Registers the single-touch listener; later calls do nothing.
    void enableSingleTouch(DispatchPriorityMode mode);
    // Registers or removes the keyboard listener (front-most node first); no change does nothing.
    void setKeyBackButtonEnabled(bool enabled);
    bool isKeyBackButtonEnabled() const { return _keyboardListener.get() != nullptr; }

    // Shows the text in a box at z-order 103 instead of the current one: with seconds of 1 or more it closes
    // itself (showing autoCloseText first when given, then an OK button with showOk), else it has an OK button.
    void showMessageBox(const std::string& text, float autoCloseSeconds, const std::string& autoCloseText,
                        bool closePanelNeeded, bool showOk, int tag);
    // Takes the current message box away at once.
    void removeMessageBox();
    // Opens the pause panel, its buttons wired to the pauseBtn handlers.
    void showPausePanel();

protected:
    TARVO_Layer();

private:
    eng::Size _screenSize;
    eng::Vec2 _screenMiddle;
    bool _clippingEnable = false;
    eng::Rect _clippingArea;
    bool _notPassThrough = true;
    bool _disabledKeyBackFromChild = false;
    eng::RefPtr<TARVO_MessageBox> _mbox;
    eng::RefPtr<eng::EventListenerTouchOneByOne> _touchListener;
    eng::RefPtr<eng::EventListenerKeyboard> _keyboardListener;
};
