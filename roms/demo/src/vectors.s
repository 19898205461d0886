| The vector table: the reset stack and entry, and the first DUART's timer interrupt. Every other
| exception is one the program never causes.
    .include "demo.inc"

    .section .vectors,"ax"
    .long STACK_TOP
    .long boot
    .rept TIMER_VECTOR - 2
    .long unexpected_exception
    .endr
    .long timer_interrupt
    .rept 255 - TIMER_VECTOR
    .long unexpected_exception
    .endr

    .text
| Marks the fault, stops the hopper and halts with every interrupt masked: a program that has gone
| wrong must not pay out or take coins.
unexpected_exception:
    move.w #0x2700,sr
    move.b #0xFF,REPORT_EXCEPTION
    move.b #HOPPER_OFF,PPI_A
    move.b #LOCKOUT_CLOSED,D1_OPSET
1:  stop #0x2700
    bra 1b
