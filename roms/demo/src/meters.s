| Meters: the main side asks for counts; once per strobe column the interrupt drives each meter
| that owes a count for METER_ON_TICKS, then rests it for METER_OFF_TICKS.
    .include "demo.inc"

    .section .bss
meter_asked: .space METER_COUNT     | counts asked for (wraps)
meter_done: .space METER_COUNT      | counts driven (wraps)
meter_timer: .space METER_COUNT     | columns left of the current drive or rest
meter_drive: .space 1               | bit m: meter m driven

    .text
    .global meter_count, meters_tick

| One more count on meter d0.w.
meter_count:
    lea meter_asked,a0
    addq.b #1,0(a0,d0.w)
    rts

| Interrupt side.
meters_tick:
    move.b meter_drive,d2
    moveq #METER_COUNT - 1,d1
1:  lea meter_timer,a0
    adda.w d1,a0
    tst.b (a0)
    beq 2f
    subq.b #1,(a0)
    bne 4f
    bclr d1,d2                      | a drive ends in a rest; a rest ends free for the next count
    beq 2f
    move.b #METER_OFF_TICKS,(a0)
    bra 4f
2:  lea meter_asked,a1
    move.b 0(a1,d1.w),d0
    lea meter_done,a1
    cmp.b 0(a1,d1.w),d0
    beq 4f
    addq.b #1,0(a1,d1.w)
    bset d1,d2
    move.b #METER_ON_TICKS,(a0)
4:  dbra d1,1b
    cmp.b meter_drive,d2
    beq 9f
    move.b d2,meter_drive
    moveq #0,d0
    move.b d2,d0
    lsl.w #8,d0
    lsl.w #2,d0                     | meter m on bit 10 + m
    move.w d0,METERS
9:  rts
