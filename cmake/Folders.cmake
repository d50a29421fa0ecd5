# One static library per source folder, and one test binary per test folder.
#
# zr5_library(<name> <folder> [DEPENDS <targets>...])
#   Builds every .cpp below src/<folder> into the static library zr5_<name>.
# zr5_test(<name> <folder> [DEPENDS <targets>...])
#   Builds every .cpp below tests/<folder> into test_<name>, run by CTest.

# Precompiled headers: the standard library headers most files include, and for the Qt layers and
# the tests the Qt and GoogleTest headers they share. Only headers that never change belong here;
# the core's header set holds no Qt header, so a core file still needs its own includes.
option(ZR5_PCH "Precompile the system headers every file of a library shares" ON)
set(ZR5_PCH_STD <algorithm> <array> <cstddef> <cstdint> <functional> <map> <memory> <memory_resource> <optional> <set>
    <span> <string> <string_view> <utility> <vector>)
set(ZR5_PCH_QT <QApplication> <QImage> <QKeyEvent> <QMouseEvent> <QPainter> <QString> <QWidget>)
set(ZR5_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
# The folders whose files may include Qt (the layers above the core, and the platform layer).
set(ZR5_QT_FOLDERS platform widgets editors/program editors/setup editors/effects editors/master editors/mixer editors/patterns
    library loaders ui access devtools app)

# Unity builds of the test binaries: each batch of test files is compiled as one file, so that the
# headers and GoogleTest's templates they share are compiled once a batch. A name at file scope of a
# test file (in its anonymous namespace too) must then be unique among the test files of its folder.
option(ZR5_UNITY_TESTS "Compile the test files of a test binary in batches" ON)
set(ZR5_UNITY_BATCH 8)

function(zr5_precompile target)
  if(ZR5_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

function(zr5_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
  add_library(zr5_${name} STATIC ${sources})
  target_include_directories(zr5_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(zr5_${name} PUBLIC zr5_options ${ARG_DEPENDS})
  if(folder IN_LIST ZR5_QT_FOLDERS)
    zr5_precompile(zr5_${name} ${ZR5_PCH_STD} ${ZR5_PCH_QT})
  else()
    zr5_precompile(zr5_${name} ${ZR5_PCH_STD})
  endif()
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
  if(ZR5_UNITY_TESTS)
    set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZR5_UNITY_BATCH})
  endif()
  # Qt's keyword macros (slots, signals, emit) would reach every file of a target: only the tests of
  # the Qt layers take the Qt headers.
  if(folder IN_LIST ZR5_QT_FOLDERS)
    zr5_precompile(test_${name} ${ZR5_PCH_STD} ${ZR5_PCH_QT} ${ZR5_PCH_TEST})
  else()
    zr5_precompile(test_${name} ${ZR5_PCH_STD} ${ZR5_PCH_TEST})
  endif()
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${zr5_test_screen};ZR5_RESOURCES=${ZR5_RESOURCES_DIR}"
    TIMEOUT 600)
endfunction()
