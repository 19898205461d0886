// A slot of the image pool held for one operation and freed when it ends.
#pragma once

#include <utility>

#include "frontend/game/image_slot_pool.h"
#include "frontend/game/pixel_view.h"

// Frees its slot when it goes out of scope, unless Keep() hands the slot on. Empty (no slot) when taking or
// loading failed.
class HeldSlot {
public:
    HeldSlot() = default;
    HeldSlot(ImageSlotPool& pool, int slot) : pool_(&pool), slot_(slot) {}
    ~HeldSlot() { Free(); }
    HeldSlot(HeldSlot&& other) noexcept
        : pool_(std::exchange(other.pool_, nullptr)), slot_(std::exchange(other.slot_, -1))
    {
    }
    HeldSlot& operator=(HeldSlot&& other) noexcept
    {
        if (this != &other) {
            Free();
            pool_ = std::exchange(other.pool_, nullptr);
            slot_ = std::exchange(other.slot_, -1);
        }
        return *this;
    }

    explicit operator bool() const { return slot_ >= 0; }
    int Index() const { return slot_; }
    ImageSlot& Image() const { return (*pool_)[slot_]; }
    PixelView Pixels() const { return slot_ >= 0 ? PixelView::Of(Image().bitmap) : PixelView(); }
    // The slot stays taken beyond this holder (the symbol pictures keep theirs).
    int Keep() { return std::exchange(slot_, -1); }

private:
    void Free()
    {
        if (pool_ && slot_ >= 0) pool_->FreeImageSlot(slot_);
        slot_ = -1;
    }

    ImageSlotPool* pool_ = nullptr;
    int slot_ = -1;
};
