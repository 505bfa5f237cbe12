# pendrel's calculation networks as tables (portable): the design calculation, the current
# regulator and the exact search; their tests run them with stand-ins of the window and platform
# elements and the real MathParse.
if(TARGET pendrel_runtime)
  add_library(pendrel_networks STATIC
    ${CMAKE_CURRENT_LIST_DIR}/design_network.cpp
    ${CMAKE_CURRENT_LIST_DIR}/current_regulator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exact_search.cpp
  )
  target_include_directories(pendrel_networks PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(pendrel_networks PUBLIC pendrel_runtime)

  if(TARGET mathparse)
    project_add_test(NAME pendrel_networks_tests
      SOURCES ${CMAKE_CURRENT_LIST_DIR}/networks_test.cpp
      LIBS pendrel_networks mathparse
      LABELS unit)
    # Under Windows also with the window layer's real timers, worker thread and message box.
    if(TARGET pendrel_win)
      target_link_libraries(pendrel_networks_tests PRIVATE pendrel_win)
      target_compile_definitions(pendrel_networks_tests PRIVATE PENDREL_NETWORKS_REAL_KINDS)
    endif()
  endif()
endif()
