// Formatters of the data, address, register-list and control-register moves.
#include "m68k_dasm.h"

namespace {

// "D0-D3/D5/A0-A6": runs of consecutive registers of one kind joined by "/". Bit 0 is D0, bit 15 A7.
std::string register_list(uint32_t mask)
{
    // Example: mask 0x802F has bits 0-3, 5 and 15 set and yields D0-D3/D5/A7. A mask of 0 yields
    // an empty string.
    std::string text;
    for (int kind = 0; kind < 2; kind++) {
        char letter = kind == 0 ? 'D' : 'A';
        for (int reg = 0; reg < 8; reg++) {
            if (!(mask & (1u << (kind * 8 + reg)))) continue;
            int last = reg;
            while (last < 7 && (mask & (1u << (kind * 8 + last + 1)))) last++;
            if (!text.empty()) text += "/";
            text += dasm_format("%c%d", letter, reg);
            if (last > reg) text += dasm_format("-%c%d", letter, last);
            // Jumping to the run's end lets the loop's increment resume after it.
            reg = last;
        }
    }
    return text;
}

// The -(An) form of MOVEM holds its mask the other way round: bit 15 is D0, bit 0 A7.
uint32_t reversed_mask(uint32_t mask)
{
    // Example: 0x8000 becomes 0x0001, so bit 15 of the -(An) mask is listed as D0.
    uint32_t reversed = 0;
    for (int bit = 0; bit < 16; bit++)
        if (mask & (1u << bit)) reversed |= 1u << (15 - bit);
    return reversed;
}

// One MOVEC control register: its 12-bit number, its name, and the models tag printed after the
// line.
struct control_register {
    uint32_t number;
    const char* name;
    const char* models;
};

constexpr control_register control_registers[] = {
    {0x000, "SFC", "1+"},  {0x001, "DFC", "1+"},   {0x002, "CACR", "2+"},  {0x003, "TC", "4+"},
    {0x004, "ITT0", "4+"}, {0x005, "ITT1", "4+"},  {0x006, "DTT0", "4+"},  {0x007, "DTT1", "4+"},
    {0x800, "USP", "1+"},  {0x801, "VBR", "1+"},   {0x802, "CAAR", "2,3"}, {0x803, "MSP", "2+"},
    {0x804, "ISP", "2+"},  {0x805, "MMUSR", "4+"}, {0x806, "URP", "4+"},   {0x807, "SRP", "4+"},
};

}  // namespace

void m68k_dasm::move_ea_ea(const char* mnemonic, int size)
{
    std::string source = ea(size);
    // The destination mode is opcode bits 8-6, shifted above rx() to form a mode-and-register
    // value. Example: mode 5 with rx() 2 gives 0x2A. The source ea is read first, since its words
    // precede the destination's.
    uint32_t destination_mode_reg = (((dasm_opcode >> 6) & 7) << 3) | rx();
    std::string destination = dasm_ea_text(destination_mode_reg, size);
    emit(mnemonic, source + ", " + destination);
}

void m68k_dasm::dasm_move_b_ea_ea()
{
    move_ea_ea("move.b", DASM_BYTE);
}
void m68k_dasm::dasm_move_w_ea_ea()
{
    move_ea_ea("move.w", DASM_WORD);
}
void m68k_dasm::dasm_move_l_ea_ea()
{
    move_ea_ea("move.l", DASM_LONG);
}
void m68k_dasm::dasm_movea_w_ea_an()
{
    ea_to_an("movea.w", DASM_WORD);
}
void m68k_dasm::dasm_movea_l_ea_an()
{
    ea_to_an("movea.l", DASM_LONG);
}
void m68k_dasm::dasm_move_ea_ccr()
{
    // The CCR source is sized as a byte, while the SR moves use a word.
    emit("move", ea(DASM_BYTE) + ", CCR");
}

void m68k_dasm::dasm_move_ccr_ea()
{
    if (lacks(DASM_MASK_010_UP)) return;
    emit("move", dasm_format("CCR, %s", ea(DASM_BYTE).c_str()), "; (1+)");
}

void m68k_dasm::dasm_move_ea_sr()
{
    emit("move", ea(DASM_WORD) + ", SR");
}
void m68k_dasm::dasm_move_sr_ea()
{
    emit("move", dasm_format("SR, %s", ea(DASM_WORD).c_str()));
}
void m68k_dasm::dasm_move_an_usp()
{
    emit("move", dasm_format("A%u, USP", ry()));
}
void m68k_dasm::dasm_move_usp_an()
{
    emit("move", dasm_format("USP, A%u", ry()));
}
void m68k_dasm::dasm_moveq()
{
    // The data is the opcode's low byte, shown signed through dasm_signed_hex8.
    emit("moveq", dasm_format("#%s, D%u", dasm_signed_hex8(dasm_opcode).c_str(), rx()));
}

void m68k_dasm::dasm_movec()
{
    if (lacks(DASM_MASK_010_UP)) return;
    uint16_t extension = read_word();
    // Extension bit 15 picks the register kind, bits 14-12 its number, and bits 11-0 the control
    // register.
    char kind = (extension & 0x8000) ? 'A' : 'D';
    uint32_t reg = (extension >> 12) & 7;
    uint32_t number = extension & 0xFFF;
    // An unknown number keeps this hex text and the '?' models tag.
    std::string name = dasm_signed_hex16(number);
    const char* models = "?";
    // The numbers in the table are distinct, so at most one entry matches even though the loop
    // does not break.
    for (const control_register& entry : control_registers) {
        if (entry.number == number) {
            name = entry.name;
            models = entry.models;
        }
    }
    // When opcode bit 0 is set, the general register is the source and is printed first.
    if (dasm_opcode & 1)
        line("movec %c%u, %s; (%s)", kind, reg, name.c_str(), models);
    else
        line("movec %s, %c%u; (%s)", name.c_str(), kind, reg, models);
}

void m68k_dasm::movem_list_ea(const char* mnemonic, int size, bool predec)
{
    // The mask word is read before ea, since it comes right after the opcode.
    uint16_t mask = read_word();
    std::string destination = ea(size);
    // Only the predecrement form reverses the mask before listing it.
    emit(mnemonic, register_list(predec ? reversed_mask(mask) : mask) + ", " + destination);
}

void m68k_dasm::movem_ea_list(const char* mnemonic, int size)
{
    uint16_t mask = read_word();
    std::string source = ea(size);
    emit(mnemonic, source + ", " + register_list(mask));
}

void m68k_dasm::dasm_movem_w_list_predec()
{
    movem_list_ea("movem.w", DASM_WORD, true);
}
void m68k_dasm::dasm_movem_l_list_predec()
{
    movem_list_ea("movem.l", DASM_LONG, true);
}
void m68k_dasm::dasm_movem_w_list_ea()
{
    movem_list_ea("movem.w", DASM_WORD, false);
}
void m68k_dasm::dasm_movem_l_list_ea()
{
    movem_list_ea("movem.l", DASM_LONG, false);
}
void m68k_dasm::dasm_movem_w_ea_list()
{
    movem_ea_list("movem.w", DASM_WORD);
}
void m68k_dasm::dasm_movem_l_ea_list()
{
    movem_ea_list("movem.l", DASM_LONG);
}

void m68k_dasm::movep(const char* mnemonic, bool to_memory)
{
    // The displacement is printed as unsigned hex, not sign-extended.
    uint16_t displacement = read_word();
    if (to_memory)
        emit(mnemonic, dasm_format("D%u, ($%x,A%u)", rx(), displacement, ry()));
    else
        emit(mnemonic, dasm_format("($%x,A%u), D%u", displacement, ry(), rx()));
}

void m68k_dasm::dasm_movep_w_disp_dn()
{
    movep("movep.w", false);
}
void m68k_dasm::dasm_movep_l_disp_dn()
{
    movep("movep.l", false);
}
void m68k_dasm::dasm_movep_w_dn_disp()
{
    movep("movep.w", true);
}
void m68k_dasm::dasm_movep_l_dn_disp()
{
    movep("movep.l", true);
}

// Extension bit 11 set moves the register to memory in the destination space.
void m68k_dasm::moves(const char* mnemonic, int size)
{
    if (lacks(DASM_MASK_010_UP)) return;
    uint16_t extension = read_word();
    std::string operand = ea(size);
    // Extension bit 15 picks A or D, and bits 14-12 give the register number.
    std::string reg = dasm_format("%c%u", (extension & 0x8000) ? 'A' : 'D', (extension >> 12) & 7u);
    if (extension & 0x800)
        emit(mnemonic, reg + ", " + operand, "; (1+)");
    else
        emit(mnemonic, operand + ", " + reg, "; (1+)");
}

void m68k_dasm::dasm_moves_b()
{
    moves("moves.b", DASM_BYTE);
}
void m68k_dasm::dasm_moves_w()
{
    moves("moves.w", DASM_WORD);
}
void m68k_dasm::dasm_moves_l()
{
    moves("moves.l", DASM_LONG);
}

void m68k_dasm::dasm_move16_postinc_postinc()
{
    if (lacks(DASM_MASK_040)) return;
    uint16_t extension = read_word();
    // The source register is ry(), and the destination comes from extension bits 14-12.
    line("move16  (A%u)+, (A%u)+; (4)", ry(), (extension >> 12) & 7u);
}

// The forms with an absolute address: (Ay)+ or (Ay) on one side, the long address on the other.
void m68k_dasm::move16_absolute(bool address_first, bool postinc)
{
    if (lacks(DASM_MASK_040)) return;
    // The long address is read before the register text is built. postinc chooses the (A%u)+ form
    // over (A%u).
    uint32_t address = read_long();
    std::string reg = dasm_format(postinc ? "(A%u)+" : "(A%u)", ry());
    if (address_first)
        line("move16  #$%x, %s; (4)", address, reg.c_str());
    else
        line("move16  %s, #$%x; (4)", reg.c_str(), address);
}

void m68k_dasm::dasm_move16_postinc_abs()
{
    move16_absolute(false, true);
}
void m68k_dasm::dasm_move16_abs_postinc()
{
    move16_absolute(true, true);
}
void m68k_dasm::dasm_move16_ind_abs()
{
    move16_absolute(false, false);
}
void m68k_dasm::dasm_move16_abs_ind()
{
    move16_absolute(true, false);
}

void m68k_dasm::dasm_lea_ea_an()
{
    ea_to_an("lea", DASM_LONG);
}
void m68k_dasm::dasm_pea_ea()
{
    one_ea("pea", DASM_LONG);
}
void m68k_dasm::dasm_exg_dn_dn()
{
    emit("exg", dasm_format("D%u, D%u", rx(), ry()));
}
void m68k_dasm::dasm_exg_an_an()
{
    emit("exg", dasm_format("A%u, A%u", rx(), ry()));
}
void m68k_dasm::dasm_exg_dn_an()
{
    emit("exg", dasm_format("D%u, A%u", rx(), ry()));
}
void m68k_dasm::dasm_swap_dn()
{
    emit("swap", dasm_format("D%u", ry()));
}
void m68k_dasm::dasm_ext_w_dn()
{
    emit("ext.w", dasm_format("D%u", ry()));
}
void m68k_dasm::dasm_ext_l_dn()
{
    emit("ext.l", dasm_format("D%u", ry()));
}

void m68k_dasm::dasm_extb_l_dn()
{
    if (lacks(DASM_MASK_020_UP)) return;
    // Gated on the same model mask as the other (2+) forms.
    emit("extb.l", dasm_format("D%u", ry()), "; (2+)");
}
