/*
 * Lets handles notice that their target is gone. An object and its handles share a counted cell,
 * made for the first handle; Expire empties the cell, and whoever lets go last deletes it. While a
 * HandleRedirect is active, copied handles note their own addresses for Apply to repoint.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace sidestreet {
namespace {

HandleRedirect* active_redirect = nullptr;

} // namespace

void Tracked::Expire() {
    expired_ = true;
    if (Cell* cell = std::exchange(cell_, nullptr)) {
        cell->object = nullptr;
        if (--cell->references == 0) delete cell;
    }
}

UntypedHandle::UntypedHandle(const Tracked* object) {
    if (!object || object->expired_) return;
    // The count starts at 1 for the object's own share, which Expire gives back.
    if (!object->cell_) object->cell_ = new Tracked::Cell{const_cast<Tracked*>(object), 1};
    cell_ = object->cell_;
    ++cell_->references;
}

UntypedHandle& UntypedHandle::operator=(const UntypedHandle& other) {
    UntypedHandle previous(other);
    std::swap(cell_, previous.cell_);
    if (active_redirect) active_redirect->noted_.push_back(this);
    return *this;
}

UntypedHandle::~UntypedHandle() {
    // Apply writes through the noted addresses, so a dying handle must take its own out.
    if (active_redirect) std::erase(active_redirect->noted_, this);
    if (cell_ && --cell_->references == 0) delete cell_;
}

void UntypedHandle::Retain() {
    if (!cell_) return;
    ++cell_->references;
    if (active_redirect) active_redirect->noted_.push_back(this);
}

void UntypedHandle::ThrowEmpty() {
    throw std::logic_error("an empty handle was used");
}

HandleRedirect::HandleRedirect() {
    active_redirect = this;
}

HandleRedirect::~HandleRedirect() {
    active_redirect = nullptr;
}

void HandleRedirect::Apply() {
    // Switched off first, because the assignments below would otherwise grow the list being
    // walked.
    active_redirect = nullptr;
    for (UntypedHandle* handle : noted_) {
        if (const auto copy = copies_.find(handle->object()); copy != copies_.end()) {
            *handle = UntypedHandle(copy->second);
        }
    }
    noted_.clear();
}

} // namespace sidestreet
