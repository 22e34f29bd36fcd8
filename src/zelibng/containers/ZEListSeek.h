// How a list reaches an index: from its first item, from its remembered cursor or back from its end,
// whichever is nearest. Kept apart from the list so that the choice can be checked on its own.
#pragma once

namespace ZEListSeek {

enum class Origin
{
    Front,
    Cursor,
    End,
};

struct Plan
{
    Origin origin;
    int steps;   // forward when positive, backward when negative
};

// count: items in the list; the end position stands at count. Ties go to the front when there is no
// cursor, to the cursor below it and to the end above it.
constexpr Plan PlanSeek(int count, bool cursorValid, int cursorIndex, int target)
{
    if (!cursorValid) {
        if (target <= (count + 1) / 2)
            return {Origin::Front, target};
        return {Origin::End, target - count};
    }
    if (target == cursorIndex)
        return {Origin::Cursor, 0};
    if (target < cursorIndex) {
        if (target < (cursorIndex + 1) / 2)
            return {Origin::Front, target};
        return {Origin::Cursor, target - cursorIndex};
    }
    if (target < (count + cursorIndex) / 2)
        return {Origin::Cursor, target - cursorIndex};
    return {Origin::End, target - count};
}

}   // namespace ZEListSeek
