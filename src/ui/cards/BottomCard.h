#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Timeout.h"
#include "platform/net/ImageLoader.h"
#include "platform/widgets/PopUp.h"
#include "ui/cards/ShareData.h"

#include <deque>
#include <optional>

namespace cardora {

class Button;
class Label;

/// A card that rises in the bottom-left corner above every screen, stays a while and sinks again. Cards of
/// one kind wait in a queue and show one at a time; each card's stay ends with that card. A logout sinks the
/// card that is up and drops those that wait, which were the last player's.
class BottomCard : public PopUp {
public:
    BottomCard();

    /// Sinks the card that is up now. Nothing happens while none is up, or while it is sinking already.
    void hide();

    [[nodiscard]] bool isPlaying() const { return _current->has_value(); }

protected:
    void queue(ShareData card);

    /// The operation button's label for the card that is about to show.
    [[nodiscard]] virtual QString operationLabel() const = 0;

    /// After the operation button has started the card sinking.
    virtual void operate(const ShareData& card, const QString& label) = 0;

private:
    enum class Phase { Hidden, Shown, Sinking };

    void build();
    void playNext();
    void showPicture(const CardPicture& image);
    void placePicture(const Ref<DisplayObject>& picture);
    void onOperation();
    void hideComplete();

    /// The cards are the login's: at its end the one shown and those waiting go, and the next login's play at
    /// once.
    LoginState<std::deque<ShareData>> _waitQueue;
    LoginState<std::optional<ShareData>> _current;
    Phase _phase = Phase::Hidden;

    /// The operation button's label for the card that is up.
    QString _label;
    Ref<Label> _title;
    Ref<Button> _operation;
    Ref<DisplayObject> _picture;
    ImageLoader _pictureLoader;
    Timeout _stay;
};

} // namespace cardora
