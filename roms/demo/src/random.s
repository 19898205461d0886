| Random numbers: a 32-bit xorshift generator, stirred with the interrupt count when a game starts so
| that the player's timing picks the game.
    .include "demo.inc"

    .section .bss
    .even
random_state: .space 4

    .text
    .global random_stir, random_below

random_stir:
    move.l REPORT_TICKS,d0
    eor.l d0,random_state
    bne 1f
    move.l #1,random_state          | xorshift never leaves 0
1:  rts

| d0.l: the next number (d1 and d2 are lost).
random_next:
    move.l random_state,d0
    move.l d0,d1
    moveq #13,d2
    lsl.l d2,d1
    eor.l d1,d0
    move.l d0,d1
    moveq #17,d2
    lsr.l d2,d1
    eor.l d1,d0
    move.l d0,d1
    lsl.l #5,d1
    eor.l d1,d0
    move.l d0,random_state
    rts

| d0.l: a number from 0 to d0.w - 1.
random_below:
    move.w d0,-(sp)
    bsr random_next
    andi.l #0xFFFF,d0
    divu (sp)+,d0
    clr.w d0
    swap d0
    rts
