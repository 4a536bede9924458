/*
 * Holds the string that a player types and mirrors it to a label, a placeholder, a caret and a
 * focus ring. Typing and SetText go through the same filter, but only Type and EraseLast raise
 * `changed`. Keyboard edits touch the string alone; the nodes catch up when Show next runs, which
 * it does in each frame.
 */
#include "engine/ui/text_field.h"

#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"

namespace sidestreet::ui {

std::string FitToField(std::string_view text, int max_length) {
    std::string kept;
    for (int room = max_length; room > 0 && !text.empty();) {
        const char32_t code = TakeUtf8Char(text);
        if (IsControl(code)) continue;
        kept += EncodeUtf8(code);
        --room;
    }
    return kept;
}

void TextField::SetText(std::string_view text) {
    text_ = FitToField(text, max_length);
    Show();
}

bool TextField::focused() const {
    return System::Current().focus() == this;
}

void TextField::OnPress(Vec2 /*point*/) {
    System::Current().SetFocus(this);
}

void TextField::Type(std::string_view typed) {
    const size_t before = text_.size();
    // The limit counts characters, not bytes: with 58 of 60 held, two more fit even if each takes
    // several bytes.
    text_ += FitToField(typed, max_length - static_cast<int>(DecodeUtf8(text_).size()));
    if (text_.size() != before) changed(text_);
}

// Takes off one whole character: continuation bytes (10xxxxxx) go first, then the lead byte, so a
// two-byte "é" leaves no broken half.
void TextField::EraseLast() {
    if (text_.empty()) return;
    while (text_.size() > 1 && (text_.back() & 0xC0) == 0x80) text_.pop_back();
    text_.pop_back();
    changed(text_);
}

void TextField::Show() {
    if (!label) return;
    label->text = text_;
    // Typed text such as "<b>" has to show as it was typed, not act as markup.
    label->style.markup = false;
    if (placeholder) placeholder->SetActive(text_.empty());
    if (focus_ring) focus_ring->SetActive(focused());
    if (caret) caret->SetActive(focused() && std::fmod(Clock::RealNow(), 1.0) < 0.6);
    if (caret && focused()) SetAnchoredPosition(*caret, {label->LayoutIn(Size(label->node())).end.x, 0});
}

} // namespace sidestreet::ui
