/*
 * Edits UTF-8 text by whole code points and tells listeners about changes. Typing and text set by
 * code both end in Store, the one place that changes _text: it cuts to the limit, stops if nothing
 * changed, refreshes the labels and then fires the event. Focus decides whether Update passes the
 * frame's input on.
 */
#include "platform/ui/InputField.h"

#include <cstdint>

#include "platform/app/Input.h"
#include "platform/render/TextMeasure.h"
#include "platform/ui/Text.h"

namespace {
// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

size_t CodePoints(const std::string& s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++count;
    return count;
}

// The first `limit` code points of s (all of it for limit 0).
std::string CutTo(std::string s, int limit) {
    if (limit <= 0) return s;
    size_t i = 0;
    for (int n = 0; n < limit && i < s.size(); ++n) i += SequenceLength(static_cast<unsigned char>(s[i]));
    // A sequence cut short at the end can push i past the size; resizing then would add zero
    // bytes.
    if (i < s.size()) s.resize(i);
    return s;
}

// Steps back over continuation bytes to the lead byte, so "é" goes as a whole and not by half.
void PopCodePoint(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.resize(i);
}
}  // namespace

void InputField::Store(std::string value, bool notify) {
    value = CutTo(std::move(value), characterLimit);
    if (value == _text) return;
    _text = std::move(value);
    RefreshLabels();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string value) {
    Store(std::move(value), true);
}
void InputField::SetTextWithoutNotify(std::string value) {
    Store(std::move(value), false);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a handler that ends the edit again does not fire it twice.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::ApplyTyping(const std::string& typed, int backspaces) {
    if (!_focused || !IsInteractable()) return;
    // Works on a copy and stores once, so a frame fires at most one change event. With limit 5,
    // "abcd", one backspace and "xyz" typed, room is 2 and the result is "abcxy".
    std::string next = _text;
    for (int i = 0; i < backspaces; ++i) PopCodePoint(next);
    const size_t limit = characterLimit > 0 ? static_cast<size_t>(characterLimit) : SIZE_MAX;
    const size_t used = CodePoints(next);
    size_t room = used < limit ? limit - used : 0;
    for (size_t i = 0; i < typed.size() && room > 0;) {
        const auto [c, len] = TextMeasure::Decode(typed, i);
        if (len == 0) {
            ++i;  // not UTF-8: the byte is dropped
            continue;
        }
        // A one-line field: line breaks, tabs and other control characters are not text, and
        // neither is what the fonts cannot draw.
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        if (!control && TextMeasure::Shared().CanDraw(c)) {
            next.append(typed, i, len);
            --room;
        }
        i += len;
    }
    Store(std::move(next), true);
}

void InputField::HandleClick() {
    ActivateInputField();
}

void InputField::Update() {
    if (!_focused) return;
    // Typing comes before Return, so onEndEdit gets the text typed in the same frame.
    ApplyTyping(Input::inputString(), Input::GetKeyDown(KeyCode::Backspace) ? 1 : 0);
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A disabled field gets no more typing, so a running edit ends here and still reports its
    // text.
    DeactivateInputField();
}

void InputField::RefreshLabels() {
    if (Text* label = textComponent.Get()) label->text = _text;
    if (Text* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
}
