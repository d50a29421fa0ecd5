# Third-party packages: Qt 6 for windows, timers, dialogs and speech; RtMidi for MIDI.
set(CMAKE_AUTOMOC ON)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
find_package(Qt6 QUIET COMPONENTS TextToSpeech)
if(NOT Qt6TextToSpeech_FOUND)
  message(STATUS "Qt TextToSpeech not found: speech stays silent")
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)

if(ZR5_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # Key presses that go through the shortcut map, as the platform delivers them (menu tests).
  find_package(Qt6 REQUIRED COMPONENTS Test)
endif()
if(ZR5_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
