/*
 * Builds maps of the initial and final memory bytes from a vector's JSON and answers the
 * departures' questions about it. These cover registers, instruction words, and the address and
 * value that the opcode's effective address names, decoded from its mode and register fields.
 * Registers, the SR and the cycle count are read directly from the JSON, which is held by
 * reference, so the vector must outlive the object.
 */
#include "vector_state.h"

namespace {

// Addresses are masked both when stored and when looked up, so an address above 24 bits finds the
// byte at its low 24 bits.
constexpr uint32_t address_mask = 0xFFFFFF;

uint32_t sign_extend_8(uint32_t v)
{
    return uint32_t(int32_t(int8_t(v)));
}

uint32_t sign_extend_16(uint32_t v)
{
    return uint32_t(int32_t(int16_t(v)));
}

uint32_t size_mask(uint32_t size)
{
    // A size of 4 is special-cased because shifting a 32-bit 1 by 32 is undefined; size 2 gives
    // 0xFFFF.
    return size == 4 ? 0xFFFFFFFF : (1u << (8 * size)) - 1;
}

}  // namespace

vector_state::vector_state(const nlohmann::json& vector) : vector(vector), initial(vector["initial"])
{
    for (const auto& entry : initial["ram"]) memory[uint32_t(entry[0]) & address_mask] = uint8_t(entry[1]);
    for (const auto& entry : vector["final"]["ram"])
        final_memory[uint32_t(entry[0]) & address_mask] = uint8_t(entry[1]);
}

uint32_t vector_state::pc() const
{
    return initial["pc"];
}

uint32_t vector_state::word(int n) const
{
    // Words 0 and 1 come from the prefetch, and word 2 is read from memory at pc + 4.
    if (n < 2) return initial["prefetch"][n];
    return read(pc() + 2 * uint32_t(n), 2);
}

uint32_t vector_state::reg(uint32_t n) const
{
    static const char* const keys[15] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7",
                                         "a0", "a1", "a2", "a3", "a4", "a5", "a6"};
    // A7 is the SSP when the S bit (0x2000) is set, and the USP otherwise.
    if (n == 15) return initial[(sr() & 0x2000) ? "ssp" : "usp"];
    return initial[keys[n]];
}

uint32_t vector_state::sr() const
{
    return initial["sr"];
}

namespace {

uint32_t byte_in(const std::map<uint32_t, uint8_t>& memory, uint32_t address)
{
    const auto found = memory.find(address & address_mask);
    return found == memory.end() ? 0 : found->second;
}

}  // namespace

uint32_t vector_state::byte(uint32_t address) const
{
    return byte_in(memory, address);
}

uint32_t vector_state::final_byte(uint32_t address) const
{
    return byte_in(final_memory, address);
}

uint32_t vector_state::read(uint32_t address, uint32_t size) const
{
    uint32_t value = 0;
    // Bytes are read big-endian, and unlisted bytes read as 0.
    for (uint32_t i = 0; i < size; ++i) value = value << 8 | byte(address + i);
    return value;
}

uint32_t vector_state::index_address(uint32_t base, uint32_t extension) const
{
    // Bits 15-12 pick the index register, D0-D7 then A0-A7. With bit 11 clear, only the
    // sign-extended low word is used, and the low byte is the displacement.
    uint32_t index = reg(extension >> 12);
    if (!(extension & 0x800)) index = sign_extend_16(index);
    return base + index + sign_extend_8(extension);
}

uint32_t vector_state::operand_address(uint32_t size) const
{
    // (d16,PC) and (d8,PC,Xn) are (d16,An) and (d8,An,Xn) on the address of the extension word.
    uint32_t mode = mode_field();
    uint32_t base = reg(8 + reg_field());
    // Mode 7 register 2 becomes mode 5, and register 3 becomes mode 6.
    if (mode == 7 && (reg_field() == 2 || reg_field() == 3)) {
        mode = reg_field() == 2 ? 5 : 6;
        base = pc() + 2;
    }
    uint32_t address = base;
    switch (mode) {
        case 4:  // a byte through -(A7) keeps A7 even
            // With A7 = 0x1000, a byte gives 0xFFE; with A3 = 0x1000, it gives 0xFFF.
            address = base - (size == 1 && reg_field() == 7 ? 2 : size);
            break;
        case 5:
            address = base + sign_extend_16(word(1));
            break;
        case 6:
            address = index_address(base, word(1));
            break;
        case 7:  // (xxx).W, (xxx).L
            // A word of 0x8000 extends to 0xFFFF8000, which the mask below turns into 0xFF8000.
            address = reg_field() == 0 ? sign_extend_16(word(1)) : word(1) << 16 | word(2);
            break;
    }
    return address & address_mask;
}

uint32_t vector_state::operand(uint32_t size) const
{
    // Modes 0 and 1 are Dn and An, so 8 * mode + register indexes reg directly.
    if (mode_field() < 2) return reg(8 * mode_field() + reg_field()) & size_mask(size);
    // A byte immediate takes the low byte of word 1, so 0x12AB gives 0xAB.
    if (mode_field() == 7 && reg_field() == 4)
        return (size == 4 ? word(1) << 16 | word(2) : word(1)) & size_mask(size);
    return read(operand_address(size), size);
}

uint32_t vector_state::length_in_words() const
{
    switch (mode_field()) {
        case 5:
        case 6:
            return 2;
        case 7:
            // Only (xxx).L takes two extension words; every other mode 7 form, the immediate
            // included, counts one.
            return reg_field() == 1 ? 3 : 2;
        default:
            return 1;
    }
}

uint32_t vector_state::final_sr() const
{
    return vector["final"]["sr"];
}

uint32_t vector_state::final_ssp() const
{
    return vector["final"]["ssp"];
}

int vector_state::chip_cycles() const
{
    return vector["length"];
}
