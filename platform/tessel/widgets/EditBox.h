#pragma once

#include "tessel/base/Color.h"
#include "tessel/widgets/Widget.h"

#include <string>
#include <string_view>

namespace tessel {

class Label;
class Layout;

/// A field for one line of text. A tap gives it the keyboard; the return key, a tap elsewhere or leaving the stage
/// takes it away. Typing adds to the end of the text.
class EditBox : public Widget {
public:
    /// Which characters can be typed.
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag { Password, Sensitive, CapitalizeWords, CapitalizeSentences, Uppercase, Lowercase };
    /// The caption of the return key, for hosts with a keyboard on screen.
    enum class ReturnType { Default, Done, Send, Search, Go, Next };

    /// The background is nine-sliced to the size; the field works without it when it is missing. Null without a font.
    static EditBox* create(Size size, const std::string& background);
    ~EditBox() override;

    void setText(const std::string& value);
    const std::string& getText() const { return text; }
    void setPlaceHolder(const std::string& value);
    const std::string& getPlaceHolder() const;
    void setFontColor(Color4B color);
    void setPlaceholderFontColor(Color4B color);
    void setFontSize(float size);
    void setPlaceholderFontSize(float size);
    /// In characters; 50 at first.
    void setMaxLength(int length) { maxLength = length; }
    int getMaxLength() const { return maxLength; }
    void setInputMode(InputMode value) { mode = value; }
    void setInputFlag(InputFlag value);
    void setReturnType(ReturnType value) { returnType = value; }
    ReturnType getReturnType() const { return returnType; }

    bool isEditing() const { return editing; }
    void onExit() override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    EditBox(Size size, const std::string& background);

    void listen();
    void setEditing(bool value);
    void type(std::string_view typed);
    void eraseLast();
    void refresh();
    /// The caret stands still while the text changes, and blinks while it waits.
    void showCaret();

    Layout* field;
    Label* label;
    Label* placeholder;
    Node* caret;
    /// Watches, while editing, for a tap elsewhere.
    Ref<TouchListener> outsideListener;
    std::string text;
    int maxLength = 50;
    InputMode mode = InputMode::SingleLine;
    InputFlag flag = InputFlag::Sensitive;
    ReturnType returnType = ReturnType::Default;
    bool editing = false;
};

} // namespace tessel
