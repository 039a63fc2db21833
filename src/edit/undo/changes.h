#pragma once

#include <cstdint>
#include <vector>

namespace velkon {

class TImagesItem;

// In a namespace of its own, so that its operators are found for it alone
// and hide no other operator | of the editor's code (Qt's key combinations).
namespace changekinds {

// What a change touched. A notice may name several.
enum class TChange : uint32_t {
    Layers = 1u << 0,      // layers added, removed, reordered, renamed, grouped, shown, locked
    LayerValues = 1u << 1, // place, size, angle or alpha of the named layers (a drag step, a nudge)
    Tracks = 1u << 2,      // the commands of the named layers
    Selection = 1u << 3,   // which layers are selected (the named ones), and the current one
    Files = 1u << 4,       // the project's pictures, sounds and particles
    Groups = 1u << 5,
    HelperLines = 1u << 6,
    PlayState = 1u << 7, // playing started or stopped
    ScrubMoment = 1u << 8,
    Saved = 1u << 9,      // the project's saved flag
    ToolPoints = 1u << 10, // the keyframe tools' points were moved or recomputed
    Keyframes = 1u << 11,  // the keyframe editor's grid, its selected key or its switches
};

constexpr uint32_t operator|(TChange a, TChange b) {
    return static_cast<uint32_t>(a) | static_cast<uint32_t>(b);
}
constexpr uint32_t operator|(uint32_t a, TChange b) {
    return a | static_cast<uint32_t>(b);
}

} // namespace changekinds
using changekinds::TChange;

// One change, said by the part that made it.
struct TChangeNotice {
    uint32_t What = 0;
    // The layers it concerns, for the kinds that name layers; empty: any.
    std::vector<const TImagesItem*> Layers;

    bool Has(TChange change) const { return (What & static_cast<uint32_t>(change)) != 0; }
};

// Hears every notice of a channel it listens to.
class TChangeListener {
public:
    virtual ~TChangeListener() = default;
    virtual void Changed(const TChangeNotice& notice) = 0;
};

// The one way the editing core says "this changed": whoever makes a change
// announces it once, and every listener hears it, in the order they began
// listening. The editor's document turns notices into its Qt signals; core
// parts (the recovery keeper) listen directly.
class TChangeChannel {
public:
    void Listen(TChangeListener& listener);
    // Harmless for a listener that does not listen; safe during a notice.
    void Forget(TChangeListener& listener);
    void Announce(const TChangeNotice& notice) const;
    void Announce(uint32_t what, std::vector<const TImagesItem*> layers = {}) const;
    void Announce(TChange what, std::vector<const TImagesItem*> layers = {}) const {
        Announce(static_cast<uint32_t>(what), std::move(layers));
    }

private:
    std::vector<TChangeListener*> listeners_;
};

} // namespace velkon
