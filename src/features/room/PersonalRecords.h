#pragma once

namespace cardora {

class Value;

/// Keeps a new personal best in the user record's field of that name, and tells the server.
void savePersonalRecord(const char* field, const Value& record);

} // namespace cardora
