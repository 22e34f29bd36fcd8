// The building side of the resource files: texts, pictures imported from TGA files and tables of
// sample names held as numbered resource objects, written together as one "SRES" file with an index
// of record positions behind the records, and read back all at once or one record at a time.

#pragma once

#include "zelibng/files/ZEFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CResDataBase
{
public:
    // Any failed read, write or seek, and a tag outside the known kinds.
    struct SSerializeError
    {};
    struct SMaxObjReachedException
    {};

    static constexpr uint32_t m_scuInvalidIdx = 0xFFFFFFFF;   // the id that means none
    static constexpr uint32_t kFileVersion = 256;

    CResDataBase(const CResDataBase&) = delete;
    CResDataBase& operator=(const CResDataBase&) = delete;

    virtual bool CheckIntegrity() const = 0;
    virtual ~CResDataBase() = default;
    virtual void LoadResource(ZEFile& file) = 0;
    virtual void SaveResource(ZEFile& file) = 0;

    uint32_t GetTag() const { return mulTag; }
    uint32_t GetId() const { return mulId; }
    uint32_t GetFlags() const { return mulFlags; }

    // Gives the object the next id and keeps it; the database owns it from then on.
    static uint32_t AddResource(std::unique_ptr<CResDataBase> object);
    // The object, or none; a slot of an open database file is read on first use.
    static CResDataBase* GetResource(uint32_t id);
    static uint32_t GetResourceCnt() { return static_cast<uint32_t>(m_cResourceArray.size()); }
    static void RemoveAll();
    static void SetBaseIdentifier(uint32_t id);
    static uint32_t GetBaseIdentifier() { return m_ulBaseIdentifier; }
    static std::unique_ptr<CResDataBase> CreateResourceFromFile(ZEFile& file);

    static bool Save(const std::string& fileName);
    static bool Load(const std::string& fileName, bool onDemand);

    // Transfers u32 values in the file's direction; throws SSerializeError when the file fails.
    static void Serialize(ZEFile& file, uint32_t* values, int byteLength);

protected:
    explicit CResDataBase(uint32_t tag) : mulTag(tag) {}

    // Registers a new object of a concrete kind and hands out its id.
    template <class Kind> static Kind& Register(uint32_t& id)
    {
        auto object = std::unique_ptr<Kind>(new Kind());
        Kind& kept = *object;
        id = AddResource(std::move(object));
        return kept;
    }

private:
    static void ReadRecords(ZEFile& file, bool onDemand);

    uint32_t mulTag;
    uint32_t mulId = m_scuInvalidIdx;
    uint32_t mulFlags = 0;

    static inline std::vector<std::unique_ptr<CResDataBase>> m_cResourceArray;
    static inline uint32_t m_ulBaseIdentifier = 0;
    static inline std::vector<uint32_t> m_cResourceFilePosition;
    static inline ZEFile m_cArchive;
    static inline bool m_bArchiveOpen = false;
};

// The narrow multibyte form of a wide text in the current locale; empty when it cannot be converted.
void g_Wide2Ansi(const std::wstring& text, std::string& out);
