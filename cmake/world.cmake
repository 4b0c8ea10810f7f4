# The editor's model, which needs no window, and the builder that makes the preset world with it.
annals_sources(sources src/editor/model)
add_library(annals_editor_model STATIC ${sources})
target_link_libraries(annals_editor_model PUBLIC annals_rules)

annals_sources(sources tools/world_builder)
list(FILTER sources EXCLUDE REGEX "/main.cpp$")
add_library(annals_world_builder STATIC ${sources})
target_include_directories(annals_world_builder PUBLIC tools)
target_link_libraries(annals_world_builder PUBLIC annals_editor_model)

add_executable(annals-world-builder tools/world_builder/main.cpp)
target_link_libraries(annals-world-builder PRIVATE annals_world_builder)
add_dependencies(annals-world-builder dictionaries)

# The world's one source is its working files; the resources of a new life are made from them, and a world with
# faults fails the build.
add_executable(pack-world tools/pack_world.cpp)
target_link_libraries(pack-world PRIVATE annals_editor_model)
file(GLOB world_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/world/presave/*)
set(preset_world)
foreach(name preperson/fperson preperson/fpersonf preperson/al preperson/al_index preperson/al_readable preperson/ik
             preperson/iv preperson/hk chstext/hv chztext/hv)
    list(APPEND preset_world ${ANNALS_RESOURCE_DIR}/${name})
endforeach()
add_custom_command(OUTPUT ${preset_world} COMMAND pack-world ${CMAKE_SOURCE_DIR}/data/world ${ANNALS_RESOURCE_DIR}
                   DEPENDS pack-world dictionaries ${world_sources} COMMENT "Packing the preset world")
annals_add_resources(preset_world ${preset_world})

annals_add_tests(editor annals_world_builder)
if(TARGET editor_tests)
    target_compile_definitions(editor_tests PRIVATE ANNALS_WORLD_FOLDER="${CMAKE_SOURCE_DIR}/data/world")
endif()
