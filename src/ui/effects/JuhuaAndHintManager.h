#pragma once

#include <QString>

namespace cardora {

class DisplayObject;

/// The calls by which a page says that it waits for data, or has none to show. This edition draws nothing for
/// either.
class JuhuaAndHintManager {
public:
    static void showJuhua(const DisplayObject& /*target*/) {}
    static void showHint(const DisplayObject& /*target*/, const QString& /*message*/,
                         bool /*isDark*/ = true) {}
    static void clear(const DisplayObject& /*target*/) {}
};

} // namespace cardora
