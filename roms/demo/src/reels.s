| Reels: three stepper reels of 96 half steps, driven from the timer interrupt. Homing steps a reel
| until its opto lights; that half step is position 0, and the reel counts its steps from there. A
| spin runs free for a while, then on to the position of the stop it was sent to. Whenever the opto
| lights again the count is put right, should the reel have lost a step.
    .include "demo.inc"

| A reel's record.
    .equ R_STATE, 0
    .equ R_PHASE, 1                 | index in half_steps of the coils driven
    .equ R_POSITION, 2              | half steps from home
    .equ R_TARGET, 3                | where a stopping reel comes to rest
    .equ R_OPTO, 4                  | 0xFF: lit after the last step
    .equ R_MOVED, 5                 | stepped in this step time
    .equ R_COUNT, 6                 | word: steps while homing; steps left of a free spin
    .equ REEL_RECORD, 8

    .section .rodata
| Coil patterns that turn the rotor forward by a half step each.
half_steps: .byte 1, 5, 4, 6, 2, 10, 8, 9
    .even

    .section .bss
    .even
reels: .space REEL_COUNT * REEL_RECORD
coils_written: .space 2
step_divider: .space 1

    .text
    .global reels_home, reels_spin, reels_busy, reels_tick

| ---- Main side ----

| Homes every reel and waits for them.
reels_home:
    move.w sr,-(sp)
    ori.w #0x0700,sr
    lea reels,a0
    moveq #REEL_COUNT - 1,d0
1:  move.b #REEL_HOMING,R_STATE(a0)
    clr.w R_COUNT(a0)
    lea REEL_RECORD(a0),a0
    dbra d0,1b
    move.w (sp)+,sr
2:  bsr service
    bsr reels_busy
    bne 2b
    rts

| Sends each reel to the stop given in the bytes at a0: the later reels spin longer.
reels_spin:
    move.w sr,-(sp)
    ori.w #0x0700,sr
    lea reels,a1
    move.w #REEL_SPIN_STEPS,d2
    moveq #REEL_COUNT - 1,d0
1:  moveq #0,d1
    move.b (a0)+,d1
    mulu #STEPS_PER_STOP,d1
    move.b d1,R_TARGET(a1)
    move.w d2,R_COUNT(a1)
    move.b #REEL_SPINNING,R_STATE(a1)
    addi.w #REEL_STAGGER_STEPS,d2
    lea REEL_RECORD(a1),a1
    dbra d0,1b
    move.w (sp)+,sr
    rts

| Z clear while any reel moves.
reels_busy:
    lea reels,a0
    moveq #REEL_COUNT - 1,d0
1:  tst.b R_STATE(a0)
    bne 9f
    lea REEL_RECORD(a0),a0
    dbra d0,1b
9:  rts

| ---- Interrupt side ----

reels_tick:
    subq.b #1,step_divider
    bgt 9f
    move.b #REEL_STEP_TICKS,step_divider
    bsr reels_move
    bsr reels_write_coils
    bsr reels_sense
9:  rts

| Advances the coils of every reel that has to move; a stopping reel on its target stops.
reels_move:
    lea reels,a0
    moveq #REEL_COUNT - 1,d1
1:  clr.b R_MOVED(a0)
    move.b R_STATE(a0),d0
    beq 3f
    cmpi.b #REEL_STOPPING,d0
    bne 2f
    move.b R_POSITION(a0),d0
    cmp.b R_TARGET(a0),d0
    bne 2f
    clr.b R_STATE(a0)
    bra 3f
2:  st R_MOVED(a0)
    move.b R_PHASE(a0),d0
    addq.b #1,d0
    andi.b #7,d0
    move.b d0,R_PHASE(a0)
3:  lea REEL_RECORD(a0),a0
    dbra d1,1b
    rts

| One word drives all the coils, reel 0 in the lowest nibble.
reels_write_coils:
    lea reels + (REEL_COUNT - 1) * REEL_RECORD,a0
    lea half_steps,a1
    moveq #0,d0
    moveq #REEL_COUNT - 1,d1
1:  lsl.w #4,d0
    moveq #0,d2
    move.b R_PHASE(a0),d2
    or.b 0(a1,d2.w),d0
    lea -REEL_RECORD(a0),a0
    dbra d1,1b
    cmp.w coils_written,d0
    beq 9f
    move.w d0,coils_written
    move.w d0,REELS_0_3
9:  rts

| Reads the optos after the step and moves each reel's state on.
reels_sense:
    move.l d3,-(sp)
    move.b REEL_OPTOS,d2
    lea reels,a0
    moveq #0,d1
1:  tst.b R_MOVED(a0)
    beq 8f
    btst d1,d2
    sne d0                          | lit now
    move.b R_OPTO(a0),d3            | lit before
    move.b d0,R_OPTO(a0)
    not.b d3
    and.b d3,d0                     | 0xFF: this step brought the reel home
    cmpi.b #REEL_HOMING,R_STATE(a0)
    bne 4f
    addq.w #1,R_COUNT(a0)
    cmpi.w #REEL_ALIGN_STEPS,R_COUNT(a0)
    bls 3f
    tst.b d0
    beq 3f
    clr.b R_POSITION(a0)
    clr.b R_STATE(a0)
    bclr d1,REPORT_FAULTS
    bra 8f
3:  cmpi.w #REEL_HOME_LIMIT,R_COUNT(a0)
    blo 8f
    clr.b R_STATE(a0)               | two turns without the opto: the reel is at fault
    bset d1,REPORT_FAULTS
    bra 8f
4:  move.b R_POSITION(a0),d3        | spinning or stopping: one half step on
    addq.b #1,d3
    cmpi.b #REEL_STEPS,d3
    blo 5f
    moveq #0,d3
5:  tst.b d0
    beq 6f
    moveq #0,d3
6:  move.b d3,R_POSITION(a0)
    cmpi.b #REEL_SPINNING,R_STATE(a0)
    bne 8f
    subq.w #1,R_COUNT(a0)
    bne 8f
    move.b #REEL_STOPPING,R_STATE(a0)
8:  lea REEL_RECORD(a0),a0
    addq.w #1,d1
    cmpi.w #REEL_COUNT,d1
    blo 1b
    move.l (sp)+,d3
    rts
