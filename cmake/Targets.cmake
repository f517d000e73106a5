function(halvex_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives TARGET an include path on which only the named folders of src/ stand, so that an include of any
# other folder does not compile. The folders are linked into a folder of the build of the target's name.
function(halvex_sees target)
    set(folder ${PROJECT_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    foreach(layer ${ARGN})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${folder}/${layer} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${folder})
endfunction()

# A static library of every source file under FOLDERS, which may include from the folders of src/ that SEES names.
function(halvex_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;SEES;PUBLIC;PRIVATE")
    halvex_sources(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})
    if(layer_SEES)
        halvex_sees(${name} ${layer_SEES})
    endif()
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

add_library(sanitizer-defaults OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)

# A program of the given source files.
function(halvex_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LINK")
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_LINK} $<$<BOOL:${HALVEX_SANITIZED}>:sanitizer-defaults>)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()
