#pragma once

#include <QString>

#include <optional>

namespace cardora {

class Value;

/// A page that the login reply asks the game to show: its address and the size of its view, worked out
/// against the stage. The sizes are screen pixels; 0 leaves the web view's default.
struct PageDescriptor {
    /// Nothing for a value that is not an object.
    [[nodiscard]] static std::optional<PageDescriptor> from(const Value& descriptor);

    /// Opens the address, followed by the suffix, in the web view at the descriptor's size.
    void openInWebView(const QString& suffix = {}) const;

    QString url;
    double width = 0;
    double height = 0;
    bool full = false;
    /// Whether the system browser takes the page instead of the web view.
    bool inBrowser = false;
};

} // namespace cardora
