// The game.
#include <random>

#include "base/random.h"
#include "persistence/saves.h"
#include "platform/window.h"
#include "screens/life/start_up.h"

int main(int argc, char** argv) {
    seedRandom(std::random_device()());
    const int status = ui::run(argc, argv, {}, root::start);
    // A save whose notice was still up is written to its end.
    root::waitForSave();
    return status;
}
