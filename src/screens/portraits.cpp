#include "screens/portraits.h"

#include <deque>

#include "base/routine.h"
#include "portraits/painter.h"
#include "state/persons.h"

namespace {

/// Draws the portraits asked of it one after another, each spread over frames so that a page of faces never stalls.
class faceCamera {
public:
    void addface(int id, const Node& image, bool ispast) {
        requests_.push_back({id, image, ispast});
        if (loop_.done()) loop_ = mainloop();
    }
    /// A drawing that has begun is finished.
    void clear() { requests_.clear(); }

private:
    struct Request {
        int id;
        Node image;
        bool ispast;
    };

    Routine mainloop() {
        co_await nextFrame();
        while (!requests_.empty()) {
            const Request request = requests_.front();
            requests_.pop_front();
            if (request.image) co_await creatface(request);
        }
    }

    /// Composes, paints and shows, in three frames. After a failure the image keeps the picture it had.
    static Routine creatface(Request request) {
        portraits::Composition composition;
        const bool composed =
            swallow("portrait", [&] { composition = portraits::showface(who(request.id, request.ispast)); });
        co_await nextFrame();
        std::vector<std::uint8_t> pixels;
        if (!composed || !swallow("portrait", [&] { pixels = portraits::paint(composition); })) co_return;
        co_await nextFrame();
        if (request.image)
            swallow("portrait", [&] { request.image.picture(portraits::side, portraits::side, pixels); });
    }

    std::deque<Request> requests_;
    Routine loop_;
};

faceCamera facecamera0, facecamera2;

} // namespace

namespace root {

void showPortrait(const Node& image, int id, bool ispast) { facecamera0.addface(id, image, ispast); }

void showTilePortrait(const Node& image, int id) { facecamera2.addface(id, image, /*ispast=*/false); }

void showPortraitAt(const Node& image, int id, PortraitAge age) {
    const auto form = age == PortraitAge::young ? portraits::Form::young : portraits::Form::adult;
    image.picture(portraits::side, portraits::side, portraits::paint(portraits::showface(who(id), form)));
}

void clearPortraits() {
    facecamera0.clear();
    facecamera2.clear();
    portraits::unloadAtlases();
}

} // namespace root
