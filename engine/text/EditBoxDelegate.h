#pragma once
// What an edit box tells its owner while text is typed into it; every call has an empty default.
#include <string>

namespace eng {

class EditBox;

class EditBoxDelegate {
public:
    // Why editing ended: the return key, or anything else (a tap elsewhere, closeKeyboard).
    enum class EndAction { kUnknown, kReturn };

    virtual ~EditBoxDelegate() = default;

    // The box took the keyboard focus.
    virtual void editBoxEditingDidBegin(EditBox* /*editBox*/) {}
    // The box gave the focus up.
    virtual void editBoxEditingDidEndWithAction(EditBox* /*editBox*/, EndAction /*action*/) {}
    // Typing changed the text.
    virtual void editBoxTextChanged(EditBox* /*editBox*/, const std::string& /*text*/) {}
    // The return key was pressed; editing has ended just before.
    virtual void editBoxReturn(EditBox* /*editBox*/) {}
};

}  // namespace eng
