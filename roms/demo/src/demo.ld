/* The demo machine: program ROM from 0; its variables in RAM after the kept block and the report. */
MEMORY
{
  rom (rx) : ORIGIN = 0x000000, LENGTH = 1M
  ram (rw) : ORIGIN = 0x400000, LENGTH = 16K
}
SECTIONS
{
  .text : { *(.vectors) *(.text) *(.rodata) } > rom
  .bss 0x400200 (NOLOAD) : { *(.bss) . = ALIGN(2); __work_end = .; } > ram
}
