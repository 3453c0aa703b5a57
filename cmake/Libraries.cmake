# What the project takes from the system. cmake/packages.sh names the Debian packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# The mixer's own dependencies ask for feature macros that clash with the precompiled headers.
set_target_properties(PkgConfig::SDL PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(RAPIDJSON REQUIRED RapidJSON)
foreach(package box2d CLI11 CURL Freetype glm JPEG PNG pugixml SQLite3 ZLIB)
    find_package(${package} REQUIRED)
endforeach()

# The game finds the system font when it runs; the build only makes sure that it is installed, for the tests.
find_file(FRESHJET_SYSTEM_FONT wqy-microhei.ttc PATHS /usr/share/fonts PATH_SUFFIXES truetype/wqy wqy-microhei REQUIRED)

# The first python3 on PATH may not be the one that has the pack builder's modules.
function(has_pack_modules result python)
    execute_process(COMMAND "${python}" -c "import cairo, yaml" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(FRESHJET_PYTHON python3 VALIDATOR has_pack_modules REQUIRED)
