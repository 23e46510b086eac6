#pragma once
// A one-line text field over a background: a tap gives it the keyboard focus and typed text arrives from the host.
//
// Host wiring: SDL starts with text input on, so the host calls SDL_StopTextInput() once at start; the focused
// box turns it on and off. The host passes every SDL_TEXTINPUT text to EditBox::handleTextInput and Backspace,
// Return and keypad Enter to EditBox::handleKey, and treats a key as the back key only when handleKey says no
// box took it.
#include <string>

#include "engine/math/Color3B.h"
#include "engine/scene/Node.h"
#include "engine/text/EditBoxDelegate.h"

namespace eng {

class Label;

class EditBox : public Node {
public:
    // What the text is; keyboards on screen use it for their layout. Desktop keyboards type as they are, so
    // e-mail mode refuses nothing and never capitalises (no mode capitalises on desktop).
    enum class InputMode { kAny, kEmailAddress };
    // kSensitive keeps the text out of predictive input (desktop has none; the text shows as typed);
    // kPassword shows a '*' for every character.
    enum class InputFlag { kNone, kSensitive, kPassword };
    // The caption of the return key on an on-screen keyboard; a desktop keyboard has its own.
    enum class ReturnType { kDefault, kDone, kSend };
    // Keys the host passes on: backspace deletes the last character, return ends editing.
    enum class Key { kBackspace, kReturn };

    // A box of that size with the background (may be null) stretched to it, e.g. a nine-slice sprite.
    static EditBox* create(const Size& size, Node* background);
    ~EditBox() override;

    // Host entries: they reach the box that has the focus and return false when none has.
    static bool handleTextInput(const std::string& utf8Text);
    static bool handleKey(Key key);
    // The box being edited, or null.
    static EditBox* getFocused();

    // Replaces the text, cut to the maximum length; the delegate is not told.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    // Shown in the placeholder colour while the text is empty.
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return _placeholder; }
    // A font file found through FileUtils at the size, or the default system font when it cannot be opened.
    void setFont(const std::string& fontFile, float fontSize);
    // The device's default system font at the size, for scripts the app's font files lack.
    void setSystemFont(float fontSize);
    void setFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color3B& color);
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(ReturnType type) { _returnType = type; }
    ReturnType getReturnType() const { return _returnType; }
    // The most characters (not bytes) the text may hold; 0 or less is no limit.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return _maxLength; }
    // Not retained; the owner clears it before it goes.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }
    // A disabled box ignores taps; disabling or hiding it ends editing without telling the delegate.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // Takes the keyboard focus (ending another box's editing) and tells the delegate.
    void openKeyboard();
    // Gives the focus up and tells the delegate, with action kUnknown.
    void closeKeyboard();
    bool isEditing() const { return getFocused() == this; }
    // The label that shows the text or the placeholder.
    Label* getLabel() const { return _label; }

    void setContentSize(const Size& size) override;
    void setVisible(bool visible) override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    EditBox() = default;
    bool initWithSize(const Size& size, Node* background);
    void listenForTaps();
    bool isShownInTree() const;
    bool contains(const Vec2& worldPoint) const;
    void insertText(const std::string& text);
    void deleteBackward();
    void finishWithReturn();
    // Drops the focus; the delegate hears of it only when told to.
    void stopEditing(EditBoxDelegate::EndAction action, bool tellDelegate);
    // Shows the text or placeholder and keeps the end of a long text in view.
    void refreshLabel();
    void placeImeWindow() const;

    Node* _background = nullptr;
    Label* _label = nullptr;
    std::string _text;
    std::string _placeholder;
    Color3B _fontColor = Color3B::kBlack;
    Color3B _placeholderColor{128, 128, 128};
    float _fontSize = 0;
    InputMode _inputMode = InputMode::kAny;
    InputFlag _inputFlag = InputFlag::kNone;
    ReturnType _returnType = ReturnType::kDefault;
    int _maxLength = 0;
    EditBoxDelegate* _delegate = nullptr;
    bool _enabled = true;
};

}  // namespace eng
