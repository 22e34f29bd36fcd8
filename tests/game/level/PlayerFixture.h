// A level engine without a level, on a messenger of its own, with player characters and other
// elements that a test places by hand: each answers the pointer inside a box of the map.
#pragma once

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWMessage.h"
#include "game/core/OWScript.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWCharacterProfile.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

// A PC that the pointer finds inside its box, for every focus.
class TestPC : public OWElementActorPC
{
public:
    explicit TestPC(OWPCDescription* description) : OWElementActorPC(description) {}
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC*, OWfocus) const override
    {
        return mSprite.mboxScreen.IsInside(point);
    }
};

// An element that the pointer finds inside its box for one focus, and that asks for its own pointer.
class TestTarget : public OWElement
{
public:
    TestTarget(const ZEGeoBoundingBox2D& box, OWfocus focus, OWcursor cursor)
        : OWElement(OWelementKind::Object, false), mFocus(focus), mCursor(cursor)
    {
        mSprite.mboxScreen = box;
    }
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC*, OWfocus focus) const override
    {
        return focus == mFocus && mSprite.mboxScreen.IsInside(point);
    }
    OWChange* MouseFocus(OWElementActorPC*) override
    {
        mChange.SetAsMouseChange(mCursor, 0, nullptr);
        return &mChange;
    }

private:
    OWfocus mFocus;
    OWcursor mCursor;
};

class PlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mpEngine = std::make_unique<OWEngine>(&TestScreen(), nullptr);
        // The engine's own messenger: no state of another test reaches it.
        OWMessenger::GetInstance()->Unsubscribe(mpEngine.get());
        mMessenger.Subscribe(mpEngine.get());
        mpEngine->mpMessenger = &mMessenger;
    }

    void TearDown() override
    {
        mpEngine.reset();
        OWScript::ClearLevelTables();
    }

    // A PC whose picture covers the box.
    TestPC* AddPC(const ZEGeoBoundingBox2D& box, bool hero = false)
    {
        mDescriptions.emplace_back(&mProfile, false, OWdifficulty::Normal);
        auto* pc = new TestPC(&mDescriptions.back());
        pc->mbIsTarlen = hero;
        pc->mSprite.mboxScreen = box;
        pc->mSprite.mpointMapPosition = box.GetCenter();
        mpEngine->AddElement(pc, false, true);
        return pc;
    }

    TestTarget* AddTarget(const ZEGeoBoundingBox2D& box, OWfocus focus, OWcursor cursor = OWcursor::Default)
    {
        auto* target = new TestTarget(box, focus, cursor);
        mpEngine->AddElement(target, false, true);
        mpEngine->marrayDisplayElements.InsertLast(target);
        return target;
    }

    std::vector<OWElementActorPC*> Selected() const
    {
        return {mpEngine->mlistSelectedPCs.begin(), mpEngine->mlistSelectedPCs.end()};
    }

    void Send(const OWMessage& message) { mMessenger.ForwardMessage(message); }
    void Buttons(uint32_t buttons, const ZEGeoPoint2D& at = {})
    {
        Send(OWMessageMouse(OWsubTypeMouseMessage::MSG_MOUSE_BUTTONS, buttons, at));
    }
    void Simple(OWsubTypeSimpleMessage subType) { Send(OWMessageSimple(subType)); }
    void PCMessage(OWsubTypePCMessage subType, OWElementActorPC* pc, uint32_t parameter = 0)
    {
        Send(OWMessagePC(subType, pc, parameter));
    }

    static constexpr uint32_t kLeftClick = static_cast<uint32_t>(OWmouseButton::LeftClick);
    static constexpr uint32_t kLeftDoubleClick = static_cast<uint32_t>(OWmouseButton::LeftDoubleClick);
    static constexpr uint32_t kLeftDrag = static_cast<uint32_t>(OWmouseButton::LeftDrag);
    static constexpr uint32_t kRightClick = static_cast<uint32_t>(OWmouseButton::RightClick);
    static constexpr uint32_t kRightDrag = static_cast<uint32_t>(OWmouseButton::RightDrag);

    OWMessenger mMessenger;
    OWCharacterProfile mProfile;
    std::deque<OWPCDescription> mDescriptions;
    std::unique_ptr<OWEngine> mpEngine;
};
