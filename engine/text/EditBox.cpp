/*
 * A one-line text field: a label, an optional background and a caret, clipped to the box. A tap
 * released inside it opens editing and makes it focusedBox, to which the static handleTextInput()
 * and handleKey() pass typed text and keys. Focus and SDL's text input are started and stopped
 * together. Changes of text, font, colour or size end in refreshLabel(), which works out what is
 * shown and where. Delegates are called after the box's own state is up to date, since they may
 * call back into it.
 */
#include "engine/text/EditBox.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/text/SystemFont.h"
#include "engine/text/Utf8.h"
#include "engine/time/Director.h"

namespace eng {

namespace {

constexpr float kTextInset = 8;
constexpr float kCaretWidth = 2;

// Only one box is edited at a time: the one text input goes to.
EditBox* focusedBox = nullptr;

// A one-line field takes no line breaks, tabs or other control characters.
std::string printable(const std::string& text) {
    std::vector<char32_t> kept;
    for (char32_t cp : utf8::decode(text)) {
        // Dropped, not replaced by a space: "a\tb" becomes "ab".
        if (cp >= 0x20 && cp != 0x7F) kept.push_back(cp);
    }
    return utf8::encode(kept);
}

// The world rectangle that holds the node's content under the transform.
Rect worldBounds(const AffineTransform& world, const Size& size) {
    Vec2 corners[] = {world.apply(Vec2(0, 0)), world.apply(Vec2(size.width, 0)), world.apply(Vec2(0, size.height)),
                      world.apply(Vec2(size.width, size.height))};
    // Under rotation any corner can be the outermost, so all four are joined: a 100 by 20 box
    // turned a quarter gives bounds 20 wide and 100 high. Starting at a corner keeps the world
    // origin out of the result.
    Rect bounds(corners[0], Size());
    for (const Vec2& corner : corners) bounds = bounds.unionWithRect(Rect(corner, Size()));
    return bounds;
}

}  // namespace

EditBox* EditBox::create(const Size& size, Node* background) {
    auto* box = new EditBox();
    return autoreleaseIfInitialised(box, box->initWithSize(size, background));
}

EditBox::~EditBox() {
    // Keeps focusedBox from pointing at a deleted box. The delegate is not told.
    if (focusedBox == this) {
        focusedBox = nullptr;
        SDL_StopTextInput();
    }
}

bool EditBox::initWithSize(const Size& size, Node* background) {
    if (!Node::init()) return false;
    // The starting font is half the box's height, rounded and at least 1: a height of 45 gives 23.
    // Later size changes leave it alone.
    _fontSize = std::max(1.0f, std::round(size.height / 2));
    _label = Label::createWithSystemFont("", SystemFont::kDefaultName, _fontSize);
    if (_label == nullptr) return false;
    _label->setAnchorPoint(Vec2(0, 0.5f));
    addChild(_label, 1);
    if (background != nullptr) {
        _background = background;
        _background->setAnchorPoint(Vec2(0, 0));
        _background->setPosition(0, 0);
        addChild(_background, -1);
    }
    // Comes after the children are made, because the override sizes the background and lays out
    // the label.
    setContentSize(size);
    listenForTaps();
    return true;
}

void EditBox::listenForTaps() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!_enabled || !isShownInTree()) return false;
        if (contains(touch->getLocation())) return true;
        // A tap elsewhere ends editing and goes on to whatever is there.
        if (isEditing()) closeKeyboard();
        return false;
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        // Editing opens on release, so a press dragged off the box does nothing. The state is
        // checked again because the box may have been disabled or hidden since the touch began.
        if (_enabled && isShownInTree() && contains(touch->getLocation())) openKeyboard();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// True means that some box had the focus, not that its text changed: input that is filtered out or
// finds no room is still taken.
bool EditBox::handleTextInput(const std::string& utf8Text) {
    if (focusedBox == nullptr) return false;
    // A delegate called from here may release the box; this reference keeps it alive until the
    // call is done.
    RefPtr<EditBox> keepAlive(focusedBox);
    keepAlive->insertText(utf8Text);
    return true;
}

bool EditBox::handleKey(Key key) {
    if (focusedBox == nullptr) return false;
    RefPtr<EditBox> keepAlive(focusedBox);
    if (key == Key::kBackspace) {
        keepAlive->deleteBackward();
    } else {
        // Any key other than backspace is handled as return.
        keepAlive->finishWithReturn();
    }
    return true;
}

EditBox* EditBox::getFocused() { return focusedBox; }

// Does not tell the delegate, unlike typed changes. Control characters go before the cut, so they
// use up no room: with a limit of 3, "a\tbcd" becomes "abc". A limit of 0 or less means none.
void EditBox::setText(const std::string& text) {
    _text = printable(text);
    if (_maxLength > 0) _text = utf8::truncate(_text, static_cast<size_t>(_maxLength));
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& placeholder) {
    _placeholder = placeholder;
    refreshLabel();
}

void EditBox::setFont(const std::string& fontFile, float fontSize) {
    // A font file that cannot be set falls back to the system font at the same size;
    // setSystemFont() then does the rest, including the refresh.
    if (!_label->setTTF(fontFile, fontSize)) {
        setSystemFont(fontSize);
        return;
    }
    _fontSize = fontSize;
    refreshLabel();
}

void EditBox::setSystemFont(float fontSize) {
    _fontSize = fontSize;
    _label->setSystemFontName(SystemFont::kDefaultName);
    _label->setFontSize(fontSize);
    refreshLabel();
}

void EditBox::setFontColor(const Color3B& color) {
    _fontColor = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    _placeholderColor = color;
    refreshLabel();
}

void EditBox::setInputFlag(InputFlag flag) {
    _inputFlag = flag;
    refreshLabel();
}

void EditBox::setMaxLength(int maxLength) {
    _maxLength = maxLength;
    // Cuts the present text to the new limit. Raising the limit later does not bring the cut part
    // back.
    setText(_text);
}

void EditBox::setEnabled(bool enabled) {
    _enabled = enabled;
    // Ends editing without a call to the delegate, as hiding the box and leaving the scene do.
    if (!enabled) stopEditing(EditBoxDelegate::EndAction::kUnknown, false);
}

void EditBox::openKeyboard() {
    if (!_enabled || isEditing()) return;
    RefPtr<EditBox> keepAlive(this);
    // Must come before this box takes the focus: closing the other one clears focusedBox and stops
    // text input, which would undo the lines below. The other box's delegate is told.
    if (focusedBox != nullptr) focusedBox->closeKeyboard();
    focusedBox = this;
    SDL_StartTextInput();
    placeImeWindow();
    if (_delegate != nullptr) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    RefPtr<EditBox> keepAlive(this);
    stopEditing(EditBoxDelegate::EndAction::kUnknown, true);
}

void EditBox::stopEditing(EditBoxDelegate::EndAction action, bool tellDelegate) {
    if (!isEditing()) return;
    // The focus is given up before the delegate hears of it, so a callback that opens this or
    // another box is not undone afterwards.
    focusedBox = nullptr;
    SDL_StopTextInput();
    if (tellDelegate && _delegate != nullptr) _delegate->editBoxEditingDidEndWithAction(this, action);
}

void EditBox::insertText(const std::string& text) {
    std::string piece = printable(text);
    if (_maxLength > 0) {
        size_t used = utf8::length(_text);
        // With a limit of 5 and 3 used there is room for 2, so "abcd" goes in as "ab". The
        // comparison keeps the unsigned subtraction from wrapping.
        size_t room = used < static_cast<size_t>(_maxLength) ? static_cast<size_t>(_maxLength) - used : 0;
        piece = utf8::truncate(piece, room);
    }
    // Nothing was added, so the delegate gets no change call.
    if (piece.empty()) return;
    _text += piece;
    refreshLabel();
    if (_delegate != nullptr) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::deleteBackward() {
    if (_text.empty()) return;
    utf8::popBack(_text);
    refreshLabel();
    if (_delegate != nullptr) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::finishWithReturn() {
    // The delegate hears of the end of editing first and of the return second. The first call may
    // release the box, so the caller has to hold a reference, as handleKey() does.
    stopEditing(EditBoxDelegate::EndAction::kReturn, true);
    if (_delegate != nullptr) _delegate->editBoxReturn(this);
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (_background != nullptr) _background->setContentSize(size);
    refreshLabel();
}

void EditBox::setVisible(bool visible) {
    Node::setVisible(visible);
    if (!visible) stopEditing(EditBoxDelegate::EndAction::kUnknown, false);
}

void EditBox::onExit() {
    // Leaving the scene is no edit the owner asked to finish.
    stopEditing(EditBoxDelegate::EndAction::kUnknown, false);
    Node::onExit();
}

// A node's own flag says nothing of its ancestors, and a box under a hidden parent must not take
// taps.
bool EditBox::isShownInTree() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool EditBox::contains(const Vec2& worldPoint) const {
    // Testing in the box's own space stays exact for a rotated box, whose world bounds would take
    // in points outside it.
    return Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

void EditBox::refreshLabel() {
    bool showPlaceholder = _text.empty();
    std::string shown = _text;
    if (showPlaceholder) {
        shown = _placeholder;
    } else if (_inputFlag == InputFlag::kPassword) {
        // One star for each character, not each byte. Only the label is masked; _text and what the
        // delegate receives stay readable.
        shown.assign(utf8::length(_text), '*');
    }
    // Set before the width is read below, since the overflow depends on the new string.
    _label->setString(shown);
    _label->setTextColor(Color4B(showPlaceholder ? _placeholderColor : _fontColor, 255));
    const Size& size = getContentSize();
    float room = size.width - 2 * kTextInset;
    // Text too long for the box is shifted left so that its end stays in view. In a box 200 wide
    // the room is 184; a label of 250 overflows by 66 and starts at -58, so it ends at 192, the
    // right inset. Shorter text starts at 8.
    float overflow = std::max(0.0f, _label->getContentSize().width - room);
    _label->setPosition(kTextInset - overflow, size.height / 2);
}

void EditBox::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    // Cuts off the part of a long text that refreshLabel() moves past the left edge. The clip is
    // an upright rectangle in world space, so for a rotated box it is larger than the box.
    renderer.pushClip(worldBounds(parentTransform * getNodeToParentTransform(), getContentSize()));
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

void EditBox::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!isEditing()) return;
    const Size& size = getContentSize();
    // The caret follows the end of the text. For an empty text the label holds the placeholder,
    // whose width must not count, so the caret stands at the left inset.
    float x = _text.empty() ? kTextInset : _label->getPositionX() + _label->getContentSize().width;
    // A little taller than the font but never taller than the box: font size 20 gives 24, which in
    // a box 40 high starts at 8.
    float height = std::min(size.height, _fontSize * 1.2f);
    renderer.drawSolidQuad(Rect(x, (size.height - height) / 2, kCaretWidth, height), transform,
                           Color4B(_fontColor, getDisplayedOpacity()));
}

// Input methods for Chinese, Japanese and Korean open their candidate window beside this rectangle.
void EditBox::placeImeWindow() const {
    Rect world = worldBounds(getNodeToWorldTransform(), getContentSize());
    float windowHeight = Director::getInstance()->getWinSize().height;
    // SDL counts y down from the top of the window while world y goes up, so the box's upper edge
    // is flipped: in a window 600 high, a top edge at 150 becomes 450.
    SDL_Rect rect{static_cast<int>(world.getMinX()), static_cast<int>(windowHeight - world.getMaxY()),
                  static_cast<int>(world.size.width), static_cast<int>(world.size.height)};
    SDL_SetTextInputRect(&rect);
}

}  // namespace eng
