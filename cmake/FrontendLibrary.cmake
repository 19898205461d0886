# zelko_library(NAME DEPENDS target... [NO_GL] [EXCLUDE file.cpp...])
# One front-end folder as one static library of every .cpp in it (less EXCLUDE), linking only the libraries it
# names. A folder without sources yet becomes an interface library, so its place exists before its code.
#
# The folders' direction is enforced. A library links only the libraries declared before it (a link upwards fails
# the configuration). Its files include front-end headers only from its own folder and from the folders it reaches
# through DEPENDS (directly or further down); a NO_GL folder includes no GL header; only platform/ includes SDL.
# The include check runs at build time and again whenever a file of the folder changes; a bad include fails the
# build naming the file and the include.

# Folders that each front-end library reaches, filled as the libraries are declared (dependencies first).
function(zelko_reach target folder)
  set(reach ${folder})
  foreach(dependency ${ARGN})
    get_property(known GLOBAL PROPERTY ZELKO_REACH_${dependency} SET)
    if(known)
      get_property(folders GLOBAL PROPERTY ZELKO_REACH_${dependency})
      list(APPEND reach ${folders})
    elseif(dependency MATCHES "^zelko_")
      message(FATAL_ERROR "${target} may not link ${dependency}: a folder links only the folders below it")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY ZELKO_REACH_${target} ${reach})
endfunction()

# zelko_check_includes(TARGET FOLDER forbidden-regex)
# Checks every .h and .cpp of the current source folder against the target's reach and the forbidden includes.
function(zelko_check_includes target folder forbidden)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  get_property(allowed GLOBAL PROPERTY ZELKO_REACH_${target})
  set(rules ${CMAKE_CURRENT_BINARY_DIR}/${target}_include_rules.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  file(WRITE ${rules} "set(LIBRARY ${target})\nset(FILES [==[${files}]==])\nset(ALLOWED [==[${allowed}]==])\n"
                      "set(FORBIDDEN [==[${forbidden}]==])\nset(STAMP [==[${stamp}]==])\n")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${files} ${rules} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_custom_target(${target}_includes ALL DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

set(ZELKO_NO_SDL "^SDL")
set(ZELKO_NO_GL "^SDL|^GL/|^platform/gl\\.h$")

function(zelko_library name)
  cmake_parse_arguments(ARG "NO_GL" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  zelko_reach(${name} ${folder} ${ARG_DEPENDS})
  if(ARG_NO_GL)
    zelko_check_includes(${name} ${folder} "${ZELKO_NO_GL}")
  else()
    zelko_check_includes(${name} ${folder} "${ZELKO_NO_SDL}")
  endif()
endfunction()
