# The SPX reader fed damaged files, built a second time with AddressSanitizer
# and UBSan over the few toolkit sources it runs, so a stray read or write
# fails the test instead of passing by luck.
if(TARGET engine)
  add_executable(spx_fuzz_asan
    ${CMAKE_CURRENT_SOURCE_DIR}/toolkit/SpxFuzzTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp
    ${CMAKE_SOURCE_DIR}/toolkit/DataInputStream.cpp
    ${CMAKE_SOURCE_DIR}/toolkit/SPXData.cpp
    ${CMAKE_SOURCE_DIR}/toolkit/HxSpriteX.cpp)
  target_include_directories(spx_fuzz_asan PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
  set(SPX_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(spx_fuzz_asan PRIVATE ${SPX_SANITIZERS})
  target_link_options(spx_fuzz_asan PRIVATE ${SPX_SANITIZERS})
  target_link_libraries(spx_fuzz_asan PRIVATE engine GTest::gtest)
  add_test(NAME spx_fuzz_asan COMMAND spx_fuzz_asan)
  set_tests_properties(spx_fuzz_asan PROPERTIES
    TIMEOUT 600
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
endif()
