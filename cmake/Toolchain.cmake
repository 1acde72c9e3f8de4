# How everything is compiled and linked: warnings, the compiler cache and the precompiled header.

option(CARDORA_WERROR "Treat warnings as errors" ON)
option(CARDORA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
set(CARDORA_HOT_FLAGS "" CACHE STRING "Extra flags for the code that runs every frame")
set(CARDORA_TEST_FLAGS "" CACHE STRING "Extra flags for the tests' own code")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Thin archives only list their objects, so a one-file change copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let separate checkouts share their hits, the precompiled header's included.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Gives a target the project's warnings, definitions and sanitizers.
function(cardora_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS _GLIBCXX_ASSERTIONS)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers -Wno-maybe-uninitialized
        -fno-semantic-interposition -fpch-preprocess $<$<BOOL:${CARDORA_WERROR}>:-Werror>)
    if(CARDORA_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# Precompiles what nearly every file includes, and the further headers given.
function(cardora_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <numbers> <optional> <ranges>
        <set> <span> <unordered_map> <variant> <vector>
        <QByteArray> <QDateTime> <QHash> <QRectF> <QString> <QStringList> ${ARGN})
endfunction()

# Sets `result` to the sources under the folders given, less those whose path matches EXCLUDE.
function(cardora_glob result)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    list(TRANSFORM ARG_UNPARSED_ARGUMENTS APPEND /*.cpp)
    file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${ARG_UNPARSED_ARGUMENTS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the sources that cardora_glob finds.
function(cardora_library target)
    cardora_glob(sources ${ARGN})
    add_library(${target} STATIC ${sources})
    cardora_configure(${target})
endfunction()

# A shared library beside the programs, made of one folder and linked to the libraries that follow.
function(cardora_plugin target folder)
    cardora_glob(sources ${folder})
    add_library(${target} MODULE ${sources})
    cardora_configure(${target})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
