# How the libraries and programs are put together.

# Static libraries as thin archives: an archive names its object files instead of holding a second
# copy of them (GNU ar; the archiver of macOS has no such archive).
if(NOT APPLE)
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

# Programs and shared libraries are linked with lld where the compiler can use it: it links the
# test programs in a quarter of the time of the system's default linker.
option(ZR5_LLD "Link with lld when it is installed" ON)
if(ZR5_LLD AND NOT APPLE)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" ZR5_HAVE_LLD)
  if(ZR5_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
