// The gang in the yard, ordered about as a player does it: a character chosen with its portrait's key,
// an action with the action key of its slot, then a click on the map, on a comrade or anywhere for an
// action on oneself; each action then shows in the world.
#include "play/Scenario.h"

#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWPCStatus.h"
#include "game/elements/OWElementObject.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWProfileManager.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The keys of the sample key preset.
constexpr SDLKey kSlotKeys[] = {SDLK_g, SDLK_h, SDLK_j};
constexpr SDLKey kPortraitKeys[] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5};
constexpr const char* kComrades[] = {"Dunmolt", "Quellin", "Ysmere", "Bramlet"};

// How many objects of the kind lie in the level now.
size_t CountObjects(OWEngine& engine, std::initializer_list<OWobjectType> types)
{
    size_t count = 0;
    for (OWElement* element : engine.marrayElements) {
        if (element == nullptr || !element->IsActive() || !IsObject(element->GetKind()))
            continue;
        for (const OWobjectType type : types)
            count += static_cast<const OWElementObject*>(element)->GetObjectType() == type ? 1 : 0;
    }
    return count;
}

}   // namespace

class GangInTheYard : public Scenario
{
protected:
    void SetUp() override
    {
        OWCampaign& campaign = *OWCampaign::mpCampaign;
        const OWProfileManager& profiles = *OWProfileManager::GetInstance();
        for (const char* key : kComrades) {
            const OWCharacterProfile* profile = nullptr;
            for (size_t i = 0; i < profiles.GetCharacterCount(); ++i)
                if (const OWCharacterProfile* each = profiles.GetCharacter(static_cast<int32_t>(i));
                    each != nullptr && each->key == key)
                    profile = each;
            ASSERT_NE(profile, nullptr) << key;
            OWPCDescription* member = campaign.GetCharacter(profile);
            if (member == nullptr)
                member = campaign.AddToCharacters(
                    std::make_unique<OWPCDescription>(profile, true, OWdifficulty::Normal));
            campaign.AddToGang(member);
            campaign.AddToMissionTeam(member);
            mJoined.push_back(member);
        }
        mKeptRansom = campaign.GetValue(OWCampaignValue::Ransom);
        campaign.SetValue(OWCampaignValue::Ransom, 500);
    }

    void TearDown() override
    {
        Scenario::TearDown();
        OWCampaign& campaign = *OWCampaign::mpCampaign;
        for (OWPCDescription* member : mJoined) {
            campaign.RemoveFromMissionTeam(member);
            campaign.RemoveFromGang(member);
        }
        campaign.SetValue(OWCampaignValue::Ransom, mKeptRansom);
    }

    OWElementActorPC* Member(const std::string& key)
    {
        for (OWElementActorPC* pc : Engine().marrayPCs)
            if (pc->mpProfile != nullptr && pc->mpProfile->key == key)
                return pc;
        ADD_FAILURE() << key << " is not in the yard";
        return nullptr;
    }

    // The player's choice of a character: the key of its portrait's place in the bar.
    void Choose(OWElementActorPC* pc)
    {
        const OWPortraitBar& bar = *Game().mpPortraitBar;
        for (size_t place = 0; place + bar.mulFirstShown < bar.mShown.size() && place < 5; ++place)
            if (bar.mShown[bar.mulFirstShown + place]->mpCharacter == pc) {
                Tap(kPortraitKeys[place]);
                Run(200ms);
                return;
            }
        ADD_FAILURE() << "no portrait key for " << pc->mpProfile->key;
    }

    // A click at a point of the map, the pointer first resting there for the previews to show.
    void ClickOnMap(const ZEGeoPoint2D& map)
    {
        Engine().CenterOn(map);
        Run(120ms);
        ZEGeoPoint2D screen;
        ASSERT_TRUE(Engine().MapToScreen(map, screen));
        Input().MoveTo(screen);
        Run(200ms);
        Input().Click();
        Run(120ms);
    }

    // Far enough from the last click that the next makes no double click of the two.
    static void Pause() { std::this_thread::sleep_for(600ms); }

    std::vector<OWPCDescription*> mJoined;
    int32_t mKeptRansom = 0;
};

TEST_F(GangInTheYard, EveryActionIsOrderedWithItsKeyAndAClickAndShowsInTheWorld)
{
    ASSERT_EQ(Play(kYardMission), 0);
    ASSERT_EQ(Engine().marrayPCs.Size(), 5u) << "the hero and four comrades on the yard's five slots";
    OWElementActorPC* hero = Member("TarlenKestrow");
    OWElementActorPC* dunmolt = Member("Dunmolt");
    OWElementActorPC* quellin = Member("Quellin");
    OWElementActorPC* ysmere = Member("Ysmere");
    OWElementActorPC* bramlet = Member("Bramlet");
    ASSERT_TRUE(hero && dunmolt && quellin && ysmere && bramlet);
    // The pointer comes onto the map, where the game's own cursor is.
    Input().MoveTo(ZEGeoPoint2D(200, 200));
    Run(400ms);

    // What each has in hand.
    hero->SetAmmoAmount(OWaction::Purse, 3);
    dunmolt->SetAmmoAmount(OWaction::Ale, 3);
    dunmolt->SetAmmoAmount(OWaction::Wasp, 3);
    dunmolt->SetAmmoAmount(OWaction::Guzzle, 3);
    quellin->SetAmmoAmount(OWaction::Net, 3);
    ysmere->SetAmmoAmount(OWaction::Heal, 3);
    dunmolt->SetLifePoints(40, nullptr, true);
    hero->SetLifePoints(30, nullptr, true);

    const auto aside = [](OWElementActorPC* pc, float dx, float dy) {
        const ZEGeoPoint2D at = pc->mSprite.mpointMapPosition;
        return ZEGeoPoint2D(at.x + dx, at.y + dy);
    };
    const auto onBody = [](OWElementActorPC* pc) { return pc->GetBoundingBox().GetCenter(); };
    bool seen = false;
    const auto sawWhile = [&](std::function<bool()> sign) {
        return [&seen, sign] {
            seen = seen || sign();
            return seen;
        };
    };

    const struct
    {
        const char* what;
        OWElementActorPC* actor;
        uint16_t slot;
        std::function<ZEGeoPoint2D()> where;
        std::function<bool()> done;
    } cases[] = {
        {"a purse thrown onto the yard", hero, 2, [&] { return aside(hero, 90, 40); },
         [&] {
             return hero->GetAmmoAmount(OWaction::Purse) == 2 &&
                    CountObjects(Engine(), {OWobjectType::Purse}) == 1;
         }},
        {"ale set down where clicked", dunmolt, 0, [&] { return aside(dunmolt, -120, 40); },
         [&] {
             return dunmolt->GetAmmoAmount(OWaction::Ale) == 2 &&
                    CountObjects(Engine(), {OWobjectType::Ale}) == 1;
         }},
        {"a wasp nest thrown", dunmolt, 1, [&] { return aside(dunmolt, -120, 80); },
         [&] {
             return dunmolt->GetAmmoAmount(OWaction::Wasp) == 2 &&
                    CountObjects(Engine(), {OWobjectType::WaspNest, OWobjectType::Wasp}) > 0;
         }},
        {"a meal that heals", dunmolt, 2, [&] { return aside(dunmolt, 0, 50); },
         [&] { return dunmolt->GetLifePoints() == 100 && dunmolt->GetAmmoAmount(OWaction::Guzzle) == 2; }},
        {"a net thrown", quellin, 1, [&] { return aside(quellin, 110, -40); },
         [&] {
             return quellin->GetAmmoAmount(OWaction::Net) == 2 &&
                    CountObjects(Engine(), {OWobjectType::Net}) == 1;
         }},
        {"begging", quellin, 2, [&] { return aside(quellin, 0, 50); },
         [&] { return quellin->mSprite.mPosture == OWposture::Begging; }},
        {"a wounded comrade healed", ysmere, 1, [&] { return onBody(hero); },
         [&] { return hero->GetLifePoints() > 30 && ysmere->GetAmmoAmount(OWaction::Heal) == 2; }},
        {"listening a while", ysmere, 2, [&] { return aside(ysmere, 0, 50); },
         sawWhile([&] { return ysmere->mActionState == OWactionState::Listening; })},
        {"a whistle", bramlet, 1, [&] { return aside(bramlet, 0, 50); },
         sawWhile([&] { return bramlet->GetAnimation() == OWanimation::Whistle; })},
        {"shoulders offered", bramlet, 2, [&] { return aside(bramlet, 0, 50); },
         [&] { return bramlet->mSprite.mPosture == OWposture::OfferingShoulders; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seen = false;
        Choose(c.actor);
        ASSERT_TRUE(Engine().IsSelected(c.actor));
        ASSERT_TRUE(c.actor->IsActionSlotEnabled(c.slot));
        Tap(kSlotKeys[c.slot]);
        Run(200ms);
        ClickOnMap(c.where());
        EXPECT_TRUE(RunUntil(c.done, 8s));
        Pause();
    }
}
