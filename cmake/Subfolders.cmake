# add_subfolders()
# Adds every sub-folder of the current source folder that has a CMakeLists.txt, in name order, so
# that a new tool, benchmark, test suite or ROM joins the build by its folder alone.
function(add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
