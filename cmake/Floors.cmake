# The headers that nearly every source needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numbers> <optional>
    <ranges> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# bundle_sources(<out> <glob> <pattern>)
# Finds the sources under the present folder and gives one file for each bundle of them: those whose paths match the
# pattern alike. Most of the time for a source goes on its headers, so this builds several times faster. The price is
# that file-local names must differ within a bundle. A main.cpp is left to its program.
function(bundle_sources out glob pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${glob})
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    if(NOT STICKWORKS_BUNDLE)
        set(${out} ${sources} PARENT_SCOPE)
        return()
    endif()

    foreach(source IN LISTS sources)
        string(REGEX MATCH ${pattern} bundle ${source})
        string(MAKE_C_IDENTIFIER ${bundle} bundle)
        list(APPEND bundles ${bundle})
        string(APPEND includes_${bundle} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES bundles)
    foreach(bundle IN LISTS bundles)
        file(CONFIGURE OUTPUT ${bundle}.cpp CONTENT ${includes_${bundle}})
        list(APPEND files ${CMAKE_CURRENT_BINARY_DIR}/${bundle}.cpp)
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# add_floor(<folder> [ON <floor>...] [USES <library>...])
# Makes one library of all the sources in a folder. It stands ON lower floors; what it USES stays inside it.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "" "ON;USES" ${ARGN})
    bundle_sources(sources ${name}/*.cpp "^.*/")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${FLOOR_ON} PRIVATE ${FLOOR_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
