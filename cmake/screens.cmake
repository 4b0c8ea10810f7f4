# The window and everything in it. Only annals_platform and its test robot see Qt.
find_package(Qt6 6.4 REQUIRED COMPONENTS Quick Multimedia Network Test)
find_package(Qt6Keychain REQUIRED)

annals_sources(sources src/platform)
list(FILTER sources EXCLUDE REGEX "/testing/")
add_library(annals_platform STATIC ${sources} src/platform/stage.h)
set_target_properties(annals_platform PROPERTIES AUTOMOC ON)
target_link_libraries(annals_platform PUBLIC annals_base PRIVATE Qt6::Quick Qt6::Multimedia Qt6::Network qt6keychain)
set_property(SOURCE src/platform/system.cpp PROPERTY COMPILE_DEFINITIONS ANNALS_VERSION="${PROJECT_VERSION}")

add_library(annals_robot STATIC src/platform/testing/robot.cpp src/platform/testing/loopback_server.cpp)
target_link_libraries(annals_robot PUBLIC annals_platform PRIVATE Qt6::Quick Qt6::Network Qt6::Test)

annals_sources(sources src/screens)
add_library(annals_screens STATIC ${sources})
target_link_libraries(annals_screens PUBLIC annals_platform annals_rules)
target_precompile_headers(annals_screens PRIVATE ${ANNALS_STANDARD_HEADERS})

annals_copy_resources(ui_templates data/ui ui)
file(GLOB scores CONFIGURE_DEPENDS data/sounds/*.score)
add_custom_command(OUTPUT ${ANNALS_RESOURCE_DIR}/se/bt.wav
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/make_sounds.py
            ${CMAKE_SOURCE_DIR}/data/sounds ${ANNALS_RESOURCE_DIR}/se
    DEPENDS tools/make_sounds.py ${scores})
annals_add_resources(sounds ${ANNALS_RESOURCE_DIR}/se/bt.wav)

add_executable(annals src/apps/game_main.cpp)
target_link_libraries(annals PRIVATE annals_screens)
add_dependencies(annals resources)

annals_add_tests(platform annals_robot)
annals_copy_resources(developer_templates tests/screens/developer/templates developer)
annals_add_tests(screens annals_screens annals_robot)

annals_sources(sources benchmarks/screens)
add_executable(annals-screen-benchmarks ${sources})
target_link_libraries(annals-screen-benchmarks PRIVATE annals_screens annals_robot annals_sim benchmark::benchmark_main)
add_dependencies(annals-screen-benchmarks resources)

install(TARGETS annals)
install(FILES data/annals.desktop DESTINATION share/applications)
install(FILES data/ui/icons/seal.svg DESTINATION share/icons/hicolor/scalable/apps RENAME annals.svg)
