// The garrison's yard at night, and the gang slipped in behind the soldiers' backs: a purse thrown before a
// knight and a shield bearer sets them brawling over it, one thrown before a shield bearer ends in the
// soldiers' pockets with every coin it spilled, an apple on the helmet makes a soldier look for the thrower,
// a net over the knight draws a comrade to free him, and wasps keep a guard busy in his armour. Each
// character is chosen with its portrait's key and given its action with the slot's key and a click.
#include "play/Scenario.h"

#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/soldier/OWArtificialMalignity.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/elements/OWElementCoin.h"
#include "game/elements/OWElementPurse.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWProfileManager.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Sub = OWsubstate;

// The keys of the sample key preset.
constexpr SDLKey kSlotKeys[] = {SDLK_g, SDLK_h, SDLK_j};
// The action slots used here.
constexpr uint16_t kPurseSlot = 2;   // the hero's
constexpr uint16_t kWaspSlot = 1;    // Dunmolt's
constexpr uint16_t kAppleSlot = 0;   // Quellin's
constexpr uint16_t kNetSlot = 1;     // Quellin's

// The guard at the east end of the yard and the two shield bearers south of him, all facing west.
const ZEGeoPoint2D kGuard{1900, 300};
const ZEGeoPoint2D kBearer{1850, 500};
const ZEGeoPoint2D kSecondBearer{1850, 750};
// The knight south of them, facing north.
const ZEGeoPoint2D kKnight{1600, 750};
// Where the gang waits, behind the soldiers' backs: the hero, Dunmolt and Quellin by the yard's east
// edge, or Quellin west of the knight.
struct Hiding
{
    ZEGeoPoint2D mHero, mDunmolt, mQuellin;
};
constexpr Hiding kByTheEastEdge{{1990, 660}, {1995, 400}, {1995, 470}};
constexpr Hiding kWestOfTheKnight{{1990, 660}, {1995, 400}, {1290, 770}};

OWElementActorSoldier* SoldierAt(OWEngine& engine, const ZEGeoPoint2D& point)
{
    for (OWElementActorSoldier* soldier : engine.marraySoldiers)
        if ((soldier->mSprite.mpointMapPosition - point).MaxNorm() < 5.0f)
            return soldier;
    return nullptr;
}

// The purse that has landed and spilled its coins; none while it flies.
OWElementPurse* LandedPurse(OWEngine& engine)
{
    for (OWElement* element : engine.marrayElements)
        if (IsObject(element->GetKind()) &&
            static_cast<OWElementObject*>(element)->GetObjectType() == OWobjectType::Purse) {
            auto* purse = static_cast<OWElementPurse*>(element);
            if (!purse->mCoins.empty())
                return purse;
        }
    return nullptr;
}

// The purse and those of its coins that still lie on the ground.
size_t MoneyLying(const OWElementPurse& purse)
{
    size_t lying = purse.IsActive() ? 1 : 0;
    for (const OWElementCoin* coin : purse.mCoins)
        lying += coin->IsActive() ? 1 : 0;
    return lying;
}

bool InBrawl(OWsubstate substate)
{
    switch (substate) {
    case Sub::WonderingBrawlReactiontime:
    case Sub::WonderingBrawlApproaching:
    case Sub::WonderingBrawlHitting:
    case Sub::WonderingBrawlGothit:
    case Sub::WonderingBrawlRecovering: return true;
    default: return false;
    }
}

}   // namespace

class Distractions : public Scenario
{
protected:
    void SetUp() override { Join({"Dunmolt", "Quellin"}); }

    // The assault's night in the yard, without its script, and the gang slipped in behind the guards.
    void SlipIn(const Hiding& hiding = kByTheEastEdge)
    {
        mbWithoutScript = true;
        ASSERT_EQ(Play("Assault"), 0);
        mpGuard = SoldierAt(Engine(), kGuard);
        mpBearer = SoldierAt(Engine(), kBearer);
        mpSecondBearer = SoldierAt(Engine(), kSecondBearer);
        mpKnight = SoldierAt(Engine(), kKnight);
        ASSERT_NE(mpGuard, nullptr);
        ASSERT_NE(mpBearer, nullptr);
        ASSERT_NE(mpSecondBearer, nullptr);
        ASSERT_NE(mpKnight, nullptr);
        mpHero = Member("TarlenTown");
        mpDunmolt = Member("Dunmolt");
        mpQuellin = Member("Quellin");
        ASSERT_TRUE(mpHero && mpDunmolt && mpQuellin);
        const std::pair<OWElementActorPC*, ZEGeoPoint2D> gang[] = {
            {mpHero, hiding.mHero}, {mpDunmolt, hiding.mDunmolt}, {mpQuellin, hiding.mQuellin}};
        for (const auto& [pc, at] : gang) {
            pc->Stop(OWpriority::Normal);
            pc->ChangeLayerAndSector(mpGuard->mSprite.muwLayer, mpGuard->mSprite.mpSector);
            pc->mSprite.SetPositionMap(at);
            pc->mSprite.ComputePositionAll();
        }
        mpHero->SetAmmoAmount(OWaction::Purse, 3);
        mpDunmolt->SetAmmoAmount(OWaction::Wasp, 3);
        mpQuellin->SetAmmoAmount(OWaction::Apple, 3);
        mpQuellin->SetAmmoAmount(OWaction::Net, 3);
        // The pointer comes onto the map, where the game's own cursor is.
        Input().MoveTo(ZEGeoPoint2D(200, 200));
        Run(400ms);
        for (OWElementActorSoldier* soldier : {mpGuard, mpBearer, mpSecondBearer, mpKnight})
            ASSERT_EQ(Mind(soldier).mState, OWaIState::Default) << "nobody has seen the gang";
    }

    static OWArtificialMalignity& Mind(OWElementActorSoldier* soldier) { return soldier->GetMalignity(); }

    // The player's choice of a character, the action of a slot and a click where it goes.
    void Act(OWElementActorPC* pc, uint16_t slot, const std::function<ZEGeoPoint2D()>& place)
    {
        const OWPortraitBar& bar = *Game().mpPortraitBar;
        bool chosen = false;
        for (size_t shown = 0; shown + bar.mulFirstShown < bar.mShown.size() && shown < 5 && !chosen; ++shown)
            if (bar.mShown[bar.mulFirstShown + shown]->mpCharacter == pc) {
                Tap(kPortraitKeys[shown]);
                Run(200ms);
                chosen = true;
            }
        ASSERT_TRUE(chosen) << "no portrait key for " << pc->mpProfile->key;
        ASSERT_TRUE(Engine().IsSelected(pc));
        ASSERT_TRUE(pc->IsActionSlotEnabled(slot));
        Tap(kSlotKeys[slot]);
        Run(200ms);
        Engine().CenterOn(place());
        Run(120ms);
        const ZEGeoPoint2D where = place();
        ZEGeoPoint2D screen;
        ASSERT_TRUE(Engine().MapToScreen(where, screen));
        Input().MoveTo(screen);
        Run(200ms);
        Input().Click();
        Run(120ms);
    }

    // A point of the soldier's figure as it shows now, where a click picks him out for a throw.
    static ZEGeoPoint2D OnFigure(const OWElementActorSoldier* soldier, OWElementActorPC* pc)
    {
        const ZEGeoPoint2D centre = soldier->GetBoundingBox().GetCenter();
        for (float y = centre.y; y > centre.y - 40; y -= 2)
            for (float x = centre.x - 8; x <= centre.x + 8; x += 2)
                if (soldier->IsFocusable({x, y}, pc, OWfocus::Apple))
                    return {x, y};
        return centre;
    }
    // The ground at the soldier's feet.
    static ZEGeoPoint2D AtFeet(const OWElementActorSoldier* soldier)
    {
        return soldier->mSprite.mpointMapPosition;
    }

    OWElementActorSoldier* mpGuard = nullptr;
    OWElementActorSoldier* mpBearer = nullptr;
    OWElementActorSoldier* mpSecondBearer = nullptr;
    OWElementActorSoldier* mpKnight = nullptr;
    OWElementActorPC* mpHero = nullptr;
    OWElementActorPC* mpDunmolt = nullptr;
    OWElementActorPC* mpQuellin = nullptr;
};

TEST_F(Distractions, APurseThrownBeforeTwoSoldiersSetsThemBrawling)
{
    ASSERT_NO_FATAL_FAILURE(SlipIn());
    // The purse lands before the knight and the shield bearer east of him; both go for the coins.
    Act(mpHero, kPurseSlot, [] { return ZEGeoPoint2D(1680, 700); });
    OWArtificialMalignity& first = Mind(mpKnight);
    OWArtificialMalignity& second = Mind(mpSecondBearer);
    ASSERT_TRUE(RunUntil(
        [&] { return first.mState == OWaIState::Wondering && second.mState == OWaIState::Wondering; }, 10s))
        << static_cast<int>(first.mSubstate) << " " << static_cast<int>(second.mSubstate);
    EXPECT_TRUE(RunUntil([&] { return InBrawl(first.mSubstate) || InBrawl(second.mSubstate); }, 20s))
        << static_cast<int>(first.mSubstate) << " " << static_cast<int>(second.mSubstate);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Distractions, APurseAndEveryCoinItSpillsEndInTheSoldiersPockets)
{
    ASSERT_NO_FATAL_FAILURE(SlipIn());
    const auto pockets = [&] {
        uint32_t money = 0;
        for (const OWElementActorSoldier* soldier : {mpGuard, mpBearer, mpSecondBearer, mpKnight})
            money += soldier->mulMoney;
        return money;
    };
    const uint32_t before = pockets();
    // The purse lands south-west of the first shield bearer; he goes for it, and the second may join him.
    Act(mpHero, kPurseSlot, [] { return ZEGeoPoint2D(1750, 600); });
    const OWElementPurse* purse = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (purse = LandedPurse(Engine())) != nullptr; }, 10s));
    ASSERT_EQ(purse->mCoins.size(), std::size(OWElementPurse::kSpillDirections));
    EXPECT_TRUE(RunUntil([&] { return MoneyLying(*purse) == 0; }, 30s))
        << MoneyLying(*purse) << " left lying; " << static_cast<int>(Mind(mpBearer).mSubstate);
    EXPECT_EQ(pockets(), before + OWElementPurse::kStartingCoins * OWElementPurse::kCoinWorth)
        << "the whole purse went to the soldiers";
    EXPECT_EQ(Result(), 0);
}

TEST_F(Distractions, AnAppleOnTheHelmetMakesASoldierLookForTheThrower)
{
    ASSERT_NO_FATAL_FAILURE(SlipIn());
    Act(mpQuellin, kAppleSlot, [&] { return OnFigure(mpBearer, mpQuellin); });
    OWArtificialMalignity& bearer = Mind(mpBearer);
    // The apple splashes his visor; once he has wiped it he turns to where it came from.
    ASSERT_TRUE(RunUntil([&] { return bearer.mSubstate == Sub::WonderingAppleSauceInTheVisor; }, 10s))
        << static_cast<int>(bearer.mSubstate);
    EXPECT_TRUE(RunUntil([&] { return bearer.mSubstate == Sub::WonderingAppleReactiontime; }, 10s))
        << static_cast<int>(bearer.mSubstate);
    EXPECT_FLOAT_EQ(bearer.mposAlert.x, mpQuellin->mSprite.mpointMapPosition.x) << "he looks to the thrower";
    EXPECT_FLOAT_EQ(bearer.mposAlert.y, mpQuellin->mSprite.mpointMapPosition.y);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Distractions, AKnightUnderANetDrawsAComradeToFreeHim)
{
    ASSERT_NO_FATAL_FAILURE(SlipIn(kWestOfTheKnight));
    Act(mpQuellin, kNetSlot, [&] { return AtFeet(mpKnight); });
    OWArtificialMalignity& knight = Mind(mpKnight);
    ASSERT_TRUE(RunUntil([&] { return knight.mSubstate == Sub::WonderingUnderNet; }, 10s))
        << static_cast<int>(knight.mSubstate);
    // The shield bearer east of him sees him caught and runs to take the net off.
    OWArtificialMalignity& bearer = Mind(mpSecondBearer);
    EXPECT_TRUE(RunUntil([&] { return bearer.mSubstate == Sub::SeekingNet; }, 20s))
        << static_cast<int>(bearer.mSubstate);
    EXPECT_EQ(bearer.mpBody, mpKnight);
    EXPECT_EQ(Result(), 0);
}

TEST_F(Distractions, WaspsKeepAGuardBusyInHisArmourUntilTheyAreGone)
{
    ASSERT_NO_FATAL_FAILURE(SlipIn());
    Act(mpDunmolt, kWaspSlot, [&] { return AtFeet(mpGuard); });
    OWArtificialMalignity& guard = Mind(mpGuard);
    ASSERT_TRUE(RunUntil([&] { return guard.mSubstate == Sub::WonderingWaspInArmour; }, 10s))
        << static_cast<int>(guard.mSubstate);
    EXPECT_TRUE(RunUntil([&] { return guard.mSubstate != Sub::WonderingWaspInArmour; }, 60s))
        << "the wasps go";
    EXPECT_EQ(guard.mSubstate, Sub::WonderingLooking1) << "then he looks about him";
    EXPECT_EQ(Result(), 0);
}
