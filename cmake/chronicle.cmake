# The compositions are checked by the game's own reader and compiled in, so a malformed row fails the build.
add_executable(embed-compositions tools/embed_compositions.cpp src/chronicle/notation.cpp)
target_include_directories(embed-compositions PRIVATE src)
file(GLOB compositions CONFIGURE_DEPENDS data/chronicle/*.txt)
add_custom_command(OUTPUT composition_source.cpp COMMAND embed-compositions composition_source.cpp ${compositions}
                   DEPENDS embed-compositions ${compositions} COMMENT "Checking the compositions")
target_sources(annals_rules PRIVATE composition_source.cpp)
