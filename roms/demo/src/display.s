| The 16-character alphanumeric display, fed one bit at a time through 8255 port C. The main side
| composes the text the game state asks for and sends it only when it differs from what shows.
    .include "demo.inc"

| A display text, checked for its length.
    .macro TEXT string
1:  .ascii "\string"
    .if (. - 1b) - TEXT_LENGTH
    .error "a display text has 16 characters"
    .endif
    .endm

    .section .rodata
text_credit: TEXT "CREDIT          "
text_winner: TEXT "WINNER          "
text_reel_fault: TEXT "  REEL  FAULT   "
attract_texts:
    TEXT "  DEMO FRUITS   "
    TEXT "  INSERT COIN   "
    TEXT "3 SEVENS PAY 200"
    .equ ATTRACT_TEXT_COUNT, 3
    .even

    .section .bss
display_shown: .space TEXT_LENGTH   | what the display shows
display_next: .space TEXT_LENGTH    | what it should show

    .text
    .global display_init, display_update

display_init:
    move.b #ALPHA_ALL_DIGITS,d0
    bsr alpha_send
    move.b #ALPHA_BRIGHTEST,d0
    bra alpha_send

| Byte d0.b, most significant bit first: each bit with the clock high, then the clock falling.
alpha_send:
    moveq #7,d1
1:  moveq #ALPHA_ENABLE + ALPHA_CLOCK,d2
    btst d1,d0
    beq 2f
    addq.b #ALPHA_DATA,d2
2:  move.b d2,PPI_C
    subq.b #ALPHA_CLOCK,d2
    move.b d2,PPI_C
    dbra d1,1b
    rts

display_update:
    move.l d3,-(sp)
    bsr compose_text
    lea display_next,a0
    lea display_shown,a1
    moveq #TEXT_LENGTH - 1,d3
1:  cmpm.b (a0)+,(a1)+
    dbne d3,1b
    beq 9f
    move.b #ALPHA_CURSOR_HOME,d0
    bsr alpha_send
    lea display_next,a0
    lea display_shown,a1
    moveq #TEXT_LENGTH - 1,d3
2:  move.b (a0)+,d0
    move.b d0,(a1)+
    bsr alpha_send
    dbra d3,2b
9:  move.l (sp)+,d3
    rts

| display_next for the game state: a reel fault; the win being paid; the attract texts in turn
| while ready without credits; the credits otherwise.
compose_text:
    tst.b REPORT_FAULTS
    beq 1f
    lea text_reel_fault,a0
    bra copy_text
1:  cmpi.b #STATE_PAYING,REPORT_STATE
    bne 2f
    lea text_winner,a0
    bsr copy_text
    moveq #0,d0
    move.w REPORT_WIN,d0
    bra put_number
2:  tst.l NV_CREDITS
    bne 3f
    cmpi.b #STATE_READY,REPORT_STATE
    bne 3f
    move.l REPORT_TICKS,d0
    moveq #13,d1
    lsr.l d1,d0                     | a text for 8,192 interrupts: about two seconds
    andi.l #0xFFFF,d0
    divu #ATTRACT_TEXT_COUNT,d0
    swap d0
    mulu #TEXT_LENGTH,d0
    lea attract_texts,a0
    adda.w d0,a0
    bra copy_text
3:  lea text_credit,a0
    bsr copy_text
    move.l NV_CREDITS,d0
    bra put_number

| The 16 characters at a0 into display_next.
copy_text:
    lea display_next,a1
    moveq #TEXT_LENGTH - 1,d1
1:  move.b (a0)+,(a1)+
    dbra d1,1b
    rts

| d0.l (below 655,360) in decimal, its last digit at the end of display_next.
put_number:
    lea display_next + TEXT_LENGTH,a0
1:  divu #10,d0
    swap d0
    addi.b #'0',d0
    move.b d0,-(a0)
    clr.w d0
    swap d0
    bne 1b
    rts
