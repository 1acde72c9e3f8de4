#pragma once

#include "platform/core/Value.h"
#include "ui/popups/FramedPopUp.h"

#include <optional>

namespace cardora {

class Button;
class Label;
class NineSliceImage;
class PlayerPortrait;
struct PlayerRanking;

/// The card of a player met away from the table, in a ranking list: the public profile as the server tells
/// it, with a button to befriend the player (or give a gift to a friend) and one to follow them to their
/// table. One card serves every request, and is refilled in place while it is open.
class CommonUserInfoPage : public FramedPopUp {
public:
    /// What the box on the follow button says: hidden, or shown with a text, or shown with the text it had.
    struct Whereabouts {
        bool isShown = false;
        std::optional<QString> text;
    };

    [[nodiscard]] static Whereabouts whereabouts(const Value& player);
    /// With one decimal, as "33.3".
    [[nodiscard]] static QString winRate(const Value& player);

    CommonUserInfoPage();

    /// Asks the server for the card of that player; it opens when the answer comes.
    void show(const QString& userData);
    void hide();

    [[nodiscard]] const WeakRef<DisplayObject>& parentScreen() const { return _parentScreen; }
    void setParentScreen(const WeakRef<DisplayObject>& parent) { _parentScreen = parent; }

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void addFacts();
    void addButtons();
    Ref<Label> addLine(const QString& icon, QPointF place);

    void onPlayer(int uid, const QString& reply);
    void showPlayer();
    void showWhereabouts();
    void showRank(const Ref<PlayerRanking>& ranking);
    void layOutFollowButton();

    [[nodiscard]] int uid() const { return _player["uid"].toInt(); }
    [[nodiscard]] bool isFriend() const { return _player["fri"].toInt() == 1; }
    [[nodiscard]] bool hasTable() const;

    void onFriendButton();
    void follow();

    Value _player;
    /// Whoever was logged in when the card was made; only then is the rank asked for.
    bool _asksForRank = false;
    WeakRef<DisplayObject> _parentScreen;

    Ref<PlayerPortrait> _portrait;
    Ref<Label> _uid;
    Ref<Label> _nick;
    Ref<Label> _chips;
    Ref<Label> _level;
    Ref<Label> _rank;
    Ref<Label> _score;
    Ref<Label> _winRate;
    Ref<Button> _friendButton;
    Ref<Button> _followButton;
    Ref<NineSliceImage> _statusBox;
    Ref<Label> _status;
    Ref<Label> _followLabel;
};

} // namespace cardora
