#pragma once

#include <QString>

#include <optional>

namespace cardora::devserver {

class StandIn;

/// Changes a field of the next login reply, as a test's `server.nextLogin` does, so that the real game meets
/// a login that the servers would not give of themselves. The text after the name goes as it stands, and no
/// text removes the field:
///
///     login popList [{"url":"http://127.0.0.2:8600/page.html","full":1}]
///     login recommendAct
struct LoginOrder {
    QString field{};
    /// Absent removes the field.
    std::optional<QString> text{};

    [[nodiscard]] static bool isOne(const QString& words);
    /// Reads "login FIELD [TEXT]". Throws `std::invalid_argument` with a sentence that says what is wrong.
    [[nodiscard]] static LoginOrder parse(const QString& words);

    void apply(StandIn& standIn) const;
};

} // namespace cardora::devserver
