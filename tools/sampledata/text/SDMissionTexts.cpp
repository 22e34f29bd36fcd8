/*
 * Keeps the words of the eight missions in one table and puts them out in two halves that must
 * agree. SDAddMissionTexts adds the texts, a painted picture and the sample names as numbered
 * resources; SDWriteMissionDescriptions writes a description file per mission that refers to those
 * numbers, and a sound file per spoken sentence. Neither reads what the other produced: they match
 * because both walk the same table and get their numbers from Resource and their file names from
 * SentenceSample. Changes to numbering or naming therefore belong in those two helpers.
 */
#include "sampledata/text/SDMissionTexts.h"

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/art/SDScenery.h"
#include "sampledata/art/SDValueNoise.h"
#include "sampledata/resources/SDOutputFile.h"
#include "sampledata/resources/SDResourceWriter.h"
#include "sampledata/sound/SDOggVorbis.h"
#include "sampledata/sound/SDSoundDesigns.h"
#include "sampledata/sound/SDWaveform.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int32_t kFirstMissionResource = 2000000;
// Dialogue d takes k = 10 + 2d and 11 + 2d, so a row has room for 45 of them: dialogue 44 ends at
// 99, and the next would run into the following mission's numbers.
constexpr int32_t kResourcesPerRow = 100;
// The resources of one mission, k in 2000000 + 100 x row + k.
constexpr int32_t kDescription = 1;
constexpr int32_t kPicture = 2;
constexpr int32_t kWon = 3;
constexpr int32_t kLost = 4;
// The one kind of text that a mission may lack; the others are added for every mission.
constexpr int32_t kPopups = 5;
constexpr int32_t kBriefings = 6;
constexpr int32_t kFirstDialogue = 10;   // then text and sound of each dialogue, two by two

constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 120;
// Written once for each popup in the description file.
constexpr uint32_t kNoPicture = 0;
constexpr size_t kBabblesPerSentence = 3;
constexpr size_t kBabbles = 8;
constexpr float kSpeechQuality = 0.1f;
// All sentences are babbled in this voice, whoever speaks them.
constexpr uint32_t kSpeakingVoice = 0;

struct Sentence
{
    // Goes into the description file, one number for each sentence; it has no effect on the sound.
    uint32_t mulSpeaker;   // 0 the hero, then the gang, the peasants, the soldiers and the town
    const wchar_t* mpText;
};

// Holds pointers to string literals, so copying it copies no text. Entries fill it by position,
// and all ten members are given each time.
struct MissionTexts
{
    // Names the description file and the sound files, so two missions with the same id would
    // overwrite each other's.
    const char* mpId;
    bool mbTown;   // Greymarch rather than the greenwood
    const wchar_t* mpTitle;
    const wchar_t* mpShort;
    const wchar_t* mpLong;
    // For this and the three lists after it, the strings go into a resource and their count into
    // the description file, both taken from the same vector.
    std::vector<const wchar_t*> mWon;
    std::vector<const wchar_t*> mLost;
    std::vector<const wchar_t*> mPopups;
    std::vector<const wchar_t*> mBriefings;
    // One inner list for each dialogue, in the order of the sentences. The rescue has one dialogue
    // of three sentences and the epilogue one of two; the others have none.
    std::vector<std::vector<Sentence>> mDialogues;
};

// Built on the first call and shared by all later ones. The position of a mission is its row in
// the resource numbers, the seed of its picture and part of the choice of its babble, so inserting
// one in the middle changes all three for the missions after it.
const std::vector<MissionTexts>& Missions()
{
    static const std::vector<MissionTexts> missions = {
        {"HQ",
         false,
         L"The camp in the greenwood",
         L"Brackfell, where the gang rests and works.",
         L"Between two raids the gang gathers at Brackfell. Peasants who joined you work in the camp: "
         L"they cut arrows, brew ale and gather food. Talk to the old soldier by the fire to practise "
         L"sword play, then open the campaign map with the door button in the top right corner and "
         L"choose where to strike next.",
         {L"The camp is quiet."},
         {L"The camp is quiet."},
         {L"Welcome home to Brackfell. When you are ready to ride out, open the campaign map with the "
          L"door button in the top right corner and choose the next mission."},
         {L"Choose the next mission on the campaign map",
          L"Pick the team that the mission asks for and start it with the button left of the door"},
         {}},
        {"S1",
         true,
         L"Friends in the stocks",
         L"Free your friends from the stocks of Greymarch.",
         L"The sheriff's men have taken Bramlet, Dunmolt, Quellin, Penwick and Ysmere and put them in the "
         L"stocks in the castle yard of Greymarch. Slip through the open gate in the town wall, stay out "
         L"of the guards' sight, free your friends at the stocks and bring everybody back to the paved "
         L"square in the street where you came in.",
         {L"The gang is together again. Greymarch will remember this day."},
         {L"The rescue has failed. One of the gang has fallen or been taken, or a townsman was killed."},
         {L"Click on the ground to walk there; double-click to run. The open gate in the wall leads into "
          L"the castle yard.",
          L"The guards see what lies in their cone of sight. Crouch with the down-arrow button at the "
          L"bottom left, or the C key, and keep to their backs: the one sitting inside the gate looks the "
          L"other way. The one by the stocks is asleep: let him sleep.",
          L"Your friends are free. Their portraits are in the bar below; scroll it with the arrow buttons "
          L"at its two ends. Now lead everybody back to the paved square in the street where you came in."},
         {L"Get into the castle yard", L"Free your friends at the stocks",
          L"Bring everybody back to the paved square"},
         {{{0, L"There is the gate. The yard lies behind it."},
           {1, L"We are in the stocks, Tarlen! Mind the guards."},
           {0, L"Hold on. We are coming for you."}}}},
        {"A1",
         false,
         L"The tithe cart",
         L"Stop the tithe cart at the first crossing.",
         L"The tithe of the valley rolls to Greymarch under guard. Wait for it at the first crossing and put "
         L"its escort out of action.",
         {L"The tithe is back in the hands of those who grew it."},
         // Only a leader's fall or the whole gang taken loses it: a peasant cut down leaves the fight on.
         {L"One of the gang's leaders has fallen or the whole gang was taken, and the cart rolled on to "
          L"Greymarch."},
         {L"The tithe cart has stopped at the ford, where its escort waits. Strike now, before it rolls "
          L"on!",
          L"The blazon by the rock is yours. The lords of Caldwick will hear of it."},
         {L"Put the cart's escort out of action"},
         {}},
        {"T1",
         false,
         L"The ford at the second crossing",
         L"Harry the soldiers at the ford.",
         L"Soldiers water their horses at the ford of the second crossing. Every one of them you put out of "
         L"action is one less on the walls of Greymarch.",
         {L"The ford is ours for a while."},
         // The hero's fall loses the campaign as well, and the lost campaign gives this text as its reason.
         {L"One of the gang's leaders has fallen or the soldiers drove you off."},
         {L"A cart has come down to the ford to water its horse. Its guards are busy: strike now!",
          L"The blazon by the rock is yours. The lords of Caldwick will hear of it."},
         {L"Put the soldiers out of action"},
         {}},
        {"DD",
         true,
         L"The blazons of Caldwick",
         L"Win the blazons of Caldwick.",
         L"The lords of Caldwick will side with whoever holds their blazons. Buy them, send peasants to win "
         L"them, or win them in another mission before they are lost.",
         {L"Caldwick stands with the gang."},
         {L"Caldwick stands with the sheriff."},
         {},
         {L"Win the blazons"},
         {}},
        {"H1",
         false,
         L"A last chance at the third crossing",
         L"The last chance before the storming of Greymarch.",
         L"The sheriff's reinforcements pass the third crossing. Stop them and the walls of Greymarch will "
         L"be thinly held.",
         {L"The reinforcements never arrived."},
         {L"One of the gang's leaders has fallen or the reinforcements reached Greymarch."},
         {L"The reinforcements' supply cart has stopped at the ford. Strike before it rolls on!",
          L"The blazon by the rock is yours. The lords of Caldwick will hear of it."},
         {L"Stop the reinforcements"},
         {}},
        {"HI",
         true,
         L"The storming of Greymarch",
         L"Take Greymarch by night.",
         L"Every blazon of Greymarch must be won. Open the gate with its lever and take the town by night.",
         {L"Greymarch is free."},
         {L"The storming failed."},
         {},
         {L"Win every blazon of Greymarch", L"Open the wooden gate with its lever",
          L"Heal the wounded forester in the street"},
         {}},
        {"EP",
         false,
         L"Home to Brackfell",
         L"The gang comes home.",
         L"With the relics gathered, the gang comes home to Brackfell for the last time.",
         {L"The tale of Tarlen Kestrow ends here."},
         {L"The tale of Tarlen Kestrow ends here."},
         {},
         {L"Listen to the gang"},
         {{{0, L"We are home."}, {1, L"And the valley is free."}}}},
    };
    return missions;
}

// The picture of the third mission, row 2, is 2000000 + 100 x 2 + 2 = 2000202. Rows count from 0.
int32_t Resource(size_t row, int32_t k)
{
    return kFirstMissionResource + kResourcesPerRow * static_cast<int32_t>(row) + k;
}

// The braces pick the vector's iterator constructor, which makes a wide string from each pointer.
std::vector<std::wstring> Texts(const std::vector<const wchar_t*>& texts)
{
    return {texts.begin(), texts.end()};
}

// The second sentence of the rescue's dialogue is "S1_0_1.ogg": both numbers count from 0. The
// resource lists this name and the sound is written under it, so both sides must call this
// function.
std::string SentenceSample(const MissionTexts& mission, size_t dialogue, size_t sentence)
{
    return std::string(mission.mpId) + "_" + std::to_string(dialogue) + "_" + std::to_string(sentence) +
           ".ogg";
}

// A small painting of the mission's place for its description: the greenwood, or the town wall.
SDCanvas Picture(const MissionTexts& mission, uint32_t seed)
{
    // The noise shapes the hills and the tree line, so the seed gives each mission its own
    // skyline; wall and gate have fixed coordinates.
    const SDValueNoise noise(seed);
    SDCanvas canvas(kPictureWidth, kPictureHeight);
    // Painted from back to front: each step covers what lies behind it, so the order of the calls
    // is part of the picture.
    SDScenery::Sky(canvas, SDPalette::kSky.Shade(0.8f), SDPalette::kParchmentLight, 70);
    SDScenery::Hills(canvas, noise, 80, 10, SDPalette::kForestDark, 0);
    if (mission.mbTown) {
        canvas.FillRect({20, 52, 140, 100}, SDPalette::kStone);
        // Battlements 8 wide with gaps of 8, on top of the wall at y = 52. The last starts at 132
        // and ends at 140, flush with the wall's right edge.
        for (float x = 20; x < 140; x += 16)
            canvas.FillRect({x, 44, x + 8, 52}, SDPalette::kStone);
        // The gate is centred on the 160 wide picture and ends at y = 100, where the dark ground
        // begins.
        canvas.FillRect({70, 72, 90, 100}, SDPalette::kWoodDark);
        canvas.FillRect({0, 100, 160, 120}, SDPalette::kStoneDark);
    } else {
        SDScenery::TreeLine(canvas, noise, 104, 50, 14, SDPalette::kForest, 0);
        // Drawn after the trees and before the archer, who stands at y = 112 within this strip.
        canvas.FillRect({0, 104, 160, 120}, SDPalette::kForestDark);
        SDScenery::Archer(canvas, {80, 112}, 40, SDPalette::kForestDeep);
    }
    return canvas;
}

// The list's element type fixes each value as a uint32_t. Braces refuse a narrowing conversion,
// which is why the callers cast their sizes and signed resource numbers.
void PutIds(SDOutputFile& out, std::initializer_list<uint32_t> values)
{
    for (uint32_t value : values)
        out.Put(value);
}

}   // namespace

// Adds at least six resources for each mission but popups and dialogues only where there are any;
// SDWriteMissionDescriptions has to make the same choices.
void SDAddMissionTexts(SDResourceWriter& resources)
{
    const auto& missions = Missions();
    for (size_t row = 0; row < missions.size(); ++row) {
        const MissionTexts& m = missions[row];
        // Three texts in a fixed order: title, short and long description.
        resources.AddTexts(Resource(row, kDescription), {m.mpTitle, m.mpShort, m.mpLong});
        // Seeds run from 1 to 8, one for each row.
        resources.AddPicture(Resource(row, kPicture),
                             Picture(m, static_cast<uint32_t>(row) + 1).ToPicture(ZEPictureCompression::Raw));
        resources.AddTexts(Resource(row, kWon), Texts(m.mWon));
        resources.AddTexts(Resource(row, kLost), Texts(m.mLost));
        // Without popups there is no such resource, and the description file writes a marker in
        // place of the number.
        if (!m.mPopups.empty())
            resources.AddTexts(Resource(row, kPopups), Texts(m.mPopups));
        resources.AddTexts(Resource(row, kBriefings), Texts(m.mBriefings));
        // Each dialogue becomes two resources of equal length, its sentences and their sound file
        // names, so the same index finds a sentence and its sample.
        for (size_t d = 0; d < m.mDialogues.size(); ++d) {
            std::vector<std::wstring> sentences;
            std::vector<std::string> samples;
            for (size_t s = 0; s < m.mDialogues[d].size(); ++s) {
                sentences.emplace_back(m.mDialogues[d][s].mpText);
                samples.push_back(SentenceSample(m, d, s));
            }
            resources.AddTexts(Resource(row, kFirstDialogue + 2 * static_cast<int32_t>(d)), sentences);
            resources.AddSampleNames(Resource(row, kFirstDialogue + 2 * static_cast<int32_t>(d) + 1),
                                     samples);
        }
    }
}

// Stops at the first file that cannot be written and answers false; what was written before that
// stays on disk. A mission's description is finished before its sounds are begun.
bool SDWriteMissionDescriptions(const std::filesystem::path& data)
{
    const auto& missions = Missions();
    for (size_t row = 0; row < missions.size(); ++row) {
        const MissionTexts& m = missions[row];
        SDOutputFile out(data / "Text" / ("OWLevel" + std::string(m.mpId) + ".red"));
        // All bits set, 4294967295, stands for "no resource"; 0 would not do as clearly, since it
        // already means "no picture" further down.
        const auto none = static_cast<uint32_t>(-1);
        // The file is a plain run of numbers without names or separators, so order and counts are
        // its whole format. For the rescue it begins 2000101, 2000102, 1, then 2000110, 2000111, 3
        // and the speakers 0, 1, 0.
        PutIds(out, {uint32_t(Resource(row, kDescription)), uint32_t(Resource(row, kPicture)),
                     uint32_t(m.mDialogues.size())});
        for (size_t d = 0; d < m.mDialogues.size(); ++d) {
            PutIds(out, {uint32_t(Resource(row, kFirstDialogue + 2 * int32_t(d))),
                         uint32_t(Resource(row, kFirstDialogue + 2 * int32_t(d) + 1)),
                         uint32_t(m.mDialogues[d].size())});
            // As many speakers follow as the count just written says.
            for (const Sentence& sentence : m.mDialogues[d])
                out.Put(sentence.mulSpeaker);
        }
        // The count, the resource and one picture for each popup: the rescue writes 3, 2000105, 0,
        // 0, 0, and the storming 0 and the marker, with no pictures after it.
        out.Put(uint32_t(m.mPopups.size()));
        out.Put(m.mPopups.empty() ? none : uint32_t(Resource(row, kPopups)));
        for (size_t p = 0; p < m.mPopups.size(); ++p)
            out.Put(kNoPicture);
        // Here the count comes before the resource number in each pair, as with the popups; in a
        // dialogue the count comes last.
        PutIds(out, {uint32_t(m.mWon.size()), uint32_t(Resource(row, kWon)), uint32_t(m.mLost.size()),
                     uint32_t(Resource(row, kLost)), uint32_t(m.mBriefings.size()),
                     uint32_t(Resource(row, kBriefings))});
        // Checked once for the whole file, after its last number.
        if (!out.Finish())
            return false;

        // The spoken sentences: babble of the speaking voice, a few syllables long.
        for (size_t d = 0; d < m.mDialogues.size(); ++d)
            for (size_t s = 0; s < m.mDialogues[d].size(); ++s) {
                SDWaveform speech;
                double at = 0;
                // Lays three babbles end to end. The sum keeps the choice repeatable and shifts it
                // by one from sentence to sentence: the rescue's first uses 1, 2, 3 and its second
                // 2, 3, 4, while the epilogue's first wraps round to 7, 0, 1.
                for (size_t b = 0; b < kBabblesPerSentence; ++b) {
                    const SDWaveform babble =
                        SDBabble(kSpeakingVoice, static_cast<uint32_t>((row + d + s + b) % kBabbles));
                    speech.Mix(babble, at);
                    // Moves on by the babble's own length, so the next one starts where it ends.
                    at += babble.GetDuration();
                }
                if (!SDWriteOggVorbis(speech, speech, kSpeechQuality,
                                      data / "Text" / SentenceSample(m, d, s)))
                    return false;
            }
    }
    return true;
}
