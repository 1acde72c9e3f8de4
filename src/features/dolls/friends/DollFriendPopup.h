#pragma once

#include "domain/Lists.h"
#include "domain/activity/DollChoice.h"
#include "domain/social/FriendVO.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Label;
class Sprite;
template <class Item>
class List;

/// What the give and ask pop-ups share: the doll on the left, the friends to mark on the right, and one
/// button that sends the marked friends to the server.
class DollFriendPopup : public DefaultPopUp {
public:
    /// Opens the pop-up for this doll, with no friend marked.
    void show(const DollChoice& doll);
    void hide() { removeFromParent(); }

protected:
    struct Words {
        const char* title;
        const char* caption;
        const char* button;
        const char* frame;
        double pictureAlpha;
        const char* operation;
    };

    explicit DollFriendPopup(const Words& words);

    void initialize() override;
    void addToStageHandler() override;

    /// Called at each opening, after the name line is set.
    virtual void onOpening() {}
    /// Tells what the server's answer means; "1" is handled before.
    virtual void onRefusal(const QString& text) = 0;
    /// The area that the friend list fills.
    virtual QRectF listArea(const QRectF& panel) const { return panel; }
    virtual Ref<List<Ref<FriendVO>>> makeList() const = 0;

    /// The doll's column and the inset of the friends' panel beside it, in design pixels.
    static constexpr double COLUMN = 260;
    static constexpr double PANEL_INSET = 12;

    [[nodiscard]] const DollChoice& doll() const { return _doll; }
    Ref<Label> countLine;

private:
    void onFriends(const ListOrHint<FriendVO>& shown);
    void send();
    void onReply(const QString& text);

    const Words _words;
    DollChoice _doll;
    Ref<Sprite> _picture;
    Ref<Label> _name;
    Ref<List<Ref<FriendVO>>> _list;
    bool _isWatching = false;
};

} // namespace cardora
