# zk_test(name SOURCES ... LIBS ...): one QTest program, run headless by CTest
# in a fixed locale; PNG grabs land in ZK_TEST_OUTPUT.
set(ZK_TEST_OUTPUT ${CMAKE_BINARY_DIR}/test-output)
file(MAKE_DIRECTORY ${ZK_TEST_OUTPUT})
# Leaks are errors; tests/lsan.supp names the third-party ones we cannot fix,
# by the library in the full (slowly unwound) stack of the allocation.
set(ZK_SANITIZER_ENV
  "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0"
  "LSAN_OPTIONS=suppressions='${CMAKE_SOURCE_DIR}/tests/lsan.supp':print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1")
function(zk_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE zk_options Qt6::Test ${A_LIBS})
  zk_widgets_pch(${name})
  target_compile_definitions(${name} PRIVATE
    ZK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    ZK_PROGRAM_DIR="${ZK_PROGRAM_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;TZ=Europe/Paris;ZK_TEST_OUTPUT=${ZK_TEST_OUTPUT};QT_LOGGING_RULES=qt.multimedia*=false;${ZK_SANITIZER_ENV}")
endfunction()

# zk_tests(prefix LIBS ...): every test_*.cpp of the calling folder is one
# QTest program named prefix_test_...
function(zk_tests prefix)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    zk_test(${prefix}_${name} SOURCES ${src} LIBS ${A_LIBS})
  endforeach()
endfunction()
