| Keeps every device busy, as a machine's program does. A 1 ms timer interrupt strobes the next lamp
| and segment column, steps the reels (0..3 forward, 4 and 5 backward), drives the meters, the tube
| solenoids and the status LED from a 64-step cycle. The main loop records the inputs it reads in a
| trace ring, rewrites the display every 64 turns, sends a character on the first DUART's channel A
| and restarts the sound chip. Hopper 0's motor runs, and coin slots with lockout bit 2 are open.
| With switch 7 on, every main loop turn also spends about 1,000 cycles on work of its own, as a
| program's game logic does between reading its inputs.
    .include "system6.inc"
    VECTORS start, timer_isr

    .equ LAMP_POINTER, RESULTS + 0x00
    .equ REEL_POINTER, RESULTS + 0x04
    .equ METER_POINTER, RESULTS + 0x08
    .equ TRACE, RAM + 0x1000        | 16 bytes of inputs per main loop turn
    .equ TRACE_TURNS, 256

    .equ D1_SRA, 0x480003
    .equ D1_CRA, 0x480005
    .equ D1_THRA, 0x480007
    .equ D1_COUNTER_HIGH, 0x48000D
    .equ D1_COUNTER_LOW, 0x48000F
    .equ D2_COUNTER_HIGH, 0x4801ED
    .equ D2_ACR, 0x4801E9
    .equ D2_CTUR, 0x4801ED
    .equ D2_CTLR, 0x4801EF          | write: preset; read: counter, lower byte
    .equ D2_START, 0x4801FD

start:
    move.l #lamp_ring,LAMP_POINTER
    move.l #reel_ring,REEL_POINTER
    move.l #meter_ring,METER_POINTER
    move.b #0x82,PPI_CTRL           | ports A and C outputs, B input
    move.b #0x13,PPI_A              | hopper 0: motor on, requested
    move.b #0x04,D1_OPSET           | coin lockout byte 0x04
    move.b #0x05,D1_CRA             | channel A receiver and transmitter on
    move.b #0x70,D2_ACR             | second DUART: free-running prescaled timer
    move.b #0x01,D2_CTUR
    move.b #0x00,D2_CTLR
    move.b D2_START,SCRATCH
    START_TIMER 2000
    moveq #0,d6
    moveq #0,d3
    move.b SWITCHES,d0              | switches 0..7
    bmi 1f                          | switch 7 open
    moveq #1,d3
1:  move.w #0x2000,sr

restart_trace:
    lea TRACE,a5
    move.w #TRACE_TURNS - 1,d5
main:
    move.b SWITCHES + 18,(a5)+      | switches 72..79 (coin mechanism 0)
    move.b D1_IP,(a5)+
    move.b PPI_B,(a5)+              | hopper presence and opto
    move.b REEL_OPTOS,(a5)+
    move.b D1_COUNTER_HIGH,(a5)+
    move.b D2_CTLR,(a5)+
    move.b SOUND_READY,(a5)+
    move.b D1_ISR,(a5)+
    move.b SWITCHES + 14,(a5)+      | switches 56..63 (sensor switches in the tests)
    move.b D1_COUNTER_LOW,(a5)+
    move.b D1_SRA,(a5)+             | transmitter ready and empty
    move.b D2_COUNTER_HIGH,(a5)+
    move.b SWITCHES + 2,(a5)+
    move.b PPI_C,(a5)+
    move.b D1_IP,(a5)+
    move.b SOUND_READY,(a5)+
    dbra d6,no_display
    move.w #63,d6
    bsr show_message
    move.b #0x41,D1_THRA
    move.b #0x03,SOUND_CONTROL      | bank 1, stop: busy again for a moment
    move.b #0x05,SOUND_SAMPLE
no_display:
    move.w d3,d3
    beq 2f
    DELAY 100
2:  INCREMENT_LONG MAIN_COUNT
    dbra d5,main
    bra restart_trace

show_message:
    lea message,a0
    move.w #message_end - message - 1,d0
1:  move.b (a0)+,PPI_C
    dbra d0,1b
    rts

timer_isr:
    move.b D1_STOP,SCRATCH          | acknowledge
    move.l a2,-(sp)
    movea.l LAMP_POINTER,a2
    move.b (a2),STROBE
    move.w 2(a2),LAMP_DATA
    move.b 1(a2),SEG_DATA
    move.b 4(a2),BRIGHTNESS
    movea.l 8(a2),a2
    move.l a2,LAMP_POINTER
    movea.l REEL_POINTER,a2
    move.w (a2),REELS_0_3
    move.w 2(a2),REELS_4_5
    movea.l 4(a2),a2
    move.l a2,REEL_POINTER
    movea.l METER_POINTER,a2
    move.w (a2),METERS
    move.w 2(a2),CONTROL
    movea.l 4(a2),a2
    move.l a2,METER_POINTER
    move.l (sp)+,a2
    INCREMENT_LONG IRQ_COUNT
    rte

| Cursor to 0, brightness 20, "SYSTEM6. BENCH 42" (the point marks the 6).
message:
    ALPHA_BYTES 0xAF, 0xF4, 0x13, 0x19, 0x13, 0x14, 0x05, 0x0D, 0x36, 0x2E, 0x20, 0x02, 0x05, 0x0E, 0x03, 0x08, 0x20, 0x34, 0x32
message_end:

    .even
| Column c: strobe value selecting c; segments bits (c AND 7) and (c + 4) AND 7; lamps bits c and
| (c + 8) AND 15; brightness 0xC0; then the next record.
lamp_ring:
    .irp c,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15
    .byte 0x10 + ((\c - 1) & 15), (1 << (\c & 7)) + (1 << ((\c + 4) & 7))
    .word (1 << \c) + (1 << ((\c + 8) & 15))
    .byte 0xC0, 0
    .word 0
    .long lamp_ring + 12 * ((\c + 1) & 15)
    .endr

| Half steps: reels 0..3 forward, reels 4 and 5 backward.
    .macro REEL_STEP index, forward, backward
    .word (\forward) * 0x1111, (\backward) * 0x11
    .long reel_ring + 8 * (((\index) + 1) & 7)
    .endm
reel_ring:
    REEL_STEP 0, 5, 9
    REEL_STEP 1, 4, 8
    REEL_STEP 2, 6, 10
    REEL_STEP 3, 2, 2
    REEL_STEP 4, 10, 6
    REEL_STEP 5, 8, 4
    REEL_STEP 6, 9, 5
    REEL_STEP 7, 1, 1

| Step i of 64: meter 0 driven for steps 0..19 (20 ms: counts), meter 1 for 0..4 (5 ms: too short);
| tube solenoid bit 0 on at steps 30 and 31; status LED on for steps 0..31.
meter_ring:
    .set step, 0
    .rept 64
    .set drive, 0x10
    .if step < 20
    .set drive, drive + 0x0400
    .endif
    .if step < 5
    .set drive, drive + 0x0800
    .endif
    .if (step >= 30) && (step < 32)
    .set drive, drive + 0x0001
    .endif
    .set led, 0
    .if step < 32
    .set led, 0x0200
    .endif
    .word drive, led
    .long meter_ring + 8 * ((step + 1) & 63)
    .set step, step + 1
    .endr
