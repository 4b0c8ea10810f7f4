# The portrait atlases: a script draws each as a sheet of SVG, which is rasterised and then cut into sprites.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_executable(pack-atlas tools/pack_atlas.cpp src/portraits/atlas.cpp)
target_link_libraries(pack-atlas PRIVATE annals_base Qt6::Gui)

file(GLOB art CONFIGURE_DEPENDS tools/art/*.py)
set(atlases)
foreach(atlas c1 c2 c3 c4 faceico)
    set(sheet ${CMAKE_BINARY_DIR}/art/${atlas})
    add_custom_command(OUTPUT ${sheet}.png ${sheet}.txt
        COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/art/draw.py ${atlas} ${sheet}.svg ${sheet}.txt
        COMMAND ${RSVG_CONVERT} ${sheet}.svg -o ${sheet}.png
        DEPENDS ${art} COMMENT "Drawing the sprites of ${atlas}")
    add_custom_command(OUTPUT ${ANNALS_RESOURCE_DIR}/body/${atlas}
        COMMAND pack-atlas ${sheet}.png ${sheet}.txt ${ANNALS_RESOURCE_DIR}/body/${atlas}
        DEPENDS pack-atlas ${sheet}.png ${sheet}.txt COMMENT "Packing the atlas ${atlas}")
    list(APPEND atlases ${ANNALS_RESOURCE_DIR}/body/${atlas})
endforeach()
annals_add_resources(atlases ${atlases})

add_executable(contact-sheet tools/contact_sheet.cpp)
target_link_libraries(contact-sheet PRIVATE annals_rules Qt6::Gui)
add_dependencies(contact-sheet resources)
