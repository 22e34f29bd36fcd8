#include "zelibng/resources/ZEResourceManager.h"

#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"

ZEResourceManager* ZEResourceManager::mpResourceManager = nullptr;

namespace {

constexpr uint32_t kMagic = ZEFourCC("SRES");

bool IsKnownType(uint32_t tag)
{
    switch (static_cast<ZEResourceType>(tag)) {
    case ZEResourceType::Picture:
    case ZEResourceType::PictureCollection:
    case ZEResourceType::Button:
    case ZEResourceType::ToggleButton:
    case ZEResourceType::InputField:
    case ZEResourceType::Slider:
    case ZEResourceType::RadioButton:
    case ZEResourceType::Cursor:
    case ZEResourceType::Text:
    case ZEResourceType::Wave: return true;
    }
    return false;
}

// The kinds whose pictures a dismissal frees.
bool IsDismissable(ZEResourceType type)
{
    switch (type) {
    case ZEResourceType::Picture:
    case ZEResourceType::PictureCollection:
    case ZEResourceType::Button:
    case ZEResourceType::ToggleButton:
    case ZEResourceType::InputField: return true;
    default: return false;
    }
}

}   // namespace

ZEResourceManager::ZEResourceManager() : mpDrawManager(ZEDrawManager::mpDrawManager)
{
    mpResourceManager = this;
}

ZEResourceManager::~ZEResourceManager()
{
    // Nothing can ask for these surfaces once the manager is gone, and the draw manager outlives it: a
    // manager made and dropped over one draw manager (a test bed, the resource reader's fuzz target,
    // which makes one per input) would otherwise leave every surface it made behind, without bound.
    if (mpDrawManager != nullptr && ZEDrawManager::mpDrawManager == mpDrawManager)
        for (const auto& [id, surfaces] : mSurfaces)
            DeleteSurfaces(surfaces);
    for (auto& file : mFiles)
        file->Close();
    mFiles.clear();
    // A pointer left to a manager that is gone would lead the next user into freed memory.
    if (mpResourceManager == this)
        mpResourceManager = nullptr;
}

bool ZEResourceManager::AttachResourceFile(const std::string& fileName)
{
    auto file = std::make_unique<ZEFile>();
    if (file->Open(fileName, ZEfileMode::Read) != ZEFile::kNoError)
        return false;

    uint32_t magic = 0;
    if (file->Serialize(magic) != ZEFile::kNoError || magic != kMagic) {
        ZEError(false, __FILE__, __LINE__,
                "Tried to add a file which is not a resource to the resource manager");
        return false;
    }
    uint32_t version = 0;
    if (file->Serialize(version) != ZEFile::kNoError || version != kFileVersion) {
        ZEError(false, __FILE__, __LINE__, "Unsupported version of the resource file");
        return false;
    }
    file->SetVersion(version);

    // Records read before a failure keep using the file, so it stays open and owned either way.
    ZEFile& attached = *file;
    mFiles.push_front(std::move(file));
    return LoadFileResourceVersion100(attached);
}

bool ZEResourceManager::LoadFileResourceVersion100(ZEFile& file)
{
    uint32_t count = 0;
    if (file.Serialize(count) != ZEFile::kNoError)
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t tag = 0;
        if (file.Serialize(tag) != ZEFile::kNoError || file.Serialize(mlCurrentId) != ZEFile::kNoError)
            return false;
        // The id is counted before its kind is looked at, so a record of an unknown kind leaves its id
        // registered with nothing to read under it. A record under id 0 is read past whole: 0 is what
        // tells a loader that it reads a record for the first time, so a recovery of id 0 would take
        // the body from wherever the file happens to stand.
        if (mlCurrentId != 0)
            mReferences.try_emplace(mlCurrentId, 0);
        if (!IsKnownType(tag)) {
            ZEError(false, __FILE__, __LINE__, "Unsupported resource type in resource file (%s)",
                    ZEFourCCText(tag).c_str());
            return false;
        }
        if (!LoadResource(static_cast<ZEResourceType>(tag), file, 0))
            return false;
    }
    return true;
}

bool ZEResourceManager::LoadResource(ZEResourceType type, ZEFile& file, int32_t id)
{
    switch (type) {
    case ZEResourceType::Picture: return LoadPictureResource(file, id);
    case ZEResourceType::PictureCollection: return LoadPictureCollectionResource(file, id);
    case ZEResourceType::Button: return LoadButtonResource(file, id);
    case ZEResourceType::ToggleButton: return LoadToggleButtonResource(file, id);
    case ZEResourceType::InputField: return LoadInputFieldResource(file, id);
    case ZEResourceType::Slider: return LoadSliderResource(file, id);
    case ZEResourceType::RadioButton: return LoadRadioResource(file, id);
    case ZEResourceType::Cursor: return LoadMouseResource(file, id);
    case ZEResourceType::Text: return LoadStringTableResource(file, id);
    case ZEResourceType::Wave: return LoadWaveTableResource(file, id);
    }
    return false;
}

bool ZEResourceManager::AddReference(int32_t id)
{
    auto found = mReferences.find(id);
    if (found == mReferences.end()) {
        ZEError(false, __FILE__, __LINE__, "Unable to add a reference to a non existing resource");
        return false;
    }
    ++found->second;
    return true;
}

bool ZEResourceManager::ReleaseReference(int32_t id)
{
    auto found = mReferences.find(id);
    if (found == mReferences.end()) {
        ZEError(false, __FILE__, __LINE__, "Unable to remove a reference to a non existing resource");
        return false;
    }
    if (found->second == 0) {
        ZEError(false, __FILE__, __LINE__, "Coherence problem with the reference count");
        return false;
    }
    if (--found->second == 0)
        DismissResource(id);
    return true;
}

void ZEResourceManager::DismissResource(int32_t id)
{
    if (id == kNoResource)
        return;
    auto entry = mFileTable.find(id);
    if (entry == mFileTable.end()) {
        ZEError(false, __FILE__, __LINE__, "Asking to recover a resource with unknow id");
        return;
    }
    if (IsDismissable(entry->second.mType))
        DeleteSurfaceOfPictureResource(id);
}

bool ZEResourceManager::RecoverResource(int32_t id)
{
    auto entry = mFileTable.find(id);
    if (entry == mFileTable.end()) {
        ZEError(false, __FILE__, __LINE__, "Asking to recover a resource with unknown id %ld",
                static_cast<long>(id));
        return false;
    }
    const ZEResourceType type = entry->second.mType;
    // Sample names never leave memory.
    if (type == ZEResourceType::Wave)
        return false;
    // Reading a resource again would free surfaces that its users still hold.
    if (IsInMemory(id, type))
        return true;
    return LoadResource(type, *entry->second.mpFile, id);
}

bool ZEResourceManager::IsInMemory(int32_t id, ZEResourceType type) const
{
    switch (type) {
    case ZEResourceType::Text: return mStrings.count(id) != 0;
    case ZEResourceType::Wave: return mSamples.count(id) != 0;
    case ZEResourceType::Cursor: return mSurfaces.count(id) != 0 && mCursors.count(id) != 0;
    default: return mSurfaces.count(id) != 0;
    }
}

bool ZEResourceManager::HasPictureResource(int32_t id) const
{
    return mSurfaces.count(id) != 0 || mReferences.count(id) != 0;
}

bool ZEResourceManager::HasTextResource(int32_t id) const
{
    return mStrings.count(id) != 0 || mReferences.count(id) != 0;
}

void ZEResourceManager::DeleteSurfaceOfPictureResource(int32_t id)
{
    auto found = mSurfaces.find(id);
    if (found == mSurfaces.end())
        return;
    DeleteSurfaces(found->second);
    mSurfaces.erase(found);
}

void ZEResourceManager::DeleteSurfaces(const std::vector<uint32_t>& surfaces)
{
    for (const uint32_t surface : surfaces)
        if (surface != kNoSurface)
            mpDrawManager->DeleteSurface(surface);
}
