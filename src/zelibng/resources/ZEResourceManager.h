// The single owner of the packed interface resources: pictures and picture collections, the state
// pictures of widgets, cursors, text tables and sample-name tables, read from attached "SRES" files and
// asked for by their 32-bit ids. Each record is read once when its file is attached and its place is
// remembered, so that pictures can stay out of memory until used, be dismissed when their users let
// them go, and be read back from the file on the next request.

#pragma once

#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/resources/ZEResourceType.h"
#include "zelibng/resources/ZEResourceWidgetID.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ZEDrawManager;
class ZEFile;

// Where a record lies: its file, the position of its body and its tag.
struct ZEResourceFileEntry
{
    ZEFile* mpFile = nullptr;
    int32_t mlPosition = 0;
    ZEResourceType mType = ZEResourceType::Picture;
};

struct ZEResourceMouseEntry
{
    ZEGeoPoint2D mHotSpot;
    uint16_t muwFlags = 0;
    uint16_t muwFrameLength = 0;
};

class ZEResourceManager
{
public:
    static constexpr int32_t kNoResource = -1;
    static constexpr uint32_t kFileVersion = 256;
    static constexpr uint32_t kNoSurface = 0;
    static constexpr size_t kLongestText = 4096;

    static ZEResourceManager* mpResourceManager;

    // Takes the draw manager's single instance, which must exist first.
    ZEResourceManager();
    ZEResourceManager(const ZEResourceManager&) = delete;
    ZEResourceManager& operator=(const ZEResourceManager&) = delete;
    virtual ~ZEResourceManager();

    // Reads every record of the file and keeps the file open for later reads. The records read before
    // a failure stay usable.
    bool AttachResourceFile(const std::string& fileName);

    bool AddReference(int32_t id);
    // The last release dismisses the resource.
    bool ReleaseReference(int32_t id);
    // Frees the pictures of a picture, collection, button, toggle or input field; the next request
    // reads them again. Other kinds stay as they are.
    void DismissResource(int32_t id);
    // Brings a registered resource into memory; one that is there already is left alone.
    bool RecoverResource(int32_t id);

    // Both answer true for any registered id, whatever its kind.
    bool HasPictureResource(int32_t id) const;
    bool HasTextResource(int32_t id) const;

    // The surface of slot index (0 for an empty slot).
    bool GetSurfaceForResource(int32_t id, uint32_t index, uint32_t& surface);
    bool GetSurfaceForResource(int32_t id, ZEResourceWidgetID state, uint32_t& surface);
    // The largest width and the largest height among the resource's pictures.
    bool GetDimension(int32_t id, ZEGeoVector2D& size);
    uint32_t GetNumberOfPictureOfCollection(int32_t id);

    bool GetStringForResource(int32_t id, uint32_t index, std::wstring& text);
    uint32_t GetNumberOfStringOfCollection(int32_t id);
    bool GetSampleForResource(int32_t id, uint32_t index, std::string& name);
    uint32_t GetNumberOfSampleOfCollection(int32_t id);

    const ZEGeoPoint2D& GetHotSpotForMouse(int32_t id);
    uint16_t GetFrameLengthForMouse(int32_t id);
    uint16_t GetFlagsForMouse(int32_t id);

private:
    // How a record is being read: while its file is attached, or again on request.
    enum class LoadMode
    {
        FirstRead,
        Recovery,
    };
    struct LoadContext;

    bool LoadFileResourceVersion100(ZEFile& file);
    bool LoadResource(ZEResourceType type, ZEFile& file, int32_t id);

    bool LoadPictureResource(ZEFile& file, int32_t id);
    bool LoadPictureCollectionResource(ZEFile& file, int32_t id);
    bool LoadButtonResource(ZEFile& file, int32_t id);
    bool LoadToggleButtonResource(ZEFile& file, int32_t id);
    bool LoadInputFieldResource(ZEFile& file, int32_t id);
    bool LoadSliderResource(ZEFile& file, int32_t id);
    bool LoadRadioResource(ZEFile& file, int32_t id);
    bool LoadMouseResource(ZEFile& file, int32_t id);
    bool LoadStringTableResource(ZEFile& file, int32_t id);
    bool LoadWaveTableResource(ZEFile& file, int32_t id);

    // The common start of every loader: where the record is, and whether it is to be kept.
    bool BeginRecord(ZEFile& file, int32_t id, ZEResourceType type, LoadContext& context);
    bool LoadStatePictures(ZEFile& file, int32_t id, ZEResourceType type);
    // Reads the pictures of the slots marked present into surfaces when `keep`, else reads past them.
    bool ReadPictures(ZEFile& file, const std::vector<bool>& present, bool keep,
                      std::vector<uint32_t>& surfaces);
    bool ReadPicture(ZEFile& file, bool keep, uint32_t& surface);
    void StoreSurfaces(int32_t id, std::vector<uint32_t>&& surfaces);
    void DeleteSurfaces(const std::vector<uint32_t>& surfaces);
    void DeleteSurfaceOfPictureResource(int32_t id);
    bool IsInMemory(int32_t id, ZEResourceType type) const;

    // Looks the id up in one table, recovering the resource when the table lacks it.
    template <class Table> typename Table::mapped_type* Find(Table& table, int32_t id, const char* failure);

    ZEDrawManager* mpDrawManager;
    int32_t mlCurrentId = 1;
    std::list<std::unique_ptr<ZEFile>> mFiles;   // newest first
    std::map<int32_t, uint32_t> mReferences;
    std::map<int32_t, std::vector<uint32_t>> mSurfaces;
    std::map<int32_t, ZEResourceFileEntry> mFileTable;
    std::map<int32_t, ZEResourceMouseEntry> mCursors;
    std::map<int32_t, std::vector<std::wstring>> mStrings;
    std::map<int32_t, std::vector<std::string>> mSamples;
};
