#pragma once

#include "features/tournaments/mtt/tile/IMTTListRenderStatus.h"
#include "platform/widgets/Widget.h"

namespace cardora {

class Image;
class Label;
class MTTStartTime;

/// The face of a tournament that is open, signed up for or running: its logo, reward picture, title,
/// entrants, start, rebuy and add-on marks, the fee or state on its sign button, and a border by status.
class MTTListRenderNormalStatus : public Widget, public IMTTListRenderStatus {
public:
    /// `offsetY` is the band above the background that the logo reaches into.
    explicit MTTListRenderNormalStatus(double offsetY);

    void update(const Ref<TournamentVO>& tournament) override;

protected:
    void initialize() override;

private:
    void addLogo(const TournamentVO& tournament);
    void addRewardIcon(const TournamentVO& tournament);
    void addTitle(const TournamentVO& tournament);
    void addPlayerCount(const TournamentVO& tournament);
    void addStartTime(const Ref<TournamentVO>& tournament);
    void addMarks(const TournamentVO& tournament);
    void addSignButton(const TournamentVO& tournament);
    void addBorder(const TournamentVO& tournament);

    double _offsetY;
    Ref<TournamentVO> _tournament;
    Ref<Image> _background;
    Ref<Image> _rewardIcon;
    Ref<Label> _title;
    Ref<Sprite> _playerCount;
};

} // namespace cardora
