# Assembles 68000 programs of our own into raw ROM images with Debian's binutils-m68k-linux-gnu.
find_program(M68K_AS m68k-linux-gnu-as REQUIRED)
find_program(M68K_LD m68k-linux-gnu-ld REQUIRED)
find_program(M68K_OBJCOPY m68k-linux-gnu-objcopy REQUIRED)
find_program(M68K_OBJDUMP m68k-linux-gnu-objdump)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# m68k_rom(NAME
#          SOURCES a.s [b.s ...]        assembly files, assembled in order
#          LDSCRIPT file.ld             linker script
#          OUTPUT path/rom.bin          raw image, padded with 0xFF to PAD bytes
#          [PAD bytes]                  default 0x10000
#          [SPLIT even.bin odd.bin]     also write the even (high) and odd (low) byte files of a ROM pair
#          [INCLUDES dir ...])          extra include folders for .include
# A source is assembled again when a file it includes changes.
# Creates a custom target NAME that builds OUTPUT.
function(m68k_rom name)
  cmake_parse_arguments(R "" "LDSCRIPT;OUTPUT;PAD" "SOURCES;SPLIT;INCLUDES" ${ARGN})
  if(NOT R_PAD)
    set(R_PAD 0x10000)
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.dir)
  file(MAKE_DIRECTORY ${work})
  set(objects "")
  set(incflags "")
  foreach(inc ${R_INCLUDES})
    list(APPEND incflags -I ${inc})
  endforeach()
  foreach(src ${R_SOURCES})
    get_filename_component(abs ${src} ABSOLUTE)
    get_filename_component(base ${src} NAME_WE)
    set(obj ${work}/${base}.o)
    add_custom_command(OUTPUT ${obj}
      COMMAND ${M68K_AS} -m68000 --register-prefix-optional -I ${CMAKE_CURRENT_SOURCE_DIR} ${incflags}
              --MD ${obj}.d -o ${obj} ${abs}
      DEPENDS ${abs}
      DEPFILE ${obj}.d
      COMMENT "m68k-as ${src}")
    list(APPEND objects ${obj})
  endforeach()
  get_filename_component(ld ${R_LDSCRIPT} ABSOLUTE)
  set(elf ${work}/${name}.elf)
  set(outputs ${R_OUTPUT})
  set(split_cmd "")
  if(R_SPLIT)
    list(GET R_SPLIT 0 even)
    list(GET R_SPLIT 1 odd)
    list(APPEND outputs ${even} ${odd})
    set(split_cmd COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/split_rom.py ${R_OUTPUT} ${even} ${odd})
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${M68K_LD} -T ${ld} -o ${elf} ${objects}
    COMMAND ${M68K_OBJCOPY} -O binary --pad-to ${R_PAD} --gap-fill 0xff ${elf} ${R_OUTPUT}
    ${split_cmd}
    DEPENDS ${objects} ${ld} ${CMAKE_SOURCE_DIR}/scripts/split_rom.py
    COMMENT "m68k-ld ${name}")
  add_custom_target(${name} ALL DEPENDS ${outputs})
endfunction()
