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

# Qt's headers make most of a compile: the ones most sources include are
# precompiled once per kind of target and reused. GCC loads a precompiled
# header whole into every compile, and the one of all of QtWidgets (300 MB)
# costs more than it saves: each header stays lean. GCC refuses a precompiled
# header made with other flags; -Winvalid-pch says so instead of silently
# compiling slower.
set(ZK_PCH_CORE <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString> <QStringList>)
set(ZK_PCH_WIDGETS ${ZK_PCH_CORE} <QTimer> <QApplication> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget>
  <QMouseEvent> <QPainter> <QPixmap> <QPlainTextEdit> <QWidget>)
# zk_pch_target(name HEADERS ... LIBS ...): a target that only makes a precompiled header.
function(zk_pch_target name)
  cmake_parse_arguments(A "" "" "HEADERS;LIBS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The translation unit of a shared precompiled header.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE zk_options ${A_LIBS})
  target_precompile_headers(${name} PRIVATE ${A_HEADERS})
endfunction()
if(ZK_PCH)
  zk_pch_target(zk_pch_core HEADERS ${ZK_PCH_CORE} LIBS Qt6::Core)
  zk_pch_target(zk_pch HEADERS ${ZK_PCH_WIDGETS} LIBS Qt6::Widgets)
  target_compile_options(zk_options INTERFACE -Winvalid-pch)
endif()
function(zk_widgets_pch target)
  if(ZK_PCH)
    target_precompile_headers(${target} REUSE_FROM zk_pch)
  endif()
endfunction()
function(zk_core_pch target)
  if(ZK_PCH)
    target_precompile_headers(${target} REUSE_FROM zk_pch_core)
  endif()
endfunction()

# zk_automoc(target): moc runs only for a target whose sources declare a
# QObject; elsewhere it would compile an empty file per target. The sources of
# a target found without one are watched: the first QObject in any of them
# runs cmake again at the next build.
function(zk_automoc target)
  get_target_property(automoc ${target} AUTOMOC)
  get_target_property(type ${target} TYPE)
  if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(moc OFF)
  set(scanned "")
  foreach(src ${sources})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${dir}/${src})
    endif()
    if(EXISTS ${src})
      file(STRINGS ${src} found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(found)
        set(moc ON)
        break()
      endif()
      list(APPEND scanned ${src})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${moc})
  # Once moc runs, it finds every later QObject of the target by itself.
  if(NOT moc)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scanned})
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
  elseif(Qt6::Core IN_LIST A_LIBS)
    zk_core_pch(${name})
  endif()
endfunction()

# zk_automoc_all(dir): zk_automoc for every target of dir and its subfolders.
function(zk_automoc_all dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    zk_automoc(${target})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    zk_automoc_all(${subdir})
  endforeach()
endfunction()
