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

# The test programs' own code is compiled with AddressSanitizer alone, without its checks of locals
# used after their scope, and with its checks as calls rather than inline code: the undefined-
# behaviour checks cost about half of that code's compile time, the scope checks a fifth of the rest
# (GoogleTest's assertions make many short-lived temporaries), the inline checks a little more. All of
# them stay on everything the tests run (the program's libraries and the test support, with the
# simulated instrument). Every program is still linked with both runtimes.
add_library(zr5_test_code_options INTERFACE)
target_link_libraries(zr5_test_code_options INTERFACE zr5_options)
if(ZR5_SANITIZE)
  target_compile_options(zr5_test_code_options INTERFACE -fno-sanitize=undefined
    -fno-sanitize-address-use-after-scope
    $<$<CXX_COMPILER_ID:GNU>:--param=asan-instrumentation-with-call-threshold=0>
    $<$<CXX_COMPILER_ID:Clang,AppleClang>:-mllvm -asan-instrumentation-with-call-threshold=0>)
endif()
