| The reel band and the pay table.
    .include "demo.inc"

    .section .rodata
| The symbol at each stop, the same on every reel.
reel_band:
    .byte SEVEN, CHERRY, LEMON, BELL, ORANGE, CHERRY, PLUM, BAR, LEMON, ORANGE, CHERRY, PLUM
    .if . - reel_band - REEL_STOPS
    .error "a band has REEL_STOPS symbols"
    .endif

| A pay line: the symbols wanted on reels 0, 1 and 2, and the prize.
    .equ PAY_LINE_SIZE, 6
    .macro PAY_LINE reel0, reel1, reel2, prize
    .if (\prize) > TOP_PRIZE
    .error "a prize above TOP_PRIZE"
    .endif
    .byte \reel0, \reel1, \reel2, 0
    .word \prize
    .endm

| Best first: the first line that matches pays. Prizes are whole hopper coins.
pay_lines:
    PAY_LINE SEVEN, SEVEN, SEVEN, 200
    PAY_LINE BAR, BAR, BAR, 150
    PAY_LINE BELL, BELL, BELL, 100
    PAY_LINE CHERRY, CHERRY, CHERRY, 80
    PAY_LINE PLUM, PLUM, PLUM, 50
    PAY_LINE ORANGE, ORANGE, ORANGE, 50
    PAY_LINE LEMON, LEMON, LEMON, 50
    PAY_LINE CHERRY, CHERRY, ANY, 30
    PAY_LINE CHERRY, ANY, ANY, 10
    .if . - pay_lines - PAY_LINE_COUNT * PAY_LINE_SIZE
    .error "the pay table has PAY_LINE_COUNT lines"
    .endif

    .text
    .global pay_table_lookup

| For the stops in the bytes at a0: d0.l the prize (0 for none), d1.b its line (NO_LINE for none),
| d2.b the reels that make it (bit r).
pay_table_lookup:
    movem.l d3/a2,-(sp)
    subq.l #4,sp                    | the symbols on the line, reel 0 first
    lea reel_band,a1
    moveq #REEL_COUNT - 1,d1
1:  moveq #0,d0
    move.b 0(a0,d1.w),d0
    move.b 0(a1,d0.w),0(sp,d1.w)
    dbra d1,1b
    lea pay_lines,a2
    moveq #0,d1
2:  moveq #0,d2
    moveq #0,d3
3:  move.b 0(a2,d3.w),d0
    cmpi.b #ANY,d0
    beq 4f
    cmp.b 0(sp,d3.w),d0
    bne 5f
    bset d3,d2
4:  addq.w #1,d3
    cmpi.w #REEL_COUNT,d3
    blo 3b
    moveq #0,d0
    move.w 4(a2),d0                 | the prize
    bra 9f
5:  addq.l #PAY_LINE_SIZE,a2
    addq.b #1,d1
    cmpi.b #PAY_LINE_COUNT,d1
    blo 2b
    moveq #0,d0
    moveq #-1,d1                    | NO_LINE
    moveq #0,d2
9:  addq.l #4,sp
    movem.l (sp)+,d3/a2
    rts
