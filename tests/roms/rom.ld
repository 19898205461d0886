/* Program ROM at 0; the programs keep their variables at fixed RAM addresses (system6.inc). */
MEMORY
{
  rom (rx) : ORIGIN = 0x000000, LENGTH = 1M
}
SECTIONS
{
  .text : { *(.vectors) *(.text) *(.rodata) *(.data) } > rom
}
