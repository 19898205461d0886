| Inputs and coin handling as a machine's program sees them. It pays three coins from the tube on
| solenoid bit 0 at start, opens the coin slots on lockout bit 2, then loops: it copies the ten
| switch bytes and the first DUART's input port to RAM, and marks every value it reads from switch
| byte 9 (the coin mechanism's lines) and from 8255 port B (hopper presence and opto). Switch 15
| closes the slots; switch 23 runs hopper 0.
| A change of the output port makes the value written the lockout byte: resetting bits 1 and 2
| (from 0x04 or 0x02) gives 0x06, slot bit 2 open; setting bit 1 (from 0) gives 0x02, closed.
    .include "system6.inc"
    VECTORS start, unexpected

    .equ SWITCH_COPY, RESULTS       | 10 bytes, then the input port
    .equ SEEN_COIN_LINES, RAM + 0x200
    .equ SEEN_PORT_B, RAM + 0x300

start:
    move.b #0x82,PPI_CTRL           | ports A and C outputs, B input
    move.b #0x04,D1_OPSET           | lockout byte 0x04
    move.w #2,d1
1:  move.w #0x0011,METERS           | tube solenoid bit 0 on
    move.w #0x0010,METERS           | and off
    dbra d1,1b

main:
    lea SWITCHES,a0
    lea SWITCH_COPY,a1
    move.w #9,d1
2:  move.b (a0),(a1)+
    lea 2(a0),a0
    dbra d1,2b
    move.b D1_IP,(a1)+
    moveq #0,d0
    move.b SWITCHES + 18,d0
    lea SEEN_COIN_LINES,a2
    move.b #1,0(a2,d0.w)
    moveq #0,d0
    move.b PPI_B,d0
    lea SEEN_PORT_B,a2
    move.b #1,0(a2,d0.w)
    move.b SWITCHES + 2,d0          | switch 15 closed (bit 7 low): lock the slots out
    bpl 3f
    move.b #0x06,D1_OPRESET
    bra 4f
3:  move.b #0x02,D1_OPSET
4:  move.b SWITCHES + 4,d0          | switch 23 closed: hopper 0 runs
    bpl 5f
    move.b #0x00,PPI_A
    bra main
5:  move.b #0x13,PPI_A
    bra main
