// Writes one resource file ("SRES", version 256) as the engine's resource manager reads it: numbered
// records of pictures, picture collections, the state pictures of buttons, toggles, input fields, sliders
// and radio buttons, cursors, tables of texts and tables of sample names. Records are kept in the order
// they are added and written by Write, each picture as a sixteen stream in its own compression.
//
// A mistake in what is added (id 0 or -1, an id used twice, a slot beyond the widget's, a text too long
// for its table) is kept as the writer's fault: Write then refuses and GetFault says what it was, so the
// generator stops instead of leaving a file that the game would misread.
//
//     SDResourceWriter resources;
//     resources.AddPicture(kMainBackdrop, backdrop, SDResourceFlag::KeepOutOfMemory);
//     resources.AddStatePictures(kTextButton, ZEResourceType::Button, {disabled, idle, focused, pushed});
//     resources.AddTexts(kInterfaceTexts, texts);
//     if (!resources.Write(data / "Interface" / "DEFAULT.RES")) ...
#pragma once

#include "zelibng/base/ZEFlags.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/resources/ZEResourceType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

class SDOutputFile;

// The flags word that opens every record body.
enum class SDResourceFlag : uint32_t
{
    KeepOutOfMemory = 1,   // the pictures are read from the file on first use, not when it is attached
};

// A cursor's animation: its frames, the point of the picture that the pointer's position names, the
// flags of the software cursor and how long each frame stays.
struct SDCursor
{
    uint16_t muwFlags = 0;
    uint16_t muwHotSpotX = 0;
    uint16_t muwHotSpotY = 0;
    uint16_t muwFrameLength = 0;
    std::vector<ZEPictureSixteen> mFrames;
};

class SDResourceWriter
{
public:
    // One slot of a widget record; an empty slot reads as surface 0 in the game, which is the screen, so
    // only leave one empty where the widget never draws it.
    using Slot = std::optional<ZEPictureSixteen>;

    void AddPicture(int32_t id, const ZEPictureSixteen& picture, ZEFlags<SDResourceFlag> flags = {});
    void AddCollection(int32_t id, const std::vector<ZEPictureSixteen>& pictures,
                       ZEFlags<SDResourceFlag> flags = {});
    // Type is one of the widget kinds (button, toggle, input field, slider, radio button); slots are
    // given from slot 0 up, and the ones not given are empty.
    void AddStatePictures(int32_t id, ZEResourceType type, const std::vector<Slot>& slots,
                          ZEFlags<SDResourceFlag> flags = {});
    void AddCursor(int32_t id, const SDCursor& cursor);
    // Texts of at most 4096 characters, each below 0x10000 (one 16-bit unit each).
    void AddTexts(int32_t id, const std::vector<std::wstring>& texts);
    // Sample names of at most 4096 bytes.
    void AddSampleNames(int32_t id, const std::vector<std::string>& names);

    bool Has(int32_t id) const { return mIds.count(id) != 0; }
    // The ids in the order they were added; the three resource files of the game must not share one.
    const std::vector<int32_t>& GetIds() const { return mOrder; }

    // False, writing nothing, when a fault was kept; false too when the file cannot be written.
    bool Write(const std::filesystem::path& path);
    const std::string& GetFault() const { return mstrFault; }

private:
    struct Record
    {
        ZEResourceType mType = ZEResourceType::Picture;
        int32_t mlId = 0;
        uint32_t mulFlags = 0;
        std::vector<Slot> mPictures;   // in file order; a collection's are all present
        SDCursor mCursor;
        std::vector<std::u16string> mTexts;
        std::vector<std::string> mNames;
    };

    // Registers the id, or keeps the fault and answers false.
    bool Claim(int32_t id);
    void Fault(const std::string& what);
    Record& NewRecord(ZEResourceType type, int32_t id, uint32_t flags);

    static void WriteRecord(SDOutputFile& out, Record& record);
    static void WritePicture(SDOutputFile& out, ZEPictureSixteen& picture);

    std::vector<Record> mRecords;
    std::set<int32_t> mIds;
    std::vector<int32_t> mOrder;
    std::string mstrFault;
};
