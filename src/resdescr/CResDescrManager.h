// The per-level text descriptions: for every level, which resources of the attached resource files
// hold its mission description, dialogues with their samples and portraits, popups, debriefings and
// short briefings. The game loads and reads them; the building side writes the ".red" files together
// with the resource database.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CResDescrManager
{
public:
    static constexpr uint32_t kNone = 0xFFFFFFFF;
    static constexpr const char* kPrefix = "OWLevel";
    static constexpr const char* kSuffix = ".red";
    static constexpr size_t kLongestLevelName = 4;

    struct SResDescrMission
    {
        uint32_t ulTextId = kNone;   // three texts
        uint32_t ulPictureId = kNone;
    };
    struct SDialogue
    {
        uint32_t ulTextId = kNone;            // one text per sentence
        uint32_t ulSoundId = kNone;           // one sample name per sentence
        std::vector<uint32_t> aulPortraits;   // one picture per sentence, kNone where there is none
        bool operator==(const SDialogue&) const = default;
    };
    struct SResDescrDialogues
    {
        std::vector<SDialogue> aDialogues;
    };
    struct SResDescrPopupText
    {
        uint32_t ulTextId = kNone;
        std::vector<uint32_t> aulPictures;   // popup text i goes with picture i
    };
    struct SResDescrDebriefing
    {
        uint32_t ulSuccessCount = 0;
        uint32_t ulSuccessTextId = kNone;
        uint32_t ulFailureCount = 0;
        uint32_t ulFailureTextId = kNone;
    };
    struct SResDescrShortBriefing
    {
        uint32_t ulCount = 0;
        uint32_t ulTextId = kNone;
    };
    struct SResDescLevel
    {
        SResDescrMission mission;
        SResDescrDialogues dialogues;
        SResDescrPopupText popups;
        SResDescrDebriefing debriefing;
        SResDescrShortBriefing shortBriefing;
        uint32_t ulLevelId = 0;
    };

    CResDescrManager() = default;
    virtual ~CResDescrManager() = default;

    // Reads "OWLevel" + the level's name + ".red" from the current folder.
    bool Load(uint32_t levelId);
    // The same from a folder, leaving the current folder as it is.
    bool Load(uint32_t levelId, const std::string& folder);
    // Reads every description file of the current folder; true when at least one level is held.
    bool Load();
    SResDescLevel* GetLevel(uint32_t levelId);
    SResDescLevel* GetLevelAt(size_t position);
    // The level's record, made with the defaults when there is none.
    SResDescLevel& ResizeLevels(uint32_t levelId);
    void RemoveLevel(uint32_t levelId);
    size_t GetLevelCount() const { return mLevels.size(); }
    static void GenerateFilename(std::string& out, uint32_t levelId);

    bool Save(uint32_t levelId);
    bool Save();

    // Building a level; the new texts and pictures are objects of the resource database.
    void SetMissionDescription(uint32_t levelId, const std::wstring& first, const std::wstring& second,
                               const std::wstring& third, const std::wstring& picturePath);
    void AddDialogue(uint32_t levelId, uint32_t row, uint32_t sentence, const std::wstring& text,
                     const std::string& sample, uint32_t portraitId);
    void AddPopupText(uint32_t levelId, uint32_t index, const std::wstring& text,
                      const std::wstring& picturePath);
    void AddDebriefing(uint32_t levelId, uint32_t index, bool success, const std::wstring& text);
    void AddShortBriefing(uint32_t levelId, uint32_t index, const std::wstring& text);
    static void GeneratePicture(const std::wstring& path, uint32_t& id);
    static void ResizeTableIDs(std::vector<uint32_t>& ids, uint32_t index);

    // Tests every level; at the first fault the report names the level and the fault.
    bool CheckDataIntegrity(std::wstring& report);

private:
    // Sorted by level id; each record stays where it is while others come and go, so that a record
    // handed out stays valid until its own level is removed.
    std::vector<std::unique_ptr<SResDescLevel>> mLevels;
};
