# Everything that the programs read at run time.
add_custom_target(resources ALL)

add_executable(pack-texts tools/pack_texts.cpp src/chronicle/marks.cpp)
target_link_libraries(pack-texts PRIVATE annals_base)
file(GLOB_RECURSE texts CONFIGURE_DEPENDS data/texts/*.txt)
set(dictionaries ${ANNALS_RESOURCE_DIR}/lan ${ANNALS_RESOURCE_DIR}/preperson/afs ${ANNALS_RESOURCE_DIR}/preperson/afz
                 ${ANNALS_RESOURCE_DIR}/preperson/marks ${ANNALS_RESOURCE_DIR}/preperson/sources)
add_custom_command(OUTPUT ${dictionaries} COMMAND pack-texts ${ANNALS_RESOURCE_DIR} ${texts}
                   DEPENDS pack-texts ${texts} COMMENT "Packing the dictionaries")
annals_add_resources(dictionaries ${dictionaries})


install(DIRECTORY ${ANNALS_RESOURCE_DIR} DESTINATION share PATTERN developer EXCLUDE)
