| A small 68000 program for the m68kdis test: reset vectors, then code in several addressing modes.
    .text
    .long   0x00010000              | initial stack pointer
    .long   start                   | initial program counter
start:
    move.w  #0x2700, sr
    lea     0x4000.w, a0
    moveq   #15, d7
clear:
    clr.l   (a0)+
    dbra    d7, clear
    movem.l d0-d3/a2, -(sp)
    move.b  (4, a1, d2.w), d0
    move.l  table(pc), d1
    bsr.s   done
    movem.l (sp)+, d0-d3/a2
    bra.s   start
done:
    rts
table:
    .long   0x12345678
