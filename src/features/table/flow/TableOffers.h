#pragma once

namespace cardora {

struct LoginSuccData;

/// What the table brings up by itself, each at most once in a run: higher stakes, and its special rule.
class TableOffers {
public:
    void checkToHighLevelTable(const LoginSuccData& table);
    void checkRoomRule(const LoginSuccData& table);

private:
    bool _isPromptToHightLevelTable = false;
    bool _isRoomRuleShown = false;
};

} // namespace cardora
