// Addressing modes as templates: each handler is instantiated for its size and modes, so that it
// forms its addresses inline and decodes nothing but register numbers while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "mc68000.h"

enum class mode : uint8_t {
    dn,
    an,
    ind,
    postinc,
    postinc7,
    predec,
    predec7,
    disp,
    index,
    absw,
    absl,
    pcdisp,
    pcindex,
    imm,
};

constexpr const char* mode_name(mode m)
{
    constexpr const char* names[] = {"dn",   "an",    "ind",  "postinc", "postinc7", "predec",  "predec7",
                                     "disp", "index", "absw", "absl",    "pcdisp",   "pcindex", "imm"};
    return names[int(m)];
}

// The 6-bit effective-address field (mode << 3 | register) of a mode, register 0 where it is free.
constexpr uint16_t mode_field(mode m)
{
    constexpr uint16_t fields[] = {0x00, 0x08, 0x10, 0x18, 0x1F, 0x20, 0x27,
                                   0x28, 0x30, 0x38, 0x39, 0x3A, 0x3B, 0x3C};
    return fields[int(m)];
}

// True when the mode fixes the register field, so that a record's mask covers it.
constexpr bool fixed_register(mode m)
{
    return m == mode::postinc7 || m == mode::predec7 || m >= mode::absw;
}

// Mask of a record whose effective address is in bits 5-0: its register bits are open unless the
// mode fixes them. `open` adds further open bits (0x0E00 when bits 11-9 name any register).
constexpr uint16_t ea_record_mask(mode m, uint16_t open = 0)
{
    return uint16_t((fixed_register(m) ? 0xFFFF : 0xFFF8) & ~open);
}

// The same field placed where MOVE keeps its destination: register in bits 11-9, mode in bits 8-6.
constexpr uint16_t destination_field(mode m)
{
    uint16_t f = mode_field(m);
    return uint16_t((f & 7) << 9 | (f >> 3) << 6);
}

// 68000 effective-address time of a source operand of 1 or 2 bytes (short) or of 4 bytes.
constexpr int ea_cycles(mode m, int bytes)
{
    constexpr int short_operand[] = {0, 0, 4, 4, 4, 6, 6, 8, 10, 8, 12, 8, 10, 4};
    return short_operand[int(m)] + (bytes == 4 && m != mode::dn && m != mode::an ? 4 : 0);
}

// An estimate of the 68020's effective-address time (its column is stored but never timed).
constexpr int ea_cycles_68020(mode m)
{
    constexpr int cycles[] = {0, 0, 3, 4, 4, 3, 3, 3, 4, 3, 3, 3, 4, 2};
    return cycles[int(m)];
}

// Estimates of the 68020's times of a form that reads its source into a register, and of one that
// modifies its operand in place.
constexpr uint8_t register_cycles_68020(mode source)
{
    return uint8_t(2 + ea_cycles_68020(source));
}

constexpr uint8_t modify_cycles_68020(mode destination)
{
    return uint8_t(destination == mode::dn || destination == mode::an ? 2 : 4 + ea_cycles_68020(destination));
}

constexpr char size_letter(int bytes)
{
    return bytes == 1 ? 'b' : bytes == 2 ? 'w' : 'l';
}

// Size field of most instructions: 0 byte, 1 word, 2 long.
constexpr uint16_t size_field(int bytes)
{
    return bytes == 1 ? 0 : bytes == 2 ? 1 : 2;
}

template <int Bytes>
inline constexpr uint32_t size_mask = Bytes == 1   ? 0xFFu
                                      : Bytes == 2 ? 0xFFFFu
                                                   : 0xFFFFFFFFu;

// Shift that brings the sign bit of an operand to bit 7, where flag_n and flag_v keep it.
template <int Bytes>
inline constexpr int sign_to_bit7 = Bytes == 1   ? 0
                                    : Bytes == 2 ? 8
                                                 : 24;

inline uint32_t sext8(uint32_t v)
{
    return uint32_t(int32_t(int8_t(v)));
}

inline uint32_t sext16(uint32_t v)
{
    return uint32_t(int32_t(int16_t(v)));
}

// Where an operand's register number sits: bits 2-0 (sources and single operands) or bits 11-9
// (MOVE destinations and the second register of two-register forms).
enum class field { low, high };

template <field F>
inline uint32_t register_number(const mc68000& c)
{
    return F == field::low ? (c.reg_ir & 7) : ((c.reg_ir >> 9) & 7);
}

// One operand of Bytes bytes in mode M, with its register in field F.
template <mode M, int Bytes, field F = field::low>
struct operand {
    static uint32_t& data_register(mc68000& c) { return c.reg_da[register_number<F>(c)]; }
    static uint32_t& address_register(mc68000& c)
    {
        if constexpr (M == mode::postinc7 || M == mode::predec7)
            return c.reg_da[15];
        else
            return c.reg_da[8 + register_number<F>(c)];
    }

    // Address of a memory operand. Steps (An)+ and -(An) and fetches extension words.
    static uint32_t address(mc68000& c)
    {
        if constexpr (M == mode::ind) {
            return address_register(c);
        } else if constexpr (M == mode::postinc || M == mode::postinc7) {
            uint32_t& an = address_register(c);
            uint32_t a = an;
            an += M == mode::postinc7 ? 2 : Bytes;
            return a;
        } else if constexpr (M == mode::predec || M == mode::predec7) {
            uint32_t& an = address_register(c);
            an -= M == mode::predec7 ? 2 : Bytes;
            return an;
        } else if constexpr (M == mode::disp) {
            uint32_t base = address_register(c);
            return base + sext16(c.read_imm_16());
        } else if constexpr (M == mode::index) {
            return c.ea_index(address_register(c));
        } else if constexpr (M == mode::absw) {
            return sext16(c.read_imm_16());
        } else if constexpr (M == mode::absl) {
            return c.read_imm_32();
        } else if constexpr (M == mode::pcdisp) {
            return c.ea_pcdisp();
        } else if constexpr (M == mode::pcindex) {
            c.address_space = 2;
            return c.ea_index(c.reg_pc);
        } else {
            static_assert(M == mode::ind, "the mode has no address");
            return 0;
        }
    }

    static uint32_t read_at(mc68000& c, uint32_t address)
    {
        if constexpr (Bytes == 1)
            return c.read_8(address);
        else if constexpr (Bytes == 2)
            return c.read_16(address);
        else
            return c.read_32(address);
    }

    static void write_at(mc68000& c, uint32_t address, uint32_t value)
    {
        if constexpr (Bytes == 1)
            c.write_8(address, value);
        else if constexpr (Bytes == 2)
            c.write_16(address, value);
        else
            c.write_32(address, value);
    }

    // The operand's value, zero-extended.
    static uint32_t read(mc68000& c)
    {
        if constexpr (M == mode::dn) {
            return data_register(c) & size_mask<Bytes>;
        } else if constexpr (M == mode::an) {
            return address_register(c) & size_mask<Bytes>;
        } else if constexpr (M == mode::imm) {
            if constexpr (Bytes == 4)
                return c.read_imm_32();
            else
                return c.read_imm_16() & size_mask<Bytes>;
        } else {
            return read_at(c, address(c));
        }
    }

    // Writes a value: into the low bits of a data register, or once to memory with no read.
    static void write(mc68000& c, uint32_t value)
    {
        if constexpr (M == mode::dn) {
            uint32_t& dn = data_register(c);
            dn = (dn & ~size_mask<Bytes>) | (value & size_mask<Bytes>);
        } else {
            write_at(c, address(c), value);
        }
    }
};

// A list of modes, and a loop over it: f.template operator()<M>() for each mode, in order.
template <mode... Ms>
struct modes {
};

template <mode... Ms, typename F>
void for_each_mode(modes<Ms...>, F&& f)
{
    (f.template operator()<Ms>(), ...);
}

// Two mode lists joined into one.
template <mode... A, mode... B>
constexpr modes<A..., B...> operator+(modes<A...>, modes<B...>)
{
    return {};
}

// The byte list where the operand is a byte, else the word and long list.
template <int Bytes, typename ByteModes, typename WordLongModes>
using modes_for_size = std::conditional_t<Bytes == 1, ByteModes, WordLongModes>;

// Mode lists that several families share.
using data_alterable_modes =
    modes<mode::dn, mode::ind, mode::postinc, mode::predec, mode::disp, mode::index, mode::absw, mode::absl>;
using byte_data_alterable_modes = modes<mode::dn, mode::ind, mode::postinc, mode::postinc7, mode::predec,
                                        mode::predec7, mode::disp, mode::index, mode::absw, mode::absl>;
using control_modes =
    modes<mode::ind, mode::disp, mode::index, mode::absw, mode::absl, mode::pcdisp, mode::pcindex>;
using word_data_modes = modes<mode::dn, mode::ind, mode::postinc, mode::predec, mode::disp, mode::index,
                              mode::absw, mode::absl, mode::pcdisp, mode::pcindex, mode::imm>;
using pc_relative_modes = modes<mode::pcdisp, mode::pcindex>;
using byte_data_modes = decltype(byte_data_alterable_modes{} + pc_relative_modes{} + modes<mode::imm>{});
// The memory destinations of read-modify-write instructions: word and long operands, and byte
// operands, which reach (A7)+ and -(A7) through forms of their own.
using memory_alterable_modes =
    modes<mode::ind, mode::postinc, mode::predec, mode::disp, mode::index, mode::absw, mode::absl>;
using byte_memory_alterable_modes = modes<mode::ind, mode::postinc, mode::postinc7, mode::predec,
                                          mode::predec7, mode::disp, mode::index, mode::absw, mode::absl>;

// Calls f.template operator()<N>() for N = 0 .. Count-1.
template <int Count, typename F>
void for_each_index(F&& f)
{
    [&]<int... N>(std::integer_sequence<int, N...>)
    {
        (f.template operator()<N>(), ...);
    }
    (std::make_integer_sequence<int, Count>());
}

// op_<mnemonic>_<size>_<parts...>, the names the records carry.
inline std::string op_name(const char* mnemonic, int bytes, std::initializer_list<const char*> parts)
{
    std::string name = std::string("op_") + mnemonic + "_" + size_letter(bytes);
    for (const char* p : parts) name += std::string("_") + p;
    return name;
}
