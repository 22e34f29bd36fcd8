// Actors by script id and by handle, and what a script finds once an actor is gone.
#include "game/core/OWScript.h"
#include "game/core/OWScriptHandles.h"
#include "game/elements/OWElement.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Thing : public OWElement
{
public:
    Thing() : OWElement(OWelementKind{}, false) {}
};

TEST(ScriptIds, IdsAndHandlesOfTheScriptIdTable)
{
    OWScript::ClearLevelTables();
    auto first = std::make_unique<Thing>();
    Thing second;
    OWScript::AddElement(first.get());
    OWScript::AddElement(nullptr);
    OWScript::AddElement(&second);
    EXPECT_EQ(OWScript::GetNumberOfActorsInEngine(), 3);

    const OWscriptHandle a = OWScript::GetActorScript(0);
    const OWscriptHandle b = OWScript::GetActorScript(2);
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(OWScript::GetActorScript(0), a);   // one handle per object
    EXPECT_EQ(OWScript::GetActorIndex(b), 2);
    EXPECT_TRUE(OWScript::ActorExists(a));
    for (int id : {-1, 1, 3, -2, 65536})
        EXPECT_EQ(OWScript::GetActorScript(id), 0) << id;
    EXPECT_EQ(OWScript::GetActorIndex(0), -1);

    OWScript::pScriptThis = &second;
    EXPECT_EQ(OWScript::ThisActor(), b);
    OWScript::pScriptThis = nullptr;
    EXPECT_EQ(OWScript::ThisActor(), 0);

    // Gone: the old handle names nothing, though the table still has its slot.
    OWScript::RemoveElement(first.get());
    first.reset();
    EXPECT_FALSE(OWScript::ActorExists(a));
    EXPECT_EQ(OWScript::GetActorIndex(a), -1);
    // A handle of another kind is no actor.
    int door = 0;
    EXPECT_FALSE(OWScript::ActorExists(OWScriptHandles::Get(OWhandleKind::Door, &door)));
    OWScript::ClearLevelTables();
}

}   // namespace
