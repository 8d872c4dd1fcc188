# The headers that nearly every source needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numbers> <optional>
    <ranges> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_floor(<folder> [ON <floor>...] [USES <library>...])
# Makes one library of all the sources in a folder. It stands ON lower floors; what it USES stays inside it.
function(add_floor name)
    cmake_parse_arguments(FLOOR "" "" "ON;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${FLOOR_ON} PRIVATE ${FLOOR_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
