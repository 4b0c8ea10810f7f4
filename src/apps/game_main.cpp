// The game.
#include <random>

#include "base/random.h"
#include "platform/window.h"
#include "screens/life/start_up.h"

int main(int argc, char** argv) {
    seedRandom(std::random_device()());
    return ui::run(argc, argv, {}, root::start);
}
