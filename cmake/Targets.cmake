# Helpers that give every target the same warnings, include root and source discovery.

add_library(vellmoor_options INTERFACE)
target_compile_features(vellmoor_options INTERFACE cxx_std_20)
target_include_directories(vellmoor_options INTERFACE ${PROJECT_SOURCE_DIR})
# Property records are filled with designated initialisers and leave the other fields at their defaults.
target_compile_options(vellmoor_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(VELLMOOR_WERROR)
    target_compile_options(vellmoor_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports these inside std::string and std::optional in optimised builds.
    target_compile_options(vellmoor_options INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(VELLMOOR_SANITIZE)
    target_compile_options(vellmoor_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(vellmoor_options INTERFACE -fsanitize=address,undefined)
endif()

# Sets `result` to every source below `folder`, except the main.cpp of an executable.
function(vellmoor_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vellmoor_library(NAME FOLDER [libraries...]): one layer, built from one folder.
function(vellmoor_library name folder)
    vellmoor_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC vellmoor_options ${ARGN})
endfunction()

# vellmoor_executable(NAME FOLDER [libraries...]): FOLDER/main.cpp on top of the given libraries.
function(vellmoor_executable name folder)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE vellmoor_options ${ARGN})
endfunction()
