# The three builds and their compiler flags. Each is capped as well as enabled, since a packager's
# -mavx2 or -mbmi2 survives a later -march.
set(SINT16_BUILDS SSE3 SSE41 AVX10)

set(baseline -march=x86-64 -msse2 -mno-bmi -mno-bmi2 -mno-lzcnt -mno-movbe)
set(SINT16_FLAGS_SSE3 ${baseline} -mno-sse3 -mno-popcnt)
set(SINT16_FLAGS_SSE41 ${baseline} -msse4.1 -mno-sse4.2 -mno-sse4a -mno-popcnt)
set(SINT16_FLAGS_AVX10 ${baseline} -mavx -mno-avx2 -mno-fma -mno-f16c -mno-sse4a)

# Compiles sources into a target once per build, with SINT16_BUILD naming the build.
# The sources get the usage requirements of the targets after USES.
function(sint16_add_per_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  foreach(build IN LISTS SINT16_BUILDS)
    add_library(${target}_${build} OBJECT ${arg_SOURCES})
    target_compile_definitions(${target}_${build} PRIVATE SINT16_BUILD=${build})
    target_compile_options(${target}_${build} PRIVATE ${SINT16_FLAGS_${build}})
    target_link_libraries(${target}_${build} PRIVATE ${arg_USES})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_${build}>)
  endforeach()
endfunction()
