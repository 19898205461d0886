/*
 * Tests the 68681 dual UART model through register reads and writes by number and through Clock.
 * ReferenceCounterTick restates the counter/timer rule one tick at a time. Randomized trials
 * compare it with Clock's many-tick advance and with TicksToCounterReady's prediction. Other tests
 * cover the mode register pointer, the output port set and reset commands, the receiver and
 * transmitter status bits, the transmit log and the reset values. Each test starts from FreshDuart
 * and copies the device where two paths must give equal results.
 */
#include <gtest/gtest.h>

#include <random>

#include "duart.h"

namespace {

Duart68681 FreshDuart()
{
    Duart68681 d;
    d.Reset();
    return d;
}

// The counter/timer rule tick by tick, as the device's closed form must reproduce it.
void ReferenceCounterTick(Duart68681& d)
{
    // ACR bit 4 selects the divide-by-16 prescaler: it counts 0..15, and the counter drops each
    // time it passes 15, once per 16 ticks from 0, but on the first tick from 15.
    if (d.acr & 0x10) {
        if (++d.prescaler > 15) {
            d.prescaler = 0;
            --d.counter;
        }
    } else {
        --d.counter;
    }
    // A tick without a decrement still checks for zero, so a prescaled counter left at 0 reloads
    // at once. Unprescaled, 0 first wraps to 0xFFFF and is not reloaded.
    if (d.counter == 0) {
        d.counter = uint16_t(d.ctur * 256 + d.ctlr);
        d.isr |= Duart68681::isr_counter_ready;
    }
}

TEST(Duart, CommandOneResetsTheModePointer)
{
    Duart68681 d = FreshDuart();
    d.Write(0, 0x11);  // MR1A, pointer moves on
    d.Write(0, 0x22);  // MR2A
    // After the MR2A write the pointer stays on MR2A, so the read returns 0x22.
    EXPECT_EQ(d.Read(0), 0x22);
    d.Write(2, 0x10);  // command 1
    // Command 1 points back at MR1A, and this read moves the pointer on to MR2A.
    EXPECT_EQ(d.Read(0), 0x11);
    EXPECT_EQ(d.Read(0), 0x22);
}

TEST(Duart, PrescaledTimerReachesZeroOnThe32ndTick)
{
    Duart68681 d = FreshDuart();
    d.Write(4, 0x70);  // timer, crystal divided by 16
    d.Write(6, 0);
    // The preset CTUR:CTLR is 0x0002.
    d.Write(7, 2);
    d.Read(14);  // start
    // Each decrement takes 16 prescaled ticks, so reaching 0 from 2 takes 32; after 31 ticks the
    // counter is still 1.
    for (int tick = 1; tick < 32; ++tick) d.Clock(1);
    EXPECT_EQ(d.isr & Duart68681::isr_counter_ready, 0);
    EXPECT_EQ(d.counter, 1);
    d.Clock(1);
    EXPECT_EQ(d.isr & Duart68681::isr_counter_ready, Duart68681::isr_counter_ready);
    EXPECT_EQ(d.counter, 2);
    d.Read(15);  // stop: acknowledges
    EXPECT_EQ(d.isr & Duart68681::isr_counter_ready, 0);
}

TEST(Duart, CounterTableOfModes)
{
    struct Row {
        uint8_t acr;
        uint16_t counter;
        uint32_t prescaler;
        uint32_t ticks;
        uint16_t counter_after;
        bool ready;
    };
    const Row rows[] = {
        {0x60, 5, 0, 1, 4, false},       // timer, crystal: one decrement per tick
        {0x60, 5, 0, 5, 7, true},        // reaches zero on the 5th tick, reloads the preset 7
        {0x70, 0, 0, 1, 7, true},        // zero when the prescaled timer starts: reloads on the first tick
        {0x70, 3, 15, 1, 2, false},      // prescaler at 15: the first tick decrements
        {0x30, 2, 0, 17, 1, false},      // counter mode with the prescaler
        {0x00, 5, 0, 100, 5, false},     // not running
        {0x60, 0, 0, 1, 0xFFFF, false},  // unprescaled from zero wraps
    };
    for (const Row& row : rows) {
        Duart68681 d = FreshDuart();
        d.acr = row.acr;
        // With CTUR 0 after reset, ctlr gives the reload value 7 seen in the rows.
        d.ctlr = 7;
        d.counter = row.counter;
        d.prescaler = row.prescaler;
        d.Clock(row.ticks);
        EXPECT_EQ(d.counter, row.counter_after) << "acr " << int(row.acr) << " ticks " << row.ticks;
        EXPECT_EQ((d.isr & Duart68681::isr_counter_ready) != 0, row.ready) << "acr " << int(row.acr);
    }
}

TEST(Duart, ClockOfManyTicksEqualsTickByTick)
{
    std::mt19937 random(7);
    const uint8_t modes[] = {0x30, 0x60, 0x70, 0x20, 0x10};
    for (int trial = 0; trial < 3000; ++trial) {
        Duart68681 fast = FreshDuart();
        fast.acr = modes[random() % 5];
        // CTUR is kept to 0..2, so the preset stays at most 551 and reloads happen within the tick
        // counts used.
        fast.ctur = random() % 3 == 0 ? 0 : uint8_t(random() % 3);
        fast.ctlr = uint8_t(random() % 40);
        fast.counter = uint16_t(random() % 3 == 0 ? random() % 4 : random() % 700);
        fast.prescaler = random() % 17;
        Duart68681 slow = fast;
        // One trial in three runs up to 20000 ticks, forcing many reloads and prescaler wraps; the
        // rest stay short.
        uint32_t ticks = random() % 3 == 0 ? random() % 20000 : random() % 200;
        fast.Clock(ticks);
        // The counter runs in counter mode (ACR bits 5 and 4 both set) or timer mode (bits 6 and 5
        // both set); 0x20 and 0x10 select neither, so the reference leaves them alone.
        bool runs = (slow.acr & 0x30) == 0x30 || (slow.acr & 0x60) == 0x60;
        for (uint32_t t = 0; runs && t < ticks; ++t) ReferenceCounterTick(slow);
        ASSERT_EQ(fast.counter, slow.counter) << "trial " << trial;
        ASSERT_EQ(fast.prescaler, slow.prescaler) << "trial " << trial;
        // The isr must match too, so Clock must raise counter-ready exactly when the tick-by-tick
        // rule does.
        ASSERT_EQ(fast.isr, slow.isr) << "trial " << trial;
    }
}

TEST(Duart, TicksToCounterReadyIsExact)
{
    const uint8_t modes[] = {0x60, 0x70};
    for (uint8_t acr : modes) {
        for (uint16_t start : {uint16_t(0), uint16_t(1), uint16_t(3)}) {
            for (uint32_t prescaler : {0u, 7u, 15u}) {
                Duart68681 d = FreshDuart();
                d.acr = acr;
                d.ctlr = 4;
                d.counter = start;
                d.prescaler = prescaler;
                // Predicted before ticking. For example, with ACR 0x70, start 3 and prescaler 15,
                // the first tick decrements to 2 and 32 more reach 0: 33 in all. With ACR 0x60 and
                // start 0, the wrap makes it 65536.
                uint32_t expected = d.TicksToCounterReady();
                uint32_t ticks = 0;
                while (!(d.isr & Duart68681::isr_counter_ready)) {
                    ReferenceCounterTick(d);
                    ++ticks;
                }
                EXPECT_EQ(ticks, expected) << int(acr) << " " << start << " " << prescaler;
            }
        }
    }
}

TEST(Duart, ManyCallsAtOnceEqualCallByCall)
{
    std::mt19937 random(3);
    for (int trial = 0; trial < 3000; ++trial) {
        Duart68681 together = FreshDuart();
        together.mr2a = random() % 2 ? 0x20 : 0;  // the transmitter disables itself once empty
        // Register 2 takes channel A's commands and register 10 channel B's; 0x04 enables the
        // transmitter.
        together.Write(2, 0x04);
        together.Write(10, random() % 2 ? 0x04 : 0x00);
        // One trial in four gives channel A a zero delay.
        together.tx_delay_a = uint8_t(random() % 4 == 0 ? 0 : random() % 101);
        together.tx_delay_b = uint8_t(random() % 101);
        if (random() % 2) together.Write(3, uint8_t(random()));
        if (random() % 2) together.Write(11, uint8_t(random()));
        Duart68681 one_by_one = together;
        uint32_t calls = random() % 3 == 0 ? random() % 400 : random() % 5;
        // One call covering many steps must leave the device equal, by its operator==, to as many
        // single calls.
        together.Clock(0, calls);
        for (uint32_t c = 0; c < calls; ++c) one_by_one.Clock(0);
        ASSERT_TRUE(together == one_by_one) << "trial " << trial << " calls " << calls;
    }
}

TEST(Duart, OutputPortCommandsReportTheirChanges)
{
    Duart68681 d = FreshDuart();
    // Register 14 sets output bits; the pins read inverted, so setting bit 0 drives pin 0 low
    // (0xFE).
    d.Write(14, 0x01);
    EXPECT_EQ(d.op_changed, 0x01);
    EXPECT_EQ(d.op_pins, 0xFE);
    d.Write(14, 0x01);  // already set
    EXPECT_EQ(d.op_changed, 0);
    // Register 15 resets bits; only bit 0 was set, so resetting 0x03 changes bit 0 alone, and op
    // returns to 0.
    d.Write(15, 0x03);
    EXPECT_EQ(d.op_changed, 0x01);
    EXPECT_EQ(d.op, 0);
    // Sets bit 7, leaving a change mark for the next write to clear.
    d.Write(14, 0x80);
    d.Write(5, 0);  // any other write clears the change marks
    EXPECT_EQ(d.op_changed, 0);
}

TEST(Duart, ReceiverReadOfChannelBLeavesChannelA)
{
    Duart68681 d = FreshDuart();
    // Both channels start ready and full; reading B's holding register (11) must clear only B's
    // receive bits and B's interrupt.
    d.sra = d.srb = Duart68681::sr_rx_ready | Duart68681::sr_fifo_full | Duart68681::sr_tx_ready;
    d.isr = Duart68681::isr_rx_ready_a | Duart68681::isr_rx_ready_b;
    d.rhrb = 0x5A;
    EXPECT_EQ(d.Read(11), 0x5A);
    EXPECT_EQ(d.srb, Duart68681::sr_tx_ready);
    EXPECT_EQ(d.sra, Duart68681::sr_rx_ready | Duart68681::sr_fifo_full | Duart68681::sr_tx_ready);
    EXPECT_EQ(d.isr, Duart68681::isr_rx_ready_a);
}

TEST(Duart, LoopbackCharacterArrivesAtTheReceiver)
{
    Duart68681 d = FreshDuart();
    // The first register 0 write goes to MR1A and moves the pointer on, so the second reaches
    // MR2A.
    d.Write(0, 0x00);
    d.Write(0, 0x80);  // MR2A: local loopback
    d.Write(3, 'Q');
    // In loopback the written byte reaches the receiver without a Clock call, marking it ready and
    // full.
    EXPECT_EQ(d.sra & (Duart68681::sr_rx_ready | Duart68681::sr_fifo_full),
              Duart68681::sr_rx_ready | Duart68681::sr_fifo_full);
    EXPECT_TRUE(d.isr & Duart68681::isr_rx_ready_a);
    // Reading it back clears channel A's receive interrupt.
    EXPECT_EQ(d.Read(3), 'Q');
    EXPECT_FALSE(d.isr & Duart68681::isr_rx_ready_a);
}

TEST(Duart, TransmitterTimingCountsClockCalls)
{
    Duart68681 d = FreshDuart();
    d.Write(2, 0x04);  // enable transmitter A
    EXPECT_TRUE(d.sra & Duart68681::sr_tx_ready);
    EXPECT_FALSE(d.TransmitterBusy());
    d.Write(3, 'H');
    EXPECT_FALSE(d.sra & Duart68681::sr_tx_ready);
    EXPECT_TRUE(d.TransmitterBusy());
    // A single Clock call moves the character out: it is logged, and the holding register is ready
    // again.
    d.Clock(0);
    EXPECT_EQ(d.tx_log_a[0], 'H');
    EXPECT_TRUE(d.sra & Duart68681::sr_tx_ready);
    EXPECT_TRUE(d.isr & Duart68681::isr_tx_ready_a);
    // After 100 calls in all the transmitter is still not empty; the 101st call empties it.
    for (int call = 1; call < 100; ++call) d.Clock(0);
    EXPECT_FALSE(d.sra & Duart68681::sr_tx_empty);
    d.Clock(0);
    EXPECT_TRUE(d.sra & Duart68681::sr_tx_empty);
    EXPECT_EQ(d.tx_empty_a, 1);
    EXPECT_FALSE(d.TransmitterBusy());
}

TEST(Duart, TransmitRecordStaysWithinItsBytes)
{
    Duart68681 d = FreshDuart();
    d.Write(2, 0x04);
    for (int c = 0; c < 200; ++c) {
        d.Write(3, uint8_t(c));
        // 101 calls per character let each one finish before the next write.
        for (int call = 0; call <= 100; ++call) d.Clock(1);
        // The log position never passes tx_log_size, even after 200 characters.
        ASSERT_LT(d.tx_log_pos_a, Duart68681::tx_log_size + 1);
    }
    d.tx_log_pos_a = 250;  // as a loaded state could leave it
    d.Write(3, 1);
    d.Clock(1);
    // The next logged character restarts the record at its start, leaving the position at 1.
    EXPECT_EQ(d.tx_log_pos_a, 1);
}

TEST(Duart, ResetValues)
{
    Duart68681 d;
    // The registers are set to 0xFF first, so passing shows Reset cleared them.
    d.imr = d.isr = d.acr = 0xFF;
    d.Reset();
    EXPECT_EQ(d.ivr, 0x0F);
    EXPECT_EQ(d.ip, 0x20);
    EXPECT_EQ(d.op_pins, 0xFF);
    // The OR is 0 only if each of the three is 0.
    EXPECT_EQ(d.imr | d.isr | d.acr, 0);
}

}  // namespace
