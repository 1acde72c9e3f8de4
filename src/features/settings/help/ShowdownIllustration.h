#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Xml;

/// The rules' one illustrated showdown: the board, two players' hole cards and their best five, with the
/// captions of the help text around them. Player B's straight beats player A's three aces.
class ShowdownIllustration : public Sprite {
public:
    /// `captions` is the section's content; the width is the page's, in screen pixels.
    ShowdownIllustration(const QString& title, const Xml& captions, double width);

    [[nodiscard]] double contentHeight() const { return _height; }

private:
    double _height = 0;
};

} // namespace cardora
