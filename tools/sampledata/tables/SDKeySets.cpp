#include "sampledata/tables/SDKeySets.h"

#include "sampledata/resources/SDOutputFile.h"
#include "zelibng/files/ToolboxSignatures.h"

namespace {

constexpr const char* kKeyConfigRecord = "OWKeyConfig";

// Keyboard scan codes of the keys the presets use.
enum ScanCode : uint16_t
{
    kNoKey = 0,
    kDigit1 = 2,
    kDigit2 = 3,
    kDigit3 = 4,
    kDigit4 = 5,
    kDigit5 = 6,
    kBackspace = 14,
    kQ = 16,
    kO = 24,
    kLeftCtrl = 29,
    kA = 30,
    kS = 31,
    kG = 34,
    kH = 35,
    kJ = 36,
    kLeftShift = 42,
    kC = 46,
    kM = 50,
    kLeftAlt = 56,
    kSpace = 57,
    kF1 = 59,
    kF5 = 63,
    kF8 = 66,
    kKeypad8 = 72,
    kKeypadMinus = 74,
    kKeypad4 = 75,
    kKeypad6 = 77,
    kKeypadPlus = 78,
    kKeypad2 = 80,
    kUp = 200,
    kLeft = 203,
    kRight = 205,
    kDown = 208,
};

// In the order of the commands: scrolling up, down, left and right, zoom in and out, the five
// portraits, everyone, the three actions, crouch, stand up, the three held keys, the quick actions, the
// map, outlines, quick save and load, the console; the last entry is kept but commands nothing.
const SDKeySet kArrowKeys = {
    kUp,     kDown,  kLeft,      kRight, kKeypadPlus, kKeypadMinus, kDigit1, kDigit2,    kDigit3,  kDigit4,
    kDigit5, kQ,     kG,         kH,     kJ,          kC,           kS,      kLeftShift, kLeftAlt, kLeftCtrl,
    kA,      kSpace, kBackspace, kM,     kO,          kF5,          kF8,     kF1,        kNoKey};

SDKeySet KeypadKeys()
{
    SDKeySet keys = kArrowKeys;
    keys[0] = kKeypad8;
    keys[1] = kKeypad2;
    keys[2] = kKeypad4;
    keys[3] = kKeypad6;
    return keys;
}

// The record of a key binding, as the profile archive holds it too: its signature, the preset word and
// the codes.
bool WriteKeySet(const std::filesystem::path& path, uint16_t preset, const SDKeySet& keys)
{
    SDOutputFile out(path);
    if (out.IsGood() && Toolbox::ValidateStream(out.GetFile(), kKeyConfigRecord) != ZEFile::kNoError)
        out.Fail();
    out.Put(static_cast<uint16_t>(preset + OWKeyConfig::kPresetWordOffset));
    for (const uint16_t key : keys)
        out.Put(key);
    return out.Finish();
}

}   // namespace

const SDKeySet& SDArrowKeySet()
{
    return kArrowKeys;
}

const SDKeySet& SDKeypadKeySet()
{
    static const SDKeySet keys = KeypadKeys();
    return keys;
}

bool SDWriteKeySets(const std::filesystem::path& configuration)
{
    return WriteKeySet(configuration / OWKeyConfig::kPresetFiles[0], 0, SDArrowKeySet()) &&
           WriteKeySet(configuration / OWKeyConfig::kPresetFiles[1], 1, SDKeypadKeySet());
}
