# Helpers that keep each module's CMakeLists short.
#
# mh_module(NAME <target> [SOURCES ...] [DEPS ...])
#   A static library for one engine module or game subsystem (an interface library when it has
#   only headers). The include root is the repository root, so code includes "engine/core/world.h".
#   Each module records its folder and its DEPS; mh_write_module_table() writes them out for the
#   layering test, so the dependencies declared here are the ones the includes are held to.
#
# mh_write_module_table(<file>)
#   Writes one line per module folder: the folder, then the folders of the modules it declares as
#   dependencies (all relative to the repository root). Call once, after every module is defined;
#   a module that depends on an mh_ module nobody defined fails the configure here (CMake would
#   otherwise take the name for a system library and fail only at link time).
#
# mh_test(NAME <target> LABEL <label> SOURCES ... [DEPS ...])
#   A GoogleTest executable whose cases are registered with CTest under the given label.

function(mh_module)
  cmake_parse_arguments(M "" "NAME" "SOURCES;DEPS" ${ARGN})
  if(M_SOURCES)
    add_library(${M_NAME} STATIC ${M_SOURCES})
    target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY MH_MODULES ${M_NAME})
  set_property(GLOBAL PROPERTY MH_MODULE_FOLDER_${M_NAME} ${folder})
  set_property(GLOBAL PROPERTY MH_MODULE_DEPS_${M_NAME} ${M_DEPS})
endfunction()

function(mh_write_module_table file)
  get_property(modules GLOBAL PROPERTY MH_MODULES)
  # Several targets may share a folder (render, render_gl, render_demo); the folder may use what
  # any of them declares.
  set(folders)
  foreach(m ${modules})
    get_property(folder GLOBAL PROPERTY MH_MODULE_FOLDER_${m})
    list(APPEND folders ${folder})
    get_property(deps GLOBAL PROPERTY MH_MODULE_DEPS_${m})
    foreach(dep ${deps})
      if(dep MATCHES "^mh_" AND NOT TARGET ${dep})
        message(FATAL_ERROR "${m} (${folder}) depends on ${dep}, which no CMakeLists defines")
      endif()
      get_property(dep_folder GLOBAL PROPERTY MH_MODULE_FOLDER_${dep})
      if(dep_folder AND NOT dep_folder STREQUAL folder)
        list(APPEND uses_${folder} ${dep_folder})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  set(text "# module-folder declared-dependency-folders... (written by CMake from the mh_module calls)\n")
  foreach(folder ${folders})
    set(uses ${uses_${folder}})
    if(uses)
      list(REMOVE_DUPLICATES uses)
      list(SORT uses)
    endif()
    list(JOIN uses " " line)
    string(APPEND text "${folder} ${line}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

function(mh_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} mh_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    MH_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MH_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${T_NAME}
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 30)
endfunction()
