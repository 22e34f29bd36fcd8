// A level engine on a small yard, for the script operations that act on a level: player characters and
// NPCs added to the script id table, script points on the yard, and machines bound to classes written
// with the script assembler.
#pragma once

#include "game/level/LevelFixture.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWScriptHandles.h"
#include "game/core/VMCoreCustom.h"
#include "game/map/OWPointScript.h"
#include "game/profiles/OWCharacterProfile.h"
#include "sampledata/script/SDScriptAssembler.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class ScriptLevel : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        WriteDayPictures();
        WriteProto();
        WriteMission(1);
        Load();
    }

    void TearDown() override
    {
        mMachines.clear();
        LevelTest::TearDown();
        ZESimpleVirtualMachine::Destroy();
    }

    static OWscriptHandle HandleOf(const OWElement* element)
    {
        return OWScriptHandles::Get(OWhandleKind::Element, element);
    }

    OWElementActorPC* AddPC(const ZEGeoPoint2D& at, const std::string& key = "Bramlet")
    {
        auto& character = mCharacters.emplace_back();
        character.key = key;
        mDescriptions.emplace_back(&character, false, OWdifficulty::Normal);
        auto* pc = new OWElementActorPC(&mDescriptions.back());
        pc->mSprite.mpointMapPosition = at;
        pc->mbFrozenByScript = true;
        mpEngine->AddElement(pc, true, true);
        return pc;
    }

    template <class NPC> NPC* AddNPC(const ZEGeoPoint2D& at)
    {
        auto* npc = new NPC(false, nullptr);
        npc->mSprite.mpointMapPosition = at;
        mpEngine->AddElement(npc, true, true);
        return npc;
    }

    // A script point on the yard, owned by the location storage as the run-time points are.
    static OWscriptHandle PointAt(float x, float y)
    {
        auto* point = new OWPointScript;
        point->x = x;
        point->y = y;
        OWScript::mlistLocationStorage.InsertLast(point);
        return OWScriptHandles::Get(OWhandleKind::Location, point);
    }

    // Adds the script's classes to the shared code and makes a machine bound to the class of that name.
    VMCoreCustom& Machine(const SDScriptAssembler& script, const std::string& className)
    {
        return Machine(script.Assemble(), className);
    }

    VMCoreCustom& Machine(std::vector<ClassInformations> classes, const std::string& className)
    {
        for (ClassInformations& information : classes)
            ZESimpleVirtualMachine::GetCodeManager().AddClass(std::move(information));
        auto& machine = mMachines.emplace_back(std::make_unique<VMCoreCustom>());
        machine->InitializeExtensions();
        EXPECT_TRUE(machine->Bind(className));
        return *machine;
    }

    std::deque<OWCharacterProfile> mCharacters;
    std::deque<OWPCDescription> mDescriptions;
    std::vector<std::unique_ptr<VMCoreCustom>> mMachines;
};
