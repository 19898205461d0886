// The two walkers of the layout data stream "TestSave.tst". The stream's field list (layout_stream_fields.h)
// is written once and walked by both: the writer appends every field, the reader takes them back in the same
// order and stops for good at the first field that does not fit in the bytes it was given.
//
// Encodings: integers little-endian in their field's width; a float as a length byte (written as 4) and the
// float's four bytes most significant first; a text as its bytes and a zero byte.
//
// What the field list calls on a walker:
//   Field(x)           an integer field
//   Index(x, last)     an integer field that selects something: the reader holds it to 0..last
//   Float(x)           a float field
//   Text(x)            a DIP switch name, at most kDipNameMaxLength characters
//   Device(get, set)   a setting the core holds: the writer saves get(), the reader passes the value to set
//   OnLoad(call)       core calls of the load: the reader makes them while nothing has been cut off
//   Step()             a loading frame of the reader
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "frontend/game/layout_records.h"

class LayoutStreamWriter {
public:
    explicit LayoutStreamWriter(std::vector<uint8_t>& out) : out_(out) {}

    template <class T>
    void Field(T& value)
    {
        using Bits = std::make_unsigned_t<T>;
        for (size_t i = 0; i < sizeof(T); ++i) out_.push_back(uint8_t(Bits(value) >> (8 * i)));
    }
    template <class T>
    void Index(T& value, T)
    {
        Field(value);
    }
    void Float(float& value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        out_.push_back(4);
        for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(uint8_t(bits >> shift));
    }
    // Up to the first zero character and at most kDipNameMaxLength characters, so that it reads back the same.
    void Text(std::string& text)
    {
        const size_t length = std::min(std::strlen(text.c_str()), size_t(kDipNameMaxLength));
        out_.insert(out_.end(), text.begin(), text.begin() + std::ptrdiff_t(length));
        out_.push_back(0);
    }
    template <class Get, class Set>
    void Device(Get get, Set)
    {
        auto value = get();
        Field(value);
    }
    template <class Call>
    void OnLoad(Call&&)
    {
    }
    void Step() {}

private:
    std::vector<uint8_t>& out_;
};

// Every field that does not fit, and every one after it, leaves its target as it was.
class LayoutStreamReader {
public:
    LayoutStreamReader(const uint8_t* data, size_t size, std::function<void()> step = {})
        : data_(data), size_(size), step_(std::move(step))
    {
    }

    template <class T>
    void Field(T& value)
    {
        Read(value);
    }
    template <class T>
    void Index(T& value, T last)
    {
        if (Read(value) && value > last) value = last;
    }
    // Length 0: nothing more. Lengths 1 to 3 hold no whole float and are skipped. Longer: the first four bytes
    // are the float, the rest is skipped. A float that is not finite is refused.
    void Float(float& value)
    {
        const uint8_t* length = Take(1);
        if (!length || *length == 0) return;
        const uint8_t* bytes = Take(*length);
        if (!bytes || *length < 4) return;
        const uint32_t bits =
            uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
        float read = 0;
        std::memcpy(&read, &bits, sizeof read);
        if (std::isfinite(read)) value = read;
    }
    // Takes the text up to its zero byte and keeps at most kDipNameMaxLength characters of it.
    void Text(std::string& text)
    {
        if (!intact_) return;
        const void* zero = std::memchr(data_ + position_, 0, size_ - position_);
        if (!zero) {
            intact_ = false;
            return;
        }
        const size_t length = size_t(static_cast<const uint8_t*>(zero) - (data_ + position_));
        text.assign(reinterpret_cast<const char*>(data_ + position_),
                    std::min(length, size_t(kDipNameMaxLength)));
        position_ += length + 1;
    }
    template <class Get, class Set>
    void Device(Get get, Set set)
    {
        decltype(get()) value{};
        if (Read(value)) set(value);
    }
    template <class Call>
    void OnLoad(Call&& call)
    {
        if (intact_) call();
    }
    void Step()
    {
        if (step_) step_();
    }

    bool Intact() const { return intact_; }
    size_t Position() const { return position_; }

private:
    template <class T>
    bool Read(T& value)
    {
        using Bits = std::make_unsigned_t<T>;
        const uint8_t* bytes = Take(sizeof(T));
        if (!bytes) return false;
        Bits bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) bits = Bits(bits | Bits(bytes[i]) << (8 * i));
        value = T(bits);
        return true;
    }
    // The next `count` bytes, or null (and nothing more from now on) when they are not all there.
    const uint8_t* Take(size_t count)
    {
        if (!intact_ || size_ - position_ < count) {
            intact_ = false;
            return nullptr;
        }
        const uint8_t* bytes = data_ + position_;
        position_ += count;
        return bytes;
    }

    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
    bool intact_ = true;
    std::function<void()> step_;
};
