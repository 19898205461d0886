| Coins: coin mechanism 0 closes switch 72 + k while it accepts a coin in slot k. The interrupt
| counts the lines that close; the main side turns each count into credits, a meter count and the
| coin sound, and opens or closes the slots by the credit limit.
    .include "demo.inc"

    .section .bss
coin_lines: .space 1                | slot lines closed at the last interrupt
coin_slots_open: .space 1
coin_seen: .space COIN_SLOTS        | coins per slot seen by the interrupt (wraps)
coin_counted: .space COIN_SLOTS     | coins per slot credited

    .section .rodata
    .even
| Value of the coin each slot takes (coin codes 1..6).
coin_values: .word 5, 10, 20, 50, 100, 200

    .text
    .global coins_init, coins_scan, coins_collect

| Interrupt side.
coins_scan:
    move.b SWITCHES + 2 * (SW_COIN_FIRST / 8),d0
    not.b d0
    andi.b #COIN_SLOT_LINES,d0
    move.b coin_lines,d1
    move.b d0,coin_lines
    not.b d1
    and.b d1,d0                     | lines that closed since the last interrupt
    beq 9f
    lea coin_seen,a0
    moveq #COIN_SLOTS - 1,d1
1:  lsr.b #1,d0
    bcc 2f
    addq.b #1,(a0)
2:  addq.l #1,a0
    dbra d1,1b
9:  rts

| The slots closed whatever the output port held: the first write may open them for a moment, the
| second surely changes the port and leaves the lockout byte 0x40.
coins_init:
    move.b #0xFF,D1_OPRESET
    move.b #LOCKOUT_CLOSED,D1_OPSET
    clr.b coin_slots_open
    rts

| Main side.
coins_collect:
    movem.l d3/a2-a3,-(sp)
    lea coin_seen,a2
    lea coin_counted,a3
    moveq #0,d3
1:  move.b 0(a2,d3.w),d0
    cmp.b 0(a3,d3.w),d0
    beq 2f
    addq.b #1,0(a3,d3.w)
    move.w d3,d0
    bsr credit_coin
    bra 1b
2:  addq.w #1,d3
    cmpi.w #COIN_SLOTS,d3
    blo 1b
    bsr coin_slots_update
    movem.l (sp)+,d3/a2-a3
    rts

| A coin in slot d0.w.
credit_coin:
    add.w d0,d0
    lea coin_values,a0
    moveq #0,d1
    move.w 0(a0,d0.w),d1
    add.l d1,NV_CREDITS
    bsr nv_save
    moveq #METER_COINS_IN,d0
    bsr meter_count
    moveq #SOUND_COIN_DROP,d0
    bra sound_play

| Open below the credit limit, closed at or above it.
coin_slots_update:
    cmpi.l #CREDIT_LIMIT,NV_CREDITS
    scs d0                          | 0xFF: open
    cmp.b coin_slots_open,d0
    beq 9f
    move.b d0,coin_slots_open
    tst.b d0
    beq 1f
    move.b #LOCKOUT_OPEN,D1_OPRESET
    rts
1:  move.b #LOCKOUT_CLOSED,D1_OPSET
9:  rts
