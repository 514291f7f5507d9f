# The SPX reader fed damaged files, against the SPX format's sources built a
# second time with AddressSanitizer and UBSan, so a stray read or write fails
# the test instead of passing by luck.
set(SPX_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
folder_sources(SPX_FORMAT_SOURCES ${CMAKE_SOURCE_DIR}/toolkit SPX_SOURCES)
add_library(spx_format_asan STATIC ${SPX_FORMAT_SOURCES})
target_include_directories(spx_format_asan PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(spx_format_asan PRIVATE ${SPX_SANITIZERS})
target_link_libraries(spx_format_asan PUBLIC engine)

add_executable(spx_fuzz_asan
  ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/SpxFuzzTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_include_directories(spx_fuzz_asan PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
target_compile_options(spx_fuzz_asan PRIVATE ${SPX_SANITIZERS})
target_link_options(spx_fuzz_asan PRIVATE ${SPX_SANITIZERS})
target_link_libraries(spx_fuzz_asan PRIVATE spx_format_asan GTest::gtest)
add_test(NAME spx_fuzz_asan COMMAND spx_fuzz_asan)
set_tests_properties(spx_fuzz_asan PROPERTIES
  TIMEOUT 600
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
