/*
 * Follows titbits, the small pictures and marks over the map, from AddTitbit through their ticks,
 * depth sorting and drawing to saving and loading. Update ages them and drops those whose time is
 * up, while PrepareRefresh sorts the list and starts a frame in which Refresh draws up to a given
 * depth. The logic tests work on mTitbits without any picture loaded. The drawing tests set up
 * their own OWTitbits with a frame holder, draw on a 200 by 200 surface and count the pixels that
 * changed.
 */
#include "game/hud/OWTitbits.h"

#include "HudTestBed.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "support/TemporaryFolder.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Kind = OWtitbitKind;
// Serves in both directions: passed as the id it asks AddTitbit for the next free one, and
// returned it means that the titbit was refused. The drawing tests also compare mulSurface with it
// to see that the picture was loaded.
constexpr uint32_t kNone = OWTitbits::kNoID;

class Titbits : public HudTestBed
{
protected:
    // The setting that shows or hides titbits is changed through mProfile, so the profile that was
    // active before is put aside and stays as it was.
    Titbits()
    {
        mpKept = OWPlayerProfileManager::mInstance.GetActiveProfile();
        OWPlayerProfileManager::mInstance.SetActiveProfile(&mProfile);
    }
    // The body of a destructor runs before the members are destroyed, so the manager has let go of
    // mProfile by the time it dies.
    ~Titbits() override { OWPlayerProfileManager::mInstance.SetActiveProfile(mpKept); }

    uint32_t Add(Kind kind, uint16_t value = 0, ZEGeoPoint3D point = {}, OWElement* element = nullptr,
                 OWElementActorPC* pc = nullptr, bool running = false, uint32_t id = kNone)
    {
        return mTitbits.AddTitbit(point, 0, kind, element, value, pc, running, id);
    }
    // Ticks until the titbits are gone, at most the limit; the ticks it took.
    int TicksToExpire(int limit)
    {
        int ticks = 0;
        // The limit ends the loop for kinds that stay for good, so an answer equal to the limit
        // means that the titbit was still there.
        while (mTitbits.mlistTitbits.Size() != 0 && ticks < limit) {
            mTitbits.Update();
            ++ticks;
        }
        return ticks;
    }
    // Titbits that draw on the screen through the frame holder, their picture loaded.
    static void LoadToDraw(OWFrameHolder& holder, OWTitbits& titbits)
    {
        holder.mpDrawManager = ZEDrawManager::mpDrawManager;
        // Both the titbits and their sprite need the holder, and both get it before the picture is
        // loaded. They keep its address, so every caller declares the holder ahead of the titbits
        // and it is destroyed after them.
        titbits.mpFrameHolder = &holder;
        titbits.mpSprite->mpFrameHolder = &holder;
        titbits.LoadFromResource();
    }
    // The colour a drawing test fills its surface with first.
    static constexpr uint16_t kGround = 0x1111;

    // The pixels of the square of the surface that no longer hold the ground's colour.
    static int Changed(uint32_t surface, uint16_t left, uint16_t top, uint16_t size)
    {
        ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
        ZEDrawViewport viewport;
        screen.GetSurfaceViewport(surface, viewport, 0);
        int count = 0;
        for (uint16_t y = top; y < top + size; ++y)
            for (uint16_t x = left; x < left + size; ++x)
                count += viewport.GetPixel(x, y) != kGround ? 1 : 0;
        // Every viewport taken is given back before the caller fills, draws on or deletes the
        // surface.
        screen.ReleaseSurfaceViewport(viewport);
        return count;
    }
    // Saves mTitbits afresh on every call, then loads the result into the other object. The cut is
    // a decimal number of bytes to drop from the end; an empty string leaves the file whole. The
    // answer is false if either the saving or the loading fails.
    bool SaveAndLoad(OWTitbits& into, const std::string& cut = {})
    {
        const std::string path = mFolder / "titbits.sav";
        {
            // The block ends the writer before the file is shortened or opened for reading.
            ZEFile file(path, ZEfileMode::Write);
            if (!mTitbits.Serialize(file))
                return false;
        }
        if (!cut.empty()) {
            const std::string bytes = mFolder.Read("titbits.sav");
            mFolder.Write("titbits.sav", bytes.substr(0, bytes.size() - std::stoul(cut)));
        }
        ZEFile file(path, ZEfileMode::Read);
        return into.Serialize(file);
    }

    OWPlayerProfile mProfile;
    OWPlayerProfile* mpKept = nullptr;
    OWTitbits mTitbits;
    TemporaryFolder mFolder;
};

TEST_F(Titbits, RefusedTitbitsAnswerNoIdAndOnlyAZeroNumberUsesOneUp)
{
    EXPECT_EQ(Add(Kind::ActionMark), 0u);
    EXPECT_EQ(Add(Kind::RisingNumber, 0), kNone);
    EXPECT_EQ(Add(Kind::ActionMark), 2u) << "the refused number took id 1";
    mProfile.GetGraphicConfig().SetShowsTitbits(false);
    for (const Kind effect : {Kind::Dust, Kind::Smoke, Kind::Splash})
        EXPECT_EQ(Add(effect), kNone);
    EXPECT_EQ(Add(Kind::ActionMark), 3u) << "the effects took no id";
    mProfile.GetGraphicConfig().SetShowsTitbits(true);
    EXPECT_EQ(Add(Kind::Dust), 4u);
    // Ids 0, 2, 3 and 4 are in the list. Id 1 went to the refused number, and the three refused
    // effects left no gap.
    EXPECT_EQ(mTitbits.mlistTitbits.Size(), 4u);
    EXPECT_EQ(Add(Kind::ActionMark, 0, {}, nullptr, nullptr, false, 40u), 40u) << "a given id is kept";
    // The given id 40 does not move the counter, which goes on from the last id it handed out, 4.
    EXPECT_EQ(mTitbits.mulNextID, 5u);
}

TEST_F(Titbits, EachKindLivesAsLongAsItsRuleSays)
{
    // A burst's value counts up to 6, so a start at 4 leaves two ticks. Stars at a point last as
    // many ticks as their value, but at least one, as the value 0 shows. An expected 100 is the
    // limit itself: the titbit did not expire.
    const struct
    {
        const char* what;
        Kind kind;
        uint16_t value;
        int ticks;
    } cases[] = {
        {"a burst counts its value up to 6", Kind::Burst, 0, 6},
        {"a burst from 4", Kind::Burst, 4, 2},
        {"stars at a point for one tick", Kind::UnconsciousStars, 1, 1},
        {"stars at a point for three", Kind::UnconsciousStars, 3, 3},
        {"stars at a point of no time", Kind::UnconsciousStars, 0, 1},
        {"a rising number", Kind::RisingNumber, 12, 26},
        {"a jump mark", Kind::JumpMark, 3, 1},
        {"an action mark stays", Kind::ActionMark, 0, 100},
        {"a danger point stays", Kind::DangerPoint, 0, 100},
    };
    for (const auto& c : cases) {
        // Marks that stay would otherwise keep the list from ever getting empty in the next case.
        mTitbits.mlistTitbits.Destroy();
        Add(c.kind, c.value, {10, 20, 0});
        EXPECT_EQ(TicksToExpire(100), c.ticks) << c.what;
    }
}

TEST_F(Titbits, AMarkAndItsRunningCopyGoTogether)
{
    OWElementActorPC& pc = AddCharacter();
    // The last argument asks for a running mark, which makes two entries under one id: the mark
    // and its RunningMark copy. The copy's depth key is 0.001 smaller, so the sorting puts it
    // ahead of the mark and it is drawn first.
    const uint32_t id = Add(Kind::ActionMark, 5, {30, 40, 0}, nullptr, &pc, true);
    ASSERT_EQ(mTitbits.mlistTitbits.Size(), 2u);
    const OWtitbitInfo& mark = mTitbits.mlistTitbits[0];
    const OWtitbitInfo& copy = mTitbits.mlistTitbits[1];
    EXPECT_EQ(copy.mKind, Kind::RunningMark);
    EXPECT_EQ(copy.mulID, id);
    EXPECT_FLOAT_EQ(copy.mfDepthKey, mark.mfDepthKey - 0.001f);
    EXPECT_TRUE(mTitbits.IsRunningForQA(id));
    EXPECT_EQ(mTitbits.GetPhase(id), 5);

    // The titbits are found through the character's slot: SetBlinking and
    // RemoveQuickActionTitbitsFor take the id from mulQuickActionValue and act on both entries
    // that bear it. Slot 0 does not hold this id, so removing there answers false and leaves the
    // pair alone.
    pc.mulQuickActionValue[1] = id;
    mTitbits.SetBlinking(&pc, 1, true);
    EXPECT_TRUE(mTitbits.mlistTitbits[0].mbBlinking && mTitbits.mlistTitbits[1].mbBlinking);
    mTitbits.ResetBlinking();
    EXPECT_FALSE(mTitbits.mlistTitbits[0].mbBlinking);

    EXPECT_FALSE(mTitbits.RemoveQuickActionTitbitsFor(&pc, 0)) << "slot 0 holds no mark";
    EXPECT_TRUE(mTitbits.RemoveQuickActionTitbitsFor(&pc, 1));
    EXPECT_EQ(mTitbits.mlistTitbits.Size(), 0u);
    EXPECT_FALSE(mTitbits.IsRunningForQA(id));
    // While the mark exists the phase is its value, here 5; -1 says that no titbit has the id.
    EXPECT_EQ(mTitbits.GetPhase(id), -1);
}

TEST_F(Titbits, RemovingByKindAndElementTakesEveryMatch)
{
    OWElementActorPC& pc = AddCharacter();
    OWElementActorPC& other = AddCharacter();
    Add(Kind::ZoneIcon, 0, {}, &pc);
    Add(Kind::DangerPoint, 0, {}, &pc);
    Add(Kind::DangerPoint, 0, {}, &pc);
    Add(Kind::DangerPoint, 0, {}, &other);
    Add(Kind::CameraLock, 0, {}, &other);
    // Kind and element must both match: the two danger points of pc go, while its zone icon and
    // the danger point of the other stay. With the camera lock removed as well, two of the five
    // are left.
    mTitbits.RemoveTitbit(Kind::DangerPoint, &pc);
    EXPECT_FALSE(mTitbits.TitbitExists(Kind::DangerPoint, &pc));
    EXPECT_TRUE(mTitbits.TitbitExists(Kind::DangerPoint, &other));
    EXPECT_TRUE(mTitbits.TitbitExists(Kind::ZoneIcon, &pc));
    // The answer tells whether there was a lock to remove, so the second call says no.
    EXPECT_TRUE(mTitbits.RemoveLock());
    EXPECT_FALSE(mTitbits.RemoveLock());
    EXPECT_EQ(mTitbits.mlistTitbits.Size(), 2u);
}

TEST_F(Titbits, AHiddenMarkerNamesItsCharacter)
{
    OWElementActorPC& hero = AddCharacter();
    hero.mbIsTarlen = true;
    OWElementActorPC& bramlet = AddCharacter();
    // The last profile belongs to the character just added, so the key has to be set before the
    // next AddCharacter.
    mProfiles.back().key = "Bramlet";
    OWElementActorPC& stranger = AddCharacter();
    // AddTitbit replaces the given 7 by a picture index where it recognises the character: 0 by
    // the flag, 1 by the profile key. This happens on adding, so the flag and the key must be set
    // first.
    Add(Kind::HiddenPC, 7, {}, &hero);
    Add(Kind::HiddenPC, 7, {}, &bramlet);
    Add(Kind::HiddenPC, 7, {}, &stranger);
    EXPECT_EQ(mTitbits.mlistTitbits[0].muwValue, 0);
    EXPECT_EQ(mTitbits.mlistTitbits[1].muwValue, 1);
    EXPECT_EQ(mTitbits.mlistTitbits[2].muwValue, 7) << "an unknown key keeps the value given";
}

TEST_F(Titbits, AJumpMarkLiesJustInFrontOfItsGround)
{
    Add(Kind::JumpMark, 2, {100, 250, 30});
    const float key = mTitbits.mlistTitbits[0].mfDepthKey;
    EXPECT_TRUE(std::isfinite(key));
    // The key is the point's y of 250 plus 0.01; the height of 30 has no part in it.
    EXPECT_FLOAT_EQ(key, 250.01f);
}

TEST_F(Titbits, AFrameSortsByDepthAndEachPassStopsAtItsDepth)
{
    Add(Kind::ActionMark, 0, {0, 5, 0});
    Add(Kind::ActionMark, 0, {0, 1, 0});
    Add(Kind::ActionMark, 0, {0, 3, 0});
    Add(Kind::ActionMark, 0, {0, 3, 0}, nullptr, nullptr, false, 77);
    Add(Kind::JumpMark, 0, {0, 2000000, 0});
    Add(Kind::ActionMark, 0, {0, 9, 0});
    // Raised by hand on the last mark, so that the frame ends with two keys beyond the frontmost
    // depth.
    mTitbits.mlistTitbits.Get(5).mfDepthKey = 3000000.0f;
    // After the sort the ids run 1, 2, 77, 0, then the jump mark and the raised mark. 2 and 77
    // share their y of 3 and stay as they were added.
    mTitbits.PrepareRefresh();
    std::vector<float> keys;
    for (const OWtitbitInfo& titbit : mTitbits.mlistTitbits)
        keys.push_back(titbit.mfDepthKey);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(mTitbits.mlistTitbits[1].mulID, 2u) << "equal keys keep their order";
    EXPECT_EQ(mTitbits.mlistTitbits[2].mulID, 77u);

    const ZEGeoBoundingBox2D view(0, 0, 640, 480);
    // Refresh goes on from muwDrawCursor and moves it past each titbit it handles, so a frame can
    // be drawn in slices between other things. The first call covers the marks at y 1, 3 and 3.
    // The second adds the one at y 5 and stops at the jump mark, whose key of about 2000000 is too
    // large.
    mTitbits.Refresh(0, 1.0f, view, 3.01f);
    EXPECT_EQ(mTitbits.muwDrawCursor, 3u) << "a key equal to the depth is drawn before it";
    mTitbits.Refresh(0, 1.0f, view, OWTitbits::kFrontmostDepth);
    EXPECT_EQ(mTitbits.muwDrawCursor, 4u) << "a key beyond the last depth stops the frame";
}

TEST_F(Titbits, BlinkAndChainPhaseRunTheirCycles)
{
    std::vector<uint32_t> blinks;
    for (int frame = 0; frame < 17; ++frame) {
        // The counter falls by one a frame and goes from 0 back to 15, a cycle of 16. The chain
        // phase rises by one a frame and starts over at 10, so 17 frames leave 7.
        mTitbits.PrepareRefresh();
        blinks.push_back(mTitbits.mulBlinkCounter);
    }
    EXPECT_EQ(blinks.front(), 14u);
    EXPECT_EQ(blinks[14], 0u);
    EXPECT_EQ(blinks[15], 15u);
    EXPECT_FLOAT_EQ(mTitbits.mfChainPhase, 7.0f) << "17 frames from 0, less 10";
}

// Every titbit saved comes back, also those that cannot be shown (a kind the game does not know, an
// emoticon whose NPC is gone), which are simply never drawn. A stream that ends inside a titbit's references
// or point still loads it; one that ends before keeps only the titbits read whole.
TEST_F(Titbits, ASavedSetComesBackWholeEvenWhatItCannotShow)
{
    Add(Kind::ActionMark, 4, {10, 20, 30});
    Add(Kind::RisingNumber, 17, {1, 2, 3});
    Add(Kind::ActionMark, 9, {5, 6, 7});
    mTitbits.mlistTitbits.Get(0).mbBlinking = true;
    mTitbits.mlistTitbits.Get(0).muwFrameTimer = 3;
    mTitbits.mlistTitbits.Get(2).mKind = static_cast<Kind>(18);
    // Put straight into the list, past AddTitbit and its numbering, which is why the next id is 3
    // with four titbits saved.
    mTitbits.mlistTitbits.InsertLast(OWtitbitInfo());
    mTitbits.mlistTitbits.Get(3).mKind = Kind::Emoticon;   // without the NPC it follows
    mTitbits.mulBlinkCounter = 3;

    OWTitbits loaded;
    // This mark must be gone after loading; were the file's titbits appended, there would be five.
    loaded.AddTitbit({}, 0, Kind::ActionMark, nullptr, 0, nullptr, false);
    ASSERT_TRUE(SaveAndLoad(loaded));
    EXPECT_EQ(loaded.mulNextID, 3u);
    // A load starts the blinking anew at 15 and does not take over the 3 of the saved set.
    EXPECT_EQ(loaded.mulBlinkCounter, 15u);
    EXPECT_FLOAT_EQ(loaded.mfChainPhase, 10.0f);
    ASSERT_EQ(loaded.mlistTitbits.Size(), 4u);
    const OWtitbitInfo& mark = loaded.mlistTitbits[0];
    EXPECT_EQ(mark.muwValue, 4);
    EXPECT_EQ(mark.muwFrameTimer, 3);
    EXPECT_TRUE(mark.mbBlinking);
    EXPECT_FLOAT_EQ(mark.mPoint.z, 30.0f);
    EXPECT_EQ(loaded.mlistTitbits[1].mKind, Kind::RisingNumber);
    EXPECT_EQ(static_cast<uint32_t>(loaded.mlistTitbits[2].mKind), 18u);
    EXPECT_EQ(loaded.mlistTitbits[3].mKind, Kind::Emoticon);
    EXPECT_EQ(loaded.mlistTitbits[3].mpElement, nullptr);

    // The last titbit's point is 12 bytes, its references 8 and its id 4.
    const struct
    {
        const char* where;
        const char* cut;
        bool answer;
        unsigned int titbits;
    } cases[] = {
        {"inside the last point", "2", true, 4},
        {"inside the last id", "22", false, 3},
    };
    // Id, references and point come in this order and make up the last 24 bytes. Dropping 2 leaves
    // 10 bytes of the point, which is accepted. Dropping 22 leaves two bytes of the id, so the
    // load answers false and keeps the three titbits before it.
    for (const auto& c : cases) {
        OWTitbits cut;
        EXPECT_EQ(SaveAndLoad(cut, c.cut), c.answer) << c.where;
        EXPECT_EQ(cut.mlistTitbits.Size(), c.titbits) << c.where;
    }
}

TEST_F(Titbits, AHiddenCharactersMarkerIsDrawnCentredOverHim)
{
    OWFrameHolder holder;
    OWTitbits titbits;
    LoadToDraw(holder, titbits);
    ASSERT_NE(titbits.mulSurface, kNone);
    OWElementActorPC& pc = AddCharacter();
    pc.mSprite.mpoint3DPosition = ZEGeoPoint3D(100, 135, 0);
    titbits.AddTitbit({}, 0, Kind::HiddenPC, &pc, 0, nullptr, false);

    ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    const uint32_t target = screen.CreateSurface(200, 200, 0, false);
    screen.Fill(target, nullptr, kGround, ZEBlitFlags());
    titbits.PrepareRefresh();
    titbits.Refresh(target, 1.0f, ZEGeoBoundingBox2D(0, 0, 200, 200), OWTitbits::kFrontmostDepth);
    // The marker's 20 pixels square stands centred 35 above him, at (100, 100).
    const int inside = Changed(target, 94, 94, 12);
    // Two squares of 60 at the lower left and the upper right, well away from the marker, must
    // keep the ground's colour.
    const int outside = Changed(target, 0, 130, 60) + Changed(target, 130, 0, 60);
    screen.DeleteSurface(target);
    EXPECT_GT(inside, 12 * 12 * 9 / 10);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(titbits.muwDrawCursor, 1u);
}

// Stars over a head stand on their picture: the map point at which the masks test them is the foot of the
// picture, up over the head, not the feet of the one who wears them.
TEST_F(Titbits, StarsOverAHeadAreTestedAtTheFootOfTheirPicture)
{
    OWFrameHolder holder;
    OWTitbits titbits;
    LoadToDraw(holder, titbits);
    ASSERT_NE(titbits.mulSurface, kNone);
    OWElementActorPC& pc = AddCharacter();
    pc.mSprite.mpoint3DPosition = ZEGeoPoint3D(100, 135, 0);
    pc.mSprite.mpointMapPosition = ZEGeoPoint2D(100, 135);
    pc.mbUnconscious = true;
    titbits.AddTitbit({}, 0, Kind::UnconsciousStars, &pc, 0, nullptr, false);

    ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    const uint32_t target = screen.CreateSurface(200, 200, 0, false);
    titbits.PrepareRefresh();
    // The typed zero chooses the overload that draws a single titbit by its index and answers
    // whether it was drawn. A bare 0 would convert to an index or to a depth equally well.
    EXPECT_TRUE(titbits.Refresh(target, 1.0f, ZEGeoBoundingBox2D(0, 0, 200, 200), uint16_t{0}));
    screen.DeleteSurface(target);

    // The titbits draw through one shared sprite, which after Refresh still holds the position and
    // frame of the stars just drawn.
    const OWSprite& sprite = *titbits.mpSprite;
    const ZEGeoVector2D offset = sprite.GetCurrentOffset();
    // The sprite position plus the frame's offset is the upper left corner of the picture; half
    // the width and the full height lead from there to the middle of its lower edge.
    const float footX = sprite.mpointSpritePosition.x + offset.x + sprite.GetCurrentSpriteWidth() * 0.5f;
    const float footY = sprite.mpointSpritePosition.y + offset.y + sprite.GetCurrentSpriteHeight();
    EXPECT_NEAR(sprite.mpointMapPosition.x, footX, 0.01f);
    EXPECT_NEAR(sprite.mpointMapPosition.y, footY, 0.01f);
    EXPECT_LT(sprite.mpointMapPosition.y, 135.0f - 10.0f) << "over his head, not at his feet";
}

// A row or a frame that the titbit sprite lacks, from a saved game or a count of another row, is never drawn.
TEST_F(Titbits, NoFrameThatItsRowLacksIsDrawn)
{
    // With titbits switched off AddTitbit would refuse the splash, and the size check in the loop
    // would fail.
    mProfile.GetGraphicConfig().SetShowsTitbits(true);
    OWFrameHolder holder;
    OWTitbits titbits;
    LoadToDraw(holder, titbits);
    ASSERT_NE(titbits.mulSurface, kNone);
    // The row lengths are taken from the loaded picture, so the limits below follow it. Frames
    // count from 0, and a frame equal to the length is the first one missing.
    const uint16_t splashFrames = titbits.mpSprite->GetNumberOfFrameForSprite(9);
    const uint16_t markers = titbits.mpSprite->GetNumberOfFrameForSprite(25);
    const uint16_t stars = titbits.mpSprite->GetNumberOfFrameForSprite(1);
    ASSERT_GT(splashFrames, 0);
    ASSERT_GT(markers, 0);
    ASSERT_GT(stars, 0);
    OWElementActorPC& pc = AddCharacter();
    pc.mSprite.mpoint3DPosition = ZEGeoPoint3D(100, 135, 0);
    pc.mSprite.mPosture = OWposture::HiddenLow;
    pc.mbUnconscious = true;

    ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    const uint32_t target = screen.CreateSurface(200, 200, 0, false);
    const ZEGeoBoundingBox2D view(0, 0, 200, 200);
    const struct
    {
        Kind kind;
        OWElement* element;
        uint16_t value;
        uint16_t frame;
        bool drawn;
        const char* what;
    } cases[] = {
        {Kind::ProjectileSplash, nullptr, 0, 0, true, "a projectile's splash at its first frame"},
        {Kind::ProjectileSplash, nullptr, 0, splashFrames, false, "a splash past the frames of its row"},
        {Kind::Splash, nullptr, 0, static_cast<uint16_t>(splashFrames + 40), false, "a saved frame"},
        {Kind::HiddenPC, &pc, 0, 0, true, "the hero's marker"},
        {Kind::HiddenPC, &pc, markers, 0, false, "a marker index the row lacks"},
        // Stars keep their frame from row to row as the knock-out wears off: a frame the new row lacks
        // starts that row again rather than leave them unseen.
        {Kind::UnconsciousStars, &pc, 0, static_cast<uint16_t>(stars + 3), true, "stars past their row"},
    };
    for (const auto& c : cases) {
        titbits.mlistTitbits.Destroy();
        titbits.AddTitbit({100, 100, 0}, 0, c.kind, c.element, 0, nullptr, false);
        ASSERT_EQ(titbits.mlistTitbits.Size(), 1u) << c.what;
        // Value and frame are set after adding, since AddTitbit may choose the value itself, as it
        // does for some hidden characters. This also imitates a saved game that brings in
        // arbitrary numbers.
        titbits.mlistTitbits.Get(0).muwValue = c.value;
        titbits.mlistTitbits.Get(0).muwFrame = c.frame;
        screen.Fill(target, nullptr, kGround, ZEBlitFlags());
        titbits.PrepareRefresh();
        EXPECT_EQ(titbits.Refresh(target, 1.0f, view, uint16_t{0}), c.drawn) << c.what;
        // Being drawn is not enough for the stars: the stored frame itself must be back within the
        // row.
        if (c.kind == Kind::UnconsciousStars) {
            EXPECT_LT(titbits.mlistTitbits.Get(0).muwFrame, stars) << c.what;
        }
        if (c.kind == Kind::HiddenPC) {
            EXPECT_EQ(Changed(target, 0, 0, 200) > 0, c.drawn) << c.what;
        }
    }
    screen.DeleteSurface(target);
}

TEST_F(Titbits, AWorkerShowsTheIconOfTheProductionOfItsSector)
{
    OWFrameHolder holder;
    OWTitbits titbits;
    LoadToDraw(holder, titbits);
    ASSERT_NE(titbits.mulSurface, kNone);
    OWElementActorPC& pc = AddCharacter();
    pc.mSprite.mpoint3DPosition = ZEGeoPoint3D(100, 135, 0);
    // Added only once: the icon is chosen at drawing time from the character's mulProductionKind,
    // which the loop changes.
    titbits.AddTitbit({}, 0, Kind::ZoneIcon, &pc, 0, nullptr, false);
    ZEDrawManager& screen = *ZEDrawManager::mpDrawManager;
    const uint32_t target = screen.CreateSurface(200, 200, 0, false);
    const struct
    {
        uint32_t production;
        bool shown;
    } cases[] = {{0, true},
                 {5, true},
                 {11, true},
                 {9, false} /* the archery wants a bow */,
                 {OWElementActorPC::kNoProductionZone, false},
                 {0xFFFFFFFF, false}};
    for (const auto& c : cases) {
        pc.mulProductionKind = c.production;
        // Without a fresh ground the icon of the case before would still count as changed pixels.
        screen.Fill(target, nullptr, kGround, ZEBlitFlags());
        // Also takes the draw cursor back to the start. Without it Refresh would find the only
        // titbit already passed and draw nothing from the second case on.
        titbits.PrepareRefresh();
        titbits.Refresh(target, 1.0f, ZEGeoBoundingBox2D(0, 0, 200, 200), OWTitbits::kFrontmostDepth);
        EXPECT_EQ(Changed(target, 0, 0, 200) > 0, c.shown) << "production " << c.production;
    }
    screen.DeleteSurface(target);
}

}   // namespace
