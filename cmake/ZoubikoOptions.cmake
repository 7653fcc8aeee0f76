# Warnings and Qt defines carried by every target of the project.
add_library(zk_options INTERFACE)
target_compile_options(zk_options INTERFACE
  -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
target_compile_definitions(zk_options INTERFACE
  QT_USE_QSTRINGBUILDER QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)
if(ZK_WERROR)
  target_compile_options(zk_options INTERFACE -Werror)
endif()
if(ZK_SANITIZE)
  target_compile_options(zk_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zk_options INTERFACE -fsanitize=address,undefined)
endif()
# Fuzzing: every library gets libFuzzer's coverage hooks and the sanitizers;
# only the harnesses link libFuzzer's main (tests/fuzz).
if(ZK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZK_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  target_compile_options(zk_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zk_options INTERFACE -fsanitize=address,undefined)
endif()

# Qt Widgets' headers make most of a compile: they are precompiled once and
# reused by every target that links Qt Widgets. GCC refuses a precompiled
# header made with other flags; -Winvalid-pch says so instead of silently
# compiling slower.
if(ZK_PCH)
  set(ZK_PCH_SOURCE ${CMAKE_BINARY_DIR}/zk_pch.cpp)
  file(CONFIGURE OUTPUT ${ZK_PCH_SOURCE} CONTENT "// The translation unit of the shared precompiled header.\n")
  add_library(zk_pch OBJECT ${ZK_PCH_SOURCE})
  target_link_libraries(zk_pch PRIVATE zk_options Qt6::Widgets)
  target_precompile_headers(zk_pch PRIVATE <QtWidgets>)
  target_compile_options(zk_options INTERFACE -Winvalid-pch)
endif()
function(zk_widgets_pch target)
  if(ZK_PCH)
    target_precompile_headers(${target} REUSE_FROM zk_pch)
  endif()
endfunction()

# zk_library(name SOURCES ... LIBS ...): one library per folder of the tree.
function(zk_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC zk_options ${A_LIBS})
  if(Qt6::Widgets IN_LIST A_LIBS)
    zk_widgets_pch(${name})
  endif()
endfunction()
