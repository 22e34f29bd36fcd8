// What a player does in the hideout between missions, with his hands on the keys and the mouse: gang
// members sent to work in the production sectors, the campaign map opened and a mission chosen on it,
// peasants given up for the blazons of a mission, the team picked from the portraits and sent out; and
// what he finds when the gang comes back: the goods laid out, the training done.
//
// The steps run on the player's own thread while the game holds another, and take any hands that can
//   Tap (key)                      press and release a key,
//   ClickAt (screen point)         rest the pointer on a point of the screen and click,
//   ClickOnMap (map point)         scroll the view until the map point is well inside it, then click it,
//   WaitFor (what, condition)      wait until the condition holds; what the hands do when it never
//                                  does is theirs to say (stop the script, or end the test).
#pragma once

#include "game/actors/OWHumanStatus.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWSectorProduction.h"
#include "game/elements/OWElementObject.h"
#include "game/hud/OWPortraitBar.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/hud/OWWindowHUD.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWGame.h"
#include "game/map/OWSectorScript.h"
#include "game/profiles/OWCharacterProfile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/ui/ZEWidget.h"

#include <SDL/SDL.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace HideoutSteps {

using namespace std::chrono_literals;

// The key of the sample key preset that chooses the whole gang.
constexpr SDLKey kWholeGang = SDLK_q;
// Workers of one sector stand this far apart, so that none pushes another out of the zone.
constexpr float kWorkerSpacing = 36.0f;
// They stand this far below the middle of the zone, off the row of production points.
constexpr float kBelowThePoints = 20.0f;

// The campaign map, 629 by 480, and a mission's description, 496 by 463, stand in the middle of the
// screen; points of their own pictures on the screen.
inline ZEGeoPoint2D OnMap(const ZEGeoPoint2D& place)
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D((screen.GetScreenWidth() - 629) / 2.0f + place.x,
                        (screen.GetScreenHeight() - 480) / 2.0f + place.y);
}

inline ZEGeoPoint2D OnDescription(const ZEGeoPoint2D& place)
{
    const ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    return ZEGeoPoint2D((screen.GetScreenWidth() - 496) / 2.0f + place.x,
                        (screen.GetScreenHeight() - 463) / 2.0f + place.y);
}

// Places on the campaign map: Caldwick's name, where the pseudo mission asks for blazons, and the first
// crossing, where the ambush waits.
inline const ZEGeoPoint2D kCaldwick(458, 358);
inline const ZEGeoPoint2D kFirstCrossing(230, 160);
// The peasants button of a pseudo mission's description, the first of its row of four round buttons.
inline const ZEGeoPoint2D kPeasantsButton(175, 404);

inline OWGame* Game()
{
    return OWGame::mpInstance;
}

inline bool InTheHideout()
{
    const OWGame* game = Game();
    return game != nullptr && game->mbHideout;
}

inline bool MapShown()
{
    const OWGame* game = Game();
    return game != nullptr && game->mpCampaignMap != nullptr;
}

// Whether the game's own frames go on, which they do not while a question, a popup or a menu holds it.
inline bool GameRuns()
{
    const OWGame* game = Game();
    if (game == nullptr)
        return false;
    const uint32_t frames = game->mulPlayedFrames;
    std::this_thread::sleep_for(250ms);
    return Game() == game && game->mulPlayedFrames != frames;
}

inline ZEGeoPoint2D Middle(const ZEWidget& widget)
{
    const ZEGeoBoundingBox2D box = widget.GetBox();
    return box.GetMin() + (box.GetMax() - box.GetMin()) * 0.5f;
}

inline OWSectorProduction& Sector(OWSectorProductionType type)
{
    return OWCampaign::mpCampaign->GetProductionSector(type);
}

// The gang member with that profile key, null when the gang has none.
inline OWPCDescription* GangMember(const std::string& key)
{
    for (OWPCDescription* member : OWCampaign::mpCampaign->GetGang())
        if (member->mpProfile->key == key)
            return member;
    return nullptr;
}

// The items of a kind lying in the running level: how many in all, and in how many piles.
struct Laid
{
    uint32_t mulTotal = 0;
    size_t mPiles = 0;
};

inline Laid LaidOut(OWaction action)
{
    Laid laid;
    for (OWElement* element : OWEngine::mpEngine->marrayElements) {
        const uint32_t kind = static_cast<uint32_t>(element->GetKind()) & 0xF;
        if (!element->IsActive() || kind != static_cast<uint32_t>(OWelementKind::Object))
            continue;
        const auto* object = static_cast<const OWElementObject*>(element);
        if (object->mAction != action)
            continue;
        laid.mulTotal += object->muwQuantity;
        ++laid.mPiles;
    }
    return laid;
}

// What the member has learnt of fighting, in experience points: his capacity counted in.
inline uint32_t Fighting(const OWPCDescription& member)
{
    const OWHumanStatus& status = member.mStatus;
    return status.GetCapacity(OWSkillName::Fighting) * OWHumanStatus::kExperiencePerCapacity +
           status.GetExperience(OWSkillName::Fighting);
}

// Where the i-th worker of a sector stands: in a row inside the sector's zone in the running hideout.
inline ZEGeoPoint2D WorkPlace(OWSectorProductionType type, size_t worker)
{
    const OWSectorScript* zone = Sector(type).GetScriptSector();
    if (zone == nullptr)
        return ZEGeoPoint2D();
    const ZEGeoBoundingBox2D& box = zone->GetBoundingBox();
    const ZEGeoPoint2D middle = box.GetMin() + (box.GetMax() - box.GetMin()) * 0.5f;
    return middle + ZEGeoVector2D(kWorkerSpacing * (static_cast<float>(worker) - 1.0f), kBelowThePoints);
}

inline OWElementActorPC* InTheLevel(OWPCDescription* member)
{
    const OWEngine* engine = OWEngine::mpEngine;
    if (engine == nullptr)
        return nullptr;
    for (OWElementActorPC* pc : engine->marrayPCs)
        if (pc->mpDescription == member)
            return pc;
    return nullptr;
}

// Whether the member stands in the sector's zone, as the zone itself counts its occupants.
inline bool AtWork(OWPCDescription* member, OWSectorProductionType type)
{
    const OWSectorScript* zone = Sector(type).GetScriptSector();
    OWElementActorPC* pc = InTheLevel(member);
    return zone != nullptr && pc != nullptr && zone->mlistOccupants.Find(pc) >= 0;
}

// Whether the member stands still: he has not moved for a quarter of a second.
inline bool StandsStill(OWPCDescription* member)
{
    const OWElementActorPC* pc = InTheLevel(member);
    if (pc == nullptr)
        return false;
    const ZEGeoPoint2D before = pc->mSprite.mpointMapPosition;
    std::this_thread::sleep_for(250ms);
    return InTheLevel(member) == pc && pc->mSprite.mpointMapPosition.IsNear(before, 0.5f);
}

// The member's portrait in the bar, null while it is not shown.
inline OWWidgetPortrait* ShownPortrait(OWPCDescription* member)
{
    const OWGame* game = Game();
    OWElementActorPC* pc = InTheLevel(member);
    if (game == nullptr || game->mpPortraitBar == nullptr || pc == nullptr)
        return nullptr;
    for (OWWidgetPortrait* portrait : game->mpPortraitBar->mShown)
        if (portrait->mpCharacter == pc)
            return portrait;
    return nullptr;
}

// Until the condition holds, every question and popup that holds the game is agreed with Return.
template <class Hands>
void AgreeUntil(Hands& hands, const std::string& what, const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < end)
        if (Game() != nullptr && !GameRuns())
            hands.Tap(SDLK_RETURN);
    hands.WaitFor(what, condition);
}

// The hideout at play again. Its script opens popups of its own, the report among them, at moments of
// the level's time: on a slow build one may come only after the player has seen the hideout play, and
// he closes it as he would any other.
template <class Hands> void BackAtPlay(Hands& hands)
{
    AgreeUntil(hands, "the hideout", GameRuns);
}

// The whole gang chosen with its key shows its portraits; a click on one face chooses that member alone.
// The bar is scrolled with its arrows until his face is among the five shown.
template <class Hands> void ChooseAlone(Hands& hands, OWPCDescription* member)
{
    hands.Tap(kWholeGang);
    hands.WaitFor("the gang's portraits", [member] { return ShownPortrait(member) != nullptr; });
    OWGame& game = *Game();
    const OWPortraitBar& bar = *game.mpPortraitBar;
    for (int shift = 0; shift < 20; ++shift) {
        const int index = bar.GetPortraitIndex(ShownPortrait(member));
        const int first = static_cast<int>(bar.mulFirstShown);
        if (index >= first && index < first + static_cast<int>(OWPortraitBar::kPlaceCount))
            break;
        hands.ClickAt(Middle(index < first ? game.mpHUD->mPortraitsLeft : game.mpHUD->mPortraitsRight));
    }
    if (OWWidgetPortrait* portrait = ShownPortrait(member))
        hands.ClickAt(Middle(portrait->mFace));
}

// A gang member sent to work in a sector: chosen alone, then sent to his place in the sector's zone.
// worker counts the members already sent to that sector, so that each has a place of his own.
template <class Hands>
void PutToWork(Hands& hands, OWPCDescription* member, OWSectorProductionType type, size_t worker)
{
    BackAtPlay(hands);
    ChooseAlone(hands, member);
    hands.ClickOnMap(WorkPlace(type, worker));
    hands.WaitFor("a worker in his sector", [member, type] {
        return AtWork(member, type) && StandsStill(member) && AtWork(member, type);
    });
}

// The hideout's campaign-map button, its question agreed.
template <class Hands> void OpenTheMap(Hands& hands)
{
    BackAtPlay(hands);
    hands.ClickAt(Middle(*Game()->mpQuitMissionButton));
    AgreeUntil(hands, "the campaign map", MapShown);
}

// A mission chosen on the map at that place and started from its description with Return; the map
// closes. The map may be open already, as the conversion of peasants leaves it.
template <class Hands> void ChooseOnTheOpenMap(Hands& hands, const ZEGeoPoint2D& place)
{
    hands.WaitFor("the campaign map", MapShown);
    hands.ClickAt(OnMap(place));
    hands.Tap(SDLK_RETURN);
    hands.WaitFor("the map closed", [] { return !MapShown(); });
}

template <class Hands> void ChooseOnTheMap(Hands& hands, const ZEGeoPoint2D& place)
{
    OpenTheMap(hands);
    ChooseOnTheOpenMap(hands, place);
}

// The mission at that place paid with peasants: its description's peasants button turns the hideout's
// conversion on, and the map closes.
template <class Hands> void OfferPeasantsFor(Hands& hands, const ZEGeoPoint2D& place)
{
    OpenTheMap(hands);
    hands.ClickAt(OnMap(place));
    hands.ClickAt(OnDescription(kPeasantsButton));
    hands.WaitFor("the conversion of peasants", [] { return !MapShown() && Game()->mbMenToBlazon; });
}

// The whole gang chosen, and each face of the bar clicked in turn: once a mission is chosen, a click on a
// face puts that member into its team. The gang is chosen again before each face, since the click
// chooses him alone. A bar of more faces than places shows them round a circle from its first shown.
// In the conversion only the peasants can be chosen.
template <class Hands> void PickTheTeam(Hands& hands)
{
    BackAtPlay(hands);
    for (uint32_t place = 0; place < OWPortraitBar::kPlaceCount; ++place) {
        hands.Tap(kWholeGang);
        hands.WaitFor("the gang's portraits", [] {
            const OWGame* game = Game();
            return game != nullptr && game->mpPortraitBar != nullptr && !game->mpPortraitBar->mShown.empty();
        });
        const OWPortraitBar& bar = *Game()->mpPortraitBar;
        if (place >= bar.mShown.size())
            break;
        hands.ClickAt(Middle(bar.mShown[(bar.mulFirstShown + place) % bar.mShown.size()]->mFace));
    }
}

// The team picked by name: each member chosen alone, which puts him into the chosen mission's team.
template <class Hands> void PickTheTeam(Hands& hands, const std::vector<OWPCDescription*>& team)
{
    BackAtPlay(hands);
    for (OWPCDescription* member : team)
        ChooseAlone(hands, member);
}

// The hideout's start button, its question agreed, until the condition holds: the next mission starts,
// or, in the conversion, the peasants become blazons and the map opens again.
template <class Hands>
void SetOut(Hands& hands, const std::string& what, const std::function<bool()>& condition)
{
    BackAtPlay(hands);
    hands.ClickAt(Middle(*Game()->mpStartMissionButton));
    AgreeUntil(hands, what, condition);
}

}   // namespace HideoutSteps
