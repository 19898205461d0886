| The kept block: credits and an unpaid win survive power cycles. A signature and a checksum tell
| a kept block from fresh or corrupt RAM, which starts clean; so does a payout that no game can owe.
    .include "demo.inc"

    .text
    .global nv_check, nv_save

nv_check:
    cmpi.l #NV_SIGNATURE_VALUE,NV_SIGNATURE
    bne 1f
    bsr nv_checksum
    cmp.l NV_CHECKSUM,d0
    bne 1f
    cmpi.l #TOP_PRIZE,NV_PAYOUT
    bls 9f
1:  move.l #NV_SIGNATURE_VALUE,NV_SIGNATURE
    clr.l NV_CREDITS
    clr.l NV_PAYOUT
    bsr nv_save
9:  rts

| Called after every change of the block.
nv_save:
    bsr nv_checksum
    move.l d0,NV_CHECKSUM
    rts

| d0: the seed rotated and added over the longs before the checksum, so that swapped or offset
| values do not cancel out.
nv_checksum:
    lea NV_SIGNATURE,a0
    move.l #NV_CHECKSUM_SEED,d0
    moveq #(NV_CHECKSUM - NV_SIGNATURE) / 4 - 1,d1
1:  rol.l #5,d0
    add.l (a0)+,d0
    dbra d1,1b
    rts
