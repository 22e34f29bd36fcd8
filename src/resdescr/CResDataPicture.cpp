/*
 * Imports TGA pictures and moves them to and from the body of a database record. LoadFromTGA notes
 * each imported path with the object's id in a list shared by all pictures, GetIdentifier searches
 * that list, and the destructor takes an entry out. Paths are not written to the file, so a
 * picture read from a database cannot be found by path.
 */
#include "resdescr/CResDataPicture.h"

#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/graphics/ZEPictureTarga.h"

#include <algorithm>

CResDataPicture::CResDataPicture() : CResDataBase(m_sacTag) {}

CResDataPicture::~CResDataPicture()
{
    const auto association = std::find_if(m_scFileAssociations.begin(), m_scFileAssociations.end(),
                                          [this](const auto& entry) { return entry.second == GetId(); });
    if (association != m_scFileAssociations.end())
        m_scFileAssociations.erase(association);
}

void CResDataPicture::LoadResource(ZEFile& file)
{
    if (!mpPicture)
        mpPicture = std::make_unique<ZEPictureSixteen>();
    if (!mpPicture->LoadFromStream(file))
        throw SSerializeError{};
}

void CResDataPicture::SaveResource(ZEFile& file)
{
    // Without a picture this throws, which makes CResDataBase::Save fail as a whole.
    if (!mpPicture || !mpPicture->SaveToStream(file))
        throw SSerializeError{};
}

bool CResDataPicture::GetIdentifier(const std::wstring& path, uint32_t& id)
{
    // Paths are compared as text, so a.tga and ./a.tga differ. When nothing matches, id is left
    // untouched.
    for (const auto& [associated, associatedId] : m_scFileAssociations) {
        if (associated == path) {
            id = associatedId;
            return true;
        }
    }
    return false;
}

void CResDataPicture::LoadFromTGA(const std::wstring& path)
{
    if (path.empty())
        return;
    std::string narrow;
    g_Wide2Ansi(path, narrow);
    // Decoding into a local first keeps the present picture when the file does not load.
    ZEPictureTarga targa;
    if (!targa.LoadFromFile(narrow))
        return;
    if (!mpPicture)
        mpPicture = std::make_unique<ZEPictureSixteen>();
    mpPicture->Clone(targa);
    m_scFileAssociations.emplace_back(path, GetId());
}
