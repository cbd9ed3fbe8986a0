#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

class Text;

// A one-line text box. A click on it focuses it; while focused it takes the text typed each frame
// (Input::inputString) and Backspace, which deletes the last character. Return, or a press
// anywhere else, ends the edit. characterLimit (0 = none) caps the length in characters (UTF-8
// code points); typed characters beyond it are dropped, and so are line breaks and other control
// characters, bytes that are not valid UTF-8 (TextMeasure::Decode) and characters the game's fonts
// have no glyph for. Text set by code is only cut to the limit. onValueChanged fires with the new text after
// each change, onEndEdit with the text when the edit ends. textComponent (if set) shows the text, and
// placeholder (if set) is enabled exactly while the text is empty.
class InputField : public Selectable {
public:
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    [[nodiscard]] const std::string& text() const { return _text; }
    // Sets the text (cut to the limit) and fires onValueChanged if it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    [[nodiscard]] bool isFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit (onEndEdit) if it was focused.
    void DeactivateInputField();

    // Applies one frame of typing: the deletions first, then the typed text.
    void ApplyTyping(const std::string& typed, int backspaces);

    void HandleClick() override;
    void Awake() override { RefreshLabels(); }
    void Update() override;
    void OnDisable() override;

private:
    void Store(std::string value, bool notify);
    void RefreshLabels();

    std::string _text;
    bool _focused = false;
};
