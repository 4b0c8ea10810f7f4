set(ANNALS_STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <utility> <vector>)

# Every source file below the given folders.
function(annals_sources variable)
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# The program FOLDER_tests from tests/FOLDER, linked with the rules and any further libraries.
function(annals_add_tests folder)
    annals_sources(sources tests/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN} annals_test_support GTest::gtest_main)
    if(NOT ARGN)
        target_precompile_headers(${folder}_tests REUSE_FROM annals_test_support)
    endif()
    add_dependencies(${folder}_tests resources)
    include(GoogleTest)
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# Makes the target `resources` depend on some generated files; `name` is the target that makes just these.
function(annals_add_resources name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(resources ${name})
endfunction()

# Copies every file below the folder `from` of the sources to the folder `to` of the resources.
# With WITHOUT_SUFFIX the copies go by their bare names.
function(annals_copy_resources name from to)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${from} ${CMAKE_SOURCE_DIR}/${from}/*)
    set(copies)
    foreach(file ${files})
        cmake_path(SET copy NORMALIZE ${ANNALS_RESOURCE_DIR}/${to}/${file})
        if("WITHOUT_SUFFIX" IN_LIST ARGN)
            cmake_path(REMOVE_EXTENSION copy LAST_ONLY)
        endif()
        add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${from}/${file} ${copy}
                           DEPENDS ${CMAKE_SOURCE_DIR}/${from}/${file} COMMENT "Copying ${file}")
        list(APPEND copies ${copy})
    endforeach()
    annals_add_resources(${name} ${copies})
endfunction()
