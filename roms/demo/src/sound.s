| Sound: the sample player of the board, with the demo sound ROM's effects in bank 0. A new effect
| stops the one playing.
    .include "demo.inc"

    .text
    .global sound_play, sound_quiet

| Plays sample d0.b of bank 0. The chip is ready a moment after a stop; without a chip that ever
| gets ready the program stays quiet rather than wait.
sound_play:
    move.b #SOUND_STOP,SOUND_CONTROL
    move.b #SOUND_BANK_0,SOUND_CONTROL
    moveq #SOUND_READY_POLLS,d1
1:  btst #0,SOUND_READY
    dbne d1,1b
    beq 9f
    move.b d0,SOUND_SAMPLE
9:  rts

sound_quiet:
    move.b #SOUND_STOP,SOUND_CONTROL
    rts
