// The machine state file is described once, as a list of fields per block (state_fields.h). These
// walkers go through that list: the writer appends every field, the checker reads a file's values
// without storing them and notes any index field out of its range, and the reader stores them. Values
// are little-endian in the width of their field.
//
// What the lists call on a walker:
//   Field(x)            any integer field
//   Flag(x)             a byte that the reader turns into 0 or 1
//   Index(x, end)       a field that indexes something: the checker accepts 0..end-1 only
//   Bounded(x, lo, hi)  a field whose arithmetic is sized for lo..hi: the checker accepts those only
//   CpuWords(cpu)       the CPU's 57 state words, restored through the CPU's own masking restore
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "mc68000.h"

class StateWriter {
public:
    explicit StateWriter(std::vector<uint8_t>& out) : out(out) {}

    template <class T>
    void Field(T& value)
    {
        using Bits = std::make_unsigned_t<T>;
        for (size_t i = 0; i < sizeof(T); ++i) out.push_back(uint8_t(Bits(value) >> (8 * i)));
    }
    void Flag(uint8_t& value) { Field(value); }
    template <class T>
    void Index(T& value, int64_t)
    {
        Field(value);
    }
    template <class T>
    void Bounded(T& value, int64_t, int64_t)
    {
        Field(value);
    }
    void CpuWords(mc68000& cpu)
    {
        uint32_t words[mc68000::state_word_count];
        cpu.save_state_words(words);
        for (uint32_t& word : words) Field(word);
    }

private:
    std::vector<uint8_t>& out;
};

// Takes values in order from a buffer; a read past its end yields 0 and marks the input overrun.
class StateInput {
public:
    StateInput(const uint8_t* data, size_t size) : data(data), size(size) {}
    // True when the fields took exactly the buffer's bytes.
    bool UsedExactly() const { return !overrun && position == size; }

protected:
    template <class T>
    T Take()
    {
        using Bits = std::make_unsigned_t<T>;
        if (position > size || size - position < sizeof(T)) {
            overrun = true;
            return T(0);
        }
        Bits value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) value = Bits(value | Bits(data[position + i]) << (8 * i));
        position += sizeof(T);
        return T(value);
    }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
    bool overrun = false;
};

class StateChecker : public StateInput {
public:
    using StateInput::StateInput;

    template <class T>
    void Field(T&)
    {
        Take<T>();
    }
    void Flag(uint8_t&) { Take<uint8_t>(); }
    template <class T>
    void Index(T& value, int64_t end)
    {
        Bounded(value, 0, end - 1);
    }
    template <class T>
    void Bounded(T&, int64_t low, int64_t high)
    {
        int64_t value = Take<T>();
        if (value < low || value > high) in_range = false;
    }
    // Any words will do: the restore keeps each within its legal bits.
    void CpuWords(mc68000&)
    {
        for (int i = 0; i < mc68000::state_word_count; ++i) Take<uint32_t>();
    }

    bool Valid() const { return in_range && UsedExactly(); }

private:
    bool in_range = true;
};

class StateReader : public StateInput {
public:
    using StateInput::StateInput;

    template <class T>
    void Field(T& value)
    {
        value = Take<T>();
    }
    void Flag(uint8_t& value) { value = Take<uint8_t>() != 0; }
    template <class T>
    void Index(T& value, int64_t)
    {
        value = Take<T>();
    }
    template <class T>
    void Bounded(T& value, int64_t, int64_t)
    {
        value = Take<T>();
    }
    void CpuWords(mc68000& cpu)
    {
        // The model word follows D0-D7, A0-A7 and six stack pointers; the machine is always a 68000.
        constexpr int model_word = 16 + 6;
        uint32_t words[mc68000::state_word_count];
        for (uint32_t& word : words) word = Take<uint32_t>();
        words[model_word] = M68000;
        cpu.restore_state_words(words);
    }
};
