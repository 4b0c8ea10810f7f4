# The world editor's window, over the model of world.cmake.
annals_sources(sources src/editor/screens)
add_library(annals_editor_screens STATIC ${sources})
target_link_libraries(annals_editor_screens PUBLIC annals_editor_model annals_screens)
target_precompile_headers(annals_editor_screens PRIVATE ${ANNALS_STANDARD_HEADERS})

add_executable(annals-editor src/apps/editor_main.cpp)
target_link_libraries(annals-editor PRIVATE annals_editor_screens)
add_dependencies(annals-editor resources)

annals_add_tests(editor_screens annals_editor_screens annals_robot)
target_compile_definitions(editor_screens_tests PRIVATE ANNALS_WORLD_FOLDER="${CMAKE_SOURCE_DIR}/data/world")
