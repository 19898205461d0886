// The fields of the machine state file "STATE", block by block, in the order and width the file holds
// them. One list serves saving, checking and loading (state_walkers.h), so they cannot disagree.
// Not in the file: the ROMs, the decoded sound, the hoppers, the cashbox, the lamps' on accumulators
// and drive voltages, the reels' opto windows and steps per turn, and the CPU's pointers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "system6.h"

namespace state {

// The enumerators are both indexes into block_size and the order in which MachineFields walks the
// file, so inserting or reordering one shifts every later block and changes the file's layout.
enum Block {
    lamps_block,
    coin_mechs_block,
    alpha_block,
    ppi_block,
    main_block,
    meters_block,
    reels_block,
    duart1_block,
    duart2_block,
    segments_block,
    tubes_block,
    sound_block,
    trailer_block,
    // Not a block: it sizes block_size and ends the walk in MachineFields, and BlockFields does
    // nothing for it.
    block_count
};

// Bytes of each block, and of the whole file.
constexpr size_t block_size[block_count] = {14369, 8 * 106, 40,    20,  16868, 78, 952,
                                            386,   386,     14368, 296, 143,   11};
// The sum of block_size: 14369 + 848 + 40 + 20 + 16868 + 78 + 952 + 386 + 386 + 14368 + 296 + 143
// + 11 = 48765, so resizing any block means changing this too.
constexpr size_t file_size = 48765;

// The walker W decides what each Field call does, whether that is saving, checking or loading. An
// item's fields are interleaved, so the file holds all of item 0, then all of item 1, and so on,
// rather than each array whole.
template <class W>
void StrobeMatrixFields(W& w, StrobeMatrix& m)
{
    for (int i = 0; i < StrobeMatrix::items; ++i) {
        w.Field(m.on[i]);
        w.Field(m.bright[i]);
        w.Field(m.level[i]);
        w.Field(m.last_level[i]);
        // A rise count less a fall count; a lit segment's brightness is computed from it.
        w.Bounded(m.fade_level[i], -StrobeMatrix::max_level, StrobeMatrix::max_level);
        // The order of this braced list of arrays is the order in the file, so reordering it
        // changes the layout.
        for (int32_t* field : {m.peak_on, m.off_acc, m.last_on, m.reserved_a, m.rise_step, m.fall_step,
                               m.fall_time, m.rise_time, m.reserved_b, m.reserved_c})
            w.Field(field[i]);
        w.Field(m.floor[i]);
    }
    for (int c = 0; c < StrobeMatrix::columns; ++c) {
        w.Field(m.activity[c]);
        w.Field(m.active[c]);
        w.Field(m.data[c]);
        w.Field(m.prev_data[c]);
    }
    // Index takes the count of valid values, so column and clock_column must lie in 0 to columns -
    // 1.
    w.Index(m.column, StrobeMatrix::columns);
    w.Index(m.clock_column, StrobeMatrix::columns);
    // Scalars with different names are gathered as pointers so that one loop writes them in this
    // fixed order.
    for (uint32_t* field : {&m.last_change, &m.change_time, &m.reserved_d, &m.period, &m.last_active_period,
                            &m.elapsed, &m.change_seen})
        w.Field(*field);
    w.Field(m.reserved_e);
    w.Field(m.brightness);
}

template <class W>
void CoinMechFields(W& w, CoinMech& m)
{
    w.Field(m.pulse_timer);
    w.Field(m.dead_timer);
    w.Field(m.comm_style);
    w.Field(m.comm_invert);
    w.Field(m.accept_cycles);
    w.Field(m.edc_enable);
    for (int s = 0; s < CoinMech::slots; ++s) {
        w.Field(m.lockout_bit[s]);
        w.Field(m.lockout_invert[s]);
        w.Field(m.coin_code[s]);
        w.Field(m.coin_enable[s]);
    }
    w.Field(m.lockout);
    // Of this mechanism's fields, only last_slot is checked as a slot index.
    w.Index(m.last_slot, CoinMech::slots);
    w.Field(m.reserved);
    for (uint32_t& count : m.totals.count) w.Field(count);
    w.Field(m.totals.token_total);
    w.Field(m.totals.cash_total);
    w.Field(m.totals.grand_total);
}

template <class W>
void AlphaFields(W& w, AlphaDisplay& a)
{
    // Each stored character is checked against these 64 codes.
    constexpr int glyphs = 64;  // character codes are six bits
    w.Field(a.last_clock);
    w.Index(a.last_position, AlphaDisplay::positions);
    w.Field(a.bit_count);
    w.Field(a.shift);
    w.Field(a.last_byte);
    w.Index(a.cursor, AlphaDisplay::positions);
    w.Field(a.digit_count);
    w.Field(a.brightness);
    for (int i = 0; i < AlphaDisplay::positions; ++i) {
        w.Index(a.chars[i], glyphs);
        w.Field(a.dot_comma[i]);
    }
}

template <class W>
void PpiFields(W& w, Ppi8255& p)
{
    // Seventeen byte fields, which together with the three flags below fill the 20 bytes that
    // block_size gives this block.
    for (uint8_t* field :
         {&p.mode_a, &p.mode_b, &p.dir_a, &p.out_a, &p.dir_b, &p.out_b, &p.dir_c, &p.out_c, &p.pins_a,
          &p.pins_b, &p.pins_c, &p.in_a, &p.in_b, &p.in_c, &p.changed_a, &p.changed_b, &p.changed_c})
        w.Field(*field);
    w.Flag(p.written_a);
    w.Flag(p.written_b);
    w.Flag(p.written_c);
}

// Switches, RAM and the CPU.
template <class W>
void MainFields(W& w, SYSTEM6& m)
{
    // Switches come first, then all 16 KB of RAM, which is 16384 of the block's 16868 bytes; the
    // switches and the CPU words take the remaining 484.
    for (uint8_t& sw : m.switches) w.Flag(sw);
    for (uint8_t& byte : m.ram) w.Field(byte);
    // CPU state goes through the walker's own CpuWords call, which takes the whole machine rather
    // than a single field.
    w.CpuWords(m);
}

template <class W>
void MeterFields(W& w, MeterBank& bank)
{
    // Each meter's seven fields are written in turn, meter by meter.
    for (MeterBank::Meter& m : bank.meter) {
        w.Field(m.drive);
        w.Field(m.enable);
        w.Field(m.prev_drive);
        w.Field(m.on_time);
        w.Field(m.pulse);
        w.Field(m.count);
        w.Field(m.spare);
    }
}

template <class W>
void ReelFields(W& w, ReelBank& r)
{
    constexpr int patterns = 16;    // four coils
    constexpr int positions = 256;  // steps per turn are at most 255
    // reserved_grid is indexed [k][j] but step_table [j][k], so row j of the file pairs column j
    // of one with row j of the other.
    for (int j = 0; j < 8; ++j) {
        for (int k = 0; k < 16; ++k) {
            w.Field(r.reserved_grid[k][j]);
            w.Field(r.step_table[j][k]);
        }
        // The pattern history keeps one entry per row and reel, each checked against the 16 coil
        // patterns.
        for (int reel = 0; reel < ReelBank::reels; ++reel) w.Index(r.pattern_history[j][reel], patterns);
    }
    for (int i = 0; i < ReelBank::reels; ++i) {
        for (int16_t* field : {r.reserved_a, r.reserved_b, r.reserved_c, r.reserved_d, r.reserved_e,
                               r.reached_zero, r.reserved_f, r.reserved_g, r.reserved_h, r.direction,
                               r.step_count, r.prev_step_count, r.stalled})
            w.Field(field[i]);
        // Both positions must be below 256.
        w.Index(r.position[i], positions);
        w.Index(r.position_out[i], positions);
        w.Field(r.reserved_i[i]);
        w.Field(r.opto[i]);
        w.Index(r.pattern[i], patterns);
        w.Field(r.interval[i]);
        w.Field(r.prev_interval[i]);
        w.Field(r.since_step[i]);
    }
}

template <class W>
void DuartFields(W& w, Duart68681& d)
{
    constexpr int log_end = Duart68681::tx_log_size + 1;  // the position may stand just past the log
    // Twelve mode, status, clock-select and command bytes, for channel A and then channel B.
    for (uint8_t* field : {&d.mr1a, &d.mr1b, &d.sra, &d.srb, &d.mr2a, &d.mr2b, &d.ipcr, &d.opcr, &d.csra,
                           &d.csrb, &d.cra, &d.crb})
        w.Field(*field);
    w.Field(d.prescaler);
    w.Flag(d.reserved1);
    w.Field(d.last_ticks);
    for (uint8_t* flag : {&d.rx_enabled_a, &d.rx_enabled_b, &d.tx_enabled_a, &d.tx_enabled_b}) w.Flag(*flag);
    for (uint8_t* field : {&d.acr, &d.ctur, &d.ctlr, &d.isr, &d.imr, &d.ivr, &d.ip, &d.op_pins, &d.op,
                           &d.thra, &d.thrb, &d.rhra, &d.rhrb, &d.op_changed})
        w.Field(*field);
    w.Field(d.counter);
    // Entry 60 of each transmit log is stored here, apart from entries 0 to 59, which the loop
    // below writes; spare entry 40 is handled the same way further on.
    w.Field(d.tx_log_a[60]);
    w.Field(d.tx_log_b[60]);
    w.Flag(d.tx_empty_a);
    w.Flag(d.tx_empty_b);
    w.Index(d.mr_pointer_a, 2);
    w.Index(d.mr_pointer_b, 2);
    w.Flag(d.counter_started);
    for (uint8_t& flag : d.reserved2) w.Flag(flag);
    w.Field(d.tx_flag_a);
    w.Field(d.tx_flag_b);
    w.Field(d.tx_delay_a);
    w.Field(d.tx_delay_b);
    // The reserved3 bytes sit between the two log positions, so the A and B fields are not
    // adjacent in the file.
    w.Index(d.tx_log_pos_a, log_end);
    for (uint8_t& byte : d.reserved3) w.Field(byte);
    w.Index(d.tx_log_pos_b, log_end);
    for (uint8_t& byte : d.reserved4) w.Field(byte);
    w.Field(d.spare_a[40]);
    w.Field(d.spare_b[40]);
    // Interleaved by index: for each k, transmit A, receive A, transmit B and then receive B.
    for (int k = 0; k < 60; ++k) {
        w.Field(d.tx_log_a[k]);
        w.Field(d.rx_area_a[k]);
        w.Field(d.tx_log_b[k]);
        w.Field(d.rx_area_b[k]);
    }
    // Here spare_b comes before spare_a, the reverse of the order used for entry 40 above.
    for (int k = 0; k < 40; ++k) {
        w.Field(d.spare_b[k]);
        w.Field(d.spare_a[k]);
    }
}

template <class W>
void TubeFields(W& w, PayoutTubes& tubes)
{
    // The file order differs from the export list's order, for example lo_indicator falls between
    // lo_switch and lo_invert; this order is the one the file holds.
    for (PayoutTubes::Tube& t : tubes.tube) {
        w.Field(t.solenoid);
        w.Field(t.enable);
        w.Field(t.prev_solenoid);
        w.Field(t.counter_in);
        w.Field(t.counter_out);
        w.Field(t.port_index);
        w.Field(t.coin);
        w.Field(t.level);
        w.Field(t.lo_enable);
        w.Field(t.lo_switch);
        w.Field(t.lo_indicator);
        w.Field(t.lo_invert);
        w.Field(t.lo_level);
        w.Field(t.hi_enable);
        w.Field(t.hi_switch);
        w.Field(t.hi_level);
        w.Field(t.hi_indicator);
        w.Field(t.hi_invert);
        w.Field(t.full_level);
    }
}

template <class W>
void SoundFields(W& w, SoundChip& s)
{
    // A channel's position may equal slot_samples_max, one past its last sample, so the bound adds
    // 1.
    constexpr int64_t position_end = int64_t(SoundChip::slot_samples_max) + 1;
    for (int c = 0; c < SoundChip::channel_count; ++c) {
        // Each spare field follows the field it is named after, channel by channel.
        SoundChip::ChannelSpare& spare = s.channel_spare[c];
        w.Field(s.playing[c]);
        w.Field(spare.after_playing);
        w.Index(s.position[c], position_end);
        w.Field(spare.after_position);
        w.Field(s.stopped[c]);
        w.Field(spare.after_stopped);
        w.Index(s.slot[c], SoundChip::slot_count_max);
        w.Field(spare.after_slot);
    }
    w.Index(s.bank, SoundChip::bank_count);
    w.Field(s.ready);
    w.Field(s.busy);
    // The latched slot is checked against the same slot_count_max as each channel's slot.
    w.Index(s.latched, SoundChip::slot_count_max);
}

template <class W>
void TrailerFields(W& w, SYSTEM6& m)
{
    // The last block; it comes after the sound block in the file.
    w.Field(m.status_led);
    w.Field(m.control_bit8);
    w.Field(m.brightness_gate_seen);
    w.Field(m.feed_accumulator);
    w.Field(m.tick_remainder);
}

template <class W>
void BlockFields(W& w, SYSTEM6& m, Block block)
{
    // The switch has no default, so a new Block without a case can draw the compiler's
    // unhandled-enumerator warning.
    switch (block) {
        case lamps_block:
            StrobeMatrixFields(w, m.lamps);
            // brightness_gate is stored only with the lamps, which makes this block one byte
            // longer than the segments block (14369 against 14368).
            w.Field(m.lamps.brightness_gate);
            break;
        case coin_mechs_block:
            for (CoinMech& mech : m.coin_mechs) CoinMechFields(w, mech);
            break;
        case alpha_block:
            AlphaFields(w, m.alpha);
            break;
        case ppi_block:
            PpiFields(w, m.ppi);
            break;
        case main_block:
            MainFields(w, m);
            break;
        case meters_block:
            MeterFields(w, m.meters);
            break;
        case reels_block:
            ReelFields(w, m.reels);
            break;
        case duart1_block:
            DuartFields(w, m.duart1);
            break;
        case duart2_block:
            DuartFields(w, m.duart2);
            break;
        case segments_block:
            StrobeMatrixFields(w, m.segments);
            break;
        case tubes_block:
            TubeFields(w, m.tubes);
            break;
        case sound_block:
            SoundFields(w, m.sound);
            break;
        case trailer_block:
            TrailerFields(w, m);
            break;
        case block_count:
            break;
    }
}

template <class W>
void MachineFields(W& w, SYSTEM6& m)
{
    // The blocks are walked in enum order, which is the file's order; BlockFields also lets a
    // caller walk a single block.
    for (int block = 0; block < block_count; ++block) BlockFields(w, m, Block(block));
}

}  // namespace state
