| Lamps: a 16 x 16 matrix strobed from the timer interrupt, one column at a time, each column for
| four interrupts. A lamp's level (0, 2..4) is the number of those quarters for which it is driven,
| so the filament glows at that share of its full brightness. lamps_update sets every lamp the game
| uses from the game state.
    .include "demo.inc"

    .section .bss
    .even
lamp_masks: .space STROBE_COLUMNS * STROBE_QUARTERS * 2    | per column, per quarter: the lamps driven
strobe_column: .space 1
strobe_quarter: .space 1

    .text
    .global lamps_strobe, set_lamp, lamps_update

| Interrupt side: the next quarter; after the fourth, the next column. Z set when a column began.
lamps_strobe:
    move.b strobe_quarter,d0
    addq.b #1,d0
    andi.b #STROBE_QUARTERS - 1,d0
    move.b d0,strobe_quarter
    bne 1f
    move.b strobe_column,d1
    addq.b #1,d1
    andi.b #STROBE_COLUMNS - 1,d1
    move.b d1,strobe_column
    subq.b #1,d1                    | the board selects (value + 1) AND 15
    andi.b #STROBE_COLUMNS - 1,d1
    ori.b #STROBE_SELECT,d1
    move.b d1,STROBE
1:  moveq #0,d1
    move.b strobe_column,d1
    lsl.w #2,d1
    add.b d0,d1
    add.w d1,d1
    lea lamp_masks,a0
    move.w 0(a0,d1.w),LAMP_DATA
    tst.b d0
    rts

| Lamp d0.w (0..255) at level d1.w (0..4): driven in the first d1 quarters of its column.
set_lamp:
    move.w d0,d2
    lsr.w #4,d2
    lsl.w #3,d2                     | four words per column
    lea lamp_masks,a0
    adda.w d2,a0
    btst #3,d0                      | bits 8..15 lie in the word's first byte
    bne 1f
    addq.l #1,a0
1:  moveq #0,d2
2:  cmp.w d1,d2
    bhs 3f
    bset d0,(a0)                    | a memory bit number counts modulo 8
    bra 4f
3:  bclr d0,(a0)
4:  addq.l #2,a0
    addq.w #1,d2
    cmpi.w #STROBE_QUARTERS,d2
    blo 2b
    rts

| Lamp \lamp at level d1.
    .macro LAMP lamp
    move.w #(\lamp),d0
    bsr set_lamp
    .endm

| Main side: every lamp from the game state.
lamps_update:
    movem.l d3-d5,-(sp)
    moveq #0,d3                     | d3: 0xFF while ready
    cmpi.b #STATE_READY,REPORT_STATE
    seq d3
    moveq #0,d4                     | d4: 0xFF while the credits cover a stake
    cmpi.l #STAKE,NV_CREDITS
    scc d4
    moveq #0,d5                     | d5: 0xFF in the lit half of a flash, while a win shows
    cmpi.b #STATE_PAYING,REPORT_STATE
    bne 1f
    move.l REPORT_TICKS,d0
    btst #10,d0                     | 1,024 interrupts: a quarter of a second
    seq d5
1:  moveq #LEVEL_OFF,d1             | start: ready with a stake's credits
    move.b d3,d0
    and.b d4,d0
    beq 2f
    moveq #LEVEL_FULL,d1
2:  LAMP LAMP_START
    moveq #LEVEL_OFF,d1             | insert coin: less than a stake
    tst.b d4
    bne 3f
    moveq #LEVEL_FULL,d1
3:  LAMP LAMP_INSERT_COIN
    bsr flash_level
    LAMP LAMP_WIN
    bsr reel_win_lamps
    bsr pay_line_lamps
    movem.l (sp)+,d3-d5
    rts

| d1: full in the lit half of a flash (d5), else off.
flash_level:
    moveq #LEVEL_OFF,d1
    tst.b d5
    beq 1f
    moveq #LEVEL_FULL,d1
1:  rts

| The reels that make the win being paid are lit.
reel_win_lamps:
    move.l d6,-(sp)
    moveq #0,d6
1:  moveq #LEVEL_OFF,d1
    btst d6,win_reels
    beq 2f
    moveq #LEVEL_FULL,d1
2:  move.w d6,d0
    addi.w #LAMP_REEL_WIN_FIRST,d0
    bsr set_lamp
    addq.w #1,d6
    cmpi.w #REEL_COUNT,d6
    blo 1b
    move.l (sp)+,d6
    rts

| Pay table lines: low behind the text; a chase of a full lamp with a brighter tail than the rest
| while the machine waits for coins; the line being paid flashes.
pay_line_lamps:
    movem.l d6-d7,-(sp)
    move.l REPORT_TICKS,d7
    lsr.l #8,d7
    lsr.l #1,d7                     | the chase moves every 512 interrupts
    andi.l #0xFFFF,d7
    divu #PAY_LINE_COUNT,d7
    swap d7                         | d7.w: the line at the chase's head
    moveq #0,d6
1:  moveq #LEVEL_LOW,d1
    cmp.b REPORT_LINE,d6
    bne 2f
    cmpi.b #STATE_PAYING,REPORT_STATE
    bne 2f
    bsr flash_level
    bra 4f
2:  tst.b d3                        | the chase: ready and short of a stake
    beq 4f
    tst.b d4
    bne 4f
    move.w d7,d0
    sub.w d6,d0                     | how far the line lies behind the head
    bcc 3f
    addi.w #PAY_LINE_COUNT,d0
3:  moveq #LEVEL_FULL,d1             | the head
    tst.w d0
    beq 4f
    moveq #LEVEL_MID,d1             | the line behind it
    cmpi.w #1,d0
    beq 4f
    moveq #LEVEL_LOW,d1
4:  move.w d6,d0
    addi.w #LAMP_PAY_LINE_FIRST,d0
    bsr set_lamp
    addq.w #1,d6
    cmpi.w #PAY_LINE_COUNT,d6
    blo 1b
    movem.l (sp)+,d6-d7
    rts
