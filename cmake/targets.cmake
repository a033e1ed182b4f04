set(QUILLON_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(QUILLON_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quillon)

# quillon_library(<name> SOURCES <file>... [USES <library>...]) declares quillon_<name>.
function(quillon_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    list(TRANSFORM arg_USES PREPEND quillon_)
    add_library(quillon_${name} STATIC ${arg_SOURCES})
    target_include_directories(quillon_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(quillon_${name} PUBLIC ${arg_USES})
    set_property(GLOBAL APPEND PROPERTY QUILLON_LIBRARIES quillon_${name})
endfunction()

# quillon_programs(<name>... [USES <library>...]) builds each <name>.cpp into a program.
# The source is installed too, because it holds the program's help.
function(quillon_programs)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "USES")
    list(TRANSFORM arg_USES PREPEND quillon_)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(name IN LISTS arg_UNPARSED_ARGUMENTS)
        add_executable(${name} ${name}.cpp)
        target_link_libraries(${name} PRIVATE ${arg_USES})
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLON_BIN_DIR})
        set_property(GLOBAL APPEND PROPERTY QUILLON_PROGRAMS ${name})
        install(TARGETS ${name})
        install(FILES ${name}.cpp DESTINATION ${QUILLON_DATA_DIR}/${folder})
    endforeach()
endfunction()
