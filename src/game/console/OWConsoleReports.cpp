// The console's status reports (frame cache, hardware, shadows), the frame heap's tidying, the frame-rate
// display and the recolouring of a character on the fly.
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/console/OWChroma.h"
#include "game/console/OWConsole.h"
#include "game/core/Toolbox.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "game/sprites/OWFrameDictionary.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/base/ZEHardware.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kRule = "===================================================================";
// ApplyChroma leaves entries with exactly this value unchanged.
constexpr uint16_t kTransparent = 0x07C0;
// The command word counts too: one command and five parameters.
constexpr uint32_t kChromaWords = 6;
constexpr float kPercent = 100.0f;
// CheatOptimize labels its first size class with this and doubles it for each following class.
constexpr uint32_t kFirstBlockSize = 32;

// A processor line by family code; codes the table lacks are unknown.
const char* ProcessorLine(int32_t family)
{
    // The codes have gaps: 6, 7 and 14, like anything outside 1 to 15, give the unknown line.
    switch (family) {
    case 1: return "Processor..................... Pentium ";
    case 2: return "Processor..................... Pentium MMX ";
    case 3: return "Processor..................... Pentium Pro ";
    case 4: return "Processor..................... Pentium II ";
    case 5: return "Processor..................... Pentium III ";
    case 8: return "Processor..................... K5 ";
    case 9: return "Processor..................... K6 ";
    case 10: return "Processor..................... K6-II ";
    case 11: return "Processor..................... K6-III ";
    case 12: return "Processor..................... Athlon ";
    case 13: return "Processor..................... 6x86 ";
    case 15: return "Processor..................... 6x86MX ";
    default: return "Processor..................... Unknown";
    }
}

// The caller passes both complete lines and the flag picks one, which keeps each label and its
// dots together with the answer.
void Feature(ZEDrawManager& screen, bool present, const char* yes, const char* no)
{
    screen.PrintConsoleEx("%s", present ? yes : no);
}

// The three cache sizes; a negative size is not known.
void CacheLines(ZEDrawManager& screen, int instruction, int data, int second)
{
    if (instruction < 0)
        screen.PrintConsoleEx("Level 1 Instruction Cache..... Unknown");
    else
        screen.PrintConsoleEx("Level 1 Instruction Cache..... %d", instruction);
    if (data < 0)
        screen.PrintConsoleEx("Level 1 Data Cache............ Unknown");
    else
        screen.PrintConsoleEx("Level 1 Data Cache............ %d", data);
    if (second < 0)
        screen.PrintConsoleEx("Level 2 Cache................. Unknown");
    else
        screen.PrintConsoleEx("Level 2 Cache................. %d", second);
}

}   // namespace

void OWConsole::CheatFPS(uint32_t, char**)
{
    // The display is switched on outright, not toggled, so repeating the command asks for the same
    // state.
    if (OWMessenger* messenger = OWMessenger::GetInstance())
        messenger->SetFrameRateDisplay(true);
    if (ZEDrawManager* screen = Screen())
        screen->PrintConsoleEx("FPS displayed.");
}

void OWConsole::CheatStatus(uint32_t count, char** words)
{
    // The count includes the command word, so two words are the least that can name a report. A
    // name that matches none of the three prints nothing.
    if (count < 2)
        return;
    const std::string report = words[1];
    if (report == "FRAMECACHE")
        DisplayFrameCache();
    else if (report == "HARDWARE")
        DisplayConfig();
    else if (report == "SHADOW")
        DisplayShadowStatus();
}

// Combines two sources: the holder's own counters and heap totals, and the summary that
// GetFrameCacheInformation fills in. Without a screen, an engine or a frame holder it prints
// nothing at all.
void OWConsole::DisplayFrameCache()
{
    ZEDrawManager* screen = Screen();
    OWFrameHolder* holder = mpEngine != nullptr ? mpEngine->mpFrameHolder : nullptr;
    if (screen == nullptr || holder == nullptr)
        return;
    screen->PrintConsoleEx("%s", kRule);
    screen->PrintConsoleEx("Current status of frame cache.");
    screen->PrintConsoleEx("%s", "");
    OWframeCacheInfo info;
    holder->GetFrameCacheInformation(info);
    screen->PrintConsoleEx("Physically allocated ram %d, Logically allocated %d",
                           static_cast<int>(holder->mFrameHeap.GetMemoryAllocatedReal()),
                           static_cast<int>(holder->mFrameHeap.GetMemoryAllocated()));
    // Both counters are copied once, so the ratio and the counts printed beside it come from the
    // same values.
    const uint32_t hits = holder->mulCacheHits;
    const uint32_t misses = holder->mulCacheMisses;
    // Nothing counted yet is a ratio of 0.
    const double ratio = hits + misses == 0 ? 0.0 : 100.0 * hits / (static_cast<double>(hits) + misses);
    screen->PrintConsoleEx("Cache hit %d, Cache Miss %d, Hit Ratio %f %%", static_cast<int>(hits),
                           static_cast<int>(misses), ratio);
    screen->PrintConsoleEx("%s", "");
    screen->PrintConsoleEx("Number of paged frame %d", static_cast<int>(info.mulPagedFrames));
    screen->PrintConsoleEx("Amount of memory used by paged frame %d", static_cast<int>(info.mulPagedBytes));
    screen->PrintConsoleEx("%s", "");
    screen->PrintConsoleEx("Number of unpageable frame %d", static_cast<int>(info.mulUnpageableFrames));
    screen->PrintConsoleEx("Number of non paged frame %d", static_cast<int>(info.mulNonPagedFrames));
    screen->PrintConsoleEx("Amount of memory used by non paged frame %d",
                           static_cast<int>(info.mulNonPagedBytes));
    screen->PrintConsoleEx("%s", "");
}

// Needs only the screen, so unlike the frame cache and shadow reports it also works without an
// engine.
void OWConsole::DisplayConfig()
{
    ZEDrawManager* screen = Screen();
    if (screen == nullptr)
        return;
    // Built anew for each report, and every processor and memory figure below is read from this
    // one object.
    const ZEHardware hardware;
    screen->PrintConsoleEx("=> CPU Information");
    screen->PrintConsoleEx("%s", "");
    screen->PrintConsoleEx("Vendor String................. %s", hardware.GetVendorText().c_str());
    screen->PrintConsoleEx("%s", ProcessorLine(static_cast<int32_t>(hardware.GetFamily())));

    int frequency = hardware.GetFrequency();
    // A frequency of 0 stands for an unknown speed and must be caught before the rounding.
    if (frequency == 0) {
        screen->PrintConsoleEx("Processor Speed............... Unknown");
    } else {
        // Speeds one off a multiple of ten are rounded to it: 599 is shown as 600 and 451 as 450,
        // while 598 stays. A number raised here ends in 0, so the next test cannot lower it again.
        if (frequency % 10 == 9)
            ++frequency;
        if (frequency % 10 == 1)
            --frequency;
        screen->PrintConsoleEx("Processor Speed............... %d Mhz", frequency);
    }

    // The platform tells neither the processor count nor the FPU nor the caches.
    const ZEHardware::Features& features = hardware.GetFeatures();
    Feature(*screen, false, "Architecture.................. Multiprocessor",
            "Architecture.................. Monoprocessor");
    Feature(*screen, false, "FPU........................... Detected",
            "FPU........................... Not Detected");
    Feature(*screen, features.bMMX, "Multi Media eXtension......... Detected",
            "Multi Media eXtension......... Not Detected");
    Feature(*screen, features.b3DNow, "3DNow!! Extension............. Detected",
            "3DNow!! Extension............. Not Detected");
    Feature(*screen, features.b3DNowExt, "Extended 3DNow!! Extension.... Detected",
            "Extended 3DNow!! Extension.... Not Detected");
    Feature(*screen, features.bSSE, "Streaming SIMD Extension...... Detected",
            "Streaming SIMD Extension...... Not Detected");
    CacheLines(*screen, 0, 0, 0);

    screen->PrintConsoleEx("%s", "");
    screen->PrintConsoleEx("=> Memory Information");
    screen->PrintConsoleEx("%s", "");
    screen->PrintConsoleEx("Total Physical Memory........ %d MBytes",
                           static_cast<int>(hardware.GetAmountOfPhysicalMemory()));
    screen->PrintConsoleEx("Free Physical Memory......... %d MBytes",
                           static_cast<int>(hardware.GetAmountOfFreePhysicalMemory()));
    screen->PrintConsoleEx("Total Page Memory............ %d MBytes",
                           static_cast<int>(hardware.GetAmountOfPageMemory()));
    screen->PrintConsoleEx("Free Page Memory............. %d MBytes",
                           static_cast<int>(hardware.GetAmountOfFreePageMemory()));
    screen->PrintConsoleEx("%s", "");
    screen->PrintConsoleEx("=> Display Information");
    screen->PrintConsoleEx("%s", "");
    screen->PrintConsoleEx("Current display bit depth ... %d bits", static_cast<int>(screen->GetBitDepth()));
}

void OWConsole::DisplayShadowStatus()
{
    ZEDrawManager* screen = Screen();
    if (screen == nullptr || mpEngine == nullptr)
        return;
    screen->PrintConsoleEx("Used color for shadow ... %x", static_cast<unsigned>(mpEngine->muwShadowColour));
    // The loop reports on one NPC only, the first active one, and stops there. If none is active,
    // no line about NPCs appears.
    for (OWElementActorNPC* npc : mpEngine->marrayNPCs) {
        if (!npc->IsActive())
            continue;
        screen->PrintConsoleEx(npc->mbAlphaKeying
                                   ? "Shadow enabled on NPC ..... <COLOR=FF4488>yes<COLOR=FFFFFF>"
                                   : "Shadow enabled on NPC ..... <COLOR=FF0000>no<COLOR=FFFFFF>");
        break;
    }
    // The dictionary dump depends only on the frame holder, so it runs whether or not an active
    // NPC was found.
    if (mpEngine->mpFrameHolder != nullptr)
        mpEngine->mpFrameHolder->DumpOneDictionary();
}

// The heap is optimised even when there is no screen; only the listing is left out then.
void OWConsole::CheatOptimize(uint32_t, char**)
{
    OWFrameHolder* holder = mpEngine != nullptr ? mpEngine->mpFrameHolder : nullptr;
    if (holder == nullptr)
        return;
    // This snapshot has to be taken before Optimize runs, because the listing sets the later
    // counts against it.
    OWframeCacheInfo before;
    holder->GetFrameCacheInformation(before);
    const uint32_t merges = holder->mFrameHeap.Optimize();
    OWframeCacheInfo after;
    holder->GetFrameCacheInformation(after);
    ZEDrawManager* screen = Screen();
    if (screen == nullptr)
        return;
    screen->PrintConsoleEx("Free Blocks map after optimisation (%d merge)", static_cast<int>(merges));
    // The size is only a label that keeps step with the class index: class 0 is printed as 00032,
    // class 1 as 00064, class 2 as 00128.
    uint32_t size = kFirstBlockSize;
    for (uint32_t i = 0; i < OWFrameMemoryManager::kSizeClasses; ++i, size *= 2)
        screen->PrintConsoleEx("%05u: %u", size,
                               after.maulFreeBlocksBySize[i] - before.maulFreeBlocksBySize[i]);
}

// Turns the five parameters into an OWChroma and applies it to the colour entries of the first
// selected PC's current dictionary. It works on the dictionary's own entries and keeps no copy of
// the old colours, so this method offers no way back.
void OWConsole::ApplyChroma(uint32_t count, char** words)
{
    ZEDrawManager* screen = Screen();
    // The count must match exactly, so an extra word brings up the usage line just as a missing
    // one does.
    if (count != kChromaWords) {
        if (screen != nullptr)
            screen->PrintConsoleEx("USAGE: CHROMA <start hue> <end hue> <rotation> <saturation> <value>");
        return;
    }
    OWChroma chroma;
    // strtof gives 0 for text that does not start with a number, and the end pointer is not asked
    // for. A mistyped parameter is therefore taken as 0 and not refused.
    chroma.mfStartHue = std::strtof(words[1], nullptr);
    chroma.mfEndHue = std::strtof(words[2], nullptr);
    chroma.mfRotation = std::strtof(words[3], nullptr);
    // Saturation and value are typed as percentages and stored as fractions: 50 becomes 0.5 and
    // 150 becomes 1.5, as no range is enforced here. The hues and the rotation are stored as
    // typed.
    chroma.mfSaturation = std::strtof(words[4], nullptr) / kPercent;
    chroma.mfValue = std::strtof(words[5], nullptr) / kPercent;

    // Without a selected character there is nobody to recolour.
    if (mpEngine == nullptr || mpEngine->mlistSelectedPCs.Size() == 0)
        return;
    // Only the first selected PC is used, however many are selected. The size test above is what
    // makes index 0 valid.
    OWFrameDictionary* dictionary = mpEngine->mlistSelectedPCs.Get(0)->GetCurrentDictionnary();
    if (dictionary == nullptr || dictionary->mpEntries == nullptr) {
        if (screen != nullptr)
            screen->PrintConsoleEx("Current sprite is not dico based");
        return;
    }

    int patched = 0;
    // A borrowed pointer: the dictionary keeps ownership of the entries, so it must stay alive
    // throughout the loop.
    uint16_t* colours = dictionary->mpEntries.get();
    for (size_t i = 0; i < dictionary->GetPixelCount(); ++i) {
        // Shadow and transparent entries are recognised by their exact value, so they have to be
        // skipped before any recolouring. The shadow value is the dictionary's own, not the
        // engine's that DisplayShadowStatus prints.
        if (colours[i] == dictionary->muwShadowColour || colours[i] == kTransparent)
            continue;
        // Only entries for which OWChromaColour answers true are counted, so the total can be
        // lower than the number of entries tried, or even 0.
        if (OWChromaColour(chroma, colours[i]))
            ++patched;
    }
    if (screen != nullptr)
        screen->PrintConsoleEx("Patching finished : %d pixels patched", patched);
}
