| Timer interrupt with a vector from the first DUART, every 2,000 ticks (8,000 cycles).
| Switch 7 on: the main loop waits with STOP. Switch 15 on: the timer fires while the mask is 7,
| and the program records the interrupt count before and right after it lowers the mask.
    .include "system6.inc"
    VECTORS start, timer_isr

    .equ BEFORE_UNMASK, RESULTS + 0
    .equ AFTER_UNMASK, RESULTS + 4

start:
    START_TIMER 2000
    move.b SWITCHES,d0              | switches 0..7
    bpl wait_with_stop              | switch 7 closed: bit 7 low
    move.b SWITCHES + 2,d0          | switches 8..15
    bpl masked_first
    move.w #0x2000,sr
busy:
    INCREMENT_LONG MAIN_COUNT
    bra busy

wait_with_stop:
    stop #0x2000
    bra wait_with_stop

masked_first:
    DELAY 2000                      | 20,000 cycles with mask 7: the timer fires and stays pending
    move.l IRQ_COUNT,BEFORE_UNMASK
    move.w #0x2000,sr               | the pending interrupt is taken at once
    move.l IRQ_COUNT,AFTER_UNMASK
    bra busy

timer_isr:
    move.b D1_STOP,SCRATCH          | acknowledge counter ready
    INCREMENT_LONG IRQ_COUNT
    rte
