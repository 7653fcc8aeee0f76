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

# QtTest without the folder defines that Qt6::Test adds for QFINDTESTDATA
# (the tests find their data through ZK_TEST_DATA): they differ from folder to
# folder, and GCC would refuse the tests' one precompiled header.
add_library(zk_qt_test INTERFACE)
target_link_libraries(zk_qt_test INTERFACE $<LINK_ONLY:Qt6::Test> Qt6::Widgets)
target_include_directories(zk_qt_test SYSTEM INTERFACE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(zk_qt_test INTERFACE QT_TESTLIB_LIB)

# The tests' precompiled header: the widgets' one and QtTest.
if(ZK_PCH AND ZK_TESTS)
  zk_pch_target(zk_pch_test HEADERS ${ZK_PCH_WIDGETS} <QTemporaryDir> <QtTest> LIBS zk_qt_test)
endif()
function(zk_test_pch target)
  if(ZK_PCH AND ZK_TESTS)
    target_precompile_headers(${target} REUSE_FROM zk_pch_test)
  endif()
endfunction()

# zk_test_moc(target): moc once for each source of a test program that
# declares a QObject (a test's own file includes its "name.moc"), instead of
# the automatic moc step of every program. A source found without one is
# watched: its first QObject runs cmake again at the next build.
function(zk_test_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  get_target_property(sources ${target} SOURCES)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
  foreach(src ${sources})
    get_filename_component(src ${src} ABSOLUTE)
    file(STRINGS ${src} found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(NOT found)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
      continue()
    endif()
    get_filename_component(base ${src} NAME_WE)
    if(src MATCHES "\\.cpp$")
      qt6_generate_moc(${src} ${dir}/${base}.moc TARGET ${target})
      target_sources(${target} PRIVATE ${dir}/${base}.moc)
    else()
      qt6_generate_moc(${src} ${dir}/moc_${base}.cpp TARGET ${target})
      target_sources(${target} PRIVATE ${dir}/moc_${base}.cpp)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${dir})
endfunction()

function(zk_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  list(TRANSFORM A_LIBS REPLACE "^Qt6::Test$" zk_qt_test)
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE zk_options zk_qt_test ${A_LIBS})
  zk_test_pch(${name})
  zk_test_moc(${name})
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
