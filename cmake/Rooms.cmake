# How a folder becomes a library, a program or a data pack.
set(FRESHJET_PACK_DIR "${PROJECT_BINARY_DIR}/pack")
include_directories("${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/platform" "${PROJECT_SOURCE_DIR}/Classes")

# Only system headers are precompiled, so editing ours never rebuilds it.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
set(FRESHJET_PRECOMPILED <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <glm/glm.hpp>)
target_precompile_headers(precompiled PRIVATE ${FRESHJET_PRECOMPILED})

# add_room(<name> <folder> [PUBLIC|PRIVATE <library>...]): a library of every source below the folder but main.cpp.
function(add_room name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} "${PROJECT_BINARY_DIR}/precompiled.cpp")
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_program(<name> <source> <library>...): a program at the top of the build folder.
function(add_program name source)
    file(GLOB source CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
    if(NOT source)
        return()
    endif()
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
endfunction()

# add_pack(<name> <output folder> [<overlay folder>]): runs the pack builder when one of its sources changed.
function(add_pack name output)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/pack/*")
    if(ARGN)
        file(GLOB_RECURSE overlay_sources CONFIGURE_DEPENDS "${ARGN}/*")
        set(overlay --overlay "${ARGN}")
    endif()
    # The builder reads the game's rules that the pack is made to fit, and the goods of the store's products.
    list(APPEND sources ${overlay_sources} "${PROJECT_SOURCE_DIR}/Classes/data/GameRules.h"
         "${PROJECT_SOURCE_DIR}/Classes/data/GameTypes.h" "${PROJECT_SOURCE_DIR}/Classes/data/Products.h")
    list(FILTER sources EXCLUDE REGEX "__pycache__")
    # The list itself is an input, so that removing a source rebuilds too.
    file(CONFIGURE OUTPUT "${output}.sources" CONTENT "${sources}")
    add_custom_command(OUTPUT "${output}.stamp"
        COMMAND "${FRESHJET_PYTHON}" -B "${PROJECT_SOURCE_DIR}/pack/build.py" --out "${output}" ${overlay}
        COMMAND "${CMAKE_COMMAND}" -E touch "${output}.stamp"
        DEPENDS ${sources} "${output}.sources"
        COMMENT "Building the data pack ${output}"
        VERBATIM)
    add_custom_target(${name}-data ALL DEPENDS "${output}.stamp")
endfunction()
