# One static library per source folder, and one test binary per test folder.
#
# zr5_library(<name> <folder> [DEPENDS <targets>...])
#   Builds every .cpp below src/<folder> into the static library zr5_<name>.
# zr5_test(<name> <folder> [DEPENDS <targets>...])
#   Builds every .cpp below tests/<folder> into test_<name>, run by CTest.

function(zr5_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
  add_library(zr5_${name} STATIC ${sources})
  target_include_directories(zr5_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(zr5_${name} PUBLIC zr5_options ${ARG_DEPENDS})
endfunction()

function(zr5_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/tests/${folder}/*.h")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE zr5_test_main ${ARG_DEPENDS})
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${zr5_test_screen};ZR5_RESOURCES=${ZR5_RESOURCES_DIR}"
    TIMEOUT 600)
endfunction()
