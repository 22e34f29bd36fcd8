// The level's handle table: one number per object, checked against its kind, stale once forgotten.
#include "game/core/OWScriptHandles.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptHandles, NumbersNameTheirObjectOfTheirKindOnly)
{
    OWScriptHandles::Clear();
    int door = 0;
    int patch = 0;
    EXPECT_EQ(OWScriptHandles::Get(OWhandleKind::Door, nullptr), 0);
    const OWscriptHandle doorHandle = OWScriptHandles::Get(OWhandleKind::Door, &door);
    const OWscriptHandle patchHandle = OWScriptHandles::Get(OWhandleKind::Patch, &patch);
    EXPECT_NE(doorHandle, 0);
    EXPECT_NE(doorHandle, patchHandle);
    EXPECT_EQ(OWScriptHandles::Get(OWhandleKind::Door, &door), doorHandle);
    EXPECT_EQ(OWScriptHandles::Resolve<int>(doorHandle, OWhandleKind::Door), &door);

    // Null, unknown, negative and wrong-kind numbers resolve to nothing.
    for (OWscriptHandle bad : {OWscriptHandle{0}, OWscriptHandle{-1}, OWscriptHandle{987654}, patchHandle})
        EXPECT_EQ(OWScriptHandles::Find(bad, OWhandleKind::Door), nullptr) << bad;
    OWScriptHandles::Clear();
}

TEST(ScriptHandles, AForgottenObjectsNumberIsNeverGivenAgainInTheLevel)
{
    OWScriptHandles::Clear();
    int first = 0;
    const OWscriptHandle old = OWScriptHandles::Get(OWhandleKind::Element, &first);
    OWScriptHandles::Forget(&first);
    EXPECT_EQ(OWScriptHandles::Find(old, OWhandleKind::Element), nullptr);
    // The same address made again is a new object with a new number.
    const OWscriptHandle renewed = OWScriptHandles::Get(OWhandleKind::Element, &first);
    EXPECT_NE(renewed, old);
    EXPECT_EQ(OWScriptHandles::Find(old, OWhandleKind::Element), nullptr);
    EXPECT_EQ(OWScriptHandles::Find(renewed, OWhandleKind::Element), &first);

    OWScriptHandles::Clear();
    EXPECT_EQ(OWScriptHandles::Find(renewed, OWhandleKind::Element), nullptr);
}

}   // namespace
