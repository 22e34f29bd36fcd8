// The first mission as a new player meets it. Away from the greenwood everybody shows as a grey blip
// until one of the gang has seen him, and the guard inside the gate takes his own colours once the hero
// walks up behind him; in the greenwood nobody is a blip. With the eye pointer of the view cones a click
// on a guard only looks at him: the hero fights him only once the pointer is a sword again. The hero
// taken after the friends are out, while the player stays on in the town, loses the mission. The dead
// man who lies in the yard from the start is a townsman: a gang that hurts nobody spares every soldier.
#include "play/CampaignKept.h"
#include "play/PopupCloser.h"
#include "play/Scenario.h"
#include "play/ScenePicture.h"
#include "play/ShownTexts.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWMissionStat.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/menus/OWMenuDebriefing.h"
#include "support/MenuInput.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The guard sitting inside the gate, who looks west, away from the yard.
const ZEGeoPoint2D kSittingGuard(700, 400);
// The guard on his post at the far east end of the yard.
const ZEGeoPoint2D kFarGuard(1900, 300);
// In the yard, a little south-east of the sitting guard: behind his back.
const ZEGeoPoint2D kBehindTheSittingGuard(780, 470);
// Inside the zone round the stocks, where the friends are freed.
const ZEGeoPoint2D kAtTheStocks(1300, 420);
// In the yard a few steps south of it.
const ZEGeoPoint2D kBelowTheStocks(1300, 520);
// The key that chooses the first portrait of the bar.
constexpr SDLKey kFirstPortrait = SDLK_1;
// The debriefing of a lost Rescue, however it was lost.
const std::wstring kLostRescue =
    L"The rescue has failed. One of the gang has fallen or been taken, or a townsman was killed.";
// More than anyone's life.
constexpr uint32_t kDeadlyBlow = 1000;

ZEGeoPoint2D Centre(const ZEGeoBoundingBox2D& box)
{
    return box.GetCenter();
}

}   // namespace

class RescueAsPlayed : public Scenario
{
protected:
    OWElementActorPC* Hero()
    {
        for (OWElementActorPC* pc : Engine().marrayPCs)
            if (pc->mbPlayable)
                return pc;
        return nullptr;
    }

    OWElementActorSoldier* SoldierAt(const ZEGeoPoint2D& point)
    {
        for (OWElementActorSoldier* soldier : Engine().marraySoldiers)
            if ((soldier->mSprite.mpointMapPosition - point).MaxNorm() < 5.0f)
                return soldier;
        return nullptr;
    }

    // The view brought onto the map point, the pointer onto it.
    void PointAt(const ZEGeoPoint2D& map)
    {
        Engine().CenterOn(map);
        Run(120ms);
        ZEGeoPoint2D screen;
        ASSERT_TRUE(Engine().MapToScreen(map, screen));
        Input().MoveTo(screen + ZEGeoVector2D(3, 3));
        Run(80ms);
        Input().MoveTo(screen);
        Run(200ms);
    }

    // A point of the NPC's figure, where the pointer picks him out.
    ZEGeoPoint2D OnFigure(const OWElementActorNPC* npc, OWElementActorPC* pc)
    {
        const ZEGeoBoundingBox2D box = npc->GetBoundingBox();
        std::vector<ZEGeoPoint2D> hits;
        for (float y = box.GetMin().y; y <= box.GetMax().y; y += 2.0f)
            for (float x = box.GetMin().x; x <= box.GetMax().x; x += 2.0f)
                if (npc->IsFocusable({x, y}, pc, OWfocus::Sword))
                    hits.emplace_back(x, y);
        EXPECT_FALSE(hits.empty()) << "no sword for the NPC";
        return hits.empty() ? box.GetCenter() : hits[hits.size() / 2];
    }

    // The ending runs the mission to its end; the texts of the debriefing page that the end brings up,
    // read before the player leaves it, kept as a picture of that name when one is given.
    std::vector<std::wstring> DebriefingAfter(const std::function<void()>& ending,
                                              const std::string& picture = {})
    {
        std::vector<std::wstring> read;
        MenuInput debriefing(Input());
        debriefing.Then([&] {
            read = ShownTexts();
            if (!picture.empty())
                KeepScreenPicture(picture);
        });
        debriefing.Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
        ending();
        return read;
    }

    // The Rescue is lost, and the debriefing read says how it was lost.
    static void ExpectLostAndTold(const std::vector<std::wstring>& read)
    {
        EXPECT_EQ(OWCampaign::mpCampaign->GetCurrentMission()->mlStatus, OWmissionStatus::Lost);
        EXPECT_TRUE(Reads(read, kLostRescue)) << "the debriefing does not say what happened";
    }
};

TEST_F(RescueAsPlayed, AreGreyUntilTheHeroSeesThemAndNobodyIsOneInTheGreenwood)
{
    {
        const PopupCloser closer(Input());
        ASSERT_EQ(Play("Rescue"), 0);
    }
    OWElementActorSoldier* sitting = SoldierAt(kSittingGuard);
    OWElementActorSoldier* far = SoldierAt(kFarGuard);
    ASSERT_TRUE(sitting != nullptr && far != nullptr);
    // From the street the hero sees nobody of the yard.
    for (const OWElementActorSoldier* soldier : Engine().marraySoldiers)
        EXPECT_TRUE(soldier->mbBlip && soldier->mSprite.mbAlternateProfile)
            << "the soldier at " << soldier->mSprite.mpointMapPosition.x << ", "
            << soldier->mSprite.mpointMapPosition.y << " shows himself";

    // Sent through the gate to the guard's back, the hero sees him take his colours; the guard at the
    // far end of the yard stays a blip.
    {
        const PopupCloser closer(Input());
        Tap(kFirstPortrait);
        Run(200ms);
        PointAt(kBehindTheSittingGuard);
        Input().Click();
        ASSERT_TRUE(RunUntil([&] { return !sitting->mbBlip; }, 2min)) << "the hero never saw the guard";
    }
    EXPECT_FALSE(sitting->mSprite.mbAlternateProfile) << "the guard still wears the blip";
    EXPECT_TRUE(far->mbBlip);
    EXPECT_EQ(Result(), 0);
    Stop();

    // In the greenwood the soldiers show themselves from the start.
    ASSERT_EQ(Play("Ambush"), 0);
    ASSERT_NE(Engine().marrayNPCs.Size(), 0u);
    for (const OWElementActorNPC* npc : Engine().marrayNPCs)
        EXPECT_TRUE(!npc->mbBlip && !npc->mSprite.mbAlternateProfile);
    Stop();
}

TEST_F(RescueAsPlayed, TheEyePointerLooksAtAGuardAndTheSwordFightsHim)
{
    {
        const PopupCloser closer(Input());
        ASSERT_EQ(Play("Rescue"), 0);
    }
    OWElementActorPC* hero = Hero();
    OWElementActorSoldier* guard = SoldierAt(kSittingGuard);
    ASSERT_TRUE(hero != nullptr && guard != nullptr);
    // The hero stands behind the sitting guard, who sits on, his back to him.
    hero->Stop(OWpriority::Normal);
    hero->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
    const ZEGeoPoint2D behind(kSittingGuard.x + 50, kSittingGuard.y + 15);
    hero->mSprite.SetPositionMap(behind);
    hero->mSprite.ComputePositionAll();
    Tap(kFirstPortrait);
    ASSERT_TRUE(RunUntil([&] { return !guard->mbBlip; }, 3s));
    ASSERT_TRUE(Engine().IsSelected(hero));

    // The eye of the bar's view-cone button: the pointer on the guard shows his view cone, and a click
    // on him starts no fight.
    Input().MoveTo(Centre(Game().mpHUD->mViewCone.GetBox()));
    Run(200ms);
    Input().Click();
    Run(200ms);
    ASSERT_TRUE(OWMessenger::GetInstance()->IsChoosingView());
    const ZEGeoPoint2D onGuard = OnFigure(guard, hero);
    PointAt(onGuard);
    EXPECT_EQ(Engine().mpViewElement, guard);
    std::this_thread::sleep_for(600ms);   // no double click with the button's
    Input().Click();
    Run(2s);
    EXPECT_EQ(hero->mlistOpponents.Size(), 0u) << "the hero went for the guard";
    EXPECT_LT((hero->mSprite.mpointMapPosition - behind).Norm(), 2.0f);

    // A right click puts the eye away; the sword then fights him.
    Input().Click(SDL_BUTTON_RIGHT);
    Run(200ms);
    ASSERT_FALSE(OWMessenger::GetInstance()->IsChoosingView());
    std::this_thread::sleep_for(600ms);
    PointAt(OnFigure(guard, hero));
    Input().Click();
    EXPECT_TRUE(RunUntil([&] { return hero->mlistOpponents.Size() != 0; }, 5s)) << "the sword did nothing";
    Stop();
}

TEST_F(RescueAsPlayed, TheHeroFallenAfterTheAimIsReachedEndsTheMissionAsWon)
{
    const CampaignKept kept;
    {
        const PopupCloser closer(Input());
        ASSERT_EQ(Play("Rescue"), 0);
    }
    // The friends are out and everybody stands in the street; the player stays on.
    Engine().Win(false);
    Run(200ms);
    OWElementActorPC* hero = Hero();
    ASSERT_NE(hero, nullptr);
    OWCampaign::mpCampaign->SetValue(OWCampaignValue::Amulets, 0);
    // A friend the script brought to the gang on the way.
    Engine().GetMissionStat().mNewPCNames = {L"Bramlet"};
    MenuInput debriefing(Input());
    debriefing.Tap(SDLK_RETURN).Tap(SDLK_RETURN).Play();
    hero->GetWounded(kDeadlyBlow, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 5s));
    EXPECT_EQ(Result(), static_cast<int>(OWGameOperationType::MissionEnded)) << "told of a win";
    EXPECT_EQ(OWCampaign::mpCampaign->GetCurrentMission()->mlStatus, OWmissionStatus::Won);
    // The won mission keeps whom it brought: its debriefing lists him as joining.
    ASSERT_NE(mpGame->mpEngine, nullptr);
    EXPECT_EQ(Engine().GetMissionStat().mNewPCNames, std::vector<std::wstring>{L"Bramlet"});
    Stop();
}

TEST_F(RescueAsPlayed, TheDebriefingOfALostRescueIsTrueForWhoeverFell)
{
    // The freed friends are leaders of the gang as much as the hero: whichever of them falls, with no
    // amulet left to save him, loses the mission; so does a townsman killed. The one failure text is
    // true of each.
    enum class Fallen
    {
        Friend,
        Hero,
        Townsman
    };
    const struct
    {
        Fallen who;
        const char* name;
    } cases[] = {
        {Fallen::Friend, "a freed friend"}, {Fallen::Hero, "the hero"}, {Fallen::Townsman, "a townsman"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CampaignKept kept;
        {
            const PopupCloser closer(Input());
            ASSERT_EQ(Play("Rescue"), 0);
        }
        OWElementActorPC* hero = Hero();
        OWElementActorSoldier* guard = SoldierAt(kSittingGuard);
        ASSERT_TRUE(hero != nullptr && guard != nullptr);
        const auto playable = [&] {
            size_t count = 0;
            for (const OWElementActorPC* pc : Engine().marrayPCs)
                count += pc->mbPlayable ? 1 : 0;
            return count;
        };
        // The hero walks up to the stocks from the yard: his friends are freed and join the gang.
        {
            const PopupCloser closer(Input());
            hero->Stop(OWpriority::Normal);
            hero->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
            hero->mSprite.SetPositionMap(kBelowTheStocks);
            hero->mSprite.ComputePositionAll();
            Tap(kFirstPortrait);
            Run(200ms);
            ClickOnMap(kAtTheStocks);
            ASSERT_TRUE(RunUntil([&] { return playable() > 1; }, 10s)) << "nobody was freed at the stocks";
            Run(1s);
        }
        OWCampaign::mpCampaign->SetValue(OWCampaignValue::Amulets, 0);
        OWElementActorHuman* fallen = nullptr;
        if (c.who == Fallen::Hero)
            fallen = hero;
        for (OWElementActorPC* pc : Engine().marrayPCs)
            if (c.who == Fallen::Friend && pc != hero && pc->mbPlayable && pc->IsVIP())
                fallen = pc;
        for (OWElementActorNPC* npc : Engine().marrayNPCs)
            if (auto* townsman = dynamic_cast<OWElementActorCivilian*>(npc);
                c.who == Fallen::Townsman && townsman != nullptr && townsman->mpScroll == nullptr &&
                !townsman->IsDead())
                fallen = townsman;
        ASSERT_NE(fallen, nullptr) << "nobody to fall";
        // A friend the script brought to the gang on the way.
        Engine().GetMissionStat().mNewPCNames = {L"Bramlet"};

        const std::vector<std::wstring> read = DebriefingAfter(
            [&] {
                fallen->GetWounded(kDeadlyBlow, nullptr);
                ASSERT_TRUE(RunUntil([&] { return Result() != 0; }, 5s)) << "the mission goes on";
            },
            std::string("rescue-lost-") + c.name);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(Reads(read, OWMenuDebriefing::GetTitle(false)))
            << "the page is no lost mission's debriefing";
        ExpectLostAndTold(read);
        // The campaign keeps nobody the lost mission brought: its debriefing lists nobody as joining.
        ASSERT_NE(mpGame->mpEngine, nullptr);
        EXPECT_TRUE(Engine().GetMissionStat().mNewPCNames.empty());
        Stop();
    }
}

TEST_F(RescueAsPlayed, TheHeroTakenAloneLosesTheRescueAndItsDebriefingSaysSo)
{
    // An amulet keeps the hero from dying: cut down by the guard he walked into, he lies in a coma, and the
    // guard stands over him. With nobody of the gang left free, the rescue has failed.
    const CampaignKept kept;
    {
        const PopupCloser closer(Input());
        ASSERT_EQ(Play("Rescue"), 0);
    }
    OWElementActorPC* hero = Hero();
    OWElementActorSoldier* guard = SoldierAt(kSittingGuard);
    ASSERT_TRUE(hero != nullptr && guard != nullptr);
    OWCampaign::mpCampaign->SetValue(OWCampaignValue::Amulets, 1);
    hero->Stop(OWpriority::Normal);
    hero->ChangeLayerAndSector(guard->mSprite.muwLayer, guard->mSprite.mpSector);
    hero->mSprite.SetPositionMap(ZEGeoPoint2D(kSittingGuard.x - 60, kSittingGuard.y));
    hero->mSprite.ComputePositionAll();
    bool taken = false;
    const std::vector<std::wstring> read = DebriefingAfter([&] {
        ASSERT_TRUE(RunUntil(
            [&] {
                taken = taken || hero->mpGuard != nullptr;
                return Result() != 0;
            },
            2min))
            << "the mission goes on";
    });
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(taken) << "the hero was not taken";
    ExpectLostAndTold(read);
    Stop();
}

TEST_F(RescueAsPlayed, TheDeadManOfTheYardIsATownsmanAndAGangThatHurtsNobodySparesEverySoldier)
{
    const CampaignKept kept;
    {
        const PopupCloser closer(Input());
        ASSERT_EQ(Play("Rescue"), 0);
    }
    Run(1s);
    std::vector<const OWElementActorNPC*> deadFromStart;
    for (const OWElementActorNPC* npc : Engine().marrayNPCs)
        if (npc->mbDeadFromStart)
            deadFromStart.push_back(npc);
    ASSERT_EQ(deadFromStart.size(), 1u);
    EXPECT_NE(dynamic_cast<const OWElementActorCivilian*>(deadFromStart.front()), nullptr)
        << "the dead man of the yard is a soldier";
    EXPECT_TRUE(deadFromStart.front()->IsDead());
    EXPECT_EQ(Result(), 0) << "a townsman dead from the start lost the mission";
    const int32_t soldiers = static_cast<int32_t>(Engine().marraySoldiers.Size());
    const int32_t killedBefore = OWCampaign::mpCampaign->GetValue(OWCampaignValue::EnemiesDead);
    // Everybody is out without a blow struck, and the mission is over.
    Engine().Win(false);
    Engine().QuitMission();
    const OWMissionStat& stat = Engine().GetMissionStat();
    EXPECT_EQ(stat.mlSoldiers, soldiers);
    EXPECT_EQ(stat.mlSoldiersSpared, soldiers);
    EXPECT_EQ(OWCampaign::mpCampaign->GetValue(OWCampaignValue::EnemiesDead), killedBefore);
    Stop();
}
