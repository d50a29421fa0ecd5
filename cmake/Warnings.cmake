# Compiler warnings and sanitizers, applied to every target of the project through zr5_options.
add_library(zr5_options INTERFACE)
target_compile_options(zr5_options INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wnon-virtual-dtor>
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
if(ZR5_WERROR)
  target_compile_options(zr5_options INTERFACE -Werror)
endif()
if(ZR5_SANITIZE)
  target_compile_options(zr5_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(zr5_options INTERFACE -fsanitize=address,undefined)
endif()
