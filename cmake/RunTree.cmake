# The folder the program runs in. Zelko's working directory is RUNTREE_BIN; the data it reads
# sits beside it: ../Config.txt, ../Layouts/, ../ROMs/, ../Components/, ../data/, ../release64/.
set(RUNTREE_DIR ${CMAKE_BINARY_DIR}/runtree)
set(RUNTREE_BIN ${RUNTREE_DIR}/Zelko)
set(RUNTREE_LIB ${RUNTREE_DIR}/release64)
file(MAKE_DIRECTORY ${RUNTREE_BIN} ${RUNTREE_LIB} ${RUNTREE_DIR}/Layouts ${RUNTREE_DIR}/ROMs
     ${RUNTREE_DIR}/Components ${RUNTREE_DIR}/data)

# runtree_copy(TARGET_NAME SOURCE DESTINATION_RELATIVE_TO_RUNTREE)
# Copies a shipped file into the run tree whenever it changes.
function(runtree_copy target source destination)
  set(out ${RUNTREE_DIR}/${destination})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${out}
    DEPENDS ${source}
    COMMENT "Run tree: ${destination}")
  set_property(TARGET ${target} APPEND PROPERTY SOURCES ${out})
endfunction()

# Everything the program needs in its run tree: Zelko, the core library and the data beside them (settings,
# shaders, menu artwork, the demo layout and its ROMs). ./run builds this target alone; the tests and
# benchmarks that run the program depend on it.
add_custom_target(zelko_runtree)
add_dependencies(zelko_runtree Zelko Vantrel zelko_data artwork demo_rom demo_sound_rom demo_layout)
