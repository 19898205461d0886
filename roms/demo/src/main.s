| Power on and the game: the main loop waits for the start button while it credits coins and keeps
| the display and the lamps up to date; a game takes the stake, spins the reels to stops chosen at
| random, and pays the pay table's prize.
    .include "demo.inc"

    .section .bss
start_was_down: .space 1
start_request: .space 1             | 0xFF: the start button went down
win_reels: .space 1                 | bit r: reel r shows a symbol of the win being paid
    .even
win_started: .space 4               | REPORT_TICKS when the win began to show

    .text
    .global boot, service, win_reels
boot:
    move.w #0x2700,sr
    lea STACK_TOP,sp
    bsr clear_work_ram
    move.b #NO_LINE,REPORT_LINE
    bsr nv_check
    bsr outputs_init
    bsr timer_start
    move.w #0x2000,sr
    bsr reels_home
    tst.l NV_PAYOUT                 | a win that a power cut interrupted
    beq main_loop
    bsr pay_win
main_loop:
    move.b #STATE_READY,REPORT_STATE
    bsr service
    tst.b start_request
    beq main_loop
    bsr play_game
    clr.b start_request             | a press during the game starts no other
    bra main_loop

| The variables and the report start at zero; the kept block below them is left alone.
clear_work_ram:
    lea WORK_RAM,a0
    lea __work_end,a1
1:  clr.w (a0)+
    cmpa.l a1,a0
    blo 1b
    rts

| Every output to a safe start: hopper stopped, meters undriven, coin slots closed, lamps at full
| brightness (each lamp's own level comes from its strobe time), display cleared, sound quiet.
outputs_init:
    move.b #PPI_MODE,PPI_CTRL
    move.b #HOPPER_OFF,PPI_A
    move.w #0,METERS
    move.b #0xFF,BRIGHTNESS
    bsr coins_init
    bsr display_init
    bra sound_quiet

| The work that goes on whatever the game is doing.
service:
    bsr start_button_scan
    bsr coins_collect
    bsr display_update
    bra lamps_update

| A request each time the start button goes down.
start_button_scan:
    move.b SWITCHES + 2 * (SW_START / 8),d0
    not.b d0
    btst #(SW_START & 7),d0
    sne d0                          | 0xFF: down now
    move.b start_was_down,d1
    move.b d0,start_was_down
    not.b d1
    and.b d1,d0
    or.b d0,start_request
    rts

| One game, when the reels are sound and the credits cover the stake. A reel that found no opto is
| homed again instead, so that a machine set up after power on can play.
play_game:
    tst.b REPORT_FAULTS
    bne reels_home
    cmpi.l #STAKE,NV_CREDITS
    blo 9f
    bsr take_stake
    bsr spin_reels
    bsr settle_game
9:  rts

take_stake:
    subi.l #STAKE,NV_CREDITS
    bsr nv_save
    moveq #METER_GAMES,d0
    bsr meter_count
    addq.l #1,REPORT_GAMES
    clr.w REPORT_WIN
    move.b #NO_LINE,REPORT_LINE
    rts

| Spins the reels to stops drawn at random and waits until they stand.
spin_reels:
    bsr choose_stops
    move.b #STATE_SPINNING,REPORT_STATE
    moveq #SOUND_REEL_SPIN,d0
    bsr sound_play
    lea REPORT_STOPS,a0
    bsr reels_spin
1:  bsr service
    bsr reels_busy
    bne 1b
    rts

| Reports the prize of the stops and pays it.
settle_game:
    lea REPORT_STOPS,a0
    bsr pay_table_lookup
    move.w d0,REPORT_WIN
    move.b d1,REPORT_LINE
    move.b d2,win_reels
    tst.l d0
    beq 9f
    move.l d0,NV_PAYOUT             | kept before a coin is paid, so a power cut loses nothing
    bsr nv_save
    moveq #METER_WINS,d0
    bsr meter_count
    bsr pay_win
9:  rts

| A stop for each reel, drawn after stirring the player's timing into the random numbers.
choose_stops:
    move.l a2,-(sp)
    bsr random_stir
    lea REPORT_STOPS,a2
    moveq #REEL_COUNT - 1,d0
1:  move.w d0,-(sp)
    moveq #REEL_STOPS,d0
    bsr random_below
    move.b d0,(a2)+
    move.w (sp)+,d0
    dbra d0,1b
    move.l (sp)+,a2
    rts

| Pays NV_PAYOUT: in coins from the hopper while it is fitted and has coins, the rest as credits.
| The win lamps and the jingle go on meanwhile, for at least WIN_SHOW_TICKS.
pay_win:
    move.b #STATE_PAYING,REPORT_STATE
    move.l REPORT_TICKS,win_started
    moveq #SOUND_WIN_JINGLE,d0
    bsr sound_play
    bsr hopper_fitted
    beq 2f
    move.l NV_PAYOUT,d0
    divu #HOPPER_COIN_VALUE,d0      | prizes are whole coins
    tst.w d0
    beq 2f
    bsr hopper_pay
1:  bsr service
    bsr hopper_collect
    bsr hopper_running
    bne 1b
    bsr hopper_collect              | the coin that ended the payout
2:  move.l NV_PAYOUT,d0             | what the hopper could not pay
    add.l d0,NV_CREDITS
    clr.l NV_PAYOUT
    bsr nv_save
3:  bsr service
    move.l REPORT_TICKS,d0
    sub.l win_started,d0
    cmpi.l #WIN_SHOW_TICKS,d0
    blo 3b
    clr.b win_reels
    rts
