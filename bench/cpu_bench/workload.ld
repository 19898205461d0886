/* The workload is linked at 0: its vector table first, its code from 0x400. */
SECTIONS
{
  .text 0 : { *(.text) *(.rodata) *(.data) }
}
