# GoogleTest from Debian's source package, built by whichever toolchain is active.
set(PROJECT_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")

macro(project_add_googletest)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${PROJECT_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endmacro()

# project_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>]
#                  [TIMEOUT <seconds>] [SCREENS <screen...>])
# One GoogleTest executable, one CTest test. When cross-compiling, CTest runs it through
# CMAKE_CROSSCOMPILING_EMULATOR (Wine in the project's prefix). Each SCREENS entry adds the same
# executable once more as <name>_<screen>, on another Wine screen: dpi<n> (the screen's DPI),
# light (Wine's Light visual style) or both, as in dpi144-light; contrast-black or contrast-white
# (the system colours of a contrast theme). Under Wine every test takes one display slot (CTest's
# resource "display", which scripts/test provides; cmake/wine-run).
function(project_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;SCREENS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  foreach(screen "" ${T_SCREENS})
    set(test ${T_NAME})
    set(environment "")
    if(screen)
      set(test ${T_NAME}_${screen})
      if(screen MATCHES "dpi([0-9]+)")
        list(APPEND environment PROJECT_WINE_DPI=${CMAKE_MATCH_1})
      endif()
      if(screen MATCHES "(light|contrast-black|contrast-white)")
        list(APPEND environment PROJECT_WINE_THEME=${CMAKE_MATCH_1})
      endif()
    endif()
    add_test(NAME ${test} COMMAND ${T_NAME} --gtest_brief=1)
    set_tests_properties(${test} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(CMAKE_CROSSCOMPILING)
      set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS "display:1")
    endif()
    if(environment)
      set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(T_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${T_LABELS}")
    endif()
  endforeach()
endfunction()
