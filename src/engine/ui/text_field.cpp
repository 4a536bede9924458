#include "engine/ui/text_field.h"

#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"

namespace sidestreet::ui {

void TextField::SetText(std::string text) {
    text_ = std::move(text);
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
    int room = max_length - static_cast<int>(DecodeUtf8(text_).size());
    for (const char32_t code : DecodeUtf8(typed)) {
        if (!IsControl(code) && room-- > 0) text_ += EncodeUtf8(code);
    }
    if (text_.size() != before) changed(text_);
}

void TextField::EraseLast() {
    if (text_.empty()) return;
    while (text_.size() > 1 && (text_.back() & 0xC0) == 0x80) text_.pop_back();
    text_.pop_back();
    changed(text_);
}

void TextField::Show() {
    if (!label) return;
    label->text = text_;
    label->style.markup = false;
    if (placeholder) placeholder->SetActive(text_.empty());
    if (focus_ring) focus_ring->SetActive(focused());
    if (caret) caret->SetActive(focused() && std::fmod(Clock::RealNow(), 1.0) < 0.6);
    if (caret && focused()) SetAnchoredPosition(*caret, {label->LayoutIn(Size(label->node())).end.x, 0});
}

} // namespace sidestreet::ui
