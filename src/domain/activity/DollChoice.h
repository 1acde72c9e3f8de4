#pragma once

#include <QString>

namespace cardora {

/// The doll that a cell of the collection hands to the give or ask pop-up.
struct DollChoice {
    /// The picture id.
    int id = 0;
    QString name;
    /// The doll's position in the collection, 0 to 11, which the server takes as its id.
    int dollId = 0;
    /// How many of it the player holds, as the server wrote it.
    QString dollNumber;
};

} // namespace cardora
