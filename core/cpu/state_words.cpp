// The 57 words of the core that a saved machine state carries.
#include <algorithm>
#include <array>
#include <cstddef>

#include "cpu_tables.h"
#include "mc68000.h"

namespace {

using slots = std::array<uint32_t*, mc68000::state_word_count>;

// The state words in saved order. The signed cycle words are stored as their unsigned twins.
slots state_slots(mc68000& c)
{
    auto u = [](int32_t& field) { return reinterpret_cast<uint32_t*>(&field); };
    slots s{};
    std::size_t n = 0;
    for (uint32_t& r : c.reg_da) s[n++] = &r;
    for (int i = 0; i < 6; ++i) s[n++] = &c.sp_bank[i];
    for (uint32_t* w :
         {&c.cpu_type,     &c.reg_ppc,   &c.reg_pc,     &c.reg_vbr,    &c.reg_sfc,       &c.reg_dfc,
          &c.reg_cacr,     &c.reg_caar,  &c.reg_ir,     &c.flag_t1,    &c.flag_t0,       &c.flag_s,
          &c.flag_m,       &c.flag_x,    &c.flag_n,     &c.flag_not_z, &c.flag_v,        &c.flag_c,
          &c.int_mask,     &c.int_level, &c.int_cycles, &c.stopped,    &c.prefetch_addr, &c.prefetch_data,
          &c.address_mask, &c.sr_mask})
        s[n++] = w;
    for (uint32_t* w : {u(c.cyc_bcc_b_not_taken), u(c.cyc_bcc_w_not_taken), u(c.cyc_dbcc_not_expired),
                        u(c.cyc_dbcc_expired), u(c.cyc_scc_true), u(c.cyc_movem_w), u(c.cyc_movem_l),
                        u(c.cyc_shift), u(c.cyc_reset)})
        s[n++] = w;
    return s;
}

}  // namespace

void mc68000::save_state_words(uint32_t words[state_word_count]) const
{
    slots s = state_slots(const_cast<mc68000&>(*this));
    for (int i = 0; i < state_word_count; ++i) words[i] = *s[i];
}

void mc68000::restore_state_words(const uint32_t words[state_word_count])
{
    slots s = state_slots(*this);
    for (int i = 0; i < state_word_count; ++i) *s[i] = words[i];

    // A state file is outside input: keep every word that indexes a table or steers the run
    // state within its legal bits, and take the model's own masks and cycle words.
    apply_model_words();
    reg_ir &= 0xFFFF;
    flag_t1 &= 0x8000 & sr_mask;
    flag_t0 &= 0x4000 & sr_mask;
    flag_s &= 4;
    flag_m &= (sr_mask >> 11) & 2;
    int_mask &= 0x700;
    int_level &= 0x700;
    stopped &= 3;
    // A state is saved between execute calls, so the interrupt cycles it still owes are those of
    // interrupts taken while stopped: at most one per level. Any larger count would wrap the next
    // call's budget into one of billions of cycles.
    const uint32_t dearest = *std::max_element(cyc_exception, cyc_exception + 256);
    int_cycles = std::min(int_cycles, 7 * dearest);
}
