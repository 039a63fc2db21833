#include "edit/undo/changes.h"

#include <algorithm>

namespace velkon {

void TChangeChannel::Listen(TChangeListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void TChangeChannel::Forget(TChangeListener& listener) {
    std::erase(listeners_, &listener);
}

void TChangeChannel::Announce(const TChangeNotice& notice) const {
    // A copy: a listener may begin or stop listening while it hears the notice.
    const std::vector<TChangeListener*> listeners = listeners_;
    for (TChangeListener* l : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->Changed(notice);
}

void TChangeChannel::Announce(uint32_t what, std::vector<const TImagesItem*> layers) const {
    Announce(TChangeNotice{what, std::move(layers)});
}

} // namespace velkon
