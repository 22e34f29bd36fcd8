// A "PIC " resource: one picture imported from a TGA file and stored as a sixteen picture stream.

#pragma once

#include "resdescr/CResDataBase.h"
#include "zelibng/resources/ZEResourceType.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ZEPictureSixteen;

class CResDataPicture : public CResDataBase
{
public:
    static constexpr uint32_t m_sacTag = ZEFourCC("PIC ");

    static CResDataPicture& Create(uint32_t& id) { return Register<CResDataPicture>(id); }
    ~CResDataPicture() override;

    bool CheckIntegrity() const override { return mpPicture != nullptr; }
    void LoadResource(ZEFile& file) override;
    void SaveResource(ZEFile& file) override;

    // The id of the picture imported from exactly this path.
    static bool GetIdentifier(const std::wstring& path, uint32_t& id);
    // Imports the TGA file; a file that does not load changes nothing.
    void LoadFromTGA(const std::wstring& path);
    const ZEPictureSixteen* GetPicture() const { return mpPicture.get(); }

private:
    friend class CResDataBase;
    CResDataPicture();

    std::unique_ptr<ZEPictureSixteen> mpPicture;

    static inline std::vector<std::pair<std::wstring, uint32_t>> m_scFileAssociations;
};
