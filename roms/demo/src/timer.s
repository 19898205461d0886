| The timer interrupt: the first DUART's counter interrupts every 2,000 cycles. Each interrupt
| strobes a quarter of a lamp column and looks at the coin lines and the hopper; every fourth
| drives the meters, every REEL_STEP_TICKS-th steps the reels.
    .include "demo.inc"

    .text
    .global timer_start, timer_interrupt
timer_start:
    move.b #DUART_TIMER_MODE,D1_ACR
    move.b #(TIMER_TICKS >> 8),D1_CTUR
    move.b #(TIMER_TICKS & 0xFF),D1_CTLR
    move.b #TIMER_VECTOR,D1_IVR
    move.b #DUART_COUNTER_READY,D1_IMR
    tst.b D1_START                  | reading this register starts the counter
    rts

| The routines called here use d0-d2 and a0-a1 only (or save what else they use).
timer_interrupt:
    movem.l d0-d2/a0-a1,-(sp)
    tst.b D1_STOP                   | acknowledge the counter
    addq.l #1,REPORT_TICKS
    bsr lamps_strobe                | Z set: a new column began
    bne 1f
    bsr meters_tick
1:  bsr coins_scan
    bsr hopper_tick
    bsr reels_tick
    movem.l (sp)+,d0-d2/a0-a1
    rte
