#pragma once

#include "platform/core/Signal.h"

#include <functional>
#include <optional>
#include <vector>

namespace cardora {

class DisplayObject;
class PopUp;

/// Makes what lies beneath a modal pop-up. It is stretched over the stage and swallows touches.
using OverlayFactory = std::function<Ref<DisplayObject>()>;

/// How one pop-up is shown: `popUpManager().addPopUp(tip, {.modal = false})`.
struct PopUpOptions {
    bool modal = true;

    /// A centred pop-up stays centred when its size changes.
    bool centered = true;

    /// In place of the manager's default.
    OverlayFactory overlay;
};

/// Hangs pop-ups on the stage, above the game root. One that leaves the stage in any way takes its overlay
/// along.
class PopUpManager : public Owner {
public:
    struct Modal {
        Ref<PopUp> popUp;
        Ref<DisplayObject> overlay;
    };

    PopUpManager();
    ~PopUpManager() override;

    Signal<> changed;

    void setOverlayFactory(OverlayFactory factory) { _overlayFactory = std::move(factory); }

    /// Adding an open pop-up changes nothing.
    void addPopUp(const Ref<PopUp>& popUp, const PopUpOptions& options = {});

    /// Harmless for null or a closed one. The pop-up can be shown again.
    void removePopUp(const Ref<PopUp>& popUp);
    void removeAllPopUps();

    void centerPopUp(PopUp& popUp) const;

    [[nodiscard]] bool isPopUp(const PopUp& popUp) const;

    /// From the lowest to the topmost.
    [[nodiscard]] std::vector<Ref<PopUp>> popUps() const;

    /// Null when none is open.
    [[nodiscard]] Ref<PopUp> topPopUp() const;

    /// The topmost pop-up that has an overlay.
    [[nodiscard]] std::optional<Modal> topModal() const;

private:
    struct Entry;

    [[nodiscard]] Ref<DisplayObject> addOverlay(const OverlayFactory& factory) const;
    void forget(const PopUp* popUp);

    OverlayFactory _overlayFactory;
    std::vector<Ref<Entry>> _entries;
};

[[nodiscard]] PopUpManager& popUpManager();

} // namespace cardora
