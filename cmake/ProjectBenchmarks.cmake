# project_add_benchmark(NAME <name> SOURCES <files...> [LIBS <targets...>])
# A Google Benchmark program: not a test, it prints figures (build without sanitizers for real
# ones). Debian's Google Benchmark is for the native machine only: in a cross build, or where it
# is not installed, nothing is added.
function(project_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()
