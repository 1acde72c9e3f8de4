#pragma once

namespace cardora {

struct ChatLine;

/// Appends a line to the table's chat history and tells its watchers.
void addToChatHistory(const ChatLine& line);

} // namespace cardora
