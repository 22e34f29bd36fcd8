/*
 * Builds the ground for the window tests and takes it down again: the screen, the sample's
 * interface resources and characters with portraits. The working folder is changed for the
 * lifetime of a test, because the resource file is named by a relative path.
 */
#include "HudTestBed.h"

#include "support/TestScreen.h"

HudTestBed::HudTestBed() : mPreviousFolder(std::filesystem::current_path())
{
    TestScreen();
    std::filesystem::current_path(TK_SAMPLE_DATA_ROOT);
    mpResources = std::make_unique<ZEResourceManager>();
    mpResources->AttachResourceFile("Data/Interface/DEFAULT.RES");
}

HudTestBed::~HudTestBed()
{
    // The characters own portraits made from the resources, so they go before the resource manager
    // does.
    mCharacters.clear();
    mpResources.reset();
    std::filesystem::current_path(mPreviousFolder);
}

OWElementActorPC& HudTestBed::AddCharacter(uint16_t priority, uint16_t place)
{
    // A deque does not move its elements when it grows at the end, so the pointers to profiles and
    // descriptions stay valid as characters are added.
    OWCharacterProfile& profile = mProfiles.emplace_back();
    profile.priority = priority;
    profile.key = "Tester";
    OWPCDescription& description = mDescriptions.emplace_back();
    description.mpProfile = &profile;
    description.mStatus.mName = L"Wat Tyler";
    auto& pc = mCharacters.emplace_back(std::make_unique<OWElementActorPC>(&description));
    // Set up as the character sets up its own, with the sample's pictures.
    auto portrait = std::make_unique<OWWidgetPortrait>(place, pc.get());
    portrait->SetScrollResource(kGauge, kGaugeFill, kScroll);
    portrait->SetVisageResource(kFace);
    portrait->SetAmuletResource(kAmulet);
    portrait->SetGuardResource(kGuard);
    portrait->SetTrumpetResource(kTrumpet);
    for (uint16_t slot = 0; slot < OWWidgetPortrait::kSlotCount; ++slot)
        portrait->SetQuickActionResource(slot, kSlot, kSlotRecording, nullptr, nullptr, nullptr);
    pc->mpPortrait = std::move(portrait);
    return *pc;
}
