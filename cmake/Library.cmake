# tyx_library(NAME [PUBLIC libraries...] [PRIVATE libraries...])
#
# Makes a library of the sources in the current folder. Its headers are reached as "folder/Header.h" through links in
# a directory of its own, so only what links the library can include them, and an include the wrong way does not build.
function(tyx_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} *.h)

    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    file(MAKE_DIRECTORY ${includes}/${folder})
    foreach(header IN LISTS headers)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${includes}/${header} SYMBOLIC)
    endforeach()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# tyx_program(NAME libraries...): the folder's main.cpp, as build/NAME.
function(tyx_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# tyx_level_number(level02 number) sets number to 2.
function(tyx_level_number folder result)
    string(REGEX REPLACE "^level0?" "" number ${folder})
    set(${result} ${number} PARENT_SCOPE)
endfunction()
