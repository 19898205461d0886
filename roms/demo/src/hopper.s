| Hopper 0 pays coins of HOPPER_COIN_VALUE. The interrupt runs the motor, counts the coins passing
| its opto and stops the motor when the last one has passed, or when none has come for
| HOPPER_TIMEOUT_TICKS (the hopper is empty). The main side takes each paid coin off the payout.
    .include "demo.inc"

    .section .bss
    .even
hopper_to_pay: .space 2             | coins still to pay
hopper_wait: .space 2               | interrupts since the motor started or the last coin
hopper_paid: .space 1               | coins paid (wraps)
hopper_counted: .space 1            | coins taken off the payout
hopper_motor_on: .space 1
hopper_opto: .space 1               | opto lit at the last interrupt

    .text
    .global hopper_fitted, hopper_pay, hopper_running, hopper_collect, hopper_tick

| Z clear when hopper 0 is fitted.
hopper_fitted:
    move.b PPI_B,d0
    not.b d0
    andi.b #HOPPER_FITTED,d0
    rts

| Starts paying d0.w coins (at least one).
hopper_pay:
    move.w sr,-(sp)
    ori.w #0x0700,sr
    move.w d0,hopper_to_pay
    clr.w hopper_wait
    clr.b hopper_opto
    move.b #HOPPER_RUN,PPI_A
    move.b #1,hopper_motor_on
    move.w (sp)+,sr
    rts

| Z clear while the motor runs.
hopper_running:
    tst.b hopper_motor_on
    rts

| Each coin paid since the last look: off the payout, and a count on the coins-out meter.
hopper_collect:
    move.l d3,-(sp)
    moveq #0,d3
    move.b hopper_paid,d3
    sub.b hopper_counted,d3
    beq 9f
    add.b d3,hopper_counted
    subq.b #1,d3
1:  move.l NV_PAYOUT,d0
    subi.l #HOPPER_COIN_VALUE,d0
    bcc 2f
    moveq #0,d0
2:  move.l d0,NV_PAYOUT
    moveq #METER_COINS_OUT,d0
    bsr meter_count
    dbra d3,1b
    bsr nv_save
9:  move.l (sp)+,d3
    rts

| Interrupt side.
hopper_tick:
    tst.b hopper_motor_on
    beq 9f
    move.b PPI_B,d0
    andi.b #HOPPER_OPTO,d0
    move.b hopper_opto,d1
    move.b d0,hopper_opto
    not.b d1
    and.b d1,d0                     | a coin has come to the opto
    beq 1f
    addq.b #1,hopper_paid
    clr.w hopper_wait
    subq.w #1,hopper_to_pay
    bne 9f
    bra 2f
1:  addq.w #1,hopper_wait
    cmpi.w #HOPPER_TIMEOUT_TICKS,hopper_wait
    blo 9f
2:  move.b #HOPPER_OFF,PPI_A
    clr.b hopper_motor_on
9:  rts
