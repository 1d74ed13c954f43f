#include "platform/form.h"

#include <utility>

namespace keldrin {

Parent::Parent(Control& control) : form(control.Owner()), container(&control) {}

Control::Control(Parent parent, std::string_view name, Rect bounds, std::string_view text,
                 const Style& style)
    : parent_(parent), name_(name), bounds_(bounds), text_(text), style_(style) {
    parent.form.controls_.push_back(this);
}

void Control::SetEnabled(bool enabled) {
    style_.disabled = !enabled;
    Changed(Change::Enabled);
}

void Control::SetVisible(bool visible) {
    style_.hidden = !visible;
    Changed(Change::Visible);
}

bool Control::Usable() const {
    return Enabled() && Visible() && (!Container() || Container()->Usable());
}

void Control::SetBounds(const Rect& bounds) {
    bounds_ = bounds;
    Changed(Change::Bounds);
}

void Control::SetTop(int top) {
    SetBounds({bounds_.left, top, bounds_.width, bounds_.height});
}

void Control::Focus() {
    Owner().focused_ = this;
    if (Owner().peer_) Owner().peer_->Focus(*this);
}

bool Control::StoreText(std::string_view text, Change change) {
    if (text == text_) return false;
    text_ = text;
    Changed(change);
    return true;
}

void Control::SetCentered(bool centered) {
    style_.centered = centered;
    Changed(Change::Alignment);
}

void Control::Changed(Change change) const {
    if (Owner().peer_) Owner().peer_->Update(*this, change);
}

Form::Form(std::string_view name, std::string_view caption, Size client_size)
    : name_(name), caption_(caption), client_size_(client_size) {}

void Form::SetClientHeight(int height) {
    client_size_.height = height;
    if (peer_) peer_->UpdateSize();
}

void Form::SetOuterWidth(int width) {
    outer_width_ = width;
    if (peer_) peer_->UpdateSize();
}

void Form::SetOuterHeight(int height) {
    outer_height_ = height;
    if (peer_) peer_->UpdateSize();
}

void Form::Close() {
    if (!peer_ || closing_ || (can_close && !can_close())) return;
    closing_ = true;
    Deliver(on_unload);
    std::exchange(peer_, nullptr)->Dismiss();
}

void Form::Activate() {
    // An activation that shows a message must not be set off again when that message closes.
    if (!peer_ || activating_ || closing_) return;
    activating_ = true;
    Deliver(on_activate);
    activating_ = false;
}

void Form::Deliver(const Handler& input) const noexcept {
    try {
        try {
            Raise(input);
        } catch (...) {
            if (on_failure) on_failure(CurrentError());
        }
    } catch (...) {
        // Even the report failed. There is no one left to tell, and the host must live on.
    }
}

}  // namespace keldrin
